#include "ProgramKilidi.h"

#include "YedekArsivi.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ProgramKilidi {

namespace {

// One open lock file per program folder. The locks are those of the open file
// (not of the process), so nothing else that opens and closes the file can
// drop them, and changing shared to exclusive and back keeps the lock whole:
// a change that is refused leaves the lock as it was.
struct Kilit {
    int fd = -1;
    short tur = F_UNLCK; // what the process holds outside an exclusive holder
    int ozelSayisi = 0;  // exclusive holders alive
};

QHash<QString, Kilit> &kilitler() {
    static QHash<QString, Kilit> h;
    return h;
}

QString anahtar(const QString &klasor) { return QDir(klasor).absolutePath(); }

int kilitle(int fd, short tur, bool bekle) {
    struct flock f {};
    f.l_type = tur;
    f.l_whence = SEEK_SET;
    int r;
    do r = ::fcntl(fd, bekle ? F_OFD_SETLKW : F_OFD_SETLK, &f);
    while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

// The process's open lock file of the folder; opened (and made) when needed.
QString ac(const QString &klasor, Kilit *&k) {
    const QString a = anahtar(klasor);
    auto &h = kilitler();
    auto it = h.find(a);
    if (it == h.end()) {
        const QString yol = a + QLatin1Char('/') + kDosyaAdi;
        const QByteArray y = QFile::encodeName(yol);
        int fd = ::open(y.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // A lock file another user made may be read-only here: a shared lock
        // still needs only reading.
        if (fd < 0 && errno == EACCES) fd = ::open(y.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return DiskHatasi(yol, errno);
        it = h.insert(a, Kilit{fd, F_UNLCK, 0});
    }
    k = &*it;
    return {};
}

void kapatBosIse(const QString &a) {
    auto &h = kilitler();
    auto it = h.find(a);
    if (it == h.end() || it->tur != F_UNLCK || it->ozelSayisi > 0) return;
    ::close(it->fd);
    h.erase(it);
}

} // namespace

QString Paylas(const QString &klasor) {
    Kilit *k = nullptr;
    const QString hata = ac(klasor, k);
    if (!hata.isEmpty()) return hata;
    if (k->ozelSayisi == 0) {
        const int r = kilitle(k->fd, F_RDLCK, true);
        if (r != 0) {
            kapatBosIse(anahtar(klasor));
            return DiskHatasi(anahtar(klasor) + QLatin1Char('/') + kDosyaAdi, r);
        }
    }
    k->tur = F_RDLCK;
    return {};
}

Ozel::Ozel(const QString &klasor) : anahtar_(anahtar(klasor)) {
    Kilit *k = nullptr;
    hata_ = ac(klasor, k);
    if (!hata_.isEmpty()) return;
    if (k->ozelSayisi == 0) {
        const int r = kilitle(k->fd, F_WRLCK, false);
        if (r != 0) {
            baskaKopya_ = r == EAGAIN || r == EACCES;
            hata_ = baskaKopya_ ? kBaskaKopyaMesaji : DiskHatasi(anahtar_ + QLatin1Char('/') + kDosyaAdi, r);
            kapatBosIse(anahtar_);
            return;
        }
    }
    ++k->ozelSayisi;
}

Ozel::~Ozel() {
    if (!alindi()) return;
    auto &h = kilitler();
    auto it = h.find(anahtar_);
    if (it == h.end()) return;
    if (--it->ozelSayisi > 0) return;
    // Going back to shared is never refused: no other copy holds anything.
    kilitle(it->fd, it->tur, false);
    kapatBosIse(anahtar_);
}

} // namespace ProgramKilidi

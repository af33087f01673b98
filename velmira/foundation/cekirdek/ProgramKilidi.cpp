#include "ProgramKilidi.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProgramKilidi {

namespace {

// The byte the lock is held on: far above the bytes the database engine
// locks in parola.db (at 1 GiB), so the two never meet. Earlier versions
// locked the whole lock file, which covers it.
constexpr off_t kBayt = off_t(1) << 62;

// A refusal by another holder, and a file that could not be opened.
constexpr int kCakisma = -1;
constexpr int kAcilamadi = -2;

// One of the files the lock is held on.
struct Capa {
    QString ad;
    bool olustur;         // made when missing (the lock file); a missing parola.db holds no lock
    int fd = -1;
    bool yazilabilir = false;
    int hataNo = 0;       // why it could not be opened, or opened for reading only
    QString tur;          // something other than a regular file stands at its path: not used
};

// The process's lock of one folder. The locks are those of the open files
// (not of the process), so nothing else that opens and closes the files (the
// database engine among them) can drop them, and changing shared to
// exclusive and back keeps a lock whole: a change that is refused leaves the
// lock as it was.
struct Kilit {
    QString klasor;
    Capa capalar[2] = {{kDosyaAdi, true, -1, false, 0, {}}, {QStringLiteral("parola.db"), false, -1, false, 0, {}}};
    bool calisan = false; // a running copy: shared for the life of the process
    int ortakSayisi = 0;  // shared holders alive
    int ozelSayisi = 0;   // exclusive holders alive

    short tur() const {
        if (ozelSayisi > 0) return F_WRLCK;
        return calisan || ortakSayisi > 0 ? F_RDLCK : F_UNLCK;
    }
    QString yol(const Capa &c) const { return klasor + QLatin1Char('/') + c.ad; }
    // The lock file is the program's alone: a second name of it would be
    // another file's too. parola.db has one while a restore replaces it.
    static bool tekAd(const Capa &c) { return c.olustur; }
};

QHash<QString, Kilit> &kilitler() {
    static QHash<QString, Kilit> h;
    return h;
}

Kilit &kilit(const QString &klasor) {
    const QString a = QDir(klasor).absolutePath();
    auto &h = kilitler();
    auto it = h.find(a);
    if (it == h.end()) {
        it = h.insert(a, Kilit{});
        it->klasor = a;
    }
    return *it;
}

int kilitle(int fd, short tur) {
    struct flock f {};
    f.l_type = tur;
    f.l_whence = SEEK_SET;
    f.l_start = kBayt;
    f.l_len = 1;
    int r;
    do r = ::fcntl(fd, F_OFD_SETLK, &f);
    while (r != 0 && errno == EINTR);
    if (r == 0) return 0;
    return errno == EAGAIN || errno == EACCES ? kCakisma : errno;
}

// Whether `fd` is still the file at `yol`: not removed, not replaced.
bool yerindeMi(int fd, const QByteArray &yol) {
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::lstat(yol.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Every user who may write the folder may lock the lock file exclusively
// (which needs it open for writing), whatever the umask of the copy that
// made it; its group is the folder's when the group may write there.
void kipVer(int fd, const QString &klasor) {
    struct stat k;
    if (::stat(QFile::encodeName(klasor).constData(), &k) == 0) SafeFile::giveSharedMode(fd, k, false);
}

// Opens the file of `c`: read-write when the user may, for reading otherwise
// (a shared lock needs no more); never through a link, and nothing but a
// regular file. Returns 0 (a missing file that is not made leaves no file
// open) or kAcilamadi with the reason in `c.hataNo` or `c.tur`.
int ac(const Kilit &k, Capa &c) {
    const QString yolMetni = k.yol(c);
    const QByteArray yol = QFile::encodeName(yolMetni);
    c.fd = -1;
    c.yazilabilir = false;
    c.hataNo = 0;
    c.tur.clear();
    auto dosyaAc = [&](int bayraklar) {
        return SafeFile::openFile(AT_FDCWD, yol, bayraklar, 0600, Kilit::tekAd(c), &c.tur, yolMetni);
    };
    for (int deneme = 0; deneme < 3; ++deneme) {
        if (c.olustur) {
            const int fd = dosyaAc(O_RDWR | O_CREAT);
            if (fd >= 0) {
                kipVer(fd, k.klasor);
                c.fd = fd;
                c.yazilabilir = true;
                return 0;
            }
            if (errno != EEXIST) {
                c.hataNo = errno;
                return kAcilamadi;
            }
        }
        int fd = dosyaAc(O_RDWR);
        if (fd >= 0) {
            if (c.olustur) kipVer(fd, k.klasor);
            c.fd = fd;
            c.yazilabilir = true;
            return 0;
        }
        if (!c.tur.isEmpty()) return kAcilamadi;
        const int e = errno;
        if (e == ENOENT) {
            if (c.olustur) continue; // removed between the two opens: made anew
            return 0;
        }
        if (e == EACCES || e == EPERM || e == EROFS) {
            fd = dosyaAc(O_RDONLY);
            if (fd >= 0) {
                c.fd = fd;
                c.hataNo = e; // why it cannot be locked exclusively
                return 0;
            }
            if (!c.tur.isEmpty()) return kAcilamadi;
        }
        c.hataNo = e;
        return kAcilamadi;
    }
    c.hataNo = ENOENT;
    return kAcilamadi;
}

// Why the file of `c` cannot hold the lock, in words with its path.
QString capaHatasi(const Kilit &k, const Capa &c, int hataNo) {
    if (c.tur.isEmpty()) return SafeFile::diskError(k.yol(c), hataNo);
    if (!c.olustur) return c.tur;
    return c.tur + QStringLiteral(". BU AD PROGRAMIN KİLİT DOSYASINA AYRILMIŞTIR; SİLİNMESİ GEREKİR.");
}

void kapat(Capa &c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
}

// Puts the lock of `c` at `tur` on the file at its path now. Returns 0,
// kCakisma, kAcilamadi (reason in c.hataNo) or an errno.
int capaKilitle(const Kilit &k, Capa &c, short tur) {
    const QByteArray yol = QFile::encodeName(k.yol(c));
    for (int deneme = 0; deneme < 3; ++deneme) {
        if (c.fd < 0) {
            if (tur == F_UNLCK) return 0;
            if (const int r = ac(k, c); r != 0) return r;
            if (c.fd < 0) return 0; // not there: nothing to hold
        }
        if (tur == F_WRLCK && !c.yazilabilir) return kAcilamadi;
        const int r = kilitle(c.fd, tur);
        if (r != 0 || tur == F_UNLCK || yerindeMi(c.fd, yol)) return r;
        // Removed or replaced since it was opened: a lock on it guards nothing.
        kapat(c);
    }
    c.hataNo = ESTALE;
    return kAcilamadi;
}

// Puts both files at `tur`. A refusal puts those already changed back at
// `onceki` and returns the refusal, its reason in words in `hata` (empty for
// another holder). A shared lock passes over a file that cannot be opened
// while the other one holds it.
int uygula(Kilit &k, short tur, short onceki, QString *hata) {
    int acilamayan = -1;
    for (int i = 0; i < 2; ++i) {
        Capa &c = k.capalar[i];
        const int r = capaKilitle(k, c, tur);
        if (r == 0) continue;
        if (r == kAcilamadi && tur == F_RDLCK && c.fd < 0) {
            acilamayan = i;
            continue;
        }
        for (int j = 0; j <= i; ++j) capaKilitle(k, k.capalar[j], onceki);
        if (hata) *hata = r == kCakisma ? QString() : capaHatasi(k, c, r == kAcilamadi ? c.hataNo : r);
        return r;
    }
    // A shared lock needs at least one of the two.
    const bool biriVar = k.capalar[0].fd >= 0 || k.capalar[1].fd >= 0;
    if (tur == F_RDLCK && !biriVar && acilamayan >= 0) {
        if (hata) *hata = capaHatasi(k, k.capalar[acilamayan], k.capalar[acilamayan].hataNo);
        return kAcilamadi;
    }
    return 0;
}

void kapatBosIse(Kilit &k) {
    if (k.tur() != F_UNLCK) return;
    for (Capa &c : k.capalar) kapat(c);
}

int guc(short tur) { return tur == F_WRLCK ? 2 : tur == F_RDLCK ? 1 : 0; }

// Takes `tur` where the process holds less; 0, or the refusal with its
// reason in `hata` (`cakismaMesaji` for another copy).
int al(Kilit &k, short tur, const QString &cakismaMesaji, QString &hata) {
    if (guc(k.tur()) >= guc(tur)) return 0;
    const int r = uygula(k, tur, k.tur(), &hata);
    if (r == kCakisma) hata = cakismaMesaji;
    if (r != 0) kapatBosIse(k);
    return r;
}

} // namespace

Sonuc Paylas(const QString &klasor, QString *hata) {
    Kilit &k = kilit(klasor);
    QString neden;
    const int r = al(k, F_RDLCK, kBakimSuruyorMesaji, neden);
    if (hata) *hata = neden;
    if (r != 0) return r == kCakisma ? Sonuc::Mesgul : Sonuc::Hata;
    // Held already by a backup or an exclusive holder: it stays after them.
    k.calisan = true;
    return Sonuc::Alindi;
}

void Birak(const QString &klasor) {
    Kilit &k = kilit(klasor);
    if (!k.calisan) return;
    const short once = k.tur();
    k.calisan = false;
    if (k.tur() == once) return;
    uygula(k, k.tur(), F_UNLCK, nullptr);
    kapatBosIse(k);
}

bool OzelMi(const QString &klasor) { return kilit(klasor).ozelSayisi > 0; }

Tutucu::Tutucu(const QString &klasor, bool ozel, const QString &cakismaMesaji)
    : anahtar_(QDir(klasor).absolutePath()), ozel_(ozel) {
    Kilit &k = kilit(klasor);
    const int r = al(k, ozel ? F_WRLCK : F_RDLCK, cakismaMesaji, hata_);
    if (r != 0) {
        cakisma_ = r == kCakisma;
        return;
    }
    ++(ozel ? k.ozelSayisi : k.ortakSayisi);
}

Tutucu::~Tutucu() {
    if (!alindi()) return;
    Kilit &k = kilit(anahtar_);
    const short once = k.tur();
    --(ozel_ ? k.ozelSayisi : k.ortakSayisi);
    if (k.tur() == once) return;
    // Going back to shared, or letting go, is never refused.
    uygula(k, k.tur(), F_UNLCK, nullptr);
    kapatBosIse(k);
}

} // namespace ProgramKilidi

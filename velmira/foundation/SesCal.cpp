#include "SesCal.h"

#include "SafeFile.h"
#include "Servis.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <sys/stat.h>

namespace {

// The sound file as it was read: which file, and the private copy it plays from.
struct Okunan {
    QString yol;
    dev_t aygit = 0;
    ino_t dugum = 0;
    off_t boyut = -1;
    timespec zaman{};
    QPointer<QTemporaryFile> kopya;
};

bool ayniDosya(const Okunan &o, const QString &yol, const struct stat &s) {
    return o.kopya && o.yol == yol && o.aygit == s.st_dev && o.dugum == s.st_ino && o.boyut == s.st_size &&
           o.zaman.tv_sec == s.st_mtim.tv_sec && o.zaman.tv_nsec == s.st_mtim.tv_nsec;
}

// A private copy of the sound file, in this user's own temporary folder:
// the media player opens files by name on threads of its own, and the
// program folder is shared, so it never opens one there. Null when the file
// is not a regular file (a link, a pipe ...) or cannot be read or copied.
QTemporaryFile *kopyala(const QString &yol) {
    const std::optional<QByteArray> veri = SafeFile::readFile(yol);
    if (!veri) return nullptr;
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (klasor.isEmpty()) klasor = QDir::tempPath();
    auto *kopya = new QTemporaryFile(klasor + QStringLiteral("/velmira-tus-XXXXXX.ses"), QCoreApplication::instance());
    if (!kopya->open() || kopya->write(*veri) != veri->size() || !kopya->flush()) {
        delete kopya;
        return nullptr;
    }
    return kopya;
}

} // namespace

void SesCal(const QString &yol) {
    if (Servis::Test().etkin) {
        Servis::Test().calinanSesler.append(yol);
        if (!Servis::Test().gercekPlatform) return;
    }
    // One effect for the program's life, owned by the application so that it
    // goes before the audio system does.
    static QPointer<QSoundEffect> ses;
    static Okunan okunan;
    struct stat s;
    if (SafeFile::statusAt(yol, s) != 0 || !S_ISREG(s.st_mode)) return;
    // Read again only when the file changed: a key press costs one look.
    if (!ayniDosya(okunan, yol, s)) {
        QTemporaryFile *kopya = kopyala(yol);
        if (!kopya) return;
        delete okunan.kopya.data();
        okunan = {yol, s.st_dev, s.st_ino, s.st_size, s.st_mtim, kopya};
    }
    const QUrl kaynak = QUrl::fromLocalFile(okunan.kopya->fileName());
    if (!ses) ses = new QSoundEffect(QCoreApplication::instance());
    if (ses->source() != kaynak) ses->setSource(kaynak);
    ses->stop();
    ses->play();
}

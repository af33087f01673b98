/*
 * Walks, opens, inspects and deletes entries relative to an open folder descriptor, so that a path
 * renamed meanwhile does not change which folder is worked in. AltKlasor descends one component at
 * a time, YerBul pairs the folder it reaches with the last name, and Durum, DosyaAc and AgacSil
 * work on such a pair. Failures travel as errno values, or as an invalid descriptor whose errno
 * must be read before another system call changes it. An Fd closes what it holds, while DosyaAc
 * hands a bare descriptor to its caller.
 */
#include "GuvenliDosya.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace GuvenliDosya {

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

// Closes the descriptor held so far and leaves -1 in the source, so that one descriptor is never
// closed twice.
Fd &Fd::operator=(Fd &&o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

namespace {

constexpr int kKlasorBayraklari = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder below `dizin`, never through a link (`bag`: O_NOFOLLOW, or 0 for
// a path the user set). A folder that may be searched but not listed is
// opened for use as a path only. A link where a folder should be gives ELOOP
// (the kernel says ENOTDIR).
int klasorAc(int dizin, const char *ad, int bag = O_NOFOLLOW) {
    // O_NOFOLLOW checks only the last component of a path, which is why AltKlasor passes single
    // names here.
    const int fd = ::openat(dizin, ad, (kKlasorBayraklari & ~O_NOFOLLOW) | bag);
    if (fd >= 0) return fd;
    if (errno == EACCES) return ::openat(dizin, ad, O_PATH | O_DIRECTORY | O_CLOEXEC | bag);
    struct stat s;
    if (errno == ENOTDIR && ::fstatat(dizin, ad, &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode)) errno = ELOOP;
    return -1;
}

} // namespace

Fd KlasorAc(const QString &yol) { return Fd(klasorAc(AT_FDCWD, QFile::encodeName(yol).constData(), 0)); }

Fd AltKlasor(int kok, const QString &goreli, bool olustur, QStringList *olusanlar) {
    // A duplicate, because the walk closes each folder it leaves and `kok` stays the caller's; an
    // empty path returns this duplicate.
    Fd dizin(::fcntl(kok, F_DUPFD_CLOEXEC, 0));
    if (!dizin.gecerli()) return dizin;
    QString yol;
    for (const QString &parca : goreli.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (parca == QLatin1String(".")) continue;
        yol += (yol.isEmpty() ? QString() : QStringLiteral("/")) + parca;
        const QByteArray ad = QFile::encodeName(parca);
        int fd = klasorAc(dizin.get(), ad.constData());
        if (fd < 0 && errno == ENOENT && olustur) {
            // EEXIST means another process made the folder first: it is opened all the same, but
            // not listed in `olusanlar`, so a roll-back leaves it alone.
            if (::mkdirat(dizin.get(), ad.constData(), 0700) == 0) {
                if (olusanlar) olusanlar->append(yol);
            } else if (errno != EEXIST) {
                return Fd();
            }
            fd = klasorAc(dizin.get(), ad.constData());
        }
        if (fd < 0) return Fd();
        dizin = Fd(fd);
    }
    return dizin;
}

// "eski/a/b.db" gives the folder "eski/a" and the name "b.db"; a path without a slash gives `kok`
// itself and the whole name. The last name need not exist.
Yer YerBul(int kok, const QString &goreli, bool olustur, QStringList *olusanlar) {
    Yer y;
    const qsizetype bolu = goreli.lastIndexOf(QLatin1Char('/'));
    y.ad = QFile::encodeName(goreli.mid(bolu + 1));
    y.dizin = AltKlasor(kok, bolu < 0 ? QString() : goreli.left(bolu), olustur, olusanlar);
    if (!y.dizin.gecerli()) y.hataNo = errno;
    return y;
}

int Durum(int dizin, const QByteArray &ad, struct stat &s) {
    return ::fstatat(dizin, ad.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// A folder that could not be reached reports its own error, so ENOTDIR or ELOOP on the way is not
// mistaken for a missing file.
int Durum(const Yer &yer, struct stat &s) { return yer.acik() ? Durum(yer.fd(), yer.ad, s) : yer.hataNo; }

QString TurHatasi(const QString &yol, const struct stat &s, bool tekAd) {
    QString neden;
    if (S_ISLNK(s.st_mode)) neden = QStringLiteral("BU BİR BAĞLANTI, DOSYA DEĞİL");
    else if (S_ISDIR(s.st_mode)) neden = QStringLiteral("BU BİR KLASÖR, DOSYA DEĞİL");
    else if (!S_ISREG(s.st_mode)) neden = QStringLiteral("BU NORMAL BİR DOSYA DEĞİL");
    else if (tekAd && s.st_nlink != 1) neden = QStringLiteral("DOSYANIN BAŞKA BİR ADI DA VAR");
    return neden.isEmpty() ? QString() : yol + QStringLiteral(": ") + neden;
}

// Returns a descriptor, or -1 with errno set; a refused kind gives EINVAL and, through `tur`, the
// message to show.
int DosyaAc(int dizin, const QByteArray &ad, int bayraklar, mode_t kip, bool tekAd, QString *tur,
            const QString &yol) {
    const QString gorunen = yol.isEmpty() ? QFile::decodeName(ad) : yol;
    auto reddet = [&](const struct stat &s) {
        const QString t = TurHatasi(gorunen, s, tekAd);
        if (t.isEmpty()) return false;
        if (tur) *tur = t;
        errno = EINVAL;
        return true;
    };
    struct stat once {};
    if (!(bayraklar & O_CREAT)) {
        // Nothing but a regular file is opened: opening a device or a pipe
        // may already do something.
        if (const int r = Durum(dizin, ad, once); r != 0) {
            errno = r;
            return -1;
        }
        if (reddet(once)) return -1;
    }
    // O_EXCL makes creation fail with EEXIST instead of reusing what is there; O_NONBLOCK keeps a
    // pipe that took the name after the check from hanging the open.
    const int bayrak = bayraklar | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | ((bayraklar & O_CREAT) ? O_EXCL : 0);
    const int fd = ::openat(dizin, ad.constData(), bayrak, kip);
    if (fd < 0) {
        const int e = errno;
        struct stat s;
        // The kind is looked up only to give a clearer message; otherwise the errno of the open is
        // restored.
        if ((e == ELOOP || e == EISDIR || e == ENXIO) && Durum(dizin, ad, s) == 0 && reddet(s)) return -1;
        errno = e;
        return -1;
    }
    struct stat s;
    // The name may have been given to another file between check and open, so device and inode
    // must match; a mismatch ends as ESTALE. A new file has no earlier status to compare.
    const bool ayni = ::fstat(fd, &s) == 0 &&
                      ((bayraklar & O_CREAT) || (s.st_dev == once.st_dev && s.st_ino == once.st_ino));
    if (!ayni || reddet(s)) {
        const int e = ayni ? errno : ESTALE;
        ::close(fd);
        errno = e;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Something already gone counts as removed. A failure does not stop the rest: the first errno is
// kept and returned at the end.
int AgacSil(int dizin, const QByteArray &ad) {
    struct stat s;
    if (const int r = Durum(dizin, ad, s); r != 0) return r == ENOENT ? 0 : r;
    if (!S_ISDIR(s.st_mode)) return ::unlinkat(dizin, ad.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
    int ilk = 0;
    const int fd = ::openat(dizin, ad.constData(), kKlasorBayraklari);
    if (fd < 0) {
        // Replaced meanwhile by something that is no folder: only that goes.
        if (errno == ELOOP || errno == ENOTDIR)
            return ::unlinkat(dizin, ad.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
        ilk = errno;
    } else if (DIR *d = ::fdopendir(fd)) {
        // Names are gathered before anything is deleted, so that removals do not disturb the
        // listing being read.
        QList<QByteArray> adlar;
        while (const dirent *g = ::readdir(d)) {
            const QByteArray a(g->d_name);
            if (a != "." && a != "..") adlar.append(a);
        }
        for (const QByteArray &a : std::as_const(adlar))
            if (const int r = AgacSil(::dirfd(d), a); r != 0 && ilk == 0) ilk = r;
        ::closedir(d);
    } else {
        ilk = errno;
        ::close(fd);
    }
    // Tried even after a failure inside; the ENOTEMPTY that then follows does not replace the
    // first error.
    if (::unlinkat(dizin, ad.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT && ilk == 0) ilk = errno;
    return ilk;
}

// Only the owner may change a mode, so another user's entry is left as it is, without an error.
void PaylasimKipiVer(int fd, const struct stat &klasor, bool dizin, bool yazilir) {
    struct stat d;
    if (::fstat(fd, &d) != 0 || d.st_uid != ::geteuid()) return;
    const bool grup = klasor.st_mode & S_IWGRP, digerleri = klasor.st_mode & S_IWOTH;
    if (grup && d.st_gid != klasor.st_gid) (void)::fchown(fd, uid_t(-1), klasor.st_gid);
    // For a group-writable `klasor`, a writable folder gets 07 and ends as 0770; a file with
    // `yazilir` false gets 04 and ends as 0640. fchmod sets this whatever the umask is.
    const mode_t hak = (dizin ? 05 : 04) | (yazilir ? 02 : 0);
    mode_t kip = dizin ? 0700 : 0600;
    if (grup) kip |= hak << 3;
    if (digerleri) kip |= hak;
    ::fchmod(fd, kip);
}

} // namespace GuvenliDosya

/*
 * Works on files by an open folder and a name in it, so that a folder renamed or swapped by
 * another program cannot lead a later step elsewhere. Relative paths are walked one part at a time
 * without following links, and a file's kind is checked before use. The folder cache saves
 * repeated walks, and the whole-file functions at the end join these steps into read, write and
 * remove. Low-level failures travel as errno values, so an errno must be saved before another
 * system call; texts for the user are made from them last.
 */
#include "SafeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace SafeFile {

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

// The descriptor held so far is closed first. Without the self test, assigning an object to itself
// would close the descriptor it keeps.
Fd &Fd::operator=(Fd &&o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

// The caller must close the descriptor from here on; the destructor then finds -1 and does
// nothing.
int Fd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

QString diskError(const QString &path, int error) {
    QString reason;
    switch (error) {
    case ENOSPC:
    case EDQUOT: reason = QStringLiteral("DİSKTE YETERLİ BOŞ YER YOK"); break;
    case EROFS: reason = QStringLiteral("DİSK YALNIZCA OKUNABİLİR, YAZILAMIYOR"); break;
    case EACCES:
    case EPERM: reason = QStringLiteral("BU DOSYAYA ERİŞİM İZNİNİZ YOK"); break;
    case ENOENT: reason = QStringLiteral("DOSYA YA DA KLASÖR BULUNAMADI"); break;
    case ENOTDIR: reason = QStringLiteral("YOLUN BİR PARÇASI KLASÖR DEĞİL"); break;
    case ELOOP: reason = QStringLiteral("YOLDA BİR BAĞLANTI VAR; PROGRAM BAĞLANTILARI İZLEMEZ"); break;
    case EISDIR: reason = QStringLiteral("BU BİR KLASÖR, DOSYA DEĞİL"); break;
    case EIO: reason = QStringLiteral("DİSK OKUNURKEN YA DA YAZILIRKEN HATA OLDU"); break;
    default: reason = QStringLiteral("DİSK HATASI"); break;
    }
    return path + QStringLiteral(": ") + reason + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) +
           QLatin1Char(')');
}

int writeAll(int fd, const char *data, qint64 size) {
    // A write may take only part of the data, so the loop goes on from `done`. A write of nothing
    // counts as a full disk, or the loop would never end.
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

int readAll(int fd, QByteArray &data, qint64 limit) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        // The limit counts what `data` held before the call too. Exactly `limit` bytes pass; one
        // more gives EFBIG, and the blocks read so far stay in `data`.
        if (data.size() + n > limit) return EFBIG;
        data.append(buffer, n);
    }
}

// Copies from the present position of `from` to its end; returns 0 or the errno of the side that
// failed.
int copyAll(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : 0;
        if (const int e = writeAll(to, buffer, n); e != 0) return e;
    }
}

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder below `folder`, never through a link (`follow`: O_NOFOLLOW, or 0
// for a path the user set). A folder that may be searched but not listed is
// opened for use as a path only. A link where a folder should be gives ELOOP
// (the kernel says ENOTDIR).
int folderAt(int folder, const char *name, int follow = O_NOFOLLOW) {
    const int fd = ::openat(folder, name, (kFolderFlags & ~O_NOFOLLOW) | follow);
    if (fd >= 0) return fd;
    // A path-only descriptor needs no read permission. It serves as the start for opening names
    // below it, but cannot itself be listed.
    if (errno == EACCES) return ::openat(folder, name, O_PATH | O_DIRECTORY | O_CLOEXEC | follow);
    struct stat s;
    if (errno == ENOTDIR && ::fstatat(folder, name, &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode))
        errno = ELOOP;
    return -1;
}

// The parts of a relative path, "." left out.
QStringList parts(const QString &relative) {
    // "a//./b/" gives "a" and "b"; an empty path gives no parts and so means the root itself.
    QStringList l = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    l.removeAll(QStringLiteral("."));
    return l;
}

// One part below the open folder `folder` (`path`: its path relative to the
// walk's root, for `created`); -1 and errno when it cannot be opened.
int stepInto(int folder, const QString &part, const QString &path, bool create, QStringList *created) {
    const QByteArray name = QFile::encodeName(part);
    int fd = folderAt(folder, name.constData());
    if (fd < 0 && errno == ENOENT && create) {
        // Another program may make the folder first; EEXIST is therefore no failure, and its
        // folder is opened with the same link check. Only folders made here go into `created`,
        // which lets a caller tell them from those found.
        if (::mkdirat(folder, name.constData(), 0700) == 0) {
            if (created) created->append(path);
        } else if (errno != EEXIST) {
            return -1;
        }
        fd = folderAt(folder, name.constData());
    }
    return fd;
}

} // namespace

Fd openFolder(const QString &path) { return Fd(folderAt(AT_FDCWD, QFile::encodeName(path).constData(), 0)); }

Fd openSubfolder(int root, const QString &relative, bool create, QStringList *created) {
    // The walk starts from a duplicate, so the result has its own descriptor and the caller's
    // `root` stays open, even when the relative path is empty.
    Fd folder(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (!folder.valid()) return folder;
    QString path;
    for (const QString &part : parts(relative)) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + part;
        const int fd = stepInto(folder.get(), part, path, create, created);
        if (fd < 0) return Fd();
        // The assignment closes the folder above; only the deepest one stays open.
        folder = Fd(fd);
    }
    return folder;
}

// For interfaces that accept only a path. It holds in this process alone, and only while `folder`
// stays open.
QString descriptorPath(int folder, const QString &relative) {
    return QStringLiteral("/proc/self/fd/") + QString::number(folder) + QLatin1Char('/') + relative;
}

// "a/b/c.txt" opens "a/b" and keeps "c.txt" as the name. The last part is neither opened nor
// checked here, so it may be missing.
Place locate(int root, const QString &relative, bool create, QStringList *created) {
    Place p;
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    p.name = QFile::encodeName(relative.mid(slash + 1));
    p.folder = openSubfolder(root, slash < 0 ? QString() : relative.left(slash), create, created);
    if (!p.folder.valid()) p.error = errno;
    return p;
}

int status(int folder, const QByteArray &name, struct stat &s) {
    // A link is described itself, not its target, which is what lets kindError recognise it.
    return ::fstatat(folder, name.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int status(const Place &place, struct stat &s) { return place.isOpen() ? status(place.fd(), place.name, s) : place.error; }

// An empty result means the kind is accepted. With `singleName` a regular file must also have
// exactly one hard link, as a second name would let it be changed from another place.
QString kindError(const QString &path, const struct stat &s, bool singleName) {
    QString reason;
    if (S_ISLNK(s.st_mode)) reason = QStringLiteral("BU BİR BAĞLANTI, DOSYA DEĞİL");
    else if (S_ISDIR(s.st_mode)) reason = QStringLiteral("BU BİR KLASÖR, DOSYA DEĞİL");
    else if (!S_ISREG(s.st_mode)) reason = QStringLiteral("BU NORMAL BİR DOSYA DEĞİL");
    else if (singleName && s.st_nlink != 1) reason = QStringLiteral("DOSYANIN BAŞKA BİR ADI DA VAR");
    return reason.isEmpty() ? QString() : path + QStringLiteral(": ") + reason;
}

int openFile(int folder, const QByteArray &name, int flags, mode_t mode, bool singleName, QString *kind,
             const QString &path) {
    const QString shown = path.isEmpty() ? QFile::decodeName(name) : path;
    // Sets `kind` and EINVAL together, so a caller can tell a refused kind from a disk error: in
    // the latter case `kind` is left untouched.
    auto refuse = [&](const struct stat &s) {
        const QString t = kindError(shown, s, singleName);
        if (t.isEmpty()) return false;
        if (kind) *kind = t;
        errno = EINVAL;
        return true;
    };
    struct stat before {};
    if (!(flags & O_CREAT)) {
        // Nothing but a regular file is opened: opening a device or a pipe
        // may already do something.
        if (const int r = status(folder, name, before); r != 0) {
            errno = r;
            return -1;
        }
        if (refuse(before)) return -1;
    }
    // O_NONBLOCK keeps the open from waiting on a pipe put there after the check. O_EXCL makes a
    // creation fail when the name exists at all, even as a link to nothing.
    const int all = flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | ((flags & O_CREAT) ? O_EXCL : 0);
    const int fd = ::openat(folder, name.constData(), all, mode);
    if (fd < 0) {
        const int e = errno;
        struct stat s;
        // These errors can come from a wrong kind of file, which makes a clearer message. When the
        // file is regular, as with EEXIST for one already there, the open's own errno is put back,
        // since status may have changed it.
        if ((e == ELOOP || e == EISDIR || e == ENXIO || e == EEXIST) && status(folder, name, s) == 0 &&
            refuse(s))
            return -1;
        errno = e;
        return -1;
    }
    struct stat s;
    // The name may have been given to another file between check and open. Device and inode must
    // match the first look, otherwise ESTALE; a file just created has no first look. The kind is
    // then checked again on the open file itself.
    const bool same =
        ::fstat(fd, &s) == 0 && ((flags & O_CREAT) || (s.st_dev == before.st_dev && s.st_ino == before.st_ino));
    if (!same || refuse(s)) {
        const int e = same ? errno : ESTALE;
        ::close(fd);
        errno = e;
        return -1;
    }
    // A regular file: O_NONBLOCK changes nothing for it, and stays.
    return fd;
}

QList<QByteArray> entries(int folder, bool *ok) {
    QList<QByteArray> names;
    // closedir closes the descriptor it reads from, so the folder is opened anew; this also gives
    // the listing its own read position and leaves `folder` usable.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d) {
        const int e = errno;
        if (fd >= 0) ::close(fd);
        errno = e;
        if (ok) *ok = false;
        return names;
    }
    while (const dirent *g = ::readdir(d)) {
        const QByteArray a(g->d_name);
        if (a != "." && a != "..") names.append(a);
    }
    ::closedir(d);
    // The system gives names in no set order; sorting by bytes makes it repeatable. An empty list
    // with `ok` true is an empty folder, with false a failed open.
    std::sort(names.begin(), names.end());
    if (ok) *ok = true;
    return names;
}

// Something already gone counts as removed. After a failure the rest is still tried and the first
// error is returned: if one child gives EACCES, its siblings go, and the ENOTEMPTY of the folder
// itself does not hide the cause.
int removeTree(int folder, const QByteArray &name) {
    struct stat s;
    if (const int r = status(folder, name, s); r != 0) return r == ENOENT ? 0 : r;
    // For a link this removes the link and leaves its target alone.
    if (!S_ISDIR(s.st_mode)) return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
    int first = 0;
    const int fd = ::openat(folder, name.constData(), kFolderFlags);
    if (fd < 0) {
        // Replaced meanwhile by something that is no folder: only that goes.
        if (errno == ELOOP || errno == ENOTDIR)
            return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
        // A folder that cannot be opened may still be empty, so its removal is tried below all the
        // same.
        first = errno;
    } else {
        const Fd sub(fd);
        bool ok = false;
        const QList<QByteArray> names = entries(sub.get(), &ok);
        if (!ok) first = errno;
        for (const QByteArray &a : names)
            if (const int r = removeTree(sub.get(), a); r != 0 && first == 0) first = r;
    }
    if (::unlinkat(folder, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT && first == 0) first = errno;
    return first;
}

void giveSharedMode(int fd, const struct stat &shared, bool isFolder, bool writable) {
    struct stat d;
    // Only the owner's own files are changed; for others nothing happens and no error is reported.
    if (::fstat(fd, &d) != 0 || d.st_uid != ::geteuid()) return;
    if (!S_ISDIR(d.st_mode) && !S_ISREG(d.st_mode)) return;
    // The group changes before the mode, so that the new group rights are not first given to the
    // old group.
    if ((shared.st_mode & S_IWGRP) && d.st_gid != shared.st_gid) (void)::fchown(fd, uid_t(-1), shared.st_gid);
    // Read (a folder: search), and write, as far as the group and the others
    // may use the shared folder; what the owner had (a program's execute
    // bit) stays.
    const mode_t rights = isFolder ? (writable ? 07 : 05) : (writable ? 06 : 04);
    // With a shared folder of 0775, a writable file of 0600 becomes 0664 and a folder 0775; a file
    // not meant to be writable becomes 0644.
    const mode_t mode = (d.st_mode & 0700) | (isFolder ? 0700 : 0600) | (((shared.st_mode >> 3) & rights) << 3) |
                        (shared.st_mode & rights);
    if ((d.st_mode & 07777) != mode) ::fchmod(fd, mode);
}

// ---- the folder cache --------------------------------------------------------

FolderCache::Entry FolderCache::folder(const QString &relative, bool create, QStringList *created) {
    Entry e;
    const QStringList p = parts(relative);
    // The key is built from the cleaned parts, so "a//b" and "a/./b" find the same entry.
    const QString key = p.join(QLatin1Char('/'));
    if (key.isEmpty()) {
        // The root belongs to the cache's user of it here: `held` stays empty and the entry does
        // not keep the root open.
        e.folder = root_;
        return e;
    }
    if (const auto it = open_.constFind(key); it != open_.constEnd()) {
        e.held = *it;
        e.folder = e.held->get();
        return e;
    }
    // A work over very many folders keeps only so many open; an entry handed
    // out keeps its own folder open.
    if (open_.size() > 256) open_.clear();
    // The deepest folder of the path opened already.
    qsizetype known = p.size() - 1;
    std::shared_ptr<const Fd> at;
    // The step down runs once more after a hit, which the line below makes good. For "a/b/c" with
    // "a/b" open, `known` is 2 at the hit, 1 after the loop and 2 again, so only "c" is opened.
    for (; known > 0 && !at; --known)
        if (const auto it = open_.constFind(QStringList(p.mid(0, known)).join(QLatin1Char('/'))); it != open_.constEnd())
            at = *it;
    if (at) ++known;
    QString path = QStringList(p.mid(0, known)).join(QLatin1Char('/'));
    for (qsizetype i = known; i < p.size(); ++i) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + p.at(i);
        const int fd = stepInto(at ? at->get() : root_, p.at(i), path, create, created);
        if (fd < 0) {
            e.error = errno;
            return e;
        }
        at = std::make_shared<const Fd>(fd);
        // Folders on the way are kept too, so a sibling path starts from them. If a later part
        // fails, those already opened remain.
        open_.insert(path, at);
    }
    e.held = at;
    e.folder = at->get();
    return e;
}

FolderCache::Entry FolderCache::locate(const QString &relative, bool create, QStringList *created) {
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    Entry e = folder(slash < 0 ? QString() : relative.left(slash), create, created);
    e.name = QFile::encodeName(relative.mid(slash + 1));
    return e;
}

void FolderCache::forget(const QString &relative) {
    const QString key = parts(relative).join(QLatin1Char('/'));
    // A kept descriptor would go on naming the old folder after a removal or rename. The added
    // slash takes "a/b" along with "a" but leaves "ab".
    open_.removeIf([&](const auto &it) { return it.key() == key || it.key().startsWith(key + QLatin1Char('/')); });
}

// ---- whole files by path -------------------------------------------------------

namespace {

QString joined(const QString &folder, const QString &relative) { return folder + QLatin1Char('/') + relative; }

void setError(QString *error, const QString &text) {
    if (error) *error = text;
}

// A full path as its folder and its name.
std::pair<QString, QString> split(const QString &path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "x" gives "." and "x", "/x" gives "/" and "x", "/a/b" gives "/a" and "b".
    if (slash < 0) return {QStringLiteral("."), path};
    return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// The folder of the file at `relative` below `folder`, open; errno when not.
Place placeOf(const QString &folder, const QString &relative) {
    // `root` closes on return; the place stays usable because locate works from a duplicate.
    const Fd root = openFolder(folder);
    if (!root.valid()) {
        Place p;
        p.error = errno;
        return p;
    }
    return locate(root.get(), relative);
}

// The whole-file work, with the file named in messages as `path`: the path
// as the caller gave it.
std::optional<QByteArray> readAt(const QString &folder, const QString &relative, const QString &path, QString *error,
                                 bool *missing, qint64 limit) {
    if (missing) *missing = false;
    setError(error, {});
    const Place p = placeOf(folder, relative);
    QString kind;
    const Fd fd(p.isOpen() ? openFile(p.fd(), p.name, O_RDONLY, 0, false, &kind, path) : -1);
    if (!fd.valid()) {
        const int e = p.isOpen() ? errno : p.error;
        // A missing file is reported by `missing` alone: the result is nullopt and the error text
        // stays empty. A missing folder on the way counts the same.
        if (e == ENOENT && kind.isEmpty()) {
            if (missing) *missing = true;
        } else {
            setError(error, kind.isEmpty() ? diskError(path, e) : kind);
        }
        return std::nullopt;
    }
    QByteArray data;
    if (const int e = readAll(fd.get(), data, limit); e != 0) {
        setError(error, diskError(path, e));
        return std::nullopt;
    }
    return data;
}

bool writeAt(const QString &folder, const QString &relative, const QString &path, const QByteArray &data,
             QString *error, mode_t mode, bool *refused) {
    // The data goes into a temporary file beside the target, which then takes its name. Until that
    // rename the old file is untouched, so a full disk costs nothing but the new data.
    setError(error, {});
    if (refused) *refused = false;
    const auto refuse = [&](const QString &text) {
        setError(error, text);
        if (refused) *refused = true;
        return false;
    };
    const Place p = placeOf(folder, relative);
    if (!p.isOpen()) {
        // `refused` marks a link or a wrong kind of file; other failures, such as a full disk,
        // leave it false.
        if (p.error == ELOOP) return refuse(diskError(path, p.error));
        setError(error, diskError(path, p.error));
        return false;
    }
    struct stat old {};
    const int r = status(p, old);
    if (r != 0 && r != ENOENT) {
        setError(error, diskError(path, r));
        return false;
    }
    // A link is never written through, nor replaced: the name is not the file's.
    if (r == 0) {
        if (const QString kind = kindError(path, old, false); !kind.isEmpty()) return refuse(kind);
    }
    QByteArray temporary;
    Fd fd;
    // Only a name already taken is worth another try with a new random number; other errors end
    // the loop at once.
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        temporary = "." + p.name + "." + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        // When a file is replaced, the new one stays private to its owner until it gets the old
        // mode below.
        fd = Fd(::openat(p.fd(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         r == 0 ? 0600 : mode));
        if (!fd.valid() && errno != EEXIST) break;
    }
    if (!fd.valid()) {
        setError(error, diskError(path, errno));
        return false;
    }
    int e = writeAll(fd.get(), data.constData(), data.size());
    if (e == 0 && r == 0) {
        // The file replaced keeps its mode (and its group, where the user may give it).
        (void)::fchown(fd.get(), uid_t(-1), old.st_gid);
        ::fchmod(fd.get(), old.st_mode & 07777);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the name on
    // an incomplete file.
    if (e == 0 && ::fsync(fd.get()) != 0) e = errno;
    // Both names are in one folder, so the change is a single step: a reader finds the old file or
    // the new one, whole.
    if (e == 0 && ::renameat(p.fd(), temporary.constData(), p.fd(), p.name.constData()) != 0) e = errno;
    if (e != 0) {
        ::unlinkat(p.fd(), temporary.constData(), 0);
        setError(error, diskError(path, e));
        return false;
    }
    ::fsync(p.fd());
    return true;
}

} // namespace

std::optional<QByteArray> readFile(const QString &folder, const QString &relative, QString *error, bool *missing,
                                   qint64 limit) {
    return readAt(folder, relative, joined(folder, relative), error, missing, limit);
}

std::optional<QByteArray> readFile(const QString &path, QString *error, bool *missing, qint64 limit) {
    // All folders of a full path may be reached through links; only the last name may not be one.
    // In the form with `folder` and `relative`, this freedom ends at `folder`.
    const auto [folder, name] = split(path);
    return readAt(folder, name, path, error, missing, limit);
}

bool writeFile(const QString &folder, const QString &relative, const QByteArray &data, QString *error, mode_t mode,
               bool *refused) {
    return writeAt(folder, relative, joined(folder, relative), data, error, mode, refused);
}

bool writeFile(const QString &path, const QByteArray &data, QString *error, mode_t mode, bool *refused) {
    const auto [folder, name] = split(path);
    return writeAt(folder, name, path, data, error, mode, refused);
}

bool removeFile(const QString &folder, const QString &relative, QString *error, bool regularOnly) {
    const QString path = joined(folder, relative);
    setError(error, {});
    const Place p = placeOf(folder, relative);
    struct stat s;
    const int r = status(p, s);
    // A file or folder already missing is success.
    if (r == ENOENT) return true;
    if (r != 0) {
        setError(error, diskError(path, r));
        return false;
    }
    // A folder is refused in either case. Without `regularOnly` a link or a pipe may go, and of a
    // link only the link itself.
    if (S_ISDIR(s.st_mode) || (regularOnly && !S_ISREG(s.st_mode))) {
        setError(error, kindError(path, s, false));
        return false;
    }
    if (::unlinkat(p.fd(), p.name.constData(), 0) != 0 && errno != ENOENT) {
        setError(error, diskError(path, errno));
        return false;
    }
    return true;
}

int statusAt(const QString &folder, const QString &relative, struct stat &s) {
    return status(placeOf(folder, relative), s);
}

int statusAt(const QString &path, struct stat &s) {
    const auto [folder, name] = split(path);
    return statusAt(folder, name, s);
}

bool isRegularFile(const QString &folder, const QString &relative) {
    struct stat s;
    // False also when the status cannot be read, so it does not prove that the name is free.
    return statusAt(folder, relative, s) == 0 && S_ISREG(s.st_mode);
}

} // namespace SafeFile

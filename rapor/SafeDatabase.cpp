// The database engine's own opens of files: a database, its rollback journal,
// its write-ahead log and that log's shared-memory index are opened by the
// engine by name, beside the database, in folders every user of the
// workstation may write. The engine's Unix layer lets a program put its own
// function in place of each system call it makes; the open put here never
// follows a link and opens nothing but a regular file of one name, and the
// engine's layer is copied with its path resolution replaced by one that
// leaves a link at a database's name as it stands (the open then refuses it).
#include "SafeFile.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>

namespace SafeFile {

namespace {

thread_local QString refusal;

struct Expected {
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;
};
thread_local Expected expected;

// What the engine's path becomes in a message.
QString shown(const char *path) { return QFile::decodeName(path); }

// The name belongs to a database file beside it: the reason says so.
QString companionNote(const char *path) {
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const size_t n = std::strlen(path), k = std::strlen(suffix);
        if (n > k && std::strcmp(path + n - k, suffix) == 0)
            return QStringLiteral(". BU AD VERİTABANININ KENDİ DOSYALARINA AYRILMIŞTIR; SİLİNMESİ GEREKİR.");
    }
    return {};
}

// The engine's open: `mode` as an int, as the engine calls it. A file that
// is there is opened as it stands, one that is not is made new: both by the
// same checked open as every other file of the folder (openFile).
int guardedOpen(const char *path, int flags, int mode) {
    // The engine reads random bytes from the system's device, and fills the
    // standard descriptors of a process that closed them with the null device.
    if (std::strcmp(path, "/dev/urandom") == 0 || std::strcmp(path, "/dev/null") == 0)
        return ::open(path, flags | O_CLOEXEC, mode);
    const QByteArray name(path);
    QString kind;
    int fd = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fd = openFile(AT_FDCWD, name, flags & ~O_CREAT, 0, true, &kind, shown(path));
        if (fd >= 0 || !kind.isEmpty() || errno != ENOENT || !(flags & O_CREAT)) break;
        fd = openFile(AT_FDCWD, name, flags, mode_t(mode), true, &kind, shown(path));
        // Made by another in between: opened as it stands.
        if (fd >= 0 || !kind.isEmpty() || errno != EEXIST) break;
    }
    int e = errno;
    // Not the file checked before the engine was handed its name.
    if (fd >= 0 && !expected.path.isEmpty() && expected.path == name) {
        struct stat s;
        if (::fstat(fd, &s) != 0 || s.st_dev != expected.device || s.st_ino != expected.inode) {
            ::close(fd);
            fd = -1;
            e = ESTALE;
        }
    }
    if (fd >= 0) return fd;
    if (!kind.isEmpty()) refusal = kind + companionNote(path);
    else if (e == ESTALE) refusal = shown(path) + QStringLiteral(": DOSYA DENETLENİRKEN BAŞKA BİR DOSYAYLA DEĞİŞTİRİLDİ");
    errno = e;
    return -1;
}

// The folder of a database, opened to make a rename or removal in it last
// across a power cut. A folder only, and only for reading: the folder a
// user set may be reached through a link.
int openDatabaseFolder(const char *file, int *fd) {
    QByteArray folder(file);
    const qsizetype slash = folder.lastIndexOf('/');
    folder = slash > 0 ? folder.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
    *fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return *fd >= 0 ? SQLITE_OK : SQLITE_CANTOPEN;
}

// A database's full name: the name as given, made absolute, a link at its
// end left as it stands (the engine's own resolution would follow it).
int fullPathname(sqlite3_vfs *, const char *path, int size, char *out) {
    QByteArray full(path);
    if (!full.startsWith('/')) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return SQLITE_CANTOPEN;
        full = QByteArray(cwd) + '/' + full;
    }
    if (full.size() >= size) return SQLITE_CANTOPEN;
    std::memcpy(out, full.constData(), size_t(full.size()) + 1);
    return SQLITE_OK;
}

sqlite3_vfs guarded;

} // namespace

void guardDatabaseEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs *base = sqlite3_vfs_find("unix");
        if (!base) qFatal("the database engine has no Unix layer");
        base->xSetSystemCall(base, "open", reinterpret_cast<sqlite3_syscall_ptr>(guardedOpen));
        base->xSetSystemCall(base, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(openDatabaseFolder));
        guarded = *base;
        guarded.pNext = nullptr;
        guarded.zName = "unix-nofollow";
        guarded.xFullPathname = fullPathname;
        sqlite3_vfs_register(&guarded, 1);
    });
}

QString takeDatabaseRefusal() { return std::exchange(refusal, QString()); }

ExpectedDatabaseFile::ExpectedDatabaseFile(const QString &path, const struct stat &s) {
    expected = {QFile::encodeName(path), s.st_dev, s.st_ino};
}

ExpectedDatabaseFile::~ExpectedDatabaseFile() { expected = {}; }

} // namespace SafeFile

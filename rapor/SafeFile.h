#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <sys/stat.h>

// Work on the files of the program folder, which every user of the
// workstation may write: any of them may have put a link, a folder, a pipe
// or a device where the programs expect a file of their own. Every path is
// walked part by part from an open folder, never through a link; what is
// opened is checked to be what it should be, and a pipe or a device is never
// opened at all; modes and groups are changed only on what was opened and
// checked, never by path. The folder a walk starts from (the program folder,
// a folder the user chose) may itself be reached through a link.
namespace SafeFile {

// An open file descriptor, closed with the object.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd &&o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd &operator=(Fd &&o) noexcept;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int release();

private:
    int fd_ = -1;
};

// A disk error in words, with the file's name: "<path>: <what happened>".
QString diskError(const QString &path, int error);

// Writes all of `data` to `fd`; 0 or the errno.
int writeAll(int fd, const char *data, qint64 size);
// Reads `fd` to its end into `data`; 0, EFBIG past `limit` bytes, or the errno.
int readAll(int fd, QByteArray &data, qint64 limit = qint64(1) << 30);
// Copies `from` to its end into `to`; 0 or the errno.
int copyAll(int from, int to);

// Opens the folder at `path` itself as a folder (following a link there: the
// program folder, a folder the user set). Invalid, with errno set, when it
// cannot be.
Fd openFolder(const QString &path);

// Opens the folder `relative` (parts joined by "/") below the open folder
// `root`, each part a real folder, never a link. With `create`, a missing
// part is made (0700; its path relative to `root` added to `created`).
// Invalid, with errno set (ELOOP for a link), when it cannot be.
Fd openSubfolder(int root, const QString &relative, bool create = false, QStringList *created = nullptr);

// A path below the open folder `folder` as the kernel finds it through the
// descriptor itself, whatever has been renamed or put in its place since:
// for libraries that take paths (the database engine, the archive library).
QString descriptorPath(int folder, const QString &relative);

// An entry of the tree below an open folder: the folder that holds it, open,
// and its name there. `error` is 0, or why the folder could not be opened.
struct Place {
    Fd folder;
    QByteArray name;
    int error = 0;
    bool isOpen() const { return folder.valid(); }
    int fd() const { return folder.get(); }
};
Place locate(int root, const QString &relative, bool create = false, QStringList *created = nullptr);

// What stands at the entry, the entry itself when it is a link: 0 and `s`
// filled, ENOENT when nothing stands there, or the reason it cannot be told
// (the folder cannot be searched: "cannot read" is never "absent").
int status(int folder, const QByteArray &name, struct stat &s);
int status(const Place &place, struct stat &s);

// Why what stands at `path` is not a file the programs can take as their
// own: a link, a folder, a device or pipe, or (with `singleName`) a file that
// has another name elsewhere; the empty text for a regular file.
QString kindError(const QString &path, const struct stat &s, bool singleName = true);

// Opens the entry as a regular file with `flags` (O_RDONLY, O_RDWR ...),
// never through a link and never opening a pipe or a device; with O_CREAT
// the file is made new (O_EXCL) with `mode`. What is opened is checked: a
// regular file (of one name, with `singleName`), the one that stood there.
// On failure -1 comes back, with errno, or with the reason in words in
// `kind` when something other than such a file stands there.
int openFile(int folder, const QByteArray &name, int flags, mode_t mode = 0600, bool singleName = true,
             QString *kind = nullptr, const QString &path = {});

// The entries of an open folder, but "." and "..", in name order. `ok` false
// (and errno set) when it cannot be listed.
QList<QByteArray> entries(int folder, bool *ok = nullptr);

// Removes the entry `name` of the open folder `folder`: a real folder with
// everything in it, anything else (a link among them) by its own name only,
// never followed. Goes on past a failure; returns 0 or the first failure's
// errno.
int removeTree(int folder, const QByteArray &name);

// Gives a file or folder that this user made in a folder shared by the
// users of the workstation, open as `fd`, to the users of that folder
// (`shared`: its status): its group when the group may write there, and
// read (a folder: search) and, with `writable`, write for the group and the
// others as far as the shared folder lets them read and write. Nothing that
// belongs to another user, and nothing but a regular file or folder, is
// changed.
void giveSharedMode(int fd, const struct stat &shared, bool isFolder, bool writable = true);

// The folders below one open folder, each opened once and kept open while
// the cache lives: work over many files of a few folders walks each folder's
// path once. A folder removed or renamed by the work itself is forgotten.
class FolderCache {
public:
    explicit FolderCache(int root) : root_(root) {}
    int root() const { return root_; }
    // The folder that holds `relative` and its name there, the folder open
    // for as long as the entry lives; `error` set when it cannot be opened.
    // With `create`, missing folders are made as openSubfolder makes them.
    struct Entry {
        std::shared_ptr<const Fd> held;
        int folder = -1;
        QByteArray name;
        int error = 0;
        bool isOpen() const { return folder >= 0; }
    };
    Entry locate(const QString &relative, bool create = false, QStringList *created = nullptr);
    // The folder `relative` itself (empty: the root), as an entry with an empty name.
    Entry folder(const QString &relative, bool create = false, QStringList *created = nullptr);
    void forget(const QString &relative);

private:
    int root_;
    QHash<QString, std::shared_ptr<const Fd>> open_;
};

// ---- whole files by path --------------------------------------------------
// `folder` is a folder the programs work in (it may be reached through a
// link); `relative` the file's path below it, no part of it ever followed
// through a link. Every failure is said in words, naming the file.

// Reads a regular file whole (at most `limit` bytes). Nothing when there is no
// file (`missing` then true and `error` empty) or when it cannot be read or is
// something else (a link, a pipe, a folder): `error` says why.
std::optional<QByteArray> readFile(const QString &folder, const QString &relative, QString *error = nullptr,
                                   bool *missing = nullptr, qint64 limit = qint64(1) << 30);
// The same for a full path: its folder, then the file's name.
std::optional<QByteArray> readFile(const QString &path, QString *error = nullptr, bool *missing = nullptr,
                                   qint64 limit = qint64(1) << 30);

// Writes `data` as the file, all or nothing: into a new file beside it,
// which replaces the old one in one step once whole. A file replaced keeps
// its mode; a new one gets `mode` as the umask allows. Refused in words when
// something other than a regular file stands at the name, or a link on the
// way to it (`refused` then true: no disk failure, another user's doing).
bool writeFile(const QString &folder, const QString &relative, const QByteArray &data, QString *error = nullptr,
               mode_t mode = 0666, bool *refused = nullptr);
bool writeFile(const QString &path, const QByteArray &data, QString *error = nullptr, mode_t mode = 0666,
               bool *refused = nullptr);

// Removes the file: whatever stands at the name but a folder (a link goes
// itself, never what it leads to); with `regularOnly`, a regular file only,
// anything else left and named in `error`. True when nothing is left there.
bool removeFile(const QString &folder, const QString &relative, QString *error = nullptr, bool regularOnly = false);

// What stands at the path: 0 and `s`, ENOENT, or why it cannot be told.
int statusAt(const QString &folder, const QString &relative, struct stat &s);
int statusAt(const QString &path, struct stat &s);
// Whether a regular file stands at the path (a link to one is no file).
bool isRegularFile(const QString &folder, const QString &relative);

// ---- the database engine -------------------------------------------------

// Makes the database engine open every file it opens (a database, its
// rollback journal, write-ahead log and shared-memory index) never through a
// link and only when it is a regular file of one name, never a pipe or a
// device; a database's name is used as given, never resolved through a link.
// Idempotent; call before the first open.
void guardDatabaseEngine();
// Why the engine's last refused open on this thread was refused, in words
// with the file's path; empty when none was since the last call.
QString takeDatabaseRefusal();

// While it lives, the engine opens the file at `path` (on this thread) only
// when it is the very file `s` describes: a file checked and then opened by
// name is never another one put there in between.
class ExpectedDatabaseFile {
public:
    ExpectedDatabaseFile(const QString &path, const struct stat &s);
    ~ExpectedDatabaseFile();
    ExpectedDatabaseFile(const ExpectedDatabaseFile &) = delete;
    ExpectedDatabaseFile &operator=(const ExpectedDatabaseFile &) = delete;
};

} // namespace SafeFile

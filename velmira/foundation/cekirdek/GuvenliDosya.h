#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

// Work on the files of the program folder, which every user of the
// workstation may write: any of them may have put a link, a folder or a
// device where the program expects its own file. Every path is walked part
// by part from an open folder, never through a link; what is opened is
// checked to be what it should be; modes and groups are changed only on
// what was opened and checked, never by path.
namespace GuvenliDosya {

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
    bool gecerli() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens the folder at `yol` itself as a folder: the program folder, a path
// the user set, which may itself be reached through a link.
Fd KlasorAc(const QString &yol);

// Opens the folder `goreli` (parts joined by "/") below the open folder
// `kok`, each part a real folder, never a link. With `olustur`, a missing
// part is made (and its path relative to `kok` added to `olusanlar`).
// Invalid, with errno set, when it cannot be.
Fd AltKlasor(int kok, const QString &goreli, bool olustur = false, QStringList *olusanlar = nullptr);

// An entry of the tree below an open folder: the folder that holds it, open,
// and its name there. `hataNo` is 0, or why the folder could not be opened.
struct Yer {
    Fd dizin;
    QByteArray ad;
    int hataNo = 0;
    bool acik() const { return dizin.gecerli(); }
    int fd() const { return dizin.get(); }
};
Yer YerBul(int kok, const QString &goreli, bool olustur = false, QStringList *olusanlar = nullptr);

// What stands at the entry, the entry itself when it is a link: 0 and `s`
// filled, ENOENT when nothing stands there, or the reason it cannot be told
// (the folder cannot be searched: "cannot read" is never "absent").
int Durum(const Yer &yer, struct stat &s);
int Durum(int dizin, const QByteArray &ad, struct stat &s);

// Why what stands at `yol` is not a file the program can take as its own: a
// link, a folder, a device or pipe, or (with `tekAd`) a file that has
// another name elsewhere; the empty text for a regular file.
QString TurHatasi(const QString &yol, const struct stat &s, bool tekAd = true);

// Opens the entry as a regular file with `bayraklar` (O_RDONLY, O_RDWR ...),
// never through a link and never blocking on a pipe; with O_CREAT the file is
// made new (O_EXCL) with `kip`. What is opened is checked: a regular file
// (of one name, with `tekAd`). On failure -1 comes back, with errno, or with
// the reason in `tur` when something other than a file stands there.
int DosyaAc(int dizin, const QByteArray &ad, int bayraklar, mode_t kip = 0600, bool tekAd = true,
            QString *tur = nullptr, const QString &yol = {});

// Removes the entry `ad` of the open folder `dizin`: a real folder with
// everything in it, anything else (a link among them) by its own name only,
// never followed. Goes on past a failure; returns 0 or the first failure's
// errno.
int AgacSil(int dizin, const QByteArray &ad);

// Gives a file or folder the program made in the program folder, open as
// `fd`, to every user who may write that folder (`klasor`: its status): its
// group, when the group may write there, and read (and, for a folder,
// search) and with `yazilir` write for the group and the others as far as
// they may write the program folder.
void PaylasimKipiVer(int fd, const struct stat &klasor, bool dizin, bool yazilir = true);

} // namespace GuvenliDosya

#pragma once
#include <QList>
#include <QString>

// The zip files of backups: reading an archive's entries and writing a new
// archive of a folder. Only the archive's own input and output; what goes in
// and where an entry lands is the backup's and the restore's business.

typedef struct zip zip_t;

// Whether a name holds a control character (a line break would split a
// line of a restore's journal).
bool KontrolKarakteriVar(const QString &ad);
// A name as the user may read it: control characters written as codes.
QString GorunurAd(const QString &ad);

// An archive open for reading.
class OkunanArsiv {
public:
    OkunanArsiv() = default;
    ~OkunanArsiv();
    OkunanArsiv(const OkunanArsiv &) = delete;
    OkunanArsiv &operator=(const OkunanArsiv &) = delete;

    // One entry as the archive lists it.
    struct Kayit {
        quint64 sira;
        QString ad;        // as written in the archive
        quint64 boyut;
        bool klasorMu;     // the name ends with a separator
        bool normalMi;     // a regular file or a folder by the mode it was packed with (or no mode given)
        bool calistirilir; // packed with its owner's execute bit
    };

    // Opens the archive at `yol`: only a regular file, opened without
    // waiting on a pipe or a device, whose directory and entries agree
    // (libzip's consistency check). Reads its entries' list. Returns the
    // empty text, or why not in words with the archive's path.
    QString Ac(const QString &yol);
    const QList<Kayit> &Kayitlar() const { return kayitlar_; }

    // Writes the entry whole into the open file `fd`, never more than the
    // archive declares, and makes it last on the disk. `ad` names it in a
    // failure. The empty text, or what went wrong.
    QString Yaz(const Kayit &k, int fd, const QString &ad) const;

private:
    zip_t *z_ = nullptr;
    QList<Kayit> kayitlar_;
};

// Packs every file and folder below the open folder `kaynak` into the new
// file `arsiv` (never one that exists), with paths relative to the folder and
// each file's mode. Only regular files and folders go in. The archive is
// written under a temporary name and renamed when whole. The empty text, or
// what went wrong.
QString ArsivePaketle(int kaynak, const QString &arsiv);

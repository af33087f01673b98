#pragma once
#include "SafeFile.h"
#include "YedekArsivi.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/stat.h>

// The staging folders of backups and restores in the program folder, a
// restore's journal, the putting of its files in place and its roll-back.
// The backup, the restore and the start use these; nothing else does.
//
// A restore works in a staging folder inside the program folder (so that every
// file is put in place by a rename on the same file system):
//   .geriyukleme-XXXXXX/velmira-hazirlik  the mark: the program made the folder
//   .geriyukleme-XXXXXX/yeni/<path>       the archive's files, unpacked whole
//   .geriyukleme-XXXXXX/eski/<path>       the replaced files, kept until the end
//   .geriyukleme-XXXXXX/gunluk            the journal: once it exists, the
//                                         restore is completed whatever happens
//   .geriyukleme-XXXXXX/geri-al           once it exists beside the journal, the
//                                         restore is rolled back instead
// Each file is put in place by one rename over the old one; the old one keeps a
// second name under eski/ first, so that a roll-back can put it back. Every
// step, forward or back, can be done again after a kill: what a step finds
// tells whether it was done. Until the journal is written the staging folder
// is its maker's to change (the others may look into it); from then on every
// user who may write the program folder may change it too, so that any of
// them can complete a restore that a crash cut short. A backup's staging
// folder (.yedekleme-XXXXXX, with the same mark) is its maker's alone.
//
// Every user of the workstation may write the program folder and may have
// put a link, a pipe or a folder under any name in it: every path below it
// is walked from the open folder, never through a link (SafeFile), and a
// staging folder is used and removed through the descriptor it was opened
// as, whatever is renamed meanwhile. A folder under a staging name without
// the mark (another folder renamed to such a name) is never touched.

namespace GeriYukleme {

inline const QString kGeriYuklemeOneki = QStringLiteral(".geriyukleme-");
inline const QString kYedeklemeOneki = QStringLiteral(".yedekleme-");
inline const QByteArray kIsaret = "velmira-hazirlik";
inline const QByteArray kGunluk = "gunluk";
inline const QByteArray kGeriAl = "geri-al";

// The entry's path inside the program folder ("a/b"), or the empty text
// when the name is absolute or climbs out of the folder. Backslashes count
// as separators, as archives made on Windows write them.
QString KlasorIciYol(QString ad);
// A path of the program folder that a restore never writes: a staging
// folder (the next start would take it for one) and the lock file (it holds
// the locks of the running copies).
bool AyrilmisYol(const QString &yol);
// A database file's journal, log or index: it belongs to the file as it is
// on disk at one moment, so a backup never packs one and a restore never
// puts one from an archive in place (it takes away the old file's).
bool VeritabaniEkiMi(const QString &yol);

// The program folder, open, with its mode and group.
struct ProgramKlasoru {
    QString yol;
    SafeFile::Fd fd;
    struct stat durum {};
    // 0, or why the folder cannot be opened.
    int Ac(const QString &klasor);
};

// One file of a restore.
struct Girdi {
    QString yol;          // relative to the program folder
    bool eskisiVar;       // whether something stood there before the restore
    bool sil = false;     // a file the restore takes away (a replaced database file's journal)
};

// What a staging folder found in the program folder is.
enum class Tur {
    Programin,  // the program's own (its mark, of its owner, is in it)
    Yabanci,    // another folder under a staging name: never touched
    Bakilamadi, // it cannot be looked into ("cannot read" is never "absent")
};

// A staging folder in the program folder, open. The folders below it and
// below the program folder are opened once and reused (FolderCache).
class Hazirlik {
public:
    explicit Hazirlik(const ProgramKlasoru &p);

    // Makes a new staging folder named `onek` and six random characters,
    // with the mark in it; its maker's alone, but that a restore's may be
    // looked into by the users of the program folder. The empty text, or why not.
    QString Yap(const QString &onek);
    // Opens the staging folder `ad` a start found; `hataNo` is why it
    // cannot be opened (0 otherwise).
    Tur Ac(const QByteArray &ad, int &hataNo);

    bool GeriYuklemeMi() const { return QFile::decodeName(ad_).startsWith(kGeriYuklemeOneki); }
    const struct stat &Durumu() const { return durum_; }
    int Tutamak() const { return haz_.get(); }
    QString Klasor() const { return klasor_; }
    int Kok() const { return kok_; }
    const struct stat &KokDurumu() const { return kokDurumu_; }

    // Paths for messages: the staging folder, one of the program folder, one in the staging folder.
    QString Yolu() const { return klasor_ + QLatin1Char('/') + QFile::decodeName(ad_); }
    QString Yol(const QString &goreli) const { return klasor_ + QLatin1Char('/') + goreli; }
    QString Icinde(const QString &goreli) const { return Yolu() + QLatin1Char('/') + goreli; }
    static QString Yeni(const Girdi &g) { return QStringLiteral("yeni/") + g.yol; }
    static QString Eski(const Girdi &g) { return QStringLiteral("eski/") + g.yol; }

    // The program folder's and the staging folder's trees.
    SafeFile::FolderCache &Hedefler() { return *hedefler_; }
    SafeFile::FolderCache &Icerik() { return *icerik_; }
    // What stands at a path of the program folder, or of the staging folder.
    int HedefDurumu(const QString &goreli, struct stat &s);
    int IcerikDurumu(const QString &goreli, struct stat &s);
    // From the journal on, the staging folder and the folders made in it
    // (`klasorler`) are the program folder's users' to change.
    void Paylas(const QStringList &klasorler);

    // The journal: written under another name and renamed when whole;
    // every user who may write the program folder may read it.
    QString GunlukYaz(const QList<Girdi> &girdiler);
    // Reads the journal; `gunluk` gets its status (its owner). The empty text, or why it
    // cannot be read or what in it does not hold. Only what a restore
    // writes is taken: paths inside the folder, none of the program's own,
    // each once, and a file taken away only as a database file's journal.
    QString GunlukOku(QList<Girdi> &girdiler, struct stat &gunluk);
    // Whether a journal is there: 0 (and `s`), ENOENT, or why it cannot be told.
    int GunlukDurumu(struct stat &s);
    // Whether the restore is being rolled back: 0 yes, ENOENT no, or why it cannot be told.
    int GeriAlmaDurumu();

    // Puts every file of a restore whose journal was written in its place,
    // after the folders the archive names. When one cannot be, the restore
    // is rolled back (GeriAl): `geriAlindi` says whether that worked. The
    // empty text, or what went wrong.
    QString Tamamla(const QList<Girdi> &girdiler, const QStringList &klasorler, const GeriYuklemeIzleyici &izle,
                    bool &geriAlindi);
    // Rolls the restore back: first the journal says so, then every file is
    // put back as it was (files the restore added removed), in the reverse
    // order. Can be done again after a kill, and a start that finds the
    // journal saying so does it. The empty text, or what went wrong (the
    // journal then stays, saying so).
    QString GeriAl(const QList<Girdi> &girdiler, const GeriYuklemeIzleyici &izle);
    // The journal goes (and the roll-back's word with it): the restore is
    // over, whole or rolled back. The empty text, or why it cannot go.
    QString GunluguKaldir();

    // Removes the staging folder, only what the program puts in it and
    // through the open folder, the mark last; then the folder itself, if
    // its name still holds it. 0, or the first failure's errno.
    int Kaldir();

private:
    QString yerlestir(const Girdi &g);
    QString geriKoy(const Girdi &g);
    // Folders made in one of the trees get the program folder's sharing.
    void paylas(SafeFile::FolderCache &agac, const QStringList &klasorler);
    // The place of `goreli` in the staging folder, the folders missing on
    // its way made (and shared). The empty text, or why it cannot be had.
    QString hazirlikYeri(const QString &goreli, SafeFile::FolderCache::Entry &e);
    // The place of `goreli` in the program folder, or with `klasorMu` that
    // folder itself, the folders missing on its way made: they get the
    // program folder's sharing, and a roll-back removes them again.
    SafeFile::FolderCache::Entry hedefYeri(const QString &goreli, bool klasorMu = false);
    // A small file made new in the staging folder and made to last: the
    // others may read it, only its maker may change it. 0 or the errno.
    int dosyaYap(const QByteArray &ad, const QByteArray &icerik);

    QString klasor_;
    int kok_;
    struct stat kokDurumu_;
    QByteArray ad_;
    SafeFile::Fd haz_;
    struct stat durum_ {};
    std::optional<SafeFile::FolderCache> hedefler_, icerik_;
    QStringList olusanlar_; // folders this process made in the program folder
};

} // namespace GeriYukleme

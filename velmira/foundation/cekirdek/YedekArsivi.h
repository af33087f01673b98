#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Backup archives of the program folder and their restore. No windows: the
// backup window and the safe exit call these.

// Name of the archive of a backup taken at `an`: "QDX" + ddMMyyyyHHmmss + ".zip".
QString YedekArsivAdi(const QDateTime &an);
// Whether a file name is that of a backup archive; a new backup never packs one.
bool YedekArsiviMi(const QString &dosyaAdi);
// Whether a name is that of a staging folder of a restore (".geriyukleme-...")
// or of a backup (".yedekleme-...") in the program folder; a backup never
// packs one, a restore never writes one, and the next start removes them.
bool GeriYuklemeKlasoruMu(const QString &ad);

// A disk error in words, with the file's name: "<yol>: <what happened>".
QString DiskHatasi(const QString &yol, int hataNo);

// A database engine's failure on `dosya` (its result code and, when given,
// its description) in words, with the file's name.
QString VeritabaniHatasiMetni(const QString &dosya, int kod, const QString &aciklama = {});

// The database files of the program folder: a backup takes each through the
// database engine, a restore opens and checks each one the archive holds.
QStringList YedekVeritabanlari();
// The database files the program cannot do without: a restore refuses an
// archive that lacks one.
QStringList GerekliVeritabanlari();

// The folder the backup window offers and writes its archives to, as stored
// in parola.db (Yedek_Adresi), and its change. Both throw VeriHatasi when the
// table cannot be read or written.
QString YedekKlasoru();
void YedekKlasoruYaz(const QString &klasor);

// The space free for the user on the file system of a folder, in bytes. Tests
// put their own figure here; without one the file system is asked.
extern std::function<qint64(const QString &klasor)> BosAlanOlcer;

// Backs up `klasor` into the new file `arsiv`, while other copies or tools
// may be writing: every database file is copied through the database engine
// into a staging folder (a consistent copy that opens with its key and passes
// the integrity check), every other file is taken as it stands, and the
// staging folder is packed with paths relative to the folder. A database file
// that cannot be copied fails the backup with its name and the reason, and no
// archive is left behind. Holds the folder's lock shared while it works, so
// other copies may stay open but no restore or compaction starts under it.
// Returns the empty text, or what went wrong.
QString YedekArsiviYaz(const QString &klasor, const QString &arsiv);

// The moments of a restore, for a caller that follows it.
enum class GeriYuklemeAdimi {
    Hazirlandi,    // one entry unpacked into the staging folder (its path)
    GunlukYazildi, // every entry staged and the journal written: the restore will be completed
    Yerlesti,      // one file put in its place (its path)
};
using GeriYuklemeIzleyici = std::function<void(GeriYuklemeAdimi adim, const QString &yol)>;

// Unpacks `arsiv` into `klasor`, all or nothing. Nothing is replaced until the
// whole archive has been checked: its consistency (libzip's own check), every
// entry's name (no control character, none twice, none absolute or climbing
// out of the folder), every database file the program needs present, each
// database file opening with its key (FRData.db without), passing the
// integrity check and holding the shipped file's tables and no view or
// trigger the program does not make (SemaDenetle), and room on the disk for
// the unpacked files. A refusal names the archive's entry and the reason in
// words. Every entry is then unpacked whole into a staging folder beside the
// files; only then a journal is written and the files are put in their places,
// each replaced in one step. A failure before the journal removes the staging
// folder and leaves the folder as it was; a failure while the files are put in
// place puts the old ones back. A restore cut short by a crash or a kill is
// completed by GeriYuklemeyiTamamla at the next start. Restored files get the
// user's normal modes (execute bits only where the archive marks the entry
// executable). Holds the folder's lock exclusively while it works. Returns the
// empty text, or what went wrong (naming the file and the reason).
QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle = {});

// Run at start, before any database file is opened: completes every restore of
// `klasor` whose journal was written (so that all of its files are the
// archive's) and removes every staging folder (a restore cut short before its
// journal left the files as they were), and a backup's staging folder. When
// another copy runs it leaves everything to that copy; when the folder's
// lock cannot be taken for another reason it touches nothing and says why.
// Returns the empty text, or what went wrong.
QString GeriYuklemeyiTamamla(const QString &klasor);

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
    GeriAlmaBasladi, // the journal says the restore is being rolled back
    GeriKondu,     // one file put back as it was before the restore (its path)
};
using GeriYuklemeIzleyici = std::function<void(GeriYuklemeAdimi adim, const QString &yol)>;

// Unpacks `arsiv` into `klasor`, all or nothing. Nothing is replaced until the
// whole archive has been checked: its consistency (libzip's own check), every
// entry's name (no control character, none twice, none absolute or climbing
// out of the folder), every database file the program needs present, each
// database file opening with its key (FRData.db without), passing the
// integrity check and being what the program made (SemaDenetle), and room
// on the disk for the unpacked files. A refusal names the archive's entry and
// the reason in words. Every entry is then unpacked whole into a staging
// folder beside the files; only then a journal is written and the files are
// put in their places, each replaced in one step, parola.db last. A failure
// before the journal removes the staging folder and leaves the folder as it
// was; a failure while the files are put in place puts the old ones back. A
// restore cut short by a crash or a kill is completed at the next start of
// any user who may write the folder (ProgramKlasorunuHazirla). A file that
// replaces one keeps its mode and group; a file the restore adds gets those
// of the folder's database files (execute bits only where the archive marks
// the entry executable). Holds the folder's lock exclusively while it works.
// Returns the empty text, or what went wrong (naming the file and the reason).
QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle = {});

// What the start finds in the program folder.
struct AcilisDurumu {
    enum Tur {
        Hazir, // the folder is whole and this copy holds its running lock; `metin`: a warning, if any
        Bekle, // another copy is at work on the folder: try again soon; `metin` says why in words
        Hata,  // the program must not open: `metin` says why and what to do
    };
    Tur tur = Hazir;
    QString metin;
};

// Why a start waits while a restore cut short cannot yet be completed.
inline const QString kTamamlanacakMesaji =
    QStringLiteral("YARIM KALAN BİR GERİ YÜKLEME TAMAMLANMADAN PROGRAM AÇILAMAZ. BAŞKA BİR EKRANDA GERİ YÜKLEME "
                   "SÜRÜYOR YA DA PROGRAM AÇIK; O EKRANDAKİ İŞ BİTİNCE YA DA PROGRAM KAPANINCA GERİ YÜKLEME "
                   "TAMAMLANACAK.");

// The start, before any database file is opened; called again while it
// answers Bekle. A restore cut short after its journal was written is
// completed (or rolled back) under the exclusive lock, taken while this copy
// holds nothing, so two copies starting together never wait on each other;
// while another copy holds the lock, the answer is Bekle. What restores and
// backups left is removed when no other copy runs. Then the running copy's
// shared lock is taken (Bekle while another copy restores or compacts) and
// the folder looked at again: a restore cut short meanwhile is completed
// first. A restore cut short that cannot be completed nor rolled back (its
// journal or staging folder cannot be read, a file cannot be put in place,
// what the journal names is not where it says, the lock cannot be taken)
// gives Hata, naming the staging folder, why, and what to do; nothing is
// touched then. "Cannot read" is never taken for "absent".
AcilisDurumu ProgramKlasorunuHazirla(const QString &klasor);

#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// Backup archives of the program folder and their restore. No windows: the
// backup window and the safe exit call these.

// Name of the archive of a backup taken at `an`: "QDX" + ddMMyyyyHHmmss + ".zip".
QString YedekArsivAdi(const QDateTime &an);
// Whether a file name is that of a backup archive; a new backup never packs one.
bool YedekArsiviMi(const QString &dosyaAdi);
// Whether a name is that of a restore's staging folder in the program folder
// (".geriyukleme-..."); a backup never packs one, and the next start removes it.
bool GeriYuklemeKlasoruMu(const QString &ad);

// Packs every file of `klasor`, subfolders included, with paths relative to it,
// into the new file `arsiv`. Returns the empty text, or what went wrong.
QString YedekArsiviYaz(const QString &klasor, const QString &arsiv);

// The moments of a restore, for a caller that follows it.
enum class GeriYuklemeAdimi {
    Hazirlandi,    // one entry unpacked into the staging folder (its path)
    GunlukYazildi, // every entry staged and the journal written: the restore will be completed
    Yerlesti,      // one file put in its place (its path)
};
using GeriYuklemeIzleyici = std::function<void(GeriYuklemeAdimi adim, const QString &yol)>;

// Unpacks `arsiv` into `klasor`, all or nothing. Every entry is checked first:
// an entry whose path is absolute or climbs out of the folder refuses the whole
// archive. Every entry is then unpacked whole into a staging folder beside the
// files; only then a journal is written and the files are put in their places,
// each replaced in one step. A failure before the journal removes the staging
// folder and leaves the folder as it was; a failure while the files are put in
// place puts the old ones back. A restore cut short by a crash or a kill is
// completed by GeriYuklemeyiTamamla at the next start. Restored files get the
// user's normal modes (execute bits only where the archive marks the entry
// executable). Returns the empty text, or what went wrong.
QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle = {});

// Run at start, before any database file is opened: completes every restore of
// `klasor` whose journal was written (so that all of its files are the
// archive's) and removes every staging folder (a restore cut short before its
// journal left the files as they were). Returns the empty text, or what went
// wrong.
QString GeriYuklemeyiTamamla(const QString &klasor);

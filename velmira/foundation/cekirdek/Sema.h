#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class Baglanti;
struct sqlite3;

// What is stored in a database file depends on SQLite alone: a technician
// writes, checks and vacuums a file with the plain sqlcipher shell and its
// key. The program's own functions (CDATE, DATEVALUE, ...) and the Turkish
// collation TR are used only in statements, never in a table, index or
// trigger.

// The moment of a stored date text ("dd.mm.yyyy" or "dd.mm.yyyy hh:mm:ss", and
// the shorter "d.m.yyyy H:mm" of older rows) as a text in its order,
// "yyyymmddhh:mm:ss" (a date without a time at 00:00:00), in SQLite's own
// functions; NULL for a text that is no such date.
// The date indexes of data.db and gelirgider.db hold this expression over
// "tarih", so a statement that asks for the same expression reads a range of
// moments, already in order, from the index.
namespace TarihDizini {
// The expression over a column ("tarih").
QString Ifade(const QString &sutun = QStringLiteral("tarih"));
// The first moment of a day as the expression gives it ("yyyymmdd").
QString Gun(const QDate &gun);
// The condition "dated on a day from the first to the last", with the two
// parameters AralikDegerleri gives: `Ifade() >= ? AND Ifade() < ?`.
QString Aralik(const QString &sutun = QStringLiteral("tarih"));
QVariantList AralikDegerleri(const QDate &ilk, const QDate &son);
} // namespace TarihDizini

// How far the bringing over of one file has come: the work is the rows
// copied into the tables made anew and the rows each index is made over.
struct YenilemeDurumu {
    QString dosya;
    qint64 yapilan = 0;
    qint64 toplam = 0;
};
// Called when a file's work starts, as it goes on (also in the middle of a
// long statement, with the same figures) and when it ends.
using YenilemeIzleyici = std::function<void(const YenilemeDurumu &)>;

// Brings a file written by an earlier version to today's schema in one
// transaction, every row kept: a table as an earlier version made it
// (SevkSemasi with the version) is made anew as today's, with its rows; an
// earlier version's index on a table that is then today's, and an earlier
// version's trigger, give way to today's; today's indexes such a table lacks
// are made. Besides, any other table with columns declared COLLATE TR is made
// anew without it, and any index over the program's own functions is
// dropped. What the program does not know is left as it is. A file that
// needs nothing is only read (and `izle` is not called). Returns whether the
// file was changed; a failure leaves the file as it was and throws VeriHatasi.
bool SemaYenile(Baglanti &baglanti, const YenilemeIzleyici &izle = {});

// A file that could not be brought over, and why in words (with its name).
struct YenilemeHatasi {
    QString dosya;
    QString metin;
};

// At start-up: every database file of the program folder through SemaYenile.
// A file that cannot be opened or changed is left as it is (a warning, and
// the reason in `hatalar`) and the rest go on. Returns the names of the
// files changed.
QStringList VeritabanlariniYenile(const YenilemeIzleyici &izle = {}, QList<YenilemeHatasi> *hatalar = nullptr);

// The text of the schema file a shipped database file is made from, by the
// file's stem ("data" for data.db); empty when there is none. With `surum`,
// the text an earlier version (a folder of shipped/sema/onceki) made the file
// from, today's where that version made it as today.
QByteArray SevkSemasi(const QString &kok, const QString &surum = {});
// The earlier versions whose schema texts are kept, oldest first.
QStringList OncekiSurumler();

// Checks a database file that is to replace one of the program folder's (a
// restore) against what this version and the earlier ones make in it: every
// table of today's shipped file is there; every table, index and trigger of
// the program's is as one of those versions made it (columns, types,
// constraints; spaces, comments, quotes around names and the case of
// keywords aside); no index on one of the program's tables and no trigger
// but the program's own; no view and no virtual table. A table the program
// does not know (with its indexes) may stay: the program never reads it.
// Returns the empty text, or what is wrong in words with the file's name and
// the object's.
QString SemaDenetle(sqlite3 *db, const QString &dosya);

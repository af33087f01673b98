#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Baglanti;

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

// Brings a file written by an earlier version to today's schema in one
// transaction, every row kept: tables with columns declared COLLATE TR are
// made anew without it, and the indexes over the program's own functions are
// replaced by today's (the date indexes) or dropped. A file that needs
// nothing is only read. Returns whether the file was changed; a failure
// leaves the file as it was and throws VeriHatasi.
bool SemaYenile(Baglanti &baglanti);

// At start-up: every database file of the program folder through SemaYenile.
// A file that cannot be opened or changed is left as it is (a warning; the
// file's own use reports its fault) and the rest go on. Returns the names
// of the files changed.
QStringList VeritabanlariniYenile();

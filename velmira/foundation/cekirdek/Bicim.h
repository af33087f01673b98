#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The stored text forms of dates and amounts, written and read the same way
// whatever the machine's own locale is.
namespace Bicim {

// "dd.MM.yyyy"
QString Tarih(const QDate &tarih);
// "dd.MM.yyyy HH:mm:ss"
QString TarihSaat(const QDateTime &an);
// Today / now in the stored forms, by the program's clock.
QString Bugun();
QString Simdi();

// The program's clock: every "today" and "now" of the program reads it.
QDate BugununTarihi();
QDateTime SimdikiAn();
// Sets the clock to a fixed moment (tests); an invalid moment gives the
// machine's clock back.
void SaatiKur(const QDateTime &an);

// Reads "d.M.yyyy", "d.M.yyyy H:mm" or "d.M.yyyy H:mm:ss" (also with "/" or "-" as
// separator, and ISO "yyyy-MM-dd"); an invalid QDateTime for anything else.
QDateTime TarihOku(const QString &metin);
// The same reading as a date and, in `saat`, the time of day (midnight when the
// text has none), without the time-zone work of a QDateTime: for reading every
// row of a long list. An invalid date for anything else.
QDate GunOku(QStringView metin, QTime *saat = nullptr);

// "#,##0.00": "." groups thousands, "," is the decimal mark; "-1.500,00".
// Money rounds half away from zero on its decimal value: 0,575 -> "0,58",
// 0,175 -> "0,18", -0,125 -> "-0,13".
QString Tutar(double deger);

// An amount or quantity as a window reads it: TutarOku's value, when it is
// finite and small enough (below 10^13) to keep its kuruş exactly in the
// "#,##0.00" form; nothing otherwise.
std::optional<double> TutarDegeri(const QString &metin);
// A stored amount shown as "#,##0.00"; a text that is no amount is shown as
// it is stored.
QString TutarGoster(const QString &saklanan);

// Plain number text, the stored form of typed amounts and quantities: a
// decimal comma, no grouping and only the decimals it needs ("1250", "1234,5",
// "-0,25"), kept to 15 significant digits so that a sum such as 0,1 + 0,2
// reads "0,3".
QString SayiMetni(double deger);

// An amount typed into a box, which takes digits and one comma only: what
// TutarDegeri reads, but never a signed text ("-50", "+5"); nothing for it.
std::optional<double> KutuTutari(const QString &metin);

// A typed amount or price as it is stored: the box's value (KutuTutari) as
// plain number text ("1500" for "1.500,00", "99,9"); empty when the box holds
// no amount (an empty box, a lone comma, pasted text, a sign).
QString FiyatMetni(const QString &kutu);

// A picked date-time as an edit stores it: "dd.MM.yyyy HH:mm:ss", or the date
// alone when the time is exactly midnight.
QString AnMetni(const QDateTime &an);

// Reads an amount in any of the stored forms: "1.500,50", "1500", "12,5", "-3,00".
// Nothing for an empty or malformed text, or for a value of 10^15 or more.
std::optional<double> TutarOku(const QString &metin);
std::optional<double> TutarOku(QStringView metin);

} // namespace Bicim

// A stored date matches a day when its first five characters ("dd.mm") are
// that day's, whatever the year.
bool GunAyAyniMi(const QString &saklanan, const QDate &gun);

// The date of a stored date or date-time (its first ten characters,
// "dd.mm.yyyy") lies between two days, both included. A text whose first ten
// characters are no such date lies in no range.
bool TarihAraligindaMi(const QString &saklanan, const QDate &ilk, const QDate &son);

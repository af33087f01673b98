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
// Today / now in the stored forms.
QString Bugun();
QString Simdi();

// Reads "d.M.yyyy", "d.M.yyyy H:mm" or "d.M.yyyy H:mm:ss" (also with "/" or "-" as
// separator, and ISO "yyyy-MM-dd"); an invalid QDateTime for anything else.
QDateTime TarihOku(const QString &metin);
// The same reading as a date and, in `saat`, the time of day (midnight when the
// text has none), without the time-zone work of a QDateTime: for reading every
// row of a long list. An invalid date for anything else.
QDate GunOku(QStringView metin, QTime *saat = nullptr);

// "#,##0.00": "." groups thousands, "," is the decimal mark; "-1.500,00".
QString Tutar(double deger);

// Reads an amount in any of the stored forms: "1.500,50", "1500", "12,5", "-3,00".
// Nothing for an empty or malformed text.
std::optional<double> TutarOku(const QString &metin);
std::optional<double> TutarOku(QStringView metin);

} // namespace Bicim

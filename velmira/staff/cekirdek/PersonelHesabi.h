#pragma once
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The staff money transactions (personeldata.db:DATA): what the transaction
// window writes, the staff card's list with its running balance, and the
// staff payments report. Amounts are stored as plain number text ("1500,5");
// a stored amount that is no number is shown as stored and adds nothing; a
// stored date that does not read keeps its row out of the lists and sums.
namespace PersonelHesabi {

// The record-type code of a staff transaction.
inline const QString kIslemKodu = QStringLiteral("8899");

// A typed or handed-over amount ("1500,50", "1.500,00", "0,00") in the stored
// form ("1500,5", "1500", "0"); nothing when the text does not read as an
// amount (a lone comma, a pasted word).
std::optional<QString> TutarMetni(const QString &kutu);

// A transaction as the transaction window's controls hold it; `tutar` is
// already in the stored form.
struct Islem {
    QString tur, aciklama, tutar;
};

// Inserts a transaction of staff member `kod` (named `ad`) dated `tarih` at
// the clock's time of day, coded 8899; type, description and name in Turkish
// upper case. Throws VeriHatasi.
void Ekle(const QString &kod, const QString &ad, const QDate &tarih, const Islem &islem);
// Updates the date and time, type, description and amount of transaction
// `otokod`; the staff member, the name and the code stay. Returns the rows
// changed (0 when the transaction is gone). Throws VeriHatasi.
int Guncelle(const QString &otokod, const QDateTime &an, const Islem &islem);
void Sil(const QString &otokod);

// A list's rows with their count and total.
struct Liste {
    QList<ListeSatiri> satirlar;
    double toplam = 0;
};

// The staff card: the transactions of staff member `kod` (compared as whole
// text) whose date lies between `ilk` and `son`, both included, oldest first.
// Columns: date-time as stored, type, description, amount "#,##0.00", the
// running balance after the row "#,##0.00"; the tag is the transaction's key.
// A row's balance is the sum of the earlier listed 8899 amounts plus its own
// amount; the total is the sum of the listed 8899 amounts. An empty list for
// a reversed range. Throws VeriHatasi.
Liste Kart(const QString &kod, const QDate &ilk, const QDate &son);

// The staff payments report: every transaction coded 8899 whose date lies
// between `ilk` and `son`, both included, oldest first. Columns: description,
// amount "#,##0.00", date-time as stored, staff name; the tag is the staff
// key. The total sums the stored amounts. Throws VeriHatasi.
Liste Odemeler(const QDate &ilk, const QDate &son);

} // namespace PersonelHesabi

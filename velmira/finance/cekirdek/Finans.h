#pragma once
#include "cekirdek/ListeModeli.h"
#include "cekirdek/TanimTablosu.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class Baglanti;

// The cash-book side's rules that need no window: the expenses and their
// types, the lists of debtors and of ledger rows in a date range, and the sums
// they show. Amounts are read in either stored form ("1250,5" or "1.250,50");
// a stored amount that does not read is shown as stored and adds nothing, and
// a stored date that does not read leaves its row out.
namespace Finans {

// The sum of amount texts as lists and labels show them; a text that is no
// amount adds nothing.
double Topla(const QStringList &tutarlar);

// ---- expenses (gelirgider.db) ------------------------------------------------

inline const QString kGiderDosyasi = QStringLiteral("gelirgider.db");
// The record-type code every expense row carries.
inline const QString kGiderKodu = QStringLiteral("4646");

// The salon's expense types (GID_KAT): an expense stores the chosen type's
// name, never its key, so deleting a type changes no expense.
const TanimTablosu &GiderTurleri();

// A typed amount as it is stored: the number written back with a decimal comma
// and no grouping ("1.250,50" becomes "1250,5"); nothing for a text that does
// not read as an amount (a pasted word, a lone comma).
std::optional<QString> TutarSakla(const QString &yazilan);

// The stored date-time of an edited expense: "dd.mm.yyyy hh:mm:ss", or the
// date alone when the time is exactly midnight.
QString GiderTarihi(const QDateTime &an);

// The expenses dated from `ilk` to `son` (both days included, the time of day
// plays no part), oldest first: text = type, tag = key, then the amount as
// "#,##0.00", the description, the date as stored and the running sum. Only
// rows whose code reads as 4646. A reversed range lists nothing.
QList<ListeSatiri> GiderListesi(const QDate &ilk, const QDate &son);

// Inserts an expense: the type as chosen, the amount already in its stored
// form, the description in Turkish upper case, the picked day with `saat`.
void GiderEkle(const QString &tur, const QString &tutar, const QString &aciklama, const QDate &gun,
               const QTime &saat);
// Updates an expense by its key: the type in Turkish upper case, the
// description in the ordinary upper case, the date text as given (GiderTarihi
// of a picked moment, or the stored text kept). Returns the rows changed (0
// when the expense is gone).
int GiderGuncelle(const QString &otokod, const QString &tur, const QString &tutar, const QString &aciklama,
                  const QString &tarih);
// Deletes an expense by its key; returns the rows deleted.
int GiderSil(const QString &otokod);

// ---- members who owe (musteriler.db) -----------------------------------------

// Every member whose stored balance reads as a number above zero, in Turkish
// order of the name (members of one name in the order they were stored): the
// member code, then the twelve columns from the name to the balance, each as
// stored. A balance that does not read leaves out that member only.
QList<ListeSatiri> BorcluListesi();
// The balance column's place in those rows.
constexpr int kBakiyeSutunu = 12;

// ---- ledger rows in a date range (data.db) ----------------------------------

// The CARIKART rows of one kind whose date lies from `ilk` to `son`, oldest
// first: the kind word, treatment, region, session, aesthetician, performer,
// amount (the stored amount times `carpan`, as "#,##0.00"), date as stored,
// member code and name; tag = key. `toplam` gets the sum of the stored
// amounts times `carpan`. A reversed range lists nothing.
QList<ListeSatiri> CariAraligi(const QString &kod, double carpan, const QDate &ilk, const QDate &son,
                               double *toplam = nullptr);

} // namespace Finans

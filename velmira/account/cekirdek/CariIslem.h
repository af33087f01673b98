#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the member card's entry windows write into the ledger (CARIKART of
// data.db): the treatment sale's basket, the treatment-row edit, and the
// payment and debt entry with its edit. No widgets: the windows read their
// controls, check them and call these.
namespace CariIslem {

// The member a row is written for, as the card holds it.
struct Uye {
    QString accessKodu; // KAYITLAR.kodu
    QString uyeKodu;
    QString uyeAdi;
};

// The ordinary upper case of the stored texts ("i" becomes "I"); the
// definition lists' names are stored in Turkish upper case already.
QString BuyukHarf(const QString &metin);

// ---- treatment sale ---------------------------------------------------------------

// One basket row: the treatment, the optional region, session and
// aesthetician, the performer and the price as the basket shows it.
struct SepetSatiri {
    QString uygulama, bolge, seans, estetisyen, islemiYapan, fiyat;
};

// The basket's total, each price read as an amount; a price that is no
// amount adds nothing.
double SepetToplami(const QStringList &fiyatlar);

// Writes one treatment row per basket row, in the basket's order, all in one
// transaction: either every row is written or none. Each row is dated `gun`
// with the time it is written. Throws VeriHatasi.
void SatisYaz(const Uye &uye, const QList<SepetSatiri> &sepet, const QDate &gun);

// ---- treatment-row edit --------------------------------------------------------

struct UygulamaDuzeltmesi {
    QString uygulama, bolge, seans, estetisyen, islemiYapan;
    QString fiyat; // the box's text; stored as a plain number
    QDateTime an;
};

// Rewrites the treatment, region, session, aesthetician, performer, price and
// date of one row; the kind and member columns stay. Returns the rows
// changed: 0 when the row is gone, or when the price is no amount (nothing is
// written then). Throws VeriHatasi.
int UygulamaDuzenle(const QString &otokod, const UygulamaDuzeltmesi &d);

// ---- payments and debts ----------------------------------------------------------

// A kind of money movement: the list's word (also stored as islem_adi), its
// code and the sign its amount is stored with.
struct OdemeTuru {
    QString ad;
    QString kod;
    int isaret;
};
// In the order the payment window lists them.
const QList<OdemeTuru> &OdemeTurleri();
std::optional<OdemeTuru> OdemeTuruBul(const QString &ad);

// The amount as stored: the box's value (always typed positive) with the
// kind's sign, as a plain number ("-1234,5", "250"). Empty when the box holds
// no amount.
QString SaklananTutar(const QString &kutu, int isaret);

struct Tahsilat {
    OdemeTuru tur;
    QString aciklama;
    QString tutar; // the box's text
};

// Inserts a new movement dated `gun` with the current time; the description,
// the performer and the member's code and name upper-cased. False (nothing
// written) when the amount is no amount. Throws VeriHatasi.
bool TahsilatEkle(const Uye &uye, const Tahsilat &t, const QString &islemiYapan, const QDate &gun);

// Rewrites the kind, code, description (as typed), amount and date of one
// row; the member, the performer and the other columns stay. Returns the rows
// changed: 0 when the row is gone, or when the amount is no amount (nothing
// written). Throws VeriHatasi.
int TahsilatDuzenle(const QString &otokod, const Tahsilat &t, const QDateTime &an);

// The amount the payment window is given for editing a row shown with
// `gosterilen` on the card: a payment's negative amount as a positive plain
// number ("-1.250,50" gives "1250,5"), a debt's amount as shown.
QString DuzenlenecekTutar(const QString &islemAdi, const QString &gosterilen);

} // namespace CariIslem

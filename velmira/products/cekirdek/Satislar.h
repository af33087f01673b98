#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The product sales of a member that need no window: the checks of a basket
// line, the sale with its stock decrement, the member's sales list and the
// cancellation of a sale. Sales live in SATISLAR of data.db, stock in
// URUNLER of urunler.db; a sale or a cancellation changes both in one
// transaction.
namespace Satislar {

// The record-type code of a product sale in SATISLAR.
inline const QString kUrunSatisi = QStringLiteral("454545");

// What the add of a basket line is checked against: the boxes as typed, the
// chosen product's unit, whether the product list has rows, and the stock
// the list shows for the chosen product.
struct Ekleme {
    QString fiyat, miktar, birim;
    bool listeBos = false;
    QString stok;
};
// The box a refused add points at (Yok: the focus stays).
enum class Odak { Yok, Fiyat, Miktar };
struct Red {
    QString mesaj, baslik;
    bool bilgi = false; // information icon instead of the critical one
    Odak odak = Odak::Yok;
};
// The six checks in their order; the first that fails. A price or quantity
// that does not read as a number counts as empty; a quantity that reads as
// zero is refused like "0".
std::optional<Red> EklemeDenetle(const Ekleme &e);

// One basket line: the product's key beside its code, so that the sale
// takes stock off the product the user chose.
struct SepetSatiri {
    QString aciklama, miktar, birim, fiyat, toplam, urunKodu, urunAnahtari;
};
struct Uye {
    QString anahtar, ad;
};
// The insert of one SATISLAR row and the values it binds for a basket line
// dated `an`, as a sale stores them (names and units in the plain upper case).
QString SatisEkleSql();
QStringList SatisDegerleri(const Uye &uye, const SepetSatiri &satir, const QString &an);
// Writes one SATISLAR row per basket line dated `an`, and with `stokDus`
// takes each line's quantity off its product's stock, all in one
// transaction. A line whose product is gone stops the sale before anything
// is written: its name comes back and nothing changes.
std::optional<QString> SatisYap(const Uye &uye, const QList<SepetSatiri> &sepet, const QString &an, bool stokDus);

// One stored sale, every value as stored.
struct Satis {
    QString otokod, islem_turu, aciklama, miktar, birim, fiyat, toplamtutar, tarih, urunkodu, uyeadi;
};
// The member's sales, newest first, and the total of the product-sale rows.
struct Liste {
    QList<Satis> satislar;
    double toplam = 0;
};
Liste UyeSatislari(const QString &accesskodu);
// Every member's sales whose date lies in [ilk, son], oldest first, and the
// total of the product-sale rows.
Liste Aralik(const QDate &ilk, const QDate &son);

// Cancels a sale: deletes the sale row and gives its quantity back to the
// product with its code (the lowest key when codes repeat), in one
// transaction. A sale no longer there changes no stock. Returns whether a
// product got the quantity back.
bool SatisIptal(const QString &otokod, const QString &urunKodu, const QString &miktar);

// Reads the settings row of parola.db (AYARLAR) the sale window reads on
// opening; the sale uses none of its values. Throws VeriHatasi.
void AyarlariOku();

} // namespace Satislar

// Texts only: a list of sales grows by moving its memory.
Q_DECLARE_TYPEINFO(Satislar::Satis, Q_RELOCATABLE_TYPE);

/*
 * Writes and checks single member rows, each function opening its own Baglanti on kDosya for one
 * statement, so no connection is held between calls. One list of the boxes in their stored letter
 * case feeds both the insert and the update. Neither write runs the duplicate checks itself; a
 * caller that wants them calls them first.
 */
#include "UyeKaydi.h"

#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

namespace UyeKaydi {

namespace {

const QString kTanimlar = QStringLiteral("tanimlar.db");

// The stored forms of the boxes, in the order both statements bind them.
QVariantList degerler(const Bilgiler &b) {
    // The order must match the column lists of both statements: a column added here goes to the
    // same place in each.
    return {TurkceBuyukHarf(b.adisoyadi), b.tckimlik.toUpper(),         b.evtel.toUpper(),
            b.istel.toUpper(),            b.ceptel.toUpper(),           b.email.toLower(),
            b.kayit_tarihi,               b.dogum_tarihi,               TurkceBuyukHarf(b.grup),
            TurkceBuyukHarf(b.meslek),    TurkceBuyukHarf(b.adres)};
}

} // namespace

bool KodVarmi(const QString &kod) {
    bool var = false;
    const QString aranan = kod.toUpper();
    // The codes are compared in Qt, row by row, with locale-free upper casing: "ab1" finds a
    // stored "AB1".
    Baglanti(kDosya).Gez(QStringLiteral("select manuel_kod from KAYITLAR"), {}, [&](const Satir &s) {
        if (s.deger(0).toUpper() == aranan) var = true;
    });
    return var;
}

bool AyniKisiVarmi(const QString &ad) {
    // Exact, case-sensitive text: the column's own collation ignores case.
    return Baglanti(kDosya)
               .Deger(QStringLiteral("select count(*) from KAYITLAR where adisoyadi = ? COLLATE BINARY"),
                      {TurkceBuyukHarf(ad)})
               .toInt() > 0;
}

void Ekle(const QString &manuelKod, const Bilgiler &b) {
    // Seventeen values: the code as given, the eleven boxes, the balance and four spares.
    Baglanti(kDosya).Calistir(
        QStringLiteral("insert into KAYITLAR(manuel_kod,adisoyadi,tckimlik,evtel,istel,ceptel,email,"
                       "kayit_tarihi,dogum_tarihi,grup,meslek,adres,son_bakiye,bos1,bos2,bos3,bos4) "
                       "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        QVariantList{manuelKod} + degerler(b) +
            QVariantList{QStringLiteral("0,00"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                         QStringLiteral("-")});
}

int Guncelle(const QString &kodu, const Bilgiler &b) {
    // The key is bound last, for the where clause.
    return Baglanti(kDosya).Calistir(
        QStringLiteral("update KAYITLAR set adisoyadi=?, tckimlik=?, evtel=?, istel=?, ceptel=?, "
                       "email=?, kayit_tarihi=?, dogum_tarihi=?, grup=?, meslek=?, adres=? "
                       "where kodu=?"),
        degerler(b) << kodu);
}

QString EnBuyukKod() {
    // Compared as text, "9" would beat "10".
    return Baglanti(kDosya).Deger(QStringLiteral("select MAX(CDBL(manuel_kod))as maksimum from KAYITLAR"));
}

TanimTablosu Gruplar() { return {kTanimlar, QStringLiteral("GRUPLAR"), QStringLiteral("grup_adi")}; }
TanimTablosu Meslekler() { return {kTanimlar, QStringLiteral("MESLEKLER"), QStringLiteral("meslek_adi")}; }

} // namespace UyeKaydi

#include "Randevu.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

namespace Randevu {

namespace {
const QString kData = QStringLiteral("data.db");
} // namespace

TanimTablosu Durumlar() {
    return {QStringLiteral("tanimlar.db"), QStringLiteral("RANDEVULAR"), QStringLiteral("randevu_adi")};
}

void RandevulariYaz(const CariIslem::Uye &uye, const QList<SepetSatiri> &sepet) {
    using CariIslem::BuyukHarf;
    static const QString ekle = QStringLiteral(
        "insert into RANDEVULAR(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id, randevu_durumu, randbitistarihi, ceptelefonu) "
        "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Baglanti b(kData);
    b.Islem([&] {
        for (const SepetSatiri &s : sepet)
            b.Calistir(ekle, {uye.accessKodu, QStringLiteral("UYGULAMA"), BuyukHarf(s.uygulama), BuyukHarf(s.bolge),
                              BuyukHarf(s.seans), BuyukHarf(s.estetisyen), BuyukHarf(s.islemiYapan),
                              BuyukHarf(s.fiyat), BuyukHarf(s.tarih), BuyukHarf(uye.uyeKodu), BuyukHarf(uye.uyeAdi),
                              kRandevu, BuyukHarf(s.durum), BuyukHarf(s.bitis), BuyukHarf(s.cepTelefonu)});
    });
}

bool RandevuDuzenle(const QString &otokod, const Duzeltme &d) {
    const QString fiyat = Bicim::FiyatMetni(d.fiyat);
    if (fiyat.isEmpty())
        return false;
    Baglanti(kData).Calistir(
        QStringLiteral("update RANDEVULAR set uygulama_adi=?, bolge_adi=?, seans_adi=?, estetisyen_adi=?, "
                       "islemiyapan_adi=?, fiyat=?, tarih=?, randbitistarihi=?, randevu_durumu=? where otokod=?"),
        {d.uygulama, d.bolge, d.seans, d.estetisyen, d.islemiYapan, fiyat, Bicim::TarihSaat(d.baslangic),
         Bicim::TarihSaat(d.bitis), d.durum, otokod});
    return true;
}

void RandevuSil(const QString &otokod) {
    Baglanti(kData).Calistir(QStringLiteral("delete from RANDEVULAR where otokod = ?"), {otokod});
}

Liste UyeRandevulari(const QString &accessKodu, const QDate &ilk, const QDate &son, const QString &uygulama) {
    // access_kodu and the treatment are compared exactly, whatever collation
    // their columns carry; DATEVALUE is null for a text that is no date, so
    // such a row falls out of every range on its own.
    QString sql = QStringLiteral(
        "select otokod, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, islemiyapan_adi, fiyat, "
        "tarih, randevu_durumu, randbitistarihi, islem_id from RANDEVULAR "
        "where access_kodu = ? collate binary and DATEVALUE(tarih) between DATEVALUE(?) and DATEVALUE(?)");
    QVariantList p{accessKodu, Bicim::Tarih(ilk), Bicim::Tarih(son)};
    if (!uygulama.isNull()) {
        sql += QStringLiteral(" and uygulama_adi = ? collate binary");
        p << uygulama;
    }
    sql += QStringLiteral(" order by CDATE(tarih) ASC, otokod ASC");
    Liste l;
    Baglanti(kData).Gez(sql, p, [&](const Satir &k) {
        // The stored date's first ten characters decide, as everywhere else.
        if (!TarihAraligindaMi(k.deger(8), ilk, son))
            return;
        const auto fiyat = Bicim::TutarOku(k.deger(7));
        l.satirlar.append(ListeSatiri({k.deger(1), k.deger(2), k.deger(3), k.deger(4), k.deger(5), k.deger(6), fiyat ? Bicim::Tutar(*fiyat) : k.deger(7), k.deger(8),
                                       k.deger(9), k.deger(10)},
                                      k.deger(0)));
        if (fiyat && k.deger(11) == kRandevu)
            l.toplam += *fiyat;
    });
    return l;
}

QDate GunKismi(const QString &saklanan) {
    return QDate::fromString(saklanan.left(10), QStringLiteral("dd.MM.yyyy"));
}

QTime SaatKismi(const QString &saklanan) {
    const QTime t = QTime::fromString(saklanan.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime(0, 0);
}

} // namespace Randevu

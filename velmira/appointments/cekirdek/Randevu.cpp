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

namespace {

// One statement reads the rows in the range (and of the member, treatment or
// status asked for) by date and time. The member, treatment and status are
// compared exactly, whatever collation their columns carry; DATEVALUE is
// null for a text that is no date, so such a row falls out of every range.
template <class Donustur>
Liste oku(const QDate &ilk, const QDate &son, const QList<QPair<QString, std::optional<QString>>> &esitler, Donustur donustur) {
    QString sql = QStringLiteral(
        "select otokod, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, islemiyapan_adi, fiyat, "
        "tarih, randevu_durumu, randbitistarihi, islem_id, uye_kodu, uye_adi, ceptelefonu from RANDEVULAR "
        "where DATEVALUE(tarih) between DATEVALUE(?) and DATEVALUE(?)");
    QVariantList p{Bicim::Tarih(ilk), Bicim::Tarih(son)};
    for (const auto &[sutun, deger] : esitler) {
        if (!deger)
            continue;
        sql += QStringLiteral(" and %1 = ? collate binary").arg(sutun);
        p << *deger;
    }
    sql += QStringLiteral(" order by CDATE(tarih) ASC, otokod ASC");
    Liste l;
    Baglanti(kData).Gez(sql, p, [&](const Satir &k) {
        // The stored date's first ten characters decide, as everywhere else.
        if (!TarihAraligindaMi(k.deger(8), ilk, son))
            return;
        const auto fiyat = Bicim::TutarOku(k.deger(7));
        QStringList m{k.deger(1), k.deger(2), k.deger(3), k.deger(4), k.deger(5), k.deger(6),
                      fiyat ? Bicim::Tutar(*fiyat) : k.deger(7), k.deger(8), k.deger(9)};
        donustur(k, m);
        l.satirlar.append(ListeSatiri(m, k.deger(0)));
        if (fiyat && k.deger(11) == kRandevu)
            l.toplam += *fiyat;
    });
    return l;
}

// A filter the caller did not ask for (a null text) leaves its column free.
std::optional<QString> filtre(const QString &deger) {
    return deger.isNull() ? std::nullopt : std::optional<QString>(deger);
}

} // namespace

Liste UyeRandevulari(const QString &accessKodu, const QDate &ilk, const QDate &son, const QString &uygulama) {
    return oku(ilk, son, {{QStringLiteral("access_kodu"), accessKodu}, {QStringLiteral("uygulama_adi"), filtre(uygulama)}},
               [](const Satir &k, QStringList &m) { m << k.deger(10); });
}

Liste TumRandevular(const QDate &ilk, const QDate &son, const QString &uygulama, const QString &durum) {
    return oku(ilk, son,
               {{QStringLiteral("uygulama_adi"), filtre(uygulama)}, {QStringLiteral("randevu_durumu"), filtre(durum)}},
               [](const Satir &k, QStringList &m) { m << k.deger(12) << k.deger(13) << k.deger(10) << k.deger(14); });
}

std::optional<Satir> RandevuOku(const QString &otokod) {
    const QList<Satir> l = Baglanti(kData).Sec(QStringLiteral("select * from RANDEVULAR where otokod = ?"), {otokod});
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

bool DurumDegistir(const QString &otokod, const QString &durum, const QDateTime &baslangic) {
    return Baglanti(kData).Calistir(QStringLiteral("update RANDEVULAR set randevu_durumu = ?, tarih = ? where otokod = ?"),
                                    {durum, Bicim::TarihSaat(baslangic), otokod}) > 0;
}

QDate GunKismi(const QString &saklanan) {
    return QDate::fromString(saklanan.left(10), QStringLiteral("dd.MM.yyyy"));
}

QTime SaatKismi(const QString &saklanan) {
    const QTime t = QTime::fromString(saklanan.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime(0, 0);
}

} // namespace Randevu

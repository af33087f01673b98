#include "Satislar.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

namespace Satislar {

namespace {

const QString kData = QStringLiteral("data.db");
const QString kUrunler = QStringLiteral("urunler.db");

// An amount as the lists read it; a stored stock that is empty or no number counts as 0.
double sayi(const QString &metin) { return Bicim::TutarDegeri(metin).value_or(0); }

// The stock of product `otokod` in the attached urunler.db changed by `fark`.
void stokDegistir(Baglanti &d, const QString &otokod, double fark) {
    const QString stok = d.Deger(QStringLiteral("select urun_stok from u.URUNLER where otokod = ?"), {otokod});
    d.Calistir(QStringLiteral("update u.URUNLER set urun_stok = ? where otokod = ?"),
               {Bicim::SayiMetni(sayi(stok) + fark), otokod});
}

} // namespace

std::optional<Red> EklemeDenetle(const Ekleme &e) {
    const QString uyari = QStringLiteral("UYARI");
    const auto fiyat = Bicim::TutarDegeri(e.fiyat);
    const auto miktar = Bicim::TutarDegeri(e.miktar);
    if (!fiyat) return Red{QStringLiteral("SATIŞ FİYATI GİRMEDİNİZ."), uyari, false, Odak::Fiyat};
    if (!miktar) return Red{QStringLiteral("MİKTAR GİRMEDİNİZ."), uyari, false, Odak::Miktar};
    if (e.birim.isEmpty()) return Red{QStringLiteral("ÖNCE ÜRÜN SEÇİNİZ."), uyari, false, Odak::Yok};
    if (e.listeBos)
        return Red{QStringLiteral("LİSTEDE HENÜZ KAYITLI ÜRÜN YOK. LÜTFEN ÜRÜN KAYDEDİN."), QStringLiteral("ÜRÜN YOK"),
                   true, Odak::Yok};
    if (*miktar > sayi(e.stok))
        return Red{QStringLiteral(" YAZILAN ADET STOK MİKTARINDAN FAZLA!"), uyari, false, Odak::Miktar};
    if (*miktar == 0) return Red{QStringLiteral(" LÜTEN MİKTAR GİRİNİZ."), uyari, false, Odak::Miktar};
    return std::nullopt;
}

std::optional<QString> SatisYap(const Uye &uye, const QList<SepetSatiri> &sepet, const QString &an, bool stokDus) {
    std::optional<QString> eksik;
    Baglanti d(kData);
    d.EkliIslem(kUrunler, QStringLiteral("u"), [&] {
        if (stokDus)
            for (const SepetSatiri &s : sepet)
                if (d.Deger(QStringLiteral("select count(*) from u.URUNLER where otokod = ?"), {s.urunAnahtari})
                        .toInt() == 0) {
                    eksik = s.aciklama;
                    return;
                }
        HazirDeyim ekle(d, SatisEkleSql());
        for (const SepetSatiri &s : sepet) {
            if (stokDus)
                stokDegistir(d, s.urunAnahtari, -sayi(s.miktar));
            ekle.Calistir(SatisDegerleri(uye, s, an));
        }
    });
    return eksik;
}

QString SatisEkleSql() {
    return QStringLiteral("insert into SATISLAR(accesskodu, uyeadi, islem_turu, aciklama, miktar, birim, fiyat, "
                          "toplamtutar, tarih, urunkodu, islem_id) values(?,?,?,?,?,?,?,?,?,?,?)");
}

QStringList SatisDegerleri(const Uye &uye, const SepetSatiri &s, const QString &an) {
    // Names and units are stored in the plain upper case ("i" as "I").
    return {uye.anahtar, uye.ad.toUpper(), QStringLiteral("ÜRÜN SATIŞ"), s.aciklama.toUpper(), s.miktar,
            s.birim.toUpper(), s.fiyat, s.toplam, an, s.urunKodu, kUrunSatisi};
}

namespace {

// The sales a statement selects, in its order, with the total of the
// product-sale rows; a total that is no number adds nothing.
Liste oku(const QString &kosul, const QVariantList &parametreler) {
    Liste l;
    Baglanti(kData).Gez(QStringLiteral("select otokod, islem_turu, aciklama, miktar, birim, fiyat, toplamtutar, tarih, "
                                       "urunkodu, uyeadi, islem_id from SATISLAR ") + kosul,
                        parametreler, [&](const Satir &s) {
                            l.satislar.append({s.deger(0), s.deger(1), s.deger(2), s.deger(3), s.deger(4),
                                               s.deger(5), s.deger(6), s.deger(7), s.deger(8), s.deger(9)});
                            if (s.deger(10) == kUrunSatisi)
                                l.toplam += Bicim::TutarDegeri(s.deger(6)).value_or(0);
                        });
    return l;
}

} // namespace

Liste UyeSatislari(const QString &accesskodu) {
    return oku(QStringLiteral("where accesskodu = ? order by CDATE(tarih) DESC, otokod DESC"), {accesskodu});
}

Liste Aralik(const QDate &ilk, const QDate &son) {
    return oku(QStringLiteral("where DATEVALUE(tarih) between DATEVALUE(?) and DATEVALUE(?) "
                              "order by CDATE(tarih) ASC, otokod ASC"),
               {Bicim::Tarih(ilk), Bicim::Tarih(son)});
}

bool SatisIptal(const QString &otokod, const QString &urunKodu, const QString &miktar) {
    bool geriYuklendi = false;
    Baglanti d(kData);
    d.EkliIslem(kUrunler, QStringLiteral("u"), [&] {
        const QString urun =
            d.Deger(QStringLiteral("select min(otokod) from u.URUNLER where kodu = ?"), {urunKodu});
        if (!urun.isEmpty()) {
            stokDegistir(d, urun, sayi(miktar));
            geriYuklendi = true;
        }
        d.Calistir(QStringLiteral("delete from SATISLAR where otokod = ?"), {otokod});
    });
    return geriYuklendi;
}

} // namespace Satislar

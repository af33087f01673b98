#include "Satislar.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"

#include <QTime>
#include <algorithm>
#include <numeric>
#include <vector>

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
    // The boxes take digits and one comma: a sign is no price or quantity.
    const auto fiyat = Bicim::KutuTutari(e.fiyat);
    const auto miktar = Bicim::KutuTutari(e.miktar);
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

// The sales a condition selects, ordered by their stored moment (a text
// that is no date first, the key where moments are equal), with the total of
// the product-sale rows; a total that is no number adds nothing. Sorting here
// rather than in the statement spares the engine a sort of whole rows: a
// year's sales come back several times quicker.
Liste oku(const QString &kosul, const QVariantList &parametreler, bool yenidenEskiye) {
    struct Anahtar {
        bool tarihli;
        qint64 gun;
        int ms;
        qint64 kod;
        auto operator<=>(const Anahtar &) const = default;
    };
    QList<Satis> okunan;
    std::vector<Anahtar> anahtarlar;
    Liste l;
    const QByteArray urunSatisi = kUrunSatisi.toUtf8();
    // Read in place: each text is copied once.
    Baglanti(kData).GezYerinde(
        QStringLiteral("select otokod, islem_turu, aciklama, miktar, birim, fiyat, toplamtutar, tarih, urunkodu, "
                       "uyeadi, islem_id from SATISLAR ") +
            kosul,
        parametreler, [&](const YerindeSatir &s) {
            const Satis &x = okunan.emplace_back(Satis{s.metin(0), s.metin(1), s.metin(2), s.metin(3), s.metin(4),
                                                       s.metin(5), s.metin(6), s.metin(7), s.metin(8), s.metin(9)});
            QTime saat;
            const QDate gun = Bicim::GunOku(x.tarih, &saat);
            anahtarlar.push_back({gun.isValid(), gun.isValid() ? gun.toJulianDay() : 0,
                                  gun.isValid() ? saat.msecsSinceStartOfDay() : 0, x.otokod.toLongLong()});
            if (s.utf8(10) == urunSatisi)
                l.toplam += Bicim::TutarDegeri(x.toplamtutar).value_or(0);
        });
    std::vector<qsizetype> sira(okunan.size());
    std::iota(sira.begin(), sira.end(), 0);
    std::sort(sira.begin(), sira.end(), [&](qsizetype a, qsizetype b) {
        return yenidenEskiye ? anahtarlar[b] < anahtarlar[a] : anahtarlar[a] < anahtarlar[b];
    });
    l.satislar.reserve(okunan.size());
    for (const qsizetype i : sira)
        l.satislar.append(std::move(okunan[i]));
    return l;
}

} // namespace

Liste UyeSatislari(const QString &accesskodu) {
    return oku(QStringLiteral("where accesskodu = ?"), {accesskodu}, true);
}

Liste Aralik(const QDate &ilk, const QDate &son) {
    // The range's rows through the date index.
    return oku(QStringLiteral("where ") + TarihDizini::Aralik(), TarihDizini::AralikDegerleri(ilk, son), false);
}

bool SatisIptal(const QString &otokod, const QString &urunKodu, const QString &miktar) {
    bool geriYuklendi = false;
    Baglanti d(kData);
    d.EkliIslem(kUrunler, QStringLiteral("u"), [&] {
        // A sale already cancelled (from another list) gives nothing back again.
        if (d.Calistir(QStringLiteral("delete from SATISLAR where otokod = ?"), {otokod}) == 0)
            return;
        const QString urun =
            d.Deger(QStringLiteral("select min(otokod) from u.URUNLER where kodu = ?"), {urunKodu});
        if (!urun.isEmpty()) {
            stokDegistir(d, urun, sayi(miktar));
            geriYuklendi = true;
        }
    });
    return geriYuklendi;
}

void AyarlariOku() {
    Baglanti(QStringLiteral("parola.db")).Sec(QStringLiteral("select * from AYARLAR limit 1"));
}

} // namespace Satislar

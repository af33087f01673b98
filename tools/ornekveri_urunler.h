#pragma once
// Product sales of a large salon (see ornekveri.h): the products of URUNLER
// sold to the members of KAYITLAR over the last days, each row stored as the
// sale window stores a basket line, for the sales windows' benchmarks and for
// looking at them.
#include "ornekveri.h"
#include "products/cekirdek/Satislar.h"

namespace OrnekVeri {

struct UrunSatisSecenekleri {
    int satis = 100000;     // sales in all
    int gun = 365;          // spread over this many days up to today
    int buyukUyeSatisi = 0; // of them, sales of the first member (by key)
    quint32 tohum = 2024;
};

struct UrunSatisOzeti {
    int satis = 0;
    QString buyukUyeKodu; // the key of the member with buyukUyeSatisi sales
};

// Needs members and products written first; without either it writes nothing.
inline UrunSatisOzeti UrunSatislariUret(const UrunSatisSecenekleri &s) {
    using namespace ayrinti;
    Zar z(s.tohum + 4);
    UrunSatisOzeti ozet;
    QList<Satislar::Uye> uyeler;
    Baglanti(QStringLiteral("musteriler.db"))
        .Gez(QStringLiteral("select kodu, adisoyadi from KAYITLAR order by cast(kodu as integer)"), {},
             [&](const Satir &r) { uyeler.append({r.deger(0), r.deger(1)}); });
    // A product as the sale window's list offers it: the price box takes the
    // listed sale price, the unit box the unit.
    QList<Satislar::SepetSatiri> urunler;
    Baglanti(QStringLiteral("urunler.db"))
        .Gez(QStringLiteral("select otokod, kodu, urun_cinsi, birimi, satis_fiyati from URUNLER"), {},
             [&](const Satir &r) {
                 urunler.append({r.deger(2), {}, r.deger(3),
                                 Bicim::Tutar(Bicim::TutarDegeri(r.deger(4)).value_or(0)), {}, r.deger(1),
                                 r.deger(0)});
             });
    if (uyeler.isEmpty() || urunler.isEmpty())
        return ozet;
    const int buyuk = uyeler.size() > 1 ? qMin(s.buyukUyeSatisi, s.satis) : 0;
    if (buyuk > 0)
        ozet.buyukUyeKodu = uyeler.first().anahtar;
    const QDate bugun = QDate::currentDate();
    Baglanti d(QStringLiteral("data.db"));
    d.Islem([&] {
        HazirDeyim ekle(d, Satislar::SatisEkleSql());
        for (int i = 0; i < s.satis; ++i) {
            const Satislar::Uye &uye = i < buyuk ? uyeler.first() : uyeler.at(z.arasi(buyuk > 0 ? 1 : 0, int(uyeler.size()) - 1));
            Satislar::SepetSatiri satir = urunler.at(z.arasi(0, int(urunler.size()) - 1));
            const int miktar = z.olasilik(0.8) ? 1 : z.arasi(2, 4);
            satir.miktar = QString::number(miktar);
            satir.toplam = Bicim::Tutar(Bicim::TutarDegeri(satir.fiyat).value_or(0) * miktar);
            const QString an = Bicim::Tarih(bugun.addDays(-z.arasi(0, qMax(0, s.gun - 1)))) +
                               QStringLiteral(" %1:%2:%3")
                                   .arg(z.arasi(9, 20), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'));
            ekle.Calistir(Satislar::SatisDegerleri(uye, satir, an));
            ++ozet.satis;
        }
    });
    return ozet;
}

} // namespace OrnekVeri

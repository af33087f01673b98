#pragma once
// The salon's money beside its members and their ledgers (see ornekveri.h):
// product sales and expenses with their types, spread over the years, for the
// cash-book windows' benchmarks and for looking at them.
#include "ornekveri.h"

namespace OrnekVeri {

namespace ayrinti {

// A moment of a day between `enEski` days ago and today, in opening hours.
inline QString AnUret(Zar &z, const QDate &bugun, int enEski) {
    const QDate gun = bugun.addDays(-z.arasi(0, enEski));
    return Bicim::Tarih(gun) + QStringLiteral(" %1:%2:%3")
                                   .arg(z.arasi(9, 20), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'));
}

struct UyeKimligi {
    QString kodu, manuel, ad;
};

inline QList<UyeKimligi> Uyeler() {
    QList<UyeKimligi> u;
    Baglanti(QStringLiteral("musteriler.db"))
        .Gez(QStringLiteral("select kodu, manuel_kod, adisoyadi from KAYITLAR"), {},
             [&](const Satir &s) { u.append({s.deger(0), s.deger(1), s.deger(2)}); });
    return u;
}

} // namespace ayrinti

// `sayi` product sales to the members over the last year. Returns how many.
inline int SatislariUret(int sayi, quint32 tohum = 2024) {
    using namespace ayrinti;
    static const QStringList urunler = {"YÜZ KREMİ 50 ML",   "ŞAMPUAN 250 ML", "GÜNEŞ KREMİ 100 ML", "SERUM 30 ML",
                                        "MASAJ YAĞI 100 ML", "EL KREMİ 75 ML", "TONİK 200 ML",       "OJE"};
    Zar z(tohum + 2);
    const QDate bugun = QDate::currentDate();
    const QList<UyeKimligi> uyeler = Uyeler();
    if (uyeler.isEmpty())
        return 0;
    Baglanti d(QStringLiteral("data.db"));
    d.Islem([&] {
        for (int i = 0; i < sayi; ++i) {
            const UyeKimligi &u = uyeler.at(z.arasi(0, int(uyeler.size()) - 1));
            const int miktar = z.arasi(1, 3);
            const double fiyat = z.arasi(50, 1500) / 2.0;
            d.Calistir(QStringLiteral("insert into SATISLAR(accesskodu, uyeadi, islem_turu, aciklama, miktar, birim, "
                                      "fiyat, toplamtutar, tarih, urunkodu, islem_id) values(?,?,?,?,?,?,?,?,?,?,?)"),
                       {u.kodu, u.ad, QStringLiteral("ÜRÜN SATIŞ"), z.sec(urunler), QString::number(miktar),
                        QStringLiteral("ADET"), Bicim::SayiMetni(fiyat), Bicim::Tutar(fiyat * miktar),
                        AnUret(z, bugun, 365), QStringLiteral("869") + z.rakamlar(10), QStringLiteral("454545")});
        }
    });
    return sayi;
}

// The salon's expense types and `sayi` expenses over the last eight years.
// Returns how many expenses.
inline int GiderleriUret(int sayi, quint32 tohum = 2024) {
    using namespace ayrinti;
    static const QStringList turler = {"KİRA",           "ELEKTRİK",        "SU",     "DOĞALGAZ",
                                       "İNTERNET",       "TELEFON",         "TEMİZLİK", "KIRTASİYE",
                                       "MALZEME ALIMI",  "CİHAZ BAKIMI",    "VERGİ",  "YEMEK"};
    static const QStringList aciklamalar = {"", "FATURA", "AYLIK ÖDEME", "NAKİT", "KREDİ KARTI İLE", "PEŞİN"};
    Zar z(tohum + 3);
    const QDate bugun = QDate::currentDate();
    Baglanti g(QStringLiteral("gelirgider.db"));
    g.Islem([&] {
        tanimDoldur(g, QStringLiteral("GID_KAT"), QStringLiteral("gider_turu"), turler);
        for (int i = 0; i < sayi; ++i)
            g.Calistir(QStringLiteral("insert into DATA(islemi_yapan, tutar, aciklama, tarih, islem_id) "
                                      "values(?,?,?,?,?)"),
                       {z.sec(turler), Bicim::SayiMetni(z.arasi(100, 400000) / 20.0), z.sec(aciklamalar),
                        AnUret(z, bugun, 8 * 365), QStringLiteral("4646")});
    });
    return sayi;
}

} // namespace OrnekVeri

#pragma once
// The salon's money beside its members (see ornekveri.h): more ledger rows of
// every kind, product sales and expenses with their types, spread over the
// years, for the cash-book windows' benchmarks and for looking at them.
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

// Adds ledger rows among the members until CARIKART holds `hedef` rows:
// treatments with most of them paid in cash or by card, some paid with
// points, some debts added, over the last eight years. Returns the rows added.
inline int CariTamamla(int hedef, quint32 tohum = 2024) {
    using namespace ayrinti;
    Zar z(tohum + 1);
    const QDate bugun = QDate::currentDate();
    const QList<UyeKimligi> uyeler = Uyeler();
    Baglanti d(QStringLiteral("data.db"));
    int yazilan = 0;
    if (uyeler.isEmpty())
        return 0;
    const int var = d.Deger(QStringLiteral("select count(*) from CARIKART")).toInt();
    d.Islem([&] {
        auto yaz = [&](const UyeKimligi &u, const QString &kod, const QString &adi, double tutar, const QString &an,
                       bool uygulama) {
            d.Calistir(QStringLiteral("insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, "
                                      "seans_adi, estetisyen_adi, islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, "
                                      "islem_id) values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {u.kodu, adi, z.sec(uygulamalar()), uygulama ? z.sec(bolgeler()) : QString(),
                        uygulama ? z.sec(seanslar()) : QString(), uygulama ? z.sec(estetisyenler()) : QString(),
                        QStringLiteral("TEST-1"), Bicim::Tutar(tutar), an, u.manuel, u.ad, kod});
            ++yazilan;
        };
        while (var + yazilan < hedef) {
            const UyeKimligi &u = uyeler.at(z.arasi(0, int(uyeler.size()) - 1));
            const QString an = AnUret(z, bugun, 8 * 365);
            const double fiyat = 50.0 * z.arasi(2, 30);
            if (z.olasilik(0.06)) {
                yaz(u, QStringLiteral("7777"), QStringLiteral("BORC EKLE"), fiyat, an, false);
                continue;
            }
            yaz(u, QStringLiteral("5555"), QStringLiteral("UYGULAMA"), fiyat, an, true);
            if (var + yazilan >= hedef || !z.olasilik(0.85))
                continue;
            const int tur = z.arasi(0, 9);
            if (tur < 6)
                yaz(u, QStringLiteral("6666"), QStringLiteral("TAHSILAT"), -fiyat, an, false);
            else if (tur < 9)
                yaz(u, QStringLiteral("8888"), QStringLiteral("TAHSILAT-KREDI KARTI"), -fiyat, an, false);
            else
                yaz(u, QStringLiteral("9999"), QStringLiteral("PUAN ILE ODEME"), -50.0 * z.arasi(1, 4), an, false);
        }
    });
    return yazilan;
}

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

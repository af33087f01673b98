#pragma once
// Ledger cases of a member: the rows stored, the product sales, the card's date
// range and what the card must show for them. The core's test checks the
// ledger rules with them, the card's test what the window shows and stores.
#include "cekirdek/Veritabani.h"

#include <QDate>
#include <QTest>
#include <QList>
#include <QString>
#include <QStringList>

struct CariKaydi {
    QString kod;   // islem_id
    QString tutar; // fiyat as stored
    QString tarih;
    QString aciklama = QStringLiteral("CİLT BAKIMI");
};

struct CariVakasi {
    const char *ad;
    QList<CariKaydi> kayitlar;
    QStringList satislar; // toplamtutar of the member's product sales
    QDate ilk, son;
    // Expected: per listed row its amount, running balance, B-A and red mark.
    QList<QStringList> satirlar;
    QList<bool> kirmizi;
    // TOPLAM BAKİYE, Nakit Ödeme, Kredi Kartı, Puan Ödeme, KALAN BAKİYE, Ürün Satış, status.
    QStringList etiketler;
    QString hata = {}; // the message of a failed load
};

namespace CariVakalari {

inline const QString kUye = QStringLiteral("1");

// The kind word stored beside a code.
inline QString IslemAdi(const QString &kod) {
    if (kod == "5555") return QStringLiteral("UYGULAMA");
    if (kod == "6666") return QStringLiteral("TAHSILAT");
    if (kod == "7777") return QStringLiteral("BORC EKLE");
    if (kod == "8888") return QStringLiteral("TAHSILAT-KREDI KARTI");
    if (kod == "9999") return QStringLiteral("PUAN ILE ODEME");
    return QStringLiteral("DİĞER");
}

inline void CariEkle(const QString &uye, const CariKaydi &k) {
    Baglanti("data.db").Calistir(
        "insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id) values(?,?,?,?,?,?,?,?,?,?,?,?)",
        {uye, IslemAdi(k.kod), k.aciklama, "YÜZ", "1. SEANS", "SEDA ÖZGÜR", "TEST-1", k.tutar, k.tarih, "100",
         "AYŞE YILMAZ", k.kod});
}

inline void SatisEkle(const QString &uye, const QString &toplam, const QString &kod = "454545") {
    Baglanti("data.db").Calistir(
        "insert into SATISLAR(accesskodu, uyeadi, toplamtutar, tarih, islem_id) values(?,?,?,?,?)",
        {uye, "AYŞE YILMAZ", toplam, "01.03.2024 12:00:00", kod});
}

// Writes a case for member 1, with rows of another member that must never show.
inline void Yaz(const CariVakasi &v) {
    for (const CariKaydi &k : v.kayitlar)
        CariEkle(kUye, k);
    for (const QString &s : v.satislar)
        SatisEkle(kUye, s);
    CariEkle("11", {"5555", "999", "02.03.2024 10:00:00"});
    SatisEkle("11", "999");
    // A sale row of another kind code is no product sale.
    SatisEkle(kUye, "1000", "4646");
}

inline const QList<CariVakasi> &Hepsi() {
    const QDate ilk(2000, 1, 1), bugun = QDate::currentDate();
    static const QList<CariVakasi> v{
        {"satır yok, satış 25,5", {}, {"25,5"}, ilk, bugun, {}, {},
         {"25,50", "0,00", "0,00", "0,00", "25,50", "25,50", "BORÇLU"}},
        {"satır yok, satış yok", {}, {}, ilk, bugun, {}, {},
         {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "TEMİZ"}},
        {"uygulama 100 ve satış 50", {{"5555", "100", "01.03.2024 10:00:00"}}, {"50"}, ilk, bugun,
         {{"100,00", "100,00", "B"}}, {false},
         {"150,00", "0,00", "0,00", "0,00", "150,00", "50,00", "BORÇLU"}},
        {"uygulama 100 ve nakit 100",
         {{"5555", "100,00", "01.03.2024 10:00:00"}, {"6666", "-100,00", "02.03.2024 10:00:00"}}, {}, ilk, bugun,
         {{"100,00", "100,00", "B"}, {"-100,00", "0,00", "-"}}, {false, true},
         {"100,00", "-100,00", "0,00", "0,00", "0,00", "0,00", "TEMİZ"}},
        {"yarım kuruştan az",
         {{"5555", "100", "01.03.2024 10:00:00"}, {"6666", "-99,996", "01.03.2024 11:00:00"}}, {}, ilk, bugun,
         {{"100,00", "100,00", "B"}, {"-100,00", "0,00", "-"}}, {false, true},
         {"100,00", "-100,00", "0,00", "0,00", "0,00", "0,00", "TEMİZ"}},
        {"son gün 23:59 dahil, öncesi ve sonrası değil",
         {{"5555", "10", "29.02.2024 23:59:59"},
          {"5555", "100", "05.03.2024 23:59:59"},
          {"5555", "20", "01.03.2024 00:00:00"},
          {"5555", "40", "06.03.2024 00:00:00"}},
         {}, QDate(2024, 3, 1), QDate(2024, 3, 5),
         {{"20,00", "20,00", "B"}, {"100,00", "120,00", "B"}}, {false, false},
         {"120,00", "0,00", "0,00", "0,00", "120,00", "0,00", "BORÇLU"}},
        {"2000 öncesi listelenmez",
         {{"5555", "70", "31.12.1999 23:59:59"}, {"5555", "30", "01.01.2000 00:00:00"}}, {}, ilk, bugun,
         {{"30,00", "30,00", "B"}}, {false},
         {"30,00", "0,00", "0,00", "0,00", "30,00", "0,00", "BORÇLU"}},
        {"gruplu ve gruplamasız tutar",
         {{"5555", "1.500,00", "01.03.2024 10:00:00"}, {"6666", "-1500,5", "02.03.2024 10:00:00"}}, {}, ilk,
         bugun, {{"1.500,00", "1.500,00", "B"}, {"-1.500,50", "-0,50", "A"}}, {false, true},
         {"1.500,00", "-1.500,50", "0,00", "0,00", "-0,50", "0,00", "ALACAKLI"}},
        {"her tür ve satış",
         {{"5555", "300", "01.03.2024 10:00:00"},
          {"7777", "50", "02.03.2024 10:00:00"},
          {"6666", "-100", "03.03.2024 10:00:00"},
          {"8888", "-80", "04.03.2024 10:00:00"},
          {"9999", "-20", "05.03.2024 10:00:00"}},
         {"10", "5,5"}, ilk, bugun,
         {{"300,00", "300,00", "B"},
          {"50,00", "350,00", "B"},
          {"-100,00", "250,00", "B"},
          {"-80,00", "170,00", "B"},
          {"-20,00", "150,00", "B"}},
         {false, false, true, true, true},
         {"365,50", "-100,00", "-80,00", "-20,00", "165,50", "15,50", "BORÇLU"}},
        {"bilinmeyen kod bakiyeyi değiştirmez",
         {{"5555", "100", "01.03.2024 10:00:00"},
          {"1234", "40", "02.03.2024 10:00:00"},
          {"6666", "-130", "03.03.2024 10:00:00"}},
         {}, ilk, bugun,
         {{"100,00", "100,00", "B"}, {"40,00", "140,00", "B"}, {"-130,00", "-30,00", "A"}},
         {false, false, true},
         {"100,00", "-130,00", "0,00", "0,00", "-30,00", "0,00", "ALACAKLI"}},
        {"sayı olmayan tutar",
         {{"5555", "100", "01.03.2024 10:00:00"}, {"6666", "yüz lira", "02.03.2024 10:00:00"}}, {}, ilk, bugun,
         {}, {}, {}, "KAYITLI TUTAR OKUNAMADI: yüz lira (02.03.2024 10:00:00)"},
    };
    return v;
}

// The treatment report's case: a treatment of 300, then a cash collection of
// 100 and a card collection of 50 entered with its name as the description
// (as `aciklama` writes it), and another treatment of that time.
inline void UygulamaRaporuAciklamalari() {
    QTest::addColumn<QString>("aciklama");
    QTest::newRow("aynı yazılış") << QStringLiteral("LAZER EPİLASYON");
    QTest::newRow("küçük harfle") << QStringLiteral("lazer epilasyon");
}
inline void UygulamaRaporuYaz(const QString &aciklama) {
    CariEkle(kUye, {"5555", "300", "01.03.2024 10:00:00", "LAZER EPİLASYON"});
    CariEkle(kUye, {"6666", "-100", "02.03.2024 10:00:00", aciklama});
    CariEkle(kUye, {"8888", "-50", "03.03.2024 10:00:00", aciklama});
    CariEkle(kUye, {"5555", "80", "02.03.2024 12:00:00", "MANİKÜR"});
}

// The cases as a test table: one row per case, its place in Hepsi().
inline void Tablo() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < Hepsi().size(); ++i)
        QTest::newRow(Hepsi()[i].ad) << i;
}

} // namespace CariVakalari

// What the card's entry windows write into the ledger, without a window: the
// treatment sale's basket in one transaction, the treatment-row edit, the
// payment and debt entry with its edit, and the amounts in their stored forms.
#include "OdemeVakalari.h"
#include "TestOrtam.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

#include <QtTest>

using namespace CariIslem;

namespace {

const QStringList kSutunlar{"access_kodu", "islem_adi",       "uygulama_adi", "bolge_adi",
                            "seans_adi",   "estetisyen_adi",  "islemiyapan_adi", "fiyat",
                            "tarih",       "uye_kodu",        "uye_adi",      "islem_id"};

// Every ledger row, oldest key first, its twelve columns in order.
QList<QStringList> satirlar() {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("data.db").Sec("select " + kSutunlar.join(',') + " from CARIKART order by otokod"))
        l << s.degerler();
    return l;
}

const Uye kUye{"7", "a-100i", "ayşe yılmaz"};

} // namespace

class CariIslemTesti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Bicim::SaatiKur({}); }

    // The basket goes in whole: each row dated the day given with the time it
    // is written, the ordinary upper case on the texts, empty choices empty.
    void satis() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(9, 15, 30)));
        SatisYaz(kUye,
                 {{"LAZER EPİLASYON", "YÜZ", "1. SEANS", "SEDA", "test-i", "1.500,00"},
                  {"CİLT BAKIMI", {}, {}, {}, "test-i", "250,00"}},
                 QDate(2025, 5, 20));
        QCOMPARE(satirlar(),
                 (QList<QStringList>{
                     {"7", "UYGULAMA", "LAZER EPİLASYON", "YÜZ", "1. SEANS", "SEDA", "TEST-I", "1.500,00",
                      "20.05.2025 09:15:30", "A-100I", "AYŞE YILMAZ", "5555"},
                     {"7", "UYGULAMA", "CİLT BAKIMI", "", "", "", "TEST-I", "250,00", "20.05.2025 09:15:30", "A-100I",
                      "AYŞE YILMAZ", "5555"}}));
        QCOMPARE(SepetToplami({"1.500,00", "250,00"}), 1750.0);
        QCOMPARE(SepetToplami({}), 0.0);
    }

    // A row that fails part-way leaves none of the basket written.
    void satisYaridaKalirsa() {
        TestOrtam ortam;
        OdemeVakalari::IkinciSatiriEngelle();
        Baglanti b("data.db");
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, SatisYaz(kUye, {{"A", {}, {}, {}, "U", "1,00"}, {"B", {}, {}, {}, "U", "2,00"}},
                                                      QDate(2025, 5, 20)));
        QCOMPARE(b.Deger("select count(*) from CARIKART"), QString("0"));
        // The handle stands outside any transaction afterwards: a later write stays.
        SatisYaz(kUye, {{"A", {}, {}, {}, "U", "1,00"}}, QDate(2025, 5, 20));
        QCOMPARE(b.Deger("select count(*) from CARIKART"), QString("1"));
    }

    // The four kinds with their codes and signs, for a new entry of 250.
    void tahsilatEkle_data() { OdemeVakalari::TurTablosu(); }
    void tahsilatEkle() {
        QFETCH(QString, tur);
        QFETCH(QString, fiyat);
        QFETCH(QString, kod);
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(18, 0, 5)));
        const auto t = OdemeTuruBul(tur);
        QVERIFY(t);
        QVERIFY(TahsilatEkle(kUye, {*t, "peşinat i", "250,00"}, "test-i", QDate(2025, 4, 2)));
        QCOMPARE(satirlar(), (QList<QStringList>{{"7", tur, "PEŞINAT I", "", "", "", "TEST-I", fiyat,
                                                  "02.04.2025 18:00:05", "A-100I", "AYŞE YILMAZ", kod}}));
    }

    void turler() {
        QStringList adlar;
        for (const OdemeTuru &t : OdemeTurleri())
            adlar << t.ad;
        QCOMPARE(adlar, QStringList({"TAHSILAT", "TAHSILAT-KREDI KARTI", "BORC EKLE", "PUAN ILE ODEME"}));
        QVERIFY(!OdemeTuruBul("UYGULAMA"));
    }

    // The amount with the kind's sign as stored; no amount, nothing.
    void saklananTutar_data() {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<int>("isaret");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("kuruşlu tahsilat") << "1.234,50" << -1 << "-1234,5";
        QTest::newRow("borç") << "1.500,00" << 1 << "1500";
        QTest::newRow("sıfır tahsilat") << "0,00" << -1 << "0";
        QTest::newRow("yalnız virgül") << "," << -1 << "";
        QTest::newRow("boş") << "" << 1 << "";
    }
    void saklananTutar() {
        QFETCH(QString, kutu);
        QFETCH(int, isaret);
        QFETCH(QString, saklanan);
        QCOMPARE(SaklananTutar(kutu, isaret), saklanan);
    }

    // What the payment window is given to edit a row shown on the card.
    void duzenlenecekTutar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<QString>("kutu");
        QTest::newRow("nakit") << "TAHSILAT" << "-1.250,50" << "1250,5";
        QTest::newRow("kart") << "TAHSILAT-KREDI KARTI" << "-80,00" << "80";
        QTest::newRow("puan") << "PUAN ILE ODEME" << "-20,00" << "20";
        QTest::newRow("borç") << "BORC EKLE" << "1.250,00" << "1.250,00";
    }
    void duzenlenecekTutar() {
        QFETCH(QString, tur);
        QFETCH(QString, gosterilen);
        QFETCH(QString, kutu);
        QCOMPARE(DuzenlenecekTutar(tur, gosterilen), kutu);
    }

    // An edit rewrites the kind, code, description as typed, amount and date;
    // the member and the performer stay. No amount: nothing written.
    void tahsilatDuzenle() {
        TestOrtam ortam;
        QVERIFY(TahsilatEkle(kUye, {*OdemeTuruBul("TAHSILAT"), "eski", "100"}, "kasa", QDate(2025, 4, 2)));
        const QString kod = Baglanti("data.db").Deger("select otokod from CARIKART");
        const Tahsilat borc{*OdemeTuruBul("BORC EKLE"), "düzeltme i", "100,00"};
        QVERIFY(!TahsilatDuzenle(kod, {borc.tur, borc.aciklama, ","}, QDateTime(QDate(2025, 4, 3), QTime(10, 0))));
        QCOMPARE(satirlar().value(0).value(7), QString("-100"));
        QVERIFY(TahsilatDuzenle(kod, borc, QDateTime(QDate(2025, 4, 3), QTime(0, 0))));
        const QStringList r = satirlar().value(0);
        QCOMPARE(r, (QStringList{"7", "BORC EKLE", "düzeltme i", "", "", "", "KASA", "100", "03.04.2025", "A-100I",
                                 "AYŞE YILMAZ", "7777"}));
    }

    // The treatment-row edit keeps the kind and the member; the price goes in
    // plain; a price that is no amount writes nothing.
    void uygulamaDuzenle() {
        TestOrtam ortam;
        SatisYaz(kUye, {{"LAZER", "YÜZ", "1. SEANS", "SEDA", "ESKİ", "1.500,00"}}, QDate(2025, 5, 20));
        const QString kod = Baglanti("data.db").Deger("select otokod from CARIKART");
        const auto once = satirlar();
        UygulamaDuzeltmesi d{"CİLT", "", "2. SEANS", "SEDA", "yeni kişi", ",", {}};
        d.an = QDateTime(QDate(2025, 5, 21), QTime(14, 5, 9));
        QVERIFY(!UygulamaDuzenle(kod, d));
        QCOMPARE(satirlar(), once);
        d.fiyat = "99,90";
        QVERIFY(UygulamaDuzenle(kod, d));
        QCOMPARE(satirlar().value(0), (QStringList{"7", "UYGULAMA", "CİLT", "", "2. SEANS", "SEDA", "yeni kişi",
                                                   "99,9", "21.05.2025 14:05:09", "A-100I", "AYŞE YILMAZ", "5555"}));
    }
};

QTEST_MAIN(CariIslemTesti)
#include "tst_cariislem.moc"

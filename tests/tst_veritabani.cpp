// The data layer: keys, the Access-style functions, Turkish order, the stored
// text forms and the failure convention.
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Parola.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QtTest>
#include <sqlite3.h>

class VeritabaniTesti : public QObject {
    Q_OBJECT

    // Whether the file opens and reads without any key.
    static bool anahtarsizAcilir(const QString &yol) {
        try {
            sqlite3_close_v2(Baglanti::DosyaAc(yol, {}, Baglanti::AcmaKipi::Oku));
            return true;
        } catch (const VeriHatasi &) {
            return false;
        }
    }

private slots:
    void anahtarliDosyaAnahtarsizAcilmaz() {
        TestOrtam ortam;
        QVERIFY(!anahtarsizAcilir(ortam.Dosya("parola.db")));
        QVERIFY(anahtarsizAcilir(ortam.Dosya("FRData.db")));
        Baglanti b("parola.db");
        QCOMPARE(b.Deger("select count(*) from KULLANICILAR"), QString("1"));
        Baglanti fr("FRData.db");
        QVERIFY(!fr.TabloVarMi("KAYITLAR"));
    }

    void yanlisAnahtarHataVerir() {
        TestOrtam ortam;
        Ayarlar::Yaz("veritabani/sifre", "0000000000");
        bool hata = false;
        try {
            Baglanti b("musteriler.db");
        } catch (const VeriHatasi &) {
            hata = true;
        }
        Ayarlar::Yaz("veritabani/sifre", Ayarlar::VarsayilanVeritabaniSifresi());
        QVERIFY(hata);
        Baglanti::HepsiniKapat();
        Baglanti b("musteriler.db");
        QCOMPARE(b.Deger("select count(*) from KAYITLAR"), QString("0"));
    }

    void tariheGoreSiralar() {
        TestOrtam ortam;
        Baglanti b("data.db");
        for (const char *t : {"02.01.2024 10:00:00", "31.12.2023 23:59:00", "tarih değil", "1.1.2024 08:00:00"})
            b.Calistir("insert into RANDEVULAR(tarih) values(?)", {QString::fromUtf8(t)});
        QStringList sira;
        for (const Satir &s : b.Sec("select * from RANDEVULAR order by CDATE(tarih) ASC")) sira << s["tarih"];
        QCOMPARE(sira, (QStringList{QString::fromUtf8("tarih değil"), "31.12.2023 23:59:00", "1.1.2024 08:00:00",
                                    "02.01.2024 10:00:00"}));
        // Both ends of a date range are included, whatever the time of day.
        QCOMPARE(b.Deger("select count(*) from RANDEVULAR where datevalue(tarih) between "
                         "datevalue('01.01.2024') And datevalue('02.01.2024')"),
                 QString("2"));
    }

    void turkceSiralar() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        const QStringList adlar{"ŞULE", "ümit", "IŞIK", "ÇAĞLA", "İPEK", "SELİN", "ONUR", "ÖZGE", "CEMİL",
                                "UMUT", "ayşe", "DENİZ", "ığdır"};
        for (const QString &a : adlar) b.Calistir("insert into KAYITLAR(adisoyadi) values(?)", {a});
        QStringList sira;
        for (const Satir &s : b.Sec("select adisoyadi from KAYITLAR order by adisoyadi ASC")) sira << s["adisoyadi"];
        QCOMPARE(sira, (QStringList{"ayşe", "CEMİL", "ÇAĞLA", "DENİZ", "ığdır", "IŞIK", "İPEK", "ONUR", "ÖZGE",
                                    "SELİN", "ŞULE", "UMUT", "ümit"}));
        // Equal without regard to case.
        QCOMPARE(b.Deger("select count(*) from KAYITLAR where adisoyadi = 'AYŞE'"), QString("1"));
    }

    void erisimIslevleri_data() {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("cdbl grouped") << "CDBL('1.500,50')" << "1500.5";
        QTest::newRow("cdbl plain") << "CDBL('12,5')" << "12.5";
        QTest::newRow("cdbl bad") << "ifnull(CDBL('abc'),'null')" << "null";
        QTest::newRow("instr turkish case") << "INSTR(1, 'İSTANBUL', 'istanbul')" << "1";
        QTest::newRow("instr from start") << "INSTR(3, 'ABCABC', 'abc')" << "4";
        QTest::newRow("instr absent") << "INSTR('ABC', 'x')" << "0";
        QTest::newRow("like turkish") << "'Ayşe Işık' LIKE '%IŞIK%'" << "1";
        QTest::newRow("year") << "YEAR('05.03.1990')" << "1990";
        QTest::newRow("datevalue drops time") << "DATEVALUE('02.01.2024 23:59:59') = DATEVALUE('02.01.2024')" << "1";
        QTest::newRow("ucase") << "UCASE('iğdır')" << QString::fromUtf8("İĞDIR");
    }
    void erisimIslevleri() {
        QFETCH(QString, ifade);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        Baglanti b("FRData.db");
        QCOMPARE(b.Deger("select " + ifade), beklenen);
    }

    void tirnakDegismedenSaklanir() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        const QString ad = "O'NEIL \"X\"; DROP TABLE KAYITLAR; --";
        b.Calistir("insert into KAYITLAR(adisoyadi, manuel_kod) values(?, ?)", {ad, "007"});
        QCOMPARE(b.Deger("select adisoyadi from KAYITLAR where manuel_kod = ?", {"007"}), ad);
    }

    void eksikDosyaMesajVerirProgramSurer() {
        TestOrtam ortam;
        const bool tamam = Servis::Veri([] { Baglanti b("yok.db"); });
        QVERIFY(!tamam);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.contains("HATA NO:"));
        QVERIFY(!QFile::exists(ortam.Dosya("yok.db"))); // nothing is created
        QVERIFY(Servis::Veri([] { Baglanti("parola.db").Deger("select 1"); }));
    }

    void islemYaHepsiYaHicbiri() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        b.Ekle("data.db", "data");
        b.Calistir("insert into KAYITLAR(adisoyadi) values('A')");
        const QString kod = QString::number(b.SonEklenenKod());
        b.Calistir("insert into data.CARIKART(access_kodu) values(?)", {kod});
        bool hata = false;
        try {
            b.Islem([&] {
                b.Calistir("delete from data.CARIKART where access_kodu = ?", {kod});
                b.Calistir("delete from OLMAYAN_TABLO");
            });
        } catch (const VeriHatasi &) {
            hata = true;
        }
        QVERIFY(hata);
        QCOMPARE(b.Deger("select count(*) from data.CARIKART"), QString("1"));
        b.Ayir("data");
    }

    // A COMMIT refused by a deferred constraint rolls the transaction back:
    // the next write stands on its own and outlives the handle.
    void reddedilenCommitBaglantiyiTemizBirakir() {
        TestOrtam ortam;
        {
            Baglanti b("FRData.db");
            b.Calistir("create table P (kod INTEGER PRIMARY KEY)");
            b.Calistir("create table C (p INTEGER REFERENCES P(kod) DEFERRABLE INITIALLY DEFERRED)");
            b.Calistir("PRAGMA foreign_keys = ON");
            bool hata = false;
            try {
                b.Islem([&] { b.Calistir("insert into C(p) values(?)", {"5"}); });
            } catch (const VeriHatasi &h) {
                hata = true;
                QCOMPARE(h.numara() & 0xff, SQLITE_CONSTRAINT);
            }
            QVERIFY(hata);
            QVERIFY(sqlite3_get_autocommit(b.tutamac()));
            Baglanti("FRData.db").Calistir("insert into P(kod) values(?)", {"1"});
        }
        Baglanti::HepsiniKapat();
        Baglanti b("FRData.db");
        QCOMPARE(b.Deger("select count(*) from P"), QString("1"));
        QCOMPARE(b.Deger("select count(*) from C"), QString("0"));
    }

    // A hash that cannot be made is an error, never an empty text to store.
    void ozetYapilamazsaHataVerir() {
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, Parola::Ozet("123456", 1, 1));
        const QString ozet = Parola::Ozet("123456");
        QVERIFY(Parola::Dogrula(ozet, "123456"));
        QVERIFY(!Parola::Dogrula(ozet, "123457"));
        QVERIFY(!Parola::Dogrula("", ""));
    }

    void bicimler_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("grouped") << 1234567.891 << "1.234.567,89";
        QTest::newRow("small") << 12.5 << "12,50";
        QTest::newRow("negative") << -1500.0 << "-1.500,00";
        QTest::newRow("negative zero") << -0.004 << "0,00";
        QTest::newRow("thousand") << 1000.0 << "1.000,00";
    }
    void bicimler() {
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QCOMPARE(Bicim::Tutar(deger), metin);
        QCOMPARE(Bicim::TutarOku(metin).value(), qRound64(deger * 100) / 100.0);
    }

    void tutarOkuma_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<double>("deger");
        QTest::newRow("plain") << "1500" << true << 1500.0;
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("lone comma") << "," << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("bad grouping") << "1.50,00" << false << 0.0;
        QTest::newRow("trailing comma") << "15," << true << 15.0;
    }
    void tutarOkuma() {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(double, deger);
        const auto d = Bicim::TutarOku(metin);
        QCOMPARE(d.has_value(), gecerli);
        if (gecerli) QCOMPARE(*d, deger);
    }

    void tarihler() {
        QCOMPARE(Bicim::Tarih(QDate(2024, 1, 2)), QString("02.01.2024"));
        QCOMPARE(Bicim::TarihSaat(QDateTime(QDate(2024, 1, 2), QTime(9, 5, 7))), QString("02.01.2024 09:05:07"));
        QCOMPARE(Bicim::TarihOku("2.1.2024 9:05"), QDateTime(QDate(2024, 1, 2), QTime(9, 5)));
        QVERIFY(!Bicim::TarihOku("31.02.2024").isValid());
        QCOMPARE(TurkceBuyukHarf(QString::fromUtf8("iışğüöç abc")), QString::fromUtf8("İIŞĞÜÖÇ ABC"));
    }
};

QTEST_MAIN(VeritabaniTesti)
#include "tst_veritabani.moc"

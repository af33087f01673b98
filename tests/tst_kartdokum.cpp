// The member card's prints and hand-overs, from a card opened through the
// main window after a real sign-in: the statement of the ticked rows, the two
// forms, the template designer, WhatsApp, SMS, e-mail and the address copy,
// read back from the report table, the prepared report and the services.
#include "Oturum.h"
#include "KartTesti.h"
#include "HazirRapor.h"
#include "Hareket.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

using namespace KartTesti;

// Each test sets up a TestOrtam, adds a member, opens the card with kartAc and presses the button
// or menu item a user would. The statement print fills both the table TABLO_GLR in FRData.db and
// the memos of a template, while the two forms fill only a template. Messages, program starts and
// opened addresses are recorded by Servis::Test() and checked there; SMS and e-mail are seen as
// signals of the card.
class KartDokumTesti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    // ---- prints -----------------------------------------------------------------------

    void dokumIsaretliSatirlar() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"GÜL GÜZELLİK"});
        Form3 *k = kartAc();
        isaretle(k, 1);
        isaretle(k, 3);
        k->Button12->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        const QList<Satir> satirlar =
            Baglanti("FRData.db").Sec("select S1,S2,S3,S4,S5,S6,S7,S8,S9,S10,S11,S12,S13 from TABLO_GLR");
        QCOMPARE(satirlar.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The table keeps the list's order: its first row is the ticked row 1, its second the
            // ticked row 3.
            const int r = i == 0 ? 1 : 3;
            QStringList beklenen;
            for (int c = 0; c < 10; ++c)
                beklenen << hucre(k, r, c);
            // The list's ten columns go to S1 to S10 as shown, and S11 to S13 are expected empty.
            beklenen << QString() << QString() << QString();
            QCOMPARE(satirlar[i].degerler(), beklenen);
        }
        auto r = hazirSablon();
        // The memos speak for the whole list and not for the ticks: Memo36 is 5 although two rows
        // are printed, and the totals take in the unticked rows.
        const QList<QPair<const char *, QString>> memolar{
            {"Memo27", "01.01.2000"}, {"Memo28", Bicim::Bugun()}, {"Memo30", "100"}, {"Memo32", "AYŞE YILMAZ"},
            {"Memo33", "350,00"},     {"Memo34", "-100,00"},      {"Memo35", "150,00"}, {"Memo36", "5"},
            {"Memo38", "-80,00"},     {"Memo42", "BORÇLU"},       {"Memo8", "GÜL GÜZELLİK"}};
        for (const auto &[ad, metin] : memolar)
            QCOMPARE(memo(*r, ad), metin);
        // The field reference stays in the template as plain text; the rendering below fills it
        // from the table, row by row.
        QCOMPARE(memo(*r, "Memo39"), QString("[TABLO_GLR.\"S10\"]"));
        QCOMPARE(r->find<rapor::Band>("MasterData1")->dataSet.toUpper(), QString("TABLO_GLR"));

        // The prepared template, rendered, holds the rows and the memos.
        const QString yazi = HazirRaporMetni(ortam);
        for (const char *parca : {"GÜL GÜZELLİK", "AYŞE YILMAZ", "01.01.2000", "BORÇLU", "BORC EKLE", "ESKİ BORÇ",
                                  "TAHSILAT-KREDI KARTI", "-80,00", "04.03.2024 10:00:00", "350,00"})
            QVERIFY2(yazi.contains(QString::fromUtf8(parca)), parca);
        QVERIFY(!yazi.contains("LAZER EPİLASYON"));
        QVERIFY(!yazi.contains("PUAN ILE ODEME"));
    }

    void dokumIsaretsizVeSuzgecli() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        CariVakalari::CariEkle("1", {"6666", "-50", "06.03.2024 10:00:00"});
        Form3 *k = kartAc();
        // With nothing ticked the print still starts: the table is made but holds no rows, and
        // Memo36 counts the 6 listed ones, five from besSatir and the one added here.
        k->print->trigger();
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
        QCOMPARE(memo(*hazirSablon(), "Memo36"), QString("6"));
        // After the kind filter: the shown rows and count, the whole ledger's totals.
        sec(k->Combo1, "TAHSILAT");
        k->DTPicker1->setDate(QDate(2024, 3, 2)); // printed as picked, without a reload
        // F11 ticks the rows now shown. Without it the table would get no rows, as in the print
        // above.
        QTest::keyClick(k, Qt::Key_F11);
        k->Button12->click();
        QCOMPARE(Baglanti("FRData.db").Deger("select group_concat(S7, '|') from TABLO_GLR"),
                 QString("-100,00|-50,00"));
        auto r = hazirSablon();
        QCOMPARE(memo(*r, "Memo36"), QString("2"));
        QCOMPARE(memo(*r, "Memo27"), QString("02.03.2024"));
        // Against the five-row print, the added -50 moves Memo34 from -100,00 to -150,00 and
        // Memo35 from 150,00 to 100,00. The filter leaves these totals alone, while Memo36 follows
        // it.
        QCOMPARE(memo(*r, "Memo33"), QString("350,00"));
        QCOMPARE(memo(*r, "Memo34"), QString("-150,00"));
        QCOMPARE(memo(*r, "Memo35"), QString("100,00"));
        QCOMPARE(memo(*r, "Memo38"), QString("-80,00"));
    }

    void dokumBosListe() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        k->Button12->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj().metin, QString("DÖKÜM ALINACAK İŞLEM YOK!"));
        QCOMPARE(sonMesaj().baslik, QString("BİLGİ"));
        QCOMPARE(sonMesaj().simge, Servis::Simge::Bilgi);
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());
        // An empty list is caught before the table is made, unlike a list with rows and no ticks,
        // which leaves an empty table behind.
        QVERIFY(!Baglanti("FRData.db").TabloVarMi("TABLO_GLR"));
    }

    void formlar_data() {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QString>("sablon");
        // Each entry joins a memo's name and its expected text with an equals sign; nothing after
        // the sign means that the memo has to be empty.
        QTest::addColumn<QStringList>("memolar");
        const QString ad = "AYŞE YILMAZ";
        QTest::newRow("hasta formu") << "lazerhastaformu" << "lehbf.fr3"
                                     << QStringList{"Memo11=" + ad, "Memo1=12.05.1990", "Memo2=", "Memo7=" + ad,
                                                    "Memo3=" + ad};
        QTest::newRow("sözleşme") << "hizmetsatsoz" << "hizmetsatissozlesmesi.fr3"
                                  << QStringList{"Memo1=" + ad,
                                                 "Memo2=ÖĞRETMEN",
                                                 "Memo3=ÇAMLIK MAH. LALE SOK. NO:12 KADIKÖY/İSTANBUL",
                                                 "Memo4=12.05.1990",
                                                 "Memo5=0532 123 45 67",
                                                 "Memo6=12345678901"};
    }
    void formlar() {
        QFETCH(QString, oge);
        QFETCH(QString, sablon);
        QFETCH(QStringList, memolar);
        TestOrtam ortam;
        // The empty address is what Memo2 of the first form has to show. The contract's Memo2
        // holds the occupation and is not affected.
        UyeKarti::UyeEkle({.eposta = ""});
        Form3 *k = kartAc();
        k->findChild<QAction *>(oge)->trigger();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        auto r = hazirSablon();
        QCOMPARE(r->name, QFileInfo(sablon).completeBaseName());
        for (const QString &m : memolar)
            QCOMPARE(memo(*r, m.section('=', 0, 0).toLatin1().constData()), m.section('=', 1));
        // No report table is made for a form.
        QVERIFY(!Baglanti("FRData.db").TabloVarMi("TABLO_GLR"));
        QCOMPARE(HazirRapor(ortam, *r).pages.size(), size_t(1));
    }

    void formDugmesi() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        k->Button16->click();
        QCOMPARE(memo(*hazirSablon(), "Memo2"), QString("ayse@ornek.com"));
    }

    void tasarimci_data() {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QString>("sablon");
        QTest::newRow("hasta formu") << "lehbfguncelle" << "lehbf.fr3";
        QTest::newRow("sözleşme") << "hizmetsatsozguncelle" << "hizmetsatissozlesmesi.fr3";
    }
    void tasarimci() {
        QFETCH(QString, oge);
        QFETCH(QString, sablon);
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        QAction *a = k->findChild<QAction *>(oge);
        a->trigger();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // The designer is given only the template's file name. The name can be found because the
        // program is started in the data folder, which the next check covers.
        QCOMPARE(Servis::Test().baslatilanlar, (QList<QStringList>{{ortam.Dosya("Ordelin"), sablon}}));
        QCOMPARE(Servis::Test().baslatmaKlasorleri, QStringList{ortam.Klasor()});
        // A start that fails says why.
        Servis::Test().baslatmaHatasi = "execv: No such file or directory";
        // The first start left no message, so the one counted here comes from the failed start; it
        // gives the full program path and the system's reason.
        a->trigger();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj().metin, "TASARIM PROGRAMI BAŞLATILAMADI:\n" + ortam.Dosya("Ordelin") +
                                       "\nexecv: No such file or directory");
        QCOMPARE(sonMesaj().simge, Servis::Simge::Dur);
    }

    // ---- hand-overs ---------------------------------------------------------------------

    void whatsApp_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("yol");
        // Spaces, brackets and dashes are dropped and 90 takes the place of the leading 0, so 0
        // (532) 123-45-67 becomes 905321234567.
        QTest::newRow("& ve Türkçe harfler") << "ŞULE & İPEK ÇAĞLAR" << "0 (532) 123-45-67" << "/905321234567";
        // The slash is not dropped, so it has to be escaped as %2F, or it would split the path in
        // two.
        QTest::newRow("numarada /") << "ALİ" << "0532/123 45 67" << "/90532%2F1234567";
        // An empty number still opens the address, with a bare path and no 90 in it.
        QTest::newRow("boş numara") << "ALİ" << "" << "/";
    }
    void whatsApp() {
        QFETCH(QString, ad);
        QFETCH(QString, cep);
        QFETCH(QString, yol);
        TestOrtam ortam;
        UyeKarti::UyeEkle({.ad = ad, .cep = cep});
        CariVakalari::CariEkle("1", {"6666", "-300", "01.03.2024 10:00:00"});
        Form3 *k = kartAc();
        QTest::mouseClick(k->aicAlphaImage1, Qt::LeftButton);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().acilanAdresler.size(), 1);
        // Strict parsing refuses characters that should have been escaped, where the default mode
        // would repair them and hide the mistake.
        const QUrl adres(Servis::Test().acilanAdresler[0], QUrl::StrictMode);
        QVERIFY(adres.isValid());
        QCOMPARE(adres.scheme(), QString("https"));
        QCOMPARE(adres.host(), QString("wa.me"));
        // The encoded form is compared because a decoded one could not tell an escaped slash from
        // a path separator.
        QCOMPARE(adres.path(QUrl::FullyEncoded), yol);
        // A raw & in the name would end the text parameter there, so getting the whole sentence
        // back shows that it was escaped. The balance comes from the single -300 row.
        QCOMPARE(QUrlQuery(adres).queryItemValue("text", QUrl::FullyDecoded),
                 "Sayın " + ad +
                     ", guncel bakiyeniz: -300,00 TL. Detayli bilgi icin bizimle iletisime gecebilirsiniz. Iyi "
                     "calismalar dileriz.");
    }

    void smsVeEPosta_data() {
        QTest::addColumn<bool>("bos");
        QTest::newRow("boş") << true;
        QTest::newRow("dolu") << false;
    }
    void smsVeEPosta() {
        QFETCH(bool, bos);
        TestOrtam ortam;
        UyeKarti::UyeEkle(bos ? UyeKarti::Uye{.cep = "", .eposta = ""} : UyeKarti::Uye{});
        Form3 *k = kartAc();
        // The card passes SMS and e-mail on as signals, so the spies have to be connected before
        // the clicks.
        QSignalSpy sms(k, &Form3::SmsAktarimi);
        QSignalSpy eposta(k, &Form3::EPostaAktarimi);
        k->Button14->click();
        k->epostagonder1->trigger();
        // A missing phone or address stops the hand-over: the result is either a message and no
        // signal, or a signal and no message.
        QCOMPARE(sms.count(), bos ? 0 : 1);
        QCOMPARE(eposta.count(), bos ? 0 : 1);
        if (bos) {
            QCOMPARE(Servis::Test().mesajlar.size(), 2);
            QCOMPARE(Servis::Test().mesajlar[0].metin, QString("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"));
            QCOMPARE(Servis::Test().mesajlar[1].metin, QString("ÜYENİN E-POSTA ADRESİ GİRİLMEMİŞ!"));
            for (const auto &m : Servis::Test().mesajlar) {
                QCOMPARE(m.baslik, QString("BİLGİ"));
                QCOMPARE(m.simge, Servis::Simge::Dur);
            }
        } else {
            QVERIFY(Servis::Test().mesajlar.isEmpty());
        }
    }

    void ePostaKopyalama_data() {
        QTest::addColumn<QString>("eposta");
        QTest::newRow("adres") << QString("ayse@ornek.com");
        QTest::newRow("boş adres") << QString();
    }
    void ePostaKopyalama() {
        QFETCH(QString, eposta);
        TestOrtam ortam;
        UyeKarti::UyeEkle({.eposta = eposta});
        // The old text makes the empty case count: without it an untouched clipboard would also
        // read as empty.
        QGuiApplication::clipboard()->setText("önceki metin");
        Form3 *k = kartAc();
        QTest::mouseClick(k->epostasi, Qt::LeftButton);
        // An empty address is copied too and replaces the old text, and the same message follows.
        QCOMPARE(QGuiApplication::clipboard()->text(), eposta);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj().metin, QString("KOPYALANDI."));
        QCOMPARE(sonMesaj().baslik, QString("BİLGİ"));
        QCOMPARE(sonMesaj().simge, Servis::Simge::Bilgi);
    }
};

QTEST_MAIN(KartDokumTesti)
#include "tst_kartdokum.moc"

// The cash book, the debtors list and the two date-range lists, opened from
// the main window and the reports menu on fixture rows with the program's
// clock set.
#include "Oturum.h"
#include "FinansOrnek.h"
#include "shell/Form88.h"
#include "Hareket.h"
#include "HazirRapor.h"
#include "ListView.h"
#include "shell/Raporlamalar.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "finance/CariAraligi.h"
#include "finance/GunlukKasa.h"
#include "finance/TumBorcluUyeler.h"
#include "finance/YillikGrafikPenceresi.h"
#include "messaging/SmsGonder.h"
#include "messaging/TopluMail.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace FinansOrnek;

namespace {

// The "today" of these tests. The windows take their first dates from it, and a reversed cash-book
// range falls back to it.
const QDateTime kSaat(QDate(2024, 3, 15), QTime(11, 0));

// Takes a pointer to a menu action member of Form1, so a test names only the action and the
// expected window type. The clock is set before the window opens, because its date boxes are
// filled at that moment.
template <class T> T *MenudenAc(QAction *(Form1::*oge)) {
    Bicim::SaatiKur(kSaat);
    return FinansOrnek::Ac<T>([oge](Form1 *ana) { (ana->*oge)->trigger(); });
}

// The second way to the same windows: Button8 of the main window first, then the given button of
// Raporlamalar. The clock must again be set before the click.
template <class T> T *RaporlardanAc(QPushButton *(Raporlamalar::*dugme)) {
    Bicim::SaatiKur(kSaat);
    return FinansOrnek::Ac<T>([dugme](Form1 *ana) {
        ana->Button8->click();
        (Pencereler::Pencere<Raporlamalar>()->*dugme)->click();
    });
}

// Reads the labels in the order cash, card, debts, staff, expenses and balance, which is not the
// order of their numbers; the expected lists rely on it.
QStringList Degerler(GunlukKasa *k) {
    QStringList d;
    for (QLabel *l : {k->Label9, k->Label6, k->Label4, k->Label10, k->Label11, k->Label16})
        d << l->text();
    return d;
}

// Counts the activity rows of all windows together, so "0" means that nothing at all was logged.
QString Hareketler() {
    return Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER");
}

// Names the columns S1, S2 and so on up to the given number, so the result has a fixed width and
// order whatever else the table holds.
QList<Satir> RaporSatirlari(int sutun) {
    QStringList s;
    for (int i = 1; i <= sutun; ++i)
        s << QStringLiteral("S%1").arg(i);
    return Baglanti("FRData.db").Sec("select " + s.join(", ") + " from TABLO_GLR");
}

} // namespace

class FinansListeleriTesti : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs this after each test function and each data row, also after a failed one, so a
    // signed-in user and that user's rights do not reach the next test.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    // ---- cash book ----

    // One of each, dated today: amounts as typed and as grouped.
    void kasa_data() {
        QTest::addColumn<QStringList>("tutarlar");
        // The positions matter: cash, card, debt, staff payment and expense are picked by index
        // below.
        QTest::newRow("duz") << QStringList{"-100", "-50", "30", "20", "10"};
        QTest::newRow("gruplu") << QStringList{"-100,00", "-50,00", "30,00", "20,00", "10,00"};
    }
    void kasa() {
        QFETCH(QStringList, tutarlar);
        TestOrtam ortam;
        const QString bugun = "15.03.2024 10:00:00";
        Cari("6666", tutarlar[0], bugun, "TAHSILAT");
        Cari("8888", tutarlar[1], bugun, "TAHSILAT-KREDI KARTI");
        Cari("7777", tutarlar[2], bugun, "BORC EKLE");
        // This row, the payment by points and the expense with code 5555 must leave all six
        // figures alone.
        Cari("5555", "500", bugun);
        Cari("9999", "-40", bugun, "PUAN ILE ODEME");
        Personel(tutarlar[3], bugun, "1234");
        Gider("KİRA", tutarlar[4], bugun);
        Gider("KİRA", "99", bugun, "", "5555");
        GunlukKasa *k = MenudenAc<GunlukKasa>(&Form1::kasa1);
        QVERIFY(k);
        QCOMPARE(k->windowTitle(), QString("GÜNLÜK KASA RAPORU"));
        QCOMPARE(k->DTPicker1->date(), kSaat.date());
        QCOMPARE(k->DTPicker2->date(), kSaat.date());
        // The last figure is the sum of the other five: 100 + 50 - 30 - 20 - 10 = 90.
        QCOMPARE(Degerler(k), QStringList({"100,00", "50,00", "-30,00", "-20,00", "-10,00", "90,00"}));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Another day: every figure "0,00".
        k->DTPicker1->setDate(QDate(2024, 3, 16));
        // Between the two calls the first date is after the second, the case kasaTersAralik
        // covers; the figures are read only when both dates are the 16th.
        k->DTPicker2->setDate(QDate(2024, 3, 16));
        QCOMPARE(Degerler(k), QStringList(6, "0,00"));
        // It writes no activity row when it closes.
        Kapat(k);
        QCOMPARE(Hareketler(), QString("0"));
    }

    // A reversed range: one message, the second date becomes today and every
    // figure is computed over that one range; with the first date after
    // today one message and no figure changes.
    void kasaTersAralik() {
        TestOrtam ortam;
        Cari("6666", "-100", "10.03.2024 10:00:00", "TAHSILAT");
        Cari("6666", "-7", "01.03.2024 10:00:00", "TAHSILAT");
        Gider("KİRA", "10", "12.03.2024 10:00:00");
        GunlukKasa *k = RaporlardanAc<GunlukKasa>(&Raporlamalar::Button4);
        QVERIFY(k);
        // The first date is moved back before the second, so the range is valid after each step
        // (1st to 15th, then 1st to 9th) and no message may appear.
        k->DTPicker1->setDate(QDate(2024, 3, 1));
        k->DTPicker2->setDate(QDate(2024, 3, 9));
        QCOMPARE(Degerler(k), QStringList({"7,00", "0,00", "0,00", "0,00", "0,00", "7,00"}));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // The first date is set after the second.
        k->DTPicker1->setDate(QDate(2024, 3, 10));
        // Correcting the second date changes a date box from within the handling of another; the
        // count of one shows that this does not bring up a second message.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(SonMesaj().metin, QString("2. TARİH 1. TARİHTEN KÜÇÜK OLAMAZ!"));
        QCOMPARE(SonMesaj().baslik, QString("UYARI"));
        QCOMPARE(k->DTPicker2->date(), kSaat.date());
        // The range is now the 10th to the 15th: 100 collected less 10 spent gives 90, and the 7
        // of the 1st is out.
        QCOMPARE(Degerler(k), QStringList({"100,00", "0,00", "0,00", "0,00", "-10,00", "90,00"}));
        // A first date after today.
        k->DTPicker1->setDate(QDate(2024, 3, 20));
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(k->DTPicker2->date(), kSaat.date());
        // Today is the 15th, so falling back to it cannot mend a range that starts on the 20th;
        // the figures of the last valid range stay.
        QCOMPARE(Degerler(k), QStringList({"100,00", "0,00", "0,00", "0,00", "-10,00", "90,00"}));
    }

    // A file that cannot be read shows its error once and no figure.
    void kasaDosyaYok() {
        TestOrtam ortam;
        Cari("6666", "-100", "15.03.2024 10:00:00", "TAHSILAT");
        QVERIFY(QFile::remove(ortam.Dosya("gelirgider.db")));
        GunlukKasa *k = MenudenAc<GunlukKasa>(&Form1::kasa1);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(SonMesaj().baslik, QString("HATA"));
        // The ledger can be read and holds 100 for today, yet the cash figure is "0,00" too: one
        // failing source leaves no partial result.
        QCOMPARE(Degerler(k), QStringList(6, "0,00"));
    }

    // ---- debtors ----

    void borclular() {
        TestOrtam ortam;
        Uye("1", "ZEYNEP", "0,00");
        Uye("2", "ÇAĞLA", "0,01");
        Uye("3", "CEM", "-5,00");
        Uye("4", "ÖMER", "1.250,00");
        Uye("5", "OSMAN", "abc");
        Uye("6", "ÇAĞLA", "10");
        TumBorcluUyeler *f = MenudenAc<TumBorcluUyeler>(&Form1::tumborclular1);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("TÜM BORÇLULAR"));
        // Ç comes before Ö, and the two equal names keep their stored order. The zero, negative
        // and unreadable balances are missing.
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"2", "6", "4"}));
        QCOMPARE(f->ListView1->SutunMetinleri(12), QStringList({"0,01", "10", "1.250,00"}));
        QCOMPARE(f->ListView1->Metin(0, 5), QString("0532 111 22 33"));
        QCOMPARE(f->Label5->text(), QString("3"));
        // 0,01 + 10 + 1.250,00, added over the mixed notations the balances are stored in.
        QCOMPARE(f->Label1->text(), QString("1.260,01"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Ticks change neither the count nor the total.
        f->Button8->click();
        // Button8 ticks every row; Button10 takes the ticks away again, which the empty print
        // below relies on.
        QCOMPARE(f->ListView1->IsaretliSatirlar().size(), 3);
        f->Button10->click();
        QCOMPARE(f->Label1->text(), QString("1.260,01"));

        // Printed without ticks: no rows, the whole list's count and total.
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        f->Button7->click();
        // Rows go to the print by their ticks, while the count and total in the header come from
        // the whole list.
        QCOMPARE(RaporSatirlari(13).size(), 0);
        QString yazi = HazirRaporMetni(ortam);
        for (const char *parca : {"GÜL GÜZELLİK", "1.260,01", "TÜM BORÇLULARIN RAPORU"})
            QVERIFY2(yazi.contains(QString::fromUtf8(parca)), parca);
        // Rows count from zero, so this is the third one, ÖMER.
        f->ListView1->Isaretle(2, true);
        f->Button7->click();
        const QList<Satir> s = RaporSatirlari(13);
        QCOMPARE(s.size(), 1);
        // The print has its own column order: the balance stands in column 12 of the list but goes
        // into S9.
        QCOMPARE(s[0].degerler(), QStringList({"4", "ÖMER", "", "", "", "0532 111 22 33", "uye@ornek.com", "",
                                               "1.250,00", "", "", "", ""}));
        yazi = HazirRaporMetni(ortam);
        QVERIFY(yazi.contains(QString::fromUtf8("ÖMER")));
        // The address is handed over in the report table, yet the sheet does not print it.
        QVERIFY(!yazi.contains("uye@ornek.com"));

        // Closed with Esc, with an activity row.
        QTest::keyClick(f->ListView1, Qt::Key_Escape);
        // The closed window is removed by a deferred delete, and no event loop runs here to carry
        // it out. Without this call the window would still count as loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Pencereler::YukluMu<TumBorcluUyeler>());
        QCOMPARE(Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?",
                                             {"TÜM BORÇLULAR"}),
                 QString("1"));
    }

    void borcluYok() {
        TestOrtam ortam;
        Uye("1", "ZEYNEP", "0,00");
        TumBorcluUyeler *f = RaporlardanAc<TumBorcluUyeler>(&Raporlamalar::Button1);
        QVERIFY(f);
        QCOMPARE(f->Label5->text(), QString("0"));
        QCOMPARE(f->Label1->text(), QString("0,00"));
        // "-F10-" in the caption triggers nothing.
        QTest::keyClick(f->ListView1, Qt::Key_F10);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // An empty list refuses to print and starts nothing, unlike a filled list without ticks,
        // which prints its header.
        f->Button7->click();
        QCOMPARE(SonMesaj().metin, QString("DÖKÜM ALINACAK İŞLEM YOK!"));
        QCOMPARE(SonMesaj().baslik, QString("BİLGİ"));
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());
    }

    void borcluDosyaOkunmuyor() {
        TestOrtam ortam;
        QFile f(ortam.Dosya("musteriler.db"));
        // The file stays in place but no longer holds a database, so reading fails on its content
        // and not on a missing file.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("bozuk dosya, veritabanı değil");
        f.close();
        auto *p = Pencereler::Pencere<TumBorcluUyeler>();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(SonMesaj().baslik, QString("HATA"));
        // The window still opens after the error, with an empty list and zeros in place of a count
        // and total.
        QCOMPARE(p->ListView1->SatirSayisi(), 0);
        QCOMPARE(p->Label5->text(), QString("0"));
        QCOMPARE(p->Label1->text(), QString("0,00"));
    }

    // The SMS button follows "smsgonder"; the e-mail button that flag and
    // "epostagonder".
    void mesajDugmeleriYetkileri_data() {
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<bool>("smsAcik");
        QTest::addColumn<bool>("epostaAcik");
        QTest::newRow("ikisi") << "1" << "1" << true << true;
        // The e-mail right alone is not enough: with the SMS flag at 0 both buttons are off.
        QTest::newRow("sms yok") << "0" << "1" << false << false;
        QTest::newRow("eposta yok") << "1" << "0" << true << false;
    }
    void mesajDugmeleriYetkileri() {
        QFETCH(QString, sms);
        QFETCH(QString, eposta);
        QFETCH(bool, smsAcik);
        QFETCH(bool, epostaAcik);
        TestOrtam ortam;
        Baglanti("parola.db")
            .Calistir("update KULLANICILAR set smsgonder = ?, epostagonder = ? where kullanici_adi = 'TEST-1'",
                      {sms, eposta});
        Pencereler::Pencere<Form1>();
        // The user is set before the list is opened, so its buttons are enabled by the rights
        // written above.
        Oturum::KullaniciYaz("TEST-1");
        auto *f = MenudenAc<TumBorcluUyeler>(&Form1::tumborclular1);
        QCOMPARE(f->Button2->isEnabled(), smsAcik);
        QCOMPARE(f->Button11->isEnabled(), epostaAcik);

        // A click opens the composer only under its flags; nothing is handed over.
        Servis::Test().modalGosterilenler.clear();
        // click() does nothing on a disabled button, so a missing right shows as no window opened.
        f->Button2->click();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), smsAcik ? 1 : 0);
        // first() needs a filled list, so the type is checked only when a window was expected.
        if (smsAcik)
            QVERIFY(qobject_cast<SmsGonder *>(Servis::Test().modalGosterilenler.first()));
        Servis::Test().modalGosterilenler.clear();
        f->Button11->click();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), epostaAcik ? 1 : 0);
        if (epostaAcik)
            QVERIFY(qobject_cast<TopluMail *>(Servis::Test().modalGosterilenler.first()));
        Servis::Test().modalGosterilenler.clear();
    }

    // ---- treatments and collections in a date range ----

    void uygulamalar() {
        TestOrtam ortam;
        // The first two rows lie on the edges of the range 1st to 10th, and the two after them one
        // second outside it. The rest are inside but of another kind, sales included.
        Cari("5555", "400", "10.03.2024 23:59:59");
        Cari("5555", "1.250,50", "01.03.2024 00:00:00");
        Cari("5555", "99", "11.03.2024 00:00:00");
        Cari("5555", "99", "29.02.2024 23:59:59");
        Cari("9999", "-40", "05.03.2024 10:00:00", "PUAN ILE ODEME");
        Cari("6666", "-40", "05.03.2024 10:00:00", "TAHSILAT");
        Satis("300", "05.03.2024 10:00:00");
        GunlukUygulamalar *f = MenudenAc<GunlukUygulamalar>(&Form1::guygulamalar);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("GÜNLÜK UYGULAMA LİSTESİ"));
        QCOMPARE(f->Label3->text(), QString("GÜNLÜK UYGULAMALAR"));
        // The window opens on today alone, the 15th, where no row lies.
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label5->text(), QString("0"));
        QCOMPARE(f->Label1->text(), QString("0,00"));
        f->DTPicker1->setDate(QDate(2024, 3, 1));
        f->DTPicker2->setDate(QDate(2024, 3, 10));
        // The oldest row comes first although it was stored second.
        QCOMPARE(f->ListView1->SutunMetinleri(6), QStringList({"1.250,50", "400,00"}));
        QCOMPARE(f->ListView1->SutunMetinleri(7), QStringList({"01.03.2024 00:00:00", "10.03.2024 23:59:59"}));
        QCOMPARE(f->ListView1->Metin(0, 1), QString("CİLT BAKIMI"));
        QCOMPARE(f->ListView1->Metin(0, 9), QString("AYŞE KAYA"));
        QCOMPARE(f->Label5->text(), QString("2"));
        // 1.250,50 + 400,00; the amounts keep the sign they are stored with here.
        QCOMPARE(f->Label1->text(), QString("1.650,50"));
        // A reversed range lists nothing.
        f->DTPicker1->setDate(QDate(2024, 3, 11));
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        // Unlike the cash book, this window shows no message and does not correct the dates when
        // the range is reversed.
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        Kapat(f);
        QCOMPARE(Hareketler(), QString("0"));
        // The same list opens from the reports window too, here after the first one was closed.
        QVERIFY(RaporlardanAc<GunlukUygulamalar>(&Raporlamalar::Button2));
    }

    // The kinds as the salon received them; an option click refills.
    void tahsilatlar() {
        TestOrtam ortam;
        Cari("6666", "-150", "15.03.2024 09:00:00", "TAHSILAT");
        Cari("7777", "100", "15.03.2024 10:00:00", "BORC EKLE");
        Cari("8888", "-1.000,00", "15.03.2024 11:00:00", "TAHSILAT-KREDI KARTI");
        Cari("8888", "-80", "15.03.2024 12:00:00", "TAHSILAT-KREDI KARTI");
        Cari("9999", "-40", "15.03.2024 10:00:00", "PUAN ILE ODEME");
        Satis("300", "15.03.2024 10:00:00");
        Tahsilatlar *f = RaporlardanAc<Tahsilatlar>(&Raporlamalar::Button6);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("GÜNLÜK TAHSİLATLAR"));
        QVERIFY(f->Option1->isChecked());
        // Cash is the first choice, and the stored -150 is listed as 150,00.
        QCOMPARE(f->ListView1->SutunMetinleri(6), QStringList({"150,00"}));
        QCOMPARE(f->Label1->text(), QString("150,00"));
        QTest::mouseClick(f->Option2, Qt::LeftButton);
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"BORC EKLE"}));
        // The sign is turned for debts as well, so a debt of 100 appears as money not received.
        QCOMPARE(f->ListView1->SutunMetinleri(6), QStringList({"-100,00"}));
        QCOMPARE(f->Label1->text(), QString("-100,00"));
        QTest::mouseClick(f->Option3, Qt::LeftButton);
        QCOMPARE(f->ListView1->SutunMetinleri(6), QStringList({"1.000,00", "80,00"}));
        QCOMPARE(f->Label5->text(), QString("2"));
        // 1.000,00 + 80,00, the card rows only.
        QCOMPARE(f->Label1->text(), QString("1.080,00"));
        // A tick is lost with each refill.
        f->ListView1->Isaretle(0, true);
        // Option3 is already chosen, so its state does not change; the click alone must refill the
        // list and drop the tick.
        QTest::mouseClick(f->Option3, Qt::LeftButton);
        QVERIFY(f->ListView1->IsaretliSatirlar().isEmpty());

        // Printed without ticks: no rows, the header still has the figures.
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        f->Button7->click();
        QCOMPARE(RaporSatirlari(13).size(), 0);
        const QString yazi = HazirRaporMetni(ortam);
        for (const char *parca : {"GÜL GÜZELLİK", "1.080,00", "15.03.2024", "GÜNLÜK TAHSİLATLAR"})
            QVERIFY2(yazi.contains(QString::fromUtf8(parca)), parca);
        // All rows are ticked and the first one is cleared again, which leaves the 80,00 of 12:00
        // as the only printed row.
        f->Button8->click();
        f->ListView1->Isaretle(0, false);
        f->Button7->click();
        const QList<Satir> s = RaporSatirlari(13);
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].degerler(), QStringList({"TAHSILAT-KREDI KARTI", "CİLT BAKIMI", "YÜZ", "1. SEANS", "SEDA ÖZGÜR",
                                               "TEST-1", "80,00", "15.03.2024 12:00:00", "12", "AYŞE KAYA", "", "",
                                               ""}));
        QVERIFY(HazirRaporMetni(ortam).contains("80,00"));

        // The chart button opens the collections chart.
        QString acilan;
        // The handler has to be in place before the click: it notes which window was opened and
        // closes it at once.
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            acilan = w->objectName();
            w->close();
        };
        f->Button1->click();
        QCOMPARE(acilan, QString("grafiksel_rapor"));
    }
};

QTEST_MAIN(FinansListeleriTesti)
#include "tst_finans_listeleri.moc"

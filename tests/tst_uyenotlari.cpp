// The member's reminder notes, the reminders of all members, the referrals,
// the referral list, the laser-epilation chart and its entry window, driven
// from a real member card and the main window; read back from data.db,
// uye_notlar.db and the exported files.
#include "cekirdek/SorguSatirlari.h"
#include "KartTesti.h"
#include "ListView.h"
#include "Pencereler.h"
#include "shell/Raporlamalar.h"
#include "Servis.h"
#include "TabloOkumasi.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "XlsxOku.h"
#include "Araclar.h"
#include "account/Form14.h"
#include "account/Form15.h"
#include "account/Form3.h"
#include "account/Form45.h"
#include "account/Form68.h"
#include "account/KartBaglami.h"
#include "account/cekirdek/UyeKayitlari.h"
#include "account/referansfrm.h"
#include "account/referanslistesifrm.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace KartTesti;

namespace {

// Texts come back in the order they were recorded. Questions go into the same list as plain
// messages, so a test that compares the whole list also sees each question asked since the list
// was last cleared.
QStringList mesajlar() {
    QStringList l;
    for (const auto &m : Servis::Test().mesajlar)
        l << m.metin;
    return l;
}

// Each call opens its own connection to the named file, so the count is what has been stored, not
// what a window shows. The table name is pasted into the statement because SQL cannot bind a name
// as a parameter.
int say(const char *dosya, const char *tablo) {
    return Baglanti(QLatin1String(dosya)).Deger(QStringLiteral("select count(*) from %1").arg(QLatin1String(tablo))).toInt();
}

// A note of member `kodu` stored as the notes window stores it.
void notYaz(const QString &kodu, const QString &metin, const QDate &gun, const QTime &saat,
            const QString &manuel = QStringLiteral("100"), const QString &ad = QStringLiteral("AYŞE YILMAZ")) {
    // The defaults of the two last arguments are what a card of the default test member writes
    // itself, code 100 and AYŞE YILMAZ. Texts given in small letters are expected back in Turkish
    // capitals: "gece yarısı" is compared as "GECE YARISI".
    UyeNotlari::NotEkle({kodu, manuel, ad, QStringLiteral("TEST-1")}, metin, gun, saat);
}

// The 17 values stand in the order of the chart's list columns: index 0 is the file number, 9 the
// date, 16 the note. The file number is repeated in the address, area and note, so a value found
// elsewhere tells its row: "D3" gives "NOT D3".
QStringList cetvelSatiri(const QString &dosya, const QString &tarih) {
    return {dosya, "AYŞE YILMAZ", "BAYAN", "ADRES " + dosya, "BACAK", "LAZER EPİLASYON", "III", "755 nm", "D-1",
            tarih, "ALAN " + dosya, "TAM", "18", "12", "20", "900", "NOT " + dosya};
}

// The click goes to the header's viewport, since that is the widget that receives the mouse. It
// lands in the middle of the section, away from the edges where a press would start a resize: a
// section at 120 with width 80 is clicked at x = 160.
void baslikTikla(ListView *l, int sutun) {
    QHeaderView *h = l->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(sutun) + h->sectionSize(sutun) / 2, h->height() / 2));
}

} // namespace

// Every test builds its own TestOrtam first, so databases and windows start afresh. What outlives
// a test is the folder chooser and the fixed clock, which cleanup resets. Answers to questions are
// queued in Servis::Test().cevaplar before the click that asks them, and messages are read from
// Servis::Test().mesajlar after it.
class UyeNotlariTesti : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each test function and each data row, failed ones included.
    void cleanup() {
        // The choosers set by the export tests hold references to a temporary folder local to the
        // test. Left in place, a later call would reach an object that no longer exists.
        KlasorSecici = nullptr;
        Bicim::SaatiKur({});
    }

    // ---- member reminder notes ------------------------------------------------------------

    void notlar() {
        TestOrtam ortam;
        const QString kodu = UyeKarti::UyeEkle();
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        // The activation loaded the notes window hidden.
        Form68 *n = Pencereler::VarsaPencere<Form68>();
        QVERIFY(n);
        QVERIFY(!n->isVisible());
        QCOMPARE(n->Label6->text(), QString("Not Sayısı: 0"));
        k->Button18->click();
        QVERIFY(n->isVisible());
        QCOMPARE(n->windowTitle(), QString("ÜYE İÇİN ÖZEL HATIRLATMA EKLE"));
        QCOMPARE(n->DTPicker1->date(), Bicim::BugununTarihi());

        // Empty text: refused, nothing written.
        n->Button1->click();
        // The complete list is compared, not just its last entry, so a message raised while the
        // card or the notes window opened would fail here as well.
        QCOMPARE(mesajlar(), QStringList{"AÇIKLAMA KISMINI BOŞ BIRAKAMAZSINIZ."});
        QCOMPARE(say("uye_notlar.db", "DATA"), 0);

        // A note takes its day from the picker and its time of day from the clock. With the picker
        // on 8 March and the clock at 10:00:00 on 5 March, the stored text is "08.03.2024
        // 10:00:00".
        Bicim::SaatiKur(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        n->DTPicker1->setDate(QDate(2024, 3, 8));
        for (const char *metin : {"kirpik için ara", "ikinci not"}) {
            n->Text1->setPlainText(QString::fromUtf8(metin));
            // The answer must be queued before the click, because the question is asked and
            // answered inside it. true is Yes.
            Servis::Test().cevaplar = {true};
            n->Button1->click();
            // Moving the clock five seconds on gives the second note its own time. With equal
            // times the newest-first order checked below would not be determined.
            Bicim::SaatiKur(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 5)));
        }
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("HATIRLATMAYI EKLEMEK İSTİYOR MUSUNUZ?"));
        QVERIFY(n->Text1->toPlainText().isEmpty());
        // The newest note is on top, and the small i has become the dotted capital İ, as Turkish
        // capitals require.
        QCOMPARE(n->ListView1->SutunMetinleri(0), QStringList({"İKİNCİ NOT", "KİRPİK İÇİN ARA"}));
        QCOMPARE(n->ListView1->SutunMetinleri(1), QStringList({"08.03.2024 10:00:05", "08.03.2024 10:00:00"}));
        QCOMPARE(n->Label6->text(), QString("Not Sayısı: 2"));
        // Ordering by otokod fetches the note added first, although the list shows it second.
        // mid(1) leaves out otokod itself, which the database numbers.
        const Satir s = Baglanti("uye_notlar.db").Sec("select * from DATA order by otokod").value(0);
        QCOMPARE(s.degerler().mid(1), QStringList({kodu, "KİRPİK İÇİN ARA", "08.03.2024 10:00:00", "100",
                                                  "AYŞE YILMAZ", "TEST-1"}));

        // Delete: No keeps, Yes deletes the selected note.
        n->ListView1->SeciliSatiriYap(0);
        // false is No: the question is asked, but both rows must still be there afterwards.
        Servis::Test().cevaplar = {false};
        n->Button4->click();
        QCOMPARE(say("uye_notlar.db", "DATA"), 2);
        Servis::Test().cevaplar = {true};
        n->Button4->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SEÇİLİ HATIRLATMA SİLİNSİN Mİ?"));
        QCOMPARE(n->ListView1->SutunMetinleri(0), QStringList({"KİRPİK İÇİN ARA"}));

        // One note: the card's icon alternates at each 750 ms tick...
        QCOMPARE(k->Timer1->interval(), 750);
        QVERIFY(k->Timer1->isActive());
        QList<bool> gorunur;
        for (int i = 0; i < 3; ++i) {
            // The timer's signal is raised directly instead of waiting 750 ms. No event loop runs
            // between the passes, so the real timer cannot add a tick and upset the alternation.
            QMetaObject::invokeMethod(k->Timer1, "timeout");
            gorunur << k->kirmizi->isVisible();
        }
        QCOMPARE(gorunur, QList<bool>({true, false, true}));
        // ...and is hidden within one tick once the last note is deleted.
        n->ListView1->SeciliSatiriYap(0);
        Servis::Test().cevaplar = {true};
        n->Button4->click();
        QCOMPARE(say("uye_notlar.db", "DATA"), 0);
        // After the three ticks above the icon was showing, so this single tick has something to
        // hide.
        QMetaObject::invokeMethod(k->Timer1, "timeout");
        QVERIFY(!k->kirmizi->isVisible());
        // An empty list answers the delete with its message.
        n->Button4->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SİLİNECEK İŞLEM BULUNAMADI!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("UYARI!"));
    }

    // The load the notes windows share keeps, without a word, the rows read
    // before a failure; what the list held before goes.
    void notYuklemesiYarida() {
        TestOrtam ortam;
        // In the fresh table the notes get otokod 1 to 4. The third fails, so rows 1 and 2 must be
        // kept and row 4 is never reached.
        for (int i = 1; i <= 4; ++i)
            notYaz("5", QString("not %1").arg(i), QDate(2024, 3, i), QTime(9, 0));
        ListView l;
        l.Basliklar({"AÇIKLAMALAR", "HATIRLATMA TARİHİ"});
        // A row from an earlier load. It must be gone at the end, which shows that a failed load
        // still replaces the old contents.
        l.Model()->Ekle(ListeSatiri({"ESKİ SATIR", ""}));
        // The third row cannot be read: the statement fails there.
        KartBaglami::SessizDoldur(&l, [](QList<ListeSatiri> &satirlar) {
            Baglanti b("uye_notlar.db");
            // For row 3 the case asks SQLite for a blob of 3 x 1,000,000,000 bytes, beyond its
            // usual length limit, so stepping to that row raises an error. Since the size depends
            // on otokod, the statement prepares normally and the first two rows are delivered
            // before the failure.
            SorguSatirlariniOku(b,
                                "select otokod, aciklama, case when otokod = 3 then zeroblob(otokod * 1000000000) "
                                "else tarih end from DATA order by otokod",
                                {}, {}, satirlar);
        });
        QCOMPARE(l.SutunMetinleri(0), QStringList({"NOT 1", "NOT 2"}));
        // The error raised by the read must end inside SessizDoldur: it neither reaches this test
        // as an exception nor shows a message.
        QVERIFY(mesajlar().isEmpty());
    }

    // ---- reminders of all members ---------------------------------------------------------

    void acilistaHatirlatma_data() {
        QTest::addColumn<bool>("bugunNotVar");
        QTest::newRow("bugün not yok") << false;
        QTest::newRow("bugün not var") << true;
    }
    void acilistaHatirlatma() {
        QFETCH(bool, bugunNotVar);
        TestOrtam ortam;
        // Yesterday's note exists in both rows of the data, so a check that merely looked for some
        // note, without regard to its day, would fail the "yok" row.
        notYaz("5", "dünkü not", Bicim::BugununTarihi().addDays(-1), QTime(12, 0));
        if (bugunNotVar)
            notYaz("5", "bugünkü not", Bicim::BugununTarihi(), QTime(12, 0));
        Form1 *f = UyeKarti::OturumAc();
        QVERIFY(f->Timer4->isActive());
        // The window is loaded from Timer4 after sign-in, so the test has to let the event loop
        // run. QTRY_VERIFY does this and repeats the check until it holds or its time runs out.
        QTRY_VERIFY(Pencereler::YukluMu<Form45>());
        Form45 *h = Pencereler::VarsaPencere<Form45>();
        QVERIFY(!f->Timer4->isActive());
        // The window is loaded either way. Whether it was also shown modally is what depends on a
        // note for today.
        QCOMPARE(Servis::Test().modalGosterilenler.contains(h), bugunNotVar);
        QCOMPARE(h->ListView1->SatirSayisi(), bugunNotVar ? 1 : 0);
        QCOMPARE(h->Label3->text(), bugunNotVar ? QString("1") : QString("0"));
    }

    void hatirlatmalar() {
        TestOrtam ortam;
        const QDate bugun = Bicim::BugununTarihi();
        // The two notes sit on the limits of the day, 23:59:59 and 00:00:00, and both must count
        // as today. They are stored in reverse order, and their codes 10 and 9 sort differently as
        // text and as numbers.
        notYaz("5", "gün sonu", bugun, QTime(23, 59, 59), "10", "BORA");
        notYaz("5", "gece yarısı", bugun, QTime(0, 0), "9", "CAN");
        // A deleted member's note is still listed with what was stored.
        notYaz("999", "silinen üye", bugun.addDays(-3), QTime(9, 0), "77", "SİLİNEN ÜYE");
        Form1 *f = UyeKarti::OturumAc();
        // With notes for today the sign-in opens this window by itself. It has to be closed and
        // gone before the menu command is tried, or the checks below would be looking at the
        // earlier instance.
        QTRY_VERIFY(Pencereler::YukluMu<Form45>());
        Pencereler::VarsaPencere<Form45>()->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form45>());
        Servis::Test().mesajlar.clear();
        f->uyehatirlatma->trigger();
        Form45 *h = Pencereler::VarsaPencere<Form45>();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->windowTitle(), QString("ÜYE HATIRLATMALARI"));
        // The third note is three days old and outside the range the window starts with. The order
        // is earliest first, the reverse of the list on the member's card.
        QCOMPARE(h->ListView1->SutunMetinleri(2), QStringList({"GECE YARISI", "GÜN SONU"}));
        QCOMPARE(h->ListView1->Baslik(0), QString("Cari Kodu"));

        // Sorting "Cari Kodu" compares numbers: 10 before 9 descending.
        baslikTikla(h->ListView1, 0);
        // Compared as text, "9" would come before "10" in descending order.
        QCOMPARE(h->ListView1->SutunMetinleri(0), QStringList({"10", "9"}));
        baslikTikla(h->ListView1, 0);
        QCOMPARE(h->ListView1->SutunMetinleri(0), QStringList({"9", "10"}));

        // Setting the date is enough to reload. The rows return in date order and not in the code
        // order chosen above: the note with code 77 is first because it is the oldest, while by
        // code it would be last after 9 and 10.
        h->DTPicker1->setDate(bugun.addDays(-7));
        QCOMPARE(h->ListView1->SatirSayisi(), 3);
        QCOMPARE(h->ListView1->Metin(0, 1), QString("SİLİNEN ÜYE"));
        QCOMPARE(h->Label3->text(), QString("3"));

        // A reversed range: the message, the first date back to today, the list kept.
        h->DTPicker1->setDate(bugun.addDays(1));
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("1.TARİH 2.TARİHTEN BÜYÜK OLAMAZ."));
        QCOMPARE(h->DTPicker1->date(), bugun);
        // Putting the first date back to today does not reload the list. A reload for today alone
        // would give two rows, and there are still three.
        QCOMPARE(h->ListView1->SatirSayisi(), 3);

        // Delete the selected note.
        h->ListView1->SeciliSatiriYap(0);
        Servis::Test().cevaplar = {true};
        h->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SEÇİLİ İŞLEM SİLİNSİN Mİ?"));
        QCOMPARE(say("uye_notlar.db", "DATA"), 2);

        // The blinking title.
        QVERIFY(h->Timer1->isActive());
        // The state is read first and then compared with its opposite, because the running timer
        // may already have ticked any number of times before this point.
        const bool once = h->Label4->isVisible();
        QMetaObject::invokeMethod(h->Timer1, "timeout");
        QCOMPARE(h->Label4->isVisible(), !once);
    }

    void hatirlatmaYetkisi() {
        TestOrtam ortam;
        Form1 *f = UyeKarti::OturumAc();
        // The reminder window loads after sign-in even without a note. It must be waited for and
        // closed here, otherwise it could appear later and spoil the checks that nothing is
        // loaded.
        QTRY_VERIFY(Pencereler::YukluMu<Form45>());
        Pencereler::VarsaPencere<Form45>()->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form45>());
        // The right is taken away after sign-in, so the commands have to look it up when they are
        // triggered.
        bayrakKapat("raporlar");
        f->uyehatirlatma->trigger();
        f->tumreferanslar->trigger();
        // No wait is needed: in hatirlatmalar the same command has its window ready as soon as
        // trigger() returns.
        QVERIFY(!Pencereler::YukluMu<Form45>());
        QVERIFY(!Pencereler::YukluMu<referanslistesifrm>());
    }

    // ---- referrals and the referral list ---------------------------------------------------

    void referanslar() {
        TestOrtam ortam;
        UyeKarti::Uye uye;
        uye.ad = QStringLiteral("MELEK KARA");
        const QString kodu = UyeKarti::UyeEkle(uye);
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        k->Button2->click();
        referansfrm *r = Pencereler::VarsaPencere<referansfrm>();
        QVERIFY(r && r->isVisible());
        QCOMPARE(r->puantoplbl->text(), QString("0,00"));
        QCOMPARE(r->Label6->text(), QString("İşlem Sayısı: 0"));

        // Fills the four boxes anew and presses the add button with one answer queued. An entry
        // refused before the question leaves its answer unused, and the next call replaces it
        // because the queue is assigned, not extended.
        auto ekle = [&](const QString &ad, const QString &puan, const QString &aciklama, bool evet = true) {
            r->adisoyaditxt->setText(ad);
            r->cepteltxt->setText("05321234567");
            r->puantxt->setText(puan);
            r->aciklamatxt->setPlainText(aciklama);
            Servis::Test().cevaplar = {evet};
            r->Button1->click();
        };
        ekle("Ayşe", "12,5", "indirim istedi");
        ekle("bora", "7", "");
        // The decimal comma is understood: 12,5 + 7 gives 19,50, shown in this window with two
        // decimals.
        QCOMPARE(r->puantoplbl->text(), QString("19,50"));
        QCOMPARE(r->Label6->text(), QString("İşlem Sayısı: 2"));
        QCOMPARE(r->puantxt->text(), QString("0"));
        // An empty points box is accepted and stored as "0", unlike the texts tried further down
        // that are not numbers.
        ekle("Can", "", "");
        QCOMPARE(Baglanti("uye_notlar.db").Deger("select refpuan from REFERANSLAR where refadi = 'Can'"),
                 QString("0"));
        const Satir s = Baglanti("uye_notlar.db").Sec("select * from REFERANSLAR where otokod = 1").value(0);
        // The name keeps the letters as typed, while the description is stored in Turkish
        // capitals.
        QCOMPARE(s["refadi"], QString("Ayşe"));
        QCOMPARE(s["aciklama"], QString("İNDİRİM İSTEDİ"));
        QCOMPARE(s["kullanicisi"], QString("TEST-1"));
        QCOMPARE(s["kisi_kodu"], kodu);

        // Points that are no number are refused; an empty name too.
        for (const char *puan : {",", "12a"}) {
            ekle("Deniz", QString::fromUtf8(puan), "");
            QCOMPARE(Servis::Test().mesajlar.last().metin, QString("PUAN SAYI OLMALIDIR."));
            QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("UYARI"));
        }
        ekle("", "1", "");
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("ADI SOYADI KISMINI BOŞ BIRAKAMAZSINIZ."));
        // The three rows are Ayşe, bora and Can. The refused entries left nothing behind.
        QCOMPARE(say("uye_notlar.db", "REFERANSLAR"), 3);

        // Delete the selected referral.
        r->ListView1->SeciliSatiriYap(r->ListView1->Bul("Can"));
        Servis::Test().cevaplar = {true};
        r->Button4->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SEÇİLİ REFERANS SİLİNSİN Mİ?"));
        QCOMPARE(say("uye_notlar.db", "REFERANSLAR"), 2);
        r->close();

        // The list of every referral, through the reports window's button.
        Baglanti("uye_notlar.db")
            .Calistir("insert into REFERANSLAR(kisi_kodu, adisoyadi, refadi, refcep, refpuan, kullanicisi, tarih) "
                      "values('9', 'ZEYNEP', 'Ece', '05449998877', 'abc', 'MERVE', '01.01.2024 10:00:00')");
        Pencereler::Pencere<Raporlamalar>()->Button5->click();
        referanslistesifrm *l = Pencereler::VarsaPencere<referanslistesifrm>();
        QVERIFY(l && l->isVisible());
        QCOMPARE(l->windowTitle(), QString("REFERANS LİSTESİ"));
        QCOMPARE(l->ListView1->SutunMetinleri(1), QStringList({"MELEK KARA", "MELEK KARA", "ZEYNEP"}));
        // "abc" adds nothing to the total, and this window writes it without padding: 12,5 + 7 is
        // "19,5" here and "19,50" on the member's window.
        QCOMPARE(l->toppuanlbl->text(), QString("19,5"));
        QCOMPARE(l->csayi->text(), QString("3"));
        // Searches as a user does, with the text and then Enter, and returns the column of
        // referred names from the rows that are left.
        auto ara = [&](const QString &metin) {
            l->arabultxt->setText(metin);
            QTest::keyClick(l->arabultxt, Qt::Key_Return);
            return l->ListView1->SutunMetinleri(2);
        };
        QCOMPARE(ara("ayşe"), QStringList({"Ayşe"}));
        // The digits are from the middle of 05449998877, so a part of the phone number is enough.
        // The search also ignores case and looks at the user who made the entry, as the lines
        // around this one show.
        QCOMPARE(ara("99988"), QStringList({"Ece"}));
        QCOMPARE(ara("merve"), QStringList({"Ece"}));
        // The total follows the rows on show. Only Ece is left and her points are no number, so it
        // is 0.
        QCOMPARE(l->toppuanlbl->text(), QString("0"));
        // The empty search brings all rows back. The export below relies on this, as it expects
        // Ece in the third data row.
        QCOMPARE(ara("").size(), 3);

        // Its export: the file read back, the wait panel hidden again.
        QTemporaryDir hedef;
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        l->Button1->click();
        QVERIFY(l->Picture3->isHidden());
        QCOMPARE(Servis::Test().mesajlar.last().metin,
                 "AKTARIM İŞLEMİ TAMAMLANDI\nHEDEF:" + QDir::toNativeSeparators(hedef.path() + "/ReferansListesi.xlsx") +
                     "!");
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("BİLGİ"));
        const XlsxOku::Sayfa x = XlsxOku::Oku(hedef.path() + "/ReferansListesi.xlsx");
        QCOMPARE(x.hucreler.value("A1"), QString("Kodu"));
        QCOMPARE(x.hucreler.value("H1"), QString("Tarih"));
        // Sheet row 1 is the header, so row 4 is the third referral. Its phone number keeps the
        // leading zero, which a number cell would lose.
        QCOMPARE(x.hucreler.value("D4"), QString("05449998877"));
        QCOMPARE(x.hucreler.value("F4"), QString("abc"));
    }

    // The referral list reads through its window's connection: a notes file
    // that is missing or cannot be read is told in that connection's words,
    // at the opening and at every search; the list stays empty.
    void referansListesiHatalari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("acilis"); // the beginnings of the messages at the opening
        QTest::addColumn<QStringList>("arama");  // and at a search
        const QString baglantisiz = "DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ";
        const QString sorguHatasi = "KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n";
        // With the file gone the opening gives two messages: the failed connection, then the query
        // tried without one. A search does not connect again, so it gives just the second.
        QTest::newRow("dosya yok") << "yok"
                                   << QStringList{"BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-uye_notlar.db\n", baglantisiz}
                                   << QStringList{baglantisiz};
        // Here the connection works and the query fails. The error and the SQL text arrive as two
        // separate messages, at the opening and again at a search.
        QTest::newRow("tablo yok") << "tablo" << QStringList{sorguHatasi, Referanslar::kAramaSql}
                                   << QStringList{sorguHatasi, Referanslar::kAramaSql};
    }
    void referansListesiHatalari() {
        QFETCH(QString, durum);
        QFETCH(QStringList, acilis);
        QFETCH(QStringList, arama);
        TestOrtam ortam;
        // The damage is done before the window is created, because the window connects and runs
        // its first query while it opens.
        if (durum == "yok")
            QVERIFY(QFile::remove(Ayarlar::ProgramDosyasi("uye_notlar.db")));
        else
            Baglanti("uye_notlar.db").Calistir("alter table REFERANSLAR rename to ESKI_REFERANSLAR");
        // The number of messages is compared first, which keeps the index inside both lists. The
        // texts are compared by their beginnings, since the database's own wording may follow.
        auto bak = [](const QStringList &beklenen) {
            const QStringList m = mesajlar();
            QCOMPARE(m.size(), beklenen.size());
            for (int i = 0; i < m.size(); ++i)
                QVERIFY2(m[i].startsWith(beklenen[i]), qPrintable(m[i]));
        };
        referanslistesifrm *l = Pencereler::Pencere<referanslistesifrm>();
        bak(acilis);
        // A failed check inside the lambda returns from the lambda alone. Without this test the
        // function would carry on and report follow-up errors.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Servis::Test().mesajlar.first().simge, Servis::Simge::Dur);
        QCOMPARE(l->ListView1->SatirSayisi(), 0);
        QCOMPARE(l->csayi->text(), QString("0"));
        QCOMPARE(l->toppuanlbl->text(), QString("0"));
        // Drops the messages of the opening, so that the second comparison counts those of the
        // search alone.
        Servis::Test().mesajlar.clear();
        l->urunsec->click();
        bak(arama);
        QCOMPARE(l->ListView1->SatirSayisi(), 0);
    }

    // ---- the export of the notes windows ---------------------------------------------------

    void aktarim() {
        TestOrtam ortam;
        const QString kodu = UyeKarti::UyeEkle();
        // Both texts invite a wrong cell type: the first would be run as a formula, and "007"
        // would become the number 7.
        notYaz(kodu, "=1+1", QDate(2024, 3, 5), QTime(9, 0));
        notYaz(kodu, "007", QDate(2024, 3, 6), QTime(9, 0));
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        Form68 *n = Pencereler::VarsaPencere<Form68>();
        QTemporaryDir hedef;
        const QString yol = hedef.path() + "/ExcelDokum.xlsx";
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski");
        }
        // An empty path is what the chooser returns when the user cancels.
        KlasorSecici = [](const QString &, const QString &) { return QString(); };
        n->Button3->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("İŞLEM İPTAL EDİLDİ"));
        // The folder is given out only for the expected title. With another title the export would
        // count as cancelled, and the message check that follows would fail.
        KlasorSecici = [&](const QString &baslik, const QString &) {
            return baslik == QString("AKTARIM İÇİN HEDEF SEÇİN") ? hedef.path() : QString();
        };
        n->Button3->click();
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith("AKTARIM İŞLEMİ TAMAMLANDI"));
        const XlsxOku::Sayfa x = XlsxOku::Oku(yol);
        QVERIFY(!x.formulVar);
        // The complete cell map is compared, so an extra cell would be noticed too. Rows follow
        // the list, newest first, which puts "007" of 6 March above "=1+1" of 5 March.
        QCOMPARE(x.hucreler, (QMap<QString, QString>{{"A1", "AÇIKLAMALAR"},
                                                     {"B1", "HATIRLATMA TARİHİ"},
                                                     {"A2", "007"},
                                                     {"B2", "06.03.2024 09:00:00"},
                                                     {"A3", "=1+1"},
                                                     {"B3", "05.03.2024 09:00:00"}}));

        // An empty list: the header row alone.
        k->Button2->click();
        referansfrm *r = Pencereler::VarsaPencere<referansfrm>();
        r->Button3->click();
        QCOMPARE(XlsxOku::Oku(hedef.path() + "/ReferansDokum.xlsx").hucreler.size(), 5);

        // A file that cannot be replaced (a folder stands in its place): the
        // failure and its reason.
        QVERIFY(QFile::remove(hedef.path() + "/ReferansDokum.xlsx"));
        QVERIFY(QDir(hedef.path()).mkdir("ReferansDokum.xlsx"));
        r->Button3->click();
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith(
            "EXCEL YÜKLÜ DEĞİL YADA YENİDEN YÜKLENMESİ GEREKEBİLİR.\n"));
        QVERIFY(Servis::Test().mesajlar.last().metin.contains("ReferansDokum.xlsx"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("UYARI"));
    }

    // The reminders and the referrals export by the lists' number rule: the
    // points are numbers shown as listed, which LibreOffice sums; codes with
    // "0012" among them, phone numbers, notes and dates stay text as listed.
    void aktarimSayilari() {
        TestOrtam ortam;
        UyeKarti::Uye uye;
        uye.kod = QStringLiteral("0012");
        uye.ad = QStringLiteral("MELEK KARA");
        const QString kodu = UyeKarti::UyeEkle(uye);
        const QDate bugun = Bicim::BugununTarihi();
        notYaz(kodu, "kontrol", bugun, QTime(10, 0), "0012", "MELEK KARA");
        notYaz("9", "ödeme", bugun, QTime(11, 0), "17", "BURCU ŞEN");
        QTemporaryDir hedef;
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        // One reader serves all three exports. Its column totals are looked at right after each
        // check, while they still belong to the file just read.
        TabloOkumasi::LibreOfficeOkumasi okuma;
        // sayilar holds the zero-based columns that must be numbers in the sheet, and an empty
        // list means that all columns are text. The comparison returns a description of the first
        // difference, or an empty string when sheet and list agree.
        auto denetle = [&](const QString &dosya, const ListView *liste, const QList<int> &sayilar) {
            const QString fark =
                TabloOkumasi::listeDokumunuDenetle(hedef.path() + "/" + dosya, liste, sayilar, &okuma);
            QVERIFY2(fark.isEmpty(), qPrintable(dosya + ": " + fark));
        };

        // Today's reminders.
        Form1 *f = UyeKarti::OturumAc();
        QTRY_VERIFY(Pencereler::YukluMu<Form45>());
        Pencereler::VarsaPencere<Form45>()->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form45>());
        f->uyehatirlatma->trigger();
        Form45 *h = Pencereler::VarsaPencere<Form45>();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->ListView1->SutunMetinleri(0), QStringList({"0012", "17"}));
        h->Button3->click();
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith("AKTARIM İŞLEMİ TAMAMLANDI"));
        // No column counts as a number here. Even the code 17 stays text, because it shares its
        // column with "0012".
        denetle("ExcelDokum.xlsx", h->ListView1, {});
        h->close();

        // The member's referrals, entered in the card's referral window.
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        k->Button2->click();
        referansfrm *r = Pencereler::VarsaPencere<referansfrm>();
        QVERIFY(r && r->isVisible());
        // The sum to be found is 12,5 + 7 + 1250 = 1269,5. It comes out right only if all three
        // are real numbers in the sheet and the comma was read as the decimal sign.
        for (const char *puan : {"12,5", "7", "1250"}) {
            r->adisoyaditxt->setText("Ayşe");
            r->cepteltxt->setText("05321234567");
            r->puantxt->setText(puan);
            // A description that looks like a number has to stay text with its zeros.
            r->aciklamatxt->setPlainText("0012");
            Servis::Test().cevaplar = {true};
            r->Button1->click();
        }
        QCOMPARE(r->ListView1->SatirSayisi(), 3);
        r->Button3->click();
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith("AKTARIM İŞLEMİ TAMAMLANDI"));
        // Index 2 is sheet column C, the one whose total is read next. In the full referral list
        // the points are at index 5, column F.
        denetle("ReferansDokum.xlsx", r->ListView1, {2});
        QCOMPARE(okuma.toplamlar.value("C"), 1269.5);
        r->close();

        // Every referral, in the referral list.
        Pencereler::Pencere<Raporlamalar>()->Button5->click();
        referanslistesifrm *l = Pencereler::VarsaPencere<referanslistesifrm>();
        QVERIFY(l && l->isVisible());
        QCOMPARE(l->ListView1->SatirSayisi(), 3);
        l->Button1->click();
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith("AKTARIM İŞLEMİ TAMAMLANDI"));
        denetle("ReferansListesi.xlsx", l->ListView1, {5});
        QCOMPARE(okuma.toplamlar.value("F"), 1269.5);
    }

    // ---- laser-epilation chart -------------------------------------------------------------

    void cetvel() {
        TestOrtam ortam;
        // The firm's name has to appear on the printed chart, where Memo9 is checked below.
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"GÜL GÜZELLİK"});
        const QString kodu = UyeKarti::UyeEkle();
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        k->Button17->click();
        Form14 *c = Pencereler::VarsaPencere<Form14>();
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->windowTitle(), QString("Lazer Epilasyon Cetvel"));
        QCOMPARE(c->ListView1->SutunSayisi(), 17);
        // An empty chart: delete, edit and print each answer with their message.
        c->Button7->click();
        c->Button8->click();
        c->Button12->click();
        QCOMPARE(mesajlar(), QStringList({"SİLİNECEK İŞLEM BULUNAMADI!", "DÜZELTİLECEK İŞLEM YOK.",
                                          "DÖKÜM ALINACAK İŞLEM YOK!"}));
        // Printing an empty chart must stop at its message and start no program.
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());
        c->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form14>());

        // The rows are added out of date order. As text "05.01.2024" would come before
        // "20.12.2023", so the expected D2, D1, D3 is reached only by comparing real dates. The
        // fourth row belongs to another member and must not be listed.
        LazerCetveli::Ekle(kodu, cetvelSatiri("D1", "05.01.2024"));
        LazerCetveli::Ekle(kodu, cetvelSatiri("D2", "20.12.2023"));
        LazerCetveli::Ekle(kodu, cetvelSatiri("D3", "10.02.2024"));
        LazerCetveli::Ekle("99", cetvelSatiri("BASKA", "01.01.2024"));
        k->Button17->click();
        c = Pencereler::VarsaPencere<Form14>();
        QCOMPARE(c->ListView1->SutunMetinleri(0), QStringList({"D2", "D1", "D3"}));
        QCOMPARE(c->ListView1->SeciliSatir(), 0);

        // The chart card: every row, the header from the selected row.
        c->ListView1->SeciliSatiriYap(1);
        QTest::keyClick(c->ListView1, Qt::Key_F5);
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        // The rows for the report are handed over in this table, in the order of the list, with
        // the 17 columns as S1 to S17. Index 1 is therefore D1 and index 2 is D3.
        const QList<Satir> tablo = Baglanti("FRData.db").Sec("select * from TABLO_GLR");
        QCOMPARE(tablo.size(), 3);
        QCOMPARE(tablo[1]["S1"], QString("D1"));
        QCOMPARE(tablo[2]["S17"], QString("NOT D3"));
        auto rapor = hazirSablon();
        QCOMPARE(memo(*rapor, "Memo30"), QString("D1"));
        QCOMPARE(memo(*rapor, "Memo18"), QString("ADRES D1"));
        QCOMPARE(memo(*rapor, "Memo33"), QString("755 NM"));
        QCOMPARE(memo(*rapor, "Memo9"), QString("GÜL GÜZELLİK"));
        // The memos of the repeated line keep their field reference, while the header memos above
        // have been filled with text.
        QCOMPARE(memo(*rapor, "Memo25"), QString("[TABLO_GLR.\"S17\"]"));

        // Delete: the question names the file number; Yes reloads.
        Servis::Test().cevaplar = {true};
        c->Button7->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SEÇİLİ OLAN: D1 DOSYA NOLU İŞLEMİ SİLİNSİN Mİ?"));
        QCOMPARE(c->ListView1->SutunMetinleri(0), QStringList({"D2", "D3"}));
    }

    void cetvelGirisi() {
        TestOrtam ortam;
        const QString kodu = UyeKarti::UyeEkle();
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        k->Button17->click();
        Form14 *c = Pencereler::VarsaPencere<Form14>();
        // The card's name and address start the first entry.
        c->Button1->click();
        Form15 *g = Pencereler::VarsaPencere<Form15>();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->windowTitle(), QString("Cetvel Bilgi Giriş - Düzenleme"));
        QCOMPARE(g->Text1->text(), QString("AYŞE YILMAZ"));
        // A default Uye holds the same address that UyeEkle() stored for the member.
        QCOMPARE(g->xpText1->text(), UyeKarti::Uye().adres);
        QCOMPARE(g->hangisi->text(), QString("KAYIT"));
        QCOMPARE(g->Text100->maxLength(), 15);

        g->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("DOSYA NO BOŞ OLAMAZ"));
        // An empty box was refused just above; three blanks are accepted as a file number.
        g->Text100->setText("   ");
        sec(g->Combo4, "755 nm");
        sec(g->Combo1, "BAYAN");
        g->kayit_tarihi->setDate(QDate(2024, 1, 5));
        g->xpText3->setText("koltuk altı");
        // Two answers for two clicks. The window stays open and filled after a save, so the second
        // click writes the same entry again.
        Servis::Test().cevaplar = {true, true};
        g->Button1->click();
        g->Button1->click();
        QCOMPARE(say("data.db", "LAZERCETVEL"), 2);
        const QList<Satir> satirlar = Baglanti("data.db").Sec("select * from LAZERCETVEL");
        // Apart from the key in the first column, both rows have to be equal.
        QCOMPARE(satirlar[0].degerler().mid(1), satirlar[1].degerler().mid(1));
        QCOMPARE(satirlar[0]["uygdalgaboyu"], QString("755 NM"));
        QCOMPARE(satirlar[0]["tededalan"], QString("KOLTUK ALTI"));
        QCOMPARE(c->ListView1->SatirSayisi(), 2);
        g->Button2->click();
        QTRY_VERIFY(!Pencereler::YukluMu<Form15>());

        // After a cancel the next entry starts empty and dated today.
        c->Button1->click();
        g = Pencereler::VarsaPencere<Form15>();
        QVERIFY(g->Text1->text().isEmpty());
        QCOMPARE(g->kayit_tarihi->date(), Bicim::BugununTarihi());
        QCOMPARE(g->Combo4->currentIndex(), -1);
        // Leaves another wavelength chosen when the window closes. The edit below must show the
        // stored 755 nm and not this leftover.
        sec(g->Combo4, "1064 nm");
        g->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form15>());

        // A stored value no item stands for survives an edit made after another entry.
        Baglanti("data.db").Calistir("update LAZERCETVEL set deritipi = 'VII' where otokod = 1");
        c->CetvelYukle();
        c->ListView1->SeciliSatiriYap(0);
        const QPoint nokta = c->ListView1->SatirDikdortgeni(0).center();
        // A plain click comes before the double click at the same point, as it would from a real
        // mouse.
        QTest::mouseClick(c->ListView1->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(c->ListView1->viewport(), Qt::LeftButton, {}, nokta);
        g = Pencereler::VarsaPencere<Form15>();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->hangisi->text(), QString("DUZELT"));
        // The new entry was stored as "755 NM", so the item is found regardless of case. Saving
        // then stores the item's own spelling, "755 nm".
        QCOMPARE(g->Combo4->currentText(), QString("755 nm"));
        // Nothing is selected for the unknown value. An edit that simply wrote the combo's text
        // would erase it, and the check for "VII" after the save guards against that.
        QCOMPARE(g->Combo3->currentIndex(), -1);
        g->kayit_tarihi->setDate(QDate(2023, 12, 20));
        g->xpText4->setText("tam");
        g->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("BİLGİLE GÜNCELLENMİŞTİR."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("GÜNCELLENDİ"));
        // Unlike an add, a finished edit closes the window by itself.
        QTRY_VERIFY(!Pencereler::YukluMu<Form15>());
        const Satir s = Baglanti("data.db").Sec("select * from LAZERCETVEL where otokod = 1").value(0);
        QCOMPARE(s["deritipi"], QString("VII"));
        QCOMPARE(s["uygdalgaboyu"], QString("755 nm"));
        QCOMPARE(s["tedavituru"], QString("TAM"));
        QCOMPARE(s["tarih"], QString("20.12.2023"));
        // The changed row moved to its new date.
        QCOMPARE(c->ListView1->SutunMetinleri(9), QStringList({"20.12.2023", "05.01.2024"}));
    }
};

// Creates the application object and runs the slots. The moc file is included below because the
// class with Q_OBJECT is declared in a source file, so its generated code has to be compiled here.
QTEST_MAIN(UyeNotlariTesti)
#include "tst_uyenotlari.moc"

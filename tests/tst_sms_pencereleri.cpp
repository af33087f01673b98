// The SMS windows driven as a user drives them: the provider settings, the
// composer with its loaders, picker, removal and placeholders, the hand-over
// of one recipient, and the send through both providers to a real HTTPS
// server on loopback that records each request and answers as scripted.
#include "Oturum.h"
#include "shell/Araclarim.h"
#include "HttpsSunucu.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/Form2.h"
#include "messaging/Form81.h"
#include "messaging/SMSAYARI.h"
#include "messaging/SmsGonder.h"
#include "messaging/cekirdek/SmsAyarlari.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

using Yanitlar = QList<QPair<int, QString>>;

namespace {

// Fixed clock for the loader test. Members born on 15.12 of any year count as born today, and the
// appointments at 10:00 and 16:30 lie on either side of 10:30, so finding both shows that the
// loader goes by the day and not by the hour.
const QDateTime kSimdi(QDate(2024, 12, 15), QTime(10, 30));

// Texts of the recorded messages, oldest first. Comparing the whole list checks the wording and
// the order, and also that no extra message or question came up.
QStringList mesajlar() {
    QStringList l;
    for (const auto &m : Servis::Test().mesajlar) l << m.metin;
    return l;
}

// The guard matters because last() on an empty list is undefined: when no message came, the
// comparison fails with an empty text instead of crashing the run.
QString sonMesaj() { return Servis::Test().mesajlar.isEmpty() ? QString() : Servis::Test().mesajlar.last().metin; }

// "number|name|balance" of every row of a list, top to bottom.
QStringList satirlar(const ListView *l) {
    QStringList s;
    for (int r = 0; r < l->SatirSayisi(); ++r) s << l->Metin(r, 0) + '|' + l->Metin(r, 1) + '|' + l->Metin(r, 2);
    return s;
}

// Account rows as "user|password|sender", with the password as it is stored. A row of three empty
// values reads "||", which is how the tests recognise an untouched row. The table name is joined
// into the SQL because a name can't be bound as a value, so callers must pass only fixed table
// names.
QStringList tabloSatirlari(const QString &tablo) {
    QStringList s;
    for (const Satir &r : Baglanti("parola.db").Sec("select kullanici_adi, parola, gonderen from " + tablo))
        s << r.degerler().join('|');
    return s;
}

// Text of the newest entry in the user log: sorting by rowid downwards puts the row inserted last
// at the top.
QString sonHareket() {
    return Baglanti("parola.db").Deger("select yapilan_islem from KULLANICI_HAREKETLER order by rowid desc");
}

// The texts of every element of that name, in document order.
QStringList ogeler(const QByteArray &belge, const QString &ad) {
    // The reader decodes entities, so callers compare plain text such as "pa<ss" and not its
    // escaped form. readElementText also moves the reader on to the closing tag, so the loop
    // continues behind the element.
    QStringList l;
    QXmlStreamReader r(belge);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == ad) l << r.readElementText();
    // A document that is not well formed gives the single marker text in place of whatever was
    // collected before the error, so a broken body can't pass by holding the right elements at its
    // start.
    return r.hasError() ? QStringList{"XML HATASI"} : l;
}

// Members: number, name, birth date, balance.
void uyeleriYaz(const QList<QStringList> &uyeler) {
    // Columns are bound in the order of the insert, while the caller's list starts with the
    // number. Balances go in as typed, for example "1250" or "-5,5", so the formatting seen later
    // is the loader's work.
    Baglanti m("musteriler.db");
    // Raised before use, so the first member gets code 101, the next 102, and no two members of a
    // call share one.
    int kod = 100;
    for (const QStringList &u : uyeler)
        m.Calistir("insert into KAYITLAR(manuel_kod, ceptel, adisoyadi, dogum_tarihi, son_bakiye) values(?,?,?,?,?)",
                   {QString::number(++kod), u[0], u[1], u[2], u[3]});
}

// Shows the composer and returns it. Pencere hands out the same window that TekAliciAktar fills,
// so a test may hand over recipients first and find them in the list afterwards.
SmsGonder *besteci() {
    SmsGonder *f = Pencereler::Pencere<SmsGonder>();
    f->show();
    return f;
}

// Sends a real press and release, so the button's own state decides whether anything happens. The
// test of a running send depends on that.
void tikla(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// The row must exist. It is scrolled into view first because its rectangle is taken in viewport
// coordinates, and a point outside the viewport would miss it.
void ciftTikla(ListView *l, int satir) {
    l->scrollTo(l->model()->index(satir, 0));
    // A widget gets only the double-click event from QTest: the press before it is ours.
    const QPoint nokta = l->SatirDikdortgeni(satir).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, nokta);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, nokta);
}

// Waits for the send that the last click started to come back.
bool gonderimBitti(SmsGonder *f) {
    // Running the event loop is what lets the send advance, in slices of at most 20 ms. The 30000
    // ms limit turns a hanging send into a failed test. Where no send was started the loop ends at
    // once, so callers also check the messages and the requests.
    QElapsedTimer t;
    t.start();
    while (f->Gonderiyor() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !f->Gonderiyor() && f->isEnabled();
}

} // namespace

// Qt Test runs the private slots in their order here, and a slot with a partner ending in _data
// runs once for each row of it. The HTTPS server is shared by all of them, while init puts the
// settings and the server's script back before each run. Each test builds its own TestOrtam first
// and counts on what it finds then: an empty list, no recorded messages and one empty account row
// in either provider table.
class tst_sms_pencereleri : public QObject {
    Q_OBJECT
    HttpsSunucu sunucu;

  private slots:
    // The server starts once for the whole run. If it can't, the failure here makes Qt Test skip
    // all the tests, and the server's own error text is printed as the reason.
    void initTestCase() { QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.Hata())); }

    // Runs before each test and each data row. Some tests blank or redirect these settings, so all
    // of them are written again here; otherwise a row that clears the server address would break
    // the ones after it. A new test that changes another setting should have it restored here too.
    void init() {
        // The second provider is given only the server part, and the window adds the path itself,
        // as the request check for "/smsgw-ws/sndblkex" shows. The first provider takes a complete
        // address, so its setting is built around the same server.
        Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSunucu, sunucu.Sunucu());
        Ayarlar::Yaz(SmsAyarAnahtari::MobildevAdresi, QStringLiteral("https://%1/mobildev/gonder").arg(sunucu.Sunucu()));
        Ayarlar::Yaz(SmsAyarAnahtari::BayiKodu, QStringLiteral("B77"));
        Ayarlar::Yaz(SmsAyarAnahtari::MobildevIslem, QStringLiteral("1"));
        // Lets the client accept the certificate of the loopback server. With this setting empty
        // the secure connection fails, which one of the result rows provokes on purpose.
        Ayarlar::Yaz(SmsAyarAnahtari::CaDosyasi, sunucu.CaDosyasi());
        Ayarlar::Yaz(SmsAyarAnahtari::ZamanAsimi, 10);
        // One provider has a call centre number and the other has none, so the test of the notices
        // sees both wordings: with the number in brackets and without it.
        Ayarlar::Yaz(SmsAyarAnahtari::MobildevCagriMerkezi, QStringLiteral("0850 000 00 01"));
        Ayarlar::Yaz(SmsAyarAnahtari::MutluCellCagriMerkezi, QString());
        Ayarlar::Yaz(SmsAyarAnahtari::MobildevSayfasi, QStringLiteral("https://mobildev.example/uyelik"));
        Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSayfasi, QString());
        sunucu.Senaryo({});
    }

    // ==== provider settings ==================================================

    // Each save button and key stores only its provider's three boxes, in
    // every row of its table, the password sealed; the other table is left
    // alone. Enter and F3 save the second provider wherever the focus is.
    void ayarKaydet_data() {
        // "tus" is the name of a button or a key, "odak" the box that a key is sent to, and "ilk"
        // is true when the first provider must be the one that is stored.
        QTest::addColumn<QString>("tus");
        QTest::addColumn<QString>("odak");
        QTest::addColumn<bool>("ilk");
        QTest::newRow("KAYDET -F2-") << "Button1" << "Text1" << true;
        // The key goes to a box of the second provider and the first provider must still be saved:
        // F2 belongs to a provider, not to the place of the cursor.
        QTest::newRow("F2 ikinci kutularda") << "F2" << "xpText2" << true;
        QTest::newRow("KAYDET -F3-") << "Button3" << "xpText1" << false;
        QTest::newRow("F3 ilk kutularda") << "F3" << "Text3" << false;
        // Enter stands for the second provider even in a box of the first, hence false here
        // although the key is pressed in Text1.
        QTest::newRow("Enter ilk kutuda") << "Enter" << "Text1" << false;
    }
    void ayarKaydet() {
        QFETCH(QString, tus);
        QFETCH(QString, odak);
        QFETCH(bool, ilk);
        TestOrtam ortam;
        Baglanti p("parola.db");
        // Adds a second row to each table beside the one already there. With a single row the test
        // could not tell a save that reaches every row from one that changes only the first.
        for (const char *t : {"SMS_AYAR", "SMS_AYARMCELL"})
            p.Calistir(QStringLiteral("insert into %1(kullanici_adi, parola, gonderen) values('', '', '')").arg(t));

        // The window deletes itself after a save. A QPointer turns null at that moment, so the
        // closing can be waited for without touching a dead pointer.
        QPointer<SMSAYARI> w = Pencereler::Pencere<SMSAYARI>();
        w->show();
        // Blanks are a value: stored as typed.
        QTest::keyClicks(w->Text1, " salon ");
        // The ampersand and the apostrophe further down would show up any step that treats typed
        // text as markup, as a shortcut or as part of an SQL string.
        QTest::keyClicks(w->Text2, "gizli&1");
        QTest::keyClicks(w->Text3, "SALON");
        QTest::keyClicks(w->xpText1, "kul2");
        QTest::keyClicks(w->xpText2, "ikinci'p");
        // Set directly because keyClicks sends Latin-1 characters only, and "İ" is not one of
        // them.
        w->xpText3->setText("GÜZELLİK");
        // The answer must be queued before the click or key, since the question is asked and
        // answered while that event is still being handled.
        Servis::Test().cevaplar = {true};
        QWidget *kutu = TestOrtam::Bul<QWidget>(w, odak);
        if (tus.startsWith("Button")) tikla(TestOrtam::Bul<QPushButton>(w, tus));
        else
            QTest::keyClick(kutu, tus == "F2" ? Qt::Key_F2 : tus == "F3" ? Qt::Key_F3 : Qt::Key_Return);

        const SmsSaglayici s = ilk ? SmsSaglayici::Mobildev : SmsSaglayici::MutluCell;
        // The whole exchange in its order: the provider's notice, the question, the confirmation.
        // Comparing the complete list also shows that the other provider's notice stayed away.
        QCOMPARE(mesajlar(), QStringList({SmsSaglayiciUyarisi(s), "SMS AYARLARINI KAYDETMEK İSTİYOR MUSUNUZ?.",
                                          "SMS AYARLARINIZ KAYDEDİLDİ."}));
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m[0].baslik, QString("UYARI"));
        QCOMPARE(m[0].simge, Servis::Simge::Bilgi);
        QVERIFY(m[1].soruMu);
        QCOMPARE(m[1].baslik, QCoreApplication::applicationName());
        QCOMPARE(m[2].baslik, QString("BAŞARILI."));
        // Polls while events are processed, because the window may go only once the event loop
        // runs again after the click.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(sonHareket(), QString("SMS AYARLARI"));

        const QString hedef = ilk ? "SMS_AYAR" : "SMS_AYARMCELL", diger = ilk ? "SMS_AYARMCELL" : "SMS_AYAR";
        const QString ad = ilk ? " salon " : "kul2", parola = ilk ? "gizli&1" : "ikinci'p",
                      gonderen = ilk ? "SALON" : "GÜZELLİK";
        const QStringList yazilan = tabloSatirlari(hedef);
        // Both rows must carry the new values: the one that came with the database and the one
        // added above.
        QCOMPARE(yazilan.size(), 2);
        for (const QString &r : yazilan) {
            const QStringList d = r.split('|');
            QCOMPARE(d[0], ad);
            QVERIFY(!d[1].isEmpty() && !d[1].contains(parola)); // never in the clear
            QCOMPARE(d[2], gonderen);
        }
        // The other provider's boxes were filled in as well, yet its two rows must still be empty,
        // each reading "||".
        QCOMPARE(tabloSatirlari(diger), QStringList({"||", "||"}));
        // Reads the account back the way the application does. The stored password must not
        // contain the typed one, so this shows that it can still be opened again, and that the
        // blanks around " salon " survived.
        const SmsHesap h = SmsHesapOku(s);
        QCOMPARE(QStringList({h.kullaniciAdi, h.parola, h.gonderen}), QStringList({ad, parola, gonderen}));
    }

    // The notice comes first, then the first empty box of the provider being
    // saved is reported and takes the focus; nothing is stored.
    void ayarDenetimleri_data() {
        // "bos" names the box left empty, which is also the one that must hold the focus
        // afterwards. The value "xpText*" leaves all three boxes of the second provider empty.
        QTest::addColumn<QString>("tus");
        QTest::addColumn<QString>("odak");
        QTest::addColumn<QString>("bos");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("ilk");
        QTest::newRow("ilk ad") << "Button1" << "Text2" << "Text1" << "KULLANICI ADI BOŞ OLAMAZ!" << true;
        QTest::newRow("ilk parola") << "F2" << "xpText3" << "Text2" << "PAROLA BOŞ OLAMAZ!" << true;
        QTest::newRow("ilk gönderen") << "Button1" << "Text1" << "Text3" << "GÖNDEREN BOŞ OLAMAZ!" << true;
        QTest::newRow("ikinci parola") << "Button3" << "Text1" << "xpText2" << "PAROLA BOŞ OLAMAZ!" << false;
        // Enter in a first-provider box saves the second provider, whose boxes are empty.
        QTest::newRow("Enter ilk kutuda") << "Enter" << "Text2" << "xpText*" << "KULLANICI ADI BOŞ OLAMAZ!" << false;
    }
    void ayarDenetimleri() {
        QFETCH(QString, tus);
        QFETCH(QString, odak);
        QFETCH(QString, bos);
        QFETCH(QString, mesaj);
        QFETCH(bool, ilk);
        TestOrtam ortam;
        SMSAYARI *w = Pencereler::Pencere<SMSAYARI>();
        w->show();
        // Fills every box except the one under test, so the reported box can only be that one. For
        // "xpText*" the three second boxes stay empty, and the first of them, xpText1, must be the
        // one reported.
        for (QLineEdit *k : {w->Text1, w->Text2, w->Text3, w->xpText1, w->xpText2, w->xpText3})
            if (k->objectName() != bos && !(bos == "xpText*" && k->objectName().startsWith("xp")))
                QTest::keyClicks(k, "x");
        // Yes is ready although no question may come. Should the check fail to stop the save, the
        // question would appear in the message list and the stored rows at the end would no longer
        // be empty.
        Servis::Test().cevaplar = {true};
        QWidget *kutu = TestOrtam::Bul<QWidget>(w, odak);
        // The focus starts in a different box from the expected one in every row of the data, so
        // finding it in the empty box proves that the check moved it there.
        kutu->setFocus();
        if (tus.startsWith("Button")) tikla(TestOrtam::Bul<QPushButton>(w, tus));
        else QTest::keyClick(kutu, tus == "F2" ? Qt::Key_F2 : Qt::Key_Return);

        QCOMPARE(mesajlar(),
                 QStringList({SmsSaglayiciUyarisi(ilk ? SmsSaglayici::Mobildev : SmsSaglayici::MutluCell), mesaj}));
        QCOMPARE(Servis::Test().mesajlar[1].simge, Servis::Simge::Dur);
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString("UYARI"));
        QCOMPARE(w->focusWidget()->objectName(), bos == "xpText*" ? QString("xpText1") : bos);
        QVERIFY(w->isVisible());
        // One untouched row from each table, so nothing was written for either provider.
        QCOMPARE(tabloSatirlari("SMS_AYAR") + tabloSatirlari("SMS_AYARMCELL"), QStringList({"||", "||"}));
    }

    // No to the question keeps the window and its values and stores nothing;
    // a save closes the window, and the next opening shows empty boxes again.
    // Passwords show as stars; a sender takes at most fifteen characters.
    void ayarHayirVeYenidenAcilis() {
        TestOrtam ortam;
        QPointer<SMSAYARI> w = Pencereler::Pencere<SMSAYARI>();
        w->show();
        QCOMPARE(w->Text2->echoMode(), QLineEdit::Password);
        QCOMPARE(w->xpText2->echoMode(), QLineEdit::Password);
        QTest::keyClicks(w->xpText1, "kul");
        QTest::keyClicks(w->xpText2, "p");
        QTest::keyClicks(w->xpText3, "ABCDEFGHIJKLMNOPQRST");
        // Twenty letters are typed and the first fifteen, A to O, remain: the box drops what is
        // over the limit and does not refuse the whole text.
        QCOMPARE(w->xpText3->text(), QString("ABCDEFGHIJKLMNO"));
        Servis::Test().cevaplar = {false};
        tikla(w->Button3);
        // The pointer is tested before it is used, so a window that closed in spite of the No
        // fails the check and does not crash it.
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->xpText1->text(), QString("kul"));
        QCOMPARE(tabloSatirlari("SMS_AYARMCELL"), QStringList({"||"}));

        Servis::Test().cevaplar = {true};
        tikla(w->Button3);
        QTRY_VERIFY(w.isNull());
        // Only the user name is compared, as the second field holds the sealed password.
        QCOMPARE(tabloSatirlari("SMS_AYARMCELL").first().section('|', 0, 0), QString("kul"));
        // The pointer is null here, so Pencere has to build a new window. Its boxes must be empty
        // even though "kul" was stored a moment ago: the window does not load the saved account.
        w = Pencereler::Pencere<SMSAYARI>();
        for (QLineEdit *k : {w->Text1, w->Text2, w->Text3, w->xpText1, w->xpText2, w->xpText3})
            QVERIFY(k->text().isEmpty());
    }

    // A table without its row stores nothing: the save says so and the
    // window stays open.
    void ayarSatirYok() {
        TestOrtam ortam;
        // Removes the only row of the first provider, so the save finds nothing to write into. The
        // user must be told about it instead of getting the success message.
        Baglanti("parola.db").Calistir("delete from SMS_AYAR");
        SMSAYARI *w = Pencereler::Pencere<SMSAYARI>();
        w->show();
        for (QLineEdit *k : {w->Text1, w->Text2, w->Text3}) QTest::keyClicks(k, "x");
        Servis::Test().cevaplar = {true};
        tikla(w->Button1);
        QCOMPARE(sonMesaj(), QString("SMS AYARLARININ KAYDI VERİTABANINDA BULUNAMADI. AYARLAR KAYDEDİLEMEDİ."));
        QVERIFY(w->isVisible());
    }

    // The pictures show the notice, then open the provider's page; the
    // notice cites the call centre and dealer code that are set.
    void ayarSayfalari() {
        // Three clicks give three notices but only two opened pages: a page setting of a single
        // blank counts as not set. The setting is changed while the window stays open, so it has
        // to be read at each click.
        TestOrtam ortam;
        SMSAYARI *w = Pencereler::Pencere<SMSAYARI>();
        w->show();
        tikla(w->Image1);
        Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSayfasi, QStringLiteral("https://mutlucell.example"));
        tikla(w->Image2);
        Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSayfasi, QStringLiteral(" "));
        tikla(w->Image2);
        QCOMPARE(Servis::Test().acilanAdresler,
                 QStringList({"https://mobildev.example/uyelik", "https://mutlucell.example"}));
        const QStringList m = mesajlar();
        QCOMPARE(m.size(), 3);
        QVERIFY2(m[0].contains("MOBİLDEV ÇAĞRI MERKEZİNİ (0850 000 00 01) ARAYARAK BAYİ KODUMUZU (B77) BİLDİRMENİZ"),
                 qPrintable(m[0]));
        // No number is set for this provider, so the words run on without brackets. The third
        // message must equal this one: a blank page address changes what is opened, not what is
        // said.
        QVERIFY2(m[1].contains("MUTLUCELL ÇAĞRI MERKEZİNİ ARAYARAK KULLANICI ADI VE PAROLA ALMANIZ"), qPrintable(m[1]));
        QCOMPARE(m[2], m[1]);
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
    }

    // Every command that opens the settings or the composer.
    void acanlar() {
        // Modal windows are recorded here instead of holding up the test, so six commands can be
        // triggered in a row and their windows compared in one list.
        TestOrtam ortam;
        Form1 *ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        ana->smsayars->trigger();
        Pencereler::Pencere<Form2>()->aicAlphaImage1->click();
        Pencereler::Pencere<Araclarim>()->Button7->click();
        ana->Button2->click();
        ana->smsgonder11->trigger();
        Pencereler::Pencere<SmsGonder>()->Button3->click();
        QStringList acilan;
        // A null entry is written as a word of its own, so the list keeps its length and a failure
        // shows which command it belongs to.
        for (QWidget *w : Servis::Test().modalGosterilenler) acilan << (w ? w->objectName() : "silinmiş");
        QCOMPARE(acilan, QStringList({"SMSAYARI", "SMSAYARI", "SMSAYARI", "SmsGonder", "SmsGonder", "SMSAYARI"}));

        // Without the flag the composer does not open.
        Servis::Test().modalGosterilenler.clear();
        // The right to send is a flag on the user's row. The windows are then removed and the user
        // is set again, so that a value read before the change can't decide the click.
        Baglanti("parola.db").Calistir("update KULLANICILAR set smsgonder = '0' where kullanici_adi = 'TEST-1'");
        Pencereler::HepsiniKaldir();
        ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        ana->Button2->click();
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
    }

    // ==== composer ===========================================================

    void besteciAcilis() {
        TestOrtam ortam;
        SmsGonder *f = besteci();
        QCOMPARE(f->windowTitle(), QString("Toplu Sms Gönderici"));
        QVERIFY(f->Option2->isChecked() && !f->Option1->isChecked());
        // Recipient count and message length are joined, so "00" means that both labels show 0.
        QCOMPARE(f->Label38->text() + f->Label35->text(), QString("00"));
        QCOMPARE(f->Text3->text(), QString("İletim Durumu"));
        QCOMPARE(f->ListView4->SatirSayisi(), 0);
        QCOMPARE(f->ListView4->Baslik(0) + f->ListView4->Baslik(1) + f->ListView4->Baslik(2),
                 QString("NumaralarÜye Adı SoyadıBakiyesi"));
        QVERIFY(!f->Check1->isChecked() && !f->Check2->isChecked());
        QTest::keyClick(f, Qt::Key_Escape);
        // Escape must not only hide the composer but unload it, and closing it writes its title to
        // the user log.
        QTRY_VERIFY(!Pencereler::YukluMu<SmsGonder>());
        QCOMPARE(sonHareket(), QString("Toplu Sms Gönderici"));
    }

    // Each loader button replaces the list (a handed-over row goes too),
    // writes the count and selects the first row.
    void yukleyiciler_data() {
        // "dugme" is the object name of the loader button, "beklenen" the rows it must produce as
        // "number|name|balance", in list order.
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("Tüm Üyelere") << "Button8"
                                     << QStringList{"5321234567|ON|1.250,00", "05321234567|ONBIR|0,00",
                                                    "(532)123456|PARANTEZ|-5,50", "05300000002|DOĞUM|12,00"};
        // Debtors have a balance above zero. The 0,00 of ONBIR puts that member neither here nor
        // among the creditors of the next row.
        QTest::newRow("Borçlu Üyelere") << "Button7"
                                        << QStringList{"5321234567|ON|1.250,00", "05300000002|DOĞUM|12,00"};
        QTest::newRow("Alacaklı Üyelere") << "Button10" << QStringList{"(532)123456|PARANTEZ|-5,50"};
        // Day and month decide, not the year: 1985 and 2001 both match 15.12. DOKUZ and ONIKI have
        // the same birthday but stay out because of their numbers.
        QTest::newRow("Bgn. Doğanlar") << "Button1"
                                       << QStringList{"05321234567|ONBIR|0,00", "05300000002|DOĞUM|12,00"};
        // Two appointments on the same day give two rows for the same person, as the list does not
        // merge equal numbers. Last year's and tomorrow's are left out, and an appointment has no
        // balance to show.
        QTest::newRow("Bgn. Randevu") << "Button6"
                                      << QStringList{"05311111111|RANDEVU BİR|", "05311111111|RANDEVU BİR|"};
    }
    void yukleyiciler() {
        QFETCH(QString, dugme);
        QFETCH(QStringList, beklenen);
        TestOrtam ortam;
        // Must come before the button is clicked, as the loaders for birthdays and appointments
        // compare with this clock.
        Bicim::SaatiKur(kSimdi);
        // The numbers have 9, 10, 11, 12, 11 and 11 characters, and only those of 10 or 11 get
        // into the list. "(532)123456" holds nine digits but counts as eleven characters with its
        // brackets, so the length of the text decides and not its digits.
        uyeleriYaz({{"532123456", "DOKUZ", "15.12.1990", "100"},
                    {"5321234567", "ON", "14.12.1990", "1250"},
                    {"05321234567", "ONBIR", "15.12.1985", "0,00"},
                    {"053212345678", "ONIKI", "15.12.1990", "100"},
                    {"(532)123456", "PARANTEZ", "01.01.1990", "-5,5"},
                    {"05300000002", "DOĞUM", "15.12.2001", "12,00"}});
        Baglanti d("data.db");
        for (const QStringList &r : QList<QStringList>{{"15.12.2024 10:00:00", "05311111111", "RANDEVU BİR"},
                                                       {"15.12.2023 10:00:00", "05311111112", "GEÇEN YIL"},
                                                       {"15.12.2024 16:30:00", "05311111111", "RANDEVU BİR"},
                                                       {"16.12.2024 10:00:00", "05311111113", "YARIN"}})
            d.Calistir("insert into RANDEVULAR(tarih, ceptelefonu, uye_adi) values(?,?,?)", {r[0], r[1], r[2]});

        // Puts one row into the list beforehand, so the test can tell a loader that replaces the
        // list from one that appends to it.
        SmsGonder::TekAliciAktar("05559999999", "DEVREDİLEN", "7,00");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        QCOMPARE(f->ListView4->SatirSayisi(), 1);
        tikla(TestOrtam::Bul<QPushButton>(f, dugme));
        QCOMPARE(satirlar(f->ListView4), beklenen);
        QCOMPARE(f->Label38->text(), QString::number(beklenen.size()));
        QCOMPARE(f->ListView4->SeciliSatir(), 0);
        // Rows from a loader carry a tag. Rows that were picked or handed over have none, which
        // the other tests check with isNull.
        for (int r = 0; r < f->ListView4->SatirSayisi(); ++r) QVERIFY(!f->ListView4->Etiket(r).toString().isEmpty());
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // A loader whose query fails shows the error and leaves the list empty.
    void yukleyiciHatasi() {
        // Dropping the table makes the member query fail. The row handed over before must be gone
        // all the same and the count back at 0, so a failed load can't leave old recipients behind
        // to be sent to.
        TestOrtam ortam;
        SmsGonder::TekAliciAktar("05559999999", "DEVREDİLEN", "7,00");
        Baglanti("musteriler.db").Calistir("drop table KAYITLAR");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        tikla(f->Button8);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(sonMesaj().contains("KAYITLAR"));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("HATA"));
        QCOMPARE(f->ListView4->SatirSayisi(), 0);
        QCOMPARE(f->Label38->text(), QString("0"));
        // The picker shows its failure the same way.
        tikla(f->Button2);
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QVERIFY(sonMesaj().contains("KAYITLAR"));
    }

    // The picker: members by name, the keyword search on Enter, a double
    // click adds a member with a mobile number (twice picked: two rows) and
    // writes both counts; a member without one adds nothing; an empty list
    // answers with a message; Esc closes the picker and logs nothing.
    void secici() {
        TestOrtam ortam;
        uyeleriYaz({{"05321234567", "İPEK ŞEN", "", "10,00"},
                    {"123", "CAN ÇELİK", "", "abc"},
                    {"05551112233", "ÇAĞLA İNCE", "", "-1,00"}});
        SmsGonder *f = besteci();
        tikla(f->Button2);
        QPointer<Form81> s = Pencereler::VarsaPencere<Form81>();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->windowTitle(), QString("HIZLI ÜYE LİSTESİNDEN SEÇ"));
        // The members were written in another order. The expected one follows the Turkish
        // alphabet, with C before Ç and both before İ, which a comparison by character code would
        // not give for Ç.
        QCOMPARE(s->ListView5->SutunMetinleri(1), QStringList({"CAN ÇELİK", "ÇAĞLA İNCE", "İPEK ŞEN"}));
        QCOMPARE(s->Label3->text(), QString("0"));

        ciftTikla(s->ListView5, 2);
        ciftTikla(s->ListView5, 2);
        QCOMPARE(satirlar(f->ListView4), QStringList({"05321234567|İPEK ŞEN|10,00", "05321234567|İPEK ŞEN|10,00"}));
        QCOMPARE(f->Label38->text(), QString("2"));
        QCOMPARE(s->Label3->text(), QString("2"));
        QVERIFY(f->ListView4->Etiket(0).isNull());
        // CAN ÇELİK comes first in the list. The refusal is silent: no row, no message, and the
        // count stays at 2.
        ciftTikla(s->ListView5, 0); // "123" is no mobile number
        QCOMPARE(f->ListView4->SatirSayisi(), 2);
        QVERIFY(Servis::Test().mesajlar.isEmpty());

        // Typed in small letters and found as "ÇAĞLA İNCE", so the search ignores case for Turkish
        // letters too. The text is set directly because "ğ" can't be sent by keyClicks.
        s->Text3->setText("çağla");
        QTest::keyClick(s->Text3, Qt::Key_Return);
        QCOMPARE(s->ListView5->SutunMetinleri(1), QStringList({"ÇAĞLA İNCE"}));
        ciftTikla(s->ListView5, 0);
        // Row 2 is the third one, behind the two copies of İPEK ŞEN: a new search in the picker
        // leaves the composer's list alone.
        QCOMPARE(f->ListView4->Metin(2, 2), QString("-1,00"));
        QCOMPARE(s->Label3->text(), QString("3"));

        s->Text3->setText("ZEYNEP");
        tikla(s->Button28);
        QCOMPARE(s->ListView5->SatirSayisi(), 0);
        // ciftTikla needs an existing row to aim at, so in the empty list the double click goes to
        // a fixed point of the viewport.
        QTest::mouseDClick(s->ListView5->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(sonMesaj(), QString("KAYITLI ÜYE YOK!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("UYARI!"));

        // Counted before Escape and compared afterwards: closing the picker must add no entry to
        // the log, unlike closing the composer.
        const QString hareket = Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER");
        QTest::keyClick(s->Text3, Qt::Key_Escape);
        QTRY_VERIFY(s.isNull());
        QVERIFY(f->isVisible());
        QCOMPARE(Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER"), hareket);
    }

    // "Seçileni Çıkart" and a double click remove the selected row and
    // write the count; an empty list answers with a message.
    void cikart() {
        TestOrtam ortam;
        uyeleriYaz({{"05320000001", "BİR", "", "1"}, {"05320000002", "İKİ", "", "2"}, {"05320000003", "ÜÇ", "", "3"}});
        SmsGonder *f = besteci();
        tikla(f->Button8);
        // Selects the middle row, so a removal that took the first or last one by mistake would
        // show in the names that remain.
        f->ListView4->SeciliSatiriYap(1);
        tikla(f->Button4);
        QCOMPARE(f->ListView4->SutunMetinleri(1), QStringList({"BİR", "ÜÇ"}));
        QCOMPARE(f->Label38->text(), QString("2"));
        ciftTikla(f->ListView4, 0);
        QCOMPARE(f->ListView4->SutunMetinleri(1), QStringList({"ÜÇ"}));
        QCOMPARE(f->Label38->text(), QString("1"));
        // No row is selected by hand before this click. The last row must still be selected after
        // the double click removed its neighbour, or the count would not reach 0.
        tikla(f->Button4);
        QCOMPARE(f->Label38->text(), QString("0"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Only now, with the list empty, does a removal answer with a message; the three before it
        // stayed silent.
        tikla(f->Button4);
        QCOMPARE(sonMesaj(), QString("LİSTEDEN ÇIKARTILACAK NUMARA YOK!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("NUMARA YOK."));
    }

    // Ticking appends the placeholder at the very end; unticking removes
    // every copy, also typed ones; the length label follows every change.
    void yerTutucular() {
        TestOrtam ortam;
        SmsGonder *f = besteci();
        QTest::keyClicks(f->Text2, "Merhaba ");
        QCOMPARE(f->Label35->text(), QString("8"));
        // On, off and on again must leave exactly one copy. "Merhaba " has 8 characters and the
        // placeholder 12, which gives the 20 checked below.
        tikla(f->Check1);
        tikla(f->Check1);
        tikla(f->Check1);
        QCOMPARE(f->Text2->toPlainText(), QString("Merhaba #ADI_SOYADI#"));
        QCOMPARE(f->Label35->text(), QString("20"));
        QCOMPARE(f->Text2->textCursor().position(), 20);
        // Ticking a box hands the focus back to the text with the cursor at the end, so the user
        // can go on typing, as the next keys do.
        QCOMPARE(f->focusWidget(), f->Text2);
        QTest::keyClicks(f->Text2, ", borc #ADI_SOYADI#");
        tikla(f->Check2);
        QCOMPARE(f->Text2->toPlainText(), QString("Merhaba #ADI_SOYADI#, borc #ADI_SOYADI##BORCU#"));
        // Unticking removes both copies, the ticked and the typed one, and leaves the surrounding
        // text and the other placeholder as they are. What remains is 8 + 7 + 7 = 22 characters.
        tikla(f->Check1);
        QCOMPARE(f->Text2->toPlainText(), QString("Merhaba , borc #BORCU#"));
        QCOMPARE(f->Label35->text(), QString("22"));
    }

    // A hand-over adds its row and shows the composer, leaving the count as
    // it was; an empty number is refused with a message.
    void devir() {
        TestOrtam ortam;
        uyeleriYaz({{"05320000001", "BİR", "", "1"}});
        SmsGonder *f = besteci();
        tikla(f->Button8);
        // "0532 111" is too short for a loader but is accepted here: a hand-over refuses only an
        // empty number.
        SmsGonder::TekAliciAktar("0532 111", "AYŞE YILMAZ", "1.250,00");
        QCOMPARE(Servis::Test().modalGosterilenler, QList<QWidget *>({f}));
        QCOMPARE(satirlar(f->ListView4), QStringList({"05320000001|BİR|1,00", "0532 111|AYŞE YILMAZ|1.250,00"}));
        QVERIFY(f->ListView4->Etiket(1).isNull());
        // The label still shows the 1 written by the loader although the list now has two rows.
        // Only loading, picking and removing update it.
        QCOMPARE(f->Label38->text(), QString("1"));

        // The refused hand-over leaves no trace but its message: the composer is not shown a
        // second time and no row is added.
        SmsGonder::TekAliciAktar("", "NUMARASIZ", "1,00");
        QCOMPARE(sonMesaj(), QString("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("BİLGİ"));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 1);
        QCOMPARE(f->ListView4->SatirSayisi(), 2);
    }

    // The member card's "Sms Gönder!": the number, name and balance as the
    // card shows them, whatever the number looks like.
    void kartDevri() {
        TestOrtam ortam;
        // The name has an ampersand and an apostrophe and the number has blanks, so any cleaning
        // or escaping on the way from the card to the list would change the expected row.
        Form3 *k = UyeKarti::KartAc(UyeKarti::UyeEkle({.ad = "AYŞE & 'YILMAZ'", .cep = "0532 123 45 67"}));
        QVERIFY(k);
        SmsGonder *f = besteci();
        // Taken from the card before the click, because the row must show the balance the user
        // sees there.
        const QString bakiye = k->Label12->text();
        QVERIFY(!bakiye.isEmpty());
        tikla(k->Button14);
        QCOMPARE(Servis::Test().modalGosterilenler.last(), f);
        QCOMPARE(satirlar(f->ListView4), QStringList({"0532 123 45 67|AYŞE & 'YILMAZ'|" + bakiye}));
        QVERIFY(f->ListView4->Etiket(0).isNull());
        QCOMPARE(f->Label38->text(), QString("0"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Once the composer closes the card reads the member again: a sale
        // made meanwhile shows in the balance.
        QCOMPARE(bakiye, QString("0,00"));
        // The sale is tied to the member by the code and name shown on the card. Its total of 250
        // with nothing paid has to turn the balance from 0,00 into 250,00.
        Baglanti("data.db").Calistir(
            "insert into SATISLAR(accesskodu, uyeadi, toplamtutar, tarih, islem_id) values(?, ?, '250', "
            "'01.03.2024 12:00:00', '454545')",
            {k->access_kodu->text(), k->uye_adi->text()});
        f->close();
        QTRY_COMPARE(k->Label12->text(), QString("250,00"));
    }

    // ==== sending ============================================================

    // Nothing to send, or No to the question: no request goes out and the
    // list and message stay.
    void gonderDenetimleri() {
        TestOrtam ortam;
        SmsGonder *f = besteci();
        // Both the message and the list are empty here, and the message is the one complained
        // about, so it is checked first. The cursor goes to the box that needs filling.
        tikla(f->Button5);
        QCOMPARE(sonMesaj(), QString("GÖNDERİLECEK MESAJ YOK!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("MESAJ YOK"));
        QCOMPARE(f->focusWidget(), f->Text2);
        f->Text2->setPlainText("Merhaba");
        tikla(f->Button5);
        QCOMPARE(sonMesaj(), QString("MESAJ GÖNDERİLECEK NUMARA YOK!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("NUMARA YOK"));
        SmsGonder::TekAliciAktar("05320000001", "A", "");
        // Option1 is the first provider and Option2 the second, so the two questions must name
        // them in this order. Each one is answered with No.
        for (QRadioButton *o : {f->Option1, f->Option2}) {
            tikla(o);
            Servis::Test().cevaplar = {false};
            tikla(f->Button5);
            QVERIFY(!f->Gonderiyor());
        }
        // Skips the two refusals from above and leaves only the questions.
        QCOMPARE(mesajlar().mid(2), QStringList({"MOBİLDEV İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?.",
                                                 "MUTLUCELL İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?."}));
        QCOMPARE(sunucu.Istekler().size(), 0);
        QCOMPARE(f->ListView4->SatirSayisi(), 1);
        QCOMPARE(f->Text2->toPlainText(), QString("Merhaba"));
    }

    // The account saved through the settings window goes out with the
    // composer's rows and message: one request per row in list order, the
    // body byte for byte, the placeholders filled per recipient.
    void mutluCellGovdesi() {
        TestOrtam ortam;
        QPointer<SMSAYARI> a = Pencereler::Pencere<SMSAYARI>();
        // User name and password hold all five characters that XML has to escape, so the expected
        // body shows each of their entities.
        a->xpText1->setText("kul&1");
        a->xpText2->setText("p'<>\"");
        a->xpText3->setText("SALON ÇİÇEK");
        Servis::Test().cevaplar = {true};
        tikla(a->Button3);
        QTRY_VERIFY(a.isNull());

        SmsGonder::TekAliciAktar("05321234567", "AYŞE & 'ŞÜKRÜ' <ĞÖÇ>", "1.250,00");
        // A name that contains a placeholder itself, which shows the order in which the two are
        // filled in.
        SmsGonder::TekAliciAktar("5329876543", "#BORCU# HANIM", "-3,00");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        f->Text2->setPlainText("Sayın #ADI_SOYADI# borç=#BORCU# #borcu# & iyi günler <ı>");
        // Drops the messages of the settings window, so the comparison below sees only those of
        // the send.
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {true};
        // One scripted answer serves both requests; the result tests with several recipients rely
        // on the same.
        sunucu.Senaryo({{200, "$1234#1.0"}});
        tikla(f->Button5);
        QVERIFY(gonderimBitti(f));
        QCOMPARE(mesajlar(), QStringList({"MUTLUCELL İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?.", SmsBasariMesaji}));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("İŞLEM TAMAM"));
        QCOMPARE(f->Text3->text(), QString("İletim Durumu"));
        const auto istekler = sunucu.Istekler();
        QCOMPARE(istekler.size(), 2);
        QCOMPARE(istekler[0].yol, QString("/smsgw-ws/sndblkex"));
        // Compared byte for byte, blanks and quotes included, so any change to the way the request
        // is put together fails here. The literal is split after some letters because a C++ hex
        // escape takes in every hex digit that follows: without the break, the E of "EK" would
        // become part of the escape before it.
        QCOMPARE(istekler[0].govde,
                 QByteArray("<?xml version='1.0' encoding='UTF-8'?><smspack ka= 'kul&amp;1' "
                            "pwd='p&apos;&lt;&gt;&quot;' org='SALON \xc3\x87\xc4\xb0\xc3\x87"
                            "EK' ><mesaj><metin> Say\xc4\xb1n AY\xc5\x9e"
                            "E &amp; &apos;\xc5\x9e\xc3\x9cKR\xc3\x9c&apos; &lt;\xc4\x9e\xc3\x96\xc3\x87&gt; "
                            "bor\xc3\xa7=1.250,00 #borcu# &amp; iyi g\xc3\xbcnler &lt;\xc4\xb1&gt; </metin>"
                            "<nums> 05321234567 </nums></mesaj></smspack>"));
        // The name goes in first, so its "#BORCU#" becomes the balance.
        QVERIFY(istekler[1].govde.contains("<metin> Say\xc4\xb1n -3,00 HANIM bor\xc3\xa7=-3,00 #borcu# "));
        // The number goes out as it stands in the list; no leading zero is added.
        QVERIFY(istekler[1].govde.contains("<nums> 5329876543 </nums>"));
        QVERIFY(istekler[0].baslik("Content-Type").isNull());
        // The send keeps the list and the message.
        QCOMPARE(f->ListView4->SatirSayisi(), 2);
        QVERIFY(!f->Text2->toPlainText().isEmpty());
    }

    // What the user is told after a send through the second provider.
    void mutluCellSonuclari_data() {
        // "durum" selects a setting to spoil and is empty for a normal run. "mesaj" is the
        // beginning of the expected text and "istek" the number of requests that must reach the
        // server.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<Yanitlar>("yanitlar");
        QTest::addColumn<int>("alici");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("istek");
        QTest::newRow("başarı") << "" << Yanitlar{{200, "$1#1.0"}} << 2 << SmsBasariMesaji << 2;
        // A wrong password or no credit stops the send at the first reply.
        QTest::newRow("23 durdurur") << "" << Yanitlar{{200, "23"}, {200, "$1#1.0"}} << 40
                                     << "SMS GÖNDERİMİ DURDURULDU: 40 ALICIDAN 40 TANESİNE GÖNDERİLEMEDİ.\n"
                                        "SERVER: 23: Kullanıcı adı ya da parolanız hatalı."
                                     << 1;
        // Two recipients were accepted before the third was refused, so 3 - 2 = 1 is reported as
        // not sent.
        QTest::newRow("sonda 22") << "" << Yanitlar{{200, "$1#1.0"}, {200, "$2#1.0"}, {200, "22"}} << 3
                                  << "SMS GÖNDERİMİ DURDURULDU: 3 ALICIDAN 1 TANESİNE GÖNDERİLEMEDİ.\n"
                                     "SERVER: 22: Kontörünüz yetersiz."
                                  << 3;
        // A server that can't be reached is reported as a failed send and not as a stopped one,
        // with all recipients counted as not sent.
        QTest::newRow("sunucu durmuş") << "durmus" << Yanitlar{} << 2
                                       << "SMS GÖNDERİMİ BAŞARISIZ OLDU: 2 ALICIDAN 2 TANESİNE GÖNDERİLEMEDİ.\n"
                                          "SUNUCUYA BAĞLANILAMADI"
                                       << 0;
        // Without the CA file the certificate can't be verified. The connection ends before a
        // request is made, hence 0 requests although an answer is scripted.
        QTest::newRow("CA ayarı yok") << "ca" << Yanitlar{{200, "$1#1.0"}} << 1
                                      << "SMS GÖNDERİMİ BAŞARISIZ OLDU: 1 ALICIDAN 1 TANESİNE GÖNDERİLEMEDİ.\n"
                                         "SUNUCUYLA GÜVENLİ BAĞLANTI KURULAMADI"
                                      << 0;
        QTest::newRow("sunucu ayarı yok") << "ayarsiz" << Yanitlar{} << 1
                                          << "MUTLUCELL SMS SUNUCUSUNUN ADRESİ AYARLANMAMIŞ. HİÇBİR SMS GÖNDERİLMEDİ."
                                          << 0;
    }
    void mutluCellSonuclari() {
        QFETCH(QString, durum);
        QFETCH(Yanitlar, yanitlar);
        QFETCH(int, alici);
        QFETCH(QString, mesaj);
        QFETCH(int, istek);
        TestOrtam ortam;
        // Started and stopped again, which gives an address that was valid a moment ago but where
        // nothing listens any more. A made-up port might belong to another program.
        HttpsSunucu durmus;
        if (durum == "durmus") {
            QVERIFY(durmus.Baslat());
            durmus.Durdur();
            Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSunucu, durmus.Sunucu());
        } else if (durum == "ca") {
            Ayarlar::Yaz(SmsAyarAnahtari::CaDosyasi, QString());
        } else if (durum == "ayarsiz") {
            Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSunucu, QString());
        }
        // From the eleventh recipient on the number has 12 characters, which a loader would leave
        // out, but a hand-over takes it. That gives forty different rows without a member table.
        for (int i = 0; i < alici; ++i) SmsGonder::TekAliciAktar(QString("0532000000%1").arg(i), "A", "");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        f->Text2->setPlainText("m");
        sunucu.Senaryo(yanitlar);
        Servis::Test().cevaplar = {true};
        tikla(f->Button5);
        QVERIFY(gonderimBitti(f));
        // Only the beginning is compared, because details may follow it. On failure the whole
        // message is printed.
        QVERIFY2(sonMesaj().startsWith(mesaj), qPrintable(sonMesaj()));
        QCOMPARE(Servis::Test().mesajlar.size(), 2); // the question, then one message
        QCOMPARE(Servis::Test().mesajlar.last().simge, mesaj == SmsBasariMesaji ? Servis::Simge::Bilgi : Servis::Simge::Dur);
        QCOMPARE(sunucu.Istekler().size(), istek);
    }

    // The first provider: one document for the whole list under the user
    // name with the dealer code; the reply goes into the status box.
    void mobildev_data() {
        // "yanit" is the server's reply and "text3" what the status box must show afterwards.
        // "durum" works as in the test of the second provider.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("text3");
        // A reply with an ID counts as success and "01" as failure, but either one is shown in the
        // status box as it came.
        QTest::newRow("ID") << "" << "ID:1234" << SmsBasariMesaji << "ID:1234";
        QTest::newRow("01") << "" << "01" << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCU YANITI: 01" << "01";
        // No reply arrives, so the status box is emptied. In the next row no send is tried and it
        // keeps its first text.
        QTest::newRow("sunucu durmuş") << "durmus" << "" << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCUYA BAĞLANILAMADI"
                                       << "";
        QTest::newRow("adres ayarı yok") << "ayarsiz" << ""
                                         << "MOBİLDEV SMS SUNUCUSUNUN ADRESİ AYARLANMAMIŞ. HİÇBİR SMS GÖNDERİLMEDİ."
                                         << "İletim Durumu";
    }
    void mobildev() {
        QFETCH(QString, durum);
        QFETCH(QString, yanit);
        QFETCH(QString, mesaj);
        QFETCH(QString, text3);
        TestOrtam ortam;
        // Stored directly and not through the settings window, whose saving has a test of its own.
        SmsHesapKaydet(SmsSaglayici::Mobildev, {"salon", "pa<ss", "GONDEREN"});
        HttpsSunucu durmus;
        if (durum == "durmus") {
            QVERIFY(durmus.Baslat());
            durmus.Durdur();
            Ayarlar::Yaz(SmsAyarAnahtari::MobildevAdresi, QStringLiteral("https://%1/x").arg(durmus.Sunucu()));
        } else if (durum == "ayarsiz") {
            Ayarlar::Yaz(SmsAyarAnahtari::MobildevAdresi, QString());
        }
        SmsGonder::TekAliciAktar("05321234567", "AYŞE & <ŞÜKRÜ>", "1.250,00");
        SmsGonder::TekAliciAktar("5329876543", "O'NEIL", "");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        tikla(f->Option1);
        f->Text2->setPlainText("Sayın #ADI_SOYADI#, borç #BORCU#.");
        sunucu.Senaryo({{200, yanit}});
        Servis::Test().cevaplar = {true};
        tikla(f->Button5);
        QVERIFY(gonderimBitti(f));
        QVERIFY2(sonMesaj().startsWith(mesaj), qPrintable(sonMesaj()));
        QCOMPARE(f->Text3->text(), text3);
        const auto istekler = sunucu.Istekler();
        // Only the rows with an empty "durum" get through to the server. The others end at the
        // return below, as there is no document to look into.
        QCOMPARE(istekler.size(), durum.isEmpty() ? 1 : 0);
        if (istekler.isEmpty()) return;
        const QByteArray &b = istekler[0].govde;
        QCOMPARE(istekler[0].yol, QString("/mobildev/gonder"));
        // User name and dealer code are joined by a hyphen: "salon" and "B77" become "salon-B77".
        QCOMPARE(ogeler(b, "UserName"), QStringList{"salon-B77"});
        QCOMPARE(ogeler(b, "PassWord"), QStringList{"pa<ss"});
        QCOMPARE(ogeler(b, "Action"), QStringList{"1"});
        // An empty balance leaves nothing in place of its placeholder, hence the blank before the
        // last full stop. One document holds a text and a number for each recipient, in list
        // order.
        QCOMPARE(ogeler(b, "Mesgbody"), QStringList({"Sayın AYŞE & <ŞÜKRÜ>, borç 1.250,00.", "Sayın O'NEIL, borç ."}));
        QCOMPARE(ogeler(b, "Number"), QStringList({"05321234567", "5329876543"}));
        // The check above sees decoded text, so the raw bytes are looked at as well: UTF-8
        // letters, with the ampersand and the angle brackets escaped.
        QVERIFY(b.contains("<Mesgbody>Say\xc4\xb1n AY\xc5\x9e" "E &amp; &lt;\xc5\x9e\xc3\x9cKR\xc3\x9c&gt;, bor"));

        // The sender stays with the window and starts a new batch at each send.
        f->ListView4->Sil(1);
        sunucu.Senaryo({{200, yanit}});
        Servis::Test().cevaplar = {true};
        tikla(f->Button5);
        QVERIFY(gonderimBitti(f));
        // The second send must hold only the row that is left. A sender that kept its earlier
        // batch would repeat the first number and still carry the removed one.
        QCOMPARE(ogeler(sunucu.Istekler().value(0).govde, "Number"), QStringList{"05321234567"});
    }

    // While a send runs the window keeps painting but takes no second click
    // and does not close; every recipient gets exactly one request.
    void gonderimSurerken() {
        TestOrtam ortam;
        for (int i = 0; i < 3; ++i) SmsGonder::TekAliciAktar(QString("0532000000%1").arg(i), "A", "");
        SmsGonder *f = Pencereler::Pencere<SmsGonder>();
        f->Text2->setPlainText("m");
        sunucu.Senaryo({{200, "$1#1.0"}}, 0.3);
        // Two answers for a single expected question: if a second click did get through, its
        // question would be confirmed and the extra send would show in the messages and in the
        // request count.
        Servis::Test().cevaplar = {true, true};
        tikla(f->Button5);
        // The click returns while the send is still going on, so the rest of it runs in the event
        // loop. The window is disabled for that time.
        QVERIFY(f->Gonderiyor());
        QVERIFY(!f->isEnabled());
        // Four attempts to disturb the send: a mouse click, a direct click on the button, Escape
        // and close. Events are then processed so that a delayed effect would show before the
        // checks.
        tikla(f->Button5);
        f->Button5->click();
        QTest::keyClick(f, Qt::Key_Escape);
        f->close();
        QCoreApplication::processEvents();
        QVERIFY(f->isVisible());
        // Only the first question so far: neither a second question nor an early success message.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        // It paints meanwhile.
        QVERIFY(!f->grab().isNull());
        QVERIFY(gonderimBitti(f));
        QCOMPARE(mesajlar(), QStringList({"MUTLUCELL İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?.", SmsBasariMesaji}));
        // One request for each of the three recipients, so the blocked clicks neither repeated nor
        // dropped any.
        QCOMPARE(sunucu.Istekler().size(), 3);
        QVERIFY(f->Button5->isEnabled());
    }
};

// Provides main with an application object and runs the slots of the class. The moc file has to be
// included after it because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_sms_pencereleri)
#include "tst_sms_pencereleri.moc"

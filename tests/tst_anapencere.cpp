// The main window after a real sign-in: captions, menus and buttons, the
// birthday and appointment indicators, the clock, the refused close and the
// safe exit.
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "account/Form45.h"
#include "UyeKarti.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/Form77.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Each test builds its TestOrtam before calling this. Rows the window should find at start-up must
// be inserted before the call; data changed later is picked up by etkinlestir or an explicit
// search.
Form1 *oturumAc() { return UyeKarti::OturumAc(); }

// The window becomes active: after the sign-in and whenever a window it
// opened closes.
void etkinlestir(Form1 *f) {
    // sendEvent runs the window's handler before it returns, so a test can check timers and
    // messages on the very next line. It also leaves ownership with the caller, which is why the
    // event may live on the stack; postEvent would need a heap object.
    QEvent olay(QEvent::WindowActivate);
    QApplication::sendEvent(f, &olay);
}

// The birth date is bound as plain text and not parsed here, so a test can store an empty or
// meaningless date as easily as a real one. The code also builds the name: code "1" gives the
// member "UYE 1".
void uyeEkle(const QString &kod, const QString &dogum) {
    Baglanti("musteriler.db")
        .Calistir(
            "insert into KAYITLAR(manuel_kod, adisoyadi, dogum_tarihi, son_bakiye) values(?,?,?,'0,00')",
            {kod, "UYE " + kod, dogum});
}

// The date is free text too: the tests pass a date with a time, the current moment, or a word that
// is no date. The member code and the status are fixed, so rows differ only by when they take
// place.
void randevuEkle(const QString &tarih) {
    Baglanti("data.db").Calistir(
        "insert into RANDEVULAR(access_kodu, tarih, randevu_durumu) values('1', ?, 'GELDİ')", {tarih});
}

// Counts the paint events a widget gets.
struct BoyamaSayaci : QObject {
    // Grows by one per Paint event, so a value above zero proves the watched widget was drawn at
    // least once since the filter was installed.
    int sayi = 0;
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint)
            ++sayi;
        // Returning false passes the event on, so the widget still paints itself. Returning true
        // would swallow the paint and change the behaviour being measured.
        return false;
    }
};

// Blinking: the indicator's visibility changes within a second.
bool yanipSonuyor(QWidget *gosterge) {
    // The starting state may be hidden or shown, so the check looks for a change and not for a
    // given state. The blink timers run at 500 ms, so 1200 ms leaves room for two ticks. A
    // blinking indicator answers at its first change, while a still one costs the whole wait.
    // qWaitFor keeps the event loop running, without which no timer would fire.
    const bool once = gosterge->isHidden();
    return QTest::qWaitFor([&] { return gosterge->isHidden() != once; }, 1200);
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no fields: each builds its own TestOrtam, prepares the
// databases, signs in, then drives Form1 through its public widgets. Message boxes, answers,
// opened addresses and exits are read back from the records in Servis::Test(), so nothing waits
// for a person and an exit does not end the test run.
class AnaPencereTesti : public QObject {
    Q_OBJECT

  private slots:
    void oturumSonrasiBasliklar() {
        TestOrtam ortam;
        // The salon name is written before the window is first requested, so the window has it
        // from its first load. The title and Label5 are later checked against this same name.
        Baglanti("parola.db")
            .Calistir("update FIRMA_ADI set firma = ?", {QString::fromUtf8("Işıl Güzellik")});
        // Asking Pencereler for the window loads it without a sign-in, which makes the state
        // before and after the sign-in separately testable.
        Form1 *f = Pencereler::Pencere<Form1>();
        // Loaded hidden before the sign-in; the reminders wait for a user.
        QVERIFY(!f->Timer4->isActive());
        QVERIFY(f->Timer7->isActive());
        f = oturumAc();
        QVERIFY(f->isVisible());
        // The comparison is exact, including the two spaces before the second dash, so tidying the
        // spacing of the title breaks this test.
        QCOMPARE(f->windowTitle(), QString::fromUtf8("Durnava - Velmira  - Işıl Güzellik"));
        QCOMPARE(f->Label5->text(), QString::fromUtf8("Işıl Güzellik"));
        QCOMPARE(f->Kullanici_Kim->text(), QString("TEST-1"));
        QCOMPARE(f->Label25->text(), QString::fromUtf8("OTURUM AÇAN:"));
        // A single-shot timer turns inactive once it has fired. This check therefore holds only
        // while less than 500 ms of event processing has passed since the timer was started.
        QVERIFY(f->Timer4->isActive());
        QVERIFY(f->Timer4->isSingleShot());
        QCOMPARE(f->Timer4->interval(), 500);
        // Timer1 drives the red indicator and Timer2 the blue one, as the indicator tests below
        // show. yanipSonuyor relies on this interval, so a slower blink needs a longer wait there.
        QCOMPARE(f->Timer1->interval(), 500);
        QCOMPARE(f->Timer2->interval(), 500);
        // The backup notice already carries its text while hidden; the safe exit only has to show
        // it.
        QVERIFY(f->yedekleme->isHidden());
        QCOMPARE(f->ipucu->text(), QString::fromUtf8("Otomatik yedekleme başladı. Lütfen işlemi bekleyin!"));
        QCOMPARE(f->kirmizi->toolTip(), QString::fromUtf8("RANDEVU LİSTESİ"));
        QCOMPARE(f->mavi->toolTip(), QString::fromUtf8("DOĞUM GÜNLERİ"));
        QCOMPARE(f->kirmizi_sol->toolTip(), QString::fromUtf8("RANDEVU LİSTESİ"));
        QCOMPARE(f->Image4->toolTip(), QString::fromUtf8("DOĞUM GÜNLERİ"));
        QVERIFY(f->Frame1->isVisible());
    }

    // The row name is the object name of the menu and is used to look it up, so it must match the
    // window's name exactly. Item names and captions are parallel lists in display order: the
    // entry at one position in the first belongs to the same position in the second.
    void menuler_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("ogeler");
        QTest::addColumn<QStringList>("basliklar");
        QTest::newRow("uyeislemleri")
            << QString::fromUtf8("Üye İşlemleri")
            << QStringList{"uyeekle", "uyeduzenle", "uyesil2", "uyekarti2"}
            << QStringList{QString::fromUtf8("Üye &Ekle"), QString::fromUtf8("Üye Düzenle"),
                           QString::fromUtf8("Üye Sil"), QString::fromUtf8("Üye Kartı")};
        QTest::newRow("tanimlamalar1")
            << QString::fromUtf8("Tanımlamalar")
            << QStringList{"gruplar1",       "meslekler1", "bolgeler1",      "uygulamalar1",
                           "estetisyenler1", "seanslar1",  "islemiyapanlar1"}
            << QStringList{"Gruplar",       "Meslekler", QString::fromUtf8("Bölgeler"),       "Uygulamalar",
                           "Estetisyenler", "Seanslar",  QString::fromUtf8("İşlemi Yapanlar")};
        QTest::newRow("raporlar2") << "Raporlar"
                                   << QStringList{"tumreferanslar", "tumborclular1", "guygulamalar",
                                                  "tahsilatlar1",   "persodemeler",  "uyehatirlatma",
                                                  "rands",          "dogumguns",     "kasa1",
                                                  "kullrapors"}
                                   << QStringList{QString::fromUtf8("Tüm Referanslar"),
                                                  QString::fromUtf8("Tüm Borçlular"),
                                                  QString::fromUtf8("Günlük Uygulamalar"),
                                                  "Tahsilatlar",
                                                  QString::fromUtf8("Personel Ödemeleri"),
                                                  QString::fromUtf8("Üye Hatırlatmaları"),
                                                  "Randevular",
                                                  QString::fromUtf8("Doğum Günleri"),
                                                  "Kasa",
                                                  QString::fromUtf8("Kullanıcı Raporları")};
        QTest::newRow("persler") << "Personel" << QStringList{"pers1"} << QStringList{"Personel"};
        QTest::newRow("gidertakip1") << "Gider Takip" << QStringList{"gidertakip2"}
                                     << QStringList{"Gider Takip"};
        // locked and prokilitle carry the same caption, so only the object names tell them apart.
        // A check on captions alone would not notice the two being swapped.
        QTest::newRow("aracs") << QString::fromUtf8("Araçlar")
                               << QStringList{"yedekelemun", "smsayars", "epostaayars", "yardim1", "bakimyap",
                                              "superadmins", "locked",   "prokilitle",  "proac"}
                               << QStringList{QString::fromUtf8("Yedekleme Ünitesi"),
                                              QString::fromUtf8("Sms Ayarları"),
                                              QString::fromUtf8("E-Posta Ayarları"),
                                              QString::fromUtf8("Uzak Masaüstü Yardım"),
                                              QString::fromUtf8("Veri Tabanlarına Bakım Yap"),
                                              QString::fromUtf8("Süper Admin"),
                                              QString::fromUtf8("Programı Kilitle"),
                                              QString::fromUtf8("Programı Kilitle"),
                                              QString::fromUtf8("Programı Aç")};
        QTest::newRow("gonder1") << QString::fromUtf8("Gönder")
                                 << QStringList{"smsgonder11", "epostagonder11"}
                                 << QStringList{QString::fromUtf8("Sms Gönder"),
                                                QString::fromUtf8("E-posta Gönder")};
        QTest::newRow("contact") << QString::fromUtf8("İletişim") << QStringList{"cont2"}
                                 << QStringList{QString::fromUtf8("İletişim")};
        QTest::newRow("gcikis1") << QString::fromUtf8("Güvenli Çıkış") << QStringList{"gcikis2"}
                                 << QStringList{QString::fromUtf8("Güvenli Çıkış")};
    }
    void menuler() {
        QFETCH(QString, menu);
        QFETCH(QStringList, ogeler);
        QFETCH(QStringList, basliklar);
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // currentDataTag returns the row name given in menuler_data. If no menu has that name the
        // pointer is null, and the check that follows ends the test before it is used.
        QMenu *m = f->findChild<QMenu *>(QTest::currentDataTag());
        QVERIFY(m);
        QCOMPARE(m->title(), menu);
        QStringList adlar, yazilar;
        for (QAction *a : m->actions()) {
            adlar << a->objectName();
            yazilar << a->text();
            // Only the three items nothing makes available are off.
            const bool kapali =
                QStringList{"islemiyapanlar1", "prokilitle", "proac"}.contains(a->objectName());
            // One comparison covers both directions: a listed item that is enabled fails, and so
            // does an unlisted item that is disabled.
            QCOMPARE(a->isEnabled(), !kapali);
        }
        // Comparing whole lists fixes the order and the number of items as well as the names. A
        // separator would appear in actions() with an empty name, so adding one to a menu also
        // means changing the table.
        QCOMPARE(adlar, ogeler);
        QCOMPARE(yazilar, basliklar);
    }

    // The loop dereferences a->menu() without a test, so each entry of the menu bar has to be a
    // menu. A plain action placed directly on the bar would give a null pointer here.
    void menuSirasiVeKisayol() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        QStringList sira;
        for (QAction *a : f->menuBar()->actions())
            sira << a->menu()->objectName();
        QCOMPARE(sira, QStringList({"uyeislemleri", "tanimlamalar1", "raporlar2", "persler", "gidertakip1",
                                    "aracs", "gonder1", "contact", "gcikis1"}));
        // Only locked may own Ctrl+K. Qt treats a key shared by two enabled actions as ambiguous
        // and triggers neither, so prokilitle, which has the same caption, must stay without a
        // shortcut.
        QCOMPARE(f->locked->shortcut(), QKeySequence("Ctrl+K"));
        QVERIFY(f->prokilitle->shortcut().isEmpty());
    }

    void dugmeler() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // Pairs of object name and caption. The ampersand marks the letter that works with Alt,
        // and text() returns it unchanged, so the access keys are checked together with the
        // wording.
        const QList<QPair<const char *, const char *>> beklenen = {
            {"Button3", "ÜYE &EKLE"},       {"Button4", "ÜYE &DÜZENLE"},    {"Button5", "ÜYE &SİL"},
            {"Button7", "ÜYE &KARTI"},      {"Button8", "&RAPORLAR -F5-"},  {"Button10", "&PERSONEL"},
            {"Button11", "RA&NDEVULAR"},    {"Button12", "GİDER &TAKİP"},   {"Button13", "&ARAÇLAR"},
            {"Button14", "&GÜVENLİ ÇIKIŞ"}, {"Button15", "D&OĞUM GÜNLERİ"}, {"Button16", "&STOK YÖNETİM"},
            {"Button2", "Sms Gönder"},      {"Button6", "E-Posta Gönder"},  {"Button9", "Cari Bul-Enter"},
            {"Button1", "Excel'e Aktar"}};
        for (const auto &[ad, yazi] : beklenen) {
            auto *b = TestOrtam::Bul<QPushButton>(f, ad);
            // The object name is the failure message, so a missing button is named in the output.
            // The macro also returns from the test, which keeps the null pointer from being used
            // by the comparisons after it.
            QVERIFY2(b, ad);
            QCOMPARE(b->text(), QString::fromUtf8(yazi));
            QVERIFY(b->isVisible());
        }
        QVERIFY(f->Button19->isVisible());
        QVERIFY(f->ALTPANEL->isAncestorOf(f->Button3) && f->ALTPANEL->isAncestorOf(f->Button16));
    }

    // Each row gives birth dates, appointment dates and whether the blue and the red indicator
    // should blink. The blue one answers to birthdays and the red one to appointments.
    void gostergeler_data() {
        QTest::addColumn<QStringList>("dogumlar");
        QTest::addColumn<QStringList>("randevular");
        QTest::addColumn<bool>("mavi");
        QTest::addColumn<bool>("kirmizi");
        // The dates are worked out from today, so the rows keep their meaning on whatever day the
        // tests run.
        const QDate b = QDate::currentDate();
        const QString saat = " 14:30:00";
        // Near misses on purpose: a birthday three days ahead and an appointment tomorrow must
        // leave both indicators still.
        QTest::newRow("hiçbiri") << QStringList{Bicim::Tarih(b.addDays(3).addYears(-20))}
                                 << QStringList{Bicim::Tarih(b.addDays(1)) + saat} << false << false;
        // A birthday counts by day and month alone, so someone born on this day 37 years ago
        // lights the blue indicator.
        QTest::newRow("bugün doğan, başka yıl")
            << QStringList{Bicim::Tarih(b.addYears(-37))} << QStringList{} << true << false;
        QTest::newRow("bugün randevu")
            << QStringList{} << QStringList{Bicim::Tarih(b) + saat} << false << true;
        // An appointment, unlike a birthday, counts by its full date: the same day and month one
        // year back must not light the red indicator.
        QTest::newRow("geçen yıl bugün randevu sayılmaz")
            << QStringList{} << QStringList{Bicim::Tarih(b.addYears(-1)) + saat} << false << false;
        // The unreadable values stand before the valid one, so the row passes only if the search
        // goes on after a bad date instead of stopping at it.
        QTest::newRow("tarih olmayan satır atlanır")
            << QStringList{"bilinmiyor", "", Bicim::Tarih(b.addYears(-5))}
            << QStringList{"yarın", Bicim::Tarih(b) + saat} << true << true;
    }
    void gostergeler() {
        QFETCH(QStringList, dogumlar);
        QFETCH(QStringList, randevular);
        QFETCH(bool, mavi);
        QFETCH(bool, kirmizi);
        TestOrtam ortam;
        // Member codes are counted from 1, so each birth date gets a row with a code of its own.
        for (int i = 0; i < dogumlar.size(); ++i)
            uyeEkle(QString::number(i + 1), dogumlar[i]);
        for (const QString &r : randevular)
            randevuEkle(r);
        Form1 *f = oturumAc();
        // The start-up reminder check (the reminders window loaded hidden)
        // is done before the blinking is timed.
        QTRY_VERIFY(Pencereler::YukluMu<Form45>());
        etkinlestir(f);
        // The timers are checked before the visible effect, so a failure shows whether the match
        // was missed or the blinking itself does not work.
        QCOMPARE(f->Timer2->isActive(), mavi);
        QCOMPARE(f->Timer1->isActive(), kirmizi);
        QCOMPARE(yanipSonuyor(f->mavi), mavi);
        QCOMPARE(yanipSonuyor(f->kirmizi), kirmizi);
        // Standing still, both stay visible.
        if (!mavi)
            QVERIFY(!f->mavi->isHidden());
        if (!kirmizi)
            QVERIFY(!f->kirmizi->isHidden());
        // Unreadable dates are passed over silently: no row of the table, including the one with
        // bad values, may lead to a message box.
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // A file that fails after sign-in: each closed message box activates the
    // window again, so the same failure is shown once, not at every activation,
    // and the window stays usable.
    void bozukVeriTabaniBirKezSoylenir_data() {
        // Each row names a database file and a table in it that the window queries when it is
        // activated, one for the appointments and one for the user's permissions.
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("tablo");
        QTest::newRow("randevular") << "data.db" << "RANDEVULAR";
        QTest::newRow("yetkiler") << "parola.db" << "KULLANICILAR";
    }
    void bozukVeriTabaniBirKezSoylenir() {
        QFETCH(QString, dosya);
        QFETCH(QString, tablo);
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // Drops whatever the sign-in may have recorded, so the counts below concern only the
        // broken table.
        Servis::Test().mesajlar.clear();
        // Renaming the table makes queries on it fail while the file itself still opens, and the
        // data survives, so the table can be put back later in the test.
        Baglanti(dosya).Calistir("alter table " + tablo + " rename to ESKI");
        etkinlestir(f);
        etkinlestir(f);
        etkinlestir(f);
        // Three activations in a row must add up to one message. Without that limit, closing the
        // box would activate the window and bring the box straight back.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("HATA"));
        QVERIFY(Servis::Test().mesajlar[0].metin.contains(tablo));
        QVERIFY(f->isEnabled());
        // Without a readable appointment table there is no match to announce, so the red indicator
        // must not blink. The permissions row says nothing about this timer.
        if (tablo == "RANDEVULAR") QVERIFY(!f->Timer1->isActive());
        // Mended, then broken again: the failure is shown again.
        Baglanti(dosya).Calistir("alter table ESKI rename to " + tablo);
        // This activation succeeds, so it adds no message and the count stays at 1. It also ends
        // the silence about the earlier failure: the same break afterwards has to raise the count
        // to 2.
        etkinlestir(f);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        Baglanti(dosya).Calistir("alter table " + tablo + " rename to ESKI");
        etkinlestir(f);
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
    }

    void gostergeTiklaninca() {
        TestOrtam ortam;
        uyeEkle("1", Bicim::Tarih(QDate::currentDate().addYears(-30)));
        randevuEkle(Bicim::Simdi());
        Form1 *f = oturumAc();
        etkinlestir(f);
        QVERIFY(f->Timer1->isActive() && f->Timer2->isActive());
        // The spies sit on the buttons, not on the indicators: a click on an indicator is expected
        // to go through the matching button, so both ways share one path.
        QSignalSpy randevu(f->Button11, &QPushButton::clicked);
        QSignalSpy dogum(f->Button15, &QPushButton::clicked);
        QTest::mouseClick(f->kirmizi, Qt::LeftButton);
        QCOMPARE(randevu.count(), 1);
        // The indicator is hidden and its timer stopped as well. Hiding alone would not last,
        // since the next tick would show it again.
        QVERIFY(f->kirmizi->isHidden());
        QVERIFY(!f->Timer1->isActive());
        QTest::mouseClick(f->mavi, Qt::LeftButton);
        QCOMPARE(dogum.count(), 1);
        QVERIFY(f->mavi->isHidden());
        QVERIFY(!f->Timer2->isActive());
        // Longer than one 500 ms tick, so a timer still running would have shown an indicator
        // again by now.
        QTest::qWait(700);
        QVERIFY(f->kirmizi->isHidden() && f->mavi->isHidden());
        // Back from the list: the matches are still there, so they blink again.
        etkinlestir(f);
        QVERIFY(yanipSonuyor(f->kirmizi));
        QVERIFY(yanipSonuyor(f->mavi));
        // Once nothing matches, a clicked indicator stays hidden.
        Baglanti("data.db").Calistir("delete from RANDEVULAR");
        // Here the button is pressed directly. It has to hide the indicator just as a click on the
        // indicator does, and the activation after it finds no appointment that could start the
        // blinking again.
        f->Button11->click();
        etkinlestir(f);
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(f->kirmizi->isHidden());
    }

    void sabitSimgelerGostergeyeDokunmaz() {
        TestOrtam ortam;
        randevuEkle(Bicim::Simdi());
        Form1 *f = oturumAc();
        etkinlestir(f);
        // These icons and labels are tied to menu actions: kirmizi_sol to rands, Image4 to
        // dogumguns, and both Kullanici_Kim and Label25 to kullrapors. That is why the last spy
        // has to count 2.
        QSignalSpy rands(f->rands, &QAction::triggered);
        QSignalSpy dogumguns(f->dogumguns, &QAction::triggered);
        QSignalSpy rapor(f->kullrapors, &QAction::triggered);
        QTest::mouseClick(f->kirmizi_sol, Qt::LeftButton);
        QTest::mouseClick(f->Image4, Qt::LeftButton);
        QTest::mouseClick(f->Kullanici_Kim, Qt::LeftButton);
        QTest::mouseClick(f->Label25, Qt::LeftButton);
        QCOMPARE(rands.count(), 1);
        QCOMPARE(dogumguns.count(), 1);
        QCOMPARE(rapor.count(), 2);
        // Opening the list through the fixed icon does not acknowledge the reminder, so the red
        // indicator goes on blinking. Only the indicator itself or its button stops it.
        QVERIFY(f->Timer1->isActive());
    }

    void yetkisizGostergeAcmaz() {
        TestOrtam ortam;
        randevuEkle(Bicim::Simdi());
        uyeEkle("1", Bicim::Tarih(QDate::currentDate().addYears(-30)));
        Form1 *f = oturumAc();
        etkinlestir(f);
        // What the permission pass does for a user without these flags.
        f->Button11->setEnabled(false);
        // The disabled state of the buttons acts as the permission for the clickable icons and
        // labels too. They are not disabled themselves, so their click handling has to respect it.
        f->Button15->setEnabled(false);
        f->Button8->setEnabled(false);
        QSignalSpy rands(f->rands, &QAction::triggered);
        QSignalSpy dogumguns(f->dogumguns, &QAction::triggered);
        QSignalSpy rapor(f->kullrapors, &QAction::triggered);
        QTest::mouseClick(f->kirmizi, Qt::LeftButton);
        QTest::mouseClick(f->mavi, Qt::LeftButton);
        QTest::mouseClick(f->kirmizi_sol, Qt::LeftButton);
        QTest::mouseClick(f->Image4, Qt::LeftButton);
        QTest::mouseClick(f->Kullanici_Kim, Qt::LeftButton);
        // The three counts are added into one comparison, which is enough because none of them may
        // be anything but zero.
        QCOMPARE(rands.count() + dogumguns.count() + rapor.count(), 0);
        // A refused click must not pass for a seen reminder: the timers keep running although both
        // indicators were clicked.
        QVERIFY(f->Timer1->isActive() && f->Timer2->isActive());
    }

    void kapatmaReddedilir() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // close() returns false when the window ignores the close event, so this shows the event
        // was refused and not merely that the window is still on screen.
        QVERIFY(!f->close());
        QVERIFY(f->isVisible());
        // Exactly one message, which also means the sign-in before it left none behind.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString::fromUtf8("LÜTFEN GÜVENLİ ÇIKIŞI KULLANIN!"));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Bilgi);
        QCOMPARE(Servis::Test().cikisSayisi, 0);
    }

    // cevap is the answer to the question, isaret tells whether the file yedek.oto exists, and
    // cikis is the expected number of exits. The backup needs both a yes and the file, while a yes
    // alone is enough to exit once.
    void guvenliCikis_data() {
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("isaret");
        QTest::addColumn<int>("cikis");
        QTest::newRow("hayır") << false << true << 0;
        QTest::newRow("evet, yedek.oto yok") << true << false << 1;
        QTest::newRow("evet, yedek.oto var") << true << true << 1;
    }
    void guvenliCikis() {
        QFETCH(bool, cevap);
        QFETCH(bool, isaret);
        QFETCH(int, cikis);
        TestOrtam ortam;
        if (isaret) {
            // The file stays empty, as its presence alone is the signal. It is created before the
            // sign-in and closed when the block ends.
            QFile f(ortam.Dosya("yedek.oto"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Form1 *f = oturumAc();
        // The answer is queued before the action is triggered, because the question is asked and
        // answered inside trigger().
        Servis::Test().cevaplar = {cevap};
        // The backup holds the event loop: its notice must be painted before it starts.
        BoyamaSayaci boyama;
        // The filter goes in just before the trigger, so paints from the sign-in are not counted.
        // Qt drops a filter when its object is destroyed, so the local counter needs no removal.
        f->yedekleme->installEventFilter(&boyama);
        f->gcikis2->trigger();
        QCOMPARE(boyama.sayi > 0, cevap && isaret);
        // (A backup without a chosen folder adds its own message.)
        QVERIFY(!Servis::Test().mesajlar.isEmpty());
        // A copy, not a reference: more messages are added to the list later, and the wording is
        // compared again at the end.
        const Servis::KayitliMesaj soru = Servis::Test().mesajlar[0];
        QVERIFY(soru.soruMu);
        QCOMPARE(soru.metin, QString::fromUtf8("PROGRAMDAN ÇIKMAK İSTİYOR MUSUNUZ?"));
        QCOMPARE(soru.baslik, QString::fromUtf8("GÜVENLİ ÇIKIŞ"));
        // The exit is only counted, so the window can still be examined in the state the exit left
        // it in.
        QCOMPARE(Servis::Test().cikisSayisi, cikis);
        const bool yedek = cevap && isaret;
        // After a backup the notice stays visible and the window disabled, so nobody can work on
        // while the program is closing. In the other cases neither changes.
        QCOMPARE(f->yedekleme->isVisible(), yedek);
        QCOMPARE(f->isEnabled(), !yedek);
        if (yedek) {
            // Centred in the window.
            const QRect y = f->yedekleme->geometry();
            const QRect m = f->centralWidget()->rect();
            // One pixel of tolerance for whole-number centres. In an area 1024 wide the centre is
            // 511; a notice 300 wide placed at 362 ends at 661 and has its centre at 511 too, but
            // other sizes can round the other way.
            QVERIFY(qAbs(y.center().x() - m.center().x()) <= 1 && qAbs(y.center().y() - m.center().y()) <= 1);
        }
        // The button does the same as the menu item.
        Servis::Test().cevaplar = {false};
        // After a backup the window is still disabled, and click() does nothing on a disabled
        // button, so it is enabled again first.
        f->setEnabled(true);
        // The backup may have added messages of its own, so the test counts from the present size
        // instead of assuming one message.
        const qsizetype once = Servis::Test().mesajlar.size();
        f->Button14->click();
        QCOMPARE(Servis::Test().mesajlar.size(), once + 1);
        QCOMPARE(Servis::Test().mesajlar.last().metin, soru.metin);
    }

    void saat() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // The label holds 00:00:00 until the clock first ticks, so the test waits for any other
        // text, at most two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(f->saat->text() != "00:00:00", 2000);
        // The names are spelled out here so the expected text does not depend on the language
        // settings of the machine running the test.
        static const char *aylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                      "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
        static const char *gunler[] = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                       "Cuma",      "Cumartesi", "Pazar"};
        const QDate d = QDate::currentDate();
        // month() and dayOfWeek() count from 1, with Monday as 1, hence the minus one for the
        // arrays. On 4 March 2024, a Monday, the indexes are 2 and 0, giving "4 Mart 2024" and
        // "Pazartesi". The day has no leading zero.
        QCOMPARE(f->tarih->text(),
                 QString("%1 %2 %3").arg(d.day()).arg(QString::fromUtf8(aylar[d.month() - 1])).arg(d.year()));
        QCOMPARE(f->Gun->text(), QString::fromUtf8(gunler[d.dayOfWeek() - 1]));
        // Only the shape of the time is checked, as its value could move on between reading the
        // clock and comparing.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(f->saat->text()).hasMatch());
        QCOMPARE(f->Label16->text(), QString::fromUtf8("Sistem Zamanı"));
    }

    void iletisimVeUzakDestek() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        f->cont2->trigger();
        // Checked before the window is requested, because Pencere would load it itself and hide a
        // menu item that did nothing.
        QVERIFY(Pencereler::YukluMu<Form77>());
        Form77 *i = Pencereler::Pencere<Form77>();
        QCOMPARE(Servis::Test().modalGosterilenler, QList<QWidget *>{i});
        QCOMPARE(i->windowTitle(), QString::fromUtf8("Bize Ulaşın."));
        QCOMPARE(i->MyButton1->text(), QString("Anasayfa"));
        i->MyButton1->click();
        QCOMPARE(Servis::Test().acilanAdresler, QStringList{Form77::WebAdresi()});
        i->close();
        f->yardim1->trigger();
        QCOMPARE(Servis::Test().acilanAdresler.size(), 2);
        // The second address is checked only for its secure scheme, while the first must equal the
        // one Form77 gives.
        QVERIFY(Servis::Test().acilanAdresler[1].startsWith("https://"));
    }

    void uyeKartiUyeYokken() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // The empty list is what the warning depends on, so this precondition is checked before
        // the button and the menu item are tried.
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        f->Button7->click();
        f->uyekarti2->trigger();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        for (const Servis::KayitliMesaj &m : Servis::Test().mesajlar) {
            QCOMPARE(m.metin, QString::fromUtf8("KAYITLI ÜYENİZ YOK."));
            QCOMPARE(m.baslik, QString("UYARI"));
            // This warning uses the stop icon, unlike the refused close, which uses the
            // information icon.
            QCOMPARE(m.simge, Servis::Simge::Dur);
        }
        // With a member listed the card has something to show: no warning.
        Servis::Test().mesajlar.clear();
        uyeEkle("1", "01.01.1990");
        // The member was added after the sign-in, so the search is run again to bring the row into
        // the list. Only then is there a row 0 to select, which the card takes as its member.
        f->DetayliAra();
        f->ListView1->SeciliSatiriYap(0);
        f->Button7->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // The long name is the hard case: it competes for width with the search options and has to
    // wrap instead of pushing them together.
    void kucukEkrandaBasliklarTam_data() {
        QTest::addColumn<QString>("salon");
        QTest::newRow("kısa ad") << QString::fromUtf8("Işıltı Güzellik Merkezi");
        QTest::newRow("uzun ad") << QString::fromUtf8("Işıltı Güzellik ve Estetik Merkezi Kadıköy Şubesi");
    }
    void kucukEkrandaBasliklarTam() {
        QFETCH(QString, salon);
        TestOrtam ortam;
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {salon});
        Form1 *f = oturumAc();
        f->resize(1024, 768);
        // A window system may apply a resize later than the call, so the width is polled. The
        // short wait after it lets the layouts settle before anything is measured.
        QTRY_COMPARE(f->width(), 1024);
        QTest::qWait(20);
        // The search modes and the count keep their captions whole.
        const QList<QWidget *> yazilar = {f->Option1, f->Option2, f->Option3, f->Option4,
                                          f->Label2,  f->Label1,  f->Button2, f->Button6};
        // sizeHint is the width a widget needs for its whole caption; anything narrower would cut
        // the text. The object name in the message tells which one was too small.
        for (QWidget *w : yazilar)
            QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        // Label5 is measured in the coordinates of USTPANEL, which must be one of its ancestors
        // for mapTo to work. The search frame has to end to the left of the salon name, so the two
        // do not overlap.
        QVERIFY(f->Frame4->geometry().right() < f->Label5->mapTo(f->USTPANEL, QPoint(0, 0)).x());
        // The salon name is shown whole, over more than one line if need be.
        QVERIFY(f->Label5->height() >= f->Label5->heightForWidth(f->Label5->width()));
    }

    void yerlesimPencereyiIzler() {
        TestOrtam ortam;
        Form1 *f = oturumAc();
        // The sizes go down and then up again, so the layout has to follow the window both when it
        // shrinks and when it grows.
        for (const QSize &boyut : {QSize(1366, 768), QSize(1024, 700), QSize(1600, 1000)}) {
            f->resize(boyut);
            QTest::qWait(20);
            const QRect l = f->ListView1->geometry();
            const QRect m = f->centralWidget()->rect();
            // The list takes the width and what the panels leave of the height.
            QVERIFY(l.width() >= m.width() - 20);
            // The limits are loose so that fonts and styles may differ: 20 pixels of width for
            // margins and 300 of height for the panels. In an area 1366 wide, the list must be at
            // least 1346.
            QVERIFY(l.height() >= m.height() - 300);
            // The photo frame keeps to the list's lower right corner.
            const QRect p = f->Frame1->geometry();
            // The two rectangles are compared directly, which is meaningful only while the list
            // and the photo frame have the same parent. Moving one into another container would
            // need a mapping here.
            QVERIFY(l.contains(p));
            QVERIFY(l.right() - p.right() < 40 && l.bottom() - p.bottom() < 40);
        }
    }
};

// Creates the application object and runs the slots. The class is declared in a .cpp file, so the
// generated moc code has to be included after it for Q_OBJECT to link.
QTEST_MAIN(AnaPencereTesti)
#include "tst_anapencere.moc"

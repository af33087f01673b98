// Users and permissions administration: the super-administrator prompt and
// the administration window, driven through their controls and read back from
// parola.db.
#include "Oturum.h"
#include "shell/Form88.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SuperAdmin.h"
#include "SuperAdminAyar.h"
#include "TestOrtam.h"
#include "VeriBaglanti.h"
#include "Yetkiler.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Gives a null string when no message has been shown, so a comparison fails cleanly where last()
// on an empty list would be invalid.
QString sonMesaj() { return Servis::Test().mesajlar.isEmpty() ? QString() : Servis::Test().mesajlar.last().metin; }

// Ordered by key, so the row added by a test comes after the TEST-1 row the database starts with;
// checks on satirlar[1] depend on that order.
QList<Satir> kullanicilar() {
    return Baglanti("parola.db").Sec("select * from KULLANICILAR order by kullanici_kodu");
}

// The name is matched exactly, blanks and case included. No match gives an empty Satir whose
// fields read as null, which guncellemeKurallari uses to show that the old name is gone.
Satir kullanici(const QString &ad) {
    const QList<Satir> s = Baglanti("parola.db").Sec("select * from KULLANICILAR where kullanici_adi = ?", {ad});
    return s.isEmpty() ? Satir() : s.first();
}

// Returns the stored hash, not the password. Tests compare it before and after an attempt, or pass
// it to Parola::Dogrula.
QString superOzet() { return Baglanti("parola.db").Deger("select sifresi from superadmin"); }

// The window has to be shown because isVisible() on a panel or button is true only when its
// parents are visible too.
SuperAdminAyar *yonetim() {
    SuperAdminAyar *y = Pencereler::Pencere<SuperAdminAyar>();
    y->show();
    return y;
}

// Fills the boxes without pressing anything. setText does not go through key events, so tests of
// what a box lets the user type use QTest::keyClicks instead.
void girisDoldur(SuperAdminAyar *y, const QString &ad, const QString &s1, const QString &s2) {
    y->xpText1->setText(ad);
    y->xpText2->setText(s1);
    y->xpText3->setText(s2);
}

// Adds a user through the window with the given flags ticked (1-based Check numbers).
void ekle(SuperAdminAyar *y, const QString &ad, const QString &sifre, const QList<int> &isaretli = {}) {
    // Button1 switches to add mode first, so the helper also works when the update panel was left
    // open by an earlier step.
    y->Button1->click();
    girisDoldur(y, ad, sifre, sifre);
    // Only ticks boxes and never clears one, so a user added with no flags also shows that the
    // ticks of the previous add are gone. Flag 1 is Check[0].
    for (int i : isaretli) y->Check[i - 1]->setChecked(true);
    y->Button7->click();
}

// Makes a user the current row, which the update and delete buttons act on. The check stops the
// helper before first() is called on an empty result.
void sec(SuperAdminAyar *y, const QString &ad) {
    const auto bulunan = y->ListView1->findItems(ad, Qt::MatchExactly);
    QVERIFY(!bulunan.isEmpty());
    y->ListView1->setCurrentItem(bulunan.first());
}
} // namespace

// QTest runs the private slots one by one and feeds a slot from the function of the same name
// ending in _data. Each test creates its TestOrtam before any window, and the expected counts rely
// on that start: no messages, no exits and the single user TEST-1.
class KullanicilarTesti : public QObject {
    Q_OBJECT

private slots:
    void istemYanlisVeDogruSifre() {
        TestOrtam o;
        SuperAdmin *s = Pencereler::Pencere<SuperAdmin>();
        s->show();
        QVERIFY(s->Label3->isVisibleTo(s)); // the shipped password is still in force
        QCOMPARE(s->Label3->text(), QString("Süper Admin Şifre: 708294"));
        // Typed key by key so the box can filter. The letter, the blank, the period, the minus and
        // the second comma are dropped; digits and the first comma stay, leaving eight characters,
        // hence eight stars in the next check.
        QTest::keyClicks(s->xpText1, "70a8 29.4-,1,");
        QCOMPARE(s->xpText1->text(), QString("708294,1"));
        QCOMPARE(s->xpText1->displayText(), QString(8, '*'));
        s->Button1->click();
        QCOMPARE(sonMesaj(), QString("SÜPER ADMİN ŞİFRESİ YANLIŞ!"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("UYARI"));
        // A wrong password leaves the prompt open with its text in place, and the administration
        // window is not even created.
        QVERIFY(s->isVisible());
        QCOMPARE(s->xpText1->text(), QString("708294,1"));
        QVERIFY(!Pencereler::YukluMu<SuperAdminAyar>());

        QWidget *acilan = nullptr;
        // The handler receives the window that would be run modally and returns at once, so the
        // test does not block. If nothing is opened, acilan stays null and the cast below fails
        // the test.
        Servis::Test().modalIsleyici = [&](QWidget *w) { acilan = w; };
        s->xpText1->setText("708294");
        QTest::keyClick(s->xpText1, Qt::Key_Return); // Enter runs the check
        QVERIFY(qobject_cast<SuperAdminAyar *>(acilan));
        QVERIFY(s->isHidden());
        QVERIFY(s->xpText1->text().isEmpty()); // no later Enter alone opens it again
        // Sixteen characters at most.
        s->xpText1->clear();
        // Twenty digits are typed and sixteen must remain. The box was emptied first so that
        // earlier text takes none of the room.
        QTest::keyClicks(s->xpText1, "12345678901234567890");
        QCOMPARE(s->xpText1->text().size(), 16);
    }

    void istemdenCikis() {
        TestOrtam o;
        SuperAdmin *s = Pencereler::Pencere<SuperAdmin>();
        s->show();
        // Escape at the prompt leaves the program. The exit is counted rather than carried out, so
        // the test can go on to read the single log row that this way out writes.
        QTest::keyClick(s, Qt::Key_Escape);
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        const QList<Satir> log = Baglanti("parola.db").Sec("select * from KULLANICI_HAREKETLER");
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0]["yapilan_islem"], QString("SÜPER ADMİN AYARLARI"));
    }

    void girisPenceresiIstemiAcar() {
        TestOrtam o;
        Form88 *f = Pencereler::Pencere<Form88>();
        f->show();
        f->Button3->click();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 1);
        // Checks the type as well as the count, since any other modal window would also give a
        // size of one.
        QVERIFY(qobject_cast<SuperAdmin *>(Servis::Test().modalGosterilenler[0]));
    }

    // The main window's "Süper Admin" item opens the prompt only for a user whose flag allows it.
    void anaMenudenIstem_data() {
        QTest::addColumn<QString>("bayrak");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("allowed") << "1" << true;
        QTest::newRow("not allowed") << "0" << false;
    }
    // Runs once for each row of the table above, with the flag written as the text the column
    // holds.
    void anaMenudenIstem() {
        QFETCH(QString, bayrak);
        QFETCH(bool, acilir);
        TestOrtam o;
        // There is no where clause, which is fine while TEST-1 is the only row. The flag is stored
        // before the main window and the session are set up, so the result does not hang on which
        // of them reads it.
        Baglanti("parola.db").Calistir("update KULLANICILAR set superadmin = ?", {bayrak});
        Form1 *ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        // The action is found by its object name and triggered without opening a menu. Renaming
        // the action would make findChild return null here.
        ana->findChild<QAction *>("superadmins")->trigger();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), acilir ? 1 : 0);
        if (acilir) QVERIFY(qobject_cast<SuperAdmin *>(Servis::Test().modalGosterilenler[0]));
    }

    void listeVeYukleme() {
        TestOrtam o;
        // The rows go straight into the table before the window opens, so this checks the loading
        // done at opening, not the refresh after an add.
        Baglanti("parola.db").Calistir("insert into KULLANICILAR(kullanici_adi, sifresi) values('Ayşe Kaya', ?)",
                                       {Parola::Ozet("123456")});
        Baglanti("parola.db").Calistir("insert into KULLANICILAR(kullanici_adi, sifresi) values('Çiğdem', ?)",
                                       {Parola::Ozet("123456")});
        SuperAdminAyar *y = yonetim();
        QVERIFY(y->VeriBaglanti1->BagliMi());
        QVERIFY(y->Frame1->isHidden() && y->Frame2->isHidden() && y->Frame3->isHidden());
        QCOMPARE(y->ListView1->topLevelItemCount(), 3);
        // Turkish order; the key column is there but never seen; no password shown.
        QCOMPARE(y->ListView1->topLevelItem(0)->text(0), QString("Ayşe Kaya"));
        // Comparing by character code would put Ç after T and make this user last. The Turkish
        // alphabet places it between A and T. Insertion order would differ too, since TEST-1 was
        // stored first.
        QCOMPARE(y->ListView1->topLevelItem(1)->text(0), QString("Çiğdem"));
        QCOMPARE(y->ListView1->topLevelItem(2)->text(0), QString("TEST-1"));
        QCOMPARE(y->ListView1->columnWidth(2), 0);
        for (int i = 0; i < 3; ++i) QCOMPARE(y->ListView1->topLevelItem(i)->text(1), QString("******"));
        // The first row is selected after loading, so update and delete have a target before the
        // user clicks anything.
        QCOMPARE(y->ListView1->currentItem(), y->ListView1->topLevelItem(0));
        // A double click opens update mode with that user.
        QTreeWidgetItem *test1 = y->ListView1->topLevelItem(2);
        // Emitting the signal does not move the selection as a real double click would, so the row
        // is made current by hand first.
        y->ListView1->setCurrentItem(test1);
        emit y->ListView1->itemDoubleClicked(test1, 0);
        QVERIFY(y->Frame1->isVisible() && y->Frame3->isVisible());
        // Button7 saves an add and Button8 saves an update. Only one of them may show, because the
        // same boxes serve both modes.
        QVERIFY(y->Button8->isVisible() && y->Button7->isHidden());
        QCOMPARE(y->xpText1->text(), QString("TEST-1"));
        // The password boxes start empty because only a hash is stored. Leaving them empty on
        // saving means the password is kept.
        QVERIFY(y->xpText2->text().isEmpty() && y->xpText3->text().isEmpty());
        for (QCheckBox *c : y->Check) QVERIFY(c->isChecked());
        // Button6 closes the name panel and the permissions panel together.
        y->Button6->click();
        QVERIFY(y->Frame1->isHidden() && y->Frame3->isHidden());
    }

    void panelYerleriVeBasliklari() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        // Check[i] belongs to entry i of YetkiBayraklari(), while object names count from 1.
        // Saving and loading rely on this pairing, so a reordered list would give users the wrong
        // permissions.
        QCOMPARE(y->Check.size(), 28);
        QCOMPARE(y->Check[0]->objectName(), QString("Check1"));
        QCOMPARE(y->Check[13]->text(), QString("Süper Admin"));
        QCOMPARE(y->Check[27]->text(), QString("Satış Yap"));
        // Column and caption differ by one letter. Rows are read by the column name, so it has to
        // follow the table and not the spelling on screen.
        QCOMPARE(YetkiBayraklari()[7].sutun, "rendevular");
        QCOMPARE(y->Check[7]->text(), QString("Randevular"));
        // Gruplar (Check21) sits under Personel (Check7) in the first column.
        y->Button1->click();
        QCOMPARE(y->Check[20]->x(), y->Check[6]->x());
        QVERIFY(y->Check[20]->y() > y->Check[6]->y());
        // Check28 shares the column of Check15, so position on screen does not follow the
        // numbering.
        QCOMPARE(y->Check[27]->x(), y->Check[14]->x());
    }

    // The rows pin the order of the checks: name missing, password missing, name length, password
    // length, name already stored, passwords differ. Several rows break two rules at once to show
    // which message wins. An empty odak means focus is not checked, and an empty saklanan means
    // the add must be refused.
    void eklemeDenetimSirasi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::addColumn<QString>("saklanan"); // the name stored, or nothing
        QTest::newRow("no name") << "" << "" << "" << "KULLANICI ADI GİRMEDİNİZ" << "xpText1" << "";
        QTest::newRow("no password") << "Ayşe1" << "" << "" << "KULLANICI ŞİFRESİ GİRMEDİNİZ" << "xpText2" << "";
        // Four letters and two characters are both too short; the name is reported.
        QTest::newRow("short name before short password")
            << "Ayşe" << "12" << "12" << "KULLANICI EN AZ 5 KARAKTER OLMALIDIR" << "xpText1" << "";
        // The name has exactly five characters and passes; the password has five and needs six.
        QTest::newRow("short password") << "Ayşe1" << "12345" << "12345"
                                        << "KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR" << "xpText2" << "";
        // The two passwords differ as well, so this row shows that the stored name is looked up
        // before they are compared.
        QTest::newRow("stored name") << "TEST-1" << "123456" << "654321" << "GİRİLEN KULLANICI ZATEN KAYITLI."
                                     << "xpText1" << "";
        // The blanks are trimmed before the lookup, otherwise this would slip in as a second
        // TEST-1.
        QTest::newRow("stored name in blanks")
            << "  TEST-1 " << "123456" << "123456" << "GİRİLEN KULLANICI ZATEN KAYITLI." << "xpText1" << "";
        QTest::newRow("passwords differ") << "Ayşe1" << "123456" << "123457" << "ŞİFRELER UYUŞMUYOR" << "" << "";
        QTest::newRow("other case is another user")
            << "test-1" << "123456" << "123456"
            << "İŞLEM TAMAMLANDI. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN." << "" << "test-1";
        // Five characters and six are the smallest accepted lengths. The apostrophe must reach the
        // table unchanged.
        QTest::newRow("exact limits") << "Ay'şe" << "123456" << "123456"
                                      << "İŞLEM TAMAMLANDI. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN."
                                      << "" << "Ay'şe";
        // Length is measured before trimming: the text has five characters with its blanks and
        // passes, yet only the two letters are stored.
        QTest::newRow("padded name stored trimmed")
            << " Ab  " << "123456" << "123456"
            << "İŞLEM TAMAMLANDI. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN." << "" << "Ab";
    }
    void eklemeDenetimSirasi() {
        QFETCH(QString, ad);
        QFETCH(QString, sifre);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        QFETCH(QString, saklanan);
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        y->Button1->click();
        QVERIFY(y->Button7->isVisible() && y->Button8->isHidden());
        girisDoldur(y, ad, sifre, tekrar);
        y->Button7->click();
        // Exactly one message: the first failed check ends the attempt, and a success is announced
        // once.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj(), mesaj);
        // focusWidget() gives the child that holds focus within this window, which does not
        // require the window to be the active one on the desktop.
        if (!odak.isEmpty()) QCOMPARE(y->focusWidget() ? y->focusWidget()->objectName() : QString(), odak);
        const QList<Satir> satirlar = kullanicilar();
        if (saklanan.isEmpty()) {
            QCOMPARE(satirlar.size(), 1);
            QCOMPARE(y->xpText1->text(), ad); // the boxes keep their text
            return;
        }
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(satirlar[1]["kullanici_adi"], saklanan);
        QVERIFY(satirlar[1]["sifresi"] != sifre);
        // The column must hold something other than the typed text, and still verify against it.
        QVERIFY(Parola::Dogrula(satirlar[1]["sifresi"], sifre));
        // The panels stay open in add mode, emptied; the list shows the new user.
        QVERIFY(y->Frame1->isVisible() && y->Frame3->isVisible() && y->Button7->isVisible());
        QVERIFY(y->xpText1->text().isEmpty() && y->xpText2->text().isEmpty());
        QCOMPARE(y->ListView1->findItems(saklanan, Qt::MatchExactly).size(), 1);
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("TAMAM"));
    }

    void yirmiSekizBayrakGidipGelir() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        QList<int> hepsi;
        for (int i = 1; i <= 28; ++i) hepsi << i;
        ekle(y, "Bütün Yetki", "111111", hepsi);
        QList<int> tekler;
        // Odd box numbers 1, 3 up to 27 are the even indexes 0, 2 up to 26, which is why the
        // checks below expect a tick where i % 2 is 0.
        for (int i = 1; i <= 28; i += 2) tekler << i;
        ekle(y, "Tek Yetki", "222222", tekler);
        ekle(y, "Yetkisiz", "333333");
        const auto &b = YetkiBayraklari();
        const Satir tum = kullanici("Bütün Yetki"), tek = kullanici("Tek Yetki"), yok = kullanici("Yetkisiz");
        for (int i = 0; i < 28; ++i) {
            // Each flag is read through its own column name. The alternating user exposes two
            // neighbouring flags that were swapped, which the all-on and all-off users cannot
            // show.
            const QString sutun = QLatin1String(b[i].sutun);
            QCOMPARE(tum[sutun], QString("1"));
            QCOMPARE(tek[sutun], i % 2 == 0 ? QString("1") : QString("0"));
            QCOMPARE(yok[sutun], QString("0"));
        }
        // Read back by update mode.
        sec(y, "Tek Yetki");
        y->Button4->click();
        for (int i = 0; i < 28; ++i) QCOMPARE(y->Check[i]->isChecked(), i % 2 == 0);
        // Flip them all and save without a new password: the password is kept.
        for (QCheckBox *c : y->Check) c->setChecked(!c->isChecked());
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("İŞLEM TAMAMLANDI"));
        QVERIFY(y->Frame1->isHidden() && y->Frame3->isHidden());
        const Satir sonra = kullanici("Tek Yetki");
        // The expected values are the reverse of the first save: index 0 was 1 and is now 0, index
        // 1 was 0 and is now 1.
        for (int i = 0; i < 28; ++i)
            QCOMPARE(sonra[QLatin1String(b[i].sutun)], i % 2 == 0 ? QString("0") : QString("1"));
        QVERIFY(Parola::Dogrula(sonra["sifresi"], "222222"));
        // A flag stored empty or as another number shows unticked.
        Baglanti("parola.db").Calistir("update KULLANICILAR set uyeekle = NULL, uyesil = '2' where kullanici_adi = "
                                       "'Bütün Yetki'");
        sec(y, "Bütün Yetki");
        y->Button4->click();
        // Only a stored 1 counts as ticked. The third box still is, so the two cleared ones come
        // from the changed columns and not from a failed load. The values were altered behind the
        // window, so update mode must read the table again.
        QVERIFY(!y->Check[0]->isChecked() && !y->Check[1]->isChecked() && y->Check[2]->isChecked());
    }

    void guncellemeKurallari() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        ekle(y, "Ayşe Kaya", "123456");
        ekle(y, "Fatma Nur", "654321");
        sec(y, "Ayşe Kaya");
        y->Button4->click();
        // Another user's name is refused with the add's message.
        y->xpText1->setText("Fatma Nur");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("GİRİLEN KULLANICI ZATEN KAYITLI."));
        // Blanks around the name do not get past the duplicate check, just as when adding.
        y->xpText1->setText(" Fatma Nur ");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("GİRİLEN KULLANICI ZATEN KAYITLI."));
        // A short new password is checked; one box alone does not match.
        y->xpText1->setText("Ayşe Yılmaz ");
        // The repeat box is still empty, so both password rules are broken and length is reported
        // first. With six characters typed below, the same empty box gives the mismatch message.
        y->xpText2->setText("12345");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR"));
        y->xpText2->setText("777777");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("ŞİFRELER UYUŞMUYOR"));
        y->xpText3->setText("777777");
        // The selection moves before saving: the loaded user is written all the same.
        sec(y, "Fatma Nur");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("İŞLEM TAMAMLANDI"));
        // The old name must be gone: the row was renamed, not copied.
        QVERIFY(kullanici("Ayşe Kaya")["kullanici_adi"].isNull());
        // The duplicate check trims but the stored name does not, unlike in an add, so the lookup
        // needs the trailing blank to find the row.
        const Satir yeni = kullanici("Ayşe Yılmaz "); // the update keeps the blanks
        QVERIFY(Parola::Dogrula(yeni["sifresi"], "777777"));
        // The user selected at the moment of saving keeps the old password, so the write followed
        // the loaded key and not the current row.
        QVERIFY(Parola::Dogrula(kullanici("Fatma Nur")["sifresi"], "654321"));
        // Keeping its own name is no conflict.
        sec(y, "Fatma Nur");
        y->Button4->click();
        // Check[4] is the fifth flag, stored in the column stoklar that is read below.
        y->Check[4]->setChecked(true);
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("İŞLEM TAMAMLANDI"));
        QCOMPARE(kullanici("Fatma Nur")["stoklar"], QString("1"));
    }

    // A user deleted while its update panel was open, or before it opened, is
    // not reported as updated.
    void silinmisKullaniciGuncellenmez() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        ekle(y, "Ayşe Kaya", "123456");
        sec(y, "Ayşe Kaya");
        y->Button4->click();
        Baglanti("parola.db").Calistir("delete from KULLANICILAR where kullanici_adi = ?", {"Ayşe Kaya"});
        // Remembers the count so the check below can tell that saving gave the error alone, with
        // no success message beside it.
        const int once = Servis::Test().mesajlar.size();
        y->Check[4]->setChecked(true);
        y->Button8->click();
        QCOMPARE(Servis::Test().mesajlar.size(), once + 1);
        QCOMPARE(sonMesaj(), QString("KULLANICI BULUNAMADI. DEĞİŞİKLİKLER KAYDEDİLMEDİ."));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        // The panel stays open after the refusal, so what was entered is still on screen.
        QVERIFY(!y->Frame1->isHidden());
        // Only TEST-1 is left: an update that finds no row must not insert one.
        QCOMPARE(kullanicilar().size(), 1);

        // Removed before its panel opened: nothing loads, and the save says
        // so instead of doing nothing without a word.
        ekle(y, "Fatma Nur", "654321");
        sec(y, "Fatma Nur");
        // Deleting by SQL goes past the window, so its list still shows the user and Button4 still
        // has a row to act on.
        Baglanti("parola.db").Calistir("delete from KULLANICILAR where kullanici_adi = ?", {"Fatma Nur"});
        y->Button4->click();
        QVERIFY(y->xpText1->text().isEmpty());
        // A name is typed so that an empty box cannot be the reason the save is refused.
        y->xpText1->setText("Fatma Nur");
        y->Button8->click();
        QCOMPARE(sonMesaj(), QString("KULLANICI BULUNAMADI. DEĞİŞİKLİKLER KAYDEDİLMEDİ."));
        QCOMPARE(kullanicilar().size(), 1);
    }

    // The component's failures are told in its own words, and nothing after
    // them says the work was done: without its connection (loading, adding,
    // updating) and with a read the engine refuses.
    void basarisizKayitBasariDemez() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        // Cuts only the window's own connection. The helpers open theirs on each call, so the
        // table can still be read to prove that nothing was written.
        y->VeriBaglanti1->BaglantiyiKes();
        ekle(y, "Ayşe Kaya", "123456");
        QVERIFY(sonMesaj().startsWith("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ KAYIT YAPAMAZSINIZ"));
        QCOMPARE(kullanicilar().size(), 1);
        // The list was filled when the window opened, so the user can still be selected without a
        // connection.
        sec(y, "TEST-1");
        y->Button4->click();
        QCOMPARE(sonMesaj(), QString("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        QVERIFY(y->xpText1->text().isEmpty()); // nothing was loaded
        for (QCheckBox *c : y->Check) QVERIFY(!c->isChecked());
        y->xpText1->setText("TEST-2");
        y->Button8->click();
        QVERIFY(sonMesaj().startsWith("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ"));
        // value(0) gives an empty row if the table has none, so the comparison fails instead of
        // indexing past the end.
        QCOMPARE(kullanicilar().value(0)["kullanici_adi"], QString("TEST-1"));
        // Looks at every message so far, not just the last. The prefix matches both the short
        // success text of an update and the longer one of an add.
        for (const auto &m : Servis::Test().mesajlar) QVERIFY(!m.metin.startsWith("İŞLEM TAMAMLANDI"));

        // Connected, but the table is not there: the engine's reason, then
        // the statement, which carries no value of the user's.
        QCOMPARE(y->VeriBaglanti1->VeriTabaninaBaglan(), short(0));
        // Renaming the table makes the read fail inside the engine while the connection itself
        // stays good, which is a different path from the one above.
        Baglanti("parola.db").Calistir("alter table KULLANICILAR rename to KULLANICILAR_ESKI");
        const int once = Servis::Test().mesajlar.size();
        y->Button4->click();
        const auto &m = Servis::Test().mesajlar;
        // Two messages are added for one failure, so m[once] is the reason and m[once + 1] the
        // statement.
        QCOMPARE(m.size(), once + 2);
        QVERIFY2(m[once].metin.startsWith("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n"),
                 qPrintable(m[once].metin));
        QVERIFY2(m[once].metin.contains("KULLANICILAR"), qPrintable(m[once].metin));
        QCOMPARE(m[once].simge, Servis::Simge::Dur);
        QCOMPARE(m[once + 1].metin, QString("SELECT * from KULLANICILAR where kullanici_kodu = ?"));
        QCOMPARE(m[once + 1].simge, Servis::Simge::Yok);
        QVERIFY(y->xpText1->text().isEmpty());
    }

    void silme() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        ekle(y, "O'Brien", "123456");
        // Closes the panels and reopens them in add mode, so both are known to be visible before
        // the delete is tried.
        y->Button6->click();
        y->Button1->click();
        sec(y, "O'Brien");
        // Queues the answer to the next question. Here it is no, so the row must survive.
        Servis::Test().cevaplar = {false};
        y->Button3->click();
        QCOMPARE(sonMesaj(), QString("O'Brien SİLİNSİN Mİ?"));
        QCOMPARE(kullanicilar().size(), 2);
        Servis::Test().cevaplar = {true};
        y->Button3->click();
        QCOMPARE(kullanicilar().size(), 1);
        QVERIFY(y->Frame1->isHidden());
        QVERIFY(y->Frame3->isVisible()); // the permissions panel keeps its state
        // The list follows the table, and its remaining row becomes current: the next delete works
        // without selecting anything.
        QCOMPARE(y->ListView1->topLevelItemCount(), 1);
        Servis::Test().cevaplar = {true};
        y->Button3->click(); // the signed-in user may go too
        QCOMPARE(kullanicilar().size(), 0);
        // No answer is queued because with an empty list there must be a notice and no question.
        y->Button3->click();
        QCOMPARE(sonMesaj(), QString("SİLİNECEK KULLANICI YOK."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("KULLANICI YOK"));
        y->Button4->click();
        QCOMPARE(sonMesaj(), QString("DÜZENLENECEK KULLANICI YOK"));
        ekle(y, "Yeni Biri", "123456"); // adding still works with no users left
        QCOMPARE(kullanicilar().size(), 1);
    }

    void superSifreDegisimi_data() {
        QTest::addColumn<QString>("aktif");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("saklanan"); // the form the prompt accepts afterwards
        // Compared letter for letter, including the leading blank and the spelling.
        const QString rakam = " ŞİFRELER SADECE RAKAMLARDAN OLUŞABİLİR. BOŞLUK KULLLANMAYINIZ.";
        // The new password and its repeat differ here too, so the format message comes before the
        // mismatch one. The empty repeat row shows the same from the other side.
        QTest::newRow("empty new") << "708294" << "" << "1" << rakam << "";
        QTest::newRow("lone comma") << "708294" << "," << "," << rakam << "";
        QTest::newRow("empty repeat") << "708294" << "5" << "" << rakam << "";
        QTest::newRow("differ") << "708294" << "5551" << "5552" << "YENİ ŞİFRELER UYUMSUZ." << "";
        // An empty current password is reported as wrong, not as badly formed.
        QTest::newRow("empty current") << "" << "5551" << "5551" << "AKTİF ŞİFREYİ YANLIŞ GİRDİNİZ!" << "";
        QTest::newRow("wrong current") << "708295" << "5551" << "5551" << "AKTİF ŞİFREYİ YANLIŞ GİRDİNİZ!" << "";
        // Numbers are brought to one form before they are compared: 00123 and 123 both become 123.
        // The zeros before the current password are dropped in the same way.
        QTest::newRow("leading zeros") << "000708294" << "00123" << "123" << "YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ."
                                       << "123";
        // 012,500 loses its leading zero and its trailing decimal zeros, so it equals 12,5, and
        // that is the form kept.
        QTest::newRow("decimals") << "708294" << "012,500" << "12,5" << "YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ."
                                  << "12,5";
    }
    void superSifreDegisimi() {
        QFETCH(QString, aktif);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(QString, saklanan);
        TestOrtam o;
        // A successful change closes and destroys the window. QPointer turns null when that
        // happens, where a plain pointer would be left dangling.
        QPointer<SuperAdminAyar> y = yonetim();
        QTest::keyClick(y->xpText1, Qt::Key_Return); // Enter anywhere opens the password panel
        QVERIFY(y->Frame2->isVisible());
        QCOMPARE(y->focusWidget(), y->xpText4);
        y->xpText4->setText(aktif);
        y->xpText5->setText(yeni);
        y->xpText6->setText(tekrar);
        const QString once = superOzet();
        y->Button9->click();
        QCOMPARE(sonMesaj(), mesaj);
        if (saklanan.isEmpty()) {
            // A refused change must leave the stored hash exactly as it was.
            QCOMPARE(superOzet(), once);
            QVERIFY(y && y->isVisible());
            return;
        }
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("BAŞARILI"));
        // The window is destroyed later through the event loop, so the macro keeps processing
        // events until the pointer is null or the time runs out.
        QTRY_VERIFY(y.isNull()); // the administration window has closed
        QVERIFY(Parola::Dogrula(superOzet(), saklanan));
        QVERIFY(!Parola::Dogrula(superOzet(), "708294"));
        // The prompt takes the stored form only, and no longer names the shipped password.
        SuperAdmin *s = Pencereler::Pencere<SuperAdmin>();
        s->show();
        QVERIFY(!s->Label3->isVisibleTo(s));
        // An empty handler lets the administration window count as shown and closed at once, so
        // the accepted password further down does not block the test.
        Servis::Test().modalIsleyici = [](QWidget *) {};
        s->xpText1->setText("708294");
        s->Button1->click();
        QCOMPARE(sonMesaj(), QString("SÜPER ADMİN ŞİFRESİ YANLIŞ!"));
        s->xpText1->setText(saklanan);
        s->Button1->click();
        QVERIFY(s->isHidden());
    }

    void superSifreEnFazla15Rakam() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        // Twenty digits are typed and the first fifteen stay, one fewer than the prompt's box
        // accepts.
        QTest::keyClicks(y->xpText5, "12345678901234567890");
        QCOMPARE(y->xpText5->text(), QString("123456789012345"));
        // Shows the rules of the common form: trailing decimal zeros go, a missing whole part
        // becomes 0, a run of zeros shrinks to one and a comma with nothing after it is dropped.
        QCOMPARE(SuperAdminAyar::SayiBicimi("0,50"), std::optional<QString>("0,5"));
        QCOMPARE(SuperAdminAyar::SayiBicimi(",5"), std::optional<QString>("0,5"));
        QCOMPARE(SuperAdminAyar::SayiBicimi("000"), std::optional<QString>("0"));
        QCOMPARE(SuperAdminAyar::SayiBicimi("7,"), std::optional<QString>("7"));
        // A blank inside gives no value at all, which is how a badly formed entry is told apart
        // from the number 0.
        QVERIFY(!SuperAdminAyar::SayiBicimi("1 2"));
    }

    void guvenliCikisVePencereKapanisi() {
        TestOrtam o;
        SuperAdminAyar *y = yonetim();
        // Escape tells the user to restart and then leaves. The exit is only counted in the test,
        // so the window is still there to be closed below.
        QTest::keyClick(y, Qt::Key_Escape);
        QCOMPARE(sonMesaj(), QString("PROGRAMI YENİDEN BAŞLATIN"));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("BİLGİ"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        // Closing by the window manager ends only the window, with no log row.
        QPointer<SuperAdminAyar> p = y;
        y->close();
        QTRY_VERIFY(p.isNull());
        // Covers both the Escape and the close above: neither writes a log row, while Escape at
        // the prompt does.
        QCOMPARE(Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER"), QString("0"));
        // The next opening starts afresh.
        SuperAdminAyar *yeni = yonetim();
        QVERIFY(yeni->Frame1->isHidden());
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(KullanicilarTesti)
#include "tst_kullanicilar.moc"

// Start-up: the splash, the sign-in window and the company-name editor,
// driven as a user would, then read back from the database files.
#include "Oturum.h"
#include "Fade.h"
#include "Form76.h"
#include "shell/Form88.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"
#include "shell/hosgeldiniz.h"
#include "shell/Form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Tests create a TestOrtam first, then fetch windows through Pencereler, which gives the same
// instance of a window type until HepsiniKaldir. Servis::Test() records messages, sounds, modal
// windows and exits, so a test goes on after the program would have stopped.
class OturumTesti : public QObject {
    Q_OBJECT

    static Form88 *girisHazirla() {
        // The window reads the database when it starts, so a test must prepare its rows before
        // calling this.
        Form88 *f = Pencereler::Pencere<Form88>();
        f->show();
        return f;
    }
    static void tusla(Form88 *f, const QString &rakamlar) {
        for (QChar c : rakamlar) {
            // The pad's buttons are ordered 1 to 9 and then 0: '7' gives index 6 and '0' gives 9.
            // The text must contain digits only, as any other character would lead to a negative
            // index.
            const int i = c == QLatin1Char('0') ? 9 : c.digitValue() - 1;
            f->letter[i]->click();
        }
    }
    static QString hareketSayisi() {
        // Opens its own connection for each call and returns the count as text, so callers compare
        // it with "0".
        return Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER");
    }

private slots:
    void acilisGirisPenceresineGecer() {
        TestOrtam ortam;
        hosgeldiniz *h = Pencereler::Pencere<hosgeldiniz>();
        h->show();
        QCOMPARE(h->Fade1->Mod(), QString("FadeIn"));
        QTRY_COMPARE_WITH_TIMEOUT(h->windowOpacity(), 1.0, 3000);
        QVERIFY(h->Fade1->Mod().isEmpty());
        QVERIFY(!Pencereler::YukluMu<Form88>());
        // YukluMu has to be asked first: Pencere would load the window itself, and the test would
        // no longer show that the splash did it.
        QTRY_VERIFY_WITH_TIMEOUT(Pencereler::YukluMu<Form88>() && Pencereler::Pencere<Form88>()->isVisible(), 6000);
        QVERIFY(h->isHidden());
        // A timer left running would start the change to the sign-in window again.
        QVERIFY(!h->Timer1.isActive());
        // The main window is loaded hidden with the company name.
        Form1 *ana = Pencereler::Pencere<Form1>();
        QVERIFY(ana->isHidden());
        // Without a company name the title ends after the last separator and its space.
        QCOMPARE(ana->windowTitle(), QString("Durnava - Velmira  - "));
        QVERIFY(QDir(ortam.Dosya("data")).exists());
    }

    void firmaAdiSonSatirdan() {
        TestOrtam ortam;
        {
            // The inner block closes this connection before the windows open theirs.
            Baglanti b("parola.db");
            b.Calistir("delete from FIRMA_ADI");
            b.Calistir("insert into FIRMA_ADI(firma) values('Birinci')");
            // The apostrophe in the name goes in as a bound value, so it needs no escaping. This
            // row is inserted last and must win over the first.
            b.Calistir("insert into FIRMA_ADI(firma) values(?)", {QString::fromUtf8("Gül'ün Salonu")});
        }
        girisHazirla();
        QCOMPARE(Oturum::FirmaAdi(), QString::fromUtf8("Gül'ün Salonu"));
        Form1 *ana = Pencereler::Pencere<Form1>();
        QCOMPARE(ana->windowTitle(), QString::fromUtf8("Durnava - Velmira  - Gül'ün Salonu"));
        QCOMPARE(ana->Label5->text(), QString::fromUtf8("Gül'ün Salonu"));
    }

    void dogruSifreOturumAcar() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        QCOMPARE(f->Combo1->count(), 1);
        // No user is selected at the start, so the tests that sign in have to choose one.
        QCOMPARE(f->Combo1->currentIndex(), -1);
        f->Combo1->setCurrentIndex(0);
        tusla(f, "708294");
        QCOMPARE(f->xpText1->text(), QString("708294"));
        // One sound for each of the six digits clicked.
        QCOMPARE(Servis::Test().calinanSesler.size(), 6);
        QVERIFY(Servis::Test().calinanSesler[0].endsWith("/tus.ses"));
        f->Button1->click();
        Form1 *ana = Pencereler::Pencere<Form1>();
        QCOMPARE(ana->Kullanici_Kim->text(), QString("TEST-1"));
        QVERIFY(ana->isVisible());
        QVERIFY(f->isHidden());
        // A successful sign-in writes exactly one log row, with the user and the action.
        const QList<Satir> log = Baglanti("parola.db").Sec("select * from KULLANICI_HAREKETLER");
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0]["kullanici_adi"], QString("TEST-1"));
        QCOMPARE(log[0]["yapilan_islem"], QString::fromUtf8("OTURUM AÇ - SİSTEME GİRİŞ"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    void yanlisSifreHicbirSeyDegistirmez() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        f->Combo1->setCurrentIndex(0);
        tusla(f, "708295");
        f->Button1->click();
        QVERIFY(f->isVisible());
        // A wrong code leaves the box as it was, shows no message and writes no log row.
        QCOMPARE(f->xpText1->text(), QString("708295"));
        QVERIFY(Pencereler::Pencere<Form1>()->Kullanici_Kim->text().isEmpty());
        QCOMPARE(hareketSayisi(), QString("0"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Without a chosen user nothing matches either.
        f->Combo1->setCurrentIndex(-1);
        // The digits are now the right ones, so only the missing user can be the reason for the
        // refusal.
        f->xpText1->setText("708294");
        f->Button1->click();
        QVERIFY(f->isVisible());
    }

    void bosSifreUyarir() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        f->Combo1->setCurrentIndex(0);
        f->Button1->click();
        // Unlike a wrong code, an empty box brings up a message, and exactly one.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString::fromUtf8("ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR."));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
    }

    void tusSuzgeciVeDuzeltme() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        // Of the nine keys the letters, the space and the second comma are dropped, which leaves
        // 12,59.
        QTest::keyClicks(f->xpText1, "12,5a ,x9");
        QCOMPARE(f->xpText1->text(), QString("12,59"));
        QTest::keyClick(f->xpText1, Qt::Key_Backspace);
        QCOMPARE(f->xpText1->text(), QString("12,5"));
        // The button removes one character like Backspace, and a comma may remain at the end.
        f->back->click();
        QCOMPARE(f->xpText1->text(), QString("12,"));
        f->Button4->click();
        QVERIFY(f->xpText1->text().isEmpty());
        f->back->click(); // on an empty box: nothing
        QVERIFY(f->xpText1->text().isEmpty());
        // The digit pad still appends when the sound file is missing.
        QFile::remove(ortam.Dosya("tus.ses"));
        f->letter[0]->click();
        QCOMPARE(f->xpText1->text(), QString("1"));
    }

    void sifreKutusuYildizGosterirOdaktaSecer() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        // Selecting on focus depends on focus events, which need an active window.
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->xpText1->setText("4567");
        QCOMPARE(f->xpText1->displayText(), QString("****"));
        // The focus has to leave the box first, so that setting it again produces a real focus-in
        // event.
        f->Combo1->setFocus();
        QTRY_VERIFY(f->Combo1->hasFocus());
        f->xpText1->setFocus();
        QTRY_COMPARE(f->xpText1->selectedText(), QString("4567"));
    }

    void f2FirmaDuzenleyicisiniAcar() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        // Ten digits alone are not enough: F2 opens the editor only for one particular content of
        // the box.
        f->xpText1->setText("1234567890");
        QTest::keyClick(f->xpText1, Qt::Key_F2);
        QVERIFY(!Pencereler::YukluMu<Form76>());
        f->xpText1->setText("1402957216");
        QTest::keyClick(f->xpText1, Qt::Key_F2);
        QVERIFY(Pencereler::YukluMu<Form76>());
        // The modal call is recorded and returns at once, so the test can go on; the box keeps its
        // content.
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 1);
        QCOMPARE(f->xpText1->text(), QString("1402957216"));
    }

    void firmaAdiKaydedilir() {
        TestOrtam ortam;
        Form76 *e = Pencereler::Pencere<Form76>();
        e->show();
        e->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString::fromUtf8("FİRMA ADINI BOŞ BIRAKTINIZ!"));
        // An empty name only warns; the program ends after a successful save, as the count below
        // shows.
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        e->xpText1->setText(QString::fromUtf8("Işıl Güzellik"));
        e->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString::fromUtf8("BAŞARILI"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        // group_concat joins all rows, so equality also proves that the table holds just this one
        // name.
        QCOMPARE(Baglanti("parola.db").Deger("select group_concat(firma) from FIRMA_ADI"),
                 QString::fromUtf8("Işıl Güzellik"));
        // The next start reads it.
        Pencereler::HepsiniKaldir();
        girisHazirla();
        QCOMPARE(Pencereler::Pencere<Form1>()->Label5->text(), QString::fromUtf8("Işıl Güzellik"));
    }

    void cikisYollari() {
        TestOrtam ortam;
        Form88 *f = girisHazirla();
        // Escape, the button and closing the window each ask for an exit. Requests are only
        // counted, so one window can go through all three.
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        f->Button2->click();
        QCOMPARE(Servis::Test().cikisSayisi, 2);
        f->close();
        QCOMPARE(Servis::Test().cikisSayisi, 3);
        QCOMPARE(hareketSayisi(), QString("0"));
        Form76 *e = Pencereler::Pencere<Form76>();
        e->show();
        QTest::keyClick(e, Qt::Key_Escape);
        QCOMPARE(Servis::Test().cikisSayisi, 4);
    }

    void ipucuSonSatiraBakar() {
        TestOrtam ortam;
        // isVisibleTo tells whether the label itself is hidden, whatever the state of the window
        // on the screen.
        QVERIFY(girisHazirla()->Label3->isVisibleTo(Pencereler::Pencere<Form88>()));
        Pencereler::HepsiniKaldir();
        // Passwords are stored as the result of Parola::Ozet. The new row is now the last one,
        // which is enough to hide the hint.
        Baglanti("parola.db").Calistir("insert into KULLANICILAR(kullanici_adi, sifresi) values('AYŞE', ?)",
                                       {Parola::Ozet("1111")});
        Form88 *f = girisHazirla();
        QVERIFY(!f->Label3->isVisibleTo(f));
        QCOMPARE(f->Combo1->count(), 2);
        QCOMPARE(f->Combo1->itemText(1), QString::fromUtf8("AYŞE"));
        // The shipped account with a changed password shows no hint either.
        Pencereler::HepsiniKaldir();
        {
            Baglanti b("parola.db");
            b.Calistir("delete from KULLANICILAR where kullanici_adi = 'AYŞE'");
            // No where clause is needed, since deleting the added user leaves a single row.
            b.Calistir("update KULLANICILAR set sifresi = ?", {Parola::Ozet("999")});
        }
        f = girisHazirla();
        QVERIFY(!f->Label3->isVisibleTo(f));
    }
};

QTEST_MAIN(OturumTesti)
#include "tst_oturum.moc"

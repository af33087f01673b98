// The expense window and its edit window, opened from the main window on
// fixture rows with the program's clock set, and read back from gelirgider.db.
#include "Oturum.h"
#include "FinansOrnek.h"
#include "shell/Form88.h"
#include "Hareket.h"
#include "HazirRapor.h"
#include "ListView.h"
#include "TanimCercevesi.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "finance/Form16.h"
#include "finance/Form18.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace FinansOrnek;

namespace {

// Drives the expense window through its own widgets and judges each action by the messages it
// raised, the widgets it changed and the rows it left in the databases. A test first builds a
// TestOrtam and seeds rows, then opens the window with Ac(), since the lists are expected to be
// filled on opening. Answers to questions are queued in Servis::Test().cevaplar before the action
// that asks, and the messages shown are read afterwards from mesajlar or SonMesaj(). The fixed
// clock below supplies the day that counts as today and the time of day given to new expenses.
const QDateTime kSaat(QDate(2024, 3, 1), QTime(14, 25, 36));

// The clock is set before the window opens because the date pickers take their starting day from
// it. The result can be null, and an inactive window only gives a warning, which then explains any
// later focus check that fails.
Form16 *Ac() {
    Bicim::SaatiKur(kSaat);
    Form16 *f = FinansOrnek::Ac<Form16>([](Form1 *ana) { ana->Button12->click(); });
    // The focus moves only in the active window.
    if (f && !QTest::qWaitForWindowActive(f))
        qWarning("window not active");
    return f;
}

// Ordering by otokod keeps the rows in a fixed order whatever their dates, so duzenle finds its
// edited row at index 1 even after its day changes. The tests address columns by position: 1 is
// the type, 2 the amount, 3 the description, 4 the date and 5 the code, so the select list must
// keep this order.
QList<Satir> Giderler() {
    return Baglanti("gelirgider.db")
        .Sec("select otokod, islemi_yapan, tutar, aciklama, tarih, islem_id from DATA order by otokod");
}

// Sorted by key rather than by name, so the result can be compared directly with the order of the
// combo box.
QStringList Turler() {
    QStringList t;
    for (const Satir &s : Baglanti("gelirgider.db").Sec("select gider_turu from GID_KAT order by gider_id"))
        t << s.deger(0);
    return t;
}

// Copies the item texts in box order, duplicates included; an empty box gives an empty list.
QStringList Secenekler(QComboBox *k) {
    QStringList s;
    for (int i = 0; i < k->count(); ++i)
        s << k->itemText(i);
    return s;
}

// The count comes back as text, so callers compare it with "1" and not with a number. The window
// title serves as the logged operation.
QString Hareketler(const QString &islem) {
    return Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?", {islem});
}

// A type chosen on the panel and an amount typed and the box left.
void Doldur(Form16 *f, const QString &tur, const QString &tutar, const QString &aciklama = {}) {
    SecimYaz(f->Combo1, tur);
    f->Text1->clear();
    f->Text1->setFocus();
    // Real key presses go through the box's key handling, which setText would bypass. That is how
    // "1,2,5" loses its second comma and becomes "1,25".
    QTest::keyClicks(f->Text1, tutar);
    f->Text2->setPlainText(aciklama);
    // Leaving the amount box matters: kaydet expects the formatted text, such as 1.250,00 for a
    // typed 1250, as soon as this function returns. It also puts the focus where kaydet sends F5.
    f->Text2->setFocus();
}

} // namespace

// QtTest runs the private slots one by one, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. Each test makes its own TestOrtam, so none
// relies on rows left by another.
class GiderTesti : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test and every data row, even when a failed check has returned early, so a
    // user name in the session can't carry over into the next test.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    // The button and the menu item of the main window open the window as it
    // always opens: the whole range up to today, the panel shown, the
    // editor hidden.
    void acilis() {
        TestOrtam ortam;
        GiderTuru("KİRA");
        GiderTuru("ELEKTRİK");
        Form16 *f = Ac();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("GİDER GİRİŞ FORMU"));
        QCOMPARE(f->DTPicker2->date(), QDate(2000, 1, 1));
        QCOMPARE(f->DTPicker3->date(), kSaat.date());
        QCOMPARE(f->DTPicker1->date(), kSaat.date());
        QCOMPARE(f->Text1->text(), QString("0,00"));
        QCOMPARE(f->Label6->text(), QString("0"));
        QCOMPARE(f->Label5->text(), QString("0,00"));
        QVERIFY(f->giderpanel->isVisible());
        // isHidden() asks whether the frame itself is hidden, while isVisible() above also needs
        // its parents to be shown.
        QVERIFY(f->Frame2->isHidden());
        // The types are expected in the order they were entered, not alphabetically: KİRA stays
        // before ELEKTRİK.
        QCOMPARE(Secenekler(f->Combo1), QStringList({"KİRA", "ELEKTRİK"}));
        QCOMPARE(f->Combo1->currentIndex(), -1);
        Kapat(f);
        // Counted before the window is opened a second time, so "1" stands for a single use of it.
        QCOMPARE(Hareketler("GİDER GİRİŞ FORMU"), QString("1"));
        QVERIFY(FinansOrnek::Ac<Form16>([](Form1 *ana) { ana->gidertakip2->trigger(); }));
    }

    // The type editor: a table of what is typed and answered.
    void turler_data() {
        QTest::addColumn<QStringList>("once");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QStringList>("sonra");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("bos") << QStringList{} << "" << true << QStringList{} << "BOŞ BIRAKMAYIN!";
        // Upper case follows Turkish rules: i becomes İ and ı becomes I, so "kira ışık" is stored
        // as "KİRA IŞIK".
        QTest::newRow("kucuk i ve ı") << QStringList{} << "kira ışık" << true << QStringList{"KİRA IŞIK"} << "";
        // Only a truly empty box is refused; three spaces count as a name and are stored
        // unchanged.
        QTest::newRow("yalniz bosluk") << QStringList{} << "   " << true << QStringList{"   "} << "";
        // Names need not be unique: "kira" becomes KİRA and is stored next to the existing KİRA.
        QTest::newRow("ayni ad") << QStringList{"KİRA"} << "kira" << true << QStringList{"KİRA", "KİRA"} << "";
        QTest::newRow("hayir") << QStringList{"KİRA"} << "su" << false << QStringList{"KİRA"} << "";
    }
    void turler() {
        QFETCH(QStringList, once);
        QFETCH(QString, yazilan);
        QFETCH(bool, cevap);
        QFETCH(QStringList, sonra);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        for (const QString &t : once)
            GiderTuru(t);
        Form16 *f = Ac();
        f->Button13->click();
        QVERIFY(f->Frame2->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->Frame2->Kutu);
        f->Frame2->Kutu->setText(yazilan);
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        Servis::Test().cevaplar = {cevap};
        f->Frame2->EkleDugmesi->click();
        QCOMPARE(Turler(), sonra);
        // The combo box on the panel must follow the table at once, without the window being
        // reopened.
        QCOMPARE(Secenekler(f->Combo1), sonra);
        QCOMPARE(f->Frame2->Liste->SatirSayisi(), int(sonra.size()));
        const auto &m = Servis::Test().mesajlar;
        // Exactly one message: either the question or the warning, never the two together. The
        // "bos" row has an answer queued too, yet only the warning appears.
        QCOMPARE(m.size(), 1);
        if (mesaj.isEmpty()) {
            QCOMPARE(m[0].metin, QString("YENİ GİDER TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?"));
            QVERIFY(m[0].soruMu);
            // Holds for the "hayir" row as well: the typed name is cleared even when the answer is
            // no.
            QVERIFY(f->Frame2->Kutu->text().isEmpty());
        } else {
            QCOMPARE(m[0].metin, mesaj);
            QCOMPARE(m[0].baslik, QString("UYARI"));
        }
    }

    // Delete on an empty list answers; on a list it removes the selected type
    // at once and leaves the expenses that carry its name.
    void turSil() {
        TestOrtam ortam;
        Form16 *f = Ac();
        f->gidertanimla2->trigger();
        f->Frame2->SilDugmesi->click();
        QCOMPARE(SonMesaj().metin, QString("SİLİNECEK İŞLEM BULUNAMADI!"));
        QCOMPARE(SonMesaj().baslik, QString("UYARI!"));
        // The window is closed and opened again so that the rows seeded next are read on opening.
        Kapat(f);

        GiderTuru("KİRA");
        GiderTuru("SU");
        Gider("SU", "40", "01.03.2024 09:00:00");
        f = Ac();
        f->Button6->click();
        f->Frame2->Liste->SeciliSatiriYap(1);
        // The count is taken here because the refused delete above already left a message. An
        // unchanged count after the click shows that deleting a type asks no question.
        const int mesajlar = int(Servis::Test().mesajlar.size());
        f->Frame2->SilDugmesi->click();
        QCOMPARE(Servis::Test().mesajlar.size(), mesajlar);
        QCOMPARE(Turler(), QStringList({"KİRA"}));
        QCOMPARE(Secenekler(f->Combo1), QStringList({"KİRA"}));
        QCOMPARE(Giderler().size(), 1);
        // The expense carries the type's name as text, so removing the type from GID_KAT changes
        // neither the stored row nor the list.
        QCOMPARE(Giderler()[0].deger(1), QString("SU"));
        QCOMPARE(f->ListView1->Metin(0), QString("SU"));
        f->Frame2->KapatDugmesi->click();
        QVERIFY(f->Frame2->isHidden());
    }

    // The range's first and last days are in, the days beside them out; a
    // reversed range lists nothing without a message.
    void aralik() {
        TestOrtam ortam;
        Gider("ONCE", "1", "09.02.2024 23:59:59");
        Gider("ILK", "1.250", "10.02.2024 00:00:00");
        Gider("ORTA", "0,5", "15.02.2024 12:00:00");
        // An amount that is not a number is shown as it is and adds nothing to the running total.
        Gider("SON", "abc", "20.02.2024 23:59:59");
        Gider("SONRA", "1", "21.02.2024 00:00:00");
        Gider("BASKA KOD", "1", "15.02.2024 12:00:00", "", "5555");
        GiderTuru("KİRA");
        Form16 *f = Ac();
        // Six expenses are stored but five listed: the one with code 5555 is left out although its
        // date is in range.
        QCOMPARE(f->ListView1->SatirSayisi(), 5);
        f->ListView1->Isaretle(1, true);
        ResimKaydet(f, "form16");
        f->DTPicker2->setDate(QDate(2024, 2, 10));
        f->DTPicker3->setDate(QDate(2024, 2, 20));
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"ILK", "ORTA", "SON"}));
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"1.250,00", "0,50", "abc"}));
        // Column 4 is a running total: 1.250,00, then 1.250,00 + 0,50 = 1.250,50, then the same
        // again because "abc" adds nothing. The last row's figure must equal Label5.
        QCOMPARE(f->ListView1->SutunMetinleri(4), QStringList({"1.250,00", "1.250,50", "1.250,50"}));
        QCOMPARE(f->Label6->text(), QString("3"));
        QCOMPARE(f->Label5->text(), QString("1.250,50"));
        QCOMPARE(f->ListView1->Metin(2, 4), f->Label5->text());
        // After the list is filled again, its first row is selected.
        QCOMPARE(f->ListView1->SeciliSatir(), 0);
        // The start is now one day after the end, which must empty the list and bring the count
        // and total back to zero.
        f->DTPicker2->setDate(QDate(2024, 2, 21));
        f->DTPicker3->setDate(QDate(2024, 2, 20));
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label6->text(), QString("0"));
        QCOMPARE(f->Label5->text(), QString("0,00"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // "Dün" on 1 March lists the last day of February; "Bugün" today.
    void dunBugun() {
        TestOrtam ortam;
        Gider("SUBAT", "10", "29.02.2024 18:00:00");
        Gider("MART", "20", "01.03.2024 08:00:00");
        GiderTuru("KİRA");
        Form16 *f = Ac();
        // A type is chosen first so that the check further down can see the choice being dropped.
        f->Combo1->setCurrentIndex(0);
        f->Button12->click();
        // 2024 is a leap year, so the day before 1 March is 29 February. Both ends of the range
        // move to it.
        QCOMPARE(f->DTPicker2->date(), QDate(2024, 2, 29));
        QCOMPARE(f->DTPicker3->date(), QDate(2024, 2, 29));
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"SUBAT"}));
        QCOMPARE(f->Label5->text(), QString("10,00"));
        // The types are read again: the choice on the panel is dropped.
        QCOMPARE(f->Combo1->currentIndex(), -1);
        // Return in the first picker brings the range back to today, so the February row leaves
        // the list and the March one enters.
        QTest::keyClick(f->DTPicker2, Qt::Key_Return);
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"MART"}));
        QCOMPARE(f->DTPicker2->date(), kSaat.date());
    }

    // The save's checks in their order, then the question; what is stored.
    void kaydet_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<bool>("yapistir");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<QString>("mesaj");
        // The box shows two decimals and grouping, but the stored text has neither: 1250 is shown
        // as 1.250,00 and stored as 1250.
        QTest::newRow("tam sayi") << "KİRA" << "1250" << false << true << "1.250,00" << "1250" << "";
        QTest::newRow("kesirli") << "KİRA" << "12,5" << false << true << "12,50" << "12,5" << "";
        QTest::newRow("ikinci virgul") << "KİRA" << "1,2,5" << false << true << "1,25" << "1,25" << "";
        QTest::newRow("hayir") << "KİRA" << "40" << false << false << "40,00" << "" << "";
        QTest::newRow("tur yok") << "" << "40" << false << true << "40,00" << ""
                                 << "GİDERİ YAPANI BOŞ BIRAKAMAZSINIZ.";
        QTest::newRow("tutar yok") << "KİRA" << "" << false << true << "" << ""
                                   << "GİDER TUTARINI BOŞ BIRAKAMAZSINIZ.";
        QTest::newRow("yapistirilan sozcuk") << "KİRA" << "abc" << true << true << "abc" << ""
                                             << "GİDER TUTARI GEÇERLİ BİR SAYI OLMALIDIR.";
        // A lone comma passes the key handling and is left unformatted on leaving the box, so it
        // is the save that has to refuse it.
        QTest::newRow("yalniz virgul") << "KİRA" << "," << false << true << "," << ""
                                       << "GİDER TUTARI GEÇERLİ BİR SAYI OLMALIDIR.";
    }
    void kaydet() {
        QFETCH(QString, tur);
        QFETCH(QString, tutar);
        QFETCH(bool, yapistir);
        QFETCH(bool, cevap);
        QFETCH(QString, kutuda);
        QFETCH(QString, saklanan);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        GiderTuru("KİRA");
        Form16 *f = Ac();
        // A day other than the clock's is picked so that the stored date reveals its two sources:
        // 27.02.2024 from the picker and 14:25:36 from the clock.
        f->DTPicker1->setDate(QDate(2024, 2, 27));
        // For a pasted amount nothing is typed here; the text is set after the focus has left the
        // box, so it reaches the save unformatted.
        Doldur(f, tur, yapistir ? QString() : tutar, "ilk ödeme");
        if (yapistir)
            f->Text1->setText(tutar);
        QCOMPARE(f->Text1->text(), kutuda);
        Servis::Test().cevaplar = {cevap};
        QTest::keyClick(f->Text2, Qt::Key_F5);
        const QList<Satir> g = Giderler();
        if (!mesaj.isEmpty()) {
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QCOMPARE(SonMesaj().metin, mesaj);
            QCOMPARE(SonMesaj().baslik, QString("UYARI"));
            QVERIFY(g.isEmpty());
            // A refusal puts the focus on the box that has to be filled in. The cast gives both
            // branches a common pointer type, without which the conditional would not compile.
            QCOMPARE(QApplication::focusWidget(), tur.isEmpty() ? static_cast<QWidget *>(f->Combo1) : f->Text1);
            return;
        }
        QCOMPARE(SonMesaj().metin, QString("BU GİDER İŞLEMİNİ EKLEMEK İSTİYOR MUSUNUZ?"));
        if (!cevap) {
            QVERIFY(g.isEmpty());
            // Answering no keeps the entry, so the user can correct it and save again.
            QCOMPARE(f->Text1->text(), kutuda);
            return;
        }
        QCOMPARE(g.size(), 1);
        // mid(1) skips the generated key. The description is stored in upper case, with i turned
        // into İ.
        QCOMPARE(g[0].degerler().mid(1),
                 QStringList({"KİRA", saklanan, "İLK ÖDEME", "27.02.2024 14:25:36", "4646"}));
        QVERIFY(f->Text1->text().isEmpty());
        QVERIFY(f->Text2->toPlainText().isEmpty());
        // The type and the day stay for the next expense, while the amount and description are
        // cleared.
        QCOMPARE(f->Combo1->currentText(), QString("KİRA"));
        QCOMPARE(f->DTPicker1->date(), QDate(2024, 2, 27));
        QCOMPARE(QApplication::focusWidget(), f->Combo1);
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"KİRA"}));
        // Saving again without an amount is refused.
        f->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("GİDER TUTARINI BOŞ BIRAKAMAZSINIZ."));
        QCOMPARE(Giderler().size(), 1);
    }

    // F5 saves only while the entry panel is shown.
    void f5YalnizPanelAcikken() {
        TestOrtam ortam;
        GiderTuru("KİRA");
        Form16 *f = Ac();
        Doldur(f, "KİRA", "10");
        f->Button10->click();
        QVERIFY(f->giderpanel->isHidden());
        // The panel is filled in with a valid entry, so the hidden panel is the one thing that can
        // stop this F5.
        QTest::keyClick(f->ListView1, Qt::Key_F5);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QTest::keyClick(f->ListView1, Qt::Key_F2);
        QVERIFY(f->giderpanel->isVisible());
        Servis::Test().cevaplar = {true};
        QTest::keyClick(f->ListView1, Qt::Key_F5);
        // The entry typed before the panel was hidden is still there and gets saved.
        QCOMPARE(Giderler().size(), 1);
    }

    // The edit keeps the expense's key, code and time of day; a type no
    // longer listed is offered and kept by an untouched save.
    void duzenle() {
        TestOrtam ortam;
        GiderTuru("KİRA");
        Gider("SU", "10", "01.03.2024 08:00:00");
        const QString anahtar = Gider("ESKİ TÜR", "1250", "02.03.2024 16:45:10", "ilk");
        Gider("SU", "30", "03.03.2024 08:00:00");
        Form16 *f = Ac();
        // The range ends at the clock's day, 1 March, on opening; without this the expenses of 2
        // and 3 March would not be listed.
        f->DTPicker3->setDate(QDate(2024, 3, 31));
        f->ListView1->SeciliSatiriYap(1);
        Form18 *d = nullptr;
        // The handler receives the edit window and hands it to the test through d, so the test can
        // go on working with it after the key press.
        Servis::Test().modalIsleyici = [&](QWidget *w) { d = qobject_cast<Form18 *>(w); };
        QTest::keyClick(f->ListView1, Qt::Key_F3);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("GİDER BİLGİ DÜZENLEME FORMU"));
        QCOMPARE(d->Combo1->currentText(), QString("ESKİ TÜR"));
        // The listed types come first, and the expense's own unlisted type is added after them so
        // that it can stay selected.
        QCOMPARE(Secenekler(d->Combo1), QStringList({"KİRA", "ESKİ TÜR"}));
        QCOMPARE(d->Text2->text(), QString("1.250,00"));
        QCOMPARE(d->Text3->toPlainText(), QString("ilk"));
        QCOMPARE(d->DTPicker1->date(), QDate(2024, 3, 2));
        // The user picks another day and types a description.
        d->DTPicker1->setDate(QDate(2024, 3, 5));
        d->Text3->setPlainText("ikinci iş");
        QTest::keyClick(d->Text3, Qt::Key_F2);
        QCOMPARE(SonMesaj().metin, QString("GİDER BİLGİLERİ GÜNCELLENMİŞTİR."));
        QCOMPARE(SonMesaj().baslik, QString("GÜNCELLENDİ"));
        // The window may need the event loop to go away, so the check is repeated until it has.
        QTRY_VERIFY(!Pencereler::YukluMu<Form18>());
        const QList<Satir> g = Giderler();
        QCOMPARE(g[1].degerler(),
                 QStringList({anahtar, "ESKİ TÜR", "1250", "IKINCI IŞ", "05.03.2024 16:45:10", "4646"}));
        // The list goes by date: moved to 5 March, the expense now comes after the one of 3 March.
        // The total is 10 + 30 + 1250 = 1.290,00.
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"SU", "SU", "ESKİ TÜR"}));
        QCOMPARE(f->Label5->text(), QString("1.290,00"));
        QCOMPARE(Hareketler("GİDER BİLGİ DÜZENLEME FORMU"), QString("1"));
    }

    // An expense whose stored date the picker cannot show keeps that date on
    // an untouched save; a date the user picks replaces it.
    void okunamayanTarihKorunur() {
        TestOrtam ortam;
        // The time is written with a dot and without seconds, so it does not fit the usual
        // dd.MM.yyyy hh:mm:ss form.
        Gider("SU", "10", "01.03.2024 8.00");
        Form16 *f = Ac();
        QCOMPARE(f->ListView1->SutunMetinleri(3), QStringList({"01.03.2024 8.00"}));
        f->ListView1->SeciliSatiriYap(0);
        Form18 *d = nullptr;
        Servis::Test().modalIsleyici = [&](QWidget *w) { d = qobject_cast<Form18 *>(w); };
        QTest::keyClick(f->ListView1, Qt::Key_F3);
        QVERIFY(d);
        d->Text3->setPlainText("düzeltildi");
        d->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("GİDER BİLGİLERİ GÜNCELLENMİŞTİR."));
        QCOMPARE(Giderler()[0].deger(4), QString("01.03.2024 8.00"));
        QCOMPARE(Giderler()[0].deger(3), QString("DÜZELTILDI"));
        f->ListView1->SeciliSatiriYap(0);
        // Cleared so that the next check proves a second opening instead of passing on the pointer
        // from the first.
        d = nullptr;
        QTest::keyClick(f->ListView1, Qt::Key_F3);
        QVERIFY(d);
        d->DTPicker1->setDate(QDate(2024, 3, 1));
        d->Button1->click();
        // The picked day replaces the whole stored text, and nothing of the old "8.00" is carried
        // over.
        QCOMPARE(Giderler()[0].deger(4), QString("01.03.2024"));
        // The handler refers to the local d, so it is removed before d goes out of scope.
        Servis::Test().modalIsleyici = nullptr;
    }

    // One edit window stays open through a row of refused saves: empty amount, amount that is no
    // number, expense gone. Each must leave the window usable, as the last save through the same
    // window succeeds.
    void duzenleDenetimleri() {
        TestOrtam ortam;
        Form16 *f = Ac();
        f->Button3->click();
        QCOMPARE(SonMesaj().metin, QString("DÜZENLENECEK GİDER GİRİŞ İŞLEMİ YOK."));
        QCOMPARE(SonMesaj().baslik, QString("GİRİŞ İŞLEMİ YOK"));
        Kapat(f);

        const QString anahtar = Gider("SU", "10", "01.03.2024 00:00:00");
        f = Ac();
        f->duzenle2->trigger();
        Form18 *d = Pencereler::VarsaPencere<Form18>();
        QVERIFY(d);
        d->Text2->clear();
        d->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("TUTAR KISMINI BOŞ BIRAKTINIZ."));
        QCOMPARE(SonMesaj().baslik, QString("UYARI."));
        d->Text2->setText("abc");
        d->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("GİDER TUTARI GEÇERLİ BİR SAYI OLMALIDIR."));
        QCOMPARE(Giderler()[0].deger(2), QString("10"));
        // Deleted meanwhile: nothing is saved and no success reported.
        Baglanti("gelirgider.db").Calistir("delete from DATA");
        // A valid amount gets past the checks above, so the save reaches the update and finds no
        // row with its key.
        d->Text2->setText("20");
        d->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("GÜNCELLENECEK GİDER BULUNAMADI."));
        QVERIFY(Pencereler::YukluMu<Form18>());
        // The row comes back under the same key, so the window that is still open can save to it
        // again.
        Baglanti("gelirgider.db")
            .Calistir("insert into DATA(otokod, islemi_yapan, tutar, tarih, islem_id) "
                      "values(?, 'SU', '10', '01.03.2024', '4646')",
                      {anahtar});
        // A midnight time is stored as the date alone.
        d->Button1->click();
        // The expense was opened with the time 00:00:00, which is left out on saving.
        QCOMPARE(Giderler()[0].deger(4), QString("01.03.2024"));
        QCOMPARE(Giderler()[0].deger(2), QString("20"));
    }

    void sil() {
        TestOrtam ortam;
        Form16 *f = Ac();
        f->Button4->click();
        QCOMPARE(SonMesaj().metin, QString("SİLİNECEK İŞLEM BULUNAMADI!"));
        QCOMPARE(SonMesaj().baslik, QString("UYARI!"));
        Kapat(f);

        Gider("SU", "10", "01.03.2024 08:00:00", "fatura");
        Gider("KİRA", "1500", "01.03.2024 09:00:00", "mart");
        f = Ac();
        f->ListView1->SeciliSatiriYap(1);
        // The answers are used in order: F4 gets the no, and the menu's delete afterwards gets the
        // yes.
        Servis::Test().cevaplar = {false, true};
        QTest::keyClick(f->ListView1, Qt::Key_F4);
        // The question is built from the selected row, with the amount formatted as in the list:
        // 1500 appears as 1.500,00.
        QCOMPARE(SonMesaj().metin,
                 QString("GİDERİ YAPAN: KİRA\nGİDER TUTARI: 1.500,00\nAÇIKLAMALAR: mart\n İŞLEMİ SİLİNSİN Mİ?"));
        QCOMPARE(Giderler().size(), 2);
        // The refused delete left the selection where it was, so this one removes the same KİRA
        // row.
        f->delete2->trigger();
        QCOMPARE(Giderler().size(), 1);
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"SU"}));
        QCOMPARE(f->Label5->text(), QString("10,00"));
    }

    // A right press on a row selects it and opens the menu.
    void sagTik() {
        TestOrtam ortam;
        Gider("SU", "10", "01.03.2024 08:00:00");
        Gider("KİRA", "1500", "01.03.2024 09:00:00");
        Form16 *f = Ac();
        // The click goes to the viewport because that is where an item view receives its mouse
        // events. Row 1 is used since row 0 is the one selected on opening, so a change of
        // selection can be seen.
        QTest::mouseClick(f->ListView1->viewport(), Qt::RightButton, {}, f->ListView1->SatirDikdortgeni(1).center());
        QCOMPARE(f->ListView1->SeciliSatir(), 1);
        QTRY_VERIFY(f->giderislemleri->isVisible());
        // An open popup menu takes the mouse and keyboard input, so it is closed before the test
        // ends.
        f->giderislemleri->close();
    }

    // The print: ticked rows only; the count, total and range of the whole list.
    void dokum() {
        TestOrtam ortam;
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        Gider("SU", "10", "01.03.2024 08:00:00", "fatura");
        Gider("KİRA", "1500", "01.03.2024 09:00:00", "mart");
        Form16 *f = Ac();
        // Nothing is ticked yet, so the report starts without rows but still carries the firm's
        // name, the range and the whole list's total, 10 + 1500 = 1.510,00.
        QTest::keyClick(f->ListView1, Qt::Key_F10);
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
        const QString yazi = HazirRaporMetni(ortam);
        for (const char *parca : {"GÜL GÜZELLİK", "01.01.2000", "01.03.2024", "1.510,00"})
            QVERIFY2(yazi.contains(QString::fromUtf8(parca)), parca);
        QVERIFY(!yazi.contains("fatura"));

        // F11 ticks every row; unticking row 0 then leaves KİRA as the only one to print.
        QTest::keyClick(f->ListView1, Qt::Key_F11);
        f->ListView1->Isaretle(0, false);
        f->dokumal2->trigger();
        const QList<Satir> s = Baglanti("FRData.db").Sec("select S1, S2, S3, S4, S5, S6 from TABLO_GLR");
        QCOMPARE(s.size(), 1);
        // S5 holds the total of the whole list, 1.510,00, although the only printed row amounts to
        // 1.500,00.
        QCOMPARE(s[0].degerler(), QStringList({"KİRA", "1.500,00", "mart", "01.03.2024 09:00:00", "1.510,00", ""}));
        QVERIFY(HazirRaporMetni(ortam).contains("mart"));
        QTest::keyClick(f->ListView1, Qt::Key_F12);
        QVERIFY(f->ListView1->IsaretliSatirlar().isEmpty());

        Baglanti("gelirgider.db").Calistir("delete from DATA");
        // The rows were deleted behind the window's back, so the list is read again first; the
        // print that follows must find it empty.
        f->Button14->click();
        f->Button5->click();
        QCOMPARE(SonMesaj().metin, QString("DÖKÜM ALINACAK İŞLEM YOK!"));
        QCOMPARE(SonMesaj().baslik, QString("BİLGİ"));
    }
};

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(GiderTesti)
#include "tst_giderler.moc"

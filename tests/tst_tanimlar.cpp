// The six definition-list editors, driven through their controls and read
// back from tanimlar.db.
#include "Oturum.h"
#include "Hareket.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "TanimListesi.h"
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/Form2.h"

#include <QAction>
#include <QComboBox>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// One row of expectations for an editor. The message texts are compared in full with what the
// window shows, so they must match it letter by letter. pencere serves three purposes: the
// window's object name, the key Ac() chooses by, and the name of the test row.
struct Tanim {
    QString pencere, tablo, sutun, kutu, bosAd, ekleSorusu, silinecekYok, silSorusu;
};

// The list is built on the first call and handed out by reference afterwards. Its order is the
// order of the data rows, and a case finds its entry again by index. The fields are filled by
// position and share one type, so two swapped texts would still compile and show up as a failed
// comparison.
const QList<Tanim> &Tanimlar() {
    static const QList<Tanim> t{
        {"Form5", "UYGULAMALAR", "uygulama_adi", "uygulama", "UYGULAMA ADI YAZINIZ",
         "YENİ UYGULMAYI EKLEMEK İSTİYOR MUSUNUZ?", "SİLİNECEK UYGULAMA YOK",
         "UYGULMAYI SİLMEK İSTİYOR MUSUNUZ?"},
        {"Form6", "BOLGELER", "bolge_adi", "bolge", "BÖLGE ADI YAZINIZ",
         "YENİ BÖLGEYİ EKLEMEK İSTİYOR MUSUNUZ?", "SİLİNECEK BÖLGE YOK", "BÖLGEYİ SİLMEK İSTİYOR MUSUNUZ?"},
        {"Form7", "ESTETISYENLER", "estetisyen_adi", "estetisyen", "ESTETİSYEN ADI YAZINIZ",
         "YENİ ESTETİSYEN EKLEMEK İSTİYOR MUSUNUZ?", "SİLİNECEK ESTETİSYEN YOK",
         "ESTETİSYENİ SİLMEK İSTİYOR MUSUNUZ?"},
        {"Form9", "SEANSLAR", "seans_adi", "seans", "SEANS ADI YAZINIZ",
         "YENİ SEANS EKLEMEK İSTİYOR MUSUNUZ?", "SİLİNECEK SEANS YOK", "SEANSI SİLMEK İSTİYOR MUSUNUZ?"},
        {"Form12", "GRUPLAR", "grup_adi", "grup", "GRUP ADI YAZINIZ", "YENİ GRUP EKLEMEK İSTİYOR MUSUNUZ?",
         "SİLİNECEK GRUP YOK", "GRUP SİLMEK İSTİYOR MUSUNUZ?"},
        {"Form13", "MESLEKLER", "meslek_adi", "meslek", "MESLEK ADI YAZINIZ",
         "YENİ MESLEK EKLEMEK İSTİYOR MUSUNUZ?", "SİLİNECEK MESLEK YOK", "MESLEK SİLMEK İSTİYOR MUSUNUZ?"},
    };
    return t;
}

// Window types are template arguments and cannot be picked by a string at run time, hence the
// chain. The result is returned as the common base, through which the cases reach the name box,
// buttons and list. The window is shown without blocking, so the caller goes on to drive it.
TanimListesi *Ac(const QString &ad) {
    TanimListesi *f = nullptr;
    if (ad == "Form5")
        f = Pencereler::Pencere<Form5>();
    else if (ad == "Form6")
        f = Pencereler::Pencere<Form6>();
    else if (ad == "Form7")
        f = Pencereler::Pencere<Form7>();
    else if (ad == "Form9")
        f = Pencereler::Pencere<Form9>();
    else if (ad == "Form12")
        f = Pencereler::Pencere<Form12>();
    else if (ad == "Form13")
        f = Pencereler::Pencere<Form13>();
    // A name outside the chain leaves the pointer null, and the caller gets that null back.
    if (f)
        f->show();
    return f;
}

// Only the treatment list carries a price box.
bool fiyatli(const Tanim &t) { return t.pencere == QLatin1String("Form5"); }

// Reads the names straight from the table in otokod order, not in the order the window lists them.
// Comparing this with ListeMetinleri() tells storage apart from display. Table and column names
// are put into the text because SQL parameters can stand for values but not for identifiers.
QStringList Adlar(const Tanim &t) {
    QStringList l;
    for (const Satir &s :
         Baglanti("tanimlar.db").Sec(QString("select %1 from %2 order by otokod").arg(t.sutun, t.tablo)))
        l << s.deger(0);
    return l;
}

// Column 0 holds the names; column 1 exists in the treatment list and holds the prices.
QStringList ListeMetinleri(ListView *l, int sutun = 0) {
    return l->SutunMetinleri(sutun);
}

// With no message recorded the index is -1, and value() then gives a default-constructed message
// instead of reading out of range. A missing message therefore appears as an empty text in the
// comparison. The copy stays valid when the record is cleared later.
Servis::KayitliMesaj SonMesaj() {
    return Servis::Test().mesajlar.value(Servis::Test().mesajlar.size() - 1);
}

// A window holding the small list editor over the expense types (a table
// keyed by gider_id), with a choice list that follows every change.
struct CerceveEvi : Pencere {
    // Both controls are created with this window as parent, so they are destroyed with it and need
    // no delete. The cases can therefore put the window on the stack.
    TanimCercevesi *cerceve;
    QComboBox *secim;
    // Builds the frame, then the choice list, then the connection, and loads last. Since the
    // constructor loads the table, rows a case wants to see at the start must be inserted before
    // the window is created.
    CerceveEvi() {
        cerceve =
            new TanimCercevesi({.tablo = TanimTablosu("gelirgider.db", "GID_KAT", "gider_turu", "gider_id"),
                                .cerceveAdi = "Frame2",
                                .listeAdi = "ListView2",
                                .sutunBasligi = "GİDER TÜRÜ",
                                .kutuAdi = "Text7",
                                .ekleAdi = "Button7",
                                .silAdi = "Button8",
                                .kapatAdi = "Button9",
                                .bosAd = "BOŞ BIRAKMAYIN!",
                                .ekleSorusu = "YENİ GİDER TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?",
                                .silinecekYok = "SİLİNECEK İŞLEM BULUNAMADI!",
                                .silinecekYokBasligi = "UYARI!"},
                               this);
        secim = new QComboBox(this);
        // Passing secim as the context object ends the connection when the choice list is
        // destroyed, so the lambda is not called for a list that is gone.
        connect(cerceve, &TanimCercevesi::Yuklendi, secim,
                [this](const QStringList &adlar) { SecimleriDoldur(secim, adlar, false); });
        // Loading has to come after the connection: the signal of this first load is what fills
        // the choice list, and a signal sent earlier would be lost.
        cerceve->Yukle();
        show();
    }
};

// gider_id order is also the order the frame and the choice list are expected to show, so one
// expected list serves for the three of them.
QStringList GiderTurleri() {
    QStringList l;
    for (const Satir &s : Baglanti("gelirgider.db").Sec("select gider_turu from GID_KAT order by gider_id"))
        l << s.deger(0);
    return l;
}

QStringList Secimler(QComboBox *k) {
    QStringList l;
    for (int i = 0; i < k->count(); ++i)
        l << k->itemText(i);
    return l;
}

} // namespace

// QtTest runs the private slots as cases and pairs a case with the function of the same name
// ending in _data. tanimVerisi is no slot, so it is not run by itself; the _data slots call it.
// Cases start with their own TestOrtam and expect tables without rows, so none may rely on what
// another one stored.
class TanimTesti : public QObject {
    Q_OBJECT

    static void tanimVerisi() {
        // The column carries an index into Tanimlar() rather than the entry itself; the row is
        // named after the window, so a failure report shows which editor it concerns.
        QTest::addColumn<int>("sira");
        for (int i = 0; i < Tanimlar().size(); ++i)
            QTest::newRow(qPrintable(Tanimlar()[i].pencere)) << i;
    }

  private slots:
    // The main window names the signed-in user for the log through itself;
    // once a case has deleted it, no later case may ask it.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    void pencereAdlari_data() { tanimVerisi(); }
    void pencereAdlari() {
        QFETCH(int, sira);
        const Tanim &t = Tanimlar()[sira];
        TestOrtam ortam;
        TanimListesi *f = Ac(t.pencere);
        QVERIFY(f);
        // The price box pointer is part of the common base and stays null in editors without a
        // price. Later cases repeat this check before they use the pointer.
        QCOMPARE(f->fiyat != nullptr, fiyatli(t));
        QCOMPARE(f->objectName(), t.pencere);
        // The box found by its object name must be the very object the base class pointer refers
        // to, not a second box of the same kind.
        QCOMPARE(TestOrtam::Bul<QLineEdit>(f, t.kutu), f->AdKutusu);
        // A window's focusWidget() gives the child that would take the focus, so this holds even
        // if the window is not the active one.
        QCOMPARE(f->focusWidget(), f->AdKutusu);
        QVERIFY(TestOrtam::Bul<ListView>(f, "ListView2"));
        QCOMPARE(f->ListView2->SutunSayisi(), t.pencere == "Form5" ? 2 : 1);
        QCOMPARE(f->ListView2->columnWidth(0), 200);
        // The group editor is the exception: its heading is a text of its own, while the others
        // repeat the window title.
        QCOMPARE(f->Label16->text(), t.pencere == "Form12" ? QString("KAYITLI GRUPLAR") : f->windowTitle());
        QCOMPARE(TestOrtam::Bul<QLineEdit>(f, "fiyat") != nullptr, t.pencere == "Form5");
    }

    // The main window's "Tanımlamalar" items open the editors modally.
    void menudenAcilir_data() {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("uygulamalar1") << "uygulamalar1"
                                      << "Form5";
        QTest::newRow("bolgeler1") << "bolgeler1"
                                   << "Form6";
        QTest::newRow("estetisyenler1") << "estetisyenler1"
                                        << "Form7";
        QTest::newRow("seanslar1") << "seanslar1"
                                   << "Form9";
        QTest::newRow("gruplar1") << "gruplar1"
                                  << "Form12";
        QTest::newRow("meslekler1") << "meslekler1"
                                    << "Form13";
    }
    void menudenAcilir() {
        QFETCH(QString, oge);
        QFETCH(QString, pencere);
        TestOrtam ortam;
        Form1 *ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        QString acilan;
        // The handler must be in place before the action is triggered, as it stands in for the
        // user while the modal window is open. It notes which window came up and closes it so that
        // the trigger can return. If no window opens, acilan stays empty and the comparison fails.
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            acilan = w->objectName();
            w->close();
        };
        ana->findChild<QAction *>(oge)->trigger();
        QCOMPARE(acilan, pencere);
    }

    // Empty name (and price), then No, then Yes twice: the same name is stored
    // twice, in Turkish upper case, and the boxes are emptied each time.
    void ekle_data() { tanimVerisi(); }
    void ekle() {
        QFETCH(int, sira);
        const Tanim &t = Tanimlar()[sira];
        TestOrtam ortam;
        TanimListesi *f = Ac(t.pencere);
        QVERIFY(f);
        QCOMPARE(f->fiyat != nullptr, fiyatli(t));
        auto &test = Servis::Test();

        f->Button10->click();
        // One message so far. The treatment list adds two price warnings below and reaches 3
        // before the first question; the other editors stay at 1.
        QCOMPARE(test.mesajlar.size(), 1);
        QCOMPARE(SonMesaj().metin, t.bosAd);
        QCOMPARE(SonMesaj().baslik, QString("UYARI"));
        QCOMPARE(SonMesaj().simge, Servis::Simge::Dur);
        QVERIFY(!SonMesaj().soruMu);

        f->AdKutusu->setText("ilkbahar ışığı");
        if (fiyatli(t)) {
            f->Button10->click();
            QCOMPARE(SonMesaj().metin, QString("UYGULAMA FİYATI YAZINIZ"));
            QCOMPARE(f->focusWidget(), f->fiyat);
            // A lone comma passes as typed text but holds no digit, so it is turned down with the
            // same message as an empty price. The name typed before must survive both refusals.
            f->fiyat->setText(",");
            f->Button10->click();
            QCOMPARE(SonMesaj().metin, QString("UYGULAMA FİYATI YAZINIZ"));
            QCOMPARE(test.mesajlar.size(), 3);
            QCOMPARE(f->AdKutusu->text(), QString("ilkbahar ışığı"));
            f->fiyat->setText("1500");
        }

        // The count differs between editors, 1 or 3, so the check that the click brings exactly
        // one question is made relative to it.
        const int onceki = test.mesajlar.size();
        // The answer is laid ready before the click because the question is asked and answered
        // while the click is being handled.
        test.cevaplar = {false};
        f->Button10->click();
        QCOMPARE(test.mesajlar.size(), onceki + 1);
        QVERIFY(SonMesaj().soruMu);
        QCOMPARE(SonMesaj().metin, t.ekleSorusu);
        // No stores nothing, yet the boxes are emptied and the focus returns to the name, unlike a
        // refused input, which keeps the text.
        QVERIFY(Adlar(t).isEmpty());
        QVERIFY(f->AdKutusu->text().isEmpty());
        if (fiyatli(t))
            QVERIFY(f->fiyat->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->AdKutusu);

        for (int i = 0; i < 2; ++i) {
            f->AdKutusu->setText("ilkbahar ışığı");
            if (fiyatli(t))
                f->fiyat->setText("1500");
            test.cevaplar = {true};
            f->Button10->click();
            QVERIFY(f->AdKutusu->text().isEmpty());
        }
        // Three blanks are not an empty name: they pass the check and are stored untrimmed.
        f->AdKutusu->setText("   ");
        if (fiyatli(t))
            f->fiyat->setText("12,50");
        test.cevaplar = {true};
        f->Button10->click();

        QCOMPARE(Adlar(t), QStringList({"İLKBAHAR IŞIĞI", "İLKBAHAR IŞIĞI", "   "}));
        QCOMPARE(ListeMetinleri(f->ListView2), QStringList({"   ", "İLKBAHAR IŞIĞI", "İLKBAHAR IŞIĞI"}));
        if (fiyatli(t)) {
            // The stored price is a number without padding or grouping: "12,50" becomes 12,5 and
            // 1500 stays as it is. The list formats the same values as 12,50 and 1.500,00, in name
            // order, so the price of the blank name leads there.
            QCOMPARE(
                Baglanti("tanimlar.db").Deger("select group_concat(uygulama_fiyati, '|') from UYGULAMALAR"),
                QString("1500|1500|12,5"));
            QCOMPARE(ListeMetinleri(f->ListView2, 1), QStringList({"12,50", "1.500,00", "1.500,00"}));
        }
    }

    // An insert the database refuses shows its error and keeps what was typed.
    void reddedilenEkleme_data() { tanimVerisi(); }
    void reddedilenEkleme() {
        QFETCH(int, sira);
        const Tanim &t = Tanimlar()[sira];
        TestOrtam ortam;
        // The trigger aborts inserts into this table with the text DOLU but leaves reading alone,
        // so the window opens normally and fails at the moment of adding.
        Baglanti("tanimlar.db")
            .Calistir(QString("create trigger dolu before insert on %1 begin select raise(abort, 'DOLU'); end")
                          .arg(t.tablo));
        TanimListesi *f = Ac(t.pencere);
        QVERIFY(f);
        QCOMPARE(f->fiyat != nullptr, fiyatli(t));
        f->AdKutusu->setText("Ayşe");
        if (fiyatli(t))
            f->fiyat->setText("100");
        // Yes is needed to get past the question; otherwise the empty table would prove nothing
        // about the refused insert. The last message must then be the error, not the question.
        Servis::Test().cevaplar = {true};
        f->Button10->click();
        QVERIFY(!SonMesaj().soruMu);
        QVERIFY2(SonMesaj().metin.contains("DOLU"), qPrintable(SonMesaj().metin));
        QVERIFY(Adlar(t).isEmpty());
        // The box still holds the mixed-case text, so the upper-casing for storage must not be
        // written back into it.
        QCOMPARE(f->AdKutusu->text(), QString("Ayşe"));
        if (fiyatli(t))
            QCOMPARE(f->fiyat->text(), QString("100"));
    }

    // Enter in the name box adds; Esc closes and writes one activity-log row.
    void klavye_data() { tanimVerisi(); }
    void klavye() {
        QFETCH(int, sira);
        const Tanim &t = Tanimlar()[sira];
        TestOrtam ortam;
        TanimListesi *f = Ac(t.pencere);
        QVERIFY(f);
        QCOMPARE(f->fiyat != nullptr, fiyatli(t));
        // The title is kept now because the log row is looked up by it after the window has been
        // destroyed.
        const QString baslik = f->windowTitle();
        f->AdKutusu->setText("Ayşe");
        if (fiyatli(t))
            f->fiyat->setText("100");
        Servis::Test().cevaplar = {true};
        QTest::keyClick(f->AdKutusu, Qt::Key_Return);
        QCOMPARE(Adlar(t), QStringList({"AYŞE"}));

        // QPointer turns null when its object is destroyed. The wait that follows lets the event
        // loop run, since the window need not be gone when the key press returns.
        QPointer<TanimListesi> p(f);
        QTest::keyClick(f->AdKutusu, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?", {baslik}),
                 QString("1"));
    }

    // Nothing to delete; then the first entry in name order without a choice,
    // No to a chosen one, Yes to it.
    void sil_data() { tanimVerisi(); }
    void sil() {
        QFETCH(int, sira);
        const Tanim &t = Tanimlar()[sira];
        TestOrtam ortam;
        auto &test = Servis::Test();
        {
            TanimListesi *bos = Ac(t.pencere);
            bos->Button11->click();
            QCOMPARE(test.mesajlar.size(), 1);
            QCOMPARE(SonMesaj().metin, t.silinecekYok);
            QCOMPARE(SonMesaj().baslik, QString("UYARI"));
            QVERIFY(!SonMesaj().soruMu);
        }
        {
            Baglanti b("tanimlar.db");
            for (const char *ad : {"ŞEBNEM", "ÇAĞLA", "ZEYNEP", "ÖZGE"})
                b.Calistir(QString("insert into %1(%2) values(?)").arg(t.tablo, t.sutun), {QString(ad)});
        }
        // The window opened above read the table while it was empty. Removing it makes Ac() build
        // a new one that loads the four rows; the earlier pointer is out of scope by then and
        // cannot be used again.
        Pencereler::HepsiniKaldir();
        TanimListesi *f = Ac(t.pencere);
        QVERIFY(f);
        QCOMPARE(f->fiyat != nullptr, fiyatli(t));
        // This is Turkish alphabetical order, with Ç before Ö, Ş and Z. Sorting by character code
        // would put ZEYNEP first.
        QCOMPARE(ListeMetinleri(f->ListView2), QStringList({"ÇAĞLA", "ÖZGE", "ŞEBNEM", "ZEYNEP"}));

        test.mesajlar.clear();
        test.cevaplar = {true};
        f->Button11->click();
        QCOMPARE(SonMesaj().metin, t.silSorusu);
        QVERIFY(SonMesaj().soruMu);
        // ÇAĞLA, first in the list but second in the table, is gone. So the row was chosen by the
        // list's order and not by the table's.
        QCOMPARE(Adlar(t), QStringList({"ŞEBNEM", "ZEYNEP", "ÖZGE"}));

        // The list now reads ÖZGE, ŞEBNEM, ZEYNEP, so row 1 is ŞEBNEM. It is selected again before
        // the Yes below, so that step does not depend on what the No left selected.
        f->ListView2->SeciliSatiriYap(1);
        QCOMPARE(f->ListView2->Metin(f->ListView2->SeciliSatir()), QString("ŞEBNEM"));
        test.cevaplar = {false};
        f->Button11->click();
        QCOMPARE(Adlar(t).size(), 3);
        f->ListView2->SeciliSatiriYap(1);
        test.cevaplar = {true};
        f->Button11->click();
        QCOMPARE(Adlar(t), QStringList({"ZEYNEP", "ÖZGE"}));
        QCOMPARE(ListeMetinleri(f->ListView2), QStringList({"ÖZGE", "ZEYNEP"}));
    }

    // The member window's choice lists follow an add and a delete in the
    // group and profession lists; a member window that is not loaded stays so.
    void uyePenceresiIzler_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<bool>("grupMu");
        QTest::newRow("gruplar") << "Form12" << true;
        QTest::newRow("meslekler") << "Form13" << false;
    }
    void uyePenceresiIzler() {
        QFETCH(QString, pencere);
        QFETCH(bool, grupMu);
        TestOrtam ortam;
        TanimListesi *f = Ac(pencere);
        f->AdKutusu->setText("öğrenci");
        Servis::Test().cevaplar = {true};
        f->Button10->click();
        // Adding a group or profession must not load the member window as a side effect.
        QVERIFY(!Pencereler::YukluMu<Form2>());

        Form2 *uye = Pencereler::Pencere<Form2>();
        QComboBox *kutu = grupMu ? uye->Combo1 : uye->Combo2;
        // A member window loaded after the first add reads that entry from the table. The next add
        // and the delete happen while it is open, so they test the update of a loaded window.
        // findText gives -1 when the text is missing.
        QVERIFY(kutu->findText("ÖĞRENCİ") >= 0);
        f->AdKutusu->setText("çiftçi");
        Servis::Test().cevaplar = {true};
        f->Button10->click();
        QVERIFY(kutu->findText("ÇİFTÇİ") >= 0);
        // Ç sorts before Ö, so the newer entry ÇİFTÇİ stands in row 0 and ÖĞRENCİ must survive the
        // delete.
        f->ListView2->SeciliSatiriYap(0);
        QCOMPARE(f->ListView2->Metin(f->ListView2->SeciliSatir()), QString("ÇİFTÇİ"));
        Servis::Test().cevaplar = {true};
        f->Button11->click();
        QCOMPARE(kutu->findText("ÇİFTÇİ"), -1);
        QVERIFY(kutu->findText("ÖĞRENCİ") >= 0);
    }

    // The price box takes digits and one comma, shows "#,##0.00" when it is
    // left, and the price is stored as plain number text.
    void fiyat_data() {
        // The columns follow one price through its stages: the keys typed, the box while it has
        // the focus, the box after leaving it, and the text in the table.
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QString>("ayrilinca");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("binlik") << "1500"
                                << "1500"
                                << "1.500,00"
                                << "1500";
        QTest::newRow("kuruslu") << "12,50"
                                 << "12,50"
                                 << "12,50"
                                 << "12,5";
        // From "1-2.a,5,3" the minus, the dot, the letter and the second comma are dropped, which
        // leaves 12,53.
        QTest::newRow("yasak tuslar") << "1-2.a,5,3"
                                      << "12,53"
                                      << "12,53"
                                      << "12,53";
        QTest::newRow("milyon") << "1234567,8"
                                << "1234567,8"
                                << "1.234.567,80"
                                << "1234567,8";
        // Zero is accepted as a price and is not treated as an empty box.
        QTest::newRow("sifir") << "0"
                               << "0"
                               << "0,00"
                               << "0";
    }
    void fiyat() {
        QFETCH(QString, yazilan);
        QFETCH(QString, kutuda);
        QFETCH(QString, ayrilinca);
        QFETCH(QString, saklanan);
        TestOrtam ortam;
        // The cast is valid because the name "Form5" makes Ac() create that type; it gives access
        // to the box under its own member name.
        auto *f = static_cast<Form5 *>(Ac("Form5"));
        f->activateWindow();
        // Focus events are delivered in an active window. Without this wait, leaving the price box
        // might not trigger its formatting.
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->fiyat->setFocus();
        // Sent key by key, so that unwanted characters are turned away one at a time as they are
        // for a user.
        QTest::keyClicks(f->fiyat, yazilan);
        QCOMPARE(f->fiyat->text(), kutuda);
        f->uygulama->setFocus();
        QCOMPARE(f->fiyat->text(), ayrilinca);
        f->uygulama->setText("lazer");
        Servis::Test().cevaplar = {true};
        f->Button10->click();
        // The box shows the formatted text when the button is clicked, so storing has to undo the
        // grouping: 1.500,00 goes back to 1500.
        QCOMPARE(Baglanti("tanimlar.db").Deger("select uygulama_fiyati from UYGULAMALAR"), saklanan);
        QCOMPARE(f->ListView2->Metin(0, 1), ayrilinca);
    }

    // The small list editor placed inside a window: the add's check and
    // question, what is stored, and the list and choice list rebuilt after
    // either answer.
    void cerceveEkle_data() {
        // onceki is what the table holds beforehand, evet the answer laid ready, soruMu whether
        // the question is expected at all, and saklanan the expected content of the table, the
        // list and the choice list alike.
        QTest::addColumn<QStringList>("onceki");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("soruMu");
        QTest::addColumn<QStringList>("saklanan");
        // The answer is Yes here, but the empty name stops before the question, so it is not used.
        QTest::newRow("bos") << QStringList() << "" << true << false << QStringList();
        QTest::newRow("kucuk i ve ı")
            << QStringList() << "ıslak iplik" << true << true << QStringList({"ISLAK İPLİK"});
        QTest::newRow("yalniz bosluk") << QStringList() << "  " << true << true << QStringList({"  "});
        QTest::newRow("ayni ad") << QStringList({"KİRA"}) << "kira" << true << true
                                 << QStringList({"KİRA", "KİRA"});
        QTest::newRow("hayir") << QStringList({"KİRA"}) << "elektrik" << false << true
                               << QStringList({"KİRA"});
    }
    void cerceveEkle() {
        QFETCH(QStringList, onceki);
        QFETCH(QString, yazilan);
        QFETCH(bool, evet);
        QFETCH(bool, soruMu);
        QFETCH(QStringList, saklanan);
        TestOrtam ortam;
        // These rows must exist before the window is built, because its constructor does the
        // loading.
        for (const QString &ad : onceki)
            Baglanti("gelirgider.db").Calistir("insert into GID_KAT(gider_turu) values(?)", {ad});
        CerceveEvi ev;
        // Choosing the first entry makes the later check for -1 meaningful: with KİRA present the
        // index goes from 0 to -1 only if the choice list was rebuilt. On an empty list the call
        // changes nothing.
        ev.secim->setCurrentIndex(0);
        ev.cerceve->Kutu->setText(yazilan);
        Servis::Test().cevaplar = {evet};
        ev.cerceve->EkleDugmesi->click();

        // One click brings one message, either the warning or the question; a successful add is
        // not announced.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(SonMesaj().soruMu, soruMu);
        if (soruMu) {
            QCOMPARE(SonMesaj().metin, QString("YENİ GİDER TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?"));
            // Either answer rebuilds the list and the choice list, which then shows no choice.
            QCOMPARE(ev.secim->currentIndex(), -1);
        } else {
            QCOMPARE(SonMesaj().metin, QString("BOŞ BIRAKMAYIN!"));
            QCOMPARE(SonMesaj().baslik, QString("UYARI"));
            QCOMPARE(SonMesaj().simge, Servis::Simge::Dur);
        }
        QCOMPARE(GiderTurleri(), saklanan);
        QCOMPARE(ListeMetinleri(ev.cerceve->Liste), saklanan);
        QCOMPARE(Secimler(ev.secim), saklanan);
        QVERIFY(ev.cerceve->Kutu->text().isEmpty());
        QCOMPARE(ev.focusWidget(), ev.cerceve->Kutu);
        QVERIFY(ev.cerceve->isVisible());
    }

    // Delete: a warning on an empty list; otherwise the selected entry goes at
    // once, without a question, by its key. The list keeps the table's order.
    void cerceveSil() {
        TestOrtam ortam;
        auto &test = Servis::Test();
        {
            // The inner block destroys this window before the rows are inserted, so the second
            // window is the one that loads them.
            CerceveEvi bos;
            bos.cerceve->SilDugmesi->click();
            QCOMPARE(test.mesajlar.size(), 1);
            QCOMPARE(SonMesaj().metin, QString("SİLİNECEK İŞLEM BULUNAMADI!"));
            QCOMPARE(SonMesaj().baslik, QString("UYARI!"));
            QVERIFY(!SonMesaj().soruMu);
        }
        for (const char *ad : {"ŞEBNEM", "ÇAĞLA", "ZEYNEP", "ÇAĞLA"})
            Baglanti("gelirgider.db").Calistir("insert into GID_KAT(gider_turu) values(?)", {QString(ad)});
        CerceveEvi ev;
        QCOMPARE(ListeMetinleri(ev.cerceve->Liste), QStringList({"ŞEBNEM", "ÇAĞLA", "ZEYNEP", "ÇAĞLA"}));
        QCOMPARE(ev.cerceve->Liste->SeciliSatir(), 0);
        test.mesajlar.clear();
        // Row 3 is the second ÇAĞLA. Deleting by name would also take the one in row 1; its
        // survival shows that the key decides.
        ev.cerceve->Liste->SeciliSatiriYap(3);
        ev.cerceve->SilDugmesi->click();
        QVERIFY(test.mesajlar.isEmpty());
        QCOMPARE(GiderTurleri(), QStringList({"ŞEBNEM", "ÇAĞLA", "ZEYNEP"}));
        QCOMPARE(Secimler(ev.secim), GiderTurleri());
        // No row is chosen before this click. The delete rebuilt the list with its first row
        // selected, so ŞEBNEM goes and two entries remain.
        ev.cerceve->SilDugmesi->click();
        QCOMPARE(GiderTurleri(), QStringList({"ÇAĞLA", "ZEYNEP"}));
        QCOMPARE(ListeMetinleri(ev.cerceve->Liste), GiderTurleri());
    }

    // A refused insert keeps the typed name; the close button hides the frame only.
    void cerceveHataVeKapat() {
        TestOrtam ortam;
        // Set up before the window is created; it blocks inserts but not the loading done by the
        // constructor.
        Baglanti("gelirgider.db")
            .Calistir("create trigger dolu before insert on GID_KAT begin select raise(abort, 'DOLU'); end");
        CerceveEvi ev;
        ev.cerceve->Kutu->setText("kira");
        Servis::Test().cevaplar = {true};
        ev.cerceve->EkleDugmesi->click();
        QVERIFY2(SonMesaj().metin.contains("DOLU"), qPrintable(SonMesaj().metin));
        QCOMPARE(ev.cerceve->Kutu->text(), QString("kira"));
        ev.cerceve->KapatDugmesi->click();
        // isHidden() tells that the frame itself was hidden, whereas isVisible() would also be
        // false if its window were closed; the next check covers the window.
        QVERIFY(ev.cerceve->isHidden());
        QVERIFY(ev.isVisible());
        // Ac() brings the same frame back and puts the focus in its name box, ready for typing.
        ev.cerceve->Ac();
        QVERIFY(ev.cerceve->isVisible());
        QCOMPARE(ev.focusWidget(), ev.cerceve->Kutu);
    }
};

// Supplies main() with an application object and runs the cases. The include after it is needed
// because a Q_OBJECT class defined in a source file has its generated code compiled along with
// that file.
QTEST_MAIN(TanimTesti)
#include "tst_tanimlar.moc"

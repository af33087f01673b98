// The payment and debt entry and the treatment-row edit, opened from a member's
// card: a new entry of each kind, the checks, the amount box, the edit of a
// selected row through the card's dispatch, and what each writes into data.db.
#include "CariGirisTesti.h"
#include "KartTesti.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "OdemeVakalari.h"
#include "Personel.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form10.h"
#include "account/Form11.h"
#include "account/Form14.h"
#include "account/Form15.h"
#include "account/Form3.h"
#include "account/cekirdek/UyeKayitlari.h"
#include "appointments/Rand_Listesi_Uye.h"
#include "appointments/Randevu_Guncelle.h"
#include "staff/Form62.h"
#include "staff/Form63.h"
#include "staff/Form64.h"
#include "staff/Form65.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace CariGirisTesti;

namespace {

// Drives the payment and treatment-edit windows through clicks, keys and direct widget writes,
// then compares the rows in the database, the recorded messages and the state of the windows with
// fixed expectations. Tests create a TestOrtam before they write a row or open a window, and
// ledger rows are inserted before the card is opened. Confirmation answers are queued on
// Servis::Test() before the save is pressed, and the messages are read back from the same object
// afterwards. The column list below fixes the order in which whole rows are compared, so a change
// to it means changing the expected lists too.
const QString kSutunlar = "access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
                          "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id";

// A ledger row of member 1 as another user wrote it.
void satirEkle(const QString &tur, const QString &kod, const QString &fiyat, const QString &tarih,
               const QString &aciklama, const QString &bolge = "YÜZ") {
    // The code is the second argument but is bound last, since islem_id closes the column list.
    // Only a "UYGULAMA" row gets a session and an aesthetician; other kinds store empty text
    // there. Price and date go in exactly as passed, so a test can store "1.500,00" with its
    // grouping or a date without a time. The performer "KASA" differs from the signed-in user,
    // which lets the edits show whose name survives.
    Baglanti("data.db").Calistir(
        "insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id) values('1',?,?,?,?,?,'KASA',?,?,'100','AYŞE YILMAZ',?)",
        {tur, aciklama, bolge, tur == "UYGULAMA" ? "1. SEANS" : "", tur == "UYGULAMA" ? "SEDA ÖZGÜR" : "", fiyat, tarih,
         kod});
}

// Writes the definitions and the member first, because the card is opened on that member and the
// edit windows pick from those definitions. May return null, so callers check the result before
// touching the card.
Form3 *kartAc() {
    Tanimlar();
    UyeKarti::UyeEkle();
    return KartTesti::kartAc();
}

// "TAHSİLAT YAP" on the card.
Form11 *tahsilatAc() {
    Form3 *k = kartAc();
    if (!k)
        return nullptr;
    // click() runs the button's handler before it returns, so the window can be looked up on the
    // next line.
    k->Button6->click();
    Form11 *f = Pencereler::VarsaPencere<Form11>();
    // An inactive window only causes a warning and is still returned. Tests that depend on focus
    // would then fail at their own checks, with this line in the log as a hint.
    if (f && !Etkin(f))
        qWarning("payment window not active");
    return f;
}

// Selects the card's row by a click and presses "İŞLEMİ DÜZELT".
template <class T> T *duzelt(Form3 *k, int satir) {
    // T names the window the test expects for this kind of row. The card decides by itself which
    // one to open, so a wrong choice shows up as a null result here.
    KartTesti::satirTikla(k, satir);
    k->Button8->click();
    T *f = Pencereler::VarsaPencere<T>();
    if (f && f->isVisible() && !Etkin(f))
        qWarning("edit window not active");
    return f;
}

// Kind and description are set directly, while the amount goes through Yaz together with the date
// box as the next control. The amount box is thereby left and formats its text: "250" reads
// "250,00" afterwards, whereas an empty text or a lone comma stays as it is.
void doldur(Form11 *f, const QString &tur, const QString &aciklama, const QString &tutar) {
    SecimYaz(f->tahsilat_turu, tur);
    f->aciklama->setPlainText(aciklama);
    Yaz(f->tutar, tutar, f->tarih);
}

// An edit window opened on a stored row: how to open it (returning its save
// button), and the file and table the row lives in.
struct AcikDuzenleme {
    // Held as a function because the data tables are built before the test body runs, when its
    // TestOrtam does not exist yet. The test calls it once the environment is up. A null result
    // means that the window did not open.
    std::function<QPushButton *()> ac;
    QString dosya, tablo;
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry the struct as a test column. The macro has
// to stand at global scope, hence its place after the anonymous namespace has closed.
Q_DECLARE_METATYPE(AcikDuzenleme)

class TahsilatTesti : public QObject {
    Q_OBJECT

  private slots:
    // ---- a new entry --------------------------------------------------------------

    void acilis() {
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("ÜYE TAHSİLAT FORMU"));
        // This label holds the window's mode: "KAYIT" for a new entry, "GUNCELLEME" for an edit.
        // The save button acts on its text, as kapanislar shows by changing it, so the text is
        // program state although the user does not see it.
        QCOMPARE(f->islemnelbl->text(), QString("KAYIT"));
        QVERIFY(f->islemnelbl->isHidden());
        QStringList turler;
        for (int i = 0; i < f->tahsilat_turu->count(); ++i)
            turler << f->tahsilat_turu->itemText(i);
        QCOMPARE(turler, QStringList({"TAHSILAT", "TAHSILAT-KREDI KARTI", "BORC EKLE", "PUAN ILE ODEME"}));
        // No kind is preselected, so the user has to choose one before the first check lets the
        // save go on.
        QCOMPARE(f->tahsilat_turu->currentIndex(), -1);
        QVERIFY(!f->tahsilat_turu->isEditable());
        QCOMPARE(f->tutar->text(), QString("0,00"));
        QCOMPARE(f->tarih->date(), Bicim::BugununTarihi());
        QCOMPARE(f->islemiyapanlbl->text(), QString("TEST-1"));
        QCOMPARE(f->Button1->text(), QString("&ONAYLA -F2-"));
        QCOMPARE(f->Button2->text(), QString("&VAZGEÇ -ESC-"));
        QStringList yazilar;
        // Captions are gathered from all labels in the window and only looked up by text, so
        // moving a label or adding another does not break the test.
        for (QLabel *l : f->findChildren<QLabel *>())
            yazilar << l->text();
        for (const char *y : {"TAHSİLAT BİLGİLERİ", "TAHSİLAT TÜRÜ", "TUTAR", "AÇIKLAMA", "İŞLEM TARİHİ", "İŞLEMİ YAPAN"})
            QVERIFY2(yazilar.contains(QString::fromUtf8(y)), y);
        // Tab order: kind, amount, description, date, ONAYLA, VAZGEÇ.
        // The controls in focus-chain order, without their inner parts.
        QWidget *w = f->tahsilat_turu;
        QList<QWidget *> gorulen{w};
        // Compound controls such as the date box contain a line edit that is itself in the focus
        // chain. A widget inside one already collected is skipped, so each control counts once.
        auto icParca = [&](QWidget *x) {
            for (QWidget *g : gorulen)
                if (g->isAncestorOf(x))
                    return true;
            return false;
        };
        while (gorulen.size() < 6) {
            w = w->nextInFocusChain();
            // The focus chain is a ring. Coming back to the start means that fewer than six
            // controls qualified, and without this exit the loop would never end.
            if (w == f->tahsilat_turu)
                break;
            // isVisibleTo asks whether the widget would show when the window does, which leaves
            // out hidden controls. Labels and other widgets that Tab does not stop at fall out
            // through the focus policy.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f) && !icParca(w))
                gorulen << w;
        }
        QCOMPARE(gorulen, (QList<QWidget *>{f->tahsilat_turu, f->tutar, f->aciklama, f->tarih, f->Button1, f->Button2}));
    }

    // The four kinds for 250: word, code and sign; the description, user and
    // member upper-cased; empty region, session and aesthetician; the picked
    // day with the current time.
    void yeniKayit_data() { OdemeVakalari::TurTablosu(); }
    void yeniKayit() {
        QFETCH(QString, tur);
        QFETCH(QString, fiyat);
        QFETCH(QString, kod);
        TestOrtam ortam;
        // The clock is fixed before the window opens so that the stored time is predictable: the
        // picked day 20.05.2025 joined with 18:00:05 gives "20.05.2025 18:00:05".
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(18, 0, 5)));
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        // A successful save closes and destroys the window, after which f dangles. The QPointer
        // turns null at that moment and is the only one to use from then on; QTRY_VERIFY keeps the
        // event loop running until it does.
        QPointer<Form11> p = f;
        // Lower case on purpose: "test-i" must be stored as "TEST-I" and "peşinat i" as "PEŞINAT
        // I". The letter i becomes a plain I, not the dotted İ of Turkish upper-casing.
        f->islemiyapanlbl->setText("test-i");
        doldur(f, tur, "peşinat i", "250");
        QCOMPARE(f->tutar->text(), QString("250,00"));
        f->tarih->setDate(QDate(2025, 5, 20));
        // The answer has to be queued before the click, because the question is asked and answered
        // while click() is still running. True stands for yes.
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"TAHSİLAT İŞLEMİNİ ONAYLIYOR MUSUNUZ?", "İŞLEM BAŞARILI."}));
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString("BAŞARILI"));
        QCOMPARE(Satirlar(kSutunlar), (QList<QStringList>{{"1", tur, "PEŞINAT I", "", "", "", "TEST-I", fiyat,
                                                          "20.05.2025 18:00:05", "100", "AYŞE YILMAZ", kod}}));
        // The card has reloaded with the new row.
        QCOMPARE(KartTesti::satirSayisi(Pencereler::VarsaPencere<Form3>()), 1);
        QCOMPARE(HareketSayisi("ÜYE TAHSİLAT FORMU"), 1);
    }

    // The checks run kind, description, amount; each names the first missing
    // field, puts the focus on it and keeps the window and its entries.
    void denetimler_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        // With everything missing only the kind is reported, so the checks stop at the first gap
        // instead of listing all of them.
        QTest::newRow("hepsi boş") << "" << "" << "" << "TAHSİLAT TÜRÜNÜ SEÇİNİZ." << "tahsilat_turu";
        QTest::newRow("açıklama yok") << "TAHSILAT" << "" << "" << "AÇIKLAMA YAZINIZ." << "aciklama";
        // The box really has to be emptied for this case. Left alone it holds "0,00", which counts
        // as an amount, as sifirTutar shows.
        QTest::newRow("tutar yok") << "TAHSILAT" << "nakit" << "" << "TUTAR YAZINIZ." << "tutar";
        // A lone comma is not turned into "0,00" when the box is left. It stays as typed and is
        // treated like an empty amount.
        QTest::newRow("yalnız virgül") << "TAHSILAT" << "nakit" << "," << "TUTAR YAZINIZ." << "tutar";
    }
    void denetimler() {
        QFETCH(QString, tur);
        QFETCH(QString, aciklama);
        QFETCH(QString, tutar);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        doldur(f, tur, aciklama, tutar);
        f->Button1->click();
        // Exactly one message also proves that the confirmation question was not reached, so no
        // answer needs to be queued here.
        QCOMPARE(Mesajlar(), QStringList({mesaj}));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QVERIFY(f->isVisible());
        QCOMPARE(f->tutar->text(), tutar);
        QCOMPARE(f->aciklama->toPlainText(), aciklama);
        QCOMPARE(SatirSayisi(), 0);
    }

    // The amount box: digits and one comma, "#,##0.00" when left, the whole
    // text selected and the background yellow while it has the focus.
    void tutarKutusu_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QString>("ayrilinca");
        QTest::addColumn<QString>("saklanan");
        // Typing does not group the digits; leaving the box turns "1234,5" into "1.234,50". The
        // stored text drops the grouping and the trailing zero again and takes the minus sign of a
        // payment: "-1234,5".
        QTest::newRow("kuruşlu") << "1234,5" << "1234,5" << "1.234,50" << "-1234,5";
        // Of "1,2,-3.4" the second comma, the minus and the dot are refused, leaving "1,234".
        // Leaving the box rounds this to "1,23", and the save uses that text, so the third decimal
        // is gone from the stored "-1,23".
        QTest::newRow("ikinci virgül, eksi, nokta") << "1,2,-3.4" << "1,234" << "1,23" << "-1,23";
        // Zero is stored as "0", without the minus sign that other payments get.
        QTest::newRow("sıfır") << "0" << "0" << "0,00" << "0";
    }
    void tutarKutusu() {
        QFETCH(QString, yazilan);
        QFETCH(QString, kutuda);
        QFETCH(QString, ayrilinca);
        QFETCH(QString, saklanan);
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        QPointer<Form11> p = f;
        f->tutar->setFocus();
        // The selection may arrive only after the focus event has been handled, hence the waiting
        // compare. It has to be in place before the keys are sent, so that the first digit
        // replaces "0,00" instead of being added to it.
        QTRY_COMPARE(f->tutar->selectedText(), QString("0,00"));
        QCOMPARE(f->tutar->palette().color(QPalette::Base), QColor(255, 255, 0));
        // Sent as single key presses, because setting the text in one go would not show which
        // characters the box refuses while typing.
        QTest::keyClicks(f->tutar, yazilan);
        QCOMPARE(f->tutar->text(), kutuda);
        f->aciklama->setFocus();
        QCOMPARE(f->tutar->text(), ayrilinca);
        QVERIFY(f->tutar->palette().color(QPalette::Base) != QColor(255, 255, 0));
        QCOMPARE(f->aciklama->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::keyClicks(f->aciklama, "nakit");
        SecimYaz(f->tahsilat_turu, "TAHSILAT");
        Servis::Test().cevaplar = {true};
        // F2 saves wherever the focus is.
        QTest::keyClick(f->aciklama, Qt::Key_F2);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Satirlar("fiyat"), QList<QStringList>{{saklanan}});
    }

    // The design amount "0,00" passes and writes a zero row.
    void sifirTutar() {
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        SecimYaz(f->tahsilat_turu, "TAHSILAT");
        // The amount box is never touched in this test, so its initial "0,00" is what gets saved.
        f->aciklama->setPlainText("deneme");
        Servis::Test().cevaplar = {true};
        // Enter presses ONAYLA from a one-line control.
        f->tarih->setFocus();
        QTest::keyClick(f->tarih, Qt::Key_Return);
        // Read right after the key press without waiting, so the row must be written while the key
        // is being handled.
        QCOMPARE(Satirlar("fiyat, islem_id"), (QList<QStringList>{{"0", "6666"}}));
    }

    // No writes nothing and closes without a message; another mode saves
    // nothing and stays; Esc closes.
    void kapanislar() {
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        QPointer<Form11> p = f;
        doldur(f, "BORC EKLE", "borç", "100");
        // A mode that is neither of the two known ones must make the button do nothing at all: no
        // check, no question, no closing. The entries are complete, so a missing field cannot be
        // the reason for the silence.
        f->islemnelbl->setText("BASKA");
        f->Button1->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QVERIFY(f->isVisible());
        f->islemnelbl->setText("KAYIT");
        // False answers no. The window closes all the same, and the question remains the only
        // message.
        Servis::Test().cevaplar = {false};
        f->Button1->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"TAHSİLAT İŞLEMİNİ ONAYLIYOR MUSUNUZ?"}));
        QCOMPARE(SatirSayisi(), 0);

        // The card is still open after the refusal, so a second payment window is opened from it.
        // Both f and p must be set anew, since the first window no longer exists.
        Pencereler::VarsaPencere<Form3>()->Button6->click();
        f = Pencereler::VarsaPencere<Form11>();
        QVERIFY(f && Etkin(f));
        p = f;
        QTest::keyClick(f->tutar, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(SatirSayisi(), 0);
    }

    // ---- the card's edit dispatch ---------------------------------------------------

    // A payment row opens the payment window in "GUNCELLEME" with the amount
    // made positive; a debt row with its amount as shown.
    void duzeltAcilis_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("tutar");
        // The minus sign of a stored payment is removed but the text is not reformatted, so
        // "-1250,5" appears as "1250,5".
        QTest::newRow("nakit") << "TAHSILAT" << "6666" << "-1250,5" << "1250,5";
        // A debt is positive already and arrives in the card's own format, so "1250" appears as
        // "1.250,00".
        QTest::newRow("borç") << "BORC EKLE" << "7777" << "1250" << "1.250,00";
        QTest::newRow("kart") << "TAHSILAT-KREDI KARTI" << "8888" << "-80" << "80";
        QTest::newRow("puan") << "PUAN ILE ODEME" << "9999" << "-20" << "20";
    }
    void duzeltAcilis() {
        QFETCH(QString, tur);
        QFETCH(QString, kod);
        QFETCH(QString, fiyat);
        QFETCH(QString, tutar);
        TestOrtam ortam;
        satirEkle(tur, kod, fiyat, "03.03.2024 10:20:30", "ESKİ AÇIKLAMA");
        Form3 *k = kartAc();
        QVERIFY(k);
        Form11 *f = duzelt<Form11>(k, 0);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->islemnelbl->text(), QString("GUNCELLEME"));
        QCOMPARE(f->tutar->text(), tutar);
        QCOMPARE(f->tahsilat_turu->currentText(), tur);
        QCOMPARE(f->aciklama->toPlainText(), QString("ESKİ AÇIKLAMA"));
        // The time is compared as well, because a later save writes it back with the day.
        QCOMPARE(f->tarih->dateTime(), QDateTime(QDate(2024, 3, 3), QTime(10, 20, 30)));
        // The treatment window must not have been loaded on the way: the card's dispatch opens one
        // window or the other, depending on the row.
        QVERIFY(!Pencereler::YukluMu<Form10>());
    }

    // "TAHSILAT" -100 becomes "BORC EKLE" 100; the description as typed; a
    // date-only change keeps the time and the performer; the card shows the
    // whole ledger afterwards although its kind filter read "TAHSILAT".
    void duzeltKaydet() {
        TestOrtam ortam;
        satirEkle("TAHSILAT", "6666", "-100", "03.03.2024 10:20:30", "ESKİ");
        satirEkle("UYGULAMA", "5555", "300", "01.03.2024 09:00:00", "LAZER EPİLASYON");
        Form3 *k = kartAc();
        QVERIFY(k);
        // The filter leaves only the payment in the list, so row 0 is certain to be the payment
        // whatever order the card uses. It also gives the reload after the save something to undo.
        KartTesti::sec(k->Combo1, "TAHSILAT");
        QCOMPARE(KartTesti::satirSayisi(k), 1);
        Form11 *f = duzelt<Form11>(k, 0);
        QVERIFY(f);
        QPointer<Form11> p = f;
        SecimYaz(f->tahsilat_turu, "BORC EKLE");
        // An edit keeps the description in the case it was typed, unlike a new entry, so the small
        // letters must come back unchanged.
        f->aciklama->setPlainText("düzeltme i");
        // setDate replaces only the day and leaves the box's 10:20:30 alone, which is how the
        // original time reaches the stored row.
        f->tarih->setDate(QDate(2024, 3, 4));
        // No answer is queued, since saving an edit asks no question.
        f->Button1->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"GÜNCELLEME BAŞARILI."}));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("BAŞARILI"));
        // The sign and the code follow the new kind: -100 with 6666 becomes 100 with 7777. Region
        // and performer keep their old values. value(0) gives an empty list if no row came back,
        // so the comparison fails instead of crashing.
        QCOMPARE(Satirlar(kSutunlar).value(0),
                 (QStringList{"1", "BORC EKLE", "düzeltme i", "YÜZ", "", "", "KASA", "100", "04.03.2024 10:20:30", "100",
                              "AYŞE YILMAZ", "7777"}));
        QCOMPARE(KartTesti::satirSayisi(k), 2);
        // The new debt of 100 and the treatment of 300 add up to 400,00. Before the edit the
        // payment counted as -100, which made 200.
        QCOMPARE(k->Label12->text(), QString("400,00"));
    }

    // No selected row: the message, and nothing opens. Without the flag the
    // command refuses.
    void duzeltSecimYok() {
        TestOrtam ortam;
        satirEkle("TAHSILAT", "6666", "-100", "03.03.2024 10:20:30", "ESKİ");
        Form3 *k = kartAc();
        QVERIFY(k);
        k->Button8->click();
        QCOMPARE(Mesajlar(), QStringList({"DÜZELTİLECEK İŞLEM YOK."}));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
        QVERIFY(!Pencereler::YukluMu<Form11>() && !Pencereler::YukluMu<Form10>());
        KartTesti::bayrakKapat("uygulamaupdate");
        // A row is selected this time, so the closed flag is the only thing left that can stop the
        // command. It is called directly to test the refusal in the command itself, not in its
        // button.
        k->ListView1->SeciliSatiriYap(0);
        k->IslemDuzelt();
        // The count stays at the one message from the first part, so this refusal is silent.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(!Pencereler::YukluMu<Form11>() && !Pencereler::YukluMu<Form10>());
    }

    // ---- the treatment-row edit --------------------------------------------------------

    // The row's values in the window, the signed-in user as performer; saved
    // unchanged, the price goes in plain and the time of day stays; the kind
    // and member columns keep their values.
    void uygulamaDuzelt() {
        TestOrtam ortam;
        satirEkle("UYGULAMA", "5555", "1.500,00", "05.03.2024 14:05:09", "LAZER EPİLASYON");
        Form3 *k = kartAc();
        QVERIFY(k);
        Form10 *f = duzelt<Form10>(k, 0);
        QVERIFY(f && f->isVisible());
        QPointer<Form10> p = f;
        QCOMPARE(f->windowTitle(), QString("UYGULAMA BİLGİLERİNİ GÜNCELLE"));
        QCOMPARE(f->uygulama_combo->currentText(), QString("LAZER EPİLASYON"));
        QCOMPARE(f->bolge_combo->currentText(), QString("YÜZ"));
        QCOMPARE(f->seans_combo->currentText(), QString("1. SEANS"));
        QCOMPARE(f->estetisyen_combo->currentText(), QString("SEDA ÖZGÜR"));
        // The window shows the signed-in user, not the stored "KASA", and the save then writes
        // that label into the row. A payment edit, by contrast, keeps the stored performer.
        QCOMPARE(f->islemiyapanlbl->text(), QString("TEST-1"));
        QCOMPARE(f->fiyat_text->text(), QString("1.500,00"));
        QCOMPARE(f->tarih_box->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
        QCOMPARE(f->MyButton6->text(), QString("&Güncelle"));
        QCOMPARE(f->MyButton3->text(), QString("&Kapat -ESC-"));
        // The editing user's name goes in as shown, not upper-cased.
        f->islemiyapanlbl->setText("Test-i");
        f->MyButton6->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"GÜNCELLEME BAŞARILI"}));
        QCOMPARE(Satirlar(kSutunlar), (QList<QStringList>{{"1", "UYGULAMA", "LAZER EPİLASYON", "YÜZ", "1. SEANS",
                                                          "SEDA ÖZGÜR", "Test-i", "1500", "05.03.2024 14:05:09", "100",
                                                          "AYŞE YILMAZ", "5555"}}));
        QCOMPARE(HareketSayisi("UYGULAMA BİLGİLERİNİ GÜNCELLE"), 1);
    }

    // What the edit stores for a price, a region no longer listed, a picked
    // treatment and a stored value at midnight.
    void uygulamaKaydi_data() {
        QTest::addColumn<QString>("tarih");  // stored
        QTest::addColumn<QString>("bolge");  // stored
        QTest::addColumn<QString>("fiyat");  // typed
        QTest::addColumn<QString>("kutuda"); // after leaving the box
        QTest::addColumn<QString>("secilen"); // treatment picked, or none
        QTest::addColumn<QStringList>("saklanan"); // uygulama, bolge, fiyat, tarih
        QTest::newRow("kuruşlu") << "05.03.2024 14:05:09" << "YÜZ" << "99,9" << "99,90" << ""
                                 << QStringList{"LAZER EPİLASYON", "YÜZ", "99,9", "05.03.2024 14:05:09"};
        // "SIRT" is not among the defined regions, so the box has no matching entry, yet the
        // stored text must survive a save in which the user did not touch it.
        QTest::newRow("silinmiş bölge") << "05.03.2024 14:05:09" << "SIRT" << "200" << "200,00" << ""
                                        << QStringList{"LAZER EPİLASYON", "SIRT", "200", "05.03.2024 14:05:09"};
        QTest::newRow("seçilen uygulama") << "05.03.2024 14:05:09" << "YÜZ" << "200" << "200,00" << "CİLT BAKIMI"
                                          << QStringList{"CİLT BAKIMI", "YÜZ", "200", "05.03.2024 14:05:09"};
        // A value stored without a time must go back without one, as "05.03.2024" and not with
        // 00:00:00 added.
        QTest::newRow("gece yarısı") << "05.03.2024" << "YÜZ" << "200" << "200,00" << ""
                                     << QStringList{"LAZER EPİLASYON", "YÜZ", "200", "05.03.2024"};
    }
    void uygulamaKaydi() {
        QFETCH(QString, tarih);
        QFETCH(QString, bolge);
        QFETCH(QString, fiyat);
        QFETCH(QString, kutuda);
        QFETCH(QString, secilen);
        QFETCH(QStringList, saklanan);
        TestOrtam ortam;
        satirEkle("UYGULAMA", "5555", "1500", tarih, "LAZER EPİLASYON", bolge);
        Form3 *k = kartAc();
        QVERIFY(k);
        Form10 *f = duzelt<Form10>(k, 0);
        QVERIFY(f);
        QPointer<Form10> p = f;
        // Separates the two situations: "YÜZ" is found in the list and has an index, while "SIRT"
        // has none.
        QCOMPARE(f->bolge_combo->currentIndex() >= 0, bolge == "YÜZ");
        if (!secilen.isEmpty())
            KartTesti::sec(f->uygulama_combo, secilen);
        // The treatment box is passed as the next control so that the price box is left and
        // formats its text, "99,9" becoming "99,90". The save takes the extra zero off again.
        Yaz(f->fiyat_text, fiyat, f->uygulama_combo);
        QCOMPARE(f->fiyat_text->text(), kutuda);
        // Enter presses "&Güncelle".
        QTest::keyClick(f->fiyat_text, Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Satirlar("uygulama_adi, bolge_adi, fiyat, tarih"), QList<QStringList>{saklanan});
    }

    // An empty price or a lone comma: the message, nothing written, the window
    // open with its entries; Esc then closes without saving.
    void uygulamaFiyatYok_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::newRow("boş") << "";
        QTest::newRow("yalnız virgül") << ",";
    }
    void uygulamaFiyatYok() {
        QFETCH(QString, fiyat);
        TestOrtam ortam;
        satirEkle("UYGULAMA", "5555", "1500", "05.03.2024 14:05:09", "LAZER EPİLASYON");
        Form3 *k = kartAc();
        QVERIFY(k);
        Form10 *f = duzelt<Form10>(k, 0);
        QVERIFY(f);
        QPointer<Form10> p = f;
        // The region is changed so that the failed save can be told apart from a reset: the window
        // must still show "BACAK" while the database keeps "YÜZ".
        KartTesti::sec(f->bolge_combo, "BACAK");
        Yaz(f->fiyat_text, fiyat, f->uygulama_combo);
        f->MyButton6->click();
        QCOMPARE(Mesajlar(), QStringList({"FİYAT GİRMEDİNİZ."}));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
        QVERIFY(f->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->fiyat_text);
        QCOMPARE(f->fiyat_text->text(), fiyat);
        QCOMPARE(f->bolge_combo->currentText(), QString("BACAK"));
        QTest::keyClick(f->fiyat_text, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Satirlar("bolge_adi, fiyat"), (QList<QStringList>{{"YÜZ", "1500"}}));
    }

    // An edit whose row was deleted meanwhile (from another list or
    // workstation) changes nothing and says so; it never reports success.
    void silinmisSatirDuzenlemesi_data() {
        QTest::addColumn<AcikDuzenleme>("d");
        QTest::newRow("treatment row") << AcikDuzenleme{[] {
            satirEkle("UYGULAMA", "5555", "1.500,00", "05.03.2024 14:05:09", "LAZER EPİLASYON");
            Form3 *k = kartAc();
            // duzelt uses the card without checking it, so a null card has to be caught here. The
            // test then reports the missing button.
            Form10 *f = k ? duzelt<Form10>(k, 0) : nullptr;
            return f ? f->MyButton6 : nullptr;
        }, "data.db", "CARIKART"};
        QTest::newRow("payment row") << AcikDuzenleme{[] {
            satirEkle("TAHSILAT", "6666", "-100", "03.03.2024 10:20:30", "ESKİ");
            Form3 *k = kartAc();
            Form11 *f = k ? duzelt<Form11>(k, 0) : nullptr;
            return f ? f->Button1 : nullptr;
        }, "data.db", "CARIKART"};
        QTest::newRow("laser chart row") << AcikDuzenleme{[] {
            // Sized to the full column count first, so that positions 0 and 9 exist and the other
            // columns are empty strings.
            QStringList satir(LazerCetveli::kSutunSayisi);
            satir[0] = "D1";
            satir[9] = "05.01.2024";
            LazerCetveli::Ekle("1", satir);
            Form3 *k = kartAc();
            // The cast gives this return the same pointer type as the last one. A lambda without a
            // declared return type needs all its returns to agree, and a bare nullptr would not.
            if (!k)
                return static_cast<QPushButton *>(nullptr);
            k->Button17->click();
            Form14 *c = Pencereler::VarsaPencere<Form14>();
            c->ListView1->SeciliSatiriYap(0);
            c->Button8->click();
            Form15 *f = Pencereler::VarsaPencere<Form15>();
            return f ? f->Button1 : nullptr;
        }, "data.db", "LAZERCETVEL"};
        QTest::newRow("appointment") << AcikDuzenleme{[] {
            // Both files have a table named RANDEVULAR: this one defines the status names, the one
            // in data.db holds the appointments. The test counts and deletes only in data.db, so
            // the definition stays.
            Baglanti("tanimlar.db").Calistir("insert into RANDEVULAR(randevu_adi) values('BEKLİYOR')");
            Baglanti("data.db").Calistir(
                "insert into RANDEVULAR(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
                "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id, randevu_durumu, randbitistarihi, "
                "ceptelefonu) values('1', 'UYGULAMA', 'LAZER EPİLASYON', 'YÜZ', '', 'SEDA ÖZGÜR', 'ESKİ', '1500', "
                "'10.06.2025 14:30:45', '100', 'AYŞE YILMAZ', '1001', 'BEKLİYOR', '10.06.2025 15:00:00', '0532')");
            Form3 *k = kartAc();
            if (!k)
                return static_cast<QPushButton *>(nullptr);
            k->Button9->click();
            Rand_Listesi_Uye *l = Pencereler::VarsaPencere<Rand_Listesi_Uye>();
            l->ListView1->SeciliSatiriYap(0);
            l->Button8->click();
            Randevu_Guncelle *f = Pencereler::VarsaPencere<Randevu_Guncelle>();
            return f ? f->MyButton6 : nullptr;
        }, "data.db", "RANDEVULAR"};
        QTest::newRow("staff record") << AcikDuzenleme{[] {
            Personel::Ekle();
            Form62 *l = Personel::ListeAc();
            if (!l)
                return static_cast<QPushButton *>(nullptr);
            l->ListView1->SeciliSatiriYap(0);
            l->Button3->click();
            Form63 *f = Pencereler::VarsaPencere<Form63>();
            return f ? f->Button1 : nullptr;
        }, "personel.db", "DATA"};
        QTest::newRow("staff transaction") << AcikDuzenleme{[] {
            // The clock is set to the day of the transaction before the staff card opens. The test
            // body resets it at its end.
            Bicim::SaatiKur(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
            const QString kod = Personel::Ekle();
            Personel::IslemEkle(kod, "01.03.2024 08:15:30", "1500");
            Form64 *kart = Personel::KartAc(kod);
            if (!kart)
                return static_cast<QPushButton *>(nullptr);
            kart->ListView1->SeciliSatiriYap(0);
            kart->Button3->click();
            Form65 *f = Pencereler::VarsaPencere<Form65>();
            // Staff records and staff transactions both live in a table called DATA, so the file
            // name is what tells these two cases apart.
            return f ? f->Button1 : nullptr;
        }, "personeldata.db", "DATA"};
    }
    void silinmisSatirDuzenlemesi() {
        QFETCH(AcikDuzenleme, d);
        TestOrtam ortam;
        // Some of these windows may ask for confirmation and others not, so every question is
        // answered yes by default instead of queuing a fixed number of answers.
        Servis::Test().varsayilanCevap = true;
        QPushButton *kaydet = d.ac();
        QVERIFY(kaydet && kaydet->isVisible());
        // Makes sure that there is exactly one row to lose; otherwise the save could find nothing
        // for a reason unrelated to the deletion.
        QCOMPARE(Baglanti(d.dosya).Deger("select count(*) from " + d.tablo), QString("1"));
        // Deleted through a separate connection while the edit window is open, so the window still
        // holds the values of a row that is gone.
        Baglanti(d.dosya).Calistir("delete from " + d.tablo);
        // Messages from opening the window are dropped, so that the checks below see only what the
        // save reports.
        Servis::Test().mesajlar.clear();
        kaydet->click();
        QVERIFY2(!Mesajlar().isEmpty(), "no message");
        // Only the last message is compared, because a confirmation question may come before it.
        QCOMPARE(Mesajlar().last(), QString("GÜNCELLENECEK KAYIT BULUNAMADI."));
        // The windows word their success differently, so two fragments are searched for. "BAŞARI"
        // also matches the longer "BAŞARILI".
        for (const QString &m : Mesajlar())
            QVERIFY2(!m.contains("BAŞARI") && !m.contains("GÜNCELLENMİŞTİR"), qPrintable(m));
        // The count must still be zero, since a save that inserted the row again would bring back
        // what someone else deleted.
        QCOMPARE(Baglanti(d.dosya).Deger("select count(*) from " + d.tablo), QString("0"));
        // The staff transaction case fixed the clock; an empty date-time clears that for whatever
        // runs next.
        Bicim::SaatiKur(QDateTime());
    }

    // A picture of the payment window (VELMIRA_EKRAN names the folder).
    void ekran() {
        const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN");
        if (klasor.isEmpty())
            QSKIP("VELMIRA_EKRAN not set");
        TestOrtam ortam;
        Form11 *f = tahsilatAc();
        QVERIFY(f);
        doldur(f, "TAHSILAT", "LAZER EPİLASYON 3. SEANS ÖDEMESİ", "1500");
        // The focus is put on the amount box so that the picture shows its yellow background and
        // selected text.
        f->tutar->setFocus();
        // save() returns false when the file cannot be written, for example because the folder
        // does not exist, and the test then fails.
        QVERIFY(f->grab().save(klasor + "/Form11.png"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TahsilatTesti)
#include "tst_tahsilat.moc"

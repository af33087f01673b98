// The staff card with its transaction and notes windows, and the staff
// payments report: driven from the staff list after a real sign-in, read back
// from personeldata.db and from the reports they prepare.
#include "Oturum.h"
#include "shell/Form88.h"
#include "HazirRapor.h"
#include "ListView.h"
#include "Pencereler.h"
#include "UyeKarti.h"
#include "Personel.h"
#include "shell/Raporlamalar.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "staff/Form64.h"
#include "staff/Form65.h"
#include "staff/Form67.h"
#include "staff/PersonelTum.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

// Today for every case: the card and the report start at the clock's day.
const QDate kBugun(2024, 3, 10);
// An odd time down to the second, so a stamp taken from the clock cannot be confused with the
// round times that Gun writes by default.
const QTime kSaat(15, 42, 7);

// Returns the live list, not a copy, so messages shown later appear in it. Cases clear it through
// Servis::Test() just before the step whose messages they count.
const QList<Servis::KayitliMesaj> &Mesajlar() {
    return Servis::Test().mesajlar;
}

// Gives an empty text when nothing was shown, because last() must not be called on an empty list.
QString SonMesaj() {
    return Mesajlar().isEmpty() ? QString() : Mesajlar().last().metin;
}

// Builds a stored stamp from a day offset, so Gun(-1) is 09.03.2024 10:00:00. The same helper
// writes the test rows and the expected texts.
QString Gun(int fark, const QString &saat = QStringLiteral("10:00:00")) {
    return Bicim::Tarih(kBugun.addDays(fark)) + QLatin1Char(' ') + saat;
}

// Every column of the staff transactions, in key order.
QList<QStringList> Islemler() {
    // Cases index these rows by position: 0 staff key, 1 date, 2 type, 3 explanation, 4 amount, 5
    // name, 6 code. Key order keeps a row at its place even after its date is edited.
    QList<QStringList> l;
    for (const Satir &s : Baglanti("personeldata.db")
                              .Sec("select perkodu, islemtarihi, islemturu, aciklama, tutar, personeladi, islemid "
                                   "from DATA order by otokod"))
        l << s.degerler();
    return l;
}

// Fills the table from which the payment window's type box is built. A window that is already open
// sees a new type only after its "+" button rebuilds the box.
void TurEkle(const QStringList &turler) {
    for (const QString &t : turler)
        Baglanti("personeldata.db").Calistir("insert into ISLEMTURU(islem_turleri) values(?)", {t});
}

// A staff member and the card opened on it.
struct Kart {
    QString kod;
    Form64 *f = nullptr;
    // Sets the clock before anything else, since the card takes its first date range from it. It
    // stores the record but opens no window, which leaves the case room to add transactions first.
    explicit Kart(const QString &ad = QStringLiteral("AYŞE YILMAZ")) {
        Bicim::SaatiKur(QDateTime(kBugun, kSaat));
        Personel::Kayit k;
        k.ad = ad;
        kod = Personel::Ekle(k);
    }
    Form64 *Ac() {
        f = Personel::KartAc(kod);
        return f;
    }
};

// Runs `islev` on the next window shown modally, then stops handling.
void SonrakiPencere(std::function<void(QWidget *)> islev) {
    // The function is captured by value, so the handler outlives this call. What the passed lambda
    // itself captures by reference must still be alive when the window is shown.
    Servis::Test().modalIsleyici = [islev](QWidget *w) {
        // Resetting the handler destroys this lambda: run a copy.
        const auto kopya = islev;
        // Reset before the call rather than after, so a further window opened from within the
        // function is not handed to it again.
        Servis::Test().modalIsleyici = nullptr;
        kopya(w);
    };
}

} // namespace

// Each case drives the real windows by key, button or menu and then compares three things: what
// the window shows, what personeldata.db holds and which messages Servis recorded. Answers to
// questions are queued in advance in Servis::Test().cevaplar and must stand in the order in which
// the questions come.
class PersonelKartiTesti : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every case and every data row. A case that fails early may leave
    // its handler installed, and that handler can refer to local variables that are gone by then.
    void cleanup() { Servis::Test().modalIsleyici = nullptr; }

    // ---- the card ----------------------------------------------------------

    void kartBakiyesi() {
        TestOrtam ortam;
        Kart kart;
        Personel::IslemEkle(kart.kod, Gun(-2), "100");
        Personel::IslemEkle(kart.kod, Gun(-1), "250,5");
        Personel::IslemEkle(kart.kod, Gun(0), "50");
        // A namesake's rows never show.
        Personel::Kayit k;
        // Personel::Kayit has the same default name as Kart, so only the key tells the two staff
        // members apart.
        const QString adas = Personel::Ekle(k);
        Personel::IslemEkle(adas, Gun(0), "999");
        Form64 *f = kart.Ac();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Personel Kartı - AYŞE YILMAZ"));
        // The first showing lists today only.
        QCOMPARE(f->DTPicker1->date(), kBugun);
        QCOMPARE(f->DTPicker2->date(), kBugun);
        QCOMPARE(f->ListView1->SutunMetinleri(3), QStringList({"50,00"}));
        // Changing a date lists the card again at once, without a button. The rows then add up as
        // 100, 350,50 and 400,50, and the labels show their number and the last sum.
        f->DTPicker1->setDate(kBugun.addDays(-2));
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({Gun(-2), Gun(-1), Gun(0)}));
        QCOMPARE(f->ListView1->SutunMetinleri(3), QStringList({"100,00", "250,50", "50,00"}));
        QCOMPARE(f->ListView1->SutunMetinleri(4), QStringList({"100,00", "350,50", "400,50"}));
        QCOMPARE(f->Label6->text(), QString("3"));
        QCOMPARE(f->Label3->text(), QString("400,50"));
        QCOMPARE(f->ListView1->SeciliSatir(), 0);
        // A reversed range lists nothing, without a message.
        Servis::Test().mesajlar.clear();
        // The first date stands two days back and this one three, which reverses the range. The
        // rows, the count and the total must be cleared together, so no old total stays beside an
        // empty list.
        f->DTPicker2->setDate(kBugun.addDays(-3));
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label6->text(), QString("0"));
        QCOMPARE(f->Label3->text(), QString("0,00"));
        QVERIFY(Mesajlar().isEmpty());
    }

    void odemeYapDonuste() {
        TestOrtam ortam;
        Kart kart;
        TurEkle({"MAAŞ", "AVANS"});
        Form64 *f = kart.Ac();
        f->DTPicker1->setDate(kBugun.addDays(-5));
        // One Yes, for the question that the payment window asks before it stores a new
        // transaction.
        Servis::Test().cevaplar = {true};
        bool yenilendi = false;
        // Must be installed before the F2 below, as the window is shown while that key is being
        // handled. The variables it captures by reference live until the case ends.
        SonrakiPencere([&](QWidget *w) {
            auto *o = qobject_cast<Form65 *>(w);
            QVERIFY(o);
            QCOMPARE(o->windowTitle(), QString("Personel Ödeme Bilgilerini Giriniz"));
            QCOMPARE(o->Text2->text(), QString("0,00"));
            QCOMPARE(o->DTPicker1->date(), kBugun);
            o->Combo1->setCurrentIndex(o->Combo1->findText("AVANS"));
            o->DTPicker1->setDate(kBugun.addDays(-1));
            Personel::Yaz(o->Text1, "bayram öncesi");
            // The box opens with 0,00. Without clearing it, the typed digits would be added to
            // that text and the typed comma refused, because the box already holds one.
            o->Text2->clear();
            Personel::Yaz(o->Text2, "1500,50");
            QTest::keyClick(o->Text2, Qt::Key_F2);
            // The card read the new row before the window closed itself.
            yenilendi = f->ListView1->SutunMetinleri(3).contains("1.500,50");
            QCOMPARE(SonMesaj(), QString("İŞLEM BAŞARILI"));
            // The window does not close within the key press itself, so the check lets events run
            // until it is unloaded.
            QTRY_VERIFY(!Pencereler::YukluMu<Form65>());
        });
        QTest::keyClick(f->ListView1, Qt::Key_F2);
        // Also catches a handler that never ran or stopped early: a failed check inside the lambda
        // only leaves the lambda, and the case would go on without it.
        QVERIFY(yenilendi);
        // An insert carries the clock's time whatever its date.
        QCOMPARE(Islemler(), QList<QStringList>({{kart.kod, Gun(-1, "15:42:07"), "AVANS", "BAYRAM ÖNCESİ",
                                                  "1500,5", "AYŞE YILMAZ", "8899"}}));
        // Back on the card, the range is today's again: yesterday's row is not listed.
        QCOMPARE(f->DTPicker1->date(), kBugun);
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
    }

    // An untouched box and an emptied one differ: the first still holds 0,00 and stores 0, the
    // second is refused. Null stands for untouched, and an empty stored text means that no row may
    // be written.
    void tutarlar_data() {
        QTest::addColumn<QString>("yazilan"); // null: the box untouched
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("dokunulmamis") << QString() << "0" << "İŞLEM BAŞARILI";
        QTest::newRow("kurus") << "1500,50" << "1500,5" << "İŞLEM BAŞARILI";
        QTest::newRow("tam") << "1500" << "1500" << "İŞLEM BAŞARILI";
        QTest::newRow("bos") << "" << "" << "TUTARI GİRİNİZ.";
        QTest::newRow("yalniz virgul") << "," << "" << "TUTAR GEÇERLİ BİR SAYI OLMALIDIR.";
        QTest::newRow("yapistirilan") << "yüz lira" << "" << "TUTAR GEÇERLİ BİR SAYI OLMALIDIR.";
    }
    void tutarlar() {
        QFETCH(QString, yazilan);
        QFETCH(QString, saklanan);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        Kart kart;
        TurEkle({"MAAŞ"});
        Form64 *f = kart.Ac();
        // With no handler installed the click returns and the window stays loaded, so the case can
        // take it from Pencereler and drive it step by step.
        f->Button2->click();
        Form65 *o = Pencereler::VarsaPencere<Form65>();
        o->Combo1->setCurrentIndex(0);
        // setText does not pass through the key presses that the box filters, so a word can get
        // in. It is then the save that has to refuse it.
        if (!yazilan.isNull())
            o->Text2->setText(yazilan); // as a paste puts it
        Servis::Test().mesajlar.clear();
        // Only the rows with a valid amount reach the question; for the refused ones this answer
        // stays unused.
        Servis::Test().cevaplar = {true};
        o->Button1->click();
        QCOMPARE(SonMesaj(), mesaj);
        const QList<QStringList> l = Islemler();
        // A refused amount must leave the table empty, and its message carries the stop icon; an
        // accepted one adds exactly one row.
        QCOMPARE(l.size(), saklanan.isEmpty() ? 0 : 1);
        if (!saklanan.isEmpty())
            QCOMPARE(l[0][4], saklanan);
        else
            QCOMPARE(Mesajlar().last().simge, Servis::Simge::Dur);
    }

    void odemeKutulari() {
        TestOrtam ortam;
        Kart kart;
        Form64 *f = kart.Ac();
        f->Button2->click();
        Form65 *o = Pencereler::VarsaPencere<Form65>();
        // The box holds a comma already: another is refused, as are letters and signs.
        Personel::Yaz(o->Text2, "5,a-.");
        // Of the five keys only the 5 is taken. It goes to the end of 0,00, hence 0,005.
        QCOMPARE(o->Text2->text(), QString("0,005"));
        o->Text2->setText("12");
        // No type chosen.
        o->Button1->click();
        QCOMPARE(SonMesaj(), QString("İŞLEM TÜRÜ SEÇİNİZ."));
        // The refusal also moves the focus to the type box, where the missing choice is made.
        QCOMPARE(o->focusWidget(), o->Combo1);
        // No keeps the window open with its values.
        TurEkle({"PRİM"});
        // PRİM was added after the window had opened, so the types have to be rebuilt before it
        // can be chosen.
        o->Button4->click();
        o->Combo1->setCurrentIndex(0);
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {false};
        o->Button1->click();
        // The question is the only message: after a No neither success nor failure is reported.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(Mesajlar().first().metin, QString("İŞLEMİ ONAYLIYOR MUSUNUZ?"));
        QVERIFY(o->isVisible());
        QCOMPARE(o->Text2->text(), QString("12"));
        QCOMPARE(o->Combo1->currentText(), QString("PRİM"));
        QVERIFY(Islemler().isEmpty());
        // Esc closes it and logs it.
        QTest::keyClick(o->Text2, Qt::Key_Escape);
        // Wait for the window to be gone before reading the log. The entry there is the window's
        // title, and it must be written once.
        QTRY_VERIFY(!Pencereler::YukluMu<Form65>());
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = "
                            "'Personel Ödeme Bilgilerini Giriniz'"),
                 QString("1"));
    }

    void duzenleme() {
        TestOrtam ortam;
        Kart kart;
        TurEkle({"MAAŞ"});
        // The earlier of the two times, so it is listed first. The card selects its first row on
        // opening, which makes this the row that the edit button takes. Its type is deliberately
        // not in the type table.
        const QString islem = Personel::IslemEkle(kart.kod, Gun(0, "08:15:30"), "1500", "ESKİ TÜR");
        const QString diger = Personel::IslemEkle(kart.kod, Gun(0, "09:00:00"), "20");
        Form64 *f = kart.Ac();
        QCOMPARE(f->ListView1->SatirSayisi(), 2);
        f->Button3->click();
        Form65 *o = Pencereler::VarsaPencere<Form65>();
        QCOMPARE(o->Label3->text(), QString("GUNCELLE"));
        // The window shows the amount formatted while 1500 is stored, so even a save without
        // changes has to turn the text back into its plain form.
        QCOMPARE(o->Text2->text(), QString("1.500,00"));
        // A type no longer listed is shown as stored.
        QCOMPARE(o->Combo1->currentText(), QString("ESKİ TÜR"));
        // Untouched: the amount goes back to its plain form, the type is kept.
        Servis::Test().mesajlar.clear();
        o->Button1->click();
        // One message and no queued answer: saving an edit asks nothing, unlike storing a new
        // payment.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("GÜNCELLEME BAŞARILI"));
        QCOMPARE(Islemler()[0], QStringList({kart.kod, Gun(0, "08:15:30"), "ESKİ TÜR", "", "1500", "AYŞE YILMAZ",
                                            "8899"}));
        // A new date keeps the time of day; a second save of the same opening
        // writes the same transaction though the card now lists it no more.
        o->DTPicker1->setDate(kBugun.addDays(-3));
        o->Button1->click();
        QCOMPARE(f->ListView1->SatirSayisi(), 1);
        // The moved row has left today's range, so the other transaction is now the first one on
        // the card. A save that took its key from the card's current row would from here on
        // overwrite that one.
        QCOMPARE(f->ListView1->Etiket(0).toString(), diger);
        Personel::Yaz(o->Text1, "düzeltme");
        o->Button1->click();
        QCOMPARE(Islemler()[0].mid(1, 3), QStringList({Gun(-3, "08:15:30"), "ESKİ TÜR", "DÜZELTME"}));
        // Would read 1500 if the last save had gone to the wrong transaction.
        QCOMPARE(Islemler()[1][4], QString("20"));
        // After an edit the window stays open, whereas after a new payment it closes itself.
        QVERIFY(o->isVisible());
        // "+" rebuilds the types: the handed-over one is gone and the save asks for a type.
        o->Button4->click();
        Personel::GoruntuKaydet(o, "Form65");
        QVERIFY(o->Combo1->currentText().isEmpty());
        o->Button1->click();
        QCOMPARE(SonMesaj(), QString("İŞLEM TÜRÜ SEÇİNİZ."));
        // The refused save changed nothing: the old type is still stored.
        QCOMPARE(Islemler()[0][2], QString("ESKİ TÜR"));
        QVERIFY(islem != diger);
    }

    void silme() {
        TestOrtam ortam;
        Kart kart;
        const QString a = Personel::IslemEkle(kart.kod, Gun(0, "09:00:00"), "100");
        Personel::IslemEkle(kart.kod, Gun(0, "10:00:00"), "50");
        Form64 *f = kart.Ac();
        Servis::Test().mesajlar.clear();
        // No for the first F4 and Yes for the second. The three messages counted below are
        // therefore question, question, success.
        Servis::Test().cevaplar = {false, true};
        QTest::keyClick(f->ListView1, Qt::Key_F4);
        QCOMPARE(Islemler().size(), 2);
        // Selects the 10:00 row. With the row at 09:00 left over, its key and the total of 100,00
        // show that the selected row went and not the first one.
        f->ListView1->SeciliSatiriYap(1);
        QTest::keyClick(f->ListView1, Qt::Key_F4);
        QCOMPARE(Mesajlar().size(), 3);
        QCOMPARE(Mesajlar()[1].metin, QString("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?"));
        QCOMPARE(SonMesaj(), QString("SİLME İŞLEMİ BAŞARILI"));
        QCOMPARE(Islemler().size(), 1);
        QCOMPARE(f->ListView1->SatirSayisi(), 1);
        QCOMPARE(f->ListView1->Etiket(0).toString(), a);
        QCOMPARE(f->Label3->text(), QString("100,00"));
    }

    void bosKartMesajlari() {
        TestOrtam ortam;
        Kart kart;
        Form64 *f = kart.Ac();
        // Taken after the card is open, so that only windows opened by the two buttons could
        // change the number. On an empty card both must stop at their message.
        const int acilan = Servis::Test().modalGosterilenler.size();
        f->Button3->click();
        QCOMPARE(SonMesaj(), QString("DÜZENLENECEK İŞLEM BULUNAMADI"));
        QCOMPARE(Mesajlar().last().simge, Servis::Simge::Bilgi);
        f->Button4->click();
        QCOMPARE(SonMesaj(), QString("SİLİNECEK İŞLEM BULUNAMADI"));
        QCOMPARE(Mesajlar().last().baslik, QString("UYARI"));
        QCOMPARE(Servis::Test().modalGosterilenler.size(), acilan);
    }

    void dokum() {
        TestOrtam ortam;
        Kart kart("ŞULE IŞIK");
        // The explanations differ from the types, so the report text shows which rows were
        // printed.
        Personel::IslemEkle(kart.kod, Gun(0, "09:00:00"), "100", "MAAŞ", "ŞULE IŞIK", "8899", "MART MAAŞI");
        Personel::IslemEkle(kart.kod, Gun(0, "11:30:00"), "250,5", "PRİM", "ŞULE IŞIK", "8899", "SATIŞ PRİMİ");
        Form64 *f = kart.Ac();
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK"); // after the sign-in, which reads it
        // Without ticks the report carries the header alone, with the whole list's count and total.
        QTest::keyClick(f->ListView1, Qt::Key_F5);
        // The header draws on the staff record, the date range and the card's total, 100 + 250,5 =
        // 350,50. The texts are byte strings in UTF-8, hence the conversion; QVERIFY2 names the
        // one that is not found.
        QString metin = HazirRaporMetni(ortam);
        for (const char *s : {"GÜL GÜZELLİK", "PERSONEL KARTI", "ŞULE IŞIK", "KALFA", "CİLT BAKIMI", "01.03.2021",
                              "10.03.2024", "350,50"})
            QVERIFY2(metin.contains(QString::fromUtf8(s)), s);
        QVERIFY(!metin.contains("MART MAAŞI"));
        // The rows reach the report through TABLO_GLR, so an empty table means that no row was
        // printed.
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
        // F11 ticks every row, F12 none; one ticked row prints alone.
        QTest::keyClick(f->ListView1, Qt::Key_F11);
        QCOMPARE(f->ListView1->IsaretliSatirlar().size(), 2);
        QTest::keyClick(f->ListView1, Qt::Key_F12);
        QVERIFY(f->ListView1->IsaretliSatirlar().isEmpty());
        f->ListView1->Isaretle(1, true);
        // The menu entry prints in the same way as F5. Ticks, not the selection, decide which rows
        // go out.
        f->dokumal2->trigger();
        const auto satirlar = Baglanti("FRData.db").Sec("select S1, S2, S3, S4, S5, S6 from TABLO_GLR");
        QCOMPARE(satirlar.size(), 1);
        // The balance printed for the single row is 350,50, as it stands on the card. It is not
        // counted afresh from the ticked rows, which would give 250,50.
        QCOMPARE(satirlar[0].degerler(),
                 QStringList({Gun(0, "11:30:00"), "PRİM", "SATIŞ PRİMİ", "250,50", "350,50", ""}));
        metin = HazirRaporMetni(ortam);
        QVERIFY(metin.contains("SATIŞ PRİMİ"));
        QVERIFY(!metin.contains("MART MAAŞI"));
        // Two reports so far, the F5 one and the menu one, and each started one program or file.
        QCOMPARE(Servis::Test().baslatilanlar.size(), 2);
        f->ListView1->HepsiniIsaretle(true);
        Personel::GoruntuKaydet(f, "Form64");
        f->Button5->click();
        Personel::RaporKaydet(ortam, "personelkarti");
    }

    // A staff file that cannot be read: its error is shown and the lists stay empty.
    void okunamayanDosya() {
        TestOrtam ortam;
        Kart kart;
        Personel::IslemEkle(kart.kod, Gun(0), "100");
        // The shared handles must be closed before the file is overwritten. Otherwise an open
        // connection could go on answering from pages it had already read.
        Baglanti::HepsiniKapat();
        QFile dosya(ortam.Dosya("personeldata.db"));
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // SQLite knows a database by the fixed text at the start of the file. A file of x bytes
        // lacks it, so reading fails with an error instead of looking like an empty table.
        dosya.write(QByteArray(8192, 'x'));
        dosya.close();
        Form64 *f = kart.Ac();
        QVERIFY(f);
        // The card still opens, with the same values as a card without transactions; only the
        // message, which names the file, tells the two situations apart.
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label6->text(), QString("0"));
        QCOMPARE(f->Label3->text(), QString("0,00"));
        QCOMPARE(Mesajlar().last().baslik, QString("HATA"));
        QVERIFY(Mesajlar().last().metin.contains("personeldata.db"));
        Servis::Test().mesajlar.clear();
        Pencereler::Pencere<Form1>()->persodemeler->trigger();
        PersonelTum *t = Pencereler::VarsaPencere<PersonelTum>();
        QCOMPARE(t->ListView2->SatirSayisi(), 0);
        QCOMPARE(t->Label1->text(), QString("0,00"));
        // The report gives one message for the whole opening, not one for each thing it failed to
        // read.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(Mesajlar().last().baslik, QString("HATA"));
    }

    // ---- notes ----------------------------------------------------------------

    void notlar() {
        TestOrtam ortam;
        Kart kart;
        // A key that begins with this staff member's key: its note must neither be listed nor be
        // deleted.
        Personel::NotEkle(kart.kod + "2", "BAŞKASININ NOTU", Gun(-5));
        Form64 *f = kart.Ac();
        // In order: Yes to the first note, Yes to the second, No to the first delete, Yes to the
        // repeated one. The attempt with an empty text asks nothing and so uses up no answer.
        Servis::Test().cevaplar = {true, true, false, true};
        f->notekle1->trigger();
        Form67 *n = Pencereler::VarsaPencere<Form67>();
        QVERIFY(n);
        QCOMPARE(n->windowTitle(), QString("Personel Notları"));
        QCOMPARE(n->DTPicker1->date(), kBugun);
        QCOMPARE(n->ListView1->SatirSayisi(), 0);
        // Empty: refused without a question.
        n->Button1->click();
        QCOMPARE(SonMesaj(), QString("AÇIKLAMA GİRMEDİNİZ."));
        QVERIFY(!Mesajlar().last().soruMu);
        Personel::Yaz(n->Text1, "bugün ılık");
        n->Button1->click();
        // Saving empties the text but, as checked further down, leaves the chosen date, so several
        // notes for one day can be entered in a row.
        QVERIFY(n->Text1->toPlainText().isEmpty());
        n->DTPicker1->setDate(kBugun.addDays(-1));
        Personel::Yaz(n->Text1, "dünkü iş");
        n->Button1->click();
        // Yesterday's note was entered second but is listed first: the order is by date. Both
        // carry the clock's time of day.
        QCOMPARE(n->ListView1->SutunMetinleri(0), QStringList({"DÜNKÜ İŞ", "BUGÜN ILIK"}));
        QCOMPARE(n->ListView1->SutunMetinleri(1), QStringList({Gun(-1, "15:42:07"), Gun(0, "15:42:07")}));
        QCOMPARE(n->DTPicker1->date(), kBugun.addDays(-1));
        Personel::GoruntuKaydet(n, "Form67");
        // No keeps the note; Yes deletes the selected one.
        n->ListView1->SeciliSatiriYap(1);
        n->Button4->click();
        QCOMPARE(n->ListView1->SatirSayisi(), 2);
        n->ListView1->SeciliSatiriYap(1);
        n->Button4->click();
        QCOMPARE(n->ListView1->SutunMetinleri(0), QStringList({"DÜNKÜ İŞ"}));
        QCOMPARE(Personel::Say("personeldata.db", "NOTLAR", "personelkodu", kart.kod), 1);
        QCOMPARE(Personel::Say("personeldata.db", "NOTLAR", "personelkodu", kart.kod + "2"), 1);
        n->ListView1->SeciliSatiriYap(0);
        // The four answers are used up by now, and deleting the last note asks again.
        Servis::Test().cevaplar = {true};
        n->Button4->click();
        Servis::Test().mesajlar.clear();
        n->Button4->click();
        // With no note left the button gives its message at once and puts no question.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("SİLİNECEK NOT YOK."));
    }

    // ---- the payments report ----------------------------------------------------

    void odemelerRaporu() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(kBugun, kSaat));
        // Later than the clock's 15:42:07 but still today, so it belongs to the first listing. The
        // row one second after it is tomorrow's and must stay out.
        Personel::IslemEkle("1", Gun(0, "23:59:59"), "100", "MAAŞ", "AYŞE", "8899", "SON AN");
        Personel::IslemEkle("2", Gun(-1, "08:00:00"), "50", "PRİM", "BORA", "8899", "DÜNKÜ");
        Personel::IslemEkle("2", Gun(-2, "08:00:00"), "1000,25", "MAAŞ", "BORA", "8899", "EVVELSİ");
        Personel::IslemEkle("1", Gun(1, "00:00:00"), "7", "MAAŞ", "AYŞE", "8899", "YARIN");
        Personel::IslemEkle("1", Gun(0, "12:00:00"), "7", "GİDER", "AYŞE", "4646", "BAŞKA KOD");
        UyeKarti::OturumAc();
        // Set after the sign-in, because the sign-in reads the company name and would replace this
        // one.
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        Pencereler::Pencere<Form1>()->persodemeler->trigger();
        PersonelTum *f = Pencereler::VarsaPencere<PersonelTum>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Personellere Ödenen Paralar"));
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(f->ListView2->SutunMetinleri(0), QStringList({"SON AN"}));
        // Widens the range to three days. The rows now run by date and add up to 1000,25 + 50 +
        // 100 = 1150,25.
        f->DTPicker1->setDate(kBugun.addDays(-2));
        QCOMPARE(f->ListView2->SutunMetinleri(0), QStringList({"EVVELSİ", "DÜNKÜ", "SON AN"}));
        QCOMPARE(f->ListView2->SutunMetinleri(1), QStringList({"1.000,25", "50,00", "100,00"}));
        QCOMPARE(f->ListView2->SutunMetinleri(3), QStringList({"BORA", "BORA", "AYŞE"}));
        QCOMPARE(f->Label4->text(), QString("3"));
        QCOMPARE(f->Label1->text(), QString("1.150,25"));
        // A header click sorts by amount; the total stays.
        const int tutar = f->ListView2->columnViewportPosition(1) + 5;
        QTest::mouseClick(f->ListView2->header()->viewport(), Qt::LeftButton, {}, QPoint(tutar, 5));
        // The first click sorts downwards, the second upwards, and by value: compared as text,
        // 50,00 would rank above 100,00 and 1.000,25 would come last here.
        QCOMPARE(f->ListView2->SutunMetinleri(1), QStringList({"1.000,25", "100,00", "50,00"}));
        QTest::mouseClick(f->ListView2->header()->viewport(), Qt::LeftButton, {}, QPoint(tutar, 5));
        QCOMPARE(f->ListView2->SutunMetinleri(1), QStringList({"50,00", "100,00", "1.000,25"}));
        QCOMPARE(f->Label1->text(), QString("1.150,25"));
        Personel::GoruntuKaydet(f, "PersonelTum");
        // Every row is printed, in the order shown.
        f->Button3->click();
        const QString metin = HazirRaporMetni(ortam);
        for (const char *s : {"GÜL GÜZELLİK", "PERSONELLERE ÖDENEN PARALAR", "08.03.2024", "10.03.2024", "EVVELSİ",
                              "SON AN", "1.150,25"})
            QVERIFY2(metin.contains(QString::fromUtf8(s)), s);
        // The list now runs upwards by amount, so DÜNKÜ with 50,00 precedes EVVELSİ with 1.000,25.
        // By date it would be the other way round, so the print follows the sorted view. No ticks
        // are needed here, unlike on the card.
        QVERIFY(metin.indexOf("DÜNKÜ") < metin.indexOf("EVVELSİ"));
        Personel::RaporKaydet(ortam, "kasa_personel");
        // A reversed range warns, sets the second date to today and keeps the rows.
        Servis::Test().mesajlar.clear();
        // Five days back lies before the first date, which stands at two days back. The card
        // empties its list without a word in this case; the report puts the date right instead. A
        // single message also shows that setting the date back does not warn a second time.
        f->DTPicker2->setDate(kBugun.addDays(-5));
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("2. TARİH 1. TARİHTEN KÜÇÜK OLAMAZ!"));
        QCOMPARE(Mesajlar().last().simge, Servis::Simge::Bilgi);
        QCOMPARE(f->DTPicker2->date(), kBugun);
        // Range and rows agree again, because the second date is back at today, the value for
        // which these three rows were listed.
        QCOMPARE(f->ListView2->SatirSayisi(), 3);
        QCOMPARE(f->Label1->text(), QString("1.150,25"));
    }

    void bosRaporBasligiylaBasilir() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(kBugun, kSaat));
        // Reaches the report by the other road, through the buttons of the main window and the
        // Raporlamalar window instead of the menu entry. No transaction has been stored.
        UyeKarti::OturumAc()->Button8->click();
        Pencereler::VarsaPencere<Raporlamalar>()->Button18->click();
        PersonelTum *f = Pencereler::VarsaPencere<PersonelTum>();
        QVERIFY(f);
        QCOMPARE(f->Label4->text(), QString("0"));
        QCOMPARE(f->Label1->text(), QString("0,00"));
        Servis::Test().mesajlar.clear();
        f->Button3->click();
        // An empty list is no reason to refuse: the report is prepared with its heading and a
        // total of 0,00, and TABLO_GLR stays without rows.
        QVERIFY(Mesajlar().isEmpty());
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY(metin.contains("PERSONELLERE ÖDENEN PARALAR"));
        QVERIFY(metin.contains("0,00"));
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
    }
};

// Creates the application object that the windows need before any case runs. The .moc include has
// to follow the class, since it holds the generated code for its Q_OBJECT.
QTEST_MAIN(PersonelKartiTesti)
#include "tst_personelkarti.moc"

// The staff list, its search and hand-overs, the add/edit window with its
// status and department lists, and the delete of a staff member after the
// signed-in user's password: driven through the main window after a real
// sign-in, read back from personel.db and personeldata.db.
#include "Oturum.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Personel.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "staff/Form62.h"
#include "staff/Form63.h"
#include "staff/Form64.h"
#include "staff/PersonelSil.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using PersonelKayitlari::Anahtar;

namespace {

// Hands out the recorder's own list by reference, not a copy. A test that clears
// Servis::Test().mesajlar therefore sees only later messages through this function.
const QList<Servis::KayitliMesaj> &Mesajlar() {
    return Servis::Test().mesajlar;
}

// An empty string stands for "no message yet", because last() on an empty QList is not allowed.
// Tests compare this text before they read Mesajlar().last() directly.
QString SonMesaj() {
    return Mesajlar().isEmpty() ? QString() : Mesajlar().last().metin;
}

// Table and column names cannot be bound as SQL values, so they are pasted into the statement with
// arg(). Pass only fixed names here. The rows come in key order, not in the name order of the
// staff list.
QStringList Adlar(const QString &dosya, const QString &tablo, const QString &sutun) {
    QStringList l;
    for (const Satir &s : Baglanti(dosya).Sec(QString("select %1 from %2 order by otokod").arg(sutun, tablo)))
        l << s.deger(0);
    return l;
}

// Every column of a staff record but its key, as stored.
QStringList Kayit(const QString &kod) {
    // Tests index this list by position: 1 is the name, 7 the status, 9 the salary. A column put
    // in the middle of the select would shift those indexes and the expected lists without any
    // compile error.
    return Baglanti("personel.db")
        .Sec("select giristarihi, adisoyadi, tckimlik, evtelefonu, ceptelefonu, email, sigorta, statu, "
             "departman, maas, ogrenim, medeni, adres from DATA where otokod = ?",
             {kod})
        .value(0)
        .degerler();
}

// The add window opened from the staff list's "PERSONEL EKLE".
Form63 *EklemeAc() {
    // Works with or without an open staff list, so a test can call it again after closing the add
    // window. The add window is looked up after the click, since the button itself returns
    // nothing.
    Form62 *liste = Pencereler::VarsaPencere<Form62>();
    if (!liste)
        liste = Personel::ListeAc();
    liste->Button2->click();
    return Pencereler::VarsaPencere<Form63>();
}

// The edit window opened from the staff list's "GÜNCELLE" on the row of key `kod`.
Form63 *DuzenlemeAc(const QString &kod) {
    Form62 *liste = Pencereler::VarsaPencere<Form62>();
    if (!liste)
        liste = Personel::ListeAc();
    // The edit button works on the selected row, so the selection has to be made before the click.
    // If no row has the key, the loop leaves the selection alone and the window would open on
    // whatever row was selected before.
    for (int i = 0; i < liste->ListView1->SatirSayisi(); ++i)
        if (liste->ListView1->Metin(i, Anahtar) == kod)
            liste->ListView1->SeciliSatiriYap(i);
    liste->Button3->click();
    return Pencereler::VarsaPencere<Form63>();
}

// The text must match an entry exactly. For a text that is not in the list, findText gives -1, and
// setCurrentIndex(-1) leaves the box with nothing chosen instead of failing here.
void Sec(QComboBox *k, const QString &metin) {
    k->setCurrentIndex(k->findText(metin));
}

// Run this before opening the add or edit window, as the tests do, so that the texts they pass to
// Sec are there to be found.
void StatuDepartmanEkle() {
    Baglanti b("personeldata.db");
    for (const char *s : {"KALFA", "USTA"})
        b.Calistir("insert into STATU(statuler) values(?)", {QString(s)});
    for (const char *d : {"CİLT BAKIMI", "EPİLASYON"})
        b.Calistir("insert into DEPARTMAN(departmanlar) values(?)", {QString(d)});
}

} // namespace

// Each test builds its own TestOrtam before it touches a window or a database, and expected counts
// such as 0 or 1 staff members rely on that fresh start. Answers to questions are queued in
// Servis::Test().cevaplar before the action that asks, and the messages shown are read back
// afterwards.
class PersonelTesti : public QObject {
    Q_OBJECT

  private slots:
    // ---- the add/edit window --------------------------------------------------

    void eklemeMaasKutusu() {
        // Declared first, so it is destroyed after every other local of the test.
        TestOrtam ortam;
        StatuDepartmanEkle();
        Form63 *f = EklemeAc();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("PERSONEL EKLE"));
        QCOMPARE(f->Text7->text(), QString("0"));
        QCOMPARE(f->DTPicker1->date(), Bicim::BugununTarihi());
        QVERIFY(f->Combo1->currentText().isEmpty());
        // The salary box takes digits and one comma only.
        f->Text7->clear();
        // Traced: 1 stays, a goes, 5 stays, the minus goes, 0 stays, the point goes, 0 and the
        // first comma stay, 2 stays, the second comma goes, 5 stays. That leaves 1500,25.
        Personel::Yaz(f->Text7, "1a5-0.0,2,5");
        QCOMPARE(f->Text7->text(), QString("1500,25"));
        f->Text7->setText("0");
        // "0" is a salary.
        Personel::Yaz(f->Text1, "ali");
        Sec(f->Combo1, "USTA");
        Sec(f->Combo2, "EPİLASYON");
        // The question is asked inside the key press below, so its answer has to be waiting
        // already.
        Servis::Test().cevaplar = {true};
        QTest::keyClick(f->Text1, Qt::Key_F2);
        QCOMPARE(SonMesaj(), QString("KAYDETME BAŞARILI"));
        QCOMPARE(Mesajlar().last().baslik, QString("BAŞARILI"));
        QCOMPARE(Adlar("personel.db", "DATA", "maas"), QStringList({"0"}));
        // The window stays open for the next entry: the boxes are empty, the
        // choices and the date stay, and the empty salary is refused.
        QVERIFY(f->isVisible());
        QVERIFY(f->Text1->text().isEmpty() && f->Text7->text().isEmpty());
        QCOMPARE(f->Combo1->currentText(), QString("USTA"));
        Personel::Yaz(f->Text1, "veli");
        // With the old messages gone, the size check below counts this click alone. The name is
        // filled in and the choices were kept, so the salary is the one gap left.
        Servis::Test().mesajlar.clear();
        f->Button1->click();
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("PERSONEL MAAŞI GİRMEDİNİZ"));
        // A refused save also moves the focus to the box that has to be corrected.
        QCOMPARE(f->focusWidget(), f->Text7);
        QCOMPARE(Adlar("personel.db", "DATA", "adisoyadi").size(), 1);
        // The staff list was reloaded after the add.
        QCOMPARE(Pencereler::VarsaPencere<Form62>()->Label3->text(), QString("1"));
    }

    // The rows fix the order of the checks by leaving several fields wrong at once and expecting
    // only the first complaint. An absent name comes before an empty salary; an empty or
    // non-numeric salary comes before the status, and the status before the department.
    void eksikAlanlar_data() {
        QTest::addColumn<bool>("ad");
        QTest::addColumn<QString>("maas");
        QTest::addColumn<bool>("statu");
        QTest::addColumn<bool>("departman");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("hepsi eksik") << false << "" << false << false << "PERSONEL ADI SOYADI GİRMEDİNİZ";
        QTest::newRow("maas ve sonrasi") << true << "" << false << false << "PERSONEL MAAŞI GİRMEDİNİZ";
        QTest::newRow("statu ve departman") << true << "10" << false << false << "PERSONEL STATÜSÜ GİRMEDİNİZ";
        QTest::newRow("departman") << true << "10" << true << false << "PERSONEL DEPARTMANI GİRMEDİNİZ";
        // Letters cannot be typed into the salary box but setText gets them in, so the save has to
        // check the number again.
        QTest::newRow("yapistirilan maas") << true << "bin" << true << true
                                           << "PERSONEL MAAŞI GEÇERLİ BİR SAYI OLMALIDIR.";
        // Status and department are left out too, which shows that the number is checked before
        // either of them.
        QTest::newRow("yalniz virgul") << true << "," << false << false
                                       << "PERSONEL MAAŞI GEÇERLİ BİR SAYI OLMALIDIR.";
    }
    void eksikAlanlar() {
        QFETCH(bool, ad);
        QFETCH(QString, maas);
        QFETCH(bool, statu);
        QFETCH(bool, departman);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        StatuDepartmanEkle();
        Form63 *f = EklemeAc();
        if (ad)
            f->Text1->setText("ALİ");
        // Needed for the empty case as well: the window opens with "0" in this box, and that
        // counts as a salary.
        f->Text7->setText(maas); // as a paste puts it
        if (statu)
            Sec(f->Combo1, "KALFA");
        if (departman)
            Sec(f->Combo2, "EPİLASYON");
        Servis::Test().mesajlar.clear();
        f->Button1->click();
        // Exactly one message: the save stops at the first gap, does not list the others and never
        // gets as far as asking whether to add.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(Mesajlar().first().metin, mesaj);
        QCOMPARE(Mesajlar().first().baslik, QString("UYARI"));
        QCOMPARE(Mesajlar().first().simge, Servis::Simge::Dur);
        QCOMPARE(Baglanti("personel.db").Deger("select count(*) from DATA"), QString("0"));
    }

    void eklemeBuyukHarfVeHayir() {
        TestOrtam ortam;
        StatuDepartmanEkle();
        Form63 *f = EklemeAc();
        // Goes in step with yazilanlar below, and the loops count to 8, so all three change
        // together. Text7 is left out because it filters its input, and Text10 because it is a
        // multi-line box, not a QLineEdit.
        QLineEdit *kutular[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text8, f->Text9};
        const char *yazilanlar[] = {"şule ılgın", "tc1", "ev iş", "cep", "Sule@Ornek.com", "sgk ili", "lise",
                                    "evli"};
        for (int i = 0; i < 8; ++i)
            Personel::Yaz(kutular[i], QString::fromUtf8(yazilanlar[i]));
        Personel::Yaz(f->Text10, "çiğdem sok.");
        f->Text7->setText("1500,5");
        f->DTPicker1->setDate(QDate(2022, 2, 3));
        Sec(f->Combo1, "USTA");
        Sec(f->Combo2, "CİLT BAKIMI");
        // No stores nothing, yet the list is reloaded and the boxes emptied.
        const QString baska = Personel::Ekle();
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {false};
        f->Button1->click();
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(Mesajlar().first().metin, QString("PERSONELİ EKLEMEK İSTİYOR MUSUNUZ?"));
        QVERIFY(Mesajlar().first().soruMu);
        QCOMPARE(Adlar("personel.db", "DATA", "otokod"), QStringList({baska}));
        // The row was stored directly in the database after the list had been opened empty. Seeing
        // it here proves that the list was read again even though the answer was no.
        QCOMPARE(Pencereler::VarsaPencere<Form62>()->ListView1->SatirSayisi(), 1);
        for (QLineEdit *k : kutular)
            QVERIFY(k->text().isEmpty());
        QVERIFY(f->Text10->toPlainText().isEmpty());
        QCOMPARE(f->focusWidget(), f->Text1);

        // The boxes are filled a second time, but the date and the two choices are not. The record
        // expected below still has 03.02.2022, USTA and CİLT BAKIMI, so they must survive the
        // emptying.
        for (int i = 0; i < 8; ++i)
            Personel::Yaz(kutular[i], QString::fromUtf8(yazilanlar[i]));
        Personel::Yaz(f->Text10, "çiğdem sok.");
        f->Text7->setText("1500,5");
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        // The table now holds the record stored directly and the one just added; the later one has
        // the higher key.
        const QString kod = Baglanti("personel.db").Deger("select max(otokod) from DATA");
        // Capitals follow Turkish rules: "ev iş" becomes "EV İŞ" and "ılgın" becomes "ILGIN",
        // where plain upper-casing would turn i into I. The e-mail keeps its case, and the salary
        // is stored as typed, without thousands points or padded decimals.
        QCOMPARE(Kayit(kod), QStringList({"03.02.2022", "ŞULE ILGIN", "TC1", "EV İŞ", "CEP", "Sule@Ornek.com",
                                          "SGK İLİ", "USTA", "CİLT BAKIMI", "1500,5", "LİSE", "EVLİ",
                                          "ÇİĞDEM SOK."}));
    }

    void duzenleme() {
        TestOrtam ortam;
        StatuDepartmanEkle();
        // Only the fields that matter here are set. The department and the start date expected
        // further down are the ones Personel::Ekle stores when a test gives none.
        Personel::Kayit k;
        k.ad = "MELEK ER";
        k.maas = "1500";
        k.statu = "ESKİ STATÜ"; // no longer listed
        const QString kod = Personel::Ekle(k);
        k.ad = "BANU ÇAM";
        k.statu = "USTA";
        const QString diger = Personel::Ekle(k);
        Form63 *f = DuzenlemeAc(kod);
        QVERIFY(f);
        QCOMPARE(f->islem->text(), QString("GUNCELLE"));
        QCOMPARE(f->Text1->text(), QString("MELEK ER"));
        // The stored 1500 reaches the box in the list's format, with a thousands point and two
        // decimals.
        QCOMPARE(f->Text7->text(), QString("1.500,00"));
        QCOMPARE(f->DTPicker1->date(), QDate(2021, 3, 1));
        QCOMPARE(f->Combo1->currentText(), QString("ESKİ STATÜ"));
        QCOMPARE(f->Combo2->currentText(), QString("CİLT BAKIMI"));
        Personel::GoruntuKaydet(f, "Form63");
        // Untouched, the salary is stored as the list showed it and the
        // unlisted status is kept.
        Servis::Test().mesajlar.clear();
        QTest::keyClick(f->Text2, Qt::Key_F2);
        // Unlike an add, an update asks nothing first: the success text is the only message, and
        // no answer was queued.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("GÜNCELLEME BAŞARILI"));
        QVERIFY(!Mesajlar().last().soruMu);
        QCOMPARE(Kayit(kod).at(9), QString("1.500,00"));
        QCOMPARE(Kayit(kod).at(7), QString("ESKİ STATÜ"));
        // A second save of the same opening writes the same record, although
        // the reloaded list now selects another.
        f->Text1->setText("zerrin ak");
        f->Button1->click();
        Form62 *liste = Pencereler::VarsaPencere<Form62>();
        // By name BANU ÇAM comes before ZERRİN AK, so after the reload the selection is on the
        // other person. The edit window must hold on to the key it was opened with; taking it from
        // the list at save time would overwrite BANU ÇAM on the next click.
        QCOMPARE(liste->ListView1->Metin(liste->SeciliSatir(), Anahtar), diger);
        f->Text1->setText("zerrin akın");
        f->Button1->click();
        QCOMPARE(Kayit(kod).at(1), QString("ZERRİN AKIN"));
        QCOMPARE(Kayit(diger).at(1), QString("BANU ÇAM"));
        QCOMPARE(Baglanti("personel.db").Deger("select count(*) from DATA"), QString("2"));
        QCOMPARE(liste->ListView1->SutunMetinleri(1), QStringList({"BANU ÇAM", "ZERRİN AKIN"}));
        QVERIFY(f->isVisible());
        // Closing logs it; the next opening adds.
        f->Button2->click();
        // The window does not have to be gone when the click returns, so the check lets the event
        // loop run and tries again until it is.
        QTRY_VERIFY(!Pencereler::YukluMu<Form63>());
        // The GUNCELLE mark must not carry over into the next opening, or an add would be treated
        // as an update.
        QCOMPARE(EklemeAc()->islem->text(), QString("Hangi İşlem?"));
    }

    // ---- the staff list -------------------------------------------------------

    void listeVeArama() {
        TestOrtam ortam;
        Personel::Kayit k;
        k.ad = "İPEK ŞAHİN";
        k.maas = "1500";
        k.statu = "MÜDÜR";
        const QString ipek = Personel::Ekle(k);
        k.ad = "CEREN AY";
        k.maas = "2000";
        Personel::Ekle(k);
        Form62 *f = Personel::ListeAc();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Personel Listesi"));
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(f->Label3->text(), QString("2"));
        // The thirteen columns that Kayit reads plus the key. Name and salary have the same
        // positions in both, 1 and 9.
        QCOMPARE(f->ListView1->SutunSayisi(), 14);
        // İPEK ŞAHİN was stored first, so this order comes from sorting by name, not by key.
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"CEREN AY", "İPEK ŞAHİN"}));
        QCOMPARE(f->ListView1->SutunMetinleri(9), QStringList({"2.000,00", "1.500,00"}));
        QVERIFY(f->ListView1->isColumnHidden(Anahtar));
        QCOMPARE(f->ListView1->SeciliSatir(), 0);
        Personel::GoruntuKaydet(f, "Form62");
        // Clears the box first, because Yaz adds to what is there, then runs the search with
        // Return and gives back the names left in the list.
        const auto ara = [&](const QString &metin) {
            f->perara->clear();
            Personel::Yaz(f->perara, metin);
            QTest::keyClick(f->perara, Qt::Key_Return);
            return f->ListView1->SutunMetinleri(1);
        };
        // Small "ipek" has to find "İPEK", so the match depends on the Turkish pair i and İ.
        QCOMPARE(ara("ipek"), QStringList({"İPEK ŞAHİN"}));
        QCOMPARE(f->Label3->text(), QString("1"));
        QCOMPARE(f->ListView1->Metin(0, Anahtar), ipek);
        // Checked again because a search refills the list, and the key must not come into view
        // then.
        QVERIFY(f->ListView1->isColumnHidden(Anahtar));
        // MÜDÜR is this person's status, and the search does not look there.
        QCOMPARE(ara("müdür"), QStringList());
        QCOMPARE(f->Label3->text(), QString("0"));
        // The salary is searched as stored, not as shown: 1500 finds the row that displays
        // 1.500,00, while 1.500 finds nothing.
        QCOMPARE(ara("1.500"), QStringList());
        QCOMPARE(ara("1500"), QStringList({"İPEK ŞAHİN"}));
        QCOMPARE(ara(""), QStringList({"CEREN AY", "İPEK ŞAHİN"}));
        // Esc closes the list and logs it.
        QTest::keyClick(f->perara, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::YukluMu<Form62>());
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = 'Personel Listesi'"),
                 QString("1"));
    }

    void tuslarVeAktarimlar() {
        TestOrtam ortam;
        Personel::Kayit k;
        k.ad = "ARZU TAN";
        const QString arzu = Personel::Ekle(k);
        k.ad = "NUR KOÇ";
        k.statu = "USTA";
        const QString nur = Personel::Ekle(k);
        Form62 *f = Personel::ListeAc();
        // Row 1 is NUR KOÇ, as ARZU TAN sorts first. Using the second row shows that the windows
        // follow the selection and do not just take the top row.
        f->ListView1->SeciliSatiriYap(1);
        f->perara->setFocus();
        const auto sonAcilan = [] { return Servis::Test().modalGosterilenler.last(); };
        QTest::keyClick(f->perara, Qt::Key_F2);
        QCOMPARE(sonAcilan()->objectName(), QString("Form63"));
        QCOMPARE(qobject_cast<Form63 *>(sonAcilan())->islem->text(), QString("Hangi İşlem?"));
        Pencereler::VarsaPencere<Form63>()->close();
        // The hand-overs act on the hidden key column.
        QTest::keyClick(f->perara, Qt::Key_F3);
        Form63 *d = Pencereler::VarsaPencere<Form63>();
        QCOMPARE(d->islem->text(), QString("GUNCELLE"));
        QCOMPARE(d->Text1->text(), QString("NUR KOÇ"));
        d->Text1->setText("NUR KOÇAK");
        d->Button1->click();
        QCOMPARE(Kayit(nur).at(1), QString("NUR KOÇAK"));
        QCOMPARE(Kayit(arzu).at(1), QString("ARZU TAN"));
        d->close();
        // The save above reloaded the list, so the row is selected anew. NUR KOÇAK still sorts
        // after ARZU TAN and stays on row 1.
        f->ListView1->SeciliSatiriYap(1);
        QTest::keyClick(f->perara, Qt::Key_F5);
        Form64 *kart = Pencereler::VarsaPencere<Form64>();
        QVERIFY(kart);
        QCOMPARE(kart->Label1->text(), nur);
        QCOMPARE(kart->Label4->text(), QString("NUR KOÇAK"));
        QCOMPARE(kart->Label7->text(), QString("USTA"));
        QCOMPARE(kart->Label8->text(), QString("CİLT BAKIMI"));
        QCOMPARE(kart->Label9->text(), QString("01.03.2021"));
        kart->close();
        QTest::keyClick(f->perara, Qt::Key_F4);
        QCOMPARE(sonAcilan()->objectName(), QString("PersonelSil"));
        Pencereler::VarsaPencere<PersonelSil>()->close();
        // The pop-up's items do what the buttons do; a double click opens the card.
        f->perskarti->trigger();
        QCOMPARE(sonAcilan()->objectName(), QString("Form64"));
        Pencereler::VarsaPencere<Form64>()->close();
        // Wait until the old card is gone; otherwise the check after the double click could be
        // satisfied by it.
        QTRY_VERIFY(!Pencereler::YukluMu<Form64>());
        const QPoint ilk = f->ListView1->SatirDikdortgeni(0).center();
        // Item views get their mouse events on the viewport, and the point is in its coordinates.
        // The selection was on row 1 until now, so a card with ARZU TAN's key proves that the
        // clicked row was used.
        QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {}, ilk);
        QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, ilk);
        QVERIFY(Pencereler::YukluMu<Form64>());
        QCOMPARE(Pencereler::VarsaPencere<Form64>()->Label1->text(), arzu);
    }

    void bosListeMesajlari() {
        TestOrtam ortam;
        Form62 *f = Personel::ListeAc();
        QCOMPARE(f->Label3->text(), QString("0"));
        // Windows shown up to here are counted so that the last check can tell that neither button
        // opened another one on an empty list.
        const int acilan = Servis::Test().modalGosterilenler.size();
        f->Button3->click();
        QCOMPARE(SonMesaj(), QString("PERSONEL YOK."));
        QCOMPARE(Mesajlar().last().baslik, QString("PERSONEL YOK"));
        QCOMPARE(Mesajlar().last().simge, Servis::Simge::Bilgi);
        f->Button5->click();
        QCOMPARE(SonMesaj(), QString("KAYITLI PERSONELİNİZ YOK."));
        QCOMPARE(Mesajlar().last().baslik, QString("UYARI"));
        QCOMPARE(Mesajlar().last().simge, Servis::Simge::Dur);
        QCOMPARE(Servis::Test().modalGosterilenler.size(), acilan);
    }

    void okunamayanDosya() {
        TestOrtam ortam;
        QFile dosya(ortam.Dosya("personel.db"));
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // These bytes do not start with the SQLite header, so reading the file as a database
        // fails. The list window must still open, empty, with an error that names the file.
        dosya.write(QByteArray(8192, 'x'));
        dosya.close();
        Form62 *f = Personel::ListeAc();
        QVERIFY(f);
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label3->text(), QString("0"));
        QCOMPARE(Mesajlar().last().baslik, QString("HATA"));
        QVERIFY(Mesajlar().last().metin.contains("personel.db"));
    }

    // ---- the delete -----------------------------------------------------------

    void silme_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<bool>("ariza");     // the notes' delete fails
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<bool>("silindi");
        const QString soru = "SEÇİLİ PERSONEL SİLİNSİN Mİ?";
        const QString bos = "ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR.";
        QTest::newRow("evet") << "TEST-1" << "708294" << true << false << QStringList{soru} << true;
        // The password has to belong to whoever is signed in: this row uses AYLİN's own, while a
        // later row tries the same one under the other user and is refused.
        QTest::newRow("baska kullanici") << "AYLİN" << "1111" << true << false << QStringList{soru} << true;
        QTest::newRow("hayir") << "TEST-1" << "708294" << false << false << QStringList{soru} << false;
        // An empty box gets a message, whereas a wrong password is refused without one, hence the
        // empty lists in the next rows.
        QTest::newRow("bos parola") << "TEST-1" << "" << true << false << QStringList{bos} << false;
        QTest::newRow("baska kullanicinin parolasi") << "TEST-1" << "1111" << true << false << QStringList{}
                                                     << false;
        // The right password without its last digit, so a match on the beginning alone is not
        // enough.
        QTest::newRow("yanlis parola") << "TEST-1" << "70829" << true << false << QStringList{} << false;
        // A leading star means that the message only has to contain the rest, since the database
        // error may have other text around it.
        QTest::newRow("notlarda ariza") << "TEST-1" << "708294" << true << true << QStringList{soru, "*disk dolu"}
                                        << false;
    }
    void silme() {
        QFETCH(QString, kullanici);
        QFETCH(QString, parola);
        QFETCH(bool, cevap);
        QFETCH(bool, ariza);
        QFETCH(QStringList, mesajlar);
        QFETCH(bool, silindi);
        TestOrtam ortam;
        // The table holds the result of Parola::Ozet, so the plain digits would not match at
        // sign-in checks.
        Baglanti("parola.db")
            .Calistir("insert into KULLANICILAR(kullanici_adi, sifresi) values('AYLİN', ?)", {Parola::Ozet("1111")});
        const QString kod = Personel::Ekle();
        Personel::Kayit k;
        k.ad = "KALAN KİŞİ";
        const QString kalan = Personel::Ekle(k);
        // kod is listed twice on purpose: it gets two transactions and two notes, kalan one of
        // each. The counts 2, 2 and 1 further down come from here.
        for (const QString &p : {kod, kod, kalan}) {
            Personel::IslemEkle(p, "01.03.2024 10:00:00", "100");
            Personel::NotEkle(p, "NOT", "01.03.2024 10:00:00");
        }
        // The trigger makes SQLite abort any delete from the notes table, which lets the test see
        // what happens to the other two tables when one step fails.
        if (ariza)
            Baglanti("personeldata.db")
                .Calistir("create trigger ariza before delete on NOTLAR begin select raise(abort, 'disk dolu'); end");
        Form62 *f = Personel::ListeAc();
        Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz(kullanici);
        f->ListView1->SeciliSatiriYap(f->ListView1->Bul(kod, Anahtar));
        const auto hareketler = [] {
            return Baglanti("parola.db")
                .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = 'PERSONEL SİLME'")
                .toInt();
        };
        // Only the difference matters later, so entries already in the log do no harm.
        const int onceki = hareketler();
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {cevap};
        // Runs while the key press below is showing the password window, so it must be set
        // beforehand. A QVERIFY that fails in here leaves only this lambda; the test function
        // itself goes on to its later checks.
        Servis::Test().modalIsleyici = [parola](QWidget *w) {
            auto *s = qobject_cast<PersonelSil *>(w);
            QVERIFY(s);
            QCOMPARE(s->windowTitle(), QString("PERSONEL SİLME"));
            QVERIFY(s->Text1->text().isEmpty());
            QCOMPARE(s->Text1->echoMode(), QLineEdit::Password);
            QVERIFY(s->Timer1.isActive());
            Personel::Yaz(s->Text1, parola);
            Personel::GoruntuKaydet(s, "PersonelSil");
            QTest::keyClick(s->Text1, Qt::Key_Return);
        };
        QTest::keyClick(f->perara, Qt::Key_F4);
        Servis::Test().modalIsleyici = nullptr;
        // The sizes are compared first so that the indexes in the loop below are in range for both
        // lists.
        QCOMPARE(Mesajlar().size(), mesajlar.size());
        for (int i = 0; i < mesajlar.size(); ++i) {
            if (mesajlar[i].startsWith('*'))
                QVERIFY(Mesajlar()[i].metin.contains(mesajlar[i].mid(1)));
            else
                QCOMPARE(Mesajlar()[i].metin, mesajlar[i]);
        }
        // A matching password is logged before the question; a wrong one stays in the box.
        const bool eslesti = mesajlar.value(0) == "SEÇİLİ PERSONEL SİLİNSİN Mİ?";
        // The question is expected only after a matching password, so its text tells the cases
        // apart. An answer of no and the failing delete add a log entry too, although nothing is
        // deleted.
        QCOMPARE(hareketler(), onceki + (eslesti ? 1 : 0));
        PersonelSil *s = Pencereler::VarsaPencere<PersonelSil>();
        QCOMPARE(s->isVisible(), !eslesti);
        if (!eslesti)
            QCOMPARE(s->Text1->text(), parola);
        const QList<int> satirlar{Personel::Say("personel.db", "DATA", "otokod", kod),
                                  Personel::Say("personeldata.db", "DATA", "perkodu", kod),
                                  Personel::Say("personeldata.db", "NOTLAR", "personelkodu", kod)};
        // All or nothing across two database files: either the person, both transactions and both
        // notes are gone, or all of them are still there, also when the notes' delete fails.
        QCOMPARE(satirlar, silindi ? QList<int>({0, 0, 0}) : QList<int>({1, 2, 2}));
        // The other person's rows must survive, which a delete without the right key condition
        // would not allow.
        QCOMPARE(Personel::Say("personeldata.db", "DATA", "perkodu", kalan), 1);
        QCOMPARE(Personel::Say("personeldata.db", "NOTLAR", "personelkodu", kalan), 1);
        QCOMPARE(f->ListView1->Bul(kod, Anahtar) >= 0, !silindi);
        QCOMPARE(f->Label3->text(), silindi ? QString("1") : QString("2"));
    }

    void bosListedeSilmeOncedenParolaSorar() {
        TestOrtam ortam;
        Form62 *f = Personel::ListeAc();
        Servis::Test().modalIsleyici = [](QWidget *w) {
            auto *s = qobject_cast<PersonelSil *>(w);
            QVERIFY(s);
            s->Text1->setText("708294");
            s->Button1->click();
        };
        QTest::keyClick(f->perara, Qt::Key_F4);
        Servis::Test().modalIsleyici = nullptr;
        // A single message, so the delete question is not asked when there is nobody to delete.
        QCOMPARE(Mesajlar().size(), 1);
        QCOMPARE(SonMesaj(), QString("SİLİNECEK PERSONEL YOK."));
        QCOMPARE(Mesajlar().last().baslik, QString("PERSONEL YOK"));
        QCOMPARE(Mesajlar().last().simge, Servis::Simge::Bilgi);
        // Shown again, the box starts empty.
        f->Button4->click();
        // The first opening left digits in the box, so this would fail if the old text were kept.
        QVERIFY(Pencereler::VarsaPencere<PersonelSil>()->Text1->text().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after
// the class because a Q_OBJECT class defined in a source file has its generated code compiled
// here.
QTEST_MAIN(PersonelTesti)
#include "tst_personel.moc"

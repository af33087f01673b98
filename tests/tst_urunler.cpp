// The product windows driven as a user drives them: the catalogue opened from
// the main window after a sign-in, its units editor, entry panel, search,
// deletes, print and permissions, and the edit window; read back from
// urunler.db and from the prepared report.
#include "Oturum.h"
#include "shell/Form88.h"
#include "Hareket.h"
#include "HazirRapor.h"
#include <Export.h>
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "../tools/ornekveri.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "products/Form21.h"
#include "products/Form22.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Signs TEST-1 in and opens the catalogue with the main window's button.
Form21 *katalogAc() {
    // The click returns although the catalogue is shown as a modal window: under test the showing
    // is recorded in Servis::Test().modalGosterilenler. The result is null if no catalogue was
    // opened. The fixed size keeps rows and columns in view for the tests that click at positions.
    UyeKarti::OturumAc()->Button16->click();
    Form21 *f = Pencereler::VarsaPencere<Form21>();
    if (f)
        f->resize(1100, 720);
    return f;
}

// Stores the texts as given, without the checks and rewriting of the entry panel. The unit is the
// last parameter here although it is the third column, so the bound list puts it back in place.
void urun(const QString &kodu, const QString &cinsi, const QString &alis = "10", const QString &satis = "15",
          const QString &stok = "5", const QString &uyari = "2", const QString &birimi = "ADET") {
    Baglanti("urunler.db")
        .Calistir("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, "
                  "stok_uyari) values(?,?,?,?,?,?,?)",
                  {kodu, cinsi, birimi, alis, satis, stok, uyari});
}

// The order of the names is kept as table order, which the unit editor shows; call it before the
// catalogue is opened, since its lists are filled then.
void birimler(const QStringList &adlar) {
    for (const QString &ad : adlar)
        Baglanti("urunler.db").Calistir("insert into URUN_BIRIMLER(birimler) values(?)", {ad});
}

// Reads the table and not the window, in order of insertion. A row's place here can therefore
// differ from its place in the list, which is sorted by name.
QList<QStringList> urunler() {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("urunler.db")
                              .Sec("select kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, "
                                   "stok_uyari from URUNLER order by otokod"))
        l << s.degerler();
    return l;
}

int urunSayisi() {
    return Baglanti("urunler.db").Deger("select count(*) from URUNLER").toInt();
}

// The product list as the user sees it: what the view draws is the model's data.
int satirSayisi(Form21 *f) {
    return f->ListView1->SatirSayisi();
}
QString metin(Form21 *f, int satir, int sutun = 0) {
    return f->ListView1->Metin(satir, sutun);
}
QStringList sutun(Form21 *f, int s) {
    return f->ListView1->SutunMetinleri(s);
}
// Asks the model for any role, so colours and icons can be checked without painting the window.
QVariant gorunen(Form21 *f, int satir, int sutun, int rol) {
    return f->ListView1->model()->index(satir, sutun).data(rol);
}
// A cell without a colour of its own gives an empty value, which turns into a default brush and so
// into black; a comparison with red then works for unmarked rows too.
QColor yaziRengi(Form21 *f, int satir, int sutun) {
    return gorunen(f, satir, sutun, Qt::ForegroundRole).value<QBrush>().color();
}
// The disc colour of a row's small icon.
QColor simgeRengi(Form21 *f, int satir) {
    // The point (4, 8) lies left of the middle of the 16 x 16 picture, at half its height.
    return gorunen(f, satir, 0, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage().pixelColor(4, 8);
}
int seciliSatir(Form21 *f) {
    return f->ListView1->SeciliSatir();
}
void seciliYap(Form21 *f, int satir) {
    f->ListView1->SeciliSatiriYap(satir);
}
bool isaretli(Form21 *f, int satir) {
    return f->ListView1->Isaretli(satir);
}

// Reads the choices in the order shown, so a comparison also checks the sorting of the combo.
QStringList secimler(QComboBox *k) {
    QStringList l;
    for (int i = 0; i < k->count(); ++i)
        l << k->itemText(i);
    return l;
}

// At least one message must have been recorded, since last() on an empty list is not allowed. The
// reference points into the list and must not be kept across a clear() or a new message.
const Servis::KayitliMesaj &sonMesaj() {
    return Servis::Test().mesajlar.last();
}
QStringList mesajlar() {
    QStringList l;
    for (const auto &m : Servis::Test().mesajlar)
        l << m.metin;
    return l;
}

// The five labels in the order product count, purchase sum, sale sum, stock at purchase price,
// stock at sale price; the label numbers do not follow that order.
QStringList figurler(Form21 *f) {
    return {f->Label6->text(), f->Label5->text(), f->Label9->text(), f->Label11->text(), f->Label12->text()};
}

// The entry panel filled with a valid product.
void girisDoldur(Form21 *f, const QString &kod = "8690001") {
    // The panel is opened first with its own button. ADET must be among the units before the
    // catalogue opens: otherwise findText gives -1 and the panel is left without a unit.
    f->Button16->click();
    f->Text1->setText(kod);
    f->Text2->setText("şampuan");
    f->Text3->setText("10");
    f->Text4->setText("12,50");
    f->Text5->setText("3");
    f->Combo1->setCurrentIndex(f->Combo1->findText("ADET"));
    f->xpText2->setText("2");
}

// The activity log is in parola.db and its rows are found by their heading, which for the windows
// tested here is the window's caption.
int kayitSayisi(const QString &baslik) {
    return Baglanti("parola.db")
        .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?", {baslik})
        .toInt();
}

} // namespace

class UrunlerTesti : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function and each data row. The signed-in user outlives a single test,
    // so it is emptied here to keep the next one from starting with it.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    // The window as the main window's button opens it: caption, columns,
    // figures, hidden panels, the first row selected.
    void acilis() {
        TestOrtam ortam;
        // The product that sorts last is stored first, so the expected order below can only come
        // from sorting by name.
        urun("2", "ZAMBAK KOLONYA");
        urun("1", "ÇİÇEK SABUNU", "1234,5", "1500", "7", "7");
        Form21 *f = katalogAc();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(Servis::Test().modalGosterilenler.value(0), f);
        QCOMPARE(f->windowTitle(), QString("ÜRÜN STOK YÖNETİM"));
        QStringList basliklar;
        for (int i = 0; i < f->ListView1->SutunSayisi(); ++i)
            basliklar << f->ListView1->Baslik(i);
        QCOMPARE(basliklar, QStringList({"ÜRÜN KODU", "ÜRÜN CİNSİ", "ALIŞ FİYATI", "SATIŞ FİYATI",
                                         "STOK MİKTARI", "BİRİM-KATEGORİ", "KRİTİK STOK"}));
        QCOMPARE(sutun(f, 1), QStringList({"ÇİÇEK SABUNU", "ZAMBAK KOLONYA"}));
        // The table holds "1234,5" and "1500"; the list shows prices with grouping and two
        // decimals, while the stock stays as it is stored.
        QCOMPARE(metin(f, 0, 2), QString("1.234,50"));
        QCOMPARE(metin(f, 0, 3), QString("1.500,00"));
        QCOMPARE(metin(f, 0, 4), QString("7"));
        QCOMPARE(seciliSatir(f), 0);
        QVERIFY(f->Picture2->isHidden());
        QVERIFY(f->Frame4->isHidden());
        // Purchase: 1234,5 + 10 = 1.244,50. Sale: 1500 + 15 = 1.515,00. Stock at purchase: 7 x
        // 1234,5 + 5 x 10 = 8.691,50. Stock at sale: 7 x 1500 + 5 x 15 = 10.575,00.
        QCOMPARE(
            figurler(f),
            QStringList({"Ürün Sayısı: 2", "Alış Fiyat Toplamı: 1.244,50", "Satış Fiyat Toplamı: 1.515,00",
                         "Stok Alış Fiyat Toplamı: 8.691,50", "Stok Satış Fiyat Toplamı: 10.575,00"}));
        // The menus name the buttons' commands.
        QStringList menuler;
        for (QAction *a : f->MenuCubugu->actions())
            menuler << a->text();
        QCOMPARE(menuler, QStringList({"Ürün İşlemleri", "Döküm Al", "Etiket Bastır", "Kapat"}));
    }

    // A stock equal to the critical level is not marked; one less is red
    // with the second icon. A stock or level that is no number marks too.
    void isaretleme() {
        TestOrtam ortam;
        // The names begin with A, B and C so that rows 0, 1 and 2 are the equal, the short and the
        // unreadable stock.
        urun("1", "A ESIT", "10", "15", "5", "5");
        urun("2", "B EKSIK", "10", "15", "4", "5");
        urun("3", "C HARF", "10", "15", "abc", "5");
        Form21 *f = katalogAc();
        QCOMPARE(satirSayisi(f), 3);
        // The colour belongs to the whole row, so each of the seven columns is looked at.
        for (int c = 0; c < 7; ++c) {
            QVERIFY(yaziRengi(f, 0, c) != QColor(255, 0, 0));
            QCOMPARE(yaziRengi(f, 1, c), QColor(255, 0, 0));
            QCOMPARE(yaziRengi(f, 2, c), QColor(255, 0, 0));
        }
        // The discs are checked by range and not by an exact shade: green dominates in an unmarked
        // row, red in a marked one.
        QVERIFY(simgeRengi(f, 0).green() > 100 && simgeRengi(f, 0).red() < 100);
        QVERIFY(simgeRengi(f, 1).red() > 200 && simgeRengi(f, 1).green() < 100);
        QCOMPARE(metin(f, 2, 4), QString("abc"));
    }

    // The search: Turkish upper case of the box, literal text in code, name
    // or unit; the box is emptied, so the next fill lists every product.
    void arama_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QStringList>("bulunan");
        QTest::newRow("şampuan") << "şampuan" << QStringList({"ŞAMPUAN"});
        // One hit for each searched field: the code LT5, the name MALTLI TONİK and the unit LT of
        // NANE SUYU.
        QTest::newRow("LT") << "LT" << QStringList({"BADEM YAĞI", "MALTLI TONİK", "NANE SUYU"});
        QTest::newRow("%") << "%" << QStringList({"%50 KREM"});
        QTest::newRow("bulunmayan") << "yok" << QStringList();
    }
    void arama() {
        QFETCH(QString, aranan);
        QFETCH(QStringList, bulunan);
        TestOrtam ortam;
        urun("LT5", "BADEM YAĞI", "1", "1", "5", "2", "ŞİŞE");
        urun("2", "ŞAMPUAN", "1", "1", "5", "2", "ŞİŞE");
        urun("3", "MALTLI TONİK", "1", "1", "5", "2", "ŞİŞE");
        urun("4", "NANE SUYU", "1", "1", "5", "2", "LT");
        urun("5", "%50 KREM", "1", "1", "5", "2", "KUTU");
        Form21 *f = katalogAc();
        f->xpText1->setText(aranan);
        // Enter in the box runs the search, with no button involved.
        QTest::keyClick(f->xpText1, Qt::Key_Return);
        QCOMPARE(sutun(f, 1), bulunan);
        QVERIFY(f->xpText1->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->xpText1);
        // The count follows the list and not the table: five products are stored, but one hit
        // shows 1 and no hit shows 0.
        QCOMPARE(f->Label6->text(), QString("Ürün Sayısı: %1").arg(bulunan.size()));
        // After a search without hits there is no row that could be selected.
        if (!bulunan.isEmpty())
            QCOMPARE(seciliSatir(f), 0);
    }

    // Two rows priced 10,00 with stocks 3 and 0; a price that is no number
    // is listed as stored and adds nothing.
    void figurlerTablosu() {
        // A and B give 10 + 10 = 20 in both price sums. In the stock sums A gives 10 x 3 = 30 and
        // B, with stock 0, gives nothing. C is counted as a product but adds to none of the four
        // sums.
        TestOrtam ortam;
        urun("1", "A", "10", "10", "3");
        urun("2", "B", "10,00", "10", "0");
        urun("3", "C", "abc", "abc", "4");
        Form21 *f = katalogAc();
        QCOMPARE(metin(f, 2, 2), QString("abc"));
        QCOMPARE(metin(f, 2, 3), QString("abc"));
        QCOMPARE(figurler(f),
                 QStringList({"Ürün Sayısı: 3", "Alış Fiyat Toplamı: 20,00", "Satış Fiyat Toplamı: 20,00",
                              "Stok Alış Fiyat Toplamı: 30,00", "Stok Satış Fiyat Toplamı: 30,00"}));
    }

    // Delete one asks with the product's name; delete all asks also on an
    // empty list, with No as the Enter button, and removes every product,
    // listed or not.
    void silme() {
        TestOrtam ortam;
        urun("1", "ŞAMPUAN");
        urun("2", "KREM");
        urun("3", "TONİK");
        Form21 *f = katalogAc();
        auto &test = Servis::Test();
        // Sorted by name the rows are KREM, ŞAMPUAN, TONİK, so row 1 is ŞAMPUAN although it was
        // stored first.
        seciliYap(f, 1);
        // The answers are laid down before the click, because the question is answered from this
        // list while the click is still running.
        test.cevaplar = {false};
        f->Button4->click();
        QCOMPARE(sonMesaj().metin, QString("ŞAMPUAN SİLİNSİN Mİ?"));
        QVERIFY(sonMesaj().soruMu);
        QCOMPARE(urunSayisi(), 3);
        test.cevaplar = {true};
        // The menu command is used for the Yes so that both ways to the same deletion, button and
        // menu, are tried.
        f->urunsil->trigger();
        QCOMPARE(urunler().size(), 2);
        QCOMPARE(sutun(f, 1), QStringList({"KREM", "TONİK"}));

        // Narrows the list to one of the two remaining products. The question and the deletion
        // that follow concern the whole table, not the one row in view.
        f->xpText1->setText("KREM");
        f->Button9->click();
        QCOMPARE(satirSayisi(f), 1);
        test.mesajlar.clear();
        // Answers the question with its default button, as a user who just presses Enter would.
        // With No as that button nothing may be deleted.
        test.enterIleCevapla = true;
        f->Button6->click();
        QCOMPARE(sonMesaj().metin,
                 QString("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYITLI ÜRÜNLERİNİZ SİLİNSİN Mİ?"));
        QCOMPARE(sonMesaj().varsayilan, Servis::Varsayilan::Hayir);
        QCOMPARE(urunSayisi(), 2);
        test.enterIleCevapla = false;
        // Filters again, so that the confirmed deletion also starts with TONİK stored but not
        // listed.
        f->xpText1->setText("KREM");
        f->Button9->click();
        test.cevaplar = {true};
        f->butunurunlerisil->trigger();
        QCOMPARE(urunSayisi(), 0);
        QCOMPARE(satirSayisi(f), 0);
        test.mesajlar.clear();
        // The table is empty by now, and the question is still expected.
        test.cevaplar = {true};
        f->Button6->click();
        QVERIFY(sonMesaj().soruMu);
    }

    // Edit, delete, label and double-click requests on an empty list answer
    // with their messages and open nothing.
    void bosListe_data() {
        // The column holds an object name, which may belong to a button or to a menu action.
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("duzenle") << "Button3"
                                 << "DÜZENLENECEK KAYITLI ÜRÜN YOK.";
        QTest::newRow("sil") << "Button4"
                             << "SİLİNECEK ÜRÜN YOK.";
        QTest::newRow("A4 etiket") << "Button5"
                                   << "BARKODU BASILACAK ÜRÜN YOK.";
        QTest::newRow("barkod etiket") << "Button8"
                                       << "BARKODU BASILACAK ÜRÜN YOK.";
        QTest::newRow("etiket menusu") << "a4etiket"
                                       << "BARKODU BASILACAK ÜRÜN YOK.";
        QTest::newRow("barkod etiket menusu") << "etiketyazici"
                                              << "BARKODU BASILACAK ÜRÜN YOK.";
    }
    void bosListe() {
        QFETCH(QString, dugme);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        Form21 *f = katalogAc();
        // Messages from the sign-in or the opening are dropped, so the comparison below sees just
        // those of the command.
        Servis::Test().mesajlar.clear();
        // A name without a matching button is taken to be a menu action, which is found through
        // findChild and triggered instead of clicked.
        if (auto *b = TestOrtam::Bul<QPushButton>(f, dugme))
            b->click();
        else
            f->findChild<QAction *>(dugme)->trigger();
        QCOMPARE(mesajlar(), QStringList({mesaj}));
        QCOMPARE(sonMesaj().baslik, QString("ÜRÜN YOK"));
        QCOMPARE(sonMesaj().simge, Servis::Simge::Bilgi);
        QVERIFY(!Pencereler::YukluMu<Form22>());
        // One modal window was shown, the catalogue itself; a second entry would mean that the
        // command had opened something.
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 1);
    }

    // A right press on a row selects it and opens the product menu; the
    // column clicks sort; Esc closes with an activity-log row.
    void fareVeKlavye() {
        TestOrtam ortam;
        // By name the rows are A, B, C with the codes 9, 10, 11 and the prices 100, 2, 30. As
        // text, 10 sorts before 9 and 100 before 2, so the column clicks below show whether
        // numbers are compared.
        urun("10", "B", "2", "3");
        urun("9", "A", "100", "3");
        urun("11", "C", "30", "3");
        Form21 *f = katalogAc();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Queued before the click, so that the menu is closed as soon as events run while it is
        // open. Left open, it would take the mouse input meant for the rest of the test.
        QTimer::singleShot(0, f->urunislemleri, &QMenu::close);
        const QRect r = f->ListView1->SatirDikdortgeni(2);
        QTest::mouseClick(f->ListView1->viewport(), Qt::RightButton, {}, r.center());
        QCOMPARE(seciliSatir(f), 2);
        // A point below the last row hits no product and must leave the selection where it was.
        QTest::mouseClick(f->ListView1->viewport(), Qt::RightButton, {}, QPoint(5, r.bottom() + 40));
        QCOMPARE(seciliSatir(f), 2);

        // The header's signal is sent directly instead of clicking at a position. The prices come
        // out from high to low by value; descending as text they would be 30,00, 2,00, 100,00.
        f->ListView1->header()->sectionClicked(2);
        QCOMPARE(sutun(f, 2), QStringList({"100,00", "30,00", "2,00"}));
        // The codes come out from low to high by value, 9 before 10.
        f->ListView1->header()->sectionClicked(0);
        QCOMPARE(sutun(f, 0), QStringList({"9", "10", "11"}));
        // The critical level is 2 in all three products, so the click on that column must leave
        // the rows in the order recorded here.
        const QStringList once = sutun(f, 0);
        f->ListView1->header()->sectionClicked(6);
        QCOMPARE(sutun(f, 0), once);

        // Ticks every row; the menu command after it takes the ticks away again.
        f->Button39->click();
        QVERIFY(isaretli(f, 0) && isaretli(f, 1) && isaretli(f, 2));
        f->tumunubirak->trigger();
        QVERIFY(!isaretli(f, 0) && !isaretli(f, 1) && !isaretli(f, 2));

        // A closed window is deleted later, from the event loop. The guarded pointer turns null at
        // that moment and QTRY_VERIFY keeps events running until then; the plain pointer f must
        // not be used after this.
        QPointer<Form21> p(f);
        QTest::keyClick(f->xpText1, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(kayitSayisi("ÜRÜN STOK YÖNETİM"), 1);
    }

    // urunler.db that cannot be read: one message, an empty list, a window
    // that still answers.
    void okunamayanDosya() {
        TestOrtam ortam;
        {
            // The block ends the life of the QFile, which writes its buffer and closes it before
            // the catalogue opens the same file. 4096 bytes of x have no SQLite header, so the
            // database cannot be read.
            QFile d(ortam.Dosya("urunler.db"));
            QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(QByteArray(4096, 'x'));
        }
        Form21 *f = katalogAc();
        QVERIFY(f);
        // Both the products and the units are read from this file, yet the failure is reported
        // once and not for each of them.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj().baslik, QString("HATA"));
        QCOMPARE(satirSayisi(f), 0);
        QCOMPARE(f->Label6->text(), QString("Ürün Sayısı: 0"));
        f->Button3->click();
        QCOMPARE(sonMesaj().metin, QString("DÜZENLENECEK KAYITLI ÜRÜN YOK."));
        QPointer<Form21> p(f);
        // The close button has to work as well, and the window has to be really gone afterwards.
        f->Button2->click();
        QTRY_VERIFY(p.isNull());
    }

    // ---- units --------------------------------------------------------------------

    // Units in table order in the editor, in Turkish alphabetical order in
    // both pick-only combos; the three ways to open the editor.
    void birimSiralari() {
        TestOrtam ortam;
        // Neither the stored order nor its reverse is alphabetical, so the editor's table order
        // and the sorted order of the combos can be told apart.
        birimler({"PAKET", "ADET", "LİTRE"});
        urun("1", "ŞAMPUAN", "10", "15", "5", "2", "PAKET");
        Form21 *f = katalogAc();
        QStringList liste;
        liste = f->ListView2->SutunMetinleri(0);
        QCOMPARE(liste, QStringList({"PAKET", "ADET", "LİTRE"}));
        QCOMPARE(f->ListView2->Baslik(0), QString("BİRİMLER"));
        QCOMPARE(f->Frame4->Baslik->text(), QString("KAYITLI BİRİMLERİNİZ"));
        QCOMPARE(secimler(f->Combo1), QStringList({"ADET", "LİTRE", "PAKET"}));
        QVERIFY(!f->Combo1->isEditable());
        // No unit is chosen in advance; the user has to pick one, or the entry is refused.
        QCOMPARE(f->Combo1->currentIndex(), -1);
        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        QVERIFY(d);
        QCOMPARE(secimler(d->Combo1), QStringList({"ADET", "LİTRE", "PAKET"}));
        QVERIFY(!d->Combo1->isEditable());
        // The edit window starts from the product's own unit, although it is the last in the
        // sorted list.
        QCOMPARE(d->Combo1->currentText(), QString("PAKET"));
        d->close();

        for (const auto &ac : std::initializer_list<std::function<void()>>{
                 [&] { f->Button17->click(); }, [&] { f->Button13->click(); },
                 [&] { f->birimtanimla->trigger(); }}) {
            // Hides the unit editor before each way of opening it, so a way that does nothing
            // cannot pass because the editor was still open.
            f->Button12->click();
            QVERIFY(f->Frame4->isHidden());
            ac();
            QVERIFY(f->Frame4->isVisible());
            QCOMPARE(f->focusWidget(), f->birim);
        }
    }

    // The unit editor's add: its check and question, what urunler.db keeps,
    // and the box emptied with the focus in it after either answer.
    void birimEkle_data() {
        QTest::addColumn<QStringList>("onceki");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("saklanan");
        const QString soru = "YENİ ÜRÜN BİRİMİ EKLEMEK İSTİYOR MUSUNUZ?";
        // No question is expected here, so the prepared Yes stays unused; had the check let the
        // empty name through, it would be stored and the last column would differ.
        QTest::newRow("bos") << QStringList() << "" << true << "BİRİM ADI YAZINIZ" << QStringList();
        // Both letters in one name: i has to become İ and ı has to become I.
        QTest::newRow("kucuk i ve ı") << QStringList() << "şişe ıslak" << true << soru
                                      << QStringList({"ŞİŞE ISLAK"});
        // The check is for an empty box, not a blank one: two spaces are asked about and stored
        // untrimmed.
        QTest::newRow("yalniz bosluk") << QStringList() << "  " << true << soru << QStringList({"  "});
        // Units are not tested for duplicates, so a second ADET is stored and offered next to the
        // first.
        QTest::newRow("ayni ad") << QStringList({"ADET"}) << "adet" << true << soru
                                 << QStringList({"ADET", "ADET"});
        QTest::newRow("hayir") << QStringList({"ADET"}) << "kutu" << false << soru << QStringList({"ADET"});
    }
    void birimEkle() {
        QFETCH(QStringList, onceki);
        QFETCH(QString, yazilan);
        QFETCH(bool, evet);
        QFETCH(QString, mesaj);
        QFETCH(QStringList, saklanan);
        TestOrtam ortam;
        birimler(onceki);
        Form21 *f = katalogAc();
        f->Button17->click();
        f->birim->setText(yazilan);
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {evet};
        f->Button10->click();
        QCOMPARE(mesajlar(), QStringList({mesaj}));
        // The empty name brings a plain notice; any other case here brings a Yes/No question.
        QCOMPARE(sonMesaj().soruMu, mesaj != "BİRİM ADI YAZINIZ");
        QStringList tablo;
        // Three places have to agree after the add: the table, the editor's list and the combo of
        // the entry panel. The cases keep to one name or equal names, so table order and sorted
        // order are the same.
        for (const Satir &s : Baglanti("urunler.db").Sec("select birimler from URUN_BIRIMLER order by otokod"))
            tablo << s.degerler().value(0);
        QCOMPARE(tablo, saklanan);
        QCOMPARE(f->ListView2->SutunMetinleri(0), saklanan);
        QCOMPARE(secimler(f->Combo1), saklanan);
        QVERIFY(f->birim->text().isEmpty());
        QCOMPARE(f->focusWidget(), f->birim);
        QVERIFY(f->Frame4->isVisible());
    }

    // Delete on an empty list answers with its warning and asks nothing.
    void birimSilBosListe() {
        // No unit is stored, so there is nothing selected that could be deleted.
        TestOrtam ortam;
        Form21 *f = katalogAc();
        f->Button17->click();
        Servis::Test().mesajlar.clear();
        f->Button11->click();
        QCOMPARE(mesajlar(), QStringList({"SİLİNECEK BİRİM YOK"}));
        QCOMPARE(sonMesaj().baslik, QString("UYARI"));
        QVERIFY(!sonMesaj().soruMu);
    }

    // An add rebuilds the entry panel's choice (no unit chosen); a deleted
    // unit leaves its products unchanged and is no longer offered.
    void birimEkleSil() {
        TestOrtam ortam;
        birimler({"PAKET", "ADET"});
        urun("1", "ŞAMPUAN", "10", "15", "5", "2", "PAKET");
        Form21 *f = katalogAc();
        // A unit is chosen on purpose, so that the -1 after the add shows the choice being reset
        // and not just left as it was at the opening.
        f->Combo1->setCurrentIndex(0);
        f->Button17->click();
        f->birim->setText("şişe");
        Servis::Test().cevaplar = {true};
        f->Button10->click();
        QCOMPARE(secimler(f->Combo1), QStringList({"ADET", "PAKET", "ŞİŞE"}));
        QCOMPARE(f->Combo1->currentIndex(), -1);
        // The editor lists units in table order, so row 0 is PAKET, the unit the product uses.
        f->ListView2->SeciliSatiriYap(0);
        Servis::Test().mesajlar.clear();
        f->Button11->click();
        // A unit is deleted at once, without the question that the deletion of a product asks.
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(secimler(f->Combo1), QStringList({"ADET", "ŞİŞE"}));
        // The product holds the unit's name as text and no link to the unit table, so both the
        // stored and the listed product keep PAKET.
        QCOMPARE(urunler().value(0).value(2), QString("PAKET"));
        QCOMPARE(metin(f, 0, 5), QString("PAKET"));
    }

    // ---- product entry ------------------------------------------------------------

    // The checks in their order: each message with its box in focus, nothing stored.
    void girisDenetimi_data() {
        // The box to change, the text to put in it, the message and the box that must have the
        // focus; both boxes are given by object name.
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("kod bosluk") << "Text1"
                                    << "   "
                                    << "ÜRÜN KODU GİRİLMEK ZORUNDADIR."
                                    << "Text1";
        QTest::newRow("cins") << "Text2"
                              << ""
                              << "ÜRÜN CİNSİ GİRİLMEK ZORUNDADIR."
                              << "Text2";
        QTest::newRow("alis") << "Text3"
                              << ""
                              << "ALIŞ FİYATI GİRİLMEK ZORUNDADIR."
                              << "Text3";
        QTest::newRow("satis") << "Text4"
                               << ""
                               << "SATIŞ FİYATI GİRİLMEK ZORUNDADIR."
                               << "Text4";
        QTest::newRow("kritik") << "xpText2"
                                << ""
                                << "KRİTİK STOK DEĞERİ GİRİLMEK ZORUNDADIR."
                                << "xpText2";
        QTest::newRow("kurus eksik") << "Text4"
                                     << "9,99"
                                     << " SATIŞ FİYATI ALIŞ FİYATINDAN KÜÇÜK OLAMAZ."
                                     << "Text4";
        QTest::newRow("birim") << "Combo1"
                               << ""
                               << "BİRİMİ SEÇİNİZ."
                               << "Combo1";
        QTest::newRow("yapistirilan alis") << "Text3"
                                           << "abc"
                                           << "ALIŞ FİYATI GEÇERLİ BİR SAYI OLMALIDIR."
                                           << "Text3";
        // This one is caught by a later check than the others. A stock that is no number passes
        // GirisDenetle, and SayilariDenetle then refuses it.
        QTest::newRow("tek virgul stok") << "Text5"
                                         << ","
                                         << "STOK MİKTARI GEÇERLİ BİR SAYI OLMALIDIR."
                                         << "Text5";
    }
    void girisDenetimi() {
        QFETCH(QString, kutu);
        QFETCH(QString, deger);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        TestOrtam ortam;
        birimler({"ADET"});
        Form21 *f = katalogAc();
        girisDoldur(f);
        // Every box but the one of the case is filled and valid.
        if (kutu == "Combo1")
            f->Combo1->setCurrentIndex(-1);
        else
            TestOrtam::Bul<QLineEdit>(f, kutu)->setText(deger);
        // Set after the panel is filled, so that neither a message from the opening nor an old
        // answer reaches the add.
        Servis::Test().mesajlar.clear();
        // A Yes lies ready: if the check failed to stop the add, the question would be confirmed
        // and the count of stored products below would no longer be 0.
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        QCOMPARE(mesajlar(), QStringList({mesaj}));
        QCOMPARE(sonMesaj().simge, Servis::Simge::Bilgi);
        QCOMPARE(sonMesaj().baslik, QCoreApplication::applicationName());
        QCOMPARE(f->focusWidget()->objectName(), odak);
        QCOMPARE(urunSayisi(), 0);
        // A refused entry loses nothing: the name typed before is still in its box.
        QCOMPARE(f->Text2->text(), kutu == "Text2" ? deger : QString("şampuan"));
    }

    // Equal prices pass; the stored forms; the boxes emptied after Yes and
    // after No, the unit kept; the list refreshed.
    void urunEkle() {
        TestOrtam ortam;
        birimler({"ADET", "KUTU"});
        Form21 *f = katalogAc();
        girisDoldur(f, "abi");
        // Equal prices, with the grouping dot a user may type; both have to be read as 1234,5 and
        // not as 1,2345.
        f->Text3->setText("1.234,50");
        f->Text4->setText("1.234,50");
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        QCOMPARE(sonMesaj().metin, QString("BU ÜRÜNÜ EKLEMEK İSTİYOR MUSUNUZ?"));
        // The code is stored as ABİ, the amounts without grouping or closing zeros.
        QCOMPARE(urunler(), QList<QStringList>({{"ABİ", "ŞAMPUAN", "ADET", "1234,5", "1234,5", "3", "2"}}));
        QCOMPARE(sutun(f, 1), QStringList({"ŞAMPUAN"}));
        // The six boxes are emptied for the next product. The unit is kept, since products are
        // often entered in runs of the same unit, and the focus goes back to the code.
        for (QLineEdit *k : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->xpText2})
            QVERIFY(k->text().isEmpty());
        QCOMPARE(f->Combo1->currentText(), QString("ADET"));
        QVERIFY(f->Picture2->isVisible());
        QCOMPARE(f->focusWidget(), f->Text1);

        // The second product is declined: the table stays at one row, and the boxes are emptied
        // all the same.
        girisDoldur(f, "9");
        Servis::Test().cevaplar = {false};
        f->Button1->click();
        QCOMPARE(urunSayisi(), 1);
        QVERIFY(f->Text1->text().isEmpty() && f->Text2->text().isEmpty());
    }

    // The stock notice comes before the duplicate test, which compares in
    // Turkish upper case: "abi" is refused when "ABİ" is stored.
    void stokUyarisiVeMukerrerKod() {
        TestOrtam ortam;
        birimler({"ADET"});
        urun("ABİ", "KREM");
        Form21 *f = katalogAc();
        girisDoldur(f, "abi");
        // With an empty stock the entry is still accepted up to the notice; it is the code that is
        // refused.
        f->Text5->clear();
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        // Exactly these two, in this order: no question was asked, so the Yes stays unused.
        QCOMPARE(mesajlar(),
                 QStringList({"STOK BİLGİSİ GİRMEDİNİZ. STOK MİKTARI SIFIR OLARAK DİKKATE ALINACAKTIR.",
                              "GİRİLEN KOD ZATEN KAYITLI. BAŞKA BİR KOD DENEYİNİZ."}));
        // The notice also puts the 0 into the box, so what is stored later is what the user sees.
        QCOMPARE(f->Text5->text(), QString("0"));
        QCOMPARE(f->Text1->text(), QString("abi"));
        QCOMPARE(f->focusWidget(), f->Text1);
        QCOMPARE(urunSayisi(), 1);

        // With the dotless ı the code becomes ABI, which differs from the stored ABİ and is
        // accepted. The stock box still holds the 0 from the first try.
        f->Text1->setText("abı");
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        QCOMPARE(urunler().value(1).mid(0, 2), QStringList({"ABI", "ŞAMPUAN"}));
        QCOMPARE(urunler().value(1).value(5), QString("0"));
    }

    // Typing as a user types: the key filters, the lengths, the price shown
    // as "#,##0.00" once left, Enter running the search, the help.
    void girisKlavyesi() {
        TestOrtam ortam;
        birimler({"ADET"});
        urun("1", "KREM");
        Form21 *f = katalogAc();
        // Key input and the formatting of a box when it is left depend on real focus changes,
        // which need a shown and active window.
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Button16->click();
        QCOMPARE(f->focusWidget(), f->Text1);
        // Fourteen digits are typed and the box keeps thirteen.
        QTest::keyClicks(f->Text1, "12345678901234");
        QCOMPARE(f->Text1->text(), QString("1234567890123"));
        f->Text3->clear();
        f->Text3->setFocus();
        // The letter and the second comma are dropped key by key: 12a34,5,6 leaves 1234,56.
        QTest::keyClicks(f->Text3, "12a34,5,6");
        QCOMPARE(f->Text3->text(), QString("1234,56"));
        // setText goes past the key filter; the format with grouping and two decimals comes when
        // the focus moves on to the next box.
        f->Text3->setText("1234,5");
        f->Text4->setFocus();
        QCOMPARE(f->Text3->text(), QString("1.234,50"));
        f->xpText2->clear();
        f->xpText2->setFocus();
        // Ten digits typed, nine kept.
        QTest::keyClicks(f->xpText2, "1234567890");
        QCOMPARE(f->xpText2->text(), QString("123456789"));
        f->Text5->clear();
        f->Text5->setFocus();
        QTest::keyClicks(f->Text5, "2,,5x");
        QCOMPARE(f->Text5->text(), QString("2,5"));

        // Enter in a panel box searches with the catalogue's box, not the add.
        f->xpText1->setText("YOK");
        QTest::keyClick(f->Text2, Qt::Key_Return);
        QCOMPARE(satirSayisi(f), 0);
        QCOMPARE(urunSayisi(), 1);

        f->Button14->click();
        QCOMPARE(sonMesaj().metin,
                 QString("BELİRLEDİĞİNİZ STOK DEĞERİNİN ALTINA DÜŞTÜĞÜNDE SİZİ OTOMATİK OLARAK "
                         "BİLGİLENDİREN SİSTEMDİR."));
        QCOMPARE(sonMesaj().baslik, QString("BİLGİ"));
        f->Button15->click();
        QVERIFY(f->Picture2->isHidden());
        // Closing the panel only hides it: what was typed is still there when it is opened again.
        f->Button16->click();
        QCOMPARE(f->Text5->text(), QString("2,5"));
    }

    // ---- product edit -------------------------------------------------------------

    // The hand-over writes the selected row; the save updates the row that
    // is selected at save time, reloads, says so and closes with a log row.
    void duzenleme() {
        TestOrtam ortam;
        birimler({"ADET", "KUTU"});
        urun("1", "A KREM", "1234,5", "1500", "10", "2");
        urun("2", "B TONİK", "5", "6", "1", "2");
        Form21 *f = katalogAc();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The centre of column 1 is used because a click at the left edge of the row would hit its
        // tick box.
        const QPoint ilkSatir = f->ListView1->SatirDikdortgeni(0, 1).center();
        QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {}, ilkSatir);
        QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, ilkSatir);
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QString("ÜRÜN DÜZENLEME FORMU"));
        // The prices arrive in the shown format with two decimals, the other values as stored. The
        // box for the stock addition starts as "00".
        QCOMPARE(
            (QStringList{d->Text1->text(), d->Text2->text(), d->Text3->text(), d->Text4->text(),
                         d->Text5->text(), d->Combo1->currentText(), d->xpText2->text(), d->xpText1->text()}),
            QStringList({"1", "A KREM", "1.234,50", "1.500,00", "10", "ADET", "2", "00"}));
        // Another product's code is accepted; a sale price below the purchase price too.
        d->Text1->setText("2");
        // setText puts small letters in the box; they are stored in upper case by the save.
        d->Text2->setText("yeni krem");
        d->Text3->setText("1250");
        d->Text4->setText("1.000,00");
        // The catalogue's selection at save time decides the row.
        seciliYap(f, 1);
        // Taken before the key press, because a successful save closes the window and d becomes
        // invalid.
        QPointer<Form22> p(d);
        // F2 pressed in a text box saves, the same as the save button.
        QTest::keyClick(d->Text2, Qt::Key_F2);
        QCOMPARE(sonMesaj().metin, QString("ÜRÜN BİLGİLERİ GÜNCELLENMİŞTİR."));
        QCOMPARE(sonMesaj().baslik, QString("GÜNCELLENDİ"));
        QTRY_VERIFY(p.isNull());
        // The window was filled from the first product and saved into the second. That row
        // therefore takes over the first one's stock 10 along with the typed values, and the first
        // row is unchanged. Whoever changes the selection while the window is open changes the
        // target of the save.
        QCOMPARE(urunler(), QList<QStringList>({{"1", "A KREM", "ADET", "1234,5", "1500", "10", "2"},
                                                {"2", "YENİ KREM", "ADET", "1250", "1000", "10", "2"}}));
        QCOMPARE(sutun(f, 1), QStringList({"A KREM", "YENİ KREM"}));
        QCOMPARE(kayitSayisi("ÜRÜN DÜZENLEME FORMU"), 1);
    }

    // The stock addition, the empty stock saved as "0" after the notice,
    // closing without a save, the keys of the boxes, a double click.
    void stokEkleme() {
        TestOrtam ortam;
        birimler({"ADET"});
        urun("1", "KREM", "10", "15", "10", "2");
        Form21 *f = katalogAc();
        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        d->xpText1->setText("5");
        // Each Enter adds the amount once more, and the box keeps its 5: 10 + 5 = 15, then 15 + 5
        // = 20.
        QTest::keyClick(d->xpText1, Qt::Key_Return);
        QTest::keyClick(d->xpText1, Qt::Key_Return);
        QCOMPARE(d->Text5->text(), QString("20"));
        QPointer<Form22> p(d);
        QTest::keyClick(d->Text2, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        // The addition changes just the box; until a save the table keeps the old 10.
        QCOMPARE(urunler().value(0).value(5), QString("10"));
        // The log row is written on closing, whether or not anything was saved.
        QCOMPARE(kayitSayisi("ÜRÜN DÜZENLEME FORMU"), 1);

        f->Button3->click();
        // The first window has been deleted, so the pointer has to be fetched again.
        d = Pencereler::VarsaPencere<Form22>();
        d->xpText1->setText("2,5");
        d->Button9->click();
        // The new window starts from the stored 10 and not from the 20 of the one closed before.
        QCOMPARE(d->Text5->text(), QString("12,5"));
        d->xpText1->clear();
        // Both boxes are empty: the missing amount is reported, and the empty stock becomes 0 even
        // though nothing is added.
        d->Text5->clear();
        d->Button9->click();
        QCOMPARE(sonMesaj().metin, QString("LÜTFEN EKLEMEK İSTEDİĞİNİZ MİKTARI GİRİNİZ."));
        QCOMPARE(sonMesaj().baslik, QString("UYARI"));
        QCOMPARE(d->Text5->text(), QString("0"));
        QCOMPARE(d->focusWidget(), d->xpText1);
        // A lone comma is not empty, so it gets past the first notice and is refused as a number;
        // the stock stays 0.
        d->xpText1->setText(",");
        d->Button9->click();
        QCOMPARE(sonMesaj().metin, QString("STOKA EKLENECEK MİKTAR GEÇERLİ BİR SAYI OLMALIDIR."));
        QCOMPARE(d->Text5->text(), QString("0"));

        d->Text5->clear();
        Servis::Test().mesajlar.clear();
        d->Button1->click();
        // An empty stock does not stop the save: the notice comes first, then the row is stored
        // with 0 and the update is reported.
        QCOMPARE(mesajlar(),
                 QStringList({"STOK BİLGİSİ GİRMEDİNİZ. STOK MİKTARI SIFIR OLARAK DİKKATE ALINACAKTIR.",
                              "ÜRÜN BİLGİLERİ GÜNCELLENMİŞTİR."}));
        QCOMPARE(urunler().value(0).value(5), QString("0"));
    }

    void duzenlemeKlavyesi() {
        TestOrtam ortam;
        birimler({"ADET"});
        urun("1", "KREM", "10", "15", "10", "2");
        Form21 *f = katalogAc();
        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->Text1->clear();
        d->Text1->setFocus();
        // The comma and the letter are dropped, so this box takes digits, and of the sixteen typed
        // it keeps thirteen.
        QTest::keyClicks(d->Text1, "12,a34567890123456");
        QCOMPARE(d->Text1->text(), QString("1234567890123"));
        d->Text3->setFocus();
        // A double click empties the box, so a new price can be typed without deleting the old one
        // first.
        QTest::mouseDClick(d->Text3, Qt::LeftButton);
        QVERIFY(d->Text3->text().isEmpty());
        QTest::keyClicks(d->Text3, "1250,,5");
        d->Text4->setFocus();
        // The second comma was dropped while typing; leaving the box gives 1250,5 its grouping and
        // two decimals.
        QCOMPARE(d->Text3->text(), QString("1.250,50"));
        QTest::mouseDClick(d->xpText1, Qt::LeftButton);
        QVERIFY(d->xpText1->text().isEmpty());
        // The critical box takes any key and is checked at save.
        d->xpText2->setFocus();
        QTest::keyClicks(d->xpText2, "x");
        // The x makes the level unreadable. The save is stopped, the box gets the focus, and the
        // table keeps its 2.
        d->Button1->click();
        QCOMPARE(sonMesaj().metin, QString("KRİTİK STOK DEĞERİ GEÇERLİ BİR SAYI OLMALIDIR."));
        QCOMPARE(d->focusWidget(), d->xpText2);
        QCOMPARE(urunler().value(0).value(6), QString("2"));
        d->xpText2->setText("3");
        // The level is valid again, so the save gets as far as the unit.
        d->Combo1->setCurrentIndex(-1);
        d->Button1->click();
        QCOMPARE(sonMesaj().metin, QString("BİRİM SEÇMEDİNİZ."));
        QCOMPARE(d->focusWidget(), d->Combo1);
    }

    // A product whose unit is no longer listed: the edit shows that unit,
    // and a save that does not touch it keeps it.
    void listelenmeyenBirim() {
        TestOrtam ortam;
        birimler({"ADET", "KUTU"});
        // ESKİ BİRİM is not stored in the unit table, as after a unit has been deleted.
        urun("1", "KREM", "10", "15", "10", "2", "ESKİ BİRİM");
        Form21 *f = katalogAc();
        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        QCOMPARE(d->Combo1->currentText(), QString("ESKİ BİRİM"));
        // The unit of the product is added to the choices in its alphabetical place, for a
        // pick-only combo could not show it otherwise.
        QCOMPARE(secimler(d->Combo1), QStringList({"ADET", "ESKİ BİRİM", "KUTU"}));
        d->Button1->click();
        QCOMPARE(urunler().value(0).value(2), QString("ESKİ BİRİM"));
    }

    // An older product's code longer than the box lets one type, and a
    // critical level longer than its box, are saved whole by an untouched
    // save.
    void uzunKodKorunur() {
        TestOrtam ortam;
        birimler({"ADET"});
        // The code has 17 characters where typing stops at 13, and the level 10 where the entry
        // panel's box stops at 9.
        urun("86901234567890123", "KREM", "10", "15", "5", "1234567890");
        urun("2", "SABUN");
        Form21 *f = katalogAc();
        // The row is looked up by its code, so the test does not depend on where sorting puts it.
        f->ListView1->SeciliSatiriYap(f->ListView1->Bul("86901234567890123"));
        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        QVERIFY(d);
        // A QLineEdit with a maximum length also cuts what setText puts in it. The limit must
        // therefore not cut a stored value when the window is filled, or an untouched save would
        // shorten the code.
        QCOMPARE(d->Text1->text(), QString("86901234567890123"));
        QCOMPARE(d->xpText2->text(), QString("1234567890"));
        d->Button1->click();
        QCOMPARE(sonMesaj().metin, QString("ÜRÜN BİLGİLERİ GÜNCELLENMİŞTİR."));
        QCOMPARE(urunler().value(0).value(0), QString("86901234567890123"));
        QCOMPARE(urunler().value(0).value(6), QString("1234567890"));
    }

    // A refused insert keeps what was typed; a save whose product has gone
    // meanwhile says so and changes nothing, instead of reporting an update.
    void basarisizKayit() {
        TestOrtam ortam;
        birimler({"ADET"});
        urun("1", "KREM");
        Form21 *f = katalogAc();
        // From here on SQLite refuses every insert into URUNLER with the text DOLU; updates and
        // deletes still work. The trigger is made after the first product is stored, which would
        // be refused as well.
        Baglanti("urunler.db")
            .Calistir("create trigger dolu before insert on URUNLER begin select raise(abort, 'DOLU'); end");
        girisDoldur(f, "2");
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        // The database's own text has to reach the user, so the cause can be seen.
        QVERIFY2(sonMesaj().metin.contains("DOLU"), qPrintable(sonMesaj().metin));
        // The boxes are emptied after an answered question otherwise; after a failure the user can
        // try again without typing everything anew.
        QCOMPARE(f->Text1->text(), QString("2"));
        QCOMPARE(f->Text2->text(), QString("şampuan"));

        f->Button3->click();
        Form22 *d = Pencereler::VarsaPencere<Form22>();
        // The row goes away while the edit window is open and the catalogue still lists it, as
        // when another place deletes it. The update then changes no row, which is what tells the
        // save that the product is gone.
        Baglanti("urunler.db").Calistir("delete from URUNLER");
        d->Text2->setText("YENİ");
        d->Button1->click();
        QCOMPARE(sonMesaj().metin, QString("GÜNCELLENECEK ÜRÜN BULUNAMADI."));
        // The window stays open with the typed values, unlike after a successful save.
        QVERIFY(d->isVisible());
        QCOMPARE(urunSayisi(), 0);
    }

    // ---- permissions ----------------------------------------------------------------

    // A flag at 0 disables exactly its controls, also when the window is
    // opened again; the command itself checks the flag when it runs.
    void yetkiler_data() {
        // The column of KULLANICILAR to set to 0, and the object names that must then be disabled.
        QTest::addColumn<QString>("bayrak");
        QTest::addColumn<QStringList>("kapali");
        QTest::newRow("urunekle") << "urunekle" << QStringList({"Button16", "urunekle"});
        QTest::newRow("urunsilme") << "urunsilme"
                                   << QStringList({"Button4", "Button6", "urunsil", "butunurunlerisil"});
        // The list itself is disabled too, since a double click on it would open the edit window.
        QTest::newRow("urunupdate") << "urunupdate" << QStringList({"Button3", "duzenle", "ListView1"});
    }
    void yetkiler() {
        QFETCH(QString, bayrak);
        QFETCH(QStringList, kapali);
        TestOrtam ortam;
        urun("1", "KREM");
        // A column name cannot be a bound value, so it is put into the text; it comes from the
        // data rows above. The flag is set before the sign-in.
        Baglanti("parola.db").Calistir(QString("update KULLANICILAR set %1 = '0'").arg(bayrak));
        // Contains controls that none of the three flags covers, such as Button7 and Button17, so
        // that a flag which disables too much fails the comparison.
        const QStringList adlar{"Button16",         "urunekle", "Button3", "duzenle",
                                "ListView1",        "Button4",  "Button6", "urunsil",
                                "butunurunlerisil", "Button7",  "Button5", "Button17"};
        Form21 *f = katalogAc();
        for (int acilis = 0; acilis < 2; ++acilis) {
            QStringList kapalilar;
            for (const QString &ad : adlar) {
                // Looked up as a QObject because the names belong both to widgets and to menu
                // actions, which share no closer base class with isEnabled(); the type is decided
                // below.
                QObject *o = f->findChild<QObject *>(ad);
                QVERIFY2(o, qPrintable(ad));
                const bool etkin = o->isWidgetType() ? static_cast<QWidget *>(o)->isEnabled()
                                                     : static_cast<QAction *>(o)->isEnabled();
                if (!etkin)
                    kapalilar << ad;
            }
            // Only the set of names matters, not the order in which they are listed, so both sides
            // are sorted.
            kapalilar.sort();
            kapali.sort();
            QCOMPARE(kapalilar, kapali);
            // The old window has to be really deleted before the next opening, otherwise
            // VarsaPencere could return it and the second round would test the same window again.
            QPointer<Form21> p(f);
            f->close();
            QTRY_VERIFY(p.isNull());
            // Opens the catalogue again from the main window without a new sign-in, so the second
            // round shows that the flags are applied at each opening.
            Pencereler::Pencere<Form1>()->Button16->click();
            f = Pencereler::VarsaPencere<Form21>();
            QVERIFY(f);
        }
    }

    void komutYetkisi() {
        TestOrtam ortam;
        urun("1", "KREM");
        Form21 *f = katalogAc();
        // The flags are taken away after the window is open, when its buttons are still enabled
        // from the opening. A click thus reaches the command, which has to check for itself.
        Baglanti("parola.db")
            .Calistir("update KULLANICILAR set urunsilme = '0', urunupdate = '0', urunekle = '0'");
        Servis::Test().mesajlar.clear();
        // Two Yes answers lie ready for the two deletions; without the check they would be
        // confirmed and the product would be gone.
        Servis::Test().cevaplar = {true, true};
        f->Button4->click();
        f->Button6->click();
        f->Button3->click();
        f->Button16->click();
        // A refused command says nothing: no question, no message, no window and no entry panel.
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(urunSayisi(), 1);
        QVERIFY(!Pencereler::YukluMu<Form22>());
        QVERIFY(f->Picture2->isHidden());
    }

    // ---- print --------------------------------------------------------------------------

    // Without a tick: a report without rows that carries the five figures
    // and the company name. With two ticks: exactly those two rows.
    void dokum() {
        TestOrtam ortam;
        urun("8690001", "ÇİÇEK SABUNU", "1234,5", "1500", "7", "2", "KUTU");
        urun("8690002", "GÜL SUYU", "10", "15", "3", "2", "ŞİŞE");
        urun("8690003", "LAVANTA YAĞI", "20", "25", "1", "2", "ŞİŞE");
        Form21 *f = katalogAc();
        // Set after the catalogue has signed the user in and before the print, which takes the
        // name for the report.
        Oturum::FirmaAdiYaz("IŞIL GÜZELLİK");
        f->Button7->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // A print starts one program, which is recorded here instead of being run.
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
        QString yazi = HazirRaporMetni(ortam);
        for (const QString &p : figurler(f) + QStringList{"IŞIL GÜZELLİK", "ÜRÜN STOK LİSTESİ"})
            QVERIFY2(yazi.contains(p), qPrintable(p + "\n" + yazi));
        // The product name is missing from the report because no row was ticked, although its
        // prices are in the sums.
        QVERIFY(!yazi.contains("SABUNU"));

        // The tick boxes clicked as a user clicks them, at the left of the row.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Sorted by name the rows are ÇİÇEK, GÜL, LAVANTA, so the untouched one in the middle is
        // GÜL SUYU.
        for (int satir : {0, 2}) {
            // Ten pixels from the left edge lies the tick box; further right the click would just
            // select the row.
            const QRect r = f->ListView1->SatirDikdortgeni(satir);
            QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {},
                              QPoint(r.left() + 10, r.center().y()));
        }
        QCOMPARE(f->ListView1->IsaretliSatirlar(), QList<int>({0, 2}));
        f->dokumal->trigger();
        QList<QStringList> satirlar;
        // The table is read again after the second print: it must hold the new rows alone.
        for (const Satir &s : Baglanti("FRData.db").Sec("select * from TABLO_GLR"))
            satirlar << s.degerler().mid(0, 10);
        // The amounts are handed to the report as shown in the list, not as stored. The unit is
        // the sixth value, the critical level is not passed on, and the four after it stay empty.
        QCOMPARE(satirlar,
                 QList<QStringList>(
                     {{"8690001", "ÇİÇEK SABUNU", "1.234,50", "1.500,00", "7", "KUTU", "", "", "", ""},
                      {"8690003", "LAVANTA YAĞI", "20,00", "25,00", "1", "ŞİŞE", "", "", "", ""}}));
        yazi = HazirRaporMetni(ortam);
        // The pattern allows one or more spaces between the values, since the report text pads its
        // columns, and escapes the grouping dots so they match as dots.
        QVERIFY(QRegularExpression("8690001 +ÇİÇEK SABUNU +1\\.234,50 +1\\.500,00 +7 +KUTU")
                    .match(yazi)
                    .hasMatch());
        QVERIFY(QRegularExpression("8690003 +LAVANTA YAĞI +20,00 +25,00 +1 +ŞİŞE").match(yazi).hasMatch());
        QVERIFY2(!yazi.contains("GÜL SUYU"), qPrintable(yazi));
        // The figures still cover the three listed products and not the two printed ones: 8.641,50
        // + 30 + 20 = 8.691,50.
        QVERIFY(yazi.contains("Stok Alış Fiyat Toplamı: 8.691,50"));
    }

    // A generated stock as a salon would hold it: every row below its level
    // (read back from urunler.db) and no other is red. With VELMIRA_EKRAN
    // naming a folder, the window with the entry panel open and the first
    // printed page are saved there, to be looked at.
    void ornekStok() {
        TestOrtam ortam;
        QCOMPARE(OrnekVeri::UrunleriUret(60), 60);
        Form21 *f = katalogAc();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(satirSayisi(f), 60);
        QStringList kirmizi, eksik;
        // One column is enough here, as a marked row is red in all seven.
        for (int i = 0; i < satirSayisi(f); ++i)
            if (yaziRengi(f, i, 1) == QColor(255, 0, 0))
                kirmizi << metin(f, i, 0);
        // The expected rows come from SQL and not from the program's own rule, so an error in the
        // marking cannot hide in both sides. The casts are needed because the amounts are stored
        // as text, where "10" sorts before "9".
        for (const Satir &s : Baglanti("urunler.db")
                                  .Sec("select kodu from URUNLER where cast(urun_stok as integer) < "
                                       "cast(stok_uyari as integer)"))
            eksik << s.degerler().value(0);
        // The list is ordered by name and the query by nothing, so both sides are sorted before
        // they are compared.
        kirmizi.sort();
        eksik.sort();
        // Without a single short product, two empty lists would be equal and the comparison would
        // show nothing.
        QVERIFY(!eksik.isEmpty());
        QCOMPARE(kirmizi, eksik);

        f->Button16->click();
        // Every row is ticked, because a print without ticks has no product rows and would not
        // fill more than one page.
        f->Button39->click();
        f->Button7->click();
        const rapor::PreparedReport hazir = HazirRapor(ortam);
        QVERIFY(hazir.pages.size() > 1);
        // Without the variable the test ends with the checks above and writes no pictures.
        if (const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN"); !klasor.isEmpty()) {
            // Lets the window finish its pending layout and painting, so the picture shows the
            // entry panel open.
            QCoreApplication::processEvents();
            f->grab().save(klasor + QStringLiteral("/urunler.png"));
            // The export gives back the names of the files it wrote; each is loaded again and also
            // saved as a PNG beside it.
            for (const QString &jpg : rapor::exportJpeg(hazir, klasor + QStringLiteral("/urunler-dokum.jpg"), 100))
                QImage(jpg).save(QString(jpg).replace(QStringLiteral(".jpg"), QStringLiteral(".png")));
        }
    }
};

// Gives this file a main of its own as well, apart from the test of the rules; the include below
// brings in the moc code of the class declared here.
QTEST_MAIN(UrunlerTesti)
#include "tst_urunler.moc"

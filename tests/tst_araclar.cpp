// The shared list and folder helpers: upper case, column fitting, the
// column-click sort with its three kinds, the natural text order and the
// folder choice.
#include "Araclar.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "TestOrtam.h"
#include "account/Form10.h"
#include "account/Form11.h"
#include "account/Form4.h"
#include "account/referansfrm.h"
#include "appointments/Randevu_Ekle.h"
#include "appointments/Randevu_Guncelle.h"
#include "cekirdek/TurkceMetin.h"
#include "finance/Form16.h"
#include "finance/Form18.h"
#include "products/Form21.h"
#include "products/Form22.h"
#include "products/Form33.h"
#include "staff/Form63.h"
#include "staff/Form65.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Builds a list component with headers and rows, without a parent, so the returned pointer is its
// only owner. The list is never shown; widths, sorting and selection are checked on the hidden
// widget.
std::unique_ptr<ListView> liste(const QStringList &basliklar, const QList<QStringList> &satirlar) {
    auto l = std::make_unique<ListView>();
    l->Basliklar(basliklar);
    QList<ListeSatiri> s;
    for (const QStringList &m : satirlar)
        s.append(ListeSatiri(m));
    l->Doldur(s);
    return l;
}

// The same rows in a plain tree widget (windows not yet on the list component).
std::unique_ptr<QTreeWidget> agac(const QStringList &basliklar, const QList<QStringList> &satirlar) {
    // The headers go in first and then one item per row. The tree takes ownership of the items
    // added to it, so they need no deletion here.
    auto l = std::make_unique<QTreeWidget>();
    l->setColumnCount(int(basliklar.size()));
    l->setHeaderLabels(basliklar);
    for (const QStringList &s : satirlar)
        l->addTopLevelItem(new QTreeWidgetItem(s));
    return l;
}

} // namespace

// Opens a window (hidden, as a first touch does) and gives one of its boxes.
using KutuAc = std::function<QLineEdit *()>;
// QtTest keeps column values in QVariant, so the function type has to be known to the meta type
// system. The macro must stand at global scope, which is why the unnamed namespace is closed
// before it and opened again after.
Q_DECLARE_METATYPE(KutuAc)

namespace {
// Takes a pointer to a member and returns a function that finds the box when called.
// kutusu<Form4>(&Form4::fiyat) creates nothing by itself; calling its result loads Form4 and
// returns its fiyat box. The delay matters because the data rows are built before the test has its
// TestOrtam.
template <class T> KutuAc kutusu(QLineEdit *T::*kutu) {
    return [kutu] { return Pencereler::Pencere<T>()->*kutu; };
}
} // namespace

// The tests pass small lists through the shared helpers and read back widths, row order and
// selection. Most of them need only a widget without a window or database. The last one loads real
// windows, so it alone sets up a TestOrtam and unloads them when it ends. The folder test replaces
// a global function and puts it back to null.
class AraclarTesti : public QObject {
    Q_OBJECT

  private slots:
    // Turkish has two pairs of i: dotted i becomes İ and dotless ı becomes I. A general
    // upper-casing would turn "istanbul" into "ISTANBUL". The other rows check that digits,
    // letters of other alphabets and empty text also come through correctly.
    void buyukHarf_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("şişli ırmak") << QString::fromUtf8("şişli ırmak") << QString::fromUtf8("ŞİŞLİ IRMAK");
        QTest::newRow("istanbul") << "istanbul" << QString::fromUtf8("İSTANBUL");
        QTest::newRow("öğüç") << QString::fromUtf8("göğüs çiçek") << QString::fromUtf8("GÖĞÜS ÇİÇEK");
        QTest::newRow("karışık") << QString::fromUtf8("Işıl İpek 12a") << QString::fromUtf8("IŞIL İPEK 12A");
        QTest::newRow("Latin dışı harfler") << QString::fromUtf8("ωж ǆ ñ") << QString::fromUtf8("ΩЖ Ǆ Ñ");
        QTest::newRow("boş") << QString("") << QString("");
    }
    void buyukHarf() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(TurkceBuyukHarf(metin), beklenen);
    }

    // isaret is the expected sign: -1 when a comes first, 0 when equal, 1 when b comes first. Runs
    // of digits compare by value, so A9 precedes A10 and "007" equals "7".
    void dogalSira_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("isaret");
        QTest::newRow("A9 < A10") << "A9"
                                  << "A10" << -1;
        QTest::newRow("Oda 2 < Oda 10") << "Oda 2"
                                        << "Oda 10" << -1;
        QTest::newRow("baştaki sıfır") << "007"
                                       << "7" << 0;
        QTest::newRow("büyük küçük harf") << QString::fromUtf8("AYŞE") << QString::fromUtf8("ayşe") << 0;
        QTest::newRow("Türkçe abece") << QString::fromUtf8("ÇAĞLA") << "DENIZ" << -1;
        QTest::newRow("C < Ç") << "CAN" << QString::fromUtf8("ÇAĞLA") << -1;
        // The part after the last dot is compared first, and no extension precedes any: "rapor"
        // comes before "a.txt" although r follows a.
        QTest::newRow("uzantısız önce") << "rapor"
                                        << "a.txt" << -1;
        // A consequence of comparing extensions first: "2024" against "2023" decides, so
        // 12.05.2024 comes after 31.12.2023 without the days being looked at.
        QTest::newRow("uzantıya göre") << "12.05.2024"
                                       << "31.12.2023" << 1;
        QTest::newRow("yoldaki nokta uzantı değil") << "a.b/c"
                                                    << "a.b/d" << -1;
        QTest::newRow("boş") << ""
                             << "A" << -1;
    }
    void dogalSira() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, isaret);
        const int r = DogalKarsilastir(a, b);
        // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1
        // before comparing.
        QCOMPARE((r > 0) - (r < 0), isaret);
        const int ters = DogalKarsilastir(b, a);
        // Swapping the arguments must turn the sign around. A sort relies on this; with a
        // comparison that breaks it, the order of rows would be undefined.
        QCOMPARE((ters > 0) - (ters < 0), -isaret);
    }

    void sigdirBosListe() {
        const QStringList basliklar = {"ÜYE KODU", "AD", QString::fromUtf8("UZUN BİR BAŞLIK METNİ")};
        auto l = liste(basliklar, {});
        // The columns are squeezed to 5 pixels first, so the width found afterwards can only come
        // from the fitting.
        for (int c = 0; c < 3; ++c)
            l->setColumnWidth(c, 5);
        SutunlariSigdir(l.get());
        const QFontMetrics fm(l->font());
        // With no rows the header alone sets the width. The two added spaces stand for the margin
        // a header needs beyond its bare text.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(l->columnWidth(c) >= fm.horizontalAdvance(basliklar[c] + "  "), qPrintable(QString::number(c)));
        QCOMPARE(l->SatirSayisi(), 0);
    }

    // A list shows every header whole as soon as its headers are set, before
    // any fitting; a column already wider than its header keeps its width.
    void basliklarBosListede() {
        const QStringList basliklar = {"K", QString::fromUtf8("RANDEVU DURUMU"),
                                       QString::fromUtf8("UZUN BİR BAŞLIK METNİ OLAN SÜTUN")};
        auto l = liste(basliklar, {});
        // The cut headers are joined into one text and compared with an empty one, so a failure
        // prints which headers were too narrow.
        QCOMPARE(KesikBasliklar(l.get()).join(" | "), QString());
        // "K" is far narrower than a default section, so this column shows that setting the
        // headers widens columns and does not shrink them.
        QCOMPARE(l->columnWidth(0), l->header()->defaultSectionSize());
    }

    void sigdirEnGenisHucre_data() {
        QTest::addColumn<bool>("bilesen");
        QTest::newRow("liste bileşeni") << true;
        QTest::newRow("ağaç") << false;
    }
    void sigdirEnGenisHucre() {
        QFETCH(bool, bilesen);
        const QString uzun = QString::fromUtf8("ŞÜKRÜYE GÜLŞEN ÇİĞDEMOĞLU KARADENİZLİ");
        const QList<QStringList> satirlar = {{"1", "AYŞE"}, {"2", uzun}, {"3", "WWWWWW"}};
        // The list component and the plain tree are both held as QTreeView, so the same checks run
        // on either, and the fitting is shown to work through that common base.
        std::unique_ptr<QTreeView> l;
        if (bilesen)
            l = liste({"K", "AD"}, satirlar);
        else
            l = agac({"K", "AD"}, satirlar);
        l->setColumnWidth(1, 10);
        SutunlariSigdir(l.get());
        const QFontMetrics fm(l->font());
        QVERIFY(l->columnWidth(1) >= fm.horizontalAdvance(uzun));
        // The upper limit keeps the fitting honest: a column may have some padding, but a helper
        // that made columns far too wide would also pass the first check.
        QVERIFY(l->columnWidth(1) < fm.horizontalAdvance(uzun) + 60);
        QCOMPARE(l->model()->rowCount(), 3);
    }

    void sigdirUzunListe() {
        // A list long enough to be measured in pieces: the widest text of one
        // column in the last piece, of another beyond the Latin letters in
        // the middle, and the first of two equally wide texts measured.
        const int n = 40000;
        const QString sonda = QString::fromUtf8("ŞÜKRÜYE GÜLŞEN ÇİĞDEMOĞLU KARADENİZLİ");
        const QString ortada = QString::fromUtf8("€€€€€€ ΩΩΩΩΩΩ ЖЖЖЖЖЖ");
        QList<QStringList> satirlar;
        satirlar.reserve(n);
        // With 40000 rows, the long name lands in row 39999 of the second column and the text with
        // signs and Greek and Cyrillic letters in row 20000 of the third. All other cells are
        // short, so missing either row leaves its column clearly too narrow.
        for (int i = 0; i < n; ++i)
            satirlar.append({QString::number(i), i == n - 1 ? sonda : QStringLiteral("AYŞE"),
                             i == n / 2 ? ortada : QStringLiteral("€ 12")});
        auto l = liste({"K", "AD", "TUTAR"}, satirlar);
        SutunlariSigdir(l.get());
        const QFontMetrics fm(l->font());
        for (const auto &[sutun, metin] : {std::pair{1, sonda}, std::pair{2, ortada}}) {
            QVERIFY2(l->columnWidth(sutun) >= fm.horizontalAdvance(metin), qPrintable(metin));
            QVERIFY2(l->columnWidth(sutun) < fm.horizontalAdvance(metin) + 60, qPrintable(metin));
        }
        // The last row number, 39999, has five digits and is among the widest in the first column,
        // so it stands for the whole column.
        QVERIFY(l->columnWidth(0) >= fm.horizontalAdvance(QString::number(n - 1)));
    }

    void sigdirIsaretVeSimge() {
        // A tick box and an icon before the text widen the first column.
        const QString metin = QString::fromUtf8("ÇİĞDEM");
        // Two lists with the same text, one of them plain, so the extra width can be measured as a
        // difference and does not depend on the font.
        auto duz = liste({"AD"}, {{metin}});
        auto zengin = liste({"AD"}, {{metin}});
        zengin->IsaretKutulari(true);
        // The icon is 16 pixels wide, the same 16 the final comparison adds. The list gets a
        // single icon, and row 0 is given number 1, which picks it.
        QPixmap p(16, 16);
        p.fill(Qt::red);
        zengin->SimgeListesi({QIcon(p)});
        zengin->Model()->SimgeVer(0, 1);
        SutunlariSigdir(duz.get());
        SutunlariSigdir(zengin.get());
        QVERIFY(zengin->columnWidth(0) >= duz->columnWidth(0) + 16 +
                                              zengin->style()->pixelMetric(QStyle::PM_IndicatorWidth));
    }

    // Each row gives the kind of sort, the cells in their starting order and the expected
    // ascending order. Its values are all different, because the test gets the descending order by
    // reversing the ascending one.
    void sirala_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QStringList>("hucreler");
        QTest::addColumn<QStringList>("artan");
        // The point groups thousands and the comma is the decimal mark, so "1.234,50" is 1234.5
        // and comes last, after 999.99. Sorted as text it would stand before "9".
        QTest::newRow("sayı") << int(SayiSirasi) << QStringList{"10", "1.234,50", "9", "999,99", "-5"}
                              << QStringList{"-5", "9", "10", "999,99", "1.234,50"};
        QTest::newRow("sayı, boş en önde")
            << int(SayiSirasi) << QStringList{"3", "", "1"} << QStringList{"", "1", "3"};
        QTest::newRow("sayı, okunmaz en önde")
            << int(SayiSirasi) << QStringList{"3", "abc", "1"} << QStringList{"abc", "1", "3"};
        // The two values differ by 0.4. A comparison that rounded the difference to a whole number
        // would get 0 and leave them unsorted.
        QTest::newRow("yarımdan az fark da sıralanır")
            << int(SayiSirasi) << QStringList{"10,60", "10,20"} << QStringList{"10,20", "10,60"};
        QTest::newRow("metin doğal") << int(MetinSirasi) << QStringList{"Oda 10", "Oda 2", "oda 1"}
                                     << QStringList{"oda 1", "Oda 2", "Oda 10"};
        QTest::newRow("metin Türkçe")
            << int(MetinSirasi)
            << QStringList{QString::fromUtf8("ŞULE"), "SERA", QString::fromUtf8("ÇİĞDEM"), "CEREN",
                           QString::fromUtf8("İPEK"), "IRMAK"}
            << QStringList{"CEREN", QString::fromUtf8("ÇİĞDEM"), "IRMAK", QString::fromUtf8("İPEK"),
                           "SERA",  QString::fromUtf8("ŞULE")};
        // Dates sort by time and not by their text, which would put 02.01.2024 first because of
        // its leading digits. The empty cell goes before all real dates.
        QTest::newRow("tarih") << int(TarihSirasi)
                               << QStringList{"02.01.2024", "31.12.2023", "", "15.06.2023"}
                               << QStringList{"", "15.06.2023", "31.12.2023", "02.01.2024"};
        QTest::newRow("bilinmeyen tür metin sayılır")
            << 7 << QStringList{"b10", "b9", "a"} << QStringList{"a", "b9", "b10"};
    }
    void sirala() {
        QFETCH(int, tur);
        QFETCH(QStringList, hucreler);
        QFETCH(QStringList, artan);
        QList<QStringList> satirlar;
        // The first column keeps the starting position of each row, which later tells where the
        // selected row has gone.
        for (int i = 0; i < hucreler.size(); ++i)
            satirlar.append({QString::number(i), hucreler[i]});
        auto l = liste({"NO", "DEGER"}, satirlar);
        // Selects the row with NO "1" before sorting, so the test can follow it to its new place.
        l->SeciliSatiriYap(1);
        // The first click flips the list's direction to descending.
        SutunaGoreSirala(l.get(), 2, tur);
        QStringList azalan = artan;
        std::reverse(azalan.begin(), azalan.end());
        // The sort helper counts columns from 1 while the list's own methods count from 0, so
        // column 2 there and column 1 here are both DEGER.
        QCOMPARE(l->SutunMetinleri(1), azalan);
        // The current row moved with its row.
        QCOMPARE(l->Metin(l->SeciliSatir(), 0), QString("1"));
        QVERIFY(l->SatirSeciliMi(l->SeciliSatir()));
        SutunaGoreSirala(l.get(), 2, tur);
        QCOMPARE(l->SutunMetinleri(1), artan);
        QCOMPARE(l->SatirSayisi(), hucreler.size());
        // Qt's own sorting must stay off, or the view would reorder the rows by its own rules,
        // without the Turkish, number and date orders.
        QVERIFY(!l->isSortingEnabled());
        QVERIFY(l->header()->sectionsClickable()); // the next click still reaches the list
    }

    void esitlerYerindeKalir() {
        // Equal texts compare equal: they keep their order in both directions.
        auto l = liste({"NO", "AD"}, {{"1", QString::fromUtf8("AYŞE")}, {"2", "BORA"}, {"3", QString::fromUtf8("ayşe")}});
        SutunaGoreSirala(l.get(), 2, MetinSirasi);
        // Descending puts BORA first and leaves rows 1 and 3 in their original order. Reversing an
        // ascending result would give 2, 3, 1 instead, so the direction has to be applied in the
        // comparison and not by turning the list round.
        QCOMPARE(l->SutunMetinleri(0), QStringList({"2", "1", "3"}));
        SutunaGoreSirala(l.get(), 2, MetinSirasi);
        QCOMPARE(l->SutunMetinleri(0), QStringList({"1", "3", "2"}));
    }

    void yonListeninDir() {
        // One direction is kept for the whole list and flips at each call, whichever column is
        // sorted. It starts so that the first call sorts descending.
        auto l = liste({"A", "B"}, {{"1", "3"}, {"2", "1"}, {"3", "2"}});
        SutunaGoreSirala(l.get(), 1, SayiSirasi); // descending by A
        QCOMPARE(l->SutunMetinleri(0), QStringList({"3", "2", "1"}));
        SutunaGoreSirala(l.get(), 2, SayiSirasi); // the next click on B goes on ascending
        QCOMPARE(l->SutunMetinleri(1), QStringList({"1", "2", "3"}));
        SutunaGoreSirala(l.get(), 2, SayiSirasi);
        QCOMPARE(l->SutunMetinleri(1), QStringList({"3", "2", "1"}));
    }

    void klasorSec() {
        QTemporaryDir dizin;
        QString baslik;
        // KlasorSecici stands in for the folder dialog: it receives the title and returns the
        // chosen path. The trailing slash is added on purpose, as the result is expected without
        // it.
        KlasorSecici = [&](const QString &b, const QString &) {
            baslik = b;
            return dizin.path() + "/";
        };
        QCOMPARE(KlasorSec(), QDir::cleanPath(dizin.path()));
        QCOMPARE(baslik, QString::fromUtf8("AKTARIM İÇİN HEDEF SEÇİN"));
        KlasorSecici = [](const QString &, const QString &) { return QString(); };
        // An empty path is what a cancelled choice looks like, and it is handed on unchanged, so
        // callers need to test for empty only.
        QCOMPARE(KlasorSec(), QString());
        // Something that is no folder of the file system is no answer.
        KlasorSecici = [&](const QString &, const QString &) { return dizin.path() + "/yok"; };
        QCOMPARE(KlasorSec(), QString());
        // The functions above refer to local variables of this test, so the global must not keep
        // one after they are gone.
        KlasorSecici = nullptr;
    }

    // Every amount, price and quantity box takes digits and one comma by
    // every way text gets in: a paste by the keyboard or the context menu,
    // or a drop, that brings a sign, a point or a letter is refused whole;
    // digits and a first comma go in.
    void tutarKutusunaYapistirma_data() {
        // The column holds a function rather than a box, since the box exists only after its
        // window has been loaded inside the test.
        QTest::addColumn<KutuAc>("ac");
        QTest::newRow("treatment sale price") << kutusu<Form4>(&Form4::fiyat);
        QTest::newRow("treatment edit price") << kutusu<Form10>(&Form10::fiyat_text);
        QTest::newRow("payment amount") << kutusu<Form11>(&Form11::tutar);
        QTest::newRow("expense amount") << kutusu<Form16>(&Form16::Text1);
        QTest::newRow("expense edit amount") << kutusu<Form18>(&Form18::Text2);
        QTest::newRow("product sale price") << kutusu<Form33>(&Form33::xpText1);
        QTest::newRow("product sale quantity") << kutusu<Form33>(&Form33::xpText2);
        QTest::newRow("product purchase price") << kutusu<Form21>(&Form21::Text3);
        QTest::newRow("product sale price, entry") << kutusu<Form21>(&Form21::Text4);
        QTest::newRow("product stock, entry") << kutusu<Form21>(&Form21::Text5);
        QTest::newRow("product critical level, entry") << kutusu<Form21>(&Form21::xpText2);
        QTest::newRow("product purchase price, edit") << kutusu<Form22>(&Form22::Text3);
        QTest::newRow("product sale price, edit") << kutusu<Form22>(&Form22::Text4);
        QTest::newRow("product stock, edit") << kutusu<Form22>(&Form22::Text5);
        QTest::newRow("stock to add") << kutusu<Form22>(&Form22::xpText1);
        QTest::newRow("staff salary") << kutusu<Form63>(&Form63::Text7);
        QTest::newRow("staff payment") << kutusu<Form65>(&Form65::Text2);
        QTest::newRow("referral points") << kutusu<referansfrm>(&referansfrm::puantxt);
        QTest::newRow("appointment price") << kutusu<Randevu_Ekle>(&Randevu_Ekle::fiyat);
        QTest::newRow("appointment edit price") << kutusu<Randevu_Guncelle>(&Randevu_Guncelle::fiyat_text);
        QTest::newRow("treatment catalogue price") << kutusu<Form5>(&Form5::fiyat);
    }
    void tutarKutusunaYapistirma() {
        QFETCH(KutuAc, ac);
        TestOrtam ortam;
        // This call loads the window, so it has to come after TestOrtam has been set up.
        QLineEdit *k = ac();
        QVERIFY(k);
        // Some windows may fill the box when they load, so it is emptied to give each row the same
        // start.
        k->setText(QString());
        QClipboard *pano = QGuiApplication::clipboard();
        // Ctrl+V as a keyboard gives it: the key with its control character.
        auto klavyeyle = [&] {
            // The event's text is a control character and not the clipboard's content. A filter
            // that looks only at typed characters would therefore not see what is being pasted.
            QKeyEvent basma(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            QApplication::sendEvent(k, &basma);
        };
        auto menuyle = [&] { k->paste(); };
        // One example for each kind of refusal: a sign, a point, a letter and a space. The box
        // must stay empty, so "12a" may not be shortened to 12, nor "1.5" turned into 15.
        for (const QString &red : {QStringLiteral("-50"), QStringLiteral("+5"), QStringLiteral("1.5"),
                                   QStringLiteral("12a"), QStringLiteral(" 7")}) {
            pano->setText(red);
            klavyeyle();
            QCOMPARE(k->text(), QString());
            menuyle();
            QCOMPARE(k->text(), QString());
            // A drop inserts the dragged text at the cursor.
            k->insert(red);
            QCOMPARE(k->text(), QString());
        }
        pano->setText(QStringLiteral("12"));
        // The two ways of pasting are used in turn, to show that valid text is accepted through
        // both of them.
        klavyeyle();
        QCOMPARE(k->text(), QString("12"));
        pano->setText(QStringLiteral(","));
        menuyle();
        QCOMPARE(k->text(), QString("12,"));
        // A second comma, and a sign pasted before the digits, are refused.
        klavyeyle();
        // The clipboard still holds the comma, so this tries to put a second one after "12,".
        QCOMPARE(k->text(), QString("12,"));
        // At the start of the box a minus would make a well-formed negative amount, "-12,", so the
        // sign has to be refused for itself and not for its position.
        k->setCursorPosition(0);
        pano->setText(QStringLiteral("-"));
        klavyeyle();
        QCOMPARE(k->text(), QString("12,"));
        // The cursor is still at the start, so the digit goes in front and 12 becomes 512. This
        // also shows that a refused paste does not block the next valid entry.
        k->insert(QStringLiteral("5"));
        QCOMPARE(k->text(), QString("512,"));
        // A stored value the program writes is not refused, and a user
        // editing it is judged by what the change brings.
        k->setText(QStringLiteral("-1.250,50"));
        QCOMPARE(k->text(), QString("-1.250,50"));
        k->end(false);
        // The text already holds a minus and a point, and still a new minus is refused: what
        // counts is the inserted text, not whether the whole content would pass.
        k->insert(QStringLiteral("-"));
        QCOMPARE(k->text(), QString("-1.250,50"));
        // Deleting brings in no characters, so it has to work even though the remaining text could
        // not be typed in this box.
        k->backspace();
        QCOMPARE(k->text(), QString("-1.250,5"));
        // Unloads the windows while this row's TestOrtam still exists, so the next row loads its
        // window afresh and none outlives the environment it was created in.
        Pencereler::HepsiniKaldir();
    }
};

// The fonts, clipboard and widgets used above need an application object, which this macro creates
// before running the slots.
QTEST_MAIN(AraclarTesti)
#include "tst_araclar.moc"

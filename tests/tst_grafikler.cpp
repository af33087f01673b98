// The two yearly chart windows: the collections chart opened from the
// collections list of the main window's menu, the sales chart on its own, on
// fixture rows with the program's clock set.
#include "Oturum.h"
#include "FinansOrnek.h"
#include "shell/Form88.h"
#include "Hareket.h"
#include "HazirRapor.h"
#include "TestOrtam.h"
#include "VeriBaglanti.h"
#include "cekirdek/Bicim.h"
#include "finance/AylikGrafik.h"
#include "finance/CariAraligi.h"
#include "finance/YillikGrafikPenceresi.h"

#include <QAbstractSeries>
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QtTest>

using namespace FinansOrnek;

namespace {

// Both openers set the program's clock to this moment before the window is built, so
// date-dependent results do not follow the day the tests run.
const QDateTime kSaat(QDate(2024, 6, 10), QTime(9, 30));

// The collections list opened from the main window's menu, and the chart from it.
grafiksel_rapor *TahsilatGrafigi() {
    Bicim::SaatiKur(kSaat);
    Tahsilatlar *t = FinansOrnek::Ac<Tahsilatlar>([](Form1 *ana) { ana->tahsilatlar1->trigger(); });
    if (!t)
        return nullptr;
    // A guarded pointer, because the program owns the window: it turns null if the window is
    // destroyed before the return, and stays null if the modal window is of another type.
    QPointer<grafiksel_rapor> g;
    // The click below hands the chart to this handler. It holds a reference to the local g, so it
    // has to be removed before the function returns; a later modal window would otherwise write
    // into a dead variable.
    Servis::Test().modalIsleyici = [&](QWidget *w) { g = qobject_cast<grafiksel_rapor *>(w); };
    t->Button1->click();
    Servis::Test().modalIsleyici = nullptr;
    // The focus moves only in the active window.
    if (g && !QTest::qWaitForWindowActive(g))
        qWarning("window not active");
    return g.data();
}

grafik_satis *SatisGrafigi() {
    Bicim::SaatiKur(kSaat);
    auto *g = Pencereler::Pencere<grafik_satis>();
    g->show();
    return g;
}

// Reads one column as twelve texts, January first. Hucre counts months and columns from 1, so the
// index in the result is the month less one.
QStringList Sutun(AylikGrafik *g, int sutun) {
    QStringList s;
    for (int ay = 1; ay <= 12; ++ay)
        s << g->Hucre(ay, sutun);
    return s;
}

// The expected column with a single month filled: Ay(3, "1000") puts 1000 at index 2 and leaves
// "0" in the other eleven places. The month has to be 1 to 12.
QStringList Ay(int ay, const QString &deger) {
    QStringList s(12, "0");
    s[ay - 1] = deger;
    return s;
}

// A year that is not in the list makes findText return -1, which clears the choice; the next
// drawing would then meet the case of no chosen year.
void YilSec(YillikGrafikPenceresi *g, const QString &yil) {
    g->yilcmb->setCurrentIndex(g->yilcmb->findText(yil));
}

} // namespace

// Each test builds its own TestOrtam, opens a chart window and works its controls: yilcmb picks
// the year, Combo3 the kind, Button4 draws and Button1 prints. Results are read back from
// MSChart1, from the messages and program starts that Servis::Test() records, and from the saved
// report template. Rows have to be written before the drawing that should count them, since a
// drawn chart does not follow later changes by itself.
class GrafikTesti : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test and every data row. The signed-in user is kept outside the windows and
    // would otherwise carry over to the next test.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    void acilis() {
        TestOrtam ortam;
        grafiksel_rapor *g = TahsilatGrafigi();
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QString("Grafiksel Raporlama"));
        QCOMPARE(g->yilcmb->count(), 2034 - 2006 + 1);
        QCOMPARE(g->yilcmb->itemText(0), QString("2006"));
        QCOMPARE(g->yilcmb->itemText(g->yilcmb->count() - 1), QString("2034"));
        QVERIFY(g->yilcmb->currentText().isEmpty());
        QCOMPARE(g->Combo3->count(), 7);
        QCOMPARE(g->Combo3->currentText(), QString("2B ÇUBUK"));
        // The item data carries the chart's kind code, which is not the row number: the seventh
        // entry, row 6, has code 14.
        QCOMPARE(g->Combo3->itemData(6).toInt(), 14);
        QCOMPARE(g->MSChart1->Baslik(), QString("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
        QCOMPARE(g->MSChart1->SutunEtiketiOku(1), QString("NAKİT ÖDENEN"));
        QCOMPARE(g->MSChart1->SutunEtiketiOku(2), QString("KREDİ KARTI"));
        QCOMPARE(Sutun(g->MSChart1, 1), QStringList(12, "0"));
        QCOMPARE(g->Label6->text(), QString("NAKİT ÖDENEN"));
        QCOMPARE(g->Label7->text(), QString("KREDİ KARTI"));
        QVERIFY(g->VeriBaglanti1->BagliMi());
        QChart *c = g->MSChart1->IkiBoyutlu();
        QVERIFY(c);
        QCOMPARE(c->title(), QString("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());

        // No year: a message for drawing and for printing.
        g->Button4->click();
        QCOMPARE(SonMesaj().metin, QString("LÜTFEN YIL SEÇİNİZ"));
        QCOMPARE(SonMesaj().baslik, QString("UYARI"));
        QCOMPARE(QApplication::focusWidget(), g->yilcmb);
        g->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());

        // Esc closes it without an activity row.
        QTest::keyClick(g->Combo3, Qt::Key_Escape);
        // Deletion of the closed window is queued, and the test does not go back to the event loop
        // here by itself, so the queued deletes are run by hand. After this g must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Pencereler::YukluMu<grafiksel_rapor>());
        QCOMPARE(Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER"), QString("0"));
    }

    // The year's rows by month; Enter draws.
    void cizim() {
        TestOrtam ortam;
        // The last second of 2023 still belongs to December, while the first second of 2024 in the
        // next row is left out, so December shows 150. The stored amounts are negative and the
        // chart shows them without the sign.
        Cari("6666", "-150", "31.12.2023 23:59:59", "TAHSILAT");
        Cari("6666", "-40", "01.01.2024 00:00:00", "TAHSILAT");
        // A date without a time is accepted and the decimal comma is understood: January shows
        // 10,5.
        Cari("6666", "-10,5", "01.01.2023", "TAHSILAT");
        Cari("8888", "-1.000,00", "15.03.2023 10:00:00", "TAHSILAT-KREDI KARTI");
        Cari("8888", "abc", "15.03.2023 10:00:00", "TAHSILAT-KREDI KARTI");
        // A row whose date cannot be read falls in no month. The three rows after it have a good
        // March date but codes and kinds outside both columns, so they add nothing either.
        Cari("6666", "-99", "tarih yok", "TAHSILAT");
        Cari("5555", "500", "15.03.2023 10:00:00");
        Cari("7777", "300", "15.03.2023 10:00:00", "BORC EKLE");
        Cari("9999", "-20", "15.03.2023 10:00:00", "PUAN ILE ODEME");
        grafiksel_rapor *g = TahsilatGrafigi();
        YilSec(g, "2023");
        QTest::keyClick(g->yilcmb, Qt::Key_Return);
        QCOMPARE(Sutun(g->MSChart1, 1), QStringList({"10,5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "150"}));
        QCOMPARE(Sutun(g->MSChart1, 2), Ay(3, "1000"));
        QCOMPARE(g->MSChart1->Baslik(), QString("2023 YILI TAHSİLAT GRAFİĞİ"));
        QCOMPARE(g->MSChart1->Tur(), 1);
        // The flat bars show the same cells.
        auto *cubuklar = qobject_cast<QBarSeries *>(g->MSChart1->IkiBoyutlu()->series().value(0));
        QVERIFY(cubuklar);
        QCOMPARE(cubuklar->barSets().size(), 2);
        QCOMPARE(cubuklar->barSets()[0]->label(), QString("NAKİT ÖDENEN"));
        QCOMPARE(cubuklar->barSets()[0]->at(11), 150.0);
        QCOMPARE(cubuklar->barSets()[1]->at(2), 1000.0);
        QCOMPARE(g->MSChart1->IkiBoyutlu()->title(), QString("2023 YILI TAHSİLAT GRAFİĞİ"));
        ResimKaydet(g, "grafik_2b_cubuk");

        // A kind chosen alone changes nothing until the next drawing.
        g->Combo3->setCurrentIndex(0);
        QCOMPARE(g->MSChart1->Tur(), 1);
        QVERIFY(g->MSChart1->IkiBoyutlu());
        g->Button4->click();
        QCOMPARE(g->MSChart1->Tur(), 0);
        // Kinds with depth have no flat chart, so the pointer is null and code that reads the
        // QChart has to check it first.
        QVERIFY(!g->MSChart1->IkiBoyutlu());
        ResimKaydet(g, "grafik_3b_cubuk");
        // Each drawing reads every row again.
        Cari("6666", "-50", "20.12.2023 10:00:00", "TAHSILAT");
        g->Button4->click();
        // 150 from the first row and 50 from the new one. Adding onto the previous drawing's total
        // would give 350.
        QCOMPARE(g->MSChart1->Hucre(12, 1), QString("200"));
    }

    // Each kind draws what its code says: bars, lines, areas, pie, with or
    // without depth.
    void turler_data() {
        QTest::addColumn<int>("sira");
        QTest::addColumn<int>("seriTuru");
        QTest::newRow("3B ÇUBUK") << 0 << -1;
        QTest::newRow("2B ÇUBUK") << 1 << int(QAbstractSeries::SeriesTypeBar);
        QTest::newRow("3B ÇİZGİ") << 2 << -1;
        QTest::newRow("2B ÇİZGİ") << 3 << int(QAbstractSeries::SeriesTypeLine);
        QTest::newRow("3B BÖLGESEL") << 4 << -1;
        QTest::newRow("2B BÖLGESEL") << 5 << int(QAbstractSeries::SeriesTypeArea);
        QTest::newRow("2B ELMA DİLİMİ") << 6 << int(QAbstractSeries::SeriesTypePie);
    }
    void turler() {
        QFETCH(int, sira);
        QFETCH(int, seriTuru);
        TestOrtam ortam;
        Cari("6666", "-150", "10.05.2024 10:00:00", "TAHSILAT");
        Cari("8888", "-90", "10.07.2024 10:00:00", "TAHSILAT-KREDI KARTI");
        grafiksel_rapor *g = TahsilatGrafigi();
        g->resize(1000, 640);
        YilSec(g, "2024");
        g->Combo3->setCurrentIndex(sira);
        g->Button4->click();
        QCOMPARE(g->MSChart1->Tur(), g->Combo3->itemData(sira).toInt());
        QChart *c = g->MSChart1->IkiBoyutlu();
        QCOMPARE(c == nullptr, seriTuru < 0);
        if (c) {
            QCOMPARE(int(c->series().value(0)->type()), seriTuru);
            // A bar chart keeps both columns as two sets in one series; the line, area and pie
            // kinds have one series for each column.
            QCOMPARE(c->series().size(), seriTuru == int(QAbstractSeries::SeriesTypeBar) ? 1 : 2);
        }
        // The picture the print takes is the one shown, title and all.
        const QImage resim = g->MSChart1->Resim();
        QCOMPARE(resim.size(), g->MSChart1->size());
        QVERIFY(resim.pixelColor(resim.width() / 2, resim.height() / 2).isValid());
        ResimKaydet(g, QStringLiteral("grafik_tur_%1").arg(sira));
    }

    // The print takes the chart as shown: draw 2023, pick 2024, print.
    void dokumGosterileniBasar() {
        TestOrtam ortam;
        Cari("6666", "-150", "10.05.2023 10:00:00", "TAHSILAT");
        Cari("6666", "-999", "10.05.2024 10:00:00", "TAHSILAT");
        grafiksel_rapor *g = TahsilatGrafigi();
        Oturum::FirmaAdiYaz("IŞIL GÜZELLİK");
        g->resize(1000, 640);
        // Printed right after opening, with a year chosen: the set-up chart.
        YilSec(g, "2024");
        g->Button1->click();
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QVERIFY(HazirRaporMetni(ortam).contains(QString("AYLIK GÖSTERİM İÇİN YIL SEÇİN")));

        YilSec(g, "2023");
        g->Combo3->setCurrentIndex(0);
        g->Button4->click();
        YilSec(g, "2024");
        // Taken after the year box has moved to 2024 and before the print, so it is the reference
        // for what is on the screen: the 2023 bars with depth.
        const QImage gosterilen = g->MSChart1->Resim();
        g->Button1->click();
        QCOMPARE(Servis::Test().baslatilanlar.size(), 2);
        QCOMPARE(Servis::Test().baslatilanlar[1].value(0), ortam.Dosya("raporla"));
        const auto sablon = rapor::Report::load(Servis::Test().baslatilanlar[1].value(1));
        auto *resim = sablon->find<rapor::Picture>("Picture1");
        QVERIFY(resim);
        QCOMPARE(resim->image.size(), gosterilen.size());
        // Both pictures are brought to one pixel format first, since images with the same look but
        // different formats do not compare equal.
        QCOMPARE(resim->image.convertToFormat(QImage::Format_RGB32), gosterilen.convertToFormat(QImage::Format_RGB32));
        // The heading follows the title of the drawn chart, 2023, and not the year now picked in
        // the box.
        QCOMPARE(sablon->find<rapor::Memo>("Memo3")->text, QString("2023 YILI TAHSİLAT GRAFİĞİ"));
        QCOMPARE(sablon->find<rapor::Memo>("Memo1")->text, QString("IŞIL GÜZELLİK"));
        // The picture stays on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), gosterilen.size());
        const QString yazi = HazirRaporMetni(ortam);
        QVERIFY(yazi.contains("2023 YILI TAHSİLAT GRAFİĞİ"));
        QVERIFY(yazi.contains("IŞIL GÜZELLİK"));
        if (qEnvironmentVariableIsSet("RESIM_KLASORU"))
            rapor::renderPageImage(HazirRapor(ortam), 0, 110)
                .save(qEnvironmentVariable("RESIM_KLASORU") + "/grafik_dokum.png");
    }

    void satisGrafigi() {
        TestOrtam ortam;
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        // 1.250,00 and 250 both fall in May and make 1500. The third sale has the code 5555 and
        // the row after it is a collection, so neither is counted.
        Satis("1.250,00", "05.05.2024 10:00:00");
        Satis("250", "06.05.2024 10:00:00");
        Satis("999", "06.05.2024 10:00:00", "5555");
        Cari("6666", "-150", "10.05.2024 10:00:00", "TAHSILAT");
        grafik_satis *g = SatisGrafigi();
        QCOMPARE(g->windowTitle(), QString("Grafiksel Satış Raporlaması"));
        QCOMPARE(g->MSChart1->SutunEtiketiOku(1), QString("SATIŞLAR"));
        QCOMPARE(g->Label6->text(), QString("SATIŞLAR"));
        QVERIFY(!g->Label7);
        YilSec(g, "2024");
        g->Button4->click();
        QCOMPARE(Sutun(g->MSChart1, 1), Ay(5, "1500"));
        QCOMPARE(g->MSChart1->Baslik(), QString("2024 YILI SATIŞ GRAFİĞİ"));
        g->Button1->click();
        const auto sablon = rapor::Report::load(Servis::Test().baslatilanlar.value(0).value(1));
        QCOMPARE(sablon->find<rapor::Memo>("Memo1")->text, QString("GÜL GÜZELLİK"));
        QCOMPARE(sablon->find<rapor::Memo>("Memo3")->text, QString("2024 YILI SATIŞ GRAFİĞİ"));
        QVERIFY(HazirRaporMetni(ortam).contains("YILLIK SATIŞ GRAFİĞİ"));
    }

    // Without data.db the component says so at the load and at the drawing,
    // and every month shows 0 under the chosen year's title.
    void dosyaYok() {
        TestOrtam ortam;
        Cari("6666", "-150", "10.05.2024 10:00:00", "TAHSILAT");
        // This window opens, draws and closes while the file is still there. It leaves no message,
        // as the count of 1 after the second window shows, so both later messages come from the
        // missing file.
        grafik_satis *ilk = SatisGrafigi();
        YilSec(ilk, "2024");
        ilk->Button4->click();
        Kapat(ilk);
        // The connections are closed before the file is removed; one left open could go on serving
        // the old data or block the removal.
        Baglanti::HepsiniKapat();
        QVERIFY(QFile::remove(ortam.Dosya("data.db")));
        grafik_satis *g = SatisGrafigi();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(SonMesaj().metin.startsWith("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-data.db"));
        YilSec(g, "2024");
        g->Button4->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(SonMesaj().metin, QString("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"));
        QCOMPARE(Sutun(g->MSChart1, 1), QStringList(12, "0"));
        QCOMPARE(g->MSChart1->Baslik(), QString("2024 YILI SATIŞ GRAFİĞİ"));
    }
};

QTEST_MAIN(GrafikTesti)
#include "tst_grafikler.moc"

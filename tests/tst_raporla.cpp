// The preview program: its window driven in this process (find, exports,
// page setup and print, with their output read back), and the built raporla
// started as the main program starts it, offscreen; with RAPORLA_KAPAT it
// writes every window it shows to standard output and closes it, so the test
// sees what a person would and nothing waits.
#include "Fr_raport_module.h"
#include "HazirRapor.h"
#include "Iletiler.h"
#include "OnizlemePenceresi.h"
#include "SayfaGorunumu.h"
#include "Servis.h"
#include "SettingsFile.h"
#include "TabloOkumasi.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "XlsxOku.h"
#include "Pencereler.h"
#include "cekirdek/Veritabani.h"
#include "products/Form21.h"
#include "shell/Form1.h"
#include "cekirdek/Ayarlar.h"

#include <Prepared.h>
#include <Report.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>
#include <functional>

using namespace Fr_raport_module;
using namespace TabloOkumasi;

namespace {

struct Sonuc {
    bool bitti = false;
    int kod = -1;
    QProcess::ExitStatus durum = QProcess::CrashExit;
    QStringList satirlar;
};

Sonuc raporla(const QStringList &argumanlar, const QString &klasor,
              const QString &platform = QStringLiteral("offscreen")) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    ortam.insert(QStringLiteral("RAPORLA_KAPAT"), QStringLiteral("1"));
    ortam.insert(QStringLiteral("VELMIRA_KLASOR"), klasor);
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VELMIRA_PROGRAM_DIR "/raporla"), argumanlar);
    Sonuc s;
    s.bitti = p.waitForFinished(60000);
    if (!s.bitti)
        p.kill();
    s.kod = p.exitCode();
    s.durum = p.exitStatus();
    s.satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return s;
}

// A prepared activity-log report of `n` rows, made by the engine.
QString hazirRapor(int n) {
    TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/"));
    for (int i = 0; i < n; ++i) {
        AlanEkle(QStringLiteral("S1"), QStringLiteral("KULLANICI %1").arg(i), true);
        AlanEkle(QStringLiteral("S2"), QStringLiteral("ÜYE KARTI"), false);
        AlanEkle(QStringLiteral("S3"), QStringLiteral("01.03.2024 10:00:00"), false);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
    RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
    BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    AlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    MemoYaz(QStringLiteral("Memo8"), QStringLiteral("GÜZELLİK SALONU"));
    RaporGoster();
    return Servis::Test().baslatilanlar.value(0).value(1);
}

// The preview window over a prepared report of `n` rows, shown as raporla
// shows it, and the same pages laid out apart for the test to compare with.
struct Onizleme {
    rapor::PreparedReport hazir;
    std::unique_ptr<OnizlemePenceresi> pencere;

    QAction *eylem(const char *ad) const { return pencere->findChild<QAction *>(QLatin1String(ad)); }
    template <class T> T *bul(const char *ad) const { return pencere->findChild<T *>(QLatin1String(ad)); }
    // The page number the window shows.
    int gosterilenSayfa() const { return bul<QSpinBox>("SayfaNo")->value(); }
};

Onizleme onizlemeAc(const TestOrtam &ortam, int n) {
    Onizleme o;
    const QString sablon = hazirRapor(n);
    o.hazir = HazirRapor(ortam, sablon);
    o.pencere = std::make_unique<OnizlemePenceresi>(rapor::Report::load(sablon), ortam.Klasor());
    if (!o.pencere->Hazirla())
        return {};
    o.pencere->resize(900, 700);
    o.pencere->show();
    if (!QTest::qWaitForWindowExposed(o.pencere.get()))
        return {};
    return o;
}

// Answers the next file dialog with `yol`.
std::shared_ptr<bool> dosyaSec(QObject *sahip, const QString &yol) {
    return cevapla<QFileDialog>(sahip, [yol](QFileDialog *d) {
        d->selectFile(yol);
        static_cast<QDialog *>(d)->accept();
    });
}

// Where a text of the report is: page and item; page -1 when absent.
std::pair<int, const rapor::Item *> metninYeri(const rapor::PreparedReport &r, const QString &metin) {
    for (int s = 0; s < int(r.pages.size()); ++s)
        for (const rapor::Item &it : r.pages[s].items)
            if (it.kind == rapor::Item::Kind::Text && it.text() == metin)
                return {s, &it};
    return {-1, nullptr};
}

// Pixels of the view's visible part tinted by the find mark.
int isaretliNoktalar(const Onizleme &o) {
    const QImage resim = o.bul<QScrollArea>("Kaydirma")->viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            n += c.red() > 230 && c.green() > 170 && c.green() < 245 && c.blue() < 190;
        }
    return n;
}

QByteArray dosyaOku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text an exported file shows in the program that opens it.
QString disaAktarilanMetin(const QString &yol) {
    const QString uzanti = QFileInfo(yol).suffix();
    if (uzanti == QLatin1String("pdf"))
        return PdfMetni(yol);
    if (uzanti == QLatin1String("html"))
        return QTextDocumentFragment::fromHtml(QString::fromUtf8(dosyaOku(yol))).toPlainText();
    if (uzanti == QLatin1String("xlsx"))
        return QString::fromUtf8(ArsivDosyasi(yol, "xl/sharedStrings.xml"));
    return QString::fromUtf8(dosyaOku(yol));
}

} // namespace

class RaporlaTesti : public QObject {
    Q_OBJECT

    // Other test programs print at the same time: this one keeps its prepared
    // templates in a runtime folder of its own.
    QTemporaryDir calisma_;

  private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma_.path())); }

    // ---- the window, driven ----------------------------------------------

    // Find goes from hit to hit in Turkish letters without regard to case,
    // shows the page of each and marks it.
    void bulunanSayfaGosterilir() {
        TestOrtam ortam;
        const Onizleme o = onizlemeAc(ortam, 150);
        QVERIFY(o.pencere);
        const auto [ilkSayfa, ilk] = metninYeri(o.hazir, QStringLiteral("KULLANICI 12"));
        const auto [sonrakiSayfa, sonraki] = metninYeri(o.hazir, QStringLiteral("KULLANICI 120"));
        QCOMPARE(ilkSayfa, 0);
        QVERIFY(sonrakiSayfa > 1);
        o.eylem("Bul")->trigger();
        auto *metin = o.bul<QLineEdit>("BulMetni");
        QVERIFY(metin->isVisible());
        QCOMPARE(isaretliNoktalar(o), 0);
        metin->setText(QStringLiteral("kullanıcı 12"));

        auto *kaydirma = o.bul<QScrollArea>("Kaydirma");
        auto *gorunum = o.bul<SayfaGorunumu>("SayfaGorunumu");
        auto gorunurMu = [&](int sayfa, const rapor::Item *oge) {
            const int y =
                gorunum->Nokta(sayfa, oge->rect.center()).y() - kaydirma->verticalScrollBar()->value();
            return y > 0 && y < kaydirma->viewport()->height();
        };
        QTest::keyClick(metin, Qt::Key_Return);
        QVERIFY(gorunurMu(ilkSayfa, ilk));
        QCOMPARE(o.gosterilenSayfa(), 1);
        QVERIFY(isaretliNoktalar(o) > 50);

        o.eylem("SonrakiniBul")->trigger();
        QVERIFY(gorunurMu(sonrakiSayfa, sonraki));
        QCOMPARE(o.gosterilenSayfa(), sonrakiSayfa + 1);
        QCOMPARE(o.pencere->statusBar()->currentMessage(),
                 QStringLiteral("Sayfa %1 / %2").arg(sonrakiSayfa + 1).arg(o.hazir.pages.size()));
        QVERIFY(isaretliNoktalar(o) > 50);

        metin->setText(QStringLiteral("zümrüt"));
        QTest::keyClick(metin, Qt::Key_Return);
        QCOMPARE(o.pencere->statusBar()->currentMessage(), QStringLiteral("\"zümrüt\" bulunamadı."));
        QCOMPARE(isaretliNoktalar(o), 0);
    }

    void disaAktarim_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("yazilan"); // the name typed in the file dialog
        QTest::addColumn<QString>("dosya");   // the file expected
        QTest::newRow("pdf") << "AktarPdf"
                             << "liste.pdf"
                             << "liste.pdf";
        QTest::newRow("html") << "AktarHtml"
                              << "liste.html"
                              << "liste.html";
        QTest::newRow("xlsx") << "AktarXlsx"
                              << "liste.xlsx"
                              << "liste.xlsx";
        QTest::newRow("rtf") << "AktarRtf"
                             << "liste.rtf"
                             << "liste.rtf";
        QTest::newRow("txt") << "AktarTxt"
                             << "liste.txt"
                             << "liste.txt";
        QTest::newRow("jpeg") << "AktarJpeg"
                              << "liste.jpg"
                              << "liste.jpg";
        QTest::newRow("uzantısız") << "AktarXlsx"
                                   << "liste"
                                   << "liste.xlsx";
    }
    void disaAktarim() {
        QFETCH(QString, eylem);
        QFETCH(QString, yazilan);
        QFETCH(QString, dosya);
        TestOrtam ortam;
        const Onizleme o = onizlemeAc(ortam, 150);
        QVERIFY(o.pencere);
        QTemporaryDir dizin;
        const auto soruldu = dosyaSec(o.pencere.get(), dizin.filePath(yazilan));
        o.eylem(eylem.toLatin1().constData())->trigger();
        QVERIFY(*soruldu);
        const QString yol = dizin.filePath(dosya);
        QCOMPARE(o.pencere->statusBar()->currentMessage().section(QLatin1Char(' '), 0, 2),
                 QStringLiteral("Dışa aktarıldı: %1").arg(yol));
        const int sayfa = int(o.hazir.pages.size());
        if (eylem == QLatin1String("AktarJpeg")) {
            // One picture per page.
            QCOMPARE(QDir(dizin.path()).entryList(QDir::Files).size(), sayfa);
            for (int i = 1; i <= sayfa; ++i) {
                const QImage resim(i == 1 ? yol : dizin.filePath(QStringLiteral("liste.%1.jpg").arg(i)));
                QCOMPARE(resim.size(), QSize(1240, 1754));
            }
            return;
        }
        // Every row, to the last one of the last page.
        const QString metin = disaAktarilanMetin(yol);
        for (const char *satir : {"KULLANICI 0", "KULLANICI 75", "KULLANICI 149"})
            QVERIFY2(metin.contains(QLatin1String(satir)), qPrintable(yol + QLatin1Char(' ') + satir));
    }

    // The quick export writes the last format into the last folder, named
    // after the report, without a question.
    void hizliDisaAktarSormaz() {
        TestOrtam ortam;
        const Onizleme o = onizlemeAc(ortam, 20);
        QVERIFY(o.pencere);
        QTemporaryDir dizin;
        dosyaSec(o.pencere.get(), dizin.filePath(QStringLiteral("ilk.txt")));
        o.eylem("AktarTxt")->trigger();
        QVERIFY(QFile::exists(dizin.filePath(QStringLiteral("ilk.txt"))));

        const auto soruldu = cevapla<QDialog>(o.pencere.get(), [](QDialog *d) { d->reject(); });
        o.eylem("HizliAktar")->trigger();
        QVERIFY(!*soruldu);
        const QString yol = dizin.filePath(QStringLiteral("kullanici_raporu.txt"));
        QVERIFY(disaAktarilanMetin(yol).contains(QStringLiteral("KULLANICI 19")));
    }

    // Page setup lays the report out again on the chosen paper; a cancelled
    // dialog changes nothing. The PDF export shows what the pages became.
    void sayfaYapisi_data() {
        QTest::addColumn<bool>("kabul");
        QTest::newRow("yatay") << true;
        QTest::newRow("vazgeç") << false;
    }
    void sayfaYapisi() {
        QFETCH(bool, kabul);
        TestOrtam ortam;
        const Onizleme o = onizlemeAc(ortam, 150);
        QVERIFY(o.pencere);
        const int onceki = o.pencere->SayfaSayisi();
        const auto soruldu = cevapla<QDialog>(o.pencere.get(), [&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("SayfaYapisiPenceresi"));
            d->findChild<QComboBox *>(QStringLiteral("Yon"))->setCurrentIndex(1);
            d->findChild<QDoubleSpinBox *>(QStringLiteral("SolBosluk"))->setValue(40);
            kabul ? d->accept() : d->reject();
        });
        o.eylem("SayfaYapisi")->trigger();
        QVERIFY(*soruldu);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("sayfa.pdf"));
        dosyaSec(o.pencere.get(), pdf);
        o.eylem("AktarPdf")->trigger();
        const QString bilgi = ProgramCiktisi(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(bilgi.contains(QStringLiteral("Pages:           %1\n").arg(o.pencere->SayfaSayisi())),
                 qPrintable(bilgi));
        QVERIFY2(bilgi.contains(kabul ? QStringLiteral("842 x 595 pts (A4)")
                                      : QStringLiteral("595 x 842 pts (A4)")),
                 qPrintable(bilgi));
        if (kabul)
            QVERIFY(o.pencere->SayfaSayisi() > onceki);
        else
            QCOMPARE(o.pencere->SayfaSayisi(), onceki);
        QVERIFY(disaAktarilanMetin(pdf).contains(QStringLiteral("KULLANICI 149")));
    }

    // Print through the print dialog, to a file: all pages, or a range.
    void yazdir_data() {
        QTest::addColumn<int>("ilk"); // 0 = all pages
        QTest::addColumn<int>("son");
        QTest::newRow("hepsi") << 0 << 0;
        QTest::newRow("2-3. sayfalar") << 2 << 3;
    }
    void yazdir() {
        QFETCH(int, ilk);
        QFETCH(int, son);
        TestOrtam ortam;
        const Onizleme o = onizlemeAc(ortam, 150);
        QVERIFY(o.pencere);
        QVERIFY(o.pencere->SayfaSayisi() >= 3);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("yazici.pdf"));
        const auto soruldu = cevapla<QPrintDialog>(o.pencere.get(), [&](QPrintDialog *d) {
            auto *yazicilar = d->findChild<QComboBox *>(QStringLiteral("printers"));
            yazicilar->setCurrentIndex(yazicilar->count() - 1); // print to a PDF file
            d->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
            if (ilk > 0) {
                d->findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
                d->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(ilk);
                d->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(son);
            }
            d->accept();
        });
        o.eylem("Yazdir")->trigger();
        QVERIFY(*soruldu);
        const int bas = ilk > 0 ? ilk : 1, bit = ilk > 0 ? son : o.pencere->SayfaSayisi();
        QVERIFY2(ProgramCiktisi(QStringLiteral("pdfinfo"), {pdf})
                     .contains(QStringLiteral("Pages:           %1\n").arg(bit - bas + 1)),
                 qPrintable(pdf));
        // The printed pages are the report's pages of the range, in order.
        for (int s = bas; s <= bit; ++s) {
            const QString basilan =
                ProgramCiktisi(QStringLiteral("pdftotext"),
                               {QStringLiteral("-f"), QString::number(s - bas + 1), QStringLiteral("-l"),
                                QString::number(s - bas + 1), pdf, QStringLiteral("-")});
            for (const rapor::Item &it : o.hazir.pages[s - 1].items)
                if (it.kind == rapor::Item::Kind::Text && it.text().startsWith(QLatin1String("KULLANICI ")))
                    QVERIFY2(basilan.contains(it.text() + QLatin1Char('\n')), qPrintable(it.text()));
        }
    }

    // ---- encrypted templates, the designer, long exports -------------------

    // An encrypted template asks for its password: a wrong one says so and
    // opens nothing, none given opens nothing silently, the right one opens
    // it; the file is never written.
    void sifreliSablonSifreSorar() {
        TestOrtam ortam;
        const QString hazirYol = hazirRapor(30);
        const QString yol = ortam.Dosya(QStringLiteral("gizli.fr3"));
        rapor::Report::load(hazirYol)->save(yol, QStringLiteral("Gizli-1"));
        const QByteArray veri = dosyaOku(yol);
        Iletiler::Test() = Iletiler::TestDurumu{};
        Iletiler::Test().etkin = true;
        Iletiler::Test().sifreler = {QStringLiteral("gizli-1")};
        QVERIFY(!OnizlemePenceresi::SablonYukle(yol));
        QCOMPARE(Iletiler::Test().iletiler.size(), 2);
        QVERIFY(Iletiler::Test().iletiler.first().metin.contains(QStringLiteral("şifreli")));
        QCOMPARE(Iletiler::Test().iletiler.last().baslik, OnizlemePenceresi::kBaslik);
        QVERIFY(Iletiler::Test().iletiler.last().metin.contains(QStringLiteral("şifre yanlış")));
        Iletiler::Test().iletiler.clear();
        QVERIFY(!OnizlemePenceresi::SablonYukle(yol));
        QCOMPARE(Iletiler::Test().iletiler.size(), 1);
        Iletiler::Test().sifreler = {QStringLiteral("Gizli-1")};
        auto rapor = OnizlemePenceresi::SablonYukle(yol);
        QVERIFY(rapor);
        OnizlemePenceresi pencere(std::move(rapor), ortam.Klasor());
        QVERIFY(pencere.Hazirla());
        QCOMPARE(pencere.SayfaSayisi(), int(HazirRapor(ortam, hazirYol).pages.size()));
        QCOMPARE(dosyaOku(yol), veri);
        Iletiler::Test() = Iletiler::TestDurumu{};
    }

    // "Düzenle" starts the designer of the program folder on the previewed
    // template; a report the main program prepared opens its own template by
    // name. Without a template file it says why and starts nothing.
    void duzenleTasarimciyiBaslatir_data() {
        QTest::addColumn<QString>("kaynak"); // hazir, dosya, yok, sablonsuz
        QTest::addColumn<QString>("beklenen"); // the designer's argument; empty = a message
        QTest::newRow("hazır rapor") << "hazir" << "kullanici_raporu.fr3";
        QTest::newRow("şablon dosyası") << "dosya" << "";
        QTest::newRow("dosyasız") << "yok" << "";
        QTest::newRow("şablonu olmayan hazır rapor") << "sablonsuz" << "";
    }
    void duzenleTasarimciyiBaslatir() {
        QFETCH(QString, kaynak);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        Onizleme o = onizlemeAc(ortam, 3);
        QVERIFY(o.pencere);
        const QString hazir = HazirSablonYolu();
        QString dosya;
        if (kaynak == QLatin1String("hazir")) {
            o.pencere->KaynakAyarla(hazir);
        } else if (kaynak == QLatin1String("dosya")) {
            dosya = ortam.Dosya(QStringLiteral("kendi sablonum.fr3"));
            QVERIFY(QFile::copy(hazir, dosya));
            o.pencere->KaynakAyarla(dosya);
            beklenen = dosya;
        } else if (kaynak == QLatin1String("sablonsuz")) {
            QVERIFY(QFile::remove(ortam.Dosya(QStringLiteral("kullanici_raporu.fr3"))));
            o.pencere->KaynakAyarla(hazir);
        }
        Iletiler::Test() = Iletiler::TestDurumu{};
        Iletiler::Test().etkin = true;
        o.eylem("Duzenle")->trigger();
        if (beklenen.isEmpty()) {
            QCOMPARE(Iletiler::Test().baslatilanlar, QList<QStringList>());
            QCOMPARE(Iletiler::Test().iletiler.size(), 1);
            QVERIFY(!Iletiler::Test().iletiler.first().metin.isEmpty());
        } else {
            QCOMPARE(Iletiler::Test().iletiler.size(), 0);
            QCOMPARE(Iletiler::Test().baslatilanlar,
                     (QList<QStringList>{{QDir(ortam.Klasor()).filePath(QStringLiteral("Ordelin")), beklenen}}));
            QCOMPARE(Iletiler::Test().baslatmaKlasorleri, QStringList{ortam.Klasor()});
        }
        Iletiler::Test() = Iletiler::TestDurumu{};
    }

    // A 500-page export shows a bar that moves with the pages; cancelled, it
    // leaves no file. Done again, it writes the file.
    void uzunAktarimIlerlemesi() {
        TestOrtam ortam;
        const QString sablon = hazirRapor(500);
        auto r = rapor::Report::load(sablon);
        r->find<rapor::Band>(QStringLiteral("MasterData1"))->height = 240; // a row a page
        OnizlemePenceresi pencere(std::move(r), ortam.Klasor());
        QVERIFY(pencere.Hazirla());
        QCOMPARE(pencere.SayfaSayisi(), 500);
        pencere.resize(900, 700);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("uzun.pdf"));
        for (const bool vazgec : {true, false}) {
            QList<int> degerler;
            int enCok = 0;
            QTimer saat;
            saat.setInterval(5);
            connect(&saat, &QTimer::timeout, [&] {
                auto *d = pencere.findChild<QProgressDialog *>(QStringLiteral("AktarimIlerlemesi"));
                if (!d || !d->isVisible())
                    return;
                enCok = d->maximum();
                degerler << d->value();
                if (vazgec && d->value() >= 100)
                    d->cancel();
            });
            saat.start();
            dosyaSec(&pencere, yol);
            pencere.findChild<QAction *>(QStringLiteral("AktarPdf"))->trigger();
            saat.stop();
            QCOMPARE(enCok, 500);
            QVERIFY2(degerler.size() >= 3, qPrintable(QString::number(degerler.size())));
            QVERIFY(std::is_sorted(degerler.cbegin(), degerler.cend()));
            QVERIFY(degerler.first() < degerler.last());
            QCOMPARE(QFile::exists(yol), !vazgec);
            QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden).size(), vazgec ? 0 : 1);
            if (vazgec)
                QVERIFY(pencere.statusBar()->currentMessage().contains(QStringLiteral("iptal")));
        }
        QVERIFY(ProgramCiktisi(QStringLiteral("pdfinfo"), {yol}).contains(QRegularExpression(QStringLiteral("Pages: +500"))));
    }

    // The products list printed from the catalogue and exported through the
    // preview: both prices and the stock, in its plain number form ("1250",
    // "12,5", "-3"), are numbers shown as printed, which LibreOffice sums;
    // the codes, "0012" and "A-15" among the barcodes, and the names are text.
    void urunListesiTablosu() {
        TestOrtam ortam;
        // code, name, purchase and sale price, stock, as stored
        const QList<QStringList> urunler = {{"8690001", "ŞAMPUAN", "10", "15", "12"},
                                            {"0012", "KREM", "1234,5", "1500", "1250"},
                                            {"8690003", "TONİK", "0", "25,9", "0"},
                                            {"A-15", "MASKE", "20", "30", "-3"},
                                            {"8690005", "GÜL YAĞI", "7,25", "9,99", "12,5"}};
        for (const QStringList &u : urunler)
            Baglanti(QStringLiteral("urunler.db"))
                .Calistir(QStringLiteral("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, "
                                         "satis_fiyati, urun_stok, stok_uyari) "
                                         "values(?, ?, 'ADET', ?, ?, ?, '2')"),
                          {u[0], u[1], u[2], u[3], u[4]});
        UyeKarti::OturumAc()->Button16->click();
        Form21 *f = Pencereler::VarsaPencere<Form21>();
        QVERIFY(f);
        f->Button39->click();
        f->Button7->click();
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        OnizlemePenceresi pencere(rapor::Report::load(Servis::Test().baslatilanlar[0].value(1)),
                                  ortam.Klasor());
        QVERIFY(pencere.Hazirla());
        pencere.resize(900, 700);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("urunler.xlsx"));
        const auto soruldu = dosyaSec(&pencere, yol);
        pencere.findChild<QAction *>(QStringLiteral("AktarXlsx"))->trigger();
        QVERIFY(*soruldu);

        // Each cell's kind as the file's XML holds it, by the columns' captions.
        const XlsxOku::Sayfa sayfa = XlsxOku::Oku(yol);
        QHash<QString, QString> harf; // caption -> column letters
        for (auto h = sayfa.hucreler.cbegin(); h != sayfa.hucreler.cend(); ++h)
            harf.insert(h.value(), hucreYeri(h.key()).first);
        const QStringList basliklar{"Ürün Kodu",    "Ürün Cinsi", "Alış Fiyatı",
                                    "Satış Fiyatı", "Stok",       "Birim"};
        const QList<bool> sayilar{false, false, true, true, true, false};
        QCOMPARE(f->ListView1->SatirSayisi(), int(urunler.size()));
        for (int r = 0; r < f->ListView1->SatirSayisi(); ++r) {
            QString satirNo; // the sheet's row of the product's code
            for (auto h = sayfa.hucreler.cbegin(); h != sayfa.hucreler.cend(); ++h)
                if (h.value() == f->ListView1->Metin(r, 0) && hucreYeri(h.key()).first == harf[basliklar[0]])
                    satirNo = QString::number(hucreYeri(h.key()).second);
            QVERIFY2(!satirNo.isEmpty(), qPrintable(f->ListView1->Metin(r, 0)));
            for (int c = 0; c < basliklar.size(); ++c) {
                const QString ref = harf[basliklar[c]] + satirNo;
                QCOMPARE(sayfa.SayiMi(ref), sayilar[c]);
                QCOMPARE(sayfa.Gorunen(ref), f->ListView1->Metin(r, c));
            }
        }

        // LibreOffice reads the same and sums the numbers to the kuruş.
        QString hata;
        const LibreOfficeOkumasi okuma = libreOfficeOkumasi(yol, &hata);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        for (int r = 0; r < f->ListView1->SatirSayisi(); ++r) {
            const QList<TabloHucresi> satir = satirBul(okuma.satirlar, f->ListView1->Metin(r, 0));
            QCOMPARE(satir.size(), basliklar.size());
            for (int c = 0; c < basliklar.size(); ++c) {
                QCOMPARE(satir[c].tur, QLatin1String(sayilar[c] ? "float" : "string"));
                QCOMPARE(satir[c].metin, f->ListView1->Metin(r, c));
            }
        }
        QCOMPARE(okuma.toplamlar.value(harf[QStringLiteral("Stok")]), 1271.5);
        QCOMPARE(okuma.toplamlar.value(harf[QStringLiteral("Alış Fiyatı")]), 1271.75);
        QCOMPARE(okuma.toplamlar.value(harf[QStringLiteral("Satış Fiyatı")]), 1580.89);
        QCOMPARE(okuma.toplamlar.value(harf[QStringLiteral("Ürün Kodu")]), 0.0);
    }

    // ---- the program, started --------------------------------------------

    void onizlemeAcilir() {
        TestOrtam ortam;
        const QString sablon = hazirRapor(150);
        QVERIFY(QFile::exists(sablon));
        const int sayfa = int(HazirRapor(ortam, sablon).pages.size());
        QVERIFY(sayfa > 1);

        const Sonuc r = raporla({sablon}, ortam.Klasor());
        QVERIFY(r.bitti);
        QCOMPARE(r.durum, QProcess::NormalExit);
        QCOMPARE(r.kod, 0);
        QCOMPARE(r.satirlar.size(), 1);
        const QStringList alanlar = r.satirlar.first().split(QLatin1Char('\t'));
        QCOMPARE(alanlar.mid(0, 4),
                 (QStringList{QStringLiteral("PENCERE"), QStringLiteral("ÖNİZLEME"),
                              QStringLiteral("buyuk=1"), QStringLiteral("sayfa=%1").arg(sayfa)}));
        // Print, every export, zoom, find, outline, page setup and navigation;
        // no load or save.
        const QStringList eylemler = alanlar.value(4).split(QLatin1Char(','));
        for (const char *ad :
             {"Yazdir", "DisaAktar", "AktarPdf", "AktarHtml", "AktarXlsx", "AktarRtf", "AktarJpeg",
              "AktarTxt", "HizliAktar", "Yakinlastir", "Uzaklastir", "Bul", "Anahat", "SayfaYapisi",
              "IlkSayfa", "OncekiSayfa", "SonrakiSayfa", "SonSayfa", "AraclarDugmesi", "TamEkran",
              "SayfayiKopyala", "Duzenle"})
            QVERIFY2(eylemler.contains(QLatin1String(ad)), ad);
        for (const QString &e : eylemler)
            QVERIFY(!e.contains(QLatin1String("Yukle")) && !e.contains(QLatin1String("Kaydet")) &&
                    !e.contains(QLatin1String("Ac")));
        // The template is only read.
        QVERIFY(QFile::exists(sablon));
    }

    // Qt's minimal platform, like an X server without a window manager,
    // maximizes nothing by itself: the preview still covers the screen.
    void penceresizOrtamdaEkraniKaplar() {
        TestOrtam ortam;
        const Sonuc r = raporla({hazirRapor(3)}, ortam.Klasor(), QStringLiteral("minimal"));
        QVERIFY(r.bitti);
        QCOMPARE(r.kod, 0);
        QCOMPARE(r.satirlar.size(), 1);
        QVERIFY2(r.satirlar.first().contains(QStringLiteral("\tekran=1\t")), qPrintable(r.satirlar.first()));
    }

    // A zoom that fits the page, kept from the last preview, fits it again in
    // a window that was given its size before it was shown.
    void kayitliYakinlikSayfayiSigdirir() {
        TestOrtam ortam;
        struct Ayar {
            Ayar() { rapor::openSettings().setValue("Onizleme/Yakinlik", "Tam Sayfa"); }
            ~Ayar() { rapor::openSettings().remove("Onizleme/Yakinlik"); }
        } ayar;
        const Sonuc r = raporla({hazirRapor(3)}, ortam.Klasor(), QStringLiteral("minimal"));
        QVERIFY(r.bitti);
        QCOMPARE(r.satirlar.size(), 1);
        const QString gorunum = r.satirlar.first().section(QLatin1Char('\t'), -1);
        QVERIFY2(gorunum.startsWith("gorunum="), qPrintable(gorunum));
        const QStringList boy = gorunum.mid(8).split(QLatin1Char('/'));
        // One page: the pages' height is about that of the view.
        QVERIFY2(boy.value(0).toInt() >= boy.value(1).toInt() * 9 / 10, qPrintable(gorunum));
    }

    void baslatmaBicimleri_data() {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("beklenen"); // start of the only output line; empty = none
        QTest::newRow("argümansız") << QStringList{} << QString();
        QTest::newRow("boş argüman") << QStringList{QString()} << QString();
        QTest::newRow("dosya yok") << QStringList{QStringLiteral("/yok/temp_report.fr3")}
                                   << QStringLiteral("PENCERE\tÖNİZLEME\tbuyuk=1\tsayfa=1\t");
        QTest::newRow("şablon değil")
            << QStringList{QStringLiteral("SABLON_DEGIL")} << QStringLiteral("MESAJ\tÖNİZLEME\t");
    }
    void baslatmaBicimleri() {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        if (argumanlar.value(0) == QLatin1String("SABLON_DEGIL")) {
            QFile f(ortam.Dosya(QStringLiteral("resim.fr3")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x89PNG\r\n\x1a\n not a template");
            f.close();
            argumanlar = QStringList{f.fileName()};
        }
        const Sonuc r = raporla(argumanlar, ortam.Klasor());
        QVERIFY(r.bitti);
        QCOMPARE(r.durum, QProcess::NormalExit);
        QCOMPARE(r.kod, 0);
        if (beklenen.isEmpty()) {
            QCOMPARE(r.satirlar, QStringList());
        } else {
            QCOMPARE(r.satirlar.size(), 1);
            QVERIFY2(r.satirlar.first().startsWith(beklenen), qPrintable(r.satirlar.first()));
        }
    }
};

QTEST_MAIN(RaporlaTesti)
#include "tst_raporla.moc"

// The preview program as the main program starts it: the built raporla runs
// offscreen; with RAPORLA_KAPAT it writes every window it shows to standard
// output and closes it, so the test sees what a person would and nothing waits.
#include "Fr_raport_module.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"

#include <Prepared.h>
#include <Report.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fr_raport_module;

namespace {

struct Sonuc {
    bool bitti = false;
    int kod = -1;
    QProcess::ExitStatus durum = QProcess::CrashExit;
    QStringList satirlar;
    qint64 sure = 0;
};

Sonuc raporla(const QStringList &argumanlar, const QString &klasor,
              const QString &platform = QStringLiteral("offscreen")) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    ortam.insert(QStringLiteral("RAPORLA_KAPAT"), QStringLiteral("1"));
    ortam.insert(QStringLiteral("VELMIRA_KLASOR"), klasor);
    p.setProcessEnvironment(ortam);
    QElapsedTimer saat;
    saat.start();
    p.start(QStringLiteral(VELMIRA_PROGRAM_DIR "/raporla"), argumanlar);
    Sonuc s;
    s.bitti = p.waitForFinished(60000);
    if (!s.bitti)
        p.kill();
    s.sure = saat.elapsed();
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

} // namespace

class RaporlaTesti : public QObject {
    Q_OBJECT

    // Other test programs print at the same time: this one keeps its prepared
    // templates in a runtime folder of its own.
    QTemporaryDir calisma_;

  private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma_.path())); }

    void onizlemeAcilir() {
        TestOrtam ortam;
        const QString sablon = hazirRapor(150);
        QVERIFY(QFile::exists(sablon));
        rapor::PrepareOptions s;
        s.programFolder = ortam.Klasor();
        const int sayfa = int(rapor::prepare(*rapor::Report::load(sablon), s).pages.size());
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
              "IlkSayfa", "OncekiSayfa", "SonrakiSayfa", "SonSayfa"})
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
            Ayar() { QSettings("Velmira", "raporla").setValue("Onizleme/Yakinlik", "Tam Sayfa"); }
            ~Ayar() { QSettings("Velmira", "raporla").remove("Onizleme/Yakinlik"); }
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
            QVERIFY(r.sure < 10000);
        } else {
            QCOMPARE(r.satirlar.size(), 1);
            QVERIFY2(r.satirlar.first().startsWith(beklenen), qPrintable(r.satirlar.first()));
        }
    }
};

QTEST_MAIN(RaporlaTesti)
#include "tst_raporla.moc"

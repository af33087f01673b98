// The paths that the other tests replace with doubles, run here on the real
// platform as a bare workstation has it: the key-click with no audio server
// (and, in one of the two runs, no media plugins at all), the camera without a
// device or backend, the preview and the designer started as real processes,
// an address with no handler, the file and folder dialogs, message boxes and
// the clock; and the one settings file, written by hand as a user would.
#include "Araclar.h"
#include "members/Form2.h"
#include "shell/Form88.h"
#include "Fr_raport_module.h"
#include "HazirRapor.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SesCal.h"
#include "SettingsFile.h"
#include "Tasarimci.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "messaging/cekirdek/MailModule.h"
#include "messaging/cekirdek/SmsAyarlari.h"
#include "shell/Form1.h"
#include "members/webcam.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>


class PlatformTesti : public QObject {
    Q_OBJECT

private slots:
    // Before anything reads a setting: the file a user edits by hand.
    void initTestCase() {
        QDir().mkpath(QFileInfo(rapor::settingsFilePath()).absolutePath());
        QVERIFY(!DosyaYaz(rapor::settingsFilePath(), "[eposta]\nport=2525\n\n[sms]\nmutlucell_sunucu=sms.ornek.test\n")
                     .isEmpty());
    }

    void elleYazilanAyarlarOkunur() {
        QCOMPARE(rapor::settingsFilePath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velmira/velmira.conf");
        QCOMPARE(MailModule::Port(), QString("2525"));
        QCOMPARE(SmsAyarlari::Oku().mutluCellSunucu, QString("sms.ornek.test"));
        // What the program writes lands in the same file, beside the user's lines.
        Ayarlar::Yaz(QStringLiteral("FiligranYazisi"), QStringLiteral("Gül Salonu"));
        QFile f(rapor::settingsFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray metin = f.readAll();
        QVERIFY2(metin.contains("port=2525") && metin.contains("FiligranYazisi="), metin.constData());
    }

    // The digit pad plays the real key-click on every key and signs in.
    void tusSesiCalinirOturumAcilir() {
        TestOrtam ortam;
        Servis::Test().gercekPlatform = true;
        Form88 *f = Pencereler::Pencere<Form88>();
        f->show();
        f->Combo1->setCurrentIndex(0);
        for (int i : {6, 9, 7, 1, 8, 3}) // 7 0 8 2 9 4
            f->letter[i]->click();
        QCOMPARE(Servis::Test().calinanSesler.size(), 6);
        QCOMPARE(f->xpText1->text(), QString("708294"));
        f->Button1->click();
        Form1 *ana = Pencereler::Pencere<Form1>();
        QCOMPARE(ana->Kullanici_Kim->text(), QString("TEST-1"));
        QVERIFY(ana->isVisible());
        // Keys after the sign-in still play, from the sound loaded once.
        SesCal(ortam.Dosya("tus.ses"));
        QTest::qWait(50);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // The member form's camera with no camera device (and, in one run, no
    // media backend): the window's own message, the buttons as before.
    void kameraCihazsizMesajVerir() {
        TestOrtam ortam;
        Form2 *f = Pencereler::Pencere<Form2>();
        f->show();
        f->WebCam1->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString("KAMERAYLA BAĞLANTI SAĞLANAMADI"));
        QVERIFY(!f->WebCam1->KameraAcik);
        QVERIFY(f->WebCam1->Button1->isEnabled());
    }

    // A print starts the preview, a designer command the designer, each as a
    // process of its own from the program folder; each shows its window with
    // what it was given (both write what they show and close, for tests).
    void onizlemeVeTasarimciGercekSurec() {
        TestOrtam ortam;
        ProgramlariKopyala(ortam.Klasor());
        Servis::Test().gercekPlatform = true;
        qputenv("RAPORLA_KAPAT", "1");
        qputenv("ORDELIN_KAPAT", "1");
        // What the programs write goes to a file: their standard output is
        // this process's, inherited at the start.
        const QString cikti = ortam.Dosya("cikti.txt");
        const int eskiCikti = ::dup(STDOUT_FILENO);
        const int dosya = ::open(QFile::encodeName(cikti).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(eskiCikti >= 0 && dosya >= 0);
        std::fflush(stdout);
        ::dup2(dosya, STDOUT_FILENO);
        Fr_raport_module::RaporYukle(QStringLiteral("hizmetsatissozlesmesi.fr3"), QStringLiteral("Page1"));
        Fr_raport_module::MemoYaz(QStringLiteral("Memo8"), QStringLiteral("GÜL SALONU"));
        Fr_raport_module::RaporGoster();
        const bool tasarimci = TasarimciyiBaslat(QStringLiteral("uye_karti.fr3"));
        ::dup2(eskiCikti, STDOUT_FILENO);
        ::close(eskiCikti);
        ::close(dosya);
        qunsetenv("RAPORLA_KAPAT");
        qunsetenv("ORDELIN_KAPAT");
        QVERIFY(tasarimci);
        QVERIFY2(Servis::Test().mesajlar.isEmpty(), qPrintable(Servis::Test().mesajlar.value(0).metin));
        const QList<qint64> surecler = Servis::Test().baslatilanSurecler;
        QCOMPARE(surecler.size(), 2);
        QCOMPARE(Servis::Test().baslatilanlar[0].first(), ortam.Dosya("raporla"));
        QCOMPARE(Servis::Test().baslatilanlar[1].first(), ortam.Dosya("Ordelin"));
        for (qint64 pid : surecler)
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(pid)), 20000);
        QFile f(cikti);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList satirlar = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(satirlar.size(), 2);
        // The preview with its pages, the designer with the program folder's template.
        QVERIFY2(satirlar.filter(QRegularExpression("^PENCERE\t.*\tsayfa=[1-9]")).size() == 1,
                 qPrintable(satirlar.join(" | ")));
        const QString sablon = QRegularExpression::escape(ortam.Dosya("uye_karti.fr3"));
        QVERIFY2(satirlar.filter(QRegularExpression("^PENCERE\t.*\t" + sablon + "$")).size() == 1,
                 qPrintable(satirlar.join(" | ")));

        // A designer that is not there: the reason, and no success.
        QFile::remove(ortam.Dosya("Ordelin"));
        QVERIFY(!TasarimciyiBaslat(QStringLiteral("uye_karti.fr3")));
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.startsWith("TASARIM PROGRAMI BAŞLATILAMADI:"));
    }

    // A desktop with no handler for web addresses: the user is told.
    void adresAcilamazsaSoylenir() {
        TestOrtam ortam;
        Servis::Test().gercekPlatform = true;
        QVERIFY(!Servis::AdresAc(QStringLiteral("https://ornek.test/uzak-destek")));
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.startsWith("https://ornek.test/uzak-destek\n\nADRES AÇILAMADI."));
    }

    // The folder and file choices through Qt's own dialogs.
    void dosyaVeKlasorPencereleri() {
        TestOrtam ortam;
        QVERIFY(!KlasorSecici && !DosyaSecici);
        const QString klasor = ortam.Dosya("secilen");
        QVERIFY(QDir().mkpath(klasor));
        auto klasorSoruldu = cevapla<QFileDialog>(this, [&](QFileDialog *d) {
            d->setDirectory(klasor);
            d->selectFile(klasor);
            static_cast<QDialog *>(d)->accept();
        });
        QCOMPARE(KlasorSec(ortam.Klasor()), klasor);
        QVERIFY(*klasorSoruldu);

        auto dosyaSoruldu = cevapla<QFileDialog>(this, [&](QFileDialog *d) {
            d->selectFile(ortam.Dosya("tus.ses"));
            static_cast<QDialog *>(d)->accept();
        });
        QCOMPARE(DosyaSec(QStringLiteral("SES"), QStringLiteral("Ses (*.ses)")), ortam.Dosya("tus.ses"));
        QVERIFY(*dosyaSoruldu);

        auto vazgecildi = cevapla<QFileDialog>(this, [](QFileDialog *d) { d->reject(); });
        QVERIFY(DosyaSec(QStringLiteral("SES"), QString()).isEmpty());
        QVERIFY(*vazgecildi);
    }

    // Messages and questions as real message boxes: their text, their title
    // and the button Enter presses.
    void mesajVeSoruKutulari() {
        TestOrtam ortam;
        Servis::Test().etkin = false;
        QString gorulen;
        auto mesaj = cevapla<QMessageBox>(this, [&](QMessageBox *k) {
            gorulen = k->windowTitle() + '|' + k->text();
            QTest::keyClick(k, Qt::Key_Return);
        });
        Servis::Mesaj(QStringLiteral("KAYIT TAMAM"), QStringLiteral("BİLGİ"));
        QVERIFY(*mesaj);
        QCOMPARE(gorulen, QString("BİLGİ|KAYIT TAMAM"));

        for (auto [varsayilan, beklenen] : {std::pair{Servis::Varsayilan::Evet, true}, {Servis::Varsayilan::Hayir, false}}) {
            auto soru = cevapla<QMessageBox>(this, [](QMessageBox *k) { QTest::keyClick(k, Qt::Key_Return); });
            QCOMPARE(Servis::Soru(QStringLiteral("SİLİNSİN Mİ?"), {}, Servis::Simge::Soru, varsayilan), beklenen);
            QVERIFY(*soru);
        }
        Servis::Test().etkin = true;
    }

    // With no clock set, the program's moment is the machine's, and the main
    // window's clock shows it.
    void saatMakineninSaati() {
        TestOrtam ortam;
        const QDateTime once = QDateTime::currentDateTime();
        const QDateTime an = Bicim::SimdikiAn();
        QVERIFY(an >= once && an <= QDateTime::currentDateTime());
        // The main window's clock follows it, second by second.
        Form1 *ana = Pencereler::Pencere<Form1>();
        const auto gosterilen = [ana] { return QTime::fromString(ana->saat->text(), QStringLiteral("HH:mm:ss")); };
        QTRY_VERIFY_WITH_TIMEOUT(gosterilen().isValid() && qAbs(gosterilen().secsTo(QTime::currentTime())) <= 2,
                                 3000);
    }
};

QTEST_MAIN(PlatformTesti)
#include "tst_platform.moc"

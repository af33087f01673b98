// The paths that the other tests replace with doubles, run here on the real
// platform as a bare workstation has it: the key-click with no audio server
// (and, in one of the two runs, no media plugins at all), the camera without a
// device or backend, the preview and the designer started as real processes,
// an address with no handler, the file and folder dialogs, message boxes and
// the clock; and the one settings file, written by hand as a user would and
// taken over from the files of earlier versions.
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
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the main program's start does with the settings, in a process of its
// own (the older files are taken over once per process): its first read, the
// database password, then the key of the sealed account passwords. Prints
// both, one a line.
const char kAnaProgramBaslangici[] = "--ana-program-ayarlari";

int anaProgramBaslangici(int argc, char **argv) {
    QCoreApplication uygulama(argc, argv);
    const QString sifre = Ayarlar::VeritabaniSifresi();
    const QString anahtar = Ayarlar::Oku(QStringLiteral("hesap_parolalari/anahtar")).toString();
    std::printf("%s\n%s\n", sifre.toUtf8().constData(), anahtar.toUtf8().constData());
    return 0;
}

struct Baslangic {
    bool tamam = false;
    QStringList satirlar;
    QString hata;
};

// Starts the main program's settings start or the real preview program
// (which shows its window, with no template, and closes) with `ayarKlasoru`
// as the user's configuration folder; with `baskaKullanici`, as the
// unprivileged user 65534.
Baslangic baslat(const QString &program, const QString &ayarKlasoru, const QString &programKlasoru,
                 bool baskaKullanici = false) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ayarKlasoru);
    ortam.insert(QStringLiteral("VELMIRA_KLASOR"), programKlasoru);
    ortam.insert(QStringLiteral("RAPORLA_KAPAT"), QStringLiteral("1"));
    p.setProcessEnvironment(ortam);
    QStringList komut =
        program == QLatin1String("raporla")
            ? QStringList{QStringLiteral(VELMIRA_PROGRAM_DIR "/raporla"),
                          programKlasoru + QStringLiteral("/yok.fr3")}
            : QStringList{QCoreApplication::applicationFilePath(), QLatin1String(kAnaProgramBaslangici)};
    if (baskaKullanici)
        komut = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                komut;
    p.start(komut.takeFirst(), komut);
    Baslangic b;
    b.tamam = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!b.tamam)
        p.kill();
    b.satirlar = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    b.hata = QString::fromUtf8(p.readAllStandardError());
    return b;
}

// A file as the next start must leave it: its bytes, inode and modification time.
struct DosyaIzi {
    QByteArray bayt;
    ino_t inode = 0;
    qint64 sn = 0, ns = 0;
    bool operator==(const DosyaIzi &) const = default;
};
DosyaIzi izi(const QString &yol) {
    DosyaIzi i;
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly))
        i.bayt = f.readAll();
    struct stat d {};
    if (::stat(QFile::encodeName(yol).constData(), &d) == 0) {
        i.inode = d.st_ino;
        i.sn = d.st_mtim.tv_sec;
        i.ns = d.st_mtim.tv_nsec;
    }
    return i;
}

int kip(const QString &yol) {
    struct stat d {};
    return ::stat(QFile::encodeName(yol).constData(), &d) == 0 ? int(d.st_mode & 07777) : -1;
}

} // namespace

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

    // The settings of an earlier version: the main program's velmira.ini (the
    // database password, the key of the sealed account passwords) and the
    // preview's raporla.conf, both written as that version wrote them,
    // readable by all. Whichever program starts first makes them one file,
    // readable by its owner only, every value kept and a value the shared file
    // already holds winning; a second start changes nothing.
    void eskiAyarDosyalariTasinir_data() {
        QTest::addColumn<QString>("ilkBaslayan");
        QTest::addColumn<bool>("ortakVar");
        QTest::newRow("ana program, ortak dosya yok") << "velmira" << false;
        QTest::newRow("ana program, ortak dosya var") << "velmira" << true;
        QTest::newRow("önizleme, ortak dosya yok") << "raporla" << false;
        QTest::newRow("önizleme, ortak dosya var") << "raporla" << true;
    }
    void eskiAyarDosyalariTasinir() {
        QFETCH(QString, ilkBaslayan);
        QFETCH(bool, ortakVar);
        QTemporaryDir ev, program;
        const QString klasor = ev.path() + "/Velmira";
        const QString ortak = klasor + "/velmira.conf", ana = klasor + "/velmira.ini",
                      onizleme = klasor + "/raporla.conf";
        QVERIFY(QDir().mkpath(klasor));
        const mode_t eskiMaske = ::umask(022);
        const auto maskeyiGeriAl = qScopeGuard([&] { ::umask(eskiMaske); });
        // A sealing key holds '+', '/' and '='; the password leading zeros.
        const QString sifre = "0012345678", anahtar = "q+9/Zx0=AbC+dEf/GhI+jKl/MnO+pQr/StU+vWx/Yz0=";
        {
            QSettings eski(ana, QSettings::IniFormat);
            eski.setValue("veritabani/sifre", sifre);
            eski.setValue("hesap_parolalari/anahtar", anahtar);
            eski.setValue("eposta/port", "587");
            eski.setValue("FiligranYazisi", "Gül Salonu, Kadıköy");
        }
        {
            QSettings eski(onizleme, QSettings::IniFormat);
            eski.setValue("Onizleme/Yakinlik", "Tam Sayfa");
            eski.setValue("DisaAktar/Klasor", "/home/gül/Masaüstü");
        }
        if (ortakVar) // set by hand in the shared file: these win
            QVERIFY(!DosyaYaz(ortak, "[eposta]\nport=2525\n\n[Onizleme]\nYakinlik=%75\n").isEmpty());
        for (const QString &f : {ana, onizleme})
            QCOMPARE(kip(f), 0644);

        const Baslangic ilk = baslat(ilkBaslayan, ev.path(), program.path());
        QVERIFY2(ilk.tamam, qPrintable(ilk.hata));
        QVERIFY(!QFileInfo::exists(ana));
        QVERIFY(!QFileInfo::exists(onizleme));
        QCOMPARE(kip(ortak), 0600);
        QMap<QString, QString> beklenen{{"veritabani/sifre", sifre},
                                        {"hesap_parolalari/anahtar", anahtar},
                                        {"eposta/port", ortakVar ? "2525" : "587"},
                                        {"FiligranYazisi", "Gül Salonu, Kadıköy"},
                                        {"Onizleme/Yakinlik", ortakVar ? "%75" : "Tam Sayfa"},
                                        {"DisaAktar/Klasor", "/home/gül/Masaüstü"}};
        {
            QSettings sonuc(ortak, QSettings::IniFormat);
            QMap<QString, QString> okunan;
            for (const QString &k : sonuc.allKeys())
                okunan[k] = sonuc.value(k).toString();
            QCOMPARE(okunan, beklenen);
        }

        // The next starts, of both programs: the main program reads what was
        // kept, and nothing is written again.
        const DosyaIzi once = izi(ortak);
        for (const QString sonraki : {"velmira", "raporla"}) {
            const Baslangic b = baslat(sonraki, ev.path(), program.path());
            QVERIFY2(b.tamam, qPrintable(b.hata));
            if (sonraki == QLatin1String("velmira"))
                QCOMPARE(b.satirlar, QStringList({sifre, anahtar}));
            QVERIFY2(izi(ortak) == once, qPrintable(sonraki));
            QCOMPARE(kip(ortak), 0600);
        }
        QCOMPARE(QDir(klasor).entryList(QDir::Files), QStringList{"velmira.conf"});
    }

    // A start that cannot write the shared file (here: a user other than the
    // owner of the folder or of the file) moves nothing: both older files
    // stay as they were and the shared file as it was; the next start that
    // can write moves them whole.
    void eskiAyarlarYazilamazsaYerindeKalir_data() {
        QTest::addColumn<bool>("klasorBaskasinin"); // else the folder is the user's, the shared file not
        QTest::newRow("klasör yazılamaz") << true;
        QTest::newRow("ortak dosya yazılamaz") << false;
    }
    void eskiAyarlarYazilamazsaYerindeKalir() {
        QFETCH(bool, klasorBaskasinin);
        if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("another user needs root and setpriv");
        QTemporaryDir ev, program;
        const QString klasor = ev.path() + "/Velmira";
        QVERIFY(QDir().mkpath(klasor));
        const auto herkesOkur = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
        for (const QString &k : {ev.path(), klasor, program.path()})
            QVERIFY(QFile::setPermissions(k, herkesOkur | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QByteArray ana = "[veritabani]\nsifre=0012345678\n\n[hesap_parolalari]\nanahtar=q+9/Zx0=\n";
        const QByteArray onizleme = "[Onizleme]\nYakinlik=Tam Sayfa\n";
        const QByteArray ortak = "[eposta]\nport=2525\n";
        QStringList dosyalar{klasor + "/raporla.conf", klasor + "/velmira.ini"};
        QVERIFY(!DosyaYaz(dosyalar[0], onizleme).isEmpty());
        QVERIFY(!DosyaYaz(dosyalar[1], ana).isEmpty());
        if (!klasorBaskasinin) {
            // The folder and the older files are the user's; the shared file
            // is another's, readable but not writable by the user.
            for (const QString &f : QStringList{klasor} + dosyalar)
                QCOMPARE(::chown(QFile::encodeName(f).constData(), 65534, 65534), 0);
            QVERIFY(!DosyaYaz(klasor + "/velmira.conf", ortak).isEmpty());
            dosyalar.append(klasor + "/velmira.conf");
        }
        for (const QString &f : dosyalar)
            QVERIFY(QFile::setPermissions(f, herkesOkur));
        QList<QByteArray> once;
        for (const QString &f : dosyalar)
            once.append(izi(f).bayt);

        for (const QString ilk : {"velmira", "raporla"}) {
            const Baslangic b = baslat(ilk, ev.path(), program.path(), true);
            QVERIFY2(b.tamam, qPrintable(b.hata));
            QCOMPARE(QDir(klasor).entryList(QDir::Files).size(), dosyalar.size());
            for (int i = 0; i < dosyalar.size(); ++i)
                QCOMPARE(izi(dosyalar[i]).bayt, once[i]);
        }

        const Baslangic b = baslat("velmira", ev.path(), program.path());
        QVERIFY2(b.tamam, qPrintable(b.hata));
        QCOMPARE(b.satirlar, QStringList({"0012345678", "q+9/Zx0="}));
        QCOMPARE(QDir(klasor).entryList(QDir::Files), QStringList{"velmira.conf"});
        QSettings sonuc(klasor + "/velmira.conf", QSettings::IniFormat);
        QCOMPARE(sonuc.value("Onizleme/Yakinlik").toString(), QString("Tam Sayfa"));
        QCOMPARE(sonuc.value("eposta/port").toString(), klasorBaskasinin ? QString() : QString("2525"));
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

int main(int argc, char **argv) {
    if (argc == 2 && QByteArray(argv[1]) == kAnaProgramBaslangici)
        return anaProgramBaslangici(argc, argv);
    QApplication uygulama(argc, argv);
    uygulama.setAttribute(Qt::AA_Use96Dpi, true);
    PlatformTesti testler;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testler, argc, argv);
}
#include "tst_platform.moc"

// Names of the shared program folder at which another user of the workstation
// has put a link to a file of the user who runs the programs, or a pipe: the
// member photo and its folder, the marker "yedek.oto", a report template, the
// key-click sound, and the designer's save and backup copy. Each window is
// driven as a user would; the file outside is left as it was, what stands at
// the name stays, nothing waits on the pipe, and a save or print refuses in
// words naming the file.
#include "Iletiler.h"
#include "KullaniciRaporla.h"
#include "Oturum.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Simgeler.h"
#include "TasarimPenceresi.h"
#include "TestOrtam.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"
#include "members/Form2.h"
#include "members/UyesilFrm.h"
#include "members/webcam.h"
#include "shell/Araclarim.h"
#include "shell/Form1.h"
#include "shell/Form88.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Is { Resim, Isaret, Sablon, Ses, TasarimKaydi, TasarimYedegi, Onizleme };

// A case that would wait for ever on a pipe ends the test program instead of
// holding it.
extern "C" void bekledi(int) {
    const char m[] = "tst_ekilenler: an operation waited on a pipe\n";
    (void)!::write(STDERR_FILENO, m, sizeof m - 1);
    ::_exit(1);
}

class BeklemeSiniri {
public:
    BeklemeSiniri() {
        std::signal(SIGALRM, bekledi);
        ::alarm(180);
    }
    ~BeklemeSiniri() { ::alarm(0); }
};

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Mode, owner, group, size, modification time and contents of each path
// (what stands there, never followed).
QStringList durum(const QStringList &yollar) {
    QStringList l;
    for (const QString &y : yollar) {
        struct stat s {};
        if (::lstat(QFile::encodeName(y).constData(), &s) != 0) {
            l << y + QStringLiteral(" yok");
            continue;
        }
        QString ne = QStringLiteral("%1 %2 %3:%4 %5 %6.%7")
                         .arg(y)
                         .arg(s.st_mode, 0, 8)
                         .arg(s.st_uid)
                         .arg(s.st_gid)
                         .arg(s.st_size)
                         .arg(s.st_mtim.tv_sec)
                         .arg(s.st_mtim.tv_nsec);
        if (S_ISLNK(s.st_mode)) ne += QStringLiteral(" -> ") + QFile::symLinkTarget(y);
        else if (S_ISREG(s.st_mode)) ne += QStringLiteral(" ") + QString::number(qHash(oku(y)));
        l << ne;
    }
    return l;
}

// Whether some process holds the pipe open for reading (or waits to).
bool okuyanVar(const QString &boru) {
    const int fd = ::open(QFile::encodeName(boru).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

QString sonMesaj() {
    const auto &m = Servis::Test().mesajlar;
    return m.isEmpty() ? QString() : m.last().metin;
}

// The main window signed in as the shipped account, shown with its list filled.
Form1 *anaPencere() {
    Form1 *ana = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz(QStringLiteral("TEST-1"));
    ana->setWindowState(Qt::WindowNoState);
    ana->resize(1400, 900);
    ana->show();
    if (!QTest::qWaitForWindowExposed(ana)) qWarning("the main window is not shown");
    ana->DetayliAra();
    return ana;
}

// A designer window with the template open.
std::unique_ptr<TasarimPenceresi> tasarimci(const QString &yol) {
    Iletiler::Test() = Iletiler::TestDurumu{};
    Iletiler::Test().etkin = true;
    auto p = std::make_unique<TasarimPenceresi>();
    p->show();
    p->Ac(yol);
    return p;
}

} // namespace

class EkilenlerTesti : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Servis::Test().modalIsleyici = nullptr;
        Oturum::KullaniciYaz(QString());
    }

    void ekilenIzlenmez_data() {
        QTest::addColumn<int>("is");
        QTest::addColumn<QString>("ad");      // the name planted, below the program folder
        QTest::addColumn<QString>("ekilen");  // "baglanti", "boru" or "klasor" (the photo folder a link)
        QTest::addColumn<QString>("neden");   // the refusal in words
        const QString baglanti = QStringLiteral("BU BİR BAĞLANTI, DOSYA DEĞİL");
        const QString boru = QStringLiteral("BU NORMAL BİR DOSYA DEĞİL");
        const struct {
            Is is;
            const char *satir, *ad;
        } adlar[] = {
            {Is::Resim, "üye resmi", "myPic/Pic1.jpg"},
            {Is::Isaret, "yedek.oto", "yedek.oto"},
            {Is::Sablon, "döküm şablonu", "kullanici_raporu.fr3"},
            {Is::Ses, "tuş sesi", "tus.ses"},
            {Is::TasarimKaydi, "tasarımcının kaydı", "a4_etiket.fr3"},
            {Is::TasarimYedegi, "tasarımcının yedeği", "a4_etiket.fr3.bak"},
            {Is::Onizleme, "önizlenen şablon", "uye_karti.fr3"},
        };
        for (const auto &a : adlar) {
            QTest::addRow("%s bağlantı", a.satir) << int(a.is) << QString::fromUtf8(a.ad) << "baglanti" << baglanti;
            QTest::addRow("%s boru", a.satir) << int(a.is) << QString::fromUtf8(a.ad) << "boru" << boru;
        }
        QTest::newRow("resim klasörü bağlantı") << int(Is::Resim) << "myPic/Pic1.jpg" << "klasor"
                                                << "YOLDA BİR BAĞLANTI VAR; PROGRAM BAĞLANTILARI İZLEMEZ";
    }
    void ekilenIzlenmez() {
        QFETCH(int, is);
        QFETCH(QString, ad);
        QFETCH(QString, ekilen);
        QFETCH(QString, neden);
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        QCOMPARE(::chmod(QFile::encodeName(klasor).constData(), 0777), 0);
        const QString yol = ortam.Dosya(ad);

        // The running user's own photo and folder outside, only theirs to read.
        QTemporaryDir dis;
        const QString gizli = dis.filePath("gizli.jpg"), dizin = dis.filePath("dizin");
        QVERIFY(QDir().mkpath(dizin));
        QImage kirmizi(60, 80, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        for (const QString &d : {gizli, dizin + "/Pic1.jpg"}) {
            QVERIFY(kirmizi.save(d, "JPG"));
            QCOMPARE(::chmod(QFile::encodeName(d).constData(), 0600), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(dizin).constData(), 0700), 0);
        const QStringList disaridakiler{gizli, dizin, dizin + "/Pic1.jpg"};
        const QStringList disarisiOnce = durum(disaridakiler);

        const QString ekilenYol = ekilen == "klasor" ? ortam.Dosya("myPic") : yol;
        const auto dik = [&] {
            QFile::remove(ekilenYol);
            QDir().mkpath(QFileInfo(ekilenYol).path());
            const QByteArray y = QFile::encodeName(ekilenYol);
            if (ekilen == "boru") QCOMPARE(::mkfifo(y.constData(), 0666), 0);
            else QCOMPARE(::symlink(QFile::encodeName(ekilen == "klasor" ? dizin : gizli).constData(), y.constData()), 0);
        };
        // What the refusal must say: the file, then why.
        const auto reddedildi = [&](const QString &metin) {
            QVERIFY2(metin.contains(yol + QStringLiteral(": ") + neden), qPrintable(metin));
        };

        const BeklemeSiniri sinir;
        const auto is_ = Is(is);
        if (is_ != Is::TasarimKaydi) {
            dik();
            if (QTest::currentTestFailed()) return;
        }
        const QStringList ekilenOnce = durum({ekilenYol});

        switch (is_) {
        case Is::Resim: {
            // Member 1: shown in the main list, edited and saved, deleted.
            Baglanti(QStringLiteral("musteriler.db"))
                .Calistir(QStringLiteral("insert into KAYITLAR(manuel_kod, adisoyadi, son_bakiye) values('1', 'BİR', '0,00')"));
            Form1 *ana = anaPencere();
            const auto sec = [ana] {
                const int satir = ana->ListView1->Bul(QStringLiteral("1"));
                QVERIFY(satir >= 0);
                QTest::mouseClick(ana->ListView1->viewport(), Qt::LeftButton, {},
                                  ana->ListView1->SatirDikdortgeni(satir).center());
                QCOMPARE(ana->ListView1->SeciliSatir(), satir);
            };
            sec();
            QCOMPARE(ana->Image3->pixmap().toImage(), Simgeler::FotografYok(ana->Image3->size()).toImage());

            QImage gosterilen;
            Servis::Test().modalIsleyici = [&](QWidget *w) {
                auto *f = qobject_cast<Form2 *>(w);
                QVERIFY(f);
                gosterilen = f->WebCam1->GecerliResim();
                f->Button1->click();
                f->close();
            };
            ana->Button4->click();
            QCOMPARE(gosterilen, webcam().GecerliResim()); // the placeholder: no photo
            reddedildi(sonMesaj());
            QVERIFY(sonMesaj().startsWith(QStringLiteral("HATA NO: 5\n")));

            sec();
            Servis::Test().cevaplar = {true};
            Servis::Test().modalIsleyici = [](QWidget *w) {
                auto *f = qobject_cast<UyesilFrm *>(w);
                QVERIFY(f);
                QTest::keyClicks(f->Text1, QStringLiteral("708294"));
                f->Button1->click();
            };
            ana->Button5->click();
            QCOMPARE(ana->ListView1->Bul(QStringLiteral("1")), -1);
            break;
        }
        case Is::Isaret: {
            // Opening the tools window does not take it for the marker; ticking the box is refused.
            Araclarim *a = Pencereler::Pencere<Araclarim>();
            QVERIFY(!a->Check1->isChecked());
            QVERIFY(Servis::Test().mesajlar.isEmpty());
            a->Check1->click();
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QCOMPARE(Servis::Test().mesajlar[0].baslik, QStringLiteral("HATA OLUŞTU"));
            reddedildi(sonMesaj());
            QVERIFY(!a->Check1->isChecked());
            a->close();
            // Nor does the safe exit: it ends the program without a backup.
            Form1 *ana = Pencereler::Pencere<Form1>();
            Servis::Test().cevaplar = {true};
            ana->guvenlicikis();
            QCOMPARE(Servis::Test().mesajlar.size(), 2);
            QCOMPARE(Servis::Test().cikisSayisi, 1);
            QVERIFY(!ana->yedekleme->isVisible());
            break;
        }
        case Is::Sablon: {
            // "DÖKÜM AL" of the activity log.
            Baglanti(QStringLiteral("parola.db"))
                .Calistir(QStringLiteral("insert into KULLANICI_HAREKETLER(kullanici_adi, yapilan_islem, tarih) "
                                         "values('TEST-1', 'GİRİŞ', ?)"),
                          {QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))});
            auto *f = Pencereler::Pencere<KullaniciRaporla>();
            f->show();
            f->Combo1->setCurrentIndex(0);
            QCOMPARE(f->ListView1->topLevelItemCount(), 1);
            f->Button5->click();
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            reddedildi(sonMesaj());
            QVERIFY(Servis::Test().baslatilanlar.isEmpty());
            break;
        }
        case Is::Ses: {
            // The digit pad with the real key-click: the digit goes in, silently.
            Servis::Test().gercekPlatform = true;
            Form88 *f = Pencereler::Pencere<Form88>();
            f->show();
            f->letter[0]->click();
            QCOMPARE(f->xpText1->text(), QStringLiteral("1"));
            QTest::qWait(200); // time for a loader of its own to reach the file
            QVERIFY(Servis::Test().mesajlar.isEmpty());
            break;
        }
        case Is::TasarimKaydi:
        case Is::TasarimYedegi: {
            // Saved (F2) after the name was taken while the template was open.
            const QString sablon = ortam.Dosya(QStringLiteral("a4_etiket.fr3"));
            const QByteArray ilk = oku(sablon);
            auto p = tasarimci(sablon);
            QVERIFY(p->Belge());
            if (is_ == Is::TasarimKaydi) {
                dik();
                if (QTest::currentTestFailed()) return;
            }
            const QStringList ekilenAcikken = durum({ekilenYol});
            p->findChild<QAction *>(QStringLiteral("Kaydet"))->trigger();
            QCOMPARE(Iletiler::Test().iletiler.size(), 1);
            const QString metin = Iletiler::Test().iletiler[0].metin;
            QVERIFY2(metin.startsWith(QStringLiteral("ŞABLON KAYDEDİLEMEDİ!")), qPrintable(metin));
            reddedildi(metin);
            QCOMPARE(durum({ekilenYol}), ekilenAcikken);
            if (is_ == Is::TasarimYedegi) QCOMPARE(oku(sablon), ilk);
            else QVERIFY(!QFileInfo::exists(sablon + QStringLiteral(".bak")));
            p->close();
            break;
        }
        case Is::Onizleme: {
            // The preview program started with the template's path.
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("RAPORLA_KAPAT"), QStringLiteral("1"));
            env.insert(QStringLiteral("VELMIRA_KLASOR"), klasor);
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(VELMIRA_PROGRAM_DIR "/raporla"), {yol});
            const bool bitti = p.waitForFinished(120000);
            if (!bitti) p.kill();
            QVERIFY(bitti);
            const QStringList satirlar =
                QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(satirlar.size(), 1);
            QVERIFY2(satirlar[0].startsWith(QStringLiteral("MESAJ\tÖNİZLEME\t")), qPrintable(satirlar[0]));
            reddedildi(satirlar[0]);
            break;
        }
        }
        if (QTest::currentTestFailed()) return;

        QCOMPARE(durum(disaridakiler), disarisiOnce);
        if (is_ != Is::TasarimKaydi) QCOMPARE(durum({ekilenYol}), ekilenOnce);
        if (ekilen == "boru") QVERIFY2(!okuyanVar(ekilenYol), "the pipe was opened");
    }
};

QTEST_MAIN(EkilenlerTesti)
#include "tst_ekilenler.moc"

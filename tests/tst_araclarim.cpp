// The tools menu: compaction of the database files driven from its button,
// the automatic-backup switch and the buttons that open other windows.
#include "Oturum.h"
#include "shell/Araclarim.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SuperAdmin.h"
#include "TestOrtam.h"
#include "VeritabaniSikistir.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Fills a table with wide rows and deletes most of them, so that the file
// holds many free pages; returns the number of rows left.
int seyrekDoldur(const QString &dosya, const QString &tablo, const QString &sutun) {
    Baglanti b(dosya);
    const QString dolgu(400, QLatin1Char('x'));
    b.Islem([&] {
        for (int i = 0; i < 2000; ++i)
            b.Calistir(QStringLiteral("insert into %1(%2) values(?)").arg(tablo, sutun), {dolgu + QString::number(i)});
    });
    b.Calistir(QStringLiteral("delete from %1 where rowid % 10 <> 0").arg(tablo));
    return b.Deger(QStringLiteral("select count(*) from %1").arg(tablo)).toInt();
}

// Whether the file opens and reads with the given key (none: plain file).
bool anahtarlaAcilir(const QString &yol, const QByteArray &anahtar) {
    try {
        sqlite3_close_v2(Baglanti::DosyaAc(yol, QString::fromUtf8(anahtar), Baglanti::AcmaKipi::Oku));
        return true;
    } catch (const VeriHatasi &) {
        return false;
    }
}

QStringList mesajMetinleri() {
    QStringList m;
    for (const auto &k : Servis::Test().mesajlar) m.append(k.metin);
    return m;
}

} // namespace

class AraclarimTesti : public QObject {
    Q_OBJECT

private slots:
    // The compaction button shrinks the files, keeps every row and the key,
    // shows its two messages and closes the tools window.
    void bakimDosyalariKuculturVeSatirlariKorur() {
        TestOrtam ortam;
        const int cariKalan = seyrekDoldur("data.db", "CARIKART", "uye_adi");
        {
            Baglanti fr("FRData.db");
            fr.Calistir("create table TABLO_GLR (S1 TEXT)");
        }
        const int raporKalan = seyrekDoldur("FRData.db", "TABLO_GLR", "S1");
        // A file by the old temporary name, left from some earlier run, is no
        // concern of the compaction.
        QFile kalinti(ortam.Dosya("Temp.db"));
        QVERIFY(kalinti.open(QIODevice::WriteOnly));
        kalinti.write("yarım kalmış kopya");
        kalinti.close();
        Baglanti::HepsiniKapat();
        const qint64 dataOnce = QFileInfo(ortam.Dosya("data.db")).size();
        const qint64 frOnce = QFileInfo(ortam.Dosya("FRData.db")).size();

        QPointer<Araclarim> a = Pencereler::Pencere<Araclarim>();
        a->show();
        a->Button2->click();

        QCOMPARE(mesajMetinleri(),
                 QStringList({QString::fromUtf8("PROGRAMA AİT BÜTÜN VERİTABANLARINA OTOMATİK BAKIM YAPARARAK HIZ VE "
                                                "PERFORMANSI ARTIRIR."),
                              QString::fromUtf8("BAKIM İŞLEMİ TAMAMLANMIŞTIR.")}));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString::fromUtf8("BAKIM İŞLEMİ"));
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString::fromUtf8("İŞLEM TAMAM"));
        QTRY_VERIFY(a.isNull());

        QVERIFY(QFileInfo(ortam.Dosya("data.db")).size() < dataOnce / 4);
        QVERIFY(QFileInfo(ortam.Dosya("FRData.db")).size() < frOnce / 4);
        QVERIFY(anahtarlaAcilir(ortam.Dosya("data.db"), Ayarlar::VeritabaniSifresi().toUtf8()));
        QVERIFY(!anahtarlaAcilir(ortam.Dosya("data.db"), {}));
        QVERIFY(anahtarlaAcilir(ortam.Dosya("FRData.db"), {}));
        QVERIFY(anahtarlaAcilir(ortam.Dosya("musteriler.db"), Ayarlar::VeritabaniSifresi().toUtf8()));
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from CARIKART").toInt(), cariKalan);
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR").toInt(), raporKalan);
        QCOMPARE(Baglanti("data.db").Deger("select uye_adi from CARIKART order by otokod desc"),
                 QString(400, 'x') + "1999");
        QVERIFY(QFile::exists(ortam.Dosya("Temp.db")));
    }

    // A file that cannot be compacted shows its own message; the others are
    // still compacted, and the closing message names the failed file instead
    // of reporting the run as done.
    void bozukDosyaDigerleriniDurdurmaz_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("icerik"); // empty: the file is missing
        QTest::newRow("eksik dosya") << "notlar.db" << QByteArray();
        QTest::newRow("veritabanı değil") << "gelirgider.db" << QByteArray("bu bir veritabanı değil");
    }
    void bozukDosyaDigerleriniDurdurmaz() {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, icerik);
        TestOrtam ortam;
        QFile::remove(ortam.Dosya(dosya));
        if (!icerik.isEmpty()) {
            QFile f(ortam.Dosya(dosya));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        const int kalan = seyrekDoldur("personel.db", "DATA", "adisoyadi");
        Baglanti::HepsiniKapat();
        const qint64 once = QFileInfo(ortam.Dosya("personel.db")).size();

        VeritabanlarinaBakimYap();

        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[1].baslik, QString::fromUtf8("HATA OLUŞTU"));
        QCOMPARE(m[1].simge, Servis::Simge::Uyari);
        QVERIFY(!m[1].metin.isEmpty());
        QCOMPARE(m[2].metin, QString::fromUtf8("BAKIM İŞLEMİ TAMAMLANAMADI!\nBAKIM YAPILAMAYAN VERİTABANLARI: ") + dosya);
        QCOMPARE(m[2].baslik, QString::fromUtf8("BAKIM İŞLEMİ"));
        QCOMPARE(m[2].simge, Servis::Simge::Uyari);
        // personel.db comes after the failed file in the list.
        QVERIFY(QFileInfo(ortam.Dosya("personel.db")).size() < once);
        QCOMPARE(Baglanti("personel.db").Deger("select count(*) from DATA").toInt(), kalan);
        if (icerik.isEmpty()) QVERIFY(!QFile::exists(ortam.Dosya(dosya)));
        else {
            QFile f(ortam.Dosya(dosya));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), icerik);
        }
    }

    // The switch lives only in the marker file "yedek.oto".
    void otomatikYedekSecenegiIsaretDosyasini() {
        TestOrtam ortam;
        const QString isaret = ortam.Dosya("yedek.oto");
        Araclarim *a = Pencereler::Pencere<Araclarim>();
        QVERIFY(!a->Check1->isChecked());
        a->Check1->click();
        QVERIFY(QFileInfo(isaret).isFile());
        QCOMPARE(QFileInfo(isaret).size(), 0);
        QVERIFY(OtomatikYedekAcikMi());
        a->Check1->click();
        QVERIFY(!QFile::exists(isaret));
        QVERIFY(!OtomatikYedekAcikMi());
        a->close();

        // Opening the window with a marker present ticks the box and leaves an
        // empty marker.
        QFile f(isaret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("eski içerik");
        f.close();
        QTRY_VERIFY(!Pencereler::YukluMu<Araclarim>());
        a = Pencereler::Pencere<Araclarim>();
        QVERIFY(a->Check1->isChecked());
        QCOMPARE(QFileInfo(isaret).size(), 0);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // The backup button shows the backup window modally, the remote-support
    // button opens the address of its setting; both leave the window open.
    // Esc presses the close button, and closing writes an activity-log row.
    void digerDugmelerPencereyiAcikBirakir() {
        TestOrtam ortam;
        Araclarim *a = Pencereler::Pencere<Araclarim>();
        a->show();
        a->Button4->click();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 1);
        QVERIFY(qobject_cast<Yedek_Al_2012 *>(Servis::Test().modalGosterilenler[0]));
        Pencereler::Pencere<Yedek_Al_2012>()->close();
        a->Button8->click();
        QCOMPARE(Servis::Test().modalGosterilenler.size(), 2);
        QVERIFY(qobject_cast<SuperAdmin *>(Servis::Test().modalGosterilenler[1]));
        Pencereler::Pencere<SuperAdmin>()->close();

        a->Button5->click();
        QVERIFY(!UzakDestekAdresi().isEmpty());
        QCOMPARE(Servis::Test().acilanAdresler, QStringList{UzakDestekAdresi()});
        QVERIFY(a->isVisible());

        const QString once = Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER");
        QTest::keyClick(a, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::YukluMu<Araclarim>());
        QCOMPARE(Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER").toInt(), once.toInt() + 1);
        QCOMPARE(Baglanti("parola.db").Deger("select yapilan_islem from KULLANICI_HAREKETLER order by rowid desc"),
                 QString::fromUtf8("ARAÇLAR MENÜSÜ"));
    }

    // The main window reaches the tools window, the backup window and the
    // compaction run, and its safe exit runs the automatic backup.
    void anaPencereden() {
        TestOrtam ortam;
        Form1 *ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        ana->Button13->click();
        ana->yedekelemun->trigger();
        const auto &modal = Servis::Test().modalGosterilenler;
        QCOMPARE(modal.size(), 2);
        QVERIFY(qobject_cast<Araclarim *>(modal[0]));
        QVERIFY(qobject_cast<Yedek_Al_2012 *>(modal[1]));

        const int personelKalan = seyrekDoldur("personel.db", "DATA", "adisoyadi");
        Baglanti::HepsiniKapat();
        const qint64 once = QFileInfo(ortam.Dosya("personel.db")).size();
        ana->bakimyap->trigger();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].metin, QString::fromUtf8("BAKIM İŞLEMİ TAMAMLANMIŞTIR."));
        QVERIFY(QFileInfo(ortam.Dosya("personel.db")).size() < once);
        QCOMPARE(Baglanti("personel.db").Deger("select count(*) from DATA").toInt(), personelKalan);
        QVERIFY(ana->isEnabled());

        // Safe exit with the switch on but no backup folder: the folder
        // message, then the end of the program; nothing is written.
        Servis::Test().mesajlar.clear();
        QFile(ortam.Dosya("yedek.oto")).open(QIODevice::WriteOnly);
        Servis::Test().cevaplar = {true};
        ana->guvenlicikis();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString::fromUtf8("KLASÖR SEÇ"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);

        // With a folder the archive is written.
        QTemporaryDir hedef;
        Baglanti("parola.db").Calistir("update Yedek_Adresi set YedekYolu = ?", {hedef.path()});
        Pencereler::Pencere<Yedek_Al_2012>()->Yolu_Bul();
        Servis::Test().cevaplar = {true};
        ana->guvenlicikis();
        QCOMPARE(Servis::Test().mesajlar.size(), 3);
        QCOMPARE(QDir(hedef.path()).entryList({"QDX*.zip"}, QDir::Files).size(), 1);
        QCOMPARE(ana->ipucu->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı."));
    }
};

QTEST_MAIN(AraclarimTesti)
#include "tst_araclarim.moc"

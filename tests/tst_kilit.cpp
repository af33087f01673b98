// Permissions applied to the main window and the screen lock: the disabling
// pass for every flag, the enabling pass at an unlock, and the lock window
// driven through its controls.
#include "Oturum.h"
#include "shell/EkranKilidi.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "Yetkiler.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/UyesilFrm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// A user with every flag at 1 but those given.
void kullaniciEkle(const QString &ad, const QString &sifre, const QMap<QString, QString> &farkli = {}) {
    QStringList sutunlar{"kullanici_adi", "sifresi"};
    QVariantList degerler{ad, Parola::Ozet(sifre)};
    for (const YetkiBayragi &b : YetkiBayraklari()) {
        sutunlar << QLatin1String(b.sutun);
        degerler << farkli.value(QLatin1String(b.sutun), "1");
    }
    QStringList yerler(sutunlar.size(), "?");
    Baglanti("parola.db").Calistir(
        QString("insert into KULLANICILAR (%1) values (%2)").arg(sutunlar.join(','), yerler.join(',')), degerler);
}

bool etkinMi(QObject *o) {
    if (auto *m = qobject_cast<QMenu *>(o)) return m->menuAction()->isEnabled() && m->isEnabled();
    if (auto *w = qobject_cast<QWidget *>(o)) return w->isEnabled();
    if (auto *a = qobject_cast<QAction *>(o)) return a->isEnabled();
    return false;
}

// The main window's controls of the permission table with their flag.
QList<QPair<QString, QString>> anaPencereKontrolleri() {
    QList<QPair<QString, QString>> k;
    for (const YetkiSatiri &s : YetkiTablosu())
        for (const char *ad : s.kontroller)
            if (QLatin1String(ad).startsWith(QLatin1String("Form1.")))
                k.append({QLatin1String(s.bayrak), QLatin1String(ad).mid(6)});
    return k;
}

// Enabled state of every main-window control of the table, by flag.
void kontrolleriDogrula(Form1 *ana, const QSet<QString> &kapaliBayraklar) {
    for (const auto &[bayrak, ad] : anaPencereKontrolleri()) {
        QObject *o = ana->findChild<QObject *>(ad);
        QVERIFY2(o, qPrintable("missing control " + ad));
        QVERIFY2(etkinMi(o) == !kapaliBayraklar.contains(bayrak), qPrintable(bayrak + " / " + ad));
    }
}

Form1 *anaPencere(const QString &kullanici) {
    Form1 *ana = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz(kullanici);
    return ana;
}

void tusla(EkranKilidi *k, const QString &rakamlar) {
    for (QChar c : rakamlar) k->letter[c.digitValue()]->click();
}
} // namespace

class KilitTesti : public QObject {
    Q_OBJECT

private slots:
    void sifirBayrakKontrolleriniKapatir_data() {
        QTest::addColumn<QString>("bayrak");
        for (const YetkiBayragi &b : YetkiBayraklari()) QTest::newRow(b.sutun) << QString::fromLatin1(b.sutun);
    }
    void sifirBayrakKontrolleriniKapatir() {
        QFETCH(QString, bayrak);
        TestOrtam o;
        kullaniciEkle("Deneme", "123456", {{bayrak, "0"}});
        Form1 *ana = anaPencere("Deneme");
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {bayrak});
        QCOMPARE(YetkiVarMi(bayrak), false);
        QCOMPARE(YetkiVarMi(bayrak == "uyeekle" ? "uyesil" : "uyeekle"), true);
    }

    void hangiSatirlarUygulanir() {
        TestOrtam o;
        // Two rows with the current name: a flag at 0 in either disables.
        kullaniciEkle("Deneme", "123456", {{"uyeekle", "0"}});
        kullaniciEkle("Deneme", "123456", {{"uyesil", "0"}});
        // A name that differs only in case does not apply; an empty flag changes nothing.
        kullaniciEkle("deneme", "123456", {{"stoklar", "0"}});
        Baglanti("parola.db").Calistir("update KULLANICILAR set raporlar = NULL where kullanici_adi = 'Deneme'");
        Form1 *ana = anaPencere("Deneme");
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {"uyeekle", "uyesil"});
        // The disabling pass never enables; the enabling pass does.
        Baglanti("parola.db").Calistir("update KULLANICILAR set uyeekle = '1', uyesil = '1'");
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {"uyeekle", "uyesil"});
        YetkileriAc();
        kontrolleriDogrula(ana, {});
        // A flag that holds no number forbids its commands.
        QVERIFY(!YetkiVarMi("raporlar"));
        QVERIFY(YetkiVarMi("stoklar"));
        // A user no row names: the passes change nothing, and no command runs.
        Oturum::KullaniciYaz("Kimse");
        Baglanti("parola.db").Calistir("update KULLANICILAR set uyeekle = '0'");
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {});
        QVERIFY(!YetkiVarMi("uyeekle"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    void yeniYuklenenPencereKendiSatirlariniUygular() {
        TestOrtam o;
        kullaniciEkle("Deneme", "123456", {{"smsgonder", "0"}});
        Form1 *ana = anaPencere("Deneme");
        YetkileriUygula(ana);
        kontrolleriDogrula(ana, {"smsgonder"});
    }

    void digerPencerelerinSatirlari() {
        TestOrtam o;
        kullaniciEkle("Deneme", "123456", {{"urunekle", "0"}, {"islemsilme", "0"}});
        anaPencere("Deneme");
        // A window loaded anew applies its own rows.
        QWidget urunler;
        urunler.setObjectName("Form21");
        auto *ekleDugmesi = new QPushButton(&urunler);
        ekleDugmesi->setObjectName("Button16");
        auto *ekleMenusu = new QAction(&urunler);
        ekleMenusu->setObjectName("urunekle");
        auto *duzenle = new QPushButton(&urunler);
        duzenle->setObjectName("Button3");
        YetkileriUygula(&urunler);
        QVERIFY(!ekleDugmesi->isEnabled());
        QVERIFY(!ekleMenusu->isEnabled());
        QVERIFY(duzenle->isEnabled());
        // A loaded, hidden window meets the main window's passes.
        QWidget satislar;
        satislar.setObjectName("Form17");
        auto *iptal = new QPushButton(&satislar);
        iptal->setObjectName("Button4");
        Pencereler::Pencere<Form1>()->YetkileriYukle();
        QVERIFY(!iptal->isEnabled());
        Baglanti("parola.db").Calistir("update KULLANICILAR set islemsilme = '1'");
        YetkileriAc();
        QVERIFY(iptal->isEnabled());
        QVERIFY(!ekleDugmesi->isEnabled());
    }

    // The member edit and delete commands check the flag when they run, not
    // only through the enabled state of their button.
    void yetkisizUyeKomutlariCalismaz_data() {
        QTest::addColumn<QString>("bayrak");
        QTest::addColumn<bool>("duzenle"); // true: the edit command, false: the delete
        QTest::newRow("uyeduzenle 0") << "uyeduzenle" << true;
        QTest::newRow("uyesil 0") << "uyesil" << false;
        QTest::newRow("uyesil 0, duzenle") << "uyesil" << true;
    }
    void yetkisizUyeKomutlariCalismaz() {
        QFETCH(QString, bayrak);
        QFETCH(bool, duzenle);
        TestOrtam o;
        kullaniciEkle("Deneme", "123456", {{bayrak, "0"}});
        Baglanti("musteriler.db").Calistir("insert into KAYITLAR(manuel_kod, adisoyadi) values('5', 'ÜYE')");
        Form1 *ana = anaPencere("Deneme");
        ana->DetayliAra();
        ana->ListView1->SeciliSatiriYap(0);
        Servis::Test().modalIsleyici = [](QWidget *w) { w->close(); };
        if (duzenle) ana->MusteriDuzenle();
        else UyesilFrm::Ac();
        const bool izinli = QLatin1String(duzenle ? "uyeduzenle" : "uyesil") != bayrak;
        QCOMPARE(Servis::Test().modalGosterilenler.size(), izinli ? 1 : 0);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // The main window's window-opening commands check their flag when they run:
    // a command fired while its control is still enabled opens nothing for a
    // user whose flag is 0, and opens its window for one whose flag is 1.
    void anaPencereKomutlariBayragaBakar_data() {
        QTest::addColumn<QString>("bayrak");
        QTest::addColumn<QString>("kontrol");
        QTest::newRow("uyeekle") << "uyeekle" << "Button3";
        QTest::newRow("raporlar button") << "raporlar" << "Button8";
        QTest::newRow("raporlar item") << "raporlar" << "kullrapors";
        QTest::newRow("araclar") << "araclar" << "Button13";
        QTest::newRow("araclar backup") << "araclar" << "yedekelemun";
        QTest::newRow("superadmin") << "superadmin" << "superadmins";
        QTest::newRow("gruplar") << "gruplar" << "gruplar1";
        QTest::newRow("meslekler") << "meslekler" << "meslekler1";
        QTest::newRow("bolgeler") << "bolgeler" << "bolgeler1";
        QTest::newRow("uygulamalar") << "uygulamalar" << "uygulamalar1";
        QTest::newRow("estetisyenler") << "estetisyenler" << "estetisyenler1";
        QTest::newRow("seanslar") << "seanslar" << "seanslar1";
    }
    void anaPencereKomutlariBayragaBakar() {
        QFETCH(QString, bayrak);
        QFETCH(QString, kontrol);
        TestOrtam o;
        kullaniciEkle("Kapali", "123456", {{bayrak, "0"}});
        kullaniciEkle("Acik", "654321", {});
        kullaniciEkle("Silinen", "111111", {});
        Servis::Test().modalIsleyici = [](QWidget *w) { w->close(); };
        // "Silinen" loses its row while signed in.
        for (const char *ad : {"Kapali", "Acik", "Silinen"}) {
            Form1 *ana = anaPencere(QLatin1String(ad));
            if (QLatin1String(ad) == QLatin1String("Silinen"))
                Baglanti("parola.db").Calistir("delete from KULLANICILAR where kullanici_adi = ?", {ad});
            Servis::Test().modalGosterilenler.clear();
            QObject *k = ana->findChild<QObject *>(kontrol);
            QVERIFY2(k, qPrintable(kontrol));
            if (auto *d = qobject_cast<QPushButton *>(k)) d->click();
            else qobject_cast<QAction *>(k)->trigger();
            QCOMPARE(Servis::Test().modalGosterilenler.size(), QLatin1String(ad) == QLatin1String("Acik") ? 1 : 0);
        }
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // Permissions that cannot be read allow nothing: the command says why once
    // and opens no window.
    void okunamayanYetkiKomutuCalistirmaz() {
        TestOrtam o;
        Form1 *ana = anaPencere("TEST-1");
        Servis::Test().modalIsleyici = [](QWidget *w) { w->close(); };
        Baglanti("parola.db").Calistir("alter table KULLANICILAR rename to ESKI");
        ana->Button3->click();
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.contains("KULLANICILAR"));
    }

    void kilitlenirVeBaskasiAcar() {
        TestOrtam o;
        kullaniciEkle("Berna", "424242", {{"uyeekle", "0"}, {"smsgonder", "0"}, {"araclar", "0"}});
        Form1 *ana = anaPencere("TEST-1");
        ana->show();
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {});

        int gosterim = 0;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            auto *k = qobject_cast<EkranKilidi *>(w);
            QVERIFY(k);
            ++gosterim;
            QVERIFY(k->isVisible());
            QCOMPARE(k->windowTitle(), QString("EKRAN KİLİDİ DEVREDE"));
            QVERIFY(ana->isHidden());
            QVERIFY(!k->aicAlphaImage1->pixmap().isNull());
            QCOMPARE(k->aicAlphaImage1->pixmap().size(), ana->grab().size());
            QVERIFY(k->Picture1->pixmap().isNull());
            QVERIFY(!QFile::exists(o.Dosya("ekran_kilit.jpg")));
            QCOMPARE(k->Combo1->count(), 2);
            QVERIFY(k->kullanici_sifresi->text().isEmpty());
            // Closing is refused; Esc does nothing.
            k->close();
            QVERIFY(k->isVisible());
            QCOMPARE(Servis::Test().mesajlar.last().metin, QString("KULLANICI SEÇİN"));
            QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Bilgi);
            QTest::keyClick(k, Qt::Key_Escape);
            QVERIFY(k->isVisible());
            if (gosterim == 1) {
                QCOMPARE(k->Combo1->currentIndex(), -1);
                // B picks B's name; a wrong password does nothing.
                k->Combo1->setCurrentText("Berna");
                tusla(k, "424243");
                k->Button17->click();
                QVERIFY(k->isVisible());
                QCOMPARE(ana->Kullanici_Kim->text(), QString("TEST-1"));
                k->back->click();
                tusla(k, "424242");
                QTest::keyClick(k->kullanici_sifresi, Qt::Key_Return); // Enter presses "Kilidi Aç"
            } else {
                QCOMPARE(k->Combo1->currentText(), QString("Berna")); // the last choice stays
                k->Combo1->setCurrentText("TEST-1");
                QTest::keyClicks(k->kullanici_sifresi, "708294");
                k->Button17->click();
            }
            QVERIFY(k->isHidden());
        };
        ana->EkraniKilitle();
        QCOMPARE(gosterim, 1);
        QCOMPARE(ana->Kullanici_Kim->text(), QString("Berna"));
        QVERIFY(ana->isVisible());
        // The activation of the main window runs the disabling pass for B.
        ana->activateWindow();
        QTRY_VERIFY(!ana->Button3->isEnabled());
        kontrolleriDogrula(ana, {"uyeekle", "smsgonder", "araclar"});
        QCOMPARE(Servis::Test().mesajlar.size(), 1);

        // The tools menu is out of reach, the lock button is not. It locks again; A unlocks and everything A may use is back.
        ana->Button19->click();
        QCOMPARE(gosterim, 2);
        QCOMPARE(ana->Kullanici_Kim->text(), QString("TEST-1"));
        ana->YetkileriYukle();
        kontrolleriDogrula(ana, {});
        QCOMPARE(Pencereler::Pencere<EkranKilidi>()->Combo1->count(), 2);
    }

    void kullaniciSecilmedenAcilmaz() {
        TestOrtam o;
        EkranKilidi *k = Pencereler::Pencere<EkranKilidi>();
        k->show();
        tusla(k, "708294");
        k->Button17->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString("KULLANICI SEÇİN"));
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString("UYARI"));
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Dur);
        QCOMPARE(k->focusWidget(), k->Combo1);
        QVERIFY(k->isVisible());
        // A chosen name with no password: nothing at all.
        k->Combo1->setCurrentIndex(0);
        k->kullanici_sifresi->clear();
        k->Button17->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(k->isVisible());
    }

    void sifreKutusuVeRakamlar() {
        TestOrtam o;
        EkranKilidi *k = Pencereler::Pencere<EkranKilidi>();
        k->show();
        for (int i = 0; i < 10; ++i) QCOMPARE(k->letter[i]->text(), QString::number(i));
        tusla(k, "0123456789");
        QCOMPARE(k->kullanici_sifresi->text(), QString("0123456789"));
        QCOMPARE(k->kullanici_sifresi->displayText(), QString(10, '*'));
        k->back->click();
        QVERIFY(k->kullanici_sifresi->text().isEmpty());
        QCOMPARE(k->focusWidget(), k->kullanici_sifresi);
        k->Button1->click(); // "<- Sil" on an empty box
        QVERIFY(k->kullanici_sifresi->text().isEmpty());
        QTest::keyClicks(k->kullanici_sifresi, "4a2, .,9");
        QCOMPARE(k->kullanici_sifresi->text(), QString("42,9"));
        k->Button1->click();
        QCOMPARE(k->kullanici_sifresi->text(), QString("42,"));
        QCOMPARE(Servis::Test().calinanSesler.size(), 0); // the pad plays no click
    }

    void goruntuYoksaKilitlenmez() {
        TestOrtam o;
        Form1 *ana = anaPencere("TEST-1");
        ana->show();
        EkranKilidi *k = Pencereler::Pencere<EkranKilidi>();
        k->EkranKilitliformu();
        QVERIFY(k->isHidden());
        QVERIFY(ana->isVisible());
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
    }
};

QTEST_MAIN(KilitTesti)
#include "tst_kilit.moc"

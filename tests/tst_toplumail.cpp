// The bulk e-mail composer and the SMTP settings, driven as a user does:
// the recipient loaders, the picker, removal, attachments, the size rule,
// the openers, and the settings window read back from musteriler.db.
#include "Oturum.h"
#include "Araclar.h"
#include "shell/Araclarim.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "AyarDosyasi.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/Form2.h"
#include "messaging/DHTMLEdit.h"
#include "messaging/Form44.h"
#include "messaging/Form80.h"
#include "messaging/TopluMail.h"
#include "messaging/cekirdek/HesapParolasi.h"
#include "messaging/cekirdek/MailGonderimi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

void uyeEkle(const QString &kod, const QString &ad, const QString &email, const QString &bakiye = "0,00",
             const QString &dogum = "01.01.1990") {
    Baglanti("musteriler.db")
        .Calistir(
            "insert into KAYITLAR(manuel_kod, adisoyadi, email, son_bakiye, dogum_tarihi) values(?,?,?,?,?)",
            {kod, ad, email, bakiye, dogum});
}

// Saves a window's picture to VELMIRA_EKRAN when it names a folder, to be looked at.
void ekranaKaydet(QWidget *w, const QString &ad) {
    if (const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN"); !klasor.isEmpty()) {
        QCoreApplication::processEvents();
        w->grab().save(klasor + '/' + ad + ".png");
    }
}

QStringList mesajlar() {
    QStringList m;
    for (const auto &k : Servis::Test().mesajlar)
        m << k.metin;
    return m;
}

// Double-clicks a list at a row, or below its rows (-1).
void ciftTikla(ListView *l, int satir) {
    l->scrollToTop();
    const QPoint yer =
        satir >= 0 ? l->SatirDikdortgeni(satir).center() : QPoint(10, l->viewport()->height() - 3);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, yer);
}

Satir emailSatiri() {
    return Baglanti("musteriler.db").Sec("select smtp, kadi, sifre from EMAIL").value(0);
}

// The main window with the test user signed in.
Form1 *anaPencere() {
    Form1 *f = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz("TEST-1");
    return f;
}

// The picker shown from the composer, driven by `islem` while it is open.
void secicideCalis(TopluMail *t, const std::function<void(Form80 *)> &islem) {
    Servis::Test().modalIsleyici = [&](QWidget *w) {
        if (auto *f = qobject_cast<Form80 *>(w))
            islem(f);
    };
    t->Button5->click();
    Servis::Test().modalIsleyici = nullptr;
}

} // namespace

class TopluMailTesti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { DosyaSecici = nullptr; }

    // ---- the composer's recipients ----

    // Each loader replaces the list, also the row a caller handed over, with
    // its members' valid addresses in table order, and writes the count.
    void yukleyiciler_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QStringList>("adresler");
        QTest::newRow("Tüm Üyelere") << "Button3"
                                     << QStringList{"ayse@ornek.com", "bora.tan@ornek", "ece@ornek.org",
                                                    "fil@x.net"};
        QTest::newRow("Borçlu Üyelere") << "Button7" << QStringList{"ayse@ornek.com", "fil@x.net"};
        QTest::newRow("Bgn. Doğanlar") << "Button8" << QStringList{"ayse@ornek.com", "ece@ornek.org"};
    }
    void yukleyiciler() {
        QFETCH(QString, dugme);
        QFETCH(QStringList, adresler);
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2024, 5, 14), QTime(10, 0)));
        uyeEkle("1", "AYŞE", "ayse@ornek.com", "1.250,00", "14.05.1990");
        uyeEkle("2", "BORA", "bora.tan@ornek", "0,00", "15.05.1990"); // the dot before the at sign
        uyeEkle("3", "CEM", "cem.ornek.com", "5,00", "14.05.1980");   // no at sign
        uyeEkle("4", "DENİZ", "deniz@ornek", "7,00", "14.05.1970");   // no dot
        uyeEkle("5", "ECE", "ece@ornek.org", "-20,00", "14.05.2001");
        uyeEkle("6", "FİLİZ", "fil@x.net", "0,01", "13.05.1990");
        uyeEkle("7", "GÜL", "", "9,00", "14.05.1990");
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->AdresEkle("kart@uye.com", false);
        QCOMPARE(t->ListView2->SutunMetinleri(0), QStringList{"kart@uye.com"});
        QCOMPARE(t->Label4->text(), QString("0"));
        t->findChild<QPushButton *>(dugme)->click();
        QCOMPARE(t->ListView2->SutunMetinleri(0), adresler);
        QCOMPARE(t->Label4->text(), QString::number(adresler.size()));
        QVERIFY(mesajlar().isEmpty());
    }

    // A register that cannot be read shows its error and leaves the list empty.
    void yukleyiciHatasi() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->AdresEkle("kart@uye.com", false);
        Baglanti("musteriler.db").Calistir("alter table KAYITLAR rename to ESKI");
        t->Button3->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("HATA"));
        QCOMPARE(t->ListView2->SatirSayisi(), 0);
        QCOMPARE(t->Label4->text(), QString("0"));
        Servis::Test().mesajlar.clear();
        secicideCalis(t, [](Form80 *f) { QCOMPARE(f->ListView5->SatirSayisi(), 0); });
        QCOMPARE(mesajlar().size(), 1);
    }

    // A register that fails part-way: the error is shown, and the loaders
    // and the picker keep the members read before the failure.
    void yukleyiciYarida() {
        TestOrtam ortam;
        uyeEkle("1", "CEM", "cem@ornek.com", "5,00");
        uyeEkle("2", "AYŞE", "ayse@ornek.com", "5,00");
        uyeEkle("3", "BORA", "bora@ornek.com", "5,00");
        uyeEkle("4", "DENİZ", "deniz@ornek.com", "5,00");
        // The third member's address cannot be read: the statement fails there.
        Baglanti b("musteriler.db");
        b.Calistir("alter table KAYITLAR rename to KAYITLAR_ASIL");
        b.Calistir("create view KAYITLAR as select kodu, manuel_kod, adisoyadi, son_bakiye, dogum_tarihi, "
                   "case when kodu = 3 then zeroblob(kodu * 1000000000) else email end as email from KAYITLAR_ASIL");
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        for (QPushButton *d : {t->Button3, t->Button7}) {
            Servis::Test().mesajlar.clear();
            d->click();
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("HATA"));
            QCOMPARE(t->ListView2->SutunMetinleri(0), QStringList({"cem@ornek.com", "ayse@ornek.com"}));
            QCOMPARE(t->Label4->text(), QString("2"));
        }
        Servis::Test().mesajlar.clear();
        secicideCalis(t, [](Form80 *f) {
            QCOMPARE(f->ListView5->SutunMetinleri(1), QStringList({"AYŞE", "CEM"}));
        });
        QCOMPARE(mesajlar().size(), 1);
    }

    // A double-click removes the row under the pointer; below the rows it
    // removes nothing; on the empty list it says there is nothing to remove.
    void alicilariCikarma() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        ciftTikla(t->ListView2, -1);
        QCOMPARE(mesajlar(), QStringList{"LİSTEDEN ÇIKARTILACAK E-POSTA ADRESİ YOK!"});
        QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("UYARI!"));
        QCOMPARE(Servis::Test().mesajlar.first().simge, Servis::Simge::Bilgi);
        Servis::Test().mesajlar.clear();
        for (const char *a : {"a@b.c", "d@e.f", "g@h.i"})
            t->AdresEkle(a, false);
        ciftTikla(t->ListView2, 1);
        QCOMPARE(t->ListView2->SutunMetinleri(0), QStringList({"a@b.c", "g@h.i"}));
        QCOMPARE(t->Label4->text(), QString("2"));
        ciftTikla(t->ListView2, -1);
        QCOMPARE(t->ListView2->SatirSayisi(), 2);
        QVERIFY(mesajlar().isEmpty());
    }

    // The picker lists every member, those without an address too; a
    // double-click adds a valid address (the same one twice gives two rows)
    // and passes over an invalid one without a word; both counts follow.
    void secici() {
        TestOrtam ortam;
        uyeEkle("12", "ZEYNEP ŞAHİN", "zeynep@ornek.com");
        uyeEkle("3", "ALİ VELİ", "");
        uyeEkle("7", "ÇAĞLA ÖZ", "cagla-ornek");
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        for (const char *a : {"1@a.b", "2@a.b", "3@a.b", "4@a.b", "5@a.b"})
            t->AdresEkle(a, true);
        QCOMPARE(t->Label4->text(), QString("5"));
        bool acildi = false;
        secicideCalis(t, [&](Form80 *f) {
            acildi = true;
            QCOMPARE(f->windowTitle(), QString("HIZLI ÜYE LİSTESİNDEN SEÇ"));
            QCOMPARE(f->ListView5->SutunMetinleri(1), QStringList({"ALİ VELİ", "ÇAĞLA ÖZ", "ZEYNEP ŞAHİN"}));
            QCOMPARE(f->ListView5->SutunMetinleri(0), QStringList({"3", "7", "12"}));
            QCOMPARE(f->ListView5->SutunMetinleri(2), QStringList({"", "cagla-ornek", "zeynep@ornek.com"}));
            QCOMPARE(f->Label3->text(), QString("0"));
            ciftTikla(f->ListView5, 0);
            ciftTikla(f->ListView5, 1);
            QCOMPARE(t->ListView2->SatirSayisi(), 5);
            QCOMPARE(f->Label3->text(), QString("0"));
            ciftTikla(f->ListView5, 2);
            QCOMPARE(t->Label4->text(), QString("6"));
            QCOMPARE(f->Label3->text(), QString("6"));
            ciftTikla(f->ListView5, 2);
            QCOMPARE(t->ListView2->SutunMetinleri(0).mid(5),
                     QStringList({"zeynep@ornek.com", "zeynep@ornek.com"}));
            QCOMPARE(f->Label3->text(), QString("7"));
            ekranaKaydet(f, "form80");
            // The keyword finds names in Turkish upper case, and Enter searches.
            f->Text3->setText("çağla");
            QTest::keyClick(f->Text3, Qt::Key_Return);
            QCOMPARE(f->ListView5->SutunMetinleri(1), QStringList{"ÇAĞLA ÖZ"});
            QTest::keyClick(f, Qt::Key_Escape);
        });
        QVERIFY(acildi);
        QTRY_VERIFY(!Pencereler::YukluMu<Form80>());
        QVERIFY(mesajlar().isEmpty());
    }

    void seciciBosListe() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        secicideCalis(t, [](Form80 *f) {
            QCOMPARE(f->ListView5->SatirSayisi(), 0);
            ciftTikla(f->ListView5, -1);
        });
        QCOMPARE(mesajlar(), QStringList{"KAYITLI ÜYE YOK!"});
        QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("UYARI!"));
    }

    // "Dosya Ekle" lists the chosen file; a cancel adds nothing, also after
    // an earlier file; "Dosyayı Sil" removes the selected row and does
    // nothing on an empty list.
    void ekler() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        t->Button2->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 0);
        DosyaSecici = [](const QString &, const QString &) { return QString(); };
        t->Button1->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 0);
        const QString dosya = ortam.Dosya("FRData.db");
        DosyaSecici = [&](const QString &, const QString &) { return dosya; };
        t->Button1->click();
        t->Button1->click();
        QCOMPARE(t->ListView1->SutunMetinleri(0), QStringList({dosya, dosya}));
        DosyaSecici = [](const QString &, const QString &) { return QString(); };
        t->Button1->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 2);
        t->ListView1->SeciliSatiriYap(1);
        t->Button2->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 1);
        t->ListView1->SeciliSatiriYap(-1);
        t->Button2->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 1);
        QVERIFY(mesajlar().isEmpty());
    }

    // The editor follows the window: width less 200 twips, height less 5000
    // twips; a height that would be negative is left as it was.
    void boyutKurali() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        const int yatay = qRound(200 * t->logicalDpiY() / 1440.0);
        const int dikey = qRound(5000 * t->logicalDpiY() / 1440.0);
        const QPoint gonderYeri = t->Command1->mapTo(t, QPoint());
        t->resize(1100, 760);
        QTRY_COMPARE(t->DHTMLEdit1->size(), QSize(1100 - yatay, 760 - dikey));
        const int onceki = t->DHTMLEdit1->height();
        t->resize(900, dikey - 40);
        QTRY_COMPARE(t->DHTMLEdit1->width(), 900 - yatay);
        QCOMPARE(t->DHTMLEdit1->height(), onceki);
        // The other controls keep their places.
        QCOMPARE(t->Command1->mapTo(t, QPoint()), gonderYeri);
    }

    // The main window opens the composer under its flag, the tools and the
    // member window open the settings; "Kapat" and Esc close the composer
    // and write the activity row.
    void acanlar() {
        TestOrtam ortam;
        Form1 *f = anaPencere();
        f->epostagonder11->trigger();
        QVERIFY(Servis::Test().modalGosterilenler.contains(Pencereler::VarsaPencere<TopluMail>()));
        TopluMail *t = Pencereler::VarsaPencere<TopluMail>();
        QCOMPARE(t->windowTitle(), QString("Durnava - Toplu E-Posta Gönderici"));
        QTest::keyClick(t->Text2, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::YukluMu<TopluMail>());
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where kullanici_adi = 'TEST-1' and "
                            "yapilan_islem = 'Durnava - Toplu E-Posta Gönderici'"),
                 QString("1"));

        Baglanti("parola.db").Calistir("update KULLANICILAR set epostagonder = '0'");
        Servis::Test().modalGosterilenler.clear();
        f->Button6->click();
        QTRY_VERIFY(!Pencereler::YukluMu<TopluMail>());

        const QList<std::function<void()>> ayarAcanlar{
            [&] { f->epostaayars->trigger(); },
            [] { Pencereler::Pencere<Araclarim>()->Button3->click(); },
            [] { Pencereler::Pencere<Form2>()->aicAlphaImage2->click(); },
            [] { Pencereler::Pencere<TopluMail>()->Button4->click(); },
        };
        for (const auto &ac : ayarAcanlar) {
            Servis::Test().modalGosterilenler.clear();
            ac();
            QVERIFY(Pencereler::YukluMu<Form44>());
            QVERIFY(Servis::Test().modalGosterilenler.contains(Pencereler::VarsaPencere<Form44>()));
            Pencereler::VarsaPencere<Form44>()->close();
            QTRY_VERIFY(!Pencereler::YukluMu<Form44>());
        }
    }

    // The member card hands its member's address over as it stands (no
    // validity test) as one more row, leaves the count, and shows the
    // composer; a loader then replaces the row.
    void kartinAktarimi_data() {
        QTest::addColumn<QString>("eposta");
        QTest::newRow("adres") << "ayse@ornek.com";
        QTest::newRow("noktasız adres") << "ayse@ornek";
    }
    void kartinAktarimi() {
        QFETCH(QString, eposta);
        TestOrtam ortam;
        Form3 *k = UyeKarti::KartAc(UyeKarti::UyeEkle({.eposta = eposta}));
        QVERIFY(k);
        Servis::Test().modalGosterilenler.clear();
        k->Button15->click();
        TopluMail *t = Pencereler::VarsaPencere<TopluMail>();
        QVERIFY(t);
        QVERIFY(Servis::Test().modalGosterilenler.contains(t));
        QCOMPARE(t->ListView2->SutunMetinleri(0), QStringList{eposta});
        QCOMPARE(t->Label4->text(), QString("0"));
        t->Button3->click();
        QCOMPARE(t->ListView2->SutunMetinleri(0), eposta.contains('.') ? QStringList{eposta} : QStringList());
        QVERIFY(mesajlar().isEmpty());
    }

    // ---- the SMTP settings ----

    // Opening shows the stored row with the password masked; Enter with all
    // three boxes filled stores them without a question and closes.
    void ayarlarOkunurVeKaydedilir() {
        TestOrtam ortam;
        MailHesabiKaydet({"smtp.salon.test", "salon@salon.test", "Eski-Şifre"});
        Form44 *f = Pencereler::Pencere<Form44>();
        f->show();
        QCOMPARE(f->Text1->text(), QString("smtp.salon.test"));
        QCOMPARE(f->Text2->text(), QString("salon@salon.test"));
        QCOMPARE(f->Text3->text(), QString("Eski-Şifre"));
        QCOMPARE(f->Text3->echoMode(), QLineEdit::Password);
        ekranaKaydet(f, "form44");
        f->Text1->setText("mail.ornek.com");
        f->Text2->setText("  ");
        f->Text3->setText("Yeni Şifre");
        QTest::keyClick(f->Text3, Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{"SERVER AYARLARI GİRİLDİ."});
        QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("İŞLEM TAMAM"));
        QTRY_VERIFY(!Pencereler::YukluMu<Form44>());
        const Satir s = emailSatiri();
        QCOMPARE(s.deger(0), QString("mail.ornek.com"));
        QCOMPARE(s.deger(1), QString("  "));
        // The password is sealed at rest and opens to what was typed.
        QVERIFY(!s.deger(2).contains("Yeni"));
        QCOMPARE(HesapParolasi::Ac(s.deger(2)), std::optional<QString>("Yeni Şifre"));
        QCOMPARE(Baglanti("musteriler.db").Deger("select count(*) from EMAIL"), QString("1"));
        QCOMPARE(
            Baglanti("parola.db")
                .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = 'E-POSTA AYARLARI'"),
            QString("1"));
    }

    // The checks stop at the first empty box, with its message and the focus.
    void ayarDenetimleri_data() {
        QTest::addColumn<QString>("smtp");
        QTest::addColumn<QString>("kadi");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("sunucu boş") << ""
                                    << ""
                                    << ""
                                    << "SMTP ADRESİNİ GİRİNİZ."
                                    << "Text1";
        QTest::newRow("kullanıcı boş") << "smtp.a.b"
                                       << ""
                                       << "x"
                                       << "KULLANICI ADINI GİRİNİZ."
                                       << "Text2";
        QTest::newRow("şifre boş") << "smtp.a.b"
                                   << "k@a.b"
                                   << ""
                                   << "KULLANICI ŞİFRESİNİ GİRİNİZ."
                                   << "Text3";
    }
    void ayarDenetimleri() {
        QFETCH(QString, smtp);
        QFETCH(QString, kadi);
        QFETCH(QString, sifre);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        TestOrtam ortam;
        Form44 *f = Pencereler::Pencere<Form44>();
        f->show();
        QApplication::setActiveWindow(f);
        f->Text1->setText(smtp);
        f->Text2->setText(kadi);
        f->Text3->setText(sifre);
        f->Button1->click();
        QCOMPARE(mesajlar(), QStringList{mesaj});
        QCOMPARE(Servis::Test().mesajlar.first().baslik, QString("UYARI"));
        QCOMPARE(Servis::Test().mesajlar.first().simge, Servis::Simge::Dur);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), odak);
        QVERIFY(Pencereler::YukluMu<Form44>());
        QCOMPARE(emailSatiri().deger(0), QString());
    }

    // Esc after edits leaves the row as it was; a double-click empties a box.
    void ayarlarVazgecilir() {
        TestOrtam ortam;
        MailHesabiKaydet({"smtp.salon.test", "salon@salon.test", "sifre"});
        const Satir once = emailSatiri();
        Form44 *f = Pencereler::Pencere<Form44>();
        f->show();
        for (QLineEdit *k : {f->Text1, f->Text2, f->Text3}) {
            QTest::mouseDClick(k, Qt::LeftButton);
            QCOMPARE(k->text(), QString());
        }
        f->Text1->setText("baska.sunucu");
        QTest::keyClick(f->Text1, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::YukluMu<Form44>());
        QCOMPARE(emailSatiri().deger(0), once.deger(0));
        QCOMPARE(emailSatiri().deger(2), once.deger(2));
        QVERIFY(mesajlar().isEmpty());
    }

    // The help buttons: one box each, under the program's title.
    void yardimlar() {
        TestOrtam ortam;
        Form44 *f = Pencereler::Pencere<Form44>();
        for (QPushButton *b : {f->Button14, f->Button3, f->Button4}) {
            QCOMPARE(b->toolTip(), QString("BİLGİ"));
            b->click();
        }
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 3);
        QVERIFY(m[0].metin.startsWith("SMTP: E-posta gönderme protokolü (Simple Mail Transfer Protocol)"));
        QVERIFY(m[1].metin.startsWith(" Servis sağlayıcınızdan aldığınız kullanıcı adınızdır. Örnek: "));
        QCOMPARE(m[2].metin, QString("Servis sağlayıcınızdan aldığınız kullanıcı adınızın şifresidir."));
        for (const auto &k : m) {
            QCOMPARE(k.baslik, QCoreApplication::applicationName());
            QCOMPARE(k.simge, Servis::Simge::Bilgi);
        }
    }

    // A password sealed with another key cannot be opened: the window says
    // so, leaves the password empty and shows the server and user name it
    // could read.
    void ayarOkunamaz() {
        TestOrtam ortam;
        QString bozuk = HesapParolasi::Koru("sifre");
        bozuk[bozuk.size() - 2] = bozuk.at(bozuk.size() - 2) == 'A' ? 'B' : 'A';
        Baglanti("musteriler.db")
            .Calistir("update EMAIL set smtp = 'smtp.salon.test', kadi = 'salon@salon.test', sifre = ?", {bozuk});
        Form44 *f = Pencereler::Pencere<Form44>();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar.first().metin.contains("ŞİFRESİ OKUNAMADI"));
        QCOMPARE(f->Text1->text(), QString("smtp.salon.test"));
        QCOMPARE(f->Text2->text(), QString("salon@salon.test"));
        QCOMPARE(f->Text3->text(), QString());
    }

    // When the settings file cannot be written, a password is not sealed
    // with a key the next start would not find: the save fails with its
    // message, and the row keeps what it held.
    void ayarDosyasiYazilamaz() {
        TestOrtam ortam;
        const QString ayar = "hesap_parolalari/anahtar";
        const QVariant anahtar = Ayarlar::Oku(ayar);
        Ayarlar::Yaz(ayar, QVariant());
        const Satir once = emailSatiri();
        {
            YazilamazAyarDosyasi yazilamaz;
            Form44 *f = Pencereler::Pencere<Form44>();
            f->show();
            f->Text1->setText("mail.ornek.com");
            f->Text2->setText("k@ornek.com");
            f->Text3->setText("Yeni Şifre");
            Servis::Test().mesajlar.clear();
            f->Button1->click();
            QCOMPARE(mesajlar().size(), 1);
            QVERIFY2(mesajlar()[0].contains("AYAR DOSYASINA YAZILAMADI"), qPrintable(mesajlar()[0]));
            QVERIFY(Pencereler::YukluMu<Form44>());
            QCOMPARE(emailSatiri().degerler(), once.degerler());
            QVERIFY(Ayarlar::Oku(ayar).toString().isEmpty());
            f->close();
        }
        Ayarlar::Yaz(ayar, anahtar);
    }

    // Without the row a message says so and nothing is written; the
    // composer's Yes stops at the same message.
    void ayarSatiriYok() {
        const QString yok = "E-POSTA AYARLARININ KAYDI VERİTABANINDA BULUNAMADI. AYARLAR KAYDEDİLEMEZ.";
        TestOrtam ortam;
        Baglanti("musteriler.db").Calistir("delete from EMAIL");
        Form44 *f = Pencereler::Pencere<Form44>();
        QCOMPARE(mesajlar(), QStringList{yok});
        f->Text1->setText("s");
        f->Text2->setText("k");
        f->Text3->setText("p");
        f->Button1->click();
        QCOMPARE(mesajlar(), QStringList({yok, yok}));
        QVERIFY(Pencereler::YukluMu<Form44>());
        QCOMPARE(Baglanti("musteriler.db").Deger("select count(*) from EMAIL"), QString("0"));

        Servis::Test().mesajlar.clear();
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->Text2->setText("Kampanya");
        t->AdresEkle("uye@ornek.com", true);
        Servis::Test().cevaplar = {true};
        t->Command1->click();
        QCOMPARE(mesajlar(), QStringList({"E-POSTAYI GÖNDERMEK İSTİYOR MUSUNUZ?", yok}));
        QVERIFY(t->Command1->isEnabled());
    }
};

QTEST_MAIN(TopluMailTesti)
#include "tst_toplumail.moc"

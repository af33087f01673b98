// The birthday list opened from the main window on a fresh program folder:
// today's members with their ages, the year typed digit by digit, the picker
// after a year search, the tick keys, the print read back from its PDF, the
// two composers opened empty, and every entry with its flag.
#include "Oturum.h"
#include "CariGirisTesti.h"
#include "shell/Form88.h"
#include "HazirRapor.h"
#include "KartTesti.h"
#include "ListView.h"
#include "Pencereler.h"
#include "shell/Raporlamalar.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "appointments/DogumGunleri.h"
#include "appointments/cekirdek/DogumGunu.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "messaging/SmsGonder.h"
#include "messaging/TopluMail.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using CariGirisTesti::Mesajlar;

namespace {

const QDate kBugun(2026, 12, 14);

void uye(const QString &kod, const QString &ad, const QString &dogum) {
    UyeKarti::Uye u;
    u.kod = kod;
    u.ad = ad;
    u.dogum = dogum;
    u.cep = "0532 000 00 " + kod;
    u.eposta = kod + "@ornek.com";
    UyeKarti::UyeEkle(u);
}

QStringList adlar(const ListView *l) {
    return l->SutunMetinleri(DogumGunu::AdiSoyadi);
}

// The birthday list shown by the main window's button, after sign-in.
DogumGunleri *ac() {
    Bicim::SaatiKur(QDateTime(kBugun, QTime(9, 0)));
    Servis::Test().modalGosterilenler.clear();
    Form1 *ana = UyeKarti::OturumAc();
    if (!ana)
        return nullptr;
    ana->Button15->setEnabled(true);
    ana->Button15->click();
    return qobject_cast<DogumGunleri *>(Servis::Test().modalGosterilenler.value(0));
}

} // namespace

class DogumGunleriTesti : public QObject {
    Q_OBJECT

  private slots:
    // Opening lists today's members by name with their ages, whatever the
    // year, and leaves out a birth date that is no date; the year box lists
    // nobody until four digits stand in it; the picker then searches by day
    // although the box keeps its year.
    void aramalar() {
        TestOrtam ortam;
        uye("1", "ZEYNEP KAYA", "14.12.2025");
        uye("2", "AYŞE YILMAZ", "14.12.1990");
        uye("3", "ÇAĞLA EREN", "14.12.1989");
        uye("4", "CEREN AK", "14.12.2024");
        uye("5", "DERYA SU", "15.12.1991");
        uye("6", "ELİF ŞAHİN", "29.02.1980");
        uye("7", "FATMA BOZ", "14.12.19");
        uye("8", "GÜL TAN", "03.05.1980");
        DogumGunleri *d = ac();
        QVERIFY(d);
        Form1 *ana = Pencereler::VarsaPencere<Form1>();
        QVERIFY(ana->mavi->isHidden() && !ana->Timer2->isActive());
        QCOMPARE(d->windowTitle(), QString("DOĞUM GÜNLERİ"));
        QCOMPARE(d->DTPicker1->date(), kBugun);
        QVERIFY(d->yiltxt->text().isEmpty());
        QCOMPARE(adlar(d->ListView1), QStringList({"AYŞE YILMAZ", "CEREN AK", "ÇAĞLA EREN", "ZEYNEP KAYA"}));
        QCOMPARE(d->ListView1->SutunMetinleri(DogumGunu::Yas), QStringList({"36", "2", "37", "1"}));
        QCOMPARE(d->sayi->text(), QString("4"));
        // The whole row as stored, the age last.
        QStringList satir;
        for (int c = 0; c <= DogumGunu::Yas; ++c)
            satir << d->ListView1->Metin(0, c);
        QCOMPARE(satir, QStringList({"2", "AYŞE YILMAZ", "12345678901", "", "", "0532 000 00 2",
                                     "2@ornek.com", "01.01.2020", "14.12.1990", "", "ÖĞRETMEN",
                                     "ÇAMLIK MAH. LALE SOK. NO:12 KADIKÖY/İSTANBUL", "36"}));
        QCOMPARE(d->ListView1->Baslik(DogumGunu::Yas), QString("YAŞ"));

        d->yiltxt->setFocus();
        for (const char *harf : {"1", "9", "8"}) {
            QTest::keyClicks(d->yiltxt, harf);
            QCOMPARE(d->ListView1->SatirSayisi(), 0);
            QCOMPARE(d->sayi->text(), QString("0"));
        }
        QTest::keyClicks(d->yiltxt, "0");
        QCOMPARE(adlar(d->ListView1), QStringList({"ELİF ŞAHİN", "GÜL TAN"}));
        QCOMPARE(d->sayi->text(), QString("2"));
        // At most four characters.
        QTest::keyClicks(d->yiltxt, "5");
        QCOMPARE(d->yiltxt->text(), QString("1980"));

        d->DTPicker1->setDate(QDate(2024, 12, 15));
        QCOMPARE(adlar(d->ListView1), QStringList({"DERYA SU"}));
        QCOMPARE(d->ListView1->Metin(0, DogumGunu::Yas), QString("34"));
        QCOMPARE(d->yiltxt->text(), QString("1980"));
        d->DTPicker1->setDate(QDate(2028, 2, 29));
        QCOMPARE(adlar(d->ListView1), QStringList({"ELİF ŞAHİN"}));

        // Esc closes it; the next opening starts again from today.
        QTest::keyClick(d, Qt::Key_Escape);
        QTRY_VERIFY(!Pencereler::VarsaPencere<DogumGunleri>());
        Servis::Test().modalGosterilenler.clear();
        ana->Button15->click();
        d = qobject_cast<DogumGunleri *>(Servis::Test().modalGosterilenler.value(0));
        QVERIFY(d);
        QCOMPARE(d->DTPicker1->date(), kBugun);
        QCOMPARE(d->sayi->text(), QString("4"));
    }

    // F11 and F12 wherever the focus is; two ticked rows print their ten
    // fields, not the e-mail, address or age; an empty list prints nothing;
    // the composers open empty and leave the list as it was.
    void dokumVeGonderim() {
        TestOrtam ortam;
        uye("1", "AYŞE YILMAZ", "14.12.1990");
        uye("2", "BORA TEK", "14.12.1985");
        uye("3", "CEM UÇAR", "14.12.2000");
        DogumGunleri *d = ac();
        QVERIFY(d);
        d->yiltxt->setFocus();
        QTest::keyClick(d->yiltxt, Qt::Key_F11);
        QCOMPARE(d->ListView1->IsaretliSatirlar().size(), 3);
        d->DTPicker1->setFocus();
        QTest::keyClick(d->DTPicker1, Qt::Key_F12);
        QCOMPARE(d->ListView1->IsaretliSatirlar().size(), 0);
        d->ListView1->Isaretle(0, true);
        d->ListView1->Isaretle(2, true);

        d->Button14->click();
        auto *sms = qobject_cast<SmsGonder *>(Servis::Test().modalGosterilenler.last());
        QVERIFY(sms);
        QCOMPARE(sms->ListView4->SatirSayisi(), 0);
        sms->close();
        d->Button15->click();
        auto *mail = qobject_cast<TopluMail *>(Servis::Test().modalGosterilenler.last());
        QVERIFY(mail);
        QCOMPARE(mail->ListView2->SatirSayisi(), 0);
        mail->close();
        QCOMPARE(d->ListView1->IsaretliSatirlar(), QList<int>({0, 2}));
        QCOMPARE(d->sayi->text(), QString("3"));

        d->Button1->click();
        auto r = KartTesti::hazirSablon();
        QVERIFY(r);
        QCOMPARE(KartTesti::memo(*r, "Memo8"), Oturum::FirmaAdi());
        const QList<Satir> kayitlar = Baglanti("FRData.db").Sec("select * from TABLO_GLR");
        QCOMPARE(kayitlar.size(), 2);
        QCOMPARE(kayitlar[1].degerler().mid(0, 13),
                 QStringList({"3", "CEM UÇAR", "12345678901", "", "", "0532 000 00 3", "01.01.2020",
                              "14.12.2000", "", "ÖĞRETMEN", "", "", ""}));
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY2(metin.contains("AYŞE YILMAZ") && metin.contains("CEM UÇAR") &&
                     metin.contains("14.12.1990") && metin.contains("ÖĞRETMEN") &&
                     metin.contains("0532 000 00 3"),
                 qPrintable(metin));
        QVERIFY2(!metin.contains("BORA") && !metin.contains("@ornek.com") && !metin.contains("LALE SOK"),
                 qPrintable(metin));

        d->yiltxt->setText("19");
        Servis::Test().mesajlar.clear();
        const int baslatilan = int(Servis::Test().baslatilanlar.size());
        d->Button1->click();
        QCOMPARE(Mesajlar(), QStringList({"DÖKÜM ALINACAK İŞLEM YOK!"}));
        QCOMPARE(int(Servis::Test().baslatilanlar.size()), baslatilan);
    }

    // Each entry of the main window and the reports window opens the list;
    // with the flag at 0 none does.
    void girisler_data() {
        QTest::addColumn<bool>("izin");
        QTest::newRow("izinli") << true;
        QTest::newRow("izinsiz") << false;
    }
    void girisler() {
        QFETCH(bool, izin);
        TestOrtam ortam;
        Form1 *ana = UyeKarti::OturumAc();
        QVERIFY(ana);
        if (!izin)
            KartTesti::bayrakKapat("dogumgunleri");
        // The indicator and the image act through the button, as a user finds them.
        auto simge = [ana](QWidget *w) {
            ana->Button15->setEnabled(true);
            QTest::mouseClick(w, Qt::LeftButton);
        };
        const QList<std::function<void()>> girisler{[ana] {
                                                        ana->Button15->setEnabled(true);
                                                        ana->Button15->click();
                                                    },
                                                    [ana] {
                                                        ana->dogumguns->setEnabled(true);
                                                        ana->dogumguns->trigger();
                                                    },
                                                    [ana, simge] { simge(ana->mavi); },
                                                    [ana, simge] { simge(ana->Image4); },
                                                    [] {
                                                        auto *r = Pencereler::Pencere<Raporlamalar>();
                                                        Servis::ModalGoster(r);
                                                        r->Button15->click();
                                                        r->close();
                                                    }};
        QCOMPARE(KartTesti::acanGirisler<DogumGunleri>(girisler), QList<bool>(girisler.size(), izin));
    }
};

QTEST_MAIN(DogumGunleriTesti)
#include "tst_dogumgunleri.moc"

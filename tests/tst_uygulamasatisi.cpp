// The treatment sale opened from a member's card: picking from the catalogue,
// the price box, the basket with its total, the confirmation and what it
// writes into data.db, the card's reload after every add, the return from the
// catalogue editor, the failure messages and a failure part-way.
#include "CariGirisTesti.h"
#include "KartTesti.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "OdemeVakalari.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "account/Form4.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace CariGirisTesti;

namespace {

// Signs in, opens the card of a member and presses "UYGULAMA GİRİŞİ YAP".
Form4 *satisAc(const UyeKarti::Uye &uye = {}) {
    Tanimlar();
    const QString kodu = UyeKarti::UyeEkle(uye);
    Form3 *k = KartTesti::kartAc(kodu);
    if (!k)
        return nullptr;
    k->Button1->click();
    Form4 *f = Pencereler::VarsaPencere<Form4>();
    if (f && !Etkin(f))
        qWarning("sale window not active");
    return f;
}

Form3 *kart() { return Pencereler::VarsaPencere<Form3>(); }

void katalogTikla(Form4 *f, const QString &ad) {
    const int r = f->ListView1->Bul(ad);
    QVERIFY2(r >= 0, qPrintable(ad));
    QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {}, f->ListView1->SatirDikdortgeni(r).center());
}

void sepetTikla(Form4 *f, int r) {
    QTest::mouseClick(f->ListView2->viewport(), Qt::LeftButton, {}, f->ListView2->SatirDikdortgeni(r).center());
}

void secim(QComboBox *c, const QString &metin) {
    c->setCurrentIndex(c->findText(metin));
    QVERIFY2(c->currentIndex() >= 0, qPrintable(metin));
}

QList<QStringList> sepet(Form4 *f) {
    QList<QStringList> l;
    for (int r = 0; r < f->ListView2->SatirSayisi(); ++r) {
        QStringList s;
        for (int c = 0; c < 6; ++c) // the date column holds the time of the add
            s << f->ListView2->Metin(r, c);
        l << s;
    }
    return l;
}

} // namespace

class UygulamaSatisiTesti : public QObject {
    Q_OBJECT

  private slots:
    // The window as the card opens it: the member, the catalogue with its
    // prices, the lists without a choice, today, the performer, the captions.
    void acilis() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        QCOMPARE(Servis::Test().modalGosterilenler.value(1), static_cast<QWidget *>(f));
        QCOMPARE(f->windowTitle(), QString("UYGULAMA SATIŞI"));
        QCOMPARE(f->uye_kodu->text(), QString("100"));
        QCOMPARE(f->uye_adi->text(), QString("AYŞE YILMAZ"));
        QCOMPARE(f->access_kodu->text(), QString("1"));
        QVERIFY(f->access_kodu->isHidden());
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"CİLT BAKIMI", "LAZER EPİLASYON"}));
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"250,00", "1.500,00"}));
        QCOMPARE(f->Combo1->currentIndex(), -1);
        QCOMPARE(f->Combo1->count(), 2);
        QCOMPARE(f->Combo1->itemText(0), QString("BACAK"));
        QVERIFY(!f->Combo1->isEditable() && !f->Combo2->isEditable() && !f->Combo3->isEditable());
        QCOMPARE(f->tarih->date(), Bicim::BugununTarihi());
        QCOMPARE(f->islemiyapanlbl->text(), QString("TEST-1"));
        QVERIFY(!f->uygulama->isEnabled() && f->uygulama->isReadOnly());
        QCOMPARE(f->Label20->text(), QString("0,00"));
        QCOMPARE(f->Label19->text(), QString("0"));
        QStringList basliklar;
        for (int c = 0; c < 7; ++c)
            basliklar << f->ListView2->Baslik(c);
        QCOMPARE(basliklar,
                 QStringList({"UYGULAMA ADI", "BÖLGE", "SEANS", "ESTETİSYEN", "İSLEMİ YAPAN", "FİYAT", "TARİH"}));
        const QList<QPair<QPushButton *, const char *>> dugmeler{
            {f->MyButton6, "Sepete &Ekle"}, {f->MyButton1, "&Sepetten Çıkart"}, {f->MyButton2, "&Onayla"},
            {f->MyButton3, "&Kapat -ESC-"}, {f->Button1, "Uygulama Tanımla"}};
        for (const auto &[b, yazi] : dugmeler)
            QCOMPARE(b->text(), QString::fromUtf8(yazi));
        QStringList gruplar;
        for (QGroupBox *g : f->findChildren<QGroupBox *>())
            gruplar << g->title();
        for (const char *g : {"TANIMLI UYGULAMA LİSTESİ", "UYGULAMA BİLGİLERİ", "ÜYE SEPETİ"})
            QVERIFY2(gruplar.contains(QString::fromUtf8(g)), g);
        QStringList yazilar;
        for (QLabel *l : f->findChildren<QLabel *>())
            yazilar << l->text();
        for (const char *y : {"UYGULAMA ADI", "FİYATI", "BÖLGE", "SEANS", "ESTETİSYEN", "İŞLEMİ YAPAN", "İşlem Tarihi",
                              "Sepetin Toplamı", "İşlem Sayısı"})
            QVERIFY2(yazilar.contains(QString::fromUtf8(y)), y);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    // A picked and a typed price, the total and count, two identical adds,
    // a removal; the date changed before confirming dates every row; the
    // stored texts; the card's ledger, totals and stored balance afterwards.
    void satis() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(9, 15, 30)));
        UyeKarti::Uye uye;
        uye.ad = "ayşe yildiz";
        uye.kod = "a-100i";
        Form4 *f = satisAc(uye);
        QVERIFY(f);
        // The performer as the activation copied a user name in lower case.
        f->islemiyapanlbl->setText("test-i");
        QPointer<Form4> p = f;

        katalogTikla(f, "LAZER EPİLASYON");
        QCOMPARE(f->uygulama->text(), QString("LAZER EPİLASYON"));
        QCOMPARE(f->fiyat->text(), QString("1.500,00"));
        secim(f->Combo1, "YÜZ");
        secim(f->Combo2, "1. SEANS");
        secim(f->Combo3, "SEDA ÖZGÜR");
        f->MyButton6->click();
        QCOMPARE(f->ListView2->Metin(0, 6), QString("01.06.2025 09:15:30"));

        katalogTikla(f, "CİLT BAKIMI");
        SecimYaz(f->Combo1, {});
        SecimYaz(f->Combo2, {});
        SecimYaz(f->Combo3, {});
        Yaz(f->fiyat, "250", f->MyButton6);
        QCOMPARE(f->fiyat->text(), QString("250,00"));
        f->MyButton6->click();
        QCOMPARE(f->Label20->text(), QString("1.750,00"));
        QCOMPARE(f->Label19->text(), QString("2"));
        f->MyButton6->click();
        QCOMPARE(f->Label20->text(), QString("2.000,00"));
        QCOMPARE(f->Label19->text(), QString("3"));
        QCOMPARE(sepet(f).value(1), sepet(f).value(2));

        // "&Sepetten Çıkart" without a selected row removes nothing.
        f->MyButton1->click();
        QCOMPARE(f->ListView2->SatirSayisi(), 3);
        sepetTikla(f, 2);
        f->MyButton1->click();
        QCOMPARE(f->Label20->text(), QString("1.750,00"));
        QCOMPARE(f->Label19->text(), QString("2"));
        QCOMPARE(sepet(f), (QList<QStringList>{{"LAZER EPİLASYON", "YÜZ", "1. SEANS", "SEDA ÖZGÜR", "test-i", "1.500,00"},
                                              {"CİLT BAKIMI", "", "", "", "test-i", "250,00"}}));

        f->tarih->setDate(QDate(2025, 5, 20));
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(9, 20, 0)));
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString("İŞLEMİ ONAYLIYOR MUSUNUZ?"));
        QVERIFY(Servis::Test().mesajlar[0].soruMu);
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Soru);
        QCOMPARE(Servis::Test().mesajlar[1].metin, QString("İŞLEM TAMAMLANDI"));
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString("BAŞARILI"));
        QCOMPARE(Satirlar("access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
                          "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id"),
                 (QList<QStringList>{{"1", "UYGULAMA", "LAZER EPİLASYON", "YÜZ", "1. SEANS", "SEDA ÖZGÜR", "TEST-I",
                                      "1.500,00", "20.05.2025 09:20:00", "A-100I", "AYŞE YILDIZ", "5555"},
                                     {"1", "UYGULAMA", "CİLT BAKIMI", "", "", "", "TEST-I", "250,00",
                                      "20.05.2025 09:20:00", "A-100I", "AYŞE YILDIZ", "5555"}}));
        Form3 *k = kart();
        QCOMPARE(KartTesti::satirSayisi(k), 2);
        QCOMPARE(k->Label12->text(), QString("1.750,00"));
        QCOMPARE(k->Label2->text(), QString("1.750,00"));
        QCOMPARE(KartTesti::sonBakiye(k->access_kodu->text()), QString("1.750,00"));
        QCOMPARE(HareketSayisi("UYGULAMA SATIŞI"), 1);
    }

    // A double click in the catalogue picks and adds; one in the basket removes.
    void ciftTiklama() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        // A double click is a click and then a second press.
        katalogTikla(f, "LAZER EPİLASYON");
        const int r = f->ListView1->Bul("LAZER EPİLASYON");
        QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {}, f->ListView1->SatirDikdortgeni(r).center());
        QCOMPARE(sepet(f), (QList<QStringList>{{"LAZER EPİLASYON", "", "", "", "TEST-1", "1.500,00"}}));
        QCOMPARE(f->Label19->text(), QString("1"));
        sepetTikla(f, 0);
        QTest::mouseDClick(f->ListView2->viewport(), Qt::LeftButton, {}, f->ListView2->SatirDikdortgeni(0).center());
        QCOMPARE(f->ListView2->SatirSayisi(), 0);
        QCOMPARE(f->Label20->text(), QString("0,00"));
        QCOMPARE(f->Label19->text(), QString("0"));
    }

    // Every add, whether it adds or not, sets the card's range to 01.01.2000 to
    // today and reloads its ledger.
    void kartYenilenir_data() {
        QTest::addColumn<bool>("secili");
        QTest::newRow("seçim yok") << false;
        QTest::newRow("eklenen") << true;
    }
    void kartYenilenir() {
        QFETCH(bool, secili);
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        Form3 *k = kart();
        k->DTPicker1->setDate(QDate(2024, 1, 1));
        k->DTPicker2->setDate(QDate(2024, 1, 31));
        CariVakalari::CariEkle("1", {"7777", "50", "02.03.2010 10:00:00"});
        QCOMPARE(KartTesti::satirSayisi(k), 0);
        if (secili)
            katalogTikla(f, "CİLT BAKIMI");
        f->MyButton6->click();
        QCOMPARE(k->DTPicker1->date(), QDate(2000, 1, 1));
        QCOMPARE(k->DTPicker2->date(), Bicim::BugununTarihi());
        QCOMPARE(KartTesti::satirSayisi(k), 1);
        QCOMPARE(k->Label12->text(), QString("50,00"));
        QCOMPARE(f->ListView2->SatirSayisi(), secili ? 1 : 0);
        QCOMPARE(Mesajlar(), secili ? QStringList() : QStringList({"UYGULAMA SEÇMEDİNİZ."}));
    }

    // The failure table: message, title, focus, and nothing added or written.
    void hatalar_data() {
        QTest::addColumn<QString>("uygulama"); // picked first, or nothing
        QTest::addColumn<QString>("fiyat");    // typed into the box, or "-" to leave it
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("fiyataOdak");
        QTest::newRow("seçilmemiş") << "" << "-" << "MyButton6" << "UYGULAMA SEÇMEDİNİZ." << "UYGULAMA SEÇİN" << false;
        QTest::newRow("boş fiyat") << "CİLT BAKIMI" << "" << "MyButton6" << "FİYAT GİRMEDİNİZ." << "FİYAT GİRİN" << true;
        QTest::newRow("yalnız virgül") << "CİLT BAKIMI" << "," << "MyButton6" << "FİYAT GİRMEDİNİZ." << "FİYAT GİRİN"
                                       << true;
        QTest::newRow("boş sepetten çıkart") << "" << "-" << "MyButton1"
                                            << "ÜYENİN SEPETİNDEN ÇIKARTILACAK UYGULAMA YOK!" << "UYARI!" << false;
        QTest::newRow("boş sepeti onayla") << "" << "-" << "MyButton2" << "ÜYE SEPETİ BOŞ! ÖNCE SEPETE UYGULAMA EKLEYİN"
                                          << "UYARI" << false;
    }
    void hatalar() {
        QFETCH(QString, uygulama);
        QFETCH(QString, fiyat);
        QFETCH(QString, dugme);
        QFETCH(QString, mesaj);
        QFETCH(QString, baslik);
        QFETCH(bool, fiyataOdak);
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        if (!uygulama.isEmpty())
            katalogTikla(f, uygulama);
        if (fiyat != "-")
            Yaz(f->fiyat, fiyat, f->Combo1);
        TestOrtam::Bul<QPushButton>(f, dugme)->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, mesaj);
        QCOMPARE(Servis::Test().mesajlar[0].baslik, baslik);
        QVERIFY(!Servis::Test().mesajlar[0].soruMu);
        if (fiyataOdak)
            QCOMPARE(QApplication::focusWidget(), f->fiyat);
        QVERIFY(f->isVisible());
        QCOMPARE(f->ListView2->SatirSayisi(), 0);
        QCOMPARE(f->Label20->text(), QString("0,00"));
        QCOMPARE(SatirSayisi(), 0);
    }

    // No: nothing written, the window closes without a message.
    void hayir() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        QPointer<Form4> p = f;
        katalogTikla(f, "CİLT BAKIMI");
        f->MyButton6->click();
        Servis::Test().cevaplar = {false};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"İŞLEMİ ONAYLIYOR MUSUNUZ?"}));
        QCOMPARE(SatirSayisi(), 0);
    }

    // A failure at the second row writes none; the window stays with its basket,
    // and a second confirmation writes each row once.
    void yaridaKalirsa() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        QPointer<Form4> p = f;
        OdemeVakalari::IkinciSatiriEngelle();
        katalogTikla(f, "CİLT BAKIMI");
        f->MyButton6->click();
        katalogTikla(f, "LAZER EPİLASYON");
        f->MyButton6->click();
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QVERIFY(Servis::Test().mesajlar[1].metin.contains("dolu"));
        QVERIFY(!p.isNull() && f->isVisible());
        QCOMPARE(f->ListView2->SatirSayisi(), 2);
        QCOMPARE(SatirSayisi(), 0);
        Baglanti("data.db").Calistir("drop trigger ikinci");
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Satirlar("uygulama_adi"), (QList<QStringList>{{"CİLT BAKIMI"}, {"LAZER EPİLASYON"}}));
    }

    // Back from the catalogue editor: today again, the catalogue and lists read
    // anew with no choice, the basket and the two boxes kept.
    void tanimlardanDonus() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        katalogTikla(f, "CİLT BAKIMI");
        secim(f->Combo1, "YÜZ");
        secim(f->Combo2, "1. SEANS");
        secim(f->Combo3, "SEDA ÖZGÜR");
        f->MyButton6->click();
        f->tarih->setDate(QDate(2024, 2, 2));
        f->Button1->click();
        Form5 *t = Pencereler::VarsaPencere<Form5>();
        QVERIFY(t && t->isVisible());
        Baglanti("tanimlar.db").Calistir("insert into UYGULAMALAR(uygulama_adi, uygulama_fiyati) values('MASAJ', '300')");
        t->close();
        QCOMPARE(f->tarih->date(), Bicim::BugununTarihi());
        QCOMPARE(f->ListView1->SutunMetinleri(0), QStringList({"CİLT BAKIMI", "LAZER EPİLASYON", "MASAJ"}));
        for (QComboBox *c : {f->Combo1, f->Combo2, f->Combo3})
            QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(f->ListView2->SatirSayisi(), 1);
        QCOMPARE(f->uygulama->text(), QString("CİLT BAKIMI"));
        QCOMPARE(f->fiyat->text(), QString("250,00"));
    }

    // Without the "uygulamalar" flag the editor's button is disabled and the
    // command refuses, whatever reaches it.
    void tanimYetkisi() {
        TestOrtam ortam;
        KartTesti::bayrakKapat("uygulamalar");
        Form4 *f = satisAc();
        QVERIFY(f);
        QVERIFY(!f->Button1->isEnabled());
        f->Button1->setEnabled(true);
        f->Button1->click();
        QVERIFY(!Pencereler::YukluMu<Form5>());
    }

    // Esc presses "&Kapat -ESC-": the basket is dropped, one activity row.
    void esc() {
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        QPointer<Form4> p = f;
        katalogTikla(f, "CİLT BAKIMI");
        f->MyButton6->click();
        QTest::keyClick(f->fiyat, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(SatirSayisi(), 0);
        QCOMPARE(HareketSayisi("UYGULAMA SATIŞI"), 1);
    }

    // A picture of the window with three basket rows (VELMIRA_EKRAN names the folder).
    void ekran() {
        const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN");
        if (klasor.isEmpty())
            QSKIP("VELMIRA_EKRAN not set");
        TestOrtam ortam;
        Form4 *f = satisAc();
        QVERIFY(f);
        katalogTikla(f, "LAZER EPİLASYON");
        secim(f->Combo1, "YÜZ");
        secim(f->Combo2, "1. SEANS");
        secim(f->Combo3, "SEDA ÖZGÜR");
        f->MyButton6->click();
        secim(f->Combo1, "BACAK");
        f->MyButton6->click();
        katalogTikla(f, "CİLT BAKIMI");
        f->MyButton6->click();
        QVERIFY(f->grab().save(klasor + "/Form4.png"));
    }
};

QTEST_MAIN(UygulamaSatisiTesti)
#include "tst_uygulamasatisi.moc"

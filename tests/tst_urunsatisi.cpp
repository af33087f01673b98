// Product sales to a member, driven from the member's card: the add checks,
// the basket, the confirmation with its stock decrement in urunler.db and its
// rows in data.db, a failure part-way, and the member's sales list with its
// cancellation, reload and permission.
#include "CariGirisTesti.h"
#include "FinansOrnek.h"
#include "HazirRapor.h"
#include "shell/Raporlamalar.h"
#include "KartTesti.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "../tools/ornekveri_urunler.h"
#include "account/Form3.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "products/Form17.h"
#include "products/Form19.h"
#include "products/Form33.h"
#include "products/cekirdek/Satislar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void urun(const QString &kodu, const QString &cinsi, const QString &stok, const QString &satis = "12,5") {
    Baglanti("urunler.db")
        .Calistir("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, stok_uyari) "
                  "values(?,?,'ADET','10',?,?,'1')",
                  {kodu, cinsi, satis, stok});
}

QStringList stoklar() {
    QStringList l;
    for (const Satir &s : Baglanti("urunler.db").Sec("select urun_stok from URUNLER order by otokod"))
        l << s.deger(0);
    return l;
}

QList<QStringList> satislar() {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("data.db").Sec("select accesskodu, uyeadi, islem_turu, aciklama, miktar, birim, "
                                                  "fiyat, toplamtutar, tarih, urunkodu, islem_id from SATISLAR "
                                                  "order by otokod"))
        l << s.degerler();
    return l;
}

Form3 *kart() { return Pencereler::VarsaPencere<Form3>(); }

// Signs in, opens the member's card and presses "ÜRÜN SA&TIŞI YAP".
Form33 *satisAc() {
    Form3 *k = KartTesti::kartAc(UyeKarti::UyeEkle());
    if (!k)
        return nullptr;
    k->Button10->click();
    return Pencereler::VarsaPencere<Form33>();
}

void urunTikla(Form33 *f, const QString &cinsi) {
    const int r = f->ListView1->Bul(cinsi, 1);
    QVERIFY2(r >= 0, qPrintable(cinsi));
    QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {}, f->ListView1->SatirDikdortgeni(r, 1).center());
}

// Picks the product, types the quantity and presses "Sepete &Ekle".
void ekle(Form33 *f, const QString &cinsi, const QString &miktar) {
    urunTikla(f, cinsi);
    f->xpText2->setText(miktar);
    f->MyButton6->click();
}

} // namespace

class UrunSatisiTesti : public QObject {
    Q_OBJECT

  private slots:
    // The add checks in their order, from the card's window.
    void eklemeDenetimi_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<bool>("sec");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("fiyat boş") << "" << "1" << true << "SATIŞ FİYATI GİRMEDİNİZ.";
        QTest::newRow("fiyat virgül") << "," << "1" << true << "SATIŞ FİYATI GİRMEDİNİZ.";
        QTest::newRow("miktar boş") << "5" << "" << true << "MİKTAR GİRMEDİNİZ.";
        QTest::newRow("miktar virgül") << "5" << "," << true << "MİKTAR GİRMEDİNİZ.";
        QTest::newRow("ürün seçilmedi") << "5" << "1" << false << "ÖNCE ÜRÜN SEÇİNİZ.";
        QTest::newRow("stok kadar") << "5" << "3" << true << "";
        QTest::newRow("stoktan fazla") << "5" << "3,5" << true << " YAZILAN ADET STOK MİKTARINDAN FAZLA!";
        QTest::newRow("sıfır") << "5" << "0" << true << " LÜTEN MİKTAR GİRİNİZ.";
        QTest::newRow("çift sıfır") << "5" << "00" << true << " LÜTEN MİKTAR GİRİNİZ.";
        QTest::newRow("sıfır virgüllü") << "5" << "0,0" << true << " LÜTEN MİKTAR GİRİNİZ.";
    }
    void eklemeDenetimi() {
        QFETCH(QString, fiyat);
        QFETCH(QString, miktar);
        QFETCH(bool, sec);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "3");
        Form33 *f = satisAc();
        QVERIFY(f);
        // The first product is current from the load; without one no unit.
        if (sec)
            urunTikla(f, "ŞAMPUAN");
        else
            f->ListView1->SeciliSatiriYap(-1);
        f->xpText1->setText(fiyat);
        f->xpText2->setText(miktar);
        Servis::Test().mesajlar.clear();
        f->MyButton6->click();
        QCOMPARE(f->ListView2->SatirSayisi(), mesaj.isEmpty() ? 1 : 0);
        QCOMPARE(CariGirisTesti::Mesajlar(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    }

    // The search looks in the code and the name, never in the unit.
    void arama() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "3");
        urun("ADET-2", "KREM", "3");
        urun("333", "ADETLİK SET", "3");
        Form33 *f = satisAc();
        QVERIFY(f);
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"ADETLİK SET", "KREM", "ŞAMPUAN"}));
        f->Text4->setText("adet");
        f->Button1->click();
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"ADETLİK SET", "KREM"}));
        QCOMPARE(f->Label8->text(), QString("2"));
    }

    // The product list empty: the add says there is nothing to sell.
    void urunYok() {
        TestOrtam ortam;
        Form33 *f = satisAc();
        QVERIFY(f);
        f->xpText4->setText("ADET");
        f->MyButton6->click();
        QCOMPARE(KartTesti::sonMesaj().metin, QString("LİSTEDE HENÜZ KAYITLI ÜRÜN YOK. LÜTFEN ÜRÜN KAYDEDİN."));
        QCOMPARE(KartTesti::sonMesaj().baslik, QString("ÜRÜN YOK"));
    }

    // Two products sharing a code, one added twice; an earlier sale date; No
    // keeps the basket; Yes writes the rows and takes stock off the chosen
    // product only; the card lists the sales at its next activation.
    void satis() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(9, 15, 30)));
        urun("111", "ŞAMPUAN", "5");
        urun("111", "KREM", "4", "1234,5");
        Form33 *f = satisAc();
        QVERIFY(f);
        QPointer<Form33> p = f;
        QCOMPARE(f->Label14->text(), QString("AYŞE YILMAZ"));
        QCOMPARE(f->windowTitle(), QString("TANIMLI  ÜRÜN SATIŞ MENÜSÜ"));
        ekle(f, "KREM", "2");
        QCOMPARE(f->xpText2->text(), QString("1"));
        QCOMPARE(f->toplamtutar->text(), QString("1.234,50"));
        ekle(f, "KREM", "1");
        QCOMPARE(f->Label19->text(), QString("2"));
        QCOMPARE(f->Label20->text(), QString("3.703,50"));
        if (const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN"); !klasor.isEmpty())
            f->grab().save(klasor + QStringLiteral("/form33.png"));
        f->DTPicker1->setDate(QDate(2025, 5, 20));
        Servis::Test().cevaplar = {false};
        f->MyButton2->click();
        QCOMPARE(f->ListView2->SatirSayisi(), 2);
        QVERIFY(satislar().isEmpty());
        Bicim::SaatiKur(QDateTime(QDate(2025, 6, 1), QTime(9, 20, 0)));
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(stoklar(), QStringList({"5", "1"}));
        const QStringList satir{"1",        "AYŞE YILMAZ", "ÜRÜN SATIŞ",          "KREM", "2", "ADET",
                                "1.234,50", "2.469,00",    "20.05.2025 09:20:00", "111",  "454545"};
        QCOMPARE(satislar().value(0), satir);
        QCOMPARE(satislar().size(), 2);
        Form17 *l = Pencereler::VarsaPencere<Form17>();
        QVERIFY(l);
        QCOMPARE(l->ListView2->SatirSayisi(), 2);
        QCOMPARE(l->Label4->text(), QString("3.703,50"));
        QCOMPARE(kart()->urnsatis->text(), QString("3.703,50"));
        QCOMPARE(CariGirisTesti::HareketSayisi("TANIMLI  ÜRÜN SATIŞ MENÜSÜ"), 1);
    }

    // The stock box unticked: the rows are written, no stock changes.
    void stokDusmeden() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "5");
        Form33 *f = satisAc();
        QVERIFY(f);
        ekle(f, "ŞAMPUAN", "2");
        f->StokDusDusme->setChecked(false);
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QCOMPARE(satislar().size(), 1);
        QCOMPARE(stoklar(), QStringList({"5"}));
    }

    // The second insert fails: no sale row and every stock as it was; a
    // product deleted meanwhile stops the sale with its name.
    void yarimKalanSatis() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "5");
        urun("222", "KREM", "5");
        Form33 *f = satisAc();
        QVERIFY(f);
        ekle(f, "ŞAMPUAN", "1");
        ekle(f, "KREM", "1");
        Baglanti("data.db").Calistir("create trigger bozuk before insert on SATISLAR "
                                     "when (select count(*) from SATISLAR) >= 1 begin select raise(abort, 'dolu'); end");
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QVERIFY(satislar().isEmpty());
        QCOMPARE(stoklar(), QStringList({"5", "5"}));
        QCOMPARE(f->ListView2->SatirSayisi(), 2);

        Baglanti("data.db").Calistir("drop trigger bozuk");
        Baglanti("urunler.db").Calistir("delete from URUNLER where kodu = '222'");
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QCOMPARE(KartTesti::sonMesaj().metin, QString("\"KREM\" ÜRÜNÜ ARTIK KAYITLI DEĞİL. SATIŞ YAPILMADI."));
        QVERIFY(satislar().isEmpty());
        QCOMPARE(stoklar(), QStringList({"5"}));
    }

    // The heading and the list follow the window's size: 100 and 200 twips
    // narrower, the list 2300 twips lower than the outer height; the row of
    // figures and buttons stays under the list.
    void uyeSatislariBoyut_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("büyük") << QSize(1200, 700);
        QTest::newRow("küçük") << QSize(600, 300);
    }
    void uyeSatislariBoyut() {
        QFETCH(QSize, boyut);
        TestOrtam ortam;
        Form3 *k = KartTesti::kartAc(UyeKarti::UyeEkle());
        QVERIFY(k);
        k->Button19->click();
        Form17 *f = Pencereler::VarsaPencere<Form17>();
        QVERIFY(f);
        f->resize(boyut);
        QCOMPARE(f->baslik->width(), boyut.width() - 100 / 15);
        QCOMPARE(f->ListView2->width(), boyut.width() - 200 / 15);
        QCOMPARE(f->ListView2->height(), boyut.height() - (2300 / 15 - 30));
        QVERIFY(f->ListView2->y() >= f->baslik->geometry().bottom());
        for (QWidget *w : {static_cast<QWidget *>(f->Button2), static_cast<QWidget *>(f->Label4)}) {
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            QVERIFY2(r.top() > f->ListView2->geometry().bottom() && r.bottom() < boyut.height(),
                     qPrintable(w->objectName()));
        }
    }

    // The price and unit boxes follow the current product however it
    // changes (the arrow keys, "&Bul" making the first row current): a line
    // holds one product's name, code, price and unit, and is stored so.
    void okTuslariylaSecim() {
        TestOrtam ortam;
        urun("111", "A ŞAMPUAN", "5", "10");
        urun("222", "B KREM", "5", "99,5");
        Baglanti("urunler.db").Calistir("update URUNLER set birimi = 'KUTU' where kodu = '222'");
        Form33 *f = satisAc();
        QVERIFY(f);
        urunTikla(f, "A ŞAMPUAN");
        QCOMPARE(f->xpText1->text(), QString("10,00"));
        QCOMPARE(f->xpText4->text(), QString("ADET"));
        QTest::keyClick(f->ListView1, Qt::Key_Down);
        QCOMPARE(f->ListView1->Metin(f->ListView1->SeciliSatir(), 1), QString("B KREM"));
        QCOMPARE(f->xpText1->text(), QString("99,50"));
        QCOMPARE(f->xpText4->text(), QString("KUTU"));
        f->xpText2->setText("2");
        f->MyButton6->click();
        QCOMPARE(f->ListView2->SatirSayisi(), 1);
        QCOMPARE(f->ListView2->Metin(0, 1), QString("B KREM"));
        QCOMPARE(f->ListView2->Metin(0, 3), QString("KUTU"));
        QCOMPARE(f->ListView2->Metin(0, 4), QString("99,50"));
        QCOMPARE(f->ListView2->Metin(0, 5), QString("199,00"));
        QCOMPARE(f->ListView2->Metin(0, 7), QString("222"));
        // "&Bul" lists anew with the first product current: the boxes follow.
        f->Button1->click();
        QCOMPARE(f->ListView1->SeciliSatir(), 0);
        QCOMPARE(f->xpText1->text(), QString("10,00"));
        QCOMPARE(f->xpText4->text(), QString("ADET"));
        // A search that lists nothing leaves no product and no unit.
        f->Text4->setText("YOK");
        f->Button1->click();
        QCOMPARE(f->xpText4->text(), QString());
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QTRY_VERIFY(!Pencereler::YukluMu<Form33>());
        const QList<QStringList> s = satislar();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].mid(3, 5), QStringList({"B KREM", "2", "KUTU", "99,50", "199,00"}));
        QCOMPARE(s[0][9], QString("222"));
        QCOMPARE(stoklar(), QStringList({"5", "3"}));
    }

    // satisyap at 0: the sale does not open.
    void yetkiYok() {
        TestOrtam ortam;
        Form3 *k = KartTesti::kartAc(UyeKarti::UyeEkle());
        QVERIFY(k);
        KartTesti::bayrakKapat("satisyap");
        k->Button10->setEnabled(true);
        k->Button10->click();
        QVERIFY(!Pencereler::YukluMu<Form33>());
    }

    // The member's sales: newest first, the cancellation gives 2 back to a
    // stock of 5, a sale of a deleted product goes silently, the sales icon
    // blinks while there are sales, and the empty list's messages.
    void uyeSatislari() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "5");
        const QString uye = UyeKarti::UyeEkle();
        const Satislar::Uye u{uye, "AYŞE YILMAZ"};
        Satislar::SatisYap(u, {{"ŞAMPUAN", "2", "ADET", "12,50", "25,00", "111", "1"}}, "01.03.2025 10:00:00", false);
        Satislar::SatisYap(u, {{"ESKİ", "1", "ADET", "5,00", "5,00", "999", "9"}}, "02.03.2025 10:00:00", false);
        Form3 *k = KartTesti::kartAc(uye);
        QVERIFY(k);
        k->Button19->click();
        Form17 *f = Pencereler::VarsaPencere<Form17>();
        QVERIFY(f);
        QCOMPARE(f->ListView2->SutunMetinleri(1), QStringList({"ESKİ", "ŞAMPUAN"}));
        QCOMPARE(f->Label2->text(), QString("2"));
        QCOMPARE(f->Label4->text(), QString("30,00"));
        QTRY_VERIFY(k->kirtop->isVisible());

        Servis::Test().mesajlar.clear();
        f->Button4->click(); // the newest, its product gone
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(f->ListView2->SatirSayisi(), 1);
        f->Button4->click();
        QCOMPARE(CariGirisTesti::Mesajlar(), QStringList{"SEÇİLEN SATIŞ İPTAL EDİLECEK VE STOKLARA GERİ YÜKLENECEK."});
        QCOMPARE(stoklar(), QStringList({"7"}));
        QCOMPARE(f->Label2->text(), QString("0"));
        QCOMPARE(f->Label4->text(), QString("0,00"));
        QTRY_VERIFY(!k->kirtop->isVisible());
        QTest::qWait(900);
        QVERIFY(!k->kirtop->isVisible());
        f->Button4->click();
        QCOMPARE(KartTesti::sonMesaj().metin, QString("SİLİNECEK İŞLEM YOK!"));
        f->Button12->click();
        QCOMPARE(KartTesti::sonMesaj().metin, QString("DÖKÜM ALINACAK İŞLEM YOK!"));
    }

    // A cancel from a list gone stale (another workstation cancelled the
    // sale first, giving its stock back) gives nothing back a second time.
    void iptalBayatListe() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "5");
        const QString uye = UyeKarti::UyeEkle();
        Satislar::SatisYap({uye, "AYŞE YILMAZ"}, {{"ŞAMPUAN", "2", "ADET", "12,50", "25,00", "111", "1"}},
                           "01.03.2025 10:00:00", true);
        QCOMPARE(stoklar(), QStringList({"3"}));
        Form3 *k = KartTesti::kartAc(uye);
        QVERIFY(k);
        k->Button19->click();
        Form17 *f = Pencereler::VarsaPencere<Form17>();
        QVERIFY(f);
        QCOMPARE(f->ListView2->SatirSayisi(), 1);
        const QString kod = Baglanti("data.db").Deger("select otokod from SATISLAR");
        QVERIFY(Satislar::SatisIptal(kod, "111", "2"));
        QCOMPARE(stoklar(), QStringList({"5"}));
        Servis::Test().mesajlar.clear();
        f->ListView2->SeciliSatiriYap(0);
        f->Button4->click();
        QCOMPARE(stoklar(), QStringList({"5"}));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(f->ListView2->SatirSayisi(), 0);
        QVERIFY(!Satislar::SatisIptal(kod, "111", "2"));
        QCOMPARE(stoklar(), QStringList({"5"}));
    }

    // A failing delete leaves the stock and the sale as they were.
    void iptalHatasi() {
        TestOrtam ortam;
        urun("111", "ŞAMPUAN", "5");
        Satislar::SatisYap({"1", "A"}, {{"ŞAMPUAN", "2", "ADET", "1,00", "2,00", "111", "1"}}, "01.03.2025 10:00:00",
                           true);
        Baglanti("data.db").Calistir(
            "create trigger bozuk before delete on SATISLAR begin select raise(abort, 'kilitli'); end");
        const QString kod = Baglanti("data.db").Deger("select otokod from SATISLAR");
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, Satislar::SatisIptal(kod, "111", "2"));
        QCOMPARE(stoklar(), QStringList({"3"}));
        QCOMPARE(satislar().size(), 1);
    }

    // islemsilme at 0 keeps "İP&TAL ET" off, also in a list reloaded unseen.
    void iptalYetkisi() {
        TestOrtam ortam;
        Form3 *k = KartTesti::kartAc(UyeKarti::UyeEkle());
        QVERIFY(k);
        KartTesti::bayrakKapat("islemsilme");
        Pencereler::VarsaPencere<Form17>()->close();
        QTRY_VERIFY(!Pencereler::YukluMu<Form17>());
        KartTesti::pencereAcKapat(k);
        QTRY_VERIFY(Pencereler::VarsaPencere<Form17>());
        QVERIFY(!Pencereler::VarsaPencere<Form17>()->Button4->isEnabled());
    }

    // The print of the ticked sale, with the member and the whole list's count and total.
    void dokum() {
        TestOrtam ortam;
        const QString uye = UyeKarti::UyeEkle();
        const Satislar::Uye u{uye, "AYŞE YILMAZ"};
        Satislar::SatisYap(u, {{"ŞAMPUAN", "2", "ADET", "12,50", "25,00", "111", "1"}}, "01.03.2025 10:00:00", false);
        Satislar::SatisYap(u, {{"KREM", "1", "ADET", "5,00", "5,00", "222", "2"}}, "02.03.2025 10:00:00", false);
        Form3 *k = KartTesti::kartAc(uye);
        QVERIFY(k);
        QTest::mouseClick(k->gritop, Qt::LeftButton);
        Form17 *f = Pencereler::VarsaPencere<Form17>();
        QCOMPARE(Servis::Test().modalGosterilenler.value(Servis::Test().modalGosterilenler.size() - 1),
                 static_cast<QWidget *>(f));
        f->ListView2->Isaretle(1, true);
        f->Button12->click();
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY2(metin.contains("ŞAMPUAN") && !metin.contains("KREM"), qPrintable(metin));
        for (const char *parca : {"AYŞE YILMAZ", "30,00", "01.03.2025 10:00:00", "ÜYE İÇİN YAPILMIŞ ÜRÜN SATIŞLARI"})
            QVERIFY2(metin.contains(QString::fromUtf8(parca)), parca);
    }
    // The sales list by dates from the reports menu: one day includes
    // 23:59:59, oldest first, only product-sale rows totalled; two of five
    // ticked print two rows with the whole list's count and total.
    void tariheGore() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(QDate(2025, 3, 2), QTime(12, 0)));
        const Satislar::Uye u{"1", "AYŞE YILMAZ"};
        const auto sat = [&](const QString &ad, const QString &tutar, const QString &an) {
            Satislar::SatisYap(u, {{ad, "1", "ADET", tutar, tutar, "111", "1"}}, an, false);
        };
        sat("C", "3,00", "02.03.2025 23:59:59");
        sat("A", "1,00", "02.03.2025 00:00:00");
        sat("B", "2,00", "02.03.2025 10:00:00");
        sat("D", "4,00", "02.03.2025 11:00:00");
        sat("ÖNCEKİ", "9,00", "01.03.2025 23:59:59");
        Baglanti("data.db").Calistir("update SATISLAR set islem_id = '1' where aciklama = 'D'");
        sat("E", "5,00", "02.03.2025 12:00:00");
        Form19 *f = FinansOrnek::Ac<Form19>([](Form1 *ana) {
            ana->Button8->click();
            Pencereler::Pencere<Raporlamalar>()->Button3->click();
        });
        QVERIFY(f);
        QCOMPARE(f->ListView1->SutunMetinleri(1), QStringList({"A", "B", "D", "E", "C"}));
        QCOMPARE(f->Label2->text(), QString("5"));
        QCOMPARE(f->Label4->text(), QString("11,00"));
        if (const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN"); !klasor.isEmpty())
            f->grab().save(klasor + QStringLiteral("/form19.png"));
        f->ListView1->Isaretle(1, true);
        f->ListView1->Isaretle(4, true);
        f->Button7->click();
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY2(metin.contains("23:59:59") && metin.contains("10:00:00") && !metin.contains("11:00:00"),
                 qPrintable(metin));
        QVERIFY2(metin.contains("11,00") && metin.contains("02.03.2025"), qPrintable(metin));
    }

    // An unreadable data.db ends the load with an empty list and says so once.
    void tariheGoreOkunamaz() {
        TestOrtam ortam;
        Satislar::SatisYap({"1", "A"}, {{"A", "1", "ADET", "1,00", "1,00", "111", "1"}},
                           Bicim::TarihSaat(Bicim::SimdikiAn()), false);
        Baglanti("data.db").Calistir("alter table SATISLAR rename to ESKI");
        Form19 *f = Pencereler::Pencere<Form19>();
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QCOMPARE(f->Label4->text(), QString("0,00"));
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
    }

    // The order of both lists by the stored moment, whatever its written
    // form: equal moments by key, a text that is no date last among the
    // newest-first and never in a date range.
    void siralama() {
        TestOrtam ortam;
        const QStringList anlar{"02.03.2025 10:00:00", "bozuk", "01.03.2025 23:59:59", "02.03.2025 10:00:00",
                                "2.3.2025 09:00", "28.02.2025 12:00:00"};
        for (const QString &an : anlar)
            Baglanti("data.db").Calistir("insert into SATISLAR(accesskodu, tarih, toplamtutar, islem_id) "
                                         "values('1', ?, '1,00', '454545')",
                                         {an});
        auto kodlar = [](const Satislar::Liste &l) {
            QStringList k;
            for (const Satislar::Satis &x : l.satislar)
                k << x.otokod;
            return k;
        };
        QCOMPARE(kodlar(Satislar::UyeSatislari("1")), QStringList({"4", "1", "5", "3", "6", "2"}));
        const Satislar::Liste l = Satislar::Aralik(QDate(2025, 3, 1), QDate(2025, 3, 2));
        QCOMPARE(kodlar(l), QStringList({"3", "5", "1", "4"}));
        QCOMPARE(l.toplam, 4.0);
    }

    // The generated sales are stored as the sale window stores them: each
    // names an existing product with its name, unit and listed price, its
    // total is price times quantity, and the first member has its share.
    void ornekSatislar() {
        TestOrtam ortam;
        OrnekVeri::Secenekler s;
        s.uyeSayisi = 20;
        s.hareketler = false;
        OrnekVeri::Uret(s);
        OrnekVeri::UrunleriUret(30);
        const OrnekVeri::UrunSatisOzeti o = OrnekVeri::UrunSatislariUret({.satis = 300, .gun = 30, .buyukUyeSatisi = 40});
        QCOMPARE(o.satis, 300);
        const QString ilkUye = Baglanti("musteriler.db").Deger("select min(cast(kodu as integer)) from KAYITLAR");
        QCOMPARE(o.buyukUyeKodu, ilkUye);
        QCOMPARE(Satislar::UyeSatislari(ilkUye).satislar.size(), 40);
        QHash<QString, QStringList> urunler;
        for (const Satir &r : Baglanti("urunler.db").Sec("select kodu, urun_cinsi, birimi, satis_fiyati from URUNLER"))
            urunler.insert(r.deger(0), {r.deger(1), r.deger(2), Bicim::Tutar(*Bicim::TutarDegeri(r.deger(3)))});
        const Satislar::Liste ay = Satislar::Aralik(QDate::currentDate().addDays(-29), QDate::currentDate());
        QCOMPARE(ay.satislar.size(), 300);
        double toplam = 0;
        for (const Satislar::Satis &x : ay.satislar) {
            QVERIFY2(urunler.contains(x.urunkodu), qPrintable(x.urunkodu));
            QCOMPARE(QStringList({x.islem_turu, x.aciklama, x.birim, x.fiyat}),
                     QStringList({"ÜRÜN SATIŞ", urunler[x.urunkodu][0].toUpper(), urunler[x.urunkodu][1].toUpper(),
                                  urunler[x.urunkodu][2]}));
            QCOMPARE(x.toplamtutar, Bicim::Tutar(*Bicim::TutarDegeri(x.fiyat) * x.miktar.toInt()));
            QCOMPARE(Bicim::TarihSaat(Bicim::TarihOku(x.tarih)), x.tarih);
            toplam += *Bicim::TutarDegeri(x.toplamtutar);
        }
        QCOMPARE(Bicim::Tutar(ay.toplam), Bicim::Tutar(toplam));
    }
};

QTEST_MAIN(UrunSatisiTesti)
#include "tst_urunsatisi.moc"

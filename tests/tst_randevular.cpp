// Appointments from a member's card: the status names, the booking with its
// basket, the member's appointment list with its filters, delete, print and
// flags, and the edit window; each read back from the database files.
#include "CariGirisTesti.h"
#include "HazirRapor.h"
#include "KartTesti.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "shell/Raporlamalar.h"
#include "account/Form3.h"
#include "shell/Form1.h"
#include "appointments/Rand_Durumu_Ekle.h"
#include "appointments/Rand_ListTumu.h"
#include "appointments/Rand_Listesi_Uye.h"
#include "appointments/Randevu_Ekle.h"
#include "appointments/Randevu_Guncelle.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "messaging/SmsGonder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace CariGirisTesti;

namespace {

const QDate kBugun(2025, 6, 15);

void durumlar() {
    Baglanti t("tanimlar.db");
    for (const char *d : {"BEKLİYOR", "GELDİ"})
        t.Calistir("insert into RANDEVULAR(randevu_adi) values(?)", {QString::fromUtf8(d)});
}

Form3 *kartiAc(const UyeKarti::Uye &uye = {}) {
    Bicim::SaatiKur(QDateTime(kBugun, QTime(9, 0)));
    Tanimlar();
    durumlar();
    return KartTesti::kartAc(UyeKarti::UyeEkle(uye));
}

Randevu_Ekle *rezervasyonAc(const UyeKarti::Uye &uye = {}) {
    Form3 *k = kartiAc(uye);
    if (!k)
        return nullptr;
    k->Button13->click();
    return Pencereler::VarsaPencere<Randevu_Ekle>();
}

Rand_Listesi_Uye *listeAc(Form3 *k) {
    k->Button9->click();
    return Pencereler::VarsaPencere<Rand_Listesi_Uye>();
}

void katalogTikla(ListView *l, const QString &ad) {
    const int r = l->Bul(ad);
    QVERIFY2(r >= 0, qPrintable(ad));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->SatirDikdortgeni(r).center());
}

void satirTikla(ListView *l, int r) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->SatirDikdortgeni(r, 1).center());
}

// An appointment as the booking stores it.
void randevuEkle(const QString &access, const QString &uygulama, const QString &tarih,
                 const QString &fiyat = QStringLiteral("1.500,00"), const QString &durum = QStringLiteral("BEKLİYOR"),
                 const QString &estetisyen = QStringLiteral("SEDA ÖZGÜR")) {
    Baglanti("data.db").Calistir(
        "insert into RANDEVULAR(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id, randevu_durumu, randbitistarihi, ceptelefonu) "
        "values(?, 'UYGULAMA', ?, 'YÜZ', '', ?, 'ESKİ', ?, ?, '100', 'AYŞE YILMAZ', '1001', ?, ?, '0532')",
        {access, uygulama, estetisyen, fiyat, tarih, durum, tarih.left(11) + "11:15:45"});
}

// The salon-wide list shown from nothing, and the detail panel of one of its rows.
Rand_ListTumu *tumListeAc() {
    auto *t = Pencereler::Pencere<Rand_ListTumu>();
    Servis::ModalGoster(t);
    return t;
}
void paneliAc(Rand_ListTumu *t, int satir) {
    satirTikla(t->ListView1, satir);
    QTest::mouseDClick(t->ListView1->viewport(), Qt::LeftButton, {}, t->ListView1->SatirDikdortgeni(satir, 1).center());
}

QList<QStringList> randevular(const QString &sutunlar) {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("data.db").Sec("select " + sutunlar + " from RANDEVULAR order by otokod"))
        l << s.degerler();
    return l;
}

} // namespace

class RandevuTesti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Bicim::SaatiKur({}); }

    // Lower case stored in Turkish upper case in its sorted place; No still
    // empties the box; a duplicate adds a row; Esc does nothing; a deleted
    // name stays on the appointment that carries it.
    void durumAdlari() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "10.06.2025 10:00:00", "250,00", "GELDİ");
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        l->Button1->click();
        auto *d = Pencereler::VarsaPencere<Rand_Durumu_Ekle>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QString("RANDEVU DURUMLARI"));
        Etkin(d);
        d->randevu->setFocus();
        QTest::keyClicks(d->randevu, "iptal ");
        d->randevu->insert(QString::fromUtf8("ıslak"));
        Servis::Test().cevaplar = {true};
        QTest::keyClick(d->randevu, Qt::Key_Return);
        auto adlar = [d] {
            QStringList a;
            for (int i = 0; i < d->ListView2->SatirSayisi(); ++i)
                a << d->ListView2->Metin(i);
            return a;
        };
        QCOMPARE(adlar(), QStringList({"BEKLİYOR", "GELDİ", "İPTAL ISLAK"}));
        QVERIFY(d->randevu->text().isEmpty());
        d->randevu->setText("geldi");
        Servis::Test().cevaplar = {false};
        d->Button10->click();
        QVERIFY(d->randevu->text().isEmpty());
        QCOMPARE(adlar().size(), 3);
        d->randevu->setText("geldi");
        Servis::Test().cevaplar = {true};
        d->Button10->click();
        QCOMPARE(adlar(), QStringList({"BEKLİYOR", "GELDİ", "GELDİ", "İPTAL ISLAK"}));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        // Both GELDİ rows go; the appointment keeps its status.
        for (int n = 0; n < 2; ++n) {
            d->ListView2->SeciliSatiriYap(1);
            Servis::Test().cevaplar = {true};
            d->Button11->click();
        }
        QCOMPARE(adlar(), QStringList({"BEKLİYOR", "İPTAL ISLAK"}));
        QCOMPARE(randevular("randevu_durumu"), QList<QStringList>{{"GELDİ"}});
        d->Button12->click();
        QTRY_VERIFY(!d->isVisible());
    }

    // "Sil" deletes only a name the user picked: none is picked for them at
    // a load, and without one nothing is asked or deleted.
    void durumSilSecimsiz() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        l->Button1->click();
        auto *d = Pencereler::VarsaPencere<Rand_Durumu_Ekle>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->ListView2->SatirSayisi(), 2);
        QVERIFY(d->ListView2->selectionModel()->selectedRows().isEmpty());
        auto adlar = [] {
            QStringList a;
            for (const Satir &s : Baglanti("tanimlar.db").Sec("select randevu_adi from RANDEVULAR order by otokod"))
                a << s.deger(0);
            return a;
        };
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {true};
        d->Button11->click();
        QCOMPARE(Mesajlar(), QStringList{});
        QCOMPARE(adlar(), QStringList({"BEKLİYOR", "GELDİ"}));
        QTest::mouseClick(d->ListView2->viewport(), Qt::LeftButton, {}, d->ListView2->SatirDikdortgeni(1).center());
        Servis::Test().cevaplar = {true};
        d->Button11->click();
        QCOMPARE(Mesajlar(), QStringList{"RANDEVU DURUMUNU SİLMEK İSTİYOR MUSUNUZ?"});
        QCOMPARE(adlar(), QStringList{"BEKLİYOR"});
        // The reload picks nothing again.
        QVERIFY(d->ListView2->selectionModel()->selectedRows().isEmpty());
        d->Button12->click();
    }

    // Untouched pickers store today and 10:00:00; rows added at different
    // times keep theirs; no region is stored empty; the performer in the
    // ordinary upper case; the total; the phone of the card.
    void rezervasyon() {
        TestOrtam ortam;
        Randevu_Ekle *f = rezervasyonAc();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("ÜYE RANDEVU EKLEME FORMU"));
        QCOMPARE(f->Combo5->count(), 2);
        QCOMPARE(f->Combo5->currentIndex(), -1);
        QPointer<Randevu_Ekle> p = f;
        f->islemiyapanlbl->setText("test-i");
        katalogTikla(f->ListView1, "LAZER EPİLASYON");
        KartTesti::sec(f->Combo5, "BEKLİYOR");
        KartTesti::sec(f->Combo1, "YÜZ");
        f->MyButton6->click();
        katalogTikla(f->ListView1, "CİLT BAKIMI");
        KartTesti::sec(f->Combo1, "BACAK");
        f->Combo1->setCurrentIndex(-1);
        f->Saat->setTime(QTime(14, 30, 15));
        f->bitistarihi->setDate(kBugun.addDays(-1));
        f->MyButton6->click();
        QCOMPARE(f->Label20->text(), QString("1.750,00"));
        QCOMPARE(f->Label19->text(), QString("2"));
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(Mesajlar(), QStringList({"İŞLEMİ ONAYLIYOR MUSUNUZ?", "İŞLEM TAMAMLANDI"}));
        QCOMPARE(randevular("access_kodu, islem_adi, uygulama_adi, bolge_adi, islemiyapan_adi, fiyat, tarih, "
                            "uye_kodu, uye_adi, islem_id, randevu_durumu, randbitistarihi, ceptelefonu"),
                 (QList<QStringList>{{"1", "UYGULAMA", "LAZER EPİLASYON", "YÜZ", "TEST-I", "1.500,00",
                                      "15.06.2025 10:00:00", "100", "AYŞE YILMAZ", "1001", "BEKLİYOR",
                                      "15.06.2025 10:00:00", "0532 123 45 67"},
                                     {"1", "UYGULAMA", "CİLT BAKIMI", "", "TEST-I", "250,00", "15.06.2025 14:30:15",
                                      "100", "AYŞE YILMAZ", "1001", "BEKLİYOR", "14.06.2025 10:00:00",
                                      "0532 123 45 67"}}));
        // An appointment is no sale: the ledger stays empty.
        QCOMPARE(SatirSayisi(), 0);
    }

    // Every header of the booking window shows whole: the basket's while it
    // is empty (its columns not yet fitted to rows) and after a row came in.
    void sepetBasliklari() {
        TestOrtam ortam;
        Randevu_Ekle *f = rezervasyonAc();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        for (ListView *l : {f->ListView1, f->ListView2})
            QCOMPARE(KesikBasliklar(l).join(" | "), QString());
        katalogTikla(f->ListView1, "CİLT BAKIMI");
        KartTesti::sec(f->Combo5, "GELDİ");
        f->MyButton6->click();
        QCOMPARE(f->ListView2->SatirSayisi(), 1);
        QCOMPARE(KesikBasliklar(f->ListView2).join(" | "), QString());
    }

    // Refused adds: the message, nothing in the basket; every add, also a
    // refused one, reloads the card over 01.01.2000 to today.
    void rezervasyonHatalari_data() {
        QTest::addColumn<QString>("uygulama");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("uygulama yok") << "" << "-" << "BEKLİYOR" << "UYGULAMA SEÇMEDİNİZ.";
        QTest::newRow("yalnız virgül") << "CİLT BAKIMI" << "," << "BEKLİYOR" << "FİYAT GİRMEDİNİZ.";
        QTest::newRow("durum yok") << "CİLT BAKIMI" << "-" << "" << "RANDEVU DURUMU GİRMEDİNİZ.";
    }
    void rezervasyonHatalari() {
        QFETCH(QString, uygulama);
        QFETCH(QString, fiyat);
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        Randevu_Ekle *f = rezervasyonAc();
        QVERIFY(f);
        Form3 *k = Pencereler::VarsaPencere<Form3>();
        k->DTPicker1->setDate(QDate(2024, 1, 1));
        k->DTPicker2->setDate(QDate(2024, 1, 31));
        CariVakalari::CariEkle("1", {"7777", "50", "02.03.2010 10:00:00"});
        if (!uygulama.isEmpty())
            katalogTikla(f->ListView1, uygulama);
        if (fiyat != "-")
            f->fiyat->setText(fiyat);
        if (!durum.isEmpty())
            KartTesti::sec(f->Combo5, durum);
        f->MyButton6->click();
        QCOMPARE(Mesajlar(), QStringList{mesaj});
        QCOMPARE(f->ListView2->SatirSayisi(), 0);
        QCOMPARE(k->DTPicker1->date(), QDate(2000, 1, 1));
        QCOMPARE(k->DTPicker2->date(), kBugun);
        QCOMPARE(KartTesti::satirSayisi(k), 1);
    }

    // No writes nothing and closes; a failure at the second row writes none
    // and keeps the window with its basket.
    void onay() {
        TestOrtam ortam;
        Randevu_Ekle *f = rezervasyonAc();
        QVERIFY(f);
        QPointer<Randevu_Ekle> p = f;
        Baglanti("data.db").Calistir("create trigger ikinci before insert on RANDEVULAR when "
                                     "(select count(*) from RANDEVULAR) >= 1 begin select raise(abort, 'dolu'); end");
        KartTesti::sec(f->Combo5, "GELDİ");
        for (const char *u : {"CİLT BAKIMI", "LAZER EPİLASYON"}) {
            katalogTikla(f->ListView1, QString::fromUtf8(u));
            f->MyButton6->click();
        }
        Servis::Test().cevaplar = {true};
        f->MyButton2->click();
        QVERIFY(!p.isNull() && f->isVisible());
        QVERIFY(Mesajlar().last().contains("dolu"));
        QCOMPARE(f->ListView2->SatirSayisi(), 2);
        QCOMPARE(randevular("otokod").size(), 0);
        Servis::Test().cevaplar = {false};
        f->MyButton2->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(randevular("otokod").size(), 0);
    }

    // The range's first and last day listed, days outside and other members
    // not; a bad date leaves only its row out; the filter, then a picker
    // change lists all; a reversed range lists nothing.
    void uyeListesi() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "10.06.2025 16:00:00", "250,00");
        randevuEkle("1", "LAZER EPİLASYON", "01.06.2025 09:00:00");
        randevuEkle("1", "LAZER EPİLASYON", "31.05.2025 09:00:00");
        randevuEkle("1", "LAZER EPİLASYON", "16.06.2025 09:00:00");
        randevuEkle("1", "CİLT BAKIMI", "bozuk");
        randevuEkle("2", "CİLT BAKIMI", "10.06.2025 10:00:00");
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025 23:59:59", "1.000,50");
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        QCOMPARE(l->windowTitle(), QString("ÜYE RANDEVU LİSTESİ"));
        QCOMPARE(l->DTPicker1->date(), QDate(2000, 1, 1));
        QCOMPARE(l->ListView1->SutunMetinleri(Randevu::TarihSaat),
                 QStringList({"31.05.2025 09:00:00", "01.06.2025 09:00:00", "10.06.2025 16:00:00",
                              "15.06.2025 23:59:59"}));
        QCOMPARE(l->Label6->text(), QString("4"));
        QCOMPARE(l->Label2->text(), QString("4.250,50"));
        QCOMPARE(l->ListView1->SeciliSatir(), -1);
        l->DTPicker1->setDate(QDate(2025, 6, 1));
        l->DTPicker2->setDate(QDate(2025, 6, 10));
        QCOMPARE(l->ListView1->SutunMetinleri(Randevu::TarihSaat),
                 QStringList({"01.06.2025 09:00:00", "10.06.2025 16:00:00"}));
        QCOMPARE(l->ListView1->Metin(1, Randevu::Bitis), QString("10.06.2025 11:15:45"));
        KartTesti::sec(l->Combo2, "CİLT BAKIMI");
        QCOMPARE(l->ListView1->SutunMetinleri(Randevu::Uygulama), QStringList{"CİLT BAKIMI"});
        QCOMPARE(l->Label2->text(), QString("250,00"));
        l->DTPicker2->setDate(QDate(2025, 6, 15));
        QCOMPARE(l->Label6->text(), QString("3"));
        l->DTPicker1->setDate(QDate(2025, 6, 16));
        l->DTPicker2->setDate(QDate(2025, 6, 1));
        QCOMPARE(l->Label6->text(), QString("0"));
        QCOMPARE(l->Label2->text(), QString("0,00"));
    }

    // Delete and edit act only on a row the user picked, after their flags.
    void silme() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "10.06.2025 16:00:00");
        randevuEkle("1", "LAZER EPİLASYON", "11.06.2025 16:00:00");
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        l->Button7->click();
        l->Button8->click();
        QCOMPARE(Mesajlar(), QStringList({"SİLİNECEK RANDEVU YOK", "GÜNCELLENECEK RANDEVU YOK"}));
        satirTikla(l->ListView1, 0);
        Servis::Test().cevaplar = {false};
        l->Button7->click();
        QCOMPARE(randevular("uygulama_adi").size(), 2);
        Servis::Test().cevaplar = {true};
        l->Button7->click();
        QCOMPARE(randevular("uygulama_adi"), QList<QStringList>{{"LAZER EPİLASYON"}});
        QCOMPARE(l->Label6->text(), QString("1"));
    }

    // Flags at 0 hold on the second opening from the same card.
    void bayraklar() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        KartTesti::bayrakKapat("randupdate");
        KartTesti::bayrakKapat("randsilme");
        for (int n = 0; n < 2; ++n) {
            Rand_Listesi_Uye *l = listeAc(k);
            QVERIFY(l);
            QVERIFY(!l->Button7->isEnabled() && !l->Button8->isEnabled() && !l->ListView1->isEnabled());
            QVERIFY(l->Button39->isEnabled());
            l->Button10->click();
            QTRY_VERIFY(!l->isVisible());
        }
    }

    // One of three ticked prints one record; the total and count of all.
    void dokum() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "09.06.2025 16:00:00", "250,00");
        randevuEkle("1", "LAZER EPİLASYON", "10.06.2025 16:00:00");
        randevuEkle("1", "CİLT BAKIMI", "11.06.2025 16:00:00", "100,00");
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        QTest::keyClick(l->Combo2, Qt::Key_F11);
        QCOMPARE(l->ListView1->IsaretliSatirlar().size(), 3);
        QTest::keyClick(l->ListView1, Qt::Key_F12);
        QCOMPARE(l->ListView1->IsaretliSatirlar().size(), 0);
        l->ListView1->Isaretle(1, true);
        l->Button12->click();
        auto r = KartTesti::hazirSablon();
        QVERIFY(r);
        QCOMPARE(KartTesti::memo(*r, "Memo33"), QString("1.850,00"));
        QCOMPARE(KartTesti::memo(*r, "Memo36"), QString("3"));
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY2(metin.contains("LAZER EPİLASYON") && metin.contains("10.06.2025 16:00:00"), qPrintable(metin));
        QVERIFY(!metin.contains("CİLT BAKIMI"));
    }

    // The edit window: the row's values reach its controls; an unchanged save
    // stores the plain price, the current user and the same dates; a deleted
    // aesthetician is kept; a deleted status asks for one; the phone stays.
    void guncelle() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "LAZER EPİLASYON", "10.06.2025 14:30:45", "1.500,00", "BEKLİYOR", "ESKİ ESTETİSYEN");
        randevuEkle("1", "CİLT BAKIMI", "11.06.2025 09:00:00", "250,00", "SİLİNMİŞ");
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        satirTikla(l->ListView1, 0);
        QTest::mouseDClick(l->ListView1->viewport(), Qt::LeftButton, {}, l->ListView1->SatirDikdortgeni(0, 1).center());
        auto *g = Pencereler::VarsaPencere<Randevu_Guncelle>();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->Saat->time(), QTime(14, 30, 45));
        QCOMPARE(g->bitissaati->time(), QTime(11, 15, 45));
        QCOMPARE(g->uygulama_combo->currentText(), QString("LAZER EPİLASYON"));
        QCOMPARE(g->estetisyen_combo->currentIndex(), -1);
        QCOMPARE(g->fiyat_text->text(), QString("1.500,00"));
        QCOMPARE(g->islemiyapanlbl->text(), QString("TEST-1"));
        g->MyButton6->click();
        QTRY_VERIFY(!g->isVisible());
        QCOMPARE(randevular("fiyat, islemiyapan_adi, tarih, randbitistarihi, estetisyen_adi, ceptelefonu, uye_adi")
                     .first(),
                 QStringList({"1500", "TEST-1", "10.06.2025 14:30:45", "10.06.2025 11:15:45", "ESKİ ESTETİSYEN",
                              "0532", "AYŞE YILMAZ"}));
        // The second row's status is no longer a name of the list.
        Servis::Test().mesajlar.clear();
        satirTikla(l->ListView1, 1);
        l->Button8->click();
        g = Pencereler::VarsaPencere<Randevu_Guncelle>();
        QVERIFY(g && g->isVisible());
        g->Saat->setTime(QTime(14, 30));
        g->MyButton6->click();
        QCOMPARE(Mesajlar(), QStringList{"RANDEVU DURUMU SEÇMEDİNİZ."});
        KartTesti::sec(g->RandevuDurumu_Combo, "GELDİ");
        g->fiyat_text->setText(",");
        g->MyButton6->click();
        QCOMPARE(Mesajlar().last(), QString("FİYAT GİRMEDİNİZ."));
        g->fiyat_text->setText("250,00");
        g->MyButton6->click();
        QTRY_VERIFY(!g->isVisible());
        QCOMPARE(randevular("tarih, randevu_durumu, fiyat").last(), QStringList({"11.06.2025 14:30:00", "GELDİ", "250"}));
    }

    // The salon-wide list: today's by time at the first opening; a treatment
    // and then a status filter, never combined; a reversed range; F11 with the
    // focus in a combo; one ticked row prints S1 to S11.
    void tumListe() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025 16:00:00", "250,00", "GELDİ");
        randevuEkle("2", "LAZER EPİLASYON", "15.06.2025 09:30:00", "1500", "BEKLİYOR");
        randevuEkle("3", "CİLT BAKIMI", "15.06.2025 12:00:00", "100,00", "BEKLİYOR");
        randevuEkle("1", "CİLT BAKIMI", "14.06.2025 12:00:00");
        auto *t = Pencereler::Pencere<Rand_ListTumu>();
        Servis::ModalGoster(t);
        QCOMPARE(t->windowTitle(), QString("TÜM RANDEVU LİSTESİ"));
        QCOMPARE(t->DTPicker1->date(), kBugun);
        QCOMPARE(t->ListView1->SutunMetinleri(Randevu::TarihSaat),
                 QStringList({"15.06.2025 09:30:00", "15.06.2025 12:00:00", "15.06.2025 16:00:00"}));
        QCOMPARE(t->ListView1->Metin(0, Randevu::Tutar), QString("1.500,00"));
        QCOMPARE(t->Label2->text(), QString("1.850,00"));
        QCOMPARE(t->Combo2->itemText(0), QString("1-TÜMÜ"));
        KartTesti::sec(t->Combo2, "CİLT BAKIMI");
        QCOMPARE(t->Label6->text(), QString("2"));
        KartTesti::sec(t->Combo1, "BEKLİYOR");
        QCOMPARE(t->ListView1->SutunMetinleri(Randevu::Uygulama), QStringList({"LAZER EPİLASYON", "CİLT BAKIMI"}));
        t->Combo1->setFocus();
        QTest::keyClick(t->Combo1, Qt::Key_F11);
        QCOMPARE(t->ListView1->IsaretliSatirlar().size(), 2);
        QTest::keyClick(t->DTPicker1, Qt::Key_F12);
        QCOMPARE(t->ListView1->IsaretliSatirlar().size(), 0);
        t->ListView1->Isaretle(1, true);
        t->Button12->click();
        auto r = KartTesti::hazirSablon();
        QVERIFY(r);
        QCOMPARE(KartTesti::memo(*r, "Memo36"), QString("2"));
        const QString metin = HazirRaporMetni(ortam);
        QVERIFY2(metin.contains("CİLT BAKIMI") && metin.contains("100,00") && metin.contains("AYŞE YILMAZ"),
                 qPrintable(metin));
        QVERIFY(!metin.contains("LAZER"));
        t->DTPicker1->setDate(kBugun.addDays(1));
        QCOMPARE(t->Label6->text(), QString("0"));
        QCOMPARE(t->Label2->text(), QString("0,00"));
        t->Button10->click();
    }

    // The panel: seconds survive "&Onayla", only the status and begin change;
    // a row moved out of the range leaves the list; a deleted row's key
    // writes nothing; randupdate at 0 refuses; the phone check.
    void detayPaneli() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025 16:20:45", "250,00", "BEKLİYOR");
        randevuEkle("2", "LAZER EPİLASYON", "15.06.2025 17:00:00", "1500", "BEKLİYOR");
        Baglanti("data.db").Calistir("update RANDEVULAR set ceptelefonu = '' where access_kodu = '2'");
        auto *t = Pencereler::Pencere<Rand_ListTumu>();
        Servis::ModalGoster(t);
        const auto once = randevular("*");
        satirTikla(t->ListView1, 0);
        QTest::mouseDClick(t->ListView1->viewport(), Qt::LeftButton, {}, t->ListView1->SatirDikdortgeni(0, 1).center());
        QVERIFY(t->randevubilgipanel->isVisible());
        QCOMPARE(t->saat->time(), QTime(16, 20, 45));
        QCOMPARE(t->tarihlbl->text(), QString("15.06.2025 16:20:45"));
        KartTesti::sec(t->randevucmb, "GELDİ");
        t->Button17->click();
        QCOMPARE(Mesajlar().last(), QString("İŞLEM TAMAMLANDI"));
        auto sonra = randevular("*");
        QCOMPARE(sonra[1], once[1]);
        QCOMPARE(sonra[0][13], QString("GELDİ"));
        sonra[0][13] = once[0][13];
        QCOMPARE(sonra[0], once[0]);
        QCOMPARE(t->ListView1->SeciliSatir(), 0);
        // A row with a phone goes to the SMS window as one more recipient.
        const QString cep = t->ListView1->Metin(0, Randevu::CepTelefonu);
        QVERIFY(!cep.isEmpty());
        t->Button14->click();
        auto *sms = qobject_cast<SmsGonder *>(Servis::Test().modalGosterilenler.last());
        QVERIFY(sms);
        QCOMPARE(sms->ListView4->SatirSayisi(), 1);
        QCOMPARE(sms->ListView4->Metin(0, 0), cep);
        QCOMPARE(sms->ListView4->Metin(0, 1), t->ListView1->Metin(0, Randevu::UyeAdi));
        QCOMPARE(sms->ListView4->Metin(0, 2), t->ListView1->Metin(0, Randevu::Tutar));
        delete sms;
        // Another day, out of the range: the list lets it go.
        t->tarih_box->setDate(kBugun.addDays(3));
        t->Button17->click();
        QCOMPARE(t->ListView1->SatirSayisi(), 1);
        QCOMPARE(randevular("tarih").first(), QStringList{"18.06.2025 16:20:45"});
        // The second row has no phone.
        satirTikla(t->ListView1, 0);
        t->Button14->click();
        QCOMPARE(Mesajlar().last(), QString("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"));
        // Its row deleted meanwhile: the double-click finds nothing, Onayla writes nothing.
        Baglanti("data.db").Calistir("delete from RANDEVULAR where access_kodu = '2'");
        Servis::Test().mesajlar.clear();
        QTest::mouseDClick(t->ListView1->viewport(), Qt::LeftButton, {}, t->ListView1->SatirDikdortgeni(0, 1).center());
        QCOMPARE(Mesajlar(), QStringList{"RANDEVU DURUMU DÜZELTİLECEK İŞLEM YOK!"});
        QVERIFY(t->otokodlbl->text().isEmpty());
        t->Button17->click();
        QCOMPARE(Mesajlar().size(), 1);
        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(!t->randevubilgipanel->isVisible() && t->isVisible());
        t->Button10->click();
        // randupdate at 0: disabled at the next opening and refused when run.
        KartTesti::bayrakKapat("randupdate");
        t = Pencereler::Pencere<Rand_ListTumu>();
        Servis::ModalGoster(t);
        QVERIFY(!t->Button17->isEnabled());
        t->DTPicker2->setDate(kBugun.addDays(5));
        satirTikla(t->ListView1, 0);
        QTest::mouseDClick(t->ListView1->viewport(), Qt::LeftButton, {}, t->ListView1->SatirDikdortgeni(0, 1).center());
        KartTesti::sec(t->randevucmb, "BEKLİYOR");
        t->Rand_ListTumu::Onayla();
        QCOMPARE(randevular("randevu_durumu").first(), QStringList{"GELDİ"});
        t->Button10->click();
    }

    // Back from the SMS window of the panel the pickers show today again and
    // the list every appointment of today, whatever filter and range it had;
    // the open panel stays.
    void smsDonusu() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025 16:00:00", "250,00", "GELDİ");
        randevuEkle("2", "LAZER EPİLASYON", "15.06.2025 09:30:00", "1500", "BEKLİYOR");
        randevuEkle("3", "CİLT BAKIMI", "16.06.2025 12:00:00", "100,00", "BEKLİYOR");
        auto *t = tumListeAc();
        t->DTPicker2->setDate(kBugun.addDays(1));
        KartTesti::sec(t->Combo1, "BEKLİYOR");
        QCOMPARE(t->ListView1->SutunMetinleri(Randevu::TarihSaat),
                 QStringList({"15.06.2025 09:30:00", "16.06.2025 12:00:00"}));
        paneliAc(t, 1);
        QVERIFY(t->randevubilgipanel->isVisible());
        QPointer<SmsGonder> sms;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            sms = qobject_cast<SmsGonder *>(w);
            w->close();
        };
        t->Button14->click();
        Servis::Test().modalIsleyici = nullptr;
        QVERIFY(Servis::Test().modalGosterilenler.size() >= 2);
        QTRY_VERIFY(sms.isNull());
        QCOMPARE(t->DTPicker1->date(), kBugun);
        QCOMPARE(t->DTPicker2->date(), kBugun);
        QCOMPARE(t->ListView1->SutunMetinleri(Randevu::TarihSaat),
                 QStringList({"15.06.2025 09:30:00", "15.06.2025 16:00:00"}));
        QCOMPARE(t->Label6->text(), QString("2"));
        QVERIFY(t->randevubilgipanel->isVisible());
        t->Button10->click();
    }

    // The panel stays in the middle of the window whatever size it is given.
    void panelOrtada() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025 16:00:00");
        auto *t = tumListeAc();
        paneliAc(t, 0);
        QVERIFY(t->randevubilgipanel->isVisible());
        t->setWindowState(Qt::WindowNoState);
        const QWidget *p = t->randevubilgipanel;
        for (const QSize boyut : {QSize(1000, 760), QSize(1400, 900), QSize(1100, 800)}) {
            t->resize(boyut);
            QTRY_COMPARE(t->size(), boyut);
            QCOMPARE(p->pos(), QPoint((t->width() - p->width()) / 2, (t->height() - p->height()) / 2));
        }
        t->Button10->click();
    }

    // An appointment stored with a day but no time: the time pickers of the
    // panel and of the edit window keep the start-up's 10:00:00.
    void saatsizRandevu() {
        TestOrtam ortam;
        Form3 *k = kartiAc();
        QVERIFY(k);
        randevuEkle("1", "CİLT BAKIMI", "15.06.2025");
        Baglanti("data.db").Calistir("update RANDEVULAR set randbitistarihi = '16.06.2025'");
        auto *t = tumListeAc();
        QCOMPARE(t->ListView1->SatirSayisi(), 1);
        paneliAc(t, 0);
        QVERIFY(t->randevubilgipanel->isVisible());
        QCOMPARE(t->tarih_box->date(), kBugun);
        QCOMPARE(t->saat->time(), QTime(10, 0));
        t->Button10->click();
        Rand_Listesi_Uye *l = listeAc(k);
        QVERIFY(l);
        satirTikla(l->ListView1, 0);
        l->Button8->click();
        auto *g = Pencereler::VarsaPencere<Randevu_Guncelle>();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->tarih_box->date(), kBugun);
        QCOMPARE(g->Saat->time(), QTime(10, 0));
        QCOMPARE(g->bitistarihi->date(), kBugun.addDays(1));
        QCOMPARE(g->bitissaati->time(), QTime(10, 0));
    }

    // Each entry of the main window and the reports window opens the list;
    // with the flag at 0 none does.
    void anaPencere_data() {
        QTest::addColumn<bool>("izin");
        QTest::newRow("izinli") << true;
        QTest::newRow("izinsiz") << false;
    }
    void anaPencere() {
        QFETCH(bool, izin);
        TestOrtam ortam;
        Form1 *ana = UyeKarti::OturumAc();
        QVERIFY(ana);
        if (!izin)
            KartTesti::bayrakKapat("rendevular");
        const QList<std::function<void()>> girisler{
            [ana] { ana->Button11->setEnabled(true); ana->Button11->click(); },
            [ana] { ana->rands->setEnabled(true); ana->rands->trigger(); },
            [] {
                auto *r = Pencereler::Pencere<Raporlamalar>();
                Servis::ModalGoster(r);
                r->Button11->click();
                r->close();
            }};
        QCOMPARE(KartTesti::acanGirisler<Rand_ListTumu>(girisler), QList<bool>(girisler.size(), izin));
    }
};

QTEST_MAIN(RandevuTesti)
#include "tst_randevular.moc"

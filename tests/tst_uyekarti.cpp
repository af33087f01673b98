// The member card opened through the main window after a real sign-in: its
// ledger, totals and status, the activation, the filters, the delete, the
// permissions, the keys and the right-click menu, the column widths and the
// resize rule, read back from the database files.
#include "Oturum.h"
#include "KartTesti.h"
#include "Hareket.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace KartTesti;

// Qt Test runs each private slot on its own. The tests here share one path: a TestOrtam first,
// then a member added with UyeEkle, then ledger rows written straight to the database, and then
// kartAc, which opens the card. The rows have to be there before the card opens because it loads
// them at its first showing; a row written later appears only after a reload, which pencereAcKapat
// brings about. Results are read from the widgets, from the messages and windows recorded in
// Servis::Test(), and from the database through Baglanti.
class UyeKartiTesti : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed halfway, so the user signed in by one test is not carried over into the next.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    // ---- opening -------------------------------------------------------------------

    void acilis() {
        TestOrtam ortam;
        const QString kodu = UyeKarti::UyeEkle();
        QCOMPARE(kodu, QString("1"));
        Form3 *k = kartAc(kodu);
        QVERIFY(k);
        QVERIFY(k->isVisible());
        // The recorded list must hold this card and nothing else, so a second modal window or a
        // second showing of the card would fail here too.
        QCOMPARE(Servis::Test().modalGosterilenler, QList<QWidget *>{k});
        QCOMPARE(k->windowTitle(), QString("Üye Kartı - AYŞE YILMAZ"));
        QCOMPARE(k->uye_kodu->text(), QString("100"));
        QCOMPARE(k->uye_adi->text(), QString("AYŞE YILMAZ"));
        QCOMPARE(k->ceptel->text(), QString("0532 123 45 67"));
        QCOMPARE(k->epostasi->text(), QString("ayse@ornek.com"));
        // The member has two codes: uye_kodu shows 100, while the hidden access_kodu carries "1",
        // the code UyeEkle returned. The ledger rows in these tests are written under the second
        // one.
        QCOMPARE(k->access_kodu->text(), kodu);
        QVERIFY(k->access_kodu->isHidden());
        const QDate d(1990, 5, 12), b = QDate::currentDate();
        // One year is taken off while this year's birthday is still ahead. Born 12.05.1990, on
        // 11.05.2025 the age is 2025 - 1990 - 1 = 34, and from 12.05.2025 it is 35. 12 May exists
        // in all years, so the constructed date is valid.
        const int yas = b.year() - d.year() - (QDate(b.year(), d.month(), d.day()) > b ? 1 : 0);
        QCOMPARE(k->uyeyasilbl->text(), QString::number(yas));
        QCOMPARE(k->DTPicker1->date(), QDate(2000, 1, 1));
        QCOMPARE(k->DTPicker2->date(), Bicim::BugununTarihi());
        QCOMPARE(k->DTPicker1->displayFormat(), QString("dd.MM.yyyy"));
        QCOMPARE(k->UyeBilgileri->title(), QString("Üye Bilgileri"));
        QStringList yazilar;
        // The captions are looked up by their text and not by object name, so the order and names
        // of the labels in the group box do not matter.
        for (QLabel *l : k->UyeBilgileri->findChildren<QLabel *>())
            yazilar << l->text();
        for (const char *y : {"KODU:", "ADI:", "CEP:", "MAİL:", "YAŞI:"})
            QVERIFY2(yazilar.contains(QString::fromUtf8(y)), y);
        // Captions beside the totals, and the totals of a member without rows.
        const QList<QPair<const char *, const char *>> basliklar{
            {"Label2Baslik", "TOPLAM BAKİYE"}, {"Label11Baslik", "Nakit Ödeme"}, {"kkartBaslik", "Kredi Kartı"},
            {"puantoplblBaslik", "Puan Ödeme"}, {"urnsatisBaslik", "Ürün Satış"}, {"Label12Baslik", "KALAN BAKİYE"},
            {"Label6Baslik", "İşlem Sayısı"},   {"Label9Baslik", "Detaylı Durum"}, {"Combo1Baslik", "İşlem Raporu"},
            {"Combo2Baslik", "Uygulama Raporu"}};
        for (const auto &[ad, yazi] : basliklar) {
            auto *l = TestOrtam::Bul<QLabel>(k, ad);
            QVERIFY2(l, ad);
            QCOMPARE(l->text(), QString::fromUtf8(yazi));
        }
        // The first six entries are amounts and the last is the status text. A member without rows
        // shows "0,00" in them and not blanks; blank labels stand for a failed load, as defter()
        // checks.
        QCOMPARE(etiketler(k), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "TEMİZ"}));
        QCOMPARE(k->Label6->text(), QString("0"));
        QCOMPARE(k->Label9->text(), QString("0,00"));
        QStringList turler;
        for (int i = 0; i < k->Combo1->count(); ++i)
            turler << k->Combo1->itemText(i);
        QCOMPARE(turler, QStringList({"TUMU", "UYGULAMA", "TAHSILAT", "TAHSILAT-KREDI KARTI", "BORCLAR",
                                      "PUAN ILE ODEME"}));
        // The list has six kinds but none is preselected: an empty choice is the state in which
        // the whole ledger is shown.
        QVERIFY(k->Combo1->currentText().isEmpty());
        QStringList basliklarListe;
        for (int c = 0; c < 10; ++c)
            basliklarListe << k->ListView1->Baslik(c);
        QCOMPARE(basliklarListe, QStringList({"İşlem", "Uygulama Adı", "Bölge", "Seans", "Estetisyen",
                                              "İşlemi Yapan", "Tutar", "Tarih", "Son Bakiye", "B-A"}));
        QCOMPARE(k->Timer1->interval(), 750);
        QVERIFY(k->Timer1->isActive());
        // isHidden() reports the widget's own hidden state and does not depend on whether its
        // parents are on screen, so it cannot pass merely because a container is hidden.
        QVERIFY(k->kirmizi->isHidden() && k->kirtop->isHidden());
        QCOMPARE(k->kirmizi->toolTip(), QString("ÜYE İÇİN ÖZEL NOT"));
        QCOMPARE(k->kirtop->toolTip(), QString("ÜYE İÇİN YAPILAN SATIŞLAR"));
        QCOMPARE(k->gritop->toolTip(), QString("ÜYE İÇİN YAPILAN SATIŞLAR"));
        QCOMPARE(k->Image3->toolTip(), QString("ÜYE İÇİN HATIRLATMA"));
        QCOMPARE(k->aicAlphaImage1->toolTip(), QString("MÜŞTERİ BAKİYESİNİ WHATSAPP İLE GÖNDER"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    void dugmeler() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        // The texts are compared raw, including the double spaces and the "&" that marks the Alt
        // key of a button: "TAHSİLAT &YAP" answers to Alt+Y. Moving the "&" therefore fails the
        // test although the visible words stay the same.
        const QList<QPair<const char *, const char *>> beklenen{
            {"Button1", "&UYGULAMA GİRİŞİ  YAP"}, {"Button6", "TAHSİLAT &YAP"},
            {"Button7", "İŞLEMİ &SİL"},          {"Button8", "İŞLEMİ &DÜZELT"},
            {"Button9", "ÜYE &RANDEVU LİSTESİ"}, {"Button13", "Yeni Randevu Ekle"},
            {"Button10", "ÜRÜN SA&TIŞI YAP"},    {"Button19", "Satışlar"},
            {"Button18", "Özel Not Ekle"},       {"Button2", "REFERANS EKLE"},
            {"Button17", "Lazer Epilasyon Cetveli"}, {"Button12", "DÖKÜM  &AL"},
            {"Button16", "Lazer Epilasyon Bilgilendirme Formu"}, {"Button14", "Sms Gönder!"},
            {"Button15", "E-Posta Gönder!"},     {"Button39", "TÜMÜNÜ &SEÇ -F11-"},
            {"Button40", "TÜMÜNÜ &BIRAK -F12-"}, {"kapatbtn", "&Kapat -ESC-"}};
        for (const auto &[ad, yazi] : beklenen) {
            auto *b = TestOrtam::Bul<QPushButton>(k, ad);
            QVERIFY2(b, ad);
            QCOMPARE(b->text(), QString::fromUtf8(yazi));
            // isVisible() is true only when all parents are shown as well, so this needs the
            // opened card and not just a constructed one.
            QVERIFY2(b->isVisible() && b->isEnabled(), ad);
        }
        QCOMPARE(k->Button19->toolTip(), QString("ÜYENİZE YAPILAN SATIŞLARI GÖRÜNTÜLEYİN"));
        QCOMPARE(k->Button18->toolTip(), QString("ÜYENİZE ÖZEL NOT EKLEMEK İÇİN KULLANABİLİRSİNİZ"));
        QCOMPARE(k->Button39->toolTip(), QString("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
        QCOMPARE(k->Button40->toolTip(), QString("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    }

    void menuler() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        // Each entry is "objectName:text", with "-" as the text of a separator. The lists are
        // compared whole, so a renamed action, a changed order or a missing separator fails.
        const QList<QPair<QString, QStringList>> beklenen{
            {"Kart İşlemleri",
             {"uyggirisiyap:Uygulama Girişi Yap", "tahsilatyap1:Tahsilat Yap", "islemisil1:İşlemi Sil",
              "uygulamaduzelt1:Uygulama Düzelt", "yenirandekle1:Yeni Randevu Ekle", "ranslist1:Randevu listesi"}},
            {"Lazer İşlemleri",
             {"lazerepilasyoncetveli:Lazer Epilasyon Cetveli", "msep1:-",
              "lazerhastaformu:Lazer Epilasyon Hasta Bil.Formu Bastır",
              "lehbfguncelle:Lazer Epilasyon Hasta Bil.Formu-Güncelle", "msep:-",
              "hizmetsatsoz:Hizmet Satış Sözleşmesi Bastır",
              "hizmetsatsozguncelle:Hizmet Satış Sözleşmesi-Güncelle"}},
            {"Gönder", {"smsgonder1:Sms Gönder", "epostagonder1:E-Posta Gönder"}},
            {"Döküm Al", {"selectall:Tümünü Seç", "uncelect:Tümünü Bırak", "print:Döküm Al"}},
            {"Kapat", {"close:Kapat"}}};
        const QList<QAction *> menuler = k->MenuCubugu->actions();
        // The sizes are compared before the loop because it indexes both lists with the same i; a
        // failed QCOMPARE leaves the function, so beklenen[i] stays in range.
        QCOMPARE(menuler.size(), beklenen.size());
        for (int i = 0; i < menuler.size(); ++i) {
            QCOMPARE(menuler[i]->text(), beklenen[i].first);
            QStringList ogeler;
            for (QAction *a : menuler[i]->menu()->actions())
                ogeler << a->objectName() + ":" + (a->isSeparator() ? QString("-") : a->text());
            QCOMPARE(ogeler, beklenen[i].second);
        }
    }

    void yetkisizKartAcilmaz() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form1 *f = UyeKarti::OturumAc();
        // The flag is turned off after the sign-in and before any command runs, the same order as
        // in bayraklar().
        bayrakKapat("uyekarti");
        f->DetayliAra();
        // A found member is selected first, so that the refusal below comes from the permission
        // and not from an empty selection.
        f->ListView1->SeciliSatiriYap(0);
        // Whatever reaches the command: the menu item, the button or the list.
        f->UyeKartiAc();
        f->uyekarti2->trigger();
        QVERIFY(!Pencereler::YukluMu<Form3>());
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
    }

    // ---- ledger --------------------------------------------------------------------

    void defter_data() { CariVakalari::Tablo(); }
    // Each data row carries only an index into CariVakalari::Hepsi(), since an int can be fetched
    // without registering the case type with Qt. The case itself holds the rows, the date range,
    // and either the expected figures or the expected error text.
    void defter() {
        QFETCH(int, vaka);
        const CariVakasi &v = CariVakalari::Hepsi()[vaka];
        TestOrtam ortam;
        // Yaz(v) is given no member, so the member just added must have received the code kUye for
        // the written rows to belong to the opened card.
        QCOMPARE(UyeKarti::UyeEkle(), CariVakalari::kUye);
        CariVakalari::Yaz(v);
        Form3 *k = kartAc();
        // The card opens with 01.01.2000 to today and has already loaded that range. A case with
        // other dates needs a second load, because changing the pickers does not start one.
        if (v.ilk != QDate(2000, 1, 1) || v.son != QDate::currentDate()) {
            k->DTPicker1->setDate(v.ilk);
            k->DTPicker2->setDate(v.son);
            pencereAcKapat(k);
        }
        if (!v.hata.isEmpty()) {
            // Nothing partial is shown, stored or judged.
            QCOMPARE(sonMesaj().metin, v.hata);
            QCOMPARE(sonMesaj().simge, Servis::Simge::Dur);
            QCOMPARE(satirSayisi(k), 0);
            QCOMPARE(k->Label12->text(), QString());
            QCOMPARE(k->Label2->text(), QString());
            // "DURUM" is what the status label shows when no status was worked out, unlike
            // "TEMİZ", which is the verdict on a balance of zero.
            QCOMPARE(k->Label3->text(), QString("DURUM"));
            QCOMPARE(sonBakiye(), QString("0,00"));
            return;
        }
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // Each row is reduced to amount, running balance and the B/A letter. As a failed
        // comparison returns, the loop below runs only when the row counts agree.
        QCOMPARE(tutarSutunlari(k), v.satirlar);
        for (int r = 0; r < satirSayisi(k); ++r)
            QCOMPARE(kirmizi(k, r), v.kirmizi[r]);
        QCOMPARE(etiketler(k), v.etiketler);
        QCOMPARE(k->Label6->text(), QString::number(v.satirlar.size()));
        // The fifth label is the remaining balance, and the same text must have been stored in the
        // database by the load.
        QCOMPARE(sonBakiye(), v.etiketler[4]);
        // No row is selected after a load.
        QCOMPARE(k->SeciliSatir(), -1);
    }

    void satirHucreleriVeEtiket() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        // A single negative row of kind 8888 exercises the conversions: the kind becomes its name,
        // and "-1250,5" is shown with a thousands point and two decimals as "-1.250,50". Being the
        // first row, its running balance equals its amount, and a balance below zero gives "A".
        CariVakalari::CariEkle("1", {"8888", "-1250,5", "03.03.2024 09:15:00", "ÖDEME"});
        Form3 *k = kartAc();
        QCOMPARE(satirSayisi(k), 1);
        QStringList hucreler;
        for (int c = 0; c < 10; ++c)
            hucreler << hucre(k, 0, c);
        QCOMPARE(hucreler, QStringList({"TAHSILAT-KREDI KARTI", "ÖDEME", "YÜZ", "1. SEANS", "SEDA ÖZGÜR",
                                        "TEST-1", "-1.250,50", "03.03.2024 09:15:00", "-1.250,50", "A"}));
        // The row's tag is the otokod of its database record, which ties the row to that record
        // whatever its position in the list. The query needs no condition because the table holds
        // one row.
        QCOMPARE(k->ListView1->Etiket(0).toString(), Baglanti("data.db").Deger("select otokod from CARIKART"));
        QVERIFY(k->ListView1->model()->flags(k->ListView1->model()->index(0, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!isaretli(k, 0));
        // The role also carries a vertical alignment flag, so only the AlignRight bit is compared.
        QCOMPARE(k->ListView1->model()->index(0, 6).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                 int(Qt::AlignRight));
    }

    // The stored balance follows the card's range: narrowed, it stores the narrowed balance.
    void daraltilanAralikBakiyesi() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        CariVakalari::CariEkle("1", {"5555", "100", "01.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"5555", "250", "01.04.2024 10:00:00"});
        // The sale counts in the balance without being a ledger row: 100 + 250 + 10 = 360. With
        // the end date at 31.03.2024 the 250 of April drops out, which leaves one row and 100 + 10
        // = 110.
        CariVakalari::SatisEkle("1", "10");
        Form3 *k = kartAc();
        QCOMPARE(sonBakiye(), QString("360,00"));
        k->DTPicker2->setDate(QDate(2024, 3, 31));
        QCOMPARE(sonBakiye(), QString("360,00")); // the pickers act at the next load
        pencereAcKapat(k);
        QCOMPARE(satirSayisi(k), 1);
        QCOMPARE(k->Label12->text(), QString("110,00"));
        QCOMPARE(sonBakiye(), QString("110,00"));
        QCOMPARE(k->Label3->text(), QString("BORÇLU"));
    }

    // ---- activation ------------------------------------------------------------------

    // Only the first showing and the close of a window the card opened reload
    // it: the desktop giving the focus back (after the preview) leaves the
    // list, its ticks and its selection alone.
    void etkinlesme() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        Form3 *k = kartAc();
        QCOMPARE(satirSayisi(k), 5);
        isaretle(k, 1);
        satirTikla(k, 3);
        QCOMPARE(k->SeciliSatir(), 3);
        // Written behind the card's back as a marker: as long as the list has five rows there has
        // been no reload, and a sixth row proves one.
        CariVakalari::CariEkle("1", {"5555", "5", "06.03.2024 10:00:00"});
        k->Button12->click();
        // The event is built and delivered by hand, so the test does not depend on a desktop that
        // really moves the focus. sendEvent() returns after the card has handled it, so the checks
        // can follow at once.
        QEvent odak(QEvent::WindowActivate);
        QApplication::sendEvent(k, &odak);
        QCOMPARE(satirSayisi(k), 5);
        QVERIFY(isaretli(k, 1));
        QCOMPARE(k->SeciliSatir(), 3);
        // Back from a window of the card: everything again, nothing ticked or selected.
        pencereAcKapat(k);
        QCOMPARE(satirSayisi(k), 6);
        QVERIFY(!isaretli(k, 1));
        QCOMPARE(k->SeciliSatir(), -1);
        // A window the card opened that is only hidden counts as closed too.
        auto *gizli = new QDialog(k);
        k->PencereAc(gizli);
        // Added after PencereAc() has returned, so the seventh row can only come from a load
        // started by hide(). No event loop runs before the check, which means the reload has to
        // happen within that call.
        CariVakalari::CariEkle("1", {"5555", "5", "07.03.2024 10:00:00"});
        gizli->hide();
        QCOMPARE(satirSayisi(k), 7);
        gizli->show();
        gizli->hide();
        QCOMPARE(satirSayisi(k), 7);
    }

    // ---- filters --------------------------------------------------------------------

    void islemRaporu() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        CariVakalari::CariEkle("1", {"6666", "-50", "06.03.2024 10:00:00"});
        Form3 *k = kartAc();
        // The totals of the whole ledger are kept for comparison, because a filter changes the
        // list, Label6 and Label9 but must leave these labels as they are.
        const QStringList butun = etiketler(k);
        // A value set by the program loads nothing.
        k->Combo1->setCurrentIndex(k->Combo1->findText("TAHSILAT"));
        QCOMPARE(satirSayisi(k), 6);
        // sec() stands for a choice made by the user. The item is already current at this point,
        // so this also shows that choosing the same kind again loads the list.
        sec(k->Combo1, "TAHSILAT");
        // The running balance starts from zero within the filtered rows: -100, then -100 - 50 =
        // -150. In the whole ledger the same rows carry the balance of everything before them.
        QCOMPARE(tutarSutunlari(k), (QList<QStringList>{{"-100,00", "-100,00", "A"}, {"-50,00", "-150,00", "A"}}));
        // Collections are red only in the whole ledger; in a list that holds nothing but
        // collections no row is marked. The check after "TUMU" below shows row 2 red again.
        QVERIFY(!kirmizi(k, 0) && !kirmizi(k, 1));
        QCOMPARE(k->Label6->text(), QString("2"));
        QCOMPARE(k->Label9->text(), QString("-150,00"));
        QCOMPARE(etiketler(k), butun);
        sec(k->Combo1, "PUAN ILE ODEME");
        QCOMPARE(sutun(k, 0), QStringList({"PUAN ILE ODEME"}));
        QCOMPARE(k->Label9->text(), QString("-20,00"));
        // "TUMU" after a filter: the whole ledger, red collections, no filter total.
        sec(k->Combo1, "TUMU");
        QCOMPARE(satirSayisi(k), 6);
        QVERIFY(kirmizi(k, 2) && !kirmizi(k, 0));
        QCOMPARE(k->Label9->text(), QString("0,00"));
        QCOMPARE(k->Label6->text(), QString("6"));
        // Back from a window of the card after a filter: the whole ledger while
        // the kind filter and its total stay as chosen.
        sec(k->Combo1, "TAHSILAT");
        pencereAcKapat(k);
        QCOMPARE(satirSayisi(k), 6);
        QCOMPARE(k->Combo1->currentText(), QString("TAHSILAT"));
        // The filter total outlives this reload, while choosing "TUMU" resets it to 0,00. Label9
        // can therefore show a figure that belongs to the chosen kind and not to the rows listed.
        QCOMPARE(k->Label9->text(), QString("-150,00"));
    }

    // The data rows are different description texts. Each is written into the ledger and must lead
    // to the same filtered result.
    void uygulamaRaporu_data() { CariVakalari::UygulamaRaporuAciklamalari(); }
    void uygulamaRaporu() {
        QFETCH(QString, aciklama);
        TestOrtam ortam;
        // The treatments are inserted out of alphabetical order, so the order expected in Combo2
        // has to come from sorting and not from the sequence of the inserts.
        for (const char *u : {"MANİKÜR", "LAZER EPİLASYON", "CİLT BAKIMI"})
            Baglanti("tanimlar.db").Calistir("insert into UYGULAMALAR(uygulama_adi) values(?)", {QString::fromUtf8(u)});
        UyeKarti::UyeEkle();
        CariVakalari::UygulamaRaporuYaz(aciklama);
        Form3 *k = kartAc();
        QStringList adlar;
        for (int i = 0; i < k->Combo2->count(); ++i)
            adlar << k->Combo2->itemText(i);
        QCOMPARE(adlar, QStringList({"CİLT BAKIMI", "LAZER EPİLASYON", "MANİKÜR"}));
        QVERIFY(k->Combo2->currentText().isEmpty());
        sec(k->Combo2, "LAZER EPİLASYON");
        QCOMPARE(tutarSutunlari(k), (QList<QStringList>{
                                        {"300,00", "300,00", "B"}, {"-100,00", "200,00", "B"}, {"-50,00", "150,00", "B"}}));
        // The filter total is a different figure from the last running balance: the list ends at
        // 300 - 100 - 50 = 150,00, while Label9 shows 200,00, which is 300 - 100.
        QCOMPARE(k->Label9->text(), QString("200,00"));
        QCOMPARE(k->Label6->text(), QString("3"));
        sec(k->Combo2, "CİLT BAKIMI");
        // A treatment without ledger rows gives an empty list with 0 and 0,00; the figures of the
        // previous choice must not stay behind.
        QCOMPARE(satirSayisi(k), 0);
        QCOMPARE(k->Label6->text(), QString("0"));
        QCOMPARE(k->Label9->text(), QString("0,00"));
        // Every activation refills the treatments and empties the choice.
        pencereAcKapat(k);
        QVERIFY(k->Combo2->currentText().isEmpty());
        QCOMPARE(k->Combo2->count(), 3);
    }

    // ---- delete -----------------------------------------------------------------------

    void sil_data() {
        // "evet" is the answer given to the question, "menuden" picks the menu item instead of the
        // button. Both ways must lead to the same single question and the same result.
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("menuden");
        QTest::newRow("evet, düğme") << true << false;
        QTest::newRow("hayır, düğme") << false << false;
        QTest::newRow("evet, menü") << true << true;
    }
    void sil() {
        QFETCH(bool, evet);
        QFETCH(bool, menuden);
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        Form3 *k = kartAc();
        QCOMPARE(sonBakiye(), QString("150,00"));
        satirTikla(k, 2); // the cash collection of -100
        // The answer is queued before the click because the question is asked and answered inside
        // it; by the time click() returns, the delete is over.
        Servis::Test().cevaplar = {evet};
        if (menuden)
            k->islemisil1->trigger();
        else
            k->Button7->click();
        // Exactly one message: the question. A finished or refused delete reports nothing further.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(sonMesaj().soruMu);
        QCOMPARE(sonMesaj().metin, QString("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?"));
        QCOMPARE(sonMesaj().simge, Servis::Simge::Soru);
        const QString kalan = Baglanti("data.db").Deger("select count(*) from CARIKART");
        QCOMPARE(kalan, QString(evet ? "4" : "5"));
        QCOMPARE(satirSayisi(k), evet ? 4 : 5);
        // Removing a collection raises the debt: 150 - (-100) = 250. The stored balance must
        // follow, so the delete has to be followed by a new load and not just by taking the row
        // out of the list.
        QCOMPARE(k->Label12->text(), QString(evet ? "250,00" : "150,00"));
        QCOMPARE(sonBakiye(), QString(evet ? "250,00" : "150,00"));
        // "!" binds tighter than "==", so this reads as (the amount is absent) == evet: gone after
        // a yes, still listed after a no.
        QVERIFY(!sutun(k, 6).contains("-100,00") == evet);
    }

    // With no row the user selected, nothing is deleted, also after a filter
    // emptied the selection; a delete after a filter reloads the whole ledger.
    void silSecimsizVeSuzgecSonrasi() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        Form3 *k = kartAc();
        // Focus must not pass for a selection. Qt can make a row current when a view receives the
        // focus, without selecting it, and the delete must not act on such a row.
        k->ListView1->setFocus();
        k->Button7->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(sonMesaj().metin, QString("SİLİNECEK İŞLEM BULUNAMADI!"));
        QCOMPARE(sonMesaj().baslik, QString("UYARI!"));
        QVERIFY(!sonMesaj().soruMu);
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from CARIKART"), QString("5"));

        sec(k->Combo1, "UYGULAMA");
        QCOMPARE(satirSayisi(k), 1);
        // The row index refers to the filtered list, where the only treatment is row 0. The count
        // by islem_id below confirms that this record was deleted.
        satirTikla(k, 0);
        Servis::Test().cevaplar = {true};
        k->Button7->click();
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from CARIKART where islem_id = '5555'"), QString("0"));
        QCOMPARE(satirSayisi(k), 4);
        QCOMPARE(k->Combo1->currentText(), QString("UYGULAMA"));
        // The balance was 150 and the deleted treatment was worth 300, so -150 is left. Below zero
        // the status changes to "ALACAKLI".
        QCOMPARE(sonBakiye(), QString("-150,00"));
        QCOMPARE(k->Label3->text(), QString("ALACAKLI"));
    }

    // ---- permissions -----------------------------------------------------------------

    void bayraklar_data() {
        // "bayrak" is the permission taken away, "kapali" the object names that must then be
        // disabled. The row for uygulamaupdate disables the list itself too.
        QTest::addColumn<QString>("bayrak");
        QTest::addColumn<QStringList>("kapali");
        QTest::newRow("smsgonder") << "smsgonder" << QStringList{"Button14", "smsgonder1"};
        QTest::newRow("epostagonder") << "epostagonder" << QStringList{"Button15", "epostagonder1"};
        QTest::newRow("islemsilme") << "islemsilme" << QStringList{"Button7", "islemisil1"};
        QTest::newRow("uygulamaupdate") << "uygulamaupdate"
                                        << QStringList{"Button8", "uygulamaduzelt1", "ListView1"};
        QTest::newRow("satisyap") << "satisyap" << QStringList{"Button10"};
    }
    void bayraklar() {
        QFETCH(QString, bayrak);
        QFETCH(QStringList, kapali);
        TestOrtam ortam;
        // Without a number or an address the hand-overs answer with a message.
        UyeKarti::UyeEkle({.cep = "", .eposta = ""});
        besSatir();
        UyeKarti::OturumAc();
        // The temporary byte array lives until the end of this statement, so the pointer is valid
        // for the call but must not be kept beyond it.
        bayrakKapat(bayrak.toLatin1().constData());
        Form3 *k = kartAc();
        // All controls governed by the five flags, so that each data row also checks that the flag
        // disables nothing belonging to another one.
        const QStringList hepsi{"Button14", "smsgonder1", "Button15", "epostagonder1", "Button7", "islemisil1",
                                "Button8", "uygulamaduzelt1", "ListView1", "Button10"};
        for (const QString &ad : hepsi) {
            QObject *o = k->findChild<QObject *>(ad);
            QVERIFY2(o, qPrintable(ad));
            // Widgets and menu actions have no common base class with isEnabled(), but both have
            // an "enabled" property, so one loop can check them through QObject.
            QVERIFY2(o->property("enabled").toBool() == !kapali.contains(ad), qPrintable(ad));
        }
        // The commands check the flag when they run, whatever reaches them.
        k->ListView1->SeciliSatiriYap(0);
        // The three commands are called directly, past the disabled controls. No answer is queued
        // for the delete question, and the count of 5 further down requires that nothing was
        // deleted.
        k->IslemSil();
        k->SmsGonder();
        k->EPostaGonder();
        QStringList cevaplar;
        for (const auto &m : Servis::Test().mesajlar)
            cevaplar << m.metin;
        // Each message must appear exactly when its own flag was left on. A missing message
        // therefore means the command stopped at the permission, since the selected row and the
        // empty contact fields would otherwise produce it.
        QCOMPARE(cevaplar.contains("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?"), bayrak != "islemsilme");
        QCOMPARE(cevaplar.contains("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"), bayrak != "smsgonder");
        QCOMPARE(cevaplar.contains("ÜYENİN E-POSTA ADRESİ GİRİLMEMİŞ!"), bayrak != "epostagonder");
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from CARIKART"), QString("5"));
        // F11 and the select-all button tick every row even in a disabled list.
        QTest::keyClick(k, Qt::Key_F11);
        for (int r = 0; r < satirSayisi(k); ++r)
            QVERIFY(isaretli(k, r));
    }

    // ---- mouse and keys ---------------------------------------------------------------

    void sagTik() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        Form3 *k = kartAc();
        // Lets the pending layout and paint events run, so the viewport height and the row
        // positions used below are final.
        QTest::qWait(20);
        QWidget *v = k->ListView1->viewport();
        // Five pixels above the lower edge lies below the last of the five rows; the next check
        // makes sure of that before the press is used as a click on empty space.
        const QPoint bos(20, v->height() - 5);
        QCOMPARE(k->ListView1->SatirAt(bos), -1);
        // The press goes to the viewport because that child, and not the list widget around it,
        // receives the mouse events of a Qt item view.
        QTest::mousePress(v, Qt::RightButton, {}, bos);
        QCOMPARE(k->SeciliSatir(), -1);
        QVERIFY(!k->kartislemleri->isVisible());
        QTest::mousePress(v, Qt::RightButton, {}, satirNoktasi(k, 3));
        QCOMPARE(k->SeciliSatir(), 3);
        // The selection is there when the press returns, but the menu may open later, so this
        // check waits for it.
        QTRY_VERIFY(k->kartislemleri->isVisible());
        k->kartislemleri->hide();
        // A disabled list (no uygulamaupdate) takes no right press.
        k->ListView1->SeciliSatiriYap(-1);
        k->ListView1->setEnabled(false);
        QTest::mousePress(v, Qt::RightButton, {}, satirNoktasi(k, 1));
        // The menu may open with a delay, so the test waits briefly before it concludes that none
        // came.
        QTest::qWait(30);
        QCOMPARE(k->SeciliSatir(), -1);
        QVERIFY(!k->kartislemleri->isVisible());
    }

    void tuslar() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        // A QPointer, because Escape ends with the card deleted; it turns null then, where a plain
        // pointer would dangle.
        QPointer<Form3> k = kartAc();
        // The window sees the keys wherever the focus is.
        QTest::keyClick(k->ListView1, Qt::Key_F11);
        for (int r = 0; r < 5; ++r)
            QVERIFY(isaretli(k, r));
        QTest::keyClick(k->Combo2, Qt::Key_F12);
        for (int r = 0; r < 5; ++r)
            QVERIFY(!isaretli(k, r));
        k->selectall->trigger();
        QVERIFY(isaretli(k, 4));
        k->uncelect->trigger();
        QVERIFY(!isaretli(k, 4));
        QTest::keyClick(k->DTPicker1, Qt::Key_Escape);
        // The deletion may be finished only by the event loop, so the check polls instead of
        // looking once.
        QTRY_VERIFY(k.isNull());
        QVERIFY(!Pencereler::YukluMu<Form3>());
    }

    // Widths dragged by the user are stored at close, for every member's card,
    // with one activity-log row for the card.
    void sutunGenislikleriVeHareket() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        besSatir();
        QPointer<Form3> k = kartAc();
        // Pixels divided by the dpi are inches, and the widths are stored in 1/1440 inch: at 96
        // dpi, 240 pixels become 240 * 1440 / 96 = 3600 and 30 pixels become 450.
        const int dpi = k->logicalDpiX();
        k->ListView1->header()->resizeSection(1, 240);
        k->ListView1->header()->resizeSection(9, 30);
        k->kapatbtn->click();
        // The widths are written at close, so the card has to be gone before the table is read and
        // before another card is created.
        QTRY_VERIFY(k.isNull());
        const Satir s = Baglanti("data.db").Sec("select * from KARTSTUNBASLIK").value(0);
        // The cast through float repeats the single precision of the stored value; at a dpi that
        // does not divide evenly, a plain double would differ in the last digits. An unreadable
        // value becomes -1 and fails.
        QCOMPARE(Bicim::TutarOku(s["uygulamaadi"]).value_or(-1), double(float(240 * 1440.0 / dpi)));
        QCOMPARE(Bicim::TutarOku(s["ba"]).value_or(-1), double(float(30 * 1440.0 / dpi)));
        QVERIFY(!s["tarih"].contains('.'));
        QCOMPARE(Baglanti("parola.db")
                     .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ? and kullanici_adi = ?",
                            {"Üye Kartı - AYŞE YILMAZ", "TEST-1"}),
                 QString("1"));
        // The next card loads them before its first fill.
        Form3 *yeni = Pencereler::Pencere<Form3>();
        // The stored 3600 comes back as 240 pixels at 96 dpi, so the round trip must not lose or
        // gain a pixel.
        QCOMPARE(yeni->ListView1->columnWidth(1), 240);
        QCOMPARE(yeni->ListView1->columnWidth(9), 30);
    }

    void yenidenBoyutlanma() {
        TestOrtam ortam;
        UyeKarti::UyeEkle();
        Form3 *k = kartAc();
        // Converts 1/1440 inch to whole pixels. At 96 dpi, 220 gives 15, 5200 gives 347 and 110
        // gives 7, so a card of 1000 x 700 has a list of 985 x 353 that ends at 693.
        const auto tw = [&](double t) { return qRound(t * k->logicalDpiX() / 1440.0); };
        k->resize(1000, 700);
        QCOMPARE(k->ListView1->width(), 1000 - tw(220));
        QCOMPARE(k->ListView1->height(), 700 - tw(5200));
        // QRect::bottom() is the last row of pixels inside the rectangle, one less than y +
        // height, hence the + 1.
        QCOMPARE(k->ListView1->geometry().bottom() + 1, 700 - tw(110));
        // The second size shows that the rule depends on the current size and does not add up over
        // resizes: the list grows with the card while its upper edge stays where it was.
        k->resize(1200, 900);
        QCOMPARE(k->ListView1->width(), 1200 - tw(220));
        QCOMPARE(k->ListView1->height(), 900 - tw(5200));
        // The list never lies under the controls above it.
        for (QPushButton *b : k->findChildren<QPushButton *>())
            QVERIFY2(b->mapTo(k, QPoint(0, b->height())).y() <= k->ListView1->y(), qPrintable(b->objectName()));
    }

};

// Provides main() with the application object that the widgets need and runs the slots in the
// order of their declaration. The .moc include below is required because the Q_OBJECT class is
// defined in a .cpp file, and it has to come after the class.
QTEST_MAIN(UyeKartiTesti)
#include "tst_uyekarti.moc"

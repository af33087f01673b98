/*
 * Shows one staff member's transactions for a date range and lets them be added, edited, deleted
 * and printed. The opener fills the labels, with the staff key in the hidden Label1, and then
 * shows the window; showEvent leads through Etkinlesti, which sets both dates to today, to
 * KartiYukle, which reads the rows and the total. Windows opened from here go through
 * AltPencereAc, which takes the same path again once they close. A row's transaction key is its
 * tag, not a visible column.
 */
#include "Form64.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Form65.h"
#include "Form67.h"
#include "Fr_raport_module.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "staff/cekirdek/PersonelHesabi.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Columns of the list.
enum { Tarih = 0, Tur = 1, Aciklama = 2, Tutar = 3, Bakiye = 4 };
} // namespace

Form64::Form64() {
    setObjectName(QStringLiteral("Form64"));
    setWindowTitle(QStringLiteral("Personel Kartı"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KapanirkenHareketYaz(true);

    // ---- the menu bar ----
    MenuCubugu = new QMenuBar(this);
    MenuCubugu->setObjectName(QStringLiteral("MenuCubugu"));
    auto menu = [this](const char *ad, const QString &baslik) { return MenuEkle(MenuCubugu, ad, baslik); };
    perskartislem = menu("perskartislem", QStringLiteral("Personel Kart İşlemleri"));
    odemeyap1 = MenuOgesi(perskartislem, "odemeyap1", QStringLiteral("Ödeme Yap"));
    duzenle1 = MenuOgesi(perskartislem, "duzenle1", QStringLiteral("Düzenle"));
    islemisil1 = MenuOgesi(perskartislem, "islemisil1", QStringLiteral("İşlemi Sil"));
    notekle1 = MenuOgesi(perskartislem, "notekle1", QStringLiteral("Not Ekle"));
    dokumal1 = menu("dokumal1", QStringLiteral("Döküm Al"));
    tumunusec1 = MenuOgesi(dokumal1, "tumunusec1", QStringLiteral("Tümünü Seç"));
    tumunubirak1 = MenuOgesi(dokumal1, "tumunubirak1", QStringLiteral("Tümünü Bırak"));
    dokumal2 = MenuOgesi(dokumal1, "dokumal2", QStringLiteral("Döküm Al"));
    kapat1 = menu("kapat1", QStringLiteral("Kapat"));
    kapat2 = MenuOgesi(kapat1, "kapat2", QStringLiteral("KAPAT"));

    // ---- the staff member ----
    QFont kalin = font();
    kalin.setBold(true);
    auto deger = [&](const QString &metin, const char *ad) {
        auto *l = Yap(new QLabel(metin), ad);
        l->setFont(kalin);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    Label4 = deger(QStringLiteral("PERSONEL ADI"), "Label4");
    Label9 = deger(QStringLiteral("BAŞLAMA TARİHİ"), "Label9");
    Label7 = deger(QStringLiteral("STATÜ"), "Label7");
    Label8 = deger(QStringLiteral("DEPARTMAN"), "Label8");
    Label1 = Yap(new QLabel(QStringLiteral("Personel kodu")), "Label1");
    // Hidden because it is data, not display: KartiYukle passes its text to Kart as the staff key.
    Label1->hide();
    auto *kisi = new QGroupBox(QStringLiteral("Personel Bilgileri"), this);
    auto *k = new QGridLayout(kisi);
    const QList<QPair<QString, QLabel *>> bilgiler{{QStringLiteral("ADI SOYADI:"), Label4},
                                                  {QStringLiteral("STATÜSÜ:"), Label7},
                                                  {QStringLiteral("DEPARTMANI:"), Label8},
                                                  {QStringLiteral("BAŞLAMA TARİHİ:"), Label9}};
    // Two caption and value pairs go in each row: i = 3 gives row 1, with the caption in column 2
    // and the value in column 3. The stretch below goes to the value columns.
    for (int i = 0; i < bilgiler.size(); ++i) {
        k->addWidget(new QLabel(bilgiler[i].first, kisi), i / 2, (i % 2) * 2);
        k->addWidget(bilgiler[i].second, i / 2, (i % 2) * 2 + 1);
    }
    k->setColumnStretch(1, 1);
    k->setColumnStretch(3, 1);

    // ---- the list ----
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("İşlem Tarihi"), QStringLiteral("İşlem Türü"), QStringLiteral("Açıklama"),
                          QStringLiteral("Tutar"), QStringLiteral("Son Bakiye")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight});
    // At 1440 twips and 96 pixels to the inch, 2540 twips are 169.3 pixels. KartiYukle calls
    // SutunlariSigdir after each fill, so these are starting widths.
    for (int c = 0; c < 5; ++c)
        ListView1->setColumnWidth(c, 169); // 2540 twips
    // The ticks choose the rows DokumAl prints; they are separate from the selected row, which
    // edit and delete use.
    ListView1->IsaretKutulari(true);
    ListView1->SagTikMenusu(perskartislem);

    // ---- totals, range and ticks ----
    Label3 = deger(QStringLiteral("0,00"), "Label3");
    Label6 = deger(QStringLiteral("00"), "Label6");
    DTPicker1 = TarihKutusu(this, "DTPicker1");
    DTPicker2 = TarihKutusu(this, "DTPicker2");
    Button39 = Yap(new QPushButton(QStringLiteral("Tümünü Seç -F11-")), "Button39");
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = Yap(new QPushButton(QStringLiteral("Tümünü Bırak -F12-")), "Button40");
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    auto *toplam = new QGroupBox(QStringLiteral("Toplam Tutar"), this);
    (new QHBoxLayout(toplam))->addWidget(Label3);
    auto *sayi = new QGroupBox(QStringLiteral("İşlem Sayısı"), this);
    (new QHBoxLayout(sayi))->addWidget(Label6);
    auto *aralik = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto *a = new QHBoxLayout(aralik);
    a->addWidget(DTPicker1);
    a->addWidget(DTPicker2);
    auto *orta = new QHBoxLayout;
    orta->addWidget(toplam);
    orta->addWidget(sayi);
    orta->addWidget(aralik);
    orta->addWidget(Button39);
    orta->addWidget(Button40);
    orta->addStretch();

    // ---- commands ----
    Button2 = Yap(new QPushButton(QStringLiteral("ÖDEME YAP -F2-")), "Button2");
    Button3 = Yap(new QPushButton(QStringLiteral("DÜZENLE -F3-")), "Button3");
    Button4 = Yap(new QPushButton(QStringLiteral("İŞLEMİ SİL -F4-")), "Button4");
    Button5 = Yap(new QPushButton(QStringLiteral("DÖKÜM AL -F5")), "Button5");
    Button12 = Yap(new QPushButton(QStringLiteral("NOT EKLE")), "Button12");
    Button6 = Yap(new QPushButton(QStringLiteral("KAPAT -ESC-")), "Button6");
    auto *komutlar = new QHBoxLayout;
    for (QPushButton *b : {Button2, Button3, Button4, Button5, Button12, Button6}) {
        b->setMinimumHeight(36);
        komutlar->addWidget(b);
    }
    for (QPushButton *b : {Button2, Button3, Button4, Button5, Button12, Button6, Button39, Button40})
        b->setAutoDefault(false);

    auto *d = new QVBoxLayout(this);
    d->setMenuBar(MenuCubugu);
    d->addWidget(kisi);
    d->addWidget(ListView1, 1);
    d->addLayout(orta);
    d->addLayout(komutlar);
    resize(960, 620);

    // ---- wiring ----
    IptalDugmesi(Button6);
    TusBagla(Qt::Key_F2, Button2);
    TusBagla(Qt::Key_F3, Button3);
    TusBagla(Qt::Key_F4, Button4);
    TusBagla(Qt::Key_F5, Button5);
    TusBagla(Qt::Key_F11, Button39);
    TusBagla(Qt::Key_F12, Button40);
    connect(Button2, &QPushButton::clicked, this, &Form64::OdemeYap);
    connect(Button3, &QPushButton::clicked, this, &Form64::Duzenle);
    connect(Button4, &QPushButton::clicked, this, &Form64::IslemSil);
    connect(Button5, &QPushButton::clicked, this, &Form64::DokumAl);
    connect(Button12, &QPushButton::clicked, this, [this] { AltPencereAc(Pencereler::Pencere<Form67>()); });
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);
    // The menu entries click the buttons, so a command is connected to its method in one place and
    // the menu cannot drift apart from the button.
    const QList<QPair<QAction *, QPushButton *>> ogeler{{odemeyap1, Button2},  {duzenle1, Button3},
                                                       {islemisil1, Button4}, {notekle1, Button12},
                                                       {tumunusec1, Button39}, {tumunubirak1, Button40},
                                                       {dokumal2, Button5},   {kapat2, Button6}};
    for (const auto &[o, b] : ogeler)
        connect(o, &QAction::triggered, b, &QPushButton::click);
    connect(ListView1, &ListView::ciftTiklandi, Button3, &QPushButton::click);
    // A range the user picks is listed at once.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Form64::KartiYukle);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Form64::KartiYukle);
}

// Loading waits for the show because the opener sets the labels between construction and showing.
// Without the spontaneous test, restoring a minimised window would put the dates back to today and
// lose the range the user picked.
void Form64::showEvent(QShowEvent *olay) {
    Pencere::showEvent(olay);
    // Shown by the program, not given back by the desktop after a minimise.
    if (!olay->spontaneous())
        Etkinlesti();
}

void Form64::AltPencereAc(QWidget *pencere) {
    Servis::ModalGoster(pencere);
    // This runs once ModalGoster has returned, after the child window has closed. It also sets the
    // range back to today, so a range picked before is not kept.
    Etkinlesti();
}

void Form64::Etkinlesti() {
    {
        // The pickers' dateChanged is connected to KartiYukle, so without the blockers a card left
        // at an older range would load twice more here, first with a half-changed range. The inner
        // braces end the blocking, so later changes by the user are heard.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(Bicim::BugununTarihi());
        DTPicker2->setDate(Bicim::BugununTarihi());
    }
    setWindowTitle(QStringLiteral("Personel Kartı ") + QStringLiteral("- ") + Label4->text());
    KartiYukle();
}

// If the read fails, liste still has no rows, so the list is emptied and the count shows 0 instead
// of keeping the rows of an earlier range.
void Form64::KartiYukle() {
    PersonelHesabi::Liste liste;
    Servis::Veri([&] { liste = PersonelHesabi::Kart(Label1->text(), DTPicker1->date(), DTPicker2->date()); });
    // The count is taken before the rows are moved into the list, since satirlar cannot be relied
    // on afterwards.
    const int n = int(liste.satirlar.size());
    ListView1->Doldur(std::move(liste.satirlar));
    if (n > 0)
        ListView1->SeciliSatiriYap(0);
    Label6->setText(QString::number(n));
    Label3->setText(Bicim::Tutar(liste.toplam));
    SutunlariSigdir(ListView1);
}

// Gives -1 for an empty list. When rows exist but none is selected, the first one counts as
// selected, so edit and delete then act on row 0.
int Form64::SeciliSatir() const {
    if (ListView1->SatirSayisi() == 0)
        return -1;
    const int satir = ListView1->SeciliSatir();
    return satir >= 0 ? satir : 0;
}

// Call this with a non-empty list: SeciliSatir can give -1, which is not tested here because
// IslemSil has done so.
bool Form64::islemi_Sil() {
    const QString otokod = ListView1->Etiket(SeciliSatir()).toString();
    return Servis::Veri([&] { PersonelHesabi::Sil(otokod); });
}

void Form64::OdemeYap() {
    AltPencereAc(Pencereler::Pencere<Form65>());
}

void Form64::Duzenle() {
    const int satir = SeciliSatir();
    if (satir < 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK İŞLEM BULUNAMADI"), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        return;
    }
    Form65 *f = Pencereler::Pencere<Form65>();
    // The key comes from the row's tag and the other values from the visible cells, without the
    // balance. This must precede AltPencereAc, which does not return until the window is closed.
    f->GuncellemeyeAc(ListView1->Etiket(satir).toString(), ListView1->Metin(satir, Tarih),
                      ListView1->Metin(satir, Tur), ListView1->Metin(satir, Aciklama),
                      ListView1->Metin(satir, Tutar));
    AltPencereAc(f);
}

void Form64::IslemSil() {
    if (SeciliSatir() < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI"), QStringLiteral("UYARI"), Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?")))
        return;
    if (!islemi_Sil())
        return;
    // KartiYukle and not Etkinlesti, so the list is refreshed for the range the user has picked.
    // It runs before the message, so the row is already gone when success is reported.
    KartiYukle();
    Servis::Mesaj(QStringLiteral("SİLME İŞLEMİ BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
}

// Fills a table from the ticked rows, loads the report, ties the table to it and then writes the
// header memos. The load has to come before the binding and the memo texts, since the memos they
// name belong to the loaded report.
void Form64::DokumAl() {
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/"));
    // Only the ticked rows; with none ticked the report carries its header alone.
    for (int satir : ListView1->IsaretliSatirlar()) {
        // List columns count from 0 and table fields from 1, so Tarih goes to S1 and Bakiye to S5;
        // the last argument is true for the first field of a row alone.
        for (int c = Tarih; c <= Bakiye; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), ListView1->Metin(satir, c), c == Tarih);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("personelkarti.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // The position in this array is the column number: Tutar = 3 picks Memo22 and field s4. A new
    // list column needs an entry here and a higher end for both loops.
    const char *memolar[] = {"Memo1", "Memo2", "Memo3", "Memo22", "Memo23"};
    for (int c = Tarih; c <= Bakiye; ++c)
        fr::AlanBagla(QLatin1String(memolar[c]), tablo, QStringLiteral("s%1").arg(c + 1));
    fr::MemoYaz(QStringLiteral("Memo7"), Label4->text());
    fr::MemoYaz(QStringLiteral("Memo24"), Label7->text());
    fr::MemoYaz(QStringLiteral("Memo25"), Label8->text());
    fr::MemoYaz(QStringLiteral("Memo27"), Label9->text());
    // The total and the count are those of the whole listed range, not of the ticked rows: with 2
    // of 10 rows ticked, Memo20 still gets 10.
    fr::MemoYaz(QStringLiteral("Memo19"), Label3->text());
    fr::MemoYaz(QStringLiteral("Memo20"), Label6->text());
    fr::MemoYaz(QStringLiteral("Memo13"), Bicim::Tarih(DTPicker1->date()));
    fr::MemoYaz(QStringLiteral("Memo14"), Bicim::Tarih(DTPicker2->date()));
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

/*
 * Sells catalogue products through a basket that is kept as text rows in ListView2 until the sale
 * is confirmed. DetayliAra fills ListView1 and makes its first row current, and UrunBilgisi copies
 * that row's price and unit into the boxes. Changes to price or quantity run SatisHesapla, whose
 * total SepeteEkle takes over into a new basket row. SatisiOnayla then turns the rows into one
 * list and hands it to Satislar::SatisYap in a single call, closing the window only when that
 * succeeds.
 */
#include "Form33.h"

#include "Araclar.h"
#include "Form17.h"
#include "Form21.h"
#include "account/Form3.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "Simgeler.h"
#include "products/cekirdek/Satislar.h"
#include "products/cekirdek/Urunler.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QColor kKirmizi(255, 0, 0);

// The product list's and the basket's columns.
enum Urun { UKod, UCins, UAlis, USatis, UStok, UBirim };
// SepeteEkle writes its cells in exactly this order, and SePeTiTopla and SatisiOnayla read them by
// these names, so an entry moved here must move there too.
enum Sepet { Tur, Aciklama, Miktar, Birim, Fiyat, Toplam, Tarih, Kod };

} // namespace

Form33::Form33() {
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("TANIMLI  ÜRÜN SATIŞ MENÜSÜ"));
    KapanirkenHareketYaz(true);
    QFont kalin = font();
    kalin.setBold(true);
    // Auto-default is switched off so that a focused button does not take Enter from Button1, the
    // search.
    auto dugme = [&](const char *ad, const QString &metin) {
        auto *b = Yap(new QPushButton(metin), ad);
        b->setAutoDefault(false);
        return b;
    };

    Label14 = Yap(new QLabel(QStringLiteral("MÜŞTERİ ADI")), "Label14");
    Label14->setFont(kalin);
    Option1 = Yap(new QRadioButton(QStringLiteral("Mağaza Stokları")), "Option1");
    Option1->setChecked(true);
    Text4 = Yap(new QLineEdit, "Text4");
    Text4->setToolTip(QStringLiteral("BULMAK İSTEDİĞİNİZ ÜRÜNE AİT BİLGİ YAZINIZ"));
    Button1 = Yap(new QPushButton(QStringLiteral("&Bul")), "Button1");
    VarsayilanDugme(Button1);
    auto *ust = new QHBoxLayout;
    ust->addWidget(Label14, 1);
    ust->addWidget(Option1);
    ust->addSpacing(16);
    ust->addWidget(new QLabel(QStringLiteral("Ürün Ara/Bul:")));
    ust->addWidget(Text4);
    ust->addWidget(Button1);

    // The products.
    auto *urunler = new QGroupBox(QStringLiteral("TANIMLI ÜRÜNLERİN LİSTESİ"));
    auto *u = new QVBoxLayout(urunler);
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("Ürün Kodu"), QStringLiteral("Ürün Cinsi"), QStringLiteral("Alış Fiyatı"),
                          QStringLiteral("Satış Fiyatı"), QStringLiteral("Stok"), QStringLiteral("Birimi")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
    // The order matters: DetayliAra picks these icons by number, 1 for an ordinary product and 2
    // for a critical one.
    ListView1->SimgeListesi({Simgeler::BilgiIsareti(QColor(0, 150, 0)), Simgeler::BilgiIsareti(kKirmizi)});
    u->addWidget(ListView1);
    Label8 = Yap(new QLabel(QStringLiteral("0")), "Label8");
    MyButton4 = dugme("MyButton4", QStringLiteral("Ürün &Listesi"));
    auto *ua = new QHBoxLayout;
    ua->addWidget(new QLabel(QStringLiteral("Ürün Sayısı:")));
    ua->addWidget(Label8);
    ua->addStretch();
    ua->addWidget(MyButton4);
    u->addLayout(ua);

    // The line's boxes.
    auto *bilgi = new QGroupBox;
    auto *g = new QGridLayout(bilgi);
    xpText1 = Yap(new QLineEdit(QStringLiteral("0,00")), "xpText1");
    xpText1->setToolTip(QStringLiteral(
        "LİSTEDEN SEÇİLEN ÜRÜNÜN FİYATIDIR. İSTERSENİZ ELLE DEĞİŞTİREREK SATIŞ YAPABİLİRSİNİZ."));
    TutarKutusuKur(xpText1);
    xpText2 = Yap(new QLineEdit(QStringLiteral("1")), "xpText2");
    xpText2->setMaxLength(10);
    xpText2->setToolTip(QStringLiteral("SATMAK İSTEDİĞİNİZ ÜRÜN MİKTARINI YAZINIZ"));
    SayiFiltresiKur(xpText2);
    xpText4 = Yap(new QLineEdit, "xpText4");
    xpText4->setEnabled(false);
    xpText4->setReadOnly(true);
    // Disabled for typing, yet not just a display: SepeteEkle reads the line total back from this
    // box.
    toplamtutar = Yap(new QLineEdit, "toplamtutar");
    toplamtutar->setEnabled(false);
    for (QLineEdit *k : {xpText1, xpText2, toplamtutar})
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DTPicker1 = TarihKutusu(this, "DTPicker1");
    FormSatiri(g, QStringLiteral("SATIŞ FİYATI"), xpText1);
    FormSatiri(g, QStringLiteral("ÜRÜN MİKTARI"), xpText2);
    FormSatiri(g, QStringLiteral("BİRİMİ"), xpText4);
    FormSatiri(g, QStringLiteral("TOPLAM TUTAR"), toplamtutar);
    FormSatiri(g, QStringLiteral("İşlem Tarihi"), DTPicker1);
    MyButton6 = dugme("MyButton6", QStringLiteral("Sepete &Ekle"));
    g->addWidget(MyButton6, g->rowCount(), 0, 1, 2);
    // rowCount is read again after the button has taken its row, so the stretch goes to the empty
    // row below and keeps the boxes together at the top.
    g->setRowStretch(g->rowCount(), 1);

    // The basket.
    auto *sepet = new QGroupBox(QStringLiteral("MÜŞTERİ SEPETİ"));
    auto *s = new QVBoxLayout(sepet);
    ListView2 = Yap(new ListView, "ListView2");
    SatisSutunlari(ListView2, false);
    s->addWidget(ListView2);
    Label19 = Yap(new QLabel(QStringLiteral("0")), "Label19");
    Label20 = Yap(new QLabel(QStringLiteral("0,00")), "Label20");
    for (QLabel *l : {Label19, Label20}) {
        l->setFont(kalin);
        // The width is measured on a long sample amount in the same bold font, so the row does not
        // shift as the count and total grow.
        l->setMinimumWidth(QFontMetrics(kalin).horizontalAdvance(QStringLiteral("99.999.999,99")) + 8);
    }
    MyButton1 = dugme("MyButton1", QStringLiteral("&Sepetten Çıkart"));
    StokDusDusme = Yap(new QCheckBox(QStringLiteral("Satılan Ürünler Stoklardan Düşsün")), "StokDusDusme");
    StokDusDusme->setChecked(true);
    MyButton2 = dugme("MyButton2", QStringLiteral("Satışı &Onayla"));
    auto *alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Ürün Sayısı")));
    alt->addWidget(Label19);
    alt->addSpacing(16);
    alt->addWidget(new QLabel(QStringLiteral("Sepet Toplamı")));
    alt->addWidget(Label20);
    alt->addStretch();
    alt->addWidget(MyButton1);
    alt->addWidget(StokDusDusme);
    alt->addWidget(MyButton2);
    s->addLayout(alt);

    auto *orta = new QHBoxLayout;
    orta->addWidget(urunler, 3);
    orta->addWidget(bilgi, 1);
    auto *d = new QVBoxLayout(this);
    d->addLayout(ust);
    d->addLayout(orta, 3);
    d->addWidget(sepet, 2);
    resize(1100, 720);

    // The search text is left selected, so the next typing replaces it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        DetayliAra();
        Text4->setFocus();
        Text4->selectAll();
    });
    // clicked also fires on a button that is already checked, so each click reloads the list and
    // ticks the stock box again. The setChecked call above does not trigger it.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        DetayliAra();
        StokDusDusme->setChecked(true);
    });
    // A click also counts on the row that is already current. It brings back the list price after
    // a price typed by hand and moves the focus to the quantity.
    connect(ListView1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { UrunSec(i.row()); });
    // The price and unit boxes follow the current product however it changes
    // (a click, the arrow keys, a new search), so a basket line never joins
    // one product's name and code to another's price and unit.
    connect(ListView1, &ListView::seciliSatirDegisti, this, &Form33::UrunBilgisi);
    // UrunSec puts the list price back first, so a double click sells at that price with whatever
    // quantity is in the box.
    connect(ListView1, &ListView::ciftTiklandi, this, [this](int satir) {
        UrunSec(satir);
        SepeteEkle();
    });
    connect(ListView2, &ListView::ciftTiklandi, this, [this] { SepettenCikart(); });
    // textChanged also reports text set by code, so the total follows a newly selected product as
    // well as typing.
    connect(xpText1, &QLineEdit::textChanged, this, &Form33::SatisHesapla);
    connect(xpText2, &QLineEdit::textChanged, this, &Form33::SatisHesapla);
    connect(MyButton6, &QPushButton::clicked, this, &Form33::SepeteEkle);
    connect(MyButton1, &QPushButton::clicked, this, &Form33::SepettenCikart);
    connect(MyButton2, &QPushButton::clicked, this, &Form33::SatisiOnayla);
    connect(MyButton4, &QPushButton::clicked, this, [this] {
        if (YetkiVarMi(QStringLiteral("stoklar")))
            PencereAc(Pencereler::Pencere<Form21>());
    });

    // Load.
    DTPicker1->setDate(Bicim::BugununTarihi());
    // Must come after the connections: the total box is still empty, and it is the price written
    // by UrunBilgisi that triggers its first calculation.
    DetayliAra();
    AYARYUKLE();
    SutunlariSigdir(ListView2);
    YetkileriUygula(this);
}

// The sale has no cancel button: Esc does nothing here.
void Form33::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        return;
    }
    Pencere::keyPressEvent(olay);
}

void Form33::DetayliAra() {
    QList<ListeSatiri> satirlar;
    const bool okundu = Servis::Veri([&] {
        Urunler::Listele(Text4->text(), [&](const Urunler::Urun &u) {
            // The last argument is the row's tag. SepeteEkle copies it to the basket row, and
            // SatisiOnayla passes it on to identify the product.
            ListeSatiri s({u.kodu, u.urun_cinsi, u.AlisGoster(), u.SatisGoster(), u.urun_stok, u.birimi}, u.otokod);
            const bool kritik = Urunler::KritikMi(u);
            s.simge = kritik ? 2 : 1;
            // The five colours cover the code through the stock; the unit cell, the sixth, gets
            // none.
            if (kritik)
                s.hucreRenkleri = {kKirmizi, kKirmizi, kKirmizi, kKirmizi, kKirmizi};
            satirlar << std::move(s);
        }, Urunler::AramaAlani::KodAd);
    });
    // A read that breaks off halfway leaves some rows behind. They are dropped, so a partial list
    // is not taken for the full result.
    if (!okundu)
        satirlar.clear();
    ListView1->Doldur(std::move(satirlar));
    // The first product becomes current (its price and unit fill the boxes);
    // an empty list leaves none.
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    // Called directly as well, so the boxes are right even when no change of row was signalled, as
    // when row 0 was current before and after the search. For an empty list it clears the unit.
    UrunBilgisi(ListView1->SeciliSatir());
    SutunlariSigdir(ListView1);
    Label8->setText(QString::number(ListView1->SatirSayisi()));
}

void Form33::AYARYUKLE() {
    // The settings row is read and none of its values is used; a missing
    // table or row changes nothing.
    try {
        Satislar::AyarlariOku();
    } catch (const VeriHatasi &) {
    }
}

void Form33::UrunBilgisi(int satir) {
    // With no product current the unit box is empty: no line can be added.
    const bool var = satir >= 0 && satir < ListView1->SatirSayisi();
    // Without a product only the unit is cleared; the price box keeps its last text.
    if (var)
        xpText1->setText(ListView1->Metin(satir, USatis));
    xpText4->setText(var ? ListView1->Metin(satir, UBirim) : QString());
}

void Form33::UrunSec(int satir) {
    if (satir < 0 || satir >= ListView1->SatirSayisi())
        return;
    UrunBilgisi(satir);
    xpText2->setFocus();
    xpText2->selectAll();
}

// Multiplies price by quantity: 12,50 and 3 give 37,50. While either box is unreadable, such as
// during typing, the total keeps its last value.
void Form33::SatisHesapla() {
    const auto fiyat = Bicim::KutuTutari(xpText1->text());
    const auto miktar = Bicim::KutuTutari(xpText2->text());
    if (fiyat && miktar)
        toplamtutar->setText(Bicim::Tutar(*fiyat * *miktar));
}

void Form33::SepeteEkle() {
    const int urun = ListView1->SeciliSatir();
    // The check gets the raw box texts, whether the product list is empty, and the stock text of
    // the selected row, which is empty when no row is selected.
    const Satislar::Ekleme e{xpText1->text(), xpText2->text(), xpText4->text(), ListView1->SatirSayisi() == 0,
                             urun >= 0 ? ListView1->Metin(urun, UStok) : QString()};
    // A value here means refusal and carries the message, title, icon and the box to correct. For
    // any other focus value the focus stays where it is.
    if (const auto red = Satislar::EklemeDenetle(e)) {
        Servis::Mesaj(red->mesaj, red->baslik, red->bilgi ? Servis::Simge::Bilgi : Servis::Simge::Dur);
        if (red->odak == Satislar::Odak::Fiyat)
            xpText1->setFocus();
        else if (red->odak == Satislar::Odak::Miktar)
            xpText2->setFocus();
        return;
    }
    // Joins the chosen day to the present time: yesterday picked at 14:30 gives yesterday 14:30.
    const QString an = Bicim::TarihSaat(QDateTime(DTPicker1->date(), Bicim::SimdikiAn().time()));
    // The row holds copies of the texts, so later changes to the boxes do not touch it. Nothing
    // here looks for an earlier line of the same product, so adding it twice makes two lines.
    ListView2->Ekle(ListeSatiri(
        {QStringLiteral("Ürün Satış"), ListView1->Metin(urun, UCins), xpText2->text(), xpText4->text(),
         Bicim::Tutar(*Bicim::TutarDegeri(xpText1->text())),
         Bicim::Tutar(Bicim::TutarDegeri(toplamtutar->text()).value_or(0)), an, ListView1->Metin(urun, UKod)},
        ListView1->Etiket(urun)));
    Label19->setText(QString::number(ListView2->SatirSayisi()));
    SutunlariSigdir(ListView2);
    SePeTiTopla();
    // Back to one piece for the next line. The change also recalculates the total box: 3 pieces at
    // 10,00 showed 30,00, and it now returns to 10,00.
    xpText2->setText(QStringLiteral("1"));
}

void Form33::SepettenCikart() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("CARİNİN SEPETİNDEN ÇIKARTILACAK ÜRÜN YOK!"), QStringLiteral("UYARI!"),
                      Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView2->SeciliSatir();
    // A filled basket without a selected row ends silently; the message above is for an empty one.
    if (satir < 0)
        return;
    ListView2->Sil(satir);
    Label19->setText(QString::number(ListView2->SatirSayisi()));
    SePeTiTopla();
}

// Adds up the displayed totals from zero each time, so the sum agrees with the visible lines after
// adding or removing: 37,50 and 12,50 give 50,00. A text that is no amount counts as 0.
void Form33::SePeTiTopla() {
    double toplam = 0;
    for (const QString &t : ListView2->SutunMetinleri(Toplam))
        toplam += Bicim::TutarDegeri(t).value_or(0);
    Label20->setText(Bicim::Tutar(toplam));
}

void Form33::SatisiOnayla() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("CARİNİN SEPETİNDE ÜRÜN YOK. SEPETE ÜRÜN EKLEYİN."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SATIŞI ONAYLIYOR MUSUNUZ?")))
        return;
    QList<Satislar::SepetSatiri> sepet;
    // The fields are filled by position in the order SepetSatiri declares them, which is not the
    // column order: type and date are left out, and the tag follows the code as text.
    for (int r = 0; r < ListView2->SatirSayisi(); ++r)
        sepet.append({ListView2->Metin(r, Aciklama), ListView2->Metin(r, Miktar), ListView2->Metin(r, Birim),
                      ListView2->Metin(r, Fiyat), ListView2->Metin(r, Toplam), ListView2->Metin(r, Kod),
                      ListView2->Etiket(r).toString()});
    // The customer is read from the Form3 window at the moment of confirming. If there is no such
    // window, both code and name are empty.
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    const Satislar::Uye uye{kart ? kart->access_kodu->text() : QString(), kart ? kart->uye_adi->text() : QString()};
    // One time is taken for the whole sale; the times shown in the basket rows are not passed on.
    const QString an = Bicim::TarihSaat(QDateTime(DTPicker1->date(), Bicim::SimdikiAn().time()));
    // Stays empty when the sale went through; otherwise it holds the product named in the message
    // below.
    std::optional<QString> eksik;
    // A failure writes nothing and keeps the basket.
    if (!Servis::Veri([&] { eksik = Satislar::SatisYap(uye, sepet, an, StokDusDusme->isChecked()); }))
        return;
    if (eksik) {
        Servis::Mesaj(QStringLiteral("\"%1\" ÜRÜNÜ ARTIK KAYITLI DEĞİL. SATIŞ YAPILMADI.").arg(*eksik),
                      QStringLiteral("UYARI"), Servis::Simge::Dur);
        // The window stays open with its basket, so the missing product's line can be removed and
        // the sale confirmed again.
        return;
    }
    close();
}

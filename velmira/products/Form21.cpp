/*
 * Manages the product catalogue: search, add, edit, delete, print, and the way into the two label
 * windows. Listele is the centre of it: it reads the products that answer the search box, fills
 * the list and works out the five summary figures, and successful additions and deletions made
 * here come back to it through DetayliAra. Actions on one product take the selected row, using the
 * row's tag as the key for deletion and its visible cells for editing and labels. Picture2, the
 * entry panel, and Frame4, the unit editor, are child widgets laid over the list and hidden until
 * asked for.
 */
#include "Form21.h"
#include "Oturum.h"

#include "Araclar.h"
#include "EtiketBaski.h"
#include "Form22.h"
#include "Fr_raport_module.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "Yetkiler.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "Simgeler.h"
#include "products/cekirdek/Urunler.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared title of the messages shown when delete, edit or label printing finds no selected row.
const QString kUrunYok = QStringLiteral("ÜRÜN YOK");

// The window's measures, from the designer's twips (15 to a pixel): the list
// leaves 3800 twips of the window's outer height (its caption bar included)
// and 220 twips of its width; the unit editor stands 6000 twips left of the
// right edge and 7200 twips above the bottom edge.
constexpr int kBaslikCubugu = 30;
// 3800 / 15 is 253 in integer division, less 30 for the caption bar: 223 pixels for everything
// under the list.
constexpr int kListeAlti = 3800 / 15 - kBaslikCubugu;
constexpr int kListeYani = 220 / 15;
constexpr int kBirimSol = 6000 / 15;
// 7200 / 15 = 480, less the caption bar, gives 450. With kBirimSol = 400 this sets both the
// position and the size of the unit editor.
constexpr int kBirimUst = 7200 / 15 - kBaslikCubugu;

// Used for the second list icon and for the text of critical rows, so the two always match.
const QColor kKirmizi(255, 0, 0);

} // namespace

// The order of the building steps matters. The menus come before the list, which uses one of them
// for its right click; the entry panel comes before the unit editor, which connects to the panel's
// button and unit box. The data is loaded once all widgets and connections are in place.
Form21::Form21() {
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("ÜRÜN STOK YÖNETİM"));
    KapanirkenHareketYaz(true);

    MenuleriKur();
    ListeyiKur();

    alt_ = new QWidget(this);
    // A generic lambda, so the caller gets back the exact widget type. It puts the widget in the
    // bottom strip, whereas the lambda of the same name in GirisPaneliniKur puts it in Picture2.
    auto yap = [this](auto *w, const char *ad) {
        w->setObjectName(QLatin1String(ad));
        w->setParent(alt_);
        return w;
    };
    Label6 = yap(new QLabel, "Label6");
    Label5 = yap(new QLabel, "Label5");
    Label9 = yap(new QLabel, "Label9");
    Label11 = yap(new QLabel, "Label11");
    Label12 = yap(new QLabel, "Label12");
    Label8 = yap(new QLabel(QStringLiteral("ÜRÜNÜ ARA/BUL/BARKOD OKUT")), "Label8");
    xpText1 = yap(new QLineEdit, "xpText1");
    Button9 = yap(new QPushButton(QStringLiteral("Ürün Ara-Enter")), "Button9");
    auto dugme = [&](const char *ad, const QString &yazi, const QString &ipucu = {}) {
        auto *b = yap(new QPushButton(yazi), ad);
        b->setToolTip(ipucu);
        b->setAutoDefault(false);
        return b;
    };
    Button16 = dugme("Button16", QStringLiteral("Ürün &Ekle"), QStringLiteral("YENİ ÜRÜN EKLE"));
    Button3 = dugme("Button3", QStringLiteral("&Düzenle"));
    Button4 = dugme("Button4", QStringLiteral("Ürünü &Sil"));
    Button6 = dugme("Button6", QStringLiteral("Bütün Ürü&nleri Sil"));
    Button7 = dugme("Button7", QStringLiteral("Döküm &Al"));
    Button39 = dugme("Button39", QStringLiteral("Tümünü &Seç"),
                     QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = dugme("Button40", QStringLiteral("Tümünü &Bırak"),
                     QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    Button5 = dugme("Button5", QStringLiteral("&A4 Etiket Yazıcı"));
    Button8 = dugme("Button8", QStringLiteral("&Barkod Etiket Yazıcı"));
    Button17 = dugme("Button17", QStringLiteral("Birim Tanımla"));
    Button2 = dugme("Button2", QStringLiteral("&Kapat -ESC-"));
    // Button9 is the window's default button, so Enter in the search box, where a barcode also
    // lands, starts the search. The other buttons have auto-default turned off to keep it that
    // way.
    VarsayilanDugme(Button9);
    IptalDugmesi(Button2);

    QFont kalin = Label6->font();
    kalin.setBold(true);
    for (QLabel *l : {Label6, Label5, Label9, Label11, Label12, Label8})
        l->setFont(kalin);
    auto *rakamlar = new QHBoxLayout;
    for (QLabel *l : {Label6, Label5, Label9, Label11, Label12})
        rakamlar->addWidget(l);
    rakamlar->addStretch();
    auto *arama = new QHBoxLayout;
    arama->addWidget(Label8);
    arama->addWidget(xpText1, 1);
    arama->addWidget(Button9);
    auto *dugmeler1 = new QHBoxLayout;
    for (QPushButton *b : {Button16, Button3, Button4, Button6, Button17})
        dugmeler1->addWidget(b);
    dugmeler1->addStretch();
    auto *dugmeler2 = new QHBoxLayout;
    for (QPushButton *b : {Button39, Button40, Button7, Button5, Button8})
        dugmeler2->addWidget(b);
    dugmeler2->addStretch();
    dugmeler2->addWidget(Button2);
    auto *d = new QVBoxLayout(alt_);
    d->addLayout(rakamlar);
    d->addLayout(arama);
    d->addLayout(dugmeler1);
    d->addLayout(dugmeler2);
    // The stretch takes up spare height, so the rows of the strip stay together directly under the
    // list.
    d->addStretch();

    GirisPaneliniKur();
    BirimCercevesiniKur();

    connect(Button9, &QPushButton::clicked, this, &Form21::Button9_Click);
    connect(Button16, &QPushButton::clicked, this, &Form21::Button16_Click);
    connect(Button3, &QPushButton::clicked, this, &Form21::Button3_Click);
    connect(Button4, &QPushButton::clicked, this, &Form21::Button4_Click);
    connect(Button6, &QPushButton::clicked, this, &Form21::Button6_Click);
    connect(Button7, &QPushButton::clicked, this, &Form21::Button7_Click);
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    // The lambda only says which window to fetch; EtiketIste calls it after it has found a
    // selected row. Its explicit return type turns the Form46 pointer into the base pointer, and
    // having no capture lets it pass as a plain function pointer.
    connect(Button5, &QPushButton::clicked, this,
            [this] { EtiketIste([]() -> EtiketBaski * { return Pencereler::Pencere<Form46>(); }); });
    connect(Button8, &QPushButton::clicked, this,
            [this] { EtiketIste([]() -> EtiketBaski * { return Pencereler::Pencere<Form47>(); }); });
    connect(Button17, &QPushButton::clicked, Frame4, &TanimCercevesi::Ac);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    // Each menu item does what its button does.
    const QList<std::pair<QAction *, QPushButton *>> esler{
        {urunekle, Button16},     {duzenle, Button3},    {urunsil, Button4},      {butunurunlerisil, Button6},
        {birimtanimla, Button17}, {tumunusec, Button39}, {tumunubirak, Button40}, {dokumal, Button7},
        {etiketyazici, Button8},  {a4etiket, Button5},   {kapat, Button2}};
    // The action triggers click() rather than the slot. QPushButton::click does nothing on a
    // disabled button, so a button switched off also switches off its menu item.
    for (const auto &[oge, b] : esler)
        connect(oge, &QAction::triggered, b, &QPushButton::click);

    resize(1024, 700);
    setMinimumSize(640, 480);

    // Load: the products, then the units; both panels start hidden. The units
    // live in the same file: when the products could not be read, the one
    // message has said so.
    if (Listele())
        BirimYukle();
    // Child widgets appear together with their parent unless they were hidden explicitly, so both
    // panels need this before the window is first shown.
    Picture2->hide();
    Frame4->hide();
    // Runs when all buttons exist, since it is handed the whole window. The button handlers for
    // adding, editing and deleting still check the right again themselves.
    YetkileriUygula(this);
    xpText1->setFocus();
}

// Builds the menu bar and keeps each action in a member, so that the constructor can pair it with
// its button. The actions do nothing until that pairing.
void Form21::MenuleriKur() {
    MenuCubugu = new QMenuBar(this);
    MenuCubugu->setObjectName(QStringLiteral("MenuCubugu"));
    auto menu = [this](const char *ad, const QString &baslik) { return MenuEkle(MenuCubugu, ad, baslik); };
    // Serves twice: as the first menu of the bar and as the list's right-click menu, so an item
    // added here appears in both.
    urunislemleri = menu("urunislemleri", QStringLiteral("Ürün İşlemleri"));
    urunekle = MenuOgesi(urunislemleri, "urunekle", QStringLiteral("Ürün Ekle"));
    duzenle = MenuOgesi(urunislemleri, "duzenle", QStringLiteral("Düzenle"));
    urunsil = MenuOgesi(urunislemleri, "urunsil", QStringLiteral("Ürünü Sil"));
    butunurunlerisil = MenuOgesi(urunislemleri, "butunurunlerisil", QStringLiteral("Bütün Ürünleri Sil"));
    birimtanimla = MenuOgesi(urunislemleri, "birimtanimla", QStringLiteral("Birim Tanımla"));
    dokumal12 = menu("dokumal12", QStringLiteral("Döküm Al"));
    tumunusec = MenuOgesi(dokumal12, "tumunusec", QStringLiteral("Tümünü Seç"));
    tumunubirak = MenuOgesi(dokumal12, "tumunubirak", QStringLiteral("Tümünü Bırak"));
    dokumal = MenuOgesi(dokumal12, "dokumal", QStringLiteral("Döküm Al"));
    etikesbastir2 = menu("etikesbastir2", QStringLiteral("Etiket Bastır"));
    etiketyazici = MenuOgesi(etikesbastir2, "etiketyazici", QStringLiteral("Barkod Etiket Yazıcı"));
    a4etiket = MenuOgesi(etikesbastir2, "a4etiket", QStringLiteral("A4 Etiket Yazıcı"));
    closed = menu("closed", QStringLiteral("Kapat"));
    // The object name is "close" although the member is kapat; code that looks the action up by
    // name has to use the former.
    kapat = MenuOgesi(closed, "close", QStringLiteral("Kapat"));
}

void Form21::ListeyiKur() {
    ListView1 = Yap(new ListView, "ListView1");
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter, sol = Qt::AlignLeft | Qt::AlignVCenter;
    // Other methods address these columns by number: 0 code, 1 name, 2 purchase price, 3 sale
    // price, 4 stock, 5 unit, 6 critical level. Moving one means changing Listele, Button3_Click,
    // EtiketIste and Button7_Click as well.
    ListView1->Basliklar({QStringLiteral("ÜRÜN KODU"), QStringLiteral("ÜRÜN CİNSİ"),
                          QStringLiteral("ALIŞ FİYATI"), QStringLiteral("SATIŞ FİYATI"),
                          QStringLiteral("STOK MİKTARI"), QStringLiteral("BİRİM-KATEGORİ"),
                          QStringLiteral("KRİTİK STOK")},
                         {sol, sol, sag, sag, sag, sol, sol});
    // A click on the critical level's header does nothing.
    ListView1->BaslikSiralamasi(
        {MetinSirasi, MetinSirasi, SayiSirasi, SayiSirasi, SayiSirasi, MetinSirasi, -1});
    // The ticks choose the rows to print in Button7_Click. Delete, edit and labels ignore them and
    // take the selected row.
    ListView1->IsaretKutulari(true);
    // The image list: the green information sign, then the red one.
    ListView1->SimgeListesi({Simgeler::BilgiIsareti(QColor(0, 150, 0)), Simgeler::BilgiIsareti(kKirmizi)});
    // A right press on a row selects it and opens the product menu.
    ListView1->SagTikMenusu(urunislemleri);
    // A double click goes through the same handler as the edit button, including its check of the
    // user's right.
    connect(ListView1, &ListView::ciftTiklandi, this, &Form21::Button3_Click);
}

// Builds the panel for a new product over the list. It belongs to no layout of the window, so it
// sets its own size here and Yerlesim only centres it.
void Form21::GirisPaneliniKur() {
    Picture2 = Yap(new QFrame, "Picture2");
    Picture2->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own background by default; without this the list
    // underneath could show through the panel.
    Picture2->setAutoFillBackground(true);
    auto yap = [this](auto *w, const char *ad) {
        w->setObjectName(QLatin1String(ad));
        w->setParent(Picture2);
        return w;
    };
    Label7 = yap(new QLabel(QStringLiteral("ÜRÜN BİLGİLERİNİ GİRİNİZ")), "Label7");
    QFont kalin = Label7->font();
    kalin.setBold(true);
    Label7->setFont(kalin);
    Text1 = yap(new QLineEdit, "Text1");
    // Typing stops at 13 characters here. A longer code already stored is handled in
    // Button3_Click.
    Text1->setMaxLength(13);
    Text2 = yap(new QLineEdit, "Text2");
    Text3 = yap(new QLineEdit(QStringLiteral("0,00")), "Text3");
    Text4 = yap(new QLineEdit(QStringLiteral("0,00")), "Text4");
    Text5 = yap(new QLineEdit(QStringLiteral("0")), "Text5");
    xpText2 = yap(new QLineEdit(QStringLiteral("0")), "xpText2");
    xpText2->setMaxLength(9);
    TutarKutusuKur(Text3);
    TutarKutusuKur(Text4);
    SayiFiltresiKur(Text5);
    SayiFiltresiKur(xpText2);
    for (QLineEdit *k : {Text3, Text4, Text5, xpText2})
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = yap(new QComboBox, "Combo1");
    Combo1->setEditable(false);
    auto dugme = [&](const char *ad, const QString &yazi, const QString &ipucu) {
        auto *b = yap(new QPushButton(yazi), ad);
        b->setToolTip(ipucu);
        // Enter in the panel's boxes runs the catalogue's search, not these.
        b->setAutoDefault(false);
        return b;
    };
    Button13 = dugme("Button13", QStringLiteral("+"), QStringLiteral("KENDİ BİRİMLERİNİZİ EKLEYİN"));
    Button14 = dugme("Button14", QStringLiteral("?"), QStringLiteral("BİLGİ"));
    Button1 = dugme("Button1", QStringLiteral("&Ekle"), QStringLiteral("ÜRÜN EKLE"));
    Button15 = dugme("Button15", QStringLiteral("Kapa&t"), QStringLiteral("KAPAT"));
    for (QPushButton *b : {Button13, Button14})
        b->setFixedWidth(28);

    auto *izgara = new QGridLayout;
    FormSatiri(izgara, QStringLiteral("Ürün Barkodu"), Text1);
    FormSatiri(izgara, QStringLiteral("Ürün Cinsi"), Text2);
    FormSatiri(izgara, QStringLiteral("Alış Fiyat"), Text3);
    FormSatiri(izgara, QStringLiteral("Satış Fiyat"), Text4);
    FormSatiri(izgara, QStringLiteral("Stok"), Text5);
    FormSatiri(izgara, QStringLiteral("Birim/Kategori"), Combo1, Button13);
    FormSatiri(izgara, QStringLiteral("Kritik Stok"), xpText2, Button14);
    izgara->setColumnStretch(1, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button15);
    auto *d = new QVBoxLayout(Picture2);
    d->addWidget(Label7);
    d->addLayout(izgara);
    d->addLayout(dugmeler);
    Picture2->setMinimumWidth(420);
    // Gives the panel the size its layout asks for. Yerlesim centres it by its current width and
    // height, so the size has to be settled first.
    Picture2->adjustSize();

    // Groups the boxes so that Button1_Click can check them and UrunKaydet can read them as one
    // entry. It is filled only now because it holds pointers to widgets made above.
    kutular_ = {Text1, Text2, Text3, Text4, Text5, Combo1, xpText2};
    connect(Button1, &QPushButton::clicked, this, &Form21::Button1_Click);
    // Closing only hides the panel. Nothing is cleared, so a half-typed product is still there
    // when the panel is opened again.
    connect(Button15, &QPushButton::clicked, Picture2, &QWidget::hide);
    connect(Button14, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral("BELİRLEDİĞİNİZ STOK DEĞERİNİN ALTINA DÜŞTÜĞÜNDE SİZİ OTOMATİK OLARAK "
                                     "BİLGİLENDİREN SİSTEMDİR."),
                      QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
    });
}

// Sets up the general definition frame for product units: the table to edit, the object names and
// every text it shows. Loading, adding and deleting units happen inside the frame; this window
// hears of the result through Yuklendi.
void Form21::BirimCercevesiniKur() {
    Frame4 = new TanimCercevesi({.tablo = Urunler::Birimler(),
                                 .cerceveAdi = "Frame4",
                                 .listeAdi = "ListView2",
                                 .sutunBasligi = QStringLiteral("BİRİMLER"),
                                 .kutuAdi = "birim",
                                 .baslikAdi = "Label16",
                                 .baslik = QStringLiteral("KAYITLI BİRİMLERİNİZ"),
                                 .etiketAdi = "Label19",
                                 .etiket = QStringLiteral("Birim Ekle"),
                                 .ekleAdi = "Button10",
                                 .silAdi = "Button11",
                                 .kapatAdi = "Button12",
                                 .ekleIpucu = QStringLiteral("BİRİMİ EKLE"),
                                 .silIpucu = QStringLiteral("SEÇİLİ BİRİMİ SİLER"),
                                 .kapatIpucu = QStringLiteral("KAPAT"),
                                 .bosAd = QStringLiteral("BİRİM ADI YAZINIZ"),
                                 .ekleSorusu = QStringLiteral("YENİ ÜRÜN BİRİMİ EKLEMEK İSTİYOR MUSUNUZ?"),
                                 .silinecekYok = QStringLiteral("SİLİNECEK BİRİM YOK")},
                                this);
    // The size is 380 by 430. Placed 400 left of the right edge and 450 above the bottom, the
    // editor keeps a margin of 20 pixels on both sides.
    Frame4->setFixedSize(kBirimSol - 20, kBirimUst - 20);
    // These members are further names for widgets the frame already has; no second set is created,
    // so the frame and this window work on the same list, box and buttons.
    ListView2 = Frame4->Liste;
    ListView2->setColumnWidth(0, 200);
    birim = Frame4->Kutu;
    Button10 = Frame4->EkleDugmesi;
    Button11 = Frame4->SilDugmesi;
    Button12 = Frame4->KapatDugmesi;
    // Every change to the units refills the entry panel's choice, which then
    // shows no unit until one is picked again.
    connect(Frame4, &TanimCercevesi::Yuklendi, this,
            [this](const QStringList &adlar) { SecimleriDoldur(Combo1, adlar, true); });
    // The panel's + button opens the same editor as Button17, so a missing unit can be added in
    // the middle of entering a product.
    connect(Button13, &QPushButton::clicked, Frame4, &TanimCercevesi::Ac);
}

// ---- layout ---------------------------------------------------------------------

void Form21::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    Yerlesim();
}

// Places everything by hand from the current size. At 1024 by 700 the list is 1010 wide, starts
// under the menu bar and ends at y = 477 whatever the bar's height, because that height is both
// its top and part of what is subtracted. The strip below gets the remaining 223 pixels.
void Form21::Yerlesim() {
    const int w = width(), h = height();
    const int ust = MenuCubugu->sizeHint().height();
    MenuCubugu->setGeometry(0, 0, w, ust);
    // A size that cannot be applied is skipped; the others still apply.
    const int listeEni = w - kListeYani, listeBoyu = h - kListeAlti - ust;
    if (listeEni > 0 && listeBoyu > 0)
        ListView1->setGeometry(kListeYani / 2, ust, listeEni, listeBoyu);
    // Taken from the list's real position, so the strip still joins the list when the list's new
    // size was skipped. The + 1 is needed because bottom() is the last row inside the rectangle.
    const int altUst = ListView1->geometry().bottom() + 1;
    alt_->setGeometry(0, altUst, w, qMax(0, h - altUst));
    // At 1024 by 700 the editor goes to 624, 250. In a window smaller than 400 by 450 it stays
    // where it was instead of moving past the left or top edge.
    if (w - kBirimSol >= 0 && h - kBirimUst >= 0)
        Frame4->move(w - kBirimSol, h - kBirimUst);
    // Centred in the area below the menu bar, not in the whole window, hence the menu height added
    // in front and taken off the free space.
    Picture2->move((w - Picture2->width()) / 2, ust + (h - ust - Picture2->height()) / 2);
}

// ---- the list -------------------------------------------------------------------

void Form21::DetayliAra() {
    Listele();
}

// Reads the products for the text in the search box and rebuilds the list and the five figures
// from that one pass. Returns whether the read succeeded, which the constructor uses to decide on
// loading the units. The callback runs once for each product, so the figures cover exactly the
// products listed.
bool Form21::Listele() {
    Urunler::Ozet ozet;
    QList<ListeSatiri> satirlar;
    // A table that cannot be read says so; the list stays empty and the
    // window usable.
    const bool okundu = Servis::Veri([&] {
        Urunler::Listele(xpText1->text(), [&](const Urunler::Urun &u) {
            ozet.Ekle(u);
            // The cells follow the column order of ListeyiKur. The tag after them is otokod, the
            // key by which Button4_Click deletes.
            ListeSatiri s(
                {u.kodu, u.urun_cinsi, u.AlisGoster(), u.SatisGoster(), u.urun_stok, u.birimi, u.stok_uyari},
                u.otokod);
            const bool kritik = Urunler::KritikMi(u);
            // Icons are counted from 1 in the order given in ListeyiKur: 1 is the green sign, 2
            // the red one. A critical product gets the red sign and red text together.
            s.simge = kritik ? 2 : 1;
            if (kritik)
                s.renk = kKirmizi;
            satirlar << std::move(s);
        });
    });
    if (!okundu) {
        // A read that broke off shows nothing rather than part of the products.
        satirlar.clear();
        ozet = {};
    }
    // Filled even after a failed read, with no rows, so the products of the previous search do not
    // stay on screen.
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    SutunlariSigdir(ListView1);
    Label6->setText(ozet.SayiYazisi());
    Label5->setText(ozet.AlisYazisi());
    Label9->setText(ozet.SatisYazisi());
    Label11->setText(ozet.StokAlisYazisi());
    Label12->setText(ozet.StokSatisYazisi());
    // The list and labels are already consistent at this point for either result; the value only
    // tells the caller whether data was read.
    return okundu;
}

// Gives the selected product's key, or an empty string when no row is selected.
QString Form21::SeciliAnahtar() const {
    const int s = ListView1->SeciliSatir();
    return s < 0 ? QString() : ListView1->Etiket(s).toString();
}

void Form21::Button9_Click() {
    // The search has to run before the box is cleared, since Listele reads its text. The emptied,
    // focused box is ready for the next barcode; it also means that a later reload, such as after
    // a deletion, runs with an empty search text.
    DetayliAra();
    xpText1->setFocus();
    xpText1->clear();
}

// ---- delete, edit, labels -------------------------------------------------------

void Form21::Button4_Click() {
    // The right is checked before anything else, so a user without it sees neither the question
    // nor the message about a missing row.
    if (!YetkiVarMi(QStringLiteral("urunsilme")))
        return;
    const int secili = ListView1->SeciliSatir();
    if (ListView1->SatirSayisi() == 0 || secili < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK ÜRÜN YOK."), kUrunYok, Servis::Simge::Bilgi);
        return;
    }
    // The question names the product by column 1, its name, so the user can see which row is about
    // to go.
    if (!Servis::Soru(ListView1->Metin(secili, 1) + QStringLiteral(" SİLİNSİN Mİ?")))
        return;
    // Deletion goes by the row's tag, not by the product code the user sees.
    const QString anahtar = ListView1->Etiket(secili).toString();
    // The list is reloaded only when the deletion succeeded; otherwise it stays as it is, with its
    // selection.
    if (Servis::Veri([&] { Urunler::UrunSil(anahtar); }))
        DetayliAra();
}

void Form21::Button6_Click() {
    if (!YetkiVarMi(QStringLiteral("urunsilme")))
        return;
    // The answer "no" is preselected because this removes every product, not just those the search
    // has left in the list; a hasty Enter then deletes nothing.
    if (!Servis::Soru(QStringLiteral("SİLME İŞLEMİNDEN SONRA GERİ DÖNÜŞ YOKTUR! BÜTÜN KAYITLI ÜRÜNLERİNİZ "
                                     "SİLİNSİN Mİ?"),
                      {}, Servis::Simge::Soru, Servis::Varsayilan::Hayir))
        return;
    if (Servis::Veri([] { Urunler::ButunUrunleriSil(); }))
        DetayliAra();
}

void Form21::Button3_Click() {
    if (!YetkiVarMi(QStringLiteral("urunupdate")))
        return;
    // The texts are taken from the list, not read again from the table, so the edit window starts
    // with what the user sees in the row.
    const int s = ListView1->SeciliSatir();
    if (ListView1->SatirSayisi() == 0 || s < 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK KAYITLI ÜRÜN YOK."), kUrunYok, Servis::Simge::Bilgi);
        return;
    }
    // The boxes in their order; the window loads its units with the first.
    Form22 *f = Pencereler::Pencere<Form22>();
    // A stored code or critical level longer than its box allows is kept whole.
    SaklananYaz(f->Text1, ListView1->Metin(s, 0));
    f->Text2->setText(ListView1->Metin(s, 1));
    // Columns 2 and 3 are the purchase and sale price as displayed, and column 4 is the stock,
    // matching the order of the boxes in the entry panel.
    f->Text3->setText(ListView1->Metin(s, 2));
    f->Text4->setText(ListView1->Metin(s, 3));
    f->Text5->setText(ListView1->Metin(s, 4));
    // A unit no longer listed is shown all the same, so that a save leaves it as it is.
    SecimYaz(f->Combo1, ListView1->Metin(s, 5), true);
    SaklananYaz(f->xpText2, ListView1->Metin(s, 6));
    Servis::ModalGoster(f);
}

// Common path of both label buttons. The function pointer is called only once a row is known to be
// selected, so no label window is fetched just to show the message.
void Form21::EtiketIste(EtiketBaski *(*pencere)()) {
    const int s = ListView1->SeciliSatir();
    if (ListView1->SatirSayisi() == 0 || s < 0) {
        Servis::Mesaj(QStringLiteral("BARKODU BASILACAK ÜRÜN YOK."), kUrunYok, Servis::Simge::Bilgi);
        return;
    }
    // Code, name and the sale price as listed; the window builds its preview
    // from them when it is shown.
    EtiketBaski *f = pencere();
    f->Label2->setText(ListView1->Metin(s, 0));
    f->Label3->setText(ListView1->Metin(s, 1));
    // Column 3 is the sale price; column 2, the purchase price, must not end up on a label.
    f->Fiyat->setText(ListView1->Metin(s, 3));
    Servis::ModalGoster(f);
}

// ---- print ------------------------------------------------------------------------

void Form21::Button7_Click() {
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    // The ticked rows in the list's order: code, name, both prices as
    // listed, stock and unit; the critical level is not printed.
    for (const int satir : ListView1->IsaretliSatirlar()) {
        // Six columns become S1 to S6, so column 3, the sale price, is S4. The last argument is
        // true only for the first field of each record.
        for (int c = 0; c < 6; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), ListView1->Metin(satir, c), c == 0);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("urunler.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    const std::pair<const char *, const char *> alanlar[] = {{"Memo1", "s1"},  {"Memo2", "s2"},
                                                             {"Memo3", "s3"},  {"Memo21", "s4"},
                                                             {"Memo22", "s5"}, {"Memo13", "s6"}};
    // Ties each memo of the template to its field. The memo numbers do not run on like the
    // columns: S4 is shown by Memo21 and S6 by Memo13.
    for (const auto &[memo, alan] : alanlar)
        fr::AlanBagla(QLatin1String(memo), tablo, QLatin1String(alan));
    // The figures are copied from the labels Listele filled. They cover all listed products,
    // whichever of them are ticked for the print.
    fr::MemoYaz(QStringLiteral("Memo14"), Label5->text());
    fr::MemoYaz(QStringLiteral("Memo15"), Label9->text());
    fr::MemoYaz(QStringLiteral("Memo11"), Label11->text());
    fr::MemoYaz(QStringLiteral("Memo12"), Label12->text());
    fr::MemoYaz(QStringLiteral("Memo18"), Label6->text());
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

// ---- units ------------------------------------------------------------------------

void Form21::BirimYukle() {
    // This method and the two after it only pass the call on to the frame, so loading, adding and
    // deleting units have one implementation. A load also refills Combo1 through the Yuklendi
    // connection.
    Frame4->Yukle();
}

void Form21::Birim_Ekle() {
    Frame4->Ekle();
}

void Form21::Birim_Sil() {
    Frame4->Sil();
}

// ---- product entry ------------------------------------------------------------------

void Form21::Button16_Click() {
    if (!YetkiVarMi(QStringLiteral("urunekle")))
        return;
    Picture2->show();
    // Frame4 was created later and so lies above the panel at first; raising the panel brings it
    // to the front.
    Picture2->raise();
    Text1->setFocus();
}

// Has three results: 1 when the code is taken, 0 when it is free, and -1 when the lookup failed.
// The value starts at -1 and is replaced only if the query returns, so a failed read is not
// mistaken for a free code.
int Form21::UrunKodVArmi(const QString &kod) {
    int var = -1;
    Servis::Veri([&] { var = Urunler::UrunKodVArmi(kod) ? 1 : 0; });
    return var;
}

// Returns false only when the insert failed. Answering "no" returns true just as a successful save
// does, which is how Button1_Click knows whether it may empty the boxes.
bool Form21::UrunKaydet() {
    if (!Servis::Soru(QStringLiteral("BU ÜRÜNÜ EKLEMEK İSTİYOR MUSUNUZ?")))
        return true;
    // The boxes are read after the question is answered and handed over as one entry, so the
    // insert works on a fixed copy.
    const Urunler::Giris g = kutular_.Giris();
    if (!Servis::Veri([&] { Urunler::UrunKaydet(g); }))
        return false;
    DetayliAra();
    return true;
}

void Form21::Button1_Click() {
    if (!YetkiVarMi(QStringLiteral("urunekle")))
        return;
    // The contents are checked before the table is asked about the code, so an invalid entry ends
    // here without a lookup.
    if (!kutular_.Denetle(&Urunler::GirisDenetle))
        return;
    const int var = UrunKodVArmi(Text1->text());
    // A failed lookup stops the save, because it is then unknown whether the code is in use.
    if (var < 0)
        return;
    if (var == 1) {
        Servis::Mesaj(QStringLiteral("GİRİLEN KOD ZATEN KAYITLI. BAŞKA BİR KOD DENEYİNİZ."), QString(),
                      Servis::Simge::Bilgi);
        // Only the focus moves; the typed values stay, so the user has just the code to change.
        Text1->setFocus();
        return;
    }
    // A refused insert has shown its error; the boxes keep what was typed.
    if (!UrunKaydet())
        return;
    // After either answer the boxes are empty; the unit stays chosen.
    for (QLineEdit *k : {Text1, Text2, Text3, Text4, Text5, xpText2})
        k->clear();
    // The panel stays open with the cursor in the barcode box, ready for the next product.
    Text1->setFocus();
}

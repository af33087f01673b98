/*
 * Shows one member's account and starts the work on it. An activation sums the sales, loads the
 * ledger with its totals, refills the treatment list, stores the remaining balance and sets the
 * status; the order matters because the totals need the sales sum and the last two steps read
 * Label12. A filter replaces the rows and Label9 but leaves the totals alone. The labels are data
 * as well as display: access_kodu is the key for the queries, and the prints and messages take the
 * texts shown. Messaging is handed over by signals.
 */
#include "Form3.h"
#include "TiklanirEtiket.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Fr_raport_module.h"
#include "KartSimgeleri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Tasarimci.h"
#include "Yetkiler.h"
#include "account/cekirdek/CariHesap.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Creating the table, adding its records and binding the band and memos all refer to it by this
// one name.
const QString kTablo = QStringLiteral("tablo_glr");
const QString kBilgi = QStringLiteral("BİLGİ");

// The ledger list's columns: header and whether it is right-aligned.
struct Sutun {
    const char *baslik;
    bool sagda;
};
constexpr Sutun kSutunlar[] = {{"İşlem", false},      {"Uygulama Adı", false}, {"Bölge", false},
                               {"Seans", false},      {"Estetisyen", false},   {"İşlemi Yapan", false},
                               {"Tutar", true},       {"Tarih", true},         {"Son Bakiye", true},
                               {"B-A", false}};
// This has to equal the number of entries in kSutunlar. The print's field list and the stored
// widths are walked with it too, so a new column needs a change in each of those places.
constexpr int kSutunSayisi = 10;
// The width a column has before anything is loaded or fitted.
constexpr double kTasarimGenisligi = 1440; // twips

// The statement's memos bound to the report table, in the order they are bound.
const QList<QPair<const char *, const char *>> &SatirMemolari() {
    // An S number is the list column plus one: the amount is column 6, so it is S7 and appears in
    // Memo24.
    static const QList<QPair<const char *, const char *>> l{
        {"Memo1", "S1"},   {"Memo2", "S2"},   {"Memo3", "S3"},   {"Memo21", "S4"}, {"Memo22", "S5"},
        {"Memo23", "S6"},  {"Memo24", "S7"},  {"Memo25", "S8"},  {"Memo17", "S9"}, {"Memo39", "S10"}};
    return l;
}

// A data operation of the card: a failed statement shows its error, an amount
// that is no number its own text; either way the operation is abandoned.
template <class Islev> bool Calistir(Islev islev) {
    // The callers let the lambda fill a local variable and touch the card only when this returns
    // true, so a failed operation leaves no half result in the fields. Exceptions of other types
    // pass through to the caller.
    try {
        islev();
        return true;
    } catch (const VeriHatasi &h) {
        Servis::VeriHatasiGoster(h);
    } catch (const CariHesap::TutarHatasi &h) {
        Servis::Mesaj(h.metin(), QStringLiteral("HATA"), Servis::Simge::Dur);
    }
    return false;
}

QLabel *DegerEtiketi(QLabel *l) {
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The WhatsApp image: lighter while the pointer is over it, pressed in a
// little while the button is down.
class ResimDugmesi : public TiklanirEtiket {
  public:
    using TiklanirEtiket::TiklanirEtiket;

  protected:
    void enterEvent(QEnterEvent *olay) override {
        setStyleSheet(QStringLiteral("background: rgba(37, 211, 102, 40); border-radius: 6px;"));
        TiklanirEtiket::enterEvent(olay);
    }
    void leaveEvent(QEvent *olay) override {
        // An empty style sheet removes the highlight and gives the label back its normal look.
        setStyleSheet(QString());
        TiklanirEtiket::leaveEvent(olay);
    }
    void mousePressEvent(QMouseEvent *olay) override {
        // The image is centred in what the margins leave, so two pixels at the left and top move
        // it by about one pixel to the right and down.
        setContentsMargins(2, 2, 0, 0);
        TiklanirEtiket::mousePressEvent(olay);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The label holds the mouse from press to release, so the margins are restored even when
        // the pointer has left it in between.
        setContentsMargins(0, 0, 0, 0);
        TiklanirEtiket::mouseReleaseEvent(olay);
    }
};

} // namespace

Form3::Form3() {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Üye Kartı - "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KapanirkenHareketYaz(true);
    // The menus come before the controls because the ledger list takes kartislemleri as its
    // right-click menu. The events come after both, since they pair menu items with buttons.
    MenuleriKur();
    KontrolleriKur();
    OlaylariBagla();
    DigerPencereleriBagla();
    // Load: the shared column widths, the blink timer and the user's permissions.
    StunBaslikYukle();
    Timer1->start();
    // This runs once the buttons exist. The enabled state it leaves on Button14 and Button15 is
    // copied to their menu items at each activation.
    YetkileriUygula(this);
    resize(1280, 800); // the size it returns to when un-maximized
    setWindowState(windowState() | Qt::WindowMaximized);
}

// ---- controls ---------------------------------------------------------------------

void Form3::KontrolleriKur() {
    UstAlan = Yap(new QWidget, "UstAlan");
    auto *ust = new QVBoxLayout(UstAlan);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(6);
    auto *bilgiSatiri = new QHBoxLayout;
    bilgiSatiri->setSpacing(8);
    ust->addLayout(bilgiSatiri, 1);

    QFont kalin = font();
    kalin.setBold(true);
    auto baslik = [&](QWidget *ebeveyn, const QString &metin, const char *ad) {
        auto *l = new QLabel(metin, ebeveyn);
        l->setObjectName(QLatin1String(ad));
        return l;
    };
    auto deger = [&](QWidget *ebeveyn, const QString &metin, const char *ad) {
        auto *l = DegerEtiketi(new QLabel(metin, ebeveyn));
        l->setObjectName(QLatin1String(ad));
        l->setFont(kalin);
        return l;
    };

    // The member.
    UyeBilgileri = new QGroupBox(QStringLiteral("Üye Bilgileri"), UstAlan);
    UyeBilgileri->setObjectName(QStringLiteral("UyeBilgileri"));
    auto *uye = new QGridLayout(UyeBilgileri);
    uye->setVerticalSpacing(3);
    // Never shown: this label carries the member's key, which the ledger load, the sales sum and
    // the storing of the balance all read. It has to be filled before the card is activated.
    access_kodu = new QLabel(UyeBilgileri);
    access_kodu->setObjectName(QStringLiteral("access_kodu"));
    access_kodu->hide();
    uye_kodu = deger(UyeBilgileri, QStringLiteral("ÜYE KODU"), "uye_kodu");
    uye_adi = deger(UyeBilgileri, QStringLiteral("ÜYE ADI"), "uye_adi");
    ceptel = deger(UyeBilgileri, QStringLiteral("cep"), "ceptel");
    // This one is not made with deger, because a click on it copies the address; the other values
    // are selected with the mouse instead.
    epostasi = new TiklanirEtiket(QStringLiteral("email"), UyeBilgileri);
    epostasi->setObjectName(QStringLiteral("epostasi"));
    epostasi->setFont(kalin);
    epostasi->setCursor(Qt::PointingHandCursor);
    uyeyasilbl = deger(UyeBilgileri, QStringLiteral("00"), "uyeyasilbl");
    const QList<QPair<const char *, QLabel *>> uyeSatirlari{{"KODU:", uye_kodu},
                                                           {"ADI:", uye_adi},
                                                           {"CEP:", ceptel},
                                                           {"MAİL:", epostasi},
                                                           {"YAŞI:", uyeyasilbl}};
    for (int i = 0; i < uyeSatirlari.size(); ++i) {
        uye->addWidget(new QLabel(QString::fromUtf8(uyeSatirlari[i].first), UyeBilgileri), i, 0);
        uye->addWidget(uyeSatirlari[i].second, i, 1);
    }
    uye->setColumnStretch(1, 1);
    UyeBilgileri->setMinimumWidth(260);
    bilgiSatiri->addWidget(UyeBilgileri, 2);

    // The ledger's date range.
    auto *aralik = new QGroupBox(QStringLiteral("Tarih Aralığı"), UstAlan);
    auto *aralikDuzeni = new QVBoxLayout(aralik);
    auto tarihKutusu = [&](const char *ad) {
        auto *t = new QDateEdit(aralik);
        t->setObjectName(QLatin1String(ad));
        t->setCalendarPopup(true);
        t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        t->setMinimumWidth(120);
        aralikDuzeni->addWidget(t);
        return t;
    };
    DTPicker1 = tarihKutusu("DTPicker1");
    DTPicker2 = tarihKutusu("DTPicker2");
    aralikDuzeni->addStretch();
    bilgiSatiri->addWidget(aralik);

    // The totals and the status.
    auto *toplamlar = new QGroupBox(UstAlan);
    toplamlar->setObjectName(QStringLiteral("Toplamlar"));
    auto *t = new QGridLayout(toplamlar);
    t->setVerticalSpacing(3);
    t->setHorizontalSpacing(10);
    // Wide enough for a salon's largest amounts in the label's own font.
    auto genislik = [](QLabel *l) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-99.999.999,99")) + 6);
    };
    auto tutar = [&](const char *ad, const QString &ilk = QStringLiteral("0,00")) {
        QLabel *l = deger(toplamlar, ilk, ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        genislik(l);
        return l;
    };
    Label2 = tutar("Label2");
    Label11 = tutar("Label11");
    kkart = tutar("kkart");
    puantoplbl = tutar("puantoplbl");
    urnsatis = tutar("urnsatis");
    Label12 = tutar("Label12");
    Label6 = tutar("Label6", QStringLiteral("0"));
    Label3 = deger(toplamlar, QStringLiteral("DURUM"), "Label3");
    Label3->setAlignment(Qt::AlignCenter);
    QFont buyuk = kalin;
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.3);
    Label12->setFont(buyuk);
    Label3->setFont(buyuk);
    // The minimum width is computed from the label's font, and tutar did that with the smaller
    // one. It has to be set again after the font has grown, or a large balance might not fit.
    genislik(Label12);
    const QList<QPair<const char *, QLabel *>> sol{{"TOPLAM BAKİYE", Label2},
                                                   {"Nakit Ödeme", Label11},
                                                   {"Kredi Kartı", kkart},
                                                   {"Puan Ödeme", puantoplbl}};
    const QList<QPair<const char *, QLabel *>> sag{
        {"Ürün Satış", urnsatis}, {"KALAN BAKİYE", Label12}, {"İşlem Sayısı", Label6}};
    for (int i = 0; i < sol.size(); ++i) {
        // Each caption is named after its value label, so the caption of Label2 is called
        // "Label2Baslik".
        t->addWidget(baslik(toplamlar, QString::fromUtf8(sol[i].first),
                            QByteArray(sol[i].second->objectName().toLatin1() + "Baslik").constData()),
                     i, 0);
        t->addWidget(sol[i].second, i, 1);
    }
    for (int i = 0; i < sag.size(); ++i) {
        t->addWidget(baslik(toplamlar, QString::fromUtf8(sag[i].first),
                            QByteArray(sag[i].second->objectName().toLatin1() + "Baslik").constData()),
                     i, 2);
        t->addWidget(sag[i].second, i, 3);
    }
    // The right-hand pairs fill rows 0 to 2, so the status takes the free row 3 across both of
    // their columns.
    t->addWidget(Label3, 3, 2, 1, 2);
    bilgiSatiri->addWidget(toplamlar, 3);

    // The kind and treatment filters with the filter's total.
    auto *raporlar = new QGroupBox(UstAlan);
    raporlar->setObjectName(QStringLiteral("Raporlar"));
    auto *r = new QGridLayout(raporlar);
    r->setVerticalSpacing(3);
    Combo1 = new QComboBox(raporlar);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(CariHesap::IslemRaporuSecenekleri());
    // No filter is chosen at the start, because the card opens with the whole ledger.
    Combo1->setCurrentIndex(-1);
    Combo2 = new QComboBox(raporlar);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMinimumWidth(180);
    Combo2->setMaxVisibleItems(20);
    Label9 = tutar("Label9");
    r->addWidget(baslik(raporlar, QStringLiteral("İşlem Raporu"), "Combo1Baslik"), 0, 0);
    r->addWidget(Combo1, 1, 0);
    r->addWidget(baslik(raporlar, QStringLiteral("Uygulama Raporu"), "Combo2Baslik"), 2, 0);
    r->addWidget(Combo2, 3, 0);
    auto *detay = new QHBoxLayout;
    detay->addWidget(baslik(raporlar, QStringLiteral("Detaylı Durum"), "Label9Baslik"));
    detay->addWidget(Label9, 1);
    r->addLayout(detay, 4, 0);
    bilgiSatiri->addWidget(raporlar, 2);

    // The notes and sales icons and the WhatsApp image.
    auto *simgeler = new QWidget(UstAlan);
    auto *s = new QGridLayout(simgeler);
    s->setContentsMargins(0, 4, 0, 0);
    const int boyut = 32;
    auto simge = [&](TiklanirEtiket *e, const char *ad, const QPixmap &resim, const QString &ipucu) {
        e->setObjectName(QLatin1String(ad));
        e->setPixmap(resim);
        e->setToolTip(ipucu);
        e->setFixedSize(boyut + 4, boyut + 4);
        e->setAlignment(Qt::AlignCenter);
        QSizePolicy p = e->sizePolicy();
        // A hidden icon keeps its place in the grid, so showing or hiding the red ones does not
        // move their neighbours.
        p.setRetainSizeWhenHidden(true);
        e->setSizePolicy(p);
        return e;
    };
    const QColor kirmiziRenk(220, 30, 30), gri(150, 150, 150);
    Image3 = new QLabel(simgeler);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(KartSimgeleri::Not(gri, boyut));
    Image3->setToolTip(QStringLiteral("ÜYE İÇİN HATIRLATMA"));
    kirmizi = simge(new TiklanirEtiket(simgeler), "kirmizi", KartSimgeleri::Not(kirmiziRenk, boyut),
                    QStringLiteral("ÜYE İÇİN ÖZEL NOT"));
    gritop = simge(new TiklanirEtiket(simgeler), "gritop", KartSimgeleri::Satis(gri, boyut),
                   QStringLiteral("ÜYE İÇİN YAPILAN SATIŞLAR"));
    kirtop = simge(new TiklanirEtiket(simgeler), "kirtop", KartSimgeleri::Satis(kirmiziRenk, boyut),
                   QStringLiteral("ÜYE İÇİN YAPILAN SATIŞLAR"));
    aicAlphaImage1 = simge(new ResimDugmesi(simgeler), "aicAlphaImage1", KartSimgeleri::WhatsApp(40),
                           QStringLiteral("MÜŞTERİ BAKİYESİNİ WHATSAPP İLE GÖNDER"));
    // This replaces the 36 by 36 size that simge has just set, as the WhatsApp image itself is 40
    // pixels and needs room to move when pressed.
    aicAlphaImage1->setFixedSize(46, 46);
    for (TiklanirEtiket *e : {kirmizi, gritop, kirtop, aicAlphaImage1})
        e->setCursor(Qt::PointingHandCursor);
    // The card starts with the grey icons visible and the red ones hidden.
    kirmizi->hide();
    kirtop->hide();
    s->addWidget(Image3, 0, 0);
    s->addWidget(kirmizi, 0, 1);
    s->addWidget(gritop, 1, 0);
    s->addWidget(kirtop, 1, 1);
    s->addWidget(aicAlphaImage1, 2, 0, 1, 2, Qt::AlignCenter);
    s->setRowStretch(3, 1);
    bilgiSatiri->addWidget(simgeler);

    // The command buttons.
    auto *dugmeler = new QGridLayout;
    dugmeler->setSpacing(4);
    int sira = 0;
    auto dugme = [&](const char *ad, const QString &metin) {
        auto *b = new QPushButton(metin, UstAlan);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        // Six buttons go in a row, in the order of the calls below. Button39 has index 5 and ends
        // row 0, Button40 has index 11 and ends row 1, and kapatbtn has index 17 and ends row 2,
        // so these three stand under each other. Inserting a button shifts all that follow.
        dugmeler->addWidget(b, sira / 6, sira % 6);
        ++sira;
        return b;
    };
    Button1 = dugme("Button1", QStringLiteral("&UYGULAMA GİRİŞİ  YAP"));
    Button6 = dugme("Button6", QStringLiteral("TAHSİLAT &YAP"));
    Button8 = dugme("Button8", QStringLiteral("İŞLEMİ &DÜZELT"));
    Button7 = dugme("Button7", QStringLiteral("İŞLEMİ &SİL"));
    Button12 = dugme("Button12", QStringLiteral("DÖKÜM  &AL"));
    Button39 = dugme("Button39", QStringLiteral("TÜMÜNÜ &SEÇ -F11-"));
    Button9 = dugme("Button9", QStringLiteral("ÜYE &RANDEVU LİSTESİ"));
    Button13 = dugme("Button13", QStringLiteral("Yeni Randevu Ekle"));
    Button10 = dugme("Button10", QStringLiteral("ÜRÜN SA&TIŞI YAP"));
    Button19 = dugme("Button19", QStringLiteral("Satışlar"));
    Button18 = dugme("Button18", QStringLiteral("Özel Not Ekle"));
    Button40 = dugme("Button40", QStringLiteral("TÜMÜNÜ &BIRAK -F12-"));
    Button17 = dugme("Button17", QStringLiteral("Lazer Epilasyon Cetveli"));
    Button16 = dugme("Button16", QStringLiteral("Lazer Epilasyon Bilgilendirme Formu"));
    Button2 = dugme("Button2", QStringLiteral("REFERANS EKLE"));
    Button14 = dugme("Button14", QStringLiteral("Sms Gönder!"));
    Button15 = dugme("Button15", QStringLiteral("E-Posta Gönder!"));
    kapatbtn = dugme("kapatbtn", QStringLiteral("&Kapat -ESC-"));
    Button19->setToolTip(QStringLiteral("ÜYENİZE YAPILAN SATIŞLARI GÖRÜNTÜLEYİN"));
    Button18->setToolTip(QStringLiteral("ÜYENİZE ÖZEL NOT EKLEMEK İÇİN KULLANABİLİRSİNİZ"));
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    ust->addLayout(dugmeler);
    IptalDugmesi(kapatbtn);
    // The window's keys, wherever the focus is.
    TusBagla(Qt::Key_Escape, kapatbtn);
    TusBagla(Qt::Key_F11, [this] { TumunuSec(); });
    TusBagla(Qt::Key_F12, [this] { TumunuBirak(); });

    // The ledger list: placed by the resize rule, not by a layout.
    ListView1 = Yap(new ListView, "ListView1");
    QStringList basliklar;
    QList<Qt::Alignment> hizalar;
    for (const Sutun &c : kSutunlar) {
        basliklar << QString::fromUtf8(c.baslik);
        hizalar << (c.sagda ? Qt::AlignRight : Qt::AlignLeft);
    }
    // The two lists run in parallel, one header and one alignment per entry of kSutunlar.
    ListView1->Basliklar(basliklar, hizalar);
    // The ticks are separate from the selection: DokumAl prints the ticked rows, while a delete
    // goes by the selected one.
    ListView1->IsaretKutulari(true);
    // A right press on a row selects it and opens the card's menu; below the
    // last row it does nothing.
    ListView1->SagTikMenusu(kartislemleri);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(750);
}

void Form3::MenuleriKur() {
    MenuCubugu = Yap(new QMenuBar, "MenuCubugu");
    const auto menu = [this](const char *ad, const QString &baslik) { return MenuEkle(MenuCubugu, ad, baslik); };
    const auto oge = MenuOgesi;
    const auto ayirici = MenuAyirici;

    // This menu serves twice, in the menu bar and as the ledger list's right-click menu, so an
    // item added here appears in both.
    kartislemleri = menu("kartislemleri", QStringLiteral("Kart İşlemleri"));
    uyggirisiyap = oge(kartislemleri, "uyggirisiyap", QStringLiteral("Uygulama Girişi Yap"));
    tahsilatyap1 = oge(kartislemleri, "tahsilatyap1", QStringLiteral("Tahsilat Yap"));
    islemisil1 = oge(kartislemleri, "islemisil1", QStringLiteral("İşlemi Sil"));
    uygulamaduzelt1 = oge(kartislemleri, "uygulamaduzelt1", QStringLiteral("Uygulama Düzelt"));
    yenirandekle1 = oge(kartislemleri, "yenirandekle1", QStringLiteral("Yeni Randevu Ekle"));
    ranslist1 = oge(kartislemleri, "ranslist1", QStringLiteral("Randevu listesi"));

    lazerislem = menu("lazerislem", QStringLiteral("Lazer İşlemleri"));
    lazerepilasyoncetveli = oge(lazerislem, "lazerepilasyoncetveli", QStringLiteral("Lazer Epilasyon Cetveli"));
    ayirici(lazerislem, "msep1");
    lazerhastaformu = oge(lazerislem, "lazerhastaformu", QStringLiteral("Lazer Epilasyon Hasta Bil.Formu Bastır"));
    lehbfguncelle = oge(lazerislem, "lehbfguncelle", QStringLiteral("Lazer Epilasyon Hasta Bil.Formu-Güncelle"));
    ayirici(lazerislem, "msep");
    hizmetsatsoz = oge(lazerislem, "hizmetsatsoz", QStringLiteral("Hizmet Satış Sözleşmesi Bastır"));
    hizmetsatsozguncelle =
        oge(lazerislem, "hizmetsatsozguncelle", QStringLiteral("Hizmet Satış Sözleşmesi-Güncelle"));

    gonder1 = menu("gonder1", QStringLiteral("Gönder"));
    smsgonder1 = oge(gonder1, "smsgonder1", QStringLiteral("Sms Gönder"));
    epostagonder1 = oge(gonder1, "epostagonder1", QStringLiteral("E-Posta Gönder"));

    dokumal1 = menu("dokumal1", QStringLiteral("Döküm Al"));
    selectall = oge(dokumal1, "selectall", QStringLiteral("Tümünü Seç"));
    uncelect = oge(dokumal1, "uncelect", QStringLiteral("Tümünü Bırak"));
    print = oge(dokumal1, "print", QStringLiteral("Döküm Al"));

    kapatalim = menu("kapatalim", QStringLiteral("Kapat"));
    // The member ends in an underscore because the window already has a close() function; the
    // object name is plain "close".
    close_ = oge(kapatalim, "close", QStringLiteral("Kapat"));
}

void Form3::OlaylariBagla() {
    // Menu items that run what a button does.
    const QList<QPair<QAction *, QPushButton *>> esler{
        {uyggirisiyap, Button1}, {tahsilatyap1, Button6}, {islemisil1, Button7}, {uygulamaduzelt1, Button8},
        {yenirandekle1, Button13}, {ranslist1, Button9}, {lazerepilasyoncetveli, Button17},
        {lazerhastaformu, Button16}, {smsgonder1, Button14}, {epostagonder1, Button15}, {selectall, Button39},
        {uncelect, Button40}, {print, Button12}, {close_, kapatbtn}};
    // click() does nothing on a disabled button, so an item whose button the permissions have
    // switched off has no effect even if the item itself still looks enabled.
    for (const auto &[oge, dugme] : esler)
        connect(oge, &QAction::triggered, dugme, &QPushButton::click);

    connect(Button7, &QPushButton::clicked, this, &Form3::IslemSil);
    connect(Button12, &QPushButton::clicked, this, &Form3::DokumAl);
    connect(Button16, &QPushButton::clicked, this, &Form3::HastaFormuBas);
    connect(hizmetsatsoz, &QAction::triggered, this, &Form3::SozlesmeBas);
    // The designer gets the same file name that HastaFormuBas loads. The contract item below does
    // the same for SozlesmeBas.
    connect(lehbfguncelle, &QAction::triggered, this, [] { TasarimciyiBaslat(QStringLiteral("lehbf.fr3")); });
    connect(hizmetsatsozguncelle, &QAction::triggered, this,
            [] { TasarimciyiBaslat(QStringLiteral("hizmetsatissozlesmesi.fr3")); });
    connect(Button14, &QPushButton::clicked, this, &Form3::SmsGonder);
    connect(Button15, &QPushButton::clicked, this, &Form3::EPostaGonder);
    connect(aicAlphaImage1, &TiklanirEtiket::tiklandi, this, &Form3::WhatsAppGonder);
    connect(epostasi, &TiklanirEtiket::tiklandi, this, &Form3::EPostaKopyala);
    connect(Button39, &QPushButton::clicked, this, &Form3::TumunuSec);
    connect(Button40, &QPushButton::clicked, this, &Form3::TumunuBirak);
    connect(kapatbtn, &QPushButton::clicked, this, &QWidget::close);

    // Only a user's choice loads: a text set by the program loads nothing.
    connect(Combo1, &QComboBox::activated, this, [this] {
        const QString secim = Combo1->currentText();
        const std::optional<CariHesap::Suzgec> s = CariHesap::IslemRaporuSuzgeci(secim);
        if (!s)
            return;
        // The choice without a filter reloads the whole card, and Label9 is set back here because
        // KartiYukle does not touch it. A single kind goes to IslemYukle, which puts its own sum
        // into Label9.
        if (s->tur == CariHesap::Suzgec::Hepsi) {
            KartiYukle();
            Label9->setText(QStringLiteral("0,00"));
        } else {
            IslemYukle(s->deger);
        }
    });
    connect(Combo2, &QComboBox::activated, this, &Form3::UygulamaRaporuYukle);
}

// ---- activation --------------------------------------------------------------------

void Form3::Etkinlesti() {
    // The menu items follow the buttons the permissions may have disabled.
    smsgonder1->setEnabled(Button14->isEnabled());
    epostagonder1->setEnabled(Button15->isEnabled());
    // A balance from a partial load is never shown, stored or judged.
    if (!SatislariTopla()) {
        // The sales sum is fetched first because KartiYukle feeds it into the totals. When it
        // fails, the rows and totals of an earlier load are removed too, and nothing further is
        // loaded or stored.
        ListeyiBosalt();
        return;
    }
    // KartiYukle has already emptied the list and the totals when it fails, so it is enough to
    // stop. Going on would hand the blank text of Label12 to the storing of the balance.
    if (!KartiYukle())
        return;
    UygulamaYukle();
    // This and the status check read Label12, so they have to follow the load that fills it.
    SonBakiyeYaz();
    DurumKontrol();
    // The signal comes last, so its receivers find the rows, totals and status already in place.
    // An activation that stopped early does not send it.
    emit KartYuklendi();
}

// ---- ledger (loads and totals) ----------------------------------------------------------

void Form3::ListeyiBosalt() {
    // The totals are blanked, not set to "0,00", so that a failed load cannot be taken for a
    // settled account. Label9 is left to the filter code.
    ListView1->Temizle();
    for (QLabel *l : {Label2, Label11, kkart, puantoplbl, urnsatis, Label12, Label6})
        l->clear();
}

void Form3::ListeyiDoldur(QList<ListeSatiri> satirlar) {
    // The count is taken before the rows are moved into the list, because afterwards satirlar no
    // longer holds them.
    const qsizetype n = satirlar.size();
    ListView1->Doldur(std::move(satirlar));
    // Nothing is selected after a load: a command acts only on a row the user picks.
    ListView1->SeciliSatiriYap(-1);
    SutunlariSigdir(ListView1);
    Label6->setText(QString::number(n));
}

void Form3::AraligiSifirla() {
    // This is the widest range the card uses, from the start of 2000 to today, and the same one it
    // is opened with.
    DTPicker1->setDate(QDate(2000, 1, 1));
    DTPicker2->setDate(Bicim::BugununTarihi());
}

void Form3::AcikKartiYenile() {
    // Nothing happens when there is no card window. The range is reset before the load, because
    // KartiYukle reads both date boxes and a row outside a narrowed range would not show. The
    // sales sum is not fetched again; the totals use the one already held.
    if (Form3 *kart = Pencereler::VarsaPencere<Form3>()) {
        kart->AraligiSifirla();
        kart->KartiYukle();
    }
}

bool Form3::KartiYukle() {
    CariHesap::Yukleme y;
    // The member's key and the range are read from the controls at each load, so a changed date
    // counts from the next load on.
    if (!Calistir([&] { y = CariHesap::Yukle(access_kodu->text(), DTPicker1->date(), DTPicker2->date()); })) {
        ListeyiBosalt();
        return false;
    }
    ListeyiDoldur(std::move(y.satirlar));
    // The rows were moved out of y by the call above, so the totals have to come from its other
    // fields. ToplamSatislar is the sum left by the last SatislariTopla.
    const CariHesap::Toplamlar t = CariHesap::ToplamlariHesapla(y, ToplamSatislar);
    Label2->setText(t.toplamBakiye);
    Label11->setText(t.nakit);
    kkart->setText(t.krediKarti);
    puantoplbl->setText(t.puan);
    Label12->setText(t.kalanBakiye);
    return true;
}

bool Form3::SuzgecliYukle(const CariHesap::Suzgec &suzgec) {
    CariHesap::Yukleme y;
    if (!Calistir([&] { y = CariHesap::Yukle(access_kodu->text(), DTPicker1->date(), DTPicker2->date(), suzgec); })) {
        // Only what this load owns is cleared. The totals above describe the unfiltered ledger and
        // stay as they are.
        ListView1->Temizle();
        Label6->clear();
        Label9->clear();
        return false;
    }
    ListeyiDoldur(std::move(y.satirlar));
    // The running sum of the filtered rows goes into Label9. Label12 is not changed, so messages
    // and prints still carry the balance from the last full load.
    Label9->setText(Bicim::Tutar(y.yuruyen));
    return true;
}

void Form3::IslemYukle(const QString &kod) { SuzgecliYukle(CariHesap::Suzgec::IslemTuru(kod)); }

// The name is taken as the user sees it in the list, which UygulamaYukle fills with the treatment
// names.
void Form3::UygulamaRaporuYukle() { SuzgecliYukle(CariHesap::Suzgec::UygulamaAdi(Combo2->currentText())); }

bool Form3::SatislariTopla() {
    // The old sum is dropped before the query, so a failure cannot leave the sales of a previously
    // shown member in the totals.
    ToplamSatislar = 0;
    double toplam = 0;
    if (!Calistir([&] { toplam = CariHesap::SatisToplami(access_kodu->text()); }))
        return false;
    ToplamSatislar = toplam;
    urnsatis->setText(Bicim::Tutar(ToplamSatislar));
    return true;
}

void Form3::DurumKontrol() {
    // The status is judged from the text shown in Label12. An empty answer leaves the last status
    // on the card.
    const QString durum = CariHesap::Durum(Label12->text());
    if (!durum.isEmpty())
        Label3->setText(durum);
}

void Form3::SonBakiyeYaz() {
    // The result is not passed on: a failure is shown, and the activation still goes on to the
    // status.
    Calistir([&] { CariHesap::SonBakiyeYaz(access_kodu->text(), Label12->text()); });
}

void Form3::UygulamaYukle() {
    // Each activation comes through here, so the old names must go first or they would pile up. If
    // the query fails, the list stays empty.
    Combo2->clear();
    QStringList adlar;
    Calistir([&] { adlar = CariHesap::UygulamaAdlari(); });
    Combo2->addItems(adlar);
    // The first name would otherwise be selected by the filling itself and look like an active
    // filter. Setting the index from code does not run the filter, which listens to the user's
    // choice alone.
    Combo2->setCurrentIndex(-1);
}

int Form3::SeciliSatir() const {
    const int satir = ListView1->SeciliSatir();
    // The row the list reports also has to be marked as selected; otherwise -1 is returned, and
    // the delete treats that as no row.
    return ListView1->SatirSeciliMi(satir) ? satir : -1;
}

bool Form3::islemi_Sil() {
    const int satir = SeciliSatir();
    if (satir < 0)
        return false;
    // The row's tag is the key of the ledger record, and the delete goes by it, not by the row's
    // position. False means either no selected row or a failed delete.
    const QString otokod = ListView1->Etiket(satir).toString();
    return Calistir([&] { CariHesap::IslemSil(otokod); });
}

void Form3::IslemSil() {
    // The permission is checked first, so a user without it sees neither the warning nor the
    // question.
    if (!YetkiVarMi(QStringLiteral("islemsilme")))
        return;
    if (SeciliSatir() < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI!"), QStringLiteral("UYARI!"), Servis::Simge::Uyari);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?"), QString(), Servis::Simge::Soru))
        return;
    // The whole activation is run again, not just the load, because a missing row also changes the
    // balance to be stored and the status.
    if (islemi_Sil())
        Etkinlesti();
}

// ---- ticks ------------------------------------------------------------------------

void Form3::TumunuSec() { ListView1->HepsiniIsaretle(true); }

void Form3::TumunuBirak() { ListView1->HepsiniIsaretle(false); }

// ---- prints -----------------------------------------------------------------------

void Form3::DokumAl() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), kBilgi, Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    fr::TabloOlustur(kTablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/S13#/"));
    // The ticked rows in the list's order, each cell as the list shows it.
    static const QStringList alanlar{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
    // Each ticked row becomes one record: cell 0 goes to S1, cell 6 to S7 and cell 9 to S10. The
    // last argument is true for the first cell alone, and KayitEkle follows once the ten cells are
    // in.
    for (const int i : ListView1->IsaretliSatirlar()) {
        for (int c = 0; c < kSutunSayisi; ++c)
            fr::AlanEkle(alanlar.at(c), ListView1->Metin(i, c), c == 0);
        fr::KayitEkle(kTablo);
    }
    // The report has to be loaded before its band and memos can be bound or written, and it is
    // shown last.
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("uye_karti.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), kTablo);
    for (const auto &[memo, sutun] : SatirMemolari())
        fr::AlanBagla(QLatin1String(memo), kTablo, QLatin1String(sutun));
    // The heading and the totals are copied from the card's fields. They cover the whole loaded
    // range, so ticking fewer rows changes the lines printed but not these amounts.
    fr::MemoYaz(QStringLiteral("Memo27"), Bicim::Tarih(DTPicker1->date()));
    fr::MemoYaz(QStringLiteral("Memo28"), Bicim::Tarih(DTPicker2->date()));
    fr::MemoYaz(QStringLiteral("Memo30"), uye_kodu->text());
    fr::MemoYaz(QStringLiteral("Memo32"), uye_adi->text());
    fr::MemoYaz(QStringLiteral("Memo33"), Label2->text());
    fr::MemoYaz(QStringLiteral("Memo34"), Label11->text());
    fr::MemoYaz(QStringLiteral("Memo35"), Label12->text());
    fr::MemoYaz(QStringLiteral("Memo36"), Label6->text());
    fr::MemoYaz(QStringLiteral("Memo38"), kkart->text());
    fr::MemoYaz(QStringLiteral("Memo42"), Label3->text());
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

QString Form3::SeciliUye(int sutun) {
    return Oturum::SeciliUye(sutun);
}

void Form3::HastaFormuBas() {
    namespace fr = Fr_raport_module;
    // This form has no table: every value goes straight into a memo, and the member's name is
    // written to three of them.
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("lehbf.fr3")), QStringLiteral("Page1"));
    fr::MemoYaz(QStringLiteral("Memo11"), uye_adi->text());
    fr::MemoYaz(QStringLiteral("Memo1"), SeciliUye(8));
    fr::MemoYaz(QStringLiteral("Memo2"), epostasi->text());
    fr::MemoYaz(QStringLiteral("Memo7"), uye_adi->text());
    fr::MemoYaz(QStringLiteral("Memo3"), uye_adi->text());
    fr::RaporGoster();
}

void Form3::SozlesmeBas() {
    namespace fr = Fr_raport_module;
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("hizmetsatissozlesmesi.fr3")), QStringLiteral("Page1"));
    // Each pair names a memo and the column passed to SeciliUye, so Memo2 receives column 10.
    // Changing the order of those columns means changing the numbers here.
    const QList<QPair<const char *, int>> memolar{{"Memo1", 1}, {"Memo2", 10}, {"Memo3", 11},
                                                  {"Memo4", 8}, {"Memo5", 5},  {"Memo6", 2}};
    for (const auto &[memo, sutun] : memolar)
        fr::MemoYaz(QLatin1String(memo), SeciliUye(sutun));
    fr::RaporGoster();
}

// ---- hand-overs ---------------------------------------------------------------------

// A hand-over to messaging: for a user with the flag, and a member with the
// number or address it needs.
bool Form3::AktarimYapilabilir(const QString &bayrak, const QString &deger, const QString &eksikMesaji) {
    // The permission goes before the contact check, so a user without it is not told whether the
    // member has a number or address.
    if (!YetkiVarMi(bayrak))
        return false;
    if (deger.isEmpty()) {
        Servis::Mesaj(eksikMesaji, kBilgi, Servis::Simge::Dur);
        return false;
    }
    return true;
}

void Form3::SmsGonder() {
    // The signal goes out after both checks, so a receiver can count on a phone text that is not
    // empty.
    if (AktarimYapilabilir(QStringLiteral("smsgonder"), ceptel->text(),
                           QStringLiteral("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!")))
        emit SmsAktarimi();
}

void Form3::EPostaGonder() {
    if (AktarimYapilabilir(QStringLiteral("epostagonder"), epostasi->text(),
                           QStringLiteral("ÜYENİN E-POSTA ADRESİ GİRİLMEMİŞ!")))
        emit EPostaAktarimi();
}

void Form3::WhatsAppGonder() {
    // The number is put into the form the address needs, and the message is built from the name
    // and the remaining balance as shown. FullyEncoded turns spaces and Turkish letters into
    // percent escapes, a space into "%20" for example, so that the text survives inside the
    // address.
    const QString tel = CariHesap::WhatsAppTelDuzenle(ceptel->text());
    const QString mesaj = CariHesap::WhatsAppMesaji(uye_adi->text(), Label12->text());
    Servis::AdresAc(
        CariHesap::WhatsAppAdresi(CariHesap::WhatsAppSunucusu(), tel, mesaj).toString(QUrl::FullyEncoded));
}

void Form3::EPostaKopyala() {
    QClipboard *pano = QGuiApplication::clipboard();
    pano->clear();
    pano->setText(epostasi->text());
    Servis::Mesaj(QStringLiteral("KOPYALANDI."), kBilgi, Servis::Simge::Bilgi);
}

// ---- column widths ----------------------------------------------------------------

void Form3::StunBaslikYukle() {
    QList<std::optional<double>> twips;
    try {
        twips = CariHesap::SutunGenislikleriOku();
    } catch (const VeriHatasi &) {
        // The columns keep their design widths.
    }
    for (int c = 0; c < kSutunSayisi; ++c) {
        // A width that is absent from the list or has no value falls back to 1440 twips. There are
        // 1440 twips to an inch, so that is 96 pixels on a 96 dpi screen, and a stored 2880 gives
        // 192.
        const double tw = twips.value(c).value_or(kTasarimGenisligi);
        ListView1->setColumnWidth(c, qRound(tw * logicalDpiX() / 1440.0));
    }
}

void Form3::StunBaslikKaydet() {
    QList<double> twips;
    // The reverse of the conversion in StunBaslikYukle: 100 pixels at 96 dpi are stored as 1500
    // twips. Storing twips keeps the width the same in inches on a screen with another resolution.
    for (int c = 0; c < kSutunSayisi; ++c)
        twips << ListView1->columnWidth(c) * 1440.0 / logicalDpiX();
    Calistir([&] { CariHesap::SutunGenislikleriYaz(twips); });
}

// ---- window events ------------------------------------------------------------------

bool Form3::Kapaniyor() {
    // The widths are stored on every close. True is returned whatever came of it, so a failed save
    // shows its error without changing the answer.
    StunBaslikKaydet();
    return true;
}

void Form3::resizeEvent(QResizeEvent *olay) {
    // The constructor sets the size after building the controls, because Yerlesim uses the menu
    // bar, the list and the upper area.
    Pencere::resizeEvent(olay);
    Yerlesim();
}

void Form3::Yerlesim() {
    auto twipX = [this](double tw) { return qRound(tw * logicalDpiX() / 1440.0); };
    auto twipY = [this](double tw) { return qRound(tw * logicalDpiY() / 1440.0); };
    const int menu = MenuCubugu->sizeHint().height();
    MenuCubugu->setGeometry(0, 0, width(), menu);
    // The list keeps fixed margins to the window's edges; a size that cannot be
    // set leaves the list's size in that direction as it was.
    const int kenar = twipX(110);
    const int alt = twipY(110);
    // At 96 dpi the margins come to 15 pixels across and 347 down. A window 800 high gives a list
    // of 453, and with 7 pixels below it the list starts at 800 - 7 - 453 = 340.
    int en = width() - twipX(220);
    int boy = height() - twipY(5200);
    if (en <= 0)
        en = ListView1->width();
    if (boy <= 0)
        boy = ListView1->height();
    const int ustSinir = height() - alt - boy;
    // When the list keeps its old height in a very low window, its computed top can lie above the
    // menu bar or even be negative. The larger of the two values keeps it from covering the menu.
    ListView1->setGeometry(kenar, std::max(ustSinir, menu), en, boy);
    // The upper area fills what lies between the menu and the list. With a menu of 22 and a list
    // starting at 340, it runs from 26 for 308 pixels and ends at 334, six above the list. Its
    // height is never set below zero.
    UstAlan->setGeometry(kenar, menu + 4, width() - 2 * kenar, std::max(0, ListView1->y() - menu - 10));
}


#include "Form1.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Araclarim.h"
#include "members/Form77.h"
#include "Hareket.h"
#include "KullaniciRaporla.h"
#include "Pencereler.h"
#include "Raporlamalar.h"
#include "Servis.h"
#include "Simgeler.h"
#include "SuperAdmin.h"
#include "TanimListesi.h"
#include "VeritabaniSikistir.h"
#include "Yedek_Al_2012.h"
#include "Yetkiler.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "appointments/DogumGunleri.h"
#include "appointments/Rand_ListTumu.h"
#include "appointments/cekirdek/DogumGunu.h"
#include "appointments/cekirdek/Randevu.h"
#include "finance/CariAraligi.h"
#include "finance/Form16.h"
#include "finance/GunlukKasa.h"
#include "finance/TumBorcluUyeler.h"
#include "members/Form2.h"
#include "members/UyesilFrm.h"
#include "staff/Form62.h"
#include "staff/PersonelTum.h"
#include "products/Form21.h"
#include "messaging/SMSAYARI.h"
#include "messaging/SmsGonder.h"
#include "messaging/Form44.h"
#include "messaging/TopluMail.h"
#include "ListView.h"
#include "account/Form45.h"
#include "account/referanslistesifrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T> T *adli(T *w, const char *ad) {
    w->setObjectName(QLatin1String(ad));
    return w;
}

// Keeps a hidden indicator's place, so the blinking does not move its neighbours.
void yeriniKoru(QWidget *w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    YerelAyarlariYap();
    MenuleriKur();
    PanelleriKur();
    OlaylariBagla();
    DigerPencereleriBagla();
    // The user's label shows the session's user; the parts the other windows
    // use are lent to the session.
    Kullanici_Kim->setText(Oturum::Kullanici());
    connect(Oturum::Bildirici(), &Oturum::kullaniciDegisti, Kullanici_Kim, &QLabel::setText);
    Oturum::AnaPencereyiTanit({.pencere = this, .uyeListesi = ListView1, .notDenetimi = Timer4, .ipucu = ipucu});
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1280, 800); // the size it returns to when un-maximized

    // Load: every member, in name order.
    DetayliAra();
    Timer7->start();
}

Form1::~Form1() { Oturum::KullaniciYaz(QString()); }

// ---- menus --------------------------------------------------------------------

void Form1::MenuleriKur() {
    QMenuBar *cubuk = menuBar();
    const auto menu = [&](const char *ad, const QString &baslik) { return MenuEkle(cubuk, ad, baslik); };
    const auto oge = MenuOgesi;
    uyeislemleri = menu("uyeislemleri", QStringLiteral("Üye İşlemleri"));
    uyeekle = oge(uyeislemleri, "uyeekle", QStringLiteral("Üye &Ekle"));
    uyeduzenle = oge(uyeislemleri, "uyeduzenle", QStringLiteral("Üye Düzenle"));
    uyesil2 = oge(uyeislemleri, "uyesil2", QStringLiteral("Üye Sil"));
    uyekarti2 = oge(uyeislemleri, "uyekarti2", QStringLiteral("Üye Kartı"));

    tanimlamalar1 = menu("tanimlamalar1", QStringLiteral("Tanımlamalar"));
    gruplar1 = oge(tanimlamalar1, "gruplar1", QStringLiteral("Gruplar"));
    meslekler1 = oge(tanimlamalar1, "meslekler1", QStringLiteral("Meslekler"));
    bolgeler1 = oge(tanimlamalar1, "bolgeler1", QStringLiteral("Bölgeler"));
    uygulamalar1 = oge(tanimlamalar1, "uygulamalar1", QStringLiteral("Uygulamalar"));
    estetisyenler1 = oge(tanimlamalar1, "estetisyenler1", QStringLiteral("Estetisyenler"));
    seanslar1 = oge(tanimlamalar1, "seanslar1", QStringLiteral("Seanslar"));
    // The performers list has no editor a user can reach.
    islemiyapanlar1 = oge(tanimlamalar1, "islemiyapanlar1", QStringLiteral("İşlemi Yapanlar"));
    islemiyapanlar1->setEnabled(false);

    raporlar2 = menu("raporlar2", QStringLiteral("Raporlar"));
    tumreferanslar = oge(raporlar2, "tumreferanslar", QStringLiteral("Tüm Referanslar"));
    tumborclular1 = oge(raporlar2, "tumborclular1", QStringLiteral("Tüm Borçlular"));
    guygulamalar = oge(raporlar2, "guygulamalar", QStringLiteral("Günlük Uygulamalar"));
    tahsilatlar1 = oge(raporlar2, "tahsilatlar1", QStringLiteral("Tahsilatlar"));
    persodemeler = oge(raporlar2, "persodemeler", QStringLiteral("Personel Ödemeleri"));
    uyehatirlatma = oge(raporlar2, "uyehatirlatma", QStringLiteral("Üye Hatırlatmaları"));
    rands = oge(raporlar2, "rands", QStringLiteral("Randevular"));
    dogumguns = oge(raporlar2, "dogumguns", QStringLiteral("Doğum Günleri"));
    kasa1 = oge(raporlar2, "kasa1", QStringLiteral("Kasa"));
    kullrapors = oge(raporlar2, "kullrapors", QStringLiteral("Kullanıcı Raporları"));

    persler = menu("persler", QStringLiteral("Personel"));
    pers1 = oge(persler, "pers1", QStringLiteral("Personel"));

    gidertakip1 = menu("gidertakip1", QStringLiteral("Gider Takip"));
    gidertakip2 = oge(gidertakip1, "gidertakip2", QStringLiteral("Gider Takip"));

    aracs = menu("aracs", QStringLiteral("Araçlar"));
    yedekelemun = oge(aracs, "yedekelemun", QStringLiteral("Yedekleme Ünitesi"));
    smsayars = oge(aracs, "smsayars", QStringLiteral("Sms Ayarları"));
    epostaayars = oge(aracs, "epostaayars", QStringLiteral("E-Posta Ayarları"));
    yardim1 = oge(aracs, "yardim1", QStringLiteral("Uzak Masaüstü Yardım"));
    bakimyap = oge(aracs, "bakimyap", QStringLiteral("Veri Tabanlarına Bakım Yap"));
    superadmins = oge(aracs, "superadmins", QStringLiteral("Süper Admin"));
    locked = oge(aracs, "locked", QStringLiteral("Programı Kilitle"));
    locked->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    locked->setShortcutContext(Qt::WindowShortcut);
    // Never available: the screen lock is reached through `locked` and Button19.
    prokilitle = oge(aracs, "prokilitle", QStringLiteral("Programı Kilitle"));
    proac = oge(aracs, "proac", QStringLiteral("Programı Aç"));
    prokilitle->setEnabled(false);
    proac->setEnabled(false);

    gonder1 = menu("gonder1", QStringLiteral("Gönder"));
    smsgonder11 = oge(gonder1, "smsgonder11", QStringLiteral("Sms Gönder"));
    epostagonder11 = oge(gonder1, "epostagonder11", QStringLiteral("E-posta Gönder"));

    contact = menu("contact", QStringLiteral("İletişim"));
    cont2 = oge(contact, "cont2", QStringLiteral("İletişim"));

    gcikis1 = menu("gcikis1", QStringLiteral("Güvenli Çıkış"));
    gcikis2 = oge(gcikis1, "gcikis2", QStringLiteral("Güvenli Çıkış"));
}

// ---- panels ---------------------------------------------------------------------

void Form1::PanelleriKur() {
    auto *merkez = new QWidget(this);
    merkez->setObjectName(QStringLiteral("merkez"));
    setCentralWidget(merkez);
    auto *dikey = new QVBoxLayout(merkez);
    dikey->setContentsMargins(6, 4, 6, 4);
    dikey->setSpacing(4);

    // Top panel: search (Frame4, its width follows the window) on the left,
    // salon, user, clock and indicators on the right.
    USTPANEL = adli(new QFrame(merkez), "USTPANEL");
    USTPANEL->setFrameShape(QFrame::StyledPanel);
    auto *ust = new QHBoxLayout(USTPANEL);
    ust->setContentsMargins(6, 4, 6, 4);
    ust->setSpacing(10);

    Frame4 = adli(new QFrame(USTPANEL), "Frame4");
    auto *arama = new QGridLayout(Frame4);
    arama->setContentsMargins(0, 0, 0, 0);
    arama->setHorizontalSpacing(6);
    arama->setVerticalSpacing(4);
    Text1 = adli(new QLineEdit(Frame4), "Text1");
    Text1->setMinimumWidth(200);
    QFont buyuk = Text1->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.25);
    Text1->setFont(buyuk);
    Button9 = adli(new QPushButton(QStringLiteral("Cari Bul-Enter"), Frame4), "Button9");
    Button1 = adli(new QPushButton(QStringLiteral("Excel'e Aktar"), Frame4), "Button1");
    Option1 = adli(new QRadioButton(QStringLiteral("Ada Göre"), Frame4), "Option1");
    Option2 = adli(new QRadioButton(QStringLiteral("Anahtar Kelime"), Frame4), "Option2");
    Option3 = adli(new QRadioButton(QStringLiteral("Koda Göre"), Frame4), "Option3");
    Option4 = adli(new QRadioButton(QStringLiteral("Adrese Göre"), Frame4), "Option4");
    Option1->setToolTip(QStringLiteral("Carilerinizin sadece ad ve soyad bilgilerine göre listeleme yapar"));
    Option2->setToolTip(QStringLiteral("Carilerinize ait kayıtlı tüm bilgilerine göre  listeleme yapar"));
    Option3->setToolTip(QStringLiteral("Carilerinizin sadece cari koduna göre listeleme yapar"));
    Option4->setToolTip(QStringLiteral("Carilerinize ait kayıtlı adres bilgilerine göre  listeleme yapar"));
    Option1->setChecked(true);
    Label2 = adli(new QLabel(QStringLiteral("Üye Sayısı:"), Frame4), "Label2");
    Label1 = adli(new QLabel(QStringLiteral("0"), Frame4), "Label1");
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);
    Label2->setFont(kalin);
    Button2 = adli(new QPushButton(QStringLiteral("Sms Gönder"), Frame4), "Button2");
    Button6 = adli(new QPushButton(QStringLiteral("E-Posta Gönder"), Frame4), "Button6");
    Button19 = adli(new QToolButton(Frame4), "Button19");
    Button19->setIcon(Simgeler::Kilit());
    Button19->setIconSize(QSize(32, 32));
    Button19->setAutoRaise(true);
    Button19->setToolTip(QStringLiteral("Programı Kilitle"));
    for (QPushButton *b : {Button9, Button1, Button2, Button6})
        b->setAutoDefault(false);
    Button9->setDefault(true);

    // Three rows, so that the search modes get the frame's whole width and
    // keep their captions whole on a 1024-pixel screen: the box and its
    // buttons, the modes, then the count and the message buttons.
    auto *secenekler = new QHBoxLayout;
    secenekler->setSpacing(12);
    for (QRadioButton *r : {Option1, Option2, Option3, Option4}) {
        r->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        secenekler->addWidget(r);
    }
    secenekler->addStretch(1);
    auto *sayi = new QHBoxLayout;
    sayi->setSpacing(6);
    sayi->addWidget(Label2);
    sayi->addWidget(Label1);
    sayi->addStretch(1);
    arama->addWidget(Text1, 0, 0);
    arama->addWidget(Button9, 0, 1);
    arama->addWidget(Button1, 0, 2);
    arama->addLayout(secenekler, 1, 0, 1, 3);
    arama->addLayout(sayi, 2, 0);
    arama->addWidget(Button2, 2, 1);
    arama->addWidget(Button6, 2, 2);
    arama->addWidget(Button19, 0, 3, 3, 1, Qt::AlignCenter);
    arama->setColumnStretch(0, 1);
    ust->addWidget(Frame4, 1);

    auto *cizgi = new QFrame(USTPANEL);
    cizgi->setFrameShape(QFrame::VLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    ust->addWidget(cizgi);

    // Salon and the signed-in user.
    auto *kimlik = new QVBoxLayout;
    kimlik->setSpacing(2);
    Label5 = adli(new QLabel(QStringLiteral("PROFİL"), USTPANEL), "Label5");
    QFont salon = Label5->font();
    salon.setPointSizeF(salon.pointSizeF() * 1.5);
    salon.setBold(true);
    Label5->setFont(salon);
    Label5->setStyleSheet(QStringLiteral("color: #7a1f5c;"));
    // A long salon name wraps instead of pushing the search controls together.
    Label5->setWordWrap(true);
    Label25 = adli(new TiklanirEtiket(QStringLiteral("OTURUM AÇAN:"), USTPANEL), "Label25");
    // Empty until a sign-in writes it: the window is never shown before that.
    Kullanici_Kim = adli(new TiklanirEtiket(USTPANEL), "Kullanici_Kim");
    Kullanici_Kim->setFont(kalin);
    for (QLabel *l : {static_cast<QLabel *>(Label25), Kullanici_Kim})
        l->setCursor(Qt::PointingHandCursor);
    auto *kullanici = new QHBoxLayout;
    kullanici->addWidget(Label25);
    kullanici->addWidget(Kullanici_Kim);
    kullanici->addStretch(1);
    kimlik->addWidget(Label5);
    kimlik->addLayout(kullanici);
    kimlik->addStretch(1);
    ust->addLayout(kimlik);

    // Clock.
    auto *saatKutusu = new QVBoxLayout;
    saatKutusu->setSpacing(0);
    Label16 = adli(new QLabel(QStringLiteral("Sistem Zamanı"), USTPANEL), "Label16");
    Gun = adli(new QLabel(QStringLiteral("Yükleniyor"), USTPANEL), "Gun");
    tarih = adli(new QLabel(QStringLiteral("Yükleniyor"), USTPANEL), "tarih");
    saat = adli(new QLabel(QStringLiteral("00:00:00"), USTPANEL), "saat");
    QFont saatYazisi = saat->font();
    saatYazisi.setPointSizeF(saatYazisi.pointSizeF() * 1.6);
    saatYazisi.setBold(true);
    saat->setFont(saatYazisi);
    Label16->setStyleSheet(QStringLiteral("color: #606060;"));
    for (QLabel *l : {Label16, Gun, tarih, saat}) {
        l->setAlignment(Qt::AlignCenter);
        saatKutusu->addWidget(l);
    }
    ust->addLayout(saatKutusu);

    // Indicators: the fixed icon and the blinking light of each list.
    auto *gostergeler = new QGridLayout;
    gostergeler->setSpacing(4);
    kirmizi_sol = adli(new TiklanirEtiket(USTPANEL), "kirmizi_sol");
    kirmizi = adli(new TiklanirEtiket(USTPANEL), "kirmizi");
    Image4 = adli(new TiklanirEtiket(USTPANEL), "Image4");
    mavi = adli(new TiklanirEtiket(USTPANEL), "mavi");
    kirmizi_sol->setPixmap(Simgeler::Takvim(32));
    kirmizi->setPixmap(Simgeler::Gosterge(QColor(230, 20, 20), 28));
    Image4->setPixmap(Simgeler::Pasta(32));
    mavi->setPixmap(Simgeler::Gosterge(QColor(20, 80, 230), 28));
    for (TiklanirEtiket *e : {kirmizi_sol, kirmizi})
        e->setToolTip(QStringLiteral("RANDEVU LİSTESİ"));
    for (TiklanirEtiket *e : {Image4, mavi})
        e->setToolTip(QStringLiteral("DOĞUM GÜNLERİ"));
    for (TiklanirEtiket *e : {kirmizi_sol, kirmizi, Image4, mavi}) {
        e->setCursor(Qt::PointingHandCursor);
        yeriniKoru(e);
    }
    gostergeler->addWidget(kirmizi_sol, 0, 0);
    gostergeler->addWidget(kirmizi, 0, 1);
    gostergeler->addWidget(Image4, 1, 0);
    gostergeler->addWidget(mavi, 1, 1);
    ust->addLayout(gostergeler);
    dikey->addWidget(USTPANEL);

    ListeyiKur();
    dikey->addWidget(ListView1, 1);

    // Bottom panel: the large buttons.
    ALTPANEL = adli(new QFrame(merkez), "ALTPANEL");
    ALTPANEL->setFrameShape(QFrame::StyledPanel);
    auto *alt = new QGridLayout(ALTPANEL);
    alt->setContentsMargins(4, 4, 4, 4);
    alt->setSpacing(4);
    int sira = 0;
    auto dugme = [&](const char *ad, const QString &baslik) {
        auto *b = adli(new QPushButton(baslik, ALTPANEL), ad);
        b->setAutoDefault(false);
        b->setMinimumHeight(36);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        alt->addWidget(b, sira / 6, sira % 6);
        ++sira;
        return b;
    };
    Button3 = dugme("Button3", QStringLiteral("ÜYE &EKLE"));
    Button4 = dugme("Button4", QStringLiteral("ÜYE &DÜZENLE"));
    Button5 = dugme("Button5", QStringLiteral("ÜYE &SİL"));
    Button7 = dugme("Button7", QStringLiteral("ÜYE &KARTI"));
    Button11 = dugme("Button11", QStringLiteral("RA&NDEVULAR"));
    Button15 = dugme("Button15", QStringLiteral("D&OĞUM GÜNLERİ"));
    Button16 = dugme("Button16", QStringLiteral("&STOK YÖNETİM"));
    Button12 = dugme("Button12", QStringLiteral("GİDER &TAKİP"));
    Button10 = dugme("Button10", QStringLiteral("&PERSONEL"));
    Button8 = dugme("Button8", QStringLiteral("&RAPORLAR -F5-"));
    Button13 = dugme("Button13", QStringLiteral("&ARAÇLAR"));
    Button14 = dugme("Button14", QStringLiteral("&GÜVENLİ ÇIKIŞ"));
    dikey->addWidget(ALTPANEL);

    // Photo preview, tied to the list's lower right corner.
    Frame1 = adli(new QFrame(merkez), "Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setStyleSheet(QStringLiteral("#Frame1 { background: white; border: 1px solid #909090; }"));
    Frame1->setFixedSize(150, 186);
    Image3 = adli(new QLabel(Frame1), "Image3");
    Image3->setGeometry(5, 5, 140, 176);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setPixmap(Simgeler::FotografYok(Image3->size()));
    Image1 = adli(new TiklanirEtiket(Frame1), "Image1");
    Image1->setPixmap(Simgeler::Kapat(18));
    Image1->setGeometry(128, 4, 18, 18);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Kapat"));
    Frame1->raise();

    // Automatic-backup panel, hidden until the safe exit needs it.
    yedekleme = adli(new QFrame(merkez), "yedekleme");
    yedekleme->setFrameShape(QFrame::Box);
    yedekleme->setStyleSheet(
        QStringLiteral("#yedekleme { background: #fff8d0; border: 2px solid #c09000; }"));
    auto *yd = new QVBoxLayout(yedekleme);
    ipucu = adli(new QLabel(QStringLiteral("Otomatik yedekleme başladı. Lütfen işlemi bekleyin!"), yedekleme),
                 "ipucu");
    ipucu->setAlignment(Qt::AlignCenter);
    ipucu->setFont(kalin);
    yd->addWidget(ipucu);
    yedekleme->setFixedSize(460, 90);
    yedekleme->hide();

    Timer1 = adli(new QTimer(this), "Timer1");
    Timer2 = adli(new QTimer(this), "Timer2");
    Timer4 = adli(new QTimer(this), "Timer4");
    Timer7 = adli(new QTimer(this), "Timer7");
    Timer1->setInterval(500);
    Timer2->setInterval(500);
    Timer4->setInterval(500);
    Timer4->setSingleShot(true);
    Timer7->setInterval(1000);
}

// ---- events -----------------------------------------------------------------------

void Form1::OlaylariBagla() {
    // Menu items that do what a button does.
    connect(uyeekle, &QAction::triggered, Button3, &QPushButton::click);
    connect(uyeduzenle, &QAction::triggered, Button4, &QPushButton::click);
    connect(uyesil2, &QAction::triggered, Button5, &QPushButton::click);
    connect(uyekarti2, &QAction::triggered, Button7, &QPushButton::click);
    connect(pers1, &QAction::triggered, Button10, &QPushButton::click);
    connect(gidertakip2, &QAction::triggered, Button12, &QPushButton::click);
    connect(smsgonder11, &QAction::triggered, Button2, &QPushButton::click);
    connect(epostagonder11, &QAction::triggered, Button6, &QPushButton::click);
    connect(gcikis2, &QAction::triggered, Button14, &QPushButton::click);

    connect(Button4, &QPushButton::clicked, this, &Form1::MusteriDuzenle);
    connect(Button7, &QPushButton::clicked, this, &Form1::UyeKartiAc);
    connect(Button14, &QPushButton::clicked, this, &Form1::guvenlicikis);
    connect(Button19, &QToolButton::clicked, this, &Form1::EkraniKilitle);
    connect(locked, &QAction::triggered, this, &Form1::EkraniKilitle);

    // The list buttons put out their indicator first; the window they open is
    // connected with the other subsystems' windows.
    connect(Button11, &QPushButton::clicked, this, [this] {
        kirmizi->hide();
        Timer1->stop();
    });
    connect(Button15, &QPushButton::clicked, this, [this] {
        mavi->hide();
        Timer2->stop();
    });
    // The indicators, the fixed icons and the user labels act only while the
    // signed-in user may open what they open, as the matching buttons do.
    connect(kirmizi, &TiklanirEtiket::tiklandi, Button11, &QPushButton::click);
    connect(mavi, &TiklanirEtiket::tiklandi, Button15, &QPushButton::click);
    connect(kirmizi_sol, &TiklanirEtiket::tiklandi, this, [this] {
        if (Button11->isEnabled())
            rands->trigger();
    });
    connect(Image4, &TiklanirEtiket::tiklandi, this, [this] {
        if (Button15->isEnabled())
            dogumguns->trigger();
    });
    for (TiklanirEtiket *e : {Label25, static_cast<TiklanirEtiket *>(Kullanici_Kim)})
        connect(e, &TiklanirEtiket::tiklandi, this, [this] {
            if (Button8->isEnabled())
                kullrapors->trigger();
        });
    connect(Image1, &TiklanirEtiket::tiklandi, Frame1, &QWidget::hide);

    connect(Timer1, &QTimer::timeout, this, [this] { kirmizi->setHidden(!kirmizi->isHidden()); });
    connect(Timer2, &QTimer::timeout, this, [this] { mavi->setHidden(!mavi->isHidden()); });
    connect(Timer7, &QTimer::timeout, this, &Form1::SaatiGuncelle);

    connect(yardim1, &QAction::triggered, this, [] {
        Servis::AdresAc(Ayarlar::Oku(QStringLiteral("UzakDestekAdresi"),
                                     QStringLiteral("https://www.durnava.com.tr/uzak-destek"))
                            .toString());
    });
    connect(cont2, &QAction::triggered, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form77>()); });

    // Search and member list (Form1_Liste.cpp).
    connect(Button9, &QPushButton::clicked, this, [this] {
        if (Option1->isChecked())
            AdaGoreBul();
        else if (Option2->isChecked())
            DetayliAra();
        else if (Option3->isChecked())
            KodaGoreBul();
        else if (Option4->isChecked())
            AdreseGoreAra();
        else
            return;
        aramakutusunusec();
    });
    for (QRadioButton *r : {Option1, Option2, Option3, Option4})
        connect(r, &QRadioButton::clicked, this, &Form1::aramakutusunusec);
    connect(Button1, &QPushButton::clicked, this, &Form1::ExceleAktar);
    Text1->installEventFilter(this);
}

namespace {
// A command that opens a window modally, checking the signed-in user's flag
// when it runs, not only through its control's enabled state.
template <class T> auto yetkiyleAc(const char *bayrak) {
    return [bayrak] {
        if (YetkiVarMi(QLatin1String(bayrak))) Servis::ModalGoster(Pencereler::Pencere<T>());
    };
}
} // namespace

void Form1::DigerPencereleriBagla() {
    // ==== Windows of the other subsystems ====================================
    // Each subsystem connects its window to the menu items and buttons here,
    // one line per control, e.g.
    //   connect(Button3, &QPushButton::clicked, this, [] { ... Form2 ... });
    // Items that do what a button does (uyeekle, uyekarti2, pers1, ...) are
    // already tied to that button: connect the button only.
    // Button11/Button15 already put out their indicator; kirmizi_sol, Image4
    // and the user labels trigger `rands`, `dogumguns` and `kullrapors`.
    // Timer4 (one shot, started at sign-in) opens the member reminders.
    // OtomatikYedekle() below holds the safe exit's backup.
    // ===========================================================================

    // Definition lists, the activity-log report and the reports menu.
    connect(uygulamalar1, &QAction::triggered, this, yetkiyleAc<Form5>("uygulamalar"));
    connect(bolgeler1, &QAction::triggered, this, yetkiyleAc<Form6>("bolgeler"));
    connect(estetisyenler1, &QAction::triggered, this, yetkiyleAc<Form7>("estetisyenler"));
    connect(seanslar1, &QAction::triggered, this, yetkiyleAc<Form9>("seanslar"));
    connect(gruplar1, &QAction::triggered, this, yetkiyleAc<Form12>("gruplar"));
    connect(meslekler1, &QAction::triggered, this, yetkiyleAc<Form13>("meslekler"));
    connect(kullrapors, &QAction::triggered, this, yetkiyleAc<KullaniciRaporla>("raporlar"));
    connect(Button8, &QPushButton::clicked, this, yetkiyleAc<Raporlamalar>("raporlar"));

    // The salon-wide appointment list; kirmizi and kirmizi_sol come through these two.
    connect(Button11, &QPushButton::clicked, this, yetkiyleAc<Rand_ListTumu>("rendevular"));
    connect(rands, &QAction::triggered, this, yetkiyleAc<Rand_ListTumu>("rendevular"));
    // The birthday list; mavi and Image4 come through these two.
    connect(Button15, &QPushButton::clicked, this, yetkiyleAc<DogumGunleri>("dogumgunleri"));
    connect(dogumguns, &QAction::triggered, this, yetkiyleAc<DogumGunleri>("dogumgunleri"));

    // Member add; the delete asks the signed-in user's own password first and
    // runs KisiSil only after it.
    connect(Button3, &QPushButton::clicked, this, [] {
        if (!YetkiVarMi(QStringLiteral("uyeekle"))) return;
        Form2 *f = Pencereler::Pencere<Form2>();
        f->ISLEM_TURU->setText(QStringLiteral("EKLE"));
        Servis::ModalGoster(f);
    });
    connect(Button5, &QPushButton::clicked, this, [] { UyesilFrm::Ac(); });

    // Tools menu, compaction, backup and restore.
    connect(Button13, &QPushButton::clicked, this, yetkiyleAc<Araclarim>("araclar"));
    connect(yedekelemun, &QAction::triggered, this, yetkiyleAc<Yedek_Al_2012>("araclar"));
    connect(bakimyap, &QAction::triggered, this, [] {
        if (YetkiVarMi(QStringLiteral("araclar")))
            VeritabanlarinaBakimYap();
    });

    // Users and permissions.
    connect(superadmins, &QAction::triggered, this, yetkiyleAc<SuperAdmin>("superadmin"));

    // Staff: the staff list (pers1 follows Button10) and the staff payments report.
    connect(Button10, &QPushButton::clicked, this, yetkiyleAc<Form62>("personel"));
    connect(persodemeler, &QAction::triggered, this, yetkiyleAc<PersonelTum>("raporlar"));
    // Expenses, the cash book, the debtors and the two date-range lists.
    connect(Button12, &QPushButton::clicked, this, yetkiyleAc<Form16>("gidertakip"));
    connect(kasa1, &QAction::triggered, this, yetkiyleAc<GunlukKasa>("raporlar"));
    connect(tumborclular1, &QAction::triggered, this, yetkiyleAc<TumBorcluUyeler>("raporlar"));
    connect(guygulamalar, &QAction::triggered, this, yetkiyleAc<GunlukUygulamalar>("raporlar"));
    connect(tahsilatlar1, &QAction::triggered, this, yetkiyleAc<Tahsilatlar>("raporlar"));
    // Products and stock.
    connect(Button16, &QPushButton::clicked, this, yetkiyleAc<Form21>("stoklar"));
    // SMS: the composer under its flag, the provider settings for everyone.
    connect(Button2, &QPushButton::clicked, this, yetkiyleAc<SmsGonder>("smsgonder"));
    connect(smsayars, &QAction::triggered, this, [] { Servis::ModalGoster(Pencereler::Pencere<SMSAYARI>()); });
    // E-mail: the composer under its flag, the SMTP settings for everyone.
    connect(Button6, &QPushButton::clicked, this, yetkiyleAc<TopluMail>("epostagonder"));
    connect(epostaayars, &QAction::triggered, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form44>()); });
    // Member reminders and referrals. The start-up check loads the reminders
    // hidden (which stops Timer4) and shows them only when today has notes.
    connect(uyehatirlatma, &QAction::triggered, this, yetkiyleAc<Form45>("raporlar"));
    connect(tumreferanslar, &QAction::triggered, this, yetkiyleAc<referanslistesifrm>("raporlar"));
    connect(Timer4, &QTimer::timeout, this, [] {
        Form45 *hatirlatmalar = Pencereler::Pencere<Form45>();
        if (hatirlatmalar->ListView1->SatirSayisi() > 0)
            Servis::ModalGoster(hatirlatmalar);
    });
}

void Form1::OtomatikYedekle() {
    // ==== The automatic backup of the safe exit ================================
    // The backup procedure of the backup window runs here; it ends the
    // program itself when the archive is written.
    // ===========================================================================
    // A failed backup has shown why; the safe exit then ends the program.
    OtomatikYedekAl();
}

void Form1::OturumAcildi() {
    // The reminders open only once someone has signed in.
    Timer4->start();
}

bool Form1::event(QEvent *olay) {
    const bool sonuc = QMainWindow::event(olay);
    if (olay->type() == QEvent::WindowActivate) {
        YetkileriYukle();
        BugunDoganUyarisiVer();
        RandevuUyarisiVer();
    }
    return sonuc;
}

void Form1::closeEvent(QCloseEvent *olay) {
    olay->ignore();
    Servis::Mesaj(QStringLiteral("LÜTFEN GÜVENLİ ÇIKIŞI KULLANIN!"), QStringLiteral("UYARI"),
                  Servis::Simge::Bilgi);
}

void Form1::keyPressEvent(QKeyEvent *olay) {
    // Button9 is the window's default button: Enter in any control but a
    // push button runs the search.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        if (!qobject_cast<QPushButton *>(focusWidget())) {
            Button9->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(olay);
}

void Form1::resizeEvent(QResizeEvent *olay) {
    QMainWindow::resizeEvent(olay);
    Yerlesim();
}

void Form1::Yerlesim() {
    // The list and the panels follow the window through the layouts; the
    // photo frame keeps to the list's lower right corner, the backup panel to
    // the middle.
    const QRect l = ListView1->geometry();
    Frame1->move(l.right() - Frame1->width() - 24, l.bottom() - Frame1->height() - 24);
    QWidget *m = centralWidget();
    yedekleme->move((m->width() - yedekleme->width()) / 2, (m->height() - yedekleme->height()) / 2);
}

// ---- clock --------------------------------------------------------------------------

void Form1::SaatiGuncelle() {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QDateTime simdi = Bicim::SimdikiAn();
    saat->setText(tr.toString(simdi.time(), QStringLiteral("HH:mm:ss")));
    tarih->setText(tr.toString(simdi.date(), QStringLiteral("d MMMM yyyy")));
    Gun->setText(tr.toString(simdi.date(), QStringLiteral("dddd")));
}

// ---- birthday and appointment checks ------------------------------------------------

void Form1::BugunDoganUyarisiVer() {
    static QString sonHata;
    const QDate bugun = Bicim::BugununTarihi();
    Servis::VeriBirKez(sonHata, [&] {
        if (DogumGunu::GunuOlanVar(bugun) && !Timer2->isActive())
            Timer2->start();
    });
}

void Form1::RandevuUyarisiVer() {
    static QString sonHata;
    const QDate bugun = Bicim::BugununTarihi();
    Servis::VeriBirKez(sonHata, [&] {
        if (Randevu::GunuRandevuVar(bugun) && !Timer1->isActive())
            Timer1->start();
    });
}

// ---- safe exit ---------------------------------------------------------------------------

void Form1::guvenlicikis() {
    if (!Servis::Soru(QStringLiteral("PROGRAMDAN ÇIKMAK İSTİYOR MUSUNUZ?"), QStringLiteral("GÜVENLİ ÇIKIŞ"),
                      Servis::Simge::Soru))
        return;
    if (OtomatikYedekAcikMi()) {
        Yerlesim();
        yedekleme->show();
        yedekleme->raise();
        setEnabled(false);
        // The backup holds the event loop until it ends: paint the notice now.
        yedekleme->repaint();
        OtomatikYedekle();
    }
    ProgramiSonlandir();
}

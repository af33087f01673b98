#include "Form4.h"

#include "Araclar.h"
#include "Form3.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "Yetkiler.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/Veritabani.h"
#include "members/Form1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTanimlar = QStringLiteral("tanimlar.db");

// The basket's columns, in the order a row holds them.
enum Sepet { Uygulama, Bolge, Seans, Estetisyen, IslemiYapan, Fiyat, Tarih };

} // namespace

Form4::Form4() {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("UYGULAMA SATIŞI"));
    KapanirkenHareketYaz(true);
    KontrolleriKur();
    YetkileriUygula(this);
    resize(1000, 700);
}

void Form4::KontrolleriKur() {
    QFont kalin = font();
    kalin.setBold(true);
    auto etiket = [&](const QString &metin, QWidget *ebeveyn = nullptr) {
        auto *l = new QLabel(metin, ebeveyn);
        return l;
    };
    auto dugme = [&](const char *ad, const QString &metin) {
        auto *b = Yap(new QPushButton(metin), ad);
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        return b;
    };

    // The member.
    access_kodu = Yap(new QLabel, "access_kodu");
    access_kodu->hide();
    uye_kodu = Yap(new QLabel, "uye_kodu");
    uye_adi = Yap(new QLabel, "uye_adi");
    for (QLabel *l : {uye_kodu, uye_adi})
        l->setFont(kalin);
    auto *uye = new QHBoxLayout;
    uye->addWidget(etiket(QStringLiteral("ÜYE KODU:")));
    uye->addWidget(uye_kodu);
    uye->addSpacing(24);
    uye->addWidget(etiket(QStringLiteral("ÜYE ADI:")));
    uye->addWidget(uye_adi, 1);

    // The catalogue.
    auto *katalog = new QGroupBox(QStringLiteral("TANIMLI UYGULAMA LİSTESİ"));
    katalog->setObjectName(QStringLiteral("Katalog"));
    auto *k = new QVBoxLayout(katalog);
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("UYGULAMA ADI"), QStringLiteral("FİYATI")}, {Qt::AlignLeft, Qt::AlignRight});
    ListView1->setColumnWidth(0, 230);
    ListView1->setColumnWidth(1, 90);
    ListView1->setMinimumWidth(340);
    k->addWidget(ListView1);
    Button1 = dugme("Button1", QStringLiteral("Uygulama Tanımla"));
    k->addWidget(Button1);

    // The treatment's boxes.
    auto *bilgi = new QGroupBox(QStringLiteral("UYGULAMA BİLGİLERİ"));
    bilgi->setObjectName(QStringLiteral("UygulamaBilgileri"));
    auto *g = new QGridLayout(bilgi);
    g->setVerticalSpacing(6);
    uygulama = Yap(new QLineEdit, "uygulama");
    uygulama->setEnabled(false);
    uygulama->setReadOnly(true);
    fiyat = Yap(new QLineEdit, "fiyat");
    fiyat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(fiyat);
    Combo1 = Yap(new QComboBox, "Combo1");
    Combo2 = Yap(new QComboBox, "Combo2");
    Combo3 = Yap(new QComboBox, "Combo3");
    for (QComboBox *c : {Combo1, Combo2, Combo3})
        c->setMaxVisibleItems(20);
    islemiyapanlbl = Yap(new QLabel, "islemiyapanlbl");
    islemiyapanlbl->setFont(kalin);
    tarih = Yap(new QDateEdit, "tarih");
    tarih->setCalendarPopup(true);
    tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    const QList<QPair<QString, QWidget *>> satirlar{{QStringLiteral("UYGULAMA ADI"), uygulama},
                                                    {QStringLiteral("FİYATI"), fiyat},
                                                    {QStringLiteral("BÖLGE"), Combo1},
                                                    {QStringLiteral("SEANS"), Combo2},
                                                    {QStringLiteral("ESTETİSYEN"), Combo3},
                                                    {QStringLiteral("İŞLEMİ YAPAN"), islemiyapanlbl},
                                                    {QStringLiteral("İşlem Tarihi"), tarih}};
    for (int i = 0; i < satirlar.size(); ++i) {
        g->addWidget(etiket(satirlar[i].first, bilgi), i, 0);
        g->addWidget(satirlar[i].second, i, 1);
    }
    g->setColumnStretch(1, 1);
    MyButton6 = dugme("MyButton6", QStringLiteral("Sepete &Ekle"));
    MyButton1 = dugme("MyButton1", QStringLiteral("&Sepetten Çıkart"));
    auto *sepetDugmeleri = new QHBoxLayout;
    sepetDugmeleri->addWidget(MyButton6);
    sepetDugmeleri->addWidget(MyButton1);
    g->addLayout(sepetDugmeleri, satirlar.size(), 0, 1, 2);
    g->setRowStretch(satirlar.size() + 1, 1);

    // The basket with its total and count.
    auto *sepet = new QGroupBox(QStringLiteral("ÜYE SEPETİ"));
    sepet->setObjectName(QStringLiteral("UyeSepeti"));
    auto *s = new QVBoxLayout(sepet);
    ListView2 = Yap(new ListView, "ListView2");
    ListView2->Basliklar({QStringLiteral("UYGULAMA ADI"), QStringLiteral("BÖLGE"), QStringLiteral("SEANS"),
                          QStringLiteral("ESTETİSYEN"), QStringLiteral("İSLEMİ YAPAN"), QStringLiteral("FİYAT"),
                          QStringLiteral("TARİH")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight,
                          Qt::AlignLeft});
    s->addWidget(ListView2);
    Label20 = Yap(new QLabel(QStringLiteral("0,00")), "Label20");
    Label19 = Yap(new QLabel(QStringLiteral("0")), "Label19");
    for (QLabel *l : {Label20, Label19}) {
        l->setFont(kalin);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999,99")) + 8);
    }
    MyButton2 = dugme("MyButton2", QStringLiteral("&Onayla"));
    MyButton3 = dugme("MyButton3", QStringLiteral("&Kapat -ESC-"));
    auto *alt = new QHBoxLayout;
    alt->addWidget(etiket(QStringLiteral("Sepetin Toplamı")));
    alt->addWidget(Label20);
    alt->addSpacing(24);
    alt->addWidget(etiket(QStringLiteral("İşlem Sayısı")));
    alt->addWidget(Label19);
    alt->addStretch();
    alt->addWidget(MyButton2);
    alt->addWidget(MyButton3);
    s->addLayout(alt);

    auto *ust = new QHBoxLayout;
    ust->addWidget(katalog, 1);
    ust->addWidget(bilgi, 1);
    auto *d = new QVBoxLayout(this);
    d->addLayout(uye);
    d->addLayout(ust, 3);
    d->addWidget(sepet, 2);

    IptalDugmesi(MyButton3);
    connect(ListView1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { UygulamaSec(i.row()); });
    connect(ListView1, &ListView::ciftTiklandi, this, [this](int satir) {
        UygulamaSec(satir);
        SepeteEkle();
    });
    connect(ListView2, &ListView::ciftTiklandi, this, [this] { SepettenCikart(); });
    connect(MyButton6, &QPushButton::clicked, this, &Form4::SepeteEkle);
    connect(MyButton1, &QPushButton::clicked, this, &Form4::SepettenCikart);
    connect(MyButton2, &QPushButton::clicked, this, &Form4::Onayla);
    connect(MyButton3, &QPushButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, &Form4::UygulamaTanimla);
}

// ---- activation ------------------------------------------------------------------

void Form4::Etkinlesti() {
    tarih->setDate(Bicim::BugununTarihi());
    UygulamaYukle();
    BolgeYukle();
    SeansYukle();
    EstetisyenYukle();
    const Form1 *ana = Pencereler::VarsaPencere<Form1>();
    islemiyapanlbl->setText(ana ? ana->Kullanici_Kim->text() : QString());
}

void Form4::UygulamaYukle() {
    ListView1->SorgudanDoldur(kTanimlar,
                              QStringLiteral("select * from UYGULAMALAR order by uygulama_adi ASC"), {},
                              [](const Satir &k, ListeSatiri &s) {
                                  s.metinler = {k[QStringLiteral("uygulama_adi")],
                                                Bicim::TutarGoster(k[QStringLiteral("uygulama_fiyati")])};
                                  s.etiket = k[QStringLiteral("otokod")];
                              });
}

void Form4::BolgeYukle() { SecimleriTablodanDoldur(Combo1, TanimListeleri::Bolgeler()); }

void Form4::SeansYukle() { SecimleriTablodanDoldur(Combo2, TanimListeleri::Seanslar()); }

void Form4::EstetisyenYukle() { SecimleriTablodanDoldur(Combo3, TanimListeleri::Estetisyenler()); }

// ---- the basket ------------------------------------------------------------------

void Form4::UygulamaSec(int satir) {
    if (satir < 0 || satir >= ListView1->SatirSayisi())
        return;
    uygulama->setText(ListView1->Metin(satir, 0));
    fiyat->setText(ListView1->Metin(satir, 1));
}

void Form4::SepeteEkle() {
    if (uygulama->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("UYGULAMA SEÇMEDİNİZ."), QStringLiteral("UYGULAMA SEÇİN"), Servis::Simge::Dur);
    } else if (Bicim::FiyatMetni(fiyat->text()).isEmpty()) {
        // A lone comma passes the key filter but is no price: refused like an empty box.
        Servis::Mesaj(QStringLiteral("FİYAT GİRMEDİNİZ."), QStringLiteral("FİYAT GİRİN"), Servis::Simge::Dur);
        fiyat->setFocus();
    } else {
        // The price goes in as the box shows it once left, also when the add
        // came by its shortcut key while the box still had the focus.
        TutarBicimle(fiyat);
        const QString an = Bicim::TarihSaat(QDateTime(tarih->date(), Bicim::SimdikiAn().time()));
        ListView2->Ekle(ListeSatiri({uygulama->text(), Combo1->currentText(), Combo2->currentText(),
                                     Combo3->currentText(), islemiyapanlbl->text(), fiyat->text(), an}));
        SutunlariSigdir(ListView2);
        SePeTiTopla();
    }
    // The card shows the member's whole ledger up to today after every add.
    Form3::AcikKartiYenile();
}

void Form4::SepettenCikart() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("ÜYENİN SEPETİNDEN ÇIKARTILACAK UYGULAMA YOK!"), QStringLiteral("UYARI!"),
                      Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView2->SeciliSatir();
    if (!ListView2->SatirSeciliMi(satir))
        return;
    ListView2->Sil(satir);
    SePeTiTopla();
}

void Form4::SePeTiTopla() {
    Label20->setText(Bicim::Tutar(CariIslem::SepetToplami(ListView2->SutunMetinleri(Fiyat))));
    Label19->setText(QString::number(ListView2->SatirSayisi()));
}

void Form4::Onayla() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("ÜYE SEPETİ BOŞ! ÖNCE SEPETE UYGULAMA EKLEYİN"), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"), QString(), Servis::Simge::Soru)) {
        close();
        return;
    }
    QList<CariIslem::SepetSatiri> sepet;
    for (int r = 0; r < ListView2->SatirSayisi(); ++r)
        sepet.append({ListView2->Metin(r, Uygulama), ListView2->Metin(r, Bolge), ListView2->Metin(r, Seans),
                      ListView2->Metin(r, Estetisyen), ListView2->Metin(r, IslemiYapan), ListView2->Metin(r, Fiyat)});
    const CariIslem::Uye uye{access_kodu->text(), uye_kodu->text(), uye_adi->text()};
    // A failure writes none of the basket and keeps it, so a second
    // confirmation cannot write a row twice.
    if (!Servis::Veri([&] { CariIslem::SatisYaz(uye, sepet, tarih->date()); }))
        return;
    Servis::Mesaj(QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    close();
}

void Form4::UygulamaTanimla() {
    if (!YetkiVarMi(QStringLiteral("uygulamalar")))
        return;
    PencereAc(Pencereler::Pencere<Form5>());
}

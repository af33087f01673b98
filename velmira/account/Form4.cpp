/*
 * Builds the window for selling treatments to one member and supplies the parts the shared basket
 * logic of UygulamaSepeti leaves open. The constructor creates the widgets, and SepetBagla then
 * ties the lists and basket buttons to the inherited methods. Etkinlesti passes activation on to
 * SepetiHazirla, which sets the date and refills the catalogue and choices. An add takes its row
 * from SepetSatiri, and a confirmed sale calls SepetiYaz, which reads the rows back from
 * ListView2. That list is the only place where the basket is kept, so its column order binds both
 * methods.
 */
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
#include "finance/FinansOrtak.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form4::Form4() {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("UYGULAMA SATIŞI"));
    KapanirkenHareketYaz(true);
    // The controls are built first, so the window handed to YetkileriUygula already has its
    // children.
    KontrolleriKur();
    YetkileriUygula(this);
    resize(1000, 700);
}

void Form4::KontrolleriKur() {
    QFont kalin = font();
    kalin.setBold(true);
    // A label made without a parent gets one from Qt when its row layout is added to a layout that
    // belongs to a widget.
    auto etiket = [&](const QString &metin, QWidget *ebeveyn = nullptr) {
        auto *l = new QLabel(metin, ebeveyn);
        return l;
    };
    auto dugme = [this](const char *ad, const QString &metin) { return FinansOrtak::Dugme(this, metin, ad, 30); };

    // The member.
    access_kodu = Yap(new QLabel, "access_kodu");
    // Hidden and left out of the layouts: this label only carries a value that SepetiYaz hands on
    // as the first part of the member.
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
    // The name cannot be typed; UygulamaSec copies it from a catalogue row. An empty box therefore
    // tells SepeteEkle that nothing was picked. The price stays editable, so a sale may differ
    // from the catalogue price.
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
    // The seven pairs fill rows 0 to 6, so the buttons land in row 7 across both columns. The
    // empty row 8 takes the spare height and keeps the boxes together at the top. A pair added to
    // the list moves both along by itself.
    g->addLayout(sepetDugmeleri, satirlar.size(), 0, 1, 2);
    g->setRowStretch(satirlar.size() + 1, 1);

    // The basket with its total and count.
    auto *sepet = new QGroupBox(QStringLiteral("ÜYE SEPETİ"));
    sepet->setObjectName(QStringLiteral("UyeSepeti"));
    auto *s = new QVBoxLayout(sepet);
    ListView2 = Yap(new ListView, "ListView2");
    // The headings stand in the order of the values SepetSatiri returns. A column moved here has
    // to move there too, and in the column names that SepetiYaz and the total use to read the
    // cells.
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
        // Measured after the bold font is set, since bold digits are wider. The reserved width
        // fits a total of 99.999.999,99 plus 8 pixels, so the row does not shift as the sum grows.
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
    // The upper half and the basket share the spare height 3 to 2; the member's row has no stretch
    // and keeps its own height.
    d->addLayout(ust, 3);
    d->addWidget(sepet, 2);

    IptalDugmesi(MyButton3);
    // SepetBagla connects both lists and the four MyButton buttons without testing the pointers,
    // so it has to come after all of them are created. Button1 is not among those it connects and
    // gets its connection here.
    SepetBagla();
    connect(Button1, &QPushButton::clicked, this, &Form4::UygulamaTanimla);
}

// ---- activation ------------------------------------------------------------------

void Form4::Etkinlesti() { SepetiHazirla(); }

// ---- the basket ------------------------------------------------------------------

QStringList Form4::SepetSatiri() const {
    // One value for each column of ListView2. SepeteEkle formats the price box before it asks for
    // the row, so the price cell holds the formatted text. The last cell joins the picked day with
    // the present clock time: 3 May picked at 14:20 gives 3 May, 14:20.
    return {uygulama->text(),       Combo1->currentText(), Combo2->currentText(),
            Combo3->currentText(),  islemiyapanlbl->text(), fiyat->text(),
            Bicim::TarihSaat(QDateTime(tarih->date(), Bicim::SimdikiAn().time()))};
}

// Rebuilds the sale from the text of the list cells and passes it on with the member from the
// three labels and one date for the whole basket. Errors are not handled here: Onayla runs this
// through Servis::Veri and keeps the window open with its basket when that returns false.
void Form4::SepetiYaz() {
    QList<CariIslem::SepetSatiri> sepet;
    for (int r = 0; r < ListView2->SatirSayisi(); ++r)
        sepet.append({ListView2->Metin(r, Uygulama), ListView2->Metin(r, Bolge), ListView2->Metin(r, Seans),
                      ListView2->Metin(r, Estetisyen), ListView2->Metin(r, IslemiYapan), ListView2->Metin(r, Fiyat)});
    CariIslem::SatisYaz({access_kodu->text(), uye_kodu->text(), uye_adi->text()}, sepet, tarih->date());
}

// Opens Form5 only for a user with the "uygulamalar" right; otherwise the click does nothing here.
// The catalogue is not reloaded in this method, as that belongs to SepetiHazirla.
void Form4::UygulamaTanimla() {
    if (!YetkiVarMi(QStringLiteral("uygulamalar")))
        return;
    PencereAc(Pencereler::Pencere<Form5>());
}

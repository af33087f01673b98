/*
 * Edits one treatment row and writes it back through CariIslem. The constructor builds the boxes
 * and fills the four lists. ListeDegeriYaz then selects a row's stored text and remembers it in
 * saklanan_, which Secim falls back on at save time. Satis_Duzenle checks the price, takes the
 * row's key from the selection in the open Form3, sends the values and closes the window once the
 * update has gone through.
 */
#include "Form10.h"

#include "Form3.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form10::Form10() {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("UYGULAMA BİLGİLERİNİ GÜNCELLE"));
    KapanirkenHareketYaz(true);

    auto *baslik = Yap(new QLabel(QStringLiteral("UYGULAMA BİLGİLERİNİ GÜNCELLE")), "Label1");
    QFont kalin = baslik->font();
    kalin.setBold(true);
    // Scales the inherited size instead of fixing one: 10 points become 12.
    kalin.setPointSizeF(kalin.pointSizeF() * 1.2);
    baslik->setFont(kalin);

    auto liste = [this](const char *ad) {
        auto *c = Yap(new QComboBox, ad);
        c->setMaxVisibleItems(20);
        c->setMinimumWidth(260);
        return c;
    };
    uygulama_combo = liste("uygulama_combo");
    bolge_combo = liste("bolge_combo");
    seans_combo = liste("seans_combo");
    estetisyen_combo = liste("estetisyen_combo");
    fiyat_text = Yap(new QLineEdit(QStringLiteral("0,00")), "fiyat_text");
    fiyat_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(fiyat_text);
    tarih_box = Yap(new QDateEdit, "tarih_box");
    tarih_box->setCalendarPopup(true);
    tarih_box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    islemiyapanlbl = Yap(new QLabel, "islemiyapanlbl");
    QFont yapan = font();
    yapan.setBold(true);
    islemiyapanlbl->setFont(yapan);
    MyButton6 = Yap(new QPushButton(QStringLiteral("&Güncelle")), "MyButton6");
    MyButton3 = Yap(new QPushButton(QStringLiteral("&Kapat -ESC-")), "MyButton3");
    // In a dialog a focused auto-default button takes over Enter; switching that off leaves Enter
    // to the update button.
    MyButton3->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->setVerticalSpacing(6);
    // The position in this list is the grid row, so the order here is the order on screen:
    // fiyat_text at index 4 lands in row 4.
    const QList<QPair<QString, QWidget *>> satirlar{{QStringLiteral("UYGULAMA ADI"), uygulama_combo},
                                                    {QStringLiteral("BÖLGE"), bolge_combo},
                                                    {QStringLiteral("SEANS"), seans_combo},
                                                    {QStringLiteral("ESTETİSYEN"), estetisyen_combo},
                                                    {QStringLiteral("FİYATI"), fiyat_text},
                                                    {QStringLiteral("İŞLEM TARİHİ"), tarih_box},
                                                    {QStringLiteral("İŞLEMİ YAPAN"), islemiyapanlbl}};
    for (int i = 0; i < satirlar.size(); ++i) {
        g->addWidget(new QLabel(satirlar[i].first, this), i, 0);
        g->addWidget(satirlar[i].second, i, 1);
    }
    g->setColumnStretch(1, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(MyButton6);
    dugmeler->addWidget(MyButton3);
    auto *d = new QVBoxLayout(this);
    d->addWidget(baslik);
    d->addLayout(g);
    d->addStretch();
    d->addLayout(dugmeler);

    VarsayilanDugme(MyButton6);
    IptalDugmesi(MyButton3);
    connect(MyButton6, &QPushButton::clicked, this, &Form10::Satis_Duzenle);
    connect(MyButton3, &QPushButton::clicked, this, &QWidget::close);

    // The lists are read once, before the card fills the window.
    UygulamaYukle();
    BolgeYukle();
    SeansYukle();
    EstetisyenYukle();
    resize(440, 340);
}

void Form10::UygulamaYukle() { SecimleriTablodanDoldur(uygulama_combo, TanimListeleri::Uygulamalar()); }

void Form10::BolgeYukle() { SecimleriTablodanDoldur(bolge_combo, TanimListeleri::Bolgeler()); }

void Form10::SeansYukle() { SecimleriTablodanDoldur(seans_combo, TanimListeleri::Seanslar()); }

void Form10::EstetisyenYukle() { SecimleriTablodanDoldur(estetisyen_combo, TanimListeleri::Estetisyenler()); }

// The hash keeps one text for each list, and a second call replaces the first, so filling the
// window for another row leaves nothing behind from the previous one.
void Form10::ListeDegeriYaz(QComboBox *liste, const QString &deger) {
    saklanan_.insert(liste, deger);
    SecimYaz(liste, deger);
}

// Index -1 means no choice. If the row holds "A" and the list has no "A", the index stays -1 and
// "A" is returned; once the user picks "B", "B" is. A list never set through ListeDegeriYaz gives
// an empty string.
QString Form10::Secim(QComboBox *liste) const {
    return liste->currentIndex() >= 0 ? liste->currentText() : saklanan_.value(liste);
}

bool Form10::Satis_Duzenle() {
    // A lone comma passes the key filter but is no price: refused like an empty box.
    if (Bicim::FiyatMetni(fiyat_text->text()).isEmpty()) {
        Servis::Mesaj(QStringLiteral("FİYAT GİRMEDİNİZ."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        fiyat_text->setFocus();
        return false;
    }
    // The row is looked up at save time, so Form3 must still be open with the row selected. No
    // card and no selection both end as -1, which also protects the use of kart below.
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    const int satir = kart ? kart->SeciliSatir() : -1;
    if (satir < 0)
        return false;
    const QString otokod = kart->ListView1->Etiket(satir).toString();
    // The box displays only the day, but its hidden time of day is saved along with it.
    CariIslem::UygulamaDuzeltmesi d{Secim(uygulama_combo), Secim(bolge_combo), Secim(seans_combo),
                                    Secim(estetisyen_combo), islemiyapanlbl->text(), fiyat_text->text(),
                                    QDateTime(tarih_box->date(), tarih_box->time())};
    int degisen = 0;
    // The order matters: degisen holds a real count only after Veri has succeeded, so Guncellendi
    // is asked second.
    if (!Servis::Veri([&] { degisen = CariIslem::UygulamaDuzenle(otokod, d); }) || !Servis::Guncellendi(degisen))
        return false;
    Servis::Mesaj(QStringLiteral("GÜNCELLEME BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    close();
    return true;
}

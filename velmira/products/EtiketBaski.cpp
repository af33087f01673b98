/*
 * Repeats one product's code, name and price as many times as the number box says and sends the
 * repeated rows to a report template. The caller fills the three product labels after
 * construction; ONIZLEME turns them and the box into list rows, and Yazdir prints from those rows,
 * not from the labels. Form46 and Form47 differ in the values they hand to the base constructor
 * and in the extra name each gives the price label.
 */
#include "EtiketBaski.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Fr_raport_module.h"
#include "Kutular.h"
#include "ListView.h"
#include "Tasarimci.h"
#include "cekirdek/Ayarlar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The template name is copied into sablon_ because both derived constructors pass a temporary
// EtiketTuru, which is gone once construction ends.
EtiketBaski::EtiketBaski(const EtiketTuru &tur) : sablon_(tur.sablon) {
    setObjectName(QLatin1String(tur.pencereAdi));
    setWindowTitle(tur.baslik);
    KapanirkenHareketYaz(true);

    QFont kalin = font();
    kalin.setBold(true);
    auto urunEtiketi = [&](const char *ad) {
        QLabel *l = Yap(new QLabel, ad);
        l->setFont(kalin);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    Label2 = urunEtiketi("Label2");
    Label3 = urunEtiketi("Label3");
    Fiyat = urunEtiketi(tur.fiyatAdi);

    auto *soru = new QLabel(QStringLiteral("SEÇİLEN ÜRÜNE AİT KAÇ ADET ETİKET BASILACAK?"), this);
    soru->setFont(kalin);
    Text1 = Yap(new QLineEdit(tur.adet), "Text1");
    Text1->setMaxLength(4);
    // Digits and back space only: the box holds a whole number up to 9999, or nothing.
    SayiFiltresiKur(Text1, false);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setFixedWidth(80);

    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("ÜRÜN BARKODU"), QStringLiteral("ÜRÜN CİNSİ"), QStringLiteral("FİYATI")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});

    Button5 = Yap(new QPushButton(QStringLiteral("ÖNİZLEME")), "Button5");
    Button3 = Yap(new QPushButton(QStringLiteral("TASARIM YAP")), "Button3");
    Button2 = Yap(new QPushButton(QStringLiteral("KAPAT -ESC-")), "Button2");
    for (QPushButton *b : {Button5, Button3, Button2})
        b->setAutoDefault(false);
    IptalDugmesi(Button2);

    auto *urun = new QGridLayout;
    FormSatiri(urun, QStringLiteral("Ürün Barkodu:"), Label2);
    FormSatiri(urun, QStringLiteral("Ürün Cinsi:"), Label3);
    FormSatiri(urun, QStringLiteral("Fiyatı:"), Fiyat);
    urun->setColumnStretch(1, 1);
    auto *adet = new QHBoxLayout;
    adet->addWidget(new QLabel(QStringLiteral("BASILCAK ETİKET ADETİ"), this));
    adet->addWidget(Text1);
    adet->addStretch();
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button5);
    dugmeler->addWidget(Button3);
    dugmeler->addStretch();
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addLayout(urun);
    d->addWidget(soru);
    d->addLayout(adet);
    // Only the list has a stretch factor here, so extra window height goes to the preview.
    d->addWidget(ListView1, 1);
    d->addLayout(dugmeler);
    resize(640, 480);

    connect(Button5, &QPushButton::clicked, this, &EtiketBaski::Yazdir);
    connect(Button3, &QPushButton::clicked, this, &EtiketBaski::Tasarla);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void EtiketBaski::Etkinlesti() {
    ONIZLEME();
}

void EtiketBaski::ONIZLEME() {
    // An empty box counts as no labels.
    const int adet = Text1->text().toInt();
    QList<ListeSatiri> satirlar;
    satirlar.reserve(adet);
    for (int i = 0; i < adet; ++i)
        satirlar << ListeSatiri({Label2->text(), Label3->text(), Fiyat->text()});
    // The old rows are replaced as a whole, so a smaller number leaves none of the earlier ones
    // behind.
    ListView1->Doldur(std::move(satirlar));
    SutunlariSigdir(ListView1);
}

void EtiketBaski::Yazdir() {
    namespace fr = Fr_raport_module;
    // The constructor connects nothing to the number box, so the list is rebuilt here first;
    // otherwise a number typed since the last preview would not be the number printed.
    ONIZLEME();
    // A failing step shows its error and the engine leaves the rest of the
    // print undone, so no sheet is shown that lacks its barcodes or names.
    const QString tablo = QStringLiteral("tablo_glr");
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/"));
    // One report row per label: code, name and price as the preview shows them.
    for (int satir = 0; satir < ListView1->SatirSayisi(); ++satir) {
        // Columns 0 to 2 become fields S1 to S3. The last argument is true only for the first
        // field of each record.
        for (int c = 0; c < 3; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), ListView1->Metin(satir, c), c == 0);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(sablon_), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // Memo1 takes field 2, the name, and Memo2 takes field 3, the price. Field 1, the code, goes
    // to the barcode object below. S4 to S10 are declared in the table but get no value here.
    fr::AlanBagla(QStringLiteral("Memo1"), tablo, QStringLiteral("s2"));
    fr::AlanBagla(QStringLiteral("Memo2"), tablo, QStringLiteral("s3"));
    fr::BarkodBagla(tablo, QStringLiteral("BarCode1"), QStringLiteral("s1"));
    fr::MemoYaz(QStringLiteral("Memo3"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

void EtiketBaski::Tasarla() {
    TasarimciyiBaslat(sablon_);
}

// The base is constructed before Label5, so Fiyat already points to the price label when it is
// copied; both names mean the same widget. Form47 does the same with Label6.
Form46::Form46()
    : EtiketBaski({"Form46", QStringLiteral("A4 ETİKET BASKI"), "Label5", QStringLiteral("65"),
                   QStringLiteral("a4_etiket.fr3")}),
      Label5(Fiyat) {}

Form47::Form47()
    : EtiketBaski({"Form47", QStringLiteral("BARKOD  ETİKET YAZICI"), "Label6", QStringLiteral("5"),
                   QStringLiteral("argox.fr3")}),
      Label6(Fiyat) {}

/*
 * Edits one product through a set of boxes that are filled from outside and written back in a
 * single save. The constructor builds the boxes, hands them as a group to kutular_ and loads the
 * units. Button9 only changes the text of the stock box, so nothing is stored until Button1 passes
 * the check in kutular_ and reaches BilgiDuzenle. That method takes the key from the catalogue's
 * selected row when it saves, not when the window opens, so this window holds no key of its own.
 */
#include "Form22.h"

#include "Form21.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "products/cekirdek/Urunler.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form22::Form22() {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("ÜRÜN DÜZENLEME FORMU"));
    KapanirkenHareketYaz(true);

    Label1 = Yap(new QLabel(QStringLiteral("ÜRÜN BİLGİLERİNİ GİRİNİZ")), "Label1");
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);

    Text1 = Yap(new QLineEdit, "Text1");
    Text1->setMaxLength(13);
    // A code is the number its barcode carries: digits only, typed or pasted.
    SayiFiltresiKur(Text1, false);
    Text2 = Yap(new QLineEdit, "Text2");
    Text3 = Yap(new QLineEdit(QStringLiteral("0,00")), "Text3");
    Text4 = Yap(new QLineEdit(QStringLiteral("0,00")), "Text4");
    TutarKutusuKur(Text3);
    TutarKutusuKur(Text4);
    Text5 = Yap(new QLineEdit, "Text5");
    SayiFiltresiKur(Text5);
    Combo1 = Yap(new QComboBox, "Combo1");
    // The critical level takes any key; the save reads it as a number.
    xpText2 = Yap(new QLineEdit, "xpText2");
    xpText2->setMaxLength(9);
    xpText1 = Yap(new QLineEdit(QStringLiteral("00")), "xpText1");
    SayiFiltresiKur(xpText1);
    for (QLineEdit *k : {Text3, Text4, Text5, xpText2, xpText1})
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A double click empties a price or the quantity to add.
    for (QLineEdit *k : {Text3, Text4, xpText1})
        k->installEventFilter(this);

    Button9 = Yap(new QPushButton(QStringLiteral("Ekle")), "Button9");
    Button1 = Yap(new QPushButton(QStringLiteral("GÜNCELLE -F2-")), "Button1");
    Button1->setToolTip(QStringLiteral("BİLGİLERİ GÜNCELLE"));
    Button2 = Yap(new QPushButton(QStringLiteral("KAPAT -ESC-")), "Button2");
    // An auto-default button takes Enter in a dialog while it has the focus; these two give that
    // up.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    VarsayilanDugme(Button9);
    IptalDugmesi(Button2);
    TusBagla(Qt::Key_F2, Button1);

    auto *izgara = new QGridLayout;
    FormSatiri(izgara, QStringLiteral("ÜRÜNÜN KODU"), Text1);
    FormSatiri(izgara, QStringLiteral("ÜRÜNÜN CİNSİ"), Text2);
    FormSatiri(izgara, QStringLiteral("ALIŞ FİYATI"), Text3);
    FormSatiri(izgara, QStringLiteral("SATIŞ FİYATI"), Text4);
    FormSatiri(izgara, QStringLiteral("STOK MİKTARI"), Text5);
    FormSatiri(izgara, QStringLiteral("BİRİMİ"), Combo1);
    FormSatiri(izgara, QStringLiteral("KRİTİK STOK DEĞERİ"), xpText2);
    FormSatiri(izgara, QStringLiteral("STOKA"), xpText1, Button9);
    izgara->setColumnStretch(1, 1);
    Text2->setMinimumWidth(240);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addWidget(Label1);
    d->addLayout(izgara);
    d->addLayout(dugmeler);

    // Each call puts its second widget right after its first, so the pairs form one chain in the
    // order of the rows. Qt needs both widgets in the same window, which the layouts above have
    // seen to.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, Combo1);
    setTabOrder(Combo1, xpText2);
    setTabOrder(xpText2, xpText1);
    setTabOrder(xpText1, Button9);
    setTabOrder(Button9, Button1);
    setTabOrder(Button1, Button2);

    // The boxes are matched by position, so this order must follow the members of UrunKutulari.
    // The quantity box xpText1 is not among them: a number typed there reaches the save only after
    // Button9 has added it to Text5.
    kutular_ = {Text1, Text2, Text3, Text4, Text5, Combo1, xpText2};
    connect(Button1, &QPushButton::clicked, this, &Form22::Button1_Click);
    connect(Button9, &QPushButton::clicked, this, &Form22::Button9_Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    // Load: the units, before the catalogue writes the product's unit.
    BirimYukle();
}

// Does not ask which box was hit: the boxes given the filter in the constructor are the ones that
// empty. Returning true ends the event here, so QLineEdit does not also select a word.
bool Form22::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::MouseButtonDblClick)
        if (auto *kutu = qobject_cast<QLineEdit *>(nesne)) {
            kutu->clear();
            return true;
        }
    return Pencere::eventFilter(nesne, olay);
}

void Form22::BirimYukle() {
    // A unit table that cannot be read says so; the units read before the
    // failure are offered, and the window stays usable.
    QStringList adlar;
    Servis::Veri([&] {
        Urunler::Birimler().Gez(TanimTablosu::Sira::Tablo,
                                [&](const Satir &s) { adlar << s[Urunler::Birimler().AdSutunu()]; });
    });
    SecimleriDoldur(Combo1, adlar, true);
}

void Form22::Button9_Click() {
    // An empty stock counts as 0 and is written back before the quantity is checked, so the 0
    // stays even when the click ends in a message.
    if (Text5->text().isEmpty())
        Text5->setText(QStringLiteral("0"));
    if (xpText1->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("LÜTFEN EKLEMEK İSTEDİĞİNİZ MİKTARI GİRİNİZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        xpText1->setFocus();
        return;
    }
    // A lone comma, or a stock that is no number, cannot be added to.
    const auto yeni = Urunler::StokEkle(Text5->text(), xpText1->text());
    if (!yeni) {
        // When both boxes are unreadable the quantity is reported first, and the stock on the next
        // try.
        const bool miktar = !Urunler::SayiMetniOku(xpText1->text());
        Servis::Mesaj(miktar ? QStringLiteral("STOKA EKLENECEK MİKTAR GEÇERLİ BİR SAYI OLMALIDIR.")
                             : QStringLiteral("STOK MİKTARI GEÇERLİ BİR SAYI OLMALIDIR."),
                      QString(), Servis::Simge::Bilgi);
        (miktar ? xpText1 : Text5)->setFocus();
        return;
    }
    // The quantity stays in its box, so another click adds it again: stock 10 with quantity 5
    // gives 15, then 20.
    Text5->setText(*yeni);
}

void Form22::Button1_Click() {
    if (kutular_.Denetle(&Urunler::DuzenlemeDenetle))
        BilgiDuzenle();
}

void Form22::BilgiDuzenle() {
    // The product is the catalogue's selected row at this moment.
    Form21 *katalog = Pencereler::VarsaPencere<Form21>();
    // The key is empty when no catalogue exists or no row is selected. It is read before the
    // reload below, which refills the list it comes from.
    const QString anahtar = katalog ? katalog->SeciliAnahtar() : QString();
    const Urunler::Giris g = kutular_.Giris();
    int degisen = 0;
    // On a failed write the window stays open with the typed values.
    if (!Servis::Veri([&] { degisen = Urunler::BilgiDuzenle(anahtar, g); }))
        return;
    if (degisen == 0) {
        // The product is gone (deleted meanwhile): nothing was saved, and the
        // window says so instead of reporting an update.
        Servis::Mesaj(QStringLiteral("GÜNCELLENECEK ÜRÜN BULUNAMADI."), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    // The reload comes before the message, so the list already shows the new values while the
    // message is up.
    if (katalog)
        katalog->DetayliAra();
    Servis::Mesaj(QStringLiteral("ÜRÜN BİLGİLERİ GÜNCELLENMİŞTİR."), QStringLiteral("GÜNCELLENDİ"),
                  Servis::Simge::Bilgi);
    close();
}

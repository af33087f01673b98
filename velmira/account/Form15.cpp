/*
 * Collects the values of one chart row and inserts or updates it. Onayla checks the file number,
 * then follows the text of the hidden label hangisi to GirisYap or BilgiDuzenle; both take their
 * values from Degerler. For an edit, Form14 fills the fields through DegerleriYaz, and the key of
 * the row is read from that window's list at the moment of saving, not kept here. DegerleriYaz and
 * Degerler mirror each other, so a field added to one needs the same position in the other.
 */
#include "Form15.h"

#include "Form14.h"
#include "ListView.h"
#include "KartBaglami.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// A stored value that none of a list's items stands for, kept for the update.
const char *const kSaklanan = "saklananDeger";
} // namespace

Form15::Form15() {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Cetvel Bilgi Giriş - Düzenleme"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The text boxes turn yellow while they hold the focus.
    setStyleSheet(QStringLiteral("QLineEdit:focus, QTextEdit:focus { background: rgb(255, 255, 0); }"));

    auto *duzen = new QVBoxLayout(this);
    auto grup = [&](const char *ad) {
        auto *g = Yap(new QGroupBox, ad);
        auto *izgara = new QGridLayout(g);
        izgara->setColumnMinimumWidth(1, 260);
        duzen->addWidget(g);
        return izgara;
    };
    QGridLayout *kimlik = grup("Frame1");
    QGridLayout *seans = grup("Frame2");
    auto satir = [&](QGridLayout *izgara, const QString &baslik, QWidget *w) {
        // An empty grid already reports one row, so the first pair goes into row 1 and each later
        // pair into the row after it.
        const int r = izgara->rowCount();
        izgara->addWidget(new QLabel(baslik), r, 0, Qt::AlignTop);
        izgara->addWidget(w, r, 1);
    };
    auto kutu = [&](QGridLayout *izgara, const char *ad, const QString &baslik) {
        auto *k = Yap(new QLineEdit, ad);
        satir(izgara, baslik, k);
        return k;
    };
    auto liste = [&](QGridLayout *izgara, const char *ad, const QString &baslik, const QStringList &ogeler) {
        auto *c = Yap(new QComboBox, ad);
        c->addItems(ogeler);
        // Adding items to an empty combo box selects the first one. Without this reset, a new
        // entry would carry "BAY" or "LAZER EPİLASYON" although nobody chose it.
        c->setCurrentIndex(-1);
        // A pick by the user replaces a value kept from the stored row.
        connect(c, &QComboBox::activated, c, [c] { c->setProperty(kSaklanan, QVariant()); });
        satir(izgara, baslik, c);
        return c;
    };
    Text100 = kutu(kimlik, "Text100", QStringLiteral("DOSYA NO"));
    Text100->setMaxLength(LazerCetveli::kDosyaNoUzunlugu);
    Text1 = kutu(kimlik, "Text1", QStringLiteral("ADI SOYADI"));
    Combo1 = liste(kimlik, "Combo1", QStringLiteral("CİNSİYETİ"), {QStringLiteral("BAY"), QStringLiteral("BAYAN")});
    xpText1 = kutu(kimlik, "xpText1", QStringLiteral("ADRESİ"));
    xpText2 = kutu(kimlik, "xpText2", QStringLiteral("UYG. BÖLGESİ"));
    Combo2 = liste(kimlik, "Combo2", QStringLiteral("UYGULAMA ADI"),
                   {QStringLiteral("LAZER EPİLASYON"), QStringLiteral("DAMAR TED"), QStringLiteral("LEKE TED")});
    Combo3 = liste(kimlik, "Combo3", QStringLiteral("DERİ TİPİ"),
                   {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                    QStringLiteral("V"), QStringLiteral("VI")});
    Combo4 = liste(kimlik, "Combo4", QStringLiteral("UYG. DALGA BOYU"),
                   {QStringLiteral("755 nm"), QStringLiteral("1064 nm")});
    Combo5 = liste(kimlik, "Combo5", QStringLiteral("UYG. YAPAN KOD"), {QStringLiteral("D-1"), QStringLiteral("D-2")});

    kayit_tarihi = Yap(new QDateEdit, "kayit_tarihi");
    kayit_tarihi->setCalendarPopup(true);
    kayit_tarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    satir(seans, QStringLiteral("TARİH"), kayit_tarihi);
    xpText3 = kutu(seans, "xpText3", QStringLiteral("TEDAVİ EDİLEN ALAN"));
    xpText4 = kutu(seans, "xpText4", QStringLiteral("TEDAVİ TÜRÜ"));
    xpText5 = kutu(seans, "xpText5", QStringLiteral("ATIŞ GNŞ"));
    xpText6 = kutu(seans, "xpText6", QStringLiteral("SPOT GNŞ"));
    xpText7 = kutu(seans, "xpText7", QStringLiteral("J / cm2"));
    xpText8 = kutu(seans, "xpText8", QStringLiteral("ATIŞ NO"));
    xpText9 = Yap(new QTextEdit, "xpText9");
    // Pasted text loses its formatting on entry, which matches the plain text that Degerler saves.
    xpText9->setAcceptRichText(false);
    xpText9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    xpText9->setFixedHeight(70);
    satir(seans, QStringLiteral("EK NOTLAR /SONUÇ"), xpText9);

    // The label is never shown; it carries the mode as text. Form14 writes "DUZELT" into it before
    // an edit.
    hangisi = Yap(new QLabel(QStringLiteral("KAYIT")), "hangisi");
    hangisi->hide();
    auto *dugmeler = new QHBoxLayout;
    Button1 = Yap(new QPushButton(QStringLiteral("ONAYLA")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    for (QPushButton *b : {Button1, Button2}) {
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    duzen->addLayout(dugmeler);
    IptalDugmesi(Button2);
    connect(Button1, &QPushButton::clicked, this, &Form15::Onayla);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    // Load: today's date; every other field empty, the mode "KAYIT".
    kayit_tarihi->setDate(Bicim::BugununTarihi());
    // The window takes the size its layout asks for and cannot be resized by the user.
    duzen->setSizeConstraint(QLayout::SetFixedSize);
}

QString Form15::SecimDegeri(QComboBox *kutu) const {
    // Both conditions are needed. If the stored wavelength were "808 nm" and had no match, the
    // index would be -1 and the kept "808 nm" would be returned; once the user picks "755 nm", the
    // item's text is returned. With neither a choice nor a kept value the result is empty.
    const QVariant saklanan = kutu->property(kSaklanan);
    return kutu->currentIndex() < 0 && saklanan.isValid() ? saklanan.toString() : kutu->currentText();
}

QStringList Form15::Degerler() const {
    // The order is that of the chart's columns: the date is value 9 and the notes are value 16.
    return {Text100->text(),        Text1->text(),          SecimDegeri(Combo1),   xpText1->text(),
            xpText2->text(),        SecimDegeri(Combo2),    SecimDegeri(Combo3),   SecimDegeri(Combo4),
            SecimDegeri(Combo5),    Bicim::Tarih(kayit_tarihi->date()),
            xpText3->text(),        xpText4->text(),        xpText5->text(),       xpText6->text(),
            xpText7->text(),        xpText8->text(),        xpText9->toPlainText()};
}

void Form15::DegerleriYaz(const QStringList &d) {
    // value() gives an empty string for an index past the end, so a shorter list clears the
    // remaining text fields instead of reading out of range.
    Text100->setText(d.value(0));
    Text1->setText(d.value(1));
    xpText1->setText(d.value(3));
    xpText2->setText(d.value(4));
    const QList<QPair<QComboBox *, int>> listeler{{Combo1, 2}, {Combo2, 5}, {Combo3, 6}, {Combo4, 7}, {Combo5, 8}};
    for (const auto &[kutu, sira] : listeler) {
        QStringList ogeler;
        for (int i = 0; i < kutu->count(); ++i)
            ogeler << kutu->itemText(i);
        const int i = LazerCetveli::SecenekBul(ogeler, d.value(sira));
        kutu->setCurrentIndex(i);
        // This is set for every list on each hand-over, also when there is a match, so that a
        // value kept from an earlier row cannot end up in this one.
        kutu->setProperty(kSaklanan, i < 0 ? QVariant(d.value(sira)) : QVariant());
    }
    const QDate gun = Bicim::GunOku(d.value(9));
    if (gun.isValid())
        kayit_tarihi->setDate(gun);
    // These six boxes take values 10 to 15 in this order, from xpText3 to xpText8.
    QLineEdit *seans[] = {xpText3, xpText4, xpText5, xpText6, xpText7, xpText8};
    for (int i = 0; i < 6; ++i)
        seans[i]->setText(d.value(10 + i));
    xpText9->setPlainText(d.value(16));
}

void Form15::GirisYap() {
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?")))
        return;
    // The values are read after the question is answered. A failure is left to Servis::Veri, and
    // the window stays open in both cases, unlike after a successful edit.
    Servis::Veri([this] { LazerCetveli::Ekle(KartBaglami::UyeKodu(), Degerler()); });
}

void Form15::BilgiDuzenle() {
    Form14 *cetvel = Pencereler::VarsaPencere<Form14>();
    // Without a chart window or a selected row there is no key to update, so nothing is written.
    const int satir = cetvel ? cetvel->ListView1->SeciliSatir() : -1;
    if (satir < 0)
        return;
    const QString otokod = cetvel->ListView1->Etiket(satir).toString();
    int degisen = 0;
    // Two things must hold before success is reported: the statement ran, and Servis::Guncellendi
    // accepts the number of changed rows. Otherwise the window stays open with the fields as
    // typed.
    if (!Servis::Veri([&] { degisen = LazerCetveli::Guncelle(otokod, Degerler()); }) ||
        !Servis::Guncellendi(degisen))
        return;
    Servis::Mesaj(QStringLiteral("BİLGİLE GÜNCELLENMİŞTİR."), QStringLiteral("GÜNCELLENDİ"), Servis::Simge::Bilgi);
    close();
}

void Form15::Onayla() {
    // This check stands before the choice of mode, so neither an insert nor an update starts with
    // an empty file number.
    if (Text100->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("DOSYA NO BOŞ OLAMAZ"), QStringLiteral("UYARI"), Servis::Simge::Dur);
        Text100->setFocus();
        return;
    }
    const QString kip = hangisi->text();
    if (kip == QLatin1String("KAYIT"))
        GirisYap();
    else if (kip == QLatin1String("DUZELT"))
        BilgiDuzenle();
    else
        return;
    // The chart window reads its rows again after either mode, so that a new or changed session
    // appears there.
    if (Form14 *cetvel = Pencereler::VarsaPencere<Form14>())
        cetvel->CetvelYukle();
}

/*
 * Lists, adds and deletes the notes of one staff member through PersonelKayitlari. The window
 * keeps no staff key of its own: PersonelKodu reads it from the card at each load and save. Each
 * row of ListView1 carries its note's key as a tag, which islemi_Sil hands to the delete. Kaydet
 * and Sil check and ask first, then call the method that writes, and reload the list only if it
 * succeeded.
 */
#include "Form67.h"

#include "Araclar.h"
#include "Form64.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

Form67::Form67() {
    setObjectName(QStringLiteral("Form67"));
    setWindowTitle(QStringLiteral("Personel Notları"));
    KapanirkenHareketYaz(true);

    Label16 = Yap(new QLabel(QStringLiteral("PERSONELE ÖZEL NOTLARINIZ")), "Label16");
    QFont kalin = Label16->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    Label16->setFont(kalin);
    DTPicker1 = TarihKutusu(this, "DTPicker1");
    Text1 = Yap(new QTextEdit, "Text1");
    Text1->setTabChangesFocus(true);
    Text1->setMaximumHeight(110);
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("AÇIKLAMALAR"), QStringLiteral("İŞLEM TARİHİ")});
    Button1 = Yap(new QPushButton(QStringLiteral("ONAYLA")), "Button1");
    Button4 = Yap(new QPushButton(QStringLiteral(" SİL")), "Button4");
    Button3 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button3");
    for (QPushButton *b : {Button1, Button4, Button3})
        b->setAutoDefault(false);

    auto *d = new QVBoxLayout(this);
    d->addWidget(Label16);
    d->addWidget(new QLabel(QStringLiteral("İŞLEM TARİHİ"), this));
    d->addWidget(DTPicker1, 0, Qt::AlignLeft);
    d->addWidget(new QLabel(QStringLiteral("AÇIKLAMALAR"), this));
    d->addWidget(Text1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button4);
    dugmeler->addStretch();
    dugmeler->addWidget(Button3);
    d->addLayout(dugmeler);
    // The stretch gives spare height to the list, since Text1 is capped at 110 pixels.
    d->addWidget(ListView1, 1);
    resize(620, 520);

    IptalDugmesi(Button3);
    connect(Button1, &QPushButton::clicked, this, &Form67::Kaydet);
    connect(Button4, &QPushButton::clicked, this, &Form67::Sil);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    PersonelNotuYukle();
    DTPicker1->setDate(Bicim::BugununTarihi());
}

// An empty result stands for "no card"; PersoneleNotuSakla refuses to write on it.
QString Form67::PersonelKodu() {
    const Form64 *kart = Pencereler::VarsaPencere<Form64>();
    return kart ? kart->Label1->text() : QString();
}

void Form67::PersonelNotuYukle() {
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] { satirlar = PersonelKayitlari::Notlar(PersonelKodu()); });
    // Taken before the move below, after which satirlar may no longer be relied on for its
    // contents. A failed read leaves it empty, and the list is then cleared.
    const bool dolu = !satirlar.isEmpty();
    ListView1->Doldur(std::move(satirlar));
    if (dolu)
        ListView1->SeciliSatiriYap(0);
    SutunlariSigdir(ListView1);
}

bool Form67::PersoneleNotuSakla() {
    const QString kod = PersonelKodu();
    // Without an open card there is no staff member to write the note for.
    if (kod.isEmpty())
        return false;
    return Servis::Veri([&] { PersonelKayitlari::NotEkle(kod, Text1->toPlainText(), DTPicker1->date()); });
}

// With no selection the first row is used: -1 becomes row 0, while 3 stays 3. The list must hold
// at least one row, which Sil checks before calling.
bool Form67::islemi_Sil() {
    const int satir = ListView1->SeciliSatir() >= 0 ? ListView1->SeciliSatir() : 0;
    const QString kod = ListView1->Etiket(satir).toString();
    return Servis::Veri([&] { PersonelKayitlari::NotSil(kod); });
}

void Form67::Kaydet() {
    if (Text1->toPlainText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("AÇIKLAMA GİRMEDİNİZ."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?")))
        return;
    // A failed save keeps the typed note.
    if (!PersoneleNotuSakla())
        return;
    PersonelNotuYukle();
    // Only the text is cleared; the chosen date stays for the next note.
    Text1->clear();
}

void Form67::Sil() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK NOT YOK."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?")))
        return;
    if (!islemi_Sil())
        return;
    // The reload selects row 0, so another press of Button4 aims at the first note unless a
    // different one is picked.
    PersonelNotuYukle();
}

/*
 * Lists the staff records that match the search text and passes the chosen row to the edit window,
 * the staff card or the delete. DetayliAra fills the list: at construction, from the search button
 * and after a delete, and Form63 calls it after a save. Commands on a row ask SeciliSatir first,
 * stop with a message at -1, and otherwise read the cells by the column numbers of
 * PersonelKayitlari.
 */
#include "Form62.h"

#include "Araclar.h"
#include "Form63.h"
#include "Form64.h"
#include "Hareket.h"
#include "ListView.h"
#include "Pencereler.h"
#include "PersonelSil.h"
#include "Servis.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PersonelKayitlari;

Form62::Form62() {
    setObjectName(QStringLiteral("Form62"));
    setWindowTitle(QStringLiteral("Personel Listesi"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KapanirkenHareketYaz(true);
    YerelAyarlariYap();

    MenuCubugu = new QMenuBar(this);
    MenuCubugu->setObjectName(QStringLiteral("MenuCubugu"));
    closee = MenuEkle(MenuCubugu, "closee", QStringLiteral("Kapat"));
    closee2 = MenuOgesi(closee, "closee2", QStringLiteral("KAPAT"));

    Label1 = Yap(new QLabel(QStringLiteral("KAYITLI PERSONEL LİSTESİ")), "Label1");
    QFont kalin = Label1->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 3);
    Label1->setFont(kalin);
    Label4 = Yap(new QLabel(QStringLiteral("PERSONEL ARA/BUL")), "Label4");
    perara = Yap(new QLineEdit, "perara");
    perara->setMinimumWidth(260);
    Button9 = Yap(new QPushButton(QStringLiteral(" Bul-Enter")), "Button9");
    Label2 = Yap(new QLabel(QStringLiteral("BULUNAN PERSONEL SAYISI:")), "Label2");
    Label3 = Yap(new QLabel(QStringLiteral("0")), "Label3");
    Label3->setFont(kalin);

    ListView1 = Yap(new ListView, "ListView1");
    // One alignment for each title, indexed by the same column numbers; all are left except the
    // salary.
    QList<Qt::Alignment> hizalar(Basliklar().size(), Qt::AlignLeft);
    hizalar[Maas] = Qt::AlignRight;
    ListView1->Basliklar(Basliklar(), hizalar);

    Button2 = Yap(new QPushButton(QStringLiteral("PERSONEL EKLE-F2-")), "Button2");
    Button3 = Yap(new QPushButton(QStringLiteral("GÜNCELLE -F3-")), "Button3");
    Button4 = Yap(new QPushButton(QStringLiteral("PERSONEL SİL -F4-")), "Button4");
    Button5 = Yap(new QPushButton(QStringLiteral("PERSONEL KARTI -F5")), "Button5");
    Button6 = Yap(new QPushButton(QStringLiteral("KAPAT -ESC-")), "Button6");
    for (QPushButton *b : {Button2, Button3, Button4, Button5, Button6}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(36);
    }
    // Enter runs the search; the loop above took auto-default from the other buttons so that they
    // do not claim the key when focused.
    VarsayilanDugme(Button9);
    IptalDugmesi(Button6);

    // The pop-up of the list's rows.
    personelislemleri = new QMenu(QStringLiteral("Personel İşlemleri"), this);
    personelislemleri->setObjectName(QStringLiteral("personelislemleri"));
    auto oge = [this](const char *ad, const QString &baslik, QPushButton *dugme) {
        QAction *a = MenuOgesi(personelislemleri, ad, baslik);
        // The entry clicks the button instead of calling the method, so both run the same handler,
        // and a disabled button would also stop its menu entry.
        connect(a, &QAction::triggered, dugme, &QPushButton::click);
        return a;
    };
    persekle = oge("persekle", QStringLiteral("Personel Ekle"), Button2);
    persguncelle = oge("persguncelle", QStringLiteral("Güncelle"), Button3);
    perssil = oge("perssil", QStringLiteral("Personel Sil"), Button4);
    perskarti = oge("perskarti", QStringLiteral("Personel Kartı"), Button5);
    ListView1->SagTikMenusu(personelislemleri);

    auto *arama = new QHBoxLayout;
    arama->addWidget(Label4);
    arama->addWidget(perara);
    arama->addWidget(Button9);
    arama->addStretch();
    arama->addWidget(Label2);
    arama->addWidget(Label3);
    auto *dugmeler = new QHBoxLayout;
    for (QPushButton *b : {Button2, Button3, Button4, Button5})
        dugmeler->addWidget(b);
    dugmeler->addStretch();
    dugmeler->addWidget(Button6);
    auto *d = new QVBoxLayout(this);
    d->setMenuBar(MenuCubugu);
    d->addWidget(Label1);
    d->addLayout(arama);
    d->addWidget(ListView1, 1);
    d->addLayout(dugmeler);

    // The keys act wherever the focus is.
    TusBagla(Qt::Key_F2, Button2);
    TusBagla(Qt::Key_F3, Button3);
    TusBagla(Qt::Key_F4, Button4);
    TusBagla(Qt::Key_F5, Button5);
    connect(Button9, &QPushButton::clicked, this, &Form62::DetayliAra);
    connect(Button2, &QPushButton::clicked, this, &Form62::PersonelEkle);
    connect(Button3, &QPushButton::clicked, this, &Form62::PersonelGuncelle);
    // This opens PersonelSil and deletes nothing itself; the question and the delete are in
    // PersonelSilOnay, which no control here is connected to.
    connect(Button4, &QPushButton::clicked, this,
            [] { Servis::ModalGoster(Pencereler::Pencere<PersonelSil>()); });
    connect(Button5, &QPushButton::clicked, this, &Form62::PersonelKarti);
    connect(ListView1, &ListView::ciftTiklandi, Button5, &QPushButton::click);
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);
    connect(closee2, &QAction::triggered, this, &QWidget::close);

    resize(1280, 760); // the size it returns to when un-maximized
    setWindowState(windowState() | Qt::WindowMaximized);

    // Load: every record.
    DetayliAra();
}

// The first load relies on an empty search text listing every record. If Listele fails, satirlar
// is still empty, so the list is cleared and the count shows 0.
void Form62::DetayliAra() {
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] { satirlar = Listele(perara->text()); });
    // The rows are moved out here, so the count below is taken from ListView1 and not from
    // satirlar.
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    // The fit runs before the key column is hidden, so that column ends at width 0 whatever width
    // it was given here.
    SutunlariSigdir(ListView1);
    // The key is read from its column, never shown.
    ListView1->setColumnWidth(Anahtar, 0);
    ListView1->setColumnHidden(Anahtar, true);
    Label3->setText(QString::number(ListView1->SatirSayisi()));
}

// With rows but no selection this falls back to the first row, so callers need to test for -1
// alone. With five rows and none selected it gives 0.
int Form62::SeciliSatir() const {
    if (ListView1->SatirSayisi() == 0)
        return -1;
    const int satir = ListView1->SeciliSatir();
    return satir >= 0 ? satir : 0;
}

void Form62::PersonelEkle() {
    // Without GuncellemeyeAc the window stays in add mode. Form63 reloads the list itself after a
    // save.
    Servis::ModalGoster(Pencereler::Pencere<Form63>());
}

void Form62::PersonelGuncelle() {
    const int satir = SeciliSatir();
    if (satir < 0) {
        Servis::Mesaj(QStringLiteral("PERSONEL YOK."), QStringLiteral("PERSONEL YOK"), Servis::Simge::Bilgi);
        return;
    }
    // All cells go along in column order, the hidden key included, because GuncellemeyeAc finds
    // the values by the same column numbers. They are the values of the last fill, not a new read
    // of the record.
    QStringList degerler;
    for (int c = 0; c < ListView1->SutunSayisi(); ++c)
        degerler << ListView1->Metin(satir, c);
    Form63 *f = Pencereler::Pencere<Form63>();
    f->GuncellemeyeAc(degerler.value(Anahtar), degerler);
    Servis::ModalGoster(f);
}

void Form62::PersonelKarti() {
    const int satir = SeciliSatir();
    if (satir < 0) {
        Servis::Mesaj(QStringLiteral("KAYITLI PERSONELİNİZ YOK."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    // The labels must be set before the window is shown: Form64 loads its list on show, using
    // Label1 as the staff key and Label4 in its title.
    Form64 *f = Pencereler::Pencere<Form64>();
    f->Label9->setText(ListView1->Metin(satir, GirisTarihi));
    f->Label4->setText(ListView1->Metin(satir, AdiSoyadi));
    f->Label7->setText(ListView1->Metin(satir, Statu));
    f->Label8->setText(ListView1->Metin(satir, Departman));
    f->Label1->setText(ListView1->Metin(satir, Anahtar));
    Servis::ModalGoster(f);
}

void Form62::PersonelSilOnay() {
    const int satir = SeciliSatir();
    if (satir < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK PERSONEL YOK."), QStringLiteral("PERSONEL YOK"),
                      Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SEÇİLİ PERSONEL SİLİNSİN Mİ?")))
        return;
    // The key is copied before the delete because the reload replaces the rows. If the delete
    // fails, the list is left as it is.
    const QString kod = ListView1->Metin(satir, Anahtar);
    // The record, its transactions and its notes go together or not at all.
    if (!Servis::Veri([&] { Sil(kod); }))
        return;
    DetayliAra();
}

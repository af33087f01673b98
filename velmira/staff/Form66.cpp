/*
 * Puts two separate TanimCercevesi editors into one window, Frame5 for statuses and Frame4 for
 * departments, both on personeldata.db. The window keeps no list data itself: its load, add and
 * delete methods each forward to one of the frames. The constructor builds the frames, wires their
 * close buttons and loads both lists, so they have been read before the window is first shown.
 */
#include "Form66.h"

#include "TanimCercevesi.h"

#include <QHBoxLayout>
#include <QPushButton>

Form66::Form66() {
    setObjectName(QStringLiteral("Form66"));
    setWindowTitle(QStringLiteral("Statü ve Departmanlar"));
    KapanirkenHareketYaz(true);

    const QString ekle = QStringLiteral("Ekle"), sil = QStringLiteral("Sil"), kapat = QStringLiteral("Kapat");
    // Designated initialisers must follow the order in which the fields are declared. A field left
    // out, such as ekleIpucu, which Form65 does fill, takes its default.
    Frame5 = new TanimCercevesi({.tablo = TanimTablosu(QStringLiteral("personeldata.db"), QStringLiteral("STATU"), QStringLiteral("statuler")),
                                 .cerceveAdi = "Frame5",
                                 .listeAdi = "ListView1",
                                 .sutunBasligi = QStringLiteral("STATÜLER"),
                                 .kutuAdi = "Text1",
                                 .etiketAdi = "Label1",
                                 .etiket = QStringLiteral("Statü Ekle"),
                                 .ekleAdi = "Button11",
                                 .silAdi = "Button12",
                                 .kapatAdi = "Button13",
                                 .ekleYazisi = ekle,
                                 .silYazisi = sil,
                                 .kapatYazisi = kapat,
                                 .bosAd = QStringLiteral("STATÜ TÜRÜ BELİRTİNİZ."),
                                 .ekleSorusu = QStringLiteral("YENİ STATÜ EKLEMEK İSTİYOR MUSUNUZ?"),
                                 .silinecekYok = QStringLiteral("SİLİNECEL STATÜ YOK"),
                                 .kapatGizler = false},
                                this);
    // The control names differ from those in Frame5, for example ListView2 against ListView1, so a
    // search by object name in this window can tell the two editors apart.
    Frame4 = new TanimCercevesi({.tablo = TanimTablosu(QStringLiteral("personeldata.db"), QStringLiteral("DEPARTMAN"), QStringLiteral("departmanlar")),
                                 .cerceveAdi = "Frame4",
                                 .listeAdi = "ListView2",
                                 .sutunBasligi = QStringLiteral("DEPARTMANLAR"),
                                 .kutuAdi = "Text2",
                                 .etiketAdi = "Label2",
                                 .etiket = QStringLiteral("Departman Ekle"),
                                 .ekleAdi = "Button1",
                                 .silAdi = "Button8",
                                 .kapatAdi = "Button10",
                                 .ekleYazisi = ekle,
                                 .silYazisi = sil,
                                 .kapatYazisi = kapat,
                                 .bosAd = QStringLiteral("DEPARTMAN TÜRÜ BELİRTİNİZ."),
                                 .ekleSorusu = QStringLiteral("YENİ DEPARTMAN EKLEMEK İSTİYOR MUSUNUZ?"),
                                 .silinecekYok = QStringLiteral("SİLİNECEL DEPARTMAN YOK"),
                                 .kapatGizler = false},
                                this);

    auto *d = new QHBoxLayout(this);
    d->addWidget(Frame5);
    d->addWidget(Frame4);
    resize(560, 360);

    IptalDugmesi(Frame5->KapatDugmesi);
    // Either close button closes the whole window, unlike in Form65, where the same button hides
    // the panel alone.
    connect(Frame5->KapatDugmesi, &QPushButton::clicked, this, &QWidget::close);
    connect(Frame4->KapatDugmesi, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    Statu_Turu_Yukle();
    // Both loads run inside the constructor, before a caller can connect to Yuklendi. Whoever
    // needs the names must connect first and then call the load methods again.
    Departman_Turu_Yukle();
}

void Form66::Statu_Turu_Yukle() {
    Frame5->Yukle();
}

void Form66::Departman_Turu_Yukle() {
    Frame4->Yukle();
}

// Takes no name, because the input box and the question's text belong to Frame5.
void Form66::Statu_Turu_Ekle() {
    Frame5->Ekle();
}

void Form66::Departman_Turu_Ekle() {
    Frame4->Ekle();
}

void Form66::Statu_Turu_Sil() {
    Frame5->Sil();
}

void Form66::Departman_Turu_Sil() {
    Frame4->Sil();
}

/*
 * Asks for a company name and stores it. The approve button turns away an empty box and otherwise
 * calls FirmaAdiKaydet, which writes the text and then ends the program, so that the new name
 * takes effect at the next start. The other button ends the program without writing anything.
 */
#include "Form76.h"

#include "Hareket.h"
#include "Servis.h"
#include "cekirdek/Firma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form76::Form76() {
    setObjectName(QStringLiteral("Form76"));
    setWindowTitle(QStringLiteral("FİRMA ADINI GİRİNİZ"));
    // CustomizeWindowHint drops the default title-bar buttons and only the title is asked for
    // again, which leaves the two buttons below as the visible ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label4 = new QLabel(QStringLiteral("Firma Adı Giriniz"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    xpText1 = new QLineEdit(this);
    xpText1->setObjectName(QStringLiteral("xpText1"));
    xpText1->setMinimumWidth(320);
    Button1 = new QPushButton(QStringLiteral("ONAYLA"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&GÜVENLİ ÇIKIŞ"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    auto *d = new QVBoxLayout(this);
    d->addWidget(Label4);
    d->addWidget(xpText1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    d->addLayout(dugmeler);
    VarsayilanDugme(Button1);
    IptalDugmesi(Button2);

    connect(Button1, &QPushButton::clicked, this, [this] {
        if (xpText1->text().isEmpty()) {
            Servis::Mesaj(QStringLiteral("FİRMA ADINI BOŞ BIRAKTINIZ!"), QStringLiteral("UYARI"), Servis::Simge::Dur);
            xpText1->setFocus();
            return;
        }
        FirmaAdiKaydet();
    });
    connect(Button2, &QPushButton::clicked, this, [] { ProgramiSonlandir(); });
}

void Form76::FirmaAdiKaydet() {
    // The text is handed on exactly as typed; the button handler has checked only that it is not
    // empty.
    const bool tamam = Servis::Veri([&] { Firma::AdiYaz(xpText1->text()); });
    // A failed save is reported as such and the program goes on.
    if (!tamam) return;
    Servis::Mesaj(QStringLiteral("YENİ FİRMA ADI KAYDEDİLDİ. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN!"),
                  QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    ProgramiSonlandir();
}

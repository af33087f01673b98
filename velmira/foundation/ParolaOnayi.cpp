/*
 * Builds a password confirmation window whose confirm button refuses an empty box and passes other
 * text to Parola_Al, which a subclass supplies. Showing or activating the window empties the box
 * through Etkinlesti, so a half-typed password does not survive switching away and back. A timer
 * started in the constructor blinks the warning.
 */
#include "ParolaOnayi.h"

#include "Kutular.h"
#include "Servis.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ParolaOnayi::ParolaOnayi(const Yazilar &y) {
    setObjectName(QLatin1String(y.pencereAdi));
    setWindowTitle(y.baslik);
    KapanirkenHareketYaz(true);

    Ust = Yap(new QLabel(y.ust), y.ustAdi);
    Label3 = Yap(new QLabel(y.uyari), "Label3");
    Label2 = Yap(new QLabel(y.istem), "Label2");
    Text1 = Yap(new QLineEdit, "Text1");
    SifreKutusu(Text1);
    Button1 = Yap(new QPushButton(y.onayla), "Button1");
    Button2 = Yap(new QPushButton(y.vazgec), "Button2");
    VarsayilanDugme(Button1);
    // A dialog's buttons are auto-default; left so, this one would take Enter while it holds the
    // focus.
    Button2->setAutoDefault(false);
    IptalDugmesi(Button2);

    QFont f = Ust->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Ust->setFont(f);
    Label3->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    Label3->setWordWrap(true);
    // The blinking label keeps its place when hidden.
    QSizePolicy sp = Label3->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Label3->setSizePolicy(sp);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(16, 14, 16, 14);
    duzen->setSpacing(8);
    duzen->addWidget(Ust);
    duzen->addWidget(Label3);
    duzen->addSpacing(6);
    duzen->addWidget(Label2);
    duzen->addWidget(Text1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    duzen->addLayout(dugmeler);
    setMinimumWidth(420);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    // isHidden reads the label's own flag, whatever the window's state, so each 500 ms tick flips
    // it: one full blink per second.
    connect(&Timer1, &QTimer::timeout, this, [this] { Label3->setVisible(Label3->isHidden()); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Text1->text().isEmpty()) {
            Servis::Mesaj(QStringLiteral("ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR."), QStringLiteral("UYARI"),
                          Servis::Simge::Dur);
            Text1->setFocus();
            return;
        }
        Parola_Al();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Timer1.stop();
        // Goes through Pencere::closeEvent, which logs the caption; the window then deletes
        // itself.
        close();
    });

    // Load.
    Timer1.start();
}

void ParolaOnayi::Etkinlesti() {
    Text1->clear();
    Text1->setFocus();
}

void ParolaOnayi::showEvent(QShowEvent *olay) {
    // The base calls Etkinlesti only for a show made by the program; the call after it also covers
    // a restore from minimised.
    Pencere::showEvent(olay);
    Etkinlesti();
}

void ParolaOnayi::changeEvent(QEvent *olay) {
    Pencere::changeEvent(olay);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow())
        Etkinlesti();
}

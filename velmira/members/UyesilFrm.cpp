#include "UyesilFrm.h"

#include "Hareket.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Kullanicilar.h"
#include "members/Form1.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "ListView.h"
#include <QVBoxLayout>

UyesilFrm::UyesilFrm() {
    setObjectName(QStringLiteral("UyesilFrm"));
    setWindowTitle(QStringLiteral("CARİ SİLME İŞLEMİ İÇİN ONAY VERİNİZ"));
    KapanirkenHareketYaz(true);

    Label4 = Yap(new QLabel(QStringLiteral("SİLME İŞLEMİ İÇİN ONAY VERİNİZ!")), "Label4");
    Label3 = Yap(new QLabel(QStringLiteral("SİLME İŞLEMİNİN ARDINDAN CARİYE AİT HİÇBİR BİLGİ KALMAYACAKTIR.")),
                 "Label3");
    Label2 = Yap(new QLabel(QStringLiteral("KULLANICI ŞİFRENİZİ GİRİNİZ")), "Label2");
    Text1 = Yap(new QLineEdit, "Text1");
    SifreKutusu(Text1);
    Button1 = Yap(new QPushButton(QStringLiteral("&ONAYLA")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("&VAZGEÇ -ESC-")), "Button2");
    VarsayilanDugme(Button1);
    Button2->setAutoDefault(false);
    IptalDugmesi(Button2);

    QFont f = Label4->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label4->setFont(f);
    Label3->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    Label3->setWordWrap(true);
    // The blinking label keeps its place when hidden.
    QSizePolicy sp = Label3->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Label3->setSizePolicy(sp);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(16, 14, 16, 14);
    duzen->setSpacing(8);
    duzen->addWidget(Label4);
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
        close();
    });

    // Load.
    Timer1.start();
}

void UyesilFrm::Ac() {
    if (!YetkiVarMi(QStringLiteral("uyesil"))) return;
    if (Pencereler::Pencere<Form1>()->ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    Servis::ModalGoster(Pencereler::Pencere<UyesilFrm>());
}

void UyesilFrm::Etkinlesti() {
    Text1->clear();
    Text1->setFocus();
}

void UyesilFrm::showEvent(QShowEvent *olay) {
    Pencere::showEvent(olay);
    Etkinlesti();
}

void UyesilFrm::changeEvent(QEvent *olay) {
    Pencere::changeEvent(olay);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow()) Etkinlesti();
}

void UyesilFrm::Parola_Al() {
    const QString kullanici = GecerliKullanici();
    const QString yazilan = Text1->text();
    bool eslesti = false;
    Servis::Veri([&] { eslesti = Kullanicilar::ParolaDogruMu(kullanici, yazilan); });
    // A wrong password gets no answer.
    if (!eslesti) return;
    hide();
    Pencereler::Pencere<Form1>()->KisiSil();
}

/*
 * Builds the sign-in window with its on-screen digit keys, prepares the main window while it is
 * still hidden, and hands over to it after a correct password. The constructor loads the company
 * name before the main window, whose title and label show it, and then the user list. Button1
 * leads to Programa_Gir, which checks the password, records the user in Oturum and swaps the two
 * windows. Closing this window while it is still visible ends the program, so the hand-over hides
 * it first.
 */
#include "Form88.h"
#include "Oturum.h"

#include "Form76.h"
#include "Hareket.h"
#include "Pencereler.h"
#include "SesCal.h"
#include "SuperAdmin.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Firma.h"
#include "cekirdek/Kullanicilar.h"
#include "Form1.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>



Form88::Form88() {
    setObjectName(QStringLiteral("Form88"));
    setWindowTitle(QStringLiteral("OTURUM AÇ - SİSTEME GİRİŞ"));
    // With CustomizeWindowHint only the listed hints apply, so the title bar comes without a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label1 = Yap(new QLabel(QStringLiteral("KULLANICI OTURUMU")), "Label1");
    Label2 = Yap(new QLabel(QStringLiteral("Kullanıcı Seçiniz")), "Label2");
    Label4 = Yap(new QLabel(QStringLiteral("Kullanıcı Şifresi")), "Label4");
    Label3 = Yap(new QLabel(QStringLiteral("\"TEST-1\" Kullanıcı Şifre: 708294")), "Label3");
    Combo1 = Yap(new QComboBox, "Combo1");
    xpText1 = Yap(new QLineEdit, "xpText1");
    SifreKutusu(xpText1);
    back = Yap(new QPushButton(QStringLiteral("<- Sil")), "back");
    Button4 = Yap(new QPushButton(QStringLiteral("Temizle")), "Button4");
    Button1 = Yap(new QPushButton(QStringLiteral("OTURUM &AÇ")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("&GÜVENLİ ÇIKIŞ")), "Button2");
    Button3 = Yap(new QPushButton(QStringLiteral("&SÜPER ADMİN")), "Button3");
    Button3->setToolTip(QStringLiteral(
        "FİRMA SAHİBİNİN İŞLETMEDE ÇALIŞAN KULLANICILARI VE YETKİLERİNİ TANIMLAYACAĞI MODÜLDÜR"));

    QFont baslik = Label1->font();
    baslik.setPointSize(14);
    baslik.setBold(true);
    Label1->setFont(baslik);
    Label1->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: #a00000;"));

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label1);
    duzen->addWidget(Label2);
    duzen->addWidget(Combo1);
    duzen->addWidget(Label4);
    duzen->addWidget(xpText1);
    auto *tus = new QGridLayout;
    const QString rakamlar = QStringLiteral("1234567890");
    for (int i = 0; i < 10; ++i) {
        auto *b = new QPushButton(rakamlar.mid(i, 1), this);
        b->setObjectName(QStringLiteral("letter%1").arg(i));
        // A key that took the focus would pull it out of the password box at each click.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setMinimumHeight(38);
        letter.append(b);
        // Nine keys fill three rows of three and the last goes under the middle column: i = 4,
        // digit 5, lands in row 1, column 1, and i = 9, digit 0, in row 3, column 1, between back
        // and Button4.
        tus->addWidget(b, i < 9 ? i / 3 : 3, i < 9 ? i % 3 : 1);
        connect(b, &QPushButton::clicked, this, [this, b] {
            // Click first, then the digit: the focus stays where it is.
            SesCal(Ayarlar::ProgramDosyasi(QStringLiteral("tus.ses")));
            xpText1->setText(xpText1->text() + b->text());
        });
    }
    back->setFocusPolicy(Qt::NoFocus);
    back->setMinimumHeight(38);
    Button4->setMinimumHeight(38);
    back->setAutoDefault(false);
    Button4->setAutoDefault(false);
    tus->addWidget(back, 3, 0);
    tus->addWidget(Button4, 3, 2);
    duzen->addLayout(tus);
    duzen->addWidget(Button1);
    duzen->addWidget(Button3);
    duzen->addWidget(Button2);
    duzen->addWidget(Label3);
    // In a dialog an autoDefault button takes over Enter when it has the focus. Switching it off
    // here, as on the keys above, leaves Enter to Button1.
    Button2->setAutoDefault(false);
    Button3->setAutoDefault(false);
    VarsayilanDugme(Button1);
    IptalDugmesi(Button2);
    SayiFiltresiKur(xpText1);

    connect(back, &QPushButton::clicked, this, [this] {
        // QString::chopped must not be asked for more characters than the text has, hence the test
        // for an empty box.
        if (!xpText1->text().isEmpty()) xpText1->setText(xpText1->text().chopped(1));
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        xpText1->clear();
        // Unlike the digit keys, Button4 can take the focus, so it is given back to the box for
        // the next entry.
        xpText1->setFocus();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (xpText1->text().isEmpty()) {
            Servis::Mesaj(QStringLiteral("ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR."), QStringLiteral("UYARI"),
                          Servis::Simge::Dur);
            xpText1->setFocus();
            return;
        }
        Programa_Gir();
    });
    connect(Button2, &QPushButton::clicked, this, [] { ProgramiSonlandir(); });
    connect(Button3, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<SuperAdmin>()); });
    // F2 with the database password in the box opens the company-name editor.
    TusBagla(Qt::Key_F2, [this] {
        if (xpText1->text() == Ayarlar::VeritabaniSifresi())
            Servis::ModalGoster(Pencereler::Pencere<Form76>());
    });

    // Load, in this order: company name, the main window (loaded hidden), the
    // salon-name label, the users, the "data" folder.
    FirmaAdiniYukle();
    // Created here but not shown; Programa_Gir asks Pencereler for it again when it is time to
    // show it.
    Form1 *ana = Pencereler::Pencere<Form1>();
    ana->setWindowTitle(QStringLiteral("Durnava - Velmira ") + QStringLiteral(" - ") + Oturum::FirmaAdi());
    ana->Label5->setText(Oturum::FirmaAdi());
    KullaniciYukle();
    QDir klasor(Ayarlar::ProgramKlasoru());
    if (!klasor.exists(QStringLiteral("data"))) klasor.mkdir(QStringLiteral("data"));
}

void Form88::FirmaAdiniYukle() {
    Servis::Veri([&] { Oturum::FirmaAdiYaz(Firma::Adi()); });
}

void Form88::KullaniciYukle() {
    // Emptied first, so that a second call does not list the users twice.
    Combo1->clear();
    Servis::Veri([&] {
        const QList<Satir> satirlar = Kullanicilar::Hepsi();
        for (const Satir &s : satirlar) Combo1->addItem(s[QStringLiteral("kullanici_adi")]);
        Label3->setVisible(Kullanicilar::HazirHesapIpucuGosterilsin(satirlar));
    });
    // Adding the first item to an empty box selects it. Resetting the index leaves no user chosen,
    // and Programa_Gir then returns at once until one is picked.
    Combo1->setCurrentIndex(-1);
}

void Form88::Programa_Gir() {
    const QString ad = Combo1->currentText();
    const QString sifre = xpText1->text();
    if (ad.isEmpty()) return;
    bool dogru = false;
    // A failed read and a wrong password end the same way: dogru starts as false, nothing has been
    // stored yet, and the window stays open for another try.
    if (!Servis::Veri([&] { dogru = Kullanicilar::ParolaDogruMu(ad, sifre); }) || !dogru) return;
    Form1 *ana = Pencereler::Pencere<Form1>();
    // The user is stored before the sign-in is recorded and before OturumAcildi runs, so both
    // already find the new name in Oturum.
    Oturum::KullaniciYaz(ad);
    HareketKaydet(windowTitle());
    // Must come before anything closes this window: Kapaniyor ends the program only while it is
    // visible.
    hide();
    ana->OturumAcildi();
    ana->show();
}

bool Form88::Kapaniyor() {
    // Closing the sign-in window any other way ends the program: no process
    // may stay behind without a visible window.
    if (isVisible()) ProgramiSonlandir();
    return true;
}

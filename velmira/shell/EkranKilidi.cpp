/*
 * Puts a sign-in panel over a still picture of the main window and holds the program there until a
 * password is accepted. The picture must already be in Picture1 when EkranKilitliformu runs; that
 * method moves it to the visible label, hides Form1 and shows this window modally. Button17 checks
 * that a user is chosen and hands over to KilidiAc, which changes the session's user and brings
 * Form1 back. Closing and Esc are both refused, so KilidiAc is the way out.
 */
#include "EkranKilidi.h"
#include "Oturum.h"

#include "Form1.h"
#include "Form88.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Kullanicilar.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

EkranKilidi::EkranKilidi() {
    setObjectName(QStringLiteral("EkranKilidi"));
    setWindowTitle(QStringLiteral("EKRAN KİLİDİ DEVREDE"));

    aicAlphaImage1 = new QLabel(this);
    aicAlphaImage1->setObjectName(QStringLiteral("aicAlphaImage1"));
    aicAlphaImage1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    Picture3 = new QFrame(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::Panel);
    Picture3->setFrameShadow(QFrame::Raised);
    Picture3->setAutoFillBackground(true);
    // Returns the same pointer type it was given, so a widget can be created, named and assigned
    // in one expression.
    auto ad = [](auto *w, const char *n) {
        w->setObjectName(QLatin1String(n));
        return w;
    };
    Label1 = ad(new QLabel(QStringLiteral("KULLANICI OTURUMU"), Picture3), "Label1");
    Label2 = ad(new QLabel(QStringLiteral("Kullanıcı Seçiniz"), Picture3), "Label2");
    Combo1 = ad(new QComboBox(Picture3), "Combo1");
    Label4 = ad(new QLabel(QStringLiteral("Kullanıcı Şifresi"), Picture3), "Label4");
    kullanici_sifresi = ad(new QLineEdit(Picture3), "kullanici_sifresi");
    SifreKutusu(kullanici_sifresi);
    SayiFiltresiKur(kullanici_sifresi);
    Frame1 = ad(new QFrame(Picture3), "Frame1");
    back = ad(new QPushButton(QStringLiteral("Temizle"), Picture3), "back");
    Button1 = ad(new QPushButton(QStringLiteral("<- Sil"), Picture3), "Button1");
    Button17 = ad(new QPushButton(QStringLiteral("&Kilidi Aç"), Picture3), "Button17");

    QFont baslik = Label1->font();
    baslik.setPointSize(14);
    baslik.setBold(true);
    Label1->setFont(baslik);
    Label1->setAlignment(Qt::AlignCenter);

    auto *tus = new QGridLayout(Frame1);
    for (int i = 0; i < 10; ++i) {
        auto *b = new QPushButton(QString::number(i), Frame1);
        b->setObjectName(QStringLiteral("letter%1").arg(i));
        // Without this a click on a digit would take the focus from the password box, and typing
        // on the keyboard could not continue there.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setMinimumHeight(38);
        letter.append(b);
        // 1 to 9 in three rows, 0 under them in the middle.
        tus->addWidget(b, i == 0 ? 3 : (i - 1) / 3, i == 0 ? 1 : (i - 1) % 3);
        // The digit goes to the end of the text wherever the cursor stands: "12" and a click on 3
        // give "123".
        connect(b, &QPushButton::clicked, this,
                [this, b] { kullanici_sifresi->setText(kullanici_sifresi->text() + b->text()); });
    }
    // These two were created on Picture3; adding them to this layout makes Frame1 their parent, on
    // either side of the 0.
    tus->addWidget(back, 3, 0);
    tus->addWidget(Button1, 3, 2);
    back->setAutoDefault(false);
    Button1->setAutoDefault(false);
    Button1->setFocusPolicy(Qt::NoFocus);

    auto *duzen = new QVBoxLayout(Picture3);
    duzen->addWidget(Label1);
    duzen->addWidget(Label2);
    duzen->addWidget(Combo1);
    duzen->addWidget(Label4);
    duzen->addWidget(kullanici_sifresi);
    duzen->addWidget(Frame1);
    duzen->addWidget(Button17);
    // No layout of the window holds the panel, so it takes its size here; resizeEvent only moves
    // it.
    Picture3->adjustSize();
    VarsayilanDugme(Button17);

    connect(back, &QPushButton::clicked, this, [this] {
        kullanici_sifresi->clear();
        kullanici_sifresi->setFocus();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // chopped(1) needs at least one character, hence the test for an empty box.
        if (!kullanici_sifresi->text().isEmpty()) kullanici_sifresi->setText(kullanici_sifresi->text().chopped(1));
    });
    connect(Button17, &QPushButton::clicked, this, [this] {
        if (Combo1->currentText().isEmpty()) {
            Servis::Mesaj(QStringLiteral("KULLANICI SEÇİN"), QStringLiteral("UYARI"), Servis::Simge::Dur);
            Combo1->setFocus();
            return;
        }
        KilidiAc();
    });

    KullaniciYukle();
}

void EkranKilidi::KullaniciYukle() {
    Combo1->clear();
    Servis::Veri([&] { Combo1->addItems(Kullanicilar::Adlari()); });
    // Filling an empty combo box selects its first entry. Index -1 undoes that, so currentText()
    // stays empty until a user is picked, which is what the Button17 handler tests.
    Combo1->setCurrentIndex(-1);
}

void EkranKilidi::EkranKilitliformu() {
    // The snapshot lives only in memory: without one there is nothing to show.
    const QPixmap resim = Picture1->pixmap();
    // Leaves before Form1 is hidden, so the main window stays usable when there is no picture.
    if (resim.isNull()) return;
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize boy = ekran ? ekran->size() : resim.size();
    aicAlphaImage1->setGeometry(0, 0, boy.width(), boy.height());
    aicAlphaImage1->setPixmap(resim);
    // The picture is used once: another call without a new capture stops at the null test above.
    Picture1->clear();
    Picture3->raise();
    if (Form1 *ana = Pencereler::VarsaPencere<Form1>()) ana->hide();
    setWindowState(windowState() | Qt::WindowMaximized);
    Servis::ModalGoster(this);
}

void EkranKilidi::KilidiAc() {
    const QString ad = Combo1->currentText();
    const QString sifre = kullanici_sifresi->text();
    bool dogru = false;
    // A failed read and a wrong password end alike: the lock stays up and the session's user is
    // unchanged.
    if (!Servis::Veri([&] { dogru = Kullanicilar::ParolaDogruMu(ad, sifre); }) || !dogru) return;
    Form1 *ana = Pencereler::Pencere<Form1>();
    // The user is written before the permissions are applied, so that they are applied with the
    // new user in the session. Form1's user label follows through kullaniciDegisti.
    Oturum::KullaniciYaz(ad);
    YetkileriAc();
    hide();
    ana->show();
    ana->raise();
    ana->activateWindow();
}

// The leading :: picks the free function; without it the method would call itself endlessly.
void EkranKilidi::YetkileriAc() { ::YetkileriAc(); }

bool EkranKilidi::Kapaniyor() {
    // Locked means locked: only a user's password ends it.
    Servis::Mesaj(QStringLiteral("KULLANICI SEÇİN"), QStringLiteral("UYARI"), Servis::Simge::Bilgi);
    return false;
}

// Esc does not leave the lock either.
void EkranKilidi::reject() {}

void EkranKilidi::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    // Centres the panel at every size change: a window 1366 wide and a panel 300 wide give x =
    // 533.
    Picture3->move((width() - Picture3->width()) / 2, (height() - Picture3->height()) / 2);
}

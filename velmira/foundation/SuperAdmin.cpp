/*
 * Asks for the super-administrator password and opens the administration window when it matches.
 * The constructor builds the controls and connects the buttons, showEvent decides at each showing
 * whether the hint is visible, and SuperAdmin_Giris checks the typed text through Kullanicilar. On
 * a match the prompt hides and SuperAdminAyar runs modally; otherwise the prompt stays open for
 * another try.
 */
#include "SuperAdmin.h"

#include "Hareket.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SuperAdminAyar.h"
#include "cekirdek/Kullanicilar.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString SuperAdmin::VarsayilanSifre() { return QStringLiteral("708294"); }

SuperAdmin::SuperAdmin() {
    setObjectName(QStringLiteral("SuperAdmin"));
    setWindowTitle(QStringLiteral("SÜPER ADMİN AYARLARI"));
    // Fixed border, a title bar without close, minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    // Returns a plain QWidget pointer, so each caller casts back to the type it has just created.
    auto ad = [](QWidget *w, const char *n) {
        w->setObjectName(QLatin1String(n));
        return w;
    };
    Label1 = static_cast<QLabel *>(ad(new QLabel(QStringLiteral("SÜPER ADMİN AYARLARI"), this), "Label1"));
    Frame1 = static_cast<QFrame *>(ad(new QFrame(this), "Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label4 = static_cast<QLabel *>(ad(new QLabel(QStringLiteral("Süper Admin Şifresi"), Frame1), "Label4"));
    xpText1 = static_cast<QLineEdit *>(ad(new QLineEdit(Frame1), "xpText1"));
    xpText1->setAlignment(Qt::AlignCenter);
    SifreKutusu(xpText1);
    xpText1->setMaxLength(16);
    SayiFiltresiKur(xpText1);
    Label3 = static_cast<QLabel *>(
        ad(new QLabel(QStringLiteral("Süper Admin Şifre: ") + VarsayilanSifre(), Frame1), "Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Button1 = static_cast<QPushButton *>(ad(new QPushButton(QStringLiteral("Süper &Admin Giriş"), Frame1), "Button1"));
    Button2 = static_cast<QPushButton *>(ad(new QPushButton(QStringLiteral("&Güvenli Çıkış"), Frame1), "Button2"));
    Button2->setAutoDefault(false);
    VarsayilanDugme(Button1);
    IptalDugmesi(Button2);

    QFont f = Label1->font();
    f.setPointSize(13);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setAlignment(Qt::AlignCenter);
    auto *ic = new QVBoxLayout(Frame1);
    ic->addWidget(Label4);
    ic->addWidget(xpText1);
    ic->addWidget(Button1);
    ic->addWidget(Button2);
    ic->addWidget(Label3);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label1);
    duzen->addWidget(Frame1);
    // The window follows its layout's size hint, so it shrinks when showEvent hides Label3 and
    // nobody can resize it.
    duzen->setSizeConstraint(QLayout::SetFixedSize);
    xpText1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &SuperAdmin::SuperAdmin_Giris);
    connect(Button2, &QPushButton::clicked, this, [this] {
        HareketKaydet(windowTitle());
        ProgramiSonlandir();
    });
}

void SuperAdmin::showEvent(QShowEvent *olay) {
    // The hint gives the shipped password away only while it still opens the door.
    bool sevkiyat = false;
    // A failed read leaves the flag false: the hint stays hidden and no message box interrupts the
    // showing.
    try {
        sevkiyat = Kullanicilar::SuperAdminParolasiMi(VarsayilanSifre());
    } catch (const VeriHatasi &) {
    }
    Label3->setVisible(sevkiyat);
    Pencere::showEvent(olay);
}

void SuperAdmin::SuperAdmin_Giris() {
    bool dogru = false;
    // Veri has already shown a read error, so the wrong-password message is left for a real
    // mismatch.
    if (!Servis::Veri([&] { dogru = Kullanicilar::SuperAdminParolasiMi(xpText1->text()); })) return;
    if (dogru) {
        // Emptied, so that nobody after us opens the administration with Enter alone.
        xpText1->clear();
        // Hidden rather than closed, so that this object outlives the modal call below. If the
        // prompt was itself shown by ModalGoster, hiding ends that loop too, but it returns only
        // after the administration window has gone.
        hide();
        // Pencere creates the window if it is not loaded, and its constructor already connects and
        // fills the list.
        Servis::ModalGoster(Pencereler::Pencere<SuperAdminAyar>());
        return;
    }
    Servis::Mesaj(QStringLiteral("SÜPER ADMİN ŞİFRESİ YANLIŞ!"), QStringLiteral("UYARI"), Servis::Simge::Dur);
    xpText1->setFocus();
}

/*
 * Lets the user view and change the stored e-mail account. The constructor builds the window and
 * then fills the boxes from the database; Onayla checks them, stores them and closes the window
 * only after the store succeeded. Database calls run inside Servis::Veri, and a false result ends
 * the step quietly here, while a missing settings row is a separate case with its own message.
 * EpostaHesabiOku gives the account to code that needs it without this window.
 */
#include "Form44.h"

#include "Kutular.h"
#include "Servis.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/MailGonderimi.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
void AyarSatiriYok() {
    Servis::Mesaj(QStringLiteral("E-POSTA AYARLARININ KAYDI VERİTABANINDA BULUNAMADI. AYARLAR KAYDEDİLEMEZ."),
                  QStringLiteral("UYARI"), Servis::Simge::Dur);
}
} // namespace

// An empty result means either that Servis::Veri reported failure or that there is no settings
// row. Only the second is announced here, because hesap is tested after a successful read; callers
// need not announce the missing row again.
std::optional<MailHesabi> EpostaHesabiOku() {
    std::optional<MailHesabi> hesap;
    if (Servis::Veri([&] { hesap = MailHesabiOku(); }) && !hesap)
        AyarSatiriYok();
    return hesap;
}

Form44::Form44() {
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(QStringLiteral("E-POSTA AYARLARI"));
    KapanirkenHareketYaz(true);

    Label16 = Yap(new QLabel(QStringLiteral("E-POSTA AYARLARI")), "Label16");
    QFont baslik = Label16->font();
    baslik.setBold(true);
    baslik.setPointSizeF(baslik.pointSizeF() * 1.4);
    Label16->setFont(baslik);
    Frame1 = Yap(new QFrame, "Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = Yap(new QLabel(QStringLiteral("Smtp Adresi")), "Label1");
    Label2 = Yap(new QLabel(QStringLiteral("Kullanıcı Adı")), "Label2");
    Label3 = Yap(new QLabel(QStringLiteral("Kullanıcı Şifresi")), "Label3");
    // The samples show only in an empty box: they are never taken for a
    // stored value, not even when the row cannot be read.
    Text1 = Yap(new QLineEdit, "Text1");
    Text1->setPlaceholderText(QStringLiteral("smtp.ornek.com"));
    Text2 = Yap(new QLineEdit, "Text2");
    Text2->setPlaceholderText(QStringLiteral("kullanici@ornek.com"));
    Text3 = Yap(new QLineEdit, "Text3");
    SifreKutusu(Text3);
    Button14 = Yap(new QPushButton(QStringLiteral("?")), "Button14");
    Button3 = Yap(new QPushButton(QStringLiteral("?")), "Button3");
    Button4 = Yap(new QPushButton(QStringLiteral("?")), "Button4");
    Label4 = Yap(
        new QLabel(QStringLiteral(
            "Yukarıdaki ayarları bilmiyorsanız server yöneticinize başvurunuz. Aksi halde e-posta gönderme "
            "işlemi yapamazsınız. Bu bilgileri bir kereye mahsus girmeniz yeterlidir.")),
        "Label4");
    Label4->setWordWrap(true);
    Button1 = Yap(new QPushButton(QStringLiteral("ONAYLA")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    // In a dialog, an auto-default button takes over Enter while it has the focus. Turning this
    // off for the help and cancel buttons keeps Enter from opening a help text or closing the
    // window.
    for (QPushButton *b : {Button14, Button3, Button4, Button2})
        b->setAutoDefault(false);
    for (QPushButton *b : {Button14, Button3, Button4}) {
        b->setToolTip(QStringLiteral("BİLGİ"));
        b->setFixedWidth(28);
    }
    VarsayilanDugme(Button1);
    IptalDugmesi(Button2);

    // The widgets were made without a parent. The grid gives the rows to Frame1 and the outer
    // layout gives the rest to the window, which then own and delete them.
    auto *izgara = new QGridLayout(Frame1);
    // A row's place in this list is also its grid row, so a label, its box and its help button
    // stay together.
    const QList<std::tuple<QLabel *, QLineEdit *, QPushButton *>> satirlar{
        {Label1, Text1, Button14}, {Label2, Text2, Button3}, {Label3, Text3, Button4}};
    for (int i = 0; i < satirlar.size(); ++i) {
        const auto &[etiket, kutu, yardim] = satirlar[i];
        izgara->addWidget(etiket, i, 0);
        izgara->addWidget(kutu, i, 1);
        izgara->addWidget(yardim, i, 2);
        kutu->setMinimumWidth(260);
        // A double-click on a box empties it.
        kutu->installEventFilter(this);
    }
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label16);
    duzen->addWidget(Frame1);
    duzen->addWidget(Label4);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    duzen->addLayout(dugmeler);
    setFixedWidth(470);

    connect(Button1, &QPushButton::clicked, this, &Form44::Onayla);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button14, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral(
            "SMTP: E-posta gönderme protokolü (Simple Mail Transfer Protocol), bir e-posta göndermek için "
            "sunucu ile "
            "istemci arasındaki iletişim şeklini belirleyen protokoldür. Sadece e-posta yollamak için "
            "kullanılan bu "
            "protokolde, basitçe, istemci bilgisayar SMTP sunucusuna bağlanarak gerekli kimlik bilgilerini "
            "gönderir, "
            "sunucunun onay vermesi halinde gerekli e-postayı sunucuya iletir ve bağlantıyı sonlandırır. "
            "Örnek; "
            "ornek.com için SMTP: smtp.ornek.com diğer servislerin SMTP ayarlarını servis sağlayıcınızdan "
            "öğrenebilirsiniz."));
    });
    connect(Button3, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral(" Servis sağlayıcınızdan aldığınız kullanıcı adınızdır. Örnek: "
                                     "kullanici@ornek.com"));
    });
    connect(Button4, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral("Servis sağlayıcınızdan aldığınız kullanıcı adınızın şifresidir."));
    });

    // Comes last because it writes into the boxes made above. Its messages can therefore appear
    // before the window does, and a failed read still leaves a window with empty boxes to fill in.
    Email_Ayar_Oku();
}

void Form44::Email_Ayar_Oku() {
    // A password that cannot be opened (its key lost) leaves its box empty;
    // the server and user name are shown all the same.
    std::optional<MailHesabi> hesap;
    // Starts as true, so the password warning appears only if the read itself reports a failure.
    bool sifreAcildi = true;
    // A failed read leaves the boxes as they are; so does a missing row, after its message.
    if (!Servis::Veri([&] { hesap = MailAyarlariOku(sifreAcildi); }))
        return;
    if (!hesap) {
        AyarSatiriYok();
        return;
    }
    Text1->setText(hesap->smtp);
    Text2->setText(hesap->kadi);
    Text3->setText(hesap->sifre);
    // The warning follows the filling, so server and user name are already in place. As the
    // password box is then empty, Onayla refuses to save until a password is typed.
    if (!sifreAcildi)
        Servis::Mesaj(MailSifresiOkunamadi(), QStringLiteral("UYARI"), Servis::Simge::Dur);
}

// True only when the call went through and changed a row. Zero changed rows is taken to mean that
// the settings row does not exist, and gets the same message as when reading.
bool Form44::Email_Ayar_Kaydet() {
    int degisen = 0;
    // The braces fill the account by position, so server, user name and password must keep this
    // order.
    if (!Servis::Veri([&] { degisen = MailHesabiKaydet({Text1->text(), Text2->text(), Text3->text()}); }))
        return false;
    if (degisen == 0) {
        AyarSatiriYok();
        return false;
    }
    return true;
}

void Form44::Onayla() {
    // Only an empty box is missing: blanks are a value and stored as such.
    const QList<QPair<QLineEdit *, QString>> denetimler{
        {Text1, QStringLiteral("SMTP ADRESİNİ GİRİNİZ.")},
        {Text2, QStringLiteral("KULLANICI ADINI GİRİNİZ.")},
        {Text3, QStringLiteral("KULLANICI ŞİFRESİNİ GİRİNİZ.")}};
    // Stops at the first empty box: with the server filled in and the other two empty, only the
    // user name message appears and Text2 gets the focus.
    for (const auto &[kutu, mesaj] : denetimler)
        if (kutu->text().isEmpty()) {
            Servis::Mesaj(mesaj, QStringLiteral("UYARI"), Servis::Simge::Dur);
            kutu->setFocus();
            return;
        }
    // On failure the window stays open with the typed values, so the user can try again.
    if (!Email_Ayar_Kaydet())
        return;
    Servis::Mesaj(QStringLiteral("SERVER AYARLARI GİRİLDİ."), QStringLiteral("İŞLEM TAMAM"),
                  Servis::Simge::Bilgi);
    close();
}

// Sees the events of the boxes before they do. Returning true after clearing keeps the
// double-click from the box, which would otherwise go on to handle it as a word selection.
bool Form44::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::MouseButtonDblClick)
        if (auto *kutu = qobject_cast<QLineEdit *>(nesne);
            kutu && (kutu == Text1 || kutu == Text2 || kutu == Text3)) {
            kutu->clear();
            return true;
        }
    // Everything else goes to the base class, so whatever filtering Pencere does keeps working.
    return Pencere::eventFilter(nesne, olay);
}

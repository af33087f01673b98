/*
 * Takes the user name, password and sender for two SMS gateways and stores one gateway's set at a
 * time. A save button first runs KayitOnaylandi, which shows the provider's notice, refuses empty
 * boxes and asks the user; only a yes goes on through SmsAyarKaydet or SmsAyarKaydetMcell to
 * HesapKaydet, which writes the values and closes the window. The two providers share this code
 * and differ only in the SmsSaglayici value and the boxes passed along.
 */
#include "SMSAYARI.h"

#include "Kutular.h"
#include "Servis.h"
#include "cekirdek/Veritabani.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

SMSAYARI::SMSAYARI() {
    setObjectName(QStringLiteral("SMSAYARI"));
    setWindowTitle(QStringLiteral("SMS AYARLARI"));
    KapanirkenHareketYaz(true);

    Label1 = Yap(new QLabel(QStringLiteral("SMS AYARLARI")), "Label1");
    QFont baslik = Label1->font();
    baslik.setBold(true);
    baslik.setPointSizeF(baslik.pointSizeF() * 1.4);
    Label1->setFont(baslik);

    auto kutu = [this](const char *ad) {
        auto *k = Yap(new QLineEdit, ad);
        k->setMinimumWidth(200);
        return k;
    };
    Text1 = kutu("Text1");
    Text2 = kutu("Text2");
    Text3 = kutu("Text3");
    xpText1 = kutu("xpText1");
    xpText2 = kutu("xpText2");
    xpText3 = kutu("xpText3");
    SifreKutusu(Text2);
    SifreKutusu(xpText2);
    // The gateways show at most fifteen characters as the sender.
    Text3->setMaxLength(15);
    // The limit holds for pasted text as well as typed text, so KayitOnaylandi needs no length
    // check of its own.
    xpText3->setMaxLength(15);

    Button1 = Yap(new QPushButton(QStringLiteral("KAYDET -F2-")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    Button3 = Yap(new QPushButton(QStringLiteral("KAYDET -F3-")), "Button3");
    Button4 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button4");
    // Button3 is left out because it becomes the default button on the next line.
    for (QPushButton *b : {Button1, Button2, Button4}) b->setAutoDefault(false);
    VarsayilanDugme(Button3);
    IptalDugmesi(Button4);

    auto resim = [this](const char *ad, const QString &metin) {
        auto *r = Yap(new QToolButton, ad);
        r->setText(metin);
        r->setToolTip(QStringLiteral("ÜYELİK VE TOPLU SMS HİZMETLERİ İÇİN TIKLAYINIZ."));
        r->setAutoRaise(true);
        // The picture buttons stay out of the tab order, and clicking one does not take the cursor
        // away from the box being filled in.
        r->setFocusPolicy(Qt::NoFocus);
        r->setCursor(Qt::PointingHandCursor);
        QFont f = r->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        r->setFont(f);
        r->setStyleSheet(QStringLiteral("QToolButton { color: #1f4e8c; }"));
        return r;
    };
    Image1 = resim("Image1", QStringLiteral("MOBİLDEV"));
    Image2 = resim("Image2", QStringLiteral("MUTLUCELL"));

    // Builds one provider's frame from widgets that already exist. Labels and boxes are paired by
    // index, so etiketler needs at least as many entries as kutular.
    auto grup = [this](const char *ad, QToolButton *resim, const QStringList &etiketler,
                       const QList<QLineEdit *> &kutular, QPushButton *kaydet, QPushButton *vazgec) {
        auto *g = Yap(new QGroupBox(QStringLiteral("Sms Gönderim Bilgileri")), ad);
        auto *d = new QVBoxLayout(g);
        d->addWidget(resim, 0, Qt::AlignHCenter);
        auto *form = new QFormLayout;
        for (int i = 0; i < kutular.size(); ++i) form->addRow(etiketler[i], kutular[i]);
        d->addLayout(form);
        auto *dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        dugmeler->addWidget(kaydet);
        dugmeler->addWidget(vazgec);
        d->addLayout(dugmeler);
        return g;
    };
    Frame1 = grup("Frame1", Image1,
                  {QStringLiteral("KULLANICI ADI:"), QStringLiteral("PAROLA:"), QStringLiteral("GÖNDEREN:")},
                  {Text1, Text2, Text3}, Button1, Button2);
    Frame2 = grup("Frame2", Image2,
                  {QStringLiteral("KULLANICI ADI"), QStringLiteral("PAROLA"), QStringLiteral("GÖNDEREN")},
                  {xpText1, xpText2, xpText3}, Button3, Button4);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(Label1, 0, Qt::AlignHCenter);
    auto *gruplar = new QHBoxLayout;
    gruplar->addWidget(Frame1);
    gruplar->addWidget(Frame2);
    duzen->addLayout(gruplar);

    // F2 saves the first provider; Enter and F3 the second, wherever the focus is.
    TusBagla(Qt::Key_F2, Button1);
    TusBagla(Qt::Key_F3, Button3);
    // Qt gives the main Enter key and the one on the keypad different codes, so both are bound.
    TusBagla(Qt::Key_Return, Button3);
    TusBagla(Qt::Key_Enter, Button3);

    // The checks and the question live in this handler and not in the save method: calling
    // SmsAyarKaydet directly stores the boxes as they are, unasked.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (KayitOnaylandi(SmsSaglayici::Mobildev, Text1, Text2, Text3)) SmsAyarKaydet();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (KayitOnaylandi(SmsSaglayici::MutluCell, xpText1, xpText2, xpText3)) SmsAyarKaydetMcell();
    });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button4, &QPushButton::clicked, this, &QWidget::close);
    connect(Image1, &QToolButton::clicked, this, [this] { SayfaAc(SmsSaglayici::Mobildev); });
    connect(Image2, &QToolButton::clicked, this, [this] { SayfaAc(SmsSaglayici::MutluCell); });

    Text1->setFocus();
}

// The notice comes first, then the boxes in the order name, password, sender, stopping at the
// first empty one. With password and sender both empty, only the password message appears and the
// cursor goes to that box; the sender is reported on the next try.
bool SMSAYARI::KayitOnaylandi(SmsSaglayici saglayici, QLineEdit *ad, QLineEdit *parola, QLineEdit *gonderen) {
    Servis::Mesaj(SmsSaglayiciUyarisi(saglayici), QStringLiteral("UYARI"), Servis::Simge::Bilgi);
    // Only an empty box is missing: blanks are a value and stored as typed.
    const QList<QPair<QLineEdit *, QString>> denetimler{{ad, QStringLiteral("KULLANICI ADI BOŞ OLAMAZ!")},
                                                         {parola, QStringLiteral("PAROLA BOŞ OLAMAZ!")},
                                                         {gonderen, QStringLiteral("GÖNDEREN BOŞ OLAMAZ!")}};
    for (const auto &[kutu, mesaj] : denetimler)
        if (kutu->text().isEmpty()) {
            Servis::Mesaj(mesaj, QStringLiteral("UYARI"), Servis::Simge::Dur);
            kutu->setFocus();
            return false;
        }
    // Asked last, so the user confirms only a complete set of values.
    return Servis::Soru(QStringLiteral("SMS AYARLARINI KAYDETMEK İSTİYOR MUSUNUZ?."));
}

// Ends in one of three ways: the database call fails, no row was changed, or the values are
// stored. Only the last closes the window, so after a failure the typed values are still in the
// boxes for another try.
void SMSAYARI::HesapKaydet(SmsSaglayici saglayici, QLineEdit *ad, QLineEdit *parola, QLineEdit *gonderen) {
    int degisen = 0;
    // The changed-row count leaves the lambda through degisen, because the result of Servis::Veri
    // tells only whether the call went through. A call can succeed and still change 0 rows.
    if (!Servis::Veri([&] { degisen = SmsHesapKaydet(saglayici, {ad->text(), parola->text(), gonderen->text()}); }))
        return;
    // The shipped file holds the row; without it nothing was stored.
    if (degisen == 0) {
        Servis::Mesaj(QStringLiteral("SMS AYARLARININ KAYDI VERİTABANINDA BULUNAMADI. AYARLAR KAYDEDİLEMEDİ."),
                      QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    Servis::Mesaj(QStringLiteral("SMS AYARLARINIZ KAYDEDİLDİ."), QStringLiteral("BAŞARILI."), Servis::Simge::Bilgi);
    close();
}

void SMSAYARI::SmsAyarKaydet() { HesapKaydet(SmsSaglayici::Mobildev, Text1, Text2, Text3); }

void SMSAYARI::SmsAyarKaydetMcell() { HesapKaydet(SmsSaglayici::MutluCell, xpText1, xpText2, xpText3); }

void SMSAYARI::SayfaAc(SmsSaglayici saglayici) {
    Servis::Mesaj(SmsSaglayiciUyarisi(saglayici), QStringLiteral("UYARI"), Servis::Simge::Bilgi);
    const QString sayfa = SmsSaglayiciSayfasi(saglayici);
    // A provider with no page ends with the notice alone.
    if (!sayfa.isEmpty()) Servis::AdresAc(sayfa);
}

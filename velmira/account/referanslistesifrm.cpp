/*
 * Shows the referrals of all members in one searchable list, with their count and points total,
 * and exports that list. The constructor sets up a hidden data connection, builds the widgets,
 * connects once and runs the first search; the search button repeats it through ReferanslariYukle.
 * The window has no outer layout: resizeEvent places the search bar, the list and the bottom bar,
 * and centres the wait panel over them.
 */
#include "referanslistesifrm.h"

#include "Araclar.h"
#include "ListView.h"
#include "VeriBaglanti.h"
#include "account/cekirdek/UyeKayitlari.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Gap in pixels at the window's edges and between the three stacked areas.
constexpr int kPay = 7;
} // namespace

referanslistesifrm::referanslistesifrm() {
    setObjectName(QStringLiteral("referanslistesifrm"));
    setWindowTitle(QStringLiteral("REFERANS LİSTESİ"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The notes file, opened with the program's database key.
    VeriBaglanti1 = Yap(new VeriBaglanti, "VeriBaglanti1");
    // The connection object is a widget but has nothing to show. Its kind, file and key must be
    // set before VeriTabaninaBaglan is called at the end of the constructor.
    VeriBaglanti1->hide();
    VeriBaglanti1->setBaglantiSekli(VeriBaglanti::Dosya);
    VeriBaglanti1->setDosyaAdi(QStringLiteral("uye_notlar.db"));
    VeriBaglanti1->setSifre(Ayarlar::VeritabaniSifresi());

    UstAlan = Yap(new QWidget, "UstAlan");
    auto *ust = new QHBoxLayout(UstAlan);
    ust->setContentsMargins(0, 0, 0, 0);
    arabultxt = new QLineEdit(UstAlan);
    arabultxt->setObjectName(QStringLiteral("arabultxt"));
    arabultxt->setMaxLength(18);
    arabultxt->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(204, 255, 204); }"));
    urunsec = new QPushButton(UstAlan);
    urunsec->setObjectName(QStringLiteral("urunsec"));
    urunsec->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    urunsec->setToolTip(QStringLiteral("ARA BUL LİSTELE"));
    ust->addWidget(arabultxt);
    ust->addWidget(urunsec);
    ust->addStretch();
    VarsayilanDugme(urunsec);

    ListView1 = Yap(new ListView, "ListView1");
    // The headings must keep the column order of Liste::satirlar, from manuel_kodu to tarih.
    ListView1->Basliklar({QStringLiteral("Kodu"), QStringLiteral("Müşteri Adı"), QStringLiteral("Getirdiği Müşteri"),
                          QStringLiteral("Telefonu"), QStringLiteral("Açıklama"), QStringLiteral("Puan"),
                          QStringLiteral("Kullanıcı"), QStringLiteral("Tarih")});
    // The list's single picture; ReferanslariYukle gives each row simge 1 for it.
    ListView1->SimgeListesi({QApplication::style()->standardIcon(QStyle::SP_FileIcon)});

    AltAlan = Yap(new QWidget, "AltAlan");
    auto *alt = new QHBoxLayout(AltAlan);
    alt->setContentsMargins(0, 0, 0, 0);
    auto etiket = [&](const char *ad, const QString &yazi) {
        auto *l = new QLabel(yazi, AltAlan);
        l->setObjectName(QLatin1String(ad));
        alt->addWidget(l);
        return l;
    };
    Label7 = etiket("Label7", QStringLiteral("İşlem Sayısı"));
    csayi = etiket("csayi", QStringLiteral("0"));
    alt->addSpacing(20);
    Label8 = etiket("Label8", QStringLiteral("Toplam Puan"));
    toppuanlbl = etiket("toppuanlbl", QStringLiteral("0"));
    alt->addStretch();
    Button1 = new QPushButton(QStringLiteral("Excel Aktar"), AltAlan);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button4 = new QPushButton(QStringLiteral("Kapat -ESC-"), AltAlan);
    Button4->setObjectName(QStringLiteral("Button4"));
    // Without autoDefault these two cannot take over the role of default button from urunsec when
    // they get the focus.
    for (QPushButton *b : {Button1, Button4}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }

    // The wait panel of the export.
    Picture3 = Yap(new QFrame, "Picture3");
    Picture3->setFrameShape(QFrame::Box);
    Picture3->setAutoFillBackground(true);
    auto *bekle = new QVBoxLayout(Picture3);
    Label34 = new QLabel(QStringLiteral("Aktarım işlemi  başladı. Lütfen bekleyin!"), Picture3);
    Label34->setObjectName(QStringLiteral("Label34"));
    bekle->addWidget(Label34);
    // No layout sizes this panel, so it takes its size from its text here, and resizeEvent uses
    // that size to centre it.
    Picture3->adjustSize();
    Picture3->hide();

    IptalDugmesi(Button4);
    TusBagla(Qt::Key_Escape, Button4);
    connect(urunsec, &QPushButton::clicked, this, &referanslistesifrm::ReferanslariYukle);
    connect(Button4, &QPushButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, [this] {
        ListeAktarimi a;
        a.dosyaAdi = QStringLiteral("ReferansListesi.xlsx");
        a.baslik = QStringLiteral("BİLGİ");
        a.tamamSonu = QStringLiteral("!");
        // The panel overlaps the list, so it is raised each time it is shown.
        a.bekleme = [this](bool goster) {
            Picture3->setVisible(goster);
            if (goster)
                Picture3->raise();
        };
        ListeyiAktar(ListView1, a);
    });

    // The window opens maximized; this is the size it has when restored.
    resize(1100, 650);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Load: one connection for the window's life, then every referral.
    VeriBaglanti1->VeriTabaninaBaglan();
    ReferanslariYukle();
}

// Clears the old rows and count before reading. The search text goes to Ara as typed, and an empty
// box lists every referral.
void referanslistesifrm::ReferanslariYukle() {
    ListView1->Temizle();
    csayi->setText(QStringLiteral("0"));
    // Read in place on the program's handle of the notes file, the one the
    // window's connection shares; a window left unconnected, or a file that
    // cannot be read, is told as the window's connection tells it.
    Referanslar::Liste l;
    // The lambda does the reading, and 0 is the result for success. After any other result l is
    // emptied, so rows, count and total all fall back to nothing together.
    if (VeriBaglanti1->KayitDizisiOku(Referanslar::kAramaSql, [&] { l = Referanslar::Ara(arabultxt->text()); }) != 0)
        l = {};
    QList<ListeSatiri> &satirlar = l.satirlar;
    for (ListeSatiri &s : satirlar)
        s.simge = 1;
    // Only the rows are moved into the list below; the total is taken from l and the count from
    // the filled list.
    const double toplam = l.toplamPuan;
    ListView1->Doldur(std::move(satirlar));
    toppuanlbl->setText(Bicim::SayiMetni(toplam));
    csayi->setText(QString::number(ListView1->SatirSayisi()));
    SutunlariSigdir(ListView1);
}

// The child widgets must exist before the first resize event, since each is used here. With a
// height of 650 and both bars 30 high, the list starts at 7 + 30 + 7 = 44 and is 650 - 44 - 30 -
// 14 = 562 high; the bottom bar starts at 613 and ends at 643, which leaves the 7 pixel edge.
void referanslistesifrm::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    const int g = width() - 2 * kPay;
    const int ustH = UstAlan->sizeHint().height(), altH = AltAlan->sizeHint().height();
    UstAlan->setGeometry(kPay, kPay, g, ustH);
    const int listeY = kPay + ustH + kPay;
    const int h = height() - listeY - altH - 2 * kPay;
    // In a window too small for the list, the list and the bottom bar keep their last place
    // instead of getting a zero or negative size.
    if (g > 0 && h > 0) {
        ListView1->setGeometry(kPay, listeY, g, h);
        AltAlan->setGeometry(kPay, listeY + h + kPay, g, altH);
    }
    Picture3->move((width() - Picture3->width()) / 2, (height() - Picture3->height()) / 2);
}

/*
 * Loads the owing members into a list once, in the constructor, and shows their number and the sum
 * of their balances. TumBorcluBul fills the list and the count, then ToPLa adds up the balance
 * column as listed, so it has to run second. Printing works from the list and takes the two
 * figures from their labels, without a new query. The message buttons check permissions and open
 * other windows.
 */
#include "TumBorcluUyeler.h"
#include "Oturum.h"
#include "Gecisler.h"

#include "Araclar.h"
#include "FinansOrtak.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Bicim.h"
#include "finance/cekirdek/Finans.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TumBorcluUyeler::TumBorcluUyeler() {
    setObjectName(QStringLiteral("TumBorcluUyeler"));
    setWindowTitle(QStringLiteral("TÜM BORÇLULAR"));
    KapanirkenHareketYaz(true);

    ust_ = new QWidget(this);
    alt_ = new QWidget(this);

    using FinansOrtak::Etiket;
    Label3 = Etiket(ust_, QStringLiteral("TÜM BORÇLULARIN RAPORU"), "Label3");
    FinansOrtak::AfisYap(Label3, 1.4);
    Label4 = Etiket(ust_, QStringLiteral("Borçlu Üye"), "Label4");
    Label5 = Etiket(ust_, QStringLiteral("0"), "Label5", true);
    Label2 = Etiket(ust_, QStringLiteral("Toplam Tutar"), "Label2");
    Label1 = Etiket(ust_, QStringLiteral("0,00"), "Label1", true);
    auto *ustDuzen = new QHBoxLayout(ust_);
    ustDuzen->setContentsMargins(8, 8, 8, 6);
    ustDuzen->addWidget(Label3);
    ustDuzen->addStretch();
    ustDuzen->addWidget(Label4);
    ustDuzen->addWidget(Label5);
    ustDuzen->addSpacing(20);
    ustDuzen->addWidget(Label2);
    ustDuzen->addWidget(Label1);

    // The heading order fixes the column numbers, from 0 for ÜYE KODU to 12 for BAKİYESİ. The
    // print job names columns by these numbers and kBakiyeSutunu has to point at the balance, so a
    // column moved here has to be moved there too.
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("ÜYE KODU"), QStringLiteral("ÜYE ADI SOYADI"), QStringLiteral("TC KİMLİK NO"),
                          QStringLiteral("EV TELEFONU"), QStringLiteral("İŞ TELEFONU"), QStringLiteral("CEP TELEFONU"),
                          QStringLiteral("E-POSTA"), QStringLiteral("KAYIT TARİHİ"), QStringLiteral("DOĞUM TARİHİ"),
                          QStringLiteral("GRUP"), QStringLiteral("MESLEK"), QStringLiteral("ADRES"),
                          QStringLiteral("BAKİYESİ")});
    ListView1->SutunHizasi(Finans::kBakiyeSutunu, Qt::AlignRight);
    ListView1->IsaretKutulari(true);

    SecenekPaneli = new QFrame(alt_);
    SecenekPaneli->setObjectName(QStringLiteral("SecenekPaneli"));
    SecenekPaneli->setFrameShape(QFrame::StyledPanel);
    Label6 = new QLabel(QStringLiteral("Seçenekler"), SecenekPaneli);
    Label6->setObjectName(QStringLiteral("Label6"));
    auto dugme = [this](const QString &yazi, const char *ad) { return FinansOrtak::Dugme(SecenekPaneli, yazi, ad); };
    Button7 = dugme(QStringLiteral("&Döküm Al -F10-"), "Button7");
    Button8 = dugme(QStringLiteral("Tümünü &Seç"), "Button8");
    Button10 = dugme(QStringLiteral("Tümünü &Bırak"), "Button10");
    Button2 = dugme(QStringLiteral("Toplu S&ms"), "Button2");
    Button11 = dugme(QStringLiteral("Toplu &E-Posta"), "Button11");
    Button6 = dugme(QStringLiteral("&Kapat -ESC-"), "Button6");
    auto *panel = new QHBoxLayout(SecenekPaneli);
    panel->addWidget(Label6);
    for (QPushButton *b : {Button7, Button8, Button10, Button2, Button11})
        panel->addWidget(b);
    panel->addStretch();
    panel->addWidget(Button6);
    auto *altDuzen = new QVBoxLayout(alt_);
    altDuzen->setContentsMargins(8, 8, 8, 8);
    altDuzen->addWidget(SecenekPaneli);
    altDuzen->addStretch();

    // The sizes are set after the three areas exist, because resizeEvent places ust_, ListView1
    // and alt_.
    setMinimumSize(900, 420);
    resize(1100, 600);

    // No key handler: "-F10-" in the print button's caption triggers nothing.
    IptalDugmesi(Button6);
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);
    connect(Button7, &QPushButton::clicked, this, &TumBorcluUyeler::Button7_Click);
    connect(Button8, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button10, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    // The bulk messaging windows fill their recipients with their own
    // loaders; nothing is handed over. The e-mail needs both flags.
    connect(Button2, &QPushButton::clicked, this, [] {
        if (YetkiVarMi(QStringLiteral("smsgonder")))
            Gecis().SmsGondericisi();
    });
    connect(Button11, &QPushButton::clicked, this, [] {
        // The test stops at the first missing flag, so epostagonder is looked up only for a user
        // who holds smsgonder.
        if (YetkiVarMi(QStringLiteral("smsgonder")) && YetkiVarMi(QStringLiteral("epostagonder")))
            Gecis().EpostaGondericisi();
    });

    TumBorcluBul();
    ToPLa();
    // Comes last so that it works on the finished window with all its buttons.
    YetkileriUygula(this);
}

void TumBorcluUyeler::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    // The constructor gives the window itself no layout, so the three areas are placed here on
    // each change of size.
    FinansOrtak::Yerlestir(ust_, ListView1, alt_, 120, 3100);
}

void TumBorcluUyeler::TumBorcluBul() {
    // Stays empty when the read fails: the list then gets no rows, the count shows 0 and ToPLa has
    // nothing to add.
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] { satirlar = Finans::BorcluListesi(); });
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    SutunlariSigdir(ListView1);
    // Counted in the list, as satirlar has been moved from by now.
    Label5->setText(QString::number(ListView1->SatirSayisi()));
}

// Adds the texts of the column rather than stored values, so the total agrees with the balances on
// screen.
void TumBorcluUyeler::ToPLa() {
    Label1->setText(Bicim::Tutar(Finans::Topla(ListView1->SutunMetinleri(Finans::kBakiyeSutunu))));
}

// The fields S1 to S9 follow the positions in the column list, not the column numbers: the eighth
// entry is column 11, so S8 is the address, and the ninth is column 12, so S9 is the balance.
// Columns 7 to 10, the two dates, the group and the profession, are left out. The last group fills
// memos with single values: the count and total from their labels, and the firm name.
void TumBorcluUyeler::Button7_Click() {
    // The e-mail address (S7) is filled but printed by no memo.
    FinansOrtak::ListeyiBas(ListView1,
                            {QStringLiteral("borclular.fr3"),
                             13,
                             {0, 1, 2, 3, 4, 5, 6, 11, 12},
                             {{QStringLiteral("Memo1"), QStringLiteral("S1")},
                              {QStringLiteral("Memo2"), QStringLiteral("S2")},
                              {QStringLiteral("Memo3"), QStringLiteral("S3")},
                              {QStringLiteral("Memo21"), QStringLiteral("S4")},
                              {QStringLiteral("Memo22"), QStringLiteral("S5")},
                              {QStringLiteral("Memo23"), QStringLiteral("S6")},
                              {QStringLiteral("Memo24"), QStringLiteral("S8")},
                              {QStringLiteral("Memo25"), QStringLiteral("S9")}},
                             {{QStringLiteral("Memo14"), Label5->text()},
                              {QStringLiteral("Memo15"), Label1->text()},
                              {QStringLiteral("Memo8"), Oturum::FirmaAdi()}}});
}

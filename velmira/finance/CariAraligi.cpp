/*
 * Shows the ledger rows of one kind for a date range, with their count and sum, and prints the
 * ticked ones. The subclasses hand a settings record to the shared constructor, which builds the
 * controls, sets both dates to today and loads at once. From then on a changed date or a clicked
 * kind runs Yukle, which asks the finance layer for the rows and the total and puts both on the
 * screen. The print takes its header from those same labels and pickers, so it needs no query of
 * its own.
 */
#include "CariAraligi.h"
#include "Oturum.h"

#include "Araclar.h"
#include "FinansOrtak.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "YillikGrafikPenceresi.h"
#include "cekirdek/Bicim.h"
#include "finance/cekirdek/Finans.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

CariAraligi::CariAraligi(const Ayar &ayar) : ayar_(ayar) {
    setObjectName(QLatin1String(ayar_.ad));
    setWindowTitle(ayar_.baslik);

    // Both strips must exist before the labels, pickers and buttons that name them as parent. They
    // sit in no layout; resizeEvent places them around the list.
    ust_ = new QWidget(this);
    alt_ = new QWidget(this);

    Label3 = FinansOrtak::Etiket(ust_, ayar_.afis, "Label3");
    FinansOrtak::AfisYap(Label3, 1.4);
    DTPicker1 = TarihKutusu(ust_, "DTPicker1");
    DTPicker2 = TarihKutusu(ust_, "DTPicker2");
    auto *ustDuzen = new QHBoxLayout(ust_);
    ustDuzen->setContentsMargins(8, 8, 8, 6);
    ustDuzen->addWidget(Label3);
    ustDuzen->addSpacing(24);
    ustDuzen->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), ust_));
    ustDuzen->addWidget(DTPicker1);
    ustDuzen->addWidget(DTPicker2);
    // The three choices share ust_ as parent, so Qt lets only one be checked at a time. Without
    // the flag they stay null, so code that touches them has to test the flag or the pointer
    // first.
    if (ayar_.tahsilatlar) {
        Option1 = new QRadioButton(QStringLiteral("Tahsilatlar"), ust_);
        Option1->setObjectName(QStringLiteral("Option1"));
        Option2 = new QRadioButton(QStringLiteral("Verilen Borçlar"), ust_);
        Option2->setObjectName(QStringLiteral("Option2"));
        Option3 = new QRadioButton(QStringLiteral("Kredi Kartları"), ust_);
        Option3->setObjectName(QStringLiteral("Option3"));
        ustDuzen->addSpacing(16);
        for (QRadioButton *r : {Option1, Option2, Option3})
            ustDuzen->addWidget(r);
        Option1->setChecked(true);
    }
    ustDuzen->addStretch();

    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("İŞLEM"), QStringLiteral("UYGULAMA ADI"), QStringLiteral("BÖLGE"),
                          QStringLiteral("SEANS"), QStringLiteral("ESTETİSYEN"), QStringLiteral("İŞLEMİ YAPAN"),
                          QStringLiteral("TUTAR"), QStringLiteral("TARİH"), QStringLiteral("ÜYE KODU"),
                          QStringLiteral("ÜYE ADI")});
    ListView1->SutunHizasi(6, Qt::AlignRight);
    ListView1->IsaretKutulari(true);

    using FinansOrtak::Etiket;
    Label4 = Etiket(alt_, QStringLiteral("İşlem Sayısı"), "Label4");
    Label5 = Etiket(alt_, QStringLiteral("0"), "Label5", true);
    Label2 = Etiket(alt_, QStringLiteral("Toplam Tutar"), "Label2");
    Label1 = Etiket(alt_, QStringLiteral("0,00"), "Label1", true);
    auto dugme = [this](const QString &yazi, const char *ad) { return FinansOrtak::Dugme(alt_, yazi, ad); };
    Button7 = dugme(QStringLiteral("&Döküm Al"), "Button7");
    Button8 = dugme(QStringLiteral("Tümünü &Seç"), "Button8");
    Button10 = dugme(QStringLiteral("Tümünü &Bırak"), "Button10");
    if (ayar_.tahsilatlar)
        Button1 = dugme(QStringLiteral("&Grafiksel Raporlama"), "Button1");
    Button6 = dugme(QStringLiteral("&Kapat -ESC-"), "Button6");
    auto *sayilar = new QHBoxLayout;
    sayilar->addWidget(Label4);
    sayilar->addWidget(Label5);
    sayilar->addSpacing(20);
    sayilar->addWidget(Label2);
    sayilar->addWidget(Label1);
    sayilar->addStretch();
    auto *dugmeler = new QHBoxLayout;
    for (QPushButton *b : {Button7, Button8, Button10, Button1})
        if (b)
            dugmeler->addWidget(b);
    dugmeler->addStretch();
    dugmeler->addWidget(Button6);
    auto *altDuzen = new QVBoxLayout(alt_);
    altDuzen->setContentsMargins(8, 6, 8, 8);
    altDuzen->addLayout(sayilar);
    altDuzen->addLayout(dugmeler);
    altDuzen->addStretch();

    setMinimumSize(900, 420);
    resize(1150, 620);

    IptalDugmesi(Button6);
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);
    connect(Button7, &QPushButton::clicked, this, &CariAraligi::Button7_Click);
    connect(Button8, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button10, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    if (Button1)
        connect(Button1, &QPushButton::clicked, this,
                [] { Servis::ModalGoster(Pencereler::Pencere<grafiksel_rapor>()); });

    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    Yukle();
    // Connected after the load's own settings: only the user's changes refill.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &CariAraligi::Yukle);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &CariAraligi::Yukle);
    // The clicked signal fires once per user click, while toggled would fire for both the button
    // left and the button chosen and load twice.
    for (QRadioButton *r : {Option1, Option2, Option3})
        if (r)
            connect(r, &QRadioButton::clicked, this, &CariAraligi::Yukle);
}

// With the starting size of 1150 by 620, the width loses 120 / 15 = 8 pixels and becomes 1142. The
// height loses 2900 / 15 = 193 for the treatments and 3100 / 15 = 206 for the collections, which
// gives 427 and 414.
void CariAraligi::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    FinansOrtak::Yerlestir(ust_, ListView1, alt_, 120, ayar_.boyFarki);
}

// The flag is tested first because the option buttons are null without it. 6666 is the answer for
// Option1 and also the fallback if none is checked.
QString CariAraligi::Kod() const {
    if (!ayar_.tahsilatlar)
        return QStringLiteral("5555");
    if (Option2->isChecked())
        return QStringLiteral("7777");
    if (Option3->isChecked())
        return QStringLiteral("8888");
    return QStringLiteral("6666");
}

// The rows and the total come from one call, the total through the pointer. They start out empty
// and 0, so if the query does not get to fill them the list is given no rows and the labels show
// zero rather than the figures of an earlier range.
void CariAraligi::Yukle() {
    QList<ListeSatiri> satirlar;
    double toplam = 0;
    Servis::Veri([&] {
        satirlar = Finans::CariAraligi(Kod(), ayar_.carpan, DTPicker1->date(), DTPicker2->date(), &toplam);
    });
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    Label5->setText(QString::number(ListView1->SatirSayisi()));
    Label1->setText(Bicim::Tutar(toplam));
    SutunlariSigdir(ListView1);
}

// List columns 0 to 9 go to the fields S1 to S10: TUTAR, column 6, lands in S7 and is printed by
// Memo24. The table's S11 to S13 get no value. Memo14 and Memo15 repeat the labels, which cover
// the whole list even when only some rows are ticked.
void CariAraligi::Button7_Click() {
    // The three kinds of collections print through one template with the same memos.
    FinansOrtak::ListeyiBas(ListView1,
                            {ayar_.sablon,
                             13,
                             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                             {{QStringLiteral("Memo1"), QStringLiteral("S1")},
                              {QStringLiteral("Memo2"), QStringLiteral("S2")},
                              {QStringLiteral("Memo3"), QStringLiteral("S3")},
                              {QStringLiteral("Memo21"), QStringLiteral("S4")},
                              {QStringLiteral("Memo22"), QStringLiteral("S5")},
                              {QStringLiteral("Memo23"), QStringLiteral("S6")},
                              {QStringLiteral("Memo24"), QStringLiteral("S7")},
                              {QStringLiteral("Memo25"), QStringLiteral("S8")},
                              {QStringLiteral("Memo17"), QStringLiteral("S9")},
                              {QStringLiteral("Memo19"), QStringLiteral("S10")}},
                             {{QStringLiteral("Memo14"), Label5->text()},
                              {QStringLiteral("Memo15"), Label1->text()},
                              {QStringLiteral("Memo27"), Bicim::Tarih(DTPicker1->date())},
                              {QStringLiteral("Memo28"), Bicim::Tarih(DTPicker2->date())},
                              {QStringLiteral("Memo8"), Oturum::FirmaAdi()}}});
}

// The factor 1 keeps the stored sign, and false leaves out the option buttons and the chart, so
// Kod gives 5555 here.
GunlukUygulamalar::GunlukUygulamalar()
    : CariAraligi({"GunlukUygulamalar", QStringLiteral("GÜNLÜK UYGULAMA LİSTESİ"),
                   QStringLiteral("GÜNLÜK UYGULAMALAR"), 1, QStringLiteral("uygulamalar.fr3"), 2900, false}) {}

// The factor -1 turns the sign round: an amount stored as -250 is shown and added as 250.
Tahsilatlar::Tahsilatlar()
    : CariAraligi({"Tahsilatlar", QStringLiteral("GÜNLÜK TAHSİLATLAR"), QStringLiteral("GÜNLÜK TAHSİLATLAR"), -1,
                   QStringLiteral("tahsilatlar.fr3"), 3100, true}) {}

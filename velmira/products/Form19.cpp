/*
 * Shows the product sales of all members between two dates, with their count and total, and prints
 * them or opens the yearly chart. The two date boxes are the only input: SatislariYukle reads
 * both, queries the range and refills the list and the two figures. The constructor sets today's
 * date in both boxes and loads once itself; from then on each change of a date reloads. Columns
 * and print fields come from the helpers in Form17, here with the member's name as the ninth
 * column.
 */
#include "Form19.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Form17.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "finance/FinansOrtak.h"
#include "finance/YillikGrafikPenceresi.h"
#include "products/cekirdek/Satislar.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Form19::Form19() {
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("GÜNLÜK SATIŞLAR raporu"));
    // The window has three parts: this top strip, the list and the bottom strip. The strips
    // arrange their own contents with layouts, while resizeEvent places the three parts against
    // each other.
    ust_ = new QWidget(this);
    alt_ = new QWidget(this);

    using FinansOrtak::Etiket;
    Label1 = Etiket(ust_, QStringLiteral("GÜNLÜK SATIŞLAR"), "Label1");
    FinansOrtak::AfisYap(Label1, 1.4);
    auto *aralik = new QGroupBox(QStringLiteral("Tarih Aralığı"), ust_);
    DTPicker1 = TarihKutusu(aralik, "DTPicker1");
    DTPicker2 = TarihKutusu(aralik, "DTPicker2");
    auto *a = new QHBoxLayout(aralik);
    a->addWidget(DTPicker1);
    a->addWidget(DTPicker2);
    auto *ustDuzen = new QHBoxLayout(ust_);
    ustDuzen->setContentsMargins(8, 8, 8, 6);
    ustDuzen->addWidget(Label1);
    ustDuzen->addSpacing(24);
    ustDuzen->addWidget(aralik);
    ustDuzen->addStretch();

    ListView1 = Yap(new ListView, "ListView1");
    // With true the list has nine columns. SatislariYukle must therefore give nine cells a row,
    // and the print below names columns 0 to 8.
    SatisSutunlari(ListView1, true);
    ListView1->IsaretKutulari(true);

    Label2 = Etiket(alt_, QStringLiteral("0"), "Label2", true);
    Label4 = Etiket(alt_, QStringLiteral("0,00"), "Label4", true);
    auto dugme = [this](const QString &yazi, const char *ad) { return FinansOrtak::Dugme(alt_, yazi, ad); };
    Button7 = dugme(QStringLiteral("&Döküm Al"), "Button7");
    Button8 = dugme(QStringLiteral("Tümünü &Seç"), "Button8");
    Button10 = dugme(QStringLiteral("Tümünü &Bırak"), "Button10");
    Button1 = dugme(QStringLiteral("&Grafiksel Raporlama"), "Button1");
    Button6 = dugme(QStringLiteral("&Kapat -ESC-"), "Button6");
    auto *sayilar = new QHBoxLayout;
    sayilar->addWidget(new QLabel(QStringLiteral("İşlem Sayısı"), alt_));
    sayilar->addWidget(Label2);
    sayilar->addSpacing(20);
    sayilar->addWidget(new QLabel(QStringLiteral("Toplam Tutar"), alt_));
    sayilar->addWidget(Label4);
    sayilar->addStretch();
    auto *dugmeler = new QHBoxLayout;
    // The print, tick and chart buttons stand together on the left; the stretch added after them
    // pushes the close button to the right edge.
    for (QPushButton *b : {Button7, Button8, Button10, Button1})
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
    connect(Button8, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button10, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    // The chart window is fetched only when the button is pressed, so opening this window does not
    // create it.
    connect(Button1, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<grafik_satis>()); });
    connect(Button7, &QPushButton::clicked, this, [this] {
        // Column 8, the member's name, goes to field S9 and so to Memo17. That memo is taken here,
        // which is why the count is printed in Memo26, unlike in Form17. The dates are read at the
        // click and match the list, since every change of a date has already reloaded it.
        FinansOrtak::ListeyiBas(ListView1, {QStringLiteral("satislar.fr3"),
                                            13,
                                            {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                            SatisAlanlari(true),
                                            {{QStringLiteral("Memo26"), Label2->text()},
                                             {QStringLiteral("Memo30"), Label4->text()},
                                             {QStringLiteral("Memo27"), Bicim::Tarih(DTPicker1->date())},
                                             {QStringLiteral("Memo28"), Bicim::Tarih(DTPicker2->date())},
                                             {QStringLiteral("Memo8"), Oturum::FirmaAdi()}}});
    });

    // Both dates are today, so the window opens with the sales of a single day.
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    SatislariYukle();
    // Connected after the opening's own settings: only the user's changes reload.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Form19::SatislariYukle);
    // The slot takes no date and reads both boxes itself, so one method serves either signal.
    // Changing both ends of the range loads twice, once for each box.
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Form19::SatislariYukle);
}

void Form19::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    FinansOrtak::Yerlestir(ust_, ListView1, alt_, 120, 3100);
}

// The old rows are always replaced, even after a failed read, so the list never shows sales of an
// earlier range under the new dates.
void Form19::SatislariYukle() {
    Satislar::Liste l;
    // A failing read ends the load with an empty list and says why.
    if (!Servis::Veri([&] { l = Satislar::Aralik(DTPicker1->date(), DTPicker2->date()); }))
        l = {};
    QList<ListeSatiri> satirlar;
    satirlar.reserve(l.satislar.size());
    for (const Satislar::Satis &s : l.satislar)
        satirlar << ListeSatiri({s.islem_turu, s.aciklama, s.miktar, s.birim, s.fiyat, s.toplamtutar, s.tarih,
                                 s.urunkodu, s.uyeadi},
                                s.otokod);
    // Each row carries the sale's otokod as its tag beside the nine visible cells.
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    // The count comes from the filled list and the total from the query result, both from the same
    // read. On failure the emptied result gives 0 rows and its own empty total.
    Label2->setText(QString::number(ListView1->SatirSayisi()));
    Label4->setText(Bicim::Tutar(l.toplam));
    SutunlariSigdir(ListView1);
}

/*
 * Shows five money figures and their net for a date range. Yenile checks the two pickers, has
 * Kasa::Hesapla compute the summary, writes its amounts into the labels and then calls
 * KasaNetTutar, which adds up the label texts rather than the summary, so the labels must be
 * written first. The constructor runs Yenile once for today, and later changes of a picker by the
 * user run it again.
 */
#include "GunlukKasa.h"

#include "FinansOrtak.h"
#include "Kutular.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "finance/cekirdek/Finans.h"
#include "finance/cekirdek/Kasa.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GunlukKasa::GunlukKasa() {
    setObjectName(QStringLiteral("GunlukKasa"));
    setWindowTitle(QStringLiteral("GÜNLÜK KASA RAPORU"));

    Label1 = Yap(new QLabel(QStringLiteral("GÜNLÜK KASA RAPORU")), "Label1");
    FinansOrtak::AfisYap(Label1, 1.5);
    Label1->setAlignment(Qt::AlignCenter);

    Frame2 = Yap(new QFrame, "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    framebilgi = new QLabel(QStringLiteral("Tarih Aralığı Seçin"), Frame2);
    framebilgi->setObjectName(QStringLiteral("framebilgi"));
    DTPicker1 = TarihKutusu(Frame2, "DTPicker1");
    DTPicker2 = TarihKutusu(Frame2, "DTPicker2");
    Button12 = new QPushButton(QStringLiteral("Kapat -ESC-"), Frame2);
    Button12->setObjectName(QStringLiteral("Button12"));
    Button12->setToolTip(QStringLiteral("KAPAT"));
    Button12->setAutoDefault(false);
    auto *aralik = new QHBoxLayout(Frame2);
    aralik->addWidget(framebilgi);
    aralik->addWidget(DTPicker1);
    aralik->addWidget(DTPicker2);
    aralik->addStretch();
    aralik->addWidget(Button12);

    Frame1 = Yap(new QFrame, "Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label2 = new QLabel(QStringLiteral("İşlem Tutarları"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont kalin = Label2->font();
    kalin.setBold(true);
    Label2->setFont(kalin);
    auto *tablo = new QGridLayout(Frame1);
    tablo->addWidget(Label2, 0, 0, 1, 2);
    // The next free grid row; ekle fills it and moves it on, storing both new labels in the
    // members passed by reference. The five amounts take rows 1 to 5, the dividing line row 6 and
    // the net row 7.
    int satir = 1;
    auto ekle = [&](QLabel *&baslik, const char *baslikAdi, const QString &yazi, QLabel *&deger,
                    const char *degerAdi) {
        baslik = new QLabel(yazi, Frame1);
        baslik->setObjectName(QLatin1String(baslikAdi));
        deger = new QLabel(QStringLiteral("0,00"), Frame1);
        deger->setObjectName(QLatin1String(degerAdi));
        deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        deger->setFont(kalin);
        deger->setMinimumWidth(140);
        tablo->addWidget(baslik, satir, 0);
        tablo->addWidget(deger, satir, 1);
        ++satir;
    };
    ekle(Label7, "Label7", QStringLiteral("Tahsilatlar:"), Label9, "Label9");
    ekle(Label12, "Label12", QStringLiteral("Kredi Kartları:"), Label6, "Label6");
    ekle(Label5, "Label5", QStringLiteral("Verilen Borçlar:"), Label4, "Label4");
    ekle(Label8, "Label8", QStringLiteral("Personel Ödem:"), Label10, "Label10");
    ekle(Label3, "Label3", QStringLiteral("Gider İşlemleri:"), Label11, "Label11");
    auto *cizgi = new QFrame(Frame1);
    cizgi->setFrameShape(QFrame::HLine);
    tablo->addWidget(cizgi, satir++, 0, 1, 2);
    ekle(Label17, "Label17", QStringLiteral("Kasa Net Tutar:"), Label16, "Label16");
    Label17->setFont(kalin);

    auto *d = new QVBoxLayout(this);
    d->addWidget(Label1);
    d->addWidget(Frame2);
    d->addWidget(Frame1);
    d->addStretch();
    setMinimumWidth(460);

    IptalDugmesi(Button12);
    connect(Button12, &QPushButton::clicked, this, &QWidget::close);

    // Both ends start on today, so the first refresh covers a single day and passes the range
    // check.
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    Yenile();
    // Connected after the load's own settings: only the user's changes refresh.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &GunlukKasa::Yenile);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &GunlukKasa::Yenile);
}

void GunlukKasa::Yenile() {
    // One check for the whole refresh: every figure is computed over the same
    // range, with one message at most.
    if (DTPicker1->date() > DTPicker2->date()) {
        Servis::Mesaj(QStringLiteral("2. TARİH 1. TARİHTEN KÜÇÜK OLAMAZ!"), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        // Setting the date would otherwise emit dateChanged and run Yenile again inside this call.
        // With 10 May and 3 May picked on 12 May, the second date becomes 12 May and the refresh
        // goes on with 10 to 12 May; with 20 May as the first date, today is still too early and
        // the method returns.
        const QSignalBlocker sessiz(DTPicker2);
        DTPicker2->setDate(Bicim::BugununTarihi());
        // A first date after today: no range to compute, the figures stay.
        if (DTPicker1->date() > DTPicker2->date())
            return;
    }
    // Replaced only when Hesapla returns, so a read that fails part way leaves it as constructed,
    // and the labels are written from that.
    Kasa::Ozet o;
    // A file that cannot be read shows its error; no figure is then shown
    // that leaves part of the money out.
    Servis::Veri([&] { o = Kasa::Hesapla(DTPicker1->date(), DTPicker2->date()); });
    // The label numbers follow no order; the pairs are the ones set by the ekle calls in the
    // constructor.
    Label9->setText(Bicim::Tutar(o.tahsilat));
    Label6->setText(Bicim::Tutar(o.kart));
    Label4->setText(Bicim::Tutar(o.borc));
    Label10->setText(Bicim::Tutar(o.personel));
    Label11->setText(Bicim::Tutar(o.gider));
    KasaNetTutar();
}

// Adding the shown texts keeps the net equal to the sum a reader gets from the screen: two amounts
// of 10.004 appear as 10,00 each and give 20,00, where the unrounded sum would appear as 20,01. No
// sign is changed here, so an amount lowers the net only when its text already carries a minus.
void GunlukKasa::KasaNetTutar() {
    // The figures as shown, two decimals each.
    Label16->setText(Bicim::Tutar(
        Finans::Topla({Label9->text(), Label6->text(), Label4->text(), Label10->text(), Label11->text()})));
}

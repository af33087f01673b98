/*
 * Lists the product sales of the member whose card is open and lets the user cancel or print them.
 * SatisYukle reads the member's key from the open Form3, fills the list and derives the count and
 * total from that one read; SatisIptal and DokumAl then work from the list's rows. The stored key
 * of each sale travels as its row's tag, not as a visible column. SatisSutunlari and SatisAlanlari
 * describe the sale columns and their print fields for other windows too, with an optional ninth
 * column for the member's name.
 */
#include "Form17.h"
#include "Oturum.h"

#include "Araclar.h"
#include "finance/FinansOrtak.h"
#include "account/Form3.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "products/cekirdek/Satislar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// These positions must match the headings in SatisSutunlari and the order of cells in SatisYukle.
// SatisIptal picks the product code and quantity by them and DokumAl the columns to print, so a
// column added in the middle has to be added in all of these places.
enum Sutun { Tur, Aciklama, Miktar, Birim, Fiyat, Toplam, Tarih, Kod };

// The window's measures, from the designer's twips (15 to a pixel); the
// window's outer height holds a caption bar of about 30 pixels.
constexpr int kBaslikYani = 100 / 15;
constexpr int kListeYani = 200 / 15;
// Integer division gives 2300 / 15 = 153, less 30 for the caption bar: 123 pixels of the inner
// height are not the list's.
constexpr int kListeAlti = 2300 / 15 - 30;
constexpr int kListeUst = 32; // the heading's height, above the list

} // namespace

void SatisSutunlari(ListView *liste, bool uyeAdi) {
    QStringList basliklar{QStringLiteral("Satış Türü"),   QStringLiteral("Açıklama"),     QStringLiteral("Miktar"),
                          QStringLiteral("Birim"),        QStringLiteral("Fiyat"),        QStringLiteral("Toplam Tutar"),
                          QStringLiteral("İşlem Tarihi"), QStringLiteral("Ürün Kodu")};
    QList<Qt::Alignment> hizalar{Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignRight, Qt::AlignLeft,
                                 Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft};
    // Heading and alignment are added as a pair to keep both lists the same length. The name goes
    // last so that columns 0 to 7 keep their positions in either form.
    if (uyeAdi) {
        basliklar << QStringLiteral("Üye Adı");
        hizalar << Qt::AlignLeft;
    }
    liste->Basliklar(basliklar, hizalar);
}

QList<QPair<QString, QString>> SatisAlanlari(bool uyeAdi) {
    QList<QPair<QString, QString>> alanlar;
    // The position in this list is the column number, so the fourth entry, Memo21, is bound to S4.
    // Memo17 is the ninth and is left out without the member's name, which leaves that memo free
    // for the sale count in Form17's print.
    const QStringList memolar{"Memo1", "Memo2", "Memo3", "Memo21", "Memo22", "Memo23", "Memo24", "Memo25", "Memo17"};
    for (int i = 0; i < (uyeAdi ? 9 : 8); ++i)
        alanlar.append({memolar[i], QStringLiteral("S%1").arg(i + 1)});
    return alanlar;
}

Form17::Form17() {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("ÜYE İÇİN YAPILMIŞ ÜRÜN SATIŞLARI"));
    baslik = Yap(new QLabel(QStringLiteral("ÜYE İÇİN YAPILMIŞ ÜRÜN SATIŞLARI")), "baslik");
    QFont kalin = font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    baslik->setAlignment(Qt::AlignCenter);
    ListView2 = Yap(new ListView, "ListView2");
    SatisSutunlari(ListView2, false);
    ListView2->IsaretKutulari(true);
    Label2 = Yap(new QLabel(QStringLiteral("0")), "Label2");
    Label4 = Yap(new QLabel(QStringLiteral("0,00")), "Label4");
    for (QLabel *l : {Label2, Label4})
        l->setFont(kalin);
    Button4 = Yap(new QPushButton(QStringLiteral("İP&TAL ET")), "Button4");
    Button12 = Yap(new QPushButton(QStringLiteral("&DÖKÜM AL")), "Button12");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    for (QPushButton *b : {Button4, Button12, Button2})
        b->setAutoDefault(false);
    IptalDugmesi(Button2);

    // The count, the total and the buttons under the list; the heading and
    // the list follow the window's size (Yerlesim).
    alt_ = new QWidget(this);
    // Only the bottom strip has a layout of its own. The window has none, which is why Yerlesim
    // must place the strip, the list and the heading by hand.
    auto *alt = new QHBoxLayout(alt_);
    alt->addWidget(new QLabel(QStringLiteral("Satış Sayısı")));
    alt->addWidget(Label2);
    alt->addSpacing(16);
    alt->addWidget(new QLabel(QStringLiteral("Satış Toplamı")));
    alt->addWidget(Label4);
    alt->addStretch();
    alt->addWidget(Button4);
    alt->addWidget(Button12);
    alt->addWidget(Button2);
    setMinimumSize(520, 240);
    resize(1000, 520);

    connect(Button4, &QPushButton::clicked, this, &Form17::SatisIptal);
    connect(Button12, &QPushButton::clicked, this, &Form17::DokumAl);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because it writes to the list and both labels, which must exist by then.
    SatisYukle();
}

void Form17::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    Yerlesim();
}

// At 1000 by 520 the heading is 994 wide and the list 987 by 397, starting at y = 32. The list
// therefore ends at 429 and the strip gets the remaining 91 pixels.
void Form17::Yerlesim() {
    const int w = width(), h = height();
    // The heading is 100 twips narrower than the window, the list 200 twips
    // narrower and 2300 twips lower than its outer height (caption bar
    // included); a size that cannot be applied is skipped.
    const int baslikEni = w - kBaslikYani, listeEni = w - kListeYani, listeBoyu = h - kListeAlti;
    if (baslikEni > 0)
        baslik->setGeometry(kBaslikYani / 2, 0, baslikEni, kListeUst);
    if (listeEni > 0 && listeBoyu > 0)
        ListView2->setGeometry(kListeYani / 2, kListeUst, listeEni, listeBoyu);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The list's actual
    // geometry is read, so the strip follows the list even when its new size was skipped.
    const int altUst = ListView2->geometry().bottom() + 1;
    alt_->setGeometry(0, altUst, w, qMax(0, h - altUst));
}

void Form17::SatisYukle() {
    // A user without the cancel right keeps the button off, also in a copy
    // the card loaded again without showing it.
    YetkileriUygula(this);
    // The pointer is null when there is no card window; nothing is read then and the list is shown
    // empty.
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    Satislar::Liste l;
    // A failing read leaves the list empty, the count 0 and the total 0,00.
    try {
        if (kart)
            l = Satislar::UyeSatislari(kart->access_kodu->text());
    } catch (const VeriHatasi &) {
        l = {};
    }
    QList<ListeSatiri> satirlar;
    satirlar.reserve(l.satislar.size());
    for (const Satislar::Satis &s : l.satislar)
        satirlar << ListeSatiri({s.islem_turu, s.aciklama, s.miktar, s.birim, s.fiyat, s.toplamtutar, s.tarih,
                                 s.urunkodu},
                                s.otokod);
    // The count is taken from the list afterwards, so the rows have to be in place before Label2
    // is set.
    ListView2->Doldur(std::move(satirlar));
    if (ListView2->SatirSayisi() > 0)
        ListView2->SeciliSatiriYap(0);
    Label4->setText(Bicim::Tutar(l.toplam));
    Label2->setText(QString::number(ListView2->SatirSayisi()));
    SutunlariSigdir(ListView2);
}

void Form17::SatisIptal() {
    // The row number is fixed before the cancellation and used for the key, the code and the
    // quantity, so all three come from the same sale.
    const int satir = ListView2->SeciliSatir();
    if (ListView2->SatirSayisi() == 0 || satir < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM YOK!"), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    bool geriYuklendi = false;
    // Stock and sale change together or not at all.
    if (Servis::Veri([&] {
            geriYuklendi = Satislar::SatisIptal(ListView2->Etiket(satir).toString(), ListView2->Metin(satir, Kod),
                                                ListView2->Metin(satir, Miktar));
        }) &&
        geriYuklendi)
        Servis::Mesaj(QStringLiteral("SEÇİLEN SATIŞ İPTAL EDİLECEK VE STOKLARA GERİ YÜKLENECEK."),
                      QStringLiteral("UYARI"), Servis::Simge::Bilgi);
    // Runs after a failure too, so the list shows what is stored rather than what was attempted.
    SatisYukle();
}

void Form17::DokumAl() {
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    // The member's code and name are blank without an open card. Memo33 and Memo17 repeat the
    // total and count that SatisYukle wrote for the whole list.
    FinansOrtak::ListeyiBas(ListView2, {QStringLiteral("uye_satis.fr3"),
                                        13,
                                        {Tur, Aciklama, Miktar, Birim, Fiyat, Toplam, Tarih, Kod},
                                        SatisAlanlari(false),
                                        {{QStringLiteral("Memo30"), kart ? kart->uye_kodu->text() : QString()},
                                         {QStringLiteral("Memo32"), kart ? kart->uye_adi->text() : QString()},
                                         {QStringLiteral("Memo33"), Label4->text()},
                                         {QStringLiteral("Memo17"), Label2->text()},
                                         {QStringLiteral("Memo8"), Oturum::FirmaAdi()}}});
}

/*
 * Builds the booking window, where appointments for one member are collected in a basket and
 * handed over for storing in one call. The opener supplies the member's labels; activation
 * prepares the basket, the end date and the status names. EkBilgilerTamam checks the window's own
 * required value, SepetSatiri turns the boxes into one row of ten texts, and SepetiYaz reads those
 * rows back by column number. Headings, row and reading must therefore keep the same column order.
 */
#include "Randevu_Ekle.h"

#include "Araclar.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "account/Form3.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"
#include "finance/FinansOrtak.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The basket's columns after the shared ones.
enum { Durum = 7, Bitis, Cep };

// Joins a date and a time picker into one text. The begin and the end both pass through here, so
// the two columns have the same form.
QString an(const QDateEdit *gun, const QTimeEdit *saat) {
    return Bicim::TarihSaat(QDateTime(gun->date(), saat->time()));
}

} // namespace

Randevu_Ekle::Randevu_Ekle() {
    setObjectName(QStringLiteral("Randevu_Ekle"));
    setWindowTitle(QStringLiteral("ÜYE RANDEVU EKLEME FORMU"));
    KapanirkenHareketYaz(true);
    KontrolleriKur();
    resize(1100, 720);
}

void Randevu_Ekle::KontrolleriKur() {
    QFont kalin = font();
    kalin.setBold(true);
    auto dugme = [this](const char *ad, const QString &metin) { return FinansOrtak::Dugme(this, metin, ad, 30); };

    // The member.
    access_kodu = Yap(new QLabel, "access_kodu");
    // Carries the member's key from the opener to SepetiYaz; it is in no layout and is not meant
    // to be seen.
    access_kodu->hide();
    uye_kodu = Yap(new QLabel(QStringLiteral("ÜYE KODU")), "uye_kodu");
    uye_adi = Yap(new QLabel(QStringLiteral("ÜYE ADI")), "uye_adi");
    for (QLabel *l : {uye_kodu, uye_adi})
        l->setFont(kalin);
    auto *uye = new QHBoxLayout;
    uye->addWidget(new QLabel(QStringLiteral("ÜYE KODU:")));
    uye->addWidget(uye_kodu);
    uye->addSpacing(24);
    uye->addWidget(new QLabel(QStringLiteral("ÜYE ADI:")));
    uye->addWidget(uye_adi, 1);

    // The catalogue.
    auto *katalog = new QGroupBox(QStringLiteral("TANIMLI UYGULAMA LİSTESİ"));
    auto *k = new QVBoxLayout(katalog);
    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("UYGULAMA ADI"), QStringLiteral("FİYATI")}, {Qt::AlignLeft, Qt::AlignRight});
    ListView1->setColumnWidth(0, 230);
    ListView1->setColumnWidth(1, 90);
    ListView1->setMinimumWidth(340);
    k->addWidget(ListView1);

    // The appointment's boxes.
    auto *bilgi = new QGroupBox(QStringLiteral("RANDEVU BİLGİLERİ"));
    auto *g = new QGridLayout(bilgi);
    g->setVerticalSpacing(6);
    uygulama = Yap(new QLineEdit, "uygulama");
    // The user cannot type a treatment name here, yet SepetSatiri takes this text as it stands, so
    // the box must be filled from code.
    uygulama->setEnabled(false);
    uygulama->setReadOnly(true);
    fiyat = Yap(new QLineEdit(QStringLiteral("0,00")), "fiyat");
    fiyat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(fiyat);
    OdaktaTumunuSec(fiyat);
    Combo1 = Yap(new QComboBox, "Combo1");
    Combo2 = Yap(new QComboBox, "Combo2");
    Combo3 = Yap(new QComboBox, "Combo3");
    Combo5 = Yap(new QComboBox, "Combo5");
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo5})
        c->setMaxVisibleItems(20);
    islemiyapanlbl = Yap(new QLabel, "islemiyapanlbl");
    islemiyapanlbl->setFont(kalin);
    tarih = TarihKutusu(this, "tarih");
    bitistarihi = TarihKutusu(this, "bitistarihi");
    Saat = Yap(new QTimeEdit(QTime(10, 0)), "Saat");
    bitissaati = Yap(new QTimeEdit(QTime(10, 0)), "bitissaati");
    for (QTimeEdit *t : {Saat, bitissaati})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    const QList<QPair<QString, QWidget *>> satirlar{{QStringLiteral("UYGULAMA ADI"), uygulama},
                                                    {QStringLiteral("FİYATI"), fiyat},
                                                    {QStringLiteral("BÖLGE"), Combo1},
                                                    {QStringLiteral("SEANS"), Combo2},
                                                    {QStringLiteral("ESTETİSYEN"), Combo3},
                                                    {QStringLiteral("RANDEVU DURUMU"), Combo5},
                                                    {QStringLiteral("İŞLEMİ YAPAN"), islemiyapanlbl},
                                                    {QStringLiteral("RANDEVU TARİHİ"), tarih},
                                                    {QStringLiteral("RAND.SAATİ"), Saat},
                                                    {QStringLiteral("BİTİŞ TARİHİ"), bitistarihi},
                                                    {QStringLiteral("BİTİŞ SAATİ"), bitissaati}};
    for (const auto &[yazi, kutu] : satirlar)
        FormSatiri(g, yazi, kutu);
    // The boxes take the spare width and the captions keep theirs.
    g->setColumnStretch(1, 1);
    MyButton6 = dugme("MyButton6", QStringLiteral("Randevu &Ekle"));
    MyButton6->setToolTip(QStringLiteral("YAPILACAK UYGULAMALARI SEÇİP EKLEYİN"));
    MyButton1 = dugme("MyButton1", QStringLiteral("Sepetten &Çıkart"));
    auto *sepetDugmeleri = new QHBoxLayout;
    sepetDugmeleri->addWidget(MyButton6);
    sepetDugmeleri->addWidget(MyButton1);
    // With eleven entries, in rows 0 to 10, this is row 11. There is no title row here, so unlike
    // the panel in the list of all members no 1 is added.
    g->addLayout(sepetDugmeleri, satirlar.size(), 0, 1, 2);
    // The empty row 12 takes the spare height, which keeps the entries together at the top.
    g->setRowStretch(satirlar.size() + 1, 1);

    // The basket with its total and count.
    auto *sepet = new QGroupBox(QStringLiteral("ÜYE RANDEVU SEPETİ"));
    auto *s = new QVBoxLayout(sepet);
    ListView2 = Yap(new ListView, "ListView2");
    // The position of a heading is its column number: RANDEVU DURUMU is the eighth, so Durum is 7,
    // followed by Bitis at 8 and Cep at 9. A column added in the middle must be added to the
    // enums, SepetSatiri and SepetiYaz too. The sixth alignment, right, falls on FİYAT.
    ListView2->Basliklar({QStringLiteral("UYGULAMA ADI"), QStringLiteral("BÖLGE"), QStringLiteral("SEANS"),
                          QStringLiteral("ESTETİSYEN"), QStringLiteral("İSLEMİ YAPAN"), QStringLiteral("FİYAT"),
                          QStringLiteral("TARİH"), QStringLiteral("RANDEVU DURUMU"), QStringLiteral("BİTİŞ TARİHİ"),
                          QStringLiteral("Cep Telefonu")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    s->addWidget(ListView2);
    Label20 = Yap(new QLabel(QStringLiteral("0,00")), "Label20");
    Label19 = Yap(new QLabel(QStringLiteral("0")), "Label19");
    for (QLabel *l : {Label20, Label19}) {
        l->setFont(kalin);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves the width of a large amount plus 8 pixels, so the line does not shift as the
        // total grows from 0,00. It must follow setFont, because the bold font is wider and
        // fontMetrics measures the font set at that moment.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999,99")) + 8);
    }
    MyButton2 = dugme("MyButton2", QStringLiteral("&Onayla"));
    MyButton3 = dugme("MyButton3", QStringLiteral("&Kapat -ESC-"));
    auto *alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Sepetin Toplamı")));
    alt->addWidget(Label20);
    alt->addSpacing(24);
    alt->addWidget(new QLabel(QStringLiteral("İşlem Sayısı")));
    alt->addWidget(Label19);
    alt->addStretch();
    alt->addWidget(MyButton2);
    alt->addWidget(MyButton3);
    s->addLayout(alt);

    auto *ust = new QHBoxLayout;
    ust->addWidget(katalog, 1);
    ust->addWidget(bilgi, 1);
    auto *d = new QVBoxLayout(this);
    d->addLayout(uye);
    d->addLayout(ust, 3);
    d->addWidget(sepet, 2);

    IptalDugmesi(MyButton3);
    // Kept last because the lists, boxes and buttons of the basket all exist only from here on.
    SepetBagla();
}

// ---- loading ----------------------------------------------------------------------

// The window has no window of its own over it, so this runs once per opening.
void Randevu_Ekle::Etkinlesti() {
    // The shared basket part comes first, then what this window adds to it: the end date and the
    // status names.
    SepetiHazirla();
    bitistarihi->setDate(Bicim::BugununTarihi());
    RandevuDurumuYukle();
}

void Randevu_Ekle::RandevuDurumuYukle() { SecimleriTablodanDoldur(Combo5, Randevu::Durumlar()); }

// ---- the basket ------------------------------------------------------------------

bool Randevu_Ekle::EkBilgilerTamam() {
    // The status is the one added value that is refused when missing: the end pickers hold a date
    // and a time from the start, and SepetSatiri accepts an empty phone number.
    if (!Combo5->currentText().isEmpty())
        return true;
    Servis::Mesaj(QStringLiteral("RANDEVU DURUMU GİRMEDİNİZ."), QStringLiteral("UYARI"), Servis::Simge::Dur);
    // Puts the user on the box to fill once the message is closed; the false returned tells the
    // caller that the entry is incomplete.
    Combo5->setFocus();
    return false;
}

// Gives the boxes as one basket row, in the order of ListView2's headings: the price is at 5, the
// begin at 6, the status at 7, the end at 8 and the phone at 9. The values are texts as displayed,
// not parsed here.
QStringList Randevu_Ekle::SepetSatiri() const {
    // The phone number comes from the member's card window. If that window does not exist, the
    // pointer is null and an empty text takes the last place, so the row still has ten cells.
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    return {uygulama->text(),      Combo1->currentText(),  Combo2->currentText(),
            Combo3->currentText(), islemiyapanlbl->text(), fiyat->text(),
            an(tarih, Saat),       Combo5->currentText(),  an(bitistarihi, bitissaati),
            kart ? kart->ceptel->text() : QString()};
}

// Collects the rows of the basket and passes them on together with the member. It goes through all
// rows, selected or not, so what is written is what the basket shows.
void Randevu_Ekle::SepetiYaz() {
    // The Randevu:: prefix is needed: inside this class the plain name SepetSatiri means the
    // method above.
    QList<Randevu::SepetSatiri> sepet;
    for (int r = 0; r < ListView2->SatirSayisi(); ++r) {
        auto m = [&](int c) { return ListView2->Metin(r, c); };
        // Filled by position, so the order must match the members of Randevu::SepetSatiri. Each
        // value is a cell's text, and two swapped cells would still compile.
        sepet.append({m(Uygulama), m(Bolge), m(Seans), m(Estetisyen), m(IslemiYapan), m(Fiyat), m(Tarih), m(Durum),
                      m(Bitis), m(Cep)});
    }
    // Not wrapped in Servis::Veri, unlike the calls in the list windows, so an exception raised
    // here passes on to the caller. An empty basket is handed over as an empty list.
    Randevu::RandevulariYaz({access_kodu->text(), uye_kodu->text(), uye_adi->text()}, sepet);
}

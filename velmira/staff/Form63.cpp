/*
 * Collects one staff record in a form and stores it as a new record or over an existing one. The
 * text of islem picks the path: Kaydet checks the fields, then calls PersonelGuncelle when
 * GuncellemeyeAc has set the edit mode, or PersonelEkle otherwise, and has an open staff list
 * reloaded. The status and department choices come from Form66, whose Yuklendi signals fill Combo1
 * and Combo2.
 */
#include "Form63.h"

#include "Form62.h"
#include "Form66.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "cekirdek/Bicim.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kGuncelle = QStringLiteral("GUNCELLE");
const QString kUyari = QStringLiteral("UYARI");
} // namespace

Form63::Form63() {
    setObjectName(QStringLiteral("Form63"));
    setWindowTitle(QStringLiteral("PERSONEL EKLE"));
    KapanirkenHareketYaz(true);

    auto *baslik = Yap(new QLabel(QStringLiteral("PERSONEL BİLGİLERİNİ GİRİNİZ")), "Label11");
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    baslik->setFont(kalin);

    auto kutu = [this](const char *ad) { return Yap(new QLineEdit, ad); };
    Text1 = kutu("Text1");
    Text2 = kutu("Text2");
    Text3 = kutu("Text3");
    Text4 = kutu("Text4");
    Text5 = kutu("Text5");
    Text6 = kutu("Text6");
    Text7 = kutu("Text7");
    Text8 = kutu("Text8");
    Text9 = kutu("Text9");
    Text10 = Yap(new QPlainTextEdit, "Text10");
    // Tab moves to the next field instead of putting a tab character in the address.
    Text10->setTabChangesFocus(true);
    Text10->setMaximumHeight(64);
    DTPicker1 = TarihKutusu(this, "DTPicker1");
    Combo1 = Yap(new QComboBox, "Combo1");
    Combo2 = Yap(new QComboBox, "Combo2");
    Text7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SayiFiltresiKur(Text7);

    Button1 = Yap(new QPushButton(QStringLiteral("KAYDET -F2-")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    Button4 = Yap(new QPushButton(QStringLiteral("+")), "Button4");
    Button4->setToolTip(QStringLiteral("STATÜ VE DEPARTMAN EKLEYİN"));
    Button4->setFixedWidth(32);
    for (QPushButton *b : {Button1, Button2, Button4})
        b->setAutoDefault(false);
    islem = Yap(new QLabel(QStringLiteral("Hangi İşlem?")), "islem");
    islem->hide();

    // Two columns of fields, each caption above its box.
    auto *izgara = new QGridLayout;
    izgara->setHorizontalSpacing(18);
    // Each field takes two grid rows, the caption in sira * 2 and the box below it: SİGORTA with
    // sira 6 uses rows 12 and 13. A yaninda widget shares the box's row, as the + button does
    // beside Combo1.
    auto alan = [&](int sutun, int sira, const QString &etiket, QWidget *w, QWidget *yaninda = nullptr) {
        izgara->addWidget(new QLabel(etiket, this), sira * 2, sutun);
        if (yaninda) {
            auto *satir = new QHBoxLayout;
            satir->addWidget(w, 1);
            satir->addWidget(yaninda);
            izgara->addLayout(satir, sira * 2 + 1, sutun);
        } else {
            izgara->addWidget(w, sira * 2 + 1, sutun);
        }
    };
    alan(0, 0, QStringLiteral("ADI SOYADI"), Text1);
    alan(0, 1, QStringLiteral("TC KİMLİK"), Text2);
    alan(0, 2, QStringLiteral("EV TELEFONU"), Text3);
    alan(0, 3, QStringLiteral("CEP TELEFONU"), Text4);
    alan(0, 4, QStringLiteral("E-MAİL"), Text5);
    alan(0, 5, QStringLiteral("GİRİŞ TARİHİ"), DTPicker1);
    alan(0, 6, QStringLiteral("SİGORTA"), Text6);
    alan(1, 0, QStringLiteral("STATÜ"), Combo1, Button4);
    alan(1, 1, QStringLiteral("DEPARTMAN"), Combo2);
    alan(1, 2, QStringLiteral("MAAŞ"), Text7);
    alan(1, 3, QStringLiteral("ÖĞRENİM DURUMU"), Text8);
    alan(1, 4, QStringLiteral("MEDENİ DURUM"), Text9);
    izgara->addWidget(new QLabel(QStringLiteral("ADRES"), this), 10, 1);
    // The caption is in row 10, as for sira 5, and the box spans rows 11 to 13, so it ends level
    // with the SİGORTA box.
    izgara->addWidget(Text10, 11, 1, 3, 1);
    izgara->setColumnMinimumWidth(0, 240);
    izgara->setColumnMinimumWidth(1, 240);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addWidget(baslik);
    d->addLayout(izgara);
    d->addSpacing(8);
    d->addLayout(dugmeler);

    IptalDugmesi(Button2);
    TusBagla(Qt::Key_F2, Button1);
    connect(Button1, &QPushButton::clicked, this, &Form63::Kaydet);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    // The connections are renewed before each opening, because Form66 may be a new object by then
    // and changes made in it must reach the two choice lists.
    connect(Button4, &QPushButton::clicked, this, [this] {
        Form66Bagla();
        Servis::ModalGoster(Pencereler::Pencere<Form66>());
    });

    // Load: the status and department lists fill the two choice lists.
    Form66Bagla();
    // The loads must follow Form66Bagla; the other way round their signals would go unheard and
    // both choice lists would start empty.
    Form66 *f = Pencereler::Pencere<Form66>();
    f->Statu_Turu_Yukle();
    f->Departman_Turu_Yukle();
    DTPicker1->setDate(Bicim::BugununTarihi());
    Text7->setText(QStringLiteral("0"));
}

void Form63::Form66Bagla() {
    // The lists' window may have been closed and loaded anew since.
    Form66 *f = Pencereler::Pencere<Form66>();
    // UniqueConnection lets this run again on the same window; without it one load would fill the
    // list several times. Qt supports it for member functions but not for lambdas, hence the two
    // named slots.
    connect(f->Frame5, &TanimCercevesi::Yuklendi, this, &Form63::StatuleriDoldur, Qt::UniqueConnection);
    connect(f->Frame4, &TanimCercevesi::Yuklendi, this, &Form63::DepartmanlariDoldur, Qt::UniqueConnection);
}

void Form63::StatuleriDoldur(const QStringList &adlar) {
    SecimleriDoldur(Combo1, adlar, false);
}

void Form63::DepartmanlariDoldur(const QStringList &adlar) {
    SecimleriDoldur(Combo2, adlar, false);
}

void Form63::GuncellemeyeAc(const QString &kod, const QStringList &satir) {
    using namespace PersonelKayitlari;
    islem->setText(kGuncelle);
    // PersonelGuncelle writes to this stored key, so no field the user edits can change which
    // record is updated.
    duzenlenenKod_ = kod;
    // A value a control cannot take is skipped: an unreadable date leaves the picker as it is.
    const QDateTime giris = Bicim::TarihOku(satir.value(GirisTarihi));
    if (giris.isValid())
        DTPicker1->setDate(giris.date());
    QLineEdit *kutular[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    // This counts on the six columns from AdiSoyadi being in the order of the boxes: i = 0 is
    // Text1 and i = 5 is Text6. Maas + 1 to Maas + 3 below count the same way, so a column put in
    // between would shift the values. An index past the end gives an empty text.
    for (int i = 0; i < 6; ++i)
        kutular[i]->setText(satir.value(AdiSoyadi + i));
    SecimYaz(Combo1, satir.value(Statu), true);
    SecimYaz(Combo2, satir.value(Departman), true);
    Text7->setText(satir.value(Maas));
    Text8->setText(satir.value(Maas + 1));
    Text9->setText(satir.value(Maas + 2));
    Text10->setPlainText(satir.value(Maas + 3));
}

bool Form63::AlanlarTamam() {
    struct Denetim {
        bool eksik;
        QString mesaj;
        QWidget *alan;
    };
    // The order decides which message appears, since the loop stops at the first failure. The
    // empty salary comes before the unreadable one so that a blank box gets its own message.
    const Denetim denetimler[] = {
        {Text1->text().isEmpty(), QStringLiteral("PERSONEL ADI SOYADI GİRMEDİNİZ"), Text1},
        {Text7->text().isEmpty(), QStringLiteral("PERSONEL MAAŞI GİRMEDİNİZ"), Text7},
        // A pasted text or a lone comma is no salary.
        {!PersonelKayitlari::MaasOkunurMu(Text7->text()),
         QStringLiteral("PERSONEL MAAŞI GEÇERLİ BİR SAYI OLMALIDIR."), Text7},
        {Combo1->currentText().isEmpty(), QStringLiteral("PERSONEL STATÜSÜ GİRMEDİNİZ"), Combo1},
        {Combo2->currentText().isEmpty(), QStringLiteral("PERSONEL DEPARTMANI GİRMEDİNİZ"), Combo2},
    };
    for (const Denetim &d : denetimler) {
        if (d.eksik) {
            Servis::Mesaj(d.mesaj, kUyari, Servis::Simge::Dur);
            d.alan->setFocus();
            return false;
        }
    }
    return true;
}

namespace {
// The values fill Kayit by position, so they must keep the order of its members; two texts swapped
// here would still compile.
PersonelKayitlari::Kayit KayitOku(const Form63 *f) {
    return {Bicim::Tarih(f->DTPicker1->date()),
            f->Text1->text(),
            f->Text2->text(),
            f->Text3->text(),
            f->Text4->text(),
            f->Text5->text(),
            f->Text6->text(),
            f->Combo1->currentText(),
            f->Combo2->currentText(),
            f->Text7->text(),
            f->Text8->text(),
            f->Text9->text(),
            f->Text10->toPlainText()};
}

void ListeyiYenile() {
    // VarsaPencere gives null when no staff list is open, and then nothing is reloaded.
    if (Form62 *liste = Pencereler::VarsaPencere<Form62>())
        liste->DetayliAra();
}
} // namespace

bool Form63::PersonelEkle() {
    // The window stays open between saves, so a true left from an earlier add would make a
    // declined one look stored. The return value cannot tell these apart, as declining also
    // returns true.
    eklendi_ = false;
    if (!Servis::Soru(QStringLiteral("PERSONELİ EKLEMEK İSTİYOR MUSUNUZ?")))
        return true;
    if (!Servis::Veri([&] { PersonelKayitlari::Ekle(KayitOku(this)); }))
        return false;
    eklendi_ = true;
    return true;
}

bool Form63::PersonelGuncelle() {
    int degisen = 0;
    // The && keeps Guncellendi from judging degisen after a failed write; otherwise its verdict on
    // the count that Guncelle returned decides the result.
    return Servis::Veri([&] { degisen = PersonelKayitlari::Guncelle(duzenlenenKod_, KayitOku(this)); }) &&
           Servis::Guncellendi(degisen);
}

void Form63::Kaydet() {
    if (!AlanlarTamam())
        return;
    if (islem->text() == kGuncelle) {
        if (!PersonelGuncelle())
            return;
        ListeyiYenile();
        Servis::Mesaj(QStringLiteral("GÜNCELLEME BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
        return;
    }
    // A failed insert has shown its error; the typed values stay for another try.
    if (!PersonelEkle())
        return;
    ListeyiYenile();
    // The date, status and department keep their values for the next record, while the salary ends
    // empty and not at its initial 0.
    for (QLineEdit *k : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9})
        k->clear();
    Text10->clear();
    Text1->setFocus();
    if (eklendi_)
        Servis::Mesaj(QStringLiteral("KAYDETME BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
}

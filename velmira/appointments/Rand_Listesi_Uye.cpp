/*
 * Lists one member's appointments in a date range and starts booking, editing, deleting and
 * printing from there. The opener fills the member labels and the pickers before showing the
 * window; the hidden access_kodu is the key the query uses, while the visible code and name are
 * passed on to the booking window and the print. Activation reads the rights and reloads the rows,
 * so changes made in a window opened from here appear on return. A load clears the selection, and
 * Sil and Guncelle refuse to act until a row is picked again.
 */
#include "Rand_Listesi_Uye.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "RandevuDokumu.h"
#include "Rand_Durumu_Ekle.h"
#include "Randevu_Ekle.h"
#include "Randevu_Guncelle.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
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
// UygulamaYukle inserts this text and the Combo2 handler tests for it; the shared constant keeps
// the two equal.
const QString kTumu = QStringLiteral("1-TÜMÜ");
const QString kUyari = QStringLiteral("UYARI");
} // namespace

Rand_Listesi_Uye::Rand_Listesi_Uye() {
    setObjectName(QStringLiteral("Rand_Listesi_Uye"));
    setWindowTitle(QStringLiteral("ÜYE RANDEVU LİSTESİ"));
    KapanirkenHareketYaz(true);
    QFont kalin = font();
    kalin.setBold(true);
    auto dugme = [this](const char *ad, const QString &metin) { return FinansOrtak::Dugme(this, metin, ad, 30); };

    uye_kodu = Yap(new QLabel(QStringLiteral("ÜYE KODU")), "uye_kodu");
    uye_adi = Yap(new QLabel(QStringLiteral("ÜYE ADI")), "uye_adi");
    // The member's key, used by Yukle and handed on by YeniRandevu. The start text is only a
    // filler, so the opener must set the key before showing the window: Etkinlesti loads with it
    // at once.
    access_kodu = Yap(new QLabel(QStringLiteral("accesss kodu")), "access_kodu");
    access_kodu->hide();
    for (QLabel *l : {uye_kodu, uye_adi})
        l->setFont(kalin);
    auto *uye = new QHBoxLayout;
    uye->addWidget(new QLabel(QStringLiteral("ÜYE KODU:")));
    uye->addWidget(uye_kodu);
    uye->addSpacing(24);
    uye->addWidget(new QLabel(QStringLiteral("ÜYE ADI:")));
    uye->addWidget(uye_adi, 1);

    auto *aralik = new QGroupBox(QStringLiteral("Tarih Aralığı"));
    auto *a = new QHBoxLayout(aralik);
    DTPicker1 = Yap(new QDateEdit, "DTPicker1");
    DTPicker2 = Yap(new QDateEdit, "DTPicker2");
    for (QDateEdit *d : {DTPicker1, DTPicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        a->addWidget(d);
    }
    auto *filtre = new QGroupBox(QStringLiteral("Uygulama Raporu"));
    auto *f = new QHBoxLayout(filtre);
    Combo2 = Yap(new QComboBox, "Combo2");
    Combo2->setMinimumWidth(220);
    Combo2->setMaxVisibleItems(20);
    f->addWidget(Combo2);
    auto *detay = new QGroupBox(QStringLiteral("Detaylı Durum"));
    auto *dg = new QGridLayout(detay);
    Label2 = Yap(new QLabel(QStringLiteral("0,00")), "Label2");
    Label6 = Yap(new QLabel(QStringLiteral("0")), "Label6");
    for (QLabel *l : {Label2, Label6}) {
        l->setFont(kalin);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    dg->addWidget(new QLabel(QStringLiteral("Toplam Bakiye")), 0, 0);
    dg->addWidget(Label2, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Randevu Sayısı")), 1, 0);
    dg->addWidget(Label6, 1, 1);
    auto *ust = new QHBoxLayout;
    ust->addWidget(aralik);
    ust->addWidget(filtre);
    ust->addWidget(detay);
    ust->addStretch();

    ListView1 = Yap(new ListView, "ListView1");
    // Guncelle reads the cells by Randevu's column numbers, so headings and rows must keep that
    // order. The member has no columns here, which makes the end date the tenth column and not the
    // twelfth as in the list of all members; positions after RANDEVU DURUMU do not carry over
    // between the two.
    ListView1->Basliklar({QStringLiteral("İŞLEM"), QStringLiteral("UYGULAMA ADI"), QStringLiteral("BÖLGE"),
                          QStringLiteral("SEANS"), QStringLiteral("ESTETİSYEN"), QStringLiteral("İŞLEMİ YAPAN"),
                          QStringLiteral("TUTAR"), QStringLiteral("TARİH-SAAT"), QStringLiteral("RANDEVU DURUMU"),
                          QStringLiteral("BİTİŞ TARİHİ")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                          Qt::AlignRight});
    // The ticks choose rows for the print only; delete and edit go by the selected row.
    ListView1->IsaretKutulari(true);

    Button13 = dugme("Button13", QStringLiteral("YENİ RANDEVU &EKLE"));
    Button7 = dugme("Button7", QStringLiteral("&RANDEVU SİL"));
    Button8 = dugme("Button8", QStringLiteral("RANDEVU &GÜNCELLE"));
    Button1 = dugme("Button1", QStringLiteral("RANDEVU &DURUMU EKLE"));
    Button12 = dugme("Button12", QStringLiteral("DÖKÜM  &AL"));
    Button39 = dugme("Button39", QStringLiteral("Tümünü Seç -F11-"));
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = dugme("Button40", QStringLiteral("Tümünü Bırak -F12-"));
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    Button10 = dugme("Button10", QStringLiteral("KA&PAT -ESC-"));
    auto *alt = new QHBoxLayout;
    for (QPushButton *b : {Button13, Button7, Button8, Button1, Button12, Button39, Button40})
        alt->addWidget(b);
    alt->addStretch();
    alt->addWidget(Button10);

    auto *d = new QVBoxLayout(this);
    d->addLayout(uye);
    d->addLayout(ust);
    d->addWidget(ListView1, 1);
    d->addLayout(alt);

    IptalDugmesi(Button10);
    TusBagla(Qt::Key_F11, [this] { ListView1->HepsiniIsaretle(true); });
    TusBagla(Qt::Key_F12, [this] { ListView1->HepsiniIsaretle(false); });
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    // These also fire when the opener sets a date that differs from the current one, so a load can
    // run before the window is shown. Etkinlesti loads again, with all values in place.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Rand_Listesi_Uye::RANDEVULARIYUKLE);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Rand_Listesi_Uye::RANDEVULARIYUKLE);
    connect(Combo2, &QComboBox::activated, this, [this] {
        if (Combo2->currentText() == kTumu)
            RANDEVULARIYUKLE();
        else
            SECILIRANDEVULARIYUKLE();
    });
    connect(Button7, &QPushButton::clicked, this, &Rand_Listesi_Uye::Sil);
    connect(Button8, &QPushButton::clicked, this, &Rand_Listesi_Uye::Guncelle);
    // A double click takes the same path as Button8, including its checks of the right and of the
    // selection.
    connect(ListView1, &ListView::ciftTiklandi, this, &Rand_Listesi_Uye::Guncelle);
    connect(Button13, &QPushButton::clicked, this, &Rand_Listesi_Uye::YeniRandevu);
    connect(Button1, &QPushButton::clicked, this,
            [this] { PencereAc(Pencereler::Pencere<Rand_Durumu_Ekle>()); });
    connect(Button12, &QPushButton::clicked, this, &Rand_Listesi_Uye::DokumAl);
    connect(Button10, &QPushButton::clicked, this, &QWidget::close);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Every showing and every return from a window opened here: the flags are
// read again, the unfiltered list and the treatment filter reloaded.
void Rand_Listesi_Uye::Etkinlesti() {
    Button7->setEnabled(YetkiVarMi(QStringLiteral("randsilme")));
    const bool guncelle = YetkiVarMi(QStringLiteral("randupdate"));
    Button8->setEnabled(guncelle);
    // A disabled list takes no mouse input: no row can be picked, ticked or double-clicked, and
    // ticks for the print come only from select-all, by its button or F11.
    ListView1->setEnabled(guncelle);
    // Loaded without a filter to agree with Combo2, which UygulamaYukle leaves with no entry
    // chosen.
    RANDEVULARIYUKLE();
    UygulamaYukle();
}

void Rand_Listesi_Uye::RANDEVULARIYUKLE() { Yukle(QString()); }

// With no entry chosen the box's text is empty, which makes this the same load as
// RANDEVULARIYUKLE.
void Rand_Listesi_Uye::SECILIRANDEVULARIYUKLE() { Yukle(Combo2->currentText()); }

// Reads the member's rows for the range, narrowed to one treatment when a name is given, and
// refreshes list, count and total from that one result.
void Rand_Listesi_Uye::Yukle(const QString &uygulama) {
    Randevu::Liste l;
    const bool okundu = Servis::Veri(
        [&] { l = Randevu::UyeRandevulari(access_kodu->text(), DTPicker1->date(), DTPicker2->date(), uygulama); });
    // A failed read is treated like an empty range: l stays as constructed, so the rows of an
    // earlier range do not stay under the new dates.
    Q_UNUSED(okundu);
    // Counted before the move below empties l.satirlar.
    const int sayi = int(l.satirlar.size());
    ListView1->Doldur(std::move(l.satirlar));
    // No row is selected after a load: delete and edit act only on a row
    // the user picked.
    ListView1->SeciliSatiriYap(-1);
    Label6->setText(QString::number(sayi));
    Label2->setText(Bicim::Tutar(l.toplam));
    SutunlariSigdir(ListView1);
}

// Refills the treatment filter and leaves it with no choice. Setting the index from code does not
// emit activated, so the rows just loaded are not read a second time.
void Rand_Listesi_Uye::UygulamaYukle() {
    SecimleriTablodanDoldur(Combo2, TanimListeleri::Uygulamalar());
    Combo2->insertItem(0, kTumu);
    Combo2->setCurrentIndex(-1);
}

// Deletes the selected appointment after a question. The right is asked for here as well as in
// Etkinlesti, so the method holds even when it is reached without the button.
void Rand_Listesi_Uye::Sil() {
    if (!YetkiVarMi(QStringLiteral("randsilme")))
        return;
    const int satir = ListView1->SeciliSatir();
    // A row number alone is not enough: SatirSeciliMi must confirm that the row is selected. After
    // a load the selection is -1, which ends here with the message.
    if (ListView1->SatirSayisi() == 0 || !ListView1->SatirSeciliMi(satir)) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK RANDEVU YOK"), kUyari, Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("SİLME İŞLEMİNİ ONAYLIYOR MUSUNUZ?"), QString(), Servis::Simge::Soru))
        return;
    // The delete goes by the stored key, not by the row's position, which changes with each load.
    const QString otokod = ListView1->Etiket(satir).toString();
    Servis::Veri([&] { Randevu::RandevuSil(otokod); });
    // Runs whether or not the delete succeeded, so the list shows what is stored. It also drops a
    // treatment filter and the selection.
    RANDEVULARIYUKLE();
}

// Copies the selected row's cells into the edit window's boxes and then opens it. It needs the
// same confirmed selection as Sil.
void Rand_Listesi_Uye::Guncelle() {
    if (!YetkiVarMi(QStringLiteral("randupdate")))
        return;
    const int satir = ListView1->SeciliSatir();
    if (ListView1->SatirSayisi() == 0 || !ListView1->SatirSeciliMi(satir)) {
        Servis::Mesaj(QStringLiteral("GÜNCELLENECEK RANDEVU YOK"), kUyari, Servis::Simge::Bilgi);
        return;
    }
    // satir stays valid for all the reads below because nothing reloads the list between them.
    auto m = [&](int c) { return ListView1->Metin(satir, c); };
    Randevu_Guncelle *g = Pencereler::Pencere<Randevu_Guncelle>();
    Randevu_Guncelle::Sec(g->uygulama_combo, m(Randevu::Uygulama));
    Randevu_Guncelle::Sec(g->bolge_combo, m(Randevu::Bolge));
    Randevu_Guncelle::Sec(g->seans_combo, m(Randevu::Seans));
    Randevu_Guncelle::Sec(g->estetisyen_combo, m(Randevu::Estetisyen));
    // Taken from Oturum and not from the row's İŞLEMİ YAPAN cell, so the window shows the current
    // user and not whoever made the booking.
    g->islemiyapanlbl->setText(Oturum::Kullanici());
    g->fiyat_text->setText(m(Randevu::Tutar));
    // A value that is no date or time leaves its picker as the window's
    // start-up set it.
    RandevuAniniYaz(m(Randevu::TarihSaat), g->tarih_box, g->Saat);
    // Begin and end each have their own pair of pickers, so a text without a date in one leaves
    // the other pair unaffected.
    RandevuAniniYaz(m(Randevu::Bitis), g->bitistarihi, g->bitissaati);
    Randevu_Guncelle::Sec(g->RandevuDurumu_Combo, m(Randevu::Durum));
    PencereAc(g);
}

// Hands the member to the booking window before opening it. Randevu_Ekle::SepetiYaz later stores
// the basket under these three texts, so leaving one out would write it without that part of the
// member.
void Rand_Listesi_Uye::YeniRandevu() {
    Randevu_Ekle *r = Pencereler::Pencere<Randevu_Ekle>();
    r->uye_kodu->setText(uye_kodu->text());
    r->uye_adi->setText(uye_adi->text());
    r->access_kodu->setText(access_kodu->text());
    PencereAc(r);
}

// Nine columns end at RANDEVU DURUMU, so the last two column memos, Memo15 and Memo26, are not
// bound. The member has no column in this list and goes in through two header memos.
void Rand_Listesi_Uye::DokumAl() {
    // The end date is not printed.
    RandevuDokumu(ListView1, QStringLiteral("uye_randevu.fr3"), 9, DTPicker1->date(), DTPicker2->date(),
                  Label2->text(), Label6->text(),
                  {{QStringLiteral("Memo30"), uye_kodu->text()}, {QStringLiteral("Memo32"), uye_adi->text()}});
}

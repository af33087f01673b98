/*
 * Builds the form that edits one appointment and writes the result back to the database. The
 * constructor creates the controls and fills the choice lists, so that stored values can then be
 * selected in them with Sec. A save checks the price and the status, finds the row selected in the
 * appointment list window, takes that row's own text for choices the lists could not show, and
 * passes it all to Randevu::RandevuDuzenle. The save closes the window only after the update has
 * gone through.
 */
#include "Randevu_Guncelle.h"

#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Rand_Listesi_Uye.h"
#include "Servis.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

Randevu_Guncelle::Randevu_Guncelle() {
    setObjectName(QStringLiteral("Randevu_Guncelle"));
    setWindowTitle(QStringLiteral("RANDEVU GÜNCELLE"));
    KapanirkenHareketYaz(true);

    auto *baslik = new QLabel(QStringLiteral("RANDEVU BİLGİLERİNİ GÜNCELLE"), this);
    QFont kalin = font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    baslik->setFont(kalin);

    uygulama_combo = Yap(new QComboBox, "uygulama_combo");
    bolge_combo = Yap(new QComboBox, "bolge_combo");
    seans_combo = Yap(new QComboBox, "seans_combo");
    estetisyen_combo = Yap(new QComboBox, "estetisyen_combo");
    islemiyapan_combo = Yap(new QComboBox, "islemiyapan_combo");
    // The value saved for this field is the text of islemiyapanlbl, which also takes its row in
    // the form, so the list stays out of sight.
    islemiyapan_combo->hide();
    RandevuDurumu_Combo = Yap(new QComboBox, "RandevuDurumu_Combo");
    islemiyapanlbl = Yap(new QLabel, "islemiyapanlbl");
    fiyat_text = Yap(new QLineEdit(QStringLiteral("0,00")), "fiyat_text");
    fiyat_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(fiyat_text);
    OdaktaTumunuSec(fiyat_text);
    tarih_box = TarihKutusu(this, "tarih_box");
    bitistarihi = TarihKutusu(this, "bitistarihi");
    Saat = Yap(new QTimeEdit(QTime(10, 0)), "Saat");
    bitissaati = Yap(new QTimeEdit(QTime(10, 0)), "bitissaati");
    // Seconds are shown because the stored text carries them; a shorter format would hide a part
    // that the save still writes.
    for (QTimeEdit *t : {Saat, bitissaati})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    auto *g = new QGridLayout;
    const QList<QPair<QString, QWidget *>> satirlar{{QStringLiteral("UYGULAMA ADI"), uygulama_combo},
                                                    {QStringLiteral("BÖLGE"), bolge_combo},
                                                    {QStringLiteral("SEANS"), seans_combo},
                                                    {QStringLiteral("ESTETİSYEN"), estetisyen_combo},
                                                    {QStringLiteral("İŞLEMİ YAPAN"), islemiyapanlbl},
                                                    {QStringLiteral("FİYATI"), fiyat_text},
                                                    {QStringLiteral("RANDEVU TARİHİ"), tarih_box},
                                                    {QStringLiteral("RAND. SAATİ"), Saat},
                                                    {QStringLiteral("BİTİŞ TARİHİ"), bitistarihi},
                                                    {QStringLiteral("BİTİŞ SAATİ"), bitissaati},
                                                    {QStringLiteral("RANDEVU DURUMU"), RandevuDurumu_Combo}};
    for (const auto &[yazi, kutu] : satirlar)
        FormSatiri(g, yazi, kutu);
    g->setColumnStretch(1, 1);

    MyButton6 = Yap(new QPushButton(QStringLiteral("&Güncelle")), "MyButton6");
    MyButton3 = Yap(new QPushButton(QStringLiteral("&Kapat -ESC-")), "MyButton3");
    // An auto-default button in a dialog can be pressed by Enter from another field. With it off,
    // Enter in the price box does not save or close the window that way.
    for (QPushButton *b : {MyButton6, MyButton3})
        b->setAutoDefault(false);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(MyButton6);
    dugmeler->addWidget(MyButton3);

    auto *d = new QVBoxLayout(this);
    d->addWidget(baslik);
    d->addLayout(g);
    d->addLayout(dugmeler);

    IptalDugmesi(MyButton3);
    connect(MyButton6, &QPushButton::clicked, this, &Randevu_Guncelle::Randevu_Duzenle);
    connect(MyButton3, &QPushButton::clicked, this, &QWidget::close);

    // The window's load: its lists are filled before the list writes into it.
    UygulamaYukle();
    BolgeYukle();
    SeansYukle();
    EstetisyenYukle();
    islemiyapanYukle();
    RandevuDurumuYukle();
    resize(520, 480);
}

// What a loader reads here limits what Sec can find later: a treatment stored in an appointment
// but no longer in the table leaves the list without a selection.
void Randevu_Guncelle::UygulamaYukle() { SecimleriTablodanDoldur(uygulama_combo, TanimListeleri::Uygulamalar()); }
void Randevu_Guncelle::BolgeYukle() { SecimleriTablodanDoldur(bolge_combo, TanimListeleri::Bolgeler()); }
void Randevu_Guncelle::SeansYukle() { SecimleriTablodanDoldur(seans_combo, TanimListeleri::Seanslar()); }
void Randevu_Guncelle::EstetisyenYukle() {
    SecimleriTablodanDoldur(estetisyen_combo, TanimListeleri::Estetisyenler());
}
void Randevu_Guncelle::islemiyapanYukle() {
    SecimleriTablodanDoldur(islemiyapan_combo, TanimTablosu(QStringLiteral("tanimlar.db"),
                                                            QStringLiteral("ISLEMI_YAPANLAR"),
                                                            QStringLiteral("islemyapan_adi")));
}
// The status names come from the RANDEVULAR table of tanimlar.db, not from the table of the same
// name in data.db that holds the appointments.
void Randevu_Guncelle::RandevuDurumuYukle() { SecimleriTablodanDoldur(RandevuDurumu_Combo, Randevu::Durumlar()); }

// findText returns -1 when nothing matches, and index -1 clears the selection, so an unknown name
// ends like an empty one. The whole text must match, case included: a stored upper-case name does
// not find an entry spelled in lower case.
void Randevu_Guncelle::Sec(QComboBox *liste, const QString &deger) {
    liste->setCurrentIndex(deger.isEmpty() ? -1 : liste->findText(deger, Qt::MatchExactly));
}

void Randevu_Guncelle::Randevu_Duzenle() {
    // RandevuDuzenle runs the same conversion and returns 0 for a price it cannot read. Checking
    // first lets the user be told about the price, instead of the save ending as an update that
    // changed no row.
    if (Bicim::FiyatMetni(fiyat_text->text()).isEmpty()) {
        // An empty box, a lone comma or pasted text: no price to store.
        Servis::Mesaj(QStringLiteral("FİYAT GİRMEDİNİZ."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        fiyat_text->setFocus();
        return;
    }
    // The status has no fallback to the stored row, unlike the four lists below, so an appointment
    // whose status is missing from the list needs a new choice before it can be saved.
    if (RandevuDurumu_Combo->currentText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("RANDEVU DURUMU SEÇMEDİNİZ."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        RandevuDurumu_Combo->setFocus();
        return;
    }
    // The row to change is looked up at save time. Without the list window or a selected row there
    // is no key to update, and the save ends with nothing written.
    const Rand_Listesi_Uye *liste = Pencereler::VarsaPencere<Rand_Listesi_Uye>();
    const int satir = liste ? liste->ListView1->SeciliSatir() : -1;
    if (satir < 0)
        return;
    // The key is in no column; it travels as the row's tag, which the reading of the list sets to
    // otokod.
    const QString otokod = liste->ListView1->Etiket(satir).toString();
    // A list that could not show the stored value keeps it: the row's own
    // treatment, region, session or aesthetician is written back unchanged.
    auto deger = [&](QComboBox *c, int sutun) {
        // Index -1 means that Sec found no entry. For the region list the text then comes from
        // column 2, the value of Randevu::Bolge, so the list window must keep its columns in the
        // order of that enum.
        return c->currentIndex() < 0 ? liste->ListView1->Metin(satir, sutun) : c->currentText();
    };
    // The values are matched to the fields of Duzeltme by position. The first six are all texts,
    // so swapping two of them would still compile and save into the wrong columns.
    const Randevu::Duzeltme d{deger(uygulama_combo, Randevu::Uygulama),
                              deger(bolge_combo, Randevu::Bolge),
                              deger(seans_combo, Randevu::Seans),
                              deger(estetisyen_combo, Randevu::Estetisyen),
                              islemiyapanlbl->text(),
                              fiyat_text->text(),
                              QDateTime(tarih_box->date(), Saat->time()),
                              QDateTime(bitistarihi->date(), bitissaati->time()),
                              RandevuDurumu_Combo->currentText()};
    // Stays 0 unless the update runs. The order of the test matters: Guncellendi judges the count
    // only after Veri has run the statement. When either one fails, the window stays open with the
    // user's entries.
    int degisen = 0;
    if (!Servis::Veri([&] { degisen = Randevu::RandevuDuzenle(otokod, d); }) || !Servis::Guncellendi(degisen))
        return;
    Servis::Mesaj(QStringLiteral("RANDEVU GÜNCELLEME BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    close();
}

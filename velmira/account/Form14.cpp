/*
 * Lists the laser sessions of the open card's member and starts the work on them. CetvelYukle
 * fills the list for the code that KartBaglami gives; entry and edit continue in Form15, which
 * takes the key of the selected row from this list and calls CetvelYukle when it is done. A row's
 * tag is its record key, while its cell texts feed the delete question, the edit fields and the
 * print. The column order therefore has to agree between the headers, Form15 and DokumAl.
 */
#include "Form14.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Form15.h"
#include "Fr_raport_module.h"
#include "KartBaglami.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The list keeps these margins: 220 twips across (both sides), the button bar below.
constexpr int kYanPay = 7;
} // namespace

Form14::Form14() {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Lazer Epilasyon Cetvel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ListView1 = Yap(new ListView, "ListView1");
    // A header's position is the cell index used elsewhere: "Tarih" is column 9, which Form15
    // reads as value 9 and the print binds as S10. Moving or inserting a column shifts all of
    // these.
    ListView1->Basliklar({QStringLiteral("Dosya No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Cinsiyeti"),
                          QStringLiteral("Adresi"), QStringLiteral("Uyg. Bölgesi"), QStringLiteral("Uygulama Adı"),
                          QStringLiteral("Deri Tipi"), QStringLiteral("Uyg.Dal.Boyu"), QStringLiteral("Uyg. Yapan Kod"),
                          QStringLiteral("Tarih"), QStringLiteral("Tedavi Edilen Alan"), QStringLiteral("Tedavi Türü"),
                          QStringLiteral("Atış Gnş"), QStringLiteral("Spot Genş"), QStringLiteral("J/cm2"),
                          QStringLiteral("Atış No"), QStringLiteral("Ek Notlar/Sonuç")});

    DugmeAlani = Yap(new QWidget, "DugmeAlani");
    auto *dugmeler = new QHBoxLayout(DugmeAlani);
    dugmeler->setContentsMargins(0, 0, 0, 0);
    auto dugme = [&](const char *ad, const QString &yazi) {
        auto *b = new QPushButton(yazi, DugmeAlani);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        b->setMinimumHeight(40);
        dugmeler->addWidget(b);
        return b;
    };
    Button1 = dugme("Button1", QStringLiteral("&GİRİŞ YAP -F2-"));
    Button7 = dugme("Button7", QStringLiteral("İŞLEMİ &SİL -F3-"));
    Button8 = dugme("Button8", QStringLiteral("&DÜZELT -F4-"));
    Button12 = dugme("Button12", QStringLiteral("DÖKÜM  &AL -F5-"));
    dugmeler->addStretch();
    Button10 = dugme("Button10", QStringLiteral("KAPAT -ESC-"));

    IptalDugmesi(Button10);
    TusBagla(Qt::Key_F2, Button1);
    TusBagla(Qt::Key_F3, Button7);
    TusBagla(Qt::Key_F4, Button8);
    TusBagla(Qt::Key_F5, Button12);
    TusBagla(Qt::Key_Escape, Button10);
    connect(Button1, &QPushButton::clicked, this, [this] { PencereAc(Pencereler::Pencere<Form15>()); });
    connect(Button7, &QPushButton::clicked, this, &Form14::Sil);
    connect(Button8, &QPushButton::clicked, this, &Form14::Duzelt);
    // A double click goes through the button instead of calling Duzelt directly, so it does
    // nothing while Button8 is disabled.
    connect(ListView1, &ListView::ciftTiklandi, this, [this] { Button8->click(); });
    connect(Button12, &QPushButton::clicked, this, &Form14::DokumAl);
    connect(Button10, &QPushButton::clicked, this, &QWidget::close);

    resize(1200, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The first load needs ListView1, so it comes after the controls are built.
    CetvelYukle();
}

void Form14::CetvelYukle() {
    // A failure is shown and leaves the list empty.
    QList<ListeSatiri> satirlar;
    if (!Servis::Veri([&] { satirlar = LazerCetveli::UyeSatirlari(KartBaglami::UyeKodu()); }))
        satirlar.clear();
    ListView1->Doldur(std::move(satirlar));
    SutunlariSigdir(ListView1);
    ListView1->SeciliSatiriYap(0);
}

void Form14::iSlem_Sil() {
    // Sil calls this inside Servis::Veri, which deals with a failed delete; a direct caller gets
    // no such handling here.
    const int satir = ListView1->SeciliSatir();
    if (satir >= 0)
        LazerCetveli::Sil(ListView1->Etiket(satir).toString());
}

void Form14::Sil() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI!"), QStringLiteral("UYARI!"), Servis::Simge::Dur);
        return;
    }
    const int satir = ListView1->SeciliSatir();
    if (satir < 0)
        return;
    if (!Servis::Soru(QStringLiteral("SEÇİLİ OLAN: ") + ListView1->Metin(satir) +
                      QStringLiteral(" DOSYA NOLU İŞLEMİ SİLİNSİN Mİ?")))
        return;
    // The list is read again after a successful delete; after a failure the rows stay as they
    // were.
    if (Servis::Veri([this] { iSlem_Sil(); }))
        CetvelYukle();
}

void Form14::Duzelt() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÜZELTİLECEK İŞLEM YOK."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    const int satir = ListView1->SeciliSatir();
    if (satir < 0)
        return;
    // The mode and the values go in before PencereAc shows the window, because Form15 chooses
    // between insert and update by the text of hangisi.
    Form15 *giris = Pencereler::Pencere<Form15>();
    giris->hangisi->setText(QStringLiteral("DUZELT"));
    QStringList degerler;
    for (int c = 0; c < LazerCetveli::kSutunSayisi; ++c)
        degerler << ListView1->Metin(satir, c);
    giris->DegerleriYaz(degerler);
    PencereAc(giris);
}

void Form14::DokumAl() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    QString sutunlar;
    // Builds "S1#/S2#/" and so on up to the last column. The S numbers start at 1 while the list's
    // columns start at 0, so cell c belongs to field S(c+1).
    for (int i = 1; i <= LazerCetveli::kSutunSayisi; ++i)
        sutunlar += QStringLiteral("S%1#/").arg(i);
    fr::TabloOlustur(tablo, sutunlar);
    for (int r = 0; r < ListView1->SatirSayisi(); ++r) {
        for (int c = 0; c < LazerCetveli::kSutunSayisi; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), ListView1->Metin(r, c), c == 0);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("uye_cetvel_karti.fr3")), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // Columns 9 to 16, the ones that differ per session, are bound to the repeating band as S10 to
    // S17. Columns 0 to 8 are written once into the header below.
    const QList<QPair<const char *, const char *>> seans{{"Memo1", "S10"},  {"Memo2", "S11"},  {"Memo3", "S12"},
                                                         {"Memo21", "S13"}, {"Memo22", "S14"}, {"Memo23", "S15"},
                                                         {"Memo24", "S16"}, {"Memo25", "S17"}};
    for (const auto &[memo, alan] : seans)
        fr::AlanBagla(QLatin1String(memo), tablo, QLatin1String(alan));
    // The header shows the selected row's file, whatever the other rows hold.
    const int secili = qMax(0, ListView1->SeciliSatir());
    const QList<QPair<const char *, int>> baslik{{"Memo30", 0}, {"Memo32", 1}, {"Memo14", 2},
                                                 {"Memo16", 4}, {"Memo18", 3}, {"Memo20", 5},
                                                 {"Memo28", 6}, {"Memo33", 7}, {"Memo35", 8}};
    for (const auto &[memo, sutun] : baslik)
        fr::MemoYaz(QLatin1String(memo), ListView1->Metin(secili, sutun));
    fr::MemoYaz(QStringLiteral("Memo9"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

void Form14::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    // With a height of 700 and a button bar of 40, the bar starts at 700 - 40 - 7 = 653 and the
    // list is 653 - 14 = 639 high. The list then ends at 646, which leaves 7 pixels above the bar
    // and 7 below it.
    const int dugmeY = height() - DugmeAlani->sizeHint().height() - kYanPay;
    const int g = width() - 2 * kYanPay, h = dugmeY - 2 * kYanPay;
    // In a window too small for a positive size, both parts keep their last geometry.
    if (g > 0 && h > 0) {
        ListView1->setGeometry(kYanPay, kYanPay, g, h);
        DugmeAlani->setGeometry(kYanPay, dugmeY, g, DugmeAlani->sizeHint().height());
    }
}

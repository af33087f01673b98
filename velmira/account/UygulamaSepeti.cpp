#include "UygulamaSepeti.h"
#include "Oturum.h"

#include "Araclar.h"
#include "Form3.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/Veritabani.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void UygulamaSepeti::SepetBagla() {
    connect(ListView1, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { UygulamaSec(i.row()); });
    connect(ListView1, &ListView::ciftTiklandi, this, [this](int satir) {
        UygulamaSec(satir);
        SepeteEkle();
    });
    connect(ListView2, &ListView::ciftTiklandi, this, [this] { SepettenCikart(); });
    connect(MyButton6, &QPushButton::clicked, this, &UygulamaSepeti::SepeteEkle);
    connect(MyButton1, &QPushButton::clicked, this, &UygulamaSepeti::SepettenCikart);
    connect(MyButton2, &QPushButton::clicked, this, &UygulamaSepeti::Onayla);
    connect(MyButton3, &QPushButton::clicked, this, &QWidget::close);
}

void UygulamaSepeti::SepetiHazirla() {
    tarih->setDate(Bicim::BugununTarihi());
    UygulamaYukle();
    BolgeYukle();
    SeansYukle();
    EstetisyenYukle();
    islemiyapanlbl->setText(Oturum::Kullanici());
}

void UygulamaSepeti::UygulamaYukle() {
    // A list that could not be read whole shows nothing rather than part of it.
    QList<ListeSatiri> satirlar;
    const TanimTablosu uygulamalar = TanimListeleri::Uygulamalar();
    if (!Servis::Veri([&] {
            uygulamalar.Gez(TanimTablosu::Sira::Ad, [&](const Satir &k) {
                satirlar << ListeSatiri(QStringList{k[QStringLiteral("uygulama_adi")],
                                                    Bicim::TutarGoster(k[QStringLiteral("uygulama_fiyati")])},
                                        k[QStringLiteral("otokod")]);
            });
        }))
        satirlar.clear();
    ListView1->Doldur(std::move(satirlar));
}

void UygulamaSepeti::BolgeYukle() {
    SecimleriTablodanDoldur(Combo1, TanimListeleri::Bolgeler());
}
void UygulamaSepeti::SeansYukle() {
    SecimleriTablodanDoldur(Combo2, TanimListeleri::Seanslar());
}
void UygulamaSepeti::EstetisyenYukle() {
    SecimleriTablodanDoldur(Combo3, TanimListeleri::Estetisyenler());
}

void UygulamaSepeti::UygulamaSec(int satir) {
    if (satir < 0 || satir >= ListView1->SatirSayisi())
        return;
    uygulama->setText(ListView1->Metin(satir, 0));
    fiyat->setText(ListView1->Metin(satir, 1));
}

void UygulamaSepeti::SepeteEkle() {
    if (uygulama->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("UYGULAMA SEÇMEDİNİZ."), QStringLiteral("UYGULAMA SEÇİN"),
                      Servis::Simge::Dur);
    } else if (Bicim::FiyatMetni(fiyat->text()).isEmpty()) {
        // A lone comma or pasted text is no price: refused like an empty box.
        Servis::Mesaj(QStringLiteral("FİYAT GİRMEDİNİZ."), QStringLiteral("FİYAT GİRİN"), Servis::Simge::Dur);
        fiyat->setFocus();
    } else if (EkBilgilerTamam()) {
        // The price goes in as the box shows it once left, also when the add
        // came by its shortcut key while the box still had the focus.
        TutarBicimle(fiyat);
        ListView2->Ekle(ListeSatiri(SepetSatiri()));
        SutunlariSigdir(ListView2);
        SePeTiTopla();
    }
    // The card shows the member's whole ledger up to today after every add.
    Form3::AcikKartiYenile();
}

void UygulamaSepeti::SepettenCikart() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("ÜYENİN SEPETİNDEN ÇIKARTILACAK UYGULAMA YOK!"),
                      QStringLiteral("UYARI!"), Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView2->SeciliSatir();
    if (!ListView2->SatirSeciliMi(satir))
        return;
    ListView2->Sil(satir);
    SePeTiTopla();
}

void UygulamaSepeti::SePeTiTopla() {
    Label20->setText(Bicim::Tutar(CariIslem::SepetToplami(ListView2->SutunMetinleri(Fiyat))));
    Label19->setText(QString::number(ListView2->SatirSayisi()));
}

void UygulamaSepeti::Onayla() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("ÜYE SEPETİ BOŞ! ÖNCE SEPETE UYGULAMA EKLEYİN"), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"), QString(), Servis::Simge::Soru)) {
        close();
        return;
    }
    // A failure writes none of the basket and keeps it, so a second
    // confirmation cannot write a row twice.
    if (!Servis::Veri([&] { SepetiYaz(); }))
        return;
    Servis::Mesaj(QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    close();
}

/*
 * Gives the member windows their common ground: who the open card's member is, how a list is
 * filled and how a selected row is deleted. The windows pass in their own read, delete and reload
 * steps as functions, and the code here decides when these run and what a failure does. It holds
 * no state; the member is read from Form3 at each call.
 */
#include "KartBaglami.h"
#include "Oturum.h"

#include "Form3.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Araclar.h"
#include "Pencere.h"

#include <QBoxLayout>
#include <QPushButton>

namespace KartBaglami {

QString UyeKodu() {
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    return kart ? kart->access_kodu->text() : QString();
}

UyeNotlari::Kimlik Kimlik() {
    UyeNotlari::Kimlik k;
    k.kisiKodu = UyeKodu();
    k.manuelKodu = Form3::SeciliUye(0);
    k.adiSoyadi = Form3::SeciliUye(1);
    k.kullanici = Oturum::Kullanici();
    return k;
}

// Rows gather in a local list first, so the widget is filled once. Only VeriHatasi is caught;
// another exception leaves before Doldur and the old rows stay.
void SessizDoldur(ListView *liste, const std::function<void(QList<ListeSatiri> &)> &oku) {
    QList<ListeSatiri> okunan;
    try {
        oku(okunan);
    } catch (const VeriHatasi &) {
        // Nothing is said; the rows read before the failure are listed.
    }
    liste->Doldur(std::move(okunan));
}

void SeciliyiSil(ListView *liste, const QString &soru, const std::function<int(const QString &)> &sil,
                 const std::function<void()> &yukle) {
    if (liste->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI!"), QStringLiteral("UYARI!"), Servis::Simge::Dur);
        return;
    }
    const int satir = liste->SeciliSatir();
    if (satir < 0)
        return;
    if (!Servis::Soru(soru))
        return;
    const QString otokod = liste->Etiket(satir).toString();
    // The number `sil` returns is not looked at. The reload depends only on whether Servis::Veri
    // reports success.
    if (Servis::Veri([&] { sil(otokod); }))
        yukle();
}

KayitDugmeleri DugmeleriKur(Pencere *pencere, QBoxLayout *duzen, const QString &silYazisi,
                            const QString &dosyaAdi, const std::function<ListView *()> &liste) {
    auto *cubuk = new QHBoxLayout;
    auto dugme = [&](const char *ad, const QString &yazi) {
        auto *b = new QPushButton(yazi, pencere);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        cubuk->addWidget(b);
        return b;
    };
    KayitDugmeleri d;
    d.onayla = dugme("Button1", QStringLiteral("Onayla"));
    d.sil = dugme("Button4", silYazisi);
    d.aktar = dugme("Button3", QStringLiteral("Excel'e Aktar"));
    cubuk->addStretch();
    d.vazgec = dugme("Button2", QStringLiteral("Vazgeç -Esc-"));
    duzen->addLayout(cubuk);
    pencere->IptalDugmesi(d.vazgec);
    pencere->TusBagla(Qt::Key_F2, d.onayla);
    pencere->TusBagla(Qt::Key_F4, d.sil);
    pencere->TusBagla(Qt::Key_Escape, d.vazgec);
    QObject::connect(d.vazgec, &QPushButton::clicked, pencere, &QWidget::close);
    // The file name and the function are captured by value, because the references passed in may
    // no longer be valid when the button is clicked.
    QObject::connect(d.aktar, &QPushButton::clicked, pencere, [dosyaAdi, liste] {
        ListeAktarimi a;
        a.dosyaAdi = dosyaAdi;
        ListeyiAktar(liste(), a);
    });
    return d;
}

} // namespace KartBaglami

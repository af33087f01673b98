#include "Rand_Durumu_Ekle.h"

#include <QPushButton>

Rand_Durumu_Ekle::Rand_Durumu_Ekle()
    : TanimListesi({.pencereAdi = "Rand_Durumu_Ekle",
                    .baslik = QStringLiteral("RANDEVU DURUMLARI"),
                    .listeBasligi = QStringLiteral("RANDEVU DURUMLARI"),
                    .tablo = QStringLiteral("RANDEVULAR"),
                    .adSutunu = QStringLiteral("randevu_adi"),
                    .adKutusuAdi = "randevu",
                    .adEtiketi = QStringLiteral("RANDEVU DURUMU"),
                    .sutunBasligi = QStringLiteral("RANDEVU DURUMU"),
                    .bosAd = QStringLiteral("RANDEVU DURUMU YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ RANDEVU DURUMU EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK RANDEVU DURUMU YOK"),
                    .silSorusu = QStringLiteral("RANDEVU DURUMUNU SİLMEK İSTİYOR MUSUNUZ?"),
                    // A delete acts on the name the user picked, never on one
                    // the list chose for them.
                    .ilkSatirSecili = false}),
      randevu(AdKutusu) {
    // Only "Kapat" and the close box close this list; Esc does nothing.
    IptalDugmesi(nullptr);
    TusBagla(Qt::Key_Escape, [] {});
    Button10->setToolTip(QStringLiteral("RANDEVU DURUMU EKLE"));
    Button11->setToolTip(QStringLiteral("RANDEVU DURUMU SİL"));
    Button12->setToolTip(QStringLiteral("KAPAT"));
}

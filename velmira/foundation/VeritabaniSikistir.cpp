#include "VeritabaniSikistir.h"

#include "BeklemePenceresi.h"
#include "Servis.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Bakim.h"
#include "cekirdek/Veritabani.h"
#include "cekirdek/YedekArsivi.h"

namespace {

const QString kBasarisiz = QStringLiteral("BAKIM İŞLEMİ YAPILAMADI!\n");

// Compacts one file under the lock already held; the empty text, or what is
// to be shown: the file's name and, for a fault of the disk, what happened
// in words, then the error's number.
QString sikistir(const QString &dosya, BeklemePenceresi *pencere) {
    try {
        Bakim::Sikistir(dosya, [pencere] {
            if (pencere) pencere->Tazele();
        });
    } catch (const VeriHatasi &h) {
        return VeritabaniHatasiMetni(dosya, h.numara(), h.aciklama()) + QLatin1Char(' ') + QString::number(h.numara());
    }
    return {};
}

void hataGoster(const QString &hata) {
    Servis::Mesaj(hata, QStringLiteral("HATA OLUŞTU"), Servis::Simge::Uyari);
}

} // namespace

QStringList SikistirilacakDosyalar() {
    return {QStringLiteral("data.db"),      QStringLiteral("musteriler.db"), QStringLiteral("FRData.db"),
            QStringLiteral("gelirgider.db"), QStringLiteral("notlar.db"),     QStringLiteral("tanimlar.db"),
            QStringLiteral("personeldata.db"), QStringLiteral("personel.db")};
}

bool VeritabaniSikistir(const QString &dosya) {
    // Compaction rewrites the file: no other copy may have it open.
    QString hata;
    if (!OzelKilitle(kBasarisiz, [&] { hata = sikistir(dosya, nullptr); })) return false;
    if (!hata.isEmpty()) hataGoster(hata);
    return hata.isEmpty();
}

void VeritabanlarinaBakimYap() {
    Servis::Mesaj(QStringLiteral("PROGRAMA AİT BÜTÜN VERİTABANLARINA OTOMATİK BAKIM YAPARARAK HIZ VE PERFORMANSI ARTIRIR."),
                  QStringLiteral("BAKIM İŞLEMİ"), Servis::Simge::Bilgi);
    const QStringList dosyalar = SikistirilacakDosyalar();
    QStringList basarisiz, hatalar;
    {
        // The window shows before the lock is taken: the program's events
        // run once more while nothing is held.
        const QString metin = QStringLiteral("VERİTABANLARINA BAKIM YAPILIYOR. LÜTFEN BEKLEYİNİZ.");
        BeklemePenceresi pencere(QStringLiteral("BAKIM İŞLEMİ"), metin);
        pencere.Goster();
        // Compaction rewrites every file: no other copy may have one open.
        const bool alindi = OzelKilitle(kBasarisiz, [&] {
            for (qsizetype i = 0; i < dosyalar.size(); ++i) {
                pencere.MetinYaz(QStringLiteral("%1\n%2 (%3/%4)").arg(metin, dosyalar[i]).arg(i + 1).arg(dosyalar.size()));
                pencere.Ilerleme(i, dosyalar.size());
                const QString hata = sikistir(dosyalar[i], &pencere);
                if (hata.isEmpty()) continue;
                basarisiz << dosyalar[i];
                hatalar << hata;
            }
        });
        if (!alindi) return;
    }
    // Each failed file has its own message, then the run's end.
    for (const QString &hata : std::as_const(hatalar)) hataGoster(hata);
    // A run with a failed file is not reported as done: the closing message
    // names what was left as it was.
    if (!basarisiz.isEmpty()) {
        Servis::Mesaj(QStringLiteral("BAKIM İŞLEMİ TAMAMLANAMADI!\nBAKIM YAPILAMAYAN VERİTABANLARI: ") +
                          basarisiz.join(QStringLiteral(", ")),
                      QStringLiteral("BAKIM İŞLEMİ"), Servis::Simge::Uyari);
        return;
    }
    Servis::Mesaj(QStringLiteral("BAKIM İŞLEMİ TAMAMLANMIŞTIR."), QStringLiteral("İŞLEM TAMAM"), Servis::Simge::Bilgi);
}

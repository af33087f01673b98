#include "VeritabaniSikistir.h"

#include "Servis.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bakim.h"
#include "cekirdek/Veritabani.h"

QStringList SikistirilacakDosyalar() {
    return {QStringLiteral("data.db"),      QStringLiteral("musteriler.db"), QStringLiteral("FRData.db"),
            QStringLiteral("gelirgider.db"), QStringLiteral("notlar.db"),     QStringLiteral("tanimlar.db"),
            QStringLiteral("personeldata.db"), QStringLiteral("personel.db")};
}

bool VeritabaniSikistir(const QString &dosya) {
    try {
        Bakim::Sikistir(dosya);
    } catch (const VeriHatasi &h) {
        // The file's name and, for a fault of the disk, what happened in words.
        Servis::Mesaj(VeritabaniHatasiMetni(dosya, h.numara(), h.aciklama()) + QLatin1Char(' ') +
                          QString::number(h.numara()),
                      QStringLiteral("HATA OLUŞTU"),
                      Servis::Simge::Uyari);
        return false;
    }
    return true;
}

void VeritabanlarinaBakimYap() {
    // Compaction rewrites every file: no other copy may have one open.
    const ProgramKilidi::Ozel kilit(Ayarlar::ProgramKlasoru());
    if (!ProgramKilidiAlindi(kilit, QStringLiteral("BAKIM İŞLEMİ YAPILAMADI!\n"))) return;
    Servis::Mesaj(QStringLiteral("PROGRAMA AİT BÜTÜN VERİTABANLARINA OTOMATİK BAKIM YAPARARAK HIZ VE PERFORMANSI ARTIRIR."),
                  QStringLiteral("BAKIM İŞLEMİ"), Servis::Simge::Bilgi);
    QStringList basarisiz;
    for (const QString &dosya : SikistirilacakDosyalar())
        if (!VeritabaniSikistir(dosya)) basarisiz.append(dosya);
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

/*
 * Both functions run work that may take long and keep a wait window up beside it. The first asks
 * for the program folder again and again from a timer, inside a local event loop, until the answer
 * is no longer "wait" or the user gives up; its result decides whether the start goes on. The
 * second gets its progress through a callback and collects failures in a list, which it tells only
 * after the work has ended.
 */
#include "Baslangic.h"

#include "BeklemePenceresi.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/ProgramKilidi.h"
#include "cekirdek/YedekArsivi.h"
#include "cekirdek/Sema.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <memory>

bool ProgramKilidiniAl() {
    const QString klasor = Ayarlar::ProgramKlasoru();
    AcilisDurumu durum = ProgramKlasorunuHazirla(klasor);
    if (durum.tur == AcilisDurumu::Bekle) {
        const auto metin = [](const QString &neden) {
            return neden + QStringLiteral("\nİŞLEM BİTİNCE PROGRAM KENDİLİĞİNDEN AÇILACAK. BEKLEMEK İSTEMİYORSANIZ "
                                          "VAZGEÇ DÜĞMESİNE BASINIZ.");
        };
        BeklemePenceresi pencere(QStringLiteral("PROGRAM AÇILIYOR"), metin(durum.metin));
        // Shown before the window itself, so closeEvent finds the button not hidden and lets the
        // user close.
        pencere.Vazgec->show();
        QEventLoop dongu;
        bool vazgecildi = false;
        QTimer saat;
        saat.setInterval(250);
        QObject::connect(&saat, &QTimer::timeout, &dongu, [&] {
            durum = ProgramKlasorunuHazirla(klasor);
            if (durum.tur != AcilisDurumu::Bekle) dongu.quit();
            else pencere.MetinYaz(metin(durum.metin));
        });
        // Closing the window in any way gives up as the button does.
        QObject::connect(pencere.Vazgec, &QPushButton::clicked, &dongu, [&] {
            vazgecildi = true;
            dongu.quit();
        });
        // The timer starts only after this call, which runs events: a tick in it could call quit
        // before exec, where it has no effect.
        pencere.Goster();
        saat.start();
        dongu.exec();
        // Giving up is tested first, as `durum` then still says wait and would pass the tests
        // below as success.
        if (vazgecildi) return false;
    }
    if (durum.tur == AcilisDurumu::Hata) {
        Servis::Mesaj(durum.metin, QStringLiteral("HATA OLUŞTU"), Servis::Simge::Dur);
        return false;
    }
    if (!durum.metin.isEmpty()) Servis::Mesaj(durum.metin, QStringLiteral("UYARI"), Servis::Simge::Uyari);
    return true;
}

void VeritabanlariniGuncelle() {
    std::unique_ptr<BeklemePenceresi> pencere;
    QList<YenilemeHatasi> hatalar;
    VeritabanlariniYenile(
        [&](const YenilemeDurumu &d) {
            const QString metin =
                QStringLiteral("ESKİ SÜRÜMDEN KALAN VERİTABANI YENİ SÜRÜME UYARLANIYOR. LÜTFEN BEKLEYİNİZ.\n%1")
                    .arg(d.dosya);
            const bool ilk = !pencere;
            // Made at the first progress call, so no window appears when no progress is reported.
            if (ilk) pencere = std::make_unique<BeklemePenceresi>(QStringLiteral("VERİTABANI GÜNCELLEME"), metin);
            pencere->MetinYaz(metin);
            pencere->Ilerleme(d.yapilan, d.toplam);
            if (ilk) {
                // Nothing else runs yet: the window may stay fully alive.
                pencere->OlaylariIsle(true);
                pencere->Goster();
            }
        },
        &hatalar);
    // The wait window goes before the messages, which would otherwise open over finished work.
    pencere.reset();
    for (const YenilemeHatasi &h : std::as_const(hatalar))
        Servis::Mesaj(QStringLiteral("VERİTABANI YENİ SÜRÜME UYARLANAMADI. PROGRAM DOSYAYI OLDUĞU GİBİ KULLANACAK.\n") +
                          h.metin,
                      QStringLiteral("HATA OLUŞTU"), Servis::Simge::Uyari);
}

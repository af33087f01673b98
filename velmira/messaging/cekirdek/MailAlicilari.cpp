#include "MailAlicilari.h"
#include "MailMetin.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <algorithm>
#include <numeric>
#include <vector>

QStringList MailAlicilariYukle(MailYukleyici yukleyici, const QDate &bugun) {
    QStringList adresler;
    MailAlicilariYukle(yukleyici, adresler, bugun);
    return adresler;
}

void MailAlicilariYukle(MailYukleyici yukleyici, QStringList &adresler, const QDate &bugun) {
    // Only the column the loader tests is read beside the address: a large
    // register turns every read column of every member into text.
    const QString sutun = yukleyici == MailYukleyici::TumBorclular    ? QStringLiteral(", son_bakiye")
                          : yukleyici == MailYukleyici::BugunDoganlar ? QStringLiteral(", dogum_tarihi")
                                                                      : QString();
    Baglanti b(QStringLiteral("musteriler.db"));
    b.Gez(QStringLiteral("select email%1 from KAYITLAR order by kodu").arg(sutun), {}, [&](const Satir &s) {
        const QString email = s.deger(0);
        if (!GecerliEPostaMi(email))
            return;
        switch (yukleyici) {
        case MailYukleyici::TumBorclular: {
            const auto bakiye = Bicim::TutarOku(s.deger(1));
            if (!bakiye || *bakiye <= 0)
                return;
            break;
        }
        case MailYukleyici::BugunDoganlar:
            if (!GunAyAyniMi(s.deger(1), bugun))
                return;
            break;
        case MailYukleyici::TumUyeler:
            break;
        }
        adresler << email;
    });
}

QList<MailCari> MailCariYukle(const QString &anahtarKelime) {
    QList<MailCari> cariler;
    MailCariYukle(anahtarKelime, cariler);
    return cariler;
}

void MailCariYukle(const QString &anahtarKelime, QList<MailCari> &sonuc) {
    const QString aranan = TurkceBuyukHarf(anahtarKelime);
    QList<MailCari> cariler;
    std::vector<QByteArray> anahtarlar;
    // By name in the Turkish order, as the statement's collation would sort
    // them, but with each name's key worked out once: a sort of a large
    // register that compares names pair by pair takes a second. The members
    // read before a failure are sorted all the same.
    const auto sirala = [&] {
        std::vector<int> sira(size_t(cariler.size()));
        std::iota(sira.begin(), sira.end(), 0);
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar[size_t(a)] < anahtarlar[size_t(b)]; });
        sonuc.reserve(sonuc.size() + cariler.size());
        for (int i : sira)
            sonuc << std::move(cariler[i]);
    };
    try {
        Baglanti b(QStringLiteral("musteriler.db"));
        b.Gez(QStringLiteral("select manuel_kod, adisoyadi, email from KAYITLAR order by kodu"), {},
              [&](const Satir &s) {
                  MailCari c{s.deger(0), s.deger(1), s.deger(2)};
                  const bool tut = aranan.isEmpty()
                                       ? !(c.manuelKod.isEmpty() && c.ad.isEmpty() && c.email.isEmpty())
                                       : TurkceBuyukHarf(c.email).contains(aranan) ||
                                             TurkceBuyukHarf(c.ad).contains(aranan) ||
                                             TurkceBuyukHarf(c.manuelKod).contains(aranan);
                  if (!tut)
                      return;
                  anahtarlar.push_back(TurkceSiraAnahtari(c.ad));
                  cariler << std::move(c);
              });
    } catch (...) {
        sirala();
        throw;
    }
    sirala();
}

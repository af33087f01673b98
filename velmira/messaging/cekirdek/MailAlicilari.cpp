#include "MailAlicilari.h"
#include "MailMetin.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

QStringList MailAlicilariYukle(MailYukleyici yukleyici, const QDate &bugun) {
    // Only the column the loader tests is read beside the address: a large
    // register turns every read column of every member into text.
    const QString sutun = yukleyici == MailYukleyici::TumBorclular    ? QStringLiteral(", son_bakiye")
                          : yukleyici == MailYukleyici::BugunDoganlar ? QStringLiteral(", dogum_tarihi")
                                                                      : QString();
    QStringList adresler;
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
    return adresler;
}

QList<MailCari> MailCariYukle(const QString &anahtarKelime) {
    const QString aranan = TurkceBuyukHarf(anahtarKelime);
    QList<MailCari> cariler;
    Baglanti b(QStringLiteral("musteriler.db"));
    b.Gez(QStringLiteral("select manuel_kod, adisoyadi, email from KAYITLAR order by adisoyadi ASC"), {},
          [&](const Satir &s) {
              MailCari c{s.deger(0), s.deger(1), s.deger(2)};
              const bool tut = aranan.isEmpty()
                                   ? !(c.manuelKod.isEmpty() && c.ad.isEmpty() && c.email.isEmpty())
                                   : TurkceBuyukHarf(c.email).contains(aranan) ||
                                         TurkceBuyukHarf(c.ad).contains(aranan) ||
                                         TurkceBuyukHarf(c.manuelKod).contains(aranan);
              if (tut)
                  cariler << std::move(c);
          });
    return cariler;
}

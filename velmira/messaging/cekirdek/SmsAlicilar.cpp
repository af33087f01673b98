/*
 * Loads the recipients of a bulk SMS from two databases and prepares the text each one gets.
 * SmsAlicilariGez does the loading: it chooses database, query and filter by loader and hands each
 * accepted row to a callback, and SmsAlicilariYukle only gathers those rows into a list.
 * SmsCariYukle is a separate path for searching members, which filters by keyword and does not
 * test the number. The column numbers passed to deger follow the order of each select list, so the
 * two must change together.
 */
#include "SmsAlicilar.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QHash>

// Blanks count as characters: ten digits typed with three blanks are 13 long and the row is left
// out.
bool GecerliCepNumarasiMi(const QString &numara) {
    return numara.size() > 9 && numara.size() < 12;
}

// The name goes in first, so a balance placeholder inside a name would be replaced as well. An
// empty balance, as appointment rows have, simply removes the placeholder.
QString SmsMetniHazirla(const QString &mesaj, const SmsAlici &alici) {
    QString metin = mesaj;
    metin.replace(SmsAdYerTutucu, alici.ad, Qt::CaseSensitive);
    metin.replace(SmsBorcYerTutucu, alici.bakiye, Qt::CaseSensitive);
    return metin;
}

// Ticking does not look for a copy already there, so the text can hold several; unticking clears
// them all at once.
QString YerTutucuIsaretle(const QString &mesaj, const QString &yerTutucu, bool isaretli) {
    if (isaretli)
        return mesaj + yerTutucu;
    QString metin = mesaj;
    metin.remove(yerTutucu, Qt::CaseSensitive);
    return metin;
}

namespace {

// "#,##0.00" of a stored balance; a text that is no amount is shown as stored.
// Most members share a few balances ("0,00" above all), so each distinct text
// is read and formatted once per load.
class BakiyeBicimi {
  public:
    // The reference points into the cache and holds only until the next insertion, so the caller
    // has to copy the text before asking for another balance.
    const QString &operator()(const QString &saklanan) {
        auto it = onbellek_.constFind(saklanan);
        if (it == onbellek_.constEnd())
            it = onbellek_.insert(saklanan, Bicim::TutarGoster(saklanan));
        return *it;
    }

  private:
    QHash<QString, QString> onbellek_;
};

} // namespace

QList<SmsAlici> SmsAlicilariYukle(SmsYukleyici yukleyici, const QDate &bugun) {
    QList<SmsAlici> alicilar;
    SmsAlicilariGez(yukleyici, bugun, [&](SmsAlici &&a) { alicilar.append(std::move(a)); });
    return alicilar;
}

// The callback runs while the query is still being walked, so rows arrive in database order and no
// list is built here.
void SmsAlicilariGez(SmsYukleyici yukleyici, const QDate &bugun, const std::function<void(SmsAlici &&)> &islev) {
    if (yukleyici == SmsYukleyici::BugunRandevusuOlanlar) {
        Baglanti b(QStringLiteral("data.db"));
        // Dated today, year included: a date that does not read matches nothing.
        b.Gez(QStringLiteral("select otokod, tarih, ceptelefonu, uye_adi from RANDEVULAR "
                             "where DATEVALUE(tarih) = DATEVALUE(?)"),
              {Bicim::Tarih(bugun)}, [&](const Satir &s) {
                  // The key is column 0 and the number column 2. Appointments carry no balance, so
                  // that field stays empty.
                  const QString numara = s.deger(2);
                  if (GecerliCepNumarasiMi(numara))
                      islev({numara, s.deger(3), QString(), s.deger(0)});
              });
        return;
    }

    // The condition is pasted straight after the table name, hence its leading blank. Loaders
    // without one read the whole table. A balance of exactly zero belongs to neither debtors nor
    // creditors.
    QString kosul;
    switch (yukleyici) {
    case SmsYukleyici::TumBorclular:
        kosul = QStringLiteral(" where CDBL(son_bakiye) > 0");
        break;
    case SmsYukleyici::TumAlacaklilar:
        kosul = QStringLiteral(" where CDBL(son_bakiye) < 0");
        break;
    default:
        break;
    }
    BakiyeBicimi bakiyeBicimle;
    Baglanti b(QStringLiteral("musteriler.db"));
    // Born on this day and month, any year. Only that loader reads the date:
    // every column read costs a text per member.
    const bool dogumGunu = yukleyici == SmsYukleyici::BugunDoganlar;
    b.Gez(QStringLiteral("select kodu, ceptel, adisoyadi, son_bakiye") +
              (dogumGunu ? QStringLiteral(", dogum_tarihi") : QString()) + QStringLiteral(" from KAYITLAR") + kosul,
          {}, [&](const Satir &s) {
              const QString numara = s.deger(1);
              // Column 4 is in the select list only for the birthday loader, so dogumGunu must be
              // tested before it is read.
              if (GecerliCepNumarasiMi(numara) && (!dogumGunu || GunAyAyniMi(s.deger(4), bugun)))
                  islev({numara, s.deger(2), bakiyeBicimle(s.deger(3)), s.deger(0)});
          });
}

QList<SmsCari> SmsCariYukle(const QString &anahtarKelime) {
    // Folded once here, since the same keyword is compared with every row.
    const QString aranan = TurkceBuyukHarf(anahtarKelime);
    QList<SmsCari> cariler;
    Baglanti b(QStringLiteral("musteriler.db"));
    b.Gez(QStringLiteral(
              "select manuel_kod, adisoyadi, ceptel, son_bakiye from KAYITLAR order by adisoyadi COLLATE TR ASC"),
          {}, [&](const Satir &s) {
              const QString kod = s.deger(0), ad = s.deger(1), tel = s.deger(2);
              // Without a keyword only rows with all three fields empty are dropped. With one, a
              // match in a single field is enough: "ali" finds "Ali", both being "ALİ" in Turkish
              // upper case.
              const bool uyar = aranan.isEmpty() ? !(kod.isEmpty() && ad.isEmpty() && tel.isEmpty())
                                                 : TurkceBuyukHarf(tel).contains(aranan) ||
                                                       TurkceBuyukHarf(ad).contains(aranan) ||
                                                       TurkceBuyukHarf(kod).contains(aranan);
              if (uyar)
                  cariler.append({kod, ad, tel, s.deger(3)});
          });
    return cariler;
}

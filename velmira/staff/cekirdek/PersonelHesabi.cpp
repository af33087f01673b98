/*
 * Writes staff transactions to the DATA table of personeldata.db and reads them back as list rows
 * with a total. Each database function opens its own connection for one statement, so nothing is
 * carried from one call to the next. An amount typed in a box goes through TutarMetni first; Ekle
 * and Guncelle then write it unchanged, and Kart and Odemeler read it once as text to show and
 * once as a number to add.
 */
#include "PersonelHesabi.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

namespace PersonelHesabi {

namespace {
const QString kPersonelData = QStringLiteral("personeldata.db");

// A stored amount's value; nothing for a text that is no amount.
double Deger(const QString &tutar) {
    return Bicim::TutarDegeri(tutar).value_or(0.0);
}
} // namespace

std::optional<QString> TutarMetni(const QString &kutu) {
    // The box takes digits and one comma only: a pasted sign is no amount of it.
    const auto d = Bicim::KutuTutari(kutu);
    if (!d)
        return std::nullopt;
    // Going through a number gives equal amounts one stored text: "1.500,00" and "1500" both
    // become "1500".
    return Bicim::SayiMetni(*d);
}

void Ekle(const QString &kod, const QString &ad, const QDate &tarih, const Islem &islem) {
    // The caller picks the day and the clock gives the time, so entries of one day list in the
    // order they were made.
    const QString an = Bicim::Tarih(tarih) + QLatin1Char(' ') +
                       Bicim::SimdikiAn().time().toString(QStringLiteral("HH:mm:ss"));
    // Values bind by position and must keep the order of the column list.
    Baglanti(kPersonelData)
        .Calistir(QStringLiteral("insert into DATA(perkodu, islemtarihi, islemturu, aciklama, tutar, personeladi, "
                                 "islemid) values(?,?,?,?,?,?,?)"),
                  {kod, an, TurkceBuyukHarf(islem.tur), TurkceBuyukHarf(islem.aciklama), islem.tutar,
                   TurkceBuyukHarf(ad), kIslemKodu});
}

int Guncelle(const QString &otokod, const QDateTime &an, const Islem &islem) {
    // The key comes last because its placeholder stands in the where clause, after the four set
    // values.
    return Baglanti(kPersonelData)
        .Calistir(QStringLiteral("update DATA set islemtarihi = ?, islemturu = ?, aciklama = ?, tutar = ? "
                                 "where otokod = ?"),
                  {Bicim::TarihSaat(an), TurkceBuyukHarf(islem.tur), TurkceBuyukHarf(islem.aciklama),
                   islem.tutar, otokod});
}

void Sil(const QString &otokod) {
    Baglanti(kPersonelData).Calistir(QStringLiteral("delete from DATA where otokod = ?"), {otokod});
}

Liste Kart(const QString &kod, const QDate &ilk, const QDate &son) {
    Liste liste;
    Baglanti(kPersonelData)
        .Gez(QStringLiteral("select otokod, islemtarihi, islemturu, aciklama, tutar, islemid from DATA "
                            "where perkodu = ? order by CDATE(islemtarihi) ASC, otokod"),
             {kod}, [&](const Satir &s) {
                 const QString tarih = s[QStringLiteral("islemtarihi")];
                 // Skipped before anything is added, so the balance starts from zero at the first
                 // listed row and carries nothing over from earlier dates.
                 if (!TarihAraligindaMi(tarih, ilk, son))
                     return;
                 const QString tutar = s[QStringLiteral("tutar")];
                 const double deger = Deger(tutar);
                 // The balance is worked out before the total grows; after it, an 8899 row would
                 // count twice. Rows of 100 (8899), 30 (another code) and 50 (8899) show 100, 130
                 // and 150, and the total ends at 150.
                 liste.satirlar << ListeSatiri({tarih, s[QStringLiteral("islemturu")], s[QStringLiteral("aciklama")],
                                                Bicim::TutarGoster(tutar), Bicim::Tutar(liste.toplam + deger)},
                                               s[QStringLiteral("otokod")]);
                 if (s[QStringLiteral("islemid")] == kIslemKodu)
                     liste.toplam += deger;
             });
    return liste;
}

Liste Odemeler(const QDate &ilk, const QDate &son) {
    Liste liste;
    // DATEVALUE leaves the time out, so a payment made late on the last day still counts; CDATE
    // keeps it for the order within a day.
    Baglanti(kPersonelData)
        .Gez(QStringLiteral("select perkodu, aciklama, tutar, islemtarihi, personeladi from DATA "
                            "where islemid = ? and DATEVALUE(islemtarihi) between DATEVALUE(?) and DATEVALUE(?) "
                            "order by CDATE(islemtarihi) ASC, otokod"),
             {kIslemKodu, Bicim::Tarih(ilk), Bicim::Tarih(son)}, [&](const Satir &s) {
                 const QString tutar = s[QStringLiteral("tutar")];
                 liste.satirlar << ListeSatiri({s[QStringLiteral("aciklama")], Bicim::TutarGoster(tutar),
                                                s[QStringLiteral("islemtarihi")], s[QStringLiteral("personeladi")]},
                                               s[QStringLiteral("perkodu")]);
                 liste.toplam += Deger(tutar);
             });
    return liste;
}

} // namespace PersonelHesabi

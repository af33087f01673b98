/*
 * Keeps the expense records and builds the list rows for expenses, debtors and ledger entries.
 * Each database call opens its own Baglanti on the file it needs, so calls share nothing but
 * static query texts and the table of types. The list functions walk their query with GezYerinde
 * and pack each row's cells as UTF-8 into one HucreBlogu inside the callback. GiderEkle and
 * GiderGuncelle bind the amount text unchanged, so a typed amount has to pass through TutarSakla
 * first.
 */
#include "Finans.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

namespace Finans {

double Topla(const QStringList &tutarlar) {
    double toplam = 0;
    for (const QString &t : tutarlar)
        toplam += Bicim::TutarDegeri(t).value_or(0);
    return toplam;
}

const TanimTablosu &GiderTurleri() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TanimTablosu t(kGiderDosyasi, QStringLiteral("GID_KAT"), QStringLiteral("gider_turu"),
                                QStringLiteral("gider_id"));
    return t;
}

std::optional<QString> TutarSakla(const QString &yazilan) {
    // An empty result is handed on rather than turned into zero, so the caller can tell an
    // unreadable entry from a typed 0 before writing.
    const auto d = Bicim::KutuTutari(yazilan);
    if (!d)
        return std::nullopt;
    return Bicim::SayiMetni(*d);
}

QString GiderTarihi(const QDateTime &an) {
    // Only 00:00:00.000 counts as midnight; one second later the time is written out as well.
    return an.time() == QTime(0, 0) ? Bicim::Tarih(an.date()) : Bicim::TarihSaat(an);
}

QList<ListeSatiri> GiderListesi(const QDate &ilk, const QDate &son) {
    QList<ListeSatiri> satirlar;
    // Grows in query order, so the sort decides the figure each row shows: expenses of 100 and
    // then 50 show sums of 100 and 150.
    double toplam = 0;
    // In the order of the date index; rows of one moment keep the order
    // they were stored in.
    static const QString sql = QStringLiteral("select otokod, islemi_yapan, tutar, aciklama, tarih from DATA "
                                              "where CDBL(islem_id) = 4646 order by %1 ASC, otokod ASC")
                                   .arg(TarihDizini::Ifade());
    // The cell array holds only views, so the formatted texts need owners that live through the
    // Utf8denYap call. Both are assigned anew for each listed row.
    QByteArray tutarMetni, toplamMetni;
    Baglanti(kGiderDosyasi)
        .GezYerinde(sql, {}, [&](const YerindeSatir &s) {
                        // The range is tested here and not in the query. A row outside it returns
                        // before the sum is touched, so the running sum starts from zero at the
                        // first listed row.
                        if (!TarihAraligindaMi(s.metin(4), ilk, son))
                            return;
                        // Names and dates from the engine's buffers straight
                        // into one block per row; an unreadable amount as stored.
                        const QString tutar = s.metin(2);
                        const auto d = Bicim::TutarDegeri(tutar);
                        toplam += d.value_or(0);
                        tutarMetni = (d ? Bicim::Tutar(*d) : tutar).toUtf8();
                        toplamMetni = Bicim::Tutar(toplam).toLatin1();
                        const QByteArrayView hucre[] = {s.utf8(1), tutarMetni, s.utf8(3), s.utf8(4), toplamMetni};
                        satirlar.append(
                            ListeSatiri(HucreBlogu::Utf8denYap(hucre, qsizetype(std::size(hucre))), s.metin(0)));
                    });
    return satirlar;
}

void GiderEkle(const QString &tur, const QString &tutar, const QString &aciklama, const QDate &gun,
               const QTime &saat) {
    // The values follow the order of the column list. The code in the last place is what lets
    // GiderListesi find the row again.
    Baglanti(kGiderDosyasi)
        .Calistir(QStringLiteral("insert into DATA(islemi_yapan, tutar, aciklama, tarih, islem_id) "
                                 "values(?,?,?,?,?)"),
                  {tur, tutar, TurkceBuyukHarf(aciklama), Bicim::TarihSaat(QDateTime(gun, saat)), kGiderKodu});
}

int GiderGuncelle(const QString &otokod, const QString &tur, const QString &tutar, const QString &aciklama,
                  const QString &tarih) {
    // The record code is not among the updated columns, so an edited expense keeps its place in
    // GiderListesi. The key is bound last because its placeholder comes last.
    return Baglanti(kGiderDosyasi)
        .Calistir(QStringLiteral("update DATA set islemi_yapan = ?, tutar = ?, aciklama = ?, tarih = ? "
                                 "where otokod = ?"),
                  {TurkceBuyukHarf(tur), tutar, aciklama.toUpper(), tarih, otokod});
}

int GiderSil(const QString &otokod) {
    return Baglanti(kGiderDosyasi).Calistir(QStringLiteral("delete from DATA where otokod = ?"), {otokod});
}

QList<ListeSatiri> BorcluListesi() {
    // Must equal the number of selected columns; the balance is the last of them, at index 12,
    // which is kBakiyeSutunu.
    constexpr int kBorcluSutunu = 13;
    QList<ListeSatiri> satirlar;
    Baglanti(QStringLiteral("musteriler.db"))
        .GezYerinde(QStringLiteral(
                        "select manuel_kod, adisoyadi, tckimlik, evtel, istel, ceptel, email, kayit_tarihi, "
                        "dogum_tarihi, grup, meslek, adres, son_bakiye from KAYITLAR "
                        "where (cdbl(son_bakiye) > 0) order by adisoyadi COLLATE TR ASC, kodu ASC"),
                    {}, [&](const YerindeSatir &s) {
                        // From the engine's buffers straight into one block per row:
                        // a large salon owes on tens of thousands of cards.
                        QByteArrayView hucre[kBorcluSutunu];
                        // Column and cell numbers agree here because no key column is selected in
                        // front, unlike in CariAraligi.
                        for (int i = 0; i < kBorcluSutunu; ++i)
                            hucre[i] = s.utf8(i);
                        satirlar.append(ListeSatiri(HucreBlogu::Utf8denYap(hucre, kBorcluSutunu)));
                    });
    return satirlar;
}

QList<ListeSatiri> CariAraligi(const QString &kod, double carpan, const QDate &ilk, const QDate &son,
                               double *toplam) {
    QList<ListeSatiri> satirlar;
    // Summed locally and handed over only after the walk, so a query that throws leaves the
    // caller's value as it was.
    double t = 0;
    QByteArray tutar;
    // The days from the first to the last as a range of moments: the index
    // on kind and moment gives the rows in the list's order, without a sort.
    static const QString sql =
        QStringLiteral("select otokod, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
                       "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi from CARIKART "
                       "where islem_id = ? and %1 order by %2 ASC, otokod ASC")
            .arg(TarihDizini::Aralik(), TarihDizini::Ifade());
    // The kind is bound first because its placeholder stands before those of the date range.
    Baglanti(QStringLiteral("data.db"))
        .GezYerinde(
            sql, QVariantList{kod} + TarihDizini::AralikDegerleri(ilk, son), [&](const YerindeSatir &s) {
                // Cells from the engine's buffers straight into one block per row.
                constexpr int kFiyat = 7, kHucre = 10;
                const QByteArrayView fiyat = s.utf8(kFiyat);
                const auto d = Bicim::TutarDegeri(QString::fromUtf8(fiyat));
                // With a factor of -1, a stored -250 is shown as 250 and adds 250. When the price
                // does not read, `tutar` still holds an earlier row's text, which is why the loop
                // below tests `d` again.
                if (d) {
                    t += *d * carpan;
                    tutar = Bicim::Tutar(*d * carpan).toUtf8();
                }
                QByteArrayView hucre[kHucre];
                // Column 0 is the key and goes into the tag, so cell i comes from column i + 1;
                // the price in column 7 lands in cell 6.
                for (int i = 0; i < kHucre; ++i)
                    hucre[i] = i + 1 == kFiyat ? (d ? QByteArrayView(tutar) : fiyat) : s.utf8(i + 1);
                satirlar.append(ListeSatiri(HucreBlogu::Utf8denYap(hucre, kHucre), s.metin(0)));
            });
    if (toplam)
        *toplam = t;
    return satirlar;
}

} // namespace Finans

#include "Kasa.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"

namespace Kasa {

namespace {

// Walks the rows of one table's date, code and amount columns (in this
// order) and hands on the amount of each row dated in the range.
template <class Islev>
void Gez(const QString &dosya, const QString &sql, const QDate &ilk, const QDate &son, Islev islev,
         const QList<QVariant> &degerler = {}) {
    Baglanti(dosya).Gez(sql, degerler, [&](const Satir &s) {
        if (!TarihAraligindaMi(s.deger(0), ilk, son))
            return;
        const auto tutar = Bicim::TutarDegeri(s.deger(2));
        if (tutar)
            islev(s.deger(1), *tutar);
    });
}

} // namespace

Ozet Hesapla(const QDate &ilk, const QDate &son) {
    Ozet o;
    // Only the three codes the figures count are read: treatments, points
    // payments and other kinds would be passed over anyway. The ledger is
    // large: the date index picks the range's rows, which are then checked
    // as the other tables' rows are.
    static const QString cari = QStringLiteral("select tarih, CDBL(islem_id), fiyat from CARIKART "
                                               "where %1 and CDBL(islem_id) in (6666, 7777, 8888)")
                                    .arg(TarihDizini::Aralik());
    Gez(
        QStringLiteral("data.db"), cari, ilk, son,
        [&](const QString &kod, double tutar) {
            const double k = kod.toDouble();
            (k == 6666 ? o.tahsilat : k == 8888 ? o.kart : o.borc) -= tutar;
        },
        TarihDizini::AralikDegerleri(ilk, son));
    Gez(QStringLiteral("personeldata.db"), QStringLiteral("select islemtarihi, '', tutar from DATA"), ilk, son,
        [&](const QString &, double tutar) { o.personel -= tutar; });
    Gez(QStringLiteral("gelirgider.db"),
        QStringLiteral("select tarih, '', tutar from DATA where CDBL(islem_id) = 4646"), ilk, son,
        [&](const QString &, double tutar) { o.gider -= tutar; });
    return o;
}

} // namespace Kasa

#include "DogumGunu.h"

#include "cekirdek/Veritabani.h"
#include "members/cekirdek/UyeListesi.h"

#include <algorithm>

namespace DogumGunu {

const QStringList &Basliklar() {
    // The member list's headers up to the address, then the age.
    static const QStringList b = UyeListesi::Basliklar().mid(0, Yas) << QStringLiteral("YAŞ");
    return b;
}

namespace {

// One statement over the members, filtered by `kosul` on the birth date read
// as a date (DAY, MONTH, YEAR are null for a text that is no date).
QList<ListeSatiri> oku(const QString &kosul, const QVariantList &parametreler, const QDate &bugun) {
    const QString sql =
        QStringLiteral("select ") + UyeListesi::Sutunlar().mid(0, Yas).join(QStringLiteral(", ")) +
        QStringLiteral(" from KAYITLAR where ") + kosul + QStringLiteral(" order by adisoyadi COLLATE TR");
    QList<ListeSatiri> satirlar;
    Baglanti(QStringLiteral("musteriler.db")).Gez(sql, parametreler, [&](const Satir &k) {
        QStringList m = k.degerler();
        m << UyeListesi::Yas(k.deger(DogumTarihi), bugun);
        satirlar.append(ListeSatiri(m));
    });
    return satirlar;
}

} // namespace

QList<ListeSatiri> GuneGore(const QDate &gun, const QDate &bugun) {
    if (!gun.isValid())
        return {};
    return oku(
        QStringLiteral("MONTH(dogum_tarihi) = CAST(? AS INTEGER) and DAY(dogum_tarihi) = CAST(? AS INTEGER)"),
        {gun.month(), gun.day()}, bugun);
}

QList<ListeSatiri> YilaGore(const QString &yil, const QDate &bugun) {
    const bool dortRakam = yil.size() == 4 && std::all_of(yil.begin(), yil.end(), [](QChar c) {
                               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                           });
    if (!dortRakam)
        return {};
    return oku(QStringLiteral("YEAR(dogum_tarihi) = CAST(? AS INTEGER)"), {yil.toInt()}, bugun);
}

bool GunuOlanVar(const QDate &gun) {
    // Day and month alike, any year; a text that is no date is skipped.
    return !Baglanti(QStringLiteral("musteriler.db"))
                .Deger(QStringLiteral("select 1 from KAYITLAR where DAY(dogum_tarihi) = CAST(? AS INTEGER) and "
                                      "MONTH(dogum_tarihi) = CAST(? AS INTEGER) limit 1"),
                       {gun.day(), gun.month()})
                .isNull();
}

} // namespace DogumGunu

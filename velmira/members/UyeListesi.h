#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The member list's rules that do not need a window: which rows a search
// reads, the age shown and the balance state that colours a row.
namespace UyeListesi {

// Headers of the fourteen columns; other windows read a row by these places.
const QStringList &Basliklar();

// Columns of the member table in the list's order (item text, then sub-items
// 1 to 12), after `kodu`.
const QStringList &Sutunlar();

// The columns a search looks in.
enum class Arama { Ad, Kod, Hepsi, Adres };

// The statement of a fill: every member whose searched columns contain the
// (upper-cased) text; every member for an empty text. Columns: kodu, then
// Sutunlar(). The rows come in no particular order: SiralaAdaGore puts them
// in name order.
struct Sorgu {
    QString sql;
    QVariantList parametreler;
};
Sorgu SorguYap(Arama arama, const QString &aranan);

// Puts rows in the order of their names by the Turkish alphabet without
// regard to case (the database's TR collation), members without a name
// first; equal names keep their order.
template <class T, class AdAl> void SiralaAdaGore(QList<T> &satirlar, AdAl ad);

// Whole years lived from a stored birth date ("dd.mm.yyyy") to `bugun`; on
// the birthday itself the age has gone up. Empty for a text that is no date.
QString Yas(const QString &dogumTarihi, const QDate &bugun);

// The balance's state: a missing balance has none; a text that is no number
// counts as clean.
enum class Bakiye { Yok, Borclu, Alacakli, Temiz };
Bakiye BakiyeDurumu(const QString &sonBakiye);

} // namespace UyeListesi

#include "cekirdek/TurkceMetin.h"
#include <algorithm>

template <class T, class AdAl> void UyeListesi::SiralaAdaGore(QList<T> &satirlar, AdAl ad) {
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const T &a, const T &b) {
        const QString &x = ad(a), &y = ad(b);
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        return TurkceKarsilastir(x, y) < 0;
    });
}

#pragma once
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QList>
#include <QString>

// The birthday list's rules that need no window: which members were born on
// a day and month (any year) or in a year, and the row each one gets. The
// database reads `dogum_tarihi` as a date, so a member whose birth date is no
// date is listed for no day and no year.
namespace DogumGunu {

// The list's columns: the member's twelve stored columns as the member list
// has them, then the age.
enum Sutun {
    UyeKodu,
    AdiSoyadi,
    TcKimlik,
    EvTel,
    IsTel,
    CepTel,
    Eposta,
    KayitTarihi,
    DogumTarihi,
    Grup,
    Meslek,
    Adres,
    Yas
};

// Headers of the thirteen columns.
const QStringList &Basliklar();

// Members born on `gun`'s day and month, whatever the year, by name; the age
// is counted to `bugun`. Rows have no tag. Throws VeriHatasi.
QList<ListeSatiri> GuneGore(const QDate &gun, const QDate &bugun);

// Members born in the year typed as `yil`. Only four digits are a year: a
// partly typed year, blanks or an empty text list nobody. Throws VeriHatasi.
QList<ListeSatiri> YilaGore(const QString &yil, const QDate &bugun);

// Whether any member was born on `gun`'s day and month, whatever the year
// (the main window's birthday indicator). Throws VeriHatasi.
bool GunuOlanVar(const QDate &gun);

} // namespace DogumGunu

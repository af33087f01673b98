#pragma once
#include "cekirdek/TanimTablosu.h"

#include <QString>

// The member add and edit that need no window: the checks against the stored
// members, the insert and update of a member's row in KAYITLAR of
// musteriler.db, the next free member code, and the group and profession
// lists of tanimlar.db the window chooses from.
namespace UyeKaydi {

inline const QString kDosya = QStringLiteral("musteriler.db");

// The window's boxes as typed; the dates as they are to be stored.
struct Bilgiler {
    QString adisoyadi, tckimlik, evtel, istel, ceptel, email, kayit_tarihi, dogum_tarihi, grup, meslek, adres;
};

// A stored member's code (manuel_kod) equals `kod`, both in the plain upper
// case. Throws VeriHatasi.
bool KodVarmi(const QString &kod);
// A member is stored under exactly this name (after the Turkish upper case),
// letter case included. Throws VeriHatasi.
bool AyniKisiVarmi(const QString &ad);

// Inserts a new member with that code: the name, group, profession and
// address in the Turkish upper case, the identity number and phones in the
// plain upper case, the e-mail in lower case, the dates as given; a balance
// of "0,00" and "-" in the four spare columns. Throws VeriHatasi.
void Ekle(const QString &manuelKod, const Bilgiler &b);
// Rewrites the same columns (not the code, balance or spares) of the member
// with that key; returns the rows changed (0: the member is gone). Throws
// VeriHatasi.
int Guncelle(const QString &kodu, const Bilgiler &b);

// The highest member code read as a number, as the database gives it; empty
// when no code reads as one. Throws VeriHatasi.
QString EnBuyukKod();

// The member groups and professions.
TanimTablosu Gruplar();
TanimTablosu Meslekler();

} // namespace UyeKaydi

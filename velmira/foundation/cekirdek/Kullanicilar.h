#pragma once
#include "Veritabani.h"

#include <QString>
#include <QStringList>
#include <optional>

// The users of parola.db and the super-administrator password: every window
// that asks for a password verifies it here, against the stored hash. User
// names are compared exactly (two users may differ only by case). Each
// function throws VeriHatasi when the table cannot be read or written.
namespace Kullanicilar {

// Whether a user named exactly `ad` has `parola` as password.
bool ParolaDogruMu(const QString &ad, const QString &parola);

// The stored hash of the super-administrator password (a null text without a row).
QString SuperAdminOzeti();
// Whether `parola` is the super-administrator password.
bool SuperAdminParolasiMi(const QString &parola);
// Stores `parola` (as its hash) as the super-administrator password.
void SuperAdminParolasiniYaz(const QString &parola);

// Every row of KULLANICILAR, in the table's order.
QList<Satir> Hepsi();
// The row of the user coded `kod`, every column: what the administration
// window loads into its panels. The key is a value, never part of the text.
Sorgu KullaniciSorgusu(const QString &kod);
// The name of every user, in the table's order.
QStringList Adlari();
// Every row of KULLANICILAR, by name in Turkish order.
QList<Satir> AdSirasiyla();
// Whether a user is named `ad`.
bool VarMi(const QString &ad);
// Whether a user other than the one coded `kod` is named `ad`, as typed or
// without its surrounding blanks.
bool BaskasininAdiMi(const QString &ad, const QString &kod);
// Deletes the user coded `kod`.
void Sil(const QString &kod);

// Whether the sign-in shows the hint of the shipped account: the last of
// `kullanicilar` alone decides, and only while it is the shipped "TEST-1"
// with its shipped password still in force.
bool HazirHesapIpucuGosterilsin(const QList<Satir> &kullanicilar);

// Every row of KULLANICILAR named exactly `ad`.
QList<Satir> Satirlari(const QString &ad);
// A flag's stored value as a whole number; nothing for an empty or other text.
std::optional<int> BayrakDegeri(const Satir &satir, const QString &bayrak);
// Whether the user may run the commands of a flag: only when the user has a
// row and every row of the user holds the flag at 1. A flag that cannot be
// read as allowed forbids.
bool YetkiliMi(const QString &ad, const QString &bayrak);

} // namespace Kullanicilar

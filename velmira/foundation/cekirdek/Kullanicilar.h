#pragma once
#include "Veritabani.h"

#include <QString>
#include <optional>

// The users of parola.db and the super-administrator password: every window
// that asks for a password verifies it here, against the stored hash. User
// names are compared exactly (two users may differ only by case). Each
// function throws VeriHatasi when the table cannot be read.
namespace Kullanicilar {

// Whether a user named exactly `ad` has `parola` as password.
bool ParolaDogruMu(const QString &ad, const QString &parola);

// The stored hash of the super-administrator password (a null text without a row).
QString SuperAdminOzeti();
// Whether `parola` is the super-administrator password.
bool SuperAdminParolasiMi(const QString &parola);

// Every row of KULLANICILAR named exactly `ad`.
QList<Satir> Satirlari(const QString &ad);
// A flag's stored value as a whole number; nothing for an empty or other text.
std::optional<int> BayrakDegeri(const Satir &satir, const QString &bayrak);
// Whether the user may run the commands of a flag: only when the user has a
// row and every row of the user holds the flag at 1. A flag that cannot be
// read as allowed forbids.
bool YetkiliMi(const QString &ad, const QString &bayrak);

} // namespace Kullanicilar

#pragma once
#include <QString>

// Salted password hashes (libsodium's password hashing). A typed password is
// never compared with a stored one as text: it is verified against the hash.
namespace Parola {
QString Ozet(const QString &parola);
bool Dogrula(const QString &ozet, const QString &parola);
} // namespace Parola

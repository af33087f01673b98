#pragma once
#include <QString>

// Salted password hashes (libsodium's password hashing). A typed password is
// never compared with a stored one as text: it is verified against the hash.
namespace Parola {
// The hash of a password. Throws VeriHatasi when it cannot be made (the
// hashing needs its memory), so that no empty hash is ever stored.
QString Ozet(const QString &parola);
// The same with the hashing's own limits; the one above uses the interactive ones.
QString Ozet(const QString &parola, unsigned long long islemSiniri, size_t bellekSiniri);
bool Dogrula(const QString &ozet, const QString &parola);
} // namespace Parola

#pragma once
#include <QString>
#include <optional>

// Passwords of outside accounts (SMS gateways, the SMTP server) that the
// program must present to a peer, so they cannot be hashed. They are stored
// sealed with a key kept in the user's configuration, never in the database:
// a copied database file does not give the accounts away.
namespace HesapParolasi {

// The sealed form to store. Creates the key on first use. Throws VeriHatasi,
// and seals nothing, when a new key cannot be written to the settings file or
// the stored key is malformed (it is then left as it is).
QString Koru(const QString &parola);

// The clear password of a stored value. A value stored in the clear by an
// older database file comes back unchanged; a sealed value that cannot be
// opened (the key is missing or another, the text was altered) gives nothing.
std::optional<QString> Ac(const QString &saklanan);

// Whether a stored value is in the sealed form.
bool KorunmusMu(const QString &saklanan);

} // namespace HesapParolasi

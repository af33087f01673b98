/*
 * Turns passwords into self-describing hash text, salt and limits included, so verifying needs
 * nothing but that text and the typed password.
 */
#include "Parola.h"

#include "Veritabani.h"

#include <sodium.h>

namespace Parola {

static void hazirla() {
    // The static's initialiser runs once, even when threads arrive together.
    static const bool hazir = sodium_init() >= 0;
    (void)hazir;
}

QString Ozet(const QString &parola) {
    return Ozet(parola, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

QString Ozet(const QString &parola, unsigned long long islemSiniri, size_t bellekSiniri) {
    hazirla();
    const QByteArray p = parola.toUtf8();
    char ozet[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(ozet, p.constData(), p.size(), islemSiniri, bellekSiniri) != 0)
        throw VeriHatasi(-1, QStringLiteral("ŞİFRE ÖZETİ OLUŞTURULAMADI."));
    // The text is zero-terminated ASCII, so Latin-1 keeps it exact.
    return QString::fromLatin1(ozet);
}

bool Dogrula(const QString &ozet, const QString &parola) {
    // An empty stored hash matches no password, not even an empty one.
    if (ozet.isEmpty()) return false;
    hazirla();
    const QByteArray o = ozet.toLatin1();
    const QByteArray p = parola.toUtf8();
    return crypto_pwhash_str_verify(o.constData(), p.constData(), p.size()) == 0;
}

} // namespace Parola

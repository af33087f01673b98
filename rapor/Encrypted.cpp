/*
 * Seals a template's bytes under a password and opens them again. The result is one byte array:
 * the mark, two key derivation limits as little-endian 64-bit numbers, the salt, the nonce, then
 * the ciphertext with its tag. encryptTemplate stores the limits and salt it derived the key with,
 * and decryptTemplate derives the same key from them, so the password is the one thing the caller
 * must keep. Both start libsodium first and report failure by throwing Error.
 */
#include "Report.h"

#include <QtEndian>
#include <sodium.h>

namespace rapor {

namespace {

constexpr char kMark[] = "VLMSIFR1"; // 8 bytes, no terminator stored
constexpr int kMarkSize = 8;
// Offsets inside the header: mark at 0, operations at 8, memory at 16, salt at 24. With
// libsodium's 16-byte salt that makes 40 bytes, and the 24-byte nonce follows at 40.
constexpr int kHeaderSize = kMarkSize + 8 + 8 + crypto_pwhash_SALTBYTES;
constexpr int kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

void ensureSodium() {
    if (sodium_init() < 0)
        throw Error(QStringLiteral("şifreleme kitaplığı başlatılamadı"));
}

struct Key {
    unsigned char bytes[kKeySize];
    // Wipes the key however the scope is left, also when an Error is thrown after the derivation.
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

// The key from the password; false when the derivation cannot run (the
// limits are out of what this program writes, or memory runs out).
bool deriveKey(Key &key, const QString &password, const unsigned char *salt, quint64 ops, quint64 mem) {
    // A local UTF-8 copy, so that it can be wiped below; the caller's QString is left as it is.
    QByteArray pw = password.toUtf8();
    const bool ok = crypto_pwhash(key.bytes, sizeof key.bytes, pw.constData(), quint64(pw.size()), salt, ops,
                                  size_t(mem), crypto_pwhash_ALG_ARGON2ID13) == 0;
    sodium_memzero(pw.data(), size_t(pw.size()));
    return ok;
}

} // namespace

bool isEncryptedTemplate(const QByteArray &data) {
    return data.startsWith(QByteArray(kMark, kMarkSize));
}

QByteArray encryptTemplate(const QByteArray &xml, const QString &password) {
    ensureSodium();
    const quint64 ops = crypto_pwhash_OPSLIMIT_INTERACTIVE, mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    QByteArray out(kHeaderSize + kNonceSize, Qt::Uninitialized);
    auto *p = reinterpret_cast<unsigned char *>(out.data());
    memcpy(p, kMark, kMarkSize);
    qToLittleEndian(ops, p + kMarkSize);
    qToLittleEndian(mem, p + kMarkSize + 8);
    unsigned char *salt = p + kMarkSize + 16;
    randombytes_buf(salt, crypto_pwhash_SALTBYTES);
    unsigned char *nonce = p + kHeaderSize;
    randombytes_buf(nonce, kNonceSize);
    Key key;
    if (!deriveKey(key, password, salt, ops, mem))
        throw Error(QStringLiteral("şablonun anahtarı üretilemedi (bellek yetersiz)"));
    // The cipher's output is as long as its input plus the tag, hence the extra ABYTES here.
    QByteArray sealed(xml.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, Qt::Uninitialized);
    unsigned long long sealedSize = 0;
    // The header is bound to the content: a changed limit or salt fails as a wrong password does.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char *>(sealed.data()), &sealedSize,
        reinterpret_cast<const unsigned char *>(xml.constData()), quint64(xml.size()), p, kHeaderSize, nullptr,
        nonce, key.bytes);
    sealed.resize(qsizetype(sealedSize));
    return out + sealed;
}

QByteArray decryptTemplate(const QByteArray &data, const QString &password, const QString &origin) {
    ensureSodium();
    const auto damaged = [&] { return Error(QStringLiteral("%1: şifreli şablon bozuk").arg(origin)); };
    // The length test also keeps the size of xml below from going negative: data that passes holds
    // at least a tag after the nonce.
    if (!isEncryptedTemplate(data) ||
        data.size() < kHeaderSize + kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES)
        throw damaged();
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const quint64 ops = qFromLittleEndian<quint64>(p + kMarkSize);
    const quint64 mem = qFromLittleEndian<quint64>(p + kMarkSize + 8);
    // Only the limits this program writes, up to the moderate ones: a file
    // cannot make the program spend minutes or gigabytes.
    if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > crypto_pwhash_OPSLIMIT_MODERATE ||
        mem < crypto_pwhash_MEMLIMIT_MIN || mem > crypto_pwhash_MEMLIMIT_MODERATE)
        throw damaged();
    Key key;
    if (!deriveKey(key, password, p + kMarkSize + 16, ops, mem))
        throw Error(QStringLiteral("%1: şablonun anahtarı üretilemedi (bellek yetersiz)").arg(origin));
    const qsizetype sealedSize = data.size() - kHeaderSize - kNonceSize;
    QByteArray xml(sealedSize - crypto_aead_xchacha20poly1305_ietf_ABYTES, Qt::Uninitialized);
    unsigned long long xmlSize = 0;
    // The tag check cannot tell a wrong password from altered bytes, so both end in this message.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(xml.data()), &xmlSize,
                                                   nullptr, p + kHeaderSize + kNonceSize, quint64(sealedSize),
                                                   p, kHeaderSize, p + kHeaderSize, key.bytes) != 0)
        throw Error(QStringLiteral("%1: şifre yanlış; şablon açılmadı.").arg(origin));
    xml.resize(qsizetype(xmlSize));
    return xml;
}

} // namespace rapor

#include "HesapParolasi.h"

#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace HesapParolasi {

namespace {

const QString onEk = QStringLiteral("$vk1$");
const QString anahtarAyari = QStringLiteral("hesap_parolalari/anahtar");

void hazirla() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium başlatılamadı");
}

// The stored key; empty when none is stored yet. A stored text that is no
// key (altered by hand, cut short) also gives an empty key, with `bozuk` set.
QByteArray kayitliAnahtar(bool *bozuk = nullptr) {
    const QString metin = Ayarlar::Oku(anahtarAyari).toString();
    const auto a = QByteArray::fromBase64Encoding(metin.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const bool tamam = a && a.decoded.size() == crypto_secretbox_KEYBYTES;
    if (bozuk)
        *bozuk = !metin.isEmpty() && !tamam;
    return tamam ? a.decoded : QByteArray();
}

} // namespace

bool KorunmusMu(const QString &saklanan) {
    return saklanan.startsWith(onEk);
}

QString Koru(const QString &parola) {
    hazirla();
    bool bozuk = false;
    QByteArray anahtar = kayitliAnahtar(&bozuk);
    // A malformed key is never replaced: the other account's password is
    // sealed with it, and a new key would lock that one out for good.
    if (bozuk)
        throw VeriHatasi(0, QStringLiteral("HESAP PAROLALARININ ANAHTARI BOZUK (%1). PAROLA KAYDEDİLMEDİ.")
                                .arg(Ayarlar::Dosya()));
    if (anahtar.isEmpty()) {
        anahtar.resize(crypto_secretbox_KEYBYTES);
        randombytes_buf(anahtar.data(), size_t(anahtar.size()));
        // Nothing is sealed with a key that could not be kept.
        if (!Ayarlar::Yaz(anahtarAyari, QString::fromLatin1(anahtar.toBase64()))) {
            sodium_memzero(anahtar.data(), size_t(anahtar.size()));
            throw VeriHatasi(0, QStringLiteral("AYAR DOSYASINA YAZILAMADI (%1). PAROLA KAYDEDİLMEDİ.")
                                    .arg(Ayarlar::Dosya()));
        }
    }
    const QByteArray acik = parola.toUtf8();
    QByteArray kutu(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + acik.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(kutu.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(acik.constData()), size_t(acik.size()),
                          nonce, reinterpret_cast<const unsigned char *>(anahtar.constData()));
    sodium_memzero(anahtar.data(), size_t(anahtar.size()));
    return onEk + QString::fromLatin1(kutu.toBase64());
}

std::optional<QString> Ac(const QString &saklanan) {
    if (!KorunmusMu(saklanan))
        return saklanan;
    hazirla();
    QByteArray anahtar = kayitliAnahtar();
    const QByteArray kutu =
        QByteArray::fromBase64(saklanan.mid(onEk.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (anahtar.isEmpty() || kutu.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    QByteArray acik(kutu.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    const auto *nonce = reinterpret_cast<const unsigned char *>(kutu.constData());
    const int sonuc = crypto_secretbox_open_easy(
        reinterpret_cast<unsigned char *>(acik.data()), nonce + crypto_secretbox_NONCEBYTES,
        size_t(kutu.size() - crypto_secretbox_NONCEBYTES), nonce,
        reinterpret_cast<const unsigned char *>(anahtar.constData()));
    sodium_memzero(anahtar.data(), size_t(anahtar.size()));
    if (sonuc != 0)
        return std::nullopt;
    return QString::fromUtf8(acik);
}

} // namespace HesapParolasi

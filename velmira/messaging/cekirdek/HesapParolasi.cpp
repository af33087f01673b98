#include "HesapParolasi.h"

#include "cekirdek/Ayarlar.h"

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

QByteArray kayitliAnahtar() {
    const QByteArray a = QByteArray::fromBase64(Ayarlar::Oku(anahtarAyari).toString().toLatin1(),
                                                QByteArray::AbortOnBase64DecodingErrors);
    return a.size() == crypto_secretbox_KEYBYTES ? a : QByteArray();
}

} // namespace

bool KorunmusMu(const QString &saklanan) {
    return saklanan.startsWith(onEk);
}

QString Koru(const QString &parola) {
    hazirla();
    QByteArray anahtar = kayitliAnahtar();
    if (anahtar.isEmpty()) {
        anahtar.resize(crypto_secretbox_KEYBYTES);
        randombytes_buf(anahtar.data(), size_t(anahtar.size()));
        Ayarlar::Yaz(anahtarAyari, QString::fromLatin1(anahtar.toBase64()));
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

/*
 * Answers questions about user rows and password hashes, running its queries on a fresh connection
 * to the same file each time. Password checks hand the stored hash and the typed text to
 * Parola::Dogrula, and the one password write stores what Parola::Ozet returns. ParolaDogruMu and
 * YetkiliMi both start from Satirlari, which can give several rows for a name: one matching row is
 * enough for a password, but all must agree for a permission.
 */
#include "Kullanicilar.h"

#include "Parola.h"

namespace Kullanicilar {

namespace {
const QString kDosya = QStringLiteral("parola.db");
}

QList<Satir> Hepsi() { return Baglanti(kDosya).Sec(QStringLiteral("select * from KULLANICILAR")); }

// Only pairs the query text with its bound key; running it is left to the caller.
Sorgu KullaniciSorgusu(const QString &kod) {
    return {QStringLiteral("SELECT * from KULLANICILAR where kullanici_kodu = ?"), {kod}};
}

QStringList Adlari() {
    QStringList adlar;
    for (const Satir &s : Hepsi()) adlar.append(s[QStringLiteral("kullanici_adi")]);
    return adlar;
}

QList<Satir> AdSirasiyla() {
    return Baglanti(kDosya).Sec(QStringLiteral("select * from KULLANICILAR order by kullanici_adi COLLATE TR ASC"));
}

bool VarMi(const QString &ad) {
    return !Baglanti(kDosya).Sec(QStringLiteral("select * from KULLANICILAR where kullanici_adi = ?"), {ad}).isEmpty();
}

// Typing " Ali " finds a holder of " Ali " as well as one of "Ali". A `kod` that no row carries
// excludes nobody.
bool BaskasininAdiMi(const QString &ad, const QString &kod) {
    return !Baglanti(kDosya)
                .Sec(QStringLiteral("select kullanici_kodu from KULLANICILAR where (kullanici_adi = ? "
                                    "or kullanici_adi = ?) and CAST(kullanici_kodu AS TEXT) <> ?"),
                     {ad, ad.trimmed(), kod})
                .isEmpty();
}

void Sil(const QString &kod) {
    Baglanti(kDosya).Calistir(QStringLiteral("delete from KULLANICILAR where kullanici_kodu=?"), {kod});
}

QList<Satir> Satirlari(const QString &ad) {
    return Baglanti(kDosya).Sec(QStringLiteral("select * from KULLANICILAR where kullanici_adi = ? COLLATE BINARY"),
                                {ad});
}

bool ParolaDogruMu(const QString &ad, const QString &parola) {
    for (const Satir &s : Satirlari(ad))
        if (Parola::Dogrula(s[QStringLiteral("sifresi")], parola)) return true;
    return false;
}

QString SuperAdminOzeti() { return Baglanti(kDosya).Deger(QStringLiteral("select sifresi from superadmin")); }

bool SuperAdminParolasiMi(const QString &parola) { return Parola::Dogrula(SuperAdminOzeti(), parola); }

void SuperAdminParolasiniYaz(const QString &parola) {
    Baglanti(kDosya).Calistir(QStringLiteral("update superadmin set sifresi = ?"), {Parola::Ozet(parola)});
}

std::optional<int> BayrakDegeri(const Satir &satir, const QString &bayrak) {
    bool tamam = false;
    // " 1 " gives 1, while an empty text gives no value, which stays distinct from a stored 0.
    const int d = satir[bayrak].trimmed().toInt(&tamam);
    return tamam ? std::optional<int>(d) : std::nullopt;
}

bool YetkiliMi(const QString &ad, const QString &bayrak) {
    const QList<Satir> satirlar = Satirlari(ad);
    // Without this test the loop below would not run and an unknown name would be allowed.
    if (satirlar.isEmpty()) return false;
    // An empty optional compares unequal to 1, so an unreadable flag refuses too.
    for (const Satir &s : satirlar)
        if (BayrakDegeri(s, bayrak) != 1) return false;
    return true;
}

bool HazirHesapIpucuGosterilsin(const QList<Satir> &kullanicilar) {
    if (kullanicilar.isEmpty())
        return false;
    const Satir &son = kullanicilar.last();
    return son[QStringLiteral("kullanici_adi")] == QLatin1String("TEST-1") &&
           Parola::Dogrula(son[QStringLiteral("sifresi")], QStringLiteral("708294"));
}

} // namespace Kullanicilar

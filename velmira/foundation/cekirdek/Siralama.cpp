#include "Siralama.h"

#include "Bicim.h"
#include "TurkceMetin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace {

// A text split for the natural order: the name is [0, adSonu), the extension
// [uzantiBasi, end) (empty when the text has none).
struct Parcalar {
    qsizetype adSonu, uzantiBasi;
};

Parcalar parcala(QStringView metin) {
    // One pass for the last ".", "\" and "/"; the separator is the last "\",
    // or the last "/" when there is no "\".
    qsizetype nokta = -1, ters = -1, egik = -1;
    const QChar *p = metin.data();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = p[i].unicode();
        if (c == '.') nokta = i;
        else if (c == '\\') ters = i;
        else if (c == '/') egik = i;
    }
    const qsizetype ayrac = ters >= 0 ? ters : egik;
    if (nokta >= 0 && nokta > ayrac) return {nokta, nokta + 1};
    return {metin.size(), metin.size()};
}

bool rakamMi(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

int enUzunRakamDizisi(QStringView s) {
    int enUzun = 0, su = 0;
    for (QChar c : s) {
        su = rakamMi(c) ? su + 1 : 0;
        enUzun = std::max(enUzun, su);
    }
    return enUzun;
}

// Walks the natural key of a text in pieces: the extension padded with
// blanks, then the name with its digit runs padded with "0". `parca` gets the
// text's own pieces, `dolgu` a padding character and how many of it.
template <class Parca, class Dolgu>
void dogalAnahtarGez(QStringView metin, const Parcalar &p, int rakamGenisligi, int uzantiGenisligi, Parca parca,
                     Dolgu dolgu) {
    const QStringView ad = metin.left(p.adSonu), uzanti = metin.mid(p.uzantiBasi);
    parca(uzanti);
    if (uzanti.size() < uzantiGenisligi) dolgu(QLatin1Char(' '), uzantiGenisligi - uzanti.size());
    qsizetype i = 0;
    while (i < ad.size()) {
        qsizetype j = i;
        if (!rakamMi(ad[i])) {
            while (j < ad.size() && !rakamMi(ad[j])) ++j;
        } else {
            while (j < ad.size() && rakamMi(ad[j])) ++j;
            if (j - i < rakamGenisligi) dolgu(QLatin1Char('0'), rakamGenisligi - (j - i));
        }
        parca(ad.mid(i, j - i));
        i = j;
    }
}

constexpr double kOkunmaz = -std::numeric_limits<double>::infinity();

} // namespace

QString DogalSiraAnahtari(const QString &metin, int rakamGenisligi, int uzantiGenisligi) {
    QString anahtar;
    anahtar.reserve(metin.size() + uzantiGenisligi + 16);
    dogalAnahtarGez(
        metin, parcala(metin), rakamGenisligi, uzantiGenisligi, [&](QStringView p) { anahtar += p; },
        [&](QChar c, qsizetype kez) { anahtar += QString(kez, c); });
    return anahtar;
}

int DogalKarsilastir(const QString &a, const QString &b) {
    const Parcalar pa = parcala(a), pb = parcala(b);
    const int w = 1 + std::max(enUzunRakamDizisi(QStringView(a).left(pa.adSonu)),
                               enUzunRakamDizisi(QStringView(b).left(pb.adSonu)));
    const int e = 1 + int(std::max(a.size() - pa.uzantiBasi, b.size() - pb.uzantiBasi));
    return TurkceKarsilastir(DogalSiraAnahtari(a, w, e), DogalSiraAnahtari(b, w, e));
}

SiraAnahtarlari::SiraAnahtarlari(int tur, qsizetype adet, const std::function<QStringView(qsizetype)> &metin)
    : adet_(adet), metinMi_(tur != SayiSirasi && tur != TarihSirasi) {
    if (!metinMi_) {
        deger_.resize(size_t(adet));
        for (qsizetype i = 0; i < adet; ++i) {
            const QStringView s = metin(i);
            if (tur == SayiSirasi) {
                const auto d = Bicim::TutarOku(s);
                deger_[size_t(i)] = d ? *d : kOkunmaz;
            } else {
                QTime saat;
                const QDate gun = Bicim::GunOku(s.trimmed(), &saat);
                deger_[size_t(i)] =
                    gun.isValid() ? double(gun.toJulianDay()) * 86400000.0 + saat.msecsSinceStartOfDay() : kOkunmaz;
            }
        }
        return;
    }
    int w = 0, e = 0;
    qsizetype toplam = 0;
    // Each text is fetched once: the caller's texts stay where they are
    // while the keys are made.
    std::vector<QStringView> metinler(static_cast<size_t>(adet));
    std::vector<Parcalar> parcalar(static_cast<size_t>(adet), Parcalar{});
    for (qsizetype i = 0; i < adet; ++i) {
        const QStringView s = metinler[size_t(i)] = metin(i);
        const Parcalar p = parcalar[size_t(i)] = parcala(s);
        w = std::max(w, enUzunRakamDizisi(s.left(p.adSonu)));
        e = std::max(e, int(s.size() - p.uzantiBasi));
        toplam += s.size();
    }
    ++w;
    ++e;
    baytlar_.resize(size_t(toplam + adet * e) * 2 + 64);
    bas_.resize(size_t(adet) + 1);
    onek_.resize(2 * size_t(adet));
    char bosluk[3], sifir[3];
    const qsizetype boslukBoyu = TurkceSiraAnahtariYaz(bosluk, u" ") - bosluk;
    const qsizetype sifirBoyu = TurkceSiraAnahtariYaz(sifir, u"0") - sifir;
    char *basi = baytlar_.data();
    char *o = basi;
    for (qsizetype i = 0; i < adet; ++i) {
        // Room for the longest this key can be: three bytes a character, each
        // digit run padded to the full width, the extension to its width.
        const QStringView m = metinler[size_t(i)];
        const size_t kullanilan = size_t(o - basi), gerek = size_t(m.size() * w + e) * 3;
        if (baytlar_.size() - kullanilan < gerek) {
            baytlar_.resize(std::max(baytlar_.size() * 2, kullanilan + gerek));
            basi = baytlar_.data();
            o = basi + kullanilan;
        }
        bas_[size_t(i)] = quint32(kullanilan);
        dogalAnahtarGez(
            m, parcalar[size_t(i)], w, e, [&](QStringView p) { o = TurkceSiraAnahtariYaz(o, p); },
            [&](QChar c, qsizetype kez) {
                const bool b = c == QLatin1Char(' ');
                for (; kez > 0; --kez) {
                    std::memcpy(o, b ? bosluk : sifir, size_t(b ? boslukBoyu : sifirBoyu));
                    o += b ? boslukBoyu : sifirBoyu;
                }
            });
    }
    bas_[size_t(adet)] = quint32(o - basi);
    baytlar_.resize(size_t(o - basi));

    // The bytes every key begins with (a column of addresses that all start
    // alike) decide nothing; the sixteen after them, as two numbers, settle
    // most comparisons.
    const char *const b = baytlar_.data();
    ortak_ = adet > 0 ? bas_[1] - bas_[0] : 0;
    for (qsizetype i = 1; i < adet && ortak_ > 0; ++i) {
        const size_t n = std::min<size_t>(ortak_, bas_[size_t(i) + 1] - bas_[size_t(i)]);
        size_t k = 0;
        while (k < n && b[bas_[0] + k] == b[bas_[size_t(i)] + k]) ++k;
        ortak_ = k;
    }
    for (qsizetype i = 0; i < adet; ++i) {
        const char *k = b + bas_[size_t(i)] + ortak_, *son = b + bas_[size_t(i) + 1];
        quint64 o1 = 0, o2 = 0;
        for (int j = 0; j < 8 && k + j < son; ++j) o1 |= quint64(uchar(k[j])) << (56 - 8 * j);
        for (int j = 8; j < 16 && k + j < son; ++j) o2 |= quint64(uchar(k[j])) << (56 - 8 * (j - 8));
        onek_[2 * size_t(i)] = o1;
        onek_[2 * size_t(i) + 1] = o2;
    }
}

int SiraAnahtarlari::Karsilastir(qsizetype a, qsizetype b) const {
    if (!metinMi_) {
        const double x = deger_[size_t(a)], y = deger_[size_t(b)];
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const quint64 *oa = &onek_[2 * size_t(a)], *ob = &onek_[2 * size_t(b)];
    if (oa[0] != ob[0]) return oa[0] < ob[0] ? -1 : 1;
    if (oa[1] != ob[1]) return oa[1] < ob[1] ? -1 : 1;
    const size_t ba = bas_[size_t(a)], bb = bas_[size_t(b)];
    const size_t na = bas_[size_t(a) + 1] - ba, nb = bas_[size_t(b) + 1] - bb;
    // Past the common bytes and the sixteen the numbers hold, where both
    // keys have them (a shorter key reads as zeros there).
    const size_t atla = std::min(ortak_ + 16, std::min(na, nb));
    const int r = std::memcmp(baytlar_.data() + ba + atla, baytlar_.data() + bb + atla, std::min(na, nb) - atla);
    if (r != 0) return r;
    return na < nb ? -1 : na > nb ? 1 : 0;
}

std::vector<int> SiralamaYap(const SiraAnahtarlari &anahtarlar, bool azalan, std::vector<int> sira) {
    if (sira.empty()) {
        sira.resize(size_t(anahtarlar.Adet()));
        std::iota(sira.begin(), sira.end(), 0);
    }
    if (azalan)
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) > 0; });
    else
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) < 0; });
    return sira;
}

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
    qsizetype ayrac = metin.lastIndexOf(QLatin1Char('\\'));
    if (ayrac < 0) ayrac = metin.lastIndexOf(QLatin1Char('/'));
    const qsizetype nokta = metin.lastIndexOf(QLatin1Char('.'));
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

// Walks the natural key of a text: the extension padded with blanks, then
// the name with its digit runs padded with "0"; `yaz` gets each character.
template <class Yaz> void dogalAnahtarGez(QStringView metin, int rakamGenisligi, int uzantiGenisligi, Yaz yaz) {
    const Parcalar p = parcala(metin);
    const QStringView ad = metin.left(p.adSonu), uzanti = metin.mid(p.uzantiBasi);
    for (QChar c : uzanti) yaz(c);
    for (qsizetype k = uzanti.size(); k < uzantiGenisligi; ++k) yaz(QLatin1Char(' '));
    qsizetype i = 0;
    while (i < ad.size()) {
        if (!rakamMi(ad[i])) {
            yaz(ad[i++]);
            continue;
        }
        qsizetype j = i;
        while (j < ad.size() && rakamMi(ad[j])) ++j;
        for (qsizetype k = j - i; k < rakamGenisligi; ++k) yaz(QLatin1Char('0'));
        for (; i < j; ++i) yaz(ad[i]);
    }
}

constexpr double kOkunmaz = -std::numeric_limits<double>::infinity();

} // namespace

QString DogalSiraAnahtari(const QString &metin, int rakamGenisligi, int uzantiGenisligi) {
    QString anahtar;
    anahtar.reserve(metin.size() + uzantiGenisligi + 16);
    dogalAnahtarGez(metin, rakamGenisligi, uzantiGenisligi, [&](QChar c) { anahtar += c; });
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
    for (qsizetype i = 0; i < adet; ++i) {
        const QStringView s = metin(i);
        const Parcalar p = parcala(s);
        w = std::max(w, enUzunRakamDizisi(s.left(p.adSonu)));
        e = std::max(e, int(s.size() - p.uzantiBasi));
        toplam += s.size();
    }
    ++w;
    ++e;
    bas_.reserve(size_t(adet) + 1);
    baytlar_.reserve(size_t(toplam + adet * e) * 3);
    for (qsizetype i = 0; i < adet; ++i) {
        bas_.push_back(quint32(baytlar_.size()));
        dogalAnahtarGez(metin(i), w, e, [&](QChar c) {
            const uint d = TurkceSiraDegeri(c);
            const char uc[3] = {char(d >> 16), char(d >> 8), char(d)};
            baytlar_.append(uc, 3);
        });
    }
    bas_.push_back(quint32(baytlar_.size()));
}

int SiraAnahtarlari::Karsilastir(qsizetype a, qsizetype b) const {
    if (!metinMi_) {
        const double x = deger_[size_t(a)], y = deger_[size_t(b)];
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const size_t ba = bas_[size_t(a)], bb = bas_[size_t(b)];
    const size_t na = bas_[size_t(a) + 1] - ba, nb = bas_[size_t(b) + 1] - bb;
    const int r = std::memcmp(baytlar_.data() + ba, baytlar_.data() + bb, std::min(na, nb));
    if (r != 0) return r;
    return na < nb ? -1 : na > nb ? 1 : 0;
}

void SiraAnahtarlari::Yerlestir(const std::vector<int> &sira) {
    if (!metinMi_) {
        std::vector<double> yeni(sira.size());
        for (size_t i = 0; i < sira.size(); ++i) yeni[i] = deger_[size_t(sira[i])];
        deger_ = std::move(yeni);
        return;
    }
    std::string baytlar;
    baytlar.reserve(baytlar_.size());
    std::vector<quint32> bas;
    bas.reserve(bas_.size());
    for (int eski : sira) {
        bas.push_back(quint32(baytlar.size()));
        baytlar.append(baytlar_, bas_[size_t(eski)], bas_[size_t(eski) + 1] - bas_[size_t(eski)]);
    }
    bas.push_back(quint32(baytlar.size()));
    baytlar_ = std::move(baytlar);
    bas_ = std::move(bas);
}

std::vector<int> SiralamaYap(const SiraAnahtarlari &anahtarlar, bool azalan) {
    std::vector<int> sira(size_t(anahtarlar.Adet()));
    std::iota(sira.begin(), sira.end(), 0);
    if (azalan)
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) > 0; });
    else
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) < 0; });
    return sira;
}

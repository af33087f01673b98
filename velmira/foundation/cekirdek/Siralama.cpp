#include "Siralama.h"

#include "Bicim.h"
#include "TurkceMetin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include <QtEndian>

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

namespace {

// A row being sorted: where its key is, and its place before the sort
// (equal keys keep their order).
struct Oge {
    int yer;
    int once;
};

} // namespace

// Eight bytes of a key from `derinlik` on as one big-endian number (zeros past
// its end), and how many of them it has (9: more than eight). A key that ends
// comes before the longer ones that go on with the same bytes.
SiraAnahtarlari::Sekiz SiraAnahtarlari::SekizBayt(int k, size_t derinlik) const {
    const size_t boy = bas_[size_t(k) + 1] - bas_[size_t(k)];
    const size_t kalan = boy > derinlik ? boy - derinlik : 0;
    const char *p = baytlar_.data() + bas_[size_t(k)] + derinlik;
    if (kalan >= 8) return {qFromBigEndian<quint64>(p), kalan > 8 ? 9u : 8u};
    quint64 d = 0;
    for (size_t j = 0; j < kalan; ++j) d |= quint64(uchar(p[j])) << (56 - 8 * j);
    return {d, quint32(kalan)};
}

void SiraAnahtarlari::MetinSirala(int *ilk, int *son, size_t derinlik, bool azalan) const {
    std::vector<Oge> oge(size_t(son - ilk));
    for (size_t i = 0; i < oge.size(); ++i) oge[i] = {ilk[i], int(i)};
    UcYolluSirala(oge.data(), oge.size(), derinlik, azalan);
    for (size_t i = 0; i < oge.size(); ++i) ilk[i] = oge[i].yer;
}

void SiraAnahtarlari::UcYolluSirala(void *veri, size_t n, size_t derinlik, bool azalan) const {
    // Three-way radix quicksort on eight key bytes at a time: rows are parted
    // into those before, with and after a middle row's eight bytes; the ones
    // with the same bytes go on with the next eight. Long keys that begin
    // alike (a column of addresses) are not compared from their first byte
    // again at every step.
    Oge *a = static_cast<Oge *>(veri);
    const auto once = [azalan](const Sekiz &x, const Sekiz &y) {
        if (x.deger != y.deger) return (x.deger < y.deger) != azalan;
        return x.boy != y.boy && (x.boy < y.boy) != azalan;
    };
    while (n > 1) {
        if (n < 12) {
            // A few rows: compared whole from this depth on.
            const auto onde = [&](const Oge &x, const Oge &y) {
                const int k = Karsilastir(x.yer, y.yer);
                return k != 0 ? (k < 0) != azalan : x.once < y.once;
            };
            std::sort(a, a + n, onde);
            return;
        }
        const Sekiz orta = SekizBayt(a[n / 2].yer, derinlik);
        size_t lt = 0, i = 0, gt = n;
        while (i < gt) {
            const Sekiz b = SekizBayt(a[i].yer, derinlik);
            if (once(b, orta)) std::swap(a[lt++], a[i++]);
            else if (once(orta, b)) std::swap(a[i], a[--gt]);
            else ++i;
        }
        UcYolluSirala(a, lt, derinlik, azalan);
        if (orta.boy == 9) {
            UcYolluSirala(a + lt, gt - lt, derinlik + 8, azalan);
        } else {
            // Keys that end here alike are equal: they keep their order.
            std::sort(a + lt, a + gt, [](const Oge &x, const Oge &y) { return x.once < y.once; });
        }
        // The rows after the middle ones, without another call.
        a += gt;
        n -= gt;
    }
}

std::vector<int> SiralamaYap(const SiraAnahtarlari &anahtarlar, bool azalan, std::vector<int> sira) {
    if (sira.empty()) {
        sira.resize(size_t(anahtarlar.Adet()));
        std::iota(sira.begin(), sira.end(), 0);
    }
    if (anahtarlar.metinMi_)
        anahtarlar.MetinSirala(sira.data(), sira.data() + sira.size(), 0, azalan);
    else if (azalan)
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) > 0; });
    else
        std::stable_sort(sira.begin(), sira.end(),
                         [&](int a, int b) { return anahtarlar.Karsilastir(a, b) < 0; });
    return sira;
}

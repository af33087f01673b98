#include "Siralama.h"

#include "Bicim.h"
#include "TurkceMetin.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The last ".", "\" and "/" of a text, seen one character at a time.
struct Ayraclar {
    qsizetype nokta = -1, ters = -1, egik = -1;
    void gor(char16_t c, qsizetype i) {
        if (c == '.') nokta = i;
        else if (c == '\\') ters = i;
        else if (c == '/') egik = i;
    }
    // The separator is the last "\", or the last "/" when there is no "\";
    // the extension follows the last "." after it.
    Parcalar parcalar(qsizetype boy) const {
        const qsizetype ayrac = ters >= 0 ? ters : egik;
        if (nokta >= 0 && nokta > ayrac) return {nokta, nokta + 1};
        return {boy, boy};
    }
};

Parcalar parcala(QStringView metin) {
    Ayraclar a;
    for (qsizetype i = 0; i < metin.size(); ++i) a.gor(metin[i].unicode(), i);
    return a.parcalar(metin.size());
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

namespace {

// The key of an extension: its characters with blanks at the end dropped,
// then an end mark. Padded with blanks, an extension that ends meets a blank
// of a longer one, and the first other character after those blanks decides;
// so a blank is written with a mark of that character (0 before a blank, 2
// after), and the end as a blank with the mark between (1).
char *uzantiYaz(char *o, QStringView uzanti) {
    const QChar *s = uzanti.data();
    qsizetype n = uzanti.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        if (s[i] == QLatin1Char(' ')) {
            while (s[j] == QLatin1Char(' ')) ++j; // a character other than a blank follows
            const char isaret = s[j].unicode() < u' ' ? 0 : 2;
            for (; i < j; ++i) {
                *o++ = ' ';
                *o++ = isaret;
            }
        } else {
            while (j < n && s[j] != QLatin1Char(' ')) ++j;
            o = TurkceSiraAnahtariYaz(o, QStringView(s + i, j - i));
            i = j;
        }
    }
    *o++ = ' ';
    *o++ = 1;
    return o;
}

// A digit run: a mark of its length ("0".."8" for runs of 0 to 8 digits; "9"
// and four bytes for longer ones) and its digits without leading zeros. The
// marks are digits, so a run meets any other character as a digit does; two
// runs order by length, then digit by digit: by the number they read as.
char *rakamDizisiYaz(char *o, const QChar *s, qsizetype n) {
    while (n > 0 && *s == QLatin1Char('0')) {
        ++s;
        --n;
    }
    if (n < 9) {
        *o++ = char('0' + n);
    } else {
        *o++ = '9';
        qToBigEndian(quint32(n - 9), o);
        o += 4;
    }
    for (qsizetype i = 0; i < n; ++i) *o++ = char(s[i].unicode());
    return o;
}

// What a character below U+0200 is to a name's key: its one-byte key in the
// low byte, and above it whether it is anything more: a digit, a character
// that may split a text ("." "/" "\\"), or one with a longer key.
enum : quint16 { kRakam = 0x100, kAyrac = 0x200, kUzun = 0x300 };

const std::array<quint16, 0x200> &adTablosu() {
    static const std::array<quint16, 0x200> t = [] {
        std::array<quint16, 0x200> a{};
        const std::array<uchar, 0x200> &bayt = TurkceSiraBaytlari();
        for (char16_t c = 0; c < a.size(); ++c) {
            a[c] = bayt[c] == 0xFF ? quint16(kUzun) : quint16(bayt[c]);
            if (rakamMi(QChar(c))) a[c] |= kRakam;
            else if (c == u'.' || c == u'/' || c == u'\\') a[c] |= kAyrac;
        }
        return a;
    }();
    return t;
}

// The key of a name (a text without its extension), each digit run written
// as above, in one pass. `ayraclar`, when given, sees the characters that
// split a text.
char *adYaz(char *o, const QChar *s, qsizetype n, Ayraclar *ayraclar) {
    const std::array<quint16, 0x200> &tablo = adTablosu();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i].unicode();
        const quint16 t = c < 0x200 ? tablo[c] : quint16(kUzun);
        if (t < 0x100) {
            *o++ = char(t);
            ++i;
        } else if ((t & 0xFF00) == kRakam) {
            qsizetype j = i + 1;
            while (j < n && rakamMi(s[j])) ++j;
            o = rakamDizisiYaz(o, s + i, j - i);
            i = j;
        } else if ((t & 0xFF00) == kAyrac) {
            *o++ = char(t);
            if (ayraclar) ayraclar->gor(c, i);
            ++i;
        } else {
            o = TurkceSiraAnahtariYaz(o, QStringView(s + i, 1));
            ++i;
        }
    }
    return o;
}

// The natural key of a text: its extension's key, then its name's. At most
// three bytes a character and two more. Most texts have no extension: the
// key is written as if it had none while looking for one, and written again
// when it has.
char *dogalAnahtarYaz(char *o, QStringView metin) {
    char *bas = o;
    *o++ = ' ';
    *o++ = 1;
    Ayraclar ayraclar;
    o = adYaz(o, metin.data(), metin.size(), &ayraclar);
    const Parcalar p = ayraclar.parcalar(metin.size());
    if (p.adSonu == metin.size()) return o;
    o = uzantiYaz(bas, metin.mid(p.uzantiBasi));
    return adYaz(o, metin.data(), p.adSonu, nullptr);
}

} // namespace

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
    // The texts are fetched first, each once, and their characters asked
    // for a few texts ahead of the one being written: rows lie apart in
    // memory, and waiting for each in turn would take longer than the keys.
    std::vector<QStringView> metinler(static_cast<size_t>(adet));
    size_t toplam = 0;
    for (qsizetype i = 0; i < adet; ++i) {
        metinler[size_t(i)] = metin(i);
        toplam += size_t(metinler[size_t(i)].size());
    }
    // Each key is written straight after the one before, into room for the
    // one-byte keys most texts have; the buffer grows (without being
    // cleared) when a text could outgrow what is left.
    bas_.resize(size_t(adet) + 1);
    size_t kapasite = toplam + size_t(adet) * 4 + 64, kullanilan = 0;
    const auto buyut = [&](size_t boy) {
        char *yeni = static_cast<char *>(std::realloc(baytlar_.get(), boy));
        if (!yeni) throw std::bad_alloc();
        (void)baytlar_.release();
        baytlar_.reset(yeni);
        kapasite = boy;
    };
    buyut(kapasite);
    constexpr qsizetype kOnde = 8;
    for (qsizetype i = 0; i < adet; ++i) {
        if (i + kOnde < adet) {
            const QStringView ileri = metinler[size_t(i + kOnde)];
            for (qsizetype k = 0; k < ileri.size(); k += 32) __builtin_prefetch(ileri.data() + k);
        }
        const QStringView m = metinler[size_t(i)];
        const size_t gerek = size_t(m.size()) * 3 + 2;
        if (kapasite - kullanilan < gerek) buyut(std::max(kapasite * 2, kullanilan + gerek));
        bas_[size_t(i)] = quint32(kullanilan);
        kullanilan = size_t(dogalAnahtarYaz(baytlar_.get() + kullanilan, m) - baytlar_.get());
    }
    bas_[size_t(adet)] = quint32(kullanilan);
}

int SiraAnahtarlari::Karsilastir(qsizetype a, qsizetype b) const {
    if (!metinMi_) {
        const double x = deger_[size_t(a)], y = deger_[size_t(b)];
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const size_t ba = bas_[size_t(a)], bb = bas_[size_t(b)];
    const size_t na = bas_[size_t(a) + 1] - ba, nb = bas_[size_t(b) + 1] - bb;
    const int r = std::memcmp(baytlar_.get() + ba, baytlar_.get() + bb, std::min(na, nb));
    if (r != 0) return r;
    return na < nb ? -1 : na > nb ? 1 : 0;
}

// A row being sorted by its text key: eight bytes of its key from the depth
// being sorted on, as one big-endian number (zeros past its end), and how
// many of them it has (9: more than eight), loaded once per depth so that
// sorting reads no key most of the time; and where its key is.
struct SiraAnahtarlari::Oge {
    quint64 sekiz;
    int yer;
    quint32 boy;
};

void SiraAnahtarlari::MetinSirala(std::vector<int> &sira, bool azalan) const {
    std::vector<Oge> oge(sira.size()), gecici(sira.size());
    for (size_t i = 0; i < oge.size(); ++i) oge[i].yer = sira[i];
    SekizleriYukle(oge.data(), oge.size(), 0);
    KovalaraAyir(oge.data(), gecici.data(), oge.size(), 0, 0, azalan);
    for (size_t i = 0; i < oge.size(); ++i) sira[i] = oge[i].yer;
}

void SiraAnahtarlari::SekizleriYukle(Oge *a, size_t n, size_t derinlik) const {
    // Past the first depth the rows' keys are far apart: each is asked for
    // a few rows ahead (where it starts, then its bytes).
    const char *baytlar = baytlar_.get();
    constexpr size_t kOnde = 8;
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kOnde < n) __builtin_prefetch(&bas_[size_t(a[i + 2 * kOnde].yer)]);
        if (i + kOnde < n) __builtin_prefetch(baytlar + bas_[size_t(a[i + kOnde].yer)] + derinlik);
        const size_t bas = bas_[size_t(a[i].yer)] + derinlik, son = bas_[size_t(a[i].yer) + 1];
        const size_t kalan = son > bas ? son - bas : 0;
        const char *p = baytlar + bas;
        if (kalan >= 8) {
            a[i].sekiz = qFromBigEndian<quint64>(p);
            a[i].boy = kalan > 8 ? 9u : 8u;
        } else {
            quint64 d = 0;
            for (size_t j = 0; j < kalan; ++j) d |= quint64(uchar(p[j])) << (56 - 8 * j);
            a[i].sekiz = d;
            a[i].boy = quint32(kalan);
        }
    }
}

void SiraAnahtarlari::KovalaraAyir(Oge *a, Oge *gecici, size_t n, size_t derinlik, unsigned bayt,
                                   bool azalan) const {
    // A stable radix sort from the most significant byte: the rows are dealt
    // into buckets by one key byte (keys that end there in a bucket of their
    // own, before the others), in the order they come, and each bucket goes
    // on with the next byte. Rows alike in every byte so far are in their
    // order before the sort, so equal keys keep it in both directions. The
    // bytes come from the loaded eight; only when they run out are the next
    // eight read from the keys.
    const auto onde = [&](const Oge &x, const Oge &y) {
        // Whole keys from this depth: alike before `bayt` within a bucket.
        int k = x.sekiz != y.sekiz ? (x.sekiz < y.sekiz ? -1 : 1) : x.boy < y.boy ? -1 : x.boy > y.boy ? 1 : 0;
        if (k == 0 && x.boy == 9) {
            const size_t bx = bas_[size_t(x.yer)] + derinlik + 8, by = bas_[size_t(y.yer)] + derinlik + 8;
            const size_t nx = bas_[size_t(x.yer) + 1] - bx, ny = bas_[size_t(y.yer) + 1] - by;
            k = std::memcmp(baytlar_.get() + bx, baytlar_.get() + by, std::min(nx, ny));
            if (k == 0) k = nx < ny ? -1 : nx > ny ? 1 : 0;
        }
        return azalan ? k > 0 : k < 0;
    };
    const auto baytOf = [](quint64 sekiz, unsigned p) { return unsigned(sekiz >> (56 - 8 * p)) & 0xFFu; };
    for (;;) {
        if (n < 2) return;
        if (n < 32) {
            // A few rows: put in place one by one, past those strictly after only.
            for (size_t i = 1; i < n; ++i) {
                const Oge o = a[i];
                size_t j = i;
                for (; j > 0 && onde(o, a[j - 1]); --j) a[j] = a[j - 1];
                a[j] = o;
            }
            return;
        }
        // The first byte from `bayt` on where the rows differ or a key ends:
        // the bytes before it deal every row into one bucket.
        quint64 fark = 0;
        quint32 enKisa = 9;
        for (size_t i = 0; i < n; ++i) {
            fark |= a[i].sekiz ^ a[0].sekiz;
            enKisa = std::min(enKisa, a[i].boy);
        }
        unsigned p = bayt;
        while (p < 8 && p < enKisa && baytOf(fark, p) == 0) ++p;
        if (p == 8) {
            // Alike in all eight and every key goes on: the next eight.
            derinlik += 8;
            bayt = 0;
            SekizleriYukle(a, n, derinlik);
            continue;
        }
        const auto kova = [&](const Oge &o) { return o.boy <= p ? 0u : 1u + baytOf(o.sekiz, p); };
        // Only the buckets from the lowest to the highest byte met are gone
        // through (bucket 0 always).
        std::array<size_t, 257> sayi{}, bas;
        unsigned ilkKova = 256, sonKova = 1;
        for (size_t i = 0; i < n; ++i) {
            const unsigned k = kova(a[i]);
            ++sayi[k];
            if (k != 0) {
                ilkKova = std::min(ilkKova, k);
                sonKova = std::max(sonKova, k);
            }
        }
        ilkKova = std::min(ilkKova, sonKova);
        size_t toplam = sayi[0];
        bas[0] = azalan ? n - sayi[0] : 0;
        if (azalan) toplam = 0;
        for (unsigned k = 0; k <= sonKova - ilkKova; ++k) {
            const unsigned kv = azalan ? sonKova - k : ilkKova + k;
            bas[kv] = toplam;
            toplam += sayi[kv];
        }
        std::array<size_t, 257> yaz = bas;
        for (size_t i = 0; i < n; ++i) gecici[yaz[kova(a[i])]++] = a[i];
        std::memcpy(a, gecici, n * sizeof(Oge));
        // Keys that ended are equal and in order. The other buckets by a
        // call, the largest one here, so that calls nest no deeper than the
        // log of the rows.
        unsigned enBuyuk = ilkKova;
        for (unsigned k = ilkKova + 1; k <= sonKova; ++k)
            if (sayi[k] > sayi[enBuyuk]) enBuyuk = k;
        for (unsigned k = ilkKova; k <= sonKova; ++k)
            if (k != enBuyuk && sayi[k] > 1)
                KovalaraAyir(a + bas[k], gecici + bas[k], sayi[k], derinlik, p + 1, azalan);
        a += bas[enBuyuk];
        gecici += bas[enBuyuk];
        n = sayi[enBuyuk];
        bayt = p + 1;
    }
}

void SiraAnahtarlari::DegerSirala(std::vector<int> &sira, bool azalan) const {
    // Each value beside its row as an unsigned number in the same order (the
    // sign bit turned over for the positive ones, every bit for the negative
    // ones, both zeros alike; every bit once more for a descending sort),
    // sorted by a stable radix sort from the lowest eleven bits up: equal
    // values keep their order. A pass where every row has the same bits is
    // skipped.
    struct Deger {
        quint64 anahtar;
        int yer;
    };
    const size_t n = sira.size();
    std::vector<Deger> d(n), gecici(n);
    for (size_t i = 0; i < n; ++i) {
        double v = deger_[size_t(sira[i])];
        if (v == 0) v = 0;
        quint64 b = std::bit_cast<quint64>(v);
        b = (b >> 63) ? ~b : b | (quint64(1) << 63);
        d[i] = {azalan ? ~b : b, sira[i]};
    }
    constexpr unsigned kBit = 11;
    for (unsigned kaydir = 0; kaydir < 64; kaydir += kBit) {
        std::array<size_t, size_t(1) << kBit> sayi{};
        const auto kova = [kaydir](const Deger &x) { return size_t(x.anahtar >> kaydir) & ((size_t(1) << kBit) - 1); };
        for (const Deger &x : d) ++sayi[kova(x)];
        if (n == 0 || sayi[kova(d[0])] == n) continue;
        size_t toplam = 0;
        for (size_t &s : sayi) {
            const size_t k = s;
            s = toplam;
            toplam += k;
        }
        for (const Deger &x : d) gecici[sayi[kova(x)]++] = x;
        d.swap(gecici);
    }
    for (size_t i = 0; i < n; ++i) sira[i] = d[i].yer;
}

std::vector<int> SiralamaYap(const SiraAnahtarlari &anahtarlar, bool azalan, std::vector<int> sira) {
    if (sira.empty()) {
        sira.resize(size_t(anahtarlar.Adet()));
        std::iota(sira.begin(), sira.end(), 0);
    }
    if (anahtarlar.metinMi_) anahtarlar.MetinSirala(sira, azalan);
    else anahtarlar.DegerSirala(sira, azalan);
    return sira;
}

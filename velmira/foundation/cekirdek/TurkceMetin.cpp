#include "TurkceMetin.h"

#include <array>

QString TurkceBuyukHarf(const QString &metin) {
    // The letters of the Latin blocks from a table: a search upper-cases the
    // texts of tens of thousands of rows.
    static const auto tablo = [] {
        std::array<char16_t, 0x200> t{};
        for (int u = 0; u < 0x200; ++u) t[size_t(u)] = QChar(char16_t(u)).toUpper().unicode();
        t[u'i'] = 0x0130; // İ
        t[u'ı'] = u'I';
        return t;
    }();
    if (metin.isEmpty()) return metin;
    QString sonuc(metin.size(), Qt::Uninitialized);
    QChar *yaz = sonuc.data();
    for (QChar c : metin) *yaz++ = c.unicode() < 0x200 ? QChar(tablo[c.unicode()]) : c.toUpper();
    return sonuc;
}

namespace {
// Sort rank of an upper-case letter in the Turkish alphabet; other characters keep
// their code point shifted above the letters' block so that digits and marks stay
// in code-point order among themselves.
constexpr char16_t kAlfabe[] = u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";

struct SiraTablosu {
    std::array<int, 0x200> sira{};
    SiraTablosu() {
        for (int i = 0; i < 0x200; ++i) sira[i] = -1;
        int n = 0;
        for (char16_t c : kAlfabe) {
            if (!c) break;
            sira[c] = n++;
        }
    }
};

uint anahtar(QChar c) {
    static const SiraTablosu tablo;
    ushort u = c.unicode();
    // Fold to the Turkish upper case first.
    if (u == u'i') u = 0x0130;
    else if (u == 0x0131) u = 'I';
    else if (u < 0x200) u = QChar(u).toUpper().unicode();
    if (u < 0x200 && tablo.sira[u] >= 0) {
        // Letters sort after digits and punctuation of the ASCII block, as in a
        // dictionary: place them just above '@' (0x40).
        return 0x41 + tablo.sira[u];
    }
    if (u >= 0x41 && u < 0x80) return u + 0x40; // leftover ASCII marks after letters
    if (u < 0x41) return u;
    return 0x10000u + u;
}

// The places of anahtar() in fewer bits, in the same order: everything above
// the ASCII marks (0x10000 + code) moves down to just above them (0xC0 + code).
uint kisalt(uint deger) { return deger < 0x10000u ? deger : 0xC0u + (deger - 0x10000u); }

const std::array<quint16, 0x200> &kisaTablo() {
    static const std::array<quint16, 0x200> t = [] {
        std::array<quint16, 0x200> k{};
        for (int u = 0; u < 0x200; ++u) k[size_t(u)] = quint16(kisalt(anahtar(QChar(char16_t(u)))));
        return k;
    }();
    return t;
}

// A place in bytes, shortest for the common ones: digits, marks and letters
// of ASCII and the Turkish alphabet (below 0xC0) take one byte; the places up
// to 0x3FC0, a lead byte 0xC0..0xFE and one more; the rest 0xFF and two more.
// Lead bytes tell the three apart and rise with the place, so byte order is
// the order of places and a key reads back one character at a time.
constexpr uint kIkiBaytSonu = 0xC0u + 0x3F00u;

char *yerYaz(char *o, uint d) {
    if (d < 0xC0u) {
        *o++ = char(d);
    } else if (d < kIkiBaytSonu) {
        d -= 0xC0u;
        *o++ = char(0xC0u + (d >> 8));
        *o++ = char(d);
    } else {
        d -= kIkiBaytSonu;
        *o++ = char(0xFF);
        *o++ = char(d >> 8);
        *o++ = char(d);
    }
    return o;
}

const std::array<uchar, 0x200> &tekBaytlar() {
    static const std::array<uchar, 0x200> t = [] {
        std::array<uchar, 0x200> b{};
        for (size_t u = 0; u < b.size(); ++u) b[u] = kisaTablo()[u] < 0xC0u ? uchar(kisaTablo()[u]) : uchar(0xFF);
        return b;
    }();
    return t;
}

char *anahtarYaz(char *o, QStringView metin) {
    const std::array<quint16, 0x200> &tablo = kisaTablo();
    for (QChar c : metin) {
        const char16_t u = c.unicode();
        const uint d = u < 0x200 ? tablo[u] : kisalt(anahtar(c));
        if (d < 0xC0u) *o++ = char(d);
        else o = yerYaz(o, d);
    }
    return o;
}

template <class Hedef> void anahtarEkle(Hedef &hedef, QStringView metin) {
    const auto n = hedef.size();
    hedef.resize(n + metin.size() * 3);
    hedef.resize(anahtarYaz(hedef.data() + n, metin) - hedef.data());
}

} // namespace

QByteArray TurkceSiraAnahtari(QStringView metin) {
    QByteArray a;
    anahtarEkle(a, metin);
    return a;
}

void TurkceSiraAnahtariEkle(std::string &anahtar, QStringView metin) { anahtarEkle(anahtar, metin); }

char *TurkceSiraAnahtariYaz(char *hedef, QStringView metin) { return anahtarYaz(hedef, metin); }

const std::array<uchar, 0x200> &TurkceSiraBaytlari() { return tekBaytlar(); }

int TurkceKarsilastir(QStringView a, QStringView b) {
    const qsizetype n = qMin(a.size(), b.size());
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i]) continue;
        uint ka = anahtar(pa[i]), kb = anahtar(pb[i]);
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

namespace {
// The next code point of a UTF-8 text; a broken sequence gives its lead byte.
char32_t sonrakiKod(const unsigned char *&p, const unsigned char *son) {
    const unsigned char c = *p++;
    int devam = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t kod = devam == 3 ? c & 0x07 : devam == 2 ? c & 0x0F : devam == 1 ? c & 0x1F : c;
    if (son - p < devam)
        return c;
    for (int i = 0; i < devam; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return c;
        kod = (kod << 6) | (p[i] & 0x3F);
    }
    p += devam;
    return kod;
}
} // namespace

int TurkceKarsilastirUtf8(const char *a, int na, const char *b, int nb) {
    auto pa = reinterpret_cast<const unsigned char *>(a), pb = reinterpret_cast<const unsigned char *>(b);
    const unsigned char *sa = pa + na, *sb = pb + nb;
    while (pa < sa && pb < sb) {
        // Equal ASCII bytes need no decoding.
        if (*pa == *pb && *pa < 0x80) {
            ++pa;
            ++pb;
            continue;
        }
        const char32_t ka = sonrakiKod(pa, sa), kb = sonrakiKod(pb, sb);
        if (ka == kb)
            continue;
        const uint da = ka < 0x10000 ? anahtar(QChar(char16_t(ka))) : 0x10000u + ka;
        const uint db = kb < 0x10000 ? anahtar(QChar(char16_t(kb))) : 0x10000u + kb;
        if (da != db)
            return da < db ? -1 : 1;
    }
    if (pa == sa && pb == sb)
        return 0;
    return pa == sa ? -1 : 1;
}

qsizetype TurkceBul(const QString &metin, const QString &aranan, qsizetype baslangic) {
    if (baslangic < 0) baslangic = 0;
    if (aranan.isEmpty()) return baslangic <= metin.size() ? baslangic : -1;
    const QString m = TurkceBuyukHarf(metin), a = TurkceBuyukHarf(aranan);
    return m.indexOf(a, baslangic);
}

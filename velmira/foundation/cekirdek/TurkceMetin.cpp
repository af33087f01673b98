#include "TurkceMetin.h"

#include <array>

QString TurkceBuyukHarf(const QString &metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    for (QChar c : metin) {
        switch (c.unicode()) {
        case u'i': sonuc += QChar(0x0130); break; // İ
        case u'ı': sonuc += QChar('I'); break;
        default: sonuc += c.toUpper(); break;
        }
    }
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
} // namespace

uint TurkceSiraDegeri(QChar c) { return anahtar(c); }

QByteArray TurkceSiraAnahtari(QStringView metin) {
    QByteArray a;
    a.reserve(metin.size() * 3);
    for (QChar c : metin) TurkceSiraEkle(a, anahtar(c));
    return a;
}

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

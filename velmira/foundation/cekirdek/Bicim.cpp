#include "Bicim.h"

#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <iterator>
#include <cmath>

namespace Bicim {

QString Tarih(const QDate &tarih) { return tarih.toString(QStringLiteral("dd.MM.yyyy")); }

QString TarihSaat(const QDateTime &an) { return an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

namespace {
QDateTime &kurulanAn() {
    static QDateTime an;
    return an;
}
} // namespace

QDateTime SimdikiAn() {
    const QDateTime &kurulan = kurulanAn();
    return kurulan.isValid() ? kurulan : QDateTime::currentDateTime();
}

QDate BugununTarihi() {
    return SimdikiAn().date();
}

void SaatiKur(const QDateTime &an) {
    kurulanAn() = an;
}

QString Bugun() {
    return Tarih(BugununTarihi());
}

QString Simdi() {
    return TarihSaat(SimdikiAn());
}

namespace {

// Above this an amount no longer keeps its kuruş exactly in "#,##0.00".
constexpr double kEnBuyukTutar = 1e13;

// Lists of tens of thousands of rows read these forms for every row, so they
// are scanned by hand rather than matched with regular expressions.
bool rakam(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool bosluk(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// Reads 1 to `en` digits (exactly `en` when `tam`) at `i` into `deger`.
bool sayiAl(QStringView m, qsizetype &i, int en, bool tam, int &deger) {
    const qsizetype bas = i;
    deger = 0;
    while (i < m.size() && i - bas < en && rakam(m[i])) deger = deger * 10 + (m[i++].unicode() - '0');
    const qsizetype n = i - bas;
    return tam ? n == en : n >= 1;
}

// The time after a date: blanks (one blank or "T" after an ISO date), then
// "H:mm" or "H:mm:ss". Moves `i` past it when it is there.
bool saatAl(QStringView m, qsizetype &i, bool isoMu, QTime &saat) {
    qsizetype j = i;
    if (isoMu) {
        if (j >= m.size() || (m[j] != QLatin1Char(' ') && m[j] != QLatin1Char('T'))) return false;
        ++j;
    } else {
        while (j < m.size() && bosluk(m[j])) ++j;
        if (j == i) return false;
    }
    int sa, dk, sn = 0;
    if (!sayiAl(m, j, 2, false, sa) || j >= m.size() || m[j] != QLatin1Char(':')) return false;
    ++j;
    if (!sayiAl(m, j, 2, true, dk)) return false;
    if (j < m.size() && m[j] == QLatin1Char(':')) {
        qsizetype k = j + 1;
        if (sayiAl(m, k, 2, true, sn)) j = k;
        else sn = 0;
    }
    i = j;
    saat = QTime(sa, dk, sn);
    return true;
}

bool sonaKadarBosluk(QStringView m, qsizetype i) {
    while (i < m.size() && bosluk(m[i])) ++i;
    return i == m.size();
}

// "d.M.yyyy[ H:mm[:ss]]" with ".", "/" or "-" between the parts, or ISO
// "yyyy-M-d[( |T)H:mm[:ss]]", with blanks around.
bool tarihAyristir(QStringView m, QDate &tarih, QTime &saat) {
    qsizetype i = 0;
    while (i < m.size() && bosluk(m[i])) ++i;
    const qsizetype bas = i;
    auto ayrac = [&](qsizetype k) {
        return k < m.size() && (m[k] == QLatin1Char('.') || m[k] == QLatin1Char('/') || m[k] == QLatin1Char('-'));
    };
    int g, a, y;
    bool isoMu = false;
    const bool trMi = sayiAl(m, i, 2, false, g) && ayrac(i) && sayiAl(m, ++i, 2, false, a) && ayrac(i) &&
                      sayiAl(m, ++i, 4, true, y) && !(i < m.size() && rakam(m[i]));
    if (!trMi) {
        i = bas;
        if (!sayiAl(m, i, 4, true, y) || i >= m.size() || m[i] != QLatin1Char('-')) return false;
        if (!sayiAl(m, ++i, 2, false, a) || i >= m.size() || m[i] != QLatin1Char('-')) return false;
        if (!sayiAl(m, ++i, 2, false, g)) return false;
        isoMu = true;
    }
    // A time counts only when nothing but blanks follows it; else the date
    // must stand alone.
    QTime okunan;
    qsizetype j = i;
    const bool saatVar = saatAl(m, j, isoMu, okunan) && sonaKadarBosluk(m, j);
    if (!saatVar && !sonaKadarBosluk(m, i)) return false;
    tarih = QDate(y, a, g);
    if (!tarih.isValid()) return false;
    saat = QTime(0, 0, 0);
    if (saatVar) {
        if (!okunan.isValid()) return false;
        saat = okunan;
    }
    return true;
}

} // namespace

QDate GunOku(QStringView metin, QTime *saat) {
    QDate d;
    QTime t;
    if (!tarihAyristir(metin, d, t)) return {};
    if (saat) *saat = t;
    return d;
}

QDateTime TarihOku(const QString &metin) {
    QTime t;
    const QDate d = GunOku(metin, &t);
    if (!d.isValid()) return {};
    return QDateTime(d, t);
}

namespace {

// The kuruş of |deger| as decimal digits (no leading zeros, "0" for none):
// the value is first taken to 15 significant digits, the precision a double
// keeps, so that binary noise drops out (1,15 x 0,5 is 0,575, not
// 0,57499...), and then rounded at the kuruş half away from zero.
QVarLengthArray<char, 48> kurusRakamlari(double mutlak) {
    QVarLengthArray<char, 48> r;
    if (!std::isfinite(mutlak) || mutlak == 0) {
        r.append('0');
        return r;
    }
    // "d.dddddddddddddde+XX": 15 significant digits and the exponent.
    char bilimsel[40];
    const auto son = std::to_chars(bilimsel, bilimsel + sizeof bilimsel, mutlak, std::chars_format::scientific, 14);
    char rakamlar[15];
    int n = 0;
    const char *p = bilimsel;
    for (; p != son.ptr && *p != 'e'; ++p)
        if (*p != '.') rakamlar[n++] = *p;
    int us = 0;
    std::from_chars(p + 1 + (p[1] == '+'), son.ptr, us);
    // The kuruş count's integer digits are the first `tam` mantissa digits.
    const int tam = us + 3;
    for (int i = 0; i < tam; ++i) r.append(i < n ? rakamlar[i] : '0');
    const bool yukari = tam >= 0 && tam < n && rakamlar[tam] >= '5';
    if (r.isEmpty()) r.append('0');
    if (yukari) {
        qsizetype i = r.size() - 1;
        while (i >= 0 && r[i] == '9') r[i--] = '0';
        if (i >= 0) ++r[i];
        else r.insert(r.cbegin(), '1');
    }
    qsizetype bas = 0;
    while (bas < r.size() - 1 && r[bas] == '0') ++bas;
    r.remove(0, bas);
    return r;
}

} // namespace

QString Tutar(double deger) {
    const QVarLengthArray<char, 48> kurus = kurusRakamlari(std::fabs(deger));
    // Written from the last digit backwards into a buffer: lists format tens
    // of thousands of amounts, one allocation each.
    QVarLengthArray<char16_t, 96> tampon(kurus.size() * 2 + 8);
    char16_t *const bitis = tampon.data() + tampon.size();
    char16_t *p = bitis;
    qsizetype k = kurus.size();
    auto rakam = [&] { return k > 0 ? char16_t(kurus[--k]) : u'0'; };
    *--p = rakam();
    *--p = rakam();
    *--p = u',';
    for (int basamak = 0;; ++basamak) {
        if (basamak > 0 && basamak % 3 == 0) *--p = u'.';
        *--p = rakam();
        if (k == 0) break;
    }
    const bool sifir = kurus.size() == 1 && kurus[0] == '0';
    if (deger < 0 && !sifir) *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), bitis - p);
}

std::optional<double> TutarDegeri(const QString &metin) {
    const auto d = TutarOku(metin);
    return d && std::fabs(*d) < kEnBuyukTutar ? d : std::nullopt;
}

QString TutarGoster(const QString &saklanan) {
    const auto d = TutarDegeri(saklanan);
    return d ? Tutar(*d) : saklanan;
}

QString SayiMetni(double deger) {
    if (!std::isfinite(deger))
        return {};
    const double yuvarlak = QString::number(deger, 'g', 15).toDouble();
    QString s = QString::number(yuvarlak == 0 ? 0.0 : yuvarlak, 'f', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString FiyatMetni(const QString &kutu) {
    const auto d = KutuTutari(kutu);
    return d ? SayiMetni(*d) : QString();
}

QString AnMetni(const QDateTime &an) {
    return an.time() == QTime(0, 0) ? Tarih(an.date()) : TarihSaat(an);
}

namespace {

// "[-+](d{1,3}(.ddd)+ | d*)[,d*]": "." groups thousands, "," is the decimal
// mark; the sign only when `isaretli`. A value of 10^15 or more (beyond what
// any stored amount or code holds, and where a double no longer keeps every
// digit) is refused.
std::optional<double> tutarOku(QStringView metin, bool isaretli) {
    constexpr double kSinir = 1e15;
    const QStringView s = metin.trimmed();
    QVarLengthArray<char, 64> sayi;
    qsizetype i = 0;
    if (!s.isEmpty() && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+'))) {
        if (!isaretli) return std::nullopt;
        if (s[0] == QLatin1Char('-')) sayi.append('-');
        ++i;
    }
    qsizetype rakamSayisi = 0;
    auto rakamlar = [&] {
        const qsizetype bas = i;
        while (i < s.size() && rakam(s[i])) sayi.append(char(s[i++].unicode()));
        rakamSayisi += i - bas;
        return i - bas;
    };
    const qsizetype ilk = rakamlar();
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        // Grouped: one to three digits, then groups of exactly three.
        if (ilk < 1 || ilk > 3) return std::nullopt;
        while (i < s.size() && s[i] == QLatin1Char('.')) {
            ++i;
            if (rakamlar() != 3) return std::nullopt;
        }
    }
    if (i < s.size() && s[i] == QLatin1Char(',')) {
        ++i;
        sayi.append('.');
        if (rakamlar() == 0) sayi.removeLast();
    }
    if (i != s.size() || rakamSayisi == 0) return std::nullopt;
    double d = 0;
    const char *son = sayi.data() + sayi.size();
    const auto sonuc = std::from_chars(sayi.data(), son, d);
    if (sonuc.ec != std::errc() || sonuc.ptr != son || !(std::fabs(d) < kSinir)) return std::nullopt;
    return d;
}

} // namespace

std::optional<double> TutarOku(const QString &metin) { return tutarOku(metin, true); }

std::optional<double> TutarOku(QStringView metin) { return tutarOku(metin, true); }

std::optional<double> KutuTutari(const QString &metin) {
    const auto d = tutarOku(metin, false);
    return d && std::fabs(*d) < kEnBuyukTutar ? d : std::nullopt;
}

} // namespace Bicim

bool GunAyAyniMi(const QString &saklanan, const QDate &gun) {
    return gun.isValid() && saklanan.size() >= 5 &&
           QStringView(saklanan).left(5) == gun.toString(QStringLiteral("dd.MM"));
}

bool TarihAraligindaMi(const QString &saklanan, const QDate &ilk, const QDate &son) {
    // The stored form "dd.mm.yyyy" is read by hand: lists run this on every
    // row of a large table, and the general parser is many times slower.
    // Anything else goes through the general parser as before.
    const QStringView m = QStringView(saklanan).left(10);
    auto r = [&](int i) { return int(m[i].unicode()) - '0'; };
    auto rakamMi = [&](int i) { return m[i] >= QLatin1Char('0') && m[i] <= QLatin1Char('9'); };
    QDate d;
    if (m.size() == 10 && m[2] == QLatin1Char('.') && m[5] == QLatin1Char('.') && rakamMi(0) && rakamMi(1) &&
        rakamMi(3) && rakamMi(4) && rakamMi(6) && rakamMi(7) && rakamMi(8) && rakamMi(9))
        d = QDate(r(6) * 1000 + r(7) * 100 + r(8) * 10 + r(9), r(3) * 10 + r(4), r(0) * 10 + r(1));
    else
        d = QDate::fromString(m.toString(), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() && ilk <= d && d <= son;
}

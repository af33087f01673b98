/*
 * Turns a year's stored rows into monthly totals per series and paints such a grid of figures as
 * bars, ribbons or areas with depth. YilSorgusu gives the query whose rows AylikToplamlar::Ekle
 * sorts into months. UcBoyutluCiz works apart from both on a ready Veri: it settles the value
 * range and the layout first, then passes them in a Cizim to the helpers, which place everything
 * through it. Nothing computes hidden faces, so the painting order matters: walls first, then the
 * shapes so that nearer faces cover those behind.
 */
#include "YillikGrafik.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace YillikGrafik {

// The selected columns stand in the order of Ekle's arguments: date, code, amount. The amount
// column's name differs between the two tables, so it is returned beside the text.
Sorgu YilSorgusu(Kaynak kaynak, int yil, const QList<Seri> &seriler) {
    const bool satis = kaynak == Kaynak::Satislar;
    const QString tutar = satis ? QStringLiteral("toplamtutar") : QStringLiteral("fiyat");
    const QString tablo = satis ? QStringLiteral("SATISLAR") : QStringLiteral("CARIKART");
    // Only the rows that add something are read: the year's with a series'
    // code. The year is a number and the codes are the program's own, so both
    // go into the text.
    QStringList kodlar;
    // Format 'f' with no decimals writes a code as plain digits, 6666 as "6666"; the default
    // format would turn a long code into exponent form.
    for (const Seri &s : seriler)
        kodlar << QString::number(s.kod, 'f', 0);
    const QString an = TarihDizini::Ifade();
    // The upper bound is the first day of the next year and is itself excluded. For 2024 the range
    // runs from 1 January 2024 up to, but not including, 1 January 2025, so rows late on 31
    // December still count. Each half fills its own placeholders before the two are joined, so
    // both can start at %1.
    return {QStringLiteral("SELECT tarih, islem_id, %1 from %2").arg(tutar, tablo) +
                QStringLiteral(" where %1 >= '%2' and %1 < '%3' and CDBL(islem_id) in (%4)")
                    .arg(an, TarihDizini::Gun(QDate(yil, 1, 1)), TarihDizini::Gun(QDate(yil + 1, 1, 1)),
                         kodlar.join(QLatin1Char(','))),
            tutar};
}

const QStringList &AyAdlari() {
    // The order is the calendar's: month m is at index m - 1, as in the totals of AylikToplamlar.
    static const QStringList adlar{QStringLiteral("OCAK"),   QStringLiteral("ŞUBAT"),  QStringLiteral("MART"),
                                   QStringLiteral("NİSAN"),  QStringLiteral("MAYIS"),  QStringLiteral("HAZİRAN"),
                                   QStringLiteral("TEMMUZ"), QStringLiteral("AĞUSTOS"), QStringLiteral("EYLÜL"),
                                   QStringLiteral("EKİM"),   QStringLiteral("KASIM"),  QStringLiteral("ARALIK")};
    return adlar;
}

const QList<Tur> &Turler() {
    // The numbers are what TurSekli and UcBoyutluMu decide by, so a kind added here needs its
    // number handled in both.
    static const QList<Tur> turler{
        {QStringLiteral("3B ÇUBUK"), 0},      {QStringLiteral("2B ÇUBUK"), 1},
        {QStringLiteral("3B ÇİZGİ"), 2},      {QStringLiteral("2B ÇİZGİ"), 3},
        {QStringLiteral("3B BÖLGESEL"), 4},   {QStringLiteral("2B BÖLGESEL"), 5},
        {QStringLiteral("2B ELMA DİLİMİ"), 14},
    };
    return turler;
}

Sekil TurSekli(int kod) {
    // 0 and 1 reach the default along with any unlisted number, so an unknown kind is drawn as
    // bars.
    switch (kod) {
    case 2:
    case 3: return Sekil::Cizgi;
    case 4:
    case 5: return Sekil::Bolge;
    case 14: return Sekil::Pasta;
    default: return Sekil::Cubuk;
    }
}

// The numbers are listed instead of testing for even ones, because 14 is even and yet flat.
bool UcBoyutluMu(int kod) { return kod == 0 || kod == 2 || kod == 4; }

// The size is taken from seriler_ because the parameter has been moved from by then. This relies
// on seriler_ being declared before toplamlar_, since members are initialised in declaration
// order.
AylikToplamlar::AylikToplamlar(int yil, QList<Seri> seriler)
    : yil_(yil), seriler_(std::move(seriler)), toplamlar_(seriler_.size(), std::array<double, 12>{}) {}

void AylikToplamlar::Ekle(QStringView tarih, QStringView kod, QStringView tutar) {
    const QDate gun = Bicim::GunOku(tarih);
    // The year is tested here too, because the slots are chosen by month alone and a row of
    // another year would otherwise be added to the same month.
    if (!gun.isValid() || gun.year() != yil_)
        return;
    const auto k = Bicim::TutarOku(kod);
    if (!k)
        return;
    // The loop does not stop at the first match, so two series with the same code both receive the
    // amount. Codes are compared as numbers, not as text.
    for (int i = 0; i < seriler_.size(); ++i) {
        if (*k != seriler_.at(i).kod)
            continue;
        // An amount too large to show in "#,##0.00" is as unreadable as a word.
        const auto d = Bicim::TutarDegeri(tutar.toString());
        // An amount of -250 dated in March, in a series with factor -1, adds 250 at index 2.
        if (d)
            toplamlar_[i][gun.month() - 1] += *d * seriler_.at(i).carpan;
    }
}

double AylikToplamlar::Deger(int ay, int seri) const {
    // Months count from 1 but series from 0; anything outside gives 0 instead of reading past the
    // arrays.
    if (ay < 1 || ay > 12 || seri < 0 || seri >= toplamlar_.size())
        return 0;
    return toplamlar_.at(seri)[ay - 1];
}

const QList<QColor> &SeriRenkleri() {
    static const QList<QColor> renkler{QColor(0x2e, 0x6d, 0xb4), QColor(0xd9, 0x48, 0x3b), QColor(0x3c, 0x9d, 0x4e),
                                       QColor(0xe0, 0x9a, 0x1f)};
    return renkler;
}

// ---- drawing with depth ------------------------------------------------------

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `aralik` into about five parts.
double GuzelAdim(double aralik) {
    // For a range of 12000 the rough step is 2400, the power 1000 and the ratio 2.4, so the step
    // becomes 5000. The range must be above zero for the logarithm; UcBoyutluCiz widens a flat one
    // beforehand.
    const double kaba = aralik / 5;
    const double us = std::pow(10.0, std::floor(std::log10(kaba)));
    const double oran = kaba / us;
    return (oran <= 1 ? 1 : oran <= 2 ? 2 : oran <= 5 ? 5 : 10) * us;
}

QString DegerYazisi(double d, double adim) {
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Just enough decimals to tell neighbouring steps apart: a step of 0.2 needs one, 0.05 needs
    // two, and 1 or more needs none.
    const int basamak = adim >= 1 ? 0 : int(std::ceil(-std::log10(adim)));
    return tr.toString(d, 'f', basamak);
}

// `oran` is the brightness wanted in percent and must be above zero. Qt's darker() takes the
// inverse, so 70 becomes a factor of 142, which divides the brightness by 1.42.
QColor Tonla(const QColor &c, int oran) { return oran >= 100 ? c.lighter(oran) : c.darker(10000 / oran); }

// Carries the painter and the geometry shared by the helpers. It refers to the painter without
// owning it, and `ust` must differ from `alt` because Y divides by their difference.
struct Cizim {
    QPainter &p;
    QRectF on;       // the front plane: rows from left to right, values from bottom to top
    QPointF derinlik; // the whole depth, as it is drawn (to the right and up)
    int katman;       // places one behind the other
    double alt, ust;  // the value range

    // The shift for k places back: with a depth of (60, -36) and three places, one place is (20,
    // -12).
    QPointF Kaydir(double k) const { return derinlik * (k / katman); }
    // Screen y grows downwards, so the height is taken off the bottom edge. With a range of 0 to
    // 15000 on a plane 300 high, 5000 lies 100 above the bottom.
    double Y(double d) const { return on.bottom() - (d - alt) / (ust - alt) * on.height(); }
    double SutunGenisligi(int n) const { return on.width() / n; }
    // The middle of the column: twelve rows on a width of 600 get 50 each, and the first centre is
    // 25 from the left.
    double X(int i, int n) const { return on.left() + SutunGenisligi(n) * (i + 0.5); }

    void Dortgen(const QPolygonF &k, const QColor &dolgu) {
        p.setBrush(dolgu);
        p.drawPolygon(k);
    }
};

void DuvarlariCiz(Cizim &c, double adim, const QFont &yazi) {
    QPainter &p = c.p;
    const QRectF &o = c.on;
    const QPointF d = c.derinlik;
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    // Back wall, left wall, floor.
    c.Dortgen(QPolygonF({o.topLeft() + d, o.topRight() + d, o.bottomRight() + d, o.bottomLeft() + d}),
              QColor(0xf4, 0xf4, 0xf4));
    c.Dortgen(QPolygonF({o.topLeft(), o.topLeft() + d, o.bottomLeft() + d, o.bottomLeft()}), QColor(0xea, 0xea, 0xea));
    c.Dortgen(QPolygonF({o.bottomLeft(), o.bottomLeft() + d, o.bottomRight() + d, o.bottomRight()}),
              QColor(0xdc, 0xdc, 0xdc));
    // Value lines round the walls and their labels beside the front edge.
    p.setFont(yazi);
    const QFontMetricsF fm(yazi);
    // The half step of slack keeps the top line: repeated adding can leave t a hair above `ust`,
    // and a bare comparison would then drop it.
    for (double t = c.alt; t <= c.ust + adim / 2; t += adim) {
        const double y = c.Y(t);
        p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1));
        p.drawLine(QPointF(o.left(), y), QPointF(o.left(), y) + d);
        p.drawLine(QPointF(o.left(), y) + d, QPointF(o.right(), y) + d);
        p.setPen(Qt::black);
        // Adding steps up from a negative start may leave a tiny remainder instead of zero, which
        // could be written as "-0".
        const QString metin = DegerYazisi(std::abs(t) < adim / 1000 ? 0 : t, adim);
        p.drawText(QRectF(o.left() - fm.horizontalAdvance(metin) - 6, y - fm.height() / 2,
                          fm.horizontalAdvance(metin) + 2, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, metin);
    }
}

void CubuklariCiz(Cizim &c, const Veri &v) {
    const int n = int(v.satirlar.size()), m = int(v.seriler.size());
    // A group fills 70 percent of its column and the rest is the gap to the next. In a column of
    // 50 the group is 35 wide, so two series get bars of 17.5.
    const double grup = c.SutunGenisligi(n) * 0.7, en = grup / m;
    // Bars start from the zero line and not from the floor, so negative values hang below it.
    const double taban = c.Y(std::clamp(0.0, c.alt, c.ust));
    const QPointF d = c.derinlik * 0.85;
    c.p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    // Left to right matters: the depth leans to the right, so each bar's front must cover the side
    // face of the bar before it.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            const QColor renk = v.renkler.value(j, Qt::gray);
            const double x = c.X(i, n) - grup / 2 + j * en;
            const double y = c.Y(v.degerler.value(i).value(j));
            // The smaller y is the upper edge, whichever side of zero the value lies on.
            const double ust = std::min(y, taban), alt = std::max(y, taban);
            // A month without a figure has no bar.
            if (alt - ust < 0.5)
                continue;
            const QRectF yuz(QPointF(x, ust), QPointF(x + en, alt));
            // Side, top, then the front face, which is nearest.
            c.Dortgen(QPolygonF({yuz.topRight(), yuz.topRight() + d, yuz.bottomRight() + d, yuz.bottomRight()}),
                      Tonla(renk, 70));
            c.Dortgen(QPolygonF({yuz.topLeft(), yuz.topLeft() + d, yuz.topRight() + d, yuz.topRight()}),
                      Tonla(renk, 135));
            c.Dortgen(QPolygonF(yuz), renk);
        }
}

// Draws each series as one strip in its own depth place: a thin ribbon, or with `bolge` an area
// filled down to the zero line. There must be at least one row, because the end faces use the last
// point; UcBoyutluCiz returns early without rows.
void SeritleriCiz(Cizim &c, const Veri &v, bool bolge) {
    const int n = int(v.satirlar.size()), m = int(v.seriler.size());
    const double taban = c.Y(std::clamp(0.0, c.alt, c.ust));
    // The series furthest back first, so that the nearer ones cover it.
    for (int j = m - 1; j >= 0; --j) {
        const QColor renk = v.renkler.value(j, Qt::gray);
        const QPointF kay = c.Kaydir(j);
        // Four fifths of one place, which leaves a gap before the next series behind.
        const QPointF d = c.Kaydir(1) * 0.8;
        QPolygonF on;
        for (int i = 0; i < n; ++i)
            on << QPointF(c.X(i, n), c.Y(v.degerler.value(i).value(j))) + kay;
        c.p.setPen(QPen(Tonla(renk, 60), 0.8));
        // A ribbon has a thin front edge of its own, so that it keeps a face
        // where it runs along the depth.
        const QPointF kalinlik(0, bolge ? 0 : std::max(3.0, c.on.height() * 0.015));
        // Strips join neighbouring points, so n rows give n - 1 of them, and a single row shows
        // only the end face.
        for (int i = 0; i + 1 < n; ++i) {
            const QPointF a = on.at(i), b = on.at(i + 1);
            // A strip that falls turns its face to the light.
            c.Dortgen(QPolygonF({a, b, b + d, a + d}), b.y() > a.y() ? Tonla(renk, 125) : renk);
            if (!bolge)
                c.Dortgen(QPolygonF({a, b, b + kalinlik, a + kalinlik}), Tonla(renk, 65));
        }
        if (!bolge) {
            // Closes the right end of the ribbon, which would otherwise look open.
            const QPointF son = on.last();
            c.Dortgen(QPolygonF({son, son + d, son + d + kalinlik, son + kalinlik}), Tonla(renk, 55));
            continue;
        }
        // The zero line is shifted by this series' own place, so an area further back stands on
        // its own base and not on the front one's.
        const QPointF sonUst = on.last(), sonAlt(on.last().x(), taban + kay.y());
        c.Dortgen(QPolygonF({sonUst, sonUst + d, sonAlt + d, sonAlt}), Tonla(renk, 65));
        // The outline runs along the values from left to right and returns along the base. This
        // face is drawn after the top and the end because it is the nearest part of the series.
        QPolygonF yuz = on;
        yuz << sonAlt << QPointF(on.first().x(), taban + kay.y());
        c.p.setPen(QPen(Tonla(renk, 60), 0.8));
        c.Dortgen(yuz, renk);
    }
}

} // namespace

void UcBoyutluCiz(QPainter &p, const QRectF &alan, const Veri &veri, Sekil sekil) {
    // Each way out below needs its own restore(), or the caller's painter would keep these
    // settings.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(alan, Qt::white);
    const int n = int(veri.satirlar.size()), m = int(veri.seriler.size());
    if (n == 0 || m == 0) {
        p.restore();
        return;
    }

    QFont baslikYazisi = p.font();
    baslikYazisi.setBold(true);
    baslikYazisi.setPointSizeF(12);
    QFont yazi = p.font();
    yazi.setPointSizeF(8.5);
    const QFontMetricsF bfm(baslikYazisi), fm(yazi);
    const double bosluk = 10;

    // Title.
    p.setFont(baslikYazisi);
    p.setPen(Qt::black);
    const QRectF baslik(alan.left(), alan.top() + bosluk / 2, alan.width(), bfm.height() + bosluk);
    p.drawText(baslik, Qt::AlignCenter, veri.baslik);

    // Legend on the right.
    double aciklamaEni = 0;
    for (const QString &s : veri.seriler)
        aciklamaEni = std::max(aciklamaEni, fm.horizontalAdvance(s));
    // 14 is the distance from the colour box to its text, and the rest is margin: a longest name
    // of 80 makes the legend 124 wide.
    aciklamaEni += 14 + 3 * bosluk;
    p.setFont(yazi);
    // Half of the m lines lie above the middle of the area, which centres the legend vertically.
    const double aciklamaUst = alan.center().y() - m * (fm.height() + 6) / 2;
    for (int j = 0; j < m; ++j) {
        const double y = aciklamaUst + j * (fm.height() + 6);
        const double x = alan.right() - aciklamaEni + bosluk;
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(veri.renkler.value(j, Qt::gray));
        p.drawRect(QRectF(x, y + (fm.height() - 10) / 2, 10, 10));
        p.drawText(QPointF(x + 14, y + fm.ascent()), veri.seriler.at(j));
    }

    // The value range, from zero to the largest (or smallest) cell.
    double alt = 0, ust = 0;
    for (const auto &satir : veri.degerler)
        for (double d : satir) {
            alt = std::min(alt, d);
            ust = std::max(ust, d);
        }
    // With all cells zero the range becomes 0 to 1, since GuzelAdim and Cizim::Y both need a range
    // that is not empty.
    if (ust - alt < 1e-9)
        ust = alt + 1;
    const double adim = GuzelAdim(ust - alt);
    // Both ends move outwards to whole steps: -1200 to 10800 gives a step of 5000 and a range of
    // -5000 to 15000. The 1e-9 keeps an end that already lies on a step from gaining another
    // through rounding.
    alt = std::floor(alt / adim + 1e-9) * adim;
    ust = std::ceil(ust / adim - 1e-9) * adim;

    // The plot: room on the left for the values, below for the row labels.
    double degerEni = 0;
    for (double t = alt; t <= ust + adim / 2; t += adim)
        degerEni = std::max(degerEni, fm.horizontalAdvance(DegerYazisi(t, adim)));
    double etiketEni = 0;
    for (const QString &s : veri.satirlar)
        etiketEni = std::max(etiketEni, fm.horizontalAdvance(s));
    // The height stays 0 because only the top, sides and width are used; the lower edge depends on
    // the label height, which is worked out next.
    const QRectF cizim(alan.left() + degerEni + 2 * bosluk, baslik.bottom() + bosluk,
                       alan.width() - degerEni - 2 * bosluk - aciklamaEni, 0);
    const bool egik = etiketEni + 4 > cizim.width() / n;
    // A label turned by 45 degrees takes about 0.71 of its length in height, rounded up here, plus
    // one line for its own thickness.
    const double etiketBoyu = egik ? etiketEni * 0.72 + fm.height() : fm.height();
    const double cizimAlti = alan.bottom() - etiketBoyu - 2 * bosluk;
    // Bars of all series stand side by side in one place, while strips need a place for each
    // series.
    const int katman = sekil == Sekil::Cubuk ? 1 : m;
    // Depth grows with the number of places but stops at 18 percent of the width. On a width of
    // 600 with twelve rows and two places it is 27.5 * 2 = 55, below the limit of 108.
    const double derinlikEni = std::min(cizim.width() * 0.18, std::max(18.0, cizim.width() / n * 0.55) * katman);
    const QPointF derinlik(derinlikEni, -derinlikEni * 0.6);
    // The front plane gives up the depth at the top and on the right, so that the back wall still
    // fits in the plot. The depth's y is negative, so subtracting it moves the top down.
    const QRectF on(QPointF(cizim.left(), cizim.top() - derinlik.y()),
                    QPointF(cizim.right() - derinlik.x(), cizimAlti));
    // In too small an area the title and legend remain, as they are already drawn, and only the
    // plot is left out.
    if (on.width() < 10 || on.height() < 10) {
        p.restore();
        return;
    }
    Cizim c{p, on, derinlik, katman, alt, ust};
    DuvarlariCiz(c, adim, yazi);
    if (sekil == Sekil::Cubuk)
        CubuklariCiz(c, veri);
    else
        SeritleriCiz(c, veri, sekil == Sekil::Bolge);

    // Row labels under the front edge, turned when they do not fit side by side.
    p.setPen(Qt::black);
    p.setFont(yazi);
    for (int i = 0; i < n; ++i) {
        const QString &s = veri.satirlar.at(i);
        const double x = c.X(i, n);
        if (!egik) {
            p.drawText(QRectF(x - on.width() / n / 2, on.bottom() + 4, on.width() / n, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, s);
            continue;
        }
        // Saved for each label, since translate and rotate would otherwise add up from one to the
        // next.
        p.save();
        p.translate(x, on.bottom() + 6);
        p.rotate(-45);
        // Starting one text length back makes the turned label end beneath its column's centre, so
        // it runs down to the left.
        p.drawText(QPointF(-fm.horizontalAdvance(s), fm.ascent() / 2), s);
        p.restore();
    }
    p.restore();
}

} // namespace YillikGrafik

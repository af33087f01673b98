#include "Bicim.h"

#include <QLocale>
#include <QRegularExpression>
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

QDateTime TarihOku(const QString &metin) {
    static const QRegularExpression tr(QStringLiteral(
        R"(^\s*(\d{1,2})[./-](\d{1,2})[./-](\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression iso(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    int g, a, y;
    QRegularExpressionMatch m = tr.match(metin);
    if (m.hasMatch()) {
        g = m.captured(1).toInt();
        a = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else {
        m = iso.match(metin);
        if (!m.hasMatch()) return {};
        y = m.captured(1).toInt();
        a = m.captured(2).toInt();
        g = m.captured(3).toInt();
    }
    const QDate d(y, a, g);
    if (!d.isValid()) return {};
    QTime t(0, 0, 0);
    if (m.capturedLength(4) > 0) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                  m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        if (!t.isValid()) return {};
    }
    return QDateTime(d, t);
}

QString Tutar(double deger) {
    const bool eksi = deger < 0;
    const qint64 kurus = qRound64(std::fabs(deger) * 100.0);
    QString tam = QString::number(kurus / 100);
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3) tam.insert(i, QLatin1Char('.'));
    const QString sonuc = tam + QLatin1Char(',') + QStringLiteral("%1").arg(kurus % 100, 2, 10, QLatin1Char('0'));
    return (eksi && kurus != 0) ? QLatin1Char('-') + sonuc : sonuc;
}

std::optional<double> TutarDegeri(const QString &metin) {
    // Above this an amount no longer keeps its kuruş exactly in "#,##0.00".
    constexpr double kEnBuyuk = 1e13;
    const auto d = TutarOku(metin);
    if (!d || !std::isfinite(*d) || std::fabs(*d) >= kEnBuyuk)
        return std::nullopt;
    return d;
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

std::optional<double> TutarOku(const QString &metin) {
    QString s = metin.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // "." groups thousands; "," is the decimal mark.
    static const QRegularExpression bicim(
        QStringLiteral(R"(^[-+]?(\d{1,3}(\.\d{3})+|\d+)?(,\d*)?$)"));
    if (!bicim.match(s).hasMatch() || s == QLatin1String(",") || s == QLatin1String("-") ||
        s == QLatin1String("+"))
        return std::nullopt;
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s.startsWith(QLatin1Char('.')) || s.startsWith(QLatin1String("-.")) ||
        s.startsWith(QLatin1String("+.")))
        s.insert(s.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

} // namespace Bicim

bool GunAyAyniMi(const QString &saklanan, const QDate &gun) {
    return gun.isValid() && saklanan.size() >= 5 &&
           QStringView(saklanan).left(5) == gun.toString(QStringLiteral("dd.MM"));
}

bool TarihAraligindaMi(const QString &saklanan, const QDate &ilk, const QDate &son) {
    const QDate d = QDate::fromString(saklanan.left(10), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() && ilk <= d && d <= son;
}

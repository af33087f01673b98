/*
 * Parses cell texts strictly as numbers, derives the format that shows them alike, and marks a
 * column as text once a filled cell fails to parse.
 */
#include "SheetNumbers.h"

#include <QRegularExpression>

namespace rapor {

std::optional<Amount> amountOf(const QString &text) {
    // Captures: the whole part, the decimals.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("-?(0|[1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[1-9][0-9]*)(?:,([0-9]+))?")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    QString plain = text;
    // The grouping points go first, or the decimal point made from the comma would be removed too.
    plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    // Counts digits only, trailing zeros included: "-1.234,50" is now "-1234.50", 8 characters
    // less sign and point, so 6.
    if (plain.size() - int(plain.startsWith(QLatin1Char('-'))) - int(plain.contains(QLatin1Char('.'))) > 15)
        return {};
    const double value = plain.toDouble();
    if (value == 0 && plain.startsWith(QLatin1Char('-')))
        return {};
    const QStringView whole = match.capturedView(1);
    return Amount{value, int(match.capturedLength(2)), whole.size() < 4 || whole.contains(QLatin1Char('.'))};
}

QByteArray numberFormat(const Amount &amount) {
    QByteArray format = amount.grouped ? "#,##0" : "0";
    if (amount.decimals > 0)
        format += '.' + QByteArray(amount.decimals, '0');
    return format;
}

void NumberColumn::add(const QString &text) {
    // One failed text settles the column for good, so later ones are not parsed.
    if (text.isEmpty() || others_)
        return;
    (amountOf(text) ? amounts_ : others_) = true;
}

} // namespace rapor

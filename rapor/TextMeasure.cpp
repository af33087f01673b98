#include "TextMeasure.h"

#include <QTextLayout>

namespace rapor {

namespace {
constexpr double kDpi = 600;
constexpr double kMmPerPx = 25.4 / kDpi;
} // namespace

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_RGB32) {
    const int dpm = qRound(kDpi / 0.0254);
    device_.setDotsPerMeterX(dpm);
    device_.setDotsPerMeterY(dpm);
}

QFont TextMeasure::qfont(const Font &font, double pointSize) {
    QFont f(font.family);
    f.setPointSizeF(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

TextMeasure::Entry &TextMeasure::entry(const Font &font) {
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(font.family)
                            .arg(font.size)
                            .arg(int(font.bold))
                            .arg(int(font.italic))
                            .arg(int(font.underline));
    auto &e = entries_[key];
    if (!e) {
        e = std::make_shared<Entry>();
        e->font = qfont(font, font.size);
        e->metrics = std::make_unique<QFontMetricsF>(e->font, &device_);
    }
    return *e;
}

double TextMeasure::lineHeight(const Font &font) {
    return entry(font).metrics->lineSpacing() * kMmPerPx;
}

QStringList TextMeasure::wrap(const QString &text, const Font &font, double width, bool wordWrap,
                              bool *wide) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    Entry &e = entry(font);
    const double widthPx = width / kMmPerPx;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString &para : paragraphs) {
        const double advance = e.metrics->horizontalAdvance(para);
        if (advance <= widthPx || !wordWrap || para.isEmpty()) {
            if (advance > widthPx)
                *wide = true;
            lines << para;
            continue;
        }
        QTextLayout layout(para, e.font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            QString part = para.mid(line.textStart(), line.textLength());
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace rapor

/*
 * Measures and breaks report text at 600 dots per inch on a one-pixel image that serves as the
 * measuring device. wrap and lineHeight get their font data from entry, which keeps a metrics
 * object and a table of character widths for each font. wrap tries the cheap sum of widths first,
 * then the width of the whole paragraph, and lays text out only when it has to be broken.
 * Measuring fills these caches, so one object must not be used from two threads at once.
 */
#include "TextMeasure.h"

#include <QTextLayout>

namespace rapor {

namespace {
constexpr double kDpi = 600;
constexpr double kMmPerPx = 25.4 / kDpi;
} // namespace

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_RGB32) {
    // 600 / 0.0254 gives 23622 dots per metre. This and kMmPerPx both come from kDpi, so pixels
    // measured on the image convert back to the right millimetres.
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
    // A report has a handful of fonts and measures the same one many times in a row.
    auto same = [&](const Font &f) {
        return f.size == font.size && f.bold == font.bold && f.italic == font.italic &&
               f.underline == font.underline && f.family == font.family;
    };
    if (last_ && same(last_->key))
        return *last_;
    for (const auto &e : entries_)
        if (same(e->key))
            return *(last_ = e.get());
    auto e = std::make_unique<Entry>();
    e->key = font;
    e->font = qfont(font, font.size);
    e->metrics = std::make_unique<QFontMetricsF>(e->font, &device_);
    e->advances.assign(kSimpleLimit, -1.0);
    entries_.push_back(std::move(e));
    // Each Entry lives on the heap, so last_ and references already handed out stay valid when the
    // vector grows.
    return *(last_ = entries_.back().get());
}

bool TextMeasure::surelyFits(Entry &e, QStringView text, double widthPx) {
    // Shaping only takes from the characters' own advances (kerning,
    // ligatures); the little it may add is kept in hand.
    const double limit = widthPx * 0.97;
    double sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters such as tabs, and everything from kSimpleLimit up (combining marks,
        // surrogates), are left to real shaping.
        if (u < 0x20 || u >= kSimpleLimit)
            return false;
        double &a = e.advances[u];
        if (a < 0)
            a = e.metrics->horizontalAdvance(c);
        sum += a;
        if (sum > limit)
            return false;
    }
    return true;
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
    // Most texts of a list are one short line that fits its box.
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneLine && surelyFits(e, text, widthPx))
        return {text};
    QStringList paragraphs{text};
    if (!oneLine) {
        QString normalized = text;
        // The pair goes first; otherwise "a\r\nb" would become three paragraphs with an empty one
        // in the middle.
        normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        paragraphs = normalized.split(QLatin1Char('\n'));
    }
    for (const QString &para : paragraphs) {
        if (surelyFits(e, para, widthPx)) {
            lines << para;
            continue;
        }
        const double advance = e.metrics->horizontalAdvance(para);
        if (advance <= widthPx || !wordWrap || para.isEmpty()) {
            // Only ever set here, never cleared: the caller starts it as false.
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
        // A line takes its text when its width is set, so that must happen before the next
        // createLine. Blanks at the break count in textLength and are cut off: "ab cd" broken
        // before "cd" gives "ab".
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

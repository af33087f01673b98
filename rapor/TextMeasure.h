#pragma once
#include "Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <memory>

namespace rapor {

// Text is measured once, at a fixed fine resolution with hinting off, so that
// a line breaks at the same word on the screen, on paper and in a PDF.
class TextMeasure {
  public:
    TextMeasure();
    // The distance between two lines of this font, in mm.
    double lineHeight(const Font &font);
    // Breaks `text` into the lines a box of `width` mm shows: at its line
    // breaks, and at word boundaries when `wordWrap`. `wide` is set when a
    // line is still wider than the box (it is then cut when drawn).
    QStringList wrap(const QString &text, const Font &font, double width, bool wordWrap, bool *wide);

    // The font to draw with, `pointSize` as the painter's device counts points.
    static QFont qfont(const Font &font, double pointSize);

  private:
    struct Entry {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
    };
    Entry &entry(const Font &font);

    QImage device_;
    QHash<QString, std::shared_ptr<Entry>> entries_;
};

} // namespace rapor

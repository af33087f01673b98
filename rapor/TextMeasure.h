#pragma once
#include "Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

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
    // Characters below this one are measured one by one and kept.
    static constexpr char16_t kSimpleLimit = 0x0300;

    struct Entry {
        Font key;
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        // Advance of each simple character, in pixels; negative until measured.
        std::vector<double> advances;
    };
    Entry &entry(const Font &font);
    // True when `text` surely fits `widthPx`, judged from its characters'
    // own advances; false when only shaping the whole text can tell.
    bool surelyFits(Entry &e, QStringView text, double widthPx);

    QImage device_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Entry *last_ = nullptr;
};

} // namespace rapor

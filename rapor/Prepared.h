#pragma once
#include "Report.h"

#include <QDateTime>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;

// The report laid out over pages: every object placed at its final position
// with its final text. The screen, the printer and every export draw from this
// same list, so what is previewed is what is printed and exported.
namespace rapor {

struct TextStyle {
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    Frame frame;
    QColor fill;
    double lineHeight = 0; // mm
};

// Inner distance between a memo's edge and its text.
constexpr double kGapX = 0.6, kGapY = 0.3;

struct Item {
    enum class Kind { Text, Bars, Image, Line, Gradient, RichText };
    Kind kind = Kind::Text;
    QRectF rect; // mm from the paper's top-left corner
    // Text: the wrapped lines as laid out and the style; `clip` when the text
    // does not fit its box and has to be cut at the edge. Every object of the
    // template prints in a style of its own (a cross-tab in one for its
    // captions, one for its cells and one for its totals), so the items one
    // object printed share it: the spreadsheet export tells a column's data
    // from its captions by it.
    int style = -1;
    QStringList lines;
    bool clip = false;
    // Bars: the barcode's bars, each relative to `rect` as fractions (0..1).
    std::shared_ptr<const std::vector<QRectF>> bars;
    // Image: the picture, drawn into `rect`.
    QImage image;
    // Line: from rect.topLeft() to rect.bottomRight().
    double lineWidth = 0; // points
    QColor color;
    // Gradient: from `color` to `endColor` across `rect`.
    QColor endColor;
    GradientDirection direction = GradientDirection::Horizontal;
    // RichText: the formatted text as HTML, drawn in `rect`; `lines` holds
    // its plain text (search, text exports) and `style` its frame and fill.
    QString html;

    QString text() const { return lines.join(QLatin1Char('\n')); }
    QLineF line() const { return QLineF(rect.topLeft(), rect.bottomRight()); }
};

struct PreparedPage {
    QSizeF size; // mm
    std::vector<Item> items;
};

struct PreparedReport {
    QString title;
    std::vector<TextStyle> styles;
    std::vector<PreparedPage> pages;
};

struct PrepareOptions {
    // Where a relative database file name of the template is looked up.
    QString programFolder;
    // The date and time that [Date] and [Time] print.
    QDateTime now = QDateTime::currentDateTime();
    // Above 0: no database is opened; every data set has this many rows, in
    // which each field shows its own name (checking a layout without data).
    int sampleRows = 0;
};

// Reads the template's queries and lays its bands out over as many pages as
// the rows need. Throws Error for a failed query, a field reference to a
// missing column or a database other than the report table file.
PreparedReport prepare(const Report &report, const PrepareOptions &options);

// The template as a designer shows it: each band once, one under the other
// in the page's order, every object at its designed size and every memo with
// its text as written. A page grows when its bands are taller than the paper.
struct DesignBand {
    const Band *band = nullptr;
    int page = 0;
    QRectF rect; // mm from the paper's top-left corner
};
struct DesignLayout {
    PreparedReport report;
    std::vector<DesignBand> bands;
};
DesignLayout layoutDesign(const Report &report);

// Draws one page with its top-left corner at `origin`, at `dpi` device units
// per inch. `highlight` marks one item of the page (a search hit).
void renderPage(const PreparedReport &report, int page, QPainter &painter, double dpi, QPointF origin = {},
                const Item *highlight = nullptr);
// One page as an image on white paper.
QImage renderPageImage(const PreparedReport &report, int page, double dpi);
// A barcode's bars or a gradient as an image (for exports that carry
// pictures, not drawings).
QImage renderItemImage(const Item &item, double dpi);

// Rich text laid out for drawing: a document `width` mm wide whose height in
// mm `height` gives. Every rich text is measured and drawn through this one
// layout, so that it breaks the same everywhere.
class RichLayout {
  public:
    RichLayout(const QString &html, double width);
    ~RichLayout();
    double height() const;
    QString plainText() const;
    // Draws the text with its top-left corner at `topLeft` (device units).
    void draw(QPainter &painter, QPointF topLeft, double dpi) const;
    // Each paragraph's runs of one format, for exports that write formats.
    struct Run {
        QString text;
        Font font;
    };
    std::vector<std::vector<Run>> paragraphs() const;
    // The body of the HTML, for the HTML export.
    QString bodyHtml() const;

  private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// The figure a cross-tab's sum prints as ("1.234,50"), and a cell's value
// read back as a number: Turkish "1.234,50" or plain "1234.5"; an empty or
// unreadable value counts as 0.
QString formatAmount(double value);
double parseAmount(const QString &text);

} // namespace rapor

/*
 * Turns HTML into one text layout, built in the constructor at 600 dots per inch, from which the
 * height, the drawing, the plain text and the runs are all taken. Callers work in millimetres, so
 * the height measured holds for every device drawn on. The last two functions write and read
 * amounts of money.
 */
#include "Prepared.h"
#include "TextMeasure.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace rapor {

namespace {
// Rich text is laid out once at this fine resolution, on an image of it,
// whatever it is drawn on later.
constexpr double kLayoutDpi = 600;
double px(double mm) {
    return mm * kLayoutDpi / 25.4;
}
double mmOf(double px) {
    return px * 25.4 / kLayoutDpi;
}
} // namespace

// The layout keeps a pointer to the device, so `device` stands first and is destroyed after `doc`.
struct RichLayout::Data {
    QImage device{1, 1, QImage::Format_RGB32};
    QTextDocument doc;
};

RichLayout::RichLayout(const QString &html, double width) : d_(std::make_unique<Data>()) {
    d_->device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    d_->device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    d_->doc.documentLayout()->setPaintDevice(&d_->device);
    d_->doc.setDocumentMargin(0);
    d_->doc.setDefaultFont(TextMeasure::qfont(Font{}, Font{}.size));
    d_->doc.setHtml(html);
    // A rectangle narrower than its two gaps gets width 0; Qt reads -1 as no line breaking.
    d_->doc.setTextWidth(px(std::max(0.0, width - 2 * kGapX)));
}

RichLayout::~RichLayout() = default;

double RichLayout::height() const {
    return mmOf(d_->doc.size().height()) + 2 * kGapY;
}

QString RichLayout::plainText() const {
    return d_->doc.toPlainText();
}

void RichLayout::draw(QPainter &painter, QPointF topLeft, double dpi) const {
    painter.save();
    const double k = dpi / kLayoutDpi;
    // The move comes before the scaling, so it is in the painter's own dots; at 300 dpi the layout
    // is then halved.
    painter.translate(topLeft + QPointF(kGapX, kGapY) * (dpi / 25.4));
    painter.scale(k, k);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    d_->doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

std::vector<std::vector<RichLayout::Run>> RichLayout::paragraphs() const {
    std::vector<std::vector<Run>> out;
    for (QTextBlock b = d_->doc.begin(); b.isValid(); b = b.next()) {
        std::vector<Run> runs;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat cf = f.charFormat();
            const QFont qf = cf.font();
            Run r;
            r.text = f.text();
            r.font.family = qf.families().value(0, r.font.family);
            // A font sized in pixels reports -1 points; the run then keeps its default size.
            if (qf.pointSizeF() > 0)
                r.font.size = qf.pointSizeF();
            r.font.bold = qf.bold();
            r.font.italic = qf.italic();
            r.font.underline = qf.underline();
            if (cf.hasProperty(QTextFormat::ForegroundBrush))
                r.font.color = cf.foreground().color();
            runs.push_back(std::move(r));
        }
        // An empty paragraph stays in the list, without runs.
        out.push_back(std::move(runs));
    }
    return out;
}

QString RichLayout::bodyHtml() const {
    const QString h = d_->doc.toHtml();
    const int open = int(h.indexOf(QLatin1String("<body")));
    // The body tag may carry attributes, so the text starts after its closing bracket.
    const int start = open < 0 ? -1 : int(h.indexOf(QLatin1Char('>'), open));
    const int end = int(h.lastIndexOf(QLatin1String("</body>")));
    if (start < 0 || end < start)
        return d_->doc.toPlainText().toHtmlEscaped();
    return h.mid(start + 1, end - start - 1);
}

QString formatAmount(double value) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(value, 'f', 2);
}

double parseAmount(const QString &text) {
    QString t = text.trimmed();
    // With a comma the dots are thousands marks: "1.234,50" gives 1234.5. Without one, a dot is
    // the decimal point. Unreadable text gives 0.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

} // namespace rapor

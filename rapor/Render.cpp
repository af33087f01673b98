#include "Prepared.h"
#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace rapor {

namespace {

Qt::Alignment horizontal(HAlign a) {
    switch (a) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void drawBars(QPainter &p, const Item &item, const QRectF &r) {
    for (const QRectF &b : *item.bars)
        p.fillRect(QRectF(r.x() + b.x() * r.width(), r.y() + b.y() * r.height(), b.width() * r.width(),
                          b.height() * r.height()),
                   Qt::black);
}

// The glyphs of a line as the font maps its characters, with each glyph's
// distance from the line's start by their kerned advances; false (nothing
// made) for a line that needs shaping to be drawn right: a control or
// combining character, a script past Latin, a character the font has no
// glyph for (drawing it takes a fallback font).
bool glyphsOf(const QRawFont &raw, const QString &line, QList<quint32> &glyphs, QList<double> &offsets,
              double *width) {
    for (const QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() >= 0x0300)
            return false;
    glyphs = raw.glyphIndexesForString(line);
    if (glyphs.size() != line.size() || glyphs.contains(0u))
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    offsets.resize(glyphs.size());
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        offsets[i] = x;
        x += advances.at(i).x();
    }
    *width = x;
    return true;
}

// A line drawn with a pen, added to the pen's lines: a straight
// continuation of the line added last (the bottom frames of a table row's
// cells) lengthens that line instead. Square caps make the one long line
// cover exactly what the pieces did.
void addLine(QList<QLineF> &lines, const QLineF &line) {
    if (!lines.isEmpty()) {
        QLineF &last = lines.last();
        constexpr double e = 0.01;
        const bool touches = std::abs(last.x2() - line.x1()) < e && std::abs(last.y2() - line.y1()) < e;
        const bool horizontal = std::abs(last.y1() - last.y2()) < e && std::abs(line.y1() - line.y2()) < e &&
                                last.x1() <= last.x2() && line.x1() <= line.x2();
        const bool vertical = std::abs(last.x1() - last.x2()) < e && std::abs(line.x1() - line.x2()) < e &&
                              last.y1() <= last.y2() && line.y1() <= line.y2();
        if (touches && (horizontal || vertical)) {
            last.setP2(line.p2());
            return;
        }
    }
    lines << line;
}

QLinearGradient gradientOf(const Item &item, const QRectF &r) {
    QPointF from = r.topLeft(), to = r.topRight();
    switch (item.direction) {
    case GradientDirection::Horizontal:
        break;
    case GradientDirection::Vertical:
        to = r.bottomLeft();
        break;
    case GradientDirection::ForwardDiagonal:
        to = r.bottomRight();
        break;
    case GradientDirection::BackwardDiagonal:
        from = r.bottomLeft();
        to = r.topRight();
        break;
    }
    QLinearGradient g(from, to);
    g.setColorAt(0, item.color.isValid() ? item.color : QColor(Qt::white));
    g.setColorAt(1, item.endColor.isValid() ? item.endColor : QColor(Qt::white));
    return g;
}

void drawGradient(QPainter &p, const Item &item, const QRectF &r) {
    p.fillRect(r, QBrush(gradientOf(item, r)));
}

} // namespace

void renderPage(const PreparedReport &report, int index, QPainter &p, double dpi, QPointF origin,
                const Item *highlight) {
    if (index < 0 || index >= int(report.pages.size()))
        return;
    const PreparedPage &page = report.pages[index];
    const double k = dpi / 25.4; // device units per mm
    const double deviceDpi = p.device() ? p.device()->logicalDpiY() : dpi;
    auto dev = [&](const QRectF &r) {
        return QRectF(origin.x() + r.x() * k, origin.y() + r.y() * k, r.width() * k, r.height() * k);
    };
    auto penWidth = [&](double points) { return std::max(1.0, points * dpi / 72.0); };

    // Fonts are made once per style for this device and scale.
    // Shaping a line is most of what drawing it costs, and a list print
    // draws tens of thousands of short lines: those of plain Latin letters
    // go straight in as glyphs of the style's font, the rest are shaped.
    struct StyleFont {
        QFont font;
        QRawFont raw;
        double ascent = 0;
        bool made = false;
    };
    std::vector<StyleFont> fonts(report.styles.size());
    QList<quint32> glyphs;
    QList<double> offsets;
    QList<QPointF> positions;
    auto fontOf = [&](int style) -> const StyleFont & {
        StyleFont &f = fonts[style];
        if (!f.made) {
            const TextStyle &st = report.styles[style];
            // Styles of one font share it, so that their glyphs can go in one run.
            for (size_t o = 0; o < fonts.size(); ++o)
                if (fonts[o].made && report.styles[o].font.family == st.font.family &&
                    report.styles[o].font.size == st.font.size && report.styles[o].font.bold == st.font.bold &&
                    report.styles[o].font.italic == st.font.italic &&
                    report.styles[o].font.underline == st.font.underline)
                    return f = fonts[o];
            f.font = TextMeasure::qfont(st.font, st.font.size * dpi / deviceDpi);
            f.ascent = QFontMetricsF(f.font, p.device()).ascent();
            // Made for the device, as the painter would make the font itself.
            f.raw = p.device() ? QRawFont::fromFont(QFont(f.font, p.device())) : QRawFont();
            f.made = true;
        }
        return f;
    };
    // Glyphs of one font and colour are gathered over the page and drawn as
    // one run: the PDF writer opens a text object for every run, with its
    // font, colour and state, and a list has three or more cells a row.
    // Whatever else is drawn over them (a fill, a picture, a cut text)
    // first has the gathered glyphs drawn, so nothing changes places.
    struct Batch {
        QRawFont raw;
        QColor color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<Batch> batches;
    int currentFont = -1;
    QColor currentColor;
    auto flush = [&] {
        for (Batch &b : batches) {
            if (b.glyphs.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(b.raw);
            run.setGlyphIndexes(b.glyphs);
            run.setPositions(b.positions);
            p.setPen(b.color);
            p.drawGlyphRun(QPointF(), run);
            b.glyphs.clear();
            b.positions.clear();
            currentColor = QColor();
        }
    };
    auto batchOf = [&](const QRawFont &raw, const QColor &color) -> Batch & {
        for (Batch &b : batches)
            if (b.color == color && b.raw == raw)
                return b;
        batches.push_back({raw, color, {}, {}});
        return batches.back();
    };
    // The PDF writer puts every glyph's and every line end's position into
    // the page as text, a fraction with nine decimals; at whole device units
    // (a 600th of an inch for a PDF) it writes a short integer, and the page
    // takes much less to write and to compress.
    const bool snap = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf;
    // Frames and lines are gathered per pen and drawn after the page's other
    // objects: switching the pen between every text and its frame, and the
    // font and colour back, costs more than drawing them.
    std::vector<std::pair<QPen, QList<QLineF>>> strokes;
    auto stroke = [&](const QColor &color, double points, const QLineF &line) {
        const double width = penWidth(points);
        const QLineF l = snap ? QLineF(std::round(line.x1()), std::round(line.y1()), std::round(line.x2()),
                                       std::round(line.y2()))
                              : line;
        for (auto &[pen, lines] : strokes)
            if (pen.color() == color && pen.widthF() == width) {
                addLine(lines, l);
                return;
            }
        strokes.push_back({QPen(color, width, Qt::SolidLine, Qt::SquareCap), {l}});
    };
    auto strokeFrame = [&](const Frame &f, const QRectF &r) {
        if (f.top)
            stroke(f.color, f.width, QLineF(r.topLeft(), r.topRight()));
        if (f.bottom)
            stroke(f.color, f.width, QLineF(r.bottomLeft(), r.bottomRight()));
        if (f.left)
            stroke(f.color, f.width, QLineF(r.topLeft(), r.bottomLeft()));
        if (f.right)
            stroke(f.color, f.width, QLineF(r.topRight(), r.bottomRight()));
    };
    QRectF visible = p.hasClipping() ? p.clipBoundingRect() : QRectF();

    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Item &item : page.items) {
        const QRectF r = dev(item.rect);
        if (!visible.isNull() && !r.normalized().adjusted(-2, -2, 2, 2).intersects(visible))
            continue;
        switch (item.kind) {
        case Item::Kind::Text: {
            const TextStyle &st = report.styles[item.style];
            if (st.fill.isValid()) {
                flush();
                p.fillRect(r, st.fill);
            }
            if (!item.lines.isEmpty()) {
                const StyleFont &font = fontOf(item.style);
                // A cut text is drawn on its own, inside its box; an
                // underline goes under one run, so each line keeps its own.
                const bool alone = item.clip || font.font.underline();
                if (item.clip) {
                    flush();
                    p.save();
                    p.setClipRect(r, Qt::IntersectClip);
                }
                auto prepare = [&] {
                    if (currentFont != item.style) {
                        p.setFont(font.font);
                        currentFont = item.style;
                    }
                    if (currentColor != st.font.color) {
                        p.setPen(st.font.color);
                        currentColor = st.font.color;
                    }
                };
                const double lh = st.lineHeight * k;
                // A box too low for its text shows the lines that fit whole.
                int shown = int(item.lines.size());
                if (item.clip && lh > 0)
                    shown = std::clamp(int((r.height() - 2 * kGapY * k) / lh + 0.01), 1, shown);
                const double total = shown * lh;
                double top = r.top() + kGapY * k;
                if (st.vAlign == VAlign::Center)
                    top = r.top() + (r.height() - total) / 2;
                else if (st.vAlign == VAlign::Bottom)
                    top = r.bottom() - kGapY * k - total;
                const double x = r.left() + kGapX * k, w = std::max(0.0, r.width() - 2 * kGapX * k);
                QGlyphRun run;
                if (font.raw.isValid()) {
                    run.setRawFont(font.raw);
                    run.setUnderline(font.font.underline());
                }
                for (int i = 0; i < shown; ++i) {
                    double width = 0;
                    if (font.raw.isValid() && glyphsOf(font.raw, item.lines[i], glyphs, offsets, &width)) {
                        double left = x;
                        if (st.hAlign == HAlign::Right)
                            left = x + w - width;
                        else if (st.hAlign == HAlign::Center)
                            left = x + (w - width) / 2;
                        double baseline = top + i * lh + font.ascent;
                        if (snap)
                            baseline = std::round(baseline);
                        if (!alone) {
                            Batch &b = batchOf(font.raw, st.font.color);
                            for (qsizetype g = 0; g < glyphs.size(); ++g)
                                b.positions << QPointF(snap ? std::round(left + offsets[g]) : left + offsets[g],
                                                       baseline);
                            b.glyphs << glyphs;
                            continue;
                        }
                        prepare();
                        // Drawn from the line's start, where its underline starts.
                        const QPointF at(snap ? std::round(left) : left, baseline);
                        positions.resize(glyphs.size());
                        for (qsizetype g = 0; g < glyphs.size(); ++g)
                            positions[g] = QPointF((snap ? std::round(left + offsets[g]) : left + offsets[g]) - at.x(), 0);
                        run.setGlyphIndexes(glyphs);
                        run.setPositions(positions);
                        p.drawGlyphRun(at, run);
                        continue;
                    }
                    flush();
                    prepare();
                    // A left-aligned line needs no measuring: it starts at the box's edge.
                    if (st.hAlign == HAlign::Left)
                        p.drawText(QPointF(x, top + i * lh + font.ascent), item.lines[i]);
                    else
                        p.drawText(QRectF(x, top + i * lh, w, lh),
                                   int(horizontal(st.hAlign)) | Qt::AlignTop | Qt::TextSingleLine |
                                       Qt::TextDontClip,
                                   item.lines[i]);
                }
                if (item.clip) {
                    p.restore();
                    currentFont = -1;
                    currentColor = QColor();
                }
            }
            strokeFrame(st.frame, r);
            break;
        }
        case Item::Kind::Bars:
            flush();
            drawBars(p, item, r);
            break;
        case Item::Kind::Image:
            flush();
            p.drawImage(r, item.image);
            break;
        case Item::Kind::Line:
            stroke(item.color, item.lineWidth, QLineF(r.topLeft(), r.bottomRight()));
            break;
        case Item::Kind::Gradient:
            flush();
            drawGradient(p, item, r);
            break;
        case Item::Kind::RichText: {
            flush();
            const TextStyle &st = report.styles[item.style];
            if (st.fill.isValid())
                p.fillRect(r, st.fill);
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            RichLayout(item.html, item.rect.width()).draw(p, r.topLeft(), dpi);
            p.restore();
            currentFont = -1;
            currentColor = QColor();
            strokeFrame(st.frame, r);
            break;
        }
        }
    }
    flush();
    for (const auto &[pen, lines] : strokes) {
        p.setPen(pen);
        p.drawLines(lines);
    }
    if (highlight)
        p.fillRect(dev(highlight->rect), QColor(255, 190, 0, 110));
    p.restore();
}

QImage renderPageImage(const PreparedReport &report, int index, double dpi) {
    const QSizeF mm = report.pages.at(index).size;
    QImage img(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    renderPage(report, index, p, dpi);
    return img;
}

QImage renderItemImage(const Item &item, double dpi) {
    const double k = dpi / 25.4;
    QImage img(std::max(1, qRound(item.rect.width() * k)), std::max(1, qRound(item.rect.height() * k)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    if (item.kind == Item::Kind::Bars && item.bars) {
        QPainter p(&img);
        drawBars(p, item, QRectF(0, 0, img.width(), img.height()));
    } else if (item.kind == Item::Kind::Gradient) {
        QPainter p(&img);
        drawGradient(p, item, QRectF(0, 0, img.width(), img.height()));
    } else if (item.kind == Item::Kind::Image) {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, img.width(), img.height()), item.image);
    }
    return img;
}

} // namespace rapor

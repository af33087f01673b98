/*
 * Paints the toolbar pictures in code. A table maps each key to a painting function;
 * DuzenleyiciSimgesi looks the key up and ciz runs the function on a fresh transparent pixmap. The
 * functions combine shared helpers for letters, text lines, arrows and pages with shapes of their
 * own. Helpers leave their pen, brush or font set on the painter, so the order of calls matters
 * and a later step must set what it needs. Pixmaps require a running QGuiApplication, so icons can
 * be requested only after it exists.
 */
#include "DuzenleyiciSimgeleri.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Side of the square picture in pixels. Most coordinates below are plain numbers chosen for 20, so
// changing this alone would not scale the drawings.
constexpr int Boy = 20;
const QColor Murekkep(40, 40, 40);

QIcon ciz(const std::function<void(QPainter &)> &ressam) {
    QPixmap p(Boy, Boy);
    // A new pixmap has undefined content; the transparent fill clears it and lets the button show
    // through.
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setRenderHint(QPainter::TextAntialiasing);
    ressam(c);
    return QIcon(p);
}

// A letter in the middle of the picture, in the font's own style.
void harf(QPainter &c, const QString &metin, const std::function<void(QFont &)> &bicim = {},
          QRectF yer = {}) {
    QFont f(QStringLiteral("Serif"));
    // Set before bicim runs, so the callback can override it, as the small 2 of SuperScript does
    // with 9. A pixel size keeps the letter the same whatever the screen's dots per inch.
    f.setPixelSize(15);
    if (bicim)
        bicim(f);
    c.setFont(f);
    c.setPen(Murekkep);
    // A default QRectF is null and selects the whole square less two pixels at the bottom, which
    // puts the letter's centre at y 9 instead of 10.
    c.drawText(yer.isNull() ? QRectF(0, 0, Boy, Boy - 2) : yer, Qt::AlignCenter, metin);
}

// Lines of text: their left ends and lengths, from the top.
void satirlar(QPainter &c, const QList<QPair<qreal, qreal>> &s, qreal ust = 4, qreal aralik = 3.2) {
    // Flat caps end a line exactly at its given length; other caps would make it longer and blur
    // the alignment shown. With the default spacing, four lines lie at y 4, 7.2, 10.4 and 13.6.
    c.setPen(QPen(Murekkep, 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < s.size(); ++i)
        c.drawLine(QPointF(s[i].first, ust + i * aralik),
                   QPointF(s[i].first + s[i].second, ust + i * aralik));
}

void ok(QPainter &c, QPointF bas, QPointF son) {
    c.setPen(QPen(QColor(30, 90, 180), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.drawLine(bas, son);
    // Unit vector along the arrow; the divisor is at least 1, so two equal points do not divide by
    // zero. From (2,10) to (7,10) it is (1,0) and dik is (0,1), so the head's strokes run from the
    // tip to (3.5,13) and (3.5,7).
    const QPointF yon = (son - bas) / std::max(1.0, std::hypot((son - bas).x(), (son - bas).y()));
    const QPointF dik(-yon.y(), yon.x());
    c.drawLine(son, son - yon * 3.5 + dik * 3);
    c.drawLine(son, son - yon * 3.5 - dik * 3);
}

// The white fill hides what lies beneath, which is how the second page of Copy covers part of the
// first. The brush stays white afterwards.
void sayfa(QPainter &c, const QRectF &r) {
    c.setPen(QPen(QColor(90, 90, 90), 1));
    c.setBrush(Qt::white);
    c.drawRect(r);
    c.setPen(QPen(QColor(150, 150, 150), 1));
    // Text lines start 3 below the top edge and stop short of the bottom one: a page from y 2.5 to
    // 14.5 gets lines at 5.5, 8, 10.5 and 13.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        c.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// The two branches are mirror images, each x becoming 20 - x: the curve's start at 15 turns into
// 5. A change to one side needs the same change on the other.
void donusOku(QPainter &c, bool geri) {
    c.setPen(QPen(QColor(30, 90, 180), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.setBrush(Qt::NoBrush);
    QPainterPath y;
    if (geri) {
        y.moveTo(15, 15);
        y.cubicTo(18, 7, 9, 3, 5, 9);
        c.drawPath(y);
        c.drawLine(QPointF(5, 9), QPointF(4, 4.5));
        c.drawLine(QPointF(5, 9), QPointF(9.5, 8.5));
    } else {
        y.moveTo(5, 15);
        y.cubicTo(2, 7, 11, 3, 15, 9);
        c.drawPath(y);
        c.drawLine(QPointF(15, 9), QPointF(16, 4.5));
        c.drawLine(QPointF(15, 9), QPointF(10.5, 8.5));
    }
}

QHash<QString, std::function<void(QPainter &)>> ressamlar() {
    QHash<QString, std::function<void(QPainter &)>> r;
    r["Bold"] = [](QPainter &c) { harf(c, "B", [](QFont &f) { f.setBold(true); }); };
    r["Italic"] = [](QPainter &c) { harf(c, "I", [](QFont &f) { f.setItalic(true); }); };
    r["Underline"] = [](QPainter &c) { harf(c, "U", [](QFont &f) { f.setUnderline(true); }); };
    r["StrikeThrough"] = [](QPainter &c) { harf(c, "S", [](QFont &f) { f.setStrikeOut(true); }); };
    r["SuperScript"] = [](QPainter &c) {
        harf(c, "x", {}, QRectF(0, 2, 14, 18));
        harf(
            c, "2", [](QFont &f) { f.setPixelSize(9); }, QRectF(11, 1, 8, 9));
    };
    r["SubScript"] = [](QPainter &c) {
        harf(c, "x", {}, QRectF(0, 0, 14, 16));
        harf(
            c, "2", [](QFont &f) { f.setPixelSize(9); }, QRectF(11, 10, 8, 9));
    };
    r["LeftJustify"] = [](QPainter &c) { satirlar(c, {{3, 14}, {3, 9}, {3, 14}, {3, 9}}); };
    // Short lines share the long ones' middle: 5.5 + 9/2 and 3 + 14/2 are both 10. RightJustify
    // shares the right end instead, 8 + 9 = 3 + 14 = 17.
    r["Center"] = [](QPainter &c) { satirlar(c, {{3, 14}, {5.5, 9}, {3, 14}, {5.5, 9}}); };
    r["RightJustify"] = [](QPainter &c) { satirlar(c, {{3, 14}, {8, 9}, {3, 14}, {8, 9}}); };
    r["JustifyFull"] = [](QPainter &c) { satirlar(c, {{3, 14}, {3, 14}, {3, 14}, {3, 14}}); };
    r["Numbers"] = [](QPainter &c) {
        // Lines lie at y 5, 10 and 15. The digit boxes are 6 high and start at 2, 7 and 12, so
        // their centres fall on the same heights.
        satirlar(c, {{8, 9}, {8, 9}, {8, 9}}, 5, 5);
        QFont f;
        f.setPixelSize(6);
        c.setFont(f);
        for (int i = 0; i < 3; ++i)
            c.drawText(QRectF(1, 2 + i * 5, 6, 6), Qt::AlignCenter, QString::number(i + 1));
    };
    r["Bullets"] = [](QPainter &c) {
        satirlar(c, {{8, 9}, {8, 9}, {8, 9}}, 5, 5);
        c.setBrush(Murekkep);
        for (int i = 0; i < 3; ++i)
            c.drawEllipse(QPointF(4, 5 + i * 5), 1.5, 1.5);
    };
    r["Indent"] = [](QPainter &c) {
        // The two middle lines, at y 8 and 12, start at x 9 and leave room for the arrow at y 10.
        // Outdent uses the same lines with the arrow's ends swapped.
        satirlar(c, {{3, 14}, {9, 8}, {9, 8}, {3, 14}}, 4, 4);
        ok(c, QPointF(2, 10), QPointF(7, 10));
    };
    r["Outdent"] = [](QPainter &c) {
        satirlar(c, {{3, 14}, {9, 8}, {9, 8}, {3, 14}}, 4, 4);
        ok(c, QPointF(7, 10), QPointF(2, 10));
    };
    r["Color"] = [](QPainter &c) {
        harf(
            c, "A", [](QFont &f) { f.setBold(true); }, QRectF(0, 0, Boy, 15));
        c.fillRect(QRectF(3, 15.5, 14, 3), QColor(220, 0, 0));
    };
    r["BackColor"] = [](QPainter &c) {
        // The yellow square goes first; painted after the letter, it would cover it.
        c.fillRect(QRectF(2, 2, 16, 16), QColor(255, 235, 60));
        harf(c, "A", [](QFont &f) { f.setBold(true); });
    };
    r["Cut"] = [](QPainter &c) {
        c.setPen(QPen(Murekkep, 1.5));
        c.drawLine(QPointF(6, 2), QPointF(13, 13));
        c.drawLine(QPointF(14, 2), QPointF(7, 13));
        c.setBrush(Qt::NoBrush);
        c.drawEllipse(QPointF(5.5, 15.5), 2.6, 2.6);
        c.drawEllipse(QPointF(14.5, 15.5), 2.6, 2.6);
    };
    r["Copy"] = [](QPainter &c) {
        sayfa(c, QRectF(2.5, 2.5, 10, 12));
        sayfa(c, QRectF(7.5, 5.5, 10, 12));
    };
    r["Paste"] = [](QPainter &c) {
        // Painted from back to front: board, clip, then the page over the board's lower right
        // corner.
        c.setPen(QPen(QColor(120, 80, 30), 1));
        c.setBrush(QColor(200, 150, 80));
        c.drawRoundedRect(QRectF(2.5, 3.5, 12, 14), 1.5, 1.5);
        c.setBrush(QColor(160, 160, 160));
        c.drawRect(QRectF(5.5, 2, 6, 3));
        sayfa(c, QRectF(9.5, 8.5, 8, 10));
    };
    r["Undo"] = [](QPainter &c) { donusOku(c, true); };
    r["Redo"] = [](QPainter &c) { donusOku(c, false); };
    r["Image"] = [](QPainter &c) {
        c.setPen(QPen(QColor(90, 90, 90), 1));
        c.setBrush(QColor(200, 230, 255));
        c.drawRect(QRectF(2.5, 3.5, 15, 13));
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(60, 150, 60));
        QPainterPath dag;
        dag.moveTo(3, 16);
        dag.lineTo(8, 9);
        dag.lineTo(12, 13);
        dag.lineTo(14, 11);
        dag.lineTo(17, 16);
        dag.closeSubpath();
        c.drawPath(dag);
        c.setBrush(QColor(240, 200, 0));
        c.drawEllipse(QPointF(13.5, 7), 1.8, 1.8);
    };
    r["Hyperlink"] = [](QPainter &c) {
        c.setPen(QPen(QColor(30, 90, 180), 1.8));
        c.setBrush(Qt::NoBrush);
        // Moves the origin to the centre and turns the axes, so both chain links can be given as
        // level rectangles yet lie on the diagonal. They overlap between x -1 and 1. restore()
        // undoes the turn.
        c.save();
        c.translate(10, 10);
        c.rotate(-45);
        c.drawRoundedRect(QRectF(-8, -2.5, 9, 5), 2.5, 2.5);
        c.drawRoundedRect(QRectF(-1, -2.5, 9, 5), 2.5, 2.5);
        c.restore();
    };
    r["PositionAbsolutely"] = [](QPainter &c) {
        sayfa(c, QRectF(2.5, 2.5, 15, 15));
        c.setPen(QPen(QColor(30, 90, 180), 1));
        c.setBrush(QColor(120, 170, 230));
        c.drawRect(QRectF(7.5, 6.5, 7, 6));
    };
    return r;
}

} // namespace

QIcon DuzenleyiciSimgesi(const QString &anahtar) {
    // The table is built on the first call and kept; the icon itself is painted anew on each call.
    // Keys must match in letter case.
    static const auto r = ressamlar();
    const auto i = r.constFind(anahtar);
    return i == r.constEnd() ? QIcon() : ciz(*i);
}

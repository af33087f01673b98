/*
 * Paints the program's icons and pictures with QPainter, anew at each call. The small round icons
 * share daire, which draws the disc and lets a lambda add the white mark; the others draw on a
 * pixmap of their own, and those that take a size place their main shapes by fractions of it.
 * Later shapes cover earlier ones, so the order of the drawing calls is part of each picture.
 * QPixmap needs a running GUI application.
 */
#include "Simgeler.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Simgeler {

namespace {

QPixmap bos(int w, int h) {
    QPixmap p(w, h);
    // A new QPixmap has undefined contents, so it must be filled before anything is painted.
    p.fill(Qt::transparent);
    return p;
}

// A filled disc with a white mark drawn by `isaret` on it.
template <class F> QIcon daire(const QColor &renk, F isaret) {
    QPixmap p = bos(16, 16);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(renk.darker(140));
    c.setBrush(renk);
    // The disc spans 1 to 15 and its rim reaches half a pixel further, which still fits the 16
    // pixel square.
    c.drawEllipse(QRectF(1, 1, 14, 14));
    QPen kalem(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Pen and brush are set before isaret runs, so the marks supply only coordinates. Without
    // NoBrush the open path of the tick in Temiz would be filled as a shape.
    c.setPen(kalem);
    c.setBrush(Qt::NoBrush);
    isaret(c);
    return QIcon(p);
}

} // namespace

QIcon Borclu() {
    return daire(QColor(220, 30, 30), [](QPainter &c) { c.drawLine(QPointF(4.5, 8), QPointF(11.5, 8)); });
}

QIcon Alacakli() {
    return daire(QColor(0, 0, 192), [](QPainter &c) {
        c.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        c.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    });
}

QIcon Temiz() {
    return daire(QColor(0, 160, 0), [](QPainter &c) {
        QPainterPath y;
        y.moveTo(4.5, 8.5);
        y.lineTo(7, 11);
        y.lineTo(11.5, 5);
        c.drawPath(y);
    });
}

QIcon BilgiIsareti(const QColor &renk) {
    return daire(renk, [](QPainter &c) {
        c.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
        // With the round cap the single point becomes a dot as wide as the pen.
        c.drawPoint(QPointF(8, 4.5));
    });
}

QPixmap Gosterge(const QColor &renk, int boyut) {
    QPixmap p = bos(boyut, boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the disc's, which makes it look like a lit ball:
    // for size 20 it is at (7.6, 7) while the disc is centred on (10, 10).
    QRadialGradient g(QPointF(boyut * 0.38, boyut * 0.35), boyut * 0.6);
    g.setColorAt(0, renk.lighter(170));
    g.setColorAt(0.5, renk);
    g.setColorAt(1, renk.darker(160));
    c.setPen(QPen(renk.darker(200), 1));
    c.setBrush(g);
    c.drawEllipse(QRectF(2, 2, boyut - 4, boyut - 4));
    return p;
}

QPixmap Takvim(int boyut) {
    QPixmap p = bos(boyut, boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 4, boyut - 4, boyut - 6);
    c.setPen(QPen(QColor(120, 0, 0), 1.2));
    c.setBrush(Qt::white);
    c.drawRoundedRect(r, 3, 3);
    c.setBrush(QColor(200, 30, 30));
    c.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.28));
    c.setPen(QPen(QColor(150, 150, 150), 1));
    // Bottom edge of the red band, from which the day grid is divided. For size 32 the sheet runs
    // from y 4 to 30, the band ends at 11.28, the two rows fall at 17.52 and 23.76, and the
    // columns at x 9, 16 and 23.
    const qreal ust = r.top() + r.height() * 0.28;
    for (int i = 1; i < 3; ++i) {
        const qreal y = ust + (r.bottom() - ust) * i / 3;
        c.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
    for (int i = 1; i < 4; ++i) {
        const qreal x = r.left() + r.width() * i / 4;
        c.drawLine(QPointF(x, ust + 2), QPointF(x, r.bottom() - 2));
    }
    c.setPen(QPen(QColor(80, 80, 80), 2, Qt::SolidLine, Qt::RoundCap));
    // The two binding rings start above the sheet and end 4 pixels inside it, so they are drawn
    // last, over the band.
    c.drawLine(QPointF(r.left() + r.width() * 0.3, 2), QPointF(r.left() + r.width() * 0.3, r.top() + 4));
    c.drawLine(QPointF(r.left() + r.width() * 0.7, 2), QPointF(r.left() + r.width() * 0.7, r.top() + 4));
    return p;
}

QPixmap Pasta(int boyut) {
    QPixmap p = bos(boyut, boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const qreal w = boyut;
    // Two layers of cake, a candle and its flame.
    c.setPen(QPen(QColor(0, 40, 120), 1));
    c.setBrush(QColor(60, 110, 220));
    // The layers overlap slightly: at size 100 this one starts at y 62 and the upper one ends at
    // 64, so no gap shows between them.
    c.drawRoundedRect(QRectF(w * 0.12, w * 0.62, w * 0.76, w * 0.3), 3, 3);
    c.setBrush(QColor(150, 185, 245));
    c.drawRoundedRect(QRectF(w * 0.22, w * 0.42, w * 0.56, w * 0.22), 3, 3);
    c.setBrush(Qt::white);
    c.drawRect(QRectF(w * 0.46, w * 0.2, w * 0.08, w * 0.22));
    c.setPen(Qt::NoPen);
    c.setBrush(QColor(255, 160, 0));
    c.drawEllipse(QRectF(w * 0.44, w * 0.04, w * 0.12, w * 0.16));
    return p;
}

QIcon Kilit() {
    QPixmap p = bos(32, 32);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(QColor(90, 90, 90), 3));
    c.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse. It
    // ends at y 11, where the two straight legs begin; the body drawn later from y 14 covers their
    // lower ends.
    c.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    c.drawLine(QPointF(9, 11), QPointF(9, 15));
    c.drawLine(QPointF(23, 11), QPointF(23, 15));
    c.setPen(QPen(QColor(140, 100, 0), 1));
    c.setBrush(QColor(230, 180, 40));
    c.drawRoundedRect(QRectF(5, 14, 22, 16), 3, 3);
    c.setBrush(QColor(80, 60, 0));
    c.drawEllipse(QRectF(14, 19, 4, 4));
    c.drawRect(QRectF(15, 22, 2, 5));
    return QIcon(p);
}

QPixmap FotografYok(const QSize &boyut) {
    QPixmap p(boyut);
    p.fill(QColor(236, 236, 236));
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(Qt::NoPen);
    c.setBrush(QColor(180, 180, 180));
    const qreal w = boyut.width(), h = boyut.height();
    // The head follows the smaller side, so it stays round in any frame. For 100 x 120 it is 36
    // wide, from y 19.2 to 55.2, and the shoulders start at 57.
    const qreal bas = std::min(w, h) * 0.36;
    c.drawEllipse(QRectF((w - bas) / 2, h * 0.16, bas, bas));
    c.drawChord(QRectF(w * 0.18, h * 0.16 + bas * 1.05, w * 0.64, h * 0.9), 0, 180 * 16);
    c.setPen(QColor(200, 200, 200));
    c.setBrush(Qt::NoBrush);
    // The half pixel puts the one pixel line on pixel centres, inside the picture's edge.
    c.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return p;
}

QPixmap Kapat(int boyut) {
    QPixmap p = bos(boyut, boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(Qt::NoPen);
    c.setBrush(QColor(190, 40, 40));
    c.drawEllipse(QRectF(1, 1, boyut - 2, boyut - 2));
    c.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The two fractions add up to 1, so the cross stays centred: at size 25 it runs from 8 to 17.
    const qreal a = boyut * 0.32, b = boyut * 0.68;
    c.drawLine(QPointF(a, a), QPointF(b, b));
    c.drawLine(QPointF(a, b), QPointF(b, a));
    return p;
}

} // namespace Simgeler

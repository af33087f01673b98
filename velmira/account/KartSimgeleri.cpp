/*
 * Paints the icons of the member card with QPainter instead of loading image files. Each function
 * starts from a transparent square given by bos and lays its shapes over one another, so the order
 * of drawing decides what stays visible. Coordinates are fractions of the side length, so the
 * shapes scale with the requested size.
 */
#include "KartSimgeleri.h"

#include <QPainter>
#include <QPainterPath>

namespace KartSimgeleri {

namespace {
QPixmap bos(int boyut) {
    // A new QPixmap has undefined content; without the fill, leftover pixels could show around the
    // drawing.
    QPixmap p(boyut, boyut);
    p.fill(Qt::transparent);
    return p;
}
} // namespace

QPixmap Not(const QColor &renk, int boyut) {
    QPixmap p = bos(boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const qreal w = boyut;
    // A sheet with a folded corner and three lines of writing.
    QPainterPath yaprak;
    yaprak.moveTo(w * 0.18, w * 0.08);
    yaprak.lineTo(w * 0.62, w * 0.08);
    yaprak.lineTo(w * 0.84, w * 0.3);
    yaprak.lineTo(w * 0.84, w * 0.92);
    yaprak.lineTo(w * 0.18, w * 0.92);
    yaprak.closeSubpath();
    c.setPen(QPen(renk.darker(160), 1.2));
    // The paper is a pale tint of the given colour: lighter(185) raises the brightness, and what
    // goes past the maximum is taken off the saturation, so full red turns pink.
    c.setBrush(renk.lighter(185));
    c.drawPath(yaprak);
    c.setBrush(renk);
    QPainterPath kose;
    kose.moveTo(w * 0.62, w * 0.08);
    kose.lineTo(w * 0.62, w * 0.3);
    kose.lineTo(w * 0.84, w * 0.3);
    kose.closeSubpath();
    c.drawPath(kose);
    c.setPen(QPen(renk, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // The lines sit at 0.46, 0.60 and 0.74 of the side, which is 23, 30 and 37 in a picture of
        // 50 pixels.
        const qreal y = w * (0.46 + 0.14 * i);
        c.drawLine(QPointF(w * 0.3, y), QPointF(w * 0.72, y));
    }
    return p;
}

QPixmap Satis(const QColor &renk, int boyut) {
    QPixmap p = bos(boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const qreal w = boyut;
    // A shopping bag, wider at the bottom, with a thin handle.
    QPainterPath canta;
    canta.moveTo(w * 0.24, w * 0.34);
    canta.lineTo(w * 0.76, w * 0.34);
    canta.lineTo(w * 0.88, w * 0.92);
    canta.lineTo(w * 0.12, w * 0.92);
    canta.closeSubpath();
    c.setPen(QPen(renk.darker(160), 1.2));
    c.setBrush(renk);
    c.drawPath(canta);
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(renk.darker(140), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 0 gives the upper half, the handle; the white arc below starts at 180 degrees and gives
    // the lower half.
    c.drawArc(QRectF(w * 0.36, w * 0.12, w * 0.28, w * 0.4), 0, 180 * 16);
    c.setPen(QPen(Qt::white, w * 0.05, Qt::SolidLine, Qt::RoundCap));
    c.drawArc(QRectF(w * 0.36, w * 0.4, w * 0.28, w * 0.24), 180 * 16, 180 * 16);
    return p;
}

QPixmap WhatsApp(int boyut) {
    QPixmap p = bos(boyut);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const qreal w = boyut;
    const QColor yesil(37, 211, 102);
    // A round speech bubble with a telephone receiver.
    QPainterPath balon;
    balon.addEllipse(QRectF(w * 0.1, w * 0.06, w * 0.84, w * 0.84));
    QPainterPath kuyruk;
    kuyruk.moveTo(w * 0.2, w * 0.7);
    kuyruk.lineTo(w * 0.06, w * 0.96);
    kuyruk.lineTo(w * 0.36, w * 0.86);
    kuyruk.closeSubpath();
    c.setPen(Qt::NoPen);
    c.setBrush(yesil);
    // Uniting the paths gives one outline. Simply added to one path, the overlap of bubble and
    // tail would stay empty under the default odd-even fill.
    c.drawPath(balon.united(kuyruk));
    c.setBrush(Qt::white);
    c.drawEllipse(QRectF(w * 0.2, w * 0.16, w * 0.64, w * 0.64));
    c.setBrush(yesil);
    c.save();
    // The origin moves to the centre of the bubble, so the receiver can be drawn level around zero
    // and turned as a whole.
    c.translate(w * 0.52, w * 0.48);
    c.rotate(-45);
    c.drawRoundedRect(QRectF(-w * 0.2, -w * 0.06, w * 0.4, w * 0.12), w * 0.05, w * 0.05);
    c.drawRoundedRect(QRectF(-w * 0.24, -w * 0.06, w * 0.1, w * 0.2), w * 0.04, w * 0.04);
    c.drawRoundedRect(QRectF(w * 0.14, -w * 0.06, w * 0.1, w * 0.2), w * 0.04, w * 0.04);
    c.restore();
    return p;
}

} // namespace KartSimgeleri

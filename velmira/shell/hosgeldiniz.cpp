/*
 * Paints a splash by hand and passes control to Form88 when its timer fires. The constructor
 * starts both the fade and the 4000 ms timer, so the wait counts from construction, and
 * Timer1_Timer then hides the splash and shows the next window.
 */
#include "hosgeldiniz.h"

#include "Fade.h"
#include "Form88.h"
#include "Pencereler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

hosgeldiniz::hosgeldiniz() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("hosgeldiniz"));
    setWindowTitle(QStringLiteral("Velmira"));
    setFixedSize(520, 300);
    Fade1 = new Fade(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(4000);
    connect(&Timer1, &QTimer::timeout, this, &hosgeldiniz::Timer1_Timer);
    Timer1.start();
    // Fully transparent before it is first drawn, then up to full opacity.
    Fade1->FadeIn(true);
}

void hosgeldiniz::resizeEvent(QResizeEvent *) {
    QPainterPath yol;
    yol.addRoundedRect(QRectF(0, 0, width(), height()), 15, 15);
    // The mask cuts the window itself to the rounded outline; without it the corners of the filled
    // rectangle would show. It depends on the size, so it is rebuilt here.
    setMask(QRegion(yol.toFillPolygon().toPolygon()));
}

void hosgeldiniz::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x8e, 0x2d, 0x5a));
    g.setColorAt(1, QColor(0xe8, 0x8f, 0xb0));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 34, QFont::Bold);
    p.setFont(f);
    p.drawText(rect().adjusted(0, -40, 0, -40), Qt::AlignCenter, QStringLiteral("Velmira"));
    f.setPointSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 50, 0, 50), Qt::AlignCenter, QStringLiteral("Güzellik Salonu Yönetimi"));
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -16), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("HOŞ GELDİNİZ"));
}

void hosgeldiniz::Timer1_Timer() {
    // QTimer repeats by default; without the stop this would run again every 4000 ms.
    Timer1.stop();
    hide();
    Pencereler::Pencere<Form88>()->show();
}

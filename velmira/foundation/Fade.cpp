/*
 * Fades a window in by driving its opacity from a timer. FadeIn makes the window fully transparent
 * and starts Timer1; the timeout handler then raises the opacity until step 100, where it stops
 * the timer and empties the mode.
 */
#include "Fade.h"

#include <QWidget>
#include <cmath>

int SaydamlikAyarla(QWidget *pencere, int alpha) {
    if (alpha < 0 || alpha > 255) return 1;
    if (!pencere) return 2;
    pencere->setWindowOpacity(alpha / 255.0);
    return 0;
}

int SaydamlikKaldir(QWidget *pencere) {
    if (!pencere) return 2;
    pencere->setWindowOpacity(1.0);
    return 0;
}

Fade::Fade(QWidget *ebeveyn) : QObject(ebeveyn), pencere_(ebeveyn) {
    setObjectName(QStringLiteral("Fade1"));
    Timer1.setInterval(5);
    connect(&Timer1, &QTimer::timeout, this, &Fade::Timer1_Timer);
}

void Fade::FadeIn(bool baslat) {
    if (!baslat) return;
    mod_ = QStringLiteral("FadeIn");
    adim_ = 0;
    SaydamlikAyarla(pencere_, 0);
    Timer1.start();
}

void Fade::Timer1_Timer() {
    if (mod_ != QLatin1String("FadeIn")) return;
    // Step 1 gives 2.55, rounded to alpha 3, and step 100 gives 255.
    ++adim_;
    // Halves go to the even neighbour, as the platform's rounding does.
    const int alpha = int(std::nearbyint(adim_ * 2.55));
    SaydamlikAyarla(pencere_, alpha);
    if (adim_ >= 100) {
        Timer1.stop();
        mod_.clear();
        SaydamlikKaldir(pencere_);
    }
}

#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Window opacity: 0..255 sets a constant opacity (result 0); anything outside
// that range changes nothing (result 1).
int SaydamlikAyarla(QWidget *pencere, int alpha);
// Back to an ordinary opaque window (result 0).
int SaydamlikKaldir(QWidget *pencere);

// Fades its parent window in over 100 steps of 5 ms.
class Fade : public QObject {
    Q_OBJECT
public:
    explicit Fade(QWidget *ebeveyn);
    void FadeIn(bool baslat);

    QString Mod() const { return mod_; }
    int Adim() const { return adim_; }
    QTimer Timer1;

private:
    void Timer1_Timer();
    QPointer<QWidget> pencere_;
    QString mod_;
    qint16 adim_ = 0;
};

#pragma once
#include <QTimer>
#include <QWidget>

class Fade;

// Welcome splash: a rounded window that fades in and, 4000 ms after it is
// shown, gives way to the sign-in window.
class hosgeldiniz : public QWidget {
    Q_OBJECT
public:
    hosgeldiniz();
    Fade *Fade1;
    QTimer Timer1;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void Timer1_Timer();
};

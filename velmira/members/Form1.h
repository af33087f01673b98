#pragma once
#include <QMainWindow>

class QLabel;

// The main window: loaded hidden by the sign-in window, shown after a good
// sign-in.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    // Called once a user has signed in, just before the window is shown.
    void OturumAcildi();

    QLabel *Label5;        // salon name
    QLabel *Kullanici_Kim; // the signed-in user: the program's signed-in state
};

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

    // Defined beside the windows they belong to:
    void YetkileriYukle(); // Form1_Yetkiler.cpp: the disabling pass of the permissions
    void EkraniKilitle();  // Form1_Kilit.cpp: the screen lock
    void MusteriDuzenle(); // Form1_Uye.cpp: opens the member window on the selected row
    void KisiSil();        // Form1_Uye.cpp: member delete after the user's password

    QLabel *Label5;        // salon name
    QLabel *Kullanici_Kim; // the signed-in user: the program's signed-in state
};

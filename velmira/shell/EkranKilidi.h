#pragma once
#include "Pencere.h"

#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The screen lock: a still picture of the main window with a sign-in panel
// over it. Any user unlocks it with that user's password and becomes the
// current user. Loaded once; hidden, never closed, when unlocked.
class EkranKilidi : public Pencere {
    Q_OBJECT
public:
    EkranKilidi();

    void EkranKilitliformu();
    void KullaniciYukle();
    void KilidiAc();
    void YetkileriAc();

    QLabel *aicAlphaImage1; // the snapshot over the whole window
    QLabel *Picture1;       // hidden: holds the captured picture until it is shown
    QFrame *Picture3;       // the sign-in panel
    QLabel *Label1, *Label2, *Label4;
    QComboBox *Combo1;
    QLineEdit *kullanici_sifresi;
    QFrame *Frame1;
    QList<QPushButton *> letter; // letter[i] types the digit i
    QPushButton *back, *Button1, *Button17;

protected:
    bool Kapaniyor() override;
    void reject() override;
    void resizeEvent(QResizeEvent *olay) override;
};

#pragma once
#include "Pencere.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The super-administrator prompt: asks for the super-administrator password
// and, when it matches, opens the user and permission administration.
class SuperAdmin : public Pencere {
    Q_OBJECT
public:
    SuperAdmin();

    void SuperAdmin_Giris();

    // The password the installation ships with; the hint names it only while
    // it is still the one in force.
    static QString VarsayilanSifre();

    QLabel *Label1, *Label3, *Label4;
    QFrame *Frame1;
    QLineEdit *xpText1;
    QPushButton *Button1, *Button2;

protected:
    void showEvent(QShowEvent *olay) override;
};

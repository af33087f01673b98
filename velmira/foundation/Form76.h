#pragma once
#include "Pencere.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Company-name editor, reached by the hidden key of the sign-in window.
class Form76 : public Pencere {
    Q_OBJECT
public:
    Form76();
    void FirmaAdiKaydet();

    QLabel *Label4;
    QLineEdit *xpText1;
    QPushButton *Button1, *Button2;
};

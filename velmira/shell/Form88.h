#pragma once
#include "Kutular.h"
#include "Pencere.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Sign-in window: reads the company name, loads the main window hidden, lists
// the users and signs one of them in with a numeric password.
class Form88 : public Pencere {
    Q_OBJECT
public:
    Form88();

    void FirmaAdiniYukle();
    void KullaniciYukle();
    void Programa_Gir();

    QLabel *Label1, *Label2, *Label3, *Label4;
    QComboBox *Combo1;
    QLineEdit *xpText1;
    QList<QPushButton *> letter;
    QPushButton *back, *Button1, *Button2, *Button3, *Button4;

  protected:
    bool Kapaniyor() override;
};


#pragma once
#include "Pencere.h"

class QLabel;
class QPushButton;

// "Bize Ulaşın.": the maker's contact details and a button to its web page.
class Form77 : public Pencere {
    Q_OBJECT
  public:
    Form77();

    // The maker's web page (a setting).
    static QString WebAdresi();

    QLabel *Image1;
    QPushButton *MyButton1;
};

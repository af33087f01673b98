#pragma once
#include "Pencere.h"

class QPushButton;

// The reports menu: one large button per report window; each opens its window
// modally on top of the menu.
class Raporlamalar : public Pencere {
    Q_OBJECT
  public:
    Raporlamalar();

    QPushButton *Button1, *Button2, *Button4, *Button6, *Button11, *Button15, *Button3, *Button18, *Button5,
        *Button20, *Button7;
};

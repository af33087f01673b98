#pragma once
#include "Pencere.h"

class ListView;
class QLabel;
class QLineEdit;
class QPushButton;

// "HIZLI ÜYE LİSTESİNDEN SEÇ": the SMS composer's member picker. A double
// click hands the chosen member to the composer's list when the member's
// number is a mobile number; the picker stays open for further picks.
class Form81 : public Pencere {
    Q_OBJECT
  public:
    Form81();

    // Fills the list with the members the keyword finds.
    void Cari_Yukle();

    ListView *ListView5;
    QLineEdit *Text3;
    QLabel *Label3;
    QPushButton *Button28, *Button27;

  private:
    void SeciliyiAktar();
};

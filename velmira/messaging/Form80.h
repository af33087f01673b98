#pragma once
#include "Pencere.h"

class ListView;
class QLabel;
class QLineEdit;
class QPushButton;

// "HIZLI ÜYE LİSTESİNDEN SEÇ": the member picker of the bulk e-mail
// composer. A double-click on a member with a valid address adds it to the
// composer's recipient list; the picker stays open for more.
class Form80 : public Pencere {
    Q_OBJECT
  public:
    Form80();

    // Lists the members the keyword finds (every member with anything to
    // show when it is empty), by name.
    void Cari_Yukle();

    QLabel *Label16, *Label34, *Label32, *Label1, *Label2, *Label3;
    QLineEdit *Text3;
    QPushButton *Button28, *Button27;
    ListView *ListView5;

  private:
    void UyeSecildi(int satir);
};

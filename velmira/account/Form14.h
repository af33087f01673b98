#pragma once
#include "Pencere.h"

class QPushButton;
class ListView;

// The laser-epilation chart of the card's member: its sessions in date order,
// with entry, delete, edit and the chart card print.
class Form14 : public Pencere {
    Q_OBJECT
  public:
    Form14();

    void CetvelYukle();
    void iSlem_Sil();

    ListView *ListView1;
    QPushButton *Button1, *Button7, *Button8, *Button12, *Button10;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void Sil();
    void Duzelt();
    void DokumAl();
    QWidget *DugmeAlani;
};

#pragma once
#include "Pencere.h"

class ListView;
class QDateEdit;
class QLabel;
class QPushButton;

// The staff payments report: every staff transaction in a date range, with
// their number and total, sorted by a clicked column; the print takes every
// listed row.
class PersonelTum : public Pencere {
    Q_OBJECT
  public:
    PersonelTum();

    // Checks the range and refills the list, the count and the total. A first
    // date after the second is refused: the second goes back to today and the
    // list keeps what it showed.
    void GunlukPersonel();

    QDateEdit *DTPicker1, *DTPicker2;
    ListView *ListView2;
    QLabel *Label4; // number of rows
    QLabel *Label1; // total
    QPushButton *Button3, *Button6;

  private:
    void DokumAl();
};

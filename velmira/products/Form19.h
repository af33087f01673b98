#pragma once
#include "Pencere.h"

class ListView;
class QDateEdit;
class QLabel;
class QPushButton;

// "GÜNLÜK SATIŞLAR raporu": every member's product sales in a picked date
// range, with their count and total, printed by ticks; opens the yearly
// sales chart.
class Form19 : public Pencere {
    Q_OBJECT
  public:
    Form19();

    void SatislariYukle();

    QLabel *Label1, *Label2, *Label4;
    QDateEdit *DTPicker1, *DTPicker2;
    ListView *ListView1;
    QPushButton *Button7, *Button8, *Button10, *Button1, *Button6;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    QWidget *ust_, *alt_;
};

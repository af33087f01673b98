#pragma once
#include "Pencere.h"

class ListView;
class QFrame;
class QLabel;
class QPushButton;

// The debtors list "TÜM BORÇLULAR": every member whose stored balance says
// that the member owes, with the number of them and the sum of their
// balances, filled once when the window loads. Prints the ticked members and
// opens the bulk SMS and e-mail windows.
class TumBorcluUyeler : public Pencere {
    Q_OBJECT
  public:
    TumBorcluUyeler();

    void TumBorcluBul();
    void ToPLa();

    QLabel *Label3, *Label4, *Label5, *Label2, *Label1, *Label6;
    ListView *ListView1;
    QFrame *SecenekPaneli;
    QPushButton *Button7, *Button8, *Button10, *Button2, *Button11, *Button6;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void Button7_Click();

    QWidget *ust_, *alt_;
};

#pragma once
#include "Pencere.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;
class ListView;
class VeriBaglanti;

// Every member's referrals, searched over five columns, with their count and
// points total, read through one data-access connection for the window's life.
class referanslistesifrm : public Pencere {
    Q_OBJECT
  public:
    referanslistesifrm();

    void ReferanslariYukle();

    VeriBaglanti *VeriBaglanti1;
    QLineEdit *arabultxt;
    QPushButton *urunsec;
    ListView *ListView1;
    QLabel *Label7, *csayi, *Label8, *toppuanlbl, *Label34;
    QPushButton *Button1, *Button4;
    QFrame *Picture3;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    QWidget *UstAlan, *AltAlan;
};

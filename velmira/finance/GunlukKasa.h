#pragma once
#include "Pencere.h"

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

// The cash book "GÜNLÜK KASA RAPORU": for a date range, the cash and card
// collections, the debts added, the staff payments and the expenses, and the
// net cash they add up to. It only reads.
class GunlukKasa : public Pencere {
    Q_OBJECT
  public:
    GunlukKasa();

    // Checks the range once and computes the five figures and the net over it.
    void Yenile();
    // The net from the five figures as they stand.
    void KasaNetTutar();

    QFrame *Frame2, *Frame1;
    QLabel *framebilgi, *Label1, *Label2;
    QDateEdit *DTPicker1, *DTPicker2;
    QPushButton *Button12;
    // Captions and their figures, in the order of the refresh.
    QLabel *Label7, *Label9, *Label12, *Label6, *Label5, *Label4, *Label8, *Label10, *Label3, *Label11, *Label17,
        *Label16;
};

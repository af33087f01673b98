#pragma once
#include "Pencere.h"

class ListView;
class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

// The staff card: one staff member's transactions in a date range with the
// running balance, their number and total; add, edit and delete of a
// transaction, the staff member's notes, and the print of the ticked rows.
// The staff list writes the staff member into the labels below and shows the
// card. Each time the card comes to the front (its showing, and the return
// from a window it opened) the range goes back to today and the list is
// read again.
class Form64 : public Pencere {
    Q_OBJECT
  public:
    Form64();

    // Reads the list, the count and the total for the staff key in Label1 and
    // the pickers' range.
    void KartiYukle();
    // Deletes the selected transaction; false when the delete failed.
    bool islemi_Sil();

    // The selected row, or -1 when the list is empty.
    int SeciliSatir() const;

    // ---- the staff member (written by the staff list) ----
    QLabel *Label4; // name; also in the caption
    QLabel *Label9; // start date
    QLabel *Label7; // status
    QLabel *Label8; // department
    QLabel *Label1; // hidden: the staff key

    QDateEdit *DTPicker1, *DTPicker2;
    QLabel *Label6; // number of listed transactions
    QLabel *Label3; // total
    ListView *ListView1;
    QPushButton *Button2, *Button3, *Button4, *Button12, *Button5, *Button39, *Button40, *Button6;

    QMenuBar *MenuCubugu;
    QMenu *perskartislem, *dokumal1, *kapat1;
    QAction *odemeyap1, *duzenle1, *islemisil1, *notekle1, *tumunusec1, *tumunubirak1, *dokumal2, *kapat2;

  protected:
    void showEvent(QShowEvent *olay) override;

  private:
    // The card comes to the front: the range back to today, the caption, the list.
    void Etkinlesti();
    // Shows a window of the card modally; the card comes to the front again
    // once it has closed.
    void AltPencereAc(QWidget *pencere);
    void OdemeYap();
    void Duzenle();
    void IslemSil();
    void DokumAl();
};

#pragma once
#include "Pencere.h"

class ListView;
class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class TanimCercevesi;

// The expense window "GİDER GİRİŞ FORMU": an entry panel for a new expense,
// the expenses of a date range with their running sum, count and total,
// delete, print of the ticked rows, the hand-over of the selected expense to
// the edit window Form18, and the editor of the expense types (Frame2).
class Form16 : public Pencere {
    Q_OBJECT
  public:
    Form16();

    void GiderEkle();
    // Rebuilds the list and the count; Form18 calls it after a save.
    void GiderYukle();
    // Writes the list's total; Form18 calls it after a save.
    void ToPLa();
    void iSlem_Sil();
    // Refills the type list of the editor and the panel's type choice.
    void GIDKATYukle();

    // The row edit, delete and Form18's save act on: the selected row, or the
    // first while none is selected; -1 for an empty list.
    int IslemSatiri() const;

    QMenuBar *MenuCubugu;
    QMenu *giderislemleri, *close2;
    QAction *ekle2, *duzenle2, *delete2, *gidertanimla2, *dokumal2, *closee;

    // Entry panel.
    QFrame *giderpanel;
    QLabel *PanelBasligi;
    QComboBox *Combo1;
    QPushButton *Button6;
    QLineEdit *Text1;
    QPlainTextEdit *Text2;
    QDateEdit *DTPicker1;
    QPushButton *Button1, *Button10;

    // List, range, count and total.
    ListView *ListView1;
    QDateEdit *DTPicker2, *DTPicker3;
    QPushButton *Button12, *Button14;
    QLabel *Label6, *Label5;

    QPushButton *Button11, *Button3, *Button4, *Button5, *Button39, *Button40, *Button13, *Button2;

    // The expense types' editor.
    TanimCercevesi *Frame2;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void Button1_Click();
    void Button3_Click();
    void Button4_Click();
    void Button5_Click();
    // Sets both range dates (no refresh of their own), then refreshes.
    void AraligiKur(const QDate &gun);
    void TurEditorunuAc();

    QWidget *ust_, *alt_;
};

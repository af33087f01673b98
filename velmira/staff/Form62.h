#pragma once
#include "Pencere.h"

class ListView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The staff list: every staff record the search finds, the hand-overs to the
// add/edit window and to the staff card, and the delete of a staff member
// after the signed-in user's own password (PersonelSil). The staff key of a
// row is in its hidden last column.
class Form62 : public Pencere {
    Q_OBJECT
  public:
    Form62();

    // Fills the list with the records the search text finds.
    void DetayliAra();
    // After the password: asks, then deletes the selected staff member with
    // every transaction and note.
    void PersonelSilOnay();

    // The selected row, or -1 when the list is empty.
    int SeciliSatir() const;

    ListView *ListView1;
    QLineEdit *perara;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Button9, *Button2, *Button3, *Button4, *Button5, *Button6;
    QMenu *personelislemleri;
    QAction *persekle, *persguncelle, *perssil, *perskarti;
    QMenuBar *MenuCubugu;
    QMenu *closee;
    QAction *closee2;

  private:
    void PersonelEkle();
    void PersonelGuncelle();
    void PersonelKarti();
};

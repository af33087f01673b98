#pragma once
#include "Pencere.h"

class ListView;
class QDateEdit;
class QLabel;
class QPushButton;
class QTextEdit;

// The notes of the staff member whose card is open (the card's hidden key
// label): listed oldest first, added with a chosen date, deleted one by one.
class Form67 : public Pencere {
    Q_OBJECT
  public:
    Form67();

    // Stores the typed note; false when it failed.
    bool PersoneleNotuSakla();
    void PersonelNotuYukle();
    // Deletes the selected note; false when it failed.
    bool islemi_Sil();

    QLabel *Label16;
    QDateEdit *DTPicker1;
    QTextEdit *Text1;
    ListView *ListView1;
    QPushButton *Button1, *Button4, *Button3;

  private:
    // The staff key the card holds.
    static QString PersonelKodu();
    void Kaydet();
    void Sil();
};

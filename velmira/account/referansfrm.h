#pragma once
#include "Pencere.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class ListView;

// The referrals of the card's member: the people the member brought in, with
// the points earned, their total and their export.
class referansfrm : public Pencere {
    Q_OBJECT
  public:
    referansfrm();

    void RefEkle();
    void RefYukle();
    void iSlem_Sil();

    QLabel *Label7, *Label1, *Label2, *Label5, *Label4, *Label3, *Label8, *puantoplbl, *Label6;
    QLineEdit *adisoyaditxt, *cepteltxt, *puantxt;
    QDateEdit *DTPicker1;
    QTextEdit *aciklamatxt;
    QPushButton *Button1, *Button2, *Button4, *Button3;
    ListView *ListView1;

  private:
    void Ekle();
};

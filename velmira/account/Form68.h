#pragma once
#include "Pencere.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTextEdit;
class ListView;

// The member's reminder notes: a dated note added, listed newest first,
// deleted and exported. The member card loads it hidden at each activation
// and shows it from its notes button.
class Form68 : public Pencere {
    Q_OBJECT
  public:
    Form68();

    void NotEkle();
    void NotYukle();
    void iSlem_Sil();

    QLabel *Label7, *Label4, *Label3, *Label6, *Label1;
    QDateEdit *DTPicker1;
    QTextEdit *Text1;
    QPushButton *Button1, *Button2, *Button4, *Button3;
    ListView *ListView1;

  private:
    void Ekle();
    void Sil();
};

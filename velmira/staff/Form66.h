#pragma once
#include "Pencere.h"

class TanimCercevesi;

// The staff status and department lists, side by side on the shared small
// list editor. The staff add/edit window loads it hidden to fill its two
// choice lists (each load hands the names on through TanimCercevesi::Yuklendi)
// and shows it with its "+" button.
class Form66 : public Pencere {
    Q_OBJECT
  public:
    Form66();

    void Statu_Turu_Yukle();
    void Departman_Turu_Yukle();
    void Statu_Turu_Ekle();
    void Departman_Turu_Ekle();
    void Statu_Turu_Sil();
    void Departman_Turu_Sil();

    TanimCercevesi *Frame5; // statuses: ListView1, Text1, Button11, Button12, Button13
    TanimCercevesi *Frame4; // departments: ListView2, Text2, Button1, Button8, Button10
};

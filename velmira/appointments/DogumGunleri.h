#pragma once
#include "Pencere.h"
#include "cekirdek/ListeModeli.h"

class ListView;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The members born on a picked day and month, whatever the year, or in a
// typed year, with their contact data and age; prints the ticked rows and
// opens the SMS and e-mail composers.
class DogumGunleri : public Pencere {
    Q_OBJECT
  public:
    DogumGunleri();

    void Bul();
    void YilaGoreBul();
    void DokumAl();

    QDateEdit *DTPicker1;
    QLineEdit *yiltxt;
    ListView *ListView1;
    QLabel *sayi;
    QPushButton *Button14, *Button15, *Button1, *Button39, *Button40, *Button10;

  private:
    void Listele(QList<ListeSatiri> satirlar);
};

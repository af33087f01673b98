#pragma once
#include "Pencere.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ListView;

// Product sale to the member of the open card: products picked from the
// stock list, collected in the member's basket, and on confirmation written
// into SATISLAR with the quantities optionally taken off stock. The card
// writes the member's name into Label14 and shows the window modally; the
// member's key and name are read from the card at confirmation.
class Form33 : public Pencere {
    Q_OBJECT
  public:
    Form33();

    void DetayliAra();
    void SatisHesapla();
    void SepeteEkle(); // MyButton6, a double click in the product list
    void SepettenCikart();
    void SePeTiTopla();
    void SatisiOnayla();
    void AYARYUKLE();

    QLabel *Label14, *Label8, *Label19, *Label20;
    QRadioButton *Option1;
    QLineEdit *Text4, *xpText1, *xpText2, *xpText4, *toplamtutar;
    QDateEdit *DTPicker1;
    ListView *ListView1, *ListView2;
    QCheckBox *StokDusDusme;
    QPushButton *Button1, *MyButton4, *MyButton6, *MyButton1, *MyButton2;

  protected:
    void keyPressEvent(QKeyEvent *olay) override;

  private:
    void UrunSec(int satir);
    // The current product's price and unit into their boxes; none empties the unit.
    void UrunBilgisi(int satir);
};

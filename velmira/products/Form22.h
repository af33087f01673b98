#pragma once
#include "Pencere.h"
#include "UrunKutulari.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Product edit window "ÜRÜN DÜZENLEME FORMU". The catalogue writes the
// selected product into its boxes and shows it; the save updates the product
// of the catalogue's selected row, reloads the catalogue and closes. "Ekle"
// adds a received quantity to the stock box before the save.
class Form22 : public Pencere {
    Q_OBJECT
  public:
    Form22();

    void BirimYukle();
    void BilgiDuzenle();

    QLabel *Label1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *xpText2, *xpText1;
    QComboBox *Combo1;
    QPushButton *Button9, *Button1, *Button2;

  protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void Button1_Click();
    void Button9_Click();

    UrunKutulari kutular_{};
};

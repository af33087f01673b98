#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ListView;

// The treatment sale for the member of the open card: treatments picked from
// the salon's catalogue, each with an optional region, session and
// aesthetician and its price, collected in a basket and written into the
// member's ledger when the sale is confirmed. The card writes the member into
// the three labels and shows the window modally.
class Form4 : public Pencere {
    Q_OBJECT
  public:
    Form4();

    // ---- procedures ----
    void UygulamaYukle();
    void BolgeYukle();
    void SeansYukle();
    void EstetisyenYukle();
    void SepeteEkle(); // MyButton6, a double click in the catalogue
    void SepettenCikart();
    void SePeTiTopla();
    void Onayla();

    // ---- the member (written by the card) ----
    QLabel *access_kodu, *uye_kodu, *uye_adi;

    ListView *ListView1; // the catalogue
    QLineEdit *uygulama, *fiyat;
    QComboBox *Combo1, *Combo2, *Combo3;
    QLabel *islemiyapanlbl;
    QDateEdit *tarih;
    ListView *ListView2; // the basket
    QLabel *Label20, *Label19;
    QPushButton *MyButton6, *MyButton1, *MyButton2, *MyButton3, *Button1;

  protected:
    void Etkinlesti() override;

  private:
    void KontrolleriKur();
    void UygulamaSec(int satir);
    void UygulamaTanimla();
};

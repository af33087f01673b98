#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ListView;

// Books appointments for the member of the open card: treatments picked from
// the catalogue, each with an optional region, session and aesthetician, its
// price, its begin and end and a status name, collected in a basket and
// written into the appointments when the basket is confirmed. The opener
// writes the member into the three labels and shows the window modally.
class Randevu_Ekle : public Pencere {
    Q_OBJECT
  public:
    Randevu_Ekle();

    // ---- procedures ----
    void UygulamaYukle();
    void BolgeYukle();
    void SeansYukle();
    void EstetisyenYukle();
    void RandevuDurumuYukle();
    void SepeteEkle(); // MyButton6, a double click in the catalogue
    void SepettenCikart();
    void SePeTiTopla();
    void Onayla();

    // ---- the member (written by the opener) ----
    QLabel *access_kodu, *uye_kodu, *uye_adi;

    ListView *ListView1; // the catalogue
    QLineEdit *uygulama, *fiyat;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo5;
    QLabel *islemiyapanlbl;
    QDateEdit *tarih, *bitistarihi;
    QTimeEdit *Saat, *bitissaati;
    ListView *ListView2; // the basket
    QLabel *Label20, *Label19;
    QPushButton *MyButton6, *MyButton1, *MyButton2, *MyButton3;

  protected:
    void Etkinlesti() override;

  private:
    void KontrolleriKur();
    void UygulamaSec(int satir);
};

#pragma once
#include "account/UygulamaSepeti.h"

class QComboBox;
class QDateEdit;
class QTimeEdit;

// Books appointments for the member of the open card: treatments picked from
// the catalogue, each with an optional region, session and aesthetician, its
// price, its begin and end and a status name, collected in a basket and
// written into the appointments when the basket is confirmed. The opener
// writes the member into the three labels and shows the window modally.
class Randevu_Ekle : public UygulamaSepeti {
    Q_OBJECT
  public:
    Randevu_Ekle();

    void RandevuDurumuYukle();

    QComboBox *Combo5; // the status
    QDateEdit *bitistarihi;
    QTimeEdit *Saat, *bitissaati;

  protected:
    void Etkinlesti() override;
    bool EkBilgilerTamam() override;
    QStringList SepetSatiri() const override;
    void SepetiYaz() override;

  private:
    void KontrolleriKur();
};

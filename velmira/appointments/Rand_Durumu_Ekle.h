#pragma once
#include "TanimListesi.h"

// The salon's appointment status names: the booking, the edit and the
// salon-wide list choose from them. A deleted name stays on the appointments
// that carry it.
class Rand_Durumu_Ekle : public TanimListesi {
    Q_OBJECT
  public:
    Rand_Durumu_Ekle();
    bool Randevu_Ekle() { return Ekle(); }
    void RandevuYukle() { Yukle(); }
    void Randevu_Sil() { Sil(); }
    QLineEdit *randevu;
};

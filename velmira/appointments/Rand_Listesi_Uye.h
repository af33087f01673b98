#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class ListView;

// The appointments of the member of the open card whose date lies in a
// range, all of them or those of one treatment, with their total and count;
// delete, edit, booking, status names and the print of the ticked rows.
// The card writes the range and the member and shows it modally.
class Rand_Listesi_Uye : public Pencere {
    Q_OBJECT
  public:
    Rand_Listesi_Uye();

    void RANDEVULARIYUKLE();
    void SECILIRANDEVULARIYUKLE();
    void UygulamaYukle();
    void Sil();
    void Guncelle();
    void YeniRandevu();
    void DokumAl();

    QLabel *uye_kodu, *uye_adi, *access_kodu;
    QDateEdit *DTPicker1, *DTPicker2;
    QComboBox *Combo2;
    ListView *ListView1;
    QLabel *Label2, *Label6;
    QPushButton *Button13, *Button7, *Button8, *Button1, *Button12, *Button39, *Button40, *Button10;

  protected:
    void Etkinlesti() override;

  private:
    void Yukle(const QString &uygulama);
};

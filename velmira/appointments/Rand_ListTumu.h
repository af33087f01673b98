#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTimeEdit;
class ListView;

// Every member's appointments in a range, unfiltered or of one treatment or
// of one status, with their total and count and the print of the ticked rows;
// its detail panel changes one appointment's status and begin.
class Rand_ListTumu : public Pencere {
    Q_OBJECT
  public:
    Rand_ListTumu();

    void RANDEVULARIYUKLE();
    void SECILIRANDEVULARIYUKLE();
    void SECILIRANDEVUDURUMYUKLE();
    void UygulamaYukle();
    void RandevuDurumuYukle();
    void RandevuDetayYukle();
    void Onayla();
    void DokumAl();
    void SmsGonder();

    QDateEdit *DTPicker1, *DTPicker2;
    QComboBox *Combo2, *Combo1;
    ListView *ListView1;
    QLabel *Label2, *Label6, *Label10;
    QPushButton *Button39, *Button40, *Button12, *Button10;

    // ---- the detail panel ----
    QFrame *randevubilgipanel = nullptr;
    QLabel *uyekodulbl, *uyeadilbl, *uygulamadilbl, *bolgelbl, *seanslbl, *estetisyenlbl, *tarihlbl, *ceptellbl,
        *otokodlbl;
    QComboBox *randevucmb;
    QDateEdit *tarih_box;
    QTimeEdit *saat;
    QPushButton *Button17, *Button18, *Button14;

  protected:
    void Etkinlesti() override;
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void Yukle(const QString &uygulama, const QString &durum);
    void PaneliKur();
};

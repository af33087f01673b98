#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Changes one appointment of the member's appointment list: the list writes
// the selected row into the controls and shows the window modally; the save
// rewrites that row, the one selected in the list below.
class Randevu_Guncelle : public Pencere {
    Q_OBJECT
  public:
    Randevu_Guncelle();

    void UygulamaYukle();
    void BolgeYukle();
    void SeansYukle();
    void EstetisyenYukle();
    void islemiyapanYukle();
    void RandevuDurumuYukle();
    void Randevu_Duzenle();

    // Picks the entry equal to `deger`; no entry when the list lacks it.
    static void Sec(QComboBox *liste, const QString &deger);

    QComboBox *uygulama_combo, *bolge_combo, *seans_combo, *estetisyen_combo, *islemiyapan_combo,
        *RandevuDurumu_Combo;
    QLabel *islemiyapanlbl;
    QLineEdit *fiyat_text;
    QDateEdit *tarih_box, *bitistarihi;
    QTimeEdit *Saat, *bitissaati;
    QPushButton *MyButton6, *MyButton3;
};

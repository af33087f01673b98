#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One money movement of the member of the open card: a cash, card or points
// payment, or a debt added. In mode "KAYIT" it inserts a new ledger row, in
// mode "GUNCELLEME" it rewrites the row selected on the card; the card writes
// the mode into islemnelbl (and, for an edit, the row into the controls)
// before it shows the window modally.
class Form11 : public Pencere {
    Q_OBJECT
  public:
    Form11();

    // What the insert came to.
    enum class Sonuc { Yazildi, Vazgecildi, Hata };
    // Asks, then inserts the new row for the card's member.
    Sonuc TahsilatYap();
    // Rewrites the card's selected row; false when nothing was written.
    bool Tahsilat_Duzenle();
    // The save: the checks, then the mode's procedure.
    void Kaydet();

    QComboBox *tahsilat_turu;
    QLineEdit *tutar;
    QPlainTextEdit *aciklama;
    QDateEdit *tarih;
    QLabel *islemiyapanlbl;
    QLabel *islemnelbl; // the mode
    QPushButton *Button1, *Button2;

  private:
    bool Denetle();
};

#pragma once
#include "Pencere.h"

#include <QHash>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Corrects one treatment row of the member's ledger: its treatment, region,
// session, aesthetician, price and date. The card fills the window from the
// row selected in its ledger list and shows it modally; the row is rewritten
// in place.
class Form10 : public Pencere {
    Q_OBJECT
  public:
    Form10();

    // ---- procedures ----
    void UygulamaYukle();
    void BolgeYukle();
    void SeansYukle();
    void EstetisyenYukle();
    // Saves; false when nothing was written (a message told why).
    bool Satis_Duzenle();

    // Sets one of the four lists to the row's stored value. A value its list
    // no longer holds leaves the list without a choice and is written back
    // unchanged unless the user picks another.
    void ListeDegeriYaz(QComboBox *liste, const QString &deger);

    QComboBox *uygulama_combo, *bolge_combo, *seans_combo, *estetisyen_combo;
    QLineEdit *fiyat_text;
    QDateEdit *tarih_box;
    QLabel *islemiyapanlbl;
    QPushButton *MyButton6, *MyButton3;

  private:
    QString Secim(QComboBox *liste) const;

    QHash<QComboBox *, QString> saklanan_;
};

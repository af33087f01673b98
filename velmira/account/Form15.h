#pragma once
#include "Pencere.h"

#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// One row of the laser-epilation chart entered ("KAYIT") or changed
// ("DUZELT"). The window keeps its fields between showings until it closes;
// a new one is empty, dated today and in "KAYIT".
class Form15 : public Pencere {
    Q_OBJECT
  public:
    Form15();

    void GirisYap();
    void BilgiDuzenle();

    // The chart's edit hand-over: the seventeen values of a row in column
    // order (LazerCetveli::Sutunlar). A list whose items hold no match for its
    // value is left without a choice, and the value is kept for the update
    // unless the user picks an item.
    void DegerleriYaz(const QStringList &degerler);
    // The fields' values in column order, as the save stores them.
    QStringList Degerler() const;

    QLineEdit *Text100, *Text1, *xpText1, *xpText2, *xpText3, *xpText4, *xpText5, *xpText6, *xpText7, *xpText8;
    QTextEdit *xpText9;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QDateEdit *kayit_tarihi;
    QLabel *hangisi;
    QPushButton *Button1, *Button2;

  private:
    void Onayla();
    QString SecimDegeri(QComboBox *kutu) const;
};

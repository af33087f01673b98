#pragma once
#include "Pencere.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The expense edit window "GİDER BİLGİ DÜZENLEME FORMU". Form16 writes the
// selected expense into its boxes and shows it; the save updates the expense
// of Form16's selected row, refreshes Form16 and closes.
class Form18 : public Pencere {
    Q_OBJECT
  public:
    Form18();

    void GIDKATYukle();
    void BilgiDuzenle();
    // Writes the expense's stored date into the picker. A stored text the
    // picker cannot show is kept and saved as it stands until the user picks
    // a date.
    void TarihYaz(const QString &saklanan);

    QLabel *Label1;
    QComboBox *Combo1;
    QLineEdit *Text2;
    QPlainTextEdit *Text3;
    // Holds the stored date and time; only the date is shown and picked, so
    // an edited expense keeps its time of day.
    QDateTimeEdit *DTPicker1;
    QPushButton *Button1, *Button2;

  protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void Button1_Click();
    // The stored date text an untouched picker saves; empty when the picker
    // holds the date.
    QString saklananTarih_;
};

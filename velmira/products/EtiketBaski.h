#pragma once
#include "Pencere.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class ListView;

// What tells the two label windows apart: the sheet printer's and the label
// printer's caption, the design name of the price label, the number of labels
// the window opens with, and the template (also the designer's argument).
struct EtiketTuru {
    const char *pencereAdi;
    QString baslik;
    const char *fiyatAdi;
    QString adet;
    QString sablon;
};

// Barcode labels for one product of the catalogue: the number of labels, a
// preview list of one row per label, and the print of one report row per
// label with the product code as a barcode. The catalogue writes the
// product's code, name and price into the three labels before showing it.
class EtiketBaski : public Pencere {
    Q_OBJECT
  public:
    explicit EtiketBaski(const EtiketTuru &tur);

    // Rebuilds the preview: one row per label, as many as the number box
    // holds (none when it is empty).
    void ONIZLEME();
    void Yazdir();  // Button5: the labels to the preview program
    void Tasarla(); // Button3: the template in the designer

    QLabel *Label2; // product code
    QLabel *Label3; // product name
    QLabel *Fiyat;  // sale price as the catalogue shows it (Form46.Label5, Form47.Label6)
    QLineEdit *Text1;
    ListView *ListView1;
    QPushButton *Button5, *Button3, *Button2;

  protected:
    void Etkinlesti() override;

  private:
    QString sablon_;
};

// "A4 ETİKET BASKI": label sheets on A4 paper.
class Form46 : public EtiketBaski {
    Q_OBJECT
  public:
    Form46();
    QLabel *const Label5;
};

// "BARKOD  ETİKET YAZICI": one label a page, for a label printer.
class Form47 : public EtiketBaski {
    Q_OBJECT
  public:
    Form47();
    QLabel *const Label6;
};

#pragma once
#include "Pencere.h"

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;
class ListView;

// The product sales of the member whose card is open: their number and
// total, the cancellation of a sale (its quantity back to stock) and the
// print of the ticked sales. The card keeps it loaded without showing it and
// has it reload its list at each of its activations.
class Form17 : public Pencere {
    Q_OBJECT
  public:
    Form17();

    void SatisYukle();
    void SatisIptal(); // Button4
    void DokumAl();    // Button12

    QLabel *baslik, *Label2, *Label4;
    ListView *ListView2;
    QPushButton *Button4, *Button12, *Button2;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void Yerlesim();

    QWidget *alt_; // count, total and buttons under the list
};

// The columns of a list of sales (the basket, a member's sales, the sales by
// dates), with the member's name last where `uyeAdi`.
void SatisSutunlari(ListView *liste, bool uyeAdi);
// The print's memos bound to the report table's fields, column by column of
// SatisSutunlari.
QList<QPair<QString, QString>> SatisAlanlari(bool uyeAdi);

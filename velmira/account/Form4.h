#pragma once
#include "UygulamaSepeti.h"

class QPushButton;

// The treatment sale for the member of the open card: treatments picked from
// the salon's catalogue, each with an optional region, session and
// aesthetician and its price, collected in a basket and written into the
// member's ledger when the sale is confirmed. The card writes the member into
// the three labels and shows the window modally.
class Form4 : public UygulamaSepeti {
    Q_OBJECT
  public:
    Form4();

    QPushButton *Button1;

  protected:
    void Etkinlesti() override;
    QStringList SepetSatiri() const override;
    void SepetiYaz() override;

  private:
    void KontrolleriKur();
    void UygulamaTanimla();
};

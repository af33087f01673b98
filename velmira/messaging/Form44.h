#pragma once
#include "Pencere.h"
#include "messaging/cekirdek/MailGonderimi.h"

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "E-POSTA AYARLARI": the SMTP account the bulk e-mail goes out through,
// kept in the single row of EMAIL in musteriler.db. The password is shown
// masked and stored sealed.
class Form44 : public Pencere {
    Q_OBJECT
  public:
    Form44();

    // Reads the row into the three boxes.
    void Email_Ayar_Oku();
    // Rewrites the row from the three boxes; false when nothing was stored
    // (the failure has been shown).
    bool Email_Ayar_Kaydet();

    QLabel *Label16, *Label1, *Label2, *Label3, *Label4;
    QFrame *Frame1;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Button14, *Button3, *Button4, *Button1, *Button2;

  protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void Onayla();
};

// The account of the EMAIL row; nothing when it cannot be read or there is
// no row (the reason has been shown).
std::optional<MailHesabi> EpostaHesabiOku();

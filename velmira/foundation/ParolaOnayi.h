#pragma once
#include "Pencere.h"

#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

// The confirmation a delete of everything a member or a staff member has
// asks first: a heading, a blinking warning (Label3), the prompt (Label2), the
// password box Text1 emptied each time the window becomes active, "ONAYLA"
// (Button1, Enter) and "VAZGEÇ -ESC-" (Button2, Esc). An empty box is
// refused with a message; anything typed goes to Parola_Al.
class ParolaOnayi : public Pencere {
    Q_OBJECT
  public:
    struct Yazilar {
        const char *pencereAdi;
        QString baslik;     // the window's caption
        const char *ustAdi; // the heading's design name
        QString ust, uyari, istem;
        QString onayla, vazgec;
    };
    explicit ParolaOnayi(const Yazilar &yazilar);

    // Checks the typed password; a wrong one gets no answer.
    virtual void Parola_Al() = 0;

    QLabel *Ust, *Label3, *Label2;
    QLineEdit *Text1;
    QPushButton *Button1, *Button2;
    QTimer Timer1;

  protected:
    void showEvent(QShowEvent *olay) override;
    void changeEvent(QEvent *olay) override;

  private:
    void Etkinlesti();
};

#pragma once
#include "Pencere.h"
#include "messaging/cekirdek/SmsAyarlari.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "SMS AYARLARI": the two SMS gateway accounts, one per provider, each kept
// in the single row of its table in parola.db. The boxes open empty every
// time: the stored accounts are never read back into the window, and a save
// writes all three values of one provider at once.
class SMSAYARI : public Pencere {
    Q_OBJECT
  public:
    SMSAYARI();

    // Stores the first provider's boxes in SMS_AYAR, reports it and closes.
    void SmsAyarKaydet();
    // The same for the second provider's boxes and SMS_AYARMCELL.
    void SmsAyarKaydetMcell();

    QLabel *Label1;
    QGroupBox *Frame1, *Frame2;
    QLineEdit *Text1, *Text2, *Text3;       // first provider
    QLineEdit *xpText1, *xpText2, *xpText3; // second provider
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QToolButton *Image1, *Image2;

  private:
    // The notice, the checks and the question before a provider's save.
    bool KayitOnaylandi(SmsSaglayici saglayici, QLineEdit *ad, QLineEdit *parola, QLineEdit *gonderen);
    void HesapKaydet(SmsSaglayici saglayici, QLineEdit *ad, QLineEdit *parola, QLineEdit *gonderen);
    void SayfaAc(SmsSaglayici saglayici);
};

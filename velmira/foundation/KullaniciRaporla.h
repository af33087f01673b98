#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Activity-log report: one user's rows over a date range, printed through the
// report engine; all rows of a user are deleted after the super-administrator
// password.
class KullaniciRaporla : public Pencere {
    Q_OBJECT
  public:
    KullaniciRaporla();

    void KullaniciYukle();
    void Kullanici_hareketlerini_Yukle();
    void SuperAdmin_Giris();
    void Silmeyi_Baslat();

    QGroupBox *KullaniciCercevesi; // frame "Kullanıcı Seçin" around Combo1
    QComboBox *Combo1;
    QDateEdit *DTPicker1, *DTPicker2;
    QTreeWidget *ListView1;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *Button5, *Button3, *Button2;
    QGroupBox *Frame1;
    QLineEdit *xpText1;
    QPushButton *Button1;

  private:
    void Button5_Click();
    void Button3_Click();
    void Button1_Click();
};

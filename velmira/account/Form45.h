#pragma once
#include "Pencere.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class ListView;

// The reminder notes of every member whose date lies in a picked range. The
// main window loads it hidden after sign-in and shows it when today has notes.
class Form45 : public Pencere {
    Q_OBJECT
  public:
    Form45();

    void NotYukle();
    void iSlem_Sil();

    QLabel *Label4, *Label2, *Label3, *Label1;
    QGroupBox *framebilgi;
    QDateEdit *DTPicker1, *DTPicker2;
    ListView *ListView1;
    QPushButton *Button1, *Button3, *Button6;
    QTimer *Timer1;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    QWidget *UstAlan;
};

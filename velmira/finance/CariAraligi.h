#pragma once
#include "Pencere.h"

class ListView;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

// The ledger rows of one kind in a picked date range, with their count and
// total, printed by ticks. One class serves both windows; what tells them
// apart is given by the window.
class CariAraligi : public Pencere {
    Q_OBJECT
  public:
    // Refills the list for the kind and the range as they stand.
    void Yukle();

    QLabel *Label3, *Label4, *Label5, *Label2, *Label1;
    QDateEdit *DTPicker1, *DTPicker2;
    ListView *ListView1;
    QPushButton *Button7, *Button8, *Button10, *Button6;
    // Tahsilatlar only: the three kinds and the chart; null in the other.
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *Button1 = nullptr;

  protected:
    struct Ayar {
        const char *ad;
        QString baslik, afis;
        // The stored amounts are shown and summed times this.
        double carpan;
        QString sablon;
        // The list's height is the window's less this, in twips.
        int boyFarki;
        bool tahsilatlar;
    };
    explicit CariAraligi(const Ayar &ayar);

    void resizeEvent(QResizeEvent *olay) override;

  private:
    QString Kod() const;
    void Button7_Click();

    Ayar ayar_;
    QWidget *ust_, *alt_;
};

// "GÜNLÜK UYGULAMA LİSTESİ": the treatments sold.
class GunlukUygulamalar : public CariAraligi {
    Q_OBJECT
  public:
    GunlukUygulamalar();
    void UygulamariYukle() { Yukle(); }
};

// "GÜNLÜK TAHSİLATLAR": cash collections, debts added or card collections, as
// what the salon received; opens the yearly collections chart.
class Tahsilatlar : public CariAraligi {
    Q_OBJECT
  public:
    Tahsilatlar();
    void TahsilatlariYukle() { Yukle(); }
};

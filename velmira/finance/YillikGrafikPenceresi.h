#pragma once
#include "Pencere.h"
#include "finance/cekirdek/YillikGrafik.h"

#include <functional>

class AylikGrafik;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class VeriBaglanti;

// A year's totals month by month as a chart, drawn on demand and printed as
// shown. One class serves both chart windows; what tells them apart is given
// by the window.
class YillikGrafikPenceresi : public Pencere {
    Q_OBJECT
  public:
    void YilYukle();
    void GRAFIKSEL_GOSTERIM_FORMU();
    void GrafikCiz();

    VeriBaglanti *VeriBaglanti1;
    QLabel *Label23, *Label24, *Label1, *Label6, *Label7 = nullptr;
    QComboBox *yilcmb, *Combo3;
    AylikGrafik *MSChart1;
    QFrame *SecenekPaneli;
    QPushButton *Button4, *Button1, *Button5;

  protected:
    struct Ayar {
        const char *ad;
        QString baslik;
        // The stored rows the chart adds up; the drawing reads only the
        // chosen year's with the series' codes.
        YillikGrafik::Kaynak kaynak;
        QList<YillikGrafik::Seri> seriler;
        QString baslikSozu; // after the year in the chart's title
        QString sablon;
        std::function<QString()> firma;
    };
    explicit YillikGrafikPenceresi(const Ayar &ayar);

    void resizeEvent(QResizeEvent *olay) override;

  private:
    bool YilSecildi();
    void Button1_Click();

    Ayar ayar_;
    QWidget *ust_, *alt_;
};

// "Grafiksel Raporlama": the year's cash and card collections.
class grafiksel_rapor : public YillikGrafikPenceresi {
    Q_OBJECT
  public:
    grafiksel_rapor();
};

// "Grafiksel Satış Raporlaması": the year's product sales.
class grafik_satis : public YillikGrafikPenceresi {
    Q_OBJECT
  public:
    grafik_satis();
};

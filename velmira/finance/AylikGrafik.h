#pragma once
#include "finance/cekirdek/YillikGrafik.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QChart;
class QChartView;
class QStackedLayout;

// The chart of the yearly chart windows: a grid of labelled rows by labelled
// columns (series) whose cells are set as number texts, a title that is set
// and read back, one of the seven kinds, and a copy of its current picture.
// The flat kinds are Qt Charts; the kinds with depth are drawn by the program.
class AylikGrafik : public QWidget {
    Q_OBJECT
  public:
    AylikGrafik(int satirSayisi, int sutunSayisi, QWidget *ebeveyn = nullptr);

    // Rows and columns from 1.
    void SatirEtiketi(int satir, const QString &metin);
    void SutunEtiketi(int sutun, const QString &metin);
    QString SutunEtiketiOku(int sutun) const { return sutunlar_.value(sutun - 1); }
    // A cell's text as it was set; it is drawn as the number it reads as (0
    // for a text that is no number).
    void HucreYaz(int satir, int sutun, const QString &deger);
    QString Hucre(int satir, int sutun) const;
    void BaslikYaz(const QString &baslik);
    QString Baslik() const { return baslik_; }
    // The kind's code (YillikGrafik::Turler).
    void TurYaz(int kod);
    int Tur() const { return tur_; }

    // What the chart draws, as it stands.
    YillikGrafik::Veri Veri() const;
    // The chart's picture as it is shown.
    QImage Resim();
    // The flat chart (null while a kind with depth is shown); for looking at
    // what is drawn.
    QChart *IkiBoyutlu();

  protected:
    void showEvent(QShowEvent *olay) override;

  private:
    class UcBoyutluAlan;
    // Brings the picture up to the cells, title and kind; many changes in a
    // row draw once.
    void Guncelle();
    void GuncellemeIste();
    QChart *IkiBoyutluKur() const;

    QStringList satirlar_, sutunlar_;
    QList<QStringList> hucreler_; // by row, then column
    QString baslik_;
    int tur_ = 1;
    bool bekliyor_ = false;

    QStackedLayout *katlar_;
    QChartView *gorunum_;
    UcBoyutluAlan *ucBoyutlu_;
};

#pragma once
#include <Prepared.h>

#include <QWidget>
#include <vector>

class QScrollArea;

// The prepared pages one under the other on a grey desk, drawn at the chosen
// zoom. Only the pages in view are drawn.
class SayfaGorunumu : public QWidget {
    Q_OBJECT
  public:
    explicit SayfaGorunumu(QWidget *ust = nullptr);

    // A scroll area holding `gorunum` on the same grey desk that lies
    // between the pages, the pages centred.
    static QScrollArea *Masa(SayfaGorunumu *gorunum, QWidget *ust);

    void RaporAyarla(const rapor::PreparedReport *rapor);
    double Yakinlik() const { return yakinlik_; }
    void YakinlikAyarla(double yakinlik);
    // The zoom at which a page fills the given width, or the whole given area.
    double GenislikYakinligi(int genislik) const;
    double SayfaYakinligi(const QSize &alan) const;

    // Top-left corner of a page and of a point of it (mm) in widget coordinates.
    QRect SayfaAlani(int sayfa) const;
    QPoint Nokta(int sayfa, const QPointF &mm) const;
    // The page under the given height of the widget.
    int SayfaNo(int y) const;
    // Widget pixels per millimetre of paper at the current zoom.
    double MmBasinaNokta() const;

    void Isaretle(int sayfa, const rapor::Item *oge);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *olay) override;

  private:
    // Where each page starts, worked out once per report and zoom, so that
    // finding a page does not walk all those before it.
    void SayfalariYerlestir();

    const rapor::PreparedReport *rapor_ = nullptr;
    double yakinlik_ = 1.0;
    std::vector<int> sayfaUstleri_; // top of each page, then the end of the last
    int isaretliSayfa_ = -1;
    const rapor::Item *isaretliOge_ = nullptr;
};

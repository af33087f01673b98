#pragma once
#include <Prepared.h>

#include <QDialog>

class QScrollArea;
class SayfaGorunumu;

// The edited template laid out with sample rows of the report table, each
// field showing its own name, so that the layout can be checked without a
// print. The same page view as the preview program.
class OrnekOnizleme : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kOrnekSatir = 10;

    // Throws rapor::Error when the template cannot be laid out.
    OrnekOnizleme(const rapor::Report &rapor, const QString &dosyaAdi, QWidget *ust = nullptr);
    const rapor::PreparedReport &Hazir() const { return hazir_; }

  protected:
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

  private:
    void Sigdir();

    rapor::PreparedReport hazir_;
    QScrollArea *kaydirma_ = nullptr;
    SayfaGorunumu *gorunum_ = nullptr;
};

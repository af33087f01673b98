#pragma once
#include <QLabel>

// A picture or caption the user can click (the indicators, the fixed icons,
// the user-name labels, the photo frame's close picture).
class TiklanirEtiket : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void tiklandi();

  protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
};

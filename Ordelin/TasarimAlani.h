#pragma once
#include "cekirdek/Belge.h"

#include <Prepared.h>
#include <SayfaGorunumu.h>

#include <vector>

// The template's pages as the preview draws them, each band once, with a
// thin frame around every object so that an empty memo can be found too.
// Objects are selected by click (Ctrl adds), moved by dragging and with the
// arrow keys (Shift: 1 mm, otherwise 0.1 mm) and resized by their handles;
// a drag snaps to the 1 mm grid unless Alt is held.
class TasarimAlani : public SayfaGorunumu {
    Q_OBJECT
  public:
    explicit TasarimAlani(QWidget *ust = nullptr);

    // Nothing is shown without a template.
    void BelgeAyarla(Ordelin::Belge *belge);
    // Lays the template out again after a change.
    void Yenile();

    const std::vector<rapor::Object *> &Secili() const { return secili_; }
    void Sec(const std::vector<rapor::Object *> &nesneler);

    // Where an object or a band is drawn: its page and its rectangle in mm
    // from the paper's corner (a line's may have a negative size).
    bool NesneAlani(const rapor::Object *nesne, int *sayfa, QRectF *alan) const;
    // The widget point of a point given in mm from the object's top-left corner.
    QPoint NesneNoktasi(const rapor::Object *nesne, const QPointF &mm) const;

    // Room beside the pages for the bands' names.
    QSize sizeHint() const override;

  signals:
    void SecimDegisti();

  protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

  private:
    enum class Islem { Yok, Tasima, Boyutlama };

    // The page under a widget point, and the point in mm on that page.
    int SayfaBul(const QPoint &p) const;
    QPointF Mm(int sayfa, const QPoint &p) const;
    QRectF Piksel(int sayfa, const QRectF &mm) const;
    rapor::Object *NesneBul(int sayfa, const QPointF &mm) const;
    // The handles of the one selected object, in widget pixels: eight around
    // a box, the two ends of a line.
    std::vector<QPointF> Tutamaclar() const;
    int TutamacBul(const QPoint &p) const;
    rapor::Placed *TekSecili() const;
    void Surukle(const QPointF &mm, bool izgara);
    void Boyutla(const QPointF &mm, bool izgara);

    Ordelin::Belge *belge_ = nullptr;
    rapor::DesignLayout duzen_;
    std::vector<rapor::Object *> secili_;

    Islem islem_ = Islem::Yok;
    bool basladi_ = false; // the drag has gone past the few pixels a click may wander
    QPoint basNokta_;
    int basSayfa_ = -1;
    QPointF basMm_;
    int tutamac_ = -1;
    std::vector<Ordelin::GeometriDegisimi> surukleme_;
};

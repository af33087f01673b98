#pragma once
#include "cekirdek/ListeModeli.h"

#include <QMenu>
#include <QPointer>
#include <QTreeView>

// The list view in report view that every list window uses: columns with
// headers, rows with a text (column 0) and sub-items (columns 1...), a hidden
// tag, tick boxes, a text colour and a small icon per row, the current row,
// header-click sorting, a right-button menu and a double click. The rows live
// in its ListeModeli; the view draws only the rows in sight, so a list of tens
// of thousands of rows fills and scrolls at once.
//
// Row numbers are the rows' places on screen, from 0; column 0 is the text and
// column k sub-item k.
class ListView : public QTreeView {
    Q_OBJECT
  public:
    explicit ListView(QWidget *ebeveyn = nullptr);

    ListeModeli *Model() const { return model_; }

    // ---- set-up ----
    // The columns and their header texts; `hizalar` right-aligns (or centres)
    // the columns it names, by column.
    void Basliklar(const QStringList &basliklar, const QList<Qt::Alignment> &hizalar = {});
    QString Baslik(int sutun) const { return model_->Baslik(sutun); }
    int SutunSayisi() const { return model_->SutunSayisi(); }
    void SutunHizasi(int sutun, Qt::Alignment hiza) { model_->SutunHizasi(sutun, hiza); }
    // Header clicks sort: the comparison kind of each column (SiralamaTuru),
    // -1 where a click does nothing. Without it no header click sorts.
    void BaslikSiralamasi(const QList<int> &turler) { siralamaTurleri_ = turler; }
    void IsaretKutulari(bool var) { model_->IsaretKutulari(var); }
    // The small icons (the image list) that rows name by their 1-based `simge`.
    void SimgeListesi(const QList<QIcon> &simgeler) { model_->SimgeListesi(simgeler); }
    // The menu a right press on a row opens after making that row current.
    void SagTikMenusu(QMenu *menu) { menu_ = menu; }

    // ---- filling ----
    void Doldur(QList<ListeSatiri> satirlar) { model_->Doldur(std::move(satirlar)); }
    int Ekle(ListeSatiri satir) { return model_->Ekle(std::move(satir)); }
    void Sil(int satir) { model_->Sil(satir); }
    void Temizle() { model_->Temizle(); }

    // ---- reading ----
    int SatirSayisi() const { return model_->SatirSayisi(); }
    QString Metin(int satir, int sutun = 0) const { return model_->Metin(satir, sutun); }
    QVariant Etiket(int satir) const { return model_->Etiket(satir); }
    QColor Renk(int satir, int sutun = 0) const { return model_->Renk(satir, sutun); }
    QIcon Simge(int satir) const { return model_->Simge(satir); }
    int Bul(const QString &metin, int sutun = 0) const { return model_->Bul(metin, sutun); }
    QStringList SutunMetinleri(int sutun) const { return model_->SutunMetinleri(sutun); }

    // ---- ticks ----
    bool Isaretli(int satir) const { return model_->Isaretli(satir); }
    void Isaretle(int satir, bool isaretli) { model_->Isaretle(satir, isaretli); }
    void HepsiniIsaretle(bool isaretli) { model_->HepsiniIsaretle(isaretli); }
    QList<int> IsaretliSatirlar() const { return model_->IsaretliSatirlar(); }

    // ---- the current (selected) row ----
    // -1 when no row is current.
    int SeciliSatir() const;
    // Makes a row current and selected and scrolls it into sight; -1 clears.
    void SeciliSatiriYap(int satir);
    bool SatirSeciliMi(int satir) const;
    // Where a row's cell is drawn, in the coordinates of viewport(); empty
    // when the row is not laid out.
    QRect SatirDikdortgeni(int satir, int sutun = 0) const;
    // The row under a point of viewport(), or -1.
    int SatirAt(const QPoint &nokta) const;

    // The direction the next header-click sort flips from; it belongs to the
    // list, not to a column.
    Qt::SortOrder SiralamaYonu() const { return yon_; }
    void SiralamaYonunuKoy(Qt::SortOrder yon) { yon_ = yon; }

  signals:
    // The current row changed (a click, the keyboard or the code); -1 for none.
    void seciliSatirDegisti(int satir);
    void ciftTiklandi(int satir);
    // A right press on a row, after it became current (the menu, when set, is open).
    void sagTiklandi(int satir, const QPoint &ekranNoktasi);
    void isaretDegisti(int satir, bool isaretli);

  protected:
    void mousePressEvent(QMouseEvent *olay) override;

  private:
    ListeModeli *model_;
    QPointer<QMenu> menu_;
    QList<int> siralamaTurleri_;
    Qt::SortOrder yon_ = Qt::AscendingOrder;
};

#include "ListView.h"

#include "Araclar.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

ListView::ListView(QWidget *ebeveyn) : QTreeView(ebeveyn), model_(new ListeModeli(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // lets the view lay out only the rows in sight
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);

    connect(header(), &QHeaderView::sectionClicked, this, [this](int bolum) {
        const int tur = siralamaTurleri_.value(bolum, -1);
        if (tur >= 0) SutunaGoreSirala(this, bolum + 1, tur);
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &indeks) { emit ciftTiklandi(indeks.row()); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &simdiki) { emit seciliSatirDegisti(simdiki.isValid() ? simdiki.row() : -1); });
    connect(model_, &ListeModeli::isaretDegisti, this, &ListView::isaretDegisti);
}

void ListView::Basliklar(const QStringList &basliklar, const QList<Qt::Alignment> &hizalar) {
    model_->BasliklariKoy(basliklar);
    for (int c = 0; c < hizalar.size(); ++c) model_->SutunHizasi(c, hizalar.at(c));
    // Until a list is fitted to its rows, its columns have the header's
    // default width, which cuts a longer header.
    BasliklaraYerAc(this);
}

int ListView::SeciliSatir() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ListView::SeciliSatiriYap(int satir) {
    if (satir < 0 || satir >= SatirSayisi()) {
        setCurrentIndex({});
        return;
    }
    const QModelIndex i = model_->index(satir, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

bool ListView::SatirSeciliMi(int satir) const {
    return satir >= 0 && satir < SatirSayisi() && selectionModel()->isRowSelected(satir, {});
}

QRect ListView::SatirDikdortgeni(int satir, int sutun) const {
    if (satir < 0 || satir >= SatirSayisi()) return {};
    return visualRect(model_->index(satir, sutun));
}

int ListView::SatirAt(const QPoint &nokta) const {
    const QModelIndex i = indexAt(nokta);
    return i.isValid() ? i.row() : -1;
}

void ListView::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::RightButton) {
        QTreeView::mousePressEvent(olay);
        return;
    }
    // A right press over a row makes it current and opens the menu; over the
    // empty part of the list it does nothing and keeps the selection.
    const QPoint yer = olay->position().toPoint();
    const int satir = SatirAt(yer);
    if (satir < 0) return;
    SeciliSatiriYap(satir);
    const QPoint ekran = viewport()->mapToGlobal(yer);
    if (menu_) menu_->popup(ekran);
    emit sagTiklandi(satir, ekran);
}

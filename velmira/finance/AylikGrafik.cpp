/*
 * Draws a grid of figures as a chart, either flat with Qt Charts or as a painted 3D picture,
 * depending on a type code. The setters store labels, cell texts, title and type and then ask for
 * a redraw. Guncelle does that redraw once for a whole burst of changes, from a zero timer or
 * sooner when the widget is shown or its chart or image is requested. Both views take their
 * numbers from Veri, and a stacked layout shows one of them at a time.
 */
#include "AylikGrafik.h"

#include "cekirdek/Bicim.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedLayout>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>

// The 3D view. It keeps no copy of the data but reads its owner again at each paint, so a plain
// update() is enough to refresh it.
class AylikGrafik::UcBoyutluAlan : public QWidget {
  public:
    UcBoyutluAlan(AylikGrafik *grafik) : QWidget(grafik), grafik_(grafik) {
        // Qt does not clear the background first with this attribute, so the painting has to cover
        // the whole rectangle or old pixels remain.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        YillikGrafik::UcBoyutluCiz(p, rect(), grafik_->Veri(), YillikGrafik::TurSekli(grafik_->Tur()));
    }

  private:
    AylikGrafik *grafik_;
};

// The grid's size is fixed here; the setters only replace entries. With 12 rows and 2 columns the
// labels start as "1" to "12" and "1" to "2".
AylikGrafik::AylikGrafik(int satirSayisi, int sutunSayisi, QWidget *ebeveyn) : QWidget(ebeveyn) {
    for (int i = 0; i < satirSayisi; ++i)
        satirlar_ << QString::number(i + 1);
    for (int j = 0; j < sutunSayisi; ++j)
        sutunlar_ << QString::number(j + 1);
    // Every cell holds 0 until something is drawn.
    hucreler_ = QList<QStringList>(satirSayisi, QStringList(sutunSayisi, QStringLiteral("0")));
    gorunum_ = new QChartView(this);
    gorunum_->setRenderHint(QPainter::Antialiasing);
    ucBoyutlu_ = new UcBoyutluAlan(this);
    katlar_ = new QStackedLayout(this);
    katlar_->setContentsMargins(0, 0, 0, 0);
    katlar_->addWidget(gorunum_);
    katlar_->addWidget(ucBoyutlu_);
    setMinimumSize(320, 200);
    // Must come last: Guncelle switches between the two views, and both have to be in the stack by
    // then.
    Guncelle();
}

// Rows and columns count from 1 for callers. With 12 rows, row 1 goes to index 0, while 0 and 13
// are ignored without a redraw.
void AylikGrafik::SatirEtiketi(int satir, const QString &metin) {
    if (satir < 1 || satir > satirlar_.size())
        return;
    satirlar_[satir - 1] = metin;
    GuncellemeIste();
}

void AylikGrafik::SutunEtiketi(int sutun, const QString &metin) {
    if (sutun < 1 || sutun > sutunlar_.size())
        return;
    sutunlar_[sutun - 1] = metin;
    GuncellemeIste();
}

// The text is kept as given and read as a number only in Veri. The column is checked against the
// label list, which has the same length as each row of cells.
void AylikGrafik::HucreYaz(int satir, int sutun, const QString &deger) {
    if (satir < 1 || satir > hucreler_.size() || sutun < 1 || sutun > sutunlar_.size())
        return;
    hucreler_[satir - 1][sutun - 1] = deger;
    GuncellemeIste();
}

// value() returns an empty row or text for an index outside the grid, so a wrong position gives an
// empty text.
QString AylikGrafik::Hucre(int satir, int sutun) const {
    return hucreler_.value(satir - 1).value(sutun - 1);
}

void AylikGrafik::BaslikYaz(const QString &baslik) {
    baslik_ = baslik;
    GuncellemeIste();
}

void AylikGrafik::TurYaz(int kod) {
    tur_ = kod;
    GuncellemeIste();
}

// Grid columns become the series and grid rows the points along them: degerler[i][j] is row i of
// series j.
YillikGrafik::Veri AylikGrafik::Veri() const {
    YillikGrafik::Veri v;
    v.baslik = baslik_;
    v.satirlar = satirlar_;
    v.seriler = sutunlar_;
    for (const QStringList &satir : hucreler_) {
        QList<double> degerler;
        // A text that does not read as an amount counts as 0. Skipping it would shorten the row,
        // and the drawing code indexes every row up to the number of series.
        for (const QString &h : satir)
            degerler << Bicim::TutarOku(h).value_or(0);
        v.degerler << degerler;
    }
    v.renkler = YillikGrafik::SeriRenkleri();
    return v;
}

// Merges many changes into one redraw. Writing 24 cells in a loop arms the timer on the first
// call, the other 23 return at once, and the chart is built when the event loop runs again.
void AylikGrafik::GuncellemeIste() {
    if (bekliyor_)
        return;
    bekliyor_ = true;
    // Having the widget as context cancels the call if it is destroyed first. The flag is tested
    // again because showEvent, IkiBoyutlu or Resim may have redrawn meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (bekliyor_)
            Guncelle();
    });
}

void AylikGrafik::showEvent(QShowEvent *olay) {
    if (bekliyor_)
        Guncelle();
    QWidget::showEvent(olay);
}

// For a 3D type the flat chart is left as it was; going back to a flat type passes through TurYaz,
// which has it rebuilt.
void AylikGrafik::Guncelle() {
    bekliyor_ = false;
    if (YillikGrafik::UcBoyutluMu(tur_)) {
        katlar_->setCurrentWidget(ucBoyutlu_);
        ucBoyutlu_->update();
        return;
    }
    // The view takes the new chart and lets the old one go: it is deleted here.
    QChart *eski = gorunum_->chart();
    gorunum_->setChart(IkiBoyutluKur());
    delete eski;
    katlar_->setCurrentWidget(gorunum_);
}

// Null for a 3D type. The pointer is good only until the next flat redraw, because Guncelle
// deletes the chart it replaces.
QChart *AylikGrafik::IkiBoyutlu() {
    if (bekliyor_)
        Guncelle();
    return YillikGrafik::UcBoyutluMu(tur_) ? nullptr : gorunum_->chart();
}

// Draws pending changes first, then renders whichever view is current at its present size.
QImage AylikGrafik::Resim() {
    if (bekliyor_)
        Guncelle();
    return katlar_->currentWidget()->grab().toImage();
}

// Returns a new chart without a parent; Guncelle hands it to the view. Pies return early because
// they use no axes, bars form one series, and lines and areas share the last loop.
QChart *AylikGrafik::IkiBoyutluKur() const {
    const YillikGrafik::Veri v = Veri();
    const int n = int(v.satirlar.size()), m = int(v.seriler.size());
    auto *grafik = new QChart;
    QFont baslikYazisi = grafik->titleFont();
    baslikYazisi.setBold(true);
    baslikYazisi.setPointSizeF(12);
    grafik->setTitleFont(baslikYazisi);
    grafik->setTitle(v.baslik);
    // Below the plot, so that the twelve month names keep their width.
    grafik->legend()->setAlignment(Qt::AlignBottom);
    grafik->setBackgroundRoundness(0);

    const YillikGrafik::Sekil sekil = YillikGrafik::TurSekli(tur_);
    if (sekil == YillikGrafik::Sekil::Pasta) {
        // One pie per series, side by side, its slices the rows in one
        // colour per row; the series' name under its pie.
        static const QList<QColor> ayRenkleri{
            QColor(0x2e, 0x6d, 0xb4), QColor(0x4f, 0x9d, 0xd9), QColor(0x3c, 0x9d, 0x4e), QColor(0x8c, 0xc0, 0x4a),
            QColor(0xe0, 0xc2, 0x1f), QColor(0xe0, 0x9a, 0x1f), QColor(0xd9, 0x6a, 0x3b), QColor(0xd9, 0x48, 0x3b),
            QColor(0xb0, 0x3a, 0x7a), QColor(0x7d, 0x4f, 0xb4), QColor(0x5a, 0x6b, 0x8c), QColor(0x8a, 0x8a, 0x8a)};
        QList<QGraphicsSimpleTextItem *> adlar;
        for (int j = 0; j < m; ++j) {
            auto *pasta = new QPieSeries;
            pasta->setName(v.seriler.at(j));
            for (int i = 0; i < n; ++i) {
                const double d = v.degerler.at(i).at(j);
                // A slice cannot show zero or a negative figure. The colour follows the row
                // number, not the slice count, so a row keeps its colour in each pie even when
                // others are left out.
                if (d <= 0)
                    continue;
                QPieSlice *dilim = pasta->append(v.satirlar.at(i), d);
                dilim->setColor(ayRenkleri.at(i % ayRenkleri.size()));
                dilim->setLabel(QStringLiteral("%1 %2").arg(v.satirlar.at(i), Bicim::Tutar(d)));
                dilim->setLabelVisible(true);
                dilim->setLabelFont(QFont(dilim->labelFont().family(), 7));
            }
            // Each series gets an equal share of the width and its pie at most 0.8 of that share,
            // so neighbours do not touch. Two series give size 0.4 with centres at 0.25 and 0.75;
            // a single one gives 0.7 at 0.5.
            pasta->setPieSize(std::min(0.7, 0.8 / m));
            pasta->setHorizontalPosition((j + 0.5) / m);
            grafik->addSeries(pasta);
            auto *ad = new QGraphicsSimpleTextItem(v.seriler.at(j), grafik);
            QFont kalin = ad->font();
            kalin.setBold(true);
            ad->setFont(kalin);
            adlar << ad;
        }
        // Every slice carries its month's name and figure.
        grafik->legend()->hide();
        // The plot area is known only after layout and changes with the window's size, so the
        // names are placed from this signal. They are child items of the chart, which is also the
        // connection's context, so the captured pointers do not outlive it.
        QObject::connect(grafik, &QChart::plotAreaChanged, grafik, [adlar, m](const QRectF &alan) {
            for (int j = 0; j < adlar.size(); ++j) {
                QGraphicsSimpleTextItem *ad = adlar.at(j);
                const QRectF kutu = ad->boundingRect();
                // Centres the name under its pie: in a plot 400 wide starting at 0, with two
                // series, a first name 60 wide goes to 100 - 30 = 70.
                ad->setPos(alan.left() + alan.width() * (j + 0.5) / m - kutu.width() / 2,
                           alan.bottom() - kutu.height());
            }
        });
        return grafik;
    }

    // Starting both limits at 0 keeps zero on the axis: figures from 50 to 80 give a range of 0 to
    // 80.
    double alt = 0, ust = 0;
    for (const auto &satir : v.degerler)
        for (double d : satir) {
            alt = std::min(alt, d);
            ust = std::max(ust, d);
        }
    auto *eksenX = new QBarCategoryAxis;
    eksenX->append(v.satirlar);
    QFont ayYazisi = eksenX->labelsFont();
    ayYazisi.setPointSizeF(7.5);
    eksenX->setLabelsFont(ayYazisi);
    auto *eksenY = new QValueAxis;
    // When all figures are 0 both limits are equal, and the range becomes 0 to 1 instead of having
    // no height. applyNiceNumbers then rounds this range, so it has to follow.
    eksenY->setRange(alt, ust > alt ? ust : alt + 1);
    eksenY->applyNiceNumbers();
    eksenY->setLabelFormat(QStringLiteral("%.0f"));
    grafik->addAxis(eksenX, Qt::AlignBottom);
    grafik->addAxis(eksenY, Qt::AlignLeft);

    // A series must belong to the chart before an axis can be attached to it, and the axes were
    // added above for the same reason.
    auto bagla = [&](QAbstractSeries *s) {
        grafik->addSeries(s);
        s->attachAxis(eksenX);
        s->attachAxis(eksenY);
    };
    if (sekil == YillikGrafik::Sekil::Cubuk) {
        auto *cubuklar = new QBarSeries;
        for (int j = 0; j < m; ++j) {
            auto *kume = new QBarSet(v.seriler.at(j));
            for (int i = 0; i < n; ++i)
                kume->append(v.degerler.at(i).at(j));
            kume->setColor(v.renkler.value(j));
            cubuklar->append(kume);
        }
        bagla(cubuklar);
        return grafik;
    }
    for (int j = 0; j < m; ++j) {
        auto *cizgi = new QLineSeries;
        cizgi->setName(v.seriler.at(j));
        // The category axis centres its first label on 0, so using the row number as x puts each
        // point above its own label.
        for (int i = 0; i < n; ++i)
            cizgi->append(i, v.degerler.at(i).at(j));
        const QColor renk = v.renkler.value(j);
        if (sekil == YillikGrafik::Sekil::Cizgi) {
            cizgi->setPen(QPen(renk, 2.5));
            bagla(cizgi);
            continue;
        }
        auto *bolge = new QAreaSeries(cizgi);
        // An area series does not own its edge line. Making it the parent lets the line be deleted
        // along with the area.
        cizgi->setParent(bolge);
        bolge->setName(v.seriler.at(j));
        QColor dolgu = renk;
        // Several areas overlap, so they are made more transparent to let the ones behind show
        // through.
        dolgu.setAlpha(m > 1 ? 150 : 220);
        bolge->setBrush(dolgu);
        bolge->setPen(QPen(renk.darker(130), 1.5));
        bagla(bolge);
    }
    return grafik;
}

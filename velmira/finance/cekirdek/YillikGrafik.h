#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

class QPainter;
class QRectF;

// The yearly charts' rules that need no window: a year's totals month by
// month and the statement that reads them, the chart kinds the user picks from, and the drawing of the kinds
// with depth.
namespace YillikGrafik {

// The chart's twelve rows, "OCAK" first.
const QStringList &AyAdlari();

// What a chart kind draws.
enum class Sekil { Cubuk, Cizgi, Bolge, Pasta };
// One entry of the kind list: its caption and its code, kept with the entry.
struct Tur {
    QString ad;
    int kod;
};
// The seven kinds in the order the list offers them.
const QList<Tur> &Turler();
// A code that is none of the seven draws bars.
Sekil TurSekli(int kod);
bool UcBoyutluMu(int kod);

// One series of a chart: the rows whose code reads as the number `kod` add
// their amount times `carpan` to the month of their date.
struct Seri {
    QString ad;
    double kod;
    double carpan = 1;
};

// The stored rows a chart adds up, both of data.db: the member accounts'
// collections (CARIKART, amount in `fiyat`) or the product sales (SATISLAR,
// amount in `toplamtutar`).
enum class Kaynak { Tahsilatlar, Satislar };

// The statement that reads the date, code and amount of the rows dated in
// `yil` whose code is one of the series' (the date index finds the year), and
// the column its amount comes in.
struct Sorgu {
    QString sql, tutarSutunu;
};
Sorgu YilSorgusu(Kaynak kaynak, int yil, const QList<Seri> &seriler);

// The monthly totals of one year, all zero at the start. Rows are handed in
// one by one as they are read.
class AylikToplamlar {
  public:
    AylikToplamlar(int yil, QList<Seri> seriler);

    // One stored row: its date-time text ("dd.mm.yyyy hh:mm:ss"), code and
    // amount texts. A row of another year or code, or whose date does not
    // read, adds nothing; an amount that does not read adds nothing.
    void Ekle(QStringView tarih, QStringView kod, QStringView tutar);

    // Month 1 to 12, series from 0.
    double Deger(int ay, int seri) const;
    int SeriSayisi() const { return int(seriler_.size()); }

  private:
    int yil_;
    QList<Seri> seriler_;
    QList<std::array<double, 12>> toplamlar_;
};

// What a chart shows: its title, row labels, series labels, the cells by row
// then series, and one colour per series.
struct Veri {
    QString baslik;
    QStringList satirlar;
    QStringList seriler;
    QList<QList<double>> degerler;
    QList<QColor> renkler;
};

// The series colours of both charts, in series order.
const QList<QColor> &SeriRenkleri();

// Draws a chart with depth into `alan`: bars as boxes, lines as ribbons and
// areas as slabs, seen from the front, slightly from above and the right,
// with shaded top and side faces; the title above, the values on the left
// wall and the floor, the row labels under the front edge, the legend on the
// right. Lines and areas place each series one behind the other, the first in
// front; bars stand side by side within their row.
void UcBoyutluCiz(QPainter &p, const QRectF &alan, const Veri &veri, Sekil sekil);

} // namespace YillikGrafik

#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class ListView;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the cash-book windows share: their list prints and the resize rule of
// their lists and charts.
namespace FinansOrtak {

// One print of a list's ticked rows. The report table gets `tabloSutunu`
// columns "S1"... and one row per ticked row, in list order, whose column
// S(k+1) holds the list's column `sutunlar[k]` as shown; the template's band
// "MasterData1" is bound to it, each memo of `alanlar` to its field, each memo
// of `yazilar` gets its text; then the preview is started. With rows but none
// ticked the report has no rows and its header still carries the texts.
struct Baski {
    QString sablon;
    int tabloSutunu = 13;
    QList<int> sutunlar;
    QList<QPair<QString, QString>> alanlar; // memo, field
    QList<QPair<QString, QString>> yazilar; // memo, text
};
// Answers "DÖKÜM ALINACAK İŞLEM YOK!" for an empty list and prints nothing.
void ListeyiBas(ListView *liste, const Baski &baski);

// The resize rule of a window's main control (a list or a chart): as wide as
// the window less `enFarki` and as high as it less `boyFarki` (both in twips,
// 15 to a pixel), centred under `ust`, which spans the window's top, with
// `alt` filling what is left below it. A size that leaves the control no room
// leaves everything as it was.
void Yerlestir(QWidget *ust, QWidget *ana, QWidget *alt, int enFarki, int boyFarki);

// A named label on `ebeveyn`, in bold when `kalin`; a banner is bold and
// larger by `buyume`.
QLabel *Etiket(QWidget *ebeveyn, const QString &yazi, const char *ad, bool kalin = false);
void AfisYap(QLabel *etiket, double buyume);
// A named button on `ebeveyn` that Enter does not press unless it is the
// window's default, at least `yukseklik` pixels high.
QPushButton *Dugme(QWidget *ebeveyn, const QString &yazi, const char *ad, int yukseklik = 34);

// The expense amount of a box in its stored form. An amount that does not
// read as a number (a pasted word, a lone comma) is refused with a message
// naming the box, which takes the focus; nothing then.
std::optional<QString> GiderTutari(QLineEdit *kutu);

} // namespace FinansOrtak

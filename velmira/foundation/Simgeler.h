#pragma once
#include <QColor>
#include <QIcon>
#include <QPixmap>

// Pictures of the main window, drawn by the program so that no image file
// has to travel with it.
namespace Simgeler {

// The member list's small icons (ImageList1), in this order: debtor,
// creditor, clean.
QIcon Borclu();
QIcon Alacakli();
QIcon Temiz();

// An information sign ("i" on a disc) of the given colour: the product
// list's green and red row icons.
QIcon BilgiIsareti(const QColor &renk);

// The appointment (red) and birthday (blue) indicators and their fixed icons.
QPixmap Gosterge(const QColor &renk, int boyut);
QPixmap Takvim(int boyut);
QPixmap Pasta(int boyut);
// The lock button's picture.
QIcon Kilit();
// The member photo placeholder and the photo frame's close picture.
QPixmap FotografYok(const QSize &boyut);
QPixmap Kapat(int boyut);

} // namespace Simgeler

#pragma once
#include <QColor>
#include <QPixmap>

// Pictures of the member card, drawn by the program: the note and sales icons
// (red while they blink, grey when fixed) and the WhatsApp image.
namespace KartSimgeleri {

QPixmap Not(const QColor &renk, int boyut);
QPixmap Satis(const QColor &renk, int boyut);
QPixmap WhatsApp(int boyut);

} // namespace KartSimgeleri

/*
 * Emits tiklandi for a left-button release inside the label; dragging off cancels.
 */
#include "TiklanirEtiket.h"

#include <QMouseEvent>

void TiklanirEtiket::mouseReleaseEvent(QMouseEvent *olay) {
    QLabel::mouseReleaseEvent(olay);
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        emit tiklandi();
}

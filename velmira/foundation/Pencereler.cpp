#include "Pencereler.h"

#include <QHash>
#include <QList>
#include <string>

namespace Pencereler {

static QHash<QByteArray, QPointer<QWidget>> &kayitlar() {
    static QHash<QByteArray, QPointer<QWidget>> h;
    return h;
}

QPointer<QWidget> &Yuva(const std::type_info &tur) { return kayitlar()[QByteArray(tur.name())]; }

void HepsiniKaldir() {
    // Deleting a window can load another (the member card, activated by the
    // closing of a window it opened, loads its notes window): go on until no
    // window is left, never touching the registry while walking it.
    for (;;) {
        QList<QPointer<QWidget>> yuklu;
        for (const auto &p : std::as_const(kayitlar()))
            if (p) yuklu.append(p);
        if (yuklu.isEmpty()) break;
        for (const auto &p : std::as_const(yuklu))
            if (p) delete p.data();
    }
    kayitlar().clear();
}

} // namespace Pencereler

#include "Pencereler.h"

#include <QHash>
#include <string>

namespace Pencereler {

static QHash<QByteArray, QPointer<QWidget>> &kayitlar() {
    static QHash<QByteArray, QPointer<QWidget>> h;
    return h;
}

QPointer<QWidget> &Yuva(const std::type_info &tur) { return kayitlar()[QByteArray(tur.name())]; }

void HepsiniKaldir() {
    for (auto &p : kayitlar())
        if (p) delete p.data();
    kayitlar().clear();
}

} // namespace Pencereler

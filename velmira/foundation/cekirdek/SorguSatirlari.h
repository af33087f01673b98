#pragma once
#include "ListeModeli.h"

#include <QList>
#include <functional>

// The rows a statement gives a list, read one by one onto the end of
// `satirlar`: by default the first column is the tag and the others are the
// texts in order; `donustur` makes a row of its own from each record. Throws
// VeriHatasi; `satirlar` then holds the rows read before the failure.
void SorguSatirlariniOku(Baglanti &baglanti, const QString &sql, const QVariantList &parametreler,
                         const std::function<void(const ::Satir &, ListeSatiri &)> &donustur,
                         QList<ListeSatiri> &satirlar);

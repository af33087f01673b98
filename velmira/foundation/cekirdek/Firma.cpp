/*
 * Keeps the name through a parola.db connection opened per call; the update has no condition, so
 * it sets every row alike.
 */
#include "Firma.h"

#include "Veritabani.h"

namespace Firma {

QString Adi() {
    QString ad;
    Baglanti(QStringLiteral("parola.db"))
        .Gez(QStringLiteral("select * from FIRMA_ADI"), {}, [&](const Satir &s) { ad = s[QStringLiteral("firma")]; });
    return ad;
}

void AdiYaz(const QString &ad) {
    Baglanti(QStringLiteral("parola.db")).Calistir(QStringLiteral("update FIRMA_ADI set firma = ?"), {ad});
}

} // namespace Firma

#include "Bakim.h"

#include "Veritabani.h"

namespace Bakim {

void Sikistir(const QString &dosya) {
    Baglanti::HepsiniKapat();
    try {
        Baglanti b(dosya);
        b.Calistir(QStringLiteral("VACUUM"));
    } catch (const VeriHatasi &) {
        Baglanti::HepsiniKapat();
        throw;
    }
    Baglanti::HepsiniKapat();
}

} // namespace Bakim

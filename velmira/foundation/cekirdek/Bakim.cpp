/*
 * Runs SQLite's VACUUM through a handle that lives only inside the try block, with the caller's
 * callback as progress handler.
 */
#include "Bakim.h"

#include "Veritabani.h"

#include <sqlite3.h>

namespace Bakim {

void Sikistir(const QString &dosya, const std::function<void()> &surerken) {
    Baglanti::HepsiniKapat();
    try {
        Baglanti b(dosya);
        // An empty std::function would throw when called, so none is registered.
        if (surerken)
            sqlite3_progress_handler(
                b.tutamac(), 100000,
                [](void *islev) {
                    (*static_cast<const std::function<void()> *>(islev))();
                    // A nonzero result would interrupt the VACUUM.
                    return 0;
                },
                const_cast<std::function<void()> *>(&surerken));
        b.Calistir(QStringLiteral("VACUUM"));
    } catch (const VeriHatasi &) {
        // Unwinding has already destroyed `b` here.
        Baglanti::HepsiniKapat();
        throw;
    }
    // Closing the handle takes the progress handler with it.
    Baglanti::HepsiniKapat();
}

} // namespace Bakim

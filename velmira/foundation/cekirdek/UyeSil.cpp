/*
 * Deletes a member's rows from two database files over one connection, attaching the second for
 * the transaction, and then the photo, which no rollback could bring back.
 */
#include "UyeSil.h"

#include "UyeResmi.h"
#include "Veritabani.h"

void UyeyiSil(const QString &kodu, const QString &uyeKodu) {
    {
        Baglanti b(QStringLiteral("musteriler.db"));
        b.EkliIslem(QStringLiteral("data.db"), QStringLiteral("data"), [&] {
            b.Calistir(QStringLiteral("delete from KAYITLAR where kodu = ?"), {kodu});
            b.Calistir(QStringLiteral("delete from data.CARIKART where access_kodu = ?"), {kodu});
            b.Calistir(QStringLiteral("delete from data.RANDEVULAR where access_kodu = ?"), {kodu});
            b.Calistir(QStringLiteral("delete from data.LAZERCETVEL where access_kodu = ?"), {kodu});
        });
    }
    // A code that is not 1 to 15 digits removes no file and raises no error.
    UyeResmi::Sil(uyeKodu);
}

/*
 * Adds, lists and deletes rows of one activity table, each call through its own short-lived
 * Baglanti on the same database file, so nothing is shared between calls. Ekle stamps its row with
 * Bicim::Simdi, and Listele puts that stored column through date functions to filter and order it.
 */
#include "Hareketler.h"

#include "Bicim.h"

namespace Hareketler {

namespace {
const QString kDosya = QStringLiteral("parola.db");
}

void Ekle(const QString &kullanici, const QString &islem) {
    Baglanti(kDosya).Calistir(
        QStringLiteral("insert into KULLANICI_HAREKETLER(kullanici_adi,yapilan_islem,tarih) values(?,?,?)"),
        {kullanici, islem, Bicim::Simdi()});
}

void Listele(const QString &kullanici, const QDate &ilk, const QDate &son,
             const std::function<void(const Kayit &)> &islev) {
    // Both sides of the range go through DATEVALUE, while the order uses CDATE of the stored
    // value. `islev` runs inside the walk, once per row.
    Baglanti(kDosya).Gez(QStringLiteral("select * from KULLANICI_HAREKETLER where kullanici_adi = ? COLLATE BINARY "
                                        "and DATEVALUE(tarih) between DATEVALUE(?) and DATEVALUE(?) "
                                        "order by CDATE(tarih) ASC"),
                         {kullanici, Bicim::Tarih(ilk), Bicim::Tarih(son)}, [&](const Satir &s) {
                             islev({s[QStringLiteral("kullanici_adi")], s[QStringLiteral("yapilan_islem")],
                                    s[QStringLiteral("tarih")]});
                         });
}

void Sil(const QString &kullanici) {
    Baglanti(kDosya).Calistir(QStringLiteral("delete from KULLANICI_HAREKETLER where kullanici_adi = ? COLLATE BINARY"),
                              {kullanici});
}

} // namespace Hareketler

#pragma once
#include "Veritabani.h"

#include <QDate>
#include <QString>
#include <functional>

// The activity log of parola.db (KULLANICI_HAREKETLER): which user did what
// when. User names are compared exactly (two users may differ only by case).
// Each function throws VeriHatasi when the table cannot be read or written.
namespace Hareketler {

// One row of the log as stored.
struct Kayit {
    QString kullanici_adi, yapilan_islem, tarih;
};

// Writes one row for `kullanici` and `islem`, stamped with the present moment.
void Ekle(const QString &kullanici, const QString &islem);
// Walks the rows of `kullanici` whose date lies from `ilk` to `son` (both
// days included), oldest first. A failure part way leaves what was walked.
void Listele(const QString &kullanici, const QDate &ilk, const QDate &son,
             const std::function<void(const Kayit &)> &islev);
// Deletes every row of `kullanici`.
void Sil(const QString &kullanici);

} // namespace Hareketler

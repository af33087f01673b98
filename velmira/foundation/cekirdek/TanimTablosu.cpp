/*
 * Builds and runs the SQL for a table of names whose file, table and column names are fixed at
 * construction. Each operation opens its own connection for one statement, so objects hold no
 * database state and are cheap to return by value. Reads go through one row walk; writes bind
 * their values as parameters.
 */
#include "TanimTablosu.h"

#include "TurkceMetin.h"

TanimTablosu::TanimTablosu(QString dosya, QString tablo, QString adSutunu, QString anahtarSutunu)
    : dosya_(std::move(dosya)), tablo_(std::move(tablo)), adSutunu_(std::move(adSutunu)),
      anahtar_(std::move(anahtarSutunu)) {}

void TanimTablosu::Gez(Sira sira, const std::function<void(const Satir &)> &islev) const {
    QString sql = QStringLiteral("select * from %1").arg(tablo_);
    // Without this clause SQL promises no row order.
    if (sira == Sira::Ad)
        sql += QStringLiteral(" order by %1 COLLATE TR ASC").arg(adSutunu_);
    Baglanti(dosya_).Gez(sql, {}, islev);
}

QStringList TanimTablosu::Adlar() const {
    QStringList adlar;
    Gez(Sira::Tablo, [&](const Satir &s) { adlar << s[adSutunu_]; });
    return adlar;
}

void TanimTablosu::Ekle(const QString &yazilan, const QList<QPair<QString, QString>> &digerleri) const {
    QStringList sutunlar{adSutunu_};
    QVariantList degerler{TurkceBuyukHarf(yazilan)};
    // Both lists grow in step, so each value meets its column's placeholder; only the name is
    // upper-cased.
    for (const auto &[sutun, deger] : digerleri) {
        sutunlar << sutun;
        degerler << deger;
    }
    // Two columns give "?,?,", and chopping the last comma leaves "?,?".
    const QString yerler = QStringLiteral("?,").repeated(sutunlar.size()).chopped(1);
    Baglanti(dosya_).Calistir(
        QStringLiteral("insert into %1(%2) values(%3)").arg(tablo_, sutunlar.join(QLatin1Char(',')), yerler),
        degerler);
}

void TanimTablosu::Sil(const QString &anahtar) const {
    // A key matching no row deletes nothing.
    Baglanti(dosya_).Calistir(QStringLiteral("delete from %1 where %2=?").arg(tablo_, anahtar_), {anahtar});
}

namespace TanimListeleri {
namespace {
const QString kTanimlar = QStringLiteral("tanimlar.db");
}
// The key column is left to the constructor's default, "otokod".
TanimTablosu Uygulamalar() { return {kTanimlar, QStringLiteral("UYGULAMALAR"), QStringLiteral("uygulama_adi")}; }
TanimTablosu Bolgeler() { return {kTanimlar, QStringLiteral("BOLGELER"), QStringLiteral("bolge_adi")}; }
TanimTablosu Seanslar() { return {kTanimlar, QStringLiteral("SEANSLAR"), QStringLiteral("seans_adi")}; }
TanimTablosu Estetisyenler() {
    return {kTanimlar, QStringLiteral("ESTETISYENLER"), QStringLiteral("estetisyen_adi")};
}
} // namespace TanimListeleri

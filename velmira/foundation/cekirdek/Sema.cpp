#include "Sema.h"

#include "Ayarlar.h"
#include "Veritabani.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace TarihDizini {

QString Ifade(const QString &sutun) {
    // The parts between the dots, the day and month of one or two digits,
    // the hour of one or two, the seconds optional, as CDATE reads them. A
    // text of another shape (CDATE gives it NULL) falls out of every range.
    const QString g = QStringLiteral("instr(%1,'.')").arg(sutun);   // the first dot
    const QString r = QStringLiteral("substr(%1,%2+1)").arg(sutun, g); // after it
    const QString a = QStringLiteral("instr(%1,'.')").arg(r);        // the second dot in that
    const QString s = QStringLiteral("substr(%1,%2+6)").arg(r, a);   // the time after the year
    const QString c = QStringLiteral("instr(%1,':')").arg(s);        // the time's first colon
    return QStringLiteral(
               "CASE WHEN %1 GLOB '[0-9]*.[0-9]*.[0-9][0-9][0-9][0-9]*' AND %2 IN (2,3) AND %4 IN (2,3) "
               "AND substr(%3,%4+1,4) GLOB '[0-9][0-9][0-9][0-9]' AND substr(%3,%4+5,1) IN ('',' ') THEN "
               "substr(%3,%4+1,4)||substr('0'||substr(%3,1,%4-1),-2)||substr('0'||substr(%1,1,%2-1),-2)||"
               "CASE WHEN %6=0 THEN '00:00:00' ELSE substr('0'||substr(%5,1,%6-1),-2)||':'||substr(%5,%6+1,2)||':'||"
               "substr(substr(%5,%6+4,2)||'00',1,2) END END")
        .arg(sutun, g, r, a, s, c);
}

QString Gun(const QDate &gun) { return gun.toString(QStringLiteral("yyyyMMdd")); }

QString Aralik(const QString &sutun) {
    const QString an = Ifade(sutun);
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(an);
}

QVariantList AralikDegerleri(const QDate &ilk, const QDate &son) { return {Gun(ilk), Gun(son.addDays(1))}; }

} // namespace TarihDizini

namespace {

// A column declared with the program's collation.
const QRegularExpression &trHarmanlamasi() {
    static const QRegularExpression r(QStringLiteral("\\s+COLLATE\\s+(TR|\"TR\")(?!\\w)"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

// A call of one of the functions the data layer registers that SQLite does
// not have (INSTR and LIKE it has: a stored use of them still works).
const QRegularExpression &programIslevi() {
    static const QRegularExpression r(
        QStringLiteral("\\b(CDATE|DATEVALUE|CDBL|CINT|CLNG|UCASE|YEAR|MONTH|DAY|IIF)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

bool programIster(const QString &sql) {
    return trHarmanlamasi().match(sql).hasMatch() || programIslevi().match(sql).hasMatch();
}

// Indexes of earlier versions that today's schema replaces (with the
// statement that makes today's) or no longer has (an empty statement).
struct YeniIndeks {
    QString tablo;
    QString sql;
};
const QHash<QString, YeniIndeks> &degisenIndeksler() {
    static const QHash<QString, YeniIndeks> h = [] {
        const QString an = TarihDizini::Ifade();
        return QHash<QString, YeniIndeks>{
            {QStringLiteral("CARIKART_uye"),
             {QStringLiteral("CARIKART"),
              QStringLiteral("CREATE INDEX CARIKART_uye ON CARIKART (access_kodu, %1)").arg(an)}},
            {QStringLiteral("CARIKART_tur"),
             {QStringLiteral("CARIKART"),
              QStringLiteral("CREATE INDEX CARIKART_tur ON CARIKART (islem_id, %1)").arg(an)}},
            {QStringLiteral("CARIKART_gun"),
             {QStringLiteral("CARIKART"),
              QStringLiteral("CREATE INDEX CARIKART_gun ON CARIKART (%1, islem_id, tarih, fiyat)").arg(an)}},
            {QStringLiteral("RANDEVULAR_an"),
             {QStringLiteral("RANDEVULAR"), QStringLiteral("CREATE INDEX RANDEVULAR_an ON RANDEVULAR (%1)").arg(an)}},
            {QStringLiteral("SATISLAR_gun"),
             {QStringLiteral("SATISLAR"),
              QStringLiteral("CREATE INDEX SATISLAR_gun ON SATISLAR (%1, islem_id, tarih, toplamtutar)").arg(an)}},
            {QStringLiteral("DATA_an"),
             {QStringLiteral("DATA"), QStringLiteral("CREATE INDEX DATA_an ON DATA (%1)").arg(an)}},
            // The names' index gave the products' order under the collation;
            // a statement's collation cannot use it.
            {QStringLiteral("URUNLER_cinsi"), {QStringLiteral("URUNLER"), QString()}},
        };
    }();
    return h;
}

struct SemaKaydi {
    QString tur, ad, tablo, sql;
};

QList<SemaKaydi> semaOku(Baglanti &b) {
    QList<SemaKaydi> kayitlar;
    b.Gez(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL"), {},
          [&](const Satir &s) { kayitlar.append({s.deger(0), s.deger(1), s.deger(2), s.deger(3)}); });
    return kayitlar;
}

bool eskiMi(const QList<SemaKaydi> &sema) {
    return std::any_of(sema.cbegin(), sema.cend(), [](const SemaKaydi &k) {
        return (k.tur == QLatin1String("table") || k.tur == QLatin1String("index")) && programIster(k.sql);
    });
}

QString tirnakla(const QString &ad) {
    return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A table made anew without the collation (SQLite changes no column's
// declaration in place): a new table with today's columns, the rows copied
// with their keys, the old table dropped and the new one renamed, then its
// indexes and triggers made again. The number AUTOINCREMENT hands out next
// stays where it was, so no deleted row's key comes back.
void tabloYenile(Baglanti &b, const SemaKaydi &tablo) {
    static const QRegularExpression bas(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"(?:[^\"]|\"\")*\"|\\[[^\\]]*\\]|`[^`]*`|[^\\s(]+)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    const QString yeniAd = tablo.ad + QStringLiteral("_sema_yeni");
    QString sql = tablo.sql;
    sql.remove(trHarmanlamasi());
    const QRegularExpressionMatch m = bas.match(sql);
    if (!m.hasMatch())
        throw VeriHatasi(1, QStringLiteral("%1: tablo tanımı okunamadı").arg(tablo.ad));
    sql.replace(m.capturedStart(1), m.capturedLength(1), tirnakla(yeniAd));

    QStringList ekler;
    b.Gez(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND tbl_name = ? "
                         "AND sql IS NOT NULL ORDER BY type, name"),
          {tablo.ad}, [&](const Satir &s) { ekler << s.deger(0); });
    const QString sira = b.TabloVarMi(QStringLiteral("sqlite_sequence"))
                             ? b.Deger(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {tablo.ad})
                             : QString();

    b.Calistir(sql);
    b.Calistir(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(tirnakla(yeniAd), tirnakla(tablo.ad)));
    b.Calistir(QStringLiteral("DROP TABLE %1").arg(tirnakla(tablo.ad)));
    b.Calistir(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tirnakla(yeniAd), tirnakla(tablo.ad)));
    if (!sira.isNull() &&
        b.Calistir(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, CAST(?1 AS INTEGER)) WHERE name = ?2"),
                   {sira, tablo.ad}) == 0)
        b.Calistir(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?2, CAST(?1 AS INTEGER))"),
                   {sira, tablo.ad});
    for (const QString &ek : std::as_const(ekler))
        b.Calistir(ek);
}

} // namespace

bool SemaYenile(Baglanti &b) {
    // The check a file of today's schema passes: its schema read once.
    if (!eskiMi(semaOku(b)))
        return false;
    bool degisti = false;
    b.Islem([&] {
        // Read again inside the transaction: another workstation may have
        // brought the file to today's schema in the meantime.
        const QList<SemaKaydi> sema = semaOku(b);
        if (!eskiMi(sema))
            return;
        // The indexes go first, so that a table made anew gets back only
        // the ones that stay.
        QStringList yeniIndeksler;
        for (const SemaKaydi &k : sema) {
            if (k.tur != QLatin1String("index"))
                continue;
            const auto yeni = degisenIndeksler().constFind(k.ad);
            const bool degisen = yeni != degisenIndeksler().cend() && k.tablo.compare(yeni->tablo, Qt::CaseInsensitive) == 0;
            if (!degisen && !programIster(k.sql))
                continue;
            b.Calistir(QStringLiteral("DROP INDEX %1").arg(tirnakla(k.ad)));
            if (degisen && !yeni->sql.isEmpty())
                yeniIndeksler << yeni->sql;
        }
        for (const SemaKaydi &k : sema)
            if (k.tur == QLatin1String("table") && trHarmanlamasi().match(k.sql).hasMatch())
                tabloYenile(b, k);
        for (const QString &sql : std::as_const(yeniIndeksler))
            b.Calistir(sql);
        degisti = true;
    });
    return degisti;
}

QStringList VeritabanlariniYenile() {
    QStringList degisenler;
    const QDir klasor(Ayarlar::ProgramKlasoru());
    const QStringList dosyalar = klasor.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    for (const QString &dosya : dosyalar) {
        try {
            Baglanti b(dosya);
            if (SemaYenile(b))
                degisenler << dosya;
        } catch (const VeriHatasi &h) {
            qWarning("%s: %s", qPrintable(dosya), qPrintable(h.aciklama()));
        }
    }
    return degisenler;
}

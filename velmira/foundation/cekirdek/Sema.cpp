#include "Sema.h"

#include "Ayarlar.h"
#include "Veritabani.h"
#include "YedekArsivi.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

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

// The work of one file being brought over, and its report.
struct Ilerleme {
    const YenilemeIzleyici &izle;
    YenilemeDurumu durum;
    void bildir() const {
        if (izle) izle(durum);
    }
    void ekle(qint64 n) {
        durum.yapilan += n;
        bildir();
    }
};

qint64 satirSayisi(Baglanti &b, const QString &tablo) {
    return b.Deger(QStringLiteral("SELECT count(*) FROM %1").arg(tirnakla(tablo))).toLongLong();
}

// The indexes of a table: each is made over all its rows.
int indeksSayisi(Baglanti &b, const QString &tablo) {
    return b.Deger(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                  "AND sql IS NOT NULL"),
                   {tablo})
        .toInt();
}

// A table made anew without the collation (SQLite changes no column's
// declaration in place): a new table with today's columns, the rows copied
// with their keys, the old table dropped and the new one renamed, then its
// indexes and triggers made again. The number AUTOINCREMENT hands out next
// stays where it was, so no deleted row's key comes back.
void tabloYenile(Baglanti &b, const SemaKaydi &tablo, Ilerleme &ilerleme) {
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

    QList<QPair<bool, QString>> ekler; // (index?, statement)
    b.Gez(QStringLiteral("SELECT type = 'index', sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                         "AND tbl_name = ? AND sql IS NOT NULL ORDER BY type, name"),
          {tablo.ad}, [&](const Satir &s) { ekler.append({s.deger(0) == QLatin1String("1"), s.deger(1)}); });
    const QString sira = b.TabloVarMi(QStringLiteral("sqlite_sequence"))
                             ? b.Deger(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {tablo.ad})
                             : QString();

    b.Calistir(sql);
    // The rows go over in parts, in their order, so that how far the copy
    // has come can be shown.
    constexpr int kParca = 20000;
    const QString kaynak = tirnakla(tablo.ad), hedef = tirnakla(yeniAd);
    QString alt;
    qint64 satir = 0;
    for (;;) {
        const QString kosul = alt.isNull() ? QString() : QStringLiteral(" WHERE rowid > %1").arg(alt);
        const QString ust = b.Deger(QStringLiteral("SELECT max(rowid) FROM (SELECT rowid FROM %1%2 ORDER BY rowid LIMIT %3)")
                                        .arg(kaynak, kosul)
                                        .arg(kParca));
        if (ust.isNull()) break;
        const QString aralik = alt.isNull() ? QStringLiteral("rowid <= %1").arg(ust)
                                            : QStringLiteral("rowid > %1 AND rowid <= %2").arg(alt, ust);
        const int n = b.Calistir(
            QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE %3 ORDER BY rowid").arg(hedef, kaynak, aralik));
        satir += n;
        ilerleme.ekle(n);
        alt = ust;
    }
    b.Calistir(QStringLiteral("DROP TABLE %1").arg(tirnakla(tablo.ad)));
    b.Calistir(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tirnakla(yeniAd), tirnakla(tablo.ad)));
    if (!sira.isNull() &&
        b.Calistir(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, CAST(?1 AS INTEGER)) WHERE name = ?2"),
                   {sira, tablo.ad}) == 0)
        b.Calistir(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?2, CAST(?1 AS INTEGER))"),
                   {sira, tablo.ad});
    for (const auto &[indeks, ek] : std::as_const(ekler)) {
        b.Calistir(ek);
        if (indeks) ilerleme.ekle(satir);
    }
}

} // namespace

bool SemaYenile(Baglanti &b, const YenilemeIzleyici &izle) {
    // The check a file of today's schema passes: its schema read once.
    if (!eskiMi(semaOku(b)))
        return false;
    bool degisti = false;
    Ilerleme ilerleme{izle, {QFileInfo(b.DosyaYolu()).fileName(), 0, 0}};
    // A long statement (an index made over many rows) goes on reporting, so
    // that the window showing it stays alive.
    struct Isleyici {
        sqlite3 *db;
        ~Isleyici() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
    } isleyici{b.tutamac()};
    if (izle)
        sqlite3_progress_handler(
            b.tutamac(), 100000,
            [](void *i) {
                static_cast<const Ilerleme *>(i)->bildir();
                return 0;
            },
            &ilerleme);
    b.Islem([&] {
        // Read again inside the transaction: another workstation may have
        // brought the file to today's schema in the meantime.
        const QList<SemaKaydi> sema = semaOku(b);
        if (!eskiMi(sema))
            return;
        // The indexes go first, so that a table made anew gets back only
        // the ones that stay.
        QList<YeniIndeks> yeniIndeksler;
        for (const SemaKaydi &k : sema) {
            if (k.tur != QLatin1String("index"))
                continue;
            const auto yeni = degisenIndeksler().constFind(k.ad);
            const bool degisen = yeni != degisenIndeksler().cend() && k.tablo.compare(yeni->tablo, Qt::CaseInsensitive) == 0;
            if (!degisen && !programIster(k.sql))
                continue;
            b.Calistir(QStringLiteral("DROP INDEX %1").arg(tirnakla(k.ad)));
            if (degisen && !yeni->sql.isEmpty())
                yeniIndeksler << *yeni;
        }
        // The whole work, known before it starts: the rows of each table made
        // anew, once for the copy and once for each index made again over
        // them, and the rows under each new index.
        QList<SemaKaydi> yenilenecekler;
        QHash<QString, qint64> satirlar;
        auto satirlari = [&](const QString &tablo) {
            auto it = satirlar.find(tablo.toLower());
            if (it == satirlar.end()) it = satirlar.insert(tablo.toLower(), satirSayisi(b, tablo));
            return *it;
        };
        for (const SemaKaydi &k : sema) {
            if (k.tur != QLatin1String("table") || !trHarmanlamasi().match(k.sql).hasMatch())
                continue;
            yenilenecekler << k;
            ilerleme.durum.toplam += satirlari(k.ad) * (1 + indeksSayisi(b, k.ad));
        }
        for (const YeniIndeks &y : std::as_const(yeniIndeksler))
            ilerleme.durum.toplam += satirlari(y.tablo);
        ilerleme.bildir();

        for (const SemaKaydi &k : std::as_const(yenilenecekler))
            tabloYenile(b, k, ilerleme);
        for (const YeniIndeks &y : std::as_const(yeniIndeksler)) {
            b.Calistir(y.sql);
            ilerleme.ekle(satirlari(y.tablo));
        }
        degisti = true;
    });
    return degisti;
}

QStringList VeritabanlariniYenile(const YenilemeIzleyici &izle, QList<YenilemeHatasi> *hatalar) {
    QStringList degisenler;
    const QDir klasor(Ayarlar::ProgramKlasoru());
    const QStringList dosyalar = klasor.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    for (const QString &dosya : dosyalar) {
        try {
            Baglanti b(dosya);
            if (SemaYenile(b, izle))
                degisenler << dosya;
        } catch (const VeriHatasi &h) {
            qWarning("%s: %s", qPrintable(dosya), qPrintable(h.aciklama()));
            if (hatalar)
                hatalar->append({dosya, VeritabaniHatasiMetni(dosya, h.numara(), h.aciklama())});
        }
    }
    return degisenler;
}

namespace {

// What the program makes in a database file of its own: the tables of the
// file's schema, and the triggers with their statements.
struct SevkEdilen {
    QStringList tablolar;
    QHash<QString, QString> tetikleyiciler; // name in lower case -> statement
};

// A statement as the engine keeps it, without regard to the spaces between words.
QString sade(const QString &sql) { return sql.simplified(); }

// Every object of the schema of a file open on a bare handle (a restore's
// file, the shipped schema in memory); the engine's result code.
int semaKayitlari(sqlite3 *db, QList<SemaKaydi> &kayitlar) {
    sqlite3_stmt *st = nullptr;
    int r = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL", -1,
                               &st, nullptr);
    if (r != SQLITE_OK) return r;
    const auto metin = [st](int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
    };
    while ((r = sqlite3_step(st)) == SQLITE_ROW) kayitlar.append({metin(0), metin(1), metin(2), metin(3)});
    sqlite3_finalize(st);
    return r == SQLITE_DONE ? SQLITE_OK : r;
}

// Runs the shipped schema on a database in memory and reads back what it made.
const SevkEdilen &sevkEdilen(const QString &kok) {
    static QHash<QString, SevkEdilen> onbellek;
    if (const auto it = onbellek.constFind(kok); it != onbellek.cend()) return *it;
    SevkEdilen s;
    sqlite3 *db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
        // The shipped users' passwords go through a function of the build.
        sqlite3_create_function(
            db, "parola_ozet", 1, SQLITE_UTF8, nullptr,
            [](sqlite3_context *c, int, sqlite3_value **v) { sqlite3_result_value(c, v[0]); }, nullptr, nullptr);
        sqlite3_exec(db, SevkSemasi(kok).constData(), nullptr, nullptr, nullptr);
        QList<SemaKaydi> sema;
        semaKayitlari(db, sema);
        for (const SemaKaydi &k : std::as_const(sema))
            if (k.tur == QLatin1String("table") && !k.ad.startsWith(QLatin1String("sqlite_"))) s.tablolar << k.ad;
        // The log of changed members: the member list makes it (with its
        // triggers) on a file without it, so a file may lack it.
        if (kok == QLatin1String("musteriler"))
            sqlite3_exec(db, SevkSemasi(QStringLiteral("uye_degisiklikleri")).constData(), nullptr, nullptr, nullptr);
        sema.clear();
        semaKayitlari(db, sema);
        for (const SemaKaydi &k : std::as_const(sema))
            if (k.tur == QLatin1String("trigger")) s.tetikleyiciler.insert(k.ad.toLower(), sade(k.sql));
    }
    sqlite3_close(db);
    return *onbellek.insert(kok, s);
}

} // namespace

QString SemaDenetle(sqlite3 *db, const QString &dosya) {
    const SevkEdilen &sevk = sevkEdilen(QFileInfo(dosya).completeBaseName());
    QList<SemaKaydi> sema;
    if (semaKayitlari(db, sema) != SQLITE_OK)
        return VeritabaniHatasiMetni(dosya, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    QSet<QString> tablolar;
    QStringList yabancilar;
    for (const SemaKaydi &k : std::as_const(sema)) {
        if (k.tur == QLatin1String("table")) tablolar.insert(k.ad.toLower());
        else if (k.tur == QLatin1String("view"))
            yabancilar << dosya + QStringLiteral(": VERİTABANINDA PROGRAMIN YAPMADIĞI BİR GÖRÜNÜM VAR: ") + k.ad;
        // A trigger runs with every change of its table: only the program's own, word for word.
        else if (k.tur == QLatin1String("trigger") && sevk.tetikleyiciler.value(k.ad.toLower()) != sade(k.sql))
            yabancilar << dosya + QStringLiteral(": VERİTABANINDA PROGRAMIN YAPMADIĞI BİR TETİKLEYİCİ VAR: ") + k.ad;
    }
    QStringList eksik;
    for (const QString &t : sevk.tablolar)
        if (!tablolar.contains(t.toLower())) eksik << t;
    QStringList hatalar;
    if (!eksik.isEmpty())
        hatalar << dosya + QStringLiteral(": VERİTABANINDA OLMASI GEREKEN TABLO YOK: ") + eksik.join(QStringLiteral(", "));
    hatalar << yabancilar;
    return hatalar.join(QLatin1Char('\n'));
}

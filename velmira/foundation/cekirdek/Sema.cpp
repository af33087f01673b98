#include "Sema.h"

#include "Ayarlar.h"
#include "SafeFile.h"
#include "Veritabani.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <map>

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

struct SemaKaydi {
    QString tur, ad, tablo, sql;
};

// Every object of a file's schema; the engine's result code.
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

QList<SemaKaydi> semaOku(Baglanti &b) {
    QList<SemaKaydi> kayitlar;
    if (const int r = semaKayitlari(b.tutamac(), kayitlar); r != SQLITE_OK)
        throw VeriHatasi(sqlite3_extended_errcode(b.tutamac()), QString::fromUtf8(sqlite3_errmsg(b.tutamac())));
    return kayitlar;
}

// ---- what the program makes, and how it is compared --------------------

// SQLite's keywords: bare, such a word is a keyword; in quotes, a name.
const QSet<QString> &anahtarSozcukler() {
    static const QSet<QString> s = [] {
        const QStringList l = QStringLiteral(
            "ABORT ACTION ADD AFTER ALL ALTER ALWAYS ANALYZE AND AS ASC ATTACH AUTOINCREMENT BEFORE BEGIN BETWEEN BY "
            "CASCADE CASE CAST CHECK COLLATE COLUMN COMMIT CONFLICT CONSTRAINT CREATE CROSS CURRENT CURRENT_DATE "
            "CURRENT_TIME CURRENT_TIMESTAMP DATABASE DEFAULT DEFERRABLE DEFERRED DELETE DESC DETACH DISTINCT DO DROP "
            "EACH ELSE END ESCAPE EXCEPT EXCLUDE EXCLUSIVE EXISTS EXPLAIN FAIL FILTER FIRST FOLLOWING FOR FOREIGN FROM "
            "FULL GENERATED GLOB GROUP GROUPS HAVING IF IGNORE IMMEDIATE IN INDEX INDEXED INITIALLY INNER INSERT "
            "INSTEAD INTERSECT INTO IS ISNULL JOIN KEY LAST LEFT LIKE LIMIT MATCH MATERIALIZED NATURAL NO NOT NOTHING "
            "NOTNULL NULL NULLS OF OFFSET ON OR ORDER OTHERS OUTER OVER PARTITION PLAN PRAGMA PRECEDING PRIMARY QUERY "
            "RAISE RANGE RECURSIVE REFERENCES REGEXP REINDEX RELEASE RENAME REPLACE RESTRICT RETURNING RIGHT ROLLBACK "
            "ROW ROWS SAVEPOINT SELECT SET TABLE TEMP TEMPORARY THEN TIES TO TRANSACTION TRIGGER UNBOUNDED UNION UNIQUE "
            "UPDATE USING VACUUM VALUES VIEW VIRTUAL WHEN WHERE WINDOW WITH WITHOUT")
                                  .split(QLatin1Char(' '));
        return QSet<QString>(l.cbegin(), l.cend());
    }();
    return s;
}

// SQLite reads names in ASCII without regard to case.
QString buyukHarfle(QString s) {
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

bool adHarfi(QChar c) {
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// A name as a word of a definition: without its quotes where SQLite reads it
// so without them too.
QString adSozcugu(const QString &ad) {
    const QString b = buyukHarfle(ad);
    const bool yalin = !b.isEmpty() && !b.front().isDigit() && b.front() != QLatin1Char('$') &&
                       std::all_of(b.cbegin(), b.cend(), adHarfi) && !anahtarSozcukler().contains(b);
    return yalin ? b : QLatin1Char('"') + QString(b).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A statement as the words and signs SQLite reads: without the spaces and
// comments between them, keywords and names in upper case and names without
// their quotes (adSozcugu), texts in quotes as written; every sign a word.
QStringList sozcukler(const QString &sql) {
    QStringList l;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        // SQLite separates words by these alone: any other character (a
        // no-break space among them) is part of a name.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\f')) {
            ++i;
        } else if (QStringView(sql).mid(i, 2) == QLatin1String("--")) {
            i = sql.indexOf(QLatin1Char('\n'), i);
            if (i < 0) i = n;
        } else if (QStringView(sql).mid(i, 2) == QLatin1String("/*")) {
            i = sql.indexOf(QLatin1String("*/"), i + 2);
            i = i < 0 ? n : i + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // A quoted text or name; a doubled quote stands for one.
            const QChar son = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString icerik;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] != son) icerik += sql[j];
                else if (son != QLatin1Char(']') && j + 1 < n && sql[j + 1] == son) icerik += sql[++j];
                else break;
            }
            i = j + 1;
            l << (c == QLatin1Char('\'') ? QLatin1Char('\'') + icerik.replace(QLatin1Char('\''), QLatin1String("''")) +
                                               QLatin1Char('\'')
                                         : adSozcugu(icerik));
        } else if (adHarfi(c)) {
            qsizetype j = i;
            while (j < n && adHarfi(sql[j])) ++j;
            l << buyukHarfle(sql.mid(i, j - i));
            i = j;
        } else {
            l << QString(c);
            ++i;
        }
    }
    return l;
}

// The definition of a table, index, trigger or view as two statements that
// SQLite reads alike share it (sozcukler), without the object's own name:
// a table made anew is renamed to it, and an object is looked up by it.
QString tanim(const QString &sql) {
    QStringList l = sozcukler(sql);
    for (qsizetype i = 0; i + 1 < l.size(); ++i)
        if (QStringList{QStringLiteral("TABLE"), QStringLiteral("INDEX"), QStringLiteral("TRIGGER"),
                        QStringLiteral("VIEW")}
                .contains(l[i])) {
            l.removeAt(i + 1);
            break;
        }
    return l.join(QLatin1Char(' '));
}

bool sanalMi(const QString &tanim) { return tanim.startsWith(QLatin1String("CREATE VIRTUAL ")); }

QString anahtar(const QString &tur, const QString &ad) { return tur + QLatin1Char(':') + ad.toLower(); }

// What the program makes in a database file of its own.
struct SevkEdilen {
    // Today's tables of the file's own schema: a restored file has them all.
    QStringList tablolar;
    // Today's tables, indexes and triggers, in the order they are made, with
    // their definitions by kind and name (anahtar).
    QList<SemaKaydi> bugun;
    QHash<QString, QString> bugunTanimi;
    // Every definition this version and the earlier ones gave each object.
    QHash<QString, QSet<QString>> tanimlar;
};

// Runs schema texts one after another on a database in memory and reads back
// what they made, SQLite's own tables left out.
QList<SemaKaydi> bellekteKur(const QList<QByteArray> &metinler) {
    QList<SemaKaydi> sema;
    sqlite3 *db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
        // An earlier version declared the program's collation and indexed its
        // functions; the shipped users' passwords go through a function of the build.
        Baglanti::FonksiyonlariKaydet(db);
        sqlite3_create_function(
            db, "parola_ozet", 1, SQLITE_UTF8, nullptr,
            [](sqlite3_context *c, int, sqlite3_value **v) { sqlite3_result_value(c, v[0]); }, nullptr, nullptr);
        for (const QByteArray &m : metinler)
            if (sqlite3_exec(db, m.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                qWarning("shipped schema: %s", sqlite3_errmsg(db));
        semaKayitlari(db, sema);
    }
    sqlite3_close(db);
    sema.removeIf([](const SemaKaydi &k) {
        return k.tur == QLatin1String("table") && k.ad.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
    });
    return sema;
}

// What the program makes in the file of a stem, made once in memory from the
// shipped schema and the earlier versions'.
const SevkEdilen &sevkEdilen(const QString &kok) {
    static QMutex kilit;
    static std::map<QString, SevkEdilen> onbellek;
    const QMutexLocker kilitli(&kilit);
    if (const auto it = onbellek.find(kok); it != onbellek.end()) return it->second;
    SevkEdilen &s = onbellek[kok];
    // The log of changed members: the member list makes it (with its
    // triggers) on a file without it, so a file may lack it.
    const QString ek = kok == QLatin1String("musteriler") ? QStringLiteral("uye_degisiklikleri") : QString();
    for (const SemaKaydi &k : bellekteKur({SevkSemasi(kok)}))
        if (k.tur == QLatin1String("table")) s.tablolar << k.ad;
    s.bugun = bellekteKur({SevkSemasi(kok), SevkSemasi(ek)});
    for (const SemaKaydi &k : std::as_const(s.bugun)) {
        const QString a = anahtar(k.tur, k.ad), t = tanim(k.sql);
        s.bugunTanimi.insert(a, t);
        s.tanimlar[a].insert(t);
    }
    for (const QString &surum : OncekiSurumler())
        for (const SemaKaydi &k : bellekteKur({SevkSemasi(kok, surum), SevkSemasi(ek, surum)}))
            s.tanimlar[anahtar(k.tur, k.ad)].insert(tanim(k.sql));
    return s;
}

// ---- bringing a file over ------------------------------------------------

QString tirnakla(const QString &ad) {
    return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// What bringing a file over takes: the indexes and triggers dropped, the
// tables made anew (each with the statement that makes it), then today's
// indexes and triggers made.
struct Yenileme {
    QList<SemaKaydi> dusenler;
    QList<QPair<QString, QString>> tablolar;
    QList<SemaKaydi> yeniler;
    bool bos() const { return dusenler.isEmpty() && tablolar.isEmpty() && yeniler.isEmpty(); }
};

Yenileme yenileme(const SevkEdilen &sevk, const QList<SemaKaydi> &sema) {
    Yenileme y;
    // Today's object as an earlier version made it.
    const auto eski = [&](const QString &a, const QString &t) {
        return sevk.bugunTanimi.value(a) != t && sevk.tanimlar.value(a).contains(t);
    };
    // The tables that are today's once brought over: a table as an earlier
    // version made it is made anew as today; any other table declaring the
    // collation is made anew without it.
    QSet<QString> bugunkuTablolar;
    for (const SemaKaydi &k : sema) {
        if (k.tur != QLatin1String("table")) continue;
        const QString a = anahtar(k.tur, k.ad), t = tanim(k.sql);
        const auto bugun = std::find_if(sevk.bugun.cbegin(), sevk.bugun.cend(),
                                        [&](const SemaKaydi &b) { return anahtar(b.tur, b.ad) == a; });
        const bool onceki = bugun != sevk.bugun.cend() && eski(a, t);
        if (onceki || sevk.bugunTanimi.value(a) == t) bugunkuTablolar << a;
        if (onceki) y.tablolar.append({k.ad, bugun->sql});
        else if (!bugunkuTablolar.contains(a) && trHarmanlamasi().match(k.sql).hasMatch())
            y.tablolar.append({k.ad, QString(k.sql).remove(trHarmanlamasi())});
    }
    // An earlier version's index of a table that becomes today's, and an
    // earlier version's trigger, go; so does any index over the program's
    // functions. The rest stay, by kind and name.
    QSet<QString> kalanlar, dusenler;
    for (const SemaKaydi &k : sema) {
        const QString a = anahtar(k.tur, k.ad), t = tanim(k.sql);
        const bool dizin = k.tur == QLatin1String("index");
        if (!dizin && k.tur != QLatin1String("trigger")) continue;
        if ((eski(a, t) && (!dizin || bugunkuTablolar.contains(anahtar(QStringLiteral("table"), k.tablo)))) ||
            (dizin && programIslevi().match(k.sql).hasMatch())) {
            y.dusenler << k;
            dusenler << a;
        } else {
            kalanlar << a;
        }
    }
    // Today's indexes on today's tables, and the triggers dropped, are made
    // as today; a trigger the file lacks the member list makes.
    for (const SemaKaydi &k : sevk.bugun) {
        const QString a = anahtar(k.tur, k.ad);
        if (k.tur == QLatin1String("index") ? !kalanlar.contains(a) &&
                                                  bugunkuTablolar.contains(anahtar(QStringLiteral("table"), k.tablo))
                                            : dusenler.contains(a))
            y.yeniler << k;
    }
    return y;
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

// A table made anew with the statement `sql` (SQLite changes no column's
// declaration in place): a new table with the same columns, the rows copied
// with their keys, the old table dropped and the new one renamed, then its
// indexes and triggers made again. The number AUTOINCREMENT hands out next
// stays where it was, so no deleted row's key comes back.
void tabloYenile(Baglanti &b, const QString &ad, QString sql, Ilerleme &ilerleme) {
    static const QRegularExpression bas(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"(?:[^\"]|\"\")*\"|\\[[^\\]]*\\]|`[^`]*`|[^\\s(]+)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    const QString yeniAd = ad + QStringLiteral("_sema_yeni");
    const QRegularExpressionMatch m = bas.match(sql);
    if (!m.hasMatch())
        throw VeriHatasi(1, QStringLiteral("%1: tablo tanımı okunamadı").arg(ad));
    sql.replace(m.capturedStart(1), m.capturedLength(1), tirnakla(yeniAd));

    QList<QPair<bool, QString>> ekler; // (index?, statement)
    b.Gez(QStringLiteral("SELECT type = 'index', sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                         "AND tbl_name = ? AND sql IS NOT NULL ORDER BY type, name"),
          {ad}, [&](const Satir &s) { ekler.append({s.deger(0) == QLatin1String("1"), s.deger(1)}); });
    const QString sira = b.TabloVarMi(QStringLiteral("sqlite_sequence"))
                             ? b.Deger(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {ad})
                             : QString();

    b.Calistir(sql);
    // The rows go over in parts, in their order, so that how far the copy
    // has come can be shown.
    constexpr int kParca = 20000;
    const QString kaynak = tirnakla(ad), hedef = tirnakla(yeniAd);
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
    b.Calistir(QStringLiteral("DROP TABLE %1").arg(tirnakla(ad)));
    b.Calistir(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tirnakla(yeniAd), tirnakla(ad)));
    if (!sira.isNull() &&
        b.Calistir(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, CAST(?1 AS INTEGER)) WHERE name = ?2"),
                   {sira, ad}) == 0)
        b.Calistir(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?2, CAST(?1 AS INTEGER))"),
                   {sira, ad});
    for (const auto &[indeks, ek] : std::as_const(ekler)) {
        b.Calistir(ek);
        if (indeks) ilerleme.ekle(satir);
    }
}

} // namespace

bool SemaYenile(Baglanti &b, const YenilemeIzleyici &izle) {
    const SevkEdilen &sevk = sevkEdilen(QFileInfo(b.DosyaYolu()).completeBaseName());
    // The check a file of today's schema passes: its schema read once.
    if (yenileme(sevk, semaOku(b)).bos())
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
        const Yenileme y = yenileme(sevk, semaOku(b));
        if (y.bos())
            return;
        // The indexes and triggers go first, so that a table made anew gets
        // back only the ones that stay.
        for (const SemaKaydi &k : y.dusenler)
            b.Calistir(QStringLiteral("DROP %1 %2").arg(k.tur.toUpper(), tirnakla(k.ad)));
        // The whole work, known before it starts: the rows of each table made
        // anew, once for the copy and once for each index made again over
        // them, and the rows under each new index.
        QHash<QString, qint64> satirlar;
        auto satirlari = [&](const QString &tablo) {
            auto it = satirlar.find(tablo.toLower());
            if (it == satirlar.end()) it = satirlar.insert(tablo.toLower(), satirSayisi(b, tablo));
            return *it;
        };
        for (const auto &[ad, sql] : y.tablolar)
            ilerleme.durum.toplam += satirlari(ad) * (1 + indeksSayisi(b, ad));
        for (const SemaKaydi &k : y.yeniler)
            if (k.tur == QLatin1String("index")) ilerleme.durum.toplam += satirlari(k.tablo);
        ilerleme.bildir();

        for (const auto &[ad, sql] : y.tablolar)
            tabloYenile(b, ad, sql, ilerleme);
        for (const SemaKaydi &k : y.yeniler) {
            b.Calistir(k.sql);
            if (k.tur == QLatin1String("index")) ilerleme.ekle(satirlari(k.tablo));
        }
        degisti = true;
    });
    return degisti;
}

QStringList VeritabanlariniYenile(const YenilemeIzleyici &izle, QList<YenilemeHatasi> *hatalar) {
    QStringList degisenler;
    // Regular files only: a link under a database's name is nobody's database.
    QStringList dosyalar;
    const SafeFile::Fd klasor = SafeFile::openFolder(Ayarlar::ProgramKlasoru());
    for (const QByteArray &ad : klasor.valid() ? SafeFile::entries(klasor.get()) : QList<QByteArray>()) {
        struct stat s;
        if (ad.endsWith(".db") && SafeFile::status(klasor.get(), ad, s) == 0 && S_ISREG(s.st_mode))
            dosyalar << QFile::decodeName(ad);
    }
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

QString SemaDenetle(sqlite3 *db, const QString &dosya) {
    const SevkEdilen &sevk = sevkEdilen(QFileInfo(dosya).completeBaseName());
    QList<SemaKaydi> sema;
    if (semaKayitlari(db, sema) != SQLITE_OK)
        return VeritabaniHatasiMetni(dosya, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    QSet<QString> tablolar;
    QStringList yabancilar;
    const auto yabanci = [&](const QString &ne, const QString &ad) {
        yabancilar << QStringLiteral("%1: VERİTABANINDA PROGRAMIN YAPMADIĞI BİR %2 VAR: %3").arg(dosya, ne, ad);
    };
    for (const SemaKaydi &k : std::as_const(sema)) {
        const QString t = tanim(k.sql);
        // One of the program's objects, and whether as one of its versions made it.
        const auto tanimlar = sevk.tanimlar.constFind(anahtar(k.tur, k.ad));
        const bool programin = tanimlar != sevk.tanimlar.cend(), yaptigi = programin && tanimlar->contains(t);
        if (k.tur == QLatin1String("table")) {
            tablolar.insert(k.ad.toLower());
            if (sanalMi(t)) yabanci(QStringLiteral("SANAL TABLO"), k.ad);
            else if (programin && !yaptigi)
                yabancilar << QStringLiteral("%1: %2 TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL").arg(dosya, k.ad);
        } else if (k.tur == QLatin1String("view")) {
            yabanci(QStringLiteral("GÖRÜNÜM"), k.ad);
        } else if (k.tur == QLatin1String("index")) {
            // An index of a table the program does not know may stay with it.
            if (!yaptigi && (programin || sevk.tanimlar.contains(anahtar(QStringLiteral("table"), k.tablo))))
                yabanci(QStringLiteral("DİZİN"), k.ad);
        } else if (k.tur == QLatin1String("trigger") && !yaptigi) {
            // A trigger runs with every change of its table: only the program's own.
            yabanci(QStringLiteral("TETİKLEYİCİ"), k.ad);
        }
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

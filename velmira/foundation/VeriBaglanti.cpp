/*
 * Runs SQL for a visual component over a SQLite file or an ODBC source, both hidden behind
 * VeriKaynagi. VeriTabaninaBaglan creates the source from the connection kind and the stored
 * properties; the data methods then need that source. A query loads its rows into memory, where
 * VeriOku and SonrakiKayidiOku walk them. Saving takes two steps: VeriTablosunaEKLE collects
 * fields, then VeriTablosunuKAYDET or VeriTablosunuGuncelle writes them. Source errors travel as
 * VeriHatasi; connecting, disconnecting and opening a record set turn them into messages and a
 * return of 1, while the other data methods let them through.
 */
#include "VeriBaglanti.h"

#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QStyle>
#include <QUuid>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

// Builds one insert with a placeholder per column, so values are bound and never become part of
// the SQL text. Columns a and b give: insert into "t" ("a","b") values (?,?). The values must come
// in the order of the columns and in the same number.
void VeriKaynagi::SatirEkle(const QString &tablo, const QStringList &sutunlar, const QVariantList &degerler) {
    // An empty column list would give "() values ()", which SQLite does not accept, so a row
    // without fields is written with the default-values form.
    if (sutunlar.isEmpty()) {
        Calistir(QStringLiteral("insert into %1 default values").arg(Ad(tablo)));
        return;
    }
    QStringList adlar, yerler;
    for (const QString &a : sutunlar) {
        adlar.append(Ad(a));
        yerler.append(QStringLiteral("?"));
    }
    Calistir(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(Ad(tablo), adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(','))),
             degerler);
}

namespace {

// ---- kind 0: a database file -------------------------------------------------
class DosyaKaynagi : public VeriKaynagi {
public:
    // No create flag: a missing file is a failed connect, never a new file.
    // A file opened with the program's own key for it shares the program's
    // open handle, so a connection does not derive the key again.
    DosyaKaynagi(const QString &yol, const QString &anahtar)
        : ortak_(anahtar == Baglanti::AnahtarFor(yol)),
          db_(ortak_ ? Baglanti(yol).tutamac() : Baglanti::DosyaAc(yol, anahtar)) {}
    // A shared handle belongs to the program and stays open for its other users; only a handle
    // that DosyaAc opened for this source is closed here.
    ~DosyaKaynagi() override {
        if (!ortak_) sqlite3_close_v2(db_);
    }

    // Prepares, binds, steps through the rows and copies each one, so the result no longer depends
    // on the statement. Only the first statement of the text is run, because the tail that SQLite
    // reports is not asked for.
    Sonuc Calistir(const QString &sql, const QVariantList &degerler) override {
        sqlite3_stmt *st = nullptr;
        // Finalizes the statement on every way out, including a throw. It holds a reference
        // because the handle is still null here and is filled in by the prepare below; finalizing
        // a null statement does nothing.
        struct Son {
            sqlite3_stmt *&s;
            ~Son() { sqlite3_finalize(s); }
        } son{st};
        // The length is given in bytes, and a UTF-16 unit takes two: a text of 10 units is passed
        // as 20.
        if (sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &st, nullptr) != SQLITE_OK) hata();
        Baglanti::DegerleriBagla(db_, st, degerler);
        Sonuc sonuc;
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) sonuc.adlar.append(QString::fromUtf8(sqlite3_column_name(st, i)));
        int r;
        while ((r = sqlite3_step(st)) == SQLITE_ROW) {
            QVariantList satir;
            for (int i = 0; i < n; ++i) {
                // NULL and blobs keep their kind; integers and reals arrive as text, so a stored 5
                // is read as "5". The UTF-16 length is again in bytes, hence the division by 2.
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL: satir.append(QVariant()); break;
                case SQLITE_BLOB:
                    satir.append(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                            sqlite3_column_bytes(st, i)));
                    break;
                default:
                    satir.append(QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(st, i)),
                                                    sqlite3_column_bytes16(st, i) / 2));
                }
            }
            sonuc.satirlar.append(satir);
        }
        // The loop ends on anything that is not a row; only SQLITE_DONE means the statement ran to
        // its end.
        if (r != SQLITE_DONE) hata();
        // SQLite keeps the count of the last insert, update or delete, so a select would report
        // the number of an earlier statement. Read-only statements therefore leave degisen alone.
        if (!sqlite3_stmt_readonly(st)) sonuc.degisen = sqlite3_changes(db_);
        return sonuc;
    }

    // Lists tables without views; SQLite's own tables, such as sqlite_sequence, appear too when
    // the file has them.
    QStringList Tablolar() override {
        QStringList t;
        for (const QVariantList &s : Calistir(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"), {})
                                         .satirlar)
            t.append(s.value(0).toString());
        return t;
    }

    // The engine binds at most 999 values in one statement: a wider row is
    // inserted in parts, all in one transaction.
    void SatirEkle(const QString &tablo, const QStringList &sutunlar, const QVariantList &degerler) override {
        // Stays below the limit with room for the row id that each update binds as well. A row of
        // 2000 columns becomes an insert of 900, an update of 900 (901 bound values) and an update
        // of 200 (201 bound values).
        constexpr int kParca = 900;
        // The qualified call picks the base version; an unqualified one would come back to this
        // override and never end.
        if (sutunlar.size() <= kParca) return VeriKaynagi::SatirEkle(tablo, sutunlar, degerler);
        Baglanti::IslemYap(db_, [&] {
            VeriKaynagi::SatirEkle(tablo, sutunlar.mid(0, kParca), degerler.mid(0, kParca));
            // Read right after the insert, before another insert on the same handle can change it.
            // The updates below find the new row by this id, so the table must have a rowid.
            const qint64 satir = sqlite3_last_insert_rowid(db_);
            for (qsizetype bas = kParca; bas < sutunlar.size(); bas += kParca) {
                QStringList atamalar;
                QVariantList d = degerler.mid(bas, kParca);
                for (const QString &a : sutunlar.mid(bas, kParca)) atamalar.append(Ad(a) + QStringLiteral(" = ?"));
                // The row id comes last because its placeholder stands in the where clause, after
                // the ones of the set list.
                d.append(satir);
                Calistir(QStringLiteral("update %1 set %2 where rowid = ?").arg(Ad(tablo), atamalar.join(QLatin1Char(','))),
                         d);
            }
        });
    }

    // Doubles quotes inside the name, so a"b is written as "a""b" and stays one identifier.
    QString Ad(const QString &ad) const override {
        return QLatin1Char('"') + QString(ad).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }

private:
    // Takes code and text from the handle at once, while they still describe the failed call; the
    // statement is finalized only later, as the exception unwinds.
    [[noreturn]] void hata() {
        throw VeriHatasi(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    // Must stay declared before db_: members are initialized in declaration order, and the choice
    // of handle in the constructor reads this flag.
    bool ortak_;
    sqlite3 *db_ = nullptr;
};

// ---- kinds 1 to 3: an ODBC data source ----------------------------------------
class OdbcKaynagi : public VeriKaynagi {
public:
    // Connects with a finished connection text and without any driver dialog. A failure throws, so
    // an existing object has had a successful connect.
    explicit OdbcKaynagi(const QString &metin) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        // The ODBC version has to be set on the environment before a connection handle can be
        // allocated from it.
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        QByteArray m = metin.toUtf8();
        SQLCHAR cikan[1024];
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN r = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR *>(m.data()), SQL_NTS, cikan,
                                             sizeof cikan, &uzunluk, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(r)) {
            // The diagnostic is copied first because freeing the handle discards it. birak is
            // called by hand because the destructor does not run for an object whose constructor
            // throws.
            VeriHatasi h = tani(SQL_HANDLE_DBC, dbc_);
            birak();
            throw h;
        }
        bagli_ = true;
        // A driver without quoted identifiers reports a blank here. Trimming turns that into an
        // empty tirnak_, and Ad then leaves names as they are.
        SQLCHAR tirnak[8] = {0};
        SQLSMALLINT tu = 0;
        if (SQL_SUCCEEDED(SQLGetInfo(dbc_, SQL_IDENTIFIER_QUOTE_CHAR, tirnak, sizeof tirnak, &tu)))
            tirnak_ = QString::fromUtf8(reinterpret_cast<char *>(tirnak)).trimmed();
    }
    ~OdbcKaynagi() override { birak(); }

    // Reports a failed disconnect, which the destructor cannot do. On failure bagli_ stays true,
    // so birak tries once more when the source is destroyed; after a success a second call does
    // nothing.
    void Kapat() override {
        if (!bagli_) return;
        if (!SQL_SUCCEEDED(SQLDisconnect(dbc_))) throw tani(SQL_HANDLE_DBC, dbc_);
        bagli_ = false;
    }

    // Prepares, binds every value as text or binary, executes and reads all rows before the
    // statement is freed. The error is built from the statement handle before Deyim releases it.
    Sonuc Calistir(const QString &sql, const QVariantList &degerler) override {
        Deyim d(dbc_);
        QByteArray s = sql.toUtf8();
        if (!SQL_SUCCEEDED(SQLPrepare(d.h, reinterpret_cast<SQLCHAR *>(s.data()), SQL_NTS)))
            throw tani(SQL_HANDLE_STMT, d.h);
        // The bound buffers must live until the statement has run.
        QList<QByteArray> tamponlar;
        // Sized once and never grown: the driver keeps the address of each element until
        // SQLExecute, and a reallocation would leave it pointing at freed memory.
        QList<SQLLEN> uzunluklar(degerler.size());
        tamponlar.reserve(degerler.size());
        for (int i = 0; i < degerler.size(); ++i) {
            const QVariant &v = degerler.at(i);
            const bool ikili = v.typeId() == QMetaType::QByteArray;
            tamponlar.append(ikili ? v.toByteArray() : v.toString().toUtf8());
            QByteArray &b = tamponlar.last();
            // A null value is marked by its length indicator alone; its buffer is then empty and
            // is not read.
            uzunluklar[i] = v.isNull() ? SQL_NULL_DATA : SQLLEN(b.size());
            const SQLRETURN r = SQLBindParameter(d.h, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT,
                                                 ikili ? SQL_C_BINARY : SQL_C_CHAR,
                                                 ikili ? SQL_LONGVARBINARY : SQL_VARCHAR,
                                                 SQLULEN(qMax<qsizetype>(b.size(), 1)), 0, b.data(), SQLLEN(b.size()),
                                                 &uzunluklar[i]);
            if (!SQL_SUCCEEDED(r)) throw tani(SQL_HANDLE_STMT, d.h);
        }
        const SQLRETURN r = SQLExecute(d.h);
        // An update or delete that matched no row may answer SQL_NO_DATA. That is a valid result
        // with a count of 0, not an error.
        if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA) throw tani(SQL_HANDLE_STMT, d.h);
        SQLLEN degisen = 0;
        // Drivers may answer -1 when the count is not known, as for many selects; that is stored
        // as 0 too.
        if (r == SQL_NO_DATA || !SQL_SUCCEEDED(SQLRowCount(d.h, &degisen)) || degisen < 0) degisen = 0;
        Sonuc sonuc = satirlar(d.h);
        sonuc.degisen = degisen;
        return sonuc;
    }

    QStringList Tablolar() override {
        Deyim d(dbc_);
        SQLCHAR tur[] = "TABLE";
        if (!SQL_SUCCEEDED(SQLTables(d.h, nullptr, 0, nullptr, 0, nullptr, 0, tur, SQL_NTS)))
            throw tani(SQL_HANDLE_STMT, d.h);
        QStringList t;
        // SQLTables returns catalogue, schema and table name in this order, so index 2 is the
        // name.
        for (const QVariantList &s : satirlar(d.h).satirlar) t.append(s.value(2).toString());
        return t;
    }

    // Doubles the driver's own quote inside the name: with a backtick, a`b becomes `a``b`.
    QString Ad(const QString &ad) const override {
        if (tirnak_.isEmpty()) return ad;
        return tirnak_ + QString(ad).replace(tirnak_, tirnak_ + tirnak_) + tirnak_;
    }

private:
    // Owns one statement handle and frees it at the end of the scope, also when an error is
    // thrown.
    struct Deyim {
        SQLHSTMT h = SQL_NULL_HSTMT;
        explicit Deyim(SQLHDBC dbc) { SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h); }
        ~Deyim() { SQLFreeHandle(SQL_HANDLE_STMT, h); }
    };

    // Turns the first diagnostic record into an exception with the native code and a text such as
    // "[42S02] message". Without a record the code is -1. It must run before another call on the
    // same handle, which would replace the record.
    static VeriHatasi tani(SQLSMALLINT tur, SQLHANDLE h) {
        SQLCHAR durum[8] = {0};
        SQLCHAR mesaj[1024] = {0};
        SQLINTEGER yerel = 0;
        SQLSMALLINT uzunluk = 0;
        if (SQL_SUCCEEDED(SQLGetDiagRec(tur, h, 1, durum, &yerel, mesaj, sizeof mesaj, &uzunluk)))
            return VeriHatasi(int(yerel), QStringLiteral("[%1] %2").arg(
                                               QString::fromUtf8(reinterpret_cast<char *>(durum)),
                                               QString::fromUtf8(reinterpret_cast<char *>(mesaj))));
        return VeriHatasi(-1, QStringLiteral("ODBC"));
    }

    // Reads one cell in pieces until the driver reports the last one. A text of 5000 bytes comes
    // as 4095 and then 905, since each full text piece gives up one byte to its terminator; the
    // same length in binary comes as 4096 and 904.
    static QVariant hucre(SQLHSTMT h, SQLUSMALLINT sutun, bool ikili) {
        QByteArray veri;
        char parca[4096];
        for (;;) {
            SQLLEN gosterge = 0;
            const SQLRETURN r = SQLGetData(h, sutun, ikili ? SQL_C_BINARY : SQL_C_CHAR, parca, sizeof parca, &gosterge);
            if (r == SQL_NO_DATA) break;
            if (!SQL_SUCCEEDED(r)) throw tani(SQL_HANDLE_STMT, h);
            // NULL shows in the indicator of the first piece, before anything was collected, and
            // becomes an invalid QVariant.
            if (gosterge == SQL_NULL_DATA) return QVariant();
            // A character chunk that did not fit ends in its terminating zero.
            qsizetype n = (gosterge == SQL_NO_TOTAL || gosterge >= SQLLEN(sizeof parca))
                              ? qsizetype(sizeof parca) - (ikili ? 0 : 1)
                              : qsizetype(gosterge);
            veri.append(parca, n);
            // SQL_SUCCESS marks the piece that completed the value; a truncated piece answers
            // SQL_SUCCESS_WITH_INFO and the loop goes on.
            if (r == SQL_SUCCESS) break;
        }
        if (ikili) return veri;
        // Decoded only when whole, because a piece may end in the middle of a multi-byte UTF-8
        // character.
        return QString::fromUtf8(veri);
    }

    // Collects column names and rows from an executed statement or a catalogue call. The binary
    // flag is worked out once per column, since it decides how hucre fetches each cell.
    static Sonuc satirlar(SQLHSTMT h) {
        Sonuc sonuc;
        SQLSMALLINT n = 0;
        SQLNumResultCols(h, &n);
        QList<bool> ikili;
        for (SQLUSMALLINT i = 1; i <= n; ++i) {
            SQLCHAR ad[256] = {0};
            SQLSMALLINT adUz = 0, tur = 0, ondalik = 0, bos = 0;
            SQLULEN boy = 0;
            SQLDescribeCol(h, i, ad, sizeof ad, &adUz, &tur, &boy, &ondalik, &bos);
            sonuc.adlar.append(QString::fromUtf8(reinterpret_cast<char *>(ad)));
            ikili.append(tur == SQL_BINARY || tur == SQL_VARBINARY || tur == SQL_LONGVARBINARY);
        }
        // Statements such as update have no result set, and fetching from them would be an error.
        if (n == 0) return sonuc;
        SQLRETURN r;
        while (SQL_SUCCEEDED(r = SQLFetch(h))) {
            QVariantList satir;
            // Columns are read from left to right, the only order that many drivers allow for
            // SQLGetData. ODBC counts columns from 1, the flag list from 0.
            for (SQLUSMALLINT i = 1; i <= n; ++i) satir.append(hucre(h, i, ikili.at(i - 1)));
            sonuc.satirlar.append(satir);
        }
        // SQL_NO_DATA is the normal end of the rows; another code means the fetch broke off, and
        // the partial result is dropped.
        if (r != SQL_NO_DATA) throw tani(SQL_HANDLE_STMT, h);
        return sonuc;
    }

    // Releases in the order ODBC demands: disconnect, connection handle, environment. Clearing the
    // handles makes a second call harmless.
    void birak() {
        if (bagli_) SQLDisconnect(dbc_);
        bagli_ = false;
        if (dbc_) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
        dbc_ = nullptr;
        env_ = nullptr;
    }

    SQLHENV env_ = nullptr;
    SQLHDBC dbc_ = nullptr;
    bool bagli_ = false;
    QString tirnak_;
};

// A value written into an ODBC connection text: braces around anything that
// the driver would otherwise read as the end of the value or a new attribute.
QString odbcDeger(const QString &d) {
    static const QString ozel = QStringLiteral(";{}=");
    // Blanks at either end also need braces, or they could be lost. "a;b" becomes "{a;b}", "p}q"
    // becomes "{p}}q}", and "abc" stays as it is.
    bool gerek = d != d.trimmed();
    for (QChar c : d)
        if (ozel.contains(c)) gerek = true;
    if (!gerek) return d;
    return QLatin1Char('{') + QString(d).replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

// Column and field names are found without regard to case, as the engines do.
qsizetype adSirasi(const QStringList &adlar, const QString &ad) {
    for (qsizetype i = 0; i < adlar.size(); ++i)
        if (adlar.at(i).compare(ad, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

// ---- the component ------------------------------------------------------------

VeriBaglanti::VeriBaglanti(QWidget *ebeveyn) : QWidget(ebeveyn) {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    Image1->adjustSize();
    Image1->move(0, 0);
    resize(Image1->size());
}

VeriBaglanti::~VeriBaglanti() = default;

// Holds the component at the size of its icon. The resize call raises this event once more, and
// the size check ends that second round.
void VeriBaglanti::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    Image1->move(0, 0);
    if (size() != Image1->size()) resize(Image1->size());
}

void VeriBaglanti::ozellik(const char *ad) { emit OzellikDegisti(QLatin1String(ad)); }

void VeriBaglanti::setPortNumarasi(const QString &d) {
    port_ = d;
    ozellik("PortNumarasi");
}
void VeriBaglanti::setEnterChar_Gosterilsin(bool d) {
    enterChar_ = d;
    ozellik("EnterChar_Gosterilsin");
}
void VeriBaglanti::setHataMesajiGoster(bool d) {
    hataMesaji_ = d;
    ozellik("HataMesajiGoster");
}
// The value depends on the kind that is set at this moment: kinds that work with a file drop a
// database name. Set BaglantiSekli first, or the name may be lost.
void VeriBaglanti::setVeriTabaniAdi(const QString &d) {
    veritabani_ = (tur_ == Dosya || tur_ == Firebird) ? QString() : d;
    ozellik("VeriTabaniAdi");
}
// The counterpart of the database name: the server kinds MySQL and SQLServer keep no file name.
void VeriBaglanti::setDosyaAdi(const QString &d) {
    dosya_ = (tur_ == MySQL || tur_ == SQLServer) ? QString() : d;
    ozellik("DosyaAdi");
}
void VeriBaglanti::setSifre(const QString &d) {
    sifre_ = d;
    ozellik("Sifre");
}
void VeriBaglanti::setkullaniciadi(const QString &d) {
    kullanici_ = tur_ == Dosya ? QString() : d;
    ozellik("kullaniciadi");
}
void VeriBaglanti::setHedefBilgisayarIP(const QString &d) {
    host_ = d;
    ozellik("HedefBilgisayarIP");
}

// Switches the kind, fills in its usual port and clears what the kind does not use. Firebird also
// overwrites user and password, so own values must be set afterwards. The members are changed
// directly: only BaglantiSekli is announced, and a listener has to read the others again.
void VeriBaglanti::setBaglantiSekli(int d) {
    tur_ = d;
    switch (d) {
    case Dosya:
        port_.clear();
        kullanici_.clear();
        veritabani_.clear();
        break;
    case Firebird:
        port_ = QStringLiteral("3050");
        kullanici_ = QStringLiteral("SYSDBA");
        sifre_ = FirebirdVarsayilanSifresi();
        veritabani_.clear();
        break;
    case MySQL:
        port_ = QStringLiteral("3306");
        dosya_.clear();
        break;
    case SQLServer:
        port_ = QStringLiteral("1433");
        dosya_.clear();
        break;
    default: break;
    }
    ozellik("BaglantiSekli");
}

// Loads stored properties past the setters, so nothing is announced, no port or user is filled in
// by the kind, and the order of the entries does not matter. A missing key keeps the present
// value. Keys are case-sensitive: it is "KullaniciAdi" here, though the change signal says
// "kullaniciadi".
void VeriBaglanti::TasarimOku(const QVariantMap &v) {
    port_ = v.value(QStringLiteral("PortNumarasi"), port_).toString();
    enterChar_ = v.value(QStringLiteral("EnterChar_Gosterilsin"), enterChar_).toBool();
    hataMesaji_ = v.value(QStringLiteral("HataMesajiGoster"), hataMesaji_).toBool();
    veritabani_ = v.value(QStringLiteral("VeriTabaniAdi"), veritabani_).toString();
    dosya_ = v.value(QStringLiteral("DosyaAdi"), dosya_).toString();
    sifre_ = v.value(QStringLiteral("Sifre"), sifre_).toString();
    kullanici_ = v.value(QStringLiteral("KullaniciAdi"), kullanici_).toString();
    host_ = v.value(QStringLiteral("HedefBilgisayarIP"), host_).toString();
    tur_ = v.value(QStringLiteral("BaglantiSekli"), tur_).toInt();
}

// Writes only what differs from the plain state: empty texts, enterChar_ false, hataMesaji_ true
// and the kind Dosya are left out. The keys must match those of TasarimOku.
QVariantMap VeriBaglanti::TasarimYaz() const {
    QVariantMap v;
    auto metin = [&v](const char *anahtar, const QString &d) {
        if (!d.isEmpty()) v.insert(QLatin1String(anahtar), d);
    };
    metin("PortNumarasi", port_);
    if (enterChar_) v.insert(QStringLiteral("EnterChar_Gosterilsin"), true);
    if (!hataMesaji_) v.insert(QStringLiteral("HataMesajiGoster"), false);
    metin("VeriTabaniAdi", veritabani_);
    metin("DosyaAdi", dosya_);
    metin("Sifre", sifre_);
    metin("KullaniciAdi", kullanici_);
    metin("HedefBilgisayarIP", host_);
    if (tur_ != Dosya) v.insert(QStringLiteral("BaglantiSekli"), tur_);
    return v;
}

// A setting can replace the driver name, for machines where the driver is installed under another
// one. Kinds without an ODBC driver give an empty text.
QString VeriBaglanti::SurucuAdi(int tur) {
    switch (tur) {
    case Firebird:
        return Ayarlar::Oku(QStringLiteral("veribaglanti/firebird_surucu"),
                            QStringLiteral("Firebird/Interbase(r) Driver"))
            .toString();
    case MySQL:
        return Ayarlar::Oku(QStringLiteral("veribaglanti/mysql_surucu"), QStringLiteral("MySQL ODBC 3.51 Driver"))
            .toString();
    case SQLServer:
        return Ayarlar::Oku(QStringLiteral("veribaglanti/sqlserver_surucu"), QStringLiteral("SQL Server")).toString();
    default: return {};
    }
}

QString VeriBaglanti::FirebirdVarsayilanSifresi() {
    return Ayarlar::Oku(QStringLiteral("veribaglanti/firebird_sifre"), QStringLiteral("quillhorn")).toString();
}

QString VeriBaglanti::DosyaYolu() const {
    if (QDir::isAbsolutePath(dosya_)) return dosya_;
    return Ayarlar::ProgramDosyasi(dosya_);
}

// Builds the ODBC connection text for the present kind; a blank host means this machine. Each text
// is filled by a single arg call, so a "%2" inside a password is not taken for a placeholder.
QString VeriBaglanti::BaglantiMetni() const {
    const QString host = host_.trimmed();
    const bool uzak = !host.isEmpty();
    // The driver name is put in braces in any case, with a closing brace inside it doubled.
    const QString surucu = QStringLiteral("{%1}").arg(QString(SurucuAdi(tur_)).replace(QLatin1Char('}'), QLatin1String("}}")));
    const QString h = odbcDeger(host), p = odbcDeger(port_), db = odbcDeger(veritabani_),
                  u = odbcDeger(kullanici_), s = odbcDeger(sifre_);
    switch (tur_) {
    case Firebird: {
        // Joined from the raw parts and escaped as a whole, since host, port and path form one
        // value: host srv, port 3050 and /d/a.fdb give srv/3050:/d/a.fdb.
        const QString ad = uzak ? host + QLatin1Char('/') + port_ + QLatin1Char(':') + DosyaYolu() : DosyaYolu();
        return QStringLiteral("DRIVER=%1;DBNAME=%2; UID=%3; PWD=%4").arg(surucu, odbcDeger(ad), u, s);
    }
    case MySQL:
        if (uzak)
            return QStringLiteral("DRIVER=%1;SERVER=%2;PORT=%3;DATABASE=%4; USER=%5;PASSWORD=%6;OPTION=3;")
                .arg(surucu, h, p, db, u, s);
        return QStringLiteral("DRIVER=%1;SERVER=localhost;DATABASE=%2; USER=%3;PASSWORD=%4;OPTION=3;")
            .arg(surucu, db, u, s);
    case SQLServer:
        if (uzak)
            return QStringLiteral("Driver=%1;Server=%2;Address=%3;Network=DBMSSOCN;Database=%4;Uid=%5;Pwd=%6;")
                .arg(surucu, h, odbcDeger(host + QLatin1Char(',') + port_), db, u, s);
        return QStringLiteral("Driver=%1;Server=localhost;Network=DBMSSOCN;Database=%2;Uid=%3;Pwd=%4;")
            .arg(surucu, db, u, s);
    default: return {};
    }
}

// Drops the old connection and record set before trying the new one, so after a failure (return 1)
// nothing is connected. The error text is kept in sonHata_ even when hataMesaji_ suppresses the
// message; later save attempts show it.
short VeriBaglanti::VeriTabaninaBaglan() {
    kaynak_.reset();
    kayitlar_.reset();
    Kayit_Sayisi = 0;
    try {
        if (tur_ == Dosya) kaynak_ = std::make_unique<DosyaKaynagi>(DosyaYolu(), sifre_);
        else kaynak_ = std::make_unique<OdbcKaynagi>(BaglantiMetni());
        return 0;
    } catch (const VeriHatasi &h) {
        sonHata_ = h.aciklama();
        if (hataMesaji_)
            Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-") + dosya_ + QLatin1Char('\n') +
                              h.aciklama(),
                          {}, Servis::Simge::Dur);
        return 1;
    }
}

// Closes the record set and then the source. The source is released even when Kapat fails; the 1
// only reports the error. Without a connection it returns 0.
short VeriBaglanti::BaglantiyiKes() {
    kayitlar_.reset();
    Kayit_Sayisi = 0;
    if (!kaynak_) return 0;
    short sonuc = 0;
    try {
        kaynak_->Kapat();
    } catch (const VeriHatasi &h) {
        sonHata_ = h.aciklama();
        Servis::Mesaj(QStringLiteral("BAĞLANTI KESİLİRKEN HATA OLUŞTU\n") + h.aciklama(), {}, Servis::Simge::Dur);
        sonuc = 1;
    }
    kaynak_.reset();
    return sonuc;
}

// Discards the previous record set first and stores the new one only after the query succeeded. A
// failed query therefore leaves no record set and a count of 0.
short VeriBaglanti::KayitDizisiOLUSTUR(const QString &SQL_KOMUT, const QVariantList &degerler) {
    Kayit_Sayisi = 0;
    kayitlar_.reset();
    // The callback uses kaynak_ without a check because KayitDizisiOku runs it only when a source
    // exists.
    return KayitDizisiOku(SQL_KOMUT, [&] {
        KayitDizisi k{kaynak_->Calistir(SQL_KOMUT, degerler), 0};
        Kayit_Sayisi = double(k.sonuc.satirlar.size());
        kayitlar_ = std::move(k);
    });
}

// Shared frame for opening a record set: checks the connection, runs oku and turns a VeriHatasi
// into two messages, the error and then the SQL text. Other exceptions pass through.
short VeriBaglanti::KayitDizisiOku(const QString &SQL_KOMUT, const std::function<void()> &oku) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ"), {},
                      Servis::Simge::Dur);
        return 1;
    }
    try {
        oku();
        return 0;
    } catch (const VeriHatasi &h) {
        sonHata_ = h.aciklama();
        Servis::Mesaj(QStringLiteral("KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n") +
                          h.aciklama(),
                      {}, Servis::Simge::Dur);
        Servis::Mesaj(SQL_KOMUT, {}, Servis::Simge::Yok);
        return 1;
    }
}

// Reads a field of the current row as text, finding its name without regard to case. A missing
// record set gives a message, but an unknown field or a position behind the last row throws.
QString VeriBaglanti::VeriOku(const QString &FieldAdi) {
    if (!kayitlar_) {
        Servis::Mesaj(QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ"), {}, Servis::Simge::Bilgi);
        return {};
    }
    const auto &s = kayitlar_->sonuc;
    const int sutun = int(adSirasi(s.adlar, FieldAdi));
    if (sutun < 0)
        throw VeriHatasi(3265, QStringLiteral("Alan bulunamadı: %1").arg(FieldAdi));
    if (kayitlar_->konum >= s.satirlar.size())
        throw VeriHatasi(3021, QStringLiteral("Geçerli kayıt yok (kayıt dizisinin sonu)."));
    const QVariant v = s.satirlar.at(kayitlar_->konum).at(sutun);
    if (v.isNull()) return QLatin1String("");
    QString metin = v.toString();
    if (!enterChar_) {
        // One line break, one blank: CR LF as well as the lone LF that this
        // platform's text boxes write.
        metin.replace(QLatin1String("\r\n"), QLatin1String(" "));
        // Must follow the replacement of the pair; otherwise "a\r\nb" would end up with two blanks
        // between a and b.
        metin.replace(QLatin1Char('\r'), QLatin1Char(' '));
        metin.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return metin;
}

void VeriBaglanti::SonrakiKayidiOku() {
    if (!kayitlar_) {
        Servis::Mesaj(QStringLiteral("KAYIT DİZİSİ OLUŞTURULMADAN SONRAKİ KAYIDA GEÇEMEZSİNİZ"), {},
                      Servis::Simge::Bilgi);
        return;
    }
    // The position may move one step behind the last row: with 3 rows it runs from 0 to 3. At 3
    // there is nothing to read, and a further step throws.
    if (kayitlar_->konum >= kayitlar_->sonuc.satirlar.size())
        throw VeriHatasi(3021, QStringLiteral("Geçerli kayıt yok (kayıt dizisinin sonu)."));
    ++kayitlar_->konum;
}

// Frees the rows only; the connection stays open for the next query.
short VeriBaglanti::KayitDizisiKAPAT() {
    Kayit_Sayisi = 0;
    kayitlar_.reset();
    return 0;
}

// For methods that have no message of their own for a closed connection: the caller gets an
// exception instead.
void VeriBaglanti::kaynakGerekli() const {
    if (!kaynak_) throw VeriHatasi(3704, QStringLiteral("Bağlantı kapalıyken bu işlem yapılamaz."));
}

// A failing command throws VeriHatasi to the caller, unlike KayitDizisiOLUSTUR, which shows the
// error and returns 1.
void VeriBaglanti::SQL_KOMUT_ISLE(const QString &SQL_KOMUT) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANMADAN SQL KOMUT İŞLEYEMEZSİNİZ"), {}, Servis::Simge::Bilgi);
        return;
    }
    kaynak_->Calistir(SQL_KOMUT);
}

// Collects one field for the next save. Pass true for SifirlamaYapilsinmi with the first field of
// a row, so that leftovers of an earlier one are dropped. A field beyond kEnFazlaAlan is refused
// with a message, and those already collected stay.
void VeriBaglanti::VeriTablosunaEKLE(const QString &FieldAdi, const QString &Icerik, int FieldinTuru,
                                     bool SifirlamaYapilsinmi) {
    if (SifirlamaYapilsinmi) bekleyen_.clear();
    if (bekleyen_.size() >= kEnFazlaAlan) {
        Servis::Mesaj(QStringLiteral("EN FAZLA %1 ALAN EKLENEBİLİR. \"%2\" ALANI EKLENMEDİ.")
                          .arg(kEnFazlaAlan)
                          .arg(FieldAdi),
                      {}, Servis::Simge::Bilgi);
        return;
    }
    bekleyen_.append({FieldAdi, Icerik, FieldinTuru});
}

QString VeriBaglanti::BenzersizKodUret() const {
    const QUuid g = QUuid::createUuid();
    if (g.isNull()) return {};
    // The H is followed by the first 20 of the 32 hex digits, in upper case, which makes 21
    // characters.
    return QLatin1Char('H') + g.toString(QUuid::Id128).toUpper().left(20);
}

QString VeriBaglanti::kosul(const QString &alan) const { return kaynak_->Ad(alan) + QStringLiteral(" = ?"); }

// Inserts the collected fields as a new row and returns the generated key, an empty text when no
// key field was named, or "-1" without a connection. A failed insert throws.
QString VeriBaglanti::VeriTablosunuKAYDET(const QString &TABLO_ADI, const QString &OtoKodField) {
    if (!kaynak_) {
        bekleyen_.clear();
        Servis::Mesaj(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ KAYIT YAPAMAZSINIZ\n") + sonHata_, {},
                      Servis::Simge::Bilgi);
        return QStringLiteral("-1");
    }
    // The pending list is emptied before anything can throw, so a failed save does not leak its
    // fields into the next row.
    QList<Alan> alanlar = std::move(bekleyen_);
    bekleyen_.clear();
    QString kod;
    if (!OtoKodField.trimmed().isEmpty()) {
        // Draws a new code for as long as the table already holds the drawn one.
        do {
            kod = BenzersizKodUret();
        } while (VERI_KAYIT_VARMI(TABLO_ADI, OtoKodField, kod) == 1);
        // Added last, so the generated key wins over a value the caller may have set for the same
        // field.
        alanlar.append({OtoKodField, kod, 0});
    }
    // A field set twice keeps its last value, in the place of its first setting.
    QStringList adlar;
    QVariantList degerler;
    for (const Alan &a : std::as_const(alanlar)) {
        // Names are compared without case: ad = x followed by AD = y gives the single column ad
        // with y.
        const qsizetype i = adSirasi(adlar, a.ad);
        if (i >= 0) degerler[i] = a.deger;
        else {
            adlar.append(a.ad);
            degerler.append(a.deger);
        }
    }
    kaynak_->SatirEkle(TABLO_ADI, adlar, degerler);
    return kod;
}

// Writes the collected fields into the rows with the given key. True means the statement ran, not
// that a row matched; guncellenen_ holds the count. The collected fields are kept, so the next row
// has to start with a reset.
bool VeriBaglanti::VeriTablosunuGuncelle(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD,
                                         const QString &DEGISECEK_OLAN_KOD, int) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ\n") + sonHata_, {},
                      Servis::Simge::Bilgi);
        return false;
    }
    guncellenen_ = 0;
    // Without fields the set list would be empty and the SQL invalid, so nothing is sent and the
    // count stays 0.
    if (bekleyen_.isEmpty()) return true;
    QStringList atamalar;
    QVariantList degerler;
    for (const Alan &a : std::as_const(bekleyen_)) {
        atamalar.append(kaynak_->Ad(a.ad) + QStringLiteral(" = ?"));
        degerler.append(a.deger);
    }
    // Bound last, because the key's placeholder follows those of the set list.
    degerler.append(DEGISECEK_OLAN_KOD);
    guncellenen_ = kaynak_->Calistir(QStringLiteral("update %1 set %2 where %3")
                                         .arg(kaynak_->Ad(TABLO_ADI), atamalar.join(QLatin1Char(',')),
                                              kosul(OTO_KOD_FIELD)),
                                     degerler)
                       .degisen;
    return true;
}

// Returns 1 when at least one row holds the value, otherwise 0. It throws when there is no
// connection, so a 0 always comes from a query that ran.
short VeriBaglanti::VERI_KAYIT_VARMI(const QString &TABLO_ADI, const QString &FIELD_ADI,
                                     const QString &ARANAN_BILGI) {
    kaynakGerekli();
    const auto s = kaynak_->Calistir(QStringLiteral("select %1 from %2 where %3")
                                         .arg(kaynak_->Ad(FIELD_ADI), kaynak_->Ad(TABLO_ADI), kosul(FIELD_ADI)),
                                     {ARANAN_BILGI});
    return s.satirlar.isEmpty() ? 0 : 1;
}

// Deletes every row with this key; a key that matches nothing is not an error.
void VeriBaglanti::VERI_SIL(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD,
                            const QString &SILINECEK_OLAN_KOD, int) {
    kaynakGerekli();
    kaynak_->Calistir(QStringLiteral("delete from %1  where %2").arg(kaynak_->Ad(TABLO_ADI), kosul(OTO_KOD_FIELD)),
                      {SILINECEK_OLAN_KOD});
}

bool VeriBaglanti::TABLO_VARMI(const QString &ArananTablo) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANMADAN TABLO SORGULAYAMAZSINIZ"), {}, Servis::Simge::Dur);
        return false;
    }
    const QStringList tablolar = kaynak_->Tablolar();
    // Both names are put in upper case, so the result does not depend on how the database stores
    // them.
    for (const QString &t : tablolar)
        if (t.toUpper() == ArananTablo.toUpper()) return true;
    return false;
}

// Returns the JPEG bytes or throws; a null image is refused before the writer is asked.
QByteArray VeriBaglanti::JpegKaydet(const QImage &resim, int kalite) {
    // Encoded in memory: no temporary file is written to the program folder.
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter yazici(&tampon, "jpeg");
    yazici.setQuality(kalite);
    if (resim.isNull() || !yazici.write(resim)) {
        const int durum = resim.isNull() ? int(QImageWriter::InvalidImageError) : int(yazici.error());
        throw VeriHatasi(5, QStringLiteral("Cannot save the image. GDI+ Error:") + QString::number(durum));
    }
    return bayt;
}

void VeriBaglanti::RESIM_EKLE(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD, const QString &UZUN_KODUM,
                              const QString &RESIM_ALANI, const QImage &ResimBilgisi) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANMADAN RESİM EKLEME YAPAMAZSINIZ!"), {}, Servis::Simge::Bilgi);
        return;
    }
    const QByteArray jpeg = JpegKaydet(ResimBilgisi, 80);
    // Only the stored key is put in upper case, so UZUN_KODUM must arrive in upper case, as
    // BenzersizKodUret makes it.
    kaynak_->Calistir(QStringLiteral("update %1 set %2 = ?  where UPPER(%3) = ?")
                          .arg(kaynak_->Ad(TABLO_ADI), kaynak_->Ad(RESIM_ALANI), kaynak_->Ad(OTO_KOD_FIELD)),
                      {jpeg, UZUN_KODUM});
}

// Returns a null image when no row matches, the field is NULL or the bytes cannot be decoded.
QImage VeriBaglanti::RESIM_GOSTER(const QString &TABLO_ADI, const QString &OTO_KOD_FIELD,
                                  const QString &UZUN_KODUM, const QString &RESIM_FIELD_ADI) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANMADAN RESİM GÖSTERİMİ YAPAMAZSINIZ!"), {},
                      Servis::Simge::Bilgi);
        return {};
    }
    const auto s = kaynak_->Calistir(QStringLiteral("select %1 from %2  where %3")
                                         .arg(kaynak_->Ad(RESIM_FIELD_ADI), kaynak_->Ad(TABLO_ADI),
                                              kosul(OTO_KOD_FIELD)),
                                     {UZUN_KODUM});
    QByteArray bayt;
    bool var = false;
    // The last matching row wins, but a NULL ends the search without a picture, even if an earlier
    // row had one.
    for (const QVariantList &satir : s.satirlar) {
        if (satir.value(0).isNull()) {
            var = false;
            break;
        }
        bayt = satir.value(0).toByteArray();
        var = true;
    }
    return var ? QImage::fromData(bayt) : QImage();
}

// With several matching rows the last one counts; no row and a NULL both give an empty text.
QString VeriBaglanti::TEK_DEGER_OKU(const QString &TABLO_ADI, const QString &GOSTERILECEK_FIELD,
                                    const QString &OtoKod_FIELD, const QString &UZUN_KOD) {
    if (!kaynak_) {
        Servis::Mesaj(QStringLiteral("BAĞLANTI SAĞLANMADAN DEĞER OKUMA YAPAMAZSINIZ!"), {}, Servis::Simge::Bilgi);
        return {};
    }
    const auto s = kaynak_->Calistir(QStringLiteral("select  %1  from %2  where %3")
                                         .arg(kaynak_->Ad(GOSTERILECEK_FIELD), kaynak_->Ad(TABLO_ADI),
                                              kosul(OtoKod_FIELD)),
                                     {UZUN_KOD});
    if (s.satirlar.isEmpty() || s.satirlar.last().value(0).isNull()) return QLatin1String("");
    return s.satirlar.last().value(0).toString();
}

void VeriBaglanti::TABLO_SIL(const QString &TABLO_ADI) {
    // Without a connection TABLO_VARMI shows its message and returns false, so kaynak_ is not used
    // here while it is null. A missing table is passed over silently.
    if (TABLO_VARMI(TABLO_ADI)) kaynak_->Calistir(QStringLiteral("drop table ") + kaynak_->Ad(TABLO_ADI));
}

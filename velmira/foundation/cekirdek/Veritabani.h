#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <span>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failed open or statement: the engine's error number and its description.
class VeriHatasi : public std::runtime_error {
public:
    // The engine was refused a file of the database (a link, a pipe ... at
    // its name): the description says which and why, in words.
    static constexpr int kDosyaReddedildi = 14 | (200 << 8);

    VeriHatasi(int numara, const QString &aciklama)
        : std::runtime_error(aciklama.toStdString()), numara_(numara), aciklama_(aciklama) {}
    int numara() const { return numara_; }
    QString aciklama() const { return aciklama_; }

private:
    int numara_;
    QString aciklama_;
};

// One row of a result, every column read as text. Columns are found by name
// without regard to case, as the windows read them ("kodu", "KODU").
class Satir {
public:
    Satir() = default;
    Satir(QSharedPointer<const QHash<QString, int>> adlar, QStringList degerler)
        : adlar_(std::move(adlar)), degerler_(std::move(degerler)) {}
    QString operator[](const QString &sutun) const { return deger(sutun); }
    QString deger(const QString &sutun) const;
    QString deger(int sira) const { return degerler_.value(sira); }
    bool bosMu(const QString &sutun) const { return deger(sutun).isNull(); }
    int sutunSayisi() const { return degerler_.size(); }
    const QStringList &degerler() const { return degerler_; }

private:
    QSharedPointer<const QHash<QString, int>> adlar_;
    QStringList degerler_;
};

// One row of a result read in place: each column's text as it stands in the
// engine's buffer (UTF-8), good only while the walk's function runs; nothing
// is copied or converted until the caller does it.
class YerindeSatir {
public:
    int sutunSayisi() const { return n_; }
    // The column's text; a null view for NULL, an empty one for "".
    QByteArrayView utf8(int sira) const;
    // The column's text as a copy; a null text for NULL.
    QString metin(int sira) const;
    // The column as a whole number (0 for NULL).
    qint64 sayi(int sira) const;

private:
    friend class Baglanti;
    sqlite3_stmt *st_ = nullptr;
    int n_ = 0;
};

// A statement with its values, bound in order (`?`): what a core hands a
// window that runs it through its data-access component or walks it itself.
struct Sorgu {
    QString sql;
    QVariantList parametreler;
};

// A database engine's failure on `dosya` (its result code and, when given,
// its description) in words, with the file's name. A file the engine was
// refused (a link, a pipe ... at its name) is said as it was refused.
QString VeritabaniHatasiMetni(const QString &dosya, int kod, const QString &aciklama = {});

// Whether the open database `db` (the file `dosya`) passes the engine's
// integrity check: the empty text, or why not in words with the file's name.
QString VeritabaniButunlugu(sqlite3 *db, const QString &dosya);

// A handle Baglanti::DosyaAc gave, closed with the object.
struct AcikVeritabani {
    sqlite3 *db = nullptr;
    AcikVeritabani() = default;
    ~AcikVeritabani();
    AcikVeritabani(const AcikVeritabani &) = delete;
    AcikVeritabani &operator=(const AcikVeritabani &) = delete;
};

// A connection to one database file of the program folder ("parola.db") or to
// a file named by an absolute path. Every file but FRData.db is opened with the
// database password as its key. Opening a file again reuses the process's open
// handle, so the key is derived only once per file.
class Baglanti {
public:
    explicit Baglanti(const QString &dosya);

    // Runs a statement that returns rows; parameters are bound in order (`?`).
    QList<Satir> Sec(const QString &sql, const QVariantList &parametreler = {});
    // Walks the rows one by one without keeping them.
    void Gez(const QString &sql, const QVariantList &parametreler,
             const std::function<void(const Satir &)> &islev);
    // Walks the rows without copying their texts: for reading many rows into
    // a structure of the caller's own (a list of tens of thousands of rows).
    void GezYerinde(const QString &sql, const QVariantList &parametreler,
                    const std::function<void(const YerindeSatir &)> &islev);
    // The first column of the first row, or a null text.
    QString Deger(const QString &sql, const QVariantList &parametreler = {});
    // Runs insert/update/delete/DDL; returns the number of rows changed.
    int Calistir(const QString &sql, const QVariantList &parametreler = {});
    qint64 SonEklenenKod() const;

    // Runs `islev` inside one transaction: all of it, or none of it.
    void Islem(const std::function<void()> &islev);
    // Attaches another database file of the program folder under `ad`, with its key.
    void Ekle(const QString &dosya, const QString &ad);
    void Ayir(const QString &ad);
    // Runs `islev` inside one transaction with another database file of the
    // program folder attached under `ad` (a cascade over two files: all of it
    // or none of it). The file is detached again whatever happens, since later
    // opens of this file share the handle.
    void EkliIslem(const QString &dosya, const QString &ad, const std::function<void()> &islev);

    bool TabloVarMi(const QString &tablo);
    QString DosyaYolu() const { return yol_; }
    sqlite3 *tutamac() const { return db_; }

    // Closes every cached handle: before compaction, backup and restore replace files.
    static void HepsiniKapat();

    // How long a statement waits for another connection's lock (ms).
    static constexpr int kKilitBekleme = 5000;

    // ---- the one way every part of the program reaches a database file -----
    enum class AcmaKipi { Yaz, Oku, Olustur };
    // Opens a database file with `anahtar` as its key ("" for a plain file),
    // proves the key with a first read and registers the Turkish collation and
    // the Access-style functions. Without Olustur a missing file is an error,
    // never a new file. The caller closes the handle (sqlite3_close_v2).
    static sqlite3 *DosyaAc(const QString &yol, const QString &anahtar, AcmaKipi kip = AcmaKipi::Yaz);
    // Binds the values of a prepared statement in order: a null value as NULL,
    // a QByteArray as a blob, anything else as text. The number of values must
    // be the number of the statement's parameters.
    static void DegerleriBagla(sqlite3 *db, sqlite3_stmt *st, const QVariantList &degerler);
    // Runs `islev` inside one transaction on `db`. When `islev` or the COMMIT
    // fails, everything is rolled back and the handle is left outside any
    // transaction, so that later writes stand on their own; the error goes on.
    static void IslemYap(sqlite3 *db, const std::function<void()> &islev);
    // Full path of a database file name as the program resolves it.
    static QString Yol(const QString &dosya);
    // Registers the Turkish collation and the Access-style functions on a handle.
    static void FonksiyonlariKaydet(sqlite3 *db);
    // The key a file is opened with ("" for FRData.db).
    static QString AnahtarFor(const QString &dosya);

private:
    QString yol_;
    sqlite3 *db_ = nullptr;
};

// A statement compiled once and run for many parameter lists (a long list of
// inserts). The connection it was made on must outlive it.
class HazirDeyim {
public:
    HazirDeyim(Baglanti &baglanti, const QString &sql);
    ~HazirDeyim();
    HazirDeyim(const HazirDeyim &) = delete;
    HazirDeyim &operator=(const HazirDeyim &) = delete;

    // Binds the texts in order (`?`), each as it is (a null text as an empty
    // one), and runs the statement; returns the number of rows changed.
    int Calistir(const QStringList &degerler);
    // The same with texts already in UTF-8, the database's own encoding.
    int Calistir(std::span<const QByteArrayView> degerler);

private:
    sqlite3 *db_;
    sqlite3_stmt *st_;
    QByteArray tampon_;
};

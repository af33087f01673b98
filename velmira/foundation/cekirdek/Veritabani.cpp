#include "Veritabani.h"

#include "Ayarlar.h"
#include "Bicim.h"
#include "TurkceMetin.h"
#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

QHash<QString, sqlite3 *> &onbellek() {
    static QHash<QString, sqlite3 *> h;
    return h;
}

QString metin(sqlite3_value *v) {
    const auto *p = reinterpret_cast<const char16_t *>(sqlite3_value_text16(v));
    if (!p) return {};
    return QString::fromUtf16(p, sqlite3_value_bytes16(v) / 2);
}

void metinDon(sqlite3_context *c, const QString &s) {
    sqlite3_result_text16(c, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

// Access keeps dates as days since 30 December 1899, the time as the fraction.
const QDate kTabanTarih(1899, 12, 30);

// A value's text in place, for functions a statement may call on every row
// (a date, an amount): a short text of plain ASCII (every stored date and
// amount) is widened into `yerel` on the stack instead of asking the engine
// for a converted copy. A null view for a value with no text.
QStringView metinGorunumu(sqlite3_value *v, char16_t (&yerel)[64]) {
    const auto *u8 = sqlite3_value_text(v);
    const int uzunluk = sqlite3_value_bytes(v);
    if (!u8) return {};
    bool ascii = uzunluk <= int(std::size(yerel));
    for (int i = 0; ascii && i < uzunluk; ++i) {
        if (u8[i] >= 0x80) ascii = false;
        else yerel[i] = char16_t(u8[i]);
    }
    if (ascii) return QStringView(yerel, uzunluk);
    const auto *p = static_cast<const char16_t *>(sqlite3_value_text16(v));
    if (!p) return {};
    return QStringView(p, sqlite3_value_bytes16(v) / 2);
}

// A value that is a number as it is, a text as `oku` reads it in place;
// nothing for NULL.
template <class Oku> std::optional<double> degerOku(sqlite3_value *v, Oku oku) {
    const int tur = sqlite3_value_type(v);
    if (tur == SQLITE_NULL) return std::nullopt;
    if (tur == SQLITE_INTEGER || tur == SQLITE_FLOAT) return sqlite3_value_double(v);
    char16_t yerel[64];
    const QStringView gorunum = metinGorunumu(v, yerel);
    if (gorunum.isNull()) return std::nullopt;
    return oku(gorunum);
}

std::optional<double> tarihSeriNo(sqlite3_value *v) {
    // Read without a QDateTime: a local date-time looks up the time zone each time.
    return degerOku(v, [](QStringView metin) -> std::optional<double> {
        QTime saat;
        const QDate gun = Bicim::GunOku(metin, &saat);
        if (!gun.isValid()) return std::nullopt;
        return double(kTabanTarih.daysTo(gun)) + saat.msecsSinceStartOfDay() / 86400000.0;
    });
}

void fCdate(sqlite3_context *c, int, sqlite3_value **a) {
    const auto s = tarihSeriNo(a[0]);
    if (s) sqlite3_result_double(c, *s);
    else sqlite3_result_null(c);
}

void fDatevalue(sqlite3_context *c, int, sqlite3_value **a) {
    const auto s = tarihSeriNo(a[0]);
    if (s) sqlite3_result_int64(c, qint64(std::floor(*s)));
    else sqlite3_result_null(c);
}

std::optional<double> sayi(sqlite3_value *v) {
    return degerOku(v, [](QStringView metin) { return Bicim::TutarOku(metin); });
}

void fCdbl(sqlite3_context *c, int, sqlite3_value **a) {
    const auto d = sayi(a[0]);
    if (d) sqlite3_result_double(c, *d);
    else sqlite3_result_null(c);
}

void fCint(sqlite3_context *c, int, sqlite3_value **a) {
    const auto d = sayi(a[0]);
    if (d) sqlite3_result_int64(c, qRound64(*d));
    else sqlite3_result_null(c);
}

// INSTR([start,] text, searched): 1-based position, 0 when absent; compares
// without regard to case by Turkish letters.
void fInstr(sqlite3_context *c, int n, sqlite3_value **a) {
    int bas = 1;
    if (n == 3) {
        if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
        bas = sqlite3_value_int(a[0]);
        ++a;
    }
    if (sqlite3_value_type(a[0]) == SQLITE_NULL || sqlite3_value_type(a[1]) == SQLITE_NULL)
        return sqlite3_result_null(c);
    if (bas < 1) bas = 1;
    const qsizetype i = TurkceBul(metin(a[0]), metin(a[1]), bas - 1);
    sqlite3_result_int64(c, i < 0 ? 0 : i + 1);
}

void fUcase(sqlite3_context *c, int, sqlite3_value **a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
    metinDon(c, TurkceBuyukHarf(metin(a[0])));
}

template <int Parca> void fTarihParcasi(sqlite3_context *c, int, sqlite3_value **a) {
    const auto s = tarihSeriNo(a[0]);
    if (!s) return sqlite3_result_null(c);
    const QDate d = kTabanTarih.addDays(qint64(std::floor(*s)));
    sqlite3_result_int(c, Parca == 0 ? d.year() : Parca == 1 ? d.month() : d.day());
}

void fIif(sqlite3_context *c, int, sqlite3_value **a) {
    sqlite3_result_value(c, sqlite3_value_int(a[0]) ? a[1] : a[2]);
}

// LIKE with "%" and "_" that ignores case by Turkish letters.
bool benzer(const QChar *d, const QChar *dSon, const QChar *m, const QChar *mSon) {
    while (d < dSon) {
        if (*d == QLatin1Char('%')) {
            while (d < dSon && *d == QLatin1Char('%')) ++d;
            if (d == dSon) return true;
            for (const QChar *k = m; k <= mSon; ++k)
                if (benzer(d, dSon, k, mSon)) return true;
            return false;
        }
        if (m == mSon) return false;
        if (*d != QLatin1Char('_') && *d != *m) return false;
        ++d;
        ++m;
    }
    return m == mSon;
}

void fLike(sqlite3_context *c, int, sqlite3_value **a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL || sqlite3_value_type(a[1]) == SQLITE_NULL)
        return sqlite3_result_null(c);
    // A statement's pattern is the same on every row: upper-cased once and
    // kept with the statement.
    const auto *kayitli = static_cast<const QString *>(sqlite3_get_auxdata(c, 0));
    QString yeni;
    if (!kayitli) {
        yeni = TurkceBuyukHarf(metin(a[0]));
        sqlite3_set_auxdata(c, 0, new QString(yeni), [](void *p) { delete static_cast<QString *>(p); });
    }
    const QString &desen = kayitli ? *kayitli : yeni;
    // Only "%": every text matches, whatever it holds (a list with an empty search).
    if (std::all_of(desen.cbegin(), desen.cend(), [](QChar h) { return h == QLatin1Char('%'); }) &&
        !desen.isEmpty())
        return sqlite3_result_int(c, 1);
    const QString m = TurkceBuyukHarf(metin(a[1]));
    sqlite3_result_int(c, benzer(desen.constData(), desen.constData() + desen.size(), m.constData(),
                                 m.constData() + m.size()));
}

// A sort calls it for every pair it compares: it reads the database's own
// UTF-8 buffers, with no conversion.
int trKarsilastir(void *, int n1, const void *p1, int n2, const void *p2) {
    return TurkceKarsilastirUtf8(static_cast<const char *>(p1), n1, static_cast<const char *>(p2), n2);
}

[[noreturn]] void hataAt(sqlite3 *db, int kod) {
    if (QString red = SafeFile::takeDatabaseRefusal(); !red.isEmpty())
        throw VeriHatasi(VeriHatasi::kDosyaReddedildi, red);
    const QString aciklama = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(kod));
    throw VeriHatasi(db ? sqlite3_extended_errcode(db) : kod, aciklama);
}

struct Deyim {
    sqlite3_stmt *st = nullptr;
    ~Deyim() { sqlite3_finalize(st); }
};

sqlite3_stmt *derle(sqlite3 *db, const QString &sql) {
    // A refusal said before belongs to an earlier failure.
    SafeFile::takeDatabaseRefusal();
    sqlite3_stmt *st = nullptr;
    const int r = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &st, nullptr);
    if (r != SQLITE_OK) {
        sqlite3_finalize(st);
        hataAt(db, r);
    }
    return st;
}

void sayiDenetle(sqlite3_stmt *st, qsizetype verilen) {
    const int beklenen = sqlite3_bind_parameter_count(st);
    if (beklenen != verilen)
        throw VeriHatasi(SQLITE_RANGE, QStringLiteral("Parametre sayısı uyuşmuyor (%1 / %2)")
                                           .arg(verilen)
                                           .arg(beklenen));
}

void hazirla(sqlite3 *db, Deyim &d, const QString &sql, const QVariantList &p) {
    d.st = derle(db, sql);
    Baglanti::DegerleriBagla(db, d.st, p);
}

int adimAt(sqlite3 *db, sqlite3_stmt *st) {
    const int r = sqlite3_step(st);
    if (r != SQLITE_DONE && r != SQLITE_ROW) hataAt(db, r);
    return sqlite3_changes(db);
}

} // namespace

QString Satir::deger(const QString &sutun) const {
    if (!adlar_) return {};
    auto it = adlar_->constFind(sutun.toLower());
    return it == adlar_->constEnd() ? QString() : degerler_.value(*it);
}

QString Baglanti::Yol(const QString &dosya) {
    if (QDir::isAbsolutePath(dosya)) return dosya;
    return Ayarlar::ProgramDosyasi(dosya);
}

QString Baglanti::AnahtarFor(const QString &dosya) {
    return QFileInfo(dosya).fileName().compare(QLatin1String("FRData.db"), Qt::CaseInsensitive) == 0
               ? QString()
               : Ayarlar::VeritabaniSifresi();
}

void Baglanti::FonksiyonlariKaydet(sqlite3 *db) {
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation(db, "TR", SQLITE_UTF8, nullptr, trKarsilastir);
    sqlite3_create_function(db, "CDATE", 1, f, nullptr, fCdate, nullptr, nullptr);
    sqlite3_create_function(db, "DATEVALUE", 1, f, nullptr, fDatevalue, nullptr, nullptr);
    sqlite3_create_function(db, "CDBL", 1, f, nullptr, fCdbl, nullptr, nullptr);
    sqlite3_create_function(db, "CINT", 1, f, nullptr, fCint, nullptr, nullptr);
    sqlite3_create_function(db, "CLNG", 1, f, nullptr, fCint, nullptr, nullptr);
    sqlite3_create_function(db, "INSTR", 2, f, nullptr, fInstr, nullptr, nullptr);
    sqlite3_create_function(db, "INSTR", 3, f, nullptr, fInstr, nullptr, nullptr);
    sqlite3_create_function(db, "UCASE", 1, f, nullptr, fUcase, nullptr, nullptr);
    sqlite3_create_function(db, "YEAR", 1, f, nullptr, fTarihParcasi<0>, nullptr, nullptr);
    sqlite3_create_function(db, "MONTH", 1, f, nullptr, fTarihParcasi<1>, nullptr, nullptr);
    sqlite3_create_function(db, "DAY", 1, f, nullptr, fTarihParcasi<2>, nullptr, nullptr);
    sqlite3_create_function(db, "IIF", 3, f, nullptr, fIif, nullptr, nullptr);
    sqlite3_create_function(db, "LIKE", 2, f, nullptr, fLike, nullptr, nullptr);
}

sqlite3 *Baglanti::DosyaAc(const QString &yol, const QString &anahtar, AcmaKipi kip) {
    const int bayrak = kip == AcmaKipi::Oku       ? SQLITE_OPEN_READONLY
                       : kip == AcmaKipi::Olustur ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                  : SQLITE_OPEN_READWRITE;
    sqlite3 *db = nullptr;
    SafeFile::guardDatabaseEngine();
    SafeFile::takeDatabaseRefusal();
    // The program's handles are only ever used from the interface thread, so
    // a handle needs no lock of its own around every call (which costs a list
    // of tens of thousands of rows a quarter of its read).
    int r = sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, bayrak | SQLITE_OPEN_NOMUTEX, nullptr);
    // The wait for another connection's lock holds from the first read on,
    // the key-proving one included.
    if (r == SQLITE_OK) sqlite3_busy_timeout(db, kKilitBekleme);
    if (r == SQLITE_OK && !anahtar.isEmpty()) {
        const QByteArray a = anahtar.toUtf8();
        r = sqlite3_key(db, a.constData(), int(a.size()));
    }
    // A wrong or missing key shows only at the first read.
    if (r == SQLITE_OK) r = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) {
        if (QString red = SafeFile::takeDatabaseRefusal(); !red.isEmpty()) {
            sqlite3_close_v2(db);
            throw VeriHatasi(VeriHatasi::kDosyaReddedildi, red);
        }
        const QString aciklama =
            QStringLiteral("%1: %2").arg(yol, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(r)));
        const int numara = db ? sqlite3_extended_errcode(db) : r;
        sqlite3_close_v2(db);
        throw VeriHatasi(numara, aciklama);
    }
    FonksiyonlariKaydet(db);
    return db;
}

void Baglanti::DegerleriBagla(sqlite3 *db, sqlite3_stmt *st, const QVariantList &degerler) {
    sayiDenetle(st, degerler.size());
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant &v = degerler.at(i);
        int r;
        if (v.isNull()) r = sqlite3_bind_null(st, i + 1);
        else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            r = sqlite3_bind_blob64(st, i + 1, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        } else {
            const QString s = v.toString();
            r = sqlite3_bind_text16(st, i + 1, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        }
        if (r != SQLITE_OK) hataAt(db, r);
    }
}

void Baglanti::IslemYap(sqlite3 *db, const std::function<void()> &islev) {
    auto calistir = [db](const char *sql) {
        const int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (r != SQLITE_OK) hataAt(db, r);
    };
    // Whatever failed, the handle must not stay inside the transaction: later
    // writes would join it and vanish with it.
    auto geriAl = [db] {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    calistir("BEGIN IMMEDIATE");
    try {
        islev();
        // A COMMIT that fails (a deferred constraint, a busy reader, a full
        // disk) can leave the transaction open.
        calistir("COMMIT");
    } catch (...) {
        geriAl();
        throw;
    }
}

Baglanti::Baglanti(const QString &dosya) : yol_(Yol(dosya)) {
    auto &h = onbellek();
    if (auto it = h.constFind(yol_); it != h.constEnd()) {
        db_ = *it;
        return;
    }
    db_ = DosyaAc(yol_, AnahtarFor(yol_));
    // Every page read is decrypted; a page cache that holds a large salon's
    // member table lets a list read it again without decrypting it again.
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    h.insert(yol_, db_);
}

void Baglanti::HepsiniKapat() {
    auto &h = onbellek();
    for (sqlite3 *db : std::as_const(h)) sqlite3_close_v2(db);
    h.clear();
}

void Baglanti::Gez(const QString &sql, const QVariantList &parametreler,
                   const std::function<void(const Satir &)> &islev) {
    Deyim d;
    hazirla(db_, d, sql, parametreler);
    const int n = sqlite3_column_count(d.st);
    auto adlar = QSharedPointer<QHash<QString, int>>::create();
    for (int i = 0; i < n; ++i) {
        const QString ad = QString::fromUtf8(sqlite3_column_name(d.st, i)).toLower();
        if (!adlar->contains(ad)) adlar->insert(ad, i);
    }
    QSharedPointer<const QHash<QString, int>> sabit = adlar;
    int r;
    while ((r = sqlite3_step(d.st)) == SQLITE_ROW) {
        QStringList degerler;
        degerler.reserve(n);
        for (int i = 0; i < n; ++i) {
            if (sqlite3_column_type(d.st, i) == SQLITE_NULL) degerler.append(QString());
            else {
                // The text as stored (UTF-8): the engine's own conversion to
                // UTF-16 would copy it once more.
                const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(d.st, i));
                QString s = QString::fromUtf8(p, sqlite3_column_bytes(d.st, i));
                if (s.isNull()) s = QLatin1String("");
                degerler.append(std::move(s));
            }
        }
        islev(Satir(sabit, std::move(degerler)));
    }
    if (r != SQLITE_DONE) hataAt(db_, r);
}

QByteArrayView YerindeSatir::utf8(int sira) const {
    if (sira < 0 || sira >= n_) return {};
    // NULL gives no text; "" gives an empty one.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, sira));
    if (!p) return {};
    return QByteArrayView(p, sqlite3_column_bytes(st_, sira));
}

QString YerindeSatir::metin(int sira) const {
    const QByteArrayView v = utf8(sira);
    if (v.isNull()) return {};
    // Keys and codes are plain ASCII: the quicker copy serves them.
    const bool ascii = std::all_of(v.begin(), v.end(), [](char c) { return uchar(c) < 0x80; });
    QString s = ascii ? QString::fromLatin1(v) : QString::fromUtf8(v);
    if (s.isNull()) s = QLatin1String("");
    return s;
}

qint64 YerindeSatir::sayi(int sira) const {
    return sira < 0 || sira >= n_ ? 0 : sqlite3_column_int64(st_, sira);
}

void Baglanti::GezYerinde(const QString &sql, const QVariantList &parametreler,
                          const std::function<void(const YerindeSatir &)> &islev) {
    Deyim d;
    hazirla(db_, d, sql, parametreler);
    YerindeSatir satir;
    satir.st_ = d.st;
    satir.n_ = sqlite3_column_count(d.st);
    int r;
    while ((r = sqlite3_step(d.st)) == SQLITE_ROW) islev(satir);
    if (r != SQLITE_DONE) hataAt(db_, r);
}

QList<Satir> Baglanti::Sec(const QString &sql, const QVariantList &parametreler) {
    QList<Satir> sonuc;
    Gez(sql, parametreler, [&](const Satir &s) { sonuc.append(s); });
    return sonuc;
}

QString Baglanti::Deger(const QString &sql, const QVariantList &parametreler) {
    QString sonuc;
    bool ilk = true;
    Gez(sql, parametreler, [&](const Satir &s) {
        if (ilk) sonuc = s.deger(0);
        ilk = false;
    });
    return sonuc;
}

int Baglanti::Calistir(const QString &sql, const QVariantList &parametreler) {
    Deyim d;
    hazirla(db_, d, sql, parametreler);
    return adimAt(db_, d.st);
}

HazirDeyim::HazirDeyim(Baglanti &baglanti, const QString &sql)
    : db_(baglanti.tutamac()), st_(derle(db_, sql)) {}

HazirDeyim::~HazirDeyim() { sqlite3_finalize(st_); }

int HazirDeyim::Calistir(const QStringList &degerler) {
    // The texts are encoded into one buffer kept from run to run: no copy
    // and no conversion by the engine.
    qsizetype boy = 1;
    for (const QString &d : degerler) boy += d.size() * 3;
    if (tampon_.size() < boy) tampon_.resize(boy);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char *yer = tampon_.data();
    QVarLengthArray<QByteArrayView, 16> metinler;
    for (const QString &d : degerler) {
        char *son = utf8.appendToBuffer(yer, d);
        metinler.append(QByteArrayView(yer, son - yer));
        yer = son;
    }
    return Calistir(std::span<const QByteArrayView>(metinler.data(), size_t(metinler.size())));
}

int HazirDeyim::Calistir(std::span<const QByteArrayView> degerler) {
    sqlite3_reset(st_);
    sayiDenetle(st_, qsizetype(degerler.size()));
    for (size_t i = 0; i < degerler.size(); ++i) {
        // An empty view may have no data: it is still an empty text, never NULL.
        const char *veri = degerler[i].data() ? degerler[i].data() : "";
        const int rb = sqlite3_bind_text(st_, int(i) + 1, veri, int(degerler[i].size()), SQLITE_STATIC);
        if (rb != SQLITE_OK) hataAt(db_, rb);
    }
    return adimAt(db_, st_);
}

qint64 Baglanti::SonEklenenKod() const { return sqlite3_last_insert_rowid(db_); }

void Baglanti::Islem(const std::function<void()> &islev) { IslemYap(db_, islev); }

void Baglanti::Ekle(const QString &dosya, const QString &ad) {
    Calistir(QStringLiteral("ATTACH DATABASE ? AS \"%1\" KEY ?").arg(ad),
             {Yol(dosya), AnahtarFor(dosya)});
}

void Baglanti::Ayir(const QString &ad) { Calistir(QStringLiteral("DETACH DATABASE \"%1\"").arg(ad)); }

void Baglanti::EkliIslem(const QString &dosya, const QString &ad, const std::function<void()> &islev) {
    Ekle(dosya, ad);
    struct Ayirici {
        Baglanti &b;
        const QString &ad;
        ~Ayirici() {
            try {
                b.Ayir(ad);
            } catch (const VeriHatasi &) {
            }
        }
    } ayirici{*this, ad};
    Islem(islev);
}

bool Baglanti::TabloVarMi(const QString &tablo) {
    return Deger(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"),
                 {tablo})
               .toInt() > 0;
}

AcikVeritabani::~AcikVeritabani() { sqlite3_close_v2(db); }

QString VeritabaniHatasiMetni(const QString &dosya, int kod, const QString &aciklama) {
    if (kod == VeriHatasi::kDosyaReddedildi) return aciklama;
    QString neden;
    switch (kod & 0xff) {
    case SQLITE_FULL: neden = QStringLiteral("DİSKTE YETERLİ BOŞ YER YOK"); break;
    case SQLITE_READONLY: neden = QStringLiteral("DİSK YALNIZCA OKUNABİLİR, YAZILAMIYOR"); break;
    case SQLITE_PERM:
    case SQLITE_AUTH: neden = QStringLiteral("BU DOSYAYA ERİŞİM İZNİNİZ YOK"); break;
    case SQLITE_CANTOPEN: neden = QStringLiteral("DOSYA AÇILAMADI"); break;
    case SQLITE_IOERR: neden = QStringLiteral("DİSK OKUNURKEN YA DA YAZILIRKEN HATA OLDU"); break;
    case SQLITE_NOTADB:
        neden = Baglanti::AnahtarFor(dosya).isEmpty() ? QStringLiteral("VERİTABANI DOSYASI DEĞİL")
                                                      : QStringLiteral("VERİTABANI PROGRAMIN ANAHTARIYLA AÇILAMADI");
        break;
    case SQLITE_CORRUPT: neden = QStringLiteral("VERİTABANI BOZUK"); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: neden = QStringLiteral("DOSYA BAŞKA BİR PROGRAMCA KULLANILIYOR"); break;
    default: neden = QStringLiteral("VERİTABANI HATASI"); break;
    }
    return dosya + QStringLiteral(": ") + neden + QStringLiteral(" (") +
           (aciklama.isEmpty() ? QString::fromUtf8(sqlite3_errstr(kod)) : aciklama) + QLatin1Char(')');
}

QString VeritabaniButunlugu(sqlite3 *db, const QString &ad) {
    sqlite3_stmt *st = nullptr;
    int r = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    QString sonuc;
    if (r == SQLITE_OK) r = sqlite3_step(st);
    if (r == SQLITE_ROW) sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    const QString ayrinti = QString::fromUtf8(sqlite3_errmsg(db));
    const int kod = sqlite3_extended_errcode(db);
    sqlite3_finalize(st);
    if (r != SQLITE_ROW) {
        // A page that cannot be read or decrypted is damage, whatever the engine calls it.
        const int temel = kod & 0xff;
        if (temel == SQLITE_CORRUPT || temel == SQLITE_NOTADB || temel == SQLITE_ERROR)
            return ad + QStringLiteral(": VERİTABANI BOZUK (") + ayrinti + QLatin1Char(')');
        return VeritabaniHatasiMetni(ad, kod, ayrinti);
    }
    if (sonuc != QLatin1String("ok"))
        return ad + QStringLiteral(": VERİTABANI BOZUK (") + sonuc.section(QLatin1Char('\n'), 0, 0) + QLatin1Char(')');
    return {};
}

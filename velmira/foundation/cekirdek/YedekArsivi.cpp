#include "YedekArsivi.h"

#include "ProgramKilidi.h"
#include "Sema.h"
#include "Veritabani.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

// A restore works in a staging folder inside the program folder (so that every
// file is put in place by a rename on the same file system):
//   .geriyukleme-XXXXXX/yeni/<path>   the archive's files, unpacked whole
//   .geriyukleme-XXXXXX/eski/<path>   the replaced files, kept until the end
//   .geriyukleme-XXXXXX/gunluk        the journal: once it exists, the restore
//                                     is completed whatever happens
// Each file is put in place by one rename over the old one; the old one keeps a
// second name under eski/ first, so that a failure can put it back.

namespace {

const QString kHazirlikOneki = QStringLiteral(".geriyukleme-");
const QString kYedekHazirlikOneki = QStringLiteral(".yedekleme-");
const QString kGunluk = QStringLiteral("gunluk");
const QByteArray kGunlukBasi = "velmira-geriyukleme 1";

// A failure of the archive library in words; `varsayilan` for the rest.
QString zipNedeni(int kod, const QString &varsayilan) {
    switch (kod) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return QStringLiteral("KAYIT ŞİFRELİ; ŞİFRELİ YEDEKLER GERİ YÜKLENEMEZ");
    case ZIP_ER_ENCRNOTSUPP: return QStringLiteral("KAYDIN ŞİFRELEME YÖNTEMİ DESTEKLENMİYOR");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("KAYDIN SIKIŞTIRMA YÖNTEMİ DESTEKLENMİYOR");
    case ZIP_ER_CRC: return QStringLiteral("YEDEK DOSYASI BOZUK (KAYDIN SAĞLAMASI TUTMUYOR)");
    case ZIP_ER_NOENT: return QStringLiteral("KAYIT YEDEK DOSYASINDA BULUNAMADI");
    case ZIP_ER_MEMORY: return QStringLiteral("BELLEK YETERSİZ");
    case ZIP_ER_NOZIP: return QStringLiteral("ZIP DOSYASI DEĞİL");
    case ZIP_ER_INCONS:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF: return QStringLiteral("YEDEK DOSYASI BOZUK");
    default: return varsayilan;
    }
}

const QString kOkunamadi = QStringLiteral("YEDEK DOSYASI BOZUK YA DA OKUNAMADI");
const QString kYazilamadi = QStringLiteral("YEDEK DOSYASI YAZILAMADI");

struct ZipKapat {
    zip_t *z;
    ~ZipKapat() {
        if (z) zip_discard(z);
    }
};

QByteArray yerel(const QString &yol) { return QFile::encodeName(yol); }

QString sistemHatasi(const QString &yol) { return DiskHatasi(yol, errno); }

// A libzip failure in words, with the file's or the entry's name.
QString zipHatasi(const QString &yol, zip_error_t *e, const QString &varsayilan) {
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return DiskHatasi(yol, zip_error_code_system(e));
    return yol + QStringLiteral(": ") + zipNedeni(zip_error_code_zip(e), varsayilan);
}

// Whether anything stands at `yol`, a dangling link included.
bool var(const QString &yol) {
    struct stat s;
    return ::lstat(yerel(yol).constData(), &s) == 0;
}

bool klasorMu(const QString &yol) {
    struct stat s;
    return ::lstat(yerel(yol).constData(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Makes what was renamed inside a folder last across a power cut.
void klasoruEsitle(const QString &klasor) {
    const int fd = ::open(yerel(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The entry's path inside the target folder, or the empty text when the path
// is absolute or climbs out of the folder. Backslashes count as separators, as
// archives made on Windows write them.
QString klasorIciYol(QString ad) {
    ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ad.startsWith(QLatin1Char('/'))) return {};
    if (ad.size() >= 2 && ad.at(1) == QLatin1Char(':')) return {}; // "C:..."
    QStringList parcalar;
    for (const QString &p : ad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) return {};
        if (p != QLatin1String(".")) parcalar.append(p);
    }
    return parcalar.join(QLatin1Char('/'));
}

// Creates the folders of `goreli` under `kok` one by one, noting each one made.
QString klasorOlustur(const QString &kok, const QString &goreli, QStringList &olusanlar) {
    QString yol = kok;
    for (const QString &parca : goreli.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (parca == QLatin1String(".")) continue;
        yol += QLatin1Char('/') + parca;
        if (klasorMu(yol)) continue;
        if (::mkdir(yerel(yol).constData(), 0777) != 0) return sistemHatasi(yol);
        olusanlar.append(yol);
    }
    return {};
}

struct Girdi {
    QString yol;       // relative to the program folder
    bool eskisiVar;    // whether something stood there before the restore
    bool sil = false;  // a file the restore takes away (a replaced database file's journal)
};

struct Hazirlik {
    QString klasor;   // the program folder
    QString hazirlik; // the staging folder
    QString hedef(const Girdi &g) const { return klasor + QLatin1Char('/') + g.yol; }
    QString yeni(const Girdi &g) const { return hazirlik + QStringLiteral("/yeni/") + g.yol; }
    QString eski(const Girdi &g) const { return hazirlik + QStringLiteral("/eski/") + g.yol; }
    QString gunluk() const { return hazirlik + QLatin1Char('/') + kGunluk; }
};

// One line a file after the first: "1 " or "0 " (whether an old file stood
// there) or "2 " (a file taken away) and its path. Written under another name and renamed when whole.
QString gunlukYaz(const Hazirlik &h, const QList<Girdi> &girdiler) {
    const QString gecici = h.gunluk() + QStringLiteral(".yeni");
    QFile f(gecici);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return DiskHatasi(h.klasor, errno ? errno : EIO);
    QByteArray metin = kGunlukBasi + '\n';
    for (const Girdi &g : girdiler) metin += (g.sil ? "2 " : g.eskisiVar ? "1 " : "0 ") + g.yol.toUtf8() + '\n';
    if (f.write(metin) != metin.size() || !f.flush() || ::fsync(f.handle()) != 0)
        return DiskHatasi(h.klasor, errno ? errno : EIO);
    f.close();
    if (std::rename(yerel(gecici).constData(), yerel(h.gunluk()).constData()) != 0) return sistemHatasi(h.klasor);
    klasoruEsitle(h.hazirlik);
    return {};
}

bool gunlukOku(const Hazirlik &h, QList<Girdi> &girdiler) {
    QFile f(h.gunluk());
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> satirlar = f.readAll().split('\n');
    if (satirlar.value(0) != kGunlukBasi) return false;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray &s = satirlar.at(i);
        if (s.isEmpty()) continue;
        if (s.size() < 3 || (s[0] != '0' && s[0] != '1' && s[0] != '2') || s[1] != ' ') return false;
        const QString yol = klasorIciYol(QString::fromUtf8(s.mid(2)));
        if (yol.isEmpty()) return false;
        girdiler.append({yol, s[0] != '0', s[0] == '2'});
    }
    return true;
}

// Puts one staged file in its place. Done already when nothing is left staged.
QString yerlestir(const Hazirlik &h, const Girdi &g, QStringList &olusanlar) {
    const QString hedef = h.hedef(g), yeni = h.yeni(g), eski = h.eski(g);
    const QString dizin = QFileInfo(g.yol).path();
    if (g.sil) {
        // Moved aside, so that a failure can put it back.
        if (!var(hedef) || var(eski)) return {};
        QStringList yok;
        const QString hata = klasorOlustur(h.hazirlik, QStringLiteral("eski/") + dizin, yok);
        if (!hata.isEmpty()) return hata;
        if (std::rename(yerel(hedef).constData(), yerel(eski).constData()) != 0) return sistemHatasi(hedef);
        return {};
    }
    if (!var(yeni)) return {};
    QString hata = klasorOlustur(h.klasor, dizin, olusanlar);
    if (!hata.isEmpty()) return hata;
    // A folder is never replaced by a file (its contents would go with it).
    if (klasorMu(hedef)) return hedef + QStringLiteral(": bir klasörün yerine dosya yazılamaz");
    if (var(hedef) && !var(eski)) {
        QStringList yok;
        hata = klasorOlustur(h.hazirlik, QStringLiteral("eski/") + dizin, yok);
        if (!hata.isEmpty()) return hata;
        // A second name keeps the old file in place until the new one replaces
        // it; where the file system has no links, it is moved aside.
        if (::link(yerel(hedef).constData(), yerel(eski).constData()) != 0 &&
            std::rename(yerel(hedef).constData(), yerel(eski).constData()) != 0)
            return sistemHatasi(hedef);
    }
    // A file that replaces one keeps its mode and group: a restore by one
    // user of the workstation leaves the files writable for the others.
    struct stat eskisi;
    if (::stat(yerel(var(hedef) ? hedef : eski).constData(), &eskisi) == 0) {
        (void)::chown(yerel(yeni).constData(), uid_t(-1), eskisi.st_gid);
        ::chmod(yerel(yeni).constData(), eskisi.st_mode & 0777);
    }
    if (std::rename(yerel(yeni).constData(), yerel(hedef).constData()) != 0) return sistemHatasi(hedef);
    return {};
}

// Puts back what stood at the file's place before the restore.
QString geriKoy(const Hazirlik &h, const Girdi &g) {
    const QString hedef = h.hedef(g), yeni = h.yeni(g), eski = h.eski(g);
    if (var(yeni)) {
        // Not replaced yet; the old file may have been moved aside.
        if (!var(hedef) && var(eski) && std::rename(yerel(eski).constData(), yerel(hedef).constData()) != 0)
            return sistemHatasi(hedef);
        return {};
    }
    if (var(eski)) {
        if (std::rename(yerel(eski).constData(), yerel(hedef).constData()) != 0) return sistemHatasi(hedef);
    } else if (!g.eskisiVar && var(hedef) && ::unlink(yerel(hedef).constData()) != 0) {
        return sistemHatasi(hedef);
    }
    return {};
}

void klasorleriEsitle(const Hazirlik &h, const QList<Girdi> &girdiler) {
    QSet<QString> klasorler{h.klasor};
    for (const Girdi &g : girdiler) klasorler.insert(QFileInfo(h.hedef(g)).path());
    for (const QString &k : std::as_const(klasorler)) klasoruEsitle(k);
}

// Puts every file of a restore whose journal was written in its place, after
// the folders the archive names. When that cannot be done, every old file is
// put back and `geriAlindi` tells whether that worked. Returns the empty text,
// or what went wrong.
QString tamamla(const Hazirlik &h, const QList<Girdi> &girdiler, const QStringList &klasorler,
                const GeriYuklemeIzleyici &izle, bool &geriAlindi) {
    geriAlindi = true;
    QStringList olusanlar;
    QString hata;
    for (const QString &k : klasorler) {
        hata = klasorOlustur(h.klasor, k, olusanlar);
        if (!hata.isEmpty()) break;
    }
    for (qsizetype i = 0; hata.isEmpty() && i < girdiler.size(); ++i) {
        hata = yerlestir(h, girdiler.at(i), olusanlar);
        if (hata.isEmpty() && izle) izle(GeriYuklemeAdimi::Yerlesti, girdiler.at(i).yol);
    }
    if (hata.isEmpty()) {
        klasorleriEsitle(h, girdiler);
        return {};
    }
    for (qsizetype i = girdiler.size() - 1; i >= 0; --i) {
        const QString geri = geriKoy(h, girdiler.at(i));
        if (!geri.isEmpty()) {
            geriAlindi = false;
            return hata + QLatin1Char('\n') + geri;
        }
    }
    for (qsizetype i = olusanlar.size() - 1; i >= 0; --i) ::rmdir(yerel(olusanlar.at(i)).constData());
    klasorleriEsitle(h, girdiler);
    return hata;
}

// The database files of the program folder that go with a database file
// (a rollback journal, a write-ahead log and its index): they belong to the
// file as it is on disk at one moment, so a backup never packs them and a
// restore never puts one from an archive in place.
bool veritabaniEkiMi(const QString &goreli) {
    for (const QString &ad : YedekVeritabanlari())
        for (const char *ek : {"-journal", "-wal", "-shm"})
            if (goreli == ad + QLatin1String(ek)) return true;
    return false;
}

struct VtKapat {
    sqlite3 *db = nullptr;
    ~VtKapat() { sqlite3_close_v2(db); }
};

// Whether the open database file `ad` passes the integrity check; the empty
// text, or why not.
QString butunlukDenetle(sqlite3 *db, const QString &ad) {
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

// Copies the database file `kaynak` into the new file `hedef` through the
// engine, with the file's key, as one consistent moment of it: the copy is
// made inside one read of the file, so a writer of another process waits for
// it or is waited for, never seen half done.
QString anlikKopya(const QString &kaynak, const QString &hedef, const QString &ad) {
    const QString anahtar = Baglanti::AnahtarFor(ad);
    VtKapat k, h;
    try {
        // Read-write, so that a journal left by a writer that died is rolled back first.
        k.db = Baglanti::DosyaAc(kaynak, anahtar, Baglanti::AcmaKipi::Yaz);
    } catch (const VeriHatasi &e) {
        return VeritabaniHatasiMetni(ad, e.numara());
    }
    try {
        h.db = Baglanti::DosyaAc(hedef, anahtar, Baglanti::AcmaKipi::Olustur);
    } catch (const VeriHatasi &e) {
        return VeritabaniHatasiMetni(hedef, e.numara());
    }
    sqlite3_backup *b = sqlite3_backup_init(h.db, "main", k.db, "main");
    if (!b)
        return VeritabaniHatasiMetni(ad, sqlite3_extended_errcode(h.db),
                                QString::fromUtf8(sqlite3_errmsg(h.db)));
    int r;
    // Each try waits the busy time for a writer's lock; a long write gets a few.
    for (int deneme = 0; (r = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || r == SQLITE_LOCKED; ++deneme) {
        if (deneme == 5) break;
        sqlite3_sleep(100);
    }
    const int son = sqlite3_backup_finish(b);
    if (r != SQLITE_DONE) return VeritabaniHatasiMetni(ad, r);
    if (son != SQLITE_OK) return VeritabaniHatasiMetni(ad, son);
    return butunlukDenetle(h.db, ad);
}

// Packs every file and folder of `kaynak` with paths relative to it into the
// new file `arsiv`.
QString paketle(const QString &kaynak, const QString &arsiv) {
    int kod = 0;
    errno = 0;
    // An archive of the same name is never overwritten.
    zip_t *z = zip_open(yerel(arsiv).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
    if (!z) {
        // A failure of the system leaves its number in errno; libzip's code keeps only its kind.
        const int hataNo = errno;
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        const bool sistemin = zip_error_system_type(&e) == ZIP_ET_SYS;
        zip_error_fini(&e);
        if (sistemin && hataNo != 0) return DiskHatasi(arsiv, hataNo);
        return arsiv + QStringLiteral(": ") + zipNedeni(kod, kYazilamadi);
    }
    ZipKapat kapat{z};
    const QDir kok(kaynak);
    QDirIterator it(kaynak, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QByteArray ad = kok.relativeFilePath(f.absoluteFilePath()).toUtf8();
        if (f.isDir()) {
            if (zip_dir_add(z, ad.constData(), ZIP_FL_ENC_UTF_8) < 0) return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
            continue;
        }
        zip_source_t *src = zip_source_file(z, yerel(f.absoluteFilePath()).constData(), 0, -1);
        if (!src) return zipHatasi(f.absoluteFilePath(), zip_get_error(z), kYazilamadi);
        const zip_int64_t sira = zip_file_add(z, ad.constData(), src, ZIP_FL_ENC_UTF_8);
        if (sira < 0) {
            zip_source_free(src);
            return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
        }
        // The file's mode goes with it, so that the programs stay runnable after a restore.
        struct stat durum;
        if (::stat(yerel(f.absoluteFilePath()).constData(), &durum) == 0)
            zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFREG | (durum.st_mode & 0777)) << 16);
    }
    // The archive is written under a temporary name and renamed when whole.
    if (zip_close(z) != 0) return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
    kapat.z = nullptr;
    return {};
}

// Copies a file; a failure names the file it happened to.
QString dosyaKopyala(const QString &kaynak, const QString &hedef) {
    const int k = ::open(yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC);
    if (k < 0) return DiskHatasi(kaynak, errno);
    const int h = ::open(yerel(hedef).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (h < 0) {
        const int e = errno;
        ::close(k);
        return DiskHatasi(hedef, e);
    }
    QString hata;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(k, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) hata = DiskHatasi(kaynak, errno);
        if (n <= 0) break;
        for (ssize_t yazilan = 0; hata.isEmpty() && yazilan < n;) {
            const ssize_t m = ::write(h, tampon + yazilan, size_t(n - yazilan));
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) hata = DiskHatasi(hedef, m < 0 ? errno : ENOSPC);
            else yazilan += m;
        }
        if (!hata.isEmpty()) break;
    }
    ::close(k);
    if (::close(h) != 0 && hata.isEmpty()) hata = DiskHatasi(hedef, errno);
    return hata;
}

// A name as the user may read it: control characters written as codes.
QString gorunurAd(const QString &ad) {
    QString s;
    for (QChar c : ad) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            s += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else s += c;
    }
    return s;
}

bool kontrolKarakteriVar(const QString &ad) {
    return std::any_of(ad.cbegin(), ad.cend(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
    });
}

QString boyutMetni(qint64 bayt) {
    return QString::number(double(bayt) / (1024.0 * 1024.0), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" MB");
}

// Writes one entry whole into `hedef`; never more than the archive declares.
QString girdiYaz(zip_t *z, zip_uint64_t sira, quint64 boyut, const QString &ad, const QString &hedef) {
    const int fd = ::open(yerel(hedef).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return DiskHatasi(ad, errno);
    struct FdKapat {
        int fd;
        ~FdKapat() { ::close(fd); }
    } kapat{fd};
    zip_file_t *girdi = zip_fopen_index(z, sira, 0);
    if (!girdi) return zipHatasi(ad, zip_get_error(z), kOkunamadi);
    char tampon[65536];
    zip_int64_t okunan = 0;
    quint64 toplam = 0;
    QString hata;
    while (hata.isEmpty() && (okunan = zip_fread(girdi, tampon, sizeof tampon)) > 0) {
        toplam += quint64(okunan);
        if (toplam > boyut) {
            hata = ad + QStringLiteral(": YEDEK DOSYASI BOZUK (KAYDIN BOYUTU TUTMUYOR)");
            break;
        }
        for (zip_int64_t yazilan = 0; yazilan < okunan;) {
            const ssize_t n = ::write(fd, tampon + yazilan, size_t(okunan - yazilan));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                hata = DiskHatasi(ad, n < 0 ? errno : ENOSPC);
                break;
            }
            yazilan += n;
        }
    }
    if (hata.isEmpty() && okunan < 0)
        hata = zipHatasi(ad, zip_file_get_error(girdi), kOkunamadi);
    zip_fclose(girdi);
    if (hata.isEmpty() && ::fsync(fd) != 0) hata = DiskHatasi(ad, errno);
    if (!hata.isEmpty()) return hata;
    // The file keeps the mode a new file of the user gets; an entry the
    // archive marks executable (a program) may also be run by whoever may read it.
    zip_uint8_t sistem = 0;
    zip_uint32_t nitelik = 0;
    struct stat durum;
    if (zip_file_get_external_attributes(z, sira, 0, &sistem, &nitelik) == 0 && sistem == ZIP_OPSYS_UNIX &&
        ((nitelik >> 16) & S_IXUSR) != 0 && ::fstat(fd, &durum) == 0)
        ::fchmod(fd, (durum.st_mode & 0777) | ((durum.st_mode & 0444) >> 2));
    return {};
}

// Checks one database file unpacked from an archive: it opens with its key,
// passes the integrity check and, unless it is a file that ships empty,
// holds tables.
QString geriYuklenenVeritabani(const QString &yol, const QString &ad) {
    VtKapat v;
    try {
        v.db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(ad), Baglanti::AcmaKipi::Oku);
    } catch (const VeriHatasi &e) {
        return VeritabaniHatasiMetni(ad, e.numara());
    }
    QString hata = butunlukDenetle(v.db, ad);
    if (!hata.isEmpty()) return hata;
    if (GerekliVeritabanlari().contains(ad) && !Baglanti::AnahtarFor(ad).isEmpty()) {
        sqlite3_stmt *st = nullptr;
        int tablo = 0;
        if (sqlite3_prepare_v2(v.db, "SELECT count(*) FROM sqlite_master WHERE type='table'", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            tablo = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (tablo == 0) return ad + QStringLiteral(": VERİTABANINDA HİÇ TABLO YOK");
    }
    return SemaDenetle(v.db, ad);
}

} // namespace

std::function<qint64(const QString &klasor)> BosAlanOlcer;

QString DiskHatasi(const QString &yol, int hataNo) {
    QString neden;
    switch (hataNo) {
    case ENOSPC:
    case EDQUOT: neden = QStringLiteral("DİSKTE YETERLİ BOŞ YER YOK"); break;
    case EROFS: neden = QStringLiteral("DİSK YALNIZCA OKUNABİLİR, YAZILAMIYOR"); break;
    case EACCES:
    case EPERM: neden = QStringLiteral("BU DOSYAYA ERİŞİM İZNİNİZ YOK"); break;
    case ENOENT: neden = QStringLiteral("DOSYA YA DA KLASÖR BULUNAMADI"); break;
    case ENOTDIR: neden = QStringLiteral("YOLUN BİR PARÇASI KLASÖR DEĞİL"); break;
    case EISDIR: neden = QStringLiteral("BU BİR KLASÖR, DOSYA DEĞİL"); break;
    case EIO: neden = QStringLiteral("DİSK OKUNURKEN YA DA YAZILIRKEN HATA OLDU"); break;
    default: neden = QStringLiteral("DİSK HATASI"); break;
    }
    return yol + QStringLiteral(": ") + neden + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(hataNo)) +
           QLatin1Char(')');
}

QString VeritabaniHatasiMetni(const QString &dosya, int kod, const QString &aciklama) {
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

QString YedekKlasoru() {
    return Baglanti(QStringLiteral("parola.db")).Deger(QStringLiteral("select YedekYolu from Yedek_Adresi"));
}

void YedekKlasoruYaz(const QString &klasor) {
    Baglanti(QStringLiteral("parola.db")).Calistir(QStringLiteral("update Yedek_Adresi set YedekYolu = ?"), {klasor});
}

QStringList YedekVeritabanlari() {
    QStringList l = GerekliVeritabanlari();
    // Compaction names it; nothing else opens it, so an archive may lack it.
    l.append(QStringLiteral("notlar.db"));
    return l;
}

QStringList GerekliVeritabanlari() {
    return {QStringLiteral("musteriler.db"), QStringLiteral("data.db"),         QStringLiteral("tanimlar.db"),
            QStringLiteral("parola.db"),     QStringLiteral("gelirgider.db"),   QStringLiteral("personel.db"),
            QStringLiteral("personeldata.db"), QStringLiteral("urunler.db"),    QStringLiteral("uye_notlar.db"),
            QStringLiteral("FRData.db")};
}

QString YedekArsivAdi(const QDateTime &an) {
    return QStringLiteral("QDX") + an.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".zip");
}

bool YedekArsiviMi(const QString &dosyaAdi) {
    static const QRegularExpression desen(QStringLiteral("^QDX\\d{14}\\.zip$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return desen.match(dosyaAdi).hasMatch();
}

bool GeriYuklemeKlasoruMu(const QString &ad) {
    return ad.startsWith(kHazirlikOneki) || ad.startsWith(kYedekHazirlikOneki);
}

QString YedekArsiviYaz(const QString &klasor, const QString &arsiv) {
    // Other copies may go on working: each database file is copied through
    // the engine. The shared lock keeps a restore or a compaction out.
    ProgramKilidi::Ortak kilit(klasor);
    if (!kilit.alindi()) return kilit.hata();
    // The staging folder lies beside the files, so that a file is taken by a
    // second name instead of a copy; the next start removes one left behind.
    QTemporaryDir ara(klasor + QLatin1Char('/') + kYedekHazirlikOneki + QStringLiteral("XXXXXX"));
    if (!ara.isValid()) return DiskHatasi(klasor, errno ? errno : EACCES);
    const QDir kok(klasor);
    const QStringList veritabanlari = YedekVeritabanlari();
    QDirIterator it(klasor, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString goreli = kok.relativeFilePath(f.absoluteFilePath());
        // A staging folder and the lock file are no data of the program.
        if (GeriYuklemeKlasoruMu(goreli.section(QLatin1Char('/'), 0, 0))) continue;
        if (goreli == ProgramKilidi::kDosyaAdi || veritabaniEkiMi(goreli)) continue;
        const QString hedef = ara.path() + QLatin1Char('/') + goreli;
        if (f.isDir()) {
            if (::mkdir(yerel(hedef).constData(), 0777) != 0 && errno != EEXIST) return DiskHatasi(hedef, errno);
            continue;
        }
        if (YedekArsiviMi(f.fileName())) continue;
        if (veritabanlari.contains(goreli)) {
            const QString hata = anlikKopya(f.absoluteFilePath(), hedef, goreli);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        // Another file is taken by a second name, so that it stays whole
        // while it is packed whatever happens to its name; where that cannot
        // be, by a copy.
        if (::link(yerel(f.absoluteFilePath()).constData(), yerel(hedef).constData()) != 0) {
            const QString hata = dosyaKopyala(f.absoluteFilePath(), hedef);
            if (!hata.isEmpty()) return hata;
        }
    }
    return paketle(ara.path(), arsiv);
}

QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle) {
    ProgramKilidi::Ozel kilit(klasor);
    if (!kilit.alindi()) return kilit.hata();
    {
        const int fd = ::open(yerel(arsiv).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return DiskHatasi(arsiv, errno);
        ::close(fd);
    }
    int kod = 0;
    // The consistency check refuses an archive whose directory and entries disagree.
    zip_t *z = zip_open(yerel(arsiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!z && kod == ZIP_ER_EXISTS) {
        // Two entries of one name: the check refuses them without naming them.
        QString ikinci;
        if (zip_t *d = zip_open(yerel(arsiv).constData(), ZIP_RDONLY, nullptr)) {
            QSet<QString> adlar;
            for (zip_int64_t i = 0; ikinci.isEmpty() && i < zip_get_num_entries(d, 0); ++i) {
                const QString ad = QString::fromUtf8(zip_get_name(d, zip_uint64_t(i), 0));
                if (adlar.contains(ad)) ikinci = ad;
                adlar.insert(ad);
            }
            zip_discard(d);
        }
        return QStringLiteral("YEDEK DOSYASINDA AYNI ADLA İKİ KAYIT VAR: ") + gorunurAd(ikinci);
    }
    if (!z) return arsiv + QStringLiteral(": YEDEK DOSYASI BOZUK YA DA ZIP DOSYASI DEĞİL");
    ZipKapat kapat{z};

    struct Kayit {
        zip_uint64_t sira;
        QString yol;
        bool klasorMu;
        quint64 boyut;
    };
    QList<Kayit> kayitlar;
    QSet<QString> dosyalar;
    quint64 toplam = 0;
    const zip_int64_t sayi = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < sayi; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return arsiv + QStringLiteral(": YEDEK DOSYASI BOZUK");
        const QString ad = QString::fromUtf8(st.name);
        // The journal of a restore keeps one path a line.
        if (kontrolKarakteriVar(ad))
            return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT ADI VAR: ") + gorunurAd(ad);
        const QString yol = klasorIciYol(ad);
        if (yol.isEmpty())
            return QStringLiteral("YEDEK DOSYASINDA PROGRAM KLASÖRÜNÜN DIŞINA YAZILACAK BİR KAYIT VAR: ") + ad;
        // The next start would take such a folder for a restore cut short; the
        // lock file holds the locks of the running copies.
        if (GeriYuklemeKlasoruMu(yol.section(QLatin1Char('/'), 0, 0)) || yol == ProgramKilidi::kDosyaAdi)
            return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT VAR: ") + ad;
        const bool klasorMu = ad.endsWith(QLatin1Char('/')) || ad.endsWith(QLatin1Char('\\'));
        if (!klasorMu) {
            if (dosyalar.contains(yol)) return QStringLiteral("YEDEK DOSYASINDA AYNI ADLA İKİ KAYIT VAR: ") + ad;
            dosyalar.insert(yol);
            // A database file's journal belongs to the file as it was on disk;
            // the file is checked and put in place without it.
            if (veritabaniEkiMi(yol)) continue;
            toplam += st.size;
        }
        kayitlar.append({zip_uint64_t(i), yol, klasorMu, quint64(st.size)});
    }
    for (const QString &ad : GerekliVeritabanlari())
        if (!dosyalar.contains(ad)) return ad + QStringLiteral(": YEDEK DOSYASINDA BULUNAMADI");

    // The unpacked files are staged beside the old ones before any is replaced.
    const qint64 bos = BosAlanOlcer ? BosAlanOlcer(klasor) : QStorageInfo(klasor).bytesAvailable();
    if (bos >= 0 && toplam > quint64(bos))
        return klasor + QStringLiteral(": DİSKTE YETERLİ BOŞ YER YOK (GEREKEN ") + boyutMetni(qint64(toplam)) +
               QStringLiteral(", BOŞ ") + boyutMetni(bos) + QLatin1Char(')');

    // Every entry is read whole (and its checksum tested) into the staging
    // folder before any file of the program folder is touched.
    QTemporaryDir ara(klasor + QLatin1Char('/') + kHazirlikOneki + QStringLiteral("XXXXXX"));
    if (!ara.isValid()) return DiskHatasi(klasor, errno ? errno : EACCES);
    const Hazirlik h{klasor, ara.path()};
    QList<Girdi> girdiler;
    QStringList klasorler;
    for (const Kayit &k : std::as_const(kayitlar)) {
        if (k.klasorMu) {
            klasorler.append(k.yol);
            continue;
        }
        const Girdi g{k.yol, false};
        const QString hedef = h.yeni(g);
        errno = 0;
        if (!QDir().mkpath(QFileInfo(hedef).path())) return DiskHatasi(k.yol, errno ? errno : EIO);
        const QString hata = girdiYaz(z, k.sira, k.boyut, k.yol, hedef);
        if (!hata.isEmpty()) return hata;
        girdiler.append(g);
        if (izle) izle(GeriYuklemeAdimi::Hazirlandi, k.yol);
    }
    // Every database file must open with its key and be whole.
    for (const Girdi &g : std::as_const(girdiler)) {
        if (!YedekVeritabanlari().contains(g.yol)) continue;
        const QString hata = geriYuklenenVeritabani(h.yeni(g), g.yol);
        if (!hata.isEmpty()) return hata;
    }

    // A journal beside a replaced database file belongs to the old file: left
    // there, the engine would roll it back into the restored one.
    const QStringList veritabanlari = YedekVeritabanlari();
    for (qsizetype i = 0, n = girdiler.size(); i < n; ++i) {
        if (!veritabanlari.contains(girdiler.at(i).yol)) continue;
        for (const char *ek : {"-journal", "-wal", "-shm"}) {
            const QString yol = girdiler.at(i).yol + QLatin1String(ek);
            if (var(klasor + QLatin1Char('/') + yol)) girdiler.append({yol, true, true});
        }
    }
    // From the journal on, the restore is completed even across a crash.
    for (Girdi &g : girdiler) g.eskisiVar = var(h.hedef(g));
    QString hata = gunlukYaz(h, girdiler);
    if (!hata.isEmpty()) return hata;
    if (izle) izle(GeriYuklemeAdimi::GunlukYazildi, {});

    bool geriAlindi = true;
    hata = tamamla(h, girdiler, klasorler, izle, geriAlindi);
    // Put back whole, the folder is as it was and the journal goes; otherwise
    // it stays, and the next start completes the restore.
    if (!hata.isEmpty() && !geriAlindi) ara.setAutoRemove(false);
    else if (!QFile::remove(h.gunluk())) {
        ara.setAutoRemove(false);
        if (hata.isEmpty()) hata = h.gunluk() + QStringLiteral(": silinemedi");
    }
    // Once the journal is gone, a staging folder left behind is removed as it
    // stands: every file is in its place.
    return hata;
}

QString GeriYuklemeyiTamamla(const QString &klasor) {
    const QStringList adlar =
        QDir(klasor).entryList({kHazirlikOneki + QLatin1Char('*'), kYedekHazirlikOneki + QLatin1Char('*')},
                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    if (adlar.isEmpty()) return {};
    // A running copy has done this at its own start, and may be restoring now.
    ProgramKilidi::Ozel kilit(klasor);
    if (kilit.baskaKopyaVar()) return {};
    // Without the lock no file is touched: another copy may be using them.
    if (!kilit.alindi())
        return QStringLiteral("PROGRAM KLASÖRÜ KİLİTLENEMEDİĞİ İÇİN DOSYALARA DOKUNULMADI.\n") + kilit.hata();
    QStringList hatalar;
    for (const QString &ad : adlar) {
        const Hazirlik h{klasor, klasor + QLatin1Char('/') + ad};
        if (ad.startsWith(kHazirlikOneki) && var(h.gunluk())) {
            QList<Girdi> girdiler;
            if (!gunlukOku(h, girdiler)) {
                hatalar.append(h.gunluk() + QStringLiteral(": okunamadı"));
                continue;
            }
            bool geriAlindi = true;
            const QString hata = tamamla(h, girdiler, {}, {}, geriAlindi);
            if (!hata.isEmpty()) hatalar.append(hata);
            if (!geriAlindi) continue;
            if (!QFile::remove(h.gunluk())) {
                hatalar.append(h.gunluk() + QStringLiteral(": silinemedi"));
                continue;
            }
        }
        if (!QDir(h.hazirlik).removeRecursively()) hatalar.append(h.hazirlik + QStringLiteral(": silinemedi"));
    }
    return hatalar.join(QLatin1Char('\n'));
}

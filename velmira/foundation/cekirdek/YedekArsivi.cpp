#include "YedekArsivi.h"

#include "SafeFile.h"
#include "ProgramKilidi.h"
#include "Sema.h"
#include "Veritabani.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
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
// second name under eski/ first, so that a failure can put it back. Until the
// journal is written the staging folder is its maker's alone; from then on
// every user who may write the program folder may read and change it, so
// that any of them can complete a restore that a crash cut short.
//
// Every user of the workstation may write the program folder, and may have
// put a link or anything else under any name in it: every path below it is
// walked from the open folder, part by part, never through a link
// (SafeFile), and a staging folder is used through the descriptor it was
// opened as, whatever is renamed meanwhile.

using SafeFile::Fd;
using Yer = SafeFile::Place;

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

// A libzip failure in words, with the file's or the entry's name.
QString zipHatasi(const QString &yol, zip_error_t *e, const QString &varsayilan) {
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return SafeFile::diskError(yol, zip_error_code_system(e));
    return yol + QStringLiteral(": ") + zipNedeni(zip_error_code_zip(e), varsayilan);
}


const QByteArray kGunlukAdi = "gunluk";

// A path below an open folder as the kernel finds it through the descriptor
// itself, whatever has been renamed or put in its place since: for the
// database engine and the archive library, which take paths.
QString fdYolu(int fd, const QString &goreli) {
    return QStringLiteral("/proc/self/fd/") + QString::number(fd) + QLatin1Char('/') + goreli;
}

// Writes all of `veri`; 0 or the errno.
int hepsiniYaz(int fd, const char *veri, qint64 boyut) {
    for (qint64 yazilan = 0; yazilan < boyut;) {
        const ssize_t n = ::write(fd, veri + yazilan, size_t(boyut - yazilan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        yazilan += n;
    }
    return 0;
}

// Reads `fd` to its end, handing each part to `islev`, which returns 0 to go
// on or an errno to stop with; 0 or the errno.
template <class Islev> int parcaParcaOku(int fd, Islev islev) {
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : 0;
        if (const int e = islev(tampon, n); e != 0) return e;
    }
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

// A path of the program folder that a restore never writes: a staging
// folder (the next start would take it for a restore cut short) and the lock
// file (it holds the locks of the running copies).
bool ayrilmisYol(const QString &yol) {
    return GeriYuklemeKlasoruMu(yol.section(QLatin1Char('/'), 0, 0)) || yol == ProgramKilidi::kDosyaAdi;
}

struct Girdi {
    QString yol;       // relative to the program folder
    bool eskisiVar;    // whether something stood there before the restore
    bool sil = false;  // a file the restore takes away (a replaced database file's journal)
};

// The program folder, open, with its mode and group.
struct ProgramKlasoru {
    QString yol;
    Fd fd;
    struct stat durum {};
    // 0, or why the folder cannot be opened.
    int ac(const QString &klasor) {
        yol = klasor;
        fd = SafeFile::openFolder(klasor);
        return fd.valid() && ::fstat(fd.get(), &durum) == 0 ? 0 : errno;
    }
};

// The program folder and one staging folder in it, both open.
struct Hazirlik {
    explicit Hazirlik(const ProgramKlasoru &p) : klasor(p.yol), kok(p.fd.get()), kokDurumu(p.durum) {}
    QString klasor;        // the program folder
    int kok;               // the program folder, open
    struct stat kokDurumu;
    QByteArray ad;         // the staging folder's name in it
    Fd haz;                // the staging folder, open

    int hazFd() const { return haz.get(); }
    QString hazirlik() const { return klasor + QLatin1Char('/') + QFile::decodeName(ad); }
    // A path of the program folder, and one of the staging folder, for messages.
    QString yol(const QString &goreli) const { return klasor + QLatin1Char('/') + goreli; }
    QString icinde(const QString &goreli) const { return hazirlik() + QLatin1Char('/') + goreli; }
    static QString yeni(const Girdi &g) { return QStringLiteral("yeni/") + g.yol; }
    static QString eski(const Girdi &g) { return QStringLiteral("eski/") + g.yol; }
};

// What stands at `goreli` below the open folder `kok`: 0 (and `s`), ENOENT,
// or why it cannot be told.
int durum(int kok, const QString &goreli, struct stat &s) {
    return SafeFile::status(SafeFile::locate(kok, goreli), s);
}

// Makes a new staging folder named `onek` and six random characters in the
// program folder, its maker's alone, open in `h`.
QString hazirlikYap(Hazirlik &h, const QString &onek) {
    QByteArray sablon = QFile::encodeName(h.klasor + QLatin1Char('/') + onek) + "XXXXXX";
    if (!::mkdtemp(sablon.data())) return SafeFile::diskError(h.klasor, errno);
    h.ad = sablon.mid(sablon.lastIndexOf('/') + 1);
    h.haz = SafeFile::openSubfolder(h.kok, QFile::decodeName(h.ad));
    struct stat s;
    if (!h.haz.valid()) return SafeFile::diskError(h.hazirlik(), errno);
    // Renamed away and replaced by another user's folder in the meantime.
    if (::fstat(h.hazFd(), &s) != 0 || s.st_uid != ::geteuid()) return SafeFile::diskError(h.hazirlik(), EPERM);
    return {};
}

// Opens (making what is missing) the folder of `goreli` in the staging
// folder; the folders made there are shared as the staging folder is.
Yer hazirlikYeri(const Hazirlik &h, const QString &goreli) {
    QStringList olusanlar;
    Yer y = SafeFile::locate(h.hazFd(), goreli, true, &olusanlar);
    for (const QString &k : std::as_const(olusanlar))
        if (const Fd fd = SafeFile::openSubfolder(h.hazFd(), k); fd.valid())
            SafeFile::giveSharedMode(fd.get(), h.kokDurumu, true);
    return y;
}

// A folder a restore makes in the program folder gets the program folder's
// own mode and group.
void programKlasoruKipi(const Hazirlik &h, const QStringList &olusanlar) {
    for (const QString &k : olusanlar) {
        const Fd fd = SafeFile::openSubfolder(h.kok, k);
        struct stat s;
        if (!fd.valid() || ::fstat(fd.get(), &s) != 0 || s.st_uid != ::geteuid()) continue;
        if (s.st_gid != h.kokDurumu.st_gid) (void)::fchown(fd.get(), uid_t(-1), h.kokDurumu.st_gid);
        ::fchmod(fd.get(), h.kokDurumu.st_mode & 0777);
    }
}

// One line a file after the first: "1 " or "0 " (whether an old file stood
// there) or "2 " (a file taken away) and its path. Written under another
// name and renamed when whole; every user who may write the program folder
// may read it.
QString gunlukYaz(const Hazirlik &h, const QList<Girdi> &girdiler) {
    QByteArray metin = kGunlukBasi + '\n';
    for (const Girdi &g : girdiler) metin += (g.sil ? "2 " : g.eskisiVar ? "1 " : "0 ") + g.yol.toUtf8() + '\n';
    const QByteArray gecici = kGunlukAdi + ".yeni";
    const Fd fd(SafeFile::openFile(h.hazFd(), gecici, O_WRONLY | O_CREAT, 0600));
    if (!fd.valid()) return SafeFile::diskError(h.klasor, errno);
    SafeFile::giveSharedMode(fd.get(), h.kokDurumu, false);
    if (const int e = hepsiniYaz(fd.get(), metin.constData(), metin.size()); e != 0) return SafeFile::diskError(h.klasor, e);
    if (::fsync(fd.get()) != 0) return SafeFile::diskError(h.klasor, errno);
    if (::renameat(h.hazFd(), gecici.constData(), h.hazFd(), kGunlukAdi.constData()) != 0)
        return SafeFile::diskError(h.klasor, errno);
    ::fsync(h.hazFd());
    return {};
}

// Reads the journal of a restore; the empty text, or why it cannot be read
// or what in it does not hold.
QString gunlukOku(const Hazirlik &h, QList<Girdi> &girdiler) {
    const QString yol = h.icinde(kGunluk);
    QString tur;
    const Fd fd(SafeFile::openFile(h.hazFd(), kGunlukAdi, O_RDONLY, 0, false, &tur, yol));
    if (!fd.valid()) return tur.isEmpty() ? SafeFile::diskError(yol, errno) : tur;
    const QString bozuk = yol + QStringLiteral(": GERİ YÜKLEME GÜNLÜĞÜ BOZUK");
    QByteArray metin;
    const int e = parcaParcaOku(fd.get(), [&](const char *parca, ssize_t n) {
        metin.append(parca, n);
        return metin.size() > (16 << 20) ? EFBIG : 0;
    });
    if (e == EFBIG) return bozuk;
    if (e != 0) return SafeFile::diskError(yol, e);
    const QList<QByteArray> satirlar = metin.split('\n');
    if (satirlar.value(0) != kGunlukBasi) return bozuk;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray &s = satirlar.at(i);
        if (s.isEmpty()) continue;
        if (s.size() < 3 || (s[0] != '0' && s[0] != '1' && s[0] != '2') || s[1] != ' ') return bozuk;
        const QString ad = QString::fromUtf8(s.mid(2));
        const QString yol = klasorIciYol(ad);
        // Only what a restore writes: a path inside the folder, none of its own.
        if (yol.isEmpty() || kontrolKarakteriVar(ad) || ayrilmisYol(yol))
            return bozuk + QStringLiteral(": ") + gorunurAd(ad);
        girdiler.append({yol, s[0] != '0', s[0] == '2'});
    }
    return {};
}

// Before a start completes a restore that another copy left: every file the
// journal names is where the journal says, and what the staging folder holds
// for it is a regular file, no link. A journal that does not hold is not
// followed: nothing is moved.
QString gunlukDenetle(const Hazirlik &h, const QList<Girdi> &girdiler) {
    for (const Girdi &g : girdiler) {
        struct stat s;
        if (!g.sil) {
            const int r = durum(h.hazFd(), Hazirlik::yeni(g), s);
            if (r == 0) {
                if (const QString t = SafeFile::kindError(h.icinde(Hazirlik::yeni(g)), s); !t.isEmpty()) return t;
            } else if (r != ENOENT) {
                return SafeFile::diskError(h.icinde(Hazirlik::yeni(g)), r);
            } else {
                // Put in place already: it stands there.
                const int y = durum(h.kok, g.yol, s);
                if (y == ENOENT)
                    return h.yol(g.yol) + QStringLiteral(": GERİ YÜKLEME GÜNLÜĞÜNDE ADI GEÇEN DOSYA YERİNDE DEĞİL");
                if (y != 0) return SafeFile::diskError(h.yol(g.yol), y);
                if (const QString t = SafeFile::kindError(h.yol(g.yol), s, false); !t.isEmpty()) return t;
            }
        }
        const int r = durum(h.hazFd(), Hazirlik::eski(g), s);
        if (r == 0) {
            if (const QString t = SafeFile::kindError(h.icinde(Hazirlik::eski(g)), s, false); !t.isEmpty())
                return t;
        } else if (r != ENOENT) {
            return SafeFile::diskError(h.icinde(Hazirlik::eski(g)), r);
        }
    }
    return {};
}

// Puts one staged file in its place. Done already when nothing is left staged.
QString yerlestir(const Hazirlik &h, const Girdi &g, QStringList &olusanlar) {
    struct stat s;
    const QString hedefYolu = h.yol(g.yol);
    // The old file's second name under eski/, made when none is there yet.
    auto eskisiniSakla = [&](const Yer &hedef, bool tasi) -> QString {
        const int r = durum(h.hazFd(), Hazirlik::eski(g), s);
        if (r == 0) return {};
        if (r != ENOENT) return SafeFile::diskError(h.icinde(Hazirlik::eski(g)), r);
        const Yer eski = hazirlikYeri(h, Hazirlik::eski(g));
        if (!eski.isOpen()) return SafeFile::diskError(h.icinde(Hazirlik::eski(g)), eski.error);
        // A second name keeps the old file in place until the new one replaces
        // it; where the file system has no links, it is moved aside.
        if (!tasi && ::linkat(hedef.fd(), hedef.name.constData(), eski.fd(), eski.name.constData(), 0) == 0) return {};
        if (::renameat(hedef.fd(), hedef.name.constData(), eski.fd(), eski.name.constData()) != 0)
            return SafeFile::diskError(hedefYolu, errno);
        return {};
    };
    if (g.sil) {
        // Moved aside, so that a failure can put it back.
        const Yer hedef = SafeFile::locate(h.kok, g.yol);
        const int r = SafeFile::status(hedef, s);
        if (r == ENOENT) return {};
        if (r != 0) return SafeFile::diskError(hedefYolu, r);
        return eskisiniSakla(hedef, true);
    }
    const Yer yeni = SafeFile::locate(h.hazFd(), Hazirlik::yeni(g));
    int r = SafeFile::status(yeni, s);
    if (r == ENOENT) return {};
    if (r != 0) return SafeFile::diskError(h.icinde(Hazirlik::yeni(g)), r);
    if (const QString t = SafeFile::kindError(h.icinde(Hazirlik::yeni(g)), s); !t.isEmpty()) return t;
    const qsizetype once = olusanlar.size();
    const Yer hedef = SafeFile::locate(h.kok, g.yol, true, &olusanlar);
    programKlasoruKipi(h, olusanlar.mid(once));
    if (!hedef.isOpen()) return SafeFile::diskError(hedefYolu, hedef.error);
    r = SafeFile::status(hedef, s);
    if (r != 0 && r != ENOENT) return SafeFile::diskError(hedefYolu, r);
    // A folder is never replaced by a file (its contents would go with it).
    if (r == 0 && S_ISDIR(s.st_mode)) return hedefYolu + QStringLiteral(": bir klasörün yerine dosya yazılamaz");
    if (r == 0) {
        const QString hata = eskisiniSakla(hedef, false);
        if (!hata.isEmpty()) return hata;
    }
    if (::renameat(yeni.fd(), yeni.name.constData(), hedef.fd(), hedef.name.constData()) != 0)
        return SafeFile::diskError(hedefYolu, errno);
    return {};
}

// Puts back what stood at the file's place before the restore. A link is
// never put in the program folder.
QString geriKoy(const Hazirlik &h, const Girdi &g) {
    struct stat s;
    const Yer hedef = SafeFile::locate(h.kok, g.yol), eski = SafeFile::locate(h.hazFd(), Hazirlik::eski(g));
    const int eskiDurumu = SafeFile::status(eski, s);
    if (eskiDurumu == 0) {
        if (const QString t = SafeFile::kindError(h.icinde(Hazirlik::eski(g)), s, false); !t.isEmpty()) return t;
    } else if (eskiDurumu != ENOENT) {
        return SafeFile::diskError(h.icinde(Hazirlik::eski(g)), eskiDurumu);
    }
    auto eskisiniKoy = [&]() -> QString {
        if (!hedef.isOpen()) return SafeFile::diskError(h.yol(g.yol), hedef.error);
        if (::renameat(eski.fd(), eski.name.constData(), hedef.fd(), hedef.name.constData()) != 0)
            return SafeFile::diskError(h.yol(g.yol), errno);
        return {};
    };
    const int yeniDurumu = g.sil ? ENOENT : durum(h.hazFd(), Hazirlik::yeni(g), s);
    const int hedefDurumu = SafeFile::status(hedef, s);
    if (yeniDurumu == 0) {
        // Not replaced yet; the old file may have been moved aside.
        if (hedefDurumu == ENOENT && eskiDurumu == 0) return eskisiniKoy();
        return {};
    }
    if (yeniDurumu != ENOENT) return SafeFile::diskError(h.icinde(Hazirlik::yeni(g)), yeniDurumu);
    if (eskiDurumu == 0) return eskisiniKoy();
    if (!g.eskisiVar && hedefDurumu == 0 && ::unlinkat(hedef.fd(), hedef.name.constData(), 0) != 0)
        return SafeFile::diskError(h.yol(g.yol), errno);
    return {};
}

// Makes what was renamed in the folders of the files last across a power cut.
void klasorleriEsitle(const Hazirlik &h, const QList<Girdi> &girdiler) {
    QSet<QString> klasorler{QString()};
    for (const Girdi &g : girdiler) klasorler.insert(g.yol.section(QLatin1Char('/'), 0, -2));
    for (const QString &k : std::as_const(klasorler))
        if (const Fd fd = SafeFile::openSubfolder(h.kok, k); fd.valid()) ::fsync(fd.get());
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
        const qsizetype once = olusanlar.size();
        if (!SafeFile::openSubfolder(h.kok, k, true, &olusanlar).valid()) hata = SafeFile::diskError(h.yol(k), errno);
        programKlasoruKipi(h, olusanlar.mid(once));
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
    for (qsizetype i = olusanlar.size() - 1; i >= 0; --i) {
        const Yer y = SafeFile::locate(h.kok, olusanlar.at(i));
        if (y.isOpen()) ::unlinkat(y.fd(), y.name.constData(), AT_REMOVEDIR);
    }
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

// Adds every file and folder below the open folder `dizin` (`goreli` below
// the staging folder `kok`) to the archive, with paths relative to it.
QString paketeEkle(zip_t *z, int kok, int dizin, const QString &goreli, const QString &arsiv) {
    bool tamam = false;
    const QList<QByteArray> adlar = SafeFile::entries(dizin, &tamam);
    if (!tamam) return SafeFile::diskError(goreli.isEmpty() ? arsiv : goreli, errno);
    for (const QByteArray &a : adlar) {
        const QString yol = (goreli.isEmpty() ? QString() : goreli + QLatin1Char('/')) + QFile::decodeName(a);
        struct stat durum;
        if (const int r = SafeFile::status(dizin, a, durum); r != 0) return SafeFile::diskError(yol, r);
        const QByteArray ad = yol.toUtf8();
        if (S_ISDIR(durum.st_mode)) {
            if (zip_dir_add(z, ad.constData(), ZIP_FL_ENC_UTF_8) < 0) return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
            const Fd alt = SafeFile::openSubfolder(dizin, QFile::decodeName(a));
            if (!alt.valid()) return SafeFile::diskError(yol, errno);
            const QString hata = paketeEkle(z, kok, alt.get(), yol, arsiv);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        if (!S_ISREG(durum.st_mode)) continue;
        // Read when the archive is written, through the staging folder's own descriptor.
        zip_source_t *src = zip_source_file(z, yerel(fdYolu(kok, yol)).constData(), 0, -1);
        if (!src) return zipHatasi(yol, zip_get_error(z), kYazilamadi);
        const zip_int64_t sira = zip_file_add(z, ad.constData(), src, ZIP_FL_ENC_UTF_8);
        if (sira < 0) {
            zip_source_free(src);
            return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
        }
        // The file's mode goes with it, so that the programs stay runnable after a restore.
        zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | (durum.st_mode & 0777)) << 16);
    }
    return {};
}

// Packs every file and folder of the open staging folder `kaynak` with paths
// relative to it into the new file `arsiv`.
QString paketle(int kaynak, const QString &arsiv) {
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
        if (sistemin && hataNo != 0) return SafeFile::diskError(arsiv, hataNo);
        return arsiv + QStringLiteral(": ") + zipNedeni(kod, kYazilamadi);
    }
    ZipKapat kapat{z};
    const QString hata = paketeEkle(z, kaynak, kaynak, {}, arsiv);
    if (!hata.isEmpty()) return hata;
    // The archive is written under a temporary name and renamed when whole.
    if (zip_close(z) != 0) return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
    kapat.z = nullptr;
    return {};
}

// Copies the file `ad` of the open folder `kaynak` into the new file of the
// same name in `hedef`, with its mode; a failure names the file (`yol`).
QString dosyaKopyala(int kaynak, int hedef, const QByteArray &ad, const QString &yol) {
    QString tur;
    const Fd k(SafeFile::openFile(kaynak, ad, O_RDONLY, 0, false, &tur, yol));
    if (!k.valid()) return tur.isEmpty() ? SafeFile::diskError(yol, errno) : tur;
    const Fd h(SafeFile::openFile(hedef, ad, O_WRONLY | O_CREAT, 0600));
    if (!h.valid()) return SafeFile::diskError(yol, errno);
    if (const int e = parcaParcaOku(k.get(), [&](const char *parca, ssize_t n) { return hepsiniYaz(h.get(), parca, n); });
        e != 0)
        return SafeFile::diskError(yol, e);
    struct stat durum;
    if (::fstat(k.get(), &durum) == 0) ::fchmod(h.get(), durum.st_mode & 0777);
    return {};
}

// Copies what a backup takes of the open folder `kaynak` (`goreli` in the
// program folder) into the open staging folder `hedef`: every database file
// through the engine, every other file by a second name or a copy, every
// folder with its files. Links, devices and pipes are no data of the
// program; a staging folder, the lock file, a database file's journal and
// an earlier archive are not packed.
QString yedekTopla(const Hazirlik &h, int kaynak, int hedef, const QString &goreli) {
    bool tamam = false;
    const QList<QByteArray> adlar = SafeFile::entries(kaynak, &tamam);
    if (!tamam) return SafeFile::diskError(h.yol(goreli), errno);
    const QStringList veritabanlari = YedekVeritabanlari();
    for (const QByteArray &ad : adlar) {
        const QString a = QFile::decodeName(ad);
        const QString yol = (goreli.isEmpty() ? QString() : goreli + QLatin1Char('/')) + a;
        if (goreli.isEmpty() && (ayrilmisYol(a) || veritabaniEkiMi(a))) continue;
        struct stat durum;
        if (const int r = SafeFile::status(kaynak, ad, durum); r != 0) {
            if (r == ENOENT) continue; // removed meanwhile
            return SafeFile::diskError(h.yol(yol), r);
        }
        const bool veritabani = goreli.isEmpty() && veritabanlari.contains(a);
        if (S_ISDIR(durum.st_mode) && !veritabani) {
            if (::mkdirat(hedef, ad.constData(), 0700) != 0) return SafeFile::diskError(h.yol(yol), errno);
            const Fd k = SafeFile::openSubfolder(kaynak, a);
            if (!k.valid()) return SafeFile::diskError(h.yol(yol), errno);
            const Fd alt = SafeFile::openSubfolder(hedef, a);
            if (!alt.valid()) return SafeFile::diskError(h.yol(yol), errno);
            const QString hata = yedekTopla(h, k.get(), alt.get(), yol);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        // A database file the backup would leave out is a failure, not a smaller archive.
        if (veritabani) {
            if (const QString t = SafeFile::kindError(h.yol(a), durum, false); !t.isEmpty()) return t;
            const QString hata = anlikKopya(h.yol(a), fdYolu(hedef, a), a);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        if (!S_ISREG(durum.st_mode) || YedekArsiviMi(a)) continue;
        // Another file is taken by a second name, so that it stays whole
        // while it is packed whatever happens to its name; where that cannot
        // be, by a copy.
        if (::linkat(kaynak, ad.constData(), hedef, ad.constData(), 0) != 0) {
            const QString hata = dosyaKopyala(kaynak, hedef, ad, h.yol(yol));
            if (!hata.isEmpty()) return hata;
        }
    }
    return {};
}

// The mode and group of a restored file.
struct Kip {
    mode_t kip;
    gid_t grup; // -1: the user's own
};

// What a file a restore adds gets: the mode and group of the folder's
// database files; without one, readable by all and writable by whoever may
// write the folder.
Kip eklenenKipi(const Hazirlik &h) {
    for (const QString &ad : GerekliVeritabanlari()) {
        struct stat s;
        if (durum(h.kok, ad, s) == 0 && S_ISREG(s.st_mode)) return {mode_t(s.st_mode & 0666), s.st_gid};
    }
    const mode_t k = h.kokDurumu.st_mode;
    return {mode_t(0644 | (k & 0022)), (k & S_IWGRP) ? h.kokDurumu.st_gid : gid_t(-1)};
}

// Writes one entry whole into the open new file `fd`; never more than the
// archive declares. The file then gets `kip`; a file the restore adds and
// that the archive marks executable (a program) may also be run by whoever
// may read it.
QString girdiYaz(zip_t *z, zip_uint64_t sira, quint64 boyut, const QString &ad, int fd, Kip kip, bool eklenen) {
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
        if (const int e = hepsiniYaz(fd, tampon, okunan); e != 0) hata = SafeFile::diskError(ad, e);
    }
    if (hata.isEmpty() && okunan < 0)
        hata = zipHatasi(ad, zip_file_get_error(girdi), kOkunamadi);
    zip_fclose(girdi);
    if (hata.isEmpty() && ::fsync(fd) != 0) hata = SafeFile::diskError(ad, errno);
    if (!hata.isEmpty()) return hata;
    zip_uint8_t sistem = 0;
    zip_uint32_t nitelik = 0;
    if (eklenen && zip_file_get_external_attributes(z, sira, 0, &sistem, &nitelik) == 0 && sistem == ZIP_OPSYS_UNIX &&
        ((nitelik >> 16) & S_IXUSR) != 0)
        kip.kip |= (kip.kip & 0444) >> 2;
    if (kip.grup != gid_t(-1)) (void)::fchown(fd, uid_t(-1), kip.grup);
    ::fchmod(fd, kip.kip);
    return {};
}

// ---- the start ----------------------------------------------------------------

// The name of the user who owns a file, for a message.
QString kullaniciAdi(uid_t uid) {
    struct passwd pw, *sonuc = nullptr;
    char tampon[4096];
    if (::getpwuid_r(uid, &pw, tampon, sizeof tampon, &sonuc) == 0 && sonuc) return QString::fromLocal8Bit(pw.pw_name);
    return QString::number(uid);
}

// Why a restore cut short cannot be completed, and what to do, in words.
QString yarimMesaji(const QString &hazirlik, uid_t sahip, const QString &neden) {
    return QStringLiteral("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI!\n"
                          "BİR GERİ YÜKLEME YARIDA KESİLMİŞ; PROGRAM KLASÖRÜNDEKİ DOSYALARIN BİR KISMI YEDEKTEN, BİR "
                          "KISMI ESKİ HALİYLE KALMIŞ OLABİLİR.\nKLASÖR: ") +
           hazirlik + QLatin1Char('\n') + neden +
           QStringLiteral("\nPROGRAMI GERİ YÜKLEMEYİ YAPAN KULLANICIYLA (%1) AÇINIZ YA DA BİLGİSAYARIN YÖNETİCİSİNE "
                          "BU KLASÖRÜ OKUNUR VE YAZILIR YAPTIRINIZ. VERİLER KARIŞMASIN DİYE PROGRAM AÇILMAYACAK.")
               .arg(kullaniciAdi(sahip));
}

// What restores and backups left in the program folder.
enum class Kalinti {
    Yok,
    Artik, // only what may go: a backup's staging folder, a restore's cut short before its journal
    Yarim, // a restore cut short after its journal, or a staging folder that cannot be looked into
};

// Looks at what restores and backups left in the open program folder: their
// names in `adlar`, the first of a restore cut short in `yarim`. A staging
// folder whose journal cannot be seen counts as cut short: "cannot read" is
// never "absent". `hataNo`: why the folder itself cannot be listed.
Kalinti kalintiBul(int kok, QList<QByteArray> &adlar, QByteArray &yarim, int &hataNo) {
    bool tamam = false;
    const QList<QByteArray> hepsi = SafeFile::entries(kok, &tamam);
    hataNo = tamam ? 0 : errno;
    Kalinti k = Kalinti::Yok;
    for (const QByteArray &ad : hepsi) {
        const QString a = QFile::decodeName(ad);
        if (!GeriYuklemeKlasoruMu(a)) continue;
        adlar.append(ad);
        if (k == Kalinti::Yok) k = Kalinti::Artik;
        if (!a.startsWith(kHazirlikOneki)) continue;
        struct stat s;
        int r = SafeFile::status(kok, ad, s);
        if (r == 0 && !S_ISDIR(s.st_mode)) continue; // not a folder: it holds no journal
        if (r == 0) {
            const Fd haz = SafeFile::openSubfolder(kok, a);
            r = haz.valid() ? SafeFile::status(haz.get(), kGunlukAdi, s) : errno;
        }
        if (r != ENOENT && yarim.isEmpty()) {
            k = Kalinti::Yarim;
            yarim = ad;
        }
    }
    return k;
}

// Under the exclusive lock: one staging folder the start found. A restore
// whose journal was written is completed (or rolled back, said in `uyari`),
// and the folder goes; a folder that cannot be removed but holds no journal
// stays without a word. Returns the empty text, or why a restore cut short
// cannot be completed (everything is then left as it stands).
QString hazirligiBitir(const ProgramKlasoru &p, const QByteArray &ad, QString &uyari) {
    Hazirlik h(p);
    h.ad = ad;
    const int kok = h.kok;
    struct stat s;
    const int r = SafeFile::status(kok, ad, s);
    if (r == ENOENT) return {};
    if (r != 0) return yarimMesaji(h.hazirlik(), ::geteuid(), SafeFile::diskError(h.hazirlik(), r));
    // A backup's staging folder, and anything under the names that is no
    // folder (a link goes itself, never what it points to), hold nothing a
    // start needs.
    if (!S_ISDIR(s.st_mode) || !QFile::decodeName(ad).startsWith(kHazirlikOneki)) {
        SafeFile::removeTree(kok, ad);
        return {};
    }
    h.haz = SafeFile::openSubfolder(kok, QFile::decodeName(ad));
    if (!h.haz.valid()) return yarimMesaji(h.hazirlik(), s.st_uid, SafeFile::diskError(h.hazirlik(), errno));
    struct stat g;
    const int gunluk = SafeFile::status(h.hazFd(), kGunlukAdi, g);
    if (gunluk != 0 && gunluk != ENOENT)
        return yarimMesaji(h.hazirlik(), s.st_uid, SafeFile::diskError(h.icinde(kGunluk), gunluk));
    if (gunluk == 0) {
        QList<Girdi> girdiler;
        QString hata = gunlukOku(h, girdiler);
        if (hata.isEmpty()) hata = gunlukDenetle(h, girdiler);
        if (!hata.isEmpty()) return yarimMesaji(h.hazirlik(), s.st_uid, hata);
        bool geriAlindi = true;
        hata = tamamla(h, girdiler, {}, {}, geriAlindi);
        if (!hata.isEmpty() && !geriAlindi) return yarimMesaji(h.hazirlik(), s.st_uid, hata);
        if (!hata.isEmpty())
            uyari = QStringLiteral("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI; DOSYALAR GERİ YÜKLEMEDEN ÖNCEKİ HALİNE "
                                   "DÖNDÜRÜLDÜ.\n") +
                    hata;
        if (::unlinkat(h.hazFd(), kGunlukAdi.constData(), 0) != 0 && errno != ENOENT)
            return yarimMesaji(h.hazirlik(), s.st_uid, SafeFile::diskError(h.icinde(kGunluk), errno));
        ::fsync(h.hazFd());
    }
    // Without its journal, the folder is what is left of a restore that
    // replaced nothing or has ended: it goes as it stands.
    SafeFile::removeTree(kok, ad);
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
    ProgramKlasoru p;
    if (const int e = p.ac(klasor); e != 0) return SafeFile::diskError(klasor, e);
    Hazirlik h(p);
    // The staging folder lies beside the files, so that a file is taken by a
    // second name instead of a copy. It is its maker's alone and holds
    // nothing a start needs: the next start removes one left behind.
    QString hata = hazirlikYap(h, kYedekHazirlikOneki);
    if (!hata.isEmpty()) return hata;
    struct Sil {
        const Hazirlik &h;
        ~Sil() { SafeFile::removeTree(h.kok, h.ad); }
    } sil{h};
    hata = yedekTopla(h, h.kok, h.hazFd(), {});
    if (!hata.isEmpty()) return hata;
    return paketle(h.hazFd(), arsiv);
}

QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle) {
    ProgramKilidi::Ozel kilit(klasor);
    if (!kilit.alindi()) return kilit.hata();
    {
        const int fd = ::open(yerel(arsiv).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return SafeFile::diskError(arsiv, errno);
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
        if (ayrilmisYol(yol)) return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT VAR: ") + ad;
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

    ProgramKlasoru p;
    if (const int e = p.ac(klasor); e != 0) return SafeFile::diskError(klasor, e);
    Hazirlik h(p);
    QString hata = hazirlikYap(h, kHazirlikOneki);
    if (!hata.isEmpty()) return hata;
    // Every other user may see whether a journal is there (a start must know),
    // none may change anything until it is.
    SafeFile::giveSharedMode(h.hazFd(), h.kokDurumu, true, false);
    bool kalsin = false;
    struct Sil {
        const Hazirlik &h;
        const bool &kalsin;
        ~Sil() {
            if (!kalsin) SafeFile::removeTree(h.kok, h.ad);
        }
    } sil{h, kalsin};

    // Every entry is read whole (and its checksum tested) into the staging
    // folder before any file of the program folder is touched.
    const Kip eklenen = eklenenKipi(h);
    QList<Girdi> girdiler;
    QStringList klasorler, hazirlikKlasorleri;
    for (const Kayit &k : std::as_const(kayitlar)) {
        if (k.klasorMu) {
            klasorler.append(k.yol);
            continue;
        }
        const Girdi g{k.yol, false};
        const Yer y = SafeFile::locate(h.hazFd(), Hazirlik::yeni(g), true, &hazirlikKlasorleri);
        if (!y.isOpen()) return SafeFile::diskError(k.yol, y.error);
        const Fd fd(SafeFile::openFile(y.fd(), y.name, O_WRONLY | O_CREAT, 0600));
        if (!fd.valid()) return SafeFile::diskError(k.yol, errno);
        // A file that replaces one keeps its mode and group: a restore by one
        // user of the workstation leaves the files writable for the others.
        struct stat eskisi;
        const int r = durum(h.kok, k.yol, eskisi);
        if (r != 0 && r != ENOENT) return SafeFile::diskError(h.yol(k.yol), r);
        const bool yerine = r == 0 && S_ISREG(eskisi.st_mode);
        hata = girdiYaz(z, k.sira, k.boyut, k.yol, fd.get(),
                        yerine ? Kip{mode_t(eskisi.st_mode & 0777), eskisi.st_gid} : eklenen, !yerine);
        if (!hata.isEmpty()) return hata;
        girdiler.append(g);
        if (izle) izle(GeriYuklemeAdimi::Hazirlandi, k.yol);
    }
    // Every database file must open with its key and be whole.
    const QStringList veritabanlari = YedekVeritabanlari();
    for (const Girdi &g : std::as_const(girdiler)) {
        if (!veritabanlari.contains(g.yol)) continue;
        hata = geriYuklenenVeritabani(fdYolu(h.hazFd(), Hazirlik::yeni(g)), g.yol);
        if (!hata.isEmpty()) return hata;
    }

    // A journal beside a replaced database file belongs to the old file: left
    // there, the engine would roll it back into the restored one.
    for (qsizetype i = 0, n = girdiler.size(); i < n; ++i) {
        if (!veritabanlari.contains(girdiler.at(i).yol)) continue;
        for (const char *ek : {"-journal", "-wal", "-shm"}) {
            const QString yol = girdiler.at(i).yol + QLatin1String(ek);
            struct stat s;
            const int r = durum(h.kok, yol, s);
            if (r == 0) girdiler.append({yol, true, true});
            else if (r != ENOENT) return SafeFile::diskError(h.yol(yol), r);
        }
    }
    // parola.db goes in last: the lock of the running copies is held on it,
    // so that until every other file is in place a copy waiting to start
    // finds it locked.
    const auto sira = [](const Girdi &g) {
        return g.yol == QLatin1String("parola.db") ? 2 : g.yol.startsWith(QLatin1String("parola.db-")) ? 1 : 0;
    };
    std::stable_sort(girdiler.begin(), girdiler.end(), [&](const Girdi &a, const Girdi &b) { return sira(a) < sira(b); });
    for (Girdi &g : girdiler) {
        struct stat s;
        const int r = durum(h.kok, g.yol, s);
        if (r != 0 && r != ENOENT) return SafeFile::diskError(h.yol(g.yol), r);
        g.eskisiVar = r == 0;
    }
    // From the journal on, any user who may write the program folder may
    // complete the restore: the staging folder and its folders become theirs too.
    hazirlikKlasorleri.prepend(QString());
    for (const QString &k : std::as_const(hazirlikKlasorleri))
        if (const Fd fd = SafeFile::openSubfolder(h.hazFd(), k); fd.valid())
            SafeFile::giveSharedMode(fd.get(), h.kokDurumu, true);
    hata = gunlukYaz(h, girdiler);
    if (!hata.isEmpty()) return hata;
    if (izle) izle(GeriYuklemeAdimi::GunlukYazildi, {});

    bool geriAlindi = true;
    hata = tamamla(h, girdiler, klasorler, izle, geriAlindi);
    // Put back whole, or every file in its place: the journal goes (gone
    // already when another copy has completed the restore). Otherwise it
    // stays, and the next start completes the restore.
    if (!hata.isEmpty() && !geriAlindi) {
        kalsin = true;
        return hata;
    }
    if (::unlinkat(h.hazFd(), kGunlukAdi.constData(), 0) != 0 && errno != ENOENT) {
        kalsin = true;
        if (hata.isEmpty()) hata = SafeFile::diskError(h.icinde(kGunluk), errno);
    }
    ::fsync(h.hazFd());
    return hata;
}

AcilisDurumu ProgramKlasorunuHazirla(const QString &klasor) {
    for (int deneme = 0; deneme < 3; ++deneme) {
        ProgramKlasoru p;
        if (const int e = p.ac(klasor); e != 0)
            return {AcilisDurumu::Hata, QStringLiteral("PROGRAM KLASÖRÜ AÇILAMADI!\n") + SafeFile::diskError(klasor, e)};
        const int kok = p.fd.get();
        QList<QByteArray> adlar;
        QByteArray yarim;
        int hataNo = 0;
        const Kalinti kalinti = kalintiBul(kok, adlar, yarim, hataNo);
        if (hataNo != 0)
            return {AcilisDurumu::Hata, QStringLiteral("PROGRAM KLASÖRÜ OKUNAMADI!\n") + SafeFile::diskError(klasor, hataNo)};
        QString uyari;
        if (kalinti == Kalinti::Yarim) {
            // Completed while no other copy has the folder open; a copy that
            // waits for it holds nothing meanwhile, so two starts never wait
            // on each other.
            const ProgramKilidi::Ozel kilit(klasor);
            if (kilit.baskaKopyaVar()) return {AcilisDurumu::Bekle, kTamamlanacakMesaji};
            if (!kilit.alindi()) {
                struct stat s {};
                SafeFile::status(kok, yarim, s);
                return {AcilisDurumu::Hata,
                        yarimMesaji(klasor + QLatin1Char('/') + QFile::decodeName(yarim), s.st_uid,
                                    QStringLiteral("PROGRAM KLASÖRÜ KİLİTLENEMEDİĞİ İÇİN DOSYALARA DOKUNULMADI.\n") +
                                        kilit.hata())};
            }
            for (const QByteArray &ad : std::as_const(adlar)) {
                const QString hata = hazirligiBitir(p, ad, uyari);
                if (!hata.isEmpty()) return {AcilisDurumu::Hata, hata};
            }
        } else if (kalinti == Kalinti::Artik) {
            // Removed only while no other copy runs: a running copy's backup
            // works in one of them. Otherwise they stay, without a word.
            const ProgramKilidi::Ozel kilit(klasor);
            if (kilit.alindi())
                for (const QByteArray &ad : std::as_const(adlar)) hazirligiBitir(p, ad, uyari);
        }
        QString neden;
        const ProgramKilidi::Sonuc sonuc = ProgramKilidi::Paylas(klasor, &neden);
        if (sonuc == ProgramKilidi::Sonuc::Mesgul) return {AcilisDurumu::Bekle, ProgramKilidi::kBakimSuruyorMesaji};
        // Without the lock the program still runs; a restore or a compaction
        // will say why it cannot work.
        if (sonuc == ProgramKilidi::Sonuc::Hata) qWarning("%s", qPrintable(neden));
        // Held shared now, so nobody restores: a journal seen now belongs to a
        // restore cut short since the look above. It is completed first.
        adlar.clear();
        yarim.clear();
        if (kalintiBul(kok, adlar, yarim, hataNo) != Kalinti::Yarim) return {AcilisDurumu::Hazir, uyari};
        ProgramKilidi::Birak(klasor);
    }
    return {AcilisDurumu::Bekle, kTamamlanacakMesaji};
}

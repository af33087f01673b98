#include "YedekArsivi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
const QString kGunluk = QStringLiteral("gunluk");
const QByteArray kGunlukBasi = "velmira-geriyukleme 1";

QString zipHataMetni(int kod) {
    zip_error_t e;
    zip_error_init_with_code(&e, kod);
    const QString metin = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return metin;
}

struct ZipKapat {
    zip_t *z;
    ~ZipKapat() {
        if (z) zip_discard(z);
    }
};

QByteArray yerel(const QString &yol) { return QFile::encodeName(yol); }

QString sistemHatasi(const QString &yol) { return yol + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)); }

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
    QString yol;     // relative to the program folder
    bool eskisiVar;  // whether something stood there before the restore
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
// there) and its path. Written under another name and renamed when whole.
QString gunlukYaz(const Hazirlik &h, const QList<Girdi> &girdiler) {
    const QString gecici = h.gunluk() + QStringLiteral(".yeni");
    QFile f(gecici);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return gecici + QStringLiteral(": ") + f.errorString();
    QByteArray metin = kGunlukBasi + '\n';
    for (const Girdi &g : girdiler) metin += (g.eskisiVar ? "1 " : "0 ") + g.yol.toUtf8() + '\n';
    if (f.write(metin) != metin.size() || !f.flush() || ::fsync(f.handle()) != 0)
        return gecici + QStringLiteral(": ") + f.errorString();
    f.close();
    if (std::rename(yerel(gecici).constData(), yerel(h.gunluk()).constData()) != 0) return sistemHatasi(h.gunluk());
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
        if (s.size() < 3 || (s[0] != '0' && s[0] != '1') || s[1] != ' ') return false;
        const QString yol = klasorIciYol(QString::fromUtf8(s.mid(2)));
        if (yol.isEmpty()) return false;
        girdiler.append({yol, s[0] == '1'});
    }
    return true;
}

// Puts one staged file in its place. Done already when nothing is left staged.
QString yerlestir(const Hazirlik &h, const Girdi &g, QStringList &olusanlar) {
    const QString hedef = h.hedef(g), yeni = h.yeni(g), eski = h.eski(g);
    if (!var(yeni)) return {};
    const QString dizin = QFileInfo(g.yol).path();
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

} // namespace

QString YedekArsivAdi(const QDateTime &an) {
    return QStringLiteral("QDX") + an.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".zip");
}

bool YedekArsiviMi(const QString &dosyaAdi) {
    static const QRegularExpression desen(QStringLiteral("^QDX\\d{14}\\.zip$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return desen.match(dosyaAdi).hasMatch();
}

bool GeriYuklemeKlasoruMu(const QString &ad) { return ad.startsWith(kHazirlikOneki); }

QString YedekArsiviYaz(const QString &klasor, const QString &arsiv) {
    int kod = 0;
    // An archive of the same name is never overwritten.
    zip_t *z = zip_open(yerel(arsiv).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
    if (!z) return zipHataMetni(kod);
    ZipKapat kapat{z};
    const QDir kok(klasor);
    QDirIterator it(klasor, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString goreli = kok.relativeFilePath(f.absoluteFilePath());
        // A restore's staging folder is no data of the program.
        if (GeriYuklemeKlasoruMu(goreli.section(QLatin1Char('/'), 0, 0))) continue;
        const QByteArray ad = goreli.toUtf8();
        if (f.isDir()) {
            if (zip_dir_add(z, ad.constData(), ZIP_FL_ENC_UTF_8) < 0) return QString::fromLocal8Bit(zip_strerror(z));
            continue;
        }
        if (YedekArsiviMi(f.fileName())) continue;
        zip_source_t *kaynak = zip_source_file(z, yerel(f.absoluteFilePath()).constData(), 0, -1);
        if (!kaynak) return f.absoluteFilePath() + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(z));
        const zip_int64_t sira = zip_file_add(z, ad.constData(), kaynak, ZIP_FL_ENC_UTF_8);
        if (sira < 0) {
            zip_source_free(kaynak);
            return QString::fromLocal8Bit(zip_strerror(z));
        }
        // The file's mode goes with it, so that the programs stay runnable after a restore.
        struct stat durum;
        if (::stat(yerel(f.absoluteFilePath()).constData(), &durum) == 0)
            zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFREG | (durum.st_mode & 0777)) << 16);
    }
    // The archive is written under a temporary name and renamed when whole.
    if (zip_close(z) != 0) return QString::fromLocal8Bit(zip_strerror(z));
    kapat.z = nullptr;
    return {};
}

QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle) {
    int kod = 0;
    zip_t *z = zip_open(yerel(arsiv).constData(), ZIP_RDONLY, &kod);
    if (!z) return arsiv + QStringLiteral(": ") + zipHataMetni(kod);
    ZipKapat kapat{z};

    struct Kayit {
        zip_uint64_t sira;
        QString yol;
        bool klasorMu;
    };
    QList<Kayit> kayitlar;
    const zip_int64_t sayi = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < sayi; ++i) {
        const char *ham = zip_get_name(z, zip_uint64_t(i), 0);
        if (!ham) return QString::fromLocal8Bit(zip_strerror(z));
        const QString ad = QString::fromUtf8(ham);
        const QString yol = klasorIciYol(ad);
        if (yol.isEmpty())
            return QStringLiteral("YEDEK DOSYASINDA PROGRAM KLASÖRÜNÜN DIŞINA YAZILACAK BİR KAYIT VAR: ") + ad;
        // The next start would take such a folder for a restore cut short.
        if (GeriYuklemeKlasoruMu(yol.section(QLatin1Char('/'), 0, 0)))
            return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT VAR: ") + ad;
        kayitlar.append({zip_uint64_t(i), yol, ad.endsWith(QLatin1Char('/')) || ad.endsWith(QLatin1Char('\\'))});
    }

    // Every entry is read whole (and its checksum tested) into the staging
    // folder before any file of the program folder is touched.
    QTemporaryDir ara(klasor + QLatin1Char('/') + kHazirlikOneki + QStringLiteral("XXXXXX"));
    if (!ara.isValid()) return ara.errorString();
    const Hazirlik h{klasor, ara.path()};
    QList<Girdi> girdiler;
    QStringList klasorler;
    QSet<QString> gorulen;
    for (const Kayit &k : std::as_const(kayitlar)) {
        if (k.klasorMu) {
            klasorler.append(k.yol);
            continue;
        }
        const Girdi g{k.yol, false};
        const QString hedef = h.yeni(g);
        if (!QDir().mkpath(QFileInfo(hedef).path()))
            return QFileInfo(hedef).path() + QStringLiteral(": klasör oluşturulamadı");
        QFile cikti(hedef);
        if (!cikti.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return hedef + QStringLiteral(": ") + cikti.errorString();
        zip_file_t *girdi = zip_fopen_index(z, k.sira, 0);
        if (!girdi) return k.yol + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(z));
        char tampon[65536];
        zip_int64_t okunan;
        QString hata;
        while ((okunan = zip_fread(girdi, tampon, sizeof tampon)) > 0) {
            if (cikti.write(tampon, okunan) != okunan) {
                hata = cikti.errorString();
                break;
            }
        }
        if (hata.isEmpty() && okunan < 0) hata = QString::fromLocal8Bit(zip_file_strerror(girdi));
        zip_fclose(girdi);
        if (hata.isEmpty() && (!cikti.flush() || ::fsync(cikti.handle()) != 0)) hata = cikti.errorString();
        if (!hata.isEmpty()) return k.yol + QStringLiteral(": ") + hata;
        // The file keeps the mode a new file of the user gets; an entry the
        // archive marks executable (a program) may also be run by whoever may read it.
        zip_uint8_t sistem = 0;
        zip_uint32_t nitelik = 0;
        struct stat durum;
        if (zip_file_get_external_attributes(z, k.sira, 0, &sistem, &nitelik) == 0 && sistem == ZIP_OPSYS_UNIX &&
            ((nitelik >> 16) & S_IXUSR) != 0 && ::fstat(cikti.handle(), &durum) == 0)
            ::fchmod(cikti.handle(), (durum.st_mode & 0777) | ((durum.st_mode & 0444) >> 2));
        cikti.close();
        if (!gorulen.contains(k.yol)) {
            gorulen.insert(k.yol);
            girdiler.append(g);
        }
        if (izle) izle(GeriYuklemeAdimi::Hazirlandi, k.yol);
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
    QStringList hatalar;
    const QStringList adlar = QDir(klasor).entryList({kHazirlikOneki + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &ad : adlar) {
        const Hazirlik h{klasor, klasor + QLatin1Char('/') + ad};
        if (var(h.gunluk())) {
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

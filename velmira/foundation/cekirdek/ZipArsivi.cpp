#include "ZipArsivi.h"

#include "SafeFile.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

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

// A libzip failure in words, with the file's or the entry's name.
QString zipHatasi(const QString &yol, zip_error_t *e, const QString &varsayilan) {
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return SafeFile::diskError(yol, zip_error_code_system(e));
    return yol + QStringLiteral(": ") + zipNedeni(zip_error_code_zip(e), varsayilan);
}

struct ZipKapat {
    zip_t *z;
    ~ZipKapat() {
        if (z) zip_discard(z);
    }
};

// Adds every regular file and folder below the open folder `dizin`
// (`goreli` below the folder `kok` being packed) to the archive.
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
            if (zip_dir_add(z, ad.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
            const SafeFile::Fd alt = SafeFile::openSubfolder(dizin, QFile::decodeName(a));
            if (!alt.valid()) return SafeFile::diskError(yol, errno);
            const QString hata = paketeEkle(z, kok, alt.get(), yol, arsiv);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        if (!S_ISREG(durum.st_mode)) continue;
        // Read when the archive is written, through the folder's own descriptor.
        zip_source_t *src = zip_source_file(z, QFile::encodeName(SafeFile::descriptorPath(kok, yol)).constData(), 0, -1);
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

} // namespace

namespace {
bool kontrolKarakteri(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); }
} // namespace

bool KontrolKarakteriVar(const QString &ad) { return std::any_of(ad.cbegin(), ad.cend(), kontrolKarakteri); }

QString GorunurAd(const QString &ad) {
    QString s;
    for (QChar c : ad) {
        if (kontrolKarakteri(c)) s += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else s += c;
    }
    return s;
}

OkunanArsiv::~OkunanArsiv() {
    if (z_) zip_discard(z_);
}

QString OkunanArsiv::Ac(const QString &yol) {
    // The user chose the file, maybe through a link; what is opened must be
    // a regular file, and opening it must not wait (a pipe would never answer).
    SafeFile::Fd fd(::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) return SafeFile::diskError(yol, errno);
    struct stat s;
    if (::fstat(fd.get(), &s) != 0) return SafeFile::diskError(yol, errno);
    if (const QString tur = SafeFile::kindError(yol, s, false); !tur.isEmpty()) return tur;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    // libzip takes the descriptor it is given; a second look needs its own.
    const int ikinciFd = ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0);
    int kod = 0;
    // The consistency check refuses an archive whose directory and entries disagree.
    z_ = zip_fdopen(fd.get(), ZIP_CHECKCONS, &kod);
    if (z_) fd.release();
    if (!z_ && kod == ZIP_ER_EXISTS && ikinciFd >= 0) {
        // Two entries of one name: the check refuses them without naming them.
        QString ikinci;
        ::lseek(ikinciFd, 0, SEEK_SET);
        if (zip_t *d = zip_fdopen(ikinciFd, 0, nullptr)) {
            QSet<QString> adlar;
            for (zip_int64_t i = 0; ikinci.isEmpty() && i < zip_get_num_entries(d, 0); ++i) {
                const QString ad = QString::fromUtf8(zip_get_name(d, zip_uint64_t(i), 0));
                if (adlar.contains(ad)) ikinci = ad;
                adlar.insert(ad);
            }
            zip_discard(d);
        } else {
            ::close(ikinciFd);
        }
        return QStringLiteral("YEDEK DOSYASINDA AYNI ADLA İKİ KAYIT VAR: ") + GorunurAd(ikinci);
    }
    if (ikinciFd >= 0) ::close(ikinciFd);
    if (!z_) return yol + QStringLiteral(": YEDEK DOSYASI BOZUK YA DA ZIP DOSYASI DEĞİL");
    const zip_int64_t sayi = zip_get_num_entries(z_, 0);
    for (zip_int64_t i = 0; i < sayi; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return yol + QStringLiteral(": YEDEK DOSYASI BOZUK");
        const QString ad = QString::fromUtf8(st.name);
        zip_uint8_t sistem = 0;
        zip_uint32_t nitelik = 0;
        const bool unixMi = zip_file_get_external_attributes(z_, zip_uint64_t(i), 0, &sistem, &nitelik) == 0 &&
                          sistem == ZIP_OPSYS_UNIX;
        const mode_t tur = unixMi ? mode_t(nitelik >> 16) & S_IFMT : 0;
        kayitlar_.append({zip_uint64_t(i), ad, quint64(st.size),
                          ad.endsWith(QLatin1Char('/')) || ad.endsWith(QLatin1Char('\\')),
                          tur == 0 || tur == S_IFREG || tur == S_IFDIR,
                          unixMi && ((nitelik >> 16) & S_IXUSR) != 0});
    }
    return {};
}

QString OkunanArsiv::Yaz(const Kayit &k, int fd, const QString &ad) const {
    zip_file_t *girdi = zip_fopen_index(z_, k.sira, 0);
    if (!girdi) return zipHatasi(ad, zip_get_error(z_), kOkunamadi);
    char tampon[65536];
    zip_int64_t okunan = 0;
    quint64 toplam = 0;
    QString hata;
    while (hata.isEmpty() && (okunan = zip_fread(girdi, tampon, sizeof tampon)) > 0) {
        toplam += quint64(okunan);
        if (toplam > k.boyut) {
            hata = ad + QStringLiteral(": YEDEK DOSYASI BOZUK (KAYDIN BOYUTU TUTMUYOR)");
            break;
        }
        if (const int e = SafeFile::writeAll(fd, tampon, okunan); e != 0) hata = SafeFile::diskError(ad, e);
    }
    if (hata.isEmpty() && okunan < 0) hata = zipHatasi(ad, zip_file_get_error(girdi), kOkunamadi);
    zip_fclose(girdi);
    if (hata.isEmpty() && ::fsync(fd) != 0) hata = SafeFile::diskError(ad, errno);
    return hata;
}

QString ArsivePaketle(int kaynak, const QString &arsiv) {
    int kod = 0;
    errno = 0;
    // An archive of the same name is never overwritten.
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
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
    if (zip_close(z) != 0) return zipHatasi(arsiv, zip_get_error(z), kYazilamadi);
    kapat.z = nullptr;
    return {};
}

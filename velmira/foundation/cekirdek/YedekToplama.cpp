// Gathering a backup: the program folder's files copied into a staging
// folder beside them, then packed into the archive.
#include "YedekArsivi.h"

#include "GeriYukleme.h"
#include "ProgramKilidi.h"
#include "Veritabani.h"
#include "ZipArsivi.h"

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using SafeFile::Fd;
using namespace GeriYukleme;

namespace {

// The folder the copies are gathered in, inside the staging folder (which
// also holds its mark): what is packed.
const QByteArray kVeri = "veri";

// Copies the database file `ad` of the open folder `kaynak` (checked to be
// `durum`) into the new file `hedef` through the engine, with the file's
// key, as one consistent moment of it: the copy is made inside one read of
// the file, so a writer of another process waits for it or is waited for,
// never seen half done. The engine opens the very file that was checked.
QString anlikKopya(int kaynak, const QString &klasor, const QString &ad, const struct stat &durum,
                   const QString &hedef) {
    const QString anahtar = Baglanti::AnahtarFor(ad);
    const QString yol = SafeFile::descriptorPath(kaynak, ad);
    AcikVeritabani k, h;
    try {
        const SafeFile::ExpectedDatabaseFile ayni(yol, durum);
        // Read-write, so that a journal left by a writer that died is rolled back first.
        k.db = Baglanti::DosyaAc(yol, anahtar, Baglanti::AcmaKipi::Yaz);
    } catch (const VeriHatasi &e) {
        // A file refused is named by its path in the program folder.
        if (e.numara() == VeriHatasi::kDosyaReddedildi)
            return QString(e.aciklama()).replace(SafeFile::descriptorPath(kaynak, {}), klasor + QLatin1Char('/'));
        return VeritabaniHatasiMetni(ad, e.numara());
    }
    try {
        h.db = Baglanti::DosyaAc(hedef, anahtar, Baglanti::AcmaKipi::Olustur);
    } catch (const VeriHatasi &e) {
        return VeritabaniHatasiMetni(hedef, e.numara());
    }
    sqlite3_backup *b = sqlite3_backup_init(h.db, "main", k.db, "main");
    if (!b)
        return VeritabaniHatasiMetni(ad, sqlite3_extended_errcode(h.db), QString::fromUtf8(sqlite3_errmsg(h.db)));
    int r;
    // Each try waits the busy time for a writer's lock; a long write gets a few.
    for (int deneme = 0; (r = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || r == SQLITE_LOCKED; ++deneme) {
        if (deneme == 5) break;
        sqlite3_sleep(100);
    }
    const int son = sqlite3_backup_finish(b);
    if (r != SQLITE_DONE) return VeritabaniHatasiMetni(ad, r);
    if (son != SQLITE_OK) return VeritabaniHatasiMetni(ad, son);
    return VeritabaniButunlugu(h.db, ad);
}

// Copies the file `ad` of the open folder `kaynak` into the new file of the
// same name in `hedef`, with its mode; a failure names the file (`yol`).
QString dosyaKopyala(int kaynak, int hedef, const QByteArray &ad, const QString &yol) {
    QString tur;
    const Fd k(SafeFile::openFile(kaynak, ad, O_RDONLY, 0, false, &tur, yol));
    if (!k.valid()) return tur.isEmpty() ? SafeFile::diskError(yol, errno) : tur;
    const Fd h(SafeFile::openFile(hedef, ad, O_WRONLY | O_CREAT, 0600));
    if (!h.valid()) return SafeFile::diskError(yol, errno);
    if (const int e = SafeFile::copyAll(k.get(), h.get()); e != 0) return SafeFile::diskError(yol, e);
    struct stat durum;
    if (::fstat(k.get(), &durum) == 0) ::fchmod(h.get(), durum.st_mode & 0777);
    return {};
}

// Copies what a backup takes of the open folder `kaynak` (`goreli` in the
// program folder `klasor`) into the open folder `hedef`: every database file
// through the engine, every other file by a second name or a copy, every
// folder with its files. Links, devices and pipes are no data of the
// program; a staging folder, the lock file, a database file's journal and
// an earlier archive are not packed.
QString yedekTopla(const QString &klasor, int kaynak, int hedef, const QString &goreli) {
    bool tamam = false;
    const QList<QByteArray> adlar = SafeFile::entries(kaynak, &tamam);
    const auto yolu = [&](const QString &g) { return klasor + QLatin1Char('/') + g; };
    if (!tamam) return SafeFile::diskError(yolu(goreli), errno);
    const QStringList veritabanlari = YedekVeritabanlari();
    for (const QByteArray &ad : adlar) {
        const QString a = QFile::decodeName(ad);
        const QString yol = (goreli.isEmpty() ? QString() : goreli + QLatin1Char('/')) + a;
        if (goreli.isEmpty() && (AyrilmisYol(a) || VeritabaniEkiMi(a))) continue;
        struct stat durum;
        if (const int r = SafeFile::status(kaynak, ad, durum); r != 0) {
            if (r == ENOENT) continue; // removed meanwhile
            return SafeFile::diskError(yolu(yol), r);
        }
        const bool veritabani = goreli.isEmpty() && veritabanlari.contains(a);
        if (S_ISDIR(durum.st_mode) && !veritabani) {
            if (::mkdirat(hedef, ad.constData(), 0700) != 0) return SafeFile::diskError(yolu(yol), errno);
            const Fd k = SafeFile::openSubfolder(kaynak, a);
            if (!k.valid()) return SafeFile::diskError(yolu(yol), errno);
            const Fd alt = SafeFile::openSubfolder(hedef, a);
            if (!alt.valid()) return SafeFile::diskError(yolu(yol), errno);
            const QString hata = yedekTopla(klasor, k.get(), alt.get(), yol);
            if (!hata.isEmpty()) return hata;
            continue;
        }
        // A database file the backup would leave out is a failure, not a smaller archive.
        if (veritabani) {
            if (const QString t = SafeFile::kindError(yolu(a), durum); !t.isEmpty()) return t;
            const QString hata = anlikKopya(kaynak, klasor, a, durum, SafeFile::descriptorPath(hedef, a));
            if (!hata.isEmpty()) return hata;
            continue;
        }
        if (!S_ISREG(durum.st_mode) || YedekArsiviMi(a)) continue;
        // Another file is taken by a second name, so that it stays whole
        // while it is packed whatever happens to its name; where that cannot
        // be, by a copy.
        if (::linkat(kaynak, ad.constData(), hedef, ad.constData(), 0) != 0) {
            const QString hata = dosyaKopyala(kaynak, hedef, ad, yolu(yol));
            if (!hata.isEmpty()) return hata;
        }
    }
    return {};
}

} // namespace

QString YedekArsiviYaz(const QString &klasor, const QString &arsiv) {
    // Other copies may go on working: each database file is copied through
    // the engine. The shared lock keeps a restore or a compaction out.
    ProgramKilidi::Ortak kilit(klasor);
    if (!kilit.alindi()) return kilit.hata();
    ProgramKlasoru p;
    if (const int e = p.Ac(klasor); e != 0) return SafeFile::diskError(klasor, e);
    // The staging folder lies beside the files, so that a file is taken by a
    // second name instead of a copy. It is its maker's alone and holds
    // nothing a start needs: the next start removes one left behind.
    Hazirlik h(p);
    struct Sil {
        Hazirlik &h;
        ~Sil() { h.Kaldir(); }
    } sil{h};
    QString hata = h.Yap(kYedeklemeOneki);
    if (!hata.isEmpty()) return hata;
    if (::mkdirat(h.Tutamak(), kVeri.constData(), 0700) != 0) return SafeFile::diskError(h.Icinde(kVeri), errno);
    const Fd veri = SafeFile::openSubfolder(h.Tutamak(), QFile::decodeName(kVeri));
    if (!veri.valid()) return SafeFile::diskError(h.Icinde(kVeri), errno);
    hata = yedekTopla(klasor, h.Kok(), veri.get(), {});
    if (!hata.isEmpty()) return hata;
    return ArsivePaketle(veri.get(), arsiv);
}

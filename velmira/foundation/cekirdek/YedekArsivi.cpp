#include "YedekArsivi.h"

#include "GeriYukleme.h"
#include "ProgramKilidi.h"
#include "Sema.h"
#include "Veritabani.h"
#include "ZipArsivi.h"

#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using SafeFile::Fd;
using namespace GeriYukleme;

namespace {

QString boyutMetni(qint64 bayt) {
    return QString::number(double(bayt) / (1024.0 * 1024.0), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" MB");
}

// One text a statement gives, or a null text.
QString tekDeger(sqlite3 *db, const char *sql) {
    sqlite3_stmt *st = nullptr;
    QString sonuc;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return sonuc;
}

// Checks one database file unpacked from an archive, in the staging folder:
// it opens with its key and keeps a rollback journal beside it, as the
// program keeps every file (one kept in write-ahead-log mode is turned back
// here, before anything is put in place), passes the integrity check and,
// unless it is a file that ships empty, holds tables as the program made them.
QString geriYuklenenVeritabani(const QString &yol, const QString &ad) {
    AcikVeritabani v;
    try {
        v.db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(ad), Baglanti::AcmaKipi::Yaz);
    } catch (const VeriHatasi &e) {
        return VeritabaniHatasiMetni(ad, e.numara());
    }
    if (tekDeger(v.db, "PRAGMA journal_mode").compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0 &&
        tekDeger(v.db, "PRAGMA journal_mode = DELETE").compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return VeritabaniHatasiMetni(ad, sqlite3_extended_errcode(v.db), QString::fromUtf8(sqlite3_errmsg(v.db)));
    QString hata = VeritabaniButunlugu(v.db, ad);
    if (!hata.isEmpty()) return hata;
    if (GerekliVeritabanlari().contains(ad) && !Baglanti::AnahtarFor(ad).isEmpty() &&
        tekDeger(v.db, "SELECT count(*) FROM sqlite_master WHERE type='table'").toInt() == 0)
        return ad + QStringLiteral(": VERİTABANINDA HİÇ TABLO YOK");
    return SemaDenetle(v.db, ad);
}

// The mode and group of a restored file.
struct Kip {
    mode_t kip;
    gid_t grup; // -1: the user's own
};

// What a file a restore adds gets: the mode and group of the folder's
// database files; without one, readable by all and writable by whoever may
// write the folder.
Kip eklenenKipi(Hazirlik &h) {
    for (const QString &ad : GerekliVeritabanlari()) {
        struct stat s;
        if (h.HedefDurumu(ad, s) == 0 && S_ISREG(s.st_mode)) return {mode_t(s.st_mode & 0666), s.st_gid};
    }
    const mode_t k = h.KokDurumu().st_mode;
    return {mode_t(0644 | (k & 0022)), (k & S_IWGRP) ? h.KokDurumu().st_gid : gid_t(-1)};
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

QString YedekArsiviAc(const QString &arsiv, const QString &klasor, const GeriYuklemeIzleyici &izle) {
    // Opened before the lock is taken: a file that never answers holds
    // nobody else's start up.
    OkunanArsiv z;
    if (const QString hata = z.Ac(arsiv); !hata.isEmpty()) return hata;
    ProgramKilidi::Ozel kilit(klasor);
    if (!kilit.alindi()) return kilit.hata();

    // Every entry's name and kind is checked before anything is written.
    QList<QPair<const OkunanArsiv::Kayit *, QString>> dosyaKayitlari;
    QStringList klasorler;
    QSet<QString> dosyalar;
    quint64 toplam = 0;
    for (const OkunanArsiv::Kayit &k : z.Kayitlar()) {
        // The journal of a restore keeps one path a line.
        if (KontrolKarakteriVar(k.ad))
            return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT ADI VAR: ") + GorunurAd(k.ad);
        const QString yol = KlasorIciYol(k.ad);
        if (yol.isEmpty())
            return QStringLiteral("YEDEK DOSYASINDA PROGRAM KLASÖRÜNÜN DIŞINA YAZILACAK BİR KAYIT VAR: ") + k.ad;
        if (AyrilmisYol(yol)) return QStringLiteral("YEDEK DOSYASINDA GEÇERSİZ BİR KAYIT VAR: ") + k.ad;
        // A link, a device or a pipe packed as such would come back as a plain file.
        if (!k.normalMi)
            return QStringLiteral("YEDEK DOSYASINDA DOSYA YA DA KLASÖR OLMAYAN BİR KAYIT VAR: ") + k.ad;
        if (k.klasorMu) {
            klasorler.append(yol);
            continue;
        }
        if (dosyalar.contains(yol)) return QStringLiteral("YEDEK DOSYASINDA AYNI ADLA İKİ KAYIT VAR: ") + k.ad;
        dosyalar.insert(yol);
        // A database file's journal belongs to the file as it was on disk;
        // the file is checked and put in place without it.
        if (VeritabaniEkiMi(yol)) continue;
        toplam += k.boyut;
        dosyaKayitlari.append({&k, yol});
    }
    for (const QString &ad : GerekliVeritabanlari())
        if (!dosyalar.contains(ad)) return ad + QStringLiteral(": YEDEK DOSYASINDA BULUNAMADI");

    // The unpacked files are staged beside the old ones before any is replaced.
    const qint64 bos = BosAlanOlcer ? BosAlanOlcer(klasor) : QStorageInfo(klasor).bytesAvailable();
    if (bos >= 0 && toplam > quint64(bos))
        return klasor + QStringLiteral(": DİSKTE YETERLİ BOŞ YER YOK (GEREKEN ") + boyutMetni(qint64(toplam)) +
               QStringLiteral(", BOŞ ") + boyutMetni(bos) + QLatin1Char(')');

    ProgramKlasoru p;
    if (const int e = p.Ac(klasor); e != 0) return SafeFile::diskError(klasor, e);
    Hazirlik h(p);
    bool kalsin = false;
    struct Sil {
        Hazirlik &h;
        const bool &kalsin;
        ~Sil() {
            if (!kalsin) h.Kaldir();
        }
    } sil{h, kalsin};
    QString hata = h.Yap(kGeriYuklemeOneki);
    if (!hata.isEmpty()) return hata;

    // Every entry is read whole (and its checksum tested) into the staging
    // folder before any file of the program folder is touched.
    const Kip eklenen = eklenenKipi(h);
    QList<Girdi> girdiler;
    QStringList hazirlikKlasorleri;
    for (const auto &[k, yol] : std::as_const(dosyaKayitlari)) {
        const Girdi g{yol, false};
        const SafeFile::FolderCache::Entry y = h.Icerik().locate(Hazirlik::Yeni(g), true, &hazirlikKlasorleri);
        if (!y.isOpen()) return SafeFile::diskError(yol, y.error);
        const Fd fd(SafeFile::openFile(y.folder, y.name, O_WRONLY | O_CREAT, 0600));
        if (!fd.valid()) return SafeFile::diskError(yol, errno);
        // A file that replaces one keeps its mode and group: a restore by one
        // user of the workstation leaves the files writable for the others.
        struct stat eskisi;
        const int r = h.HedefDurumu(yol, eskisi);
        if (r != 0 && r != ENOENT) return SafeFile::diskError(h.Yol(yol), r);
        hata = z.Yaz(*k, fd.get(), yol);
        if (!hata.isEmpty()) return hata;
        const bool yerine = r == 0 && S_ISREG(eskisi.st_mode);
        Kip kip = yerine ? Kip{mode_t(eskisi.st_mode & 0777), eskisi.st_gid} : eklenen;
        // A file the restore adds that the archive marks executable (a
        // program) may also be run by whoever may read it.
        if (!yerine && k->calistirilir) kip.kip |= (kip.kip & 0444) >> 2;
        if (kip.grup != gid_t(-1)) (void)::fchown(fd.get(), uid_t(-1), kip.grup);
        ::fchmod(fd.get(), kip.kip);
        girdiler.append(g);
        if (izle) izle(GeriYuklemeAdimi::Hazirlandi, yol);
    }
    // Every database file must open with its key and be whole.
    const QStringList veritabanlari = YedekVeritabanlari();
    for (const Girdi &g : std::as_const(girdiler)) {
        if (!veritabanlari.contains(g.yol)) continue;
        hata = geriYuklenenVeritabani(SafeFile::descriptorPath(h.Tutamak(), Hazirlik::Yeni(g)), g.yol);
        if (!hata.isEmpty()) return hata;
    }

    // A journal beside a replaced database file belongs to the old file: left
    // there, the engine would roll it back into the restored one.
    for (qsizetype i = 0, n = girdiler.size(); i < n; ++i) {
        if (!veritabanlari.contains(girdiler.at(i).yol)) continue;
        for (const char *ek : {"-journal", "-wal", "-shm"}) {
            const QString yol = girdiler.at(i).yol + QLatin1String(ek);
            struct stat s;
            const int r = h.HedefDurumu(yol, s);
            if (r == 0) girdiler.append({yol, true, true});
            else if (r != ENOENT) return SafeFile::diskError(h.Yol(yol), r);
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
        const int r = h.HedefDurumu(g.yol, s);
        if (r != 0 && r != ENOENT) return SafeFile::diskError(h.Yol(g.yol), r);
        g.eskisiVar = r == 0;
    }
    // From the journal on, any user who may write the program folder may
    // complete the restore: the staging folder and its folders become theirs too.
    h.Paylas(hazirlikKlasorleri);
    hata = h.GunlukYaz(girdiler);
    if (!hata.isEmpty()) return hata;
    if (izle) izle(GeriYuklemeAdimi::GunlukYazildi, {});

    bool geriAlindi = true;
    hata = h.Tamamla(girdiler, klasorler, izle, geriAlindi);
    // Put back whole, or every file in its place: the journal goes (gone
    // already when another copy has completed the restore). Otherwise it
    // stays, and the next start goes on from where this one stopped.
    if (!hata.isEmpty() && !geriAlindi) {
        kalsin = true;
        return hata;
    }
    if (const QString kaldirilamadi = h.GunluguKaldir(); !kaldirilamadi.isEmpty()) {
        kalsin = true;
        if (hata.isEmpty()) hata = kaldirilamadi;
    }
    return hata;
}

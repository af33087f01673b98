// The start's look at the program folder before any database file is opened:
// a restore cut short is completed or rolled back, what backups and restores
// left is removed, and the running copy's lock is taken.
#include "YedekArsivi.h"

#include "GeriYukleme.h"
#include "ProgramKilidi.h"

#include <QHash>
#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

using namespace GeriYukleme;

namespace {

// The name of a user, for a message.
QString kullaniciAdi(uid_t uid) {
    struct passwd pw, *sonuc = nullptr;
    char tampon[4096];
    if (::getpwuid_r(uid, &pw, tampon, sizeof tampon, &sonuc) == 0 && sonuc) return QString::fromLocal8Bit(pw.pw_name);
    return QString::number(uid);
}

// Whether a staging folder that stops the start holds a journal of the
// program's; `Yetkisiz`: one that asks what its makers could not do.
enum class Gunluk { Var, Bilinmiyor, Yok, Yetkisiz };

// Why a staging folder stops the start, and what to do, in words.
QString yarimMesaji(const QString &hazirlik, uid_t sahip, const QString &neden, Gunluk gunluk = Gunluk::Var) {
    const QString klasor = QStringLiteral("KLASÖR: ") + hazirlik + QStringLiteral("\nKLASÖRÜN SAHİBİ: ") +
                           kullaniciAdi(sahip) + QLatin1Char('\n') + neden + QLatin1Char('\n');
    if (gunluk == Gunluk::Yok)
        return QStringLiteral("PROGRAM KLASÖRÜNDE PROGRAMIN BIRAKMADIĞI BİR GERİ YÜKLEME KLASÖRÜ VAR!\n") + klasor +
               QStringLiteral("BU KLASÖRDE PROGRAMIN BIRAKTIĞI BİR GERİ YÜKLEME GÜNLÜĞÜ YOK; KLASÖRÜ SAHİBİ (%1) YA "
                              "DA BİLGİSAYARIN YÖNETİCİSİ SİLEBİLİR. KLASÖR SİLİNMEDEN PROGRAM AÇILMAYACAK.")
                   .arg(kullaniciAdi(sahip));
    return QStringLiteral("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI!\n"
                          "BİR GERİ YÜKLEME YARIDA KESİLMİŞ; PROGRAM KLASÖRÜNDEKİ DOSYALARIN BİR KISMI YEDEKTEN, BİR "
                          "KISMI ESKİ HALİYLE KALMIŞ OLABİLİR.\n") +
           klasor +
           (gunluk == Gunluk::Yetkisiz ? QStringLiteral("BU KLASÖRÜ BİLGİSAYARIN YÖNETİCİSİNE GÖSTERİNİZ.")
            : gunluk == Gunluk::Var
                ? QStringLiteral("PROGRAMI GERİ YÜKLEMEYİ YAPAN KULLANICIYLA (%1) AÇINIZ YA DA BİLGİSAYARIN "
                                 "YÖNETİCİSİNE BU KLASÖRÜ OKUNUR VE YAZILIR YAPTIRINIZ.")
                                           .arg(kullaniciAdi(sahip))
                : QStringLiteral("PROGRAMI KLASÖRÜN SAHİBİ OLAN KULLANICIYLA (%1) AÇINIZ YA DA BİLGİSAYARIN "
                                 "YÖNETİCİSİNE BU KLASÖRÜ OKUNUR VE YAZILIR YAPTIRINIZ.")
                                           .arg(kullaniciAdi(sahip))) +
           QStringLiteral(" VERİLER KARIŞMASIN DİYE PROGRAM AÇILMAYACAK.");
}

// ---- what the journal's maker could have done --------------------------------

// Whether users may add and remove names in folders, as the folders' modes
// and the users' groups say.
class Yetkiler {
public:
    // `kanitGecerli`: a file's group is a group of its owner (the program
    // folder does not hand its own group down to what is made in it).
    explicit Yetkiler(bool kanitGecerli) : kanitGecerli_(kanitGecerli) {}

    // Whether `uid`, the owner of a file of group `kanit`, may change the
    // folder `klasor`; with `hedef`, may also replace or remove that entry
    // of it (a folder with the sticky bit keeps others' files).
    bool yazabilir(uid_t uid, gid_t kanit, const struct stat &klasor, const struct stat *hedef) {
        if (uid == 0) return true;
        mode_t bitler;
        if (uid == klasor.st_uid) bitler = klasor.st_mode >> 6;
        else if ((kanitGecerli_ && kanit == klasor.st_gid) || uyeMi(uid, klasor.st_gid)) bitler = klasor.st_mode >> 3;
        else bitler = klasor.st_mode;
        if ((bitler & 03) != 03) return false;
        return !(klasor.st_mode & S_ISVTX) || !hedef || hedef->st_uid == uid || klasor.st_uid == uid;
    }

private:
    // Whether the user is a member of the group, by the system's user and group lists.
    bool uyeMi(uid_t uid, gid_t gid) {
        const quint64 anahtar = (quint64(uid) << 32) | gid;
        if (const auto it = uyelik_.constFind(anahtar); it != uyelik_.constEnd()) return *it;
        bool uye = false;
        struct passwd pw, *sonuc = nullptr;
        char tampon[4096];
        if (::getpwuid_r(uid, &pw, tampon, sizeof tampon, &sonuc) == 0 && sonuc) {
            uye = pw.pw_gid == gid;
            int n = 64;
            std::vector<gid_t> gruplar(static_cast<size_t>(n), gid_t(0));
            if (!uye && ::getgrouplist(pw.pw_name, pw.pw_gid, gruplar.data(), &n) < 0) {
                gruplar.resize(size_t(n));
                ::getgrouplist(pw.pw_name, pw.pw_gid, gruplar.data(), &n);
            }
            for (int i = 0; !uye && i < n && i < int(gruplar.size()); ++i) uye = gruplar[size_t(i)] == gid;
        }
        uyelik_.insert(anahtar, uye);
        return uye;
    }

    bool kanitGecerli_;
    QHash<quint64, bool> uyelik_;
};

// Before a start follows another user's journal: each file it names must
// be one that the staging folder's owner and the journal's owner (and, for
// a file to be put in place, the staged file's owner) could have put in
// place, taken away or put back themselves: each may change the folder that
// holds it (the nearest one there is, where folders are still to be made).
// What they could not do is not done with the starting user's rights.
QString yetkiDenetle(Hazirlik &h, const QList<Girdi> &girdiler, const struct stat &gunluk, bool geriAlma) {
    Yetkiler yetkiler(!(h.KokDurumu().st_mode & S_ISGID));
    QHash<QString, struct stat> klasorler;
    for (const Girdi &g : girdiler) {
        // The nearest folder of the file's path that exists.
        QString klasor = g.yol.section(QLatin1Char('/'), 0, -2);
        struct stat k {};
        for (;;) {
            if (const auto it = klasorler.constFind(klasor); it != klasorler.constEnd()) {
                k = *it;
                break;
            }
            const SafeFile::FolderCache::Entry y = h.Hedefler().folder(klasor);
            if (y.isOpen()) {
                if (::fstat(y.folder, &k) != 0) return SafeFile::diskError(h.Yol(klasor), errno);
                klasorler.insert(klasor, k);
                break;
            }
            // Still to be made, or no folder there: the one above it is changed.
            const bool yukari = y.error == ENOENT || y.error == ENOTDIR || y.error == ELOOP;
            if (!yukari || klasor.isEmpty()) return SafeFile::diskError(h.Yol(klasor), y.error);
            klasor = klasor.section(QLatin1Char('/'), 0, -2);
        }
        struct stat hedef;
        const int r = h.HedefDurumu(g.yol, hedef);
        if (r != 0 && r != ENOENT && r != ENOTDIR && r != ELOOP) return SafeFile::diskError(h.Yol(g.yol), r);
        QList<QPair<uid_t, gid_t>> kimler{{h.Durumu().st_uid, h.Durumu().st_gid}, {gunluk.st_uid, gunluk.st_gid}};
        struct stat yeni;
        if (!geriAlma && !g.sil && h.IcerikDurumu(Hazirlik::Yeni(g), yeni) == 0) kimler.append({yeni.st_uid, yeni.st_gid});
        for (const auto &[uid, gid] : kimler)
            if (!yetkiler.yazabilir(uid, gid, k, r == 0 ? &hedef : nullptr))
                return h.Yol(g.yol) +
                       QStringLiteral(": BU DOSYANIN KLASÖRÜNE %1 KULLANICISI YAZAMAZ; GERİ YÜKLEME GÜNLÜĞÜNDEKİ BU "
                                      "İŞ ONUN YERİNE YAPILMADI")
                           .arg(kullaniciAdi(uid));
    }
    return {};
}

// Before a start completes a restore: every file the journal names stands
// where the journal says, and what the staging folder holds for it is a
// regular file. A journal that does not hold is not followed (the empty
// text: it holds); a file that is neither staged nor in its place (taken
// away since) cannot be completed: `geriAlinmali` then says the restore is
// to be rolled back.
QString gunlukDenetle(Hazirlik &h, const QList<Girdi> &girdiler, bool &geriAlinmali) {
    geriAlinmali = false;
    for (const Girdi &g : girdiler) {
        if (g.sil) continue;
        struct stat s;
        const int r = h.IcerikDurumu(Hazirlik::Yeni(g), s);
        if (r == 0) {
            if (const QString t = SafeFile::kindError(h.Icinde(Hazirlik::Yeni(g)), s); !t.isEmpty()) return t;
            continue;
        }
        if (r != ENOENT) return SafeFile::diskError(h.Icinde(Hazirlik::Yeni(g)), r);
        // Put in place already: a regular file stands there.
        const int y = h.HedefDurumu(g.yol, s);
        if (y != 0 && y != ENOENT) return SafeFile::diskError(h.Yol(g.yol), y);
        if (y == ENOENT || !S_ISREG(s.st_mode)) geriAlinmali = true;
    }
    return {};
}

// What restores and backups left in the program folder.
enum class Kalinti {
    Yok,
    Artik, // only what may go: a backup's staging folder, a restore's cut short before its journal
    Yarim, // a restore cut short after its journal, or a staging folder that cannot be looked into
};

// Looks at what restores and backups left in the open program folder: their
// names in `adlar`, the first that stops the start in `yarim`. A staging
// folder whose journal cannot be seen counts as cut short: "cannot read" is
// never "absent". A folder under a staging name that the program did not
// make counts only when it holds a journal. `hataNo`: why the folder itself
// cannot be listed.
Kalinti kalintiBul(const ProgramKlasoru &p, QList<QByteArray> &adlar, QByteArray &yarim, int &hataNo) {
    bool tamam = false;
    const QList<QByteArray> hepsi = SafeFile::entries(p.fd.get(), &tamam);
    hataNo = tamam ? 0 : errno;
    Kalinti k = Kalinti::Yok;
    for (const QByteArray &ad : hepsi) {
        if (!GeriYuklemeKlasoruMu(QFile::decodeName(ad))) continue;
        Hazirlik h(p);
        int e = 0;
        const Tur tur = h.Ac(ad, e);
        struct stat s;
        const int gunluk = tur == Tur::Bakilamadi ? e : h.GunlukDurumu(s);
        // Not the program's, or not to be looked into: only a restore's
        // journal, or not knowing whether one is there, counts.
        const bool durdurur = h.GeriYuklemeMi() && (tur == Tur::Bakilamadi || gunluk != ENOENT);
        if (tur != Tur::Programin && !durdurur) continue;
        adlar.append(ad);
        if (k == Kalinti::Yok) k = Kalinti::Artik;
        if (durdurur && yarim.isEmpty()) {
            k = Kalinti::Yarim;
            yarim = ad;
        }
    }
    return k;
}

// Under the exclusive lock: one staging folder the start found. A restore
// whose journal was written is completed (or rolled back, said in `uyari`),
// and the folder goes; the program's folder that cannot be removed but holds
// no journal stays without a word, and so does any other folder that holds
// none. Returns the empty text, or why the start must stop (everything is
// then left as it stands).
QString hazirligiBitir(const ProgramKlasoru &p, const QByteArray &ad, QString &uyari) {
    Hazirlik h(p);
    int e = 0;
    const Tur tur = h.Ac(ad, e);
    struct stat s {};
    if (tur == Tur::Bakilamadi) {
        SafeFile::status(p.fd.get(), ad, s);
        return yarimMesaji(h.Yolu(), s.st_uid, SafeFile::diskError(h.Yolu(), e), Gunluk::Bilinmiyor);
    }
    const int gunlukVar = h.GunlukDurumu(s);
    if (tur == Tur::Yabanci) {
        if (!h.GeriYuklemeMi() || gunlukVar == ENOENT) return {};
        return yarimMesaji(h.Yolu(), h.Durumu().st_uid,
                           h.Yolu() + QStringLiteral(": BU KLASÖRÜ PROGRAM YAPMADI (İÇİNDE PROGRAMIN İŞARETİ YOK)"),
                           Gunluk::Yok);
    }
    const uid_t sahip = h.Durumu().st_uid;
    if (!h.GeriYuklemeMi() || gunlukVar == ENOENT) {
        // Without its journal, the folder is what is left of a backup or of
        // a restore that replaced nothing or has ended: it goes as it stands.
        h.Kaldir();
        return {};
    }
    if (gunlukVar != 0)
        return yarimMesaji(h.Yolu(), sahip, SafeFile::diskError(h.Icinde(QFile::decodeName(kGunluk)), gunlukVar));
    QList<Girdi> girdiler;
    struct stat gunluk;
    QString hata = h.GunlukOku(girdiler, gunluk);
    if (!hata.isEmpty()) return yarimMesaji(h.Yolu(), sahip, hata);
    const int geriAlma = h.GeriAlmaDurumu();
    if (geriAlma != 0 && geriAlma != ENOENT)
        return yarimMesaji(h.Yolu(), sahip, SafeFile::diskError(h.Icinde(QFile::decodeName(kGeriAl)), geriAlma));
    bool geriAl = geriAlma == 0;
    hata = yetkiDenetle(h, girdiler, gunluk, geriAl);
    if (!hata.isEmpty()) return yarimMesaji(h.Yolu(), sahip, hata, Gunluk::Yetkisiz);
    const QString geriAlindi =
        QStringLiteral("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI; DOSYALAR GERİ YÜKLEMEDEN ÖNCEKİ HALİNE DÖNDÜRÜLDÜ.");
    if (!geriAl) {
        bool geriAlinmali = false;
        hata = gunlukDenetle(h, girdiler, geriAlinmali);
        if (!hata.isEmpty()) return yarimMesaji(h.Yolu(), sahip, hata);
        if (geriAlinmali) {
            geriAl = true;
        } else {
            bool geriKondu = true;
            hata = h.Tamamla(girdiler, {}, {}, geriKondu);
            if (!hata.isEmpty() && !geriKondu) return yarimMesaji(h.Yolu(), sahip, hata);
            if (!hata.isEmpty()) uyari = geriAlindi + QLatin1Char('\n') + hata;
        }
    }
    if (geriAl) {
        // A restore that was being rolled back, or that cannot be completed, is rolled back.
        hata = h.GeriAl(girdiler, {});
        if (!hata.isEmpty()) return yarimMesaji(h.Yolu(), sahip, hata);
        uyari = geriAlindi;
    }
    hata = h.GunluguKaldir();
    if (!hata.isEmpty()) return yarimMesaji(h.Yolu(), sahip, hata);
    h.Kaldir();
    return {};
}

} // namespace

AcilisDurumu ProgramKlasorunuHazirla(const QString &klasor) {
    for (int deneme = 0; deneme < 3; ++deneme) {
        ProgramKlasoru p;
        if (const int e = p.Ac(klasor); e != 0)
            return {AcilisDurumu::Hata, QStringLiteral("PROGRAM KLASÖRÜ AÇILAMADI!\n") + SafeFile::diskError(klasor, e)};
        QList<QByteArray> adlar;
        QByteArray yarim;
        int hataNo = 0;
        const Kalinti kalinti = kalintiBul(p, adlar, yarim, hataNo);
        if (hataNo != 0)
            return {AcilisDurumu::Hata,
                    QStringLiteral("PROGRAM KLASÖRÜ OKUNAMADI!\n") + SafeFile::diskError(klasor, hataNo)};
        QString uyari;
        if (kalinti == Kalinti::Yarim) {
            // Completed while no other copy has the folder open; a copy that
            // waits for it holds nothing meanwhile, so two starts never wait
            // on each other.
            const ProgramKilidi::Ozel kilit(klasor);
            if (kilit.baskaKopyaVar()) return {AcilisDurumu::Bekle, kTamamlanacakMesaji};
            if (!kilit.alindi()) {
                Hazirlik h(p);
                int e = 0;
                const Tur tur = h.Ac(yarim, e);
                struct stat s {};
                SafeFile::status(p.fd.get(), yarim, s);
                return {AcilisDurumu::Hata,
                        yarimMesaji(h.Yolu(), s.st_uid,
                                    QStringLiteral("PROGRAM KLASÖRÜ KİLİTLENEMEDİĞİ İÇİN DOSYALARA DOKUNULMADI.\n") +
                                        kilit.hata(),
                                    tur == Tur::Programin ? Gunluk::Var
                                    : tur == Tur::Yabanci ? Gunluk::Yok
                                                          : Gunluk::Bilinmiyor)};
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
        if (kalintiBul(p, adlar, yarim, hataNo) != Kalinti::Yarim) return {AcilisDurumu::Hazir, uyari};
        ProgramKilidi::Birak(klasor);
    }
    return {AcilisDurumu::Bekle, kTamamlanacakMesaji};
}

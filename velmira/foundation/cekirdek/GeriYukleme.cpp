#include "GeriYukleme.h"

#include "ProgramKilidi.h"
#include "ZipArsivi.h"

#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace GeriYukleme {

using Yer = SafeFile::FolderCache::Entry;

namespace {

const QByteArray kIsaretMetni = "velmira-hazirlik 1\n";
const QByteArray kGunlukBasi = "velmira-geriyukleme 1";
const QByteArray kGunlukYeni = kGunluk + ".yeni";

int durum(const Yer &y, struct stat &s) { return y.isOpen() ? SafeFile::status(y.folder, y.name, s) : y.error; }

} // namespace

QString KlasorIciYol(QString ad) {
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

bool AyrilmisYol(const QString &yol) {
    return GeriYuklemeKlasoruMu(yol.section(QLatin1Char('/'), 0, 0)) || yol == ProgramKilidi::kDosyaAdi;
}

bool VeritabaniEkiMi(const QString &yol) {
    for (const QString &ad : YedekVeritabanlari())
        for (const char *ek : {"-journal", "-wal", "-shm"})
            if (yol == ad + QLatin1String(ek)) return true;
    return false;
}

int ProgramKlasoru::Ac(const QString &klasor) {
    yol = klasor;
    fd = SafeFile::openFolder(klasor);
    return fd.valid() && ::fstat(fd.get(), &durum) == 0 ? 0 : errno;
}

Hazirlik::Hazirlik(const ProgramKlasoru &p) : klasor_(p.yol), kok_(p.fd.get()), kokDurumu_(p.durum) {
    hedefler_.emplace(kok_);
}

QString Hazirlik::Yap(const QString &onek) {
    QByteArray sablon = QFile::encodeName(klasor_ + QLatin1Char('/') + onek) + "XXXXXX";
    if (!::mkdtemp(sablon.data())) return SafeFile::diskError(klasor_, errno);
    ad_ = sablon.mid(sablon.lastIndexOf('/') + 1);
    haz_ = SafeFile::openSubfolder(kok_, QFile::decodeName(ad_));
    if (!haz_.valid()) return SafeFile::diskError(Yolu(), errno);
    // Renamed away and replaced by another user's folder in the meantime.
    if (::fstat(haz_.get(), &durum_) != 0 || durum_.st_uid != ::geteuid()) {
        haz_ = SafeFile::Fd();
        return SafeFile::diskError(Yolu(), EPERM);
    }
    icerik_.emplace(haz_.get());
    if (const int e = dosyaYap(kIsaret, kIsaretMetni); e != 0)
        return SafeFile::diskError(Icinde(QFile::decodeName(kIsaret)), e);
    // Every other user may see whether a journal is there (a start must
    // know), none may change anything until it is.
    if (GeriYuklemeMi()) SafeFile::giveSharedMode(haz_.get(), kokDurumu_, true, false);
    return {};
}

Tur Hazirlik::Ac(const QByteArray &ad, int &hataNo) {
    hataNo = 0;
    ad_ = ad;
    haz_ = SafeFile::openSubfolder(kok_, QFile::decodeName(ad));
    if (!haz_.valid()) {
        // Gone, or no folder: nothing of a restore's.
        if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return Tur::Yabanci;
        hataNo = errno;
        return Tur::Bakilamadi;
    }
    if (::fstat(haz_.get(), &durum_) != 0) {
        hataNo = errno;
        return Tur::Bakilamadi;
    }
    icerik_.emplace(haz_.get());
    struct stat s;
    const int r = SafeFile::status(haz_.get(), kIsaret, s);
    if (r == ENOENT) return Tur::Yabanci;
    if (r != 0) {
        hataNo = r;
        return Tur::Bakilamadi;
    }
    // The mark of the folder's own maker; another user's in someone's folder marks nothing.
    return S_ISREG(s.st_mode) && s.st_uid == durum_.st_uid ? Tur::Programin : Tur::Yabanci;
}

int Hazirlik::HedefDurumu(const QString &goreli, struct stat &s) { return durum(hedefler_->locate(goreli), s); }

int Hazirlik::IcerikDurumu(const QString &goreli, struct stat &s) { return durum(icerik_->locate(goreli), s); }

void Hazirlik::paylas(SafeFile::FolderCache &agac, const QStringList &klasorler) {
    for (const QString &k : klasorler)
        if (const Yer y = agac.folder(k); y.isOpen()) SafeFile::giveSharedMode(y.folder, kokDurumu_, true);
}

void Hazirlik::Paylas(const QStringList &klasorler) {
    SafeFile::giveSharedMode(haz_.get(), kokDurumu_, true);
    paylas(*icerik_, klasorler);
}

QString Hazirlik::hazirlikYeri(const QString &goreli, Yer &e) {
    QStringList olusanlar;
    e = icerik_->locate(goreli, true, &olusanlar);
    paylas(*icerik_, olusanlar);
    return e.isOpen() ? QString() : SafeFile::diskError(Icinde(goreli), e.error);
}

Yer Hazirlik::hedefYeri(const QString &goreli, bool klasorMu) {
    QStringList olusanlar;
    const Yer y = klasorMu ? hedefler_->folder(goreli, true, &olusanlar) : hedefler_->locate(goreli, true, &olusanlar);
    paylas(*hedefler_, olusanlar);
    olusanlar_ << olusanlar;
    return y;
}

int Hazirlik::dosyaYap(const QByteArray &ad, const QByteArray &icerik) {
    const SafeFile::Fd fd(SafeFile::openFile(haz_.get(), ad, O_WRONLY | O_CREAT, 0600));
    if (!fd.valid()) return errno;
    SafeFile::giveSharedMode(fd.get(), kokDurumu_, false, false);
    if (const int e = SafeFile::writeAll(fd.get(), icerik.constData(), icerik.size()); e != 0) return e;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

// ---- the journal ------------------------------------------------------------

QString Hazirlik::GunlukYaz(const QList<Girdi> &girdiler) {
    QByteArray metin = kGunlukBasi + '\n';
    for (const Girdi &g : girdiler) metin += (g.sil ? "2 " : g.eskisiVar ? "1 " : "0 ") + g.yol.toUtf8() + '\n';
    if (const int e = dosyaYap(kGunlukYeni, metin); e != 0) return SafeFile::diskError(klasor_, e);
    if (::renameat(haz_.get(), kGunlukYeni.constData(), haz_.get(), kGunluk.constData()) != 0)
        return SafeFile::diskError(klasor_, errno);
    ::fsync(haz_.get());
    return {};
}

QString Hazirlik::GunlukOku(QList<Girdi> &girdiler, struct stat &gunluk) {
    const QString yol = Icinde(QFile::decodeName(kGunluk));
    QString tur;
    const SafeFile::Fd fd(SafeFile::openFile(haz_.get(), kGunluk, O_RDONLY, 0, true, &tur, yol));
    if (!fd.valid()) return tur.isEmpty() ? SafeFile::diskError(yol, errno) : tur;
    if (::fstat(fd.get(), &gunluk) != 0) return SafeFile::diskError(yol, errno);
    const QString bozuk = yol + QStringLiteral(": GERİ YÜKLEME GÜNLÜĞÜ BOZUK");
    QByteArray metin;
    if (const int e = SafeFile::readAll(fd.get(), metin, 16 << 20); e != 0)
        return e == EFBIG ? bozuk : SafeFile::diskError(yol, e);
    const QList<QByteArray> satirlar = metin.split('\n');
    if (satirlar.value(0) != kGunlukBasi) return bozuk;
    QSet<QString> adlar;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray &satir = satirlar.at(i);
        if (satir.isEmpty()) continue;
        if (satir.size() < 3 || (satir[0] != '0' && satir[0] != '1' && satir[0] != '2') || satir[1] != ' ')
            return bozuk;
        const QString ad = QString::fromUtf8(satir.mid(2));
        const bool sil = satir[0] == '2';
        // Only what a restore writes, as it writes it: a path inside the
        // folder, none of the program's own, each once; taken away, only a
        // database file's journal.
        if (KlasorIciYol(ad) != ad || KontrolKarakteriVar(ad) || AyrilmisYol(ad) || adlar.contains(ad) ||
            VeritabaniEkiMi(ad) != sil)
            return bozuk + QStringLiteral(": ") + GorunurAd(ad);
        adlar.insert(ad);
        girdiler.append({ad, satir[0] != '0', sil});
    }
    return {};
}

int Hazirlik::GunlukDurumu(struct stat &s) {
    return haz_.valid() ? SafeFile::status(haz_.get(), kGunluk, s) : ENOENT;
}

int Hazirlik::GeriAlmaDurumu() {
    struct stat s;
    return SafeFile::status(haz_.get(), kGeriAl, s);
}

QString Hazirlik::GunluguKaldir() {
    if (::unlinkat(haz_.get(), kGunluk.constData(), 0) != 0 && errno != ENOENT)
        return SafeFile::diskError(Icinde(QFile::decodeName(kGunluk)), errno);
    ::unlinkat(haz_.get(), kGeriAl.constData(), 0);
    ::fsync(haz_.get());
    return {};
}

// ---- putting the files in place, and back ----------------------------------------

QString Hazirlik::yerlestir(const Girdi &g) {
    struct stat s;
    const QString hedefYolu = Yol(g.yol);
    // The old file's second name under eski/, made when none is there yet.
    auto eskisiniSakla = [&](const Yer &hedef, bool tasi) -> QString {
        const int r = IcerikDurumu(Eski(g), s);
        if (r == 0) return {};
        if (r != ENOENT) return SafeFile::diskError(Icinde(Eski(g)), r);
        Yer eski;
        if (const QString hata = hazirlikYeri(Eski(g), eski); !hata.isEmpty()) return hata;
        // A second name keeps the old file in place until the new one replaces
        // it; where the file system has no links, it is moved aside.
        if (!tasi && ::linkat(hedef.folder, hedef.name.constData(), eski.folder, eski.name.constData(), 0) == 0)
            return {};
        if (::renameat(hedef.folder, hedef.name.constData(), eski.folder, eski.name.constData()) != 0)
            return SafeFile::diskError(hedefYolu, errno);
        return {};
    };
    if (g.sil) {
        // Moved aside, so that a roll-back can put it back.
        const Yer hedef = hedefler_->locate(g.yol);
        const int r = durum(hedef, s);
        if (r == ENOENT) return {};
        if (r != 0) return SafeFile::diskError(hedefYolu, r);
        return eskisiniSakla(hedef, true);
    }
    const Yer yeni = icerik_->locate(Yeni(g));
    int r = durum(yeni, s);
    if (r == ENOENT) return {}; // put in place already
    if (r != 0) return SafeFile::diskError(Icinde(Yeni(g)), r);
    if (const QString t = SafeFile::kindError(Icinde(Yeni(g)), s); !t.isEmpty()) return t;
    const Yer hedef = hedefYeri(g.yol);
    if (!hedef.isOpen()) return SafeFile::diskError(hedefYolu, hedef.error);
    r = durum(hedef, s);
    if (r != 0 && r != ENOENT) return SafeFile::diskError(hedefYolu, r);
    // A folder is never replaced by a file (its contents would go with it).
    if (r == 0 && S_ISDIR(s.st_mode)) return hedefYolu + QStringLiteral(": bir klasörün yerine dosya yazılamaz");
    if (r == 0) {
        if (const QString hata = eskisiniSakla(hedef, false); !hata.isEmpty()) return hata;
    }
    if (::renameat(yeni.folder, yeni.name.constData(), hedef.folder, hedef.name.constData()) != 0)
        return SafeFile::diskError(hedefYolu, errno);
    return {};
}

QString Hazirlik::geriKoy(const Girdi &g) {
    struct stat e, y, h;
    const Yer hedef = hedefler_->locate(g.yol), eski = icerik_->locate(Eski(g));
    const int eskiDurumu = durum(eski, e);
    if (eskiDurumu != 0 && eskiDurumu != ENOENT) return SafeFile::diskError(Icinde(Eski(g)), eskiDurumu);
    // What stood there and was no regular file (a link, a pipe) is not put
    // back: the program folder never gets one from a restore.
    const bool eskiDosya = eskiDurumu == 0 && S_ISREG(e.st_mode);
    const int yeniDurumu = g.sil ? ENOENT : IcerikDurumu(Yeni(g), y);
    if (yeniDurumu != 0 && yeniDurumu != ENOENT) return SafeFile::diskError(Icinde(Yeni(g)), yeniDurumu);
    int hedefDurumu = durum(hedef, h);
    // No folder on its path (a file or a link stands there): nothing of the restore's is there.
    if (hedefDurumu == ENOTDIR || hedefDurumu == ELOOP) hedefDurumu = ENOENT;
    if (hedefDurumu != 0 && hedefDurumu != ENOENT) return SafeFile::diskError(Yol(g.yol), hedefDurumu);
    auto eskisiniKoy = [&]() -> QString {
        if (::renameat(eski.folder, eski.name.constData(), hedef.folder, hedef.name.constData()) != 0)
            return SafeFile::diskError(Yol(g.yol), errno);
        return {};
    };
    if (yeniDurumu == 0) {
        // Not put in place; the old file may have been moved aside.
        if (hedefDurumu == ENOENT && eskiDosya) return eskisiniKoy();
        return {};
    }
    // Put in place, or taken away: the old file goes back over it.
    if (eskiDosya) return eskisiniKoy();
    // Put back already.
    if (g.eskisiVar && eskiDurumu == ENOENT) return {};
    // Added by the restore (or in the place of no regular file): it goes.
    if (hedefDurumu == 0 && !S_ISDIR(h.st_mode) && ::unlinkat(hedef.folder, hedef.name.constData(), 0) != 0 &&
        errno != ENOENT)
        return SafeFile::diskError(Yol(g.yol), errno);
    return {};
}

namespace {

// Makes what was renamed in the folders of the files last across a power cut.
void klasorleriEsitle(SafeFile::FolderCache &hedefler, const QList<Girdi> &girdiler) {
    QSet<QString> klasorler{QString()};
    for (const Girdi &g : girdiler) klasorler.insert(g.yol.section(QLatin1Char('/'), 0, -2));
    for (const QString &k : std::as_const(klasorler))
        if (const Yer y = hedefler.folder(k); y.isOpen()) ::fsync(y.folder);
}

} // namespace

QString Hazirlik::Tamamla(const QList<Girdi> &girdiler, const QStringList &klasorler, const GeriYuklemeIzleyici &izle,
                          bool &geriAlindi) {
    geriAlindi = true;
    QString hata;
    for (const QString &k : klasorler) {
        if (const Yer y = hedefYeri(k, true); !y.isOpen()) {
            hata = SafeFile::diskError(Yol(k), y.error);
            break;
        }
    }
    for (qsizetype i = 0; hata.isEmpty() && i < girdiler.size(); ++i) {
        hata = yerlestir(girdiler.at(i));
        if (hata.isEmpty() && izle) izle(GeriYuklemeAdimi::Yerlesti, girdiler.at(i).yol);
    }
    if (hata.isEmpty()) {
        klasorleriEsitle(*hedefler_, girdiler);
        return {};
    }
    if (const QString geri = GeriAl(girdiler, izle); !geri.isEmpty()) {
        geriAlindi = false;
        return hata + QLatin1Char('\n') + geri;
    }
    return hata;
}

QString Hazirlik::GeriAl(const QList<Girdi> &girdiler, const GeriYuklemeIzleyici &izle) {
    // Said first, and made to last: a start after a kill goes on rolling
    // back, never forward.
    if (const int e = dosyaYap(kGeriAl, {}); e != 0 && e != EEXIST)
        return SafeFile::diskError(Icinde(QFile::decodeName(kGeriAl)), e);
    ::fsync(haz_.get());
    if (izle) izle(GeriYuklemeAdimi::GeriAlmaBasladi, {});
    for (qsizetype i = girdiler.size() - 1; i >= 0; --i) {
        if (const QString hata = geriKoy(girdiler.at(i)); !hata.isEmpty()) return hata;
        if (izle) izle(GeriYuklemeAdimi::GeriKondu, girdiler.at(i).yol);
    }
    // The folders this restore made, where they are empty again.
    for (qsizetype i = olusanlar_.size() - 1; i >= 0; --i) {
        const Yer y = hedefler_->locate(olusanlar_.at(i));
        if (y.isOpen() && ::unlinkat(y.folder, y.name.constData(), AT_REMOVEDIR) == 0)
            hedefler_->forget(olusanlar_.at(i));
    }
    olusanlar_.clear();
    klasorleriEsitle(*hedefler_, girdiler);
    return {};
}

int Hazirlik::Kaldir() {
    if (!haz_.valid()) return 0;
    struct stat s;
    // A restore whose journal is there is not over: nothing of it goes.
    if (GeriYuklemeMi() && GunlukDurumu(s) != ENOENT) return EBUSY;
    icerik_.reset();
    int ilk = 0;
    const auto not_ = [&](int r) {
        if (r != 0 && r != ENOENT && ilk == 0) ilk = r;
    };
    const auto sil = [&](const QByteArray &ad) { not_(::unlinkat(haz_.get(), ad.constData(), 0) == 0 ? 0 : errno); };
    if (GeriYuklemeMi()) {
        sil(kGunlukYeni);
        sil(kGeriAl);
        not_(SafeFile::removeTree(haz_.get(), "yeni"));
        not_(SafeFile::removeTree(haz_.get(), "eski"));
    } else {
        for (const QByteArray &a : SafeFile::entries(haz_.get()))
            if (a != kIsaret) not_(SafeFile::removeTree(haz_.get(), a));
    }
    sil(kIsaret);
    // The folder itself, if its name still holds the one emptied.
    if (SafeFile::status(kok_, ad_, s) == 0 && s.st_dev == durum_.st_dev && s.st_ino == durum_.st_ino)
        not_(::unlinkat(kok_, ad_.constData(), AT_REMOVEDIR) == 0 ? 0 : errno);
    haz_ = SafeFile::Fd();
    return ilk;
}

} // namespace GeriYukleme

bool GeriYuklemeKlasoruMu(const QString &ad) {
    return ad.startsWith(GeriYukleme::kGeriYuklemeOneki) || ad.startsWith(GeriYukleme::kYedeklemeOneki);
}

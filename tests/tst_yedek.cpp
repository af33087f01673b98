// Backup and restore: the backup window driven as a user would, the archives
// it writes read back with libzip, and the program folder read after a restore.
#include "shell/Araclarim.h"
#include "Baslangic.h"
#include "BeklemePenceresi.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/ProgramKilidi.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "VeritabaniSikistir.h"

#include <QDir>
#include <QDirIterator>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <optional>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Mode, owner, group, names and contents of each file, as a line each.
QStringList dosyaDurumu(const QStringList &dosyalar) {
    QStringList l;
    for (const QString &d : dosyalar) {
        struct stat s {};
        ::lstat(QFile::encodeName(d).constData(), &s);
        l << QStringLiteral("%1 %2 %3:%4 %5 ").arg(d).arg(s.st_mode, 0, 8).arg(s.st_uid).arg(s.st_gid).arg(s.st_nlink) +
                 QString::fromUtf8(oku(d));
    }
    return l;
}

// Gives a file or folder, with everything in it, to the user `uid` (a link itself).
void sahibiYap(const QString &yol, uid_t uid) {
    ::lchown(QFile::encodeName(yol).constData(), uid, uid);
    QDirIterator it(yol, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) ::lchown(QFile::encodeName(it.next()).constData(), uid, uid);
}

// What a backup or a restore leaves in the staging folders it makes: the
// mark that says the program made the folder.
void isaretle(const QString &hazirlik) { yaz(hazirlik + "/velmira-hazirlik", "velmira-hazirlik 1\n"); }

QStringList arsivGirdileri(const QString &arsiv) {
    QStringList adlar;
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_RDONLY, nullptr);
    if (!z) return adlar;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) adlar.append(QString::fromUtf8(zip_get_name(z, i, 0)));
    zip_discard(z);
    return adlar;
}

// An archive with the given entries, in order, as another tool could make it.
void arsivYap(const QString &arsiv, const QList<QPair<QByteArray, QByteArray>> &girdiler) {
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    QVERIFY(z);
    for (const auto &[ad, icerik] : girdiler) {
        zip_source_t *s = zip_source_buffer(z, icerik.constData(), zip_uint64_t(icerik.size()), 0);
        QVERIFY(zip_file_add(z, ad.constData(), s, ZIP_FL_ENC_RAW) >= 0);
    }
    QCOMPARE(zip_close(z), 0);
}

QStringList yedekArsivleri(const QString &klasor) {
    return QDir(klasor).entryList({"QDX*.zip"}, QDir::Files, QDir::Name);
}

QString firma() { return Baglanti("parola.db").Deger("select firma from FIRMA_ADI"); }

void dugmelerAcik(Yedek_Al_2012 *w, bool acik) {
    for (QPushButton *b : {w->Button1, w->Button2, w->Button3, w->Button4}) QCOMPARE(b->isEnabled(), acik);
}

// Every database file of a folder with its bytes.
QMap<QString, QByteArray> veritabanlari(const QString &klasor) {
    QMap<QString, QByteArray> m;
    for (const QString &ad : QDir(klasor).entryList({"*.db"}, QDir::Files)) m.insert(ad, oku(klasor + "/" + ad));
    return m;
}

QStringList hazirlikKlasorleri(const QString &klasor) {
    return QDir(klasor).entryList({".geriyukleme*"}, QDir::AllEntries | QDir::Hidden);
}

// The child side of the kill test: restores the archive and, at the chosen
// moment, says so on its standard output and waits to be killed.
int geriYukleyipBekle(const QString &arsiv, const QString &klasor, int adim, int sira) {
    int sayac = 0;
    const QString hata = YedekArsiviAc(arsiv, klasor, [&](GeriYuklemeAdimi a, const QString &) {
        if (int(a) != adim || ++sayac != sira) return;
        std::fputs("DURDU\n", stdout);
        std::fflush(stdout);
        for (;;) ::pause();
    });
    std::fprintf(stdout, "BITTI %s\n", qPrintable(hata));
    return 1;
}


// Rows a writer commits in one transaction.
constexpr int kParti = 150;

// The child side of the concurrent backup test: another process that commits
// batches of ledger rows into data.db (and deletes older batches, so pages
// all over the file change) until the stop file appears. It says "BASLADI"
// after its first commit and, at the end, how many it made.
int satirYaz(const QString &durDosyasi) {
    try {
        Baglanti b("data.db");
        const QString dolgu(300, QLatin1Char('x'));
        int tur = 0;
        for (; !QFile::exists(durDosyasi); ++tur) {
            b.Islem([&] {
                for (int i = 0; i < kParti; ++i)
                    b.Calistir("insert into CARIKART(uye_adi, fiyat) values(?, ?)",
                               {dolgu + QString::number(i), QString::number(tur)});
                b.Calistir("delete from CARIKART where fiyat = ?", {QString::number(tur - 3)});
            });
            if (tur == 0) {
                std::fputs("BASLADI\n", stdout);
                std::fflush(stdout);
            }
        }
        std::fprintf(stdout, "YAZDI %d\n", tur);
        Baglanti::HepsiniKapat();
        return 0;
    } catch (const VeriHatasi &h) {
        std::fprintf(stdout, "HATA %s\n", qPrintable(h.aciklama()));
        Baglanti::HepsiniKapat();
        return 2;
    }
}

// The child side of the second-copy tests: a running copy of the program on
// the folder, which ends when its standard input closes. With `ozel` it holds
// the lock exclusively meanwhile, as a restore or a compaction does.
int kopyaCalistir(const QString &klasor, bool ozel) {
    QString hata;
    if (ProgramKilidi::Paylas(klasor, &hata) != ProgramKilidi::Sonuc::Alindi) {
        std::fprintf(stdout, "%s\n", qPrintable(hata));
        return 1;
    }
    std::optional<ProgramKilidi::Ozel> kilit;
    if (ozel) {
        kilit.emplace(klasor);
        if (!kilit->alindi()) {
            std::fprintf(stdout, "%s\n", qPrintable(kilit->hata()));
            return 1;
        }
    }
    std::fputs(ozel ? "OZEL\n" : "CALISIYOR\n", stdout);
    std::fflush(stdout);
    char satir[16];
    while (std::fgets(satir, sizeof satir, stdin)) {
    }
    return 0;
}

// The uid and gid of the second user of the workstation.
constexpr uid_t kIkinciKullanici = 65534;

// Another user of the workstation: uid, primary group, further groups and umask.
struct Kimlik {
    uid_t uid = kIkinciKullanici;
    gid_t gid = kIkinciKullanici;
    QList<gid_t> gruplar;
    mode_t maske = 022;
    QString metin() const {
        QStringList g;
        for (gid_t x : gruplar) g << QString::number(x);
        return QStringLiteral("%1:%2:%3:%4").arg(uid).arg(gid).arg(g.join(',')).arg(maske, 0, 8);
    }
};

// Every database file of a folder as "name=digest", in one line.
QString ozetler(const QMap<QString, QByteArray> &dosyalar) {
    QStringList l;
    for (const QString &ad : YedekVeritabanlari())
        l << ad + "=" + (dosyalar.contains(ad)
                             ? QCryptographicHash::hash(dosyalar.value(ad), QCryptographicHash::Sha1).toHex()
                             : QByteArray("-"));
    return l.join(',');
}

// The child side of the start tests: the start of the program as main()
// runs it. When the sign-in would show, "GIRIS" and the digests of the
// database files as they are at that moment (this copy holds the running
// lock from then on: no restore changes them); when the program ends,
// "KAPANDI" and its messages.
int baslangicSonucu() {
    Servis::TestModunaGec();
    const bool acildi = ProgramKilidiniAl();
    QStringList mesajlar;
    for (const auto &m : Servis::Test().mesajlar) mesajlar << m.metin;
    QString satir = acildi ? "GIRIS " + ozetler(veritabanlari(Ayarlar::ProgramKlasoru())) : QString("KAPANDI");
    if (!mesajlar.isEmpty()) satir += " " + mesajlar.join('|');
    Baglanti::HepsiniKapat();
    std::printf("%s\n", qPrintable(satir.replace('\n', '|')));
    std::fflush(stdout);
    return 0;
}

// The child side of the second-user tests: drops to another user of the
// workstation (VELMIRA_TEST_KIMLIK, Kimlik::metin; the second user by
// default) and backs up (`arg`: the archive), restores (`arg`: the archive;
// "geri-bekle": stops once the journal is written, says "DURDU" and waits to
// be killed), compacts the folder or starts the program, then says "TAMAM"
// or what it was told.
int ikinciKullaniciIslemi(int argc, char **argv) {
    Kimlik k;
    if (const QByteArray e = qgetenv("VELMIRA_TEST_KIMLIK"); !e.isEmpty()) {
        const QList<QByteArray> p = e.split(':');
        k.uid = p.value(0).toUInt();
        k.gid = p.value(1).toUInt();
        for (const QByteArray &g : p.value(2).split(','))
            if (!g.isEmpty()) k.gruplar << g.toUInt();
        k.maske = p.value(3).toUInt(nullptr, 8);
    }
    std::vector<gid_t> gruplar(k.gruplar.cbegin(), k.gruplar.cend());
    if (::setgroups(gruplar.size(), gruplar.data()) != 0 || ::setgid(k.gid) != 0 || ::setuid(k.uid) != 0) {
        std::puts("KULLANICI DEGISTIRILEMEDI");
        return 1;
    }
    ::umask(k.maske);
    // The leak checker stops the process's threads to read them: a process
    // that changed its user must allow it again.
    ::prctl(PR_SET_DUMPABLE, 1);
    QApplication app(argc, argv);
    const QString klasor = QString::fromLocal8Bit(argv[2]), islem = QString::fromLatin1(argv[3]),
                  arg = QString::fromLocal8Bit(argv[4]);
    qputenv("VELMIRA_KLASOR", argv[2]);
    Servis::TestModunaGec();
    if (islem == "basla") return baslangicSonucu();
    if (islem == "geri-bekle") return geriYukleyipBekle(arg, klasor, int(GeriYuklemeAdimi::GunlukYazildi), 1);
    QString sonuc;
    if (islem == "yedek") sonuc = YedekArsiviYaz(klasor, arg);
    else if (islem == "geri") sonuc = YedekArsiviAc(arg, klasor);
    else {
        VeritabanlarinaBakimYap();
        sonuc = Servis::Test().mesajlar.value(Servis::Test().mesajlar.size() - 1).metin;
        if (sonuc == QString::fromUtf8("BAKIM İŞLEMİ TAMAMLANMIŞTIR.")) sonuc.clear();
    }
    Baglanti::HepsiniKapat();
    std::printf("%s\n", sonuc.isEmpty() ? "TAMAM" : qPrintable(sonuc.replace('\n', '|')));
    return 0;
}

// A program folder shared by every user of the workstation (0777), or by
// the users of one group (0775, the group's), and each user's own settings
// and runtime folders.
class PaylasilanKlasor {
public:
    explicit PaylasilanKlasor(const QString &klasor, gid_t grup = gid_t(-1)) : klasor_(klasor) {
        // The folder and its files are everybody's (or the group's), the way a salon shares them.
        ::chmod(QFile::encodeName(klasor).constData(), grup == gid_t(-1) ? 0777 : 0775);
        for (const QString &ad : QDir(klasor).entryList(QDir::Files)) {
            const QByteArray yol = QFile::encodeName(klasor + "/" + ad);
            ::chmod(yol.constData(), grup == gid_t(-1) ? 0666 : 0664);
            if (grup != gid_t(-1)) ::chown(yol.constData(), 0, grup);
        }
        if (grup != gid_t(-1)) ::chown(QFile::encodeName(klasor).constData(), 0, grup);
        ::chmod(QFile::encodeName(disari_.path()).constData(), 0777);
    }
    // A folder outside, for the archives, that the other users may write.
    QString Disari(const QString &ad) const { return disari_.filePath(ad); }

    // Runs one of ikinciKullaniciIslemi's operations as the user `k`, in `p`
    // (started, not waited for).
    void Baslat(QProcess &p, const QString &islem, const QString &arg = {}, const Kimlik &k = {}) const {
        const QString ev = disari_.filePath("ev" + QString::number(k.uid)),
                      calisma = disari_.filePath("calisma" + QString::number(k.uid));
        for (const QString &d : {ev, calisma}) {
            QDir().mkpath(d);
            ::chown(QFile::encodeName(d).constData(), k.uid, k.gid);
            ::chmod(QFile::encodeName(d).constData(), 0700);
        }
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("HOME", ev);
        ortam.insert("XDG_CONFIG_HOME", ev);
        ortam.insert("XDG_RUNTIME_DIR", calisma);
        ortam.insert("VELMIRA_TEST_KIMLIK", k.metin());
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(), {"--kullanici", klasor_, islem, arg});
    }
    // Runs it and gives what it said.
    QString Calistir(const QString &islem, const QString &arg = {}, const Kimlik &k = {}) const {
        QProcess p;
        Baslat(p, islem, arg, k);
        if (!p.waitForFinished(120000)) return QStringLiteral("BİTMEDİ");
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed() +
               (p.exitCode() == 0 ? QString() : "\n" + QString::fromLocal8Bit(p.readAllStandardError()));
    }

private:
    QString klasor_;
    QTemporaryDir disari_;
};

// Counts the messages that show while this process holds the folder's lock
// exclusively: there must be none.
int &kilitliMesajlar(const QString &klasor) {
    static int sayi = 0;
    sayi = 0;
    Servis::Test().mesajGosterilirken = [klasor](const Servis::KayitliMesaj &) {
        if (ProgramKilidi::OzelMi(klasor)) ++sayi;
    };
    return sayi;
}

// A database file of the folder changed by `sql`, as bytes.
QByteArray degismisVeritabani(const QString &klasor, const QString &ad, const QByteArray &sql) {
    Baglanti::HepsiniKapat();
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(ad);
    QFile::copy(klasor + "/" + ad, yol);
    sqlite3 *db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(ad), Baglanti::AcmaKipi::Yaz);
    char *hata = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &hata) != SQLITE_OK) qWarning("%s", hata);
    sqlite3_free(hata);
    sqlite3_close_v2(db);
    return oku(yol);
}

// Starts this test program in one of its child roles and waits for its first line.
QByteArray cocukBaslat(QProcess &p, const QStringList &argumanlar) {
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(), argumanlar);
    if (!p.waitForStarted()) return {};
    QByteArray cikti;
    while (!cikti.contains('\n') && p.waitForReadyRead(60000)) cikti += p.readAllStandardOutput();
    return cikti;
}

// A restore of `arsiv` into `klasor` in a child process, killed at the
// chosen moment of it (the `sira`th time it reaches `adim`).
void geriYuklemeyiOldur(const QString &arsiv, const QString &klasor, int adim, int sira) {
    QProcess geri;
    QCOMPARE(cocukBaslat(geri, {"--geri-yukle", arsiv, klasor, QString::number(adim), QString::number(sira)}),
             QByteArray("DURDU\n"));
    ::kill(pid_t(geri.processId()), SIGKILL);
    QVERIFY(geri.waitForFinished());
    QCOMPARE(geri.exitStatus(), QProcess::CrashExit);
}

// The salon as the archive holds it: its name, a member, a ledger row and
// a group added to the database files, then backed up into `arsiv`.
void arsivdekiSalonuYedekle(const QString &klasor, const QString &arsiv) {
    Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Arşivdeki Salon"});
    Baglanti("musteriler.db").Calistir("insert into KAYITLAR(adisoyadi) values('ARŞİVDE')");
    Baglanti("data.db").Calistir("insert into CARIKART(uye_adi) values('ARŞİVDE')");
    Baglanti("tanimlar.db").Calistir("insert into GRUPLAR(grup_adi) values('ARŞİVDE')");
    Baglanti::HepsiniKapat();
    QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
}

// Every file of an archive with its bytes.
QMap<QString, QByteArray> arsivIcerigi(const QString &arsiv) {
    QMap<QString, QByteArray> m;
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!z) return m;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) continue;
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        QByteArray b(qsizetype(st.size), '\0');
        if (f && zip_fread(f, b.data(), st.size) == zip_int64_t(st.size)) m.insert(QString::fromUtf8(st.name), b);
        if (f) zip_fclose(f);
    }
    zip_discard(z);
    return m;
}

// The database files of an archive with their bytes: what a restore puts in place.
QMap<QString, QByteArray> arsivVeritabanlari(const QString &arsiv) {
    QMap<QString, QByteArray> m = arsivIcerigi(arsiv);
    m.removeIf([](const auto &g) { return !g.key().endsWith(".db"); });
    return m;
}

// Opens a database file with its key, runs the integrity check and gives its
// answer ("ok" when whole), or the error.
QString butunluk(const QString &yol, const QString &ad) {
    try {
        sqlite3 *db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(ad), Baglanti::AcmaKipi::Oku);
        sqlite3_stmt *st = nullptr;
        QString sonuc;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            sonuc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        else sonuc = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        return sonuc;
    } catch (const VeriHatasi &h) {
        return h.aciklama();
    }
}

// The database files of the program folder as archive entries.
QList<QPair<QByteArray, QByteArray>> veritabaniGirdileri(const QString &klasor) {
    Baglanti::HepsiniKapat();
    QList<QPair<QByteArray, QByteArray>> l;
    for (const QString &ad : YedekVeritabanlari()) l.emplaceBack(ad.toUtf8(), oku(klasor + "/" + ad));
    return l;
}

// Every name in the folder, hidden ones and subfolders included.
// Restores `arsiv` through the backup window, Yes to the question: the
// restore must be refused with its error, end nothing and leave the buttons
// usable. The error's text goes to `metin`.
void reddedilenGeriYukleme(const QString &arsiv, QString &metin) {
    Servis::Test().cevaplar = {true};
    Yedek_Al_2012::DosyaSecici = [arsiv](const QString &, const QString &) { return arsiv; };
    Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
    w->show();
    w->Button3->click();
    const auto &m = Servis::Test().mesajlar;
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[1].baslik, QString::fromUtf8("HATA OLUŞTU"));
    QVERIFY2(m[1].metin.startsWith(QString::fromUtf8("GERİ YÜKLEME YAPILAMADI!\n")), qPrintable(m[1].metin));
    QCOMPARE(Servis::Test().cikisSayisi, 0);
    dugmelerAcik(w, true);
    metin = m[1].metin;
}

QStringList klasorListesi(const QString &klasor) {
    QStringList l;
    QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) l.append(QDir(klasor).relativeFilePath(it.next()));
    l.removeOne(ProgramKilidi::kDosyaAdi);
    l.sort();
    return l;
}

// Replaces bytes in a written archive: `hepsi` every occurrence, else only the
// last (the name in the central directory, which follows the entries).
void arsivYamala(const QString &arsiv, const QByteArray &eski, const QByteArray &yeni, bool hepsi) {
    QByteArray b = oku(arsiv);
    QVERIFY(b.contains(eski));
    if (hepsi) b.replace(eski, yeni);
    else {
        // The whole name, not the end of a longer one ("personeldata.db").
        qsizetype i = b.lastIndexOf(eski);
        while (i > 0 && (std::isalnum(uchar(b[i - 1])) || b[i - 1] == '_')) i = b.lastIndexOf(eski, i - 1);
        QVERIFY(i >= 0);
        b.replace(i, eski.size(), yeni);
    }
    QFile f(arsiv);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

const QString kKlasorMesaji =
    QString::fromUtf8("LÜTFEN YEDEK ALACAĞINIZ BİR KLASÖR SEÇİNİZ. PROGRAMIN KURULU OLDUĞU KLASÖRÜ SEÇMEYİNİZ.");

} // namespace

class YedekTesti : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Yedek_Al_2012::KlasorSecici = nullptr;
        Yedek_Al_2012::DosyaSecici = nullptr;
        BosAlanOlcer = nullptr;
    }

    // Backups taken while another process commits rows into data.db: every
    // archive holds database files that open with their key, pass the
    // integrity check and hold whole transactions only.
    void baskaSurecYazarkenYedek() {
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString dur = disari.filePath("dur");
        const QString yedekKlasoru = disari.filePath("yedekler");
        QVERIFY(QDir().mkpath(yedekKlasoru));
        Baglanti("parola.db").Calistir("update Yedek_Adresi set YedekYolu = ?", {yedekKlasoru});
        Baglanti::HepsiniKapat();
        QProcess yazici;
        QCOMPARE(cocukBaslat(yazici, {"--yazici", dur}), QByteArray("BASLADI\n"));

        constexpr int kYedekSayisi = 8;
        for (int i = 0; i < kYedekSayisi; ++i) {
            Bicim::SaatiKur(QDateTime(QDate(2025, 2, 3), QTime(10, 0, i)));
            Pencereler::HepsiniKaldir();
            Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
            w->show();
            w->Button1->click();
            QVERIFY2(Servis::Test().mesajlar.isEmpty(), qPrintable(Servis::Test().mesajlar.value(0).metin));
            QCOMPARE(Servis::Test().cikisSayisi, i + 1);
        }
        yaz(dur, {});
        QVERIFY(yazici.waitForFinished(60000));
        const QByteArray son = yazici.readAllStandardOutput();
        QVERIFY2(yazici.exitCode() == 0 && son.startsWith("YAZDI "),
                 (son + yazici.readAllStandardError() + QByteArray::number(yazici.exitCode())).constData());
        // The writer went on committing while the backups were taken.
        QVERIFY2(son.mid(6).trimmed().toInt() > kYedekSayisi, son.constData());

        const QStringList arsivler = yedekArsivleri(yedekKlasoru);
        QCOMPARE(arsivler.size(), kYedekSayisi);
        for (const QString &a : arsivler) {
            const auto icerik = arsivIcerigi(yedekKlasoru + "/" + a);
            for (const QString &g : icerik.keys()) QVERIFY2(!g.contains("-journal"), qPrintable(g));
            // Every file of the first archive; data.db, the one written, of every archive.
            const QStringList denetlenecek = a == arsivler.first() ? YedekVeritabanlari() : QStringList{"data.db"};
            for (const QString &ad : denetlenecek) {
                QVERIFY2(icerik.contains(ad), qPrintable(a + ": " + ad));
                const QString yol = disari.filePath(ad);
                QFile::remove(yol);
                yaz(yol, icerik.value(ad));
                QCOMPARE(butunluk(yol, ad), QString("ok"));
            }
            sqlite3 *db = Baglanti::DosyaAc(disari.filePath("data.db"), Ayarlar::VeritabaniSifresi(),
                                            Baglanti::AcmaKipi::Oku);
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, "select count(*) from CARIKART", -1, &st, nullptr);
            QCOMPARE(sqlite3_step(st), SQLITE_ROW);
            const int satir = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            sqlite3_close_v2(db);
            QVERIFY2(satir > 0 && satir % kParti == 0, qPrintable(QString::number(satir)));
        }
    }

    // Archives that are damaged or not what they claim are refused before
    // anything is replaced: the message names the file and the reason, and
    // the program folder is as it was.
    void gecersizArsivReddedilir_data() {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QStringList>("beklenen"); // parts of the message
        // A schema not the program's: the file and the statements that change it.
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<QByteArray>("sql");
        const auto bozuk = [](const char *ad, const char *bozma, const QStringList &beklenen) {
            QTest::newRow(ad) << QString(bozma) << beklenen << QByteArray() << QByteArray();
        };
        const auto sema = [](const char *ad, const QByteArray &dosya, const QByteArray &sql, const QString &metin) {
            const QStringList beklenen{QString::fromUtf8(dosya + ": "), metin};
            QTest::newRow(ad) << QString("sema") << beklenen << dosya << sql;
        };
        bozuk("şifresiz data.db", "sifresiz", {"data.db", "ANAHTARIYLA AÇILAMADI"});
        bozuk("başı sıfırlanmış", "sifirla", {"data.db", "ANAHTARIYLA AÇILAMADI"});
        bozuk("metin dosyası", "metin", {"data.db", "ANAHTARIYLA AÇILAMADI"});
        bozuk("şifreli FRData.db", "frdata", {"FRData.db", "VERİTABANI DOSYASI DEĞİL"});
        bozuk("bozuk sayfa", "sayfa", {"musteriler.db", "BOZUK"});
        bozuk("boş parola.db", "bos", {"parola.db", "HİÇ TABLO YOK"});
        bozuk("aynı ad iki kez", "ikikez", {"AYNI ADLA İKİ KAYIT", "parola.db"});
        bozuk("eksik dosya", "eksik", {"urunler.db", "YEDEK DOSYASINDA BULUNAMADI"});
        bozuk("yalnız dizinde ad değişmiş", "dizin", {"QDX03022025140509.zip", "BOZUK"});
        bozuk("addaki satır sonu", "satirsonu", {"GEÇERSİZ BİR KAYIT ADI", "a\\x0ab.jpg"});
        bozuk("addaki sekme", "sekme", {"GEÇERSİZ BİR KAYIT ADI", "\\x09"});
        bozuk("boş yer yetmez", "yer", {"DİSKTE YETERLİ BOŞ YER YOK", "GEREKEN"});
        bozuk("şifreli kayıt", "sifreli", {"data.db", "KAYIT ŞİFRELİ"});
        // Unpacked as a plain file, a link would no longer be what was packed.
        bozuk("bağlantı kaydı", "baglanti", {"DOSYA YA DA KLASÖR OLMAYAN BİR KAYIT VAR: myPic/Pic1.jpg"});
        // A pipe chosen as the archive would never answer: refused unopened.
        bozuk("arşiv bir fifo", "fifo", {"QDX03022025140509.zip: BU NORMAL BİR DOSYA DEĞİL"});
        // Files that open and are whole, but would break the salon's work.
        sema("eksik tablo", "data.db", "drop table CARIKART", "OLMASI GEREKEN TABLO YOK: CARIKART");
        sema("yabancı tetikleyici", "data.db",
             "create trigger defteri_sil after insert on RANDEVULAR begin delete from CARIKART; end",
             "PROGRAMIN YAPMADIĞI BİR TETİKLEYİCİ VAR: defteri_sil");
        sema("programınki gibi adlanmış tetikleyici", "musteriler.db",
             "drop trigger UYE_EKLENDI; create trigger UYE_EKLENDI after insert on KAYITLAR begin delete from "
             "KAYITLAR; end",
             "TETİKLEYİCİ VAR: UYE_EKLENDI");
        sema("görünüm", "data.db", "create view hepsi as select * from CARIKART", "GÖRÜNÜM VAR: hepsi");
        // A shipped table the program reads otherwise than it stands: the
        // sign-in, the member list or every insert would fail.
        sema("KULLANICILAR eksik sütunlu", "parola.db",
             "drop table KULLANICILAR; create table KULLANICILAR (kullanici_kodu INTEGER PRIMARY KEY "
             "AUTOINCREMENT, kullanici_adi TEXT)",
             "KULLANICILAR TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("KAYITLAR eksik sütunlu", "musteriler.db",
             "drop table KAYITLAR; create table KAYITLAR (kodu INTEGER PRIMARY KEY AUTOINCREMENT, manuel_kod TEXT, "
             "adisoyadi TEXT)",
             "KAYITLAR TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("fazla sütun", "data.db", "alter table CARIKART add column notu TEXT",
             "CARIKART TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("başka tür", "tanimlar.db",
             "drop table GRUPLAR; create table GRUPLAR (otokod INTEGER PRIMARY KEY AUTOINCREMENT, grup_adi INTEGER)",
             "GRUPLAR TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("CHECK(0)", "tanimlar.db",
             "drop table UYGULAMALAR; create table UYGULAMALAR (otokod INTEGER PRIMARY KEY AUTOINCREMENT, "
             "uygulama_adi TEXT, uygulama_fiyati TEXT, CHECK(0))",
             "UYGULAMALAR TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("UNIQUE sütun", "tanimlar.db",
             "drop table MESLEKLER; create table MESLEKLER (otokod INTEGER PRIMARY KEY AUTOINCREMENT, meslek_adi "
             "TEXT UNIQUE)",
             "MESLEKLER TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("üye adlarında UNIQUE dizin", "musteriler.db", "create unique index ad_tek on KAYITLAR (adisoyadi)",
             "PROGRAMIN YAPMADIĞI BİR DİZİN VAR: ad_tek");
        // The linked SQLCipher has full-text search as fts3/fts4 (no fts5) and r-trees.
        sema("tam metin tablosu", "data.db",
             "drop table RANDEVULAR; create virtual table RANDEVULAR using fts4(uye_adi, tarih)",
             "PROGRAMIN YAPMADIĞI BİR SANAL TABLO VAR: RANDEVULAR");
        // SQLite reads any character past ASCII as part of a name: the
        // sign-in would find no user column, no member could be added.
        sema("sütun adında bölünmez boşluk", "parola.db",
             "PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = replace(sql, ' kullanici_adi', ' ' || "
             "char(160) || 'kullanici_adi') WHERE name = 'KULLANICILAR'; PRAGMA writable_schema = 0",
             "KULLANICILAR TABLOSU PROGRAMIN YAPTIĞI GİBİ DEĞİL");
        sema("tetikleyicide geniş boşluk", "musteriler.db",
             "PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = replace(sql, 'new.kodu', 'new.' || "
             "char(8195) || 'kodu') WHERE name = 'UYE_EKLENDI'; PRAGMA writable_schema = 0",
             "PROGRAMIN YAPMADIĞI BİR TETİKLEYİCİ VAR: UYE_EKLENDI");
        sema("r-tree tablosu", "urunler.db",
             "drop table URUNLER; create virtual table URUNLER using rtree(otokod, alt, ust)",
             "PROGRAMIN YAPMADIĞI BİR SANAL TABLO VAR: URUNLER");
    }
    void gecersizArsivReddedilir() {
        QFETCH(QString, bozma);
        QFETCH(QStringList, beklenen);
        QFETCH(QByteArray, dosya);
        QFETCH(QByteArray, sql);
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        auto girdiler = veritabaniGirdileri(ortam.Klasor());
        girdiler.emplaceBack("tus.ses", oku(ortam.Dosya("tus.ses")));
        auto degistir = [&](const QByteArray &ad, const QByteArray &icerik) {
            for (auto &g : girdiler)
                if (g.first == ad) g.second = icerik;
        };
        if (bozma == "sifresiz" || bozma == "frdata") {
            // A plain file for an encrypted one, an encrypted one for the plain one.
            const QString yol = disari.filePath("duz.db");
            sqlite3 *db = Baglanti::DosyaAc(yol, bozma == "frdata" ? Ayarlar::VeritabaniSifresi() : QString(),
                                            Baglanti::AcmaKipi::Olustur);
            sqlite3_exec(db, "create table CARIKART(otokod INTEGER PRIMARY KEY, uye_adi TEXT)", nullptr, nullptr,
                         nullptr);
            sqlite3_close_v2(db);
            degistir(bozma == "frdata" ? "FRData.db" : "data.db", oku(yol));
        } else if (bozma == "sifirla") {
            QByteArray b = girdiler[1].second;
            QCOMPARE(girdiler[1].first, QByteArray("data.db"));
            b.replace(0, 64, QByteArray(64, '\0'));
            degistir("data.db", b);
        } else if (bozma == "metin") {
            degistir("data.db", "bu bir veritabanı değil");
        } else if (bozma == "sayfa") {
            QByteArray b = girdiler[0].second;
            QCOMPARE(girdiler[0].first, QByteArray("musteriler.db"));
            QVERIFY(b.size() > 4096);
            for (int i = 3000; i < 3016; ++i) b[i] = char(b[i] ^ 0x5a);
            degistir("musteriler.db", b);
        } else if (bozma == "bos") {
            degistir("parola.db", {});
        } else if (bozma == "ikikez") {
            girdiler.emplaceBack("parola.dX", "ikinci");
        } else if (bozma == "eksik") {
            girdiler.removeIf([](const auto &g) { return g.first == "urunler.db"; });
        } else if (bozma == "satirsonu") {
            girdiler.emplaceBack("myPic/a\nb.jpg", "foto");
        } else if (bozma == "sekme") {
            girdiler.emplaceBack("not\t.txt", "not");
        } else if (bozma == "yer") {
            BosAlanOlcer = [](const QString &) { return qint64(1024); };
        } else if (bozma == "sema") {
            degistir(dosya, degismisVeritabani(ortam.Klasor(), QString::fromUtf8(dosya), sql));
        }
        arsivYap(arsiv, girdiler);
        if (bozma == "sifreli") {
            zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), 0, nullptr);
            QVERIFY(z);
            const zip_int64_t sira = zip_name_locate(z, "data.db", 0);
            QVERIFY(sira >= 0);
            QCOMPARE(zip_file_set_encryption(z, zip_uint64_t(sira), ZIP_EM_AES_256, "gizli"), 0);
            QCOMPARE(zip_close(z), 0);
        }
        if (bozma == "baglanti") {
            zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), 0, nullptr);
            QVERIFY(z);
            const QByteArray hedef = "/etc/passwd";
            zip_source_t *k = zip_source_buffer(z, hedef.constData(), zip_uint64_t(hedef.size()), 0);
            const zip_int64_t sira = zip_file_add(z, "myPic/Pic1.jpg", k, ZIP_FL_ENC_UTF_8);
            QVERIFY(sira >= 0);
            zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
            QCOMPARE(zip_close(z), 0);
        }
        if (bozma == "fifo") {
            QVERIFY(QFile::remove(arsiv));
            QCOMPARE(::mkfifo(QFile::encodeName(arsiv).constData(), 0666), 0);
        }
        if (bozma == "ikikez") arsivYamala(arsiv, "parola.dX", "parola.db", true);
        if (bozma == "dizin") arsivYamala(arsiv, "data.db", "data.lb", false);

        // The folder changes after the archive was made: the restore must leave it so.
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();
        const auto once = veritabanlari(ortam.Klasor());
        const QStringList listeOnce = klasorListesi(ortam.Klasor());

        QString metin;
        reddedilenGeriYukleme(arsiv, metin);
        if (QTest::currentTestFailed()) return;
        for (const QString &parca : beklenen) QVERIFY2(metin.contains(parca), qPrintable(metin));
        // In the program's words, naming the archive's entry, never a staging folder.
        QVERIFY2(!metin.contains(".geriyukleme") && !metin.contains("password", Qt::CaseInsensitive),
                 qPrintable(metin));
        QCOMPARE(veritabanlari(ortam.Klasor()), once);
        QCOMPARE(klasorListesi(ortam.Klasor()), listeOnce);
        QCOMPARE(firma(), QString::fromUtf8("Bugünkü Salon"));
    }

    // A second copy running on the folder stops restore and compaction with
    // its message and changes nothing, while a backup (from the window and
    // at the safe exit) goes on under it; once it has ended, all three work.
    // No message waits for a click while the lock is held exclusively.
    void baskaKopyaCalisirken() {
        TestOrtam ortam;
        QTemporaryDir disari;
        Baglanti("parola.db").Calistir("update Yedek_Adresi set YedekYolu = ?", {disari.path()});
        const QString arsiv = disari.filePath("QDX01012025000000.zip");
        QCOMPARE(YedekArsiviYaz(ortam.Klasor(), arsiv), QString());
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();
        const auto once = veritabanlari(ortam.Klasor());
        Bicim::SaatiKur(QDateTime(QDate(2025, 2, 3), QTime(10, 0, 0)));

        QProcess kopya;
        QCOMPARE(cocukBaslat(kopya, {"--kopya", ortam.Klasor()}), QByteArray("CALISIYOR\n"));
        const QString mesaj = ProgramKilidi::kBaskaKopyaMesaji;
        QCOMPARE(mesaj, QString::fromUtf8("PROGRAM BAŞKA BİR EKRANDA DA AÇIK. LÜTFEN ÖNCE DİĞER EKRANLARDAKİ "
                                          "PROGRAMI KAPATINIZ."));

        int *kilitli = nullptr;
        auto bastan = [&] {
            Pencereler::HepsiniKaldir();
            Servis::Test() = Servis::TestDurumu{};
            Servis::TestModunaGec();
            kilitli = &kilitliMesajlar(ortam.Klasor());
        };
        auto geriYukle = [&] {
            bastan();
            Servis::Test().cevaplar = {true};
            Yedek_Al_2012::DosyaSecici = [&](const QString &, const QString &) { return arsiv; };
            Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
            w->show();
            w->Button3->click();
            return w;
        };
        auto bakimYap = [&] {
            bastan();
            QPointer<Araclarim> a = Pencereler::Pencere<Araclarim>();
            a->show();
            a->Button2->click();
        };
        Yedek_Al_2012 *w = geriYukle();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].metin, mesaj);
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString::fromUtf8("UYARI"));
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        dugmelerAcik(w, true);
        QCOMPARE(veritabanlari(ortam.Klasor()), once);

        // The opening message, then the refusal.
        bakimYap();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].metin, mesaj);
        // Closed windows have written their activity-log rows into parola.db;
        // nothing else has changed.
        auto parolasiz = [](QMap<QString, QByteArray> m) {
            m.remove("parola.db");
            return m;
        };
        QCOMPARE(parolasiz(veritabanlari(ortam.Klasor())), parolasiz(once));

        // The backup window's backup and the safe exit's each write an archive.
        bastan();
        w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        w->Button1->click();
        QVERIFY2(Servis::Test().mesajlar.isEmpty(), qPrintable(Servis::Test().mesajlar.value(0).metin));
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        QCOMPARE(yedekArsivleri(disari.path()), (QStringList{"QDX01012025000000.zip", "QDX03022025100000.zip"}));
        bastan();
        yaz(ortam.Dosya("yedek.oto"), {});
        Bicim::SaatiKur(QDateTime(QDate(2025, 2, 3), QTime(10, 0, 1)));
        QVERIFY(OtomatikYedekAl());
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        QCOMPARE(yedekArsivleri(disari.path()).size(), 3);
        const auto yeniArsiv = arsivIcerigi(disari.filePath("QDX03022025100001.zip"));
        for (const QString &ad : YedekVeritabanlari()) QVERIFY2(yeniArsiv.contains(ad), qPrintable(ad));

        // The other copy ends.
        kopya.closeWriteChannel();
        QVERIFY(kopya.waitForFinished(60000));

        bakimYap();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].metin, QString::fromUtf8("BAKIM İŞLEMİ TAMAMLANMIŞTIR."));
        QCOMPARE(*kilitli, 0);

        geriYukle();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString::fromUtf8("BAŞARILI"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        QCOMPARE(*kilitli, 0);
        QCOMPARE(firma(), QString());
        Servis::Test().mesajGosterilirken = nullptr;
    }

    // Removing the lock file while a copy runs (it looks like a stale lock)
    // does not let a restore or a compaction in under that copy.
    void kilitDosyasiSilinirse() {
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX01012025000000.zip");
        QCOMPARE(YedekArsiviYaz(ortam.Klasor(), arsiv), QString());
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();
        const auto once = veritabanlari(ortam.Klasor());

        QProcess kopya;
        QCOMPARE(cocukBaslat(kopya, {"--kopya", ortam.Klasor()}), QByteArray("CALISIYOR\n"));
        QVERIFY(QFile::remove(ortam.Dosya(ProgramKilidi::kDosyaAdi)));

        Servis::Test().cevaplar = {true};
        Yedek_Al_2012::DosyaSecici = [arsiv](const QString &, const QString &) { return arsiv; };
        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        QVERIFY(!w->GeriYuklemeBaslasin());
        QCOMPARE(Servis::Test().mesajlar.value(1).baslik, QString::fromUtf8("UYARI"));
        QCOMPARE(Servis::Test().mesajlar.value(1).metin, ProgramKilidi::kBaskaKopyaMesaji);
        Servis::Test().mesajlar.clear();
        VeritabanlarinaBakimYap();
        QCOMPARE(Servis::Test().mesajlar.value(1).metin, ProgramKilidi::kBaskaKopyaMesaji);
        Baglanti::HepsiniKapat();
        QCOMPARE(veritabanlari(ortam.Klasor()), once);

        kopya.closeWriteChannel();
        QVERIFY(kopya.waitForFinished(60000));
        QCOMPARE(YedekArsiviAc(arsiv, ortam.Klasor()), QString());
        QCOMPARE(firma(), QString());
    }

    // Another user of the workstation who may write the program folder backs
    // up, compacts and restores, whatever the umask of the user whose copy
    // made the lock file; while a copy of the first user runs, the second is
    // refused restore and compaction with the message, and still backs up.
    void ikinciKullanici() {
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const PaylasilanKlasor paylasilan(klasor);

        // The first user's copy has run (and made the lock file) under umask 022.
        const mode_t maske = ::umask(022);
        { ProgramKilidi::Ortak ilkKopya(klasor); QVERIFY(ilkKopya.alindi()); }
        ::umask(maske);
        struct stat durum;
        QCOMPARE(::stat(QFile::encodeName(ortam.Dosya(ProgramKilidi::kDosyaAdi)).constData(), &durum), 0);
        QCOMPARE(int(durum.st_mode & 0777), 0666);
        const QString arsiv = paylasilan.Disari("QDX01012025000000.zip");
        QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();

        QCOMPARE(paylasilan.Calistir("yedek", paylasilan.Disari("QDX02012025000000.zip")), QString("TAMAM"));
        QVERIFY(arsivIcerigi(paylasilan.Disari("QDX02012025000000.zip")).contains("data.db"));
        QCOMPARE(paylasilan.Calistir("bakim"), QString("TAMAM"));
        QCOMPARE(paylasilan.Calistir("geri", arsiv), QString("TAMAM"));
        QCOMPARE(firma(), QString());
        // The restored files are the second user's now, and still everybody's to write.
        QCOMPARE(::stat(QFile::encodeName(ortam.Dosya("data.db")).constData(), &durum), 0);
        QCOMPARE(durum.st_uid, kIkinciKullanici);
        QCOMPARE(int(durum.st_mode & 0777), 0666);

        QProcess kopya;
        QCOMPARE(cocukBaslat(kopya, {"--kopya", klasor}), QByteArray("CALISIYOR\n"));
        QCOMPARE(paylasilan.Calistir("geri", arsiv), ProgramKilidi::kBaskaKopyaMesaji);
        QCOMPARE(paylasilan.Calistir("bakim"), ProgramKilidi::kBaskaKopyaMesaji);
        QCOMPARE(paylasilan.Calistir("yedek", paylasilan.Disari("QDX03012025000000.zip")), QString("TAMAM"));
        kopya.closeWriteChannel();
        QVERIFY(kopya.waitForFinished(60000));
    }

    // A lock file an earlier version made for its own user only: another
    // user's start leaves a restore cut short as it stands, says why, and
    // the program does not open; a restore is refused with the reason in words.
    void kilitAlinamazsaYarimGeriYuklemeyeDokunulmaz() {
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const PaylasilanKlasor paylasilan(klasor);
        const QString kilitDosyasi = ortam.Dosya(ProgramKilidi::kDosyaAdi);
        // Made by a third user's copy of that version.
        yaz(kilitDosyasi, {});
        QCOMPARE(::chmod(QFile::encodeName(kilitDosyasi).constData(), 0644), 0);
        QCOMPARE(::chown(QFile::encodeName(kilitDosyasi).constData(), 1, 1), 0);
        yaz(ortam.Dosya(".geriyukleme-abc123/yeni/data.db"), "yarım");
        yaz(ortam.Dosya(".geriyukleme-abc123/gunluk"), "velmira-geriyukleme 1\n1 data.db\n");
        isaretle(ortam.Dosya(".geriyukleme-abc123"));
        const auto once = veritabanlari(klasor);

        const QString metin = paylasilan.Calistir("basla");
        QVERIFY2(metin.startsWith(QString::fromUtf8("KAPANDI YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI!|")), qPrintable(metin));
        for (const QString &parca :
             {QString::fromUtf8("KLASÖR: ") + ortam.Dosya(".geriyukleme-abc123"),
              QString::fromUtf8("PROGRAM KLASÖRÜ KİLİTLENEMEDİĞİ İÇİN DOSYALARA DOKUNULMADI.|") + kilitDosyasi +
                  QString::fromUtf8(": BU DOSYAYA ERİŞİM İZNİNİZ YOK"),
              QString::fromUtf8("PROGRAMI GERİ YÜKLEMEYİ YAPAN KULLANICIYLA (root) AÇINIZ")})
            QVERIFY2(metin.contains(parca), qPrintable(metin));
        QCOMPARE(oku(ortam.Dosya(".geriyukleme-abc123/yeni/data.db")), QByteArray("yarım"));
        QCOMPARE(veritabanlari(klasor), once);

        QDir(ortam.Dosya(".geriyukleme-abc123")).removeRecursively();
        const QString arsiv = paylasilan.Disari("QDX01012025000000.zip");
        QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
        QVERIFY2(paylasilan.Calistir("geri", arsiv).startsWith(kilitDosyasi +
                                                               QString::fromUtf8(": BU DOSYAYA ERİŞİM İZNİNİZ YOK")),
                 qPrintable(paylasilan.Calistir("geri", arsiv)));
    }

    // A copy started while another restores or compacts shows at once a
    // window that says why it waits; the user may give up, or the start goes
    // on by itself once the other copy has let go.
    void baslangicBekler() {
        TestOrtam ortam;
        QProcess ozel;
        QCOMPARE(cocukBaslat(ozel, {"--ozel", ortam.Klasor()}), QByteArray("OZEL\n"));

        bool gorundu = false;
        QString metin;
        enum { Vazgec, Kapat, Bekle } davranis = Vazgec;
        QTimer izle;
        izle.setInterval(10);
        connect(&izle, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *b = qobject_cast<BeklemePenceresi *>(w);
                if (!b || !b->isVisible() || gorundu) continue;
                gorundu = true;
                metin = b->windowTitle() + "\n" + b->Metin->text();
                if (davranis == Vazgec) b->Vazgec->click();
                // Closed by the window manager, as its close box or Alt+F4 does.
                else if (davranis == Kapat) b->close();
                else ozel.closeWriteChannel();
            }
        });
        izle.start();
        for (auto d : {Vazgec, Kapat}) {
            davranis = d;
            gorundu = false;
            QVERIFY(!ProgramKilidiniAl());
            QVERIFY(gorundu);
            QVERIFY2(metin.contains(ProgramKilidi::kBakimSuruyorMesaji), qPrintable(metin));
        }

        davranis = Bekle;
        gorundu = false;
        QVERIFY(ProgramKilidiniAl());
        QVERIFY(gorundu);
        izle.stop();
        // The other copy has ended by now.
        if (ozel.state() != QProcess::NotRunning) QVERIFY(ozel.waitForFinished(60000));
        QCOMPARE(ozel.exitCode(), 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<BeklemePenceresi *>(w) || !w->isVisible());
        // This start holds the lock now: no other copy restores under it.
        QProcess ikinci;
        QCOMPARE(cocukBaslat(ikinci, {"--ozel", ortam.Klasor()}), (ProgramKilidi::kBaskaKopyaMesaji + "\n").toUtf8());
        QVERIFY(ikinci.waitForFinished(60000));
    }

    // Links and odd files another user of the workstation put under the
    // program's own names in the shared folder: a start follows none of them
    // and changes nothing they lead to; the copy starts, or says why not, and
    // a restore and a compaction refuse with the reason in words.
    void ekilenlerIzlenmez_data() {
        QTest::addColumn<QString>("ekilen");
        QTest::addColumn<QString>("baslangic");   // part of the start's message; empty: the copy starts
        QTest::addColumn<QString>("geriYukleme"); // part of the restore's refusal; empty: not tried
        const QString kilit = ProgramKilidi::kDosyaAdi;
        QTest::newRow("kilit dosyası bağlantı")
            << "kilit-baglanti" << ""
            << kilit + ": BU BİR BAĞLANTI, DOSYA DEĞİL. BU AD PROGRAMIN KİLİT DOSYASINA AYRILMIŞTIR; SİLİNMESİ GEREKİR.";
        QTest::newRow("kilit dosyası klasör") << "kilit-klasor" << "" << kilit + ": BU BİR KLASÖR, DOSYA DEĞİL";
        QTest::newRow("kilit dosyası fifo") << "kilit-fifo" << "" << kilit + ": BU NORMAL BİR DOSYA DEĞİL";
        QTest::newRow("kilit dosyası sabit bağlantı")
            << "kilit-sabit" << "" << kilit + ": DOSYANIN BAŞKA BİR ADI DA VAR";
        QTest::newRow("yedekleme klasörü bağlantı") << "yedekleme" << "" << "";
        QTest::newRow("geri yükleme klasörü bağlantı") << "geriyukleme" << "" << "";
        QTest::newRow("günlükteki yeni bağlantı")
            << "yeni" << ".geriyukleme-x/yeni/data.db: YOLDA BİR BAĞLANTI VAR; PROGRAM BAĞLANTILARI İZLEMEZ" << "";
        QTest::newRow("günlük dışarıyı gösteriyor") << "disari" << "GERİ YÜKLEME GÜNLÜĞÜ BOZUK: ../gizli" << "";
        // Neither staged nor in its place: the restore cannot be completed,
        // so it is rolled back, and the copy starts with a warning.
        QTest::newRow("günlükteki dosya yerinde değil")
            << "yok" << "YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI; DOSYALAR GERİ YÜKLEMEDEN ÖNCEKİ HALİNE DÖNDÜRÜLDÜ."
            << "";
    }
    void ekilenlerIzlenmez() {
        QFETCH(QString, ekilen);
        QFETCH(QString, baslangic);
        QFETCH(QString, geriYukleme);
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const PaylasilanKlasor paylasilan(klasor);
        // The starting user's own file and folder outside the program folder.
        QTemporaryDir dis;
        const QString gizli = dis.filePath("gizli"), dizin = dis.filePath("dizin");
        const QStringList dosyalar{gizli, dizin + "/data.db", dizin + "/alt/.gizli"};
        for (const QString &d : dosyalar) {
            yaz(d, "kendi dosyası: " + d.toUtf8());
            QCOMPARE(::chmod(QFile::encodeName(d).constData(), 0600), 0);
        }
        const auto durum = [&] { return dosyaDurumu(dosyalar); };
        const QByteArray kilit = QFile::encodeName(ortam.Dosya(ProgramKilidi::kDosyaAdi));
        const QString hazirlik = ortam.Dosya(".geriyukleme-x");
        const QString ekilenYol = ekilen == "yedekleme" ? ortam.Dosya(".yedekleme-x") : hazirlik;
        if (ekilen == "kilit-baglanti") QCOMPARE(::symlink(QFile::encodeName(gizli).constData(), kilit), 0);
        else if (ekilen == "kilit-klasor") QCOMPARE(::mkdir(kilit, 0777), 0);
        else if (ekilen == "kilit-fifo") QCOMPARE(::mkfifo(kilit, 0666), 0);
        else if (ekilen == "kilit-sabit") QCOMPARE(::link(QFile::encodeName(gizli).constData(), kilit), 0);
        else if (ekilen == "yedekleme" || ekilen == "geriyukleme")
            QCOMPARE(::symlink(QFile::encodeName(dizin).constData(), QFile::encodeName(ekilenYol).constData()), 0);
        else {
            const QByteArray satir = ekilen == "yeni" ? "1 data.db" : ekilen == "disari" ? "1 ../gizli" : "1 yok.db";
            yaz(hazirlik + "/gunluk", "velmira-geriyukleme 1\n" + satir + "\n");
            isaretle(hazirlik);
            if (ekilen == "yeni")
                QCOMPARE(::symlink(QFile::encodeName(dizin).constData(), QFile::encodeName(hazirlik + "/yeni").constData()),
                         0);
        }
        const QStringList once = durum();
        const auto veritabanlariOnce = veritabanlari(klasor);

        // The start, by the owner of the file and the folder outside.
        const bool acildi = ProgramKilidiniAl();
        const auto &m = Servis::Test().mesajlar;
        if (baslangic.isEmpty()) {
            QVERIFY2(acildi && m.isEmpty(), qPrintable(m.value(0).metin));
        } else if (ekilen == "yok") {
            QVERIFY(acildi);
            QCOMPARE(m.size(), 1);
            QCOMPARE(m[0].baslik, QString::fromUtf8("UYARI"));
            QVERIFY2(m[0].metin.startsWith(baslangic), qPrintable(m[0].metin));
            QVERIFY(!QFileInfo::exists(hazirlik));
        } else {
            QVERIFY(!acildi);
            QCOMPARE(m.size(), 1);
            QCOMPARE(m[0].baslik, QString::fromUtf8("HATA OLUŞTU"));
            for (const QString &parca : {QString::fromUtf8("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI!\n"),
                                         QString::fromUtf8("KLASÖR: ") + hazirlik + "\n", baslangic})
                QVERIFY2(m[0].metin.contains(parca), qPrintable(m[0].metin));
            QVERIFY(QFileInfo::exists(hazirlik + "/gunluk"));
        }
        QCOMPARE(durum(), once);
        QCOMPARE(veritabanlari(klasor), veritabanlariOnce);
        // A link under a staging folder's name is no folder the program made: it stays as it is.
        if (ekilen == "yedekleme" || ekilen == "geriyukleme") QVERIFY(QFileInfo(ekilenYol).isSymLink());

        if (!geriYukleme.isEmpty()) {
            // A backup still works beside it; a restore refuses.
            const QString arsiv = paylasilan.Disari("QDX03022025140509.zip");
            QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
            QString metin;
            reddedilenGeriYukleme(arsiv, metin);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(metin.contains(klasor + "/" + geriYukleme), qPrintable(metin));
            // So does a compaction, after its opening message.
            Servis::Test().mesajlar.clear();
            VeritabanlarinaBakimYap();
            QCOMPARE(m.size(), 2);
            QVERIFY2(m[1].metin.contains(klasor + "/" + geriYukleme), qPrintable(m[1].metin));
            QCOMPARE(durum(), once);
            QCOMPARE(veritabanlari(klasor), veritabanlariOnce);
        }
    }

    // A restore killed after its journal, then two copies started at once,
    // again and again: neither reaches the sign-in while the folder is mixed,
    // neither waits for ever, and afterwards every database file is the
    // archive's and no staging folder is left.
    void ikiKopyaBirlikteBaslar() {
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const auto once = veritabanlari(klasor);
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        arsivdekiSalonuYedekle(klasor, arsiv);
        const QMap<QString, QByteArray> arsivde = arsivVeritabanlari(arsiv);
        const QString yeni = "GIRIS " + ozetler(arsivde);

        const QList<QPair<GeriYuklemeAdimi, int>> anlar = {{GeriYuklemeAdimi::GunlukYazildi, 1},
                                                           {GeriYuklemeAdimi::Yerlesti, 1},
                                                           {GeriYuklemeAdimi::Yerlesti, 4},
                                                           {GeriYuklemeAdimi::Yerlesti, 8}};
        for (int tur = 0; tur < 2; ++tur) {
            for (const auto &[adim, sira] : anlar) {
                const QString an = QStringLiteral("tur %1, adım %2/%3").arg(tur).arg(int(adim)).arg(sira);
                Baglanti::HepsiniKapat();
                for (auto it = once.begin(); it != once.end(); ++it) yaz(ortam.Dosya(it.key()), it.value());
                geriYuklemeyiOldur(arsiv, klasor, int(adim), sira);
                if (QTest::currentTestFailed()) return;
                QVERIFY2(QFileInfo::exists(ortam.Dosya(hazirlikKlasorleri(klasor).value(0) + "/gunluk")), qPrintable(an));

                QProcess kopyalar[2];
                for (QProcess &k : kopyalar) k.start(QCoreApplication::applicationFilePath(), {"--basla", klasor});
                for (QProcess &k : kopyalar) {
                    QVERIFY2(k.waitForFinished(60000), qPrintable(an));
                    const QString cikti = QString::fromUtf8(k.readAllStandardOutput()).trimmed();
                    QVERIFY2(cikti.startsWith(yeni), qPrintable(an + ": " + cikti));
                }
                QCOMPARE(veritabanlari(klasor), arsivde);
                QCOMPARE(hazirlikKlasorleri(klasor), QStringList());
            }
        }
    }

    // A restore by one user of the folder's group (umask 077) killed after
    // its journal: another user of the group starts the program, which
    // completes the restore whole before the sign-in. The database file the
    // restore added is the group's to write, as the folder's others are.
    void grubunKullanicisiTamamlar() {
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        constexpr gid_t kGrup = 4242;
        const PaylasilanKlasor paylasilan(klasor, kGrup);
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Arşivdeki Salon"});
        Baglanti::HepsiniKapat();
        const QString arsiv = paylasilan.Disari("QDX03022025140509.zip");
        QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
        const QMap<QString, QByteArray> arsivde = arsivVeritabanlari(arsiv);
        // Afterwards the salon's name changes and data.db is lost.
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();
        QVERIFY(QFile::remove(ortam.Dosya("data.db")));

        const Kimlik geriYukleyen{kIkinciKullanici, kIkinciKullanici, {kGrup}, 077};
        const Kimlik baslatan{kIkinciKullanici - 1, kIkinciKullanici - 1, {kGrup}, 022};
        QProcess geri;
        paylasilan.Baslat(geri, "geri-bekle", arsiv, geriYukleyen);
        QByteArray cikti;
        while (!cikti.contains('\n') && geri.waitForReadyRead(60000)) cikti += geri.readAllStandardOutput();
        QCOMPARE(cikti, QByteArray("DURDU\n"));
        ::kill(pid_t(geri.processId()), SIGKILL);
        QVERIFY(geri.waitForFinished());
        QCOMPARE(hazirlikKlasorleri(klasor).size(), 1);

        const QString sonuc = paylasilan.Calistir("basla", {}, baslatan);
        QVERIFY2(sonuc.startsWith("GIRIS " + ozetler(arsivde)), qPrintable(sonuc));
        QCOMPARE(veritabanlari(klasor), arsivde);
        QCOMPARE(hazirlikKlasorleri(klasor), QStringList());
        QCOMPARE(firma(), QString::fromUtf8("Arşivdeki Salon"));
        for (const QString ad : {"data.db", "parola.db"}) {
            struct stat d;
            QCOMPARE(::stat(QFile::encodeName(ortam.Dosya(ad)).constData(), &d), 0);
            QCOMPARE(d.st_gid, kGrup);
            QVERIFY2((d.st_mode & 0060) == 0060, qPrintable(ad + QString::number(d.st_mode, 8)));
        }
    }

    // The restore puts parola.db, on which the running copies' lock is held,
    // in place last. With the lock file removed in the middle of a restore (it
    // looks like a stale lock), a copy starting then still waits; one starting
    // once parola.db is in place finds every file in place, and the restore
    // still ends as a success.
    void parolaSonYerlesir() {
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Arşivdeki Salon"});
        Baglanti::HepsiniKapat();
        QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();

        QStringList sira, baslayanlar;
        const QString hata = YedekArsiviAc(arsiv, klasor, [&](GeriYuklemeAdimi a, const QString &yol) {
            if (a != GeriYuklemeAdimi::Yerlesti) return;
            sira << yol;
            if (sira.size() > 1 && yol != "parola.db") return;
            QFile::remove(ortam.Dosya(ProgramKilidi::kDosyaAdi));
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {"--hazirla", klasor});
            p.waitForFinished(60000);
            baslayanlar << yol + " " + QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        });
        QCOMPARE(hata, QString());
        QCOMPARE(sira.last(), QString("parola.db"));
        QCOMPARE(baslayanlar, (QStringList{sira.first() + " BEKLE", "parola.db HAZIR"}));
        QCOMPARE(firma(), QString::fromUtf8("Arşivdeki Salon"));
        QCOMPARE(hazirlikKlasorleri(klasor), QStringList());
    }

    // A backup of a folder whose files an earlier version made (its tables
    // declared otherwise, its indexes and triggers as that version wrote
    // them) restores; the next start brings those files over to today's
    // schema, every row kept. A table the program does not know, with its
    // index, restores and stays as it is.
    void eskiSurumArsivi_data() {
        QTest::addColumn<QString>("surum");
        QTest::addColumn<QByteArray>("ek"); // run on data.db before the backup
        QTest::newRow("üye kaydının ilk tetikleyicileri") << "1" << QByteArray();
        QTest::newRow("önceki sürüm") << "2" << QByteArray();
        QTest::newRow("ilk metin tarih dizinleri") << "3" << QByteArray();
        QTest::newRow("programın bilmediği tablo")
            << QString() << QByteArray("create table SALON_NOTLARI (notu TEXT COLLATE NOCASE UNIQUE); "
                                       "create index SALON_NOTLARI_tarih on SALON_NOTLARI (substr(notu, 1, 10))");
    }
    void eskiSurumArsivi() {
        QFETCH(QString, surum);
        QFETCH(QByteArray, ek);
        TestOrtam ortam;
        QTemporaryDir eski, disari;
        ProgramKlasoruKopyala(eski.path());
        const QStringList eskiler = surum.isEmpty() ? QStringList() : EskiSemaKur(eski.path(), surum);
        QCOMPARE(eskiler.isEmpty(), surum.isEmpty());
        for (const auto &[dosya, sql] : {std::pair<QString, QByteArray>{"musteriler.db", "insert into KAYITLAR(adisoyadi) "
                                                                                         "values('ESKİ ÜYE')"},
                                         {"data.db", ek}}) {
            sqlite3 *db = Baglanti::DosyaAc(eski.filePath(dosya), Ayarlar::VeritabaniSifresi());
            QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close_v2(db);
        }
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        QCOMPARE(YedekArsiviYaz(eski.path(), arsiv), QString());
        const QStringList ekTablosu = ek.isEmpty() ? QStringList() : SemaListesi(eski.filePath("data.db"));

        QCOMPARE(YedekArsiviAc(arsiv, ortam.Klasor()), QString());
        QStringList yenilenen = VeritabanlariniYenile();
        yenilenen.sort();
        QCOMPARE(yenilenen, eskiler);
        QCOMPARE(Baglanti("musteriler.db").Deger("select adisoyadi from KAYITLAR"), QString::fromUtf8("ESKİ ÜYE"));
        Baglanti::HepsiniKapat();
        for (const QString &dosya : eskiler)
            QCOMPARE(SemaListesi(ortam.Dosya(dosya)), SemaListesi(QStringLiteral(VELMIRA_PROGRAM_DIR "/") + dosya));
        if (!ek.isEmpty()) QCOMPARE(SemaListesi(ortam.Dosya("data.db")), ekTablosu);
        // The folder brought over (its tables made anew under their names) backs up and restores.
        const QString yeni = disari.filePath("QDX04022025140509.zip");
        QCOMPARE(YedekArsiviYaz(ortam.Klasor(), yeni), QString());
        QCOMPARE(YedekArsiviAc(yeni, ortam.Klasor()), QString());
    }

    void arsivAdi() {
        QCOMPARE(YedekArsivAdi(QDateTime(QDate(2025, 2, 3), QTime(14, 5, 9))), QString("QDX03022025140509.zip"));
    }

    // A backup holds the program folder's database files and photos but no
    // earlier archive; restoring it into the changed folder brings the old
    // data back.
    void yedekVeGeriYukleme() {
        TestOrtam ortam;
        const QString yedekKlasoru = ortam.Dosya("yedekler");
        yaz(ortam.Dosya("myPic/Pic7.jpg"), "eski fotoğraf");
        const auto calisir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        yaz(ortam.Dosya("raporla"), "program");
        QVERIFY(QFile::setPermissions(ortam.Dosya("raporla"), calisir));
        yaz(ortam.Dosya("QDX02022020000000.zip"), "önceki yedek");
        yaz(yedekKlasoru + "/QDX01012020000000.zip", "daha önceki yedek");
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Eski Salon"});

        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        QVERIFY(w->Text1->text().isEmpty());
        QString sorulanBaslik, baslangic;
        Yedek_Al_2012::KlasorSecici = [&](const QString &baslik, const QString &kok) {
            sorulanBaslik = baslik;
            baslangic = kok;
            return yedekKlasoru;
        };
        w->Button4->click();
        QCOMPARE(sorulanBaslik, QString::fromUtf8("NEREYE YEDEK ALINACAK?"));
        QCOMPARE(baslangic, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(w->Text1->text(), yedekKlasoru);
        QCOMPARE(Baglanti("parola.db").Deger("select YedekYolu from Yedek_Adresi"), yedekKlasoru);

        const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
        w->Button1->click();
        const QDateTime sonra = QDateTime::currentDateTime();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        QCOMPARE(w->Label3->text(), QString::fromUtf8("YEDEKLEME BAŞLADI. BEKLEYİN.!"));
        dugmelerAcik(w, false);

        QStringList arsivler = yedekArsivleri(yedekKlasoru);
        arsivler.removeOne("QDX01012020000000.zip");
        QCOMPARE(arsivler.size(), 1);
        const QDateTime an = QDateTime::fromString(arsivler[0].mid(3, 14), "ddMMyyyyHHmmss");
        QVERIFY(an >= once.addMSecs(-once.time().msec()) && an <= sonra);
        const QString arsiv = yedekKlasoru + "/" + arsivler[0];
        const QStringList girdiler = arsivGirdileri(arsiv);
        for (const char *ad : {"data.db", "musteriler.db", "parola.db", "tanimlar.db", "FRData.db", "tus.ses",
                               "myPic/Pic7.jpg"})
            QVERIFY2(girdiler.contains(ad), ad);
        for (const QString &g : girdiler) QVERIFY2(!g.contains("QDX", Qt::CaseInsensitive), qPrintable(g));

        // The program goes on after a restart and changes its data.
        Pencereler::HepsiniKaldir();
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Yeni Salon"});
        Baglanti("data.db").Calistir("insert into CARIKART(uye_adi, fiyat) values(?, ?)", {"AYŞE", "100,00"});
        yaz(ortam.Dosya("myPic/Pic7.jpg"), "yeni fotoğraf");
        QFile::remove(ortam.Dosya("raporla"));

        Servis::Test() = Servis::TestDurumu{};
        Servis::TestModunaGec();
        Servis::Test().cevaplar = {true};
        QString secilenBaslik, secilenSuzgec;
        Yedek_Al_2012::DosyaSecici = [&](const QString &baslik, const QString &suzgec) {
            secilenBaslik = baslik;
            secilenSuzgec = suzgec;
            return arsiv;
        };
        // A journal the old data.db left behind would be rolled back into the restored one.
        yaz(ortam.Dosya("data.db-journal"), "eski dosyanın günlüğü");
        w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        QCOMPARE(w->Text1->text(), yedekKlasoru);
        w->Button3->click();
        QCOMPARE(secilenBaslik, QString::fromUtf8("YEDEK DOSYASI SEÇ"));
        QCOMPARE(secilenSuzgec, QString("*.zip"));
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 2);
        QVERIFY(m[0].soruMu);
        QCOMPARE(m[0].metin, QString::fromUtf8("BU YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?"));
        QCOMPARE(m[1].metin, QString::fromUtf8("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"));
        QCOMPARE(m[1].baslik, QString::fromUtf8("BAŞARILI"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);

        QCOMPARE(firma(), QString("Eski Salon"));
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from CARIKART"), QString("0"));
        QCOMPARE(oku(ortam.Dosya("myPic/Pic7.jpg")), QByteArray("eski fotoğraf"));
        QVERIFY(!QFile::exists(ortam.Dosya("data.db-journal")));
        QCOMPARE(QFile::permissions(ortam.Dosya("raporla")) & 0x7077, calisir); // owner, group, others
        QCOMPARE(QDir(ortam.Klasor()).entryList({".geriyukleme*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // An archive with an entry that would land outside the program folder is
    // refused as a whole: not even its harmless entries are written.
    void disariCikanArsivReddedilir_data() {
        QTest::addColumn<QString>("girdi"); // "@" stands for an outside folder
        QTest::newRow("üst klasör") << "../kacak.txt";
        QTest::newRow("içeriden üste") << "myPic/../../kacak.txt";
        QTest::newRow("ters bölü") << "..\\kacak.txt";
        QTest::newRow("mutlak yol") << "@/kacak.txt";
    }
    void disariCikanArsivReddedilir() {
        QFETCH(QString, girdi);
        TestOrtam ortam;
        QTemporaryDir disari;
        girdi.replace("@", disari.path());
        const QString hedef = girdi.startsWith('/')
                                  ? girdi
                                  : QDir::cleanPath(ortam.Klasor() + "/" + QString(girdi).replace('\\', '/'));
        const QByteArray dataOnce = oku(ortam.Dosya("data.db"));
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        arsivYap(arsiv, {{"data.db", "bozuk içerik"}, {"myPic/Pic1.jpg", "foto"}, {girdi.toUtf8(), "kaçak"}});

        Servis::Test().cevaplar = {true};
        Yedek_Al_2012::DosyaSecici = [&](const QString &, const QString &) { return arsiv; };
        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        QVERIFY(!w->GeriYuklemeBaslasin());

        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[1].baslik, QString::fromUtf8("HATA OLUŞTU"));
        QVERIFY2(m[1].metin.contains(QString::fromUtf8("DIŞINA")), qPrintable(m[1].metin));
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        QVERIFY(!QFile::exists(hedef));
        QCOMPARE(oku(ortam.Dosya("data.db")), dataOnce);
        QVERIFY(!QFile::exists(ortam.Dosya("myPic/Pic1.jpg")));
        QCOMPARE(QDir(ortam.Klasor()).entryList({".geriyukleme*"}, QDir::AllEntries | QDir::Hidden), QStringList());
        dugmelerAcik(w, true);
    }

    // Cancelling the file choice asks nothing; No to the question changes nothing.
    void iptalVeHayirHicbirSeyDegistirmez() {
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        arsivYap(arsiv, {{"data.db", "başka içerik"}});
        const QByteArray dataOnce = oku(ortam.Dosya("data.db"));
        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();

        QString secim;
        Yedek_Al_2012::DosyaSecici = [&](const QString &, const QString &) { return secim; };
        w->Button3->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());

        secim = arsiv;
        Servis::Test().cevaplar = {false};
        w->Button3->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].soruMu);
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        QCOMPARE(oku(ortam.Dosya("data.db")), dataOnce);
        QVERIFY(w->isVisible());
        dugmelerAcik(w, true);
    }

    // A backup that cannot write its archive says so and does not end the program.
    void yazilamayanKlasoreYedekBasarisiz_data() {
        QTest::addColumn<QString>("klasor");
        QTest::addColumn<QString>("neden"); // in words, after the archive's path
        QTest::newRow("olmayan klasör") << "yok/alt" << "DOSYA YA DA KLASÖR BULUNAMADI";
        QTest::newRow("dosyanın altı") << "tus.ses/alt" << "YOLUN BİR PARÇASI KLASÖR DEĞİL";
    }
    void yazilamayanKlasoreYedekBasarisiz() {
        QFETCH(QString, klasor);
        QFETCH(QString, neden);
        TestOrtam ortam;
        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        const QString talimat = w->Label3->text();
        w->Text1->setText(ortam.Dosya(klasor));
        w->Button1->click();

        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].baslik, QString::fromUtf8("HATA OLUŞTU"));
        QVERIFY(m[0].metin.startsWith(QString::fromUtf8("YEDEK ALINAMADI!\n")));
        QVERIFY2(m[0].metin.contains(ortam.Dosya(klasor) + "/QDX") && m[0].metin.contains(neden),
                 qPrintable(m[0].metin));
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        QCOMPARE(w->Label3->text(), talimat);
        dugmelerAcik(w, true);
        QCOMPARE(Baglanti("parola.db").Deger("select YedekYolu from Yedek_Adresi"), QString(""));
    }

    // A restore that fails after it has put the first file in place puts it
    // back: the folder is as it was, the failure says so, the program goes on.
    void yarimKalanGeriYuklemeGeriAlinir() {
        TestOrtam ortam;
        auto once = veritabanlari(ortam.Klasor());
        const QByteArray sesOnce = oku(ortam.Dosya("tus.ses"));
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        // The second entry needs a folder where the program folder has a file.
        auto girdiler = veritabaniGirdileri(ortam.Klasor());
        girdiler.emplaceBack("yeni/ilk.txt", "yeni");
        girdiler.emplaceBack("tus.ses/alt.txt", "kaçamaz");
        arsivYap(arsiv, girdiler);
        // The archive's files differ from the folder's.
        Baglanti("parola.db").Calistir("update FIRMA_ADI set firma = ?", {"Bugünkü Salon"});
        Baglanti::HepsiniKapat();
        once = veritabanlari(ortam.Klasor());
        QString metin;
        reddedilenGeriYukleme(arsiv, metin);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(veritabanlari(ortam.Klasor()), once);
        QCOMPARE(oku(ortam.Dosya("tus.ses")), sesOnce);
        QVERIFY(!QFile::exists(ortam.Dosya("yeni")));
        QCOMPARE(hazirlikKlasorleri(ortam.Klasor()), QStringList());
    }

    // A file the restore adds gets the mode of the folder's database files,
    // whatever the archive says and whatever the user's umask; an entry
    // marked executable stays runnable.
    void geriYuklenenDosyaKipleri_data() {
        QTest::addColumn<int>("arsivKipi"); // -1: the archive says nothing
        QTest::addColumn<int>("maske");
        QTest::addColumn<int>("kip");
        QTest::newRow("herkes yazar") << 0666 << 022 << 0644;
        QTest::newRow("herkes çalıştırır") << 0777 << 022 << 0755;
        QTest::newRow("yalnız sahibi") << 0600 << 022 << 0644;
        QTest::newRow("kip yok") << -1 << 022 << 0644;
        QTest::newRow("maske 077") << 0666 << 077 << 0644;
        QTest::newRow("maske 077, çalıştırılır") << 0777 << 077 << 0755;
    }
    void geriYuklenenDosyaKipleri() {
        QFETCH(int, arsivKipi);
        QFETCH(int, maske);
        QFETCH(int, kip);
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        {
            arsivYap(arsiv, veritabaniGirdileri(ortam.Klasor()));
            zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), 0, nullptr);
            QVERIFY(z);
            const QByteArray icerik = "içerik";
            zip_source_t *k = zip_source_buffer(z, icerik.constData(), zip_uint64_t(icerik.size()), 0);
            const zip_int64_t sira = zip_file_add(z, "dosya.txt", k, ZIP_FL_ENC_UTF_8);
            QVERIFY(sira >= 0);
            if (arsivKipi >= 0)
                zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFREG | arsivKipi) << 16);
            QCOMPARE(zip_close(z), 0);
        }
        const mode_t eskiMaske = ::umask(mode_t(maske));
        const QString hata = YedekArsiviAc(arsiv, ortam.Klasor());
        ::umask(eskiMaske);
        QCOMPARE(hata, QString());
        struct stat durum;
        QCOMPARE(::stat(QFile::encodeName(ortam.Dosya("dosya.txt")).constData(), &durum), 0);
        QCOMPARE(int(durum.st_mode & 07777), kip);
    }

    // Another user of the workstation put links at the names the database
    // engine opens beside a database file, or at a database file's own
    // name, leading to a private file of the starting user: the start, a
    // compaction, a backup and a restore follow none of them. What cannot be
    // opened is said in words; the restore takes the links away (never what
    // they lead to), and the private file keeps its owner, mode and contents.
    void veritabaniEkleriIzlenmez_data() {
        QTest::addColumn<QString>("ad");    // the name planted as a link
        QTest::addColumn<bool>("wal");      // parola.db kept in write-ahead-log mode
        QTest::addColumn<bool>("acilista"); // the start says why parola.db cannot be opened
        QTest::addColumn<bool>("bakimda");  // the compaction says why the file cannot be compacted
        QTest::newRow("parola.db-journal") << "parola.db-journal" << false << true << false;
        QTest::newRow("parola.db-shm, WAL") << "parola.db-shm" << true << true << false;
        QTest::newRow("FRData.db") << "FRData.db" << false << false << true;
    }
    void veritabaniEkleriIzlenmez() {
        QFETCH(QString, ad);
        QFETCH(bool, wal);
        QFETCH(bool, acilista);
        QFETCH(bool, bakimda);
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const PaylasilanKlasor paylasilan(klasor);
        const QString arsiv = paylasilan.Disari("QDX03022025140509.zip");
        QCOMPARE(YedekArsiviYaz(klasor, arsiv), QString());
        Baglanti::HepsiniKapat();
        // Every user of the salon has the key: the other user's parola.db, in WAL mode.
        if (wal) {
            sqlite3 *db = Baglanti::DosyaAc(ortam.Dosya("parola.db"), Ayarlar::VeritabaniSifresi());
            QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close_v2(db);
        }
        sahibiYap(ortam.Dosya("parola.db"), kIkinciKullanici);
        // The starting user's private file: a database, where a database's name leads to it.
        QTemporaryDir dis;
        const QString gizli = dis.filePath("gizli");
        if (ad.endsWith(".db")) {
            sqlite3 *db = Baglanti::DosyaAc(gizli, {}, Baglanti::AcmaKipi::Olustur);
            QCOMPARE(sqlite3_exec(db, "create table gizli(x); insert into gizli values(zeroblob(200000)); delete from gizli",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close_v2(db);
        } else {
            yaz(gizli, "kendi dosyası");
        }
        QCOMPARE(::chmod(QFile::encodeName(gizli).constData(), 0600), 0);
        const QString link = ortam.Dosya(ad);
        QFile::remove(link);
        QCOMPARE(::symlink(QFile::encodeName(gizli).constData(), QFile::encodeName(link).constData()), 0);
        sahibiYap(link, kIkinciKullanici);
        const QStringList once = dosyaDurumu({gizli});
        const QString red = link + QString::fromUtf8(": BU BİR BAĞLANTI, DOSYA DEĞİL");
        const auto soylendi = [&] {
            for (const auto &m : Servis::Test().mesajlar)
                if (m.metin.contains(red)) return true;
            return false;
        };

        // The start, as the program's main runs it.
        QVERIFY(ProgramKilidiniAl());
        VeritabanlariniGuncelle();
        QCOMPARE(soylendi(), acilista);
        for (const auto &m : Servis::Test().mesajlar) QVERIFY2(!m.metin.contains("/proc/"), qPrintable(m.metin));
        QCOMPARE(dosyaDurumu({gizli}), once);
        Baglanti::HepsiniKapat();

        Servis::Test().mesajlar.clear();
        VeritabanlarinaBakimYap();
        QCOMPARE(soylendi(), bakimda);
        QCOMPARE(dosyaDurumu({gizli}), once);
        Baglanti::HepsiniKapat();

        // A backup leaves nothing out: it fails, in words, naming the file.
        const QString yedek = YedekArsiviYaz(klasor, paylasilan.Disari("QDX04022025140509.zip"));
        QVERIFY2(yedek.contains(red), qPrintable(yedek));
        QVERIFY(!QFileInfo::exists(paylasilan.Disari("QDX04022025140509.zip")));
        QCOMPARE(dosyaDurumu({gizli}), once);

        // A restore puts the archive's files in place; the link goes itself.
        QCOMPARE(YedekArsiviAc(arsiv, klasor), QString());
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(veritabanlari(klasor), arsivVeritabanlari(arsiv));
        QCOMPARE(dosyaDurumu({gizli}), once);
        QCOMPARE(firma(), QString());
    }

    // A database file an archive holds in write-ahead-log mode is turned
    // back to a rollback journal before it is put in place: the program
    // never keeps a log and its index beside a file.
    void walArsiviDonusturulur() {
        TestOrtam ortam;
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        auto girdiler = veritabaniGirdileri(ortam.Klasor());
        for (auto &g : girdiler)
            if (g.first == "data.db")
                g.second = degismisVeritabani(ortam.Klasor(), "data.db",
                                              "PRAGMA journal_mode = WAL; insert into CARIKART(uye_adi) values('WAL')");
        arsivYap(arsiv, girdiler);
        QCOMPARE(YedekArsiviAc(arsiv, ortam.Klasor()), QString());
        QCOMPARE(Baglanti("data.db").Deger("PRAGMA journal_mode"), QString("delete"));
        QCOMPARE(Baglanti("data.db").Deger("select uye_adi from CARIKART"), QString("WAL"));
        Baglanti::HepsiniKapat();
        QVERIFY(!QFileInfo::exists(ortam.Dosya("data.db-wal")) && !QFileInfo::exists(ortam.Dosya("data.db-shm")));
    }

    // A restore that fails at an entry that cannot be put in place rolls
    // back; killed at any moment of its roll-back, the next start finishes
    // the roll-back, never completes it forward: every database file is as
    // before, the start says so, and the program opens.
    void oldurulenGeriAlma_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("sira");
        QTest::newRow("geri alma başladı") << int(GeriYuklemeAdimi::GeriAlmaBasladi) << 1;
        QTest::newRow("ilk dosya geri kondu") << int(GeriYuklemeAdimi::GeriKondu) << 1;
        QTest::newRow("üçüncü dosya geri kondu") << int(GeriYuklemeAdimi::GeriKondu) << 3;
        QTest::newRow("sekizinci dosya geri kondu") << int(GeriYuklemeAdimi::GeriKondu) << 8;
    }
    void oldurulenGeriAlma() {
        QFETCH(int, adim);
        QFETCH(int, sira);
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const auto once = veritabanlari(klasor);
        const QByteArray sesOnce = oku(ortam.Dosya("tus.ses"));
        QTemporaryDir disari;
        const QString tam = disari.filePath("QDX03022025140509.zip");
        arsivdekiSalonuYedekle(klasor, tam);
        // The archive's files, then one that cannot be put in place: a folder stands at its name.
        QList<QPair<QByteArray, QByteArray>> girdiler;
        const auto icerik = arsivIcerigi(tam);
        for (auto it = icerik.begin(); it != icerik.end(); ++it) girdiler.emplaceBack(it.key().toUtf8(), it.value());
        girdiler.emplaceBack("engel", "yerleşemez");
        yaz(ortam.Dosya("engel/icindeki.txt"), "klasördeki dosya");
        const QString arsiv = disari.filePath("QDX04022025140509.zip");
        arsivYap(arsiv, girdiler);
        for (auto it = once.begin(); it != once.end(); ++it) yaz(ortam.Dosya(it.key()), it.value());

        geriYuklemeyiOldur(arsiv, klasor, adim, sira);
        if (QTest::currentTestFailed()) return;
        const QString hazirlik = ortam.Dosya(hazirlikKlasorleri(klasor).value(0));
        QVERIFY(QFileInfo::exists(hazirlik + "/gunluk") && QFileInfo::exists(hazirlik + "/geri-al"));

        QVERIFY2(ProgramKilidiniAl(), qPrintable(Servis::Test().mesajlar.value(0).metin));
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].baslik, QString::fromUtf8("UYARI"));
        QCOMPARE(m[0].metin, QString::fromUtf8("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI; DOSYALAR GERİ YÜKLEMEDEN "
                                               "ÖNCEKİ HALİNE DÖNDÜRÜLDÜ."));
        QCOMPARE(veritabanlari(klasor), once);
        QCOMPARE(oku(ortam.Dosya("tus.ses")), sesOnce);
        QCOMPARE(oku(ortam.Dosya("engel/icindeki.txt")), QByteArray("klasördeki dosya"));
        QCOMPARE(hazirlikKlasorleri(klasor), QStringList());
        QCOMPARE(firma(), QString());
        // The next start finds nothing more to do.
        Baglanti::HepsiniKapat();
        Servis::Test().mesajlar.clear();
        QVERIFY(ProgramKilidiniAl());
        QVERIFY(m.isEmpty());
    }

    // Another user of the workstation, who may write the program folder but
    // not the starting user's photo folder, leaves a staging folder with a
    // journal naming files in that folder, or renames the photo folder to a
    // staging folder's name: the start does nothing for them that they could
    // not have done themselves and removes nothing the program did not make.
    // What stops it is named, with its owner and why.
    void baskasininGunluguIzlenmez_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj"); // part of the start's message; empty: the copy starts without a word
        QTest::newRow("yazamadığı klasördeki dosya")
            << "gunluk"
            << "/myPic/Pic1.jpg: BU DOSYANIN KLASÖRÜNE %1 KULLANICISI YAZAMAZ; GERİ YÜKLEME GÜNLÜĞÜNDEKİ BU İŞ ONUN "
               "YERİNE YAPILMADI\nBU KLASÖRÜ BİLGİSAYARIN YÖNETİCİSİNE GÖSTERİNİZ.";
        QTest::newRow("günlükte alınacak fotoğraf") << "silme" << "GERİ YÜKLEME GÜNLÜĞÜ BOZUK: myPic/Pic1.jpg";
        QTest::newRow("programın işareti olmayan klasör")
            << "isaretsiz" << "KLASÖRÜ SAHİBİ (%1) YA DA BİLGİSAYARIN YÖNETİCİSİ SİLEBİLİR";
        QTest::newRow("yedekleme adı verilmiş klasör") << "yedekleme" << "";
        QTest::newRow("geri yükleme adı verilmiş klasör") << "geriyukleme" << "";
    }
    void baskasininGunluguIzlenmez() {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        TestOrtam ortam;
        const QString klasor = ortam.Klasor();
        const PaylasilanKlasor paylasilan(klasor);
        const struct passwd *pw = ::getpwuid(kIkinciKullanici);
        const QString digeri = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(kIkinciKullanici);
        mesaj = mesaj.arg(digeri);
        // The starting user's photo folder, which the other user cannot write.
        QString fotograflar = ortam.Dosya("myPic");
        yaz(fotograflar + "/Pic1.jpg", "birinci üye");
        yaz(fotograflar + "/Pic2.jpg", "ikinci üye");
        QCOMPARE(::chmod(QFile::encodeName(fotograflar).constData(), 0755), 0);
        const QString hazirlik = ortam.Dosya(".geriyukleme-x");
        if (durum == "yedekleme" || durum == "geriyukleme") {
            const QString yeniAd = ortam.Dosya(durum == "yedekleme" ? ".yedekleme-abc" : ".geriyukleme-abc");
            QVERIFY(QFile::rename(fotograflar, yeniAd));
            fotograflar = yeniAd;
        } else {
            const QByteArray satirlar =
                durum == "silme" ? "2 myPic/Pic1.jpg\n" : "1 myPic/Pic1.jpg\n0 myPic/Pic3.jpg\n";
            yaz(hazirlik + "/gunluk", "velmira-geriyukleme 1\n" + satirlar);
            yaz(hazirlik + "/yeni/myPic/Pic1.jpg", "başkasının dosyası");
            yaz(hazirlik + "/yeni/myPic/Pic3.jpg", "başkasının dosyası");
            if (durum != "isaretsiz") isaretle(hazirlik);
            sahibiYap(hazirlik, kIkinciKullanici);
        }
        const QStringList dosyalar{fotograflar + "/Pic1.jpg", fotograflar + "/Pic2.jpg", fotograflar + "/Pic3.jpg"};
        const QStringList once = dosyaDurumu(dosyalar);
        const QStringList hazirlikOnce = klasorListesi(klasor);

        const bool acildi = ProgramKilidiniAl();
        const auto &m = Servis::Test().mesajlar;
        if (mesaj.isEmpty()) {
            QVERIFY2(acildi && m.isEmpty(), qPrintable(m.value(0).metin));
        } else {
            QVERIFY(!acildi);
            QCOMPARE(m.size(), 1);
            for (const QString &parca : {QString::fromUtf8("KLASÖR: ") + hazirlik + "\n",
                                         QString::fromUtf8("KLASÖRÜN SAHİBİ: ") + digeri + "\n", mesaj})
                QVERIFY2(m[0].metin.contains(parca), qPrintable(m[0].metin));
        }
        QCOMPARE(dosyaDurumu(dosyalar), once);
        QCOMPARE(klasorListesi(klasor), hazirlikOnce);
    }

    // A backup never packs a staging folder of a restore or of a backup; the
    // next start removes both.
    void hazirlikKlasoruYedeklenmez() {
        TestOrtam ortam;
        yaz(ortam.Dosya(".geriyukleme-abc123/yeni/data.db"), "yarım");
        yaz(ortam.Dosya(".yedekleme-abc123/data.db"), "yarım");
        isaretle(ortam.Dosya(".geriyukleme-abc123"));
        isaretle(ortam.Dosya(".yedekleme-abc123"));
        QTemporaryDir hedef;
        const QString arsiv = hedef.filePath("QDX03022025140509.zip");
        QCOMPARE(YedekArsiviYaz(ortam.Klasor(), arsiv), QString());
        const QStringList girdiler = arsivGirdileri(arsiv);
        QVERIFY(girdiler.contains("data.db"));
        for (const QString &g : girdiler)
            QVERIFY2(!g.startsWith(".geriyukleme") && !g.startsWith(".yedekleme"), qPrintable(g));
        QVERIFY(ProgramKilidiniAl());
        QCOMPARE(QDir(ortam.Klasor()).entryList({".*-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // A restore killed at any moment leaves, after the next start, every
    // database file either as before or as in the archive, all of them alike,
    // and no staging folder.
    void oldurulenGeriYukleme_data() {
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("sira");
        QTest::addColumn<bool>("arsivdeki"); // the files the next start leaves
        QTest::newRow("ilk dosya hazırlandı") << int(GeriYuklemeAdimi::Hazirlandi) << 1 << false;
        QTest::newRow("beşinci dosya hazırlandı") << int(GeriYuklemeAdimi::Hazirlandi) << 5 << false;
        QTest::newRow("günlük yazıldı") << int(GeriYuklemeAdimi::GunlukYazildi) << 1 << true;
        QTest::newRow("ilk dosya yerleşti") << int(GeriYuklemeAdimi::Yerlesti) << 1 << true;
        QTest::newRow("dördüncü dosya yerleşti") << int(GeriYuklemeAdimi::Yerlesti) << 4 << true;
    }
    void oldurulenGeriYukleme() {
        QFETCH(int, adim);
        QFETCH(int, sira);
        QFETCH(bool, arsivdeki);
        TestOrtam ortam;
        const auto once = veritabanlari(ortam.Klasor());
        QTemporaryDir disari;
        const QString arsiv = disari.filePath("QDX03022025140509.zip");
        arsivdekiSalonuYedekle(ortam.Klasor(), arsiv);
        // The archive holds copies the engine made: their bytes are what a restore puts in place.
        const QMap<QString, QByteArray> arsivde = arsivVeritabanlari(arsiv);
        QCOMPARE(arsivde.keys(), veritabanlari(ortam.Klasor()).keys());
        for (auto it = once.begin(); it != once.end(); ++it) yaz(ortam.Dosya(it.key()), it.value());
        QVERIFY(veritabanlari(ortam.Klasor()) != arsivde);

        geriYuklemeyiOldur(arsiv, ortam.Klasor(), adim, sira);
        if (QTest::currentTestFailed()) return;

        // The next start.
        QVERIFY(ProgramKilidiniAl());
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(veritabanlari(ortam.Klasor()), arsivdeki ? arsivde : once);
        QCOMPARE(hazirlikKlasorleri(ortam.Klasor()), QStringList());
        QCOMPARE(firma(), arsivdeki ? QString::fromUtf8("Arşivdeki Salon") : QString());
    }

    // A restore cut short whose next file cannot be put in place at the
    // start: the file already put in place goes back, the start says so in
    // a warning, and the program opens on the folder as it was.
    void baslangictaGeriAlinir() {
        TestOrtam ortam;
        const QString hazirlik = ortam.Dosya(".geriyukleme-x");
        yaz(hazirlik + "/yeni/data.db",
            degismisVeritabani(ortam.Klasor(), "data.db", "insert into CARIKART(uye_adi) values('ARŞİVDE')"));
        // tus.ses is a file: nothing can be put below it.
        yaz(hazirlik + "/yeni/tus.ses/alt.txt", "yerleşemez");
        yaz(hazirlik + "/gunluk", "velmira-geriyukleme 1\n1 data.db\n0 tus.ses/alt.txt\n");
        isaretle(hazirlik);
        const auto once = veritabanlari(ortam.Klasor());

        QVERIFY2(ProgramKilidiniAl(), qPrintable(Servis::Test().mesajlar.value(0).metin));
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].baslik, QString::fromUtf8("UYARI"));
        QVERIFY2(m[0].metin.startsWith(QString::fromUtf8("YARIM KALAN GERİ YÜKLEME TAMAMLANAMADI; DOSYALAR GERİ "
                                                         "YÜKLEMEDEN ÖNCEKİ HALİNE DÖNDÜRÜLDÜ.\n")) &&
                     m[0].metin.contains(ortam.Dosya("tus.ses/alt.txt") + QString::fromUtf8(": YOLUN BİR PARÇASI")),
                 qPrintable(m[0].metin));
        QCOMPARE(veritabanlari(ortam.Klasor()), once);
        QCOMPARE(hazirlikKlasorleri(ortam.Klasor()), QStringList());
    }

    // The safe exit's backup: nothing without the marker, the folder message
    // without a stored folder, otherwise an archive and the end of the program.
    void cikistakiOtomatikYedek() {
        TestOrtam ortam;
        QVERIFY(OtomatikYedekAl());
        QVERIFY(!Pencereler::YukluMu<Yedek_Al_2012>());
        QVERIFY(Servis::Test().mesajlar.isEmpty());

        yaz(ortam.Dosya("yedek.oto"), {});
        const QStringList kokteOnce = yedekArsivleri("/");
        QVERIFY(!OtomatikYedekAl());
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, kKlasorMesaji);
        QCOMPARE(Servis::Test().mesajlar[0].baslik, QString::fromUtf8("KLASÖR SEÇ"));
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        QCOMPARE(yedekArsivleri("/"), kokteOnce);

        Pencereler::HepsiniKaldir();
        Servis::Test().mesajlar.clear();
        QTemporaryDir hedef;
        Baglanti("parola.db").Calistir("update Yedek_Adresi set YedekYolu = ?", {hedef.path()});
        Form1 *ana = Pencereler::Pencere<Form1>();
        // The backup window stays hidden; a small window says why the user waits.
        QString bekleme;
        QTimer izle;
        izle.setInterval(0);
        connect(&izle, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<BeklemePenceresi *>(w); b && b->isVisible())
                    bekleme = b->windowTitle() + "\n" + b->Metin->text();
        });
        izle.start();
        QVERIFY(OtomatikYedekAl());
        izle.stop();
        QCOMPARE(bekleme, QString::fromUtf8("YEDEKLEME ÜNİTESİ\nYEDEKLEME BAŞLADI. BEKLEYİN.!"));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().cikisSayisi, 1);
        QCOMPARE(yedekArsivleri(hedef.path()).size(), 1);
        QVERIFY(Pencereler::YukluMu<Yedek_Al_2012>());
        QVERIFY(Pencereler::Pencere<Yedek_Al_2012>()->isHidden());
        QCOMPARE(ana->ipucu->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı."));
    }

    // Cancelling the folder chooser clears the stored folder, so the next
    // backup asks for one; the close button ends the program.
    void klasorIptaliVeKapat() {
        TestOrtam ortam;
        Baglanti("parola.db").Calistir("update Yedek_Adresi set YedekYolu = ?", {ortam.Klasor()});
        Yedek_Al_2012 *w = Pencereler::Pencere<Yedek_Al_2012>();
        w->show();
        QCOMPARE(w->Text1->text(), ortam.Klasor());
        Yedek_Al_2012::KlasorSecici = [](const QString &, const QString &) { return QString(); };
        w->Button4->click();
        QVERIFY(w->Text1->text().isEmpty());
        QCOMPARE(Baglanti("parola.db").Deger("select YedekYolu from Yedek_Adresi"), QString(""));
        w->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, kKlasorMesaji);
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Dur);
        QCOMPARE(Servis::Test().cikisSayisi, 0);
        QVERIFY(yedekArsivleri(ortam.Klasor()).isEmpty());

        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar[1].metin, QString::fromUtf8("ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"));
        QCOMPARE(Servis::Test().mesajlar[1].baslik, QString::fromUtf8("İŞLEM TAMAM"));
        QCOMPARE(Servis::Test().cikisSayisi, 1);
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--yazici") return satirYaz(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--kopya") return kopyaCalistir(QString::fromLocal8Bit(argv[2]), false);
    if (argc == 3 && QByteArray(argv[1]) == "--ozel") return kopyaCalistir(QString::fromLocal8Bit(argv[2]), true);
    if (argc == 5 && QByteArray(argv[1]) == "--kullanici") return ikinciKullaniciIslemi(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--basla") {
        QApplication app(argc, argv);
        qputenv("VELMIRA_KLASOR", argv[2]);
        return baslangicSonucu();
    }
    if (argc == 3 && QByteArray(argv[1]) == "--hazirla") {
        // One look of a start at the folder, without a window.
        const AcilisDurumu d = ProgramKlasorunuHazirla(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", d.tur == AcilisDurumu::Hazir ? "HAZIR" : d.tur == AcilisDurumu::Bekle ? "BEKLE" : "HATA");
        return 0;
    }
    if (argc == 6 && QByteArray(argv[1]) == "--geri-yukle")
        return geriYukleyipBekle(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                                 std::atoi(argv[5]));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    YedekTesti testler;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testler, argc, argv);
}
#include "tst_yedek.moc"

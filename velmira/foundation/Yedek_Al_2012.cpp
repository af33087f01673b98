#include "Yedek_Al_2012.h"

#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "members/Form1.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <qplatformdefs.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace {

const QString kKlasorSecBaslik = QStringLiteral("NEREYE YEDEK ALINACAK?");
const QString kTalimat =
    QStringLiteral("Gözat... düğmesiyle yedeğin alınacağı klasörü seçiniz, sonra Yedek Al düğmesine basınız.");

QString zipHataMetni(int kod) {
    zip_error_t e;
    zip_error_init_with_code(&e, kod);
    const QString metin = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return metin;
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

struct ZipKapat {
    zip_t *z;
    ~ZipKapat() {
        if (z) zip_discard(z);
    }
};

} // namespace

QString YedekArsivAdi(const QDateTime &an) {
    return QStringLiteral("QDX") + an.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".zip");
}

bool YedekArsiviMi(const QString &dosyaAdi) {
    static const QRegularExpression desen(QStringLiteral("^QDX\\d{14}\\.zip$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return desen.match(dosyaAdi).hasMatch();
}

QString YedekArsiviYaz(const QString &klasor, const QString &arsiv) {
    int kod = 0;
    // An archive of the same name is never overwritten.
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
    if (!z) return zipHataMetni(kod);
    ZipKapat kapat{z};
    const QDir kok(klasor);
    QDirIterator it(klasor, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QByteArray ad = kok.relativeFilePath(f.absoluteFilePath()).toUtf8();
        if (f.isDir()) {
            if (zip_dir_add(z, ad.constData(), ZIP_FL_ENC_UTF_8) < 0) return QString::fromLocal8Bit(zip_strerror(z));
            continue;
        }
        if (YedekArsiviMi(f.fileName())) continue;
        zip_source_t *kaynak = zip_source_file(z, QFile::encodeName(f.absoluteFilePath()).constData(), 0, -1);
        if (!kaynak) return f.absoluteFilePath() + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(z));
        const zip_int64_t sira = zip_file_add(z, ad.constData(), kaynak, ZIP_FL_ENC_UTF_8);
        if (sira < 0) {
            zip_source_free(kaynak);
            return QString::fromLocal8Bit(zip_strerror(z));
        }
        // The file's mode goes with it, so that the programs stay runnable after a restore.
        QT_STATBUF durum;
        if (QT_STAT(QFile::encodeName(f.absoluteFilePath()).constData(), &durum) == 0)
            zip_file_set_external_attributes(z, zip_uint64_t(sira), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFREG | (durum.st_mode & 0777)) << 16);
    }
    // The archive is written under a temporary name and renamed when whole.
    if (zip_close(z) != 0) return QString::fromLocal8Bit(zip_strerror(z));
    kapat.z = nullptr;
    return {};
}

QString YedekArsiviAc(const QString &arsiv, const QString &klasor) {
    int kod = 0;
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_RDONLY, &kod);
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
        kayitlar.append({zip_uint64_t(i), yol, ad.endsWith(QLatin1Char('/')) || ad.endsWith(QLatin1Char('\\'))});
    }

    // Every entry is read whole (and its checksum tested) beside the folder's
    // files before any of them is replaced.
    QTemporaryDir ara(klasor + QStringLiteral("/.geriyukleme-XXXXXX"));
    if (!ara.isValid()) return ara.errorString();
    for (const Kayit &k : std::as_const(kayitlar)) {
        const QString hedef = ara.filePath(k.yol);
        if (k.klasorMu) {
            if (!QDir().mkpath(hedef)) return hedef + QStringLiteral(": klasör oluşturulamadı");
            continue;
        }
        if (!QDir().mkpath(QFileInfo(hedef).path()))
            return QFileInfo(hedef).path() + QStringLiteral(": klasör oluşturulamadı");
        QFile cikti(hedef);
        if (!cikti.open(QIODevice::WriteOnly)) return hedef + QStringLiteral(": ") + cikti.errorString();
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
        if (hata.isEmpty() && !cikti.flush()) hata = cikti.errorString();
        if (!hata.isEmpty()) return k.yol + QStringLiteral(": ") + hata;
        zip_uint8_t sistem = 0;
        zip_uint32_t nitelik = 0;
        if (zip_file_get_external_attributes(z, k.sira, 0, &sistem, &nitelik) == 0 && sistem == ZIP_OPSYS_UNIX &&
            ((nitelik >> 16) & 0777) != 0)
            ::fchmod(cikti.handle(), mode_t((nitelik >> 16) & 0777));
    }

    QSet<QString> yerlesen;
    for (const Kayit &k : std::as_const(kayitlar)) {
        const QString hedef = klasor + QLatin1Char('/') + k.yol;
        const QString dizin = k.klasorMu ? hedef : QFileInfo(hedef).path();
        if (!QDir().mkpath(dizin)) return dizin + QStringLiteral(": klasör oluşturulamadı");
        if (k.klasorMu || yerlesen.contains(k.yol)) continue;
        // rename replaces the old file in one step.
        if (std::rename(QFile::encodeName(ara.filePath(k.yol)).constData(), QFile::encodeName(hedef).constData()) != 0)
            return hedef + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        yerlesen.insert(k.yol);
    }
    return {};
}

bool OtomatikYedekAcikMi() { return QFileInfo(Ayarlar::ProgramDosyasi(kOtomatikYedekIsareti)).isFile(); }

bool OtomatikYedekAl() {
    if (!OtomatikYedekAcikMi()) return true;
    // The window is loaded hidden: its load reads the stored folder.
    return Pencereler::Pencere<Yedek_Al_2012>()->Yedekleme_Baslasin();
}

std::function<QString(const QString &)> Yedek_Al_2012::KlasorSecici;
std::function<QString(const QString &, const QString &)> Yedek_Al_2012::DosyaSecici;

Yedek_Al_2012::Yedek_Al_2012() {
    setObjectName(QStringLiteral("Yedek_Al_2012"));
    setWindowTitle(QStringLiteral("YEDEKLEME ÜNİTESİ"));
    KapanirkenHareketYaz(true);

    Label2 = new QLabel(QStringLiteral("NEREYE YEDEKLENSİN ?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(360);
    Button4 = new QPushButton(QStringLiteral("Gözat..."), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Label3 = new QLabel(kTalimat, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Yedek Al"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Geri Yükle"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(
        QStringLiteral("Bu butonu tıklayarak daha önce almış olduğunuz yedeklerinizi GERİ YÜKLEYEBİLİRSİNİZ!"));
    Button2 = new QPushButton(QStringLiteral("Kapat"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *b : {Button4, Button1, Button2}) b->setAutoDefault(false);
    VarsayilanDugme(Button3);
    IptalDugmesi(Button2);

    auto *d = new QVBoxLayout(this);
    d->addWidget(Label2);
    auto *klasorSatiri = new QHBoxLayout;
    klasorSatiri->addWidget(Text1, 1);
    klasorSatiri->addWidget(Button4);
    d->addLayout(klasorSatiri);
    d->addWidget(Label3);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button3);
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    d->addLayout(dugmeler);

    connect(Button4, &QPushButton::clicked, this, [this] {
        Text1->setText(Browseforfolder(kKlasorSecBaslik));
        Yedek_Adresi();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Yedekleme_Baslasin(); });
    connect(Button3, &QPushButton::clicked, this, [this] { GeriYuklemeBaslasin(); });
    connect(Button2, &QPushButton::clicked, this, [] {
        Servis::Mesaj(QStringLiteral("ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"), QStringLiteral("İŞLEM TAMAM"),
                      Servis::Simge::Bilgi);
        Servis::ProgramiSonlandir();
    });

    Yolu_Bul();
}

void Yedek_Al_2012::DugmeleriAc(bool acik) {
    for (QPushButton *b : {Button1, Button2, Button3, Button4}) b->setEnabled(acik);
}

void Yedek_Al_2012::Yolu_Bul() {
    Servis::Veri([this] {
        Baglanti b(QStringLiteral("parola.db"));
        Text1->setText(b.Deger(QStringLiteral("select YedekYolu from Yedek_Adresi")));
    });
}

void Yedek_Al_2012::Yedek_Adresi() {
    Servis::Veri([this] {
        Baglanti b(QStringLiteral("parola.db"));
        b.Calistir(QStringLiteral("update Yedek_Adresi set YedekYolu = ?"), {Text1->text()});
    });
}

QString Yedek_Al_2012::Browseforfolder(const QString &baslik) {
    if (KlasorSecici) return KlasorSecici(baslik);
    return QFileDialog::getExistingDirectory(nullptr, baslik, QString(), QFileDialog::ShowDirsOnly);
}

bool Yedek_Al_2012::Yedekleme_Baslasin() {
    const QString klasor = Text1->text();
    // Without a stored folder there is nowhere sensible to write to.
    if (klasor.isEmpty()) {
        Servis::Mesaj(QStringLiteral("LÜTFEN YEDEK ALACAĞINIZ BİR KLASÖR SEÇİNİZ. PROGRAMIN KURULU OLDUĞU "
                                     "KLASÖRÜ SEÇMEYİNİZ."),
                      QStringLiteral("KLASÖR SEÇ"), Servis::Simge::Dur);
        return false;
    }
    DugmeleriAc(false);
    Label3->setText(QStringLiteral("YEDEKLEME BAŞLADI. BEKLEYİN.!"));
    Label3->repaint();

    const QString arsiv = QDir(klasor).filePath(YedekArsivAdi(Bicim::SimdikiAn()));
    // The files must be whole on disk while they are read.
    Baglanti::HepsiniKapat();
    const QString hata = YedekArsiviYaz(Ayarlar::ProgramKlasoru(), arsiv);
    if (!hata.isEmpty()) {
        Servis::Mesaj(QStringLiteral("YEDEK ALINAMADI!\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      Servis::Simge::Dur);
        Label3->setText(kTalimat);
        DugmeleriAc(true);
        return false;
    }
    Yedek_Adresi();
    if (Form1 *ana = Pencereler::VarsaPencere<Form1>())
        if (auto *ipucu = ana->findChild<QLabel *>(QStringLiteral("ipucu")))
            ipucu->setText(QStringLiteral("Yedekleme işlemi tamamlandı."));
    Servis::ProgramiSonlandir();
    return true;
}

bool Yedek_Al_2012::GeriYuklemeBaslasin() {
    const QString baslik = QStringLiteral("YEDEK DOSYASI SEÇ");
    const QString suzgec = QStringLiteral("*.zip");
    const QString arsiv =
        DosyaSecici ? DosyaSecici(baslik, suzgec) : QFileDialog::getOpenFileName(this, baslik, QString(), suzgec);
    if (arsiv.isEmpty()) return false;
    if (!Servis::Soru(QStringLiteral("BU YEDEKLERİ GERİ YÜKLEMEK İSTİYOR MUSUNUZ?"))) return false;

    DugmeleriAc(false);
    Label3->setText(QStringLiteral("GERİ YÜKLEME BAŞLADI. BEKLEYİN.!"));
    Label3->repaint();
    // No handle may keep a replaced file open.
    Baglanti::HepsiniKapat();
    const QString hata = YedekArsiviAc(arsiv, Ayarlar::ProgramKlasoru());
    if (!hata.isEmpty()) {
        Servis::Mesaj(QStringLiteral("GERİ YÜKLEME YAPILAMADI!\n") + hata, QStringLiteral("HATA OLUŞTU"),
                      Servis::Simge::Dur);
        Label3->setText(kTalimat);
        DugmeleriAc(true);
        return false;
    }
    Servis::Mesaj(QStringLiteral("GERİ YÜKLEME İŞLEMİ TAMAMLANDI! ŞİMDİ PROGRAMI YENİDEN BAŞLATIN!"),
                  QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    Servis::ProgramiSonlandir();
    return true;
}

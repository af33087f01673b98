#include "UyeResmi.h"

#include "Ayarlar.h"
#include "SafeFile.h"
#include "Veritabani.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <sys/stat.h>

namespace UyeResmi {

namespace {
const QString kKlasor = QStringLiteral("myPic");

// The entry of the open folder named `ad` without regard to case: the exact
// name when anything stands there, else another spelling of it, else `ad`.
// Entries are only listed, never followed: a link found here is refused by
// whoever then reads, writes or removes it.
QString adiyla(int klasor, const QString &ad) {
    struct stat s;
    if (SafeFile::status(klasor, QFile::encodeName(ad), s) != ENOENT) return ad;
    const QList<QByteArray> adlar = SafeFile::entries(klasor);
    for (const QByteArray &a : adlar)
        if (const QString n = QFile::decodeName(a); n.compare(ad, Qt::CaseInsensitive) == 0) return n;
    return ad;
}

// The member's photo below the program folder open as `kok`: "myPic/Pic<code>.jpg"
// as it is spelt there.
QString goreliYol(int kok, const QString &uyeKodu) {
    const QString klasor = adiyla(kok, kKlasor);
    const QString ad = QStringLiteral("Pic") + uyeKodu + QStringLiteral(".jpg");
    const SafeFile::Fd k = SafeFile::openSubfolder(kok, klasor);
    return klasor + QLatin1Char('/') + (k.valid() ? adiyla(k.get(), ad) : ad);
}

// The photo of a valid code below the program folder; empty when the code
// is not valid or the folder cannot be opened.
QString goreliYol(const QString &uyeKodu) {
    if (!KodGecerli(uyeKodu)) return {};
    const SafeFile::Fd kok = SafeFile::openFolder(Ayarlar::ProgramKlasoru());
    return kok.valid() ? goreliYol(kok.get(), uyeKodu) : QString();
}

[[noreturn]] void kaydedilemedi(int durum) {
    throw VeriHatasi(5, QStringLiteral("Cannot save the image. GDI+ Error:") + QString::number(durum));
}
} // namespace

bool KodGecerli(const QString &uyeKodu) {
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,15}$"));
    return rakamlar.match(uyeKodu).hasMatch();
}

QString Yol(const QString &uyeKodu) {
    if (!KodGecerli(uyeKodu)) return {};
    const QString goreli = goreliYol(uyeKodu);
    return Ayarlar::ProgramDosyasi(goreli.isEmpty() ? kKlasor + QStringLiteral("/Pic") + uyeKodu + QStringLiteral(".jpg")
                                                    : goreli);
}

bool KlasorHazirla() {
    const SafeFile::Fd kok = SafeFile::openFolder(Ayarlar::ProgramKlasoru());
    struct stat paylasilan;
    if (!kok.valid() || ::fstat(kok.get(), &paylasilan) != 0) return false;
    QStringList yapilan;
    const SafeFile::Fd klasor = SafeFile::openSubfolder(kok.get(), adiyla(kok.get(), kKlasor), true, &yapilan);
    // Made here: every user of the program folder may keep photos in it.
    if (klasor.valid() && !yapilan.isEmpty()) SafeFile::giveSharedMode(klasor.get(), paylasilan, true);
    return klasor.valid();
}

QImage Oku(const QString &uyeKodu) {
    const QString goreli = goreliYol(uyeKodu);
    if (goreli.isEmpty()) return {};
    const std::optional<QByteArray> veri = SafeFile::readFile(Ayarlar::ProgramKlasoru(), goreli);
    return veri ? QImage::fromData(*veri) : QImage();
}

void JpegYaz(const QImage &resim, const QString &yol, int kalite) {
    if (resim.isNull()) kaydedilemedi(int(QImageWriter::InvalidImageError));
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter yazici(&tampon, "jpeg");
    yazici.setQuality(kalite);
    if (!yazici.write(resim)) kaydedilemedi(int(yazici.error()));
    // A path below the program folder is walked from there, so that no
    // folder on the way (the photo folder) is followed through a link.
    const QString kok = Ayarlar::ProgramKlasoru() + QLatin1Char('/');
    QString hata;
    bool reddedildi = false;
    if (yol.startsWith(kok) ? SafeFile::writeFile(Ayarlar::ProgramKlasoru(), yol.mid(kok.size()), jpeg, &hata, 0666,
                                                  &reddedildi)
                            : SafeFile::writeFile(yol, jpeg, &hata, 0666, &reddedildi))
        return;
    // Something other than a photo stands at its name: said in words.
    if (reddedildi) throw VeriHatasi(5, hata);
    kaydedilemedi(int(QImageWriter::DeviceError));
}

bool Sil(const QString &uyeKodu) {
    if (!KodGecerli(uyeKodu)) return true;
    const QString goreli = goreliYol(uyeKodu);
    // Only a photo goes: a link or anything else at its name is not the program's.
    return !goreli.isEmpty() && SafeFile::removeFile(Ayarlar::ProgramKlasoru(), goreli, nullptr, true);
}

} // namespace UyeResmi

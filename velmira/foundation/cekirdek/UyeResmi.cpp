#include "UyeResmi.h"

#include "Ayarlar.h"
#include "Veritabani.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace UyeResmi {

namespace {
const QString kKlasor = QStringLiteral("myPic");

// The entry of `klasor` named `ad` without regard to case: the exact name
// first, then any other spelling; empty when there is none.
QString adiyla(const QString &klasor, const QString &ad, QDir::Filters tur) {
    const QDir d(klasor);
    if (QFileInfo(d.filePath(ad)).exists()) return ad;
    const QStringList adlar = d.entryList(tur | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &a : adlar)
        if (a.compare(ad, Qt::CaseInsensitive) == 0) return a;
    return {};
}

QString klasorAdi() {
    const QString var = adiyla(Ayarlar::ProgramKlasoru(), kKlasor, QDir::Dirs);
    return var.isEmpty() ? kKlasor : var;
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
    const QString klasor = Ayarlar::ProgramDosyasi(klasorAdi());
    const QString ad = QStringLiteral("Pic") + uyeKodu + QStringLiteral(".jpg");
    const QString var = adiyla(klasor, ad, QDir::Files);
    return klasor + QLatin1Char('/') + (var.isEmpty() ? ad : var);
}

bool KlasorHazirla() { return QDir(Ayarlar::ProgramKlasoru()).mkpath(klasorAdi()); }

void JpegYaz(const QImage &resim, const QString &yol, int kalite) {
    if (resim.isNull()) kaydedilemedi(int(QImageWriter::InvalidImageError));
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) kaydedilemedi(int(QImageWriter::DeviceError));
    QImageWriter yazici(&dosya, "jpeg");
    yazici.setQuality(kalite);
    if (!yazici.write(resim)) {
        const int durum = int(yazici.error());
        dosya.cancelWriting();
        kaydedilemedi(durum);
    }
    if (!dosya.commit()) kaydedilemedi(int(QImageWriter::DeviceError));
}

bool Sil(const QString &uyeKodu) {
    const QString yol = Yol(uyeKodu);
    if (yol.isEmpty() || !QFileInfo(yol).isFile()) return true;
    return QFile::remove(yol);
}

} // namespace UyeResmi

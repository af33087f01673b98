#include "Ayarlar.h"

#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Ayarlar {

static QSettings &ayarlar() {
    static QSettings s = rapor::openSettings();
    return s;
}

namespace {
// The file holds the database password and the key of the sealed account
// passwords: only its owner may read it. Opening it made it so; a write that
// had to make the file anew (removed while the program ran) would leave it
// under the umask, so this runs after each.
void sahibineKisitla() {
    const QString dosya = ayarlar().fileName();
    if (QFileInfo::exists(dosya))
        QFile::setPermissions(dosya, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

QVariant Oku(const QString &anahtar, const QVariant &varsayilan) {
    return ayarlar().value(anahtar, varsayilan);
}

bool Yaz(const QString &anahtar, const QVariant &deger) {
    // Written through an object of its own: a QSettings keeps the first error
    // it met for good, and each write must say whether it reached the file.
    // Both share the file's contents in memory.
    QSettings s(ayarlar().fileName(), ayarlar().format());
    const QVariant onceki = s.value(anahtar);
    s.setValue(anahtar, deger);
    s.sync();
    sahibineKisitla();
    if (s.status() == QSettings::NoError)
        return true;
    // What the file does not hold is not kept in memory either: nothing may
    // go on using a value (a new key) that the next start will not find.
    if (onceki.isValid())
        s.setValue(anahtar, onceki);
    else
        s.remove(anahtar);
    s.sync();
    return false;
}

QString Dosya() { return ayarlar().fileName(); }

QString VarsayilanVeritabaniSifresi() { return QStringLiteral("1402957216"); }

QString VeritabaniSifresi() {
    return Oku(QStringLiteral("veritabani/sifre"), VarsayilanVeritabaniSifresi()).toString();
}

QString ProgramKlasoru() {
    const QByteArray ortam = qgetenv("VELMIRA_KLASOR");
    QString k = ortam.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(ortam);
    while (k.size() > 1 && (k.endsWith(QLatin1Char('/'))))
        k.chop(1);
    return k;
}

QString ProgramDosyasi(const QString &ad) { return ProgramKlasoru() + QLatin1Char('/') + ad; }

} // namespace Ayarlar

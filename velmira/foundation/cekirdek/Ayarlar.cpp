#include "Ayarlar.h"

#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace Ayarlar {

static QSettings &ayarlar() {
    static QSettings s = rapor::openSettings();
    return s;
}

QVariant Oku(const QString &anahtar, const QVariant &varsayilan) {
    return ayarlar().value(anahtar, varsayilan);
}

void Yaz(const QString &anahtar, const QVariant &deger) {
    ayarlar().setValue(anahtar, deger);
    ayarlar().sync();
}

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

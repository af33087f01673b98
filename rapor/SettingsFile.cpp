#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace rapor {

static QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Velmira");
}

QString settingsFilePath() { return configFolder() + QStringLiteral("/velmira.conf"); }

// Copies every key of an older file that the shared file lacks, then removes
// the older file. An older file that cannot be read is left where it is.
static void takeOver(QSettings &shared, const QString &older) {
    if (!QFileInfo::exists(older))
        return;
    QSettings old(older, QSettings::IniFormat);
    if (old.status() != QSettings::NoError)
        return;
    const QStringList keys = old.allKeys();
    for (const QString &key : keys)
        if (!shared.contains(key))
            shared.setValue(key, old.value(key));
    shared.sync();
    if (shared.status() == QSettings::NoError)
        QFile::remove(older);
}

QSettings openSettings() {
    static bool checked = false;
    if (!checked) {
        checked = true;
        const QString path = settingsFilePath();
        const QString oldMain = configFolder() + QStringLiteral("/velmira.ini");
        // The main program's file keeps its bytes and permissions when it is
        // the first to move.
        if (!QFileInfo::exists(path) && QFileInfo::exists(oldMain))
            QFile::rename(oldMain, path);
        QSettings shared(path, QSettings::IniFormat);
        takeOver(shared, oldMain);
        takeOver(shared, configFolder() + QStringLiteral("/raporla.conf"));
    }
    return QSettings(settingsFilePath(), QSettings::IniFormat);
}

} // namespace rapor

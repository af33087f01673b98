#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rapor {

static QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Velmira");
}

QString settingsFilePath() { return configFolder() + QStringLiteral("/velmira.conf"); }

// The file holds the database password and the key of the sealed account
// passwords: only its owner may read it, whichever program makes it or moves
// the older files into it. It is made (empty) owner-only before anything is
// written into it, since Qt's settings writer keeps the mode of the file it
// replaces; a file an older version, an editor or a copy left readable by
// others is made owner-only again.
static void restrictToOwner(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    ::close(fd);
}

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
        // The main program's file keeps its bytes when it is the first to move.
        if (!QFileInfo::exists(path) && QFileInfo::exists(oldMain))
            QFile::rename(oldMain, path);
        restrictToOwner(path);
        QSettings shared(path, QSettings::IniFormat);
        takeOver(shared, oldMain);
        takeOver(shared, configFolder() + QStringLiteral("/raporla.conf"));
    }
    return QSettings(settingsFilePath(), QSettings::IniFormat);
}

} // namespace rapor

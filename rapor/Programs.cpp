/*
 * Resolves the designer's path from the settings, read again on each call, and launches programs
 * detached, so that they keep running after the caller exits.
 */
#include "Programs.h"

#include "SettingsFile.h"

#include <QDir>
#include <QProcess>

namespace rapor {

QString designerProgram(const QString &programFolder) {
    QString program = openSettings().value(QStringLiteral("TasarimProgrami")).toString().trimmed();
    // A setting of nothing but spaces counts as unset too, having been trimmed above.
    if (program.isEmpty())
        program = QStringLiteral("Ordelin");
    // Only joins the path, "Ordelin" becoming "<programFolder>/Ordelin"; whether the file exists
    // is not checked here.
    return QDir::isAbsolutePath(program) ? program : QDir(programFolder).filePath(program);
}

bool startProgram(const QString &program, const QStringList &arguments, const QString &folder, QString *error,
                  qint64 *pid) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (process.startDetached(pid))
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace rapor

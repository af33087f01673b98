#pragma once
#include <QString>
#include <QStringList>

// Starting the installation's other programs, the same way from the main
// program and from the preview.
namespace rapor {

// The template designer: the "TasarimProgrami" setting of the shared settings
// file (an absolute path, or a program of the program folder), "Ordelin" of
// the program folder when unset. A bare name is never looked up on the PATH.
QString designerProgram(const QString &programFolder);

// Starts a program without waiting, in the working folder `folder` when one
// is given. A start that fails returns false and puts the reason into
// `error`; `pid` gets the started process's id.
bool startProgram(const QString &program, const QStringList &arguments, const QString &folder = {},
                  QString *error = nullptr, qint64 *pid = nullptr);

} // namespace rapor

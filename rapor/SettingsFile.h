#pragma once
#include <QSettings>
#include <QString>

// The one settings file of the installation, shared by the main program, the
// preview program and the template designer: ~/.config/Velmira/velmira.conf
// (under $XDG_CONFIG_HOME when set), plain INI text a user can edit.
namespace rapor {

QString settingsFilePath();
// The settings file opened as INI. Earlier versions kept the main program's
// settings in velmira.ini and the preview's in raporla.conf beside it: the
// first call of a process moves them into the shared file, values already
// there winning, so nothing set before is lost. The file holds the database
// password: it is kept readable and writable by its owner only.
QSettings openSettings();

} // namespace rapor

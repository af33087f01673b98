#pragma once
#include <QStringList>

namespace Ordelin {

// The objects the main program finds by name when it prints a template: its
// page, data objects, band and the memos, barcode and picture it fills. They
// keep their names and stay in the template (docs/sablon-bicimi.md lists
// them). The file name is the template's, without its folder; a template the
// program does not print keeps only its page and data objects.
QStringList ProgramAdlari(const QString &dosyaAdi);

} // namespace Ordelin

#pragma once
#include <QString>

// The salon's name in parola.db (table FIRMA_ADI). Each function throws
// VeriHatasi when the table cannot be read or written.
namespace Firma {

// The stored name (the last row's, a null text without a row).
QString Adi();
// Stores `ad` as the salon's name.
void AdiYaz(const QString &ad);

} // namespace Firma

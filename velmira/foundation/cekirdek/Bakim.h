#pragma once
#include <QString>
#include <functional>

// Upkeep of the database files that needs no window.
namespace Bakim {

// Compacts one database file in place (VACUUM) with its key (none for
// FRData.db). Every cached handle of the process is closed before, since the
// engine needs the file to itself, and after, also when it fails. Throws
// VeriHatasi when the file cannot be opened or compacted; the file is then
// left as it was. `surerken` runs now and then while the engine works (a
// window that shows the wait repaints itself).
void Sikistir(const QString &dosya, const std::function<void()> &surerken = {});

} // namespace Bakim

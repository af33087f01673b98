#pragma once
// A list written to a spreadsheet file: the sheet "Sayfa1", the header row,
// then one row per list row. A column whose every filled cell is a number in
// one of the forms the program shows ("1.234,50", "1250", "12,5", "-3") holds
// numbers that sum, shown as the list shows them; any other column holds its
// texts exactly as the list shows them, so codes and phone numbers keep their
// leading zeros and a leading "=" stays text (rapor::NumberColumn).
#include <QString>
#include <QStringList>
#include <functional>

namespace ListeDokumu {

// Writes `yol` (an existing file is replaced). `hucre(satir, sutun)` gives the
// cell texts of `satirSayisi` rows. False with the reason in `hata` when the
// file could not be written, or when a cell could not be (a text longer than
// a cell holds): the file then holds the rest, and `hata` names those cells.
bool XlsxYaz(const QString &yol, const QStringList &basliklar, int satirSayisi,
             const std::function<QString(int, int)> &hucre, QString *hata);

} // namespace ListeDokumu

#pragma once
#include "Prepared.h"
#include "SheetNumbers.h"

#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

// Printing and the export filters. Every one draws from the same prepared
// pages; a file that cannot be written throws Error.
namespace rapor {

// The name produced files carry as their creator.
inline constexpr auto kCreator = "Velmira";

enum class ExportFormat { Pdf, Html, Xlsx, Rtf, Jpeg, Txt };

// Told, on the caller's thread, how many of the pages are written; returning
// false cancels the export: it stops, throws Cancelled and leaves no file
// (a file of the same name stays as it was).
using Progress = std::function<bool(int done, int total)>;

void exportPdf(const PreparedReport &report, const QString &path, const Progress &progress = {});
// All pages in one HTML file, each page laid out as printed.
void exportHtml(const PreparedReport &report, const QString &path, const Progress &progress = {});
// One sheet; the objects of each page go into a grid of rows and columns,
// with a page break between pages; a text that spans columns belongs to its
// first. Each column is either numbers or text (NumberColumn). Its header
// (the title, the column's caption on every page, a total's label, the page
// footer) is what the template's objects that print no amount in the column
// put there, and stays text. The rest is its data, whose amounts go in as
// numbers only when every text of its data is one: a code column with "0012"
// beside "17" is text whole. Every cell shows as printed.
void exportXlsx(const PreparedReport &report, const QString &path, const Progress &progress = {});
void exportRtf(const PreparedReport &report, const QString &path, const Progress &progress = {});
// One image per page: `path` for the first, "name.2.jpg" and so on for the
// others. Returns the files written.
QStringList exportJpeg(const PreparedReport &report, const QString &path, double dpi = 150, int quality = 90,
                       const Progress &progress = {});
void exportTxt(const PreparedReport &report, const QString &path, const Progress &progress = {});
// The plain-text form of the pages, as the TXT export writes it.
QString toText(const PreparedReport &report);

QStringList exportTo(ExportFormat format, const PreparedReport &report, const QString &path,
                     const Progress &progress = {});
QString fileSuffix(ExportFormat format);

// Prints pages `from` to `to` (1-based, inclusive; 0 = to the last page).
void print(const PreparedReport &report, QPrinter &printer, int from = 1, int to = 0);

} // namespace rapor

#pragma once
#include <QByteArray>

#include <vector>

namespace rapor {

// Joins PDF files made by this program's PDF writer, each holding a run of
// one report's pages, into one file that shows all their pages in order.
// Every part keeps its own fonts and resources (renumbered after the
// first part's objects); the first part's document information stays.
// Returns an empty array when a part is not laid out as such a file is (no
// cross-reference table, an object not where the table says, no page
// tree): the caller then writes the document in one piece.
QByteArray joinPdfParts(const std::vector<QByteArray> &parts);

} // namespace rapor

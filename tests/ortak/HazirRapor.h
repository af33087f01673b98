#pragma once
#include <Prepared.h>
#include <Report.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

class TestOrtam;

// What a print handed to the preview program, read back the way a user would:
// the prepared template laid out into pages, and the text of its PDF export.

// The prepared template (by default the one the last print saved) laid out
// with the test's program folder.
rapor::PreparedReport HazirRapor(const TestOrtam &ortam, const QString &sablon = {});
// A loaded template laid out with the test's program folder.
rapor::PreparedReport HazirRapor(const TestOrtam &ortam, const rapor::Report &sablon);
// Its pages exported to PDF and read with pdftotext -layout.
QString HazirRaporMetni(const TestOrtam &ortam, const QString &sablon = {});
// The text of a PDF file, as pdftotext -layout reads it.
QString PdfMetni(const QString &pdf);
// Runs an outside program and returns what it wrote; "<program çalışmadı: ...>"
// when it did not run or failed.
QString ProgramCiktisi(const QString &program, const QStringList &argumanlar);
// One file of a zip archive (an XLSX's sheet, say); empty when it cannot be read.
QByteArray ArsivDosyasi(const QString &arsiv, const char *ad);

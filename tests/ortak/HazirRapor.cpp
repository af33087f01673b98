/*
 * Turns a print's template into pages, a PDF and plain text, so a test can compare what the paper
 * would show. A template path is loaded, laid out with the test's folder as program folder,
 * exported to a temporary PDF and read back through an outside program. Reading a file out of a
 * zip archive stands apart from that chain.
 */
#include "HazirRapor.h"

#include "Fr_raport_module.h"
#include "TestOrtam.h"

#include <Export.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <zip.h>

rapor::PreparedReport HazirRapor(const TestOrtam &ortam, const QString &sablon) {
    const auto rapor = rapor::Report::load(sablon.isEmpty() ? Fr_raport_module::HazirSablonYolu() : sablon);
    return HazirRapor(ortam, *rapor);
}

rapor::PreparedReport HazirRapor(const TestOrtam &ortam, const rapor::Report &sablon) {
    rapor::PrepareOptions secenekler;
    secenekler.programFolder = ortam.Klasor();
    return rapor::prepare(sablon, secenekler);
}

QString HazirRaporMetni(const TestOrtam &ortam, const QString &sablon) {
    // The folder and its PDF vanish when this function returns, so the text is extracted before
    // that.
    QTemporaryDir dizin;
    const QString pdf = dizin.filePath(QStringLiteral("rapor.pdf"));
    rapor::exportPdf(HazirRapor(ortam, sablon), pdf);
    return PdfMetni(pdf);
}

QString PdfMetni(const QString &pdf) {
    // The last "-" sends the text to standard output, which ProgramCiktisi collects.
    return ProgramCiktisi(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString ProgramCiktisi(const QString &program, const QStringList &argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    // A failed start, a run over 30 seconds, a crash and a non-zero exit code all end in the
    // marker text.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 çalışmadı: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray ArsivDosyasi(const QString &arsiv, const char *ad) {
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(arsiv).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return {};
    QByteArray veri;
    zip_stat_t st;
    if (zip_stat(z, ad, 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, ad, 0)) {
            // zip_fread fills memory that must already exist, so the uncompressed size from
            // zip_stat sets the buffer first.
            veri.resize(qsizetype(st.size));
            zip_fread(f, veri.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return veri;
}

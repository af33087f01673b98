/*
 * Writes a prepared report, pages of objects already placed in millimetres, as one of six file
 * formats, or sends it to a printer. exportTo picks the writer and returns the paths written. PDF,
 * JPEG and the printer draw whole pages; HTML and RTF place the objects again by their rectangles;
 * text and spreadsheet first group them into rows with rowsOf. Writers report progress page by
 * page, and a refusal from the caller ends the export with Cancelled. Content is finished in
 * memory or in a temporary file before it takes the target's place.
 */
#include "Export.h"
#include "PdfJoin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include <sys/stat.h>

namespace rapor {

namespace {

// Qt wants the page size in portrait form and turns it itself for Landscape. A page of 297 x 210
// mm is therefore passed as 210 x 297 with Landscape; passing it as it is would turn it twice.
// ExactMatch keeps a size near a standard one from being replaced by it, and the empty margins
// leave the whole sheet to the drawing.
QPageLayout pageLayout(const QSizeF &mm) {
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Reads the process's umask without changing it where the kernel tells it;
// elsewhere the only way is to set it and put it back at once.
mode_t currentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The kernel prints the mask in octal after a tab: "Umask:\t0022" gives 18
                // decimal, which is 022. A value that does not parse falls through to the umask
                // calls below.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Puts a file written beside `path` (owner-only while it is written) in its
// place with the mode QSaveFile gives the other formats' files: the mode of
// the file it replaces, or for a new file what the umask leaves of 0666.
void putInPlace(QTemporaryFile &temporary, const QString &path) {
    temporary.close();
    const QByteArray from = QFile::encodeName(temporary.fileName()), to = QFile::encodeName(path);
    struct stat existing {};
    // The mask 0777 keeps the permission bits and drops the file type that st_mode also carries.
    // For a new file under umask 022 the mode is 0666 & ~022 = 0644.
    const mode_t mode =
        ::stat(to.constData(), &existing) == 0 ? existing.st_mode & 0777 : 0666 & ~currentUmask();
    // The mode is set before the rename, so the file does not appear under its final name while
    // still owner-only. The rename replaces an existing target in one step, which needs both names
    // on the same file system; callers create the temporary in the target's folder for that
    // reason.
    std::error_code failed;
    if (::chmod(from.constData(), mode) != 0)
        failed = std::error_code(errno, std::generic_category());
    else
        std::filesystem::rename(from.constData(), to.constData(), failed);
    if (failed)
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, QString::fromStdString(failed.message())));
    // Reached only after the rename: the temporary name is gone and the file now belongs to the
    // target. On the throw above, automatic removal is still on and the temporary file is deleted
    // with its object.
    temporary.setAutoRemove(false);
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a short write or a
// failed commit leaves an earlier file at the path untouched. The commit must be tested too, since
// an error may first show there.
void writeFile(const QString &path, const QByteArray &data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, f.errorString()));
}

QByteArray png(const QImage &img) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// The picture an item carries for exports that embed images.
QImage itemPicture(const Item &item) {
    // An image of at most 1200 pixels in both directions is passed on with its own pixels. A
    // larger one, and items of another kind such as bars and gradients, are drawn afresh at 192
    // dpi, which keeps the size of the embedded data tied to the printed size.
    if (item.kind == Item::Kind::Image && item.image.width() <= 1200 && item.image.height() <= 1200)
        return item.image;
    return renderItemImage(item, 192);
}

// Tells the caller a page is done; a cancel stops the export here.
void step(const Progress &progress, int done, int total) {
    // An empty progress function means that nobody listens, and the export then cannot be
    // cancelled. The exception unwinds through the writers, whose temporary files and buffers
    // clean up after themselves.
    if (progress && !progress(done, total))
        throw Cancelled();
}

// QString::number writes a decimal point whatever the user's locale, as CSS needs: 3 becomes
// "3.00mm", not "3,00mm".
QString mm(double v) {
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString htmlEscape(const QString &s) {
    return s.toHtmlEscaped();
}

} // namespace

// ---- PDF --------------------------------------------------------------------

namespace {

// Pages `from` to `to` (exclusive) of the report, written by `writer`;
// `afterPage` runs after each page.
void writePdfPages(QPdfWriter &writer, const PreparedReport &report, int from, int to, const QString &path,
                   const std::function<void()> &afterPage) {
    // The writer's resolution and the dpi given to renderPage must be the same number, or the
    // drawing would not fit the page.
    constexpr int dpi = 600;
    writer.setCreator(QLatin1String(kCreator));
    writer.setTitle(report.title);
    writer.setResolution(dpi);
    // The first page's layout has to be set before the painter begins, because begin opens that
    // page. The test keeps pages[from] from being read when the report has no pages.
    if (from < to)
        writer.setPageLayout(pageLayout(report.pages[from].size));
    QPainter p;
    if (!p.begin(&writer))
        throw Error(QStringLiteral("%1 yazılamadı").arg(path));
    for (int i = from; i < to; ++i) {
        if (i > from) {
            // A new layout takes effect with the next page, so it is set before newPage. Pages of
            // one report may differ in size or orientation.
            writer.setPageLayout(pageLayout(report.pages[i].size));
            writer.newPage();
        }
        renderPage(report, i, p, dpi);
        afterPage();
    }
    // Ending the painter finishes the PDF document on its device, so the result counts as an error
    // of the export too.
    if (!p.end())
        throw Error(QStringLiteral("%1 yazılamadı").arg(path));
}

// A long report is written in runs of pages on several threads, each run a
// document of its own, and the runs are joined: writing the pages' text and
// compressing it is nearly all the time a PDF takes.
constexpr int kPagesPerRun = 16;
constexpr int kMaxRuns = 4;

// The number of documents a report is split into. With 8 cores, 31 pages give 31 / 16 = 1 run and
// so no threads, 40 pages give 2, and from 64 pages the limit of 4 holds. hardware_concurrency may
// answer 0 when it does not know; the outer max turns that into 1.
int pdfRuns(int pages) {
    const int cores = int(std::thread::hardware_concurrency());
    return std::max(1, std::min({kMaxRuns, cores, pages / kPagesPerRun}));
}

} // namespace

void exportPdf(const PreparedReport &report, const QString &path, const Progress &progress) {
    const int pages = int(report.pages.size());
    if (const int runs = pdfRuns(pages); runs > 1) {
        // One slot per run in both vectors, sized before the threads start. Each run touches its
        // own slot only and the slots are read after the join, so they need no lock.
        std::vector<QByteArray> written(runs);
        std::vector<std::exception_ptr> failed(runs);
        // Pages done over all runs; the runs on other threads stop at their
        // next page once `stop` is set. Only this thread tells the caller.
        std::atomic<int> done{0}, finished{0};
        std::atomic<bool> stop{false};
        // Runs on the calling thread alone: from run 0, from the waiting loop and after the join.
        // The progress function therefore need not be thread-safe. After a stop it is not called
        // again.
        auto tell = [&] {
            if (!stop && progress && !progress(done, pages))
                stop = true;
        };
        // Writes one run into memory. An exception must not leave a thread's function, as that
        // would end the program, so it is kept in failed[r] and raised on the calling thread
        // later. Setting stop makes the other runs give up at their next page.
        auto run = [&](int r) {
            try {
                QBuffer buffer(&written[r]);
                buffer.open(QIODevice::WriteOnly);
                QPdfWriter writer(&buffer);
                // Run r ends where run r + 1 begins, so rounding neither drops nor repeats a page.
                // For 50 pages in 3 runs the bounds are 0, 16, 33 and 50.
                writePdfPages(writer, report, pages * r / runs, pages * (r + 1) / runs, path, [&] {
                    ++done;
                    if (r == 0)
                        tell();
                    if (stop)
                        throw Cancelled();
                });
            } catch (...) {
                failed[r] = std::current_exception();
                stop = true;
            }
            // Counted after a failure as well; otherwise the waiting loop below would not end when
            // a run fails.
            ++finished;
        };
        std::vector<std::thread> threads;
        for (int r = 1; r < runs; ++r)
            threads.emplace_back(run, r);
        // The calling thread takes a run itself instead of idling, and reports progress after each
        // of its own pages.
        run(0);
        // The first run is done; the others are told about while they finish.
        while (progress && finished < runs) {
            tell();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The threads hold references to the local variables above, so they are joined before
        // anything below may throw or return.
        for (std::thread &t : threads)
            t.join();
        tell();
        // Real failures go first, in the order of the runs. The inner catch swallows Cancelled,
        // and whatever else was stored leaves the function from here.
        for (const std::exception_ptr &e : failed)
            if (e) {
                try {
                    std::rethrow_exception(e);
                } catch (const Cancelled &) {
                    // A run stopped because another failed: that failure is the one to report.
                }
            }
        // With no real failure found, stop can only come from the caller's refusal, including one
        // given in the last tell when every page was already written.
        if (stop)
            throw Cancelled();
        // Runs that cannot be joined are written again as one document.
        if (const QByteArray whole = joinPdfParts(written); !whole.isEmpty()) {
            writeFile(path, whole);
            return;
        }
    }
    // Taken by reports too short to split and by those whose parts did not join; for the latter
    // the page count told to the caller starts again from 1. If drawing throws, the file is not
    // committed and the target stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, file.errorString()));
    {
        // The inner block destroys the writer before the commit closes the file it writes to.
        QPdfWriter writer(&file);
        int done = 0;
        writePdfPages(writer, report, 0, pages, path, [&] { step(progress, ++done, pages); });
    }
    if (!file.commit())
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, file.errorString()));
}

// ---- printer ----------------------------------------------------------------

void print(const PreparedReport &report, QPrinter &printer, int from, int to) {
    // Pages are numbered from 1 and both ends are included. A `to` of 0 or less, or beyond the
    // end, means the last page, and a `from` below 1 means the first. In a report of 5 pages, from
    // 4 and to 0 prints pages 4 and 5. An empty report ends with from 1 and to 0 and sends nothing
    // to the printer.
    const int last = int(report.pages.size());
    if (to <= 0 || to > last)
        to = last;
    from = std::max(from, 1);
    if (from > to)
        return;
    // Puts the origin at the corner of the sheet instead of the printable area; otherwise the
    // printer's own margins would shift the page.
    printer.setFullPage(true);
    printer.setDocName(report.title);
    printer.setCreator(QLatin1String(kCreator));
    printer.setPageLayout(pageLayout(report.pages[from - 1].size));
    QPainter p;
    if (!p.begin(&printer))
        throw Error(QStringLiteral("yazıcıya gönderilemedi: %1").arg(printer.printerName()));
    for (int i = from - 1; i < to; ++i) {
        if (i > from - 1) {
            printer.setPageLayout(pageLayout(report.pages[i].size));
            printer.newPage();
        }
        renderPage(report, i, p, printer.resolution());
    }
    p.end();
}

// ---- HTML -------------------------------------------------------------------

void exportHtml(const PreparedReport &report, const QString &path, const Progress &progress) {
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<meta name=\"generator\" content=\"%1\">\n<title>%2</title>\n<style>\n")
             .arg(QLatin1String(kCreator), htmlEscape(report.title));
    // How a box shows its text: border-box keeps padding and frame inside the item's width and
    // height, white-space:pre keeps the prepared line breaks, and the flex column lets
    // justify-content place the text vertically. The padding is the gap constants the RTF export
    // also uses for text height.
    h += QStringLiteral("body{background:#888;margin:0;padding:8px}\n"
                        ".p{position:relative;background:#fff;margin:0 0 8px 0;overflow:hidden}\n"
                        ".p div{position:absolute;box-sizing:border-box;overflow:hidden;white-space:pre;"
                        "display:flex;flex-direction:column;padding:%1 %2}\n"
                        ".p img,.p svg{position:absolute}\n"
                        "@media print{body{background:none;padding:0}.p{margin:0;page-break-after:always}}\n")
             .arg(mm(kGapY), mm(kGapX));
    // Each style becomes a class named by its index, such as .s0, and items refer to it by the
    // same index in it.style. The order of report.styles must therefore not change between this
    // loop and the pages.
    for (size_t i = 0; i < report.styles.size(); ++i) {
        const TextStyle &s = report.styles[i];
        QString css =
            QStringLiteral(".s%1{font-family:'%2',sans-serif;font-size:%3pt;line-height:%4;color:%5")
                .arg(i)
                .arg(s.font.family)
                .arg(s.font.size)
                .arg(mm(s.lineHeight))
                .arg(s.font.color.name());
        if (s.font.bold)
            css += QStringLiteral(";font-weight:bold");
        if (s.font.italic)
            css += QStringLiteral(";font-style:italic");
        if (s.font.underline)
            css += QStringLiteral(";text-decoration:underline");
        css += s.hAlign == HAlign::Center  ? QStringLiteral(";text-align:center")
               : s.hAlign == HAlign::Right ? QStringLiteral(";text-align:right")
                                           : QString();
        css += s.vAlign == VAlign::Center   ? QStringLiteral(";justify-content:center")
               : s.vAlign == VAlign::Bottom ? QStringLiteral(";justify-content:flex-end")
                                            : QString();
        const QString border = QStringLiteral("%1pt solid %2").arg(s.frame.width).arg(s.frame.color.name());
        if (s.frame.left)
            css += QStringLiteral(";border-left:") + border;
        if (s.frame.top)
            css += QStringLiteral(";border-top:") + border;
        if (s.frame.right)
            css += QStringLiteral(";border-right:") + border;
        if (s.frame.bottom)
            css += QStringLiteral(";border-bottom:") + border;
        if (s.fill.isValid())
            css += QStringLiteral(";background:") + s.fill.name();
        h += css + QStringLiteral("}\n");
    }
    h += QStringLiteral("</style>\n</head>\n<body>\n");
    const int total = int(report.pages.size());
    int done = 0;
    for (const PreparedPage &page : report.pages) {
        // Called before the page is built, so the number is that of the pages already finished;
        // the call after the loop reports the full total.
        step(progress, done++, total);
        h += QStringLiteral("<section class=\"p\" style=\"width:%1;height:%2\">\n")
                 .arg(mm(page.size.width()), mm(page.size.height()));
        // The page's lines are gathered here and written as a single drawing after the other
        // items, which places them above boxes and fills.
        QString lines;
        for (const Item &it : page.items) {
            const QString box =
                QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                    .arg(mm(it.rect.left()), mm(it.rect.top()), mm(it.rect.width()), mm(it.rect.height()));
            switch (it.kind) {
            case Item::Kind::Text: {
                // Each line is escaped by itself and then joined with <br>; escaping after the
                // join would turn the breaks into visible text. The span makes the whole text one
                // flex item, so it moves as a block when aligned vertically.
                QStringList escaped;
                for (const QString &l : it.lines)
                    escaped << htmlEscape(l);
                h += QStringLiteral("<div class=\"s%1\" style=\"%2\"><span>%3</span></div>\n")
                         .arg(it.style)
                         .arg(box, escaped.join(QStringLiteral("<br>")));
                break;
            }
            case Item::Kind::Gradient: {
                // A gradient end without a valid colour is drawn as white.
                const auto stops = [&] {
                    auto c = [](const QColor &x) { return (x.isValid() ? x : QColor(Qt::white)).name(); };
                    return c(it.color) + QLatin1Char(',') + c(it.endColor);
                };
                const char *to = it.direction == GradientDirection::Vertical          ? "bottom"
                                 : it.direction == GradientDirection::ForwardDiagonal  ? "bottom right"
                                 : it.direction == GradientDirection::BackwardDiagonal ? "top right"
                                                                                       : "right";
                h += QStringLiteral("<div style=\"%1;padding:0;background:linear-gradient(to %2,%3)\"></div>\n")
                         .arg(box, QLatin1String(to), stops());
                break;
            }
            case Item::Kind::RichText:
                // Rich text brings its own paragraphs and wraps in the browser, so the class's pre
                // and flex rules are overridden for this box.
                h += QStringLiteral("<div class=\"s%1\" style=\"%2;white-space:normal;display:block\">%3</div>\n")
                         .arg(it.style)
                         .arg(box, RichLayout(it.html, it.rect.width()).bodyHtml());
                break;
            case Item::Kind::Bars:
            case Item::Kind::Image:
                // The picture is embedded in the page as base64, so the HTML file needs no files
                // beside it.
                h += QStringLiteral("<img style=\"%1\" alt=\"\" src=\"data:image/png;base64,%2\">\n")
                         .arg(box, QString::fromLatin1(png(itemPicture(it)).toBase64()));
                break;
            case Item::Kind::Line: {
                const QLineF l = it.line();
                // Coordinates stay in millimetres, because the viewBox below spans the page in
                // millimetres. The width comes in points and is converted: 1 pt is 25.4 / 72 =
                // 0.353 mm.
                lines += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                        "stroke-width=\"%6\"/>")
                             .arg(l.x1())
                             .arg(l.y1())
                             .arg(l.x2())
                             .arg(l.y2())
                             .arg(it.color.name())
                             .arg(it.lineWidth * 25.4 / 72);
                break;
            }
            }
        }
        if (!lines.isEmpty())
            h +=
                QStringLiteral(
                    "<svg style=\"left:0;top:0\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">%5</svg>\n")
                    .arg(mm(page.size.width()), mm(page.size.height()))
                    .arg(page.size.width())
                    .arg(page.size.height())
                    .arg(lines);
        h += QStringLiteral("</section>\n");
    }
    step(progress, total, total);
    h += QStringLiteral("</body>\n</html>\n");
    writeFile(path, h.toUtf8());
}

// ---- RTF --------------------------------------------------------------------

namespace {

// Escapes text for RTF. Backslash and braces are syntax there and get a backslash in front; line
// feeds and tabs become control words, and other control characters below 0x20 are dropped.
QByteArray rtfText(const QString &s) {
    QByteArray out;
    out.reserve(s.size() + 8);
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u >= 0x20) {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// A twip is 1/1440 inch. 210 mm gives 11905.5, rounded to 11906.
QByteArray twips(double millimetres) {
    return QByteArray::number(qRound(millimetres * 1440 / 25.4));
}

} // namespace

void exportRtf(const PreparedReport &report, const QString &path, const Progress &progress) {
    QStringList fontNames;
    std::vector<QColor> colors{Qt::black};
    // Returns the colour's number in the file's table, adding it if new. Numbers start at 1
    // because entry 0 of the table is the empty, automatic colour: black, first in the vector, is
    // 1. Comparing rgb() leaves transparency out of account.
    auto colorIndex = [&](const QColor &c) {
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i].rgb() == c.rgb())
                return int(i) + 1;
        colors.push_back(c);
        return int(colors.size());
    };
    auto fontIndex = [&](const QString &f) {
        int i = int(fontNames.indexOf(f));
        if (i < 0) {
            fontNames << f;
            i = int(fontNames.size()) - 1;
        }
        return i;
    };

    // The body is built first although it comes last in the file: fonts and colours are collected
    // while the items are formatted, and the header's tables can be written only when both lists
    // are complete.
    QByteArray body;
    auto fontFormat = [&](const Font &f) {
        // \fs counts half points, so 10 pt is written as \fs20.
        QByteArray out = "\\f" + QByteArray::number(fontIndex(f.family)) + "\\fs" +
                         QByteArray::number(qRound(f.size * 2)) + "\\cf" + QByteArray::number(colorIndex(f.color));
        if (f.bold)
            out += "\\b";
        if (f.italic)
            out += "\\i";
        if (f.underline)
            out += "\\ul";
        return out;
    };
    auto frameFormat = [&](const Frame &f) {
        // Border widths are in twips, 20 to the point, and kept between 1 and 75: 0.5 pt gives 10,
        // while 5 pt would give 100 and is written as 75.
        const QByteArray b = "\\brdrs\\brdrw" + QByteArray::number(qBound(1, qRound(f.width * 20), 75)) +
                             "\\brdrcf" + QByteArray::number(colorIndex(f.color));
        QByteArray out;
        if (f.top)
            out += "\\brdrt" + b;
        if (f.bottom)
            out += "\\brdrb" + b;
        if (f.left)
            out += "\\brdrl" + b;
        if (f.right)
            out += "\\brdrr" + b;
        return out;
    };
    const int total = int(report.pages.size());
    for (size_t pi = 0; pi < report.pages.size(); ++pi) {
        step(progress, int(pi), total);
        const PreparedPage &page = report.pages[pi];
        for (const Item &it : page.items) {
            QRectF r = it.rect;
            QByteArray border;
            QByteArray content;
            QByteArray format;
            switch (it.kind) {
            case Item::Kind::Text: {
                const TextStyle &s = report.styles[it.style];
                // Text stands at the top of its positioned frame, so vertical alignment is done by
                // moving the frame. Text 4 mm high in a box of 10 mm moves down 3 mm when centred
                // and 6 mm at the bottom. A box with a border or fill stays where it is, because
                // moving it would move the visible frame as well.
                const double textHeight = it.lines.size() * s.lineHeight + 2 * kGapY;
                if (!s.frame.any() && !s.fill.isValid() && textHeight < r.height()) {
                    if (s.vAlign == VAlign::Center)
                        r.translate(0, (r.height() - textHeight) / 2);
                    else if (s.vAlign == VAlign::Bottom)
                        r.translate(0, r.height() - textHeight);
                }
                format += s.hAlign == HAlign::Center ? "\\qc" : s.hAlign == HAlign::Right ? "\\qr" : "\\ql";
                border = frameFormat(s.frame);
                if (s.fill.isValid())
                    format += "\\cbpat" + QByteArray::number(colorIndex(s.fill));
                format += fontFormat(s.font);
                // The space ends the last control word. Without it, a text starting with a digit
                // would be read as part of the colour number before it.
                content = ' ' + rtfText(it.text());
                break;
            }
            case Item::Kind::RichText: {
                // Each paragraph's runs keep their own font, size, weight and colour.
                const TextStyle &s = report.styles[it.style];
                border = frameFormat(s.frame);
                if (s.fill.isValid())
                    format += "\\cbpat" + QByteArray::number(colorIndex(s.fill));
                bool firstParagraph = true;
                for (const auto &runs : RichLayout(it.html, r.width()).paragraphs()) {
                    if (!firstParagraph)
                        content += "\\line";
                    firstParagraph = false;
                    // Every run is a group of its own starting with \plain, so bold or colour from
                    // one run does not carry over into the next.
                    for (const auto &run : runs)
                        content += "{\\plain" + fontFormat(run.font) + ' ' + rtfText(run.text) + '}';
                }
                break;
            }
            case Item::Kind::Gradient:
            case Item::Kind::Bars:
            case Item::Kind::Image:
                format += "\\qc";
                // The goal sizes give the printed size in twips, independent of the picture's
                // pixels; the PNG data follows in hexadecimal.
                content = "{\\pict\\pngblip\\picwgoal" + twips(r.width()) + "\\pichgoal" + twips(r.height()) +
                          ' ' + png(itemPicture(it)).toHex() + '}';
                break;
            case Item::Kind::Line: {
                // Straight lines become the border of an empty frame.
                const QByteArray b = "\\brdrs\\brdrw" +
                                     QByteArray::number(qBound(1, qRound(it.lineWidth * 20), 75)) +
                                     "\\brdrcf" + QByteArray::number(colorIndex(it.color));
                // A line with no height becomes a top border and one with no width a left border,
                // each on a frame given a thickness of 0.5 mm so that it has an area. A slanted
                // line fits neither case and is left out of the RTF file.
                if (std::abs(r.height()) < 0.01) {
                    border = "\\brdrt" + b;
                    r.setHeight(0.5);
                } else if (std::abs(r.width()) < 0.01) {
                    border = "\\brdrl" + b;
                    r.setWidth(0.5);
                } else {
                    continue;
                }
                // A line drawn from right to left or upwards has a negative width or height; the
                // frame needs its upper left corner and positive sizes.
                r = r.normalized();
                break;
            }
            }
            // \pvpg and \phpg measure the position from the edges of the page. The minus after
            // \absh makes the height exact; a positive number would be a minimum, and the frame
            // could grow with its text.
            body += "{\\pard\\plain\\pvpg\\phpg\\posx" + twips(r.left()) + "\\posy" + twips(r.top()) +
                    "\\absw" + twips(r.width()) + "\\absh-" + twips(r.height()) + border + format + content +
                    "\\par}\n";
        }
        // Positioned paragraphs belong to the ordinary paragraph after them:
        // every page ends with one of its own, which starts that page, so a
        // reader places each page's objects on that page.
        body += pi == 0 ? "\\pard\\plain\\fs2\\par\n" : "\\pard\\plain\\pagebb\\fs2\\par\n";
    }

    step(progress, total, total);
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl";
    // The header names font 0 as the default, so the table needs an entry even when no item used a
    // font.
    if (fontNames.isEmpty())
        fontNames << QStringLiteral("DejaVu Sans");
    for (int i = 0; i < fontNames.size(); ++i)
        doc += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset162 " + rtfText(fontNames[i]) + ";}";
    doc += "}\n{\\colortbl;";
    // Written in the order of the vector, after the lone semicolon that stands for colour 0. The
    // numbers handed out by colorIndex rely on this order.
    for (const QColor &c : colors)
        doc += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    doc += "}\n{\\*\\generator " + QByteArray(kCreator) + ";}\n{\\info{\\title " + rtfText(report.title) +
           "}{\\author " + QByteArray(kCreator) + "}}\n";
    // RTF gets one paper size for the whole document, taken from the first page; an empty report
    // gets A4. The margins are zero because every item carries its position on the sheet.
    const QSizeF paper = report.pages.empty() ? QSizeF(210, 297) : report.pages.front().size;
    doc += "\\paperw" + twips(paper.width()) + "\\paperh" + twips(paper.height()) +
           "\\margl0\\margr0\\margt0\\margb0" + (paper.width() > paper.height() ? "\\landscape" : "") + '\n';
    doc += body;
    doc += "}\n";
    writeFile(path, doc);
}

// ---- JPEG -------------------------------------------------------------------

QStringList exportJpeg(const PreparedReport &report, const QString &path, double dpi, int quality,
                       const Progress &progress) {
    QStringList files;
    const QFileInfo fi(path);
    const int total = int(report.pages.size());
    // Every page goes to a file of its own beside its place, and all of them
    // into their places at the end: a cancelled or failed export leaves the
    // folder as it was.
    std::vector<std::unique_ptr<QTemporaryFile>> written;
    for (int i = 0; i < total; ++i) {
        step(progress, i, total);
        // The first page takes the given name and the others get their number before the suffix:
        // for "rapor.jpg", the second page goes to "rapor.2.jpg".
        const QString file =
            i == 0 ? path
                   : fi.dir().filePath(
                         QStringLiteral("%1.%2.%3").arg(fi.completeBaseName()).arg(i + 1).arg(fi.suffix()));
        auto temporary = std::make_unique<QTemporaryFile>(fi.dir().filePath(QStringLiteral(".XXXXXX.jpg")));
        // The flush brings out a write error, such as a full disk, while no target has been
        // touched yet.
        if (!temporary->open() || !renderPageImage(report, i, dpi).save(temporary.get(), "JPG", quality) ||
            !temporary->flush())
            throw Error(QStringLiteral("%1 yazılamadı").arg(file));
        written.push_back(std::move(temporary));
        files << file;
    }
    // The last point at which the caller can cancel. Leaving by exception before the loop below
    // destroys the vector, and the temporary files go with it.
    step(progress, total, total);
    for (int i = 0; i < total; ++i)
        putInPlace(*written[i], files[i]);
    return files;
}

// ---- TXT --------------------------------------------------------------------

namespace {

constexpr double kCharWidth = 2.0; // mm a character takes in the text grid

// Word-wraps one line of text into `width` characters.
QStringList wrapChars(const QString &text, int width) {
    // Cuts at the last space that lets the piece fit, or at the width when there is none. With
    // width 10, "Toplam tutar" has its space at 6 and gives "Toplam" and "tutar". The search
    // starts at index `width`, since a space just behind the last fitting character is a good
    // place to cut. The width must be at least 1, or the loop would make no progress; the caller
    // sees to that. Empty text gives one empty line.
    QStringList out;
    QString rest = text;
    while (rest.size() > width) {
        int cut = rest.lastIndexOf(QLatin1Char(' '), width);
        if (cut <= 0)
            cut = width;
        out << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    out << rest;
    return out;
}

// The page's objects grouped into rows of those that start at about the same
// height, top to bottom, each row left to right. Text exports take the texts,
// the spreadsheet also the pictures.
std::vector<std::vector<const Item *>> rowsOf(const PreparedPage &page, bool pictures) {
    std::vector<const Item *> items;
    // Blank texts are skipped, and lines are not taken in either mode. The rows hold pointers into
    // page.items, so the report must outlive them and stay unchanged.
    for (const Item &it : page.items)
        if (((it.kind == Item::Kind::Text || it.kind == Item::Kind::RichText) && !it.text().trimmed().isEmpty()) ||
            (pictures && (it.kind == Item::Kind::Bars || it.kind == Item::Kind::Image ||
                          it.kind == Item::Kind::Gradient)))
            items.push_back(&it);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item *a, const Item *b) { return a->rect.top() < b->rect.top(); });
    std::vector<std::vector<const Item *>> rows;
    size_t i = 0;
    while (i < items.size()) {
        // The distance is measured from the row's first object, not from the neighbour. Tops of
        // 10.0, 10.6 and 11.2 mm give a row of the first two, and 11.2 starts the next, so a slow
        // drift cannot chain a whole page into one row.
        const double top = items[i]->rect.top();
        std::vector<const Item *> row;
        while (i < items.size() && items[i]->rect.top() < top + 1.0)
            row.push_back(items[i++]);
        std::stable_sort(row.begin(), row.end(),
                         [](const Item *a, const Item *b) { return a->rect.left() < b->rect.left(); });
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

namespace {
// Lays the report out on a character grid, one page after another. Each row from rowsOf becomes a
// block as many text lines high as its tallest cell, and cells are filled in from left to right.
// Vertical distances between rows are not kept.
QString textOf(const PreparedReport &report, const Progress &progress) {
    QStringList pages;
    const int total = int(report.pages.size());
    for (const PreparedPage &page : report.pages) {
        step(progress, int(pages.size()), total);
        QStringList grid;
        for (const auto &row : rowsOf(page, false)) {
            std::vector<QStringList> cells;
            int height = 1;
            for (const Item *it : row) {
                // An item 25 mm wide gets 12 characters. The minimum of 1 is what wrapChars needs
                // to finish.
                const int width = std::max(1, int(std::floor(it->rect.width() / kCharWidth)));
                QStringList lines;
                for (const QString &l : it->lines)
                    lines += wrapChars(l.trimmed(), width);
                cells.push_back(lines);
                height = std::max(height, int(lines.size()));
            }
            QStringList block(height);
            for (size_t c = 0; c < row.size(); ++c) {
                const Item *it = row[c];
                // Left edges are rounded to the nearest column, so 30 mm is column 15.
                // Right-aligned in 12 characters from there, "1.250" starts at 15 + 12 - 5 = 22;
                // centred, it starts at 15 + 7 / 2 = 18.
                const int col = int(std::lround(it->rect.left() / kCharWidth));
                const int width = std::max(1, int(std::floor(it->rect.width() / kCharWidth)));
                const HAlign align = report.styles[it->style].hAlign;
                for (int l = 0; l < cells[c].size(); ++l) {
                    const QString &t = cells[c][l];
                    int start = col;
                    if (align == HAlign::Right)
                        start = col + width - int(t.size());
                    else if (align == HAlign::Center)
                        start = col + (width - int(t.size())) / 2;
                    QString &line = block[l];
                    // Never write over text already on the line: push right instead.
                    int end = int(line.size());
                    while (end > 0 && line[end - 1] == QLatin1Char(' '))
                        --end;
                    // One space is left after the text before it. If that ends at 20 and this cell
                    // wants to start at 18, it starts at 21. On an empty line the lower bound is
                    // 0, which also catches a negative start from a centred or right-aligned text.
                    start = std::max(start, end > 0 ? end + 1 : 0);
                    if (line.size() < start)
                        line += QString(start - line.size(), QLatin1Char(' '));
                    line = line.left(start) + t;
                }
            }
            grid += block;
        }
        // The page margin is no use in a text file.
        int indent = INT_MAX;
        // Finds the smallest indentation among the lines that hold text. Lines of spaces are
        // passed over; if there are no others, indent keeps INT_MAX and nothing is cut off below.
        for (const QString &l : grid) {
            int n = 0;
            while (n < l.size() && l[n] == QLatin1Char(' '))
                ++n;
            if (n < l.size())
                indent = std::min(indent, n);
        }
        QStringList lines;
        for (const QString &l : grid) {
            QString t = l.mid(indent == INT_MAX ? 0 : indent);
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            if (!t.isEmpty())
                lines << t;
        }
        pages << lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    step(progress, total, total);
    // A form feed separates the pages, the usual page break of plain text; none follows the last
    // page.
    return pages.join(QLatin1Char('\f'));
}
} // namespace

QString toText(const PreparedReport &report) {
    // The empty Progress makes step do nothing, so this call cannot be cancelled.
    return textOf(report, {});
}

void exportTxt(const PreparedReport &report, const QString &path, const Progress &progress) {
    writeFile(path, textOf(report, progress).toUtf8());
}

// ---- XLSX -------------------------------------------------------------------

void exportXlsx(const PreparedReport &report, const QString &path, const Progress &progress) {
    // Columns start at every distinct left edge of the pages' objects.
    auto key = [](double v) { return qRound(v * 2); }; // half millimetres
    // Edges are kept as whole half millimetres, so positions that differ by a rounding error share
    // a column: 12.3 and 12.4 mm both become 25. The set sorts them and removes duplicates, and
    // the index in `edges` is the column number in the sheet.
    std::set<int> edgeSet;
    for (const PreparedPage &page : report.pages)
        for (const Item &it : page.items)
            if (it.kind != Item::Kind::Line &&
                !((it.kind == Item::Kind::Text || it.kind == Item::Kind::RichText) && it.text().isEmpty()))
                edgeSet.insert(key(it.rect.left()));
    const std::vector<int> edges(edgeSet.begin(), edgeSet.end());
    auto columnOf = [&](double left) {
        return int(std::lower_bound(edges.begin(), edges.end(), key(left)) - edges.begin());
    };
    // Gives the last column whose edge lies more than one half-millimetre step before the right
    // side. With edges 20, 60 and 100, a text ending at 50 mm has the key 100; the search for 99
    // stops at index 2, so the text spans up to column 1 and not into the column starting where it
    // ends. For a very narrow text the result may lie before its own column.
    auto lastColumnBefore = [&](double right) {
        return int(std::lower_bound(edges.begin(), edges.end(), key(right) - 1) - edges.begin()) - 1;
    };

    // The workbook is written beside the file and put in its place whole.
    QTemporaryFile temporary(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".XXXXXX.xlsx")));
    if (!temporary.open())
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, temporary.errorString()));
    // The file only reserves a unique name here; the library opens that name itself when it writes
    // the workbook.
    temporary.close();
    lxw_workbook *wb = workbook_new(QFile::encodeName(temporary.fileName()).constData());
    if (!wb)
        throw Error(QStringLiteral("%1 yazılamadı").arg(path));
    try {
    const QByteArray title = report.title.toUtf8(), creator(kCreator);
    lxw_doc_properties props{};
    props.title = const_cast<char *>(title.constData());
    props.author = const_cast<char *>(creator.constData());
    props.comments = const_cast<char *>(creator.constData());
    workbook_set_properties(wb, &props);
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Sayfa1");
    worksheet_set_paper(ws, 9); // A4
    if (!report.pages.empty() && report.pages.front().size.width() > report.pages.front().size.height())
        worksheet_set_landscape(ws);

    // One format per text style, wrapping and, for numbers, number format
    // (empty for text).
    std::map<std::tuple<int, bool, QByteArray>, lxw_format *> formats;
    std::vector<QByteArray> familyNames;
    auto format = [&](int style, bool wrap, const QByteArray &numbers) {
        // The lookup creates a null entry for a new combination, and the reference lets it be
        // filled in place. Later cells with the same style, wrapping and number format share the
        // format object.
        lxw_format *&f = formats[{style, wrap, numbers}];
        if (f)
            return f;
        const TextStyle &s = report.styles[style];
        f = workbook_add_format(wb);
        if (!numbers.isEmpty())
            format_set_num_format(f, numbers.constData());
        familyNames.push_back(s.font.family.toUtf8());
        format_set_font_name(f, familyNames.back().constData());
        format_set_font_size(f, s.font.size);
        if (s.font.bold)
            format_set_bold(f);
        if (s.font.italic)
            format_set_italic(f);
        if (s.font.underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        // The library takes colours as 0xRRGGBB, so the alpha byte that rgb() puts on top is
        // masked off.
        format_set_font_color(f, s.font.color.rgb() & 0xFFFFFF);
        format_set_align(f, s.hAlign == HAlign::Center  ? LXW_ALIGN_CENTER
                            : s.hAlign == HAlign::Right ? LXW_ALIGN_RIGHT
                                                        : LXW_ALIGN_LEFT);
        format_set_align(f, s.vAlign == VAlign::Center   ? LXW_ALIGN_VERTICAL_CENTER
                            : s.vAlign == VAlign::Bottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                         : LXW_ALIGN_VERTICAL_TOP);
        if (wrap)
            format_set_text_wrap(f);
        if (s.frame.left)
            format_set_left(f, LXW_BORDER_THIN);
        if (s.frame.top)
            format_set_top(f, LXW_BORDER_THIN);
        if (s.frame.right)
            format_set_right(f, LXW_BORDER_THIN);
        if (s.frame.bottom)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (s.fill.isValid())
            format_set_bg_color(f, s.fill.rgb() & 0xFFFFFF);
        return f;
    };

    // First the grid: each page's objects in rows as rowsOf groups them, each
    // text in the column it starts in (a merged range belongs to its first
    // column) with the last column it may span, and its amount if it reads
    // as one.
    struct Cell {
        const Item *item = nullptr;
        int col = 0, last = 0;
        std::optional<Amount> amount;
        bool text() const { return item->kind == Item::Kind::Text || item->kind == Item::Kind::RichText; }
    };
    std::vector<std::vector<std::vector<Cell>>> pageRows;
    for (const PreparedPage &page : report.pages) {
        auto &rows = pageRows.emplace_back();
        for (const auto &items : rowsOf(page, true)) {
            auto &cells = rows.emplace_back();
            for (size_t c = 0; c < items.size(); ++c) {
                Cell &cell = cells.emplace_back();
                cell.item = items[c];
                cell.col = cell.last = columnOf(cell.item->rect.left());
                if (!cell.text())
                    continue;
                cell.last = lastColumnBefore(cell.item->rect.right());
                // A text may not span into the column where the next object of its row starts.
                // When both start in the same column, last falls below col, and the cell is then
                // written unmerged.
                if (c + 1 < items.size())
                    cell.last = std::min(cell.last, columnOf(items[c + 1]->rect.left()) - 1);
                cell.amount = amountOf(cell.item->text());
            }
        }
    }

    // A column is either numbers or text, so that it sorts and sums. The
    // pages carry no bands, so its header (the report's title, the column's
    // caption on every page, a total's label, the page footer) is told from
    // its data by what printed it: every object of the template prints in a
    // style of its own, and the header is what the objects that print no
    // amount in the column put there. The data are what the others print: a
    // field's values, a count, a total. So a "Tutar" caption or a "Toplam:"
    // label beside the amounts leaves them numbers, while one "0012" among a
    // field's "17" and "1017" keeps the whole column text.
    std::set<std::pair<int, int>> printsAmounts; // (column, style)
    for (const auto &rows : pageRows)
        for (const auto &cells : rows)
            for (const Cell &cell : cells)
                if (cell.amount)
                    printsAmounts.insert({cell.col, cell.item->style});
    std::vector<NumberColumn> columns(edges.size());
    // Needs a pass of its own: whether a style prints amounts in a column is known only after
    // every page has been seen. Texts of such a style are added even when they are no amounts
    // themselves, since these are what can make the column text.
    for (const auto &rows : pageRows)
        for (const auto &cells : rows)
            for (const Cell &cell : cells)
                if (cell.text() && printsAmounts.count({cell.col, cell.item->style}))
                    columns[size_t(cell.col)].add(cell.item->text());

    std::vector<QByteArray> images; // kept until the workbook is written
    std::vector<lxw_row_t> breaks;
    // All pages go onto one sheet, and the row number runs on from page to page.
    lxw_row_t row = 0;
    std::vector<double> columnWidths(edges.size(), 0);
    const int total = int(report.pages.size());
    int done = 0;
    for (const auto &rows : pageRows) {
        step(progress, done++, total);
        // A break is set before a page's first row. Row 0 must stay out because 0 ends the list
        // given to the library, and 1023 is the most breaks a sheet may have.
        if (row > 0 && breaks.size() < 1023)
            breaks.push_back(row);
        for (const auto &cells : rows) {
            double height = 0;
            for (const Cell &cell : cells) {
                const Item *it = cell.item;
                const int col = cell.col;
                height = std::max(height, it->rect.height());
                if (!cell.text()) {
                    const QImage img = renderItemImage(*it, 192);
                    images.push_back(png(img));
                    lxw_image_options opt{};
                    // Half scale belongs to the 192 dpi above, twice the 96 dpi the column widths
                    // are reckoned with; change one only with the other. The position option lets
                    // the picture move with its cells without being stretched, which matters as
                    // column widths are set after this.
                    opt.x_scale = opt.y_scale = 0.5;
                    opt.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
                    worksheet_insert_image_buffer_opt(
                        ws, row, lxw_col_t(col),
                        reinterpret_cast<const unsigned char *>(images.back().constData()),
                        size_t(images.back().size()), &opt);
                    continue;
                }
                const bool wrap = it->lines.size() > 1;
                // An amount is written as a number only if the whole column counts as numbers.
                // Otherwise it stays text exactly as printed, and its format gets no number
                // format.
                const std::optional<Amount> amount =
                    columns[size_t(col)].numbers() ? cell.amount : std::nullopt;
                lxw_format *f = format(it->style, wrap, amount ? numberFormat(*amount) : QByteArray());
                // Merging needs at least two columns. The merge writes an empty text into the
                // range, so it has to come before the value, which would otherwise be overwritten.
                // Merged texts are kept out of columnWidths, as their width belongs to several
                // columns.
                if (cell.last > col)
                    worksheet_merge_range(ws, row, lxw_col_t(col), row, lxw_col_t(cell.last), "", f);
                else
                    columnWidths[col] = std::max(columnWidths[col], it->rect.width());
                // A merged range holds its value in its first cell.
                if (amount)
                    worksheet_write_number(ws, row, lxw_col_t(col), amount->value, f);
                else
                    worksheet_write_string(ws, row, lxw_col_t(col), it->text().toUtf8().constData(), f);
            }
            // Row heights are in points: the tallest object of the row decides, and 5 mm gives
            // 14.2.
            worksheet_set_row(ws, row, height * 72 / 25.4, nullptr);
            ++row;
        }
    }
    // Excel measures a column in characters of its default font: 7 pixels
    // each at 96 dpi, and 5 pixels of padding.
    for (size_t c = 0; c < edges.size(); ++c) {
        // A column reaches to the next edge; the last has none and takes its widest unmerged text.
        // Halving turns the keys back into millimetres.
        const double next = c + 1 < edges.size() ? edges[c + 1] / 2.0 : edges[c] / 2.0 + columnWidths[c];
        // 40 mm are 151.2 pixels and give (151.2 - 5) / 7 = 20.9 characters. Under 12 pixels, the
        // width of one character with its padding, the scale is a plain fraction; both formulas
        // give 1 at 12. The minimum of 1 mm keeps a last column without a measured text visible.
        const double pixels = std::max(next - edges[c] / 2.0, 1.0) * 96 / 25.4;
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), pixels < 12 ? pixels / 12 : (pixels - 5) / 7,
                             nullptr);
    }
    // The grid printed where the pages' objects stand on the paper, so each
    // report page fills one printed page.
    if (!report.pages.empty() && !edges.empty()) {
        // A sheet has one set of margins, so the highest top and lowest bottom over all pages are
        // used, lines included, measured against the first page's height. They are given in
        // inches: a first edge at 10 mm makes a left margin of 0.39. An object reaching below the
        // paper would make the bottom margin negative, which the max prevents.
        double top = report.pages.front().size.height(), bottom = 0;
        for (const PreparedPage &page : report.pages)
            for (const Item &it : page.items) {
                top = std::min(top, it.rect.top());
                bottom = std::max(bottom, it.rect.bottom());
            }
        constexpr double inch = 25.4;
        worksheet_set_margins(ws, edges.front() / 2.0 / inch, 0, top / inch,
                              std::max(0.0, report.pages.front().size.height() - bottom) / inch);
    }
    if (!breaks.empty()) {
        // The library reads the array up to a zero, which has to be added after the last break.
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    step(progress, total, total);
    } catch (...) {
        lxw_workbook_free(wb); // nothing written: the workbook goes to disk only when closed
        throw;
    }
    // Closing writes the file and frees the workbook, also when it reports an error. It therefore
    // stands outside the try block, whose handler would free it a second time. On an error the
    // temporary file is removed and the target is not touched.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw Error(QStringLiteral("%1 yazılamadı: %2").arg(path, QString::fromUtf8(lxw_strerror(err))));
    putInPlace(temporary, path);
}

// ---- dispatch ---------------------------------------------------------------

QString fileSuffix(ExportFormat format) {
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Html:
        return QStringLiteral("html");
    case ExportFormat::Xlsx:
        return QStringLiteral("xlsx");
    case ExportFormat::Rtf:
        return QStringLiteral("rtf");
    case ExportFormat::Jpeg:
        return QStringLiteral("jpg");
    case ExportFormat::Txt:
        return QStringLiteral("txt");
    }
    // Reached for a value outside the enumeration; the suffix is then a null string.
    return {};
}

// Returns the files written so that the caller can open or name them. JPEG may give several, one
// per page, and none for an empty report; the other formats give the path itself. Errors and
// cancels pass through as exceptions.
QStringList exportTo(ExportFormat format, const PreparedReport &report, const QString &path,
                     const Progress &progress) {
    switch (format) {
    case ExportFormat::Pdf:
        exportPdf(report, path, progress);
        break;
    case ExportFormat::Html:
        exportHtml(report, path, progress);
        break;
    case ExportFormat::Xlsx:
        exportXlsx(report, path, progress);
        break;
    case ExportFormat::Rtf:
        exportRtf(report, path, progress);
        break;
    case ExportFormat::Jpeg:
        // Pages are drawn at 150 dpi with JPEG quality 90, so an A4 page of 210 mm is about 1240
        // pixels wide.
        return exportJpeg(report, path, 150, 90, progress);
    case ExportFormat::Txt:
        exportTxt(report, path, progress);
        break;
    }
    return {path};
}

} // namespace rapor

/*
 * Lays a report template out into pages of positioned items, either filled from database rows or,
 * for the designer, as the bare template. A filled print first compiles the queries that bands,
 * fields and cross-tabs refer to, then reads their rows, then walks each template page band by
 * band, and last fills in the page count. A band is built into items relative to its own corner,
 * which gives its final height, and is then placed at the running vertical position. Row cursors,
 * the style list and the list of output pages are shared state: evaluating a text reads the
 * current row and the number of pages begun so far, so cursors must be set and the page started
 * before a band is built.
 */
#include "Prepared.h"
#include "SafeFile.h"
#include "TextMeasure.h"

#include <QDir>
#include <QFileInfo>
#include <QCollator>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>
#include <zint.h>

#include <cmath>
#include <functional>
#include <map>

namespace rapor {

namespace {

// ---- data ------------------------------------------------------------------

struct DataSet {
    // A row holds one entry per column in the same order, so an index found through `column` is
    // valid in `columns`, `used` and each row read from a query. Sample data sets leave `used`
    // empty, so it must be bounds-checked before it is written.
    QString name;
    QStringList columns; // as the query names them
    std::vector<QStringList> rows;
    // Columns the template prints; until the rows are read, only these are
    // taken as text (a list's table has a dozen columns, a template prints a few).
    std::vector<bool> used;

    // Matches without regard to case and returns the first hit, or -1 when the query has no such
    // column. With columns {"Kod", "Ad"}, "AD" gives 1.
    int column(const QString &field) const {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].compare(field, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// Templates read only: the authorizer lets a statement read tables and call
// functions, and refuses writing, attaching other files and pragmas.
int readOnlyAuthorizer(void *, int action, const char *, const char *, const char *, const char *) {
    // SQLite calls this while it compiles a statement. A denied action makes the compile fail, so
    // the refusal surfaces as the error thrown by `select`, before a row is read. SQLITE_RECURSIVE
    // is what lets a recursive WITH query through.
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// Owns one read-only database handle. Its statements must be finalized before it is destroyed,
// because sqlite3_close refuses to close a handle that still has open statements.
class Connection {
  public:
    explicit Connection(const QString &path) {
        SafeFile::guardDatabaseEngine();
        SafeFile::takeDatabaseRefusal();
        const int rc =
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        // SQLite can hand back a handle even when opening fails, and the destructor does not run
        // for an object whose constructor throws, so the handle is closed here. The message has to
        // be fetched before that close. A null handle has no message of its own, so the text then
        // comes from the result code.
        if (rc != SQLITE_OK) {
            QString why = SafeFile::takeDatabaseRefusal();
            if (why.isEmpty()) why = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            sqlite3_close(db_);
            db_ = nullptr;
            throw Error(QStringLiteral("%1 açılamadı: %2").arg(path, why));
        }
        // Installed before the first statement is compiled, since the authorizer acts during
        // compilation and not while rows are stepped.
        sqlite3_set_authorizer(db_, readOnlyAuthorizer, nullptr);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // A query compiled, its columns known and its rows not yet read.
    class Statement {
      public:
        // Keeps a reference to the query for its error messages, so the query object must outlive
        // the statement.
        Statement(Connection &c, const Query &q) : db_(c.db_), query_(q) {}
        ~Statement() { sqlite3_finalize(st_); }
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;

        // Reads the rows; columns not marked in `ds.used` stay null.
        void read(DataSet &ds) {
            // The data set must be the one `select` filled for this statement, because its column
            // count is used as the statement's. Rows are appended in query order.
            const int n = int(ds.columns.size());
            int rc;
            while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
                QStringList row(n);
                for (int i = 0; i < n; ++i) {
                    // The skipped column keeps its place in the row, so column indexes stay the
                    // same whichever columns are used.
                    if (!ds.used[i])
                        continue;
                    // The text pointer is good only until the next step or conversion, so it is
                    // copied into the row at once. The byte count is asked for after the text, so
                    // that it is the length of the UTF-8 form. SQL NULL gives a null pointer and
                    // leaves the entry null.
                    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st_, i));
                    if (t)
                        row[i] = QString::fromUtf8(t, sqlite3_column_bytes(st_, i));
                }
                ds.rows.push_back(std::move(row));
            }
            // The loop also ends on an error in the middle of the rows. Without this check a
            // partly read table would print as if it were complete.
            if (rc != SQLITE_DONE)
                fail(query_, QString::fromUtf8(sqlite3_errmsg(db_)));
        }

      private:
        friend class Connection;
        sqlite3 *db_;
        const Query &query_;
        sqlite3_stmt *st_ = nullptr;
    };

    // Compiles the query and fills in the data set's name and column names, but reads no row. This
    // lets field references be checked against the columns, and the printed columns be marked,
    // before `read` runs. Throws when the SQL does not compile, holds no statement, or is more
    // than one read-only statement.
    std::unique_ptr<Statement> select(const Query &query, DataSet &ds) {
        auto statement = std::make_unique<Statement>(*this, query);
        const QByteArray sql = query.sql.toUtf8();
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &statement->st_, &tail) != SQLITE_OK ||
            !statement->st_)
            fail(query, QString::fromUtf8(sqlite3_errmsg(db_)));
        // SQLite compiles the first statement and points `tail` at what follows it. For "SELECT
        // 1;;" the tail is ";", which is empty once semicolons are dropped, so it passes. For
        // "SELECT 1; SELECT 2" the tail still holds the second SELECT, and the query is refused.
        const bool single = QByteArray(tail).trimmed().replace(';', "").trimmed().isEmpty();
        if (!single || !sqlite3_stmt_readonly(statement->st_))
            fail(query, QStringLiteral("sorgu tek bir SELECT olmalı"));
        ds.name = query.name;
        const int n = sqlite3_column_count(statement->st_);
        for (int i = 0; i < n; ++i)
            ds.columns << QString::fromUtf8(sqlite3_column_name(statement->st_, i));
        // No column is wanted at first; `fieldSegment` marks those that a memo, barcode or
        // cross-tab refers to.
        ds.used.assign(size_t(n), false);
        return statement;
    }

  private:
    // Being static and noreturn, it serves the nested Statement as well and lets callers go on
    // without a return after it.
    [[noreturn]] static void fail(const Query &q, const QString &why) {
        throw Error(QStringLiteral("\"%1\" sorgusu çalıştırılamadı: %2").arg(q.name, why));
    }
    sqlite3 *db_ = nullptr;
};

// The only file a template may read: the report table file.
constexpr auto kReportTableFile = "FRData.db";

// Compares just the last part of the path, ignoring case, and resolves a relative path against the
// program folder: "veri/frdata.db" becomes "<programFolder>/veri/frdata.db". An empty name,
// another file name or a file that does not exist throws an Error, so the path returned named an
// existing file at that moment.
QString databasePath(const Database &db, const QString &programFolder) {
    QString name = db.databaseName.trimmed();
    if (name.isEmpty())
        throw Error(QStringLiteral("\"%1\" veritabanı nesnesinin dosyası (DatabaseName) boş").arg(db.name));
    if (QFileInfo(name).fileName().compare(QLatin1String(kReportTableFile), Qt::CaseInsensitive) != 0)
        throw Error(
            QStringLiteral("\"%1\": şablonlar yalnızca rapor tablosu dosyasını (%2) okuyabilir, \"%3\" değil")
                .arg(db.name, QLatin1String(kReportTableFile), name));
    if (QDir::isRelativePath(name))
        name = QDir(programFolder).filePath(name);
    if (!QFileInfo::exists(name))
        throw Error(QStringLiteral("rapor tablosu dosyası bulunamadı: %1").arg(name));
    return name;
}

// ---- memo texts ------------------------------------------------------------

struct Segment {
    // `text` is used by Literal and the two indexes by Field. The other kinds carry no data, as
    // their text comes from the layout's state or options when the segment is evaluated.
    enum Kind { Literal, Field, Page, TotalPages, Date, Time };
    Segment(Kind k, const QString &t = {}) : kind(k), text(t) {}
    Kind kind;
    QString text;
    int dataSet = -1, column = -1;
};

// Marks where the page count goes until the last page is known.
const QChar kTotalPagesMark(0xFFFC);

// Lays out one report once: `run` and `runDesign` move the result out, so an object is not to be
// reused. The report and the options are held by reference and must outlive it. The caches use the
// addresses of template objects as keys, so the template must not change while the layout is at
// work.
class Layout {
  public:
    Layout(const Report &report, const PrepareOptions &options, bool design = false)
        : report_(report), options_(options), design_(design) {}

    // Stacks the bands of a template page in their stored order, each at its design height, with
    // no page breaks and no header or footer logic. With `design_` set, memo and barcode texts
    // stay as written and no query is opened. The result points at the report's own bands, so it
    // is usable only while the report lives.
    DesignLayout runDesign() {
        DesignLayout out;
        out_.title = report_.name;
        for (const Page *page : report_.pages()) {
            const int index = int(out_.pages.size());
            out_.pages.push_back(PreparedPage{page->size(), {}});
            double y = page->topMargin;
            const double width = contentWidth(*page);
            for (const auto &c : page->children()) {
                const auto &band = static_cast<const Band &>(*c);
                // A label band is one label wide.
                const double w = band.columns > 1 ? columnWidth(band, width) : width;
                Built b = build(band);
                place(b, page->leftMargin, y);
                out.bands.push_back(DesignBand{&band, index, QRectF(page->leftMargin, y, w, band.height)});
                y += band.height;
            }
            QSizeF &size = out_.pages.back().size;
            // The page is stretched when its bands do not fit and is never made shorter. If the
            // bands end at 900 with a bottom margin of 40, a page 842 high becomes 940 high.
            size.setHeight(std::max(size.height(), y + page->bottomMargin));
        }
        out.report = std::move(out_);
        return out;
    }

    // The order matters: data sets have to be open before fields are evaluated, and the page count
    // is known only after the last template page has been laid out.
    PreparedReport run() {
        out_.title = report_.name;
        openDataSets();
        for (const Page *page : report_.pages())
            layoutPage(*page);
        finishTotalPages();
        return std::move(out_);
    }

  private:
    // ---- data sets ----
    int dataSetIndex(const QString &name, const QString &user) {
        // A query already opened is reused, so it runs once however many bands and fields name it.
        // `user` is the object that asked and serves the error text.
        for (size_t i = 0; i < dataSets_.size(); ++i)
            if (dataSets_[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        const Query *query = nullptr;
        for (const Query *q : report_.queries())
            if (q->name.compare(name, Qt::CaseInsensitive) == 0)
                query = q;
        if (!query)
            throw Error(QStringLiteral("\"%1\": şablonda \"%2\" adlı sorgu yok").arg(user, name));
        const Database *db = nullptr;
        if (const DataPage *dp = report_.dataPage())
            for (const auto &c : dp->children())
                if (c->type() == ObjectType::Database &&
                    c->name.compare(query->database, Qt::CaseInsensitive) == 0)
                    db = static_cast<const Database *>(c.get());
        if (!db)
            throw Error(QStringLiteral("\"%1\" sorgusunun veritabanı \"%2\" şablonda yok")
                            .arg(query->name, query->database));
        // Sample rows need no database: the set starts with empty rows and no columns, and
        // `fieldSegment` adds a column for each field asked for. The checks above still run, so a
        // missing query or database object is reported here too.
        if (options_.sampleRows > 0) {
            DataSet sample;
            sample.name = query->name;
            sample.rows.resize(size_t(options_.sampleRows));
            dataSets_.push_back(std::move(sample));
            cursor_.push_back(0);
            return int(dataSets_.size()) - 1;
        }
        const QString path = databasePath(*db, options_.programFolder);
        // Queries on the same file share one connection, opened at the first need.
        auto &conn = connections_[path];
        if (!conn)
            conn = std::make_unique<Connection>(path);
        DataSet ds;
        auto statement = conn->select(*query, ds);
        dataSets_.push_back(std::move(ds));
        cursor_.push_back(0);
        const int index = int(dataSets_.size()) - 1;
        // While references are being collected, reading waits so that later ones can still mark
        // columns. A set first opened after that has no such chance, so all its columns are marked
        // and it is read at once.
        if (collecting_) {
            unread_.emplace_back(index, std::move(statement));
        } else {
            std::fill(dataSets_[index].used.begin(), dataSets_[index].used.end(), true);
            statement->read(dataSets_[index]);
        }
        return index;
    }

    // Only the queries a band or a field reference uses are run, as the
    // report component did: a template may carry a query of a table that
    // this print has not made.
    void openDataSets() {
        // The rows are read once every field reference is known.
        collecting_ = true;
        // The info calls are made for their side effects: each resolves its fields, which opens
        // the query and marks the printed columns, and caches the result for the layout. An
        // unknown query or field therefore stops the print before any page is laid out.
        for (const Page *page : report_.pages())
            for (const auto &b : page->children()) {
                const auto &band = static_cast<const Band &>(*b);
                if (band.bandType == BandType::MasterData && !band.dataSet.trimmed().isEmpty())
                    dataSetIndex(band.dataSet.trimmed(), band.name);
                for (const auto &o : band.children()) {
                    if (o->type() == ObjectType::Memo)
                        memoInfo(static_cast<const Memo &>(*o));
                    else if (o->type() == ObjectType::Barcode)
                        barcodeInfo(static_cast<const Barcode &>(*o));
                    else if (o->type() == ObjectType::CrossTab)
                        crossInfo(static_cast<const CrossTab &>(*o));
                }
            }
        collecting_ = false;
        for (auto &[index, statement] : unread_)
            statement->read(dataSets_[index]);
        // Statements go before connections, since a connection cannot close while it has
        // unfinalized statements. The rows are in memory by now, so the layout itself needs no
        // database.
        unread_.clear();
        connections_.clear();
    }

    // Captures the query name and the quoted field name: Liste."Ad Soyad" gives Liste and Ad
    // Soyad. Angle brackets are not accepted in the query name, so `barcodeInfo` strips them
    // before matching.
    static QRegularExpression fieldPattern() {
        static const QRegularExpression re(
            QStringLiteral(R"re(^\s*([^\s."<>\[\]]+)\s*\.\s*"([^"]*)"\s*$)re"));
        return re;
    }

    // Cuts a memo text at its square brackets. "Sayfa [Page#]/[TotalPages#]" becomes the literal
    // "Sayfa ", Page, the literal "/" and TotalPages. Keywords are matched without regard to case.
    // A bracket with unknown content, or one that is never closed, prints as it was typed.
    std::vector<Segment> parse(const QString &text, const QString &user) {
        std::vector<Segment> segs;
        auto literal = [&](const QString &t) {
            if (t.isEmpty())
                return;
            // Neighbouring literals are merged, so "[x] a", whose bracket is unknown, ends up as
            // one segment and takes the short way through `evaluate`.
            if (!segs.empty() && segs.back().kind == Segment::Literal)
                segs.back().text += t;
            else
                segs.emplace_back(Segment::Literal, t);
        };
        int pos = 0;
        while (pos < text.size()) {
            const int open = text.indexOf(QLatin1Char('['), pos);
            // The first closing bracket ends the expression, so brackets do not nest and a field
            // name cannot contain one.
            const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
            if (open < 0 || close < 0) {
                literal(text.mid(pos));
                break;
            }
            literal(text.mid(pos, open - pos));
            const QString inner = text.mid(open + 1, close - open - 1).trimmed();
            const QString lower = inner.toLower();
            if (lower == QLatin1String("page#"))
                segs.emplace_back(Segment::Page);
            else if (lower == QLatin1String("totalpages#"))
                segs.emplace_back(Segment::TotalPages);
            else if (lower == QLatin1String("date"))
                segs.emplace_back(Segment::Date);
            else if (lower == QLatin1String("time"))
                segs.emplace_back(Segment::Time);
            else if (auto m = fieldPattern().match(inner); m.hasMatch())
                segs.push_back(fieldSegment(m.captured(1), m.captured(2), user));
            else
                literal(text.mid(open, close - open + 1));
            pos = close + 1;
        }
        return segs;
    }

    // Turns a query and field name into indexes, opening the query if needed and marking the
    // column as printed. During `openDataSets` this must happen before the rows are read, or the
    // column would stay null.
    Segment fieldSegment(const QString &set, const QString &field, const QString &user) {
        Segment s(Segment::Field);
        s.dataSet = dataSetIndex(set, user);
        // The reference is taken after `dataSetIndex`, which may append to `dataSets_` and move
        // its elements.
        DataSet &ds = dataSets_[s.dataSet];
        s.column = ds.column(field);
        // The first reference to "Ad" in a sample set with no columns gets index 0, and each row
        // becomes {"Ad"}. A second reference finds that column and adds nothing. `used` does not
        // grow along, which is why it is checked for size below.
        if (s.column < 0 && options_.sampleRows > 0) {
            // Sample rows show the field's name where its value would print.
            s.column = int(ds.columns.size());
            ds.columns << field;
            for (QStringList &row : ds.rows)
                row << field;
        }
        if (s.column < 0)
            throw Error(QStringLiteral("\"%1\": \"%2\" sorgusunda \"%3\" alanı yok").arg(user, set, field));
        if (size_t(s.column) < ds.used.size())
            ds.used[s.column] = true;
        return s;
    }

    struct MemoInfo {
        std::vector<Segment> segments;
        int style = -1;
        bool constant = true; // no field and no page number: same text everywhere
        bool totalPages = false;
    };

    // Made on the first call and cached by the memo's address. The returned reference stays good
    // while other memos are added, because a std::map does not move its entries. Each memo adds
    // one style to the output, even if its text never prints.
    MemoInfo &memoInfo(const Memo &memo) {
        auto it = memos_.find(&memo);
        if (it != memos_.end())
            return it->second;
        MemoInfo info;
        if (design_) {
            if (!memo.text.isEmpty())
                info.segments.emplace_back(Segment::Literal, memo.text);
        } else if (memo.allowExpressions)
            info.segments = parse(memo.text, memo.name);
        else if (!memo.text.isEmpty())
            info.segments.emplace_back(Segment::Literal, memo.text);
        for (const Segment &s : info.segments) {
            // Date and time do not make a text vary, because both come from `options_.now`, which
            // is fixed for the whole run.
            if (s.kind != Segment::Literal && s.kind != Segment::Date && s.kind != Segment::Time)
                info.constant = false;
            if (s.kind == Segment::TotalPages)
                info.totalPages = true;
        }
        TextStyle st;
        st.font = memo.font;
        st.hAlign = memo.hAlign;
        st.vAlign = memo.vAlign;
        st.frame = memo.frame;
        st.fill = memo.fill;
        st.lineHeight = measure_.lineHeight(memo.font);
        info.style = int(out_.styles.size());
        out_.styles.push_back(st);
        return memos_.emplace(&memo, std::move(info)).first->second;
    }

    struct BarcodeInfo {
        std::vector<Segment> segments;
        int textStyle = -1;
    };

    // Resolves the expression once per barcode: <Liste."Kod"> becomes a field reference, <ABC> the
    // literal ABC, and ABC stays as it is. In the designer the expression is kept with its angle
    // brackets.
    BarcodeInfo &barcodeInfo(const Barcode &code) {
        auto it = barcodes_.find(&code);
        if (it != barcodes_.end())
            return it->second;
        BarcodeInfo info;
        // The expression names a field as <table."column">; anything else is
        // the text to encode.
        QString e = code.expression.trimmed();
        if (design_) {
            info.segments.emplace_back(Segment::Literal, e);
        } else if (e.startsWith(QLatin1Char('<')) && e.endsWith(QLatin1Char('>'))) {
            const QString inner = e.mid(1, e.size() - 2);
            if (auto m = fieldPattern().match(inner); m.hasMatch())
                info.segments.push_back(fieldSegment(m.captured(1), m.captured(2), code.name));
            else
                info.segments.emplace_back(Segment::Literal, inner);
        } else {
            info.segments.emplace_back(Segment::Literal, e);
        }
        TextStyle st;
        st.font.size = 8;
        st.hAlign = HAlign::Center;
        st.lineHeight = measure_.lineHeight(st.font);
        info.textStyle = int(out_.styles.size());
        out_.styles.push_back(st);
        return barcodes_.emplace(&code, std::move(info)).first->second;
    }

    // Gives the text for the current cursors and the page now being filled. A different row or
    // page can change the result, so it must be called again after either moves.
    QString evaluate(const std::vector<Segment> &segs) const {
        if (segs.size() == 1 && segs[0].kind == Segment::Literal)
            return segs[0].text;
        QString out;
        for (const Segment &s : segs) {
            switch (s.kind) {
            case Segment::Literal:
                out += s.text;
                break;
            case Segment::Field: {
                const DataSet &ds = dataSets_[s.dataSet];
                // An empty data set has its cursor at 0 but no row 0, so the range check makes its
                // fields print as nothing.
                const int row = cursor_[s.dataSet];
                if (row >= 0 && row < int(ds.rows.size()))
                    out += ds.rows[row][s.column];
                break;
            }
            case Segment::Page:
                // Counts the pages begun so far, the current one included. The count runs on
                // across the template's pages and does not restart at each.
                out += QString::number(out_.pages.size());
                break;
            case Segment::TotalPages:
                out += kTotalPagesMark;
                break;
            case Segment::Date:
                out += options_.now.toString(QStringLiteral("dd.MM.yyyy"));
                break;
            case Segment::Time:
                out += options_.now.toString(QStringLiteral("HH:mm:ss"));
                break;
            }
        }
        return out;
    }

    // ---- bands ----
    struct WrapSource {
        bool wordWrap;
        double width;
    };
    // A band laid out but not yet on a page. Both index lists point into `items`, so items must
    // not be removed or reordered between building and placing.
    struct Built {
        std::vector<Item> items; // relative to the band's top-left corner
        double height = 0;
        // Items whose text waits for the page count, with how to wrap it then.
        std::vector<std::pair<size_t, WrapSource>> totalPages;
        // Memos that reach the band's bottom edge: they grow with the band,
        // so that the frames of a table row stay even when one cell wraps.
        std::vector<size_t> toBottom;
    };

    // Children become items in their stored order. The height starts at the design height and only
    // grows, when an auto-height memo or rich text needs more room.
    Built build(const Band &band) {
        Built b;
        b.height = band.height;
        for (const auto &o : band.children()) {
            switch (o->type()) {
            case ObjectType::Memo: {
                const auto &memo = static_cast<const Memo &>(*o);
                const size_t before = b.items.size();
                buildMemo(memo, b);
                // An empty memo without frame or fill adds no item, so its index is kept only when
                // the list grew. The 0.01 absorbs rounding in the stored positions.
                if (b.items.size() > before && memo.top + memo.height >= band.height - 0.01)
                    b.toBottom.push_back(before);
                break;
            }
            case ObjectType::Barcode:
                buildBarcode(static_cast<const Barcode &>(*o), b);
                break;
            case ObjectType::Picture: {
                const auto &p = static_cast<const Picture &>(*o);
                if (p.image.isNull())
                    break;
                Item it;
                it.kind = Item::Kind::Image;
                it.image = p.image;
                QRectF r(p.left, p.top, p.width, p.height);
                // The picture is scaled to fit and centred in its box: a 200 by 100 image in a 100
                // by 100 box becomes 100 by 50, with 25 free above and below.
                if (p.keepAspectRatio && p.image.width() > 0 && p.image.height() > 0) {
                    QSizeF s = QSizeF(p.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    r = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
                }
                it.rect = r;
                b.items.push_back(std::move(it));
                break;
            }
            case ObjectType::Line: {
                const auto &l = static_cast<const Line &>(*o);
                Item it;
                it.kind = Item::Kind::Line;
                it.rect = QRectF(l.left, l.top, l.width, l.height);
                it.lineWidth = l.lineWidth;
                it.color = l.color;
                b.items.push_back(std::move(it));
                break;
            }
            case ObjectType::Gradient: {
                const auto &g = static_cast<const Gradient &>(*o);
                Item it;
                it.kind = Item::Kind::Gradient;
                it.rect = QRectF(g.left, g.top, g.width, g.height);
                it.color = g.startColor;
                it.endColor = g.endColor;
                it.direction = g.direction;
                b.items.push_back(std::move(it));
                break;
            }
            case ObjectType::RichText: {
                const auto &t = static_cast<const RichText &>(*o);
                // `buildRichText` adds exactly one item, so this index needs no check for an empty
                // result.
                const size_t before = b.items.size();
                buildRichText(t, b);
                if (t.top + t.height >= band.height - 0.01)
                    b.toBottom.push_back(before);
                break;
            }
            case ObjectType::CrossTab:
                // Printed after its band, down the pages (flowCrossTabs); the
                // designer shows where it starts and what it sums.
                if (design_)
                    buildCrossTabPlaceholder(static_cast<const CrossTab &>(*o), b);
                break;
            default:
                break;
            }
        }
        // Done after the last child, when the final height is known. In a band 20 high with two
        // full-height memos, one wrapping to 35, both end at 35.
        if (b.height > band.height)
            for (size_t i : b.toBottom)
                b.items[i].rect.setBottom(b.height);
        return b;
    }

    // Evaluates and wraps the text, then adds one item. A text that is the same everywhere is
    // evaluated once and reused, but is wrapped again at each use.
    void buildMemo(const Memo &memo, Built &b) {
        MemoInfo &info = memoInfo(memo);
        const TextStyle &st = out_.styles[info.style];
        QString text;
        if (info.constant) {
            auto c = constantTexts_.find(&memo);
            if (c == constantTexts_.end())
                c = constantTexts_.emplace(&memo, evaluate(info.segments)).first;
            text = c->second;
        } else {
            text = evaluate(info.segments);
        }
        // An empty text still needs its item when there is a frame or a background to draw.
        if (text.isEmpty() && !st.frame.any() && !st.fill.isValid())
            return;
        Item it;
        it.kind = Item::Kind::Text;
        it.style = info.style;
        it.rect = QRectF(memo.left, memo.top, memo.width, memo.height);
        const double textWidth = std::max(0.0, memo.width - 2 * kGapX);
        bool wide = false;
        it.lines = measure_.wrap(text, st.font, textWidth, memo.wordWrap, &wide);
        // The box grows to hold its lines but never shrinks below the design height. Three lines
        // of height 12 need 36 plus a gap above and below. In the designer the box keeps its drawn
        // size.
        if (memo.autoHeight && !design_) {
            const double need = it.lines.size() * st.lineHeight + 2 * kGapY;
            if (need > it.rect.height())
                it.rect.setHeight(need);
            b.height = std::max(b.height, it.rect.bottom());
        }
        // Clipping is needed when `wrap` reports a line as too wide or the lines are taller than
        // the inside of the box. A box just grown to fit passes thanks to the 0.01.
        it.clip = wide || it.lines.size() * st.lineHeight > it.rect.height() - 2 * kGapY + 0.01;
        // The item is pushed right after this, so the current size is its index. The wrapping
        // inputs are saved because the item itself does not hold them and the text must be wrapped
        // again.
        if (info.totalPages)
            b.totalPages.push_back({b.items.size(), WrapSource{memo.wordWrap, textWidth}});
        b.items.push_back(std::move(it));
    }

    struct RichInfo {
        QStringList lines;
        double height = 0;
        int style = -1;
    };

    // The same text every time it prints: laid out once.
    RichInfo &richInfo(const RichText &t) {
        auto it = richTexts_.find(&t);
        if (it != richTexts_.end())
            return it->second;
        RichInfo info;
        // The layout uses the design width, so the cached height holds for each print of this
        // object. Trailing empty lines are dropped from the plain text but still count in that
        // height.
        const RichLayout layout(t.html, t.width);
        info.lines = layout.plainText().split(QLatin1Char('\n'));
        while (!info.lines.isEmpty() && info.lines.back().isEmpty())
            info.lines.removeLast();
        info.height = layout.height();
        TextStyle st;
        st.frame = t.frame;
        st.fill = t.fill;
        st.lineHeight = measure_.lineHeight(st.font);
        info.style = int(out_.styles.size());
        out_.styles.push_back(st);
        return richTexts_.emplace(&t, std::move(info)).first->second;
    }

    // The item carries both the HTML and its plain lines. An auto-height box takes the cached
    // height when that is more than its design height.
    void buildRichText(const RichText &t, Built &b) {
        const RichInfo &info = richInfo(t);
        Item it;
        it.kind = Item::Kind::RichText;
        it.rect = QRectF(t.left, t.top, t.width, t.height);
        it.html = t.html;
        it.lines = info.lines;
        it.style = info.style;
        if (t.autoHeight && !design_) {
            if (info.height > it.rect.height())
                it.rect.setHeight(info.height);
            b.height = std::max(b.height, it.rect.bottom());
        }
        b.items.push_back(std::move(it));
    }

    void buildCrossTabPlaceholder(const CrossTab &c, Built &b) {
        // One style is made on first use and shared by the placeholders. The index is set before
        // the push, so it names the style about to be added.
        if (placeholderStyle_ < 0) {
            TextStyle st;
            st.font.size = 8;
            st.frame.left = st.frame.top = st.frame.right = st.frame.bottom = true;
            st.frame.color = QColor(0x80, 0x80, 0x80);
            st.fill = QColor(0xF2, 0xF2, 0xF2);
            st.lineHeight = measure_.lineHeight(st.font);
            placeholderStyle_ = int(out_.styles.size());
            out_.styles.push_back(st);
        }
        Item it;
        it.kind = Item::Kind::Text;
        it.style = placeholderStyle_;
        it.rect = QRectF(c.left, c.top, c.width, c.height);
        it.lines = QStringList{c.name, QStringLiteral("%1 × %2").arg(c.rowFields.join(QLatin1Char(',')),
                                                                     c.columnFields.join(QLatin1Char(','))),
                               QStringLiteral("Σ %1").arg(c.cellField)};
        it.clip = true;
        b.items.push_back(std::move(it));
    }

    // ---- cross-tabs ----
    struct CrossInfo {
        int set = -1;
        std::vector<int> rowColumns, columnColumns;
        int cellColumn = -1;
        int header = -1, cell = -1, total = -1; // styles
    };

    // Resolves the fields of a cross-tab to column indexes, in the order the template lists them,
    // and adds its three styles. Because `openDataSets` calls it, these columns are marked before
    // the rows are read.
    CrossInfo &crossInfo(const CrossTab &c) {
        auto it = crossTabs_.find(&c);
        if (it != crossTabs_.end())
            return it->second;
        CrossInfo info;
        info.set = dataSetIndex(c.dataSet, c.name);
        for (const QString &f : c.rowFields)
            info.rowColumns.push_back(fieldSegment(c.dataSet, f, c.name).column);
        for (const QString &f : c.columnFields)
            info.columnColumns.push_back(fieldSegment(c.dataSet, f, c.name).column);
        info.cellColumn = fieldSegment(c.dataSet, c.cellField, c.name).column;
        auto style = [&](bool bold, HAlign align, const QColor &fill) {
            TextStyle st;
            st.font = c.font;
            st.font.bold = st.font.bold || bold;
            st.hAlign = align;
            st.vAlign = VAlign::Center;
            st.frame.left = st.frame.top = st.frame.right = st.frame.bottom = true;
            st.fill = fill;
            st.lineHeight = measure_.lineHeight(st.font);
            out_.styles.push_back(st);
            return int(out_.styles.size()) - 1;
        };
        info.header = style(true, HAlign::Center, QColor(0xE6, 0xE6, 0xE6));
        info.cell = style(false, HAlign::Right, QColor());
        info.total = style(true, HAlign::Right, QColor(0xF2, 0xF2, 0xF2));
        return crossTabs_.emplace(&c, std::move(info)).first->second;
    }

    // One cell of a cross-tab, placed on the current page.
    void placeCell(double x, double w, double h, const QString &text, int style) {
        Item it;
        it.kind = Item::Kind::Text;
        it.style = style;
        it.rect = QRectF(x, y_, w, h);
        // Word wrap is off, so a long heading is clipped and the row keeps its fixed height.
        bool wide = false;
        it.lines = text.isEmpty() ? QStringList()
                                  : measure_.wrap(text, out_.styles[style].font, std::max(0.0, w - 2 * kGapX),
                                                  false, &wide);
        it.clip = wide || it.lines.size() * out_.styles[style].lineHeight > h - 2 * kGapY + 0.01;
        out_.pages.back().items.push_back(std::move(it));
    }

    // Builds a pivot table in two passes over the rows: the first collects the distinct row and
    // column keys in sorted order, the second adds each amount to its cell, its row, its column
    // and the grand total. The table is then written straight to the pages from `y_` down,
    // breaking across pages and, when too wide, into parts one below the other.
    void flowCrossTab(const CrossTab &c, const Page &design) {
        const CrossInfo &info = crossInfo(c);
        const DataSet &ds = dataSets_[info.set];
        auto keyOf = [](const QStringList &row, const std::vector<int> &columns) {
            QStringList k;
            for (int col : columns)
                k << row.value(col);
            return k;
        };
        // Headers in Turkish alphabetical order, numbers by their value.
        QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Keys are compared field by field. Keys the collator finds equal, such as those differing
        // only in case, share one heading, spelled as in the row that came first, because emplace
        // keeps the existing entry.
        auto less = [&](const QStringList &a, const QStringList &b) {
            for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                if (const int r = collator.compare(a[i], b[i]); r != 0)
                    return r < 0;
            return a.size() < b.size();
        };
        std::map<QStringList, int, decltype(less)> rowIndex(less), columnIndex(less);
        for (const QStringList &row : ds.rows) {
            rowIndex.emplace(keyOf(row, info.rowColumns), 0);
            columnIndex.emplace(keyOf(row, info.columnColumns), 0);
        }
        std::vector<QStringList> rowKeys, columnKeys;
        // Walking the map gives the keys in sorted order, so the number stored here is both the
        // index into the sums and the printing position.
        for (auto &[k, i] : rowIndex) {
            i = int(rowKeys.size());
            rowKeys.push_back(k);
        }
        for (auto &[k, i] : columnIndex) {
            i = int(columnKeys.size());
            columnKeys.push_back(k);
        }
        const size_t nr = rowKeys.size(), nc = columnKeys.size();
        // One flat array holds the cells row by row: with 3 columns, row 2 and column 1 are at 2 *
        // 3 + 1 = 7.
        std::vector<double> sums(nr * nc, 0), rowSums(nr, 0), columnSums(nc, 0);
        // Tells a cell no row fell into, which prints blank, from one whose amounts add up to
        // zero, which prints that zero.
        std::vector<bool> filled(nr * nc, false);
        double grand = 0;
        for (const QStringList &row : ds.rows) {
            const size_t r = size_t(rowIndex.at(keyOf(row, info.rowColumns)));
            const size_t col = size_t(columnIndex.at(keyOf(row, info.columnColumns)));
            const double v = parseAmount(row.value(info.cellColumn));
            sums[r * nc + col] += v;
            filled[r * nc + col] = true;
            rowSums[r] += v;
            columnSums[col] += v;
            grand += v;
        }

        const QString totalCaption = QStringLiteral("Toplam");
        const double h = c.cellHeight, hw = c.headerWidth, cw = c.cellWidth;
        const int headerColumns = int(c.rowFields.size());
        const int headerRows = int(c.columnFields.size());
        const double x0 = design.leftMargin + c.left;
        // The columns of the table after the row headers: the data columns and the totals.
        const size_t columns = nc + (c.rowTotals ? 1 : 0);
        const double room = contentWidth(design) - c.left - headerColumns * hw;
        // At least one column goes into a part, even when the room is narrower than a cell, so the
        // loop below advances. The small addition keeps an exact fit from being rounded down. With
        // room 510 and cells 100 wide, 12 columns are split 5, 5 and 2.
        const size_t perPart = size_t(std::max(1.0, std::floor(room / cw + 1e-6)));

        for (size_t first = 0; first < columns; first += perPart) {
            const size_t last = std::min(columns, first + perPart);
            auto header = [&] {
                for (int level = 0; level < headerRows; ++level) {
                    // With several column fields, the heading levels above the last leave one
                    // blank cell over the row headers, and the last level names the row fields.
                    // The totals column has no key, so it shows its caption on the first level and
                    // blanks below.
                    if (level + 1 < headerRows) {
                        placeCell(x0, headerColumns * hw, h, QString(), info.header);
                    } else {
                        for (int f = 0; f < headerColumns; ++f)
                            placeCell(x0 + f * hw, hw, h, c.rowFields[f], info.header);
                    }
                    for (size_t col = first; col < last; ++col) {
                        const QString text = col < nc ? columnKeys[col][level]
                                                      : (level == 0 ? totalCaption : QString());
                        placeCell(x0 + headerColumns * hw + (col - first) * cw, cw, h, text, info.header);
                    }
                    y_ += h;
                }
            };
            if (first > 0)
                y_ += 2 * h; // a gap between the parts of a wide table
            // The headers stay with at least the first row under them.
            ensureSpace(design, (headerRows + 1) * h);
            header();
            auto row = [&](const QStringList &keys, const std::function<double(size_t)> &value,
                           const std::function<bool(size_t)> &shown, int style) {
                // A row that opens a new page gets the headers repeated above it.
                if (ensureSpace(design, h))
                    header();
                for (int f = 0; f < headerColumns; ++f)
                    placeCell(x0 + f * hw, hw, h, keys.value(f), info.header);
                // An index of `nc` or more is the totals column, which the callbacks answer from
                // the row sums or the grand total instead of the cell array.
                for (size_t col = first; col < last; ++col)
                    placeCell(x0 + headerColumns * hw + (col - first) * cw, cw, h,
                              shown(col) ? formatAmount(value(col)) : QString(), col < nc ? style : info.total);
                y_ += h;
            };
            for (size_t r = 0; r < nr; ++r)
                row(
                    rowKeys[r], [&](size_t col) { return col < nc ? sums[r * nc + col] : rowSums[r]; },
                    [&](size_t col) { return col >= nc || filled[r * nc + col]; }, info.cell);
            // The caption is the only key, so the remaining row header cells come out blank. Each
            // part of a wide table ends with its own totals row.
            if (c.columnTotals)
                row(
                    QStringList{totalCaption}, [&](size_t col) { return col < nc ? columnSums[col] : grand; },
                    [](size_t) { return true; }, info.total);
        }
    }

    // The cross-tabs of a band just placed at `top`, each from where it
    // stands in the band; what follows the band goes under the last of them.
    void flowCrossTabs(const Band &band, const Page &design, double top) {
        // The page count is noted so that a page break can be told afterwards.
        const size_t page = out_.pages.size();
        const double bandBottom = y_;
        bool any = false;
        for (const auto &o : band.children()) {
            if (o->type() != ObjectType::CrossTab)
                continue;
            const auto &c = static_cast<const CrossTab &>(*o);
            // The first table starts at its own offset: a band placed at 100 with a table at 10
            // starts it at 110. Later ones go two cell heights under the end of the one before,
            // whatever their design position.
            y_ = any || out_.pages.size() != page ? y_ + 2 * c.cellHeight : top + c.top;
            any = true;
            flowCrossTab(c, design);
        }
        // On the same page, what follows must also clear the band itself. After a page break the
        // band's bottom belongs to an earlier page, so the end of the last table counts alone.
        if (any && out_.pages.size() == page)
            y_ = std::max(y_, bandBottom);
        else if (!any)
            y_ = bandBottom;
    }

    static bool hasCrossTab(const Band &band) {
        for (const auto &o : band.children())
            if (o->type() == ObjectType::CrossTab)
                return true;
        return false;
    }

    // The readable text takes a strip at the bottom and the bars get the rest: in a box 40 high
    // with a strip of 12, the bars are 28 high. When nothing is left above the strip, the text
    // prints alone. An empty value prints nothing.
    void buildBarcode(const Barcode &code, Built &b) {
        BarcodeInfo &info = barcodeInfo(code);
        const QString value = evaluate(info.segments);
        const TextStyle &ts = out_.styles[info.textStyle];
        QRectF area(code.left, code.top, code.width, code.height);
        if (code.showText && !value.isEmpty()) {
            Item t;
            t.kind = Item::Kind::Text;
            t.style = info.textStyle;
            t.rect = QRectF(area.left(), area.bottom() - ts.lineHeight - kGapY, area.width(),
                            ts.lineHeight + kGapY);
            t.lines = QStringList{value};
            area.setBottom(t.rect.top());
            b.items.push_back(std::move(t));
        }
        if (value.isEmpty() || area.height() <= 0)
            return;
        Item it;
        it.kind = Item::Kind::Bars;
        it.rect = area;
        it.bars = bars(value);
        if (it.bars)
            b.items.push_back(std::move(it));
    }

    // Encodes a value as Code 128 and caches the bars by value. A failed encoding is cached as
    // null too, so it is not tried again for each row.
    std::shared_ptr<const std::vector<QRectF>> bars(const QString &value) {
        auto cached = barsCache_.find(value);
        if (cached != barsCache_.end())
            return cached.value();
        std::shared_ptr<const std::vector<QRectF>> result;
        zint_symbol *sym = ZBarcode_Create();
        sym->symbology = BARCODE_CODE128;
        sym->input_mode = UNICODE_MODE;
        // Turns off the encoder's own caption, since `buildBarcode` adds the text as a separate
        // item.
        sym->show_hrt = 0;
        const QByteArray data = value.toUtf8();
        const int rc = ZBarcode_Encode_and_Buffer_Vector(
            sym, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
        // A value Code 128 cannot carry prints as its text alone.
        if (rc < ZINT_ERROR && sym->vector && sym->vector->width > 0 && sym->vector->height > 0) {
            auto v = std::make_shared<std::vector<QRectF>>();
            // Bars are stored as fractions of the symbol's size, so a cached set fits a box of any
            // size. In a symbol 110 wide, a bar at 11 is stored at 0.1.
            const double w = sym->vector->width, h = sym->vector->height;
            for (const zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
                v->emplace_back(r->x / w, r->y / h, r->width / w, r->height / h);
            result = std::move(v);
        }
        // Frees the symbol along with its rectangles, which is why they were copied out above.
        ZBarcode_Delete(sym);
        barsCache_.emplace(value, result);
        return result;
    }

    // ---- pages ----
    void place(Built &b, double x, double y) {
        // Moves the band's items onto the current page, so a Built can be placed once and must be
        // built again for another page.
        PreparedPage &page = out_.pages.back();
        // Recorded before the items are appended, while the page's item count is still the offset
        // of the band's first item: item 3 of a band placed on a page with 12 items becomes item
        // 15.
        for (const auto &[index, source] : b.totalPages)
            pendingTotals_.push_back({out_.pages.size() - 1, page.items.size() + index, source});
        for (Item &it : b.items) {
            it.rect.translate(x, y);
            page.items.push_back(std::move(it));
        }
    }

    // Adds a page, prints the title on the first one and the page header, and sets the limits for
    // the content. The page is added before any band is built, so that [Page#] in them gives the
    // new number. Fields in the header and footer take the row the cursor is on when the page
    // starts.
    void newPage(const Page &design, bool first) {
        PreparedPage p;
        p.size = design.size();
        out_.pages.push_back(std::move(p));
        y_ = design.topMargin;
        if (first && title_) {
            Built t = build(*title_);
            place(t, design.leftMargin, y_);
            y_ += t.height;
        }
        if (header_) {
            Built h = build(*header_);
            place(h, design.leftMargin, y_);
            y_ += h.height;
        }
        contentTop_ = y_;
        // Built now because its height decides where the content must stop; `finishPage` places it
        // later.
        footerItems_ = footer_ ? build(*footer_) : Built{};
        bottom_ = design.size().height() - design.bottomMargin - footerItems_.height;
    }

    void finishPage(const Page &design) {
        if (footer_)
            place(footerItems_, design.leftMargin, bottom_);
    }

    // Starts a new page when `height` does not fit above the page footer;
    // true when it did. A band taller than a whole page is placed anyway.
    bool ensureSpace(const Page &design, double height) {
        // The second condition keeps a band too tall for a fresh page from asking for new pages
        // without end. With the limit at 800 and `y_` at 780, a band of height 30 moves to the
        // next page, but not if `y_` is still at the top of the content.
        if (y_ + height > bottom_ + 0.001 && y_ > contentTop_ + 0.001) {
            finishPage(design);
            newPage(design, false);
            return true;
        }
        return false;
    }

    // Looks for [Page#] only. The total count is a placeholder at this stage and reads the same on
    // whichever page the band lands.
    bool usesPageNumber(const Band &band) {
        for (const auto &o : band.children())
            if (o->type() == ObjectType::Memo)
                for (const Segment &s : memoInfo(static_cast<const Memo &>(*o)).segments)
                    if (s.kind == Segment::Page)
                        return true;
        return false;
    }

    static double contentWidth(const Page &p) { return p.size().width() - p.leftMargin - p.rightMargin; }
    // A width set in the template wins; otherwise the content width is shared out after the gaps.
    // With width 190, 3 columns and gap 5, each is (190 - 10) / 3 = 60.
    static double columnWidth(const Band &master, double width) {
        const int cols = master.columns;
        return master.columnWidth > 0 ? master.columnWidth : (width - master.columnGap * (cols - 1)) / cols;
    }

    // Prints one template page as as many output pages as its data needs: the data bands in their
    // stored order, then the summary. For title, header, footer and summary the first band of the
    // kind counts and later ones are ignored.
    void layoutPage(const Page &design) {
        title_ = header_ = footer_ = summary_ = nullptr;
        std::vector<const Band *> masters;
        for (const auto &c : design.children()) {
            const auto *band = static_cast<const Band *>(c.get());
            switch (band->bandType) {
            case BandType::ReportTitle:
                if (!title_)
                    title_ = band;
                break;
            case BandType::PageHeader:
                if (!header_)
                    header_ = band;
                break;
            case BandType::PageFooter:
                if (!footer_)
                    footer_ = band;
                break;
            case BandType::ReportSummary:
                if (!summary_)
                    summary_ = band;
                break;
            case BandType::MasterData:
                masters.push_back(band);
                break;
            }
        }
        newPage(design, true);
        const double width = contentWidth(design);
        for (const Band *master : masters) {
            int set = -1;
            // A data band without a data set prints once. One whose query returned no rows does
            // not print at all.
            size_t rows = 1;
            if (!master->dataSet.trimmed().isEmpty()) {
                set = dataSetIndex(master->dataSet.trimmed(), master->name);
                rows = dataSets_[set].rows.size();
            }
            const int cols = master->columns;
            const double colWidth = columnWidth(*master, width);
            const bool crossTabs = hasCrossTab(*master);
            // Each pass prints one line of side-by-side labels: 7 rows in 3 columns give 0-2, 3-5
            // and 6. `columns` must be at least 1, or the loop does not advance.
            for (size_t first = 0; first < rows; first += cols) {
                std::vector<Built> group;
                double height = 0;
                // Sets the cursor before each build, since the fields read the row from it. The
                // line is as high as its tallest label. It starts from scratch each time, so it
                // can be run again after a page break.
                auto buildGroup = [&] {
                    group.clear();
                    height = 0;
                    for (size_t r = first; r < std::min(rows, first + cols); ++r) {
                        if (set >= 0)
                            cursor_[set] = int(r);
                        group.push_back(build(*master));
                        height = std::max(height, group.back().height);
                    }
                };
                buildGroup();
                // A row that prints the page number is built again on its new page.
                if (ensureSpace(design, height) && usesPageNumber(*master))
                    buildGroup();
                for (size_t c = 0; c < group.size(); ++c)
                    place(group[c], design.leftMargin + c * (colWidth + master->columnGap), y_);
                // The band's top is kept because its cross-tabs are positioned from there, after
                // `y_` has moved past the band.
                const double top = y_;
                y_ += height;
                if (crossTabs)
                    flowCrossTabs(*master, design, top);
            }
            // Bands printed later, such as the summary, then see the first row of this set again.
            if (set >= 0)
                cursor_[set] = 0;
        }
        if (summary_) {
            Built s = build(*summary_);
            // The summary is built before its page is settled, so one showing the page number is
            // built again when it moves to a new page.
            if (ensureSpace(design, s.height) && usesPageNumber(*summary_))
                s = build(*summary_);
            place(s, design.leftMargin, y_);
            const double top = y_;
            y_ += s.height;
            flowCrossTabs(*summary_, design, top);
        }
        finishPage(design);
    }

    // Puts the page count in place of the mark and wraps again, as the number may be longer than
    // the single character it replaces: with 12 pages, "3/" and the mark become "3/12". The boxes
    // keep their size, since the items around them are already placed, and a clip set earlier
    // stays set.
    void finishTotalPages() {
        const QString total = QString::number(out_.pages.size());
        for (const auto &p : pendingTotals_) {
            Item &it = out_.pages[p.page].items[p.item];
            QString text = it.text();
            text.replace(kTotalPagesMark, total);
            bool wide = false;
            it.lines =
                measure_.wrap(text, out_.styles[it.style].font, p.source.width, p.source.wordWrap, &wide);
            it.clip = it.clip || wide;
        }
    }

    const Report &report_;
    const PrepareOptions &options_;
    const bool design_;
    PreparedReport out_;
    TextMeasure measure_;

    // Declared before `unread_` on purpose of order: members are destroyed in reverse, so when an
    // error leaves `openDataSets` early, the waiting statements are finalized before their
    // connections close.
    std::map<QString, std::unique_ptr<Connection>> connections_;
    bool collecting_ = false;
    std::vector<std::pair<int, std::unique_ptr<Connection::Statement>>> unread_;
    std::vector<DataSet> dataSets_;
    // The current row of each data set, with the same indexes as `dataSets_`; both must grow
    // together.
    std::vector<int> cursor_;
    std::map<const Memo *, MemoInfo> memos_;
    std::map<const Memo *, QString> constantTexts_;
    std::map<const Barcode *, BarcodeInfo> barcodes_;
    std::map<const RichText *, RichInfo> richTexts_;
    std::map<const CrossTab *, CrossInfo> crossTabs_;
    int placeholderStyle_ = -1;
    // A null entry means the value could not be encoded.
    QHash<QString, std::shared_ptr<const std::vector<QRectF>>> barsCache_;

    // Holds positions rather than pointers, because the page and item lists still grow while the
    // layout runs.
    struct PendingTotal {
        size_t page, item;
        WrapSource source;
    };
    std::vector<PendingTotal> pendingTotals_;

    // The special bands of the template page being laid out; null when it has none of that kind.
    const Band *title_ = nullptr, *header_ = nullptr, *footer_ = nullptr, *summary_ = nullptr;
    Built footerItems_;
    // `y_` is where the next band goes, `contentTop_` the place just under the title and header,
    // and `bottom_` the top of the footer, all measured on the current page.
    double y_ = 0, contentTop_ = 0, bottom_ = 0;
};

} // namespace

// Throws an Error when a query, database, file or field the template refers to is missing or
// cannot be read; there is no partial result.
PreparedReport prepare(const Report &report, const PrepareOptions &options) {
    return Layout(report, options).run();
}

// The options are plain defaults that live until the layout is done, which is as long as the
// Layout refers to them.
DesignLayout layoutDesign(const Report &report) {
    const PrepareOptions options;
    return Layout(report, options, true).runDesign();
}

} // namespace rapor

/*
 * Turns XML report templates into a tree of owned objects and back, and offers calls to load,
 * save, search and extend that tree. Reader goes through the XML once, front to back, and leaves
 * the conversion and checking of attribute values to Attributes, which throws Error on what it
 * cannot accept. Writer walks the tree and omits a number of values that equal their default, so
 * its defaults and those of Reader have to agree. Report::load puts file access and decryption in
 * front of Reader, and Report::save puts encryption and file writing behind Writer. Loose band
 * objects travel through the same object code under a root element of their own.
 */
#include "Report.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cerrno>
#include <functional>

namespace rapor {

namespace {

// Millimetres, upright, with the shorter side first. Reader looks a size up by name, Writer looks
// the name up by size, so both the names and the pairs of measures must stay unique.
constexpr PaperSize kPapers[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}};

// Indexed by the numeric value of BandType in both directions: Reader casts the position found
// here to BandType, Writer and bandTypeName cast the type to a position. The order must follow the
// enum, and the loop in readPage counts these five entries by hand.
const char *const kBandElements[] = {"ReportTitle", "PageHeader", "MasterData", "PageFooter",
                                     "ReportSummary"};

// Gives a length with at most three decimals and no padding: 12.5 becomes "12.500" and then
// "12.5". The decimal sign is a point whatever the locale, which is what Attributes::num parses.
QString number(double v) {
    QString s = QString::number(v, 'f', 3);
    // Stops at the decimal point, so zeros before it survive: "100.000" shrinks to "100." and then
    // to "100", not to "1".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative value such as -0.0001 is rounded to "-0.000" and trimmed to "-0"; the sign
    // is dropped here.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Gives the form #RRGGBB in capitals, so pure red is written as #FF0000.
QString colorText(const QColor &c) {
    return c.name(QColor::HexRgb).toUpper();
}

// Reads the attributes of one element and refuses those the format does not
// know, so that a typing error in a hand-edited template is reported, not
// silently ignored.
class Attributes {
  public:
    // Takes its own copy of the attributes, element name and line number. The reader may therefore
    // move on, as it does when element text is read, and a later fail still reports the line of
    // the start tag.
    Attributes(const QXmlStreamReader &r, const QString &origin)
        : attrs_(r.attributes()), element_(r.name().toString()), line_(r.lineNumber()), origin_(origin) {}

    // Does not count as a use. An attribute that is only tested with has and never fetched is
    // still refused by finish.
    bool has(const char *name) const { return attrs_.hasAttribute(QLatin1String(name)); }
    // Records the name as known before looking it up. The other getters go through here or insert
    // the name themselves, and finish depends on that record.
    QString text(const char *name, const QString &def = {}) {
        used_.insert(QLatin1String(name));
        return has(name) ? attrs_.value(QLatin1String(name)).toString() : def;
    }
    double num(const char *name, double def) {
        if (!has(name)) {
            used_.insert(QLatin1String(name));
            return def;
        }
        QString t = text(name).trimmed();
        // Accepts a decimal comma as well, so "12,5" and "12.5" both give 12.5. There is no
        // grouping of thousands: "1.234,5" turns into "1.234.5" and is refused.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("%1 bir sayı olmalı: \"%2\"").arg(QLatin1String(name), text(name)));
        return v;
    }
    // Parses as a decimal number first and then demands a whole one: "3.0" gives 3, while 2.5
    // differs from its truncated value 2 and is refused.
    int integer(const char *name, int def) {
        const double v = num(name, def);
        if (v != static_cast<int>(v))
            fail(QStringLiteral("%1 bir tam sayı olmalı").arg(QLatin1String(name)));
        return static_cast<int>(v);
    }
    // Takes true, false, 1 and 0 in either letter case. Anything else, an empty value included, is
    // an error and does not fall back to def.
    bool flag(const char *name, bool def) {
        if (!has(name)) {
            used_.insert(QLatin1String(name));
            return def;
        }
        const QString t = text(name).trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return false;
        fail(QStringLiteral("%1 \"true\" ya da \"false\" olmalı").arg(QLatin1String(name)));
        return def;
    }
    QColor color(const char *name, const QColor &def) {
        if (!has(name)) {
            used_.insert(QLatin1String(name));
            return def;
        }
        const QString t = text(name).trimmed();
        // "none" gives an invalid QColor, which stands for no colour. It is tested before the
        // parse because the validity check below would reject it.
        if (t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return {};
        QColor c(t);
        if (!c.isValid())
            fail(QStringLiteral("%1 geçerli bir renk değil: \"%2\"").arg(QLatin1String(name), t));
        return c;
    }
    // Maps a word to its enum value through one of the tables in this file, ignoring case. N is
    // deduced from the table, so a new row is accepted, and listed in the error text, without a
    // change here.
    template <class E, size_t N>
    E choice(const char *name, const std::pair<const char *, E> (&options)[N], E def) {
        if (!has(name)) {
            used_.insert(QLatin1String(name));
            return def;
        }
        const QString t = text(name).trimmed();
        QStringList names;
        for (const auto &o : options) {
            if (t.compare(QLatin1String(o.first), Qt::CaseInsensitive) == 0)
                return o.second;
            names << QLatin1String(o.first);
        }
        fail(QStringLiteral("%1 şunlardan biri olmalı: %2")
                 .arg(QLatin1String(name), names.join(QStringLiteral(", "))));
        return def;
    }
    // Throws for the first attribute that no getter asked for. It has to run after the last getter
    // of an element, otherwise a valid attribute read later would be reported as unknown.
    void finish() const {
        for (const auto &a : attrs_)
            if (!used_.contains(a.name().toString()))
                fail(QStringLiteral("<%1> öğesinde bilinmeyen özellik: %2")
                         .arg(element_, a.name().toString()));
    }
    [[noreturn]] void fail(const QString &what) const {
        throw Error(QStringLiteral("%1, satır %2: %3").arg(origin_).arg(line_).arg(what));
    }

  private:
    QXmlStreamAttributes attrs_;
    QString element_;
    qint64 line_;
    QString origin_;
    QSet<QString> used_;
};

// The rows of this table, of kVAligns and of kDirections must stand in the order of their enums,
// starting at value 0. Reader searches them by name, but Writer uses the enum value as an index,
// so a swapped row would write the wrong word.
constexpr std::pair<const char *, HAlign> kHAligns[] = {
    {"Left", HAlign::Left}, {"Center", HAlign::Center}, {"Right", HAlign::Right}};
constexpr std::pair<const char *, VAlign> kVAligns[] = {
    {"Top", VAlign::Top}, {"Center", VAlign::Center}, {"Bottom", VAlign::Bottom}};
constexpr std::pair<const char *, bool> kOrientations[] = {{"Portrait", false}, {"Landscape", true}};

// Collects the sides from a comma separated list: "Left, Top" sets two of them. "None" adds
// nothing and does not clear sides named beside it, and a missing or empty Frame leaves all as
// Frame sets them.
Frame readFrame(Attributes &a) {
    Frame f;
    const QString sides = a.text("Frame").trimmed();
    for (const QString &part : sides.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString s = part.trimmed().toLower();
        if (s == QLatin1String("all"))
            f.left = f.top = f.right = f.bottom = true;
        else if (s == QLatin1String("left"))
            f.left = true;
        else if (s == QLatin1String("top"))
            f.top = true;
        else if (s == QLatin1String("right"))
            f.right = true;
        else if (s == QLatin1String("bottom"))
            f.bottom = true;
        else if (s != QLatin1String("none"))
            a.fail(QStringLiteral("Frame şunlardan oluşmalı: All, Left, Top, Right, Bottom, None"));
    }
    // Width and colour are read whether or not a side was named, which matches Writer, where they
    // are kept without sides.
    f.width = a.num("FrameWidth", f.width);
    f.color = a.color("FrameColor", f.color);
    return f;
}

constexpr std::pair<const char *, GradientDirection> kDirections[] = {
    {"Horizontal", GradientDirection::Horizontal},
    {"Vertical", GradientDirection::Vertical},
    {"ForwardDiagonal", GradientDirection::ForwardDiagonal},
    {"BackwardDiagonal", GradientDirection::BackwardDiagonal}};

// Starts from a default Font, so an absent attribute keeps the value of that type. Writer::font
// compares with the same default object to decide what it may omit.
Font readFont(Attributes &o) {
    Font f;
    f.family = o.text("FontName", f.family);
    f.size = o.num("FontSize", f.size);
    if (f.size <= 0)
        o.fail(QStringLiteral("FontSize sıfırdan büyük olmalı"));
    f.bold = o.flag("Bold", false);
    f.italic = o.flag("Italic", false);
    f.underline = o.flag("Underline", false);
    f.color = o.color("FontColor", f.color);
    return f;
}

// Splits a comma separated list, trims the names and drops blank ones: "Region, ,City" gives
// Region and City. A field name can therefore not contain a comma, which is also the separator
// Writer joins them with.
QStringList fieldList(Attributes &o, const char *name) {
    QStringList out;
    for (const QString &f : o.text(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!f.trimmed().isEmpty())
            out << f.trimmed();
    return out;
}

// Missing measures count as 0. Left and Top may be negative, so an object can start outside its
// parent, but a negative size is refused.
void readGeometry(Attributes &a, Placed &p) {
    p.left = a.num("Left", 0);
    p.top = a.num("Top", 0);
    p.width = a.num("Width", 0);
    p.height = a.num("Height", 0);
    if (p.width < 0 || p.height < 0)
        a.fail(QStringLiteral("Width ve Height eksi olamaz"));
}

// Recursive descent over the XML, one method for each level. Every method that reads an element
// must leave the reader on its end tag, since readNextStartElement in the caller continues from
// there with the next sibling. Trouble is reported by exception, and the unique_ptr owners then
// free the partly built tree.
class Reader {
  public:
    Reader(const QByteArray &xml, const QString &origin) : r_(xml), origin_(origin) {}

    std::unique_ptr<Report> read() {
        // Passes over the XML declaration, comments and the like until the root element. A parse
        // error also ends the loop and is told apart just below.
        while (!r_.atEnd() && !r_.isStartElement())
            r_.readNext();
        if (r_.hasError() || !r_.isStartElement())
            failXml();
        if (r_.name() != QLatin1String("Report"))
            failHere(QStringLiteral("bir rapor şablonu değil (kök öğe <Report> olmalı)"));
        auto report = std::make_unique<Report>();
        {
            Attributes a(r_, origin_);
            report->name = a.text("Name");
            // A template without Version is taken as version 1. Any other number is refused before
            // the pages are touched.
            const int version = a.integer("Version", 1);
            if (version != 1)
                a.fail(QStringLiteral("bu sürüm okunamıyor: %1").arg(version));
            a.finish();
        }
        // Returns false at the end tag of <Report> and also after a parse error, hence the
        // hasError check behind the loop. The nested loops have no check of their own: after an
        // error they all run out and control comes back here.
        while (r_.readNextStartElement()) {
            const auto n = r_.name();
            if (n == QLatin1String("DataPage")) {
                // Works because readDataPage adds its page to the report before reading the
                // children, so a second <DataPage> element finds the first.
                if (report->dataPage())
                    failHere(QStringLiteral("bir şablonda tek bir <DataPage> olabilir"));
                readDataPage(*report);
            } else if (n == QLatin1String("Page")) {
                readPage(*report);
            } else {
                unknown();
            }
        }
        if (r_.hasError())
            failXml();
        return report;
    }

    // A fragment <Objects>...</Objects> of band objects.
    std::vector<std::unique_ptr<Object>> readFragment() {
        while (!r_.atEnd() && !r_.isStartElement())
            r_.readNext();
        if (r_.hasError() || !r_.isStartElement())
            failXml();
        if (r_.name() != QLatin1String("Objects"))
            failHere(QStringLiteral("şablon nesneleri değil (kök öğe <Objects> olmalı)"));
        // A temporary parent, needed because readObjects adds to an Object. Its band type has no
        // effect on what is read.
        Band holder(BandType::MasterData);
        readObjects(holder);
        if (r_.hasError())
            failXml();
        std::vector<std::unique_ptr<Object>> out;
        // Taking the front child again and again empties the holder in order. take also clears the
        // parent pointer, so none of the returned objects points at the holder once it is
        // destroyed.
        while (!holder.children().empty())
            out.push_back(holder.take(holder.children().front().get()));
        return out;
    }

  private:
    void readDataPage(Report &report) {
        auto page = std::make_unique<DataPage>();
        Attributes a(r_, origin_);
        page->name = a.text("Name");
        a.finish();
        // The report owns the page from here on; dp is only a borrowed pointer for adding the
        // children.
        DataPage *dp = report.add(std::move(page));
        while (r_.readNextStartElement()) {
            if (r_.name() == QLatin1String("Database")) {
                auto db = std::make_unique<Database>();
                Attributes d(r_, origin_);
                db->name = d.text("Name");
                db->databaseName = d.text("DatabaseName");
                db->loginPrompt = d.flag("LoginPrompt", false);
                db->connected = d.flag("Connected", false);
                d.finish();
                dp->add(std::move(db));
                // Moves to the end tag and ignores whatever the element contains. Query needs no
                // such call, because reading its text already ends on the end tag.
                r_.skipCurrentElement();
            } else if (r_.name() == QLatin1String("Query")) {
                auto q = std::make_unique<Query>();
                Attributes d(r_, origin_);
                q->name = d.text("Name");
                q->database = d.text("Database");
                d.finish();
                q->sql = text();
                dp->add(std::move(q));
            } else {
                unknown();
            }
        }
    }

    void readPage(Report &report) {
        auto page = std::make_unique<Page>();
        Attributes a(r_, origin_);
        page->name = a.text("Name");
        // The named size is applied first and explicit measures override it one by one: Paper="A4"
        // with PaperWidth="200" gives 200 by 297. With neither, the defaults of Page remain.
        if (a.has("Paper")) {
            const QString paper = a.text("Paper").trimmed();
            bool found = false;
            for (const auto &p : kPapers)
                if (paper.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
                    page->paperWidth = p.width;
                    page->paperHeight = p.height;
                    found = true;
                }
            if (!found)
                a.fail(QStringLiteral(
                           "bilinmeyen kâğıt: \"%1\" (A3, A4, A5, Letter ya da PaperWidth/PaperHeight)")
                           .arg(paper));
        }
        page->paperWidth = a.num("PaperWidth", page->paperWidth);
        page->paperHeight = a.num("PaperHeight", page->paperHeight);
        page->landscape = a.choice("Orientation", kOrientations, false);
        page->leftMargin = a.num("LeftMargin", page->leftMargin);
        page->topMargin = a.num("TopMargin", page->topMargin);
        page->rightMargin = a.num("RightMargin", page->rightMargin);
        page->bottomMargin = a.num("BottomMargin", page->bottomMargin);
        if (page->paperWidth <= 0 || page->paperHeight <= 0)
            a.fail(QStringLiteral("kâğıt ölçüleri sıfırdan büyük olmalı"));
        // Compares with the shorter side, so the result does not depend on the orientation. On A4,
        // side margins of 100 and 110 add up to 210 and are refused, since nothing would be left
        // to print on.
        if (page->leftMargin + page->rightMargin >= std::min(page->paperWidth, page->paperHeight))
            a.fail(QStringLiteral("kenar boşlukları kâğıttan geniş"));
        a.finish();
        Page *p = report.add(std::move(page));
        while (r_.readNextStartElement()) {
            // Finds the element name in kBandElements; the index is the band type. unknown throws,
            // so -1 never reaches the cast.
            int kind = -1;
            for (int i = 0; i < 5; ++i)
                if (r_.name() == QLatin1String(kBandElements[i]))
                    kind = i;
            if (kind < 0)
                unknown();
            readBand(*p, static_cast<BandType>(kind));
        }
    }

    void readBand(Page &page, BandType type) {
        auto band = std::make_unique<Band>(type);
        Attributes a(r_, origin_);
        band->name = a.text("Name");
        band->height = a.num("Height", band->height);
        if (band->height < 0)
            a.fail(QStringLiteral("Height eksi olamaz"));
        // These attributes are asked for on this band type only. On any other band finish
        // therefore reports them as unknown.
        if (type == BandType::MasterData) {
            band->dataSet = a.text("DataSet");
            band->columns = a.integer("Columns", 1);
            band->columnWidth = a.num("ColumnWidth", 0);
            band->columnGap = a.num("ColumnGap", 0);
            if (band->columns < 1 || band->columns > 50)
                a.fail(QStringLiteral("Columns 1 ile 50 arasında olmalı"));
        }
        a.finish();
        readObjects(*page.add(std::move(band)));
    }

    // The objects of a band, up to the end of the current element.
    void readObjects(Object &b) {
        while (r_.readNextStartElement()) {
            const auto n = r_.name();
            Attributes o(r_, origin_);
            if (n == QLatin1String("Memo")) {
                auto m = std::make_unique<Memo>();
                m->name = o.text("Name");
                readGeometry(o, *m);
                m->font = readFont(o);
                m->hAlign = o.choice("HAlign", kHAligns, HAlign::Left);
                m->vAlign = o.choice("VAlign", kVAligns, VAlign::Top);
                m->frame = readFrame(o);
                m->fill = o.color("Fill", QColor());
                m->wordWrap = o.flag("WordWrap", true);
                m->autoHeight = o.flag("AutoHeight", false);
                m->allowExpressions = o.flag("AllowExpressions", true);
                o.finish();
                m->text = text();
                b.add(std::move(m));
            } else if (n == QLatin1String("Barcode")) {
                auto c = std::make_unique<Barcode>();
                c->name = o.text("Name");
                readGeometry(o, *c);
                // The attribute may be left out, but if given it must equal Barcode::Code128.
                // Writer puts it out every time.
                c->barType = o.integer("BarType", Barcode::Code128);
                if (c->barType != Barcode::Code128)
                    o.fail(QStringLiteral("desteklenen tek barkod türü 5 (Code 128)"));
                c->expression = o.text("Expression");
                c->showText = o.flag("ShowText", true);
                o.finish();
                b.add(std::move(c));
                r_.skipCurrentElement();
            } else if (n == QLatin1String("Picture")) {
                auto p = std::make_unique<Picture>();
                p->name = o.text("Name");
                readGeometry(o, *p);
                p->keepAspectRatio = o.flag("KeepAspectRatio", true);
                o.finish();
                // The element text is Base64 of an image file, in a format that loadFromData
                // recognises. Characters outside the Base64 alphabet, such as line breaks, are
                // skipped by the decoder.
                const QByteArray data = QByteArray::fromBase64(text().toLatin1());
                // No data is allowed and leaves the image null. For data that is no image, o still
                // holds the line of the start tag, although the reader is already at the end tag.
                if (!data.isEmpty() && !p->image.loadFromData(data))
                    o.fail(QStringLiteral("resim verisi okunamadı"));
                b.add(std::move(p));
            } else if (n == QLatin1String("Line")) {
                auto l = std::make_unique<Line>();
                l->name = o.text("Name");
                // Read one by one and not through readGeometry, so a line may have a negative
                // width or height and run left or up from its starting point.
                l->left = o.num("Left", 0);
                l->top = o.num("Top", 0);
                l->width = o.num("Width", 0);
                l->height = o.num("Height", 0);
                l->lineWidth = o.num("LineWidth", l->lineWidth);
                l->color = o.color("Color", l->color);
                o.finish();
                b.add(std::move(l));
                r_.skipCurrentElement();
            } else if (n == QLatin1String("Gradient")) {
                auto g = std::make_unique<Gradient>();
                g->name = o.text("Name");
                readGeometry(o, *g);
                g->startColor = o.color("StartColor", g->startColor);
                g->endColor = o.color("EndColor", g->endColor);
                g->direction = o.choice("Direction", kDirections, GradientDirection::Horizontal);
                o.finish();
                b.add(std::move(g));
                r_.skipCurrentElement();
            } else if (n == QLatin1String("RichText")) {
                auto t = std::make_unique<RichText>();
                t->name = o.text("Name");
                readGeometry(o, *t);
                t->autoHeight = o.flag("AutoHeight", false);
                t->frame = readFrame(o);
                t->fill = o.color("Fill", QColor());
                o.finish();
                t->html = text();
                b.add(std::move(t));
            } else if (n == QLatin1String("CrossTab")) {
                auto c = std::make_unique<CrossTab>();
                c->name = o.text("Name");
                readGeometry(o, *c);
                c->dataSet = o.text("DataSet").trimmed();
                // Separators alone, as in ",", give an empty list, which the check further down
                // refuses just like a missing attribute.
                c->rowFields = fieldList(o, "RowFields");
                c->columnFields = fieldList(o, "ColumnFields");
                c->cellField = o.text("CellField").trimmed();
                c->rowTotals = o.flag("RowTotals", true);
                c->columnTotals = o.flag("ColumnTotals", true);
                c->headerWidth = o.num("HeaderWidth", c->headerWidth);
                c->cellWidth = o.num("CellWidth", c->cellWidth);
                c->cellHeight = o.num("CellHeight", c->cellHeight);
                c->font = readFont(o);
                // These four have no usable default: the table needs its data set, at least one
                // row field, one column field and a value field. The totals and measures may be
                // omitted.
                if (c->dataSet.isEmpty() || c->rowFields.isEmpty() || c->columnFields.isEmpty() ||
                    c->cellField.isEmpty())
                    o.fail(QStringLiteral("DataSet, RowFields, ColumnFields ve CellField yazılmalı"));
                if (c->headerWidth <= 0 || c->cellWidth <= 0 || c->cellHeight <= 0)
                    o.fail(QStringLiteral("HeaderWidth, CellWidth ve CellHeight sıfırdan büyük olmalı"));
                o.finish();
                b.add(std::move(c));
                r_.skipCurrentElement();
            } else {
                unknown();
            }
        }
    }

    // Reads the text of the current element and stops on its end tag, so the caller must not skip
    // the element afterwards. A child element inside the text is an error, not silently dropped.
    // Must be called while the reader is still on the start tag.
    QString text() {
        const QString t = r_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r_.hasError())
            failXml();
        return t;
    }

    [[noreturn]] void unknown() { failHere(QStringLiteral("bilinmeyen öğe <%1>").arg(r_.name().toString())); }
    // Reports the line the reader has reached, whereas Attributes::fail reports the one remembered
    // from the start tag.
    [[noreturn]] void failHere(const QString &what) {
        throw Error(QStringLiteral("%1, satır %2: %3").arg(origin_).arg(r_.lineNumber()).arg(what));
    }
    [[noreturn]] void failXml() {
        // An input with no bytes ends at offset 0 on the first line. That case gets a plain
        // message that the file is empty, in place of the parser's wording; all other errors pass
        // the parser's text on.
        if (r_.error() == QXmlStreamReader::PrematureEndOfDocumentError && r_.lineNumber() <= 1 &&
            r_.characterOffset() == 0)
            throw Error(QStringLiteral("%1: dosya boş, bir rapor şablonu değil").arg(origin_));
        failHere(QStringLiteral("XML okunamadı: %1").arg(r_.errorString()));
    }

    QXmlStreamReader r_;
    QString origin_;
};

// Writes the tree in the form Reader accepts. An omitted attribute comes back as Reader's default,
// so changing a default on one side alone would change templates on the next load. The device is
// borrowed and must be open and outlive the Writer.
class Writer {
  public:
    explicit Writer(QIODevice *out) : w_(out) {
        w_.setAutoFormatting(true);
        w_.setAutoFormattingIndent(2);
    }

    void writeFragment(const std::vector<const Object *> &objects) {
        w_.writeStartDocument();
        w_.writeStartElement(QStringLiteral("Objects"));
        for (const Object *o : objects)
            writeObject(*o);
        w_.writeEndElement();
        w_.writeEndDocument();
    }

    void write(const Report &report) {
        w_.writeStartDocument();
        w_.writeStartElement(QStringLiteral("Report"));
        if (!report.name.isEmpty())
            w_.writeAttribute(QStringLiteral("Name"), report.name);
        w_.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
        for (const auto &child : report.children()) {
            // The cast below relies on a report having only data pages and pages as direct
            // children.
            if (child->type() == ObjectType::DataPage)
                writeDataPage(static_cast<const DataPage &>(*child));
            else
                writePage(static_cast<const Page &>(*child));
        }
        w_.writeEndElement();
        w_.writeEndDocument();
    }

  private:
    void attr(const char *name, const QString &v) { w_.writeAttribute(QLatin1String(name), v); }
    // An int argument such as Columns lands here too and is written without decimals. A bool would
    // also convert to double and come out as 1 or 0, which is why flag exists.
    void attr(const char *name, double v) { attr(name, number(v)); }
    void flag(const char *name, bool v) { attr(name, v ? QStringLiteral("true") : QStringLiteral("false")); }
    void nameAttr(const Object &o) {
        if (!o.name.isEmpty())
            attr("Name", o.name);
    }
    void geometry(const Placed &p) {
        attr("Left", p.left);
        attr("Top", p.top);
        attr("Width", p.width);
        attr("Height", p.height);
    }

    // Names only what differs from a default Font. The three style flags are written only when
    // set, since readFont falls back to false for them.
    void font(const Font &f) {
        const Font def;
        if (f.family != def.family)
            attr("FontName", f.family);
        if (f.size != def.size)
            attr("FontSize", f.size);
        if (f.bold)
            flag("Bold", true);
        if (f.italic)
            flag("Italic", true);
        if (f.underline)
            flag("Underline", true);
        if (f.color != def.color)
            attr("FontColor", colorText(f.color));
    }
    void frame(const Frame &f) {
        const Frame def;
        if (f.any()) {
            QStringList sides;
            // Four sides are shortened to "All"; otherwise the names are joined, as in "Left,Top",
            // and readFrame takes both forms.
            if (f.left && f.top && f.right && f.bottom) {
                sides << QStringLiteral("All");
            } else {
                if (f.left)
                    sides << QStringLiteral("Left");
                if (f.top)
                    sides << QStringLiteral("Top");
                if (f.right)
                    sides << QStringLiteral("Right");
                if (f.bottom)
                    sides << QStringLiteral("Bottom");
            }
            attr("Frame", sides.join(QLatin1Char(',')));
        }
        // Kept without sides too: a width or colour given before the sides is not lost.
        if (f.width != def.width)
            attr("FrameWidth", f.width);
        if (f.color != def.color)
            attr("FrameColor", colorText(f.color));
    }
    // A colour that may be "none".
    void optionalColor(const char *name, const QColor &c) {
        attr(name, c.isValid() ? colorText(c) : QStringLiteral("none"));
    }

    void writeDataPage(const DataPage &page) {
        w_.writeStartElement(QStringLiteral("DataPage"));
        nameAttr(page);
        for (const auto &child : page.children()) {
            // Whatever is not a Database is treated as a Query, so a data page must hold no other
            // type.
            if (child->type() == ObjectType::Database) {
                const auto &db = static_cast<const Database &>(*child);
                w_.writeEmptyElement(QStringLiteral("Database"));
                nameAttr(db);
                attr("DatabaseName", db.databaseName);
                flag("LoginPrompt", db.loginPrompt);
                flag("Connected", db.connected);
            } else {
                const auto &q = static_cast<const Query &>(*child);
                w_.writeStartElement(QStringLiteral("Query"));
                nameAttr(q);
                attr("Database", q.database);
                w_.writeCharacters(q.sql);
                w_.writeEndElement();
            }
        }
        w_.writeEndElement();
    }

    void writePage(const Page &page) {
        w_.writeStartElement(QStringLiteral("Page"));
        nameAttr(page);
        bool named = false;
        // Compares with a relative tolerance, because measures such as 215.9 are not exact in
        // binary. The order of the sides counts: 210 by 297 is written as A4, but 297 by 210
        // matches no row and is written as PaperWidth and PaperHeight.
        for (const auto &p : kPapers)
            if (qFuzzyCompare(p.width, page.paperWidth) && qFuzzyCompare(p.height, page.paperHeight)) {
                attr("Paper", QLatin1String(p.name));
                named = true;
            }
        if (!named) {
            attr("PaperWidth", page.paperWidth);
            attr("PaperHeight", page.paperHeight);
        }
        attr("Orientation", page.landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
        attr("LeftMargin", page.leftMargin);
        attr("TopMargin", page.topMargin);
        attr("RightMargin", page.rightMargin);
        attr("BottomMargin", page.bottomMargin);
        for (const auto &child : page.children())
            writeBand(static_cast<const Band &>(*child));
        w_.writeEndElement();
    }

    void writeBand(const Band &band) {
        w_.writeStartElement(QLatin1String(kBandElements[static_cast<int>(band.bandType)]));
        nameAttr(band);
        attr("Height", band.height);
        // The same condition as in readBand. Writing these attributes on another band type would
        // make the file unreadable, as finish refuses them there.
        if (band.bandType == BandType::MasterData) {
            if (!band.dataSet.isEmpty())
                attr("DataSet", band.dataSet);
            if (band.columns != 1)
                attr("Columns", band.columns);
            // Kept when set, also on a band of one column, so that nothing given is lost.
            if (band.columns != 1 || band.columnWidth != 0)
                attr("ColumnWidth", band.columnWidth);
            if (band.columns != 1 || band.columnGap != 0)
                attr("ColumnGap", band.columnGap);
        }
        for (const auto &child : band.children())
            writeObject(*child);
        w_.writeEndElement();
    }

    void writeObject(const Object &o) {
        switch (o.type()) {
        case ObjectType::Memo: {
            const auto &m = static_cast<const Memo &>(o);
            w_.writeStartElement(QStringLiteral("Memo"));
            nameAttr(m);
            geometry(m);
            font(m.font);
            if (m.hAlign != HAlign::Left)
                attr("HAlign", QLatin1String(kHAligns[static_cast<int>(m.hAlign)].first));
            if (m.vAlign != VAlign::Top)
                attr("VAlign", QLatin1String(kVAligns[static_cast<int>(m.vAlign)].first));
            frame(m.frame);
            if (m.fill.isValid())
                attr("Fill", colorText(m.fill));
            // Flags with a default of true are written only when false, and those with a default
            // of false only when true, in line with the fallbacks in readObjects.
            if (!m.wordWrap)
                flag("WordWrap", false);
            if (m.autoHeight)
                flag("AutoHeight", true);
            if (!m.allowExpressions)
                flag("AllowExpressions", false);
            w_.writeCharacters(m.text);
            w_.writeEndElement();
            break;
        }
        case ObjectType::Barcode: {
            const auto &c = static_cast<const Barcode &>(o);
            w_.writeEmptyElement(QStringLiteral("Barcode"));
            nameAttr(c);
            geometry(c);
            attr("BarType", c.barType);
            attr("Expression", c.expression);
            if (!c.showText)
                flag("ShowText", false);
            break;
        }
        case ObjectType::Picture: {
            const auto &p = static_cast<const Picture &>(o);
            w_.writeStartElement(QStringLiteral("Picture"));
            nameAttr(p);
            geometry(p);
            if (!p.keepAspectRatio)
                flag("KeepAspectRatio", false);
            if (!p.image.isNull()) {
                // The picture is encoded as PNG whatever format it was loaded from, so pixels are
                // kept without loss but the original file bytes are not. A null image leaves the
                // element empty, which Reader accepts.
                QByteArray png;
                QBuffer buf(&png);
                buf.open(QIODevice::WriteOnly);
                p.image.save(&buf, "PNG");
                w_.writeCharacters(QString::fromLatin1(png.toBase64()));
            }
            w_.writeEndElement();
            break;
        }
        case ObjectType::Line: {
            const auto &l = static_cast<const Line &>(o);
            w_.writeEmptyElement(QStringLiteral("Line"));
            nameAttr(l);
            geometry(l);
            attr("LineWidth", l.lineWidth);
            // Omitting black relies on black being the colour a new Line starts with, because
            // Reader keeps that one when the attribute is absent.
            if (l.color != QColor(Qt::black))
                attr("Color", colorText(l.color));
            break;
        }
        case ObjectType::Gradient: {
            const auto &g = static_cast<const Gradient &>(o);
            w_.writeEmptyElement(QStringLiteral("Gradient"));
            nameAttr(g);
            geometry(g);
            optionalColor("StartColor", g.startColor);
            optionalColor("EndColor", g.endColor);
            attr("Direction", QLatin1String(kDirections[static_cast<int>(g.direction)].first));
            break;
        }
        case ObjectType::RichText: {
            const auto &t = static_cast<const RichText &>(o);
            w_.writeStartElement(QStringLiteral("RichText"));
            nameAttr(t);
            geometry(t);
            if (t.autoHeight)
                flag("AutoHeight", true);
            frame(t.frame);
            if (t.fill.isValid())
                attr("Fill", colorText(t.fill));
            w_.writeCharacters(t.html);
            w_.writeEndElement();
            break;
        }
        case ObjectType::CrossTab: {
            const auto &c = static_cast<const CrossTab &>(o);
            w_.writeEmptyElement(QStringLiteral("CrossTab"));
            nameAttr(c);
            geometry(c);
            attr("DataSet", c.dataSet);
            // Joined with the comma that fieldList splits on. The data set, the field lists and
            // the value field are written even when empty.
            attr("RowFields", c.rowFields.join(QLatin1Char(',')));
            attr("ColumnFields", c.columnFields.join(QLatin1Char(',')));
            attr("CellField", c.cellField);
            if (!c.rowTotals)
                flag("RowTotals", false);
            if (!c.columnTotals)
                flag("ColumnTotals", false);
            attr("HeaderWidth", c.headerWidth);
            attr("CellWidth", c.cellWidth);
            attr("CellHeight", c.cellHeight);
            font(c.font);
            break;
        }
        default:
            break;
        }
    }

    QXmlStreamWriter w_;
};

void walk(const Object &o, const std::function<bool(Object &)> &visit) {
    for (const auto &child : o.children()) {
        if (visit(*child))
            return;
        walk(*child, visit);
    }
}

} // namespace

// Takes ownership and sets the parent. An index past the end is clamped, so index 99 in a list of
// three appends. The child must not be null. The returned pointer stays valid while the object
// lives, since later inserts move only the owning pointers, not the object.
Object *Object::insert(size_t index, std::unique_ptr<Object> child) {
    child->parent_ = this;
    Object *p = child.get();
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
    return p;
}

// Hands ownership back to the caller, with the parent cleared so that the object can be inserted
// elsewhere. Only direct children are found; for any other pointer the result is null and nothing
// changes.
std::unique_ptr<Object> Object::take(const Object *child) {
    const int i = indexOf(child);
    if (i < 0)
        return nullptr;
    std::unique_ptr<Object> out = std::move(children_[i]);
    // The slot was emptied by the move above, so erasing it does not destroy the object.
    children_.erase(children_.begin() + i);
    out->parent_ = nullptr;
    return out;
}

// Compares addresses, not names or contents, and gives -1 for an object that is not a direct
// child.
int Object::indexOf(const Object *child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return int(i);
    return -1;
}

// The objects are only read and stay with their owners. The result is a complete XML document that
// objectsFromXml takes back, in the order given.
QByteArray objectsToXml(const std::vector<const Object *> &objects) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    Writer(&buf).writeFragment(objects);
    return out;
}

// There is no file path here, so "pano" stands in its place in error messages. The returned
// objects have no parent and belong to the caller.
std::vector<std::unique_ptr<Object>> objectsFromXml(const QByteArray &xml) {
    return Reader(xml, QStringLiteral("pano")).readFragment();
}

// A view of the static table, valid for the whole run of the program.
std::span<const PaperSize> paperSizes() {
    return kPapers;
}

QString bandTypeName(BandType type) {
    return QLatin1String(kBandElements[static_cast<int>(type)]);
}

// The smallest useful tree: one data page and one page without bands. The name "Data" is what a
// caller passes as parent to createDatabase and createQuery on such a report.
std::unique_ptr<Report> Report::createDefault() {
    auto r = std::make_unique<Report>();
    r->add(std::make_unique<DataPage>())->name = QStringLiteral("Data");
    r->add(std::make_unique<Page>())->name = QStringLiteral("Page1");
    return r;
}

std::unique_ptr<Report> Report::load(const QString &path, const PasswordPrompt &askPassword) {
    // Never through a link, never a pipe or a device: a template another
    // user put there is refused in words, and nothing waits on it.
    QString why;
    const std::optional<QByteArray> read = SafeFile::readFile(path, &why);
    // If no reason was given, the message falls back to that of a file that does not exist.
    if (!read)
        throw Error(why.isEmpty() ? SafeFile::diskError(path, ENOENT) : why);
    const QByteArray &data = *read;
    // Decided by the content, not by the file name, so a plain template is opened without asking
    // for a password.
    if (!isEncryptedTemplate(data))
        return fromXml(data, path);
    if (!askPassword)
        throw Error(QStringLiteral("%1 şifreli bir şablon; şifresi sorulmadan açılamaz.").arg(path));
    const std::optional<QString> password = askPassword(path);
    // No answer means the user gave up. It has its own exception type so that the caller can tell
    // it from a failure. An empty string is still an answer and goes on to decryptTemplate.
    if (!password)
        throw Cancelled();
    return fromXml(decryptTemplate(data, *password, path), path);
}

std::unique_ptr<Report> Report::fromXml(const QByteArray &xml, const QString &origin) {
    // The origin only serves to name the source in error messages; without one, a general word is
    // used.
    return Reader(xml, origin.isEmpty() ? QStringLiteral("şablon") : origin).read();
}

QByteArray Report::toXml() const {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    Writer(&buf).write(*this);
    return out;
}

// An empty password means a plain file. The data is complete in memory before writing starts, so
// an exception while it is built leaves the file untouched.
void Report::save(const QString &path, const QString &password) const {
    const QByteArray data = password.isEmpty() ? toXml() : encryptTemplate(toXml(), password);
    QString why;
    if (!SafeFile::writeFile(path, data, &why))
        throw Error(why);
}

// Searches everything below the report, ignoring case, and gives null if no name matches. The
// report's own name is not considered. The pointer is borrowed from the tree.
Object *Report::findObject(const QString &name) const {
    Object *found = nullptr;
    walk(*this, [&](Object &o) {
        if (o.name.compare(name, Qt::CaseInsensitive) == 0) {
            found = &o;
            return true;
        }
        return false;
    });
    return found;
}

namespace {
// Looks the parent up by name and reports a missing object and one of the wrong type with
// different messages. The type check must come before the cast, because findObject may return any
// kind of object.
DataPage *dataParent(const Report &r, const QString &parent) {
    Object *o = r.findObject(parent);
    if (!o)
        throw Error(QStringLiteral("şablonda \"%1\" sayfası yok").arg(parent));
    if (o->type() != ObjectType::DataPage)
        throw Error(QStringLiteral("\"%1\" bir veri sayfası değil").arg(parent));
    return static_cast<DataPage *>(o);
}
} // namespace

// The name is set as given, without a check whether it is already in use. If the parent is missing
// or of the wrong type, Error is thrown, the report stays as it was and the new object is freed.
Database *Report::createDatabase(const QString &parent, const QString &name) {
    auto db = std::make_unique<Database>();
    db->name = name;
    return dataParent(*this, parent)->add(std::move(db));
}

Query *Report::createQuery(const QString &parent, const QString &name) {
    auto q = std::make_unique<Query>();
    q->name = name;
    return dataParent(*this, parent)->add(std::move(q));
}

// Gives the first data page, or null if there is none. Reader refuses a second one in a template.
DataPage *Report::dataPage() const {
    for (const auto &c : children())
        if (c->type() == ObjectType::DataPage)
            return static_cast<DataPage *>(c.get());
    return nullptr;
}

// Borrowed pointers in document order. They can be used to change the pages although the method is
// const, and they become invalid once a page is removed and destroyed.
std::vector<Page *> Report::pages() const {
    std::vector<Page *> out;
    for (const auto &c : children())
        if (c->type() == ObjectType::Page)
            out.push_back(static_cast<Page *>(c.get()));
    return out;
}

// Looks only at the direct children of the page that dataPage returns, passing over databases.
// Without a data page the list is empty.
std::vector<Query *> Report::queries() const {
    std::vector<Query *> out;
    if (const DataPage *dp = dataPage())
        for (const auto &c : dp->children())
            if (c->type() == ObjectType::Query)
                out.push_back(static_cast<Query *>(c.get()));
    return out;
}

} // namespace rapor

#pragma once
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

// The report-template model: a report holds one data page ("Data") with the
// database and query objects, and printable pages with bands; bands hold the
// memos, barcodes, pictures and lines. Every length is in millimetres, every
// font size in points. Templates are XML files (see docs/sablon-bicimi.md).
namespace rapor {

// A template that cannot be read, an object that is missing, a query that
// fails: the text is shown to the user as it is.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString &text) : std::runtime_error(text.toStdString()), text_(text) {}
    QString text() const { return text_; }

  private:
    QString text_;
};

enum class ObjectType {
    Report, DataPage, Page, Database, Query, Band, Memo, Barcode, Picture, Line, Gradient, RichText, CrossTab
};
enum class BandType { ReportTitle, PageHeader, MasterData, PageFooter, ReportSummary };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct Font {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool operator==(const Font &) const = default;
};

struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 0.5; // points
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
    bool operator==(const Frame &) const = default;
};

// The user gave up: a password not given, an export cancelled. Nothing was
// opened or written; there is nothing to show.
class Cancelled : public Error {
  public:
    Cancelled() : Error(QStringLiteral("vazgeçildi")) {}
};

// Asks for an encrypted template's password; nullopt when the user gives up.
using PasswordPrompt = std::function<std::optional<QString>(const QString &path)>;

class Object {
  public:
    virtual ~Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    ObjectType type() const { return type_; }
    Object *parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>> &children() const { return children_; }
    template <class T> T *add(std::unique_ptr<T> child) {
        child->parent_ = this;
        T *p = child.get();
        children_.push_back(std::move(child));
        return p;
    }
    // Puts a child at `index` (at the end when past it); a taken child can go
    // back in, so that pointers to it stay good across an undo.
    Object *insert(size_t index, std::unique_ptr<Object> child);
    // Takes a child out, with ownership; nullptr when it is not a child.
    std::unique_ptr<Object> take(const Object *child);
    // The child's place among the children, or -1.
    int indexOf(const Object *child) const;

    QString name;

  protected:
    explicit Object(ObjectType type) : type_(type) {}

  private:
    ObjectType type_;
    Object *parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
};

// An object placed in a band; its position is relative to the band.
class Placed : public Object {
  public:
    double left = 0, top = 0, width = 0, height = 0;

  protected:
    using Object::Object;
};

class Memo : public Placed {
  public:
    Memo() : Placed(ObjectType::Memo) {}
    QString text;
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    Frame frame;
    QColor fill; // invalid = transparent
    bool wordWrap = true;
    bool autoHeight = false;
    // Off: the text prints as written, brackets and all (texts a program
    // writes into a memo are never read as field references).
    bool allowExpressions = true;
};

class Barcode : public Placed {
  public:
    Barcode() : Placed(ObjectType::Barcode) {}
    static constexpr int Code128 = 5;
    int barType = Code128;
    QString expression;
    bool showText = true;
};

class Picture : public Placed {
  public:
    Picture() : Placed(ObjectType::Picture) {}
    QImage image;
    bool keepAspectRatio = true;
};

// A straight line from (left, top) to (left + width, top + height).
class Line : public Placed {
  public:
    Line() : Placed(ObjectType::Line) {}
    double lineWidth = 0.5; // points
    QColor color = Qt::black;
};

// A rectangle filled from one colour to another.
enum class GradientDirection { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal };
class Gradient : public Placed {
  public:
    Gradient() : Placed(ObjectType::Gradient) {}
    QColor startColor = Qt::white;
    QColor endColor = Qt::black;
    GradientDirection direction = GradientDirection::Horizontal;
};

// Formatted text (bold, italic, colours, sizes, paragraphs) kept as HTML, laid
// out in its rectangle; with `autoHeight` it grows, and its band with it, like
// a memo.
class RichText : public Placed {
  public:
    RichText() : Placed(ObjectType::RichText) {}
    QString html;
    bool autoHeight = false;
    Frame frame;
    QColor fill; // invalid = transparent
};

// A table made from a data set's rows: one header column per row field, one
// header row per column field, in each cell the sum of `cellField` over the
// rows with that row and column, and the totals of rows and columns. It runs
// down the page from where it stands and over as many pages as it needs; a
// table wider than the page is printed in parts, each with the row headers.
class CrossTab : public Placed {
  public:
    CrossTab() : Placed(ObjectType::CrossTab) {}
    QString dataSet;
    QStringList rowFields, columnFields;
    QString cellField;
    bool rowTotals = true, columnTotals = true;
    double headerWidth = 30; // each row header column
    double cellWidth = 25, cellHeight = 6;
    Font font;
};

class Band : public Object {
  public:
    explicit Band(BandType bandType) : Object(ObjectType::Band), bandType(bandType) {}
    BandType bandType;
    double height = 10;
    QString dataSet;        // master data only: the query whose rows it repeats for
    int columns = 1;        // master data only: rows laid side by side (label sheets)
    double columnWidth = 0; // 0 = the page width shared out evenly
    double columnGap = 0;
};

class Page : public Object {
  public:
    Page() : Object(ObjectType::Page) {}
    double paperWidth = 210, paperHeight = 297; // portrait dimensions
    bool landscape = false;
    double leftMargin = 10, topMargin = 10, rightMargin = 10, bottomMargin = 10;
    QSizeF size() const {
        return landscape ? QSizeF(paperHeight, paperWidth) : QSizeF(paperWidth, paperHeight);
    }
};

class DataPage : public Object {
  public:
    DataPage() : Object(ObjectType::DataPage) {}
};

// The one connection a template may hold: the report table file, read only.
class Database : public Object {
  public:
    Database() : Object(ObjectType::Database) {}
    bool loginPrompt = false;
    QString databaseName; // the file; a relative name is looked up in the program folder
    bool connected = false;
};

class Query : public Object {
  public:
    Query() : Object(ObjectType::Query) {}
    QString sql;
    QString database; // name of the database object
};

class Report : public Object {
  public:
    Report() : Object(ObjectType::Report) {}

    // The report object's own design before a template is loaded: data page
    // "Data" and an empty A4 page "Page1".
    static std::unique_ptr<Report> createDefault();

    // Throws Error with the file name and, for a malformed file, the line.
    // Only a regular file is read, never through a link (SafeFile::readFile).
    // An encrypted template asks `askPassword` for its password; when it
    // gives none, Cancelled is thrown. Without a way to ask, or with a wrong
    // password, Error is thrown.
    static std::unique_ptr<Report> load(const QString &path, const PasswordPrompt &askPassword = {});
    static std::unique_ptr<Report> fromXml(const QByteArray &xml, const QString &origin = {});
    // With a password the file is written encrypted (see EncryptedTemplate).
    // Written whole in one step, never through a link nor into anything but a
    // regular file (SafeFile::writeFile); Error with the file's name when not.
    void save(const QString &path, const QString &password = {}) const;
    QByteArray toXml() const;

    // Any object of the report by name, without regard to case; nullptr when absent.
    Object *findObject(const QString &name) const;
    template <class T> T *find(const QString &name) const { return dynamic_cast<T *>(findObject(name)); }

    // Creates an object under the page, the data page or the band named `parent`.
    Database *createDatabase(const QString &parent, const QString &name);
    Query *createQuery(const QString &parent, const QString &name);

    DataPage *dataPage() const;
    std::vector<Page *> pages() const;
    std::vector<Query *> queries() const;
};

QString bandTypeName(BandType type);

// The papers a template names by name (Paper="A4"), in portrait dimensions.
struct PaperSize {
    const char *name;
    double width, height;
};
std::span<const PaperSize> paperSizes();

// Objects of a band (memos, barcodes, pictures, lines) as an XML fragment in
// the template's own form, and back: copy and paste between templates.
// Reading throws Error like a template that cannot be read.
QByteArray objectsToXml(const std::vector<const Object *> &objects);
std::vector<std::unique_ptr<Object>> objectsFromXml(const QByteArray &xml);

// A template kept encrypted with a password: a fixed mark, the key
// derivation's limits and salt, a nonce, and the template's XML sealed with
// XChaCha20-Poly1305 under a key made from the password with Argon2id. The
// file holds nothing of the template in clear.
bool isEncryptedTemplate(const QByteArray &data);
QByteArray encryptTemplate(const QByteArray &xml, const QString &password);
// Throws Error when the password is wrong or the file is damaged.
QByteArray decryptTemplate(const QByteArray &data, const QString &password, const QString &origin);

} // namespace rapor

/*
 * Joins several complete PDF files into one by working on their text. Each part is first split
 * along its cross-reference table into numbered objects, and its catalog, page tree and page list
 * are found. The first part then keeps its object numbers, while the others are renumbered to
 * follow it and their pages are appended to its page tree. A new cross-reference table and trailer
 * close the result. A part that does not have the expected plain layout makes the whole join
 * return an empty array, so the caller never gets a partial file.
 */
#include "PdfJoin.h"

#include <QList>
#include <QSet>

#include <cstring>
#include <map>

namespace rapor {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    // The NUL character is caught by isSpace first; strchr would otherwise match it against the
    // string's own terminator.
    return isSpace(c) || std::strchr("()<>[]{}/%", c) != nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void skipSpace(const QByteArray &d, qsizetype &pos) {
    while (pos < d.size() && isSpace(d[pos]))
        ++pos;
}

// A whole number at `pos`, after any white space; `pos` moves past it.
bool readNumber(const QByteArray &d, qsizetype &pos, qint64 &value) {
    skipSpace(d, pos);
    const qsizetype start = pos;
    value = 0;
    // At most twelve digits are taken, so the value cannot overflow. A longer run still has a
    // digit at `pos` and is refused below.
    while (pos < d.size() && isDigit(d[pos]) && pos - start < 12)
        value = value * 10 + (d[pos++] - '0');
    return pos > start && (pos == d.size() || !isDigit(d[pos]));
}

// "n g R" at `pos`: the object it names, `pos` moved past the R.
bool readReference(const QByteArray &d, qsizetype &pos, qint64 &number) {
    // Works on a copy, so a failed attempt leaves `pos` where it was and the caller can go on from
    // there.
    qsizetype p = pos;
    qint64 generation = 0;
    if (!readNumber(d, p, number) || p >= d.size() || !isSpace(d[p]) || !readNumber(d, p, generation))
        return false;
    skipSpace(d, p);
    // The R must stand alone: "7 0 R/Next" is a reference, "7 0 Rx" is not.
    if (p >= d.size() || d[p] != 'R' || (p + 1 < d.size() && !isDelimiter(d[p + 1])))
        return false;
    pos = p + 1;
    return true;
}

// The object the entry `key` of a dictionary's text names; 0 when none.
int referenceOf(const QByteArray &text, const char *key) {
    qsizetype k = text.indexOf(key);
    while (k >= 0) {
        qsizetype pos = k + qsizetype(std::strlen(key));
        qint64 n = 0;
        // A longer name that merely begins with the key is passed over. The first whole match
        // decides, and gives 0 if its value is not a reference.
        if (pos < text.size() && isDelimiter(text[pos]))
            return readReference(text, pos, n) ? int(n) : 0;
        k = text.indexOf(key, pos);
    }
    return 0;
}

// Only the head is ever rewritten. Stream data is binary and could hold bytes that look like
// references, so it is kept apart and copied unchanged.
struct Object {
    QByteArray head; // "n 0 obj" and the dictionary, up to a stream's data
    QByteArray rest; // the stream's keyword, its data and "endobj", as written
};

// One parsed file. A `root`, `info` or `pages` of 0 means none was found; `kids` holds the page
// objects' numbers in page order.
struct Part {
    QByteArray preamble; // the header line and the binary marker
    std::map<int, Object> objects;
    int root = 0, info = 0, pages = 0;
    QList<int> kids;
};

// Where an object's stream keyword starts; the object's size when it has none.
qsizetype streamStart(const QByteArray &span) {
    for (qsizetype k = span.indexOf("stream"); k > 0; k = span.indexOf("stream", k + 6)) {
        const char before = span[k - 1], after = k + 6 < span.size() ? span[k + 6] : '\0';
        // What stands around the word matters: "endstream" has a 'd' before it and is skipped, as
        // is the word inside running text with no line end after it.
        if ((before == '>' || isSpace(before)) && (after == '\r' || after == '\n'))
            return k;
    }
    return span.size();
}

// Where the page tree's list of pages opens and closes.
bool kidsArray(const QByteArray &tree, qsizetype &open, qsizetype &close) {
    const qsizetype kids = tree.indexOf("/Kids");
    open = kids < 0 ? -1 : tree.indexOf('[', kids);
    close = open < 0 ? -1 : tree.indexOf(']', open);
    // Both are -1 when the list is missing, so this one comparison also covers a bracket that was
    // not found.
    return close > open;
}

// Fills `part` from one file and returns false on anything it does not recognise; `part` may then
// be half filled. The start offset must lead to the word "xref", so a file with a cross-reference
// stream is refused.
bool parsePart(const QByteArray &d, Part &part) {
    const qsizetype sx = d.lastIndexOf("startxref");
    qsizetype pos = sx + 9;
    qint64 xref = 0;
    if (sx < 0 || !readNumber(d, pos, xref) || xref <= 0 || xref >= sx || d.mid(xref, 4) != "xref")
        return false;
    pos = xref + 4;
    // Keyed by offset rather than number, because the end of an object is found from the next one
    // in the file.
    std::map<qint64, int> byOffset;
    for (;;) {
        skipSpace(d, pos);
        if (pos >= sx)
            return false;
        if (d.mid(pos, 7) == "trailer")
            break;
        // Each section starts with its first object number and a count: "4 3" is followed by the
        // entries of objects 4, 5 and 6.
        qint64 first = 0, count = 0;
        if (!readNumber(d, pos, first) || !readNumber(d, pos, count) || count > 8'000'000)
            return false;
        for (qint64 i = 0; i < count; ++i) {
            qint64 offset = 0, generation = 0;
            if (!readNumber(d, pos, offset) || !readNumber(d, pos, generation))
                return false;
            skipSpace(d, pos);
            if (pos >= sx)
                return false;
            const char type = d[pos++];
            if (type == 'n') {
                // The joined file writes generation 0 throughout, so other generations are
                // refused. So are two objects at the same offset, which could not be told apart.
                if (offset <= 0 || offset >= xref || generation != 0 || byOffset.count(offset))
                    return false;
                byOffset[offset] = int(first + i);
            } else if (type != 'f') {
                return false;
            }
        }
    }
    const QByteArray trailer = d.mid(pos, sx - pos);
    part.root = referenceOf(trailer, "/Root");
    part.info = referenceOf(trailer, "/Info");
    if (byOffset.empty() || part.root <= 0)
        return false;
    part.preamble = d.left(byOffset.begin()->first);
    if (!part.preamble.startsWith("%PDF-"))
        return false;
    // Objects follow one another: each runs to where the next one starts.
    for (auto it = byOffset.begin(); it != byOffset.end(); ++it) {
        const auto next = std::next(it);
        // The last object ends at the table. With offsets 15 and 120 and the table at 300, the
        // spans are 15 to 119 and 120 to 299.
        const QByteArray span = d.mid(it->first, (next == byOffset.end() ? xref : next->first) - it->first);
        qsizetype q = 0;
        qint64 n = 0, generation = 0;
        // The number written at the offset must agree with the table, or the references would be
        // mapped to the wrong objects.
        if (!readNumber(span, q, n) || n != it->second || !readNumber(span, q, generation) || generation != 0)
            return false;
        skipSpace(span, q);
        if (span.mid(q, 3) != "obj" || !span.contains("endobj"))
            return false;
        const qsizetype s = streamStart(span);
        part.objects[it->second] = Object{span.left(s), span.mid(s)};
    }
    const auto root = part.objects.find(part.root);
    if (root == part.objects.end())
        return false;
    part.pages = referenceOf(root->second.head, "/Pages");
    const auto pages = part.objects.find(part.pages);
    if (pages == part.objects.end())
        return false;
    // A single level of pages, as this program's writer makes them.
    const QByteArray &tree = pages->second.head;
    qsizetype open = 0, close = 0;
    if (!kidsArray(tree, open, close))
        return false;
    for (qsizetype p = open + 1; p < close;) {
        skipSpace(tree, p);
        if (p >= close)
            break;
        qint64 kid = 0;
        if (!readReference(tree, p, kid))
            return false;
        const auto page = part.objects.find(int(kid));
        // The line break in the pattern keeps out "/Type /Pages", so a nested page tree is refused
        // instead of losing its pages.
        if (page == part.objects.end() || !page->second.head.contains("/Type /Page\n"))
            return false;
        part.kids << int(kid);
    }
    return !part.kids.isEmpty();
}

// The object's text with its own number and the objects it names renumbered;
// false when it names an object the part does not have. Strings are copied
// as they are.
bool renumber(const QByteArray &head, const std::map<int, int> &numbers, QByteArray &out) {
    auto mapped = [&](qint64 n) {
        const auto it = numbers.find(int(n));
        return it == numbers.end() ? -1 : it->second;
    };
    out.clear();
    out.reserve(head.size() + 16);
    qsizetype i = 0;
    qint64 own = 0;
    // This also moves `i` past at least one digit, which is what lets the loop look at head[i -
    // 1].
    if (!readNumber(head, i, own) || mapped(own) < 0)
        return false;
    out += QByteArray::number(mapped(own));
    while (i < head.size()) {
        const char c = head[i];
        if (c == '(') { // a literal string, with its nested brackets and escapes
            int depth = 0;
            const qsizetype start = i;
            for (; i < head.size(); ++i) {
                // Skips the escaped character, so that "\(" and "\)" do not change the depth.
                if (head[i] == '\\') {
                    ++i;
                    continue;
                }
                if (head[i] == '(')
                    ++depth;
                else if (head[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
            out += head.mid(start, i - start);
            continue;
        }
        qsizetype p = i;
        qint64 n = 0;
        // A number counts only from its first digit and after a delimiter, so the 12 in "/F12 0 R"
        // is left alone. In "[0 12 0 R]" the 0 fails as a reference and is copied, then 12 is
        // recognised.
        if (isDigit(c) && isDelimiter(head[i - 1]) && readReference(head, p, n)) {
            if (mapped(n) < 0)
                return false;
            out += QByteArray::number(mapped(n));
            while (isDigit(head[i]))
                ++i;
            // Only the number changes; the rest is copied as written. With 7 mapped to 19, "7 0 R"
            // becomes "19 0 R".
            out += head.mid(i, p - i);
            i = p;
            continue;
        }
        out += c;
        ++i;
    }
    return true;
}

// Subset fonts are named with a tag of six capital letters before a '+'.
// Each part's writer chose its tags on its own: a tag another part uses
// already is changed, so that different subsets keep different names.
constexpr char kFontName[] = "/FontName /";

QByteArray fontTag(const QByteArray &head, qsizetype *at = nullptr) {
    const qsizetype k = head.indexOf(kFontName);
    if (k < 0)
        return {};
    // sizeof counts the terminating NUL, hence the minus one.
    const qsizetype t = k + qsizetype(sizeof kFontName) - 1;
    if (t + 7 > head.size() || head[t + 6] != '+')
        return {};
    for (int j = 0; j < 6; ++j)
        if (head[t + j] < 'A' || head[t + j] > 'Z')
            return {};
    if (at)
        *at = t;
    return head.mid(t, 6);
}

// `used` spans the whole joined file, `renamed` a single part, so a tag met twice within a part
// gets the same replacement both times.
void retag(QByteArray &head, QSet<QByteArray> &used, std::map<QByteArray, QByteArray> &renamed) {
    qsizetype at = 0;
    const QByteArray tag = fontTag(head, &at);
    if (tag.isEmpty())
        return;
    auto it = renamed.find(tag);
    if (it == renamed.end()) {
        QByteArray fresh = tag;
        while (used.contains(fresh))
            for (int j = 0; j < 6; ++j) { // the next tag, counting in letters
                // The first letter counts fastest: "ABCDEF" becomes "BBCDEF", and "ZBCDEF" carries
                // over to "ACCDEF". The length stays six, so the tag can be replaced in place.
                if (fresh[j] < 'Z') {
                    ++fresh[j];
                    break;
                }
                fresh[j] = 'A';
            }
        used.insert(fresh);
        it = renamed.emplace(tag, fresh).first;
    }
    head.replace(at, 6, it->second);
}

// The page tree's text with its pages replaced by `kids`.
bool withKids(QByteArray &head, const QList<int> &kids) {
    qsizetype open = 0, close = 0;
    if (!kidsArray(head, open, close))
        return false;
    QByteArray list = "[\n";
    for (int kid : kids)
        list += QByteArray::number(kid) + " 0 R\n";
    // The closing bracket is kept. This shifts the text after it, so "/Count" is looked up only
    // afterwards.
    head.replace(open, close - open, list);
    const qsizetype c = head.indexOf("/Count");
    if (c < 0)
        return false;
    qsizetype p = c + 6;
    qint64 count = 0;
    if (!readNumber(head, p, count))
        return false;
    head.replace(c, p - c, "/Count " + QByteArray::number(kids.size()));
    return true;
}

} // namespace

// All parts are parsed before anything is written. A single part is returned unchanged, but it too
// must have parsed.
QByteArray joinPdfParts(const std::vector<QByteArray> &parts) {
    if (parts.empty())
        return {};
    std::vector<Part> read(parts.size());
    for (size_t k = 0; k < parts.size(); ++k)
        if (!parsePart(parts[k], read[k]))
            return {};
    if (read.size() == 1)
        return parts.front();

    const Part &first = read.front();
    QByteArray out = first.preamble;
    std::map<int, qsizetype> offsets;
    auto put = [&](int number, const QByteArray &head, const QByteArray &rest) {
        // Taken before the head is appended, so the offset points at the object's number as the
        // table requires.
        offsets[number] = out.size();
        out += head;
        out += rest;
    };
    QSet<QByteArray> tags;
    for (const auto &[n, o] : first.objects) {
        if (const QByteArray tag = fontTag(o.head); !tag.isEmpty())
            tags.insert(tag);
        // The page tree waits until the pages of all parts are known.
        if (n != first.pages)
            put(n, o.head, o.rest);
    }
    QList<int> kids = first.kids;
    int next = first.objects.rbegin()->first + 1;
    QByteArray head;
    for (size_t k = 1; k < read.size(); ++k) {
        const Part &part = read[k];
        // The part's catalog, page tree and document information give way
        // to the first part's; its other objects are numbered on.
        std::map<int, int> numbers;
        auto joined = [&](int n) {
            return n == part.pages || n == part.root || (first.info > 0 && n == part.info);
        };
        // The map is completed before any text is rewritten, since an object may name a later one.
        // Pointing the part's page tree at the first's makes its pages' parent references right.
        // If the first part ends at 12 and this one has catalog 1, information 2, pages 3 and
        // objects 4 and 5, the last two become 13 and 14.
        for (const auto &[n, o] : part.objects)
            numbers[n] = n == part.pages  ? first.pages
                         : n == part.root ? first.root
                         : joined(n)      ? first.info
                                          : next++;
        std::map<QByteArray, QByteArray> renamed;
        for (const auto &[n, o] : part.objects) {
            if (joined(n))
                continue;
            if (!renumber(o.head, numbers, head))
                return {};
            retag(head, tags, renamed);
            put(numbers[n], head, o.rest);
        }
        for (int kid : part.kids)
            kids << numbers[kid];
    }
    const Object &tree = first.objects.at(first.pages);
    head = tree.head;
    if (!withKids(head, kids))
        return {};
    put(first.pages, head, tree.rest);

    const int size = offsets.rbegin()->first + 1;
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    // Numbers the first part left unused are written as free entries, because the table is one
    // unbroken section. Each entry must be exactly 20 bytes, including the space before the line
    // break, as readers reach it by multiplication.
    for (int n = 1; n < size; ++n) {
        const auto it = offsets.find(n);
        out += it == offsets.end() ? QByteArray("0000000000 65535 f \n")
                                   : QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    out += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n";
    if (first.info > 0)
        out += "/Info " + QByteArray::number(first.info) + " 0 R\n";
    out += "/Root " + QByteArray::number(first.root) + " 0 R\n>>\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF\n";
    return out;
}

} // namespace rapor

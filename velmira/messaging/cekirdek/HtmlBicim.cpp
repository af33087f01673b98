/*
 * Reads and changes the formatting around a text cursor in a rich text document. KomutDurumu, Oku
 * and Uygula are driven by command numbers, AdAcikMi and AdUygula by format names, and both sets
 * end in the same helpers. A status question walks either the character fragments (BicimleriGez)
 * or the blocks (Bloklar) of the selection, and a toggle asks for the status first, then writes
 * the opposite. Nothing is kept between calls: the answer comes from the cursor and its document,
 * so these five entry points turn a null cursor away before a helper touches the document.
 */
#include "HtmlBicim.h"

#include <QBrush>
#include <QColor>
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <array>
#include <functional>

namespace HtmlBicim {

namespace {

// The same texts are shown in the style list and compared, letter for letter, with the argument in
// BlokBicimiUygula, so a change here changes what callers must pass.
const QString Normal = QStringLiteral("Normal");
const QString Bicimli = QStringLiteral("Biçimlendirilmiş");
QString Baslik(int seviye) {
    return QStringLiteral("Başlık %1").arg(seviye);
}

// Point sizes of the sizes 1 to 7, and of the headings 1 to 6 (as the sizes 6 down to 1).
constexpr std::array<qreal, 7> Noktalar{8, 10, 12, 14, 18, 24, 36};
// The index runs backwards: level 1 gives Noktalar[5], 24 points, and level 6 gives Noktalar[0], 8
// points. Level 7 would index before the array, so callers pass 1 to 6.
qreal BaslikNoktasi(int seviye) {
    return Noktalar[size_t(7 - seviye - 1)];
}

QTextDocument *belge(const QTextCursor &c) {
    return c.document();
}

// Every character format of the selection, or the format typing would use
// when there is none (or it holds no character, only empty lines). Stops
// when `bak` returns false.
void BicimleriGez(const QTextCursor &c, const std::function<bool(const QTextCharFormat &)> &bak) {
    // Stays false when the selection covers no fragment, which leads to the typing format at the
    // end; `bak` therefore runs at least once per call.
    bool gezildi = false;
    if (c.hasSelection()) {
        const int bas = c.selectionStart(), son = c.selectionEnd();
        for (QTextBlock b = belge(c)->findBlock(bas); b.isValid() && b.position() < son; b = b.next())
            for (auto i = b.begin(); !i.atEnd(); ++i) {
                const QTextFragment p = i.fragment();
                // Both ranges are half-open. With a selection from 5 to 8, a fragment at 0 of
                // length 5 ends at 5 and is skipped, and so is one that starts at 8. A partly
                // selected fragment counts, since its format is the same throughout.
                if (p.position() + p.length() <= bas || p.position() >= son)
                    continue;
                gezildi = true;
                if (!bak(p.charFormat()))
                    return;
            }
    }
    if (!gezildi)
        bak(c.charFormat());
}

// The blocks the selection touches (the cursor's own block without one).
QList<QTextBlock> Bloklar(const QTextCursor &c) {
    QList<QTextBlock> bloklar;
    // Without a selection both ends are the cursor's position, so the list holds one block. A
    // selection that ends at the very start of a block still takes that block in, unlike
    // BicimleriGez, which leaves its text out.
    const QTextBlock ilk = belge(c)->findBlock(c.selectionStart());
    const QTextBlock son = belge(c)->findBlock(c.selectionEnd());
    for (QTextBlock b = ilk; b.isValid(); b = b.next()) {
        bloklar << b;
        if (b == son)
            break;
    }
    return bloklar;
}

// `Basili` when `acik` holds for every character of the selection.
int AcikDurumu(const QTextCursor &c, const std::function<bool(const QTextCharFormat &)> &acik) {
    bool hepsi = true;
    // The assignment is also the lambda's result, so the walk stops at the first format that fails
    // and `hepsi` stays false.
    BicimleriGez(c, [&](const QTextCharFormat &f) { return hepsi = acik(f); });
    return hepsi ? Basili : Acik;
}

// The same value over the whole selection gives `Acik`, more than one `Karisik`.
int DegerDurumu(const QTextCursor &c, const std::function<QVariant(const QTextCharFormat &)> &deger) {
    // An optional keeps "no format seen yet" apart from whatever value `deger` returns first.
    std::optional<QVariant> ilk;
    bool karisik = false;
    BicimleriGez(c, [&](const QTextCharFormat &f) {
        const QVariant d = deger(f);
        if (!ilk)
            ilk = d;
        else if (*ilk != d)
            karisik = true;
        return !karisik;
    });
    return karisik ? Karisik : Acik;
}

// Fills what the character format leaves unset from the document's default font, so text without a
// size of its own still reports one.
QFont EtkinYaziTipi(const QTextCursor &c, const QTextCharFormat &f) {
    return f.font().resolve(belge(c)->defaultFont());
}

QString Aile(const QTextCursor &c, const QTextCharFormat &f) {
    const QStringList aileler = f.fontFamilies().toStringList();
    return aileler.isEmpty() ? belge(c)->defaultFont().family() : aileler.first();
}

int Boyut(const QTextCursor &c, const QTextCharFormat &f) {
    return NoktaBoyutu(EtkinYaziTipi(c, f).pointSizeF());
}

// The heading level is tested first, so a heading whose lines also do not break is named as a
// heading. A level outside 1 to 6 counts as none.
QString BlokAdi(const QTextBlock &b) {
    const QTextBlockFormat f = b.blockFormat();
    if (f.headingLevel() >= 1 && f.headingLevel() <= 6)
        return Baslik(f.headingLevel());
    if (f.nonBreakableLines())
        return Bicimli;
    return Normal;
}

// Drops the vertical and absolute alignment bits, so that HizaDurumu can compare the rest with a
// single flag.
Qt::Alignment Yatay(const QTextBlockFormat &f) {
    return f.alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
}

// One block aligned otherwise is enough for `Acik`; mixed alignments are not reported as
// `Karisik`.
int HizaDurumu(const QTextCursor &c, Qt::Alignment hiza) {
    for (const QTextBlock &b : Bloklar(c))
        if (Yatay(b.blockFormat()) != hiza)
            return Acik;
    return Basili;
}

bool NumaraliMi(const QTextList *l) {
    if (!l)
        return false;
    switch (l->format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return true;
    default:
        return false;
    }
}

// Any list style that is not numbered counts as bulleted, so a list is one kind or the other, and
// a block outside a list is neither.
bool MaddeliMi(const QTextList *l) {
    return l && !NumaraliMi(l);
}

// Changes the character formats of a block's text, fragment by fragment, so
// what a fragment carries besides (colour, italic, links) stays; and the
// format an empty block types with.
void BlokKarakterleri(QTextBlock b, const std::function<void(QTextCharFormat &)> &degistir) {
    QTextCursor c(b);
    QTextCharFormat bos = c.blockCharFormat();
    degistir(bos);
    c.setBlockCharFormat(bos);
    // Gathered before any text is changed: setting a format can split or join fragments, and the
    // iterator over the block must not run across that. The positions stay valid because a format
    // change moves no characters.
    QList<QPair<QPair<int, int>, QTextCharFormat>> parcalar;
    for (auto i = b.begin(); !i.atEnd(); ++i) {
        const QTextFragment p = i.fragment();
        QTextCharFormat f = p.charFormat();
        degistir(f);
        parcalar.append({{p.position(), p.length()}, f});
    }
    for (const auto &[yer, f] : parcalar) {
        c.setPosition(yer.first);
        c.setPosition(yer.first + yer.second, QTextCursor::KeepAnchor);
        // Replaces the format instead of merging it, because a merge would keep the properties
        // that `degistir` cleared.
        c.setCharFormat(f);
    }
}

bool BlokBicimiUygula(QTextCursor &c, const QString &ad) {
    // 0 means no heading. It keeps the search below running until a name matches, and is also the
    // level written to the blocks, so the other two formats remove an earlier heading.
    int seviye = 0;
    bool bicimli = false;
    if (ad == Bicimli)
        bicimli = true;
    else if (ad != Normal) {
        for (int i = 1; i <= 6 && !seviye; ++i)
            if (ad == Baslik(i))
                seviye = i;
        // An unknown name is refused before the edit block opens, so the document is untouched.
        if (!seviye)
            return false;
    }
    const QString sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    // The edit block joins the changes to all blocks into one undo step.
    c.beginEditBlock();
    for (QTextBlock b : Bloklar(c)) {
        QTextCursor bc(b);
        QTextBlockFormat f = b.blockFormat();
        f.setHeadingLevel(seviye);
        f.setNonBreakableLines(bicimli);
        // `f` began as the block's own format, so alignment, indent and list membership survive.
        bc.setBlockFormat(f);
        BlokKarakterleri(b, [&](QTextCharFormat &k) {
            // What an earlier block format set must go first, or a level 1 heading turned to
            // `Normal` would stay bold at 24 points. Weight, size and family chosen by hand are
            // lost with it.
            k.clearProperty(QTextFormat::FontWeight);
            k.clearProperty(QTextFormat::FontPointSize);
            k.clearProperty(QTextFormat::FontFamilies);
            k.clearProperty(QTextFormat::FontFixedPitch);
            if (seviye) {
                k.setFontWeight(QFont::Bold);
                k.setFontPointSize(BaslikNoktasi(seviye));
            } else if (bicimli) {
                k.setFontFamilies(QStringList{sabit});
                k.setFontFixedPitch(true);
            }
        });
    }
    c.endEditBlock();
    return true;
}

// A merge changes just the properties set in `f`, so callers fill in what they mean to change and
// leave the rest unset.
void KarakterUygula(QTextCursor &c, const QTextCharFormat &f) {
    c.mergeCharFormat(f);
}

bool ListedenCikar(const QTextBlock &b);

// The list at the cursor's position decides for the whole selection: the same kind is switched
// off, the other kind is converted, and no list means a new one.
void ListeUygula(QTextCursor &c, bool numarali) {
    QTextList *l = c.currentList();
    const bool ayni = numarali ? NumaraliMi(l) : MaddeliMi(l);
    c.beginEditBlock();
    if (ayni) {
        for (const QTextBlock &b : Bloklar(c))
            ListedenCikar(b);
    } else if (l) {
        // The list itself is restyled, so its items outside the selection change too, while
        // selected blocks outside this list stay as they are.
        QTextListFormat lf = l->format();
        lf.setStyle(numarali ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
        l->setFormat(lf);
    } else {
        c.createList(numarali ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
    }
    c.endEditBlock();
}

// Takes a block out of its list as a plain paragraph at its own indent (the
// list's indent is not carried over to it). False when it was in none.
bool ListedenCikar(const QTextBlock &b) {
    QTextList *l = b.textList();
    if (!l)
        return false;
    // Read before the removal, because QTextList::remove adds the list's indent to the block's.
    const int girinti = b.blockFormat().indent();
    l->remove(b);
    // Read again after the removal: the format from before still names the list, and writing that
    // back would put the block into it again.
    QTextBlockFormat f = b.blockFormat();
    f.setIndent(girinti);
    QTextCursor(b).setBlockFormat(f);
    return true;
}

// Being in a list counts as an indent, because outdenting such a block means taking it out of the
// list.
bool GirintiVar(const QTextCursor &c) {
    for (const QTextBlock &b : Bloklar(c))
        if (b.textList() || b.blockFormat().indent() > 0)
            return true;
    return false;
}

void Girinti(QTextCursor &c, int fark) {
    c.beginEditBlock();
    for (const QTextBlock &b : Bloklar(c)) {
        // Outdenting a list item ends its membership and leaves its own indent, so an item with
        // indent 1 needs a second run to reach the margin. Indenting skips this and keeps the item
        // in its list.
        if (fark < 0 && ListedenCikar(b))
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setIndent(qMax(0, f.indent() + fark));
        QTextCursor(b).setBlockFormat(f);
    }
    c.endEditBlock();
}

void HizaUygula(QTextCursor &c, Qt::Alignment hiza) {
    QTextBlockFormat f;
    f.setAlignment(hiza);
    c.mergeBlockFormat(f);
}

// An empty or unreadable colour text gives nothing, which lets Uygula refuse it before changing
// the document.
std::optional<QColor> Renk(const QVariant &arguman) {
    const QColor r = QColor::fromString(arguman.toString());
    if (!r.isValid())
        return std::nullopt;
    return r;
}

} // namespace

QStringList BlokBicimleri() {
    QStringList adlar{Normal, Bicimli};
    for (int i = 1; i <= 6; ++i)
        adlar << Baslik(i);
    return adlar;
}

// A size outside the list is clamped: 0 gives 8 points and 9 gives 36.
qreal BoyutNoktasi(int boyut) {
    return Noktalar[size_t(qBound(1, boyut, 7) - 1)];
}

int NoktaBoyutu(qreal nokta) {
    int en = 1;
    // The strict comparison keeps the smaller size on a tie: 16 points is 2 away from both 14 and
    // 18 and stays size 4.
    for (int i = 2; i <= 7; ++i)
        if (qAbs(Noktalar[size_t(i - 1)] - nokta) < qAbs(Noktalar[size_t(en - 1)] - nokta))
            en = i;
    return en;
}

// Padding to six digits keeps the pairs in place when the leading bytes are zero: 0xFF becomes
// "0000FF" and then "#FF0000".
QString ColorToHtml(quint32 renk) {
    QString h = QString::number(renk, 16).toUpper();
    if (h.size() < 6)
        h = QString(6 - h.size(), QLatin1Char('0')) + h;
    // The pairs are taken from the end, which turns the byte order round (0xFF8000 gives
    // "#0080FF") and ignores a highest byte that is not zero.
    const qsizetype n = h.size();
    return QLatin1Char('#') + h.mid(n - 2, 2) + h.mid(n - 4, 2) + h.mid(n - 6, 2);
}

int KomutDurumu(const QTextCursor &c, int komut) {
    if (c.isNull())
        return Desteklenmiyor;
    switch (komut) {
    case Kalin:
        return AcikDurumu(c, [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; });
    case Yatik:
        return AcikDurumu(c, [](const QTextCharFormat &f) { return f.fontItalic(); });
    case AltiCizili:
        return AcikDurumu(c, [](const QTextCharFormat &f) { return f.fontUnderline(); });
    case SolaDayali:
        return HizaDurumu(c, Qt::AlignLeft);
    case Ortala:
        return HizaDurumu(c, Qt::AlignHCenter);
    case SagaDayali:
        return HizaDurumu(c, Qt::AlignRight);
    case Numaralandir:
        // List commands look at the cursor's own block and not at the whole selection, matching
        // the choice ListeUygula makes.
        return NumaraliMi(c.currentList()) ? Basili : Acik;
    case MaddeIsareti:
        return MaddeliMi(c.currentList()) ? Basili : Acik;
    case IceGirinti:
        return Acik;
    case DisaGirinti:
        return GirintiVar(c) ? Acik : Kapali;
    case BlokBicimiOku: {
        const QList<QTextBlock> bloklar = Bloklar(c);
        // Blocks are compared by name, so differences in alignment or indent do not make the
        // selection mixed.
        for (const QTextBlock &b : bloklar)
            if (BlokAdi(b) != BlokAdi(bloklar.first()))
                return Karisik;
        return Acik;
    }
    case YaziTipiOku:
        return DegerDurumu(c, [&](const QTextCharFormat &f) { return QVariant(Aile(c, f)); });
    case BoyutOku:
        return DegerDurumu(c, [&](const QTextCharFormat &f) { return QVariant(Boyut(c, f)); });
    // These can run at any cursor; an argument that does not fit is refused later, in Uygula.
    case BlokBicimAdlari:
    case BlokBicimiKoy:
    case YaziTipiKoy:
    case BoyutKoy:
    case YaziRengi:
    case ArkaplanRengi:
        return Acik;
    default:
        return Desteklenmiyor;
    }
}

std::optional<QVariant> Oku(const QTextCursor &c, int komut) {
    if (c.isNull())
        return std::nullopt;
    switch (komut) {
    case BlokBicimAdlari:
        return QVariant(BlokBicimleri());
    case BlokBicimiOku:
        // A mixed selection gives an empty name, or 0 for the size. The optional is still filled,
        // since an empty one means that the command has no value to read.
        return KomutDurumu(c, komut) == Karisik ? QVariant(QString()) : QVariant(BlokAdi(c.block()));
    case YaziTipiOku:
        return KomutDurumu(c, komut) == Karisik ? QVariant(QString()) : QVariant(Aile(c, c.charFormat()));
    case BoyutOku:
        return KomutDurumu(c, komut) == Karisik ? QVariant(0) : QVariant(Boyut(c, c.charFormat()));
    default:
        return std::nullopt;
    }
}

bool Uygula(QTextCursor &c, int komut, const QVariant &arguman) {
    if (c.isNull())
        return false;
    QTextCharFormat f;
    switch (komut) {
    case Kalin:
        // A partly bold selection is not `Basili`, so the first run makes all of it bold and the
        // next one clears it. Italic and underline work the same way.
        f.setFontWeight(KomutDurumu(c, komut) == Basili ? QFont::Normal : QFont::Bold);
        KarakterUygula(c, f);
        return true;
    case Yatik:
        f.setFontItalic(KomutDurumu(c, komut) != Basili);
        KarakterUygula(c, f);
        return true;
    case AltiCizili:
        f.setFontUnderline(KomutDurumu(c, komut) != Basili);
        KarakterUygula(c, f);
        return true;
    case SolaDayali:
        // Alignment commands set and do not toggle: a second run changes nothing.
        HizaUygula(c, Qt::AlignLeft);
        return true;
    case Ortala:
        HizaUygula(c, Qt::AlignHCenter);
        return true;
    case SagaDayali:
        HizaUygula(c, Qt::AlignRight);
        return true;
    case Numaralandir:
    case MaddeIsareti:
        ListeUygula(c, komut == Numaralandir);
        return true;
    case IceGirinti:
        Girinti(c, 1);
        return true;
    case DisaGirinti:
        if (!GirintiVar(c))
            return false;
        Girinti(c, -1);
        return true;
    case YaziRengi:
    case ArkaplanRengi: {
        const auto r = Renk(arguman);
        if (!r)
            return false;
        if (komut == YaziRengi)
            f.setForeground(QBrush(*r));
        else
            f.setBackground(QBrush(*r));
        KarakterUygula(c, f);
        return true;
    }
    case BlokBicimiKoy:
        return BlokBicimiUygula(c, arguman.toString());
    case YaziTipiKoy: {
        const QString ad = arguman.toString();
        if (ad.isEmpty())
            return false;
        f.setFontFamilies(QStringList{ad});
        KarakterUygula(c, f);
        return true;
    }
    case BoyutKoy: {
        bool sayi = false;
        // Going through text accepts both the number 3 and "3" (12 points); an empty text or "3.5"
        // is refused.
        const int boyut = arguman.toString().toInt(&sayi);
        if (!sayi)
            return false;
        f.setFontPointSize(BoyutNoktasi(boyut));
        KarakterUygula(c, f);
        return true;
    }
    default:
        return false;
    }
}

bool AdBiliniyor(const QString &ad) {
    for (const char *a : {"JustifyFull", "Superscript", "Subscript", "StrikeThrough"})
        if (ad.compare(QLatin1String(a), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool AdAcikMi(const QTextCursor &c, const QString &ad) {
    if (c.isNull())
        return false;
    auto ayni = [&](const char *a) { return ad.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; };
    if (ayni("JustifyFull"))
        return HizaDurumu(c, Qt::AlignJustify) == Basili;
    if (ayni("Superscript"))
        return AcikDurumu(c, [](const QTextCharFormat &f) {
                   return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
               }) == Basili;
    if (ayni("Subscript"))
        return AcikDurumu(c, [](const QTextCharFormat &f) {
                   return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
               }) == Basili;
    if (ayni("StrikeThrough"))
        return AcikDurumu(c, [](const QTextCharFormat &f) { return f.fontStrikeOut(); }) == Basili;
    return false;
}

bool AdUygula(QTextCursor &c, const QString &ad) {
    if (c.isNull() || !AdBiliniyor(ad))
        return false;
    auto ayni = [&](const char *a) { return ad.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; };
    // Taken before anything is written, since it decides the direction of the toggle.
    const bool acik = AdAcikMi(c, ad);
    if (ayni("JustifyFull")) {
        // Switching justification off goes to left alignment, whatever the blocks had before.
        HizaUygula(c, acik ? Qt::AlignLeft : Qt::AlignJustify);
        return true;
    }
    QTextCharFormat f;
    // Superscript and subscript are values of one property, so switching one on ends the other.
    if (ayni("StrikeThrough"))
        f.setFontStrikeOut(!acik);
    else
        f.setVerticalAlignment(acik                  ? QTextCharFormat::AlignNormal
                               : ayni("Superscript") ? QTextCharFormat::AlignSuperScript
                                                     : QTextCharFormat::AlignSubScript);
    KarakterUygula(c, f);
    return true;
}

} // namespace HtmlBicim

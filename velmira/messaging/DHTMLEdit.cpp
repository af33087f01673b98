/*
 * Runs the mail composer's commands on a rich text document. A numbered command must pass
 * QueryStatus first; clipboard, undo, picture and link commands are then carried out by the editor
 * itself, while the other numbers go to the HtmlBicim functions, which work on a cursor. Named
 * commands take the same cursor route, checking just for read-only. Qt's change signals are
 * gathered into one DisplayChanged through a zero timer, so reports arrive only while an event
 * loop runs.
 */
#include "DHTMLEdit.h"

#include "Araclar.h"
#include "cekirdek/HtmlBicim.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

using namespace HtmlBicim;

std::function<std::optional<QString>(const QString &)> DHTMLEdit::KopruSorucu;

DHTMLEdit::DHTMLEdit(QWidget *ebeveyn) : QTextEdit(ebeveyn) {
    setAcceptRichText(true);
    // A real family at the third size, so the font and size lists can name
    // what the text is written in before anything is chosen.
    QFont yazi(QFontInfo(font()).family());
    yazi.setPointSizeF(BoyutNoktasi(3));
    setFont(yazi);
    document()->setDefaultFont(yazi);

    // These three signals carry no argument and share one pointer type, so a loop can connect
    // them; currentCharFormatChanged passes a format and has to be connected on its own.
    for (auto sinyal :
         {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged, &QTextEdit::textChanged})
        connect(this, sinyal, this, &DHTMLEdit::DegisiklikBildir);
    connect(this, &QTextEdit::currentCharFormatChanged, this, &DHTMLEdit::DegisiklikBildir);
    // The empty document is ready once the window's own start-up has run.
    QTimer::singleShot(0, this, [this] { emit DocumentComplete(); });
}

// The first signal of a burst sets the flag and queues a report; later ones return at once. If one
// edit raises textChanged and cursorPositionChanged, listeners still get a single DisplayChanged,
// after control is back in the event loop.
void DHTMLEdit::DegisiklikBildir() {
    if (bildirimBekliyor_)
        return;
    bildirimBekliyor_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the emit, so a change made by a listener of DisplayChanged queues a new
        // report instead of being swallowed.
        bildirimBekliyor_ = false;
        emit DisplayChanged();
    });
}

// Commands the editor carries out itself are answered from the selection, the clipboard, the undo
// stack or the read-only state; any other number is judged by KomutDurumu from the format at the
// cursor.
int DHTMLEdit::QueryStatus(int komut) const {
    const QTextCursor c = textCursor();
    const bool yazilir = !isReadOnly();
    switch (komut) {
    case Kes:
        return c.hasSelection() && yazilir ? Acik : Kapali;
    case Kopyala:
        return c.hasSelection() ? Acik : Kapali;
    case Yapistir:
        return yazilir && canPaste() ? Acik : Kapali;
    case GeriAl:
        return document()->isUndoAvailable() ? Acik : Kapali;
    case Yinele:
        return document()->isRedoAvailable() ? Acik : Kapali;
    case ResimEkle:
    case KopruEkle:
        return yazilir ? Acik : Kapali;
    default:
        return KomutDurumu(c, komut);
    }
}

// An empty result covers a command that is unsupported or disabled, a cancelled or empty prompt,
// and a step that failed; callers cannot tell these apart.
std::optional<QVariant> DHTMLEdit::ExecCommand(int komut, int secenek, const QVariant &arguman) {
    const int durum = QueryStatus(komut);
    if (durum == Desteklenmiyor || durum == Kapali)
        return std::nullopt;
    switch (komut) {
    case Kes:
        cut();
        return true;
    case Kopyala:
        copy();
        return true;
    case Yapistir:
        paste();
        return true;
    case GeriAl:
        undo();
        return true;
    case Yinele:
        redo();
        return true;
    case ResimEkle: {
        const QString yol = secenek == 2
                                ? arguman.toString()
                                : DosyaSec(QStringLiteral("Resim Ekle"),
                                           QStringLiteral("Resimler (*.jpg *.jpeg *.png *.gif *.bmp);;"
                                                          "Tüm dosyalar (*)"));
        if (yol.isEmpty() || !ResimKoy(yol))
            return std::nullopt;
        return true;
    }
    case KopruEkle: {
        // A prompt starts from the link at the caret, so an existing address can be edited instead
        // of typed again.
        const std::optional<QString> adres = secenek == 2 ? std::optional<QString>(arguman.toString())
                                                          : KopruSor(textCursor().charFormat().anchorHref());
        if (!adres || adres->isEmpty() || !KopruKoy(*adres))
            return std::nullopt;
        return true;
    }
    default:
        break;
    }
    // Reading is tried first: when Oku gives a value, it is returned and the document stays
    // untouched. Only a command without one goes on to Uygula.
    if (auto deger = Oku(textCursor(), komut))
        return deger;
    QTextCursor c = textCursor();
    if (!Uygula(c, komut, arguman))
        return std::nullopt;
    // textCursor() hands out a copy, so a new position or typing format in c reaches the editor
    // only through this call.
    setTextCursor(c);
    return true;
}

bool DHTMLEdit::execCommand(const QString &ad) {
    if (isReadOnly())
        return false;
    QTextCursor c = textCursor();
    if (!AdUygula(c, ad))
        return false;
    setTextCursor(c);
    return true;
}

bool DHTMLEdit::queryCommandEnabled(const QString &ad) const {
    return !isReadOnly() && AdBiliniyor(ad);
}

bool DHTMLEdit::queryCommandValue(const QString &ad) const {
    return AdAcikMi(textCursor(), ad);
}

QString DHTMLEdit::DocumentHTML() const {
    return toHtml();
}

bool DHTMLEdit::ResimKoy(const QString &yol) {
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile())
        return false;
    // The picture is shown from memory; the document keeps the file's path,
    // which the send turns into the attachment's name.
    const QImage resim = QImageReader(yol).read();
    // A file that exists but cannot be decoded is still inserted and listed; it just has no
    // picture in memory to show.
    if (!resim.isNull())
        document()->addResource(QTextDocument::ImageResource, QUrl(yol), resim);
    QTextImageFormat bicim;
    bicim.setName(yol);
    textCursor().insertImage(bicim);
    // Paths are not compared, so inserting one file twice lists it twice.
    eklenenResimler_ << yol;
    return true;
}

bool DHTMLEdit::KopruKoy(const QString &adres) {
    QTextCursor c = textCursor();
    QTextCharFormat bicim;
    bicim.setAnchor(true);
    bicim.setAnchorHref(adres);
    bicim.setFontUnderline(true);
    bicim.setForeground(palette().link());
    // The edit block joins the text and its format into one undo step.
    c.beginEditBlock();
    if (c.hasSelection()) {
        // Merging changes just the properties set above, so bold or size inside the selection
        // survives.
        c.mergeCharFormat(bicim);
    } else {
        // Without a selection the address itself becomes the link's text;
        // what is typed after it is plain again.
        const QTextCharFormat onceki = c.charFormat();
        c.insertText(adres, bicim);
        QTextCharFormat duz = onceki;
        // The caret may already stand inside a link, so the format saved before the insertion can
        // carry an anchor too and has to be cleared. With no selection, setCharFormat sets the
        // format of the text typed next.
        duz.setAnchor(false);
        duz.setAnchorHref(QString());
        c.setCharFormat(duz);
    }
    c.endEditBlock();
    setTextCursor(c);
    return true;
}

// Cancel gives nothing, while OK on an emptied box gives an empty string; ExecCommand inserts no
// link in either case.
std::optional<QString> DHTMLEdit::KopruSor(const QString &onceki) {
    if (KopruSorucu)
        return KopruSorucu(onceki);
    bool tamam = false;
    const QString adres = QInputDialog::getText(
        QApplication::activeWindow(), QStringLiteral("Köprü Ekle"), QStringLiteral("Adres:"),
        QLineEdit::Normal, onceki.isEmpty() ? QStringLiteral("https://") : onceki, &tamam);
    if (!tamam)
        return std::nullopt;
    return adres;
}

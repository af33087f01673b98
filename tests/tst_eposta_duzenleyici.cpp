// The e-mail editor: the formatting commands on a document (statuses, what
// they change), and the composer's toolbars and lists driven as a user does.
#include "Araclar.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "messaging/DHTMLEdit.h"
#include "messaging/TopluMail.h"
#include "messaging/cekirdek/HtmlBicim.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace HtmlBicim;

namespace {

// A document with the cursor over [bas, son) (a caret when equal).
struct Belge {
    // Declared before the cursor, so it is destroyed after it: members go in reverse order. The
    // cursor points into this very document, so a Belge has to stay where it was made.
    QTextDocument belge;
    QTextCursor imlec;
    // Positions count characters, and the end of a paragraph counts as one. In "<p>a</p><p>b</p>"
    // the a spans 0 to 1 and the b spans 2 to 3, so (0, 3) takes in both paragraphs. The anchor
    // stays at bas and the cursor's own position is son, which is where charFormat() looks for a
    // format.
    Belge(const QString &html, int bas, int son) {
        belge.setHtml(html);
        imlec = QTextCursor(&belge);
        imlec.setPosition(bas);
        imlec.setPosition(son, QTextCursor::KeepAnchor);
    }
};

// Finds an action by its object name on the named bar and gives nullptr when the bar or the action
// is not there, so a caller has to check before using the result.
QAction *dugme(TopluMail *t, const char *cubuk, const char *anahtar) {
    auto *c = t->findChild<QToolBar *>(QLatin1String(cubuk));
    if (!c)
        return nullptr;
    // This one button is matched through its default action instead of the bar's action list, and
    // only when it is asked for under Toolbar3.
    if (auto *b = t->PositionAbsolutely; b && b->defaultAction()->objectName() == QLatin1String(anahtar) &&
                                         QLatin1String(cubuk) == QLatin1String("Toolbar3"))
        return b->defaultAction();
    for (QAction *a : c->actions())
        if (a->objectName() == QLatin1String(anahtar))
            return a;
    return nullptr;
}

// Clicks a toolbar button as the pointer does.
void tikla(TopluMail *t, const char *cubuk, const char *anahtar) {
    QAction *a = dugme(t, cubuk, anahtar);
    // QVERIFY2 returns from this helper alone. A missing button is recorded as a failure, but the
    // calling test still goes on with its next line.
    QVERIFY2(a, anahtar);
    // The click goes to the widget the bar made for the action, so a disabled button ignores it
    // just as it would ignore a user.
    QWidget *w = t->findChild<QToolBar *>(QLatin1String(cubuk))->widgetForAction(a);
    QVERIFY2(w, anahtar);
    QTest::mouseClick(w, Qt::LeftButton);
}

// The composer, shown, with its editor's first document ready.
TopluMail *acikBestele() {
    TopluMail *t = Pencereler::Pencere<TopluMail>();
    t->show();
    // show() alone does not make the editor ready; the flag is set while qWaitFor runs the event
    // loop. A timeout only prints a warning, and the composer is returned all the same, so the
    // test then fails at its own checks.
    if (!QTest::qWaitFor([t] { return t->DHTMLEditInitialized; }))
        qWarning("editor not ready");
    // The keys sent later go to the editor, so it takes the focus here, before a test starts to
    // type.
    t->DHTMLEdit1->setFocus();
    return t;
}

// Types into the editor and selects everything typed.
void yazVeSec(TopluMail *t, const QString &metin) {
    // Each character travels as the text of its own key event. QTest::keyClicks goes through
    // Latin-1, which has no ş, ğ or ı, so "Hoş geldiniz" would not arrive whole that way.
    for (QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(t->DHTMLEdit1, &bas);
    }
    // Ctrl+A takes the whole document, so whatever stood there before the typing is selected too.
    // With an empty metin nothing is typed and this is the only effect.
    QTest::keyClick(t->DHTMLEdit1, Qt::Key_A, Qt::ControlModifier);
}

// Chooses a list's entry with the keyboard, as a user does.
void listedenSec(QComboBox *k, const QString &metin) {
    // Goes to the first entry and steps down until the text matches. Each step makes its entry the
    // current one, so the entries on the way are chosen in passing. A text that is not in the list
    // ends on the last entry without an error, and an empty list ends at once, since -1 < -1 is
    // false.
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Home);
    while (k->currentText() != metin && k->currentIndex() < k->count() - 1)
        QTest::keyClick(k, Qt::Key_Down);
}

// charFormat() describes the character before the cursor, so position 1 reads the first letter.
// The document has to hold at least one character.
QTextCharFormat ilkHarf(TopluMail *t) {
    QTextCursor c(t->DHTMLEdit1->document());
    c.setPosition(1);
    return c.charFormat();
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name plus
// _data. The first half works on bare documents through Belge; the second half drives the
// composer, where a TestOrtam is made before the window and so outlives the test's other locals.
// The class is declared in a .cpp file, so its .moc has to be included at the end.
class DuzenleyiciTesti : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test and each data row, also after a failed one. The pickers set by the
    // tests may capture that test's locals by reference, so one left in place would reach into
    // variables that are gone.
    void cleanup() {
        RenkSecici = nullptr;
        DosyaSecici = nullptr;
        DHTMLEdit::KopruSorucu = nullptr;
    }

    // ---- the commands on a document ----

    void colorToHtml_data() {
        QTest::addColumn<quint32>("renk");
        QTest::addColumn<QString>("html");
        QTest::newRow("siyah") << quint32(0) << "#000000";
        QTest::newRow("saf kırmızı") << quint32(255) << "#FF0000";
        QTest::newRow("saf yeşil") << quint32(65280) << "#00FF00";
        QTest::newRow("saf mavi") << quint32(16711680) << "#0000FF";
        QTest::newRow("beyaz") << quint32(0xFFFFFF) << "#FFFFFF";
        // Red is the lowest byte of the number and blue the highest of the three. 0x80FF has red
        // FF, green 80 and blue 00, which gives #FF8000; 0x123456 in the next row comes out with
        // its bytes turned round, as #563412.
        QTest::newRow("dört hane") << quint32(0x80FF) << "#FF8000";
        QTest::newRow("karışık") << quint32(0x123456) << "#563412";
    }
    void colorToHtml() {
        QFETCH(quint32, renk);
        QFETCH(QString, html);
        QCOMPARE(ColorToHtml(renk), html);
    }

    void boyutlar() {
        // Every list size from 1 to 7 has to survive the way to points and back, so the size list
        // can show again what it has set.
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(NoktaBoyutu(BoyutNoktasi(i)), i);
        QCOMPARE(NoktaBoyutu(11), 2); // halfway: the smaller size
        QCOMPARE(NoktaBoyutu(13), 3);
        // Point sizes beyond the ends fall to the nearest end: 1 point is size 1 and 100 points is
        // size 7.
        QCOMPARE(NoktaBoyutu(1), 1);
        QCOMPARE(NoktaBoyutu(100), 7);
        // List sizes out of range are held to the ends in the same way, 0 to 1 and 9 to 7.
        QCOMPARE(BoyutNoktasi(0), BoyutNoktasi(1));
        QCOMPARE(BoyutNoktasi(9), BoyutNoktasi(7));
    }

    // Each row gives a document, a selection, a command and the state expected of it. Basili means
    // the format is on, Acik that the command can run but is not on, Kapali that it has nothing to
    // act on, Karisik that a reading command meets more than one value, and Desteklenmiyor that
    // the command is not supported.
    void durumlar_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("son");
        QTest::addColumn<int>("komut");
        QTest::addColumn<int>("durum");
        const QString kalin = "<b>abc</b>def";
        QTest::newRow("kalın seçim") << kalin << 0 << 3 << int(Kalin) << int(Basili);
        // Positions 1 to 5 cover "bc" in bold and "de" in plain. A format counts as on only when
        // the whole selection has it, so the state is Acik.
        QTest::newRow("yarı kalın seçim") << kalin << 1 << 5 << int(Kalin) << int(Acik);
        QTest::newRow("imleç kalında") << kalin << 2 << 2 << int(Kalin) << int(Basili);
        QTest::newRow("imleç düzde") << kalin << 5 << 5 << int(Kalin) << int(Acik);
        QTest::newRow("yatık") << "<i>ab</i>" << 1 << 1 << int(Yatik) << int(Basili);
        QTest::newRow("altı çizili") << "<u>ab</u>" << 0 << 2 << int(AltiCizili) << int(Basili);
        const QString ortali = "<p align=\"center\">ab</p>";
        QTest::newRow("ortalı") << ortali << 1 << 1 << int(Ortala) << int(Basili);
        QTest::newRow("ortalıda sol") << ortali << 1 << 1 << int(SolaDayali) << int(Acik);
        // A paragraph without any alignment of its own counts as left aligned.
        QTest::newRow("düzde sol") << "ab" << 1 << 1 << int(SolaDayali) << int(Basili);
        QTest::newRow("sağa") << "<p align=\"right\">ab</p>" << 0 << 0 << int(SagaDayali) << int(Basili);
        const QString numarali = "<ol><li>a</li></ol>";
        QTest::newRow("numaralı") << numarali << 0 << 0 << int(Numaralandir) << int(Basili);
        QTest::newRow("numaralıda madde") << numarali << 0 << 0 << int(MaddeIsareti) << int(Acik);
        // Being in a list is enough for the outdent command to be available. The plain paragraph
        // in the "düzde dışa" row has neither list nor indent, so there it is Kapali.
        QTest::newRow("listede dışa") << numarali << 0 << 0 << int(DisaGirinti) << int(Acik);
        QTest::newRow("maddeli") << "<ul><li>a</li></ul>" << 0 << 0 << int(MaddeIsareti) << int(Basili);
        QTest::newRow("düzde dışa") << "ab" << 1 << 1 << int(DisaGirinti) << int(Kapali);
        QTest::newRow("içe") << "ab" << 1 << 1 << int(IceGirinti) << int(Acik);
        const QString aileler = "<span style=\"font-family:'Birinci'\">ab</span>"
                                "<span style=\"font-family:'Ikinci'\">cd</span>";
        // Positions 0 to 4 span both families and give Karisik; 0 to 2 in the next row stop at the
        // end of "ab" and meet only the first one.
        QTest::newRow("iki yazı tipi") << aileler << 0 << 4 << int(YaziTipiOku) << int(Karisik);
        QTest::newRow("bir yazı tipi") << aileler << 0 << 2 << int(YaziTipiOku) << int(Acik);
        const QString boylar =
            "<span style=\"font-size:8pt\">ab</span><span style=\"font-size:36pt\">cd</span>";
        // Positions 1 to 3 cover the b at 8pt and the c at 36pt. Positions 3 to 4 in the next row
        // cover just the d, so one size is left.
        QTest::newRow("iki boyut") << boylar << 1 << 3 << int(BoyutOku) << int(Karisik);
        QTest::newRow("bir boyut") << boylar << 3 << 4 << int(BoyutOku) << int(Acik);
        const QString bloklar = "<h1>a</h1><p>b</p>";
        // The a is at 0 to 1 and the paragraph end takes one position, so the b is at 2 to 3. A
        // selection from 0 to 3 meets a heading and a paragraph, while 2 to 3 stays within the
        // paragraph.
        QTest::newRow("iki blok biçimi") << bloklar << 0 << 3 << int(BlokBicimiOku) << int(Karisik);
        QTest::newRow("bir blok biçimi") << bloklar << 2 << 3 << int(BlokBicimiOku) << int(Acik);
        // The number in the row's name tells these rows apart in the test's output. newRow copies
        // the name, so the temporary string behind qPrintable may go afterwards.
        for (int k : {int(Kilitle), int(KesinYerlesim), int(GeriGonder), int(OneGetir), int(YazininArkasina),
                      int(YazininOnune), int(EnArkaya), int(EnOne)})
            QTest::newRow(qPrintable(QString("konum %1").arg(k)))
                << "ab" << 1 << 1 << k << int(Desteklenmiyor);
        // A number that belongs to no command gets the same answer as an unsupported one.
        QTest::newRow("bilinmeyen") << "ab" << 1 << 1 << 1234 << int(Desteklenmiyor);
    }
    void durumlar() {
        QFETCH(QString, html);
        QFETCH(int, bas);
        QFETCH(int, son);
        QFETCH(int, komut);
        QFETCH(int, durum);
        Belge b(html, bas, son);
        QCOMPARE(KomutDurumu(b.imlec, komut), durum);
    }

    // What the reading commands give after the setting commands ran.
    void uygulaVeOku() {
        // "birinci" has seven letters, so 0 to 7 selects exactly the first paragraph and leaves
        // the second one outside.
        Belge b("<p>birinci</p><p>ikinci</p>", 0, 7);
        QVERIFY(Uygula(b.imlec, BoyutKoy, 5));
        // The result of Oku is used without a check here because a reading command that has one
        // size to report gives a value.
        QCOMPARE(Oku(b.imlec, BoyutOku)->toInt(), 5);
        QVERIFY(Uygula(b.imlec, YaziTipiKoy, "Deneme Yazı"));
        QCOMPARE(Oku(b.imlec, YaziTipiOku)->toString(), QString("Deneme Yazı"));
        QVERIFY(Uygula(b.imlec, YaziRengi, "#FF0000"));
        QCOMPARE(b.imlec.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(Uygula(b.imlec, ArkaplanRengi, "#00FF00"));
        QCOMPARE(b.imlec.charFormat().background().color(), QColor(0, 255, 0));

        // A heading keeps the colour and takes its own size; back to normal
        // drops both heading marks and keeps the colour.
        QVERIFY(Uygula(b.imlec, BlokBicimiKoy, "Başlık 2"));
        QCOMPARE(Oku(b.imlec, BlokBicimiOku)->toString(), QString("Başlık 2"));
        QVERIFY(b.belge.toHtml().contains("<h2"));
        // The heading's weight sits in the character format, apart from the block's heading level.
        // That is why the way back to "Normal" is checked for both: the <h2 tag and the bold.
        QCOMPARE(b.imlec.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(b.imlec.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(Uygula(b.imlec, BlokBicimiKoy, "Normal"));
        QVERIFY(!b.belge.toHtml().contains("<h2"));
        QCOMPARE(b.imlec.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(b.imlec.charFormat().foreground().color(), QColor(255, 0, 0));
        // The second paragraph was outside the selection, so its heading level is still 0.
        QCOMPARE(b.belge.findBlockByNumber(1).blockFormat().headingLevel(), 0);
        QVERIFY(Uygula(b.imlec, BlokBicimiKoy, "Biçimlendirilmiş"));
        QVERIFY(b.belge.toHtml().contains("<pre"));

        // Arguments that do not fit change nothing.
        const QString once = b.belge.toHtml();
        QVERIFY(!Uygula(b.imlec, YaziRengi, "kırmızı"));
        QVERIFY(!Uygula(b.imlec, BlokBicimiKoy, "Başlık 9"));
        QVERIFY(!Uygula(b.imlec, BoyutKoy, "büyük"));
        QVERIFY(!Uygula(b.imlec, YaziTipiKoy, ""));
        QVERIFY(!Uygula(b.imlec, KesinYerlesim));
        QCOMPARE(b.belge.toHtml(), once);
        QCOMPARE(Oku(b.imlec, BlokBicimAdlari)->toStringList(), BlokBicimleri());
        // Kalin sets a format and is not a reading command, so Oku gives no value for it.
        QVERIFY(!Oku(b.imlec, Kalin));
    }

    // Without a selection a format applies to what is typed next.
    void imlecBicimiYazilanaGecer() {
        Belge b("ab", 2, 2);
        QVERIFY(Uygula(b.imlec, Kalin));
        QCOMPARE(KomutDurumu(b.imlec, Kalin), int(Basili));
        b.imlec.insertText("c");
        // A second cursor is used because b.imlec carries the format it was given. Position 3
        // reads the new c, and position 1 reads the a, which has to stay plain.
        QTextCursor c(&b.belge);
        c.setPosition(3);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        c.setPosition(1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Normal));
    }

    void listelerVeGirinti() {
        // The selection from 0 to 3 runs over both paragraphs, so each command below has to act on
        // the two of them.
        Belge b("<p>a</p><p>b</p>", 0, 3);
        QVERIFY(Uygula(b.imlec, Numaralandir));
        QCOMPARE(KomutDurumu(b.imlec, Numaralandir), int(Basili));
        // Both paragraphs have to share one list. Two lists of one item each would both start
        // counting at 1.
        QCOMPARE(b.belge.firstBlock().textList(), b.belge.lastBlock().textList());
        // The other list kind turns the list over; the same kind ends it.
        QVERIFY(Uygula(b.imlec, MaddeIsareti));
        QCOMPARE(KomutDurumu(b.imlec, MaddeIsareti), int(Basili));
        QCOMPARE(KomutDurumu(b.imlec, Numaralandir), int(Acik));
        QVERIFY(Uygula(b.imlec, MaddeIsareti));
        QVERIFY(!b.belge.firstBlock().textList());
        // The list is gone and the indent is 0, so there is nothing left to move outwards.
        QCOMPARE(KomutDurumu(b.imlec, DisaGirinti), int(Kapali));
        QVERIFY(Uygula(b.imlec, IceGirinti));
        QCOMPARE(b.belge.lastBlock().blockFormat().indent(), 1);
        QVERIFY(Uygula(b.imlec, DisaGirinti));
        QCOMPARE(b.belge.lastBlock().blockFormat().indent(), 0);
        // The indent went from 0 to 1 and back to 0, and at 0 a further outdent is refused with
        // false instead of going below it.
        QVERIFY(!Uygula(b.imlec, DisaGirinti));
    }

    void adlaKomutlar() {
        Belge b("ab", 0, 2);
        // Names are matched without regard to case. "Bold" is not known by name, because bold has
        // a command number, Kalin, so AdUygula refuses it at the end of this test.
        QVERIFY(AdBiliniyor("superscript") && AdBiliniyor("SuperScript") && !AdBiliniyor("Bold"));
        QVERIFY(AdUygula(b.imlec, "Superscript"));
        QVERIFY(AdAcikMi(b.imlec, "SuperScript"));
        // Sub and superscript exclude each other.
        QVERIFY(AdUygula(b.imlec, "Subscript"));
        QVERIFY(AdAcikMi(b.imlec, "SubScript"));
        QVERIFY(!AdAcikMi(b.imlec, "SuperScript"));
        // The same name a second time takes the format off again, and the text is then neither
        // above nor below the line.
        QVERIFY(AdUygula(b.imlec, "Subscript"));
        QVERIFY(!AdAcikMi(b.imlec, "SubScript"));
        // Full justification toggles as well. The first call takes the paragraph away from left
        // alignment, and the second one puts it back there, which the state of SolaDayali shows
        // both times.
        QVERIFY(AdUygula(b.imlec, "JustifyFull"));
        QVERIFY(AdAcikMi(b.imlec, "JustifyFull"));
        QCOMPARE(KomutDurumu(b.imlec, SolaDayali), int(Acik));
        QVERIFY(AdUygula(b.imlec, "JustifyFull"));
        QCOMPARE(KomutDurumu(b.imlec, SolaDayali), int(Basili));
        QVERIFY(AdUygula(b.imlec, "StrikeThrough"));
        QVERIFY(b.belge.toHtml().contains("line-through"));
        QVERIFY(!AdUygula(b.imlec, "Bold"));
    }

    // ---- the composer's toolbars and lists ----

    // Each formatting button runs its command on the selection and shows
    // whether the format is on.
    void bicimDugmeleri_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("iz");          // what the HTML holds once the format is on
        QTest::addColumn<bool>("ikinciKaldirir"); // a second click turns it off
        QTest::newRow("Bold") << "Bold"
                              << "font-weight:700" << true;
        QTest::newRow("Italic") << "Italic"
                                << "font-style:italic" << true;
        QTest::newRow("Underline") << "Underline"
                                   << "underline" << true;
        QTest::newRow("StrikeThrough") << "StrikeThrough"
                                       << "line-through" << true;
        QTest::newRow("SuperScript") << "SuperScript"
                                     << "vertical-align:super" << true;
        QTest::newRow("SubScript") << "SubScript"
                                   << "vertical-align:sub" << true;
        QTest::newRow("JustifyFull") << "JustifyFull"
                                     << "align=\"justify\"" << true;
        QTest::newRow("Numbers") << "Numbers"
                                 << "<ol" << true;
        QTest::newRow("Bullets") << "Bullets"
                                 << "<ul" << true;
        // A second click on Center or RightJustify leaves the alignment as it is. JustifyFull
        // above differs from them: its second click takes the paragraph back to the left.
        QTest::newRow("Center") << "Center"
                                << "align=\"center\"" << false;
        QTest::newRow("RightJustify") << "RightJustify"
                                      << "align=\"right\"" << false;
    }
    void bicimDugmeleri() {
        QFETCH(QString, anahtar);
        QFETCH(QString, iz);
        QFETCH(bool, ikinciKaldirir);
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        yazVeSec(t, "Kampanya");
        // Kept in a variable so that the pointer from constData() stays valid for all the calls
        // below.
        const QByteArray a = anahtar.toLatin1();
        QAction *d = dugme(t, "Toolbar1", a.constData());
        QVERIFY(d && d->isEnabled() && !d->isChecked());
        tikla(t, "Toolbar1", a.constData());
        // The button has to show the new state right after the click, before the event loop has
        // run.
        QVERIFY(d->isChecked());
        QVERIFY2(t->DHTMLEdit1->DocumentHTML().contains(iz), qPrintable(t->DHTMLEdit1->DocumentHTML()));
        QTRY_VERIFY(d->isChecked()); // the refresh after the change agrees
        tikla(t, "Toolbar1", a.constData());
        // Bold has ikinciKaldirir true, so after the second click the button is raised and the
        // trace gone. Center has it false, so the button is still pressed and the trace still
        // there.
        QCOMPARE(d->isChecked(), !ikinciKaldirir);
        QCOMPARE(t->DHTMLEdit1->DocumentHTML().contains(iz), !ikinciKaldirir);
    }

    void alignmentButtonsFollowEachOther() {
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        yazVeSec(t, "ab");
        tikla(t, "Toolbar1", "Center");
        // The buttons follow the document from the event loop, hence the waiting check. Once
        // Center has settled, the plain check on LeftJustify is enough.
        QTRY_VERIFY(dugme(t, "Toolbar1", "Center")->isChecked());
        QVERIFY(!dugme(t, "Toolbar1", "LeftJustify")->isChecked());
        tikla(t, "Toolbar1", "LeftJustify");
        QTRY_VERIFY(!dugme(t, "Toolbar1", "Center")->isChecked());
        QVERIFY(dugme(t, "Toolbar1", "LeftJustify")->isChecked());
    }

    // The caret in bold text shows "Bold" pressed, in plain text raised.
    void imlecKalinMetinde() {
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        t->DHTMLEdit1->setHtml("<b>kalın</b> düz");
        QAction *kalin = dugme(t, "Toolbar1", "Bold");
        // Home and one step right put the caret after the first letter of the bold word, so the
        // format read there is bold. End takes it into the plain text.
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Home);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Right);
        QTRY_VERIFY(kalin->isChecked());
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_End);
        QTRY_VERIFY(!kalin->isChecked());
        // Going back into the bold word shows that the button follows every move and not just the
        // first change.
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Home);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Right);
        QTRY_VERIFY(kalin->isChecked());
    }

    // Cut and copy follow the selection; cut, paste, undo and redo work.
    void duzenlemeDugmeleri() {
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        QTest::keyClicks(t->DHTMLEdit1, "merhaba");
        QAction *kes = dugme(t, "Toolbar2", "Cut");
        QAction *kopyala = dugme(t, "Toolbar2", "Copy");
        QAction *yapistir = dugme(t, "Toolbar2", "Paste");
        QAction *geri = dugme(t, "Toolbar2", "Undo");
        // Nothing is selected after typing, so cut and copy are off, while the typing itself can
        // already be undone.
        QTRY_VERIFY(!kes->isEnabled());
        QVERIFY(!kopyala->isEnabled());
        QVERIFY(geri->isEnabled());
        // Two steps left with Shift select "ba", the end of "merhaba", so the cut leaves "merha"
        // and puts "ba" on the clipboard.
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(kes->isEnabled());
        QVERIFY(kopyala->isEnabled());
        tikla(t, "Toolbar2", "Cut");
        QCOMPARE(t->DHTMLEdit1->toPlainText(), QString("merha"));
        QCOMPARE(QApplication::clipboard()->text(), QString("ba"));
        QTRY_VERIFY(yapistir->isEnabled());
        QTRY_VERIFY(!kes->isEnabled());
        // The caret stayed where the cut was made, so the paste completes the word again. The undo
        // after it takes back the paste alone and not the cut before it.
        tikla(t, "Toolbar2", "Paste");
        QCOMPARE(t->DHTMLEdit1->toPlainText(), QString("merhaba"));
        tikla(t, "Toolbar2", "Undo");
        QCOMPARE(t->DHTMLEdit1->toPlainText(), QString("merha"));
        QTRY_VERIFY(dugme(t, "Toolbar2", "Redo")->isEnabled());
        tikla(t, "Toolbar2", "Redo");
        QCOMPARE(t->DHTMLEdit1->toPlainText(), QString("merhaba"));
    }

    // The picture command inserts the chosen file by its path; a cancel
    // inserts nothing. The hyperlink command links the selection.
    void resimVeKopru() {
        TestOrtam ortam;
        QTemporaryDir d;
        const QString yol = d.filePath("logo.png");
        QImage resim(8, 8, QImage::Format_RGB32);
        resim.fill(Qt::red);
        QVERIFY(resim.save(yol));
        TopluMail *t = acikBestele();
        // An empty path is how the file picker reports a cancel.
        DosyaSecici = [](const QString &, const QString &) { return QString(); };
        tikla(t, "Toolbar2", "Image");
        QVERIFY(!t->DHTMLEdit1->DocumentHTML().contains("<img"));
        DosyaSecici = [&](const QString &, const QString &) { return yol; };
        tikla(t, "Toolbar2", "Image");
        QVERIFY2(t->DHTMLEdit1->DocumentHTML().contains(QString("src=\"%1\"").arg(yol)),
                 qPrintable(t->DHTMLEdit1->DocumentHTML()));
        // One entry only: the cancelled attempt before it left no trace in the list.
        QCOMPARE(t->DHTMLEdit1->EklenenResimler(), QStringList{yol});

        QTest::keyClicks(t->DHTMLEdit1, "salonumuz");
        // "salonumuz" has nine letters, so nine steps select the word and leave the picture before
        // it out of the selection.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(t->DHTMLEdit1, Qt::Key_Left, Qt::ShiftModifier);
        // The dash marks "not asked yet". The comparison with an empty string further down passes
        // only if the question was really put, with no earlier address to offer.
        QString sorulan = "-";
        DHTMLEdit::KopruSorucu = [&](const QString &onceki) {
            sorulan = onceki;
            // An optional without a value means the question was cancelled, so no link may appear.
            // The same selection is then used again for the real address.
            return std::optional<QString>();
        };
        tikla(t, "Toolbar2", "Hyperlink");
        QCOMPARE(sorulan, QString());
        QVERIFY(!t->DHTMLEdit1->DocumentHTML().contains("href"));
        DHTMLEdit::KopruSorucu = [](const QString &) {
            return std::optional<QString>("https://ornek.com/salon");
        };
        tikla(t, "Toolbar2", "Hyperlink");
        QVERIFY(t->DHTMLEdit1->DocumentHTML().contains("<a href=\"https://ornek.com/salon\""));
    }

    // The colour buttons ask for a colour starting from black and write it
    // in HTML form; a cancel changes nothing.
    void renkler_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QColor>("secilen");
        QTest::addColumn<QString>("iz");
        QTest::newRow("saf kırmızı yazı") << "Color" << QColor(255, 0, 0) << "color:#ff0000";
        QTest::newRow("saf mavi yazı") << "Color" << QColor(0, 0, 255) << "color:#0000ff";
        // An invalid QColor stands for a cancelled choice. The empty trace is not looked at in
        // these rows, because the test returns before that check.
        QTest::newRow("vazgeçilen yazı") << "Color" << QColor() << QString();
        QTest::newRow("sarı arka plan") << "BackColor" << QColor(255, 255, 0) << "background-color:#ffff00";
        QTest::newRow("vazgeçilen arka plan") << "BackColor" << QColor() << QString();
    }
    void renkler() {
        QFETCH(QString, anahtar);
        QFETCH(QColor, secilen);
        QFETCH(QString, iz);
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        yazVeSec(t, "renkli");
        const QString once = t->DHTMLEdit1->DocumentHTML();
        QColor baslangic;
        RenkSecici = [&](const QColor &b) {
            baslangic = b;
            return secilen;
        };
        tikla(t, "Toolbar1", anahtar.toLatin1().constData());
        QCOMPARE(baslangic, QColor(Qt::black));
        if (!secilen.isValid()) {
            QCOMPARE(t->DHTMLEdit1->DocumentHTML(), once);
            return;
        }
        QVERIFY2(t->DHTMLEdit1->DocumentHTML().contains(iz), qPrintable(t->DHTMLEdit1->DocumentHTML()));
        // The trace "color:#ff0000" would also be found inside "background-color:#ff0000". The
        // first letter's format settles which of the two colours was set.
        const QTextCharFormat f = ilkHarf(t);
        QCOMPARE(anahtar == "Color" ? f.foreground().color() : f.background().color(), secilen);
    }

    // The lists: the block formats arrive with the first document; the size
    // list is then empty until a change fills it.
    void listelerIlkBelgeden() {
        TestOrtam ortam;
        // Only fetched here and not shown, so these checks see the lists as they are before any
        // document is ready.
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        QCOMPARE(t->FontCombo->count(), QFontDatabase::families().size());
        QCOMPARE(t->FontCombo->currentIndex(), 0);
        QCOMPARE(t->FontSizeCombo->currentText(), QString("1"));
        QCOMPARE(t->StyleCombo->count(), 0);
        t = acikBestele();
        QStringList stiller;
        for (int i = 0; i < t->StyleCombo->count(); ++i)
            stiller << t->StyleCombo->itemText(i);
        QCOMPARE(stiller, BlokBicimleri());
        QCOMPARE(t->FontSizeCombo->currentIndex(), -1);
        QTest::keyClicks(t->DHTMLEdit1, "a");
        QTRY_COMPARE(t->FontSizeCombo->currentText(), QString("3"));
        QCOMPARE(t->StyleCombo->currentText(), QString("Normal"));
        // QFontInfo gives the family really in use, which can differ from the one the editor's
        // font asks for when that is not installed.
        QCOMPARE(t->FontCombo->currentText(), QFontInfo(t->DHTMLEdit1->font()).family());
    }

    // A size chosen before the first document is ready runs nothing; after
    // it, the choice sizes the selection, and a style choice formats the block.
    void listeSecimleri() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        QVERIFY(!t->DHTMLEditInitialized);
        t->FontSizeCombo->setFocus();
        // The size list starts at "1", so one step down chooses "2" while the editor is not ready
        // yet.
        QTest::keyClick(t->FontSizeCombo, Qt::Key_Down);
        QCOMPARE(t->FontSizeCombo->currentText(), QString("2"));
        const QString bos = t->DHTMLEdit1->DocumentHTML();
        QVERIFY(!bos.contains("10pt"));
        t = acikBestele();
        // The early choice is not kept for later either: once the document is ready its HTML is
        // still what it was before.
        QCOMPARE(t->DHTMLEdit1->DocumentHTML(), bos);

        yazVeSec(t, "Hoş geldiniz");
        t->FontSizeCombo->setFocus();
        // The list has the focus now, but the text selected in the editor still receives the size.
        QTest::keyClick(t->FontSizeCombo, Qt::Key_End); // "7"
        QCOMPARE(ilkHarf(t).fontPointSize(), BoyutNoktasi(7));
        t->StyleCombo->setFocus();
        QTest::keyClick(t->StyleCombo, Qt::Key_End); // "Başlık 6"
        QVERIFY(t->DHTMLEdit1->DocumentHTML().contains("<h6"));
        QTRY_COMPARE(t->StyleCombo->currentText(), QString("Başlık 6"));
    }

    // A selection over two fonts empties the font list and keeps it enabled.
    void karisikYaziTipleri() {
        TestOrtam ortam;
        const QStringList aileler = QFontDatabase::families();
        if (aileler.size() < 2)
            QSKIP("two screen fonts are needed");
        TopluMail *t = acikBestele();
        // Both family names go in with one arg() call, so a percent sign inside the first name
        // cannot be taken for the second placeholder.
        t->DHTMLEdit1->setHtml(QString("<span style=\"font-family:'%1'\">ab</span>"
                                       "<span style=\"font-family:'%2'\">cd</span>")
                                   .arg(aileler[0], aileler[1]));
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Home);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Right);
        QTRY_COMPARE(t->FontCombo->currentText(), aileler[0]);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(t->FontCombo->currentIndex(), -1);
        QVERIFY(t->FontCombo->isEnabled());
        // Choosing a font then sets it over the whole selection.
        t->FontCombo->setFocus();
        // The list stands at -1, so going to the first entry is a real change and counts as a
        // choice.
        QTest::keyClick(t->FontCombo, Qt::Key_Home);
        QTRY_COMPARE(t->FontCombo->currentText(), aileler[0]);
    }

    // The positioning commands mean nothing in a flowing document: their
    // button and menu stay disabled.
    void konumAraclariKapali() {
        TestOrtam ortam;
        TopluMail *t = acikBestele();
        QTest::keyClicks(t->DHTMLEdit1, "a");
        QAction *konum = t->PositionAbsolutely->defaultAction();
        QTRY_VERIFY(!konum->isEnabled());
        QVERIFY(!t->PositionAbsolutely->isEnabled());
        // popup() returns at once, whereas exec() would hold the test until someone closed the
        // menu.
        t->PositionMenu->popup(QPoint(0, 0));
        for (QAction *a : t->PositionMenu->actions())
            if (!a->isSeparator())
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Eight commands and four separators. Without this count an empty menu would pass the loop
        // above.
        QCOMPARE(t->PositionMenu->actions().size(), 12);
        t->PositionMenu->hide();
    }

    // The composer with a formatted document written through its toolbars:
    // the text shows in its colour on screen. The picture goes to
    // VELMIRA_EKRAN when it names a folder, to be looked at.
    void ekranGoruntusu() {
        TestOrtam ortam;
        QTemporaryDir d;
        const QString logo = d.filePath("logo.png");
        QImage resim(120, 40, QImage::Format_RGB32);
        resim.fill(QColor(200, 60, 120));
        QVERIFY(resim.save(logo));
        TopluMail *t = acikBestele();
        t->resize(1180, 820);
        t->Text2->setText("Bahar kampanyası başladı");
        for (const char *a : {"ayse@ornek.com", "bora@ornek.com", "cagla@ornek.com"})
            t->AdresEkle(a, true);
        // The same picker serves both choices, so its answer is set just before each press: the
        // pdf path for Button1, then the logo for the Image command.
        DosyaSecici = [](const QString &, const QString &) {
            return QString("/home/salon/Belgeler/fiyatlar.pdf");
        };
        t->Button1->click();

        DosyaSecici = [&](const QString &, const QString &) { return logo; };
        dugme(t, "Toolbar2", "Image")->trigger();
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Return);
        // Ctrl+A inside yazVeSec also takes in the picture above the line, so the heading and the
        // colour chosen next run over the whole document so far.
        yazVeSec(t, "Değerli Üyemiz");
        listedenSec(t->StyleCombo, "Başlık 2");
        RenkSecici = [](const QColor &) { return QColor(180, 0, 90); };
        tikla(t, "Toolbar1", "Color");
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_End);
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Return);
        // A new paragraph carries on the one before it, so the heading and the colour are set back
        // before the body text is typed.
        listedenSec(t->StyleCombo, "Normal");
        RenkSecici = [](const QColor &) { return QColor(0, 0, 0); };
        tikla(t, "Toolbar1", "Color");
        // With no text this only selects everything; End then drops the selection and leaves the
        // caret at the end.
        yazVeSec(t, "");
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_End);
        for (const QString &satir :
             {QString("Cilt bakımında %30 indirim"), QString("Lazer epilasyonda ücretsiz ilk seans"),
              QString("Manikür ve pedikür paketi")}) {
            for (QChar c : satir) {
                QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(t->DHTMLEdit1, &bas);
            }
            // The list is switched on once, after the first line is typed. Return then continues
            // it, so the next two lines become items by themselves.
            if (satir.startsWith("Cilt"))
                tikla(t, "Toolbar1", "Bullets");
            QTest::keyClick(t->DHTMLEdit1, Qt::Key_Return);
        }
        // The last Return left an empty item behind. The same button turns it back into a plain
        // paragraph, so the closing sentence stands outside the list.
        tikla(t, "Toolbar1", "Bullets");
        QTest::keyClick(t->DHTMLEdit1, Qt::Key_Return);
        // Nothing is selected here, so bold applies to the sentence typed next.
        tikla(t, "Toolbar1", "Bold");
        for (QChar c : QString("Sizi salonumuzda görmekten mutluluk duyarız.")) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(t->DHTMLEdit1, &bas);
        }
        QTRY_VERIFY(dugme(t, "Toolbar1", "Bold")->isChecked());
        const QString html = t->DHTMLEdit1->DocumentHTML();
        // The heading colour (180, 0, 90) is b4, 00 and 5a in hexadecimal, which gives #b4005a.
        QVERIFY2(html.contains("<h2") && html.contains("<ul") && html.contains("color:#b4005a"),
                 qPrintable(html));

        // The heading's colour is on the screen.
        const QImage ekran = t->DHTMLEdit1->viewport()->grab().toImage();
        bool renkVar = false;
        for (int y = 0; y < ekran.height() && !renkVar; ++y)
            for (int x = 0; x < ekran.width() && !renkVar; ++x)
                renkVar = ekran.pixelColor(x, y) == QColor(180, 0, 90);
        QVERIFY(renkVar);
        if (const QString klasor = qEnvironmentVariable("VELMIRA_EKRAN"); !klasor.isEmpty()) {
            // Lets waiting repaints and button updates finish before the whole window is captured.
            // The folder has to exist already, since save() creates none, and its result does not
            // affect the test.
            QCoreApplication::processEvents();
            t->grab().save(klasor + QStringLiteral("/toplumail.png"));
        }
    }

    // Tool tips and separators of the three bars, as the staff sees them.
    void aracCubuklari() {
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        // Writes a bar as a list of its tool tips with "|" for each separator, so a moved button
        // or a lost separator fails just as a changed wording does.
        auto ipuclari = [](QToolBar *c) {
            QStringList s;
            for (QAction *a : c->actions())
                s << (a->isSeparator() ? QString("|") : a->toolTip());
            return s;
        };
        QCOMPARE(ipuclari(t->Toolbar1), QStringList({"Stil",
                                                     "Font",
                                                     "Font size",
                                                     "|",
                                                     "Kalın Yazı",
                                                     "Yatık",
                                                     "Altı Çizili",
                                                     "|",
                                                     "Sola Dayalı",
                                                     "Ortalanmış",
                                                     "Sağa Dayalı",
                                                     "Justify Full",
                                                     "|",
                                                     "Üstte Formül",
                                                     "Altta Formül",
                                                     "Strike through",
                                                     "|",
                                                     "Numaralandırma",
                                                     "Madde İşareti",
                                                     "Dışa Girinti",
                                                     "İçe Girinti",
                                                     "|",
                                                     "Yazı Renk",
                                                     "Yaz Arkaplan Rengi"}));
        QCOMPARE(ipuclari(t->Toolbar2), QStringList({"Kes", "Kopyala", "Yapıştır", "|", "Geri Al", "Yinele",
                                                     "|", "Resim Ekle", "Köprü Ekle"}));
        QCOMPARE(t->PositionAbsolutely->defaultAction()->toolTip(), QString("Kesin Yerleşim"));
        QStringList menu;
        // Menu entries are compared by their text, which is what a menu shows, and not by their
        // tool tips as on the bars.
        for (QAction *a : t->PositionMenu->actions())
            menu << (a->isSeparator() ? QString("|") : a->text());
        QCOMPARE(menu, QStringList({"Kesin Yerleşim", "|", "Öne Getir", "Arkaya Gönder", "|",
                                    "Ön Tarafa Getir", "Arka Tarafa Götür", "|", "Yazının Önüne Getir",
                                    "Yazının Arkasına Götür", "|", "Kilitle"}));
    }
};

// Creates the application object that widgets need and then runs the slots of the class, so there
// is no main() of its own here.
QTEST_MAIN(DuzenleyiciTesti)
#include "tst_eposta_duzenleyici.moc"

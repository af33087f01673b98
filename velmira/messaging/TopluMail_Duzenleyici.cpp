// The composer's editing block: the three toolbars and three lists over the
// editor, which command each runs and how they follow the selection.
#include "Araclar.h"
#include "DHTMLEdit.h"
#include "DuzenleyiciSimgeleri.h"
#include "TopluMail.h"
#include "messaging/cekirdek/HtmlBicim.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace HtmlBicim;

namespace {

// A button of the formatting bar: a command by number, or by name for the
// document object; `basilir` buttons show whether their format is on.
struct BicimDugmesi {
    // Serves as the icon's key and the action's object name, by which Dugme finds the button
    // again. The refresh calls must therefore spell it exactly the same way.
    const char *anahtar;
    // UTF-8 text, used both as the action's text and as its tooltip.
    const char *ipucu;
    // 0 in the rows that work by name; ExecAndUpdateToolbarButton1 ignores that value.
    int komut;
    // When it is not null, the button runs execCommand with this name and `komut` is not used.
    const char *ad;
    // Makes the action checkable. Qt ignores setChecked(true) on an action that is not, so the
    // refresh code can treat both kinds alike.
    bool basilir;
    bool ayiracSonra;
};

// The order here is the order on the bar. A new row gets its button from AraclariKur, but its
// state follows the selection only if DHTMLEdit1_DisplayChanged names its key too.
const BicimDugmesi Toolbar1Dugmeleri[] = {
    {"Bold", "Kalın Yazı", Kalin, nullptr, true, false},
    {"Italic", "Yatık", Yatik, nullptr, true, false},
    {"Underline", "Altı Çizili", AltiCizili, nullptr, true, true},
    {"LeftJustify", "Sola Dayalı", SolaDayali, nullptr, true, false},
    {"Center", "Ortalanmış", Ortala, nullptr, true, false},
    {"RightJustify", "Sağa Dayalı", SagaDayali, nullptr, true, false},
    {"JustifyFull", "Justify Full", 0, "JustifyFull", true, true},
    {"SuperScript", "Üstte Formül", 0, "Superscript", true, false},
    {"SubScript", "Altta Formül", 0, "Subscript", true, false},
    {"StrikeThrough", "Strike through", 0, "StrikeThrough", true, true},
    {"Numbers", "Numaralandırma", Numaralandir, nullptr, true, false},
    {"Bullets", "Madde İşareti", MaddeIsareti, nullptr, true, false},
    {"Outdent", "Dışa Girinti", DisaGirinti, nullptr, false, false},
    {"Indent", "İçe Girinti", IceGirinti, nullptr, false, true},
    {"Color", "Yazı Renk", YaziRengi, nullptr, false, false},
    {"BackColor", "Yaz Arkaplan Rengi", ArkaplanRengi, nullptr, false, false},
};

// Shared by the second toolbar and the positioning menu. The menu does not read `ayiracSonra`; its
// separators are rows of their own.
struct KomutDugmesi {
    const char *anahtar;
    const char *ipucu;
    int komut;
    bool ayiracSonra;
};

// Both the building loop and DHTMLEdit1_DisplayChanged walk this table, so a row added here is
// also refreshed.
const KomutDugmesi Toolbar2Dugmeleri[] = {
    {"Cut", "Kes", Kes, false},
    {"Copy", "Kopyala", Kopyala, false},
    {"Paste", "Yapıştır", Yapistir, true},
    {"Undo", "Geri Al", GeriAl, false},
    {"Redo", "Yinele", Yinele, true},
    {"Image", "Resim Ekle", ResimEkle, false},
    {"Hyperlink", "Köprü Ekle", KopruEkle, false},
};

// The positioning menu; a null key stands for a separator.
const KomutDugmesi KonumMenusu[] = {
    {"PositionAbsolutely", "Kesin Yerleşim", KesinYerlesim, false},
    {nullptr, nullptr, 0, false},
    {"BringForward", "Öne Getir", OneGetir, false},
    {"SendBackward", "Arkaya Gönder", GeriGonder, false},
    {nullptr, nullptr, 0, false},
    {"BringToFront", "Ön Tarafa Getir", EnOne, false},
    {"SendToBack", "Arka Tarafa Götür", EnArkaya, false},
    {nullptr, nullptr, 0, false},
    {"BringAboveText", "Yazının Önüne Getir", YazininOnune, false},
    {"SendBelowText", "Yazının Arkasına Götür", YazininArkasina, false},
    {nullptr, nullptr, 0, false},
    {"LockElement", "Kilitle", Kilitle, false},
};

// The tooltip has Turkish letters and must be read as UTF-8; as Latin-1 the "ı" of "Kalın" would
// come out as two wrong characters. The keys are plain ASCII, for which Latin-1 is enough. The
// toolbar owns the returned action.
QAction *dugmeYap(QToolBar *cubuk, const char *anahtar, const char *ipucu) {
    QAction *a = cubuk->addAction(DuzenleyiciSimgesi(QLatin1String(anahtar)), QString::fromUtf8(ipucu));
    a->setObjectName(QLatin1String(anahtar));
    a->setToolTip(QString::fromUtf8(ipucu));
    return a;
}

// Shows a list's entry of that text without running the list's click: an
// empty or unlisted text leaves nothing chosen.
void listeMetniYaz(QComboBox *liste, const QString &metin) {
    // setCurrentIndex does not emit activated, the one signal the lists are connected to, so no
    // command runs. findText gives -1 when nothing matches, which clears the choice; case counts,
    // so "arial" does not select "Arial".
    liste->setCurrentIndex(
        metin.isEmpty() ? -1 : liste->findText(metin, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// Needs the toolbars and DHTMLEdit1 from KontrolleriKur. The lists are created without a parent,
// and become the toolbar's when addWidget takes them in.
void TopluMail::AraclariKur() {
    StyleCombo = new QComboBox;
    StyleCombo->setObjectName(QStringLiteral("StyleCombo"));
    StyleCombo->setMinimumContentsLength(13);
    FontCombo = new QComboBox;
    FontCombo->setObjectName(QStringLiteral("FontCombo"));
    FontCombo->setToolTip(QStringLiteral("Font"));
    FontCombo->setMinimumContentsLength(16);
    FontSizeCombo = new QComboBox;
    FontSizeCombo->setObjectName(QStringLiteral("FontSizeCombo"));
    FontSizeCombo->setToolTip(QStringLiteral("Font size"));
    FontSizeCombo->setMinimumContentsLength(2);
    // The width comes from the minimum lengths set above, not from the longest entry; otherwise
    // one long font name could stretch the whole bar.
    for (QComboBox *k : {StyleCombo, FontCombo, FontSizeCombo})
        k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    QAction *stil = Toolbar1->addWidget(StyleCombo);
    stil->setObjectName(QStringLiteral("Style"));
    stil->setToolTip(QStringLiteral("Stil"));
    Toolbar1->addWidget(FontCombo)->setToolTip(FontCombo->toolTip());
    Toolbar1->addWidget(FontSizeCombo)->setToolTip(FontSizeCombo->toolTip());
    Toolbar1->addSeparator();
    for (const BicimDugmesi &d : Toolbar1Dugmeleri) {
        QAction *a = dugmeYap(Toolbar1, d.anahtar, d.ipucu);
        a->setCheckable(d.basilir);
        const QString anahtar = QLatin1String(d.anahtar);
        // The colour rows are tested first because they also carry a command number: in the last
        // branch they would run without a colour. Next come the rows with a name, and what remains
        // runs by number.
        if (d.komut == YaziRengi || d.komut == ArkaplanRengi)
            connect(a, &QAction::triggered, this, [this, k = d.komut] { RenkUygula(k); });
        else if (d.ad)
            connect(a, &QAction::triggered, this,
                    [this, anahtar, ad = QLatin1String(d.ad)] { ExecAndUpdateToolbarButton11(anahtar, ad); });
        else
            connect(a, &QAction::triggered, this, [this, anahtar, k = d.komut] {
                ExecAndUpdateToolbarButton1(anahtar, k);
                // The clicked button alone has been set at this point; the other two alignments
                // get their new state when the editor reports DisplayChanged.
                if (k == SolaDayali || k == Ortala || k == SagaDayali)
                    Toolbar1->update();
            });
        if (d.ayiracSonra)
            Toolbar1->addSeparator();
    }

    for (const KomutDugmesi &d : Toolbar2Dugmeleri) {
        QAction *a = dugmeYap(Toolbar2, d.anahtar, d.ipucu);
        // No status is asked first: a command that cannot run does nothing.
        connect(a, &QAction::triggered, this, [this, k = d.komut] { DHTMLEdit1->ExecCommand(k, 0); });
        if (d.ayiracSonra)
            Toolbar2->addSeparator();
    }

    PositionMenu = new QMenu(this);
    PositionMenu->setObjectName(QStringLiteral("PositionMenu"));
    for (const KomutDugmesi &d : KonumMenusu) {
        // A separator row has a null text as well, so it must be left before the text is read.
        if (!d.anahtar) {
            PositionMenu->addSeparator();
            continue;
        }
        QAction *a = PositionMenu->addAction(QString::fromUtf8(d.ipucu));
        a->setObjectName(QLatin1String(d.anahtar));
        // The command number travels with the entry, so UpdatePositionMenu can ask for its status
        // without going back to the table.
        a->setData(d.komut);
        connect(a, &QAction::triggered, this, [this, k = d.komut] { ExecIfEnabled(k); });
    }
    // The entries are refreshed just before the menu opens, which is why DHTMLEdit1_DisplayChanged
    // does not touch them.
    connect(PositionMenu, &QMenu::aboutToShow, this, &TopluMail::UpdatePositionMenu);
    // A separate action from the menu entry with the same object name. This one is the face of the
    // button and the one Dugme returns for Toolbar3.
    auto *konum = new QAction(DuzenleyiciSimgesi(QStringLiteral("PositionAbsolutely")),
                              QStringLiteral("Kesin Yerleşim"), this);
    konum->setObjectName(QStringLiteral("PositionAbsolutely"));
    konum->setToolTip(QStringLiteral("Kesin Yerleşim"));
    connect(konum, &QAction::triggered, this, [this] { ExecIfEnabled(KesinYerlesim); });
    PositionAbsolutely = new QToolButton;
    PositionAbsolutely->setObjectName(QStringLiteral("PositionAbsolutelyButton"));
    // Splits the button: its face runs the default action, and its arrow opens the menu.
    PositionAbsolutely->setPopupMode(QToolButton::MenuButtonPopup);
    PositionAbsolutely->setDefaultAction(konum);
    PositionAbsolutely->setMenu(PositionMenu);
    Toolbar3->addWidget(PositionAbsolutely);

    // Start-up: the screen fonts in the platform's order and the sizes 1 to 7.
    DHTMLEditInitialized = false;
    // Kept in the same order as the list's entries, because FontCombo_Click turns an index back
    // into a font name through it.
    yaziTipleri_ = QFontDatabase::families();
    FontCombo->addItems(yaziTipleri_);
    FontCombo->setCurrentIndex(0);
    // Size i lands at index i - 1, which FontSizeCombo_Click relies on when it adds 1.
    for (int i = 1; i <= 7; ++i)
        FontSizeCombo->addItem(QString::number(i));
    FontSizeCombo->setCurrentIndex(0);

    // A choice from a list (not a text the window writes into it) runs it.
    connect(StyleCombo, &QComboBox::activated, this, [this] { StyleCombo_Click(); });
    connect(FontCombo, &QComboBox::activated, this, &TopluMail::FontCombo_Click);
    connect(FontSizeCombo, &QComboBox::activated, this, &TopluMail::FontSizeCombo_Click);
    // Connected last, since both handlers write into the lists and buttons created above.
    connect(DHTMLEdit1, &DHTMLEdit::DocumentComplete, this, &TopluMail::DHTMLEdit1_DocumentComplete);
    connect(DHTMLEdit1, &DHTMLEdit::DisplayChanged, this, &TopluMail::DHTMLEdit1_DisplayChanged);
}

// Toolbar3 holds a tool button, so its own action list has just the wrapper that addWidget made;
// the action wanted is the button's default one. On the other bars the first action with that
// object name is returned.
QAction *TopluMail::Dugme(QToolBar *cubuk, const QString &anahtar) const {
    if (cubuk == Toolbar3)
        return PositionAbsolutely->defaultAction()->objectName() == anahtar
                   ? PositionAbsolutely->defaultAction()
                   : nullptr;
    const QList<QAction *> eylemler = cubuk->actions();
    for (QAction *a : eylemler)
        if (a->objectName() == anahtar)
            return a;
    return nullptr;
}

// ---- the editor's events -----------------------------------------------------------

void TopluMail::DHTMLEdit1_DocumentComplete() {
    // The block format names are read for the first document alone; later documents keep the list
    // and whatever is chosen in it.
    if (DHTMLEditInitialized)
        return;
    const auto adlar = DHTMLEdit1->ExecCommand(BlokBicimAdlari, 2);
    StyleCombo->clear();
    // Without an answer the style list stays empty, yet the editor still counts as ready, so the
    // font and size lists work regardless.
    if (adlar)
        StyleCombo->addItems(adlar->toStringList());
    // Adding entries to an empty QComboBox selects the first by itself. Nothing has been read from
    // the text yet, so the choice is cleared.
    StyleCombo->setCurrentIndex(-1);
    FontSizeCombo->setCurrentIndex(-1);
    DHTMLEditInitialized = true;
}

// Brings the bars and lists in line with the selection by asking the editor again for each
// command; no state is remembered between calls. Nothing here runs a formatting command: the
// ExecCommand call below reads the block format.
void TopluMail::DHTMLEdit1_DisplayChanged() {
    static const QList<QPair<const char *, int>> birinci{
        {"Bold", Kalin},           {"Italic", Yatik},
        {"Underline", AltiCizili}, {"Numbers", Numaralandir},
        {"Bullets", MaddeIsareti}, {"Outdent", DisaGirinti},
        {"Indent", IceGirinti},    {"LeftJustify", SolaDayali},
        {"Center", Ortala},        {"RightJustify", SagaDayali}};
    for (const auto &[anahtar, komut] : birinci)
        UpdateToolbarButton1(QLatin1String(anahtar), komut);
    for (const char *ad : {"JustifyFull", "SuperScript", "SubScript", "StrikeThrough"})
        UpdateToolbarButton11(QLatin1String(ad), QLatin1String(ad));
    // These two buttons are not checkable, so the call changes just whether they are enabled.
    UpdateToolbarButton1(QStringLiteral("Color"), YaziRengi);
    UpdateToolbarButton1(QStringLiteral("BackColor"), ArkaplanRengi);
    UpdateFontCombos();
    if (DHTMLEdit1->QueryStatus(BlokBicimiOku) >= Acik)
        if (const auto ad = DHTMLEdit1->ExecCommand(BlokBicimiOku, 2))
            listeMetniYaz(StyleCombo, ad->toString());
    for (const KomutDugmesi &d : Toolbar2Dugmeleri)
        UpdateToolbarButton2(QLatin1String(d.anahtar), d.komut);
    UpdateToolbarButton3(QStringLiteral("PositionAbsolutely"), KesinYerlesim);
}

// ---- refreshing the buttons and lists ----------------------------------------------

void TopluMail::UpdateToolbarButton1(const QString &Button, int Cmd) {
    QAction *a = Dugme(Toolbar1, Button);
    if (!a)
        return;
    // One status answers both questions: Acik or above enables the button, and Basili exactly
    // shows it pressed. Asking once keeps the two in step.
    const int durum = DHTMLEdit1->QueryStatus(Cmd);
    a->setEnabled(durum >= Acik);
    a->setChecked(durum == Basili);
}

void TopluMail::UpdateToolbarButton2(const QString &Button, int Cmd) {
    if (QAction *a = Dugme(Toolbar2, Button))
        a->setEnabled(DHTMLEdit1->QueryStatus(Cmd) >= Acik);
}

void TopluMail::UpdateToolbarButton3(const QString &Button, int Cmd) {
    if (QAction *a = Dugme(Toolbar3, Button))
        a->setEnabled(DHTMLEdit1->QueryStatus(Cmd) >= Acik);
}

// The counterpart of UpdateToolbarButton1 for commands known by name. There is no single status
// for them, so enabled and pressed come from two separate queries.
void TopluMail::UpdateToolbarButton11(const QString &Button, const QString &Command) {
    if (Button.isEmpty() || Command.isEmpty())
        return;
    QAction *a = Dugme(Toolbar1, Button);
    if (!a)
        return;
    a->setEnabled(DHTMLEdit1->queryCommandEnabled(Command));
    a->setChecked(DHTMLEdit1->queryCommandValue(Command));
}

void TopluMail::UpdateFontCombos() {
    const QList<std::tuple<QComboBox *, int>> listeler{
        {FontCombo, YaziTipiOku}, {FontSizeCombo, BoyutOku}, {StyleCombo, BlokBicimiOku}};
    for (const auto &[liste, okuma] : listeler) {
        const int durum = DHTMLEdit1->QueryStatus(okuma);
        // In these two states the value is read and shown, even if the result is a text the list
        // does not have, which leaves it blank but usable.
        if (durum == Acik || durum == Basili) {
            QString metin;
            if (const auto deger = DHTMLEdit1->ExecCommand(okuma, 2)) {
                // A size below 1 is shown as no choice, and so is a value that is not a number,
                // since toInt gives 0 for it. A 3 becomes "3" and selects that entry.
                if (okuma == BoyutOku)
                    metin = deger->toInt() < 1 ? QString() : QString::number(deger->toInt());
                else
                    metin = deger->toString();
            }
            listeMetniYaz(liste, metin);
            liste->setEnabled(true);
        } else {
            listeMetniYaz(liste, QString());
            // With Karisik there is no single value to show, but the list stays usable, so a
            // choice can still be applied. In the remaining states it is blank and disabled.
            liste->setEnabled(durum == Karisik);
        }
    }
}

// ---- running commands ---------------------------------------------------------------

void TopluMail::ExecAndUpdateToolbarButton1(const QString &Button, int Cmd) {
    if (Cmd == 0)
        return;
    DHTMLEdit1->ExecCommand(Cmd, 2);
    // The click has already toggled a checkable button. Asking the editor afterwards puts the mark
    // right when the command did not take effect.
    if (QAction *a = Dugme(Toolbar1, Button))
        a->setChecked(DHTMLEdit1->QueryStatus(Cmd) == Basili);
}

void TopluMail::ExecAndUpdateToolbarButton11(const QString &Button, const QString &Command) {
    if (Button.isEmpty() || Command.isEmpty())
        return;
    DHTMLEdit1->execCommand(Command);
    // Refreshes both the enabled and the pressed state, where the numbered variant sets just the
    // pressed one.
    UpdateToolbarButton11(Button, Command);
}

// Used by the positioning commands. Their status is asked again at the click, because the
// selection may have changed since the button or menu was last refreshed.
void TopluMail::ExecIfEnabled(int Cmd) {
    if (DHTMLEdit1->QueryStatus(Cmd) >= Acik)
        DHTMLEdit1->ExecCommand(Cmd, 0);
}

bool TopluMail::IsCommandEnabled(int Cmd) {
    return DHTMLEdit1->QueryStatus(Cmd) >= Acik;
}

void TopluMail::UpdatePositionMenu() {
    const QList<QAction *> ogeler = PositionMenu->actions();
    for (QAction *a : ogeler)
        if (!a->isSeparator())
            a->setEnabled(IsCommandEnabled(a->data().toInt()));
}

void TopluMail::RenkUygula(int Cmd) {
    const QColor renk = RenkSec(Qt::black);
    // An invalid colour means none was chosen, and the text keeps the one it has.
    if (!renk.isValid())
        return;
    // The colour as the platform's colour number: red in the low byte.
    const quint32 sayi = quint32(renk.red()) | quint32(renk.green()) << 8 | quint32(renk.blue()) << 16;
    // For red 255, green 128 and blue 0, sayi is 255 + 128 * 256 = 33023, or 0x0080FF: the reverse
    // of the usual RRGGBB order. ColorToHtml must be given this order, or red and blue would
    // change places.
    DHTMLEdit1->ExecCommand(Cmd, 2, ColorToHtml(sayi));
}

// ---- the three lists ------------------------------------------------------------------

void TopluMail::StyleCombo_Click() {
    // Setting the format has its own command, apart from the one that reads it. It takes the
    // entry's text, which came from the editor's own list of names. The focus goes back to the
    // editor even if the command could not run, so typing can go on.
    if (DHTMLEdit1->QueryStatus(BlokBicimiKoy) >= Acik)
        DHTMLEdit1->ExecCommand(BlokBicimiKoy, 2, StyleCombo->currentText());
    DHTMLEdit1->setFocus();
}

void TopluMail::FontCombo_Click(int indeks) {
    // value() gives an empty string for an index outside the list, where operator[] would be
    // undefined.
    const QString ad = yaziTipleri_.value(indeks);
    if (DHTMLEditInitialized && DHTMLEdit1->QueryStatus(YaziTipiKoy) >= Acik)
        DHTMLEdit1->ExecCommand(YaziTipiKoy, 2, ad);
    if (DHTMLEditInitialized)
        DHTMLEdit1->setFocus();
}

void TopluMail::FontSizeCombo_Click(int indeks) {
    if (!DHTMLEditInitialized)
        return;
    // Index 0 is size 1 and index 6 is size 7, so the number is worked out without reading the
    // entry's text.
    DHTMLEdit1->ExecCommand(BoyutKoy, 2, indeks + 1);
    DHTMLEdit1->setFocus();
}

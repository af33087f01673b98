/*
 * Runs the preview window: a report template is prepared into finished pages, which are then
 * shown, searched, printed, exported and copied. The constructor builds the view, the outline and
 * the tools but no pages; Hazirla fills hazir_, which the other commands read. Page setup changes
 * the template in rapor_ and runs Hazirla again. Pages are counted from 0 inside and from 1 where
 * the user or the printer sees them. Zoom, outline, printer and export choices are kept in the
 * settings between runs.
 */
#include "OnizlemePenceresi.h"
#include "Iletiler.h"
#include "SayfaGorunumu.h"
#include "Programs.h"
#include "SafeFile.h"
#include "SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cerrno>

const QString OnizlemePenceresi::kBaslik = QStringLiteral("ÖNİZLEME");

namespace {

// The user's preview, print and export choices.
QSettings Ayarlar() {
    return rapor::openSettings();
}

// Must stay in ascending order, since the zoom buttons search it for the next step up or down. The
// zoom box lists these first, so an index below kYuzdeSayisi is also an index into this table.
const int kYuzdeler[] = {25, 50, 75, 100, 150, 200, 300, 400};
constexpr int kYuzdeSayisi = int(std::size(kYuzdeler));
// These two follow the percentages in the zoom box and depend on the window's size. The chosen
// entry is saved by its text, so a changed wording no longer matches a choice saved earlier.
const QString kGenislik = QStringLiteral("Sayfa Genişliği");
const QString kTamSayfa = QStringLiteral("Tam Sayfa");

// One export format as the menu and the file dialog need it. The texts are UTF-8 and are converted
// where they are used; the object name is plain Latin-1.
struct Bicim {
    rapor::ExportFormat bicim;
    const char *ad;     // object name of its action
    const char *baslik; // menu text
    const char *suzgec; // file dialog filter
};
// The order here is the order of the export menu, and the first entry is also what BicimBilgisi
// falls back to.
const Bicim kBicimler[] = {
    {rapor::ExportFormat::Pdf, "AktarPdf", "PDF dosyası...", "PDF dosyası (*.pdf)"},
    {rapor::ExportFormat::Html, "AktarHtml", "HTML dosyası...", "HTML dosyası (*.html *.htm)"},
    {rapor::ExportFormat::Xlsx, "AktarXlsx", "Excel tablosu (XLSX)...", "Excel tablosu (*.xlsx)"},
    {rapor::ExportFormat::Rtf, "AktarRtf", "RTF belgesi...", "RTF belgesi (*.rtf)"},
    {rapor::ExportFormat::Jpeg, "AktarJpeg", "JPEG resmi (her sayfa bir resim)...",
     "JPEG resmi (*.jpg *.jpeg)"},
    {rapor::ExportFormat::Txt, "AktarTxt", "Düz metin (TXT)...", "Metin dosyası (*.txt)"},
};

// A format that is not in the table gets the PDF entry, so the reference is always valid.
const Bicim &BicimBilgisi(rapor::ExportFormat b) {
    for (const Bicim &x : kBicimler)
        if (x.bicim == b)
            return x;
    return kBicimler[0];
}

// Paper sizes in millimetres, upright; the direction is kept apart in the page's landscape flag.
struct KagitOlcusu {
    const char *ad;
    double genislik, yukseklik;
};
// The report the main program prepares and starts the preview with.
const QString kHazirSablon = QStringLiteral("temp_report.fr3");

// The page setup box lists these in the same order, and its index is used to read the size back.
const KagitOlcusu kKagitlar[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}};

} // namespace

// The outline panel has to exist before AraclariKur, which takes the panel's own show/hide action
// for the toolbar. No page is prepared here: until Hazirla has succeeded the window has nothing to
// show.
OnizlemePenceresi::OnizlemePenceresi(std::unique_ptr<rapor::Report> rapor, const QString &programKlasoru)
    : rapor_(std::move(rapor)), programKlasoru_(programKlasoru) {
    setObjectName(QStringLiteral("Onizleme"));
    setWindowTitle(kBaslik);
    // Closing only hides the window; whoever created it still owns it and deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    gorunum_ = new SayfaGorunumu;
    kaydirma_ = SayfaGorunumu::Masa(gorunum_, this);
    kaydirma_->setObjectName(QStringLiteral("Kaydirma"));
    setCentralWidget(kaydirma_);
    // Wheel, keys and dragging the bar all end in this signal, so the page number follows however
    // the user scrolls.
    connect(kaydirma_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SayfaBilgisiYaz(); });

    anahat_ = new QDockWidget(QStringLiteral("Anahat"), this);
    anahat_->setObjectName(QStringLiteral("AnahatPaneli"));
    anahatListesi_ = new QTreeWidget(anahat_);
    anahatListesi_->setObjectName(QStringLiteral("AnahatListesi"));
    anahatListesi_->setHeaderHidden(true);
    anahat_->setWidget(anahatListesi_);
    addDockWidget(Qt::LeftDockWidgetArea, anahat_);
    // Activation covers the keyboard and the click signal below the mouse. Where one click sends
    // both, the second simply goes to the same page again.
    connect(anahatListesi_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *oge) { SayfayaGit(oge->data(0, Qt::UserRole).toInt()); });
    connect(anahatListesi_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *oge) { SayfayaGit(oge->data(0, Qt::UserRole).toInt()); });

    AraclariKur();
    anahat_->setVisible(Ayarlar().value(QStringLiteral("Onizleme/Anahat"), false).toBool());
}

OnizlemePenceresi::~OnizlemePenceresi() = default;

// Builds both toolbars and their menus; tools appear in the order they are added. Called once,
// from the constructor. The saved zoom is restored at the end, before its signal is connected.
void OnizlemePenceresi::AraclariKur() {
    araclar_ = addToolBar(QStringLiteral("Önizleme"));
    araclar_->setObjectName(QStringLiteral("Araclar"));
    araclar_->setMovable(false);
    araclar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes an action owned by the window, with the desktop theme's icon when `tema` names one it
    // has and the style's icon otherwise. The action is not placed anywhere yet: its shortcut
    // works only after the caller adds it to a toolbar or to the window.
    auto eylem = [this](const char *ad, const QString &metin, QStyle::StandardPixmap simge,
                        const QKeySequence &kisayol = {}, const char *tema = nullptr) {
        const QIcon yedek = style()->standardIcon(simge);
        auto *a = new QAction(tema ? QIcon::fromTheme(QLatin1String(tema), yedek) : yedek, metin, this);
        a->setObjectName(QLatin1String(ad));
        if (!kisayol.isEmpty())
            a->setShortcut(kisayol);
        return a;
    };

    QAction *yazdir = eylem("Yazdir", QStringLiteral("Yazdır"), QStyle::SP_DialogSaveButton,
                            QKeySequence::Print, "document-print");
    connect(yazdir, &QAction::triggered, this, &OnizlemePenceresi::Yazdir);
    araclar_->addAction(yazdir);

    auto *aktarMenusu = new QMenu(this);
    aktarMenusu->setObjectName(QStringLiteral("DisaAktarMenusu"));
    for (const Bicim &b : kBicimler) {
        QAction *a = aktarMenusu->addAction(QString::fromUtf8(b.baslik));
        a->setObjectName(QLatin1String(b.ad));
        connect(a, &QAction::triggered, this, [this, b] { DisaAktar(b.bicim); });
    }
    QAction *aktar = eylem("DisaAktar", QStringLiteral("Dışa Aktar"), QStyle::SP_DriveFDIcon);
    aktar->setMenu(aktarMenusu);
    araclar_->addAction(aktar);
    // The toolbar makes the button when the action is added, so it can only be looked up
    // afterwards. The action itself does nothing when triggered; with InstantPopup a click
    // anywhere on the button opens the menu.
    if (auto *dugme = qobject_cast<QToolButton *>(araclar_->widgetForAction(aktar)))
        dugme->setPopupMode(QToolButton::InstantPopup);

    QAction *hizli = eylem("HizliAktar", QStringLiteral("Hızlı Dışa Aktar"), QStyle::SP_ArrowDown);
    hizli->setToolTip(QStringLiteral("Son kullanılan biçimde, son kullanılan klasöre sormadan aktarır"));
    connect(hizli, &QAction::triggered, this, &OnizlemePenceresi::HizliDisaAktar);
    araclar_->addAction(hizli);
    araclar_->addSeparator();

    QAction *uzak =
        eylem("Uzaklastir", QStringLiteral("Uzaklaştır"), QStyle::SP_ArrowLeft, QKeySequence::ZoomOut);
    QAction *yakin =
        eylem("Yakinlastir", QStringLiteral("Yakınlaştır"), QStyle::SP_ArrowRight, QKeySequence::ZoomIn);
    yakinlik_ = new QComboBox(this);
    yakinlik_->setObjectName(QStringLiteral("Yakinlik"));
    for (int y : kYuzdeler)
        yakinlik_->addItem(QStringLiteral("%") + QString::number(y));
    yakinlik_->addItems({kGenislik, kTamSayfa});
    // Steps from the zoom the view really has, not from the entry selected in the box, so it also
    // works from the two fitting modes. At a fitted 83 % a step up looks for the first value above
    // 83.5 and finds 100; a step down looks for the last one below 82.5 and finds 75. The half
    // point keeps rounding from offering the present zoom again: at 100 % the next step up is 150.
    auto adim = [this](int yon) {
        const double simdi = gorunum_->Yakinlik() * 100;
        int sira = -1;
        if (yon > 0) {
            for (int i = 0; i < kYuzdeSayisi && sira < 0; ++i)
                if (kYuzdeler[i] > simdi + 0.5)
                    sira = i;
        } else {
            for (int i = kYuzdeSayisi - 1; i >= 0 && sira < 0; --i)
                if (kYuzdeler[i] < simdi - 0.5)
                    sira = i;
        }
        // Past either end, as with a step up from 400 %, nothing is found and the zoom stays.
        // Otherwise the changed index runs YakinlikSec, which applies and saves the zoom.
        if (sira >= 0)
            yakinlik_->setCurrentIndex(sira);
    };
    connect(uzak, &QAction::triggered, this, [adim] { adim(-1); });
    // Shows a tool as an icon without its text; like the menu buttons, it must already be on the
    // toolbar.
    auto simgeli = [this](QAction *a) {
        if (auto *dugme = qobject_cast<QToolButton *>(araclar_->widgetForAction(a)))
            dugme->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    connect(yakin, &QAction::triggered, this, [adim] { adim(+1); });
    araclar_->addAction(uzak);
    araclar_->addWidget(yakinlik_);
    araclar_->addAction(yakin);
    simgeli(uzak);
    simgeli(yakin);
    araclar_->addSeparator();

    QAction *bul = eylem("Bul", QStringLiteral("Bul"), QStyle::SP_FileDialogContentsView, QKeySequence::Find);
    bul->setCheckable(true);
    araclar_->addAction(bul);
    // The dock's own action: its check mark follows the panel, even when the user closes the panel
    // by its title bar.
    QAction *anahat = anahat_->toggleViewAction();
    anahat->setObjectName(QStringLiteral("Anahat"));
    anahat->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    araclar_->addAction(anahat);
    QAction *sayfaYapisi =
        eylem("SayfaYapisi", QStringLiteral("Sayfa Yapısı"), QStyle::SP_FileDialogDetailedView);
    connect(sayfaYapisi, &QAction::triggered, this, &OnizlemePenceresi::SayfaYapisi);
    araclar_->addAction(sayfaYapisi);

    auto *aracMenusu = new QMenu(this);
    aracMenusu->setObjectName(QStringLiteral("AraclarMenusu"));
    QAction *tamEkran = aracMenusu->addAction(QStringLiteral("Tam Ekran"));
    tamEkran->setObjectName(QStringLiteral("TamEkran"));
    tamEkran->setCheckable(true);
    tamEkran->setShortcut(Qt::Key_F11);
    // Added to the window as well, so that F11 works while the menu is closed.
    addAction(tamEkran);
    // Leaving full screen gives a maximized window, whatever size it had before.
    connect(tamEkran, &QAction::toggled, this,
            [this](bool acik) { acik ? showFullScreen() : showMaximized(); });
    QAction *kopyala = aracMenusu->addAction(QStringLiteral("Sayfayı Panoya Kopyala"));
    kopyala->setObjectName(QStringLiteral("SayfayiKopyala"));
    connect(kopyala, &QAction::triggered, this, &OnizlemePenceresi::SayfayiKopyala);
    QAction *aracDugmesi = eylem("AraclarDugmesi", QStringLiteral("Araçlar"), QStyle::SP_FileDialogInfoView);
    aracDugmesi->setMenu(aracMenusu);
    araclar_->addAction(aracDugmesi);
    if (auto *dugme = qobject_cast<QToolButton *>(araclar_->widgetForAction(aracDugmesi)))
        dugme->setPopupMode(QToolButton::InstantPopup);
    QAction *duzenle = eylem("Duzenle", QStringLiteral("Düzenle"), QStyle::SP_FileDialogDetailedView);
    duzenle->setToolTip(QStringLiteral("Şablonu tasarım programında açar"));
    connect(duzenle, &QAction::triggered, this, &OnizlemePenceresi::Duzenle);
    araclar_->addAction(duzenle);
    araclar_->addSeparator();

    QAction *ilk =
        eylem("IlkSayfa", QStringLiteral("İlk Sayfa"), QStyle::SP_MediaSkipBackward, Qt::CTRL | Qt::Key_Home);
    QAction *onceki =
        eylem("OncekiSayfa", QStringLiteral("Önceki Sayfa"), QStyle::SP_MediaSeekBackward, Qt::Key_PageUp);
    QAction *sonraki =
        eylem("SonrakiSayfa", QStringLiteral("Sonraki Sayfa"), QStyle::SP_MediaSeekForward, Qt::Key_PageDown);
    QAction *son =
        eylem("SonSayfa", QStringLiteral("Son Sayfa"), QStyle::SP_MediaSkipForward, Qt::CTRL | Qt::Key_End);
    sayfaNo_ = new QSpinBox(this);
    sayfaNo_->setObjectName(QStringLiteral("SayfaNo"));
    sayfaNo_->setMinimum(1);
    sayfaToplam_ = new QLabel(this);
    sayfaToplam_->setObjectName(QStringLiteral("SayfaToplam"));
    // None of these checks the range, because SayfayaGit does: "previous" on the first page asks
    // for -1 and stays on 0.
    connect(ilk, &QAction::triggered, this, [this] { SayfayaGit(0); });
    connect(onceki, &QAction::triggered, this, [this] { SayfayaGit(GecerliSayfa() - 1); });
    connect(sonraki, &QAction::triggered, this, [this] { SayfayaGit(GecerliSayfa() + 1); });
    connect(son, &QAction::triggered, this, [this] { SayfayaGit(SayfaSayisi() - 1); });
    // Waits until the number is finished with Enter or by leaving the box, so typing 12 does not
    // go to page 1 on the way.
    connect(sayfaNo_, &QSpinBox::editingFinished, this, [this] { SayfayaGit(sayfaNo_->value() - 1); });
    for (QAction *a : {ilk, onceki})
        araclar_->addAction(a);
    araclar_->addWidget(sayfaNo_);
    araclar_->addWidget(sayfaToplam_);
    for (QAction *a : {sonraki, son})
        araclar_->addAction(a);
    for (QAction *a : {ilk, onceki, sonraki, son})
        simgeli(a);
    araclar_->addSeparator();
    QAction *kapat = eylem("Kapat", QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton, Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &QWidget::close);
    araclar_->addAction(kapat);

    // The find bar opens under the tools.
    addToolBarBreak();
    bulCubugu_ = addToolBar(QStringLiteral("Bul"));
    bulCubugu_->setObjectName(QStringLiteral("BulCubugu"));
    bulCubugu_->setMovable(false);
    bulCubugu_->addWidget(new QLabel(QStringLiteral("Aranan metin: "), this));
    bulMetni_ = new QLineEdit(this);
    bulMetni_->setObjectName(QStringLiteral("BulMetni"));
    bulMetni_->setClearButtonEnabled(true);
    bulMetni_->setMaximumWidth(300);
    bulCubugu_->addWidget(bulMetni_);
    QAction *sonrakiniBul =
        eylem("SonrakiniBul", QStringLiteral("Sonrakini Bul"), QStyle::SP_ArrowDown, QKeySequence::FindNext);
    connect(sonrakiniBul, &QAction::triggered, this, &OnizlemePenceresi::Bul);
    connect(bulMetni_, &QLineEdit::returnPressed, this, &OnizlemePenceresi::Bul);
    // A new search text starts again from the first page; the old hit's mark goes at once.
    connect(bulMetni_, &QLineEdit::textChanged, this, [this] {
        bulunanSayfa_ = bulunanOge_ = -1;
        gorunum_->Isaretle(-1, nullptr);
    });
    bulCubugu_->addAction(sonrakiniBul);
    // Also on the window, because a shortcut that belongs only to the hidden find bar would not
    // work. With the bar closed, it goes on with the last text.
    addAction(sonrakiniBul);
    bulCubugu_->hide();
    // Closing the bar clears the mark but keeps the place of the last hit, so the next search
    // continues after it.
    connect(bul, &QAction::toggled, this, [this](bool acik) {
        bulCubugu_->setVisible(acik);
        if (acik)
            bulMetni_->setFocus();
        else
            gorunum_->Isaretle(-1, nullptr);
    });

    const QString kayitli =
        Ayarlar().value(QStringLiteral("Onizleme/Yakinlik"), QStringLiteral("%100")).toString();
    // A saved text that is not in the list gives -1, which becomes the first entry, 25 %. The
    // signal is connected only afterwards, so restoring the choice neither applies a zoom before
    // there are pages nor writes the setting back.
    yakinlik_->setCurrentIndex(std::max(0, yakinlik_->findText(kayitli)));
    connect(yakinlik_, &QComboBox::currentIndexChanged, this, &OnizlemePenceresi::YakinlikSec);
}

// Fills hazir_ from the template and brings the view, the page box, the outline and the status bar
// up to date. When the preparation fails, the user sees the reason, false is returned and the
// pages of the last successful run stay in place, since hazir_ is assigned only after prepare has
// returned.
bool OnizlemePenceresi::Hazirla() {
    try {
        rapor::PrepareOptions secenekler;
        secenekler.programFolder = programKlasoru_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        hazir_ = rapor::prepare(*rapor_, secenekler);
        QApplication::restoreOverrideCursor();
    } catch (const rapor::Error &e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, kBaslik, e.text());
        return false;
    }
    // The last hit is kept as a page and item index into the old pages, which no longer means
    // anything in the new ones.
    bulunanSayfa_ = bulunanOge_ = -1;
    // The view gets the address of the member, so hazir_ has to stay where it is while the view
    // uses it. This comes before the zoom, which ends by asking the view where the current page
    // lies.
    gorunum_->RaporAyarla(&hazir_);
    // At least 1, the box's minimum, even for a report without pages.
    sayfaNo_->setMaximum(std::max(1, SayfaSayisi()));
    sayfaToplam_->setText(QStringLiteral(" / %1 ").arg(SayfaSayisi()));
    setProperty("sayfaSayisi", SayfaSayisi());
    YakinlikUygula();
    AnahatDoldur();
    SayfaBilgisiYaz();
    return true;
}

// Makes one entry for each page; its text counts from 1, while the stored number counts from 0 as
// SayfayaGit expects.
void OnizlemePenceresi::AnahatDoldur() {
    anahatListesi_->clear();
    for (int i = 0; i < SayfaSayisi(); ++i) {
        auto *oge = new QTreeWidgetItem(anahatListesi_, {QStringLiteral("Sayfa %1").arg(i + 1)});
        oge->setData(0, Qt::UserRole, i);
    }
}

// Runs when the user or a zoom button changes the entry. The text is saved rather than the index,
// so a saved choice outlives a change in the order of the list.
void OnizlemePenceresi::YakinlikSec(int sira) {
    YakinlikUygula();
    Ayarlar().setValue(QStringLiteral("Onizleme/Yakinlik"), yakinlik_->itemText(sira));
}

void OnizlemePenceresi::YakinlikUygula() {
    // Read before the zoom changes: afterwards the same scroll position may lie on another page.
    // The last line goes back to the top of this page.
    const int sayfa = GecerliSayfa();
    const int sira = yakinlik_->currentIndex();
    const QSize alan = kaydirma_->viewport()->size();
    // An empty selection (-1) counts as the first percentage. For the page width, the scroll bar's
    // width is taken off the view first, so that the bar does not cover the page's edge or force
    // it to scroll sideways.
    if (sira < kYuzdeSayisi)
        gorunum_->YakinlikAyarla(kYuzdeler[std::max(0, sira)] / 100.0);
    else if (yakinlik_->currentText() == kGenislik)
        gorunum_->YakinlikAyarla(
            gorunum_->GenislikYakinligi(alan.width() - kaydirma_->verticalScrollBar()->sizeHint().width()));
    else
        gorunum_->YakinlikAyarla(gorunum_->SayfaYakinligi(alan));
    SayfayaGit(sayfa);
}

void OnizlemePenceresi::resizeEvent(QResizeEvent *olay) {
    QMainWindow::resizeEvent(olay);
    // Only the two fitting modes depend on the window's size; a percentage stays as it is. The
    // pointer check covers a resize that comes before the tools are built.
    if (yakinlik_ && yakinlik_->currentIndex() >= kYuzdeSayisi)
        YakinlikUygula();
}

// A window given its size before it is shown is resized while its layout still
// sleeps, so a zoom that fits the page is only right once the view is laid out.
// The preview opens on the first page.
void OnizlemePenceresi::showEvent(QShowEvent *olay) {
    QMainWindow::showEvent(olay);
    // A spontaneous show comes from the window system, as when a minimized window is restored; the
    // user's page and position are then kept.
    if (olay->spontaneous())
        return;
    if (yakinlik_ && yakinlik_->currentIndex() >= kYuzdeSayisi)
        YakinlikUygula();
    SayfayaGit(0);
}

// The current page, from 0, is the one a third of the way down the view. In a view 900 pixels high
// scrolled to 2000, that is the page at 2300, so a page takes over once its top has risen into the
// upper third.
int OnizlemePenceresi::GecerliSayfa() const {
    return gorunum_->SayfaNo(kaydirma_->verticalScrollBar()->value() + kaydirma_->viewport()->height() / 3);
}

void OnizlemePenceresi::SayfayaGit(int sayfa) {
    if (SayfaSayisi() == 0)
        return;
    // Needs at least one page: with none, the upper limit would be -1, below the lower one, which
    // std::clamp does not allow.
    sayfa = std::clamp(sayfa, 0, SayfaSayisi() - 1);
    // Leaves 8 pixels above the page. The scroll bar keeps the value within its own range, so a
    // short last page may not reach the top.
    kaydirma_->verticalScrollBar()->setValue(gorunum_->SayfaAlani(sayfa).top() - 8);
    // Called directly too, because the bar sends no signal when its value stays the same; a number
    // typed into the page box is then still set back to the page shown.
    SayfaBilgisiYaz();
}

// Without pages -1 is passed on, and the status bar reads "Sayfa 0 / 0".
void OnizlemePenceresi::SayfaBilgisiYaz() {
    SayfaBilgisiYaz(SayfaSayisi() == 0 ? -1 : GecerliSayfa());
}

void OnizlemePenceresi::SayfaBilgisiYaz(int sayfa) {
    // The number is written by the program here, and nothing listening to the box should take it
    // for the user's input.
    const QSignalBlocker engel(sayfaNo_);
    sayfaNo_->setValue(sayfa + 1);
    statusBar()->showMessage(QStringLiteral("Sayfa %1 / %2").arg(sayfa + 1).arg(SayfaSayisi()));
}

// Finds the next text item containing the search text and remembers it, so that each call goes one
// hit further and starts over after the last one. A text that fills several items is not found
// across them.
void OnizlemePenceresi::Bul() {
    const QString aranan = bulMetni_->text().trimmed();
    if (aranan.isEmpty() || SayfaSayisi() == 0)
        return;
    // By Turkish rules "I" pairs with "ı" and "İ" with "i". The search text and the report's text
    // go through the same locale, so that the two forms meet.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QString kucuk = tr.toLower(aranan);
    // From after the last hit to the end, then once round from the start.
    const int sayfaSayisi = SayfaSayisi();
    // After a hit at page 2, item 7, the search goes on at page 2, item 8; without one it begins
    // at page 0, item 0.
    int sayfa = bulunanSayfa_ < 0 ? 0 : bulunanSayfa_;
    int oge = bulunanSayfa_ < 0 ? 0 : bulunanOge_ + 1;
    // One round more than there are pages, because the starting page is visited twice: first from
    // after the last hit, at the end from its beginning. With three pages and the last hit on page
    // 1 the order is 1, 2, 0, 1, so a single hit is found again.
    for (int tur = 0; tur <= sayfaSayisi; ++tur) {
        const auto &ogeler = hazir_.pages[sayfa].items;
        for (; oge < int(ogeler.size()); ++oge) {
            const rapor::Item &o = ogeler[oge];
            if ((o.kind == rapor::Item::Kind::Text || o.kind == rapor::Item::Kind::RichText) &&
                tr.toLower(o.text()).contains(kucuk)) {
                bulunanSayfa_ = sayfa;
                bulunanOge_ = oge;
                // The mark points at an item inside hazir_, so it holds only as long as these
                // pages do.
                gorunum_->Isaretle(sayfa, &o);
                // Scrolls only when the hit's centre is outside the view or too near its edge: 60
                // pixels are kept at the sides, 120 above and below.
                kaydirma_->ensureVisible(gorunum_->Nokta(sayfa, o.rect.center()).x(),
                                         gorunum_->Nokta(sayfa, o.rect.center()).y(), 60, 120);
                // The hit may sit low in the view, under the end of the page
                // before it: the page shown is the hit's.
                SayfaBilgisiYaz(sayfa);
                return;
            }
        }
        sayfa = (sayfa + 1) % sayfaSayisi;
        oge = 0;
    }
    gorunum_->Isaretle(-1, nullptr);
    statusBar()->showMessage(QStringLiteral("\"%1\" bulunamadı.").arg(aranan), 5000);
}

// Offers the printer and copy count of the last time, then prints the pages already prepared;
// nothing is prepared again for the printer.
void OnizlemePenceresi::Yazdir() {
    QPrinter yazici(QPrinter::HighResolution);
    const QString kayitli = Ayarlar().value(QStringLiteral("Yazdir/Yazici")).toString();
    // The default printer, unless the user chose another one last time.
    const QPrinterInfo bilgi =
        kayitli.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(kayitli);
    // A saved printer that is no longer installed gives an empty info; the name is then not set,
    // and QPrinter keeps its own choice.
    if (!bilgi.isNull())
        yazici.setPrinterName(bilgi.printerName());
    yazici.setCopyCount(Ayarlar().value(QStringLiteral("Yazdir/Kopya"), 1).toInt());
    QPrintDialog pencere(&yazici, this);
    pencere.setWindowTitle(QStringLiteral("Yazdır"));
    pencere.setMinMax(1, std::max(1, SayfaSayisi()));
    pencere.setOption(QAbstractPrintDialog::PrintPageRange);
    if (pencere.exec() != QDialog::Accepted)
        return;
    // Saved once the dialog is accepted and before printing, so the choice is remembered even when
    // printing fails.
    QSettings a = Ayarlar();
    a.setValue(QStringLiteral("Yazdir/Yazici"), yazici.printerName());
    a.setValue(QStringLiteral("Yazdir/Kopya"), yazici.copyCount());
    // 1 and 0 go to rapor::print unless the user picks a range or the current page. The printer's
    // numbers count from 1, hence the 1 added to GecerliSayfa.
    int ilk = 1, son = 0;
    if (yazici.printRange() == QPrinter::PageRange) {
        ilk = yazici.fromPage();
        son = yazici.toPage();
    } else if (yazici.printRange() == QPrinter::CurrentPage) {
        ilk = son = GecerliSayfa() + 1;
    }
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        rapor::print(hazir_, yazici, ilk, son);
        QApplication::restoreOverrideCursor();
    } catch (const rapor::Error &e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, kBaslik, e.text());
    }
}

// Writes the prepared pages to `yol` and reports the result; both the export menu and the quick
// export end here. An existing file is not asked about.
void OnizlemePenceresi::Aktar(rapor::ExportFormat bicim, const QString &yol) {
    // The bar moves with the pages; cancelling leaves no file behind.
    QProgressDialog ilerleme(QStringLiteral("Dışa aktarılıyor: %1").arg(QFileInfo(yol).fileName()),
                             QStringLiteral("Vazgeç"), 0, std::max(1, SayfaSayisi()), this);
    ilerleme.setObjectName(QStringLiteral("AktarimIlerlemesi"));
    ilerleme.setWindowTitle(kBaslik);
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(0);
    // By default the dialog would reset and hide itself as soon as the bar is full, perhaps before
    // the export has returned. Each way out below closes it instead.
    ilerleme.setAutoReset(false);
    ilerleme.setAutoClose(false);
    // Called by the export as it advances; false asks it to stop. Handling events here lets a
    // click on Vazgeç arrive while the export is running. The maximum is kept at 1 or more, since
    // a range of 0 to 0 would show a bar without progress.
    const auto bildir = [&ilerleme](int yapilan, int toplam) {
        ilerleme.setMaximum(std::max(1, toplam));
        ilerleme.setValue(yapilan);
        QCoreApplication::processEvents();
        return !ilerleme.wasCanceled();
    };
    try {
        const QStringList dosyalar = rapor::exportTo(bicim, hazir_, yol, bildir);
        ilerleme.close();
        // Saved only after success, so the quick export repeats a folder and format that have
        // worked. The format is stored as its file suffix.
        QSettings a = Ayarlar();
        a.setValue(QStringLiteral("DisaAktar/Klasor"), QFileInfo(yol).absolutePath());
        a.setValue(QStringLiteral("DisaAktar/Bicim"), rapor::fileSuffix(bicim));
        // An export may write several files, such as one image per page; their number is shown
        // only when there is more than one.
        statusBar()->showMessage(
            dosyalar.size() > 1
                ? QStringLiteral("Dışa aktarıldı: %1 (%2 dosya)").arg(yol).arg(dosyalar.size())
                : QStringLiteral("Dışa aktarıldı: %1").arg(yol),
            8000);
    } catch (const rapor::Cancelled &) {
        ilerleme.close();
        statusBar()->showMessage(QStringLiteral("Dışa aktarma iptal edildi; dosya yazılmadı."), 8000);
    } catch (const rapor::Error &e) {
        ilerleme.close();
        QMessageBox::critical(this, kBaslik, e.text());
    }
}

namespace {
// The folder of the last export while it still exists, otherwise the documents folder, and the
// home folder when that is missing too.
QString SonKlasor() {
    const QString k = Ayarlar().value(QStringLiteral("DisaAktar/Klasor")).toString();
    if (!k.isEmpty() && QFileInfo(k).isDir())
        return k;
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(belgeler).isDir() ? belgeler : QDir::homePath();
}
} // namespace

void OnizlemePenceresi::DisaAktar(rapor::ExportFormat bicim) {
    const Bicim &b = BicimBilgisi(bicim);
    const QString uzanti = rapor::fileSuffix(bicim);
    const QString ad =
        (hazir_.title.isEmpty() ? QStringLiteral("rapor") : hazir_.title) + QLatin1Char('.') + uzanti;
    // Like the quick export, an export replaces a file of the same name without asking.
    QString yol = QFileDialog::getSaveFileName(this, QStringLiteral("Dışa Aktar"),
                                               QDir(SonKlasor()).filePath(ad), QString::fromUtf8(b.suzgec),
                                               nullptr, QFileDialog::DontConfirmOverwrite);
    if (yol.isEmpty())
        return;
    // The suffix is added only when the name has none: "ocak" becomes "ocak.pdf", while
    // "ocak.2024" stays as typed. The format is the one picked in the menu, whatever suffix the
    // user types.
    if (QFileInfo(yol).suffix().isEmpty())
        yol += QLatin1Char('.') + uzanti;
    Aktar(bicim, yol);
}

// Exports without a dialog, under the report's title or "rapor" when it has none. The saved suffix
// is looked up among the known formats; an unknown one leaves PDF.
void OnizlemePenceresi::HizliDisaAktar() {
    const QString uzanti =
        Ayarlar().value(QStringLiteral("DisaAktar/Bicim"), QStringLiteral("pdf")).toString();
    rapor::ExportFormat bicim = rapor::ExportFormat::Pdf;
    for (const Bicim &b : kBicimler)
        if (rapor::fileSuffix(b.bicim) == uzanti)
            bicim = b.bicim;
    const QString ad = (hazir_.title.isEmpty() ? QStringLiteral("rapor") : hazir_.title) + QLatin1Char('.') +
                       rapor::fileSuffix(bicim);
    Aktar(bicim, QDir(SonKlasor()).filePath(ad));
}

// Shows the paper and margins of the first page and, on OK, gives them to all pages of the
// template in memory. Nothing here writes the template file, so the change lasts only as long as
// this preview.
void OnizlemePenceresi::SayfaYapisi() {
    const auto sayfalar = rapor_->pages();
    if (sayfalar.empty())
        return;
    const rapor::Page &ilk = *sayfalar.front();
    QDialog pencere(this);
    pencere.setObjectName(QStringLiteral("SayfaYapisiPenceresi"));
    pencere.setWindowTitle(QStringLiteral("Sayfa Yapısı"));
    auto *duzen = new QFormLayout(&pencere);
    auto *kagit = new QComboBox(&pencere);
    kagit->setObjectName(QStringLiteral("Kagit"));
    int secili = -1;
    for (int i = 0; i < int(std::size(kKagitlar)); ++i) {
        kagit->addItem(QLatin1String(kKagitlar[i].ad));
        if (qFuzzyCompare(kKagitlar[i].genislik, ilk.paperWidth) &&
            qFuzzyCompare(kKagitlar[i].yukseklik, ilk.paperHeight))
            secili = i;
    }
    // A size outside the table gets an entry of its own after the known ones, so its index equals
    // the table's length. A4 is recognized only as 210 × 297; a page stored as 297 × 210 is listed
    // as "Özel".
    if (secili < 0) {
        kagit->addItem(QStringLiteral("Özel (%1 × %2 mm)").arg(ilk.paperWidth).arg(ilk.paperHeight));
        secili = kagit->count() - 1;
    }
    kagit->setCurrentIndex(secili);
    auto *yon = new QComboBox(&pencere);
    yon->setObjectName(QStringLiteral("Yon"));
    yon->addItems({QStringLiteral("Dikey"), QStringLiteral("Yatay")});
    yon->setCurrentIndex(ilk.landscape ? 1 : 0);
    // Makes a margin box from 0 to 100 mm with one decimal. What the box holds is what OK writes
    // back, so a margin of 12.34 becomes 12.3.
    auto bosluk = [&](const char *ad, double deger) {
        auto *k = new QDoubleSpinBox(&pencere);
        k->setObjectName(QLatin1String(ad));
        k->setRange(0, 100);
        k->setDecimals(1);
        k->setSuffix(QStringLiteral(" mm"));
        k->setValue(deger);
        return k;
    };
    QDoubleSpinBox *sol = bosluk("SolBosluk", ilk.leftMargin), *ust = bosluk("UstBosluk", ilk.topMargin),
                   *sag = bosluk("SagBosluk", ilk.rightMargin), *alt = bosluk("AltBosluk", ilk.bottomMargin);
    duzen->addRow(QStringLiteral("Kâğıt:"), kagit);
    duzen->addRow(QStringLiteral("Yön:"), yon);
    duzen->addRow(QStringLiteral("Sol kenar boşluğu:"), sol);
    duzen->addRow(QStringLiteral("Üst kenar boşluğu:"), ust);
    duzen->addRow(QStringLiteral("Sağ kenar boşluğu:"), sag);
    duzen->addRow(QStringLiteral("Alt kenar boşluğu:"), alt);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &pencere);
    duzen->addRow(dugmeler);
    connect(dugmeler, &QDialogButtonBox::accepted, &pencere, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, &pencere, &QDialog::reject);
    if (pencere.exec() != QDialog::Accepted)
        return;
    for (rapor::Page *s : sayfalar) {
        // False for the "Özel" entry: each page then keeps its own paper size and takes only the
        // direction and margins.
        if (kagit->currentIndex() < int(std::size(kKagitlar))) {
            s->paperWidth = kKagitlar[kagit->currentIndex()].genislik;
            s->paperHeight = kKagitlar[kagit->currentIndex()].yukseklik;
        }
        s->landscape = yon->currentIndex() == 1;
        s->leftMargin = sol->value();
        s->topMargin = ust->value();
        s->rightMargin = sag->value();
        s->bottomMargin = alt->value();
    }
    // The prepared pages still have the old layout. Should this fail, Hazirla tells the user and
    // the old pages stay in view.
    Hazirla();
}

void OnizlemePenceresi::closeEvent(QCloseEvent *olay) {
    // Written only when the choice changed: the shared settings file, which
    // holds the database password too, is not rewritten at every preview.
    QSettings ayarlar = Ayarlar();
    const QString anahat = QStringLiteral("Onizleme/Anahat");
    // Read while the window is still open: once it is hidden, the panel would count as not visible
    // too.
    if (ayarlar.value(anahat, false).toBool() != anahat_->isVisible())
        ayarlar.setValue(anahat, anahat_->isVisible());
    QMainWindow::closeEvent(olay);
}

// Gives the loaded report, an empty default one when nothing exists at the path, or null. Null
// follows either a cancelled load, which is silent, or an error the user has already been shown,
// so the caller must check for it but need not report anything.
std::unique_ptr<rapor::Report> OnizlemePenceresi::SablonYukle(const QString &yol) {
    // Only a path that names nothing gives the empty report; a link, a pipe
    // or a folder there is refused by the load, in words.
    struct stat durum;
    // Only ENOENT counts as missing; any other failure goes on to the load, which gives the
    // reason.
    if (SafeFile::statusAt(yol, durum) == ENOENT)
        return rapor::Report::createDefault();
    try {
        return rapor::Report::load(yol, [](const QString &dosya) {
            return Iletiler::SifreSor(
                nullptr, QStringLiteral("%1 şifreli bir şablon. Açmak için şifresini yazın:")
                             .arg(QFileInfo(dosya).fileName()));
        });
    } catch (const rapor::Cancelled &) {
        return nullptr;
    } catch (const rapor::Error &e) {
        Iletiler::Hata(nullptr, e.text(), kBaslik);
        return nullptr;
    }
}

// Decides which template the designer should open. The result is a full path for an ordinary
// template, a bare file name for a report prepared by the main program, or empty with the reason
// in `neden`, which must not be null.
QString OnizlemePenceresi::DuzenlenecekSablon(const QString &kaynak, const QString &raporAdi,
                                              const QString &programKlasoru, QString *neden) {
    const QFileInfo dosya(kaynak);
    if (kaynak.isEmpty() || !dosya.isFile()) {
        *neden = QStringLiteral("Bu önizleme bir şablon dosyasından açılmadı; düzenlenecek şablon yok.");
        return {};
    }
    // An ordinary template is edited where it lies. Only the fixed name in kHazirSablon, in upper
    // or lower case, leads on to the report's own name.
    if (dosya.fileName().compare(kHazirSablon, Qt::CaseInsensitive) != 0)
        return dosya.absoluteFilePath();
    // A report the main program prepared keeps the name of the template it
    // was filled from; the designer opens that template of the program
    // folder, as the main program's own designer commands do.
    const QString ad = raporAdi.trimmed() + QStringLiteral(".fr3");
    // A report named "fatura" leads to "fatura.fr3", which must be a regular file in the program
    // folder. A name with a folder part, such as "../fatura", differs from its own file name and
    // is refused.
    if (raporAdi.trimmed().isEmpty() || QFileInfo(ad).fileName() != ad ||
        !SafeFile::isRegularFile(programKlasoru, ad)) {
        *neden = QStringLiteral("Hazırlanan raporun şablonu (%1) program klasöründe bulunamadı; düzenlenemez.")
                     .arg(ad);
        return {};
    }
    // A name without its folder is enough, because Duzenle starts the designer with the program
    // folder as its working folder.
    return ad;
}

// Starts the designer on the template file itself, so page setup changes made in this window are
// not passed on. The preview keeps the pages it has.
void OnizlemePenceresi::Duzenle() {
    QString neden;
    const QString sablon = DuzenlenecekSablon(kaynak_, rapor_->name, programKlasoru_, &neden);
    if (sablon.isEmpty()) {
        Iletiler::Uyari(this, neden);
        return;
    }
    const QString program = rapor::designerProgram(programKlasoru_);
    QString hata;
    if (!Iletiler::ProgramBaslat(program, {sablon}, programKlasoru_, &hata))
        Iletiler::Hata(this,
                       QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI:\n%1\n%2")
                           .arg(QDir::toNativeSeparators(program), hata),
                       kBaslik);
}

void OnizlemePenceresi::SayfayiKopyala() {
    if (SayfaSayisi() == 0)
        return;
    // The page index counts from 0 here, while the message below shows it from 1.
    QGuiApplication::clipboard()->setImage(rapor::renderPageImage(hazir_, GecerliSayfa(), 150));
    statusBar()->showMessage(QStringLiteral("Sayfa %1 panoya kopyalandı.").arg(GecerliSayfa() + 1), 5000);
}

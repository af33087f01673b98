/*
 * Runs the template designer's window: it owns the open template and keeps the page canvas, the
 * object tree and the property panel in step with it. Edits go to the template, whose undo stack
 * signals back, and the views are then refreshed from the changed objects. The canvas holds the
 * selection; the tree passes its own selection on to the canvas, and the tree, panel and status
 * line read it from there. The views keep plain pointers into the template, so they are emptied
 * before it is replaced or destroyed. Errors thrown while loading, saving, previewing or pasting
 * end here as messages to the user.
 */
#include "TasarimPenceresi.h"
#include "Iletiler.h"
#include "OrnekOnizleme.h"
#include "OzellikPaneli.h"
#include "TasarimAlani.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The clipboard form of copied objects; the same XML also goes as plain text.
const QString kPanoBicimi = QStringLiteral("application/x-velmira-sablon-nesneleri");
// Zoom steps in percent. 100 has to stay among them, because EylemleriKur looks it up as the
// starting choice.
const int kYuzdeler[] = {50, 75, 100, 125, 150, 200};

// Reads back the object pointer that AgaciDoldur stored in column 0 as an integer. Nothing is
// checked here, so an item is only as good as the last filling of the tree.
rapor::Object *Nesnesi(const QTreeWidgetItem *oge) {
    return reinterpret_cast<rapor::Object *>(oge->data(0, Qt::UserRole).value<quintptr>());
}

QString Mm(double v) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'f', 1);
}

} // namespace

TasarimPenceresi::TasarimPenceresi(QWidget *ust) : QMainWindow(ust) {
    setObjectName(QStringLiteral("TasarimPenceresi"));
    // Closing only hides the window. The object and its template stay in memory until the owner
    // deletes the window.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Page 0 is the hint shown without a template, page 1 the canvas. Ac switches by index, so the
    // order in which the pages are added matters.
    orta_ = new QStackedWidget(this);
    auto *bos = new QWidget(orta_);
    auto *bosDizi = new QVBoxLayout(bos);
    auto *ipucu = new QLabel(QStringLiteral("Açık şablon yok.\nBir şablonu açmak için “Aç” komutunu kullanın "
                                            "(Ctrl+O)."),
                             bos);
    ipucu->setAlignment(Qt::AlignCenter);
    auto *acDugmesi = new QPushButton(QStringLiteral("Şablon Aç…"), bos);
    acDugmesi->setObjectName(QStringLiteral("AcDugmesi"));
    connect(acDugmesi, &QPushButton::clicked, this, &TasarimPenceresi::AcmayiSor);
    bosDizi->addStretch();
    bosDizi->addWidget(ipucu);
    bosDizi->addWidget(acDugmesi, 0, Qt::AlignHCenter);
    bosDizi->addStretch();
    orta_->addWidget(bos);

    alan_ = new TasarimAlani;
    kaydirma_ = SayfaGorunumu::Masa(alan_, orta_);
    kaydirma_->setObjectName(QStringLiteral("Kaydirma"));
    orta_->addWidget(kaydirma_);
    setCentralWidget(orta_);
    // A selection change on the canvas reaches the tree, the panel and the status line through
    // this one connection.
    connect(alan_, &TasarimAlani::SecimDegisti, this, &TasarimPenceresi::SecimiGoster);

    auto *agacPaneli = new QDockWidget(QStringLiteral("Nesneler"), this);
    agacPaneli->setObjectName(QStringLiteral("NesnelerPaneli"));
    // Movable only: the panel has no close button, so no command is needed to bring it back. The
    // properties panel follows the same rule.
    agacPaneli->setFeatures(QDockWidget::DockWidgetMovable);
    agac_ = new QTreeWidget(agacPaneli);
    agac_->setObjectName(QStringLiteral("NesneAgaci"));
    agac_->setHeaderLabels({QStringLiteral("Nesne"), QStringLiteral("Tür")});
    agac_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    agac_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    agacPaneli->setWidget(agac_);
    addDockWidget(Qt::LeftDockWidgetArea, agacPaneli);
    connect(agac_, &QTreeWidget::itemSelectionChanged, this, &TasarimPenceresi::AgactanSec);

    auto *ozellikPaneli = new QDockWidget(QStringLiteral("Özellikler"), this);
    ozellikPaneli->setObjectName(QStringLiteral("OzelliklerPaneli"));
    ozellikPaneli->setFeatures(QDockWidget::DockWidgetMovable);
    auto *panelKaydirma = new QScrollArea(ozellikPaneli);
    panelKaydirma->setWidgetResizable(true);
    panel_ = new OzellikPaneli;
    panelKaydirma->setWidget(panel_);
    panelKaydirma->setMinimumWidth(400);
    ozellikPaneli->setWidget(panelKaydirma);
    addDockWidget(Qt::RightDockWidgetArea, ozellikPaneli);

    EylemleriKur();
    // The call creates the status bar now, so the layout does not shift when the first message
    // appears.
    statusBar();
    BasligiYaz();
    resize(1280, 860);
}

// Members are destroyed when this body ends, but child widgets only later, in the base class.
// Without these calls the views would outlive the template they point to.
TasarimPenceresi::~TasarimPenceresi() {
    // The canvas and the panel point into the template: they let go first.
    alan_->BelgeAyarla(nullptr);
    panel_->Goster(nullptr, {});
}

// Creates the commands once and shares them between the menus, the toolbar and the keyboard. The
// helper also adds each action to the window itself, so its shortcut does not depend on a menu.
// Actions with belgeIster are collected in belgeEylemleri_, which is disabled at the end and
// enabled by Ac.
void TasarimPenceresi::EylemleriKur() {
    auto eylem = [this](const char *ad, const QString &metin, QStyle::StandardPixmap simge,
                        QList<QKeySequence> kisayollar, auto yap, bool belgeIster = true) {
        auto *a = new QAction(style()->standardIcon(simge), metin, this);
        a->setObjectName(QLatin1String(ad));
        a->setShortcuts(kisayollar);
        connect(a, &QAction::triggered, this, yap);
        addAction(a);
        if (belgeIster)
            belgeEylemleri_ << a;
        return a;
    };
    QAction *ac = eylem(
        "Ac", QStringLiteral("Aç…"), QStyle::SP_DialogOpenButton, {QKeySequence::Open},
        [this] { AcmayiSor(); }, false);
    QAction *kaydet = eylem("Kaydet", QStringLiteral("Kaydet (F2)"), QStyle::SP_DialogSaveButton,
                            {Qt::Key_F2, QKeySequence::Save}, [this] { Kaydet(); });
    QAction *sifreli = eylem("SifreyleKaydet", QStringLiteral("Şifreyle Kaydet…"), QStyle::SP_DialogSaveButton, {},
                             [this] { SifreyleKaydet(); });
    QAction *onizle = eylem("Onizle", QStringLiteral("Önizle"), QStyle::SP_FileDialogContentsView, {},
                            [this] { Onizle(); });
    QAction *kapat = eylem(
        "Kapat", QStringLiteral("Kapat (Esc)"), QStyle::SP_DialogCloseButton, {Qt::Key_Escape},
        [this] { close(); }, false);
    // The template is looked up when the command runs, not when it is built, so the same action
    // serves whichever template is open by then.
    geriAl_ = eylem("GeriAl", QStringLiteral("Geri Al"), QStyle::SP_ArrowBack, {QKeySequence::Undo}, [this] {
        if (belge_)
            belge_->Yigin().undo();
    });
    // Ctrl+Y as well, where the desktop's own redo keys lack it.
    QList<QKeySequence> yineleTuslari = QKeySequence::keyBindings(QKeySequence::Redo);
    // The test keeps Ctrl+Y from being listed twice. The platform's own keys stay in front, since
    // Qt treats the first shortcut as the primary one.
    if (!yineleTuslari.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        yineleTuslari << QKeySequence(Qt::CTRL | Qt::Key_Y);
    yinele_ = eylem("Yinele", QStringLiteral("Yinele"), QStyle::SP_ArrowForward, yineleTuslari, [this] {
        if (belge_)
            belge_->Yigin().redo();
    });
    QAction *kopyala = eylem("Kopyala", QStringLiteral("Kopyala"), QStyle::SP_FileIcon, {QKeySequence::Copy},
                             [this] { Kopyala(); });
    QAction *yapistir = eylem("Yapistir", QStringLiteral("Yapıştır"), QStyle::SP_FileLinkIcon,
                              {QKeySequence::Paste}, [this] { Yapistir(); });
    QAction *sil =
        eylem("Sil", QStringLiteral("Sil"), QStyle::SP_TrashIcon, {QKeySequence::Delete}, [this] { Sil(); });
    QAction *memo = eylem("MemoEkle", QStringLiteral("Yazı Kutusu"), QStyle::SP_FileDialogDetailedView, {},
                          [this] { Ekle(rapor::ObjectType::Memo); });
    QAction *cizgi = eylem("CizgiEkle", QStringLiteral("Çizgi"), QStyle::SP_ToolBarHorizontalExtensionButton,
                           {}, [this] { Ekle(rapor::ObjectType::Line); });
    QAction *resim = eylem("ResimEkle", QStringLiteral("Resim"), QStyle::SP_DesktopIcon, {},
                           [this] { Ekle(rapor::ObjectType::Picture); });
    memo->setToolTip(QStringLiteral("Seçili banda bir yazı kutusu ekler"));
    cizgi->setToolTip(QStringLiteral("Seçili banda bir çizgi ekler"));
    resim->setToolTip(QStringLiteral("Seçili banda bir resim ekler"));
    onizle->setToolTip(QStringLiteral("Şablonu örnek satırlarla gösterir; alanların yerinde adları görünür"));

    QMenu *dosya = menuBar()->addMenu(QStringLiteral("&Dosya"));
    dosya->addActions({ac, kaydet, sifreli, onizle});
    dosya->addSeparator();
    dosya->addAction(kapat);
    QMenu *duzen = menuBar()->addMenu(QStringLiteral("Dü&zen"));
    duzen->addActions({geriAl_, yinele_});
    duzen->addSeparator();
    duzen->addActions({kopyala, yapistir, sil});
    QMenu *ekle = menuBar()->addMenu(QStringLiteral("&Ekle"));
    ekle->addActions({memo, cizgi, resim});

    QToolBar *araclar = addToolBar(QStringLiteral("Araçlar"));
    araclar->setObjectName(QStringLiteral("Araclar"));
    araclar->setMovable(false);
    araclar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    araclar->addActions({ac, kaydet, onizle});
    araclar->addSeparator();
    araclar->addActions({geriAl_, yinele_});
    araclar->addSeparator();
    araclar->addWidget(new QLabel(QStringLiteral(" Ekle: "), this));
    araclar->addActions({memo, cizgi, resim});
    araclar->addSeparator();
    araclar->addActions({kopyala, yapistir, sil});
    araclar->addSeparator();
    yakinlik_ = new QComboBox(this);
    yakinlik_->setObjectName(QStringLiteral("Yakinlik"));
    for (int y : kYuzdeler)
        yakinlik_->addItem(QStringLiteral("%") + QString::number(y), y);
    // Chosen before the signal is connected, so filling the box does not already call the canvas.
    yakinlik_->setCurrentIndex(yakinlik_->findData(100));
    // Each entry carries its percentage as data, and the canvas takes a factor: 125 becomes 1.25.
    connect(yakinlik_, &QComboBox::currentIndexChanged, this,
            [this] { alan_->YakinlikAyarla(yakinlik_->currentData().toInt() / 100.0); });
    araclar->addWidget(yakinlik_);
    araclar->addSeparator();
    araclar->addAction(kapat);

    for (QAction *a : belgeEylemleri_)
        a->setEnabled(false);
}

// Loads the new template completely before touching the open one, so a cancelled password or an
// unreadable file leaves the window as it was. Returns true only when the new template is in
// place.
bool TasarimPenceresi::Ac(const QString &yol) {
    if (!BirakilabilirMi())
        return false;
    std::unique_ptr<Ordelin::Belge> yeni;
    try {
        yeni = std::make_unique<Ordelin::Belge>(yol, [this](const QString &dosya) {
            return Iletiler::SifreSor(this, QStringLiteral("%1 şifreli bir şablon. Açmak için şifresini yazın:")
                                                .arg(QFileInfo(dosya).fileName()));
        });
    } catch (const rapor::Cancelled &) {
        // Giving up at the password prompt is the user's own choice and gets no message.
        return false;
    } catch (const rapor::Error &e) {
        Iletiler::Hata(this, e.text());
        return false;
    }
    if (onizleme_)
        onizleme_->close();
    // The views must drop their pointers before the next assignment destroys the old template.
    alan_->BelgeAyarla(nullptr);
    panel_->Goster(nullptr, {});
    belge_ = std::move(yeni);
    // Each template brings its own undo stack, so the connections are made anew on every opening.
    // Those of the previous stack vanished with it.
    QUndoStack *yigin = &belge_->Yigin();
    connect(yigin, &QUndoStack::indexChanged, this, &TasarimPenceresi::Degisti);
    connect(yigin, &QUndoStack::cleanChanged, this, &TasarimPenceresi::BasligiYaz);
    connect(yigin, &QUndoStack::canUndoChanged, geriAl_, &QAction::setEnabled);
    connect(yigin, &QUndoStack::canRedoChanged, yinele_, &QAction::setEnabled);
    for (QAction *a : belgeEylemleri_)
        a->setEnabled(true);
    // The loop above enabled these two as well. A new stack is empty and signals only changes, so
    // they have to be switched off by hand.
    geriAl_->setEnabled(false);
    yinele_->setEnabled(false);
    orta_->setCurrentIndex(1);
    // The canvas comes before the tree, because AgaciDoldur marks the items that the canvas
    // reports as selected.
    alan_->BelgeAyarla(belge_.get());
    AgaciDoldur();
    BasligiYaz();
    return true;
}

// Starts in the folder of the open template, or in the working directory when there is none. An
// empty path means the choice was cancelled.
void TasarimPenceresi::AcmayiSor() {
    const QString klasor = belge_ ? QFileInfo(belge_->Yol()).absolutePath() : QDir::currentPath();
    const QString yol = Iletiler::DosyaSec(this, QStringLiteral("Şablon Aç"), klasor,
                                           QStringLiteral("Rapor şablonları (*.fr3);;Tüm dosyalar (*)"));
    if (!yol.isEmpty())
        Ac(yol);
}

// Returns true only after a completed save, which BirakilabilirMi and SifreyleKaydet rely on. The
// unsaved mark in the title goes by itself, through the stack's cleanChanged signal.
bool TasarimPenceresi::Kaydet() {
    if (!belge_)
        return false;
    try {
        belge_->Kaydet();
    } catch (const rapor::Error &e) {
        Iletiler::Hata(this, QStringLiteral("ŞABLON KAYDEDİLEMEDİ!\n\n%1").arg(e.text()));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Kaydedildi: %1").arg(QDir::toNativeSeparators(belge_->Yol())),
                             5000);
    return true;
}

bool TasarimPenceresi::SifreyleKaydet() {
    if (!belge_)
        return false;
    // No value means the prompt was cancelled and nothing is saved; an empty string is a real
    // answer and asks for an unencrypted file.
    const std::optional<QString> sifre = Iletiler::SifreSor(
        this, QStringLiteral("Şablon bu şifreyle şifrelenip kaydedilecek. Şifreyi yazın\n"
                             "(boş bırakırsanız şablon şifresiz kaydedilir):"));
    if (!sifre)
        return false;
    // Only a real password is typed twice, as a slip in it would lock the user out of the
    // template.
    if (!sifre->isEmpty()) {
        const std::optional<QString> tekrar = Iletiler::SifreSor(this, QStringLiteral("Şifreyi yeniden yazın:"));
        if (!tekrar)
            return false;
        if (*tekrar != *sifre) {
            Iletiler::Uyari(this, QStringLiteral("İki şifre aynı değil; şablon kaydedilmedi."));
            return false;
        }
    }
    // A save that fails leaves the template as it was, its password too.
    const QString onceki = belge_->SifreAyarla(*sifre);
    // Kaydet has already shown the reason for a failure, so none is reported here.
    if (Kaydet())
        return true;
    belge_->SifreAyarla(onceki);
    return false;
}

void TasarimPenceresi::Onizle() {
    if (!belge_)
        return;
    OrnekOnizleme *yeni = nullptr;
    try {
        // The new preview is built before the old one is closed. If building it throws, the old
        // window stays open.
        yeni = new OrnekOnizleme(belge_->Rapor(), belge_->DosyaAdi(), this);
    } catch (const rapor::Error &e) {
        Iletiler::Hata(this, QStringLiteral("ÖNİZLEME HAZIRLANAMADI!\n\n%1").arg(e.text()));
        return;
    }
    if (onizleme_)
        onizleme_->close();
    // The QPointer becomes null by itself when the preview is deleted, so the later checks of
    // onizleme_ hold.
    onizleme_ = yeni;
    yeni->show();
}

// Qt keeps the "[*]" placeholder in windowTitle(). With changes, "a.fr3[*] - X" becomes "a.fr3* -
// X"; without them the placeholder just disappears.
QString TasarimPenceresi::GorunenBaslik() const {
    QString t = windowTitle();
    return t.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
}

// The Kapat command calls close(), so Esc and the window's own button both pass through this
// question. Ignoring the event keeps the window open.
void TasarimPenceresi::closeEvent(QCloseEvent *olay) {
    if (!BirakilabilirMi()) {
        olay->ignore();
        return;
    }
    if (onizleme_)
        onizleme_->close();
    olay->accept();
}

bool TasarimPenceresi::BirakilabilirMi() {
    if (!belge_ || !belge_->Degisti())
        return true;
    switch (Iletiler::KaydetmeSorusu(
        this, QStringLiteral("ŞABLONDAKİ DEĞİŞİKLİKLER KAYDEDİLSİN Mİ?\n\n%1").arg(belge_->DosyaAdi()))) {
    case Iletiler::Cevap::Kaydet:
        // A failed save counts as a no, so the changes are not lost when the window closes or
        // another template is opened.
        return Kaydet();
    case Iletiler::Cevap::Kaydetme:
        return true;
    case Iletiler::Cevap::Vazgec:
        break;
    }
    return false;
}

// Runs after every push, undo and redo. The canvas is laid out first, because the tree, the panel
// and the status line then take the selection from it.
void TasarimPenceresi::Degisti() {
    alan_->Yenile();
    AgaciDoldur();
    panel_->Goster(belge_.get(), alan_->Secili());
    DurumuYaz();
}

// Rebuilds the whole tree and restores the selection from the canvas. The flag is needed because
// clear() and setSelected() emit itemSelectionChanged; without it AgactanSec would overwrite the
// canvas's selection with a half-built one.
void TasarimPenceresi::AgaciDoldur() {
    agacDolduruluyor_ = true;
    agac_->clear();
    if (belge_) {
        const QColor korunan(0x7A, 0x4B, 0x00);
        // A std::function rather than a plain lambda, since it calls itself for the children. A
        // null parent item puts the object at the top level, as happens with the report.
        std::function<void(QTreeWidgetItem *, rapor::Object &)> ekle = [&](QTreeWidgetItem *ust,
                                                                           rapor::Object &nesne) {
            const QStringList metin{nesne.name, Ordelin::TurAdi(nesne)};
            auto *oge = ust ? new QTreeWidgetItem(ust, metin) : new QTreeWidgetItem(agac_, metin);
            oge->setData(0, Qt::UserRole, quintptr(&nesne));
            // Objects whose names are protected stand out in colour, with the reason as their
            // tooltip.
            if (const QString neden = belge_->KorumaNedeni(nesne); !neden.isEmpty()) {
                oge->setForeground(0, korunan);
                oge->setToolTip(0, neden);
            }
            for (const auto &c : nesne.children())
                ekle(oge, *c);
        };
        ekle(nullptr, belge_->Rapor());
        agac_->expandAll();
        const auto &secili = alan_->Secili();
        for (QTreeWidgetItemIterator it(agac_); *it; ++it)
            (*it)->setSelected(std::find(secili.begin(), secili.end(), Nesnesi(*it)) != secili.end());
    }
    agacDolduruluyor_ = false;
}

// Handles selections made by the user in the tree; changes made by AgaciDoldur and SecimiGoster
// are skipped through the flag.
void TasarimPenceresi::AgactanSec() {
    if (agacDolduruluyor_)
        return;
    std::vector<rapor::Object *> secim;
    for (QTreeWidgetItem *oge : agac_->selectedItems())
        secim.push_back(Nesnesi(oge));
    alan_->Sec(secim);
    if (secim.size() == 1) {
        int sayfa = 0;
        QRectF mm;
        // Something without a place on the canvas is selected without scrolling. Otherwise the
        // object's top-left corner, the point (0, 0) within it, is brought into view with an 80
        // pixel margin.
        if (alan_->NesneAlani(secim.front(), &sayfa, &mm)) {
            const QPoint p = alan_->NesneNoktasi(secim.front(), {});
            kaydirma_->ensureVisible(p.x(), p.y(), 80, 80);
        }
    }
}

// Carries the canvas's selection to the tree, with the flag set so that it does not come back
// through AgactanSec. The tree scrolls to the first selected item in tree order, not in the order
// of clicking.
void TasarimPenceresi::SecimiGoster() {
    agacDolduruluyor_ = true;
    const auto &secili = alan_->Secili();
    QTreeWidgetItem *ilk = nullptr;
    for (QTreeWidgetItemIterator it(agac_); *it; ++it) {
        const bool sec = std::find(secili.begin(), secili.end(), Nesnesi(*it)) != secili.end();
        (*it)->setSelected(sec);
        if (sec && !ilk)
            ilk = *it;
    }
    if (ilk)
        agac_->scrollToItem(ilk);
    agacDolduruluyor_ = false;
    panel_->Goster(belge_.get(), secili);
    DurumuYaz();
}

// Qt shows the unsaved mark where "[*]" stands in the title. As cleanChanged calls this too,
// undoing back to the saved state removes the mark.
void TasarimPenceresi::BasligiYaz() {
    setWindowTitle(belge_ ? QStringLiteral("%1[*] - %2").arg(belge_->DosyaAdi(), Iletiler::Baslik())
                          : Iletiler::Baslik());
    setWindowModified(belge_ && belge_->Degisti());
}

// Shows position and size for exactly one placed object. For several objects, none, or one that is
// not a Placed, the line is cleared.
void TasarimPenceresi::DurumuYaz() {
    const auto &secili = alan_->Secili();
    const auto *p = secili.size() == 1 ? dynamic_cast<const rapor::Placed *>(secili.front()) : nullptr;
    if (!p) {
        statusBar()->clearMessage();
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("%1   Sol: %2 mm   Üst: %3 mm   Genişlik: %4 mm   Yükseklik: %5 mm")
            .arg(p->name, Mm(p->left), Mm(p->top), Mm(p->width), Mm(p->height)));
}

// The band of the first selected object decides where new objects go; a selected band counts as
// its own. When there is none the user is told, with neIcin opening the sentence, and callers stop
// on null.
rapor::Band *TasarimPenceresi::HedefBant(const QString &neIcin) {
    const auto &secili = alan_->Secili();
    if (rapor::Band *b = secili.empty() ? nullptr : Ordelin::Belge::Bandi(secili.front()))
        return b;
    Iletiler::Uyari(this,
                    QStringLiteral("%1 için önce bir bant ya da bir bandın nesnesini seçin.").arg(neIcin));
    return nullptr;
}

void TasarimPenceresi::Ekle(rapor::ObjectType tur) {
    // The push inside NesneEkle runs Degisti before it returns, so the canvas has already been
    // laid out with the new object when it is selected.
    if (rapor::Band *bant = belge_ ? HedefBant(QStringLiteral("Nesne eklemek")) : nullptr)
        alan_->Sec({belge_->NesneEkle(*bant, tur)});
}

void TasarimPenceresi::Sil() {
    if (!belge_ || alan_->Secili().empty())
        return;
    // A non-empty answer is the reason for a refusal, and then nothing at all was deleted. After a
    // deletion the views refresh through the undo stack.
    if (const QString neden = belge_->Sil(alan_->Secili()); !neden.isEmpty())
        Iletiler::Uyari(this, neden);
}

void TasarimPenceresi::Kopyala() {
    if (!belge_)
        return;
    // Empty also when only pages or bands are selected, because those are not copied. The
    // clipboard then keeps what it had.
    const QByteArray xml = Ordelin::Belge::Kopyala(alan_->Secili());
    if (xml.isEmpty()) {
        statusBar()->showMessage(QStringLiteral("Kopyalanacak nesne seçili değil."), 5000);
        return;
    }
    auto *veri = new QMimeData;
    veri->setData(kPanoBicimi, xml);
    veri->setText(QString::fromUtf8(xml));
    // The clipboard takes ownership of the data object.
    QGuiApplication::clipboard()->setMimeData(veri);
    statusBar()->showMessage(QStringLiteral("Kopyalandı."), 3000);
}

void TasarimPenceresi::Yapistir() {
    if (!belge_)
        return;
    const QMimeData *veri = QGuiApplication::clipboard()->mimeData();
    // The designer's own format is preferred. Plain text is the fallback, so object XML copied
    // from a text editor can be pasted too.
    const QByteArray xml = !veri                          ? QByteArray()
                           : veri->hasFormat(kPanoBicimi) ? veri->data(kPanoBicimi)
                                                          : veri->text().toUtf8();
    if (xml.trimmed().isEmpty()) {
        Iletiler::Uyari(this, QStringLiteral("Panoda yapıştırılacak nesne yok."));
        return;
    }
    rapor::Band *bant = HedefBant(QStringLiteral("Yapıştırmak"));
    if (!bant)
        return;
    try {
        // Ordinary text on the clipboard ends in the error below. The XML is read before a command
        // is pushed, so the template is then unchanged.
        alan_->Sec(belge_->Yapistir(*bant, xml));
    } catch (const rapor::Error &e) {
        Iletiler::Uyari(this,
                        QStringLiteral("Panodakiler şablon nesnesi olarak okunamadı.\n%1").arg(e.text()));
    }
}

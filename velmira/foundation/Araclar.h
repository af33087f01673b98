#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "cekirdek/Siralama.h"

class ListView;
class QAction;
class QColor;
class QMenu;
class QMenuBar;
class QTreeView;
class QWidget;

// List and folder helpers the windows of every subsystem share. The Turkish
// upper case lives in cekirdek/TurkceMetin.h (TurkceBuyukHarf).

// Fits every column of a list to the wider of its widest cell and its header
// text followed by two blanks. Run it after filling a list.
void SutunlariSigdir(QTreeView *liste);

// Widens every column of a list that is narrower than its header text
// followed by two blanks, so that each header shows whole also while the list
// is empty; wider columns keep their width. The list view does it whenever
// its headers are set.
void BasliklaraYerAc(QTreeView *liste);

// The column-click sort of a list: `sutun` is the clicked header's 1-based
// number, `tur` the comparison kind (anything but 1 or 2 sorts as text; see
// SiraAnahtarlari). Every call flips the list's direction (the direction
// belongs to the list, not to the column), starting from ascending, so the
// first click sorts descending. Only the rows' order on screen changes; the
// current row stays current, and rows added later keep their place.
void SutunaGoreSirala(ListView *liste, int sutun, int tur);

// Menus under their design names: a menu of a menu bar (its title item is
// named after it with "_menu"), an item of a menu and a separator line.
QMenu *MenuEkle(QMenuBar *cubuk, const char *ad, const QString &baslik);
QAction *MenuOgesi(QMenu *menu, const char *ad, const QString &baslik);
void MenuAyirici(QMenu *menu, const char *ad);

// The target-folder dialog of the list exports, owned by the main window,
// titled "AKTARIM İÇİN HEDEF SEÇİN". Returns the chosen folder without a
// trailing separator, or an empty text when the user cancels.
QString KlasorSec(const QString &baslangic = {});

// Answers the folder dialog in place of a person (tests). Gets the title and
// the start folder; returns what the user would have chosen.
extern std::function<QString(const QString &baslik, const QString &baslangic)> KlasorSecici;

// The file dialog of an "add a file" command: no folder or filter is forced
// unless given. Returns the chosen file's full path, or an empty text when
// the user cancels.
QString DosyaSec(const QString &baslik = {}, const QString &suzgec = {});
// Answers the file dialog in place of a person (tests).
extern std::function<QString(const QString &baslik, const QString &suzgec)> DosyaSecici;

// The colour dialog, preset to `baslangic`. Returns the chosen colour, or an
// invalid one when the user cancels.
QColor RenkSec(const QColor &baslangic);
// Answers the colour dialog in place of a person (tests).
extern std::function<QColor(const QColor &baslangic)> RenkSecici;

// How one list window words its export (ListeyiAktar).
struct ListeAktarimi {
    QString dosyaAdi;              // written into the chosen folder
    QString baslik;                // title of the cancel and completion messages ("" = the program's)
    QString tamamSonu;             // appended to the completion text
    QString hataMetni = QStringLiteral("EXCEL YÜKLÜ DEĞİL YADA YENİDEN YÜKLENMESİ GEREKEBİLİR.");
    QString hataBasligi = QStringLiteral("UYARI");
    // Shows (true) and hides (false) a wait panel around the writing.
    std::function<void(bool)> bekleme;
};

// Exports a list, every column and row as shown, to a spreadsheet in a folder
// the user picks (KlasorSec): the header row, then one row per list row, on
// the sheet "Sayfa1"; an older file of that name is replaced. A cancel says
// "İŞLEM İPTAL EDİLDİ"; a failure gives the failure text followed by its
// reason. True when the file was written.
bool ListeyiAktar(ListView *liste, const ListeAktarimi &aktarim);

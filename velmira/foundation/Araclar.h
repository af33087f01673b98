#pragma once
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTreeWidget;
class QWidget;

// List and folder helpers the windows of every subsystem share. The Turkish
// upper case lives in cekirdek/TurkceMetin.h (TurkceBuyukHarf).

// Fits every column of a list to the wider of its widest cell and its header
// text followed by two blanks. Run it after filling a list.
void SutunlariSigdir(QTreeWidget *liste);

// The same fitting for a loader that has each row's texts at hand while it
// fills a list: hand it every row, then apply it once the rows are in.
class SutunOlcer {
  public:
    explicit SutunOlcer(QTreeWidget *liste);
    // One row's texts, column by column; `simgeli` when its first cell has an icon.
    void Ekle(const QStringList &satir, bool simgeli = false);
    void Uygula();

  private:
    qreal Tahmin(const QString &metin);
    QTreeWidget *liste_;
    QFontMetricsF fm_;
    std::vector<qreal> enGenis_;
    QStringList enGenisMetin_;
    bool simgeVar_ = false;
    float karakter_[0x200];
};

// Comparison kinds of SutunaGoreSirala.
enum SiralamaTuru { MetinSirasi = 0, SayiSirasi = 1, TarihSirasi = 2 };

// The column-click sort of a list: `sutun` is the clicked header's 1-based
// number, `tur` the comparison kind (anything but 1 or 2 sorts as text).
// Every call flips the list's direction (the direction belongs to the list,
// not to the column), starting from ascending, so the first click sorts
// descending. Only the rows' order on screen changes; the current row stays
// current.
void SutunaGoreSirala(QTreeWidget *liste, int sutun, int tur);

// The sort key of the natural text order: the extension (after the last "."
// that follows the last "\" or "/") padded with blanks to `uzantiGenisligi`,
// then the name with every digit run padded on the left with "0" to
// `rakamGenisligi`. Keys compare with TurkceKarsilastir.
QString DogalSiraAnahtari(const QString &metin, int rakamGenisligi, int uzantiGenisligi);
// Compares two texts in that natural order: <0, 0 (equal), >0.
int DogalKarsilastir(const QString &a, const QString &b);

// The target-folder dialog of the list exports, owned by the main window,
// titled "AKTARIM İÇİN HEDEF SEÇİN". Returns the chosen folder without a
// trailing separator, or an empty text when the user cancels.
QString KlasorSec(const QString &baslangic = {});

// Answers the folder dialog in place of a person (tests). Gets the title and
// the start folder; returns what the user would have chosen.
extern std::function<QString(const QString &baslik, const QString &baslangic)> KlasorSecici;

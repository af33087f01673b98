#pragma once
#include "cekirdek/TanimTablosu.h"

#include <QFrame>
#include <QStringList>

class ListView;
class QLabel;
class QLineEdit;
class QPushButton;
struct ListeSatiri;

// What tells one small list editor from another: its table, the design names
// and captions of its controls, and its messages.
struct CerceveAyari {
    TanimTablosu tablo;       // the list's table
    const char *cerceveAdi{}; // design name of the frame
    const char *listeAdi{}; // the list of stored names
    QString sutunBasligi{}; // its one column's header
    const char *kutuAdi{};  // the new name's box
    QString kutuIpucu{};
    const char *baslikAdi{}; // heading over the list (none when null)
    QString baslik{};
    const char *etiketAdi{}; // label of the new name's box (none when null)
    QString etiket{};
    const char *ekleAdi{}, *silAdi{}, *kapatAdi{};
    QString ekleYazisi = QStringLiteral("E&kle"), silYazisi = QStringLiteral("&Sil"),
            kapatYazisi = QStringLiteral("&Kapat");
    QString ekleIpucu{}, silIpucu{}, kapatIpucu{};
    QString bosAd{}; // an empty name box
    QString bosAdBasligi = QStringLiteral("UYARI");
    QString ekleSorusu{};
    QString silinecekYok{}; // delete on an empty list
    QString silinecekYokBasligi = QStringLiteral("UYARI");
    bool kapatGizler = true; // the close button hides the frame; otherwise its owner wires it
};

// The small editor of one of the salon's short lists, placed inside another
// window: the list of stored names in the order the table yields them, a box
// for a new name, and add, delete and close buttons. The add asks first; the
// delete does not. After every change the list is read again and `Yuklendi`
// hands the names to the owner, which refills its choice lists with them.
class TanimCercevesi : public QFrame {
    Q_OBJECT
  public:
    TanimCercevesi(const CerceveAyari &ayar, QWidget *ebeveyn);

    // Reads the table into the list (first row selected) and emits Yuklendi.
    void Yukle();
    // Asks the add question and stores the typed name on Yes; false when the
    // insert failed (after its message). A No is no failure.
    bool Ekle();
    // Deletes the entry of the selected row.
    void Sil();
    // Shows the frame with the focus in the name box.
    void Ac();

    const TanimTablosu &Tablo() const { return tablo_; }

    QLabel *Baslik = nullptr, *Etiket = nullptr;
    ListView *Liste;
    QLineEdit *Kutu;
    QPushButton *EkleDugmesi, *SilDugmesi, *KapatDugmesi;

  signals:
    // The names as read, in table order; empty when the table could not be read.
    void Yuklendi(const QStringList &adlar);

  private:
    void EkleTiklandi();
    void SilTiklandi();

    CerceveAyari ayar_;
    TanimTablosu tablo_;
};

// Fills the list of a definition editor from its table: row text = name,
// tag = key, `satirEkle` for further cells; with `ilkSatiriSec` the first row
// is selected, as the list control of most of these editors does after every
// fill. A failed read is shown; the rows read before it stay. Returns the
// names read, in the list's order.
QStringList TanimListesiniDoldur(ListView *liste, const TanimTablosu &tablo, TanimTablosu::Sira sira,
                                 const std::function<void(ListeSatiri &, const Satir &)> &satirEkle = {},
                                 bool ilkSatiriSec = true);

// The key of the row a delete acts on: the selected row. Null when no row is
// selected (or the list has none): a delete then removes nothing.
QString SeciliAnahtar(const ListView *liste);

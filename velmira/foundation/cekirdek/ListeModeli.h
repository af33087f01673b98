#pragma once
#include "Siralama.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <functional>
#include <memory>

class Baglanti;
class Satir;

// The texts of one row kept in one block (the cell count, where each cell
// starts, then the cells one after another): one allocation per row, with a
// row's cells side by side, keeps a list of tens of thousands of rows read
// from a statement quick to fill, measure and free.
class HucreBlogu {
  public:
    HucreBlogu() = default;
    // The texts of `adet` cells, cell i being `hucre(i)` (a QStringView).
    template <class Hucre> static HucreBlogu Yap(qsizetype adet, const Hucre &hucre);
    // The texts of `adet` cells given in UTF-8 (as a database reads them),
    // decoded straight into the block.
    static HucreBlogu Utf8denYap(const QByteArrayView *hucreler, qsizetype adet);
    // Decodes UTF-8 into `hedef`, which has room for as many units as
    // `metin` has bytes (no sequence gives more); returns where the units
    // end. A byte that starts no valid sequence becomes U+FFFD.
    static QChar *Utf8Coz(QByteArrayView metin, QChar *hedef);

    qsizetype size() const { return blok_.isEmpty() ? 0 : qsizetype(blok_.at(0).unicode()); }
    bool isEmpty() const { return size() == 0; }
    // A cell's text in place; empty for a cell the block does not have.
    QStringView gorunum(qsizetype i) const {
        if (i < 0 || i >= size()) return {};
        const quint32 b = bas(i);
        return QStringView(blok_).mid(veriBasi(size()) + b, bas(i + 1) - b);
    }
    // A cell's length in characters.
    qsizetype uzunluk(qsizetype i) const { return i < 0 || i >= size() ? 0 : qsizetype(bas(i + 1) - bas(i)); }
    QString value(qsizetype i) const { return gorunum(i).toString(); }
    QStringList liste() const;
    friend bool operator==(const HucreBlogu &a, const HucreBlogu &b) { return a.blok_ == b.blok_; }

  private:
    static qsizetype veriBasi(qsizetype adet) { return 1 + 2 * (adet + 1); }
    quint32 bas(qsizetype i) const {
        return quint32(blok_.at(1 + 2 * i).unicode()) | (quint32(blok_.at(2 + 2 * i).unicode()) << 16);
    }
    static void basYaz(QChar *p, qsizetype i, quint32 b) {
        p[1 + 2 * i] = QChar(char16_t(b & 0xFFFF));
        p[2 + 2 * i] = QChar(char16_t(b >> 16));
    }
    QString blok_;
};
Q_DECLARE_TYPEINFO(HucreBlogu, Q_RELOCATABLE_TYPE);

template <class Hucre> HucreBlogu HucreBlogu::Yap(qsizetype adet, const Hucre &hucre) {
    HucreBlogu m;
    adet = std::min<qsizetype>(adet, 0xFFFF);
    if (adet <= 0) return m;
    qsizetype toplam = 0;
    for (qsizetype i = 0; i < adet; ++i) toplam += QStringView(hucre(i)).size();
    m.blok_.resize(veriBasi(adet) + toplam);
    QChar *p = m.blok_.data();
    p[0] = QChar(char16_t(adet));
    QChar *veri = p + veriBasi(adet);
    quint32 konum = 0;
    for (qsizetype i = 0; i < adet; ++i) {
        basYaz(p, i, konum);
        const QStringView h(hucre(i));
        if (!h.isEmpty()) std::memcpy(veri + konum, h.data(), size_t(h.size()) * sizeof(QChar));
        konum += quint32(h.size());
    }
    basYaz(p, adet, konum);
    return m;
}

// One row of a list, as it was read: its text (column 0) and sub-items
// (columns 1...), the hidden tag, the tick, the text colour and the small icon.
struct ListeSatiri {
    ListeSatiri() = default;
    ListeSatiri(QStringList metinler_, QVariant etiket_ = {})
        : metinler(std::move(metinler_)), etiket(std::move(etiket_)) {}
    ListeSatiri(HucreBlogu blok_, QVariant etiket_ = {}) : blok(std::move(blok_)), etiket(std::move(etiket_)) {}

    QStringList metinler;        // [0] the row's text, [k] sub-item k; missing ones are empty
    HucreBlogu blok;             // the texts kept in one block instead (rows read in bulk); when `metinler` is empty
    QVariant etiket;             // the tag: usually the row's key, never shown
    QColor renk;                 // text colour of every cell; invalid: the list's own
    QList<QColor> hucreRenkleri; // a cell's own colour where valid, by column
    int simge = 0;               // 1-based place in the list's images; 0: none
    bool isaretli = false;       // ticked (lists with tick boxes)

    // A cell's text wherever the row keeps it; empty for a cell it does not have.
    int HucreSayisi() const { return metinler.isEmpty() ? int(blok.size()) : int(metinler.size()); }
    QStringView Hucre(int i) const {
        if (metinler.isEmpty()) return blok.gorunum(i);
        return i >= 0 && i < metinler.size() ? QStringView(metinler.at(i)) : QStringView();
    }
    QString Metin(int i) const { return metinler.isEmpty() ? blok.value(i) : metinler.value(i); }
    // Every cell's text in column order.
    QStringList Metinler() const { return metinler.isEmpty() ? blok.liste() : metinler; }
};
// Every member is relocatable: a list of rows grows and moves by copying memory.
Q_DECLARE_TYPEINFO(ListeSatiri, Q_RELOCATABLE_TYPE);

// The rows of a list in report view: a table model that holds the rows as
// they were read and gives the view only what it draws. Row numbers are the
// rows' places on screen (a sort moves the rows). Widget-free: a window's list
// view shows it, tests and core code read and fill it directly.
class ListeModeli : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ListeModeli(QObject *ebeveyn = nullptr);

    // ---- columns ----
    void BasliklariKoy(const QStringList &basliklar);
    int SutunSayisi() const { return int(basliklar_.size()); }
    QString Baslik(int sutun) const { return basliklar_.value(sutun); }
    const QStringList &Basliklar() const { return basliklar_; }
    // Alignment of a column's header and cells (left by default).
    void SutunHizasi(int sutun, Qt::Alignment hiza);
    Qt::Alignment Hiza(int sutun) const;
    // A tick box before each row's text.
    void IsaretKutulari(bool var);
    bool IsaretKutulariVar() const { return isaretKutulari_; }
    // The small icons rows point at by their 1-based `simge`.
    void SimgeListesi(const QList<QIcon> &simgeler);

    // ---- rows ----
    // Reading a row that is not there gives empty values; changing one does nothing.
    int SatirSayisi() const { return int(satirlar_.size()); }
    bool SatirVar(int satir) const { return satir >= 0 && satir < SatirSayisi(); }
    const ListeSatiri &Satir(int satir) const { return satirlar_.at(yer(satir)); }
    // A cell's text; empty for a cell the row does not have.
    QString Metin(int satir, int sutun = 0) const;
    QVariant Etiket(int satir) const { return SatirVar(satir) ? Satir(satir).etiket : QVariant(); }
    // The colour a cell is drawn in: its own, else its row's; invalid for the list's own.
    QColor Renk(int satir, int sutun = 0) const;
    QIcon Simge(int satir) const;
    // Whether the row shows an icon.
    bool SimgeVar(int satir) const {
        if (!SatirVar(satir)) return false;
        const int s = Satir(satir).simge;
        return s > 0 && s <= simgeler_.size() && !simgeler_.at(s - 1).isNull();
    }
    // The first row whose cell in `sutun` is exactly `metin`, or -1.
    int Bul(const QString &metin, int sutun = 0) const;
    // Every row's text of one column, top to bottom.
    QStringList SutunMetinleri(int sutun) const;

    // Replaces every row in one pass (a fill).
    void Doldur(QList<ListeSatiri> satirlar);
    // Fills from a statement in one pass: by default the first column is the
    // tag and the others are the texts in order; `donustur` makes a row of its
    // own from each record. Throws VeriHatasi; the list is then empty.
    void SorgudanDoldur(Baglanti &baglanti, const QString &sql, const QVariantList &parametreler = {},
                        const std::function<void(const ::Satir &, ListeSatiri &)> &donustur = {});
    void Temizle();
    // Appends a row; returns its number.
    int Ekle(ListeSatiri satir);
    void Sil(int satir);
    void MetinYaz(int satir, int sutun, const QString &metin);
    void EtiketYaz(int satir, const QVariant &etiket);
    void RenkVer(int satir, const QColor &renk);
    void HucreRengiVer(int satir, int sutun, const QColor &renk);
    void SimgeVer(int satir, int simge);

    // ---- ticks ----
    bool Isaretli(int satir) const { return SatirVar(satir) && Satir(satir).isaretli; }
    void Isaretle(int satir, bool isaretli);
    void HepsiniIsaretle(bool isaretli);
    QList<int> IsaretliSatirlar() const;

    // Sorts the rows by one column (0-based) and comparison kind, stably.
    void Sirala(int sutun, int tur, Qt::SortOrder yon);

    // ---- the model ----
    int rowCount(const QModelIndex &ust = {}) const override;
    int columnCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indeks, const QVariant &deger, int rol = Qt::EditRole) override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;

  signals:
    // A row's tick changed, by the user or by the code.
    void isaretDegisti(int satir, bool isaretli);

  private:
    void SatirDegisti(int satir);
    void AnahtarlariBirak() { anahtarlar_.reset(); }
    // Where the row on screen at `satir` is kept in satirlar_.
    qsizetype yer(int satir) const { return sira_.empty() ? satir : sira_[size_t(satir)]; }
    // The row on screen at `satir`, to change (SatirVar(satir) holds).
    ListeSatiri &degisecek(int satir) { return satirlar_[yer(satir)]; }

    QStringList basliklar_;
    QList<Qt::Alignment> hizalar_;
    QList<QIcon> simgeler_;
    bool isaretKutulari_ = false;
    // The rows as they were given; a sort changes only sira_, so rows shared
    // with their reader (a list kept in memory) are neither moved nor copied.
    QList<ListeSatiri> satirlar_;
    // The order on screen: sira_[i] is where row i is kept; empty while it is
    // the order of satirlar_.
    std::vector<int> sira_;
    // The keys of the last sort (by where the rows are kept), while the rows stay as they are.
    std::unique_ptr<SiraAnahtarlari> anahtarlar_;
    int anahtarSutunu_ = -1, anahtarTuru_ = -1;
};

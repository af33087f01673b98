#pragma once
#include "UyeDegisiklikleri.h"
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Baglanti;

// The member list's rules that do not need a window: its columns, which
// members a search lists, the age shown and the balance that colours a row.
namespace UyeListesi {

// Headers of the fourteen columns; other windows read a row by these places.
const QStringList &Basliklar();

// Columns of the member table in the list's order (item text, then sub-items
// 1 to 12), after `kodu`.
const QStringList &Sutunlar();

// The columns a search looks in: the name, the member code, every column but
// the balance, or the address.
enum class Arama { Ad, Kod, Hepsi, Adres };

// Whole years lived from a stored birth date ("dd.mm.yyyy") to `bugun`; on
// the birthday itself the age has gone up. Empty for a text that is no date.
QString Yas(QStringView dogumTarihi, const QDate &bugun);

// The balance's state: a missing (null) balance has none; a text that is no
// number counts as clean.
enum class Bakiye { Yok, Borclu, Alacakli, Temiz };
Bakiye BakiyeDurumu(QStringView sonBakiye);

// Places of the row icons in the list's images: debtor, creditor, clean.
enum Simge { BorcluSimgesi = 1, AlacakliSimgesi = 2, TemizSimgesi = 3 };

// The member table as the list shows it: every member's row, read once and
// kept while the table stays as it is, so that a search typed into the box
// filters the rows in memory instead of reading the table again.
class Uyeler {
  public:
    // Keeps the rows it has while the table is as it was. After writes by
    // this program or any other, reads again just the members the file's log
    // of changed members names; reads every member from `musteriler` when
    // the log cannot tell (a file without it or replaced, too many changes),
    // the day changed (the ages) or the tables' structure did. Throws
    // VeriHatasi, after which it holds no member.
    void Oku(Baglanti &musteriler, const QDate &bugun);
    // Reads again at the next Oku whatever happened.
    void Unut();
    // Changes whenever the rows change (a read, a partial one), so that what
    // is worked out of them (column widths) can be kept until then.
    quint64 Degisim() const { return degisim_; }

    int Sayi() const { return int(satirlar_.size()); }
    // A member's list row: texts in the list's columns, the key `kodu` as its
    // tag, the colour and icon of its balance. Members come in name order.
    const ListeSatiri &Satir(int i) const { return satirlar_.at(i); }
    // Every member's row, in name order (shared, not copied).
    const QList<ListeSatiri> &Satirlar() const { return satirlar_; }

    // The members a search lists, in name order: those whose searched columns
    // contain the text, upper-cased the Turkish way, without regard to case;
    // every member for an empty text (a text of blanks is not empty).
    QList<int> Ara(Arama arama, const QString &aranan);

  private:
    // A row's place in name order: nameless first, then by the name's sort
    // key (bytes [adBasi, adBasi + adBoyu) of adlar_), then by kodu.
    struct Sira {
        qint64 kodu = 0;
        std::uint32_t adBasi = 0, adBoyu = 0;
        bool adsiz = false;
    };
    bool Once(const Sira &x, const Sira &y) const;
    // Holds no member; the next Oku reads the whole table.
    void Bosalt();
    // Reads the members `kodlar` (sorted) again and puts them in their places.
    void Yenile(Baglanti &b, const QDate &bugun, const std::vector<qint64> &kodlar);
    void AramaMetinleriniYap();
    // A member's search text, its columns' starts written to `bas`.
    static QString AramaMetni(const ListeSatiri &m, QString &birlesik, std::uint32_t *bas);

    QList<ListeSatiri> satirlar_;
    // Each row's place in name order, beside satirlar_; the names' keys.
    std::vector<Sira> sira_;
    std::string adlar_;
    // What the rows were read from; a read is repeated when any of it differs.
    struct Surum {
        QString yol;
        const void *tutamac = nullptr;
        qint64 degisiklik = -1, veriSurumu = -1, sema = -1, boyut = -1, zaman = -1;
        QDate gun;
        bool operator==(const Surum &) const = default;
    };
    Surum surum_;
    bool okundu_ = false;
    quint64 degisim_ = 0;
    // The log's newest entry when the rows were read; none when the file
    // has no log that can be read.
    std::optional<UyeDegisiklikleri::Isaret> isaret_;
    // Each member's searched columns upper-cased, one after another and parted
    // by the unit separator (U+001F), so that a text without it never matches
    // across two columns; and where each column starts. Made at the first
    // search after a read.
    QList<QString> aramaMetni_;
    std::vector<std::uint32_t> sutunBaslari_;
};

} // namespace UyeListesi

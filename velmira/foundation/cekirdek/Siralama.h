#pragma once
#include <QString>
#include <QStringView>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Comparison kinds of a list's column sort.
enum SiralamaTuru { MetinSirasi = 0, SayiSirasi = 1, TarihSirasi = 2 };

// The sort key of the natural text order: the extension (after the last "."
// that follows the last "\" or "/") padded with blanks to `uzantiGenisligi`,
// then the name with every digit run padded on the left with "0" to
// `rakamGenisligi`. Keys compare with TurkceKarsilastir.
QString DogalSiraAnahtari(const QString &metin, int rakamGenisligi, int uzantiGenisligi);
// Compares two texts in that natural order: <0, 0 (equal), >0.
int DogalKarsilastir(const QString &a, const QString &b);

// The keys that order the texts of one column by a comparison kind, worked out
// once per text, so that a sort compares keys only:
// - text (any kind but 1 and 2): the natural order above, without regard to
//   case, by the Turkish alphabet. A key needs no width of the column: a
//   digit run is written as its length and its digits without leading zeros,
//   which orders it as padding every run to one width does, and the
//   extension's end is marked so that it orders as one padded with blanks.
//   Each text's key is made in one pass over it;
// - number: the amount the text reads as ("1.234,50");
// - date: the date and time the text reads as ("31.12.2023", "02.01.2024 10:00").
// An empty cell, or one that does not read as a number or date, comes before
// every readable one. Equal keys compare equal, so a stable sort keeps their
// order.
class SiraAnahtarlari {
  public:
    SiraAnahtarlari(int tur, qsizetype adet, const std::function<QStringView(qsizetype)> &metin);

    qsizetype Adet() const { return adet_; }
    // <0, 0 or >0 as row `a` comes before, with or after row `b` in ascending order.
    int Karsilastir(qsizetype a, qsizetype b) const;

  private:
    friend std::vector<int> SiralamaYap(const SiraAnahtarlari &, bool, std::vector<int>);
    struct Oge;
    void MetinSirala(std::vector<int> &sira, bool azalan) const;
    // Loads the eight key bytes from `derinlik` on of `n` rows.
    void SekizleriYukle(Oge *a, size_t n, size_t derinlik) const;
    // Sorts `n` rows (loaded from `derinlik`, alike before byte `bayt` of
    // those eight) by the rest of their keys, stably.
    void KovalaraAyir(Oge *a, Oge *gecici, size_t n, size_t derinlik, unsigned bayt, bool azalan) const;
    void DegerSirala(std::vector<int> &sira, bool azalan) const;
    struct Serbest {
        void operator()(char *p) const { std::free(p); }
    };
    qsizetype adet_;
    bool metinMi_;
    std::unique_ptr<char[], Serbest> baytlar_; // text keys one after another
    std::vector<quint32> bas_;                 // where each text key starts; adet_ + 1 entries
    std::vector<double> deger_;                // numbers and dates; -inf when unreadable
};

// The order that sorts the rows by their keys: the place of each row's key
// in its new order. `sira` is the order to start from (every key's place,
// once each); empty for the keys' own order. Stable: equal rows keep their
// order in both directions.
std::vector<int> SiralamaYap(const SiraAnahtarlari &anahtarlar, bool azalan, std::vector<int> sira = {});

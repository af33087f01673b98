#pragma once
#include <QtGlobal>

#include <optional>
#include <vector>

class Baglanti;

// The log of changed members inside musteriler.db (table UYE_DEGISIKLIKLERI,
// kept by triggers on KAYITLAR whoever writes): which members changed since
// a place in it, so that a list kept in memory reads again only those.
namespace UyeDegisiklikleri {

// A place in the log: an entry's number and its random stamp. The place is
// still good while the log holds that number with that stamp.
struct Isaret {
    qint64 sira = 0, damga = 0;
    bool operator==(const Isaret &) const = default;
};

// The newest entry of a log that sees every write, for reading the changes
// after it later. A file without the log, or missing one of its triggers,
// gets them first, in one transaction and without waiting for another
// program's lock. Nothing when the log cannot be made (a read-only file, a
// lock: the file is left as it was) or read.
std::optional<Isaret> SonIsaret(Baglanti &musteriler);

// The members changed after `isaret` (sorted, each once) and the newest
// entry. Nothing when the log cannot tell: the place is gone or holds another
// stamp (a replaced file, more changes than the log keeps), an entry names no
// member, more than `enFazla` members changed, or the log cannot be read.
struct Degisenler {
    std::vector<qint64> kodlar;
    Isaret son;
};
std::optional<Degisenler> Oku(Baglanti &musteriler, const Isaret &isaret, qsizetype enFazla);

} // namespace UyeDegisiklikleri

#pragma once
#include <QDate>
#include <QString>

// The daily cash book: five sums of the salon's money movements over a date
// range and the net cash they add up to. Each figure is shown as what the
// salon received, so the stored signs are turned over: collections (stored
// negative) show positive, added debts, staff payments and expenses negative.
namespace Kasa {

struct Ozet {
    double tahsilat = 0; // cash collections, code 6666 of CARIKART
    double kart = 0;     // card collections, code 8888
    double borc = 0;     // debts added, code 7777
    double personel = 0; // every staff transaction, whatever its code
    double gider = 0;    // expenses, code 4646
};

// Reads CARIKART of data.db, the staff transactions of personeldata.db and the
// expenses of gelirgider.db once each and sums the rows dated from `ilk` to
// `son` (the first ten characters of the stored date, both days included). A
// row whose date or amount does not read adds nothing. Throws VeriHatasi.
Ozet Hesapla(const QDate &ilk, const QDate &son);

} // namespace Kasa

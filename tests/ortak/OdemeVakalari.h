#pragma once
// Cases the core's and the windows' tests of the ledger entries share: the
// four payment kinds with what an entry of 250 stores, and a data.db that
// refuses the second ledger row written.
#include "cekirdek/Veritabani.h"

#include <QtTest>

namespace OdemeVakalari {

// Columns tur (the list's word), fiyat and kod (as stored for 250).
inline void TurTablosu() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("kod");
    QTest::newRow("borç") << "BORC EKLE" << "250" << "7777";
    QTest::newRow("nakit") << "TAHSILAT" << "-250" << "6666";
    QTest::newRow("kart") << "TAHSILAT-KREDI KARTI" << "-250" << "8888";
    QTest::newRow("puan") << "PUAN ILE ODEME" << "-250" << "9999";
}

// Every insert into CARIKART fails while the table holds a row ("dolu").
inline void IkinciSatiriEngelle() {
    Baglanti("data.db").Calistir("create trigger ikinci before insert on CARIKART "
                                 "when (select count(*) from CARIKART) >= 1 begin select raise(abort, 'dolu'); end");
}

} // namespace OdemeVakalari

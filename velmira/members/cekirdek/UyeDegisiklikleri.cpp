#include "UyeDegisiklikleri.h"

#include "UyeDegisiklikleriSemasi.h"
#include "cekirdek/Veritabani.h"

#include <sqlite3.h>

#include <algorithm>

namespace UyeDegisiklikleri {

namespace {

// The log's table and its three triggers are all in the file.
bool tam(Baglanti &b) {
    return b.Deger(QStringLiteral("select count(*) from sqlite_master where (type = 'table' and name = "
                                  "'UYE_DEGISIKLIKLERI') or (type = 'trigger' and tbl_name = 'KAYITLAR' and "
                                  "name in ('UYE_EKLENDI', 'UYE_DEGISTI', 'UYE_SILINDI'))"))
               .toInt() == 4;
}

// Makes what is missing of the log; false when the file cannot take it.
bool kur(Baglanti &b) {
    sqlite3 *db = b.tutamac();
    // Another program writing the file makes this give up at once instead of
    // holding the list up: the next whole read tries again.
    sqlite3_busy_timeout(db, 0);
    bool kuruldu = true;
    try {
        Baglanti::IslemYap(db, [db] {
            char *hata = nullptr;
            if (sqlite3_exec(db, kUyeDegisiklikleriSemasi, nullptr, nullptr, &hata) != SQLITE_OK) {
                const QString aciklama = QString::fromUtf8(hata);
                sqlite3_free(hata);
                throw VeriHatasi(sqlite3_extended_errcode(db), aciklama);
            }
        });
    } catch (const VeriHatasi &) {
        kuruldu = false;
    }
    sqlite3_busy_timeout(db, Baglanti::kKilitBekleme);
    return kuruldu;
}

} // namespace

std::optional<Isaret> SonIsaret(Baglanti &b) {
    std::optional<Isaret> son;
    try {
        if (!tam(b) && !kur(b)) return std::nullopt;
        b.GezYerinde(QStringLiteral("select sira, damga from UYE_DEGISIKLIKLERI order by sira desc limit 1"), {},
                     [&](const YerindeSatir &s) { son = Isaret{s.sayi(0), s.sayi(1)}; });
    } catch (const VeriHatasi &) {
        return std::nullopt;
    }
    return son;
}

std::optional<Degisenler> Oku(Baglanti &b, const Isaret &isaret, qsizetype enFazla) {
    // One statement reads the place and everything after it, so the newest
    // entry it returns covers exactly the members it lists.
    Degisenler d;
    bool yerinde = false, bilinmez = false;
    try {
        b.GezYerinde(QStringLiteral("select sira, kodu, damga from UYE_DEGISIKLIKLERI where sira >= ? order by sira"),
                     {isaret.sira}, [&](const YerindeSatir &s) {
                         const Isaret e{s.sayi(0), s.sayi(2)};
                         if (e.sira == isaret.sira) yerinde = e == isaret;
                         else if (s.utf8(1).isNull()) bilinmez = true;
                         else d.kodlar.push_back(s.sayi(1));
                         d.son = e;
                     });
    } catch (const VeriHatasi &) {
        return std::nullopt;
    }
    if (!yerinde || bilinmez) return std::nullopt;
    std::sort(d.kodlar.begin(), d.kodlar.end());
    d.kodlar.erase(std::unique(d.kodlar.begin(), d.kodlar.end()), d.kodlar.end());
    if (qsizetype(d.kodlar.size()) > enFazla) return std::nullopt;
    return d;
}

} // namespace UyeDegisiklikleri

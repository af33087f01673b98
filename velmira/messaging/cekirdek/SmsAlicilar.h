#pragma once
#include "cekirdek/Bicim.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// The recipients of a bulk SMS and the rules that build them: which numbers
// count as mobile numbers, the five loaders over the members and today's
// appointments, the member picker's search, and the per-recipient text.

// One row of the composer's recipient list.
struct SmsAlici {
    QString numara; // the mobile number, exactly as stored
    QString ad;     // replaces "#ADI_SOYADI#"
    QString bakiye; // a balance or amount text; replaces "#BORCU#"
    QString kod;    // member key or appointment key of a loader row; empty otherwise
};

inline const QString SmsAdYerTutucu = QStringLiteral("#ADI_SOYADI#");
inline const QString SmsBorcYerTutucu = QStringLiteral("#BORCU#");

// A stored number counts as a mobile number when it is 10 characters long
// (without the leading zero) or 11 (with it); its characters are not examined.
bool GecerliCepNumarasiMi(const QString &numara);

// The text one recipient gets: every "#ADI_SOYADI#" becomes the name, then
// every "#BORCU#" in the result becomes the balance text. Exact and
// case-sensitive.
QString SmsMetniHazirla(const QString &mesaj, const SmsAlici &alici);

// A placeholder's tick box changed: ticked appends it to the very end of the
// message; unticked removes every copy of it, also those typed by hand.
QString YerTutucuIsaretle(const QString &mesaj, const QString &yerTutucu, bool isaretli);

enum class SmsYukleyici {
    TumCariler,           // every member with a mobile number
    TumBorclular,         // ... whose balance is above zero
    TumAlacaklilar,       // ... whose balance is below zero
    BugunDoganlar,        // ... born on today's day and month, any year
    BugunRandevusuOlanlar // appointments dated today with a mobile number
};

// Reads the loader's table in the order the database returns it, one row per
// matching record. A balance or date that does not read leaves its row out of
// the loaders that test it. Throws VeriHatasi when the file or query fails.
QList<SmsAlici> SmsAlicilariYukle(SmsYukleyici yukleyici, const QDate &bugun = Bicim::BugununTarihi());
// The same rows handed one by one to `islev`, for a caller that builds rows of
// its own from them (the composer's list) without a list in between.
void SmsAlicilariGez(SmsYukleyici yukleyici, const QDate &bugun, const std::function<void(SmsAlici &&)> &islev);

// One member row of the picker: code, name, mobile number and balance as stored.
struct SmsCari {
    QString manuelKod, ad, ceptel, bakiye;
};

// The picker's list: members by name whose code, name or number holds the
// keyword (Turkish upper case on both sides); an empty keyword keeps every
// member with any of the three. Members are listed whatever their number.
// Throws VeriHatasi when the file or query fails.
QList<SmsCari> SmsCariYukle(const QString &anahtarKelime);

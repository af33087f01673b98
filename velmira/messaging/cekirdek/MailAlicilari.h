#pragma once
#include "cekirdek/Bicim.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The recipients of a bulk e-mail: the composer's three loaders and the
// member picker's search, read from the members of musteriler.db.

enum class MailYukleyici {
    TumBorclular,  // "Borçlu Üyelere": the stored balance reads as above zero
    TumUyeler,     // "Tüm Üyelere": every member
    BugunDoganlar, // "Bgn. Doğanlar": born on today's day and month, any year
};

// The loader's addresses in table order, each exactly as stored, only those
// that pass `GecerliEPostaMi`, appended to `adresler`. A balance or birth
// date that does not read leaves its member out of the loader that tests it.
// Throws VeriHatasi when the file or the query fails; `adresler` then holds
// what was read before the failure.
void MailAlicilariYukle(MailYukleyici yukleyici, QStringList &adresler,
                        const QDate &bugun = Bicim::BugununTarihi());
// The same into a list of its own (nothing of it when the read fails).
QStringList MailAlicilariYukle(MailYukleyici yukleyici, const QDate &bugun = Bicim::BugununTarihi());

// One member row of the picker: code, name and address as stored.
struct MailCari {
    QString manuelKod, ad, email;
};

// The picker's list, by name in Turkish order: members whose address, name or
// code holds the keyword (Turkish upper case on both sides); an empty keyword
// keeps every member with any of the three. Addresses are not checked here.
// Throws VeriHatasi when the file or the query fails; `cariler` then holds
// the members read before the failure, in the same order.
void MailCariYukle(const QString &anahtarKelime, QList<MailCari> &cariler);
QList<MailCari> MailCariYukle(const QString &anahtarKelime);

#pragma once
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/ListeModeli.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/Veritabani.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The appointments of data.db (RANDEVULAR) and their status names
// (tanimlar.db:RANDEVULAR): what the booking writes, what the edit changes and
// what the member's list reads. No widgets: the windows read their controls,
// check them and call these.
namespace Randevu {

// The record-type code every booked appointment carries (islem_id).
inline const QString kRandevu = QStringLiteral("1001");

// The salon's own status names.
TanimTablosu Durumlar();

// ---- booking ---------------------------------------------------------------------

// One basket row, as the basket shows it: the price as "#,##0.00", the begin
// and end as "dd.MM.yyyy HH:mm:ss".
struct SepetSatiri {
    QString uygulama, bolge, seans, estetisyen, islemiYapan, fiyat, tarih, durum, bitis, cepTelefonu;
};

// Writes one appointment per basket row, in the basket's order, all in one
// transaction: every row or none. Texts are stored in the ordinary upper case.
// Throws VeriHatasi.
void RandevulariYaz(const CariIslem::Uye &uye, const QList<SepetSatiri> &sepet);

// ---- edit ------------------------------------------------------------------------

struct Duzeltme {
    QString uygulama, bolge, seans, estetisyen, islemiYapan;
    QString fiyat; // the box's text; stored as a plain number
    QDateTime baslangic, bitis;
    QString durum;
};

// Rewrites the nine edited columns of one appointment; the member, kind and
// phone columns stay. Returns the rows changed: 0 when the appointment is
// gone, or when the price is no amount (nothing written). Throws VeriHatasi.
int RandevuDuzenle(const QString &otokod, const Duzeltme &d);

// Deletes one appointment. Throws VeriHatasi.
void RandevuSil(const QString &otokod);

// ---- the member's list -----------------------------------------------------------

// The list's columns, in the order a row holds them.
enum Sutun { Islem, Uygulama, Bolge, Seans, Estetisyen, IslemiYapan, Tutar, TarihSaat, Durum, Bitis };

struct Liste {
    QList<ListeSatiri> satirlar; // tag: otokod
    double toplam = 0;           // prices of the appointments (islem_id 1001)
};

// A member's appointments whose date lies between two days (both included),
// by date and time; with `uygulama` only those of exactly that treatment. A
// row whose date cannot be read is left out. Throws VeriHatasi.
Liste UyeRandevulari(const QString &accessKodu, const QDate &ilk, const QDate &son,
                     const QString &uygulama = {});

// ---- the main window's indicator -----------------------------------------------

// Whether any appointment is dated on `gun`; a stored date that is no date
// counts for no day. Throws VeriHatasi.
bool GunuRandevuVar(const QDate &gun);

// ---- the salon-wide list ---------------------------------------------------------

// Its columns: the member list's first nine, then these.
enum TumSutun { UyeKodu = 9, UyeAdi, TumBitis, CepTelefonu };

// Every member's appointments in the range, by date and time; with
// `uygulama` only those of exactly that treatment, with `durum` only those of
// exactly that status (the window never passes both). Throws VeriHatasi.
Liste TumRandevular(const QDate &ilk, const QDate &son, const QString &uygulama = {},
                    const QString &durum = {});

// One appointment as the detail panel shows it; nothing when no row has
// the key. Throws VeriHatasi.
std::optional<Satir> RandevuOku(const QString &otokod);

// Rewrites the status and the begin of one appointment; false when no row has
// the key. Throws VeriHatasi.
bool DurumDegistir(const QString &otokod, const QString &durum, const QDateTime &baslangic);

// The begin or end of a stored "dd.MM.yyyy HH:mm:ss" as the pickers take it:
// an invalid date when the text holds none, an invalid time when it holds no
// time (the time picker then keeps what it shows).
QDate GunKismi(const QString &saklanan);
QTime SaatKismi(const QString &saklanan);

} // namespace Randevu

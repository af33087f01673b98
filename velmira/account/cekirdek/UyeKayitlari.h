#pragma once
// A member's reminder notes, referrals and laser-chart rows: what is stored,
// in which text form, and the statements the lists read them with. No widgets.
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// ---- reminder notes (uye_notlar.db:DATA) -------------------------------------------------
namespace UyeNotlari {

// What a new note carries besides its text and day: the member and the user.
struct Kimlik {
    QString kisiKodu;   // KAYITLAR.kodu
    QString manuelKodu; // the member's code as the member list shows it
    QString adiSoyadi;
    QString kullanici;
};

// Stored date of a note or referral: the picked day and the time of saving.
QString KayitTarihi(const QDate &gun, const QTime &saat);

// Inserts one note: the text in Turkish upper case, dated `gun` at `saat`.
// Returns the new row's key. Throws VeriHatasi.
qint64 NotEkle(const Kimlik &kim, const QString &aciklama, const QDate &gun, const QTime &saat);
// Deletes one note by its key; returns the number of rows deleted.
int NotSil(const QString &otokod);

// One member's notes, newest first: otokod, aciklama, tarih; one value, the key.
extern const QString kUyeNotlariSql;
// Every member's notes of a day range (both days included, the time of day
// does not count), earliest first: otokod, manuel_kodu, adisoyadi, aciklama,
// tarih, kullanicisi; two values, the first and last day as "dd.mm.yyyy".
extern const QString kAralikNotlariSql;

// The same as list rows (the key as tag, the other columns as texts). Each
// throws VeriHatasi; `satirlar` then holds the rows read before the failure.
void UyeninNotlari(const QString &uyeKodu, QList<ListeSatiri> &satirlar);
void AralikNotlari(const QDate &ilk, const QDate &son, QList<ListeSatiri> &satirlar);

} // namespace UyeNotlari

// ---- referrals (uye_notlar.db:REFERANSLAR) -----------------------------------------------
namespace Referanslar {

// A typed points text as a number: digits with at most one decimal comma and
// at least one digit. Nothing for a text that is no number (a lone comma,
// letters), which the window refuses.
std::optional<double> PuanDegeri(const QString &metin);
// What a stored points text adds to a total: its value, 0 when it is no number.
double PuanKatkisi(const QString &saklanan);

struct Referans {
    QString adi;      // the referred person's name, stored as typed
    QString cep;
    QString puan;     // "" is stored as "0"
    QString aciklama; // stored in Turkish upper case
};
// Inserts one referral of member `kim` dated `gun` at `saat`; returns its key.
qint64 Ekle(const UyeNotlari::Kimlik &kim, const Referans &r, const QDate &gun, const QTime &saat);
int Sil(const QString &otokod);

// One member's referrals, newest first: otokod, refadi, refcep, refpuan,
// aciklama, tarih; one value, the member's key.
extern const QString kUyeReferanslariSql;
// One member's referrals as list rows (name, mobile, points, description,
// date; the key as tag) and the sum of their points. Throws VeriHatasi.
struct UyeninReferanslari {
    QList<ListeSatiri> satirlar;
    double puanToplami = 0;
};
UyeninReferanslari UyeReferanslari(const QString &uyeKodu);
// The search text's pattern: "%" + the Turkish upper case of the text + "%".
QString AramaDeseni(const QString &metin);

struct Liste {
    // manuel_kodu, adisoyadi, refadi, refcep, aciklama, refpuan, kullanicisi,
    // tarih as stored (a line break shown as a blank); the tag is otokod.
    QList<ListeSatiri> satirlar;
    double toplamPuan = 0; // PuanKatkisi of every row
};
// The statement of `Ara`; its one value is `AramaDeseni` of the text.
extern const QString kAramaSql;
// The referral list: the rows whose name, referred name, phone, note or user
// holds `metin` (Turkish case does not matter; an empty text lists every
// row), by the referring member's name. Throws VeriHatasi.
Liste Ara(const QString &metin);

} // namespace Referanslar

// ---- laser-epilation chart (data.db:LAZERCETVEL) ---------------------------------------------
namespace LazerCetveli {

// The seventeen columns of a chart row in list order, dosyano to eknotlar.
const QStringList &Sutunlar();
constexpr int kSutunSayisi = 17;
constexpr int kDosyaNoUzunlugu = 15;

// Inserts a row of member `accessKodu`; `degerler` in Sutunlar() order, the
// date (column 9) as "dd.mm.yyyy". Every value but the date is stored in
// Turkish upper case. Returns the new key.
qint64 Ekle(const QString &accessKodu, const QStringList &degerler);
// Updates the row `otokod`: only the name, address, region and the seven
// session values are upper-cased; the file number and the five chosen values
// are stored as they stand. Returns the rows changed.
int Guncelle(const QString &otokod, const QStringList &degerler);
int Sil(const QString &otokod);

// One member's rows, oldest date first: otokod and the seventeen columns.
extern const QString kUyeSatirlariSql;
// The same as list rows (the key as tag). Throws VeriHatasi.
QList<ListeSatiri> UyeSatirlari(const QString &uyeKodu);

// The item of a pick-only list that a stored value stands for: equal without
// regard to Turkish case ("755 NM" is "755 nm"); -1 when none matches.
int SecenekBul(const QStringList &secenekler, const QString &saklanan);

} // namespace LazerCetveli

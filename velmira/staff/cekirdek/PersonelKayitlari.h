#pragma once
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Baglanti;
class Satir;

// The staff records (personel.db:DATA) and the staff notes (NOTLAR of
// personeldata.db): the staff list's columns and search, the stored forms of a
// record, the delete of a staff member with everything attached, and the notes.
// The staff key is the record's otokod; transactions carry it as perkodu and
// notes as personelkodu, compared as whole text.
namespace PersonelKayitlari {

// Headers of the staff list's fourteen columns; the last, empty one holds the key.
const QStringList &Basliklar();
// Places of the columns other windows read.
enum Sutun {
    GirisTarihi = 0,
    AdiSoyadi = 1,
    Statu = 7,
    Departman = 8,
    Maas = 9,
    Anahtar = 13,
};

// A staff record as the add/edit window's boxes hold it.
struct Kayit {
    QString giristarihi, adisoyadi, tckimlik, evtelefonu, ceptelefonu, email, sigorta, statu, departman, maas,
        ogrenim, medeni, adres;
};

// Whether a search finds a stored record: the Turkish upper case of the text
// occurs, exactly, in the Turkish upper case of one of the ten searched fields
// (not the insurance, status or department; the salary as stored, not as
// shown). An empty text occurs in every field that is not empty.
bool AramayaUyar(const Satir &kayit, const QString &aranan);

// The records the search finds, in name order, as rows of the staff list: the
// salary shown "#,##0.00" (as stored when it is no amount), the key in the last
// column. Throws VeriHatasi.
QList<ListeSatiri> Listele(const QString &aranan);

// Whether a salary box's text reads as an amount: the typed "1500" or
// "1500,5", or the "1.500,00" the list showed.
bool MaasOkunurMu(const QString &maas);

// Inserts a record, or updates every column of the record `kod`, in the
// stored forms: Turkish upper case, the e-mail address as typed, nothing
// trimmed. The update returns the rows changed (0 when the record is gone).
// Throws VeriHatasi.
void Ekle(const Kayit &kayit);
int Guncelle(const QString &kod, const Kayit &kayit);

// Deletes the staff member `kod`: the record, every transaction and every
// note, in one transaction over personel.db and personeldata.db, so that all
// of it goes or none of it. Throws VeriHatasi.
void Sil(const QString &kod);
// The delete's second and third steps, on its connection to personel.db with
// personeldata.db attached as `veri`.
void PersonelDataBilgiSil(Baglanti &baglanti, const QString &kod);
void PersonelnOTBilgiSil(Baglanti &baglanti, const QString &kod);

// One staff member's notes, oldest first by the stored date and time: the
// note, then its date-time text; the tag is the note's key. A note whose date
// does not read comes first. Throws VeriHatasi.
QList<ListeSatiri> Notlar(const QString &kod);
// Stores a note in Turkish upper case, dated `tarih` at the clock's time of day.
void NotEkle(const QString &kod, const QString &not_, const QDate &tarih);
void NotSil(const QString &notKodu);

} // namespace PersonelKayitlari

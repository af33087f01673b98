#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <string>

// Turkish upper case: "i" -> "İ", "ı" -> "I", then the ordinary upper case.
QString TurkceBuyukHarf(const QString &metin);

// Compares two texts by the Turkish alphabet without regard to case
// (A B C Ç D E F G Ğ H I İ J ... Ö ... Ş ... Ü ...). Returns <0, 0, >0.
int TurkceKarsilastir(QStringView a, QStringView b);
// The same order over UTF-8 bytes as the database keeps its texts, so that a
// sort in a statement needs no conversion.
int TurkceKarsilastirUtf8(const char *a, int na, const char *b, int nb);

// A text's sort key in that order: two keys compared byte by byte (shorter
// first when one starts the other, as QByteArray and std::string compare)
// give the order of TurkceKarsilastir, so a sort works the key out once per
// text instead of at every comparison. One byte a character for ASCII and
// the Turkish letters, two or three for the others.
QByteArray TurkceSiraAnahtari(QStringView metin);
// Appends a text's key to `anahtar`.
void TurkceSiraAnahtariEkle(std::string &anahtar, QStringView metin);
// Writes a text's key at `hedef`, which has room for three bytes a character,
// and returns where it ends.
char *TurkceSiraAnahtariYaz(char *hedef, QStringView metin);
// The key of each character below U+0200 whose key is one byte, so that a
// loop over a text's characters can write most of them itself; 0xFF for the
// others, whose keys TurkceSiraAnahtariYaz writes.
const std::array<uchar, 0x200> &TurkceSiraBaytlari();

// Case-insensitive, Turkish-aware search: 0-based index of `aranan` in `metin`
// from `baslangic`, or -1.
qsizetype TurkceBul(const QString &metin, const QString &aranan, qsizetype baslangic = 0);

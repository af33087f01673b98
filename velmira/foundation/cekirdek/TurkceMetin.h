#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// Turkish upper case: "i" -> "İ", "ı" -> "I", then the ordinary upper case.
QString TurkceBuyukHarf(const QString &metin);

// Compares two texts by the Turkish alphabet without regard to case
// (A B C Ç D E F G Ğ H I İ J ... Ö ... Ş ... Ü ...). Returns <0, 0, >0.
int TurkceKarsilastir(QStringView a, QStringView b);
// The same order over UTF-8 bytes as the database keeps its texts, so that a
// sort in a statement needs no conversion.
int TurkceKarsilastirUtf8(const char *a, int na, const char *b, int nb);

// The place of one character in that order, case folded: texts compare as the
// sequences of their characters' places (a shorter text first when it is the
// start of the other).
uint TurkceSiraDegeri(QChar c);

// A text's sort key in that order: two keys compared byte by byte (shorter
// first when one starts the other, as QByteArray compares) give the order of
// TurkceKarsilastir, so a sort works the key out once per text instead of at
// every comparison.
QByteArray TurkceSiraAnahtari(QStringView metin);
// Appends the three bytes of one place to a key.
inline void TurkceSiraEkle(QByteArray &anahtar, uint deger) {
    anahtar.append(char(deger >> 16)).append(char(deger >> 8)).append(char(deger));
}

// Case-insensitive, Turkish-aware search: 0-based index of `aranan` in `metin`
// from `baslangic`, or -1.
qsizetype TurkceBul(const QString &metin, const QString &aranan, qsizetype baslangic = 0);

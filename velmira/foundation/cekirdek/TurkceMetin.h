#pragma once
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

// Case-insensitive, Turkish-aware search: 0-based index of `aranan` in `metin`
// from `baslangic`, or -1.
qsizetype TurkceBul(const QString &metin, const QString &aranan, qsizetype baslangic = 0);

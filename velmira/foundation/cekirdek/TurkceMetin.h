#pragma once
#include <QString>

// Turkish upper case: "i" -> "İ", "ı" -> "I", then the ordinary upper case.
QString TurkceBuyukHarf(const QString &metin);

// Compares two texts by the Turkish alphabet without regard to case
// (A B C Ç D E F G Ğ H I İ J ... Ö ... Ş ... Ü ...). Returns <0, 0, >0.
int TurkceKarsilastir(const QString &a, const QString &b);

// Case-insensitive, Turkish-aware search: 0-based index of `aranan` in `metin`
// from `baslangic`, or -1.
qsizetype TurkceBul(const QString &metin, const QString &aranan, qsizetype baslangic = 0);

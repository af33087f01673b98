#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class ListView;
class QDateEdit;
class QTimeEdit;

// The print of an appointment list's ticked rows: each row's first
// `sutunSayisi` columns as S1, S2..., the range, the total and the count of
// the whole list and the company name, plus the list's own header memos.
// An empty list gives "DÖKÜM ALINACAK İŞLEM YOK!" instead.
void RandevuDokumu(const ListView *liste, const QString &sablon, int sutunSayisi, const QDate &ilk,
                   const QDate &son, const QString &toplam, const QString &sayi,
                   const QList<QPair<QString, QString>> &digerMemolar = {});

// Puts a stored "dd.mm.yyyy hh:mm:ss" into a date and a time picker. A text
// with no date leaves both pickers as they were, one with a date but no time
// leaves the time picker as it was.
void RandevuAniniYaz(const QString &saklanan, QDateEdit *gun, QTimeEdit *saat);

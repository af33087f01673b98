#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The designer's messages, its save question and its file choices go through
// here, so that tests can read a message, answer a question and pick a file
// without a person and without a dialog waiting.
namespace Iletiler {

enum class Cevap { Kaydet, Kaydetme, Vazgec };

// The designer's own title.
QString Baslik();

void Hata(QWidget *ebeveyn, const QString &metin);
void Uyari(QWidget *ebeveyn, const QString &metin);
// Save, discard or cancel.
Cevap KaydetmeSorusu(QWidget *ebeveyn, const QString &metin);
// A file to open in `klasor`, filtered by `suzgec`; empty when cancelled.
QString DosyaSec(QWidget *ebeveyn, const QString &baslik, const QString &klasor, const QString &suzgec);

// ---- test side -------------------------------------------------------------
struct Ileti {
    QString baslik;
    QString metin;
};
struct TestDurumu {
    bool etkin = false;
    QList<Ileti> iletiler; // every message and question, in order
    QList<Cevap> cevaplar; // answers the next questions take
    Cevap varsayilan = Cevap::Vazgec;
    QStringList dosyalar; // files the next choices take; empty = cancelled
};
TestDurumu &Test();

} // namespace Iletiler

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The messages, questions, file choices, password questions and program
// starts of the preview and the designer go through here, so that tests can
// read a message, answer a question, pick a file, give a password and see a
// start without a person and without a dialog waiting.
namespace Iletiler {

enum class Cevap { Kaydet, Kaydetme, Vazgec };

// The program's own title on its questions ("ŞABLON TASARIMI" unless set).
QString Baslik();
void BaslikAyarla(const QString &baslik);

// An error box, titled "HATA" unless another title is given.
void Hata(QWidget *ebeveyn, const QString &metin, const QString &baslik = QStringLiteral("HATA"));
void Uyari(QWidget *ebeveyn, const QString &metin);
// Save, discard or cancel.
Cevap KaydetmeSorusu(QWidget *ebeveyn, const QString &metin);
// A file to open in `klasor`, filtered by `suzgec`; empty when cancelled.
QString DosyaSec(QWidget *ebeveyn, const QString &baslik, const QString &klasor, const QString &suzgec);
// A password, typed hidden; nullopt when the user gives up.
std::optional<QString> SifreSor(QWidget *ebeveyn, const QString &metin);
// Starts a program without waiting, in the working folder `klasor`; a start
// that fails returns false with the reason in `hata`.
bool ProgramBaslat(const QString &program, const QStringList &argumanlar, const QString &klasor,
                   QString *hata = nullptr);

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
    QList<std::optional<QString>> sifreler; // answers the next password questions take; none = gave up
    QList<QStringList> baslatilanlar;       // ProgramBaslat: program then arguments
    QStringList baslatmaKlasorleri;         // ProgramBaslat: the working folder of each start
};
TestDurumu &Test();

} // namespace Iletiler

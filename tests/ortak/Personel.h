#pragma once
// Staff records and transactions written as the staff windows store them, and
// the staff list opened through the main window after a real sign-in: for the
// tests of every staff window.
#include <QDate>
#include <QString>

class Form1;
class QWidget;
class TestOrtam;
class Form62;
class Form64;

namespace Personel {

// A staff record as the add/edit window stores it.
struct Kayit {
    QString ad = QStringLiteral("AYŞE YILMAZ");
    QString giris = QStringLiteral("01.03.2021");
    QString statu = QStringLiteral("KALFA");
    QString departman = QStringLiteral("CİLT BAKIMI");
    QString maas = QStringLiteral("1500");
    QString tc = QStringLiteral("12345678901");
    QString cep = QStringLiteral("0532 111 22 33");
    QString email = QStringLiteral("ayse@ornek.com");
    QString adres = QStringLiteral("LALE SOK. NO:3 KADIKÖY");
};

// Writes the record into personel.db and returns its key.
QString Ekle(const Kayit &kayit = {});
// Writes a transaction of staff member `kod` into personeldata.db; returns its key.
QString IslemEkle(const QString &kod, const QString &tarih, const QString &tutar,
                  const QString &tur = QStringLiteral("MAAŞ"), const QString &ad = QStringLiteral("AYŞE YILMAZ"),
                  const QString &islemid = QStringLiteral("8899"), const QString &aciklama = QString());
// Writes a note of staff member `kod`.
void NotEkle(const QString &kod, const QString &metin, const QString &tarih);
// Rows of a table of a staff file whose `sutun` is `deger`.
int Say(const QString &dosya, const QString &tablo, const QString &sutun, const QString &deger);

// Types a text into a control key by key, Turkish letters included.
void Yaz(QWidget *w, const QString &metin);

// Saves a picture of a window as `ad`.png into the folder that
// VELMIRA_GORUNTU_KLASORU names, for a person to look at; nothing without it.
void GoruntuKaydet(QWidget *pencere, const QString &ad);
// Exports the report the last print prepared as `ad`.pdf into that folder.
void RaporKaydet(const TestOrtam &ortam, const QString &ad);

// Signs in when nobody has, presses the main window's staff button and
// returns the staff list it opened, or null.
Form62 *ListeAc();
// Opens the staff list, selects the row of staff key `kod` and presses
// "PERSONEL KARTI"; returns the card that opened, or null.
Form64 *KartAc(const QString &kod);

} // namespace Personel

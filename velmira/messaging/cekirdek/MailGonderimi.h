#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// One click of the composer's send button, from the document to the server's
// answer, without the window's checks, question and boxes.

// The SMTP account of the settings row: server, user name (also the sender's
// address) and the password in the clear.
struct MailHesabi {
    QString smtp, kadi, sifre;
};

// The settings row `EMAIL` of musteriler.db, stored as typed but for the
// password, which is sealed at rest (HesapParolasi); a plain password left by
// an older file is read unchanged. Nothing when the table holds no row.
// Throws VeriHatasi when the file or the query fails, or when a sealed
// password cannot be opened.
std::optional<MailHesabi> MailHesabiOku();
// The same row as the settings window shows it: the server and user name
// also when the sealed password cannot be opened; the password is then empty
// and `sifreAcildi` false. Throws VeriHatasi when the file or query fails.
std::optional<MailHesabi> MailAyarlariOku(bool &sifreAcildi);
// The message for a sealed password that cannot be opened.
QString MailSifresiOkunamadi();
// Rewrites the single row, without a condition; returns how many rows
// changed (0 when the table holds none). Throws VeriHatasi.
int MailHesabiKaydet(const MailHesabi &hesap);

// What the composer holds when the user sends.
struct TopluMailIcerigi {
    QString konu;                // the subject as typed
    QString html;                // the editor's document
    QStringList alicilar;        // the recipient list, one address a row, in list order
    QStringList ekler;           // the attachment list, full paths in list order
    QStringList eklenenResimler; // paths the editor's picture command inserted
};

// The message that goes out: the body with every local picture reference
// shortened to its bare file name (a web address keeps its text), and the
// files in the order they are attached (the listed files that can be sent,
// then the inserted pictures once per reference). A local "src" path the
// picture command did not insert (pasted HTML) is shortened too but never
// attached, so no local file leaves unseen.
struct HazirMail {
    QString govde;
    QStringList ekler;
};
HazirMail MailHazirla(const TopluMailIcerigi &icerik);

// The installation's settings a send uses: the port and the trusted
// certificates. Read on the interface thread, before any worker starts.
struct MailAyarlari {
    QString port;      // `MailModule::Port()`
    QString caDosyasi; // `MailModule::CaDosyasi()`
    static MailAyarlari Oku();
};

// Builds the message in `MailModule` and sends it as one message to every
// recipient, from the account's address with the company name as the
// sender's name, on the port of `ayarlar`. Reads no setting itself. Returns
// the success flag; on failure `MailModule::HataMesaji()` is the first box
// to show.
int TopluMailGonder(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik,
                    const MailAyarlari &ayarlar);
// The same with the settings read now, on the calling thread.
int TopluMailGonder(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik);

// The same send on a worker thread, while the calling thread's events keep
// flowing, so the window repaints during a long send. The settings are read
// on the calling thread before the worker starts. The caller disables what
// must not be clicked meanwhile (a click on a disabled button is dropped,
// where one queued behind a blocked thread would send again).
int TopluMailGonderBeklerken(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik);

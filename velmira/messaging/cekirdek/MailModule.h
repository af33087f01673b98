#pragma once
#include <QString>

// The program's SMTP client: one message at a time, built by `MailBaslat`,
// `AliciEkle` and `EkDosyaEkle` and sent by `MailGonder` over libcurl.
//
// The connection is always encrypted: implicit TLS on port 465, STARTTLS on
// every other port. A server that offers no TLS is refused before the user
// name and password are sent; the server's certificate and host name are
// checked against the system's store or the CA file `MailBaslat` is given
// (the setting `eposta/ca_dosyasi`).
//
// Recipients go only into the envelope: the To header carries the sender's
// own address, so no recipient sees another's address.
//
// Nothing here touches a window or the settings: `MailGonder` blocks until
// the server has answered and may run on a worker thread while the window
// waits, with every setting read before on the window's thread.
namespace MailModule {

// Settings of the installation (user configuration), read on the interface
// thread: the settings object is not shared with a worker.
QString Port();      // "eposta/port", "587" unless set
QString CaDosyasi(); // "eposta/ca_dosyasi", empty: the system's store

// Drops the message being built and starts a new one for this account. An
// empty port means "25"; an empty CA file means the system's store. Clears
// the success flag.
void MailBaslat(const QString &sunucu, const QString &port, const QString &kullanici, const QString &sifre,
                const QString &caDosyasi = {});

// One more envelope recipient. The display name is kept for the caller's
// sake but never written into a header.
void AliciEkle(const QString &adres, const QString &ad);

// One more attachment, read from the file when the message is sent. The
// caller decides which files qualify (`EkGonderilebilirMi`).
void EkDosyaEkle(const QString &yol);

// Sends the message: sender, display name, subject and HTML body in
// windows-1254. Sets the success flag to 1 only when the server accepted the
// message; otherwise `HataAciklamasi` says why. An envelope address that is
// not fit for the envelope stops it before anything is connected.
void MailGonder(const QString &gonderenAdres, const QString &gonderenAd, const QString &konu,
                const QString &govde);

// 1 after a send the server accepted, 0 after `MailBaslat` and after a failure.
int Basari();
// Why the last send failed (Turkish, for the user), empty after a success.
QString HataAciklamasi();
// The failure box of a send: the fixed request to check the settings and the reason.
QString HataMesaji();

// The part of a path after its last "\" or "/": the path itself when it holds
// neither, an empty text when it ends with one.
QString DosyaAdiAl(const QString &yol);

} // namespace MailModule

#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real SMTP server on loopback for one test case (Debian's aiosmtpd), with
// a self-signed certificate for "localhost" made by openssl and one account.
// It stores every accepted message with its envelope and, as a mail client
// reads it, its decoded headers and parts; it also records every
// authentication attempt it sees.
class SmtpSunucusu {
  public:
    enum class Kip {
        StartTls, // STARTTLS required before AUTH
        OrtukTls, // TLS from the first byte
        Sifresiz, // no TLS offered; AUTH still offered in the clear
    };
    static QString Kullanici() { return QStringLiteral("salon@localhost.test"); }
    static QString Sifre() { return QStringLiteral("Gizli-Parola:1"); }

    SmtpSunucusu();
    ~SmtpSunucusu();

    // Starts the server and waits until it listens; port 0 takes a free one.
    // Without `ozetle` only the raw messages are stored (for benchmarks).
    // False (with the reason in `Hata`) when it could not start.
    bool Baslat(Kip kip, int port = 0, bool ozetle = true);
    void Durdur();
    int Port() const { return port_; }
    QString Hata() const { return hata_; }

    // The certificate to trust (the CA-file setting).
    static QString Sertifika();

    // The stored messages in arrival order: "mail_from", "rcpt_tos",
    // "raw_head" (the header block as sent), "headers" (decoded), "parts"
    // (each with "type", "charset", "filename", "size", "sha256" and, for the
    // body, "text").
    QList<QJsonObject> Iletiler() const;
    // The authentication attempts: "mechanism", "login", "password".
    QList<QJsonObject> KimlikDenemeleri() const;

  private:
    std::unique_ptr<QTemporaryDir> dizin_;
    QProcess surec_;
    int port_ = 0;
    QString hata_;
};

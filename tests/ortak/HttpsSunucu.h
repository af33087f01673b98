#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real HTTPS server on loopback for the tests (Python's http.server with
// ssl), with a certificate for "localhost" made by openssl when it starts.
// It records every request and answers from a script.
class HttpsSunucu {
  public:
    struct Istek {
        QString yol;
        int istemciPortu = 0; // tells the client's connections apart
        QList<QPair<QString, QString>> basliklar;
        QByteArray govde;
        // The value of a header, or a null text when it is absent.
        QString baslik(const QString &ad) const;
    };

    HttpsSunucu();
    ~HttpsSunucu();

    // Makes the certificate (once) and starts the server; false with the reason in Hata().
    bool Baslat();
    void Durdur();
    QString Hata() const { return hata_; }

    // "localhost:<port>": the host part of an address to this server.
    QString Sunucu() const;
    // The certificate the server shows: trusting it makes the server trusted.
    QString CaDosyasi() const;

    // The replies (status, body) to the next requests, in order; the last one
    // repeats. Each reply waits `bekleSn` first. Also forgets the recorded requests.
    void Senaryo(const QList<QPair<int, QString>> &yanitlar, double bekleSn = 0);
    QList<Istek> Istekler() const;

  private:
    QTemporaryDir dizin_;
    QProcess surec_;
    quint16 port_ = 0;
    QString hata_;
};

#pragma once
#include "SmsAyarlari.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// What a send came to, for the composer to show.
struct SmsSonuc {
    bool basarili = false;
    bool gonderildi = false; // false: refused before any request went out
    int toplam = 0;          // recipients
    int basarisiz = 0;       // recipients whose request failed
    QString yanit;           // the last reply text that came back
    QString hataMetni;       // when not successful: what to tell the user
};

// The checks before any request: the provider's gateway address is set and
// the list has rows. Otherwise the result says why nothing was sent.
std::optional<SmsSonuc> SmsGonderilemez(const QString &saglayiciAdi, const QString &adresAyari,
                                        qsizetype alici);

// Shown when every request went through and no reply reported an error.
inline const QString SmsBasariMesaji = QStringLiteral("SMS GÖNDERİM İSTEĞİNİZ SERVERA İLETİLDİ.");

// A value put into an XML document: &, <, >, ' and " as XML's predefined entities.
QString SmsXmlKacis(const QString &deger);

// The answer of one HTTPS request.
struct HttpYanit {
    bool ulasti = false; // a reply came back (any status)
    long durum = 0;      // its HTTP status
    QString metin;       // its body, read as UTF-8
    QString hata;        // why no reply came back, in Turkish

    bool basarili() const { return ulasti && durum >= 200 && durum < 300; }
    // Why the request failed, in Turkish; empty when it succeeded.
    QString hataNedeni() const;
};

// Sends HTTPS requests one after another. Only HTTPS is spoken, the
// certificate and the host name are always checked, and no redirect is
// followed. Each request goes over a connection of its own and is never sent
// again (libcurl retries only on a reused connection), while the trusted
// certificates are read once per client rather than once per request. One
// client serves one thread at a time.
class HttpsIstemci {
  public:
    HttpsIstemci();
    ~HttpsIstemci();
    HttpsIstemci(const HttpsIstemci &) = delete;
    HttpsIstemci &operator=(const HttpsIstemci &) = delete;

    // POSTs one body and waits for the reply. `basliklar` are header lines to
    // add or, written as "Name:", libcurl's own header of that name to leave out.
    HttpYanit Post(const QString &adres, const QByteArray &govde, const QList<QByteArray> &basliklar,
                   const HttpAyarlari &ag);

  private:
    void *curl_ = nullptr;
};

// One request with a client of its own.
HttpYanit HttpsPost(const QString &adres, const QByteArray &govde, const QList<QByteArray> &basliklar,
                    const HttpAyarlari &ag);

#pragma once
#include "SmsAlicilar.h"
#include "SmsAyarlari.h"
#include "SmsGonderim.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The first provider's sender: collects a batch of messages and sends it as
// one XML document over HTTPS. The composer keeps one while it is open.
class MobildevGonderici {
  public:
    // Where and how the next batch goes: the gateway address, the document's
    // Action value and the network settings.
    void Ayarla(const QString &adres, const QString &islem, const HttpAyarlari &ag);

    // Begin batch: empties the list.
    void TopluBaslat();
    // Add message: appends one message; the third value is not used.
    void MesajEkle(const QString &metin, const QString &numara, QString &kullanilmayan);
    // Send batch: POSTs the document of the whole list and gives the reply
    // text back in `yanit`. The two further texts are not used.
    HttpYanit TopluGonder(const QString &kullaniciAdi, const QString &parola, const QString &,
                          const QString &, QString &yanit);

    // The UTF-8 document of the current list.
    QByteArray Belge(const QString &kullaniciAdi, const QString &parola) const;
    int MesajSayisi() const { return int(mesajlar_.size()); }

  private:
    struct Mesaj {
        QString metin, numara;
    };
    QList<Mesaj> mesajlar_;
    QString adres_, islem_ = QStringLiteral("1");
    HttpAyarlari ag_;
};

namespace MobildevSms {

// A reply of two digits is the gateway's error code; success answers an ID.
bool HataKoduMu(const QString &yanit);

// The composer's send through the first provider: one batch of every
// recipient, in list order, personalised per row, under the user name with
// "-" and the dealer code appended. Successful only when the request came
// back with HTTP success and no error code. Refuses to send when the gateway
// address is not set.
SmsSonuc SmsGonder(MobildevGonderici &gonderici, const SmsHesap &hesap, const QList<SmsAlici> &alicilar,
                   const QString &mesaj, const SmsAyarlari &ayarlar);

} // namespace MobildevSms

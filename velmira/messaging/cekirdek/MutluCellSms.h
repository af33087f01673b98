#pragma once
#include "SmsAlicilar.h"
#include "SmsAyarlari.h"
#include "SmsGonderim.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The second provider: one HTTPS request with an XML "smspack" body per
// recipient, to the gateway host of the settings.
namespace MutluCellSms {

// "https://" + the gateway host + "/smsgw-ws/sndblkex".
QString Adres(const QString &sunucu);

// The request body for one recipient, UTF-8. The account values, the text and
// the number are XML-escaped; nothing else is touched.
QByteArray Govde(const SmsHesap &hesap, const QString &metin, const QString &numara);

// The message of a reply that reads as one of the gateway's error codes;
// empty for any other reply.
QString YanitMesaji(const QString &yanit);

// POSTs the body with no header of its own and returns what came back.
HttpYanit HttpPostGonder(HttpsIstemci &istemci, const QString &adres, const QByteArray &govde,
                         const HttpAyarlari &ag);

// Whether a reply fails the whole account, so that no further request of the
// send can succeed: 21 (sender name not the account's), 22 (no credit), 23
// (wrong user name or password), 30 (account not activated).
bool HesapHatasiMi(const QString &yanit);

// Sends the message to every recipient in list order, personalised per row,
// one request each; a failed request is not repeated and the next recipient
// follows, but a reply that fails the whole account (`HesapHatasiMi`) stops
// the send there and says so. Successful only when every request came back
// with HTTP success and no error code. Refuses to send when the gateway host
// is not set.
SmsSonuc TopluSmsGonder(const SmsHesap &hesap, const QList<SmsAlici> &alicilar, const QString &mesaj,
                        const SmsAyarlari &ayarlar);

} // namespace MutluCellSms

/*
 * Sends an SMS batch as one XML document in a single HTTPS POST. SmsGonder drives the sender
 * object in a fixed order: settings, empty batch, one message per recipient, then the send. The
 * object holds the messages between these calls. The answer is judged for the batch as a whole, so
 * a failure counts every recipient as failed.
 */
#include "MobildevSms.h"

#include <QRegularExpression>

void MobildevGonderici::Ayarla(const QString &adres, const QString &islem, const HttpAyarlari &ag) {
    adres_ = adres.trimmed();
    islem_ = islem;
    ag_ = ag;
}

void MobildevGonderici::TopluBaslat() {
    mesajlar_.clear();
}

// Only stores the pair; nothing is sent before TopluGonder. The last parameter is left untouched.
void MobildevGonderici::MesajEkle(const QString &metin, const QString &numara, QString &) {
    mesajlar_.append({metin, numara});
}

QByteArray MobildevGonderici::Belge(const QString &kullaniciAdi, const QString &parola) const {
    // Only the value is escaped. The element name goes in as it is, so it has to be a fixed name,
    // never user text.
    auto oge = [](const QString &ad, const QString &deger) {
        return QLatin1Char('<') + ad + QLatin1Char('>') + SmsXmlKacis(deger) + QStringLiteral("</") + ad +
               QLatin1Char('>');
    };
    QString b = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><MainmsgBody>");
    b += oge(QStringLiteral("UserName"), kullaniciAdi);
    b += oge(QStringLiteral("PassWord"), parola);
    b += oge(QStringLiteral("Action"), islem_);
    b += QStringLiteral("<Messages>");
    for (const Mesaj &m : mesajlar_)
        b += QStringLiteral("<Message>") + oge(QStringLiteral("Mesgbody"), m.metin) +
             oge(QStringLiteral("Number"), m.numara) + QStringLiteral("</Message>");
    b += QStringLiteral("</Messages>");
    // These elements are written with no content instead of being left out.
    for (const char *bos : {"AccountId", "Originator", "Blacklist", "SDate", "EDate", "Encoding",
                            "MessageType", "RecipientType"})
        b += oge(QLatin1String(bos), QString());
    b += QStringLiteral("</MainmsgBody>");
    return b.toUtf8();
}

HttpYanit MobildevGonderici::TopluGonder(const QString &kullaniciAdi, const QString &parola, const QString &,
                                         const QString &, QString &yanit) {
    const HttpYanit y = HttpsPost(
        adres_, Belge(kullaniciAdi, parola),
        {QByteArrayLiteral("Content-Type: text/xml; charset=UTF-8"), QByteArrayLiteral("Expect:")}, ag_);
    // Filled whether the request succeeded or not, so the caller can show what came back.
    yanit = y.metin;
    return y;
}

namespace MobildevSms {

bool HataKoduMu(const QString &yanit) {
    // Exactly two digits once surrounding blanks are removed: " 05 " is an error code, "105" is
    // not.
    static const QRegularExpression kod(QStringLiteral("^\\d\\d$"));
    return kod.match(yanit.trimmed()).hasMatch();
}

SmsSonuc SmsGonder(MobildevGonderici &gonderici, const SmsHesap &hesap, const QList<SmsAlici> &alicilar,
                   const QString &mesaj, const SmsAyarlari &ayarlar) {
    // A refusal returns before `gonderici` is touched.
    if (auto red = SmsGonderilemez(QStringLiteral("MOBİLDEV"), ayarlar.mobildevAdresi, alicilar.size()))
        return *red;
    SmsSonuc sonuc;
    sonuc.toplam = int(alicilar.size());
    gonderici.Ayarla(ayarlar.mobildevAdresi, ayarlar.mobildevIslem, ayarlar.ag);
    // The caller owns the sender and may use it again; without this, messages of an earlier batch
    // would be sent a second time.
    gonderici.TopluBaslat();
    for (const SmsAlici &alici : alicilar) {
        QString kullanilmayan;
        gonderici.MesajEkle(SmsMetniHazirla(mesaj, alici), alici.numara, kullanilmayan);
    }
    QString yanit;
    // The dealer code is joined to the user name: "ali" and "12" are sent as "ali-12".
    const HttpYanit y = gonderici.TopluGonder(hesap.kullaniciAdi + QLatin1Char('-') + ayarlar.bayiKodu,
                                              hesap.parola, QString(), QString(), yanit);
    // Marks that a request was attempted, not that it succeeded.
    sonuc.gonderildi = true;
    sonuc.yanit = yanit;
    // A two-digit answer counts only when the server was reached; otherwise the HTTP result gives
    // the reason. An empty reason means success.
    const QString neden =
        y.ulasti && HataKoduMu(yanit) ? QStringLiteral("SUNUCU YANITI: ") + yanit.trimmed() : y.hataNedeni();
    sonuc.basarili = neden.isEmpty();
    if (!sonuc.basarili) {
        sonuc.basarisiz = sonuc.toplam;
        sonuc.hataMetni = QStringLiteral("SMS GÖNDERİMİ BAŞARISIZ OLDU.\n") + neden;
    }
    return sonuc;
}

} // namespace MobildevSms

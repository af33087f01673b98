/*
 * Sends a message to a list of recipients as one XML request each and turns the gateway's short
 * numeric replies into Turkish texts. TopluSmsGonder drives the work: it runs the shared checks,
 * builds the address once, then per recipient personalises the text, wraps it with Govde, posts it
 * and judges the reply. YanitMesaji and HesapHatasiMi both read a reply through yanitKodu, so they
 * agree on what counts as a code. The first decides whether a recipient failed, the second whether
 * the loop goes on.
 */
#include "MutluCellSms.h"

#include <cmath>

namespace MutluCellSms {

QString Adres(const QString &sunucu) {
    return QStringLiteral("https://") + sunucu.trimmed() + QStringLiteral("/smsgw-ws/sndblkex");
}

// The attributes stand in single quotes, so the escaping of ' matters here: a password a'b goes
// out as a&apos;b and does not end the attribute early.
QByteArray Govde(const SmsHesap &hesap, const QString &metin, const QString &numara) {
    const QString govde = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?><smspack ka= '") +
                          SmsXmlKacis(hesap.kullaniciAdi) + QStringLiteral("' pwd='") +
                          SmsXmlKacis(hesap.parola) + QStringLiteral("' org='") +
                          SmsXmlKacis(hesap.gonderen) + QStringLiteral("' ><mesaj><metin> ") +
                          SmsXmlKacis(metin) + QStringLiteral(" </metin><nums> ") + SmsXmlKacis(numara) +
                          QStringLiteral(" </nums></mesaj></smspack>");
    // The bytes have to match the encoding declared at the head of the document, or Turkish
    // letters would be misread.
    return govde.toUtf8();
}

namespace {

// The reply read as a whole number of two digits at most; -1 otherwise.
int yanitKodu(const QString &yanit) {
    bool sayi = false;
    // Read as a double, so "23", " 23 " and "23.0" all give 23, while "23.5", "123" and an empty
    // reply give -1.
    const double d = yanit.trimmed().toDouble(&sayi);
    // The range test is written negated so that NaN, for which every comparison is false, is
    // rejected too. It also keeps the cast below within int.
    if (!sayi || !(d >= 0 && d <= 99) || d != std::floor(d))
        return -1;
    return int(d);
}

} // namespace

// Codes 20, 24 and 25 have a message but are not listed here: they fail one recipient and the loop
// moves on to the next.
bool HesapHatasiMi(const QString &yanit) {
    switch (yanitKodu(yanit)) {
    case 21: // the sender name is not the account's
    case 22: // no credit left
    case 23: // wrong user name or password
    case 30: // the account is not activated
        return true;
    default:
        return false;
    }
}

QString YanitMesaji(const QString &yanit) {
    switch (yanitKodu(yanit)) {
    case 20:
        return QStringLiteral("SERVER: 20: Post edilen xml eksik veya hatalı.");
    case 21:
        return QStringLiteral("SERVER: 21: Kullanılan originatöre sahip değilsiniz.");
    case 22:
        return QStringLiteral("SERVER: 22: Kontörünüz yetersiz.");
    case 23:
        return QStringLiteral("SERVER: 23: Kullanıcı adı ya da parolanız hatalı.");
    case 24:
        return QStringLiteral("SERVER: 24: Şu anda size ait başka bir işlem aktif.");
    case 25:
        return QStringLiteral(
            "SERVER: 25: SMSC Stopped (Bu hatayı alırsanız, işlemi 1-2 dk sonra tekrar deneyin)");
    case 30:
        return QStringLiteral("SERVER: 30: Hesap Aktivasyonu sağlanmamış.");
    default:
        return {};
    }
}

HttpYanit HttpPostGonder(HttpsIstemci &istemci, const QString &adres, const QByteArray &govde,
                         const HttpAyarlari &ag) {
    // libcurl would add a form content type and, for a large body, "Expect".
    return istemci.Post(adres, govde, {QByteArrayLiteral("Content-Type:"), QByteArrayLiteral("Expect:")}, ag);
}

SmsSonuc TopluSmsGonder(const SmsHesap &hesap, const QList<SmsAlici> &alicilar, const QString &mesaj,
                        const SmsAyarlari &ayarlar) {
    if (auto red = SmsGonderilemez(QStringLiteral("MUTLUCELL"), ayarlar.mutluCellSunucu, alicilar.size()))
        return *red;
    SmsSonuc sonuc;
    sonuc.toplam = int(alicilar.size());
    const QString adres = Adres(ayarlar.mutluCellSunucu);
    // The check above has ruled out an empty list, so at least one request is attempted from here
    // on.
    sonuc.gonderildi = true;
    QString sonHata;
    bool durdu = false;
    HttpsIstemci istemci;
    for (qsizetype i = 0; i < alicilar.size(); ++i) {
        const SmsAlici &alici = alicilar.at(i);
        const HttpYanit y = HttpPostGonder(
            istemci, adres, Govde(hesap, SmsMetniHazirla(mesaj, alici), alici.numara), ayarlar.ag);
        // A request without a reply leaves the previous reply text in place.
        if (y.ulasti)
            sonuc.yanit = y.metin;
        const QString kodMesaji = y.ulasti ? YanitMesaji(y.metin) : QString();
        // A gateway code takes precedence over the HTTP status: a 200 reply holding "23" is a
        // failure and a 500 reply holding "23" shows the code's text. An empty reason means
        // success.
        const QString neden = kodMesaji.isEmpty() ? y.hataNedeni() : kodMesaji;
        if (!neden.isEmpty()) {
            ++sonuc.basarisiz;
            sonHata = neden;
        }
        // A reply that refuses the whole account refuses every request after
        // it too: the rest of the list is not sent.
        if (y.ulasti && HesapHatasiMi(y.metin)) {
            // The current recipient is already counted, so only those after it are added: stopping
            // at i = 3 of 10 adds 6, which makes 7 when the first three went through.
            sonuc.basarisiz += int(alicilar.size() - i - 1);
            durdu = true;
            break;
        }
    }
    sonuc.basarili = sonuc.basarisiz == 0;
    // In both texts the reason is filled in last, so a percent sign inside it cannot be taken for
    // a marker by a later arg call.
    if (durdu)
        sonuc.hataMetni =
            QStringLiteral("SMS GÖNDERİMİ DURDURULDU: %1 ALICIDAN %2 TANESİNE GÖNDERİLEMEDİ.\n%3")
                .arg(sonuc.toplam)
                .arg(sonuc.basarisiz)
                .arg(sonHata);
    else if (!sonuc.basarili)
        sonuc.hataMetni =
            QStringLiteral("SMS GÖNDERİMİ BAŞARISIZ OLDU: %1 ALICIDAN %2 TANESİNE GÖNDERİLEMEDİ.\n%3")
                .arg(sonuc.toplam)
                .arg(sonuc.basarisiz)
                .arg(sonHata);
    return sonuc;
}

} // namespace MutluCellSms

/*
 * Carries out the HTTPS requests through libcurl and holds the checks and XML escaping that go
 * before them. A client keeps one libcurl handle for its lifetime; Post sets the options on it,
 * runs the request and then detaches the buffers that belong to that call. The outcome has two
 * levels: a transport failure leaves ulasti false and fills hata, while any HTTP status counts as
 * a reply. HttpYanit::hataNedeni joins both into one reason, empty on success.
 */
#include "SmsGonderim.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

// Global set-up belongs to the whole process, and call_once keeps clients created on different
// threads from running it twice or at the same time.
void curlHazirla() {
    static std::once_flag bayrak;
    std::call_once(bayrak, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may deliver one body in several pieces, so each is appended. Returning a count other
// than the one received would make it abort the transfer.
size_t yanitYaz(char *veri, size_t boyut, size_t adet, void *hedef) {
    static_cast<QByteArray *>(hedef)->append(veri, qsizetype(boyut * adet));
    return boyut * adet;
}

QString hataMetni(CURLcode kod, const char *ayrinti) {
    QString neden;
    switch (kod) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        neden = QStringLiteral("SUNUCU ADRESİ BULUNAMADI");
        break;
    case CURLE_COULDNT_CONNECT:
        neden = QStringLiteral("SUNUCUYA BAĞLANILAMADI");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        neden = QStringLiteral("SUNUCU ZAMANINDA YANIT VERMEDİ");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        neden = QStringLiteral("SUNUCUYLA GÜVENLİ BAĞLANTI KURULAMADI (SERTİFİKA DOĞRULANAMADI)");
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        neden = QStringLiteral("SUNUCU ADRESİ GEÇERSİZ (YALNIZCA HTTPS KULLANILIR)");
        break;
    default:
        neden = QStringLiteral("BAĞLANTI HATASI");
        break;
    }
    // The error buffer has the more exact detail but can stay empty; the general text of the code
    // then takes its place.
    const QString ek = QString::fromUtf8(ayrinti && *ayrinti ? ayrinti : curl_easy_strerror(kod));
    return neden + QStringLiteral(": ") + ek;
}

struct ListeSil {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

// An empty optional means the send may go ahead. The address is tested first, so it is the reason
// given when the list is empty too. A refusal leaves gonderildi false.
std::optional<SmsSonuc> SmsGonderilemez(const QString &saglayiciAdi, const QString &adresAyari,
                                        qsizetype alici) {
    SmsSonuc sonuc;
    sonuc.toplam = int(alici);
    if (adresAyari.trimmed().isEmpty())
        sonuc.hataMetni = QStringLiteral("%1 SMS SUNUCUSUNUN ADRESİ AYARLANMAMIŞ. HİÇBİR SMS GÖNDERİLMEDİ.")
                              .arg(saglayiciAdi);
    else if (alici == 0)
        sonuc.hataMetni = QStringLiteral("MESAJ GÖNDERİLECEK NUMARA YOK!");
    else
        return std::nullopt;
    return sonuc;
}

// One pass over the input, so the & of an inserted entity is not escaped again: a<b&c becomes
// a&lt;b&amp;c.
QString SmsXmlKacis(const QString &deger) {
    QString s;
    s.reserve(deger.size());
    for (const QChar c : deger) {
        switch (c.unicode()) {
        case u'&':
            s += QLatin1String("&amp;");
            break;
        case u'<':
            s += QLatin1String("&lt;");
            break;
        case u'>':
            s += QLatin1String("&gt;");
            break;
        case u'\'':
            s += QLatin1String("&apos;");
            break;
        case u'"':
            s += QLatin1String("&quot;");
            break;
        default:
            s += c;
        }
    }
    return s;
}

// The transport error comes first because durum is still 0 without a reply. A redirect is reported
// as a failure too, for instance as HTTP 302.
QString HttpYanit::hataNedeni() const {
    if (!ulasti)
        return hata;
    if (!basarili())
        return QStringLiteral("SUNUCU HATA BİLDİRDİ (HTTP %1).").arg(durum);
    return {};
}

HttpsIstemci::HttpsIstemci() {
    // Must run before the handle is created. If creation fails, the handle stays null and Post
    // reports it.
    curlHazirla();
    curl_ = curl_easy_init();
}

HttpsIstemci::~HttpsIstemci() {
    curl_easy_cleanup(static_cast<CURL *>(curl_));
}

HttpYanit HttpsIstemci::Post(const QString &adres, const QByteArray &govde,
                             const QList<QByteArray> &basliklar, const HttpAyarlari &ag) {
    HttpYanit yanit;
    CURL *h = static_cast<CURL *>(curl_);
    if (!h) {
        yanit.hata = QStringLiteral("BAĞLANTI HATASI: istek hazırlanamadı");
        return yanit;
    }
    std::unique_ptr<curl_slist, ListeSil> liste;
    // The append copies the text and returns the head of the list, so ownership is released for
    // the call and taken back with the result.
    for (const QByteArray &b : basliklar)
        liste.reset(curl_slist_append(liste.release(), b.constData()));

    const QByteArray url = adres.toUtf8();
    const QByteArray ca = ag.caDosyasi.toLocal8Bit();
    QByteArray gelen;
    char ayrinti[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CAINFO, ca.isEmpty() ? nullptr : ca.constData());
    // A redirect comes back as its 3xx status, and the body goes to no address but the given one.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(ag.zamanAsimiSn) * 1000L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so the body must stay alive until the request ends. The
    // explicit size below spares it from looking for a terminating zero.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, govde.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(govde.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, liste.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, yanitYaz);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &gelen);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, ayrinti);

    const CURLcode sonuc = curl_easy_perform(h);
    // Nothing of this call may outlive it in the handle.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    // Whatever part of the body had arrived is dropped here, and durum stays 0.
    if (sonuc != CURLE_OK) {
        yanit.hata = hataMetni(sonuc, ayrinti);
        return yanit;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &yanit.durum);
    // Set for a 404 or 500 as well: libcurl reports those as a completed transfer, and basarili()
    // tests the status.
    yanit.ulasti = true;
    yanit.metin = QString::fromUtf8(gelen);
    return yanit;
}

// The client lives for this one call, so a caller with many requests does better to keep an
// HttpsIstemci and read the certificates once.
HttpYanit HttpsPost(const QString &adres, const QByteArray &govde, const QList<QByteArray> &basliklar,
                    const HttpAyarlari &ag) {
    return HttpsIstemci().Post(adres, govde, basliklar, ag);
}

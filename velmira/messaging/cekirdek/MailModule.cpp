/*
 * Sends one e-mail through libcurl from a draft that is collected call by call. The draft, the
 * success flag and the reason of a failure sit in one process-wide state behind a mutex.
 * MailBaslat replaces the draft, AliciEkle and EkDosyaEkle add to it, and MailGonder copies it,
 * sends the copy with the lock released and then stores the outcome. The sending function checks
 * addresses, host and port before it sets up a connection. A send leaves the draft in place, so
 * each new message has to begin with MailBaslat, or it would go to the earlier recipients too.
 */
#include "MailModule.h"
#include "MailMetin.h"

#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QMutex>
#include <QStringList>
#include <QUuid>
#include <curl/curl.h>
#include <memory>

namespace MailModule {

namespace {

// The wait limit for each answer of the server, and for a stalled upload.
constexpr long ZamanAsimiSaniye = 90;
constexpr int OrtukTlsPortu = 465;

struct Ileti {
    QString sunucu, port, kullanici, sifre, caDosyasi;
    QStringList alicilar;
    QStringList ekler;
};

struct Durum {
    QMutex kilit;
    std::unique_ptr<Ileti> ileti;
    int basari = 0;
    QString hata;
};

// Created on first use, which the language makes happen once even when two threads arrive
// together.
Durum &durum() {
    static Durum d;
    return d;
}

// Held as a static inside `gonder`, so libcurl's global setup runs once, before the first handle
// is made.
struct CurlBaslatici {
    CurlBaslatici() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The server's last reply line, kept so a refusal can be shown in its own
// words. Only what the server sends is kept: the client's lines carry the
// password during authentication.
int sunucuYanitiTopla(CURL *, curl_infotype tur, char *veri, size_t boy, void *hedef) {
    // libcurl does not end this text with a zero, so the length has to be used. Each non-empty
    // line replaces the one before, which leaves the last.
    if (tur == CURLINFO_HEADER_IN) {
        const QString satir = QString::fromUtf8(veri, qsizetype(boy)).trimmed();
        if (!satir.isEmpty())
            *static_cast<QString *>(hedef) = satir;
    }
    return 0;
}

QString nedenMetni(CURLcode kod) {
    switch (kod) {
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral(
            "SUNUCU ŞİFRELİ BAĞLANTI (STARTTLS) SUNMUYOR; KULLANICI ADI VE ŞİFRE GÖNDERİLMEDİ.");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("SUNUCUNUN SERTİFİKASI DOĞRULANAMADI.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("SUNUCUYLA ŞİFRELİ BAĞLANTI KURULAMADI.");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("SERTİFİKA (CA) DOSYASI OKUNAMADI.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("SUNUCU KULLANICI ADINI YA DA ŞİFREYİ KABUL ETMEDİ.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("SMTP SUNUCUSU BULUNAMADI.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("SMTP SUNUCUSUNA BAĞLANILAMADI.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("SUNUCU ZAMANINDA YANIT VERMEDİ.");
    case CURLE_READ_ERROR:
        return QStringLiteral("EK DOSYASI OKUNAMADI.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("SUNUCUYLA BAĞLANTI KESİLDİ.");
    // Covers every code not listed above, so the detail and the server's reply that `gonder`
    // appends are what tell these cases apart.
    default:
        return QStringLiteral("SUNUCU E-POSTAYI KABUL ETMEDİ.");
    }
}

// RFC 5322 date in English names, whatever the machine's locale.
QByteArray tarihBasligi(const QDateTime &an) {
    // Offset in minutes. The sign is written separately and the digits come from the absolute
    // value: -210 gives "-0330" and 180 gives "+0300".
    const int fark = an.offsetFromUtc() / 60;
    const QString bolge = QStringLiteral("%1%2%3")
                              .arg(fark < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                              .arg(qAbs(fark) / 60, 2, 10, QLatin1Char('0'))
                              .arg(qAbs(fark) % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(an, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + bolge).toLatin1();
}

// The host is written into a URL: anything that would change what the URL
// names (a path, a user part, a query) is refused.
bool sunucuAdiUygunMu(const QString &sunucu) {
    if (sunucu.isEmpty())
        return false;
    // A colon is not among the refused characters, so a bare IPv6 address passes; `gonder` puts it
    // in brackets.
    for (const QChar c : sunucu)
        if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral("/\\?#@<>\"'`").contains(c))
            return false;
    return true;
}

struct CurlSilici {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

bool listeyeEkle(std::unique_ptr<curl_slist, CurlSilici> &liste, const QByteArray &satir) {
    // libcurl copies the text, so a temporary may be passed. When it returns null the old list is
    // untouched and still owned by `liste`.
    curl_slist *yeni = curl_slist_append(liste.get(), satir.constData());
    if (!yeni)
        return false;
    (void)liste.release(); // the same head when the list had one
    // Without the release above, this would free the very list it is about to hold, because
    // appending returns the same head.
    liste.reset(yeni);
    return true;
}

bool gonder(const Ileti &ileti, const QString &gonderenAdres, const QString &gonderenAd, const QString &konu,
            const QString &govde, QString &hata) {
    if (ileti.alicilar.isEmpty()) {
        hata = QStringLiteral("ALICI LİSTESİ BOŞ.");
        return false;
    }
    // The sender is checked by the same rule as the recipients. One unfit address stops the whole
    // message, and after the last good one `hata` is empty again.
    for (const QString &adres : std::as_const(ileti.alicilar) + QStringList{gonderenAdres}) {
        hata = ZarfAdresiHatasi(adres);
        if (!hata.isEmpty())
            return false;
    }
    // A draft begun by AliciEkle without MailBaslat has no server name and ends here.
    if (!sunucuAdiUygunMu(ileti.sunucu)) {
        hata = QStringLiteral("SMTP SUNUCU ADI GEÇERSİZ: \"%1\"").arg(ileti.sunucu);
        return false;
    }
    bool sayi = false;
    const int port = ileti.port.trimmed().toInt(&sayi);
    if (!sayi || port <= 0 || port > 65535) {
        hata = QStringLiteral("SMTP PORTU GEÇERSİZ: \"%1\"").arg(ileti.port);
        return false;
    }

    static CurlBaslatici baslatici;
    // The lists and the MIME tree must outlive the handle that points at them.
    std::unique_ptr<curl_slist, CurlSilici> zarf, baslikListesi;
    std::unique_ptr<curl_mime, CurlSilici> mime;
    std::unique_ptr<CURL, CurlSilici> curl(curl_easy_init());
    if (!curl) {
        hata = QStringLiteral("E-POSTA İSTEMCİSİ BAŞLATILAMADI.");
        return false;
    }
    CURL *c = curl.get();

    QString host = ileti.sunucu;
    // Without brackets the colons of an IPv6 address could not be told from the one before the
    // port.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const QByteArray adres = (QLatin1String(port == OrtukTlsPortu ? "smtps://" : "smtp://") + host +
                              QLatin1Char(':') + QString::number(port))
                                 .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, adres.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Encryption is required: without STARTTLS the transfer stops before AUTH.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(ileti.caDosyasi);
    // Left unset when no file is given, so libcurl keeps its default certificate store.
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    const QByteArray kullanici = ileti.kullanici.toUtf8();
    const QByteArray sifre = ileti.sifre.toUtf8();
    // With no user name neither option is set and no login is attempted.
    if (!kullanici.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ZamanAsimiSaniye);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, ZamanAsimiSaniye);
    // Less than one byte a second for the whole time limit ends the transfer. There is no limit on
    // the total time, so a large attachment may take longer as long as data moves.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, ZamanAsimiSaniye);
    // The send may run on a worker thread, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    char hataTamponu[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hataTamponu);
    QString sunucuYaniti;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, sunucuYanitiTopla);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &sunucuYaniti);
    // libcurl calls the debug function only in verbose mode; without this line `sunucuYaniti`
    // would stay empty.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

    const QByteArray gonderen = '<' + gonderenAdres.toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.constData());
    for (const QString &alici : ileti.alicilar)
        if (!listeyeEkle(zarf, '<' + alici.toUtf8() + '>')) {
            hata = QStringLiteral("BELLEK YETERSİZ.");
            return false;
        }
    // libcurl keeps this pointer and does not copy the list. It is set after the loop because the
    // list has no head before the first append.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, zarf.get());

    const QByteArray kutu = PostaKutusu(gonderenAd, gonderenAdres);
    QString alan = gonderenAdres.section(QLatin1Char('@'), -1);
    if (!gonderenAdres.contains(QLatin1Char('@')) || alan.isEmpty())
        alan = QStringLiteral("localhost");
    const QList<QByteArray> basliklar{
        "Date: " + tarihBasligi(Bicim::SimdikiAn()),
        "From: " + kutu,
        "To: " + kutu,
        "Subject: " + BaslikKodla(konu),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
            alan.toUtf8() + '>',
    };
    for (const QByteArray &b : basliklar)
        if (!listeyeEkle(baslikListesi, b)) {
            hata = QStringLiteral("BELLEK YETERSİZ.");
            return false;
        }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, baslikListesi.get());

    mime.reset(curl_mime_init(c));
    curl_mimepart *govdeParcasi = curl_mime_addpart(mime.get());
    const QByteArray html = HtmlCp1254(govde);
    curl_mime_data(govdeParcasi, html.constData(), size_t(html.size()));
    curl_mime_type(govdeParcasi, "text/html; charset=windows-1254");
    // Keeps the windows-1254 bytes above 0x7F out of the raw message and limits the line length.
    curl_mime_encoder(govdeParcasi, "quoted-printable");
    static const QMimeDatabase turler;
    for (const QString &ek : ileti.ekler) {
        curl_mimepart *parca = curl_mime_addpart(mime.get());
        // A file that cannot be read stops the send; the message does not go out without it.
        if (curl_mime_filedata(parca, QFile::encodeName(ek).constData()) != CURLE_OK) {
            hata = nedenMetni(CURLE_READ_ERROR) + QStringLiteral(" (%1)").arg(ek);
            return false;
        }
        // Has to follow the call above, which sets a file name of its own from the path.
        curl_mime_filename(parca, BaslikKodla(DosyaAdiAl(ek)).constData());
        // The type is judged by the name alone, without opening the file.
        curl_mime_type(
            parca, turler.mimeTypeForFile(ek, QMimeDatabase::MatchExtension).name().toLatin1().constData());
        curl_mime_encoder(parca, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode sonuc = curl_easy_perform(c);
    if (sonuc == CURLE_OK)
        return true;
    hata = nedenMetni(sonuc);
    const QString ayrinti = QString::fromUtf8(hataTamponu).trimmed();
    if (!ayrinti.isEmpty())
        hata += QStringLiteral(" (%1)").arg(ayrinti);
    // Only refusals are quoted. If the connection breaks after a reply such as "250 OK", that line
    // is the last one kept and would mislead the user.
    if (sunucuYaniti.startsWith(QLatin1Char('4')) || sunucuYaniti.startsWith(QLatin1Char('5')))
        hata += QStringLiteral("\nSUNUCUNUN YANITI: ") + sunucuYaniti;
    return false;
}

} // namespace

QString Port() {
    return Ayarlar::Oku(QStringLiteral("eposta/port"), QStringLiteral("587")).toString();
}

QString CaDosyasi() {
    return Ayarlar::Oku(QStringLiteral("eposta/ca_dosyasi")).toString();
}

void MailBaslat(const QString &sunucu, const QString &port, const QString &kullanici, const QString &sifre,
                const QString &caDosyasi) {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    d.ileti = std::make_unique<Ileti>();
    d.ileti->sunucu = sunucu;
    d.ileti->port = port.isEmpty() ? QStringLiteral("25") : port;
    d.ileti->kullanici = kullanici;
    d.ileti->sifre = sifre;
    d.ileti->caDosyasi = caDosyasi;
    d.basari = 0;
    d.hata.clear();
}

void AliciEkle(const QString &adres, const QString &) {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    // Lets the calls come without MailBaslat, but such a draft has no account and `gonder` refuses
    // it.
    if (!d.ileti)
        d.ileti = std::make_unique<Ileti>();
    d.ileti->alicilar << adres;
}

void EkDosyaEkle(const QString &yol) {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    if (!d.ileti)
        d.ileti = std::make_unique<Ileti>();
    d.ileti->ekler << yol;
}

void MailGonder(const QString &gonderenAdres, const QString &gonderenAd, const QString &konu,
                const QString &govde) {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    // Cleared before the transfer, so a thread that asks during it does not see the result of the
    // previous message.
    d.basari = 0;
    d.hata.clear();
    if (!d.ileti) {
        d.hata = QStringLiteral("GÖNDERİLECEK E-POSTA HAZIRLANMADI.");
        return;
    }
    // The lock is not held while the server talks: the window may ask for
    // the flag meanwhile.
    const Ileti ileti = *d.ileti;
    // The copy has to be complete before this point: once the lock is free, MailBaslat may replace
    // the draft.
    k.unlock();
    QString hata;
    const bool tamam = gonder(ileti, gonderenAdres, gonderenAd, konu, govde, hata);
    k.relock();
    d.basari = tamam ? 1 : 0;
    // Empty after a success, since `gonder` last set it from an address check that found nothing.
    d.hata = hata;
}

int Basari() {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    return d.basari;
}

QString HataAciklamasi() {
    Durum &d = durum();
    QMutexLocker k(&d.kilit);
    return d.hata;
}

QString HataMesaji() {
    // Must not take the lock itself: HataAciklamasi does, and a QMutex cannot be locked twice by
    // the same thread.
    return QStringLiteral("GÖNDERİM SIRASINDA HATA OLUŞTU. AYARLARINIZI KONTROL EDİN. ") + HataAciklamasi();
}

QString DosyaAdiAl(const QString &yol) {
    // Either separator may come last. In "C:\a/b.txt" they are at 2 and 4, so the name starts at
    // 5; -1 means neither occurs.
    const qsizetype son = qMax(yol.lastIndexOf(QLatin1Char('\\')), yol.lastIndexOf(QLatin1Char('/')));
    return son < 0 ? yol : yol.mid(son + 1);
}

} // namespace MailModule

/*
 * Runs a Python HTTPS server as a child process and talks to it through files in one temporary
 * folder. Baslat makes the key and certificate, writes an empty scenario, starts the process and
 * learns its port from the first output line. After that Senaryo writes the replies to a JSON
 * file, and Istekler reads the requests back from a log with one JSON object per line.
 */
#include "HttpsSunucu.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString HttpsSunucu::Istek::baslik(const QString &ad) const {
    // Header names are compared without regard to case, as HTTP requires; of repeated headers the
    // first one wins.
    for (const auto &b : basliklar)
        if (b.first.compare(ad, Qt::CaseInsensitive) == 0)
            return b.second;
    return {};
}

HttpsSunucu::HttpsSunucu() = default;

HttpsSunucu::~HttpsSunucu() {
    Durdur();
}

QString HttpsSunucu::CaDosyasi() const {
    return dizin_.filePath(QStringLiteral("sertifika.pem"));
}

QString HttpsSunucu::Sunucu() const {
    return QStringLiteral("localhost:%1").arg(port_);
}

bool HttpsSunucu::Baslat() {
    // A second start finds the certificate in place and keeps it, so a client that already trusts
    // it needs no change.
    if (!QFile::exists(CaDosyasi())) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), dizin_.filePath(QStringLiteral("anahtar.pem")),
                       QStringLiteral("-out"), CaDosyasi(), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=DNS:localhost")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            hata_ = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
    }
    // Replaces whatever scenario was set earlier, so a test sets its replies after Baslat, not
    // before.
    Senaryo({});
    // Error output goes straight to the test's own error stream and can't mix with the port line
    // read below.
    surec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    surec_.start(QStringLiteral("python3"), {QStringLiteral(VELMIRA_TEST_ORTAK_DIR "/https_sunucu.py"),
                                             CaDosyasi(), dizin_.filePath(QStringLiteral("anahtar.pem")),
                                             dizin_.filePath(QStringLiteral("istekler.jsonl")),
                                             dizin_.filePath(QStringLiteral("senaryo.json"))});
    if (!surec_.waitForStarted(10000)) {
        hata_ = QStringLiteral("python3 başlamadı: ") + surec_.errorString();
        return false;
    }
    // The port line tells that the server listens. The 10 seconds apply to each wait for output,
    // not to the whole loop.
    while (!surec_.canReadLine())
        if (!surec_.waitForReadyRead(10000)) {
            hata_ = QStringLiteral("sunucu dinlemeye başlamadı");
            Durdur();
            return false;
        }
    const QByteArray satir = surec_.readLine().trimmed();
    // "PORT 40123" gives 40123 from the sixth character on; text that is no number gives 0 and is
    // refused below.
    port_ = quint16(satir.mid(5).toUInt());
    if (!satir.startsWith("PORT ") || port_ == 0) {
        hata_ = QStringLiteral("beklenmeyen çıktı: ") + QString::fromUtf8(satir);
        Durdur();
        return false;
    }
    return true;
}

void HttpsSunucu::Durdur() {
    // Makes a repeated stop harmless, such as the destructor's after a failed start or an explicit
    // Durdur.
    if (surec_.state() == QProcess::NotRunning)
        return;
    surec_.kill();
    surec_.waitForFinished(10000);
}

void HttpsSunucu::Senaryo(const QList<QPair<int, QString>> &yanitlar, double bekleSn) {
    QJsonArray dizi;
    // A reply of 200 with body "ok" and no delay is written as
    // {"bekle":0,"yanitlar":[[200,"ok"]]}.
    for (const auto &y : yanitlar)
        dizi.append(QJsonArray{y.first, y.second});
    const QJsonObject senaryoNesnesi{{QStringLiteral("yanitlar"), dizi}, {QStringLiteral("bekle"), bekleSn}};
    QFile senaryo(dizin_.filePath(QStringLiteral("senaryo.json")));
    if (senaryo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        senaryo.write(QJsonDocument(senaryoNesnesi).toJson(QJsonDocument::Compact));
    QFile kayit(dizin_.filePath(QStringLiteral("istekler.jsonl")));
    // Opening with Truncate already empties the log; there is nothing to write.
    if (kayit.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kayit.close();
}

QList<HttpsSunucu::Istek> HttpsSunucu::Istekler() const {
    QList<Istek> istekler;
    QFile kayit(dizin_.filePath(QStringLiteral("istekler.jsonl")));
    if (!kayit.open(QIODevice::ReadOnly))
        return istekler;
    while (!kayit.atEnd()) {
        const QByteArray satir = kayit.readLine().trimmed();
        if (satir.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(satir).object();
        Istek i;
        i.yol = o.value(QStringLiteral("yol")).toString();
        i.istemciPortu = o.value(QStringLiteral("istemci_portu")).toInt();
        for (const QJsonValue &b : o.value(QStringLiteral("basliklar")).toArray())
            i.basliklar.append({b.toArray().at(0).toString(), b.toArray().at(1).toString()});
        // The body is logged as base64, since JSON text can't carry arbitrary bytes.
        i.govde = QByteArray::fromBase64(o.value(QStringLiteral("govde")).toString().toLatin1());
        istekler.append(i);
    }
    return istekler;
}

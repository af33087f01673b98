/*
 * Runs an SMTP server as a Python child process and reads back what it stored. The child gets a
 * certificate and key that openssl makes once per test program, and it writes its results into a
 * temporary folder owned by the object. Baslat has to succeed before Port means anything. The
 * reading methods parse that folder afresh on each call, so they still work after Durdur, for as
 * long as the object lives.
 */
#include "SmtpSunucusu.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// One certificate for the whole test program: making a key takes a moment.
struct Sertifikalar {
    QTemporaryDir dizin;
    QString sertifika, anahtar, hata;
    Sertifikalar() {
        sertifika = dizin.filePath(QStringLiteral("localhost.crt"));
        anahtar = dizin.filePath(QStringLiteral("localhost.key"));
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                 "-addext", "subjectAltName=DNS:localhost", "-keyout", anahtar, "-out", sertifika});
        // A missing openssl lands here too: waitForFinished returns false when the program could
        // not be started.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            hata = QStringLiteral("openssl: ") + QString::fromLocal8Bit(p.readAllStandardError());
    }
};

Sertifikalar &sertifikalar() {
    // Built on the first call and kept until the program ends, when its folder and the key pair in
    // it are deleted.
    static Sertifikalar s;
    return s;
}

// Reads one JSON object per line. The empty piece after the last newline is skipped, and a file
// that cannot be opened gives an empty list.
QList<QJsonObject> satirlar(const QString &yol) {
    QList<QJsonObject> sonuc;
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &satir : f.readAll().split('\n'))
            if (!satir.trimmed().isEmpty())
                sonuc << QJsonDocument::fromJson(satir).object();
    return sonuc;
}

} // namespace

SmtpSunucusu::SmtpSunucusu() : dizin_(std::make_unique<QTemporaryDir>()) {}

SmtpSunucusu::~SmtpSunucusu() {
    // Members are destroyed after this body, so the child is stopped while its output folder still
    // exists.
    Durdur();
}

QString SmtpSunucusu::Sertifika() {
    return sertifikalar().sertifika;
}

bool SmtpSunucusu::Baslat(Kip kip, int port, bool ozetle) {
    if (!sertifikalar().hata.isEmpty()) {
        hata_ = sertifikalar().hata;
        return false;
    }
    const char *kipAdi = kip == Kip::StartTls ? "starttls" : kip == Kip::OrtukTls ? "implicit" : "plain";
    // The child's errors show up in the test's own error output, leaving standard output to carry
    // the ready line alone.
    surec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own interpreter, which has the aiosmtpd package.
    QStringList argumanlar{QStringLiteral(VELMIRA_TEST_ORTAK_DIR "/smtp_sunucusu.py"),
                           "--mode",
                           kipAdi,
                           "--port",
                           QString::number(port),
                           "--cert",
                           sertifikalar().sertifika,
                           "--key",
                           sertifikalar().anahtar,
                           "--user",
                           Kullanici(),
                           "--password",
                           Sifre(),
                           "--out",
                           dizin_->path()};
    if (!ozetle)
        argumanlar << QStringLiteral("--raw-only");
    surec_.start(QStringLiteral("/usr/bin/python3"), argumanlar);
    QByteArray cikti;
    // The ready line may arrive in pieces, so they are gathered up to the first newline. The wait
    // ends early when the child exits or stays silent for 20 seconds.
    while (!cikti.contains('\n') && surec_.waitForReadyRead(20000))
        cikti += surec_.readAllStandardOutput();
    if (!cikti.startsWith("HAZIR ")) {
        hata_ = QStringLiteral("SMTP sunucusu başlamadı: ") + QString::fromLocal8Bit(cikti);
        Durdur();
        return false;
    }
    // Skips the six characters of "HAZIR ": "HAZIR 2525" gives 2525. With port 0 this is how the
    // chosen port becomes known.
    port_ = cikti.mid(6).trimmed().toInt();
    return true;
}

void SmtpSunucusu::Durdur() {
    if (surec_.state() != QProcess::NotRunning) {
        surec_.kill();
        surec_.waitForFinished(5000);
    }
}

QList<QJsonObject> SmtpSunucusu::Iletiler() const {
    QList<QJsonObject> sonuc;
    // The files are numbered from 1, and the first number that cannot be opened ends the list.
    for (int n = 1;; ++n) {
        QFile f(dizin_->filePath(QStringLiteral("%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            break;
        sonuc << QJsonDocument::fromJson(f.readAll()).object();
    }
    return sonuc;
}

QList<QJsonObject> SmtpSunucusu::KimlikDenemeleri() const {
    return satirlar(dizin_->filePath("auth.jsonl"));
}

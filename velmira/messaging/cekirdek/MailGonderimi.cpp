/*
 * Loads and stores the e-mail account, with its password sealed by HesapParolasi, and sends a
 * composed bulk e-mail through MailModule. A send first turns the content into a body and a list
 * of attachments (MailHazirla), then hands these to MailModule step by step and returns its
 * result. TopluMailGonderBeklerken does the same on a worker thread while the caller's events go
 * on running.
 */
#include "MailGonderimi.h"
#include "HesapParolasi.h"
#include "MailMetin.h"
#include "MailModule.h"

#include "cekirdek/Veritabani.h"

#include <QEventLoop>
#include <QHash>
#include <QThread>
#include <memory>

std::optional<MailHesabi> MailAyarlariOku(bool &sifreAcildi) {
    Baglanti b(QStringLiteral("musteriler.db"));
    const QList<Satir> satirlar = b.Sec(QStringLiteral("select smtp, kadi, sifre from EMAIL limit 1"));
    // Set before the empty check, so that a missing account is not taken for an unreadable
    // password.
    sifreAcildi = true;
    if (satirlar.isEmpty())
        return std::nullopt;
    const Satir &s = satirlar.first();
    const auto sifre = HesapParolasi::Ac(s.deger(2));
    sifreAcildi = sifre.has_value();
    // An unreadable password comes back empty beside the server and user name, so the caller must
    // look at `sifreAcildi`.
    return MailHesabi{s.deger(0), s.deger(1), sifre.value_or(QString())};
}

QString MailSifresiOkunamadi() {
    return QStringLiteral("E-POSTA HESABININ ŞİFRESİ OKUNAMADI. LÜTFEN E-POSTA AYARLARINI YENİDEN KAYDEDİNİZ.");
}

std::optional<MailHesabi> MailHesabiOku() {
    bool acildi = false;
    auto hesap = MailAyarlariOku(acildi);
    if (!acildi)
        throw VeriHatasi(0, MailSifresiOkunamadi());
    return hesap;
}

int MailHesabiKaydet(const MailHesabi &hesap) {
    Baglanti b(QStringLiteral("musteriler.db"));
    // Koru runs while the values are gathered; when it throws, the statement does not run and the
    // stored account stays as it was.
    return b.Calistir(QStringLiteral("update EMAIL set smtp = ?, kadi = ?, sifre = ?"),
                      {hesap.smtp, hesap.kadi, HesapParolasi::Koru(hesap.sifre)});
}

HazirMail MailHazirla(const TopluMailIcerigi &icerik) {
    const QList<ResimReferansi> referanslar = ResimReferanslariniTara(icerik.html);
    HazirMail hazir;
    hazir.govde = ResimYollariniKisalt(icerik.html, referanslar);
    for (const QString &ek : icerik.ekler)
        if (EkGonderilebilirMi(ek))
            hazir.ekler << ek;
    // The document writes a path as HTML text, so "&" in a file name stands
    // there as "&amp;": find the inserted picture by either form.
    QHash<QString, QString> eklenen;
    // For "a&b.png" both "a&b.png" and "a&amp;b.png" lead to the real path.
    for (const QString &resim : icerik.eklenenResimler) {
        eklenen.insert(resim, resim);
        eklenen.insert(resim.toHtmlEscaped(), resim);
    }
    // Driven by the references found in the document, so an inserted picture that was deleted from
    // the text again is not attached.
    for (const ResimReferansi &r : referanslar) {
        const auto bulunan = eklenen.constFind(r.yol);
        if (bulunan != eklenen.constEnd() && EkGonderilebilirMi(*bulunan))
            hazir.ekler << *bulunan;
    }
    return hazir;
}

MailAyarlari MailAyarlari::Oku() {
    return {MailModule::Port(), MailModule::CaDosyasi()};
}

int TopluMailGonder(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik) {
    return TopluMailGonder(hesap, firma, icerik, MailAyarlari::Oku());
}

int TopluMailGonder(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik,
                    const MailAyarlari &ayarlar) {
    const HazirMail hazir = MailHazirla(icerik);
    // MailModule holds the message between these calls: start it, add recipients and attachments,
    // send, then ask for the result.
    MailModule::MailBaslat(hesap.smtp, ayarlar.port, hesap.kadi, hesap.sifre, ayarlar.caDosyasi);
    for (const QString &alici : icerik.alicilar)
        MailModule::AliciEkle(alici, QString());
    for (const QString &ek : hazir.ekler)
        MailModule::EkDosyaEkle(ek);
    MailModule::MailGonder(hesap.kadi, firma, icerik.konu, hazir.govde);
    return MailModule::Basari();
}

int TopluMailGonderBeklerken(const MailHesabi &hesap, const QString &firma, const TopluMailIcerigi &icerik) {
    int sonuc = 0;
    // Read on the calling thread before the worker starts, which then uses this copy.
    const MailAyarlari ayarlar = MailAyarlari::Oku();
    std::unique_ptr<QThread> is(
        QThread::create([&] { sonuc = TopluMailGonder(hesap, firma, icerik, ayarlar); }));
    QEventLoop dongu;
    // Queued to this thread, so the quit lands inside exec() even when the send ends first.
    QObject::connect(is.get(), &QThread::finished, &dongu, &QEventLoop::quit, Qt::QueuedConnection);
    is->start();
    dongu.exec();
    // `finished` is emitted just before the thread really ends, and a QThread must not be
    // destroyed while running. The wait also makes `sonuc` ready to read and keeps the captured
    // references alive long enough.
    is->wait();
    return sonuc;
}

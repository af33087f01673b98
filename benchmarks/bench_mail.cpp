// Bulk e-mail: the recipient loaders over a generated salon of 50,000
// members, and one message to 2,000 recipients with two 1 MB attachments
// sent over STARTTLS to a real SMTP server on loopback.
#include "../tools/ornekveri.h"
#include "SmtpSunucusu.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "messaging/cekirdek/MailAlicilari.h"
#include "messaging/cekirdek/MailGonderimi.h"
#include "messaging/cekirdek/MailModule.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

static void Yukle(benchmark::State &durum, MailYukleyici yukleyici) {
    qsizetype adet = 0;
    for (auto _ : durum)
        adet = MailAlicilariYukle(yukleyici).size();
    durum.counters["adres"] = double(adet);
}
static void Yukle_TumUyeler(benchmark::State &d) {
    Yukle(d, MailYukleyici::TumUyeler);
}
static void Yukle_Borclular(benchmark::State &d) {
    Yukle(d, MailYukleyici::TumBorclular);
}
static void Yukle_BugunDoganlar(benchmark::State &d) {
    Yukle(d, MailYukleyici::BugunDoganlar);
}
BENCHMARK(Yukle_TumUyeler)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Yukle_Borclular)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Yukle_BugunDoganlar)->Unit(benchmark::kMillisecond)->Iterations(10);

static void Secici_Hepsi(benchmark::State &durum) {
    qsizetype adet = 0;
    for (auto _ : durum)
        adet = MailCariYukle(QString()).size();
    durum.counters["satir"] = double(adet);
}
BENCHMARK(Secici_Hepsi)->Unit(benchmark::kMillisecond)->Iterations(5);

static void Gonder_2000Alici_2x1MB(benchmark::State &durum) {
    SmtpSunucusu sunucu;
    if (!sunucu.Baslat(SmtpSunucusu::Kip::StartTls, 0, false)) {
        durum.SkipWithError(qPrintable(sunucu.Hata()));
        return;
    }
    Ayarlar::Yaz("eposta/port", QString::number(sunucu.Port()));
    Ayarlar::Yaz("eposta/ca_dosyasi", SmtpSunucusu::Sertifika());
    QTemporaryDir d;
    TopluMailIcerigi m;
    for (const char *ad : {"katalog.pdf", "fiyatlar.pdf"}) {
        QByteArray veri(1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(veri.data()), veri.size() / 4);
        QFile f(d.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(veri);
        m.ekler << f.fileName();
    }
    for (int i = 0; i < 2000; ++i)
        m.alicilar << QStringLiteral("uye%1@ornek.test").arg(i);
    m.konu = QStringLiteral("Bahar kampanyası");
    m.html =
        QStringLiteral("<html><body><p>Değerli üyemiz, kampanyamız başladı.</p></body></html>").repeated(50);
    const MailHesabi hesap{QStringLiteral("localhost"), SmtpSunucusu::Kullanici(), SmtpSunucusu::Sifre()};
    for (auto _ : durum)
        if (TopluMailGonder(hesap, QStringLiteral("Salon"), m) != 1) {
            durum.SkipWithError(qPrintable(MailModule::HataAciklamasi()));
            break;
        }
    durum.counters["alici"] = 2000;
}
BENCHMARK(Gonder_2000Alici_2x1MB)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 50000;
    s.hareketler = false;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    std::printf("%d üye üretildi\n", o.uye);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

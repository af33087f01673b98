// SMS: the "Tüm Üyelere" loader and the composer's button over a generated
// salon of 50,000 members, and a 1,000-recipient send through each provider
// to an HTTPS server on loopback (the test server: Python's http.server with
// ssl, one connection a request).
#include "../tools/ornekveri.h"
#include "HttpsSunucu.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "messaging/cekirdek/MobildevSms.h"
#include "messaging/cekirdek/MutluCellSms.h"
#include "messaging/cekirdek/SmsAlicilar.h"
#include "messaging/SmsGonder.h"
#include "ListView.h"
#include "Pencereler.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

HttpsSunucu *sunucu = nullptr;

QList<SmsAlici> binAlici() {
    QList<SmsAlici> l;
    for (int i = 0; i < 1000; ++i)
        l.append({QStringLiteral("0532%1").arg(i, 7, 10, QLatin1Char('0')),
                  QStringLiteral("AYŞE YILMAZ %1").arg(i), QStringLiteral("1.250,00"), QString()});
    return l;
}

const QString mesaj =
    QStringLiteral("Sayın #ADI_SOYADI#, salonumuza borcunuz #BORCU# TL'dir. İyi günler dileriz.");

} // namespace

static void Yukle_TumUyeler(benchmark::State &durum) {
    qsizetype satir = 0;
    for (auto _ : durum)
        satir = SmsAlicilariYukle(SmsYukleyici::TumCariler).size();
    durum.counters["satir"] = double(satir);
}
BENCHMARK(Yukle_TumUyeler)->Unit(benchmark::kMillisecond)->Iterations(10);

// The click as the user sees it: the loader, the list filled and its columns
// fitted, the count written, the window painted.
static void Pencere_TumUyeler(benchmark::State &durum) {
    SmsGonder *f = Pencereler::Pencere<SmsGonder>();
    f->resize(1100, 560);
    f->show();
    QApplication::processEvents();
    for (auto _ : durum) {
        f->Button8->click();
        f->repaint();
    }
    durum.counters["satir"] = f->ListView4->SatirSayisi();
    durum.counters["etiket"] = f->Label38->text().toDouble();
    f->close();
}
BENCHMARK(Pencere_TumUyeler)->Unit(benchmark::kMillisecond)->Iterations(10);

static void Gonder_MutluCell_1000(benchmark::State &durum) {
    const QList<SmsAlici> l = binAlici();
    bool basarili = false;
    for (auto _ : durum) {
        sunucu->Senaryo({{200, QStringLiteral("$123456#1.0")}});
        basarili =
            MutluCellSms::TopluSmsGonder({"salon", "parola", "SALON"}, l, mesaj, SmsAyarlari::Oku()).basarili;
    }
    durum.counters["istek"] = double(sunucu->Istekler().size());
    durum.counters["basarili"] = basarili;
}
BENCHMARK(Gonder_MutluCell_1000)->Unit(benchmark::kMillisecond)->Iterations(3);

static void Gonder_Mobildev_1000(benchmark::State &durum) {
    const QList<SmsAlici> l = binAlici();
    MobildevGonderici g;
    bool basarili = false;
    for (auto _ : durum) {
        sunucu->Senaryo({{200, QStringLiteral("ID:1234")}});
        basarili = MobildevSms::SmsGonder(g, {"salon", "parola", ""}, l, mesaj, SmsAyarlari::Oku()).basarili;
    }
    durum.counters["istek"] = double(sunucu->Istekler().size());
    durum.counters["basarili"] = basarili;
}
BENCHMARK(Gonder_Mobildev_1000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    // The generator writes numbers with blanks ("0532 123 45 67"), which the
    // mobile-number rule leaves out; most salons type the eleven digits.
    Baglanti(QStringLiteral("musteriler.db"))
        .Calistir(
            QStringLiteral("update KAYITLAR set ceptel = replace(ceptel, ' ', '') where kodu % 10 <> 0"));
    std::printf("%d üye üretildi\n", o.uye);

    HttpsSunucu s2;
    if (!s2.Baslat()) {
        std::fprintf(stderr, "%s\n", qPrintable(s2.Hata()));
        return 1;
    }
    sunucu = &s2;
    Ayarlar::Yaz(SmsAyarAnahtari::MutluCellSunucu, s2.Sunucu());
    Ayarlar::Yaz(SmsAyarAnahtari::MobildevAdresi, QStringLiteral("https://%1/gonder").arg(s2.Sunucu()));
    Ayarlar::Yaz(SmsAyarAnahtari::BayiKodu, QStringLiteral("B77"));
    Ayarlar::Yaz(SmsAyarAnahtari::CaDosyasi, s2.CaDosyasi());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The restore of a backup of a salon with many member photos: every photo is
// unpacked into the staging folder, put in place and its old copy kept until
// the end, so the cost per photo is what grows with the salon.
#include "TestOrtam.h"
#include "cekirdek/YedekArsivi.h"
#include "cekirdek/Veritabani.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void FotografliGeriYukleme(benchmark::State &durum) {
    TestOrtam ortam;
    QDir().mkpath(ortam.Dosya("myPic"));
    const QByteArray foto(2048, 'j');
    for (int64_t i = 1; i <= durum.range(0); ++i) {
        QFile f(ortam.Dosya(QStringLiteral("myPic/Pic%1.jpg").arg(i)));
        if (!f.open(QIODevice::WriteOnly)) return durum.SkipWithError("the photos cannot be written");
        f.write(foto);
    }
    QTemporaryDir disari;
    const QString arsiv = disari.filePath(QStringLiteral("QDX03022025140509.zip"));
    Baglanti::HepsiniKapat();
    if (!YedekArsiviYaz(ortam.Klasor(), arsiv).isEmpty()) return durum.SkipWithError("no backup");
    for (auto _ : durum) {
        const QString hata = YedekArsiviAc(arsiv, ortam.Klasor());
        if (!hata.isEmpty()) return durum.SkipWithError(qPrintable(hata));
    }
    durum.SetItemsProcessed(durum.iterations() * durum.range(0));
}
BENCHMARK(FotografliGeriYukleme)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

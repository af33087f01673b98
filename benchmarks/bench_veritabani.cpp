// The cost of one data operation's open after the first open of a file, and
// of a short read through it.
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

static void AcKapa(benchmark::State &durum) {
    TestOrtam ortam;
    { Baglanti ilk("parola.db"); }
    for (auto _ : durum) {
        Baglanti b("parola.db");
        benchmark::DoNotOptimize(b.tutamac());
    }
}
BENCHMARK(AcKapa);

static void AcOku(benchmark::State &durum) {
    TestOrtam ortam;
    { Baglanti ilk("parola.db"); }
    for (auto _ : durum) {
        Baglanti b("parola.db");
        benchmark::DoNotOptimize(b.Deger("select count(*) from KULLANICILAR"));
    }
}
BENCHMARK(AcOku);

static void IlkAcilis(benchmark::State &durum) {
    TestOrtam ortam;
    for (auto _ : durum) {
        Baglanti::HepsiniKapat();
        Baglanti b("parola.db");
        benchmark::DoNotOptimize(b.tutamac());
    }
}
BENCHMARK(IlkAcilis)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

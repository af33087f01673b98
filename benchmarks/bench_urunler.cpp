// The product catalogue over a generated stock of 10,000 products: opening
// the window (list, figures and units), a search, and the raw read of the
// same rows beside them.
#include "../tools/ornekveri.h"
#include "Pencereler.h"
#include "TestOrtam.h"
#include "products/Form21.h"
#include "products/cekirdek/Urunler.h"

#include "ListView.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kUrunSayisi = 10000;
}

// Every row of URUNLER read through the data layer, nothing more.
static void HamOkuma(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        satir = 0;
        Urunler::Listele({}, [&](const Urunler::Urun &) { ++satir; });
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's load: every product listed and marked, the five figures, the units.
static void PencereAc(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        Form21 *f = Pencereler::Pencere<Form21>();
        f->show();
        QApplication::processEvents();
        satir = f->ListView1->SatirSayisi();
        durum.PauseTiming();
        Pencereler::HepsiniKaldir();
        durum.ResumeTiming();
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(PencereAc)->Unit(benchmark::kMillisecond)->Iterations(5);

static void Ara(benchmark::State &durum, const char *aranan) {
    Form21 *f = Pencereler::Pencere<Form21>();
    f->show();
    int satir = 0;
    for (auto _ : durum) {
        f->xpText1->setText(QString::fromUtf8(aranan));
        f->Button9->click();
        QApplication::processEvents();
        satir = f->ListView1->SatirSayisi();
    }
    durum.counters["satir"] = satir;
    Pencereler::HepsiniKaldir();
}
static void Ara_Ad(benchmark::State &d) {
    Ara(d, "şampuan");
}
static void Ara_Kod(benchmark::State &d) {
    Ara(d, "86912");
}
static void Ara_Hepsi(benchmark::State &d) {
    Ara(d, "");
}
BENCHMARK(Ara_Ad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_Kod)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_Hepsi)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    std::printf("%d ürün üretildi\n", OrnekVeri::UrunleriUret(kUrunSayisi));
    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

// The main window's member list with a generated salon of 50,000 members:
// the fill, each search mode and the column sorts.
#include "../tools/ornekveri.h"
#include "Araclar.h"
#include "Pencereler.h"
#include "TestOrtam.h"
#include "members/Form1.h"

#include <QApplication>
#include <QLineEdit>
#include "ListView.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

Form1 *pencere() {
    return Pencereler::Pencere<Form1>();
}

void Ara(benchmark::State &durum, void (Form1::*yukleyici)(), const char *metin) {
    Form1 *f = pencere();
    f->Text1->setText(QString::fromUtf8(metin));
    for (auto _ : durum)
        (f->*yukleyici)();
    durum.counters["satir"] = f->ListView1->SatirSayisi();
    f->Text1->clear();
}

} // namespace

static void Doldur_Hepsi(benchmark::State &d) {
    Ara(d, &Form1::DetayliAra, "");
}
static void Ara_AdaGore(benchmark::State &d) {
    Ara(d, &Form1::AdaGoreBul, "ay");
}
static void Ara_KodaGore(benchmark::State &d) {
    Ara(d, &Form1::KodaGoreBul, "12");
}
static void Ara_Detayli(benchmark::State &d) {
    Ara(d, &Form1::DetayliAra, "05.1990");
}
static void Ara_DetayliKelime(benchmark::State &d) {
    Ara(d, &Form1::DetayliAra, "öğretmen");
}
static void Ara_AdreseGore(benchmark::State &d) {
    Ara(d, &Form1::AdreseGoreAra, "kadıköy");
}
BENCHMARK(Doldur_Hepsi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_AdaGore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_KodaGore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_Detayli)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_DetayliKelime)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ara_AdreseGore)->Unit(benchmark::kMillisecond)->Iterations(5);

// A search typed while the whole list is shown: the full list is emptied first.
static void Ara_TumListeAcikken(benchmark::State &durum) {
    Form1 *f = pencere();
    for (auto _ : durum) {
        durum.PauseTiming();
        f->Text1->clear();
        f->DetayliAra();
        f->Text1->setText(QStringLiteral("ay"));
        durum.ResumeTiming();
        f->AdaGoreBul();
    }
    durum.counters["satir"] = f->ListView1->SatirSayisi();
    f->Text1->clear();
}
BENCHMARK(Ara_TumListeAcikken)->Unit(benchmark::kMillisecond)->Iterations(5);

static void Sirala(benchmark::State &durum, int sutun, int tur) {
    Form1 *f = pencere();
    f->Text1->clear();
    f->DetayliAra();
    for (auto _ : durum)
        SutunaGoreSirala(f->ListView1, sutun, tur);
    durum.counters["satir"] = f->ListView1->SatirSayisi();
}
static void Sirala_AdMetin(benchmark::State &d) {
    Sirala(d, 2, MetinSirasi);
}
static void Sirala_KodSayi(benchmark::State &d) {
    Sirala(d, 1, SayiSirasi);
}
static void Sirala_DogumTarih(benchmark::State &d) {
    Sirala(d, 9, TarihSirasi);
}
BENCHMARK(Sirala_AdMetin)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Sirala_KodSayi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Sirala_DogumTarih)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    pencere(); // the window's load fills the list once
    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

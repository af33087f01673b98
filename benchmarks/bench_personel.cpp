// The staff windows with a generated salon of 200 staff and 100,000 staff
// transactions: the staff list's opening, a card with 2,000 transactions over
// a year, and a month of the payments report.
#include "../tools/ornekveri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "TestOrtam.h"
#include "staff/Form62.h"
#include "staff/Form64.h"
#include "staff/PersonelTum.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
QString buyukPersonel;
} // namespace

// The staff list's load: the window made and every record listed.
static void PersonelListesi_Acilis(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        Form62 *f = Pencereler::Pencere<Form62>();
        satir = f->ListView1->SatirSayisi();
        durum.PauseTiming();
        delete f;
        durum.ResumeTiming();
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(PersonelListesi_Acilis)->Unit(benchmark::kMillisecond)->Iterations(10);

// The card of the staff member with 2,000 transactions, over the last year.
static void PersonelKarti_Yil(benchmark::State &durum) {
    Form64 *f = Pencereler::Pencere<Form64>();
    f->Label1->setText(buyukPersonel);
    {
        const QSignalBlocker b1(f->DTPicker1), b2(f->DTPicker2);
        f->DTPicker1->setDate(QDate::currentDate().addYears(-1));
        f->DTPicker2->setDate(QDate::currentDate());
    }
    for (auto _ : durum)
        f->KartiYukle();
    durum.counters["satir"] = f->ListView1->SatirSayisi();
}
BENCHMARK(PersonelKarti_Yil)->Unit(benchmark::kMillisecond)->Iterations(10);

// A month of the payments report.
static void PersonelOdemeleri_Ay(benchmark::State &durum) {
    PersonelTum *f = Pencereler::Pencere<PersonelTum>();
    {
        const QSignalBlocker b(f->DTPicker1);
        f->DTPicker1->setDate(QDate::currentDate().addMonths(-1));
    }
    for (auto _ : durum)
        f->GunlukPersonel();
    durum.counters["satir"] = f->ListView2->SatirSayisi();
}
BENCHMARK(PersonelOdemeleri_Ay)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::PersonelSecenekleri s;
    s.personel = 200;
    s.islem = 100000;
    s.buyukPersonelIslemi = 2000;
    const OrnekVeri::PersonelOzeti o = OrnekVeri::PersonelUret(s);
    buyukPersonel = o.buyukPersonelKodu;
    std::printf("%d personel, %d işlem, %d not üretildi\n", o.personel, o.islem, o.not_);
    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

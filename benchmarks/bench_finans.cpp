// The cash-book windows on a generated large salon: 50,000 members, 500,000
// ledger rows, 100,000 product sales and 20,000 expenses. The expense window's
// opening, the cash book for a month and a year, the debtors list, a month of
// each date-range list and a year's drawing of each chart.
#include "../tools/ornekveri.h"
#include "../tools/ornekveri_finans.h"
#include "Pencereler.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "finance/CariAraligi.h"
#include "finance/Form16.h"
#include "finance/GunlukKasa.h"
#include "finance/TumBorcluUyeler.h"
#include "finance/YillikGrafikPenceresi.h"
#include "finance/cekirdek/Finans.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "ListView.h"

namespace {

// Opens a window anew at every iteration: its load is what is measured.
template <class T> void Acilis(benchmark::State &durum, int (*satir)(T *)) {
    // Keeps the row count of the last pass, so the counter can be set once after the loop. The T
    // passed in must be a window class whose rows satir can count.
    int n = 0;
    for (auto _ : durum) {
        T *p = Pencereler::Pencere<T>();
        n = satir(p);
        // The timer stops for the destructor, so only making the window and counting its rows are
        // timed. The delete has to stay in the loop: it is what lets the next pass build a window
        // from nothing.
        durum.PauseTiming();
        delete p;
        durum.ResumeTiming();
    }
    durum.counters["satir"] = n;
}

// Times the refresh alone: the window is made once and its range set before the loop. With gun 30
// the first picker stands 30 days before today and the second on today.
void Kasa(benchmark::State &durum, int gun) {
    auto *k = Pencereler::Pencere<GunlukKasa>();
    const QDate bugun = Bicim::BugununTarihi();
    {
        // With signals blocked, setting the dates starts nothing in the window. The inner braces
        // end the blocking before the timed calls.
        const QSignalBlocker a(k->DTPicker1), b(k->DTPicker2);
        k->DTPicker1->setDate(bugun.addDays(-gun));
        k->DTPicker2->setDate(bugun);
    }
    for (auto _ : durum)
        k->Yenile();
    // Read after the loop, so the label beside the timing shows what the last refresh left there.
    durum.SetLabel(k->Label16->text().toStdString());
}

// The option is a pointer to a member, so one body serves every radio button of T. A null pointer
// means that no button is set.
template <class T> void Aralik(benchmark::State &durum, QRadioButton *T::*secenek) {
    T *p = Pencereler::Pencere<T>();
    if (secenek)
        (p->*secenek)->setChecked(true);
    {
        // Only the start date moves, to 30 days back; the end date stays as the window set it.
        const QSignalBlocker a(p->DTPicker1);
        p->DTPicker1->setDate(Bicim::BugununTarihi().addDays(-30));
    }
    for (auto _ : durum)
        p->Yukle();
    durum.counters["satir"] = p->ListView1->SatirSayisi();
}

template <class T> void Grafik(benchmark::State &durum) {
    T *p = Pencereler::Pencere<T>();
    // The year is found by its text. findText gives -1 for a year that is not listed, which would
    // leave the box without a selection. Signals are not blocked here, but whatever they start
    // runs before the timing.
    p->yilcmb->setCurrentIndex(p->yilcmb->findText(QString::number(Bicim::BugununTarihi().year())));
    p->Combo3->setCurrentIndex(0);
    for (auto _ : durum)
        p->GrafikCiz();
}

} // namespace

// The window type is spelled out because T cannot be deduced from a lambda; once T is known, the
// lambda converts to the function pointer, which works only while it captures nothing.
static void Gider_Acilis(benchmark::State &d) {
    Acilis<Form16>(d, [](Form16 *f) { return f->ListView1->SatirSayisi(); });
}
static void Kasa_Ay(benchmark::State &d) {
    Kasa(d, 30);
}
static void Kasa_Yil(benchmark::State &d) {
    Kasa(d, 365);
}
static void Borclular_Acilis(benchmark::State &d) {
    Acilis<TumBorcluUyeler>(d, [](TumBorcluUyeler *f) { return f->ListView1->SatirSayisi(); });
}
static void Uygulamalar_Ay(benchmark::State &d) {
    Aralik<GunlukUygulamalar>(d, nullptr);
}
// This and the next two benchmarks use the same window class and differ only in the radio button.
// Aralik does not delete its window, so each one sets its own button.
static void Tahsilatlar_Ay(benchmark::State &d) {
    Aralik<Tahsilatlar>(d, &Tahsilatlar::Option1);
}
static void VerilenBorclar_Ay(benchmark::State &d) {
    Aralik<Tahsilatlar>(d, &Tahsilatlar::Option2);
}
static void KrediKartlari_Ay(benchmark::State &d) {
    Aralik<Tahsilatlar>(d, &Tahsilatlar::Option3);
}
static void TahsilatGrafigi_Yil(benchmark::State &d) {
    Grafik<grafiksel_rapor>(d);
}
static void SatisGrafigi_Yil(benchmark::State &d) {
    Grafik<grafik_satis>(d);
}
// The reads alone, without a window: what the openings above spend on the data.
static void Gider_Okuma(benchmark::State &d) {
    // DoNotOptimize keeps the unused result alive, so the compiler cannot drop work whose result
    // nobody reads.
    for (auto _ : d)
        benchmark::DoNotOptimize(Finans::GiderListesi(QDate(2000, 1, 1), Bicim::BugununTarihi()));
}
static void Borclular_Okuma(benchmark::State &d) {
    for (auto _ : d)
        benchmark::DoNotOptimize(Finans::BorcluListesi());
}
BENCHMARK(Gider_Acilis)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Kasa_Ay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Kasa_Yil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Borclular_Acilis)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Uygulamalar_Ay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Tahsilatlar_Ay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VerilenBorclar_Ay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(KrediKartlari_Ay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TahsilatGrafigi_Yil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SatisGrafigi_Yil)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Gider_Okuma)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Borclular_Okuma)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    // Has to come before QApplication, which picks its platform when it is constructed. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 50000;
    s.cariSatiri = 500000;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    const int cari = o.cari;
    const int satis = OrnekVeri::SatislariUret(100000);
    const int gider = OrnekVeri::GiderleriUret(20000);
    std::printf("%d üye, %d cari satırı, %d ürün satışı, %d gider üretildi\n", o.uye, cari, satis, gider);
    benchmark::RunSpecifiedBenchmarks();
    // Kasa, Aralik and Grafik leave their windows open. They are removed here, while the
    // application object still exists, because widgets must not outlive it.
    Pencereler::HepsiniKaldir();
    return 0;
}

// The cost of one data operation's open after the first open of a file, and
// of a short read through it; the start-up's bringing over of an earlier
// version's ledger.
#include "TestOrtam.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"

#include <QFile>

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

// data.db of the previous schema with the given number of ledger rows,
// brought over as the start does it, with a window that follows it (here a
// call that only counts).
static void EskiDefterYenile(benchmark::State &durum) {
    TestOrtam ortam;
    EskiSemaKur(ortam.Klasor());
    {
        Baglanti b("data.db");
        b.Islem([&] {
            for (int64_t i = 0; i < durum.range(0); ++i)
                b.Calistir("insert into CARIKART(access_kodu, uye_adi, tarih, islem_id, fiyat) values(?, ?, ?, '5555', "
                           "'100,00')",
                           {QString::number(i % 5000), QStringLiteral("ÜYE %1").arg(i % 5000),
                            QStringLiteral("%1.%2.2024 10:00:00").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i % 12 + 1, 2, 10,
                                                                                                          QChar('0'))});
        });
    }
    Baglanti::HepsiniKapat();
    const QString yol = ortam.Dosya("data.db"), eski = ortam.Dosya("data.eski");
    QFile::copy(yol, eski);
    qint64 bildirim = 0;
    for (auto _ : durum) {
        durum.PauseTiming();
        Baglanti::HepsiniKapat();
        QFile::remove(yol);
        QFile::copy(eski, yol);
        durum.ResumeTiming();
        Baglanti b("data.db");
        benchmark::DoNotOptimize(SemaYenile(b, [&](const YenilemeDurumu &) { ++bildirim; }));
    }
    durum.counters["bildirim"] = double(bildirim) / double(durum.iterations());
}
BENCHMARK(EskiDefterYenile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The main window's member list over a generated salon of 50,000 members:
// the raw SQLCipher read of the member rows, the fill after the table
// changed, each search mode as the user types, the header sorts, and the
// opening of the main window over 10,000 members. The summary at the end puts
// the fill beside the raw read.
#include "../tools/ornekveri.h"
#include "Araclar.h"
#include "ListView.h"
#include "Pencereler.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/cekirdek/UyeListesi.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

Form1 *pencere() { return Pencereler::Pencere<Form1>(); }

const char *const kDegistir = "update KAYITLAR set son_bakiye = son_bakiye where kodu = "
                              "(select min(kodu) from KAYITLAR)";

// One write through this program's own handle (a member saved) that leaves
// the table as it was but tells the list that this member changed.
void tabloyuDegistir() { Baglanti(QStringLiteral("musteriler.db")).Calistir(QString::fromLatin1(kDegistir)); }

// The same write through a connection of its own (another program on the
// same file): the list learns from the file's log of changed members which
// member to read again, but the handle has dropped the pages it held.
void baskasiDegistirsin() {
    static sqlite3 *baska = nullptr;
    if (!baska)
        baska = Baglanti::DosyaAc(Baglanti::Yol(QStringLiteral("musteriler.db")),
                                  Baglanti::AnahtarFor(QStringLiteral("musteriler.db")));
    sqlite3_exec(baska, kDegistir, nullptr, nullptr, nullptr);
}

void Ara(benchmark::State &durum, void (Form1::*yukleyici)(), const char *metin) {
    Form1 *f = pencere();
    f->Text1->setText(QString::fromUtf8(metin));
    (f->*yukleyici)(); // the rows and their search texts are in memory
    for (auto _ : durum)
        (f->*yukleyici)();
    durum.counters["satir"] = f->ListView1->SatirSayisi();
    f->Text1->clear();
}

} // namespace

// The same rows with SQLCipher alone, on the open (keyed) handle: every
// column of every member stepped through and read as the text it stores
// (UTF-8, with no conversion): the least any fill of these rows must do.
static void HamOkuma(benchmark::State &durum) {
    Baglanti b(QStringLiteral("musteriler.db"));
    const QByteArray sql = ("select kodu, " + UyeListesi::Sutunlar().join(QStringLiteral(", ")) +
                            QStringLiteral(" from KAYITLAR"))
                               .toUtf8();
    int satir = 0;
    for (auto _ : durum) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(b.tutamac(), sql.constData(), -1, &st, nullptr);
        const int n = sqlite3_column_count(st);
        satir = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            ++satir;
        }
        sqlite3_finalize(st);
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(10);

// The window's refresh after the table changed: the members read again,
// listed in name order, coloured, columns fitted.
static void Doldur(benchmark::State &durum, void (*yazan)()) {
    Form1 *f = pencere();
    f->Text1->clear();
    for (auto _ : durum) {
        durum.PauseTiming();
        yazan();
        durum.ResumeTiming();
        f->DetayliAra();
    }
    durum.counters["satir"] = f->ListView1->SatirSayisi();
}
// The refresh on a new day (the ages change): every member read again from
// the pages the handle has in memory, as the raw read above reads them.
static void yeniGun() {
    static int gun = 0;
    Bicim::SaatiKur(QDateTime(QDate(2026, 6, 1).addDays(++gun), QTime(9, 0)));
}
static void Doldur_Hepsi(benchmark::State &d) { Doldur(d, yeniGun); }
// After another program wrote to the file: the member its write names.
static void Doldur_BaskasiYazinca(benchmark::State &d) { Doldur(d, baskasiDegistirsin); }
// The refresh after a member was saved in this program: the saved member is
// read again, the others kept.
static void Doldur_KayitSonrasi(benchmark::State &d) { Doldur(d, tabloyuDegistir); }
BENCHMARK(Doldur_Hepsi)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Doldur_BaskasiYazinca)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Doldur_KayitSonrasi)->Unit(benchmark::kMillisecond)->Iterations(10);

// A search as the user types it, the table unchanged since the last fill.
static void Ara_AdaGore(benchmark::State &d) { Ara(d, &Form1::AdaGoreBul, "ay"); }
static void Ara_KodaGore(benchmark::State &d) { Ara(d, &Form1::KodaGoreBul, "12"); }
static void Ara_Detayli(benchmark::State &d) { Ara(d, &Form1::DetayliAra, "05.1990"); }
static void Ara_DetayliKelime(benchmark::State &d) { Ara(d, &Form1::DetayliAra, "öğretmen"); }
static void Ara_AdreseGore(benchmark::State &d) { Ara(d, &Form1::AdreseGoreAra, "kadıköy"); }
static void Ara_BosKutu(benchmark::State &d) { Ara(d, &Form1::DetayliAra, ""); }
BENCHMARK(Ara_AdaGore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_KodaGore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_Detayli)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_DetayliKelime)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_AdreseGore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_BosKutu)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first search after the table changed: the member saved, in this
// program or another one, is read again and its search text made anew.
static void AraDegisince(benchmark::State &durum, void (*yazan)()) {
    Form1 *f = pencere();
    f->Text1->setText(QStringLiteral("ay"));
    f->AdaGoreBul();
    for (auto _ : durum) {
        durum.PauseTiming();
        yazan();
        durum.ResumeTiming();
        f->AdaGoreBul();
    }
    durum.counters["satir"] = f->ListView1->SatirSayisi();
    f->Text1->clear();
}
static void Ara_DegisiklikSonrasi(benchmark::State &d) { AraDegisince(d, tabloyuDegistir); }
static void Ara_BaskasiYazinca(benchmark::State &d) { AraDegisince(d, baskasiDegistirsin); }
BENCHMARK(Ara_DegisiklikSonrasi)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Ara_BaskasiYazinca)->Unit(benchmark::kMillisecond)->Iterations(10);

// A header click on the full list; the first click on a column after a fill
// works the keys out, the next ones reuse them.
static void Sirala(benchmark::State &durum, int sutun, int tur, bool ilkTiklama) {
    Form1 *f = pencere();
    f->Text1->clear();
    f->DetayliAra();
    for (auto _ : durum) {
        if (ilkTiklama) {
            durum.PauseTiming();
            f->DetayliAra();
            durum.ResumeTiming();
        }
        SutunaGoreSirala(f->ListView1, sutun, tur);
    }
    durum.counters["satir"] = f->ListView1->SatirSayisi();
}
static void Sirala_AdMetin_Ilk(benchmark::State &d) { Sirala(d, 2, MetinSirasi, true); }
static void Sirala_AdMetin(benchmark::State &d) { Sirala(d, 2, MetinSirasi, false); }
static void Sirala_AdresMetin_Ilk(benchmark::State &d) { Sirala(d, 12, MetinSirasi, true); }
static void Sirala_KodSayi_Ilk(benchmark::State &d) { Sirala(d, 1, SayiSirasi, true); }
static void Sirala_DogumTarih_Ilk(benchmark::State &d) { Sirala(d, 9, TarihSirasi, true); }
static void Sirala_YasSayi_Ilk(benchmark::State &d) { Sirala(d, 14, SayiSirasi, true); }
BENCHMARK(Sirala_AdMetin_Ilk)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Sirala_AdMetin)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Sirala_AdresMetin_Ilk)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Sirala_KodSayi_Ilk)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Sirala_DogumTarih_Ilk)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Sirala_YasSayi_Ilk)->Unit(benchmark::kMillisecond)->Iterations(10);

// The main window loaded (its list filled by the load) and shown over a salon
// of 10,000 members, in a program folder of its own (so it runs last).
static void PencereAc_10000(benchmark::State &durum) {
    Pencereler::HepsiniKaldir();
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 10000;
    s.hareketler = false;
    OrnekVeri::Uret(s);
    // Once before measuring: every file's key is derived at its first open only.
    pencere()->show();
    Pencereler::HepsiniKaldir();
    for (auto _ : durum) {
        Form1 *f = pencere();
        f->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->ListView1->SatirSayisi());
        durum.PauseTiming();
        Pencereler::HepsiniKaldir();
        durum.ResumeTiming();
    }
}
BENCHMARK(PencereAc_10000)->Unit(benchmark::kMillisecond)->Iterations(10);

namespace {

// Prints the usual table and keeps each figure for the summary.
class Raporcu : public benchmark::ConsoleReporter {
  public:
    Raporcu() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            ms[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Raporcu raporcu;
    {
        TestOrtam ortam;
        OrnekVeri::Secenekler s;
        s.uyeSayisi = 50000;
        s.hareketler = false;
        const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
        std::printf("%d üye üretildi\n", o.uye);
        pencere(); // the window's load fills the list once
        benchmark::RunSpecifiedBenchmarks(&raporcu);
        Pencereler::HepsiniKaldir();
    }
    const auto ham = raporcu.ms.find("HamOkuma"), dolum = raporcu.ms.find("Doldur_Hepsi");
    if (ham != raporcu.ms.end() && dolum != raporcu.ms.end() && ham->second > 0)
        std::printf("\nDolum / ham okuma: %.0f ms / %.0f ms = %.2f kat\n", dolum->second, ham->second,
                    dolum->second / ham->second);
    return 0;
}

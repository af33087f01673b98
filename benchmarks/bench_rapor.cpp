// The printing road for a long list: the engine filling 10,000 rows of
// TABLO_GLR, and the preview's work on them: reading the prepared template,
// laying the rows out over pages and writing the PDF.
#include "Fr_raport_module.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"

#include <Export.h>
#include <Prepared.h>
#include <Report.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Fr_raport_module;

namespace {

constexpr int kSatir = 10000;

void Doldur() {
    TabloOlustur(QStringLiteral("tablo_glr"),
                 QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/"));
    for (int i = 0; i < kSatir; ++i) {
        AlanEkle(QStringLiteral("S1"),
                 i % 2 ? QStringLiteral("AYŞE YILMAZ") : QStringLiteral("İSMAİL ÖZTÜRK"), true);
        AlanEkle(QStringLiteral("S2"),
                 i % 5 ? QStringLiteral("ÜYE KARTI")
                       : QStringLiteral("RANDEVU LİSTESİ, TÜM RANDEVULAR VE DURUMLARI"),
                 false);
        AlanEkle(QStringLiteral("S3"), QStringLiteral("%1.03.2024 10:%2:00").arg(i % 28 + 1).arg(i % 60),
                 false);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
}

void Hazirla() {
    RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
    BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    AlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    AlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2"));
    AlanBagla(QStringLiteral("Memo3"), QStringLiteral("tablo_glr"), QStringLiteral("s3"));
    MemoYaz(QStringLiteral("Memo8"), QStringLiteral("GÜZELLİK SALONU"));
    RaporGoster();
}

} // namespace

static void TabloDoldur10000(benchmark::State &durum) {
    TestOrtam ortam;
    for (auto _ : durum)
        Doldur();
    Hazirla();
}
BENCHMARK(TabloDoldur10000)->Unit(benchmark::kMillisecond)->Iterations(3);

static void HazirlaVePdf10000(benchmark::State &durum) {
    TestOrtam ortam;
    Doldur();
    Hazirla();
    QTemporaryDir dizin;
    rapor::PrepareOptions secenekler;
    secenekler.programFolder = ortam.Klasor();
    size_t sayfa = 0;
    for (auto _ : durum) {
        const auto sablon = rapor::Report::load(HazirSablonYolu());
        const auto hazir = rapor::prepare(*sablon, secenekler);
        rapor::exportPdf(hazir, dizin.filePath(QStringLiteral("rapor.pdf")));
        sayfa = hazir.pages.size();
    }
    durum.counters["sayfa"] = double(sayfa);
}
BENCHMARK(HazirlaVePdf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir calisma; // the prepared template goes here, not into the user's runtime folder
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

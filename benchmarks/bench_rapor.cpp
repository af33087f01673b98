// The printing road of a long list on a generated large salon: the engine
// filling TABLO_GLR with ledger rows, and the preview's work on them: reading
// the prepared template, laying the rows out over pages and writing the PDF.
// Each runs at several list lengths, so that the fitted growth shows whether a
// step grows faster than the number of rows. The preview program's own start
// and end, without a template, is measured beside.
#include "../tools/ornekveri.h"
#include "Fr_raport_module.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"

#include <Export.h>
#include <Prepared.h>
#include <Report.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Fr_raport_module;

namespace {

const QString kSutunlar = QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/");

// The salon's ledger rows as a list window shows them: twelve texts each.
QList<QStringList> &satirlar() {
    static QList<QStringList> s;
    return s;
}

void SatirlariOku(int en) {
    Baglanti d(QStringLiteral("data.db"));
    d.Gez(QStringLiteral("select uye_adi, ifnull(uygulama_adi, islem_adi), tarih, islem_adi, bolge_adi, "
                         "seans_adi, estetisyen_adi, fiyat, uye_kodu, access_kodu, islem_id, otokod "
                         "from CARIKART order by otokod limit ?"),
          {en}, [](const Satir &s) { satirlar() << s.degerler(); });
}

// The engine's part of a list print, up to where the rows are in the table:
// the table made, the rows added, the template loaded (which writes them).
void Doldur(int n) {
    static const QStringList adlar = QString(kSutunlar).split(QStringLiteral("#/"), Qt::SkipEmptyParts);
    TabloOlustur(QStringLiteral("tablo_glr"), kSutunlar);
    for (int i = 0; i < n; ++i) {
        const QStringList &s = satirlar().at(i);
        for (int c = 0; c < 12; ++c)
            AlanEkle(adlar[c], s[c], c == 0);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
    RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
}

// The rest of the print: binding and the prepared template saved.
void Bitir() {
    BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    AlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    AlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2"));
    AlanBagla(QStringLiteral("Memo3"), QStringLiteral("tablo_glr"), QStringLiteral("s3"));
    MemoYaz(QStringLiteral("Memo8"), QStringLiteral("IŞILTI GÜZELLİK MERKEZİ"));
    RaporGoster();
}

void Bas(int n) {
    Doldur(n);
    Bitir();
}

rapor::PrepareOptions Secenekler() {
    rapor::PrepareOptions s;
    s.programFolder = Ayarlar::ProgramKlasoru();
    return s;
}

// The list lengths every step runs at, and the fitted growth.
void Uzunluklar(benchmark::internal::Benchmark *b) {
    b->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

static void TabloDoldur(benchmark::State &durum) {
    const int n = int(durum.range(0));
    for (auto _ : durum) {
        Doldur(n);
        durum.PauseTiming();
        Bitir();
        durum.ResumeTiming();
    }
    durum.SetComplexityN(n);
}
BENCHMARK(TabloDoldur)->Apply(Uzunluklar)->Iterations(5);

// The preview's work on the saved print: the template read and laid out,
// and, with `pdf`, written to a PDF file.
static void Hazirla(benchmark::State &durum, bool pdf) {
    const int n = int(durum.range(0));
    Bas(n);
    QTemporaryDir dizin;
    size_t sayfa = 0;
    for (auto _ : durum) {
        const auto hazir = rapor::prepare(*rapor::Report::load(HazirSablonYolu()), Secenekler());
        if (pdf)
            rapor::exportPdf(hazir, dizin.filePath(QStringLiteral("rapor.pdf")));
        sayfa = hazir.pages.size();
    }
    durum.counters["sayfa"] = double(sayfa);
    durum.SetComplexityN(n);
}
BENCHMARK_CAPTURE(Hazirla, sayfalar, false)->Apply(Uzunluklar)->Iterations(3);
BENCHMARK_CAPTURE(Hazirla, ve_pdf, true)->Apply(Uzunluklar)->Iterations(3);

// Started without a template, the preview program ends at once.
static void RaporlaArgumansiz(benchmark::State &durum) {
    for (auto _ : durum) {
        QProcess p;
        p.start(QStringLiteral(VELMIRA_PROGRAM_DIR "/raporla"), {});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            durum.SkipWithError("raporla bitmedi");
            break;
        }
    }
}
BENCHMARK(RaporlaArgumansiz)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir calisma; // the prepared template goes here, not into the user's runtime folder
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma.path()));
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 10000;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    SatirlariOku(40000);
    std::printf("%d üye, %d cari satırı üretildi; %lld satır basılacak\n", o.uye, o.cari,
                static_cast<long long>(satirlar().size()));
    if (satirlar().size() < 40000)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

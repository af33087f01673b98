// The notes, reminders, referrals and laser chart over a generated large
// salon: 50,000 members, 20,000 notes, 10,000 referrals, one member with 50
// chart rows and 50 notes. Times the card's activation (with the notes
// window's reload), the chart's opening, the reminders window's opening (today)
// and a whole-year range, the referral list's opening and a search.
//
//   bench_uyenotlari [--ekran klasör] [benchmark options]
// With --ekran, also saves pictures of the chart and of a filled entry window.
#include "../tools/ornekveri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form14.h"
#include "account/Form15.h"
#include "account/Form3.h"
#include "account/Form45.h"
#include "account/Form68.h"
#include "account/referanslistesifrm.h"
#include "cekirdek/Bicim.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

// Filled in main once the data is generated and read by kart(), so no benchmark may run before
// that assignment.
QString buyukUye;

// Reuses the open card if there is one, otherwise opens the big member's. Nothing here closes it,
// so the benchmarks share one card, and each calls this before its timed loop to keep the opening
// out of its figure.
Form3 *kart() {
    Form3 *k = Pencereler::VarsaPencere<Form3>();
    return k ? k : UyeKarti::KartAc(buyukUye);
}

// Does nothing to a window that is not open, so it can also be called just to be sure. The record
// of shown dialogs is emptied either way, so it does not grow from one iteration to the next.
template <class T> void kaldir() {
    if (T *p = Pencereler::VarsaPencere<T>())
        delete p;
    Servis::Test().modalGosterilenler.clear();
}

} // namespace

// The return from a window opened from the card: the whole activation,
// the notes window's reload (step 6) included.
static void KartEtkinlesmesi(benchmark::State &durum) {
    Form3 *k = kart();
    for (auto _ : durum) {
        // An empty widget takes the place of a real window, so its own loading adds nothing to the
        // figure. It deletes itself on closing, so p must not be used after close().
        auto *p = new QWidget;
        p->setAttribute(Qt::WA_DeleteOnClose);
        k->PencereAc(p);
        p->close();
    }
    durum.counters["not"] = Pencereler::Pencere<Form68>()->ListView1->SatirSayisi();
}
BENCHMARK(KartEtkinlesmesi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void NotYukleme(benchmark::State &durum) {
    // Called for its effect only: the card has to be open before the notes are loaded.
    kart();
    Form68 *n = Pencereler::Pencere<Form68>();
    for (auto _ : durum)
        n->NotYukle();
    durum.counters["not"] = n->ListView1->SatirSayisi();
}
BENCHMARK(NotYukleme)->Unit(benchmark::kMillisecond)->Iterations(10);

static void CetvelAcilisi(benchmark::State &durum) {
    Form3 *k = kart();
    for (auto _ : durum) {
        k->Button17->click();
        // The window is deleted off the clock, so that the next click has to build and load it
        // again.
        durum.PauseTiming();
        kaldir<Form14>();
        durum.ResumeTiming();
    }
    // The loop leaves no chart behind, so one more is opened, untimed, to count its rows.
    k->Button17->click();
    durum.counters["satir"] = Pencereler::VarsaPencere<Form14>()->ListView1->SatirSayisi();
    kaldir<Form14>();
}
BENCHMARK(CetvelAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void HatirlatmaAcilisi(benchmark::State &durum) {
    // A window left open would be handed back as it is, and the first iteration would measure no
    // opening.
    kaldir<Form45>();
    for (auto _ : durum) {
        Pencereler::Pencere<Form45>();
        durum.PauseTiming();
        kaldir<Form45>();
        durum.ResumeTiming();
    }
    durum.counters["not"] = Pencereler::Pencere<Form45>()->ListView1->SatirSayisi();
}
BENCHMARK(HatirlatmaAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void HatirlatmaYili(benchmark::State &durum) {
    Form45 *h = Pencereler::Pencere<Form45>();
    const QDate bugun = Bicim::BugununTarihi();
    for (auto _ : durum) {
        durum.PauseTiming();
        // QDateEdit signals only a changed date. Without this untimed step back to today, each
        // iteration after the first would set the same date again and measure nothing. With today
        // at 1 June 2026, the timed call moves the start to 1 June 2025.
        h->DTPicker1->setDate(bugun);
        durum.ResumeTiming();
        h->DTPicker1->setDate(bugun.addYears(-1));
    }
    durum.counters["not"] = h->ListView1->SatirSayisi();
}
BENCHMARK(HatirlatmaYili)->Unit(benchmark::kMillisecond)->Iterations(10);

static void ReferansListesiAcilisi(benchmark::State &durum) {
    for (auto _ : durum) {
        Pencereler::Pencere<referanslistesifrm>();
        durum.PauseTiming();
        kaldir<referanslistesifrm>();
        durum.ResumeTiming();
    }
    durum.counters["satir"] = Pencereler::Pencere<referanslistesifrm>()->ListView1->SatirSayisi();
}
BENCHMARK(ReferansListesiAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void ReferansArama(benchmark::State &durum) {
    referanslistesifrm *l = Pencereler::Pencere<referanslistesifrm>();
    l->arabultxt->setText(QStringLiteral("ayşe"));
    for (auto _ : durum)
        l->ReferanslariYukle();
    durum.counters["satir"] = l->ListView1->SatirSayisi();
}
BENCHMARK(ReferansArama)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) {
    // Qt picks its platform when QApplication is constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString ekran;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ekran") == 0) {
            ekran = QString::fromLocal8Bit(argv[i + 1]);
            // Closes the gap of two, moving the terminating null as well. With four arguments and
            // the option at 1, argv[3] goes to 1, the null at 4 goes to 2, and argc becomes 2.
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 50000;
    s.cariSatiri = 100000;
    s.buyukUyeSatiri = 100;
    s.notSayisi = 20000;
    s.referansSayisi = 10000;
    s.buyukUyeNotu = 50;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    buyukUye = o.buyukUyeKodu;
    std::printf("%d üye, %d not, %d referans, %d cetvel satırı üretildi\n", o.uye, o.not_, o.referans, o.cetvel);
    std::fflush(stdout);
    UyeKarti::OturumAc();
    // Starts the benchmarks with no reminders window and no recorded dialogs.
    kaldir<Form45>();

    if (!ekran.isEmpty()) {
        Form3 *k = kart();
        k->Button17->click();
        Form14 *c = Pencereler::VarsaPencere<Form14>();
        // Back to the normal state first, so that the fixed size below applies.
        c->setWindowState(Qt::WindowNoState);
        c->resize(1366, 600);
        c->ListView1->SeciliSatiriYap(2);
        QApplication::processEvents();
        c->grab().save(ekran + QStringLiteral("/Form14.png"));
        c->ListView1->SeciliSatiriYap(2);
        c->Button8->click();
        Form15 *g = Pencereler::VarsaPencere<Form15>();
        g->xpText9->setPlainText(QStringLiteral("KIZARIKLIK OLMADI.\nBİR SONRAKİ SEANS 3 HAFTA SONRA."));
        QApplication::processEvents();
        g->grab().save(ekran + QStringLiteral("/Form15.png"));
        kaldir<Form15>();
        kaldir<Form14>();
    }

    benchmark::RunSpecifiedBenchmarks();
    // Widgets must be gone before the QApplication is destroyed at the end of main.
    Pencereler::HepsiniKaldir();
    return 0;
}

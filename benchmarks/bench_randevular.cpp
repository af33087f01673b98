// The appointment windows over a generated large salon: 50,000 members and
// 100,000 appointments over the year around today. Times the salon-wide
// list's opening (today), a month and the whole year, a member's list, the
// booking window's opening, and the birthday list's opening (today's day and
// month) and a year typed into it.
//
//   bench_randevular [--ekran klasör] [benchmark options]
// With --ekran, also saves pictures of the salon-wide list with its detail
// panel open, of the booking window with a basket and of the birthday list
// into that folder.
#include "../tools/ornekveri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "appointments/DogumGunleri.h"
#include "appointments/Rand_ListTumu.h"
#include "appointments/Rand_Listesi_Uye.h"
#include "appointments/Randevu_Ekle.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

// Filled by main once the data is generated and read by UyeListesiAcilisi. It is a global because
// a benchmark function receives only its state.
QString uye; // the member with the most appointments

// Deletes the window of this type if there is one, so that the next Pencere call makes it anew.
// The record of shown windows is cleared in either case, so it does not grow from pass to pass.
template <class T> void kapat() {
    if (T *p = Pencereler::VarsaPencere<T>())
        delete p;
    Servis::Test().modalGosterilenler.clear();
}

// Gives the list ready for use: it is shown only when not yet visible, so a second call returns
// the open window without showing it again.
Rand_ListTumu *tumListe() {
    Rand_ListTumu *t = Pencereler::Pencere<Rand_ListTumu>();
    if (!t->isVisible())
        Servis::ModalGoster(t);
    return t;
}

} // namespace

static void TumListeAcilisi(benchmark::State &durum) {
    for (auto _ : durum) {
        tumListe();
        // Counting and closing are left out of the time. The window must be closed in each pass,
        // otherwise tumListe would find it visible and the next pass would measure nothing.
        durum.PauseTiming();
        durum.counters["satir"] = Pencereler::VarsaPencere<Rand_ListTumu>()->ListView1->SatirSayisi();
        kapat<Rand_ListTumu>();
        durum.ResumeTiming();
    }
}
BENCHMARK(TumListeAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void TumListeAralik(benchmark::State &durum, int gun) {
    Rand_ListTumu *t = tumListe();
    const QDate bugun = Bicim::BugununTarihi();
    for (auto _ : durum) {
        durum.PauseTiming();
        // A date editor signals only a real change. Going back to today, untimed, makes the timed
        // step a change in every pass: with gun 30, from today to 30 days ago. Without it, the
        // second pass would set the date already there and load nothing.
        t->DTPicker1->setDate(bugun);
        durum.ResumeTiming();
        t->DTPicker1->setDate(bugun.addDays(-gun));
    }
    durum.counters["satir"] = t->ListView1->SatirSayisi();
    kapat<Rand_ListTumu>();
}
// The captured name becomes part of the benchmark's name, giving TumListeAralik/ay and
// TumListeAralik/yil.
BENCHMARK_CAPTURE(TumListeAralik, ay, 30)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(TumListeAralik, yil, 365)->Unit(benchmark::kMillisecond)->Iterations(10);

static void UyeListesiAcilisi(benchmark::State &durum) {
    for (auto _ : durum) {
        Rand_Listesi_Uye *l = Pencereler::Pencere<Rand_Listesi_Uye>();
        // The member and the dates are set before the window is shown, and this setting up is part
        // of the measured opening. The end date lies a year ahead because the generated
        // appointments also reach past today.
        l->access_kodu->setText(uye);
        l->DTPicker1->setDate(QDate(2000, 1, 1));
        l->DTPicker2->setDate(Bicim::BugununTarihi().addYears(1));
        Servis::ModalGoster(l);
        durum.PauseTiming();
        durum.counters["satir"] = l->ListView1->SatirSayisi();
        kapat<Rand_Listesi_Uye>();
        durum.ResumeTiming();
    }
}
BENCHMARK(UyeListesiAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

// Only the time is reported here, with no row count; closing is again left out of it.
static void RezervasyonAcilisi(benchmark::State &durum) {
    for (auto _ : durum) {
        Servis::ModalGoster(Pencereler::Pencere<Randevu_Ekle>());
        durum.PauseTiming();
        kapat<Randevu_Ekle>();
        durum.ResumeTiming();
    }
}
BENCHMARK(RezervasyonAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void DogumGunleriAcilisi(benchmark::State &durum) {
    for (auto _ : durum) {
        Servis::ModalGoster(Pencereler::Pencere<DogumGunleri>());
        durum.PauseTiming();
        durum.counters["satir"] = Pencereler::VarsaPencere<DogumGunleri>()->ListView1->SatirSayisi();
        kapat<DogumGunleri>();
        durum.ResumeTiming();
    }
}
BENCHMARK(DogumGunleriAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void DogumGunleriYil(benchmark::State &durum) {
    DogumGunleri *d = Pencereler::Pencere<DogumGunleri>();
    Servis::ModalGoster(d);
    for (auto _ : durum) {
        durum.PauseTiming();
        // Times the last digit typed: the text goes from 198 to 1980. The untimed step back is
        // needed because setting the same text again sends no change signal.
        d->yiltxt->setText(QStringLiteral("198"));
        durum.ResumeTiming();
        d->yiltxt->setText(QStringLiteral("1980"));
    }
    durum.counters["satir"] = d->ListView1->SatirSayisi();
    kapat<DogumGunleri>();
}
BENCHMARK(DogumGunleriYil)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString ekran;
    // Takes out this program's own option before Qt and the benchmark library read the arguments.
    // The bound i + 1 < argc makes sure that a folder follows it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ekran") == 0) {
            ekran = QString::fromLocal8Bit(argv[i + 1]);
            // Moves the rest down by two places, including the null that ends argv. With four
            // arguments and the option at 1, argv[3] goes to 1, the null at 4 goes to 2, and argc
            // becomes 2.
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
    s.randevuSayisi = 100000;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    std::printf("%d üye, %d cari satırı, %d randevu üretildi\n", o.uye, o.cari, o.randevu);
    // The benchmarks can run for long, so the line is pushed out now even when the output goes to
    // a file.
    std::fflush(stdout);
    // Counts appointments per member and takes the largest group, so the member's list is timed at
    // its longest. It has to run after the data is generated.
    Baglanti(QStringLiteral("data.db"))
        .Gez(QStringLiteral("select access_kodu from RANDEVULAR group by access_kodu order by count(*) desc limit 1"),
             {}, [&](const Satir &r) { uye = r.deger(0); });
    UyeKarti::OturumAc();

    // The pictures are taken before the benchmarks and each window is closed afterwards, so the
    // timed openings still start without one.
    if (!ekran.isEmpty()) {
        Rand_ListTumu *t = tumListe();
        // A maximized or full-screen state would work against the fixed size, so it is cleared
        // first. Handling the pending events then lets the layout settle before the picture.
        t->setWindowState(Qt::WindowNoState);
        t->resize(1366, 768);
        QApplication::processEvents();
        // Rows count from zero: the third is selected and the second ticked, so the picture shows
        // both states.
        t->ListView1->SeciliSatiriYap(2);
        t->ListView1->Isaretle(1, true);
        t->RandevuDetayYukle();
        // Centres the panel: in a window 1366 wide, a panel of 400 would start at 483.
        t->randevubilgipanel->move((t->width() - t->randevubilgipanel->width()) / 2,
                                   (t->height() - t->randevubilgipanel->height()) / 2);
        QApplication::processEvents();
        t->grab().save(ekran + QStringLiteral("/tum_randevular.png"));
        kapat<Rand_ListTumu>();

        Randevu_Ekle *r = Pencereler::Pencere<Randevu_Ekle>();
        Servis::ModalGoster(r);
        r->uye_kodu->setText(QStringLiteral("100"));
        r->uye_adi->setText(QStringLiteral("AYŞE YILMAZ"));
        // Puts two entries in the basket. Each pass copies the first two columns of a list row
        // into the entry fields, and Combo1 gets a different index each time; the button is
        // clicked last, once the fields are filled.
        for (int i = 0; i < 2; ++i) {
            r->ListView1->SeciliSatiriYap(i);
            r->uygulama->setText(r->ListView1->Metin(i, 0));
            r->fiyat->setText(r->ListView1->Metin(i, 1));
            r->Combo5->setCurrentIndex(0);
            r->Combo1->setCurrentIndex(i);
            r->MyButton6->click();
        }
        QApplication::processEvents();
        r->grab().save(ekran + QStringLiteral("/randevu_ekle.png"));
        kapat<Randevu_Ekle>();

        DogumGunleri *d = Pencereler::Pencere<DogumGunleri>();
        Servis::ModalGoster(d);
        d->setWindowState(Qt::WindowNoState);
        d->resize(1366, 768);
        d->ListView1->Isaretle(0, true);
        QApplication::processEvents();
        d->grab().save(ekran + QStringLiteral("/dogum_gunleri.png"));
        kapat<DogumGunleri>();
        // Drops the messages collected while the pictures were made, so the benchmarks begin with
        // an empty list.
        Servis::Test().mesajlar.clear();
    }

    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

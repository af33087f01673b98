// The product windows over a generated large salon: 10,000 products, 50,000
// members and 100,000 product sales over the last year, one member with 2,000
// of them. Times the catalogue's opening and search, the sale window's
// opening and search, the member's sales list of that member, and the sales
// list by dates over a day, a month and the year, each beside the raw read
// of the same rows.
//
// With VELMIRA_EKRAN naming a folder, also saves pictures of the sale window
// with a filled basket and of the sales list of a month there.
#include "../tools/ornekveri_urunler.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "products/Form17.h"
#include "products/Form19.h"
#include "products/Form21.h"
#include "products/Form33.h"
#include "products/cekirdek/Satislar.h"
#include "products/cekirdek/Urunler.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kUrunSayisi = 10000;
constexpr int kUyeSayisi = 50000;
constexpr int kSatisSayisi = 100000;
constexpr int kBuyukUyeSatisi = 2000;

QString buyukUye;

// A window of the registry deleted alone; the open card stays.
template <class T> void kaldir() {
    delete Pencereler::VarsaPencere<T>();
}

// The date range of the sales list: today back to `gun` days before it.
void aralik(Form19 *f, int gun) {
    const QDate bugun = QDate::currentDate();
    for (QDateEdit *p : {f->DTPicker1, f->DTPicker2})
        p->blockSignals(true);
    f->DTPicker1->setDate(bugun.addDays(-gun));
    f->DTPicker2->setDate(bugun);
    for (QDateEdit *p : {f->DTPicker1, f->DTPicker2})
        p->blockSignals(false);
}
} // namespace

// A window's load, as the user opens it: for the catalogue and the sale
// window every product listed and marked (and the figures, the units, the
// settings), for the sales list by dates today's sales.
static ListView *liste(Form21 *f) {
    return f->ListView1;
}
static ListView *liste(Form33 *f) {
    return f->ListView1;
}
static ListView *liste(Form19 *f) {
    return f->ListView1;
}
template <class T> static void Ac(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        T *f = Pencereler::Pencere<T>();
        f->show();
        QApplication::processEvents();
        satir = liste(f)->SatirSayisi();
        durum.PauseTiming();
        kaldir<T>();
        durum.ResumeTiming();
    }
    durum.counters["satir"] = satir;
}
BENCHMARK_TEMPLATE(Ac, Form21)->Name("Katalog_Ac")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_TEMPLATE(Ac, Form33)->Name("Satis_Ac")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_TEMPLATE(Ac, Form19)->Name("GunlukSatislar_Ac")->Unit(benchmark::kMillisecond)->Iterations(10);

// The search box and its button.
static std::pair<QLineEdit *, QPushButton *> arama(Form21 *f) {
    return {f->xpText1, f->Button9};
}
static std::pair<QLineEdit *, QPushButton *> arama(Form33 *f) {
    return {f->Text4, f->Button1};
}
template <class T> void Ara(benchmark::State &durum, const char *aranan) {
    T *f = Pencereler::Pencere<T>();
    f->show();
    const auto [kutu, dugme] = arama(f);
    int satir = 0;
    for (auto _ : durum) {
        kutu->setText(QString::fromUtf8(aranan));
        dugme->click();
        QApplication::processEvents();
        satir = liste(f)->SatirSayisi();
    }
    durum.counters["satir"] = satir;
    kaldir<T>();
}
static void Katalog_Ara(benchmark::State &durum, const char *aranan) {
    Ara<Form21>(durum, aranan);
}
static void Satis_Ara(benchmark::State &durum, const char *aranan) {
    Ara<Form33>(durum, aranan);
}
BENCHMARK_CAPTURE(Katalog_Ara, Ad, "şampuan")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Katalog_Ara, Kod, "86912")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Katalog_Ara, Hepsi, "")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Satis_Ara, Ad, "şampuan")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Satis_Ara, Kod, "86912")->Unit(benchmark::kMillisecond)->Iterations(5);

// Every row of URUNLER read through the data layer, nothing more.
static void Katalog_HamOkuma(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        satir = 0;
        Urunler::Listele({}, [&](const Urunler::Urun &) { ++satir; });
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(Katalog_HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the member's sales -------------------------------------------------------

static void UyeSatislari_HamOkuma(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum)
        satir = int(Satislar::UyeSatislari(buyukUye).satislar.size());
    durum.counters["satir"] = satir;
}
BENCHMARK(UyeSatislari_HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(10);

// The list's load of the card's member, which the card runs at each of its
// activations and the window at its opening.
static void UyeSatislari_Yukle(benchmark::State &durum) {
    Form17 *f = Pencereler::Pencere<Form17>();
    for (auto _ : durum)
        f->SatisYukle();
    durum.counters["satir"] = f->ListView2->SatirSayisi();
}
BENCHMARK(UyeSatislari_Yukle)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- the sales list by dates --------------------------------------------------

static void Aralik_HamOkuma(benchmark::State &durum, int gun) {
    int satir = 0;
    const QDate bugun = QDate::currentDate();
    for (auto _ : durum)
        satir = int(Satislar::Aralik(bugun.addDays(-gun), bugun).satislar.size());
    durum.counters["satir"] = satir;
}
BENCHMARK_CAPTURE(Aralik_HamOkuma, Gun, 0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Aralik_HamOkuma, Ay, 30)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Aralik_HamOkuma, Yil, 365)->Unit(benchmark::kMillisecond)->Iterations(5);

static void GunlukSatislar_Yukle(benchmark::State &durum, int gun) {
    Form19 *f = Pencereler::Pencere<Form19>();
    f->show();
    aralik(f, gun);
    for (auto _ : durum) {
        f->SatislariYukle();
        QApplication::processEvents();
    }
    durum.counters["satir"] = f->ListView1->SatirSayisi();
    kaldir<Form19>();
}
BENCHMARK_CAPTURE(GunlukSatislar_Yukle, Gun, 0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(GunlukSatislar_Yukle, Ay, 30)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(GunlukSatislar_Yukle, Yil, 365)->Unit(benchmark::kMillisecond)->Iterations(5);

static void ekranlar(const QString &klasor) {
    Form33 *s = Pencereler::Pencere<Form33>();
    s->Label14->setText(Pencereler::VarsaPencere<Form3>()->uye_adi->text());
    s->resize(1100, 700);
    s->show();
    for (int r : {0, 3, 7}) {
        s->ListView1->SeciliSatiriYap(r);
        s->xpText1->setText(s->ListView1->Metin(r, 3));
        s->xpText4->setText(s->ListView1->Metin(r, 5));
        s->xpText2->setText(r == 3 ? QStringLiteral("2") : QStringLiteral("1"));
        s->MyButton6->click();
    }
    QApplication::processEvents();
    s->grab().save(klasor + QStringLiteral("/satis.png"));
    kaldir<Form33>();
    Form19 *g = Pencereler::Pencere<Form19>();
    g->resize(1200, 700);
    g->show();
    aralik(g, 30);
    g->SatislariYukle();
    QApplication::processEvents();
    g->grab().save(klasor + QStringLiteral("/gunluk_satislar.png"));
    kaldir<Form19>();
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = kUyeSayisi;
    s.hareketler = false;
    const int uye = OrnekVeri::Uret(s).uye;
    const int urun = OrnekVeri::UrunleriUret(kUrunSayisi);
    OrnekVeri::UrunSatisSecenekleri us;
    us.satis = kSatisSayisi;
    us.buyukUyeSatisi = kBuyukUyeSatisi;
    const OrnekVeri::UrunSatisOzeti o = OrnekVeri::UrunSatislariUret(us);
    buyukUye = o.buyukUyeKodu;
    std::printf("%d üye, %d ürün, %d ürün satışı üretildi (%d satışlı üye: %s)\n", uye, urun, o.satis,
                kBuyukUyeSatisi, qPrintable(buyukUye));
    std::fflush(stdout);
    // The member's sales list reads the member of the open card.
    if (!UyeKarti::KartAc(buyukUye)) {
        std::fprintf(stderr, "kart açılamadı\n");
        return 1;
    }
    Servis::Test().modalGosterilenler.clear();
    if (const QString ekran = qEnvironmentVariable("VELMIRA_EKRAN"); !ekran.isEmpty())
        ekranlar(ekran);
    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

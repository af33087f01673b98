// The member card over a generated large salon: 50,000 members, 500,000 ledger
// rows, one member with 10,000 of them. Times the card's opening through the
// main window (with its activation), a kind filter, the treatment report, the
// tick-all and the statement's preparation, beside the raw read of that
// member's rows, and the card's reload behind the treatment sale's add.
//
//   bench_uyekarti [--ekran kart.png] [benchmark options]
// With --ekran, also saves a picture of a card with rows of every kind.
#include "../tools/ornekveri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "account/Form4.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

QString buyukUye;

// Selects the member in the main window's list.
Form1 *anaPencere() {
    Form1 *f = Pencereler::Pencere<Form1>();
    if (f->ListView1->Etiket(f->ListView1->SeciliSatir()).toString() != buyukUye)
        for (int i = 0; i < f->ListView1->SatirSayisi(); ++i)
            if (f->ListView1->Etiket(i).toString() == buyukUye) {
                f->ListView1->SeciliSatiriYap(i);
                break;
            }
    return f;
}

Form3 *kart() {
    Form3 *k = Pencereler::VarsaPencere<Form3>();
    if (!k) {
        anaPencere()->Button7->click();
        k = Pencereler::VarsaPencere<Form3>();
    }
    return k;
}

void kapat() {
    if (Form3 *k = Pencereler::VarsaPencere<Form3>())
        delete k;
    Servis::Test().modalGosterilenler.clear();
}

void sec(QComboBox *c, const QString &metin) {
    const int i = c->findText(metin);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace

static void HamOkuma(benchmark::State &durum) {
    int n = 0;
    for (auto _ : durum) {
        n = 0;
        Baglanti(QStringLiteral("data.db"))
            .Gez(QStringLiteral("select * from CARIKART where access_kodu = ? and %1 order by %2 ASC, otokod ASC")
                     .arg(TarihDizini::Aralik(), TarihDizini::Ifade()),
                 QVariantList{buyukUye} + TarihDizini::AralikDegerleri(QDate(2000, 1, 1), Bicim::BugununTarihi()),
                 [&](const Satir &) { ++n; });
    }
    durum.counters["satir"] = n;
}
BENCHMARK(HamOkuma)->Unit(benchmark::kMillisecond)->Iterations(10);

static void KartAcilisi(benchmark::State &durum) {
    kapat();
    Form1 *f = anaPencere();
    for (auto _ : durum) {
        f->Button7->click();
        durum.PauseTiming();
        kapat();
        durum.ResumeTiming();
    }
    Form3 *k = kart();
    durum.counters["satir"] = k->ListView1->SatirSayisi();
}
BENCHMARK(KartAcilisi)->Unit(benchmark::kMillisecond)->Iterations(10);

static void IslemSuzgeci(benchmark::State &durum) {
    Form3 *k = kart();
    for (auto _ : durum)
        sec(k->Combo1, QStringLiteral("TAHSILAT"));
    durum.counters["satir"] = k->ListView1->SatirSayisi();
}
BENCHMARK(IslemSuzgeci)->Unit(benchmark::kMillisecond)->Iterations(10);

static void TumIslemler(benchmark::State &durum) {
    Form3 *k = kart();
    for (auto _ : durum)
        sec(k->Combo1, QStringLiteral("TUMU"));
    durum.counters["satir"] = k->ListView1->SatirSayisi();
}
BENCHMARK(TumIslemler)->Unit(benchmark::kMillisecond)->Iterations(10);

static void UygulamaRaporu(benchmark::State &durum) {
    Form3 *k = kart();
    for (auto _ : durum)
        sec(k->Combo2, QStringLiteral("LAZER EPİLASYON"));
    durum.counters["satir"] = k->ListView1->SatirSayisi();
}
BENCHMARK(UygulamaRaporu)->Unit(benchmark::kMillisecond)->Iterations(10);

static void TumunuSec(benchmark::State &durum) {
    Form3 *k = kart();
    sec(k->Combo1, QStringLiteral("TUMU"));
    for (auto _ : durum) {
        k->TumunuSec();
        durum.PauseTiming();
        k->TumunuBirak();
        durum.ResumeTiming();
    }
    durum.counters["satir"] = k->ListView1->SatirSayisi();
}
BENCHMARK(TumunuSec)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every row ticked: the report table filled, the template loaded and the
// prepared template saved for the preview program.
static void DokumHazirligi(benchmark::State &durum) {
    Form3 *k = kart();
    sec(k->Combo1, QStringLiteral("TUMU"));
    k->TumunuSec();
    for (auto _ : durum)
        k->DokumAl();
    durum.counters["satir"] = Baglanti(QStringLiteral("FRData.db"))
                                  .Deger(QStringLiteral("select count(*) from TABLO_GLR"))
                                  .toInt();
}
BENCHMARK(DokumHazirligi)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Sepete Ekle" in the treatment sale: a basket row, then the card's whole
// ledger reloaded behind the window.
static void SepeteEkle(benchmark::State &durum) {
    Form3 *k = kart();
    k->Button1->click();
    Form4 *f = Pencereler::VarsaPencere<Form4>();
    f->uygulama->setText(QStringLiteral("LAZER EPİLASYON"));
    f->fiyat->setText(QStringLiteral("1.500,00"));
    for (auto _ : durum)
        f->MyButton6->click();
    durum.counters["satir"] = k->ListView1->SatirSayisi();
    delete f;
}
BENCHMARK(SepeteEkle)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString ekran;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ekran") == 0) {
            ekran = QString::fromLocal8Bit(argv[i + 1]);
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
    s.cariSatiri = 500000;
    s.buyukUyeSatiri = 10000;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    buyukUye = o.buyukUyeKodu;
    std::printf("%d üye, %d cari satırı, %d ürün satışı üretildi\n", o.uye, o.cari, o.satis);
    std::fflush(stdout);
    UyeKarti::OturumAc();

    if (!ekran.isEmpty()) {
        // A member with rows of every kind, on a screen of ordinary size.
        QString kodu;
        Baglanti(QStringLiteral("data.db"))
            .Gez(QStringLiteral("select access_kodu from CARIKART group by access_kodu "
                                "having count(distinct islem_id) = 5 and count(*) between 8 and 100 limit 1"),
                 {}, [&](const Satir &r) { kodu = r.deger(0); });
        Form3 *k = UyeKarti::KartAc(kodu);
        if (!k) {
            std::fprintf(stderr, "kart açılamadı\n");
            return 1;
        }
        k->setWindowState(Qt::WindowNoState);
        k->resize(1366, 768);
        k->ListView1->Isaretle(1, true);
        k->ListView1->SeciliSatiriYap(2);
        QApplication::processEvents();
        k->grab().save(ekran);
        kapat();
    }

    benchmark::RunSpecifiedBenchmarks();
    Pencereler::HepsiniKaldir();
    return 0;
}

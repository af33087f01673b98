// Bulk e-mail: the recipient loaders over a generated salon of 50,000
// members, in the core and behind the composer's buttons, and one message to
// 2,000 recipients with two 1 MB attachments sent over STARTTLS to a real
// SMTP server on loopback, by the core and by the composer's send button.
#include "../tools/ornekveri.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SmtpSunucusu.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "messaging/cekirdek/MailAlicilari.h"
#include "messaging/cekirdek/MailGonderimi.h"
#include "messaging/cekirdek/MailModule.h"
#include "messaging/DHTMLEdit.h"
#include "messaging/Form80.h"
#include "messaging/TopluMail.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

// The loader is a parameter, so the benchmarks below differ only in the recipients they ask for.
// The list is built and dropped in each pass, and the size from the last one is reported.
static void Yukle(benchmark::State &durum, MailYukleyici yukleyici) {
    qsizetype adet = 0;
    for (auto _ : durum)
        adet = MailAlicilariYukle(yukleyici).size();
    durum.counters["adres"] = double(adet);
}
static void Yukle_TumUyeler(benchmark::State &d) {
    Yukle(d, MailYukleyici::TumUyeler);
}
static void Yukle_Borclular(benchmark::State &d) {
    Yukle(d, MailYukleyici::TumBorclular);
}
static void Yukle_BugunDoganlar(benchmark::State &d) {
    Yukle(d, MailYukleyici::BugunDoganlar);
}
BENCHMARK(Yukle_TumUyeler)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Yukle_Borclular)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Yukle_BugunDoganlar)->Unit(benchmark::kMillisecond)->Iterations(10);

static void Secici_Hepsi(benchmark::State &durum) {
    qsizetype adet = 0;
    for (auto _ : durum)
        adet = MailCariYukle(QString()).size();
    durum.counters["satir"] = double(adet);
}
BENCHMARK(Secici_Hepsi)->Unit(benchmark::kMillisecond)->Iterations(5);

// The composer's loader buttons: the read, the list's fill, the column fit
// and the count.
static void Pencere_Yukle(benchmark::State &durum, QPushButton *TopluMail::*dugme) {
    TopluMail *t = Pencereler::Pencere<TopluMail>();
    for (auto _ : durum)
        (t->*dugme)->click();
    durum.counters["satir"] = t->ListView2->SatirSayisi();
}
static void Pencere_TumUyelere(benchmark::State &d) {
    Pencere_Yukle(d, &TopluMail::Button3);
}
static void Pencere_BorcluUyelere(benchmark::State &d) {
    Pencere_Yukle(d, &TopluMail::Button7);
}
BENCHMARK(Pencere_TumUyelere)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Pencere_BorcluUyelere)->Unit(benchmark::kMillisecond)->Iterations(10);

// The picker's opening: every member by name into its list.
static void Pencere_SeciciAcilisi(benchmark::State &durum) {
    int satir = 0;
    for (auto _ : durum) {
        // The constructor alone fills the list, as the count is read without showing the window.
        // Unlike the opening benchmarks that pause the timer, this one also times the destructor.
        auto *f = new Form80;
        satir = f->ListView5->SatirSayisi();
        delete f;
    }
    durum.counters["satir"] = satir;
}
BENCHMARK(Pencere_SeciciAcilisi)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// The message both send benchmarks use, so that their times can be compared. The temporary folder
// is a member because the attachments are read from it during the sends; it goes, with its files,
// when the object does.
struct IkiBinAlici {
    QTemporaryDir d;
    QStringList ekler, alicilar;
    QString konu = QStringLiteral("Bahar kampanyası");
    QString html =
        QStringLiteral("<html><body><p>Değerli üyemiz, kampanyamız başladı.</p></body></html>").repeated(50);
    IkiBinAlici() {
        for (const char *ad : {"katalog.pdf", "fiyatlar.pdf"}) {
            QByteArray veri(1024 * 1024, Qt::Uninitialized);
            // The buffer starts uninitialized because this fills all of it: 1,048,576 bytes are
            // 262,144 four-byte numbers. The generator is made anew with the same seed for each
            // file, so both files hold the same bytes, and every run sends the same data.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(veri.data()), veri.size() / 4);
            QFile f(d.filePath(ad));
            f.open(QIODevice::WriteOnly);
            f.write(veri);
            // Only the path is kept. The file is closed when f leaves scope at the end of the
            // pass, so its contents are complete before a send reads them.
            ekler << f.fileName();
        }
        for (int i = 0; i < 2000; ++i)
            alicilar << QStringLiteral("uye%1@ornek.test").arg(i);
    }
};

// Starts the server and points the mail settings at it. On false the run is already marked as
// failed, and the caller must return without entering its loop.
bool SunucuKur(SmtpSunucusu &sunucu, benchmark::State &durum) {
    if (!sunucu.Baslat(SmtpSunucusu::Kip::StartTls, 0, false)) {
        durum.SkipWithError(qPrintable(sunucu.Hata()));
        return false;
    }
    // The port is known only once the server has started, so it is written after Baslat. Each send
    // benchmark starts its own server and overwrites the port left by the one before.
    Ayarlar::Yaz("eposta/port", QString::number(sunucu.Port()));
    Ayarlar::Yaz("eposta/ca_dosyasi", SmtpSunucusu::Sertifika());
    return true;
}

} // namespace

// The composer's send button with 2,000 listed recipients, two listed 1 MB
// files and a written document: the question answered Yes, the account read,
// the document taken as HTML, the send on its worker thread.
static void Pencere_Gonder_2000Alici_2x1MB(benchmark::State &durum) {
    SmtpSunucusu sunucu;
    if (!SunucuKur(sunucu, durum))
        return;
    // The composer takes no account as an argument, so it is saved here before the first click.
    MailHesabiKaydet({QStringLiteral("localhost"), SmtpSunucusu::Kullanici(), SmtpSunucusu::Sifre()});
    const IkiBinAlici m;
    TopluMail *t = Pencereler::Pencere<TopluMail>();
    t->Text2->setText(m.konu);
    t->DHTMLEdit1->setHtml(m.html);
    // Drops whatever the list held, so that only the addresses added below are listed.
    t->ListView2->Temizle();
    for (const QString &a : m.alicilar)
        t->AdresEkle(a, false);
    for (const QString &e : m.ekler)
        t->ListView1->Ekle(ListeSatiri({e}));
    for (auto _ : durum) {
        // Both are set anew for each send. Without the clear, the check below would keep finding
        // the first send's message at index 1; the single true answers this send's question.
        Servis::Test().mesajlar.clear();
        Servis::Test().cevaplar = {true};
        t->Command1->click();
        // The question comes first and the outcome second. When there is no second message,
        // value(1) gives an empty entry, the texts differ and the run ends with an error instead
        // of reporting a time for a failed send. As the outcome is read right after the click, the
        // time covers the whole send.
        if (Servis::Test().mesajlar.value(1).metin != QStringLiteral("E-POSTA BAŞARIYLA GÖNDERİLDİ")) {
            durum.SkipWithError(qPrintable(MailModule::HataAciklamasi()));
            break;
        }
    }
    durum.counters["alici"] = 2000;
}

// The same message without the window: the account and content are passed directly, so the
// difference from the composer's time is what the window adds.
static void Gonder_2000Alici_2x1MB(benchmark::State &durum) {
    SmtpSunucusu sunucu;
    if (!SunucuKur(sunucu, durum))
        return;
    const IkiBinAlici k;
    TopluMailIcerigi m;
    m.ekler = k.ekler;
    m.alicilar = k.alicilar;
    m.konu = k.konu;
    m.html = k.html;
    const MailHesabi hesap{QStringLiteral("localhost"), SmtpSunucusu::Kullanici(), SmtpSunucusu::Sifre()};
    // A result of 1 counts as sent. Anything else marks the run as failed, and the loop has to be
    // left after that.
    for (auto _ : durum)
        if (TopluMailGonder(hesap, QStringLiteral("Salon"), m) != 1) {
            durum.SkipWithError(qPrintable(MailModule::HataAciklamasi()));
            break;
        }
    durum.counters["alici"] = 2000;
}
// Benchmarks run in the order they are registered, so the core's send comes before the composer's.
BENCHMARK(Gonder_2000Alici_2x1MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Pencere_Gonder_2000Alici_2x1MB)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Stays in scope until main ends, so it is there while the send benchmarks write their
    // settings and account.
    TestOrtam ortam;
    OrnekVeri::Secenekler s;
    s.uyeSayisi = 50000;
    s.hareketler = false;
    const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
    std::printf("%d üye üretildi\n", o.uye);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

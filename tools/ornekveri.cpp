// velmira-ornekveri [--uye N] [--cari N] [--buyuk-uye N] [--not N] [--referans N] [--urun N] [--satis N]
//                   [--gider N] [--tohum S] [--temizle] [--sadece-uyeler] [--personel N]
//                   [--personel-islem N] [--randevu N] [--urun-satisi N] [--buyuk-satis N]
//                   [program folder]
// Fills a program folder with a generated salon (see ornekveri.h).
#include "ornekveri.h"
#include "ornekveri_finans.h"
#include "ornekveri_urunler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

// Turns the command line into option structs, then runs the generators in a fixed order: the salon
// itself, products, sales of those products, staff, and last the extra sales and expenses. A part
// whose count stays at zero is skipped, apart from the salon, which is generated on each valid
// run. The exit code is 2 for a bad command line, 1 for a data error and 0 otherwise.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    OrnekVeri::Secenekler s;
    OrnekVeri::PersonelSecenekleri ps;
    // The struct's own default is 200 staff, so without this zero each run would write them. The
    // other staff defaults stay: --personel 5 alone shares 100000 transactions among five people.
    ps.personel = 0;
    int satisSayisi = 0, giderSayisi = 0, urunSayisi = 0;
    OrnekVeri::UrunSatisSecenekleri us;
    us.satis = 0;
    const QStringList args = app.arguments().mid(1);
    // An argument without leading dashes is the program folder. It goes into the environment here,
    // before the first generator opens a database, and if several are given the last one wins.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // An option that takes a value matches only when another argument follows, and ++i
        // consumes that value. As the last argument, --uye therefore falls through to the usage
        // text. toInt gives 0 for text that is not a number, so "--uye abc" asks for no members.
        if (a == QLatin1String("--uye") && i + 1 < args.size())
            s.uyeSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--urun") && i + 1 < args.size())
            urunSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--cari") && i + 1 < args.size())
            s.cariSatiri = args.at(++i).toInt();
        else if (a == QLatin1String("--buyuk-uye") && i + 1 < args.size())
            s.buyukUyeSatiri = args.at(++i).toInt();
        else if (a == QLatin1String("--randevu") && i + 1 < args.size())
            s.randevuSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--satis") && i + 1 < args.size())
            satisSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--urun-satisi") && i + 1 < args.size())
            us.satis = args.at(++i).toInt();
        else if (a == QLatin1String("--buyuk-satis") && i + 1 < args.size())
            us.buyukUyeSatisi = args.at(++i).toInt();
        else if (a == QLatin1String("--gider") && i + 1 < args.size())
            giderSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--not") && i + 1 < args.size())
            s.notSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--referans") && i + 1 < args.size())
            s.referansSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--tohum") && i + 1 < args.size())
            s.tohum = args.at(++i).toUInt();
        else if (a == QLatin1String("--personel") && i + 1 < args.size())
            ps.personel = args.at(++i).toInt();
        else if (a == QLatin1String("--personel-islem") && i + 1 < args.size())
            ps.islem = args.at(++i).toInt();
        else if (a == QLatin1String("--temizle"))
            s.temizle = true;
        else if (a == QLatin1String("--sadece-uyeler"))
            s.hareketler = false;
        else if (!a.startsWith(QLatin1String("--")))
            qputenv("VELMIRA_KLASOR", QFile::encodeName(QDir(a).absolutePath()));
        else {
            std::fprintf(stderr, "kullanım: velmira-ornekveri [--uye N] [--cari N] [--buyuk-uye N] [--not N] "
                                 "[--referans N] [--urun N] [--satis N] [--gider N] [--tohum S] [--temizle] "
                                 "[--sadece-uyeler] [--personel N] [--personel-islem N] [--randevu N] [--urun-satisi N] "
                                 "[--buyuk-satis N] [program klasörü]\n");
            return 2;
        }
    }
    // Errors of the data layer end the run at the catch below. Generators that had already
    // finished are not undone from here.
    try {
        QElapsedTimer sure;
        sure.start();
        const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
        // --temizle empties the product table only when --urun is given too, because the deletion
        // happens inside UrunleriUret.
        const int urun = urunSayisi > 0 ? OrnekVeri::UrunleriUret(urunSayisi, s.tohum, s.temizle) : 0;
        std::printf("%d üye, %d cari satırı, %d randevu, %d ürün satışı, %d not, %d referans, %d cetvel satırı, "
                    "%d ürün yazıldı (%lld ms)\n",
                    o.uye, o.cari, o.randevu, o.satis, o.not_, o.referans, o.cetvel, urun,
                    static_cast<long long>(sure.elapsed()));
        // The key is empty unless --cari and --buyuk-uye were both above zero and at least one
        // member was written.
        if (!o.buyukUyeKodu.isEmpty())
            std::printf("%d satırlı üyenin anahtarı: %s\n", s.buyukUyeSatiri, qPrintable(o.buyukUyeKodu));
        if (us.satis > 0) {
            // The products' sales as the sale window stores them, after the products.
            us.tohum = s.tohum;
            const OrnekVeri::UrunSatisOzeti uo = OrnekVeri::UrunSatislariUret(us);
            std::printf("%d ürün satışı (ürünlerden) yazıldı (%lld ms)\n", uo.satis,
                        static_cast<long long>(sure.elapsed()));
            if (!uo.buyukUyeKodu.isEmpty())
                std::printf("%d satışlı üyenin anahtarı: %s\n", us.buyukUyeSatisi, qPrintable(uo.buyukUyeKodu));
        }
        if (ps.personel > 0) {
            const OrnekVeri::PersonelOzeti po = OrnekVeri::PersonelUret(ps);
            std::printf("%d personel, %d personel işlemi, %d personel notu yazıldı\n", po.personel, po.islem,
                        po.not_);
        }
        // One positive count is enough to call both generators; the other one is then called with
        // its zero. The milliseconds printed are counted from the start of the whole run.
        if (satisSayisi > 0 || giderSayisi > 0) {
            const int satis = OrnekVeri::SatislariUret(satisSayisi, s.tohum);
            const int gider = OrnekVeri::GiderleriUret(giderSayisi, s.tohum);
            std::printf("%d ürün satışı, %d gider daha yazıldı (%lld ms)\n", satis, gider,
                        static_cast<long long>(sure.elapsed()));
        }
    } catch (const VeriHatasi &h) {
        std::fprintf(stderr, "HATA %d: %s\n", h.numara(), qPrintable(h.aciklama()));
        return 1;
    }
    return 0;
}

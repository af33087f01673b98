// velmira-ornekveri [--uye N] [--cari N] [--buyuk-uye N] [--randevu N] [--tohum S] [--temizle]
//                   [--sadece-uyeler]
//                   [program folder]
// Fills a program folder with a generated salon (see ornekveri.h).
#include "ornekveri.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    OrnekVeri::Secenekler s;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--uye") && i + 1 < args.size())
            s.uyeSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--cari") && i + 1 < args.size())
            s.cariSatiri = args.at(++i).toInt();
        else if (a == QLatin1String("--buyuk-uye") && i + 1 < args.size())
            s.buyukUyeSatiri = args.at(++i).toInt();
        else if (a == QLatin1String("--randevu") && i + 1 < args.size())
            s.randevuSayisi = args.at(++i).toInt();
        else if (a == QLatin1String("--tohum") && i + 1 < args.size())
            s.tohum = args.at(++i).toUInt();
        else if (a == QLatin1String("--temizle"))
            s.temizle = true;
        else if (a == QLatin1String("--sadece-uyeler"))
            s.hareketler = false;
        else if (!a.startsWith(QLatin1String("--")))
            qputenv("VELMIRA_KLASOR", QFile::encodeName(QDir(a).absolutePath()));
        else {
            std::fprintf(stderr, "kullanım: velmira-ornekveri [--uye N] [--cari N] [--buyuk-uye N] [--randevu N] [--tohum S] "
                                 "[--temizle] [--sadece-uyeler] [program klasörü]\n");
            return 2;
        }
    }
    try {
        QElapsedTimer sure;
        sure.start();
        const OrnekVeri::Ozet o = OrnekVeri::Uret(s);
        std::printf("%d üye, %d cari satırı, %d randevu, %d ürün satışı yazıldı (%lld ms)\n", o.uye, o.cari,
                    o.randevu, o.satis, static_cast<long long>(sure.elapsed()));
        if (!o.buyukUyeKodu.isEmpty())
            std::printf("%d satırlı üyenin anahtarı: %s\n", s.buyukUyeSatiri, qPrintable(o.buyukUyeKodu));
    } catch (const VeriHatasi &h) {
        std::fprintf(stderr, "HATA %d: %s\n", h.numara(), qPrintable(h.aciklama()));
        return 1;
    }
    return 0;
}

#include "FinansOrtak.h"

#include "Fr_raport_module.h"
#include "ListView.h"
#include "Servis.h"
#include "finance/cekirdek/Finans.h"

#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace FinansOrtak {

void ListeyiBas(ListView *liste, const Baski &baski) {
    if (liste->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    QString sutunlar;
    for (int i = 1; i <= baski.tabloSutunu; ++i)
        sutunlar += QStringLiteral("S%1#/").arg(i);
    fr::TabloOlustur(tablo, sutunlar);
    for (int satir : liste->IsaretliSatirlar()) {
        for (int k = 0; k < baski.sutunlar.size(); ++k)
            fr::AlanEkle(QStringLiteral("S%1").arg(k + 1), liste->Metin(satir, baski.sutunlar.at(k)), k == 0);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(baski.sablon, QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    for (const auto &[memo, alan] : baski.alanlar)
        fr::AlanBagla(memo, tablo, alan);
    for (const auto &[memo, metin] : baski.yazilar)
        fr::MemoYaz(memo, metin);
    fr::RaporGoster();
}

void Yerlestir(QWidget *ust, QWidget *ana, QWidget *alt, int enFarki, int boyFarki) {
    constexpr int kTwip = 15;
    const QWidget *pencere = ana->parentWidget();
    const int en = pencere->width() - enFarki / kTwip;
    const int boy = pencere->height() - boyFarki / kTwip;
    if (en <= 0 || boy <= 0)
        return;
    const int ustBoy = ust->sizeHint().height();
    ust->setGeometry(0, 0, pencere->width(), ustBoy);
    ana->setGeometry((pencere->width() - en) / 2, ustBoy, en, boy);
    const int altUst = ustBoy + boy;
    alt->setGeometry(0, altUst, pencere->width(), std::max(0, pencere->height() - altUst));
}

std::optional<QString> GiderTutari(QLineEdit *kutu) {
    const auto tutar = Finans::TutarSakla(kutu->text());
    if (!tutar) {
        Servis::Mesaj(QStringLiteral("GİDER TUTARI GEÇERLİ BİR SAYI OLMALIDIR."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        kutu->setFocus();
    }
    return tutar;
}

} // namespace FinansOrtak

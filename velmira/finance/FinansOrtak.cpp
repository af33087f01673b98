/*
 * Supplies the small pieces the cash-book windows are built from: named labels and buttons, the
 * placing of a list between two strips, the print of ticked rows and the check of a typed amount.
 * The functions keep no state of their own; they work on the widgets or the print description the
 * caller passes. Refusals are told to the user here, so a caller only has to stop.
 */
#include "FinansOrtak.h"

#include "Fr_raport_module.h"
#include "ListView.h"
#include "Servis.h"
#include "finance/cekirdek/Finans.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace FinansOrtak {

QLabel *Etiket(QWidget *ebeveyn, const QString &yazi, const char *ad, bool kalin) {
    auto *l = new QLabel(yazi, ebeveyn);
    l->setObjectName(QLatin1String(ad));
    if (kalin) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void AfisYap(QLabel *etiket, double buyume) {
    QFont f = etiket->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * buyume);
    etiket->setFont(f);
}

QPushButton *Dugme(QWidget *ebeveyn, const QString &yazi, const char *ad, int yukseklik) {
    auto *b = new QPushButton(yazi, ebeveyn);
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false);
    b->setMinimumHeight(yukseklik);
    return b;
}

void ListeyiBas(ListView *liste, const Baski &baski) {
    if (liste->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), QStringLiteral("BİLGİ"),
                      Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    QString sutunlar;
    // With tabloSutunu 3 this builds S1#/S2#/S3#/ as the column list.
    for (int i = 1; i <= baski.tabloSutunu; ++i)
        sutunlar += QStringLiteral("S%1#/").arg(i);
    fr::TabloOlustur(tablo, sutunlar);
    for (int satir : liste->IsaretliSatirlar()) {
        for (int k = 0; k < baski.sutunlar.size(); ++k)
            fr::AlanEkle(QStringLiteral("S%1").arg(k + 1), liste->Metin(satir, baski.sutunlar.at(k)), k == 0);
        fr::KayitEkle(tablo);
    }
    // The memos and the band belong to the template, so it is loaded before anything is bound to
    // them.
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
    // For a 1000 by 640 window with 220 and 3000, whole-number division gives 1000 - 14 = 986 and
    // 640 - 200 = 440.
    const int en = pencere->width() - enFarki / kTwip;
    const int boy = pencere->height() - boyFarki / kTwip;
    if (en <= 0 || boy <= 0)
        return;
    const int ustBoy = ust->sizeHint().height();
    ust->setGeometry(0, 0, pencere->width(), ustBoy);
    ana->setGeometry((pencere->width() - en) / 2, ustBoy, en, boy);
    const int altUst = ustBoy + boy;
    // When the top strip and the list already fill the height, the rest would be negative; it is
    // held at 0.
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

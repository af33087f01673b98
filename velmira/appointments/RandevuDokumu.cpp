/*
 * Prints the ticked rows of an appointment list and puts stored date-times into pickers. The print
 * keeps a fixed order: create the table, add one record for each ticked row, load the template,
 * bind its band and column memos to the table, write the single memos and show the report.
 */
#include "RandevuDokumu.h"
#include "Oturum.h"

#include "Fr_raport_module.h"
#include "ListView.h"
#include "Servis.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"

#include <QDateEdit>
#include <QTimeEdit>

void RandevuDokumu(const ListView *liste, const QString &sablon, int sutunSayisi, const QDate &ilk,
                   const QDate &son, const QString &toplam, const QString &sayi,
                   const QList<QPair<QString, QString>> &digerMemolar) {
    if (liste->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÖKÜM ALINACAK İŞLEM YOK!"), QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
        return;
    }
    namespace fr = Fr_raport_module;
    const QString tablo = QStringLiteral("tablo_glr");
    // The table has thirteen columns whatever the list prints: with sutunSayisi at 9, S10 to S13
    // are left unfilled.
    fr::TabloOlustur(tablo, QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/S13#/"));
    for (const int i : liste->IsaretliSatirlar()) {
        // Column c goes to field c + 1, so cell 0 becomes S1; the last argument is true for that
        // first field of a record only.
        for (int c = 0; c < sutunSayisi; ++c)
            fr::AlanEkle(QStringLiteral("S%1").arg(c + 1), liste->Metin(i, c), c == 0);
        fr::KayitEkle(tablo);
    }
    fr::RaporYukle(Ayarlar::ProgramDosyasi(sablon), QStringLiteral("Page1"));
    fr::BantBagla(QStringLiteral("MasterData1"), tablo);
    // The memo of each printed column, in the columns' order.
    static const char *const memolar[] = {"Memo1",  "Memo2",  "Memo3",  "Memo21", "Memo22", "Memo23",
                                          "Memo24", "Memo25", "Memo17", "Memo15", "Memo26"};
    // The second limit guards the array: there are eleven memos, so a twelfth column would reach
    // the table but not the page.
    for (int c = 0; c < sutunSayisi && c < int(std::size(memolar)); ++c)
        fr::AlanBagla(QLatin1String(memolar[c]), tablo, QStringLiteral("s%1").arg(c + 1));
    fr::MemoYaz(QStringLiteral("Memo27"), Bicim::Tarih(ilk));
    fr::MemoYaz(QStringLiteral("Memo28"), Bicim::Tarih(son));
    for (const auto &[memo, metin] : digerMemolar)
        fr::MemoYaz(memo, metin);
    fr::MemoYaz(QStringLiteral("Memo33"), toplam);
    fr::MemoYaz(QStringLiteral("Memo36"), sayi);
    fr::MemoYaz(QStringLiteral("Memo8"), Oturum::FirmaAdi());
    fr::RaporGoster();
}

void RandevuAniniYaz(const QString &saklanan, QDateEdit *gun, QTimeEdit *saat) {
    const QDate d = Randevu::GunKismi(saklanan);
    if (!d.isValid())
        return;
    gun->setDate(d);
    if (const QTime t = Randevu::SaatKismi(saklanan); t.isValid())
        saat->setTime(t);
}

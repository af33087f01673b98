/*
 * Turns what the entry windows hold into CARIKART rows, and a shown amount back into one that can
 * be edited. Inserts share one statement and upper-case the names and descriptions, while edits
 * find their row by otokod and keep those texts as given. A payment is handled as a positive
 * number outside the ledger: SaklananTutar applies the sign from OdemeTurleri on the way in, and
 * DuzenlenecekTutar takes it off again. An amount that cannot be read stops a payment or an edit
 * before any statement runs.
 */
#include "CariIslem.h"

#include "CariHesap.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

namespace CariIslem {

namespace {

const QString kData = QStringLiteral("data.db");

// The values are bound by position. SatisYaz and TahsilatEkle each list twelve in this column
// order, so a column added or moved here has to be changed in both.
const QString kEkle = QStringLiteral(
    "insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
    "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id) values(?,?,?,?,?,?,?,?,?,?,?,?)");

// The day picked with the time of the moment the row is written.
QString yazilisAni(const QDate &gun) { return Bicim::TarihSaat(QDateTime(gun, Bicim::SimdikiAn().time())); }

} // namespace

QString BuyukHarf(const QString &metin) { return metin.toUpper(); }

double SepetToplami(const QStringList &fiyatlar) {
    double toplam = 0;
    for (const QString &f : fiyatlar)
        toplam += Bicim::TutarDegeri(f).value_or(0);
    return toplam;
}

void SatisYaz(const Uye &uye, const QList<SepetSatiri> &sepet, const QDate &gun) {
    Baglanti b(kData);
    // The inserts must go through b, the connection that holds the transaction. The time is taken
    // anew for each row, so the rows of one sale may differ by a second.
    b.Islem([&] {
        for (const SepetSatiri &s : sepet)
            b.Calistir(kEkle, {uye.accessKodu, QStringLiteral("UYGULAMA"), BuyukHarf(s.uygulama),
                               BuyukHarf(s.bolge), BuyukHarf(s.seans), BuyukHarf(s.estetisyen),
                               BuyukHarf(s.islemiYapan), s.fiyat, yazilisAni(gun), BuyukHarf(uye.uyeKodu),
                               BuyukHarf(uye.uyeAdi), CariHesap::kUygulama});
    });
}

int UygulamaDuzenle(const QString &otokod, const UygulamaDuzeltmesi &d) {
    const QString fiyat = Bicim::FiyatMetni(d.fiyat);
    // The caller gets the same 0 as for a row that is gone and cannot tell the two apart by the
    // count.
    if (fiyat.isEmpty())
        return 0;
    return Baglanti(kData).Calistir(
        QStringLiteral("update CARIKART set uygulama_adi=?, bolge_adi=?, seans_adi=?, estetisyen_adi=?, "
                       "islemiyapan_adi=?, fiyat=?, tarih=? where otokod=?"),
        {d.uygulama, d.bolge, d.seans, d.estetisyen, d.islemiYapan, fiyat, Bicim::AnMetni(d.an), otokod});
}

const QList<OdemeTuru> &OdemeTurleri() {
    // OdemeTuruBul compares these words exactly and they are stored with the row, so renaming one
    // leaves rows saved under the old word without a match.
    static const QList<OdemeTuru> l{{QStringLiteral("TAHSILAT"), CariHesap::kTahsilat, -1},
                                    {QStringLiteral("TAHSILAT-KREDI KARTI"), CariHesap::kKrediKarti, -1},
                                    {QStringLiteral("BORC EKLE"), CariHesap::kBorcEkle, 1},
                                    {QStringLiteral("PUAN ILE ODEME"), CariHesap::kPuan, -1}};
    return l;
}

std::optional<OdemeTuru> OdemeTuruBul(const QString &ad) {
    for (const OdemeTuru &t : OdemeTurleri())
        if (t.ad == ad)
            return t;
    return std::nullopt;
}

QString SaklananTutar(const QString &kutu, int isaret) {
    const auto d = Bicim::KutuTutari(kutu);
    return d ? Bicim::SayiMetni(*d * isaret) : QString();
}

bool TahsilatEkle(const Uye &uye, const Tahsilat &t, const QString &islemiYapan, const QDate &gun) {
    const QString tutar = SaklananTutar(t.tutar, t.tur.isaret);
    if (tutar.isEmpty())
        return false;
    Baglanti(kData).Calistir(kEkle, {uye.accessKodu, t.tur.ad, BuyukHarf(t.aciklama), QString(), QString(),
                                     QString(), BuyukHarf(islemiYapan), tutar, yazilisAni(gun),
                                     BuyukHarf(uye.uyeKodu), BuyukHarf(uye.uyeAdi), t.tur.kod});
    return true;
}

int TahsilatDuzenle(const QString &otokod, const Tahsilat &t, const QDateTime &an) {
    const QString tutar = SaklananTutar(t.tutar, t.tur.isaret);
    if (tutar.isEmpty())
        return 0;
    return Baglanti(kData).Calistir(
        QStringLiteral("update CARIKART set islem_adi=?, islem_id=?, uygulama_adi=?, fiyat=?, tarih=? where otokod=?"),
        {t.tur.ad, t.tur.kod, t.aciklama, tutar, Bicim::AnMetni(an), otokod});
}

QString DuzenlenecekTutar(const QString &islemAdi, const QString &gosterilen) {
    const std::optional<OdemeTuru> tur = OdemeTuruBul(islemAdi);
    if (!tur || tur->isaret > 0)
        return gosterilen;
    // The shown amount carries the collection's minus sign.
    const auto d = Bicim::TutarDegeri(gosterilen);
    // Saving restores the sign: "-300,00" is edited as "300", and SaklananTutar with -1 stores
    // "-300" again.
    return d ? Bicim::SayiMetni(-*d) : QString();
}

} // namespace CariIslem

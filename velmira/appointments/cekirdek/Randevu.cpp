#include "Randevu.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"

namespace Randevu {

namespace {
const QString kData = QStringLiteral("data.db");
} // namespace

TanimTablosu Durumlar() {
    return {QStringLiteral("tanimlar.db"), QStringLiteral("RANDEVULAR"), QStringLiteral("randevu_adi")};
}

void RandevulariYaz(const CariIslem::Uye &uye, const QList<SepetSatiri> &sepet) {
    using CariIslem::BuyukHarf;
    static const QString ekle = QStringLiteral(
        "insert into RANDEVULAR(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id, randevu_durumu, randbitistarihi, "
        "ceptelefonu) "
        "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Baglanti b(kData);
    b.Islem([&] {
        for (const SepetSatiri &s : sepet)
            b.Calistir(ekle,
                       {uye.accessKodu, QStringLiteral("UYGULAMA"), BuyukHarf(s.uygulama), BuyukHarf(s.bolge),
                        BuyukHarf(s.seans), BuyukHarf(s.estetisyen), BuyukHarf(s.islemiYapan),
                        BuyukHarf(s.fiyat), BuyukHarf(s.tarih), BuyukHarf(uye.uyeKodu), BuyukHarf(uye.uyeAdi),
                        kRandevu, BuyukHarf(s.durum), BuyukHarf(s.bitis), BuyukHarf(s.cepTelefonu)});
    });
}

int RandevuDuzenle(const QString &otokod, const Duzeltme &d) {
    const QString fiyat = Bicim::FiyatMetni(d.fiyat);
    if (fiyat.isEmpty())
        return 0;
    return Baglanti(kData).Calistir(
        QStringLiteral(
            "update RANDEVULAR set uygulama_adi=?, bolge_adi=?, seans_adi=?, estetisyen_adi=?, "
            "islemiyapan_adi=?, fiyat=?, tarih=?, randbitistarihi=?, randevu_durumu=? where otokod=?"),
        {d.uygulama, d.bolge, d.seans, d.estetisyen, d.islemiYapan, fiyat, Bicim::TarihSaat(d.baslangic),
         Bicim::TarihSaat(d.bitis), d.durum, otokod});
}

void RandevuSil(const QString &otokod) {
    Baglanti(kData).Calistir(QStringLiteral("delete from RANDEVULAR where otokod = ?"), {otokod});
}

namespace {

// Columns of the statement below.
enum {
    OTOKOD,
    ISLEM,
    UYGULAMA,
    BOLGE,
    SEANS,
    ESTETISYEN,
    YAPAN,
    FIYAT,
    TARIH,
    DURUM,
    BITIS,
    ISLEM_ID,
    UYE_KODU,
    UYE_ADI,
    CEP,
    SUTUN_SAYISI
};

// One statement reads the rows in the range (and of the member, treatment or
// status asked for) by date and time. The range is asked of the moment
// (TarihDizini), the expression the table's date index holds, so a range
// reads only its own rows, already in date order (rowid, the key, breaks
// ties). The moment is null for a text that is no date, so such a row falls
// out of every range. The member, treatment and status are compared exactly.
// Each row after the list's first nine columns gets `ekler`.
Liste oku(const QDate &ilk, const QDate &son, const QList<QPair<QString, std::optional<QString>>> &esitler,
          std::initializer_list<int> ekler) {
    QString sql = QStringLiteral(
        "select otokod, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, islemiyapan_adi, "
        "fiyat, "
        "tarih, randevu_durumu, randbitistarihi, islem_id, uye_kodu, uye_adi, ceptelefonu from RANDEVULAR "
        "where ") + TarihDizini::Aralik();
    QVariantList p = TarihDizini::AralikDegerleri(ilk, son);
    for (const auto &[sutun, deger] : esitler) {
        if (!deger)
            continue;
        sql += QStringLiteral(" and %1 = ? collate binary").arg(sutun);
        p << *deger;
    }
    sql += QStringLiteral(" order by %1 ASC, otokod ASC").arg(TarihDizini::Ifade());
    Liste l;
    QByteArray tutar;
    const QByteArray randevuKodu = kRandevu.toUtf8();
    Baglanti(kData).GezYerinde(sql, p, [&](const YerindeSatir &k) {
        // The stored date's first ten characters decide, as everywhere else.
        if (!TarihAraligindaMi(QString::fromUtf8(k.utf8(TARIH)), ilk, son))
            return;
        const QByteArrayView fiyatMetni = k.utf8(FIYAT);
        const auto fiyat = Bicim::TutarOku(QString::fromUtf8(fiyatMetni));
        // The price as "#,##0.00" where it reads as one, else as stored.
        if (fiyat)
            tutar = Bicim::Tutar(*fiyat).toUtf8();
        QByteArrayView hucre[SUTUN_SAYISI];
        int n = 0;
        for (const int c : {ISLEM, UYGULAMA, BOLGE, SEANS, ESTETISYEN, YAPAN})
            hucre[n++] = k.utf8(c);
        hucre[n++] = fiyat ? QByteArrayView(tutar) : fiyatMetni;
        hucre[n++] = k.utf8(TARIH);
        hucre[n++] = k.utf8(DURUM);
        for (const int c : ekler)
            hucre[n++] = k.utf8(c);
        l.satirlar.append(ListeSatiri(HucreBlogu::Utf8denYap(hucre, n), k.metin(OTOKOD)));
        if (fiyat && k.utf8(ISLEM_ID) == randevuKodu)
            l.toplam += *fiyat;
    });
    return l;
}

// A filter the caller did not ask for (a null text) leaves its column free.
std::optional<QString> filtre(const QString &deger) {
    return deger.isNull() ? std::nullopt : std::optional<QString>(deger);
}

} // namespace

Liste UyeRandevulari(const QString &accessKodu, const QDate &ilk, const QDate &son, const QString &uygulama) {
    return oku(
        ilk, son,
        {{QStringLiteral("access_kodu"), accessKodu}, {QStringLiteral("uygulama_adi"), filtre(uygulama)}},
        {BITIS});
}

Liste TumRandevular(const QDate &ilk, const QDate &son, const QString &uygulama, const QString &durum) {
    return oku(ilk, son,
               {{QStringLiteral("uygulama_adi"), filtre(uygulama)},
                {QStringLiteral("randevu_durumu"), filtre(durum)}},
               {UYE_KODU, UYE_ADI, BITIS, CEP});
}

std::optional<Satir> RandevuOku(const QString &otokod) {
    const QList<Satir> l =
        Baglanti(kData).Sec(QStringLiteral("select * from RANDEVULAR where otokod = ?"), {otokod});
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

bool DurumDegistir(const QString &otokod, const QString &durum, const QDateTime &baslangic) {
    return Baglanti(kData).Calistir(
               QStringLiteral("update RANDEVULAR set randevu_durumu = ?, tarih = ? where otokod = ?"),
               {durum, Bicim::TarihSaat(baslangic), otokod}) > 0;
}

bool GunuRandevuVar(const QDate &gun) {
    return !Baglanti(kData)
                .Deger(QStringLiteral("select 1 from RANDEVULAR where DATEVALUE(tarih) = DATEVALUE(?) limit 1"),
                       {Bicim::Tarih(gun)})
                .isNull();
}

QDate GunKismi(const QString &saklanan) {
    return QDate::fromString(saklanan.left(10), QStringLiteral("dd.MM.yyyy"));
}

QTime SaatKismi(const QString &saklanan) {
    return QTime::fromString(saklanan.mid(11, 8), QStringLiteral("HH:mm:ss"));
}

} // namespace Randevu

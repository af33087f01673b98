#include "CariHesap.h"

#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/Veritabani.h"

#include <QUrlQuery>
#include <cmath>

namespace CariHesap {

namespace {

const QString kData = QStringLiteral("data.db");

double tutar(const QString &metin, const QString &tarih) {
    const std::optional<double> d = Bicim::TutarOku(metin);
    if (!d)
        throw TutarHatasi(metin, tarih);
    return *d;
}

// The collection kinds are coloured by the code's value, so " 6666" or
// "6666,0" count as 6666 too; a code that is no number is never red.
bool tahsilatMi(const QString &islemId) {
    bool sayi = false;
    const double d = islemId.trimmed().toDouble(&sayi);
    return sayi && (d == 6666 || d == 8888 || d == 9999);
}

} // namespace

const QStringList &IslemKodlari() {
    static const QStringList l{kUygulama, kTahsilat, kBorcEkle, kKrediKarti, kPuan};
    return l;
}

TutarHatasi::TutarHatasi(const QString &tutar, const QString &tarih)
    : std::runtime_error("amount"),
      metin_(QStringLiteral("KAYITLI TUTAR OKUNAMADI: %1 (%2)").arg(tutar, tarih)) {}

const QStringList &IslemRaporuSecenekleri() {
    static const QStringList l{QStringLiteral("TUMU"),
                               QStringLiteral("UYGULAMA"),
                               QStringLiteral("TAHSILAT"),
                               QStringLiteral("TAHSILAT-KREDI KARTI"),
                               QStringLiteral("BORCLAR"),
                               QStringLiteral("PUAN ILE ODEME")};
    return l;
}

std::optional<Suzgec> IslemRaporuSuzgeci(const QString &secenek) {
    static const QList<QString> kodlar{QString(), kUygulama, kTahsilat, kKrediKarti, kBorcEkle, kPuan};
    const qsizetype i = IslemRaporuSecenekleri().indexOf(secenek);
    if (i < 0)
        return std::nullopt;
    return i == 0 ? Suzgec::TumIslemler() : Suzgec::IslemTuru(kodlar.at(i));
}

namespace {
// The mark of a value as its two-decimal text shows it: below half a kuruş is zero.
QByteArrayView borcAlacakMetni(double d) {
    if (Bicim::Tutar(d) == QLatin1String("0,00"))
        return "-";
    return d > 0 ? "B" : "A";
}
QString borcAlacak(double d) { return QString::fromLatin1(borcAlacakMetni(d)); }
} // namespace

QString BorcAlacak(const QString &tutarMetni) { return borcAlacak(Bicim::TutarOku(tutarMetni).value_or(0)); }

QString Durum(const QString &kalanBakiye) {
    const std::optional<double> d = Bicim::TutarOku(kalanBakiye);
    if (!d)
        return {};
    return *d == 0 ? QStringLiteral("TEMİZ") : *d > 0 ? QStringLiteral("BORÇLU") : QStringLiteral("ALACAKLI");
}

Yukleme Yukle(const QString &accessKodu, const QDate &ilk, const QDate &son, const Suzgec &suzgec) {
    // The member's rows of the range from the member's index on the moment,
    // already in the card's order.
    const QString an = TarihDizini::Ifade();
    QString sql = QStringLiteral(
                      "select otokod, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, islemiyapan_adi, "
                      "fiyat, tarih, islem_id from CARIKART where access_kodu = ? and %1")
                      .arg(TarihDizini::Aralik());
    QVariantList p = QVariantList{accessKodu} + TarihDizini::AralikDegerleri(ilk, son);
    if (suzgec.tur == Suzgec::Islem) {
        // "+" keeps the kind's index out of it: one member's rows come through
        // the member's index, not every member's rows of that kind.
        sql += QStringLiteral(" and +islem_id = ?");
        p << suzgec.deger;
    } else if (suzgec.tur == Suzgec::Uygulama) {
        // Names are equal without regard to Turkish case.
        sql += QStringLiteral(" and uygulama_adi = ? COLLATE TR");
        p << suzgec.deger;
    }
    // Rows of the same moment keep the order they were entered in.
    sql += QStringLiteral(" order by %1 ASC, otokod ASC").arg(an);

    Yukleme y;
    double &r = y.yuruyen;
    QByteArray fiyatMetni, bakiyeMetni;
    Baglanti(kData).GezYerinde(sql, p, [&](const YerindeSatir &s) {
        // Names straight from the engine's buffers into one block per row;
        // only the short codes, date and amounts become texts of their own.
        const QString islemId = s.metin(9);
        const QString tarih = s.metin(8);
        const double fiyat = tutar(s.metin(7), tarih);
        const double bakiye = r + fiyat;
        fiyatMetni = Bicim::Tutar(fiyat).toLatin1();
        bakiyeMetni = Bicim::Tutar(bakiye).toLatin1();
        const QByteArray tarihMetni = tarih.toUtf8();
        const QByteArrayView hucre[] = {s.utf8(1), s.utf8(2),   s.utf8(3),   s.utf8(4),   s.utf8(5),
                                        s.utf8(6), fiyatMetni, tarihMetni, bakiyeMetni, borcAlacakMetni(bakiye)};
        ListeSatiri satir(HucreBlogu::Utf8denYap(hucre, qsizetype(std::size(hucre))), s.metin(0));
        switch (suzgec.tur) {
        case Suzgec::Hepsi: {
            if (tahsilatMi(islemId))
                satir.renk = kTahsilatRengi;
            const qsizetype tur = IslemKodlari().indexOf(islemId);
            // A row of any other code shows its own amount on top of the
            // balance so far and leaves the balance as it was.
            if (tur >= 0) {
                y.toplamlar[tur] += fiyat;
                r = y.toplamlar[0] + y.toplamlar[1] + y.toplamlar[2] + y.toplamlar[3] + y.toplamlar[4];
            }
            break;
        }
        case Suzgec::Islem:
            if (islemId == suzgec.deger)
                r += fiyat;
            break;
        case Suzgec::Uygulama:
            // The treatment's own rows and the cash taken against it.
            if (islemId == kUygulama || islemId == kTahsilat)
                r += fiyat;
            break;
        }
        y.satirlar.append(std::move(satir));
    });
    return y;
}

Toplamlar ToplamlariHesapla(const Yukleme &y, double toplamSatislar) {
    const double *t = y.toplamlar;
    return {Bicim::Tutar(toplamSatislar + t[0] + t[2]), Bicim::Tutar(t[1]), Bicim::Tutar(t[3]),
            Bicim::Tutar(t[4]), Bicim::Tutar(toplamSatislar + y.yuruyen)};
}

double SatisToplami(const QString &accessKodu) {
    double toplam = 0;
    Baglanti(kData).Gez(QStringLiteral("select accesskodu, islem_id, toplamtutar, tarih from SATISLAR "
                                       "where accesskodu = ?"),
                        {accessKodu}, [&](const Satir &s) {
                            if (s.deger(0) == accessKodu && s.deger(1) == kUrunSatisi)
                                toplam += tutar(s.deger(2), s.deger(3));
                        });
    return toplam;
}

void SonBakiyeYaz(const QString &accessKodu, const QString &bakiye) {
    Baglanti(QStringLiteral("musteriler.db"))
        .Calistir(QStringLiteral("update KAYITLAR set son_bakiye = ? where kodu = ?"), {bakiye, accessKodu});
}

int IslemSil(const QString &otokod) {
    return Baglanti(kData).Calistir(QStringLiteral("delete from CARIKART where otokod = ?"), {otokod});
}

QStringList UygulamaAdlari() {
    QStringList adlar;
    const TanimTablosu uygulamalar = TanimListeleri::Uygulamalar();
    uygulamalar.Gez(TanimTablosu::Sira::Ad, [&](const Satir &s) { adlar << s[uygulamalar.AdSutunu()]; });
    return adlar;
}

namespace {
const QStringList &genislikSutunlari() {
    static const QStringList l{"islem", "uygulamaadi", "bolge",    "seans",     "estetisyen",
                               "islemiyapan", "tutar", "tarih", "sonbakiye", "ba"};
    return l;
}
} // namespace

QList<std::optional<double>> SutunGenislikleriOku() {
    QList<std::optional<double>> g(genislikSutunlari().size());
    Baglanti(kData).Gez(QStringLiteral("select * from KARTSTUNBASLIK"), {}, [&](const Satir &s) {
        for (int i = 0; i < g.size(); ++i)
            g[i] = Bicim::TutarOku(s[genislikSutunlari().at(i)]);
    });
    return g;
}

void SutunGenislikleriYaz(const QList<double> &twips) {
    QStringList atamalar;
    QVariantList p;
    for (int i = 0; i < genislikSutunlari().size(); ++i) {
        atamalar << genislikSutunlari().at(i) + QStringLiteral(" = ?");
        p << TwipMetni(twips.value(i));
    }
    // One row for the whole system: no condition.
    Baglanti(kData).Calistir(QStringLiteral("update KARTSTUNBASLIK set ") + atamalar.join(QStringLiteral(", ")),
                             p);
}

QString TwipMetni(double twips) {
    QString s = QString::number(float(twips), 'g', 7);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString WhatsAppTelDuzenle(const QString &tel) {
    QString t = tel;
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('+')})
        t.remove(c);
    if (t.startsWith(QLatin1String("05")))
        t.prepend(QLatin1Char('9'));
    if (t.size() == 10 && t.startsWith(QLatin1Char('5')))
        t.prepend(QLatin1String("90"));
    return t;
}

QString WhatsAppMesaji(const QString &uyeAdi, const QString &bakiye) {
    return QStringLiteral("Sayın ") + uyeAdi + QStringLiteral(", guncel bakiyeniz: ") + bakiye +
           QStringLiteral(" TL. Detayli bilgi icin bizimle iletisime gecebilirsiniz. Iyi calismalar dileriz.");
}

QUrl WhatsAppAdresi(const QString &sunucu, const QString &tel, const QString &mesaj) {
    QUrl adres;
    adres.setScheme(QStringLiteral("https"));
    adres.setHost(sunucu);
    // Encoded here, so a "/", "?" or "#" in a stored number stays inside the
    // one segment instead of changing the address.
    adres.setPath(QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(tel)), QUrl::StrictMode);
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(mesaj)));
    adres.setQuery(sorgu);
    return adres;
}

QString WhatsAppSunucusu() {
    // An emptied setting means the shipped host.
    const QString sunucu = Ayarlar::Oku(QStringLiteral("WhatsAppSunucusu")).toString().trimmed();
    return sunucu.isEmpty() ? QStringLiteral("wa.me") : sunucu;
}

} // namespace CariHesap

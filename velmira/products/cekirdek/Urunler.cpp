/*
 * Turns the typed boxes of a product into checked, uniform texts for URUNLER, and reads stored
 * rows back with their amounts as numbers beside the texts. An entry has to pass SayilariDenetle
 * before UrunKaydet or BilgiDuzenle, because the values they bind fall back to an empty text where
 * an amount cannot be read. Codes, names and searched texts go through the same Turkish upper
 * case, which is what lets them match. The marking, the totals and the shown prices work on the
 * numbers, so SayilariOku comes before them.
 */
#include "Urunler.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"

namespace Urunler {

namespace {

// The columns in Urun's order, read by place.
const QString kSecim = QStringLiteral("select otokod, kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, "
                                      "urun_stok, stok_uyari from URUNLER");

// The amounts of a stored row, as the list reads them.
std::optional<double> sayi(const QString &metin) { return Bicim::TutarDegeri(metin); }
// A price, critical level or quantity typed into a box: never signed. The
// stock box is read as a stored stock (sales may take it below zero).
std::optional<double> kutu(const QString &metin) { return Bicim::KutuTutari(metin); }
// Reads through sayi and not kutu, so a stock below zero keeps its sign when an edit is saved.
std::optional<QString> stokMetni(const QString &metin) {
    const auto d = sayi(metin);
    return d ? std::optional<QString>(Bicim::SayiMetni(*d)) : std::nullopt;
}

QString sayiYok(const QString &kutu) { return kutu + QStringLiteral(" GEÇERLİ BİR SAYI OLMALIDIR."); }

bool bos(const QString &kutu) { return kutu.trimmed().isEmpty(); }

// The checks both windows make first, in their order.
std::optional<Ret> boslukDenetle(const Giris &g) {
    // Stock and unit are not tested here: an empty stock is only announced and becomes "0", and
    // each window words the missing unit its own way.
    if (bos(g.kodu)) return Ret{QStringLiteral("ÜRÜN KODU GİRİLMEK ZORUNDADIR."), Alan::Kod};
    if (bos(g.urun_cinsi)) return Ret{QStringLiteral("ÜRÜN CİNSİ GİRİLMEK ZORUNDADIR."), Alan::Cins};
    if (bos(g.urun_fiyati)) return Ret{QStringLiteral("ALIŞ FİYATI GİRİLMEK ZORUNDADIR."), Alan::Alis};
    if (bos(g.satis_fiyati)) return Ret{QStringLiteral("SATIŞ FİYATI GİRİLMEK ZORUNDADIR."), Alan::Satis};
    if (bos(g.stok_uyari)) return Ret{QStringLiteral("KRİTİK STOK DEĞERİ GİRİLMEK ZORUNDADIR."), Alan::Kritik};
    return std::nullopt;
}

// The values stand in the order of the placeholders in both the insert and the update. The unit is
// third here but sixth in Giris, so a new column has to be placed by the statements and not by the
// struct.
QVariantList degerler(const Giris &g) {
    // SayilariDenetle has passed: every amount reads as a number.
    return {TurkceBuyukHarf(g.kodu),
            TurkceBuyukHarf(g.urun_cinsi),
            g.birimi,
            SayiMetniOku(g.urun_fiyati).value_or(QString()),
            SayiMetniOku(g.satis_fiyati).value_or(QString()),
            stokMetni(g.urun_stok).value_or(QString()),
            SayiMetniOku(g.stok_uyari).value_or(QString())};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const TanimTablosu &Birimler() {
    static const TanimTablosu t(kDosya, QStringLiteral("URUN_BIRIMLER"), QStringLiteral("birimler"));
    return t;
}

// Has to run again whenever one of the four texts changes. A text that is no number leaves its
// amount empty, which is not the same as 0: KritikMi marks such a product, and Ozet skips the sums
// that need the amount.
void Urun::SayilariOku() {
    alis = sayi(urun_fiyati);
    satis = sayi(satis_fiyati);
    stok = sayi(urun_stok);
    uyari = sayi(stok_uyari);
}

QString Urun::AlisGoster() const {
    return alis ? Bicim::Tutar(*alis) : urun_fiyati;
}

QString Urun::SatisGoster() const {
    return satis ? Bicim::Tutar(*satis) : satis_fiyati;
}

Sorgu AramaSorgusu(const QString &aranan, AramaAlani alan) {
    // By name in Turkish order, products of one name in the order they were entered.
    const QString sira = QStringLiteral(" order by urun_cinsi COLLATE TR, otokod");
    // INSTR tells upper from lower case, so the text takes the form in which codes and names are
    // stored: "abi" becomes "ABİ".
    const QString metin = TurkceBuyukHarf(aranan);
    if (metin.isEmpty()) return {kSecim + sira, {}};
    // INSTR finds the text as it is: no character of it is a wildcard.
    if (alan == AramaAlani::KodAd)
        return {kSecim + QStringLiteral(" where INSTR(kodu, ?) > 0 or INSTR(urun_cinsi, ?) > 0") + sira,
                {metin, metin}};
    // The text is bound once for each placeholder; a further column needs a further value.
    return {kSecim + QStringLiteral(" where INSTR(kodu, ?) > 0 or INSTR(urun_cinsi, ?) > 0 or INSTR(birimi, ?) > 0") +
                sira,
            {metin, metin, metin}};
}

// `islev` runs while the rows are still being read, and its product lives only for that call: what
// has to last longer must be copied.
void Listele(const QString &aranan, const std::function<void(const Urun &)> &islev, AramaAlani alan) {
    const Sorgu s = AramaSorgusu(aranan, alan);
    // Read in place: a list of ten thousand products copies each text once.
    Baglanti(kDosya).GezYerinde(s.sql, s.parametreler, [&](const YerindeSatir &r) {
        // The places follow the columns of kSecim; the four amounts start empty and are filled by
        // the next step.
        Urun u{r.metin(0), r.metin(1), r.metin(2), r.metin(3), r.metin(4), r.metin(5), r.metin(6), r.metin(7),
               {},         {},         {},         {}};
        u.SayilariOku();
        islev(u);
    });
}

// At a critical level of 5, a stock of 5 is not marked and 4 is. The two empty tests come first,
// so the comparison only meets real numbers.
bool KritikMi(const Urun &u) {
    return !u.stok || !u.uyari || *u.stok < *u.uyari;
}

// Each row raises the count, whatever its amounts. Bought at 10, sold at 15 with 4 in stock, it
// adds 10, 15, 40 and 60; with an unreadable stock it adds only the 10 and the 15. A negative
// stock lowers the last two sums.
void Ozet::Ekle(const Urun &u) {
    ++sayi;
    if (u.alis)
        alis += *u.alis;
    if (u.satis)
        satis += *u.satis;
    if (u.alis && u.stok)
        stokAlis += *u.alis * *u.stok;
    if (u.satis && u.stok)
        stokSatis += *u.satis * *u.stok;
}

QString Ozet::SayiYazisi() const { return QStringLiteral("Ürün Sayısı: ") + QString::number(sayi); }
QString Ozet::AlisYazisi() const { return QStringLiteral("Alış Fiyat Toplamı: ") + Bicim::Tutar(alis); }
QString Ozet::SatisYazisi() const { return QStringLiteral("Satış Fiyat Toplamı: ") + Bicim::Tutar(satis); }
QString Ozet::StokAlisYazisi() const {
    return QStringLiteral("Stok Alış Fiyat Toplamı: ") + Bicim::Tutar(stokAlis);
}
QString Ozet::StokSatisYazisi() const {
    return QStringLiteral("Stok Satış Fiyat Toplamı: ") + Bicim::Tutar(stokSatis);
}

std::optional<Ret> GirisDenetle(const Giris &g) {
    if (auto r = boslukDenetle(g)) return r;
    const auto alis = kutu(g.urun_fiyati), satis = kutu(g.satis_fiyati);
    if (!alis) return Ret{sayiYok(QStringLiteral("ALIŞ FİYATI")), Alan::Alis};
    if (!satis) return Ret{sayiYok(QStringLiteral("SATIŞ FİYATI")), Alan::Satis};
    if (!kutu(g.stok_uyari)) return Ret{sayiYok(QStringLiteral("KRİTİK STOK DEĞERİ")), Alan::Kritik};
    // Equal prices pass. Both optionals are known to hold a number by now, which the comparison
    // depends on.
    if (*satis < *alis) return Ret{QStringLiteral(" SATIŞ FİYATI ALIŞ FİYATINDAN KÜÇÜK OLAMAZ."), Alan::Satis};
    if (g.birimi.isEmpty()) return Ret{QStringLiteral("BİRİMİ SEÇİNİZ."), Alan::Birim};
    return std::nullopt;
}

// Reads no amount as a number and compares no prices; unreadable amounts are left to
// SayilariDenetle, which runs later in the same save.
std::optional<Ret> DuzenlemeDenetle(const Giris &g) {
    if (auto r = boslukDenetle(g)) return r;
    if (g.birimi.isEmpty()) return Ret{QStringLiteral("BİRİM SEÇMEDİNİZ."), Alan::Birim};
    return std::nullopt;
}

QString StokYokMesaji() {
    return QStringLiteral("STOK BİLGİSİ GİRMEDİNİZ. STOK MİKTARI SIFIR OLARAK DİKKATE ALINACAKTIR.");
}

// Repeats the price tests of GirisDenetle because the edit's own checks lack them. Only the stock
// may carry a sign.
std::optional<Ret> SayilariDenetle(const Giris &g) {
    if (!kutu(g.urun_fiyati)) return Ret{sayiYok(QStringLiteral("ALIŞ FİYATI")), Alan::Alis};
    if (!kutu(g.satis_fiyati)) return Ret{sayiYok(QStringLiteral("SATIŞ FİYATI")), Alan::Satis};
    if (!sayi(g.urun_stok)) return Ret{sayiYok(QStringLiteral("STOK MİKTARI")), Alan::Stok};
    if (!kutu(g.stok_uyari)) return Ret{sayiYok(QStringLiteral("KRİTİK STOK DEĞERİ")), Alan::Kritik};
    return std::nullopt;
}

// Compared here and not in the statement, so that stored codes get the same upper case as the
// typed one. The read visits all rows; after a match `var` only spares further comparisons.
bool UrunKodVArmi(const QString &kod) {
    const QString aranan = TurkceBuyukHarf(kod);
    bool var = false;
    Baglanti(kDosya).Gez(QStringLiteral("select kodu from URUNLER"), {}, [&](const Satir &s) {
        if (!var && TurkceBuyukHarf(s.deger(0)) == aranan) var = true;
    });
    return var;
}

void UrunKaydet(const Giris &g) {
    Baglanti(kDosya).Calistir(QStringLiteral("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, "
                                             "satis_fiyati, urun_stok, stok_uyari) values(?,?,?,?,?,?,?)"),
                              degerler(g));
}

int BilgiDuzenle(const QString &otokod, const Giris &g) {
    QVariantList d = degerler(g);
    // The key goes last, where "where otokod=?" expects it. A result of 0 rows means that no
    // product has this key.
    d << otokod;
    return Baglanti(kDosya).Calistir(QStringLiteral("update URUNLER set kodu=?, urun_cinsi=?, birimi=?, "
                                                    "urun_fiyati=?, satis_fiyati=?, urun_stok=?, stok_uyari=? "
                                                    "where otokod=?"),
                                     d);
}

void UrunSil(const QString &otokod) {
    Baglanti(kDosya).Calistir(QStringLiteral("delete from URUNLER where otokod=?"), {otokod});
}

void ButunUrunleriSil() { Baglanti(kDosya).Calistir(QStringLiteral("delete from URUNLER")); }

// Only computes; storing the result is up to the caller. A blank stock and 5 give 5, a stock of -2
// and 5 give 3. A signed quantity gives nothing, so this cannot be used to take stock off.
std::optional<QString> StokEkle(const QString &stok, const QString &miktar) {
    const auto s = stok.trimmed().isEmpty() ? std::optional<double>(0) : sayi(stok);
    const auto m = kutu(miktar);
    if (!s || !m) return std::nullopt;
    return Bicim::SayiMetni(*s + *m);
}

// The text is rebuilt from the number read, so different spellings of one value are stored alike.
std::optional<QString> SayiMetniOku(const QString &metin) {
    const auto d = kutu(metin);
    if (!d) return std::nullopt;
    return Bicim::SayiMetni(*d);
}

} // namespace Urunler

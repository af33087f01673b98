#include "UyeListesi.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

namespace UyeListesi {

namespace {

// Places in a row's texts: the item text, sub-items 1 to 12, then the age.
enum { KOD = 0, AD = 1, KAYIT = 7, DOGUM = 8, GRUP = 9, MESLEK = 10, ADRES = 11, BAKIYE = 12, YAS = 13 };

// The columns the all-columns search looks in, in the order of its tests;
// never the balance.
constexpr int kAranan[] = {KOD, AD, 2, 3, 4, 5, 6, GRUP, MESLEK, ADRES, KAYIT, DOGUM};
constexpr int kArananSayisi = int(std::size(kAranan));
// Where the single-column searches' columns stand among them.
constexpr int kKodSirasi = 0, kAdSirasi = 1, kAdresSirasi = 9;

constexpr QChar kAyrac(0x1F);

} // namespace

const QStringList &Basliklar() {
    static const QStringList b = {QStringLiteral("ÜYE KODU"),     QStringLiteral("ÜYE ADI SOYADI"),
                                  QStringLiteral("TC KİMLİK NO"), QStringLiteral("EV TELEFONU"),
                                  QStringLiteral("İŞ TELEFONU"),  QStringLiteral("CEP TELEFONU"),
                                  QStringLiteral("E-POSTA"),      QStringLiteral("KAYIT TARİHİ"),
                                  QStringLiteral("DOĞUM TARİHİ"), QStringLiteral("GRUP"),
                                  QStringLiteral("MESLEK"),       QStringLiteral("ADRES"),
                                  QStringLiteral("SON BAKİYESİ"), QStringLiteral("YAŞI")};
    return b;
}

const QStringList &Sutunlar() {
    static const QStringList s = {
        QStringLiteral("manuel_kod"), QStringLiteral("adisoyadi"),    QStringLiteral("tckimlik"),
        QStringLiteral("evtel"),      QStringLiteral("istel"),        QStringLiteral("ceptel"),
        QStringLiteral("email"),      QStringLiteral("kayit_tarihi"), QStringLiteral("dogum_tarihi"),
        QStringLiteral("grup"),       QStringLiteral("meslek"),       QStringLiteral("adres"),
        QStringLiteral("son_bakiye")};
    return s;
}

namespace {

// Whole years from a birth date to `bugun`; nothing for a text that is no date.
std::optional<int> yasYili(QStringView dogumTarihi, const QDate &bugun) {
    if (dogumTarihi.isEmpty()) return std::nullopt;
    const QDate d = Bicim::GunOku(dogumTarihi);
    if (!d.isValid()) return std::nullopt;
    int yil = bugun.year() - d.year();
    if (bugun.month() < d.month() || (bugun.month() == d.month() && bugun.day() < d.day())) --yil;
    return yil;
}

// A short text read from UTF-8 without a heap copy where it is plain ASCII
// (a stored date).
class KisaMetin {
  public:
    QStringView oku(QByteArrayView utf8) {
        if (utf8.size() <= qsizetype(std::size(tampon_)) &&
            std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; })) {
            for (qsizetype i = 0; i < utf8.size(); ++i) tampon_[i] = char16_t(uchar(utf8[i]));
            return QStringView(tampon_, utf8.size());
        }
        uzun_ = QString::fromUtf8(utf8);
        return uzun_;
    }

  private:
    char16_t tampon_[32];
    QString uzun_;
};

} // namespace

QString Yas(QStringView dogumTarihi, const QDate &bugun) {
    const auto yil = yasYili(dogumTarihi, bugun);
    return yil ? QString::number(*yil) : QString();
}

Bakiye BakiyeDurumu(QStringView sonBakiye) {
    if (sonBakiye.isNull()) return Bakiye::Yok;
    const auto d = Bicim::TutarOku(sonBakiye);
    if (!d || *d == 0) return Bakiye::Temiz;
    return *d > 0 ? Bakiye::Borclu : Bakiye::Alacakli;
}

// ---- the members as read ------------------------------------------------------

void Uyeler::Unut() { okundu_ = false; }

void Uyeler::Oku(Baglanti &b, const QDate &bugun) {
    // What tells that the table may have changed: this handle's own writes,
    // the writes of every other connection (SQLite's data version), and the
    // file itself (replaced by a restore or a compaction).
    Surum s;
    s.yol = b.DosyaYolu();
    s.tutamac = b.tutamac();
    s.degisiklik = sqlite3_total_changes(b.tutamac());
    s.veriSurumu = b.Deger(QStringLiteral("PRAGMA data_version")).toLongLong();
    const QFileInfo dosya(s.yol);
    s.boyut = dosya.size();
    s.zaman = dosya.lastModified().toMSecsSinceEpoch();
    s.gun = bugun;
    if (okundu_ && s == surum_) return;

    okundu_ = false;
    satirlar_.clear();
    aramaMetni_.clear();
    sutunBaslari_.clear();

    static const QColor borclu(255, 0, 0), alacakli(0, 0, 192), temiz(0, 192, 0);
    QList<ListeSatiri> okunan;
    // Each name's sort key, one after another: members come in name order by
    // the Turkish alphabet without regard to case (as the database's TR
    // collation orders), members without a name first.
    std::string adlar;
    std::vector<std::uint32_t> adBasi;
    std::vector<bool> adsiz;
    const QString sql = QStringLiteral("select kodu, ") + Sutunlar().join(QStringLiteral(", ")) +
                        QStringLiteral(" from KAYITLAR");
    // The texts go from the engine's buffer straight into each row's block.
    KisaMetin dogum;
    b.GezYerinde(sql, {}, [&](const YerindeSatir &kayit) {
        // Columns: kodu, then the thirteen shown ones in the list's order.
        QByteArrayView hucre[YAS + 1];
        for (int i = 0; i < YAS; ++i) hucre[i] = kayit.utf8(i + 1);
        char yas[16];
        if (const auto yil = yasYili(dogum.oku(hucre[DOGUM]), bugun))
            hucre[YAS] = QByteArrayView(yas, std::to_chars(yas, yas + sizeof yas, *yil).ptr);
        ListeSatiri r(HucreBlogu::Utf8denYap(hucre, YAS + 1), kayit.metin(0));
        const QStringView bakiye = hucre[BAKIYE].isNull() ? QStringView() : r.blok.gorunum(BAKIYE);
        switch (BakiyeDurumu(bakiye)) {
        case Bakiye::Borclu:
            r.renk = borclu;
            r.simge = BorcluSimgesi;
            break;
        case Bakiye::Alacakli:
            r.renk = alacakli;
            r.simge = AlacakliSimgesi;
            break;
        case Bakiye::Temiz:
            r.renk = temiz;
            r.simge = TemizSimgesi;
            break;
        case Bakiye::Yok:
            break;
        }
        adBasi.push_back(std::uint32_t(adlar.size()));
        adsiz.push_back(hucre[AD].isNull());
        TurkceSiraAnahtariEkle(adlar, r.blok.gorunum(AD));
        okunan.append(std::move(r));
    });
    adBasi.push_back(std::uint32_t(adlar.size()));

    // Each name's first bytes as one number decide most comparisons; equal
    // names keep the table's order.
    struct Sira {
        quint64 bas;
        int satir;
    };
    std::vector<Sira> sira(size_t(okunan.size()));
    for (size_t i = 0; i < sira.size(); ++i) {
        quint64 bas = 0;
        const size_t n = std::min<size_t>(7, adBasi[i + 1] - adBasi[i]);
        for (size_t k = 0; k < n; ++k) bas |= quint64(uchar(adlar[adBasi[i] + k])) << (48 - 8 * k);
        // The top byte tells nameless members (first) from named ones.
        sira[i] = {(adsiz[i] ? 0 : quint64(1) << 56) | bas, int(i)};
    }
    std::stable_sort(sira.begin(), sira.end(), [&](const Sira &x, const Sira &y) {
        if (x.bas != y.bas) return x.bas < y.bas;
        const size_t a = size_t(x.satir), c = size_t(y.satir);
        if (adsiz[a] || adsiz[c]) return false;
        return std::string_view(adlar.data() + adBasi[a], adBasi[a + 1] - adBasi[a]) <
               std::string_view(adlar.data() + adBasi[c], adBasi[c + 1] - adBasi[c]);
    });
    satirlar_.reserve(okunan.size());
    for (const Sira &i : sira) satirlar_.append(std::move(okunan[i.satir]));

    surum_ = s;
    okundu_ = true;
}

void Uyeler::AramaMetinleriniYap() {
    aramaMetni_.clear();
    aramaMetni_.reserve(satirlar_.size());
    sutunBaslari_.assign(size_t(satirlar_.size()) * (kArananSayisi + 1), 0);
    QString birlesik;
    for (qsizetype i = 0; i < satirlar_.size(); ++i) {
        const ListeSatiri &m = satirlar_.at(i);
        birlesik.clear();
        std::uint32_t *bas = &sutunBaslari_[size_t(i) * (kArananSayisi + 1)];
        for (int k = 0; k < kArananSayisi; ++k) {
            if (k) birlesik += kAyrac;
            bas[k] = std::uint32_t(birlesik.size());
            birlesik += m.Hucre(kAranan[k]);
        }
        bas[kArananSayisi] = std::uint32_t(birlesik.size()) + 1;
        // The upper case works letter by letter, so the joined text's upper
        // case is the columns' upper cases joined.
        aramaMetni_.append(TurkceBuyukHarf(birlesik));
    }
}

QList<int> Uyeler::Ara(Arama arama, const QString &aranan) {
    QList<int> bulunan;
    if (aranan.isEmpty()) {
        bulunan.resize(satirlar_.size());
        std::iota(bulunan.begin(), bulunan.end(), 0);
        return bulunan;
    }
    if (aramaMetni_.size() != satirlar_.size()) AramaMetinleriniYap();
    const QString metin = TurkceBuyukHarf(aranan);
    // The column that the single-column searches look in; -1 for all of them.
    const int tek = arama == Arama::Ad ? kAdSirasi : arama == Arama::Kod ? kKodSirasi
                                                   : arama == Arama::Adres ? kAdresSirasi
                                                                           : -1;
    // A text holding the separator could match across columns: it is looked
    // for column by column.
    const bool birlikte = tek < 0 && !metin.contains(kAyrac);
    for (qsizetype i = 0; i < aramaMetni_.size(); ++i) {
        const QStringView butun(aramaMetni_.at(i));
        const std::uint32_t *bas = &sutunBaslari_[size_t(i) * (kArananSayisi + 1)];
        auto sutun = [&](int k) { return butun.mid(bas[k], bas[k + 1] - 1 - bas[k]); };
        bool var = false;
        if (birlikte) {
            var = butun.contains(metin);
        } else if (tek >= 0) {
            var = sutun(tek).contains(metin);
        } else {
            for (int k = 0; k < kArananSayisi && !var; ++k) var = sutun(k).contains(metin);
        }
        if (var) bulunan.append(int(i));
    }
    return bulunan;
}

} // namespace UyeListesi

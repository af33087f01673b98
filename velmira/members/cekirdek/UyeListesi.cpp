#include "UyeListesi.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/Paralel.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QFileInfo>
#include <QVarLengthArray>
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

// A day as year, month and day, worked out of the date once.
struct Gun {
    int yil = 0, ay = 0, gun = 0;
    explicit Gun(const QDate &d) { d.getDate(&yil, &ay, &gun); }
};

// Whole years from a birth date to `bugun`; nothing for a text that is no date.
std::optional<int> yasYili(QStringView dogumTarihi, const Gun &bugun) {
    if (dogumTarihi.isEmpty()) return std::nullopt;
    const QDate d = Bicim::GunOku(dogumTarihi);
    if (!d.isValid()) return std::nullopt;
    const Gun dogum(d);
    int yil = bugun.yil - dogum.yil;
    if (bugun.ay < dogum.ay || (bugun.ay == dogum.ay && bugun.gun < dogum.gun)) --yil;
    return yil;
}

// A short text read from UTF-8 into a buffer used again for the next one
// (a stored date, a name, a balance), without a heap copy each time.
class KisaMetin {
  public:
    QStringView oku(QByteArrayView utf8) {
        if (tampon_.size() < utf8.size()) tampon_.resize(utf8.size());
        const QChar *son = HucreBlogu::Utf8Coz(utf8, tampon_.data());
        return QStringView(tampon_.data(), son - tampon_.data());
    }

  private:
    QVarLengthArray<QChar, 64> tampon_;
};

} // namespace

QString Yas(QStringView dogumTarihi, const QDate &bugun) {
    const auto yil = yasYili(dogumTarihi, Gun(bugun));
    return yil ? QString::number(*yil) : QString();
}

Bakiye BakiyeDurumu(QStringView sonBakiye) {
    if (sonBakiye.isNull()) return Bakiye::Yok;
    const auto d = Bicim::TutarOku(sonBakiye);
    if (!d || *d == 0) return Bakiye::Temiz;
    return *d > 0 ? Bakiye::Borclu : Bakiye::Alacakli;
}

namespace {

// More changed members than this are read again with the whole table.
constexpr qsizetype kEnFazlaDegisen = 512;

} // namespace

// ---- the members as read ------------------------------------------------------

void Uyeler::Unut() { okundu_ = false; }

namespace {

// Members' rows made from their records (kodu, then the thirteen shown
// columns in the list's order). A record's texts are kept as read (UTF-8,
// one after another) until its row is made, so that rows made in name order
// lie in memory in that order, as the list and its searches go through them.
class SatirYapici {
  public:
    explicit SatirYapici(const QDate &bugun, qsizetype tahmin = 0) : gunu_(bugun) {
        baytlar_.reserve(size_t(tahmin) * 160);
        hucreler_.reserve(size_t(tahmin) * (YAS + 1));
        simge_.reserve(size_t(tahmin));
        kodu_.reserve(size_t(tahmin));
    }
    // Keeps a record as read; Hazirla then works out what it needs.
    void Ekle(const YerindeSatir &kayit, bool &adsiz, qint64 &kodu) {
        QByteArrayView hucre[YAS];
        for (int c = 0; c < YAS; ++c) {
            hucre[c] = kayit.utf8(c + 1);
            hucreler_.push_back(std::uint32_t(baytlar_.size()));
            baytlar_.append(hucre[c].data(), size_t(hucre[c].size()));
        }
        hucreler_.push_back(std::uint32_t(baytlar_.size()));
        // The key is the table's row number: kept as a number, the tag needs
        // no text of its own and copies with the row for nothing.
        const QByteArrayView kod = kayit.utf8(0);
        kodu = 0;
        std::from_chars(kod.data(), kod.data() + kod.size(), kodu);
        kodu_.push_back(kodu);
        // No balance, no icon; -1: Hazirla works it out of the balance.
        simge_.push_back(hucre[BAKIYE].isNull() ? 0 : -1);
        adsiz = hucre[AD].isNull();
    }
    // The i-th record's icon; appends its name's sort key to `adlar`.
    // Records apart can be prepared on threads of their own.
    void Hazirla(qsizetype i, std::string &adlar) {
        KisaMetin metin;
        if (int &simge = simge_[size_t(i)]; simge < 0) {
            const Bakiye bakiye = BakiyeDurumu(metin.oku(Hucre(i, BAKIYE)));
            simge = bakiye == Bakiye::Borclu     ? BorcluSimgesi
                    : bakiye == Bakiye::Alacakli ? AlacakliSimgesi
                                                 : TemizSimgesi;
        }
        TurkceSiraAnahtariEkle(adlar, metin.oku(Hucre(i, AD)));
    }
    // The row of the i-th record kept, with the age worked out of its birth
    // date. Only reads what the records keep: rows are made on several
    // threads at once.
    ListeSatiri Yap(qsizetype i) const {
        static const QColor renkler[] = {QColor(), QColor(255, 0, 0), QColor(0, 0, 192), QColor(0, 192, 0)};
        QByteArrayView hucre[YAS + 1];
        for (int c = 0; c < YAS; ++c) hucre[c] = Hucre(i, c);
        char yas[16];
        KisaMetin dogum;
        if (const auto yil = yasYili(dogum.oku(hucre[DOGUM]), gunu_))
            hucre[YAS] = QByteArrayView(yas, std::to_chars(yas, yas + sizeof yas, *yil).ptr);
        ListeSatiri r(HucreBlogu::Utf8denYap(hucre, YAS + 1), QVariant(kodu_[size_t(i)]));
        r.simge = simge_[size_t(i)];
        r.renk = renkler[r.simge];
        return r;
    }

  private:
    // The i-th record's cell `c` as read.
    QByteArrayView Hucre(qsizetype i, int c) const {
        const std::uint32_t *b = &hucreler_[size_t(i) * (YAS + 1) + size_t(c)];
        return QByteArrayView(baytlar_.data() + b[0], qsizetype(b[1] - b[0]));
    }
    Gun gunu_;
    std::string baytlar_;
    std::vector<std::uint32_t> hucreler_; // where each record's cells start, and the end
    std::vector<int> simge_;
    std::vector<qint64> kodu_;
};

QString uyeSorgusu() {
    return QStringLiteral("select kodu, ") + Sutunlar().join(QStringLiteral(", ")) + QStringLiteral(" from KAYITLAR");
}

} // namespace

void Uyeler::Bosalt() {
    okundu_ = false;
    satirlar_.clear();
    sira_.clear();
    adlar_.clear();
    aramaMetni_.clear();
    sutunBaslari_.clear();
    ++degisim_;
}

bool Uyeler::Once(const Sira &x, const Sira &y) const {
    if (x.adsiz != y.adsiz) return x.adsiz;
    if (!x.adsiz) {
        const std::string_view a(adlar_.data() + x.adBasi, x.adBoyu), c(adlar_.data() + y.adBasi, y.adBoyu);
        if (a != c) return a < c;
    }
    return x.kodu < y.kodu;
}

void Uyeler::Oku(Baglanti &b, const QDate &bugun) {
    // What tells that the table may have changed: this handle's own writes,
    // the writes of every other connection (SQLite's data version), and the
    // file itself (replaced by a restore or a compaction).
    Surum s;
    s.yol = b.DosyaYolu();
    s.tutamac = b.tutamac();
    s.degisiklik = sqlite3_total_changes(b.tutamac());
    s.veriSurumu = b.Deger(QStringLiteral("PRAGMA data_version")).toLongLong();
    s.sema = b.Deger(QStringLiteral("PRAGMA schema_version")).toLongLong();
    const QFileInfo dosya(s.yol);
    s.boyut = dosya.size();
    s.zaman = dosya.lastModified().toMSecsSinceEpoch();
    s.gun = bugun;
    if (okundu_ && s == surum_) return;

    // Something wrote to the file (this program or another one) while the
    // day and the tables' structure stayed as they were: the log names the
    // members written since the last read, and only they are read again.
    if (okundu_ && isaret_ && s.yol == surum_.yol && s.gun == surum_.gun && s.sema == surum_.sema) {
        if (const auto d = UyeDegisiklikleri::Oku(b, *isaret_, kEnFazlaDegisen)) {
            try {
                if (!d->kodlar.empty()) Yenile(b, bugun, d->kodlar);
            } catch (...) {
                Bosalt();
                throw;
            }
            isaret_ = d->son;
            surum_ = s;
            return;
        }
    }

    const qsizetype oncekiSayi = satirlar_.size();
    Bosalt();
    // A file without the log gets it now; one that cannot take it (read
    // only, another program's lock) is read whole on every change. The place
    // in the log is taken before the rows: a member written in between is
    // then read again next time, never missed.
    isaret_ = UyeDegisiklikleri::SonIsaret(b);
    // Making the log changed the file's structure: not a reason to read again.
    s.sema = b.Deger(QStringLiteral("PRAGMA schema_version")).toLongLong();

    std::vector<Sira> sira;
    sira.reserve(size_t(oncekiSayi));
    // As many rows as the last read had, so that nothing grows while reading.
    SatirYapici yapici(bugun, oncekiSayi);
    b.GezYerinde(uyeSorgusu(), {}, [&](const YerindeSatir &kayit) {
        Sira u;
        yapici.Ekle(kayit, u.adsiz, u.kodu);
        sira.push_back(u);
    });

    // Members come in name order by the Turkish alphabet without regard to
    // case (as the TR collation orders), members without a name
    // first, equal names in the order of their keys (the table's order). Each
    // name's first bytes as two numbers decide most comparisons.
    struct Anahtar {
        quint64 bas[2];
        int satir;
    };
    std::vector<Anahtar> anahtarlar(sira.size());
    // The icons and the names' keys are worked out in pieces on several
    // threads, each piece's keys in a text of its own, joined afterwards in
    // the records' order.
    struct AdParcasi {
        qsizetype ilk = 0, son = 0;
        std::string adlar;
    };
    const std::vector<AdParcasi> parcalar =
        ParcalaTopla<AdParcasi>(qsizetype(sira.size()), 8192, [&](qsizetype ilk, qsizetype son) {
            AdParcasi p{ilk, son, {}};
            p.adlar.reserve(size_t(son - ilk) * 24);
            for (qsizetype i = ilk; i < son; ++i) {
                Sira &u = sira[size_t(i)];
                u.adBasi = std::uint32_t(p.adlar.size());
                yapici.Hazirla(i, p.adlar);
                u.adBoyu = std::uint32_t(p.adlar.size() - u.adBasi);
                // The top byte tells nameless members (first) from named ones.
                quint64 bas[2] = {u.adsiz ? 0 : quint64(1) << 56, 0};
                const size_t n = u.adsiz ? 0 : std::min<size_t>(15, u.adBoyu);
                for (size_t k = 0; k < n; ++k) {
                    const quint64 bayt = uchar(p.adlar[u.adBasi + k]);
                    if (k < 7) bas[0] |= bayt << (48 - 8 * k);
                    else bas[1] |= bayt << (56 - 8 * (k - 7));
                }
                anahtarlar[size_t(i)] = {{bas[0], bas[1]}, int(i)};
            }
            return p;
        });
    for (const AdParcasi &p : parcalar) {
        const auto kaydir = std::uint32_t(adlar_.size());
        adlar_ += p.adlar;
        for (qsizetype i = p.ilk; i < p.son; ++i) sira[size_t(i)].adBasi += kaydir;
    }
    ParalelSirala(anahtarlar.begin(), anahtarlar.end(), [&](const Anahtar &x, const Anahtar &y) {
        if (x.bas[0] != y.bas[0]) return x.bas[0] < y.bas[0];
        if (x.bas[1] != y.bas[1]) return x.bas[1] < y.bas[1];
        return Once(sira[size_t(x.satir)], sira[size_t(y.satir)]);
    });
    // The rows are made (their texts decoded, their ages worked out) in
    // pieces on several threads, each into its own places.
    satirlar_.resize(qsizetype(sira.size()));
    sira_.resize(sira.size());
    ListeSatiri *const satirlar = satirlar_.data();
    Parcala(qsizetype(sira.size()), 8192, [&](qsizetype ilk, qsizetype son) {
        for (qsizetype k = ilk; k < son; ++k) {
            const int i = anahtarlar[size_t(k)].satir;
            satirlar[k] = yapici.Yap(i);
            sira_[size_t(k)] = sira[size_t(i)];
        }
    });

    surum_ = s;
    okundu_ = true;
    ++degisim_;
}

void Uyeler::Yenile(Baglanti &b, const QDate &bugun, const std::vector<qint64> &kodlar) {
    // The changed members as they are now (a deleted one is no longer there).
    QString sql = uyeSorgusu() + QStringLiteral(" where kodu in (");
    QVariantList degerler;
    for (qint64 k : kodlar) {
        sql += degerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        degerler.append(k);
    }
    sql += QLatin1Char(')');
    QList<ListeSatiri> yeniler;
    std::vector<Sira> yeniSira;
    SatirYapici yapici(bugun);
    b.GezYerinde(sql, degerler, [&](const YerindeSatir &kayit) {
        Sira u;
        u.adBasi = std::uint32_t(adlar_.size());
        yapici.Ekle(kayit, u.adsiz, u.kodu);
        yapici.Hazirla(yeniler.size(), adlar_);
        yeniler.append(yapici.Yap(yeniler.size()));
        u.adBoyu = std::uint32_t(adlar_.size() - u.adBasi);
        yeniSira.push_back(u);
    });
    std::vector<int> yeniYer(yeniSira.size());
    std::iota(yeniYer.begin(), yeniYer.end(), 0);
    std::sort(yeniYer.begin(), yeniYer.end(), [&](int x, int y) { return Once(yeniSira[size_t(x)], yeniSira[size_t(y)]); });

    // One pass merges the members kept with the ones read, in name order;
    // the search texts follow when they were made.
    const bool aramaVar = aramaMetni_.size() == satirlar_.size() && !satirlar_.isEmpty();
    QList<ListeSatiri> satirlar;
    std::vector<Sira> sira;
    QList<QString> aramaMetni;
    std::vector<std::uint32_t> baslar;
    const qsizetype n = satirlar_.size() + yeniler.size();
    satirlar.reserve(n);
    sira.reserve(size_t(n));
    if (aramaVar) {
        aramaMetni.reserve(n);
        baslar.reserve(size_t(n) * (kArananSayisi + 1));
    }
    const auto degisti = [&](qint64 kodu) { return std::binary_search(kodlar.begin(), kodlar.end(), kodu); };
    const std::vector<Sira> &eskiSira = sira_;
    // Rows no one else holds move; rows the list on screen shares are copied.
    const bool tekSahip = satirlar_.isDetached();
    QString birlesik;
    std::uint32_t bas[kArananSayisi + 1];
    size_t e = 0, y = 0;
    while (e < eskiSira.size() || y < yeniYer.size()) {
        if (e < eskiSira.size() && degisti(eskiSira[e].kodu)) {
            ++e;
            continue;
        }
        const bool yeni = e == eskiSira.size() ||
                          (y < yeniYer.size() && Once(yeniSira[size_t(yeniYer[y])], eskiSira[e]));
        if (yeni) {
            const int k = yeniYer[y++];
            sira.push_back(yeniSira[size_t(k)]);
            satirlar.append(std::move(yeniler[k]));
            if (aramaVar) {
                aramaMetni.append(AramaMetni(satirlar.constLast(), birlesik, bas));
                baslar.insert(baslar.end(), std::begin(bas), std::end(bas));
            }
        } else {
            sira.push_back(eskiSira[e]);
            if (tekSahip) satirlar.append(std::move(satirlar_[qsizetype(e)]));
            else satirlar.append(std::as_const(satirlar_).at(qsizetype(e)));
            if (aramaVar) {
                aramaMetni.append(std::move(aramaMetni_[qsizetype(e)]));
                const std::uint32_t *eb = &sutunBaslari_[e * (kArananSayisi + 1)];
                baslar.insert(baslar.end(), eb, eb + kArananSayisi + 1);
            }
            ++e;
        }
    }
    satirlar_ = std::move(satirlar);
    sira_ = std::move(sira);
    aramaMetni_ = std::move(aramaMetni);
    sutunBaslari_ = std::move(baslar);
    ++degisim_;
}

QString Uyeler::AramaMetni(const ListeSatiri &m, QString &birlesik, std::uint32_t *bas) {
    birlesik.clear();
    for (int k = 0; k < kArananSayisi; ++k) {
        if (k) birlesik += kAyrac;
        bas[k] = std::uint32_t(birlesik.size());
        birlesik += m.Hucre(kAranan[k]);
    }
    bas[kArananSayisi] = std::uint32_t(birlesik.size()) + 1;
    // The upper case works letter by letter, so the joined text's upper
    // case is the columns' upper cases joined.
    return TurkceBuyukHarf(birlesik);
}

void Uyeler::AramaMetinleriniYap() {
    aramaMetni_.clear();
    aramaMetni_.reserve(satirlar_.size());
    sutunBaslari_.assign(size_t(satirlar_.size()) * (kArananSayisi + 1), 0);
    QString birlesik;
    for (qsizetype i = 0; i < satirlar_.size(); ++i)
        aramaMetni_.append(AramaMetni(satirlar_.at(i), birlesik, &sutunBaslari_[size_t(i) * (kArananSayisi + 1)]));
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

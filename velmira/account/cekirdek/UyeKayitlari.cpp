/*
 * Stores, lists and deletes a member's reminder notes, referrals and laser chart rows, the first
 * two in one database and the chart in another. An insert returns the key of its new row, which is
 * what the delete calls and the chart's update take. Free texts are put in Turkish upper case
 * before they are stored, and the search and the option lookup convert their own input the same
 * way so that both sides agree. Dates are kept as text, so queries that sort or filter by them
 * convert them first. Referral points are text too, and are added up in the same pass that builds
 * the list.
 */
#include "UyeKayitlari.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/SorguSatirlari.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

namespace {
const QString kNotDosyasi = QStringLiteral("uye_notlar.db");
const QString kVeriDosyasi = QStringLiteral("data.db");
} // namespace

// ---- reminder notes -----------------------------------------------------------------------

namespace UyeNotlari {

// The queries read this text back through CDATE and DATEVALUE, for notes and referrals alike, so
// its form must stay one that both can parse.
QString KayitTarihi(const QDate &gun, const QTime &saat) {
    return Bicim::Tarih(gun) + QLatin1Char(' ') + saat.toString(QStringLiteral("HH:mm:ss"));
}

qint64 NotEkle(const Kimlik &kim, const QString &aciklama, const QDate &gun, const QTime &saat) {
    Baglanti b(kNotDosyasi);
    b.Calistir(QStringLiteral("insert into DATA (kisi_kodu, aciklama, tarih, manuel_kodu, adisoyadi, kullanicisi) "
                              "values (?, ?, ?, ?, ?, ?)"),
               {kim.kisiKodu, TurkceBuyukHarf(aciklama), KayitTarihi(gun, saat), kim.manuelKodu, kim.adiSoyadi,
                kim.kullanici});
    // Asked of the connection that ran the insert, straight after it, so that the key belongs to
    // this note.
    return b.SonEklenenKod();
}

int NotSil(const QString &otokod) {
    return Baglanti(kNotDosyasi).Calistir(QStringLiteral("delete from DATA where otokod = ?"), {otokod});
}

// Two notes saved within one second keep the order in which they were saved.
const QString kUyeNotlariSql =
    QStringLiteral("select otokod, aciklama, tarih from DATA where kisi_kodu = ? "
                   "order by CDATE(tarih) desc, otokod desc");

// DATEVALUE compares whole days: a note saved at 18:30 on the last day of the range is still
// listed. Unlike a member's own notes, these run from oldest to newest.
const QString kAralikNotlariSql =
    QStringLiteral("select otokod, manuel_kodu, adisoyadi, aciklama, tarih, kullanicisi from DATA "
                   "where DATEVALUE(tarih) between DATEVALUE(?) and DATEVALUE(?) "
                   "order by CDATE(tarih), otokod");

void UyeninNotlari(const QString &uyeKodu, QList<ListeSatiri> &satirlar) {
    Baglanti b(kNotDosyasi);
    SorguSatirlariniOku(b, kUyeNotlariSql, {uyeKodu}, {}, satirlar);
}

void AralikNotlari(const QDate &ilk, const QDate &son, QList<ListeSatiri> &satirlar) {
    Baglanti b(kNotDosyasi);
    SorguSatirlariniOku(b, kAralikNotlariSql, {Bicim::Tarih(ilk), Bicim::Tarih(son)}, {}, satirlar);
}

} // namespace UyeNotlari

// ---- referrals ----------------------------------------------------------------------------

namespace Referanslar {

// Accepts digits with at most one decimal comma. A sign, a blank or a dot is refused, so "1.250"
// gives no value instead of being read as 1,25 or 1250.
std::optional<double> PuanDegeri(const QString &metin) {
    int virgul = 0, rakam = 0;
    for (QChar c : metin) {
        if (c == QLatin1Char(','))
            ++virgul;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++rakam;
        else
            return std::nullopt;
    }
    // Stops an empty text and a lone comma, neither of which holds a digit.
    if (virgul > 1 || rakam == 0)
        return std::nullopt;
    QString nokta = metin;
    nokta.replace(QLatin1Char(','), QLatin1Char('.'));
    // A comma typed last is tolerated: "12," becomes "12." and then "12".
    if (nokta.endsWith(QLatin1Char('.')))
        nokta.chop(1);
    bool tamam = false;
    const double d = nokta.toDouble(&tamam);
    return tamam ? std::optional<double>(d) : std::nullopt;
}

// Blanks around a stored value are trimmed first because PuanDegeri refuses them. A text that is
// no number adds 0, so one odd row does not spoil the total.
double PuanKatkisi(const QString &saklanan) { return PuanDegeri(saklanan.trimmed()).value_or(0); }

qint64 Ekle(const UyeNotlari::Kimlik &kim, const Referans &r, const QDate &gun, const QTime &saat) {
    Baglanti b(kNotDosyasi);
    // An empty point text is stored as "0". Any other text goes in as given, without a check by
    // PuanDegeri here, and so do the referred person's name and number.
    b.Calistir(QStringLiteral("insert into REFERANSLAR (kisi_kodu, aciklama, tarih, manuel_kodu, adisoyadi, "
                              "kullanicisi, refadi, refcep, refpuan) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {kim.kisiKodu, TurkceBuyukHarf(r.aciklama), UyeNotlari::KayitTarihi(gun, saat), kim.manuelKodu,
                kim.adiSoyadi, kim.kullanici, r.adi, r.cep, r.puan.isEmpty() ? QStringLiteral("0") : r.puan});
    return b.SonEklenenKod();
}

int Sil(const QString &otokod) {
    return Baglanti(kNotDosyasi).Calistir(QStringLiteral("delete from REFERANSLAR where otokod = ?"), {otokod});
}

const QString kUyeReferanslariSql =
    QStringLiteral("select otokod, refadi, refcep, refpuan, aciklama, tarih from REFERANSLAR "
                   "where kisi_kodu = ? order by CDATE(tarih) desc, otokod desc");

UyeninReferanslari UyeReferanslari(const QString &uyeKodu) {
    UyeninReferanslari r;
    Baglanti b(kNotDosyasi);
    // The row builder leaves the key out of the visible cells and keeps it as the row's tag, and
    // adds the points to the total as each row passes.
    SorguSatirlariniOku(
        b, kUyeReferanslariSql, {uyeKodu},
        [&r](const Satir &k, ListeSatiri &s) {
            s.metinler = {k[QStringLiteral("refadi")], k[QStringLiteral("refcep")], k[QStringLiteral("refpuan")],
                          k[QStringLiteral("aciklama")], k[QStringLiteral("tarih")]};
            s.etiket = k[QStringLiteral("otokod")];
            r.puanToplami += PuanKatkisi(k[QStringLiteral("refpuan")]);
        },
        r.satirlar);
    return r;
}

// An empty search gives "%%", which matches any text, so the whole list comes back.
QString AramaDeseni(const QString &metin) {
    return QLatin1Char('%') + TurkceBuyukHarf(metin) + QLatin1Char('%');
}

// LIKE compares by Turkish letters without regard to case (the data layer's
// own LIKE).
const QString kAramaSql = QStringLiteral(
    "select otokod, manuel_kodu, adisoyadi, refadi, refcep, aciklama, refpuan, kullanicisi, tarih "
    "from REFERANSLAR where adisoyadi like ?1 or refadi like ?1 or refcep like ?1 or aciklama like ?1 "
    "or kullanicisi like ?1 order by adisoyadi COLLATE TR, otokod");

Liste Ara(const QString &metin) {
    // The rows go from the engine's buffers straight into the list's blocks:
    // a large salon's list is tens of thousands of them.
    const QString &sql = kAramaSql;
    constexpr int kHucre = 8;
    // Index among the cells, not the selected columns: otokod is column 0 and is no cell, so
    // refpuan, column 6, is cell 5. Changing the select list means changing this too.
    constexpr int kPuan = 5;
    Liste l;
    // One buffer per cell, because several cells of a row may need joining and their views must
    // all stay valid until the row's block is built.
    QByteArray tekSatir[kHucre];
    Baglanti(kNotDosyasi).GezYerinde(sql, {AramaDeseni(metin)}, [&](const YerindeSatir &k) {
        QByteArrayView hucre[kHucre];
        for (int i = 0; i < kHucre; ++i) {
            hucre[i] = k.utf8(i + 1);
            // A text typed over several lines shows on one: CR LF, CR and LF
            // each become one blank.
            if (hucre[i].contains('\n') || hucre[i].contains('\r')) {
                tekSatir[i] = hucre[i].toByteArray();
                // CR LF has to go first; replaced one by one, the pair would leave two blanks.
                tekSatir[i].replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
                hucre[i] = tekSatir[i];
            }
        }
        l.toplamPuan += PuanKatkisi(QString::fromUtf8(hucre[kPuan]));
        l.satirlar.append(ListeSatiri(HucreBlogu::Utf8denYap(hucre, kHucre), k.metin(0)));
    });
    return l;
}

} // namespace Referanslar

// ---- laser-epilation chart ---------------------------------------------------------------------

namespace LazerCetveli {

// The order is a contract: callers pass their values by these positions, and kTarih and the
// upper-case choices in Ekle and Guncelle count on them. The names also build the insert, update
// and select statements.
const QStringList &Sutunlar() {
    static const QStringList s{"dosyano",   "adisoyadi", "cinsiyet",   "adres",      "uygbolgesi", "uygadi",
                               "deritipi",  "uygdalgaboyu", "uygyapkod", "tarih",    "tededalan",  "tedavituru",
                               "atisgns",   "spotgns",   "jcm2",       "atisno",     "eknotlar"};
    return s;
}

namespace {
constexpr int kTarih = 9;
QVariantList degerListesi(const QStringList &degerler, const std::function<bool(int)> &buyukMu) {
    QVariantList l;
    for (int i = 0; i < kSutunSayisi; ++i) {
        // A list that is too short yields empty texts for the rest, and surplus values are
        // ignored, so the number of values matches the placeholders.
        const QString d = degerler.value(i);
        l << (buyukMu(i) ? TurkceBuyukHarf(d) : d);
    }
    return l;
}
} // namespace

qint64 Ekle(const QString &accessKodu, const QStringList &degerler) {
    QVariantList l{accessKodu};
    // Everything but the date is upper-cased. The member's code stands in front as it is, since
    // Sutunlar() does not contain access_kodu.
    l += degerListesi(degerler, [](int i) { return i != kTarih; });
    Baglanti b(kVeriDosyasi);
    // The first "?" is for access_kodu, followed by one for each chart column.
    b.Calistir(QStringLiteral("insert into LAZERCETVEL (access_kodu, %1) values (?%2)")
                   .arg(Sutunlar().join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(kSutunSayisi)),
               l);
    return b.SonEklenenKod();
}

int Guncelle(const QString &otokod, const QStringList &degerler) {
    // Name, address and region (1, 3, 4) and the session values (10 to 16).
    QVariantList l = degerListesi(degerler, [](int i) { return i == 1 || i == 3 || i == 4 || i >= 10; });
    QStringList atamalar;
    for (const QString &s : Sutunlar())
        atamalar << s + QStringLiteral(" = ?");
    // The key comes last because its placeholder follows all the assignments. Every chart column
    // is rewritten, so the caller must pass the unchanged values as well.
    l << otokod;
    return Baglanti(kVeriDosyasi)
        .Calistir(QStringLiteral("update LAZERCETVEL set %1 where otokod = ?").arg(atamalar.join(QStringLiteral(", "))),
                  l);
}

int Sil(const QString &otokod) {
    return Baglanti(kVeriDosyasi).Calistir(QStringLiteral("delete from LAZERCETVEL where otokod = ?"), {otokod});
}

// Built at start-up, which works because Sutunlar() creates its list on the first call.
const QString kUyeSatirlariSql =
    QStringLiteral("select otokod, %1 from LAZERCETVEL where access_kodu = ? order by CDATE(tarih), otokod")
        .arg(Sutunlar().join(QStringLiteral(", ")));

QList<ListeSatiri> UyeSatirlari(const QString &uyeKodu) {
    QList<ListeSatiri> satirlar;
    Baglanti b(kVeriDosyasi);
    SorguSatirlariniOku(b, kUyeSatirlariSql, {uyeKodu}, {}, satirlar);
    return satirlar;
}

// Finds the option a stored text came from, although Ekle stored it in upper case: "ERKEK" finds
// "Erkek". The first match wins, and -1 means that no option fits.
int SecenekBul(const QStringList &secenekler, const QString &saklanan) {
    const QString aranan = TurkceBuyukHarf(saklanan);
    for (int i = 0; i < secenekler.size(); ++i)
        if (TurkceBuyukHarf(secenekler[i]) == aranan)
            return i;
    return -1;
}

} // namespace LazerCetveli

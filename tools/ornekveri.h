/*
 * Generates salon data from a seeded random stream and writes it into several databases. Uret
 * fills the definition lists, then writes each member together with ledger rows, balance and
 * appointments, and finally hands its stream and counters to NotlariUret for notes, referrals and
 * laser-chart rows. PersonelUret and UrunleriUret work on their own, each starting a fresh stream
 * from its seed. Within a stream the order of draws decides the data, so an added or removed draw
 * changes what follows it. Dates are counted from the current day, so the same seed gives other
 * dates on another day.
 */
#pragma once
// A large, realistic salon for benchmarks and for looking at the windows:
// members with Turkish names, phones, dates, groups and professions, their
// ledger rows with the stored balance, and appointments around today. Written
// through the data layer into the program folder the data layer points at.
#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

namespace OrnekVeri {

// Negative counts for notes and referrals mean "work it out from the members", while 0 means none.
// With hareketler off, the ledger, appointment, note, referral and chart sizes have no effect.
struct Secenekler {
    int uyeSayisi = 500;
    quint32 tohum = 2024;
    bool temizle = false;   // empty the member, ledger and appointment tables first
    bool hareketler = true; // ledger rows and appointments beside the members
    // Sizes of the ledger: with cariSatiri set, exactly that many ledger rows
    // shared out among the members (instead of 0 to 5 treatments each), of
    // which the first member gets buyukUyeSatiri, of every kind, with some
    // product sales.
    int cariSatiri = 0;
    // Counts as part of cariSatiri, not on top of it, and is read only when cariSatiri is above
    // zero. It should not exceed cariSatiri, since the other members share the difference.
    int buyukUyeSatiri = 0;
    // With randevuSayisi set, exactly that many appointments shared out among
    // the members over the half-year either side of today (instead of one or
    // two for about a third of the members within a month either side).
    int randevuSayisi = 0;
    // Reminder notes and referrals shared out among the members (-1: a share
    // of the member count); the member with buyukUyeSatiri rows also gets
    // buyukUyeNotu notes and as many laser-chart rows.
    int notSayisi = -1;
    // With -1, 500 members give 500 * 2 / 5 = 200 notes and 500 / 5 = 100 referrals. The base is
    // the number of rows in the member table, including those of earlier runs.
    int referansSayisi = -1;
    // These notes come on top of notSayisi: 200 shared notes and a large member make 250 in the
    // summary.
    int buyukUyeNotu = 50;
};

// Counts the rows written by this run, not the rows in the tables. The key stays empty when no
// large member was asked for, and NotlariUret uses that to decide whether to write the extra notes
// and the chart.
struct Ozet {
    int uye = 0, cari = 0, randevu = 0, satis = 0, not_ = 0, referans = 0, cetvel = 0;
    QString buyukUyeKodu; // the key of the member with buyukUyeSatiri rows
};

namespace ayrinti {

// This list and the ones below are built on the first call and then shared by reference. None may
// be empty, because Zar::sec takes an element without checking.
inline const QStringList &kadinAdlari() {
    static const QStringList l = {
        "Ayşe",   "Fatma",  "Emine", "Hatice", "Zeynep", "Elif",  "Meryem",  "Şerife", "Zehra", "Sultan",
        "Hanife", "Merve",  "Özlem", "Esra",   "Büşra",  "Gül",   "Yasemin", "Derya",  "Ebru",  "Işıl",
        "İpek",   "Çiğdem", "Gökçe", "Şule",   "Ümran",  "Nur",   "Dilek",   "Sevgi",  "Tuğba", "Aslı",
        "Damla",  "Ece",    "Irmak", "Gizem",  "Sibel",  "Pınar", "Öykü",    "Cansu",  "Buket", "Nazlı"};
    return l;
}
inline const QStringList &erkekAdlari() {
    static const QStringList l = {"Mehmet", "Mustafa", "Ahmet",  "Ali",   "Hüseyin", "Hasan", "İbrahim",
                                  "İsmail", "Osman",   "Yusuf",  "Murat", "Ömer",    "Emre",  "Burak",
                                  "Çağrı",  "Oğuz",    "Serkan", "Uğur",  "Kağan",   "Tolga"};
    return l;
}
inline const QStringList &soyadlari() {
    static const QStringList l = {"Yılmaz", "Kaya",    "Demir",   "Şahin",   "Çelik", "Yıldız",  "Yıldırım",
                                  "Öztürk", "Aydın",   "Özdemir", "Arslan",  "Doğan", "Kılıç",   "Aslan",
                                  "Çetin",  "Kara",    "Koç",     "Kurt",    "Özkan", "Şimşek",  "Polat",
                                  "Öz",     "Korkmaz", "Çakır",   "Erdoğan", "Yavuz", "Can",     "Acar",
                                  "Şen",    "Aktaş",   "Güler",   "Yalçın",  "Güneş", "Bozkurt", "Bulut",
                                  "Keskin", "Ünal",    "Turan",   "Gül",     "Özer",  "İnce",    "Işık",
                                  "Uçar",   "Ekinci",  "Sarı",    "Tekin",   "Ağca",  "Çınar"};
    return l;
}
// Used twice: to fill an empty definition table and to draw the members' values. The draw uses
// this list and not the table, so a salon with its own groups still gets members with these texts.
inline const QStringList &gruplar() {
    static const QStringList l = {"GENEL", "VIP", "ÖĞRENCİ", "KURUMSAL", "PAKET ÜYE", "İNDİRİMLİ"};
    return l;
}
inline const QStringList &meslekler() {
    static const QStringList l = {"ÖĞRETMEN",   "MÜHENDİS",  "DOKTOR",  "HEMŞİRE",        "AVUKAT",
                                  "MUHASEBECİ", "EV HANIMI", "ÖĞRENCİ", "SERBEST MESLEK", "BANKACI",
                                  "ECZACI",     "MİMAR",     "MEMUR",   "ESNAF",          "EMEKLİ",
                                  "GRAFİKER",   "AŞÇI",      "KUAFÖR"};
    return l;
}
inline const QStringList &ilceler() {
    static const QStringList l = {"Kadıköy/İSTANBUL", "Beşiktaş/İSTANBUL", "Şişli/İSTANBUL",
                                  "Üsküdar/İSTANBUL", "Bakırköy/İSTANBUL", "Çankaya/ANKARA",
                                  "Keçiören/ANKARA",  "Karşıyaka/İZMİR",   "Bornova/İZMİR",
                                  "Nilüfer/BURSA",    "Muratpaşa/ANTALYA", "Seyhan/ADANA"};
    return l;
}
inline const QStringList &mahalleler() {
    static const QStringList l = {"Cumhuriyet", "Atatürk", "Fatih",        "Yenişehir",
                                  "Gülbahçe",   "Çamlık",  "Bahçelievler", "Esentepe",
                                  "Göztepe",    "Ihlamur", "Köşk",         "Şirinevler"};
    return l;
}
inline const QStringList &sokaklar() {
    static const QStringList l = {"Lale",  "Menekşe", "Papatya",  "Gül",    "Çınar",  "Ihlamur",
                                  "Söğüt", "Zambak",  "Karanfil", "Nergis", "Orkide", "Şebboy"};
    return l;
}
// The price stored with a treatment in the definitions is drawn apart from the prices in the
// ledger and the appointments, so the two need not agree.
inline const QStringList &uygulamalar() {
    static const QStringList l = {
        "LAZER EPİLASYON", "CİLT BAKIMI",      "KALICI MAKYAJ", "MANİKÜR", "PEDİKÜR",
        "KAŞ ALIMI",       "BÖLGESEL İNCELME", "SAÇ BAKIMI",    "AĞDA",    "MASAJ"};
    return l;
}
inline const QStringList &bolgeler() {
    static const QStringList l = {"YÜZ", "KOL", "BACAK", "KOLTUK ALTI", "SIRT", "GÖBEK", "TÜM VÜCUT"};
    return l;
}
inline const QStringList &estetisyenler() {
    static const QStringList l = {"SEDA ÖZGÜR", "GÜLŞEN ARI", "MELİS ÇAKIR", "İREM TAŞ"};
    return l;
}
inline const QStringList &seanslar() {
    static const QStringList l = {"1. SEANS", "2. SEANS", "3. SEANS", "4. SEANS", "5. SEANS", "6. SEANS"};
    return l;
}
// Past appointments draw from the whole list. Appointments from today on use the text BEKLİYOR
// written out in Uret, so a change to that entry has to be made there as well.
inline const QStringList &randevuDurumlari() {
    static const QStringList l = {"BEKLİYOR", "GELDİ", "GELMEDİ", "İPTAL"};
    return l;
}

// Lower-case Latin letters for e-mail addresses.
inline QString ePostaParcasi(const QString &s) {
    QString o;
    // Lowering first means only the small Turkish letters need a case. "Çiğdem" becomes "cigdem".
    for (QChar c : s.toLower()) {
        switch (c.unicode()) {
        case u'ç':
            o += 'c';
            break;
        case u'ğ':
            o += 'g';
            break;
        case u'ı':
            o += 'i';
            break;
        case u'i':
            o += 'i';
            break;
        case u'ö':
            o += 'o';
            break;
        case u'ş':
            o += 's';
            break;
        case u'ü':
            o += 'u';
            break;
        default:
            // Only plain ASCII letters pass. Spaces, digits and a combining dot that lowering İ
            // may leave behind are dropped, so a text without usable letters gives an empty
            // result.
            if (c.unicode() < 128 && c.isLetter())
                o += c;
            break;
        }
    }
    return o;
}

// Wraps one seeded generator so that all draws of a run come from a single sequence. It is passed
// by reference; a copy would repeat the same numbers.
class Zar {
  public:
    explicit Zar(quint32 tohum) : r_(tohum) {}
    // bounded excludes its upper limit, hence the + 1: arasi(9, 19) asks for 0 to 10 and returns 9
    // to 19. b must not be below a, because the width is converted to an unsigned number.
    int arasi(int a, int b) { return a + int(r_.bounded(quint32(b - a + 1))); } // a..b
    // generateDouble stays below 1, so p = 0 is never true and p = 1 is always true.
    bool olasilik(double p) { return r_.generateDouble() < p; }
    // Returns a reference into the list. With a list written in the call, as in sec({"30", "32"}),
    // that list dies at the end of the full expression, so the text must be used or copied there.
    const QString &sec(const QStringList &l) { return l.at(arasi(0, int(l.size()) - 1)); }
    // Builds text rather than a number so that leading zeros survive: three digits can be "007".
    QString rakamlar(int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('0' + arasi(0, 9));
        return s;
    }

  private:
    QRandomGenerator r_;
};

// Fills a definition table only while it is empty, so a salon's own entries are kept and a second
// run adds no duplicates. Table and column names cannot be bound as parameters and are pasted into
// the SQL, so they must be fixed names from the code; the values are bound.
inline void tanimDoldur(Baglanti &t, const QString &tablo, const QString &sutun,
                        const QStringList &degerler) {
    if (t.Deger(QStringLiteral("select count(*) from %1").arg(tablo)) != QLatin1String("0"))
        return;
    for (const QString &d : degerler)
        t.Calistir(QStringLiteral("insert into %1(%2) values(?)").arg(tablo, sutun), {d});
}

} // namespace ayrinti

// Reminder notes, referrals and laser-chart rows of the members written so far.
inline void NotlariUret(const Secenekler &s, ayrinti::Zar &z, Ozet &ozet) {
    using namespace ayrinti;
    struct Kisi {
        QString kodu, manuel, ad, cep, adres;
    };
    // Reads the whole member table, so members of earlier runs can receive notes and referrals
    // too. Uret calls this after its own writing block has ended.
    QList<Kisi> kisiler;
    Baglanti(QStringLiteral("musteriler.db"))
        .Gez(QStringLiteral("select kodu, manuel_kod, adisoyadi, ceptel, adres from KAYITLAR"), {},
             [&](const Satir &r) { kisiler.append({r.deger(0), r.deger(1), r.deger(2), r.deger(3), r.deger(4)}); });
    // The draws below pick an index from 0 to uye - 1, which needs at least one member.
    if (kisiler.isEmpty())
        return;
    const int uye = int(kisiler.size());
    const int notSayisi = s.notSayisi >= 0 ? s.notSayisi : uye * 2 / 5;
    const int referansSayisi = s.referansSayisi >= 0 ? s.referansSayisi : uye / 5;
    const QDate bugun = QDate::currentDate();
    const QStringList notlar{"KONTROL RANDEVUSU İÇİN ARANACAK", "KAMPANYA BİLGİSİ VERİLECEK",
                             "PAKET BİTİMİ HATIRLATILACAK", "DOĞUM GÜNÜ İNDİRİMİ", "ÖDEME HATIRLATMASI",
                             "CİLT BAKIMI ÖNERİLECEK"};
    // Adds a drawn time between 09:00 and 19:59 to the day, padded to two digits: 9 and 5 give "
    // 09:05:00".
    auto an = [&](const QDate &gun) {
        return Bicim::Tarih(gun) + QStringLiteral(" %1:%2:00")
                                       .arg(z.arasi(9, 19), 2, 10, QLatin1Char('0'))
                                       .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'));
    };
    Baglanti n(QStringLiteral("uye_notlar.db"));
    n.Islem([&] {
        if (s.temizle) {
            n.Calistir(QStringLiteral("delete from DATA"));
            n.Calistir(QStringLiteral("delete from REFERANSLAR"));
        }
        // Prepared once and run again for each note, with the member's code and name copied into
        // the row.
        HazirDeyim notEkle(n, QStringLiteral("insert into DATA(kisi_kodu, aciklama, tarih, manuel_kodu, adisoyadi, "
                                             "kullanicisi) values(?,?,?,?,?,?)"));
        // The day lies between a year ago and 60 days ahead, so the reminders include both past
        // and coming ones.
        auto notYaz = [&](const Kisi &k) {
            notEkle.Calistir({k.kodu, z.sec(notlar), an(bugun.addDays(z.arasi(-365, 60))), k.manuel, k.ad,
                              QStringLiteral("ADMIN")});
            ++ozet.not_;
        };
        // Members are drawn with repetition: one may get several notes and another none.
        for (int i = 0; i < notSayisi; ++i)
            notYaz(kisiler[z.arasi(0, uye - 1)]);
        // The large member is found by key, since the table may hold older members before it.
        if (!ozet.buyukUyeKodu.isEmpty())
            for (const Kisi &k : kisiler)
                if (k.kodu == ozet.buyukUyeKodu)
                    for (int i = 0; i < s.buyukUyeNotu; ++i)
                        notYaz(k);
        HazirDeyim refEkle(n, QStringLiteral("insert into REFERANSLAR(kisi_kodu, aciklama, tarih, manuel_kodu, "
                                             "adisoyadi, kullanicisi, refadi, refcep, refpuan) "
                                             "values(?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < referansSayisi; ++i) {
            const Kisi &k = kisiler[z.arasi(0, uye - 1)];
            // The referred person is an invented name and is not looked up among the members.
            const QString getirilen = z.sec(kadinAdlari()) + QLatin1Char(' ') + z.sec(soyadlari());
            // Half the rows carry a remark. The points are text: about three in ten have a decimal
            // comma, such as "7,5", and the rest are whole numbers from 1 to 50. "053" and eight
            // digits make an 11-digit phone number.
            refEkle.Calistir({k.kodu, z.olasilik(0.5) ? QStringLiteral("ARKADAŞI") : QString(),
                              an(bugun.addDays(-z.arasi(0, 730))), k.manuel, k.ad, QStringLiteral("ADMIN"),
                              getirilen, QStringLiteral("053") + z.rakamlar(8),
                              z.olasilik(0.3) ? QStringLiteral("%1,5").arg(z.arasi(1, 20))
                                              : QString::number(z.arasi(1, 50))});
            ++ozet.referans;
        }
    });
    // The laser chart belongs to the large member alone. Without one, LAZERCETVEL is not touched,
    // not even with temizle.
    if (ozet.buyukUyeKodu.isEmpty())
        return;
    Baglanti d(QStringLiteral("data.db"));
    d.Islem([&] {
        if (s.temizle)
            d.Calistir(QStringLiteral("delete from LAZERCETVEL"));
        // Points into kisiler, which no longer changes, so the address stays valid. It remains
        // null if the key is not found, and the loop below then writes nothing.
        const Kisi *k = nullptr;
        for (const Kisi &x : kisiler)
            if (x.kodu == ozet.buyukUyeKodu)
                k = &x;
        HazirDeyim ekle(d, QStringLiteral("insert into LAZERCETVEL(access_kodu, dosyano, adisoyadi, cinsiyet, adres, "
                                          "uygbolgesi, uygadi, deritipi, uygdalgaboyu, uygyapkod, tarih, tededalan, "
                                          "tedavituru, atisgns, spotgns, jcm2, atisno, eknotlar) "
                                          "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < s.buyukUyeNotu && k; ++i) {
            // Sessions are 21 days apart, oldest first: with 50 rows the first is 1050 days ago
            // and the last 21 days ago.
            ekle.Calistir({k->kodu, QStringLiteral("L-") + k->manuel, TurkceBuyukHarf(k->ad), QStringLiteral("BAYAN"),
                           TurkceBuyukHarf(k->adres), z.sec(bolgeler()), QStringLiteral("LAZER EPİLASYON"),
                           QStringLiteral("III"), z.olasilik(0.5) ? QStringLiteral("755 NM") : QStringLiteral("1064 NM"),
                           QStringLiteral("D-1"), Bicim::Tarih(bugun.addDays(-21 * (s.buyukUyeNotu - i))),
                           z.sec(bolgeler()), QStringLiteral("TAM"), QString::number(z.arasi(10, 20)),
                           QString::number(z.arasi(8, 18)), QString::number(z.arasi(10, 40)),
                           QString::number(z.arasi(200, 1500)), QStringLiteral("SORUNSUZ")});
            ++ozet.cetvel;
        }
    });
}

// Writes the salon and returns the counts. The order matters: clearing comes before the highest
// member number is read, a member is inserted before the rows that need its key, the balance is
// stored after the ledger rows, and the notes come last because they read the finished member
// table.
inline Ozet Uret(const Secenekler &s) {
    using namespace ayrinti;
    Zar z(s.tohum);
    Ozet ozet;
    // Taken once, so that all members, ledger rows and appointments of a run agree on what is
    // past.
    const QDate bugun = QDate::currentDate();

    {
        Baglanti t(QStringLiteral("tanimlar.db"));
        t.Islem([&] {
            tanimDoldur(t, QStringLiteral("GRUPLAR"), QStringLiteral("grup_adi"), gruplar());
            tanimDoldur(t, QStringLiteral("MESLEKLER"), QStringLiteral("meslek_adi"), meslekler());
            tanimDoldur(t, QStringLiteral("BOLGELER"), QStringLiteral("bolge_adi"), bolgeler());
            tanimDoldur(t, QStringLiteral("ESTETISYENLER"), QStringLiteral("estetisyen_adi"),
                        estetisyenler());
            tanimDoldur(t, QStringLiteral("SEANSLAR"), QStringLiteral("seans_adi"), seanslar());
            tanimDoldur(t, QStringLiteral("RANDEVULAR"), QStringLiteral("randevu_adi"), randevuDurumlari());
            // This table also needs a price, so tanimDoldur cannot fill it. The prices run from
            // 100 to 1500 in steps of 50. They are drawn only while the table is empty, so a first
            // run and a later one with the same seed go on from different points of the stream.
            if (t.Deger(QStringLiteral("select count(*) from UYGULAMALAR")) == QLatin1String("0"))
                for (const QString &u : uygulamalar())
                    t.Calistir(
                        QStringLiteral("insert into UYGULAMALAR(uygulama_adi, uygulama_fiyati) values(?, ?)"),
                        {u, Bicim::Tutar(50.0 * z.arasi(2, 30))});
        });
    }

    {
        // A salon name for the windows' captions, unless one is set.
        Baglanti p(QStringLiteral("parola.db"));
        // ifnull makes a missing name count as an empty one. As an update, this changes rows that
        // exist and does not add one.
        p.Calistir(QStringLiteral("update FIRMA_ADI set firma = ? where ifnull(firma, '') = ''"),
                   {QStringLiteral("Işıltı Güzellik Merkezi")});
    }

    Baglanti m(QStringLiteral("musteriler.db"));
    Baglanti d(QStringLiteral("data.db"));
    if (s.temizle) {
        m.Calistir(QStringLiteral("delete from KAYITLAR"));
        d.Calistir(QStringLiteral("delete from CARIKART"));
        d.Calistir(QStringLiteral("delete from RANDEVULAR"));
    }
    // The cast compares the numbers as numbers; as text, 99 would rank above 100. Text that is no
    // number converts to 0, so an empty table starts numbering at 1.
    qint64 kod =
        m.Deger(QStringLiteral("select max(cast(manuel_kod as integer)) from KAYITLAR")).toLongLong();

    m.Islem([&] {
        // Compiled once: the member table's triggers make each compile dear.
        HazirDeyim uyeEkle(m, QStringLiteral(
                                  "insert into KAYITLAR(manuel_kod, adisoyadi, tckimlik, evtel, istel, ceptel, "
                                  "email, kayit_tarihi, dogum_tarihi, grup, meslek, adres, son_bakiye) "
                                  "values(?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        // A separate statement because the balance is known only after the ledger rows, and those
        // need the key that the insert creates.
        HazirDeyim bakiyeYaz(m, QStringLiteral("update KAYITLAR set son_bakiye = ? where kodu = ?"));
        // The members and their ledger are in two databases, so the loop runs inside a block of
        // each.
        d.Islem([&] {
            for (int i = 0; i < s.uyeSayisi; ++i) {
                // Decides which name list is used, for the first name as well as for a possible
                // second one.
                const bool kadin = z.olasilik(0.85);
                QString ad = z.sec(kadin ? kadinAdlari() : erkekAdlari());
                if (z.olasilik(0.15))
                    ad += QLatin1Char(' ') + z.sec(kadin ? kadinAdlari() : erkekAdlari());
                const QString soyad = z.sec(soyadlari());
                // Only the stored name is in capitals. ad and soyad keep their mixed case for the
                // e-mail address below.
                const QString adSoyad = TurkceBuyukHarf(ad + QLatin1Char(' ') + soyad);
                const QString manuel = QString::number(++kod);
                // Counting 0 to 364 days from 1 January gives a valid date in any year, with no
                // need to know month lengths.
                const QDate dogum = QDate(z.arasi(1955, 2008), 1, 1).addDays(z.arasi(0, 364));
                const QDate kayit = bugun.addDays(-z.arasi(0, 8 * 365));
                // Eleven digits, the first never 0. The digits are random and no check digits are
                // computed.
                const QString tc = QString::number(z.arasi(1, 9)) + z.rakamlar(10);
                // Kept in a variable because the appointments store the same number again.
                const QString cep = QStringLiteral("05%1 %2 %3 %4")
                                        .arg(z.sec({"30", "32", "33", "35", "42", "44", "05", "52", "55"}))
                                        .arg(z.rakamlar(3), z.rakamlar(2), z.rakamlar(2));
                const QString ev = z.olasilik(0.5) ? QStringLiteral("0%1 %2 %3 %4")
                                                         .arg(z.sec({"212", "216", "312", "232", "224"}))
                                                         .arg(z.rakamlar(3), z.rakamlar(2), z.rakamlar(2))
                                                   : QString();
                const QString is =
                    z.olasilik(0.25)
                        ? QStringLiteral("0212 %1 %2 %3").arg(z.rakamlar(3), z.rakamlar(2), z.rakamlar(2))
                        : QString();
                // Uses only the first given name, even when a second was added. A surname "Çelik"
                // with 42 ends as "celik42" before the @.
                const QString eposta =
                    z.olasilik(0.7)
                        ? ePostaParcasi(ad.section(' ', 0, 0)) + QLatin1Char('.') + ePostaParcasi(soyad) +
                              QString::number(z.arasi(1, 99)) + QLatin1Char('@') +
                              z.sec({"gmail.com", "hotmail.com", "yandex.com", "outlook.com"})
                        : QString();
                const QString adres = TurkceBuyukHarf(QStringLiteral("%1 Mah. %2 Sok. No:%3 D:%4 %5")
                                                          .arg(z.sec(mahalleler()), z.sec(sokaklar()))
                                                          .arg(z.arasi(1, 120))
                                                          .arg(z.arasi(1, 24))
                                                          .arg(z.sec(ilceler())));
                // The values must follow the column order of uyeEkle. The last one, the balance,
                // is a zero that bakiyeYaz replaces further down.
                uyeEkle.Calistir(QStringList{manuel, adSoyad, tc, ev, is, cep, eposta, Bicim::Tarih(kayit),
                                             Bicim::Tarih(dogum), z.sec(gruplar()), z.sec(meslekler()), adres,
                                             Bicim::Tutar(0)});
                // Read directly after the insert, before m inserts the next member. The key ties
                // the ledger rows, sales, appointments and balance to this member.
                const QString kodu = QString::number(m.SonEklenenKod());
                ++ozet.uye;

                // Ledger: treatments, then most of them paid in cash or by card.
                double bakiye = 0;
                // Writes one ledger row and keeps the running balance in step with it. Debts are
                // passed as positive amounts and payments as negative ones: a treatment of 500 and
                // a payment of -450 leave 50 owed. Only treatments get a zone, a session and a
                // beautician; uygulamaMi decides that.
                const auto cariYaz = [&](const QString &islem, const QString &adi, const QString &uygulama,
                                         double tutar, const QString &an, bool uygulamaMi) {
                    d.Calistir(QStringLiteral(
                                   "insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, "
                                   "seans_adi, estetisyen_adi, islemiyapan_adi, fiyat, tarih, uye_kodu, "
                                   "uye_adi, islem_id) values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                               {kodu, adi, uygulama, uygulamaMi ? z.sec(bolgeler()) : QString(),
                                uygulamaMi ? z.sec(seanslar()) : QString(),
                                uygulamaMi ? z.sec(estetisyenler()) : QString(), QStringLiteral("TEST-1"),
                                Bicim::Tutar(tutar), an, manuel, adSoyad, islem});
                    bakiye += tutar;
                    ++ozet.cari;
                };
                // Picks a day from ilk up to and including today, and a quarter hour between 09:00
                // and 19:45. ilk must not lie after today, or the range passed to arasi would be
                // negative.
                const auto anYap = [&](const QDate &ilk) {
                    const QDate gun = ilk.addDays(z.arasi(0, int(ilk.daysTo(bugun))));
                    return Bicim::Tarih(gun) + QStringLiteral(" %1:%2:00")
                                                   .arg(z.arasi(9, 19), 2, 10, QLatin1Char('0'))
                                                   .arg(z.arasi(0, 3) * 15, 2, 10, QLatin1Char('0'));
                };
                // Here -1 means that no sizes were given and the random 0 to 5 treatments apply. A
                // target of 0 is a real one and writes no rows.
                int hedef = -1; // rows of this member when the sizes are given
                if (s.hareketler && s.cariSatiri > 0) {
                    const bool buyuk = i == 0 && s.buyukUyeSatiri > 0;
                    // The large member's rows are taken off first and the others share what is
                    // left.
                    const qint64 kalan = s.cariSatiri - (s.buyukUyeSatiri > 0 ? s.buyukUyeSatiri : 0);
                    // At least 1, because with the large member as the only member the divisor
                    // would be 0.
                    const qint64 digerleri = qMax(1, s.uyeSayisi - (s.buyukUyeSatiri > 0 ? 1 : 0));
                    const qint64 sira = i - (s.buyukUyeSatiri > 0 ? 1 : 0);
                    // Takes the difference of two rounded-down running totals, so the shares add
                    // up exactly. With 100 rows, 40 of them for the large member, and 8 members,
                    // the other seven share 60 as 8, 9, 8, 9, 8, 9, 9. The 64-bit operands keep
                    // the product from overflowing.
                    hedef = buyuk ? s.buyukUyeSatiri
                                  : int((sira + 1) * kalan / digerleri - sira * kalan / digerleri);
                    if (buyuk)
                        ozet.buyukUyeKodu = kodu;
                }
                if (hedef >= 0) {
                    // Every kind: treatments, cash, card and points payments, added debts.
                    const QDate ilk = i == 0 ? bugun.addYears(-8) : kayit;
                    int yazilan = 0;
                    // A pass writes one or two rows, and the target is checked again between the
                    // two, so the member ends with exactly hedef rows.
                    while (yazilan < hedef) {
                        const QString an = anYap(ilk);
                        const QString uygulama = z.sec(uygulamalar());
                        const double fiyat = 50.0 * z.arasi(2, 30);
                        // About one pass in twenty adds an old debt with no treatment and no
                        // payment.
                        if (z.olasilik(0.05)) {
                            cariYaz(QStringLiteral("7777"), QStringLiteral("BORC EKLE"),
                                    QStringLiteral("ÖNCEKİ BORÇ"), fiyat, an, false);
                            ++yazilan;
                            continue;
                        }
                        cariYaz(QStringLiteral("5555"), QStringLiteral("UYGULAMA"), uygulama, fiyat, an, true);
                        // Stops before the payment when the treatment filled the last place, as
                        // with hedef = 1. Otherwise about one treatment in five stays unpaid.
                        if (++yazilan >= hedef || !z.olasilik(0.8))
                            continue;
                        // Out of ten values, 0 to 5 pay in cash, 6 to 8 by card and 9 with points.
                        const int tur = z.arasi(0, 9);
                        // Most payments match the price. The others differ by -50, 0, 50 or 100,
                        // so 300 may be paid with 250 or 400 and leave a debt or a credit. Prices
                        // start at 100, so the payment stays positive.
                        const double odeme = z.olasilik(0.85) ? fiyat : fiyat + 50.0 * z.arasi(-1, 2);
                        if (tur < 6)
                            cariYaz(QStringLiteral("6666"), QStringLiteral("TAHSILAT"), uygulama, -odeme, an, false);
                        else if (tur < 9)
                            cariYaz(QStringLiteral("8888"), QStringLiteral("TAHSILAT-KREDI KARTI"), uygulama,
                                    -odeme, an, false);
                        else
                            cariYaz(QStringLiteral("9999"), QStringLiteral("PUAN ILE ODEME"), uygulama,
                                    -50.0 * z.arasi(1, 4), an, false);
                        ++yazilan;
                    }
                    // These sales go to SATISLAR and do not count towards hedef; the summary lists
                    // them under satis.
                    if (i == 0 && s.buyukUyeSatiri > 0) {
                        for (int j = 0; j < 20; ++j) {
                            const double tutar = 25.0 * z.arasi(1, 20);
                            d.Calistir(QStringLiteral("insert into SATISLAR(accesskodu, uyeadi, islem_turu, "
                                                      "aciklama, miktar, birim, fiyat, toplamtutar, tarih, "
                                                      "urunkodu, islem_id) values(?,?,?,?,?,?,?,?,?,?,?)"),
                                       {kodu, adSoyad, QStringLiteral("SATIŞ"), QStringLiteral("BAKIM KREMİ"),
                                        QStringLiteral("1"), QStringLiteral("ADET"), Bicim::Tutar(tutar),
                                        Bicim::Tutar(tutar), anYap(ilk), QStringLiteral("1001"),
                                        QStringLiteral("454545")});
                            // Nothing is paid against these sales, so each adds its full amount to
                            // what the member owes.
                            bakiye += tutar;
                            ++ozet.satis;
                        }
                    }
                }
                // Applies only when no ledger size was given. The number is drawn in that case
                // alone, so the other modes do not use up a draw here.
                const int islemSayisi = s.hareketler && hedef < 0 ? z.arasi(0, 5) : 0;
                for (int j = 0; j < islemSayisi; ++j) {
                    const QString an = anYap(kayit);
                    const double fiyat = 50.0 * z.arasi(2, 30);
                    cariYaz(QStringLiteral("5555"), QStringLiteral("UYGULAMA"), z.sec(uygulamalar()), fiyat, an,
                            true);
                    // Four in five treatments are followed by a payment with the same time stamp.
                    // Its row leaves the treatment name empty, unlike the payments of the sized
                    // ledger above.
                    if (z.olasilik(0.8)) {
                        const bool kart = z.olasilik(0.4);
                        const double odeme = z.olasilik(0.85) ? fiyat : fiyat + 50.0 * z.arasi(-1, 2);
                        cariYaz(kart ? QStringLiteral("8888") : QStringLiteral("6666"),
                                kart ? QStringLiteral("TAHSILAT-KREDI KARTI") : QStringLiteral("TAHSILAT"),
                                QString(), -odeme, an, false);
                    }
                }
                // With no ledger to add up, a balance from -200 to 400 is made up, so that the
                // member list still shows both debts and credits.
                if (!s.hareketler)
                    bakiye = 50.0 * z.arasi(-4, 8);
                // Replaces the zero from the insert. It has to follow the ledger and product
                // sales, which both change bakiye.
                bakiyeYaz.Calistir(QStringList{Bicim::Tutar(bakiye), kodu});

                // Appointments within two months around today.
                const qint64 uyeler = qMax(1, s.uyeSayisi);
                // Shares a given total by the same running-total method as the ledger: 10
                // appointments among 4 members become 2, 3, 2 and 3. Without a total, about three
                // in ten members get one or two.
                const int randevuSayisi =
                    !s.hareketler              ? 0
                    : s.randevuSayisi > 0      ? int((i + 1) * qint64(s.randevuSayisi) / uyeler -
                                                     i * qint64(s.randevuSayisi) / uyeler)
                    : z.olasilik(0.3)          ? z.arasi(1, 2)
                                               : 0;
                // 182 days on either side make up the year around today for a given total; the
                // random mode stays within 30.
                const int yayilim = s.randevuSayisi > 0 ? 182 : 30;
                for (int j = 0; j < randevuSayisi; ++j) {
                    const QDate gun = bugun.addDays(z.arasi(-yayilim, yayilim));
                    // The latest start is 19:45 and the end is one hour later, so an appointment
                    // never runs into the next day.
                    const int saat = z.arasi(9, 19), dakika = z.arasi(0, 3) * 15;
                    const QString bas = Bicim::Tarih(gun) + QStringLiteral(" %1:%2:00")
                                                                .arg(saat, 2, 10, QLatin1Char('0'))
                                                                .arg(dakika, 2, 10, QLatin1Char('0'));
                    const QString bit = Bicim::Tarih(gun) + QStringLiteral(" %1:%2:00")
                                                                .arg(saat + 1, 2, 10, QLatin1Char('0'))
                                                                .arg(dakika, 2, 10, QLatin1Char('0'));
                    // Only days before today can have an outcome. Today's appointments still wait,
                    // whatever their hour.
                    const QString durum =
                        gun < bugun ? z.sec(randevuDurumlari()) : QStringLiteral("BEKLİYOR");
                    // The price stays in the appointment and is not added to the member's balance.
                    d.Calistir(QStringLiteral(
                                   "insert into RANDEVULAR(access_kodu, islem_adi, uygulama_adi, bolge_adi, "
                                   "seans_adi, estetisyen_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id, "
                                   "randevu_durumu, randbitistarihi, ceptelefonu) "
                                   "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                               {kodu, QStringLiteral("UYGULAMA"), z.sec(uygulamalar()), z.sec(bolgeler()),
                                z.sec(seanslar()), z.sec(estetisyenler()),
                                Bicim::Tutar(50.0 * z.arasi(2, 30)), bas, manuel, adSoyad,
                                QStringLiteral("1001"), durum, bit, cep});
                    ++ozet.randevu;
                }
            }
        });
    });
    // Runs after both writing blocks have ended, and continues the same random stream.
    if (s.hareketler)
        NotlariUret(s, z, ozet);
    return ozet;
}

// ---- staff -----------------------------------------------------------------

// Staff for the staff windows: records with statuses and departments, money
// transactions shared out among them over the last two years, of which the
// first staff member gets `buyukPersonelIslemi` within the last year, and a
// few notes each.
struct PersonelSecenekleri {
    int personel = 200;
    // The total over all staff, including the rows of the first one.
    int islem = 100000;
    // Cut down to islem when it is larger, so the total is never exceeded.
    int buyukPersonelIslemi = 2000;
    int notSayisi = 5; // per staff member
    quint32 tohum = 2024;
};

// The key stays empty when no staff were written or when the first one gets no share of their own.
struct PersonelOzeti {
    int personel = 0, islem = 0, not_ = 0;
    QString buyukPersonelKodu; // the key of the staff member with buyukPersonelIslemi rows
};

namespace ayrinti {
inline const QStringList &statuler() {
    static const QStringList l = {"STAJYER", "KALFA", "USTA", "UZMAN", "MÜDÜR"};
    return l;
}
inline const QStringList &departmanlar() {
    static const QStringList l = {"CİLT BAKIMI", "LAZER EPİLASYON", "KUAFÖR", "MANİKÜR PEDİKÜR", "RESEPSİYON",
                                  "MASAJ"};
    return l;
}
// PersonelUret compares the drawn text with MAAŞ to choose the size of the amount, so that entry
// must keep its spelling in both places.
inline const QStringList &islemTurleri() {
    static const QStringList l = {"MAAŞ", "AVANS", "PRİM", "YEMEK", "YOL", "MESAİ"};
    return l;
}
inline const QStringList &personelNotlari() {
    static const QStringList l = {"YILLIK İZNİNİ KULLANDI.", "SERTİFİKA EĞİTİMİNE KATILDI.",
                                  "MÜŞTERİDEN TEŞEKKÜR ALDI.", "RAPORLU, İKİ GÜN GELMEDİ.",
                                  "YENİ CİHAZ EĞİTİMİ VERİLDİ.", "ÇALIŞMA SAATLERİ DEĞİŞTİ."};
    return l;
}
} // namespace ayrinti

// Writes the staff records to personel.db, and their transactions, notes and definition lists to
// personeldata.db. Staff come first because the other rows need their keys. Nothing is cleared, so
// each run adds to what is there.
inline PersonelOzeti PersonelUret(const PersonelSecenekleri &s) {
    using namespace ayrinti;
    Zar z(s.tohum);
    PersonelOzeti ozet;
    const QDate bugun = QDate::currentDate();
    Baglanti p(QStringLiteral("personel.db"));
    Baglanti v(QStringLiteral("personeldata.db"));
    v.Islem([&] {
        tanimDoldur(v, QStringLiteral("STATU"), QStringLiteral("statuler"), statuler());
        tanimDoldur(v, QStringLiteral("DEPARTMAN"), QStringLiteral("departmanlar"), departmanlar());
        tanimDoldur(v, QStringLiteral("ISLEMTURU"), QStringLiteral("islem_turleri"), islemTurleri());
    });
    struct Kisi {
        QString kod, ad;
    };
    // Holds only the staff of this run, so transactions and notes never go to people who were
    // there before.
    QList<Kisi> kisiler;
    p.Islem([&] {
        for (int i = 0; i < s.personel; ++i) {
            const bool kadin = z.olasilik(0.8);
            const QString ad = TurkceBuyukHarf(z.sec(kadin ? kadinAdlari() : erkekAdlari()) + QLatin1Char(' ') +
                                               z.sec(soyadlari()));
            // From 17000 to 32000 in steps of 500. Salary transactions draw their own amount and
            // do not look at this value.
            const QString maas = QString::number(17000 + 500 * z.arasi(0, 30));
            p.Calistir(QStringLiteral("insert into DATA(giristarihi, adisoyadi, tckimlik, evtelefonu, ceptelefonu, "
                                      "email, sigorta, statu, departman, maas, ogrenim, medeni, adres) "
                                      "values(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {Bicim::Tarih(bugun.addDays(-z.arasi(30, 10 * 365))), ad,
                        QString::number(z.arasi(1, 9)) + z.rakamlar(10), QString(),
                        QStringLiteral("05%1 %2 %3 %4")
                            .arg(z.sec({"30", "32", "42", "55"}))
                            .arg(z.rakamlar(3), z.rakamlar(2), z.rakamlar(2)),
                        ePostaParcasi(ad.section(' ', 0, 0)) + QStringLiteral("@salon.com"),
                        QStringLiteral("SGK ") + z.rakamlar(8), z.sec(statuler()), z.sec(departmanlar()), maas,
                        z.sec({"LİSE", "ÖN LİSANS", "LİSANS"}), z.sec({"EVLİ", "BEKAR"}),
                        TurkceBuyukHarf(QStringLiteral("%1 Mah. %2 Sok. %3")
                                            .arg(z.sec(mahalleler()), z.sec(sokaklar()), z.sec(ilceler())))});
            // The key is read before the next insert on p and kept with the name, which the
            // transaction rows store too.
            kisiler.append({QString::number(p.SonEklenenKod()), ad});
            ++ozet.personel;
        }
    });
    // first() and the remainder by the list size below both need at least one person.
    if (kisiler.isEmpty())
        return ozet;
    v.Islem([&] {
        const auto islemYaz = [&](const Kisi &k, int gunOnce) {
            const QString tur = z.sec(islemTurleri());
            // Salaries are between 17000 and 32000. Other kinds run from 50 to 4000, and about
            // three in ten get an extra half, such as 150.5, so fractions occur as well.
            const double tutar = tur == QLatin1String("MAAŞ") ? 17000 + 500 * z.arasi(0, 30)
                                                              : 50.0 * z.arasi(1, 80) + (z.olasilik(0.3) ? 0.5 : 0);
            const QString an = Bicim::Tarih(bugun.addDays(-gunOnce)) +
                               QStringLiteral(" %1:%2:%3")
                                   .arg(z.arasi(8, 20), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'))
                                   .arg(z.arasi(0, 59), 2, 10, QLatin1Char('0'));
            v.Calistir(QStringLiteral("insert into DATA(perkodu, islemtarihi, islemturu, aciklama, tutar, "
                                      "personeladi, islemid) values(?,?,?,?,?,?,'8899')"),
                       {k.kod, an, tur, tur + QStringLiteral(" ÖDEMESİ"), Bicim::SayiMetni(tutar), k.ad});
            ++ozet.islem;
        };
        // With islem at 1500 and the default of 2000, the first person gets all 1500 and nothing
        // is left for the others.
        const int buyuk = qMin(s.buyukPersonelIslemi, s.islem);
        if (buyuk > 0) {
            ozet.buyukPersonelKodu = kisiler.first().kod;
            for (int j = 0; j < buyuk; ++j)
                islemYaz(kisiler.first(), z.arasi(0, 364));
        }
        const int digerleri = s.islem - buyuk;
        // Skips the first person, who already has a share, unless nobody else is there; a lone
        // person then also takes the rest and the divisor below stays above 0.
        const int ilk = buyuk > 0 && kisiler.size() > 1 ? 1 : 0;
        // Deals the rows out in turn, so counts differ by at most one. With the defaults, 98000
        // rows over 199 people give 92 of them 493 and the others 492.
        for (int j = 0; j < digerleri; ++j)
            islemYaz(kisiler.at(ilk + j % int(kisiler.size() - ilk)), z.arasi(0, 2 * 365));
        // Each person gets the same number of notes, the first one included.
        for (const Kisi &k : kisiler)
            for (int j = 0; j < s.notSayisi; ++j) {
                v.Calistir(QStringLiteral("insert into NOTLAR(personelkodu, personelnotu, islemtarihi) values(?,?,?)"),
                           {k.kod, z.sec(personelNotlari()),
                            Bicim::Tarih(bugun.addDays(-z.arasi(0, 700))) + QStringLiteral(" 10:00:00")});
                ++ozet.not_;
            }
    });
    return ozet;
}

// The salon's products and units: `sayi` products with 13-digit codes, names
// of brand and kind, prices, stock and critical levels (about one in six
// below its level), in urunler.db. Returns how many were written.
inline int UrunleriUret(int sayi, quint32 tohum = 2024, bool temizle = false) {
    using namespace ayrinti;
    static const QStringList markalar = {"GÜLSU",  "İPEKÇE", "LAVİN", "ÇAĞLA", "ÖZLEM", "NAZENİN",
                                         "ŞEBNEM", "DORUK",  "ERVA",  "IŞIK",  "SEDEF", "ÜMRAN"};
    static const QStringList cinsler = {"ŞAMPUAN",       "SAÇ KREMİ",    "YÜZ KREMİ",   "EL KREMİ",
                                        "VÜCUT LOSYONU", "TONİK",        "MAKYAJ SÜTÜ", "PEELING JEL",
                                        "GÜNEŞ KREMİ",   "SERUM",        "MASKE",       "OJE",
                                        "ASETON",        "AĞDA BONCUĞU", "MASAJ YAĞI",  "KOLONYA"};
    static const QStringList boylar = {"50 ML", "100 ML", "150 ML", "250 ML", "500 ML", "1 LT"};
    static const QStringList birimler = {"ADET", "ŞİŞE", "KUTU", "PAKET", "TÜP", "LİTRE"};
    // Starts from the seed itself, so the products do not depend on how many members were
    // generated before.
    Zar z(tohum);
    Baglanti u(QStringLiteral("urunler.db"));
    int yazilan = 0;
    u.Islem([&] {
        // Clears the products only. The units are kept, and tanimDoldur adds its own just when
        // there are none.
        if (temizle)
            u.Calistir(QStringLiteral("delete from URUNLER"));
        tanimDoldur(u, QStringLiteral("URUN_BIRIMLER"), QStringLiteral("birimler"), birimler);
        for (int i = 0; i < sayi; ++i) {
            // Drawn in hundredths to get prices with two decimals, from 1.50 to 900.00.
            const double alis = z.arasi(150, 90000) / 100.0;
            // The markup lies between 20 and 100 percent: a cost of 10.00 and a draw of 35 give
            // 10.00 * 1.55 = 15.50. The result is rounded to two decimals when it is stored.
            const double satis = alis * (1.2 + z.arasi(0, 80) / 100.0);
            const int uyari = z.arasi(0, 10);
            // With a level of 5, a low stock is 0 to 4 and a normal one 5 to 65. At level 0
            // nothing can be below it; qMax then keeps the upper limit from becoming -1 and the
            // stock is 0.
            const int stok = z.olasilik(0.17) ? z.arasi(0, qMax(0, uyari - 1)) : z.arasi(uyari, uyari + 60);
            // The fixed 869 and ten drawn digits make the 13. The last digit is drawn like the
            // others and not computed as a check digit.
            u.Calistir(
                QStringLiteral("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, "
                               "urun_stok, stok_uyari) values(?,?,?,?,?,?,?)"),
                {QStringLiteral("869") + z.rakamlar(10),
                 z.sec(markalar) + QLatin1Char(' ') + z.sec(cinsler) + QLatin1Char(' ') + z.sec(boylar),
                 z.sec(birimler), Bicim::SayiMetni(alis), Bicim::SayiMetni(std::round(satis * 100) / 100),
                 QString::number(stok), QString::number(uyari)});
            ++yazilan;
        }
    });
    return yazilan;
}

} // namespace OrnekVeri

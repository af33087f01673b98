// A member's notes, referrals and laser-chart rows without a window: the
// stored text forms, the orders the lists read them in, the points rules and
// the spreadsheet export.
#include "TestOrtam.h"
#include "XlsxOku.h"
#include "cekirdek/ListeDokumu.h"
#include "account/cekirdek/UyeKayitlari.h"
#include "cekirdek/Veritabani.h"

#include <QtTest>

namespace {

// Keeps the rows in query order, so one comparison checks the values and the sorting together.
QStringList sutun(const QList<Satir> &satirlar, const char *ad) {
    QStringList l;
    for (const Satir &s : satirlar)
        l << s[QLatin1String(ad)];
    return l;
}

// Only the first field varies. Members 7 and 8 share "70", the name and the user, so a query that
// filtered on any of those would mix their notes.
UyeNotlari::Kimlik kim(const QString &kodu = QStringLiteral("7")) {
    return {kodu, QStringLiteral("70"), QStringLiteral("AYŞE YILMAZ"), QStringLiteral("TEST-1")};
}

// Seventeen values in the column order of the chart table, without the row key. Some are lower
// case so that a test can tell which ones were upper-cased on the way in; the date stands tenth
// and the wavelength eighth.
QStringList cetvelSatiri(const QString &tarih, const QString &dalga = QStringLiteral("755 nm")) {
    return {"a-12",     "ayşe ılgın", "BAYAN", "çamlık mah.", "bacak", "LAZER EPİLASYON", "III", dalga, "D-1",
            tarih,      "diz altı",   "tam",   "18",          "12",    "20",              "900", "iyi sonuç"};
}

} // namespace

// Tests that store rows create a TestOrtam before their first write. Their exact row counts, and
// the key 1 looked up in notlar, hold only when no rows of another test are in the files. A slot
// ending in _data feeds the slot of the same name, one run per row.
class UyeKayitlariTesti : public QObject {
    Q_OBJECT

  private slots:
    void notlar() {
        TestOrtam ortam;
        const QDate gun(2024, 3, 5);
        // The dotted i is deliberate: Turkish upper-casing must give KİRPİK İÇİN, where the plain
        // rule would give KIRPIK.
        UyeNotlari::NotEkle(kim(), QStringLiteral("kirpik için ara"), gun, QTime(9, 0));
        UyeNotlari::NotEkle(kim(), QStringLiteral("ikinci not"), gun, QTime(15, 30));
        UyeNotlari::NotEkle(kim(), QStringLiteral("aynı saniye"), gun, QTime(15, 30));
        UyeNotlari::NotEkle(kim(QStringLiteral("8")), QStringLiteral("başka üye"), gun, QTime(10, 0));
        Baglanti b(QStringLiteral("uye_notlar.db"));
        const QList<Satir> uye = b.Sec(UyeNotlari::kUyeNotlariSql, {QStringLiteral("7")});
        // Newest first; saved in the same second, the later one first.
        QCOMPARE(sutun(uye, "aciklama"), QStringList({"AYNI SANİYE", "İKİNCİ NOT", "KİRPİK İÇİN ARA"}));
        // The stored text is day first and carries seconds, even when the time was given as 9:00.
        QCOMPARE(sutun(uye, "tarih").last(), QString("05.03.2024 09:00:00"));
        // Key 1 belongs to the first note inserted, the one at 09:00, which the list above shows
        // last.
        const Satir ilk = b.Sec("select * from DATA where otokod = 1").value(0);
        QCOMPARE(ilk["manuel_kodu"], QString("70"));
        QCOMPARE(ilk["adisoyadi"], QString("AYŞE YILMAZ"));
        QCOMPARE(ilk["kullanicisi"], QString("TEST-1"));
        // The return value is the number of rows deleted; two of member 7's three notes must
        // remain.
        QCOMPARE(UyeNotlari::NotSil(ilk["otokod"]), 1);
        QCOMPARE(b.Sec(UyeNotlari::kUyeNotlariSql, {QStringLiteral("7")}).size(), 2);
    }

    // The range counts days only: 00:00 and 23:59 of the last day are in it,
    // a day outside is not, and the earliest comes first.
    void notAraligi() {
        TestOrtam ortam;
        UyeNotlari::NotEkle(kim(), "gece yarısı", QDate(2024, 3, 5), QTime(0, 0));
        UyeNotlari::NotEkle(kim(), "gün sonu", QDate(2024, 3, 5), QTime(23, 59, 59));
        UyeNotlari::NotEkle(kim(), "önceki gün", QDate(2024, 3, 4), QTime(12, 0));
        UyeNotlari::NotEkle(kim(), "geçen yıl", QDate(2023, 12, 20), QTime(12, 0));
        Baglanti b(QStringLiteral("uye_notlar.db"));
        QCOMPARE(sutun(b.Sec(UyeNotlari::kAralikNotlariSql, {"05.03.2024", "05.03.2024"}), "aciklama"),
                 QStringList({"GECE YARISI", "GÜN SONU"}));
        // This range crosses a year end. Compared as text, "20.12.2023" is greater than
        // "05.03.2024" and would drop out, so the bounds have to be compared as dates.
        QCOMPARE(sutun(b.Sec(UyeNotlari::kAralikNotlariSql, {"01.12.2023", "05.03.2024"}), "aciklama"),
                 QStringList({"GEÇEN YIL", "ÖNCEKİ GÜN", "GECE YARISI", "GÜN SONU"}));
    }

    void puan_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("sayi");
        QTest::addColumn<double>("deger");
        QTest::newRow("tam") << "7" << true << 7.0;
        QTest::newRow("virgüllü") << "12,5" << true << 12.5;
        QTest::newRow("virgülle biten") << "3," << true << 3.0;
        QTest::newRow("virgülle başlayan") << ",5" << true << 0.5;
        QTest::newRow("yalnız virgül") << "," << false << 0.0;
        QTest::newRow("iki virgül") << "1,2,3" << false << 0.0;
        QTest::newRow("harf") << "abc" << false << 0.0;
        // The comma is the only decimal mark here; a dot makes the text no number, although a
        // C-locale parser would read 1.5.
        QTest::newRow("nokta") << "1.5" << false << 0.0;
        QTest::newRow("boş") << "" << false << 0.0;
    }
    void puan() {
        QFETCH(QString, metin);
        QFETCH(bool, sayi);
        QFETCH(double, deger);
        // An empty result keeps "no number" apart from a real zero, which PuanKatkisi alone cannot
        // show.
        QCOMPARE(Referanslar::PuanDegeri(metin).has_value(), sayi);
        // A stored text that is no number adds nothing to a total.
        QCOMPARE(Referanslar::PuanKatkisi(metin), deger);
    }

    void referanslar() {
        TestOrtam ortam;
        const QDate gun(2024, 3, 5);
        Referanslar::Ekle(kim(), {"Ayşe Kaya", "05321234567", "12,5", "indirimli geldi"}, gun, QTime(10, 0));
        // Points left empty are stored as "0", as the check on refpuan below shows, while an empty
        // note stays empty.
        Referanslar::Ekle(kim(), {"Bora", "", "", ""}, gun, QTime(11, 0));
        Referanslar::Ekle(kim("9"), {"Can", "0544", "7", "iki\r\nsatır\ndaha"}, gun, QTime(12, 0));
        Baglanti b(QStringLiteral("uye_notlar.db"));
        const QList<Satir> uye = b.Sec(Referanslar::kUyeReferanslariSql, {QStringLiteral("7")});
        // The name keeps the case it was typed in; the note is upper-cased.
        QCOMPARE(sutun(uye, "refadi"), QStringList({"Bora", "Ayşe Kaya"}));
        QCOMPARE(sutun(uye, "refpuan"), QStringList({"0", "12,5"}));
        QCOMPARE(sutun(uye, "aciklama"), QStringList({"", "İNDİRİMLİ GELDİ"}));
        // Cell 2 of a found row is the name, so each search can be checked by who it finds.
        auto ara = [&](const QString &metin) {
            QStringList adlar;
            for (const ListeSatiri &s : Referanslar::Ara(metin).satirlar)
                adlar << s.Metin(2);
            return adlar;
        };
        QCOMPARE(ara("ayşe k"), QStringList({"Ayşe Kaya"}));
        // Matches inside the phone number 05321234567, so the search is not limited to names.
        QCOMPARE(ara("123"), QStringList({"Ayşe Kaya"}));
        // The user's name is searched as well, ignoring case; all three rows were saved by TEST-1.
        QCOMPARE(ara("test-1").size(), 3);
        QCOMPARE(ara("").size(), 3);
        // Every cell of a row in its place, a note's line breaks shown as blanks.
        const Referanslar::Liste hepsi = Referanslar::Ara("can");
        QCOMPARE(hepsi.satirlar.size(), 1);
        // The \r\n pair becomes one blank, not two.
        QCOMPARE(hepsi.satirlar[0].Metin(4), QString("İKİ SATIR DAHA"));
        QCOMPARE(hepsi.satirlar[0].Metin(5), QString("7"));
        QCOMPARE(hepsi.satirlar[0].Metin(7), QString("05.03.2024 12:00:00"));
        QCOMPARE(hepsi.toplamPuan, 7.0);
        // 12,5 + 0 + 7 = 19.5, taken over the listed rows of both members.
        QCOMPARE(Referanslar::Ara("").toplamPuan, 19.5);
        QCOMPARE(Referanslar::Sil(uye[0]["otokod"]), 1);
    }

    // An insert upper-cases every value but the date; an update only ten of
    // them; the list reads rows by their date value.
    void cetvel() {
        TestOrtam ortam;
        // The returned key is needed later, as text, to update and delete this same row.
        const qint64 yeni = LazerCetveli::Ekle("7", cetvelSatiri("05.01.2024"));
        // Sorted as text, "20.12.2023" would come after "05.01.2024"; by date value it comes
        // first.
        LazerCetveli::Ekle("7", cetvelSatiri("20.12.2023"));
        LazerCetveli::Ekle("8", cetvelSatiri("01.01.2020"));
        Baglanti b(QStringLiteral("data.db"));
        QList<Satir> l = b.Sec(LazerCetveli::kUyeSatirlariSql, {QStringLiteral("7")});
        QCOMPARE(sutun(l, "tarih"), QStringList({"20.12.2023", "05.01.2024"}));
        // mid(1) skips the leading column and leaves the seventeen values in the order
        // cetvelSatiri gives them.
        QCOMPARE(l[1].degerler().mid(1), QStringList({"A-12", "AYŞE ILGIN", "BAYAN", "ÇAMLIK MAH.", "BACAK",
                                                      "LAZER EPİLASYON", "III", "755 NM", "D-1", "05.01.2024",
                                                      "DİZ ALTI", "TAM", "18", "12", "20", "900", "İYİ SONUÇ"}));
        // The new date is still the later of the two, so the updated row stays at index 1. "a-12"
        // and "1064 nm" keep their case this time.
        QCOMPARE(LazerCetveli::Guncelle(QString::number(yeni), cetvelSatiri("06.01.2024", "1064 nm")), 1);
        l = b.Sec(LazerCetveli::kUyeSatirlariSql, {QStringLiteral("7")});
        QCOMPARE(l[1].degerler().mid(1), QStringList({"a-12", "AYŞE ILGIN", "BAYAN", "ÇAMLIK MAH.", "BACAK",
                                                      "LAZER EPİLASYON", "III", "1064 nm", "D-1", "06.01.2024",
                                                      "DİZ ALTI", "TAM", "18", "12", "20", "900", "İYİ SONUÇ"}));
        QCOMPARE(LazerCetveli::Sil(QString::number(yeni)), 1);
        QCOMPARE(b.Sec(LazerCetveli::kUyeSatirlariSql, {QStringLiteral("7")}).size(), 1);
    }

    void secenek() {
        const QStringList l{"755 nm", "1064 nm"};
        // An insert stores "755 NM", so the option "755 nm" has to be found regardless of case.
        QCOMPARE(LazerCetveli::SecenekBul(l, "755 NM"), 0);
        QCOMPARE(LazerCetveli::SecenekBul(l, "1064 nm"), 1);
        QCOMPARE(LazerCetveli::SecenekBul(l, "810 nm"), -1);
        // Needs Turkish case rules: i pairs with İ, which ordinary case folding does not match.
        QCOMPARE(LazerCetveli::SecenekBul({"LAZER EPİLASYON"}, "lazer epilasyon"), 0);
        QCOMPARE(LazerCetveli::SecenekBul(l, ""), -1);
    }

    // A list's spreadsheet: the header row, then each column numbers or text
    // whole. Numbers in the forms the lists show go in as numbers shown as the
    // list shows them; one other text keeps the whole column text as written.
    void dokum_data() {
        QTest::addColumn<QStringList>("metinler"); // a column's cells below its header
        QTest::addColumn<bool>("sayilar");
        QTest::newRow("bakiyeler") << QStringList{"1.234,50", "-3,50", "0,00", "1.000.000,05"} << true;
        QTest::newRow("stoklar") << QStringList{"12", "1250", "0", "-3", "12,5", "-1250,75"} << true;
        // Empty cells do not turn a number column into text.
        QTest::newRow("boş hücreler") << QStringList{"", "7", ""} << true;
        // A double holds any 15 significant digits exactly, but not any 16, so the 16-digit row
        // below must stay text.
        QTest::newRow("15 rakam") << QStringList{"123456789012345", "1"} << true;
        // As a number, "0012" would lose its zeros, and that one cell makes 17 and 1017 text too.
        QTest::newRow("sıfırla başlayan kod") << QStringList{"17", "1017", "0012"} << false;
        QTest::newRow("telefonlar") << QStringList{"5321234567", "05321234567"} << false;
        QTest::newRow("formül") << QStringList{"12", "=1+1"} << false;
        QTest::newRow("16 rakam") << QStringList{"1", "1234567890123456"} << false;
        QTest::newRow("tarih") << QStringList{"5", "01.03.2024"} << false;
        // A single blank counts as text, unlike an empty cell.
        QTest::newRow("boşluk") << QStringList{"5", " "} << false;
        QTest::newRow("yazı") << QStringList{"5", "abc"} << false;
    }
    void dokum() {
        QFETCH(QStringList, metinler);
        QFETCH(bool, sayilar);
        QTemporaryDir d;
        const QString yol = d.path() + "/a.xlsx";
        QString hata;
        // Rows are counted from 0 below the header; the column is ignored because there is only
        // one.
        const auto hucre = [&](int r, int) { return metinler[r]; };
        QVERIFY(ListeDokumu::XlsxYaz(yol, {"A"}, int(metinler.size()), hucre, &hata));
        const XlsxOku::Sayfa s = XlsxOku::Oku(yol);
        QCOMPARE(s.ad, QString("Sayfa1"));
        QVERIFY(!s.formulVar);
        QCOMPARE(s.hucreler.value("A1"), QString("A"));
        // The header is text even above a column of numbers.
        QVERIFY(!s.SayiMi("A1"));
        for (int r = 0; r < metinler.size(); ++r) {
            // Row 0 of the data lands in A2, since the header takes A1.
            const QString ref = "A" + QString::number(r + 2);
            // An empty text writes no cell at all, so there is nothing further to check for it.
            QCOMPARE(s.hucreler.contains(ref), !metinler[r].isEmpty());
            if (metinler[r].isEmpty())
                continue;
            // The same answer is expected for every filled cell: beside "=1+1", even "12" must be
            // text.
            QCOMPARE(s.SayiMi(ref), sayilar);
            QCOMPARE(s.Gorunen(ref), metinler[r]);
        }
    }

    // A folder that cannot be written gives its reason.
    void dokumKlasoruYazilamaz() {
        QTemporaryDir d;
        QString hata;
        // The subfolder "yok" is never created, so the write must fail. With zero rows the empty
        // cell function has nothing to supply.
        QVERIFY(!ListeDokumu::XlsxYaz(d.path() + "/yok/a.xlsx", {"A"}, 0, {}, &hata));
        QVERIFY(hata.contains("yok"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated meta-object code has to be
// included below, after the class.
QTEST_MAIN(UyeKayitlariTesti)
#include "tst_uyekayitlari.moc"

// The appointment rules without a window: exact member, treatment and status
// matches although those columns sort in Turkish, the range by the stored
// date's first ten characters, the total of the appointment rows only, and
// the edit and status change of one row; the birthday list's day and year
// searches with the age.
#include "TestOrtam.h"
#include "appointments/cekirdek/DogumGunu.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Veritabani.h"

#include <QtTest>

namespace {

// Writes the row straight into the table, not through Randevu, so a test can plant values such as
// a malformed date or price. Columns it does not name keep their defaults. The default islemId
// makes the row an appointment.
void ekle(const QString &access, const QString &uygulama, const QString &tarih, const QString &durum,
          const QString &fiyat = QStringLiteral("100"), const QString &islemId = Randevu::kRandevu) {
    Baglanti("data.db").Calistir("insert into RANDEVULAR(access_kodu, uygulama_adi, tarih, randevu_durumu, fiyat, "
                                 "islem_id) values(?, ?, ?, ?, ?, ?)",
                                 {access, uygulama, tarih, durum, fiyat, islemId});
}

// Keeps the order of the list, so a comparison with it checks the sorting as well as the
// selection.
QStringList tarihler(const Randevu::Liste &l) {
    QStringList t;
    for (const ListeSatiri &s : l.satirlar)
        t << s.Metin(Randevu::TarihSaat);
    return t;
}

} // namespace

// Qt Test runs a slot once for each row of the slot named like it with _data. Each test sets up
// its own TestOrtam before it touches a database.
class RandevuCekirdekTesti : public QObject {
    Q_OBJECT

  private slots:
    void okuma_data() {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("uygulama");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<double>("toplam");
        // Three rows of member 1 fall in March, but only one counts: "1.50,0x" is unreadable and
        // the 50 belongs to a row with islem_id 5555, which leaves 100.
        QTest::newRow("üye") << "1" << QString() << QString()
                             << QStringList({"01.03.2025 08:00:00", "02.03.2025 10:00:00", "31.03.2025 23:59:59"})
                             << 100.0;
        // The trailing space makes this another key; a comparison that trims would list member 1
        // here.
        QTest::newRow("başka üye") << "1 " << QString() << QString() << QStringList() << 0.0;
        QTest::newRow("uygulama tam") << "1" << "CİLT BAKIMI" << QString() << QStringList({"02.03.2025 10:00:00"})
                                      << 100.0;
        // Finds only the mixed-case row. Its price of 50 stays out of the total because its
        // islem_id is 5555, so the row is listed with a total of 0.
        QTest::newRow("uygulama küçük harf") << "1" << "Cilt Bakımı" << QString()
                                             << QStringList({"31.03.2025 23:59:59"}) << 0.0;
        // A null access selects the search over all members. "Geldi" does not match, and the total
        // is the 1.500,00 of member 2, since the other listed price is unreadable.
        QTest::newRow("tüm, durum") << QString() << QString() << "GELDİ"
                                    << QStringList({"01.03.2025 08:00:00", "15.03.2025 09:00:00"}) << 1500.0;
    }
    void okuma() {
        QFETCH(QString, access);
        QFETCH(QString, uygulama);
        QFETCH(QString, durum);
        QFETCH(QStringList, beklenen);
        QFETCH(double, toplam);
        TestOrtam ortam;
        ekle("1", "CİLT BAKIMI", "02.03.2025 10:00:00", "BEKLİYOR");
        ekle("1", "LAZER", "01.03.2025 08:00:00", "GELDİ", "1.50,0x");
        ekle("1", "Cilt Bakımı", "31.03.2025 23:59:59", "Geldi", "50", "5555");
        ekle("1", "LAZER", "bozuk", "GELDİ");
        // This row and the next lie one second outside the range on either side, while 31.03.2025
        // 23:59:59 is still inside.
        ekle("1", "LAZER", "01.04.2025 00:00:00", "GELDİ");
        ekle("1", "LAZER", "28.02.2025 23:59:59", "GELDİ");
        ekle("2", "LAZER", "15.03.2025 09:00:00", "GELDİ", "1.500,00");
        const QDate ilk(2025, 3, 1), son(2025, 3, 31);
        // Tests for null, not empty. The status reaches only TumRandevular, so a data row that
        // gives both an access and a status would have its status ignored.
        const Randevu::Liste l = access.isNull() ? Randevu::TumRandevular(ilk, son, uygulama, durum)
                                                 : Randevu::UyeRandevulari(access, ilk, son, uygulama);
        QCOMPARE(tarihler(l), beklenen);
        // Holds only for the "üye" row: a price that cannot be read is still shown as it was
        // stored.
        if (access == "1" && uygulama.isNull())
            QCOMPARE(l.satirlar.first().Metin(Randevu::Tutar), QString("1.50,0x"));
        // Only readable prices of appointment rows (1001) add up.
        QCOMPARE(l.toplam, toplam);
    }

    void tersAralik() {
        TestOrtam ortam;
        ekle("1", "LAZER", "10.03.2025 10:00:00", "GELDİ");
        // The appointment on the 10th lies between the two dates, so swapping the reversed ends
        // would wrongly list it.
        QVERIFY(Randevu::UyeRandevulari("1", QDate(2025, 3, 11), QDate(2025, 3, 9)).satirlar.isEmpty());
    }

    void duzenleme() {
        TestOrtam ortam;
        ekle("1", "LAZER", "10.03.2025 10:00:00", "GELDİ");
        // The end is a day before the beginning, and the edit below still accepts it.
        const QDateTime bas(QDate(2025, 3, 12), QTime(14, 30)), bit(QDate(2025, 3, 11), QTime(9, 5, 7));
        QVERIFY(!Randevu::RandevuDuzenle("1", {"A", "B", "C", "D", "U", ",", bas, bit, "X"}));
        QVERIFY(Randevu::RandevuDuzenle("1", {"A", "B", "C", "D", "U", "1.250,50", bas, bit, "X"}));
        // "1.250,50" is stored as "1250,5", without the thousands dot and the last zero. Both
        // dates gain full seconds, and the member key is untouched.
        QCOMPARE(Baglanti("data.db").Sec("select fiyat, tarih, randbitistarihi, access_kodu from RANDEVULAR")
                     .first()
                     .degerler(),
                 QStringList({"1250,5", "12.03.2025 14:30:00", "11.03.2025 09:05:07", "1"}));
        // An empty status is accepted; false comes back for a key that has no row.
        QVERIFY(Randevu::DurumDegistir("1", "", bas));
        QVERIFY(!Randevu::DurumDegistir("9", "Y", bas));
        QVERIFY(Randevu::RandevuOku("1").has_value());
        QVERIFY(!Randevu::RandevuOku("9").has_value());
    }

    // Members born on a day and month (any year) or in a typed year, by name
    // in Turkish order, each with the whole years lived up to today (not up
    // to the picked day). A birth date that is no date is listed nowhere.
    void dogumGunleri_data() {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<QString>("yil");
        QTest::addColumn<QStringList>("beklenen");
        const QString gunle;
        // Needs Ç after C and before Z. A birthday that falls today already counts: 2026 - 1990
        // gives 36.
        QTest::newRow("bugün") << QDate(2026, 12, 14) << gunle
                               << QStringList({"AYŞE 36", "CEREN 2", "ÇAĞLA 37", "ZEYNEP 1"});
        // Born 15.12.1991, DERYA turns 35 only tomorrow, hence 34; counted to the picked day it
        // would be 10.
        QTest::newRow("geçmiş gün, yaş bugüne") << QDate(2001, 12, 15) << gunle << QStringList({"DERYA 34"});
        QTest::newRow("29 şubat") << QDate(2028, 2, 29) << gunle << QStringList({"ELİF 46"});
        // Someone born on 29 February is not moved to the 28th in a common year, nor to 1 March in
        // the next row.
        QTest::newRow("28 şubat") << QDate(2027, 2, 28) << gunle << QStringList();
        QTest::newRow("1 mart, sıfırsız yazılmış") << QDate(2027, 3, 1) << gunle << QStringList({"İPEK 46"});
        // GÜL's text also ends in 1980, but 31.02 is no date, so she is missing.
        QTest::newRow("1980") << QDate() << "1980" << QStringList({"ELİF 46", "İPEK 46"});
        QTest::newRow("1990") << QDate() << "1990" << QStringList({"AYŞE 36"});
        // Only four digits make a year. " 198" and "+980" have four characters and could pass a
        // plain number conversion, and "19" could match the end of FATMA's "14.12.19".
        for (const char *eksik : {"1", "19", "198", " 198", "198 ", "", "198a", "+980"})
            QTest::newRow(qPrintable(QStringLiteral("yarım yıl '%1'").arg(eksik))) << QDate() << eksik
                                                                                  << QStringList();
    }
    void dogumGunleri() {
        QFETCH(QDate, gun);
        QFETCH(QString, yil);
        QFETCH(QStringList, beklenen);
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        // The names are out of alphabetical order, so the sorting must come from the search. All
        // share the code 'K', so rows must not be merged by it.
        const QList<QPair<const char *, QVariant>> uyeler{
            {"ZEYNEP", "14.12.2025"}, {"AYŞE", "14.12.1990"},  {"ÇAĞLA", "14.12.1989"}, {"CEREN", "14.12.2024"},
            {"DERYA", "15.12.1991"},  {"ELİF", "29.02.1980"},  {"İPEK", "1.3.1980"},    {"GÜL", "31.02.1980"},
            {"FATMA", "14.12.19"},    {"HALE", "bozuk"},       {"JALE", QVariant()}};
        for (const auto &[ad, dogum] : uyeler)
            b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, dogum_tarihi) values('K', ?, ?)",
                       {QString::fromUtf8(ad), dogum});
        // Passed in as today, so the expected ages do not depend on the clock.
        const QDate bugun(2026, 12, 14);
        // An invalid date marks a data row as a year search.
        const QList<ListeSatiri> l = gun.isValid() ? DogumGunu::GuneGore(gun, bugun) : DogumGunu::YilaGore(yil, bugun);
        QStringList bulunan;
        for (const ListeSatiri &s : l) {
            // value() gives an empty string for an index out of range, so the cell count is
            // checked against the headers first.
            QCOMPARE(s.metinler.size(), DogumGunu::Basliklar().size());
            bulunan << s.metinler.value(DogumGunu::AdiSoyadi) + ' ' + s.metinler.value(DogumGunu::Yas);
        }
        QCOMPARE(bulunan, beklenen);
    }
};

QTEST_MAIN(RandevuCekirdekTesti)
#include "tst_randevu_cekirdek.moc"

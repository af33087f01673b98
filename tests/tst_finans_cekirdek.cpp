// The cash-book side's rules without windows: the monthly totals of the
// charts, the cash book's five sums, the expense list with its running sum,
// the debtors and the ledger rows of a date range, read from fixture rows.
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"
#include "finance/cekirdek/Finans.h"
#include "finance/cekirdek/Kasa.h"
#include "finance/cekirdek/YillikGrafik.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The ledger keeps amount and date as text, so a test can store "abc" or a date without a time.
// The parameter order is not the column order: kod goes last, into islem_id, the field by which
// the rules tell the kinds of row apart.
void Cari(const QString &kod, const QString &fiyat, const QString &tarih, const QString &ad = "UYGULAMA") {
    Baglanti("data.db").Calistir(
        "insert into CARIKART(islem_adi, uygulama_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id) "
        "values(?, 'CİLT BAKIMI', ?, ?, '7', 'AYŞE KAYA', ?)",
        {ad, fiyat, tarih, kod});
}

// The date is bound before the amount here, the other way round from the parameters; both are
// strings, so a swap would compile and only show as wrong sums.
void Personel(const QString &tutar, const QString &tarih, const QString &kod) {
    Baglanti("personeldata.db")
        .Calistir("insert into DATA(perkodu, islemtarihi, tutar, islemid) values('1', ?, ?, ?)", {tarih, tutar, kod});
}

// The default code 4646 is one the cash book and the expense list count; a test passes another
// code, such as 5555, for a row that must be left out.
void Gider(const QString &tur, const QString &tutar, const QString &tarih, const QString &kod = "4646") {
    Baglanti("gelirgider.db")
        .Calistir("insert into DATA(islemi_yapan, tutar, aciklama, tarih, islem_id) values(?, ?, 'A', ?, ?)",
                  {tur, tutar, tarih, kod});
}

// The balance is stored as typed, so empty and unreadable balances can be set up beside real ones.
void Uye(const QString &kod, const QString &ad, const QString &bakiye) {
    Baglanti("musteriler.db")
        .Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, son_bakiye) values(?, ?, ?)", {kod, ad, bakiye});
}

// Gives one column from top to bottom, so a single comparison checks which rows are listed and
// also their order.
QStringList Sutun(const QList<ListeSatiri> &satirlar, int sutun) {
    QStringList s;
    for (const ListeSatiri &r : satirlar)
        s << r.Metin(sutun);
    return s;
}

} // namespace

// Tests that read tables construct a TestOrtam before the first insert; the tests of pure
// calculation and drawing go without one.
class FinansCekirdekTesti : public QObject {
    Q_OBJECT

  private slots:
    // One row at a time into the collections chart of 2024.
    void aylikToplamlar_data() {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tutar");
        // The month that is looked at. For a rejected row it is the month a wrong implementation
        // would be likely to fill, with 0 expected there.
        QTest::addColumn<int>("ay");
        QTest::addColumn<double>("nakit");
        QTest::addColumn<double>("kart");
        // The last second of the year still belongs to December 2024: -150 with the series' sign
        // of -1 gives 150.
        QTest::newRow("son an") << "31.12.2024 23:59:59" << "6666" << "-150" << 12 << 150.0 << 0.0;
        // The year is tested as well as the month: January 2025 must not land in January 2024.
        QTest::newRow("ertesi yil") << "01.01.2025 00:00:00" << "6666" << "-150" << 1 << 0.0 << 0.0;
        // The dot groups thousands and the comma is the decimal sign, so "-1.250,50" counts as
        // 1250.5, and code 8888 puts it in the second series only.
        QTest::newRow("kart, gruplu") << "15.03.2024 10:00:00" << "8888" << "-1.250,50" << 3 << 0.0 << 1250.5;
        QTest::newRow("saatsiz tarih") << "01.01.2024" << "6666" << "-10" << 1 << 10.0 << 0.0;
        // This row and the next two carry codes that neither series has, so they add nothing
        // although date and amount are readable.
        QTest::newRow("uygulama") << "15.03.2024 10:00:00" << "5555" << "500" << 3 << 0.0 << 0.0;
        QTest::newRow("borc") << "15.03.2024 10:00:00" << "7777" << "500" << 3 << 0.0 << 0.0;
        QTest::newRow("puan") << "15.03.2024 10:00:00" << "9999" << "-50" << 3 << 0.0 << 0.0;
        // A day that does not exist drops the row; it is not carried over into April, which the
        // sum over all months would show.
        QTest::newRow("okunmayan tarih") << "32.03.2024 10:00:00" << "6666" << "-50" << 3 << 0.0 << 0.0;
        QTest::newRow("okunmayan tutar") << "15.03.2024 10:00:00" << "6666" << "abc" << 3 << 0.0 << 0.0;
        QTest::newRow("okunmayan kod") << "15.03.2024 10:00:00" << "NAKİT" << "-50" << 3 << 0.0 << 0.0;
    }
    void aylikToplamlar() {
        QFETCH(QString, tarih);
        QFETCH(QString, kod);
        QFETCH(QString, tutar);
        QFETCH(int, ay);
        QFETCH(double, nakit);
        QFETCH(double, kart);
        // Each series has a name, the code it collects and a sign. Collections are stored as
        // negative amounts, so -1 turns them into positive bars.
        YillikGrafik::AylikToplamlar t(2024, {{"NAKİT ÖDENEN", 6666, -1}, {"KREDİ KARTI", 8888, -1}});
        t.Ekle(tarih, kod, tutar);
        QCOMPARE(t.Deger(ay, 0), nakit);
        QCOMPARE(t.Deger(ay, 1), kart);
        // The sum of every month and both series must equal the expected figures alone, which
        // catches an amount that also landed in another month.
        double hepsi = 0;
        for (int a = 1; a <= 12; ++a)
            hepsi += t.Deger(a, 0) + t.Deger(a, 1);
        QCOMPARE(hepsi, nakit + kart);
    }

    void grafikTurleri() {
        const QList<YillikGrafik::Tur> &t = YillikGrafik::Turler();
        QStringList adlar;
        QList<int> kodlar;
        for (const auto &tur : t) {
            adlar << tur.ad;
            kodlar << tur.kod;
        }
        QCOMPARE(adlar, QStringList({"3B ÇUBUK", "2B ÇUBUK", "3B ÇİZGİ", "2B ÇİZGİ", "3B BÖLGESEL", "2B BÖLGESEL",
                                     "2B ELMA DİLİMİ"}));
        // The code is not the position in the list: the seventh kind has 14, so a choice must be
        // translated through this table and not used as an index.
        QCOMPARE(kodlar, QList<int>({0, 1, 2, 3, 4, 5, 14}));
        QCOMPARE(YillikGrafik::AyAdlari().size(), 12);
        QCOMPARE(YillikGrafik::AyAdlari().last(), QString("ARALIK"));
    }

    // The kinds with depth draw bars, ribbons and slabs in the series'
    // colours, with darker and lighter faces, and nothing outside the area.
    void ucBoyutluCizim_data() {
        // The shape travels as an int, which QtTest can store without a registered metatype, and
        // is cast back for the drawing call.
        QTest::addColumn<int>("sekil");
        QTest::newRow("cubuk") << int(YillikGrafik::Sekil::Cubuk);
        QTest::newRow("serit") << int(YillikGrafik::Sekil::Cizgi);
        QTest::newRow("bolge") << int(YillikGrafik::Sekil::Bolge);
    }
    void ucBoyutluCizim() {
        QFETCH(int, sekil);
        YillikGrafik::Veri v;
        v.baslik = "2024 YILI TAHSİLAT GRAFİĞİ";
        v.satirlar = YillikGrafik::AyAdlari();
        v.seriler = {"NAKİT ÖDENEN", "KREDİ KARTI"};
        // The first series climbs from 100 to 1200 while the second falls from 600 to 50. They
        // cross between the fourth month (400 and 450) and the fifth (500 and 400), so each is the
        // taller one somewhere.
        for (int i = 0; i < 12; ++i)
            v.degerler << QList<double>{100.0 * (i + 1), 50.0 * (12 - i)};
        v.renkler = YillikGrafik::SeriRenkleri();
        QImage resim(900, 500, QImage::Format_RGB32);
        // Black marks untouched pixels: anything drawn outside the rectangle would replace it.
        resim.fill(Qt::black);
        {
            // The painter lives only in this block, so it has finished with the image before the
            // pixels are read.
            QPainter p(&resim);
            YillikGrafik::UcBoyutluCiz(p, QRectF(50, 20, 800, 460), v, YillikGrafik::Sekil(sekil));
        }
        // The picture is kept for viewing only when RESIM_KLASORU is set; the checks below do not
        // depend on it.
        if (qEnvironmentVariableIsSet("RESIM_KLASORU"))
            resim.save(qEnvironmentVariable("RESIM_KLASORU") + QStringLiteral("/ucb_%1.png").arg(sekil));
        // Outside the area stays as it was; inside, the background is white.
        QCOMPARE(resim.pixelColor(10, 10), QColor(Qt::black));
        // The point is 10 pixels inside the left and bottom edges of the area, which spans 50 to
        // 850 across and 20 to 480 down.
        QCOMPARE(resim.pixelColor(60, 470), QColor(Qt::white));
        // Looks at every second pixel in both directions and accepts a difference of up to pay in
        // each channel, so it finds faces of some size and may miss a single stray pixel.
        auto renkVar = [&](const QColor &aranan, int pay) {
            for (int y = 0; y < resim.height(); y += 2)
                for (int x = 0; x < resim.width(); x += 2) {
                    const QColor c = resim.pixelColor(x, y);
                    if (std::abs(c.red() - aranan.red()) <= pay && std::abs(c.green() - aranan.green()) <= pay &&
                        std::abs(c.blue() - aranan.blue()) <= pay)
                        return true;
                }
            return false;
        };
        // Each series in its colour, with a shaded face beside it.
        for (const QColor &renk : YillikGrafik::SeriRenkleri().mid(0, 2)) {
            QVERIFY(renkVar(renk, 2));
            // darker() divides the brightness by its factor in percent: 10000 / 70 is 142 in whole
            // numbers, which leaves about 70 %. The three factors stand for 70, 65 and 55 %; one
            // match is enough, whichever shade the shape uses.
            QVERIFY(renkVar(renk.darker(10000 / 70), 3) || renkVar(renk.darker(10000 / 65), 3) ||
                    renkVar(renk.darker(10000 / 55), 3));
        }
    }

    void tutarSakla_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<bool>("okunur");
        QTest::newRow("tam") << "1250" << "1250" << true;
        // The grouping dot and the trailing zero both go, while the decimal comma stays.
        QTest::newRow("gruplu") << "1.250,50" << "1250,5" << true;
        QTest::newRow("kesirli") << "12,5" << "12,5" << true;
        QTest::newRow("sifir") << "0" << "0" << true;
        // For unreadable input only the missing value is checked; the empty text in the second
        // column is never compared.
        QTest::newRow("sozcuk") << "abc" << "" << false;
        // A lone comma and an empty box are no amount, which is different from a typed "0" that is
        // stored as "0".
        QTest::newRow("yalniz virgul") << "," << "" << false;
        QTest::newRow("bos") << "" << "" << false;
    }
    void tutarSakla() {
        QFETCH(QString, yazilan);
        QFETCH(QString, saklanan);
        QFETCH(bool, okunur);
        const auto t = Finans::TutarSakla(yazilan);
        // QCOMPARE leaves the test when this fails, so the value below is taken only from an
        // optional that holds one.
        QCOMPARE(t.has_value(), okunur);
        if (okunur)
            QCOMPARE(*t, saklanan);
    }

    void giderTarihi() {
        // Exact midnight is written as a bare date; one second later the time is written too.
        QCOMPARE(Finans::GiderTarihi(QDateTime(QDate(2024, 3, 1), QTime(0, 0))), QString("01.03.2024"));
        QCOMPARE(Finans::GiderTarihi(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1))), QString("01.03.2024 00:00:01"));
    }

    // Rows on the range's edges count whatever their time; every source has
    // its own code test; an unreadable date or amount adds nothing.
    void kasa() {
        TestOrtam ortam;
        const QDate ilk(2024, 3, 1), son(2024, 3, 31);
        // The first two rows sit on the very edges of March and make 100 + 1000 = 1100. The next
        // two lie one second outside on either side, and the unreadable amount is skipped.
        Cari("6666", "-100", "01.03.2024 00:00:00");
        Cari("6666", "-1.000,00", "31.03.2024 23:59:59");
        Cari("6666", "-5", "01.04.2024 00:00:00");
        Cari("6666", "-7", "29.02.2024 23:59:59");
        Cari("6666", "abc", "10.03.2024 10:00:00");
        Cari("8888", "-50,00", "15.03.2024 12:00:00");
        Cari("7777", "30", "15.03.2024 12:00:00");
        // Codes 5555 and 9999 belong to none of the five sums; were they counted, 400 or -40 would
        // show up in one of them.
        Cari("5555", "400", "15.03.2024 12:00:00");
        Cari("9999", "-40", "15.03.2024 12:00:00");
        Personel("20", "15.03.2024 09:00:00", "8899");
        // A staff payment counts with an empty code and without a time as well: 20 + 5, shown as
        // -25.
        Personel("5", "16.03.2024", "");
        Gider("KİRA", "10", "20.03.2024 10:00:00");
        // Same kind, day and time as the row before, so only the code can keep this 99 out of the
        // expenses.
        Gider("KİRA", "99", "20.03.2024 10:00:00", "5555");
        const Kasa::Ozet o = Kasa::Hesapla(ilk, son);
        QCOMPARE(o.tahsilat, 1100.0);
        QCOMPARE(o.kart, 50.0);
        // Debts, staff payments and expenses are stored positive and come back negative, so the
        // five figures can simply be added up.
        QCOMPARE(o.borc, -30.0);
        QCOMPARE(o.personel, -25.0);
        QCOMPARE(o.gider, -10.0);
        // A one-day range without rows gives zeros and no error.
        const Kasa::Ozet bos = Kasa::Hesapla(QDate(2024, 5, 1), QDate(2024, 5, 1));
        QCOMPARE(bos.tahsilat + bos.kart + bos.borc + bos.personel + bos.gider, 0.0);
    }

    void kasaDosyaYok() {
        TestOrtam ortam;
        QVERIFY(QFile::remove(ortam.Dosya("personeldata.db")));
        // One missing source makes the whole calculation throw; its share is not quietly taken as
        // zero.
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, Kasa::Hesapla(QDate(2024, 1, 1), QDate(2024, 1, 2)));
    }

    // Oldest first, ties in stored order, the running sum over readable
    // amounts; other codes and days outside the range are left out.
    void giderListesi() {
        TestOrtam ortam;
        // B is stored before the older A, which tests the sorting, and shares its time with C,
        // which tests that equal times keep their stored order.
        Gider("B", "20", "02.03.2024 09:00:00");
        Gider("A", "1.250,00", "01.03.2024 18:00:00");
        Gider("C", "abc", "02.03.2024 09:00:00");
        // A bare date on the last day of the range is inside it.
        Gider("D", "12,5", "03.03.2024");
        Gider("DISARIDA", "5", "04.03.2024 00:00:00");
        Gider("KOD", "5", "02.03.2024 10:00:00", "5555");
        Gider("TARIHSIZ", "5", "bilinmiyor");
        const auto l = Finans::GiderListesi(QDate(2024, 3, 1), QDate(2024, 3, 3));
        QCOMPARE(Sutun(l, 0), QStringList({"A", "B", "C", "D"}));
        // Readable amounts are brought to two decimals with grouping, while "abc" is shown as it
        // was stored.
        QCOMPARE(Sutun(l, 1), QStringList({"1.250,00", "20,00", "abc", "12,50"}));
        // The running sum goes 1250, then 1270 with B; C cannot be read and repeats 1270; D brings
        // it to 1282.5.
        QCOMPARE(Sutun(l, 4), QStringList({"1.250,00", "1.270,00", "1.270,00", "1.282,50"}));
        QCOMPARE(Sutun(l, 3).first(), QString("01.03.2024 18:00:00"));
        QCOMPARE(Finans::Topla(Sutun(l, 1)), 1282.5);
        QVERIFY(Finans::GiderListesi(QDate(2024, 3, 3), QDate(2024, 3, 1)).isEmpty());
    }

    void borclular() {
        TestOrtam ortam;
        // Only a balance above zero is a debt: 0,00 and -5,00 stay out, one hundredth is in, and
        // unreadable or empty balances are left out.
        Uye("1", "ZEYNEP", "0,00");
        Uye("2", "ÇİĞDEM", "0,01");
        Uye("3", "CEM", "-5,00");
        Uye("4", "ÖMER", "1.250,00");
        Uye("5", "ÇİĞDEM", "7");
        Uye("6", "OSMAN", "abc");
        Uye("7", "İPEK", "");
        Uye("8", "ıŞIL", "3");
        const auto l = Finans::BorcluListesi();
        QCOMPARE(Sutun(l, 0), QStringList({"2", "5", "8", "4"}));
        // Balances keep their stored text here, so "7" does not become "7,00".
        QCOMPARE(Sutun(l, Finans::kBakiyeSutunu), QStringList({"0,01", "7", "3", "1.250,00"}));
        QCOMPARE(Finans::Topla(Sutun(l, Finans::kBakiyeSutunu)), 1260.01);
    }

    void cariAraligi() {
        TestOrtam ortam;
        // The latest row is stored first, so the expected list holds only if the rows are sorted
        // by date.
        Cari("6666", "-150", "31.03.2024 23:59:59", "TAHSILAT");
        Cari("6666", "-20", "01.04.2024 00:00:00", "TAHSILAT");
        Cari("6666", "-5", "29.02.2024 23:59:59", "TAHSILAT");
        Cari("6666", "-1.000,00", "01.03.2024 08:00:00", "TAHSILAT");
        Cari("6666", "xyz", "02.03.2024 08:00:00", "TAHSILAT");
        Cari("8888", "-70", "02.03.2024 08:00:00", "TAHSILAT-KREDI KARTI");
        Cari("9999", "-70", "02.03.2024 08:00:00", "PUAN ILE ODEME");
        double toplam = 0;
        // The code picks the rows and -1 turns the sign of each amount, so stored -150 is listed
        // as 150,00.
        const auto l = Finans::CariAraligi("6666", -1, QDate(2024, 3, 1), QDate(2024, 3, 31), &toplam);
        QCOMPARE(Sutun(l, 6), QStringList({"1.000,00", "xyz", "150,00"}));
        QCOMPARE(Sutun(l, 0), QStringList({"TAHSILAT", "TAHSILAT", "TAHSILAT"}));
        QCOMPARE(Sutun(l, 7).last(), QString("31.03.2024 23:59:59"));
        QCOMPARE(Sutun(l, 9).first(), QString("AYŞE KAYA"));
        // The unreadable "xyz" is listed but not added: 1000 + 150 = 1150.
        QCOMPARE(toplam, 1150.0);
        // The total is optional: without a pointer only the list is returned.
        QVERIFY(Finans::CariAraligi("6666", -1, QDate(2024, 3, 31), QDate(2024, 3, 1)).isEmpty());
    }
};

QTEST_MAIN(FinansCekirdekTesti)
#include "tst_finans_cekirdek.moc"

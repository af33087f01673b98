// The product catalogue's rules without a window: the search, the marking,
// the five figures, the checks of an entry and an edit, the stock addition
// and the stored forms, read back from urunler.db.
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"
#include "products/cekirdek/Urunler.h"

#include <QtTest>

using namespace Urunler;

namespace {

// Writes the row with plain SQL instead of through UrunKaydet, so a test can seed a code, unit or
// amount exactly as it is spelled here, without the upper-casing and number rewriting of the
// entry. A TestOrtam has to exist first, as in each test that calls it.
void urun(const QString &kodu, const QString &cinsi, const QString &birimi = "ADET",
          const QString &alis = "10", const QString &satis = "15", const QString &stok = "5",
          const QString &uyari = "2") {
    Baglanti(kDosya).Calistir("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, "
                              "stok_uyari) values(?,?,?,?,?,?,?)",
                              {kodu, cinsi, birimi, alis, satis, stok, uyari});
}

// Collects the names in the order Listele hands the rows over, so one comparison with an expected
// list checks both which rows were found and how they were sorted.
QStringList adlar(const QString &aranan, AramaAlani alan = AramaAlani::KodAdBirim) {
    QStringList l;
    Listele(aranan, [&](const Urun &u) { l << u.urun_cinsi; }, alan);
    return l;
}

// SayilariOku turns the texts into numbers, so it has to run after both texts are set; called
// earlier it would read empty fields.
Urun stoklu(const QString &stok, const QString &uyari) {
    Urun u;
    u.urun_stok = stok;
    u.stok_uyari = uyari;
    u.SayilariOku();
    return u;
}

// A product that passes every check, in the order code, name, purchase price, sale price, stock,
// unit, critical level. The sale price 12,5 stays above the purchase price 10, so a test can spoil
// one field and know that the failure comes from it.
Giris tamGiris() { return {"8690001", "şampuan", "10", "12,5", "3", "ADET", "2"}; }

} // namespace

class UrunKurallariTesti : public QObject {
    Q_OBJECT

  private slots:
    // The search: literal text in the code, the name or the unit (the sale's
    // list: the code or the name), in Turkish upper case; the rows by name in
    // Turkish order.
    void arama_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QStringList>("bulunan");
        QTest::addColumn<QStringList>("birimsiz");
        // The expected order is the Turkish one: Ç comes before İ, and Ş before Z. Sorted by
        // character code, Ç, İ and Ş would all come after Z and the lists below would not match.
        const QStringList hepsi{"%20 İNDİRİMLİ KREM", "ÇAY AĞACI YAĞI", "İPEK SERUM",
                                "MALTLI TONİK",       "ŞAMPUAN",        "ZEYTİNYAĞLI SABUN"};
        QTest::newRow("hepsi") << "" << hepsi << hepsi;
        QTest::newRow("kucuk harfle") << "şampuan" << QStringList({"ŞAMPUAN"}) << QStringList({"ŞAMPUAN"});
        // Each row is found for another reason: "LT-1" by its code, MALTLI by its name, and İPEK
        // SERUM by its unit LT. That last one therefore drops out when the unit is not searched.
        QTest::newRow("kod, ad ya da birim") << "LT"
                                             << QStringList({"ÇAY AĞACI YAĞI", "İPEK SERUM", "MALTLI TONİK"})
                                             << QStringList({"ÇAY AĞACI YAĞI", "MALTLI TONİK"});
        QTest::newRow("yalniz birim") << "şişe" << QStringList({"ÇAY AĞACI YAĞI", "MALTLI TONİK", "ŞAMPUAN"})
                                      << QStringList();
        // As a LIKE pattern without an escape, a lone % would match all six products; as literal
        // text it is in one name.
        QTest::newRow("yuzde joker degil") << "%" << QStringList({"%20 İNDİRİMLİ KREM"})
                                           << QStringList({"%20 İNDİRİMLİ KREM"});
        QTest::newRow("alt cizgi joker degil") << "_" << QStringList() << QStringList();
        // The dotted i has to become İ. The usual upper case gives "IPEK", which is not in "İPEK
        // SERUM".
        QTest::newRow("i harfi") << "ipek" << QStringList({"İPEK SERUM"}) << QStringList({"İPEK SERUM"});
    }
    void arama() {
        QFETCH(QString, aranan);
        QFETCH(QStringList, bulunan);
        QFETCH(QStringList, birimsiz);
        TestOrtam ortam;
        // The rows go in by code rather than by name, so the expected order cannot come from the
        // order of insertion.
        urun("LT-1", "ÇAY AĞACI YAĞI", "ŞİŞE");
        urun("8690002", "ŞAMPUAN", "ŞİŞE");
        urun("8690003", "İPEK SERUM", "LT");
        urun("8690004", "MALTLI TONİK", "ŞİŞE");
        urun("8690005", "ZEYTİNYAĞLI SABUN", "ADET");
        urun("8690006", "%20 İNDİRİMLİ KREM", "KUTU");
        QCOMPARE(adlar(aranan), bulunan);
        QCOMPARE(adlar(aranan, AramaAlani::KodAd), birimsiz);
    }

    // The level itself is still enough stock: the comparison is strictly less than, so 5 against 5
    // is not critical and 4 is. A stock or level that cannot be read counts as critical, so a
    // broken record is shown rather than passed over.
    void kritik_data() {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<bool>("kritik");
        QTest::newRow("esit") << "5" << "5" << false;
        QTest::newRow("bir eksik") << "4" << "5" << true;
        // Rounded to whole units, 4,99 would become 5 and the product would no longer be marked;
        // the decimals have to survive the reading.
        QTest::newRow("ondalik") << "4,99" << "5" << true;
        QTest::newRow("fazla") << "12,5" << "5" << false;
        QTest::newRow("stok sayi degil") << "abc" << "5" << true;
        QTest::newRow("seviye bos") << "5" << "" << true;
    }
    void kritik() {
        QFETCH(QString, stok);
        QFETCH(QString, uyari);
        QFETCH(bool, kritik);
        QCOMPARE(KritikMi(stoklu(stok, uyari)), kritik);
    }

    // The purchase figure sums the unit prices; the stock figures weigh each
    // price by its stock; a price that is no number adds nothing.
    void ozet() {
        // Three products: a with 10 / 12,5 and stock 3, b the same with stock 0, c with an
        // unreadable purchase price and stock 1.000. Purchase: 10 + 10 = 20. Sale: 3 x 12,5 =
        // 37,50. Stock at purchase: 10 x 3 = 30. Stock at sale: 12,5 x 3 + 12,5 x 1000 =
        // 12.537,50, so c still counts with its valid sale price.
        Ozet o;
        Urun a;
        a.urun_fiyati = "10";
        a.satis_fiyati = "12,5";
        a.urun_stok = "3";
        Urun b = a;
        b.urun_stok = "0";
        Urun c = a;
        c.urun_fiyati = "abc";
        c.urun_stok = "1.000";
        // The loop variable is a copy because SayilariOku changes the product, while the elements
        // of a braced list are const.
        for (Urun u : {a, b, c}) {
            u.SayilariOku();
            o.Ekle(u);
        }
        QCOMPARE(o.SayiYazisi(), QString("Ürün Sayısı: 3"));
        QCOMPARE(o.AlisYazisi(), QString("Alış Fiyat Toplamı: 20,00"));
        QCOMPARE(o.SatisYazisi(), QString("Satış Fiyat Toplamı: 37,50"));
        QCOMPARE(o.StokAlisYazisi(), QString("Stok Alış Fiyat Toplamı: 30,00"));
        QCOMPARE(o.StokSatisYazisi(), QString("Stok Satış Fiyat Toplamı: 12.537,50"));
        QCOMPARE(Ozet().AlisYazisi(), QString("Alış Fiyat Toplamı: 0,00"));
    }

    // The entry's checks stop at the first failure, in their order.
    void girisDenetimi_data() {
        // The number is an index into the kutular array of the test function: 0 code, 1 name, 2
        // purchase price, 3 sale price, 4 stock, 5 unit, 6 critical level.
        QTest::addColumn<int>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("odak");
        // The focus target travels as an int, which QtTest can store and print without registering
        // the Alan type. An empty message stands for an entry that passes, and the target is then
        // not looked at.
        auto satir = [](const char *ad, int alan, const QString &deger, const QString &mesaj, Alan odak) {
            QTest::newRow(ad) << alan << deger << mesaj << int(odak);
        };
        satir("kod bosluk", 0, "   ", "ÜRÜN KODU GİRİLMEK ZORUNDADIR.", Alan::Kod);
        satir("cins bos", 1, "", "ÜRÜN CİNSİ GİRİLMEK ZORUNDADIR.", Alan::Cins);
        satir("alis bos", 2, " ", "ALIŞ FİYATI GİRİLMEK ZORUNDADIR.", Alan::Alis);
        satir("satis bos", 3, "", "SATIŞ FİYATI GİRİLMEK ZORUNDADIR.", Alan::Satis);
        satir("kritik bos", 6, "", "KRİTİK STOK DEĞERİ GİRİLMEK ZORUNDADIR.", Alan::Kritik);
        satir("alis yapistirilmis", 2, "abc", "ALIŞ FİYATI GEÇERLİ BİR SAYI OLMALIDIR.", Alan::Alis);
        satir("satis tek virgul", 3, ",", "SATIŞ FİYATI GEÇERLİ BİR SAYI OLMALIDIR.", Alan::Satis);
        satir("kritik harf", 6, "x", "KRİTİK STOK DEĞERİ GEÇERLİ BİR SAYI OLMALIDIR.", Alan::Kritik);
        // One hundredth below the purchase price of 10 is already refused. The message begins with
        // a space and is compared with it.
        satir("satis kurus eksik", 3, "9,99", " SATIŞ FİYATI ALIŞ FİYATINDAN KÜÇÜK OLAMAZ.", Alan::Satis);
        satir("birim yok", 5, "", "BİRİMİ SEÇİNİZ.", Alan::Birim);
        // A stock that is no number passes these checks: the stock notice comes first.
        satir("stok harf", 4, "abc", "", Alan::Kod);
        satir("fiyatlar esit", 3, "10", "", Alan::Kod);
    }
    void girisDenetimi() {
        QFETCH(int, alan);
        QFETCH(QString, deger);
        QFETCH(QString, mesaj);
        QFETCH(int, odak);
        Giris g = tamGiris();
        // The order must stay in step with the index column of the data rows; a box moved here
        // would make each case after it spoil the wrong field.
        QString *kutular[] = {&g.kodu, &g.urun_cinsi, &g.urun_fiyati, &g.satis_fiyati,
                              &g.urun_stok, &g.birimi, &g.stok_uyari};
        *kutular[alan] = deger;
        const auto r = GirisDenetle(g);
        QCOMPARE(r.has_value(), !mesaj.isEmpty());
        if (r) {
            QCOMPARE(r->mesaj, mesaj);
            QCOMPARE(int(r->alan), odak);
        }
        // Every check before it passes with a full entry.
        QVERIFY(!GirisDenetle(tamGiris()));
    }

    // The edit checks the empty boxes and the unit only: a sale price below
    // the purchase price passes.
    void duzenlemeDenetimi() {
        Giris g = tamGiris();
        // 1 against a purchase price of 10 would be refused by GirisDenetle.
        g.satis_fiyati = "1";
        QVERIFY(!DuzenlemeDenetle(g));
        g.birimi.clear();
        QCOMPARE(DuzenlemeDenetle(g)->mesaj, QString("BİRİM SEÇMEDİNİZ."));
        // The unit is still empty here, yet the critical level is reported, so the empty boxes are
        // checked before the unit.
        g.stok_uyari = " ";
        QCOMPARE(int(DuzenlemeDenetle(g)->alan), int(Alan::Kritik));
        g = tamGiris();
        // A lone comma is not empty but holds no digit. The numbers have a check of their own,
        // SayilariDenetle, which here names the stock box.
        g.urun_stok = ",";
        QCOMPARE(SayilariDenetle(g)->mesaj, QString("STOK MİKTARI GEÇERLİ BİR SAYI OLMALIDIR."));
        QCOMPARE(int(SayilariDenetle(g)->alan), int(Alan::Stok));
    }

    // The duplicate test compares in Turkish upper case.
    void kodVarMi() {
        TestOrtam ortam;
        urun("ABİ", "A");
        urun("8690001", "B");
        QVERIFY(UrunKodVArmi("abi"));
        QVERIFY(UrunKodVArmi("ABİ"));
        QVERIFY(!UrunKodVArmi("ABI"));
        QVERIFY(UrunKodVArmi("8690001"));
        // A stored code that merely begins with the text is no duplicate: the whole code has to
        // match.
        QVERIFY(!UrunKodVArmi("869000"));
    }

    // What the entry and the edit store: code and name in Turkish upper case,
    // untrimmed; amounts as plain number text; the unit as chosen.
    void saklananBicim() {
        TestOrtam ortam;
        // The amounts lose the grouping dot, closing zeros and a trailing comma: "1.234,50"
        // becomes "1234,5" and "10," becomes "10". The unit keeps its small letters.
        UrunKaydet({"abi 1", " şampuan ", "1.234,50", "1250", "2,5", "Şişe", "10,"});
        const Satir s = Baglanti(kDosya).Sec("select * from URUNLER").value(0);
        QCOMPARE(s["kodu"], QString("ABİ 1"));
        QCOMPARE(s["urun_cinsi"], QString(" ŞAMPUAN "));
        QCOMPARE(s["birimi"], QString("Şişe"));
        QCOMPARE(s["urun_fiyati"], QString("1234,5"));
        QCOMPARE(s["satis_fiyati"], QString("1250"));
        QCOMPARE(s["urun_stok"], QString("2,5"));
        QCOMPARE(s["stok_uyari"], QString("10"));

        // The result is the number of rows changed: 1 for the stored key, and 0 below for the key
        // 999, which no row has. A caller can tell a vanished product by it.
        QCOMPARE(BilgiDuzenle(s["otokod"], {"1", "krem", "1.250,00", "0,00", "0", "KUTU", "3"}), 1);
        const Satir d = Baglanti(kDosya).Sec("select * from URUNLER").value(0);
        // The first column, the row's own key, is skipped; the rest follow in table order, with
        // the unit before the prices.
        QCOMPARE(d.degerler().mid(1), QStringList({"1", "KREM", "KUTU", "1250", "0", "0", "3"}));
        QCOMPARE(BilgiDuzenle("999", tamGiris()), 0);

        urun("2", "B");
        UrunSil(s["otokod"]);
        QCOMPARE(Baglanti(kDosya).Deger("select group_concat(kodu) from URUNLER"), QString("2"));
        ButunUrunleriSil();
        QCOMPARE(Baglanti(kDosya).Deger("select count(*) from URUNLER"), QString("0"));
    }

    void stokEkle_data() {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("tam") << "10" << "5" << "15";
        QTest::newRow("ondalik") << "10" << "2,5" << "12,5";
        // An empty stock counts as zero, while a text such as "x" gives no result at all.
        QTest::newRow("bos stok") << "" << "2,5" << "2,5";
        // The dot groups thousands, so this is 1000 + 1. Read as a decimal point it would give 2.
        QTest::newRow("gruplu stok") << "1.000" << "1" << "1001";
        QTest::newRow("tek virgul") << "10" << "," << "";
        QTest::newRow("stok harf") << "x" << "1" << "";
    }
    void stokEkle() {
        QFETCH(QString, stok);
        QFETCH(QString, miktar);
        QFETCH(QString, sonuc);
        // A refused addition has no value and is turned into an empty text, which is how the data
        // rows write a refusal.
        QCOMPARE(StokEkle(stok, miktar).value_or(QString()), sonuc);
    }
};

// Defines main for this file, so it is a test program of its own. The moc file has to be included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(UrunKurallariTesti)
#include "tst_urunkurallari.moc"

// The ledger and balance rules of the member card without a window: the
// whole-ledger load, the kind and treatment filters, the status, the stored
// balance, the product-sales total, the column widths and the WhatsApp
// hand-over's number and address.
#include "CariVakalari.h"
#include "TestOrtam.h"
#include "account/cekirdek/CariHesap.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"

#include <QUrlQuery>
#include <QtTest>

using namespace CariHesap;

namespace {

// Reduces each row to amount, running value and side letter (columns 6, 8 and 9), the three cells
// that show the arithmetic. A row of -50 after one of -100 reads "-50,00", "-150,00", "A"; a
// positive running value carries "B".
QList<QStringList> tutarSutunlari(const Yukleme &y) {
    QList<QStringList> l;
    for (const ListeSatiri &s : y.satirlar)
        l << QStringList{s.Metin(6), s.Metin(8), s.Metin(9)};
    return l;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
// "_data", once per data row. Tests that reach a database or a setting construct TestOrtam before
// the first access; those without it check functions that work only on their arguments.
class CariHesapTesti : public QObject {
    Q_OBJECT

  private slots:
    void defter_data() { CariVakalari::Tablo(); }
    // The data row carries only an index into the shared case list, so the expected rows, colours,
    // labels and error text all come from the same case.
    void defter() {
        QFETCH(int, vaka);
        const CariVakasi &v = CariVakalari::Hepsi()[vaka];
        TestOrtam ortam;
        CariVakalari::Yaz(v);
        // Both results are declared outside the try block because the comparisons after it need
        // them. Either call may throw for an unreadable amount, and the case then ends with the
        // message check.
        double satis = 0;
        Yukleme y;
        try {
            satis = SatisToplami(CariVakalari::kUye);
            y = Yukle(CariVakalari::kUye, v.ilk, v.son);
        } catch (const TutarHatasi &h) {
            QCOMPARE(h.metin(), v.hata);
            return;
        }
        // Reached only when nothing was thrown, so a case that expects an error fails here instead
        // of passing unnoticed.
        QVERIFY(v.hata.isEmpty());
        QCOMPARE(tutarSutunlari(y), v.satirlar);
        // Only pure red counts as marked; a row without a colour of its own holds an invalid
        // QColor, which compares unequal and gives false.
        QList<bool> kirmizi;
        for (const ListeSatiri &s : y.satirlar)
            kirmizi << (s.renk == QColor(255, 0, 0));
        QCOMPARE(kirmizi, v.kirmizi);
        // The sales total goes in as a number, while the totals come back as formatted text. The
        // status is then derived from that remaining-balance text, so the number format and the
        // status rule are checked together.
        const Toplamlar t = ToplamlariHesapla(y, satis);
        QCOMPARE((QStringList{t.toplamBakiye, t.nakit, t.krediKarti, t.puan, t.kalanBakiye, Bicim::Tutar(satis),
                              Durum(t.kalanBakiye)}),
                 v.etiketler);
    }

    // A row carries its key and every stored text in the list's column order.
    void satirHucreleri() {
        // The amount is stored as "1250,5" and must come back grouped with two decimals,
        // "1.250,50". As the only row, its running value equals its amount.
        TestOrtam ortam;
        CariVakalari::CariEkle("1", {"5555", "1250,5", "03.03.2024 09:15:00", "LAZER EPİLASYON"});
        const Yukleme y = Yukle("1", QDate(2000, 1, 1), QDate::currentDate());
        QCOMPARE(y.satirlar.size(), 1);
        // The row's tag is the record's otokod, the same key that IslemSil takes to delete a
        // record.
        QCOMPARE(y.satirlar[0].etiket.toString(), Baglanti("data.db").Deger("select max(otokod) from CARIKART"));
        QVERIFY(!y.satirlar[0].renk.isValid());
        QCOMPARE(y.satirlar[0].Metinler(),
                 QStringList({"UYGULAMA", "LAZER EPİLASYON", "YÜZ", "1. SEANS", "SEDA ÖZGÜR", "TEST-1", "1.250,50",
                              "03.03.2024 09:15:00", "1.250,50", "B"}));
    }

    // Rows are ordered by the moment they stand for, not by the stored text: "1.3.2024 09:00" is
    // entered last and would sort after "01.03.2024 10:00:00" as text, yet it comes first. The
    // three rows at 10:00 keep their entry order 30, 10, 20 rather than being sorted by amount.
    // Using one day as both ends of the range also shows that both ends are included.
    void ayniAndakiSatirlarGirisSirasinda() {
        TestOrtam ortam;
        for (const char *t : {"30", "10", "20"})
            CariVakalari::CariEkle("1", {"5555", t, "01.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"5555", "5", "1.3.2024 09:00"});
        const Yukleme y = Yukle("1", QDate(2024, 3, 1), QDate(2024, 3, 1));
        QStringList sira;
        for (const ListeSatiri &s : y.satirlar)
            sira << s.Metin(6);
        QCOMPARE(sira, QStringList({"5,00", "30,00", "10,00", "20,00"}));
    }

    // The kind filter: only that kind's rows, in the list's default colour, with
    // the running value over those rows alone.
    void turSuzgeci_data() {
        QTest::addColumn<QString>("secenek");
        QTest::addColumn<QList<QStringList>>("satirlar");
        QTest::addColumn<QString>("toplam");
        QTest::newRow("TAHSILAT") << "TAHSILAT"
                                  << QList<QStringList>{{"-100,00", "-100,00", "A"}, {"-50,00", "-150,00", "A"}}
                                  << "-150,00";
        QTest::newRow("UYGULAMA") << "UYGULAMA" << QList<QStringList>{{"300,00", "300,00", "B"}} << "300,00";
        QTest::newRow("TAHSILAT-KREDI KARTI")
            << "TAHSILAT-KREDI KARTI" << QList<QStringList>{{"-25,00", "-25,00", "A"}} << "-25,00";
        QTest::newRow("BORCLAR") << "BORCLAR" << QList<QStringList>{{"40,00", "40,00", "B"}} << "40,00";
        // A kind without rows is a valid result: the list is empty and the running value stays at
        // zero, shown as "0,00".
        QTest::newRow("PUAN ILE ODEME (satırı yok)") << "PUAN ILE ODEME" << QList<QStringList>{} << "0,00";
    }
    void turSuzgeci() {
        QFETCH(QString, secenek);
        QFETCH(QList<QStringList>, satirlar);
        QFETCH(QString, toplam);
        TestOrtam ortam;
        CariVakalari::CariEkle("1", {"5555", "300", "01.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"6666", "-100", "02.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"8888", "-25", "02.03.2024 11:00:00"});
        CariVakalari::CariEkle("1", {"6666", "-50", "03.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"7777", "40", "04.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"6666", "-70", "06.03.2024 10:00:00"}); // after the range
        const std::optional<Suzgec> s = IslemRaporuSuzgeci(secenek);
        // The emptiness test comes first because the filter is dereferenced in the same condition
        // and again in the load below; a failed QVERIFY leaves the function before that.
        QVERIFY(s && s->tur == Suzgec::Islem);
        const Yukleme y = Yukle("1", QDate(2024, 3, 1), QDate(2024, 3, 5), *s);
        QCOMPARE(tutarSutunlari(y), satirlar);
        for (const ListeSatiri &r : y.satirlar)
            QVERIFY(!r.renk.isValid());
        // The running value returned with the load is the one reached after the last listed row.
        // For TAHSILAT that is -100 - 50 = -150; the -70 of 6 March lies outside the range and
        // must not count.
        QCOMPARE(Bicim::Tutar(y.yuruyen), toplam);
    }

    void islemRaporuSecenekleri() {
        QCOMPARE(IslemRaporuSecenekleri(), QStringList({"TUMU", "UYGULAMA", "TAHSILAT", "TAHSILAT-KREDI KARTI",
                                                        "BORCLAR", "PUAN ILE ODEME"}));
        // Codes are matched to options by position, so a change in the option order must be
        // repeated here. The first option, TUMU, filters nothing and therefore has an empty value.
        const QStringList kodlar{"", "5555", "6666", "8888", "7777", "9999"};
        for (int i = 0; i < kodlar.size(); ++i) {
            const std::optional<Suzgec> s = IslemRaporuSuzgeci(IslemRaporuSecenekleri()[i]);
            QVERIFY(s);
            QCOMPARE(s->tur, i == 0 ? Suzgec::Hepsi : Suzgec::Islem);
            QCOMPARE(s->deger, kodlar[i]);
        }
        // Option texts are matched exactly: the spelling with Ç is not an option, and neither is
        // an empty text. Both give no filter at all, not the unfiltered one.
        QVERIFY(!IslemRaporuSuzgeci("BORÇLAR"));
        QVERIFY(!IslemRaporuSuzgeci(""));
    }

    // The treatment report: rows whose description is the treatment's name, in
    // any letter case; only treatments and cash move its total.
    void uygulamaRaporu_data() { CariVakalari::UygulamaRaporuAciklamalari(); }
    void uygulamaRaporu() {
        QFETCH(QString, aciklama);
        TestOrtam ortam;
        CariVakalari::UygulamaRaporuYaz(aciklama);
        const Yukleme y =
            Yukle("1", QDate(2000, 1, 1), QDate::currentDate(), Suzgec::UygulamaAdi("LAZER EPİLASYON"));
        // The last row shows 150,00 because its own -50 is added to the 200,00 reached so far.
        // That row does not move the total, so the value checked next stays at 300 - 100 = 200 and
        // differs from the last cell.
        QCOMPARE(tutarSutunlari(y), (QList<QStringList>{
                                        {"300,00", "300,00", "B"}, {"-100,00", "200,00", "B"}, {"-50,00", "150,00", "B"}}));
        QCOMPARE(Bicim::Tutar(y.yuruyen), QString("200,00"));
        // A treatment name that no row carries must give an empty list, which shows that the
        // filter really excludes rows.
        QVERIFY(Yukle("1", QDate(2000, 1, 1), QDate::currentDate(), Suzgec::UygulamaAdi("PEDİKÜR")).satirlar.isEmpty());
    }

    void durum_data() {
        // The sign of the formatted balance decides: zero is TEMİZ, above zero BORÇLU, below zero
        // ALACAKLI. There is no tolerance, so a single kuruş is already a debt, and an empty
        // balance gives an empty status instead of counting as zero.
        QTest::addColumn<QString>("kalan");
        QTest::addColumn<QString>("durum");
        QTest::newRow("sıfır") << "0,00" << "TEMİZ";
        QTest::newRow("borçlu") << "1.250,00" << "BORÇLU";
        QTest::newRow("alacaklı") << "-300,00" << "ALACAKLI";
        QTest::newRow("kuruş") << "0,01" << "BORÇLU";
        QTest::newRow("boş") << "" << "";
    }
    void durum() {
        QFETCH(QString, kalan);
        QFETCH(QString, durum);
        QCOMPARE(Durum(kalan), durum);
    }

    void sonBakiyeVeSil() {
        TestOrtam ortam;
        Baglanti m("musteriler.db");
        m.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, son_bakiye) values('1', 'A', '0,00')");
        m.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, son_bakiye) values('2', 'B', '0,00')");
        // Two members start with the same balance, so a write that is not limited to the given
        // member would show up in the first one's value.
        SonBakiyeYaz("2", "-1.250,50");
        QCOMPARE(m.Deger("select group_concat(son_bakiye, '|') from KAYITLAR order by kodu"),
                 QString("0,00|-1.250,50"));
        CariVakalari::CariEkle("1", {"5555", "1", "01.03.2024 10:00:00"});
        CariVakalari::CariEkle("1", {"5555", "2", "01.03.2024 10:00:00"});
        const QString ilk = Baglanti("data.db").Deger("select min(otokod) from CARIKART");
        // The result is the number of rows deleted, so repeating the call with the same key gives
        // 0 and is not an error. The second row shares member, kind and time with the first and
        // must survive, since only the key selects.
        QCOMPARE(IslemSil(ilk), 1);
        QCOMPARE(IslemSil(ilk), 0);
        QCOMPARE(Baglanti("data.db").Deger("select group_concat(fiyat) from CARIKART"), QString("2"));
    }

    void satisToplamiSayiDegilse() {
        TestOrtam ortam;
        CariVakalari::SatisEkle("1", "12,5");
        QCOMPARE(SatisToplami("1"), 12.5);
        // One unreadable sale makes the whole total fail instead of being skipped, even though the
        // 12,5 before it is readable. The message quotes the stored text and the record's time so
        // that the record can be found.
        CariVakalari::SatisEkle("1", "on iki");
        try {
            SatisToplami("1");
            QFAIL("no failure");
        } catch (const TutarHatasi &h) {
            QCOMPARE(h.metin(), QString("KAYITLI TUTAR OKUNAMADI: on iki (01.03.2024 12:00:00)"));
        }
    }

    void uygulamaAdlariSirali() {
        TestOrtam ortam;
        for (const char *u : {"ÇENE", "CİLT BAKIMI", "İĞNE", "IŞIK", "AĞDA"})
            Baglanti("tanimlar.db").Calistir("insert into UYGULAMALAR(uygulama_adi) values(?)", {QString::fromUtf8(u)});
        QCOMPARE(UygulamaAdlari(), QStringList({"AĞDA", "CİLT BAKIMI", "ÇENE", "IŞIK", "İĞNE"}));
    }

    void sutunGenislikleri() {
        TestOrtam ortam;
        // The shipped row is empty: every column keeps its design width.
        for (const auto &g : SutunGenislikleriOku())
            QVERIFY(!g);
        // Ten widths in column order; islem, uygulamaadi, bolge and ba are positions 0, 1, 2 and
        // 9. They are stored as text with a decimal comma, so 1234.5 becomes "1234,5" and has to
        // be read back from that form. A width of 0 is stored as a value of its own.
        SutunGenislikleriYaz({1440, 1234.5, 0, 15, 2000, 100.25, 3000, 999, 1, 7});
        QCOMPARE(Baglanti("data.db").Deger("select islem || '|' || uygulamaadi || '|' || bolge || '|' || ba "
                                           "from KARTSTUNBASLIK"),
                 QString("1440|1234,5|0|7"));
        const auto g = SutunGenislikleriOku();
        QCOMPARE(g.size(), 10);
        QCOMPARE(*g[1], 1234.5);
        QCOMPARE(*g[5], 100.25);
        Baglanti("data.db").Calistir("update KARTSTUNBASLIK set seans = 'geniş'");
        // Text that is not a number counts as no stored width for that column and does not raise
        // an error.
        QVERIFY(!SutunGenislikleriOku()[3]);
        // Saving changes the existing row; a second row would mean that widths are being added on
        // each save.
        QCOMPARE(Baglanti("data.db").Deger("select count(*) from KARTSTUNBASLIK"), QString("1"));
    }

    void twipMetni_data() {
        // Widths use a decimal comma but no thousands separator and no padding zeros, unlike
        // amounts: 12345 stays "12345", whereas an amount of 1250 is written "1.250,00".
        QTest::addColumn<double>("twip");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tam") << 1440.0 << "1440";
        QTest::newRow("yarım") << 1234.5 << "1234,5";
        QTest::newRow("sıfır") << 0.0 << "0";
        QTest::newRow("gruplanmaz") << 12345.0 << "12345";
    }
    void twipMetni() {
        QFETCH(double, twip);
        QFETCH(QString, metin);
        QCOMPARE(TwipMetni(twip), metin);
    }

    void whatsAppTelDuzenle_data() {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("beklenen");
        // Separators are dropped first, then the prefix decides. A leading 05 gets a 9 in front
        // whatever the length, so even "05" becomes "905"; a leading 5 gets 90 only when there are
        // exactly ten digits. Other numbers, such as landlines, keep their digits, and letters are
        // not removed.
        QTest::newRow("ayraçlı 0 5 ile 11 hane") << "0 (532) 123-45-67" << "905321234567";
        QTest::newRow("5 ile 10 hane") << "5321234567" << "905321234567";
        QTest::newRow("+90 ile") << "+90 532 123 45 67" << "905321234567";
        QTest::newRow("90 ile") << "905321234567" << "905321234567";
        QTest::newRow("5 ile 9 hane") << "532123456" << "532123456";
        QTest::newRow("sabit hat") << "0212 123 45 67" << "02121234567";
        QTest::newRow("yalnız 05") << "05" << "905";
        QTest::newRow("harfler") << "yok-tel" << "yoktel";
        QTest::newRow("boş") << "" << "";
    }
    void whatsAppTelDuzenle() {
        QFETCH(QString, tel);
        QFETCH(QString, beklenen);
        QCOMPARE(WhatsAppTelDuzenle(tel), beklenen);
    }

    void whatsAppAdresi_data() {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("yol");
        QTest::newRow("alacaklı, & ve Türkçe harfler")
            << "905321234567" << "ŞULE & İPEK ÇAĞLAR" << "-300,00" << "/905321234567";
        // In the number, / ? and # would otherwise start a new path segment, the query or the
        // fragment, so they must be percent-encoded. The name does the same for the query with + =
        // and %.
        QTest::newRow("numarada / ? #") << "12/34?x#y" << "ALİ + VELİ = 100%" << "1.250,00" << "/12%2F34%3Fx%23y";
        QTest::newRow("boş numara") << "" << "AYŞE" << "0,00" << "/";
    }
    void whatsAppAdresi() {
        QFETCH(QString, tel);
        QFETCH(QString, ad);
        QFETCH(QString, bakiye);
        QFETCH(QString, yol);
        const QString mesaj = WhatsAppMesaji(ad, bakiye);
        QCOMPARE(mesaj, "Sayın " + ad + ", guncel bakiyeniz: " + bakiye +
                            " TL. Detayli bilgi icin bizimle iletisime gecebilirsiniz. Iyi calismalar dileriz.");
        const QString metin = WhatsAppAdresi("wa.me", tel, mesaj).toString(QUrl::FullyEncoded);
        // Read back as a browser would: one segment, one query value.
        const QUrl okunan(metin, QUrl::StrictMode);
        QVERIFY(okunan.isValid());
        QCOMPARE(okunan.scheme(), QString("https"));
        QCOMPARE(okunan.host(), QString("wa.me"));
        QCOMPARE(okunan.path(QUrl::FullyEncoded), yol);
        QVERIFY(!okunan.hasFragment());
        const QUrlQuery sorgu(okunan);
        // An unencoded & in the name would split the message into a second query item, so exactly
        // one item must come back.
        QCOMPARE(sorgu.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(sorgu.queryItemValue("text", QUrl::FullyDecoded), mesaj);
        QVERIFY(!metin.contains(' '));
        // Many readers decode a plus sign in a query as a space, so a literal one must be sent as
        // %2B and spaces must not be written as plus signs.
        QVERIFY(!metin.contains('+'));
    }

    // The host is looked up on every call: wa.me applies before a setting is written, and a
    // written value takes effect at once in the same run.
    void whatsAppSunucusuAyardir() {
        TestOrtam ortam;
        QCOMPARE(WhatsAppSunucusu(), QString("wa.me"));
        Ayarlar::Yaz("WhatsAppSunucusu", "ornek.test");
        QCOMPARE(WhatsAppSunucusu(), QString("ornek.test"));
        Ayarlar::Yaz("WhatsAppSunucusu", QVariant());
    }
};

// Supplies main with an application object. The moc output has to be included in this source
// because the Q_OBJECT class is defined here and not in a header.
QTEST_MAIN(CariHesapTesti)
#include "tst_carihesap.moc"

// The staff rules without a window: the staff list's search and columns, the
// stored forms of a record, the delete of a staff member with everything
// attached, the amounts of transactions, the card's running balance, the
// payments report and the notes.
#include "Personel.h"
#include "TestOrtam.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "staff/cekirdek/PersonelHesabi.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <QtTest>

using namespace PersonelKayitlari;

namespace {

// Pulls one column out of the rows in list order, so a comparison checks content and order at
// once. `value` yields an empty string for a row with too few columns, which then fails the
// comparison instead of reading out of range.
QStringList Metinler(const QList<ListeSatiri> &satirlar, int sutun) {
    QStringList l;
    for (const ListeSatiri &s : satirlar)
        l << s.metinler.value(sutun);
    return l;
}

// The fixed "today" of these cases. Handed to Bicim::SaatiKur with a time, it makes the stamps
// written by the inserts predictable to the second.
const QDate kGun(2024, 3, 10);

} // namespace

// Qt Test runs each private slot as a case of its own; a slot ending in _data fills the table that
// the slot of the same name reads with QFETCH, once per row. Cases share nothing but the helpers
// above, as each one that touches the databases builds its own TestOrtam first.
class PersonelCekirdekTesti : public QObject {
    Q_OBJECT

  private slots:
    void arama_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QStringList>("bulunan");
        // This order is not the insertion order, since arama stores İPEK first, so the empty
        // search also checks that Listele sorts its result.
        const QStringList hepsi{"ÇAĞLA ÖZ", "İPEK ŞAHİN", "KADİR ARI"};
        QTest::newRow("bos metin hepsini bulur") << "" << hepsi;
        QTest::newRow("kucuk i buyuk İ'yi bulur") << "ipek" << QStringList{"İPEK ŞAHİN"};
        QTest::newRow("kucuk ş") << "şahin" << QStringList{"İPEK ŞAHİN"};
        QTest::newRow("adres") << "kadıköy" << QStringList{"ÇAĞLA ÖZ"};
        QTest::newRow("e-posta") << "ORNEK.COM" << QStringList{"İPEK ŞAHİN"};
        QTest::newRow("giris tarihi") << "2019" << QStringList{"KADİR ARI"};
        // The three fields below do hold the searched text: MÜDÜR stands in two records, CİLT in
        // all three and SGK in two. An empty result therefore means that the column is left out of
        // the search, not that nothing was there to match.
        QTest::newRow("statu aranmaz") << "MÜDÜR" << QStringList{};
        QTest::newRow("departman aranmaz") << "cilt" << QStringList{};
        QTest::newRow("sigorta aranmaz") << "SGK" << QStringList{};
        // The search reads the stored text, not the shown one. İPEK's salary is stored as 1500, so
        // "1500" finds it and "1.500" does not, although the list would show 1.500,00.
        QTest::newRow("maas saklandigi gibi aranir") << "1500" << QStringList{"İPEK ŞAHİN"};
        QTest::newRow("binlik ayiracli maas bulunmaz") << "1.500" << QStringList{};
        // The text is not trimmed. Trimmed, the three spaces would become the empty search and
        // find everybody; as they stand they match no field, because the names hold only single
        // spaces.
        QTest::newRow("bosluklar da bir metindir") << "   " << QStringList{};
    }
    void arama() {
        QFETCH(QString, aranan);
        QFETCH(QStringList, bulunan);
        TestOrtam ortam;
        Baglanti b("personel.db");
        // Written with plain SQL rather than through Ekle, so that the columns hold exactly these
        // texts, including a salary of "abc" and empty fields.
        const QString ekle = "insert into DATA(giristarihi, adisoyadi, email, statu, departman, sigorta, maas, "
                             "adres) values(?,?,?,?,?,?,?,?)";
        b.Calistir(ekle, {"01.02.2020", "İPEK ŞAHİN", "ipek@ornek.com", "MÜDÜR", "CİLT", "SGK 1", "1500", ""});
        b.Calistir(ekle, {"05.06.2021", "ÇAĞLA ÖZ", "", "MÜDÜR", "CİLT", "SGK 2", "2.000,00", "KADIKÖY"});
        b.Calistir(ekle, {"07.08.2019", "KADİR ARI", "", "KALFA", "CİLT", "", "abc", ""});
        QCOMPARE(Metinler(Listele(aranan), AdiSoyadi), bulunan);
    }

    void listeSutunlari() {
        TestOrtam ortam;
        // The untouched fields of Personel::Kayit supply the date, name and identity number
        // expected in the first three columns below.
        Personel::Kayit k;
        k.maas = "1500";
        const QString bir = Personel::Ekle(k);
        // The same record is stored again with only the name and salary changed. ZEYNEP comes
        // after AYŞE both by name and by insertion, so the expected order is bir, then iki.
        k.ad = "ZEYNEP AK";
        k.maas = "yok";
        const QString iki = Personel::Ekle(k);
        // An empty search lists no record whose searched fields are all empty.
        Baglanti("personel.db").Calistir("insert into DATA(statu, sigorta) values('KALFA', 'SGK')");
        const QList<ListeSatiri> l = Listele("");
        QCOMPARE(l.size(), 2);
        // The header list and the texts of a row must have the same length, because the column
        // names Maas and Anahtar index both. The Anahtar column carries the record's key and has
        // an empty heading.
        QCOMPARE(Basliklar().size(), 14);
        QCOMPARE(Basliklar().at(Maas), QString("Maaş"));
        QVERIFY(Basliklar().at(Anahtar).isEmpty());
        QCOMPARE(l[0].metinler.size(), 14);
        QCOMPARE(l[0].metinler.mid(0, 3), QStringList({"01.03.2021", "AYŞE YILMAZ", "12345678901"}));
        QCOMPARE(Metinler(l, Maas), QStringList({"1.500,00", "yok"})); // no amount: shown as stored
        QCOMPARE(Metinler(l, Anahtar), QStringList({bir, iki}));
    }

    void kayitBicimleri() {
        TestOrtam ortam;
        Kayit k{"05.05.2023", "ışıl içten ", "1234", "0212 ev", "0532 cep", "Isil@Ornek.com", "sgk şube",
                "usta",       "cilt bakımı", "1500,5", "lise", "bekar", "çamlık mah.\nüsküdar"};
        Ekle(k);
        // The key is read back as the highest one, which is enough while the table holds a single
        // record.
        const QString kod = Baglanti("personel.db").Deger("select max(otokod) from DATA");
        // Runs the select anew at each call, so the same lambda shows the row before and after
        // Guncelle. The columns follow the order of the initialiser above, which puts the name at
        // index 1 and the salary at index 9.
        const auto oku = [&] {
            return Baglanti("personel.db")
                .Sec("select giristarihi, adisoyadi, tckimlik, evtelefonu, ceptelefonu, email, sigorta, statu, "
                     "departman, maas, ogrenim, medeni, adres from DATA where otokod = ?",
                     {kod})
                .value(0)
                .degerler();
        };
        QCOMPARE(oku(), QStringList({"05.05.2023", "IŞIL İÇTEN ", "1234", "0212 EV", "0532 CEP", "Isil@Ornek.com",
                                     "SGK ŞUBE", "USTA", "CİLT BAKIMI", "1500,5", "LİSE", "BEKAR",
                                     "ÇAMLIK MAH.\nÜSKÜDAR"}));
        k.adisoyadi = "ışıl yeni";
        // The salary is stored as given, with its thousands dot. Both 1500,5 and 1.500,00 can thus
        // stand in the column, and code that reads it has to accept both forms.
        k.maas = "1.500,00";
        Guncelle(kod, k);
        QCOMPARE(oku().at(1), QString("IŞIL YENİ"));
        QCOMPARE(oku().at(9), QString("1.500,00"));
        // Still one record: the update rewrote the row of that key and did not add a second one.
        QCOMPARE(Baglanti("personel.db").Deger("select count(*) from DATA"), QString("1"));
    }

    // Both stored forms, plain and with a thousands dot, have to be readable. Zero counts as an
    // amount; a lone comma, a word, a minus sign and a second comma do not.
    void maasOkunur_data() {
        QTest::addColumn<QString>("maas");
        QTest::addColumn<bool>("okunur");
        QTest::newRow("sifir") << "0" << true;
        QTest::newRow("yazildigi gibi") << "1500,5" << true;
        QTest::newRow("listenin gosterdigi") << "1.500,00" << true;
        QTest::newRow("yalniz virgul") << "," << false;
        QTest::newRow("yapistirilan kelime") << "bin lira" << false;
        QTest::newRow("eksi") << "-100" << false;
        QTest::newRow("iki virgul") << "1,5,0" << false;
    }
    void maasOkunur() {
        QFETCH(QString, maas);
        QFETCH(bool, okunur);
        QCOMPARE(MaasOkunurMu(maas), okunur);
    }

    // The delete cascade: staff member "A" has a record, transactions and
    // notes; "B" (whose key starts with A's) keeps everything.
    void silme_data() {
        QTest::addColumn<QString>("ariza"); // the table whose delete fails, or none
        QTest::newRow("hepsi silinir") << "";
        QTest::newRow("notlar silinemezse hicbiri silinmez") << "NOTLAR";
        QTest::newRow("islemler silinemezse hicbiri silinmez") << "DATA";
    }
    void silme() {
        QFETCH(QString, ariza);
        TestOrtam ortam;
        const QString a = Personel::Ekle();
        // SQLite gives the next AUTOINCREMENT key as one more than this counter. If A has key 1,
        // the counter becomes 10 and B gets 11, a key that starts with A's. A delete matching by
        // prefix would then take B's rows too.
        Baglanti("personel.db").Calistir("update sqlite_sequence set seq = ? where name = 'DATA'", {a + "0"});
        Personel::Kayit kb;
        kb.ad = "BORA SARI";
        const QString b = Personel::Ekle(kb);
        QVERIFY(b.startsWith(a));
        // A gets two transactions and two notes, B one of each. These are the counts expected
        // below: 1, 2, 2 for A before a delete and 1, 1, 1 for B throughout.
        for (const QString &k : {a, a, b}) {
            Personel::IslemEkle(k, "01.03.2024 10:00:00", "100");
            Personel::NotEkle(k, "NOT", "01.03.2024 10:00:00");
        }
        // The trigger makes the delete on one table of personeldata.db fail halfway through the
        // cascade. The two tables take turns, so whichever is emptied first, one of the rows
        // checks that work already done is taken back.
        if (!ariza.isEmpty())
            Baglanti("personeldata.db")
                .Calistir(QString("create trigger ariza before delete on %1 begin select raise(abort, 'disk dolu'); end")
                              .arg(ariza));
        // Counts the rows left under a key: the record, the transactions, the notes. The first two
        // tables are both named DATA but lie in different files.
        const auto say = [](const QString &k) {
            return QList<int>{Personel::Say("personel.db", "DATA", "otokod", k),
                              Personel::Say("personeldata.db", "DATA", "perkodu", k),
                              Personel::Say("personeldata.db", "NOTLAR", "personelkodu", k)};
        };
        if (ariza.isEmpty()) {
            Sil(a);
            QCOMPARE(say(a), QList<int>({0, 0, 0}));
        } else {
            // The failure has to reach the caller as VeriHatasi, and the counts afterwards must be
            // those from before the call, in both database files.
            QVERIFY_THROWS_EXCEPTION(VeriHatasi, Sil(a));
            QCOMPARE(say(a), QList<int>({1, 2, 2}));
        }
        QCOMPARE(say(b), QList<int>({1, 1, 1}));
        // The attachment does not stay on the shared handle.
        QCOMPARE(Baglanti("personel.db").Sec("pragma database_list").size(), 1);
    }

    // Covers the way from the amount box to the stored text: the thousands dot and trailing zeros
    // go, so 1.500,00 becomes 1500 and 1500,50 becomes 1500,5. An untouched 0,00 is a valid zero,
    // while an empty box is refused.
    void tutarMetni_data() {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("saklanan"); // null: refused
        QTest::newRow("dokunulmamis kutu") << "0,00" << "0";
        QTest::newRow("kurus") << "1500,50" << "1500,5";
        QTest::newRow("tam") << "1500" << "1500";
        QTest::newRow("kartin gosterdigi") << "1.500,00" << "1500";
        QTest::newRow("yalniz virgul") << "," << QString();
        QTest::newRow("kelime") << "yüz" << QString();
        QTest::newRow("eksi") << "-5" << QString();
        QTest::newRow("bos") << "" << QString();
    }
    void tutarMetni() {
        QFETCH(QString, kutu);
        QFETCH(QString, saklanan);
        const auto t = PersonelHesabi::TutarMetni(kutu);
        // A null expected text stands for a refusal. Null is tested rather than empty, so a result
        // holding an empty string would not pass as one.
        QCOMPARE(t.has_value(), !saklanan.isNull());
        if (t)
            QCOMPARE(*t, saklanan);
    }

    void islemYazma() {
        TestOrtam ortam;
        // The clock must be set before the insert, because the insert takes its time of day from
        // it. The date passed in is 9 March, so the stored stamp joins that date to 14:05:09.
        Bicim::SaatiKur(QDateTime(kGun, QTime(14, 5, 9)));
        PersonelHesabi::Ekle("7", "ayşe yılmaz", kGun.addDays(-1), {"avans", "ilk ödeme", "250,5"});
        auto satir = Baglanti("personeldata.db")
                         .Sec("select otokod, perkodu, islemtarihi, islemturu, aciklama, tutar, personeladi, "
                              "islemid from DATA")
                         .value(0)
                         .degerler();
        // An insert carries the clock's time of day whatever its date.
        QCOMPARE(satir.mid(1), QStringList({"7", "09.03.2024 14:05:09", "AVANS", "İLK ÖDEME", "250,5",
                                            "AYŞE YILMAZ", "8899"}));
        // The update gets a whole date and time and does not consult the clock. It receives
        // neither the staff key nor the name, and the check below shows that both, like the code
        // in islemid, stay as inserted.
        PersonelHesabi::Guncelle(satir[0], QDateTime(kGun.addDays(-5), QTime(14, 5, 9)), {"prim", "düzelti", "300"});
        satir = Baglanti("personeldata.db").Sec("select * from DATA").value(0).degerler();
        QCOMPARE(satir.mid(1), QStringList({"7", "05.03.2024 14:05:09", "PRİM", "DÜZELTİ", "300", "AYŞE YILMAZ",
                                            "8899"}));
        PersonelHesabi::Sil(satir[0]);
        QCOMPARE(Baglanti("personeldata.db").Deger("select count(*) from DATA"), QString("0"));
    }

    void kart() {
        TestOrtam ortam;
        const QString k = "1";
        // Entered out of date order on purpose: a balance summed in insertion order would start
        // with 50, not with 100.
        Personel::IslemEkle(k, "10.03.2024 09:00:00", "50");
        Personel::IslemEkle(k, "08.03.2024 18:30:00", "100", "AVANS");
        Personel::IslemEkle(k, "09.03.2024 12:00:00", "250,5");
        // A namesake, a key that starts with this one, and rows outside the range.
        Personel::IslemEkle("2", "09.03.2024 12:00:00", "999");
        Personel::IslemEkle("12", "09.03.2024 12:00:00", "999");
        // This row and the next lie one second outside the range 8 to 10 March, one at each end.
        Personel::IslemEkle(k, "07.03.2024 23:59:59", "5");
        Personel::IslemEkle(k, "11.03.2024 00:00:00", "5");
        const auto l = PersonelHesabi::Kart(k, QDate(2024, 3, 8), QDate(2024, 3, 10));
        QCOMPARE(Metinler(l.satirlar, 0),
                 QStringList({"08.03.2024 18:30:00", "09.03.2024 12:00:00", "10.03.2024 09:00:00"}));
        QCOMPARE(Metinler(l.satirlar, 1), QStringList({"AVANS", "MAAŞ", "MAAŞ"}));
        QCOMPARE(Metinler(l.satirlar, 3), QStringList({"100,00", "250,50", "50,00"}));
        // Each balance is the one before plus the row's amount, in date order: 100, then 100 +
        // 250,5 = 350,50, then 350,50 + 50 = 400,50. The total equals the last balance.
        QCOMPARE(Metinler(l.satirlar, 4), QStringList({"100,00", "350,50", "400,50"}));
        QCOMPARE(Bicim::Tutar(l.toplam), QString("400,50"));
        QVERIFY(!l.satirlar[0].etiket.toString().isEmpty());

        // Both ends of the range are listed; a reversed range lists nothing.
        QCOMPARE(PersonelHesabi::Kart(k, QDate(2024, 3, 7), QDate(2024, 3, 7)).satirlar.size(), 1);
        QCOMPARE(PersonelHesabi::Kart(k, QDate(2024, 3, 11), QDate(2024, 3, 11)).satirlar.size(), 1);
        const auto ters = PersonelHesabi::Kart(k, QDate(2024, 3, 10), QDate(2024, 3, 8));
        QVERIFY(ters.satirlar.isEmpty());
        QCOMPARE(ters.toplam, 0.0);
    }

    void kartBozukSatirlar() {
        TestOrtam ortam;
        Personel::IslemEkle("1", "08.03.2024 10:00:00", "100");
        Personel::IslemEkle("1", "08.03.2024 11:00:00", "on lira"); // no amount: shown, adds nothing
        Personel::IslemEkle("1", "8 Mart 2024", "1000");            // no date: not listed, not summed
        Personel::IslemEkle("1", "08.03.2024 12:00:00", "40", "ESKİ", "AYŞE", "4646"); // another code
        Personel::IslemEkle("1", "08.03.2024 13:00:00", "10");
        const auto l = PersonelHesabi::Kart("1", QDate(2024, 3, 8), QDate(2024, 3, 8));
        QCOMPARE(Metinler(l.satirlar, 3), QStringList({"100,00", "on lira", "40,00", "10,00"}));
        // A row of another code shows its amount in its balance but leaves the total.
        QCOMPARE(Metinler(l.satirlar, 4), QStringList({"100,00", "100,00", "140,00", "110,00"}));
        QCOMPARE(Bicim::Tutar(l.toplam), QString("110,00"));
    }

    void odemeler() {
        TestOrtam ortam;
        Personel::IslemEkle("1", "10.03.2024 23:59:59", "100", "MAAŞ", "AYŞE", "8899", "SON AN");
        Personel::IslemEkle("2", "08.03.2024 00:00:00", "250,5", "MAAŞ", "BORA", "8899", "İLK GÜN");
        Personel::IslemEkle("1", "11.03.2024 00:00:00", "7", "MAAŞ", "AYŞE", "8899", "ERTESİ GÜN");
        Personel::IslemEkle("1", "07.03.2024 23:59:59", "7", "MAAŞ", "AYŞE", "8899", "ÖNCEKİ GÜN");
        Personel::IslemEkle("1", "09.03.2024 10:00:00", "7", "MAAŞ", "AYŞE", "4646", "BAŞKA KOD");
        Personel::IslemEkle("1", "09.03.2024 11:00:00", "yedi", "MAAŞ", "AYŞE", "8899", "BOZUK TUTAR");
        Personel::IslemEkle("1", "tarih yok", "7", "MAAŞ", "AYŞE", "8899", "BOZUK TARİH");
        // Unlike the card, the report takes every staff member and drops a row of another code
        // altogether. Left are 250,5 and 100, which make 350,50; "yedi" is listed but adds
        // nothing.
        const auto l = PersonelHesabi::Odemeler(QDate(2024, 3, 8), QDate(2024, 3, 10));
        QCOMPARE(Metinler(l.satirlar, 0), QStringList({"İLK GÜN", "BOZUK TUTAR", "SON AN"}));
        QCOMPARE(Metinler(l.satirlar, 1), QStringList({"250,50", "yedi", "100,00"}));
        QCOMPARE(Metinler(l.satirlar, 2),
                 QStringList({"08.03.2024 00:00:00", "09.03.2024 11:00:00", "10.03.2024 23:59:59"}));
        QCOMPARE(Metinler(l.satirlar, 3), QStringList({"BORA", "AYŞE", "AYŞE"}));
        // The tag of a payment row is the staff member's key, here BORA's, not the key of the
        // transaction.
        QCOMPARE(l.satirlar[0].etiket.toString(), QString("2"));
        QCOMPARE(Bicim::Tutar(l.toplam), QString("350,50"));
        QVERIFY(PersonelHesabi::Odemeler(QDate(2024, 3, 12), QDate(2024, 3, 20)).satirlar.isEmpty());
    }

    void notlar() {
        TestOrtam ortam;
        Bicim::SaatiKur(QDateTime(kGun, QTime(9, 30, 0)));
        // As with transactions, the date comes from the argument and the time of day from the
        // clock. The clock moves between the inserts, so the two notes of the same day differ in
        // time and their order is settled.
        NotEkle("1", "bugünkü ılık not", kGun);
        Bicim::SaatiKur(QDateTime(kGun, QTime(10, 0, 0)));
        NotEkle("1", "dünkü not", kGun.addDays(-1));
        NotEkle("1", "bugünkü ikinci", kGun);
        // Its key starts with "1" and its date is the earliest, so a lookup by prefix would put it
        // at the top of the list.
        NotEkle("12", "başkasının notu", kGun.addDays(-2));
        const auto l = Notlar("1");
        QCOMPARE(Metinler(l, 0), QStringList({"DÜNKÜ NOT", "BUGÜNKÜ ILIK NOT", "BUGÜNKÜ İKİNCİ"}));
        QCOMPARE(Metinler(l, 1), QStringList({"09.03.2024 10:00:00", "10.03.2024 09:30:00", "10.03.2024 10:00:00"}));
        // The tag of a note is the key that NotSil deletes by. Row 1 is the 09:30 note, so the
        // other two remain.
        NotSil(l[1].etiket.toString());
        QCOMPARE(Metinler(Notlar("1"), 0), QStringList({"DÜNKÜ NOT", "BUGÜNKÜ İKİNCİ"}));
        QCOMPARE(Notlar("12").size(), 1);
    }
};

// Generates main() with the application object and runs the slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(PersonelCekirdekTesti)
#include "tst_personel_cekirdek.moc"

// The data layer: keys, the Access-style functions, Turkish order, the stored
// text forms and the failure convention.
#include "Baslangic.h"
#include "BeklemePenceresi.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "account/cekirdek/CariHesap.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Sema.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"
#include "finance/cekirdek/Finans.h"
#include "finance/cekirdek/Kasa.h"
#include "products/cekirdek/Satislar.h"
#include "products/cekirdek/Urunler.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QtTest>
#include <sqlite3.h>

// Names in the Turkish alphabet's order without regard to case, and the same
// names as they are written in.
const QStringList kTurkceSira{"ayşe", "CEMİL", "ÇAĞLA", "DENİZ", "ığdır", "IŞIK", "İPEK",
                              "ONUR", "ÖZGE", "SELİN", "ŞULE", "UMUT", "ümit"};
// The very first entry already differs from kTurkceSira, so a list that came back in insertion
// order would fail the comparison. eskiSemaYenilenir also takes filler text from here with an
// index modulo the size, so names can be added as long as both lists receive them.
const QStringList kKarisik{"ŞULE", "ümit", "IŞIK", "ÇAĞLA", "İPEK", "SELİN", "ONUR",
                           "ÖZGE", "CEMİL", "UMUT", "ayşe", "DENİZ", "ığdır"};

// Each private slot is a test, and a slot named X_data fills the rows that X reads back with
// QFETCH. QVERIFY and QCOMPARE return from the running function when they fail, so the lines after
// them are then skipped: anything that must be undone has to happen before the check or in a
// destructor.
class VeritabaniTesti : public QObject {
    Q_OBJECT

    // Whether the file opens and reads without any key.
    static bool anahtarsizAcilir(const QString &yol) {
        // DosyaAc gives back a raw sqlite3 handle that belongs to the caller, hence the immediate
        // close. Any VeriHatasi counts as "does not open", whatever its cause, so a false result
        // proves something only next to a file for which the same call gives true.
        try {
            sqlite3_close_v2(Baglanti::DosyaAc(yol, {}, Baglanti::AcmaKipi::Oku));
            return true;
        } catch (const VeriHatasi &) {
            return false;
        }
    }


    // ---- the stored schema ------------------------------------------------

    static QStringList eskiDosyalariKur(const TestOrtam &ortam) { return EskiSemaKur(ortam.Klasor()); }

    static QStringList tablolar(Baglanti &b) {
        QStringList t;
        // The name filter leaves out SQLite's own tables such as sqlite_sequence, because callers
        // insert rows into whatever this returns. Sorting by name keeps results comparable between
        // runs.
        for (const Satir &s : b.Sec("select name from sqlite_master where type = 'table' and name not like "
                                    "'sqlite%' order by name"))
            t << s.deger(0);
        return t;
    }

    // Every row of every table of a file, by key, with the numbers
    // AUTOINCREMENT hands out next.
    static QStringList butunSatirlar(const QString &dosya) {
        Baglanti b(dosya);
        QStringList satirlar;
        QStringList adlar = tablolar(b);
        // sqlite_sequence exists only in a file where some table was declared AUTOINCREMENT, and
        // tablolar filters it out, so it is asked for and added separately. Without it a lost key
        // counter would go unnoticed in the before and after comparison.
        if (b.TabloVarMi("sqlite_sequence")) adlar << "sqlite_sequence";
        // Ordinary tables are read by rowid, so a row that changed its key shows up as a
        // difference. The counters are read by table name instead, since the order in which they
        // were written carries no meaning. A line looks like "table: value, value" with the
        // character 0x1f between the values, and eskiSemaYenilenir splits on that character again.
        for (const QString &t : std::as_const(adlar))
            for (const Satir &s : b.Sec(QString("select * from \"%1\" order by %2")
                                            .arg(t, t == "sqlite_sequence" ? "name" : "rowid")))
                satirlar << t + ": " + s.degerler().join(QChar(0x1f));
        return satirlar;
    }

    // Runs the plain sqlcipher shell, with nothing of the program loaded, on
    // a file: with the key, a row into every table (a date in each date
    // column, so that every index takes an entry), the integrity check and
    // a VACUUM. Gives what went wrong, or nothing.
    static QString kabuktaDene(const QString &yol, const QStringList &tablolar,
                               const QHash<QString, QStringList> &tarihSutunlari) {
        // The shell is looked up on the PATH. Its absence is returned as an error text like any
        // other, so the test fails instead of passing without having checked anything.
        const QString kabuk = QStandardPaths::findExecutable("sqlcipher");
        if (kabuk.isEmpty()) return "sqlcipher yok";
        QString betik;
        const QString anahtar = Baglanti::AnahtarFor(yol);
        if (!anahtar.isEmpty()) betik += QString("PRAGMA key = '%1';\n").arg(QString(anahtar).replace("'", "''"));
        for (const QString &t : tablolar) {
            // This needs every column to accept its default: a NOT NULL column without one would
            // make the insert fail and the whole check with it. The three further rows for each
            // date column are a date with time, a bare date and a text that is no date, so an
            // index expression is worked out for both readable and unreadable values.
            betik += QString("INSERT INTO \"%1\" DEFAULT VALUES;\n").arg(t);
            for (const QString &sutun : tarihSutunlari.value(t))
                for (const char *tarih : {"02.01.2024 10:00:00", "03.01.2024", "tarih değil"})
                    betik += QString("INSERT INTO \"%1\" (%2) VALUES ('%3');\n").arg(t, sutun, QString::fromUtf8(tarih));
        }
        // On a sound file integrity_check prints the single line "ok" and VACUUM prints nothing.
        // The last SELECT is a marker that the script ran to its end.
        betik += "PRAGMA integrity_check;\nVACUUM;\nSELECT 'bitti';\n";
        QProcess p;
        // -bail stops at the first failing statement instead of running on, and -init /dev/null
        // keeps a start-up file in the user's home directory from changing the settings or the
        // output.
        p.start(kabuk, {"-batch", "-bail", "-init", "/dev/null", yol});
        p.write(betik.toUtf8());
        // Closing the channel is the shell's end of input. Without it the shell would wait for
        // more statements and the wait below would run into its limit of 60 seconds.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) return "sqlcipher bitmedi";
        const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        // The exit code alone is not enough: output on the error channel, a missing "bitti" or any
        // further line from integrity_check counts as a failure too. The returned text carries all
        // three parts, so the test log shows what the shell said.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !hata.isEmpty() ||
            cikti.split('\n', Qt::SkipEmptyParts) != QStringList({"ok", "bitti"}))
            return QString("çıkış %1\n%2\n%3").arg(p.exitCode()).arg(cikti, hata);
        return {};
    }

private slots:
    // The two files are checked with the same helper in both directions: parola.db must refuse to
    // open without a key, while FRData.db must open. The reads through Baglanti then show that the
    // normal way in works for both kinds.
    void anahtarliDosyaAnahtarsizAcilmaz() {
        TestOrtam ortam;
        QVERIFY(!anahtarsizAcilir(ortam.Dosya("parola.db")));
        QVERIFY(anahtarsizAcilir(ortam.Dosya("FRData.db")));
        Baglanti b("parola.db");
        QCOMPARE(b.Deger("select count(*) from KULLANICILAR"), QString("1"));
        Baglanti fr("FRData.db");
        QVERIFY(!fr.TabloVarMi("KAYITLAR"));
    }

    void yanlisAnahtarHataVerir() {
        TestOrtam ortam;
        Ayarlar::Yaz("veritabani/sifre", "0000000000");
        bool hata = false;
        try {
            Baglanti b("musteriler.db");
        } catch (const VeriHatasi &) {
            hata = true;
        }
        // The right password is put back before the QVERIFY below, because a failing QVERIFY
        // leaves the function at once and would otherwise leave the wrong one in the settings.
        Ayarlar::Yaz("veritabani/sifre", Ayarlar::VarsayilanVeritabaniSifresi());
        QVERIFY(hata);
        // The handles are closed so that the next Baglanti has to open the file afresh with the
        // restored password and cannot pass on something left over from the failed attempt.
        Baglanti::HepsiniKapat();
        Baglanti b("musteriler.db");
        QCOMPARE(b.Deger("select count(*) from KAYITLAR"), QString("0"));
    }

    // A text that CDATE cannot read becomes NULL, and SQLite sorts NULL before every value in
    // ascending order, so "tarih değil" comes first. As plain text "02.01.2024" would sort before
    // "31.12.2023", which is the order this test rules out. The range query counts 2: 1.1.2024 at
    // 08:00 and 02.01.2024 at 10:00, but not the evening of 31.12.2023.
    void tariheGoreSiralar() {
        TestOrtam ortam;
        Baglanti b("data.db");
        for (const char *t : {"02.01.2024 10:00:00", "31.12.2023 23:59:00", "tarih değil", "1.1.2024 08:00:00"})
            b.Calistir("insert into RANDEVULAR(tarih) values(?)", {QString::fromUtf8(t)});
        QStringList sira;
        for (const Satir &s : b.Sec("select * from RANDEVULAR order by CDATE(tarih) ASC")) sira << s["tarih"];
        QCOMPARE(sira, (QStringList{QString::fromUtf8("tarih değil"), "31.12.2023 23:59:00", "1.1.2024 08:00:00",
                                    "02.01.2024 10:00:00"}));
        // Both ends of a date range are included, whatever the time of day.
        QCOMPARE(b.Deger("select count(*) from RANDEVULAR where datevalue(tarih) between "
                         "datevalue('01.01.2024') And datevalue('02.01.2024')"),
                 QString("2"));
    }

    // The collation is named in the statements themselves. In the last query COLLATE TR follows
    // the literal, yet it governs the whole comparison, so 'AYŞE' finds the row stored as 'ayşe'.
    void turkceSiralar() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        for (const QString &a : kKarisik) b.Calistir("insert into KAYITLAR(adisoyadi) values(?)", {a});
        QStringList sira;
        for (const Satir &s : b.Sec("select adisoyadi from KAYITLAR order by adisoyadi COLLATE TR ASC"))
            sira << s["adisoyadi"];
        QCOMPARE(sira, kTurkceSira);
        // Equal without regard to case.
        QCOMPARE(b.Deger("select count(*) from KAYITLAR where adisoyadi = 'AYŞE' COLLATE TR"), QString("1"));
    }

    // The statements' order (over the stored UTF-8) is the program's own
    // Turkish order, pair by pair.
    void turkceSiraUtf8_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The texts cover UTF-8 characters of one, two, three and four bytes (A, Ç, €, 😀), the
        // pairs ı/I and i/İ, a text that is the beginning of another (A and AB), the empty text,
        // and digits that must be compared in the same way by both functions (100 and 50).
        const QStringList metinler{"",
                                   "A",
                                   "a",
                                   "AB",
                                   "Ç",
                                   "ç",
                                   "Ğ",
                                   "ı",
                                   "I",
                                   "İ",
                                   "i",
                                   "Ö",
                                   "Ş",
                                   "Ü",
                                   "Z",
                                   "1",
                                   "10",
                                   "9",
                                   "%20",
                                   "_",
                                   "-",
                                   "é",
                                   "€",
                                   "😀",
                                   "ŞAMPUAN 100 ML",
                                   "ŞAMPUAN 50 ML",
                                   "şampuan 50 ml",
                                   "GÜLSU",
                                   "GULSU"};
        // Every text meets every other in both orders and also itself, so a comparison that is not
        // symmetric, or that does not find a text equal to itself, shows up as well.
        for (const QString &a : metinler)
            for (const QString &b : metinler)
                QTest::addRow("%s|%s", qPrintable(a), qPrintable(b)) << a << b;
    }
    void turkceSiraUtf8() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        const int beklenen = TurkceKarsilastir(a, b);
        // The lengths are passed in bytes, not characters: "Ç" has length 1 as a QString but 2
        // here.
        const int bulunan =
            TurkceKarsilastirUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
        // Only the sign of a comparison has a meaning, so both results are reduced to -1, 0 or 1
        // first. A result of 5 against 1 agrees, 5 against 0 does not.
        QCOMPARE((bulunan > 0) - (bulunan < 0), (beklenen > 0) - (beklenen < 0));
    }

    // Each expression is run as "select" plus its text and the answer is compared as text. That is
    // why a number appears with a decimal point, a true comparison as "1", and why ifnull turns a
    // NULL into the visible word "null".
    void erisimIslevleri_data() {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("cdbl grouped") << "CDBL('1.500,50')" << "1500.5";
        QTest::newRow("cdbl plain") << "CDBL('12,5')" << "12.5";
        QTest::newRow("cdbl bad") << "ifnull(CDBL('abc'),'null')" << "null";
        QTest::newRow("instr turkish case") << "INSTR(1, 'İSTANBUL', 'istanbul')" << "1";
        // The search begins at the third character, but the position found is counted from the
        // start of the whole text, beginning with 1: in ABCABC the next "abc" from there starts at
        // 4. A text that is absent gives 0.
        QTest::newRow("instr from start") << "INSTR(3, 'ABCABC', 'abc')" << "4";
        QTest::newRow("instr absent") << "INSTR('ABC', 'x')" << "0";
        QTest::newRow("like turkish") << "'Ayşe Işık' LIKE '%IŞIK%'" << "1";
        QTest::newRow("year") << "YEAR('05.03.1990')" << "1990";
        QTest::newRow("datevalue drops time") << "DATEVALUE('02.01.2024 23:59:59') = DATEVALUE('02.01.2024')" << "1";
        // Both functions count in days, so the time of day is the fraction: noon less the start of
        // the same day is 0.5.
        QTest::newRow("cdate keeps time") << "CDATE('02.01.2024 12:00:00') - DATEVALUE('02.01.2024')" << "0.5";
        QTest::newRow("datevalue blanks around") << "DATEVALUE('  02.01.2024 ') = DATEVALUE('02.01.2024')" << "1";
        // printf adds 80 blanks after the date, which makes a text of 90 characters. Blanks may
        // follow a date in any such number, whereas the letters in the row after this one turn the
        // result into NULL.
        QTest::newRow("datevalue long text")
            << "DATEVALUE('02.01.2024' || printf('%80s', '')) = DATEVALUE('02.01.2024')" << "1";
        QTest::newRow("datevalue turkish letters") << "ifnull(DATEVALUE('02.01.2024 öğle'), 'null')" << "null";
        QTest::newRow("datevalue no date") << "ifnull(DATEVALUE('31.02.2024'), 'null')" << "null";
        QTest::newRow("ucase") << "UCASE('iğdır')" << QString::fromUtf8("İĞDIR");
    }
    void erisimIslevleri() {
        QFETCH(QString, ifade);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        Baglanti b("FRData.db");
        QCOMPARE(b.Deger("select " + ifade), beklenen);
    }

    void tirnakDegismedenSaklanir() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        const QString ad = "O'NEIL \"X\"; DROP TABLE KAYITLAR; --";
        // The values travel as bound parameters and are not parsed as SQL. Spliced into the
        // statement, the apostrophe in O'NEIL would end the literal and the rest of the name would
        // be read as statements.
        b.Calistir("insert into KAYITLAR(adisoyadi, manuel_kod) values(?, ?)", {ad, "007"});
        QCOMPARE(b.Deger("select adisoyadi from KAYITLAR where manuel_kod = ?", {"007"}), ad);
    }

    // The walk refills one row per record: rows the caller keeps must keep
    // their own values, and every storage class reads as its text.
    void satirlarKendiDegerleriniTutar() {
        TestOrtam ortam;
        Baglanti b("FRData.db");
        b.Calistir("create table T(a, b)");
        // The rows cover text, NULL, integer, real and blob. The blob x'41' is the single byte
        // 0x41, so it must read as "A", and -3.5 keeps its decimal point.
        b.Calistir("insert into T values('ŞÜKRÜ ığdır', null), ('', 12), (-3.5, x'41'), ('son', 'ç')");
        QList<Satir> tutulan;
        // append copies the row out of the walk. Were the copy to share its storage with the row
        // being refilled, all four entries would show the last record.
        b.Gez("select a, b from T order by rowid", {}, [&](const Satir &s) { tutulan.append(s); });
        QCOMPARE(tutulan.size(), 4);
        const QList<Satir> secilen = b.Sec("select a, b from T order by rowid");
        // Comparing QStringList values does not tell a null QString from an empty one, so this
        // comparison alone would accept either. The bosMu checks below make that distinction, and
        // asking for "B" shows that column names are found without regard to case.
        const QList<QStringList> beklenen = {
            {"ŞÜKRÜ ığdır", QString()}, {"", "12"}, {"-3.5", "A"}, {"son", "ç"}};
        for (int i = 0; i < 4; ++i) {
            for (const QList<Satir> *l : {&std::as_const(tutulan), &secilen}) {
                QCOMPARE((*l)[i].degerler(), beklenen[i]);
                QVERIFY(!(*l)[i].bosMu("a")); // '' is empty, not null
            }
        }
        QVERIFY(tutulan[0].bosMu("B"));
    }

    void eksikDosyaMesajVerirProgramSurer() {
        TestOrtam ortam;
        // Servis::Veri turns the exception into one message for the user and a false result. If
        // the exception got past it, the test would end here. The last check runs another query
        // the same way and shows that a failure does not block later work.
        const bool tamam = Servis::Veri([] { Baglanti b("yok.db"); });
        QVERIFY(!tamam);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.contains("HATA NO:"));
        QVERIFY(!QFile::exists(ortam.Dosya("yok.db"))); // nothing is created
        QVERIFY(Servis::Veri([] { Baglanti("parola.db").Deger("select 1"); }));
    }

    void islemYaHepsiYaHicbiri() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        // Attaching data.db under the name "data" lets one connection, and so one transaction,
        // write to both files.
        b.Ekle("data.db", "data");
        b.Calistir("insert into KAYITLAR(adisoyadi) values('A')");
        // The key has to be read before the next insert, since it is that of the latest row
        // inserted on the connection.
        const QString kod = QString::number(b.SonEklenenKod());
        b.Calistir("insert into data.CARIKART(access_kodu) values(?)", {kod});
        bool hata = false;
        try {
            // The first delete succeeds and the second fails for want of the table. The row in
            // CARIKART can be there afterwards only if the first delete was undone, and since that
            // row lives in the attached file, the rollback must have reached it too.
            b.Islem([&] {
                b.Calistir("delete from data.CARIKART where access_kodu = ?", {kod});
                b.Calistir("delete from OLMAYAN_TABLO");
            });
        } catch (const VeriHatasi &) {
            hata = true;
        }
        QVERIFY(hata);
        QCOMPARE(b.Deger("select count(*) from data.CARIKART"), QString("1"));
        b.Ayir("data");
    }

    // A COMMIT refused by a deferred constraint rolls the transaction back:
    // the next write stands on its own and outlives the handle.
    void reddedilenCommitBaglantiyiTemizBirakir() {
        TestOrtam ortam;
        {
            Baglanti b("FRData.db");
            b.Calistir("create table P (kod INTEGER PRIMARY KEY)");
            // A deferred constraint lets the insert of 5 through although P has no such row. The
            // violation is found at COMMIT, which is the point of failure this test needs.
            b.Calistir("create table C (p INTEGER REFERENCES P(kod) DEFERRABLE INITIALLY DEFERRED)");
            b.Calistir("PRAGMA foreign_keys = ON");
            bool hata = false;
            try {
                b.Islem([&] { b.Calistir("insert into C(p) values(?)", {"5"}); });
            } catch (const VeriHatasi &h) {
                hata = true;
                // The error number may be an extended code whose low byte is the primary one. A
                // foreign key violation is 787, and 787 & 0xff is 19, which is SQLITE_CONSTRAINT.
                QCOMPARE(h.numara() & 0xff, SQLITE_CONSTRAINT);
            }
            QVERIFY(hata);
            // SQLite leaves the transaction open when a deferred constraint refuses the COMMIT. A
            // non-zero value here means that none is open any more, so the rollback was carried
            // out explicitly.
            QVERIFY(sqlite3_get_autocommit(b.tutamac()));
            // If the old transaction were still open, this insert would become part of it and
            // vanish when the handle closes. The counts read after reopening the file would then
            // be 0 for P instead of 1.
            Baglanti("FRData.db").Calistir("insert into P(kod) values(?)", {"1"});
        }
        Baglanti::HepsiniKapat();
        Baglanti b("FRData.db");
        QCOMPARE(b.Deger("select count(*) from P"), QString("1"));
        QCOMPARE(b.Deger("select count(*) from C"), QString("0"));
    }

    // A hash that cannot be made is an error, never an empty text to store.
    void ozetYapilamazsaHataVerir() {
        // With 1 and 1 as the further arguments no hash can be made, which has to surface as an
        // exception. The last check in this test belongs to the same rule: an empty stored hash
        // matches no password, not even an empty one.
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, Parola::Ozet("123456", 1, 1));
        const QString ozet = Parola::Ozet("123456");
        QVERIFY(Parola::Dogrula(ozet, "123456"));
        QVERIFY(!Parola::Dogrula(ozet, "123457"));
        QVERIFY(!Parola::Dogrula("", ""));
    }

    void bicimler_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("grouped") << 1234567.891 << "1.234.567,89";
        QTest::newRow("small") << 12.5 << "12,50";
        QTest::newRow("negative") << -1500.0 << "-1.500,00";
        // The value rounds to zero, and the minus sign must go with it: "-0,00" would be wrong,
        // while -0.5 below keeps its sign.
        QTest::newRow("negative zero") << -0.004 << "0,00";
        QTest::newRow("thousand") << 1000.0 << "1.000,00";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("kuruş only") << 0.05 << "0,05";
        QTest::newRow("three digits") << 100.0 << "100,00";
        QTest::newRow("just below a group") << 999999.99 << "999.999,99";
        QTest::newRow("negative small") << -0.5 << "-0,50";
        QTest::newRow("trillion") << 1e12 << "1.000.000.000.000,00";
    }
    void bicimler() {
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QCOMPARE(Bicim::Tutar(deger), metin);
        // Reading the text back gives the amount as it was shown, not the original value, so the
        // expectation is rounded to two decimals first: 1234567.891 becomes 123456789 / 100.0,
        // that is 1234567.89.
        QCOMPARE(Bicim::TutarOku(metin).value(), qRound64(deger * 100) / 100.0);
    }

    void tutarOkuma_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<double>("deger");
        QTest::newRow("plain") << "1500" << true << 1500.0;
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("lone comma") << "," << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        // A point is a group separator and nothing else: the first group has one to three digits
        // and every later one exactly three. "1.50,00", "1.23" and "1234.567" break this and are
        // refused, so a point typed for a comma cannot quietly change an amount a hundredfold.
        QTest::newRow("bad grouping") << "1.50,00" << false << 0.0;
        QTest::newRow("trailing comma") << "15," << true << 15.0;
        QTest::newRow("grouped with decimals") << "1.234.567,891" << true << 1234567.891;
        QTest::newRow("signs and blanks") << " -1.250,50 " << true << -1250.5;
        QTest::newRow("plus sign") << "+7" << true << 7.0;
        // One side of the comma may be empty, as here and in "15,", but not both: a comma alone,
        // or with just a sign before it, holds no digit and is refused.
        QTest::newRow("leading comma") << "-,5" << true << -0.5;
        QTest::newRow("long first group") << "1234.567" << false << 0.0;
        QTest::newRow("short group") << "1.23" << false << 0.0;
        QTest::newRow("group without digits") << ".123" << false << 0.0;
        QTest::newRow("lone sign") << "-" << false << 0.0;
        QTest::newRow("sign and comma") << "+," << false << 0.0;
        QTest::newRow("inner blank") << "1 234" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        // Beyond what any amount or code holds: refused, never rounded out of range.
        QTest::newRow("twenty digits") << "12345678901234567890" << false << 0.0;
        // Fifteen digits is the most that is accepted. Whole numbers of that size lie below 2^53
        // and so are held exactly by a double.
        QTest::newRow("fifteen digits") << "999999999999999" << true << 999999999999999.0;
        QTest::newRow("sixteen digits") << "1000000000000000" << false << 0.0;
    }
    void tutarOkuma() {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(double, deger);
        const auto d = Bicim::TutarOku(metin);
        QCOMPARE(d.has_value(), gecerli);
        // The value is looked at only for valid rows, since reading an empty optional is
        // undefined. The 0.0 in the refused rows is just a filler.
        if (gecerli) QCOMPARE(*d, deger);
    }

    // An amount typed into a box: the stored forms, but never a sign.
    void kutuTutari_data() {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<double>("deger");
        QTest::newRow("grouped") << "1.500,50" << true << 1500.5;
        QTest::newRow("typed") << "12,5" << true << 12.5;
        QTest::newRow("minus") << "-50" << false << 0.0;
        QTest::newRow("plus") << "+5" << false << 0.0;
        // The sign itself is refused, not a negative value: "-0" would amount to zero and still
        // does not pass.
        QTest::newRow("minus zero") << "-0" << false << 0.0;
        QTest::newRow("lone comma") << "," << false << 0.0;
        // This number has 14 digits, which TutarOku would still accept, so the limit for a typed
        // box is the tighter of the two.
        QTest::newRow("too large") << "10000000000000" << false << 0.0;
    }
    void kutuTutari() {
        QFETCH(QString, kutu);
        QFETCH(bool, gecerli);
        QFETCH(double, deger);
        const auto d = Bicim::KutuTutari(kutu);
        QCOMPARE(d.has_value(), gecerli);
        if (gecerli) QCOMPARE(*d, deger);
    }

    // Money rounds half away from zero on its decimal value, not on the
    // binary double nearest to it.
    void yuvarlama_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        // The product is 0.575 on paper, but the nearest double lies just below it, and rounding
        // that double directly would give 0,57. The same holds for 1.005, which is stored as
        // slightly less than itself.
        QTest::newRow("1,15 x 0,5") << 1.15 * 0.5 << "0,58";
        QTest::newRow("0,35 x 0,5") << 0.35 * 0.5 << "0,18";
        QTest::newRow("1,005") << 1.005 << "1,01";
        QTest::newRow("negative half") << -0.125 << "-0,13";
        QTest::newRow("3 x 1,005") << 3 * 1.005 << "3,02";
        // The counterpart to the halves above: the allowance for binary error must stay small
        // enough that a value truly below the half is still rounded down.
        QTest::newRow("below half") << 2.674999 << "2,67";
        QTest::newRow("carry through") << 999.995 << "1.000,00";
        QTest::newRow("half kuruş") << 0.005 << "0,01";
        QTest::newRow("less than half") << 0.0049 << "0,00";
        // In hundredths this value is 1e22, far beyond the 9.2e18 that a 64-bit integer can hold,
        // so formatting must not depend on such a conversion.
        QTest::newRow("beyond the integer range") << 1e20 << "100.000.000.000.000.000.000,00";
    }
    void yuvarlama() {
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QCOMPARE(Bicim::Tutar(deger), metin);
    }

    void tarihOkuma_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDateTime>("an");
        const QDate g(2024, 1, 2);
        QTest::newRow("stored date") << "02.01.2024" << QDateTime(g, QTime(0, 0));
        QTest::newRow("stored date and time") << "02.01.2024 09:05:07" << QDateTime(g, QTime(9, 5, 7));
        // In the form that starts with the day, point, slash and dash may be mixed, day and month
        // may have a single digit, and blanks around the text or a tab before the time do no harm.
        // Seconds may be left out and then count as zero.
        QTest::newRow("short parts, blanks") << "  2/1-2024\t9:05  " << QDateTime(g, QTime(9, 5));
        QTest::newRow("iso") << "2024-01-02" << QDateTime(g, QTime(0, 0));
        QTest::newRow("iso with T") << "2024-1-2T23:59:59" << QDateTime(g, QTime(23, 59, 59));
        QTest::newRow("iso, two blanks") << "2024-01-02  10:00" << QDateTime();
        QTest::newRow("no such day") << "30.02.2024" << QDateTime();
        QTest::newRow("no such hour") << "02.01.2024 24:00" << QDateTime();
        QTest::newRow("three-digit day") << "102.01.2024" << QDateTime();
        QTest::newRow("five-digit year") << "02.01.20245" << QDateTime();
        // Hours may have one digit, minutes and seconds need two: 9:05 is read, 9:5 is not.
        // Together with the refused text after a date this means a value is read as a whole or not
        // at all.
        QTest::newRow("one-digit minute") << "02.01.2024 9:5" << QDateTime();
        QTest::newRow("one-digit second") << "02.01.2024 9:05:7" << QDateTime();
        QTest::newRow("text after") << "02.01.2024 x" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void tarihOkuma() {
        QFETCH(QString, metin);
        QFETCH(QDateTime, an);
        QCOMPARE(Bicim::TarihOku(metin), an);
        QTime saat;
        // For a refused text an.date() is the invalid QDate, so this line also checks that GunOku
        // and TarihOku refuse the same texts. The time is compared only after a successful read,
        // because nothing is expected of it otherwise.
        QCOMPARE(Bicim::GunOku(metin, &saat), an.date());
        if (an.isValid()) QCOMPARE(saat, an.time());
    }

    void tarihler() {
        QCOMPARE(Bicim::Tarih(QDate(2024, 1, 2)), QString("02.01.2024"));
        QCOMPARE(Bicim::TarihSaat(QDateTime(QDate(2024, 1, 2), QTime(9, 5, 7))), QString("02.01.2024 09:05:07"));
        QCOMPARE(Bicim::TarihOku("2.1.2024 9:05"), QDateTime(QDate(2024, 1, 2), QTime(9, 5)));
        QVERIFY(!Bicim::TarihOku("31.02.2024").isValid());
        // Turkish has two letter pairs here: i becomes İ and ı becomes I. QString's own toUpper
        // would turn both into I.
        QCOMPARE(TurkceBuyukHarf(QString::fromUtf8("iışğüöç abc")), QString::fromUtf8("İIŞĞÜÖÇ ABC"));
    }

    // The stored form of typed amounts: no grouping, only the decimals needed.
    void sayiMetni_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("whole") << 1250.0 << "1250";
        QTest::newRow("one decimal") << 1234.5 << "1234,5";
        // The sum is 0.30000000000000004 as a double. The text must show the decimal value meant,
        // not the digits of the binary error.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0,3";
        QTest::newRow("stock added") << 10 + 2.5 << "12,5";
        QTest::newRow("negative") << -0.25 << "-0,25";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("large") << 123456789012.0 << "123456789012";
    }
    void sayiMetni() {
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QCOMPARE(Bicim::SayiMetni(deger), metin);
    }

    // A stored amount in a list: "#,##0.00" when it reads as one, else as stored.
    void tutarGoster_data() {
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("plain") << "1234,5"
                               << "1.234,50";
        QTest::newRow("grouped") << "1.250,00"
                                 << "1.250,00";
        QTest::newRow("letters") << "abc"
                                 << "abc";
        QTest::newRow("empty") << ""
                               << "";
        // An amount with more digits than TutarOku accepts is treated like a text that is no
        // number: it is shown as stored instead of being rounded or hidden.
        QTest::newRow("too large") << "100000000000000000000"
                                   << "100000000000000000000";
        QTest::newRow("half a kuruş") << "1,005"
                                      << "1,01";
    }
    void tutarGoster() {
        QFETCH(QString, saklanan);
        QFETCH(QString, gosterilen);
        QCOMPARE(Bicim::TutarGoster(saklanan), gosterilen);
    }

    // A typed amount box as it is stored: plain number text, nothing for a box
    // that holds no amount.
    void fiyatMetni_data() {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("grouped") << "1.500,00" << "1500";
        QTest::newRow("typed") << "1500" << "1500";
        QTest::newRow("trailing zero") << "99,90" << "99,9";
        QTest::newRow("signed") << "-1.500,50" << "";
        // A typed zero is an amount and is stored as "0". An empty box, a lone comma, a signed
        // number and plain words all give the empty text, so the two cases stay apart in the file.
        QTest::newRow("zero") << "0,00" << "0";
        QTest::newRow("lone comma") << "," << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("pasted text") << "on beş" << "";
    }
    void fiyatMetni() {
        QFETCH(QString, kutu);
        QFETCH(QString, saklanan);
        QCOMPARE(Bicim::FiyatMetni(kutu), saklanan);
    }

    // A picked date-time as an edit stores it: the date alone at exactly midnight.
    void anMetni_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::addColumn<QString>("metin");
        // Midnight and "no time given" share one stored form, so a time of exactly 00:00:00 does
        // not survive the trip. One second later the full form is used.
        QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << "05.03.2024";
        QTest::newRow("a second past") << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1)) << "05.03.2024 00:00:01";
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 12, 31), QTime(14, 5, 9)) << "31.12.2024 14:05:09";
    }
    void anMetni() {
        QFETCH(QDateTime, an);
        QFETCH(QString, metin);
        QCOMPARE(Bicim::AnMetni(an), metin);
    }

    // The program's clock: set, every "today" and "now" follows it; unset, the
    // machine's clock is back.
    void saat() {
        const QDateTime an(QDate(2025, 2, 28), QTime(23, 59, 30));
        Bicim::SaatiKur(an);
        QCOMPARE(Bicim::BugununTarihi(), QDate(2025, 2, 28));
        QCOMPARE(Bicim::Bugun(), QString("28.02.2025"));
        QCOMPARE(Bicim::Simdi(), QString("28.02.2025 23:59:30"));
        Bicim::SaatiKur({});
        // The two clocks are read one after the other, so a few seconds of difference are allowed.
        // The empty value handed over before is what makes the machine's clock count again.
        QVERIFY(qAbs(Bicim::SimdikiAn().secsTo(QDateTime::currentDateTime())) < 5);
    }

    void gunAyAyniMi_data() {
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<bool>("ayni");
        QTest::newRow("other year") << "05.03.1990" << QDate(2025, 3, 5) << true;
        QTest::newRow("date-time") << "05.03.2024 10:00:00" << QDate(2025, 3, 5) << true;
        QTest::newRow("other day") << "06.03.1990" << QDate(2025, 3, 5) << false;
        // Day and month are compared in their places: 3 May is not 5 March, although the same two
        // numbers occur. The year is ignored, as the first row shows, and a text cut off within
        // the month is no match.
        QTest::newRow("day and month swapped") << "03.05.1990" << QDate(2025, 3, 5) << false;
        QTest::newRow("short") << "05.0" << QDate(2025, 3, 5) << false;
        QTest::newRow("empty") << "" << QDate(2025, 3, 5) << false;
        QTest::newRow("29 February") << "29.02.2000" << QDate(2024, 2, 29) << true;
    }
    void gunAyAyniMi() {
        QFETCH(QString, saklanan);
        QFETCH(QDate, gun);
        QFETCH(bool, ayni);
        QCOMPARE(GunAyAyniMi(saklanan, gun), ayni);
    }

    // Both ends belong to the range; only the date part of a date-time counts.
    void tarihAraligindaMi_data() {
        QTest::addColumn<QString>("saklanan");
        QTest::addColumn<bool>("icinde");
        QTest::newRow("first day") << "01.03.2025" << true;
        QTest::newRow("last day late") << "31.03.2025 23:59:59" << true;
        QTest::newRow("day before") << "28.02.2025 23:59:59" << false;
        QTest::newRow("day after") << "01.04.2025 00:00:00" << false;
        QTest::newRow("other year") << "15.03.2024" << false;
        QTest::newRow("no date") << "ABC" << false;
        // A day the calendar does not have lies in no range. It is not carried over into March,
        // where 31.02. would otherwise land on 3 March and count as inside.
        QTest::newRow("invalid date") << "31.02.2025" << false;
        QTest::newRow("empty") << "" << false;
    }
    void tarihAraligindaMi() {
        QFETCH(QString, saklanan);
        QFETCH(bool, icinde);
        QCOMPARE(TarihAraligindaMi(saklanan, QDate(2025, 3, 1), QDate(2025, 3, 31)), icinde);
    }

    // A short name list: names in Turkish upper case as typed (blanks kept),
    // duplicates allowed, table order or name order, delete by key only.
    void tanimTablosu() {
        TestOrtam ortam;
        const TanimTablosu t("urunler.db", "URUN_BIRIMLER", "birimler");
        t.Ekle("paket");
        t.Ekle("ıslak mendil");
        t.Ekle("  ");
        t.Ekle("adet");
        t.Ekle("adet");
        QCOMPARE(t.Adlar(), QStringList({"PAKET", "ISLAK MENDİL", "  ", "ADET", "ADET"}));
        QStringList adSirasi;
        t.Gez(TanimTablosu::Sira::Ad, [&](const Satir &s) { adSirasi << s["birimler"]; });
        QCOMPARE(adSirasi, QStringList({"  ", "ADET", "ADET", "ISLAK MENDİL", "PAKET"}));
        // The two rows named ADET differ only in their key. Deleting by the smaller one must leave
        // the other in place, and a key that no row has, as in the call with 9999, deletes nothing
        // and raises no error.
        const QString ilkAdet =
            Baglanti("urunler.db").Deger("select min(otokod) from URUN_BIRIMLER where birimler = 'ADET'");
        t.Sil(ilkAdet);
        QCOMPARE(t.Adlar(), QStringList({"PAKET", "ISLAK MENDİL", "  ", "ADET"}));
        t.Sil("9999");
        QCOMPARE(t.Adlar().size(), 4);
    }

    // The moment the date indexes hold orders and picks the days as CDATE
    // and DATEVALUE read them, for every form the program stores; a text
    // that is no date falls out of every range, as with CDATE.
    void tarihSirasiCdateIleAyni() {
        TestOrtam ortam;
        Baglanti b("data.db");
        // Besides the forms with two-digit parts there are short ones, a bare time, a year of five
        // digits, four parts instead of three, an empty text and a NULL. What matters is not how a
        // given one is read but that the index expression and CDATE agree on it.
        const QVariantList tarihler{"02.01.2024 10:00:00", "02.01.2024", "02.01.2024 00:00:00",
                                    "01.01.2024 23:59:59", "31.12.2023 23:59:59", "01.02.2023 08:00:00",
                                    "29.02.2024 12:30:45", "15.06.2025",     "01.01.2024",
                                    "",                    QVariant(),       "tarih değil",
                                    "abc",                 "12:00:00",        "02.01.2024 09:59:59",
                                    "2.1.2024 9:05",       "1.1.2024",        "02.1.2024 10:00",
                                    "1.12.2023 23:59:59",  "01.01.20245",     "1.2.3.2024"};
        for (const QVariant &t : tarihler) b.Calistir("insert into RANDEVULAR(tarih) values(?)", {t});
        auto kodlar = [&](const QString &sql, const QVariantList &p = {}) {
            QStringList k;
            for (const Satir &s : b.Sec(sql, p)) k << s.deger(0);
            return k;
        };
        // otokod settles ties, for instance between "02.01.2024" and "02.01.2024 00:00:00", which
        // are the same moment, and among the rows without a date. Without it SQLite could give
        // equal rows in any order and the lists might differ for no reason.
        QCOMPARE(kodlar(QString("select otokod from RANDEVULAR order by %1, otokod").arg(TarihDizini::Ifade())),
                 kodlar("select otokod from RANDEVULAR order by CDATE(tarih), otokod"));
        QCOMPARE(kodlar(QString("select otokod from RANDEVULAR where %1 is null order by otokod")
                            .arg(TarihDizini::Ifade())),
                 kodlar("select otokod from RANDEVULAR where CDATE(tarih) is null order by otokod"));
        // The pairs cover single days, a range across the end of a year, a whole leap year, a wide
        // span, and one whose end lies before its start, for which both queries must find nothing.
        const QList<QPair<QDate, QDate>> araliklar{{QDate(2024, 1, 1), QDate(2024, 1, 1)},
                                                   {QDate(2024, 1, 2), QDate(2024, 1, 2)},
                                                   {QDate(2023, 12, 31), QDate(2024, 1, 2)},
                                                   {QDate(2024, 1, 1), QDate(2024, 12, 31)},
                                                   {QDate(2000, 1, 1), QDate(2030, 1, 1)},
                                                   {QDate(2024, 3, 1), QDate(2024, 2, 1)}};
        for (const auto &[ilk, son] : araliklar)
            QCOMPARE(kodlar(QString("select otokod from RANDEVULAR where %1 order by otokod").arg(TarihDizini::Aralik()),
                            TarihDizini::AralikDegerleri(ilk, son)),
                     kodlar("select otokod from RANDEVULAR where DATEVALUE(tarih) between DATEVALUE(?) and "
                            "DATEVALUE(?) order by otokod",
                            {Bicim::Tarih(ilk), Bicim::Tarih(son)}));
    }

    // The lists over a date range read their rows from the date indexes, in
    // the order they show them (no sort): the statements ask for the very
    // expression the shipped indexes hold.
    void tarihDizinleriKullanilir_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("dizin");
        QTest::addColumn<int>("durum");
        // durum picks the call in the switch of the test. The three rows for CARIKART_uye differ
        // in their filter: narrowing by treatment or by kind of entry must not lead SQLite to
        // another index or to a sort.
        QTest::newRow("üye kartı") << "data.db" << "CARIKART_uye" << 0;
        QTest::newRow("üye kartı, bir uygulama") << "data.db" << "CARIKART_uye" << 1;
        QTest::newRow("üye kartı, bir işlem") << "data.db" << "CARIKART_uye" << 2;
        QTest::newRow("uygulamalar, tahsilatlar, borçlar") << "data.db" << "CARIKART_tur" << 3;
        QTest::newRow("kasa") << "data.db" << "CARIKART_gun" << 4;
        QTest::newRow("randevular") << "data.db" << "RANDEVULAR_an" << 5;
        QTest::newRow("ürün satışları") << "data.db" << "SATISLAR_gun" << 6;
        QTest::newRow("giderler") << "gelirgider.db" << "DATA_an" << 7;
    }
    void tarihDizinleriKullanilir() {
        QFETCH(QString, dosya);
        QFETCH(QString, dizin);
        QFETCH(int, durum);
        TestOrtam ortam;
        Baglanti b(dosya);
        QStringList deyimler;
        // The functions called below open their own Baglanti on the same file. The trace sees
        // their statements only because they work on the same underlying handle as b. The lambda
        // captures nothing, since SQLite takes a plain function pointer, and the list reaches it
        // as the context pointer.
        sqlite3_trace_v2(
            b.tutamac(), SQLITE_TRACE_STMT,
            [](unsigned, void *l, void *st, void *) {
                const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(st)));
                if (sql.startsWith("select", Qt::CaseInsensitive))
                    static_cast<QStringList *>(l)->append(sql);
                return 0;
            },
            &deyimler);
        const QDate ilk(2024, 1, 1), son(2024, 1, 31);
        switch (durum) {
        case 0: CariHesap::Yukle("1", ilk, son); break;
        case 1: CariHesap::Yukle("1", ilk, son, CariHesap::Suzgec::UygulamaAdi("CİLT BAKIMI")); break;
        case 2: CariHesap::Yukle("1", ilk, son, CariHesap::Suzgec::IslemTuru(CariHesap::kTahsilat)); break;
        case 3: Finans::CariAraligi(CariHesap::kUygulama, 1, ilk, son, nullptr); break;
        case 4: Kasa::Hesapla(ilk, son); break;
        case 5: Randevu::TumRandevular(ilk, son); break;
        case 6: Satislar::Aralik(ilk, son); break;
        case 7: Finans::GiderListesi(ilk, son); break;
        }
        // The trace is switched off before the list it writes to goes out of scope, because the
        // handle may live longer than this function.
        sqlite3_trace_v2(b.tutamac(), 0, nullptr, nullptr);
        // Exactly one SELECT is expected for a list. A second one would mean extra reads that the
        // plan check below does not look at.
        QCOMPARE(deyimler.size(), 1);
        // The plan text is in the fourth column of EXPLAIN QUERY PLAN, and one NULL is bound for
        // each question mark in the statement. "TEMP B-TREE" is how SQLite reports a sort of its
        // own, and the \b after the index name keeps a longer name with the same beginning from
        // matching.
        QString plan;
        // Unbound parameters are NULL: the plan does not depend on them.
        for (const Satir &s : b.Sec("EXPLAIN QUERY PLAN " + deyimler.first(), QVariantList(deyimler.first().count('?'))))
            plan += s.deger(3) + '\n';
        QVERIFY2(plan.contains(QRegularExpression(QString("USING (COVERING )?INDEX %1\\b").arg(dizin))) &&
                     !plan.contains("TEMP B-TREE"),
                 qPrintable(plan));
    }

    // Every shipped file, and every file of the previous schema once the
    // program brought it to today's, can be written, checked and vacuumed
    // by the plain sqlcipher shell with the key and nothing of the program:
    // no stored index or trigger calls a function of the program's, no
    // column names its collation.
    void kabukYazarDenetlerSikistirir_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("eski");
        // The files are listed from the program folder when the test runs, so a database added
        // there is covered without a change here. The second loop adds a row only for files whose
        // schema "2" differs from today's, since the others have nothing to bring over.
        const QDir program(QStringLiteral(VELMIRA_PROGRAM_DIR));
        for (const QString &d : program.entryList({"*.db"}, QDir::Files, QDir::Name))
            QTest::addRow("%s", qPrintable(d)) << d << false;
        for (const QString &d : program.entryList({"*.db"}, QDir::Files, QDir::Name)) {
            const QString kok = QFileInfo(d).completeBaseName();
            if (SevkSemasi(kok, "2") != SevkSemasi(kok)) QTest::addRow("%s yenilenmiş", qPrintable(kok)) << d << true;
        }
    }
    void kabukYazarDenetlerSikistirir() {
        QFETCH(QString, dosya);
        QFETCH(bool, eski);
        TestOrtam ortam;
        if (eski) {
            QVERIFY(eskiDosyalariKur(ortam).contains(dosya));
            QVERIFY(VeritabanlariniYenile().contains(dosya));
        }
        QStringList adlar;
        QHash<QString, QStringList> tarihSutunlari;
        {
            // The block ends this connection's use before HepsiniKapat below. The shell then has
            // the file to itself, which VACUUM needs, as it cannot run while another connection
            // holds a lock.
            Baglanti b(dosya);
            adlar = tablolar(b);
            // Date columns are recognised by having "tarih" in their name, so a date column named
            // otherwise would not get the three extra rows in kabuktaDene.
            for (const QString &t : std::as_const(adlar))
                for (const Satir &s : b.Sec(QString("PRAGMA table_info(\"%1\")").arg(t)))
                    if (s["name"].contains("tarih", Qt::CaseInsensitive)) tarihSutunlari[t] << s["name"];
        }
        Baglanti::HepsiniKapat();
        const QString hata = kabuktaDene(ortam.Dosya(dosya), adlar, tarihSutunlari);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // Files an earlier version made are brought to today's at start-up, one
    // transaction each: every row stays with its key, AUTOINCREMENT never
    // hands out a deleted row's key again, the schema is the shipped one
    // (the statements find the same indexes, the member log's triggers are
    // today's), and a file of today's schema, or one already brought over,
    // is only read.
    void eskiSemaYenilenir_data() {
        QTest::addColumn<QString>("surum");
        // The names stand in alphabetical order because the test compares them as a list, once
        // with what EskiSemaKur returns and once with the sorted result of the upgrade.
        QTest::addColumn<QStringList>("dosyalar"); // the files that version made otherwise
        QTest::newRow("üye kaydının ilk tetikleyicileri") << "1" << QStringList{"data.db", "musteriler.db"};
        QTest::newRow("önceki sürüm") << "2"
                                      << QStringList{"data.db",     "gelirgider.db", "musteriler.db", "personel.db",
                                                     "personeldata.db", "tanimlar.db", "urunler.db", "uye_notlar.db"};
        QTest::newRow("ilk metin tarih dizinleri") << "3" << QStringList{"data.db", "gelirgider.db"};
    }
    void eskiSemaYenilenir() {
        QFETCH(QString, surum);
        QFETCH(QStringList, dosyalar);
        TestOrtam ortam;
        const QStringList eskiler = EskiSemaKur(ortam.Klasor(), surum);
        QCOMPARE(eskiler, dosyalar);
        const QStringList tarihler{"02.01.2024 10:00:00", "01.01.2024", "tarih değil", "", "31.12.2023 23:59:59"};
        QHash<QString, QStringList> once;
        for (const QString &dosya : eskiler) {
            Baglanti b(dosya);
            for (const QString &t : tablolar(b)) {
                QStringList sutunlar;
                // Columns of the primary key are left out of the insert, so SQLite hands out the
                // keys itself and moves the AUTOINCREMENT counter along.
                for (const Satir &s : b.Sec(QString("PRAGMA table_info(\"%1\")").arg(t)))
                    if (s["pk"] == "0") sutunlar << s["name"];
                // The placeholders are built by repeating "?," and cutting the last comma: three
                // columns give "?,?,?".
                const QString sql = QString("insert into \"%1\" (%2) values (%3)")
                                        .arg(t, sutunlar.join(','), QString("?,").repeated(sutunlar.size()).chopped(1));
                // Five rows go into each table, one for each date text, among them one that is no
                // date and an empty one. The other columns take names shifted by row and column,
                // so values that end up in the wrong row or column are noticed.
                for (int i = 0; i < tarihler.size(); ++i) {
                    QVariantList degerler;
                    for (int k = 0; k < sutunlar.size(); ++k)
                        degerler << (sutunlar[k].contains("tarih", Qt::CaseInsensitive)
                                         ? tarihler[i]
                                         : kKarisik[(i + k) % kKarisik.size()]);
                    b.Calistir(sql, degerler);
                }
                // The last key given out is no longer in the table.
                b.Calistir(QString("delete from \"%1\" where rowid = (select max(rowid) from \"%1\")").arg(t));
            }
            // The snapshot is taken after the delete, so it holds four of the five new rows but
            // the counter of the fifth. The difference is what shows whether the upgrade carries
            // the counter over or derives it from the rows.
            once[dosya] = butunSatirlar(dosya);
        }
        Baglanti::HepsiniKapat();
        // Whole files are read as raw bytes, which catches any write at all, even one that leaves
        // rows and schema the same. The handles are closed before each call so that the files on
        // disk are complete.
        const auto baytlar = [&] {
            QMap<QString, QByteArray> m;
            for (const QString &d : QDir(ortam.Klasor()).entryList({"*.db"}, QDir::Files)) {
                QFile f(ortam.Dosya(d));
                m.insert(d, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
            return m;
        };
        auto bugunkuler = baytlar();
        // What remains are the files that already have today's schema. They must come out of the
        // upgrade byte for byte as they went in.
        for (const QString &dosya : eskiler) bugunkuler.remove(dosya);

        QStringList yenilenen = VeritabanlariniYenile();
        yenilenen.sort();
        QCOMPARE(yenilenen, eskiler);
        for (const QString &dosya : eskiler) {
            QCOMPARE(butunSatirlar(dosya), once[dosya]);
            // The comparison is with the shipped file itself, so a schema change there needs no
            // second copy of the expected text in this test.
            QCOMPARE(SemaListesi(ortam.Dosya(dosya)), SemaListesi(QStringLiteral(VELMIRA_PROGRAM_DIR "/") + dosya));
        }
        Baglanti::HepsiniKapat();
        const auto sonra = baytlar();
        for (auto it = bugunkuler.cbegin(); it != bugunkuler.cend(); ++it)
            QVERIFY2(sonra.value(it.key()) == it.value(), qPrintable(it.key()));
        // The second run must name no file and, by the comparison below, leave every byte alone,
        // including those of the files that were just brought over.
        QCOMPARE(VeritabanlariniYenile(), QStringList());
        Baglanti::HepsiniKapat();
        QVERIFY(baytlar() == sonra);
        if (!eskiler.contains("musteriler.db")) return;
        // A new row gets a key after every key given out before.
        Baglanti b("musteriler.db");
        // The counter's line is "sqlite_sequence: KAYITLAR", 0x1f and the number, so the section
        // after the separator is the last key given out. For a counter that started from nothing
        // it is 5 while the highest row left is 4, and the new row must get 6, not 5.
        const QString sonKod = once["musteriler.db"].filter(QRegularExpression("^sqlite_sequence: KAYITLAR")).value(0);
        b.Calistir("insert into KAYITLAR(adisoyadi) values('YENİ')");
        QCOMPARE(QString::number(b.SonEklenenKod()), QString::number(sonKod.section(QChar(0x1f), 1).toLongLong() + 1));
    }

    // The start's upgrade shows a window that names the file being brought
    // over and how far it has come; a start with nothing to bring over shows
    // none. Then it is gone.
    void yenilemePenceresi() {
        TestOrtam ortam;
        struct Gorulen {
            QString baslik, metin;
            int deger, ust;
        };
        QList<Gorulen> gorulenler;
        // The timer fires while the upgrade lets events run and records what the window shows at
        // that moment. It is declared after the list, so it is destroyed first and cannot write to
        // a list that is gone.
        QTimer izle;
        izle.setInterval(1);
        connect(&izle, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<BeklemePenceresi *>(w); b && b->isVisible())
                    gorulenler.append({b->windowTitle(), b->Metin->text(), b->Cubuk->value(), b->Cubuk->maximum()});
        });
        izle.start();
        VeritabanlariniGuncelle();
        QVERIFY(gorulenler.isEmpty());

        Baglanti::HepsiniKapat();
        eskiDosyalariKur(ortam);
        {
            // Enough ledger rows for the copy to go in several parts.
            Baglanti b("data.db");
            // A single transaction around the inserts spares a commit for each of the 25000 rows.
            b.Islem([&] {
                for (int i = 0; i < 25000; ++i)
                    b.Calistir("insert into CARIKART(uye_adi, tarih, fiyat) values(?, '02.01.2024 10:00:00', '1')",
                               {QString::number(i)});
            });
        }
        Baglanti::HepsiniKapat();
        VeritabanlariniGuncelle();
        izle.stop();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QVERIFY(!gorulenler.isEmpty());
        QList<int> dataDegerleri;
        for (const Gorulen &g : std::as_const(gorulenler)) {
            QCOMPARE(g.baslik, QString::fromUtf8("VERİTABANI GÜNCELLEME"));
            QVERIFY2(g.metin.startsWith(QString::fromUtf8("ESKİ SÜRÜMDEN KALAN VERİTABANI YENİ SÜRÜME UYARLANIYOR.")),
                     qPrintable(g.metin));
            // Only samples taken while the window names data.db and the bar runs to 1000 are kept.
            // The bar is used for several files, so mixing their values would break the check that
            // it never moves back.
            if (g.metin.endsWith("\ndata.db") && g.ust == 1000) dataDegerleri << g.deger;
        }
        // data.db's bar moves on, never back, and reaches its end.
        QVERIFY2(dataDegerleri.size() >= 3, qPrintable(QString::number(dataDegerleri.size())));
        QVERIFY(std::is_sorted(dataDegerleri.cbegin(), dataDegerleri.cend()));
        QVERIFY(dataDegerleri.first() < 1000);
        QCOMPARE(dataDegerleri.last(), 1000);
        // The window must be destroyed, not just hidden: a hidden one would still be among the
        // top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<BeklemePenceresi *>(w));
    }

    // An upgrade that fails for want of room (a small file system) is told
    // with the file's name and the reason in words; the program goes on with
    // that file as it was, and the other files are brought over.
    void yenilemeHatasiSoylenir() {
        TestOrtam ortam;
        QTemporaryDir kucuk;
        // Mounting needs rights that an ordinary user often lacks, and without a file system this
        // small the lack of room cannot be produced, so the test is skipped then.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=3m", "tmpfs", kucuk.path()}) != 0)
            QSKIP("a small file system cannot be mounted here");
        // The destructor unmounts on every way out, also when a check fails and returns early. It
        // is declared after kucuk and so runs before the temporary folder is removed. Open handles
        // are closed first, and -l detaches the file system even if something still uses it.
        struct Ayir {
            QString yol;
            ~Ayir() {
                Baglanti::HepsiniKapat();
                QProcess::execute("umount", {"-l", yol});
            }
        } ayir{kucuk.path()};
        ProgramKlasoruKopyala(kucuk.path());
        // From here on file names given to Baglanti refer to the small file system, so this has to
        // precede the first use of data.db.
        qputenv("VELMIRA_KLASOR", QFile::encodeName(kucuk.path()));
        QCOMPARE(EskiSemaKur(kucuk.path()).size(), 8);
        {
            Baglanti b("data.db");
            // 4000 rows of 400 characters are about 1.6 MB. The file still fits into 3 MB, but a
            // second copy of its rows beside the first, as the upgrade makes, does not.
            const QString dolgu(400, QLatin1Char('x'));
            b.Islem([&] {
                for (int i = 0; i < 4000; ++i)
                    b.Calistir("insert into CARIKART(uye_adi, tarih) values(?, '02.01.2024 10:00:00')", {dolgu});
            });
        }
        Baglanti::HepsiniKapat();
        const QStringList semaOnce = SemaListesi(kucuk.filePath("data.db"));
        const QStringList satirlarOnce = butunSatirlar("data.db");
        Baglanti::HepsiniKapat();

        // This does more than silence the warning: the test fails if no warning beginning with the
        // file's name is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^data\\.db: "));
        VeritabanlariniGuncelle();
        const auto &m = Servis::Test().mesajlar;
        // One message for eight files: the files that were brought over, such as musteriler.db
        // below, are not reported.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].baslik, QString::fromUtf8("HATA OLUŞTU"));
        QVERIFY2(m[0].metin.startsWith(QString::fromUtf8("VERİTABANI YENİ SÜRÜME UYARLANAMADI. PROGRAM DOSYAYI OLDUĞU "
                                                         "GİBİ KULLANACAK.\ndata.db: DİSKTE YETERLİ BOŞ YER YOK")),
                 qPrintable(m[0].metin));
        QCOMPARE(SemaListesi(kucuk.filePath("data.db")), semaOnce);
        QCOMPARE(butunSatirlar("data.db"), satirlarOnce);
        Baglanti::HepsiniKapat();
        QCOMPARE(SemaListesi(kucuk.filePath("musteriler.db")),
                 SemaListesi(QStringLiteral(VELMIRA_PROGRAM_DIR "/musteriler.db")));
    }

    // A file whose bringing over fails part-way is left exactly as it was
    // (the transaction rolls back); the other files are still brought over.
    void yarimKalanYenilemeGeriAlinir() {
        TestOrtam ortam;
        const QStringList eskiler = eskiDosyalariKur(ortam);
        {
            Baglanti b("musteriler.db");
            b.Calistir("insert into KAYITLAR(adisoyadi) values('AYŞE')");
            // The name the new member table is made under is taken.
            b.Calistir("create table KAYITLAR_sema_yeni (a)");
        }
        Baglanti::HepsiniKapat();
        const QStringList semaOnce = SemaListesi(ortam.Dosya("musteriler.db"));
        const QStringList satirlarOnce = butunSatirlar("musteriler.db");
        Baglanti::HepsiniKapat();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^musteriler\\.db: "));
        const QStringList yenilenen = VeritabanlariniYenile();
        QVERIFY(!yenilenen.contains("musteriler.db"));
        // All old files but this one are reported as brought over, so the failure neither stops
        // the loop nor reaches the caller as an exception.
        QCOMPARE(yenilenen.size(), eskiler.size() - 1);
        QCOMPARE(SemaListesi(ortam.Dosya("musteriler.db")), semaOnce);
        QCOMPARE(butunSatirlar("musteriler.db"), satirlarOnce);
    }

    // Lists sort names in Turkish order without regard to case, and a
    // treatment's name is found whatever its case, on a shipped file and on
    // one the program brought over from the previous schema (the order is
    // asked for in the statements, no longer declared on the columns).
    void listelerTurkceSiralanir_data() {
        QTest::addColumn<bool>("eski");
        QTest::newRow("dağıtılan dosyalar") << false;
        QTest::newRow("yenilenen dosyalar") << true;
    }
    void listelerTurkceSiralanir() {
        QFETCH(bool, eski);
        TestOrtam ortam;
        if (eski) eskiDosyalariKur(ortam);
        {
            // The names go into four files in the mixed order, before any upgrade, so in the
            // second case the sorted rows are ones that were copied over. The balance of 10 is
            // there so that the members appear in the list of debtors.
            Baglanti m("musteriler.db"), t("tanimlar.db"), u("urunler.db"), d("data.db");
            for (const QString &ad : kKarisik) {
                m.Calistir("insert into KAYITLAR(adisoyadi, son_bakiye) values(?, '10')", {ad});
                t.Calistir("insert into UYGULAMALAR(uygulama_adi) values(?)", {ad});
                u.Calistir("insert into URUNLER(kodu, urun_cinsi) values('1', ?)", {ad});
                d.Calistir("insert into CARIKART(access_kodu, uygulama_adi, tarih, islem_id, fiyat) "
                           "values('1', ?, '02.01.2024 10:00:00', '5555', '1')",
                           {ad});
            }
        }
        if (eski) {
            // The handles are closed first so that the upgrade starts from files that no
            // connection of this test still holds open.
            Baglanti::HepsiniKapat();
            QCOMPARE(VeritabanlariniYenile().size(), 8);
        }
        auto sutun = [](const QList<ListeSatiri> &satirlar, int k) {
            QStringList l;
            for (const ListeSatiri &s : satirlar) l << s.Metin(k);
            return l;
        };
        QCOMPARE(sutun(Finans::BorcluListesi(), 1), kTurkceSira);
        QStringList uygulamalar;
        TanimListeleri::Uygulamalar().Gez(TanimTablosu::Sira::Ad, [&](const Satir &s) { uygulamalar << s["uygulama_adi"]; });
        QCOMPARE(uygulamalar, kTurkceSira);
        QStringList urunler;
        Urunler::Listele({}, [&](const Urunler::Urun &u) { urunler << u.urun_cinsi; });
        QCOMPARE(urunler, kTurkceSira);
        // Each name was stored once as a treatment, this one as "ayşe". The filter is written
        // "Ayşe" and must find that single row, and the date given to the rows lies inside the
        // range asked for.
        const CariHesap::Yukleme y = CariHesap::Yukle("1", QDate(2024, 1, 1), QDate(2024, 1, 31),
                                                      CariHesap::Suzgec::UygulamaAdi("Ayşe"));
        QCOMPARE(y.satirlar.size(), 1);
    }
};

// This makes the main function, which sets up the application object and runs the private slots.
// Since the class with Q_OBJECT is defined in a .cpp file, its generated code has to be included
// here, after the class.
QTEST_MAIN(VeritabaniTesti)
#include "tst_veritabani.moc"

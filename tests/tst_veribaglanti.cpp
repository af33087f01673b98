// The data-access component: its property rules, its connection to a database
// file and, through unixODBC with the SQLite ODBC driver, to a data source; the
// recordset walk, the pending field list and the picture columns.
#include "Servis.h"
#include "TestOrtam.h"
#include "VeriBaglanti.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <sqlite3.h>

namespace {
// An empty file is an empty SQLite database: the component opens it as it stands.
QString bosVeritabani(const TestOrtam &o, const QString &ad) {
    const QString yol = o.Dosya(ad);
    // Opening for writing creates the file, or empties one already there, and the destructor
    // closes it on return. The file has to exist before the connect, because connecting to a
    // missing file is an error and does not create it.
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    return yol;
}

// Takes the texts of the recorded messages in the order they were shown and leaves the record as
// it is. A test that wants to count from zero has to clear Servis::Test().mesajlar itself.
QStringList mesajlar() {
    QStringList m;
    for (const auto &k : Servis::Test().mesajlar) m.append(k.metin);
    return m;
}

// A file connection on a fresh table `T(kod INTEGER PRIMARY KEY, ad, notu, anahtar, resim)`.
void tabloluBaglan(const TestOrtam &o, VeriBaglanti &v) {
    v.setDosyaAdi(bosVeritabani(o, "deneme.db"));
    // A failed QCOMPARE leaves just this helper; the calling test is marked as failed but runs on
    // with whatever state the connection has.
    QCOMPARE(v.VeriTabaninaBaglan(), short(0));
    // AUTOINCREMENT numbers a fresh table from 1 upwards, so tests can name a row by its place in
    // the insert order: after five inserts the next row has kod 6.
    v.SQL_KOMUT_ISLE("create table T (kod INTEGER PRIMARY KEY AUTOINCREMENT, ad TEXT, notu TEXT, anahtar TEXT, "
                     "resim BLOB)");
}

// The child side of the lock test: holds the write lock of a database file
// for `ms` milliseconds, saying "KILITLI" once it has it.
int kilitTut(const QString &yol, int ms) {
    sqlite3 *db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(yol));
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement
    // that needs it. If the lock is not granted the process ends with code 2 and prints nothing,
    // which the parent notices as a missing "KILITLI".
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
    std::fputs("KILITLI\n", stdout);
    // Standard output is a pipe here and so is buffered. Without the flush the parent would get
    // the line when this process ends, after the lock is gone, and would measure nothing.
    std::fflush(stdout);
    QThread::msleep(ms);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return 0;
}

// A 40x30 picture, red for x below 20 and white from there on. The two halves let a reader check
// content and orientation with one pixel on each side, well away from the edge that JPEG blurs.
QImage ornekResim() {
    QImage r(40, 30, QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter p(&r);
    p.fillRect(0, 0, 20, 30, Qt::red);
    return r;
}
} // namespace

// Each private slot is a test of its own, and a slot with a "_data" twin runs once per row. Tests
// that touch files or check messages build a TestOrtam first, and read what the component told the
// user from the shared record in Servis::Test(). The component reports through three channels: a
// return code, a recorded message, or a thrown VeriHatasi.
class VeriBaglantiTesti : public QObject {
    Q_OBJECT

private slots:
    // Each row sets the kinds one after another on a component that starts with file "a.db" and
    // password "gizli", and lists what is left. What one kind clears or overwrites does not come
    // back with the next: "2 then 0" ends without a file because kind 2 dropped it, and "1 then 0"
    // keeps the Firebird password instead of "gizli", while the user and port are emptied.
    void turAyarlari_data() {
        QTest::addColumn<QList<int>>("turler");
        QTest::addColumn<QStringList>("beklenen"); // port, user, password, file, database
        const QString fb = VeriBaglanti::FirebirdVarsayilanSifresi();
        QTest::newRow("0") << QList<int>{0} << QStringList{"", "", "gizli", "a.db", ""};
        QTest::newRow("1") << QList<int>{1} << QStringList{"3050", "SYSDBA", fb, "a.db", ""};
        QTest::newRow("2") << QList<int>{2} << QStringList{"3306", "", "gizli", "", ""};
        QTest::newRow("3") << QList<int>{3} << QStringList{"1433", "", "gizli", "", ""};
        QTest::newRow("2 then 0") << QList<int>{2, 0} << QStringList{"", "", "gizli", "", ""};
        QTest::newRow("1 then 3") << QList<int>{1, 3} << QStringList{"1433", "SYSDBA", fb, "", ""};
        QTest::newRow("1 then 0") << QList<int>{1, 0} << QStringList{"", "", fb, "a.db", ""};
    }
    void turAyarlari() {
        QFETCH(QList<int>, turler);
        QFETCH(QStringList, beklenen);
        VeriBaglanti v;
        QCOMPARE(v.BaglantiSekli(), 0);
        QVERIFY(v.HataMesajiGoster());
        QVERIFY(!v.EnterChar_Gosterilsin());
        v.setDosyaAdi("a.db");
        v.setSifre("gizli");
        v.setkullaniciadi("ali"); // kind 0 keeps no user
        v.setVeriTabaniAdi("vt"); // nor a database name
        QVERIFY(v.kullaniciadi().isEmpty());
        QVERIFY(v.VeriTabaniAdi().isEmpty());
        // The spy is created after the setters above, so it counts kind changes alone. Row "0"
        // sets the kind the component already has and still expects one signal: setting an equal
        // value is announced too.
        QSignalSpy bildirim(&v, &VeriBaglanti::OzellikDegisti);
        for (int t : turler) v.setBaglantiSekli(t);
        QCOMPARE(bildirim.size(), turler.size());
        QCOMPARE(QStringList({v.PortNumarasi(), v.kullaniciadi(), v.Sifre(), v.DosyaAdi(), v.VeriTabaniAdi()}),
                 beklenen);
    }

    // The same setter keeps or drops its value depending on the kind in force at the time of the
    // call, so the kind has to be set first. Kind 2 takes the user and database name and refuses a
    // file; kind 1 takes a file and refuses a database name.
    void ayarKurallariTureGore() {
        VeriBaglanti v;
        v.setBaglantiSekli(2);
        v.setDosyaAdi("x.db");
        v.setVeriTabaniAdi("salon");
        v.setkullaniciadi("ali");
        QVERIFY(v.DosyaAdi().isEmpty());
        QCOMPARE(v.VeriTabaniAdi(), QString("salon"));
        QCOMPARE(v.kullaniciadi(), QString("ali"));
        v.setBaglantiSekli(1);
        v.setDosyaAdi("x.fdb");
        v.setVeriTabaniAdi("salon2");
        QCOMPARE(v.DosyaAdi(), QString("x.fdb"));
        QCOMPARE(v.VeriTabaniAdi(), QString()); // cleared by kind 1 and refused while it holds
        // Design data goes in as stored, without the rules, and only non-defaults come out.
        VeriBaglanti w;
        // Kind 2 together with a file name is a pair the setters would not produce, as "x.db"
        // showed above. That "kalir.db" survives proves the values were stored directly.
        w.TasarimOku({{"BaglantiSekli", 2}, {"DosyaAdi", "kalir.db"}, {"HataMesajiGoster", false}});
        QCOMPARE(w.DosyaAdi(), QString("kalir.db"));
        QCOMPARE(w.BaglantiSekli(), 2);
        QCOMPARE(w.TasarimYaz(),
                 QVariantMap({{"BaglantiSekli", 2}, {"DosyaAdi", "kalir.db"}, {"HataMesajiGoster", false}}));
        // A fresh component has nothing but defaults, so its design data is an empty map.
        QVERIFY(VeriBaglanti().TasarimYaz().isEmpty());
    }

    void baglantiMetinleri_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("mysql local") << 2 << "  " << "pw"
                                     << "DRIVER={MySQL ODBC 3.51 Driver};SERVER=localhost;DATABASE=vt; USER=ali;"
                                        "PASSWORD=pw;OPTION=3;";
        QTest::newRow("mysql host") << 2 << "10.0.0.5" << "pw"
                                    << "DRIVER={MySQL ODBC 3.51 Driver};SERVER=10.0.0.5;PORT=3306;DATABASE=vt; "
                                       "USER=ali;PASSWORD=pw;OPTION=3;";
        QTest::newRow("sql server host") << 3 << "srv" << "pw"
                                         << "Driver={SQL Server};Server=srv;Address=srv,1433;Network=DBMSSOCN;"
                                            "Database=vt;Uid=ali;Pwd=pw;";
        QTest::newRow("sql server local") << 3 << "" << "pw"
                                          << "Driver={SQL Server};Server=localhost;Network=DBMSSOCN;Database=vt;"
                                             "Uid=ali;Pwd=pw;";
        // A ";" in the password stays inside the value: no attribute is added.
        QTest::newRow("semicolon") << 3 << "" << "a;Trusted_Connection=yes"
                                   << "Driver={SQL Server};Server=localhost;Network=DBMSSOCN;Database=vt;Uid=ali;"
                                      "Pwd={a;Trusted_Connection=yes};";
        // A "}" would end the braced value early, so it is doubled inside the braces: x}y becomes
        // {x}}y}. A plain password such as "pw" goes in without braces.
        QTest::newRow("brace") << 2 << "" << "x}y"
                               << "DRIVER={MySQL ODBC 3.51 Driver};SERVER=localhost;DATABASE=vt; USER=ali;"
                                  "PASSWORD={x}}y};OPTION=3;";
    }
    void baglantiMetinleri() {
        QFETCH(int, tur);
        QFETCH(QString, host);
        QFETCH(QString, sifre);
        QFETCH(QString, beklenen);
        VeriBaglanti v;
        // The kind comes before the names, because under the default kind 0 the component keeps
        // neither a user nor a database name and both would be missing from the text.
        v.setBaglantiSekli(tur);
        v.setVeriTabaniAdi("vt");
        v.setkullaniciadi("ali");
        v.setSifre(sifre);
        v.setHedefBilgisayarIP(host);
        QCOMPARE(v.BaglantiMetni(), beklenen);
    }

    // Checks the text alone; nothing is opened. Without a host, a relative file is placed in the
    // program folder and DBNAME is just the path. With a host the form is host/port:path, here
    // db1/3050:/veri/salon.fdb, the port being the one kind 1 sets.
    void firebirdMetni() {
        TestOrtam o;
        VeriBaglanti v;
        v.setBaglantiSekli(1);
        v.setDosyaAdi("salon.fdb");
        QCOMPARE(v.BaglantiMetni(), QString("DRIVER={Firebird/Interbase(r) Driver};DBNAME=%1/salon.fdb; UID=SYSDBA; "
                                            "PWD=%2")
                                        .arg(o.Klasor(), VeriBaglanti::FirebirdVarsayilanSifresi()));
        v.setHedefBilgisayarIP("db1");
        v.setDosyaAdi("/veri/salon.fdb");
        QVERIFY(v.BaglantiMetni().contains("DBNAME=db1/3050:/veri/salon.fdb; UID=SYSDBA"));
    }

    void dosyayaBaglanir() {
        TestOrtam o;
        VeriBaglanti v;
        v.setDosyaAdi("parola.db"); // a file of the program folder
        v.setSifre(Ayarlar::VeritabaniSifresi());
        QCOMPARE(v.VeriTabaninaBaglan(), short(0));
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from KULLANICILAR"), short(0));
        // The record count is a floating-point member, hence 1.0. It is filled when the recordset
        // opens and goes back to 0 when the recordset is closed.
        QCOMPARE(v.Kayit_Sayisi, 1.0);
        QCOMPARE(v.VeriOku("KULLANICI_ADI"), QString("TEST-1"));
        // Steps past the single row. Running off the end is not an error: the check at the end of
        // the test expects no message at all.
        v.SonrakiKayidiOku();
        QCOMPARE(v.KayitDizisiKAPAT(), short(0));
        QCOMPARE(v.Kayit_Sayisi, 0.0);
        QVERIFY(v.TABLO_VARMI("kullanicilar"));
        QVERIFY(!v.TABLO_VARMI("YOK_BOYLE"));
        // An absolute path is used as it stands.
        VeriBaglanti m;
        m.setDosyaAdi(o.Dosya("FRData.db"));
        QCOMPARE(m.VeriTabaninaBaglan(), short(0));
        QCOMPARE(m.BaglantiyiKes(), short(0));
        QVERIFY(!m.BagliMi());
        QVERIFY(mesajlar().isEmpty());
    }

    // Two causes of failure, a missing file and a wrong key, each with HataMesajiGoster on and
    // off. The flag decides whether the message is shown; the return code is 1 in all four rows.
    void baglantiHatasi_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("mesajGoster");
        QTest::newRow("missing, message") << "yok.db" << "" << true;
        QTest::newRow("missing, silent") << "yok.db" << "" << false;
        QTest::newRow("wrong key, message") << "parola.db" << "1111111111" << true;
        QTest::newRow("wrong key, silent") << "parola.db" << "1111111111" << false;
    }
    void baglantiHatasi() {
        QFETCH(QString, dosya);
        QFETCH(QString, sifre);
        QFETCH(bool, mesajGoster);
        TestOrtam o;
        VeriBaglanti v;
        v.setDosyaAdi(dosya);
        v.setSifre(sifre);
        v.setHataMesajiGoster(mesajGoster);
        QCOMPARE(v.VeriTabaninaBaglan(), short(1));
        QVERIFY(!v.BagliMi());
        QVERIFY(!QFile::exists(o.Dosya("yok.db"))); // a failed connect creates no file
        if (mesajGoster) {
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QVERIFY(Servis::Test().mesajlar[0].metin.startsWith("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-" + dosya + "\n"));
            QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Dur);
        } else {
            QVERIFY(Servis::Test().mesajlar.isEmpty());
        }
        // Without a connection every member answers with its own message.
        Servis::Test().mesajlar.clear();
        // The silent rows expect these messages as well, so HataMesajiGoster covers the connect
        // error and not calls made without a connection. Each call below adds one message, except
        // VeriTablosunaEKLE and BekleyenAlanSayisi, which add none; the order of the calls is the
        // order of the expected list.
        QCOMPARE(v.KayitDizisiOLUSTUR("select 1"), short(1));
        v.VeriOku("x");
        v.SonrakiKayidiOku();
        v.SQL_KOMUT_ISLE("select 1");
        v.VeriTablosunaEKLE("a", "1", 0, true);
        QCOMPARE(v.VeriTablosunuKAYDET("T", ""), QString("-1"));
        QCOMPARE(v.BekleyenAlanSayisi(), 0);
        QVERIFY(!v.VeriTablosunuGuncelle("T", "kod", "1", 0));
        QVERIFY(!v.TABLO_VARMI("T"));
        v.RESIM_EKLE("T", "kod", "1", "resim", ornekResim());
        QVERIFY(v.RESIM_GOSTER("T", "kod", "1", "resim").isNull());
        QCOMPARE(v.TEK_DEGER_OKU("T", "ad", "kod", "1"), QString());
        QStringList beklenen{"DOSYAYA BAĞLANTI SAĞLAMADAN KAYIT DİZİSİ OLUŞTURMAYA ÇALIŞTINIZ",
                             "KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ",
                             "KAYIT DİZİSİ OLUŞTURULMADAN SONRAKİ KAYIDA GEÇEMEZSİNİZ",
                             "BAĞLANTI SAĞLANMADAN SQL KOMUT İŞLEYEMEZSİNİZ",
                             "DOSYAYA BAĞLANTI SAĞLAMADAN VERİ KAYIT YAPAMAZSINIZ\n",
                             "DOSYAYA BAĞLANTI SAĞLAMADAN VERİ GÜNCELLEME YAPAMAZSINIZ\n",
                             "BAĞLANTI SAĞLANMADAN TABLO SORGULAYAMAZSINIZ",
                             "BAĞLANTI SAĞLANMADAN RESİM EKLEME YAPAMAZSINIZ!",
                             "BAĞLANTI SAĞLANMADAN RESİM GÖSTERİMİ YAPAMAZSINIZ!",
                             "BAĞLANTI SAĞLANMADAN DEĞER OKUMA YAPAMAZSINIZ!"};
        const QStringList gelen = mesajlar();
        // The sizes are compared first, so an extra message fails the test and the loop cannot
        // index past the end. The texts are compared by their beginning, since some of them go on
        // after the line break.
        QCOMPARE(gelen.size(), beklenen.size());
        for (int i = 0; i < beklenen.size(); ++i) QVERIFY2(gelen[i].startsWith(beklenen[i]), qPrintable(gelen[i]));
    }

    // Opening a file while another process holds its write lock waits for
    // the lock, the key-proving first read included, instead of failing at once.
    void acilisKilitBekler() {
        TestOrtam o;
        for (const QString &dosya : {QString("data.db"), QString("FRData.db")}) {
            QProcess kilit;
            // The lock holder is this same program, started with the arguments main() looks for.
            // It holds the lock for 1500 ms.
            kilit.start(QCoreApplication::applicationFilePath(), {"--kilitle", o.Dosya(dosya), "1500"});
            QVERIFY(kilit.waitForStarted());
            // The output may arrive in pieces, so it is gathered up to the line break. If the
            // child ends without printing, the wait returns false, the loop stops and the
            // comparison below fails.
            QByteArray cikti;
            while (!cikti.contains('\n') && kilit.waitForReadyRead(60000)) cikti += kilit.readAllStandardOutput();
            QCOMPARE(cikti, QByteArray("KILITLI\n"));
            QElapsedTimer sure;
            sure.start();
            VeriBaglanti v;
            v.setDosyaAdi(dosya);
            v.setSifre(Baglanti::AnahtarFor(dosya));
            QCOMPARE(v.VeriTabaninaBaglan(), short(0));
            QVERIFY2(mesajlar().isEmpty(), qPrintable(mesajlar().join('\n')));
            // The clock starts once the child has reported its lock, so nearly the full 1500 ms
            // should pass before the connect succeeds. Asking for 500 leaves about a second for a
            // slow start of the measurement, yet an immediate connect would still fail the check.
            QVERIFY(sure.elapsed() >= 500);
            QCOMPARE(v.KayitDizisiOLUSTUR("select count(*) as n from sqlite_master"), short(0));
            // The child has to be gone before the next file is tried and before the test folder is
            // given up. Exit code 0 confirms that it really had the lock.
            QVERIFY(kilit.waitForFinished(60000));
            QCOMPARE(kilit.exitCode(), 0);
        }
    }

    void kayitDizisiVeSatirSonlari() {
        TestOrtam o;
        VeriBaglanti v;
        tabloluBaglan(o, v);
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from T"), short(0));
        QCOMPARE(v.Kayit_Sayisi, 0.0);
        // The last argument is true for the first field of a row and false for those that follow.
        // The fields wait in a pending list until VeriTablosunuKAYDET writes them as one row.
        v.VeriTablosunaEKLE("ad", "Ayşe", 0, true);
        v.VeriTablosunaEKLE("notu", "birinci satır\r\nikinci satır", 0, false);
        QCOMPARE(v.VeriTablosunuKAYDET("T", ""), QString());
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from T"), short(0));
        QCOMPARE(v.Kayit_Sayisi, 1.0);
        // The CR LF pair becomes one space, not two. The change is made while reading: once the
        // flag is on, the same record gives its line break back, so the stored text was never
        // altered.
        QCOMPARE(v.VeriOku("notu"), QString("birinci satır ikinci satır"));
        QCOMPARE(v.VeriOku("anahtar"), QString("")); // Null reads as the empty text
        v.setEnterChar_Gosterilsin(true);
        QCOMPARE(v.VeriOku("notu"), QString("birinci satır\r\nikinci satır"));
        // A memo typed in this platform's text boxes breaks its lines with LF alone.
        v.VeriTablosunaEKLE("notu", "üst\nalt", 0, true);
        v.VeriTablosunuKAYDET("T", "");
        v.setEnterChar_Gosterilsin(false);
        // Descending order brings the new row to the front, because SQLite compares the UTF-8
        // bytes and "ü" comes after the "b" of "birinci". VeriOku then reads it without a step
        // forward.
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from T order by notu desc"), short(0));
        QCOMPARE(v.VeriOku("notu"), QString("üst alt"));
        v.setEnterChar_Gosterilsin(true);
        QCOMPARE(v.VeriOku("notu"), QString("üst\nalt"));
        // A bad statement: the error, then the statement itself.
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from YOK"), short(1));
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QVERIFY(Servis::Test().mesajlar[0].metin.startsWith(
            "KAYIT DİZİSİ OLUŞTURULURKEN HATA OLUŞTU yada SQL DİZİSİNDE HATA VAR.\n"));
        QCOMPARE(Servis::Test().mesajlar[1].metin, QString("select * from YOK"));
        QCOMPARE(Servis::Test().mesajlar[1].simge, Servis::Simge::Yok);
        v.VeriOku("ad"); // no recordset after the failure
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("KAYIT DİZİSİ OLUŞTURULMADAN KAYIT OKUYAMAZSINIZ"));
    }

    void anahtarUretirVeGunceller() {
        TestOrtam o;
        VeriBaglanti v;
        tabloluBaglan(o, v);
        QSet<QString> anahtarlar;
        // The letter H and twenty upper-case hex digits, 21 characters in total. The ODBC test
        // checks the same length.
        const QRegularExpression bicim("^H[0-9A-F]{20}$");
        for (int i = 0; i < 5; ++i) {
            v.VeriTablosunaEKLE("ad", QString("kişi %1").arg(i), 0, true);
            // Given a column name, the save generates a key, stores it in that column and returns
            // it, so the caller can find the new row at once. With an empty column name no key is
            // made and the result is an empty text.
            const QString k = v.VeriTablosunuKAYDET("T", "anahtar");
            QVERIFY2(bicim.match(k).hasMatch(), qPrintable(k));
            anahtarlar.insert(k);
            QCOMPARE(v.TEK_DEGER_OKU("T", "ad", "anahtar", k), QString("kişi %1").arg(i));
        }
        QCOMPARE(anahtarlar.size(), 5);
        QCOMPARE(v.VERI_KAYIT_VARMI("T", "anahtar", *anahtarlar.begin()), short(1));
        QCOMPARE(v.VERI_KAYIT_VARMI("T", "anahtar", "H0"), short(0));
        // An update of no row writes nothing, keeps the list, and an insert still works.
        v.VeriTablosunaEKLE("ad", "yeni", 0, true);
        // No row has kod 999, yet the result is true: it tells that the statement ran, not that a
        // row was changed. The one pending field stays, and the insert after it uses that field
        // and empties the list.
        QVERIFY(v.VeriTablosunuGuncelle("T", "kod", "999", 0));
        QCOMPARE(v.BekleyenAlanSayisi(), 1);
        QCOMPARE(v.VeriTablosunuKAYDET("T", ""), QString());
        QCOMPARE(v.BekleyenAlanSayisi(), 0);
        QCOMPARE(v.TEK_DEGER_OKU("T", "ad", "kod", "6"), QString("yeni"));
        // The key is compared as text and passed as a value: a quote is no statement.
        v.VeriTablosunaEKLE("ad", "O'Neil", 0, true);
        QVERIFY(v.VeriTablosunuGuncelle("T", "kod", "6", 0));
        QCOMPARE(v.TEK_DEGER_OKU("T", "ad", "kod", "6"), QString("O'Neil"));
        v.VERI_SIL("T", "ad", "O'Neil", 0);
        // The row is gone, and a lookup that finds no row returns the empty text without a
        // message. A caller cannot tell this apart from a Null or empty value; VERI_KAYIT_VARMI
        // answers whether the row exists.
        QCOMPARE(v.TEK_DEGER_OKU("T", "ad", "kod", "6"), QString(""));
        QVERIFY(mesajlar().isEmpty());
        v.TABLO_SIL("T");
        QVERIFY(!v.TABLO_VARMI("T"));
    }

    void bekleyenListeSiniri() {
        TestOrtam o;
        VeriBaglanti v;
        v.setDosyaAdi(bosVeritabani(o, "genis.db"));
        QCOMPARE(v.VeriTabaninaBaglan(), short(0));
        QStringList sutunlar;
        // The table has 1001 columns, one more than the list can hold, so the refusal below comes
        // from the list and not from a missing column.
        for (int i = 1; i <= 1001; ++i) sutunlar << QString("s%1 TEXT").arg(i);
        v.SQL_KOMUT_ISLE("create table G (" + sutunlar.join(',') + ")");
        for (int i = 1; i <= 1000; ++i) v.VeriTablosunaEKLE(QString("s%1").arg(i), QString::number(i), 0, i == 1);
        QVERIFY(mesajlar().isEmpty());
        // The field over the limit is refused with a message and the thousand before it stay. The
        // save still works, with s1000 stored and s1001 left Null, which reads as the empty text.
        v.VeriTablosunaEKLE("s1001", "fazla", 0, false);
        QCOMPARE(v.BekleyenAlanSayisi(), 1000);
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar[0].metin.contains("1000"));
        QCOMPARE(v.VeriTablosunuKAYDET("G", ""), QString());
        QCOMPARE(v.TEK_DEGER_OKU("G", "s1000", "s1", "1"), QString("1000"));
        QCOMPARE(v.TEK_DEGER_OKU("G", "s1001", "s1", "1"), QString(""));
    }

    // A wide row goes in inside one transaction; when its COMMIT is refused the
    // connection is left clean, so the next statement is kept.
    void reddedilenCommitSonrakiYazmayiKorur() {
        TestOrtam o;
        const QString yol = bosVeritabani(o, "genis.db");
        VeriBaglanti v;
        v.setDosyaAdi(yol);
        QCOMPARE(v.VeriTabaninaBaglan(), short(0));
        // A deferred reference is checked at COMMIT and not at the insert. The row with p = 5
        // therefore goes in although P is empty, and the COMMIT is what fails.
        QStringList sutunlar{"p INTEGER REFERENCES P(kod) DEFERRABLE INITIALLY DEFERRED"};
        for (int i = 1; i <= 950; ++i) sutunlar << QString("s%1 TEXT").arg(i);
        v.SQL_KOMUT_ISLE("create table P (kod INTEGER PRIMARY KEY)");
        v.SQL_KOMUT_ISLE("create table G (" + sutunlar.join(',') + ")");
        v.SQL_KOMUT_ISLE("PRAGMA foreign_keys = ON");
        v.VeriTablosunaEKLE("p", "5", 0, true);
        for (int i = 1; i <= 950; ++i) v.VeriTablosunaEKLE(QString("s%1").arg(i), QString::number(i), 0, false);
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, v.VeriTablosunuKAYDET("G", ""));
        // If the failed transaction were still open, this insert would become part of it and
        // vanish when the connection closes. Disconnecting and connecting again makes sure that
        // the lookup sees what was really committed.
        v.SQL_KOMUT_ISLE("insert into P(kod) values(1)");
        QCOMPARE(v.BaglantiyiKes(), short(0));
        QCOMPARE(v.VeriTabaninaBaglan(), short(0));
        QCOMPARE(v.TEK_DEGER_OKU("P", "kod", "kod", "1"), QString("1"));
        // No row in G: the refused row was rolled back as a whole.
        QCOMPARE(v.KayitDizisiOLUSTUR("select count(*) as n from G"), short(0));
        QCOMPARE(v.VeriOku("n"), QString("0"));
    }

    void resimSaklarVeGosterir() {
        TestOrtam o;
        VeriBaglanti v;
        tabloluBaglan(o, v);
        v.VeriTablosunaEKLE("ad", "resimli", 0, true);
        const QString k = v.VeriTablosunuKAYDET("T", "anahtar");
        QVERIFY(v.RESIM_GOSTER("T", "anahtar", k, "resim").isNull()); // a Null picture
        // The folder is listed before and after the picture is stored; equal lists show that the
        // encoding left no file behind.
        const QStringList once = QDir(o.Klasor()).entryList(QDir::Files);
        v.RESIM_EKLE("T", "anahtar", k, "resim", ornekResim());
        QCOMPARE(QDir(o.Klasor()).entryList(QDir::Files), once); // no temporary file
        const QImage r = v.RESIM_GOSTER("T", "anahtar", k, "resim");
        QCOMPARE(r.size(), QSize(40, 30));
        // JPEG is lossy, so the colours are checked against limits and not exact values. Pixel
        // (5,15) lies in the red half and (35,15) in the white one.
        QVERIFY(qRed(r.pixel(5, 15)) > 200 && qGreen(r.pixel(5, 15)) < 60);
        QVERIFY(qGreen(r.pixel(35, 15)) > 200);
        // Stored as JPEG bytes.
        QCOMPARE(v.KayitDizisiOLUSTUR("select hex(substr(resim,1,2)) as bas from T"), short(0));
        // FFD8 is the marker that begins a JPEG stream. substr counts bytes on a blob, starting
        // from 1.
        QCOMPARE(v.VeriOku("bas"), QString("FFD8"));
        // A picture that cannot be encoded: error 5 with its status, the stored picture kept.
        try {
            v.RESIM_EKLE("T", "anahtar", k, "resim", QImage());
            QFAIL("no error");
        } catch (const VeriHatasi &h) {
            QCOMPARE(h.numara(), 5);
            QVERIFY2(h.aciklama().startsWith("Cannot save the image. GDI+ Error:"), qPrintable(h.aciklama()));
        }
        // The old picture is still there, so a failed encoding does not blank the column.
        QCOMPARE(v.RESIM_GOSTER("T", "anahtar", k, "resim").size(), QSize(40, 30));
    }

    void odbcIleGercekBaglanti() {
        TestOrtam o;
        // The SQLite ODBC driver as unixODBC knows it; the setup script installs
        // it, so a missing driver is a failure, not a reason to skip.
        QProcess odbcinst;
        odbcinst.start("odbcinst", {"-q", "-d", "-n", "SQLite3"});
        QVERIFY2(odbcinst.waitForFinished(), "odbcinst did not run");
        const QString kayit = QString::fromUtf8(odbcinst.readAllStandardOutput());
        QVERIFY2(odbcinst.exitCode() == 0 && kayit.contains("Driver="), qPrintable("SQLite3 ODBC driver not registered: " + kayit));
        // Kind 2 takes its driver name from this setting, so its MySQL connection text reaches the
        // SQLite driver, and the database name can be the path of a file.
        Ayarlar::Yaz("veribaglanti/mysql_surucu", "SQLite3");
        const QString yol = bosVeritabani(o, "odbc.db");
        VeriBaglanti v;
        v.setBaglantiSekli(2);
        v.setVeriTabaniAdi(yol);
        v.setkullaniciadi("ali");
        // The ";" makes the component put the password in braces, so the quoting is tried on a
        // real driver manager and not just as text.
        v.setSifre("x;y");
        const short sonuc = v.VeriTabaninaBaglan();
        // The setting is put back before the result is checked, because a failed QCOMPARE leaves
        // the test at once and would otherwise skip this line.
        Ayarlar::Yaz("veribaglanti/mysql_surucu", "MySQL ODBC 3.51 Driver");
        QCOMPARE(sonuc, short(0));
        v.SQL_KOMUT_ISLE("create table UYE (kod INTEGER PRIMARY KEY AUTOINCREMENT, ad TEXT, anahtar TEXT, resim BLOB)");
        QVERIFY(v.TABLO_VARMI("uye"));
        v.VeriTablosunaEKLE("ad", "Gül'ün", 0, true);
        const QString k = v.VeriTablosunuKAYDET("UYE", "anahtar");
        QCOMPARE(k.size(), 21);
        v.VeriTablosunaEKLE("ad", "Şule\r\nHanım", 0, true);
        QCOMPARE(v.VeriTablosunuKAYDET("UYE", ""), QString());
        QCOMPARE(v.KayitDizisiOLUSTUR("select * from UYE order by kod"), short(0));
        QCOMPARE(v.Kayit_Sayisi, 2.0);
        QCOMPARE(v.VeriOku("ad"), QString("Gül'ün"));
        QCOMPARE(v.VeriOku("anahtar"), k);
        v.SonrakiKayidiOku();
        QCOMPARE(v.VeriOku("ad"), QString("Şule Hanım"));
        QCOMPARE(v.VeriOku("anahtar"), QString(""));
        v.KayitDizisiKAPAT();
        v.RESIM_EKLE("UYE", "anahtar", k, "resim", ornekResim());
        QCOMPARE(v.RESIM_GOSTER("UYE", "anahtar", k, "resim").size(), QSize(40, 30));
        v.VeriTablosunaEKLE("ad", "Gülün", 0, true);
        QVERIFY(v.VeriTablosunuGuncelle("UYE", "anahtar", k, 0));
        QCOMPARE(v.TEK_DEGER_OKU("UYE", "ad", "anahtar", k), QString("Gülün"));
        QVERIFY(mesajlar().isEmpty());
        QCOMPARE(v.BaglantiyiKes(), short(0));
        QVERIFY(!v.BagliMi());
        // A failing data source: an unknown driver.
        VeriBaglanti w;
        w.setBaglantiSekli(3);
        w.setVeriTabaniAdi(yol);
        QCOMPARE(w.VeriTabaninaBaglan(), short(1));
        // Kind 3 keeps no file name, so nothing stands between the dash and the line break where a
        // file connection shows its file.
        QVERIFY(Servis::Test().mesajlar.last().metin.startsWith("BAĞLANTI SAĞLANIRKEN HATA OLUŞTU-\n"));
    }
};

int main(int argc, char **argv) {
    // The lock-holder mode is decided before a QApplication exists, so the child starts no GUI and
    // runs no tests. It needs exactly three arguments: the switch, the path and the milliseconds.
    // Other command lines go to the test runner.
    if (argc == 4 && QByteArray(argv[1]) == "--kilitle")
        return kilitTut(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    VeriBaglantiTesti testler;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testler, argc, argv);
}
#include "tst_veribaglanti.moc"

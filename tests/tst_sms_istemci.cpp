// The SMS core: number rule, placeholders, recipient loaders and picker,
// account storage, and both gateway clients against a real HTTPS server on
// loopback that records each request and answers as scripted.
#include "HttpsSunucu.h"
#include "TestOrtam.h"
#include "AyarDosyasi.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/HesapParolasi.h"
#include "messaging/cekirdek/MobildevSms.h"
#include "messaging/cekirdek/MutluCellSms.h"
#include "messaging/cekirdek/SmsAlicilar.h"
#include "messaging/cekirdek/SmsAyarlari.h"

#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

using Yanitlar = QList<QPair<int, QString>>;
// Qt Test stores table cells by metatype, so without this the yukleyici column of
// yukleyiciler_data could not carry the enum.
Q_DECLARE_METATYPE(SmsYukleyici)

namespace {

// The "today" handed to the loaders. The birthdays and appointments in yukleyiciler are written
// around this day, so their outcome does not depend on when the test runs.
const QDate kBugun(2024, 12, 15);

// Makes one recipient per number, with a name derived from it and a fixed balance. The order of
// the input is kept, which lets the gateway tests match request i to number i.
QList<SmsAlici> alicilar(const QStringList &numaralar) {
    QList<SmsAlici> l;
    for (const QString &n : numaralar)
        l.append({n, QStringLiteral("AD ") + n, QStringLiteral("1,00"), QString()});
    return l;
}

// The texts of every element of that name, in document order.
QStringList ogeler(const QByteArray &belge, const QString &ad) {
    // readElementText accepts text alone by default, so a child element inside the one asked for
    // counts as an error. Use this for leaf elements.
    QStringList l;
    QXmlStreamReader r(belge);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == ad)
            l << r.readElementText();
    // A malformed document gives one marker text instead of the elements read so far, so a
    // comparison fails even when the leading part looked right.
    return r.hasError() ? QStringList{QStringLiteral("XML HATASI")} : l;
}

} // namespace

// Runs the SMS functions on a temporary program folder and a local HTTPS server. The server starts
// once and serves the whole class, while init puts the settings and the reply script back before
// every test and table row. Gateway tests script the replies, send, then compare the result and
// the recorded requests. Database tests either share a folder filled once per table or build one
// of their own.
class tst_sms_istemci : public QObject {
    Q_OBJECT
    HttpsSunucu sunucu;
    // One program folder serves every row of a table test: opening the
    // encrypted files anew for each row would only repeat the key derivation.
    std::unique_ptr<TestOrtam> ortam;
    // Names the table test whose records ortam holds now, and is empty when there is no shared
    // folder.
    QString ortamAdi;

    // Fills the shared folder on the first row of a table and returns at once on later rows with
    // the same name. Those rows see the records as earlier rows left them, so a test using this
    // must not change the data.
    void ortamHazirla(const QString &ad, const std::function<void()> &doldur) {
        if (ortam && ortamAdi == ad)
            return;
        // The old folder is destroyed before the next is built. With a plain assignment the new
        // TestOrtam would be constructed while the old one still existed.
        ortam.reset();
        ortam = std::make_unique<TestOrtam>();
        ortamAdi = ad;
        doldur();
    }
    // Tests that declare a TestOrtam of their own call this first, so that two do not exist
    // together. Clearing the name as well makes the next ortamHazirla build and fill again.
    void ortamBirak() {
        ortam.reset();
        ortamAdi.clear();
    }

    // Drops the result of Yaz. parolaAnahtari, where success or failure of the write is the point,
    // calls Yaz itself.
    void ayarla(const QString &anahtar, const QVariant &deger) { Ayarlar::Yaz(anahtar, deger); }

  private slots:
    // When this fails, Qt Test runs none of the test functions, so a server that did not start is
    // reported once, with its reason.
    void initTestCase() { QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.Hata())); }
    void cleanupTestCase() { ortamBirak(); }

    // Qt Test calls this before every test function and every row of a table, so a test may
    // overwrite these settings without restoring them. A setting not listed here, such as the
    // password key, must be put back by the test that changes it.
    void init() {
        // The two gateways are configured differently: this one gets the bare server name and its
        // client adds the path, while the Mobildev setting is a whole address including the
        // scheme.
        ayarla(SmsAyarAnahtari::MutluCellSunucu, sunucu.Sunucu());
        ayarla(SmsAyarAnahtari::MobildevAdresi,
               QStringLiteral("https://%1/mobildev/gonder").arg(sunucu.Sunucu()));
        // The dealer code ends up behind the user name, "salon" becoming "salon-B77" in
        // mobildevBelgesi, and the operation setting becomes the Action element.
        ayarla(SmsAyarAnahtari::BayiKodu, QStringLiteral("B77"));
        ayarla(SmsAyarAnahtari::MobildevIslem, QStringLiteral("1"));
        ayarla(SmsAyarAnahtari::CaDosyasi, sunucu.CaDosyasi());
        ayarla(SmsAyarAnahtari::ZamanAsimi, 10);
        // Starts with an empty script and an empty request record. The tests count requests from
        // zero and would otherwise see those of the previous test.
        sunucu.Senaryo({});
    }

    // The rule is one of length, 10 or 11 characters, and it counts characters rather than digits.
    // "(532)123456" has nine digits and two brackets, which makes 11, and "0532 123 45" has nine
    // digits and two spaces, so both pass.
    void numaraKurali_data() {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("bos") << QString() << false;
        QTest::newRow("9") << "532123456" << false;
        QTest::newRow("10") << "5321234567" << true;
        QTest::newRow("11") << "05321234567" << true;
        QTest::newRow("12") << "053212345678" << false;
        QTest::newRow("11 parantezli") << "(532)123456" << true;
        QTest::newRow("11 boşluklu") << "0532 123 45" << true;
    }
    void numaraKurali() {
        QFETCH(QString, numara);
        QFETCH(bool, gecerli);
        QCOMPARE(GecerliCepNumarasiMi(numara), gecerli);
    }

    void yerTutucular() {
        // Tick, untick, tick: exactly one placeholder, at the very end.
        QString m = QStringLiteral("Sayın ");
        m = YerTutucuIsaretle(m, SmsAdYerTutucu, true);
        m = YerTutucuIsaretle(m, SmsAdYerTutucu, false);
        m = YerTutucuIsaretle(m, SmsAdYerTutucu, true);
        QCOMPARE(m, QStringLiteral("Sayın #ADI_SOYADI#"));
        // Untick removes the copies typed elsewhere too, and only that placeholder.
        m = QStringLiteral("#ADI_SOYADI# borcunuz #BORCU#, #ADI_SOYADI##adi_soyadi#");
        // Matching is case-sensitive, so the lower-case twin stays even directly after a removed
        // copy. The spaces around a removed placeholder stay too, hence the leading space in the
        // result.
        QCOMPARE(YerTutucuIsaretle(m, SmsAdYerTutucu, false),
                 QStringLiteral(" borcunuz #BORCU#, #adi_soyadi#"));
    }

    void metinHazirla_data() {
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ikisi") << "Sayın #ADI_SOYADI#, borcunuz #BORCU# TL"
                               << "AYŞE"
                               << "1.250,00"
                               << "Sayın AYŞE, borcunuz 1.250,00 TL";
        QTest::newRow("iki kez") << "#ADI_SOYADI# #ADI_SOYADI#"
                                 << "EMRE"
                                 << ""
                                 << "EMRE EMRE";
        // Placeholders are case-sensitive here as well: the lower-case forms go out as ordinary
        // text.
        QTest::newRow("küçük harf kalır") << "#adi_soyadi# #borcu#"
                                          << "EMRE"
                                          << "5,00"
                                          << "#adi_soyadi# #borcu#";
        // Shows the order of the two replacements. "#ADI_SOYADI#" first becomes "X #BORCU# Y",
        // then the balance step turns that into "X 9,00 Y". The other order would leave "#BORCU#"
        // in the message.
        QTest::newRow("addaki yer tutucu") << "#ADI_SOYADI#"
                                           << "X #BORCU# Y"
                                           << "9,00"
                                           << "X 9,00 Y";
        // An empty balance still replaces its placeholder, with nothing, so the recipient does not
        // see the raw mark.
        QTest::newRow("boş bakiye") << "Borç: #BORCU#."
                                    << "A"
                                    << ""
                                    << "Borç: .";
        QTest::newRow("yer tutucusuz") << "Merhaba"
                                       << "A"
                                       << "1"
                                       << "Merhaba";
    }
    void metinHazirla() {
        QFETCH(QString, mesaj);
        QFETCH(QString, ad);
        QFETCH(QString, bakiye);
        QFETCH(QString, beklenen);
        QCOMPARE(SmsMetniHazirla(mesaj, {QStringLiteral("05321234567"), ad, bakiye, QString()}), beklenen);
    }

    void yukleyiciler_data() {
        QTest::addColumn<SmsYukleyici>("yukleyici");
        QTest::addColumn<QStringList>("beklenen"); // "number|name|balance" in database order
        // Five of the eight members remain: DOKUZ has 9 characters in the number, ONIKI has 12 and
        // NUMARASIZ has none. Balances that parse are rewritten, "1250" as "1.250,00" and "-5,5"
        // as "-5,50", while "abc" is passed on as stored.
        QTest::newRow("tüm üyeler") << SmsYukleyici::TumCariler
                                    << QStringList{"5321234567|ON|1.250,00", "05321234567|ONBIR|0,00",
                                                   "(532)123456|PARANTEZ|-5,50", "05300000001|BOZUK|abc",
                                                   "05300000002|DOĞUM|12,00"};
        // A debtor has a balance above zero. "0,00" and the unreadable "abc" belong neither here
        // nor among the creditors below.
        QTest::newRow("borçlular") << SmsYukleyici::TumBorclular
                                   << QStringList{"5321234567|ON|1.250,00", "05300000002|DOĞUM|12,00"};
        QTest::newRow("alacaklılar") << SmsYukleyici::TumAlacaklilar
                                     << QStringList{"(532)123456|PARANTEZ|-5,50"};
        // Day and month must match and the year is ignored, so births in 1985 and 2001 both count.
        // DOKUZ, ONIKI and NUMARASIZ share the birthday but fall to the number rule.
        QTest::newRow("bugün doğanlar") << SmsYukleyici::BugunDoganlar
                                        << QStringList{"05321234567|ONBIR|0,00", "05300000002|DOĞUM|12,00"};
        // Here the whole date must match, so the same day of 2023 is left out, and the time is
        // ignored. A person with two appointments appears twice, rows keep their stored order
        // (16:30 before 12:00), and the balance is empty.
        QTest::newRow("bugün randevusu olanlar")
            << SmsYukleyici::BugunRandevusuOlanlar
            << QStringList{"05311111111|RANDEVU BİR|", "05311111111|RANDEVU BİR|", "5312222222|RANDEVU İKİ|"};
    }
    void yukleyiciler() {
        QFETCH(SmsYukleyici, yukleyici);
        QFETCH(QStringList, beklenen);
        // The records serve all five loaders, and the insert order matters because the expected
        // lists are in database order.
        ortamHazirla(QStringLiteral("yukleyiciler"), [] {
            Baglanti m(QStringLiteral("musteriler.db"));
            // Each record is there for one rule: number length, the sign of the balance, an
            // unreadable balance, or a birth date that is absent, unreadable, or equal to today
            // but for the year.
            const QList<QStringList> uyeler = {
                // number, name, birth date, balance
                {"532123456", "DOKUZ", "15.12.1990", "100"},
                {"5321234567", "ON", "14.12.1990", "1250"},
                {"05321234567", "ONBIR", "15.12.1985", "0,00"},
                {"053212345678", "ONIKI", "15.12.1990", "100"},
                {"(532)123456", "PARANTEZ", "bilinmiyor", "-5,5"},
                {"05300000001", "BOZUK", "", "abc"},
                {"", "NUMARASIZ", "15.12.1990", "100"},
                {"05300000002", "DOĞUM", "15.12.2001", "12,00"},
            };
            for (const QStringList &u : uyeler)
                m.Calistir(QStringLiteral("insert into KAYITLAR(ceptel, adisoyadi, dogum_tarihi, son_bakiye) "
                                          "values(?,?,?,?)"),
                           {u[0], u[1], u[2], u[3]});
            Baglanti d(QStringLiteral("data.db"));
            // Beside the matching appointments there is one a year earlier, one a day later, one
            // whose number has 9 characters and one whose date cannot be read. The last must be
            // skipped without failing the whole load.
            const QList<QStringList> randevular = {
                {"15.12.2024 10:00:00", "05311111111", "RANDEVU BİR"},
                {"15.12.2023 10:00:00", "05311111112", "GEÇEN YIL"},
                {"15.12.2024 16:30:00", "05311111111", "RANDEVU BİR"},
                {"16.12.2024 10:00:00", "05311111113", "YARIN"},
                {"15.12.2024 11:00:00", "531222222", "KISA NUMARA"},
                {"tarih yok", "05311111114", "BOZUK TARİH"},
                {"15.12.2024 12:00:00", "5312222222", "RANDEVU İKİ"},
            };
            for (const QStringList &r : randevular)
                d.Calistir(
                    QStringLiteral("insert into RANDEVULAR(tarih, ceptelefonu, uye_adi) values(?,?,?)"),
                    {r[0], r[1], r[2]});
        });
        const QList<SmsAlici> l = SmsAlicilariYukle(yukleyici, kBugun);
        // Joining number, name and balance lets one list comparison check content, order and count
        // together.
        QStringList satirlar;
        for (const SmsAlici &a : l) {
            satirlar << a.numara + QLatin1Char('|') + a.ad + QLatin1Char('|') + a.bakiye;
            QVERIFY(!a.kod.isEmpty()); // loader rows carry their record's key
        }
        QCOMPARE(satirlar, beklenen);
    }

    // A failed query must surface as VeriHatasi from both the loaders and the picker. An empty
    // list would look like a database without matching members.
    void yukleyiciHatasi() {
        ortamBirak();
        // This local folder hides the member of the same name. The table is dropped here, which
        // would ruin the shared folder for other tests.
        TestOrtam ortam;
        Baglanti(QStringLiteral("musteriler.db")).Calistir(QStringLiteral("drop table KAYITLAR"));
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, SmsAlicilariYukle(SmsYukleyici::TumCariler, kBugun));
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, SmsCariYukle(QString()));
    }

    void secici_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QStringList>("beklenen"); // names, in Turkish alphabetical order
        // An empty key lists four of the five members. The one with no code, name or number is
        // left out, while the one having just a code is kept and sorts first because its name is
        // empty.
        QTest::newRow("boş") << "" << QStringList{"", "CAN ÇELİK", "ÇAĞLA İNCE", "İPEK ŞEN"};
        // Needs Turkish case rules, where "i" pairs with "İ". Ordinary upper-casing gives "IPEK",
        // which is not part of "İPEK ŞEN".
        QTest::newRow("küçük harfle ad") << "ipek" << QStringList{"İPEK ŞEN"};
        QTest::newRow("numara") << "0555" << QStringList{"ÇAĞLA İNCE"};
        // The key may stand anywhere in the code: "77" is found at the start of 770 and at the end
        // of 177.
        QTest::newRow("üye kodu") << "77" << QStringList{"", "CAN ÇELİK"};
        QTest::newRow("yok") << "ZEYNEP" << QStringList{};
    }
    void secici() {
        QFETCH(QString, anahtar);
        QFETCH(QStringList, beklenen);
        // The members are inserted out of alphabetical order, so a list in stored order would not
        // pass.
        ortamHazirla(QStringLiteral("secici"), [] {
            Baglanti m(QStringLiteral("musteriler.db"));
            const QList<QStringList> uyeler = {
                {"3", "İPEK ŞEN", "05321234567", "10,00"},
                {"770", "CAN ÇELİK", "123", "abc"},
                {"4", "ÇAĞLA İNCE", "05551112233", "-1,00"},
                {"", "", "", "5"},
                {"177", "", "", ""},
            };
            for (const QStringList &u : uyeler)
                m.Calistir(
                    QStringLiteral(
                        "insert into KAYITLAR(manuel_kod, adisoyadi, ceptel, son_bakiye) values(?,?,?,?)"),
                    {u[0], u[1], u[2], u[3]});
        });
        QStringList adlar;
        for (const SmsCari &c : SmsCariYukle(anahtar)) {
            adlar << c.ad;
            if (c.ad == QLatin1String("CAN ÇELİK")) // listed whatever its number, balance as stored
                QCOMPARE(c.manuelKod + c.ceptel + c.bakiye, QStringLiteral("770123abc"));
        }
        QCOMPARE(adlar, beklenen);
    }

    void parolaKoruma() {
        // The sample holds an ampersand and a non-ASCII letter, so the round trip below also
        // covers text encoding.
        const QString kapali = HesapParolasi::Koru(QStringLiteral("gizli&Şifre"));
        QVERIFY(!kapali.contains(QStringLiteral("gizli")));
        QVERIFY(HesapParolasi::KorunmusMu(kapali));
        QCOMPARE(HesapParolasi::Ac(kapali), std::optional<QString>(QStringLiteral("gizli&Şifre")));
        // Sealing the same password twice gives different texts, so equal passwords cannot be
        // recognised by comparing what is stored. It also means sealed texts must be opened, not
        // compared, to check a password.
        QVERIFY(HesapParolasi::Koru(QStringLiteral("x")) != HesapParolasi::Koru(QStringLiteral("x")));
        // A password an older file holds in the clear is used as it stands.
        QCOMPARE(HesapParolasi::Ac(QStringLiteral("eski")), std::optional<QString>(QStringLiteral("eski")));
        // An altered sealed text, or a sealed text under another key, does not open.
        QString bozuk = kapali;
        // Position 15 lies beyond the five-character "$vk1$" mark, so the text is still recognised
        // as sealed. Choosing between A and B guarantees a real change whichever character stood
        // there.
        bozuk[15] = bozuk[15] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QCOMPARE(HesapParolasi::Ac(bozuk), std::nullopt);
        // The key is kept aside because init does not restore it. The last line puts it back, so
        // passwords sealed before this test can still be opened.
        const QVariant anahtar = Ayarlar::Oku(QStringLiteral("hesap_parolalari/anahtar"));
        Ayarlar::Yaz(QStringLiteral("hesap_parolalari/anahtar"), QString());
        QCOMPARE(HesapParolasi::Ac(kapali), std::nullopt);
        Ayarlar::Yaz(QStringLiteral("hesap_parolalari/anahtar"), anahtar);
    }

    // The key of the sealed passwords: a key that cannot be written seals
    // nothing (and is not kept for later seals); a malformed stored key is
    // reported and left as it is, since another account's password is sealed
    // with it. The settings file is its owner's only.
    void parolaAnahtari() {
        const QString ayar = QStringLiteral("hesap_parolalari/anahtar");
        const QVariant anahtar = Ayarlar::Oku(ayar);
        // Writing an invalid QVariant clears the stored key, so the next Koru has to make a new
        // one.
        QVERIFY(Ayarlar::Yaz(ayar, QVariant()));
        // Reading and writing by group and others. Execute bits are not part of the check.
        const QFileDevice::Permissions digerleri = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Opens the file to others on purpose, so the check further down proves that a later write
        // narrows the permissions again and not merely that they began narrow.
        QFile::setPermissions(Ayarlar::Dosya(), QFile::permissions(Ayarlar::Dosya()) | QFileDevice::ReadOther);
        {
            // Settings cannot be written while this object lives. The braces end its life before
            // the successful seal that follows.
            YazilamazAyarDosyasi yazilamaz;
            QVERIFY(!Ayarlar::Yaz(QStringLiteral("deneme"), 1));
            // A value that failed to reach the disk must not be readable from memory either.
            // Otherwise Koru could later seal with a key that is gone after a restart, and the
            // password with it.
            QVERIFY(!Ayarlar::Oku(QStringLiteral("deneme")).isValid());
            QVERIFY_THROWS_EXCEPTION(VeriHatasi, HesapParolasi::Koru(QStringLiteral("x")));
            QVERIFY(Ayarlar::Oku(ayar).toString().isEmpty());
        }
        // The same call now succeeds and stores a fresh key. This sealed text is used again below,
        // once that key has been replaced.
        const QString kapali = HesapParolasi::Koru(QStringLiteral("x"));
        QCOMPARE(HesapParolasi::Ac(kapali), std::optional<QString>(QStringLiteral("x")));
        QVERIFY(!(QFile::permissions(Ayarlar::Dosya()) & digerleri));
        QVERIFY(QFile::permissions(Ayarlar::Dosya()) & QFileDevice::ReadOwner);
        // A text that is present but not acceptable as a key. It must lead to an error, unlike an
        // absent key, which leads to a new one.
        QVERIFY(Ayarlar::Yaz(ayar, QStringLiteral("YnV0IG5vIGtleQ==")));
        // Written as try and catch instead of the throw macro because the message is checked too:
        // it has to say that the key is malformed.
        try {
            HesapParolasi::Koru(QStringLiteral("y"));
            QFAIL("a malformed key sealed a password");
        } catch (const VeriHatasi &h) {
            QVERIFY2(h.aciklama().contains(QStringLiteral("ANAHTARI BOZUK")), qPrintable(h.aciklama()));
        }
        // Sealing must not replace the bad key by a new one, since that would end any chance of
        // recovering passwords sealed under a key that was merely damaged.
        QCOMPARE(Ayarlar::Oku(ayar).toString(), QStringLiteral("YnV0IG5vIGtleQ=="));
        QCOMPARE(HesapParolasi::Ac(kapali), std::nullopt);
        QVERIFY(Ayarlar::Yaz(ayar, anahtar));
    }

    // Uses its own folder because it adds a second account row and then breaks a stored password.
    void hesapKaydetOku() {
        ortamBirak();
        TestOrtam ortam;
        Baglanti p(QStringLiteral("parola.db"));
        p.Calistir(
            QStringLiteral("insert into SMS_AYAR(kullanici_adi, parola, gonderen) values('a','b','c')"));
        // The result is the number of rows changed: the row a new file already has plus the one
        // inserted above. Saving updates the existing rows and adds none.
        QCOMPARE(SmsHesapKaydet(SmsSaglayici::Mobildev, {" kul ", "parola1", "SALON"}), 2);
        const QList<Satir> satirlar =
            p.Sec(QStringLiteral("select kullanici_adi, parola, gonderen from SMS_AYAR"));
        QCOMPARE(satirlar.size(), 2);
        // Both rows carry the new account, so it does not matter which one is read later. The user
        // name keeps its outer spaces, and the password is not stored in the clear.
        for (const Satir &s : satirlar) {
            QCOMPARE(s.deger(0), QStringLiteral(" kul "));
            QVERIFY(!s.deger(1).contains(QStringLiteral("parola1")));
            QCOMPARE(s.deger(2), QStringLiteral("SALON"));
        }
        // Each provider has its own table: saving the Mobildev account leaves the single MutluCell
        // row empty.
        QCOMPARE(p.Sec(QStringLiteral("select * from SMS_AYARMCELL")).first().degerler(),
                 (QStringList{"", "", ""}));
        const SmsHesap h = SmsHesapOku(SmsSaglayici::Mobildev);
        QCOMPARE(h.kullaniciAdi + h.parola + h.gonderen, QStringLiteral(" kul parola1SALON"));
        // A clear password left by an older file is read unchanged; a sealed one
        // that no longer opens stops the send with a message.
        p.Calistir(QStringLiteral("update SMS_AYARMCELL set parola = 'duz'"));
        QCOMPARE(SmsHesapOku(SmsSaglayici::MutluCell).parola, QStringLiteral("duz"));
        // The text carries the mark of a sealed password but cannot be opened. It must raise an
        // error and not be taken for a clear password, as "duz" was, or the mark and its tail
        // would be sent to the gateway.
        p.Calistir(QStringLiteral("update SMS_AYARMCELL set parola = '$vk1$AAAA'"));
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, SmsHesapOku(SmsSaglayici::MutluCell));
    }

    // This gateway gets one request per recipient, each with its own finished text. The body is
    // compared byte for byte, including the spaces inside the tags.
    void mutluCellGovdesi() {
        const SmsHesap hesap{QStringLiteral("kul&1"), QStringLiteral("p'<>\""),
                             QStringLiteral("SALON ÇİÇEK")};
        // Between them the account, names and message hold the five characters XML escapes, and
        // Turkish letters that must arrive as UTF-8.
        const QList<SmsAlici> l = {{"05321234567", "AYŞE & 'ŞÜKRÜ' <ĞÖÇ>", "1.250,00", ""},
                                   {"5329876543", "#BORCU# HANIM", "-3,00", ""}};
        const SmsSonuc s = MutluCellSms::TopluSmsGonder(
            hesap, l, QStringLiteral("Sayın #ADI_SOYADI# borç=#BORCU# & iyi günler <ı>"), SmsAyarlari::Oku());
        QVERIFY2(s.basarili, qPrintable(s.hataMetni));
        const auto istekler = sunucu.Istekler();
        QCOMPARE(istekler.size(), 2);
        QCOMPARE(istekler[0].yol, QStringLiteral("/smsgw-ws/sndblkex"));
        // The literal is split after some hex escapes on purpose. A hex escape takes in every hex
        // digit that follows, so "\x87" directly before "EK" would swallow the E. Keep the splits
        // when editing the text.
        QCOMPARE(
            istekler[0].govde,
            QByteArray(
                "<?xml version='1.0' encoding='UTF-8'?><smspack ka= 'kul&amp;1' pwd='p&apos;&lt;&gt;&quot;' "
                "org='SALON \xc3\x87\xc4\xb0\xc3\x87"
                "EK' ><mesaj><metin> Say\xc4\xb1n AY\xc5\x9e"
                "E &amp; "
                "&apos;\xc5\x9e\xc3\x9cKR\xc3\x9c&apos; &lt;\xc4\x9e\xc3\x96\xc3\x87&gt; "
                "bor\xc3\xa7=1.250,00 "
                "&amp; iyi g\xc3\xbcnler &lt;\xc4\xb1&gt; </metin><nums> 05321234567 "
                "</nums></mesaj></smspack>"));
        // The name is put in first, so a "#BORCU#" inside it becomes the balance.
        QVERIFY(istekler[1].govde.contains("<metin> Say\xc4\xb1n -3,00 HANIM bor\xc3\xa7=-3,00 "));
        // The number goes out as it is stored: no leading zero is added to the ten-digit form.
        QVERIFY(istekler[1].govde.contains("<nums> 5329876543 </nums>"));
        // No header of our own: libcurl's form content type and Expect are left out.
        QVERIFY(istekler[0].baslik(QStringLiteral("Content-Type")).isNull());
        // isNull tells an absent header from one sent with an empty value.
        QVERIFY(istekler[0].baslik(QStringLiteral("Expect")).isNull());
    }

    // Columns: the scripted replies, the number of recipients, the expected outcome, the number of
    // failures, the error text, and how many requests must arrive. Codes 21, 22, 23 and 30 end the
    // send, while 20, 24 and 25 fail one recipient and go on.
    void mutluCellYanitlari_data() {
        QTest::addColumn<Yanitlar>("yanitlar");
        QTest::addColumn<int>("alici");
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<int>("basarisiz");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("istek");
        QTest::newRow("başarı yanıtları")
            << Yanitlar{{200, "$1234#1.0"}, {200, "$1235#1.0"}} << 2 << true << 0 << "" << 2;
        // A reply that fails the whole account stops the send at once.
        QTest::newRow("23 durdurur")
            << Yanitlar{{200, "23"}, {200, "$1#1.0"}} << 2 << false << 2
            << "SMS GÖNDERİMİ DURDURULDU: 2 ALICIDAN 2 TANESİNE GÖNDERİLEMEDİ.\n"
               "SERVER: 23: Kullanıcı adı ya da parolanız hatalı."
            << 1;
        // Recipients not yet tried count as failed: of 5, one was sent before code 22 arrived, so
        // 4 failed after just 2 requests. The reply is trimmed before it is read as a code, hence
        // the space and line break.
        QTest::newRow("ortada 22 durdurur")
            << Yanitlar{{200, "$1#1.0"}, {200, " 22\n"}, {200, "$3#1.0"}} << 5 << false << 4
            << "SMS GÖNDERİMİ DURDURULDU: 5 ALICIDAN 4 TANESİNE GÖNDERİLEMEDİ.\n"
               "SERVER: 22: Kontörünüz yetersiz."
            << 2;
        QTest::newRow("21 durdurur") << Yanitlar{{200, "21"}} << 3 << false << 3
                                     << "SMS GÖNDERİMİ DURDURULDU: 3 ALICIDAN 3 TANESİNE GÖNDERİLEMEDİ.\n"
                                        "SERVER: 21: Kullanılan originatöre sahip değilsiniz."
                                     << 1;
        // A known code in the body outranks the HTTP status: the message names code 30, not HTTP
        // 500, and the third recipient is not tried.
        QTest::newRow("30 HTTP hatasıyla da durdurur")
            << Yanitlar{{200, "$1#1.0"}, {500, "30"}} << 3 << false << 2
            << "SMS GÖNDERİMİ DURDURULDU: 3 ALICIDAN 2 TANESİNE GÖNDERİLEMEDİ.\n"
               "SERVER: 30: Hesap Aktivasyonu sağlanmamış."
            << 2;
        // Code 22 on the last recipient still reports a stopped send, although nobody was left to
        // skip.
        QTest::newRow("sonda 22") << Yanitlar{{200, "$1#1.0"}, {200, "$2#1.0"}, {200, "22"}} << 3 << false
                                  << 1
                                  << "SMS GÖNDERİMİ DURDURULDU: 3 ALICIDAN 1 TANESİNE GÖNDERİLEMEDİ.\n"
                                     "SERVER: 22: Kontörünüz yetersiz."
                                  << 3;
        // Codes about one request only: the next recipient follows.
        QTest::newRow("son hatalı kod bildirilir")
            << Yanitlar{{200, "20"}, {200, " 25\n"}, {200, "$ok"}} << 3 << false << 2
            << "SMS GÖNDERİMİ BAŞARISIZ OLDU: 3 ALICIDAN 2 TANESİNE GÖNDERİLEMEDİ.\n"
               "SERVER: 25: SMSC Stopped (Bu hatayı alırsanız, işlemi 1-2 dk sonra tekrar deneyin)"
            << 3;
        QTest::newRow("24 sonraki alıcıya geçer")
            << Yanitlar{{200, "24"}, {200, "$2#1.0"}} << 2 << false << 1
            << "SMS GÖNDERİMİ BAŞARISIZ OLDU: 2 ALICIDAN 1 TANESİNE GÖNDERİLEMEDİ.\n"
               "SERVER: 24: Şu anda size ait başka bir işlem aktif."
            << 2;
        // Numbers outside the known error codes count as sent, so success does not depend on a
        // reply beginning with "$".
        QTest::newRow("kod olmayan sayı") << Yanitlar{{200, "0"}, {200, "26"}} << 2 << true << 0 << "" << 2;
        // Without a known code the HTTP status decides: 500 fails this recipient, and the message
        // gives the status instead of the body.
        QTest::newRow("http hatası") << Yanitlar{{200, "$ok"}, {500, "Internal"}} << 2 << false << 1
                                     << "SMS GÖNDERİMİ BAŞARISIZ OLDU: 2 ALICIDAN 1 TANESİNE GÖNDERİLEMEDİ.\n"
                                        "SUNUCU HATA BİLDİRDİ (HTTP 500)."
                                     << 2;
    }
    void mutluCellYanitlari() {
        QFETCH(Yanitlar, yanitlar);
        QFETCH(int, alici);
        QFETCH(bool, basarili);
        QFETCH(int, basarisiz);
        QFETCH(QString, mesaj);
        QFETCH(int, istek);
        sunucu.Senaryo(yanitlar);
        QStringList numaralar;
        // The ten fixed digits plus one make an 11-character number. This holds for up to ten
        // recipients, and the table uses at most five.
        for (int i = 0; i < alici; ++i)
            numaralar << QStringLiteral("0532000000%1").arg(i);
        const SmsSonuc s = MutluCellSms::TopluSmsGonder({"k", "p", "o"}, alicilar(numaralar),
                                                        QStringLiteral("m"), SmsAyarlari::Oku());
        QCOMPARE(s.basarili, basarili);
        QCOMPARE(s.basarisiz, basarisiz);
        QCOMPARE(s.toplam, alici);
        QCOMPARE(s.hataMetni, mesaj);
        // The result keeps the last reply received, untrimmed. With 2 requests expected that is
        // entry 1 of the script, such as " 22\n", and not the unused third entry.
        QCOMPARE(s.yanit, yanitlar.value(istek - 1, yanitlar.last()).second);
        // One request per row sent, in list order, none repeated, each over a
        // connection of its own (a dead reused one would make libcurl send again).
        const auto istekler = sunucu.Istekler();
        QCOMPARE(istekler.size(), istek);
        // The client's port identifies a connection, so as many distinct ports as requests means
        // that none was reused.
        QSet<int> portlar;
        for (int i = 0; i < istek; ++i) {
            QVERIFY(istekler[i].govde.contains(("<nums> " + numaralar[i] + " </nums>").toUtf8()));
            portlar.insert(istekler[i].istemciPortu);
        }
        QCOMPARE(portlar.size(), istek);
    }

    // What reaches no server: the gateway not set, the certificate not
    // trusted (no CA-file setting: the system store does not know it) or
    // issued to another name, the server stopped, an empty list.
    void mutluCellUlasilamaz_data() {
        // gonderildi tells whether sending was attempted at all. It is false for faults found
        // beforehand, such as no address or an empty list, and true once a connection was tried.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("gonderildi");
        QTest::newRow("sunucu ayarı yok") << "ayarsiz"
                                          << "MUTLUCELL SMS SUNUCUSUNUN ADRESİ AYARLANMAMIŞ." << false;
        QTest::newRow("CA ayarı yok") << "ca"
                                      << "SERTİFİKA DOĞRULANAMADI" << true;
        QTest::newRow("sertifika başka ada") << "ad"
                                             << "SERTİFİKA DOĞRULANAMADI" << true;
        QTest::newRow("sunucu durmuş") << "durmus"
                                       << "SUNUCUYA BAĞLANILAMADI" << true;
        QTest::newRow("liste boş") << "bos"
                                   << "MESAJ GÖNDERİLECEK NUMARA YOK!" << false;
    }
    void mutluCellUlasilamaz() {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        QFETCH(bool, gonderildi);
        // Separate from the shared server, so stopping it does not affect later tests. It is
        // started in the "durmus" row alone.
        HttpsSunucu durmus;
        if (durum == QLatin1String("ayarsiz")) {
            // An address made of spaces counts as not set.
            ayarla(SmsAyarAnahtari::MutluCellSunucu, QStringLiteral("  "));
        } else if (durum == QLatin1String("ca")) {
            ayarla(SmsAyarAnahtari::CaDosyasi, QString());
        } else if (durum == QLatin1String("ad")) {
            // The certificate names "localhost" only.
            ayarla(SmsAyarAnahtari::MutluCellSunucu,
                   sunucu.Sunucu().replace(QStringLiteral("localhost"), QStringLiteral("127.0.0.1")));
        } else if (durum == QLatin1String("durmus")) {
            // Starting and then stopping yields an address that was really in use a moment ago and
            // no longer answers.
            QVERIFY(durmus.Baslat());
            durmus.Durdur();
            ayarla(SmsAyarAnahtari::MutluCellSunucu, durmus.Sunucu());
        }
        const QStringList numaralar{"05320000001", "05320000002"};
        const SmsSonuc s = MutluCellSms::TopluSmsGonder(
            {"k", "p", "o"}, alicilar(durum == QLatin1String("bos") ? QStringList() : numaralar),
            QStringLiteral("m"), SmsAyarlari::Oku());
        QVERIFY(!s.basarili);
        QCOMPARE(s.gonderildi, gonderildi);
        // Failures are counted only for an attempted send, so a refused one reports 0 although two
        // recipients were listed.
        QCOMPARE(s.basarisiz, gonderildi ? 2 : 0);
        QVERIFY2(s.hataMetni.contains(mesaj), qPrintable(s.hataMetni));
        if (gonderildi)
            QVERIFY(s.hataMetni.startsWith(
                QStringLiteral("SMS GÖNDERİMİ BAŞARISIZ OLDU: 2 ALICIDAN 2 TANESİNE")));
        // With an untrusted or wrongly named certificate the connection ends in the handshake,
        // before the account and the messages are sent.
        QCOMPARE(sunucu.Istekler().size(), 0);
    }

    // Unlike the other gateway, this one gets all recipients in a single document, one Message
    // element per person with the text already filled in.
    void mobildevBelgesi() {
        MobildevGonderici g;
        const QList<SmsAlici> l = {{"05321234567", "AYŞE & <ŞÜKRÜ>", "1.250,00", ""},
                                   {"5329876543", "O'NEIL", "", ""},
                                   {"05301112233", "ÜÇÜNCÜ", "7,00", ""}};
        sunucu.Senaryo({{200, "ID:1234"}});
        const SmsSonuc s =
            MobildevSms::SmsGonder(g, {"salon", "pa<ss", "GONDEREN"}, l,
                                   QStringLiteral("Sayın #ADI_SOYADI#, borç #BORCU#\"."), SmsAyarlari::Oku());
        QVERIFY2(s.basarili, qPrintable(s.hataMetni));
        QCOMPARE(s.yanit, QStringLiteral("ID:1234"));
        const auto istekler = sunucu.Istekler();
        QCOMPARE(istekler.size(), 1);
        QCOMPARE(istekler[0].yol, QStringLiteral("/mobildev/gonder"));
        const QByteArray &b = istekler[0].govde;
        // The fixed opening is checked as raw bytes because the order of the elements matters here
        // and a parsed comparison by name would not show it.
        QVERIFY(b.startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MainmsgBody><UserName>salon-B77</UserName>"
            "<PassWord>pa&lt;ss</PassWord><Action>1</Action><Messages><Message><Mesgbody>"));
        QVERIFY(b.contains("<Mesgbody>Say\xc4\xb1n AY\xc5\x9e"
                           "E &amp; &lt;\xc5\x9e\xc3\x9cKR\xc3\x9c&gt;, bor\xc3\xa7 "
                           "1.250,00&quot;.</Mesgbody>"));
        // Reading the document back proves that the escaping can be undone, and that texts and
        // numbers keep the order of the list. The empty balance of the second person leaves "borç
        // " followed directly by the quote.
        QCOMPARE(ogeler(b, QStringLiteral("Mesgbody")),
                 (QStringList{"Sayın AYŞE & <ŞÜKRÜ>, borç 1.250,00\".", "Sayın O'NEIL, borç \".",
                              "Sayın ÜÇÜNCÜ, borç 7,00\"."}));
        QCOMPARE(ogeler(b, QStringLiteral("Number")),
                 (QStringList{"05321234567", "5329876543", "05301112233"}));
        // These closing elements are sent even though they are empty. That includes Originator,
        // although the account above names a sender.
        QVERIFY(
            b.endsWith("</Messages><AccountId></AccountId><Originator></Originator><Blacklist></Blacklist>"
                       "<SDate></SDate><EDate></EDate><Encoding></Encoding><MessageType></MessageType>"
                       "<RecipientType></RecipientType></MainmsgBody>"));
        QCOMPARE(istekler[0].baslik(QStringLiteral("Expect")), QString());

        // The sender starts a new batch at each send: the next send carries only its own rows.
        ayarla(SmsAyarAnahtari::MobildevIslem, QStringLiteral("2"));
        // A new script also clears the recorded requests, so index 0 below is this second send.
        sunucu.Senaryo({{200, "ID:1235"}});
        QVERIFY(MobildevSms::SmsGonder(g, {"salon", "p", ""}, l.mid(0, 1), QStringLiteral("x"),
                                       SmsAyarlari::Oku())
                    .basarili);
        // value(0) gives an empty request when none arrived, so the comparison fails with a
        // message instead of the test reading past the end of the list.
        QCOMPARE(ogeler(sunucu.Istekler().value(0).govde, QStringLiteral("Number")),
                 QStringList{"05321234567"});
        // The settings are read anew for the second send, so the changed operation takes effect
        // without a new sender object.
        QCOMPARE(ogeler(sunucu.Istekler().value(0).govde, QStringLiteral("Action")), QStringList{"2"});
    }

    // The whole batch has one outcome. durum selects a change to the address, and rows with an
    // empty script expect that no request arrives.
    void mobildevYanitlari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<Yanitlar>("yanitlar");
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("ID") << "" << Yanitlar{{200, "ID:1234"}} << true << "ID:1234"
                            << "";
        // HTTP 200 is not enough for success: this body is reported as a failure and quoted in the
        // message.
        QTest::newRow("01") << "" << Yanitlar{{200, "01"}} << false << "01"
                            << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCU YANITI: 01";
        // The body is still kept in yanit, but the message gives the HTTP status.
        QTest::newRow("http hatası") << "" << Yanitlar{{503, "bakım"}} << false << "bakım"
                                     << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCU HATA BİLDİRDİ (HTTP 503).";
        QTest::newRow("sunucu durmuş") << "durmus" << Yanitlar{} << false << ""
                                       << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCUYA BAĞLANILAMADI";
        QTest::newRow("adres ayarı yok") << "ayarsiz" << Yanitlar{} << false << ""
                                         << "MOBİLDEV SMS SUNUCUSUNUN ADRESİ AYARLANMAMIŞ.";
        // The address is refused before connecting: the error speaks of the address, and the
        // server sees no request.
        QTest::newRow("http adresi") << "http" << Yanitlar{} << false << ""
                                     << "SMS GÖNDERİMİ BAŞARISIZ OLDU.\nSUNUCU ADRESİ GEÇERSİZ";
    }
    void mobildevYanitlari() {
        QFETCH(QString, durum);
        QFETCH(Yanitlar, yanitlar);
        QFETCH(bool, basarili);
        QFETCH(QString, yanit);
        QFETCH(QString, mesaj);
        sunucu.Senaryo(yanitlar);
        HttpsSunucu durmus;
        if (durum == QLatin1String("durmus")) {
            QVERIFY(durmus.Baslat());
            durmus.Durdur();
            ayarla(SmsAyarAnahtari::MobildevAdresi, QStringLiteral("https://%1/x").arg(durmus.Sunucu()));
        } else if (durum == QLatin1String("ayarsiz")) {
            ayarla(SmsAyarAnahtari::MobildevAdresi, QString());
        } else if (durum == QLatin1String("http")) {
            // Never in the clear, whatever the address says.
            ayarla(SmsAyarAnahtari::MobildevAdresi, QStringLiteral("http://%1/x").arg(sunucu.Sunucu()));
        }
        MobildevGonderici g;
        const SmsSonuc s = MobildevSms::SmsGonder(g, {"k", "p", ""}, alicilar({"05320000001"}),
                                                  QStringLiteral("m"), SmsAyarlari::Oku());
        QCOMPARE(s.basarili, basarili);
        QCOMPARE(s.yanit, yanit);
        // Every text starts with an empty string, so a success row needs its own check that no
        // error text was set. The other rows compare the beginning, which leaves room for details
        // after it.
        QVERIFY2(mesaj.isEmpty() ? s.hataMetni.isEmpty() : s.hataMetni.startsWith(mesaj),
                 qPrintable(s.hataMetni));
        // Exactly one request for a scripted reply also shows that neither "01" nor HTTP 503 leads
        // to a second try, which could deliver the batch twice.
        QCOMPARE(sunucu.Istekler().size(), yanitlar.isEmpty() ? 0 : 1);
    }

    // The limit of 1 runs out before the reply at 2.5 s. That reply would have counted as success,
    // so the failure can come only from the time limit.
    void zamanAsimi() {
        ayarla(SmsAyarAnahtari::ZamanAsimi, 1);
        sunucu.Senaryo({{200, QStringLiteral("$geç")}}, 2.5); // answers after 2.5 s
        const SmsSonuc s = MutluCellSms::TopluSmsGonder({"k", "p", "o"}, alicilar({"05320000001"}),
                                                        QStringLiteral("m"), SmsAyarlari::Oku());
        QVERIFY(!s.basarili);
        QVERIFY2(s.hataMetni.contains(QStringLiteral("SUNUCU ZAMANINDA YANIT VERMEDİ")),
                 qPrintable(s.hataMetni));
        QCOMPARE(sunucu.Istekler().size(), 1); // it arrived once and was not sent again
    }
};

// Supplies main and runs the private slots as tests. The moc file included below is needed because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_sms_istemci)
#include "tst_sms_istemci.moc"

// The e-mail client: text rules, picture references, recipient loaders, and
// sending to a real SMTP server on loopback.
#include "SmtpSunucusu.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/MailAlicilari.h"
#include "messaging/cekirdek/MailGonderimi.h"
#include "messaging/cekirdek/MailMetin.h"
#include "messaging/cekirdek/MailModule.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QtTest>

namespace {

// Twelve letters outside ASCII that windows-1254 holds as one byte each, so any text containing
// them needs real encoding yet never has to fall back to UTF-8.
const QString TurkceHarfler = QStringLiteral("ĞÜŞİÖÇğüşıöç");

// Lower-case hex digest. It lets a file on disk be compared with the digest the server recorded
// for an attachment, without carrying the bytes through JSON.
QString sha256(const QString &yol) {
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// A value that is not an array gives an empty list. An element that is not a string becomes an
// empty string, so the length still matches the array.
QStringList diziMetin(const QJsonValue &v) {
    QStringList s;
    for (const QJsonValue &x : v.toArray())
        s << x.toString();
    return s;
}

// The attached parts of a stored message: every part but the HTML body.
QJsonArray ekParcalari(const QJsonObject &ileti) {
    // The order of the parts is kept, because tekIletiKirkAlici compares names and digests by
    // position.
    QJsonArray ekler;
    for (const QJsonValue &p : ileti["parts"].toArray())
        if (!p.toObject()["filename"].isNull())
            ekler << p;
    return ekler;
}

// Takes the first HTML part, so an HTML attachment further on would not be mistaken for the body.
// Without one it returns an empty object, whose fields read as empty strings and fail the caller's
// comparison.
QJsonObject govdeParcasi(const QJsonObject &ileti) {
    for (const QJsonValue &p : ileti["parts"].toArray())
        if (p.toObject()["type"].toString() == "text/html")
            return p.toObject();
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that its
// namesake reads with QFETCH. The SMTP tests share one path: start a server, point the settings at
// it, send, then compare the return value with what the server recorded. The settings outlive the
// call that writes them, so each test writes the ones it depends on.
class MailModuleTesti : public QObject {
    Q_OBJECT

    // Points the client at the running server and trusts its certificate.
    static void sunucuyaYonelt(const SmtpSunucusu &s) {
        // Call this only after Baslat has succeeded, since the port is asked from the running
        // server.
        Ayarlar::Yaz("eposta/port", QString::number(s.Port()));
        Ayarlar::Yaz("eposta/ca_dosyasi", SmtpSunucusu::Sertifika());
    }
    // The default is the password the server accepts. A test passes another one to have the login
    // refused.
    static MailHesabi hesap(const QString &sifre = SmtpSunucusu::Sifre()) {
        return {QStringLiteral("localhost"), SmtpSunucusu::Kullanici(), sifre};
    }
    // The smallest message: no attachments and no pictures, so the outcome depends only on the
    // connection, login or address under test.
    static TopluMailIcerigi basitMail(const QStringList &alicilar = {"uye@ornek.test"}) {
        TopluMailIcerigi m;
        m.konu = QStringLiteral("Kampanya");
        m.html = QStringLiteral("<html><body><p>Merhaba</p></body></html>");
        m.alicilar = alicilar;
        return m;
    }

  private slots:
    // The name is whatever follows the last separator, and both slashes count even when mixed:
    // "C:\a/b\c/d.png" gives "d.png". Without a separator the whole text is the name; with one at
    // the end the name is empty.
    void dosyaAdiAl_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("ad");
        QTest::newRow("ters bölü") << "C:\\a\\b\\c.jpg"
                                   << "c.jpg";
        QTest::newRow("bölü") << "/x/y.jpg"
                              << "y.jpg";
        QTest::newRow("ayraçsız") << "abc"
                                  << "abc";
        QTest::newRow("ayraçla biten") << "C:\\a\\"
                                       << "";
        QTest::newRow("karışık, sondaki sayılır") << "C:\\a/b\\c/d.png"
                                                  << "d.png";
        QTest::newRow("boş") << ""
                             << "";
    }
    void dosyaAdiAl() {
        QFETCH(QString, yol);
        QFETCH(QString, ad);
        QCOMPARE(MailModule::DosyaAdiAl(yol), ad);
    }

    // Two independent rules are checked on each address. The first only wants an "@" and a dot
    // somewhere, in either order, so "@." passes. The second only refuses characters that do not
    // belong in an SMTP envelope, so an empty text passes it.
    void adresKurallari_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<bool>("zarfaUygun");
        QTest::newRow("olağan") << "ayse@ornek.com" << true << true;
        QTest::newRow("nokta önce") << "ayse.yilmaz@ornek" << true << true;
        QTest::newRow("yalnız işaretler") << "@." << true << true;
        QTest::newRow("@ yok") << "ayse.ornek.com" << false << true;
        QTest::newRow("nokta yok") << "ayse@ornek" << false << true;
        QTest::newRow("boş") << "" << false << true;
        // This has an "@" and a dot, so the first rule lets it through; only the envelope rule
        // keeps the text after the line break from becoming a second SMTP command.
        QTest::newRow("satır sonu") << "a@b.c\r\nRCPT TO:<x@y.z>" << true << false;
        QTest::newRow("boşluk") << "a b@c.d" << true << false;
        QTest::newRow("sekme") << "a@b.c\t" << true << false;
        QTest::newRow("küçüktür") << "<a@b.c" << true << false;
        QTest::newRow("büyüktür") << "a@b.c>" << true << false;
        QTest::newRow("denetim karakteri") << QString("a@b.c") + QChar(0) << true << false;
    }
    void adresKurallari() {
        QFETCH(QString, adres);
        QFETCH(bool, gecerli);
        QFETCH(bool, zarfaUygun);
        QCOMPARE(GecerliEPostaMi(adres), gecerli);
        // ZarfAdresiHatasi returns the reason for refusing, so an empty text means the address is
        // accepted.
        QCOMPARE(ZarfAdresiHatasi(adres).isEmpty(), zarfaUygun);
    }

    // "yollar" lists the src values in document order with repeats kept; "kisa" is the same HTML
    // after local paths are cut down to file names.
    void resimTaramasi_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("yollar");
        QTest::addColumn<QString>("kisa");
        QTest::newRow("resimsiz") << "<p>src yok</p>" << QStringList{} << "<p>src yok</p>";
        QTest::newRow("bir resim") << "<img src=\"C:\\resimler\\logo.jpg\">"
                                   << QStringList{"C:\\resimler\\logo.jpg"} << "<img src=\"logo.jpg\">";
        // Only the references themselves: the same text elsewhere stays.
        QTest::newRow("iki kez, metinde de")
            << "<img src=\"/r/a.png\"><p>/r/a.png</p><img src=\"/r/a.png\" />"
            << QStringList{"/r/a.png", "/r/a.png"} << "<img src=\"a.png\"><p>/r/a.png</p><img src=\"a.png\" />";
        // One path the tail of another: each reference keeps its own name.
        QTest::newRow("yol başka yolun sonu")
            << "<img src=\"/r/a.png\"><img src=\"/x/r/a.png\"><img src=\"/r/a.png\">"
            << QStringList{"/r/a.png", "/x/r/a.png", "/r/a.png"}
            << "<img src=\"a.png\"><img src=\"a.png\"><img src=\"a.png\">";
        // What names no local file keeps its text.
        QTest::newRow("web adresi")
            << "<img src=\"https://site.test/a/logo.png\"><a href=\"https://site.test/a/logo.png\">x</a>"
            << QStringList{"https://site.test/a/logo.png"}
            << "<img src=\"https://site.test/a/logo.png\"><a href=\"https://site.test/a/logo.png\">x</a>";
        // It starts with a slash like a local path, but two slashes mean a web address that takes
        // its scheme from the page, so it is left whole.
        QTest::newRow("şemasız web adresi")
            << "<img src=\"//site.test/a/logo.png\">" << QStringList{"//site.test/a/logo.png"}
            << "<img src=\"//site.test/a/logo.png\">";
        // Base64 text may contain slashes. Cutting at the last one would leave only "Ggo=" and
        // destroy the picture.
        QTest::newRow("gömülü resim")
            << "<img src=\"data:image/png;base64,iVBO/w0K/Ggo=\">"
            << QStringList{"data:image/png;base64,iVBO/w0K/Ggo="}
            << "<img src=\"data:image/png;base64,iVBO/w0K/Ggo=\">";
        // A separator alone does not make a path local: a relative one is listed by the scan but
        // not shortened.
        QTest::newRow("göreli yol") << "<img src=\"resimler/logo.png\">" << QStringList{"resimler/logo.png"}
                                    << "<img src=\"resimler/logo.png\">";
        // Both end in the same file name, yet only the second is shortened, so the decision is
        // made for each reference and not for each name.
        QTest::newRow("web adresiyle yerel yol")
            << "<img src=\"http://site.test/b.png\"><img src=\"/ev/b.png\">"
            << QStringList{"http://site.test/b.png", "/ev/b.png"}
            << "<img src=\"http://site.test/b.png\"><img src=\"b.png\">";
        // The second src has no closing quote. The scan stops there, keeps what it found before,
        // and the open tail stays in the text as it was.
        QTest::newRow("tırnaksız kalan taramayı bitirir")
            << "<img src=\"a.jpg\"><img src=\"b.jpg" << QStringList{"a.jpg"}
            << "<img src=\"a.jpg\"><img src=\"b.jpg";
        // The attribute name is matched by exact case, so this picture is neither listed nor
        // shortened.
        QTest::newRow("büyük harf sayılmaz")
            << "<img SRC=\"/r/a.png\">" << QStringList{} << "<img SRC=\"/r/a.png\">";
        // An empty path still counts as a reference. Shortening it must not insert anything, as a
        // plain search for an empty text would match everywhere.
        QTest::newRow("boş yol metni bozmaz")
            << "<img src=\"\"><p>x</p>" << QStringList{""} << "<img src=\"\"><p>x</p>";
        // The file name after the final separator is empty, as in dosyaAdiAl, so the reference
        // ends up empty as well.
        QTest::newRow("ayraçla biten yol")
            << "<img src=\"C:\\r\\\">" << QStringList{"C:\\r\\"} << "<img src=\"\">";
    }
    void resimTaramasi() {
        QFETCH(QString, html);
        QFETCH(QStringList, yollar);
        QFETCH(QString, kisa);
        QCOMPARE(ResimYollariniTara(html), yollar);
        // The references are scanned from the same HTML that is then shortened; that is how equal
        // text outside a src stays untouched.
        QCOMPARE(ResimYollariniKisalt(html, ResimReferanslariniTara(html)), kisa);
    }

    // Far more pictures than an ordinary mail holds. The count shows that none is dropped, and the
    // last path shows that the order holds to the end.
    void resimTablosuBuyur() {
        QString html;
        for (int i = 0; i < 600; ++i)
            html += QStringLiteral("<img src=\"/r/%1.png\">").arg(i);
        const QStringList yollar = ResimYollariniTara(html);
        QCOMPARE(yollar.size(), 600);
        QCOMPARE(yollar.last(), QString("/r/599.png"));
    }

    // Which files a message carries, in which order, and what its body says.
    void gidecekEkler() {
        QTemporaryDir d;
        const QString logo = DosyaYaz(d.filePath("logo.jpg"), "L");
        const QString baska = DosyaYaz(d.filePath("baska.jpg"), "B");
        const QString ampersan = DosyaYaz(d.filePath("a&b.png"), "A");
        const QString ek1 = DosyaYaz(d.filePath("fiyat.pdf"), "1");
        const QString ek2 = DosyaYaz(d.filePath("liste.xlsx"), "2");
        const QString gizli = DosyaYaz(d.filePath(".gizli.txt"), "G");
        const QString silinen = DosyaYaz(d.filePath("silinen.txt"), "S");
        // The file is created and then removed, so its path is well formed but leads to nothing by
        // the time the message is prepared.
        QFile::remove(silinen);
        const QString eksikResim = d.filePath("yok.png");

        TopluMailIcerigi m;
        // The first path is used twice, to show how repeats are treated. The "&" in a&b.png is
        // escaped as HTML requires, so it must be unescaped before it can match the plain path in
        // eklenenResimler. Passing all four to one arg call fills them in a single pass, so a "%"
        // in a path is not taken for a placeholder.
        m.html =
            QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src=\"%1\"><img src=\"%3\"><img src=\"%4\">")
                .arg(logo, baska, ampersan.toHtmlEscaped(), eksikResim);
        // Mixes what may be attached with what may not: a removed file, a hidden file and a
        // directory, with ek2 listed twice and the order deliberately not alphabetical.
        m.ekler = {ek2, silinen, gizli, d.path(), ek1, ek2};
        m.eklenenResimler = {logo, ampersan, eksikResim}; // baska.jpg was pasted
        const HazirMail h = MailHazirla(m);
        // Listed files come first, in the given order with repeats kept: ek2, ek1, ek2. Pictures
        // follow in document order, once for each reference, hence logo twice. baska.jpg is left
        // out because it is not in eklenenResimler, and yok.png because it does not exist.
        QCOMPARE(h.ekler, (QStringList{ek2, ek1, ek2, logo, logo, ampersan}));
        // Paths are shortened for every local picture, including the two that are not attached, so
        // no folder name leaves the machine. The "&" stays escaped.
        QCOMPARE(h.govde, QString("<img src=\"logo.jpg\"><img src=\"baska.jpg\"><img src=\"logo.jpg\">"
                                  "<img src=\"a&amp;b.png\"><img src=\"yok.png\">"));
    }

    void htmlKodlamasi_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QByteArray>("bayt");
        // One byte for each letter, in the order of TurkceHarfler: Ğ is D0, Ü is DC, Ş is DE and
        // so on.
        QTest::newRow("Türkçe harfler")
            << TurkceHarfler << QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7");
        // The euro sign has its own place at 0x80 in windows-1254, so it needs no reference.
        QTest::newRow("avro var") << QString("5 €") << QByteArray("5 \x80");
        // Letters the code page lacks become decimal references: ✓ is U+2713, which is 10003, and
        // Ω is U+03A9, which is 937.
        QTest::newRow("eksik harf referans olur") << QString("✓ Ω") << QByteArray("&#10003; &#937;");
        // QString stores this character as two UTF-16 units. They must be joined into one
        // reference, U+1F600 or 128512, since a reference for each half would be invalid.
        QTest::newRow("BMP dışı") << QString("a😀b") << QByteArray("a&#128512;b");
        // A lone LF gains a CR, while an existing CR LF must not become CR CR LF.
        QTest::newRow("satır sonları CR LF") << QString("a\nb\r\nc") << QByteArray("a\r\nb\r\nc");
        // The declared character set has to agree with the bytes sent, or the reader shows wrong
        // letters. Both ways of declaring it and both letter cases are rewritten; the rest of the
        // tag is kept.
        QTest::newRow("meta karakter kümesi")
            << QString("<meta charset=\"utf-8\" /><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=UTF-8\">")
            << QByteArray("<meta charset=\"windows-1254\" /><meta http-equiv=\"Content-Type\" "
                          "content=\"text/html; charset=windows-1254\">");
    }
    void htmlKodlamasi() {
        QFETCH(QString, html);
        QFETCH(QByteArray, bayt);
        QCOMPARE(HtmlCp1254(html), bayt);
    }

    // Three outcomes are expected: plain ASCII goes unchanged, text that fits windows-1254 becomes
    // a Base64 word in that set, and anything else uses UTF-8.
    void baslikKodlamasi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QByteArray>("onEk");
        QTest::newRow("ASCII olduğu gibi") << "Kampanya 2024" << QByteArray("Kampanya 2024");
        QTest::newRow("Türkçe") << TurkceHarfler << QByteArray("=?windows-1254?B?");
        // Pure ASCII, but it opens like an encoded word, and a mail reader could try to decode it
        // if it went out as it stands.
        QTest::newRow("kodlanmış sözcüğe benzeyen") << "=?x?" << QByteArray("=?windows-1254?B?");
        // Left as it is, the line break would end this header and start a Bcc header of its own.
        QTest::newRow("satır sonu kodlanır") << "a\r\nBcc: x@y.z" << QByteArray("=?windows-1254?B?");
        // "Çiçek" alone would fit windows-1254; the single ✓ moves the whole text to UTF-8.
        QTest::newRow("1254 dışı UTF-8") << "Çiçek ✓" << QByteArray("=?UTF-8?B?");
        // 12 letters repeated 20 times are 240 bytes, or 320 Base64 characters, so one line cannot
        // hold them.
        QTest::newRow("uzun metin katlanır")
            << QString(TurkceHarfler).repeated(20) << QByteArray("=?windows-1254?B?");
    }
    void baslikKodlamasi() {
        QFETCH(QString, metin);
        QFETCH(QByteArray, onEk);
        const QByteArray b = BaslikKodla(metin);
        QVERIFY2(b.startsWith(onEk), b.constData());
        for (const QByteArray &satir : b.split('\n')) {
            // Splitting at LF leaves the CR on each folded line, so 77 means the 76 characters
            // allowed plus that CR.
            QVERIFY(satir.size() <= 77);
            // Trimming removes the CR that belongs to a line end; one found after that would be a
            // stray CR inside the header.
            QVERIFY(!satir.trimmed().contains('\r'));
        }
    }

    // The loaders and the picker over one small register.
    void yukleyicilerVeSecici() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        // Each row holds one edge case: a balance with a thousands dot, the smallest debt, an
        // address without a dot, zero, negative and unreadable balances, a missing address, and a
        // wholly empty row. Balances and dates are stored as text in Turkish notation.
        const QList<QStringList> uyeler{
            // code, name, address, balance, birth date
            {"1", "IŞIK SU", "borclu@a.com", "1.250,50", "01.01.1990"},
            {"2", "ZEYNEP", "x.y@z", "0,01", "15.03.1985"},
            {"3", "AYLA", "noktasiz@a", "10,00", "15.03.1980"},
            {"4", "ÇAĞRI", "sifir@a.com", "0,00", ""},
            {"5", "", "eksi@a.com", "-5,00", ""},
            {"6", "DERYA", "okunmaz@a.com", "borç", "tarih yok"},
            {"7", "", "dogan@a.com", "", "15.03.2001"},
            {"8", "", "gecen@a.com", "", "14.03.2001"},
            {"9", "", "", "99,00", "15.03.2000"},
            {"", "", "", "", ""},
        };
        for (const QStringList &u : uyeler)
            b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, email, son_bakiye, dogum_tarihi) "
                       "values(?,?,?,?,?)",
                       {u[0], u[1], u[2], u[3], u[4]});

        // The clock is fixed at 15 March, so birthdays can be expected whatever day the test runs.
        Bicim::SaatiKur(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // Results follow row order, and an address without an "@" and a dot is dropped from each
        // list. Debt means a balance above zero: "1.250,50" and "0,01" count, while "0,00",
        // "-5,00", "borç" and an empty one do not. Birthdays compare day and month only; AYLA and
        // code 9 match the day but have no usable address.
        const QList<std::pair<MailYukleyici, QStringList>> yukleyiciler{
            {MailYukleyici::TumUyeler,
             {"borclu@a.com", "x.y@z", "sifir@a.com", "eksi@a.com", "okunmaz@a.com", "dogan@a.com",
              "gecen@a.com"}},
            {MailYukleyici::TumBorclular, {"borclu@a.com", "x.y@z"}},
            {MailYukleyici::BugunDoganlar, {"x.y@z", "dogan@a.com"}},
        };
        for (const auto &[yukleyici, adresler] : yukleyiciler)
            QCOMPARE(MailAlicilariYukle(yukleyici), adresler);
        Bicim::SaatiKur({});

        // Unlike the loaders, the picker also lists people without a usable address, but not the
        // row without a code. Names sort by the Turkish alphabet, so ÇAĞRI (4) stands before DERYA
        // (6), where plain code order would put it after ZEYNEP. "A.COM" is found in addresses
        // whatever the case, and "9" finds only code 9 although several birth dates contain that
        // digit.
        const QList<std::pair<QString, QStringList>> aramalar{
            {"", {"5", "7", "8", "9", "3", "4", "6", "1", "2"}}, // by name, empty names first
            {"ışık", {"1"}},
            {"işık", {}}, // "i" and "ı" are different letters
            {"çağ", {"4"}},
            {"A.COM", {"5", "7", "8", "4", "6", "1"}},
            {"9", {"9"}},
            {"zzz", {}},
        };
        for (const auto &[anahtar, kodlar] : aramalar) {
            QStringList bulunan;
            for (const MailCari &c : MailCariYukle(anahtar))
                bulunan << c.manuelKod;
            // The message names the search key and the codes found, since a failure inside the
            // loop would not otherwise show which search it was.
            QVERIFY2(bulunan == kodlar, qPrintable(anahtar + ": " + bulunan.join(',')));
        }
    }

    // The account row: stored as typed but for the sealed password, rewritten
    // in place, missing row told apart.
    void hesapSatiri() {
        TestOrtam ortam;
        // The password has outer spaces and both kinds of quote, so trimming or careless quoting
        // on the way to the database and back would show.
        const MailHesabi h{"smtp.ornek.com", "salon@ornek.com", " gizli 'şifre\" "};
        QCOMPARE(MailHesabiKaydet(h), 1);
        // Saving the same values again still reports one row, and the count below shows that it
        // was not a second one.
        QCOMPARE(MailHesabiKaydet(h), 1);
        Baglanti b("musteriler.db");
        QCOMPARE(b.Deger("select count(*) from EMAIL"), QString("1"));
        const auto okunan = MailHesabiOku();
        QVERIFY(okunan);
        QCOMPARE(okunan->smtp, h.smtp);
        QCOMPARE(okunan->kadi, h.kadi);
        QCOMPARE(okunan->sifre, h.sifre);
        // Looks at the raw column, past MailHesabiOku, to see that the readable word is not in the
        // database.
        QVERIFY(!b.Deger("select sifre from EMAIL").contains(QStringLiteral("gizli")));
        // A plain password left by an older file is read unchanged.
        b.Calistir("update EMAIL set sifre = 'duz'");
        QCOMPARE(MailHesabiOku()->sifre, QStringLiteral("duz"));
        b.Calistir("delete from EMAIL");
        // No row gives an empty result, which a caller can tell from an account whose fields are
        // blank.
        QVERIFY(!MailHesabiOku());
        // Saving only updates an existing row. With none there it reports 0 and does not create
        // one, as the count confirms.
        QCOMPARE(MailHesabiKaydet(h), 0);
        QCOMPARE(b.Deger("select count(*) from EMAIL"), QString("0"));
    }

    // A register that cannot be read is reported, never shown as an empty list.
    void okunamayanKayitHataVerir() {
        TestOrtam ortam;
        // Renaming the table makes both queries fail for certain. The connection is a temporary,
        // closed at the end of this statement, before the loaders run.
        Baglanti("musteriler.db").Calistir("alter table KAYITLAR rename to ESKI_KAYITLAR");
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, MailAlicilariYukle(MailYukleyici::TumUyeler));
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, MailCariYukle(QString()));
    }

    // One message to forty recipients with attachments, a picture and Turkish texts.
    void tekIletiKirkAlici() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        QTemporaryDir d;
        const QString resim = DosyaYaz(d.filePath("logo.jpg"), QByteArray(3000, 'R'));
        // Named in the HTML but left out of eklenenResimler, so its name may appear in the body
        // while the file itself must not be sent.
        const QString yapistirilan = DosyaYaz(d.filePath("gizli-belge.jpg"), "P");
        const QString ek1 = DosyaYaz(d.filePath("Fiyat Listesi Ğ.pdf"), QByteArray(5000, 'F'));
        const QString ek2 = DosyaYaz(d.filePath("kampanya.txt"), "satır\n");

        TopluMailIcerigi m;
        for (int i = 1; i <= 40; ++i)
            m.alicilar << QStringLiteral("uye%1@ornek.test").arg(i);
        m.konu = QStringLiteral("Bahar kampanyası ") + TurkceHarfler;
        // The text gathers what the body encoder must handle: a utf-8 declaration, a ✓ outside
        // windows-1254, a picture used twice, bare LF line ends and a line with only a dot.
        m.html = QStringLiteral("<html><head><meta charset=\"utf-8\" /></head><body><p>%1 ✓</p>"
                                "<img src=\"%2\" /><img src=\"%3\" /><img src=\"%2\" />\n.\n</body></html>")
                     .arg(TurkceHarfler, resim, yapistirilan);
        m.ekler = {ek1, ek2};
        m.eklenenResimler = {resim};
        QCOMPARE(TopluMailGonder(hesap(), QStringLiteral("Güzellik Salonu ") + TurkceHarfler, m), 1);
        QVERIFY(MailModule::HataAciklamasi().isEmpty());

        const QList<QJsonObject> iletiler = s.Iletiler();
        QCOMPARE(iletiler.size(), 1);
        const QJsonObject ileti = iletiler.first();
        // All forty go in the envelope of a single message, in the order given.
        QCOMPARE(diziMetin(ileti["rcpt_tos"]), m.alicilar);
        QCOMPARE(ileti["mail_from"].toString(), SmtpSunucusu::Kullanici());
        // Recipients are looked for in the undecoded header block: they may be in the envelope
        // only, so that members do not see each other's addresses.
        const QString ham = ileti["raw_head"].toString();
        for (const QString &alici : m.alicilar)
            QVERIFY2(!ham.contains(alici), qPrintable(alici));
        QVERIFY(!ham.contains("Bcc", Qt::CaseInsensitive));
        const QJsonObject basliklar = ileti["headers"].toObject();
        QCOMPARE(basliklar["Subject"].toString(), m.konu);
        QCOMPARE(basliklar["From"].toString(),
                 QString("Güzellik Salonu %1 <%2>").arg(TurkceHarfler, SmtpSunucusu::Kullanici()));
        // The To header repeats the sender, so the message has one without naming a recipient.
        QCOMPARE(basliklar["To"].toString(), basliklar["From"].toString());
        QVERIFY(basliklar.contains("Date"));
        QVERIFY(basliklar.contains("Message-ID"));
        // Checked on the raw text, because the decoded headers no longer show which encoding was
        // used.
        QVERIFY(ham.contains("=?windows-1254?B?"));

        // A line holding only "." survives the SMTP end-of-data rule.
        const QJsonObject govde = govdeParcasi(ileti);
        QCOMPARE(govde["charset"].toString(), QString("windows-1254"));
        QCOMPARE(
            govde["text"].toString(),
            QString("<html><head><meta charset=\"windows-1254\" /></head><body><p>%1 &#10003;</p>"
                    "<img src=\"logo.jpg\" /><img src=\"gizli-belge.jpg\" /><img src=\"logo.jpg\" />\r\n.\r\n"
                    "</body></html>")
                .arg(TurkceHarfler));

        const QJsonArray ekler = ekParcalari(ileti);
        QStringList adlar, ozetler;
        for (const QJsonValue &e : ekler) {
            adlar << e.toObject()["filename"].toString();
            ozetler << e.toObject()["sha256"].toString();
        }
        // Listed files first, then the picture once for each of its two references.
        // gizli-belge.jpg is absent.
        QCOMPARE(adlar, (QStringList{"Fiyat Listesi Ğ.pdf", "kampanya.txt", "logo.jpg", "logo.jpg"}));
        QCOMPARE(ozetler, (QStringList{sha256(ek1), sha256(ek2), sha256(resim), sha256(resim)}));
        // The file holds only the letter F, so the type can come only from its name.
        QCOMPARE(ekler[0].toObject()["type"].toString(), QString("application/pdf"));

        // The password went only over the encrypted connection.
        const QList<QJsonObject> denemeler = s.KimlikDenemeleri();
        // One login serves the whole send, however many recipients there are.
        QCOMPARE(denemeler.size(), 1);
        QCOMPARE(denemeler.first()["password"].toString(), SmtpSunucusu::Sifre());
    }

    // The window's events flow while the send runs on a worker thread.
    void gonderirkenOlaylarIslenir() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        bool islendi = false;
        // A zero timer fires only when this thread's event loop runs. Nothing else here runs it,
        // so islendi turns true only if the call below handles events while it waits.
        QTimer::singleShot(0, [&] { islendi = true; });
        QCOMPARE(TopluMailGonderBeklerken(hesap(), "Salon", basitMail()), 1);
        QVERIFY(islendi);
        QCOMPARE(s.Iletiler().size(), 1);
    }

    // The settings are read on the calling thread before the worker starts:
    // what that thread writes into them once the send is under way does not
    // reach the worker. Many listed files that do not exist keep the worker
    // busy before it connects.
    void ayarlarIsciBaslamadanOkunur() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        TopluMailIcerigi m = basitMail();
        for (int i = 0; i < 40000; ++i)
            m.ekler << QStringLiteral("/olmayan/klasor/%1.pdf").arg(i);
        // This runs on the first turn of the event loop inside the call below. A worker that read
        // the settings itself would find port 1 and no certificate file, and the send would return
        // 0.
        QTimer::singleShot(0, [] {
            Ayarlar::Yaz("eposta/port", QStringLiteral("1"));
            Ayarlar::Yaz("eposta/ca_dosyasi", QString());
        });
        // Success also shows that listed files which do not exist are skipped and do not fail the
        // send.
        QCOMPARE(TopluMailGonderBeklerken(hesap(), "Salon", m), 1);
        QCOMPARE(s.Iletiler().size(), 1);
    }

    void ortukTlsIleGider() {
        SmtpSunucusu s;
        // Binding port 465 may need special rights, or the port may be taken, so the test is
        // skipped and not failed. The settings are the same two as in the other tests, which
        // leaves the client only the port number to tell it that TLS starts at once.
        if (!s.Baslat(SmtpSunucusu::Kip::OrtukTls, 465))
            QSKIP(qPrintable("port 465 açılamadı: " + s.Hata()));
        sunucuyaYonelt(s);
        QCOMPARE(TopluMailGonder(hesap(), "Salon", basitMail()), 1);
        QCOMPARE(s.Iletiler().size(), 1);
        QCOMPARE(diziMetin(s.Iletiler().first()["rcpt_tos"]), QStringList{"uye@ornek.test"});
    }

    void tlsSizSunucuReddedilir() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::Sifresiz), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        // Without TLS the client must give up before logging in, so the password never crosses an
        // open connection. The empty login list shows this.
        QCOMPARE(TopluMailGonder(hesap(), "Salon", basitMail()), 0);
        QVERIFY(s.KimlikDenemeleri().isEmpty());
        QVERIFY(s.Iletiler().isEmpty());
        // HataMesaji puts a fixed sentence for the user before the detail, and the detail must
        // name what was missing.
        const QString mesaj = MailModule::HataMesaji();
        QVERIFY2(mesaj.startsWith("GÖNDERİM SIRASINDA HATA OLUŞTU. AYARLARINIZI KONTROL EDİN. "),
                 qPrintable(mesaj));
        QVERIFY2(mesaj.contains("STARTTLS"), qPrintable(mesaj));
    }

    // Right, wrong, then right again: an earlier success must not hide the refusal, and the
    // refusal must not spoil the next send.
    void yanlisSifreSonraDogrusu() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        QCOMPARE(TopluMailGonder(hesap(), "Salon", basitMail()), 1);
        QCOMPARE(TopluMailGonder(hesap("yanlış"), "Salon", basitMail()), 0);
        const QString mesaj = MailModule::HataMesaji();
        // The server's own reply code and text reach the user, but the password that was tried
        // must not.
        QVERIFY2(mesaj.contains("535"), qPrintable(mesaj));
        QVERIFY2(mesaj.contains("Authentication credentials invalid"), qPrintable(mesaj));
        QVERIFY(!mesaj.contains("yanlış"));
        QCOMPARE(TopluMailGonder(hesap(), "Salon", basitMail()), 1);
        // The first and third sends; the refused one left no message.
        QCOMPARE(s.Iletiler().size(), 2);
    }

    void caAyariOlmadanGitmez() {
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        // Undoes only the certificate half of sunucuyaYonelt. The port stays right, so the missing
        // trust is the one reason left for the failure.
        Ayarlar::Yaz("eposta/ca_dosyasi", QString());
        QCOMPARE(TopluMailGonder(hesap(), "Salon", basitMail()), 0);
        QVERIFY(s.Iletiler().isEmpty());
        // The certificate is judged before the login, so a server that is not trusted never
        // receives the password.
        QVERIFY(s.KimlikDenemeleri().isEmpty());
        QVERIFY2(MailModule::HataAciklamasi().contains("SERTİFİKA"),
                 qPrintable(MailModule::HataAciklamasi()));
    }

    // An address that would change the SMTP commands stops the send before anything is connected.
    void zarfaUymayanAdresGondermez_data() {
        QTest::addColumn<QString>("alici");
        QTest::addColumn<QString>("gonderen");
        QTest::newRow("alıcıda satır sonu") << "a@b.c\r\nRCPT TO:<x@y.z>" << SmtpSunucusu::Kullanici();
        QTest::newRow("alıcıda boşluk") << "a b@c.d" << SmtpSunucusu::Kullanici();
        QTest::newRow("alıcıda <") << "a@b.c<" << SmtpSunucusu::Kullanici();
        QTest::newRow("alıcıda >") << ">a@b.c" << SmtpSunucusu::Kullanici();
        // The recipient is valid in this row, so the refusal can come only from the sender, which
        // goes into the envelope too.
        QTest::newRow("gönderende satır sonu") << "a@b.c" << SmtpSunucusu::Kullanici() + "\nX: y";
    }
    void zarfaUymayanAdresGondermez() {
        QFETCH(QString, alici);
        QFETCH(QString, gonderen);
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        MailHesabi h = hesap();
        h.kadi = gonderen;
        // One bad address stops the whole message, and the good recipient listed before it gets
        // nothing either.
        QCOMPARE(TopluMailGonder(h, "Salon", basitMail({"iyi@ornek.test", alici})), 0);
        QVERIFY(s.Iletiler().isEmpty());
        QVERIFY(s.KimlikDenemeleri().isEmpty());
        QVERIFY2(MailModule::HataAciklamasi().contains("İÇEREMEZ"), qPrintable(MailModule::HataAciklamasi()));
    }

    void basariBayragi() {
        // Starting a message must leave the success flag at 0 before anything is sent.
        MailModule::MailBaslat("localhost", "", "", "");
        QCOMPARE(MailModule::Basari(), 0);
        // Nothing listens on the port: the failure is reported, never success.
        Ayarlar::Yaz("eposta/ca_dosyasi", QString());
        // The order of calls matters: MailBaslat opens a message with its server and account,
        // AliciEkle adds recipients, MailGonder sends, and only then do Basari and HataAciklamasi
        // describe the result.
        MailModule::MailBaslat("localhost", "1", "k", "s");
        MailModule::AliciEkle("a@b.c", "");
        MailModule::MailGonder("k@b.c", "", "konu", "<p/>");
        QCOMPARE(MailModule::Basari(), 0);
        QVERIFY(!MailModule::HataAciklamasi().isEmpty());
        // A slash cannot be part of a host name. The text must now speak of the server name, so
        // the reason left by the previous failure has been replaced.
        MailModule::MailBaslat("bad/host", "587", "k", "s");
        MailModule::AliciEkle("a@b.c", "");
        MailModule::MailGonder("k@b.c", "", "konu", "<p/>");
        QVERIFY2(MailModule::HataAciklamasi().contains("SUNUCU ADI"),
                 qPrintable(MailModule::HataAciklamasi()));
    }
};

// Supplies main with an application object, which the timers and event loops above need. The
// include below is required because a Q_OBJECT class defined in a source file has its generated
// code compiled in with it.
QTEST_MAIN(MailModuleTesti)
#include "tst_mailmodule.moc"

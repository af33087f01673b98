// Sending from the bulk e-mail composer to a real SMTP server on loopback:
// the checks before the question, what one click sends, the failure boxes,
// and the window held while the server works.
#include "Oturum.h"
#include "Araclar.h"
#include "shell/Form88.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "SmtpSunucusu.h"
#include "TestOrtam.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"
#include "messaging/DHTMLEdit.h"
#include "messaging/Form44.h"
#include "messaging/TopluMail.h"
#include "messaging/cekirdek/HesapParolasi.h"
#include "messaging/cekirdek/MailGonderimi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

// Six of these letters (Ğ, Ş, İ, ğ, ş, ı) are where windows-1254 departs from Latin-1, so a wrong
// charset on the subject, the sender name or the body shows up as a failed comparison.
const QString TurkceHarfler = QStringLiteral("ĞÜŞİÖÇğüşıöç");
const QString Basarisiz = QStringLiteral("E-POSTA GÖNDERİMİ SIRASINDA HATALAR OLUŞTU. İNTERNETİNİZİ, E-POSTA "
                                         "ADRESLERİNİZİ VE E-POSTA AYARLARINIZI KONTROL EDİN!");

// Call it after Baslat, since the port is read from the server object. It writes the port, the
// certificate file and the mail account, which is what a later send works from; passing another
// sifre stores an account the server will refuse.
void sunucuyaYonelt(const SmtpSunucusu &s, const QString &sifre = SmtpSunucusu::Sifre()) {
    Ayarlar::Yaz("eposta/port", QString::number(s.Port()));
    Ayarlar::Yaz("eposta/ca_dosyasi", SmtpSunucusu::Sertifika());
    MailHesabiKaydet({"localhost", SmtpSunucusu::Kullanici(), sifre});
}

// Texts only, in the order shown, questions included. Comparing the whole list therefore also
// proves that no extra box appeared.
QStringList mesajlar() {
    QStringList m;
    for (const auto &k : Servis::Test().mesajlar)
        m << k.metin;
    return m;
}

// Types text key by key, Turkish letters included.
void yaz(QWidget *kutu, const QString &metin) {
    // One press per character, with the letter carried in the event's text because Key_unknown
    // names no key. sendEvent delivers before it returns and takes no ownership, so the event can
    // live on the stack.
    for (QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(kutu, &bas);
    }
}

// Finds the action by objectName, not by its caption; gives null when no action has that name.
QAction *dugme(QToolBar *c, const char *anahtar) {
    for (QAction *a : c->actions())
        if (a->objectName() == QLatin1String(anahtar))
            return a;
    return nullptr;
}

// A composer with a subject, one recipient and a line of text.
TopluMail *hazirBestele(const QString &alici = "uye@ornek.test") {
    // Subject and recipient together satisfy both checks tested in onKosullar, so a click on
    // Command1 gets as far as the question.
    TopluMail *t = Pencereler::Pencere<TopluMail>();
    t->show();
    t->Text2->setText("Kampanya");
    t->AdresEkle(alici, true);
    t->DHTMLEdit1->setPlainText("Merhaba");
    return t;
}

} // namespace

// Each test builds its own TestOrtam, queues the answers to coming questions in
// Servis::Test().cevaplar, clicks, and then reads two records: the boxes in
// Servis::Test().mesajlar and what the SMTP server took in. A test that starts a server must do so
// before pointing the account at it.
class GonderimTesti : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test and data row. The picker lambda in birTiklamaBirIleti captures a local
    // by reference, so leaving it set would keep a dangling reference for the next test.
    void cleanup() { DosyaSecici = nullptr; }

    // The subject, then the list, are checked before anything is asked.
    void onKosullar_data() {
        QTest::addColumn<QString>("konu");
        QTest::addColumn<bool>("alici");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        // Both are missing here, yet only the subject is reported; this row pins the order of the
        // two checks.
        QTest::newRow("konu ve liste boş") << "" << false << "E-POSTA KONUSU GİRMEDİNİZ."
                                           << "KONU BOŞ";
        QTest::newRow("konu boş") << "" << true << "E-POSTA KONUSU GİRMEDİNİZ."
                                  << "KONU BOŞ";
        QTest::newRow("liste boş") << "Kampanya" << false << "LİSTENİZ BOŞ GÖRÜNÜYOR."
                                   << "LİSTE BOŞ";
    }
    void onKosullar() {
        QFETCH(QString, konu);
        QFETCH(bool, alici);
        QFETCH(QString, mesaj);
        QFETCH(QString, baslik);
        TestOrtam ortam;
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        // focusWidget() answers only for the active window, so the focus check at the end depends
        // on this.
        QApplication::setActiveWindow(t);
        t->Text2->setText(konu);
        if (alici)
            t->AdresEkle("a@b.c", true);
        // Focus starts on the button, so finding it in Text2 afterwards proves that the click
        // moved it there.
        t->Command1->setFocus();
        t->Command1->click();
        // A single entry also shows that the send question was not asked.
        QCOMPARE(mesajlar(), QStringList{mesaj});
        QCOMPARE(Servis::Test().mesajlar.first().baslik, baslik);
        QCOMPARE(Servis::Test().mesajlar.first().simge, Servis::Simge::Bilgi);
        if (konu.isEmpty())
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->Text2));
    }

    // No sends nothing and reads no settings: an account that cannot be read
    // shows its error only once Yes is answered.
    void hayirAyarOkumaz() {
        TestOrtam ortam;
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        QString bozuk = HesapParolasi::Koru("sifre");
        // Swaps one character for a different one: an 'A' becomes 'B', anything else becomes 'A'.
        // The length stays the same and the stored value is certain to differ from what Koru
        // produced.
        bozuk[bozuk.size() - 2] = bozuk.at(bozuk.size() - 2) == 'A' ? 'B' : 'A';
        // Written straight to the table, because going through MailHesabiKaydet would store a good
        // password again.
        Baglanti("musteriler.db").Calistir("update EMAIL set sifre = ?", {bozuk});
        TopluMail *t = hazirBestele();
        Servis::Test().cevaplar = {false};
        t->Command1->click();
        QCOMPARE(mesajlar(), QStringList{"E-POSTAYI GÖNDERMEK İSTİYOR MUSUNUZ?"});
        QVERIFY(Servis::Test().mesajlar.first().soruMu);
        Servis::Test().cevaplar = {true};
        t->Command1->click();
        // The record is not cleared between the clicks: the first question, the second question,
        // then the error make 3.
        QCOMPARE(Servis::Test().mesajlar.size(), 3);
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("HATA"));
        QVERIFY(s.Iletiler().isEmpty());
        // No login attempt either, so the send stopped before the server was given a password.
        QVERIFY(s.KimlikDenemeleri().isEmpty());
    }

    // One click sends one message to every listed address, as the editor
    // wrote it: inserted pictures attached by their bare names, a pasted
    // local picture shortened but not attached, a pasted web picture as it is, the listed files in order
    // with a deleted and a hidden one left out. The window takes no click and
    // does not close while the server works, and keeps what it held.
    void birTiklamaBirIleti() {
        TestOrtam ortam;
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s);
        Oturum::FirmaAdiYaz("Güzellik Salonu " + TurkceHarfler);
        QStringList adresler;
        {
            Baglanti b("musteriler.db");
            // The insertion order matters: the envelope is later compared with adresler as an
            // ordered list, uye1 to uye40.
            for (int i = 1; i <= 40; ++i) {
                adresler << QString("uye%1@ornek.test").arg(i);
                b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, email) values(?, ?, ?)",
                           {QString::number(i), QString("ÜYE %1").arg(i), adresler.last()});
            }
        }
        QTemporaryDir d;
        const QString logo = d.filePath("logo.png");
        QImage resim(16, 16, QImage::Format_RGB32);
        resim.fill(Qt::blue);
        QVERIFY(resim.save(logo));
        // One byte is enough, as this picture is only referred to by path in the pasted HTML.
        const QString gizliResim = DosyaYaz(d.filePath("yerel.png"), "P");
        const QString ek1 = DosyaYaz(d.filePath("Fiyat Listesi.pdf"), QByteArray(4000, 'F'));
        const QString ek2 = DosyaYaz(d.filePath("kampanya.txt"), "satır\n");
        // Deleted further down, after it has been listed, so that the file is missing only at the
        // moment of sending.
        const QString silinen = DosyaYaz(d.filePath("silinen.txt"), "s");
        // The leading dot is what makes the file hidden on Unix-like systems.
        const QString gizli = DosyaYaz(d.filePath(".gizli.txt"), "g");

        TopluMail *t = Pencereler::Pencere<TopluMail>();
        t->show();
        // The editor becomes ready through the event loop; typing or using its toolbar before that
        // would be too early.
        QVERIFY(QTest::qWaitFor([t] { return t->DHTMLEditInitialized; }));
        // Fills the recipient list from the 40 customer records inserted above.
        t->Button3->click();
        QCOMPARE(t->ListView2->SatirSayisi(), 40);
        yaz(t->Text2, "Bahar kampanyası " + TurkceHarfler);
        t->DHTMLEdit1->setFocus();
        yaz(t->DHTMLEdit1, "Merhaba " + TurkceHarfler + " ");
        // Stands in for the file dialog, so the Image action gets the logo without anyone choosing
        // it.
        DosyaSecici = [&](const QString &, const QString &) { return logo; };
        QAction *resimEkle = dugme(t->Toolbar2, "Image");
        resimEkle->trigger();
        yaz(t->DHTMLEdit1, " ve ");
        // The same picture a second time: the body must then hold two references and the message
        // two attachments, with no merging of equal files.
        resimEkle->trigger();
        auto *veri = new QMimeData;
        // The web address also ends in logo.png on purpose. If it were shortened like a local
        // path, the later count of src="logo.png" would be 3 instead of 2.
        veri->setHtml(QString("<p>yapıştırılan <img src=\"%1\" /> ve web <img src=\"%2\" /></p>")
                          .arg(gizliResim, QStringLiteral("https://site.test/a/logo.png")));
        // The clipboard takes ownership of veri, so it is not deleted here.
        QApplication::clipboard()->setMimeData(veri);
        dugme(t->Toolbar2, "Paste")->trigger();
        for (const QString &ek : {ek1, silinen, ek2, gizli}) {
            // Captured by value, since the last picker stays set after the loop variable is gone.
            DosyaSecici = [ek](const QString &, const QString &) { return ek; };
            t->Button1->click();
        }
        QVERIFY(QFile::remove(silinen));
        // Taken just before sending, to show later that shortening the picture paths changed the
        // message and not the editor.
        const QString belge = t->DHTMLEdit1->DocumentHTML();

        bool tutuldu = false;
        // click() below returns only when the send is over, so this zero timer fires inside it,
        // while the window waits for the server. A failed QVERIFY in here leaves only the lambda;
        // tutuldu then stays false and the check after the click fails too.
        QTimer::singleShot(0, t, [&] {
            // Becomes null if closing destroyed the window, so the last line can test it without
            // touching a deleted object.
            QPointer<TopluMail> p(t);
            QVERIFY(!t->isEnabled());
            QTest::mouseClick(t->Command1, Qt::LeftButton);
            QTest::keyClick(t->Text2, Qt::Key_Escape);
            QVERIFY(!t->close());
            tutuldu = p && p->isVisible();
        });
        Servis::Test().cevaplar = {true};
        t->Command1->click();
        QVERIFY(tutuldu);
        // Exactly one question and one success box: the click made during the send started
        // nothing.
        QCOMPARE(mesajlar(),
                 QStringList({"E-POSTAYI GÖNDERMEK İSTİYOR MUSUNUZ?", "E-POSTA BAŞARIYLA GÖNDERİLDİ"}));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QCoreApplication::applicationName());
        QVERIFY(t->isEnabled());
        QCOMPARE(t->ListView2->SatirSayisi(), 40);
        // All four files are still listed, including the two that were left out of the message.
        QCOMPARE(t->ListView1->SatirSayisi(), 4);
        QCOMPARE(t->DHTMLEdit1->DocumentHTML(), belge);

        const QList<QJsonObject> iletiler = s.Iletiler();
        // One message for 40 recipients, not one each.
        QCOMPARE(iletiler.size(), 1);
        const QJsonObject ileti = iletiler.first();
        QStringList zarf;
        for (const QJsonValue &v : ileti["rcpt_tos"].toArray())
            zarf << v.toString();
        // The recipients travel in the SMTP envelope, in list order.
        QCOMPARE(zarf, adresler);
        const QString ham = ileti["raw_head"].toString();
        // No address may show up in the headers, or each recipient could read the whole customer
        // list.
        for (const QString &a : adresler)
            QVERIFY2(!ham.contains(a), qPrintable(a));
        const QJsonObject basliklar = ileti["headers"].toObject();
        QCOMPARE(basliklar["Subject"].toString(), "Bahar kampanyası " + TurkceHarfler);
        QCOMPARE(basliklar["From"].toString(),
                 QString("Güzellik Salonu %1 <%2>").arg(TurkceHarfler, SmtpSunucusu::Kullanici()));

        QString govde;
        QStringList ekler;
        // Whatever is not HTML counts as an attachment. A part without a file name would add an
        // empty string to ekler and fail the final comparison.
        for (const QJsonValue &v : ileti["parts"].toArray()) {
            const QJsonObject p = v.toObject();
            if (p["type"].toString() == "text/html") {
                QCOMPARE(p["charset"].toString(), QString("windows-1254"));
                govde = p["text"].toString();
            } else {
                ekler << p["filename"].toString();
            }
        }
        QVERIFY2(govde.contains("Merhaba " + TurkceHarfler), qPrintable(govde));
        QCOMPARE(govde.count("src=\"logo.png\""), 2);
        QVERIFY(govde.contains("src=\"yerel.png\""));
        // A web address goes out as it was pasted.
        QVERIFY2(govde.contains("src=\"https://site.test/a/logo.png\""), qPrintable(govde));
        // No path from the sender's disk may remain in the body.
        QVERIFY2(!govde.contains(d.path()), qPrintable(govde));
        // Listed files come first, then the inserted pictures. The deleted file, the hidden file
        // and the pasted yerel.png are absent.
        QCOMPARE(ekler, QStringList({"Fiyat Listesi.pdf", "kampanya.txt", "logo.png", "logo.png"}));
    }

    // A send the server refuses, or one stopped before connecting, shows
    // the reason and then the general failure; nothing is delivered.
    void basarisizGonderim_data() {
        // Carried as an int and cast back in the test, so the enum needs no metatype declaration.
        QTest::addColumn<int>("kip");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("alici");
        QTest::addColumn<QString>("neden");
        // Whether the server saw a login attempt, which tells a refusal by the server from a stop
        // on the client's side.
        QTest::addColumn<bool>("sifreGitti");
        // 535 is the SMTP reply for failed authentication; this is the one row where the password
        // does reach the server.
        QTest::newRow("yanlış şifre") << int(SmtpSunucusu::Kip::StartTls) << "yanlis"
                                      << "a@ornek.test"
                                      << "535" << true;
        // Without STARTTLS the send must end before login, so the password does not cross the
        // connection unencrypted.
        QTest::newRow("TLS sunmayan sunucu")
            << int(SmtpSunucusu::Kip::Sifresiz) << SmtpSunucusu::Sifre() << "a@ornek.test"
            << "STARTTLS" << false;
        QTest::newRow("boşluklu adres")
            << int(SmtpSunucusu::Kip::StartTls) << SmtpSunucusu::Sifre() << "a b@ornek.test"
            << "a b@ornek.test" << false;
        QTest::newRow("satır sonlu adres")
            << int(SmtpSunucusu::Kip::StartTls) << SmtpSunucusu::Sifre() << "a@ornek.test\r\nRCPT TO:<x@y.z>"
            << "İÇEREMEZ" << false;
    }
    void basarisizGonderim() {
        QFETCH(int, kip);
        QFETCH(QString, sifre);
        QFETCH(QString, alici);
        QFETCH(QString, neden);
        QFETCH(bool, sifreGitti);
        TestOrtam ortam;
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip(kip)), qPrintable(s.Hata()));
        sunucuyaYonelt(s, sifre);
        TopluMail *t = hazirBestele(alici);
        Servis::Test().cevaplar = {true};
        t->Command1->click();
        const auto &m = Servis::Test().mesajlar;
        // The question, the specific reason, the general failure. Checking the size first also
        // keeps the indexes below in range.
        QCOMPARE(m.size(), 3);
        QVERIFY2(m[1].metin.startsWith("GÖNDERİM SIRASINDA HATA OLUŞTU. AYARLARINIZI KONTROL EDİN. "),
                 qPrintable(m[1].metin));
        QVERIFY2(m[1].metin.contains(neden), qPrintable(m[1].metin));
        QCOMPARE(m[2].metin, Basarisiz);
        for (int i : {1, 2}) {
            QCOMPARE(m[i].simge, Servis::Simge::Dur);
            QCOMPARE(m[i].baslik, QCoreApplication::applicationName());
        }
        QVERIFY(s.Iletiler().isEmpty());
        QCOMPARE(!s.KimlikDenemeleri().isEmpty(), sifreGitti);
        // The button must be usable again so the user can correct the settings and retry.
        QVERIFY(t->Command1->isEnabled());
    }

    // After a refused password, the settings button puts the right one in
    // and the same message then goes out.
    void yanlisSifreAyarlardanDuzelir() {
        TestOrtam ortam;
        SmtpSunucusu s;
        QVERIFY2(s.Baslat(SmtpSunucusu::Kip::StartTls), qPrintable(s.Hata()));
        sunucuyaYonelt(s, "yanlis");
        TopluMail *t = hazirBestele();
        // One answer for each of the two clicks on Command1; clearing mesajlar later leaves this
        // queue alone.
        Servis::Test().cevaplar = {true, true};
        t->Command1->click();
        QCOMPARE(mesajlar().last(), Basarisiz);
        // Plays the user while the settings form is open as a modal window. It has to be set
        // before Button4 is clicked.
        Servis::Test().modalIsleyici = [](QWidget *w) {
            auto *f = qobject_cast<Form44 *>(w);
            QVERIFY(f);
            // The form opens with the stored password, which shows that it edits the same account
            // the failed send used.
            QCOMPARE(f->Text3->text(), QString("yanlis"));
            f->Text3->setText(SmtpSunucusu::Sifre());
            f->Button1->click();
        };
        t->Button4->click();
        Servis::Test().modalIsleyici = nullptr;
        // The form may unload only once events are processed, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(!Pencereler::YukluMu<Form44>());
        // Drops the three boxes of the failed attempt, so the comparison below sees the second
        // click alone.
        Servis::Test().mesajlar.clear();
        // The composer is neither reopened nor refilled: its content survived the failure, and the
        // account is read anew for this send.
        t->Command1->click();
        QCOMPARE(mesajlar(),
                 QStringList({"E-POSTAYI GÖNDERMEK İSTİYOR MUSUNUZ?", "E-POSTA BAŞARIYLA GÖNDERİLDİ"}));
        QCOMPARE(s.Iletiler().size(), 1);
    }
};

// Creates the QApplication the widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(GonderimTesti)
#include "tst_toplumail_gonderim.moc"

// Member delete: the signed-in user's own password, the question, then the
// member row, its ledger, appointments and laser-chart rows and its photo,
// all together or none of them.
#include "Oturum.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Parola.h"
#include "cekirdek/UyeSil.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/UyesilFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Counts the rows of `tablo` whose `sutun` equals `kodu`. A table or column name cannot be bound
// as an SQL parameter, so both are spliced into the text and must be literals from this file; only
// the code is bound. The count comes back as text, which is why the tests compare with "1" or "2".
QString say(const QString &dosya, const QString &tablo, const QString &sutun, const QString &kodu) {
    return Baglanti(dosya).Deger(QStringLiteral("select count(*) from %1 where %2 = ?").arg(tablo, sutun), {kodu});
}

// Two members: "5" with rows in every table that names a member, "6" with
// one ledger row; the photo of "5"; a second user.
struct Uyeler {
    // The generated `kodu` keys of the two members, as text. They are not the typed codes "5" and
    // "6", which live in `manuel_kod`; the other tables are searched by these keys.
    QString bes, alti;
    explicit Uyeler(const TestOrtam &ortam) {
        Baglanti m(QStringLiteral("musteriler.db"));
        const QString ekle = QStringLiteral("insert into KAYITLAR(manuel_kod, adisoyadi, son_bakiye) values(?,?,'0,00')");
        m.Calistir(ekle, {QStringLiteral("5"), QStringLiteral("SİLİNECEK ÜYE")});
        // Read straight after its own insert, because the next insert on this connection replaces
        // the last key.
        bes = QString::number(m.SonEklenenKod());
        m.Calistir(ekle, {QStringLiteral("6"), QStringLiteral("KALAN ÜYE")});
        alti = QString::number(m.SonEklenenKod());

        Baglanti d(QStringLiteral("data.db"));
        // Two ledger rows, so a delete that stopped after the first would leave a count of "1"
        // instead of "0".
        for (int i = 0; i < 2; ++i)
            d.Calistir(QStringLiteral("insert into CARIKART(access_kodu, uye_kodu, fiyat) values(?, '5', '100')"), {bes});
        d.Calistir(QStringLiteral("insert into CARIKART(access_kodu, uye_kodu, fiyat) values(?, '6', '50')"), {alti});
        d.Calistir(QStringLiteral("insert into RANDEVULAR(access_kodu, uye_kodu) values(?, '5')"), {bes});
        d.Calistir(QStringLiteral("insert into LAZERCETVEL(access_kodu) values(?)"), {bes});
        // Sales, notes and referrals carry the same key as the rows to be deleted, so a cascade
        // that reaches too far shows up in `kalanlar`.
        d.Calistir(QStringLiteral("insert into SATISLAR(accesskodu) values(?)"), {bes});
        Baglanti n(QStringLiteral("uye_notlar.db"));
        n.Calistir(QStringLiteral("insert into DATA(kisi_kodu) values(?)"), {bes});
        n.Calistir(QStringLiteral("insert into REFERANSLAR(kisi_kodu) values(?)"), {bes});

        // The table holds the result of `Parola::Ozet`, not the typed password.
        Baglanti(QStringLiteral("parola.db"))
            .Calistir(QStringLiteral("insert into KULLANICILAR(kullanici_adi, sifresi, uyesil) values('AYLİN', ?, '1')"),
                      {Parola::Ozet(QStringLiteral("1111"))});

        // The photo is named after the typed code "5", not after the generated key in `bes`.
        QDir(ortam.Klasor()).mkdir(QStringLiteral("myPic"));
        QImage r(157, 174, QImage::Format_RGB32);
        r.fill(Qt::gray);
        r.save(ortam.Dosya(QStringLiteral("myPic/Pic5.jpg")));
    }
    // Rows of member "5" in KAYITLAR, CARIKART, RANDEVULAR, LAZERCETVEL.
    QStringList silinecekler() const {
        // The order matters to the callers: before a delete the list reads "1", "2", "1", "1", the
        // "2" being the ledger.
        return {say("musteriler.db", "KAYITLAR", "kodu", bes), say("data.db", "CARIKART", "access_kodu", bes),
                say("data.db", "RANDEVULAR", "access_kodu", bes), say("data.db", "LAZERCETVEL", "access_kodu", bes)};
    }
    // Rows that every delete leaves: member "6", sales, notes, referrals.
    QStringList kalanlar() const {
        return {say("musteriler.db", "KAYITLAR", "kodu", alti), say("data.db", "CARIKART", "access_kodu", alti),
                say("data.db", "SATISLAR", "accesskodu", bes), say("uye_notlar.db", "DATA", "kisi_kodu", bes),
                say("uye_notlar.db", "REFERANSLAR", "kisi_kodu", bes)};
    }
};

// The main window signed in as `kullanici`, its list filled, member `kod` selected.
Form1 *anaPencere(const QString &kullanici, const QString &kod) {
    // The user is set before the list is filled, and the row can be selected only once the list is
    // there. A code that is not found gives a negative row and leaves the selection alone.
    Form1 *ana = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz(kullanici);
    ana->DetayliAra();
    const int satir = ana->ListView1->Bul(kod);
    if (satir >= 0) ana->ListView1->SeciliSatiriYap(satir);
    return ana;
}

// Looks in the list on screen rather than the database, so it shows whether the window kept up
// with the delete.
bool listedeVar(Form1 *ana, const QString &kod) {
    return ana->ListView1->Bul(kod) >= 0;
}

// Opens the confirmation as the delete command does, types `parola` and presses "ONAYLA".
void parolaIleSil(const QString &parola) {
    // Installed before the click, since the window opens while the click is still being handled.
    // The password is captured by value because the stored handler outlives this function. A
    // failed check in here leaves only the handler, not the test that called it.
    Servis::Test().modalIsleyici = [parola](QWidget *w) {
        auto *f = qobject_cast<UyesilFrm *>(w);
        QVERIFY(f);
        QVERIFY(f->Text1->text().isEmpty());
        QCOMPARE(f->Text1->echoMode(), QLineEdit::Password);
        QTest::keyClicks(f->Text1, parola);
        QCOMPARE(f->Text1->displayText(), QString(parola.size(), '*'));
        f->Button1->click();
    };
    Pencereler::Pencere<Form1>()->Button5->click();
}

} // namespace

class UyeSilTesti : public QObject {
    Q_OBJECT

private slots:
    void bosListedePencereAcilmaz() {
        TestOrtam ortam;
        Form1 *ana = anaPencere(QStringLiteral("TEST-1"), {});
        QCOMPARE(ana->ListView1->SatirSayisi(), 0);
        ana->Button5->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SİLİNECEK ÜYE YOK."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("ÜYE YOK"));
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
        // Called directly, without the button, the command must give the same refusal, hence a
        // second message.
        ana->KisiSil();
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(Servis::Test().mesajlar.last().metin, QString("SİLİNECEK ÜYE YOK."));
    }

    // The second row uses a password that is valid for AYLİN but not for the signed-in user; the
    // third is the right one without its last digit. Both are refused without a message. Only the
    // last row gets as far as the question.
    void parolaDenetimi_data() {
        QTest::addColumn<QString>("parola");
        QTest::addColumn<QString>("mesaj");    // the only message or question shown
        QTest::addColumn<bool>("acikKalir");  // the window is still shown
        QTest::newRow("bos parola") << "" << "ŞİFRENİZ SADECE RAKAMLARDAN OLUŞABİLİR." << true;
        QTest::newRow("baska kullanicinin parolasi") << "1111" << "" << true;
        QTest::newRow("yanlis parola") << "70829" << "" << true;
        QTest::newRow("dogru parola, hayir")
            << "708294" << "SEÇİLİ ÜYENİZ VE ÜYENİZE AİT OLAN TÜM BİLGİLER SİLİNSİN Mİ?" << false;
    }
    void parolaDenetimi() {
        QFETCH(QString, parola);
        QFETCH(QString, mesaj);
        QFETCH(bool, acikKalir);
        TestOrtam ortam;
        Uyeler uyeler(ortam);
        Form1 *ana = anaPencere(QStringLiteral("TEST-1"), QStringLiteral("5"));
        // The one answer waiting is "no"; it is used only by the row with the right password.
        Servis::Test().cevaplar = {false};
        parolaIleSil(parola);
        const auto &m = Servis::Test().mesajlar;
        QCOMPARE(m.size(), mesaj.isEmpty() ? 0 : 1);
        if (!mesaj.isEmpty()) QCOMPARE(m.last().metin, mesaj);
        UyesilFrm *f = Pencereler::VarsaPencere<UyesilFrm>();
        // After "no" the window is hidden but still loaded, so it can be looked up in all four
        // cases.
        QVERIFY(f);
        QCOMPARE(f->isVisible(), acikKalir);
        if (acikKalir) QCOMPARE(f->Text1->text(), parola); // a wrong password stays for another try
        QCOMPARE(uyeler.silinecekler(), QStringList({"1", "2", "1", "1"}));
        QCOMPARE(uyeler.kalanlar(), QStringList({"1", "1", "1", "1", "1"}));
        QVERIFY(QFileInfo::exists(ortam.Dosya("myPic/Pic5.jpg")));
        QVERIFY(listedeVar(ana, "5"));
    }

    void silmeDortTabloyuVeResmiTemizler() {
        TestOrtam ortam;
        Uyeler uyeler(ortam);
        Form1 *ana = anaPencere(QStringLiteral("AYLİN"), QStringLiteral("5"));
        Servis::Test().cevaplar = {true};
        parolaIleSil(QStringLiteral("1111"));
        // The single message is the question itself; a delete that succeeds reports nothing more.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(Servis::Test().mesajlar.first().soruMu);
        QCOMPARE(uyeler.silinecekler(), QStringList({"0", "0", "0", "0"}));
        QCOMPARE(uyeler.kalanlar(), QStringList({"1", "1", "1", "1", "1"}));
        QVERIFY(!QFileInfo::exists(ortam.Dosya("myPic/Pic5.jpg")));
        QVERIFY(!listedeVar(ana, "5"));
        QVERIFY(listedeVar(ana, "6"));
        QVERIFY(Pencereler::Pencere<UyesilFrm>()->isHidden());
        // The cascade's attachment does not stay on the shared handle.
        QCOMPARE(Baglanti("musteriler.db").Sec("pragma database_list").size(), 1);
    }

    void arizadaUyeButunKalir() {
        TestOrtam ortam;
        Uyeler uyeler(ortam);
        // The appointments' delete fails after the member row and the ledger
        // rows are already deleted within the transaction.
        Baglanti(QStringLiteral("data.db"))
            .Calistir(QStringLiteral("create trigger ariza before delete on RANDEVULAR "
                                     "begin select raise(abort, 'disk dolu'); end"));
        // In SQLite `raise(abort)` undoes only the failing statement and leaves the transaction
        // open. The member and ledger rows therefore return only if the delete rolls back the
        // whole transaction.
        Form1 *ana = anaPencere(QStringLiteral("TEST-1"), QStringLiteral("5"));
        Servis::Test().cevaplar = {true};
        parolaIleSil(QStringLiteral("708294"));
        const auto &m = Servis::Test().mesajlar;
        // First the question, then the error, which must carry the trigger's own text.
        QCOMPARE(m.size(), 2);
        QVERIFY(m.last().metin.contains("disk dolu"));
        QCOMPARE(m.last().simge, Servis::Simge::Dur);
        QCOMPARE(uyeler.silinecekler(), QStringList({"1", "2", "1", "1"}));
        QCOMPARE(uyeler.kalanlar(), QStringList({"1", "1", "1", "1", "1"}));
        QVERIFY(QFileInfo::exists(ortam.Dosya("myPic/Pic5.jpg")));
        QVERIFY(listedeVar(ana, "5"));
        QCOMPARE(Baglanti("musteriler.db").Sec("pragma database_list").size(), 1);
    }

    // The cascade itself, without a window: all of it or none of it, the
    // photo found whatever the case of its letters and deleted only after the rows.
    void cekirdektekiSilme() {
        TestOrtam ortam;
        Uyeler uyeler(ortam);
        // The file is renamed before its folder, while the old folder path still holds.
        QVERIFY(QFile::rename(ortam.Dosya("myPic/Pic5.jpg"), ortam.Dosya("myPic/pic5.JPG")));
        QVERIFY(QFile::rename(ortam.Dosya("myPic"), ortam.Dosya("mypic")));
        const QString bes = Baglanti("musteriler.db").Deger("select kodu from KAYITLAR where manuel_kod = '5'");
        // With the table gone under its name, the cascade fails on a missing table instead of a
        // trigger.
        Baglanti("data.db").Calistir("alter table LAZERCETVEL rename to ESKI");
        QVERIFY_THROWS_EXCEPTION(VeriHatasi, UyeyiSil(bes, "5"));
        // The name must be back before the counts, because `silinecekler` queries LAZERCETVEL
        // itself.
        Baglanti("data.db").Calistir("alter table ESKI rename to LAZERCETVEL");
        QCOMPARE(uyeler.silinecekler(), QStringList({"1", "2", "1", "1"}));
        QVERIFY(QFileInfo::exists(ortam.Dosya("mypic/pic5.JPG")));

        // The same call now succeeds, so the failed attempt left nothing behind that blocks
        // another. It takes both codes: the key that the rows carry and the typed code that is in
        // the photo's name.
        UyeyiSil(bes, "5");
        QCOMPARE(uyeler.silinecekler(), QStringList({"0", "0", "0", "0"}));
        QCOMPARE(uyeler.kalanlar(), QStringList({"1", "1", "1", "1", "1"}));
        QVERIFY(!QFileInfo::exists(ortam.Dosya("mypic/pic5.JPG")));
        QCOMPARE(Baglanti("musteriler.db").Sec("pragma database_list").size(), 1);
    }

    void etiketYanipSonerKapaniskaHareketYazilir() {
        TestOrtam ortam;
        anaPencere(QStringLiteral("TEST-1"), {});
        const auto hareketler = [] {
            return Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER where kullanici_adi = 'TEST-1'");
        };
        // Taken before the window opens, so that rows already logged do not affect the result.
        const QString once_ = hareketler();
        UyesilFrm *f = Pencereler::Pencere<UyesilFrm>();
        f->show();
        QVERIFY(f->Timer1.isActive());
        QCOMPARE(f->Timer1.interval(), 500);
        // The label may start shown or hidden; the test only needs it to flip and flip back. Each
        // wait allows 1500 ms, three intervals of the 500 ms timer.
        const bool once = f->Label3->isVisible();
        QTRY_COMPARE_WITH_TIMEOUT(f->Label3->isVisible(), !once, 1500);
        QTRY_COMPARE_WITH_TIMEOUT(f->Label3->isVisible(), once, 1500);
        f->Button2->click();
        // Waits for the window to be unloaded, after which `f` must not be used.
        QTRY_VERIFY(!Pencereler::YukluMu<UyesilFrm>());
        QCOMPARE(hareketler().toInt(), once_.toInt() + 1);
    }
};

// Supplies `main` with the application object that the widgets need. The moc file is included
// below because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(UyeSilTesti)
#include "tst_uyesil.moc"

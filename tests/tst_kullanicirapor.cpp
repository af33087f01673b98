// The activity-log report and the reports menu that opens it, driven through
// their controls and read back from parola.db.
#include "Oturum.h"
#include "Araclar.h"
#include "shell/Form88.h"
#include "Hareket.h"
#include "HazirRapor.h"
#include "KullaniciRaporla.h"
#include "Pencereler.h"
#include "shell/Raporlamalar.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The user that a fresh TestOrtam offers at index 0 of Combo1. Cases choose index 0 and expect
// this name's rows, so the two must stay in step.
const QString kKullanici = QStringLiteral("TEST-1");

// Writes a log row straight into the table, bypassing the program's own logging. The values are
// bound, so quotes and semicolons in a text are stored as given; the date is text in the form
// dd.MM.yyyy HH:mm:ss.
void HareketEkle(const QString &kullanici, const QString &islem, const QString &tarih) {
    Baglanti("parola.db")
        .Calistir("insert into KULLANICI_HAREKETLER(kullanici_adi,yapilan_islem,tarih) values(?,?,?)",
                  {kullanici, islem, tarih});
}

// Rows of TEST-1 on both sides of 28.02.2026 - 05.03.2026 and on its edges,
// stored out of order, and one of another user inside the range.
void OrnekGunluk() {
    // One second before the range starts; SONRASI is one second after it ends. The range crosses a
    // month on purpose: compared as plain text, "05.03.2026" comes before "28.02.2026", so only a
    // comparison by real date finds the three rows inside.
    HareketEkle(kKullanici, "ONCESI", "27.02.2026 23:59:59");
    HareketEkle(kKullanici, "SON GUN", "05.03.2026 23:59:59");
    HareketEkle(kKullanici, "ILK GUN", "28.02.2026 00:00:00");
    HareketEkle(kKullanici, "ORTA", "03.03.2026 12:30:00");
    HareketEkle(kKullanici, "SONRASI", "06.03.2026 00:00:00");
    HareketEkle("AYŞE", "BASKASI", "01.03.2026 10:00:00");
}

// Reads one column from top to bottom as shown, so comparing the result checks the order of the
// rows as well as their content. Column 0 holds the user, column 1 the action.
QStringList Liste(QTreeWidget *l, int sutun) {
    QStringList m;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        m << l->topLevelItem(i)->text(sutun);
    return m;
}

// Counts log rows in the database, independently of what the window lists. The count comes back as
// text, hence comparisons with "6" and not 6. The condition is joined into the statement, while
// its values go through p.
QString Say(const QString &kosul = "1=1", const QVariantList &p = {}) {
    return Baglanti("parola.db").Deger("select count(*) from KULLANICI_HAREKETLER where " + kosul, p);
}

KullaniciRaporla *Ac() {
    auto *f = Pencereler::Pencere<KullaniciRaporla>();
    f->show();
    return f;
}

// With no message recorded the index is -1 and value() returns an empty record, so a comparison
// fails cleanly instead of reading out of bounds.
Servis::KayitliMesaj SonMesaj() {
    return Servis::Test().mesajlar.value(Servis::Test().mesajlar.size() - 1);
}

} // namespace

// Each case creates its own TestOrtam before it touches a database or window. The exact totals
// checked with Say() depend on the log starting without rows.
class KullaniciRaporTesti : public QObject {
    Q_OBJECT

  private slots:
    // The main window names the signed-in user for the log through itself;
    // once a case has deleted it, no later case may ask it.
    void cleanup() { Oturum::KullaniciYaz(QString()); }

    void acilistaBosKullanici() {
        TestOrtam ortam;
        // Both rows carry the current time because the date pickers open on today; a fixed date
        // would fall outside the range.
        HareketEkle("", "ADSIZ", QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss"));
        HareketEkle(kKullanici, "BUGUN", QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss"));
        KullaniciRaporla *f = Ac();
        QCOMPARE(f->DTPicker1->date(), QDate::currentDate());
        QCOMPARE(f->DTPicker2->date(), QDate::currentDate());
        // The box has one entry but none is chosen. The empty text then acts as the user name, so
        // only the row logged under an empty name is listed.
        QCOMPARE(f->Combo1->count(), 1);
        QVERIFY(f->Combo1->currentText().isEmpty());
        QCOMPARE(Liste(f->ListView1, 1), QStringList({"ADSIZ"}));
        QCOMPARE(f->Label3->text(), QString("1"));
        f->Combo1->setCurrentIndex(0);
        QCOMPARE(Liste(f->ListView1, 1), QStringList({"BUGUN"}));
        QVERIFY(f->Frame1->isHidden());
    }

    void tarihAraligi_data() {
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<QStringList>("islemler");
        // Both edges count: 28.02.2026 00:00:00 and 05.03.2026 23:59:59 are listed. SON GUN was
        // inserted before ILK GUN yet is expected last, so the list must sort by time.
        QTest::newRow("kenarlar dahil")
            << QDate(2026, 2, 28) << QDate(2026, 3, 5) << QStringList{"ILK GUN", "ORTA", "SON GUN"};
        QTest::newRow("tek gun") << QDate(2026, 3, 5) << QDate(2026, 3, 5) << QStringList{"SON GUN"};
        // A first date after the last one is neither swapped nor reported; it gives an empty list
        // and a count of 0.
        QTest::newRow("ters aralik") << QDate(2026, 3, 5) << QDate(2026, 2, 28) << QStringList{};
    }
    void tarihAraligi() {
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        QFETCH(QStringList, islemler);
        TestOrtam ortam;
        OrnekGunluk();
        KullaniciRaporla *f = Ac();
        // No button is pressed here: choosing a user or changing either date must refresh the list
        // by itself.
        f->Combo1->setCurrentIndex(0);
        f->DTPicker1->setDate(ilk);
        f->DTPicker2->setDate(son);
        QCOMPARE(Liste(f->ListView1, 1), islemler);
        QCOMPARE(f->Label3->text(), QString::number(islemler.size()));
        for (const QString &k : Liste(f->ListView1, 0))
            QCOMPARE(k, kKullanici);
    }

    void dokumKullaniciIster() {
        TestOrtam ortam;
        KullaniciRaporla *f = Ac();
        f->Button5->click();
        QCOMPARE(SonMesaj().metin, QString("KULLANICI SEÇİNİZ"));
        QCOMPARE(SonMesaj().baslik, QString("UYARI"));
        // focusWidget() is the window's own focus child, so this holds even if the window is not
        // the active one on the desktop.
        QCOMPARE(f->focusWidget(), f->Combo1);
    }

    // The print fills the report table with the listed rows and starts the
    // preview with a prepared template; exported, it shows rows and header.
    void dokum() {
        TestOrtam ortam;
        OrnekGunluk();
        // Quotes, a semicolon and an empty field between commas must reach both the report table
        // and the printed text unchanged.
        HareketEkle(kKullanici, "ADRES 'A;B',,C", "04.03.2026 08:00:00");
        Oturum::FirmaAdiYaz("GÜL GÜZELLİK");
        KullaniciRaporla *f = Ac();
        f->Combo1->setCurrentIndex(0);
        f->DTPicker1->setDate(QDate(2026, 2, 28));
        f->DTPicker2->setDate(QDate(2026, 3, 5));
        f->Button5->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        // The second recorded value of the start is the path of the prepared template, which must
        // exist on disk by then.
        const QString sablon = Servis::Test().baslatilanlar[0].value(1);
        QVERIFY(QFileInfo::exists(sablon));

        const QList<Satir> satirlar = Baglanti("FRData.db").Sec("select S1, S2, S3, S4, S12 from TABLO_GLR");
        // Four rows in time order: ILK GUN, ORTA, the ADRES row of 04.03 and SON GUN. That puts
        // ADRES at index 2 and SON GUN at index 3, with S4 and S12 left empty.
        QCOMPARE(satirlar.size(), 4);
        QCOMPARE(satirlar[3].degerler(),
                 QStringList({kKullanici, "SON GUN", "05.03.2026 23:59:59", QString(), QString()}));
        QCOMPARE(satirlar[2].deger(1), QString("ADRES 'A;B',,C"));

        const QString yazi = HazirRaporMetni(ortam, sablon);
        for (const char *parca : {"GÜL GÜZELLİK", "TEST-1", "28.02.2026", "05.03.2026", "ILK GUN", "ORTA",
                                  "ADRES 'A;B',,C", "SON GUN", "05.03.2026 23:59:59"})
            QVERIFY2(yazi.contains(QString::fromUtf8(parca)), parca);
        QVERIFY(!yazi.contains("ONCESI"));
        QVERIFY(!yazi.contains("BASKASI"));
        QVERIFY(QRegularExpression("İşlem Sayısı:\\s+4").match(yazi).hasMatch());
    }

    // With a user chosen, an empty list is no reason to refuse: the preview still starts, over a
    // table with no rows.
    void bosListeDokumu() {
        TestOrtam ortam;
        KullaniciRaporla *f = Ac();
        f->Combo1->setCurrentIndex(0);
        f->DTPicker1->setDate(QDate(2020, 1, 1));
        f->DTPicker2->setDate(QDate(2020, 1, 1));
        f->Button5->click();
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(Baglanti("FRData.db").Deger("select count(*) from TABLO_GLR"), QString("0"));
    }

    // The delete asks for the password and the user first, refuses a wrong
    // password, and then removes that user's rows of every date only.
    void kullaniciSil() {
        TestOrtam ortam;
        OrnekGunluk();
        KullaniciRaporla *f = Ac();
        auto &test = Servis::Test();
        f->Button3->click();
        QVERIFY(!f->Frame1->isHidden());
        QCOMPARE(f->focusWidget(), f->xpText1);

        // The checks run in a fixed order: missing password, missing user, then wrong password.
        // Here both fields are empty and only the password is asked for.
        f->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("SÜPER ADMİN ŞİFRESİNİ GİRİNİZ"));
        f->xpText1->setText("708294");
        QCOMPARE(f->xpText1->displayText(), QString("******"));
        f->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("HANGİ KULLANICIYA AİT İŞLEMLER SİLİNECEK?"));
        QCOMPARE(f->focusWidget(), f->Combo1);

        f->Combo1->setCurrentIndex(0);
        f->xpText1->setText("708295");
        f->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("SÜPER ADMİN ŞİFRESİ YANLIŞ!"));
        QCOMPARE(SonMesaj().simge, Servis::Simge::Dur);
        // All six sample rows are still there, so the refusal came before any delete.
        QCOMPARE(Say(), QString("6"));
        // The stored hash itself is not the password either.
        f->xpText1->setText(Baglanti("parola.db").Deger("select sifresi from superadmin"));
        f->Button1->click();
        QCOMPARE(SonMesaj().metin, QString("SÜPER ADMİN ŞİFRESİ YANLIŞ!"));
        QCOMPARE(Say(), QString("6"));

        // The range narrows the list to three of the user's five rows. The delete must still
        // remove all five, leaving one of six, which shows that it ignores the dates on screen.
        f->DTPicker1->setDate(QDate(2026, 2, 28));
        f->DTPicker2->setDate(QDate(2026, 3, 5));
        QCOMPARE(f->ListView1->topLevelItemCount(), 3);
        // Messages from the earlier refusals are still recorded, so a silent success is checked by
        // an unchanged count, not by an empty list.
        const int mesajlar = test.mesajlar.size();
        f->xpText1->setText("708294");
        f->Button1->click();
        QCOMPARE(test.mesajlar.size(), mesajlar);
        QCOMPARE(Say("kullanici_adi = ?", {kKullanici}), QString("0"));
        QCOMPARE(Say(), QString("1"));
        QCOMPARE(f->ListView1->topLevelItemCount(), 0);
        QCOMPARE(f->Label3->text(), QString("0"));
        // The password is cleared after a delete while its panel stays open, so another delete
        // needs it typed again.
        QVERIFY(f->xpText1->text().isEmpty());
        QVERIFY(!f->Frame1->isHidden());
    }

    // Two users whose names differ only by case keep apart: each lists and
    // deletes only its own rows.
    void buyukKucukHarfAyriKullanicilar() {
        TestOrtam ortam;
        Baglanti("parola.db").Calistir("insert into KULLANICILAR(kullanici_adi) values('ayse1'), ('AYSE1')");
        const QString bugun = QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss");
        HareketEkle("ayse1", "KUCUK", bugun);
        HareketEkle("AYSE1", "BUYUK", bugun);
        // This third spelling is logged but is not in KULLANICILAR, so the box does not offer it.
        // It must survive the delete: matching without regard to case would leave 0 rows instead
        // of 2.
        HareketEkle("Ayse1", "KARISIK", bugun);
        KullaniciRaporla *f = Ac();
        // The box offers both spellings, in the table's order.
        QStringList adlar;
        for (int i = 0; i < f->Combo1->count(); ++i) adlar << f->Combo1->itemText(i);
        QCOMPARE(adlar, QStringList({"TEST-1", "ayse1", "AYSE1"}));
        f->Combo1->setCurrentIndex(f->Combo1->findText("ayse1", Qt::MatchExactly | Qt::MatchCaseSensitive));
        QCOMPARE(Liste(f->ListView1, 1), QStringList({"KUCUK"}));
        f->Button3->click();
        f->xpText1->setText("708294");
        f->Button1->click();
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        QCOMPARE(Say("kullanici_adi = 'ayse1'"), QString("0"));
        QCOMPARE(Say(), QString("2"));
        // The search must respect case. Otherwise "AYSE1" would stop at the earlier "ayse1", whose
        // rows are already gone.
        f->Combo1->setCurrentIndex(f->Combo1->findText("AYSE1", Qt::MatchExactly | Qt::MatchCaseSensitive));
        QCOMPARE(Liste(f->ListView1, 1), QStringList({"BUYUK"}));
    }

    // A log that cannot be read says so instead of showing an empty list as
    // if the user had done nothing; the list's columns are fitted as every list's.
    void okumaHatasiSoylenir() {
        TestOrtam ortam;
        HareketEkle(kKullanici, "BUGUN", QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss"));
        KullaniciRaporla *f = Ac();
        f->Combo1->setCurrentIndex(0);
        QCOMPARE(f->ListView1->topLevelItemCount(), 1);
        QList<int> genislikler;
        for (int i = 0; i < 3; ++i) genislikler << f->ListView1->columnWidth(i);
        // Fitting the columns again must change nothing, which shows that the window had already
        // fitted them after filling the list.
        SutunlariSigdir(f->ListView1);
        for (int i = 0; i < 3; ++i) QCOMPARE(f->ListView1->columnWidth(i), genislikler[i]);
        QVERIFY(Servis::Test().mesajlar.isEmpty());

        // Renaming the table makes the next read fail. The date change below triggers that read,
        // which must give exactly one error and reset the count of 1 to 0.
        Baglanti("parola.db").Calistir("alter table KULLANICI_HAREKETLER rename to ESKI");
        f->DTPicker1->setDate(QDate::currentDate().addDays(-1));
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(SonMesaj().baslik, QString("HATA"));
        QVERIFY(SonMesaj().metin.contains("KULLANICI_HAREKETLER"));
        QCOMPARE(f->Label3->text(), QString("0"));
    }

    // The main window opens the report from its menu and the reports menu
    // from Button8.
    void anaPenceredenAcilir() {
        TestOrtam ortam;
        Form1 *ana = Pencereler::Pencere<Form1>();
        Oturum::KullaniciYaz("TEST-1");
        QStringList acilanlar;
        // The handler receives each window opened as modal, notes its name and closes it, so
        // trigger() and click() can return. It holds acilanlar by reference and must not run after
        // this case ends.
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            acilanlar << w->objectName();
            w->close();
        };
        ana->findChild<QAction *>("kullrapors")->trigger();
        ana->findChild<QPushButton *>("Button8")->click();
        QCOMPARE(acilanlar, QStringList({"KullaniciRaporla", "Raporlamalar"}));
    }

    void menuRaporuAcar() {
        TestOrtam ortam;
        auto *m = Pencereler::Pencere<Raporlamalar>();
        m->show();
        QString acilan;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            acilan = w->objectName();
            w->close();
        };
        m->Button20->click();
        QCOMPARE(acilan, QString("KullaniciRaporla"));
        QCOMPARE(Say("yapilan_islem = ?", {"KULLANICI RAPORLARI"}), QString("1"));
        // The menu stays open behind the report it launched.
        QVERIFY(m->isVisible());
    }

    // Esc closes the menu from whichever button has the focus, with one log row.
    void menuEscIleKapanir() {
        TestOrtam ortam;
        // A QPointer turns null when the window is destroyed, which is how closing is detected.
        // The deletion may wait for the event loop, so the check below retries.
        QPointer<Raporlamalar> m = Pencereler::Pencere<Raporlamalar>();
        m->show();
        QTest::keyClick(m->Button4, Qt::Key_Escape);
        QTRY_VERIFY(m.isNull());
        QCOMPARE(Say("yapilan_islem = ?", {"RAPORLAMALAR"}), QString("1"));
        // The total is also one, so neither opening nor closing the menu logs anything beyond the
        // RAPORLAMALAR row.
        QCOMPARE(Say(), QString("1"));
    }
};

// The cases run in one process under a single QApplication, so session state set by one would
// carry into the next without cleanup().
QTEST_MAIN(KullaniciRaporTesti)
#include "tst_kullanicirapor.moc"

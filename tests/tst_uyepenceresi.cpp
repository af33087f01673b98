// The member add and edit window and its photo control, driven as a user
// would, then read back from musteriler.db and the photo folder.
#include "Oturum.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "TestOrtam.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "members/Form2.h"
#include "members/webcam.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString uyeEkle(const QString &kod, const QString &ad, const QString &kayit = QStringLiteral("01.02.2020"),
                const QString &dogum = QStringLiteral("03.04.1990")) {
    // The row is written past the window, so a test can store what the window would not, such as a
    // date that is plain text. The returned value is the generated key kodu, which is not the
    // member code manuel_kod given by the caller.
    Baglanti b(QStringLiteral("musteriler.db"));
    b.Calistir(QStringLiteral("insert into KAYITLAR(manuel_kod,adisoyadi,tckimlik,evtel,istel,ceptel,email,"
                              "kayit_tarihi,dogum_tarihi,grup,meslek,adres,son_bakiye,bos1,bos2,bos3,bos4) "
                              "values(?,?,'11111111111','0212','0216','05321112233','a@b.c',?,?,'VIP',"
                              "'MİMAR','ADRES 1','1.250,00','-','-','-','-')"),
               {kod, ad, kayit, dogum});
    return QString::number(b.SonEklenenKod());
}

// The count stays text, so the tests compare it with "0", "1" or "2" as strings.
QString uyeSayisi() { return Baglanti(QStringLiteral("musteriler.db")).Deger(QStringLiteral("select count(*) from KAYITLAR")); }

// Looks the member up by the visible code. Without a match an empty row comes back, and the
// caller's comparison fails instead of the test reading past the end of a list.
Satir uyeSatiri(const QString &kod) {
    const auto s = Baglanti(QStringLiteral("musteriler.db"))
                       .Sec(QStringLiteral("select * from KAYITLAR where manuel_kod = ?"), {kod});
    return s.isEmpty() ? Satir() : s.first();
}

// The main window, signed in as the shipped account that may do everything.
Form1 *anaPencere() {
    Form1 *ana = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz(QStringLiteral("TEST-1"));
    return ana;
}

// The main window's add command.
Form2 *eklemePenceresi() {
    // Under test a modal window does not block: the click returns with Form2 still loaded, and the
    // tests work on it from outside. The result may be null, so callers check it first.
    anaPencere()->Button3->click();
    return Pencereler::VarsaPencere<Form2>();
}

// Types text key by key, Turkish letters included, through the box's filters.
void yaz(QWidget *kutu, const QString &metin) {
    // Digits carry their real key code, "7" giving Key_0 + 7; other characters are sent as an
    // unknown key with their text. Nothing is cleared beforehand, so the text is typed into what
    // the box already holds.
    for (QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier,
                      QString(c));
        QApplication::sendEvent(kutu, &bas);
    }
}

// The empty string for an empty list keeps last() from being called on nothing.
QString sonMesaj() {
    const auto &m = Servis::Test().mesajlar;
    return m.isEmpty() ? QString() : m.last().metin;
}

// Red pixels of the watermark along the photo's bottom line.
int kirmiziNokta(const QImage &r) {
    // Counts in the lowest 16 lines, which are 158 to 173 in a photo 174 high. The limits are wide
    // because JPEG blurs colours. Pure blue and white do not count, the one lacking red and the
    // other having too much green. An image that did not load has no columns and gives 0.
    int n = 0;
    for (int y = r.height() - 16; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const QColor c = r.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

// Answers the file dialog that Button4 opens with `dosya`.
void dosyaSec(webcam *w, const QString &dosya) {
    // Button4 runs the dialog in its own event loop and does not return until it closes. The
    // answer has to be scheduled before the click, and it runs as soon as that loop starts.
    QTimer::singleShot(0, [dosya] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->objectName(), QString("CommonDialog1"));
        d->selectFile(dosya);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(d, "accept");
    });
    w->Button4->click();
}

} // namespace

// There are two ways of driving the window. For an add, it is opened by the main window's button
// and worked on afterwards. For an edit, the steps run in Servis::Test().modalIsleyici, which is
// called while MusteriDuzenle() is showing the window, so that function returns with the work
// done.
class UyePenceresiTesti : public QObject {
    Q_OBJECT

private slots:
    // The rows are arranged so that each message can be reached in turn. With code and name both
    // missing it is the code that is reported, so the code is checked first.
    void ekleDogrulamaSirasi_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("mesaj");  // empty: accepted and written
        QTest::addColumn<QString>("odak");
        QTest::newRow("kod ve ad bos") << "" << "" << "ÜYE KODU GİRMEK ZORUNLUDUR." << "Text100";
        QTest::newRow("sifir") << "0" << "ALİ" << "ÜYE KODU SIFIR OLAMAZ." << "Text100";
        QTest::newRow("uc sifir") << "000" << "ALİ" << "ÜYE KODU SIFIR OLAMAZ." << "Text100";
        QTest::newRow("ad bos") << "12" << "" << "ÜYE ADI SOYADI GİRMEK ZORUNLUDUR." << "Text1";
        QTest::newRow("kod kullanimda") << "7" << "ALİ" << "BELİRLEDİĞİNİZ KOD KULLANIMDADIR." << "Text100";
        // The name is compared in Turkish capitals, so "ayşe yılmaz" is the stored AYŞE YILMAZ.
        // One blank at its end, as in the next row, is enough to make it another person.
        QTest::newRow("ayni kisi kucuk harfle")
            << "12" << "ayşe yılmaz"
            << "BU ÜYE ZATEN KAYITLIDIR. HESAP KARIŞIKLIĞI YAŞAMAMANIZ İÇİN KAYIT YAPILMADI." << "Text1";
        QTest::newRow("sonda bosluk baska kisi") << "12" << "ayşe yılmaz " << "" << "Text100";
        // Codes are compared as text, so "007" is free although "7" is taken.
        QTest::newRow("007 7 degildir") << "007" << "ALİ" << "" << "Text100";
    }
    void ekleDogrulamaSirasi() {
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        TestOrtam ortam;
        uyeEkle("7", QStringLiteral("AYŞE YILMAZ"));
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        yaz(f->Text100, kod);
        yaz(f->Text1, ad);
        // The Yes is queued for refused rows as well. There the question must never be asked,
        // which the count of exactly one message, not being a question, confirms.
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        if (mesaj.isEmpty()) {
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QCOMPARE(sonMesaj(), QString("İŞLEMİ ONAYLIYOR MUSUNUZ?"));
            QCOMPARE(uyeSayisi(), QString("2"));
            QCOMPARE(uyeSatiri(kod)["adisoyadi"], TurkceBuyukHarf(ad));
            // An accepted member empties the form for the next one, whereas a refusal leaves the
            // input standing so that it can be corrected.
            QVERIFY(f->Text100->text().isEmpty());
        } else {
            QCOMPARE(Servis::Test().mesajlar.size(), 1);
            QCOMPARE(sonMesaj(), mesaj);
            QVERIFY(!Servis::Test().mesajlar.last().soruMu);
            QCOMPARE(uyeSayisi(), QString("1"));
            QCOMPARE(f->Text100->text(), kod);
        }
        // After a refusal the cursor is in the box to correct; after a success it is back in the
        // code box.
        QCOMPARE(f->focusWidget()->objectName(), odak);
    }

    void ekleSatiriVeResmiYazar() {
        TestOrtam ortam;
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        QCOMPARE(f->ISLEM_TURU->text(), QString("EKLE"));
        QVERIFY(f->isVisible());
        // The code box takes digits only, typed or pasted.
        yaz(f->Text100, "1a2,3-");
        QCOMPARE(f->Text100->text(), QString("123"));
        // Replacing the selection with text that contains other characters is refused as a whole:
        // the old digits stay and are not deleted first.
        f->Text100->selectAll();
        f->Text100->insert(QStringLiteral("../x"));
        QCOMPARE(f->Text100->text(), QString("123"));
        yaz(f->Text1, "şule işık");
        // Twelve digits are typed and eleven are kept, so the final 2 is lost. The mobile number
        // below is cut in the same way.
        yaz(f->Text2, "123456789012");
        yaz(f->Text3, "0212 ev");
        yaz(f->Text4, "0216 iş");
        yaz(f->Text5, "053211122334");
        yaz(f->Text6, "Sule@Ornek.COM");
        f->kayit_tarihi->setDate(QDate(2024, 5, 6));
        f->dogum_tarihi->setDate(QDate(1991, 7, 8));
        f->Combo1->setEditText(QStringLiteral("vip müşteri"));
        f->Combo2->setEditText(QStringLiteral("öğretmen"));
        f->Text7->setPlainText(QStringLiteral("çınar sok. 5\nistanbul"));
        Servis::Test().cevaplar = {true};
        // F2 in a text box does what the save button does.
        QTest::keyClick(f->Text1, Qt::Key_F2);

        const Satir s = uyeSatiri("123");
        QCOMPARE(s["adisoyadi"], QString("ŞULE İŞIK"));
        QCOMPARE(s["tckimlik"], QString("12345678901"));
        QCOMPARE(s["evtel"], QString("0212 EV"));
        QCOMPARE(s["istel"], QString("0216 IŞ"));  // ordinary upper case, not the Turkish one
        QCOMPARE(s["ceptel"], QString("05321112233"));
        QCOMPARE(s["email"], QString("sule@ornek.com"));
        QCOMPARE(s["kayit_tarihi"], QString("06.05.2024"));
        QCOMPARE(s["dogum_tarihi"], QString("08.07.1991"));
        QCOMPARE(s["grup"], QString("VİP MÜŞTERİ"));
        QCOMPARE(s["meslek"], QString("ÖĞRETMEN"));
        QCOMPARE(s["adres"], QString("ÇINAR SOK. 5\nİSTANBUL"));
        QCOMPARE(s["son_bakiye"], QString("0,00"));
        for (const char *c : {"bos1", "bos2", "bos3", "bos4"}) QCOMPARE(s[c], QString("-"));

        const QImage foto(ortam.Dosya("myPic/Pic123.jpg"));
        // No photo was chosen, yet a file is written: the placeholder, in the fixed size that
        // other photos get too.
        QCOMPARE(foto.size(), QSize(157, 174));
        // The window stays for the next member: texts emptied, choices and
        // dates kept, the photo back to the placeholder.
        for (const char *ad : {"Text100", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            QVERIFY(TestOrtam::Bul<QLineEdit>(f, ad)->text().isEmpty());
        QVERIFY(f->Text7->toPlainText().isEmpty());
        // The combo keeps the letters as typed. Only the stored value was put in capitals.
        QCOMPARE(f->Combo1->currentText(), QString("vip müşteri"));
        QCOMPARE(f->dogum_tarihi->date(), QDate(1991, 7, 8));
        // A newly made webcam holds nothing but the placeholder, which makes it the measure for
        // "reset".
        QCOMPARE(f->WebCam1->GecerliResim(), webcam().GecerliResim());
        QCOMPARE(f->focusWidget(), f->Text100);
        QVERIFY(f->isVisible());
    }

    // The photo folder, made by the first save, is the salon's like the
    // program folder: its sharing mode and group, whatever this user's umask.
    void resimKlasoruPaylasilir_data() {
        QTest::addColumn<int>("kip");      // the program folder's mode
        QTest::addColumn<bool>("grubun");  // the program folder belongs to another group
        QTest::newRow("herkesin") << 0777 << false;
        QTest::newRow("grubun") << 0775 << true;
        QTest::newRow("sahibinin") << 0755 << false;
    }
    void resimKlasoruPaylasilir() {
        QFETCH(int, kip);
        QFETCH(bool, grubun);
        TestOrtam ortam;
        const QByteArray klasor = QFile::encodeName(ortam.Klasor());
        // Passing -1 as the owner leaves the owner alone and changes the group only. An ordinary
        // user may not give a folder to any group, so this row is skipped where the system
        // refuses.
        const gid_t grup = grubun ? 65534 : ::getegid();
        if (grubun && ::chown(klasor.constData(), uid_t(-1), grup) != 0)
            QSKIP("bu kullanıcı klasörü başka bir gruba veremiyor");
        QCOMPARE(::chmod(klasor.constData(), mode_t(kip)), 0);
        // Under this mask a folder created with 0777 ends up as 0750. The expected mode is
        // therefore reached only if the program sets it explicitly after creating the folder.
        const mode_t eskiMaske = ::umask(027);
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        yaz(f->Text100, "7");
        yaz(f->Text1, "ali veli");
        Servis::Test().cevaplar = {true};
        f->Button1->click();
        ::umask(eskiMaske);
        QVERIFY(QFileInfo(ortam.Dosya("myPic/Pic7.jpg")).isFile());
        // lstat looks at the entry itself, so a symbolic link in place of the folder would not
        // pass as one.
        struct stat s {};
        QCOMPARE(::lstat(QFile::encodeName(ortam.Dosya("myPic")).constData(), &s), 0);
        QVERIFY(S_ISDIR(s.st_mode));
        // The mask 07777 compares the special bits as well as the nine access bits.
        QCOMPARE(int(s.st_mode & 07777), kip);
        QCOMPARE(s.st_gid, grup);
    }

    void hayirHicbirSeyYazmaz() {
        TestOrtam ortam;
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        yaz(f->Text100, "44");
        yaz(f->Text1, "ali veli");
        // With No, nothing is stored, no photo is written and the boxes keep the text exactly as
        // typed, still in small letters.
        Servis::Test().cevaplar = {false};
        f->Button1->click();
        QCOMPARE(uyeSayisi(), QString("0"));
        QVERIFY(!QFileInfo::exists(ortam.Dosya("myPic/Pic44.jpg")));
        QCOMPARE(f->Text100->text(), QString("44"));
        QCOMPARE(f->Text1->text(), QString("ali veli"));
    }

    void yanDugmelerVeKapanis() {
        TestOrtam ortam;
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        f->Button13->click();
        f->Button4->click();
        const auto &acilan = Servis::Test().modalGosterilenler;
        // The list starts with the member window itself. The two definition windows are therefore
        // counted from its end.
        QVERIFY(acilan.size() >= 3);
        QCOMPARE(acilan.at(acilan.size() - 2)->objectName(), QString("Form12"));
        QCOMPARE(acilan.last()->objectName(), QString("Form13"));
        QTest::mouseClick(f->Label13, Qt::LeftButton);
        QCOMPARE(sonMesaj(), QString("DOĞUM GÜNÜ GELEN ÜYELER OTOMATİK OLARAK LİSTELENİR VE HATIRLATILIR."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("BİLGİ"));
        // Esc closes without asking or saving, and the closing is logged.
        const auto hareketler = [] {
            return Baglanti("parola.db")
                .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?",
                       {QString("ÜYE İŞLEMLERİ")})
                .toInt();
        };
        QTest::keyClick(f->Text1, Qt::Key_Escape);
        // The window is unloaded through the event loop, so the check is repeated until it is
        // gone.
        QTRY_VERIFY(!Pencereler::YukluMu<Form2>());
        QCOMPARE(hareketler(), 1);
        QCOMPARE(uyeSayisi(), QString("0"));
    }

    // The next code is one more than the largest existing code taken as a number.
    void sonrakiKod_data() {
        QTest::addColumn<QStringList>("kodlar");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("bos tablo") << QStringList{} << "1";
        // As text "9" is larger than "10", and the result would be 10, a code already in use.
        QTest::newRow("sayi olarak en buyuk") << QStringList{"9", "10"} << "11";
        QTest::newRow("007 ile 7 ayni sayi") << QStringList{"7", "007"} << "8";
        // Fifteen digits do not fit in 32 bits, so a calculation in plain int would overflow here.
        QTest::newRow("on bes hane") << QStringList{"123456789012344"} << "123456789012345";
    }
    void sonrakiKod() {
        QFETCH(QStringList, kodlar);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        for (const QString &k : kodlar) uyeEkle(k, "ÜYE " + k);
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        // The button fills in the code and moves on to the name. F1, pressed below in another box,
        // gives the same code.
        f->Button3->click();
        QCOMPARE(f->Text100->text(), beklenen);
        QCOMPARE(f->focusWidget(), f->Text1);
        f->Text100->clear();
        QTest::keyClick(f->Text2, Qt::Key_F1);
        QCOMPARE(f->Text100->text(), beklenen);
    }

    void yasHesabi_data() {
        QTest::addColumn<int>("gunOnce");
        QTest::addColumn<QString>("yas");
        QTest::newRow("bugun") << 0 << "0";
        // Ages are rounded down: -1 / 365.25 is about -0.003 and becomes -1, where cutting off the
        // decimals would give 0.
        QTest::newRow("yarin") << -1 << "-1";
        // 30 x 366 = 10980 days, and 10980 / 365.25 is about 30.06, just past the thirtieth
        // birthday.
        QTest::newRow("otuz yil") << 30 * 366 << "30";
    }
    void yasHesabi() {
        QFETCH(int, gunOnce);
        QFETCH(QString, yas);
        TestOrtam ortam;
        Form2 *f = eklemePenceresi();
        QVERIFY(f);
        QCOMPARE(f->uye_yasilbl->text(), QString("00"));
        // A date edit signals only a real change. Setting yesterday first makes sure that the next
        // line changes the value even when it sets today, which the picker may already show.
        f->dogum_tarihi->setDate(QDate::currentDate().addDays(-1));
        f->dogum_tarihi->setDate(QDate::currentDate().addDays(-gunOnce));
        QCOMPARE(f->uye_yasilbl->text(), yas);
    }

    void duzenleKodVeBakiyeyeDokunmaz() {
        TestOrtam ortam;
        // The registration date is deliberately no date. The picker has to show something for it,
        // but the save must not replace the stored text.
        const QString kodu = uyeEkle("125", QStringLiteral("ESKİ AD"), QStringLiteral("bilinmiyor"),
                                     QStringLiteral("15.06.1990"));
        uyeEkle("126", QStringLiteral("DİĞER ÜYE"));
        QDir(ortam.Klasor()).mkdir("myPic");
        // Plain green in another size and shape makes it possible to tell later whether the photo
        // was loaded, and whether it was composed again to 157 x 174.
        QImage yesil(300, 200, QImage::Format_RGB32);
        yesil.fill(Qt::green);
        QVERIFY(yesil.save(ortam.Dosya("myPic/Pic125.jpg")));

        Form1 *ana = anaPencere();
        ana->DetayliAra();
        // The edit command works on the selected row. The member is looked up by code because
        // there are two in the list.
        const int satir = ana->ListView1->Bul("125");
        QVERIFY(satir >= 0);
        ana->ListView1->SeciliSatiriYap(satir);

        // A failed check inside the handler leaves just the handler. This flag is set on its last
        // line, so the test after the edit proves that all steps were reached.
        bool surdu = false;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            auto *f = qobject_cast<Form2 *>(w);
            QVERIFY(f);
            QCOMPARE(f->ISLEM_TURU->text(), QString("DUZENLE"));
            QCOMPARE(f->Text100->text(), QString("125"));
            QVERIFY(f->Text100->isReadOnly());
            QVERIFY(f->Button3->isHidden());
            QCOMPARE(f->Text1->text(), QString("ESKİ AD"));
            QCOMPARE(f->Text5->text(), QString("05321112233"));
            QCOMPARE(f->Combo1->currentText(), QString("VIP"));
            QCOMPARE(f->Text7->toPlainText(), QString("ADRES 1"));
            QCOMPARE(f->dogum_tarihi->date(), QDate(1990, 6, 15));
            QCOMPARE(f->kayit_tarihi->date(), QDate::currentDate()); // not a date: today
            const QDate dogum(1990, 6, 15);
            // The expected age is worked out from today's date by the same rule as in yasHesabi,
            // so the test does not expire with the years.
            QCOMPARE(f->uye_yasilbl->text(),
                     QString::number(int(std::floor(dogum.daysTo(QDate::currentDate()) / 365.25))));
            // The stored photo was loaded and composed.
            QVERIFY(f->WebCam1->GecerliResim().pixelColor(78, 40).green() > 200);
            // F1 would fetch the next free code when adding. In an edit the code is fixed and must
            // stay 125.
            QTest::keyClick(f->Text1, Qt::Key_F1);
            QCOMPARE(f->Text100->text(), QString("125"));
            f->Text1->setText(QStringLiteral("diğer üye")); // another member's name is fine here
            f->Combo2->setEditText(QStringLiteral("kuaför"));
            QTest::keyClick(f->Text1, Qt::Key_F2);
            surdu = true;
        };
        ana->MusteriDuzenle();
        QVERIFY(surdu);
        QCOMPARE(sonMesaj(), QString("ÜYE BİLGİLERİ GÜNCELLENDİ."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("GÜNCELLENDİ"));
        QTRY_VERIFY(!Pencereler::YukluMu<Form2>());

        // The lookup uses the key kodu, not the code, so it finds the same row even if the edit
        // had changed the code by mistake.
        const auto satirlar = Baglanti("musteriler.db").Sec("select * from KAYITLAR where kodu = ?", {kodu});
        QCOMPARE(satirlar.size(), 1);
        const Satir &s = satirlar.first();
        QCOMPARE(s["manuel_kod"], QString("125"));
        QCOMPARE(s["adisoyadi"], QString("DİĞER ÜYE"));
        QCOMPARE(s["meslek"], QString("KUAFÖR"));
        // The window has no box for the balance, and an update that rewrote the complete row would
        // lose it.
        QCOMPARE(s["son_bakiye"], QString("1.250,00"));
        QCOMPARE(s["kayit_tarihi"], QString("bilinmiyor")); // untouched picker keeps the stored text
        QCOMPARE(s["dogum_tarihi"], QString("15.06.1990"));
        QCOMPARE(uyeSatiri("126")["adisoyadi"], QString("DİĞER ÜYE"));
        const QImage foto(ortam.Dosya("myPic/Pic125.jpg"));
        QCOMPARE(foto.size(), QSize(157, 174));
        QVERIFY(kirmiziNokta(foto) > 0); // composed anew, with the watermark
    }

    // The "+" buttons refresh the combos from the definition lists but keep
    // what they hold, so the next save keeps the member's group and profession.
    void artiDugmeleriSecimiKorur() {
        TestOrtam ortam;
        const QString kodu = uyeEkle("125", QStringLiteral("ESKİ AD"));
        Form1 *ana = anaPencere();
        ana->DetayliAra();
        ana->ListView1->SeciliSatiriYap(0);
        QStringList tanimlar;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            // The handler is entered again from within itself: the two "+" buttons of Form2 open
            // definition windows, which are modal too. This branch adds one entry there, closes
            // the window and lets the click in the outer call return.
            if (auto *t = qobject_cast<TanimListesi *>(w)) {
                tanimlar << t->objectName();
                t->AdKutusu->setText(QStringLiteral("YENİ KAYIT"));
                Servis::Test().cevaplar = {true};
                t->Button10->click();
                t->close();
                return;
            }
            auto *f = qobject_cast<Form2 *>(w);
            QVERIFY(f);
            f->Button13->click();
            f->Button4->click();
            QCOMPARE(f->Combo1->currentText(), QString("VIP"));
            QCOMPARE(f->Combo2->currentText(), QString("MİMAR"));
            // Finding the new entry shows that the combo really was filled again, so the kept
            // selection is not simply an untouched list.
            QVERIFY(f->Combo1->findText(QStringLiteral("YENİ KAYIT")) >= 0);
            f->Button1->click();
        };
        ana->MusteriDuzenle();
        QCOMPARE(tanimlar, QStringList({"Form12", "Form13"}));
        QCOMPARE(sonMesaj(), QString("ÜYE BİLGİLERİ GÜNCELLENDİ."));
        const auto satirlar = Baglanti("musteriler.db").Sec("select * from KAYITLAR where kodu = ?", {kodu});
        QCOMPARE(satirlar.first()["grup"], QString("VIP"));
        QCOMPARE(satirlar.first()["meslek"], QString("MİMAR"));
    }

    // A member deleted while its window was open is not reported as updated;
    // no photo is written for it.
    void silinmisUyeGuncellenmez() {
        TestOrtam ortam;
        const QString kodu = uyeEkle("125", QStringLiteral("ESKİ AD"));
        Form1 *ana = anaPencere();
        ana->DetayliAra();
        ana->ListView1->SeciliSatiriYap(0);
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            auto *f = qobject_cast<Form2 *>(w);
            QVERIFY(f);
            // The row disappears after the window has read it and before it saves, as if another
            // workstation had deleted it.
            Baglanti("musteriler.db").Calistir("delete from KAYITLAR where kodu = ?", {kodu});
            f->Button1->click();
        };
        ana->MusteriDuzenle();
        QCOMPARE(sonMesaj(), QString("ÜYE BULUNAMADI. BİLGİLER KAYDEDİLMEDİ."));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        // The save must not bring the member back by inserting the row again.
        QCOMPARE(uyeSayisi(), QString("0"));
        QVERIFY(!QFileInfo::exists(ortam.Dosya("myPic/Pic125.jpg")));
        // After the failed save the window stays open with its contents, whereas a successful edit
        // closes it.
        QVERIFY(Pencereler::Pencere<Form2>()->isVisible());
    }

    void duzenlenecekUyeYok() {
        TestOrtam ortam;
        Form1 *ana = anaPencere();
        // The table is empty, so the list has no row to edit. The command ends with its message
        // before a window is shown.
        ana->DetayliAra();
        ana->MusteriDuzenle();
        QCOMPARE(sonMesaj(), QString("DÜZENLENECEK ÜYE YOK."));
        QCOMPARE(Servis::Test().mesajlar.last().baslik, QString("ÜYE YOK"));
        QVERIFY(Servis::Test().modalGosterilenler.isEmpty());
    }

    void kameraYokkenMesajVerir() {
        TestOrtam ortam;
        webcam w;
        w.Button1->click();
        QCOMPARE(sonMesaj(), QString("KAMERAYLA BAĞLANTI SAĞLANAMADI"));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        // A failed start has to leave the control as it was: no timer running, the three other
        // buttons usable, and Button2 still off.
        QVERIFY(!w.KameraAcik);
        QVERIFY(!w.Timer1.isActive());
        QVERIFY(w.Button1->isEnabled());
        QVERIFY(w.Button3->isEnabled());
        QVERIFY(w.Button4->isEnabled());
        QVERIFY(!w.Button2->isEnabled());
    }

    void dosyadanYuklenenResimKaydedilir_data() {
        QTest::addColumn<QString>("bicim");
        QTest::newRow("bmp") << "bmp";
        QTest::newRow("jpg") << "jpg";
        QTest::newRow("gif") << "gif";
    }
    void dosyadanYuklenenResimKaydedilir() {
        QFETCH(QString, bicim);
        TestOrtam ortam;
        QImage mavi(640, 480, QImage::Format_RGB32);
        mavi.fill(QColor(0, 0, 255));
        const QString kaynak = ortam.Dosya("kaynak." + bicim);
        if (bicim == "gif") {
            // The image library reads GIF but does not write it: a one-pixel blue GIF.
            QFile f(kaynak);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("474946383961010001008000000000ffffffff2c00000000010001000002024401003b"));
        } else {
            QVERIFY(mavi.save(kaynak));
        }
        webcam w;
        dosyaSec(&w, kaynak);
        QVERIFY(Servis::Test().mesajlar.isEmpty());
        // The folder is prepared before the path is used, since saving does not create a missing
        // folder.
        QVERIFY(webcam::ResimKlasoruHazirla());
        const QString yol = webcam::UyeResimYolu("77");
        QCOMPARE(yol, ortam.Dosya("myPic/Pic77.jpg"));
        // The temporary object creates an empty file and closes it at the end of the statement.
        QFile(yol).open(QIODevice::WriteOnly); // an existing file is replaced
        w.ResmiKaydet(yol);
        const QImage foto(yol);
        QCOMPARE(foto.size(), QSize(157, 174));
        // The point is near the middle of the 157 x 174 photo, clear of the watermark line at the
        // bottom. Even the one-pixel GIF has to be enlarged far enough to cover it.
        QVERIFY(foto.pixelColor(78, 60).blue() > 200);
        QVERIFY(kirmiziNokta(foto) > 20);

        // "Resmi Sil": the placeholder, without watermark.
        w.Button3->click();
        // Saved over the photo with the watermark, so a count of 0 also shows that the earlier
        // picture was replaced.
        w.ResmiKaydet(yol);
        QCOMPARE(kirmiziNokta(QImage(yol)), 0);
    }

    // Photo folder and file are found whatever the case of their letters; no
    // second folder or file is made beside them.
    void resimAdlariHarfBuyuklugunuGozetmez_data() {
        QTest::addColumn<QString>("dosya");
        QTest::newRow("kendi adı") << "myPic/Pic77.jpg";
        QTest::newRow("küçük harf") << "mypic/pic77.jpg";
        QTest::newRow("büyük harf") << "MYPIC/PIC77.JPG";
        QTest::newRow("karışık") << "MyPic/pIc77.Jpg";
    }
    void resimAdlariHarfBuyuklugunuGozetmez() {
        QFETCH(QString, dosya);
        TestOrtam ortam;
        // Folder and file exist in the given spelling before the program looks for them; an empty
        // file is enough because only names are compared.
        QVERIFY(QDir(ortam.Klasor()).mkpath(QFileInfo(dosya).path()));
        QFile(ortam.Dosya(dosya)).open(QIODevice::WriteOnly);
        QVERIFY(webcam::ResimKlasoruHazirla());
        QCOMPARE(webcam::UyeResimYolu("77"), ortam.Dosya(dosya));
        // Name filters of QDir ignore case by default, so a second folder in any spelling would
        // show up in this list.
        QCOMPARE(QDir(ortam.Klasor()).entryList({"*pic"}, QDir::Dirs), QStringList{QFileInfo(dosya).path()});
        // Another member's photo goes into the folder that is there.
        QCOMPARE(webcam::UyeResimYolu("78"), ortam.Dosya(QFileInfo(dosya).path() + "/Pic78.jpg"));
    }

    // The edit window shows a photo stored as "mypic/pic125.jpg" and saves
    // over that very file.
    void kucukHarfliResimDuzenlenir() {
        TestOrtam ortam;
        uyeEkle("125", QStringLiteral("ESKİ AD"));
        QDir(ortam.Klasor()).mkdir("mypic");
        QImage yesil(300, 200, QImage::Format_RGB32);
        yesil.fill(Qt::green);
        QVERIFY(yesil.save(ortam.Dosya("mypic/pic125.jpg"), "JPG"));
        Form1 *ana = anaPencere();
        ana->DetayliAra();
        ana->ListView1->SeciliSatiriYap(0);
        bool gosterildi = false;
        Servis::Test().modalIsleyici = [&](QWidget *w) {
            auto *f = qobject_cast<Form2 *>(w);
            QVERIFY(f);
            gosterildi = f->WebCam1->GecerliResim().pixelColor(78, 40).green() > 200;
            // Switching to the placeholder makes the saved picture differ from the green one. The
            // final colour check could not otherwise tell whether the file was written.
            f->WebCam1->Button3->click(); // the placeholder from now on
            f->Button1->click();
        };
        ana->MusteriDuzenle();
        QVERIFY(gosterildi);
        QCOMPARE(sonMesaj(), QString("ÜYE BİLGİLERİ GÜNCELLENDİ."));
        QCOMPARE(QDir(ortam.Dosya("mypic")).entryList(QDir::Files), QStringList{"pic125.jpg"});
        QVERIFY(!QFileInfo::exists(ortam.Dosya("myPic")));
        const QImage foto(ortam.Dosya("mypic/pic125.jpg"));
        QCOMPARE(foto.size(), QSize(157, 174));
        QVERIFY(foto.pixelColor(78, 40).green() < 200);
    }

    // A photo is replaced only by a whole new one: a write cut short (here by
    // a file size limit) leaves the old photo and no temporary file.
    void yarimKalanResimEskisiniSilmez() {
        TestOrtam ortam;
        QVERIFY(webcam::ResimKlasoruHazirla());
        const QString yol = webcam::UyeResimYolu("77");
        QImage gurultu(157, 174, QImage::Format_RGB32);
        // Noise hardly compresses, so the JPEG is well above 8192 bytes and the limit of 4096 set
        // below is sure to cut the write short.
        for (int y = 0; y < gurultu.height(); ++y)
            for (int x = 0; x < gurultu.width(); ++x) gurultu.setPixel(x, y, (x * 7919u + y * 104729u) * 2654435761u);
        QVERIFY(gurultu.save(yol, "JPG", 95));
        QFile eski(yol);
        QVERIFY(eski.open(QIODevice::ReadOnly));
        const QByteArray eskiBaytlar = eski.readAll();
        eski.close();
        QVERIFY(eskiBaytlar.size() > 8192);

        // By default this signal ends the process when a file grows past the limit. Ignored, it
        // lets the write fail with an ordinary error that the program can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit eskiSinir{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &eskiSinir), 0);
        rlimit sinir = eskiSinir;
        // Only the soft limit is lowered. It can be raised again without special rights as long as
        // the hard limit is untouched.
        sinir.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &sinir), 0);
        bool hata = false;
        try {
            webcam::SaveJPG(gurultu, yol, 100);
        } catch (const VeriHatasi &h) {
            // The number is noted and checked later. The limit holds for the whole process, so it
            // is lifted again before a check might have to write its report.
            hata = h.numara() == 5;
        }
        ::setrlimit(RLIMIT_FSIZE, &eskiSinir);
        QVERIFY(hata);
        QFile sonra(yol);
        QVERIFY(sonra.open(QIODevice::ReadOnly));
        QCOMPARE(sonra.readAll(), eskiBaytlar);
        // Hidden entries are included so that a leftover temporary file whose name begins with a
        // dot is found too.
        QCOMPARE(QDir(ortam.Dosya("myPic")).entryList(QDir::Files | QDir::Hidden), QStringList{"Pic77.jpg"});
    }

    void gecersizResimReddedilir() {
        TestOrtam ortam;
        const QString kaynak = ortam.Dosya("bozuk.jpg");
        QFile f(kaynak);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("resim degil");
        f.close();
        webcam w;
        // The picture is remembered so that both refusals, the broken file and the null image, can
        // be shown to leave it unchanged.
        const QImage once = w.GecerliResim();
        dosyaSec(&w, kaynak);
        QCOMPARE(sonMesaj(), QString("GEÇERLİ BİR RESİM DEĞİL!"));
        QCOMPARE(Servis::Test().mesajlar.last().simge, Servis::Simge::Dur);
        QCOMPARE(w.GecerliResim(), once);
        w.RESIM_YUKLE(QImage());
        QCOMPARE(Servis::Test().mesajlar.size(), 2);
        QCOMPARE(w.GecerliResim(), once);
    }

    void yazilamayanDosyaHataVerir() {
        TestOrtam ortam;
        webcam w;
        try {
            // The folders in this path do not exist and saving does not make them. The failure
            // must arrive as an exception; returning normally would end in QFAIL.
            w.ResmiKaydet(ortam.Dosya("yok/klasor/Pic1.jpg"));
            QFAIL("no error raised");
        } catch (const VeriHatasi &h) {
            QCOMPARE(h.numara(), 5);
            // The pattern is anchored at both ends: the text is fixed and nothing may follow the
            // number, but the number itself is left open.
            QVERIFY(h.aciklama().contains(QRegularExpression("^Cannot save the image\\. GDI\\+ Error:\\d+$")));
        }
    }

    void resimYoluSadeceRakam_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("rakam") << "125" << true;
        QTest::newRow("on bes") << "123456789012345" << true;
        // Fifteen digits are the most a code may have, so this is the first length that is
        // refused.
        QTest::newRow("on alti") << "1234567890123456" << false;
        QTest::newRow("bos") << "" << false;
        QTest::newRow("yol") << "../1" << false;
        QTest::newRow("harf") << "12a" << false;
    }
    void resimYoluSadeceRakam() {
        QFETCH(QString, kod);
        QFETCH(bool, gecerli);
        // A code that is not accepted gives an empty path instead of an error, so callers can
        // recognise it with isEmpty().
        QCOMPARE(!webcam::UyeResimYolu(kod).isEmpty(), gecerli);
    }
};

QTEST_MAIN(UyePenceresiTesti)
#include "tst_uyepenceresi.moc"

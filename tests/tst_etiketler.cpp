// The two barcode label windows, opened from the catalogue of the main window
// after a sign-in: the product they are given, the preview, the print read
// back from the report table, the prepared report's pages and its PDF (text
// and decoded barcodes), the designer start and the activity row.
#include "Oturum.h"
#include "shell/Form88.h"
#include "HazirRapor.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "products/EtiketBaski.h"
#include "products/Form21.h"

#include <Export.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

const QString kKod = QStringLiteral("8690123456789");

void urun(const QString &kodu, const QString &cinsi, const QString &satis) {
    Baglanti("urunler.db")
        .Calistir("insert into URUNLER(kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, "
                  "stok_uyari) values(?,?,'ADET','10',?,'5','2')",
                  {kodu, cinsi, satis});
}

// Two products; the catalogue lists them by name, so GÜL SUYU comes first.
Form21 *katalogAc() {
    urun(kKod, "ŞAMPUAN & KREM", "1234,5");
    urun("8690000000017", "GÜL SUYU", "15");
    UyeKarti::OturumAc()->Button16->click();
    Form21 *f = Pencereler::VarsaPencere<Form21>();
    // The company name the sign-in read from the settings.
    Oturum::FirmaAdiYaz(QStringLiteral("IŞIL GÜZELLİK"));
    if (f)
        f->ListView1->SeciliSatiriYap(f->ListView1->Bul(kKod));
    return f;
}

// The label window a catalogue command opened.
EtiketBaski *etiketAc(Form21 *f, const QString &komut) {
    if (auto *b = TestOrtam::Bul<QPushButton>(f, komut))
        b->click();
    else
        f->findChild<QAction *>(komut)->trigger();
    const auto &acilanlar = Servis::Test().modalGosterilenler;
    return acilanlar.isEmpty() ? nullptr : qobject_cast<EtiketBaski *>(acilanlar.constLast());
}

QList<QStringList> raporSatirlari() {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("FRData.db").Sec("select * from TABLO_GLR"))
        l << s.degerler();
    return l;
}

QStringList mesajlar() {
    QStringList l;
    for (const auto &m : Servis::Test().mesajlar)
        l << m.metin;
    return l;
}

int hareketSayisi(const QString &baslik) {
    return Baglanti("parola.db")
        .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?", {baslik})
        .toInt();
}

// The barcodes of the prepared report's PDF, rendered at 300 dpi as a
// printer would print them and read back by a decoder, one label at a time
// (the decoder reports equal codes of one picture once), page after page.
QStringList okunanBarkodlar(const TestOrtam &ortam, const QString &klasor) {
    const rapor::PreparedReport hazir = HazirRapor(ortam);
    const QString pdf = klasor + QStringLiteral("/etiket.pdf");
    rapor::exportPdf(hazir, pdf);
    ProgramCiktisi(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                pdf, klasor + QStringLiteral("/sayfa")});
    const QStringList sayfalar =
        QDir(klasor).entryList({QStringLiteral("sayfa*.png")}, QDir::Files, QDir::Name);
    if (sayfalar.size() != qsizetype(hazir.pages.size()))
        return {QStringLiteral("<%1 sayfa>").arg(sayfalar.size())};
    constexpr double kNokta = 300 / 25.4, kKenar = 3; // pixels a millimetre; white kept around the bars
    QStringList kirpilanlar;
    for (size_t s = 0; s < hazir.pages.size(); ++s) {
        const QImage sayfa(klasor + QLatin1Char('/') + sayfalar.at(qsizetype(s)));
        for (const auto &it : hazir.pages[s].items) {
            if (it.kind != rapor::Item::Kind::Bars)
                continue;
            const QRectF mm = it.rect.adjusted(-kKenar, -kKenar, kKenar, kKenar);
            const QRect px(QPoint(int(mm.left() * kNokta), int(mm.top() * kNokta)),
                           QPoint(int(mm.right() * kNokta), int(mm.bottom() * kNokta)));
            const QString ad = klasor + QStringLiteral("/kod-%1.png").arg(kirpilanlar.size(), 3, 10, QLatin1Char('0'));
            sayfa.copy(px).save(ad);
            kirpilanlar << ad;
        }
    }
    const QString cikti = ProgramCiktisi(QStringLiteral("zbarimg"),
                                         QStringList{QStringLiteral("-q"), QStringLiteral("--raw")} + kirpilanlar);
    return cikti.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class EtiketTesti : public QObject {
    Q_OBJECT

  private slots:
    // Each of the four commands opens its window with the selected product;
    // the preview and the print hold one row per label, the default number
    // of them, and two prints do not add up.
    void acilisVeBaski_data() {
        QTest::addColumn<QString>("komut");
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("fiyatEtiketi");
        QTest::addColumn<int>("adet");
        QTest::newRow("A4 düğmesi") << "Button5" << "Form46" << "A4 ETİKET BASKI" << "Label5" << 65;
        QTest::newRow("A4 menüsü") << "a4etiket" << "Form46" << "A4 ETİKET BASKI" << "Label5" << 65;
        QTest::newRow("etiket yazıcı düğmesi") << "Button8" << "Form47" << "BARKOD  ETİKET YAZICI" << "Label6" << 5;
        QTest::newRow("etiket yazıcı menüsü") << "etiketyazici" << "Form47" << "BARKOD  ETİKET YAZICI" << "Label6"
                                              << 5;
    }
    void acilisVeBaski() {
        QFETCH(QString, komut);
        QFETCH(QString, pencere);
        QFETCH(QString, baslik);
        QFETCH(QString, fiyatEtiketi);
        QFETCH(int, adet);
        TestOrtam ortam;
        Form21 *f = katalogAc();
        EtiketBaski *e = etiketAc(f, komut);
        QVERIFY(e);
        QCOMPARE(e->objectName(), pencere);
        QCOMPARE(e->windowTitle(), baslik);
        QCOMPARE(e->findChild<QLabel *>(fiyatEtiketi), e->Fiyat);
        QCOMPARE(e->Text1->text(), QString::number(adet));
        // The preview was built when the window was shown.
        const QStringList satir{kKod, "ŞAMPUAN & KREM", "1.234,50"};
        QCOMPARE(e->ListView1->SatirSayisi(), adet);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(e->ListView1->SutunMetinleri(c), QStringList(adet, satir[c]));

        for (int baski = 0; baski < 2; ++baski) {
            e->Button5->click();
            QCOMPARE(mesajlar(), QStringList());
            QCOMPARE(Servis::Test().baslatilanlar.size(), baski + 1);
            const QList<QStringList> satirlar = raporSatirlari();
            QCOMPARE(satirlar.size(), adet);
            for (const QStringList &s : satirlar)
                QCOMPARE(s, satir + QStringList(7, QString()));
        }
        // The price prints as the catalogue showed it, the company on each label.
        const QString yazi = HazirRaporMetni(ortam);
        QCOMPARE(yazi.count("1.234,50"), adet);
        QCOMPARE(yazi.count("IŞIL GÜZELLİK"), adet);
        QCOMPARE(yazi.count("ŞAMPUAN & KREM"), adet);

        // Closing writes the activity row with the caption.
        QCOMPARE(hareketSayisi(baslik), 0);
        QPointer<EtiketBaski> p(e);
        QTest::keyClick(e->Text1, Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(hareketSayisi(baslik), 1);
    }

    // The print rebuilds the preview from the box: a changed number prints at
    // once; 0 and an empty box print no labels yet still prepare and show the
    // report, without a message.
    void adetler_data() {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<int>("adet");
        QTest::newRow("sıfır") << "0" << 0;
        QTest::newRow("boş") << "" << 0;
        QTest::newRow("bir") << "1" << 1;
        QTest::newRow("değiştirilmiş") << "12" << 12;
    }
    void adetler() {
        QFETCH(QString, kutu);
        QFETCH(int, adet);
        TestOrtam ortam;
        EtiketBaski *e = etiketAc(katalogAc(), "Button8");
        QVERIFY(e);
        e->Text1->setText(kutu);
        // Typing alone does not rebuild the preview.
        QCOMPARE(e->ListView1->SatirSayisi(), 5);
        e->Button5->click();
        QCOMPARE(e->ListView1->SatirSayisi(), adet);
        QCOMPARE(mesajlar(), QStringList());
        QCOMPARE(raporSatirlari().size(), adet);
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(HazirRapor(ortam).pages.size(), size_t(qMax(adet, 1)));
    }

    // Only digits reach the number box, four at most.
    void adetKutusu() {
        TestOrtam ortam;
        EtiketBaski *e = etiketAc(katalogAc(), "Button5");
        QVERIFY(e);
        e->Text1->clear();
        QTest::keyClicks(e->Text1, "1a,-2. 34 5");
        QCOMPARE(e->Text1->text(), QString("1234"));
        QTest::keyClick(e->Text1, Qt::Key_Backspace);
        QCOMPARE(e->Text1->text(), QString("123"));
    }

    // A label grid on A4 (five across, thirteen down; a 66th label starts a
    // second page) and one label a page on the label printer; every barcode
    // of the rendered pages reads back as the product code.
    void barkodlar_data() {
        QTest::addColumn<QString>("komut");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("sira");
        QTest::newRow("A4 tam sayfa") << "Button5" << 65 << 1 << 5 << 13;
        QTest::newRow("A4 taşan") << "Button5" << 66 << 2 << 5 << 13;
        QTest::newRow("etiket yazıcı") << "Button8" << 3 << 3 << 1 << 1;
    }
    void barkodlar() {
        QFETCH(QString, komut);
        QFETCH(int, adet);
        QFETCH(int, sayfa);
        QFETCH(int, sutun);
        QFETCH(int, sira);
        TestOrtam ortam;
        EtiketBaski *e = etiketAc(katalogAc(), komut);
        QVERIFY(e);
        e->Text1->setText(QString::number(adet));
        e->Button5->click();
        QCOMPARE(mesajlar(), QStringList());
        const rapor::PreparedReport hazir = HazirRapor(ortam);
        QCOMPARE(hazir.pages.size(), size_t(sayfa));
        QSet<double> soller, ustler;
        int kodlar = 0;
        for (const auto &s : hazir.pages)
            for (const auto &it : s.items)
                if (it.kind == rapor::Item::Kind::Bars) {
                    soller.insert(it.rect.left());
                    ustler.insert(it.rect.top());
                    ++kodlar;
                }
        QCOMPARE(kodlar, adet);
        QCOMPARE(soller.size(), sutun);
        QCOMPARE(ustler.size(), sira);
        QTemporaryDir klasor;
        const QStringList okunan = okunanBarkodlar(ortam, klasor.path());
        QCOMPARE(okunan, QStringList(adet, kKod));
        if (const QString ekran = qEnvironmentVariable("VELMIRA_EKRAN"); !ekran.isEmpty()) {
            QFile::copy(klasor.filePath("sayfa-1.png"), ekran + "/" + komut + "-etiket.png");
            QFile::copy(klasor.filePath("sayfa-01.png"), ekran + "/" + komut + "-etiket.png");
            e->grab().save(ekran + "/" + komut + "-pencere.png");
        }
    }

    // A failing print step shows its error and ends the print: no preview
    // program is started with a sheet that lacks its barcodes.
    void bozukSablon() {
        TestOrtam ortam;
        QFile s(ortam.Dosya("argox.fr3"));
        QVERIFY(s.open(QIODevice::ReadOnly));
        QByteArray metin = s.readAll();
        s.close();
        metin.replace("BarCode1", "BarCode9");
        QVERIFY(!DosyaYaz(ortam.Dosya("argox.fr3"), metin).isEmpty());
        EtiketBaski *e = etiketAc(katalogAc(), "Button8");
        QVERIFY(e);
        e->Button5->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY2(mesajlar().constFirst().contains("BarCode1"), qPrintable(mesajlar().constFirst()));
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());
        // The next print starts clean once the template is whole again.
        metin.replace("BarCode9", "BarCode1");
        QVERIFY(!DosyaYaz(ortam.Dosya("argox.fr3"), metin).isEmpty());
        e->Button5->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(raporSatirlari().size(), 5);
    }

    // "TASARIM YAP" starts the designer of the program folder with the bare
    // template name, in the program folder, also when its path holds a
    // blank; a designer that cannot start says why.
    void tasarimci_data() {
        QTest::addColumn<QString>("komut");
        QTest::addColumn<QString>("sablon");
        QTest::addColumn<bool>("bosluklu");
        QTest::newRow("A4") << "Button5" << "a4_etiket.fr3" << false;
        QTest::newRow("etiket yazıcı") << "Button8" << "argox.fr3" << false;
        QTest::newRow("boşluklu klasör") << "Button5" << "a4_etiket.fr3" << true;
    }
    void tasarimci() {
        QFETCH(QString, komut);
        QFETCH(QString, sablon);
        QFETCH(bool, bosluklu);
        TestOrtam ortam;
        QTemporaryDir ust;
        QString klasor = ortam.Klasor();
        if (bosluklu) {
            Baglanti::HepsiniKapat();
            klasor = ust.filePath("Salon Programı");
            QVERIFY(QDir().mkpath(klasor));
            ProgramKlasoruKopyala(klasor);
            qputenv("VELMIRA_KLASOR", QFile::encodeName(klasor));
        }
        EtiketBaski *e = etiketAc(katalogAc(), komut);
        QVERIFY(e);
        e->Button3->click();
        QCOMPARE(mesajlar(), QStringList());
        QCOMPARE(Servis::Test().baslatilanlar, (QList<QStringList>{{klasor + "/Ordelin", sablon}}));
        QCOMPARE(Servis::Test().baslatmaKlasorleri, QStringList{klasor});

        Servis::Test().baslatmaHatasi = "execv: No such file or directory";
        e->Button3->click();
        QCOMPARE(mesajlar(), QStringList{"TASARIM PROGRAMI BAŞLATILAMADI:\n" + klasor +
                                         "/Ordelin\nexecv: No such file or directory"});
        QCOMPARE(Servis::Test().mesajlar.constLast().simge, Servis::Simge::Dur);
        Pencereler::HepsiniKaldir();
        Baglanti::HepsiniKapat();
    }
};

QTEST_MAIN(EtiketTesti)
#include "tst_etiketler.moc"

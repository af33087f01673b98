// The main window's member list driven as a user would: the four searches,
// colours and icons by balance, ages, column sorts, the photo preview, the
// pop-up menu and the spreadsheet export read back from the file.
#include "Araclar.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TabloOkumasi.h"
#include "TestOrtam.h"
#include "XlsxOku.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "Simgeler.h"
#include "members/cekirdek/UyeListesi.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QXmlStreamReader>
#include <QtTest>

#include <sqlite3.h>
#include <zip.h>

#include <memory>

namespace {

struct Uye {
    const char *kod, *ad, *cep, *email, *kayit, *dogum, *grup, *meslek, *adres;
    const char *bakiye; // nullptr: no balance stored
};

// Codes 12, 112, 120, 312 contain "12"; 21 and 7 do not.
const Uye kUyeler[] = {
    {"12", "AYŞE YILMAZ", "05321234567", "ayse@ornek.com", "03.05.1990", "01.01.1980", "VIP", "ÖĞRETMEN",
     "KADIKÖY İSTANBUL", "1.250,00"},
    {"112", "IŞIL KAYA", "05330000001", "", "01.01.2020", "15.05.1990", "GENEL", "DOKTOR",
     "ISTANBUL CAD. NO:5", "-15,00"},
    {"120", "ZEYNEP ÇELİK", "05330000002", "", "10.06.2021", "", "GENEL", "AVUKAT", "ANKARA", "0,00"},
    {"312", "=1+1 DENEME", "05330000003", "", "11.11.2011", "20.02.1975", "GENEL", "MİMAR", "İZMİR", "abc"},
    {"21", "O'NEIL ŞAHİN", "05330000004", "", "01.06.1990", "10.10.2000", "GENEL", "MEMUR", "BURSA",
     "205.1990,00"},
    {"7", "MERVE", "05330000005", "", "02.02.2002", "05.05.1985", "GENEL", "ESNAF", "ADANA", nullptr},
};

// The captions the list's columns carry, as the salon sees them.
const QStringList &basliklar() {
    static const QStringList b =
        QString::fromUtf8("ÜYE KODU|ÜYE ADI SOYADI|TC KİMLİK NO|EV TELEFONU|İŞ TELEFONU|CEP TELEFONU|E-POSTA|"
                          "KAYIT TARİHİ|DOĞUM TARİHİ|GRUP|MESLEK|ADRES|SON BAKİYESİ|YAŞI")
            .split('|');
    return b;
}

void uyeleriYaz() {
    Baglanti b("musteriler.db");
    for (const Uye &u : kUyeler)
        b.Calistir(
            "insert into KAYITLAR(manuel_kod, adisoyadi, ceptel, email, kayit_tarihi, dogum_tarihi, grup, "
            "meslek, adres, son_bakiye) values(?,?,?,?,?,?,?,?,?,?)",
            {u.kod, QString::fromUtf8(u.ad), u.cep, u.email, u.kayit, u.dogum, QString::fromUtf8(u.grup),
             QString::fromUtf8(u.meslek), QString::fromUtf8(u.adres),
             u.bakiye ? QVariant(QString::fromUtf8(u.bakiye)) : QVariant()});
}

// The main window shown, its list filled by its load; null (and the test
// failed) when it cannot be shown.
Form1 *pencere() {
    Form1 *f = Pencereler::Pencere<Form1>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(1400, 900);
    f->show();
    if (!QTest::qWaitForWindowExposed(f)) {
        QTest::qFail("the main window is not shown", __FILE__, __LINE__);
        return nullptr;
    }
    return f;
}

QStringList kodlar(Form1 *f) {
    return f->ListView1->SutunMetinleri(0);
}

// The row of a member code; fails the test when the list does not show it.
int satir(Form1 *f, const QString &kod) {
    const int r = f->ListView1->Bul(kod);
    if (r < 0)
        QTest::qFail(qPrintable("no row for member " + kod), __FILE__, __LINE__);
    return r;
}

// The members written, then read once through the program's own handle.
struct OkunanUyeler {
    TestOrtam ortam;
    Baglanti b = [] {
        uyeleriYaz();
        return Baglanti("musteriler.db");
    }();
    QDate bugun{2024, 6, 1};
    UyeListesi::Uyeler uyeler;
    OkunanUyeler() { uyeler.Oku(b, bugun); }
};

// Another program on the same file: a connection of its own.
class BaskaProgram {
  public:
    BaskaProgram() : db_(Baglanti::DosyaAc(Baglanti::Yol("musteriler.db"), Baglanti::AnahtarFor("musteriler.db"))) {}
    ~BaskaProgram() { sqlite3_close_v2(db_); }
    BaskaProgram(const BaskaProgram &) = delete;
    BaskaProgram &operator=(const BaskaProgram &) = delete;
    // Runs the statements; false (and a warning) when one fails.
    bool Yaz(const QString &sql) {
        char *hata = nullptr;
        const int r = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &hata);
        if (r != SQLITE_OK) qWarning("%s: %s", qPrintable(sql), hata);
        sqlite3_free(hata);
        return r == SQLITE_OK;
    }

  private:
    sqlite3 *db_;
};

// The rows and searches of `uyeler` are those of a whole new read.
void yeniOkumaIleAyni(UyeListesi::Uyeler &uyeler, Baglanti &b, const QDate &bugun) {
    UyeListesi::Uyeler yeni;
    yeni.Oku(b, bugun);
    QCOMPARE(uyeler.Sayi(), yeni.Sayi());
    for (int i = 0; i < yeni.Sayi(); ++i) {
        const ListeSatiri &x = uyeler.Satir(i), &y = yeni.Satir(i);
        QCOMPARE(x.blok.liste(), y.blok.liste());
        QCOMPARE(x.etiket.toString(), y.etiket.toString());
        QCOMPARE(x.renk, y.renk);
        QCOMPARE(x.simge, y.simge);
    }
    for (const QString &aranan : {QString("a"), QString("öğretmen"), QString("12"), QString("ç")})
        for (auto arama : {UyeListesi::Arama::Ad, UyeListesi::Arama::Kod, UyeListesi::Arama::Hepsi,
                           UyeListesi::Arama::Adres})
            QCOMPARE(uyeler.Ara(arama, aranan), yeni.Ara(arama, aranan));
}

// The log of changed members and its three triggers are all in the file.
bool gunlukVar(Baglanti &b) {
    return b.Deger("select count(*) from sqlite_master where name in "
                   "('UYE_DEGISIKLIKLERI', 'UYE_EKLENDI', 'UYE_DEGISTI', 'UYE_SILINDI')")
               .toInt() == 4;
}

// The file another program writes to: with the log; without it (made before
// the log was); without it and not writable by this program, or locked by
// the other program while the list reads; replaced by an older copy of
// itself; its log table dropped.
enum Dosya { Gunluklu, GunluksuzDosya, SaltOkunur, Kilitli, EskiKopya, GunlukSilinir };

const char *const kGunluguKaldir = "drop trigger UYE_EKLENDI; drop trigger UYE_DEGISTI; drop trigger UYE_SILINDI; "
                                   "drop table UYE_DEGISIKLIKLERI";

void basligaTikla(Form1 *f, int sutun) {
    QHeaderView *h = f->ListView1->header();
    f->ListView1->horizontalScrollBar()->setValue(h->sectionPosition(sutun - 1));
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(sutun - 1) + h->sectionSize(sutun - 1) / 2, h->height() / 2));
}

QImage resim(const QLabel *l) {
    return l->pixmap().toImage();
}

using XlsxOku::Sayfa;
Sayfa xlsxOku(const QString &yol) { return XlsxOku::Oku(yol); }

} // namespace

class UyeListesiTesti : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { KlasorSecici = nullptr; }

    void acilistaHerkesAdSirasinda() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        QCOMPARE(kodlar(f), QStringList({"312", "12", "112", "7", "21", "120"}));
        QCOMPARE(f->Label1->text(), QString("6"));
        QCOMPARE(f->Label2->text(), QString::fromUtf8("Üye Sayısı:"));
        QVERIFY(f->Option1->isChecked());
        QVERIFY(f->Text1->text().isEmpty());
        ListView *l = f->ListView1;
        QCOMPARE(l->SutunSayisi(), 14);
        QStringList basliklar;
        for (int c = 0; c < 14; ++c)
            basliklar << l->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(basliklar, ::basliklar());
        // Dates, balance and age stand on the right.
        for (int c = 0; c < 14; ++c) {
            const bool sag = c == 7 || c == 8 || c == 12 || c == 13;
            const auto hiza = Qt::Alignment(l->model()->index(0, c).data(Qt::TextAlignmentRole).toInt());
            QCOMPARE(bool(hiza & Qt::AlignRight), sag);
        }
        // The row carries the key as its tag and the columns in their places.
        const int ayse = satir(f, "12");
        QCOMPARE(l->Etiket(ayse).toString(),
                 Baglanti("musteriler.db").Deger("select kodu from KAYITLAR where manuel_kod = '12'"));
        QCOMPARE(l->Metin(ayse, 1), QString::fromUtf8("AYŞE YILMAZ"));
        QCOMPARE(l->Metin(ayse, 5), QString("05321234567"));
        QCOMPARE(l->Metin(ayse, 6), QString("ayse@ornek.com"));
        QCOMPARE(l->Metin(ayse, 7), QString("03.05.1990"));
        QCOMPARE(l->Metin(ayse, 8), QString("01.01.1980"));
        QCOMPARE(l->Metin(ayse, 11), QString::fromUtf8("KADIKÖY İSTANBUL"));
        QCOMPARE(l->Metin(ayse, 12), QString("1.250,00"));
        // What the view draws is what the accessors read.
        QCOMPARE(l->model()->index(ayse, 11).data().toString(), QString::fromUtf8("KADIKÖY İSTANBUL"));
        // Columns are fitted to their contents.
        const QFontMetrics fm(l->font());
        QVERIFY(l->columnWidth(11) >= fm.horizontalAdvance(QString::fromUtf8("KADIKÖY İSTANBUL")));
    }

    void aramalar_data() {
        QTest::addColumn<int>("secenek");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("kod 12 içerenler") << 3 << "12" << QStringList{"312", "12", "112", "120"};
        QTest::newRow("küçük harfle ad") << 1 << QString::fromUtf8("ayşe") << QStringList{"12"};
        QTest::newRow("ı ile ad") << 1 << QString::fromUtf8("ışıl") << QStringList{"112"};
        QTest::newRow("i büyük İ olur") << 4 << "istanbul" << QStringList{"12"};
        QTest::newRow("ı büyük I olur") << 4 << QString::fromUtf8("ıstanbul") << QStringList{"112"};
        QTest::newRow("ayraç tarihte, bakiyede asla") << 2 << "05.1990" << QStringList{"12", "112"};
        QTest::newRow("küçük harfli e-posta") << 2 << "ayse@ornek" << QStringList{"12"};
        QTest::newRow("meslek") << 2 << QString::fromUtf8("öğretmen") << QStringList{"12"};
        QTest::newRow("vip büyük VİP olur") << 2 << "vip" << QStringList{};
        QTest::newRow("tek boşluk boş değildir") << 1 << " " << QStringList{"312", "12", "112", "21", "120"};
        QTest::newRow("kesme işareti") << 1 << "o'ne" << QStringList{"21"};
        QTest::newRow("ad aramasında meslek yok") << 1 << QString::fromUtf8("öğretmen") << QStringList{};
        QTest::newRow("boş kutu herkesi listeler")
            << 3 << "" << QStringList{"312", "12", "112", "7", "21", "120"};
    }
    void aramalar() {
        QFETCH(int, secenek);
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        QRadioButton *r = TestOrtam::Bul<QRadioButton>(f, QString("Option%1").arg(secenek));
        QVERIFY(r);
        QTest::mouseClick(r, Qt::LeftButton);
        QVERIFY(r->isChecked());
        f->Text1->setText(metin);
        QTest::mouseClick(f->Button9, Qt::LeftButton);
        QCOMPARE(kodlar(f), beklenen);
        QCOMPARE(f->Label1->text(), QString::number(beklenen.size()));
        QCOMPARE(f->Text1->text(), metin);
        QCOMPARE(f->Text1->selectedText(), metin);
        // Every search tags the rows with their keys.
        Baglanti b("musteriler.db");
        for (int i = 0; i < f->ListView1->SatirSayisi(); ++i)
            QCOMPARE(f->ListView1->Etiket(i).toString(),
                     b.Deger("select kodu from KAYITLAR where manuel_kod = ?", {f->ListView1->Metin(i, 0)}));
        QVERIFY(Servis::Test().mesajlar.isEmpty());
    }

    void enterAramaYapar() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        f->activateWindow();
        f->Text1->setFocus();
        // Yellow while it has the focus.
        QTRY_VERIFY(f->Text1->styleSheet().contains("#ffff00"));
        QTest::keyClicks(f->Text1, "merve");
        QTest::keyClick(f->Text1, Qt::Key_Return);
        QCOMPARE(kodlar(f), QStringList({"7"}));
        // Enter in the list runs the search too: the search button is the default.
        f->Text1->setText("ay");
        f->ListView1->setFocus();
        QTRY_VERIFY(f->ListView1->hasFocus());
        QVERIFY(f->Text1->styleSheet().isEmpty());
        QTest::keyClick(f->ListView1, Qt::Key_Return);
        QCOMPARE(kodlar(f), QStringList({"12", "112"}));
    }

    void secenekDegisinceListeKalir() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        f->Text1->setText(QString::fromUtf8("öğretmen"));
        f->Button9->click();
        QCOMPARE(kodlar(f), QStringList());
        QTest::mouseClick(f->Option2, Qt::LeftButton);
        QCOMPARE(kodlar(f), QStringList());
        QCOMPARE(f->Text1->selectedText(), QString::fromUtf8("öğretmen"));
        // The refresh other windows call searches every column, whatever option is chosen.
        QTest::mouseClick(f->Option1, Qt::LeftButton);
        f->DetayliAra();
        QCOMPARE(kodlar(f), QStringList({"12"}));
        QVERIFY(f->Option1->isChecked());
        QCOMPARE(f->Text1->text(), QString::fromUtf8("öğretmen"));
    }

    void bakiyeRenkVeSimge_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("borçlu") << "12" << QColor(255, 0, 0);
        QTest::newRow("alacaklı") << "112" << QColor(0, 0, 192);
        QTest::newRow("sıfır") << "120" << QColor(0, 192, 0);
        QTest::newRow("okunmaz bakiye temiz sayılır") << "312" << QColor(0, 192, 0);
        QTest::newRow("bakiye yok") << "7" << QColor();
    }
    void bakiyeRenkVeSimge() {
        QFETCH(QString, kod);
        QFETCH(QColor, renk);
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        const int r = satir(f, kod);
        QVERIFY(r >= 0);
        // Read as the view draws it: the text colour of every cell and the icon.
        const QAbstractItemModel *m = f->ListView1->model();
        for (int c = 0; c < 14; ++c) {
            const QVariant on = m->index(r, c).data(Qt::ForegroundRole);
            QCOMPARE(on.isValid(), renk.isValid());
            if (renk.isValid())
                QCOMPARE(on.value<QBrush>().color(), renk);
        }
        const QIcon simge = m->index(r, 0).data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(simge.isNull(), !renk.isValid());
        if (renk.isValid()) {
            const QIcon beklenen = renk == QColor(255, 0, 0)   ? Simgeler::Borclu()
                                   : renk == QColor(0, 0, 192) ? Simgeler::Alacakli()
                                                               : Simgeler::Temiz();
            QCOMPARE(simge.pixmap(16, 16).toImage(), beklenen.pixmap(16, 16).toImage());
        }
    }

    void yaslar() {
        TestOrtam ortam;
        const QDate bugun = QDate::currentDate();
        {
            Baglanti b("musteriler.db");
            auto ekle = [&](const char *kod, const QString &dogum) {
                b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, dogum_tarihi, son_bakiye) "
                           "values(?,?,?,'0,00')",
                           {kod, QString("UYE %1").arg(kod), dogum});
            };
            ekle("1", Bicim::Tarih(bugun.addYears(-30)));
            ekle("2", Bicim::Tarih(bugun.addYears(-30).addDays(1)));
            ekle("3", Bicim::Tarih(bugun.addYears(-30).addDays(-1)));
            ekle("4", Bicim::Tarih(bugun.addDays(1)));
            ekle("5", "tarih değil");
            ekle("6", "");
        }
        Form1 *f = pencere();
        QVERIFY(f);
        QCOMPARE(f->ListView1->Metin(satir(f, "1"), 13), QString("30")); // the birthday itself
        QCOMPARE(f->ListView1->Metin(satir(f, "2"), 13), QString("29")); // tomorrow
        QCOMPARE(f->ListView1->Metin(satir(f, "3"), 13), QString("30"));
        QCOMPARE(f->ListView1->Metin(satir(f, "4"), 13), QString("-1"));
        QCOMPARE(f->ListView1->Metin(satir(f, "5"), 13), QString());
        QCOMPARE(f->ListView1->Metin(satir(f, "6"), 13), QString());
    }

    void yasHesabi_data() {
        QTest::addColumn<QString>("dogum");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("yas");
        QTest::newRow("365 gün, doğum günü") << "01.03.2000" << QDate(2001, 3, 1) << "1";
        QTest::newRow("doğum gününden önce") << "01.03.2000" << QDate(2001, 2, 28) << "0";
        QTest::newRow("30. yaşın arifesi") << "10.06.1990" << QDate(2020, 6, 9) << "29";
        QTest::newRow("30. doğum günü") << "10.06.1990" << QDate(2020, 6, 10) << "30";
        QTest::newRow("29 şubat, artık olmayan yıl") << "29.02.2000" << QDate(2001, 2, 28) << "0";
        QTest::newRow("29 şubat, 1 mart") << "29.02.2000" << QDate(2001, 3, 1) << "1";
        QTest::newRow("yarın doğacak") << "18.12.2026" << QDate(2026, 12, 17) << "-1";
    }
    void yasHesabi() {
        QFETCH(QString, dogum);
        QFETCH(QDate, bugun);
        QFETCH(QString, yas);
        QCOMPARE(UyeListesi::Yas(dogum, bugun), yas);
    }

    void aramaVeritabaniIleAyni_data() {
        QTest::addColumn<int>("arama");
        QTest::addColumn<QString>("metin");
        const int ad = int(UyeListesi::Arama::Ad), kod = int(UyeListesi::Arama::Kod),
                  hepsi = int(UyeListesi::Arama::Hepsi), adres = int(UyeListesi::Arama::Adres);
        const QString ayrac(QChar(0x1F));
        for (int a : {ad, kod, hepsi, adres}) {
            const QString k = QString::number(a);
            QTest::newRow(qPrintable(k + " ay")) << a << "ay";
            QTest::newRow(qPrintable(k + " 12")) << a << "12";
            QTest::newRow(qPrintable(k + " istanbul")) << a << "istanbul";
            QTest::newRow(qPrintable(k + " ı")) << a << QString::fromUtf8("ı");
            QTest::newRow(qPrintable(k + " boşluk")) << a << " ";
            QTest::newRow(qPrintable(k + " kesme")) << a << "o'n";
            QTest::newRow(qPrintable(k + " ayraç")) << a << ayrac;
            QTest::newRow(qPrintable(k + " sütunlar arası")) << a << "IL" + ayrac + "G";
            QTest::newRow(qPrintable(k + " boş")) << a << "";
        }
        QTest::newRow("tarih parçası") << hepsi << "05.1990";
        QTest::newRow("bakiye aranmaz") << hepsi << "1.250";
        QTest::newRow("küçük harfle saklanan") << hepsi << "ORNEK.COM";
        QTest::newRow("iki sütuna yayılan") << hepsi << "YILMAZ05";
    }
    void aramaVeritabaniIleAyni() {
        // The search in memory lists exactly the members the database's own
        // INSTR finds in the searched columns.
        QFETCH(int, arama);
        QFETCH(QString, metin);
        TestOrtam ortam;
        uyeleriYaz();
        Baglanti b("musteriler.db");
        // A column that holds the separator itself, and one that is NULL.
        b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, email, grup) values('40', ?, NULL, ?)",
                   {QString("NAIL") + QChar(0x1F) + "GEZ", QString("XIL") + QChar(0x1F) + "GY"});
        UyeListesi::Uyeler uyeler;
        uyeler.Oku(b, QDate(2024, 6, 1));
        QStringList bulunan;
        for (int i : uyeler.Ara(UyeListesi::Arama(arama), metin))
            bulunan << uyeler.Satir(i).Metin(0);

        QStringList sutunlar;
        switch (UyeListesi::Arama(arama)) {
        case UyeListesi::Arama::Ad:
            sutunlar = {"adisoyadi"};
            break;
        case UyeListesi::Arama::Kod:
            sutunlar = {"manuel_kod"};
            break;
        case UyeListesi::Arama::Adres:
            sutunlar = {"adres"};
            break;
        case UyeListesi::Arama::Hepsi:
            sutunlar = {"manuel_kod", "adisoyadi", "tckimlik", "evtel",   "istel",        "ceptel",
                        "email",      "grup",      "meslek",   "adres",   "kayit_tarihi", "dogum_tarihi"};
            break;
        }
        QStringList kosul;
        for (const QString &c : sutunlar)
            kosul << QString("INSTR(1, %1, ?1) > 0").arg(c);
        QStringList beklenen;
        const QString sql = "select manuel_kod from KAYITLAR" +
                            (metin.isEmpty() ? QString() : " where " + kosul.join(" or "));
        for (const Satir &k : b.Sec(sql, metin.isEmpty() ? QVariantList() : QVariantList{TurkceBuyukHarf(metin)}))
            beklenen << k.deger(0);
        bulunan.sort();
        beklenen.sort();
        QCOMPARE(bulunan, beklenen);
    }

    void tabloDegisinceYenidenOkunur() {
        TestOrtam ortam;
        uyeleriYaz();
        Baglanti b("musteriler.db");
        UyeListesi::Uyeler uyeler;
        const QDate bugun(2024, 6, 1);
        uyeler.Oku(b, bugun);
        QCOMPARE(uyeler.Sayi(), 6);
        // Unchanged: the rows read are kept as they are.
        const ListeSatiri *ilk = uyeler.Satirlar().constData();
        uyeler.Oku(b, bugun);
        QCOMPARE(uyeler.Satirlar().constData(), ilk);
        // A write through this program's own connection.
        b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi) values('50', 'ELLİ')");
        uyeler.Oku(b, bugun);
        QCOMPARE(uyeler.Sayi(), 7);
        // A write through another connection (another program on the file).
        QVERIFY(BaskaProgram().Yaz("update KAYITLAR set adisoyadi = 'AAA' where manuel_kod = '7'"));
        uyeler.Oku(b, bugun);
        QCOMPARE(uyeler.Satir(1).Metin(1), QString("AAA"));
        // The next day the ages are worked out again.
        const int ayse = [&] {
            for (int i = 0; i < uyeler.Sayi(); ++i)
                if (uyeler.Satir(i).Metin(0) == "12")
                    return i;
            return -1;
        }();
        QVERIFY(ayse >= 0);
        QCOMPARE(uyeler.Satir(ayse).Metin(13), QString("44"));
        uyeler.Oku(b, QDate(2025, 6, 1));
        QCOMPARE(uyeler.Satir(ayse).Metin(13), QString("45"));
        // A read that fails holds no member and reads again the next time.
        b.Calistir("alter table KAYITLAR rename to KAYITLAR_ESKI");
        bool hata = false;
        try {
            uyeler.Oku(b, bugun);
        } catch (const VeriHatasi &) {
            hata = true;
        }
        QVERIFY(hata);
        QCOMPARE(uyeler.Sayi(), 0);
        b.Calistir("alter table KAYITLAR_ESKI rename to KAYITLAR");
        uyeler.Oku(b, bugun);
        QCOMPARE(uyeler.Sayi(), 7);
    }

    // After this program's own writes only the members they touched are read
    // again; the rows and the searches must be what a whole new read gives.
    void kendiYazdiklariYerindeOkunur_data() {
        QTest::addColumn<QStringList>("yazilanlar");
        QTest::addColumn<bool>("degisir"); // the rows change (or are read again)
        QTest::newRow("ad değişir, sırası değişir")
            << QStringList{"update KAYITLAR set adisoyadi = 'ÇAĞLA' where manuel_kod = '120'"} << true;
        QTest::newRow("bakiye ve yaş")
            << QStringList{"update KAYITLAR set son_bakiye = '-5,00', dogum_tarihi = '01.06.2000' where manuel_kod = '7'"} << true;
        QTest::newRow("yeni üye, aynı adla")
            << QStringList{"insert into KAYITLAR(manuel_kod, adisoyadi) values('50', 'AYŞE YILMAZ')"} << true;
        QTest::newRow("adsız üye") << QStringList{"insert into KAYITLAR(manuel_kod) values('51')"} << true;
        QTest::newRow("silinen üye") << QStringList{"delete from KAYITLAR where manuel_kod = '112'"} << true;
        QTest::newRow("hepsi silinir") << QStringList{"delete from KAYITLAR"} << true;
        QTest::newRow("birkaç yazım, biri geri alınır")
            << QStringList{"update KAYITLAR set adisoyadi = 'ZZZ' where manuel_kod = '12'",
                           "begin", "update KAYITLAR set adisoyadi = 'AAA' where manuel_kod = '21'", "rollback",
                           "insert into KAYITLAR(manuel_kod, adisoyadi, meslek) values('52', 'BORA', 'ÖĞRETMEN')"} << true;
        QTest::newRow("başka tablo") << QStringList{"update EMAIL set smtp = 'x'"} << false;
        QTest::newRow("tablo yapısı") << QStringList{"alter table KAYITLAR add column yeni TEXT"} << true;
    }
    void kendiYazdiklariYerindeOkunur() {
        QFETCH(QStringList, yazilanlar);
        OkunanUyeler o;
        Baglanti &b = o.b;
        UyeListesi::Uyeler &uyeler = o.uyeler;
        const QDate bugun = o.bugun;
        uyeler.Ara(UyeListesi::Arama::Hepsi, "a"); // the search texts are made
        const quint64 once = uyeler.Degisim();
        for (const QString &sql : yazilanlar)
            b.Calistir(sql);
        uyeler.Oku(b, bugun);
        yeniOkumaIleAyni(uyeler, b, bugun);
        if (QTest::currentTestFailed())
            return;
        // Whether the rows changed is told to whoever keeps what it worked out of them.
        QFETCH(bool, degisir);
        QCOMPARE(uyeler.Degisim() != once, degisir);
    }

    void yalnizDegisenUyeOkunur() {
        OkunanUyeler o;
        Baglanti &b = o.b;
        UyeListesi::Uyeler &uyeler = o.uyeler;
        const QDate bugun = o.bugun;
        const auto blokYeri = [&](const QString &kod) -> const QChar * {
            for (int i = 0; i < uyeler.Sayi(); ++i)
                if (uyeler.Satir(i).Metin(0) == kod)
                    return uyeler.Satir(i).blok.gorunum(0).data();
            return nullptr;
        };
        const QChar *ayse = blokYeri("12"), *merve = blokYeri("7");
        b.Calistir("update KAYITLAR set adisoyadi = 'MERVE ÖZ' where manuel_kod = '7'");
        uyeler.Oku(b, bugun);
        // The untouched member's row is the one read before; the changed one is new.
        QCOMPARE(blokYeri("12"), ayse);
        QVERIFY(blokYeri("7") != merve);

        // Another program's write too: the file's log names the member.
        BaskaProgram baska;
        QVERIFY(baska.Yaz("update KAYITLAR set adisoyadi = 'MERVE' where manuel_kod = '7'"));
        uyeler.Oku(b, bugun);
        QCOMPARE(blokYeri("12"), ayse);
        QCOMPARE(uyeler.Sayi(), 6);
        // A log that no longer holds the place of the last read (emptied, or
        // more changes than it keeps) cannot tell: all is read again.
        QVERIFY(baska.Yaz("delete from UYE_DEGISIKLIKLERI; "
                          "update KAYITLAR set adisoyadi = 'MERVE ÖZ' where manuel_kod = '7'"));
        uyeler.Oku(b, bugun);
        QVERIFY(blokYeri("12") != ayse);
        QCOMPARE(uyeler.Sayi(), 6);
        QVERIFY(blokYeri("7"));
    }

    // After another program wrote to the file, the list reads again what the
    // file's log names, or everything when the log cannot tell; either way
    // the rows and the searches are those of a whole new read.
    void baskasininYazdiklari_data() {
        QTest::addColumn<int>("dosya");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("gunlukKalir"); // the file has the log afterwards
        const QString ad = "update KAYITLAR set adisoyadi = 'ÇAĞLA' where manuel_kod = '120'";
        QTest::newRow("yeni üye") << int(Gunluklu)
                                  << "insert into KAYITLAR(manuel_kod, adisoyadi, meslek) values('50', 'AYŞE "
                                     "YILMAZ', 'ÖĞRETMEN')"
                                  << true;
        QTest::newRow("ad değişir") << int(Gunluklu) << ad << true;
        QTest::newRow("bakiye") << int(Gunluklu) << "update KAYITLAR set son_bakiye = '-5,00' where manuel_kod = '7'"
                                << true;
        QTest::newRow("silinen üye") << int(Gunluklu) << "delete from KAYITLAR where manuel_kod = '112'" << true;
        QTest::newRow("hepsi silinir") << int(Gunluklu) << "delete from KAYITLAR" << true;
        QTest::newRow("anahtar değişir")
            << int(Gunluklu) << "update KAYITLAR set kodu = 900, adisoyadi = 'ZEKİ' where manuel_kod = '12'" << true;
        const QString cok = "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                            "insert into KAYITLAR(manuel_kod, adisoyadi) select 'Y' || i, 'YENİ ' || i from n";
        QTest::newRow("okunandan çok üye") << int(Gunluklu) << cok.arg(600) << true;
        QTest::newRow("günlüğün tuttuğundan çok") << int(Gunluklu) << cok.arg(1100) << true;
        QTest::newRow("dosya eski kopyasıyla değişir") << int(EskiKopya) << ad << true;
        QTest::newRow("günlük silinir") << int(GunlukSilinir) << ad << true;
        QTest::newRow("günlüksüz dosya günlük alır") << int(GunluksuzDosya) << ad << true;
        QTest::newRow("salt okunur günlüksüz dosya") << int(SaltOkunur) << ad << false;
        QTest::newRow("kilitli günlüksüz dosya") << int(Kilitli) << ad << true;
    }
    void baskasininYazdiklari() {
        QFETCH(int, dosya);
        QFETCH(QString, yazilan);
        TestOrtam ortam;
        uyeleriYaz();
        const QDate bugun(2024, 6, 1);
        auto baska = std::make_unique<BaskaProgram>();
        if (dosya == GunluksuzDosya || dosya == SaltOkunur || dosya == Kilitli)
            QVERIFY(baska->Yaz(kGunluguKaldir));
        // A file this program may not write (the log cannot be made).
        if (dosya == SaltOkunur)
            Baglanti("musteriler.db").Calistir("PRAGMA query_only = 1");
        // Another program is in the middle of a write while the list reads.
        if (dosya == Kilitli)
            QVERIFY(baska->Yaz("begin immediate"));
        UyeListesi::Uyeler uyeler;
        {
            Baglanti b("musteriler.db");
            uyeler.Oku(b, bugun);
        }
        uyeler.Ara(UyeListesi::Arama::Hepsi, "a"); // the search texts are made
        if (dosya == Kilitli)
            QVERIFY(baska->Yaz("commit"));
        if (dosya == EskiKopya) {
            // A copy of the file as read; a write read by the list; then the
            // copy put back (a restored backup) and a different write in the
            // same place of the log.
            const QString yol = Baglanti::Yol("musteriler.db"), kopya = yol + ".eski";
            QVERIFY(QFile::copy(yol, kopya));
            QVERIFY(baska->Yaz("update KAYITLAR set adisoyadi = 'AAA' where manuel_kod = '21'"));
            Baglanti b("musteriler.db");
            uyeler.Oku(b, bugun);
            baska.reset();
            Baglanti::HepsiniKapat();
            QVERIFY(QFile::remove(yol));
            QVERIFY(QFile::rename(kopya, yol));
            baska = std::make_unique<BaskaProgram>();
        }
        if (dosya == GunlukSilinir) {
            // The list makes the log again at its next read, and writes are
            // logged again (once the other program has read the new structure:
            // until then the engine compiles its triggers without the table).
            QVERIFY(baska->Yaz("drop table UYE_DEGISIKLIKLERI"));
            Baglanti b("musteriler.db");
            uyeler.Oku(b, bugun);
            QVERIFY(baska->Yaz("select count(*) from KAYITLAR"));
        }
        QVERIFY(baska->Yaz(yazilan));
        Baglanti b("musteriler.db");
        uyeler.Oku(b, bugun);
        yeniOkumaIleAyni(uyeler, b, bugun);
        if (QTest::currentTestFailed())
            return;
        QFETCH(bool, gunlukKalir);
        QCOMPARE(gunlukVar(b), gunlukKalir);
    }

    void baskaPencereninKaydiListede() {
        // The list shows what was written since the last fill, also by a
        // search that finds nothing new in the box.
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        f->Text1->setText("ayla");
        f->Button9->click();
        QCOMPARE(kodlar(f), QStringList());
        Baglanti("musteriler.db").Calistir("update KAYITLAR set adisoyadi = 'AYLA KAYA' where manuel_kod = '7'");
        f->Button9->click();
        QCOMPARE(kodlar(f), QStringList({"7"}));
        QCOMPARE(f->ListView1->Metin(0, 1), QString("AYLA KAYA"));
    }

    void sutunSiralama_data() {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QStringList>("azalan");
        QTest::newRow("üye kodu sayı") << 1 << QStringList{"312", "120", "112", "21", "12", "7"};
        QTest::newRow("ad metin") << 2 << QStringList{"120", "21", "7", "112", "12", "312"};
        QTest::newRow("doğum tarihi") << 9 << QStringList{"21", "112", "7", "12", "312", "120"};
        QTest::newRow("kayıt tarihi") << 8 << QStringList{"120", "112", "312", "7", "21", "12"};
        QTest::newRow("yaş sayı") << 14 << QStringList{"312", "12", "7", "112", "21", "120"};
    }
    void sutunSiralama() {
        QFETCH(int, sutun);
        QFETCH(QStringList, azalan);
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        basligaTikla(f, sutun);
        QCOMPARE(kodlar(f), azalan);
        basligaTikla(f, sutun);
        QStringList artan = azalan;
        std::reverse(artan.begin(), artan.end());
        QCOMPARE(kodlar(f), artan);
    }

    void siralanmayanSutunlar() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        const QStringList ilk = kodlar(f);
        for (int s : {3, 4, 5, 6, 7, 13}) {
            basligaTikla(f, s);
            QCOMPARE(kodlar(f), ilk);
        }
        // Those clicks did not flip the direction: the next sort still starts descending.
        basligaTikla(f, 1);
        QCOMPARE(kodlar(f).first(), QString("312"));
        // A new fill shows the query's order again.
        f->Button9->click();
        QCOMPARE(kodlar(f), ilk);
    }

    void fotografOnizleme() {
        TestOrtam ortam;
        uyeleriYaz();
        QDir(ortam.Klasor()).mkdir("myPic");
        QImage foto(60, 80, QImage::Format_RGB32);
        foto.fill(Qt::red);
        QVERIFY(foto.save(ortam.Dosya("myPic/Pic12.jpg"), "JPG", 80));
        Form1 *f = pencere();
        QVERIFY(f);
        const QImage yer = Simgeler::FotografYok(f->Image3->size()).toImage();
        QCOMPARE(resim(f->Image3), yer);
        auto tikla = [&](const QString &kod) {
            const int r = satir(f, kod);
            QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {},
                              f->ListView1->SatirDikdortgeni(r).center());
            QCOMPARE(f->ListView1->SeciliSatir(), r);
        };
        tikla("12");
        const QImage goster = resim(f->Image3);
        QVERIFY(goster != yer);
        const QColor orta = goster.pixelColor(goster.width() / 2, goster.height() / 2);
        QVERIFY(orta.red() > 200 && orta.green() < 60);
        // A member without a photo shows the placeholder, not the previous photo.
        tikla("7");
        QCOMPARE(resim(f->Image3), yer);
        // The frame's close picture hides the frame.
        QVERIFY(f->Frame1->isVisible());
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QVERIFY(!f->Frame1->isVisible());
    }

    void acilirMenu() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        ListView *l = f->ListView1;
        l->SeciliSatiriYap(0);
        // A right press below the last row opens nothing and keeps the selection.
        const QPoint bos(20, l->viewport()->height() - 5);
        QCOMPARE(l->SatirAt(bos), -1);
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, bos);
        QCOMPARE(l->SeciliSatir(), 0);
        QVERIFY(l->SatirSeciliMi(0));
        QVERIFY(!f->uyeislemleri->isVisible());
        // On a row it selects that row and opens the member menu.
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, l->SatirDikdortgeni(2).center());
        QCOMPARE(l->SeciliSatir(), 2);
        QVERIFY(l->SatirSeciliMi(2));
        QVERIFY(!l->SatirSeciliMi(0));
        QTRY_VERIFY(f->uyeislemleri->isVisible());
        QStringList ogeler;
        for (QAction *a : f->uyeislemleri->actions())
            ogeler << a->objectName();
        QCOMPARE(ogeler, QStringList({"uyeekle", "uyeduzenle", "uyesil2", "uyekarti2"}));
        f->uyeislemleri->hide();
    }

    void kapaliListeMenuAcmaz() {
        // A user without the member-card right gets a disabled list: a right
        // press neither selects a row nor opens the member menu.
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        ListView *l = f->ListView1;
        l->SeciliSatiriYap(0);
        l->setEnabled(false);
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, l->SatirDikdortgeni(2).center());
        QTest::qWait(50);
        QVERIFY(!f->uyeislemleri->isVisible());
        QCOMPARE(l->SeciliSatir(), 0);
    }

    void ciftTiklamaUyeKarti() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        QSignalSpy kart(f->Button7, &QPushButton::clicked);
        QTest::mouseClick(f->ListView1->viewport(), Qt::LeftButton, {},
                          f->ListView1->SatirDikdortgeni(satir(f, "21")).center());
        QTest::mouseDClick(f->ListView1->viewport(), Qt::LeftButton, {},
                           f->ListView1->SatirDikdortgeni(satir(f, "21")).center());
        QCOMPARE(kart.count(), 1);
        QCOMPARE(f->ListView1->Metin(f->ListView1->SeciliSatir(), 0), QString("21"));
    }

    void aktarimIptal() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        KlasorSecici = [](const QString &, const QString &) { return QString(); };
        f->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin, QString::fromUtf8("İŞLEM İPTAL EDİLDİ"));
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Bilgi);
    }

    void aktarimHucreleri() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        QTemporaryDir hedef;
        const QString yol = hedef.path() + "/ExcelDokum.xlsx";
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski dosya");
        }
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        f->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin,
                 QString::fromUtf8("AKTARIM İŞLEMİ TAMAMLANDI\nHEDEF:") + QDir::toNativeSeparators(yol));
        const Sayfa s = xlsxOku(yol);
        QCOMPARE(s.ad, QString("Sayfa1"));
        QVERIFY(!s.formulVar);
        const QStringList harfler = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"};
        for (int c = 0; c < 14; ++c)
            QCOMPARE(s.hucreler.value(harfler[c] + "1"), basliklar()[c]);
        // Every cell as the list shows it, row by row.
        QCOMPARE(f->ListView1->SatirSayisi(), 6);
        for (int r = 0; r < f->ListView1->SatirSayisi(); ++r)
            for (int c = 0; c < 14; ++c)
                QCOMPARE(s.hucreler.value(harfler[c] + QString::number(r + 2)), f->ListView1->Metin(r, c));
        QCOMPARE(s.hucreler.value("B2"), QString("=1+1 DENEME"));
        QCOMPARE(s.hucreler.value("F3"), QString("05321234567"));
        QCOMPARE(s.hucreler.value("M3"), QString("1.250,00"));
        QVERIFY(!s.hucreler.contains("A8"));
    }

    void aktarimYazilamazsaBasariDenmez() {
        TestOrtam ortam;
        uyeleriYaz();
        Form1 *f = pencere();
        QVERIFY(f);
        QTemporaryDir hedef;
        // A folder stands where the file should go: nothing can be written.
        QVERIFY(QDir(hedef.path()).mkdir("ExcelDokum.xlsx"));
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        f->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY(!Servis::Test().mesajlar[0].metin.contains(QString::fromUtf8("TAMAMLANDI")));
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Dur);
    }

    // A cell the spreadsheet cannot hold (an address over its 32767
    // characters) is named, and no success is shown; the rest is written.
    void aktarimHucreYazilamazsaSoylenir() {
        TestOrtam ortam;
        uyeleriYaz();
        Baglanti("musteriler.db").Calistir("update KAYITLAR set adres = ? where manuel_kod = ?",
                                           {QString(40000, QLatin1Char('A')), QString::fromUtf8(kUyeler[0].kod)});
        Form1 *f = pencere();
        QVERIFY(f);
        const int satir = f->ListView1->Bul(QString::fromUtf8(kUyeler[0].kod));
        QVERIFY(satir >= 0);
        int sutun = -1;
        for (int c = 0; c < f->ListView1->SutunSayisi(); ++c)
            if (f->ListView1->Metin(satir, c).size() == 40000)
                sutun = c;
        QVERIFY(sutun >= 0);
        const QString hucre = QString(QChar(u'A' + sutun)) + QString::number(satir + 2);
        QTemporaryDir hedef;
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        f->Button1->click();
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        const QString metin = Servis::Test().mesajlar[0].metin;
        QVERIFY2(!metin.contains(QString::fromUtf8("TAMAMLANDI")), qPrintable(metin));
        QVERIFY2(metin.contains("1 hücre yazılamadı") && metin.contains(hucre + " ("), qPrintable(metin));
        QCOMPARE(Servis::Test().mesajlar[0].simge, Servis::Simge::Dur);
        const Sayfa s = xlsxOku(hedef.path() + "/ExcelDokum.xlsx");
        QVERIFY(!s.hucreler.contains(hucre));
        QCOMPARE(s.hucreler.value("A1"), QString::fromUtf8("ÜYE KODU"));
    }

    // Balances and ages go in as numbers, shown as the list shows them,
    // which LibreOffice sums to the kuruş; the codes ("0012" among them),
    // the phone columns (each with a leading zero somewhere) and the dates
    // are text whole, exactly as listed.
    void aktarimSayilari() {
        TestOrtam ortam;
        // code, name, home, work and mobile phone, birth date, balance
        const QList<QStringList> uyeler = {
            {"0012", "AYŞE YILMAZ", "02161234567", "", "05321234567", "01.01.1980", "1.234,50"},
            {"17", "BURCU ŞEN", "", "2121234567", "05551112233", "15.05.1990", "-3,50"},
            {"1017", "CEREN AK", "", "02127654321", "", "10.06.2001", "0,00"},
            {"2048", "=1+1 DENEME", "2161112233", "", "05330000002", "", "250,00"}};
        for (const QStringList &u : uyeler)
            Baglanti("musteriler.db")
                .Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, evtel, istel, ceptel, kayit_tarihi, "
                          "dogum_tarihi, son_bakiye) values(?,?,?,?,?,'01.03.2024',?,?)",
                          {u[0], u[1], u[2], u[3], u[4], u[5], u[6]});
        Form1 *f = pencere();
        QVERIFY(f);
        QTemporaryDir hedef;
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        f->Button1->click();
        const QString yol = hedef.path() + "/ExcelDokum.xlsx";
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().mesajlar[0].metin,
                 QString::fromUtf8("AKTARIM İŞLEMİ TAMAMLANDI\nHEDEF:") + QDir::toNativeSeparators(yol));

        const int bakiye = 12, yas = 13;
        QCOMPARE(f->ListView1->SatirSayisi(), int(uyeler.size()));
        TabloOkumasi::LibreOfficeOkumasi okuma;
        const QString fark = TabloOkumasi::listeDokumunuDenetle(yol, f->ListView1, {bakiye, yas}, &okuma);
        QVERIFY2(fark.isEmpty(), qPrintable(fark));
        QCOMPARE(okuma.toplamlar.value("M"), 1481.0);
        int yaslar = 0;
        for (const QString &y : f->ListView1->SutunMetinleri(yas))
            yaslar += y.toInt();
        QCOMPARE(okuma.toplamlar.value("N"), double(yaslar));
        for (const char *yazilar : {"A", "D", "E", "F"})
            QCOMPARE(okuma.toplamlar.value(yazilar), 0.0);
    }

    void bosListeAktarimi() {
        TestOrtam ortam;
        Form1 *f = pencere();
        QVERIFY(f);
        QCOMPARE(f->ListView1->SatirSayisi(), 0);
        QTemporaryDir hedef;
        KlasorSecici = [&](const QString &, const QString &) { return hedef.path(); };
        f->Button1->click();
        QVERIFY(Servis::Test().mesajlar[0].metin.startsWith(QString::fromUtf8("AKTARIM İŞLEMİ TAMAMLANDI")));
        const Sayfa s = xlsxOku(hedef.path() + "/ExcelDokum.xlsx");
        QCOMPARE(s.hucreler.size(), 14);
        QCOMPARE(s.hucreler.value("A1"), QString::fromUtf8("ÜYE KODU"));
        QCOMPARE(s.hucreler.value("N1"), QString::fromUtf8("YAŞI"));
    }
};

QTEST_MAIN(UyeListesiTesti)
#include "tst_uyelistesi.moc"

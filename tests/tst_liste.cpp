// The list component: the Turkish and natural sort keys against the
// comparisons they stand for, a row's texts, the model's fill, ticks, sorts
// and reads, and the list view driven in a window with the mouse and the
// keyboard (ticks, colours, icons, header sorts, the menu, double clicks).
#include "Araclar.h"
#include "ListView.h"
#include "Pencere.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "cekirdek/ListeModeli.h"
#include "cekirdek/Paralel.h"
#include "cekirdek/Siralama.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QHeaderView>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

int isaret(int x) { return (x > 0) - (x < 0); }

// Texts that put the orders to the test: Turkish letters in both cases,
// digit runs, extensions and paths, marks, the empty text, characters beyond
// Latin and the rare ones that take the long form of a key.
QStringList zorMetinler() {
    return {QString(),
            "",
            "A",
            "a",
            QString::fromUtf8("ı"),
            "I",
            QString::fromUtf8("İ"),
            "i",
            QString::fromUtf8("ÇAĞLA"),
            "CAN",
            QString::fromUtf8("çağla"),
            QString::fromUtf8("ŞULE"),
            "SERA",
            QString::fromUtf8("ÖZ"),
            "OZ",
            QString::fromUtf8("ÜMRAN"),
            "UMUT",
            "Oda 2",
            "Oda 10",
            "oda 02",
            "A9",
            "A10",
            "007",
            "7",
            "a.txt",
            "b.doc",
            "rapor",
            "12.05.2024",
            "31.12.2023",
            "x\\y.z",
            "a.b/c",
            "a\\b.c/d",
            "a.b c",
            "a.b  c",
            "a.b \x01",
            "a.b ",
            "a. ",
            "a.\x01",
            QString::fromUtf8("a.b Ω"),
            "A99999999",
            "A123456789",
            "A0123456789",
            "A1234567890",
            "A000000000000",
            "A0",
            "[not]",
            "_alt",
            "{x}",
            "~",
            "@",
            QString::fromUtf8("ß"),
            QString::fromUtf8("é"),
            QString::fromUtf8("Ω"),
            QString::fromUtf8("Ж"),
            QString(QChar(0xFF21)), // fullwidth A: the long form of a key
            QString(QChar(0xFFFD)),
            QString::fromUtf8("AYŞE YILMAZ"),
            QString::fromUtf8("ayşe yılmaz"),
            QString::fromUtf8("AYŞE YILMAZ 2")};
}

// 300 texts of up to `enUzun` characters drawn from `harfler`.
QStringList rastgeleMetinler(quint32 tohum, int enUzun, const QString &harfler) {
    QRandomGenerator r(tohum);
    QStringList metinler;
    for (int i = 0; i < 300; ++i) {
        QString s;
        for (int k = r.bounded(0, enUzun + 1); k > 0; --k)
            s += harfler.at(r.bounded(int(harfler.size())));
        metinler << s;
    }
    return metinler;
}

// A window of the program with one list, as a list window is made.
class ListePenceresi : public Pencere {
  public:
    ListePenceresi() {
        ListView1 = Yap(new ListView, "ListView1");
        ListView1->setGeometry(5, 5, 590, 300);
        menu = new QMenu(this);
        menu->addAction(QStringLiteral("Sil"));
        resize(600, 320);
    }
    ListView *ListView1;
    QMenu *menu;
};

QIcon renkliSimge(const QColor &renk) {
    QPixmap p(16, 16);
    p.fill(renk);
    return QIcon(p);
}

} // namespace

class ListeTesti : public QObject {
    Q_OBJECT

  private slots:
    // ---- keys ----

    void turkceAnahtarKarsilastirmaGibi() {
        // Keys compared byte by byte order texts as TurkceKarsilastir does:
        // every pair of hard texts, and random texts over the same characters.
        // Ω, U+3EFF and U+3F00 (the last two-byte and the first three-byte
        // key) and a fullwidth A stand for the longer keys.
        const QStringList metinler =
            zorMetinler() + rastgeleMetinler(13, 6,
                                             QString::fromUtf8("aAıIiİçÇğĞşŞöÖüÜ09 .-_~") + QChar(0x3A9) +
                                                 QChar(0x3EFF) + QChar(0x3F00) + QChar(0xFF21));
        for (const QString &a : metinler)
            for (const QString &b : metinler) {
                const int anahtar = isaret(TurkceSiraAnahtari(a).compare(TurkceSiraAnahtari(b)));
                if (anahtar != isaret(TurkceKarsilastir(a, b)))
                    QFAIL(qPrintable(QString("'%1' / '%2'").arg(a, b)));
            }
    }

    void dogalAnahtarKarsilastirmaGibi() {
        // Keys of one column give the natural order pair by pair, and equal
        // texts (by the order) equal keys: the hard texts, and random ones
        // mixing digit runs, extensions, blanks and characters below a blank.
        const QStringList metinler =
            zorMetinler() +
            rastgeleMetinler(17, 8, QString::fromUtf8("aİı0019 . /\\\x01") + QChar(0x3A9) + QChar(0xFF21));
        const SiraAnahtarlari anahtar(MetinSirasi, metinler.size(),
                                      [&](qsizetype i) { return QStringView(metinler.at(i)); });
        for (int a = 0; a < metinler.size(); ++a)
            for (int b = 0; b < metinler.size(); ++b)
                if (isaret(anahtar.Karsilastir(a, b)) != isaret(DogalKarsilastir(metinler[a], metinler[b])))
                    QFAIL(qPrintable(QString("'%1' / '%2'").arg(metinler[a], metinler[b])));
    }

    void metinSiralamasiKarsilastirmaGibi() {
        // A text column sorts as a stable sort by Karsilastir would, both
        // ways and from any order: texts that share long beginnings, that
        // begin one another, equal ones and empty ones.
        QStringList metinler = zorMetinler();
        QRandomGenerator r(7);
        const QStringList parcalar = {"GÜL SOK. NO:", "GÜL SOK. NO:1", "MODA CAD. NO:12 D:", "", "İ", "ı", "a"};
        for (int i = 0; i < 400; ++i) {
            QString s = "KADIKÖY MAH. ";
            for (int k = r.bounded(0, 4); k > 0; --k)
                s += parcalar.at(r.bounded(int(parcalar.size()))) + QString::number(r.bounded(0, 30));
            metinler << s << s.left(r.bounded(0, int(s.size()) + 1));
        }
        const SiraAnahtarlari anahtar(MetinSirasi, metinler.size(),
                                      [&](qsizetype i) { return QStringView(metinler.at(i)); });
        std::vector<int> karisik(size_t(metinler.size()));
        std::iota(karisik.begin(), karisik.end(), 0);
        std::shuffle(karisik.begin(), karisik.end(), r);
        for (const std::vector<int> &bas : {std::vector<int>(), karisik})
            for (bool azalan : {false, true}) {
                std::vector<int> beklenen = bas;
                if (beklenen.empty()) {
                    beklenen.resize(karisik.size());
                    std::iota(beklenen.begin(), beklenen.end(), 0);
                }
                std::stable_sort(beklenen.begin(), beklenen.end(), [&](int a, int b) {
                    const int k = anahtar.Karsilastir(a, b);
                    return azalan ? k > 0 : k < 0;
                });
                QVERIFY(SiralamaYap(anahtar, azalan, bas) == beklenen);
            }
    }

    void sayiVeTarihAnahtarlari_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QStringList>("metinler");
        QTest::addColumn<QList<int>>("artan");
        QTest::newRow("sayı") << int(SayiSirasi)
                              << QStringList{"1.234,50", "999,99", "", "abc", "-3", "10,20", "10,2", "0", "-0,00",
                                             "-1.234,50"}
                              << QList<int>{2, 3, 9, 4, 7, 8, 5, 6, 1, 0};
        QTest::newRow("tarih") << int(TarihSirasi)
                               << QStringList{"02.01.2024", "31.12.2023 23:59:59", "yarın", "31.12.2023", " 1.1.2024 ",
                                              "2023-12-31T10:00"}
                               << QList<int>{2, 3, 5, 1, 4, 0};
    }
    void sayiVeTarihAnahtarlari() {
        QFETCH(int, tur);
        QFETCH(QStringList, metinler);
        QFETCH(QList<int>, artan);
        const SiraAnahtarlari anahtar(tur, metinler.size(), [&](qsizetype i) { return QStringView(metinler.at(i)); });
        const std::vector<int> sira = SiralamaYap(anahtar, false);
        QCOMPARE(QList<int>(sira.begin(), sira.end()), artan);
        // Descending keeps equal rows ("10,20" and "10,2"; the unreadable ones) in their order.
        const std::vector<int> ters = SiralamaYap(anahtar, true);
        QCOMPARE(int(ters.size()), metinler.size());
        for (size_t i = 1; i < ters.size(); ++i) {
            const int k = anahtar.Karsilastir(ters[i - 1], ters[i]);
            QVERIFY(k >= 0);
            if (k == 0)
                QVERIFY(ters[i - 1] < ters[i]);
        }
    }

    // ---- a row's texts ----

    void paralelParcalar() {
        // Every item is done exactly once, whatever the size and split.
        for (const qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(999), qsizetype(100001)}) {
            std::vector<std::atomic<int>> kez(static_cast<size_t>(n));
            Parcala(n, 1000, [&](qsizetype ilk, qsizetype son) {
                for (qsizetype i = ilk; i < son; ++i) ++kez[size_t(i)];
            });
            QVERIFY2(std::all_of(kez.begin(), kez.end(), [](const std::atomic<int> &k) { return k == 1; }),
                     qPrintable(QString::number(n)));
        }
        // Pieces' results come back in the order of the items they cover.
        for (const qsizetype n : {qsizetype(1), qsizetype(100001)}) {
            const auto araliklar = ParcalaTopla<std::pair<qsizetype, qsizetype>>(
                n, 1000, [](qsizetype ilk, qsizetype son) { return std::pair(ilk, son); });
            QVERIFY(!araliklar.empty());
            QCOMPARE(araliklar.front().first, qsizetype(0));
            QCOMPARE(araliklar.back().second, n);
            for (size_t k = 1; k < araliklar.size(); ++k) QCOMPARE(araliklar[k].first, araliklar[k - 1].second);
        }
        // A piece that throws: the others still finish, then it is thrown here.
        std::atomic<int> biten{0};
        bool atildi = false;
        try {
            Parcala(100000, 1000, [&](qsizetype ilk, qsizetype son) {
                if (ilk > 0 && son == 100000) throw std::runtime_error("son parça");
                ++biten;
            });
        } catch (const std::runtime_error &) {
            atildi = true;
        }
        QVERIFY(atildi);
        QVERIFY(biten >= 1);
        // Sorting in pieces gives the order one sort gives.
        for (const int n : {10, 70000}) {
            std::vector<std::pair<int, int>> a(static_cast<size_t>(n));
            QRandomGenerator r(7);
            for (int i = 0; i < n; ++i) a[size_t(i)] = {int(r.bounded(500)), i};
            auto b = a;
            std::sort(a.begin(), a.end());
            ParalelSirala(b.begin(), b.end(), std::less<>());
            QVERIFY(a == b);
        }
    }

    void hucreBlogu() {
        const HucreBlogu bos;
        QCOMPARE(bos.size(), 0);
        QCOMPARE(bos.value(0), QString());

        const QStringList hucreler = {QString::fromUtf8("ŞÜKRÜ"), QString(), "", "son"};
        const HucreBlogu m = HucreBlogu::Yap(4, [&](qsizetype i) { return QStringView(hucreler.at(i)); });
        QCOMPARE(m.size(), 4);
        QCOMPARE(m.liste(), QStringList({QString::fromUtf8("ŞÜKRÜ"), "", "", "son"}));
        QCOMPARE(m.uzunluk(0), 5);
        QCOMPARE(m.gorunum(9), QStringView());
        QCOMPARE(m.value(-1), QString());
        // A row keeps its texts in one block or as separate texts, and reads the same.
        const ListeSatiri blokla(m), ayri(hucreler);
        for (int i = -1; i < 6; ++i) {
            QCOMPARE(blokla.Hucre(i), ayri.Hucre(i));
            QCOMPARE(blokla.Metin(i), ayri.Metin(i));
        }
        QCOMPARE(blokla.HucreSayisi(), 4);

        // From UTF-8, as a database gives them: letters of two, three and four bytes.
        const QByteArray a = QString::fromUtf8("İĞNE ığne").toUtf8(), b = "", c = QString::fromUtf8("€ 😀").toUtf8();
        const QByteArrayView hucre[] = {a, QByteArrayView(), b, c};
        QCOMPARE(HucreBlogu::Utf8denYap(hucre, 4).liste(),
                 QStringList({QString::fromUtf8("İĞNE ığne"), "", "", QString::fromUtf8("€ 😀")}));
        // Long ASCII runs around a letter, and bytes that are no UTF-8 (each
        // becomes one replacement character; nothing is read past the cell).
        const QString fffd(QChar(0xFFFD));
        const QByteArray uzun = QString::fromUtf8("ABCDEFGHIJKLMNÇOPQRSTUVWXYZ0123456789").toUtf8();
        const QByteArray bozuk[] = {"a\xC3", "\xFF b", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80x"};
        const QByteArrayView karisik[] = {uzun, bozuk[0], bozuk[1], bozuk[2], bozuk[3], bozuk[4]};
        QCOMPARE(HucreBlogu::Utf8denYap(karisik, 6).liste(),
                 QStringList({QString::fromUtf8("ABCDEFGHIJKLMNÇOPQRSTUVWXYZ0123456789"), "a" + fffd, fffd + " b",
                              fffd + fffd + fffd, fffd + fffd + fffd, fffd + fffd + fffd + fffd + "x"}));
    }

    // ---- the model ----

    void modelOkumaVeYazma() {
        ListeModeli m;
        m.BasliklariKoy({"KOD", "AD", "TUTAR"});
        m.SutunHizasi(2, Qt::AlignRight);
        m.SimgeListesi({renkliSimge(Qt::green), renkliSimge(Qt::red)});
        ListeSatiri s({"1", "AYŞE"}, 10);
        s.renk = QColor(0, 0, 192);
        s.simge = 2;
        m.Doldur({s, ListeSatiri({"2", "BORA", "5,00"}, 20)});
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.columnCount(), 3);
        // Missing cells and rows read as empty; nothing is out of bounds.
        QCOMPARE(m.Metin(0, 2), QString());
        QCOMPARE(m.Metin(5, 0), QString());
        QCOMPARE(m.Etiket(-1), QVariant());
        QCOMPARE(m.Etiket(1), QVariant(20));
        QVERIFY(!m.Renk(7).isValid());
        m.RenkVer(9, Qt::red); // no such row: nothing happens
        // What the view is given.
        QCOMPARE(m.index(0, 1).data().toString(), QString::fromUtf8("AYŞE"));
        QCOMPARE(m.index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 192));
        QVERIFY(!m.index(1, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!m.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!m.index(1, 0).data(Qt::DecorationRole).isValid());
        QCOMPARE(Qt::Alignment(m.index(1, 2).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("AD"));
        QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable));
        // A cell's own colour wins over its row's.
        m.HucreRengiVer(0, 1, Qt::red);
        QCOMPARE(m.Renk(0, 1), QColor(Qt::red));
        QCOMPARE(m.Renk(0, 0), QColor(0, 0, 192));
        // Texts written later, even past the row's last cell, also into a row
        // kept in one block.
        m.MetinYaz(0, 2, "1,50");
        QCOMPARE(m.Metin(0, 2), QString("1,50"));
        const QStringList blokMetni = {"9", "DENİZ"};
        m.Ekle(ListeSatiri(HucreBlogu::Yap(2, [&](qsizetype i) { return QStringView(blokMetni.at(i)); })));
        m.MetinYaz(2, 3, "son");
        QCOMPARE(m.Satir(2).metinler, QStringList({"9", QString::fromUtf8("DENİZ"), "", "son"}));
        m.Sil(2);
        QCOMPARE(m.Bul("BORA", 1), 1);
        QCOMPARE(m.Bul("YOK", 1), -1);
        m.Sil(0);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"2"}));
        QCOMPARE(m.Ekle(ListeSatiri({"3", "CEM"})), 1);
        QCOMPARE(m.SutunMetinleri(1), QStringList({"BORA", "CEM"}));
    }

    void modelIsaretleri() {
        ListeModeli m;
        m.BasliklariKoy({"AD"});
        m.IsaretKutulari(true);
        m.Doldur({ListeSatiri({"A"}), ListeSatiri({"B"}), ListeSatiri({"C"})});
        QSignalSpy degisen(&m, &ListeModeli::isaretDegisti);
        QVERIFY(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable);
        QCOMPARE(m.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // As the view's delegate ticks a box.
        QVERIFY(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({1}));
        QCOMPARE(degisen.size(), 1);
        QCOMPARE(degisen.at(0).at(0).toInt(), 1);
        m.Isaretle(1, true); // no change, no signal
        QCOMPARE(degisen.size(), 1);
        m.HepsiniIsaretle(true);
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({0, 1, 2}));
        QCOMPARE(degisen.size(), 3);
        m.HepsiniIsaretle(false);
        QVERIFY(m.IsaretliSatirlar().isEmpty());
        // A list without tick boxes takes none from the view.
        m.IsaretKutulari(false);
        QVERIFY(!m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!m.index(0, 0).data(Qt::CheckStateRole).isValid());
    }

    void modelSiralamasi() {
        ListeModeli m;
        m.BasliklariKoy({"NO", "AD"});
        m.Doldur({ListeSatiri({"1", "Oda 10"}), ListeSatiri({"2", "oda 2"}), ListeSatiri({"3", "Oda 2"}),
                  ListeSatiri({"4", QString::fromUtf8("Çatı")})});
        m.Isaretle(0, true);
        const QPersistentModelIndex takip(m.index(2, 1));
        m.Sirala(1, MetinSirasi, Qt::AscendingOrder);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"4", "2", "3", "1"}));
        // Rows keep their tick, tag and place for whoever holds them.
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({3}));
        QCOMPARE(takip.row(), 2);
        m.Sirala(1, MetinSirasi, Qt::DescendingOrder);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(takip.row(), 2);
        // A row added after a sort counts in the next one.
        m.Ekle(ListeSatiri({"5", "Oda 1"}));
        m.Sirala(1, MetinSirasi, Qt::AscendingOrder);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"4", "5", "2", "3", "1"}));
        // So does a text written into a row.
        m.MetinYaz(0, 1, "Z");
        m.Sirala(1, MetinSirasi, Qt::AscendingOrder);
        QCOMPARE(m.SutunMetinleri(0).last(), QString("4"));
        // Rows are changed, removed and added by their places on screen.
        QCOMPARE(m.SutunMetinleri(0), QStringList({"5", "2", "3", "1", "4"}));
        m.Isaretle(1, true);
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({1, 3}));
        m.Sil(0);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"2", "3", "1", "4"}));
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({0, 2}));
        QCOMPARE(m.Ekle(ListeSatiri({"6", "B"})), 4);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"2", "3", "1", "4", "6"}));
        m.Sil(4);
        m.Sil(1);
        QCOMPARE(m.SutunMetinleri(0), QStringList({"2", "1", "4"}));
        QCOMPARE(m.Bul("4", 0), 2);
        // A column that is not there changes nothing.
        const QStringList once = m.SutunMetinleri(0);
        m.Sirala(7, MetinSirasi, Qt::AscendingOrder);
        QCOMPARE(m.SutunMetinleri(0), once);
    }

    void sorgudanDoldurma() {
        TestOrtam ortam;
        Baglanti b("musteriler.db");
        b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, adres) values('5', 'ÖMER', NULL)");
        b.Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, adres) values('6', 'İPEK', 'İZMİR')");
        ListeModeli m;
        m.BasliklariKoy({"KOD", "AD", "ADRES"});
        // The first column is the tag; the others are the texts.
        m.SorgudanDoldur(b, "select kodu, manuel_kod, adisoyadi, adres from KAYITLAR where manuel_kod >= ? "
                            "order by manuel_kod",
                         {"5"});
        QCOMPARE(m.SatirSayisi(), 2);
        QCOMPARE(m.SutunMetinleri(1), QStringList({QString::fromUtf8("ÖMER"), QString::fromUtf8("İPEK")}));
        QCOMPARE(m.Metin(1, 2), QString::fromUtf8("İZMİR"));
        QCOMPARE(m.Metin(0, 2), QString());
        QCOMPARE(m.Etiket(0).toString(), b.Deger("select kodu from KAYITLAR where manuel_kod = '5'"));
        // A row of the window's own making from each record.
        m.SorgudanDoldur(b, "select * from KAYITLAR order by manuel_kod", {}, [](const Satir &k, ListeSatiri &s) {
            s.metinler = {k["manuel_kod"], k["adisoyadi"] + "!"};
            s.etiket = k["kodu"];
            s.isaretli = k["manuel_kod"] == "6";
        });
        QCOMPARE(m.SutunMetinleri(1), QStringList({QString::fromUtf8("ÖMER!"), QString::fromUtf8("İPEK!")}));
        QCOMPARE(m.IsaretliSatirlar(), QList<int>({1}));
        // A statement that fails leaves the list empty, never half filled.
        bool hata = false;
        try {
            m.SorgudanDoldur(b, "select kodu, yok_boyle from KAYITLAR");
        } catch (const VeriHatasi &) {
            hata = true;
        }
        QVERIFY(hata);
        QCOMPARE(m.SatirSayisi(), 0);
    }

    // ---- the view in a window ----

    void pencerede() {
        // A list with tick boxes, colours and icons, driven as a user does.
        TestOrtam ortam;
        ListePenceresi p;
        ListView *l = TestOrtam::Bul<ListView>(&p, "ListView1");
        QVERIFY(l);
        l->Basliklar({"KOD", "AD", QString::fromUtf8("TUTAR"), "TARİH"},
                     {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight});
        l->BaslikSiralamasi({SayiSirasi, MetinSirasi, SayiSirasi, TarihSirasi});
        l->IsaretKutulari(true);
        l->SimgeListesi({renkliSimge(Qt::green), renkliSimge(Qt::red)});
        l->SagTikMenusu(p.menu);
        const QStringList adlar = {"ZEYNEP", QString::fromUtf8("ÇAĞLA"), "CAN", QString::fromUtf8("İPEK")};
        const QStringList tutarlar = {"1.250,00", "-15,00", "0,00", "999,99"};
        const QStringList tarihler = {"02.01.2024", "31.12.2023", "15.06.2023", "01.01.2025"};
        QList<ListeSatiri> satirlar;
        for (int i = 0; i < 4; ++i) {
            ListeSatiri s({QString::number(i + 1), adlar[i], tutarlar[i], tarihler[i]}, 100 + i);
            s.renk = i == 0 ? QColor(255, 0, 0) : QColor();
            s.simge = i == 0 ? 2 : 1;
            satirlar << s;
        }
        l->Doldur(satirlar);
        SutunlariSigdir(l);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));

        // A click on a row's box ticks it; a second click unticks it.
        QSignalSpy isaret(l, &ListView::isaretDegisti);
        const QRect hucre = l->SatirDikdortgeni(1);
        QStyleOptionViewItem secenek;
        secenek.initFrom(l);
        secenek.rect = hucre;
        secenek.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect kutu = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &secenek, l);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, kutu.center());
        QCOMPARE(l->IsaretliSatirlar(), QList<int>({1}));
        QCOMPARE(isaret.size(), 1);
        // The space bar ticks the current row.
        l->SeciliSatiriYap(3);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Space);
        QCOMPARE(l->IsaretliSatirlar(), QList<int>({1, 3}));
        // The arrow keys move the current row.
        QTest::keyClick(l, Qt::Key_Up);
        QCOMPARE(l->SeciliSatir(), 2);
        QTest::keyClick(l, Qt::Key_Home);
        QCOMPARE(l->SeciliSatir(), 0);

        // Colour and icon as drawn.
        const QAbstractItemModel *m = l->model();
        QCOMPARE(m->index(0, 3).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QVERIFY(!m->index(1, 3).data(Qt::ForegroundRole).isValid());
        QCOMPARE(l->Simge(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(l->Simge(1).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
        // The first column makes room for the box and the icon.
        QVERIFY(l->columnWidth(0) >= 16 + l->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                          QFontMetrics(l->font()).horizontalAdvance("4"));

        // A click on a header sorts, the next one on any header goes the other way.
        auto basliga = [&](int sutun) {
            QHeaderView *h = l->header();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + h->sectionSize(sutun) / 2, h->height() / 2));
        };
        l->SeciliSatiriYap(l->Bul("CAN", 1));
        basliga(2); // amounts, descending
        QCOMPARE(l->SutunMetinleri(2), QStringList({"1.250,00", "999,99", "0,00", "-15,00"}));
        basliga(1); // names, ascending by the Turkish alphabet
        QCOMPARE(l->SutunMetinleri(1), QStringList({"CAN", QString::fromUtf8("ÇAĞLA"), QString::fromUtf8("İPEK"), "ZEYNEP"}));
        basliga(3); // dates, descending
        QCOMPARE(l->SutunMetinleri(3), QStringList({"01.01.2025", "02.01.2024", "31.12.2023", "15.06.2023"}));
        // Rows moved with their ticks, tags, colours and icons; the current row with its row.
        QCOMPARE(l->Metin(l->SeciliSatir(), 1), QString("CAN"));
        QStringList isaretli;
        for (int r : l->IsaretliSatirlar())
            isaretli << l->Metin(r, 1);
        QCOMPARE(isaretli, QStringList({QString::fromUtf8("İPEK"), QString::fromUtf8("ÇAĞLA")}));
        const int zeynep = l->Bul("ZEYNEP", 1);
        QCOMPARE(l->Etiket(zeynep), QVariant(100));
        QCOMPARE(l->Renk(zeynep, 2), QColor(255, 0, 0));
        QCOMPARE(l->Simge(zeynep).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

        // A double click on a row reports it.
        QSignalSpy cift(l, &ListView::ciftTiklandi);
        const QPoint ipek = l->SatirDikdortgeni(l->Bul(QString::fromUtf8("İPEK"), 1), 1).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ipek);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, ipek);
        QCOMPARE(cift.size(), 1);
        QCOMPARE(cift.at(0).at(0).toInt(), l->Bul(QString::fromUtf8("İPEK"), 1));

        // A right press on a row selects it and opens the menu; below the rows nothing.
        const int can = l->Bul("CAN", 1);
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, l->SatirDikdortgeni(can, 1).center());
        QCOMPARE(l->SeciliSatir(), can);
        QTRY_VERIFY(p.menu->isVisible());
        p.menu->hide();
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, QPoint(20, l->viewport()->height() - 3));
        QCOMPARE(l->SeciliSatir(), can);
        QTest::qWait(20);
        QVERIFY(!p.menu->isVisible());

        // A header without a sort kind does nothing.
        l->BaslikSiralamasi({-1});
        const QStringList once = l->SutunMetinleri(0);
        basliga(0);
        QCOMPARE(l->SutunMetinleri(0), once);
    }
};

QTEST_MAIN(ListeTesti)
#include "tst_liste.moc"

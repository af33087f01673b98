// What the template designer does without a window: the property table that
// reads and writes every attribute of the format, the undo steps, the rules
// on the names the main program writes into, copy and paste, the checked
// save with its .bak; and what the report library gives it (the design
// layout, sample rows, objects as a clipboard fragment).
#include "cekirdek/Belge.h"
#include "cekirdek/Ozellikler.h"
#include "cekirdek/ProgramAdlari.h"

#include <Prepared.h>
#include <Report.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using Ordelin::Belge;
using Ordelin::Ozellik;

namespace {

// The file name matters as well as the content: ProgramAdlari picks the protected names by
// template file name, so a copy under another name would lose the protection of Memo8 that
// adVeSilmeKurallari expects.
const QString kSablon = QStringLiteral("kullanici_raporu.fr3");

// A file that cannot be opened reads as an empty array, just as an empty file does.
QByteArray DosyaIcerigi(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of the shipped activity-log template in a folder of its own.
struct Kopya {
    // Must stay declared before yol, whose initialiser asks it for a path; members are initialised
    // in declaration order. The folder is deleted with the struct, so a test declares its Kopya
    // before the Belge that works on it.
    QTemporaryDir dizin;
    QString yol = dizin.filePath(kSablon);
    Kopya() { QFile::copy(QStringLiteral(VELMIRA_PROGRAM_DIR "/") + kSablon, yol); }
};

// One object of every kind, in a template that has nothing else.
std::unique_ptr<rapor::Report> HerTurden() {
    // The default report brings the page that pages().front() takes below. The names given here
    // are fixed points for the tests: rows find objects by them, and "deneme" stands for the
    // report itself.
    auto r = rapor::Report::createDefault();
    r->name = QStringLiteral("deneme");
    r->createDatabase(QStringLiteral("Data"), QStringLiteral("Baglanti"))->databaseName =
        QStringLiteral("FRData.db");
    // The query refers to its connection by name, so this string has to match the second argument
    // of createDatabase above.
    r->createQuery(QStringLiteral("Data"), QStringLiteral("tablo_glr"))->database =
        QStringLiteral("Baglanti");
    rapor::Page *sayfa = r->pages().front();
    auto *baslik = sayfa->add(std::make_unique<rapor::Band>(rapor::BandType::PageHeader));
    baslik->name = QStringLiteral("PageHeader1");
    auto *bant = sayfa->add(std::make_unique<rapor::Band>(rapor::BandType::MasterData));
    bant->name = QStringLiteral("MasterData1");
    // The order of these four is relied on: nesnelerPanoBicimindeVeAgacta expects Memo1 at index 0
    // and Line1 at index 3.
    bant->add(std::make_unique<rapor::Memo>())->name = QStringLiteral("Memo1");
    bant->add(std::make_unique<rapor::Barcode>())->name = QStringLiteral("BarCode1");
    bant->add(std::make_unique<rapor::Picture>())->name = QStringLiteral("Picture1");
    bant->add(std::make_unique<rapor::Line>())->name = QStringLiteral("Line1");
    return r;
}

// Keeps the order of the page's items and skips those of other kinds, so callers can look for a
// text or count how often it appears.
QStringList Metinler(const rapor::PreparedPage &sayfa) {
    QStringList out;
    for (const auto &oge : sayfa.items)
        if (oge.kind == rapor::Item::Kind::Text)
            out << oge.text();
    return out;
}

} // namespace

// Qt Test runs each slot once, or once per row when a slot of the same name ending in _data fills
// a table. Tests build their own report, from HerTurden or from the shipped template, so no state
// passes between them; those that may change files work on a Kopya.
class OrdelinCekirdekTesti : public QObject {
    Q_OBJECT

  private slots:
    // Every property the panel offers reads back what was written, and
    // survives the template file: saved and read again, it is the same.
    void ozellikDosyadaKalir_data() {
        QTest::addColumn<QString>("nesne");
        // The enum travels as int, which the meta-type system knows without registration, and the
        // value as QVariant, so that one table can hold texts, numbers, flags, colours and an
        // image.
        QTest::addColumn<int>("ozellik");
        QTest::addColumn<QVariant>("deger");
        // A QImage made from a size has undefined pixels until it is filled, and the comparison
        // after reading back needs defined ones.
        QImage resim(6, 3, QImage::Format_RGB32);
        resim.fill(Qt::blue);
        // The value in a row must differ from what HerTurden leaves in the object, because the
        // test first checks that the property does not hold it yet.
        auto satir = [](const char *ad, const char *nesne, Ozellik o, const QVariant &d) {
            QTest::newRow(ad) << QString::fromLatin1(nesne) << int(o) << d;
        };
        satir("ad", "Memo1", Ozellik::Ad, QStringLiteral("Başlık Kutusu"));
        satir("sol", "Memo1", Ozellik::Sol, 12.3);
        satir("üst", "Memo1", Ozellik::Ust, 4.5);
        satir("genişlik", "Memo1", Ozellik::Genislik, 33.3);
        satir("yükseklik", "Memo1", Ozellik::Yukseklik, 7.2);
        // A line break, an ampersand, angle brackets and quotes are the characters that XML would
        // change or reject in an attribute if they were written unescaped.
        satir("metin", "Memo1", Ozellik::Metin, QStringLiteral("İki\nsatır & <işaret> \"tırnak\""));
        satir("yazı tipi", "Memo1", Ozellik::YaziTipi, QStringLiteral("DejaVu Serif"));
        satir("yazı boyu", "Memo1", Ozellik::YaziBoyu, 11.5);
        satir("kalın", "Memo1", Ozellik::Kalin, true);
        satir("eğik", "Memo1", Ozellik::Egik, true);
        satir("altı çizili", "Memo1", Ozellik::AltiCizili, true);
        satir("yazı rengi", "Memo1", Ozellik::YaziRengi, QColor(0x11, 0x22, 0x33));
        satir("yatay hiza", "Memo1", Ozellik::YatayHiza, 2);
        satir("dikey hiza", "Memo1", Ozellik::DikeyHiza, 1);
        // Two flags combined show that the sides are stored as a set; the 15 in the next row is 1
        // + 2 + 4 + 8, the four lowest bits together.
        satir("çerçeve", "Memo1", Ozellik::Cerceve, int(Ordelin::KenarSol | Ordelin::KenarAlt));
        satir("tüm çerçeve", "Memo1", Ozellik::Cerceve, 15);
        satir("çerçeve kalınlığı", "Memo1", Ozellik::CerceveKalinligi, 1.5);
        satir("çerçeve rengi", "Memo1", Ozellik::CerceveRengi, QColor(Qt::red));
        satir("zemin", "Memo1", Ozellik::Zemin, QColor(0xE6, 0xE6, 0xE6));
        satir("kaydırma", "Memo1", Ozellik::SozcukKaydir, false);
        satir("uzama", "Memo1", Ozellik::OtomatikYukseklik, true);
        satir("ifadeler", "Memo1", Ozellik::Ifadeler, false);
        satir("barkod değeri", "BarCode1", Ozellik::Ifade, QStringLiteral("<tablo_glr.\"s1\">"));
        satir("barkod yazısı", "BarCode1", Ozellik::MetniGoster, false);
        satir("resim", "Picture1", Ozellik::Resim, resim);
        satir("oran", "Picture1", Ozellik::OraniKoru, false);
        satir("çizgi kalınlığı", "Line1", Ozellik::CizgiKalinligi, 2.0);
        satir("çizgi rengi", "Line1", Ozellik::CizgiRengi, QColor(Qt::darkGreen));
        // A line may run backwards, so the sign of its width has to survive both the property
        // table and the file.
        satir("geriye çizgi", "Line1", Ozellik::Genislik, -20.0);
        satir("bant yüksekliği", "MasterData1", Ozellik::BantYuksekligi, 8.5);
        satir("veri kümesi", "MasterData1", Ozellik::VeriKumesi, QStringLiteral("tablo_glr"));
        satir("sütunlar", "MasterData1", Ozellik::Sutunlar, 3);
        satir("sütun genişliği", "MasterData1", Ozellik::SutunGenisligi, 60.0);
        satir("sütun aralığı", "MasterData1", Ozellik::SutunAraligi, 2.5);
        satir("başlık bandı", "PageHeader1", Ozellik::BantYuksekligi, 12.0);
        satir("kâğıt", "Page1", Ozellik::Kagit, 2); // A5
        satir("kâğıt eni", "Page1", Ozellik::KagitGenisligi, 100.0);
        satir("kâğıt boyu", "Page1", Ozellik::KagitYuksekligi, 150.0);
        satir("yatay sayfa", "Page1", Ozellik::Yonlendirme, 1);
        satir("sol boşluk", "Page1", Ozellik::SolBosluk, 15.0);
        satir("üst boşluk", "Page1", Ozellik::UstBosluk, 12.0);
        satir("sağ boşluk", "Page1", Ozellik::SagBosluk, 7.5);
        satir("alt boşluk", "Page1", Ozellik::AltBosluk, 20.0);
        satir("veritabanı dosyası", "Baglanti", Ozellik::VeritabaniDosyasi,
              QStringLiteral("rapor/FRData.db"));
        // HerTurden creates no connection of this name. The property is a plain name, and neither
        // writing it nor reading the file back may require that it resolves.
        satir("sorgunun bağlantısı", "tablo_glr", Ozellik::Veritabani, QStringLiteral("Baglanti2"));
        satir("sorgu", "tablo_glr", Ozellik::Sorgu, QStringLiteral("Select * from TABLO_GLR order by S1"));
        satir("rapor adı", "deneme", Ozellik::Ad, QStringLiteral("yeni_ad"));
    }
    void ozellikDosyadaKalir() {
        QFETCH(QString, nesne);
        QFETCH(int, ozellik);
        QFETCH(QVariant, deger);
        const auto o = Ozellik(ozellik);
        auto r = HerTurden();
        // The report is matched by its own name; every other name is looked up in its tree.
        rapor::Object *n = nesne == r->name ? r.get() : r->findObject(nesne);
        QVERIFY(n);
        // Oku and Yaz could handle a property that the panel never shows, so the list for this
        // object is searched first.
        bool panelde = false;
        for (const auto &b : Ordelin::Ozellikleri(*n))
            panelde = panelde || b.ozellik == o;
        QVERIFY(panelde);
        // Without this check a Yaz that did nothing would pass whenever the row's value happened
        // to be the default.
        QVERIFY(Ordelin::Oku(*n, o) != deger);
        Ordelin::Yaz(*n, o, deger);
        QCOMPARE(Ordelin::Oku(*n, o), deger);

        auto geri = rapor::Report::fromXml(r->toXml());
        // After a rename the object can only be found under its new name. For the report row
        // r->name is already "yeni_ad" here, so the comparison below still picks the report and
        // not a child.
        const QString yeniAd = o == Ozellik::Ad ? deger.toString() : nesne;
        const rapor::Object *g = yeniAd == r->name ? geri.get() : geri->findObject(yeniAd);
        QVERIFY(g);
        // Read from the parsed copy, so a value kept in memory but missing from the XML fails
        // here.
        QCOMPARE(Ordelin::Oku(*g, o), deger);
    }

    void renkMetni_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("onaltılı") << "#e6e6e6" << true << QColor(0xE6, 0xE6, 0xE6);
        // Spaces around the text are ignored, and the name navy is #000080, the same colour as
        // Qt::darkBlue.
        QTest::newRow("ad") << " navy " << true << QColor(Qt::darkBlue);
        // "yok", "None" and an empty text all mean no colour, which is an invalid QColor with ok
        // set to true.
        QTest::newRow("yok") << "yok" << true << QColor();
        QTest::newRow("none") << "None" << true << QColor();
        QTest::newRow("boş") << "" << true << QColor();
        // An unknown word also gives an invalid QColor, so only ok tells it from a deliberate "no
        // colour".
        QTest::newRow("yanlış") << "kırmızı" << false << QColor();
    }
    void renkMetni() {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(QColor, renk);
        // Starts as the opposite of the expected result, so RenkOku has to write it on success and
        // on failure.
        bool ok = !gecerli;
        QCOMPARE(Ordelin::RenkOku(metin, &ok), renk);
        QCOMPARE(ok, gecerli);
        // The round trip includes the rows without a colour: RenkMetni must turn an invalid QColor
        // into a text that reads back as none.
        if (gecerli)
            QCOMPARE(Ordelin::RenkOku(Ordelin::RenkMetni(renk), &ok), renk);
    }

    // The names each printing window writes into, by template.
    void programAdlari_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("korunur");
        // An unknown template still protects the names that apply everywhere, such as Page1, while
        // its Memo8 is free two rows further down.
        QTest::newRow("sayfa her yerde") << "bilinmeyen.fr3"
                                         << "Page1" << true;
        QTest::newRow("sorgu her yerde") << "lehbf.fr3"
                                         << "TABLO_GLR" << true;
        QTest::newRow("bilinmeyen şablonun kutusu") << "bilinmeyen.fr3"
                                                    << "Memo8" << false;
        QTest::newRow("işlem raporunun firma adı") << "kullanici_raporu.fr3"
                                                   << "Memo8" << true;
        QTest::newRow("işlem raporunun başlık yazısı") << "kullanici_raporu.fr3"
                                                       << "Memo4" << false;
        // The object name is in small letters here and the comparison in programAdlari ignores its
        // case; the file name has to be recognised in capitals.
        QTest::newRow("ekstrenin durumu") << "UYE_KARTI.FR3"
                                          << "memo42" << true;
        QTest::newRow("sözleşmenin adresi") << "hizmetsatissozlesmesi.fr3"
                                            << "Memo3" << true;
        QTest::newRow("formda bant yok") << "lehbf.fr3"
                                         << "MasterData1" << false;
        QTest::newRow("etiketin barkodu") << "argox.fr3"
                                          << "BarCode1" << true;
        QTest::newRow("etiketin firma adı") << "a4_etiket.fr3"
                                            << "Memo3" << true;
        // Memo8 is protected in kullanici_raporu.fr3 but not here, which shows that the lists
        // belong to single templates.
        QTest::newRow("etikette Memo8 yok") << "a4_etiket.fr3"
                                            << "Memo8" << false;
        QTest::newRow("lazer kartının firma adı") << "uye_cetvel_karti.fr3"
                                                  << "Memo9" << true;
        QTest::newRow("grafiğin resmi") << "rapor_grafik.fr3"
                                        << "Picture1" << true;
    }
    void programAdlari() {
        QFETCH(QString, dosya);
        QFETCH(QString, ad);
        QFETCH(bool, korunur);
        QCOMPARE(Ordelin::ProgramAdlari(dosya).contains(ad, Qt::CaseInsensitive), korunur);
    }

    // What the rules refuse changes nothing and leaves no undo step.
    void adVeSilmeKurallari_data() {
        QTest::addColumn<QStringList>("nesneler");
        QTest::addColumn<QString>("yeniAd"); // empty: delete
        QTest::addColumn<QString>("hata");   // empty: allowed
        // Memo9 alone may be deleted, as the third row shows. Together with a protected box the
        // whole request is refused, and Memo9 must stay too.
        QTest::newRow("programın kutusu silinmez") << QStringList{"Memo9", "Memo8"} << QString() << "“Memo8”";
        QTest::newRow("bant silinmez") << QStringList{"MasterData1"} << QString() << "Yalnızca bantlardaki";
        QTest::newRow("başka kutu silinir") << QStringList{"Memo9", "Line1"} << QString() << QString();
        QTest::newRow("programın kutusunun adı") << QStringList{"Memo8"} << "Firma"
                                                 << "“Memo8”";
        QTest::newRow("var olan ad") << QStringList{"Memo9"} << "MEMO10"
                                     << "zaten var";
        // One space and not an empty string, because an empty yeniAd would make the test delete
        // the object instead of renaming it.
        QTest::newRow("boş ad") << QStringList{"Memo9"} << " "
                                << "boş olamaz";
        QTest::newRow("boşlukla biten") << QStringList{"Memo9"} << "Alt "
                                        << "boşlukla";
        QTest::newRow("yeni ad") << QStringList{"Memo9"} << "AltBaslik" << QString();
    }
    void adVeSilmeKurallari() {
        QFETCH(QStringList, nesneler);
        QFETCH(QString, yeniAd);
        QFETCH(QString, hata);
        Kopya kopya;
        Belge belge(kopya.yol);
        // The serialised report serves as a snapshot: if the text is equal after a refusal,
        // nothing that the file would store has changed.
        const QByteArray once = belge.Rapor().toXml();
        std::vector<rapor::Object *> liste;
        for (const QString &ad : nesneler)
            liste.push_back(belge.Rapor().findObject(ad));
        // Both calls return an error text, empty on success. A rename uses only the first object
        // of the list.
        const QString sonuc =
            yeniAd.isEmpty() ? belge.Sil(liste) : belge.OzellikDegistir(*liste.front(), Ozellik::Ad, yeniAd);
        if (hata.isEmpty()) {
            QCOMPARE(sonuc, QString());
            // Deleting two objects, as in the third row, is still a single undo step.
            QCOMPARE(belge.Yigin().count(), 1);
            QVERIFY(belge.Degisti());
        } else {
            // Only a fragment is compared, so the wording around it may change; on failure the
            // whole message is printed.
            QVERIFY2(sonuc.contains(hata), qPrintable(sonuc));
            QCOMPARE(belge.Rapor().toXml(), once);
            QCOMPARE(belge.Yigin().count(), 0);
        }
    }

    // Every kind of step undone brings the template back to each earlier
    // state; redone, to each later one. Objects taken out and put back are
    // the same objects.
    void geriAlVeYinele() {
        Kopya kopya;
        Belge belge(kopya.yol);
        rapor::Report &r = belge.Rapor();
        // durumlar[0] is the template as opened and durumlar[i] the state after step i, so the
        // undo stack must always hold one step fewer than this list has entries.
        std::vector<QByteArray> durumlar{r.toXml()};
        // This pointer is used across the deletion and its undo below, which works only because
        // the deleted object is kept alive and put back, not rebuilt.
        auto *memo9 = r.find<rapor::Memo>(QStringLiteral("Memo9"));
        auto *baslik = r.find<rapor::Band>(QStringLiteral("PageHeader1"));
        // Call it exactly once after each call that makes a step. The calls near the end that
        // change nothing have no adim, otherwise the count and the indices would no longer match.
        auto adim = [&] { durumlar.push_back(r.toXml()); };

        QCOMPARE(belge.OzellikDegistir(*memo9, Ozellik::Metin, QStringLiteral("ALT BAŞLIK")), QString());
        adim();
        // The caller passes the old rectangle along with the new one, so the step has what it
        // needs for undoing.
        belge.GeometriDegistir({{memo9, Ordelin::Geometri(*memo9), QRectF(3, 9.5, 100, 6)}},
                               QStringLiteral("Taşı"));
        adim();
        rapor::Placed *yeni = belge.NesneEkle(*baslik, rapor::ObjectType::Memo);
        // The new memo gets the next free number after the template's own memos.
        QCOMPARE(yeni->name, QStringLiteral("Memo19"));
        QCOMPARE(yeni->parent(), baslik);
        adim();
        // Three objects leave in one step, among them the one just added, so undo has to put
        // several back at their places.
        QCOMPARE(belge.Sil({memo9, r.findObject(QStringLiteral("Line2")), yeni}), QString());
        // Iceriyor is asked by pointer, about an object that has left the report but still exists.
        QVERIFY(!belge.Iceriyor(memo9));
        adim();
        const auto yapisan = belge.Yapistir(*baslik, Belge::Kopyala({r.findObject(QStringLiteral("Memo4")),
                                                                     r.findObject(QStringLiteral("Line1"))}));
        QCOMPARE(yapisan.size(), size_t(2));
        adim();
        // A step that changes nothing is no step.
        belge.GeometriDegistir({{memo9, Ordelin::Geometri(*memo9), Ordelin::Geometri(*memo9)}},
                               QStringLiteral("Taşı"));
        // Memo4 is already bold in the template, so writing true again succeeds without making a
        // step.
        QCOMPARE(belge.OzellikDegistir(*r.findObject(QStringLiteral("Memo4")), Ozellik::Kalin, true),
                 QString());
        // Text, move, add, delete and paste make five steps; durumlar then has six entries, and 6
        // - 1 = 5.
        QCOMPARE(belge.Yigin().count(), int(durumlar.size()) - 1);

        // The last state is current, so the first undo leads to the one before it: with six
        // entries i runs from 4 down to 0. The index is an int because an unsigned one would never
        // get below zero.
        for (int i = int(durumlar.size()) - 2; i >= 0; --i) {
            belge.Yigin().undo();
            QCOMPARE(r.toXml(), durumlar[i]);
        }
        // Back at the opened state the document counts as unchanged, although there are steps left
        // to redo.
        QVERIFY(!belge.Degisti());
        // Compares pointers, not content: undoing the deletion must bring back the very same
        // object.
        QCOMPARE(r.findObject(QStringLiteral("Memo9")), memo9);
        for (size_t i = 1; i < durumlar.size(); ++i) {
            belge.Yigin().redo();
            QCOMPARE(r.toXml(), durumlar[i]);
        }
        // The pointers returned by Yapistir also stay valid through undo and redo, so redoing a
        // paste puts back the first copies and makes no new ones.
        QCOMPARE(yapisan.front()->parent(), baslik);
    }

    // Pasted objects take names of their own and keep every other property;
    // one that would lie exactly over another moves 2 mm on.
    void kopyalaYapistir() {
        Kopya kopya;
        Belge belge(kopya.yol);
        rapor::Report &r = belge.Rapor();
        auto *memo8 = r.find<rapor::Memo>(QStringLiteral("Memo8"));
        auto *line1 = r.find<rapor::Line>(QStringLiteral("Line1"));
        // The fragment is made once and pasted twice, into different bands, so the names must be
        // chosen while pasting and not while copying.
        const QByteArray pano = Belge::Kopyala({memo8, line1, r.findObject(QStringLiteral("PageHeader1"))});
        auto *altlik = r.find<rapor::Band>(QStringLiteral("PageFooter1"));
        const auto baska = belge.Yapistir(*altlik, pano);
        QCOMPARE(baska.size(), size_t(2)); // the band itself is not copied
        QCOMPARE(baska[0]->name, QStringLiteral("Memo19"));
        QCOMPARE(baska[1]->name, QStringLiteral("Line3"));
        // Everything the panel offers for the memo is compared except the name, which has to
        // differ.
        for (const auto &b : Ordelin::Ozellikleri(*memo8))
            if (b.ozellik != Ozellik::Ad)
                QCOMPARE(Ordelin::Oku(*baska[0], b.ozellik), Ordelin::Oku(*memo8, b.ozellik));
        // Nothing in the footer lies exactly at this place, so the line keeps its geometry.
        QCOMPARE(Ordelin::Geometri(*static_cast<rapor::Placed *>(baska[1])), Ordelin::Geometri(*line1));

        // Pasting into the memo's own band puts the copy exactly over the original, which triggers
        // the shift by 2 mm in both directions. The name is now Memo20, since the first paste took
        // Memo19.
        const auto ayni = belge.Yapistir(*static_cast<rapor::Band *>(memo8->parent()), pano);
        QCOMPARE(ayni[0]->name, QStringLiteral("Memo20"));
        QCOMPARE(Ordelin::Geometri(*static_cast<rapor::Placed *>(ayni[0])),
                 Ordelin::Geometri(*memo8).translated(2, 2));

        // Three kinds of clipboard content are refused: a fragment without objects, text that is
        // not XML, and an object that cannot lie in a band.
        QVERIFY_THROWS_EXCEPTION(rapor::Error, belge.Yapistir(*altlik, QByteArray("<Objects/>")));
        QVERIFY_THROWS_EXCEPTION(rapor::Error, belge.Yapistir(*altlik, QByteArray("düz metin")));
        QVERIFY_THROWS_EXCEPTION(rapor::Error,
                                 belge.Yapistir(*altlik, QByteArray("<Objects><Page Name='x'/></Objects>")));
        // Two pastes succeeded, and the three refused ones left no step.
        QCOMPARE(belge.Yigin().count(), 2);
    }

    // Each save keeps the file's previous content as NAME.bak; a template
    // the library would not read back is not written at all.
    void kaydetYedekBirakir() {
        Kopya kopya;
        // Read before the document is opened, as this is what the first .bak must contain.
        const QByteArray ilk = DosyaIcerigi(kopya.yol);
        const QString bak = Belge::YedekYolu(kopya.yol);
        QCOMPARE(bak, kopya.yol + QStringLiteral(".bak"));
        Belge belge(kopya.yol);
        auto *memo9 = belge.Rapor().find<rapor::Memo>(QStringLiteral("Memo9"));
        belge.OzellikDegistir(*memo9, Ozellik::Metin, QStringLiteral("BİR"));
        belge.Kaydet();
        QVERIFY(!belge.Degisti());
        const QByteArray birinci = DosyaIcerigi(kopya.yol);
        QCOMPARE(birinci, belge.Rapor().toXml());
        QCOMPARE(DosyaIcerigi(bak), ilk);

        belge.OzellikDegistir(*memo9, Ozellik::Metin, QStringLiteral("İKİ"));
        belge.Kaydet();
        // The second save replaces the backup: it now holds the first save, and the shipped
        // content is gone from it.
        QCOMPARE(DosyaIcerigi(bak), birinci);
        const QByteArray ikinci = DosyaIcerigi(kopya.yol);

        // The property itself accepts a font size of zero; it is the check during Kaydet that
        // rejects it.
        belge.OzellikDegistir(*memo9, Ozellik::YaziBoyu, 0.0);
        try {
            belge.Kaydet();
            // Reached only if Kaydet did not throw; QFAIL records the failure and leaves the test.
            QFAIL("kaydedildi");
        } catch (const rapor::Error &e) {
            QVERIFY2(e.text().contains(QStringLiteral("FontSize")), qPrintable(e.text()));
        }
        // After a refused save the document still counts as changed. The file and its .bak are
        // both untouched, so the check has to come before the backup is replaced.
        QVERIFY(belge.Degisti());
        QCOMPARE(DosyaIcerigi(kopya.yol), ikinci);
        QCOMPARE(DosyaIcerigi(bak), birinci);
    }

    // ---- what the report library gives the designer ----------------------

    // The design layout: each band once under the one before, objects at
    // their designed size, memo texts as written.
    void tasarimDuzeni() {
        // Loaded straight from the program folder, since this test writes nothing.
        auto r = rapor::Report::load(QStringLiteral(VELMIRA_PROGRAM_DIR "/") + kSablon);
        const rapor::DesignLayout d = rapor::layoutDesign(*r);
        QCOMPARE(d.report.pages.size(), size_t(1));
        QCOMPARE(d.report.pages[0].size, QSizeF(210, 297));
        QStringList adlar;
        std::vector<QRectF> alanlar;
        for (const auto &b : d.bands) {
            adlar << b.band->name;
            alanlar.push_back(b.rect);
        }
        // The footer follows directly after the data band here, not at the bottom of the paper.
        QCOMPARE(adlar, (QStringList{"ReportTitle1", "PageHeader1", "MasterData1", "PageFooter1"}));
        // Each rectangle is left, top, width and height in millimetres. The width is 210 - 15 - 15
        // = 180, and each top is the sum so far: 12 + 36 = 48, 48 + 7 = 55, 55 + 6 = 61.
        QCOMPARE(alanlar, (std::vector<QRectF>{
                              {15, 12, 180, 36}, {15, 48, 180, 7}, {15, 55, 180, 6}, {15, 61, 180, 9}}));
        const QStringList metinler = Metinler(d.report.pages[0]);
        // Expressions keep their brackets in the design layout; nothing is evaluated.
        QVERIFY(metinler.contains(QStringLiteral("[TABLO_GLR.\"S1\"]")));
        QVERIFY(metinler.contains(QStringLiteral("Sayfa [Page#] / [TotalPages#]")));
        // The memo that grows with its text when printed keeps its size here.
        for (const auto &oge : d.report.pages[0].items)
            if (oge.text() == QStringLiteral("[TABLO_GLR.\"S2\"]"))
                QCOMPARE(oge.rect, QRectF(60, 55, 95, 6));
    }

    // A label band is drawn one label wide; bands taller than the paper
    // lengthen the page instead of leaving it.
    void tasarimDuzeniEtiketVeUzunSayfa() {
        auto r = HerTurden();
        rapor::Page *sayfa = r->pages().front();
        auto *bant = r->find<rapor::Band>(QStringLiteral("MasterData1"));
        bant->columns = 3;
        bant->columnGap = 3;
        bant->height = 400;
        const rapor::DesignLayout d = rapor::layoutDesign(*r);
        // Two gaps of 3 mm separate three labels in a band 190 mm wide, so each gets (190 - 6) /
        // 3, about 61.3 mm.
        QCOMPARE(d.bands.back().rect.width(), (190 - 2 * 3) / 3.0);
        // The page header contributes its default 10 mm and the data band 400, so the page has to
        // be 410 mm plus both margins.
        QCOMPARE(d.report.pages[0].size.height(), sayfa->topMargin + 10 + 400 + sayfa->bottomMargin);
    }

    // Sample rows: no database is opened, every field shows its name.
    void ornekSatirlar() {
        auto r = rapor::Report::load(QStringLiteral(VELMIRA_PROGRAM_DIR "/") + kSablon);
        rapor::PrepareOptions s;
        s.sampleRows = 4;
        // The folder does not exist, so any attempt to open the template's database there would
        // find nothing.
        s.programFolder = QStringLiteral("/yok/böyle/bir/klasör");
        const rapor::PreparedReport hazir = rapor::prepare(*r, s);
        QCOMPARE(hazir.pages.size(), size_t(1));
        const QStringList metinler = Metinler(hazir.pages[0]);
        // count matches whole strings, so a field must appear as its bare name, once in each of
        // the four rows.
        for (const char *alan : {"S1", "S2", "S3"})
            QCOMPARE(metinler.count(QLatin1String(alan)), 4);
        // A band over a query the template lacks is still an error.
        r->find<rapor::Band>(QStringLiteral("MasterData1"))->dataSet = QStringLiteral("baska");
        // Sample rows replace the data but not the definition: the band's query must still exist
        // in the report.
        QVERIFY_THROWS_EXCEPTION(rapor::Error, rapor::prepare(*r, s));
    }

    // Objects as a clipboard fragment and back, and taking a child out of
    // the tree and putting it back where it was.
    void nesnelerPanoBicimindeVeAgacta() {
        auto r = HerTurden();
        auto *bant = r->find<rapor::Band>(QStringLiteral("MasterData1"));
        Ordelin::Yaz(*r->findObject(QStringLiteral("Memo1")), Ozellik::Metin, QStringLiteral("Ali & Ayşe"));
        // These pointers are borrowed; the band keeps owning its children while they are written
        // out.
        std::vector<const rapor::Object *> hepsi;
        for (const auto &c : bant->children())
            hepsi.push_back(c.get());
        const QByteArray xml = rapor::objectsToXml(hepsi);
        auto geri = rapor::objectsFromXml(xml);
        QCOMPARE(geri.size(), hepsi.size());
        std::vector<const rapor::Object *> geriListe;
        for (const auto &g : geri) {
            // The objects read back belong to no report. The vector geri owns them, so it must
            // outlive the pointers in geriListe.
            QCOMPARE(g->parent(), nullptr);
            geriListe.push_back(g.get());
        }
        // Writing them out again and comparing the text checks properties and order in one go,
        // including the escaped ampersand.
        QCOMPARE(rapor::objectsToXml(geriListe), xml);

        rapor::Object *line = r->findObject(QStringLiteral("Line1"));
        rapor::Object *memo = r->findObject(QStringLiteral("Memo1"));
        QCOMPARE(bant->indexOf(memo), 0);
        // take hands over ownership, so alinan keeps the memo alive and the plain pointer stays
        // usable until insert gives it back.
        std::unique_ptr<rapor::Object> alinan = bant->take(memo);
        QCOMPARE(alinan.get(), memo);
        QCOMPARE(memo->parent(), nullptr);
        QVERIFY(!r->findObject(QStringLiteral("Memo1")));
        // Taking an object that is no longer a child gives null and changes nothing.
        QCOMPARE(bant->take(memo), nullptr);
        QCOMPARE(bant->insert(0, std::move(alinan)), memo);
        QCOMPARE(memo->parent(), bant);
        QCOMPARE(bant->indexOf(memo), 0);
        // The line is at index 3 again, so the memo went back in front and the other children kept
        // their order.
        QCOMPARE(bant->indexOf(line), 3);
    }
};

// Supplies main with a Qt application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(OrdelinCekirdekTesti)
#include "tst_ordelin_cekirdek.moc"

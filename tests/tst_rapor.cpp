// The printing road up to the preview: the report engine fills TABLO_GLR and
// prepares a template; the report library reads templates, lays the rows out
// over pages and exports them. Exported files are read back with outside
// tools (pdftotext, the XLSX's own XML) the way a user's program would.
#include "Fr_raport_module.h"
#include "HazirRapor.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "TabloOkumasi.h"
#include "XlsxOku.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

#include <Export.h>
#include <PdfJoin.h>
#include <Prepared.h>
#include <Report.h>
#include <TextMeasure.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>

using namespace Fr_raport_module;
using namespace TabloOkumasi;

namespace {

// Column names are separated by "#/" and the list ends with the separator too. The prints below
// fill part of these twelve columns (S1 to S3 for the activity log); the columns they leave out
// stay NULL, which degerlerAynenSaklanir checks on S4 and S12.
const QString kSutunlar = QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/");

// The rows of the activity-log print: quotes, commas, leading zeros and
// Turkish letters must come out exactly as they went in.
const QList<QStringList> kSatirlar = {
    {QStringLiteral("AYŞE YILMAZ"), QStringLiteral("ÜYE KARTI"), QStringLiteral("01.03.2024 10:20:00")},
    {QStringLiteral("O'NEİL, ÇAĞRI"), QStringLiteral("ÖDEME,, İPTAL"), QStringLiteral("02.03.2024 11:21:00")},
    {QStringLiteral("007"), QStringLiteral("05321234567"), QStringLiteral("03.03.2024 12:22:00")},
};
// A company name that looks like a field reference prints as written.
const QString kFirma = QStringLiteral("SALON \"IŞIL\" [TABLO_GLR.\"S1\"]");

// The tests compare this list with an empty one right after a print: any text in it means the
// engine reported something, and QCOMPARE then shows that text in the failure.
QStringList mesajlar() {
    QStringList m;
    for (const auto &k : Servis::Test().mesajlar)
        m << k.metin;
    return m;
}

// The activity-log report printed the way its window prints it.
void kullaniciRaporuBas(const QList<QStringList> &satirlar,
                        const QString &kullanici = QStringLiteral("ŞÜKRÜ İNCE")) {
    // The call order is that of a printing window: create the table, add the fields of a row,
    // close the row with KayitEkle, load the template, bind, write the free memos, show. The last
    // argument of AlanEkle is true for the first field of a row and false for the others. A row
    // here needs at least three entries.
    TabloOlustur(QStringLiteral("tablo_glr"), kSutunlar);
    for (const QStringList &s : satirlar) {
        AlanEkle(QStringLiteral("S1"), s[0], true);
        AlanEkle(QStringLiteral("S2"), s[1], false);
        AlanEkle(QStringLiteral("S3"), s[2], false);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
    // Template and page are chosen after the rows are in. The binding and writing calls below name
    // no template, so they apply to the one loaded here and must follow it.
    RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
    // Table and field names are given in lower case on purpose. hazirSablonVeOnizlemeBaslatma
    // expects Memo1 to come out bound to TABLO_GLR and S1 in capitals.
    BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    AlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
    AlanBagla(QStringLiteral("Memo2"), QStringLiteral("tablo_glr"), QStringLiteral("s2"));
    AlanBagla(QStringLiteral("Memo3"), QStringLiteral("tablo_glr"), QStringLiteral("s3"));
    MemoYaz(QStringLiteral("Memo7"), kullanici);
    // The number of rows is written as finished text; the template does not count them itself.
    MemoYaz(QStringLiteral("Memo12"), QString::number(satirlar.size()));
    MemoYaz(QStringLiteral("Memo13"), QStringLiteral("01.03.2024"));
    MemoYaz(QStringLiteral("Memo14"), QStringLiteral("31.03.2024"));
    // The name holds square brackets and quotes, the very form of a bound field. It goes through
    // MemoYaz as a plain value, and the export tests look for it unchanged, so an evaluation of
    // the memo as an expression would show up there.
    MemoYaz(QStringLiteral("Memo8"), kFirma);
    RaporGoster();
}

// The debtors list printed the way its window prints it: a row per member
// with code, name, identity number, home, work and mobile phone, address and
// balance (S1 to S6, S8, S9); the count and the total below.
void borclularBas(const QList<QStringList> &uyeler, const QString &toplam) {
    // The two lists are read in step by index, so they must keep the same length and order, and a
    // member needs eight entries. Index 6 pairs S8 with Memo24 and takes the address, index 7
    // pairs S9 with Memo25 and takes the balance. S7 is passed over and stays NULL.
    static const QStringList alanlar{"S1", "S2", "S3", "S4", "S5", "S6", "S8", "S9"};
    static const QStringList memolar{"Memo1",  "Memo2",  "Memo3",  "Memo21",
                                     "Memo22", "Memo23", "Memo24", "Memo25"};
    TabloOlustur(QStringLiteral("tablo_glr"), kSutunlar);
    for (const QStringList &u : uyeler) {
        // An empty entry is still added as a field, so a member without a phone has an empty text
        // in that column and not a missing value.
        for (int i = 0; i < alanlar.size(); ++i)
            AlanEkle(alanlar[i], u[i], i == 0);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
    RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("borclular.fr3")), QStringLiteral("Page1"));
    BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
    // Memos are bound once for the whole band, not per member; the band then repeats them for the
    // rows of the table.
    for (int i = 0; i < alanlar.size(); ++i)
        AlanBagla(memolar[i], QStringLiteral("tablo_glr"), alanlar[i].toLower());
    // With five members this writes "5", the figure xlsxTutarlariSayidir looks for beside its
    // caption. The total arrives ready formatted and is not computed here, so a caller must pass a
    // sum that agrees with its rows.
    MemoYaz(QStringLiteral("Memo14"), QString::number(uyeler.size()));
    MemoYaz(QStringLiteral("Memo15"), toplam);
    MemoYaz(QStringLiteral("Memo8"), kFirma);
    RaporGoster();
}

// Reads back what a print left in the database. The query has no ORDER BY: comparing the result
// with the rows as given relies on SQLite scanning a plain table by row id, which is the order of
// insertion.
QList<QStringList> tabloSatirlari() {
    Baglanti b(QStringLiteral("FRData.db"));
    QList<QStringList> out;
    for (const Satir &s : b.Sec(QStringLiteral("SELECT S1, S2, S3 FROM TABLO_GLR")))
        out << QStringList{s.deger(0), s.deger(1), s.deger(2)};
    return out;
}

// A template made in the test's program folder.
QString sablonYaz(const TestOrtam &o, const QString &ad, const QByteArray &xml) {
    // WriteOnly truncates, so a second template of the same name replaces the first. The file is
    // closed when `f` goes out of scope at the return, so the whole text is on disk before a
    // caller hands the path to RaporYukle.
    QFile f(o.Dosya(ad));
    f.open(QIODevice::WriteOnly);
    f.write(xml);
    return f.fileName();
}

// Loads the file the latest print left at the fixed path. A later print replaces that file, so a
// test must call this before printing again if it wants the earlier template. The caller owns the
// returned report.
std::unique_ptr<rapor::Report> hazirSablon() {
    return rapor::Report::load(HazirSablonYolu());
}

// Takes the items of kind Text in the order the page holds them; rich text and bars are left out.
// One entry is the whole text of one item, so `contains` on the result asks for an item with
// exactly that text, not for a part of one.
QStringList sayfaMetinleri(const rapor::PreparedPage &p) {
    QStringList m;
    for (const auto &it : p.items)
        if (it.kind == rapor::Item::Kind::Text)
            m << it.text();
    return m;
}

// The ampersand must be decoded last. A cell text "&lt;" is stored as "&amp;lt;": the first four
// steps find nothing in it and the last one gives "&lt;" back. Decoding the ampersand first would
// turn it into "<".
QString xmlCoz(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// The cells of the first sheet: "B7" -> text.
QHash<QString, QString> xlsxHucreleri(const QString &yol) {
    // Text cells of an XLSX hold an index into the shared string table, so that table is read
    // first, in file order: the n-th <si> element becomes entry n, counted from zero.
    QStringList ortak;
    const QString sst = QString::fromUtf8(ArsivDosyasi(yol, "xl/sharedStrings.xml"));
    static const QRegularExpression si(QStringLiteral("<si>(.*?)</si>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression t(QStringLiteral("<t[^>]*>(.*?)</t>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    // One shared string may be split into several <t> runs, for example when its formats differ.
    // The runs are decoded one by one and joined, so an entry is the full text of the cell.
    for (auto m = si.globalMatch(sst); m.hasNext();) {
        QString metin;
        for (auto p = t.globalMatch(m.next().captured(1)); p.hasNext();)
            metin += xmlCoz(p.next().captured(1));
        ortak << metin;
    }
    // Maps a reference to its text; xlsxHucreleri's caller also searches it backwards, from a text
    // to the cell that holds it.
    QHash<QString, QString> hucreler;
    const QString sayfa = QString::fromUtf8(ArsivDosyasi(yol, "xl/worksheets/sheet1.xml"));
    // The attribute part excludes "/", so a self-closing empty cell such as <c r="A7" s="1"/>
    // cannot match as an opening tag. Otherwise the lazy body would run on to the end of the next
    // cell and file that cell's value under A7.
    static const QRegularExpression c(QStringLiteral("<c r=\"([A-Z]+\\d+)\"([^>/]*)>(.*?)</c>"));
    static const QRegularExpression v(QStringLiteral("<v>(.*?)</v>"));
    for (auto m = c.globalMatch(sayfa); m.hasNext();) {
        const auto h = m.next();
        const auto d = v.match(h.captured(3));
        // A cell without a <v> element has a style but no value; it gets no entry.
        if (!d.hasMatch())
            continue;
        // With t="s" the value is an index: <c r="B7" t="s"><v>3</v></c> gives B7 the fourth
        // shared string. Other cells keep their raw value, so a number appears in its stored form
        // and not as the sheet shows it.
        hucreler[h.captured(1)] = h.captured(2).contains(QLatin1String("t=\"s\""))
                                      ? ortak.value(d.captured(1).toInt())
                                      : d.captured(1);
    }
    return hucreler;
}

// What `desen` finds in each prepared page's texts, page by page.
QList<QStringList> sayfaEslesmeleri(const rapor::PreparedReport &hazir, const QRegularExpression &desen) {
    // A page without a match still adds an empty list, so the index stays the page number.
    // pdfSayfaSatirlari returns the same shape, and comparing the two finds a row that moved to a
    // neighbouring page, not just one that is missing.
    QList<QStringList> sayfalar;
    for (const auto &sayfa : hazir.pages) {
        QStringList metinler;
        // Matches follow the order of the items on the page, and an item with several matches
        // gives several entries. The order in the expected lists is therefore the drawing order of
        // the prepared page.
        for (const QString &m : sayfaMetinleri(sayfa))
            for (auto e = desen.globalMatch(m); e.hasNext();)
                metinler << e.next().captured();
        sayfalar << metinler;
    }
    return sayfalar;
}

// What a reader would have to mend in a PDF: its messages, and every entry
// of the cross-reference table that does not lead to its object.
QStringList pdfOnarimlari(const QString &pdf) {
    // An empty result means nothing to mend. Two sources are joined: what pdftotext writes to its
    // error stream while reading, and an own walk over the cross-reference table, since a reader
    // may rebuild a wrong table without failing.
    QStringList bulunan;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started. Both that and a
    // bad exit code end the check here, as an empty error stream would prove nothing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("pdftotext çalışmadı")};
    if (const QString hata = QString::fromUtf8(p.readAllStandardError()).trimmed(); !hata.isEmpty())
        bulunan << hata;
    QFile f(pdf);
    f.open(QIODevice::ReadOnly);
    const QByteArray d = f.readAll();
    // The last "startxref" is the one that counts in a PDF. The 9 skips the word itself; the
    // number on the next line is the byte offset of the table, so "startxref", "1234", "%%EOF"
    // gives 1234.
    const qsizetype sx = d.lastIndexOf("startxref");
    const qsizetype x = sx < 0 ? -1 : d.mid(sx + 9).trimmed().split('\n').first().toLongLong();
    // A missing keyword gives -1 and an unreadable number gives 0, and both are refused here. The
    // offset must lead to the word "xref": a document with a cross-reference stream in place of a
    // table is reported as well.
    if (x <= 0 || d.mid(x, 4) != "xref")
        return bulunan << QStringLiteral("xref yok");
    const QList<QByteArray> tablo = d.mid(x).split('\n');
    const int adet = tablo.value(1).split(' ').value(1).toInt();
    for (int i = 1; i < adet; ++i) {
        // An entry is a ten-digit offset, a blank, a five-digit generation, a blank and a letter,
        // which puts the letter at position 17. For "0000000015 00000 n" at i = 1 the bytes from
        // 15 on must begin with "1 0 obj". Entries marked "f" are free and point to no object, so
        // they are passed over.
        const QByteArray giris = tablo.value(2 + i);
        if (giris.mid(17, 1) == "n" &&
            !d.mid(giris.left(10).toLongLong()).startsWith(QByteArray::number(i) + " 0 obj"))
            bulunan << QStringLiteral("nesne %1 yerinde değil").arg(i);
    }
    return bulunan;
}

// The rows of the activity-log print on each page of a PDF, top to bottom.
QList<QStringList> pdfSayfaSatirlari(const QString &pdf, const QRegularExpression &satir) {
    QList<QStringList> sayfalar;
    // If pdfinfo prints no page count, the capture is empty and converts to 0. The result is then
    // an empty list, which fails the comparison with the expected pages instead of hiding the
    // trouble.
    const QString bilgi = ProgramCiktisi(QStringLiteral("pdfinfo"), {pdf});
    const int n = QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(bilgi).captured(1).toInt();
    for (int i = 1; i <= n; ++i) {
        // One call per page, with the same first and last page number, so a row cannot be credited
        // to the wrong page. The -layout option keeps the cells of a printed row on one line, in
        // the places they have on paper.
        const QString metin =
            ProgramCiktisi(QStringLiteral("pdftotext"),
                           {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(i),
                            QStringLiteral("-l"), QString::number(i), pdf, QStringLiteral("-")});
        QStringList bulunan;
        for (auto m = satir.globalMatch(metin); m.hasNext();)
            bulunan << m.next().captured();
        sayfalar << bulunan;
    }
    return sayfalar;
}

// The readable text of an RTF file: Unicode escapes decoded, control words dropped.
QString rtfMetni(const QByteArray &rtf) {
    // An RTF file carries its text in ASCII with escapes for other letters, so Latin-1 reads it
    // without loss. The steps below depend on their order: the escapes are decoded before control
    // words are removed, because the control word pattern would also swallow the escapes.
    QString s = QString::fromLatin1(rtf);
    static const QRegularExpression u(QStringLiteral("\\\\u(-?\\d+)\\?"));
    QString out;
    int son = 0;
    for (auto m = u.globalMatch(s); m.hasNext();) {
        const auto e = m.next();
        out += s.mid(son, e.capturedStart() - son);
        // RTF writes the code as a signed 16-bit number, so codes above 32767 appear as negative
        // ones. Reading it as short and casting to ushort brings both halves back: 350 stays 350
        // and -3 becomes 65533.
        out += QChar(ushort(e.captured(1).toShort()));
        son = e.capturedEnd();
    }
    out += s.mid(son);
    // Line breaks are turned into real ones first, since the next step would drop them like other
    // control words and glue the two lines together. That step also takes one blank after the
    // word, which in RTF ends the word and is not text.
    out.replace(QRegularExpression(QStringLiteral("\\\\line ?")), QStringLiteral("\n"));
    out.replace(QRegularExpression(QStringLiteral("\\\\[a-z]+-?\\d* ?")), QString());
    out.remove(QLatin1Char('{'));
    out.remove(QLatin1Char('}'));
    return out;
}

// The columns of `img` that hold any dark pixel: [first, last], or {-1, -1}.
QPair<int, int> murekkepAraligi(const QImage &img) {
    // Columns are scanned from left to right, so the first dark one sets `ilk` once and each later
    // one moves `son`. Both ends are inclusive, and a page without ink leaves both at -1.
    int ilk = -1, son = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (ilk < 0)
                    ilk = x;
                son = x;
                // One dark pixel settles the column; the rest of it need not be read.
                break;
            }
    return {ilk, son};
}


// ---- the object kinds beyond memos -----------------------------------------

// A template with a gradient and a rich text in its title and a cross-tab of
// the report table in its summary: regions (S1) down, months (S2) across,
// amounts (S3) summed.
QByteArray yeniNesnelerSablonu(double hucreGenisligi = 25) {
    // The first `arg` fills the long paragraph and the second the width of a cross-tab cell.
    // Twelve repeats of the sentence make the rich text outgrow its height of 6 mm, which its
    // AutoHeight needs to show an effect. The HTML inside RichText is escaped because it is the
    // text content of an XML element. The objects are 180 mm wide, the A4 width of 210 less two
    // margins of 15.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="yeni_nesneler" Version="1">
  <DataPage Name="Data">
    <Database Name="Baglanti" DatabaseName="FRData.db"/>
    <Query Name="tablo_glr" Database="Baglanti">Select * from TABLO_GLR</Query>
  </DataPage>
  <Page Name="Page1" Paper="A4" LeftMargin="15" RightMargin="15">
    <ReportTitle Name="ReportTitle1" Height="40">
      <Gradient Name="Gradient1" Left="0" Top="0" Width="180" Height="20" StartColor="#FF0000" EndColor="#0000FF" Direction="Horizontal"/>
      <RichText Name="Rich1" Left="0" Top="22" Width="180" Height="6" AutoHeight="true">&lt;p&gt;Düz metin, &lt;b&gt;KALIN SÖZ&lt;/b&gt; ve &lt;i&gt;eğik&lt;/i&gt; &lt;span style="color:#008000; font-size:14pt"&gt;yeşil&lt;/span&gt;.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;</RichText>
    </ReportTitle>
    <ReportSummary Name="ReportSummary1" Height="10">
      <CrossTab Name="Cross1" Left="0" Top="2" Width="180" Height="8" DataSet="tablo_glr" RowFields="S1" ColumnFields="S2" CellField="S3" HeaderWidth="30" CellWidth="%2" CellHeight="6" FontSize="8"/>
    </ReportSummary>
  </Page>
</Report>
)")
        .arg(QStringLiteral("İkinci paragraf uzun bir metin. ").repeated(12))
        .arg(hucreGenisligi)
        .toUtf8();
}

// A file that cannot be opened reads as empty. Tests that expect particular bytes fail on a
// missing file in this way too.
QByteArray dosyaIcerigi(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rows of the report table: region, month, amount in kuruş.
struct Tutar {
    // Months are two-digit texts such as "02", so sorting them as text puts them in calendar
    // order.
    QString bolge, ay;
    // Whole kuruş keep the expected sums exact; the text with a decimal comma is made at the very
    // end by tlBicimi.
    qint64 kurus;
};

QString tlBicimi(qint64 kurus) {
    // The Turkish locale gives a dot between thousands and a comma before two decimals: 123450
    // becomes "1.234,50" and 5 becomes "0,05". The same function writes the input of the cross-tab
    // and its expected output.
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(double(kurus) / 100, 'f', 2);
}

// The rows written to TABLO_GLR through the engine and the template printed.
void caprazBas(const TestOrtam &ortam, const QList<Tutar> &satirlar, double hucreGenisligi = 25) {
    // The amounts are stored as formatted text, so the cross-tab has to read "1.234,50" as a
    // number before it can add it.
    TabloOlustur(QStringLiteral("tablo_glr"), kSutunlar);
    for (const Tutar &t : satirlar) {
        AlanEkle(QStringLiteral("S1"), t.bolge, true);
        AlanEkle(QStringLiteral("S2"), t.ay, false);
        AlanEkle(QStringLiteral("S3"), tlBicimi(t.kurus), false);
        KayitEkle(QStringLiteral("tablo_glr"));
    }
    // No band or memo is bound here: the template names its data set and fields itself. The file
    // is written anew on each call, as the cell width may differ.
    RaporYukle(sablonYaz(ortam, QStringLiteral("yeni_nesneler.fr3"), yeniNesnelerSablonu(hucreGenisligi)),
               QStringLiteral("Page1"));
    RaporGoster();
}

// What each table row should read: the region, its months' sums in order
// (a month without rows shows nothing), its total; then the totals' row.
QList<QStringList> caprazBeklenen(const QList<Tutar> &satirlar, QStringList *aylar = nullptr) {
    // The sums are formed independently of the report library, straight from the rows. Indexing a
    // missing key creates a zero, so the first amount of a pair needs no special case.
    QMap<QString, QMap<QString, qint64>> toplam;
    QMap<QString, qint64> ayToplami;
    QSet<QString> aySet;
    for (const Tutar &t : satirlar) {
        toplam[t.bolge][t.ay] += t.kurus;
        ayToplami[t.ay] += t.kurus;
        aySet.insert(t.ay);
    }
    // A set has no order of its own, so the months are sorted to fix the sequence of the columns.
    QStringList ay(aySet.cbegin(), aySet.cend());
    std::sort(ay.begin(), ay.end());
    QList<QStringList> out;
    qint64 genel = 0;
    for (auto b = toplam.cbegin(); b != toplam.cend(); ++b) {
        QStringList satir{b.key()};
        qint64 bolgeToplami = 0;
        // A month without rows adds no entry, not even an empty one, because the text readers
        // split at blanks and cannot see an empty cell. In caprazTabloToplamlari BURSA has no
        // month 01, so its row is "BURSA", "0,01", "12.346,00", "12.346,01".
        for (const QString &a : ay)
            if (b.value().contains(a)) {
                satir << tlBicimi(b.value()[a]);
                bolgeToplami += b.value()[a];
            }
        satir << tlBicimi(bolgeToplami);
        genel += bolgeToplami;
        out << satir;
    }
    // The last row is built from the month sums and ends in the sum of the region totals. It has
    // an entry for each month, since a month is in the list just because some row has it.
    QStringList son{QStringLiteral("Toplam")};
    for (const QString &a : ay)
        son << tlBicimi(ayToplami[a]);
    son << tlBicimi(genel);
    out << son;
    if (aylar)
        *aylar = ay;
    return out;
}

// The lines of a text whose first column is one of `basliklar`, split at
// runs of blanks.
QList<QStringList> satirlariBul(const QString &metin, const QStringList &basliklar) {
    QList<QStringList> out;
    for (const QString &l : metin.split(QLatin1Char('\n'))) {
        // A split needs two or more blanks, so a name or caption with single blanks stays in one
        // piece: "ANKARA   1.234,55   999,99" gives three parts.
        const QStringList p = l.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
        // The first column must equal a heading exactly. This drops the title, the line of month
        // names and the page's other texts from the comparison.
        if (!p.isEmpty() && basliklar.contains(p.first()))
            out << p;
    }
    return out;
}

// The rows of an XLSX sheet whose first cell is one of `basliklar`, cells in
// column order as a spreadsheet in a Turkish locale shows them.
QList<QStringList> xlsxSatirlari(const QString &yol, const QStringList &basliklar) {
    // Filters by the first cell as satirlariBul does, so the results for PDF, text and spreadsheet
    // can be held against the same expected list. The text taken is the one a number format shows,
    // not the stored number.
    const XlsxOku::Sayfa sayfa = XlsxOku::Oku(yol);
    QList<QStringList> out;
    for (const QStringList &refler : xlsxSatirRefleri(sayfa)) {
        QStringList d;
        for (const QString &r : refler)
            d << sayfa.Gorunen(r);
        if (!d.isEmpty() && basliklar.contains(d.first()))
            out << d;
    }
    return out;
}

rapor::PreparedReport sayfalar(int n) {
    // Builds prepared pages by hand, with no template, database or engine, so an export of
    // hundreds of pages tests the writer alone.
    rapor::PreparedReport r;
    r.title = QStringLiteral("uzun");
    rapor::TextStyle st;
    st.lineHeight = 4;
    // Items refer to styles by index, so the one style pushed here is the style 0 the items below
    // name. It must be in the list before a page is drawn.
    r.styles.push_back(st);
    for (int i = 0; i < n; ++i) {
        rapor::PreparedPage p;
        // Sizes and places are in millimetres; this is an upright A4 page.
        p.size = QSizeF(210, 297);
        rapor::Item it;
        it.style = 0;
        it.rect = QRectF(20, 20, 100, 6);
        it.lines = QStringList{QStringLiteral("Sayfa %1").arg(i + 1)};
        p.items.push_back(it);
        r.pages.push_back(std::move(p));
    }
    return r;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, and a slot whose name
// also exists with _data runs once for each row that one adds. Tests of the printing road open
// with a TestOrtam, print through the helpers above and then read messages, database, prepared
// template or exported files. A failed QVERIFY or QCOMPARE returns from its slot, so the checks
// after it do not run.
class RaporTesti : public QObject {
    Q_OBJECT

  private slots:

    // ---- the engine ----------------------------------------------------

    void tabloOlusturSutunlari_data() {
        // The rows vary the spelling of the same request: with and without the closing separator,
        // in either case, with an empty name between two separators. The expected columns are in
        // capitals throughout, and the empty name gives no column.
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("sutunlar");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("ayraçla biten") << "tablo_glr"
                                       << "S1#/S2#/" << QStringList{"S1", "S2"};
        QTest::newRow("son ayraç yok") << "tablo_glr"
                                       << "S1#/S2" << QStringList{"S1", "S2"};
        QTest::newRow("küçük harf") << "Tablo_Glr"
                                    << "s1#/s2#/" << QStringList{"S1", "S2"};
        QTest::newRow("çift ayraç") << "TABLO_GLR"
                                    << "S1#/#/S2#/" << QStringList{"S1", "S2"};
        QTest::newRow("on iki sütun")
            << "tablo_glr" << kSutunlar
            << QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "S12"};
    }
    void tabloOlusturSutunlari() {
        QFETCH(QString, tablo);
        QFETCH(QString, sutunlar);
        QFETCH(QStringList, beklenen);
        TestOrtam ortam;
        // No row is added and nothing is bound. The table is looked at after the print has
        // finished, so the checks hold for an empty list as well.
        TabloOlustur(tablo, sutunlar);
        RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        Baglanti b(QStringLiteral("FRData.db"));
        // SQLite keeps the name as it was written at creation, and this comparison minds the case.
        // "tablo_glr" and "Tablo_Glr" must therefore both have become TABLO_GLR.
        QCOMPARE(b.Deger(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")),
                 QStringLiteral("TABLO_GLR"));
        QStringList adlar;
        // table_info returns a row per column in the table's own order, so the names are compared
        // as a sequence. The declared type must be TEXT: with a numeric type SQLite would store
        // "007" as 7.
        for (const Satir &s : b.Sec(QStringLiteral("PRAGMA table_info(TABLO_GLR)"))) {
            adlar << s.deger(QStringLiteral("name"));
            QCOMPARE(s.deger(QStringLiteral("type")), QStringLiteral("TEXT"));
        }
        QCOMPARE(adlar, beklenen);
        // The lookup is made in lower case against the name in capitals, the way callers write it.
        QVERIFY(TabloVarmi(QStringLiteral("tablo_glr")));
        QVERIFY(!TabloVarmi(QStringLiteral("tablo_yok")));
    }

    void degerlerAynenSaklanir() {
        TestOrtam ortam;
        kullaniciRaporuBas(kSatirlar);
        QCOMPARE(mesajlar(), QStringList());
        // The comparison covers order and content: leading zeros, doubled commas, the apostrophe
        // and the Turkish capitals.
        QCOMPARE(tabloSatirlari(), kSatirlar);
        // Columns no caller filled stay empty.
        Baglanti b(QStringLiteral("FRData.db"));
        // The count equals the three rows printed, so both columns are NULL in each of them. An
        // empty text in either one would lower it.
        QCOMPARE(b.Deger(QStringLiteral("SELECT count(*) FROM TABLO_GLR WHERE S4 IS NULL AND S12 IS NULL")),
                 QStringLiteral("3"));
    }

    // A caller may fill other columns on some rows: every row keeps its
    // place and its values.
    void farkliSutunluSatirlarSirasiyla() {
        TestOrtam ortam;
        TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/"));
        // The third row names S2 before S1, the second leaves S2 out, and the last gives S1 an
        // empty text. Values must therefore be placed by column name and not by their position in
        // the call.
        const QList<QList<std::pair<QString, QString>>> satirlar = {{{"S1", "a"}, {"S2", "b"}},
                                                                    {{"S1", "c"}},
                                                                    {{"S2", "d"}, {"S1", "e"}},
                                                                    {{"S1", "f"}, {"S2", "g"}},
                                                                    {{"S1", ""}, {"S2", "h"}}};
        for (const auto &satir : satirlar) {
            // The flag follows the position in the row, not the column: in the third row it is set
            // for S2.
            for (int i = 0; i < satir.size(); ++i)
                AlanEkle(satir[i].first, satir[i].second, i == 0);
            KayitEkle(QStringLiteral("tablo_glr"));
        }
        RaporYukle(Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")), QStringLiteral("Page1"));
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        Baglanti b(QStringLiteral("FRData.db"));
        QStringList okunan;
        // NULL joined to a text gives NULL in SQL, so ifnull puts a dash in its place. "c-" proves
        // that S2 is missing in the second row, and "h" without a dash proves that S1 in the last
        // row is an empty text.
        for (const Satir &s :
             b.Sec(QStringLiteral("SELECT ifnull(S1, '-') || ifnull(S2, '-') FROM TABLO_GLR")))
            okunan << s.deger(0);
        // An empty text stays an empty text, not a missing one.
        QCOMPARE(okunan, (QStringList{"ab", "c-", "ed", "fg", "h"}));
    }

    void hazirSablonVeOnizlemeBaslatma() {
        TestOrtam ortam;
        // A stray prepared template in the program folder is removed by the next print.
        QFile artik(ortam.Dosya(QStringLiteral("temp_report.fr3")));
        // The file is closed while still empty. It matters by its name alone and is gone by the
        // time both prints are done.
        QVERIFY(artik.open(QIODevice::WriteOnly));
        artik.close();

        // Two prints in a row with nothing between them, the second with other text and fewer
        // rows, so anything left over from the first would show in the checks below.
        kullaniciRaporuBas(kSatirlar, QStringLiteral("BİRİNCİ"));
        kullaniciRaporuBas({kSatirlar[2]}, QStringLiteral("İKİNCİ"));
        QCOMPARE(mesajlar(), QStringList());
        QVERIFY(!QFile::exists(ortam.Dosya(QStringLiteral("temp_report.fr3"))));
        QVERIFY(BostaMi());

        // Both prints started raporla of the program folder with the prepared template.
        const QString yol = HazirSablonYolu();
        // A recorded start is a list of the program's path and its argument. The two entries are
        // the same because both prints write their template to the same path.
        const QList<QStringList> beklenen(2, QStringList{ortam.Dosya(QStringLiteral("raporla")), yol});
        QCOMPARE(Servis::Test().baslatilanlar, beklenen);
        // Private to the user, outside the program folder.
        QVERIFY(!yol.startsWith(ortam.Klasor()));
        QVERIFY(yol.startsWith(QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"))));
        // The mask keeps the group and other bits of the folder that holds the template; the
        // result must be empty, so no one but the owner can list or enter it.
        QCOMPARE(QFileInfo(QFileInfo(yol).absolutePath()).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        // The second print replaced the first: template and table.
        auto r = hazirSablon();
        // The template is read after both prints, so this text can come from the second one only
        // if the file was written again.
        QCOMPARE(r->find<rapor::Memo>(QStringLiteral("Memo7"))->text, QStringLiteral("İKİNCİ"));
        QCOMPARE(r->find<rapor::Memo>(QStringLiteral("Memo1"))->text, QStringLiteral("[TABLO_GLR.\"S1\"]"));
        QCOMPARE(r->find<rapor::Band>(QStringLiteral("MasterData1"))->dataSet, QStringLiteral("tablo_glr"));
        auto *db = r->find<rapor::Database>(QStringLiteral("Baglanti"));
        // The shipped template's database entry now carries a full path in the test's program
        // folder. tablosuzBaskiSablonaDokunmaz shows the other side: a print without a table
        // leaves the entry as it stands.
        QCOMPARE(db->databaseName, ortam.Dosya(QStringLiteral("FRData.db")));
        QVERIFY(!db->loginPrompt);
        QVERIFY(db->connected);
        QCOMPARE(tabloSatirlari(), QList<QStringList>{kSatirlar[2]});
    }

    void sablonunVeriNesneleri_data() {
        QTest::addColumn<QString>("veriSayfasi"); // the template's data page
        QTest::addColumn<QString>("sorgu");       // expected SQL of tablo_glr afterwards
        QTest::addColumn<QString>("veritabani");  // expected database of tablo_glr
        // The template's own query has a WHERE clause that must survive the print, while the old
        // folder in its database name must not. The expected SQL has "<>" where the XML needs the
        // escaped form.
        QTest::newRow("kendi sorgusu korunur") << "<Database Name='Baglanti' DatabaseName='eski/FRData.db'/>"
                                                  "<Query Name='tablo_glr' Database='Baglanti'>Select S1, "
                                                  "S2, S3 from TABLO_GLR where S1 &lt;&gt; ''</Query>"
                                               << "Select S1, S2, S3 from TABLO_GLR where S1 <> ''"
                                               << "Baglanti";
        // With an empty data page both the database and the query have to be created, the query
        // with the plain SELECT over the whole table.
        QTest::newRow("eksikler yaratılır") << ""
                                            << "Select * from TABLO_GLR"
                                            << "Baglanti";
    }
    void sablonunVeriNesneleri() {
        QFETCH(QString, veriSayfasi);
        QFETCH(QString, sorgu);
        QFETCH(QString, veritabani);
        TestOrtam ortam;
        // The data page of the current row is put in at %1. The memo has no text of its own, so
        // what it prints comes from the binding below.
        const QString sablon = sablonYaz(
            ortam, QStringLiteral("deneme.fr3"),
            QStringLiteral(
                "<Report><DataPage Name='Data'>%1</DataPage><Page Name='Page1'>"
                "<MasterData Name='MasterData1' Height='6'><Memo Name='Memo1' Width='50' Height='6'/>"
                "</MasterData></Page></Report>")
                .arg(veriSayfasi)
                .toUtf8());
        TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/S3#/"));
        AlanEkle(QStringLiteral("S1"), QStringLiteral("x"), true);
        KayitEkle(QStringLiteral("tablo_glr"));
        RaporYukle(sablon, QStringLiteral("Page1"));
        BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
        AlanBagla(QStringLiteral("Memo1"), QStringLiteral("tablo_glr"), QStringLiteral("s1"));
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        auto r = hazirSablon();
        // The query is named in lower case and looked up in capitals: names of report objects are
        // found whatever their case.
        auto *q = r->find<rapor::Query>(QStringLiteral("TABLO_GLR"));
        QVERIFY(q);
        QCOMPARE(q->sql, sorgu);
        QCOMPARE(q->database, veritabani);
        // One query in both cases: an existing one is reused and not joined by a second of the
        // same name.
        QCOMPARE(r->queries().size(), size_t(1));
        // "Baglanti" always follows the program folder.
        QCOMPARE(r->find<rapor::Database>(QStringLiteral("Baglanti"))->databaseName,
                 ortam.Dosya(QStringLiteral("FRData.db")));
        // And the prepared template previews the row.
        const auto hazir = HazirRapor(ortam, *r);
        QVERIFY(sayfaMetinleri(hazir.pages.at(0)).contains(QStringLiteral("x")));
    }

    void tablosuzBaskiSablonaDokunmaz() {
        TestOrtam ortam;
        // This template already has a database entry that is not connected, and a query on the
        // report table. A print that creates no table must leave both as they are, even with rows
        // of an earlier list still in the database.
        const QString sablon = sablonYaz(
            ortam, QStringLiteral("sozlesme.fr3"),
            "<Report><DataPage Name='Data'><Database Name='Baglanti' DatabaseName='FRData.db' "
            "Connected='false'/>"
            "<Query Name='tablo_glr' Database='Baglanti'>Select * from TABLO_GLR</Query></DataPage>"
            "<Page Name='Page1'><ReportTitle Height='20'><Memo Name='Memo5' Width='100' Height='8'/>"
            "<Picture Name='Picture1' Top='8' Width='40' Height='10'/></ReportTitle></Page></Report>");
        // A list print earlier since the program started changes nothing.
        kullaniciRaporuBas(kSatirlar);
        // Drops the start recorded for the list print, so the count of one further down belongs to
        // the contract print alone.
        Servis::Test().baslatilanlar.clear();
        // The picture is 80 by 20 pixels while its box is 40 by 10 mm. The checks at the end
        // expect the same pixel size, so the image goes into the template unscaled.
        QImage grafik(80, 20, QImage::Format_RGB32);
        grafik.fill(Qt::blue);
        RaporYukle(sablon, QStringLiteral("Page1"));
        MemoYaz(QStringLiteral("Memo5"), QStringLiteral("HİZMET SÖZLEŞMESİ"));
        ResimYaz(QStringLiteral("Picture1"), grafik);
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        auto r = hazirSablon();
        auto *db = r->find<rapor::Database>(QStringLiteral("Baglanti"));
        // The bare name and the closed state are the values from the template above. After a print
        // with a table they would be a full path and a connected database.
        QCOMPARE(db->databaseName, QStringLiteral("FRData.db"));
        QVERIFY(!db->connected);
        QCOMPARE(r->queries().size(), size_t(1));
        QCOMPARE(r->find<rapor::Memo>(QStringLiteral("Memo5"))->text, QStringLiteral("HİZMET SÖZLEŞMESİ"));
        QCOMPARE(r->find<rapor::Picture>(QStringLiteral("Picture1"))->image.size(), grafik.size());
        QCOMPARE(r->find<rapor::Picture>(QStringLiteral("Picture1"))->image.pixelColor(5, 5),
                 QColor(Qt::blue));
    }

    void barkodBaglanir() {
        TestOrtam ortam;
        // The barcode starts with the expression "x", which the binding has to replace, while its
        // type 5 has to stay.
        const QString sablon =
            sablonYaz(ortam, QStringLiteral("etiket.fr3"),
                      "<Report><DataPage Name='Data'/><Page><MasterData Name='MasterData1' Height='20'>"
                      "<Barcode Name='BarCode1' Width='50' Height='15' BarType='5' Expression='x'/><Memo "
                      "Name='Memo3' Top='15' "
                      "Width='50' Height='5'/></MasterData></Page></Report>");
        TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/S2#/"));
        AlanEkle(QStringLiteral("S1"), QStringLiteral("8690000000017"), true);
        KayitEkle(QStringLiteral("tablo_glr"));
        RaporYukle(sablon, QStringLiteral("Page1"));
        BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
        // The table comes first here, then the barcode, then the field. AlanBagla takes the memo
        // first, so the arguments cannot be copied from one call to the other.
        BarkodBagla(QStringLiteral("tablo_glr"), QStringLiteral("BarCode1"), QStringLiteral("s1"));
        MemoYaz(QStringLiteral("Memo3"), QStringLiteral("FİRMA"));
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        auto r = hazirSablon();
        auto *kod = r->find<rapor::Barcode>(QStringLiteral("barcode1"));
        QCOMPARE(kod->barType, 5);
        // Unlike a memo, a barcode holds a bare expression in angle brackets, and the names keep
        // the case they were given in.
        QCOMPARE(kod->expression, QStringLiteral("<tablo_glr.\"s1\">"));
        const auto hazir = HazirRapor(ortam, *r);
        bool cubuk = false;
        // An item of kind Bars could exist with nothing in it, so the test also asks for more than
        // ten bars before it counts.
        for (const auto &it : hazir.pages.at(0).items)
            cubuk = cubuk || (it.kind == rapor::Item::Kind::Bars && it.bars && it.bars->size() > 10);
        QVERIFY(cubuk);
        // The digits below the bars are a text item of their own and are read like any other text
        // of the page.
        QVERIFY(sayfaMetinleri(hazir.pages.at(0)).contains(QStringLiteral("8690000000017")));
    }

    void hatalar_data() {
        // The number picks the one step of the print that is given something wrong; the others run
        // with good values. It is compared in the calls of the test below.
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("beklenen"); // a part of the message
        QTest::newRow("şablon yok") << 0 << "yok.fr3";
        QTest::newRow("bant yok") << 1 << "MasterData9";
        QTest::newRow("sorgu yok") << 2 << "TABLO_XYZ";
        QTest::newRow("memo yok") << 3 << "Memo99";
        QTest::newRow("veritabanı bozuk") << 4 << "HATA NO";
        QTest::newRow("tabloda olmayan sütun") << 5 << "S9";
    }
    void hatalar() {
        QFETCH(int, adim);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        // Connections are closed before the file is overwritten, so none is left holding the old
        // database. The 4096 equal bytes lack the header of an SQLite file, so opening it succeeds
        // at most until the first statement.
        if (adim == 4) {
            Baglanti::HepsiniKapat();
            QFile f(ortam.Dosya(QStringLiteral("FRData.db")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
            f.close();
        }
        // The table has the single column S1, so S9 is a column it does not have.
        TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/"));
        AlanEkle(QStringLiteral("S1"), QStringLiteral("a"), true);
        KayitEkle(QStringLiteral("tablo_glr"));
        // In step 5 the fault sits in the second row, after a good one, so it also covers a
        // failure in the middle of the rows.
        AlanEkle(adim == 5 ? QStringLiteral("S9") : QStringLiteral("S1"), QStringLiteral("b"), true);
        KayitEkle(QStringLiteral("tablo_glr"));
        // The calls go on after the one that fails, as they do in a window that does not look at
        // results. Exactly one message must come out of the whole sequence all the same.
        RaporYukle(adim == 0 ? ortam.Dosya(QStringLiteral("yok.fr3"))
                             : Ayarlar::ProgramDosyasi(QStringLiteral("kullanici_raporu.fr3")),
                   QStringLiteral("Page1"));
        BantBagla(adim == 1 ? QStringLiteral("MasterData9") : QStringLiteral("MasterData1"),
                  adim == 2 ? QStringLiteral("tablo_xyz") : QStringLiteral("tablo_glr"));
        MemoYaz(adim == 3 ? QStringLiteral("Memo99") : QStringLiteral("Memo7"), QStringLiteral("X"));
        MemoYaz(QStringLiteral("Memo8"), QStringLiteral("FİRMA"));
        RaporGoster();
        // One message with the error text, no preview, and the engine idle.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QVERIFY2(mesajlar().first().contains(beklenen), qPrintable(mesajlar().first()));
        // Besides the text, the message must carry the stop sign, and nothing may have been
        // started or left pending.
        QCOMPARE(Servis::Test().mesajlar.first().simge, Servis::Simge::Dur);
        QVERIFY(Servis::Test().baslatilanlar.isEmpty());
        QVERIFY(BostaMi());
        // In this case the database file is still damaged, so a further print could not succeed.
        if (adim == 4)
            return;
        // The next print starts clean.
        kullaniciRaporuBas(kSatirlar);
        // Still one message and now one start: the good print added its preview and no further
        // error. The table must hold its rows alone, with no "a" or "b" from the failed attempt.
        QCOMPARE(Servis::Test().mesajlar.size(), 1);
        QCOMPARE(Servis::Test().baslatilanlar.size(), 1);
        QCOMPARE(tabloSatirlari(), kSatirlar);
    }

    // ---- the prepared template, exported ---------------------------------

    void disaAktarimlarAyniMetni() {
        TestOrtam ortam;
        kullaniciRaporuBas(kSatirlar);
        QCOMPARE(mesajlar(), QStringList());
        const auto hazir = HazirRapor(ortam);
        // One page is a premise of the checks below, which look for "Sayfa 1 / 1" and for a single
        // image file.
        QCOMPARE(hazir.pages.size(), size_t(1));
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("rapor.pdf")),
                      html = dizin.filePath(QStringLiteral("rapor.html")),
                      xlsx = dizin.filePath(QStringLiteral("rapor.xlsx")),
                      rtf = dizin.filePath(QStringLiteral("rapor.rtf")),
                      txt = dizin.filePath(QStringLiteral("rapor.txt")),
                      jpg = dizin.filePath(QStringLiteral("rapor.jpg"));
        rapor::exportPdf(hazir, pdf);
        rapor::exportHtml(hazir, html);
        rapor::exportXlsx(hazir, xlsx);
        rapor::exportRtf(hazir, rtf);
        rapor::exportTxt(hazir, txt);
        // The JPEG export returns the files it wrote. With one page that is the name as given,
        // without a page number added.
        QCOMPARE(rapor::exportJpeg(hazir, jpg), QStringList{jpg});

        auto oku = [](const QString &yol) {
            QFile f(yol);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        };
        const QString pdfMetni = PdfMetni(pdf);
        // Qt's own HTML reader drops the tags and decodes the entities, so the quotes and Turkish
        // letters are compared as a browser would show them.
        const QString htmlMetni = QTextDocumentFragment::fromHtml(QString::fromUtf8(oku(html))).toPlainText();
        const QString rtfMetin = rtfMetni(oku(rtf));
        const QString txtMetni = QString::fromUtf8(oku(txt));
        // These are the texts outside the rows: the company name, three memos written by the
        // print, a column head of the template and the page number, which exists only after the
        // pages have been counted.
        const QStringList basliklar{kFirma,
                                    QStringLiteral("ŞÜKRÜ İNCE"),
                                    QStringLiteral("01.03.2024"),
                                    QStringLiteral("31.03.2024"),
                                    QStringLiteral("Kullanıcı Adı"),
                                    QStringLiteral("Sayfa 1 / 1")};
        for (const auto &[ad, metin] : {std::pair{"pdf", pdfMetni}, std::pair{"html", htmlMetni},
                                        std::pair{"rtf", rtfMetin}, std::pair{"txt", txtMetni}}) {
            for (const QString &b : basliklar)
                QVERIFY2(metin.contains(b), qPrintable(QStringLiteral("%1: %2 yok\n%3").arg(ad, b, metin)));
            for (const QStringList &s : kSatirlar)
                for (const QString &d : s)
                    QVERIFY2(metin.contains(d), qPrintable(QStringLiteral("%1: %2 yok").arg(ad, d)));
        }
        // In the text forms a row stays on one line, its columns in order.
        auto satirlarSirali = [](const QString &metin) {
            // The pattern allows blanks between the columns but no line break, so all three values
            // must stand on one line in this order. Escaping keeps the dots of the dates from
            // matching any character. HTML and RTF are not held to this, as their cells may come
            // out on separate lines.
            for (const QStringList &s : kSatirlar) {
                const QRegularExpression satir(QRegularExpression::escape(s[0]) + QStringLiteral(" +") +
                                               QRegularExpression::escape(s[1]) + QStringLiteral(" +") +
                                               QRegularExpression::escape(s[2]));
                if (!satir.match(metin).hasMatch())
                    return false;
            }
            return true;
        };
        QVERIFY2(satirlarSirali(pdfMetni), qPrintable(pdfMetni));
        QVERIFY2(satirlarSirali(txtMetni), qPrintable(txtMetni));
        QVERIFY(ProgramCiktisi(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Creator: +Velmira"))));
        // Printing draws the same page: a printer writing to a file shows it.
        QPrinter yazici(QPrinter::HighResolution);
        // The printer writes to a PDF file, so the print path can be read back without a device,
        // with the same order check as the exports.
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(dizin.filePath(QStringLiteral("yazici.pdf")));
        rapor::print(hazir, yazici);
        const QString basilan = PdfMetni(yazici.outputFileName());
        QVERIFY2(satirlarSirali(basilan), qPrintable(basilan));

        // The spreadsheet: each row's values in cells of one row, in column
        // order, held as text ("007" stays "007").
        const auto hucreler = xlsxHucreleri(xlsx);
        QVERIFY(!hucreler.isEmpty());
        // Searches the map from text to reference. A text that is in no cell gives an empty
        // reference, which the pattern below refuses.
        auto hucre = [&](const QString &deger) { return hucreler.key(deger); };
        static const QRegularExpression ref(QStringLiteral("^([A-Z]+)(\\d+)$"));
        for (const QStringList &s : kSatirlar) {
            QStringList sutunlar;
            QString satirNo;
            for (const QString &d : s) {
                const auto m = ref.match(hucre(d));
                QVERIFY2(m.hasMatch(), qPrintable(d));
                sutunlar << m.captured(1);
                // The first value fixes the row number; the other two must carry the same one.
                if (satirNo.isEmpty())
                    satirNo = m.captured(2);
                QCOMPARE(m.captured(2), satirNo);
            }
            QVERIFY(sutunlar[0] < sutunlar[1] && sutunlar[1] < sutunlar[2]);
        }
        QVERIFY(!hucre(kFirma).isEmpty());

        // The JPEG is the page as an image at 150 dpi, with print on it.
        QImage resim(jpg);
        // A4 at 150 dpi: 210 / 25.4 * 150 is 1240.2 and 297 / 25.4 * 150 is 1753.9, rounded to
        // 1240 by 1754.
        QCOMPARE(resim.size(), QSize(1240, 1754));
        // Every third pixel in both directions is enough, about 242,000 samples. More than 500
        // dark ones rule out an empty page without depending on the exact shapes of the letters.
        int koyu = 0;
        for (int y = 0; y < resim.height(); y += 3)
            for (int x = 0; x < resim.width(); x += 3)
                koyu += qGray(resim.pixel(x, y)) < 100;
        QVERIFY(koyu > 500);
    }

    // ---- the spreadsheet's numbers -----------------------------------------

    void tutarMetni_data() {
        // `deger` and `bicim` matter for the rows that are amounts; the other rows fill them with
        // zero and an empty format, which the test does not look at.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("tutar");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QByteArray>("bicim"); // the number format that shows it as written
        // An amount's text also names its row. The refused texts get a name of their own, since
        // several of them are blank or hold line breaks.
        auto tutar = [](const char *m, double d, const char *b) {
            QTest::newRow(m) << QString::fromUtf8(m) << true << d << QByteArray(b);
        };
        auto metin = [](const char *ad, const char *m) {
            QTest::newRow(ad) << QString::fromUtf8(m) << false << 0.0 << QByteArray();
        };
        // The format has as many decimals as the text: two here, one for "-3,5", none for "12". Up
        // to three digits before the comma there is nothing to group, so "12" and "999" share the
        // grouped format.
        tutar("1.234,50", 1234.5, "#,##0.00");
        tutar("12", 12, "#,##0");
        tutar("-3,5", -3.5, "#,##0.0");
        tutar("-3", -3, "#,##0");
        tutar("0", 0, "#,##0");
        tutar("0,75", 0.75, "#,##0.00");
        tutar("-0,05", -0.05, "#,##0.00");
        tutar("999", 999, "#,##0");
        tutar("1.000.000", 1000000, "#,##0");
        tutar("12.345.678,901", 12345678.901, "#,##0.000");
        tutar("999.999.999.999,99", 999999999999.99, "#,##0.00"); // 15 digits
        // The plain number form of stocks and typed amounts.
        tutar("1250", 1250, "0");
        tutar("12,5", 12.5, "#,##0.0");
        // Four or more digits without a dot need a format without grouping: "1234,50" under the
        // grouped one would be shown as "1.234,50" and no longer as written.
        tutar("1234,50", 1234.5, "0.00");
        tutar("-1250,5", -1250.5, "0.0");
        tutar("5321234567", 5321234567, "0");
        // Fifteen digits are the most a spreadsheet number holds exactly. The sixteen-digit texts
        // further down must therefore stay text, or their last digit would change.
        tutar("123456789012345", 123456789012345, "0"); // 15 digits
        tutar("1234567890123,45", 1234567890123.45, "0.00");
        // A leading zero marks a code or a phone number; as a number it would lose the zero.
        metin("kod", "0012");
        metin("cep", "05321234567");
        metin("16 rakam düz", "1234567890123456");
        metin("16 rakam kuruşlu", "12345678901234,56");
        // Dates also consist of digits and dots. They are told apart because a dot counts as a
        // separator of thousands only before groups of exactly three digits, which "12" and "2026"
        // are not.
        metin("tarih", "18.12.2026");
        metin("gün ve ay", "18.12");
        metin("para birimli", "12,50 TL");
        metin("formül", "=1+1");
        metin("formül sayı", "=12");
        metin("boş", "");
        metin("boşluk", " ");
        metin("önde boşluk", " 12");
        metin("sonda boşluk", "12 ");
        // A line break at the end is refused although the rest is a plain number; the whole text
        // has to match, not just its first line.
        metin("satır sonu", "12\n");
        metin("iki satır", "12\n13");
        metin("eksik grup", "1.23");
        metin("uzun grup", "1.2345");
        // Grouping is all or nothing: "1.234.567" would be a number, but "1234.567" leaves the
        // first group too long.
        metin("karışık gruplama", "1234.567");
        metin("İngilizce", "1,234.50");
        metin("İngilizce ondalık", "12.5");
        metin("artı", "+5");
        metin("yalnız eksi", "-");
        metin("virgülle başlar", ",5");
        metin("virgülle biter", "5,");
        // A spreadsheet has no minus zero to show, so as a number the sign would be lost.
        metin("eksi sıfır", "-0");
        metin("eksi sıfır kuruşlu", "-0,00");
        metin("çift sıfır", "00");
        metin("sıfırla başlar", "01,5");
        metin("noktayla biter", "1.234.");
        metin("16 rakam", "10.000.000.000.000,00");
        metin("saat", "12:30");
        metin("üslü", "1e5");
        // Digits of other scripts count as text, though Unicode classes them as digits too.
        metin("Arap rakamı", "١٢");
        metin("yüzde", "%5");
    }
    // Only a text written exactly in one of the forms the program shows
    // numbers in is taken for one, and a spreadsheet shows it as written.
    void tutarMetni() {
        QFETCH(QString, metin);
        QFETCH(bool, tutar);
        QFETCH(double, deger);
        QFETCH(QByteArray, bicim);
        // An empty optional means text. The value and the format are looked at only when there is
        // one, since dereferencing an empty optional is undefined.
        const std::optional<rapor::Amount> a = rapor::amountOf(metin);
        QCOMPARE(a.has_value(), tutar);
        if (a) {
            QCOMPARE(a->value, deger);
            QCOMPARE(rapor::numberFormat(*a), bicim);
        }
    }

    // The debtors list in a spreadsheet: each balance, the count and the
    // total are numbers that add up, shown as the page shows them. The code
    // column is text whole: "17" and "1017" read as numbers, but beside
    // "0012" they would sort and sum apart from it; so are the phone columns
    // with a leading zero. A column of plain digits alone (the identity
    // number, a work phone without its zero) holds numbers shown as printed.
    void xlsxTutarlariSayidir() {
        TestOrtam ortam;
        // Entries follow the order borclularBas expects: code, name, identity number, three
        // phones, address, balance. The balances come in several forms, with and without grouping
        // and decimals, and one is negative.
        const QList<QStringList> uyeler = {
            {"0012", "AYŞE YILMAZ", "12345678901", "02161234567", "", "05321234567", "KADIKÖY", "1.234,50"},
            {"17", "BURCU ŞEN", "", "", "5321234567", "", "", "250,00"},
            {"1017", "CEREN AK", "", "", "", "05551112233", "", "12"},
            {"0500", "DENİZ ÖZ", "", "", "", "", "", "-3,5"},
            {"10001", "EMRE TAŞ", "", "", "", "", "ŞİŞLİ", "1.000.000,05"},
        };
        // 1.234,50 + 250,00 + 12 - 3,5 + 1.000.000,05 makes 1.001.493,05. The test checks this
        // against the cells again, so a changed balance needs a new total here.
        const QString toplam = QStringLiteral("1.001.493,05");
        borclularBas(uyeler, toplam);
        QCOMPARE(mesajlar(), QStringList());
        QTemporaryDir dizin;
        const QString xlsx = dizin.filePath(QStringLiteral("borclular.xlsx"));
        rapor::exportXlsx(HazirRapor(ortam), xlsx);

        QString hata;
        // The file is read in more than one way, and each reading comes with the name of its
        // reader. The checks run for each of them, and the name goes into the failure text.
        const auto okumalar = tabloOkumalari(xlsx, &hata);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QStringList kodlar;
        for (const QStringList &u : uyeler)
            kodlar << u.first();
        for (const auto &[okuyan, satirlar] : okumalar) {
            int bulunan = 0;
            // The total starts at -1, which no sum of these balances can be. If the total's row is
            // missing or its cell is not a number, the comparison at the end fails.
            qint64 bakiyeler = 0, toplamDegeri = -1;
            QString sayi;
            for (const QList<TabloHucresi> &satir : satirlar) {
                QStringList metinler;
                for (const TabloHucresi &h : satir)
                    metinler << h.metin;
                // The caption and the text as shown must fit and the cell must be a number. Only
                // then is its value taken, in kuruş, so that it can be compared without rounding
                // noise.
                if (metinler == QStringList{QStringLiteral("Toplam Tutar:"), toplam} &&
                    satir[1].tur == QLatin1String("float"))
                    toplamDegeri = qRound64(satir[1].deger.toDouble() * 100);
                if (metinler == QStringList{QStringLiteral("Borçlu Üye:"), QStringLiteral("5")})
                    sayi = satir[1].tur;
                // A member's row is known by the code in its first cell. Title, heads and totals
                // give -1 and are passed over here.
                const int i = satir.isEmpty() ? -1 : int(kodlar.indexOf(metinler.first()));
                if (i < 0)
                    continue;
                ++bulunan;
                // Readers list filled cells only, so the empty entries are removed before the
                // comparison. For "17" four cells remain: code, name, work phone and balance.
                QStringList beklenen = uyeler[i];
                beklenen.removeAll(QString());
                QCOMPARE(metinler, beklenen);
                // The balance, last, and the digits-only columns are the row's numbers.
                static const QStringList rakamlar{"12345678901", "5321234567"};
                // The balance is found by address, as the last cell of the row, because its text
                // differs from row to row. In the row of "17" the code must be a text although it
                // looks like a number, while the phone without a zero and the balance are numbers.
                for (const TabloHucresi &h : satir) {
                    const bool sayi = &h == &satir.last() || rakamlar.contains(h.metin);
                    QVERIFY2(h.tur == QLatin1String(sayi ? "float" : "string"),
                             qPrintable(QStringLiteral("%1: %2 %3").arg(okuyan, h.metin, h.tur)));
                }
                // Each balance is rounded to whole kuruş before it is added, so the sum is exact.
                bakiyeler += qRound64(satir.last().deger.toDouble() * 100);
            }
            // Without this count a reader that recognised no row at all would pass the checks
            // inside the loop.
            QCOMPARE(bulunan, int(uyeler.size()));
            QCOMPARE(toplamDegeri, bakiyeler);
            QCOMPARE(sayi, QStringLiteral("float"));
        }
    }

    // Captions standing in number columns leave them numbers: in the
    // amounts' column the title's date, the caption on every page and the
    // page footer, in the quantities' column a total's label. Over two pages
    // every quantity and amount is a number, every caption text as printed,
    // and the total is the amounts' sum.
    void xlsxBasliklariSayiSutununuBozmaz() {
        TestOrtam ortam;
        // Five different forms of an amount take turns over the rows, so grouped, plain, negative
        // and very small values all stand in the same column.
        static const QStringList tutarlar{"1.234,50", "12", "-3,5", "250,00", "0,05"};
        QList<QStringList> satirlar;
        qint64 kurus = 0;
        TabloOlustur(QStringLiteral("tablo_glr"), kSutunlar);
        // Sixty rows of 6 mm need 360 mm, more than an A4 page is high, so the list goes on to a
        // second page and the heads and the footer appear twice.
        for (int i = 0; i < 60; ++i) {
            satirlar << QStringList{QString::number(i % 3 + 1),
                                    QStringLiteral("ÜRÜN %1").arg(i, 2, 10, QLatin1Char('0')),
                                    tutarlar[i % tutarlar.size()]};
            // The expected sum uses the library's own reading of an amount; the texts above are
            // all forms it accepts. One round of five makes 149305 kuruş and the twelve rounds
            // 1791660, shown as "17.916,60".
            kurus += qRound64(rapor::amountOf(satirlar.last()[2])->value * 100);
            for (int a = 0; a < 3; ++a)
                AlanEkle(QStringLiteral("S%1").arg(a + 1), satirlar.last()[a], a == 0);
            KayitEkle(QStringLiteral("tablo_glr"));
        }
        const QString toplam = tlBicimi(kurus);
        // The places in this template make the case. The title's date and the page number start at
        // 100 mm, where the amounts' column starts, and the total's caption starts at 0, where the
        // quantities stand. The row memos carry their field references already, so just the band
        // is bound below.
        RaporYukle(sablonYaz(ortam, QStringLiteral("satis_tutarlari.fr3"),
                             QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="satis_tutarlari" Version="1">
  <DataPage Name="Data">
    <Database Name="Baglanti" DatabaseName="FRData.db"/>
    <Query Name="tablo_glr" Database="Baglanti">Select * from TABLO_GLR</Query>
  </DataPage>
  <Page Name="Page1" Paper="A4" LeftMargin="15" TopMargin="12" RightMargin="15" BottomMargin="12">
    <ReportTitle Name="ReportTitle1" Height="8">
      <Memo Name="Memo10" Left="0" Top="0" Width="100" Height="6">SATIŞ TUTARLARI</Memo>
      <Memo Name="Memo11" Left="100" Top="0" Width="30" Height="6"></Memo>
    </ReportTitle>
    <PageHeader Name="PageHeader1" Height="7">
      <Memo Name="Memo4" Left="0" Top="0" Width="20" Height="7" Bold="true" HAlign="Right">Adet</Memo>
      <Memo Name="Memo5" Left="20" Top="0" Width="80" Height="7" Bold="true">Ürün</Memo>
      <Memo Name="Memo6" Left="100" Top="0" Width="30" Height="7" Bold="true" HAlign="Right">Tutar</Memo>
    </PageHeader>
    <MasterData Name="MasterData1" Height="6" DataSet="tablo_glr">
      <Memo Name="Memo1" Left="0" Top="0" Width="20" Height="6" HAlign="Right">[TABLO_GLR."S1"]</Memo>
      <Memo Name="Memo2" Left="20" Top="0" Width="80" Height="6">[TABLO_GLR."S2"]</Memo>
      <Memo Name="Memo3" Left="100" Top="0" Width="30" Height="6" HAlign="Right">[TABLO_GLR."S3"]</Memo>
    </MasterData>
    <ReportSummary Name="ReportSummary1" Height="8">
      <Memo Name="Memo7" Left="0" Top="1" Width="100" Height="6" Bold="true">Toplam:</Memo>
      <Memo Name="Memo9" Left="100" Top="1" Width="30" Height="6" Bold="true" HAlign="Right"></Memo>
    </ReportSummary>
    <PageFooter Name="PageFooter1" Height="8">
      <Memo Name="Memo8" Left="100" Top="1" Width="80" Height="6">Sayfa [Page#] / [TotalPages#]</Memo>
    </PageFooter>
  </Page>
</Report>
)")),
                   QStringLiteral("Page1"));
        BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
        // The two memos that are empty in the template, the title's date and the total, get their
        // text here.
        MemoYaz(QStringLiteral("Memo11"), QStringLiteral("01.03.2024"));
        MemoYaz(QStringLiteral("Memo9"), toplam);
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        const auto hazir = HazirRapor(ortam);
        QCOMPARE(hazir.pages.size(), size_t(2));
        QTemporaryDir dizin;
        const QString xlsx = dizin.filePath(QStringLiteral("satislar.xlsx"));
        rapor::exportXlsx(hazir, xlsx);

        QString hata;
        const auto okumalar = tabloOkumalari(xlsx, &hata);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // The rows that hold captions alone, in sheet order over both pages. The row of the total
        // is not among them, because it also holds a number and is checked on its own.
        const QList<QStringList> basliklar = {
            {QStringLiteral("SATIŞ TUTARLARI"), QStringLiteral("01.03.2024")},
            {QStringLiteral("Adet"), QStringLiteral("Ürün"), QStringLiteral("Tutar")},
            {QStringLiteral("Sayfa 1 / 2")},
            {QStringLiteral("Adet"), QStringLiteral("Ürün"), QStringLiteral("Tutar")},
            {QStringLiteral("Sayfa 2 / 2")}};
        for (const auto &[okuyan, okunan] : okumalar) {
            QList<QStringList> veri, yazilar;
            qint64 tutarToplami = 0, toplamDegeri = -1;
            for (const QList<TabloHucresi> &satir : okunan) {
                QStringList metinler, turler;
                for (const TabloHucresi &h : satir) {
                    metinler << h.metin;
                    turler << h.tur;
                }
                // Texts and types of the row in one line, so a failure shows which reader saw
                // which cell as what.
                const QString bilgi = okuyan + QStringLiteral(": ") + metinler.join(QLatin1Char('|')) +
                                      QLatin1Char(' ') + turler.join(QLatin1Char('|'));
                // A row of the list is known by its three cells and its product name. Quantity and
                // amount must be numbers and the name between them a text.
                if (metinler.size() == 3 && metinler[1].startsWith(QStringLiteral("ÜRÜN "))) {
                    QVERIFY2(turler == QStringList({"float", "string", "float"}), qPrintable(bilgi));
                    tutarToplami += qRound64(satir[2].deger.toDouble() * 100);
                    veri << metinler;
                } else if (metinler == QStringList{QStringLiteral("Toplam:"), toplam}) {
                    QVERIFY2(turler == QStringList({"string", "float"}), qPrintable(bilgi));
                    toplamDegeri = qRound64(satir[1].deger.toDouble() * 100);
                } else {
                    // In any other row no cell may be a number, not even the date or the page
                    // number in the amounts' column.
                    QVERIFY2(!turler.contains(QStringLiteral("float")), qPrintable(bilgi));
                    if (!metinler.isEmpty()) // the office suite's rows past the last
                        yazilar << metinler;
                }
            }
            // Rows and captions are compared as whole lists, so a missing, doubled or misplaced
            // row shows, and then the sum and the total cell must both equal the kuruş added up
            // above.
            QCOMPARE(veri, satirlar);
            QCOMPARE(yazilar, basliklar);
            QCOMPARE(tutarToplami, kurus);
            QCOMPARE(toplamDegeri, kurus);
        }
    }

    // A report of several pages, opened by a real office suite: each page's
    // rows, title and page number come out on that page, in order.
    void disaAktarimlarSayfaSayfaAcilir() {
        TestOrtam ortam;
        QList<QStringList> satirlar;
        // The names are numbered from 000 with fixed width, so the pattern below finds them and
        // the number tells a row's place in the list.
        for (int i = 0; i < 100; ++i)
            satirlar << QStringList{QStringLiteral("KULLANICI %1").arg(i, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("GİRİŞ"), QStringLiteral("01.03.2024")};
        kullaniciRaporuBas(satirlar);
        QCOMPARE(mesajlar(), QStringList());
        const auto hazir = HazirRapor(ortam);
        QCOMPARE(hazir.pages.size(), size_t(3));
        // Finds row names, page numbers and the start of the company name. The rest of that name
        // is left out of the pattern, so a title contributes one short match.
        const QRegularExpression satir(QStringLiteral("KULLANICI \\d{3}|Sayfa \\d / 3|SALON \"IŞIL\""));
        const QList<QStringList> beklenen = sayfaEslesmeleri(hazir, satir);
        // The title on the first page only, and every row once.
        QCOMPARE(beklenen[0].first(), QStringLiteral("SALON \"IŞIL\""));
        // Page one has the title and a page number besides its rows, so it holds size - 2 of them.
        // As numbering starts at 0, that is also the number of the first row on page two: 40 rows,
        // 000 to 039, would be followed by 040.
        QCOMPARE(beklenen[1].first(),
                 QStringLiteral("KULLANICI %1").arg(beklenen[0].size() - 2, 3, 10, QLatin1Char('0')));
        // A hundred rows, three page numbers and one title. Together with the comparisons below
        // this shows that no row is lost or repeated at a page break.
        QCOMPARE(beklenen[0].size() + beklenen[1].size() + beklenen[2].size(), 100 + 3 + 1);

        QTemporaryDir dizin;
        // The two files have different base names because the office suite names its PDF after the
        // source. With the same name the second conversion would overwrite the first.
        const QString rtf = dizin.filePath(QStringLiteral("rapor.rtf")),
                      xlsx = dizin.filePath(QStringLiteral("tablo.xlsx"));
        rapor::exportRtf(hazir, rtf);
        rapor::exportXlsx(hazir, xlsx);
        const QString hata = libreOfficeIle({rtf, xlsx}, dizin.path());
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        for (const QString &pdf :
             {dizin.filePath(QStringLiteral("rapor.pdf")), dizin.filePath(QStringLiteral("tablo.pdf"))}) {
            // The prepared pages serve as the expected result for both formats, so a page break in
            // another place than the preview's fails the test even when all texts are there.
            const QList<QStringList> okunan = pdfSayfaSatirlari(pdf, satir);
            QStringList ozet;
            // One line per page for the failure text, so a shifted row can be seen at once.
            for (const QStringList &s : okunan)
                ozet << s.join(QLatin1Char(','));
            QVERIFY2(okunan == beklenen, qPrintable(QFileInfo(pdf).fileName() + QLatin1Char('\n') +
                                                    ozet.join(QLatin1Char('\n'))));
        }
    }

    // A long report's PDF is written in runs of pages on several threads
    // and joined: a reader finds every page in order, each with its own
    // rows, nothing to mend, and each run's font subsets under names of
    // their own.
    void uzunPdfSayfalariSirasiyla() {
        TestOrtam ortam;
        QList<QStringList> satirlar;
        // Each name is unique and holds letters outside ASCII, so a page joined in the wrong
        // place, or with another run's font, cannot pass for the right one.
        for (int i = 0; i < 1500; ++i)
            satirlar << QStringList{QStringLiteral("ÜYE %1 ŞİŞLİ").arg(i, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("GİRİŞ"), QStringLiteral("01.03.2024")};
        kullaniciRaporuBas(satirlar);
        QCOMPARE(mesajlar(), QStringList());
        const auto hazir = HazirRapor(ortam);
        // Guards the premise of the test: a report that shrank to a few pages would no longer show
        // that runs are joined in the right order.
        QVERIFY(hazir.pages.size() >= 32);
        const QRegularExpression satir(QStringLiteral("ÜYE \\d{4} ŞİŞLİ|Sayfa \\d+ / \\d+"));
        const QList<QStringList> beklenen = sayfaEslesmeleri(hazir, satir);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("uzun.pdf"));
        rapor::exportPdf(hazir, pdf);
        // Compares page by page, then the cross-reference table is checked, because joining moves
        // objects to new offsets and gives them new numbers.
        QCOMPARE(pdfSayfaSatirlari(pdf, satir), beklenen);
        QCOMPARE(pdfOnarimlari(pdf), QStringList());
        QVERIFY(ProgramCiktisi(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Creator: +Velmira"))));
        // pdffonts prints two heading lines before the fonts; mid(2) drops them.
        const QStringList yaziTipleri =
            ProgramCiktisi(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!yaziTipleri.isEmpty());
        // The line of a font shows its encoding and then whether it is embedded. "Identity-H"
        // followed by "yes" means the glyphs travel with the file.
        for (const QString &y : yaziTipleri)
            QVERIFY2(y.contains(QRegularExpression(QStringLiteral("Identity-H +yes"))), qPrintable(y));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromLatin1(f.readAll());
        QStringList adlar;
        // A subset font's name starts with six capital letters and a plus sign. The names are read
        // straight from the file's bytes, and a set as large as the list proves that no two are
        // alike; a shared name could make a reader use one run's glyphs for another.
        for (auto m = QRegularExpression(QStringLiteral("/FontName /([A-Z]{6}\\+\\S+)")).globalMatch(metin);
             m.hasNext();)
            adlar << m.next().captured(1);
        QVERIFY(!adlar.isEmpty());
        QCOMPARE(QSet<QString>(adlar.cbegin(), adlar.cend()).size(), adlar.size());
    }

    // Joining documents: the pages of each in order; a part that is not a
    // whole document of this writer's shape joins nothing.
    void pdfParcalariBirlesir() {
        auto belge = [](const QStringList &sayfalar) {
            // Makes a small PDF in memory with one word on each page, written by Qt itself. The
            // buffer writes into `veri`, so the bytes need no file.
            QByteArray veri;
            QBuffer b(&veri);
            b.open(QIODevice::WriteOnly);
            QPdfWriter w(&b);
            QPainter p(&w);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
            for (int i = 0; i < sayfalar.size(); ++i) {
                // The writer opens on its first page, so a new page is asked for from the second
                // word on; otherwise the document would begin with a blank one.
                if (i > 0)
                    w.newPage();
                p.drawText(QPointF(500, 1000), sayfalar[i]);
            }
            // Ending the painter makes the writer finish the document with its table and trailer.
            // Before that `veri` does not yet hold a whole PDF.
            p.end();
            return veri;
        };
        const QByteArray bir = belge({QStringLiteral("BİR"), QStringLiteral("İKİ")}),
                         uc = belge({QStringLiteral("ÜÇ")}),
                         dort = belge({QStringLiteral("DÖRT"), QStringLiteral("BEŞ")});
        // Parts of two, one and two pages, so both a boundary after a longer part and a
        // single-page part in the middle are covered.
        const QByteArray birlesik = rapor::joinPdfParts({bir, uc, dort});
        QVERIFY(!birlesik.isEmpty());
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("birlesik.pdf"));
        {
            // The file lives in a block of its own and is closed at its end, so the outside tools
            // read it complete.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(birlesik);
        }
        const QRegularExpression kelime(QStringLiteral("\\S+"));
        QCOMPARE(pdfSayfaSatirlari(pdf, kelime),
                 (QList<QStringList>{{QStringLiteral("BİR")}, {QStringLiteral("İKİ")}, {QStringLiteral("ÜÇ")},
                                     {QStringLiteral("DÖRT")}, {QStringLiteral("BEŞ")}}));
        QCOMPARE(pdfOnarimlari(pdf), QStringList());
        // A single part comes back byte for byte, with nothing rewritten.
        QCOMPARE(rapor::joinPdfParts({uc}), uc);

        QCOMPARE(rapor::joinPdfParts({}), QByteArray());
        // Cutting the last 40 bytes takes away the end of the document, where a PDF keeps the
        // pointer to its table. One bad part makes the whole result empty, although the first part
        // is good.
        QCOMPARE(rapor::joinPdfParts({bir, uc.left(uc.size() - 40)}), QByteArray());
        QCOMPARE(rapor::joinPdfParts({bir, QByteArray("%PDF-1.4\nbozuk")}), QByteArray());
        // Two line feeds before an object push it and what follows by two bytes, so the table's
        // offsets no longer lead to their objects. Many readers would repair that; the join
        // refuses it.
        QByteArray kaymis = uc;
        kaymis.insert(kaymis.indexOf("2 0 obj"), "\n\n");
        QCOMPARE(rapor::joinPdfParts({bir, kaymis}), QByteArray());
    }

    // ---- the library -----------------------------------------------------

    // Lines of plain letters are drawn as the font's glyphs, the others
    // shaped: either way a line stands where its alignment puts it and as
    // wide as the font makes it.
    void satirHizalari_data() {
        // The alignment travels as an int, which a test table takes without registering the enum,
        // and is cast back in the test.
        QTest::addColumn<int>("hiza");
        QTest::addColumn<QString>("metin");
        const QString turkce = QStringLiteral("ŞÜKRÜ İĞNEÇİ AVTO 1.250,00");
        const QString birlesik = QStringLiteral("ŞÜKRÜ İGNE\u0307 AVTO 1.250,00"); // a combining dot: shaped
        QTest::newRow("sola, harfler") << int(rapor::HAlign::Left) << turkce;
        QTest::newRow("ortaya, harfler") << int(rapor::HAlign::Center) << turkce;
        QTest::newRow("sağa, harfler") << int(rapor::HAlign::Right) << turkce;
        QTest::newRow("sağa, biçimlenen") << int(rapor::HAlign::Right) << birlesik;
        QTest::newRow("ortaya, biçimlenen") << int(rapor::HAlign::Center) << birlesik;
    }
    void satirHizalari() {
        QFETCH(int, hiza);
        QFETCH(QString, metin);
        // k is pixels per millimetre: 300 / 25.4 is about 11.8. The report measures in millimetres
        // and the image in pixels.
        constexpr double dpi = 300, k = dpi / 25.4;
        rapor::PreparedReport r;
        rapor::TextStyle st;
        st.font.size = 12;
        // The underline runs under the whole line, so the first and last dark columns mark where
        // the line begins and ends and not just the edge of a letter.
        st.font.underline = true;
        st.hAlign = rapor::HAlign(hiza);
        st.lineHeight = 6;
        r.styles.push_back(st);
        rapor::Item it;
        // The box reaches from 10 to 130 mm on a page 140 mm wide, so ink that leaves it on either
        // side is still on the image and gets measured.
        it.rect = QRectF(10, 10, 120, 8);
        it.style = 0;
        it.lines = {metin};
        r.pages.push_back({QSizeF(140, 30), {it}});
        const QImage sayfa = rapor::renderPageImage(r, 0, dpi);
        const auto [ilk, son] = murekkepAraligi(sayfa);
        // Without ink both ends would be -1, and the width check could be made on nothing.
        QVERIFY(ilk >= 0);

        // The same line shaped and drawn by the painter itself.
        QImage ornek(sayfa.size(), QImage::Format_RGB32);
        // The sample takes over the page image's resolution, and its font size is scaled from the
        // same dpi, so both images set the letters at the same pixel size.
        ornek.setDotsPerMeterX(sayfa.dotsPerMeterX());
        ornek.setDotsPerMeterY(sayfa.dotsPerMeterY());
        ornek.fill(Qt::white);
        {
            // The painter is closed at the end of the block, before the sample's pixels are read.
            QPainter p(&ornek);
            p.setFont(rapor::TextMeasure::qfont(st.font, st.font.size * dpi / ornek.logicalDpiY()));
            p.setPen(Qt::black);
            p.drawText(QPointF(0, 100), metin);
        }
        const auto [oIlk, oSon] = murekkepAraligi(ornek);
        const int genislik = son - ilk, beklenen = oSon - oIlk;
        // Three pixels are about a quarter of a millimetre at this resolution, room for rounding
        // but not for a missing letter or another spacing.
        QVERIFY2(std::abs(genislik - beklenen) <= 3,
                 qPrintable(QStringLiteral("%1 / %2").arg(genislik).arg(beklenen)));

        // Text keeps a gap of kGapX from both sides of its box, so the expected edges are the
        // box's own, moved inwards by that gap.
        const double sol = (10 + rapor::kGapX) * k, sag = (130 - rapor::kGapX) * k;
        switch (rapor::HAlign(hiza)) {
        case rapor::HAlign::Left:
            QVERIFY(std::abs(ilk - sol) <= 4);
            break;
        case rapor::HAlign::Right:
            QVERIFY(std::abs(son - sag) <= 4);
            break;
        case rapor::HAlign::Center:
            // A centred line is judged by the middle between its two ends, so its width plays no
            // part.
            QVERIFY(std::abs((ilk + son) / 2.0 - (sol + sag) / 2) <= 4);
            break;
        }
    }

    // What a page draws later stays over what it drew earlier, on paper as
    // on the screen: a fill over a text hides it, a box's own text shows on
    // its fill; a row's cell frames make one unbroken line under the row.
    void cizimSirasi_data() {
        // The same page is drawn straight to an image and by way of a PDF; the checks do not know
        // which one they look at.
        QTest::addColumn<bool>("pdf");
        QTest::newRow("resim") << false;
        QTest::newRow("pdf") << true;
    }
    void cizimSirasi() {
        QFETCH(bool, pdf);
        constexpr double dpi = 150, k = dpi / 25.4;
        rapor::PreparedReport r;
        rapor::TextStyle yazi;
        yazi.font.size = 12;
        yazi.lineHeight = 6;
        // Four styles from one base: text alone, a red fill, a yellow fill, and a frame along the
        // bottom. Their order in `r.styles` gives the numbers 0 to 3 used for the items.
        rapor::TextStyle ortu = yazi, zeminli = yazi, cerceveli = yazi;
        ortu.fill = QColor(255, 0, 0);
        zeminli.fill = QColor(255, 255, 0);
        cerceveli.frame.bottom = true;
        cerceveli.frame.width = 1;
        r.styles = {yazi, ortu, zeminli, cerceveli};
        // An item with an empty text gets no lines at all, so it draws its fill and nothing else.
        auto metin = [](int stil, const QRectF &kutu, const QString &s) {
            rapor::Item it;
            it.style = stil;
            it.rect = kutu;
            if (!s.isEmpty())
                it.lines = {s};
            return it;
        };
        const QRectF alt(5, 5, 60, 8), ust(5, 18, 60, 8);
        // The order of the list is the order of drawing. The red box has the same place as the
        // text before it and must cover it; the yellow box brings its own text, which must stay
        // visible.
        std::vector<rapor::Item> ogeler{metin(0, alt, QStringLiteral("ŞÜKRÜ İĞNECİ")), metin(1, alt, {}),
                                        metin(2, ust, QStringLiteral("ÜSTTE GÖRÜNÜR"))};
        // Three cells side by side, 5 to 25, 25 to 45 and 45 to 65 mm, with a common lower edge at
        // 36 mm.
        for (int i = 0; i < 3; ++i)
            ogeler.push_back(metin(3, QRectF(5 + 20 * i, 30, 20, 6), QStringLiteral("HÜCRE")));
        r.pages.push_back({QSizeF(70, 40), ogeler});

        QImage sayfa;
        if (pdf) {
            QTemporaryDir dizin;
            const QString yol = dizin.filePath(QStringLiteral("sira.pdf"));
            rapor::exportPdf(r, yol);
            const QString kok = dizin.filePath(QStringLiteral("sira"));
            // The PDF is turned into an image at the same dpi, so the same factor leads from
            // millimetres to pixels. With -singlefile the tool adds no page number to the file
            // name, and the image is loaded before the folder is removed.
            ProgramCiktisi(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                                        QStringLiteral("-png"), QStringLiteral("-singlefile"), yol,
                                                        kok});
            sayfa = QImage(kok + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        } else {
            sayfa = rapor::renderPageImage(r, 0, dpi);
        }
        QVERIFY(!sayfa.isNull());
        // Counts the pixels of a rectangle given in millimetres that meet a condition.
        auto say = [&](const QRectF &mm, auto kosul) {
            int n = 0;
            const QRect kutu = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toRect();
            for (int y = kutu.top(); y <= kutu.bottom(); ++y)
                for (int x = kutu.left(); x <= kutu.right(); ++x)
                    n += kosul(QColor(sayfa.pixel(x, y))) ? 1 : 0;
            return n;
        };
        // The limit lies just under the fill's own grey: qGray gives 87 for pure red, so the red
        // box does not count as dark, while black letters do.
        auto koyu = [](const QColor &c) { return qGray(c.rgb()) < 80; };
        // The fill drawn after the text leaves none of it showing.
        QCOMPARE(say(alt.adjusted(0.5, 0.5, -0.5, -0.5), koyu), 0);
        // The rectangle is taken in by half a millimetre on each side, so blurred edges do not
        // count. Red must really be there: without it a page that drew neither the text nor the
        // fill would pass.
        QVERIFY(say(alt.adjusted(0.5, 0.5, -0.5, -0.5), [](const QColor &c) {
                    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }) > 0);
        // The box's own text is over its own fill.
        QVERIFY(say(ust, koyu) > 50);
        // Every column under the three cells has the frame's ink.
        const int y0 = qRound(35.5 * k), y1 = qRound(36.5 * k);
        // Goes from 5.5 to 64.5 mm, across both joints at 25 and 45 mm, and looks for ink within
        // half a millimetre of the lower edge. A gap of a single column between two cells fails
        // and is named by its x.
        for (int x = qRound(5.5 * k); x <= qRound(64.5 * k); ++x) {
            bool var = false;
            for (int y = y0; y <= y1; ++y)
                var = var || koyu(QColor(sayfa.pixel(x, y)));
            QVERIFY2(var, qPrintable(QString::number(x)));
        }
    }

    // ---- gradient, rich text, cross-tab --------------------------------

    // The cross-tab's cells, row totals and column totals read back from the
    // PDF's text and the spreadsheet's cells equal the sums of the same rows.
    void caprazTabloToplamlari() {
        TestOrtam ortam;
        // ANKARA has month 01 twice in a row (123450 + 5, shown as "1.234,55"), and BURSA has
        // month 03 twice with another row between them. A sum that just compares neighbouring rows
        // would miss the second pair.
        const QList<Tutar> satirlar = {
            {QStringLiteral("ANKARA"), QStringLiteral("01"), 123450}, {QStringLiteral("ANKARA"), QStringLiteral("01"), 5},
            {QStringLiteral("ANKARA"), QStringLiteral("02"), 99999}, {QStringLiteral("ANKARA"), QStringLiteral("03"), 100},
            {QStringLiteral("İZMİR"), QStringLiteral("01"), 700000}, {QStringLiteral("İZMİR"), QStringLiteral("02"), 250},
            {QStringLiteral("BURSA"), QStringLiteral("03"), 1234567}, {QStringLiteral("BURSA"), QStringLiteral("02"), 1},
            {QStringLiteral("BURSA"), QStringLiteral("03"), 33}};
        caprazBas(ortam, satirlar);
        QCOMPARE(mesajlar(), QStringList());
        const QList<QStringList> beklenen = caprazBeklenen(satirlar);
        // The first entries of the expected rows, "Toplam" among them, tell the readers which
        // lines belong to the table.
        QStringList basliklar;
        for (const QStringList &b : beklenen)
            basliklar << b.first();
        const auto hazir = HazirRapor(ortam);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("c.pdf"));
        rapor::exportPdf(hazir, pdf);
        // Both sides are sorted before the comparison, so the test fixes what a row contains but
        // not the order of the regions.
        auto sirali = [](QList<QStringList> l) {
            std::sort(l.begin(), l.end());
            return l;
        };
        // The totals' row should read 8.234,55, 1.002,50 and 12.347,00, then 21.584,05, which is
        // also the sum of the three region totals.
        QCOMPARE(sirali(satirlariBul(PdfMetni(pdf), basliklar)), sirali(beklenen));
        const QString xlsx = dizin.filePath(QStringLiteral("c.xlsx"));
        rapor::exportXlsx(hazir, xlsx);
        QCOMPARE(sirali(xlsxSatirlari(xlsx, basliklar)), sirali(beklenen));
        // The text exports carry the same table.
        const QString txt = dizin.filePath(QStringLiteral("c.txt"));
        rapor::exportTxt(hazir, txt);
        QCOMPARE(sirali(satirlariBul(QString::fromUtf8(dosyaIcerigi(txt)), basliklar)), sirali(beklenen));
    }

    // A table too long and too wide for one page: the column headers come
    // again on every page, the row headers in every part of the width.
    void caprazTabloSayfalaraBolunur() {
        TestOrtam ortam;
        QList<Tutar> satirlar;
        // Ten months and the total make eleven columns of 25 mm; beside the 30 mm header a width
        // of 180 holds six. The table is thus cut into two parts across, and sixty regions of 6 mm
        // need more than one page down.
        for (int b = 0; b < 60; ++b)
            for (int a = 1; a <= 10; ++a)
                satirlar << Tutar{QStringLiteral("BÖLGE %1").arg(b, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("%1").arg(a, 2, 10, QLatin1Char('0')), qint64(b * 100 + a)};
        caprazBas(ortam, satirlar);
        const auto hazir = HazirRapor(ortam);
        // Counts on how many pages a region's name stands, which must be once for each part of the
        // width.
        QMap<QString, int> bolgeSayisi;
        int tabloSayfasi = 0, ilkAyli = 0, sonAyli = 0;
        for (const auto &sayfa : hazir.pages) {
            const QStringList m = sayfaMetinleri(sayfa);
            bool bolgeVar = false;
            // An item counts as a region by how it begins. Pages without one, such as a title
            // page, are left out of the checks below.
            for (const QString &t : m)
                if (t.startsWith(QStringLiteral("BÖLGE "))) {
                    ++bolgeSayisi[t];
                    bolgeVar = true;
                }
            if (!bolgeVar)
                continue;
            ++tabloSayfasi;
            // The corner caption heads every page of the table; the first
            // part's months and the last part's each head pages of their own.
            QVERIFY(m.contains(QStringLiteral("S1")));
            // `contains` compares whole items, so "01" finds the month's head and not an amount
            // such as "0,01".
            ilkAyli += m.contains(QStringLiteral("01"));
            sonAyli += m.contains(QStringLiteral("10"));
        }
        // These are lower limits, so small changes of margins do not break the test; two pages per
        // part are enough to prove that the heads are repeated.
        QVERIFY2(tabloSayfasi >= 3, qPrintable(QString::number(tabloSayfasi)));
        QVERIFY(ilkAyli >= 2 && sonAyli >= 2);
        QCOMPARE(bolgeSayisi.size(), 60);
        // Two exactly: a region missing from one part, or printed twice at a page break, gives
        // another number.
        for (int n : bolgeSayisi)
            QCOMPARE(n, 2);
        // The grand total is the sum of every row, in the last part.
        qint64 genel = 0;
        // With amounts of b * 100 + a the sum is 1773300 kuruş, looked for as "17.733,00" on the
        // last page.
        for (const Tutar &t : satirlar)
            genel += t.kurus;
        QVERIFY(sayfaMetinleri(hazir.pages.back()).contains(tlBicimi(genel)));
    }

    // The gradient runs from its start colour to its end colour, on the
    // preview's page image and on the PDF's page alike.
    void renkGecisiCizilir() {
        TestOrtam ortam;
        // One row is enough; the gradient stands in the title and does not depend on the data.
        caprazBas(ortam, {{QStringLiteral("A"), QStringLiteral("01"), 100}});
        const auto hazir = HazirRapor(ortam);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("g.pdf"));
        rapor::exportPdf(hazir, pdf);
        // The PDF is drawn at 50 dpi, the resolution asked of renderPageImage below, so one
        // conversion serves both images.
        ProgramCiktisi(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, dizin.filePath(QStringLiteral("g"))});
        const QImage pdfResmi(dizin.filePath(QStringLiteral("g.png")));
        QVERIFY(!pdfResmi.isNull());
        for (const QImage &resim : {rapor::renderPageImage(hazir, 0, 50), pdfResmi}) {
            // Turns a place on the page in millimetres into a pixel at 50 dpi.
            auto renk = [&](double xMm, double yMm) {
                return resim.pixelColor(qRound(xMm * 50 / 25.4), qRound(yMm * 50 / 25.4));
            };
            // The title band starts at the 10 mm top margin; the gradient is 20 mm tall.
            const QColor sol = renk(16, 20), orta = renk(105, 20), sag = renk(194, 20);
            // The gradient spans 15 to 195 mm across, so the outer samples lie 1 mm inside its
            // ends and the middle one at 105 mm. The ends must be nearly pure, and the middle must
            // be an even mix of red and blue without green.
            QVERIFY2(sol.red() > 230 && sol.blue() < 25, qPrintable(sol.name()));
            QVERIFY2(sag.blue() > 230 && sag.red() < 25, qPrintable(sag.name()));
            QVERIFY2(qAbs(orta.red() - 128) < 25 && qAbs(orta.blue() - 128) < 25 && orta.green() < 20,
                     qPrintable(orta.name()));
        }
    }

    // The rich text keeps its formats: its bold run is set in a bold font in
    // the PDF and marked bold in the RTF; it grows with its band.
    void bicimliMetin() {
        TestOrtam ortam;
        caprazBas(ortam, {{QStringLiteral("A"), QStringLiteral("01"), 100}});
        const auto hazir = HazirRapor(ortam);
        // The pointer leads into the pages of `hazir`, so it is good for as long as that report
        // lives and is not changed.
        const rapor::Item *zengin = nullptr;
        for (const auto &it : hazir.pages.at(0).items)
            if (it.kind == rapor::Item::Kind::RichText)
                zengin = &it;
        QVERIFY(zengin);
        // The template gives the text 6 mm; more than 12 means it grew to hold its long second
        // paragraph.
        QVERIFY2(zengin->rect.height() > 12, qPrintable(QString::number(zengin->rect.height())));
        QVERIFY(zengin->text().contains(QStringLiteral("KALIN SÖZ")));
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("z.pdf"));
        rapor::exportPdf(hazir, pdf);
        const QString yaziTipleri = ProgramCiktisi(QStringLiteral("pdffonts"), {pdf});
        // A font in the list may have the subset mark before its name, hence the optional part. A
        // bold face of its own proves that the words are set in bold and not just listed as such.
        QVERIFY2(yaziTipleri.contains(QRegularExpression(QStringLiteral("(?m)^(\\S+\\+)?DejaVuSans-Bold\\s"))), qPrintable(yaziTipleri));
        QVERIFY2(yaziTipleri.contains(QRegularExpression(QStringLiteral("(?m)^(\\S+\\+)?DejaVuSans-Oblique\\s"))), qPrintable(yaziTipleri));
        QVERIFY(PdfMetni(pdf).contains(QStringLiteral("KALIN SÖZ")));
        // What follows the grown text comes under it: the cross-tab is below.
        const QString rtf = dizin.filePath(QStringLiteral("z.rtf"));
        rapor::exportRtf(hazir, rtf);
        // The raw file is searched here, because rtfMetni would remove the very control word the
        // test is about.
        const QString r = QString::fromLatin1(dosyaIcerigi(rtf));
        QVERIFY2(r.contains(QRegularExpression(QStringLiteral("\\\\b ?KALIN S\\\\u214\\?Z"))), qPrintable(r.left(3000)));
        const QString html = dizin.filePath(QStringLiteral("z.html"));
        rapor::exportHtml(hazir, html);
        // The weight is looked for in the tag right before the words, so a bold style elsewhere in
        // the page does not satisfy it.
        QVERIFY(QString::fromUtf8(dosyaIcerigi(html)).contains(QRegularExpression(QStringLiteral("font-weight:\\s*(700|bold)[^>]*>KALIN SÖZ"))));
    }

    // Every kind is written back as read, and a wrong attribute is refused.
    void yeniNesnelerKaydedilir() {
        const auto r = rapor::Report::fromXml(yeniNesnelerSablonu());
        // The first writing is the reference, not the hand-made source, whose spacing and order of
        // attributes the writer need not keep. Reading it and writing it again must change
        // nothing.
        const QByteArray bir = r->toXml();
        QCOMPARE(rapor::Report::fromXml(bir)->toXml(), bir);
        const auto *g = r->find<rapor::Gradient>(QStringLiteral("Gradient1"));
        QVERIFY(g);
        QCOMPARE(g->startColor, QColor(Qt::red));
        const auto *c = r->find<rapor::CrossTab>(QStringLiteral("Cross1"));
        QVERIFY(c);
        QCOMPARE(c->rowFields, QStringList{QStringLiteral("S1")});
        // The HTML is held unescaped, as real tags, though the XML stores it escaped.
        QVERIFY(r->find<rapor::RichText>(QStringLiteral("Rich1"))->html.contains(QStringLiteral("<b>KALIN SÖZ</b>")));
        // Two refusals: a cross-tab that names a data set but no fields, and a gradient with a
        // direction that does not exist. Both must fail while reading, before anything is laid
        // out.
        QVERIFY_THROWS_EXCEPTION(rapor::Error, rapor::Report::fromXml("<Report><Page><ReportTitle><CrossTab DataSet='a'/></ReportTitle></Page></Report>"));
        QVERIFY_THROWS_EXCEPTION(rapor::Error, rapor::Report::fromXml("<Report><Page><ReportTitle><Gradient Direction='Yukari'/></ReportTitle></Page></Report>"));
    }

    // ---- encrypted templates -------------------------------------------

    void sifreliSablon() {
        QTemporaryDir dizin;
        const auto r = rapor::Report::fromXml(yeniNesnelerSablonu());
        const QString yol = dizin.filePath(QStringLiteral("gizli.fr3"));
        // The second argument is the password; with it the template is written encrypted. The
        // upper-case and Turkish letters in it serve the wrong-password check below.
        r->save(yol, QStringLiteral("Gül*123"));
        const QByteArray veri = dosyaIcerigi(yol);
        QVERIFY(rapor::isEncryptedTemplate(veri));
        // Nothing of the template shows in the file.
        for (const char *parca : {"Report", "yeni_nesneler", "Gradient", "tablo_glr", "KALIN", "Cross1", "<?xml"})
            QVERIFY2(!veri.contains(parca), parca);
        // Counts how often a password was asked for. The function below makes a callback that
        // counts and answers; it keeps its own copy of the password, since the argument is gone by
        // the time it is called.
        int sorulan = 0;
        auto sifre = [&](const QString &s) {
            return [&sorulan, s](const QString &) -> std::optional<QString> {
                ++sorulan;
                return s;
            };
        };
        // One letter in the other case is a wrong password and must give an error, not a garbled
        // template.
        QVERIFY_THROWS_EXCEPTION(rapor::Error, rapor::Report::load(yol, sifre(QStringLiteral("gül*123"))));
        // Written out as try and catch because two outcomes must be told apart. The handler for
        // Cancelled stands first, so a silent cancel is not taken for the error that names the
        // encryption.
        try {
            rapor::Report::load(yol); // a caller that cannot ask: an error that says why
            QFAIL("şifresiz açıldı");
        } catch (const rapor::Cancelled &) {
            QFAIL("sessizce vazgeçildi");
        } catch (const rapor::Error &e) {
            QVERIFY2(e.text().contains(QStringLiteral("şifreli")), qPrintable(e.text()));
        }
        // No answer means the user gave up, which is reported as Cancelled and not as a wrong
        // password.
        QVERIFY_THROWS_EXCEPTION(rapor::Cancelled, rapor::Report::load(yol, [](const QString &) { return std::nullopt; }));
        QCOMPARE(rapor::Report::load(yol, sifre(QStringLiteral("Gül*123")))->toXml(), r->toXml());
        // Two questions: one for the wrong password and one for the right one. The callback that
        // gives up does not count, and the load without a callback had nobody to ask.
        QCOMPARE(sorulan, 2);
        // A changed byte anywhere (limits, salt, content) fails like a wrong password.
        for (const qsizetype i : {qsizetype(9), qsizetype(20), veri.size() - 1}) {
            // Works on a copy, and flipping one bit makes sure the byte really differs whatever it
            // was. The right password is used, so it is the change that makes the reading fail.
            QByteArray bozuk = veri;
            bozuk[i] = char(bozuk[i] ^ 1);
            QVERIFY_THROWS_EXCEPTION(rapor::Error, rapor::decryptTemplate(bozuk, QStringLiteral("Gül*123"), yol));
        }
        // Reading never writes the file.
        QCOMPARE(dosyaIcerigi(yol), veri);
    }

    // ---- export progress -----------------------------------------------

    void aktarimIlerlemesi_data() {
        // The format travels as an int and is cast back in the tests; aktarimDosyaKipi uses the
        // same rows.
        QTest::addColumn<int>("bicim");
        QTest::newRow("pdf") << int(rapor::ExportFormat::Pdf);
        QTest::newRow("html") << int(rapor::ExportFormat::Html);
        QTest::newRow("xlsx") << int(rapor::ExportFormat::Xlsx);
        QTest::newRow("rtf") << int(rapor::ExportFormat::Rtf);
        QTest::newRow("jpeg") << int(rapor::ExportFormat::Jpeg);
        QTest::newRow("txt") << int(rapor::ExportFormat::Txt);
    }
    // A 500-page export tells its pages as it goes; cancelled, it leaves no
    // file, and a file of the same name stays as it was.
    void aktarimIlerlemesi() {
        QFETCH(int, bicim);
        const auto b = rapor::ExportFormat(bicim);
        const bool jpeg = b == rapor::ExportFormat::Jpeg;
        // JPEG writes a file for each page, so sixty pages are enough there to see progress and a
        // cancel.
        const auto hazir = sayfalar(jpeg ? 60 : 500);
        const int toplam = int(hazir.pages.size());
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("rapor.") + rapor::fileSuffix(b));
        QList<int> gorulen;
        // Returning false cancels the export. With 500 pages this goes on up to the first report
        // of 166 or more, with 60 pages up to 20. A wrong total would stop it at the first report,
        // which the check on the last number then catches.
        QVERIFY_THROWS_EXCEPTION(rapor::Cancelled,
                                 rapor::exportTo(b, hazir, yol, [&](int yapilan, int hepsi) {
                                     gorulen << yapilan;
                                     return hepsi == toplam && yapilan < toplam / 3;
                                 }));
        // Hidden files are listed as well, so a half-written temporary file left in the folder
        // would be found.
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(gorulen.size() >= 2 && gorulen.last() >= toplam / 3 && gorulen.last() < toplam);
        // The numbers may repeat but must not go back, even if pages are worked on out of order.
        QVERIFY(std::is_sorted(gorulen.cbegin(), gorulen.cend()));

        // Now a file of that name exists and the export is cancelled at its first report. The old
        // bytes must still be there, and no other file beside them.
        DosyaYaz(yol, "eski");
        QVERIFY_THROWS_EXCEPTION(rapor::Cancelled, rapor::exportTo(b, hazir, yol, [](int, int) { return false; }));
        QCOMPARE(dosyaIcerigi(yol), QByteArray("eski"));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        gorulen.clear();
        const QStringList dosyalar = rapor::exportTo(b, hazir, yol, [&](int yapilan, int) {
            gorulen << yapilan;
            return true;
        });
        QCOMPARE(gorulen.last(), toplam);
        // A PDF tells its progress in larger steps, so ten reports are enough; the other formats
        // report at least once a page.
        QVERIFY(gorulen.size() >= (b == rapor::ExportFormat::Pdf ? 10 : toplam));
        QCOMPARE(dosyalar.size(), jpeg ? toplam : 1);
        QVERIFY(dosyaIcerigi(yol) != "eski");
        // The folder holds the finished files and nothing more. For JPEG this means the pages'
        // files took the place of the old single file.
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden).size(), dosyalar.size());
    }

    // The formats are the same, so the rows are taken from the progress test and a new format
    // needs adding in one place.
    void aktarimDosyaKipi_data() { aktarimIlerlemesi_data(); }
    // Every format gives its files the mode the others give theirs: a new
    // file what the umask leaves of 0666, a replaced file the mode it had.
    void aktarimDosyaKipi() {
        QFETCH(int, bicim);
        const auto b = rapor::ExportFormat(bicim);
        const auto hazir = sayfalar(2); // the JPEG export writes a file per page
        QTemporaryDir dizin;
        // Gives the permission bits in octal as text, so a failure reads "644" against "600"; a
        // missing file reads "yok".
        auto kip = [](const QString &yol) {
            struct stat st {};
            return ::stat(QFile::encodeName(yol).constData(), &st) == 0
                       ? QString::number(st.st_mode & 07777, 8)
                       : QStringLiteral("yok");
        };
        // The mask can be learned only by setting another one. It belongs to the whole process, so
        // the guard puts it back however the test ends, including the return of a failed QCOMPARE.
        const mode_t onceki = ::umask(0);
        const auto geri = qScopeGuard([onceki] { ::umask(onceki); });
        for (const mode_t maske : {mode_t(022), mode_t(007)}) {
            ::umask(maske);
            // The mask is part of the name, so each round makes a new file and does not replace
            // the one of the round before.
            const QString yol = dizin.filePath(QStringLiteral("yeni%1.").arg(maske) + rapor::fileSuffix(b));
            const QStringList yeniler = rapor::exportTo(b, hazir, yol);
            QCOMPARE(yeniler.size(), b == rapor::ExportFormat::Jpeg ? 2 : 1);
            // 0666 without the bits of the mask: 022 gives 644 and 007 gives 660. JPEG returns two
            // files, and both are looked at.
            for (const QString &d : yeniler)
                QCOMPARE(kip(d), QString::number(0666 & ~maske, 8));
        }
        ::umask(022);
        const QString yol = dizin.filePath(QStringLiteral("eski.") + rapor::fileSuffix(b));
        DosyaYaz(yol, "eski");
        // 640 differs from the 644 a new file would get under this mask, so the check shows that
        // the mode came from the replaced file.
        QVERIFY(::chmod(QFile::encodeName(yol).constData(), 0640) == 0);
        rapor::exportTo(b, hazir, yol);
        QVERIFY(dosyaIcerigi(yol) != "eski");
        QCOMPARE(kip(yol), QStringLiteral("640"));
    }

    void sablonKaydetVeOku() {
        auto r = rapor::Report::createDefault();
        r->name = QStringLiteral("deneme");
        auto *sayfa = r->pages().front();
        // The width and height are those of the upright sheet. Landscape swaps them, so the page
        // read back measures 150 by 100.
        sayfa->landscape = true;
        sayfa->paperWidth = 100;
        sayfa->paperHeight = 150;
        sayfa->leftMargin = 7.5;
        auto *bant = sayfa->add(std::make_unique<rapor::Band>(rapor::BandType::MasterData));
        // The objects are added first and filled through the returned pointers; the band and the
        // report own them, so the pointers hold while `r` lives.
        bant->name = QStringLiteral("MasterData1");
        bant->dataSet = QStringLiteral("tablo_glr");
        bant->columns = 3;
        bant->columnWidth = 30;
        bant->columnGap = 2.5;
        auto *m = bant->add(std::make_unique<rapor::Memo>());
        m->name = QStringLiteral("Memo1");
        // A line break, angle brackets, an ampersand and quotes in one text: each of them has to
        // be escaped or kept in the XML to come back unchanged.
        m->text = QStringLiteral("Çok satırlı\n<metin> & \"tırnak\" [TABLO_GLR.\"S1\"]");
        m->font = {QStringLiteral("DejaVu Serif"), 12.5, true, true, true, QColor(0x11, 0x22, 0x33)};
        m->hAlign = rapor::HAlign::Right;
        m->vAlign = rapor::VAlign::Bottom;
        m->frame = {true, false, true, false, 1.5, Qt::red};
        m->fill = QColor(0xEE, 0xEE, 0xEE);
        m->wordWrap = false;
        m->autoHeight = true;
        m->allowExpressions = false;
        auto *c = bant->add(std::make_unique<rapor::Barcode>());
        c->name = QStringLiteral("BarCode1");
        c->expression = QStringLiteral("<tablo_glr.\"s1\">");
        c->showText = false;
        auto *p = bant->add(std::make_unique<rapor::Picture>());
        p->name = QStringLiteral("Picture1");
        p->image = QImage(8, 4, QImage::Format_RGB32);
        p->image.fill(Qt::green);
        auto *l = bant->add(std::make_unique<rapor::Line>());
        l->width = 50;
        l->lineWidth = 2;
        // The data page is named once as "data" and once as "Data"; both must find the same page.
        r->createDatabase(QStringLiteral("data"), QStringLiteral("Baglanti"))->databaseName =
            QStringLiteral("FRData.db");
        r->createQuery(QStringLiteral("Data"), QStringLiteral("tablo_glr"))->sql =
            QStringLiteral("Select * from TABLO_GLR");
        // Page1 is a page for printing, and a query can be created on a data page only.
        QVERIFY_THROWS_EXCEPTION(rapor::Error, r->createQuery(QStringLiteral("Page1"), QStringLiteral("q")));

        const QByteArray xml = r->toXml();
        auto geri = rapor::Report::fromXml(xml);
        // Equal XML covers the properties the writer puts out. The checks after it read some of
        // them from the objects, so a value lost on both sides is noticed too.
        QCOMPARE(geri->toXml(), xml);
        // Looked up in other cases than they were given, here and for the picture and the band
        // below.
        auto *m2 = geri->find<rapor::Memo>(QStringLiteral("MEMO1"));
        QVERIFY(m2);
        QCOMPARE(m2->text, m->text);
        QCOMPARE(m2->font, m->font);
        QCOMPARE(m2->frame, m->frame);
        // The image is stored inside the template, so its pixels must survive the round trip, not
        // just its size.
        QCOMPARE(geri->find<rapor::Picture>(QStringLiteral("picture1"))->image.pixelColor(1, 1),
                 QColor(Qt::green));
        QCOMPARE(geri->find<rapor::Band>(QStringLiteral("masterdata1"))->columns, 3);
        QCOMPARE(geri->pages().front()->size(), QSizeF(150, 100));
        QVERIFY(!geri->findObject(QStringLiteral("yok")));
    }

    void bozukSablonlar_data() {
        QTest::addColumn<QByteArray>("xml");
        // A part of the error text that tells the user where or what: a line, an element or an
        // attribute.
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boş") << QByteArray() << "boş";
        QTest::newRow("XML değil") << QByteArray("merhaba") << "satır 1";
        QTest::newRow("başka kök") << QByteArray("<html/>") << "<Report>";
        QTest::newRow("bilinmeyen öğe")
            << QByteArray("<Report>\n<Page>\n<Script/></Page></Report>") << "satır 3";
        QTest::newRow("bilinmeyen özellik") << QByteArray("<Report><Page Nme='x'/></Report>") << "Nme";
        QTest::newRow("sayı değil") << QByteArray("<Report><Page><PageHeader Height='on'/></Page></Report>")
                                    << "Height";
        QTest::newRow("yarım") << QByteArray("<Report><Page>") << "XML";
        QTest::newRow("barkod türü")
            << QByteArray("<Report><Page><PageHeader><Barcode BarType='9'/></PageHeader></Page></Report>")
            << "barkod türü";
    }
    void bozukSablonlar() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, beklenen);
        try {
            // The second argument is the name used in messages. The error must begin with it,
            // since the user may have several templates.
            rapor::Report::fromXml(xml, QStringLiteral("x.fr3"));
            QFAIL("okundu");
        } catch (const rapor::Error &e) {
            QVERIFY2(e.text().contains(beklenen), qPrintable(e.text()));
            QVERIFY(e.text().startsWith(QStringLiteral("x.fr3")));
        }
    }

    void yalnizcaRaporTablosuOkunur_data() {
        // In the first row the query is fine and the database is the wrong one; in the others the
        // database is right and the statement is not a single SELECT.
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("başka veritabanı") << "data.db"
                                          << "Select * from TABLO_GLR";
        QTest::newRow("silme") << "FRData.db"
                               << "delete from TABLO_GLR";
        QTest::newRow("iki komut") << "FRData.db"
                                   << "Select * from TABLO_GLR; delete from TABLO_GLR";
        QTest::newRow("başka dosya ekleme") << "FRData.db"
                                            << "attach database 'data.db' as d";
        QTest::newRow("ayar") << "FRData.db"
                              << "pragma writable_schema = 1";
    }
    void yalnizcaRaporTablosuOkunur() {
        QFETCH(QString, dosya);
        QFETCH(QString, sorgu);
        TestOrtam ortam;
        kullaniciRaporuBas(kSatirlar);
        // Closes the test's own connections before the changed template is run, so the reading
        // afterwards starts from the file.
        Baglanti::HepsiniKapat();
        auto r = hazirSablon();
        // The prepared template is changed in memory after the print, as a template edited by hand
        // would be, and then laid out.
        r->find<rapor::Database>(QStringLiteral("Baglanti"))->databaseName = ortam.Dosya(dosya);
        r->find<rapor::Query>(QStringLiteral("tablo_glr"))->sql = sorgu;
        QVERIFY_THROWS_EXCEPTION(rapor::Error, HazirRapor(ortam, *r));
        // The refusal must come before anything is executed. With "Select ...; delete ..." the
        // table would otherwise be empty by now.
        QCOMPARE(tabloSatirlari(), kSatirlar);
    }

    void sayfalaraBolunur() {
        TestOrtam ortam;
        QList<QStringList> satirlar;
        // Every seventh row has a text that wraps, 18 of the 120, so the rows differ in height and
        // page breaks cannot be found by counting rows.
        for (int i = 0; i < 120; ++i)
            satirlar << QStringList{QStringLiteral("KULLANICI %1").arg(i, 3, 10, QLatin1Char('0')),
                                    i % 7 == 0 ? QStringLiteral("UZUN BİR İŞLEM ADI ").repeated(6)
                                               : QStringLiteral("GİRİŞ"),
                                    QStringLiteral("01.03.2024")};
        kullaniciRaporuBas(satirlar);
        const auto r = hazirSablon();
        const auto hazir = HazirRapor(ortam, *r);
        const int n = int(hazir.pages.size());
        QVERIFY(n >= 3);
        // The design page supplies the bottom margin, so the limit below follows the template and
        // is not a number of its own.
        const rapor::Page &tasarim = *r->pages().front();
        QStringList sirayla;
        for (int s = 0; s < n; ++s) {
            const auto &sayfa = hazir.pages[s];
            const QStringList metinler = sayfaMetinleri(sayfa);
            // Title once, column heads and page number on every page.
            QCOMPARE(metinler.contains(kFirma), s == 0);
            QVERIFY(metinler.contains(QStringLiteral("Kullanıcı Adı")));
            QVERIFY(metinler.contains(QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(n)));
            for (const auto &it : sayfa.items) {
                // Nothing may reach into the bottom margin; a hundredth of a millimetre is left
                // for rounding.
                QVERIFY(it.rect.bottom() <= sayfa.size.height() - tasarim.bottomMargin + 0.01);
                if (it.kind == rapor::Item::Kind::Text &&
                    it.text().contains(QRegularExpression(QStringLiteral("^KULLANICI \\d"))))
                    sirayla << it.text();
            }
        }
        QStringList beklenen;
        for (const auto &s : satirlar)
            beklenen << s[0];
        // The names collected over all pages must be the rows in their order, which excludes a row
        // lost, doubled or moved at a page break.
        QCOMPARE(sirayla, beklenen);
    }

    void bantUzar() {
        TestOrtam ortam;
        // The long text stands in the middle column between two one-letter neighbours, which by
        // themselves would need a single line.
        kullaniciRaporuBas(
            {{QStringLiteral("A"), QStringLiteral("UZUN İŞLEM ").repeated(20), QStringLiteral("B")}});
        const auto hazir = HazirRapor(ortam);
        // The three cells are found by their text; the pointers lead into `hazir` and stay good
        // while it lives.
        const rapor::Item *a = nullptr, *uzun = nullptr, *b = nullptr;
        for (const auto &it : hazir.pages.at(0).items) {
            if (it.kind != rapor::Item::Kind::Text)
                continue;
            if (it.text() == QStringLiteral("A"))
                a = &it;
            else if (it.text().startsWith(QStringLiteral("UZUN")))
                uzun = &it;
            else if (it.text() == QStringLiteral("B"))
                b = &it;
        }
        QVERIFY(a && uzun && b);
        QVERIFY(uzun->lines.size() >= 3);
        // More than twice 6 mm, so the cell really took the height of its lines. Together with the
        // unset clip flag this means the text is shown whole.
        QVERIFY(uzun->rect.height() > 6 * 2);
        // The neighbours grow with the row, so the row's frames stay even.
        QCOMPARE(a->rect.bottom(), uzun->rect.bottom());
        QCOMPARE(b->rect.bottom(), uzun->rect.bottom());
        QVERIFY(!uzun->clip);
    }

    void etiketSutunlari() {
        TestOrtam ortam;
        TabloOlustur(QStringLiteral("tablo_glr"), QStringLiteral("S1#/"));
        for (int i = 1; i <= 7; ++i) {
            AlanEkle(QStringLiteral("S1"), QStringLiteral("86900000%1").arg(i), true);
            KayitEkle(QStringLiteral("tablo_glr"));
        }
        // Three columns of 60 mm with gaps of 5 give a step of 65 mm. Seven labels fill two rows
        // and start a third.
        RaporYukle(
            sablonYaz(ortam, QStringLiteral("a4.fr3"),
                      "<Report><DataPage Name='Data'/><Page LeftMargin='10' TopMargin='10'>"
                      "<MasterData Name='MasterData1' Height='25' Columns='3' ColumnWidth='60' ColumnGap='5'>"
                      "<Barcode Name='BarCode1' Left='5' Top='2' Width='50' Height='18'/>"
                      "</MasterData></Page></Report>"),
            QStringLiteral("Page1"));
        BantBagla(QStringLiteral("MasterData1"), QStringLiteral("tablo_glr"));
        BarkodBagla(QStringLiteral("tablo_glr"), QStringLiteral("BarCode1"), QStringLiteral("s1"));
        RaporGoster();
        QCOMPARE(mesajlar(), QStringList());
        const auto hazir = HazirRapor(ortam);
        QCOMPARE(hazir.pages.size(), size_t(1));
        std::vector<QRectF> kodlar;
        for (const auto &it : hazir.pages[0].items)
            if (it.kind == rapor::Item::Kind::Bars)
                kodlar.push_back(it.rect);
        QCOMPARE(kodlar.size(), size_t(7));
        for (int i = 0; i < 7; ++i) {
            // The column is the remainder and the row the whole part of i / 3. For i = 4 that is
            // column 1 and row 1: left 10 + 5 + 65 = 80 mm, top 10 + 2 + 25 = 37 mm.
            QCOMPARE(kodlar[i].left(), 10 + 5 + (i % 3) * 65.0);
            QCOMPARE(kodlar[i].top(), 10 + 2 + (i / 3) * 25.0);
        }
        // The bars are drawn: the barcode's area of the page image is not blank.
        const QImage sayfa = rapor::renderPageImage(hazir, 0, 100);
        // The fifth label is taken, so the bars are also shown to be drawn away from the first
        // column and row.
        const QRectF kod = kodlar[4];
        int siyah = 0;
        // Goes once across the barcode at half its height, about 197 pixels for 50 mm at 100 dpi.
        // More than 40 dark ones mean bars and not just an outline.
        for (int x = int(kod.left() * 100 / 25.4); x < int(kod.right() * 100 / 25.4); ++x)
            siyah += qGray(sayfa.pixel(x, int(kod.center().y() * 100 / 25.4))) < 60;
        QVERIFY(siyah > 40);
    }
};

// Supplies main() with the application object that fonts, images and painting need. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RaporTesti)
#include "tst_rapor.moc"

#pragma once
// Reads back a spreadsheet the program wrote, as the tests check it.
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

namespace XlsxOku {

// Reads the first sheet of an .xlsx: cell reference -> text (a number cell's
// stored value, "1234.5"), which cells hold numbers and with what number
// format, and whether any cell holds a formula.
struct Sayfa {
    QString ad;
    QMap<QString, QString> hucreler;
    // Number cells only: their number format code ("General" when none).
    QMap<QString, QString> sayiBicimleri;
    bool formulVar = false;

    bool SayiMi(const QString &ref) const { return sayiBicimleri.contains(ref); }
    // The cell as a spreadsheet in a Turkish locale shows it: a number under
    // "#,##0", "#,##0.0" ... with "." grouping and a decimal comma, under
    // "0", "0.0" ... with the comma alone; the text of any other cell.
    QString Gorunen(const QString &ref) const {
        const QString bicim = sayiBicimleri.value(ref);
        const bool gruplu = bicim.startsWith(QLatin1String("#,##0"));
        if (!gruplu && !bicim.startsWith(QLatin1String("0")))
            return hucreler.value(ref);
        const QString ondaliklar = bicim.mid(gruplu ? 5 : 1);
        QLocale tr(QLocale::Turkish, QLocale::Turkey);
        if (!gruplu)
            tr.setNumberOptions(QLocale::OmitGroupSeparator);
        return tr.toString(hucreler.value(ref).toDouble(), 'f',
                           ondaliklar.isEmpty() ? 0 : int(ondaliklar.size()) - 1);
    }
};

inline QByteArray zipOku(zip_t *z, const char *ad) {
    zip_file_t *f = zip_fopen(z, ad, 0);
    if (!f)
        return {};
    QByteArray veri;
    char tampon[65536];
    zip_int64_t n;
    while ((n = zip_fread(f, tampon, sizeof tampon)) > 0)
        veri.append(tampon, qsizetype(n));
    zip_fclose(f);
    return veri;
}

inline Sayfa Oku(const QString &yol) {
    Sayfa s;
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return s;
    QStringList ortak;
    QXmlStreamReader o(zipOku(z, "xl/sharedStrings.xml"));
    while (!o.atEnd())
        if (o.readNext() == QXmlStreamReader::StartElement && o.name() == QLatin1String("t"))
            ortak << o.readElementText();
    QXmlStreamReader k(zipOku(z, "xl/workbook.xml"));
    while (!k.atEnd())
        if (k.readNext() == QXmlStreamReader::StartElement && k.name() == QLatin1String("sheet") &&
            s.ad.isEmpty())
            s.ad = k.attributes().value("name").toString();
    // Number formats: the file's own, the built-in ones a writer leaves out,
    // and each cell style's.
    QMap<int, QString> bicimler{{0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}};
    QStringList stilBicimleri;
    QXmlStreamReader b(zipOku(z, "xl/styles.xml"));
    bool hucreStilleri = false;
    while (!b.atEnd()) {
        const auto t = b.readNext();
        if (t == QXmlStreamReader::StartElement && b.name() == QLatin1String("numFmt"))
            bicimler[b.attributes().value("numFmtId").toInt()] =
                b.attributes().value("formatCode").toString();
        else if (b.name() == QLatin1String("cellXfs"))
            hucreStilleri = t == QXmlStreamReader::StartElement;
        else if (t == QXmlStreamReader::StartElement && hucreStilleri && b.name() == QLatin1String("xf"))
            stilBicimleri << bicimler.value(b.attributes().value("numFmtId").toInt(), "General");
    }
    QXmlStreamReader r(zipOku(z, "xl/worksheets/sheet1.xml"));
    QString ref, tur;
    int stil = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value("r").toString();
            tur = r.attributes().value("t").toString();
            stil = r.attributes().value("s").toInt();
        } else if (r.name() == QLatin1String("f")) {
            s.formulVar = true;
        } else if (r.name() == QLatin1String("t")) {
            s.hucreler[ref] = r.readElementText();
        } else if (r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            s.hucreler[ref] = tur == QLatin1String("s") ? ortak.value(v.toInt()) : v;
            // No type, or "n", is a number; "s", "str", "inlineStr" are texts.
            if (tur.isEmpty() || tur == QLatin1String("n"))
                s.sayiBicimleri[ref] = stilBicimleri.value(stil, "General");
        }
    }
    zip_close(z);
    return s;
}

} // namespace XlsxOku

#pragma once
// Reads back a spreadsheet the program wrote, as the tests check it.
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

namespace XlsxOku {

// Reads the first sheet of an .xlsx: cell reference -> text, and whether any
// cell holds a formula.
struct Sayfa {
    QString ad;
    QMap<QString, QString> hucreler;
    bool formulVar = false;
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
    QXmlStreamReader r(zipOku(z, "xl/worksheets/sheet1.xml"));
    QString ref, tur;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value("r").toString();
            tur = r.attributes().value("t").toString();
        } else if (r.name() == QLatin1String("f")) {
            s.formulVar = true;
        } else if (r.name() == QLatin1String("t")) {
            s.hucreler[ref] = r.readElementText();
        } else if (r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            s.hucreler[ref] = tur == QLatin1String("s") ? ortak.value(v.toInt()) : v;
        }
    }
    zip_close(z);
    return s;
}

} // namespace XlsxOku

#pragma once
// A spreadsheet the program wrote, read by LibreOffice as a salon's office
// suite reads it, set to Turkish, beside the tests' own reading of its XML.
#include "XlsxOku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>
#include <zip.h>

namespace TabloOkumasi {

// Opens files with LibreOffice, as a salon's office suite would, set to
// Turkish, and saves them in `bicim` in `klasor` ("rapor.rtf" becomes
// "rapor.pdf"). A profile of its own keeps parallel runs apart. Empty when
// it worked, else why not.
inline QString libreOfficeIle(const QStringList &dosyalar, const QString &klasor,
                              const QString &bicim = QStringLiteral("pdf")) {
    QTemporaryDir profil;
    QDir().mkpath(profil.filePath(QStringLiteral("user")));
    QFile ayar(profil.filePath(QStringLiteral("user/registrymodifications.xcu")));
    if (!ayar.open(QIODevice::WriteOnly) ||
        ayar.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">"
                   "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" "
                   "oor:op=\"fuse\"><value>tr-TR</value></prop></item></oor:items>\n") < 0)
        return QStringLiteral("LibreOffice ayarı yazılamadı");
    ayar.close();
    QProcess p;
    p.start(
        QStringLiteral("soffice"),
        QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil.path()).toString(),
                    QStringLiteral("--headless"), QStringLiteral("--norestore"),
                    QStringLiteral("--convert-to"), bicim, QStringLiteral("--outdir"), klasor} +
            dosyalar);
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        return QStringLiteral("soffice çalışmadı: %1").arg(QString::fromUtf8(p.readAllStandardError()));
    return {};
}

// A cell of a sheet as a reader reads it: its value type ("string",
// "float"), its value and the text it shows.
struct TabloHucresi {
    QString tur, deger, metin;
};

// The cells that hold something in a flat OpenDocument sheet, row by row.
inline QList<QList<TabloHucresi>> fodsSatirlari(const QString &fods) {
    QFile f(fods);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QList<TabloHucresi>> satirlar;
    QXmlStreamReader r(&f);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.qualifiedName() == QLatin1String("table:table-row")) {
            satirlar << QList<TabloHucresi>();
        } else if (r.qualifiedName() == QLatin1String("table:table-cell") && !satirlar.isEmpty()) {
            const auto a = r.attributes();
            if (!a.hasAttribute(QStringLiteral("office:value-type")))
                continue;
            TabloHucresi h{a.value(QStringLiteral("office:value-type")).toString(),
                           a.value(QStringLiteral("office:value")).toString(),
                           {}};
            QStringList paragraflar;
            while (r.readNext() != QXmlStreamReader::EndElement ||
                   r.qualifiedName() != QLatin1String("table:table-cell"))
                if (r.isStartElement() && r.qualifiedName() == QLatin1String("text:p"))
                    paragraflar << r.readElementText(QXmlStreamReader::IncludeChildElements);
            h.metin = paragraflar.join(QLatin1Char('\n'));
            satirlar.last() << h;
        }
    }
    return satirlar;
}

// A cell reference's column letters and row number: "AB12" -> {"AB", 12}.
inline std::pair<QString, int> hucreYeri(const QString &ref) {
    static const QRegularExpression desen(QStringLiteral("^([A-Z]+)(\\d+)$"));
    const auto m = desen.match(ref);
    return {m.captured(1), m.captured(2).toInt()};
}

inline int sutunNumarasi(const QString &harfler) {
    int sutun = 0;
    for (const QChar c : harfler)
        sutun = sutun * 26 + (c.unicode() - 'A' + 1);
    return sutun;
}

// The cells of an XLSX sheet by row, each row's cell references in column order.
inline QList<QStringList> xlsxSatirRefleri(const XlsxOku::Sayfa &sayfa) {
    QMap<int, QMap<int, QString>> satirlar;
    for (auto h = sayfa.hucreler.cbegin(); h != sayfa.hucreler.cend(); ++h) {
        const auto [harfler, satir] = hucreYeri(h.key());
        satirlar[satir][sutunNumarasi(harfler)] = h.key();
    }
    QList<QStringList> out;
    for (const auto &s : satirlar)
        out << QStringList(s.cbegin(), s.cend());
    return out;
}

// An exported sheet's rows as our own reader and as an office suite set to
// Turkish read them, each under the reader's name; `hata` tells why the
// office suite could not.
inline QList<std::pair<QString, QList<QList<TabloHucresi>>>> tabloOkumalari(const QString &xlsx,
                                                                            QString *hata) {
    QList<QList<TabloHucresi>> okunan;
    const XlsxOku::Sayfa sayfa = XlsxOku::Oku(xlsx);
    for (const QStringList &refler : xlsxSatirRefleri(sayfa)) {
        QList<TabloHucresi> satir;
        for (const QString &r : refler)
            satir << TabloHucresi{sayfa.SayiMi(r) ? QStringLiteral("float") : QStringLiteral("string"),
                                  sayfa.hucreler[r], sayfa.Gorunen(r)};
        okunan << satir;
    }
    const QFileInfo dosya(xlsx);
    *hata = libreOfficeIle({xlsx}, dosya.path(), QStringLiteral("fods"));
    return {{QStringLiteral("XlsxOku"), okunan},
            {QStringLiteral("LibreOffice"),
             fodsSatirlari(dosya.dir().filePath(dosya.completeBaseName() + QStringLiteral(".fods")))}};
}

// A sheet as LibreOffice, set to Turkish, reads it: its rows (fodsSatirlari)
// and what its SUM gives for each column (column letters -> sum) over every
// row. A copy of the file gets a row of SUM formulas below its last, which
// LibreOffice works out on opening it; that row comes last in `satirlar`. A
// column of texts sums to 0.
struct LibreOfficeOkumasi {
    QList<QList<TabloHucresi>> satirlar;
    QMap<QString, double> toplamlar;
};

// Empty with the reason in `hata` when it could not be done.
inline LibreOfficeOkumasi libreOfficeOkumasi(const QString &xlsx, QString *hata) {
    const XlsxOku::Sayfa sayfa = XlsxOku::Oku(xlsx);
    QMap<int, QString> sutunlar;
    int sonSatir = 0;
    for (auto h = sayfa.hucreler.cbegin(); h != sayfa.hucreler.cend(); ++h) {
        const auto [harfler, satir] = hucreYeri(h.key());
        sutunlar[sutunNumarasi(harfler)] = harfler;
        sonSatir = std::max(sonSatir, satir);
    }
    const QString toplamSatiri = QString::number(sonSatir + 1);
    QString formuller;
    for (const QString &s : sutunlar)
        formuller += QStringLiteral("<c r=\"") + s + toplamSatiri + QStringLiteral("\"><f>SUM(") + s +
                     QStringLiteral("1:") + s + QString::number(sonSatir) + QStringLiteral(")</f></c>");
    QTemporaryDir dizin;
    const QString kopya = dizin.filePath(QStringLiteral("toplamlar.xlsx"));
    QByteArray xml;
    int zipHatasi = 0;
    zip_t *z =
        QFile::copy(xlsx, kopya) ? zip_open(QFile::encodeName(kopya).constData(), 0, &zipHatasi) : nullptr;
    if (z)
        xml = XlsxOku::zipOku(z, "xl/worksheets/sheet1.xml");
    if (!xml.contains("</sheetData>")) {
        if (z)
            zip_discard(z);
        *hata = QStringLiteral("%1 açılamadı").arg(xlsx);
        return {};
    }
    xml.replace("</sheetData>",
                QStringLiteral("<row r=\"%1\">%2</row></sheetData>").arg(toplamSatiri, formuller).toUtf8());
    // The archive owns the source once it is added; zip_close reads it.
    zip_source_t *kaynak = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    const bool eklendi = kaynak && zip_file_add(z, "xl/worksheets/sheet1.xml", kaynak, ZIP_FL_OVERWRITE) >= 0;
    if (!eklendi && kaynak)
        zip_source_free(kaynak);
    if (!eklendi || zip_close(z) != 0) {
        zip_discard(z);
        *hata = QStringLiteral("%1 yazılamadı").arg(kopya);
        return {};
    }
    *hata = libreOfficeIle({kopya}, dizin.path(), QStringLiteral("fods"));
    if (!hata->isEmpty())
        return {};
    const QString fods = dizin.filePath(QStringLiteral("toplamlar.fods"));
    // The sheet's only formulas are the sums, in column order.
    QFile f(fods);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = QStringLiteral("LibreOffice'in dosyası okunamadı");
        return {};
    }
    QList<double> degerler;
    QXmlStreamReader r(&f);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement &&
            r.qualifiedName() == QLatin1String("table:table-cell") &&
            r.attributes().hasAttribute(QStringLiteral("table:formula")))
            degerler << r.attributes().value(QStringLiteral("office:value")).toDouble();
    if (degerler.size() != sutunlar.size()) {
        *hata = QStringLiteral("%1 toplam bekleniyordu, %2 okundu").arg(sutunlar.size()).arg(degerler.size());
        return {};
    }
    LibreOfficeOkumasi okuma;
    okuma.satirlar = fodsSatirlari(fods);
    for (const QString &s : sutunlar)
        okuma.toplamlar[s] = degerler.takeFirst();
    return okuma;
}

// The first of `satirlar` whose first cell shows `ilk`; empty when none.
inline QList<TabloHucresi> satirBul(const QList<QList<TabloHucresi>> &satirlar, const QString &ilk) {
    for (const auto &s : satirlar)
        if (!s.isEmpty() && s.first().metin == ilk)
            return s;
    return {};
}

// A list window's export read back against the list (a ListView): the
// header row as text, each filled cell in its place below it, those of the
// columns `sayiSutunlari` numbers shown as listed, every other one text
// exactly as listed; and LibreOffice reading the same, its reading with the
// columns' sums put in `okuma`. The first difference found; empty when none.
template <class Liste>
QString listeDokumunuDenetle(const QString &yol, const Liste *liste, const QList<int> &sayiSutunlari,
                             LibreOfficeOkumasi *okuma) {
    const XlsxOku::Sayfa s = XlsxOku::Oku(yol);
    if (s.formulVar)
        return QStringLiteral("formül yazılmış");
    QString hata;
    *okuma = libreOfficeOkumasi(yol, &hata);
    if (!hata.isEmpty())
        return hata;
    for (int c = 0; c < liste->SutunSayisi(); ++c) {
        const QString ref = QChar(u'A' + c) + QStringLiteral("1");
        if (s.SayiMi(ref) || s.hucreler.value(ref) != liste->Baslik(c))
            return QStringLiteral("%1: \"%2\", başlık \"%3\"")
                .arg(ref, s.hucreler.value(ref), liste->Baslik(c));
    }
    for (int r = 0; r < liste->SatirSayisi(); ++r) {
        QStringList metinler, turler; // the row's filled cells, as LibreOffice lists them
        for (int c = 0; c < liste->SutunSayisi(); ++c) {
            const QString metin = liste->Metin(r, c);
            const QString ref = QChar(u'A' + c) + QString::number(r + 2);
            const bool sayi = sayiSutunlari.contains(c);
            if (s.hucreler.contains(ref) != !metin.isEmpty())
                return QStringLiteral("%1: \"%2\" yazılmış, listede \"%3\"")
                    .arg(ref, s.hucreler.value(ref), metin);
            if (metin.isEmpty())
                continue;
            const QString okunan = sayi ? s.Gorunen(ref) : s.hucreler.value(ref);
            if (s.SayiMi(ref) != sayi || okunan != metin)
                return QStringLiteral("%1: \"%2\" %3, listede \"%4\"")
                    .arg(ref, okunan, QLatin1String(s.SayiMi(ref) ? "sayı" : "yazı"), metin);
            metinler << metin;
            turler << QLatin1String(sayi ? "float" : "string");
        }
        QStringList okunanMetinler, okunanTurler;
        for (const TabloHucresi &h : okuma->satirlar.value(r + 1)) {
            okunanMetinler << h.metin;
            okunanTurler << h.tur;
        }
        if (okunanMetinler != metinler || okunanTurler != turler)
            return QStringLiteral("LibreOffice %1. satırı %2 (%3) okudu, listede %4 (%5)")
                .arg(QString::number(r + 2), okunanMetinler.join(QLatin1Char('|')),
                     okunanTurler.join(QLatin1Char('|')), metinler.join(QLatin1Char('|')),
                     turler.join(QLatin1Char('|')));
    }
    return {};
}

} // namespace TabloOkumasi

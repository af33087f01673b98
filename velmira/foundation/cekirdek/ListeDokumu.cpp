#include "ListeDokumu.h"

#include "SheetNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <vector>
#include <xlsxwriter.h>

namespace ListeDokumu {

namespace {
// The unwritten cells a report names one by one; the rest are counted.
constexpr qsizetype kEnFazlaAdlanan = 10;
} // namespace

bool XlsxYaz(const QString &yol, const QStringList &basliklar, int satirSayisi,
             const std::function<QString(int, int)> &hucre, QString *hata) {
    auto hataVer = [&](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (QFile::exists(yol) && !QFile::remove(yol))
        return hataVer(QStringLiteral("Eski dosya silinemedi: ") + QDir::toNativeSeparators(yol));
    // The library writes through a temporary file and reports a folder that
    // cannot be written only when the workbook is closed; say so plainly first.
    const QFileInfo klasor(QFileInfo(yol).absolutePath());
    if (!klasor.isDir() || !klasor.isWritable())
        return hataVer(QStringLiteral("Klasöre yazılamıyor: ") + QDir::toNativeSeparators(klasor.filePath()));

    const QByteArray dosya = QFile::encodeName(yol);
    const QByteArray gecici = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE;
    secenek.tmpdir = const_cast<char *>(gecici.constData());
    lxw_workbook *kitap = workbook_new_opt(dosya.constData(), &secenek);
    if (!kitap)
        return hataVer(QStringLiteral("Dosya oluşturulamadı."));
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    const int sutunSayisi = int(basliklar.size());
    // Each column numbers or text whole, decided before the rows are written
    // (the workbook is written row by row).
    std::vector<rapor::NumberColumn> sutunlar(static_cast<size_t>(sutunSayisi));
    for (int r = 0; r < satirSayisi; ++r)
        for (int c = 0; c < sutunSayisi; ++c)
            sutunlar[size_t(c)].add(hucre(r, c));
    std::map<QByteArray, lxw_format *> sayiBicimleri;
    auto sayiBicimi = [&](const rapor::Amount &tutar) {
        const QByteArray kod = rapor::numberFormat(tutar);
        lxw_format *&f = sayiBicimleri[kod];
        if (!f) {
            f = workbook_add_format(kitap);
            format_set_num_format(f, kod.constData());
        }
        return f;
    };
    // A number column's cells go in as numbers shown as the list shows them;
    // every other cell is a string, never a formula: a leading "=" stays text
    // and phone numbers and codes keep their leading zeros.
    // A cell the format cannot hold (a text over its length limit) is left
    // empty by the library; each is named afterwards, never passed over.
    QStringList yazilamayan;
    qsizetype yazilamayanSayisi = 0;
    auto yaz = [&](int satir, int sutun, const QString &metin, bool sayilar) {
        char ad[LXW_MAX_CELL_NAME_LENGTH];
        const std::optional<rapor::Amount> tutar = sayilar ? rapor::amountOf(metin) : std::nullopt;
        const lxw_error e = tutar ? worksheet_write_number(sayfa, lxw_row_t(satir), lxw_col_t(sutun),
                                                           tutar->value, sayiBicimi(*tutar))
                                  : worksheet_write_string(sayfa, lxw_row_t(satir), lxw_col_t(sutun),
                                                           metin.toUtf8().constData(), nullptr);
        if (e == LXW_NO_ERROR)
            return;
        if (++yazilamayanSayisi > kEnFazlaAdlanan)
            return;
        lxw_rowcol_to_cell(ad, lxw_row_t(satir), lxw_col_t(sutun));
        yazilamayan << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(ad), QString::fromUtf8(lxw_strerror(e)));
    };
    for (int c = 0; c < sutunSayisi; ++c)
        yaz(0, c, basliklar[c], false);
    for (int r = 0; r < satirSayisi; ++r) {
        for (int c = 0; c < sutunSayisi; ++c) {
            const QString metin = hucre(r, c);
            if (!metin.isEmpty())
                yaz(r + 1, c, metin, sutunlar[size_t(c)].numbers());
        }
    }
    const lxw_error sonuc = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR)
        return hataVer(QString::fromUtf8(lxw_strerror(sonuc)));
    if (yazilamayanSayisi > 0) {
        QString neden = QStringLiteral("%1 hücre yazılamadı, dosyada boş kaldı: ").arg(yazilamayanSayisi) +
                        yazilamayan.join(QStringLiteral(", "));
        if (yazilamayanSayisi > kEnFazlaAdlanan)
            neden += QStringLiteral(" ...");
        return hataVer(neden);
    }
    return true;
}

} // namespace ListeDokumu

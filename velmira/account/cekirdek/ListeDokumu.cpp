#include "ListeDokumu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>

namespace ListeDokumu {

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
    // Every cell is a string, never a formula: a leading "=" stays text and
    // phone numbers and codes keep their leading zeros.
    const int sutunSayisi = int(basliklar.size());
    for (int c = 0; c < sutunSayisi; ++c)
        worksheet_write_string(sayfa, 0, lxw_col_t(c), basliklar[c].toUtf8().constData(), nullptr);
    for (int r = 0; r < satirSayisi; ++r) {
        for (int c = 0; c < sutunSayisi; ++c) {
            const QString metin = hucre(r, c);
            if (!metin.isEmpty())
                worksheet_write_string(sayfa, lxw_row_t(r + 1), lxw_col_t(c), metin.toUtf8().constData(), nullptr);
        }
    }
    const lxw_error sonuc = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR)
        return hataVer(QString::fromUtf8(lxw_strerror(sonuc)));
    return true;
}

} // namespace ListeDokumu

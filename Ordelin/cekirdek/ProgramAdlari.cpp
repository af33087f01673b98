/*
 * Answers which object names inside a template the printing code depends on, given the template's
 * file name. Names common to all templates come first, followed by those of the one table entry
 * whose file matches. The data is fixed at compile time, so a printing window that starts to use
 * another object needs its name added here.
 */
#include "ProgramAdlari.h"

namespace Ordelin {

namespace {

// One template and its names in a single literal. Where a list is split over several source lines,
// the pieces are joined directly, so each piece but the last must end in a blank; without it
// "Memo25" and "Memo30" would become the one name "Memo25Memo30".
struct Sablon {
    const char *dosya;
    const char *adlar; // blank-separated
};

// Band, row memos (bound to report-table columns) and the memos written once
// per print, as each printing window uses them.
constexpr Sablon kSablonlar[] = {
    {"kullanici_raporu.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo7 Memo12 Memo13 Memo14 Memo8"},
    {"uye_karti.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 Memo39 "
                      "Memo27 Memo28 Memo30 Memo32 Memo33 Memo34 Memo35 Memo36 Memo38 Memo42 Memo8"},
    {"lehbf.fr3", "Memo11 Memo1 Memo2 Memo7 Memo3"},
    {"hizmetsatissozlesmesi.fr3", "Memo1 Memo2 Memo3 Memo4 Memo5 Memo6"},
    {"uye_cetvel_karti.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 "
                             "Memo30 Memo32 Memo14 Memo16 Memo18 Memo20 Memo28 Memo33 Memo35 Memo9"},
    {"uye_randevu.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 "
                        "Memo27 Memo28 Memo30 Memo32 Memo33 Memo36 Memo8"},
    {"randevular.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 Memo15 "
                       "Memo26 Memo27 Memo28 Memo33 Memo36 Memo8"},
    {"dogumgunleri.fr3",
     "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo13 Memo18 Memo20 Memo8"},
    {"gider_rapor.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo11 Memo13 Memo16 Memo14 Memo15 Memo8"},
    {"borclular.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo14 Memo15 Memo8"},
    {"uygulamalar.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 Memo19 "
                        "Memo14 Memo15 Memo27 Memo28 Memo8"},
    {"tahsilatlar.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 Memo19 "
                        "Memo14 Memo15 Memo27 Memo28 Memo8"},
    {"rapor_grafik.fr3", "Picture1 Memo3 Memo1"},
    {"rapor_satis_grafik.fr3", "Picture1 Memo3 Memo1"},
    {"urunler.fr3",
     "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo13 Memo14 Memo15 Memo11 Memo12 Memo18 Memo8"},
    {"uye_satis.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 "
                      "Memo30 Memo32 Memo33 Memo17 Memo8"},
    {"a4_etiket.fr3", "MasterData1 Memo1 Memo2 BarCode1 Memo3"},
    {"argox.fr3", "MasterData1 Memo1 Memo2 BarCode1 Memo3"},
    {"satislar.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo22 Memo23 Memo24 Memo25 Memo17 "
                     "Memo26 Memo30 Memo27 Memo28 Memo8"},
    {"personelkarti.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo22 Memo23 Memo7 Memo24 Memo25 Memo27 "
                          "Memo19 Memo20 Memo13 Memo14 Memo8"},
    {"kasa_personel.fr3", "MasterData1 Memo1 Memo2 Memo3 Memo21 Memo13 Memo16 Memo19 Memo24 Memo8"},
};

// Every print loads the page "Page1" and points the data page's connection
// and query at the report table.
constexpr const char *kOrtak = "Page1 Data Baglanti tablo_glr";

} // namespace

// Expects the bare file name: a path in front of it would match no entry. For "rapor_grafik.fr3"
// the result has seven names, four common ones and three of its own; "RAPOR_GRAFIK.FR3" gives the
// same.
QStringList ProgramAdlari(const QString &dosyaAdi) {
    // This split keeps empty parts, unlike the one below, so the common names must be separated by
    // exactly one blank.
    QStringList adlar = QString::fromLatin1(kOrtak).split(QLatin1Char(' '));
    for (const Sablon &s : kSablonlar)
        if (dosyaAdi.compare(QLatin1String(s.dosya), Qt::CaseInsensitive) == 0)
            adlar << QString::fromLatin1(s.adlar).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A file without an entry still gets the common names, so the list is never empty.
    return adlar;
}

} // namespace Ordelin

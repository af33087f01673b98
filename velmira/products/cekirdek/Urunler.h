#pragma once
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/Veritabani.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

// The product catalogue's rules that need no window: the search, the marking
// of products below their critical stock, the five figures, the checks of a
// product entry and edit, the stock addition, and the statements on
// URUNLER of urunler.db.
namespace Urunler {

inline const QString kDosya = QStringLiteral("urunler.db");

// The salon's product units (URUN_BIRIMLER): a product stores the chosen
// unit's name, never its key.
const TanimTablosu &Birimler();

// One product as stored; every value is text. Beside them, the four amounts
// read as numbers once (nothing where the text is no number).
struct Urun {
    QString otokod, kodu, urun_cinsi, birimi, urun_fiyati, satis_fiyati, urun_stok, stok_uyari;
    std::optional<double> alis, satis, stok, uyari;
    // Reads the four amounts from their texts.
    void SayilariOku();
    // The prices as the list shows them: "#,##0.00", or as stored when no number.
    QString AlisGoster() const;
    QString SatisGoster() const;
};

// Where a search looks: the catalogue's in the code, the name and the unit;
// the sale's product list in the code and the name only.
enum class AramaAlani { KodAdBirim, KodAd };

// The product list's statement: every product, or those whose code, name (or
// unit) holds the Turkish upper case of `aranan` as literal text ("%" and "_"
// are no wildcards); by name in Turkish order.
Sorgu AramaSorgusu(const QString &aranan, AramaAlani alan = AramaAlani::KodAdBirim);
// Runs it, one row at a time.
void Listele(const QString &aranan, const std::function<void(const Urun &)> &islev,
             AramaAlani alan = AramaAlani::KodAdBirim);

// A product is marked while its stock is strictly below its critical level;
// a stock or level that does not read as a number marks it as well.
bool KritikMi(const Urun &u);

// The five figures under the list, over the listed rows. A stored value that
// does not read as a number adds nothing where it is needed.
struct Ozet {
    int sayi = 0;
    double alis = 0, satis = 0, stokAlis = 0, stokSatis = 0;
    void Ekle(const Urun &u);
    // The captions of the five labels, as the list shows and the print copies them.
    QString SayiYazisi() const;
    QString AlisYazisi() const;
    QString SatisYazisi() const;
    QString StokAlisYazisi() const;
    QString StokSatisYazisi() const;
};

// The boxes of a product entry or edit, as typed.
struct Giris {
    QString kodu, urun_cinsi, urun_fiyati, satis_fiyati, urun_stok, birimi, stok_uyari;
};
// The box a refused entry points at.
enum class Alan { Kod, Cins, Alis, Satis, Stok, Birim, Kritik };
struct Ret {
    QString mesaj;
    Alan alan;
};

// The entry's checks up to the unit, in their order: the empty boxes, the
// sale price below the purchase price, no unit. A price or critical level
// that does not read as a number is refused before the prices are compared.
std::optional<Ret> GirisDenetle(const Giris &g);
// The edit's checks: the empty boxes, then no unit.
std::optional<Ret> DuzenlemeDenetle(const Giris &g);
// The stock notice of both windows, and the value an empty stock box takes.
QString StokYokMesaji();
// Every amount box reads as a number (after the stock notice); the first that
// does not, in the boxes' order.
std::optional<Ret> SayilariDenetle(const Giris &g);

// URUNLER holds a product with that code: both compared after the Turkish
// upper case, so a typed "abi" finds a stored "ABİ".
bool UrunKodVArmi(const QString &kod);
// Inserts the entry: code and name in Turkish upper case, the unit as listed,
// the amounts as plain number text. Nothing is trimmed.
void UrunKaydet(const Giris &g);
// Updates the product with that key the same way; returns the rows changed.
int BilgiDuzenle(const QString &otokod, const Giris &g);
void UrunSil(const QString &otokod);
void ButunUrunleriSil();

// The stock addition: the stock with `miktar` added, as plain number text
// (an empty stock counts as 0). Nothing when either does not read as a number.
std::optional<QString> StokEkle(const QString &stok, const QString &miktar);

// Plain number text of a box; nothing when it does not read as a number or
// carries a sign.
std::optional<QString> SayiMetniOku(const QString &kutu);

} // namespace Urunler

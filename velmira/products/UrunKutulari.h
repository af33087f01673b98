#pragma once
#include "products/cekirdek/Urunler.h"

class QComboBox;
class QLineEdit;

// The seven boxes of a product, which the entry panel and the edit window
// both have: what they hold, and the steps of a save that both make.
struct UrunKutulari {
    QLineEdit *kod, *cins, *alis, *satis, *stok;
    QComboBox *birim;
    QLineEdit *kritik;

    Urunler::Giris Giris() const;
    // Shows why a save is refused and puts the focus in that box.
    void Reddet(const Urunler::Ret &ret) const;
    // The checks of a save: the window's own checks, then the stock notice
    // (an empty stock box becomes "0"), then every amount read as a number.
    // False when a check refused the save (after its message).
    bool Denetle(std::optional<Urunler::Ret> (*ilkDenetim)(const Urunler::Giris &)) const;
};

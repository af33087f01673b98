/*
 * Gathers the seven boxes' texts into one entry, runs a save's checks over them and, when one
 * refuses, shows its message and moves the focus. Denetle reads the boxes afresh for its last
 * check, so a "0" it has just put into the stock box is seen there.
 */
#include "UrunKutulari.h"

#include "Servis.h"

#include <QComboBox>
#include <QLineEdit>

// Filled by position in the order of Urunler::Giris, unit before critical level; all are texts, so
// a swap would still compile.
Urunler::Giris UrunKutulari::Giris() const {
    return {kod->text(),  cins->text(),         alis->text(),  satis->text(),
            stok->text(), birim->currentText(), kritik->text()};
}

void UrunKutulari::Reddet(const Urunler::Ret &ret) const {
    Servis::Mesaj(ret.mesaj, QString(), Servis::Simge::Bilgi);
    // Every Alan has a case below; a new one without a case would leave this null at setFocus.
    QWidget *odak = nullptr;
    switch (ret.alan) {
    case Urunler::Alan::Kod:
        odak = kod;
        break;
    case Urunler::Alan::Cins:
        odak = cins;
        break;
    case Urunler::Alan::Alis:
        odak = alis;
        break;
    case Urunler::Alan::Satis:
        odak = satis;
        break;
    case Urunler::Alan::Stok:
        odak = stok;
        break;
    case Urunler::Alan::Birim:
        odak = birim;
        break;
    case Urunler::Alan::Kritik:
        odak = kritik;
        break;
    }
    odak->setFocus();
}

bool UrunKutulari::Denetle(std::optional<Urunler::Ret> (*ilkDenetim)(const Urunler::Giris &)) const {
    if (const auto r = ilkDenetim(Giris())) {
        Reddet(*r);
        return false;
    }
    if (stok->text().trimmed().isEmpty()) {
        Servis::Mesaj(Urunler::StokYokMesaji(), QString(), Servis::Simge::Bilgi);
        stok->setText(QStringLiteral("0"));
    }
    // A pasted text, a lone comma or a critical level of any keys cannot be
    // stored as a number: refused before anything is stored.
    if (const auto r = Urunler::SayilariDenetle(Giris())) {
        Reddet(*r);
        return false;
    }
    return true;
}

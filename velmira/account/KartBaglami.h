#pragma once
// What the member's notes, referral and chart windows share: the card's
// member, the list fill that goes on quietly at every card activation, and
// the delete of a list's selected row after its question.
#include "account/cekirdek/UyeKayitlari.h"
#include "cekirdek/Veritabani.h"

#include <QString>
#include <functional>

class ListView;
class Pencere;
class QBoxLayout;
class QPushButton;
struct ListeSatiri;

namespace KartBaglami {

// The key of the member whose card is open (Form3.access_kodu), "" without a card.
QString UyeKodu();
// The open member and the signed-in user, as a new note or referral stores them.
UyeNotlari::Kimlik Kimlik();

// Fills a list with the rows `oku` reads from the core; a failure is not told
// (the notes lists are read again at every activation of the card) and leaves
// the rows read before it in the list, none when the file could not be opened.
void SessizDoldur(ListView *liste, const std::function<void(QList<ListeSatiri> &)> &oku);

// The delete of the list's selected row: an empty list answers "SİLİNECEK
// İŞLEM BULUNAMADI!", no selected row does nothing; after Yes to `soru` the
// row is deleted by its tag with `sil` and `yukle` reloads. A failed delete
// shows its error and reloads nothing.
void SeciliyiSil(ListView *liste, const QString &soru, const std::function<int(const QString &)> &sil,
                 const std::function<void()> &yukle);

// The button bar of the member's notes and referral windows: "Onayla" (F2),
// the delete (F4), "Excel'e Aktar" writing the list into `dosyaAdi`, and
// "Vazgeç -Esc-" (the cancel button, Esc) that closes the window. `liste`
// gives the list at the time of the export.
struct KayitDugmeleri {
    QPushButton *onayla, *sil, *aktar, *vazgec;
};
KayitDugmeleri DugmeleriKur(Pencere *pencere, QBoxLayout *duzen, const QString &silYazisi,
                            const QString &dosyaAdi, const std::function<ListView *()> &liste);

} // namespace KartBaglami

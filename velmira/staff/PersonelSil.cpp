#include "PersonelSil.h"
#include "Oturum.h"

#include "Form62.h"
#include "Hareket.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Kullanicilar.h"

#include <QLineEdit>

PersonelSil::PersonelSil()
    : ParolaOnayi({.pencereAdi = "PersonelSil",
                   .baslik = QStringLiteral("PERSONEL SİLME"),
                   .ustAdi = "Label1",
                   .ust = QStringLiteral("KULLANICI ŞİFRENİZİ GİRİNİZ"),
                   .uyari = QStringLiteral("SİLME İŞLEMİNİN ARDINDAN PERSONELE AİT HİÇBİR BİLGİ KALMAYACAKTIR."),
                   .istem = QStringLiteral("LÜTFEN ŞİFREYİ GİRİNİZ"),
                   .onayla = QStringLiteral("ONAYLA"),
                   .vazgec = QStringLiteral("VAZGEÇ -ESC-")}),
      Label1(Ust) {}

void PersonelSil::Parola_Al() {
    // Only the signed-in user's own rows are read, and the typed password is
    // verified against their hash: no other user's password is loaded.
    const QString kullanici = Oturum::Kullanici();
    bool eslesti = false;
    if (!kullanici.isEmpty())
        Servis::Veri([&] { eslesti = Kullanicilar::ParolaDogruMu(kullanici, Text1->text()); });
    // A wrong password gets no answer.
    if (!eslesti)
        return;
    HareketKaydet(windowTitle());
    hide();
    if (Form62 *liste = Pencereler::VarsaPencere<Form62>())
        liste->PersonelSilOnay();
}

#include "PersonelSil.h"

#include "Form62.h"
#include "Hareket.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"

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
    // Only the signed-in user's own row is read, and the typed password is
    // verified against its hash: no other user's password is loaded.
    const QString kullanici = GecerliKullanici();
    const QString yazilan = Text1->text();
    bool eslesti = false;
    if (!kullanici.isEmpty())
        Servis::Veri([&] {
            Baglanti(QStringLiteral("parola.db"))
                .Gez(QStringLiteral("select sifresi from KULLANICILAR where kullanici_adi = ? COLLATE BINARY"),
                     {kullanici}, [&](const Satir &s) {
                         if (!eslesti && Parola::Dogrula(s[QStringLiteral("sifresi")], yazilan))
                             eslesti = true;
                     });
        });
    // A wrong password gets no answer.
    if (!eslesti)
        return;
    HareketKaydet(windowTitle());
    hide();
    if (Form62 *liste = Pencereler::VarsaPencere<Form62>())
        liste->PersonelSilOnay();
}

/*
 * Guards the deletion of a member behind the signed-in user's password. Ac checks the permission
 * and then the list before it shows the window modally; Parola_Al compares the typed text and, on
 * a match, hides the window and hands over to SeciliUyeyiSil, which takes no argument from here.
 */
#include "UyesilFrm.h"
#include "Oturum.h"
#include "Gecisler.h"

#include "Hareket.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/Kullanicilar.h"

#include <QLineEdit>
#include "ListView.h"

// The base is built first, so Label4 can take its Ust pointer; both names reach the same label.
UyesilFrm::UyesilFrm()
    : ParolaOnayi({.pencereAdi = "UyesilFrm",
                   .baslik = QStringLiteral("CARİ SİLME İŞLEMİ İÇİN ONAY VERİNİZ"),
                   .ustAdi = "Label4",
                   .ust = QStringLiteral("SİLME İŞLEMİ İÇİN ONAY VERİNİZ!"),
                   .uyari = QStringLiteral("SİLME İŞLEMİNİN ARDINDAN CARİYE AİT HİÇBİR BİLGİ KALMAYACAKTIR."),
                   .istem = QStringLiteral("KULLANICI ŞİFRENİZİ GİRİNİZ"),
                   .onayla = QStringLiteral("&ONAYLA"),
                   .vazgec = QStringLiteral("&VAZGEÇ -ESC-")}),
      Label4(Ust) {}

void UyesilFrm::Ac() {
    if (!YetkiVarMi(QStringLiteral("uyesil"))) return;
    // The null test must come first, because the row count is read through that pointer.
    if (!Oturum::UyeListesi() || Oturum::UyeListesi()->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    Servis::ModalGoster(Pencereler::Pencere<UyesilFrm>());
}

void UyesilFrm::Parola_Al() {
    const QString kullanici = Oturum::Kullanici();
    const QString yazilan = Text1->text();
    // Starts false, so only a check that reports a match lets the deletion go on.
    bool eslesti = false;
    Servis::Veri([&] { eslesti = Kullanicilar::ParolaDogruMu(kullanici, yazilan); });
    // A wrong password gets no answer.
    if (!eslesti) return;
    hide();
    Gecis().SeciliUyeyiSil();
}

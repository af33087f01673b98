// The main window's member-card command.
#include "Pencereler.h"
#include "Servis.h"
#include "ListView.h"
#include "Yetkiler.h"
#include "account/Form3.h"
#include "cekirdek/Bicim.h"
#include "Form1.h"

#include <QDateEdit>

void Form1::UyeKartiAc() {
    // The flag is checked here too: the button is not the only way in.
    if (!YetkiVarMi(QStringLiteral("uyekarti")))
        return;
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("KAYITLI ÜYENİZ YOK."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    const int satir = ListView1->SeciliSatir();
    if (satir < 0)
        return;
    // The member goes into the card before it is shown; its activation loads the rest.
    Form3 *kart = Pencereler::Pencere<Form3>();
    kart->AraligiSifirla();
    kart->setWindowTitle(QStringLiteral("Üye Kartı - ") + ListView1->Metin(satir, 1));
    kart->uye_kodu->setText(ListView1->Metin(satir, 0));
    kart->uye_adi->setText(ListView1->Metin(satir, 1));
    kart->ceptel->setText(ListView1->Metin(satir, 5));
    kart->epostasi->setText(ListView1->Metin(satir, 6));
    kart->uyeyasilbl->setText(ListView1->Metin(satir, 13));
    kart->access_kodu->setText(ListView1->Etiket(satir).toString());
    Servis::ModalGoster(kart);
}

// The main window's member-card command.
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "account/Form3.h"
#include "members/Form1.h"

#include <QDateEdit>
#include <QTreeWidget>

void Form1::UyeKartiAc() {
    // The flag is checked here too: the button is not the only way in.
    if (!YetkiVarMi(QStringLiteral("uyekarti")))
        return;
    if (ListView1->topLevelItemCount() == 0) {
        Servis::Mesaj(QStringLiteral("KAYITLI ÜYENİZ YOK."), QStringLiteral("UYARI"), Servis::Simge::Dur);
        return;
    }
    const QTreeWidgetItem *satir = ListView1->currentItem();
    if (!satir)
        return;
    // The member goes into the card before it is shown; its activation loads the rest.
    Form3 *kart = Pencereler::Pencere<Form3>();
    kart->DTPicker1->setDate(QDate(2000, 1, 1));
    kart->DTPicker2->setDate(QDate::currentDate());
    kart->setWindowTitle(QStringLiteral("Üye Kartı - ") + satir->text(1));
    kart->uye_kodu->setText(satir->text(0));
    kart->uye_adi->setText(satir->text(1));
    kart->ceptel->setText(satir->text(5));
    kart->epostasi->setText(satir->text(6));
    kart->uyeyasilbl->setText(satir->text(13));
    kart->access_kodu->setText(satir->data(0, Qt::UserRole).toString());
    Servis::ModalGoster(kart);
}

/*
 * Opens the member window on the list's current row and deletes the current member. Both methods
 * stop on an empty list or when no row is current. Editing copies the row's texts into Form2 and
 * leaves the saving to it; deleting asks first, then reloads the list.
 */
#include "Form1.h"

#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/UyeSil.h"
#include "cekirdek/Veritabani.h"
#include "members/Form2.h"
#include "members/webcam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

void Form1::MusteriDuzenle() {
    // The flag is checked here too: the button and menu item are not the only callers.
    if (!YetkiVarMi(QStringLiteral("uyeduzenle"))) return;
    if (ListView1->topLevelItemCount() == 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    QTreeWidgetItem *satir = ListView1->currentItem();
    if (!satir) return;
    Form2 *f = Pencereler::Pencere<Form2>();
    f->Text100->setText(satir->text(0));
    QLineEdit *kutular[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6};
    // Columns 1 to 6 go to Text1 to Text6 in order; column 0, the member code, went to Text100
    // above.
    for (int i = 0; i < 6; ++i) kutular[i]->setText(satir->text(i + 1));
    Form2::TarihYaz(f->kayit_tarihi, satir->text(7));
    Form2::TarihYaz(f->dogum_tarihi, satir->text(8));
    f->Combo1->setEditText(satir->text(9));
    f->Combo2->setEditText(satir->text(10));
    f->Text7->setPlainText(satir->text(11));
    // Form2::Kaydet takes its update route on this exact text. Hiding Button3 below also turns off
    // F1 there, so the code stays as loaded.
    f->ISLEM_TURU->setText(QStringLiteral("DUZENLE"));
    f->Text100->setReadOnly(true);
    f->Button3->hide();
    // A missing or unreadable photo leaves the placeholder.
    const QString resim = webcam::UyeResimYolu(satir->text(0));
    if (!resim.isEmpty() && QFileInfo(resim).isFile()) {
        const QImage r = QImageReader(resim).read();
        if (!r.isNull()) f->WebCam1->RESIM_YUKLE(r);
    }
    f->YasHesapla();
    Servis::ModalGoster(f);
}

void Form1::KisiSil() {
    if (ListView1->topLevelItemCount() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    QTreeWidgetItem *satir = ListView1->currentItem();
    if (!satir) return;
    if (!Servis::Soru(QStringLiteral("SEÇİLİ ÜYENİZ VE ÜYENİZE AİT OLAN TÜM BİLGİLER SİLİNSİN Mİ?"))) return;
    // The record key in UserRole and the shown code are separate values; both are copied before
    // DetayliAra clears the list and destroys the row.
    const QString kodu = satir->data(0, Qt::UserRole).toString();
    const QString uyeKodu = satir->text(0);
    if (!Servis::Veri([&] { UyeyiSil(kodu, uyeKodu); })) return;
    DetayliAra();
}

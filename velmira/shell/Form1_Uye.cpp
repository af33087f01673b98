/*
 * Carries the selected row of the member list into the member window for editing, or deletes that
 * row's member. Both commands end silently when the list has rows but none is selected, and give a
 * message only when it has none. The edit copies the row's cells into the window, while the delete
 * works by the row's keys and then refills the list.
 */
#include "Form1.h"

#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "cekirdek/UyeResmi.h"
#include "cekirdek/UyeSil.h"
#include "cekirdek/Veritabani.h"
#include "members/Form2.h"
#include "members/webcam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void Form1::MusteriDuzenle() {
    // The flag is checked here too: the button and menu item are not the only callers.
    if (!YetkiVarMi(QStringLiteral("uyeduzenle"))) return;
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView1->SeciliSatir();
    if (satir < 0) return;
    Form2 *f = Pencereler::Pencere<Form2>();
    f->Text100->setText(ListView1->Metin(satir, 0));
    QLineEdit *kutular[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6};
    // Column 0 is the member code, so the boxes start one column later: i = 4 puts column 5 into
    // Text5.
    for (int i = 0; i < 6; ++i) kutular[i]->setText(ListView1->Metin(satir, i + 1));
    Form2::TarihYaz(f->kayit_tarihi, ListView1->Metin(satir, 7));
    Form2::TarihYaz(f->dogum_tarihi, ListView1->Metin(satir, 8));
    f->Combo1->setEditText(ListView1->Metin(satir, 9));
    f->Combo2->setEditText(ListView1->Metin(satir, 10));
    f->Text7->setPlainText(ListView1->Metin(satir, 11));
    f->ISLEM_TURU->setText(QStringLiteral("DUZENLE"));
    f->Text100->setReadOnly(true);
    f->Button3->hide();
    // A missing or unreadable photo leaves the placeholder.
    if (const QImage r = UyeResmi::Oku(ListView1->Metin(satir, 0)); !r.isNull()) f->WebCam1->RESIM_YUKLE(r);
    f->YasHesapla();
    Servis::ModalGoster(f);
}

void Form1::KisiSil() {
    if (ListView1->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK ÜYE YOK."), QStringLiteral("ÜYE YOK"), Servis::Simge::Bilgi);
        return;
    }
    const int satir = ListView1->SeciliSatir();
    if (satir < 0) return;
    if (!Servis::Soru(QStringLiteral("SEÇİLİ ÜYENİZ VE ÜYENİZE AİT OLAN TÜM BİLGİLER SİLİNSİN Mİ?"))) return;
    // Both keys are taken from the row before the delete, the row's tag and the code shown in
    // column 0, since the refill below replaces the rows.
    const QString kodu = ListView1->Etiket(satir).toString();
    const QString uyeKodu = ListView1->Metin(satir, 0);
    // When the delete fails the list is left as it stands.
    if (!Servis::Veri([&] { UyeyiSil(kodu, uyeKodu); })) return;
    DetayliAra();
}

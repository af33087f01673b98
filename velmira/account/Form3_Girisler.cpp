// The card's commands that write the ledger through other windows: the
// treatment sale, the payment and debt entry, and the edit of a selected row.
#include "Form10.h"
#include "Oturum.h"
#include "Form11.h"
#include "Form3.h"
#include "Form4.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The list's sub-items of a ledger row.
enum Sutun { Islem, Uygulama, Bolge, Seans, Estetisyen, IslemiYapan, Tutar, Tarih };

// Mode word for the payment window's islemnelbl when a stored row is being edited; a new entry
// gets KAYIT instead.
const QString kGuncelleme = QStringLiteral("GUNCELLEME");

} // namespace

// The member's identity is copied before PencereAc, so the sale window already holds it when
// shown.
void Form3::UygulamaGirisiYap() {
    Form4 *f = Pencereler::Pencere<Form4>();
    f->uye_kodu->setText(uye_kodu->text());
    f->uye_adi->setText(uye_adi->text());
    f->access_kodu->setText(access_kodu->text());
    PencereAc(f);
}

void Form3::TahsilatGirisiYap() {
    Form11 *f = Pencereler::Pencere<Form11>();
    // Written on every new entry because the edit path puts GUNCELLEME into the same label.
    f->islemnelbl->setText(QStringLiteral("KAYIT"));
    PencereAc(f);
}

void Form3::IslemDuzelt() {
    if (!YetkiVarMi(QStringLiteral("uygulamaupdate")))
        return;
    const int satir = SeciliSatir();
    if (satir < 0) {
        Servis::Mesaj(QStringLiteral("DÜZELTİLECEK İŞLEM YOK."), QStringLiteral("UYARI"), Servis::Simge::Uyari);
        return;
    }
    // The row's kind text picks the window: UYGULAMA goes to Form10, a kind OdemeTuruBul
    // recognises goes to Form11, and any other kind opens nothing.
    const QString tur = ListView1->Metin(satir, Islem);
    if (tur == QLatin1String("UYGULAMA")) {
        UygulamaBilgisiAl();
    } else if (CariIslem::OdemeTuruBul(tur)) {
        // Must precede TahsilatBilgisiAl, which shows the window without setting the mode itself.
        Pencereler::Pencere<Form11>()->islemnelbl->setText(kGuncelleme);
        TahsilatBilgisiAl();
    }
}

// Needs a selected row: SeciliSatir is read again here without a check for -1, which IslemDuzelt
// has already made.
void Form3::UygulamaBilgisiAl() {
    const int satir = SeciliSatir();
    Form10 *f = Pencereler::Pencere<Form10>();
    f->ListeDegeriYaz(f->uygulama_combo, ListView1->Metin(satir, Uygulama));
    f->ListeDegeriYaz(f->bolge_combo, ListView1->Metin(satir, Bolge));
    f->ListeDegeriYaz(f->seans_combo, ListView1->Metin(satir, Seans));
    f->ListeDegeriYaz(f->estetisyen_combo, ListView1->Metin(satir, Estetisyen));
    // Shows the user of the current session, not the name in the row's IslemiYapan column.
    f->islemiyapanlbl->setText(Oturum::Kullanici());
    f->fiyat_text->setText(ListView1->Metin(satir, Tutar));
    const QDateTime an = Bicim::TarihOku(ListView1->Metin(satir, Tarih));
    // A date cell that cannot be parsed leaves tarih_box as it was.
    if (an.isValid())
        f->tarih_box->setDateTime(an);
    PencereAc(f);
}

void Form3::TahsilatBilgisiAl() {
    const int satir = SeciliSatir();
    Form11 *f = Pencereler::Pencere<Form11>();
    const QString tur = ListView1->Metin(satir, Islem);
    // The amount depends on the row's kind, so both go through DuzenlenecekTutar; a treatment's
    // amount is copied unchanged.
    f->tutar->setText(CariIslem::DuzenlenecekTutar(tur, ListView1->Metin(satir, Tutar)));
    SecimYaz(f->tahsilat_turu, tur);
    // For payment and debt rows the Uygulama column supplies the description.
    f->aciklama->setPlainText(ListView1->Metin(satir, Uygulama));
    const QDateTime an = Bicim::TarihOku(ListView1->Metin(satir, Tarih));
    if (an.isValid())
        f->tarih->setDateTime(an);
    PencereAc(f);
}

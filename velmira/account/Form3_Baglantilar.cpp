// Where the windows of the other subsystems are connected to the member card.
#include "Form3.h"

#include "ListView.h"
#include "Pencereler.h"
#include "appointments/Rand_Listesi_Uye.h"
#include "appointments/Randevu_Ekle.h"
#include "cekirdek/Bicim.h"

#include <QDateEdit>
#include <QLabel>

#include <QPushButton>
#include <QTimer>

void Form3::DigerPencereleriBagla() {
    // ==== Windows the card opens ============================================
    // Each subsystem connects its window here, one line per control. Open the
    // window with PencereAc(...) after writing the member into it: the card
    // then reloads (Etkinlesti) when that window closes. Check the command's
    // permission flag with YetkiVarMi when it runs.
    // - Menu items that run a button's command (uyggirisiyap, tahsilatyap1,
    //   uygulamaduzelt1, yenirandekle1, ranslist1, lazerepilasyoncetveli) are
    //   already tied to their button: connect the button only.
    // - The edit dispatch also runs on a double-click in ListView1; it acts
    //   only on SeciliSatir().
    // - KartYuklendi ends every activation: the notes and the product-sales
    //   windows load the member there (in that order).
    // - Timer1 (750 ms) ticks while the card exists: the blinking of kirmizi
    //   and kirtop is connected to it.
    // - SmsAktarimi and EPostaAktarimi come once the member has a number or an
    //   address: the recipient row is added and the messaging window shown there.
    // ===========================================================================

    // The treatment sale, the payment entry and the edit dispatch.
    connect(Button1, &QPushButton::clicked, this, &Form3::UygulamaGirisiYap);
    connect(Button6, &QPushButton::clicked, this, &Form3::TahsilatGirisiYap);
    connect(Button8, &QPushButton::clicked, this, &Form3::IslemDuzelt);
    connect(ListView1, &ListView::ciftTiklandi, this, &Form3::IslemDuzelt);

    // The booking and the member's appointment list.
    connect(Button13, &QPushButton::clicked, this, [this] {
        Randevu_Ekle *f = Pencereler::Pencere<Randevu_Ekle>();
        f->access_kodu->setText(access_kodu->text());
        f->uye_kodu->setText(uye_kodu->text());
        f->uye_adi->setText(uye_adi->text());
        PencereAc(f);
    });
    connect(Button9, &QPushButton::clicked, this, [this] {
        Rand_Listesi_Uye *f = Pencereler::Pencere<Rand_Listesi_Uye>();
        f->uye_kodu->setText(uye_kodu->text());
        f->uye_adi->setText(uye_adi->text());
        f->access_kodu->setText(access_kodu->text());
        f->DTPicker1->setDate(QDate(2000, 1, 1));
        f->DTPicker2->setDate(Bicim::BugununTarihi());
        PencereAc(f);
    });
}

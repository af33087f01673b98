// Where the windows of the other subsystems are connected to the member card.
#include "Form3.h"

#include "ListView.h"
#include "Pencereler.h"
#include "Yetkiler.h"
#include "members/Form1.h"
#include "products/Form17.h"
#include "products/Form33.h"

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

    // The product sale: the member's name goes into the sale's heading.
    connect(Button10, &QPushButton::clicked, this, [this] {
        if (!YetkiVarMi(QStringLiteral("satisyap")))
            return;
        Form33 *f = Pencereler::Pencere<Form33>();
        f->Label14->setText(uye_adi->text());
        PencereAc(f);
    });
    // The member's sales: the button and both sales icons open the list.
    const auto satislariAc = [this] { PencereAc(Pencereler::Pencere<Form17>()); };
    connect(Button19, &QPushButton::clicked, this, satislariAc);
    connect(gritop, &TiklanirEtiket::tiklandi, this, satislariAc);
    connect(kirtop, &TiklanirEtiket::tiklandi, this, satislariAc);
    // Each activation reloads the member's sales, loading the list unseen.
    connect(this, &Form3::KartYuklendi, this, [] {
        if (Form17 *f = Pencereler::VarsaPencere<Form17>())
            f->SatisYukle();
        else
            Pencereler::Pencere<Form17>(); // loading fills the list
    });
    // The red sales icon blinks while the member has sales.
    connect(Timer1, &QTimer::timeout, this, [this] {
        const Form17 *f = Pencereler::VarsaPencere<Form17>();
        if (f && f->ListView2->SatirSayisi() > 0)
            kirtop->setVisible(!kirtop->isVisible());
        else
            kirtop->hide();
    });
}

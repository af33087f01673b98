// Where the windows of the other subsystems are connected to the member card.
#include "Form3.h"
#include "TiklanirEtiket.h"

#include "Form14.h"
#include "Form15.h"
#include "Form68.h"
#include "Gecisler.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Yetkiler.h"
#include "referansfrm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The notes window, loaded hidden when it is not; null while it is being
// deleted (its closing activates the card, which must not touch it then).
Form68 *NotPenceresi() {
    QWidget *w = Pencereler::Yuva(typeid(Form68)).data();
    return w ? qobject_cast<Form68 *>(w) : Pencereler::Pencere<Form68>();
}
} // namespace

void Form3::DigerPencereleriBagla() {
    // ==== Windows the card opens ============================================
    // Each subsystem connects its window here, one line per control. Open the
    // window with PencereAc(...) after writing the member into it (a window of
    // a subsystem above the card through Gecis(), which does the same): the
    // card then reloads (Etkinlesti) when that window closes. Check the command's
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
    const auto uye = [this] { return UyeKimligi{access_kodu->text(), uye_kodu->text(), uye_adi->text()}; };
    connect(Button13, &QPushButton::clicked, this, [this, uye] { Gecis().RandevuEkle(this, uye()); });
    connect(Button9, &QPushButton::clicked, this, [this, uye] { Gecis().UyeRandevulari(this, uye()); });
    // The SMS hand-over: the member's number, name and balance join the
    // composer's list; the card reloads when the composer closes.
    connect(this, &Form3::SmsAktarimi, this,
            [this] { Gecis().SmsAlicisiEkle(this, ceptel->text(), uye_adi->text(), Label12->text()); });
    // The e-mail composer with the member's address as one more row; the
    // composer's count is left as it was.
    connect(this, &Form3::EPostaAktarimi, this, [this] { Gecis().EpostaAlicisiEkle(this, epostasi->text()); });

    // Reminder notes: loaded hidden at each activation (a new window's load
    // reads them itself), shown from the notes button and the red icon, which
    // blinks while the member has notes.
    connect(this, &Form3::KartYuklendi, this, [] {
        const bool yuklu = Pencereler::YukluMu<Form68>();
        if (Form68 *n = NotPenceresi(); n && yuklu)
            n->NotYukle();
    });
    connect(Button18, &QPushButton::clicked, this, [this] { PencereAc(Pencereler::Pencere<Form68>()); });
    connect(kirmizi, &TiklanirEtiket::tiklandi, Button18, &QPushButton::click);
    connect(Timer1, &QTimer::timeout, this, [this] {
        const Form68 *n = NotPenceresi();
        if (!n || n->ListView1->SatirSayisi() == 0)
            kirmizi->hide();
        else
            kirmizi->setVisible(kirmizi->isHidden());
    });

    // Laser-epilation chart: the member's name and address start the entry
    // window's first new entry of this visit.
    connect(Button17, &QPushButton::clicked, this, [this] {
        Form15 *giris = Pencereler::Pencere<Form15>();
        giris->Text1->setText(uye_adi->text());
        giris->xpText1->setText(SeciliUye(11));
        PencereAc(Pencereler::Pencere<Form14>());
    });

    // Referrals.
    connect(Button2, &QPushButton::clicked, this, [this] { PencereAc(Pencereler::Pencere<referansfrm>()); });
    // The product sale: the member's name goes into the sale's heading.
    connect(Button10, &QPushButton::clicked, this, [this] {
        if (!YetkiVarMi(QStringLiteral("satisyap")))
            return;
        Gecis().UrunSatisi(this, uye_adi->text());
    });
    // The member's sales: the button and both sales icons open the list.
    const auto satislariAc = [this] { Gecis().UyeSatislari(this); };
    connect(Button19, &QPushButton::clicked, this, satislariAc);
    connect(gritop, &TiklanirEtiket::tiklandi, this, satislariAc);
    connect(kirtop, &TiklanirEtiket::tiklandi, this, satislariAc);
    // Each activation reloads the member's sales, loading the list unseen.
    connect(this, &Form3::KartYuklendi, this, [] { Gecis().UyeSatislariniYukle(); });
    // The red sales icon blinks while the member has sales.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (Gecis().UyeSatisiVar())
            kirtop->setVisible(!kirtop->isVisible());
        else
            kirtop->hide();
    });
}

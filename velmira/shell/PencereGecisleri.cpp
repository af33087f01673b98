// The hand-overs between the subsystems' windows: the only place that knows
// the windows of every subsystem besides the main window.
#include "PencereGecisleri.h"

#include "Form1.h"
#include "Gecisler.h"
#include "Pencere.h"
#include "Pencereler.h"
#include "Servis.h"
#include "appointments/Rand_Listesi_Uye.h"
#include "appointments/Randevu_Ekle.h"
#include "cekirdek/Bicim.h"
#include "messaging/Form44.h"
#include "messaging/SMSAYARI.h"
#include "messaging/SmsGonder.h"
#include "messaging/TopluMail.h"
#include "products/Form17.h"
#include "products/Form33.h"

#include <QDateEdit>
#include <QLabel>

namespace {

// Shows `pencere` from `acan`, or modally when nothing opened it.
void Ac(Pencere *acan, QWidget *pencere) {
    if (acan)
        acan->PencereAc(pencere);
    else
        Servis::ModalGoster(pencere);
}

// Implements the Gecisler interface, so that a subsystem can ask for another one's window without
// including its header. Where a method has data for the target window, it hands it over before the
// window is shown. The caller's window, acan, may be null.
class KabukGecisleri final : public Gecisler {
  public:
    void RandevuEkle(Pencere *acan, const UyeKimligi &uye) override {
        Randevu_Ekle *f = Pencereler::Pencere<Randevu_Ekle>();
        f->access_kodu->setText(uye.accessKodu);
        f->uye_kodu->setText(uye.uyeKodu);
        f->uye_adi->setText(uye.uyeAdi);
        Ac(acan, f);
    }

    void UyeRandevulari(Pencere *acan, const UyeKimligi &uye) override {
        Rand_Listesi_Uye *f = Pencereler::Pencere<Rand_Listesi_Uye>();
        f->uye_kodu->setText(uye.uyeKodu);
        f->uye_adi->setText(uye.uyeAdi);
        f->access_kodu->setText(uye.accessKodu);
        // The range is set anew at each opening, from 1 January 2000 to today, so dates left from
        // an earlier member do not carry over.
        f->DTPicker1->setDate(QDate(2000, 1, 1));
        f->DTPicker2->setDate(Bicim::BugununTarihi());
        Ac(acan, f);
    }

    void UrunSatisi(Pencere *acan, const QString &uyeAdi) override {
        Form33 *f = Pencereler::Pencere<Form33>();
        f->Label14->setText(uyeAdi);
        Ac(acan, f);
    }

    void UyeSatislari(Pencere *acan) override { Ac(acan, Pencereler::Pencere<Form17>()); }

    void UyeSatislariniYukle() override {
        // A new window's load fills the list itself; one being deleted is left alone.
        const bool yuklu = Pencereler::YukluMu<Form17>();
        if (Form17 *f = SatisPenceresi(); f && yuklu)
            f->SatisYukle();
    }

    bool UyeSatisiVar() override {
        // Looks only at a window that is already loaded and never creates one; without it the
        // answer is false.
        const Form17 *f = qobject_cast<Form17 *>(Pencereler::Yuva(typeid(Form17)).data());
        return f && f->ListView2->SatirSayisi() > 0;
    }

    void SmsAlicisiEkle(Pencere *acan, const QString &numara, const QString &ad, const QString &bakiye) override {
        // SmsGonder receives acan itself, so Ac is not used here.
        SmsGonder::TekAliciAktar(numara, ad, bakiye, acan);
    }

    void EpostaAlicisiEkle(Pencere *acan, const QString &adres) override {
        TopluMail *t = Pencereler::Pencere<TopluMail>();
        // The address is added to the window before it appears.
        t->AdresEkle(adres, false);
        Ac(acan, t);
    }

    void SmsGondericisi() override { Servis::ModalGoster(Pencereler::Pencere<SmsGonder>()); }
    void EpostaGondericisi() override { Servis::ModalGoster(Pencereler::Pencere<TopluMail>()); }
    void SmsAyarlari() override { Servis::ModalGoster(Pencereler::Pencere<SMSAYARI>()); }
    void EpostaAyarlari() override { Servis::ModalGoster(Pencereler::Pencere<Form44>()); }

    void UyeListesiniYenile() override { Pencereler::Pencere<Form1>()->DetayliAra(); }
    void SeciliUyeyiSil() override { Pencereler::Pencere<Form1>()->KisiSil(); }

  private:
    // The member's sales list: loaded (without showing it) when it is not,
    // and null while it is being destroyed.
    static Form17 *SatisPenceresi() {
        QWidget *w = Pencereler::Yuva(typeid(Form17)).data();
        // An empty slot means not loaded, so the window is created. Once Form17's own destructor
        // has finished, the object is no longer a Form17 to qobject_cast, which then gives null
        // instead of a half-destroyed window.
        return w ? qobject_cast<Form17 *>(w) : Pencereler::Pencere<Form17>();
    }
};

} // namespace

void PencereGecisleriniKur() {
    // Static because GecisleriKur is given its address: the object has to outlive this call, and
    // calling again passes the same one.
    static KabukGecisleri gecisler;
    GecisleriKur(&gecisler);
}

#pragma once
#include <QString>

class Pencere;

// The member a window hands over: its key, its manual code and its name.
struct UyeKimligi {
    QString accessKodu;
    QString uyeKodu;
    QString uyeAdi;
};

// How a window opens a window of another subsystem. A subsystem may use the
// windows of those below it directly; a window above it, or the main window,
// it reaches only through here. The main program's shell puts the one
// implementation in place at start-up: only the shell knows every window.
//
// Where a function takes `acan`, the window opened is shown from it
// (Pencere::PencereAc), so `acan` reloads when that window closes.
class Gecisler {
  public:
    virtual ~Gecisler() = default;

    // ---- the member card --------------------------------------------------------
    // A new appointment for the member.
    virtual void RandevuEkle(Pencere *acan, const UyeKimligi &uye) = 0;
    // The member's appointments, from 1.1.2000 to today.
    virtual void UyeRandevulari(Pencere *acan, const UyeKimligi &uye) = 0;
    // A product sale headed with the member's name.
    virtual void UrunSatisi(Pencere *acan, const QString &uyeAdi) = 0;
    // The member's product sales.
    virtual void UyeSatislari(Pencere *acan) = 0;
    // The card has loaded a member: the sales list reloads, loaded unseen when
    // it is not.
    virtual void UyeSatislariniYukle() = 0;
    // Whether the member's sales list is loaded and holds rows.
    virtual bool UyeSatisiVar() = 0;

    // ---- messaging --------------------------------------------------------------
    // One more SMS recipient (number, name, balance or amount). Without a
    // number it says so and opens nothing; without `acan` the composer is modal.
    virtual void SmsAlicisiEkle(Pencere *acan, const QString &numara, const QString &ad,
                                const QString &bakiye) = 0;
    // One more e-mail row with the address; the composer's count stays as it was.
    virtual void EpostaAlicisiEkle(Pencere *acan, const QString &adres) = 0;
    // The composers opened empty and modal: each loads its own recipients.
    virtual void SmsGondericisi() = 0;
    virtual void EpostaGondericisi() = 0;
    // The SMS-provider and the e-mail account settings, modal.
    virtual void SmsAyarlari() = 0;
    virtual void EpostaAyarlari() = 0;

    // ---- the main window's member list -----------------------------------------
    // Reads the list again (the main window is loaded when it is not).
    virtual void UyeListesiniYenile() = 0;
    // Deletes the member selected in the list with all that is theirs.
    virtual void SeciliUyeyiSil() = 0;
};

// The implementation in place; the program stops with a message when none is.
Gecisler &Gecis();
void GecisleriKur(Gecisler *gecisler);

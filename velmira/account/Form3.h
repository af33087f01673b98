#pragma once
#include "Pencere.h"

#include <QLabel>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class ListView;
class TiklanirEtiket;
struct ListeSatiri;
namespace CariHesap {
struct Suzgec;
}

// The member card: one member's ledger with its running balance, totals and
// status, the kind and treatment filters, the prints and the hand-overs, and
// the commands that open every window acting for the member. The main window
// writes the member into the labels below and shows the card modally; the
// card reloads everything each time it is activated (Pencere::Etkinlesti).
class Form3 : public Pencere {
    Q_OBJECT
  public:
    Form3();

    // ---- procedures ----
    // The whole ledger of the date range with the totals; false (and the list
    // and totals emptied) when it could not be read.
    bool KartiYukle();
    // The range a card opens with: the whole ledger up to today.
    void AraligiSifirla();
    // Reloads the open card over its whole range, as after a sale or a
    // booking; nothing when no card is open.
    static void AcikKartiYenile();
    bool SatislariTopla();
    void DurumKontrol();
    void SonBakiyeYaz();
    bool islemi_Sil();
    void UygulamaYukle();
    // The kind filter's loader for one kind code, and the treatment report.
    void IslemYukle(const QString &kod);
    void UygulamaRaporuYukle();
    void StunBaslikYukle();
    void StunBaslikKaydet();

    // ---- commands ----
    void IslemSil();        // Button7, islemisil1
    void DokumAl();         // Button12, print: the statement
    void HastaFormuBas();   // Button16, lazerhastaformu
    void SozlesmeBas();     // hizmetsatsoz
    void SmsGonder();       // Button14, smsgonder1
    void EPostaGonder();    // Button15, epostagonder1
    void WhatsAppGonder();  // aicAlphaImage1
    void EPostaKopyala();   // a click on epostasi
    void TumunuSec();       // Button39, selectall, F11
    void TumunuBirak();     // Button40, uncelect, F12
    void UygulamaGirisiYap(); // Button1, uyggirisiyap: the treatment sale
    void TahsilatGirisiYap(); // Button6, tahsilatyap1: a new payment or debt
    void IslemDuzelt();       // Button8, uygulamaduzelt1, a double click on a row
    // The edit dispatch's copies of the selected row into the treatment-row
    // edit and the payment window, which they then show.
    void UygulamaBilgisiAl();
    void TahsilatBilgisiAl();

    // The ledger list's row the user selected, or -1: a row that is only
    // current (the list took the focus) is no selection.
    int SeciliSatir() const;

    // A cell of the main window's selected member row, which is the card's
    // member while the card is open.
    static QString SeciliUye(int sutun);

    // The member's product-sales total, as SatislariTopla last read it.
    double ToplamSatislar = 0;

    // ---- the open member (written by the main window) ----
    QLabel *access_kodu, *uye_kodu, *uye_adi, *ceptel, *uyeyasilbl;
    TiklanirEtiket *epostasi;
    QGroupBox *UyeBilgileri;
    QDateEdit *DTPicker1, *DTPicker2;

    // ---- ledger, totals, filters ----
    ListView *ListView1;
    QLabel *Label2, *Label11, *kkart, *puantoplbl, *urnsatis, *Label12, *Label6, *Label3, *Label9;
    QComboBox *Combo1, *Combo2;

    // ---- icons and timer ----
    TiklanirEtiket *kirmizi, *kirtop, *gritop, *aicAlphaImage1;
    QLabel *Image3;
    QTimer *Timer1;

    // ---- buttons ----
    QPushButton *Button1, *Button6, *Button7, *Button8, *Button9, *Button13, *Button10, *Button19, *Button18,
        *Button2, *Button17, *Button12, *Button16, *Button14, *Button15, *Button39, *Button40, *kapatbtn;

    // ---- menus and their items ----
    QMenuBar *MenuCubugu;
    QMenu *kartislemleri, *lazerislem, *gonder1, *dokumal1, *kapatalim;
    QAction *uyggirisiyap, *tahsilatyap1, *islemisil1, *uygulamaduzelt1, *yenirandekle1, *ranslist1;
    QAction *lazerepilasyoncetveli, *lazerhastaformu, *lehbfguncelle, *hizmetsatsoz, *hizmetsatsozguncelle;
    QAction *smsgonder1, *epostagonder1, *selectall, *uncelect, *print;
    QAction *close_; // the item "close"; named apart so that it does not hide QWidget::close

  signals:
    // The end of each activation, after the status word: the member's notes
    // and product sales are loaded here.
    void KartYuklendi();
    // The SMS and e-mail hand-overs once the member has a number or an address.
    void SmsAktarimi();
    void EPostaAktarimi();

  protected:
    void Etkinlesti() override;
    bool Kapaniyor() override;
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void KontrolleriKur();
    void MenuleriKur();
    void OlaylariBagla();
    // Where the windows of the other subsystems connect to the card
    // (Form3_Baglantilar.cpp).
    void DigerPencereleriBagla();
    void Yerlesim();
    void ListeyiBosalt();
    void ListeyiDoldur(QList<ListeSatiri> satirlar);
    bool SuzgecliYukle(const CariHesap::Suzgec &suzgec);
    bool AktarimYapilabilir(const QString &bayrak, const QString &deger, const QString &eksikMesaji);
    QWidget *UstAlan;
};

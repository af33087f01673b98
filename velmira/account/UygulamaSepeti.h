#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ListView;

// What the treatment sale and the appointment booking share: the member's
// labels, the salon's treatment catalogue, the boxes of the picked treatment,
// the basket with its total and count, and the confirmation that writes the
// basket. Each window lays its controls out and says how its basket is
// written.
class UygulamaSepeti : public Pencere {
    Q_OBJECT
  public:
    // ---- procedures ----
    void UygulamaYukle();
    void BolgeYukle();
    void SeansYukle();
    void EstetisyenYukle();
    void SepeteEkle(); // MyButton6, a double click in the catalogue
    void SepettenCikart();
    void SePeTiTopla();
    void Onayla();

    // ---- the member (written by the opener) ----
    QLabel *access_kodu, *uye_kodu, *uye_adi;

    ListView *ListView1; // the catalogue
    QLineEdit *uygulama, *fiyat;
    QComboBox *Combo1, *Combo2, *Combo3; // region, session, aesthetician
    QLabel *islemiyapanlbl;
    QDateEdit *tarih;
    ListView *ListView2; // the basket
    QLabel *Label20, *Label19;
    QPushButton *MyButton6, *MyButton1, *MyButton2, *MyButton3;

  protected:
    // The basket's first six columns, the same in both windows.
    enum SepetSutunu { Uygulama, Bolge, Seans, Estetisyen, IslemiYapan, Fiyat, Tarih };

    // Connects the shared controls once the window has made them: a click in
    // the catalogue picks, a double click picks and adds, a double click in
    // the basket removes, and the four buttons.
    void SepetBagla();
    // The loaders every opening runs, and the signed-in user as performer.
    void SepetiHazirla();
    // The window's own checks of an add after the treatment and the price
    // (each shows its message); true when the row may go in.
    virtual bool EkBilgilerTamam() { return true; }
    // The basket row of the picked treatment, its price already formatted.
    virtual QStringList SepetSatiri() const = 0;
    // Writes the whole basket; throws VeriHatasi, after which nothing is
    // written.
    virtual void SepetiYaz() = 0;
    void UygulamaSec(int satir);
};

#pragma once
#include "Pencere.h"
#include "UrunKutulari.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class ListView;
class EtiketBaski;
class QWidget;
class TanimCercevesi;

// The product and stock catalogue "ÜRÜN STOK YÖNETİM": the products with a
// search, five figures and the red marking of products below their critical
// stock; delete one or all, print the ticked rows, hand the selected product
// to the edit window. It holds the product entry panel (Picture2) and the
// unit editor (Frame4).
class Form21 : public Pencere {
    Q_OBJECT
  public:
    Form21();

    // Fills the list and the five figures from URUNLER and the search box.
    void DetayliAra();
    // Refills the unit list of the editor and the entry panel's unit choice.
    void BirimYukle();
    void Birim_Ekle();
    void Birim_Sil();
    // 1 when URUNLER holds a product with that code, 0 when not, -1 when it
    // could not be read (after its message).
    int UrunKodVArmi(const QString &kod);
    // Asks, inserts the entry panel's product on Yes and refills the list;
    // false when the insert failed (after its message).
    bool UrunKaydet();
    // The key (tag) of the list's selected row; empty without one.
    QString SeciliAnahtar() const;

    QMenuBar *MenuCubugu;
    QMenu *urunislemleri, *dokumal12, *etikesbastir2, *closed;
    QAction *urunekle, *duzenle, *urunsil, *butunurunlerisil, *birimtanimla;
    QAction *tumunusec, *tumunubirak, *dokumal, *etiketyazici, *a4etiket, *kapat;

    ListView *ListView1;
    QLabel *Label5, *Label6, *Label8, *Label9, *Label11, *Label12;
    QLineEdit *xpText1;
    QPushButton *Button9, *Button16, *Button3, *Button4, *Button6, *Button7, *Button39, *Button40, *Button5,
        *Button8, *Button17, *Button2;

    // Product entry panel.
    QFrame *Picture2;
    QLabel *Label7;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *xpText2;
    QComboBox *Combo1;
    QPushButton *Button13, *Button14, *Button1, *Button15;

    // Unit editor.
    TanimCercevesi *Frame4;
    ListView *ListView2;
    QLineEdit *birim;
    QPushButton *Button10, *Button11, *Button12;

  protected:
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void MenuleriKur();
    void ListeyiKur();
    void GirisPaneliniKur();
    void BirimCercevesiniKur();
    void Yerlesim();
    // DetayliAra; false when the table could not be read (after its message).
    bool Listele();

    void Button1_Click();  // add the product of the entry panel
    void Button16_Click(); // show the entry panel
    void Button3_Click();  // edit hand-over
    void Button4_Click();  // delete the selected product
    void Button6_Click();  // delete every product
    void Button7_Click();  // print the ticked rows
    void Button9_Click();  // search
    // The two label buttons: the selected product into the label window.
    void EtiketIste(EtiketBaski *(*pencere)());

    QWidget *alt_;           // figures, search and buttons under the list
    UrunKutulari kutular_{}; // the entry panel's boxes
};

#pragma once
#include "ListView.h"
#include "TiklanirEtiket.h"
#include "members/cekirdek/UyeListesi.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

// The main window: loaded hidden by the sign-in window, shown after a good
// sign-in. Holds the member list, the menus and button panels that open every
// other window, the indicators, the clock and the signed-in user.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    Form1();
    // Signs the user out of the session: no main window, no signed-in user.
    ~Form1() override;

    // Called once a user has signed in, just before the window is shown.
    void OturumAcildi();

    // Defined beside the windows they belong to:
    void YetkileriYukle(); // Form1_Yetkiler.cpp: the disabling pass of the permissions
    void EkraniKilitle();  // Form1_Kilit.cpp: the screen lock
    void MusteriDuzenle(); // Form1_Uye.cpp: opens the member window on the selected row
    void KisiSil();        // Form1_Uye.cpp: member delete after the user's password
    void UyeKartiAc();     // account/Form1_UyeKarti.cpp: the member card of the selected row

    // Main window (Form1.cpp).
    void guvenlicikis();
    void BugunDoganUyarisiVer();
    void RandevuUyarisiVer();

    // Member list (Form1_Liste.cpp).
    void AdaGoreBul();
    void KodaGoreBul();
    void DetayliAra();
    void AdreseGoreAra();
    void aramakutusunusec();
    void ExceleAktar();

    // ---- signed-in state and labels ----
    QLabel *Label5;        // salon name
    QLabel *Kullanici_Kim; // the signed-in user: the program's signed-in state
    TiklanirEtiket *Label25;
    QLabel *ipucu;

    // ---- menus (QMenu) and their items (QAction), by design name ----
    QMenu *uyeislemleri, *tanimlamalar1, *raporlar2, *persler, *gidertakip1, *aracs, *gonder1, *contact,
        *gcikis1;
    QAction *uyeekle, *uyeduzenle, *uyesil2, *uyekarti2;
    QAction *gruplar1, *meslekler1, *bolgeler1, *uygulamalar1, *estetisyenler1, *seanslar1, *islemiyapanlar1;
    QAction *tumreferanslar, *tumborclular1, *guygulamalar, *tahsilatlar1, *persodemeler, *uyehatirlatma,
        *rands, *dogumguns, *kasa1, *kullrapors;
    QAction *pers1, *gidertakip2;
    QAction *yedekelemun, *smsayars, *epostaayars, *yardim1, *bakimyap, *superadmins, *locked, *prokilitle,
        *proac;
    QAction *smsgonder11, *epostagonder11, *cont2, *gcikis2;

    // ---- buttons ----
    QPushButton *Button3, *Button4, *Button5, *Button7, *Button8, *Button10, *Button11, *Button12, *Button13,
        *Button14, *Button15, *Button16;
    QPushButton *Button2, *Button6, *Button9, *Button1;
    QToolButton *Button19;

    // ---- indicators, clock, panels ----
    QTimer *Timer1, *Timer2, *Timer4, *Timer7;
    TiklanirEtiket *kirmizi, *mavi, *kirmizi_sol, *Image4;
    QLabel *Label16, *Gun, *tarih, *saat;
    QFrame *USTPANEL, *Frame4, *ALTPANEL, *Frame1, *yedekleme;
    QLabel *Image3;
    TiklanirEtiket *Image1;

    // ---- member list and search ----
    ListView *ListView1;
    QLineEdit *Text1;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLabel *Label1, *Label2;

  protected:
    bool event(QEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void MenuleriKur();
    void PanelleriKur();
    void ListeyiKur();
    void OlaylariBagla();
    // Where the windows of the other subsystems are connected to the menu
    // items and buttons above.
    void DigerPencereleriBagla();
    void Yerlesim();
    void SaatiGuncelle();
    // The automatic backup of the safe exit (runs when "yedek.oto" exists).
    void OtomatikYedekle();

    enum class Suzgec { Ad, Kod, Hepsi, Adres };
    void ListeyiDoldur(Suzgec suzgec);
    void FotografGoster(int satir);

    // Every member as last read: the searches filter these rows.
    UyeListesi::Uyeler uyeler_;
    // The column widths fitted to every member, and the rows they fit.
    QList<int> hepsininGenislikleri_;
    quint64 genislikDegisimi_ = 0;
};

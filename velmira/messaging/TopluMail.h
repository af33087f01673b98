#pragma once
#include "Pencere.h"

#include <QStringList>

class DHTMLEdit;
class ListView;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;
enum class MailYukleyici;

// The bulk e-mail composer: one HTML message for many members, written in an
// editor with three toolbars, with a subject, the recipient list and its
// loaders, the member picker, attachments, and the send.
class TopluMail : public Pencere {
    Q_OBJECT
  public:
    TopluMail();

    // The recipient loaders: each replaces the list with the valid addresses
    // of its members and writes the count.
    void GecerliMailiOlanTumBorclular();
    void GecerliMailiOlanlar();
    void BugunDoganlar();

    // Appends one address to the recipient list and fits its column; with
    // `sayiyiYaz` the count label follows (the picker), without it the label
    // stays as it was (an opener's hand-over).
    void AdresEkle(const QString &adres, bool sayiyiYaz);

    // ---- the editor's block ----
    // True once the editor's first document is ready; the font and size
    // lists act on the editor only then.
    bool DHTMLEditInitialized = false;
    void ExecAndUpdateToolbarButton11(const QString &Button, const QString &Command);
    void UpdateToolbarButton1(const QString &Button, int Cmd);
    void UpdateToolbarButton2(const QString &Button, int Cmd);
    void UpdateToolbarButton3(const QString &Button, int Cmd);
    void UpdateToolbarButton11(const QString &Button, const QString &Command);
    void UpdateFontCombos();

    DHTMLEdit *DHTMLEdit1;
    QToolBar *Toolbar1, *Toolbar2, *Toolbar3;
    QComboBox *StyleCombo, *FontCombo, *FontSizeCombo;
    QToolButton *PositionAbsolutely; // Toolbar3's drop-down button
    QMenu *PositionMenu;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label40;
    QLineEdit *Text2;
    ListView *ListView2, *ListView1;
    QPushButton *Command1, *Button7, *Button3, *Button8, *Button5, *Button4, *Button1, *Button2, *Button6;

  protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool Kapaniyor() override;

  private:
    void KontrolleriKur();
    void AraclariKur();
    void OlaylariBagla();

    void AliciYukle(MailYukleyici yukleyici);
    void AliciCiftTiklandi(int satir);
    void DosyaEkle();
    void DosyaSil();
    void Gonder();

    // The editor's toolbar button of a key (nullptr when there is none).
    QAction *Dugme(QToolBar *cubuk, const QString &anahtar) const;
    void ExecAndUpdateToolbarButton1(const QString &Button, int Cmd);
    void ExecIfEnabled(int Cmd);
    bool IsCommandEnabled(int Cmd);
    void UpdatePositionMenu();
    void RenkUygula(int Cmd);
    void DHTMLEdit1_DocumentComplete();
    void DHTMLEdit1_DisplayChanged();
    void StyleCombo_Click();
    void FontCombo_Click(int indeks);
    void FontSizeCombo_Click(int indeks);

    QWidget *ust_;            // every control but the editor
    QStringList yaziTipleri_; // the screen fonts, in FontCombo's order
    bool gonderiliyor_ = false;
};

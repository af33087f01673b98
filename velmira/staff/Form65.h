#pragma once
#include "Pencere.h"

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TanimCercevesi;

// A staff transaction, added for the staff member of the open staff card or
// edited: type, date, description and amount; beside it, on the shared small
// list editor, the salon's own transaction types. An add closes the window;
// an edit keeps it open and saves to the transaction it was opened with.
class Form65 : public Pencere {
    Q_OBJECT
  public:
    Form65();

    // The edit hand-over from the card: the mode, the transaction's key and
    // its texts as the card shows them. A date that does not read leaves the
    // picker as it is; a type no longer listed is shown as stored.
    void GuncellemeyeAc(const QString &otokod, const QString &tarihSaat, const QString &tur,
                        const QString &aciklama, const QString &tutar);

    // Inserts the transaction for the card's staff member; false when it failed.
    bool PersoneleOdeme(const QString &tutar);
    // Updates the transaction being edited; false when it failed.
    bool islemGuncelle(const QString &tutar);
    void islem_Turu_Yukle();
    void islem_Turu_Ekle();
    void islem_Turu_Sil();

    QFrame *Frame1;
    QLabel *Label16;
    QComboBox *Combo1;
    QPushButton *Button4;
    // Carries the time of day of an edited transaction; shows the date only.
    QDateTimeEdit *DTPicker1;
    QPlainTextEdit *Text1;
    QLineEdit *Text2;
    QPushButton *Button1, *Button2;
    QLabel *Label3; // mode: "GUNCELLE" edits, anything else adds
    TanimCercevesi *Frame4;

  private:
    void Kaydet();
    void TurPaneliniAc();
    void TurPaneliniKapat();

    QString duzenlenenKod_;
};

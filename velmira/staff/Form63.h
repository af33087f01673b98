#pragma once
#include "Pencere.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Staff add and edit. Opened by the staff list: as it is for an add, or with
// "GUNCELLE" in `islem`, a record's values and its key (GuncellemeyeAc) for an
// edit. It stays open after a save; an edit saves to the key it was opened
// with however often it saves.
class Form63 : public Pencere {
    Q_OBJECT
  public:
    Form63();

    // The edit hand-over: the mode, the record's key and its values as the
    // staff list shows them (the salary "#,##0.00"). A status or department no
    // longer listed is shown as stored, so that a save keeps it.
    void GuncellemeyeAc(const QString &kod, const QStringList &satir);

    // Asks, then inserts the record; false when the insert failed (after its
    // message). Whether a record was stored is left in eklendi_.
    bool PersonelEkle();
    // Updates the record the window was opened for; false when it failed.
    bool PersonelGuncelle();

    QLabel *islem; // hidden mode label: "GUNCELLE" edits, anything else adds
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QPlainTextEdit *Text10;
    QDateEdit *DTPicker1;
    QComboBox *Combo1, *Combo2;
    QPushButton *Button1, *Button2, *Button4;

  private:
    void Kaydet();
    bool AlanlarTamam();
    void Form66Bagla();
    void StatuleriDoldur(const QStringList &adlar);
    void DepartmanlariDoldur(const QStringList &adlar);

    QString duzenlenenKod_;
    bool eklendi_ = false;
};

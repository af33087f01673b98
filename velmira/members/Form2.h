#pragma once
#include "Pencere.h"
#include "members/cekirdek/UyeKaydi.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class webcam;

// Member add and edit window. The opener writes the mode word into the hidden
// label ISLEM_TURU ("EKLE" or "DUZENLE") before showing it.
class Form2 : public Pencere {
    Q_OBJECT
public:
    Form2();

    int KodVArmi(const QString &kod);       // 1 when the code is used, 0 when not, -1 on a failed read
    int AYNIKISIVARMI(const QString &ad);   // 1 when the name is stored, 0 when not, -1 on a failed read
    bool MusteriKaydet();                   // true when the new member's row was written
    void BilgiDuzenle();
    void GrupYukle();
    void MeslekYukle();
    void YasHesapla();

    void Kaydet();       // Button1 and F2
    void OtomatikKod();  // Button3 and F1

    // Puts a stored date text into a picker. A text that is no valid date
    // leaves the picker at today, and the text is written back unchanged
    // unless the user picks a date.
    static void TarihYaz(QDateEdit *kutu, const QString &metin);

    QLabel *Label1;      // header
    QLabel *ISLEM_TURU;  // hidden mode word
    QLineEdit *Text100, *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QPlainTextEdit *Text7;
    QDateEdit *kayit_tarihi, *dogum_tarihi;
    QComboBox *Combo1, *Combo2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button13;
    QLabel *uye_yasilbl, *Label13;
    QToolButton *aicAlphaImage1, *aicAlphaImage2;
    webcam *WebCam1;

  protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    bool AlanlarGecerli();
    void Uyar(const QString &metin, QWidget *odak, const QString &baslik = QStringLiteral("UYARI"));
    bool ResmiKaydet();
    static QString TarihMetni(QDateEdit *kutu);
    // The boxes as the core stores them: typed texts, the two dates as kept.
    UyeKaydi::Bilgiler Bilgiler() const;
};

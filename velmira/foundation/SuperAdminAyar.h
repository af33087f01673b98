#pragma once
#include "Pencere.h"

#include <QList>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;
class VeriBaglanti;

// The user and permission administration: the user list, the entry panel,
// the 28 permission tick boxes and the super-administrator password change.
class SuperAdminAyar : public Pencere {
    Q_OBJECT
public:
    SuperAdminAyar();

    void DetayliAra();
    void HangiKullanici();
    int KullaniciVArmi(const QString &ad);
    bool KullaniciEkleNew();
    bool KullaniciGuncelle();
    void FormBilgileriniTemizle();
    void Parola_Al();
    void SifreKaydet(const QString &yeni);

    // A typed number in the form the password is stored in: leading zeros of
    // the whole part and trailing zeros of the decimals dropped, decimal comma.
    // Nothing when the text holds no digit.
    static std::optional<QString> SayiBicimi(const QString &metin);

    QTreeWidget *ListView1;
    QWidget *Picture1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10;
    QFrame *Frame1, *Frame2, *Frame3;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *xpText1, *xpText2, *xpText3, *xpText4, *xpText5, *xpText6;
    QList<QCheckBox *> Check; // Check1 .. Check28
    VeriBaglanti *VeriBaglanti1;

private:
    void GuncellemeyiAc();
    void Ekle();
    void Guncelle();
    // Validation steps shared by the add and the update; false at the first failure.
    bool GirisDenetle(bool sifreZorunlu);
    void BekleyenAlanlar(const QString &ad, bool sifreYaz);

    // The user update mode loaded: written whatever the list shows at save time.
    QString yuklenenKod_;
};

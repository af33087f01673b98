#pragma once
// Signing in and opening a member's card through the main window, as a user
// does: for the tests of every window the card opens.
#include <QString>

class Form1;
class Form3;

namespace UyeKarti {

// A member row as the member window would store it.
struct Uye {
    QString kod = QStringLiteral("100");
    QString ad = QStringLiteral("AYŞE YILMAZ");
    QString cep = QStringLiteral("0532 123 45 67");
    QString eposta = QStringLiteral("ayse@ornek.com");
    QString dogum = QStringLiteral("12.05.1990");
    QString tc = QStringLiteral("12345678901");
    QString meslek = QStringLiteral("ÖĞRETMEN");
    QString adres = QStringLiteral("ÇAMLIK MAH. LALE SOK. NO:12 KADIKÖY/İSTANBUL");
};

// Writes the member into musteriler.db and returns its key (kodu).
QString UyeEkle(const Uye &uye = {});

// Signs TEST-1 in through the sign-in window and returns the main window, shown.
Form1 *OturumAc();

// Signs in when nobody has, lists every member, selects the member whose key
// is `kodu` and presses "ÜYE KARTI". Returns the card that opened, or null.
Form3 *KartAc(const QString &kodu);

} // namespace UyeKarti

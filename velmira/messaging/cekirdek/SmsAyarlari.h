#pragma once
#include <QString>

// The two SMS gateway accounts (parola.db) and the installation settings the
// sending reads from the user's configuration.

enum class SmsSaglayici {
    Mobildev,  // SMS_AYAR: one batch document over HTTPS
    MutluCell, // SMS_AYARMCELL: one HTTPS request per recipient
};

// An account as the sending uses it: the password already opened.
struct SmsHesap {
    QString kullaniciAdi, parola, gonderen;
};

// The first row of the provider's table. Throws VeriHatasi when the file or
// query fails, or when a sealed password cannot be opened. A table without
// rows gives an empty account.
SmsHesap SmsHesapOku(SmsSaglayici saglayici);

// Writes the three values into every row of the provider's table, the
// password sealed; returns how many rows changed. Throws VeriHatasi.
int SmsHesapKaydet(SmsSaglayici saglayici, const SmsHesap &hesap);

// Network settings of a request.
struct HttpAyarlari {
    QString caDosyasi;     // trusted certificates; empty: the system's store
    int zamanAsimiSn = 30; // the whole request, connection included
};

// Settings of an installation. The gateway addresses and the dealer code
// ship empty: they must be set before the first send.
struct SmsAyarlari {
    QString mutluCellSunucu; // host (and port) of the second provider's gateway
    QString mobildevAdresi;  // address the first provider's batch document goes to
    QString bayiKodu;        // appended to the first provider's user name
    QString mobildevIslem;   // the document's Action value
    HttpAyarlari ag;

    static SmsAyarlari Oku();
};

namespace SmsAyarAnahtari {
inline const QString MutluCellSunucu = QStringLiteral("sms/mutlucell_sunucu");
inline const QString MobildevAdresi = QStringLiteral("sms/mobildev_adresi");
inline const QString BayiKodu = QStringLiteral("sms/bayi_kodu");
inline const QString MobildevIslem = QStringLiteral("sms/mobildev_islem");
inline const QString CaDosyasi = QStringLiteral("sms/ca_dosyasi");
inline const QString ZamanAsimi = QStringLiteral("sms/zaman_asimi");
inline const QString MobildevCagriMerkezi = QStringLiteral("sms/mobildev_cagri_merkezi");
inline const QString MutluCellCagriMerkezi = QStringLiteral("sms/mutlucell_cagri_merkezi");
inline const QString MobildevSayfasi = QStringLiteral("sms/mobildev_sayfasi");
inline const QString MutluCellSayfasi = QStringLiteral("sms/mutlucell_sayfasi");
} // namespace SmsAyarAnahtari

// The notice shown before a provider's account is saved and before its web
// page opens: how to get an account that sends. The call-centre number and the
// dealer code come from the settings; a number or code not set is left out.
QString SmsSaglayiciUyarisi(SmsSaglayici saglayici);
// The provider's web page (a setting); empty when it was cleared.
QString SmsSaglayiciSayfasi(SmsSaglayici saglayici);

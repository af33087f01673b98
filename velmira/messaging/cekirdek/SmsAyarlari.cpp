/*
 * Keeps the gateway accounts in parola.db and gathers the sending settings from the configuration.
 * An account's password passes through HesapParolasi in both directions, Koru before it is written
 * and Ac after it is read, so callers handle only the opened text. SmsAyarlari::Oku fills in
 * defaults where a missing or unusable value has one. The last two functions build the notice and
 * the web page address of a provider from the same settings.
 */
#include "SmsAyarlari.h"

#include "HesapParolasi.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

namespace {

// A table name cannot be bound as a query parameter, so it is put into the SQL text; it can only
// be one of these two literals.
QString tablo(SmsSaglayici s) {
    return s == SmsSaglayici::Mobildev ? QStringLiteral("SMS_AYAR") : QStringLiteral("SMS_AYARMCELL");
}

} // namespace

SmsHesap SmsHesapOku(SmsSaglayici saglayici) {
    Baglanti b(QStringLiteral("parola.db"));
    const QList<Satir> satirlar =
        b.Sec(QStringLiteral("select kullanici_adi, parola, gonderen from %1 limit 1").arg(tablo(saglayici)));
    // No row is a normal state, an account not yet entered, and gives three empty texts instead of
    // an exception.
    if (satirlar.isEmpty())
        return {};
    const Satir &s = satirlar.first();
    const auto parola = HesapParolasi::Ac(s.deger(1));
    // Thrown rather than returned as an empty password, so the caller can tell an unreadable
    // account from one that was never filled in.
    if (!parola)
        throw VeriHatasi(0, QStringLiteral("SMS HESABININ PAROLASI OKUNAMADI. LÜTFEN SMS AYARLARINI YENİDEN "
                                           "KAYDEDİNİZ."));
    return {s.deger(0), *parola, s.deger(2)};
}

// This is an update without a condition and inserts nothing: a result of 0 means the table had no
// row to hold the account.
int SmsHesapKaydet(SmsSaglayici saglayici, const SmsHesap &hesap) {
    Baglanti b(QStringLiteral("parola.db"));
    return b.Calistir(
        QStringLiteral("update %1 set kullanici_adi = ?, parola = ?, gonderen = ?").arg(tablo(saglayici)),
        {hesap.kullaniciAdi, HesapParolasi::Koru(hesap.parola), hesap.gonderen});
}

SmsAyarlari SmsAyarlari::Oku() {
    SmsAyarlari a;
    // Without a stored value the address is empty, and SmsGonderilemez then refuses the send
    // before any request.
    a.mutluCellSunucu = Ayarlar::Oku(SmsAyarAnahtari::MutluCellSunucu).toString();
    a.mobildevAdresi = Ayarlar::Oku(SmsAyarAnahtari::MobildevAdresi).toString();
    a.bayiKodu = Ayarlar::Oku(SmsAyarAnahtari::BayiKodu).toString();
    a.mobildevIslem = Ayarlar::Oku(SmsAyarAnahtari::MobildevIslem, QStringLiteral("1")).toString();
    a.ag.caDosyasi = Ayarlar::Oku(SmsAyarAnahtari::CaDosyasi).toString();
    bool sayi = false;
    const int sure = Ayarlar::Oku(SmsAyarAnahtari::ZamanAsimi, 30).toInt(&sayi);
    // "45" gives 45, while "abc", "0" and "-5" give 30. Zero must not get through, because libcurl
    // takes a timeout of 0 as no limit.
    a.ag.zamanAsimiSn = sayi && sure > 0 ? sure : 30;
    return a;
}

namespace {

// " (value)" after a word the value belongs to, nothing when it is not set.
QString parantezli(const QString &anahtar) {
    const QString deger = Ayarlar::Oku(anahtar).toString().trimmed();
    // The blank before the bracket belongs to the value, so the sentence around it has single
    // blanks whether or not the value is set.
    return deger.isEmpty() ? QString() : QStringLiteral(" (") + deger + QLatin1Char(')');
}

} // namespace

QString SmsSaglayiciUyarisi(SmsSaglayici saglayici) {
    // Both values go in with one arg call, so a "%2" inside the first is not replaced by the
    // second.
    if (saglayici == SmsSaglayici::Mobildev)
        return QStringLiteral("SAYIN KULLANICIMIZ, PROGRAMDAN SMS GÖNDEREBİLMENİZ İÇİN MOBİLDEV ÇAĞRI "
                              "MERKEZİNİ%1 ARAYARAK BAYİ KODUMUZU%2 BİLDİRMENİZ GEREKMEKTEDİR. AKSİ "
                              "TAKDİRDE PROGRAMDAN SMS GÖNDERİLEMEZ.")
            .arg(parantezli(SmsAyarAnahtari::MobildevCagriMerkezi), parantezli(SmsAyarAnahtari::BayiKodu));
    return QStringLiteral("PROGRAMDAN SMS GÖNDEREBİLMENİZ İÇİN MUTLUCELL ÇAĞRI MERKEZİNİ%1 ARAYARAK "
                          "KULLANICI ADI VE PAROLA ALMANIZ GEREKMEKTEDİR. AKSİ TAKDİRDE PROGRAMDAN SMS "
                          "GÖNDERİLEMEZ.")
        .arg(parantezli(SmsAyarAnahtari::MutluCellCagriMerkezi));
}

// The default applies only when the key is missing; a stored text of blanks is trimmed to empty.
QString SmsSaglayiciSayfasi(SmsSaglayici saglayici) {
    return saglayici == SmsSaglayici::Mobildev
               ? Ayarlar::Oku(SmsAyarAnahtari::MobildevSayfasi, QStringLiteral("https://www.mobildev.com"))
                     .toString()
                     .trimmed()
               : Ayarlar::Oku(SmsAyarAnahtari::MutluCellSayfasi, QStringLiteral("https://www.mutlucell.com.tr"))
                     .toString()
                     .trimmed();
}

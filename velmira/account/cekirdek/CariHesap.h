#pragma once
#include "cekirdek/ListeModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <stdexcept>

// A member's ledger (CARIKART of data.db) and the balance rules of the member
// card: which rows a load reads, the running balance and its B/A mark, the
// per-kind totals, the status word, the stored balance, the product-sales
// total and the WhatsApp hand-over's number, message and address. No widgets:
// the card fills its controls from what these return.
namespace CariHesap {

// The record-type codes (islem_id) of the ledger, in the order of their totals.
inline const QString kUygulama = QStringLiteral("5555");   // treatment, positive
inline const QString kTahsilat = QStringLiteral("6666");   // cash collection, negative
inline const QString kBorcEkle = QStringLiteral("7777");   // debt added, positive
inline const QString kKrediKarti = QStringLiteral("8888"); // card collection, negative
inline const QString kPuan = QStringLiteral("9999");       // paid with points, negative
inline const QString kUrunSatisi = QStringLiteral("454545");
const QStringList &IslemKodlari();

// A stored amount that is no number: the load is abandoned, nothing partial is shown.
class TutarHatasi : public std::runtime_error {
  public:
    TutarHatasi(const QString &tutar, const QString &tarih);
    QString metin() const { return metin_; }

  private:
    QString metin_;
};

// What a load lists besides the member and the date range.
struct Suzgec {
    enum Tur { Hepsi, Islem, Uygulama };
    Tur tur = Hepsi;
    QString deger; // Islem: the kind code; Uygulama: the treatment's name

    static Suzgec TumIslemler() { return {}; }
    static Suzgec IslemTuru(const QString &kod) { return {Islem, kod}; }
    static Suzgec UygulamaAdi(const QString &ad) { return {Uygulama, ad}; }
};

// The kind filter's items and the kind code each loads ("TUMU": the whole ledger).
const QStringList &IslemRaporuSecenekleri();
std::optional<Suzgec> IslemRaporuSuzgeci(const QString &secenek);

// A ledger list row (ListeSatiri): the row's key as its tag, its ten cells as
// the list shows them (kind, treatment, region, session, aesthetician,
// performer, amount, date, running balance, B-A) and, for a collection row of
// the whole ledger, the red of its text.
inline const QColor kTahsilatRengi(255, 0, 0);

struct Yukleme {
    QList<ListeSatiri> satirlar;
    double toplamlar[5] = {}; // per code of IslemKodlari(); whole ledger only
    double yuruyen = 0;       // the whole ledger's balance, or the filter's total
};

// Reads the member's rows whose date lies between the two days (both included,
// whatever the time), oldest first, and builds the list rows. Throws VeriHatasi
// for a failed statement and TutarHatasi for an amount that is no number.
Yukleme Yukle(const QString &accessKodu, const QDate &ilk, const QDate &son, const Suzgec &suzgec = {});

// The card's totals after a whole-ledger load, as "#,##0.00" texts.
struct Toplamlar {
    QString toplamBakiye; // product sales + treatments + added debts
    QString nakit, krediKarti, puan;
    QString kalanBakiye; // product sales + every kind
};
Toplamlar ToplamlariHesapla(const Yukleme &y, double toplamSatislar);

// "B" above zero, "A" below, "-" at zero, read from the two-decimal text as shown.
QString BorcAlacak(const QString &tutarMetni);
// The status word of a remaining balance as shown: "TEMİZ", "BORÇLU" or
// "ALACAKLI"; nothing for a text that is no number.
QString Durum(const QString &kalanBakiye);

// The member's product-sales total over every date. Throws like Yukle.
double SatisToplami(const QString &accessKodu);
// Writes the balance text into KAYITLAR.son_bakiye of the member.
void SonBakiyeYaz(const QString &accessKodu, const QString &bakiye);
// Deletes one ledger row by its key; returns the number of rows deleted.
int IslemSil(const QString &otokod);
// The treatment catalogue's names in name order.
QStringList UygulamaAdlari();

// The ledger list's ten column widths shared by every card (KARTSTUNBASLIK), in
// twips; an empty or unreadable text gives no width for that column.
QList<std::optional<double>> SutunGenislikleriOku();
void SutunGenislikleriYaz(const QList<double> &twips);
// A width as stored: a single-precision number with a decimal comma, no grouping.
QString TwipMetni(double twips);

// WhatsApp: the mobile number without blanks, "-", "(", ")" and "+", with the
// country code put in front of a national mobile number.
QString WhatsAppTelDuzenle(const QString &tel);
QString WhatsAppMesaji(const QString &uyeAdi, const QString &bakiye);
// https://<host>/<number>?text=<message>: the number is one path segment and the
// message one query value, both percent-encoded from UTF-8.
QUrl WhatsAppAdresi(const QString &sunucu, const QString &tel, const QString &mesaj);
// The click-to-chat host, a setting.
QString WhatsAppSunucusu();

} // namespace CariHesap

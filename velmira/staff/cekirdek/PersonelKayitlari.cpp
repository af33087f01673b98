/*
 * Keeps the staff records in personel.db and the notes in personeldata.db. Records pass through
 * Degerler on their way in, which puts the fields into stored form for both Ekle and Guncelle; on
 * the way out Listele reads the table, lets AramayaUyar choose the rows and lays them out in the
 * order of ListeSutunlari. Columns, headers and bound values are matched by position alone, so a
 * new or moved field has to change in all of those lists together. Sil is the one operation that
 * spans both files.
 */
#include "PersonelKayitlari.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

namespace PersonelKayitlari {

namespace {

const QString kPersonel = QStringLiteral("personel.db");
const QString kPersonelData = QStringLiteral("personeldata.db");

// The ten fields a search looks in.
const QStringList &AranacakSutunlar() {
    static const QStringList l{QStringLiteral("tckimlik"),   QStringLiteral("giristarihi"),
                               QStringLiteral("adisoyadi"),  QStringLiteral("evtelefonu"),
                               QStringLiteral("ceptelefonu"), QStringLiteral("adres"),
                               QStringLiteral("email"),      QStringLiteral("ogrenim"),
                               QStringLiteral("medeni"),     QStringLiteral("maas")};
    return l;
}

// The record's columns in the list's order (the key comes last).
const QStringList &ListeSutunlari() {
    // The order must agree with Basliklar and with the Sutun places: maas is tenth here because
    // Maas is 9, and otokod fourteenth because Anahtar is 13.
    static const QStringList l{QStringLiteral("giristarihi"), QStringLiteral("adisoyadi"),
                               QStringLiteral("tckimlik"),    QStringLiteral("evtelefonu"),
                               QStringLiteral("ceptelefonu"), QStringLiteral("email"),
                               QStringLiteral("sigorta"),     QStringLiteral("statu"),
                               QStringLiteral("departman"),   QStringLiteral("maas"),
                               QStringLiteral("ogrenim"),     QStringLiteral("medeni"),
                               QStringLiteral("adres"),       QStringLiteral("otokod")};
    return l;
}

// The thirteen written columns and their values in the stored forms.
QVariantList Degerler(const Kayit &k) {
    // The order is that of kYazilanSutunlar and of the set list in Guncelle; a swap would put
    // values in the wrong columns without an error. The e-mail address skips the upper case, which
    // in Turkish would turn its i into İ.
    return {k.giristarihi,
            TurkceBuyukHarf(k.adisoyadi),
            TurkceBuyukHarf(k.tckimlik),
            TurkceBuyukHarf(k.evtelefonu),
            TurkceBuyukHarf(k.ceptelefonu),
            k.email,
            TurkceBuyukHarf(k.sigorta),
            TurkceBuyukHarf(k.statu),
            TurkceBuyukHarf(k.departman),
            TurkceBuyukHarf(k.maas),
            TurkceBuyukHarf(k.ogrenim),
            TurkceBuyukHarf(k.medeni),
            TurkceBuyukHarf(k.adres)};
}

// Thirteen names for the thirteen placeholders in Ekle. Guncelle spells out the same columns
// itself, so a change here is needed there too.
const QString kYazilanSutunlar = QStringLiteral("giristarihi, adisoyadi, tckimlik, evtelefonu, ceptelefonu, "
                                                "email, sigorta, statu, departman, maas, ogrenim, medeni, adres");

} // namespace

const QStringList &Basliklar() {
    static const QStringList l{QStringLiteral("Giriş Tarihi"), QStringLiteral("Adı Soyadı"),
                               QStringLiteral("Tc Kimlik"),    QStringLiteral("Ev Telefonu"),
                               QStringLiteral("Cep Telefonu"), QStringLiteral("Email"),
                               QStringLiteral("Sigorta"),      QStringLiteral("Statü"),
                               QStringLiteral("Departman"),    QStringLiteral("Maaş"),
                               QStringLiteral("Öğrenim"),      QStringLiteral("Medeni Durum"),
                               QStringLiteral("Adres"),        QString()};
    return l;
}

bool AramayaUyar(const Satir &kayit, const QString &aranan) {
    const QString buyuk = TurkceBuyukHarf(aranan);
    for (const QString &sutun : AranacakSutunlar()) {
        const QString deger = kayit[sutun];
        // An empty search text is contained even in an empty string, so without this skip it would
        // match every record. With it, a record whose ten searched fields are all empty is not
        // found by any search.
        if (deger.isEmpty())
            continue;
        // Both sides are already in Turkish upper case, so an exact comparison is enough; Qt's own
        // case-insensitive one pairs i with I, not with İ.
        if (TurkceBuyukHarf(deger).contains(buyuk, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QList<ListeSatiri> Listele(const QString &aranan) {
    QList<ListeSatiri> satirlar;
    // The query reads the whole table in name order and the search is applied row by row, so the
    // rows kept stay in that order.
    Baglanti(kPersonel).Gez(QStringLiteral("select * from DATA order by adisoyadi COLLATE TR ASC"), {},
                            [&](const Satir &s) {
                                // Tested on the stored record, before the salary is formatted: a
                                // salary stored as "1500" is found by "1500" but not by the
                                // "1.500,00" form.
                                if (!AramayaUyar(s, aranan))
                                    return;
                                ListeSatiri satir;
                                for (const QString &sutun : ListeSutunlari())
                                    satir.metinler << s[sutun];
                                // Replaces the salary in place, which works only once the loop has
                                // filled the row up to that column.
                                satir.metinler[Maas] = Bicim::TutarGoster(satir.metinler[Maas]);
                                satirlar << satir;
                            });
    return satirlar;
}

// Only tests the text. Degerler stores the salary as it stands in the box, not as a normalised
// number, so a caller has to ask here before Ekle or Guncelle.
bool MaasOkunurMu(const QString &maas) {
    // The box takes digits and one comma only: a pasted sign is no salary of it.
    return Bicim::KutuTutari(maas).has_value();
}

void Ekle(const Kayit &kayit) {
    // Only the fixed column names are put into the statement text; the record's values are bound.
    Baglanti(kPersonel).Calistir(
        QStringLiteral("insert into DATA(%1) values(?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(kYazilanSutunlar),
        Degerler(kayit));
}

int Guncelle(const QString &kod, const Kayit &kayit) {
    QVariantList p = Degerler(kayit);
    // The key becomes the fourteenth value, for the where placeholder after the thirteen set
    // columns.
    p << kod;
    return Baglanti(kPersonel).Calistir(
        QStringLiteral("update DATA set giristarihi = ?, adisoyadi = ?, tckimlik = ?, evtelefonu = ?, "
                       "ceptelefonu = ?, email = ?, sigorta = ?, statu = ?, departman = ?, maas = ?, "
                       "ogrenim = ?, medeni = ?, adres = ? where otokod = ?"),
        p);
}

// Works on the caller's connection so that the delete belongs to the caller's transaction. The
// name veri exists only while personeldata.db is attached under it, as Sil does.
void PersonelDataBilgiSil(Baglanti &baglanti, const QString &kod) {
    baglanti.Calistir(QStringLiteral("delete from veri.DATA where perkodu = ?"), {kod});
}

void PersonelnOTBilgiSil(Baglanti &baglanti, const QString &kod) {
    baglanti.Calistir(QStringLiteral("delete from veri.NOTLAR where personelkodu = ?"), {kod});
}

void Sil(const QString &kod) {
    // All three deletes share this one connection. A separate one for the transactions or notes
    // would stand outside the transaction, and a failure midway could leave them behind without
    // their staff member.
    Baglanti b(kPersonel);
    // Both files hold a table DATA: the staff records are main.DATA.
    b.EkliIslem(kPersonelData, QStringLiteral("veri"), [&] {
        b.Calistir(QStringLiteral("delete from main.DATA where otokod = ?"), {kod});
        PersonelDataBilgiSil(b, kod);
        PersonelnOTBilgiSil(b, kod);
    });
}

QList<ListeSatiri> Notlar(const QString &kod) {
    QList<ListeSatiri> satirlar;
    // Sorted by the date value rather than its text, with the key deciding between notes of the
    // same second.
    Baglanti(kPersonelData)
        .Gez(QStringLiteral("select * from NOTLAR where personelkodu = ? order by CDATE(islemtarihi) ASC, otokod"),
             {kod}, [&](const Satir &s) {
                 satirlar << ListeSatiri({s[QStringLiteral("personelnotu")], s[QStringLiteral("islemtarihi")]},
                                         s[QStringLiteral("otokod")]);
             });
    return satirlar;
}

void NotEkle(const QString &kod, const QString &not_, const QDate &tarih) {
    // The time of day is added so that several notes given the same date keep the order they were
    // written in.
    const QString an = Bicim::Tarih(tarih) + QLatin1Char(' ') +
                       Bicim::SimdikiAn().time().toString(QStringLiteral("HH:mm:ss"));
    Baglanti(kPersonelData)
        .Calistir(QStringLiteral("insert into NOTLAR(personelkodu, personelnotu, islemtarihi) values(?,?,?)"),
                  {kod, TurkceBuyukHarf(not_), an});
}

// Takes the note's own key, the tag Notlar puts on each row, not the staff key.
void NotSil(const QString &notKodu) {
    Baglanti(kPersonelData).Calistir(QStringLiteral("delete from NOTLAR where otokod = ?"), {notKodu});
}

} // namespace PersonelKayitlari

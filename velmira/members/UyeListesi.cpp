#include "UyeListesi.h"

#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"

namespace UyeListesi {

const QStringList &Basliklar() {
    static const QStringList b = {QStringLiteral("ÜYE KODU"),     QStringLiteral("ÜYE ADI SOYADI"),
                                  QStringLiteral("TC KİMLİK NO"), QStringLiteral("EV TELEFONU"),
                                  QStringLiteral("İŞ TELEFONU"),  QStringLiteral("CEP TELEFONU"),
                                  QStringLiteral("E-POSTA"),      QStringLiteral("KAYIT TARİHİ"),
                                  QStringLiteral("DOĞUM TARİHİ"), QStringLiteral("GRUP"),
                                  QStringLiteral("MESLEK"),       QStringLiteral("ADRES"),
                                  QStringLiteral("SON BAKİYESİ"), QStringLiteral("YAŞI")};
    return b;
}

const QStringList &Sutunlar() {
    static const QStringList s = {
        QStringLiteral("manuel_kod"), QStringLiteral("adisoyadi"),    QStringLiteral("tckimlik"),
        QStringLiteral("evtel"),      QStringLiteral("istel"),        QStringLiteral("ceptel"),
        QStringLiteral("email"),      QStringLiteral("kayit_tarihi"), QStringLiteral("dogum_tarihi"),
        QStringLiteral("grup"),       QStringLiteral("meslek"),       QStringLiteral("adres"),
        QStringLiteral("son_bakiye")};
    return s;
}

Sorgu SorguYap(Arama arama, const QString &aranan) {
    Sorgu s;
    s.sql = QStringLiteral("select kodu, ") + Sutunlar().join(QStringLiteral(", ")) +
            QStringLiteral(" from KAYITLAR");
    if (!aranan.isEmpty()) {
        QStringList aranacak;
        switch (arama) {
        case Arama::Ad:
            aranacak = {QStringLiteral("adisoyadi")};
            break;
        case Arama::Kod:
            aranacak = {QStringLiteral("manuel_kod")};
            break;
        case Arama::Adres:
            aranacak = {QStringLiteral("adres")};
            break;
        case Arama::Hepsi:
            // Every column but the balance, in this order.
            aranacak = {
                QStringLiteral("manuel_kod"), QStringLiteral("adisoyadi"),    QStringLiteral("tckimlik"),
                QStringLiteral("evtel"),      QStringLiteral("istel"),        QStringLiteral("ceptel"),
                QStringLiteral("email"),      QStringLiteral("grup"),         QStringLiteral("meslek"),
                QStringLiteral("adres"),      QStringLiteral("kayit_tarihi"), QStringLiteral("dogum_tarihi")};
            break;
        }
        const QString metin = TurkceBuyukHarf(aranan);
        s.parametreler = {metin};
        // Several columns are searched as one text, joined by a character no
        // search text holds: one comparison per member instead of twelve, with
        // the same members found. A text that does hold it is searched column
        // by column.
        const QChar ayrac(0x1F);
        if (aranacak.size() > 1 && !metin.contains(ayrac)) {
            QStringList parcalar;
            for (const QString &c : aranacak)
                parcalar << QStringLiteral("ifnull(%1, '')").arg(c);
            s.sql += QStringLiteral(" where INSTR(1, %1, ?1) > 0")
                         .arg(parcalar.join(QStringLiteral(" || char(31) || ")));
        } else {
            QStringList kosullar;
            for (const QString &c : aranacak)
                kosullar << QStringLiteral("INSTR(1, %1, ?1) > 0").arg(c);
            s.sql += QStringLiteral(" where ") + kosullar.join(QStringLiteral(" or "));
        }
    }
    return s;
}

QString Yas(const QString &dogumTarihi, const QDate &bugun) {
    if (dogumTarihi.isEmpty())
        return {};
    const QDate d = Bicim::TarihOku(dogumTarihi).date();
    if (!d.isValid())
        return {};
    int yil = bugun.year() - d.year();
    if (bugun.month() < d.month() || (bugun.month() == d.month() && bugun.day() < d.day()))
        --yil;
    return QString::number(yil);
}

Bakiye BakiyeDurumu(const QString &sonBakiye) {
    if (sonBakiye.isNull())
        return Bakiye::Yok;
    const auto d = Bicim::TutarOku(sonBakiye.trimmed());
    if (!d || *d == 0)
        return Bakiye::Temiz;
    return *d > 0 ? Bakiye::Borclu : Bakiye::Alacakli;
}

} // namespace UyeListesi

#pragma once
// What the member card's tests share: the ledger list read as the user sees
// it, opening the card at a fixed size, a user's choice in a drop-down list,
// activating the card again, the permission flags and the last print.
#include "CariVakalari.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "UyeKarti.h"
#include "account/Form3.h"
#include "cekirdek/Veritabani.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QtTest>
#include <Report.h>

namespace KartTesti {

// ---- the ledger list as the user sees it -------------------------------------------

inline int satirSayisi(Form3 *k) { return k->ListView1->SatirSayisi(); }
inline QString hucre(Form3 *k, int r, int c) { return k->ListView1->Metin(r, c); }
inline bool kirmizi(Form3 *k, int r) {
    for (int c = 0; c < 10; ++c)
        if (k->ListView1->model()->index(r, c).data(Qt::ForegroundRole).value<QBrush>().color() != QColor(255, 0, 0))
            return false;
    return true;
}
inline bool isaretli(Form3 *k, int r) { return k->ListView1->Isaretli(r); }
inline QPoint satirNoktasi(Form3 *k, int r) { return k->ListView1->SatirDikdortgeni(r, 1).center(); }
// A click on the row's text (not on its tick box).
inline void satirTikla(Form3 *k, int r) { QTest::mouseClick(k->ListView1->viewport(), Qt::LeftButton, {}, satirNoktasi(k, r)); }
inline void isaretle(Form3 *k, int r) { k->ListView1->Isaretle(r, true); }
inline QList<QStringList> tutarSutunlari(Form3 *k) {
    QList<QStringList> l;
    for (int r = 0; r < satirSayisi(k); ++r)
        l << QStringList{hucre(k, r, 6), hucre(k, r, 8), hucre(k, r, 9)};
    return l;
}
inline QStringList sutun(Form3 *k, int c) {
    QStringList l;
    for (int r = 0; r < satirSayisi(k); ++r)
        l << hucre(k, r, c);
    return l;
}

// ---- the card ------------------------------------------------------------------------

Form3 *kartAc(const QString &kodu = CariVakalari::kUye) {
    Form3 *k = UyeKarti::KartAc(kodu);
    if (k) {
        k->setWindowState(Qt::WindowNoState);
        k->resize(1300, 800);
    }
    return k;
}

// A window opened from the card closes: the card is activated again.
inline void pencereAcKapat(Form3 *k) {
    auto *p = new QDialog;
    p->setAttribute(Qt::WA_DeleteOnClose);
    k->PencereAc(p);
    p->close();
}

// A user's choice in a drop-down list.
inline void sec(QComboBox *c, const QString &metin) {
    const int i = c->findText(metin);
    QVERIFY2(i >= 0, qPrintable(metin));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void bayrakKapat(const char *bayrak) {
    Baglanti("parola.db")
        .Calistir(QStringLiteral("update KULLANICILAR set %1 = '0' where kullanici_adi = 'TEST-1'")
                      .arg(QLatin1String(bayrak)));
}

inline QString sonBakiye(const QString &kodu = CariVakalari::kUye) {
    return Baglanti("musteriler.db").Deger("select son_bakiye from KAYITLAR where kodu = ?", {kodu});
}

inline Servis::KayitliMesaj sonMesaj() { return Servis::Test().mesajlar.value(Servis::Test().mesajlar.size() - 1); }

inline QStringList etiketler(Form3 *k) {
    return {k->Label2->text(),  k->Label11->text(),  k->kkart->text(), k->puantoplbl->text(),
            k->Label12->text(), k->urnsatis->text(), k->Label3->text()};
}

// Runs each entry of a window (a button, a menu item, an icon) and tells, for
// each, whether it showed a window of type T; closes that window again.
template <class T> QList<bool> acanGirisler(const QList<std::function<void()>> &girisler) {
    QList<bool> acti;
    for (const auto &giris : girisler) {
        Servis::Test().modalGosterilenler.clear();
        giris();
        bool a = false;
        for (QWidget *w : Servis::Test().modalGosterilenler)
            a = a || qobject_cast<T *>(w);
        acti << a;
        if (T *p = Pencereler::VarsaPencere<T>())
            p->close();
    }
    return acti;
}

// Five rows of every kind, dated one day apart.
inline void besSatir() {
    CariVakalari::CariEkle("1", {"5555", "300", "01.03.2024 10:00:00", "LAZER EPİLASYON"});
    CariVakalari::CariEkle("1", {"7777", "50", "02.03.2024 10:00:00", "ESKİ BORÇ"});
    CariVakalari::CariEkle("1", {"6666", "-100", "03.03.2024 10:00:00", "LAZER EPİLASYON"});
    CariVakalari::CariEkle("1", {"8888", "-80", "04.03.2024 10:00:00", "KART"});
    CariVakalari::CariEkle("1", {"9999", "-20", "05.03.2024 10:00:00", "PUAN"});
}

// The prepared template that the last print handed to the preview program.
inline std::unique_ptr<rapor::Report> hazirSablon() {
    const QStringList son = Servis::Test().baslatilanlar.value(Servis::Test().baslatilanlar.size() - 1);
    return rapor::Report::load(son.value(1));
}
inline QString memo(const rapor::Report &r, const char *ad) {
    const auto *m = r.find<rapor::Memo>(QLatin1String(ad));
    return m ? m->text : QStringLiteral("<yok>");
}

} // namespace KartTesti

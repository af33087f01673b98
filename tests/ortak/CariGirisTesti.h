#pragma once
// What the tests of the card's entry windows (treatment sale, treatment-row
// edit, payment and debt entry) share: a small catalogue and definition
// lists, typing into a box and leaving it as a user does, and the ledger read
// back from data.db.
#include "KartTesti.h"
#include "cekirdek/Veritabani.h"

#include <QLineEdit>
#include <QWidget>
#include <QtTest>

namespace CariGirisTesti {

// Two treatments, two regions, one session, one aesthetician.
inline void Tanimlar() {
    Baglanti t("tanimlar.db");
    t.Calistir("insert into UYGULAMALAR(uygulama_adi, uygulama_fiyati) values('LAZER EPİLASYON', '1500')");
    t.Calistir("insert into UYGULAMALAR(uygulama_adi, uygulama_fiyati) values('CİLT BAKIMI', '250')");
    t.Calistir("insert into BOLGELER(bolge_adi) values('YÜZ')");
    t.Calistir("insert into BOLGELER(bolge_adi) values('BACAK')");
    t.Calistir("insert into SEANSLAR(seans_adi) values('1. SEANS')");
    t.Calistir("insert into ESTETISYENLER(estetisyen_adi) values('SEDA ÖZGÜR')");
}

// The window shown from the card becomes the active one, so that focus moves
// as it does for a user.
inline bool Etkin(QWidget *w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Types into the box from empty, then moves the focus to `sonraki`.
inline void Yaz(QLineEdit *kutu, const QString &metin, QWidget *sonraki) {
    kutu->setFocus();
    kutu->clear();
    QTest::keyClicks(kutu, metin);
    sonraki->setFocus();
}

// The named columns of every ledger row, oldest key first.
inline QList<QStringList> Satirlar(const QString &sutunlar) {
    QList<QStringList> l;
    for (const Satir &s : Baglanti("data.db").Sec("select " + sutunlar + " from CARIKART order by otokod"))
        l << s.degerler();
    return l;
}

inline int SatirSayisi() { return Baglanti("data.db").Deger("select count(*) from CARIKART").toInt(); }

inline QStringList Mesajlar() {
    QStringList l;
    for (const Servis::KayitliMesaj &m : Servis::Test().mesajlar)
        l << m.metin;
    return l;
}

inline int HareketSayisi(const QString &islem) {
    return Baglanti("parola.db")
        .Deger("select count(*) from KULLANICI_HAREKETLER where yapilan_islem = ?", {islem})
        .toInt();
}

} // namespace CariGirisTesti

#pragma once
// Fixture rows and window openers of the cash-book tests.
#include "Oturum.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace FinansOrnek {

// A member's ledger row of the kind `kod`.
inline void Cari(const QString &kod, const QString &fiyat, const QString &tarih, const QString &islem = "UYGULAMA",
                 const QString &uye = "AYŞE KAYA") {
    Baglanti("data.db").Calistir(
        "insert into CARIKART(access_kodu, islem_adi, uygulama_adi, bolge_adi, seans_adi, estetisyen_adi, "
        "islemiyapan_adi, fiyat, tarih, uye_kodu, uye_adi, islem_id) "
        "values('7', ?, 'CİLT BAKIMI', 'YÜZ', '1. SEANS', 'SEDA ÖZGÜR', 'TEST-1', ?, ?, '12', ?, ?)",
        {islem, fiyat, tarih, uye, kod});
}

inline void Satis(const QString &tutar, const QString &tarih, const QString &kod = "454545") {
    Baglanti("data.db").Calistir(
        "insert into SATISLAR(accesskodu, uyeadi, toplamtutar, tarih, islem_id) values('7', 'AYŞE KAYA', ?, ?, ?)",
        {tutar, tarih, kod});
}

inline void Personel(const QString &tutar, const QString &tarih, const QString &kod = "8899") {
    Baglanti("personeldata.db")
        .Calistir("insert into DATA(perkodu, islemtarihi, tutar, islemid) values('1', ?, ?, ?)", {tarih, tutar, kod});
}

// Returns the new expense's key.
inline QString Gider(const QString &tur, const QString &tutar, const QString &tarih, const QString &aciklama = "",
                     const QString &kod = "4646") {
    Baglanti b("gelirgider.db");
    b.Calistir("insert into DATA(islemi_yapan, tutar, aciklama, tarih, islem_id) values(?, ?, ?, ?, ?)",
               {tur, tutar, aciklama, tarih, kod});
    return QString::number(b.SonEklenenKod());
}

inline void GiderTuru(const QString &ad) {
    Baglanti("gelirgider.db").Calistir("insert into GID_KAT(gider_turu) values(?)", {ad});
}

inline void Uye(const QString &kod, const QString &ad, const QString &bakiye) {
    Baglanti("musteriler.db")
        .Calistir("insert into KAYITLAR(manuel_kod, adisoyadi, ceptel, email, son_bakiye) "
                  "values(?, ?, '0532 111 22 33', 'uye@ornek.com', ?)",
                  {kod, ad, bakiye});
}

// Runs a command of the main window (a click, a menu item) for the signed-in
// user TEST-1 and returns the window it showed, left open for the test to drive.
template <class T> T *Ac(const std::function<void(Form1 *)> &komut) {
    Form1 *ana = Pencereler::Pencere<Form1>();
    Oturum::KullaniciYaz("TEST-1");
    QPointer<T> acilan;
    Servis::Test().modalIsleyici = [&](QWidget *w) {
        if (!acilan)
            acilan = qobject_cast<T *>(w);
    };
    komut(ana);
    Servis::Test().modalIsleyici = nullptr;
    return acilan.data();
}

// Closes a window and waits until it is unloaded, as it is before the user
// can open it again.
inline void Kapat(QWidget *pencere) {
    QPointer<QWidget> p(pencere);
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Saves a window's picture into the folder RESIM_KLASORU names, when it is
// set: for looking at the windows as a user sees them.
inline void ResimKaydet(QWidget *w, const QString &ad) {
    if (qEnvironmentVariableIsSet("RESIM_KLASORU"))
        w->grab().save(qEnvironmentVariable("RESIM_KLASORU") + "/" + ad + ".png");
}

inline Servis::KayitliMesaj SonMesaj() {
    return Servis::Test().mesajlar.value(Servis::Test().mesajlar.size() - 1);
}

} // namespace FinansOrnek

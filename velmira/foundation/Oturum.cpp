/*
 * Keeps the session's state in one function-local record that the static methods read and write. A
 * change of user is announced through the single Bildirici object; a change of the salon's name is
 * not. The lent widgets sit in QPointers, so callers must allow for null.
 */
#include "Oturum.h"

#include "ListView.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
struct Durum {
    QString kullanici;
    QString firma;
    QPointer<QWidget> pencere;
    QPointer<ListView> uyeListesi;
    QPointer<QTimer> notDenetimi;
    QPointer<QLabel> ipucu;
};

Durum &durum() {
    static Durum d;
    return d;
}
} // namespace

Oturum *Oturum::Bildirici() {
    static Oturum *o = new Oturum; // lives as long as the program
    return o;
}

QString Oturum::Kullanici() { return durum().kullanici; }

void Oturum::KullaniciYaz(const QString &ad) {
    if (durum().kullanici == ad)
        return;
    // Stored before the signal goes out, so a slot that calls Kullanici() already reads the new
    // name.
    durum().kullanici = ad;
    emit Bildirici()->kullaniciDegisti(ad);
}

QString Oturum::FirmaAdi() { return durum().firma; }

void Oturum::FirmaAdiYaz(const QString &ad) { durum().firma = ad; }

void Oturum::AnaPencereyiTanit(const AnaPencereParcalari &p) {
    Durum &d = durum();
    // All four are replaced together: a part left null in `p` drops the one lent before.
    d.pencere = p.pencere;
    d.uyeListesi = p.uyeListesi;
    d.notDenetimi = p.notDenetimi;
    d.ipucu = p.ipucu;
}

QWidget *Oturum::AnaPencere() { return durum().pencere; }

ListView *Oturum::UyeListesi() { return durum().uyeListesi; }

QString Oturum::SeciliUye(int sutun) {
    const ListView *liste = UyeListesi();
    return liste ? liste->Metin(liste->SeciliSatir(), sutun) : QString();
}

void Oturum::NotDenetiminiDurdur() {
    if (QTimer *t = durum().notDenetimi)
        t->stop();
}

void Oturum::IpucuYaz(const QString &metin) {
    if (QLabel *l = durum().ipucu)
        l->setText(metin);
}

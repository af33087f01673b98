/*
 * Gives the staff tests their database rows, simulated typing, saved pictures and open windows.
 * Rows go straight into the staff databases, while windows are reached by clicking the buttons a
 * user would click: KartAc needs the list, ListeAc needs a signed-in main window, and each opens
 * what it needs when that is absent.
 */
#include "Personel.h"

#include "HazirRapor.h"
#include "ListView.h"
#include "UyeKarti.h"
#include "Pencereler.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"
#include "staff/Form62.h"
#include "staff/Form64.h"
#include "staff/cekirdek/PersonelKayitlari.h"

#include <Export.h>

#include <QPushButton>
#include <QTest>

namespace Personel {

QString Ekle(const Kayit &k) {
    Baglanti b(QStringLiteral("personel.db"));
    b.Calistir(QStringLiteral("insert into DATA(giristarihi, adisoyadi, tckimlik, ceptelefonu, email, statu, "
                              "departman, maas, adres) values(?,?,?,?,?,?,?,?,?)"),
               {k.giris, k.ad, k.tc, k.cep, k.email, k.statu, k.departman, k.maas, k.adres});
    // The key is asked from the same connection that made the insert, which is why it is kept in a
    // variable here.
    return QString::number(b.SonEklenenKod());
}

QString IslemEkle(const QString &kod, const QString &tarih, const QString &tutar, const QString &tur,
                  const QString &ad, const QString &islemid, const QString &aciklama) {
    Baglanti b(QStringLiteral("personeldata.db"));
    b.Calistir(QStringLiteral("insert into DATA(perkodu, islemtarihi, islemturu, aciklama, tutar, personeladi, "
                              "islemid) values(?,?,?,?,?,?,?)"),
               {kod, tarih, tur, aciklama, tutar, ad, islemid});
    return QString::number(b.SonEklenenKod());
}

void NotEkle(const QString &kod, const QString &metin, const QString &tarih) {
    Baglanti(QStringLiteral("personeldata.db"))
        .Calistir(QStringLiteral("insert into NOTLAR(personelkodu, personelnotu, islemtarihi) values(?,?,?)"),
                  {kod, metin, tarih});
}

int Say(const QString &dosya, const QString &tablo, const QString &sutun, const QString &deger) {
    // Table and column names can't be bound as SQL parameters, so they are put into the text; only
    // the value is bound.
    return Baglanti(dosya)
        .Deger(QStringLiteral("select count(*) from %1 where %2 = ?").arg(tablo, sutun), {deger})
        .toInt();
}

void Yaz(QWidget *w, const QString &metin) {
    // Each character is sent as the event's text with an unknown key code, so letters such as "ş"
    // or "İ" need no key of their own.
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void GoruntuKaydet(QWidget *pencere, const QString &ad) {
    const QString klasor = qEnvironmentVariable("VELMIRA_GORUNTU_KLASORU");
    // Pictures are saved only when the environment variable names a folder; an ordinary run leaves
    // the window untouched.
    if (klasor.isEmpty() || !pencere)
        return;
    // A maximized window is brought to 1100 x 600 for the picture and keeps that size afterwards.
    if (pencere->isMaximized()) {
        pencere->setWindowState(Qt::WindowNoState);
        pencere->resize(1100, 600);
    }
    pencere->grab().save(klasor + QLatin1Char('/') + ad + QStringLiteral(".png"));
}

void RaporKaydet(const TestOrtam &ortam, const QString &ad) {
    const QString klasor = qEnvironmentVariable("VELMIRA_GORUNTU_KLASORU");
    // With no template given, HazirRapor lays out the one the last print saved, so this belongs
    // after a print.
    if (!klasor.isEmpty())
        rapor::exportPdf(HazirRapor(ortam), klasor + QLatin1Char('/') + ad + QStringLiteral(".pdf"));
}

Form62 *ListeAc() {
    Form1 *f = Pencereler::VarsaPencere<Form1>();
    // A main window may exist with nobody signed in; the empty user label shows that, and signing
    // in comes first.
    if (!f || f->Kullanici_Kim->text().isEmpty())
        f = UyeKarti::OturumAc();
    f->Button10->click();
    return Pencereler::VarsaPencere<Form62>();
}

Form64 *KartAc(const QString &kod) {
    Form62 *liste = Pencereler::VarsaPencere<Form62>();
    if (!liste)
        liste = ListeAc();
    if (!liste)
        return nullptr;
    // The row is found by its key column, so sorting the list doesn't matter. When no row has the
    // key, the selection stays as it was and the button is still clicked.
    for (int i = 0; i < liste->ListView1->SatirSayisi(); ++i)
        if (liste->ListView1->Metin(i, PersonelKayitlari::Anahtar) == kod)
            liste->ListView1->SeciliSatiriYap(i);
    liste->Button5->click();
    return Pencereler::VarsaPencere<Form64>();
}

} // namespace Personel

/*
 * Stores a member directly in the database, then drives the real windows by filling their controls
 * and clicking their buttons. The key UyeEkle returns is what KartAc looks for among the list's
 * rows, and KartAc signs in through OturumAc when needed.
 */
#include "UyeKarti.h"

#include "shell/Form88.h"
#include "ListView.h"
#include "Pencereler.h"
#include "account/Form3.h"
#include "cekirdek/Veritabani.h"
#include "shell/Form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace UyeKarti {

QString UyeEkle(const Uye &u) {
    Baglanti b(QStringLiteral("musteriler.db"));
    b.Calistir(QStringLiteral("insert into KAYITLAR(manuel_kod, adisoyadi, tckimlik, ceptel, email, dogum_tarihi, "
                              "meslek, adres, kayit_tarihi, son_bakiye) values(?,?,?,?,?,?,?,?,?,'0,00')"),
               {u.kod, u.ad, u.tc, u.cep, u.eposta, u.dogum, u.meslek, u.adres, QStringLiteral("01.01.2020")});
    // The key is the one the database assigned, not the manuel_kod given in the record.
    return QString::number(b.SonEklenenKod());
}

Form1 *OturumAc() {
    Form88 *g = Pencereler::Pencere<Form88>();
    g->show();
    g->Combo1->setCurrentIndex(g->Combo1->findText(QStringLiteral("TEST-1")));
    g->xpText1->setText(QStringLiteral("708294"));
    g->Button1->click();
    Form1 *f = Pencereler::Pencere<Form1>();
    // A maximized window would not keep the fixed size set next.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1366, 768);
    if (!QTest::qWaitForWindowActive(f))
        qWarning("main window not active");
    return f;
}

Form3 *KartAc(const QString &kodu) {
    Form1 *f = Pencereler::VarsaPencere<Form1>();
    // The main window can exist with nobody signed in; its empty user label tells that.
    if (!f || f->Kullanici_Kim->text().isEmpty())
        f = OturumAc();
    f->Text1->clear();
    f->DetayliAra();
    for (int i = 0; i < f->ListView1->SatirSayisi(); ++i)
        if (f->ListView1->Etiket(i).toString() == kodu) {
            f->ListView1->SeciliSatiriYap(i);
            break;
        }
    f->Button7->click();
    return Pencereler::VarsaPencere<Form3>();
}

} // namespace UyeKarti

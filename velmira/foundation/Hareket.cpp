#include "Hareket.h"

#include "Oturum.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Veritabani.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

void YerelAyarlariYap() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

QString GecerliKullanici() { return Oturum::Kullanici(); }

void HareketKaydet(const QString &pencereBasligi) {
    try {
        Baglanti b(QStringLiteral("parola.db"));
        b.Calistir(QStringLiteral("insert into KULLANICI_HAREKETLER(kullanici_adi,yapilan_islem,tarih) values(?,?,?)"),
                   {GecerliKullanici(), pencereBasligi, Bicim::Simdi()});
    } catch (const VeriHatasi &) {
        // The log is a record of what happened; it never stops what the user does.
    }
}

void HareketKaydet() {
    QWidget *w = QApplication::activeWindow();
    HareketKaydet(w ? w->windowTitle() : QString());
}

void ProgramiSonlandir() { Servis::ProgramiSonlandir(); }

#include "Hareket.h"

#include "Oturum.h"
#include "Servis.h"
#include "cekirdek/Hareketler.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

void YerelAyarlariYap() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }


void HareketKaydet(const QString &pencereBasligi) {
    try {
        Hareketler::Ekle(Oturum::Kullanici(), pencereBasligi);
    } catch (const VeriHatasi &) {
        // The log is a record of what happened; it never stops what the user does.
    }
}

void HareketKaydet() {
    QWidget *w = QApplication::activeWindow();
    HareketKaydet(w ? w->windowTitle() : QString());
}

void ProgramiSonlandir() { Servis::ProgramiSonlandir(); }

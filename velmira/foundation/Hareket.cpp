#include "Hareket.h"

#include "Servis.h"
#include "cekirdek/Hareketler.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

void YerelAyarlariYap() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

static std::function<QString()> &kaynak() {
    static std::function<QString()> k;
    return k;
}

void KullaniciKaynagi(std::function<QString()> k) { kaynak() = std::move(k); }

QString GecerliKullanici() { return kaynak() ? kaynak()() : QString(); }

void HareketKaydet(const QString &pencereBasligi) {
    try {
        Hareketler::Ekle(GecerliKullanici(), pencereBasligi);
    } catch (const VeriHatasi &) {
        // The log is a record of what happened; it never stops what the user does.
    }
}

void HareketKaydet() {
    QWidget *w = QApplication::activeWindow();
    HareketKaydet(w ? w->windowTitle() : QString());
}

void ProgramiSonlandir() { Servis::ProgramiSonlandir(); }

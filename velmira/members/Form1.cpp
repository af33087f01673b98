/*
 * Builds the main window with two labels stacked in its central widget, and hands over a callback
 * that reads Kullanici_Kim when it is called, so a later change of that label is seen.
 */
#include "Form1.h"

#include "Hareket.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    YerelAyarlariYap();
    auto *merkez = new QWidget(this);
    auto *d = new QVBoxLayout(merkez);
    Label5 = new QLabel(merkez);
    Label5->setObjectName(QStringLiteral("Label5"));
    Kullanici_Kim = new QLabel(merkez);
    Kullanici_Kim->setObjectName(QStringLiteral("Kullanici_Kim"));
    d->addWidget(Label5);
    d->addWidget(Kullanici_Kim);
    setCentralWidget(merkez);
    KullaniciKaynagi([this] { return Kullanici_Kim->text(); });
}

void Form1::OturumAcildi() {}

#include "Form1.h"

#include "EkranKilidi.h"
#include "Pencereler.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

void Form1::EkraniKilitle() {
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    // The snapshot stays in memory: no picture of the screen reaches the disk.
    EkranKilidi *kilit = Pencereler::Pencere<EkranKilidi>();
    kilit->Picture1->setPixmap(grab());
    kilit->kullanici_sifresi->clear();
    kilit->EkranKilitliformu();
}

#include "PencereGecisleri.h"
#include "Pencereler.h"
#include "Turkish.h"
#include "Yedek_Al_2012.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/ProgramKilidi.h"
#include "cekirdek/Sema.h"
#include "hosgeldiniz.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    rapor::setUpTurkish();
    QApplication::setApplicationName(QStringLiteral("Velmira"));
    QApplication::setOrganizationName(QStringLiteral("Velmira"));
    // Every window ends the program through the safe exit or the exit service.
    QApplication::setQuitOnLastWindowClosed(false);

    // A running copy holds the program folder's lock shared, so that another
    // copy refuses to back up, restore or compact under it; while one of
    // those runs, this start waits for it. A folder where the lock file
    // cannot be made still runs the program.
    ProgramKilidi::Paylas(Ayarlar::ProgramKlasoru());
    // A restore cut short by a crash is completed before any file is opened.
    GeriYuklemeDenetle();
    // Files written by an earlier version get today's schema before any use.
    VeritabanlariniYenile();

    // Windows of one subsystem open those of another through the shell.
    PencereGecisleriniKur();

    hosgeldiniz *acilis = Pencereler::Pencere<hosgeldiniz>();
    acilis->show();
    return app.exec();
}

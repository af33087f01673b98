#include "Baslangic.h"
#include "PencereGecisleri.h"
#include "Pencereler.h"
#include "Turkish.h"
#include "hosgeldiniz.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    rapor::setUpTurkish();
    QApplication::setApplicationName(QStringLiteral("Velmira"));
    QApplication::setOrganizationName(QStringLiteral("Velmira"));
    // Every window ends the program through the safe exit or the exit service.
    QApplication::setQuitOnLastWindowClosed(false);

    // A restore cut short by a crash is completed before any file is opened,
    // and the running copy holds the program folder's lock shared, so that
    // another copy refuses to restore or compact under it; while one of those
    // runs, this start waits for it in a window that says so.
    if (!ProgramKilidiniAl()) return 0;
    // Files written by an earlier version get today's schema before any use.
    VeritabanlariniGuncelle();

    // Windows of one subsystem open those of another through the shell.
    PencereGecisleriniKur();

    hosgeldiniz *acilis = Pencereler::Pencere<hosgeldiniz>();
    acilis->show();
    return app.exec();
}

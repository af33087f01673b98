#include "Baslangic.h"
#include "PencereGecisleri.h"
#include "Pencereler.h"
#include "Yedek_Al_2012.h"
#include "hosgeldiniz.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmira"));
    QApplication::setOrganizationName(QStringLiteral("Velmira"));
    // Every window ends the program through the safe exit or the exit service.
    QApplication::setQuitOnLastWindowClosed(false);

    // Standard buttons and dialogs speak Turkish like the rest of the program.
    QTranslator qt;
    if (qt.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);

    // A running copy holds the program folder's lock shared, so that another
    // copy refuses to restore or compact under it; while one of those runs,
    // this start waits for it in a window that says so.
    if (!ProgramKilidiniAl()) return 0;
    // A restore cut short by a crash is completed before any file is opened.
    GeriYuklemeDenetle();
    // Files written by an earlier version get today's schema before any use.
    VeritabanlariniGuncelle();

    // Windows of one subsystem open those of another through the shell.
    PencereGecisleriniKur();

    hosgeldiniz *acilis = Pencereler::Pencere<hosgeldiniz>();
    acilis->show();
    return app.exec();
}

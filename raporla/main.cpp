// raporla: shows one prepared report template with print and export, and
// ends when the preview is closed. The main program starts it with the path
// of the template it has just prepared; nothing goes back to it.
#include "Iletiler.h"
#include "OnizlemePenceresi.h"
#include "Turkish.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>

namespace {

// Where a template's relative database name is found: the program folder,
// which is this program's own folder unless VELMIRA_KLASOR names another.
QString ProgramKlasoru() {
    const QString ortam = qEnvironmentVariable("VELMIRA_KLASOR");
    return ortam.isEmpty() ? QCoreApplication::applicationDirPath() : ortam;
}

// For automated tests: with RAPORLA_KAPAT set, every window that shows is
// written to standard output and closed, so a test can see what a person
// would see without the program waiting for one.
void KendiniKapatmayiKur(QApplication &uygulama) {
    if (!qEnvironmentVariableIsSet("RAPORLA_KAPAT"))
        return;
    auto *zamanlayici = new QTimer(&uygulama);
    zamanlayici->setInterval(100);
    QObject::connect(zamanlayici, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            QString satir;
            if (auto *kutu = qobject_cast<QMessageBox *>(w)) {
                satir = QStringLiteral("MESAJ\t%1\t%2").arg(kutu->windowTitle(), kutu->text());
            } else {
                QStringList eylemler;
                for (QAction *a : w->findChildren<QAction *>())
                    if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1Char('_')))
                        eylemler << a->objectName();
                const QScreen *ekran = w->screen();
                // How tall the pages stand against the visible part of the view.
                QString gorunum;
                if (auto *alan = w->findChild<QScrollArea *>(); alan && alan->widget())
                    gorunum = QStringLiteral("%1/%2").arg(alan->widget()->height()).arg(alan->viewport()->height());
                satir = QStringLiteral("PENCERE\t%1\tbuyuk=%2\tsayfa=%3\t%4\tekran=%5\tgorunum=%6")
                            .arg(w->windowTitle())
                            .arg(w->isMaximized() ? 1 : 0)
                            .arg(w->property("sayfaSayisi").toInt())
                            .arg(eylemler.join(QLatin1Char(',')))
                            .arg(ekran && w->frameGeometry().contains(ekran->availableGeometry()) ? 1 : 0)
                            .arg(gorunum);
            }
            std::fprintf(stdout, "%s\n", satir.toUtf8().constData());
            std::fflush(stdout);
            w->close();
        }
    });
    zamanlayici->start();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    rapor::setUpTurkish();
    QCoreApplication::setOrganizationName(QStringLiteral("Velmira"));
    QCoreApplication::setApplicationName(QStringLiteral("raporla"));

    const QStringList argumanlar = uygulama.arguments();
    if (argumanlar.size() < 2 || argumanlar.at(1).isEmpty())
        return 0;
    KendiniKapatmayiKur(uygulama);

    // A path that names no file leaves the report as it starts out: one empty page.
    const QString yol = argumanlar.at(1);
    Iletiler::BaslikAyarla(OnizlemePenceresi::kBaslik);
    std::unique_ptr<rapor::Report> rapor = OnizlemePenceresi::SablonYukle(yol);
    if (!rapor)
        return 0;

    OnizlemePenceresi onizleme(std::move(rapor), ProgramKlasoru());
    if (QFileInfo(yol).isFile())
        onizleme.KaynakAyarla(yol);
    if (!onizleme.Hazirla())
        return 0;
    // The window manager maximizes the preview; where none does (a bare X
    // server, a kiosk session), the work area of the screen is taken all the same.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        onizleme.setGeometry(ekran->availableGeometry());
    onizleme.showMaximized();
    uygulama.exec();
    return 0;
}

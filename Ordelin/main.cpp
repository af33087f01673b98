// Ordelin: the template designer. The main program starts it from the
// program folder with a bare template name ("lehbf.fr3") so that the salon
// can change its forms and label sheets; the next print reads the saved file.
// With no argument it opens nothing and offers the file-open command.
#include "Iletiler.h"
#include "TasarimPenceresi.h"
#include "Turkish.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

// For automated tests: with ORDELIN_KAPAT set, every window that shows is
// written to standard output and closed, so a test sees what a person would
// see without the program waiting for one.
void KendiniKapatmayiKur(QApplication &uygulama) {
    if (!qEnvironmentVariableIsSet("ORDELIN_KAPAT"))
        return;
    auto *zamanlayici = new QTimer(&uygulama);
    zamanlayici->setInterval(100);
    QObject::connect(zamanlayici, &QTimer::timeout, [] {
        // A message is answered before the window behind it.
        QWidget *kapanacak = nullptr;
        QString satir;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *kutu = qobject_cast<QMessageBox *>(w)) {
                kapanacak = kutu;
                satir = QStringLiteral("MESAJ\t%1\t%2").arg(kutu->windowTitle(), kutu->text());
                break;
            }
            if (auto *p = qobject_cast<TasarimPenceresi *>(w)) {
                kapanacak = p;
                satir = QStringLiteral("PENCERE\t%1\t%2")
                            .arg(p->GorunenBaslik(), p->Belge() ? p->Belge()->Yol() : QString());
            }
        }
        if (!kapanacak)
            return;
        std::fprintf(stdout, "%s\n", satir.toUtf8().constData());
        std::fflush(stdout);
        kapanacak->close();
    });
    zamanlayici->start();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    rapor::setUpTurkish();
    QCoreApplication::setOrganizationName(QStringLiteral("Velmira"));
    QCoreApplication::setApplicationName(QStringLiteral("Ordelin"));
    KendiniKapatmayiKur(uygulama);

    TasarimPenceresi pencere;
    pencere.showMaximized();
    // A bare name is the template of the folder the program was started in:
    // the program folder, where the callers start it.
    const QStringList argumanlar = uygulama.arguments();
    if (argumanlar.size() >= 2 && !argumanlar.at(1).isEmpty())
        QTimer::singleShot(0, &pencere, [&pencere, yol = argumanlar.at(1)] { pencere.Ac(yol); });
    return uygulama.exec();
}

#include "SesCal.h"

#include "Servis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

void SesCal(const QString &yol) {
    if (Servis::Test().etkin) {
        Servis::Test().calinanSesler.append(yol);
        if (!Servis::Test().gercekPlatform) return;
    }
    // One effect for the program's life, owned by the application so that it
    // goes before the audio system does.
    static QPointer<QSoundEffect> ses;
    if (!QFileInfo::exists(yol)) return;
    const QUrl kaynak = QUrl::fromLocalFile(yol);
    if (!ses) ses = new QSoundEffect(QCoreApplication::instance());
    if (ses->source() != kaynak) ses->setSource(kaynak);
    ses->stop();
    ses->play();
}

#include "SesCal.h"

#include "Servis.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

void SesCal(const QString &yol) {
    if (Servis::Test().etkin) {
        Servis::Test().calinanSesler.append(yol);
        return;
    }
    static std::unique_ptr<QMediaPlayer> oynatici;
    static std::unique_ptr<QAudioOutput> cikis;
    // Replacing the player stops a sound still playing.
    oynatici.reset();
    if (!QFileInfo::exists(yol)) return;
    if (!cikis) cikis = std::make_unique<QAudioOutput>();
    oynatici = std::make_unique<QMediaPlayer>();
    oynatici->setAudioOutput(cikis.get());
    oynatici->setSource(QUrl::fromLocalFile(yol));
    oynatici->play();
}

/*
 * Starts the outside template designer through Servis; when the start fails, it shows the program
 * path, in the platform's own separators, together with the error text and returns false.
 */
#include "Tasarimci.h"

#include "Programs.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"

#include <QDir>

QString TasarimProgrami() { return rapor::designerProgram(Ayarlar::ProgramKlasoru()); }

bool TasarimciyiBaslat(const QString &sablon) {
    const QString program = TasarimProgrami();
    QString hata;
    if (Servis::ProgramBaslat(program, {sablon}, Ayarlar::ProgramKlasoru(), &hata))
        return true;
    Servis::Mesaj(QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI:\n%1\n%2").arg(QDir::toNativeSeparators(program), hata),
                  QStringLiteral("HATA"), Servis::Simge::Dur);
    return false;
}

#include "Tasarimci.h"

#include "Servis.h"
#include "cekirdek/Ayarlar.h"

#include <QDir>

QString TasarimProgrami() {
    QString program = Ayarlar::Oku(QStringLiteral("TasarimProgrami")).toString().trimmed();
    if (program.isEmpty())
        program = QStringLiteral("Ordelin");
    // A bare name is a program of the program folder, never one found on the PATH.
    return QDir::isAbsolutePath(program) ? program : Ayarlar::ProgramDosyasi(program);
}

bool TasarimciyiBaslat(const QString &sablon) {
    const QString program = TasarimProgrami();
    QString hata;
    if (Servis::ProgramBaslat(program, {sablon}, Ayarlar::ProgramKlasoru(), &hata))
        return true;
    Servis::Mesaj(QStringLiteral("TASARIM PROGRAMI BAŞLATILAMADI:\n%1\n%2").arg(QDir::toNativeSeparators(program), hata),
                  QStringLiteral("HATA"), Servis::Simge::Dur);
    return false;
}

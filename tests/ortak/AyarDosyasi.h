#pragma once
// The user's settings file made unwritable for a while: a folder stands where
// the program writes it, which stops a write whoever runs the tests (file
// permissions do not stop the super-user). The file comes back afterwards.
#include "cekirdek/Ayarlar.h"

#include <QDir>
#include <QFile>

class YazilamazAyarDosyasi {
  public:
    YazilamazAyarDosyasi() {
        QFile::remove(yedek_);
        QFile::rename(dosya_, yedek_);
        QDir().mkpath(dosya_);
    }
    ~YazilamazAyarDosyasi() {
        QDir().rmdir(dosya_);
        QFile::rename(yedek_, dosya_);
    }
    YazilamazAyarDosyasi(const YazilamazAyarDosyasi &) = delete;
    YazilamazAyarDosyasi &operator=(const YazilamazAyarDosyasi &) = delete;

  private:
    const QString dosya_ = Ayarlar::Dosya();
    const QString yedek_ = dosya_ + QStringLiteral(".yedek");
};

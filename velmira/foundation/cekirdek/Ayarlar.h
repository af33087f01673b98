#pragma once
#include <QString>
#include <QVariant>

// Installation settings kept in the user's configuration, outside the program
// folder, so that a backup archive of the program folder never carries them.
namespace Ayarlar {

QVariant Oku(const QString &anahtar, const QVariant &varsayilan = {});
// Writes a setting through to the file at once. False when the file could not
// be written (the value is then not kept for the next start). The file holds
// the database password and the key of the sealed account passwords: it is
// readable and writable by its owner only.
bool Yaz(const QString &anahtar, const QVariant &deger);
// The settings file's path (for messages).
QString Dosya();

// The database password: the key of every database file except FRData.db.
QString VeritabaniSifresi();
// The value the shipped database files carry.
QString VarsayilanVeritabaniSifresi();

// The folder the program runs from (the folder of the executable), or the
// folder that VELMIRA_KLASOR names. Without a trailing separator.
QString ProgramKlasoru();
// A file of the program folder.
QString ProgramDosyasi(const QString &ad);

} // namespace Ayarlar

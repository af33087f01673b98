#pragma once
#include <QString>

// Plays a sound file without waiting; a new call stops the sound still
// playing. A missing or unplayable file is silently ignored.
void SesCal(const QString &yol);

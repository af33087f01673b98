#pragma once
#include <QString>

// Plays a short interface sound (a WAV file) without waiting; a new call
// stops the sound still playing. The sound is loaded once and played again
// from memory. A missing or unplayable file, anything at its name but a
// regular file (a link, a pipe), or a machine without an audio device, audio
// server or media backend, leaves the program silent.
void SesCal(const QString &yol);

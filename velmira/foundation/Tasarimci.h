#pragma once
#include <QString>

// The template designer: an outside program, named by a setting (shipped as
// "Ordelin" of the program folder), that edits a template of the program
// folder so that the next print reads the changed file.
QString TasarimProgrami();

// Starts the designer in the program folder with the bare template name as its
// only argument, without waiting for it. A start that fails shows why and
// returns false.
bool TasarimciyiBaslat(const QString &sablon);

#pragma once
#include <QString>

// Sets the program's own formats for dates and amounts: short date
// "dd.MM.yyyy", "." between date parts, "," decimal, "." thousands. The
// desktop's settings are left alone; the stored forms come from Bicim.
void YerelAyarlariYap();

// Writes one activity-log row for the signed-in user and the window in front
// (or the given caption). A failure is swallowed: callers go on regardless.
void HareketKaydet();
void HareketKaydet(const QString &pencereBasligi);

// Ends the process at once (through the exit service).
void ProgramiSonlandir();

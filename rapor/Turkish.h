#pragma once

// Qt's own parts of the three programs in Turkish, whatever locale the
// machine runs under: standard buttons and dialogs, calendars, number boxes,
// and the file and folder choosers. Only the process's own settings change;
// the desktop's stay as they are. The programs' own text forms of dates and
// amounts are written and read by their own code and do not depend on this.
namespace rapor {

// Makes Turkish (Türkiye) the default locale, installs Qt's own Turkish
// translation and, after it, the texts that translation leaves in English,
// and fits Qt's file choosers to Turkish texts. Call once, right after the
// QApplication is made.
void setUpTurkish();

} // namespace rapor

#include "Form1.h"

#include "Yetkiler.h"

// Runs at every activation of the main window: it only disables. Flags given
// back to a user take effect at the next unlock or the next start.
void Form1::YetkileriYukle() { YetkileriKapat(); }

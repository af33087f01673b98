#include "Gecisler.h"

#include <QtGlobal>

namespace {
Gecisler *&kurulu() {
    static Gecisler *g = nullptr;
    return g;
}
} // namespace

Gecisler &Gecis() {
    // Every program that shows windows puts the shell's hand-overs in place
    // before its first window: without them a window could not open another.
    if (!kurulu())
        qFatal("Pencere geçişleri kurulmadı");
    return *kurulu();
}

void GecisleriKur(Gecisler *gecisler) { kurulu() = gecisler; }

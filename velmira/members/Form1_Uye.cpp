#include "Form1.h"

void Form1::MusteriDuzenle() {}

void Form1::KisiSil() {}

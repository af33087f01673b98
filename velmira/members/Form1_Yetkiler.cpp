/*
 * Defines the permissions pass with an empty body, so calling it changes nothing.
 */
#include "Form1.h"

void Form1::YetkileriYukle() {}

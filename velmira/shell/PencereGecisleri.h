#pragma once

// Puts the shell's window hand-overs in place (once; later calls do nothing).
void PencereGecisleriniKur();

#pragma once
// Signing in as a user does, for the tests of every window the main window opens.

class Form1;

// Signs TEST-1 in through the sign-in window and returns the main window,
// shown (not maximized, 1366 x 768) and active.
Form1 *OturumAc();

#pragma once

class QLineEdit;

// Accepts as typed keys only the digits, back space, and a comma while the box
// holds none. Other keys (arrows, Enter, F-keys) pass.
void SayiFiltresiKur(QLineEdit *kutu);

// A password box: each character shown as "*", its text selected when it
// takes the focus.
void SifreKutusu(QLineEdit *kutu);

#pragma once

#include <QStringList>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QString;
class QWidget;

// Accepts as typed keys only the digits, back space, and a comma while the box
// holds none (no comma at all without `virgul`). Other keys (arrows, Enter,
// F-keys) pass.
void SayiFiltresiKur(QLineEdit *kutu, bool virgul = true);

// An amount box: the key filter above, and its text rewritten as "#,##0.00"
// when it loses the focus (1234,5 becomes 1.234,50). An empty box, or a text
// that is no amount (a lone comma), stays as it is.
void TutarKutusuKur(QLineEdit *kutu);

// A pick-only choice list: the user chooses a listed entry and cannot type
// another. Fills it with `adlar` (sorted in Turkish alphabetical order when
// `alfabetik`), with nothing chosen.
void SecimleriDoldur(QComboBox *kutu, QStringList adlar, bool alfabetik);
// Chooses the listed entry of that text. A text that is not listed leaves
// nothing chosen, or with `yoksaEkle` joins the list (in its alphabetical
// place when the list is sorted) and is chosen.
void SecimYaz(QComboBox *kutu, const QString &metin, bool yoksaEkle = false);

// A password box: each character shown as "*", its text selected when it
// takes the focus.
void SifreKutusu(QLineEdit *kutu);

// One row of a window's form, under the rows before it: the caption, the box
// and, beside the box, an optional button.
void FormSatiri(QGridLayout *izgara, const QString &etiket, QWidget *kutu, QWidget *yan = nullptr);

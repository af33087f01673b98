#pragma once

#include <QStringList>

class QComboBox;
class QGridLayout;
class TanimTablosu;
class QLineEdit;
class QString;
class QWidget;

// Accepts as typed keys only the digits, back space, and a comma while the box
// holds none (no comma at all without `virgul`). Other keys (arrows, Enter,
// F-keys) pass. Text pasted or dropped into the box obeys the same rule: a
// paste that brings in anything else ("-50", "1.5", "12a") is refused whole.
// The box's own validator does this; the program's own setText is not checked.
void SayiFiltresiKur(QLineEdit *kutu, bool virgul = true);

// Writes a stored value into a box whose typed length is limited, without
// cutting it: while the text is longer than the box's own limit, the limit is
// the text's length, so an untouched save stores the value as it was.
void SaklananYaz(QLineEdit *kutu, const QString &metin);

// An amount or price box: the key filter above (with the comma), and when the
// box loses the focus its text is rewritten as "#,##0.00"; an empty box, or
// one that holds no amount (a lone comma), stays as it is.
void TutarKutusuKur(QLineEdit *kutu);
// Rewrites the box's amount as "#,##0.00" now, as leaving it does.
void TutarBicimle(QLineEdit *kutu);

// The box selects its whole text whenever it takes the focus.
void OdaktaTumunuSec(QLineEdit *kutu);

// A pick-only choice list: the user chooses a listed entry and cannot type
// another. Fills it with `adlar` (sorted in Turkish alphabetical order when
// `alfabetik`), with nothing chosen.
void SecimleriDoldur(QComboBox *kutu, QStringList adlar, bool alfabetik);
// Fills a pick-only choice list with the names of one of the salon's
// definition lists (TanimTablosu) in name order, with nothing chosen. A failed
// read is shown and leaves the list empty; false then.
bool SecimleriTablodanDoldur(QComboBox *kutu, const TanimTablosu &tablo);
// Chooses the listed entry of that text. A text that is not listed leaves
// nothing chosen, or with `yoksaEkle` joins the list (in its alphabetical
// place when the list is sorted) and is chosen.
void SecimYaz(QComboBox *kutu, const QString &metin, bool yoksaEkle = false);

// A password box: each character shown as "*", its text selected when it
// takes the focus.
void SifreKutusu(QLineEdit *kutu);

class QDateEdit;
class QWidget;

// A date picker as the windows place them: "dd.MM.yyyy" with a calendar
// pop-up, named `ad` on `ebeveyn`.
QDateEdit *TarihKutusu(QWidget *ebeveyn, const char *ad);

// One row of a window's form, under the rows before it: the caption, the box
// and, beside the box, an optional button.
void FormSatiri(QGridLayout *izgara, const QString &etiket, QWidget *kutu, QWidget *yan = nullptr);

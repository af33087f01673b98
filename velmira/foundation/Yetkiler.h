#pragma once
#include <QList>
#include <QString>

class QObject;
class QWidget;

// The 28 permission flags of a user, in the order the user administration
// writes them (Check1 to Check28), with the caption and place of each tick box.
struct YetkiBayragi {
    const char *sutun;  // column of KULLANICILAR
    const char *baslik; // caption of the tick box
    int kolon, satir;   // place in the permissions panel, 1-based
};
const QList<YetkiBayragi> &YetkiBayraklari();

// One row of the permission table: a flag and the controls it governs, named
// "window class.control".
struct YetkiSatiri {
    const char *bayrak;
    QList<const char *> kontroller;
};
// In the order both passes apply them.
const QList<YetkiSatiri> &YetkiTablosu();

// The disabling pass: for every row of KULLANICILAR named exactly as the
// signed-in user, each flag at "0" disables its controls on the loaded windows.
void YetkileriKapat();
// The enabling pass: each flag at "1" enables its controls on the loaded windows.
void YetkileriAc();

// A window of the table that is loaded anew calls this before it is shown: the
// disabling pass for its own controls.
void YetkileriUygula(QWidget *pencere);

// For the commands themselves: true only when the signed-in user has a row and
// every row of the user holds the flag at "1". A flag that cannot be read
// (no row, an unreadable table, an empty or other value) forbids.
bool YetkiVarMi(const QString &bayrak);

#pragma once
#include "Pencere.h"

#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the signed-in user's own password before a member is deleted.
class UyesilFrm : public Pencere {
    Q_OBJECT
public:
    UyesilFrm();

    // The main window's delete command: refuses an empty list, otherwise shows
    // this window modally.
    static void Ac();

    void Parola_Al();

    QLabel *Label2, *Label3, *Label4;
    QLineEdit *Text1;
    QPushButton *Button1, *Button2;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void Etkinlesti();
};

#pragma once
#include "Pencere.h"

class QCheckBox;
class QPushButton;

// The address of the remote-support web page, a setting of the installation
// ("UzakDestekAdresi"), the same page the main window's help item opens.
QString UzakDestekAdresi();

// The tools menu: compaction of the database files, the backup window, the
// settings windows, the super-administrator prompt, the remote-support page
// and the switch of the automatic backup at exit.
class Araclarim : public Pencere {
    Q_OBJECT
public:
    Araclarim();

    QPushButton *Button2, *Button4, *Button3, *Button7, *Button8, *Button5, *Button1;
    QCheckBox *Check1;

private:
    void OtomatikYedekAyarla(bool acik);
};

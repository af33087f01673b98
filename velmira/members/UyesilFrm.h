#pragma once
#include "ParolaOnayi.h"

// Asks the signed-in user's own password before a member is deleted.
class UyesilFrm : public ParolaOnayi {
    Q_OBJECT
public:
    UyesilFrm();

    // The main window's delete command: refuses an empty list, otherwise shows
    // this window modally.
    static void Ac();

    void Parola_Al() override;

    QLabel *Label4; // the heading
};

#pragma once
#include "ParolaOnayi.h"

// Asks the signed-in user's own password before a staff member is deleted;
// on a match it logs the step, hides itself and hands over to the staff
// list's delete.
class PersonelSil : public ParolaOnayi {
    Q_OBJECT
  public:
    PersonelSil();

    void Parola_Al() override;

    QLabel *Label1; // the heading
};

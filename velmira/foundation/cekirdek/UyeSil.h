#pragma once
#include <QString>

// Deletes a member: its row of KAYITLAR and its ledger, appointment and
// laser-chart rows of data.db go together in one transaction, or none of them
// does; its photo goes only once the rows are gone. Product sales, reminder
// notes and referrals stay. `kodu` is the member's key, `uyeKodu` the code
// that names its photo. Throws VeriHatasi when the rows could not be deleted.
void UyeyiSil(const QString &kodu, const QString &uyeKodu);

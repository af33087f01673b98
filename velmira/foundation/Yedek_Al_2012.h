#pragma once
#include "Pencere.h"
#include "cekirdek/YedekArsivi.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Marker file of the program folder: present = back up at the safe exit.
inline const QString kOtomatikYedekIsareti = QStringLiteral("yedek.oto");

// ---- the safe exit's backup --------------------------------------------------

// A restore and a compaction run `is` holding the program folder's lock
// exclusively, and let it go before anything is shown. When the lock cannot
// be taken, the user is told why (another copy running gets its own message,
// any other failure `basarisiz` and the reason) and false comes back.
bool OzelKilitle(const QString &basarisiz, const std::function<void()> &is);

// Whether the automatic backup at exit is switched on ("yedek.oto" exists).
bool OtomatikYedekAcikMi();
// The safe exit's backup: when the switch is on, loads the backup window hidden
// and runs its backup, which ends the program when it has written the archive.
// Returns false (after showing why) when the backup failed, true otherwise.
bool OtomatikYedekAl();

// ---- the window --------------------------------------------------------------

// Backup of the program folder into a zip archive in a chosen folder, and
// restore of such an archive into the program folder.
class Yedek_Al_2012 : public Pencere {
    Q_OBJECT
public:
    Yedek_Al_2012();

    // Writes the archive into the folder of Text1 and ends the program. Returns
    // false, after showing why, when no folder is set or the archive could not
    // be written; the program then goes on.
    bool Yedekleme_Baslasin();
    // Asks for an archive and unpacks it into the program folder, then ends the
    // program. Returns whether it did.
    bool GeriYuklemeBaslasin();
    // Stores Text1 as the backup folder.
    void Yedek_Adresi();
    // Reads the stored backup folder into Text1.
    void Yolu_Bul();
    // The folder chooser; the empty text when the user cancels.
    QString Browseforfolder(const QString &baslik);

    // Choosers of the backup folder (given its title and the folder it starts
    // at) and of the archive to restore. Tests put their own answers here, so
    // that nothing waits for a person.
    static std::function<QString(const QString &baslik, const QString &baslangic)> KlasorSecici;
    static std::function<QString(const QString &baslik, const QString &suzgec)> DosyaSecici;

    QLineEdit *Text1;
    QPushButton *Button4, *Button1, *Button3, *Button2;
    QLabel *Label2, *Label3;

private:
    void DugmeleriAc(bool acik);
};

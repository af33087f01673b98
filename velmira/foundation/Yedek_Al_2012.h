#pragma once
#include "Pencere.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Marker file of the program folder: present = back up at the safe exit.
inline const QString kOtomatikYedekIsareti = QStringLiteral("yedek.oto");

// ---- archive work (no windows) ---------------------------------------------

// Name of the archive of a backup taken at `an`: "QDX" + ddMMyyyyHHmmss + ".zip".
QString YedekArsivAdi(const QDateTime &an);
// Whether a file name is that of a backup archive; a new backup never packs one.
bool YedekArsiviMi(const QString &dosyaAdi);
// Packs every file of `klasor`, subfolders included, with paths relative to it,
// into the new file `arsiv`. Returns the empty text, or what went wrong.
QString YedekArsiviYaz(const QString &klasor, const QString &arsiv);
// Unpacks `arsiv` into `klasor`: every entry is checked first, and an entry
// whose path is absolute or climbs out of the folder refuses the whole archive
// before anything is written; the entries are then unpacked beside the folder's
// files and only put in their places once all of them have been read whole.
// Returns the empty text, or what went wrong.
QString YedekArsiviAc(const QString &arsiv, const QString &klasor);

// ---- the safe exit's backup --------------------------------------------------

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

    // Choosers of the backup folder and of the archive to restore. Tests put
    // their own answers here, so that nothing waits for a person.
    static std::function<QString(const QString &baslik)> KlasorSecici;
    static std::function<QString(const QString &baslik, const QString &suzgec)> DosyaSecici;

    QLineEdit *Text1;
    QPushButton *Button4, *Button1, *Button3, *Button2;
    QLabel *Label2, *Label3;

private:
    void DugmeleriAc(bool acik);
};

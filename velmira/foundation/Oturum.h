#pragma once
#include <QObject>
#include <QString>

class ListView;
class QLabel;
class QTimer;
class QWidget;

// The signed-in session as every window sees it: who is signed in, the
// salon's name, and what the main window shares with the windows below it
// (its member list, the reminder check, the hint line). The sign-in and lock
// windows write the user, the main window lends its parts; windows of every
// subsystem read them here and never reach the main window itself.
class Oturum : public QObject {
    Q_OBJECT
  public:
    // The one session of the program (its signals are connected here).
    static Oturum *Bildirici();

    // The signed-in user ("" when no one is signed in).
    static QString Kullanici();
    static void KullaniciYaz(const QString &ad);

    // The salon's name, read at sign-in from parola.db.
    static QString FirmaAdi();
    static void FirmaAdiYaz(const QString &ad);

    // The main window's parts lent to the session. Each is held weakly: once
    // the main window is gone they read as absent (null) again.
    struct AnaPencereParcalari {
        QWidget *pencere = nullptr;
        ListView *uyeListesi = nullptr; // the member list
        QTimer *notDenetimi = nullptr;  // the reminder check started at sign-in
        QLabel *ipucu = nullptr;        // the hint line under the backup bar
    };
    static void AnaPencereyiTanit(const AnaPencereParcalari &parcalar);

    // The main window (owner of the folder dialogs), null while it is not made.
    static QWidget *AnaPencere();
    // The main window's member list, null while the main window is not made.
    static ListView *UyeListesi();
    // A column of the member selected in the main list ("" without one).
    static QString SeciliUye(int sutun);
    // Stops the reminder check of the sign-in, if it has not run yet.
    static void NotDenetiminiDurdur();
    // Writes the main window's hint line (nothing without a main window).
    static void IpucuYaz(const QString &metin);

  signals:
    void kullaniciDegisti(const QString &ad);

  private:
    Oturum() = default;
};

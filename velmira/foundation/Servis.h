#pragma once
#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;
class VeriHatasi;

// Message boxes, Yes/No questions, the modal showing of a window and the
// immediate exit go through here, so that tests can answer a question, read a
// message and observe an exit without a person and without ending the process.
namespace Servis {

enum class Simge { Yok, Bilgi, Uyari, Dur, Soru };
// The button of a question that Enter presses.
enum class Varsayilan { Evet, Hayir };

// A message box; without a title the program's title is the caption.
void Mesaj(const QString &metin, const QString &baslik = {}, Simge simge = Simge::Bilgi);
// A Yes/No question; true for Yes.
bool Soru(const QString &metin, const QString &baslik = {}, Simge simge = Simge::Soru,
          Varsayilan varsayilan = Varsayilan::Evet);
// A failed data operation: the error's number and description.
void VeriHatasiGoster(const VeriHatasi &hata);
// Runs a data operation; a failure is shown and the operation abandoned.
bool Veri(const std::function<void()> &islem);
// The same for an operation that runs again and again by itself (at every
// activation of a window, which each closed message box brings about anew):
// a failure is shown once, and the same failure again stays silent until the
// operation has worked once more. `sonHata` keeps the failure last shown.
bool VeriBirKez(QString &sonHata, const std::function<void()> &islem);

// An edit's outcome: true when it changed a row; otherwise (the row was
// deleted meanwhile, from another list or workstation) the user is told
// "GÜNCELLENECEK KAYIT BULUNAMADI." and no success may be reported.
bool Guncellendi(int degisen);

// Shows a window modally and returns when it has closed.
void ModalGoster(QWidget *pencere);

// Ends the process at once with exit code 0: no window's closing code runs.
void ProgramiSonlandir();

// Opens a web address or a file with the desktop's handler. When the desktop
// has no handler for it, says so and returns false.
bool AdresAc(const QString &adres);
// Starts an outside program without waiting, in the working folder `klasor`
// when one is given. A start that fails returns false and puts the reason
// into `hata`.
bool ProgramBaslat(const QString &program, const QStringList &argumanlar, const QString &klasor = {},
                   QString *hata = nullptr);

// ---- test side -------------------------------------------------------------
struct KayitliMesaj {
    QString metin;
    QString baslik;
    Simge simge;
    bool soruMu;
    Varsayilan varsayilan = Varsayilan::Evet; // a question's Enter button
};

struct TestDurumu {
    bool etkin = false;
    QList<KayitliMesaj> mesajlar;       // every message and question, in order
    QList<bool> cevaplar;               // answers the next questions take, in order
    // Runs for each message and question as it would show, while the code
    // that shows it waits: what it holds at that moment can be read here.
    std::function<void(const KayitliMesaj &)> mesajGosterilirken;
    bool varsayilanCevap = false;       // when `cevaplar` is empty
    bool enterIleCevapla = false;       // when `cevaplar` is empty: the question's Enter button
    int cikisSayisi = 0;                // ProgramiSonlandir calls
    QStringList acilanAdresler;         // AdresAc
    QList<QStringList> baslatilanlar;   // ProgramBaslat: program then arguments
    QStringList baslatmaKlasorleri;     // ProgramBaslat: the working folder of each start
    QString baslatmaHatasi;             // when set, every ProgramBaslat fails with this reason
    QStringList calinanSesler;          // SesCal
    // Sounds, program starts and addresses are recorded and also handed to
    // the real platform, as on a workstation.
    bool gercekPlatform = false;
    QList<qint64> baslatilanSurecler;   // ProgramBaslat on the real platform: process ids
    // Runs in place of the modal loop: drive the window, then close it. Without
    // one, the window is shown and the call returns at once.
    std::function<void(QWidget *)> modalIsleyici;
    QList<QWidget *> modalGosterilenler;
};

// Switches the services to test mode (no dialog blocks, no exit happens).
TestDurumu &Test();
void TestModunaGec();

} // namespace Servis

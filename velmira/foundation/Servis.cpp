/*
 * Routes message boxes, questions, modal windows, program starts, opened addresses and the final
 * exit either to the desktop or to the one TestDurumu that Test() holds. In test mode a call
 * leaves its trace there and takes its result from settings made beforehand, so nothing waits for
 * a person. The data helpers sit on top: Veri and VeriBirKez run a callable, turn a VeriHatasi
 * into a message through Mesaj and report it as false, so callers need to test only a bool.
 */
#include "Servis.h"

#include "Programs.h"
#include "cekirdek/Veritabani.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <unistd.h>

namespace Servis {

// The state is created at the first call and shared by the whole process, so records and queued
// answers stay until someone empties them.
TestDurumu &Test() {
    static TestDurumu d;
    return d;
}

void TestModunaGec() { Test().etkin = true; }

static QString baslikVeya(const QString &baslik) {
    return baslik.isEmpty() ? QCoreApplication::applicationName() : baslik;
}

static QMessageBox::Icon ikon(Simge s) {
    switch (s) {
    case Simge::Bilgi: return QMessageBox::Information;
    case Simge::Uyari: return QMessageBox::Warning;
    case Simge::Dur: return QMessageBox::Critical;
    case Simge::Soru: return QMessageBox::Question;
    case Simge::Yok: break;
    }
    return QMessageBox::NoIcon;
}

void Mesaj(const QString &metin, const QString &baslik, Simge simge) {
    if (Test().etkin) {
        Test().mesajlar.append({metin, baslikVeya(baslik), simge, false, Varsayilan::Evet});
        // The record is appended before the callback runs, so the callback finds the current
        // message as the last entry of the list.
        if (Test().mesajGosterilirken) Test().mesajGosterilirken(Test().mesajlar.constLast());
        return;
    }
    QMessageBox kutu(ikon(simge), baslikVeya(baslik), metin, QMessageBox::Ok, QApplication::activeWindow());
    kutu.exec();
}

bool Soru(const QString &metin, const QString &baslik, Simge simge, Varsayilan varsayilan) {
    if (Test().etkin) {
        Test().mesajlar.append({metin, baslikVeya(baslik), simge, true, varsayilan});
        if (Test().mesajGosterilirken) Test().mesajGosterilirken(Test().mesajlar.constLast());
        // Queued answers go first, then the Enter button, then the fixed answer. With cevaplar
        // holding false and true, the first question gets No, the second Yes, and a third falls
        // through to the settings below.
        if (!Test().cevaplar.isEmpty())
            return Test().cevaplar.takeFirst();
        if (Test().enterIleCevapla)
            return varsayilan == Varsayilan::Evet;
        return Test().varsayilanCevap;
    }
    QMessageBox kutu(ikon(simge), baslikVeya(baslik), metin, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    kutu.setDefaultButton(varsayilan == Varsayilan::Hayir ? QMessageBox::No : QMessageBox::Yes);
    // Anything other than Yes counts as No, including a box closed without a choice.
    return kutu.exec() == QMessageBox::Yes;
}

void VeriHatasiGoster(const VeriHatasi &hata) {
    Mesaj(QStringLiteral("HATA NO: %1\n%2").arg(hata.numara()).arg(hata.aciklama()), QStringLiteral("HATA"),
          Simge::Dur);
}

bool Guncellendi(int degisen) {
    if (degisen > 0)
        return true;
    Mesaj(QStringLiteral("GÜNCELLENECEK KAYIT BULUNAMADI."), QStringLiteral("UYARI"), Simge::Dur);
    return false;
}

// Only VeriHatasi is caught; another exception passes through to the caller. Changes the operation
// made before it failed are not undone here.
bool Veri(const std::function<void()> &islem) {
    try {
        islem();
        return true;
    } catch (const VeriHatasi &h) {
        VeriHatasiGoster(h);
        return false;
    }
}

bool VeriBirKez(QString &sonHata, const std::function<void()> &islem) {
    try {
        islem();
        sonHata.clear();
        return true;
    } catch (const VeriHatasi &h) {
        const QString neden = QString::number(h.numara()) + QLatin1Char(' ') + h.aciklama();
        if (neden != sonHata) {
            // Stored before the message is shown: closing the box can activate the window and run
            // the same operation again, which must already find this failure known.
            sonHata = neden;
            VeriHatasiGoster(h);
        }
        return false;
    }
}

void ModalGoster(QWidget *pencere) {
    if (!pencere) return;
    if (Test().etkin) {
        Test().modalGosterilenler.append(pencere);
        if (Test().modalIsleyici) {
            pencere->show();
            Test().modalIsleyici(pencere);
        } else {
            pencere->show();
        }
        return;
    }
    // Guarded, because a window that deletes itself on closing may be gone when the loop returns.
    QPointer<QWidget> p(pencere);
    p->setWindowModality(Qt::ApplicationModal);
    p->show();
    p->raise();
    p->activateWindow();
    QEventLoop dongu;
    // The loop ends when the window is hidden or destroyed.
    struct Izleyici : QObject {
        QEventLoop *d;
        explicit Izleyici(QEventLoop *e) : d(e) {}
        bool eventFilter(QObject *, QEvent *e) override {
            // Hiding is enough to end the wait, so a window may call hide() instead of close().
            // The filter returns false so that the window still handles its own events.
            if (e->type() == QEvent::Hide) d->quit();
            return false;
        }
    } izleyici(&dongu);
    p->installEventFilter(&izleyici);
    QObject::connect(p, &QObject::destroyed, &dongu, &QEventLoop::quit);
    dongu.exec(QEventLoop::DialogExec);
    // Only a window that was hidden but not deleted is left here; it becomes non-modal again so
    // that a later plain show() does not block the others.
    if (p) {
        p->removeEventFilter(&izleyici);
        p->setWindowModality(Qt::NonModal);
    }
}

void ProgramiSonlandir() {
    if (Test().etkin) {
        ++Test().cikisSayisi;
        return;
    }
    ::_exit(0);
}

bool AdresAc(const QString &adres) {
    if (Test().etkin) {
        Test().acilanAdresler.append(adres);
        if (!Test().gercekPlatform) return true;
    }
    // fromUserInput also accepts a local path or a host name typed without a scheme.
    if (QDesktopServices::openUrl(QUrl::fromUserInput(adres)))
        return true;
    Mesaj(QStringLiteral("%1\n\nADRES AÇILAMADI. BU BİLGİSAYARDA BU ADRESİ AÇACAK BİR PROGRAM TANIMLI DEĞİL.")
              .arg(adres),
          QStringLiteral("UYARI"), Simge::Uyari);
    return false;
}

bool ProgramBaslat(const QString &program, const QStringList &argumanlar, const QString &klasor, QString *hata) {
    if (Test().etkin) {
        Test().baslatilanlar.append(QStringList{program} + argumanlar);
        Test().baslatmaKlasorleri.append(klasor);
        // Checked before gercekPlatform, so a forced failure starts no process even when the real
        // platform is in use.
        if (!Test().baslatmaHatasi.isEmpty()) {
            if (hata)
                *hata = Test().baslatmaHatasi;
            return false;
        }
        if (!Test().gercekPlatform)
            return true;
    }
    qint64 pid = 0;
    if (!rapor::startProgram(program, argumanlar, klasor, hata, &pid))
        return false;
    if (Test().etkin)
        Test().baslatilanSurecler.append(pid);
    return true;
}

} // namespace Servis

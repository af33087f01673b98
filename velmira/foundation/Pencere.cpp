#include "Pencere.h"

#include "Hareket.h"
#include "Servis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <functional>

namespace {

// Waits for a window opened from another to close, once: its first hide that
// the program made (not a minimise), or its deletion.
class KapanisIzleyici : public QObject {
public:
    KapanisIzleyici(QObject *sahip, QWidget *pencere, std::function<void()> kapaninca)
        : QObject(sahip), pencere_(pencere), kapaninca_(std::move(kapaninca)) {
        pencere->installEventFilter(this);
        connect(pencere, &QObject::destroyed, this, &KapanisIzleyici::Kapandi);
    }

protected:
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Hide && !olay->spontaneous())
            Kapandi();
        return false;
    }

private:
    void Kapandi() {
        if (bitti_)
            return;
        bitti_ = true;
        if (pencere_)
            pencere_->removeEventFilter(this);
        deleteLater();
        kapaninca_();
    }

    QPointer<QWidget> pencere_;
    std::function<void()> kapaninca_;
    bool bitti_ = false;
};

} // namespace

// Sees every key press of the program before the control it is meant for and
// hands the function keys that a window registered to that window. One filter
// serves every window; it is installed with the first registered key.
class TusOnizleyici : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::KeyPress || !nesne->isWidgetType())
            return false;
        // The key alone counts: Shift, Ctrl or Alt held with it changes nothing.
        auto *k = static_cast<QKeyEvent *>(olay);
        auto *pencere = qobject_cast<Pencere *>(static_cast<QWidget *>(nesne)->window());
        return pencere && pencere->TusIsle(k->key());
    }
};

Pencere::Pencere(QWidget *ebeveyn) : QDialog(ebeveyn) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void Pencere::VarsayilanDugme(QPushButton *dugme) {
    dugme->setAutoDefault(true);
    dugme->setDefault(true);
}

void Pencere::TusBagla(Qt::Key tus, std::function<void()> islev) {
    static TusOnizleyici *onizleyici = nullptr;
    if (!onizleyici) {
        onizleyici = new TusOnizleyici(qApp);
        qApp->installEventFilter(onizleyici);
    }
    tuslar_.insert(tus, std::move(islev));
}

void Pencere::TusBagla(Qt::Key tus, QAbstractButton *dugme) {
    TusBagla(tus, [d = QPointer<QAbstractButton>(dugme)] {
        if (d && d->isEnabled())
            d->click();
    });
}

bool Pencere::TusIsle(int tus) {
    const auto i = tuslar_.constFind(tus);
    if (i == tuslar_.constEnd())
        return false;
    // A copy: the function may close and delete this window.
    const std::function<void()> islev = i.value();
    islev();
    return true;
}

void Pencere::keyPressEvent(QKeyEvent *olay) {
    // Esc presses the cancel button whatever modifier is held with it.
    if (olay->key() == Qt::Key_Escape) {
        if (iptal_) {
            if (iptal_->isEnabled())
                iptal_->click();
            return;
        }
    }
    QDialog::keyPressEvent(olay);
}

void Pencere::PencereAc(QWidget *pencere) {
    if (!pencere)
        return;
    // Owned by this window: when it is gone first, nothing is activated.
    new KapanisIzleyici(this, pencere, [this] { Etkinlesti(); });
    Servis::ModalGoster(pencere);
}

void Pencere::showEvent(QShowEvent *olay) {
    QDialog::showEvent(olay);
    // Shown by the program (not given back by the desktop after a minimise).
    if (!olay->spontaneous())
        Etkinlesti();
}

void Pencere::closeEvent(QCloseEvent *olay) {
    if (!Kapaniyor()) {
        olay->ignore();
        return;
    }
    if (hareketYaz_)
        HareketKaydet(windowTitle());
    QDialog::closeEvent(olay);
}

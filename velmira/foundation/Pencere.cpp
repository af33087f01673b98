#include "Pencere.h"

#include "Hareket.h"
#include "Servis.h"

#include <QAbstractButton>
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

Pencere::Pencere(QWidget *ebeveyn) : QDialog(ebeveyn) { setAttribute(Qt::WA_DeleteOnClose); }

void Pencere::VarsayilanDugme(QPushButton *dugme) {
    dugme->setAutoDefault(true);
    dugme->setDefault(true);
}

void Pencere::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        if (iptal_) {
            if (iptal_->isEnabled()) iptal_->click();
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
    if (hareketYaz_) HareketKaydet(windowTitle());
    QDialog::closeEvent(olay);
}

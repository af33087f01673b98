#include "Pencere.h"

#include "Hareket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

// Sees every key press of the program before the control it is meant for and
// hands the function keys that a window registered to that window. One filter
// serves every window; it is installed with the first registered key.
class TusOnizleyici : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::KeyPress || !nesne->isWidgetType())
            return false;
        auto *k = static_cast<QKeyEvent *>(olay);
        if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
            return false;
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
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        if (iptal_) {
            if (iptal_->isEnabled())
                iptal_->click();
            return;
        }
    }
    QDialog::keyPressEvent(olay);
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

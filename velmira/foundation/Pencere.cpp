#include "Pencere.h"

#include "Hareket.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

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

void Pencere::closeEvent(QCloseEvent *olay) {
    if (!Kapaniyor()) {
        olay->ignore();
        return;
    }
    if (hareketYaz_) HareketKaydet(windowTitle());
    QDialog::closeEvent(olay);
}

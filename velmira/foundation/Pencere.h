#pragma once
#include <QDialog>
#include <QAbstractButton>
#include <QPointer>

class QPushButton;

// Base of the program's windows: Esc presses the window's cancel button, Enter
// its default button, and closing the window can write an activity-log row with
// the window's caption.
class Pencere : public QDialog {
    Q_OBJECT
public:
    explicit Pencere(QWidget *ebeveyn = nullptr);

    void IptalDugmesi(QAbstractButton *dugme) { iptal_ = dugme; }
    void VarsayilanDugme(QPushButton *dugme);
    void KapanirkenHareketYaz(bool yaz) { hareketYaz_ = yaz; }

protected:
    // Places a control on the window under its design name.
    template <class W> W *Yap(W *w, const char *ad) {
        w->setObjectName(QLatin1String(ad));
        w->setParent(this);
        return w;
    }

    void keyPressEvent(QKeyEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    // Runs when the window closes; returning false keeps it open.
    virtual bool Kapaniyor() { return true; }

private:
    QPointer<QAbstractButton> iptal_;
    bool hareketYaz_ = false;
};

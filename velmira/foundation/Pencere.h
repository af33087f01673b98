#pragma once
#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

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

    // A function key of the window: it reaches the window before the control
    // that holds the focus, so it acts wherever the focus is. With a button,
    // the key presses it while it is enabled.
    void TusBagla(Qt::Key tus, std::function<void()> islev);
    void TusBagla(Qt::Key tus, QAbstractButton *dugme);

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
    friend class TusOnizleyici;
    // Runs the window's function for a key pressed without modifiers.
    bool TusIsle(int tus);

    QPointer<QAbstractButton> iptal_;
    bool hareketYaz_ = false;
    QHash<int, std::function<void()>> tuslar_;
};

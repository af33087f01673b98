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
//
// A window that reloads what it shows whenever it comes back to the front
// overrides Etkinlesti: it runs each time the window is shown and each time a
// window it opened with PencereAc closes. Nothing else activates it: the
// desktop handing the focus back (after a message box, or after the preview
// program of a print) leaves the window as the user left it.
class Pencere : public QDialog {
    Q_OBJECT
  public:
    explicit Pencere(QWidget *ebeveyn = nullptr);

    void IptalDugmesi(QAbstractButton *dugme) { iptal_ = dugme; }
    void VarsayilanDugme(QPushButton *dugme);
    void KapanirkenHareketYaz(bool yaz) { hareketYaz_ = yaz; }

    // Shows `pencere` modally from this window; this window is activated
    // again once it closes (is hidden or deleted).
    void PencereAc(QWidget *pencere);

    // A function key of the window: it reaches the window before the control
    // that holds the focus, so it acts wherever the focus is, also with Shift,
    // Ctrl or Alt held. With a button, the key presses it while it is enabled.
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
    void showEvent(QShowEvent *olay) override;
    // Runs when the window closes; returning false keeps it open.
    virtual bool Kapaniyor() { return true; }
    // The window's activation (see above).
    virtual void Etkinlesti() {}

  private:
    friend class TusOnizleyici;
    // Runs the window's function for a key, whatever modifiers are held.
    bool TusIsle(int tus);

    QPointer<QAbstractButton> iptal_;
    bool hareketYaz_ = false;
    QHash<int, std::function<void()>> tuslar_;
};

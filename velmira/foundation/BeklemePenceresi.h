#pragma once
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// A small window that tells the user what the program is doing while they
// wait: a text and how far the work has come. It stays until it is destroyed.
// During the work it is only repainted, not left to process events, so no
// timer or click of another window runs in the middle of the work (a lock
// may be held then); where no other window exists yet (the start), it may
// process them and stay fully alive.
class BeklemePenceresi : public QWidget {
    Q_OBJECT
public:
    BeklemePenceresi(const QString &baslik, const QString &metin, QWidget *ust = nullptr);

    // Shows the window and lets it be painted. Only where nothing is held:
    // the program's events run.
    void Goster();
    void MetinYaz(const QString &metin);
    // How far the work has come; a total of 0 shows work of unknown length.
    void Ilerleme(qint64 yapilan, qint64 toplam);
    // Paints the window anew, at most twenty times a second.
    void Tazele();
    // Lets the program's events run at each Tazele: only where no other
    // window or timer exists.
    void OlaylariIsle(bool isle) { olaylar_ = isle; }

    QLabel *Metin;
    QProgressBar *Cubuk;
    // Only for waits the user may give up: hidden otherwise. Closing the
    // window then presses it; a wait that cannot be given up keeps its window.
    QPushButton *Vazgec;

protected:
    void closeEvent(QCloseEvent *olay) override;

private:
    QElapsedTimer son_;
    bool olaylar_ = false;
};

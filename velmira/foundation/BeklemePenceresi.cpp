/*
 * The window shows its owner's progress without a thread of its own: each change of text or value
 * goes through Tazele, which limits the painting and either repaints directly or runs events.
 * Goster starts the clock for that limit. Closing depends on the button, whose hidden state marks
 * a wait that must be sat out.
 */
#include "BeklemePenceresi.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

BeklemePenceresi::BeklemePenceresi(const QString &baslik, const QString &metin, QWidget *ust)
    : QWidget(ust, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("BeklemePenceresi"));
    setWindowTitle(baslik);
    setWindowModality(Qt::ApplicationModal);
    Metin = new QLabel(metin, this);
    Metin->setObjectName(QStringLiteral("Metin"));
    Metin->setWordWrap(true);
    Metin->setMinimumWidth(380);
    Cubuk = new QProgressBar(this);
    Cubuk->setObjectName(QStringLiteral("Cubuk"));
    Cubuk->setRange(0, 0);
    // The percent sign goes before the number in Turkish: "%25".
    Cubuk->setFormat(QStringLiteral("%%%p"));
    Vazgec = new QPushButton(QStringLiteral("VAZGEÇ"), this);
    Vazgec->setObjectName(QStringLiteral("Vazgec"));
    Vazgec->hide();
    auto *d = new QVBoxLayout(this);
    d->addWidget(Metin);
    d->addWidget(Cubuk);
    d->addWidget(Vazgec, 0, Qt::AlignRight);
}

void BeklemePenceresi::Goster() {
    // In the middle of the screen, as a message box would be.
    adjustSize();
    // Centring needs the size adjustSize has just set.
    if (QScreen *ekran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    son_.start();
}

void BeklemePenceresi::closeEvent(QCloseEvent *olay) {
    // isHidden reads the button's own state, so it holds even before the window is on screen.
    if (Vazgec->isHidden()) {
        olay->ignore();
        return;
    }
    olay->accept();
    Vazgec->click();
}

void BeklemePenceresi::MetinYaz(const QString &metin) {
    if (Metin->text() == metin) return;
    Metin->setText(metin);
    Tazele();
}

void BeklemePenceresi::Ilerleme(qint64 yapilan, qint64 toplam) {
    // The bar counts in thousandths, whatever the size of the work.
    const int deger = toplam > 0 ? int(std::clamp<qint64>(yapilan * 1000 / toplam, 0, 1000)) : 0;
    // Range 0 to 0 makes Qt draw a busy bar. With a known total, 3 of 8 gives 375 of 1000, shown
    // as %37.
    const int ust = toplam > 0 ? 1000 : 0;
    // Steps below a thousandth change nothing and cost no painting.
    if (Cubuk->maximum() == ust && Cubuk->value() == deger) return;
    Cubuk->setRange(0, ust);
    Cubuk->setValue(deger);
    Tazele();
}

void BeklemePenceresi::Tazele() {
    // A skipped call loses no data: label and bar already hold the new values for the next
    // painting.
    if (son_.isValid() && son_.elapsed() < 50) return;
    son_.restart();
    // Clicks and keys stay queued here, so no user action starts in the middle of the work.
    if (olaylar_) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    else repaint();
}

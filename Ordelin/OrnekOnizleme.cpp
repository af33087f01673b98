#include "OrnekOnizleme.h"

#include <SayfaGorunumu.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
rapor::PreparedReport Hazirla(const rapor::Report &rapor) {
    rapor::PrepareOptions secenekler;
    secenekler.sampleRows = OrnekOnizleme::kOrnekSatir;
    return rapor::prepare(rapor, secenekler);
}
} // namespace

OrnekOnizleme::OrnekOnizleme(const rapor::Report &rapor, const QString &dosyaAdi, QWidget *ust)
    : QDialog(ust), hazir_(Hazirla(rapor)) {
    setObjectName(QStringLiteral("OrnekOnizleme"));
    setWindowTitle(QStringLiteral("ÖNİZLEME - %1 (örnek satırlarla)").arg(dosyaAdi));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *dizi = new QVBoxLayout(this);
    gorunum_ = new SayfaGorunumu;
    gorunum_->RaporAyarla(&hazir_);
    kaydirma_ = SayfaGorunumu::Masa(gorunum_, this);
    dizi->addWidget(kaydirma_);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Close, this);
    dugmeler->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat"));
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dizi->addWidget(dugmeler);
    resize(900, 1000);
}

void OrnekOnizleme::resizeEvent(QResizeEvent *olay) {
    QDialog::resizeEvent(olay);
    Sigdir();
}

void OrnekOnizleme::showEvent(QShowEvent *olay) {
    QDialog::showEvent(olay);
    Sigdir();
}

// The pages fill the width of the window; the layout is brought up to date
// first, since a window sized before it is shown still has the old one.
void OrnekOnizleme::Sigdir() {
    layout()->activate();
    // A few pixels to spare, so that rounding never brings up a sideways scroll bar.
    gorunum_->YakinlikAyarla(gorunum_->GenislikYakinligi(
        kaydirma_->viewport()->width() - kaydirma_->verticalScrollBar()->sizeHint().width() - 4));
}

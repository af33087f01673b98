/*
 * Stacks a prepared report's pages in one tall widget and paints those that meet the exposed area.
 * A new report or zoom first rebuilds the table of page tops, then resizes the widget to
 * `sizeHint()`; page lookup, page rectangles and painting all read that table. The report is held
 * by a plain pointer, so it must outlive its use here, and a change in its pages needs another
 * `RaporAyarla` call.
 */
#include "SayfaGorunumu.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

namespace {
constexpr int kAralik = 14; // desk between pages, in pixels
const QColor kMasa(0x80, 0x80, 0x80);
} // namespace

QScrollArea *SayfaGorunumu::Masa(SayfaGorunumu *gorunum, QWidget *ust) {
    auto *alan = new QScrollArea(ust);
    alan->setBackgroundRole(QPalette::Dark);
    QPalette masa = alan->palette();
    masa.setColor(QPalette::Dark, kMasa);
    alan->setPalette(masa);
    alan->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    alan->setWidget(gorunum);
    // The view sets its own size from report and zoom; a resizable area would stretch it to the
    // viewport instead.
    alan->setWidgetResizable(false);
    return alan;
}

SayfaGorunumu::SayfaGorunumu(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("SayfaGorunumu"));
    // Qt no longer clears the background, so `paintEvent` has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SayfaGorunumu::RaporAyarla(const rapor::PreparedReport *rapor) {
    rapor_ = rapor;
    isaretliSayfa_ = -1;
    // The marked item belongs to the previous report, so its pointer must not survive the switch.
    isaretliOge_ = nullptr;
    SayfalariYerlestir();
    resize(sizeHint());
    updateGeometry();
    update();
}

void SayfaGorunumu::YakinlikAyarla(double yakinlik) {
    yakinlik_ = std::clamp(yakinlik, 0.1, 8.0);
    SayfalariYerlestir();
    resize(sizeHint());
    updateGeometry();
    update();
}

double SayfaGorunumu::MmBasinaNokta() const {
    return yakinlik_ * logicalDpiX() / 25.4;
}

double SayfaGorunumu::GenislikYakinligi(int genislik) const {
    // A4 width is the least assumed, so narrower pages do not raise the zoom. At 96 dpi a width of
    // 822 leaves 794 pixels after both margins, giving a zoom of about 1.
    double enGenis = 210;
    if (rapor_)
        for (const auto &s : rapor_->pages)
            enGenis = std::max(enGenis, s.size.width());
    return std::max(0.1, double(genislik - 2 * kAralik) / (enGenis * logicalDpiX() / 25.4));
}

double SayfaGorunumu::SayfaYakinligi(const QSize &alan) const {
    double yukseklik = 297;
    if (rapor_ && !rapor_->pages.empty())
        yukseklik = rapor_->pages.front().size.height();
    const double dikey = double(alan.height() - 2 * kAralik) / (yukseklik * logicalDpiY() / 25.4);
    return std::max(0.1, std::min(GenislikYakinligi(alan.width()), dikey));
}

void SayfaGorunumu::SayfalariYerlestir() {
    sayfaUstleri_.clear();
    if (!rapor_)
        return;
    const double k = MmBasinaNokta();
    int y = kAralik;
    for (const auto &s : rapor_->pages) {
        // Two A4 pages at 96 dpi and zoom 1 are 1123 pixels high each, giving 14, 1151 and the end
        // mark 2288. `sizeHint` must round in the same way to reach the same height.
        sayfaUstleri_.push_back(y);
        y += qRound(s.size.height() * k) + kAralik;
    }
    sayfaUstleri_.push_back(y);
}

QRect SayfaGorunumu::SayfaAlani(int sayfa) const {
    if (!rapor_ || sayfa < 0 || sayfa >= int(rapor_->pages.size()))
        return {};
    const double k = MmBasinaNokta();
    const QSizeF mm = rapor_->pages[sayfa].size;
    const int w = qRound(mm.width() * k), h = qRound(mm.height() * k);
    return QRect(std::max(kAralik, (width() - w) / 2), sayfaUstleri_[sayfa], w, h);
}

QPoint SayfaGorunumu::Nokta(int sayfa, const QPointF &mm) const {
    const QRect r = SayfaAlani(sayfa);
    return r.topLeft() + QPoint(qRound(mm.x() * MmBasinaNokta()), qRound(mm.y() * MmBasinaNokta()));
}

int SayfaGorunumu::SayfaNo(int y) const {
    if (!rapor_ || rapor_->pages.empty())
        return 0;
    // The page whose area, with the desk under it, holds y: the last page
    // that starts at or above y.
    const auto sonraki = std::upper_bound(sayfaUstleri_.begin() + 1, sayfaUstleri_.end() - 1, y);
    return int(sonraki - sayfaUstleri_.begin()) - 1;
}

void SayfaGorunumu::Isaretle(int sayfa, const rapor::Item *oge) {
    isaretliSayfa_ = sayfa;
    isaretliOge_ = oge;
    update();
}

QSize SayfaGorunumu::sizeHint() const {
    if (!rapor_)
        return {400, 300};
    const double k = MmBasinaNokta();
    int w = 0, h = kAralik;
    for (const auto &s : rapor_->pages) {
        w = std::max(w, qRound(s.size.width() * k));
        h += qRound(s.size.height() * k) + kAralik;
    }
    return {w + 2 * kAralik, h};
}

void SayfaGorunumu::paintEvent(QPaintEvent *olay) {
    QPainter p(this);
    p.fillRect(olay->rect(), kMasa);
    if (!rapor_)
        return;
    const double dpi = yakinlik_ * logicalDpiX();
    for (int i = std::max(0, SayfaNo(olay->rect().top()) - 1); i < int(rapor_->pages.size()); ++i) {
        const QRect r = SayfaAlani(i);
        if (r.top() > olay->rect().bottom())
            break;
        // The extra 4 pixels take in the shadow, which reaches 3 pixels past the page.
        if (!r.adjusted(0, 0, 4, 4).intersects(olay->rect()))
            continue;
        p.fillRect(r.translated(3, 3), QColor(0x50, 0x50, 0x50));
        p.fillRect(r, Qt::white);
        p.save();
        p.setClipRect(r.intersected(olay->rect()));
        rapor::renderPage(*rapor_, i, p, dpi, r.topLeft(), i == isaretliSayfa_ ? isaretliOge_ : nullptr);
        p.restore();
    }
}

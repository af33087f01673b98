/*
 * Lays the document's template out as pages, paints the design marks over them and turns mouse and
 * arrow keys into selection, moving and resizing. Yenile fills duzen_, which painting, hit testing
 * and the handles all read, so it has to run after each change to the template. A press fills
 * surukleme_ with the objects and their old geometry, each move writes new geometry straight into
 * them, and the release hands the list to the document as one undo step. Positions pass through
 * three measures: widget pixels, millimetres on the page and millimetres within the band.
 */
#include "TasarimAlani.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

using Ordelin::GeometriDegisimi;

namespace {

constexpr double kTutamac = 7;     // handle size, pixels
constexpr double kYakalama = 4;    // how near a click must come to a thin object or a handle
constexpr int kSuruklemeEsigi = 3; // pixels a click may wander before it is a drag
constexpr int kBantAdiPayi = 90;   // desk beside the page for the bands' names

const QColor kCerceve(0x7F, 0x9F, 0xBF);
const QColor kSecim(0x1E, 0x64, 0xC8);

// Bands can be selected as well, but they are not Placed. This has to be asked before a selected
// object is cast to Placed.
bool Yerlesik(const rapor::Object *o) {
    return dynamic_cast<const rapor::Placed *>(o) != nullptr;
}

// Distance from a point to a line segment, not to the endless line through it. For the segment
// (0,0)-(10,0) and the point (13,4), t is 130 / 100 = 1.3, is cut to 1, and the distance to (10,0)
// is 5. A segment without length has t = 0 and is measured as a point.
double UzaklikDogruya(const QPointF &p, const QLineF &d) {
    const QPointF v = d.p2() - d.p1();
    const double uzunluk2 = v.x() * v.x() + v.y() * v.y();
    double t = uzunluk2 > 0 ? QPointF::dotProduct(p - d.p1(), v) / uzunluk2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return QLineF(p, d.p1() + t * v).length();
}

} // namespace

TasarimAlani::TasarimAlani(QWidget *ust) : SayfaGorunumu(ust) {
    setObjectName(QStringLiteral("TasarimAlani"));
    // The arrow keys reach keyPressEvent only while this widget has the focus.
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button down too, for the cursor shape over the handles.
    setMouseTracking(true);
}

QSize TasarimAlani::sizeHint() const {
    // The margin counts for both sides, so the hint is 180 pixels wider than that of the page
    // view.
    return SayfaGorunumu::sizeHint() + QSize(2 * kBantAdiPayi, 0);
}

void TasarimAlani::BelgeAyarla(Ordelin::Belge *belge) {
    belge_ = belge;
    // The old pointers belong to the previous document and must be gone before Yenile asks the new
    // one about its selection.
    secili_.clear();
    islem_ = Islem::Yok;
    Yenile();
    // Sent even when nothing was selected before, since the document behind the selection has
    // changed.
    emit SecimDegisti();
}

void TasarimAlani::Yenile() {
    if (belge_) {
        duzen_ = rapor::layoutDesign(belge_->Rapor());
        // An object that an undo took out of the template is no longer selected.
        const auto once = secili_.size();
        // Done before the view and the listeners are told, so that they find only objects still in
        // the template.
        std::erase_if(secili_, [this](rapor::Object *o) { return !belge_->Iceriyor(o); });
        // The view gets a pointer to a member of this widget, so it stays valid when the next
        // layout is assigned to duzen_.
        RaporAyarla(&duzen_.report);
        if (secili_.size() != once)
            emit SecimDegisti();
    } else {
        duzen_ = {};
        RaporAyarla(nullptr);
    }
}

void TasarimAlani::Sec(const std::vector<rapor::Object *> &nesneler) {
    // A listener that answers SecimDegisti by setting the same selection ends here instead of
    // going round in a circle. The order counts: the same objects in another order are a new
    // selection.
    if (nesneler == secili_)
        return;
    secili_ = nesneler;
    update();
    emit SecimDegisti();
}

// Gives the page and the rectangle in page millimetres of a band or of an object in a band. An
// object's position is measured from its band: a band at (10,30) with an object at left 5, top 2
// gives (15,32). When it returns false, neither output has been written.
bool TasarimAlani::NesneAlani(const rapor::Object *nesne, int *sayfa, QRectF *alan) const {
    if (!nesne)
        return false;
    for (const auto &b : duzen_.bands) {
        if (b.band == nesne) {
            *sayfa = b.page;
            *alan = b.rect;
            return true;
        }
        if (b.band == nesne->parent()) {
            const auto *p = static_cast<const rapor::Placed *>(nesne);
            *sayfa = b.page;
            *alan = QRectF(b.rect.x() + p->left, b.rect.y() + p->top, p->width, p->height);
            return true;
        }
    }
    return false;
}

QPoint TasarimAlani::NesneNoktasi(const rapor::Object *nesne, const QPointF &mm) const {
    int sayfa = 0;
    QRectF alan;
    // An object that is not in the layout gives the point (0,0), which cannot be told from a real
    // one.
    if (!NesneAlani(nesne, &sayfa, &alan))
        return {};
    return Piksel(sayfa, QRectF(alan.topLeft() + mm, QSizeF())).topLeft().toPoint();
}

// Only the height of the point is used, so a place on the desk beside a page still belongs to that
// page. Gives -1 when there is no such page.
int TasarimAlani::SayfaBul(const QPoint &p) const {
    const int sayfa = SayfaNo(p.y());
    return SayfaAlani(sayfa).isNull() ? -1 : sayfa;
}

// Pixels to page millimetres, the inverse of Piksel. With 4 pixels to the millimetre and the page
// at (100,20), the point (140,60) is (10,10). Points left of or above the page come out negative.
QPointF TasarimAlani::Mm(int sayfa, const QPoint &p) const {
    const QRect r = SayfaAlani(sayfa);
    return QPointF(p - r.topLeft()) / MmBasinaNokta();
}

QRectF TasarimAlani::Piksel(int sayfa, const QRectF &mm) const {
    const double k = MmBasinaNokta();
    const QPointF kose = SayfaAlani(sayfa).topLeft();
    return QRectF(kose.x() + mm.x() * k, kose.y() + mm.y() * k, mm.width() * k, mm.height() * k);
}

// Looks through the objects of all bands on the page before any band, so an object that reaches
// beyond its band is still found there. Returns null when neither is hit.
rapor::Object *TasarimAlani::NesneBul(int sayfa, const QPointF &mm) const {
    // The tolerance is fixed on the screen, so in millimetres it shrinks with zoom: at 8 pixels to
    // the millimetre it is 0.5.
    const double pay = kYakalama / MmBasinaNokta();
    // The object drawn last lies on top.
    for (auto b = duzen_.bands.rbegin(); b != duzen_.bands.rend(); ++b) {
        if (b->page != sayfa)
            continue;
        const auto &cocuklar = b->band->children();
        for (auto c = cocuklar.rbegin(); c != cocuklar.rend(); ++c) {
            const auto *p = static_cast<const rapor::Placed *>(c->get());
            const QRectF r(b->rect.x() + p->left, b->rect.y() + p->top, p->width, p->height);
            // A line is hit only near its stroke, not anywhere in the box around it. Its corners
            // are not put in order, since the sign of width and height gives its direction.
            const bool vurdu = p->type() == rapor::ObjectType::Line
                                   ? UzaklikDogruya(mm, QLineF(r.topLeft(), r.bottomRight())) <= pay
                                   : r.normalized().adjusted(-pay, -pay, pay, pay).contains(mm);
            if (vurdu)
                return c->get();
        }
    }
    // The top edge belongs to the band and the bottom edge does not, so of two touching bands the
    // lower one gets the shared edge. The sideways position is not tested, which lets a click on a
    // band's name beside the page select it.
    for (const auto &b : duzen_.bands)
        if (b.page == sayfa && mm.y() >= b.rect.top() && mm.y() < b.rect.bottom())
            return const_cast<rapor::Band *>(b.band);
    return nullptr;
}

// Null for no selection, for several objects and for a single band; handles exist only when this
// gives an object.
rapor::Placed *TasarimAlani::TekSecili() const {
    return secili_.size() == 1 ? dynamic_cast<rapor::Placed *>(secili_.front()) : nullptr;
}

// The handles in widget pixels. Their order is a contract: Boyutla and the cursor in
// mouseMoveEvent read the index. A line has two, 0 at its start and 1 at its end.
std::vector<QPointF> TasarimAlani::Tutamaclar() const {
    const rapor::Placed *p = TekSecili();
    int sayfa = 0;
    QRectF mm;
    if (!p || !NesneAlani(p, &sayfa, &mm))
        return {};
    const QRectF r = Piksel(sayfa, mm);
    if (p->type() == rapor::ObjectType::Line)
        return {r.topLeft(), r.bottomRight()};
    const double x[] = {r.left(), r.center().x(), r.right()};
    const double y[] = {r.top(), r.center().y(), r.bottom()};
    // Clockwise from the top-left corner.
    return {{x[0], y[0]}, {x[1], y[0]}, {x[2], y[0]}, {x[2], y[1]},
            {x[2], y[2]}, {x[1], y[2]}, {x[0], y[2]}, {x[0], y[1]}};
}

int TasarimAlani::TutamacBul(const QPoint &p) const {
    const auto t = Tutamaclar();
    // A handle is hit within 7 / 2 + 1 = 4.5 pixels on each axis. Where the handles of a tiny
    // object overlap, the lowest index wins.
    for (int i = 0; i < int(t.size()); ++i)
        if (std::abs(t[i].x() - p.x()) <= kTutamac / 2 + 1 && std::abs(t[i].y() - p.y()) <= kTutamac / 2 + 1)
            return i;
    return -1;
}

void TasarimAlani::paintEvent(QPaintEvent *olay) {
    SayfaGorunumu::paintEvent(olay);
    if (!belge_)
        return;
    // Made after the base class has painted, since two painters cannot be active on one widget; it
    // also puts these marks over the page.
    QPainter p(this);
    QFont yazi = font();
    yazi.setPointSizeF(7);
    p.setFont(yazi);
    // The margins, and each band's extent and name.
    const auto sayfalar = belge_->Rapor().pages();
    // Laid-out pages and template pages are matched by index, so the loop stops at the shorter
    // list.
    for (int i = 0; i < int(duzen_.report.pages.size()) && i < int(sayfalar.size()); ++i) {
        const rapor::Page &tasarim = *sayfalar[i];
        const QSizeF boyut = duzen_.report.pages[i].size;
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1, Qt::DotLine));
        p.drawRect(Piksel(i, QRectF(tasarim.leftMargin, tasarim.topMargin,
                                    boyut.width() - tasarim.leftMargin - tasarim.rightMargin,
                                    boyut.height() - tasarim.topMargin - tasarim.bottomMargin)));
    }
    // A band's name stands on the desk left of the page, level with its top.
    for (const auto &b : duzen_.bands) {
        const QRectF r = Piksel(b.page, b.rect);
        p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1, Qt::DashLine));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        const QString ad = b.band->name.isEmpty() ? rapor::bandTypeName(b.band->bandType) : b.band->name;
        const double sag = SayfaAlani(b.page).left() - 3;
        // Only the size of this rectangle is used: the name's box is set so that it ends 3 pixels
        // left of the page.
        const QRectF kutu = p.fontMetrics().boundingRect(ad).adjusted(-3, -1, 3, 1);
        const QRectF yer(sag - kutu.width(), r.top(), kutu.width(), kutu.height());
        const bool secili = std::find(secili_.begin(), secili_.end(), b.band) != secili_.end();
        p.fillRect(yer, secili ? kSecim : QColor(0xE4, 0xEA, 0xF2));
        p.setPen(secili ? QColor(Qt::white) : QColor(0x33, 0x44, 0x55));
        p.drawText(yer, Qt::AlignCenter, ad);
    }
    // Every object's frame, then the selection over them.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &b : duzen_.bands)
        for (const auto &c : b.band->children()) {
            int sayfa = 0;
            QRectF mm;
            if (c->type() == rapor::ObjectType::Line || !NesneAlani(c.get(), &sayfa, &mm))
                continue;
            p.setPen(QPen(kCerceve, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(Piksel(sayfa, mm).normalized());
        }
    for (const rapor::Object *o : secili_) {
        int sayfa = 0;
        QRectF mm;
        if (!NesneAlani(o, &sayfa, &mm))
            continue;
        const QRectF r = Piksel(sayfa, mm);
        p.setPen(QPen(kSecim, o->type() == rapor::ObjectType::Band ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        if (o->type() == rapor::ObjectType::Line)
            p.drawLine(r.topLeft(), r.bottomRight());
        else
            p.drawRect(r.normalized());
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(kSecim);
    // Painted last, so nothing covers the handles.
    for (const QPointF &t : Tutamaclar())
        p.drawRect(QRectF(t.x() - kTutamac / 2, t.y() - kTutamac / 2, kTutamac, kTutamac));
}

void TasarimAlani::mousePressEvent(QMouseEvent *olay) {
    if (!belge_ || olay->button() != Qt::LeftButton) {
        SayfaGorunumu::mousePressEvent(olay);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint nokta = olay->position().toPoint();
    basNokta_ = nokta;
    basladi_ = false;
    surukleme_.clear();
    // Handles are tried before objects: they reach beyond the object's edge and would otherwise
    // give way to a neighbour lying there.
    tutamac_ = TutamacBul(nokta);
    if (tutamac_ >= 0) {
        rapor::Placed *p = TekSecili();
        int sayfa = 0;
        QRectF mm;
        NesneAlani(p, &sayfa, &mm);
        basSayfa_ = sayfa;
        basMm_ = Mm(sayfa, nokta);
        // Old and new geometry start out equal; only a real drag makes them differ.
        surukleme_.push_back({p, Ordelin::Geometri(*p), Ordelin::Geometri(*p)});
        islem_ = Islem::Boyutlama;
        return;
    }
    basSayfa_ = SayfaBul(nokta);
    rapor::Object *vurulan = basSayfa_ < 0 ? nullptr : NesneBul(basSayfa_, Mm(basSayfa_, nokta));
    // With A and B selected, a click on A keeps both so that they can be dragged together, Ctrl
    // and A leaves B, and a click on C selects C alone. Empty space clears the selection, with
    // Ctrl as well.
    std::vector<rapor::Object *> secim = secili_;
    const bool ekle = olay->modifiers() & Qt::ControlModifier;
    const bool seciliydi = std::find(secim.begin(), secim.end(), vurulan) != secim.end();
    if (!vurulan)
        secim.clear();
    else if (ekle && seciliydi)
        std::erase(secim, vurulan);
    else if (ekle)
        secim.push_back(vurulan);
    else if (!seciliydi)
        secim = {vurulan};
    Sec(secim);
    islem_ = Islem::Yok;
    // A Ctrl click that has just taken the object out of the selection must not start a drag, and
    // neither does a band.
    if (vurulan && Yerlesik(vurulan) && std::find(secim.begin(), secim.end(), vurulan) != secim.end()) {
        basMm_ = Mm(basSayfa_, nokta);
        // The object under the pointer leads; the others keep their distance to it.
        surukleme_.push_back({static_cast<rapor::Placed *>(vurulan), {}, {}});
        for (rapor::Object *o : secim)
            if (o != vurulan && Yerlesik(o))
                surukleme_.push_back({static_cast<rapor::Placed *>(o), {}, {}});
        for (auto &g : surukleme_)
            g.eski = g.yeni = Ordelin::Geometri(*g.nesne);
        islem_ = Islem::Tasima;
    }
}

void TasarimAlani::mouseMoveEvent(QMouseEvent *olay) {
    const QPoint nokta = olay->position().toPoint();
    if (islem_ == Islem::Yok) {
        // The pointer tells what a press would do there.
        const int t = TutamacBul(nokta);
        // Handles 0 and 4 lie on one diagonal, 2 and 6 on the other, 1 and 5 on the top and bottom
        // edges, 3 and 7 on the sides; the remainder by 4 picks the arrow.
        Qt::CursorShape imlec = Qt::ArrowCursor;
        if (t >= 0 && TekSecili() && TekSecili()->type() == rapor::ObjectType::Line)
            imlec = Qt::CrossCursor;
        else if (t >= 0)
            imlec = t % 4 == 0   ? Qt::SizeFDiagCursor
                    : t % 4 == 2 ? Qt::SizeBDiagCursor
                    : t % 4 == 1 ? Qt::SizeVerCursor
                                 : Qt::SizeHorCursor;
        setCursor(imlec);
        return;
    }
    // A shift of (1,1) adds up to 2 and is still a click; (2,1) makes 3 and starts the drag. Once
    // started it stays a drag, even when the pointer comes back to where it began.
    if (!basladi_ && (nokta - basNokta_).manhattanLength() < kSuruklemeEsigi)
        return;
    basladi_ = true;
    // Holding Alt turns the grid off.
    const bool izgara = !(olay->modifiers() & Qt::AltModifier);
    // The page of the press is used throughout, so the measure does not jump when the pointer
    // crosses to another page.
    if (islem_ == Islem::Tasima)
        Surukle(Mm(basSayfa_, nokta), izgara);
    else
        Boyutla(Mm(basSayfa_, nokta), izgara);
    // Written without an undo step. The new geometry is worked out from the old one each time, so
    // rounding does not add up over many moves.
    for (const auto &g : surukleme_)
        Ordelin::GeometriYaz(*g.nesne, g.yeni);
    Yenile();
}

// Only the leading object is put on the grid; the others get the same shift. If it goes from x =
// 10.3 to 12.3 and the grid makes that 12.5, the shift is 2.2, and another object at 20.4 goes to
// 22.6.
void TasarimAlani::Surukle(const QPointF &mm, bool izgara) {
    const QPointF fark = mm - basMm_;
    const QRectF &onde = surukleme_.front().eski;
    double x = onde.x() + fark.x(), y = onde.y() + fark.y();
    if (izgara) {
        x = Ordelin::Izgaraya(x);
        y = Ordelin::Izgaraya(y);
    }
    const QPointF kayma(x - onde.x(), y - onde.y());
    for (auto &g : surukleme_)
        g.yeni = g.eski.translated(kayma);
}

void TasarimAlani::Boyutla(const QPointF &mm, bool izgara) {
    GeometriDegisimi &g = surukleme_.front();
    int sayfa = 0;
    QRectF bant;
    NesneAlani(g.nesne->parent(), &sayfa, &bant);
    // The pointer in the band's own measure, where the object's position is.
    QPointF n = mm - bant.topLeft();
    if (izgara)
        n = QPointF(Ordelin::Izgaraya(n.x()), Ordelin::Izgaraya(n.y()));
    const QRectF e = g.eski;
    if (g.nesne->type() == rapor::ObjectType::Line) {
        // The end that is not held stays in place, and width and height may turn negative. For a
        // line from (0,0) to (10,5), pulling the start to (12,2) stores width -2 and height 3,
        // which keeps its direction.
        const QPointF bas = e.topLeft(), son = e.topLeft() + QPointF(e.width(), e.height());
        const QPointF a = tutamac_ == 0 ? n : bas, b = tutamac_ == 0 ? son : n;
        g.yeni = QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
        return;
    }
    double sol = e.left(), ust = e.top(), sag = e.right(), alt = e.bottom();
    // Handles clockwise from the top-left: which edges each one moves.
    const bool solKenar = tutamac_ == 0 || tutamac_ == 6 || tutamac_ == 7;
    const bool sagKenar = tutamac_ == 2 || tutamac_ == 3 || tutamac_ == 4;
    const bool ustKenar = tutamac_ == 0 || tutamac_ == 1 || tutamac_ == 2;
    const bool altKenar = tutamac_ == 4 || tutamac_ == 5 || tutamac_ == 6;
    // An edge stops at the opposite one instead of passing it: with left 10, right 30 and the
    // pointer at 35, the left edge stops at 30 and the width is 0. The rectangle never turns over.
    if (solKenar)
        sol = std::min(n.x(), sag);
    if (sagKenar)
        sag = std::max(n.x(), sol);
    if (ustKenar)
        ust = std::min(n.y(), alt);
    if (altKenar)
        alt = std::max(n.y(), ust);
    g.yeni = QRectF(QPointF(sol, ust), QPointF(sag, alt));
}

void TasarimAlani::mouseReleaseEvent(QMouseEvent *olay) {
    if (islem_ == Islem::Yok || olay->button() != Qt::LeftButton) {
        SayfaGorunumu::mouseReleaseEvent(olay);
        return;
    }
    const Islem islem = islem_;
    // Cleared before the document is called, so that whatever answers the change finds no drag
    // under way.
    islem_ = Islem::Yok;
    // A plain click has written no geometry, so it leaves no undo step.
    if (!basladi_)
        return;
    // The objects already stand where the drag left them; the undo step
    // remembers where they came from.
    belge_->GeometriDegistir(surukleme_,
                             islem == Islem::Tasima ? QStringLiteral("Taşı") : QStringLiteral("Boyutlandır"));
    surukleme_.clear();
}

void TasarimAlani::keyPressEvent(QKeyEvent *olay) {
    QPointF yon;
    switch (olay->key()) {
    case Qt::Key_Left:
        yon = {-1, 0};
        break;
    case Qt::Key_Right:
        yon = {1, 0};
        break;
    case Qt::Key_Up:
        yon = {0, -1};
        break;
    case Qt::Key_Down:
        yon = {0, 1};
        break;
    default:
        SayfaGorunumu::keyPressEvent(olay);
        return;
    }
    // A running drag sets the geometry from its own starting values and would overwrite a step
    // made with the keys.
    if (!belge_ || islem_ != Islem::Yok)
        return;
    // Millimetres for one key press: 0.1, or 1 with Shift. The grid is not used here.
    const double adim = (olay->modifiers() & Qt::ShiftModifier) ? 1.0 : 0.1;
    // All selected objects go into one list, so one key press is one undo step for the group.
    // Bands are passed over.
    std::vector<GeometriDegisimi> d;
    for (rapor::Object *o : secili_)
        if (auto *p = dynamic_cast<rapor::Placed *>(o)) {
            const QRectF r = Ordelin::Geometri(*p);
            d.push_back({p, r, r.translated(yon * adim)});
        }
    if (!d.empty())
        belge_->GeometriDegistir(d, QStringLiteral("Taşı"));
    olay->accept();
}

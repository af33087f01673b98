/*
 * Turns a left double-click on a list's viewport into a call with the row under the pointer,
 * through an event filter owned by the list.
 */
#include "ListeCiftTiklama.h"

#include "ListView.h"

#include <QMouseEvent>

namespace {

class CiftTiklamaSuzgeci : public QObject {
  public:
    CiftTiklamaSuzgeci(ListView *liste, std::function<void(int)> islev)
        : QObject(liste), liste_(liste), islev_(std::move(islev)) {}

    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *fare = static_cast<QMouseEvent *>(olay);
        if (fare->button() != Qt::LeftButton)
            return false;
        // A copy: the function may close the window the list is on.
        const auto islev = islev_;
        // The filter sits on the viewport, so the position is already in viewport coordinates.
        islev(liste_->SatirAt(fare->position().toPoint()));
        // Consumes the event: the viewport's own double-click handling does not run.
        return true;
    }

  private:
    ListView *liste_;
    std::function<void(int)> islev_;
};

} // namespace

void CiftTiklamaBagla(ListView *liste, std::function<void(int satir)> islev) {
    liste->viewport()->installEventFilter(new CiftTiklamaSuzgeci(liste, std::move(islev)));
}

#pragma once
#include <QPointer>
#include <QWidget>
#include <typeinfo>

// Holds each window's single instance. Touching a window that is not loaded
// creates it (its constructor is its load event) and keeps it hidden until it
// is shown; closing a window deletes it, so the next touch loads it anew.
namespace Pencereler {

QPointer<QWidget> &Yuva(const std::type_info &tur);
// Deletes every loaded window (tests start each case from nothing).
void HepsiniKaldir();

template <class T> T *Pencere() {
    QPointer<QWidget> &y = Yuva(typeid(T));
    if (!y) {
        T *p = new T();
        p->setAttribute(Qt::WA_DeleteOnClose);
        y = p;
    }
    return static_cast<T *>(y.data());
}

template <class T> bool YukluMu() { return !Yuva(typeid(T)).isNull(); }

template <class T> T *VarsaPencere() { return static_cast<T *>(Yuva(typeid(T)).data()); }

} // namespace Pencereler

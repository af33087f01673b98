#pragma once
#include <QtGlobal>

#include <algorithm>
#include <functional>

// Runs `is(ilk, son)` over the ranges that split [0, adet) into pieces of at
// least `enAzParca` items, on up to four threads (the calling one among them),
// and returns when every piece is done. A job too small to split runs on the
// calling thread alone. The pieces must touch nothing in common but what they
// only read; an exception thrown by a piece is thrown again here once all are
// done.
void Parcala(qsizetype adet, qsizetype enAzParca, const std::function<void(qsizetype, qsizetype)> &is);

// Sorts [ilk, son) by `once` (a strict order): pieces sorted on threads of
// their own, then merged. Not stable: give `once` a tie-break where the order
// of equal items matters.
template <class Yineleyici, class Once> void ParalelSirala(Yineleyici ilk, Yineleyici son, Once once) {
    const qsizetype n = son - ilk;
    constexpr qsizetype kParca = 4, kEnAz = 16384;
    if (n < 2 * kEnAz) {
        std::sort(ilk, son, once);
        return;
    }
    const auto sinir = [&](qsizetype k) { return ilk + n * k / kParca; };
    Parcala(kParca, 1, [&](qsizetype a, qsizetype b) {
        for (qsizetype k = a; k < b; ++k) std::sort(sinir(k), sinir(k + 1), once);
    });
    std::inplace_merge(sinir(0), sinir(1), sinir(2), once);
    std::inplace_merge(sinir(2), sinir(3), sinir(4), once);
    std::inplace_merge(sinir(0), sinir(2), sinir(4), once);
}

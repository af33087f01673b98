#pragma once
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Runs `is(ilk, son)` over the ranges that split [0, adet) into pieces of at
// least `enAzParca` items, on up to four threads (the calling one among them),
// and returns when every piece is done. A job too small to split runs on the
// calling thread alone. The pieces must touch nothing in common but what they
// only read; an exception thrown by a piece is thrown again here once all are
// done.
void Parcala(qsizetype adet, qsizetype enAzParca, const std::function<void(qsizetype, qsizetype)> &is);

// Parcala for pieces that each make a result: `is(ilk, son)` returns its
// piece's result, and the results come back in the pieces' order (the order
// of [0, adet)).
template <class Sonuc, class Is> std::vector<Sonuc> ParcalaTopla(qsizetype adet, qsizetype enAzParca, Is is) {
    std::vector<std::pair<qsizetype, Sonuc>> parcalar;
    std::mutex kilit;
    Parcala(adet, enAzParca, [&](qsizetype ilk, qsizetype son) {
        Sonuc s = is(ilk, son);
        const std::lock_guard<std::mutex> k(kilit);
        parcalar.emplace_back(ilk, std::move(s));
    });
    std::sort(parcalar.begin(), parcalar.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Sonuc> sonuclar;
    sonuclar.reserve(parcalar.size());
    for (auto &p : parcalar) sonuclar.push_back(std::move(p.second));
    return sonuclar;
}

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

/*
 * Splits a range of items over short-lived threads, the caller working the first piece itself, and
 * carries failures back to it.
 */
#include "Paralel.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

void Parcala(qsizetype adet, qsizetype enAzParca, const std::function<void(qsizetype, qsizetype)> &is) {
    if (adet <= 0) return;
    const qsizetype cekirdek = qsizetype(std::max(1u, std::thread::hardware_concurrency()));
    // With enough cores, 50000 items at 16384 least make 3 pieces; 32767 make one.
    const qsizetype parca =
        std::clamp<qsizetype>(adet / std::max<qsizetype>(1, enAzParca), 1, std::min<qsizetype>(4, cekirdek));
    if (parca == 1) {
        is(0, adet);
        return;
    }
    std::vector<std::exception_ptr> hatalar(static_cast<size_t>(parca));
    // Neighbours share a bound, so rounding loses no item: 10 in 3 pieces give 0-3, 3-6, 6-10.
    auto calis = [&](qsizetype k) {
        try {
            is(adet * k / parca, adet * (k + 1) / parca);
        } catch (...) {
            // An exception escaping a thread would end the process; each piece has its own slot,
            // so no lock.
            hatalar[size_t(k)] = std::current_exception();
        }
    };
    std::vector<std::thread> isciler;
    isciler.reserve(size_t(parca - 1));
    for (qsizetype k = 1; k < parca; ++k) {
        try {
            isciler.emplace_back(calis, k);
        } catch (...) {
            // No thread to be had: the calling thread does the piece itself.
            calis(k);
        }
    }
    calis(0);
    for (std::thread &t : isciler) t.join();
    for (const std::exception_ptr &h : hatalar)
        if (h) std::rethrow_exception(h);
}

// GAUSSELIM, as exported by libmatsolv32.so (see matsolv32.h). The elimination itself is in
// Elimination.h, built for each vector unit (AVX-512, AVX2 and the baseline x86-64 one) in
// EliminationVersions.cpp; the best one the machine runs is taken.
#include "linsolve/Elimination.h"
#include "linsolve/EliminationVersions.h"
#include "linsolve/matsolv32.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

using kaw::linsolve::Index;

extern "C" __attribute__((visibility("default"))) int16_t GAUSSELIM(double* A, double* b, int16_t* N) {
    constexpr int16_t kSolved = -1;  // all bits set: the true value of a 16-bit logical
    constexpr int16_t kFailed = 0;
    if (A == nullptr || b == nullptr || N == nullptr) return kFailed;
    const Index n = *N;
    if (n < 1) return kFailed;

    // Work space: the ratios of a block of steps (from a 64-byte boundary), which rows take part in
    // them, and a copy of b so that a failed solve hands the right-hand side back unchanged.
    const std::size_t work = static_cast<std::size_t>(kaw::linsolve::WorkSize(n));
    std::unique_ptr<double[]> ratioSpace(new (std::nothrow) double[work + 8]);
    std::unique_ptr<unsigned char[]> active(new (std::nothrow) unsigned char[work]);
    std::unique_ptr<double[]> saved(new (std::nothrow) double[n]);
    if (!ratioSpace || !active || !saved) return kFailed;
    void* line = ratioSpace.get();
    std::size_t space = sizeof(double) * (work + 8);
    double* ratio = static_cast<double*>(std::align(64, sizeof(double) * work, line, space));
    std::memcpy(saved.get(), b, sizeof(double) * static_cast<std::size_t>(n));

    // Without pivoting the ratios compound: each row is multiplied by the pivot ratio at every step
    // it takes part in, so a dense system of a hundred or more equations can leave the range of a
    // double. A solution that is not finite is a failure like a zero pivot, never a result.
    bool solved = kaw::linsolve::BestElimination()(A, b, n, ratio, active.get());
    for (Index i = 0; solved && i < n; ++i) solved = std::isfinite(b[i]);
    if (!solved) {
        std::memcpy(b, saved.get(), sizeof(double) * static_cast<std::size_t>(n));
        return kFailed;
    }
    return kSolved;
}

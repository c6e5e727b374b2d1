#pragma once
// The Gaussian elimination of GAUSSELIM (matsolv32.h) on a column-major n x n matrix, 0-based here:
// element (i, j) at i + j * n.
//
// Forward sweep, k = 0 .. n-2, each row i > k with A(i,k) != 0:
//     r = A(k,k) / A(i,k);  b(i) = r b(i) - b(k);  A(i,j) = r A(i,j) - A(k,j), j > k;  A(i,k) = 0
// Last row: b(n-1) /= A(n-1,n-1), A(n-1,n-1) = 1.
// Backward sweep, k = n-1 .. 1, each row i < k with A(i,k) != 0:
//     r = A(k,k) / A(i,k);  b(i) = r b(i) - b(k);  A(i,j) = r A(i,j) - A(k,j), j = i .. k
// Division: b(i) /= A(i,i).
//
// Every element sees its steps in the order above, each the same two operations on the same
// operands, so the result is that of the plain row-by-row elimination to the last bit (built
// without fused multiply-add). Only the loops are arranged for the cache and the vector unit:
//   - the steps run in blocks of kBlockSteps. A block first eliminates its own columns (the
//     panel), keeping each step's ratios, and then applies all its steps to the other columns a
//     group of columns at a time; in a dense matrix, where every row takes part in every step, a
//     tile of the group stays in registers for the whole block instead of the whole matrix
//     streaming through the cache at every step;
//   - within a step the ratios depend on the pivot and the step's column only, neither of which
//     the step changes, so they are taken first and the updates then run down contiguous columns.
// At a zero pivot the elimination stops before that step; the steps of its block before it are
// first applied to the rest of the matrix, so that A holds what the row-by-row elimination leaves.
#include <algorithm>
#include <cmath>
#include <cstddef>

#define KAW_ELIMINATION_INLINE inline __attribute__((always_inline))

namespace kaw::linsolve {

using Index = std::ptrdiff_t;

inline constexpr Index kBlockSteps = 32;

// The ratios and flags of one step take a row of RatioStride(n) entries (a whole number of 64-byte
// lines, so that every step's row starts on a line when the work space does); the work space of a
// solve holds WorkSize(n) of each.
inline constexpr Index RatioStride(Index n) { return (n + 7) / 8 * 8; }
inline constexpr Index WorkSize(Index n) { return kBlockSteps * RatioStride(n); }

// The rows of one step that take part (A(i,k) != 0) lie in [lo, hi]; all: every row between does.
struct StepRows {
    Index lo, hi;
    bool all;
    bool Empty() const { return lo > hi; }
};

// The ratios of step k (pivot, column colK) for rows first .. last, with the right-hand side's
// update b(i) = r b(i) - b(k); a row that takes no part gets ratio 0.
KAW_ELIMINATION_INLINE StepRows TakeRatios(const double* colK, double* b, Index k, Index first, Index last,
                                           double pivot, double* __restrict ratio, unsigned char* __restrict active) {
    Index lo = last + 1, hi = first - 1, count = 0;
    for (Index i = first; i <= last; ++i) {
        const double aik = colK[i];
        const bool takesPart = std::fabs(aik) > 0.0;
        active[i] = takesPart;
        if (takesPart) {
            ratio[i] = pivot / aik;
            b[i] = ratio[i] * b[i] - b[k];
            ++count;
            lo = std::min(lo, i);
            hi = i;
        } else {
            ratio[i] = 0.0;
        }
    }
    return {lo, hi, count == hi - lo + 1};
}

// A(i,j) = r A(i,j) - A(k,j) for the rows lo .. hi of one column that take part.
KAW_ELIMINATION_INLINE void UpdateColumn(double* __restrict col, double akj, const double* __restrict ratio,
                                         const unsigned char* __restrict active, Index lo, Index hi, bool all) {
    if (all) {
        for (Index i = lo; i <= hi; ++i) col[i] = ratio[i] * col[i] - akj;
    } else {
        for (Index i = lo; i <= hi; ++i) {
            const double v = ratio[i] * col[i] - akj;
            col[i] = active[i] ? v : col[i];
        }
    }
}

// The same for four columns at once, which share the loads of the ratios.
KAW_ELIMINATION_INLINE void UpdateFourColumns(double* __restrict c0, double* __restrict c1, double* __restrict c2,
                                              double* __restrict c3, const double* akj,
                                              const double* __restrict ratio, const unsigned char* __restrict active,
                                              Index lo, Index hi, bool all) {
    const double a0 = akj[0], a1 = akj[1], a2 = akj[2], a3 = akj[3];
    if (all) {
        for (Index i = lo; i <= hi; ++i) {
            const double r = ratio[i];
            c0[i] = r * c0[i] - a0;
            c1[i] = r * c1[i] - a1;
            c2[i] = r * c2[i] - a2;
            c3[i] = r * c3[i] - a3;
        }
    } else {
        for (Index i = lo; i <= hi; ++i) {
            const double r = ratio[i];
            const bool on = active[i];
            const double v0 = r * c0[i] - a0, v1 = r * c1[i] - a1, v2 = r * c2[i] - a2, v3 = r * c3[i] - a3;
            c0[i] = on ? v0 : c0[i];
            c1[i] = on ? v1 : c1[i];
            c2[i] = on ? v2 : c2[i];
            c3[i] = on ? v3 : c3[i];
        }
    }
}

// A tile of Rows rows of Cols columns is held in registers while all the steps of a block pass over
// it, so that it is loaded and stored once a block rather than once a step. The tile that suits a
// vector unit fills its registers: 24 x 8 for the 32 of AVX-512, 16 x 4 for the 16 of AVX2 (and of
// the baseline SSE2, whose registers are half as wide).
//
// The block's steps s = 0 .. steps-1, in that order, on the rows first .. last of Cols columns,
// where every step takes every one of those rows: x = ratio[s][i] x - akj[c][s]. The last tile, if
// short, runs on copies padded with zeros, of which only its own rows are stored.
template <Index Rows, int Cols>
KAW_ELIMINATION_INLINE void StepsOnTiles(double* const* cols, Index first, Index last, Index steps, Index ld,
                                         const double (*akj)[kBlockSteps], const double* ratio) {
    for (Index i0 = first; i0 <= last; i0 += Rows) {
        const Index count = std::min(Rows, last + 1 - i0);
        double x[Cols][Rows];
        if (count == Rows) {
            for (int c = 0; c < Cols; ++c)
                for (Index t = 0; t < Rows; ++t) x[c][t] = cols[c][i0 + t];
            for (Index s = 0; s < steps; ++s) {
                const double* r = ratio + s * ld + i0;
                for (int c = 0; c < Cols; ++c) {
                    const double a = akj[c][s];
                    for (Index t = 0; t < Rows; ++t) x[c][t] = r[t] * x[c][t] - a;
                }
            }
            for (int c = 0; c < Cols; ++c)
                for (Index t = 0; t < Rows; ++t) cols[c][i0 + t] = x[c][t];
        } else {
            double r[kBlockSteps][Rows];
            for (Index s = 0; s < steps; ++s)
                for (Index t = 0; t < Rows; ++t) r[s][t] = t < count ? ratio[s * ld + i0 + t] : 0.0;
            for (int c = 0; c < Cols; ++c)
                for (Index t = 0; t < Rows; ++t) x[c][t] = t < count ? cols[c][i0 + t] : 0.0;
            for (Index s = 0; s < steps; ++s) {
                for (int c = 0; c < Cols; ++c) {
                    const double a = akj[c][s];
                    for (Index t = 0; t < Rows; ++t) x[c][t] = r[s][t] * x[c][t] - a;
                }
            }
            for (int c = 0; c < Cols; ++c)
                for (Index t = 0; t < count; ++t) cols[c][i0 + t] = x[c][t];
        }
    }
}

// True when every step of the block takes every row from just past its pivot row (forward, from
// k + 1 to n - 1) or up to it (backward, from 0 to k - 1): a dense matrix.
KAW_ELIMINATION_INLINE bool AllRowsTakePart(const StepRows* rows, Index steps, Index k0, Index n, bool forward) {
    for (Index s = 0; s < steps; ++s) {
        const StepRows& r = rows[s];
        const Index k = forward ? k0 + s : k0 - s;
        if (!(r.all && r.lo == (forward ? k + 1 : 0) && r.hi == (forward ? n - 1 : k - 1))) return false;
    }
    return true;
}

// The forward steps k0 .. kEnd-1 of a block on the columns first .. n-1.
template <Index Rows, int Cols>
KAW_ELIMINATION_INLINE void ForwardRest(double* a, Index n, Index k0, Index kEnd, Index first, const StepRows* rows,
                                        const double* ratio, const unsigned char* active) {
    const Index ld = RatioStride(n);
    const Index steps = kEnd - k0;
    Index j = first;
    if (steps > 0 && AllRowsTakePart(rows, steps, k0, n, true)) {
        for (; j + Cols <= n; j += Cols) {
            double* cols[Cols];
            double akj[Cols][kBlockSteps];
            double pivotRows[kBlockSteps][Cols];  // the same values, a row for each step
            for (int c = 0; c < Cols; ++c) cols[c] = a + (j + c) * n;
            // The block's pivot rows first, in order, each taking the steps before its own from the
            // rows above it (the columns side by side); then the rows below them, which take every
            // step of the block.
            for (Index i = k0; i < kEnd; ++i) {
                double v[Cols];
                for (int c = 0; c < Cols; ++c) v[c] = cols[c][i];
                for (Index k = k0; k < i; ++k) {
                    const double r = ratio[(k - k0) * ld + i];
                    for (int c = 0; c < Cols; ++c) v[c] = r * v[c] - pivotRows[k - k0][c];
                }
                for (int c = 0; c < Cols; ++c) {
                    cols[c][i] = v[c];
                    akj[c][i - k0] = v[c];
                    pivotRows[i - k0][c] = v[c];
                }
            }
            StepsOnTiles<Rows, Cols>(cols, kEnd, n - 1, steps, ld, akj, ratio);
        }
    }
    for (; j + 4 <= n; j += 4) {
        double* c0 = a + j * n;
        double* c1 = c0 + n;
        double* c2 = c1 + n;
        double* c3 = c2 + n;
        for (Index k = k0; k < kEnd; ++k) {
            const StepRows& r = rows[k - k0];
            if (r.Empty()) continue;
            const double akj[4] = {c0[k], c1[k], c2[k], c3[k]};
            UpdateFourColumns(c0, c1, c2, c3, akj, ratio + (k - k0) * ld, active + (k - k0) * ld, r.lo, r.hi, r.all);
        }
    }
    for (; j < n; ++j) {
        double* col = a + j * n;
        for (Index k = k0; k < kEnd; ++k) {
            const StepRows& r = rows[k - k0];
            if (!r.Empty()) UpdateColumn(col, col[k], ratio + (k - k0) * ld, active + (k - k0) * ld, r.lo, r.hi, r.all);
        }
    }
}

// The backward steps kHi down to kEnd+1 of a block on the columns 0 .. last (all left of the
// block, so that column j takes rows 0 .. j and A(k,j) is row k's part left of its diagonal).
template <Index Rows, int Cols>
KAW_ELIMINATION_INLINE void BackwardRest(double* a, Index n, Index kHi, Index kEnd, Index last, const StepRows* rows,
                                         const double* ratio, const unsigned char* active) {
    const Index ld = RatioStride(n);
    const Index steps = kHi - kEnd;
    Index j = 0;
    if (steps > 0 && AllRowsTakePart(rows, steps, kHi, n, false)) {
        for (; j + Cols <= last + 1; j += Cols) {
            double* cols[Cols];
            double akj[Cols][kBlockSteps];
            double pivotRows[kBlockSteps][Cols];  // the same values, a row for each step
            for (int c = 0; c < Cols; ++c) {
                cols[c] = a + (j + c) * n;
                for (Index s = 0; s < steps; ++s) akj[c][s] = pivotRows[s][c] = a[(kHi - s) + (j + c) * n];
            }
            // Rows 0 .. j take every step in all the columns; row j+d only in the columns j+d and
            // after (taken side by side, the results of the others left unstored).
            StepsOnTiles<Rows, Cols>(cols, 0, j, steps, ld, akj, ratio);
            for (Index d = 1; d < Cols; ++d) {
                const Index i = j + d;
                double v[Cols];
                for (int c = 0; c < Cols; ++c) v[c] = cols[c][i];
                for (Index s = 0; s < steps; ++s) {
                    const double r = ratio[s * ld + i];
                    for (int c = 0; c < Cols; ++c) v[c] = r * v[c] - pivotRows[s][c];
                }
                for (Index c = d; c < Cols; ++c) cols[c][i] = v[c];
            }
        }
    }
    for (; j + 4 <= last + 1; j += 4) {
        double* c0 = a + j * n;
        double* c1 = c0 + n;
        double* c2 = c1 + n;
        double* c3 = c2 + n;
        for (Index k = kHi; k > kEnd; --k) {
            const StepRows& r = rows[kHi - k];
            if (r.Empty()) continue;
            const double* rk = ratio + (kHi - k) * ld;
            const unsigned char* ak = active + (kHi - k) * ld;
            const double akj[4] = {a[k + j * n], a[k + (j + 1) * n], a[k + (j + 2) * n], a[k + (j + 3) * n]};
            // rows 0 .. j in all four columns, then the rows j+1 .. j+3 that only the later ones take
            UpdateFourColumns(c0, c1, c2, c3, akj, rk, ak, r.lo, std::min(r.hi, j), r.all);
            for (Index c = 1; c < 4; ++c) {
                const Index lo = std::max(r.lo, j + 1), hi = std::min(r.hi, j + c);
                if (lo <= hi) UpdateColumn(c0 + c * n, akj[c], rk, ak, lo, hi, r.all);
            }
        }
    }
    for (; j <= last; ++j) {
        double* col = a + j * n;
        for (Index k = kHi; k > kEnd; --k) {
            const StepRows& r = rows[kHi - k];
            if (!r.Empty() && r.lo <= j)
                UpdateColumn(col, a[k + j * n], ratio + (kHi - k) * ld, active + (kHi - k) * ld, r.lo,
                             std::min(r.hi, j), r.all);
        }
    }
}

// Solves in place; false at a zero pivot (b then holds partial work). ratio and active hold
// WorkSize(n) entries each (ratio best on a 64-byte boundary). Rows x Cols is the tile.
template <Index Rows, int Cols>
KAW_ELIMINATION_INLINE bool EliminateInBlocks(double* a, double* b, Index n, double* ratio, unsigned char* active) {
    auto at = [a, n](Index i, Index j) -> double& { return a[i + j * n]; };
    const Index ld = RatioStride(n);
    StepRows rows[kBlockSteps];

    // Forward sweep.
    for (Index k0 = 0; k0 < n - 1; k0 += kBlockSteps) {
        const Index k1 = std::min(k0 + kBlockSteps, n - 1);
        for (Index k = k0; k < k1; ++k) {
            const Index s = k - k0;
            const double pivot = at(k, k);
            if (pivot == 0.0) {
                ForwardRest<Rows, Cols>(a, n, k0, k, k1, rows, ratio, active);
                return false;
            }
            double* rs = ratio + s * ld;
            unsigned char* as = active + s * ld;
            rows[s] = TakeRatios(a + k * n, b, k, k + 1, n - 1, pivot, rs, as);
            if (rows[s].Empty()) continue;
            const StepRows& r = rows[s];
            Index j = k + 1;
            for (; j + 4 <= k1; j += 4) {
                const double akj[4] = {at(k, j), at(k, j + 1), at(k, j + 2), at(k, j + 3)};
                UpdateFourColumns(a + j * n, a + (j + 1) * n, a + (j + 2) * n, a + (j + 3) * n, akj, rs, as, r.lo, r.hi,
                                  r.all);
            }
            for (; j < k1; ++j) UpdateColumn(a + j * n, at(k, j), rs, as, r.lo, r.hi, r.all);
            for (Index i = rows[s].lo; i <= rows[s].hi; ++i) {
                if (as[i]) at(i, k) = 0.0;
            }
        }
        ForwardRest<Rows, Cols>(a, n, k0, k1, k1, rows, ratio, active);
    }

    // Last row.
    if (at(n - 1, n - 1) == 0.0) return false;
    b[n - 1] = b[n - 1] / at(n - 1, n - 1);
    at(n - 1, n - 1) = 1.0;

    // Backward sweep, steps kHi down to kLo in a block. Row k is final by the time it is the pivot
    // row of step k; row i is updated in columns i .. k, so column j takes rows 0 .. min(j, k - 1).
    for (Index kHi = n - 1; kHi >= 1; kHi -= kBlockSteps) {
        const Index kLo = std::max<Index>(kHi - kBlockSteps + 1, 1);
        for (Index k = kHi; k >= kLo; --k) {
            const Index s = kHi - k;
            const double pivot = at(k, k);
            if (pivot == 0.0) {
                BackwardRest<Rows, Cols>(a, n, kHi, k, kLo - 1, rows, ratio, active);
                return false;
            }
            double* rs = ratio + s * ld;
            unsigned char* as = active + s * ld;
            rows[s] = TakeRatios(a + k * n, b, k, 0, k - 1, pivot, rs, as);
            if (rows[s].Empty()) continue;
            const StepRows& r = rows[s];
            Index j = kLo;
            // Four columns at a time over their common rows 0 .. j, then the rows only the later
            // ones take (column k takes rows up to k - 1).
            for (; j + 4 <= k + 1; j += 4) {
                const double akj[4] = {at(k, j), at(k, j + 1), at(k, j + 2), at(k, j + 3)};
                UpdateFourColumns(a + j * n, a + (j + 1) * n, a + (j + 2) * n, a + (j + 3) * n, akj, rs, as, r.lo,
                                  std::min(r.hi, std::min(j, k - 1)), r.all);
                for (Index c = 1; c < 4; ++c) {
                    const Index lo = std::max(r.lo, j + 1), hi = std::min(r.hi, std::min(j + c, k - 1));
                    if (lo <= hi) UpdateColumn(a + (j + c) * n, akj[c], rs, as, lo, hi, r.all);
                }
            }
            for (; j <= k; ++j) {
                const Index hi = std::min(r.hi, std::min(j, k - 1));
                if (r.lo <= hi) UpdateColumn(a + j * n, at(k, j), rs, as, r.lo, hi, r.all);
            }
        }
        BackwardRest<Rows, Cols>(a, n, kHi, kLo - 1, kLo - 1, rows, ratio, active);
    }

    // Division by the scaled diagonal.
    for (Index i = 0; i < n; ++i) {
        if (at(i, i) == 0.0) return false;
    }
    for (Index i = 0; i < n; ++i) b[i] = b[i] / at(i, i);
    return true;
}

}  // namespace kaw::linsolve

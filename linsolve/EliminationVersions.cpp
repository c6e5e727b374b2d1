#include "linsolve/EliminationVersions.h"

#include "linsolve/Elimination.h"

namespace kaw::linsolve {

bool EliminateBaseline(double* a, double* b, Index n, double* ratio, unsigned char* active) {
    return EliminateInBlocks<16, 4>(a, b, n, ratio, active);
}

__attribute__((target("avx2"))) bool EliminateAvx2(double* a, double* b, Index n, double* ratio,
                                                   unsigned char* active) {
    return EliminateInBlocks<16, 4>(a, b, n, ratio, active);
}

__attribute__((target("avx512f"))) bool EliminateAvx512(double* a, double* b, Index n, double* ratio,
                                                        unsigned char* active) {
    return EliminateInBlocks<24, 8>(a, b, n, ratio, active);
}

EliminationFunction BestElimination() {
    static const EliminationFunction best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f")) return &EliminateAvx512;
        if (__builtin_cpu_supports("avx2")) return &EliminateAvx2;
        return &EliminateBaseline;
    }();
    return best;
}

}  // namespace kaw::linsolve

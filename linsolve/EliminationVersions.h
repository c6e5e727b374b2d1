#pragma once
// The elimination of Elimination.h compiled for each vector unit, each with the tile that fills its
// registers: baseline x86-64 (SSE2), AVX2 and AVX-512F. GAUSSELIM runs the best one the machine
// supports; the tests run each one the machine supports.
#include <cstddef>

namespace kaw::linsolve {

// Solves in place (Elimination.h): a, b, the order n and WorkSize(n) ratios and flags.
using EliminationFunction = bool (*)(double* a, double* b, std::ptrdiff_t n, double* ratio, unsigned char* active);

bool EliminateBaseline(double* a, double* b, std::ptrdiff_t n, double* ratio, unsigned char* active);
bool EliminateAvx2(double* a, double* b, std::ptrdiff_t n, double* ratio, unsigned char* active);
bool EliminateAvx512(double* a, double* b, std::ptrdiff_t n, double* ratio, unsigned char* active);

// The version for the best vector unit of this machine (and its operating system), chosen once.
EliminationFunction BestElimination();

}  // namespace kaw::linsolve

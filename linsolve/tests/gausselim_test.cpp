// GAUSSELIM called the way an outside program calls it: libmatsolv32.so loaded from the program
// folder with dlopen and the routine looked up by its export name; and each vector unit's version of
// its elimination on its own.
#include "linsolve/Elimination.h"
#include "linsolve/EliminationVersions.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using GaussElimFn = int16_t (*)(double*, double*, int16_t*);

class GaussElim : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* dir = std::getenv("KAW_PROGRAM_DIR");
        ASSERT_NE(dir, nullptr);
        const std::string path = std::string(dir) + "/libmatsolv32.so";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        solve_ = reinterpret_cast<GaussElimFn>(dlsym(handle_, "GAUSSELIM"));
        ASSERT_NE(solve_, nullptr) << dlerror();
    }
    static void TearDownTestSuite() {
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
        solve_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(solve_, nullptr); }

    static int16_t Solve(std::vector<double>& a, std::vector<double>& b, int16_t n) { return solve_(a.data(), b.data(), &n); }

    static void* handle_;
    static GaussElimFn solve_;
};
void* GaussElim::handle_ = nullptr;
GaussElimFn GaussElim::solve_ = nullptr;

// Column-major from rows written as they read on paper.
std::vector<double> ColumnMajor(const std::vector<std::vector<double>>& rows) {
    const std::size_t n = rows.size();
    std::vector<double> a(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) a[i + j * n] = rows[i][j];
    return a;
}

std::vector<double> DiagonallyDominant(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> a(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a[i + static_cast<std::size_t>(j) * n] = u(rng);
    for (int i = 0; i < n; ++i) a[i + static_cast<std::size_t>(i) * n] += n;
    return a;
}

// Independent solve: LU with partial pivoting in long double.
std::vector<double> PivotedSolve(std::vector<double> a0, std::vector<double> b0, int n) {
    std::vector<long double> a(a0.begin(), a0.end()), b(b0.begin(), b0.end());
    auto at = [&](int i, int j) -> long double& { return a[i + static_cast<std::size_t>(j) * n]; };
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(at(i, k)) > std::fabs(at(p, k))) p = i;
        for (int j = 0; j < n; ++j) std::swap(at(k, j), at(p, j));
        std::swap(b[k], b[p]);
        for (int i = k + 1; i < n; ++i) {
            const long double m = at(i, k) / at(k, k);
            for (int j = k; j < n; ++j) at(i, j) -= m * at(k, j);
            b[i] -= m * b[k];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        long double s = b[i];
        for (int j = i + 1; j < n; ++j) s -= at(i, j) * x[j];
        x[i] = static_cast<double>(s / at(i, i));
    }
    return x;
}

// The elimination written out row by row, step for step, with no reordering: the library must
// agree with it to the last bit. It stops where the library does, before a step with a zero pivot.
bool RowByRow(std::vector<double>& a, std::vector<double>& b, int n) {
    auto A = [&](int i, int j) -> double& { return a[(i - 1) + static_cast<std::size_t>(j - 1) * n]; };
    auto B = [&](int i) -> double& { return b[i - 1]; };
    for (int k = 1; k <= n - 1; ++k) {
        if (A(k, k) == 0) return false;
        for (int i = k + 1; i <= n; ++i)
            if (std::fabs(A(i, k)) > 0) {
                volatile double r = A(k, k) / A(i, k);
                B(i) = r * B(i) - B(k);
                for (int j = k + 1; j <= n; ++j) {
                    volatile double t = r * A(i, j);
                    A(i, j) = t - A(k, j);
                }
                A(i, k) = 0;
            }
    }
    if (A(n, n) == 0) return false;
    B(n) = B(n) / A(n, n);
    A(n, n) = 1;
    for (int k = n; k >= 2; --k) {
        if (A(k, k) == 0) return false;
        for (int i = k - 1; i >= 1; --i)
            if (std::fabs(A(i, k)) > 0) {
                volatile double r = A(k, k) / A(i, k);
                B(i) = r * B(i) - B(k);
                for (int j = i; j <= k; ++j) {
                    volatile double t = r * A(i, j);
                    A(i, j) = t - A(k, j);
                }
            }
    }
    for (int i = 1; i <= n; ++i) B(i) = B(i) / A(i, i);
    return true;
}

// Equal to the last bit (signed zeros told apart), else the first element that differs.
std::string FirstDifference(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size()) return "sizes differ";
    for (std::size_t e = 0; e < x.size(); ++e) {
        if (std::memcmp(&x[e], &y[e], sizeof(double)) != 0)
            return "element " + std::to_string(e) + ": " + std::to_string(x[e]) + " against " + std::to_string(y[e]);
    }
    return "";
}

// The versions of the elimination for each vector unit, and whether this machine runs them.
struct Version {
    const char* name;
    kaw::linsolve::EliminationFunction eliminate;
    bool runs;
};

std::vector<Version> Versions() {
    __builtin_cpu_init();
    return {{"baseline", kaw::linsolve::EliminateBaseline, true},
            {"AVX2", kaw::linsolve::EliminateAvx2, __builtin_cpu_supports("avx2") != 0},
            {"AVX-512F", kaw::linsolve::EliminateAvx512, __builtin_cpu_supports("avx512f") != 0}};
}

bool RunVersion(const Version& v, std::vector<double>& a, std::vector<double>& b, int n) {
    const std::size_t work = static_cast<std::size_t>(kaw::linsolve::WorkSize(n));
    std::vector<double> ratio(work);
    std::vector<unsigned char> active(work);
    return v.eliminate(a.data(), b.data(), n, ratio.data(), active.data());
}

TEST_F(GaussElim, SingleEquationDividesAndLeavesOne) {
    std::vector<double> a{4.0}, b{2.0};
    EXPECT_EQ(Solve(a, b, 1), -1);
    EXPECT_EQ(b[0], 0.5);
    EXPECT_EQ(a[0], 1.0);
}

TEST_F(GaussElim, DiagonalMatrixOnlyDivides) {
    std::vector<double> a = ColumnMajor({{2, 0, 0}, {0, 4, 0}, {0, 0, 8}});
    std::vector<double> b{2, 8, 4};
    EXPECT_EQ(Solve(a, b, 3), -1);
    EXPECT_EQ(b, (std::vector<double>{1, 2, 0.5}));
    EXPECT_EQ(a, ColumnMajor({{2, 0, 0}, {0, 4, 0}, {0, 0, 1}}));
}

// 2x + y = 3, 4y + z = 5, x + 3z = 4 has x = y = z = 1. A(2,1) is exactly zero, so row 2 takes no
// part in the first step (had it been used, its ratio 2/0 would fill it with infinities). Worked by
// hand: the first step turns row 3 into (0, -1, 6 | 5), the second into (0, 0, -25 | -25); the
// backward sweep leaves the diagonal 8, 4, 1.
TEST_F(GaussElim, ExactZeroBelowDiagonalIsSkipped) {
    std::vector<double> a = ColumnMajor({{2, 1, 0}, {0, 4, 1}, {1, 0, 3}});
    std::vector<double> b{3, 5, 4};
    EXPECT_EQ(Solve(a, b, 3), -1);
    EXPECT_EQ(b, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(a, ColumnMajor({{8, 0, 0}, {0, 4, 0}, {0, 0, 1}}));
}

// Each row is multiplied by the pivot ratio at every step it takes part in, so in a dense
// dominant system of this order the magnitudes compound past the range of a double (see the
// overflow case below). The dominant 200 x 200 system is therefore banded: tridiagonal with random
// entries, |diagonal| > sum of |off-diagonal| in every row.
TEST_F(GaussElim, LargeDominantSystemMatchesPivotedSolve) {
    const int n = 200;
    std::vector<double> a0(static_cast<std::size_t>(n) * n, 0.0), b0(n);
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> diag(3.1, 3.5), off(1.0, 1.5), rhs(-10.0, 10.0);
    auto sign = [&] { return (rng() & 1) ? 1.0 : -1.0; };
    for (int i = 0; i < n; ++i) {
        a0[i + static_cast<std::size_t>(i) * n] = diag(rng);
        if (i > 0) a0[i + static_cast<std::size_t>(i - 1) * n] = sign() * off(rng);
        if (i < n - 1) a0[i + static_cast<std::size_t>(i + 1) * n] = sign() * off(rng);
        b0[i] = rhs(rng);
    }

    std::vector<double> a = a0, x = b0;
    ASSERT_EQ(Solve(a, x, n), -1);

    const std::vector<double> ref = PivotedSolve(a0, b0, n);
    double normA = 0, normX = 0, normR = 0, normD = 0, normRef = 0;
    for (int i = 0; i < n; ++i) {
        long double r = -static_cast<long double>(b0[i]);
        double rowSum = 0;
        for (int j = 0; j < n; ++j) {
            r += static_cast<long double>(a0[i + static_cast<std::size_t>(j) * n]) * x[j];
            rowSum += std::fabs(a0[i + static_cast<std::size_t>(j) * n]);
        }
        normA = std::max(normA, rowSum);
        normR = std::max(normR, static_cast<double>(std::fabs(r)));
        normX = std::max(normX, std::fabs(x[i]));
        normD = std::max(normD, std::fabs(x[i] - ref[i]));
        normRef = std::max(normRef, std::fabs(ref[i]));
    }
    EXPECT_LT(normR / (normA * normX), 1e-12);
    EXPECT_LT(normD / normRef, 1e-12);
}

// A dense system whose elements are all of one magnitude keeps the ratios near one and solves.
std::vector<double> DenseUniform(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> a(static_cast<std::size_t>(n) * n);
    for (double& v : a) v = u(rng);
    return a;
}

// The library, and every version of its elimination the machine runs, against the row-by-row
// elimination, to the last bit of the solution and of every element of A. The orders span one
// block of steps, several, and a last block cut short.
TEST_F(GaussElim, ResultsAreThoseOfTheRowByRowElimination) {
    const std::vector<Version> versions = Versions();
    for (int n : {2, 7, 60, 200, 500}) {
        std::vector<double> a0 = n < 100 ? DiagonallyDominant(n, 7u + n) : DenseUniform(n, 3), b0(n);
        for (int i = 0; i < n; ++i) b0[i] = 1.0 + i;
        if (n > 2) a0[2] = 0.0;  // A(3,1): an exact zero below the diagonal
        std::vector<double> aRef = a0, bRef = b0;
        ASSERT_TRUE(RowByRow(aRef, bRef, n));
        std::vector<double> a = a0, b = b0;
        ASSERT_EQ(Solve(a, b, n), -1) << "n " << n;
        EXPECT_EQ(FirstDifference(b, bRef), "") << "library, n " << n << ", solution";
        EXPECT_EQ(FirstDifference(a, aRef), "") << "library, n " << n << ", A";
        for (const Version& v : versions) {
            if (!v.runs) continue;
            a = a0;
            b = b0;
            ASSERT_TRUE(RunVersion(v, a, b, n)) << v.name << ", n " << n;
            EXPECT_EQ(FirstDifference(b, bRef), "") << v.name << ", n " << n << ", solution";
            EXPECT_EQ(FirstDifference(a, aRef), "") << v.name << ", n " << n << ", A";
        }
    }
    for (const Version& v : versions)
        std::printf("elimination version %s: %s\n", v.name, v.runs ? "tested" : "not run (no such unit)");
}

// A zero pivot in the middle of a block of steps: the elimination ends there with A as the
// row-by-row elimination leaves it (the earlier steps of the block applied to every column). Row 41
// takes part in no step before its own and has A(41,41) = 0.
TEST_F(GaussElim, ZeroPivotInsideABlockLeavesThePartialWorkOfTheRowByRowElimination) {
    const int n = 70;
    std::vector<double> a0 = DiagonallyDominant(n, 11), b0(n, 1.0);
    for (int j = 0; j <= 40; ++j) a0[40 + static_cast<std::size_t>(j) * n] = 0.0;
    std::vector<double> aRef = a0, bRef = b0;
    ASSERT_FALSE(RowByRow(aRef, bRef, n));
    std::vector<double> a = a0, b = b0;
    EXPECT_EQ(Solve(a, b, n), 0);
    EXPECT_EQ(b, b0);
    EXPECT_EQ(FirstDifference(a, aRef), "") << "library";
    for (const Version& v : Versions()) {
        if (!v.runs) continue;
        a = a0;
        b = b0;
        EXPECT_FALSE(RunVersion(v, a, b, n)) << v.name;
        EXPECT_EQ(FirstDifference(a, aRef), "") << v.name;
        EXPECT_EQ(FirstDifference(b, bRef), "") << v.name;
    }
}

// No pivoting: a zero pivot, leading or produced by the elimination, is a failure, reported as 0
// with the right-hand side handed back unchanged.
TEST_F(GaussElim, ZeroPivotFailsAndKeepsRightHandSide) {
    struct Case { std::vector<std::vector<double>> rows; std::vector<double> b; const char* what; };
    const Case cases[] = {
        {{{0, 1}, {1, 0}}, {1, 2}, "zero leading pivot"},
        // Nonsingular (det -1), but the first step leaves row 2 as (0, 0, 1).
        {{{1, 1, 0}, {1, 1, 1}, {0, 1, 1}}, {2, 3, 2}, "pivot produced by the elimination"},
        {{{1, 2}, {2, 4}}, {1, 2}, "singular: zero last pivot"},
        {{{0}}, {5}, "N = 1, zero element"},
    };
    for (const Case& c : cases) {
        std::vector<double> a = ColumnMajor(c.rows), b = c.b;
        EXPECT_EQ(Solve(a, b, static_cast<int16_t>(c.b.size())), 0) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
    }
}

// A dense dominant system of order 150: the compounded ratios overflow. That is a failure, not a
// solution of infinities and NaNs reported as success.
TEST_F(GaussElim, OverflowFailsAndKeepsRightHandSide) {
    const int n = 150;
    std::vector<double> a = DiagonallyDominant(n, 5), b(n, 1.0);
    EXPECT_EQ(Solve(a, b, n), 0);
    EXPECT_EQ(b, std::vector<double>(n, 1.0));
}

TEST_F(GaussElim, OrderBelowOneChangesNothing) {
    for (int16_t n : {int16_t(0), int16_t(-3)}) {
        std::vector<double> a{1.5, 2.5}, b{3.5};
        EXPECT_EQ(Solve(a, b, n), 0);
        EXPECT_EQ(a, (std::vector<double>{1.5, 2.5}));
        EXPECT_EQ(b, (std::vector<double>{3.5}));
    }
}

}  // namespace

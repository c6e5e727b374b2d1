#include "fluids/CurveFit.h"

#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kaw::fluids {

std::vector<double> FitVector;

void SetRowScales(std::vector<double>& scales, std::vector<int>& index, const SolverMatrix& a, int n) {
    for (int i = 1; i <= n; ++i) {
        index[i] = i;
        double largest = 0;
        for (int j = 1; j <= n; ++j) largest = std::max(largest, std::fabs(a(i, j)));
        scales[i] = largest;
    }
}

void ChooseScaledPivot(const std::vector<double>& scales, const SolverMatrix& a, std::vector<int>& index, int n, int k) {
    auto ratio = [&](int position) {
        const int row = index[position];
        if (scales[row] == 0) throw RunTimeError::DivisionByZero();
        return std::fabs(a(row, k)) / scales[row];
    };
    int best = k;
    double bestRatio = ratio(k);
    for (int p = k + 1; p <= n; ++p) {
        const double r = ratio(p);
        if (r > bestRatio) {
            bestRatio = r;
            best = p;
        }
    }
    std::swap(index[k], index[best]);
}

void EliminateForward(const std::vector<double>& scales, std::vector<double>& b, SolverMatrix& a,
                      std::vector<int>& index, int n) {
    const double tolerance = std::pow(10.0, -14);
    for (int k = 1; k <= n - 1; ++k) {
        ChooseScaledPivot(scales, a, index, n, k);
        const int r = index[k];
        for (int i = k + 1; i <= n; ++i) {
            const int q = index[i];
            if (!(std::fabs(a(q, k)) > tolerance)) continue;
            if (a(r, k) == 0) throw RunTimeError::DivisionByZero();
            const double f = a(q, k) / a(r, k);
            for (int j = k + 1; j <= n; ++j) a(q, j) -= f * a(r, j);
            b[q] -= f * b[r];
        }
    }
}

void SubstituteBack(const std::vector<double>& b, std::vector<double>& x, const SolverMatrix& a,
                    const std::vector<int>& index, int n) {
    const auto pivot = [&](int i) {
        const double p = a(index[i], i);
        if (p == 0) throw RunTimeError::DivisionByZero();
        return p;
    };
    x[n] = b[index[n]] / pivot(n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0;
        for (int j = i + 1; j <= n; ++j) sum += a(index[i], j) * x[j];
        x[i] = (b[index[i]] - sum) / pivot(i);
    }
}

void SolveLinearSystem(SolverMatrix& a, std::vector<double>& b, int n) {
    std::vector<double> scales(n + 1, 0.0), solution(n + 1, 0.0);
    std::vector<int> index(n + 1, 0);
    std::vector<double> work(b);  // b changes only when the solve succeeds
    SetRowScales(scales, index, a, n);
    EliminateForward(scales, work, a, index, n);
    SubstituteBack(work, solution, a, index, n);
    for (int i = 1; i <= n; ++i) CheckFinite(solution[i]);
    for (int i = 1; i <= n; ++i) b[i] = solution[i];
}

namespace {
CurveFitResult Refuse(const QString& message, bool report) {
    if (report)
        platform::ShowMessage(message, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    return {false, message};
}
}  // namespace

CurveFitResult PolynomialCurveFit(std::span<const float> x, std::span<const float> y, int n, int& order,
                                  std::span<float> constants, bool report) {
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 1 || order < 0) return Refuse(QStringLiteral("The curve fit needs at least one data point."), report);
    if (order + 1 >= n) order = n - 1;
    const int m = order;
    const int size = m + 1;
    if (static_cast<int>(constants.size()) < size)
        return Refuse(QStringLiteral("The curve fit has no room for %1 constants.").arg(size), report);

    std::set<float> distinct;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return Refuse(QStringLiteral("The curve fit cannot use data point %1: its values are not numbers.").arg(i + 1),
                          report);
        distinct.insert(x[i]);
    }
    if (static_cast<int>(distinct.size()) < size)
        return Refuse(QStringLiteral("The curve fit of order %1 needs at least %2 different X values; the data hold %3.")
                          .arg(m).arg(size).arg(distinct.size()),
                      report);

    SolverMatrix a(size);
    FitVector.assign(size + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const double xi = x[i];
        for (int j = 1; j <= size; ++j) {
            for (int k = 1; k <= size; ++k) a(j, k) += std::pow(xi, j + k - 2);
            FitVector[j] += static_cast<double>(y[i]) * std::pow(xi, j - 1);
        }
    }
    try {
        SolveLinearSystem(a, FitVector, size);
    } catch (const RunTimeError&) {
        return Refuse(QStringLiteral("The curve fit of order %1 could not be solved: the data do not determine "
                                     "the polynomial. Use more points or a lower order.").arg(m),
                      report);
    }
    for (int j = 1; j <= size; ++j) {
        const float c = static_cast<float>(FitVector[j]);
        if (!std::isfinite(c))
            return Refuse(QStringLiteral("The curve fit of order %1 gives constants too large for the data.").arg(m),
                          report);
    }
    for (int j = 1; j <= size; ++j) constants[j - 1] = static_cast<float>(FitVector[j]);
    return {};
}

}  // namespace kaw::fluids

#include "fluids/CurveFit.h"

#include "fluids/CFluid.h"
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

// A curve of a lower degree is the one the points determine when it lies within this share of
// the tolerance of the order's least-squares curve at every point.
constexpr double kDeterminedCurve = 0.1;

CurveFitResult Refuse(const QString& message, bool report) {
    if (report)
        platform::ShowMessage(message, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
    return {false, message};
}

// How far, in per cent, as the refusal states it: "up to" the share rounded up (two significant
// digits below 10 %, a whole number from there), so that a distance just past the limit never
// reads as the limit; "over 1000" beyond.
QString PercentUpTo(double share) {
    const double percent = 100 * share;
    if (!(percent <= 1000)) return QStringLiteral("over 1000");
    if (percent >= 10) return QStringLiteral("up to ") + QString::number(std::ceil(percent), 'f', 0);
    const double unit = std::pow(10.0, std::floor(std::log10(percent)) - 1);
    return QStringLiteral("up to ") + QString::number(std::ceil(percent / unit) * unit, 'g', 2);
}

QString NotDetermined(int order) {
    return QStringLiteral("The curve fit of order %1 could not be solved: the data do not determine "
                          "the polynomial. Use more points or a lower order.").arg(order);
}

// u^0 .. u^(count - 1), each from the one before.
void Powers(double u, std::vector<double>& power) {
    power[0] = 1;
    for (std::size_t p = 1; p < power.size(); ++p) power[p] = power[p - 1] * u;
}

// sum d_k u^k at u, d[1..size] (FitVector's layout).
double InU(const std::vector<double>& d, int size, double u) {
    double sum = 0;
    for (int k = size; k >= 1; --k) sum = sum * u + d[k];
    return sum;
}

// Largest |a_i - b_i|.
double Farthest(const std::vector<double>& a, const std::vector<double>& b) {
    double farthest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double off = std::fabs(a[i] - b[i]);
        farthest = std::isnan(off) ? HUGE_VAL : std::max(farthest, off);
    }
    return farthest;
}

// The constants in x of sum d_k ((x - centre) / half)^k: each d_k / half^k, then expanded about
// 0 by Horner's scheme in (x - centre).
std::vector<double> ConstantsInX(const std::vector<double>& d, int size, double centre, double half) {
    std::vector<double> e(size);
    double scale = 1;
    for (int k = 0; k < size; ++k, scale /= half) e[k] = d[k + 1] * scale;
    std::vector<double> c(size, 0.0);
    c[0] = e[size - 1];
    for (int k = size - 2, degree = 0; k >= 0; --k, ++degree) {
        // c <- c (x - centre) + e_k
        for (int j = degree + 1; j >= 1; --j) c[j] = c[j - 1] - centre * c[j];
        c[0] = -centre * c[0] + e[k];
    }
    return c;
}

// One degree's fit: the normal equations in u of its size (the leading block of the order's),
// solved and refined once by the normal equations of the residuals; the constants in u
// (FitVector's layout) and in X as the caller keeps them.
struct DegreeFit {
    bool solved = false;  // false: the solve divided by zero
    std::vector<double> inU;
    std::vector<float> kept;
    bool finite = true;  // the constants are within the range of a single
};

DegreeFit FitDegree(const SolverMatrix& normal, const std::vector<double>& rhs, const std::vector<double>& u,
                    std::span<const float> y, int size, double centre, double half, KeepFitConstant keep) {
    DegreeFit fit;
    SolverMatrix a(size);
    for (int j = 1; j <= size; ++j)
        for (int k = 1; k <= size; ++k) a(j, k) = normal(j, k);
    SolverMatrix again = a;  // the solve reduces its matrix
    fit.inU.assign(rhs.begin(), rhs.begin() + size + 1);
    std::vector<double> power(size);
    try {
        SolveLinearSystem(a, fit.inU, size);
        std::vector<double> correction(size + 1, 0.0);
        for (std::size_t i = 0; i < u.size(); ++i) {
            const double residual = double(y[i]) - InU(fit.inU, size, u[i]);
            Powers(u[i], power);
            for (int j = 1; j <= size; ++j) correction[j] += residual * power[j - 1];
        }
        SolveLinearSystem(again, correction, size);
        for (int j = 1; j <= size; ++j) fit.inU[j] += correction[j];
    } catch (const RunTimeError&) {
        return fit;
    }
    fit.solved = true;
    const std::vector<double> inX = ConstantsInX(fit.inU, size, centre, half);
    fit.kept.resize(size);
    for (int k = 0; k < size; ++k) {
        const float c = static_cast<float>(inX[k]);
        fit.kept[k] = keep && std::isfinite(c) ? keep(c) : c;
        fit.finite = fit.finite && std::isfinite(fit.kept[k]);
    }
    return fit;
}

}  // namespace

CurveFitResult PolynomialCurveFit(std::span<const float> x, std::span<const float> y, int n, int& order,
                                  std::span<float> constants, bool report, KeepFitConstant keep) {
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 1 || order < 0) return Refuse(QStringLiteral("The curve fit needs at least one data point."), report);
    if (order + 1 >= n) order = n - 1;
    const int m = order;
    const int size = m + 1;
    if (static_cast<int>(constants.size()) < size)
        return Refuse(QStringLiteral("The curve fit has no room for %1 constants.").arg(size), report);

    std::set<float> distinct;
    double lowest = x[0], highest = x[0], largestY = 0;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return Refuse(QStringLiteral("The curve fit cannot use data point %1: its values are not numbers.").arg(i + 1),
                          report);
        distinct.insert(x[i]);
        lowest = std::min(lowest, double(x[i]));
        highest = std::max(highest, double(x[i]));
        largestY = std::max(largestY, std::fabs(double(y[i])));
    }
    if (static_cast<int>(distinct.size()) < size)
        return Refuse(QStringLiteral("The curve fit of order %1 needs at least %2 different X values; the data hold %3.")
                          .arg(m).arg(size).arg(distinct.size()),
                      report);

    // The normal equations in u = (x - centre) / half.
    const double centre = (lowest + highest) / 2;
    const double half = highest > lowest ? (highest - lowest) / 2 : 1.0;
    std::vector<double> u(n);
    SolverMatrix normal(size);
    std::vector<double> rhs(size + 1, 0.0);
    std::vector<double> power(2 * size - 1);
    for (int i = 0; i < n; ++i) {
        u[i] = (double(x[i]) - centre) / half;
        Powers(u[i], power);
        for (int j = 1; j <= size; ++j) {
            for (int k = 1; k <= size; ++k) normal(j, k) += power[j + k - 2];
            rhs[j] += double(y[i]) * power[j - 1];
        }
    }
    const double scale = largestY > 0 ? largestY : 1.0;
    const double allowed = kKeptCurveTolerance * scale;

    // Each degree's fit as it is needed, with its least-squares curve at the points.
    std::vector<DegreeFit> fits(size);
    std::vector<std::vector<double>> curves(size);
    const auto fitOf = [&](int d) -> const DegreeFit& {
        if (curves[d].empty()) {
            fits[d] = FitDegree(normal, rhs, u, y, d + 1, centre, half, keep);
            curves[d].resize(n);
            for (int i = 0; i < n; ++i) curves[d][i] = fits[d].solved ? InU(fits[d].inU, d + 1, u[i]) : NAN;
        }
        return fits[d];
    };
    if (!fitOf(m).solved) return Refuse(NotDetermined(m), report);
    const std::vector<double>& target = curves[m];
    const auto keptDistance = [&](const DegreeFit& fit) {
        std::vector<double> kept(n);
        for (int i = 0; i < n; ++i) kept[i] = SinglePolynomial(fit.kept, x[i]);  // NaN beyond a single
        return Farthest(kept, target);
    };
    const auto accept = [&](int degree) {
        const DegreeFit& fit = fitOf(degree);
        if (!fit.solved || !fit.finite || !(keptDistance(fit) <= allowed)) return false;
        FitVector.assign(size + 1, 0.0);
        std::copy(fit.inU.begin() + 1, fit.inU.end(), FitVector.begin() + 1);
        std::fill(constants.begin(), constants.begin() + size, 0.0f);
        std::copy(fit.kept.begin(), fit.kept.end(), constants.begin());
        return true;
    };
    // The order's constants; where their kept curve misses, those of the curve the points
    // determine and the degrees above it, then those below: the first whose kept curve meets
    // the order's least-squares curve. The curve the points determine is that of the lowest
    // degree whose least-squares curve is the order's to within a tenth of the tolerance (a
    // constant for points of one Y value, a line for points on one).
    if (accept(m)) return {true, QString(), m};
    const auto curveOf = [&](int d) -> const std::vector<double>& {
        fitOf(d);
        return curves[d];
    };
    int determined = m;
    while (determined > 0 && Farthest(curveOf(determined - 1), target) <= kDeterminedCurve * allowed) --determined;
    for (int d = determined; d < m; ++d)
        if (accept(d)) return {true, QString(), d};
    for (int d = determined - 1; d >= 0; --d)
        if (accept(d)) return {true, QString(), d};
    if (!fits[m].finite)
        return Refuse(QStringLiteral("The curve fit of order %1 gives constants too large for the data.").arg(m), report);
    return Refuse(QStringLiteral("The curve fit of order %1 cannot be kept: with its constants rounded as they "
                                 "are stored, its curve lies %2 % of the largest Y value away from the "
                                 "least-squares curve of the points (%3 % at most is allowed). Use a lower "
                                 "order, or temperatures in a unit whose values lie nearer zero.")
                      .arg(m)
                      .arg(PercentUpTo(keptDistance(fits[m]) / scale))
                      .arg(100 * kKeptCurveTolerance),
                  report);
}

}  // namespace kaw::fluids

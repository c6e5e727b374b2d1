#include "fluids/CurveFit.h"

#include "fluids/CFluid.h"
#include "platform/MessageBox.h"
#include "core/RunTimeError.h"
#include "shell/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// "d is", "d and e are", "b, c, d and e are": the constants above degree d up to the order's.
QString ZeroConstants(int d, int order) {
    const QString letters = QStringLiteral("abcde");
    QString text;
    for (int k = d + 1; k <= order; ++k)
        text += (k == d + 1 ? QString() : k == order ? QStringLiteral(" and ") : QStringLiteral(", ")) + letters[k];
    return text + (order - d == 1 ? QStringLiteral(" is") : QStringLiteral(" are"));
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

// Largest |a_i - b_i| of the first `count` elements (NaN, a curve beyond a single, counts as
// infinitely far).
double Farthest(const std::vector<double>& a, const std::vector<double>& b, std::size_t count) {
    double farthest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double off = std::fabs(a[i] - b[i]);
        farthest = std::isnan(off) ? HUGE_VAL : std::max(farthest, off);
    }
    return farthest;
}

// A kept curve at one X: its value and how far its rounding to single may move it.
struct KeptValue {
    double value, rounding;
};

// Largest |a_i - b_i| + a_i's rounding of the first `count` elements.
double Farthest(const std::vector<KeptValue>& a, const std::vector<double>& b, std::size_t count) {
    double farthest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double off = std::fabs(a[i].value - b[i]) + a[i].rounding;
        farthest = std::isnan(off) ? HUGE_VAL : std::max(farthest, off);
    }
    return farthest;
}

// The X at which a kept curve is held to a least-squares curve: the points first, then the middle
// of each pair of neighbouring distinct X and kAcrossRange - 1 evenly over the range, each as a
// single (a temperature the fluid evaluates its curve at). At the points alone a curve of a lower
// degree, or constants rounded to five digits, can meet the order's curve where that curve swings
// far from them between points bunched together. The difference of two curves of degree 4 or
// less moves little between these X: with 8 X between each pair and 64 over the range no outcome
// of the curve-fit sweep's 3,089 fits differs.
constexpr int kBetweenPoints = 1;
constexpr int kAcrossRange = 96;

std::vector<float> CheckedX(std::span<const float> x, int n) {
    std::vector<float> checked(x.begin(), x.begin() + n);
    std::vector<double> sorted(x.begin(), x.begin() + n);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        for (int j = 1; j <= kBetweenPoints; ++j)
            checked.push_back(static_cast<float>(sorted[i] + (sorted[i + 1] - sorted[i]) * j / (kBetweenPoints + 1)));
    if (sorted.size() > 1)
        for (int j = 1; j < kAcrossRange; ++j)
            checked.push_back(static_cast<float>(sorted.front() + (sorted.back() - sorted.front()) * j / kAcrossRange));
    return checked;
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

// The least squares of the points in u, of every degree up to the order's at once: the
// Vandermonde matrix of the points (columns u^0 .. u^m) reduced by Householder reflections to its
// upper triangle R, the same reflections applied to Y (Q^T y). Degree d's constants are the back
// substitution of R's leading d + 1 rows (each reflection touches its column and those after it
// only). The normal equations of the same points square the Vandermonde matrix's condition
// number: for a few points bunched together beside one far away (three within 0.7 of 4870 and
// one at -301) theirs is 5E17 even in u, past the digits of a double, and their solve misses the
// points; R keeps it at 7E8.
struct Reduction {
    int size = 0;
    std::vector<double> r;    // R(j, k) at r[j * size + k], k >= j
    std::vector<double> qty;  // (Q^T y)(0 .. size - 1)
};

Reduction Reduce(const std::vector<double>& u, std::span<const float> y, int size) {
    const std::size_t n = u.size();
    std::vector<double> a(n * size), b(n), power(size);  // column k of a at a[k * n ...]
    for (std::size_t i = 0; i < n; ++i) {
        Powers(u[i], power);
        for (int k = 0; k < size; ++k) a[k * n + i] = power[k];
        b[i] = y[i];
    }
    std::vector<double> v(n);
    const auto reflect = [&](double* column, std::size_t from, double vv) {
        double s = 0;
        for (std::size_t i = from; i < n; ++i) s += v[i] * column[i];
        const double f = 2 * s / vv;
        for (std::size_t i = from; i < n; ++i) column[i] -= f * v[i];
    };
    for (int k = 0; k < size; ++k) {
        double* column = &a[k * n];
        double norm = 0;
        for (std::size_t i = k; i < n; ++i) norm += column[i] * column[i];
        norm = std::sqrt(norm);
        if (norm == 0) continue;  // R(k, k) = 0: the back substitution refuses the degree
        const double alpha = column[k] > 0 ? -norm : norm;
        double vv = 0;
        for (std::size_t i = k; i < n; ++i) {
            v[i] = column[i] - (i == std::size_t(k) ? alpha : 0.0);
            vv += v[i] * v[i];
        }
        for (int j = k; j < size; ++j) reflect(&a[j * n], k, vv);
        reflect(b.data(), k, vv);
    }
    Reduction reduced{size, std::vector<double>(size * size, 0.0), std::vector<double>(b.begin(), b.begin() + size)};
    for (int j = 0; j < size; ++j)
        for (int k = j; k < size; ++k) reduced.r[j * size + k] = a[k * n + j];
    return reduced;
}

// One degree's fit: its constants in u (FitVector's layout) and in X as the caller keeps them.
struct DegreeFit {
    bool solved = false;  // false: R has a zero on its diagonal, or the constants are not finite
    std::vector<double> inU;
    std::vector<float> kept;
    bool finite = true;  // the constants are within the range of a single
};

DegreeFit FitDegree(const Reduction& reduced, int size, double centre, double half, KeepFitConstant keep) {
    DegreeFit fit;
    fit.inU.assign(size + 1, 0.0);
    for (int j = size - 1; j >= 0; --j) {
        double sum = reduced.qty[j];
        for (int k = j + 1; k < size; ++k) sum -= reduced.r[j * reduced.size + k] * fit.inU[k + 1];
        const double pivot = reduced.r[j * reduced.size + j];
        if (pivot == 0) return fit;
        fit.inU[j + 1] = sum / pivot;
        if (!std::isfinite(fit.inU[j + 1])) return fit;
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

    // The points in u = (x - centre) / half, reduced.
    const double centre = (lowest + highest) / 2;
    const double half = highest > lowest ? (highest - lowest) / 2 : 1.0;
    std::vector<double> u(n);
    for (int i = 0; i < n; ++i) u[i] = (double(x[i]) - centre) / half;
    const Reduction reduced = Reduce(u, y.first(n), size);
    const double scale = largestY > 0 ? largestY : 1.0;
    const double allowed = kKeptCurveTolerance * scale;

    // Each degree's fit as it is needed, with its least-squares curve and its kept curve at the
    // checked X (the points first).
    const std::vector<float> checked = CheckedX(x, n);
    const std::size_t points = static_cast<std::size_t>(n), everywhere = checked.size();
    std::vector<DegreeFit> fits(size);
    std::vector<std::vector<double>> curves(size);
    std::vector<std::vector<KeptValue>> keptCurves(size);
    const auto fitOf = [&](int d) -> const DegreeFit& {
        if (curves[d].empty()) {
            fits[d] = FitDegree(reduced, d + 1, centre, half, keep);
            curves[d].resize(everywhere);
            for (std::size_t i = 0; i < everywhere; ++i)
                curves[d][i] = fits[d].solved ? InU(fits[d].inU, d + 1, (double(checked[i]) - centre) / half) : NAN;
        }
        return fits[d];
    };
    if (!fitOf(m).solved) return Refuse(NotDetermined(m), report);
    const std::vector<double>& target = curves[m];
    // Degree d's kept curve at the first `count` checked X (evaluated as they are first needed: at
    // the points before the range), and how far it lies there from the order's least-squares
    // curve. At the points it is the fluid's value; between them, where the fluid meets
    // temperatures of every rounding, the curve in double with the bound of its rounding to single.
    const auto keptCurve = [&](int d, std::size_t count) -> const std::vector<KeptValue>& {
        const DegreeFit& fit = fitOf(d);
        std::vector<KeptValue>& kept = keptCurves[d];
        for (std::size_t i = kept.size(); i < count; ++i) {
            KeptValue v{NAN, 0};  // NaN beyond a single
            if (fit.solved && i < points) {
                v = KeptValue{SinglePolynomial(fit.kept, checked[i]), 0};
            } else if (fit.solved) {
                double rounding = 0;
                const double inDouble = PolynomialInDouble(fit.kept, checked[i], rounding);
                if (std::fabs(inDouble) + rounding <= std::numeric_limits<float>::max()) v = KeptValue{inDouble, rounding};
            }
            kept.push_back(v);
        }
        return kept;
    };
    const auto keptDistance = [&](int d, std::size_t count) { return Farthest(keptCurve(d, count), target, count); };
    const auto store = [&](int degree) {
        const DegreeFit& fit = fits[degree];
        FitVector.assign(size + 1, 0.0);
        std::copy(fit.inU.begin() + 1, fit.inU.end(), FitVector.begin() + 1);
        std::fill(constants.begin(), constants.begin() + size, 0.0f);
        std::copy(fit.kept.begin(), fit.kept.end(), constants.begin());
    };
    const auto usable = [&](int d) { return fitOf(d).solved && fits[d].finite; };
    // Whether degree d's kept curve lies within `limit` of the order's curve, at the points and
    // over the range.
    const auto within = [&](int d, double limit) {
        return usable(d) && keptDistance(d, points) <= limit && keptDistance(d, everywhere) <= limit;
    };
    const auto keepDegree = [&](int d) -> CurveFitResult {
        store(d);
        return {true, QString(), d};
    };
    const auto determinedOver = [&](std::size_t count) {
        int determined = m;
        for (; determined > 0; --determined) {
            fitOf(determined - 1);
            if (!(Farthest(curves[determined - 1], target, count) <= kDeterminedCurve * allowed)) break;
        }
        return determined;
    };
    // The degrees below the order from `determined` up, then down from below it.
    const auto lowerDegrees = [m](int determined) {
        std::vector<int> degrees;
        for (int d = determined; d < m; ++d) degrees.push_back(d);
        for (int d = determined - 1; d >= 0; --d) degrees.push_back(d);
        return degrees;
    };
    // The curve the points determine: that of the lowest degree whose least-squares curve is the
    // order's to within a tenth of the tolerance over the range (a constant for points of one Y
    // value, a line for points on one). The order's constants where their kept curve lies within a
    // tenth of the tolerance of the order's least-squares curve; else, of the degrees from the
    // determined one up to the order's, whose curves are all the order's, the lowest whose kept
    // curve lies so, else the one whose kept curve lies nearest it, where that meets it: constants
    // of a degree the points do not need carry their solve's rounding, which five digits in X far
    // from 0 make a curve of its own. Where none meets the order's curve, those of the degrees
    // below: the first whose kept curve does.
    const double close = kDeterminedCurve * allowed;
    if (within(m, close)) return keepDegree(m);
    const int determined = determinedOver(everywhere);
    for (int d = determined; d < m; ++d)
        if (within(d, close)) return keepDegree(d);
    int nearest = -1;
    double nearestDistance = HUGE_VAL;
    for (int d = determined; d <= m; ++d) {
        if (!usable(d)) continue;
        const double distance = keptDistance(d, everywhere);
        if (distance < nearestDistance) nearest = d, nearestDistance = distance;
    }
    if (nearest >= 0 && nearestDistance <= allowed) return keepDegree(nearest);
    for (int d = determined - 1; d >= 0; --d)
        if (within(d, allowed)) return keepDegree(d);
    // No kept curve is the order's. A lower degree is shown where its kept curve meets the order's
    // at the points and holds its own least-squares curve over the range, saying so and why (a
    // few points bunched together let the order's curve swing far between them, and its
    // constants, rounded, miss it): the first in the same order of degrees, from the curve the
    // points determine at the points, as the points alone would choose it.
    const QString orderMissed =
        fits[m].finite ? QStringLiteral("with its constants rounded as they are stored, the curve of order %1 lies %2 % "
                                        "of the largest Y value away from the least-squares curve of the points")
                             .arg(m)
                             .arg(PercentUpTo(keptDistance(m, everywhere) / scale))
                       : QStringLiteral("the curve of order %1 has constants too large to be stored").arg(m);
    for (int d : lowerDegrees(determinedOver(points))) {
        if (!usable(d) || !(keptDistance(d, points) <= allowed) ||
            !(Farthest(keptCurve(d, everywhere), curves[d], everywhere) <= allowed))
            continue;
        store(d);
        return {true,
                QStringLiteral("The curve fit of order %1 is shown as the least-squares polynomial of order %2 (%3 "
                               "0): %4. The curve of order %2 meets the curve of order %1 at the points, within %5 % "
                               "of the largest Y value, but lies %6 % of the largest Y value from it between them. "
                               "Use more points spread over the range, or choose order %2.")
                    .arg(m)
                    .arg(d)
                    .arg(ZeroConstants(d, m))
                    .arg(orderMissed)
                    .arg(100 * kKeptCurveTolerance)
                    .arg(PercentUpTo(keptDistance(d, everywhere) / scale)),
                d};
    }
    if (!fits[m].finite)
        return Refuse(QStringLiteral("The curve fit of order %1 gives constants too large for the data.").arg(m), report);
    return Refuse(QStringLiteral("The curve fit of order %1 cannot be kept: with its constants rounded as they "
                                 "are stored, its curve lies %2 % of the largest Y value away from the "
                                 "least-squares curve of the points (%3 % at most is allowed). Use a lower "
                                 "order, or temperatures in a unit whose values lie nearer zero.")
                      .arg(m)
                      .arg(PercentUpTo(keptDistance(m, everywhere) / scale))
                      .arg(100 * kKeptCurveTolerance),
                  report);
}

}  // namespace kaw::fluids

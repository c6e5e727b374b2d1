// The curve fit of the fluid editor's curve-fit dialog over the points a person gives it: every
// order the dialog offers (0 to 4), narrow and wide X ranges near 0 and far from it, exact
// polynomials and noisy data, repeated X values and distinct ones a unit of a single to 1E-3 of
// themselves apart, too few distinct X values and too few points, data of a lower degree than the
// order (a constant, a line) over narrow ranges far from X = 0, few noisy points (order + 1 to
// order + 3) bunched over their range, and a case in every cell of the table of counts below,
// against the exact least squares of the points (curvefit_sweep_cases.csv; its generator
// curvefit_sweep_reference.py says how the cases are drawn and the reference computed, numpy's
// lstsq its check).
//
// Each case is fitted as the dialog fits it and its constants kept as the dialog keeps them
// (their "0.0000E+00" text read back as the fluid reads it), and once more with the constants kept
// in single precision (as the engine writes them). A kept curve is judged at the checked X: the
// points, 64 evenly between each pair of neighbouring distinct X and 1025 evenly over the range
// (CheckedX, as the generator's checked_x), where a curve of few bunched points can swing far
// from a lower degree's between them. The checks:
//   outcome   one of those the reference allows: "fitted" where some kept least-squares constants
//             of the order or of a lower degree meet the order's least-squares curve over the
//             range; "lower" (a lower degree shown, saying so) where none does but a lower degree's
//             kept curve meets it at the points and holds its own least-squares curve over the
//             range; "refused" where neither, or where the X values do not determine the
//             polynomial (with the reason that says so); either of two within 10 % of the
//             tolerance of the line between them;
//   order     the order written back is min(order, n - 1);
//   curve     a fitted curve, kept as the dialog keeps it and evaluated as the fluid evaluates its
//             property curves, lies within kTolerance (0.1 %) of the largest |Y| of the order's
//             least-squares curve at every checked X; a lower degree shown lies so from it at the
//             points and from its own degree's least-squares curve at every checked X, and the
//             message names the order and the degree;
//   constants where the normal equations in X are well conditioned (kappa below 1E8) and the fit
//             kept the order's own curve, the single-precision constants agree with the exact
//             least squares: each constant's error beyond a unit of a single's last place, times
//             the largest |X| to its power, within kConstantTolerance (1E-7) of the largest |Y|;
// and every answer is compared with the committed answers of the build before the change
// (curvefit_sweep_answers.tsv, platform/testing/SweepBaseline.h); an answer that moved away from
// the reference fails the sweep. The cases are counted over the axes of what a user can type
// (platform/testing/SweepCoverage.h: order, number of points, X range, the order the points are
// typed in, the kind of data); the whole sweep fails on an empty cell.
//
// CI draws one case of each group (kind x span x order, the cells' cases by kind and order, and
// each case of the reports); KAW_SWEEP=full runs all 3,089 (scripts/sweep.sh curvefit);
// KAW_SWEEP_SEED draws another sample, KAW_SWEEP_CASE=<id> runs one case and prints its points
// and answers.
#include "compressible/FluidEditing.h"
#include "fluids/CFluid.h"
#include "fluids/CurveFit.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fl = kaw::fluids;
using kaw::testing::CoverageCell;
using kaw::testing::SweepAnswer;
using kaw::testing::SweepReference;

constexpr double kTolerance = 1e-3;          // kept curve from least squares, share of the largest |Y|
constexpr double kConstantTolerance = 1e-7;  // single-precision constants, where kappa < 1E8
constexpr double kWellConditioned = 1e8;
const double kNone = std::nan("");

// The X a kept curve is judged at: the points, 64 evenly between each pair of neighbouring
// distinct X and 1025 evenly over the range (its ends included), each as a single.
std::vector<float> CheckedX(const std::vector<float>& x) {
    std::vector<float> checked = x;
    std::vector<double> distinct(x.begin(), x.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (std::size_t i = 0; i + 1 < distinct.size(); ++i)
        for (int j = 1; j <= 64; ++j)
            checked.push_back(static_cast<float>(distinct[i] + (distinct[i + 1] - distinct[i]) * j / 65));
    if (distinct.size() > 1)
        for (int j = 0; j <= 1024; ++j)
            checked.push_back(static_cast<float>(distinct.front() + (distinct.back() - distinct.front()) * j / 1024));
    return checked;
}

struct Case {
    std::string id, group, verdict, verdictSingle, ykind;
    int order = 0, used = 0, distinct = 0;
    std::vector<float> x, y, checked;
    bool determined = false;  // the reference has a least-squares curve
    double centre = 0, half = 1, kappa = 0;
    std::array<double, 5> d{}, c{};
    std::vector<std::vector<double>> lowerD;  // the least squares in u of each degree below the order used

    std::string Kind() const { return group.substr(0, group.find('/')); }
    std::string Span() const {
        const auto a = group.find('/'), b = group.rfind('/');
        return a == b ? std::string("report") : group.substr(a + 1, b - a - 1);
    }
    double LargestY() const {
        double largest = 0;
        for (float v : y) largest = std::max(largest, std::fabs(double(v)));
        return largest > 0 ? largest : 1.0;
    }
    double LargestX() const {
        double largest = 0;
        for (float v : x) largest = std::max(largest, std::fabs(double(v)));
        return largest;
    }
    // The least-squares curve of a degree (the order used: -1) at X t, from its constants in the
    // centred and scaled X.
    double LeastSquares(float t, int degree = -1) const {
        const double u = (double(t) - centre) / half;
        const double* k = degree < 0 ? d.data() : lowerD[degree].data();
        double sum = 0;
        for (int i = degree < 0 ? used : degree; i >= 0; --i) sum = sum * u + k[i];
        return sum;
    }
};

std::vector<float> Floats(const QString& text) {
    std::vector<float> out;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) out.push_back(word.toFloat());
    return out;
}

std::vector<Case> ReadCases() {
    QFile file(QString::fromStdString(kaw::testing::SourceFile("compressible/tests/curvefit_sweep_cases.csv")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList header = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(','));
    std::vector<Case> cases;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(','));
        const auto text = [&](const QString& column) { return f.value(header.indexOf(column)); };
        const auto value = [&](const QString& column) { return text(column).toDouble(); };
        Case c;
        c.id = text(QStringLiteral("id")).toStdString();
        c.group = text(QStringLiteral("group")).toStdString();
        c.order = text(QStringLiteral("order")).toInt();
        c.x = Floats(text(QStringLiteral("x")));
        c.y = Floats(text(QStringLiteral("y")));
        c.checked = CheckedX(c.x);
        c.used = text(QStringLiteral("used")).toInt();
        c.verdict = text(QStringLiteral("verdict")).toStdString();
        c.verdictSingle = text(QStringLiteral("verdict_single")).toStdString();
        c.ykind = text(QStringLiteral("ykind")).toStdString();
        c.distinct = text(QStringLiteral("distinct")).toInt();
        c.determined = !text(QStringLiteral("centre")).isEmpty();
        if (c.determined) {
            c.centre = value(QStringLiteral("centre"));
            c.half = value(QStringLiteral("half"));
            for (int k = 0; k < 5; ++k) {
                c.d[k] = value(QStringLiteral("d%1").arg(k));
                c.c[k] = value(QStringLiteral("c%1").arg(k));
            }
            c.kappa = value(QStringLiteral("kappa"));
            for (const QString& degree : text(QStringLiteral("lower_d")).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                std::vector<double> k;
                for (const QString& w : degree.split(QLatin1Char(' '), Qt::SkipEmptyParts)) k.push_back(w.toDouble());
                c.lowerD.push_back(k);
            }
        }
        cases.push_back(c);
    }
    return cases;
}

// The table of counts over what a user can type (the generator's curvefit_sweep_cells.py draws a
// case into every cell that can be, with the same classes and the same cells that cannot be).
kaw::testing::SweepCoverage Coverage() {
    kaw::testing::SweepCoverage cover(
        "Curve-fit sweep",
        {{"order", {"0", "1", "2", "3", "4"}},
         {"points", {"lowered", "m+1", "m+2-3", "m+4+"}},
         {"X range", {"one X", "across 0", "wide", "moderate", "narrow", "tiny"}},
         {"typed", {"ascending", "unordered"}},
         {"data", {"exact", "lower degree", "noisy", "repeated X", "near-repeated X", "too few X"}}});
    const auto is = [](const CoverageCell& c, int axis, const char* value) { return c[axis] == value; };
    cover.Impossible([=](const CoverageCell& c) { return is(c, 0, "0") && (is(c, 1, "lowered") || is(c, 1, "m+1")); },
                     "order 0 is fitted to two points or more");
    cover.Impossible([=](const CoverageCell& c) { return is(c, 0, "1") && is(c, 1, "lowered"); },
                     "two points or more give order 1");
    cover.Impossible([=](const CoverageCell& c) { return is(c, 2, "one X") && is(c, 3, "unordered"); },
                     "points of one X value cannot be out of order");
    cover.Impossible(
        [=](const CoverageCell& c) { return is(c, 2, "one X") && !is(c, 4, is(c, 0, "0") ? "repeated X" : "too few X"); },
        "one X value determines a constant (order 0: repeated X) and no higher order (too few X)");
    cover.Impossible(
        [=](const CoverageCell& c) {
            const int order = std::stoi(c[0]);
            return is(c, 4, "too few X") && !is(c, 2, "one X") && (order < 2 || (is(c, 1, "lowered") && order < 3));
        },
        "too few distinct X over a range of X needs an order used of 2 or more");
    cover.Impossible([=](const CoverageCell& c) { return is(c, 4, "repeated X") && (is(c, 1, "lowered") || is(c, 1, "m+1")); },
                     "a repeated X among order + 1 points or fewer leaves too few distinct X");
    cover.Impossible([=](const CoverageCell& c) { return is(c, 4, "near-repeated X") && is(c, 2, "tiny"); },
                     "two singles that differ lie a unit of the last place apart, more than 1E-3 of a range under "
                     "1E-5 of X");
    cover.Impossible(
        [=](const CoverageCell& c) {
            return is(c, 4, "near-repeated X") && ((is(c, 0, "1") && is(c, 1, "m+1")) || (is(c, 0, "2") && is(c, 1, "lowered")));
        },
        "a nearly repeated pair needs three distinct X, and two points give two");
    cover.Impossible([=](const CoverageCell& c) { return is(c, 4, "lower degree") && is(c, 0, "0"); },
                     "no degree lies below 0");
    return cover;
}

// The cell of a case: its order, its number of points against the order, the class of its X
// range, whether its X are typed in ascending order, and its kind of data (from its X where they
// decide it: too few distinct, repeated, two neighbours closer than 1E-3 of the range).
CoverageCell CellOf(const Case& c) {
    const int n = int(c.x.size()), m = c.order, used = std::min(m, n - 1);
    const std::string points = n <= m ? "lowered" : n == m + 1 ? "m+1" : n <= m + 3 ? "m+2-3" : "m+4+";
    std::vector<double> distinct(c.x.begin(), c.x.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const double lo = distinct.front(), hi = distinct.back(), w = (hi - lo) / std::max(std::fabs(lo), std::fabs(hi));
    const std::string range = lo == hi            ? "one X"
                              : lo < 0 && hi > 0 ? "across 0"
                              : w >= 0.3          ? "wide"
                              : w >= 0.01         ? "moderate"
                              : w >= 1e-5         ? "narrow"
                                                  : "tiny";
    const bool ascending = std::is_sorted(c.x.begin(), c.x.end());
    double closest = HUGE_VAL;
    for (std::size_t i = 0; i + 1 < distinct.size(); ++i) closest = std::min(closest, distinct[i + 1] - distinct[i]);
    const std::string data = int(distinct.size()) < used + 1 ? "too few X"
                             : distinct.size() < c.x.size()  ? "repeated X"
                             : distinct.size() > 2 && closest < 1e-3 * (hi - lo) ? "near-repeated X"
                                                                                   : c.ykind;
    return {std::to_string(m), points, range, ascending ? "ascending" : "unordered", data};
}

// One fit as the dialog makes it: the order lowered to the points, the constants kept as given.
struct Fit {
    bool ok = false;
    QString message;  // the refusal's reason, or the message of a lower degree shown
    int order = 0;
    int degree = -1;  // of the curve kept
    std::array<float, 5> constants{};
    bool Lower() const { return ok && !message.isEmpty(); }
    std::string Outcome() const { return !ok ? "refused" : Lower() ? "lower" : "fitted"; }
};

// The fit with its constants kept as `keep` keeps them (null: in single precision).
Fit FitKeeping(const Case& c, fl::KeepFitConstant keep) {
    Fit fit;
    fit.order = c.order;
    fit.constants.fill(std::nanf(""));
    const fl::CurveFitResult r =
        fl::PolynomialCurveFit(c.x, c.y, int(c.x.size()), fit.order, fit.constants, false, keep);
    fit.ok = r.ok;
    fit.message = r.message;
    fit.degree = r.degree;
    return fit;
}

// The constants kept in single precision, as the engine writes them.
Fit FitInSingle(const Case& c) { return FitKeeping(c, nullptr); }

// The constants kept as the dialog keeps them: their "0.0000E+00" text read back.
Fit FitAsTheDialogKeepsIt(const Case& c) { return FitKeeping(c, kaw::compressible::KeptFitConstant); }

// Largest distance of the fit's curve, evaluated as the fluid evaluates it, from the least-squares
// curve of a degree (the order used: -1), over the first `count` checked X (the points come
// first), as a share of the largest |Y|.
double CurveDistance(const Case& c, const Fit& fit, std::size_t count, int degree = -1) {
    std::array<float, 5> constants{};
    for (int k = 0; k <= fit.order; ++k) constants[k] = fit.constants[k];
    double worst = 0;
    for (std::size_t i = 0; i < std::min(count, c.checked.size()); ++i) {
        const float t = c.checked[i];
        const double kept = fl::EvaluatePropertyCurve(fl::kPolynomialFit, t, constants, QString());
        const double off = std::fabs(kept - c.LeastSquares(t, degree));
        worst = std::isnan(off) ? HUGE_VAL : std::max(worst, off);
    }
    return worst / c.LargestY();
}
double OverTheRange(const Case& c, const Fit& fit, int degree = -1) {
    return CurveDistance(c, fit, c.checked.size(), degree);
}
double AtThePoints(const Case& c, const Fit& fit) { return CurveDistance(c, fit, c.x.size()); }

// Largest error of the constants beyond their rounding to single precision (a unit of a single's
// last place, 2^-23 of the constant), as it shows in the curve: times max|X|^k, over max|Y|.
double ConstantsError(const Case& c, const Fit& fit) {
    double worst = 0;
    for (int k = 0; k <= fit.order; ++k) {
        const double beyond = std::fabs(double(fit.constants[k]) - c.c[k]) - std::ldexp(std::fabs(c.c[k]), -23);
        worst = std::max(worst, beyond * std::pow(c.LargestX(), k));
    }
    return worst / c.LargestY();
}

bool Allows(const std::string& verdict, const std::string& outcome) {
    return ("|" + verdict + "|").find("|" + outcome + "|") != std::string::npos;
}

// The checks of a case, as the summary counts them.
enum Check { kOutcome, kReason, kOrder, kCurve, kConstants, kChecks };
const char* const kCheckNames[kChecks] = {"outcome", "reason", "order", "curve", "constants"};

// Counts of one slice of the cases.
struct Tally {
    int cases = 0, refused = 0, lower = 0, unjudged = 0;
    std::array<int, kChecks> checks{}, errors{};
    double worstCurve = 0, worstConstants = 0;  // shares of their tolerances
    std::vector<double> microseconds;
    void Add(const std::array<int, kChecks>& caseChecks, const std::array<int, kChecks>& caseErrors, const Fit& fit,
             bool eitherWay, double curve, double constants, double us) {
        ++cases;
        for (int i = 0; i < kChecks; ++i) {
            checks[i] += caseChecks[i];
            errors[i] += caseErrors[i];
        }
        refused += !fit.ok;
        lower += fit.Lower();
        unjudged += eitherWay;
        worstCurve = std::max(worstCurve, curve / kTolerance);
        worstConstants = std::max(worstConstants, constants / kConstantTolerance);
        microseconds.push_back(us);
    }
    void Print(const std::string& name) {
        std::sort(microseconds.begin(), microseconds.end());
        const double median = microseconds.empty() ? 0 : microseconds[microseconds.size() / 2];
        const double largest = microseconds.empty() ? 0 : microseconds.back();
        QString counts;
        for (int i = 0; i < kChecks; ++i) counts += QStringLiteral(" %1 %2/%3").arg(kCheckNames[i]).arg(errors[i]).arg(checks[i]);
        std::printf("  %-13s %4d cases, %4d refused, %3d lower, %2d either way; errors/checks:%s; worst curve %.3g, "
                    "constants %.3g of tolerance; call %.1f us median, %.1f us largest\n",
                    name.c_str(), cases, refused, lower, unjudged, qPrintable(counts), worstCurve, worstConstants, median,
                    largest);
    }
};

TEST(CurveFitSweep, AgreesWithTheExactLeastSquares) {
    const std::vector<Case> all = ReadCases();
    ASSERT_GT(all.size(), 3000u) << "the sweep's cases are missing";
    std::vector<Case> drawn;
    if (const QByteArray one = qgetenv("KAW_SWEEP_CASE"); !one.isEmpty()) {
        for (const Case& c : all)
            if (c.id == one.toStdString()) drawn.push_back(c);
    } else {
        drawn = kaw::testing::DrawSweep(
            all, [](const Case& c) { return c.group; }, [](std::size_t) { return 1; }, kaw::testing::SweepSeed(69));
    }
    // The order and the constants move by 2E-4 of themselves (beyond a flip of the fifth digit a
    // constant's text may take between two solves); the curves' distances by 2E-5 of the largest
    // |Y|, what the kept curves of two sound solves differ by (1.3 % of the tolerance at most
    // between this engine's and numpy's over the fits of this sweep), and by 1E-9 of themselves,
    // the ten digits the committed answers keep of a distance of a curve shown at a lower degree
    // (up to 3E8 of the largest |Y| from the order's).
    const kaw::testing::SweepRounding constant{2e-4, 1e-30}, distance{1e-9, 2e-5};
    std::vector<kaw::testing::SweepRounding> rounding(6, constant);
    rounding.push_back(distance);
    rounding.insert(rounding.end(), 5, constant);
    rounding.push_back(distance);
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("compressible/tests/curvefit_sweep_answers.tsv"),
                                         constant, rounding);
    kaw::testing::SweepCoverage cover = Coverage();
    std::map<std::string, Tally> byKind, bySpan, byOrder;
    Tally total;
    for (const Case& c : drawn) {
        SCOPED_TRACE("case " + c.id + " (" + c.group + ")");
        cover.Count(CellOf(c));
        const auto start = std::chrono::steady_clock::now();
        const Fit kept = FitAsTheDialogKeepsIt(c);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const Fit single = FitInSingle(c);

        std::array<int, kChecks> checks{}, errors{};
        const auto check = [&](Check which, bool good, const std::string& what) {
            ++checks[which];
            if (good) return;
            ++errors[which];
            ADD_FAILURE() << what << "; replay: KAW_SWEEP_CASE=" << c.id;
        };
        // Each keeping's outcome and curve. A fit kept is right where its kept curve meets the
        // order's least-squares curve over the range, also where the reference's own constants,
        // rounded otherwise, miss it; a lower degree shown, or a refusal, where the reference
        // allows it.
        double curve = 0, constants = 0;
        for (const Fit* fit : {&kept, &single}) {
            const std::string how = fit == &kept ? "" : "in single precision: ";
            const std::string& verdict = fit == &kept ? c.verdict : c.verdictSingle;
            double off = 0;
            if (fit->ok) {
                check(kOrder, fit->order == c.used,
                      how + "order " + std::to_string(fit->order) + ", not " + std::to_string(c.used));
                if (c.determined && !fit->Lower()) {
                    off = OverTheRange(c, *fit);
                    check(kCurve, off <= kTolerance, how + "the kept curve lies " + std::to_string(off) + " of the largest Y off");
                } else if (c.determined) {
                    const bool named =
                        fit->degree >= 0 && fit->degree < c.used &&
                        fit->message.contains(
                            QStringLiteral("The curve fit of order %1 is shown as the least-squares polynomial of order %2 ")
                                .arg(c.used)
                                .arg(fit->degree));
                    check(kCurve, named, how + "a lower degree shown, its message not naming it: " + fit->message.toStdString());
                    if (named) {
                        off = std::max(AtThePoints(c, *fit), OverTheRange(c, *fit, fit->degree));
                        check(kCurve, off <= kTolerance,
                              how + "the lower degree's kept curve lies " + std::to_string(AtThePoints(c, *fit)) +
                                  " of the largest Y from the order's at the points, " +
                                  std::to_string(OverTheRange(c, *fit, fit->degree)) + " from its own over the range");
                    }
                }
            }
            const bool keptTheCurve = fit->ok && !fit->Lower() && c.determined && off <= kTolerance;
            check(kOutcome, Allows(verdict, fit->Outcome()) || keptTheCurve,
                  how + fit->Outcome() + " where the reference allows " + verdict + ": " + fit->message.toStdString());
            if (fit == &kept) curve = off;
        }
        if (!c.determined)
            check(kReason, kept.message.contains(QLatin1String("different X values")),
                  "refused without saying the X values are too few: " + kept.message.toStdString());
        if (single.ok && c.determined && c.kappa < kWellConditioned && single.degree == c.used) {
            constants = ConstantsError(c, single);
            check(kConstants, constants <= kConstantTolerance, "the constants are " + std::to_string(constants) + " off");
        }

        // The answer for the before-and-after list, and the reference's for it.
        SweepAnswer answer;
        answer.outcome = kept.ok && !kept.Lower() ? "fitted" : kept.Outcome() + ": " + kept.message.toStdString();
        SweepReference reference;
        reference.outcome = c.verdict;
        answer.values.push_back(kept.ok ? kept.order : kNone);
        reference.values.push_back(c.used);
        // Where the reference has the fit kept, its values: the constants against the exact least
        // squares where the normal equations in X are well conditioned and the fit kept the
        // order's degree (a lower degree kept is judged by its curve), each to within what the
        // constants check allows of it; the kept curve's largest distance from the order's
        // least-squares curve over the range against none. (A fit that may be refused, or shown at
        // a lower degree saying so, is judged by its outcome.)
        reference.tolerances.push_back(kNone);
        for (const Fit* fit : {&kept, &single}) {
            const bool fitted = c.determined && (fit == &kept ? c.verdict : c.verdictSingle) == "fitted";
            for (int k = 0; k < 5; ++k) {
                answer.values.push_back(fit->ok && k <= fit->order ? fit->constants[k] : kNone);
                const bool judged = fitted && c.kappa < kWellConditioned && fit->degree == c.used;
                reference.values.push_back(judged ? c.c[k] : kNone);
                reference.tolerances.push_back(kConstantTolerance * c.LargestY() / std::pow(c.LargestX(), k));
            }
            answer.values.push_back(fit->ok && c.determined ? OverTheRange(c, *fit) : kNone);
            reference.values.push_back(fitted ? 0.0 : kNone);
            reference.tolerances.push_back(kNone);
        }
        if (const auto moved = baseline.Compare(c.id, answer, reference); moved && drawn.size() == 1)
            std::printf("  %s\n", kaw::testing::SweepBaseline::Describe(*moved).c_str());
        if (drawn.size() == 1) {
            std::printf("  case %s: %s, order %d, degree %d\n", c.id.c_str(), answer.outcome.c_str(), kept.order,
                        kept.degree);
            for (std::size_t i = 0; i < c.x.size(); ++i)
                std::printf("    %.9g %.9g  least squares %.9g\n", c.x[i], c.y[i], c.determined ? c.LeastSquares(c.x[i]) : kNone);
        }

        const bool eitherWay = c.verdict.find('|') != std::string::npos;
        for (Tally* t : {&byKind[c.Kind()], &bySpan[c.Span()], &byOrder["order " + std::to_string(c.order)], &total})
            t->Add(checks, errors, kept, eitherWay, curve, constants, us);
    }
    std::printf("Curve-fit sweep (%s, %zu of %zu cases):\n", kaw::testing::WholeSweep() ? "whole" : "sample",
                drawn.size(), all.size());
    for (auto* slices : {&byKind, &bySpan, &byOrder})
        for (auto& [name, tally] : *slices) tally.Print(name);
    total.Print("all");
    cover.Print(stdout);
    EXPECT_TRUE(cover.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(cover.EmptyCells(), 0) << cover.EmptyList();
    }
    baseline.Print(stdout);
    EXPECT_EQ(baseline.MovedAway(), 0) << "answers moved away from the least squares";
    const std::string written = baseline.WriteIfAsked(
        "The curve fit's answers (compressible/tests/curvefit_sweep_test.cpp), one case of curvefit_sweep_cases.csv\n"
        "a line: the outcome (fitted, lower: a lower degree shown with its message, refused: the message), then the\n"
        "order used, the five constants as the dialog keeps them (0.0000E+00 text), their curve's largest distance\n"
        "from the order's least squares over the range (share of the largest |Y|), the five constants in single\n"
        "precision and their curve's distance.");
    EXPECT_EQ(written, "");
}

}  // namespace

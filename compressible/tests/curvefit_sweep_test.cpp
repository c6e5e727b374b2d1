// The curve fit of the fluid editor's curve-fit dialog over the points a person gives it: every
// order the dialog offers (0 to 4), narrow and wide X ranges near 0 and far from it, exact
// polynomials and noisy data, repeated X values and distinct ones a unit of a single to 1E-3 of
// themselves apart, too few distinct X values and too few points, data of a lower degree than the
// order (a constant, a line) over narrow ranges far from X = 0,
// against numpy's least squares in double (curvefit_sweep_cases.csv; its generator
// curvefit_sweep_reference.py says how the cases are drawn and the reference computed).
//
// Each case is fitted as the dialog fits it and its constants kept as the dialog keeps them
// (their "0.0000E+00" text read back as the fluid reads it), and once more with the constants kept
// in single precision (as the engine writes them). The checks:
//   outcome   refused when the X values do not determine the polynomial (with the reason that
//             says so), or when no kept least-squares constants of the order or of a lower degree
//             (numpy's, kept as the dialog keeps them) give a curve within 1.1 x the tolerance of
//             the order's least-squares curve; fitted when some lie within 0.9 x of it (between,
//             either answer);
//   order     the order written back is min(order, n - 1);
//   curve     a fitted curve, kept as the dialog keeps it and evaluated as the fluid evaluates its
//             property curves, lies within kTolerance (0.1 %) of the largest |Y| of numpy's
//             least-squares curve at every point;
//   constants where the normal equations in X are well conditioned (kappa below 1E8) and the fit
//             kept the order's own curve, the single-precision constants agree with numpy's:
//             each constant's error beyond a
//             unit of a single's last place, times the largest |X| to its power, within
//             kConstantTolerance (1E-7) of the largest |Y|.
// and every answer is compared with the committed answers of the build before the change
// (curvefit_sweep_answers.tsv, platform/testing/SweepBaseline.h); an answer that moved away from
// numpy's fails the sweep.
//
// CI draws one case of each group (kind x span x order, and the three cases of the report that
// opened the sweep); KAW_SWEEP=full runs all 1,803 (scripts/sweep.sh curvefit); KAW_SWEEP_SEED
// draws another sample, KAW_SWEEP_CASE=<id> runs one case and prints its points and answers.
#include "compressible/FluidEditing.h"
#include "fluids/CFluid.h"
#include "fluids/CurveFit.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/SweepBaseline.h"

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
#include <string>
#include <vector>

namespace {

namespace fl = kaw::fluids;
using kaw::testing::SweepAnswer;
using kaw::testing::SweepReference;

constexpr double kTolerance = 1e-3;          // kept curve from least squares, share of the largest |Y|
constexpr double kConstantTolerance = 1e-7;  // single-precision constants, where kappa < 1E8
constexpr double kWellConditioned = 1e8;
const double kNone = std::nan("");

struct Case {
    std::string id, group, verdict;
    int order = 0, used = 0, distinct = 0;
    std::vector<float> x, y;
    bool determined = false;  // the reference has a least-squares curve
    double centre = 0, half = 1, kappa = 0;
    double devText = 0, devFloat = 0;  // numpy's constants kept as text, and in single: their curve's distance
    double devLower = kNone;           // the least such distance of a lower degree's constants kept as text
    std::array<double, 5> d{}, c{};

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
    // numpy's least-squares curve at point i, from its constants in the centred and scaled X.
    double LeastSquares(int i) const {
        const double u = (double(x[i]) - centre) / half;
        double sum = 0;
        for (int k = used; k >= 0; --k) sum = sum * u + d[k];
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
        c.used = text(QStringLiteral("used")).toInt();
        c.verdict = text(QStringLiteral("verdict")).toStdString();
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
            c.devText = value(QStringLiteral("dev_text"));
            c.devFloat = value(QStringLiteral("dev_float"));
            if (!text(QStringLiteral("dev_lower")).isEmpty()) c.devLower = value(QStringLiteral("dev_lower"));
        }
        cases.push_back(c);
    }
    return cases;
}

// One fit as the dialog makes it: the order lowered to the points, the constants kept as given.
struct Fit {
    bool ok = false;
    QString message;
    int order = 0;
    int degree = -1;  // of the curve kept
    std::array<float, 5> constants{};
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

// Largest distance of the fit's curve, evaluated as the fluid evaluates it, from numpy's
// least-squares curve at the points, as a share of the largest |Y|.
double CurveDistance(const Case& c, const Fit& fit) {
    std::array<float, 5> constants{};
    for (int k = 0; k <= fit.order; ++k) constants[k] = fit.constants[k];
    double worst = 0;
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        const double kept = fl::EvaluatePropertyCurve(fl::kPolynomialFit, c.x[i], constants, QString());
        worst = std::max(worst, std::fabs(kept - c.LeastSquares(int(i))));
    }
    return worst / c.LargestY();
}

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

// The checks of a case, as the summary counts them.
enum Check { kOutcome, kReason, kOrder, kCurve, kConstants, kChecks };
const char* const kCheckNames[kChecks] = {"outcome", "reason", "order", "curve", "constants"};

// Counts of one slice of the cases.
struct Tally {
    int cases = 0, refused = 0, unjudged = 0;
    std::array<int, kChecks> checks{}, errors{};
    double worstCurve = 0, worstConstants = 0;  // shares of their tolerances
    std::vector<double> microseconds;
    void Add(const std::array<int, kChecks>& caseChecks, const std::array<int, kChecks>& caseErrors, bool wasRefused,
             bool noVerdict, double curve, double constants, double us) {
        ++cases;
        for (int i = 0; i < kChecks; ++i) {
            checks[i] += caseChecks[i];
            errors[i] += caseErrors[i];
        }
        refused += wasRefused;
        unjudged += noVerdict;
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
        std::printf("  %-13s %4d cases, %4d refused, %2d either way; errors/checks:%s; worst curve %.3g, constants "
                    "%.3g of tolerance; call %.1f us median, %.1f us largest\n",
                    name.c_str(), cases, refused, unjudged, qPrintable(counts), worstCurve, worstConstants, median, largest);
    }
};

TEST(CurveFitSweep, AgreesWithNumpysLeastSquares) {
    const std::vector<Case> all = ReadCases();
    ASSERT_GT(all.size(), 1000u) << "the sweep's cases are missing";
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
    // between this engine's and numpy's over the fits of this sweep).
    const kaw::testing::SweepRounding constant{2e-4, 1e-30}, distance{0, 2e-5};
    std::vector<kaw::testing::SweepRounding> rounding(6, constant);
    rounding.push_back(distance);
    rounding.insert(rounding.end(), 5, constant);
    rounding.push_back(distance);
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("compressible/tests/curvefit_sweep_answers.tsv"),
                                         constant, rounding);
    std::map<std::string, Tally> byKind, bySpan, byOrder;
    Tally total;
    for (const Case& c : drawn) {
        SCOPED_TRACE("case " + c.id + " (" + c.group + ")");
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
        if (c.verdict == "refused") {
            check(kOutcome, !kept.ok, "fitted where the reference refuses");
            if (!c.determined)
                check(kReason, kept.message.contains(QLatin1String("different X values")),
                      "refused without saying the X values are too few: " + kept.message.toStdString());
        } else if (c.verdict == "fitted") {
            check(kOutcome, kept.ok, "refused where the reference fits: " + kept.message.toStdString());
        }
        double curve = 0, constants = 0;
        if (kept.ok) {
            check(kOrder, kept.order == c.used, "order " + std::to_string(kept.order) + ", not " + std::to_string(c.used));
            if (c.determined) {
                curve = CurveDistance(c, kept);
                check(kCurve, curve <= kTolerance, "the kept curve lies " + std::to_string(curve) + " of the largest Y off");
            }
        }
        if (single.ok && c.determined && c.kappa < kWellConditioned && single.degree == c.used) {
            constants = ConstantsError(c, single);
            check(kConstants, constants <= kConstantTolerance, "the constants are " + std::to_string(constants) + " off");
        }

        // The answer for the before-and-after list, and numpy's for it.
        SweepAnswer answer;
        answer.outcome = kept.ok ? "fitted" : "refused: " + kept.message.toStdString();
        SweepReference reference;
        reference.outcome = c.verdict.empty() ? "fitted|refused" : c.verdict;  // between: either
        answer.values.push_back(kept.ok ? kept.order : kNone);
        reference.values.push_back(c.used);
        for (const Fit* fit : {&kept, &single}) {
            for (int k = 0; k < 5; ++k) {
                answer.values.push_back(fit->ok && k <= fit->order ? fit->constants[k] : kNone);
                reference.values.push_back(c.determined && c.kappa < kWellConditioned ? c.c[k] : kNone);
            }
            // What least squares gives when its constants are kept so: numpy's own kept curve.
            answer.values.push_back(fit->ok && c.determined ? CurveDistance(c, *fit) : kNone);
            // (of the degree kept: numpy's least distance of a lower degree where the fit kept one)
            const bool lower = fit->ok && fit->degree < c.used && std::isfinite(c.devLower);
            reference.values.push_back(!c.determined ? kNone : fit != &kept ? c.devFloat : lower ? c.devLower : c.devText);
        }
        if (const auto moved = baseline.Compare(c.id, answer, reference); moved && drawn.size() == 1)
            std::printf("  %s\n", kaw::testing::SweepBaseline::Describe(*moved).c_str());
        if (drawn.size() == 1) {
            std::printf("  case %s: %s, order %d\n", c.id.c_str(), answer.outcome.c_str(), kept.order);
            for (std::size_t i = 0; i < c.x.size(); ++i)
                std::printf("    %.9g %.9g  least squares %.9g\n", c.x[i], c.y[i], c.determined ? c.LeastSquares(int(i)) : kNone);
        }

        const bool noVerdict = c.verdict.empty();
        for (Tally* t : {&byKind[c.Kind()], &bySpan[c.Span()], &byOrder["order " + std::to_string(c.order)], &total})
            t->Add(checks, errors, !kept.ok, noVerdict, curve, constants, us);
    }
    std::printf("Curve-fit sweep (%s, %zu of %zu cases):\n", kaw::testing::WholeSweep() ? "whole" : "sample",
                drawn.size(), all.size());
    for (auto* slices : {&byKind, &bySpan, &byOrder})
        for (auto& [name, tally] : *slices) tally.Print(name);
    total.Print("all");
    baseline.Print(stdout);
    EXPECT_EQ(baseline.MovedAway(), 0) << "answers moved away from numpy's least squares";
    const std::string written = baseline.WriteIfAsked(
        "The curve fit's answers (compressible/tests/curvefit_sweep_test.cpp), one case of curvefit_sweep_cases.csv\n"
        "a line: the outcome, then the order used, the five constants as the dialog keeps them (0.0000E+00 text),\n"
        "their curve's largest distance from numpy's least squares at the points (share of the largest |Y|), the\n"
        "five constants in single precision and their curve's distance.");
    EXPECT_EQ(written, "");
}

}  // namespace

// The compound estimator over the shipped compounds and their mixtures, against the references of
// compound_sweep_reference.py (compound_sweep_cases.csv; its header says how the cases are drawn
// and what each reference is). Every line is one mixture (or one compound) at one state; the
// estimator is driven as the fluid dialog drives it: the components loaded, a limit asked for (which
// takes the fraction basis of the system data), the fractions set, then each property of the state.
//
// Checks, for every line this run draws:
//   reference  each value within the tolerance the reference carries (the published correlations
//              and equations the data cite, evaluated directly; Raoult's law for the bubble and dew
//              points of a mixture; IAPWS-95 for water);
//   orders     a mixture gives the same answers in every order of its components (both orders of a
//              pair, the six of a triple), to kOrderTolerance;
//   pure ends  a compound mixed with itself, or with another compound at fraction 0, gives the
//              compound's own answers within the rounding of the mixing rules (kPureEndTolerance);
//   range      the range error the line expects (a value is still returned beside it);
//   baseline   every answer against the committed answers of the build before the change
//              (compound_sweep_answers.tsv, platform/testing/SweepBaseline.h), judged against its
//              reference with the reference's tolerance: an answer that moved away from it fails.
// CI draws kSamplePerGroup lines of each group (group and kind of state; seed KAW_SWEEP_SEED,
// default 1); KAW_SWEEP=full runs every line (bash scripts/sweep.sh compound); KAW_SWEEP_CASE=<id>
// runs one line and prints its answers. The summary gives per group, kind and value the answers, the
// reference checks, the failures and the largest error as a share of its tolerance, the order and
// pure-end checks, and the time per property call. The table of counts (SweepCoverage.h) gives the
// lines of each combination of the components' count, fraction basis, property accuracy, state and
// limits; the whole sweep fails on a combination that can be asked and holds no line.
#include "compound/CompoundEstimator.h"

#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace kaw::compound;

namespace {

constexpr double kOrderTolerance = 1e-6;
// The Lee-Kesler pseudo-critical volume of a compound with itself is Vc^0.9999 (the cube root taken as
// the power 0.3333), which moves its pseudo-critical pressure by up to 3e-4 (Vc from 0.05 to 0.5
// m3/kmol); the states' reduced pressures and the corresponding-states values follow it.
constexpr double kPureEndTolerance = 2e-3;
constexpr int kSamplePerGroup = 3;

// What a user asks of the estimator, as the table of counts tells the lines apart: how many
// compounds, the fraction basis, the property accuracy, the state, and where the state lies
// against the data's limits (the range error it must give).
kaw::testing::SweepCoverage CompoundCoverage() {
    kaw::testing::SweepCoverage cover("compound", {{"components", {"one", "two", "three"}},
                                                  {"basis", {"mass", "mole"}},
                                                  {"accuracy", {"high", "standard"}},
                                                  {"state", {"liquid", "gas", "sat. at T", "sat. at P"}},
                                                  {"limits", {"inside", "T below", "T above", "P below", "P above"}}});
    cover.Impossible([](const kaw::testing::CoverageCell& c) { return c[3] == "sat. at T" && c[4][0] == 'P'; },
                     "a saturation at a temperature takes no pressure");
    cover.Impossible([](const kaw::testing::CoverageCell& c) { return c[3] == "sat. at P" && c[4][0] == 'T'; },
                     "a saturation at a pressure takes no temperature");
    return cover;
}

// A line's cell; where the reference leaves the range open (a state at a mixture's limit, within
// its tables' rounding), the side the estimator put it on (`rangeError`).
kaw::testing::CoverageCell CellOf(const std::vector<int>& components, int basis, int accuracy, const std::string& kind,
                                  const std::string& outcome, int rangeError) {
    static const char* const kCounts[] = {"one", "two", "three"};
    static const char* const kLimits[] = {"inside", "T below", "T above", "P below", "P above"};
    const std::string state = kind == "L" ? "liquid" : kind == "G" ? "gas" : kind == "ST" ? "sat. at T" : "sat. at P";
    const int range = outcome.empty() ? rangeError : outcome == "ok" ? 0 : std::stoi(outcome.substr(6));
    return {components.size() <= 3 ? kCounts[components.size() - 1] : "more", basis == 1 ? "mass" : "mole",
            accuracy == 1 ? "high" : "standard", state, range >= 0 && range <= 4 ? kLimits[range] : "?"};
}

// SI result of a property code (the estimator returns English units).
double ToSi(int code, double v) {
    switch (code) {
        case 0: return v / 0.0001450377;
        case 1: return v / 1.8;
        case 2: return v / 0.06242796548856326;
        case 3: return v / 0.0004302144629716736;
        case 4:
        case 5: return v / 0.0002390080349842631;
        case 6: return v / 0.6719690688969898;
        case 7: return v / 0.5781760768583655;
        default: return v;
    }
}

struct Reference {
    double value = NAN, tolerance = 0;
    bool Has() const { return std::isfinite(value); }
};

struct Line {
    int id = 0;
    std::string group, kind, outcome;
    std::vector<int> components;
    std::vector<double> fractions;
    int basis = 2, accuracy = 1, pure = 0;
    double t = 0, p = 0;
    std::vector<Reference> refs;
};

// The property calls of a kind of state: code, phase, value type, and what the call passes as 0.
struct Call {
    int code, phase, valueType;
    const char* label;
};
const std::vector<Call>& CallsOf(const std::string& kind) {
    static const std::vector<Call> liquid = {{2, 0, 0, "rho"}, {3, 0, 0, "h"}, {4, 0, 0, "s"},
                                             {5, 0, 0, "cp"},  {6, 0, 0, "mu"}, {7, 0, 0, "k"}};
    static const std::vector<Call> gas = {{2, 1, 0, "rho"}, {3, 1, 0, "h"}, {4, 1, 0, "s"},
                                          {5, 1, 0, "cp"},  {6, 1, 0, "mu"}, {7, 1, 0, "k"}};
    static const std::vector<Call> atT = {{0, 0, -1, "Pbubble"}, {0, 1, -1, "Pdew"}};
    static const std::vector<Call> atP = {{1, 0, -1, "Tbubble"}, {1, 1, -1, "Tdew"}};
    if (kind == "L") return liquid;
    if (kind == "G") return gas;
    return kind == "ST" ? atT : atP;
}

std::vector<Line> ReadLines(QString& error) {
    QFile file(QString::fromStdString(kaw::testing::SourceFile("compound/tests/compound_sweep_cases.csv")));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + file.fileName();
        return {};
    }
    const QStringList header = QString::fromLatin1(file.readLine()).trimmed().split(',');
    auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    std::vector<Line> lines;
    while (!file.atEnd()) {
        const QStringList f = QString::fromLatin1(file.readLine()).trimmed().split(',');
        if (f.size() != header.size()) continue;
        Line l;
        l.id = f[column("id")].toInt();
        l.group = f[column("group")].toStdString();
        l.kind = f[column("kind")].toStdString();
        l.outcome = f[column("outcome")].toStdString();
        for (const QString& c : f[column("components")].split(';')) l.components.push_back(c.toInt());
        for (const QString& x : f[column("fractions")].split(';')) l.fractions.push_back(x.toDouble());
        l.basis = f[column("basis")].toInt();
        l.accuracy = f[column("accuracy")].toInt();
        l.pure = f[column("pure")].toInt();
        l.t = f[column("T")].toDouble();
        l.p = f[column("P")].toDouble();
        for (const QString& r : f[column("refs")].split(';')) {
            Reference ref;
            if (r != "-") {
                ref.value = r.section(':', 0, 0).toDouble();
                ref.tolerance = r.section(':', 1, 1).toDouble();
            }
            l.refs.push_back(ref);
        }
        if (l.refs.size() != CallsOf(l.kind).size()) {
            error = QStringLiteral("line %1 has %2 references").arg(l.id).arg(l.refs.size());
            return {};
        }
        lines.push_back(l);
    }
    return lines;
}

// The answer of one property call: the value in SI (NaN when the estimator has none) and the range error.
struct Answer {
    double value = NAN;
    int rangeError = 0;
    std::string Outcome() const {
        if (std::isnan(value)) return rangeError ? "no value, range " + std::to_string(rangeError) : "no value";
        return rangeError ? "range " + std::to_string(rangeError) : "ok";
    }
};

// Estimators loaded with one mixture in one order, kept while consecutive lines use it.
class Estimators {
public:
    CompoundEstimator* Get(const std::vector<int>& components, const std::vector<double>& fractions, int basis,
                           int accuracy, std::string& error) {
        char text[64];
        std::snprintf(text, sizeof text, "%d/%d", basis, accuracy);
        std::string key = text;
        for (size_t i = 0; i < components.size(); ++i) {
            std::snprintf(text, sizeof text, " %d:%.17g", components[i], fractions[i]);
            key += text;
        }
        if (const auto found = cache_.find(key); found != cache_.end()) return found->second.get();
        if (cache_.size() > 16) cache_.clear();
        auto e = std::make_unique<CompoundEstimator>();
        e->SetSystemDataSource([basis, accuracy] { return SystemDataSettings{accuracy, basis}; });
        const QString folder = QDir(qEnvironmentVariable("KAW_PROGRAM_DIR")).filePath("cp data files");
        if (!e->DatabankLoad(folder, components, static_cast<int>(components.size()))) {
            error = e->LastLoadError().toStdString();
            return nullptr;
        }
        int range = 0;
        e->DatabankProperty(1, 14.696, 0, 1, range, 0);  // as the fluid dialog: takes the system data's basis
        FractionArray f(1, static_cast<int>(components.size()));
        for (size_t i = 0; i < fractions.size(); ++i) f(1, static_cast<int>(i + 1)) = fractions[i];
        if (const int code = e->DatabankSetMixture(f, static_cast<int>(components.size()), 1); code != mvOk) {
            error = "mixture refused with code " + std::to_string(code);
            return nullptr;
        }
        return (cache_[key] = std::move(e)).get();
    }

private:
    std::map<std::string, std::unique_ptr<CompoundEstimator>> cache_;
};

struct Timing {
    std::vector<double> microseconds;
};

std::vector<Answer> Evaluate(CompoundEstimator& e, const Line& l, Timing& timing) {
    std::vector<Answer> answers;
    for (const Call& c : CallsOf(l.kind)) {
        const double p = c.valueType == -1 && c.code == 0 ? 0.0 : l.p * 0.0001450377;
        const double t = c.valueType == -1 && c.code == 1 ? 0.0 : l.t * 1.8;
        Answer a;
        const auto start = std::chrono::steady_clock::now();
        const double v = e.DatabankProperty(c.code, p, t, c.valueType, a.rangeError, c.phase);
        timing.microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!e.LastValueMissing()) a.value = ToSi(c.code, v);
        answers.push_back(a);
    }
    return answers;
}

bool Close(double a, double b, double relative, double absolute) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) == std::isnan(b);
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + absolute;
}

// Per group, kind and value: what was checked and the worst of it.
struct Tally {
    int answers = 0, checked = 0, failed = 0;
    double worstShare = 0;  // largest |error| / tolerance
    int worstLine = 0;
};

// The components' compound numbers in the order given ("12-26"); a compound given twice also
// names the positions the order took them from ("5-5(21)").
std::string OrderName(const std::vector<int>& components, const std::vector<size_t>& order) {
    QStringList names;
    QString positions;
    for (size_t i : order) {
        names << QString::number(components[i]);
        positions += QString::number(i + 1);
    }
    QString name = names.join('-');
    if (std::set<int>(components.begin(), components.end()).size() < components.size()) name += '(' + positions + ')';
    return name.toStdString();
}

TEST(CompoundSweep, ShippedCompoundsAndTheirMixtures) {
    QString error;
    const std::vector<Line> all = ReadLines(error);
    ASSERT_FALSE(all.empty()) << error.toStdString();

    std::vector<const Line*> pointers;
    for (const Line& l : all) pointers.push_back(&l);
    std::vector<const Line*> drawn;
    if (const QByteArray one = qgetenv("KAW_SWEEP_CASE"); !one.isEmpty()) {
        for (const Line* l : pointers)
            if (l->id == one.toInt()) drawn.push_back(l);
    } else {
        drawn = kaw::testing::DrawSweep(
            pointers, [](const Line* l) { return l->group + "/" + l->kind; },
            [](std::size_t) { return kSamplePerGroup; }, kaw::testing::SweepSeed(1));
        std::sort(drawn.begin(), drawn.end(), [](const Line* a, const Line* b) { return a->id < b->id; });
    }
    ASSERT_FALSE(drawn.empty());

    // The estimator computes in single precision: a value that moved by less than 1e-5 (some hundred
    // units of its last digit, what another order of the same sums gives) has not moved.
    kaw::testing::SweepBaseline baseline(kaw::testing::SourceFile("compound/tests/compound_sweep_answers.tsv"), {1e-5, 1e-12});
    Estimators estimators;
    Timing timing;
    std::map<std::string, Tally> tallies;
    int orderChecks = 0, orderFailures = 0, pureChecks = 0, pureFailures = 0, outcomeChecks = 0, outcomeFailures = 0;
    double worstOrder = 0, worstPure = 0;
    int failuresShown = 0;
    kaw::testing::SweepCoverage cover = CompoundCoverage();
    auto show = [&](const std::string& text) {  // every failure is printed, the first ones also reported
        std::printf("  FAILED %s\n", text.c_str());
        if (++failuresShown <= 20) ADD_FAILURE() << text;
    };

    for (const Line* l : drawn) {
        const int accuracy = l->accuracy;  // 1 "High" (sixteen-point), 2 "Standard" (four-point)
        std::vector<size_t> order(l->components.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<Answer> first;
        std::string firstName;
        do {
            std::vector<int> comps;
            std::vector<double> fractions;
            for (size_t i : order) {
                comps.push_back(l->components[i]);
                fractions.push_back(l->fractions[i]);
            }
            std::string loadError;
            CompoundEstimator* e = estimators.Get(comps, fractions, l->basis, accuracy, loadError);
            const std::vector<Call>& calls = CallsOf(l->kind);
            const std::string name = OrderName(l->components, order);
            if (!e) {
                show("line " + std::to_string(l->id) + " (" + name + "): " + loadError);
                for (const Call& c : calls)
                    baseline.Compare(std::to_string(l->id) + "/" + name + "/" + c.label, {"refused: " + loadError, {}},
                                     {l->outcome, {}});
                continue;
            }
            const std::vector<Answer> answers = Evaluate(*e, *l, timing);
            for (size_t k = 0; k < calls.size(); ++k) {
                const Reference& r = l->refs[k];
                kaw::testing::SweepReference reference{l->outcome, {r.value}, {}, {r.tolerance * std::fabs(r.value)}};
                baseline.Compare(std::to_string(l->id) + "/" + name + "/" + calls[k].label,
                                 {answers[k].Outcome(), {answers[k].value}}, reference);
            }
            if (first.empty()) {
                first = answers;
                firstName = name;
                continue;
            }
            for (size_t k = 0; k < calls.size(); ++k) {
                ++orderChecks;
                const double a = first[k].value, b = answers[k].value;
                if (std::isfinite(a) && std::isfinite(b) && std::max(std::fabs(a), std::fabs(b)) > 0)
                    worstOrder = std::max(worstOrder, std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)));
                if (first[k].rangeError != answers[k].rangeError || !Close(a, b, kOrderTolerance, 1e-9)) {
                    ++orderFailures;
                    char text[300];
                    std::snprintf(text, sizeof text, "line %d %s %s: %.9g (range %d) in the order %s, %.9g (range %d) in %s",
                                  l->id, l->kind.c_str(), calls[k].label, a, first[k].rangeError, firstName.c_str(), b,
                                  answers[k].rangeError, name.c_str());
                    show(text);
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
        cover.Count(CellOf(l->components, l->basis, l->accuracy, l->kind, l->outcome, first.empty() ? 0 : first[0].rangeError));
        if (first.empty()) continue;

        const std::vector<Call>& calls = CallsOf(l->kind);
        // References and the expected range error.
        for (size_t k = 0; k < calls.size(); ++k) {
            Tally& tally = tallies[l->group + " " + l->kind + " " + calls[k].label];
            ++tally.answers;
            if (!l->outcome.empty()) {
                ++outcomeChecks;
                const int expected = l->outcome == "ok" ? 0 : std::stoi(l->outcome.substr(6));
                if (first[k].rangeError != expected) {
                    ++outcomeFailures;
                    show("line " + std::to_string(l->id) + " " + l->kind + " " + calls[k].label + ": range error " +
                         std::to_string(first[k].rangeError) + ", expected " + l->outcome);
                }
            }
            const Reference& r = l->refs[k];
            if (!r.Has()) continue;
            ++tally.checked;
            const double v = first[k].value;
            const double share = std::isnan(v) ? INFINITY : std::fabs(v - r.value) / (std::fabs(r.value) * r.tolerance);
            if (share > tally.worstShare) {
                tally.worstShare = share;
                tally.worstLine = l->id;
            }
            if (share > 1) {
                ++tally.failed;
                char text[300];
                std::snprintf(text, sizeof text, "line %d %s %s %s at %.6g K, %.6g Pa: %.9g against %.9g (%.3g %%, tolerance %.3g %%)",
                              l->id, l->group.c_str(), l->kind.c_str(), calls[k].label, l->t, l->p, v, r.value,
                              100 * (v / r.value - 1), 100 * r.tolerance);
                show(text);
            }
        }
        // The pure end: the compound alone at the same state.
        if (l->pure) {
            std::string loadError;
            CompoundEstimator* e = estimators.Get({l->pure}, {1.0}, l->basis, accuracy, loadError);
            ASSERT_NE(e, nullptr) << loadError;
            const std::vector<Answer> alone = Evaluate(*e, *l, timing);
            for (size_t k = 0; k < calls.size(); ++k) {
                ++pureChecks;
                const double a = alone[k].value, b = first[k].value;
                if (std::isfinite(a) && std::isfinite(b) && std::fabs(a) > 0)
                    worstPure = std::max(worstPure, std::fabs(a - b) / std::fabs(a));
                // Enthalpy and entropy are zero at the reference state: there the absolute rounding counts.
                const double absolute = calls[k].code == 3 ? 50.0 : calls[k].code == 4 ? 0.2 : 0.0;
                if (alone[k].rangeError != first[k].rangeError || !Close(a, b, kPureEndTolerance, absolute)) {
                    ++pureFailures;
                    char text[300];
                    std::snprintf(text, sizeof text, "line %d %s %s: %.9g (range %d) as the mixture, %.9g (range %d) alone",
                                  l->id, l->kind.c_str(), calls[k].label, b, first[k].rangeError, a, alone[k].rangeError);
                    show(text);
                }
            }
        }
        if (!qgetenv("KAW_SWEEP_CASE").isEmpty())
            for (size_t k = 0; k < calls.size(); ++k)
                std::printf("  line %d %s: %.9g (%s), reference %.9g\n", l->id, calls[k].label, first[k].value,
                            first[k].Outcome().c_str(), l->refs[k].value);
    }

    std::printf("compound sweep: %zu of %zu lines (%s)\n", drawn.size(), all.size(),
                kaw::testing::WholeSweep() ? "whole sweep" : "seeded sample");
    std::printf("  %-26s %8s %8s %7s %14s\n", "group kind value", "answers", "checked", "failed", "worst/tol (line)");
    for (const auto& [name, t] : tallies)
        std::printf("  %-26s %8d %8d %7d %8.3f (%d)\n", name.c_str(), t.answers, t.checked, t.failed, t.worstShare, t.worstLine);
    std::printf("  orders: %d checks, %d failed, largest relative difference %.3g\n", orderChecks, orderFailures, worstOrder);
    std::printf("  pure ends: %d checks, %d failed, largest relative difference %.3g\n", pureChecks, pureFailures, worstPure);
    std::printf("  range errors: %d checks, %d failed\n", outcomeChecks, outcomeFailures);
    std::vector<double> us = timing.microseconds;
    std::sort(us.begin(), us.end());
    if (!us.empty())
        std::printf("  property calls: %zu, median %.1f us, largest %.1f us\n", us.size(), us[us.size() / 2], us.back());
    cover.Print(stdout);
    baseline.Print(stdout);
    const std::string written = baseline.WriteIfAsked(
        "Answers of the compound estimator's sweep (compound_sweep_test.cpp) over compound_sweep_cases.csv:\n"
        "id = line/order of the components/value; SI units (K, Pa, kg/m3, J/kg, J/(kg K), Pa s, W/(m K)).");
    EXPECT_TRUE(written.empty()) << written;

    int failedReferences = 0;
    for (const auto& [name, t] : tallies) failedReferences += t.failed;
    EXPECT_EQ(failedReferences, 0);
    EXPECT_EQ(orderFailures, 0);
    EXPECT_EQ(pureFailures, 0);
    EXPECT_EQ(outcomeFailures, 0);
    EXPECT_EQ(baseline.MovedAway(), 0);
    EXPECT_TRUE(cover.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(cover.EmptyCells(), 0) << "cells no line falls into:\n" << cover.EmptyList();
    }
}

}  // namespace

// The steam library's generated sweep. steam_sweep_states.csv holds states over the library's whole
// range, dense near the saturation lines, the critical point and the edges, with their IAPWS-95
// properties (steam_sweep_reference.py, python3-iapws). For each state:
//   - the state solved from its defining inputs, (P, T) for a single-phase state, T or P for a
//     saturation state, (T, x) for a two-phase one, is held against IAPWS-95 within the two
//     formulations' agreement (Tolerances below);
//   - every other input pair of HYDROVAP, fed with that state's own properties (English units, as
//     kaw calls it), must solve and give back the same state, to within what the solver's
//     tolerance allows at that state (the pair's Jacobian there), or refuse exactly as the range
//     tables and the 0.1 % saturation windows of the solvers prescribe.
// A failure prints the call's codes and values (HYDROVAP's English units) so that it can be
// replayed. At the end the sweep prints its figures by input pair: calls, answers, refusals,
// failures, the largest deviation from IAPWS-95 and the time of the solving call.
//
// CI draws a seeded sample of every group; KAW_SWEEP=full runs every state (bash scripts/sweep.sh
// steam), KAW_SWEEP_SEED=<n> draws another sample.
#include "steamlib/Helmholtz.h"
#include "steamlib/Hydrovap.h"
#include "steamlib/Propcalc.h"
#include "steamlib/RangeGuess.h"
#include "steamlib/Saturation.h"
#include "steamlib/SteamState.h"
#include "steamlib/tests/InputSensitivity.h"
#include "platform/testing/GeneratedSweep.h"
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace kaw::steam;

namespace {

// ---- The states ------------------------------------------------------------------------------

enum class Kind { kPt, kSatT, kSatP, kWet };

struct Row {
    std::string id;  // the state's line in the table, for the committed answers
    std::string group;
    Kind kind = Kind::kPt;
    double p = NAN, t = NAN, x = NAN;
    // IAPWS-95 at (P, T): g/cm3, kJ/kg, kJ/(kg K), kJ/kg, kJ/(kg K), kJ/(kg K), m/s, Pa s, W/(m K)
    double rho = NAN, h = NAN, s = NAN, u = NAN, cp = NAN, cv = NAN, w = NAN, mu = NAN, k = NAN;
    double ts = NAN;  // IAPWS-95 saturation temperature at P
    double rhol = NAN, rhov = NAN, hl = NAN, hv = NAN, sl = NAN, sv = NAN;
};

double Field(const std::string& text) { return text.empty() ? NAN : std::strtod(text.c_str(), nullptr); }

std::vector<Row> LoadStates() {
    const std::string path = kaw::testing::SourceFile("steamlib/tests/steam_sweep_states.csv");
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
        f.resize(21);
        Row r;
        r.id = "s" + std::to_string(rows.size() + 1);
        r.group = f[0];
        r.kind = f[1] == "pt" ? Kind::kPt : f[1] == "satT" ? Kind::kSatT : f[1] == "satP" ? Kind::kSatP : Kind::kWet;
        double* const values[] = {&r.p,  &r.t,  &r.x,  &r.rho, &r.h,  &r.s,    &r.u,    &r.cp, &r.cv, &r.w,
                                  &r.mu, &r.k,  &r.ts, &r.rhol, &r.rhov, &r.hl, &r.hv, &r.sl, &r.sv};
        for (int i = 0; i < 19; ++i) *values[i] = Field(f[i + 2]);
        rows.push_back(r);
    }
    return rows;
}

// The whole sweep with KAW_SWEEP=full; otherwise a seeded sample of each group (one in four, at
// least 25 states), the seed from KAW_SWEEP_SEED.
std::vector<Row> Sample(const std::vector<Row>& all) {
    return kaw::testing::DrawSweep(
        all, [](const Row& r) { return r.group; }, [](std::size_t n) { return std::max<std::size_t>(25, n / 4); },
        kaw::testing::SweepSeed(62));
}

// The region of a state, for the table of counts: the range edges (a pressure or temperature at
// a bound of the range), near the critical point (within 20 K of the critical temperature and 25 %
// of the critical pressure), saturation (saturated and two-phase states, and single-phase ones
// within 1 % of their saturation temperature), liquid (below it, or below the critical
// temperature above the critical pressure) and vapour (the rest, the gas above the critical
// temperature included).
const char* const kRegions[] = {"liquid", "vapour", "saturation", "near-critical", "range edges"};
const char* Region(const Row& r) {
    const auto at = [](double x, double bound) { return std::fabs(x / bound - 1.0) <= 1e-9; };
    const bool pt = r.kind == Kind::kPt;
    if ((pt && (at(r.p, PresMin) || at(r.p, PresMax) || at(r.t, TempMax))) || at(r.t, TempMin) ||
        (r.kind == Kind::kSatP && at(r.p, PresMin)))
        return "range edges";
    if (std::fabs(r.t - TempCrit) <= 20.0 && (!std::isfinite(r.p) || std::fabs(r.p / PresCrit - 1.0) <= 0.25))
        return "near-critical";
    if (!pt || (std::isfinite(r.ts) && std::fabs(r.t / r.ts - 1.0) <= 0.01)) return "saturation";
    return r.t < (std::isfinite(r.ts) ? r.ts : TempCrit) ? "liquid" : "vapour";
}

// ---- The calls -------------------------------------------------------------------------------

// The input pairs of HYDROVAP, with their codes (the saturation marker 0 first).
enum Pair {
    kPsat, kTsat, kRsatl, kRsatv, kVsatl, kVsatv, kSsatl, kSsatv,
    kPT, kPH, kPRho, kPV, kPS, kPX, kTRho, kTV, kTS, kTX, kHRho, kHV, kPairCount
};
struct PairInfo {
    const char* name;
    int16_t c1, c2;
};
constexpr PairInfo kPairs[kPairCount] = {
    {"(sat, P)", 0, 1},   {"(sat, T)", 0, 2},   {"(sat, rho l)", 0, -4}, {"(sat, rho v)", 0, 4},
    {"(sat, v l)", 0, -5}, {"(sat, v v)", 0, 5}, {"(sat, s l)", 0, -6},   {"(sat, s v)", 0, 6},
    {"(P, T)", 1, 2},     {"(P, h)", 1, 3},     {"(P, rho)", 1, 4},      {"(P, v)", 1, 5},
    {"(P, s)", 1, 6},     {"(P, x)", 1, 8},     {"(T, rho)", 2, 4},      {"(T, v)", 2, 5},
    {"(T, s)", 2, 6},     {"(T, x)", 2, 8},     {"(h, rho)", 3, 4},      {"(h, v)", 3, 5},
};

// A solved state in SI units, with its quality.
struct State {
    double p = NAN, t = NAN, rho = NAN, h = NAN, s = NAN, u = NAN, q = NAN;
};

State ReadState(const SolverContext& ctx, double q) {
    State st;
    double g;
    StateProperties(ctx, q, st.p, st.t, st.rho, st.h, st.s, st.u, g);
    st.q = q;
    return st;
}

// HYDROVAP's factors from its English units to SI, by input code.
constexpr double kToSI[7] = {1.0, 0.006894649751792608, 0.5555555555555556, 2.3261223540358222, 0.0160184789,
                             62.427900067340346, 4.1870202372644805};

// The English value that HYDROVAP converts to exactly the SI value si (the nearest English value
// when none does), so that a state at a range bound stays within it.
double EnglishFor(int code, double si) {
    const double factor = kToSI[code];
    double e = si / factor;
    for (double candidate : {e, std::nextafter(e, 0.0), std::nextafter(e, 2.0 * e)})
        if (candidate * factor == si) return candidate;
    return e;
}

// One input property of a state in HYDROVAP's English unit (specific volume in ft3/lbm: HYDROVAP
// turns it into cm3/g and inverts it).
double English(int code, const State& st) {
    switch (std::abs(code)) {
        case 1: return EnglishFor(1, st.p);
        case 2: return EnglishFor(2, st.t);
        case 3: return EnglishFor(3, st.h);
        case 4: return EnglishFor(4, st.rho);
        case 5: return EnglishFor(5, 1.0 / st.rho);
        case 6: return EnglishFor(6, st.s);
        case 8: return st.q;
        default: return 0.0;
    }
}

struct Outcome {
    int status = 0;         // the solver's status (0 solved), decoded from HYDROVAP's result
    double quality = NAN;   // output code 8
    double micros = 0.0;    // the solving call
    double v1 = 0.0, v2 = 0.0;
};

// Solves one pair from the given state's properties (a cache miss: the last call had other
// inputs) and returns the quality, or the status of a refusal, and the time of the solving call.
Outcome Solve(SteamSession& session, Pair pair, const State& from) {
    const PairInfo& info = kPairs[pair];
    Outcome o;
    o.v1 = info.c1 == 0 ? 0.0 : English(info.c1, from);
    o.v2 = English(info.c2, from);
    // The call's time is the least of three runs from the same library state (the session as it
    // was before the call: its cache, solved state and last (P, T) state), which leaves out the
    // interruptions of a busy machine; the answer is the same each time.
    const SteamSession before = session;
    double r = 0.0;
    o.micros = 1e30;
    for (int run = 0; run < 3; ++run) {
        session = before;
        int16_t c1 = info.c1, c2 = info.c2;
        const auto start = std::chrono::steady_clock::now();
        r = HydrovapCall(session, c1, c2, 8, o.v1, o.v2);
        o.micros = std::min(o.micros, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (r <= -999.0) {
        for (int status = 1; status <= 5; ++status)
            if (r == SolverErrorValue(status)) o.status = status;
        if (o.status == 0) o.status = 99;
        return o;
    }
    o.quality = r;
    return o;
}

// ---- What each pair may refuse ---------------------------------------------------------------

const double k099 = F(0.99f), k101 = F(1.01f), k0999 = F(0.999f), k1001 = F(1.001f), k09999 = F(0.9999f),
             k10001 = F(1.0001f);

bool Within(double x, double lo, double hi) { return x >= lo && x <= hi; }

// The status the library's range rules give the pair at this state (0: it must be solved).
int RangeStatus(Pair pair, const State& st) {
    double upper = 0.0, lower = 0.0;
    switch (pair) {
        case kPsat: return Within(st.p, PresMin, PresCrit) ? 0 : 4;
        case kTsat: return Within(st.t, TempMin, TempCrit) ? 0 : 4;
        case kRsatl: case kVsatl: return st.rho >= RhoCrit ? 0 : 4;
        case kRsatv: case kVsatv: return st.rho > 0.0 && st.rho <= RhoCrit ? 0 : 4;
        case kSsatl: return Within(st.s, 0.0, EntCrit) ? 0 : 4;
        case kSsatv: return Within(st.s, EntCrit, EntVapMax) ? 0 : 4;
        case kPX: return Within(st.p, PresMin, PresCrit) ? 0 : 4;
        case kTX: return Within(st.t, TempMin, TempCrit) ? 0 : 4;
        default: break;
    }
    if (kPairs[pair].c1 == 1 && !Within(st.p, PresMin, PresMax)) return 4;
    if (kPairs[pair].c1 == 2 && !Within(st.t, TempMin, TempMax)) return 4;
    switch (pair) {
        case kPH:
            Chkrange(kRangeEnthalpyAtP, st.p, 0.0, upper, lower);
            return Within(st.h, k099 * lower, k101 * upper) ? 0 : 5;
        case kPS:
            Chkrange(kRangeEntropyAtP, st.p, 0.0, upper, lower);
            return Within(st.s, k099 * lower, k101 * upper) ? 0 : 5;
        case kPRho: case kPV:
            Chkrange(kRangeDensityAtP, st.p, 0.0, upper, lower);
            return Within(st.rho, k0999 * lower, k1001 * upper) ? 0 : 5;
        case kTRho: case kTV:
            Chkrange(kRangeDensityAtT, 0.0, st.t, upper, lower);
            return Within(st.rho, k099 * lower, k101 * upper) ? 0 : 5;
        case kTS:
            Chkrange(kRangeEntropyAtT, 0.0, st.t, upper, lower);
            return Within(st.s, k099 * lower, k101 * upper) ? 0 : 5;
        default: return 0;
    }
}

// ---- Conditioning: how far a correct answer may lie from the state -------------------------

// The derivatives of each input property and the slack its solver leaves (InputSensitivity.h).
InputGradient InputGradientOf(int code, const State& st, const HelmholtzSet& a) { return InputGradientAt(code, st.rho, st.t, a); }
double InputSlack(int code, const State& st) { return InputSlackAt(code, st.p, st.t, st.h, st.rho, st.s); }

double InputValue(int code, const State& st) {
    switch (std::abs(code)) {
        case 1: return st.p;
        case 2: return st.t;
        case 3: return st.h;
        case 4: return st.rho;
        case 5: return 1.0 / st.rho;
        case 6: return st.s;
        default: return st.q;
    }
}

// Whether the answer reproduces the pair's inputs within the solver's slack (a margin of 4).
bool ReproducesInputs(Pair pair, const State& given, const State& got) {
    for (int code : {kPairs[pair].c1, kPairs[pair].c2}) {
        if (code == 0 || code == 8) continue;
        if (std::fabs(InputValue(code, got) - InputValue(code, given)) > 4.0 * InputSlack(code, given) +
                                                                            1e-13 * std::fabs(InputValue(code, given)))
            return false;
    }
    return true;
}

// Whether a single-phase answer is the given state itself: the difference in density and
// temperature lies within the slack of the inputs carried through the pair's inverse Jacobian
// at the state (times 10), or within 1e-10 of the values.
bool SameSinglePhaseState(Pair pair, const State& given, const HelmholtzSet& a, const State& got) {
    const InputGradient g1 = InputGradientOf(kPairs[pair].c1, given, a), g2 = InputGradientOf(kPairs[pair].c2, given, a);
    const double e1 = InputSlack(kPairs[pair].c1, given), e2 = InputSlack(kPairs[pair].c2, given);
    const double det = g1.dRho * g2.dT - g1.dT * g2.dRho;
    const double dRho = (std::fabs(g2.dT) * e1 + std::fabs(g1.dT) * e2) / std::fabs(det);
    const double dT = (std::fabs(g2.dRho) * e1 + std::fabs(g1.dRho) * e2) / std::fabs(det);
    return std::fabs(got.rho - given.rho) <= 10.0 * dRho + 1e-10 * given.rho &&
           std::fabs(got.t - given.t) <= 10.0 * dT + 1e-10 * given.t;
}

// ---- Agreement with IAPWS-95 -----------------------------------------------------------------

// HGK-1984 and IAPWS-95 agree within these bounds, measured over the sweep's states with a
// margin (HGK's energies carry the offset 1998.0 kJ/kg in place of IAPWS-95's 1997.678, its
// temperatures are on IPTS-68, and the two part most at the highest pressures and temperatures):
// density 0.3 %, enthalpy 1 kJ/kg + 0.4 %, entropy 0.003 + 0.2 % kJ/(kg K), cp and cv 8 % (HGK's
// vapour near saturation at 1-5 MPa is up to 7 % lower), speed of sound 1 %, viscosity (IAPS
// 1975 against IAPWS 2008) 4 % and conductivity (IAPS 1977 against IAPWS 2011) 10 %.
constexpr double kTolRho = 3e-3, kTolH = 1.0, kTolHRel = 4e-3, kTolS = 3e-3, kTolSRel = 2e-3, kTolCp = 0.08,
                 kTolW = 0.01, kTolMu = 0.04, kTolK = 0.10;

// Within 40 K and 0.25 g/cm3 of the critical point the two equations' critical points (647.126
// and 647.096 K) make the density at a given (P, T) differ by up to 40 %: there the pressure,
// enthalpy and entropy of HGK-1984 at IAPWS-95's density and temperature are held instead, the
// pressure within 0.3 %.
bool InCriticalRegion(double t, double rho) { return std::fabs(t - 647.1) < 40.0 && std::fabs(rho - 0.32) < 0.25; }
constexpr double kTolPAtRho = 3e-3;

// Saturation states part further as they near the two critical points: the bounds grow with
// 1/dT, dT the distance (at least 0.1 K) to the equation's critical temperature, 647.1264 K:
// by 0.05/dT in density, 20/dT kJ/kg in enthalpy and 0.03/dT kJ/(kg K) in entropy (at 646.9 K
// HGK's saturated liquid is 12 % less dense than IAPWS-95's and 66 kJ/kg higher in enthalpy; from
// 646.7 K its isotherms have a second loop on the liquid side, and its saturated liquid density
// drops by 0.02 g/cm3 within 0.03 K).
constexpr double kTempCritHgk = 647.1264;
double SaturationCloseness(double t) { return 1.0 / std::max(kTempCritHgk - t, 0.1); }

// ---- Figures ---------------------------------------------------------------------------------

struct PairFigures {
    int calls = 0, solved = 0, window = 0, otherRoot = 0, refused = 0, failed = 0;
    // |deviation| from IAPWS-95: relative in density, K, kJ/kg, kJ/(kg K)
    double maxRho = 0.0, maxT = 0.0, maxH = 0.0, maxS = 0.0;
    std::vector<double> micros;
};

class Sweep : public ::testing::Test {
protected:
    SteamSession session;
    // Every call's answer against the committed answers of the build before a change: the status,
    // and of a solved state its quality, T (K) and rho (g/cm3), beside the state it was solved from
    // (the round trips' reference) or IAPWS-95's (the defining calls'). The pressure is left out:
    // it follows from T and rho, and where a liquid's is ill-conditioned (a cold liquid from (T, s),
    // whose entropy hardly changes with pressure) it moves by up to 0.4 % with the state the
    // session's last call leaves, which differs between a sample and the whole sweep.
    kaw::testing::SweepBaseline baseline{kaw::testing::SourceFile("steamlib/tests/steam_sweep_answers.tsv"), {1e-6, 1e-9}};

    Outcome Call(Pair pair, const Row& row, const State& from, const State& reference) {
        coverage.Count({kPairs[pair].name, Region(row)});
        const Outcome o = Solve(session, pair, from);
        kaw::testing::SweepAnswer answer{o.status == 0 ? "solved" : "refused: status " + std::to_string(o.status), {}};
        if (o.status == 0) {
            const State got = ReadState(session.solver, o.quality);
            answer.values = {o.quality, got.t, got.rho};
        }
        const int expected = RangeStatus(pair, from);
        const kaw::testing::SweepReference ref{expected == 0 ? std::string() : "refused: status " + std::to_string(expected),
                                               {reference.q, reference.t, reference.rho}};
        baseline.Compare(row.id + " " + kPairs[pair].name, answer, ref);
        return o;
    }
    // The IAPWS-95 state of a row (its quality NaN: the library's phase codes are its own).
    static State Iapws(const Row& row) {
        State st;
        st.t = row.t;
        st.rho = row.rho;
        st.p = row.p;
        return st;
    }
    // The calls by input pair and region of the state (the whole sweep fails on an empty cell).
    kaw::testing::SweepCoverage coverage = [] {
        std::vector<std::string> pairs, regions(std::begin(kRegions), std::end(kRegions));
        for (const PairInfo& p : kPairs) pairs.push_back(p.name);
        kaw::testing::SweepCoverage c("steam sweep", {{"pair", pairs}, {"region", regions}});
        c.Impossible(
            [](const kaw::testing::CoverageCell& cell) {
                const bool saturationInput = cell[0].rfind("(sat", 0) == 0 || cell[0] == "(P, x)" || cell[0] == "(T, x)";
                return saturationInput && (cell[1] == "liquid" || cell[1] == "vapour");
            },
            "a saturation input or a quality gives a saturated or two-phase state");
        return c;
    }();
    SolverContext probe;  // the library's own saturation states, to classify
    PairFigures figures[kPairCount];
    std::map<std::string, int> failuresByGroup;
    int states = 0, referenceChecks = 0, referenceFailures = 0;

    void Fail(Pair pair, const Row& row, const Outcome& o, const std::string& why) {
        PairFigures& f = figures[pair];
        ++f.failed;
        ++failuresByGroup[row.group];
        if (f.failed <= 8)
            ADD_FAILURE() << kPairs[pair].name << " " << why << ": HYDROVAP(" << kPairs[pair].c1 << ", "
                          << kPairs[pair].c2 << ", 8, " << std::setprecision(17) << o.v1 << ", " << o.v2
                          << ") gave status " << o.status << ", quality " << o.quality << " [" << row.group
                          << " state P " << row.p << " MPa, T " << row.t << " K, x " << row.x << "]";
    }

    // The deviation of an answer from IAPWS-95, outside the critical region (where the reference
    // is held at its own density instead).
    void Deviation(Pair pair, const Row& row, const State& got) {
        PairFigures& f = figures[pair];
        if (!std::isfinite(row.rho) || InCriticalRegion(row.t, row.rho)) return;
        if (std::isfinite(row.rho)) f.maxRho = std::max(f.maxRho, std::fabs(got.rho / row.rho - 1.0));
        if (std::isfinite(row.h)) f.maxH = std::max(f.maxH, std::fabs(got.h - row.h));
        if (std::isfinite(row.s)) f.maxS = std::max(f.maxS, std::fabs(got.s - row.s));
        f.maxT = std::max(f.maxT, std::fabs(got.t - row.t));
    }

    // Holds a single-phase state from (P, T) against IAPWS-95, where both formulations put it on
    // the same side of the saturation line.
    void ReferenceFailure(const std::string& what, const std::vector<std::string>& off, const Row& row,
                          const std::string& values) {
        if (off.empty()) return;
        ++referenceFailures;
        std::string list;
        for (const std::string& s : off) list += " " + s;
        ADD_FAILURE() << what << " differs from IAPWS-95 in" << list << " [" << row.group << " P " << std::setprecision(17)
                      << row.p << " MPa, T " << row.t << " K: " << values << "]";
    }

    static bool OffRel(double got, double want, double tol) { return !(std::fabs(got / want - 1.0) <= tol); }
    static bool OffAbs(double got, double want, double tol) { return !(std::fabs(got - want) <= tol); }

    void CheckSinglePhaseReference(const Row& row, const State& st) {
        if (std::isfinite(row.ts) && probeSaturated(row.p)) {
            const double tsHgk = probe.sat.TempSat;
            const double lo = std::min(tsHgk, row.ts) - 0.05, hi = std::max(tsHgk, row.ts) + 0.05;
            if (row.t >= lo && row.t <= hi) return;  // between the two saturation lines
        }
        ++referenceChecks;
        std::vector<std::string> off;
        std::ostringstream values;
        values << std::setprecision(10);
        if (InCriticalRegion(row.t, row.rho)) {
            HelmholtzSet a;
            Atotfnc(row.rho, row.t, a);
            const double p = PhasePressure(row.rho, a), h = PhaseEnthalpy(row.rho, row.t, a), s = PhaseEntropy(a);
            if (OffRel(p, row.p, kTolPAtRho)) off.push_back("pressure at its density");
            if (OffAbs(h, row.h, kTolH + kTolHRel * std::fabs(row.h))) off.push_back("enthalpy at its density");
            if (OffAbs(s, row.s, kTolS + kTolSRel * std::fabs(row.s))) off.push_back("entropy at its density");
            values << "at rho " << row.rho << ": P " << p << ", h " << h << " vs " << row.h << ", s " << s << " vs " << row.s;
            return ReferenceFailure("(P, T) state's equation", off, row, values.str());
        }
        double cp, cv, w, k, mu;
        StateHeatCapacities(session.solver, st.q, cp, cv, w, k, mu);
        if (OffRel(st.rho, row.rho, kTolRho)) off.push_back("density");
        if (OffAbs(st.h, row.h, kTolH + kTolHRel * std::fabs(row.h))) off.push_back("enthalpy");
        if (OffAbs(st.s, row.s, kTolS + kTolSRel * std::fabs(row.s))) off.push_back("entropy");
        if (OffRel(cp, row.cp, kTolCp)) off.push_back("cp");
        if (OffRel(cv, row.cv, kTolCp)) off.push_back("cv");
        if (OffRel(w, row.w, kTolW)) off.push_back("speed of sound");
        if (OffRel(mu, row.mu, kTolMu)) off.push_back("viscosity");
        if (OffRel(k, row.k, kTolK)) off.push_back("conductivity");
        values << "rho " << st.rho << " vs " << row.rho << ", h " << st.h << " vs " << row.h << ", s " << st.s << " vs "
               << row.s << ", cp " << cp << " vs " << row.cp << ", cv " << cv << " vs " << row.cv << ", w " << w
               << " vs " << row.w << ", mu " << mu << " vs " << row.mu << ", k " << k << " vs " << row.k;
        ReferenceFailure("(P, T) state", off, row, values.str());
    }

    bool probeSaturated(double p) { return Psat(probe, p) == 0 && probe.sat.Rhol > probe.sat.Rhov; }

    // A saturated answer that the 0.1 % windows of the caloric solvers give for a single-phase
    // state close to the saturation line: quality 0 or 1, the other input reproduced and the
    // caloric input within 0.1 % of the answer's.
    bool WindowAnswer(Pair pair, const State& given, const State& got) {
        if (!(got.q == 0.0 || got.q == 1.0)) return false;
        if (pair != kPH && pair != kPS && pair != kTS && pair != kHRho && pair != kHV) return false;
        const int first = kPairs[pair].c1, second = kPairs[pair].c2;
        const int window = pair == kHRho || pair == kHV ? first : second;
        const int other = window == first ? second : first;
        const double a = InputValue(other, got), b = InputValue(other, given);
        if (std::fabs(a - b) > 4.0 * InputSlack(other, given) + 1e-12 * std::fabs(b)) return false;
        const double x = InputValue(window, given), xs = InputValue(window, got);
        return std::fabs(x - xs) <= 1.0011e-3 * std::fabs(xs) + 1e-12;
    }

    // Pairs whose inputs belong to more than one state of cold water. Below water's density
    // maximum (about 277.5 K at saturation, lower at higher pressure) the liquid's density falls
    // and its entropy rises with pressure along an isotherm: an isobar's density passes a maximum,
    // so (P, rho) has two liquid states (and near saturation a two-phase one besides), and an
    // isotherm's entropy passes a maximum, so (T, s) has two liquid states and a two-phase one. Any
    // answer that reproduces the inputs is then right.
    static bool ManyStates(Pair pair, const State& st) {
        return ((pair == kPRho || pair == kPV) && st.t < 285.0) || (pair == kTS && st.t < 277.6);
    }

    // A state of the library's range: a single phase with its pressure and temperature within it
    // (to the solvers' tolerance) and mechanically stable, a two-phase state at a saturation
    // temperature of the range.
    bool WithinRange(const State& st) {
        if (st.q >= -0.5) return Within(st.t, TempMin, TempCrit);  // the saturation line's range
        if (!(st.p >= PresMin * (1.0 - 2e-6) && st.p <= PresMax * (1.0 + 1e-8) && Within(st.t, TempMin, TempMax)))
            return false;
        const HelmholtzSet& a = session.solver.single.set;
        return st.rho * (2.0 * a.dAdRho + st.rho * a.dAdRho2) > 0.0;
    }

    // Counts the answer of a call that had to solve; false after a failure.
    bool Answered(Pair pair, const Row& row, const State& given, const Outcome& o) {
        PairFigures& f = figures[pair];
        ++f.calls;
        f.micros.push_back(o.micros);
        const int expected = RangeStatus(pair, given);
        if (expected != 0) {
            if (o.status == expected) {
                ++f.refused;
            } else {
                Fail(pair, row, o, "should be refused by the range rule with status " + std::to_string(expected));
            }
            return false;
        }
        if (o.status != 0) {
            Fail(pair, row, o, "failed");
            return false;
        }
        return true;
    }

    // A single-phase state given by the pair's inputs taken from it.
    void RoundTrip(Pair pair, const Row& row, const State& given, const HelmholtzSet& a) {
        PairFigures& f = figures[pair];
        const Outcome o = Call(pair, row, given, given);
        if (!Answered(pair, row, given, o)) return;
        const State got = ReadState(session.solver, o.quality);
        if (got.q >= -0.5 && WindowAnswer(pair, given, got)) {
            ++f.window;
            return;
        }
        const bool reproduces = ReproducesInputs(pair, given, got);
        if (reproduces && got.q < -0.5 && SameSinglePhaseState(pair, given, a, got)) {
            ++f.solved;
            Deviation(pair, row, got);
            return;
        }
        if (reproduces && ManyStates(pair, given) && WithinRange(got)) {
            ++f.otherRoot;
            return;
        }
        Fail(pair, row, o, std::string(reproduces ? "solved another state" : "does not reproduce its inputs") +
                               " (quality " + std::to_string(got.q) + ", T " + std::to_string(got.t) + " K, rho " +
                               std::to_string(got.rho) + ", P " + std::to_string(got.p) + ")");
    }

    void SinglePhase(const Row& row) {
        State inputs;
        inputs.p = row.p;
        inputs.t = row.t;
        const Outcome o = Call(kPT, row, inputs, Iapws(row));
        // Within 0.01 % of the saturation temperature a (P, T) state is refused (status 2).
        if (probeSaturated(row.p)) {
            const double ts = probe.sat.TempSat;
            if (row.t >= k09999 * ts && row.t <= k10001 * ts) {
                ++figures[kPT].calls;
                if (o.status == 2) {
                    ++figures[kPT].refused;
                } else {
                    Fail(kPT, row, o, "should be refused within 0.01 % of saturation (status 2)");
                }
                return;
            }
        }
        if (!Answered(kPT, row, inputs, o)) return;
        State st = ReadState(session.solver, o.quality);
        if (!(st.q < -0.5) || !ReproducesInputs(kPT, inputs, st) || !WithinRange(st))
            return Fail(kPT, row, o, "gave a wrong state");
        // Below the end of the saturation line a compressed liquid (above the saturation pressure
        // of its temperature) is denser than the saturated liquid of its temperature, a
        // superheated vapour less dense than the saturated vapour: no metastable root.
        if (probeSaturated(row.p)) {
            const bool liquid = row.t < probe.sat.TempSat;
            if (Tsat(probe, row.t) == 0 && probe.sat.Rhol > probe.sat.Rhov &&
                (liquid ? !(st.rho >= probe.sat.Rhol * (1.0 - 1e-9) && st.q == -1.0)
                        : !(st.rho <= probe.sat.Rhov * (1.0 + 1e-9) && st.q == -2.0)))
                return Fail(kPT, row, o, "gave a state on the wrong side of the saturation line");
        }
        // The other pairs take the state's properties with its given P and T (its pressure is
        // within the solver's tolerance of P, which at a bound of the range may lie outside).
        st.p = row.p;
        ++figures[kPT].solved;
        Deviation(kPT, row, st);
        CheckSinglePhaseReference(row, st);
        const HelmholtzSet a = session.solver.single.set;
        for (Pair pair : {kPH, kPRho, kPV, kPS, kTRho, kTV, kTS, kHRho, kHV}) RoundTrip(pair, row, st, a);
    }

    // ---- Saturation states ----

    // The saturated liquid and vapour of the session's saturation state.
    struct Saturated {
        State liquid, vapour;
        bool twoPhases;  // distinct phases (beyond the equation's critical point they coincide)
    };
    Saturated ReadSaturated() {
        Saturated sat{ReadState(session.solver, 0.0), ReadState(session.solver, 1.0), false};
        sat.twoPhases = session.solver.sat.Rhol > session.solver.sat.Rhov;
        return sat;
    }

    // The slack of a saturation temperature found from a pressure: the pressure tolerance over
    // the slope of the saturation line (Clapeyron), or from a temperature: rounding.
    static double TempSlack(Pair pair, const Saturated& sat) {
        if (kPairs[pair].c1 != 1 && kPairs[pair].c2 != 1) return 1e-9 * sat.liquid.t;
        const double t = sat.liquid.t;
        const double slope = sat.twoPhases ? (sat.vapour.h - sat.liquid.h) / (t * (1.0 / sat.vapour.rho - 1.0 / sat.liquid.rho))
                                           : 0.3;  // MPa/K beyond the critical point
        return 4.0 * TolPres * std::max(sat.liquid.p, 0.1) / slope + 1e-9 * t;
    }

    // The deviation of a saturation answer from IAPWS-95, more than 20 K below the critical point.
    void SaturationDeviation(Pair pair, const Row& row, const Saturated& got) {
        PairFigures& f = figures[pair];
        if (!std::isfinite(row.rhol) || row.t > 627.0) return;
        f.maxRho = std::max({f.maxRho, std::fabs(got.liquid.rho / row.rhol - 1.0), std::fabs(got.vapour.rho / row.rhov - 1.0)});
        f.maxH = std::max({f.maxH, std::fabs(got.liquid.h - row.hl), std::fabs(got.vapour.h - row.hv)});
        f.maxS = std::max({f.maxS, std::fabs(got.liquid.s - row.sl), std::fabs(got.vapour.s - row.sv)});
        f.maxT = std::max(f.maxT, std::fabs(got.liquid.t - row.t));
    }

    // Holds a saturation state against IAPWS-95 (where it has one).
    void CheckSaturationReference(const Row& row, const Saturated& sat) {
        if (!std::isfinite(row.rhol)) return;
        ++referenceChecks;
        const double c = SaturationCloseness(sat.liquid.t);
        const double tolRho = kTolRho + 0.05 * c, tolH = kTolH + 20.0 * c, tolS = kTolS + 0.03 * c;
        std::vector<std::string> off;
        if (OffAbs(sat.liquid.t, row.t, 0.1)) off.push_back("temperature");
        if (OffRel(sat.liquid.p, row.p, 2e-3)) off.push_back("pressure");
        if (OffRel(sat.liquid.rho, row.rhol, tolRho)) off.push_back("liquid density");
        if (OffRel(sat.vapour.rho, row.rhov, tolRho)) off.push_back("vapour density");
        if (OffAbs(sat.liquid.h, row.hl, tolH + kTolHRel * std::fabs(row.hl))) off.push_back("liquid enthalpy");
        if (OffAbs(sat.vapour.h, row.hv, tolH + kTolHRel * std::fabs(row.hv))) off.push_back("vapour enthalpy");
        if (OffAbs(sat.liquid.s, row.sl, tolS + kTolSRel * std::fabs(row.sl))) off.push_back("liquid entropy");
        if (OffAbs(sat.vapour.s, row.sv, tolS + kTolSRel * std::fabs(row.sv))) off.push_back("vapour entropy");
        std::ostringstream values;
        values << std::setprecision(10) << "T " << sat.liquid.t << ", P " << sat.liquid.p << ", rhol " << sat.liquid.rho
               << " vs " << row.rhol << ", rhov " << sat.vapour.rho << " vs " << row.rhov << ", hl " << sat.liquid.h
               << " vs " << row.hl << ", hv " << sat.vapour.h << " vs " << row.hv << ", sl " << sat.liquid.s << " vs "
               << row.sl << ", sv " << sat.vapour.s << " vs " << row.sv;
        ReferenceFailure("saturation state", off, row, values.str());
    }

    // A saturation state solved again from the given pair: the same saturation temperature, or,
    // for a liquid density below water's density maximum, the other saturation temperature of
    // that density.
    void SaturationRoundTrip(Pair pair, const Row& row, const Saturated& given) {
        const bool liquidSide = kPairs[pair].c2 < 0;
        const State& phase = liquidSide ? given.liquid : given.vapour;
        const Outcome o = Call(pair, row, phase, phase);
        if (!Answered(pair, row, phase, o)) return;
        const Saturated got = ReadSaturated();
        const State& gotPhase = liquidSide ? got.liquid : got.vapour;
        PairFigures& f = figures[pair];
        if (std::fabs(got.liquid.t - given.liquid.t) <= 30.0 * TempSlack(pair, given) + 2e-7 * given.liquid.t) {
            ++f.solved;
            SaturationDeviation(pair, row, got);
            return;
        }
        if ((pair == kRsatl || pair == kVsatl) && given.liquid.t < 290.0 &&
            std::fabs(gotPhase.rho / phase.rho - 1.0) <= 1e-12 && got.twoPhases) {
            ++f.otherRoot;
            return;
        }
        Fail(pair, row, o, "solved another saturation state (T " + std::to_string(got.liquid.t) + " K)");
    }

    void Saturation(const Row& row) {
        const bool byT = row.kind == Kind::kSatT;
        State inputs;
        inputs.p = row.p;
        inputs.t = row.t;
        const Pair pair = byT ? kTsat : kPsat;
        const Outcome o = Call(pair, row, inputs, Iapws(row));
        if (!Answered(pair, row, inputs, o)) return;
        const Saturated sat = ReadSaturated();
        if (byT ? std::fabs(sat.liquid.t / row.t - 1.0) > 1e-13
                : std::fabs(sat.liquid.p - row.p) > 4.0 * TolPres * std::max(row.p, 0.1))
            return Fail(pair, row, o, "does not reproduce its input");
        ++figures[pair].solved;
        SaturationDeviation(pair, row, sat);
        CheckSaturationReference(row, sat);
        SaturationRoundTrip(byT ? kPsat : kTsat, row, sat);
        if (!sat.twoPhases) return;  // beyond the equation's critical point no phase fixes the state
        for (Pair p : {kRsatl, kRsatv, kVsatl, kVsatv, kSsatl, kSsatv}) SaturationRoundTrip(p, row, sat);
    }

    // ---- Two-phase states ----

    // A two-phase state given by the pair's inputs taken from it: the same saturation
    // temperature and quality, or the saturated answer of a 0.1 % window.
    void WetRoundTrip(Pair pair, const Row& row, const State& given, const Saturated& sat) {
        const Outcome o = Call(pair, row, given, given);
        if (!Answered(pair, row, given, o)) return;
        PairFigures& f = figures[pair];
        const State got = ReadState(session.solver, o.quality);
        // The temperature follows from the pair's pressure or temperature, or for (h, rho) from
        // the agreement of the qualities from density and enthalpy (to 1e-6 of their mean); the
        // quality then carries the slope of its formula times that slack.
        const QualitySlopes slope = QualitySensitivity(given);
        const int second = std::abs(kPairs[pair].c2);
        const bool enthalpyDensity = kPairs[pair].c1 == 3;
        double tSlack = 30.0 * TempSlack(pair, sat) + 2e-7 * given.t;
        if (enthalpyDensity) tSlack += 4.0 * TolQuality * given.q / std::max(std::fabs(slope.h - slope.rho), 1e-12);
        const double qSlope = second == 3 || enthalpyDensity ? std::fabs(slope.h) + std::fabs(slope.rho)
                              : second == 6                  ? std::fabs(slope.s)
                              : second == 8                  ? 0.0
                                                             : std::fabs(slope.rho);
        const double qSlack = qSlope * tSlack + 4.0 * TolQuality * given.q + 1e-9;
        if (got.q >= -0.5 && std::fabs(got.t - given.t) <= tSlack && std::fabs(got.q - given.q) <= qSlack) {
            ++f.solved;
            return;
        }
        // A saturated liquid or vapour (quality 0 or 1) may come back as the single phase at the
        // same state: the saturation solved from the pair's pressure or temperature places the
        // phase boundary within its tolerance of the given one.
        if (got.q < -0.5 && (given.q == 0.0 || given.q == 1.0) && ReproducesInputs(pair, given, got) &&
            std::fabs(got.t - given.t) <= tSlack && std::fabs(got.rho / given.rho - 1.0) <= 1e-6) {
            ++f.solved;
            return;
        }
        if (got.q >= -0.5 && WindowAnswer(pair, given, got)) {
            ++f.window;
            return;
        }
        Fail(pair, row, o, "solved another state (quality " + std::to_string(got.q) + ", T " + std::to_string(got.t) +
                               " K against " + std::to_string(given.q) + ", " + std::to_string(given.t) + " K)");
    }

    // How fast the qualities from the density, the enthalpy and the entropy of a two-phase state
    // change with its saturation temperature (per K), from the saturation states 1e-6 of T either
    // side (the probe's).
    struct QualitySlopes {
        double rho = 0.0, h = 0.0, s = 0.0;
    };
    QualitySlopes QualitySensitivity(const State& given) {
        double qr[2], qh[2], qs[2];
        for (int side = 0; side < 2; ++side) {
            if (Tsat(probe, given.t * (side == 0 ? 1.0 - 1e-6 : 1.0 + 1e-6)) != 0) return {};
            const State l = ReadState(probe, 0.0), v = ReadState(probe, 1.0);
            qr[side] = (l.rho - given.rho) * v.rho / ((l.rho - v.rho) * given.rho);
            qh[side] = (given.h - l.h) / (v.h - l.h);
            qs[side] = (given.s - l.s) / (v.s - l.s);
        }
        const double dt = 2e-6 * given.t;
        return {(qr[1] - qr[0]) / dt, (qh[1] - qh[0]) / dt, (qs[1] - qs[0]) / dt};
    }

    void TwoPhase(const Row& row) {
        State inputs;
        inputs.t = row.t;
        inputs.q = row.x;
        const Outcome o = Call(kTX, row, inputs, Iapws(row));
        if (!Answered(kTX, row, inputs, o)) return;
        const State st = ReadState(session.solver, o.quality);
        if (st.q != row.x || std::fabs(st.t / row.t - 1.0) > 1e-13) return Fail(kTX, row, o, "does not reproduce its inputs");
        ++figures[kTX].solved;
        const Saturated sat = ReadSaturated();
        WetRoundTrip(kPX, row, st, sat);
        if (!sat.twoPhases) return;
        for (Pair pair : {kPH, kPRho, kPV, kPS, kTRho, kTV, kTS, kHRho, kHV}) WetRoundTrip(pair, row, st, sat);
    }
};

TEST_F(Sweep, EveryInputPairRoundTrips) {
    const std::vector<Row> all = LoadStates();
    ASSERT_GT(all.size(), 1000u) << "steam_sweep_states.csv not found under KAW_SOURCE_DIR";
    const std::vector<Row> rows = Sample(all);
    for (const Row& row : rows) {
        ++states;
        switch (row.kind) {
            case Kind::kPt: SinglePhase(row); break;
            case Kind::kSatT:
            case Kind::kSatP: Saturation(row); break;
            case Kind::kWet: TwoPhase(row); break;
        }
    }

    int calls = 0;
    std::printf("steam sweep: %d states, %d reference checks (%d off)\n", states, referenceChecks, referenceFailures);
    std::printf("%-14s %6s %6s %6s %6s %6s %6s %10s %9s %9s %9s %7s %7s %7s\n", "pair", "calls", "solved", "window",
                "2nd", "range", "failed", "max drho", "max dT", "max dh", "max ds", "med us", "p99 us", "max us");
    for (int p = 0; p < kPairCount; ++p) {
        PairFigures& f = figures[p];
        if (f.calls == 0) continue;
        calls += f.calls;
        std::sort(f.micros.begin(), f.micros.end());
        std::printf("%-14s %6d %6d %6d %6d %6d %6d %10.2e %9.2e %9.3f %9.2e %7.1f %7.1f %7.1f\n", kPairs[p].name, f.calls,
                    f.solved, f.window, f.otherRoot, f.refused, f.failed, f.maxRho, f.maxT, f.maxH, f.maxS,
                    f.micros[f.micros.size() / 2], f.micros[f.micros.size() * 99 / 100], f.micros.back());
    }
    std::printf("%d calls. window: the saturated answer of a 0.1 %% window; 2nd: another state with the same inputs\n"
                "(cold water); range: refused by the range rules; max d*: the largest deviation from IAPWS-95 outside\n"
                "the critical region (density relative, K, kJ/kg, kJ/(kg K)); us: the solving call's time\n",
                calls);
    for (const auto& [group, n] : failuresByGroup) std::printf("  failures in %s: %d\n", group.c_str(), n);
    baseline.Print(stdout);
    coverage.Print(stdout);
    EXPECT_TRUE(coverage.Undeclared().empty());
    if (kaw::testing::WholeSweep()) {
        EXPECT_EQ(coverage.EmptyCells(), 0) << coverage.EmptyList();
    }
    EXPECT_EQ(baseline.MovedAway(), 0);
    EXPECT_EQ(baseline.WriteIfAsked("The steam sweep's answers (steam_sweep_test.cpp), one a call: the state's line in\n"
                                    "steam_sweep_states.csv and the input pair; the status, and of a solved call its quality\n"
                                    "(-1 liquid, -2 vapour, -3 supercritical), T (K) and rho (g/cm3)."),
              "");
}

}  // namespace

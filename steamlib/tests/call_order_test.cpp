// A HYDROVAP call's answer must not depend on the calls before it: the library keeps the state of
// its last (P, T) solve to start the next one from, and whatever that start does, the outcome is
// the one a first call gives, and the state the same within what the solver's tolerances leave.
// Every input pair is called, in English units as kaw calls it, on states over the whole range,
// dense where the iterations are delicate: cold water about its density maximum (32-50 F, every
// 0.1 F, at the pressures of a user's cases: there the pressure of the equation carries rounding
// noise as large as the solver's tolerance), both sides of the saturation line down to 0.011 % of
// it, the critical point, and the edges of the range. The calls go through one session in
// shuffled orders and each is held against the same call made first in a session of its own.
#include "steamlib/Helmholtz.h"
#include "steamlib/Hydrovap.h"
#include "steamlib/Propcalc.h"
#include "steamlib/Saturation.h"
#include "steamlib/StateSolvers.h"
#include "steamlib/SteamState.h"
#include "steamlib/tests/InputSensitivity.h"
#include "steamlib/tests/PseudoRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace kaw::steam;

namespace {

// HYDROVAP's factors from its English units to SI, by input code.
constexpr double kToSI[7] = {1.0, 0.006894649751792608, 0.5555555555555556, 2.3261223540358222, 0.0160184789,
                             62.427900067340346, 4.1870202372644805};

struct Call {
    int16_t c1, c2;
    double v1, v2;
    std::string group;
};

// What a call leaves: its status (0 solved), quality and state, and the derivative set of a
// single-phase state (for the slack of its inputs).
struct Answer {
    int status = 0;
    double q = 0, p = 0, t = 0, rho = 0, h = 0, s = 0;
    HelmholtzSet set;
};

Answer Make(SteamSession& session, const Call& call) {
    int16_t c1 = call.c1, c2 = call.c2;
    const double r = HydrovapCall(session, c1, c2, 8, call.v1, call.v2);
    Answer a;
    if (r <= -999.0) {
        a.status = 99;
        for (int status = 1; status <= 5; ++status)
            if (r == SolverErrorValue(status)) a.status = status;
        return a;
    }
    double u, g;
    a.q = r;
    StateProperties(session.solver, r, a.p, a.t, a.rho, a.h, a.s, u, g);
    a.set = session.solver.single.set;
    return a;
}

// How far a solved input may lie from the given one (InputSensitivity.h), the pressure besides
// by its rounding noise in the dense liquid, 1e-8 MPa.
double InputSlack(int code, const Answer& st) {
    return InputSlackAt(code, st.p, st.t, st.h, st.rho, st.s) + (std::abs(code) == 1 ? 1e-8 : 0.0);
}

// Empty when the answer in order is the first call's: the same status and phase, and a single
// phase within twice the slack of the inputs carried through the pair's Jacobian (each answer
// meets the inputs within their slack), a saturated or two-phase one to the tenth digit.
std::string Differs(const Call& call, const Answer& first, const Answer& got) {
    char text[200];
    if (got.status != first.status) {
        std::snprintf(text, sizeof text, "status %d, a first call's %d", got.status, first.status);
        return text;
    }
    if (first.status != 0) return {};
    const bool single = first.q < -0.5;
    if (single ? got.q != first.q : !(got.q >= -0.5)) {
        std::snprintf(text, sizeof text, "quality %.10g, a first call's %.10g", got.q, first.q);
        return text;
    }
    double dRho = 1e-10 * first.rho, dT = 1e-10 * first.t, dQ = 1e-10;
    if (single && call.c1 != 0) {
        const InputGradient g1 = InputGradientAt(call.c1, first.rho, first.t, first.set),
                            g2 = InputGradientAt(call.c2, first.rho, first.t, first.set);
        const double e1 = InputSlack(call.c1, first), e2 = InputSlack(call.c2, first);
        const double det = std::fabs(g1.dRho * g2.dT - g1.dT * g2.dRho);
        dRho = 2.0 * (std::fabs(g2.dT) * e1 + std::fabs(g1.dT) * e2) / det + 1e-12 * first.rho;
        dT = 2.0 * (std::fabs(g2.dRho) * e1 + std::fabs(g1.dRho) * e2) / det + 1e-12 * first.t;
    }
    if (std::fabs(got.rho - first.rho) <= dRho && std::fabs(got.t - first.t) <= dT &&
        (single || std::fabs(got.q - first.q) <= dQ))
        return {};
    std::snprintf(text, sizeof text, "T %.15g K, rho %.15g g/cm3, x %.10g; a first call's %.15g, %.15g, %.10g",
                  got.t, got.rho, got.q, first.t, first.rho, first.q);
    return text;
}

// The call as it can be replayed.
std::string Text(const Call& c) {
    char text[120];
    std::snprintf(text, sizeof text, "HYDROVAP(%d, %d, 8, %.17g, %.17g)", c.c1, c.c2, c.v1, c.v2);
    return text;
}

// The English value HYDROVAP converts to the SI value si.
double English(int code, double si) { return si / kToSI[std::abs(code)]; }

// The calls of every pair on one state, its inputs taken from a first call of its defining pair.
void AddState(std::vector<Call>& calls, double psia, double rankine, const std::string& group) {
    SteamSession session;
    const Answer st = Make(session, {1, 2, psia, rankine, group});
    calls.push_back({1, 2, psia, rankine, group});
    if (st.status != 0) return;
    const double h = English(3, st.h), rho = English(4, st.rho), v = English(5, 1.0 / st.rho), s = English(6, st.s);
    const auto add = [&](int16_t c1, int16_t c2, double v1, double v2) { calls.push_back({c1, c2, v1, v2, group}); };
    add(1, 3, psia, h);
    add(1, 4, psia, rho);
    add(1, 5, psia, v);
    add(1, 6, psia, s);
    add(2, 4, rankine, rho);
    add(2, 5, rankine, v);
    add(2, 6, rankine, s);
    add(3, 4, h, rho);
    add(3, 5, h, v);
}

// The saturation pairs and the two-phase pairs at the saturation state of a pressure (psia).
void AddSaturation(std::vector<Call>& calls, double psia, const std::string& group) {
    SteamSession session;
    const Answer vapour = Make(session, {0, 1, 0.0, psia, group});
    calls.push_back({0, 1, 0.0, psia, group});
    if (vapour.status != 0) return;
    Answer liquid;
    double u, g;
    StateProperties(session.solver, 0.0, liquid.p, liquid.t, liquid.rho, liquid.h, liquid.s, u, g);
    const double rankine = English(2, liquid.t);
    const auto add = [&](int16_t c1, int16_t c2, double v1, double v2) { calls.push_back({c1, c2, v1, v2, group}); };
    add(0, 2, 0.0, rankine);
    if (liquid.rho > vapour.rho) {  // beyond the equation's critical point no phase fixes the state
        add(0, -4, 0.0, English(4, liquid.rho));
        add(0, 4, 0.0, English(4, vapour.rho));
        add(0, -5, 0.0, English(5, 1.0 / liquid.rho));
        add(0, 5, 0.0, English(5, 1.0 / vapour.rho));
        add(0, -6, 0.0, English(6, liquid.s));
        add(0, 6, 0.0, English(6, vapour.s));
    }
    for (double x : {0.0, 0.3, 1.0}) {
        add(1, 8, psia, x);
        add(2, 8, rankine, x);
    }
}

std::vector<Call> Calls() {
    std::vector<Call> calls;
    PseudoRandomSequence r(77);
    // Cold water about its density maximum, every 0.1 F from 32 to 50 F.
    for (double psia : {14.696, 0.5, 5.0, 14.7, 100.0, 1000.0})
        for (int i = 0; i <= 180; ++i) AddState(calls, psia, 32.0 + 0.1 * i + 459.67, "cold water");
    // Both sides of the saturation line, 2 % to 0.011 % of its temperature.
    for (int i = 0; i < 40; ++i) {
        const double psia = 0.1 * std::pow(3200.0 / 0.1, (i + r.Next()) / 40.0);
        SteamSession session;
        int16_t c1 = 0, c2 = 1;
        const double ts = HydrovapCall(session, c1, c2, 2, 0.0, psia);
        AddSaturation(calls, psia, "saturation");
        if (ts <= -999.0) continue;
        for (double f : {2e-2, 5e-3, 1e-3, 2e-4, 1.1e-4}) {
            AddState(calls, psia, ts * (1.0 - f), "near saturation");
            AddState(calls, psia, ts * (1.0 + f), "near saturation");
        }
    }
    // The critical point: 640-660 K (1152-1188 R), 21-24 MPa (3046-3481 psia).
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) AddState(calls, 3046.0 + 435.0 * i / 11.0, 1152.0 + 36.0 * j / 11.0, "critical");
    // The edges of the range: 0.1 and 15,000 psia, 32 and 1500 F, and just inside.
    for (int i = 0; i < 20; ++i) {
        const double psia = 0.1 * std::pow(15000.0 / 0.1, i / 19.0), rankine = 491.67 + 1468.0 * i / 19.0;
        for (double edgeP : {0.1, 0.1000001, 15000.0, 14999.99}) AddState(calls, edgeP, rankine, "edges");
        for (double edgeT : {491.67, 491.6701, 1959.67, 1959.6699}) AddState(calls, psia, edgeT, "edges");
    }
    // Anywhere in the range.
    for (int i = 0; i < 300; ++i)
        AddState(calls, 0.1 * std::pow(15000.0 / 0.1, r.Next()), 491.67 + 1468.0 * r.Next(), "anywhere");
    return calls;
}

// The calls in an order of their own (a Fisher-Yates shuffle of the sequence's seed).
std::vector<std::size_t> Shuffled(std::size_t n, uint64_t seed) {
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    PseudoRandomSequence r(seed);
    for (std::size_t i = n - 1; i > 0; --i) std::swap(order[i], order[static_cast<std::size_t>(r.Next() * (i + 1))]);
    return order;
}

// Each call, made in one session in a shuffled order and in the order of the groups, against
// the same call made first.
TEST(CallOrder, EveryPairAnswersAsAFirstCallWhateverCameBefore) {
    const std::vector<Call> calls = Calls();
    std::vector<Answer> first;
    first.reserve(calls.size());
    int solved = 0;
    for (const Call& c : calls) {
        SteamSession session;
        first.push_back(Make(session, c));
        if (first.back().status == 0) ++solved;
    }
    ASSERT_GT(calls.size(), 15000u);
    EXPECT_GT(solved, 0.9 * calls.size());
    std::vector<std::vector<std::size_t>> orders = {Shuffled(calls.size(), 1), Shuffled(calls.size(), 2),
                                                    Shuffled(calls.size(), 3)};
    orders.push_back(Shuffled(calls.size(), 0));
    std::sort(orders.back().begin(), orders.back().end());
    // The cold water's (P, T) calls alone, in shuffled orders: its temperatures follow each other
    // closely, so that most calls start from the last state.
    std::vector<std::size_t> cold;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].group == "cold water" && calls[i].c2 == 2) cold.push_back(i);
    for (uint64_t seed = 10; seed < 160; ++seed) {
        std::vector<std::size_t> order = Shuffled(cold.size(), seed);
        for (std::size_t& k : order) k = cold[k];
        orders.push_back(std::move(order));
    }
    int differences = 0;
    for (std::size_t o = 0; o < orders.size(); ++o) {
        SteamSession session;
        std::size_t before = calls.size();
        for (std::size_t k : orders[o]) {
            const Answer got = Make(session, calls[k]);
            const std::string why = Differs(calls[k], first[k], got);
            if (!why.empty() && ++differences <= 20)
                ADD_FAILURE() << "order " << o << ", " << calls[k].group << ": " << Text(calls[k]) << " gave " << why
                              << (before < calls.size() ? " (after " + Text(calls[before]) + ")" : std::string());
            before = k;
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace

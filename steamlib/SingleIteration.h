#pragma once
// The one-unknown Newton iteration shared by the single-phase state solvers: it moves the
// single-phase state of the context until one property matches its target.
#include "steamlib/Helmholtz.h"
#include "steamlib/SteamState.h"

#include <cmath>

namespace kaw::steam {

// Evaluates the Helmholtz function and its derivatives at the current single-phase iterate.
inline void EvaluateSingle(SinglePhaseState& one) { Atotfnc(one.Rho, one.Temp, one.set); }

// Each pass evaluates ctx.single, takes the error e = target - property() and stops converged when
// |e| / scale <= tol; it gives up (kNoConvergence) after IterLimit passes or on a non-finite error,
// and otherwise lets step(e) move ctx.single.Rho and/or ctx.single.Temp. ctx.passCounter counts the
// passes.
template <class Property, class Step>
int16_t IterateSingle(SolverContext& ctx, double target, double scale, double tol, Property property, Step step) {
    ctx.passCounter = 0;
    for (;;) {
        ++ctx.passCounter;
        EvaluateSingle(ctx.single);
        const double err = target - property();
        if (ctx.passCounter > IterLimit || !std::isfinite(err)) return kNoConvergence;
        if (std::fabs(err) / scale <= tol) return kSolved;
        step(err);
    }
}

}  // namespace kaw::steam

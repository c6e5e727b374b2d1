// The Mach-number march (solution method 2): the Mach number advances by a fixed increment and
// each step's length comes out of the Mach relation of one-dimensional flow with friction, heat
// transfer and real-gas changes (Shapiro, ch. 8, table 8.2), with Gf, Gt and Gk the friction, heat
// and exponent coefficients at the step's mean Mach number (FlowRelations.h):
//   ln(M2^2/M1^2) = Gf f_eff dx/D + Gt ln(T02/T01) + Gt ln(Z2/Z1) + Gk ln(k2/k1)
// The last step ends exactly at the pipe's exit, where the Mach number is solved for instead.
// Where the increment is more than a fortieth of the Mach number, the steps are finer than it
// (MachNumberStep): Mach steps of a fortieth of the Mach number, or length-march segments of a
// twentieth of the pipe where those are the shorter. Below Mach 0.4 (40 of the default increment)
// a finer increment's steps are capped in length as the default's are (LengthCapIncrement).
// In a heated or cooled pipe no step is longer than the length over which the heat changes the
// stagnation temperature by a share of itself that falls with the increment (HeatStepLength). Where
// no Mach step fits in it, a length-march segment of it is the step: where the cooling lowers the
// Mach number (the Mach steps only rise), where it turns, and where the heat keeps it nearly
// still. Without it a cooled pipe whose Mach number falls (air at 5.4553 lbm/s cooled from 240 F
// through 5 transfer units in 2 in x 5 ft) was one segment of the whole pipe at every increment,
// 106.35 psia for an inlet of 100.00.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kaw::compressible {

using namespace math;

namespace {

// The most a step may change the stagnation temperature by: this share of it times the increment,
// over the Mach relation's heat coefficient Gt (HeatStepLength).
constexpr double kStagnationTemperatureShare = 1.0;
// The increment is fine enough where it is at most kFineShare of the Mach number; below, the Mach
// steps are kCoarseShare of it. The coefficients at a step's mean Mach number put its length off by
// some 0.4 (dM/M)^2 of itself where friction rules (Fanno at low Mach numbers: f dx/D from
// d(M^2)/(k M^4)), and at low Mach numbers the steps take most of the length: methane from Mach
// 0.0081 over 123,288 ft, 1.79 in, took steps of a tenth of the Mach number from 0.01 on at the
// increment of 0.001 and came to +0.084 % of its inlet pressure, +0.040 % at 0.01 (steps of a
// twentieth below 0.1). The two shares are one, so that no step is coarser against its Mach number
// at a finer increment: with the fine share at a twentieth, an increment took steps of up to a
// twentieth of the Mach number from 20 increments on, where the coarser ones took a fortieth, and
// pipes whose length lies at Mach 0.02 to 0.04 came out farther from their fine length march at
// 0.001 than at 0.01 (constant-Z air cooled through a U-value from Mach 0.019 over 22,000 ft:
// +0.022 % at 0.001, +0.013 % at 0.01 and +0.015 % at 0.002; now +0.011 %, +0.014 % and +0.012 %).
constexpr double kFineShare = 0.025;
constexpr double kCoarseShare = 0.025;

bool IncrementIsFine(double m1, double increment) { return increment <= kFineShare * m1; }

// The increment whose plan caps the steps' length: the window's default (0.01) for every finer one,
// so that a finer increment takes no step longer than the default does at the same Mach number.
// The cap, L/20 / (1 - M / (40 increment)), grows without bound towards 40 increments, where the
// increment becomes fine enough and the Mach steps had no length cap at all; taken from the
// increment itself, it let a finer increment's steps grow several times as long as 0.01's where
// the Mach number lies below 40 of its increments and hardly moves: ethane cooled by a heat flux
// from Mach 0.0447 to 0.0457 over 8,293 ft (flow unknown) took one Mach step of 0.001 over 91 % of
// the pipe, +0.043 % from its 1,600 segments' flow where 0.01 came to -0.001 %; a drawn ideal gas
// from Mach 0.042 took segments of L/9.5 at 0.002 (L/17.9 at 0.01), -0.019 % at 0.001 where 0.01
// came to +0.000 %; a CO2 pipe cooled through a U-value over 5 ft, +0.080 % at 0.005 against
// +0.004 % at 0.01. (Now -0.001 %, +0.001 % and +0.004 %.)
constexpr double kDefaultIncrement = 0.01;
double LengthCapIncrement(double increment) { return std::max(increment, kDefaultIncrement); }

// The real-gas and heat terms of the Mach relation besides friction.
double StateTerms(const SegmentState& g, double gt) {
    const double kb = (g.k1 + g.k2) / 2;
    return gt * StagnationTemperatureTerm(g.T01, g.T02) + gt * Log(Div(g.Z2, g.Z1)) +
           ExponentMachCoefficient(g.M1, g.M2, kb) * Log(Div(g.k2, g.k1));
}

// The end Mach number of a step of length dx from the Mach relation.
double EndMach(const SegmentState& g, double gf, double fEff, double dx, double d, double gt) {
    return g.M1 * Sqrt(Exp(gf * fEff * Div(dx, d) + StateTerms(g, gt)));
}

}  // namespace

double MachRelationStepLength(const SegmentState& g, double fEff, double diameter) {
    const double kb = (g.k1 + g.k2) / 2;
    const double gf = FannoMachCoefficient(g.M1, g.M2, kb), gt = HeatMachCoefficient(g.M1, g.M2, kb);
    return Div(Log(Div(g.M2 * g.M2, g.M1 * g.M1)) - StateTerms(g, gt), fEff * Div(gf, diameter));
}

double MachNumberStep(double m1, double increment) {
    if (IncrementIsFine(m1, increment)) return increment;
    // Up to the Mach number from which the increment is fine enough, and onto it, so that a march
    // from just below it takes the steps of one from just above.
    const double rest = increment / kFineShare - m1;
    return rest < m1 / 100 ? rest + increment : std::min(m1 * kCoarseShare, rest);
}

// The length march's U-value step (the mean of the losses from the start and from the end, each
// (T0 - Ta)(1 - E), E = exp(-nu), nu = U perimeter dx / (3600 m cp)) leaves (T02 - Ta)/(T01 - Ta)
// at (1 + E)/(3 - E) where the exponential law gives E: off by nu^2/2 of T01 - Ta, so that a march
// of such steps ends off by some half of one step's change of T0. The Mach-number march's steps
// take the mean of the losses over nu itself, the trapezoid rule, off by nu^3/12 a step
// (HeatedStagnationEnthalpy); what is left is the Mach relation's heat term over a step,
// Gt ln(T02/T01) with Gt at the mean Mach number, 1 at low Mach numbers and growing as 1/(1 - M^2)
// towards the choke, and the U and cp that change along it. So a step changes T0 by no more than
// kStagnationTemperatureShare times the increment over Gt, of T0 (of the inlet's T0 once the pipe
// has cooled the gas below it: a constant heat flux that cools a trial flow towards absolute zero
// takes steps of a fixed heat to it, not ever shorter ones). Nitrogen-like gas cooled by 330
// transfer units from -176 F towards -280 F over 58,000 ft: 274.76 psia at increment 0.01 and
// 289.91 at 0.001, where its inlet is 265.21; the U-value step of L/20 took 16 transfer units at
// once. With the length march's step the share was 0.3, and a helium-like gas under Redlich-Kwong
// cooled through a U-value near its critical point took 154 steps of 1 ms each at 0.01, +0.14 %
// from its 1,600 segments; with the trapezoid rule a share of 1 takes 60, -0.009 %, and the
// sweep's U-value pipes come closer to their 1,600 segments in some 60 % of the time. A constant
// heat flux takes its heat exactly, and its Mach steps are not bounded by it; its length-march
// segments, where its cooling lowers the Mach number, move the Mach number by their heat no more
// than half a Mach step would.
double CompressibleSolver::HeatStepLength(int pipe, double massFlow, const SegmentState& g, double inletT0) {
    constexpr double none = std::numeric_limits<double>::infinity();
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    if (model != pipe::kGeneralHeatTransfer && model != pipe::kConstantHeatFlux) return none;
    if (!(g.M1 > 0 && g.T1 > 0 && g.T01 > 0 && g.perimeter > 0)) return none;
    const double flow = std::fabs(massFlow);
    const double cp = MixtureSpecificHeat(pipe, g.T1, g.P1);
    if (!(cp > 0)) return none;
    const double gt = std::max(1.0, HeatMachCoefficient(g.M1, g.M1, g.k1));
    const double t0 = std::max(g.T01, inletT0);
    if (model == pipe::kConstantHeatFlux) {
        // The heat taken exactly: a length segment's heat alone moves ln(M^2) by Gt dT0/T0, no more
        // than by half a Mach step's rise.
        const double change = MachNumberStep(g.M1, settings_.SolverSegments) / g.M1 * t0 / gt;
        const double heat = std::fabs(double(s_.PipeHeatFlux(pipe))) * g.perimeter;  // Btu/s per ft
        return heat > 0 ? change * cp * flow / heat : none;
    }
    const double change = kStagnationTemperatureShare * settings_.SolverSegments * t0 / gt;
    // T0 - Ta falls as exp(-nu): a change of T0 by dT0 takes nu = -ln(1 - dT0/|T01 - Ta|). The
    // steps' mean of the losses over nu leaves (T02 - Ta)/(T01 - Ta) at (1 - nu/2)/(1 + nu/2), which
    // reaches the ambient at nu = 2 and passes it beyond; so a step takes 2 transfer units at most
    // where the gap is as wide as its change of T0, and 2 change/gap where narrower: no step at the
    // ambient is bounded, and the bound moves with the gap without a jump. Where the gap fell within
    // one step's change the step had no bound at all, and a step of 3,993 ft from 5.55 R above the
    // ambient (ethane under Redlich-Kwong cooled through a U-value over 76,618 ft, 99 ft a transfer
    // unit) ended 5.03 R below it; 0.03 % more flow, its gap a hair wider than its change, took one
    // of 808 ft, and the inlet pressure of the flow given jumped by 0.04 % there.
    const double gap = std::fabs(g.T01 - double(s_.PipeAmbientTemperature(pipe)));
    if (!(gap > 0)) return none;
    const double u = OverallHeatTransferCoefficient(pipe, flow, g.T1, g.P1);
    if (!(u > 0)) return none;
    const double transferUnits = change < gap ? std::min(-std::log1p(-change / gap), 2.0) : 2 * change / gap;
    return transferUnits * 3600 * flow * cp / (u * g.perimeter);
}

void CompressibleSolver::MachNumberMarch(int pipe, int position, double massFlow, SegmentState& g) {
    // The steps' U-value heat by the trapezoid rule on the loss (HeatedStagnationEnthalpy), reset on
    // every way out of the march, a thrown one too.
    struct TrapezoidHeat {
        bool& flag;
        const bool was;
        explicit TrapezoidHeat(bool& f) : flag(f), was(f) { flag = true; }
        ~TrapezoidHeat() { flag = was; }
    } trapezoid(trapezoidHeat_);
    int points = 0;
    if (position < 0) {
        s_.InternalResults.assign(2, InternalPointResult{});
        StoreInternalPoint(0, 0, pipe, g.P01, g.T01, g.h01, massFlow, g.M1, g.T1, g.P1, g.Z1);
    }
    const float length = s_.PipeLengthFeet(pipe);
    const double d = s_.PipeHydraulicDiameter(pipe);
    double x = 0;
    double dx = ToSingle(double(length) / 20);
    float fEff = 0;
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    const bool isothermal = model == pipe::kIsothermal;
    const bool heated = model == pipe::kGeneralHeatTransfer || model == pipe::kConstantHeatFlux;
    // The last step was a length segment over which the Mach number rose by less than a Mach step
    // (with a constant heat flux, whose Mach steps may take more heat than a segment: fell), so
    // that the next Mach step would not fit in the next segment either; its stagnation-pressure
    // drop and length, the next segment's first estimate.
    bool slow = false;
    double segmentDrop = 0, segmentLength = 0;
    const double inletT0 = g.T01;
    // The steam library's water as a liquid at the inlet (denser than at its critical point).
    const bool liquid = s_.FluidIsSteam(PipeFluid(pipe)) != kFalse && FluidDensity(pipe, g.P1, g.T1) > kWaterCriticalDensity;

    for (;;) {
        const SegmentState start = g;
        // Where the increment is coarse against the Mach number (MachNumberStep), the steps are
        // Mach steps of M1/40 or length-march segments of L/20, whichever is the shorter.
        const bool coarse = !IncrementIsFine(g.M1, settings_.SolverSegments);
        // Below 40 of the default increment a finer increment's steps, fine or coarse, are capped in
        // length as the default's are, and fall back on length segments where no Mach step fits
        // (LengthCapIncrement).
        const double capIncrement = LengthCapIncrement(settings_.SolverSegments);
        const bool lengthCapped = !IncrementIsFine(g.M1, capIncrement);
        const double rest = length - x;
        // The longest Mach step (stepCap) and the segment where none fits: a coarse step is no
        // longer than the length march's segment, growing without bound as the Mach number nears
        // 40 increments, where the increment itself is fine enough, so that the march from just
        // below takes the steps of one from just above; no step of a heated or cooled pipe takes
        // more heat than HeatStepLength allows, except a Mach step under a constant heat flux,
        // which takes its heat exactly and rises by no more than the increment.
        const double heatCap =
            heated ? HeatStepLength(pipe, massFlow, g, inletT0) : std::numeric_limits<double>::infinity();
        double stepCap = rest;
        if (lengthCapped) stepCap = std::min(stepCap, length / 20.0 / (1 - g.M1 * kFineShare / capIncrement));
        if (model == pipe::kGeneralHeatTransfer) stepCap = std::min(stepCap, heatCap);
        // A liquid's Mach number hardly moves along its pipe (its k is some hundreds: 43 F water
        // at Mach 0.0124 over 33 psi of friction), so that no Mach step fits and the march is its
        // length-march segments: the longest Mach step, stretched towards the fine increment, took
        // them up to L/7.6 at an increment of 0.001 (L/18.8 at 0.01), and the inlet came 0.34 %
        // from its 1,600 segments' (0.08 % at 0.01). A liquid's segments stay at L/20 at most.
        const double segment =
            std::max(std::min(liquid ? std::min(stepCap, length / 20.0) : stepCap, heatCap), std::min(rest, length / 1600.0));
        // Steps that fall back on length segments where no Mach step fits in them.
        const bool segmented = lengthCapped || heated || liquid;
        const double rise = MachNumberStep(g.M1, settings_.SolverSegments);
        g.M2 = g.M1 + rise;
        // The steps go no further than the choke threshold (0.995 of Mach 1, of an isothermal
        // pipe's limit, or the choke exit Mach number of a constant-Z gas), and from there than the
        // choke point beyond it of a flow that reaches Mach 1 before its singular point
        // (StepEndMach): a step beyond the singular point has no length, the relation's singular
        // point lying between. A step to the choke point that does not reach the exit puts the
        // choke inside the pipe.
        bool atChoke = false, startAtChoke = false;
        const double chokeMach = StepEndMach(pipe, g, g.M2, atChoke, startAtChoke);
        if (startAtChoke) {  // the choke point, come nearer with the state
            EndAtChokePoint(pipe, massFlow, g);
            return;
        }
        const bool capped = g.M2 >= chokeMach;
        if (capped) g.M2 = chokeMach;
        const bool toChoke = capped && atChoke;
        // The step's length from the Mach relation, to 1e-5 under "Change in Length" (205/305).
        // Heated, the relation's length falls with the heat the step takes in, some steps
        // several times as fast as the length itself (602 Btu/s-ft2 into air at Mach 0.8): its
        // fixed point swung from side to side, the length coming out negative on every other
        // pass, and the run asked for each step of the pipe. MachStep finds it within its bracket.
        // Where the last step was a segment over which the Mach number moved less than a Mach step
        // (slow) and the next is shorter than the rest and no more than twice as long, the segment
        // follows at once: no Mach step fits in it. A longer one may hold a Mach step, and is no
        // segment of the length march's accuracy: where the cooling has brought T0 to the ambient
        // the heat bounds the steps no more, and constant-Z air cooled through a U-value from Mach
        // 0.019 over 22,000 ft, whose segments of 19 ft had held its Mach number still, took the
        // next as one segment of 8,346 ft (the coarse cap of L/20, grown near 40 increments):
        // +0.48 % at the increment of 0.0005 where 0.0007 gave +0.023 % (now +0.008 and +0.010 %).
        // (A trial flow far too small for the heat it loses never brings a step's
        // start or end to absolute zero: a state within 1 R of it has no gas state, NoGasState,
        // and a Mach step whose trials leave the gas is too long, MachStep.)
        // A liquid takes no Mach step at all: its Mach relation's exponent term, Gk ln(k2/k1) with
        // k = rho c^2/(gc P) in the hundreds, grows as the logarithm of its pressure falls, and a
        // step to a Mach number 2.5 % up found a state of the step's heat 1,125 psi down within a
        // twentieth of the pipe (1,351 psia, 352 F water cooled by 16 Btu/s-ft2 through 0.58 in
        // x 1.9 ft, where the friction takes 0.05 psi), where the liquid's Mach number, its sound
        // speed rising as the cooling takes it, falls.
        bool flashes = false;  // water whose state at M2 would have flashed
        if (liquid || (segmented && slow && segment < rest && segment <= 2 * segmentLength)) {
            dx = 0;
        } else {
            // Water whose state at M2 would have flashed (a coarse step of a twentieth of a
            // liquid's Mach number spans a drop of some hundred psi near its critical point) has no
            // Mach step there; a length-march segment takes the flow on, and meets the flashing
            // itself if the pipe does. So does a fine increment: a compressed liquid's Mach number
            // hardly moves with its pressure (300 F water from 1000 to 900 psia: Mach 0.00868 to
            // 0.00870), and a step of 0.0005 from it lay below its saturation line at 67 psia.
            // A step capped in length seeks its length within the rest of the pipe, a fine one as a
            // coarse one does, and is judged against the cap afterwards: sought within the cap, a
            // drawn Redlich-Kwong gas cooled near its vapour branch's end (its trial flows at Mach
            // 0.19) asked 53 questions at 0.001, where it asks 7.
            // Nor has steam whose state at M2 lies below the library's lowest pressure (0.1 psia)
            // where the march itself need not go: a Mach number that falls along a cooled pipe
            // near that pressure keeps its states above it, while the next Mach number up lies
            // 2.5 % lower in pressure (steam cooled through a U-value from 0.1045 psia to 0.1024
            // over 20,000 ft, Mach 0.0039: a step from 0.1026 psia near the exit; its refusal
            // ended the march, and the inlet's search took it for a march that fell past its exit,
            // code 203). A segment meets the range's end itself if the pipe does.
            try {
                dx = MachStep(pipe, massFlow, g, dx, lengthCapped ? rest : stepCap, fEff);
            } catch (const WaterChangesPhase&) {
                flashes = true;
                dx = std::numeric_limits<double>::infinity();
            } catch (const SteamOutOfRange& range) {
                if (!range.LowPressure()) throw;
                flashes = true;
                dx = std::numeric_limits<double>::infinity();
            }
            if (Status() == kStatusLocalLoopFailed) return;
            if (!(dx > 0) && (isothermal || capped)) {
                // Already at the choke point: no step of positive length below it.
                EndAtChokePoint(pipe, massFlow, g);
                return;
            }
            // A step whose trial at the limit left the gas ends beyond the limit with that trial's
            // state, which has no Mach relation (a three-parameter gas's Z below 0: its step's
            // length took the logarithm of Z2/Z1, "Invalid procedure call or argument"): the
            // segment takes the flow on, and meets the gas's end itself if the pipe does.
            if (segmented && !(g.T02 > 0 && IsGasState(pipe, g.P2, g.T2, g.Z2))) dx = 0;
        }
        // A Mach step longer than the segment, or none that reaches M2: the Mach number moves
        // little over a long stretch, as where the heat moves it as much as the friction does
        // (the step's length is then the small difference of the two, and its heat is taken over a
        // long stretch), where it hardly changes along a pipe, or falls in a cooled one. A segment
        // of the length march is the finer step there. A fine step that passes the exit within
        // the segment is the last Mach step. Water whose Mach step would have flashed takes
        // length-march segments of L/20 at most at any increment.
        const bool machStep = !flashes && dx > 0 && (coarse ? dx : std::min(dx, rest)) <= stepCap;
        if ((segmented || flashes) && !machStep) {
            g = start;
            dx = flashes && !coarse ? std::min(segment, length / 20.0) : segment;
            fEff = EffectiveFrictionFactor(pipe, massFlow, g.T1, g.P1);
            double drop = slow ? segmentDrop * dx / segmentLength : DropEstimate(pipe, g, fEff, dx);
            MarchSegmentInSubSteps(pipe, massFlow, g, dx, fEff, drop);
            if (Status() != kStatusOk || MarchChoked(pipe, g)) return;
            segmentDrop = drop;
            segmentLength = dx;
            slow = heated && g.M2 - start.M1 < (model == pipe::kGeneralHeatTransfer ? rise : 0);
        } else {
            slow = false;
            if (!(dx > 0)) {
                // No positive length reaches the next Mach number: a length-march step of L/20
                // from the start state gives the Mach number instead, and the length to it follows.
                dx = length / 20.0f;
                fEff = EffectiveFrictionFactor(pipe, massFlow, g.T1, g.P1);
                const double kb = (g.k1 + g.k2) / 2;
                g.P02 = g.P01 - g.M1 * g.M1 * (g.P01 * kb) / 2 * (fEff * Div(dx, d));
                LengthMarchStep(pipe, massFlow, g, dx, fEff);
                if (Status() == kStatusLocalLoopFailed) return;
                const double kEnd = (g.k1 + g.k2) / 2;
                const double gf = FannoMachCoefficient(g.M1, g.M2, kEnd), gt = HeatMachCoefficient(g.M1, g.M2, kEnd);
                g.M2 = EndMach(g, gf, fEff, dx, d, gt);
                if (g.M2 >= 1) return;  // Mach 1 inside the pipe: choked
                dx = MachStep(pipe, massFlow, g, dx, length - x, fEff);
                if (Status() == kStatusLocalLoopFailed) return;
                if (!(dx > 0)) {
                    EndAtChokePoint(pipe, massFlow, g);
                    return;
                }
            }

            // A step that reaches the exit is the last one: its Mach number follows from its
            // length, so that the march ends in the exit state and not in a whole increment over
            // a cut step. Compared in double precision: towards the choke of a long pipe the last
            // steps are shorter than its length resolves in single precision (0.0003 ft at 6,374
            // ft), and the march ended at a whole increment instead, its exit Mach number a step
            // off on either side of a rounding.
            if (x + dx >= double(length)) {
                // From the inlet, a pipe shorter than the first step is one length-march segment,
                // unless that takes more heat than a segment may (a constant heat flux, whose Mach
                // steps are not bounded by it): its last Mach step from there.
                if (x > 0 || segment < rest) {
                    // The step's own length, not the one cut to the rest, brackets the exit.
                    // Water whose trial end state there lay on its saturation line (steam 0.7 R
                    // superheated at its inlet, whose last step's trials sought a pressure of
                    // the flux through the band the library refuses at the line) has no last
                    // Mach step: a segment takes the flow on, as where a Mach step flashed.
                    bool last = false;
                    try {
                        last = FinalMachStep(pipe, massFlow, g, StepLength(pipe, g, fEff), length - x, fEff);
                    } catch (const WaterChangesPhase&) {
                        last = false;
                    } catch (const SteamOutOfRange& range) {
                        if (!range.LowPressure()) throw;  // below the library's range, as above
                        last = false;
                    }
                    if (last) {
                        dx = length - x;
                    } else {
                        // Cooled so that the Mach number does not rise over the rest of the pipe
                        // (it falls): Mach-number steps cannot follow it, and a length-march
                        // segment takes the flow on instead, no longer than the heat allows.
                        if (Status() == kStatusLocalLoopFailed) return;
                        g = start;
                        dx = segment;
                        fEff = EffectiveFrictionFactor(pipe, massFlow, g.T1, g.P1);
                        double drop = DropEstimate(pipe, g, fEff, dx);
                        MarchSegmentInSubSteps(pipe, massFlow, g, dx, fEff, drop);
                        if (Status() != kStatusOk || MarchChoked(pipe, g)) return;
                        segmentDrop = drop;
                        segmentLength = dx;
                        slow = true;
                    }
                    if (Status() == kStatusLocalLoopFailed) return;
                } else {
                    dx = length;
                    OneSegmentMachMarch(pipe, massFlow, g, dx);
                    if (Status() != kStatusOk) return;
                }
            } else if (toChoke) {
                // The choke point inside the pipe.
                StartFromEnd(g);
                EndAtChokePoint(pipe, massFlow, g);
                return;
            }
        }

        if (position >= 0) NoteMarchTemperature(pipe, g.T2);
        StartFromEnd(g);
        g.P02 = g.P01;  // the step's end as recorded: the stagnation pressure of its static state
        x += dx;
        if (double(length) - x < 1e-9 * double(length)) x = length;  // the last step, to its rounding
        if (position < 0) {
            ++points;
            s_.InternalResults.resize(static_cast<size_t>(points) + 1);
            StoreInternalPoint(points, x, pipe, g.P02, g.T02, g.h02, massFlow, g.M2, g.T2, g.P2, g.Z2);
        }
        if (x >= double(length) || g.M2 >= 1) return;
    }
}

// The last step of a march: the end Mach number whose step from M1 is the rest of the pipe (or of
// the segment). The step's length grows with its end Mach number up to the choke, ever more slowly
// near it (dx/dM vanishes at the sonic point, at the limit of an isothermal pipe), so the end is
// found between M1 (no length) and the Mach number of the step that reached past it (g.M2, of
// length dx), by regula falsi with the Illinois halving. (A fixed point on the Mach relation's end
// Mach number diverges there: its rate is the inverse of that slope.)
bool CompressibleSolver::FinalMachStep(int pipe, double massFlow, SegmentState& g, double dx, double rest,
                                       float& fEff) {
    const double tolerance = 5e-06;
    double lo = g.M1, hi = g.M2;
    double missLo = -rest, missHi = dx - rest;  // the step's length less the rest of the pipe
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    if (model == pipe::kGeneralHeatTransfer || model == pipe::kConstantHeatFlux) {
        // With heat the Mach relation gives the Mach number M1 itself a length of its own: the
        // heat of the rest alone moves the Mach number. Cooled that far, the exit's Mach number lies
        // below M1 and no end Mach number between M1 and g.M2 meets the rest.
        SegmentState still = g;
        still.M2 = g.M1;
        float stillFriction = fEff;
        MachMarchStep(pipe, massFlow, still, rest, stillFriction);
        if (Status() == kStatusLocalLoopFailed) return false;
        missLo = StepLength(pipe, still, stillFriction) - rest;
        if (!(missLo < 0)) return false;
    }
    int kept = 0;                               // the end kept by the last pass: -1 low, 1 high
    int32_t passes = 0;
    double error = 0;
    const bool goOn =
        LocalIteration(QStringLiteral("Mach Number"), 306, tolerance, passes, error, [&]() -> std::optional<double> {
            const double previousMach = g.M2;
            g.M2 = missHi > missLo ? hi - missHi * Div(hi - lo, missHi - missLo) : 0.5 * (lo + hi);
            MachMarchStep(pipe, massFlow, g, rest, fEff);
            if (Status() == kStatusLocalLoopFailed) return std::nullopt;
            const double miss = StepLength(pipe, g, fEff) - rest;
            if (miss > 0) {
                hi = g.M2;
                missHi = miss;
                if (kept == 1) missLo /= 2;
                kept = 1;
            } else {
                lo = g.M2;
                missLo = miss;
                if (kept == -1) missHi /= 2;
                kept = -1;
            }
            return RelativeChange(g.M2, previousMach);
        });
    if (!goOn || Status() == kStatusLocalLoopFailed) return true;
    if (passes > LocalIterationLimit()) ReportLimitReached(QStringLiteral("Mach Number"), 206, error, tolerance);
    return true;
}

// A pipe shorter than the first Mach step: one length-march segment over the whole pipe.
void CompressibleSolver::OneSegmentMachMarch(int pipe, double massFlow, SegmentState& g, double dx) {
    g.P01 = StagnationPressure(g.P1, g.M1, ToSingle(g.k1));
    float fEff = EffectiveFrictionFactor(pipe, massFlow, g.T1, g.P1);
    const double kb = (g.k1 + g.k2) / 2;
    double drop = g.P01 * kb * g.M1 * g.M1 / 2 * fEff * Div(dx, double(s_.PipeHydraulicDiameter(pipe)));
    MarchLengthSegment(pipe, massFlow, g, dx, fEff, drop, 207, 307);
}

void CompressibleSolver::MachMarchStep(int pipe, double massFlow, SegmentState& g, double dx, float& fEff) {
    const int16_t model = s_.PipeHeatTransferModel(pipe);
    if (model == pipe::kIsothermal) {
        g.T2 = g.T1;
        g.T02 = StagnationTemperature(g.T1, g.M2, ToSingle(g.k2));
        SolveStaticPressureFromMach(pipe, g.T02, g.M2, massFlow, g.T2, g.P2, g.Z2, g.k2);
        if (Status() == kStatusLocalLoopFailed) return;
        g.T2 = g.T1;
        float cp = MixtureSpecificHeat(pipe, g.T2, g.P2);
        const double h = FluidEnthalpy(g.T2, g.P2, cp, pipe);
        const double c = ToSingle(MixtureSonicSpeed(pipe, g.T2, g.P2, g.Z2, g.k2, PipeGasConstant(pipe)));
        g.h02 = h + c * c * g.M2 * g.M2 * 0.5 / kGcJ;
    } else {
        if (model == pipe::kGeneralHeatTransfer || model == pipe::kConstantHeatFlux)
            g.h02 = HeatedStagnationEnthalpy(pipe, massFlow, g, dx);
        else
            g.h02 = g.h01;  // adiabatic
        SolveStagnationTemperature(pipe, g.h02, g.M2, g.T02, massFlow, g.T2, g.P2, g.Z2, g.k2);
        if (Status() == kStatusLocalLoopFailed) return;
    }
    fEff = EffectiveFrictionFactor(pipe, massFlow, (g.T1 + g.T2) / 2, (g.P1 + g.P2) / 2);
}

}  // namespace kaw::compressible

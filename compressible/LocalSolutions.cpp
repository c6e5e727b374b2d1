// Local segment solutions: at a segment end (and at the pipe's inlet and exit) the marches know
// the stagnation enthalpy, the flow and one or two of the pressures, temperatures and the Mach
// number; these fixed-point iterations over the real-gas properties find the rest.
//
// Shared frame: a relative tolerance of 1e-6 on the iterated quantity, at most the local
// iteration limit + 1 passes, the stall detector once the error is within 100 times the
// tolerance, the report of an incomplete convergence, and the restore rule: a found variable that
// changed by less than 1e-12 relative keeps its exact entry value, so that a converged state
// passes through unchanged. Each loop stops only on a pass that confirms the tolerance
// (Confirmation); the loops on a static pressure and on the Mach number from a static pressure
// take the secant's step (SecantStep), those on the Mach number from a stagnation state
// Anderson's (AndersonStep, the Mach number with the k, temperature or pressure it carries). So
// the state a loop ends with lies within rounding of its fixed point rather than within the
// tolerance: a march's end state is then a smooth function of its inlet, which the upstream search
// needs to meet an exit near the choke (at Mach 0.99 the exit moves some 600 times as far as the
// inlet).
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>

namespace kaw::compressible {

using namespace math;

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kRestoreTolerance = 1e-12;
// No gas exists within 1 R of absolute zero (helium, the last to condense, boils at 7.6 R at
// 1 atm); an ideal gas there is nearly as dense as steel (air at 14.7 psia and 0.1 R: 397 lbm/ft3).
constexpr double kLowestGasTemperature = 1.0;
// The passes in which a loop settles from its first guesses (the stall detector asks after 21
// passes without progress): a pass that starts past the gas after them has none to settle on.
constexpr int kSettlingPasses = 25;
// The pressures above the saturation line, of it, at which the liquid's first state the steam
// library evaluates is sought (within some 0.01 % of its saturation temperature it refuses one).
constexpr double kAboveSaturation[] = {1e-4, 1e-3, 4e-3, 1.6e-2};

// The relative change of a pass, or nothing when the pass ends the loop.
using Change = std::optional<double>;

// A loop's stopping rule over its passes' changes. A pass that moved the iterate by less than the
// tolerance ends the loop only if the pass before did too, or if it moved it by no more than the
// restore tolerance (it confirmed its entry): a pass carries the Mach number, temperature and
// pressure of the pass before, so that the state of the pass that first met the tolerance lags its
// own fixed point by that pass's change; the next, secant-accelerated pass closes that to rounding.
// Stopped there, a march's passes, which enter with the state of the pass before, would answer
// for their first guesses as much as for their inputs.
class Confirmation {
public:
    Change operator()(double change) {
        const bool twice = change < kTolerance && last_ < kTolerance;
        last_ = change;
        return twice || change <= kRestoreTolerance ? change : std::max(change, kTolerance);
    }

private:
    double last_ = 1;
};

// The Mach-number solutions from h0 accept a creeping iteration near the sonic point.
bool AcceptedNearSonic(double mach, double previous) {
    return mach > 0.99 && previous > 0.99 && std::fabs(mach - previous) < 0.0001;
}

// A Mach-number iteration that moves the same way on every pass, by no more than on the pass
// before, is approaching its fixed point however slowly. Near the sonic point the passes of a
// real gas contract slowly (each step some 0.95 of the last, the flow per area hardly changing
// with M there), and a first pass that hardly moved from the flow function's estimate may leave a
// smallest change that the converging passes only undercut after more than the stall detector's
// 21 passes. Steady() is that monotone approach, which the detector does not count as a stall.
class SteadyApproach {
public:
    void Pass(double step) {
        steady_ = step != 0 && last_ != 0 && (step > 0) == (last_ > 0) && std::fabs(step) <= std::fabs(last_);
        last_ = step;
    }
    bool Steady() const { return steady_; }

private:
    double last_ = 0;
    bool steady_ = false;
};

void Restore(double& value, double entry) {
    if (!RelativeChangeExceeds(value, entry, kRestoreTolerance)) value = entry;
}

// A found variable with the value it entered with.
struct Entry {
    double& value;
    double entry;
};
void Restore(std::initializer_list<Entry> variables) {
    for (const Entry& v : variables) Restore(v.value, v.entry);
}

// The greatest of f between a and b by golden-section search, to a bracket no wider than width or
// until stop(fc, fd) holds: its inner points c and d with their values.
template <class F, class Stop>
void GoldenSectionTop(F&& f, double a, double b, double width, Stop&& stop, double& c, double& fc, double& d,
                      double& fd) {
    constexpr double kGolden = 0.6180339887498949;
    c = b - kGolden * (b - a);
    d = a + kGolden * (b - a);
    fc = f(c);
    fd = f(d);
    while (!stop(fc, fd) && b - a > width) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            fd = f(d);
        }
    }
}

// The subsonic state of a flow at a stagnation pressure p0 and enthalpy h0 where the flow passes at
// Mach 1 (SolveMachFromStagnationPressure, whose flow function gave no start): a bracketed
// solution on the Mach number. The state of Mach m has its temperature and pressure at the fixed
// point t = T(h0 - c^2 m^2/2, p), p = p0 g^(-k/(k-1)) (secant steps: the plain map's slope is
// -k Z R m^2/(2 cp), some -0.6 at Mach 1), and the excess m - V/c of m over the Mach number of the
// flow's velocity there is positive where the state's mass flux exceeds the flow's. False, the
// state left as it came, where the flux of the sonic state falls short of the flow.
template <class State>
bool SubsonicStateBelowSonic(State& st, double p0, double h0, double& mach, double& t, double& p) {
    const double tIn = t, pIn = p, zIn = st.Z(), kIn = st.K();
    const auto excessAt = [&](double m) {
        SecantStep secant(0, HUGE_VAL);
        for (int i = 0; i < 100; ++i) {
            const double tBefore = t, pBefore = p;
            st.ZAt(p, t);
            st.CpAndK(t, p);
            const double c = st.Sonic(t, p);
            p = StaticFromStagnation(p0, m, st.K());
            t = secant.Next(tBefore, st.TemperatureFrom(h0 - c * c * m * m / (2 * kGcJ), p));
            if (!(RelativeChange(t, tBefore) >= 1e-13) && !(RelativeChange(p, pBefore) >= 1e-13)) break;
        }
        st.ZAt(p, t);
        st.CpAndK(t, p);
        return m - st.MachFromVelocity(p, t);
    };
    const double fSonic = excessAt(1.0);
    if (fSonic < 0) {
        t = tIn;
        p = pIn;
        st.Z() = zIn;
        st.K() = kIn;
        return false;
    }
    mach = IllinoisRoot(excessAt, 0.0, excessAt(0.0), 1.0, fSonic, 1e-13, 0);
    excessAt(mach);
    return true;
}

}  // namespace

// The property steps that every solution repeats, for one pipe and its current Z, k and cp.
class CompressibleSolver::LocalState {
public:
    LocalState(CompressibleSolver& s, int pipe, double massFlow, double& z, double& k)
        : LocalState(s, pipe, s.PipeFluid(pipe), massFlow, z, k) {}

    void CpAndK(double t, double p) {
        cp_ = s_.MixtureSpecificHeat(pipe_, t, p);
        k_ = s_.IsentropicExponent(pipe_, ToSingle(t), p, cp_, z_);
    }
    void KOnly(double t, double p) { k_ = s_.IsentropicExponent(pipe_, ToSingle(t), p, cp_, z_); }
    void CpOnly(double t, double p) { cp_ = s_.MixtureSpecificHeat(pipe_, t, p); }
    // The change of a Mach-number pass that ended at (t, p) with the relative change machChange
    // in M. The pass works with cp and k of the state it started from; after the flow function's
    // estimate these can be well off the state it finds (a real gas's k by 1e-4 at 700 psia) while
    // M hardly moves, and a first pass that ended the loop would leave the estimate's exponent in
    // the state. So a change within the tolerance stands only when the exponent of the state found
    // agrees as well; otherwise the exponent's change is the pass's. The state is not changed.
    double MachPassChange(double machChange, double t, double p) {
        if (!(machChange < kTolerance)) return machChange;
        float cp = s_.MixtureSpecificHeat(pipe_, t, p);
        return std::max(machChange, RelativeChange(s_.IsentropicExponent(pipe_, ToSingle(t), p, cp, z_), k_));
    }
    // In double precision: a sonic speed rounded to a Single would step the Mach numbers found by
    // some 1e-7, and with them a march's end, as its inputs change smoothly.
    double Sonic(double t, double p) { return s_.MixtureSonicSpeed(pipe_, t, p, z_, k_, r_); }
    void ZAt(double p, double t) {
        z_ = s_.CompressibilityFactor(pipe_, 0, p, t, z_);
        zP_ = p;
        zT_ = t;
        zAt_ = z_;
    }
    // At the state ZAt last took Z at, the density of that Z (a pass takes Z and then the density
    // at its state: a second solution of the equation of state for the same Z); the steam library's
    // own density.
    double Density(double p, double t) {
        if (p == zP_ && t == zT_ && z_ == zAt_ && !steam_)
            return GasDensity(p, z_, t, r_);
        return s_.FluidDensity(pipe_, p, t, z_ > 0 ? z_ : 1.0);
    }
    // An enthalpy below the gas's at absolute zero has no gas state (a pipe cooled at too little
    // flow: a heat flux that takes more than cp T out of each pound). Nor has one within
    // kLowestGasTemperature of it: the inverse of a cp curve holds an enthalpy below its curve's at
    // 0 R at 0.001 R (air of 0.5 lbm/s cooled by 209 Btu/s "solved" there, at 39,667 lbm/ft3),
    // and just above it cannot settle (T = Tref + (h - href)/cp is the difference of two numbers
    // some 5000 times T at 0.1 R, moved by the single-precision cp's last digit by 3e-5 R: its
    // loop ran out of passes, and the flow search ended on it).
    double TemperatureFrom(double h, double p) {
        const int16_t status = s_.Status();
        const double t = s_.TemperatureFromEnthalpy(h, p, pipe_);
        if (!(t > kLowestGasTemperature)) NoTemperature(h, status);
        return t;
    }
    // No loop of the inverse failed: there is no temperature to find. An enthalpy past the largest
    // of the cp curve's is a gas heated past its data (its inverse, clamped, ends near 0 R).
    [[noreturn, gnu::noinline, gnu::cold]] void NoTemperature(double h, int16_t status) {
        s_.Status() = status;
        if (s_.EnthalpyPastSpecificHeatCurve(pipe_, h)) throw s_.HeatedPastPropertyData(pipe_);
        throw s_.NoGasStateOf(pipe_);
    }
    // The temperature of a pass's enthalpy h at p, held on the vapour's side of the steam library's
    // saturation line (held true) where h lies past it while the stagnation enthalpy h0 at p is a
    // vapour's: the pass's velocity head, from the sonic speed of the state it started from, took it
    // there, not the flow (a sonic state of 494 F steam from 518 psia, found from a start hotter
    // than itself, was reported to condense at 44.3 psia, 100 F above its saturation temperature).
    // Water whose h0 at p lies past the line changes phase there (WaterChangesPhase), but on the
    // first pass (startPressure), whose p is the state's start and not yet its own: there the
    // vapour is held as well. A Mach step's end of a long cooled stretch takes in the heat of all
    // of it, and its first pass at the step's start pressure put that h0 past the line there while
    // the end's own pressure lay far below (steam 2.5e-4 above its line at 327.7 psia cooled
    // through a U-value over 122,151 ft, 1.3 F superheated at a step's end at 261 psia): every
    // length was taken for too long, the steps fell back on single length-march steps of L/20,
    // and the exit came out 3.8 % low.
    double PassTemperatureFrom(double h, double h0, double p, bool& held, bool startPressure = false) {
        held = false;
        if (!steam_) return TemperatureFrom(h, p);
        try {
            return TemperatureFrom(h, p);
        } catch (const WaterChangesPhase& change) {
            double atRest = 0;
            try {
                atRest = TemperatureFrom(h0, p);
            } catch (const RunTimeError&) {
                if (!startPressure) throw change;
                atRest = -1;
            }
            // Held just past the band the library refuses at the line, 1e-4 of its temperature:
            // held 1e-3 above the line, a vapour's inlet 1.2e-4 above it took its first Mach steps
            // from ends 0.8 R too warm, and its exit came out 1.2 % low, below that of a lower
            // inlet pressure's march.
            const double tSat = SteamSaturationTemperature(p), heldAt = SteamVapourBandEdge(p);
            if (!(tSat > 0) || !(atRest < 0 || atRest > tSat) ||
                s_.FluidDensity(pipe_, p, atRest < 0 ? heldAt : atRest) > kWaterCriticalDensity)
                throw change;
            held = true;
            return heldAt;
        }
    }
    double EnthalpyAt(double t, double p) {
        float cp = 0;
        return s_.FluidEnthalpy(t, p, cp, pipe_);
    }
    // The pressure at which water at temperature t carries the flow at Mach number mach: the
    // root of ln(rho(P, t) c(P, t) A M / m) = 0 in ln P, by Newton's steps on the secant slope
    // from the pass's pressure (the first slope over 0.1 %), then by false position (Illinois)
    // once the root is bracketed. rho c rises with the pressure in either phase. A step into
    // the band at the saturation line where the library refuses the state (within 0.01 % of the
    // saturation temperature) or past its range is halved towards the last state. A flux that
    // neither phase carries at t lies in the step of rho c at the saturation pressure: the bracket
    // closes on it, or the halving does, and there the water changes phase (WaterChangesPhase).
    double PressureOfMassFlux(double t, double mach, double p) {
        const double flux = Div(flow_, area_ * (mach > 0 ? mach : 1e-6));
        constexpr double kLowest = 0.1, kHighest = 15000;  // the library's range, psia
        const auto miss = [&](double lnQ, double& f) {
            const double q = std::exp(lnQ);
            if (!(q >= kLowest && q <= kHighest)) return false;
            try {
                f = std::log(Div(s_.FluidDensity(pipe_, q, t) * s_.MixtureSonicSpeed(pipe_, t, q, z_, k_, r_), flux));
            } catch (const RunTimeError&) {
                return false;
            }
            return std::isfinite(f);
        };
        // The lowest pressure the search tries, a hair above the range's edge (the library's own
        // conversion to MPa refuses 0.09999985 psia).
        const double lnLowest = std::log(kLowest) + 1e-12;
        double x = std::log(std::clamp(p, kLowest, kHighest)), f = 0;
        if (!miss(x, f)) return p;  // the caller's own property calls report the state
        // Denser than at the critical point: the liquid, which flashes.
        const bool liquid = s_.FluidDensity(pipe_, std::exp(x), t) > kWaterCriticalDensity;
        if (liquid) FlashesAbove(t, x, miss);
        double lo = 0, hi = 0, fLo = 0, fHi = 0;  // the bracket in ln P, once both sides are known
        bool haveLo = f < 0, haveHi = f >= 0;
        (haveLo ? lo : hi) = x;
        (haveLo ? fLo : fHi) = f;
        double slope = fluxSlope_;  // the last root's: a solution's passes share it nearly
        int kept = 0;
        for (int i = 0; i < 200 && std::fabs(f) > 1e-13; ++i) {
            double next;
            if (haveLo && haveHi) {
                if (hi - lo <= 1e-13) break;
                next = lo + fLo * (hi - lo) / (fLo - fHi);
            } else {
                const double step = slope > 0 ? -f / slope : (f > 0 ? -1e-3 : 1e-3);
                next = x + std::clamp(step, -0.5, 0.5);
            }
            double fNext = 0;
            int halvings = 0;
            // A step below the library's lowest pressure from a vapour's state that carries more
            // than the flux: the state at that pressure says whether the root lies within the
            // range. Where it carries more still, the flow at this Mach number and temperature
            // lies below the range, which is what the caller hears; the halving towards it closed
            // on the range's edge and said "the steam condenses" there (steam cooled through a
            // U-value near 0.1 psia, a Mach step's end at Mach 0.0039: "condenses at 0.1 psia").
            if (!liquid && f > 0 && next < lnLowest && x > lnLowest) {
                double fLowest = 0;
                if (miss(lnLowest, fLowest)) {
                    if (fLowest > 0) throw BelowLowestPressure(t, mach);
                    next = lnLowest;
                }
            }
            while (!miss(next, fNext)) {
                if (++halvings > 60 || std::fabs(next - x) < 1e-13) throw WaterChangesPhase(std::exp(x), liquid);
                next = 0.5 * (x + next);
            }
            if (!(haveLo && haveHi)) {
                const double secant = (fNext - f) / (next - x);
                slope = secant > 0 ? secant : 0;
                if (halvings > 0 && (fNext < 0) == (f < 0)) slope = 0;  // halved short of the band: probe on
            }
            x = next;
            f = fNext;
            if (f < 0) {
                lo = x;
                fLo = f;
                haveLo = true;
                if (kept == -1) fHi /= 2;
                kept = -1;
            } else {
                hi = x;
                fHi = f;
                haveHi = true;
                if (kept == 1) fLo /= 2;
                kept = 1;
            }
        }
        if (!(std::fabs(f) < 1e-6)) throw WaterChangesPhase(std::exp(x), liquid);
        if (slope > 0) fluxSlope_ = slope;
        return std::exp(x);
    }
    // The refusal of a vapour's state at temperature t that carries the flow at Mach number mach
    // only below the steam library's lowest pressure.
    [[gnu::noinline, gnu::cold]] static SteamOutOfRange BelowLowestPressure(double t, double mach) {
        return SteamOutOfRange(QStringLiteral("The pressure in the pipe falls below %1 psia, the lowest of the steam "
                                              "library's range (the steam at %2 deg. R carries the flow at Mach %3 "
                                              "only below it).")
                                   .arg(kSteamLowestPressure, 0, 'g', 2)
                                   .arg(t, 0, 'g', 7)
                                   .arg(mach, 0, 'g', 5)
                                   .toStdString(),
                               SteamOutOfRange::Bound::kLowPressure);
    }
    // The liquid's rho c is least at its saturation line: a flux that the liquid at t carries
    // only below its first state above the line that the library evaluates has no liquid state,
    // and the water flashes (WaterChangesPhase). Said at once, not at the end of the search,
    // whose steps towards the line end in halvings on the states the library refuses: a
    // compressed liquid's Mach-number steps flash all along a pipe (300 F water at 1000 psia has
    // rho c 1.5 % above its own at 67 psia, and a step of a twentieth of its Mach number needs 5 %
    // less), and their searches took some 90 % of the time of its Mach-number march.
    template <class Miss>
    void FlashesAbove(double t, double lnP, Miss& miss) {
        const double pSat = SteamSaturationPressure(t);
        if (!(pSat > 0)) return;
        for (const double above : kAboveSaturation) {
            const double q = std::log(pSat * (1 + above));
            double f = 0;
            if (!(q < lnP)) return;
            if (!miss(q, f)) continue;
            if (f > 0) throw WaterChangesPhase(std::exp(q), true);
            return;
        }
    }
    // M = V / c with V = m / (A rho) at (P, T).
    double MachFromVelocity(double p, double t) {
        return Div(Div(Div(flow_, area_), Density(p, t)), Sonic(t, p));
    }
    // A Z at or below 0 (a three-parameter gas cooled past its gas states by a trial that took too
    // much heat out of too little flow) has no flow function: no gas state.
    double MachFromFlow(double p0, double t0) {
        if (!steam_ && !(z_ > 0)) throw s_.NoGasStateOf(pipe_);
        return s_.MachFromFlowParameter(Div(std::sqrt(std::fabs(t0)) * flow_, area_ * p0), z_, k_, r_);
    }
    // The first estimate of a solution from the stagnation state (p0, t0): the Mach number of the
    // flow function and the static temperature t0 / (1 + (k - 1)/2 M^2) it gives. The steam
    // library's water takes its Z at (p0, t0) first: a solution entered with a gas's Z of 1 (the
    // initial state's) took a compressed liquid (Z 0.039 at 1000 psia, 300 F) for a vapour 26 times
    // as light, at some 8 times its Mach number. Nor is the gas's temperature ratio a liquid's:
    // its exponent k P/rho = c^2 is some 295 there, and (k - 1)/2 M^2 of t0 took 760 R down to
    // 328 R at 76 lbm/s through 2 in, where the library refused the state, while the liquid's
    // static temperature lies 0.013 R below t0 at 50 lbm/s (IF-97). The ratio takes k at 3 at
    // most, the gases' own bound (HeldExponent): the start lies a little below t0, on the liquid's
    // side of its saturation line (0.1 R at 76 lbm/s), and the next step's enthalpy takes it to
    // the state. Nor is the gas's flow function a liquid's Mach number: with k at P0 it gave 10
    // lbm/s of 210 F water through 1 in, at 21.8 psia stagnation, Mach 0.00712 for its 0.00605,
    // and the first pass, with k at the static state, took that Mach number 1.5 psi below the
    // static pressure, across the saturation line (the pipe to 14.696 psia, 1.6 F below its line
    // at the exit, was refused as "The water flashes to steam in the pipe at 14.2 psia"): the
    // liquid's start is the Mach number of its velocity at (p0, t0), which its passes then move
    // towards the static state from above.
    double StartMach(double p0, double t0) {
        if (!Steam()) return MachFromFlow(p0, t0);
        ZAt(p0, t0);
        return Density(p0, t0) > kWaterCriticalDensity ? MachFromVelocity(p0, t0) : MachFromFlow(p0, t0);
    }
    double StartTemperature(double t0, double mach) const { return Div(t0, MachTerm(mach, std::min(k_, 3.0))); }
    bool Steam() const { return steam_; }  // the steam library's water
    // A loop that has not settled (its stall detector would ask, or its passes ran out) with its
    // state past the gas's (condensed: a cooled trial flow too small to stay a gas) has no gas
    // state to settle on: NoGasState, not a question. Returns false otherwise.
    bool NoGasStateLeft(double p, double t) const {
        if (!s_.IsGasState(pipe_, p, t, z_)) throw s_.NoGasStateOf(pipe_);
        return false;
    }
    // Nor do passes that cannot settle, or run out of passes, at a temperature above a cp curve's
    // data: the curve's mean cp turns there (shipped air's at some 3,900 R) and swings them. Shipped
    // air heated by 20 Btu/s-ft2 through 4 in x 200 ft from 40 psia: on Mach steps of 0.01 its flow
    // search's trials came to 5,300 R and asked about the stagnation temperature 39 and over 100
    // times, and about the Mach number from the stagnation pressure (code 202) some 250 times once
    // the temperature of an enthalpy there was found to its fixed point, where the length march
    // names the cause. Refused so (HeatedPastPropertyData).
    void NotPastTheCurvesData(double t) {
        if (!steam_ && s_.s_.FluidSpecificHeatPoly(s_.PipeFluid(pipe_)).Order != 0 && s_.PastPropertyData(pipe_, t))
            throw s_.HeatedPastPropertyData(pipe_);
    }
    double Flow() const { return flow_; }
    double Area() const { return area_; }
    double R() const { return r_; }
    double& Z() { return z_; }
    double& K() { return k_; }
    bool Isothermal() const { return s_.s_.PipeHeatTransferModel(pipe_) == pipe::kIsothermal; }
    double Ambient() const { return s_.s_.PipeAmbientTemperature(pipe_); }

private:
    LocalState(CompressibleSolver& s, int pipe, int fluid, double massFlow, double& z, double& k)
        : s_(s),
          pipe_(pipe),
          flow_(std::fabs(massFlow)),
          r_(s.s_.FluidGasConstant(fluid)),
          steam_(s.s_.FluidIsSteam(fluid) != kFalse),
          area_(s.s_.PipeFlowArea(pipe)),
          z_(z),
          k_(k) {}

    CompressibleSolver& s_;
    int pipe_;
    double flow_;
    double r_;
    bool steam_;
    double area_;
    double& z_;
    double& k_;
    float cp_ = 0;
    double zP_ = -1, zT_ = -1, zAt_ = 0;  // the state ZAt took z_ at, and the Z it found (none yet)
    double fluxSlope_ = 0;                // d ln(rho c)/d ln P of the last PressureOfMassFlux (0: none)
};

bool CompressibleSolver::ExitHoldsGas(int pipe, double massFlow, SegmentState& g) {
    const double h0 = HeatedStagnationEnthalpy(pipe, massFlow, g, s_.PipeLengthFeet(pipe));
    float cp = 0;
    return FluidEnthalpy(kLowestGasTemperature, g.P1, cp, pipe) < h0;
}

int CompressibleSolver::ClearWaterPhase(int pipe, double p, double t) {
    if (s_.FluidIsSteam(PipeFluid(pipe)) == kFalse) return 0;
    try {
        const double density = FluidDensity(pipe, p, t);
        return density < kWaterCriticalDensity / 2 ? 1 : density > 2 * kWaterCriticalDensity ? -1 : 0;
    } catch (const RunTimeError&) {
        return 0;
    }
}

bool CompressibleSolver::LiquidAtRest(int pipe, double p0, double h0) {
    if (s_.FluidIsSteam(PipeFluid(pipe)) == kFalse) return false;
    try {
        return FluidDensity(pipe, p0, TemperatureFromEnthalpy(h0, p0, pipe)) > kWaterCriticalDensity;
    } catch (const RunTimeError&) {
        return false;
    }
}

void CompressibleSolver::SolveStagnationTemperature(int pipe, double h0, double mach, double& t0, double massFlow,
                                                    double& t, double& p, double& z, double& k) {
    const double t0In = t0, tIn = t, pIn = p, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    if (p == 0) p = kDefaultPressure;
    st.CpOnly(t, p);
    int32_t n = 0;
    double error = 0;
    // A pass takes Z, k and the sonic speed at the temperature and pressure it starts from, so that
    // it is a map of those two alone. Taken from the pass before, a dense gas's k and sonic speed
    // near its critical point lag the pressure they set, and the passes swung from side to side
    // for good (CO2 at 100 F: the pressure between 420 and 1650 psia, pass after pass).
    //
    // Near its critical point the map itself need not contract: a pass at a higher pressure takes a
    // lower k and sonic speed, hence a higher density and pressure, and the dense CO2 at 100 F
    // went between two states 4 % apart for good (code 201 on every step of a Mach-number march,
    // some 30 000 questions). Anderson's step on the temperature and pressure finds the fixed point
    // of such a map too.
    //
    // The steam library's water takes its pressure from the flow's mass flux instead
    // (PressureOfMassFlux): the gas's pass p = rho Z R T, with Z and the sonic speed of the pass's
    // start, is a step of the ideal gas, whose rho c grows as p. A liquid's hardly grows with its
    // pressure (the passes barely contract), and water near its critical point grows some 4.6
    // times as fast (3200 psia at 700 F: its density and its sonic speed both fall steeply with
    // the pressure), so that each pass overshot the last and went over to the vapour: the passes ran
    // to 25,000 psia, where the library refuses the state.
    const bool steam = st.Steam();
    bool held = false;  // the last pass was held on the vapour's side of its saturation line
    bool everHeld = false;
    // Passes that do not settle once one was held swing about the line: the vapour at this Mach
    // number lies past it (no question).
    // Nor do passes that cannot settle, or run out of passes, past a cp curve's data
    // (NotPastTheCurvesData).
    const auto pastTheLine = [&] {
        if (everHeld) throw WaterChangesPhase(p, false);
        st.NotPastTheCurvesData(t);
        return st.NoGasStateLeft(p, t);
    };
    AndersonStep<2> accelerate;
    Confirmation confirm;
    // The states the last two passes ended in: water's passes, once one was held, that come back
    // to the state of the pass before last go round the same two states for good, one held on the
    // line and one past it (steam cooled by a trial flow too small for its heat, at 1.27 psia and
    // 110 F: 1.2728 and 1.27488 psia, pass after pass, 500 passes a trial, some 4 s of a flow
    // search's first trial on Mach steps of 0.001).
    double ended[2][2] = {{-1, -1}, {-1, -1}};
    const bool goOn =
        LocalIteration(QStringLiteral("Stagnation Temperature"), 301, kTolerance, n, error, [&]() -> Change {
            const double previous = t0;
            double start[2] = {t, p};
            st.ZAt(p, t);
            // A pass that starts past the gas once the loop has had its passes to settle has none
            // to settle on. Such passes go round through the states past it (the three-parameter
            // air at 13 R: Z -117 at 3.1 psia gives a negative pressure, held at 1e-6 psia, where Z
            // is 1 and gives 3.1 psia again), and the limit judged them after 500 passes by the
            // last one, which could lie on the gas's side: a question (11 in the flow search of
            // that air cooled by 50 Btu/s-ft2, which no flow passes).
            if (n > kSettlingPasses) st.NoGasStateLeft(p, t);
            st.CpAndK(t, p);
            double c = st.Sonic(t, p);
            double h = h0 - c * c * mach * mach / (2 * kGcJ);
            const bool heldBefore = held;
            double tFound = 0;
            try {
                tFound = st.PassTemperatureFrom(h, h0, p, held, n <= 1);
            } catch (const NoGasState&) {
                // The kinetic energy at the sonic speed of a start far warmer than the state (the
                // start of a Mach step of a gas cooled towards absolute zero) took more than the
                // enthalpy above the gas's least: no static temperature from it, while the state
                // at this Mach number lies near T0 / (1 + (k - 1)/2 M^2) of h0's own T0 (air at
                // 9.3 R T0, Mach 0.96, its step started at 119 R, whose c^2 M^2/2 is 5.3 Btu/lbm
                // against the 2.2 of the enthalpy above 0 R: refused as cooled to absolute zero,
                // the pipe with it on the Mach-number march, which the length march passed). The
                // pass starts from that temperature instead; below the gas's least, h0 has none.
                if (steam) throw;
                t = st.StartTemperature(st.TemperatureFrom(h0, p), mach);
                start[0] = t;
                st.ZAt(p, t);
                st.CpAndK(t, p);
                c = st.Sonic(t, p);
                h = h0 - c * c * mach * mach / (2 * kGcJ);
                tFound = st.TemperatureFrom(h, p);
            }
            const double v = c * mach;
            const double density = Div(st.Flow(), v > 0 ? v * st.Area() : st.Area() * 1e-6);
            t = tFound;
            everHeld = everHeld || held;
            // Held twice running: the passes head past the line, and the vapour at this Mach
            // number lies there (a held start goes on from the line itself).
            if (held && heldBefore) throw WaterChangesPhase(p, false);
            p = steam ? st.PressureOfMassFlux(t, mach, p) : GasPressure(density, z, t, st.R());
            if (p <= 0) p = 1e-6;
            double found[2] = {t, p};
            // (Water's passes, their pressure a root, contract at once: no acceleration, whose
            // extrapolated states can fall in the band at the saturation line that the library
            // refuses.)
            if (!steam) accelerate.Next(start, found);
            if (found[0] > 0 && found[1] > 0) {
                t = found[0];
                p = found[1];
            }
            t0 = t * MachTerm(mach, k);
            if (steam && everHeld) {
                const bool cycle = RelativeChange(t, ended[1][0]) < kRestoreTolerance &&
                                   RelativeChange(p, ended[1][1]) < kRestoreTolerance &&
                                   !(RelativeChange(p, start[1]) < kTolerance);
                if (cycle) throw WaterChangesPhase(p, false);
            }
            ended[1][0] = ended[0][0];
            ended[1][1] = ended[0][1];
            ended[0][0] = t;
            ended[0][1] = p;
            // The pressure settles as well as T0: a dense gas's T0 hardly follows it (Z and the
            // pressure move together at a given Mach number and enthalpy), and a loop that watched
            // T0 alone left the pressure some 3e-6 off its fixed point, by an amount that changed
            // with the state it started from. A short Mach-number step near the choke takes its
            // length from the small difference of ln(M2^2/M1^2) and the Z and T0 terms, three
            // times as large each (propane-like at Mach 0.78): that noise put a step's length 25 %
            // off the segment's, and 400 segments of them the inlet pressure 0.47 % off.
            return confirm(std::max(RelativeChange(t0, previous), RelativeChange(p, start[1])));
        },
            [] { return false; }, pastTheLine);
    if (!goOn) return;
    // Passes that settled on a Z at or below 0 settled past the gas: a three-parameter state
    // cooled below its gas (Z -3.8 at 27 R, 4.4 psia, for a gas of Tc 238.5 R) has no density, and
    // the step's Mach relation took the logarithm of its Z.
    if (!(z > 0) && !steam) throw NoGasStateOf(pipe);
    // Settled on a held pass: the vapour at this Mach number lies past its saturation line.
    if (held || (everHeld && n > LocalIterationLimit())) throw WaterChangesPhase(p, false);
    if (n == 1) {
        if (tIn > 0) t = tIn;
        Restore({{t0, t0In}, {p, pIn}, {z, zIn}, {k, kIn}});
    } else if (n > LocalIterationLimit() && !st.NoGasStateLeft(p, t)) {
        st.NotPastTheCurvesData(t);
        ReportLimitReached(QStringLiteral("Stagnation Temperature"), 201, error, kTolerance);
    }
}

void CompressibleSolver::SolveMachFromStaticPressure(int pipe, double& p0, double& t0, double h0, double massFlow,
                                                     double& mach, double& t, double p, double& z, double& k) {
    const double p0In = p0, t0In = t0, machIn = mach, tIn = t, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    double c = 0;
    // Compressed water (the steam library's, denser at p and h0 than at its critical point) starts
    // from its own state at p: its enthalpy h0 there, and the Mach number of the flow's velocity
    // at it. The gas's start, the flow function's Mach number at the stagnation state of the last
    // march's exit and T0 over (1 + (k - 1)/2 M^2), is no liquid's: at a back pressure below that
    // exit's a compressed liquid's P0 of k in the hundreds fell to where the flow function gave
    // Mach 1, and 43 F water at 4.53 psia started at 251.6 R, which the library refuses (595 lbm/s
    // through 5.5 in, 58 ft/s). (A vapour's velocity head can be most of its enthalpy's drop:
    // started from h0 at p, a fast steam's exit came out past its saturation line.)
    double tOfH0 = 0;
    if (st.Steam()) {
        try {
            tOfH0 = st.TemperatureFrom(h0, p);
            if (!(FluidDensity(pipe, p, tOfH0) > kWaterCriticalDensity)) tOfH0 = 0;
        } catch (const RunTimeError&) {
            tOfH0 = 0;  // no state of h0 at p: the gas's start
        }
    }
    if (tOfH0 > 0) {
        t = tOfH0;
        st.ZAt(p, t);
        st.CpAndK(t, p);
        mach = st.MachFromVelocity(p, t);
        c = st.Sonic(t, p);
    } else {
        p0 = StagnationFromStatic(p, mach, k);
        t0 = st.TemperatureFrom(h0, p0);
        st.CpAndK(t0, p0);
        mach = st.StartMach(p0, t0);
        t = st.StartTemperature(t0, mach);
        c = st.Sonic(t, p);
    }
    t = st.TemperatureFrom(h0 - c * c * mach * mach / (2 * kGcJ), p);
    p0 = StagnationFromStatic(p, mach, k);
    t0 = t * MachTerm(mach, k);
    st.CpAndK(t, p);

    int32_t n = 0;
    double error = 0;
    SteadyApproach approach;
    // A pass carries the Mach number and the temperature whose k and sonic speed the next pass
    // takes. Near Mach 1 a dense gas's temperature passes swing about their fixed point: a pass
    // that starts hotter takes a higher sonic speed, hence a larger kinetic energy and a colder
    // static state (3 R and more of the pass's drop in t for each R it started hotter at Mach 0.98
    // and 1.8 k, the three-parameter gas at 0.2 Pc past 1.2 Tc): each swing some 0.85 of the
    // last, while a secant on M alone settled M on the temperature of the moment. Its k then
    // moved by more than the tolerance on every pass, and the stall detector asked (at the back
    // pressure of a flow near its choke). Passes that go on past kSecantPasses take the step on
    // both, which settles them together; the secant settles the rest within a few passes, and
    // their states stay as they were: near a jump of a march at Mach 0.991 (its exit moving by
    // 0.1 psia within 1e-9 of the flow) a static inlet's state settled by the other step some
    // 1e-9 off moved the flow search's answer across it. The steam library's water keeps the
    // secant on M alone: a liquid's temperature hardly moves with its Mach number, and an
    // extrapolated temperature can fall in the band at the saturation line that the library
    // refuses.
    constexpr int kSecantPasses = 12;
    const bool steam = st.Steam();
    AndersonStep<2> accelerate;
    SecantStep secant(0, 1);  // the Mach number
    Confirmation confirm;
    // Near a dense gas's choke the secant settles the Mach number while the temperature, Z and k
    // that each pass takes from the one before swing about their fixed point, each swing some 0.82
    // of the last (an editor gas of three-parameter Z at Tr 0.82 and Mach 0.9846, its exit's state
    // at a given 0.671 psia): the pass's change, that of k, falls on every pass, but the detector
    // counted from a smaller change met while the secant was still moving the Mach number, and
    // asked "Mach Number -- Code # 303" with the error at 1.7e-6. A change that falls on every
    // pass is approaching its fixed point as well.
    double lastChange = 0;
    bool falling = false;
    const bool goOn = LocalIteration(QStringLiteral("Mach Number"), 303, kTolerance, n, error, [&]() -> Change {
        const double previous = mach;
        const double start[2] = {mach, t};
        st.CpAndK(t, p);
        c = st.Sonic(t, p);
        t = st.TemperatureFrom(h0 - c * c * mach * mach / (2 * kGcJ), p);
        st.ZAt(p, t);
        mach = st.MachFromVelocity(p, t);
        if (mach == 0) return std::nullopt;
        double found[2] = {mach, t};
        const bool both = !steam && n > kSecantPasses;
        if (both) {
            accelerate.Next(start, found);
        } else {
            mach = secant.Next(previous, mach);
        }
        if (both && found[0] > 0 && found[1] > 0) {
            mach = found[0];
            if (found[1] != t) {
                t = found[1];
                st.ZAt(p, t);
            }
        }
        p0 = StagnationFromStatic(p, mach, k);
        t0 = t * MachTerm(mach, k);
        if (mach > 1) mach = 1;
        // Near Mach 1 a creeping pass is accepted only where it has come to Mach 1 itself: a
        // pressure below the flow's choke state has no subsonic state, and its passes, held at
        // Mach 1, swing in the temperature for good. Below Mach 1 the secant settles the Mach
        // number within a few passes, while the first pass, a plain substitution that moves by a
        // small share of its own error, had stood for the root whenever it moved by less than
        // 1e-4: the state of a back pressure near the choke came out 8e-6 of its Mach number off
        // (a Redlich-Kwong gas at Tr 2.4 and Mach 0.9915: the Mach number of 1314.39 psia was that
        // of 1314.377 psia), and the flow search, aiming the exit at it, ended 1e-5 off the back
        // pressure.
        if (mach >= 1 && AcceptedNearSonic(mach, previous)) return std::nullopt;
        approach.Pass(mach - previous);
        const double change = st.MachPassChange(RelativeChange(mach, previous), t, p);
        falling = lastChange > 0 && change < lastChange;
        lastChange = change;
        return confirm(change);
    }, [&] { return approach.Steady() || falling; });
    if (!goOn) return;
    if (RelativeChangeExceeds(mach, machIn, kRestoreTolerance)) {
        if (n > LocalIterationLimit()) ReportLimitReached(QStringLiteral("Mach Number"), 203, error, kTolerance);
    } else {
        mach = machIn;
        Restore({{p0, p0In}, {t0, t0In}, {t, tIn}, {z, zIn}, {k, kIn}});
    }
}

void CompressibleSolver::SolveMachFromStagnationPressure(int pipe, double p0, double& t0, double h0, double massFlow,
                                                         double& mach, double& t, double& p, double& z, double& k,
                                                         bool fromEntry) try {
    const double t0In = t0, machIn = mach, tIn = t, pIn = p, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    if (st.Isothermal() && IsothermalLiquid(pipe, p0, p, k)) {
        // The wall's liquid: its static state at the wall's temperature, the flow's own velocity
        // head below P0. The gas's passes below took P = P0 g^(-k/(k-1)) with the Mach number
        // of the flow function and a k of another state (some 10,000 here, where k M^2 P/2 must be
        // the velocity head): 1.66 lbm/s of 145 F water through 0.31 in, 18.9 psi of velocity head
        // on its 11.2 psia, was expanded below 0.1 psia from every P0 up to 34.7 psia, and every
        // march ended there (code 203).
        double h = h0;
        t = st.Ambient();
        SolveStaticPressureFromStagnation(pipe, t0, p0, h, mach, massFlow, t, p, z, k);
        return;
    }
    double c = 0;
    if (!fromEntry) {
        t0 = st.TemperatureFrom(h0, p0);
        st.CpAndK(t0, p0);
        mach = st.StartMach(p0, t0);
        t = st.StartTemperature(t0, mach);
        p = StaticFromStagnation(p0, mach, k);
        // A flow beyond the flow function's top at (p0, t0) is no proof that it does not pass: the
        // function's T0/T = 1 + (k - 1)/2 M^2 is not the gas's own h0 - h = c^2 M^2/2, whose flux
        // at Mach 1 lies above the function's where k Z R/cp exceeds k - 1 (a constant Z of 1.464
        // at k 1.83: 1.22 for 0.83). Passes from Mach 1 met Mach 1 again on the first, with the
        // temperature of a start 300 R off the state's, and took it for their sonic state: the
        // segment of a gas cooled from Mach 0.87 (a U-value of 31,680 Btu/hr-ft2-R, its Mach number
        // falling all along the pipe) ended at Mach 1 on 100 segments and more, and the flow search
        // reported a choke at 760-772 lbm/s where every flow leaves the pipe some 270 psi above its
        // back pressure. Where the end lies on the subsonic side (subsonicEnd_), such a state is
        // found by its bracket; a flow that does not pass at Mach 1 goes on to the passes.
        if (subsonicEnd_ && mach >= 1 && !st.Steam() && !st.Isothermal() &&
            SubsonicStateBelowSonic(st, p0, h0, mach, t, p)) {
            t0 = t * MachTerm(mach, k);
            return;
        }
        // The steam library's vapour in an isothermal pipe is at its wall's temperature from the
        // inlet on (below): the isentropic expansion of the start is no state of it, and took
        // steam from 89.8 F stagnation at Mach 0.59 to 62 F, below its saturation line at 0.3
        // psia ("The steam condenses in the pipe at 0.3 psia", where at the wall's temperature
        // the inlet is 25 F superheated).
        if (!(st.Isothermal() && st.Steam())) {
            c = st.Sonic(t, p);
            t = st.TemperatureFrom(h0 - c * c * mach * mach / (2 * kGcJ), p);
            t0 = t * MachTerm(mach, k);
        }
    }
    const bool isothermal = st.Isothermal();
    // (The steam's k and cp are its wall state's; a gas's stay those of the start.)
    if (isothermal && st.Steam()) t = st.Ambient();
    st.CpAndK(t, p);

    int32_t n = 0;
    double error = 0;
    if (isothermal) t = st.Ambient();
    SteadyApproach approach;
    // A pass carries the Mach number, and the temperature and pressure whose k and sonic speed
    // the next pass takes, from the pass before.
    //
    // The steam library's liquid takes its static pressure P0 g^(-k/(k-1)) with the exponent
    // k = rho c^2/(gc P) of the pass before's pressure: P0 (1 + H/P)^-1 nearly, H the velocity head
    // rho V^2/(2 gc), whose fixed point P0 - H it approaches by H/P0 a pass. Where the velocity
    // head is most of P0 (a trial flow far too large, its pressure falling towards its saturation
    // line) the passes contract slowly: 5 psia under 114 psi of velocity head, 0.96 a pass, took
    // 160 to 500 passes, and the two trial flows of 5 and 2.5 times the answer that flashed took
    // nine tenths of a run's time (2316.6 psia, 71.6 F water through 0.906 in x 376 ft, the flow
    // unknown: 82 ms on 20 segments). Anderson's step takes such a contraction (s/(1 - s)
    // residuals, 24 here) in a pass or two; the liquid's step reaches 1000 residuals, held above
    // its saturation pressure, where the library gives the liquid no state.
    const bool liquid = st.Steam() && !isothermal && k > kVapourExponent;
    constexpr double kGasReach = 20, kLiquidReach = 1000;
    AndersonStep<3> accelerate(liquid ? kLiquidReach : kGasReach);
    double line = -1;  // the liquid's lowest pressure for a step past the gas's reach (not yet known)
    Confirmation confirm;
    const bool goOn = LocalIteration(QStringLiteral("Mach Number"), 302, kTolerance, n, error, [&]() -> Change {
        const double previous = mach;
        const double start[3] = {mach, t, p};
        if (isothermal) {
            t0 = t * MachTerm(mach, k);
            st.CpAndK(t, p);
            mach = st.MachFromFlow(p0, t0);
            if (mach == 0) return std::nullopt;
            p = StaticFromStagnation(p0, mach, k);
            double found[3] = {mach, t, p};
            accelerate.Next(start, found);
            mach = std::min(found[0], 1.0);
            p = found[2];
            st.ZAt(p, t);
        } else {
            st.CpAndK(t, p);
            c = st.Sonic(t, p);
            const double h = h0 - c * c * mach * mach / (2 * kGcJ);
            p = StaticFromStagnation(p0, mach, k);
            t = st.TemperatureFrom(h, p);
            st.ZAt(p, t);
            mach = st.MachFromVelocity(p, t);
            if (mach == 0) return std::nullopt;
            double found[3] = {mach, t, p};
            accelerate.Next(start, found);
            if (liquid && std::fabs(found[2] - p) > std::max(kGasReach * std::fabs(p - start[2]), kTolerance * p)) {
                // A step past the gas's reach: kept above the line (its pressure at the temperature
                // of the first such step: the liquid's temperature hardly moves in its passes).
                if (line < 0) line = SteamSaturationPressure(found[1]) * (1 + kAboveSaturation[1]);
                if (!(found[2] > line)) {
                    // The step's fixed point lies past the line. The pass's pressure rises with the
                    // pressure it starts from: where a pass from the line itself ends below it, the
                    // fixed point lies there, the liquid holds the flow's velocity head at no
                    // pressure of its own above the line, and it flashes (its passes crept down
                    // towards it, some hundred of them, until the library refused a state).
                    const double kPass = k;
                    st.CpAndK(t, line);
                    if (StaticFromStagnation(p0, mach, k) < line)
                        throw WaterChangesPhase(line / (1 + kAboveSaturation[1]), true);
                    k = kPass;
                    found[0] = mach;
                    found[1] = t;
                    found[2] = p;
                }
            }
            if (found[0] > 0 && found[1] > 0 && found[2] > 0) {
                mach = found[0];
                t = found[1];
                p = found[2];
                st.ZAt(p, t);
            }
            t0 = t * MachTerm(mach, k);
            if (mach > 1) mach = 1;
            if (AcceptedNearSonic(mach, previous)) return std::nullopt;
        }
        approach.Pass(mach - previous);
        return confirm(st.MachPassChange(RelativeChange(mach, previous), t, p));
    }, [&] { return approach.Steady(); }, [&] {
        st.NotPastTheCurvesData(t);
        return st.NoGasStateLeft(p, t);
    });
    if (!goOn) return;
    if (RelativeChangeExceeds(mach, machIn, kRestoreTolerance)) {
        if (n > LocalIterationLimit() && !st.NoGasStateLeft(p, t)) {
            st.NotPastTheCurvesData(t);
            ReportLimitReached(QStringLiteral("Mach Number"), 202, error, kTolerance);
        }
    } else {
        mach = machIn;
        Restore({{t0, t0In}, {t, tIn}, {p, pIn}, {z, zIn}, {k, kIn}});
    }
} catch (const WaterChangesPhase& change) {
    // The steam library's liquid at rest at p0 changes phase in the passes only by flashing: a pass
    // whose pressure fell past the saturation pressure of its temperature has that temperature
    // above the line's there, the vapour's side of it, and the library's refusal read as steam
    // that condenses, too little flow in a cooled pipe (77.6 F water from 271.7 psia, cooled by
    // 0.51 Btu/s-ft2 through 2.5 in x 977 ft to 165.3 psia, the flow unknown: a trial flow far too
    // large fell to 0.41 psia and the run ended "The steam condenses in the pipe at 0.4 psia").
    if (change.Flashes() || !LiquidAtRest(pipe, p0, h0)) throw;
    throw WaterChangesPhase(change.Pressure(), true);
} catch (const SteamOutOfRange& range) {
    // The steam library's water at 32 F, its lowest temperature, in its state at rest at p0: the
    // pipe's pressure there is the flow's static one, its velocity head G^2/(2 rho gc) below p0 (the
    // liquid's static temperature lies microkelvins from its temperature at rest). Named as the
    // state at rest, 0.5 lbm/s of 40 F water cooled through 2 in from 13.99911 psia static reached
    // 32 F at 13.98317 psia (1600 segments), where IF-97's march reaches it at 13.98228.
    if (!range.Cold() || range.Pressure() != p0) throw;
    const double flux = massFlow / double(s_.PipeFlowArea(pipe));
    double density = 0;
    try {
        density = SteamPropertyAtPressureTemperature(kSteamDensity, p0, kSteamLowestTemperature * (1 + 1e-6));
    } catch (const RunTimeError&) {
        throw range;
    }
    throw WaterAtLowestTemperature(p0 - flux * flux / (2 * density * kGc) / 144.0);  // lbf/ft2 to psi
}

void CompressibleSolver::SolveStaticPressureFromMach(int pipe, double& t0, double mach, double massFlow, double& t,
                                                     double& p, double& z, double& k) {
    const double t0In = t0, pIn = p, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    if (p == 0) p = kDefaultPressure;
    st.CpAndK(t, p);  // the cp stays for the whole loop
    // The steam library's sound speed of the first pass is the start's: at no pressure the
    // library gives the liquid's (4,990 ft/s at 96 F, for the vapour's 1,400), and steam at Mach
    // 0.55 from 0.351 psia took a first pass of 0.0985 psia, below the library's range, which
    // ended the march, and its pressure search, on "The pressure in the pipe falls below 0.1 psia"
    // (a gas's sound speed does not depend on the pressure).
    const double firstAt = st.Steam() ? p : 0;
    p = 0;
    int32_t n = 0;
    double error = 0;
    SecantStep secant(0, 1e30);  // the static pressure
    Confirmation confirm;
    const bool goOn = LocalIteration(QStringLiteral("Static Pressure"), 316, kTolerance, n, error, [&]() -> Change {
        const double previous = p;
        double v = st.Sonic(t, previous > 0 ? p : firstAt) * mach;
        if (v <= 0) v = 1e-6;
        p = GasPressure(Div(st.Flow(), st.Area() * v), z, t, st.R());
        if (previous > 0) p = secant.Next(previous, p);
        if (p <= 0) p = 1e-6;
        st.ZAt(p, t);
        st.KOnly(t, p);
        return confirm(RelativeChange(p, previous));
    });
    if (!goOn) return;
    t0 = t * MachTerm(mach, k);
    if (n == 1) {
        if (pIn > 0) p = pIn;
        Restore({{t0, t0In}, {z, zIn}, {k, kIn}});
    } else if (n > LocalIterationLimit()) {
        ReportLimitReached(QStringLiteral("Static Pressure"), 216, error, kTolerance);
    }
}

// Near its choke a dense gas's static state of a given flow, stagnation pressure and static
// temperature is ill-posed: the stagnation pressure P0(p) of the flow's static state at p is least
// below Mach 1 (ammonia-like at Tr 1.11, Pr 1.14: at Mach 0.865, where Z's rise as the pressure
// falls outweighs the density's fall), and a P0 just above that least value has two states, one
// on the subsonic side of it (P0 rising with p) and one past it, close together; a P0 below it has
// none. The passes' map then has a slope near 1, its secant's steps jump between the sides, and
// the passes ran to their limit (code 217). So a loop that does not settle within
// kPassesBeforeBracket passes, that meets the sonic point, or that ends past the least P0 gives
// way to a bracketed solution on p: the least P0 between 0.3 P0 and P0 (a golden-section search,
// ended at the first p whose P0(p) lies below the given one), then the root of P0(p) = P0 above
// it by false position. Where none lies there, the flow does not pass at this stagnation pressure:
// the state is left at Mach 1 and the result is false.
namespace {
constexpr int32_t kPassesBeforeBracket = 40;
constexpr double kStagnationMiss = 1e-5;  // a settled state's P0 off the given one, relative
constexpr double kLowestStatic = 0.3;  // of P0: Mach 1.55 at k 1, 1.9 at k 1.4
}  // namespace

bool CompressibleSolver::SolveStaticPressureFromStagnation(int pipe, double& t0, double p0, double& h0, double& mach,
                                                           double massFlow, double t, double& p, double& z, double& k,
                                                           bool farSide) {
    const double t0In = t0, machIn = mach, pIn = p, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    // The lowest static pressure of the fluid at t: the steam library's compressed water (P0 above
    // the saturation pressure at t) has none below its saturation line, where it flashes, and a
    // static state searched below it is no state of the liquid's flow. Its exponent k P/rho = c^2
    // is in the hundreds, so that the sonic state that a P0 below the flow's least one is left at,
    // P0 (2/(k + 1))^(k/(k-1)), lay some thousand times below P0: 595 lbm/s of 43 F water through
    // 5.5 in from the search's first P(K) of 4.53 psia (its exit's) took 4e-5 psia, which the
    // library refuses, for 0.139 psia, where the liquid ends, and the run ended there. The floor
    // is the first state above the line that the library evaluates as the liquid (within some
    // 0.01 % of its saturation temperature it refuses the state); 0 for a gas and for a vapour.
    double floor = -1;  // not yet known
    const auto lowest = [&] {
        if (floor >= 0) return floor;
        floor = 0;
        if (!st.Steam()) return floor;
        const double pSat = SteamSaturationPressure(t);
        if (!(pSat > 0) || !(p0 > pSat)) return floor;
        for (const double above : kAboveSaturation) {
            try {
                if (FluidDensity(pipe, pSat * (1 + above), t) > kWaterCriticalDensity) return floor = pSat * (1 + above);
            } catch (const RunTimeError&) {
            }
        }
        return floor = pSat * (1 + kAboveSaturation[3]);
    };
    // (A gas's pressures are left as they are: a secant step below zero recovers on its own.)
    const auto heldAbove = [&](double q) { return st.Steam() && q <= kLowestStatic * p0 ? std::max(q, lowest()) : q; };
    // The highest static pressure of the steam library's vapour at t, while its state is sought
    // (vapourHeld): just short of the library's band at its saturation line, where t is 1.0001
    // times the line's temperature. A vapour's static state lies below its stagnation pressure,
    // and the passes start from P0 itself where the Mach number carried in is 0 (a segment's end):
    // within 1e-4 of its line steam at 143.65 F in an isothermal pipe, its static state at 3.149
    // psia clear of the band (4.96e-4 above the line at 3.1705 psia), took its first pass at
    // (3.1729 psia, 143.65 F) inside the band, and every P(K) of the pipe's inlet search that
    // passes was refused as the steam condensing at 3.2 psia. Passes held there find no vapour's
    // state of this flow short of the line.
    double ceiling = -1;  // not yet known
    bool vapourHeld = false;
    const auto highest = [&] {
        if (!vapourHeld) return 0.0;
        if (ceiling < 0) {
            const double edge = SteamVapourBandEdgePressure(t);
            ceiling = edge > 0 ? edge * (1 - 1e-7) : 0;
        }
        return ceiling;
    };
    const auto heldBelow = [&](double q) { return highest() > 0 && q > ceiling ? ceiling : q; };
    // The stagnation pressure of the flow's static state at q (the temperature t): Z, cp, k and the
    // sonic speed there, and the Mach number of the flow's velocity.
    const auto stagnationAt = [&](double q, double& m) {
        st.ZAt(q, t);
        st.CpAndK(t, q);
        m = st.MachFromVelocity(q, t);
        return StagnationFromStatic(q, m, k);
    };
    // No state: the flow does not pass at this stagnation pressure (at Mach 1 it is left).
    const auto noState = [&] {
        mach = 1;
        for (int i = 0; i < 20; ++i) {
            const double before = p;
            p = heldAbove(StaticFromStagnation(p0, mach, k));
            st.ZAt(p, t);
            st.CpAndK(t, p);
            if (!(RelativeChange(p, before) >= 1e-12)) break;
        }
        t0 = t * MachTerm(mach, k);
        const double c1 = st.Sonic(t, p);
        h0 = st.EnthalpyAt(t, p) + c1 * c1 / (2 * kGcJ);
        return false;
    };
    // The root of P0(p) = P0 between hi (above P0) and lo (below it), by false position (Illinois:
    // a side kept twice in a row has its value halved); the state is left at the root.
    const auto rootBetween = [&](double hi, double fHi, double lo, double fLo) {
        double m = 0;
        p = IllinoisRoot([&](double q) { return stagnationAt(q, m) - p0; }, lo, fLo, hi, fHi, 0, 1e-13);
        stagnationAt(p, mach);
        t0 = t * MachTerm(mach, k);
        const double c1 = st.Sonic(t, p);
        h0 = st.EnthalpyAt(t, p) + mach * mach * c1 * c1 / (2 * kGcJ);
    };
    // The least P0 - P0(p) between kLowestStatic P0 and P0 by a golden-section search, to 1e-12 of
    // P0 or (firstBelow) up to the first p whose P0(p) lies below the given one: its two inner
    // points c and d with their values.
    // The liquid's search reaches down to its floor: its P0 - P is its velocity head rho V^2/(2 gc),
    // which can be most of P0 near the saturation line (8,995 lbm/s of 89 F water through 36.5 in,
    // 19.9 ft/s, a velocity head of 2.66 psi over 0.77 psia static: P 0.22 P0), where below
    // kLowestStatic P0 no state was sought, and every P0 up to 3.6 psia was refused as one that
    // does not pass the flow. (A vapour's subsonic states lie above 0.53 P0, so that a floor
    // below kLowestStatic P0 adds the liquid's states alone.)
    const auto leastStagnation = [&](bool firstBelow, double& c, double& fc, double& d, double& fd) {
        double m = 0;
        const double bottom = !farSide && lowest() > 0 ? lowest() : heldAbove(kLowestStatic * p0);
        GoldenSectionTop([&](double q) { return p0 - stagnationAt(q, m); }, bottom, p0,
                         1e-12 * p0, [&](double gc, double gd) { return firstBelow && (gc > 0 || gd > 0); }, c, fc, d,
                         fd);
        fc = -fc;
        fd = -fd;
    };
    // The wall's liquid: P0(p), the stagnation pressure of the flow's velocity at p, is p + rho
    // V^2/(2 gc) to 1/k of the velocity head and rises nearly one for one with p (the velocity
    // head falls a little as the density rises), so its static state is the root of P0(p) = P0:
    // secant steps from the state carried in, or from P0 itself, find it in two or three states,
    // each of the library's density and sound speed alone (k = rho c^2/(gc P), IsentropicExponent's);
    // a step out of (saturation, P0) gives way to the bracket above the floor, where a P0 short of
    // the velocity head at the floor flashes the water. The state found takes its Z, k and Mach
    // number as every state does. The passes of the flow function, whose T0 = T (1 + (k - 1)/2
    // M^2) with a k in the thousands is some 2.7 times the wall's temperature, settled slowly and
    // not always: 1.66 lbm/s of 145 F water through 0.31 in (18.9 psi of velocity head on 11.2
    // psia) asked three questions on 400 segments, at five times the state evaluations.
    const auto liquidState = [&]() -> bool {
        const double r = s_.FluidGasConstant(PipeFluid(pipe)), flux = Div(st.Flow(), st.Area());
        const float wall = ToSingle(t);
        const auto miss = [&](double q) {
            const double rho = FluidDensity(pipe, q, wall);
            const double c = MixtureSonicSpeed(pipe, t, q, z, k, r);
            const double kq = WaterExponent(q, rho, c, wall, r);
            return StagnationFromStatic(q, Div(Div(flux, rho), c), kq) - p0;
        };
        const double pSat = SteamSaturationPressure(t);
        double a = pIn > pSat && pIn < p0 ? pIn : p0, fa = miss(a);
        double b = std::max(a - fa, pSat * (1 + kAboveSaturation[0])), fb = miss(b);
        bool found = false;
        for (int i = 0; i < 20; ++i) {
            if ((found = std::fabs(fb) <= 1e-12 * p0)) break;
            const double next = b - fb * Div(b - a, fb - fa);
            if (!(next > pSat && next < p0) || next == b) break;
            a = b;
            fa = fb;
            b = next;
            fb = miss(b);
        }
        double m = 0;
        if (!found) {
            const double bottom = lowest();
            const double fLow = stagnationAt(bottom, m) - p0;
            if (!(fLow < 0)) throw WaterChangesPhase(pSat, true);
            rootBetween(p0, stagnationAt(p0, m) - p0, bottom, fLow);
            return true;
        }
        p = b;
        stagnationAt(p, mach);
        t0 = t * MachTerm(mach, k);
        const double c1 = st.Sonic(t, p);
        h0 = st.EnthalpyAt(t, p) + mach * mach * c1 * c1 / (2 * kGcJ);
        return true;
    };
    const auto oneState = [&]() -> bool {
        if (farSide) {
            // The state past the least P0 (P0 falling with p, the inlet's Mach number between the
            // least P0's and 1): the least P0 by a golden-section search between kLowestStatic P0 and
            // P0, then the root of P0(p) = P0 below it. A state of that side at Mach 1 or beyond does
            // not pass.
            double m = 0, c = 0, fc = 0, d = 0, fd = 0;
            leastStagnation(false, c, fc, d, fd);
            const double least = fc < fd ? c : d, fLeast = std::min(fc, fd);
            const double low = heldAbove(kLowestStatic * p0), fLowest = stagnationAt(low, m) - p0;
            if (fLeast > 0 || fLowest <= 0) return noState();
            rootBetween(low, fLowest, least, fLeast);
            return mach < 1 ? true : noState();
        }
        p = heldBelow(heldAbove(StaticFromStagnation(p0, mach, k)));
        int32_t n = 0;
        double error = 0;
        SecantStep secant(0, p0);  // the static pressure
        Confirmation confirm;
        bool astray = false;  // the passes met the sonic point or did not settle
        const bool goOn = LocalIteration(
            QStringLiteral("Static Pressure"), 317, kTolerance, n, error,
            [&]() -> Change {
                const double previous = p;
                st.ZAt(p, t);
                st.CpAndK(t, p);
                t0 = t * MachTerm(mach, k);
                mach = st.MachFromFlow(p0, t0);
                if (mach >= 1 || n > kPassesBeforeBracket) {
                    astray = true;
                    return std::nullopt;
                }
                p = heldBelow(heldAbove(secant.Next(previous, StaticFromStagnation(p0, mach, k))));
                return confirm(RelativeChange(p, previous));
            },
            [] { return false; }, [&] { return astray = true; });
        if (!goOn) return true;
        // Held at the band: the vapour has no static state of this flow short of its line.
        if (!astray && highest() > 0 && p >= ceiling) throw WaterChangesPhase(p, false);
        if (!astray && mach > 0.7) {
            // Past the least P0 (P0 falling with p): the state on the far side of it. And just above
            // the least P0 the passes' map has a slope near 1, and a pass may move the pressure by
            // less than the tolerance far from its root: a constant Z of 1.05 and k 1.6 at 1.1e-5
            // above its least P0 settled at 481.33 psia for a root at 480.3 (Mach 0.8662 for 0.8679),
            // its stagnation pressure 5.5e-5 off the given one, and the upstream search, whose choke
            // lay there, met marches that did not follow their inlet pressure. A state whose own
            // stagnation pressure (by its velocity) misses the given one by more than the flow
            // function's single precision moves it is taken by the bracketed solution as well.
            const double zFound = z, kFound = k;
            double m = 0;
            const double above = stagnationAt(p * (1 + 1e-3), m), below = stagnationAt(p * (1 - 1e-3), m);
            // (The state's own P0 as the mean of the two, to some 1e-6 of it.)
            astray = above < below || !(std::fabs((above + below) / (2 * p0) - 1) <= kStagnationMiss);
            z = zFound;
            k = kFound;
        }
        if (astray) {
            double hi = p0, m = 0;
            const double fHi = stagnationAt(hi, m) - p0;
            // The least P0 between kLowestStatic P0 and P0, up to the first p below the given P0.
            double c = 0, fc = 0, d = 0, fd = 0;
            leastStagnation(true, c, fc, d, fd);
            if (fc >= 0 && fd >= 0) return noState();
            // The root above the point found.
            rootBetween(hi, fHi, fc < 0 ? c : d, fc < 0 ? fc : fd);
            return true;
        }
        const double c = st.Sonic(t, p);
        h0 = st.EnthalpyAt(t, p) + mach * mach * c * c / (2 * kGcJ);
        if (RelativeChangeExceeds(p, pIn, kRestoreTolerance)) {
            if (n > LocalIterationLimit())
                ReportLimitReached(QStringLiteral("Static Pressure"), 217, error, kTolerance);
        } else {
            p = pIn;
            Restore({{mach, machIn}, {t0, t0In}, {z, zIn}, {k, kIn}});
        }
        return true;
    };
    // The steam library's water at a P0 above the edge of the library's band on the vapour's side
    // of t may have two static states of the flow: the liquid's, near P0, and the vapour's below
    // the line, its velocity head the rest (or either alone: just above the line the liquid's lies
    // in the band, and at too high a P0 the vapour's would lie past it). The phase of the state
    // carried in is sought first (a vapour's: its exponent near 1.3 and its static pressure below
    // the line), the other where it has none, and with neither the refusal of the phase carried
    // in stands. (After a trial of the liquid, a trial of the inlet search at P0 3.1783
    // psia took the liquid's state for steam at 143.65 F in an isothermal pipe, whose answer is the
    // vapour's at P0 3.1919 psia, above the line's 3.1734: that liquid flashed, and the search
    // closed on it and refused the pipe; the flow iteration's energy pass took the liquid's
    // enthalpy for the vapour's inlet, so that its energy never settled; and steam 1.3e-4 above
    // its line at 60.76 psia static, heated, whose P0 lies in the band at its static temperature,
    // had its first pass at P0, where the library refuses the state, at every trial near its
    // answer, and its inlet search refused it as condensing at 60.8 psia.)
    if (farSide || !st.Steam()) return oneState();
    vapourHeld = true;
    const bool twoStates = p0 > highest();
    vapourHeld = false;
    if (!twoStates) return oneState();
    const double pSat = SteamSaturationPressure(t);
    const bool vapourFirst = kIn > 0 && kIn < kVapourExponent && pIn > 0 && pIn < pSat;
    const bool isothermalLiquid = IsothermalLiquidFlashPressure(pipe, p0) > 0;
    const auto vapourState = [&] {
        vapourHeld = true;
        return oneState();
    };
    const auto liquid = [&] {
        vapourHeld = false;
        return isothermalLiquid ? liquidState() : oneState();
    };
    const auto restart = [&] {
        p = pIn;
        mach = machIn;
        t0 = t0In;
        Restore({{z, zIn}, {k, kIn}});
    };
    try {
        return vapourFirst ? vapourState() : liquid();
    } catch (const WaterChangesPhase& firstRefusal) {
        restart();
        try {
            return vapourFirst ? liquid() : vapourState();
        } catch (const WaterChangesPhase& secondRefusal) {
            // Neither: the refusal of the phase carried in, the liquid denser than water at its
            // critical point (near it a liquid's k is some 4), else the vapour's.
            bool liquidIn = kIn > kVapourExponent;
            try {
                liquidIn = pIn > 0 && FluidDensity(pipe, pIn, t) > kWaterCriticalDensity;
            } catch (const RunTimeError&) {
            }
            throw vapourFirst != liquidIn ? firstRefusal : secondRefusal;
        }
    }
}

// The static state of a given flow and stagnation state (P0, T0) is ill-posed near a dense gas's
// choke in the same way: along the states of that stagnation state (T = T0/g, P = P0 g^(-k/(k-1))
// with Z and k of each), the flow per area that passes, P0 F(M; Z, k)/sqrt(T0), is greatest below
// Mach 1 where Z's rise as the pressure falls outweighs the flow function's own rise (ammonia-like
// at Tr 1.11 from 2696 psia: at Mach 0.868, where the flow that passes at Mach 0.856 passes at
// Mach 0.88 too, and more than passes at Mach 1). The passes take M from the flow function with
// the Z and k of the state of the pass before, so a pass from a state of too high a Z (the
// boundary's Z = 1, or the far side) meets the flow function's top, M = 1, and stays there: the
// sonic state of a flow that passes, which the inlet's capacity test refuses. So a loop that meets
// Mach 1, does not settle within kPassesBeforeBracket passes or ends past the greatest flow gives
// way to a bracketed solution on M: the greatest excess F(M) - x of the state's flow function over
// the flow's x = sqrt(T0) m/(A P0) between Mach 0 and 1 (golden section, ended at the first M that
// passes the flow), then the root below it by false position; farSide takes the root between it
// and Mach 1. Where none lies there, the flow does not pass at this stagnation state: the state is
// left at Mach 1 and the result is false.
bool CompressibleSolver::SolveMachFromStagnationState(int pipe, double p0, double t0, double& h0, double massFlow,
                                                      double& mach, double& t, double& p, double& z, double& k,
                                                      bool farSide) {
    const double machIn = mach, tIn = t, pIn = p, zIn = z, kIn = k;
    LocalState st(*this, pipe, massFlow, z, k);
    if (st.Steam()) {
        // The steam library's water: the stagnation state's own enthalpy, h0 = h(P0, T0), and the
        // static state of the flow at P0 and h0. The gas's T = T0 / (1 + (k - 1)/2 M^2) is not a
        // liquid's, whose exponent k P/rho = c^2 is in the hundreds: 300 F water at 1000 psia and
        // 40 ft/s (Mach 0.008) came out 7.4 F below its stagnation temperature, for the 0.01 F of
        // IF-97, and its denser state took 0.4 psi off the drop of 50 lbm/s along 2 in x 100 ft.
        h0 = st.EnthalpyAt(t0, p0);
        double t0Found = t0;
        SolveMachFromStagnationPressure(pipe, p0, t0Found, h0, massFlow, mach, t, p, z, k);
        return true;
    }
    const bool isothermal = st.Isothermal();
    // The state of Mach number m, with k at the fixed point of its own state (a few passes: k
    // changes little with the state it sets), and the excess of its flow function over the flow's.
    const double x = Div(std::sqrt(std::fabs(t0)) * st.Flow(), st.Area() * p0);
    const auto excessAt = [&](double m) {
        for (int i = 0; i < 100; ++i) {
            const double before = k;
            if (!isothermal) t = Div(t0, MachTerm(m, k));
            p = StaticFromStagnation(p0, m, k);
            st.ZAt(p, t);
            st.CpAndK(t, p);
            if (!(RelativeChange(k, before) >= 1e-13)) break;
        }
        return MassFlowFunction(m, k, z, ToSingle(st.R())) - x;
    };
    const auto finish = [&](double m) {
        mach = m;
        const double c1 = st.Sonic(t, p);
        h0 = st.EnthalpyAt(t, p) + mach * mach * c1 * c1 / (2 * kGcJ);
    };
    // No state: the flow does not pass at this stagnation state (at Mach 1 it is left).
    const auto noState = [&] {
        excessAt(1.0);
        finish(1.0);
        return false;
    };
    // The greatest excess between Mach 0 and 1 by a golden-section search, to 1e-12 in M or
    // (firstPassing) up to the first M that passes the flow: the inner points c and d with their
    // excesses.
    const auto greatestExcess = [&](bool firstPassing, double& c, double& fc, double& d, double& fd) {
        GoldenSectionTop(excessAt, 0.0, 1.0, 1e-12,
                         [&](double gc, double gd) { return firstPassing && (gc >= 0 || gd >= 0); }, c, fc, d, fd);
    };
    // The root of the excess between lo (below the flow) and hi (at or above it), by false position
    // (Illinois); the state is left at the root.
    const auto rootBetween = [&](double lo, double fLo, double hi, double fHi) {
        const double m = IllinoisRoot(excessAt, lo, fLo, hi, fHi, 1e-13, 0);
        excessAt(m);
        finish(m);
    };
    if (isothermal) t = st.Ambient();
    if (farSide) {
        // The state past the greatest flow (the inlet's Mach number between its and 1).
        double c = 0, fc = 0, d = 0, fd = 0;
        greatestExcess(false, c, fc, d, fd);
        const double top = fc > fd ? c : d, fTop = std::max(fc, fd);
        const double fSonic = excessAt(1.0);
        if (fTop < 0 || fSonic >= 0) return noState();
        rootBetween(1.0, fSonic, top, fTop);
        return true;
    }

    st.CpAndK(t0, p0);
    mach = st.MachFromFlow(p0, t0);
    int32_t n = 0;
    double error = 0;
    // A pass carries the Mach number and the exponent k of the state it found.
    AndersonStep<2> accelerate;
    Confirmation confirm;
    bool astray = false;  // the passes met the sonic point or did not settle
    const bool goOn = LocalIteration(
        QStringLiteral("Mach Number"), 318, kTolerance, n, error,
        [&]() -> Change {
            const double previous = mach;
            if (!isothermal) t = Div(t0, MachTerm(mach, k));
            const double start[2] = {mach, k};
            p = StaticFromStagnation(p0, mach, k);
            st.ZAt(p, t);
            st.CpAndK(t, p);
            mach = st.MachFromFlow(p0, t0);
            if (mach == 0) return std::nullopt;
            if (mach >= 1 || n > kPassesBeforeBracket) {
                astray = true;
                return std::nullopt;
            }
            double found[2] = {mach, k};
            accelerate.Next(start, found);
            if (found[0] > 0 && found[0] < 1 && found[1] > 1) {
                mach = found[0];
                k = found[1];
            }
            return confirm(RelativeChange(mach, previous));
        },
        [] { return false; }, [&] { return astray = true; });
    if (!goOn) return true;
    if (!astray && mach > 0.7) {
        // Past the greatest flow (the excess falling with M): the state on the far side of it.
        const double tFound = t, pFound = p, zFound = z, kFound = k;
        astray = excessAt(std::min(mach * (1 + 1e-3), 1.0)) < excessAt(mach * (1 - 1e-3));
        t = tFound;
        p = pFound;
        z = zFound;
        k = kFound;
    }
    if (astray) {
        // A flow function still rising at Mach 1 (an ideal gas's, or a gas whose Z falls with the
        // pressure) has its greatest flow there: the flow passes below Mach 1 or not at all.
        const double fBelow = excessAt(1 - 1e-4);
        const double fSonic = excessAt(1.0);
        if (fSonic > fBelow) {
            if (fSonic < 0) {
                finish(1.0);  // no state: left at Mach 1
                return false;
            }
            rootBetween(0.0, -x, 1.0, fSonic);
            return true;
        }
        double c = 0, fc = 0, d = 0, fd = 0;
        greatestExcess(true, c, fc, d, fd);
        if (fc < 0 && fd < 0) return noState();
        // The root below the point found.
        rootBetween(0.0, -x, fc >= 0 ? c : d, fc >= 0 ? fc : fd);
        return true;
    }
    const double c = st.Sonic(t, p);
    h0 = st.EnthalpyAt(t, p) + mach * mach * c * c / (2 * kGcJ);
    if (RelativeChangeExceeds(mach, machIn, kTolerance) || n > 1) {
        if (n > LocalIterationLimit()) ReportLimitReached(QStringLiteral("Mach Number"), 218, error, kTolerance);
    } else {
        mach = machIn;
        Restore({{t, tIn}, {p, pIn}, {z, zIn}, {k, kIn}});
    }
    return true;
}

}  // namespace kaw::compressible

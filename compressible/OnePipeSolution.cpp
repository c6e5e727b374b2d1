// The solution of one branch for a given mass flow: its pipes in flow order, each from the
// upstream junction's state through a march to its exit, with choking watched at the inlet,
// along the pipe and at the exit.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kaw::compressible {

using namespace math;

// The state at the branch's first junction: a given stagnation state is completed by the local
// solutions (the junction's stagnation enthalpy is written back); a static pressure boundary is
// raised to stagnation with the velocity of the flow through the pipe's area. mach, t, p, z and k
// take that state's Mach number, static temperature and pressure, compressibility factor and
// isentropic exponent; false when the junction is no boundary (they are left alone). passes is
// false when no static state of the junction passes the flow (its stagnation pressure lies below
// the least one of the flow at its static temperature, or at its stagnation temperature).
bool CompressibleSolver::SolveBoundaryAtBranchStart(int ju, int pipe, double massFlow, float& cp, double& mach,
                                                    double& t, double& p, double& z, double& k, bool& passes) {
    passes = true;
    const int16_t kind = s_.JunctionKind(ju);
    if (kind != pipe::kAssignedFlowJunction && kind != pipe::kPressureBoundaryJunction) return false;
    mach = 0;
    t = s_.JunctionStagnationTemperature(ju);
    p = s_.JunctionStagnationPressure(ju);
    z = 1;
    k = s_.PipeEndIsentropicExponent(pipe, 1);
    if (IsStagnationBoundary(ju)) {
        passes = SolveMachFromStagnationState(pipe, s_.JunctionStagnationPressure(ju),
                                              s_.JunctionStagnationTemperature(ju), s_.JunctionStagnationEnthalpy(ju),
                                              massFlow, mach, t, p, z, k, ju == farSideInlet_);
    } else if (kind == pipe::kAssignedFlowJunction) {
        t = s_.JunctionBoundaryTemperature(ju);
        // The steam library's water at a stagnation pressure above the saturation pressure of its
        // static temperature has two static states of the flow: the liquid's, near P0, and the
        // vapour's below the line, its velocity head the rest. The passes start at Mach 0, the
        // liquid's; after a march whose inlet was the vapour they start at its Mach number, so
        // that the inlet pressure's search keeps to the vapour up to where its states end (steam
        // at 360.2 F static, 33.6 lbm/s through 5.7 in x 6.1 ft to 137.2 psia, Mach 0.36 in: the
        // inlet of 143.28 psia is the vapour's of P0 155.7 psia, above the 153.2 psia saturation
        // pressure, and every trial there took the liquid's, which flashed or arrived far above
        // the exit: "The water flashes to steam in the pipe at 153.9 psia").
        // (A vapour's k lies near 1.3, a liquid's in the tens and hundreds; an inlet that did not
        // pass its flow is left at Mach 1.)
        // (The vapour's static pressure, below the line, starts its passes too.)
        const double lastMach = s_.PipeEndMach(pipe, 1);
        if (s_.FluidIsSteam(PipeFluid(pipe)) != kFalse && lastMach > 0 && lastMach < 1 && k < kVapourExponent) {
            const double pSat = SteamSaturationPressure(t), lastStatic = PipeEndStaticPressure(pipe, 1);
            if (pSat > 0 && lastStatic < pSat) {
                mach = lastMach;
                p = lastStatic;
            }
        }
        passes = SolveStaticPressureFromStagnation(pipe, s_.JunctionStagnationTemperature(ju), s_.JunctionStagnationPressure(ju),
                                          s_.JunctionStagnationEnthalpy(ju), mach, massFlow,
                                          s_.JunctionBoundaryTemperature(ju), p, z, k, ju == farSideInlet_);
    } else {
        const SonicPoint state =
            StaticState(pipe, massFlow, s_.JunctionBoundaryTemperature(ju), s_.JunctionBoundaryPressure(ju), cp);
        s_.JunctionStagnationEnthalpy(ju) = state.h0;
        s_.JunctionStagnationPressure(ju) = state.p0;
        s_.JunctionStagnationTemperature(ju) = state.t0;
        mach = state.mach;
        t = state.t;
        p = state.p;
        z = state.z;
        k = state.k;
        // A flow that its static state carries at Mach 1 or beyond does not pass the inlet: the
        // stagnation state of a supersonic inlet velocity lies far above the static pressure typed
        // (a flow search's trial at 21 times the flow took 1e8 psia at the exit of a 153 psia
        // inlet, as a march that passed).
        passes = !(state.mach >= 1);
    }
    return true;
}

bool CompressibleSolver::SolvePipe(int branch, double massFlow, double& exitPressure, int16_t& position,
                                   double* chokeStatic) {
    if (chokeStatic) *chokeStatic = -1;
    const float r = s_.FluidGasConstant(s_.BranchFluid(branch));
    if (massFlow == 0) {
        // No flow: the gas stands still in every pipe of the branch, so no Mach number or
        // pressure of an earlier guess or trial is left at its ends: each end is at the pressure
        // of its junction.
        for (int k = 1; k <= s_.BranchPipeCount(branch); ++k) {
            const int still = std::abs(s_.BranchPipes(branch, k));
            for (int end = 1; end <= 2; ++end) {
                s_.PipeEndMach(still, end) = 0;
                s_.PipeEndStagnationPressure(still, end) =
                    s_.JunctionStagnationPressure(std::abs(s_.PipeEndJunctions(still, end)));
            }
        }
        return true;
    }
    const double flow = std::fabs(massFlow);

    // Direction of the walk (BranchRunsFromEnd2).
    const bool reverse = BranchRunsFromEnd2(branch, massFlow) && (position >= 0 || massFlow <= 0);
    const int step = reverse ? -1 : 1;
    const int n = s_.BranchPipeCount(branch);
    int first, last;
    if (!reverse) {
        first = position == 0  ? 1
                : position > 0 ? std::min(BranchPipePosition(branch, position) + 1, n)
                               : std::min(BranchPipePosition(branch, -position), n);
        last = position < 0 ? first : n;
    } else {
        first = position == 0  ? n
                : position > 0 ? std::max(BranchPipePosition(branch, position) - 1, 1)
                               : std::max(BranchPipePosition(branch, -position), 1);
        last = position < 0 ? first : 1;
    }
    const bool recording = position < 0;

    SegmentState g;  // M1 starts at 0 and carries from pipe to pipe
    for (int i = first; reverse ? i >= last : i <= last; i += step) {
        const int entry = s_.BranchPipes(branch, i);
        const int pipe = std::abs(entry);
        const int inlet = Sign(entry) * step < 0 ? 2 : 1;
        const int outlet = 3 - inlet;
        const int ju = std::abs(s_.PipeEndJunctions(pipe, inlet));
        const int jd = std::abs(s_.PipeEndJunctions(pipe, outlet));

        // The compressibility factor and exponent of the inlet's own state at this pressure, for
        // the test of its capacity below: the boundary's state, or the pipe end's from the last march.
        double zInlet = s_.PipeEndCompressibility(pipe, inlet), kInlet = s_.PipeEndIsentropicExponent(pipe, inlet);
        bool inletPasses = true;
        double machInlet = 0, tInlet = 0, pInlet = 0;
        bool boundaryState = false;  // the inlet's passes start from the boundary's state
        // The steam library's water refused at the branch's inlet boundary, in the flow's own static
        // state there: only the flow's velocity head moves that state from the one given (no heat
        // has reached it), and less flow has less of it, whatever the pipe's heat transfer does
        // downstream (WaterChangesPhase::AtInlet; a state past the library's range there,
        // SteamOutOfRange::AtInlet). Steam at rest 3.3e-4 above its line at 26.42 psia,
        // cooled by 6.7e-5 Btu/s-ft2 through 4.5 in x 13,850 ft, the flow unknown: the inlet of a
        // first flow five times the flow that passes condensed at 26.25 psia, and that was taken
        // for its cooling's work, too little flow, and doubled until the run was refused as
        // condensing at 23.3 psia.
        const auto atInlet = [&](bool boundary, auto&& solve) {
            if (!boundary) return solve();
            try {
                solve();
            } catch (const WaterChangesPhase& change) {
                throw WaterChangesPhase(change.Pressure(), change.Flashes(), true);
            } catch (const SteamOutOfRange& range) {
                throw range.AtInletBoundary();
            }
        };
        if (i == 1) {
            double z = 0, k = 0;
            bool boundary = false;
            atInlet(true, [&] {
                boundary = SolveBoundaryAtBranchStart(ju, pipe, flow, g.cp, machInlet, tInlet, pInlet, z, k, inletPasses);
            });
            if (boundary) {
                zInlet = z;
                kInlet = k;
                boundaryState = true;
            }
            if (Status() == kStatusLocalLoopFailed) return true;
        }
        if (s_.JunctionKind(jd) == pipe::kPressureBoundaryJunction) UpdateBoundaryJunctionStagnation(jd, pipe, outlet);

        g.Z1 = s_.PipeEndCompressibility(pipe, inlet);
        g.k1 = s_.PipeEndIsentropicExponent(pipe, inlet);
        if (!recording) {
            g.P01 = s_.JunctionStagnationPressure(ju);
            g.T01 = s_.JunctionStagnationTemperature(ju);
            g.h01 = s_.JunctionStagnationEnthalpy(ju);
        } else {
            g.P01 = s_.PipeEndStagnationPressure(pipe, inlet);
            g.T01 = s_.PipeEndStagnationTemperature(pipe, inlet);
            g.h01 = s_.PipeEndEnthalpy(pipe, inlet);
        }
        if (g.P01 <= 0) {
            exitPressure = -1.0;
            position = static_cast<int16_t>(pipe);
            return false;
        }

        const float area = s_.PipeFlowArea(pipe);
        // More flow than the inlet area passes at Mach 1, by the flow function of the inlet's state
        // at this pressure. The pipe end's Z and k are the last march's, at another inlet pressure:
        // a dense gas's Z moves with it (ammonia-like at Tr 1.11: 0.46 at 3100 psia, 0.65 at 1870),
        // and the upstream search's trials below the last march's were taken for inlets that
        // choke, a floor that closed the search on a march that chokes, 17 % above the inlet
        // pressure that meets the exit.
        //
        // An isothermal pipe's inlet takes the wall's temperature for its static temperature
        // (SolveMachFromStagnationPressure), so that its stagnation pressure carries at most the
        // flow of Mach sqrt(2/(k + 1)), where M (1 + (k - 1)/2 M^2)^(-k/(k - 1)) is greatest: 0.919
        // of the flow of Mach 1 from the wall's temperature as T0 (k 1.4). Beyond it the inlet has
        // no state, and its passes crept towards that Mach number to their limit (hydrogen from
        // 3.652 psia to 2.44, 1.3 times its choke's exit: "Mach Number", code 202, on every march).
        // Nor does a boundary whose own state lies past that Mach number: its flow lies a hair
        // below the greatest, and the passes' fixed point is the boundary's own state, from which
        // they creep away, the state beyond the peak being unstable (n-butane at its wall's
        // temperature, 11.87 psia static, 24.72 lbm/s through 9 in: Mach 0.97888 for the peak's
        // 0.97867, far past the pipe's isothermal choke at 0.958; "Mach Number", code 302, in a
        // trial of a flow demanded at the exit). Not a liquid's boundary: its exponent in the
        // thousands and tens of thousands puts that Mach number near 0.01, where ordinary water
        // pipes flow (1.66 lbm/s of 145 F water through 0.31 in at Mach 0.0105, whose inlets it
        // refused: the pressure drop unknown, the runs ended in other refusals than before).
        bool wallInletPasses = true;
        if (s_.PipeHeatTransferModel(pipe) == pipe::kIsothermal && !recording) {
            const double most = std::sqrt(2 / (kInlet + 1));
            const double wall = s_.PipeAmbientTemperature(pipe);
            wallInletPasses = !(flow > area * g.P01 * MassFlowFunction(most, kInlet, zInlet, r) /
                                           std::sqrt(wall * MachTerm(most, kInlet))) &&
                              !(boundaryState && machInlet >= most && kInlet < kVapourExponent);
        }
        if (!recording && (!inletPasses || !wallInletPasses ||
                           ToSingle(CriticalFlowArea(flow, g.T01, g.P01, zInlet, kInlet, r)) > area)) {
            exitPressure = g.P01;
            s_.PipeEndStagnationPressure(pipe, inlet) = g.P01;
            s_.PipeEndEnthalpy(pipe, inlet) = g.h01;
            position = static_cast<int16_t>(pipe);
            return false;
        }
        // The recording run starts from the inlet state the solution's own march started from:
        // near the choke its exit moves hundreds of times as far as its inlet, and an inlet taken
        // from the single-precision flow function instead ends a march whose exit is not the one
        // reported (or that chokes).
        //
        // At the branch's first junction the passes start from the boundary's own state. Near a
        // dense gas's choke a stagnation pressure and enthalpy have two static states of the flow,
        // on either side of its least stagnation pressure, and passes from the flow function's
        // Mach number with the Z of the march before can end on the other one or near Mach 1:
        // ethane-like at Tr 1.43 from 1311.8 psia, the boundary's Mach 0.903 at 862.1 psia went
        // into the march as Mach 0.992 at 790.2, which choked at once, and the pipe was reported
        // choked 4.5 % high; an inlet the search had set past that least pressure (Mach 0.8663 at
        // 1852.4 psia, ammonia-like) went in as Mach 0.9915. A gas's boundary state is their fixed
        // point; an isothermal pipe's (whose boundary takes the flow function at the stagnation
        // temperature for T g) and the steam library's water (at its own density) settle from it.
        //
        // Nor are the boundary's passes the same for the recording run: they start from the Z and
        // k of the march before, which for the solution's own march was the trial before it, and
        // settle some 4e-9 off the state that march started from. Near the choke that is enough
        // for the recording march to meet its choke point 1e-9 of its length short of the exit
        // that the solution's march passed at Mach 0.994999 (a Redlich-Kwong gas at Tr 1.2, the
        // choke's own 0.995 at the exit): it did not pass, and the solved run had no table. At the
        // inlet of the solution's last march the recording run takes that march's own state.
        const bool sameInlet = recording && i == first && lastInlet_.pipe == pipe && lastInlet_.flow == flow &&
                               lastInlet_.p0 == g.P01 && lastInlet_.h0 == g.h01;
        if (sameInlet) {
            g = lastInlet_.g;
        } else {
            if (boundaryState) {
                g.M1 = machInlet;
                g.T1 = tInlet;
                g.P1 = pInlet;
                g.Z1 = zInlet;
                g.k1 = kInlet;
            }
            atInlet(boundaryState, [&] {
                SolveMachFromStagnationPressure(pipe, g.P01, g.T01, g.h01, flow, g.M1, g.T1, g.P1, g.Z1, g.k1,
                                                boundaryState);
            });
            if (Status() == kStatusLocalLoopFailed) return true;
        }
        if (!recording && i == first) lastInlet_ = MarchInlet{pipe, flow, g.P01, g.h01, g};

        s_.PipeEndStagnationPressure(pipe, inlet) = g.P01;
        s_.PipeEndStagnationTemperature(pipe, inlet) = g.T01;
        s_.PipeEndEnthalpy(pipe, inlet) = g.h01;
        s_.PipeEndMach(pipe, inlet) = g.M1;
        s_.PipeEndCompressibility(pipe, inlet) = g.Z1;
        atInlet(boundaryState, [&] {
            g.cp = MixtureSpecificHeat(pipe, g.T1, g.P1);
            g.k1 = IsentropicExponent(pipe, ToSingle(g.T1), g.P1, g.cp, g.Z1);
            s_.PipeEndIsentropicExponent(pipe, inlet) = g.k1;
            s_.PipeEndSonicSpeed(pipe, inlet) = ToSingle(MixtureSonicSpeed(pipe, g.T1, g.P1, g.Z1, g.k1, r));
        });
        g.perimeter = ToSingle(Div(4.0 * area, double(s_.PipeHydraulicDiameter(pipe))));

        if (g.M1 >= 1) {
            exitPressure = s_.JunctionStagnationPressure(ju);
            s_.PipeEndStagnationPressure(pipe, outlet) = exitPressure;
            position = static_cast<int16_t>(pipe);
            return false;
        }

        // A constant heat flux takes its heat out of the flow whatever the states on the way: where
        // the pipe's heat per pound leaves less stagnation enthalpy than the gas holds at its least
        // temperature (kLowestGasTemperature; an ideal-gas enthalpy, a function of T alone), no
        // exit state is a gas at any inlet pressure. The march itself could not tell it: a
        // three-parameter gas of a negative acentric factor cooled to Tr 0.1 takes a Z of some
        // hundreds (its w B1 outgrows B0) whose local solutions do not settle, and the pipe asked
        // "Stagnation Temperature" (codes 201/301) a hundred times, then was refused without its
        // cause (a given 0.065 lbm/s losing 227 Btu/lbm of its 95).
        if (s_.PipeHeatTransferModel(pipe) == pipe::kConstantHeatFlux && s_.PipeHeatFlux(pipe) < 0 &&
            FluidRecord(PipeFluid(pipe)).EnthalpyModel == kReferenceEnthalpyModel &&
            !ExitHoldsGas(pipe, flow, g))
            throw NoGasStateOf(pipe);

        g.T02 = g.T01;
        g.h02 = g.h01;  // the end's stagnation temperature and enthalpy as a pair
        g.T2 = g.T1;
        g.P2 = g.P1;
        g.Z2 = g.Z1;
        g.k2 = g.k1;
        if (!recording) StartMarchTemperatures(pipe, g.T1);
        // The steam library's water keeps the inlet's phase along the march, and a state of it at
        // the saturation line (the library's band, within 1e-4 of the line's temperature, where it
        // evaluates no state) is the vapour condensing or the liquid flashing by that phase, not by
        // the half of the band the refused (P, T) lies in: a vapour's trial pressure raised past its
        // line puts its temperature just below the line's (steam at 224.6 F cooled by 0.18 Btu/s-ft2
        // to its line at every inlet pressure was refused as water that flashes at 5.4 psia; steam
        // from 109.867 psia at rest, 343.067 F, heated through a U-value of 0.332997 Btu/hr-ft2-R
        // towards 398.919 F in 15.9886 in x 166.255 ft, the flow unknown to 34.1312 psia, which no
        // flow reaches as steam, was refused on Mach steps of 0.001 as water that flashes at 59.0
        // psia, its trials past the window of flows that arrive meeting the line in a step's sonic
        // speed at a (P, T) of the band's liquid half). Near the critical point, where the density
        // tells no phase, the band's half stands.
        try {
            if (settings_.SolverMethod == pipe::kLengthMarch)
                LengthMarch(pipe, position, flow, g);
            else if (settings_.SolverMethod == pipe::kMachNumberMarch)
                MachNumberMarch(pipe, position, flow, g);
        } catch (const WaterChangesPhase& change) {
            const int phase = ClearWaterPhase(pipe, g.P1, g.T1);
            if (phase == 0 || change.Flashes() == (phase < 0)) throw;
            throw WaterChangesPhase(change.Pressure(), phase < 0);
        }
        if (Status() != kStatusOk) return true;
        if (!recording) NoteMarchTemperature(pipe, g.T2);  // the exit, or the choke point

        // Choked at the exit: the outlet end is not stored.
        if (MarchChoked(pipe, g)) {
            exitPressure = StagnationPressure(g.P2, g.M2, ToSingle(g.k2));
            if (chokeStatic) *chokeStatic = g.P2;
            position = static_cast<int16_t>(pipe);
            return false;
        }

        s_.PipeEndMach(pipe, outlet) = g.M2;
        s_.PipeEndStagnationTemperature(pipe, outlet) = g.T02;
        s_.PipeEndEnthalpy(pipe, outlet) = g.h02;
        s_.PipeEndStagnationPressure(pipe, outlet) = g.P02;
        s_.PipeEndCompressibility(pipe, outlet) = g.Z2;
        s_.PipeEndIsentropicExponent(pipe, outlet) = g.k2;
        s_.PipeEndSonicSpeed(pipe, outlet) = ToSingle(MixtureSonicSpeed(pipe, g.T2, g.P2, g.Z2, g.k2, r));

        // Hand the exit state over to the downstream junction.
        const double outletPressure = s_.PipeEndStagnationPressure(pipe, outlet);
        const bool lastPosition = i == last;
        if (lastPosition) {
            exitPressure = outletPressure;
            if (s_.JunctionKind(jd) == pipe::kAssignedFlowJunction) {
                s_.JunctionStagnationTemperature(jd) = g.T02;
                s_.JunctionStagnationEnthalpy(jd) = g.h02;
                s_.JunctionStagnationPressure(jd) = exitPressure;
            }
        } else {
            s_.JunctionStagnationTemperature(jd) = g.T02;
            s_.JunctionStagnationEnthalpy(jd) = g.h02;
            s_.JunctionStagnationPressure(jd) = outletPressure;
        }
        if (outletPressure > 0) {
            if (ExceedsChokingFlow(flow, s_.JunctionStagnationTemperature(jd), s_.JunctionStagnationPressure(jd),
                                   s_.JunctionArea(jd), g.k2, g.Z2, r)) {
                if (!lastPosition) exitPressure = s_.JunctionStagnationPressure(jd);
                position = static_cast<int16_t>(pipe);
                return false;
            }
        } else {
            exitPressure = -1.0;
            if (!lastPosition || s_.JunctionStagnationPressure(jd) < 0) s_.JunctionStagnationPressure(jd) = 1e-05;
            position = static_cast<int16_t>(pipe);
            return false;
        }
    }
    return true;
}

double CompressibleSolver::OpposingPressure(int branch) const {
    const int junction = std::abs(s_.BranchEndJunctions(branch, 2));
    if (IsPressureJunction(junction) && !IsStagnationBoundary(junction)) return s_.JunctionBoundaryPressure(junction);
    return s_.JunctionStagnationPressure(junction);
}

bool CompressibleSolver::BranchRunsFromEnd2(int branch, double flow) const {
    const int end1 = std::abs(s_.BranchEndJunctions(branch, 1));
    const double driving = IsPressureJunction(end1) && !IsStagnationBoundary(end1) ? s_.JunctionBoundaryPressure(end1)
                                                                                    : s_.JunctionStagnationPressure(end1);
    return driving + s_.BranchPressureRise(branch) < OpposingPressure(branch) && !ExitRisesToBackPressure(branch) &&
           !(s_.BranchKind(branch) == pipe::kAssignedFlowJunction && flow > 0);
}

bool CompressibleSolver::ExitRisesToBackPressure(int branch) const {
    const int inlet = std::abs(s_.BranchEndJunctions(branch, 1)), exit = std::abs(s_.BranchEndJunctions(branch, 2));
    const auto staticPressure = [&](int junction) {
        return IsPressureJunction(junction) && !IsStagnationBoundary(junction);
    };
    // The inlet's pressure as typed, static or stagnation: either is the exit's pressure at no
    // flow, and only cooling lifts the exit above it.
    return IsPressureJunction(inlet) && staticPressure(exit) &&
           s_.JunctionBoundaryPressure(inlet) + s_.BranchPressureRise(branch) < s_.JunctionBoundaryPressure(exit) &&
           BranchCoolsFrom(branch, s_.JunctionBoundaryTemperature(inlet));
}

bool CompressibleSolver::BranchCoolsFrom(int branch, double temperature) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i) {
        const int pipe = std::abs(s_.BranchPipes(branch, i));
        const int16_t model = s_.PipeHeatTransferModel(pipe);
        if (model == pipe::kConstantHeatFlux && s_.PipeHeatFlux(pipe) < 0) return true;
        if (model == pipe::kGeneralHeatTransfer && s_.PipeAmbientTemperature(pipe) < temperature) return true;
    }
    return false;
}

int16_t CompressibleSolver::BoundaryStagnationFromStatic(int junction, int branch) {
    const int pipe = std::abs(s_.JunctionPipes(junction, 1));
    const int e = PipeEndAtJunction(pipe, junction);
    const double r = PipeGasConstant(pipe);
    double mach = s_.PipeEndMach(pipe, e), z = s_.PipeEndCompressibility(pipe, e),
           k = s_.PipeEndIsentropicExponent(pipe, e);
    double p0 = s_.PipeEndStagnationPressure(pipe, e), t0 = s_.PipeEndStagnationTemperature(pipe, e);
    double t = PipeEndStaticTemperature(pipe, e);
    const double p = s_.JunctionBoundaryPressure(junction);
    SolveMachFromStaticPressure(pipe, p0, t0, s_.PipeEndEnthalpy(pipe, e), s_.PipeMassFlow(branch), mach, t, p, z, k);
    if (Status() != kStatusOk || mach >= 0.995) return Status();
    s_.JunctionStagnationPressure(junction) = p0;
    const double velocity = mach * ToSingle(MixtureSonicSpeed(pipe, t, p, z, k, r));
    float cp = 0;
    s_.JunctionStagnationEnthalpy(junction) =
        KineticEnergy(velocity) + FluidEnthalpy(s_.JunctionBoundaryTemperature(junction), p, cp, pipe);
    s_.JunctionStagnationTemperature(junction) =
        StagnationTemperature(s_.JunctionBoundaryTemperature(junction), mach, ToSingle(k));
    return Status();
}

void CompressibleSolver::ReverseBranch(int branch, int count) {
    std::vector<int16_t> reversed(static_cast<size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i)
        reversed[static_cast<size_t>(i - 1)] = static_cast<int16_t>(-s_.BranchPipes(branch, count - i + 1));
    for (int i = 1; i <= count; ++i) s_.BranchPipes(branch, i) = reversed[static_cast<size_t>(i - 1)];
}

int CompressibleSolver::BranchPipePosition(int branch, int pipe) const {
    for (int i = 1; i <= s_.BranchPipeCount(branch); ++i)
        if (s_.BranchPipes(branch, i) == pipe) return i;
    return 0;
}

}  // namespace kaw::compressible

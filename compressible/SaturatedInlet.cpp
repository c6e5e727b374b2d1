// The steam library's water typed outside the library's range or at its saturation line: refused
// before the run.
#include "compressible/CompressibleSolver.h"

#include "compressible/SolverMath.h"
#include "compressible/SteamProperties.h"
#include "platform/MessageBox.h"
#include "units/Conversion.h"

#include <cstdlib>

namespace kaw::compressible {

using math::ToSingle;

namespace {

// The properties a march takes of the inlet's state.
constexpr SteamOutput kInletProperties[] = {kSteamDensity, kSteamEnthalpy, kSteamSoundSpeed, kSteamCp, kSteamCv};

QString Typed(float value, const QString& unit) { return QString::number(double(value), 'g', 7) + QLatin1Char(' ') + unit; }

}  // namespace

// A typed state of the steam library's water outside the library's range, 32 to 1500 F and 0.1 to
// 15,000 psia (the window checks the inlet temperature against the fluid's limits, not the
// pressures): the inlet's temperature, and its pressure where it is typed, or an exit pressure
// above the range (a flow into it comes from a pressure higher still). Refused before the run,
// naming the state typed: the run met the library's refusal at the first guesses' states and
// ended on a state nobody typed (20 F water from 30 psia, the flow unknown: "the temperature of
// water at 14 psia and 0 Btu/lbm") or on "Overflow" (the flow given: its pressure search rose
// from trial to trial). An exit pressure below the range is left to the run: a flow choked short
// of it discharges into it.
void CompressibleSolver::RefuseTypedStatesPastSteamRange() {
    constexpr double kSlack = 1e-6;  // the typed value's trip to the solver's units, relative
    const QString range = QStringLiteral("(32 to 1500 F, 0.1 to 15,000 psia)");
    const auto refuse = [&](const QString& text) {
        ShowSolverMessage(text, int(platform::Icon::Exclamation));
        RecordFailure(RunTimeError(RunTimeError::kInvalidCall, text.toStdString()));
    };
    for (int b = 1; b <= s_.BranchCount; ++b) {
        if (s_.BranchFluid(b) < 1 || s_.FluidIsSteam(s_.BranchFluid(b)) == kFalse) continue;
        const int j = std::abs(s_.BranchEndJunctions(b, 1));
        const bool pressure = IsPressureJunction(j);
        if (!pressure && !IsAssignedFlowJunction(j)) continue;
        const QString kind = IsStagnationBoundary(j) ? QStringLiteral("stagnation") : QStringLiteral("static");
        QString typedT, typedP;
        if (pressure) {
            const pipe::PressureBoundaryRecord& r = model_.PressureBoundary(s_.JunctionBoundaryIndex(j));
            typedT = Typed(r.Temperature, r.TemperatureUnits);
            typedP = Typed(r.Pressure, r.PressureUnits);
        } else {
            const pipe::FlowBoundaryRecord& r = model_.FlowBoundary(s_.JunctionBoundaryIndex(j));
            typedT = Typed(r.Temperature, r.TemperatureUnits);
        }
        const QString state = pressure ? QStringLiteral("The inlet's %1 state, %2 at %3,").arg(kind, typedT, typedP)
                                       : QStringLiteral("The inlet's %1 temperature, %2,").arg(kind, typedT);
        const double t = s_.JunctionBoundaryTemperature(j), p = pressure ? s_.JunctionBoundaryPressure(j) : 0;
        QString bound;
        if (t < kSteamLowestTemperature * (1 - kSlack))
            bound = QStringLiteral("below 32 F, the lowest temperature");
        else if (t > kSteamHighestTemperature * (1 + kSlack))
            bound = QStringLiteral("above 1500 F, the highest temperature");
        else if (pressure && p < kSteamLowestPressure * (1 - kSlack))
            bound = QStringLiteral("below 0.1 psia, the lowest pressure");
        else if (pressure && p > kSteamHighestPressure * (1 + kSlack))
            bound = QStringLiteral("above 15,000 psia, the highest pressure");
        if (!bound.isEmpty()) {
            refuse(QStringLiteral("%1 lies %2 of the steam library's range %3.").arg(state, bound, range));
            return;
        }
        const int exit = std::abs(s_.BranchEndJunctions(b, 2));
        if (IsPressureJunction(exit) && s_.JunctionBoundaryPressure(exit) > kSteamHighestPressure * (1 + kSlack)) {
            const pipe::PressureBoundaryRecord& r = model_.PressureBoundary(s_.JunctionBoundaryIndex(exit));
            refuse(QStringLiteral("The exit's %1 pressure, %2, lies above 15,000 psia, the highest pressure of the "
                                  "steam library's range %3.")
                       .arg(IsStagnationBoundary(exit) ? QStringLiteral("stagnation") : QStringLiteral("static"),
                            Typed(r.Pressure, r.PressureUnits), range));
            return;
        }
    }
}

// A typed inlet state of the steam library's water at its saturation line (212 F at 14.696 psia,
// static or at rest) has no state of one phase: the library refuses every property there (within
// some 0.01 % of its saturation temperature), and the water entering the pipe is two-phase, the
// liquid flashing as its pressure falls, the vapour condensing. Refused before the run, saying so:
// the run met the refusal at its first property and went on from a half-made first guess, showing
// the initialisation's message ("the water flashes to steam at 14.7 psia") and then the library's
// refusal of a state the solver made up ("the temperature of water at 10 psia and 0 Btu/lbm").
void CompressibleSolver::RefuseInletOnSaturationLine() {
    for (int b = 1; b <= s_.BranchCount; ++b) {
        if (s_.BranchFluid(b) < 1 || s_.FluidIsSteam(s_.BranchFluid(b)) == kFalse) continue;
        const int j = std::abs(s_.BranchEndJunctions(b, 1));
        if (!IsPressureJunction(j)) continue;
        const double p = s_.JunctionBoundaryPressure(j), t = s_.JunctionBoundaryTemperature(j);
        try {
            for (const SteamOutput output : kInletProperties) SteamPropertyAtPressureTemperature(output, p, t);
        } catch (const WaterChangesPhase&) {
            const pipe::PressureBoundaryRecord& r = model_.PressureBoundary(s_.JunctionBoundaryIndex(j));
            const float saturation =
                units::ConvertTemperature(ToSingle(SteamSaturationTemperature(p)), QStringLiteral("deg. R"), r.TemperatureUnits);
            const QString text =
                QStringLiteral("The inlet's %1 state, %2 at %3, lies on the saturation line of water (its saturation "
                               "temperature at that pressure is %4): the water there is two-phase, and the solver "
                               "models water and steam in one phase only.")
                    .arg(r.IsStagnation ? QStringLiteral("stagnation") : QStringLiteral("static"),
                         Typed(r.Temperature, r.TemperatureUnits), Typed(r.Pressure, r.PressureUnits),
                         Typed(saturation, r.TemperatureUnits));
            ShowSolverMessage(text, int(platform::Icon::Exclamation));
            RecordFailure(RunTimeError(RunTimeError::kInvalidCall, text.toStdString()));
            return;
        } catch (const RunTimeError&) {
            // Any other refusal of the state is the run's to report where it meets it.
        }
    }
}

}  // namespace kaw::compressible

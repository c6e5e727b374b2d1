// The steam library's water typed at its saturation line: refused before the run.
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

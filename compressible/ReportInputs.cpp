// The last block of the report: losses, heat transfer, the solution method and the fluid, which
// restate the inputs of the run in plain number texts.
#include "compressible/CompressibleReport.h"

#include "pipe/ResultsText.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

namespace kaw::compressible {

namespace {

bool IsNone(const QString& unit) { return unit.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0; }

QString Plain(float value) { return pipe::GeneralNumberText(value); }

// One step of the fluid section: while running compiled a failing step leaves its line out and
// the section goes on; otherwise the failure ends the report.
template <class Step>
void FluidStep(Step step) {
    try {
        step();
    } catch (const RunTimeError&) {
        if (!shell::GLOBAL.RunningCompiled) throw;
    }
}

}  // namespace

void ReportLossesAndHeatTransfer(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    const pipe::CompressiblePipeRecord& pipe = solver.Model().Pipe(1);
    lines << QStringLiteral(" ")
          << QStringLiteral("  K factor from fittings = ") +
                 Plain(shell::TextToSingle(window.BoxText(CompressibleBox::TotalLosses)))
          << QStringLiteral("  Heat Transfer Model: ")
          << QStringLiteral("  ") + window.ComboText(CompressibleCombo::HeatTransferModel);
    const auto valueLine = [&](const char* label, float value, const QString& unit) {
        if (!IsNone(unit)) lines << QLatin1String(label) + Plain(value) + QLatin1Char(' ') + unit;
    };
    switch (pipe.HeatTransferModel) {
    case pipe::kIsothermal:
        valueLine("  Fluid Temperature= ", pipe.AmbientTemperature, pipe.AmbientTemperatureUnits);
        break;
    case pipe::kGeneralHeatTransfer:
        valueLine("  Ambient Temperature= ", pipe.AmbientTemperature, pipe.AmbientTemperatureUnits);
        valueLine("  Heat Transfer Coefficient= ", pipe.HeatTransferValue, pipe.HeatTransferUnits);
        lines << QStringLiteral("  Add Calculated Internal ")
              << (pipe.AddInternalConvection ? QStringLiteral("      Heat Transfer Coefficient: Yes")
                                             : QStringLiteral("      Heat Transfer Coefficient: No"));
        break;
    case pipe::kConstantHeatFlux: valueLine("  Heat Flux= ", pipe.HeatTransferValue, pipe.HeatTransferUnits); break;
    default: break;
    }
    lines << QStringLiteral(" ");
    solver.ReportSolutionMethod(lines);
    lines << QStringLiteral(" ");
    ReportFluid(solver, window, lines);
}

void ReportFluid(CompressibleSolver& solver, const ICompressibleInputs& window, QStringList& lines) {
    const auto fluid = [&]() -> const fluids::CompressibleFluidRecord& {
        if (solver.ProjectFluids().empty()) throw RunTimeError::SubscriptOutOfRange();
        return solver.ProjectFluids().front();
    };
    const auto gasConstantBtu = [&] {
        lines << QStringLiteral("  Gas Constant= ") + Plain(solver.State().FluidGasConstant(1)) +
                     QStringLiteral(" Btu/lbm-R");
    };
    FluidStep([&] { lines << QStringLiteral("  Fluid= ") + fluid().Name.trimmed(); });
    bool steam = false;
    FluidStep([&] { steam = fluid().Name == QLatin1String(fluids::kSteamLibraryName); });
    if (steam) {
        lines << QStringLiteral("  Molecular Weight= 18.016 amu");
        FluidStep(gasConstantBtu);
    } else {
        FluidStep([&] {
            lines << QStringLiteral("  Max Fluid Temperature Data= ") + Plain(fluid().MaxTemp) + QLatin1Char(' ') +
                         fluid().TemperatureUnits;
        });
        FluidStep([&] {
            lines << QStringLiteral("  Min Fluid Temperature Data= ") + Plain(fluid().MinTemp) + QLatin1Char(' ') +
                         fluid().TemperatureUnits;
        });
        FluidStep([&] { lines << QStringLiteral("  Molecular Weight= ") + Plain(fluid().MolecularWeight) + " amu"; });
        FluidStep([&] {
            if (window.CheckValue(CompressibleCheck::OptionsSI))
                lines << QStringLiteral("  Gas Constant= ") +
                             pipe::GeneralDoubleText(CheckedDivide(8314.3, double(fluid().MolecularWeight))) +
                             QStringLiteral(" J/kg-K");
            else
                gasConstantBtu();
        });
        FluidStep([&] {
            if (!IsNone(fluid().PcUnits))
                lines << QStringLiteral("  Critical Pressure= ") + Plain(fluid().Pc) + QLatin1Char(' ') + fluid().PcUnits;
        });
        FluidStep([&] {
            if (!IsNone(fluid().TcUnits))
                lines << QStringLiteral("  Critical Temperature= ") + Plain(fluid().Tc) + QLatin1Char(' ') +
                             fluid().TcUnits;
        });
        FluidStep([&] {
            if (fluid().AcentricFactor != 0)
                lines << QStringLiteral("  Acentric Factor= ") + Plain(fluid().AcentricFactor);
        });
    }
    FluidStep([&] {
        lines << QStringLiteral("  Equation of State= ") + fluids::GetThermoModelText(1, fluid().EquationOfState).trimmed();
    });
    FluidStep([&] {
        lines << QStringLiteral("  Enthalpy Model= ") + fluids::GetThermoModelText(2, fluid().EnthalpyModel).trimmed();
    });
    FluidStep([&] {
        lines << QStringLiteral("  Sonic Model= ") + fluids::GetThermoModelText(3, fluid().SonicSpeedModel).trimmed();
    });
}

}  // namespace kaw::compressible

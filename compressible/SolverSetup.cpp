// Model set-up: the window's compressible model, the project fluids and the solution-control
// settings converted to working units into the solver state.
#include "compressible/CompressibleSolver.h"

#include "compressible/FlowRelations.h"
#include "compressible/SolverMath.h"
#include "pipe/CPipe.h"
#include "platform/MessageBox.h"
#include "units/Conversion.h"
#include "units/ConversionFactors.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kaw::compressible {

using namespace math;

namespace {

constexpr double kQuarterPi = 0.78539825;  // pi/4 as the flow areas take it

bool IsNone(const QString& unit) { return unit.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0; }

int16_t TemperatureUnitCode(const QString& units) {
    static const char* const kNames[] = {"deg. C", "deg. F", "deg. K", "deg. R"};
    for (int i = 0; i < 4; ++i)
        if (units.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i + 1);
    return 0;
}

// One property polynomial of a fluid record in working units; no curve when the units are "None".
// The unit's factor is looked up only for a non-zero coefficient: a property the fluid does not
// give (all coefficients 0, its unit "None" or empty) converts nothing and warns of no unit.
PropertyPolynomial ConvertPolynomial(const QString& units, const std::array<float, 5>& coefficients,
                                     float (*toBase)(const QString&)) {
    PropertyPolynomial curve;
    if (IsNone(units)) return curve;
    std::optional<float> factor;
    for (int m = 0; m < 5; ++m) {
        if (coefficients[static_cast<size_t>(m)] == 0) continue;
        if (!factor) factor = toBase(units);
        curve.c[static_cast<size_t>(m)] = ToSingle(double(coefficients[static_cast<size_t>(m)]) * *factor);
        if (curve.c[static_cast<size_t>(m)] != 0) curve.Order = static_cast<int16_t>(m);
    }
    return curve;
}

// The missing-conductivity refusal ends the set-up without a run-time failure.
struct ModelRefused {};

}  // namespace

void CompressibleSolver::SetUpSolverModel() {
    try {
        s_.SolverPipeCount = static_cast<int16_t>(std::min<size_t>(model_.ModelPipes.size(), 32767));
        s_.SolverJunctionCount = static_cast<int16_t>(model_.ModelJunctions.size());
        const int pipes = s_.SolverPipeCount, junctions = s_.SolverJunctionCount;

        for (auto* a :
             {&s_.PipeHydraulicDiameter, &s_.PipeLengthFeet, &s_.PipeRoughnessFeet, &s_.PipeFlowArea, &s_.PipeTotalK,
              &s_.PipeCoilRatio, &s_.PipeAmbientTemperature, &s_.PipeOutsideCoefficient, &s_.PipeHeatFlux})
            a->Resize(pipes);
        for (auto* a : {&s_.PipeFrictionModel, &s_.PipeHeatTransferModel, &s_.PipeInternalConvection, &s_.PipeBranch,
                        &s_.PipeMark})
            a->Resize(pipes);
        s_.PipeSignedFlow.Resize(pipes);
        s_.PipeEndJunctions.Resize(pipes, 2);
        for (auto* a : {&s_.PipeEndStagnationPressure, &s_.PipeEndStagnationTemperature, &s_.PipeEndEnthalpy,
                        &s_.PipeEndMach, &s_.PipeEndCompressibility, &s_.PipeEndIsentropicExponent})
            a->Resize(pipes, 2);
        s_.PipeEndSonicSpeed.Resize(pipes, 2);
        for (auto* a : {&s_.JunctionKind, &s_.JunctionBoundaryIndex, &s_.JunctionPipeCount, &s_.JunctionFluid,
                        &s_.JunctionFlowBranch, &s_.JunctionBranchCount})
            a->Resize(junctions);
        for (auto* a : {&s_.JunctionTemperature, &s_.JunctionAssignedFlow, &s_.JunctionArea}) a->Resize(junctions);
        for (auto* a : {&s_.JunctionBoundaryPressure, &s_.JunctionBoundaryTemperature, &s_.JunctionStagnationPressure,
                        &s_.JunctionStagnationTemperature, &s_.JunctionStagnationEnthalpy})
            a->Resize(junctions);
        s_.InternalResults.clear();

        // Positions per junction: at least 2.
        s_.MaxJunctionPipes = 0;
        for (const pipe::JunctionRecord& j : model_.ModelJunctions)
            s_.MaxJunctionPipes = std::max(s_.MaxJunctionPipes, j.PipeCount);
        s_.JunctionPipes.Resize(junctions, std::max<int>(2, s_.MaxJunctionPipes));

        s_.LengthStep = 0;
        if (!IsNone(settings_.SolverSegmentUnits))
            s_.LengthStep =
                ToSingle(double(settings_.SolverSegments) * units::GetLengthToBaseFactor(settings_.SolverSegmentUnits));

        for (int p = 1; p <= pipes; ++p) SetUpPipe(p);

        CopyJunctionData();
        int boundaries = 0;
        for (int j = 1; j <= junctions; ++j)
            if (IsBoundaryJunction(j)) ++boundaries;
        s_.BranchCount = static_cast<int16_t>(pipes - junctions + boundaries);
        AssignJunctionFluids();

        const int fluidCount = static_cast<int>(fluids_.size());
        for (auto* a : {&s_.FluidIsSteam, &s_.FluidTemperatureUnitCode}) a->Resize(fluidCount);
        for (auto* a : {&s_.FluidMolecularWeight, &s_.FluidGasConstant, &s_.FluidCriticalTemperature,
                        &s_.FluidCriticalPressure, &s_.FluidReferenceTemperature, &s_.FluidReferenceEnthalpy})
            a->Resize(fluidCount);
        for (auto* a :
             {&s_.FluidSpecificHeatPoly, &s_.FluidViscosityPoly, &s_.FluidConductivityPoly, &s_.FluidSonicSpeedPoly})
            a->Resize(fluidCount);
        s_.FluidEnthalpyTable.Resize(fluidCount);
        s_.BranchFluidFractions.Resize(s_.BranchCount, fluidCount);
        for (int i = 1; i <= fluidCount; ++i) SetUpFluid(i);

        // The gas density at 14.696 psia and 70 F, for the standard gas-volume flow units.
        const double z = EquationOfStateZ(1, 14.696, 529.67, 1.0);
        units::SetStandardGasDensity(ToSingle(Div(14.696 / 529.67, double(s_.FluidGasConstant(1)) * z) * kInverseJ /
                                              (kFootToInch * kFootToInch)));

        SetUpJunctionBoundaries();
        SetSolverDefaults();

        const int branches = std::max<int>(0, s_.BranchCount);
        for (auto* a : {&s_.BranchPipeCount, &s_.BranchActive, &s_.BranchKind, &s_.BranchChokedFlowValid,
                        &s_.PipeChoked, &s_.BranchChokedAlongPipe, &s_.BranchFluid})
            a->Resize(branches);
        for (auto* a : {&s_.BranchResistance, &s_.BranchPressureRise, &s_.PipeMassFlow}) a->Resize(branches);
        s_.BranchEndJunctions.Resize(branches, 2);
        s_.BranchPipes.Resize(branches, 1);
        s_.JunctionBranches.Resize(junctions, std::max<int>(1, branches));
    } catch (const ModelRefused&) {
        Status() = kStatusModelRefused;
    } catch (const RunTimeError& failure) {
        RecordFailure(failure);
        ShowSolverMessage(
            QStringLiteral("The following error occurred during model setup:\r\n\r\n      ") + failureText_,
            int(platform::Icon::Information));
    }
}

void CompressibleSolver::SetUpPipe(int p) {
    const pipe::CompressiblePipeRecord& r = model_.Pipe(p);
    s_.PipeHydraulicDiameter(p) = ToSingle(double(r.ID) * units::GetLengthToBaseFactor(r.IDUnits));
    s_.PipeLengthFeet(p) = ToSingle(double(r.Length) * units::GetLengthToBaseFactor(r.LengthUnits));
    const double d = s_.PipeHydraulicDiameter(p);
    switch (r.Geometry) {
    case pipe::kCylindricalPipe:
    case pipe::kHelicalTube: s_.PipeFlowArea(p) = ToSingle(d * d * kQuarterPi); break;
    case pipe::kCylindricalAnnulus: {
        const double d1 = double(r.Dimension1) * units::GetLengthToBaseFactor(r.Dimension1Units);
        const double d2 = double(r.Dimension2) * units::GetLengthToBaseFactor(r.Dimension2Units);
        s_.PipeFlowArea(p) = ToSingle((d1 * d1 - d2 * d2) * kQuarterPi);
        break;
    }
    case pipe::kNoncylindricalPipe:
        s_.PipeFlowArea(p) = ToSingle(double(r.Dimension1) * units::GetAreaToBaseFactor(r.Dimension1Units));
        break;
    default: break;
    }
    if (r.Geometry == pipe::kHelicalTube)
        s_.PipeCoilRatio(p) = ToSingle(Div(d, double(r.Dimension1) * units::GetLengthToBaseFactor(r.Dimension1Units)));
    s_.PipeTotalK(p) = r.TotalLosses;
    s_.PipeFrictionModel(p) = r.RoughnessType;
    switch (r.RoughnessType) {
    case pipe::kCompressibleAbsoluteRoughness:
        s_.PipeRoughnessFeet(p) = ToSingle(double(r.Roughness) * units::GetLengthToBaseFactor(r.RoughnessUnits));
        break;
    case pipe::kCompressibleRelativeRoughness: s_.PipeRoughnessFeet(p) = ToSingle(double(r.Roughness) * d); break;
    default: s_.PipeRoughnessFeet(p) = 0; break;
    }
    s_.PipeHeatTransferModel(p) = r.HeatTransferModel;
    s_.PipeInternalConvection(p) = r.AddInternalConvection ? kTrue : kFalse;
    if (r.HeatTransferModel == pipe::kConstantHeatFlux)
        s_.PipeHeatFlux(p) =
            ToSingle(double(r.HeatTransferValue) * units::GetHeatFluxToBaseFactor(r.HeatTransferUnits));
    if (r.HeatTransferModel == pipe::kIsothermal || r.HeatTransferModel == pipe::kGeneralHeatTransfer)
        s_.PipeAmbientTemperature(p) =
            units::ConvertTemperature(r.AmbientTemperature, r.AmbientTemperatureUnits, QStringLiteral("deg. R"));
    if (r.HeatTransferModel == pipe::kGeneralHeatTransfer)
        s_.PipeOutsideCoefficient(p) =
            ToSingle(double(r.HeatTransferValue) * units::GetConvectionCoefficientToBaseFactor(r.HeatTransferUnits));
}

void CompressibleSolver::SetUpFluid(int i) {
    const fluids::CompressibleFluidRecord& f = FluidRecord(i);
    if (f.Name.compare(QLatin1String(fluids::kSteamLibraryName), Qt::CaseInsensitive) == 0) {
        s_.FluidIsSteam(i) = kTrue;
        s_.FluidMolecularWeight(i) = 18.016f;
        s_.FluidGasConstant(i) = ToSingle(kUniversalGasConstant / 18.016);
        s_.FluidTemperatureUnitCode(i) = kRankine;
        return;
    }
    s_.FluidIsSteam(i) = kFalse;
    s_.FluidMolecularWeight(i) = f.MolecularWeight;
    s_.FluidGasConstant(i) = ToSingle(Div(kUniversalGasConstant, double(f.MolecularWeight)));
    if (!IsNone(f.TcUnits))
        s_.FluidCriticalTemperature(i) = units::ConvertTemperature(f.Tc, f.TcUnits, QStringLiteral("deg. R"));
    if (!IsNone(f.PcUnits))
        s_.FluidCriticalPressure(i) = units::ConvertPressure(f.Pc, f.PcUnits, QStringLiteral("psia"));
    s_.FluidReferenceTemperature(i) =
        IsNone(f.TemperatureUnits)
            ? 0.0f
            : units::ConvertTemperature(f.RefTemperature, f.TemperatureUnits, QStringLiteral("deg. R"));
    s_.FluidReferenceEnthalpy(i) =
        IsNone(f.EnthalpyUnits) ? 0.0f
                                : ToSingle(double(f.RefEnthalpy) * units::GetEnthalpyToBaseFactor(f.EnthalpyUnits));
    s_.FluidTemperatureUnitCode(i) = TemperatureUnitCode(f.TemperatureUnits);

    s_.FluidSpecificHeatPoly(i) =
        ConvertPolynomial(f.SpecificHeatUnits, f.SpecificHeatCoefficients, units::GetSpecificHeatToBaseFactor);
    s_.FluidViscosityPoly(i) =
        ConvertPolynomial(f.ViscosityUnits, f.ViscosityCoefficients, units::GetViscosityToBaseFactor);
    s_.FluidConductivityPoly(i) =
        ConvertPolynomial(f.ConductivityUnits, f.ConductivityCoefficients, units::GetConductivityToBaseFactor);
    s_.FluidSonicSpeedPoly(i) =
        ConvertPolynomial(f.SonicSpeedUnits, f.SonicSpeedCoefficients, units::GetVelocityToBaseFactor);

    const PropertyPolynomial& conductivity = s_.FluidConductivityPoly(i);
    if (conductivity.c[0] == 0 && conductivity.Order == 0) {
        for (int p = 1; p <= s_.SolverPipeCount; ++p) {
            if (!model_.Pipe(p).AddInternalConvection) continue;
            ShowSolverMessage(
                QStringLiteral("Internal pipe convection was selected for pipe %1, but no thermal conductivity "
                               "has been entered for the fluid %2. Cannot run model.")
                    .arg(model_.Pipe(p).Number)
                    .arg(f.Name),
                int(platform::Icon::Information));
            throw ModelRefused{};
        }
    }

    // The enthalpy curves, up to the first one without a pressure.
    EnthalpyTable& table = s_.FluidEnthalpyTable(i);
    table = EnthalpyTable{};
    const float factor = units::GetEnthalpyToBaseFactor(f.EnthalpyUnits);
    for (int n = 0; n < 10; ++n) {
        const size_t un = static_cast<size_t>(n);
        if (!(f.EnthalpyCurvePressure[un] > 0)) break;
        table.Pressure[un] =
            units::ConvertPressure(f.EnthalpyCurvePressure[un], f.Pressure_EnthalpyUnits, QStringLiteral("psia"));
        for (int m = 0; m < 5; ++m) {
            const size_t um = static_cast<size_t>(m);
            table.c[un][um] = ToSingle(double(f.EnthalpyCurveCoefficients[un][um]) * factor);
            if (table.c[un][um] != 0) table.Order[un] = static_cast<int16_t>(m);
        }
        table.CurveCount = static_cast<int16_t>(n + 1);
    }
}

void CompressibleSolver::CopyJunctionData() {
    for (int j = 1; j <= s_.SolverJunctionCount; ++j) {
        const pipe::JunctionRecord& r = model_.Junction(j);
        s_.JunctionKind(j) = r.Type;
        s_.JunctionBoundaryIndex(j) = r.BoundaryIndex;
        s_.JunctionPipeCount(j) = r.PipeCount;
    }
}

void CompressibleSolver::AssignJunctionFluids() {
    for (int j = 1; j <= s_.SolverJunctionCount; ++j) {
        s_.JunctionFluid(j) = 0;
        QString name;
        bool named = false;
        if (s_.JunctionKind(j) == pipe::kPressureBoundaryJunction) {
            name = model_.PressureBoundary(s_.JunctionBoundaryIndex(j)).FluidName;
            named = true;
        } else if (s_.JunctionKind(j) == pipe::kAssignedFlowJunction) {
            const pipe::FlowBoundaryRecord& r = model_.FlowBoundary(s_.JunctionBoundaryIndex(j));
            if (r.Direction == 0) {
                name = r.FluidName;
                named = true;
            }
        }
        if (!named) continue;
        for (size_t i = 0; i < fluids_.size(); ++i)
            if (fluids_[i].Name.compare(name, Qt::CaseInsensitive) == 0) {
                s_.JunctionFluid(j) = static_cast<int16_t>(i + 1);
                break;
            }
    }
}

void CompressibleSolver::SetJunctionPipes(int junction, const std::vector<int16_t>& list) {
    for (int k = 1; k <= s_.JunctionPipeCount(junction); ++k) {
        if (k > static_cast<int>(list.size())) throw RunTimeError::SubscriptOutOfRange();
        const int16_t entry = list[static_cast<size_t>(k - 1)];
        const int16_t p = pipe::FindPipeRecord(model_, entry);
        if (entry < 0) {
            s_.JunctionPipes(junction, k) = static_cast<int16_t>(-p);
            s_.PipeEndJunctions(p, 1) = static_cast<int16_t>(junction);
        } else {
            s_.JunctionPipes(junction, k) = p;
            s_.PipeEndJunctions(p, 2) = static_cast<int16_t>(-junction);
        }
    }
}

void CompressibleSolver::SetUpJunctionBoundaries() {
    const QString rankine = QStringLiteral("deg. R");
    for (int j = 1; j <= s_.SolverJunctionCount; ++j) {
        s_.JunctionArea(j) = JunctionBoundaryArea(j);
        if (s_.JunctionKind(j) == pipe::kAssignedFlowJunction) {
            const pipe::FlowBoundaryRecord& r = model_.FlowBoundary(s_.JunctionBoundaryIndex(j));
            SetJunctionPipes(j, r.PipeSigns);
            // A volumetric flow starts as a mass flow at a density of 0.07 lbm/ft3.
            const float flow =
                (FlowOptionChecked(0) || FlowOptionChecked(1))
                    ? ToSingle(double(r.Flow) * units::GetMassFlowRateToBaseFactor(r.FlowUnits))
                    : ToSingle(double(r.Flow) * 0.07 * units::GetVolumetricFlowRateToBaseFactor(r.FlowUnits));
            s_.JunctionAssignedFlow(j) = r.Direction == 0 ? flow : -flow;
            const float t = units::ConvertTemperature(r.Temperature, r.TemperatureUnits, rankine);
            s_.JunctionTemperature(j) = t;
            s_.JunctionStagnationTemperature(j) = t;
            s_.JunctionBoundaryTemperature(j) = t;
        } else if (s_.JunctionKind(j) == pipe::kPressureBoundaryJunction) {
            const pipe::PressureBoundaryRecord& r = model_.PressureBoundary(s_.JunctionBoundaryIndex(j));
            SetJunctionPipes(j, r.PipeSigns);
            const float p = units::ConvertPressure(r.Pressure, r.PressureUnits, QStringLiteral("psia"));
            s_.JunctionStagnationPressure(j) = p;
            s_.JunctionBoundaryPressure(j) = p;
            const float t = units::ConvertTemperature(r.Temperature, r.TemperatureUnits, rankine);
            s_.JunctionTemperature(j) = t;
            s_.JunctionStagnationTemperature(j) = t;
            s_.JunctionBoundaryTemperature(j) = t;
        }
    }
}

void CompressibleSolver::SetSolverDefaults() {
    settings_.OuterIterationLimit = 5000;
    s_.IterationLimit = 5000;
    s_.FlowTolerance = 0.0001f;
    s_.EnergyTolerance = 0.0001f;
    s_.FlowRelaxation = 1.0f;
}

}  // namespace kaw::compressible

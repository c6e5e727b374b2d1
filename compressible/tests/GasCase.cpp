/*
 * Turns a short description of one pipe run into the complete input the compressible solver takes,
 * and starts the solver on it. The gas functions fill fluid records, and the case functions start
 * from the defaults of PipeCase or from another case and change what differs. Build then writes
 * the case twice, as a pipe with two junctions and their boundaries and as the window's choices,
 * and Solve hands both on. A case, its fluid included, must be finished before Build, which copies
 * its values.
 */
#include "compressible/tests/GasCase.h"

namespace kaw::compressible::test {

// Gas and DrawnGas start from this record and PipeCase takes it as its default fluid, so a change
// here shifts the results of each case that sets no fluid of its own.
fluids::CompressibleFluidRecord TestGas() {
    fluids::CompressibleFluidRecord f;
    f.Name = QStringLiteral("Test Air");
    f.TemperatureUnits = QStringLiteral("deg. F");
    f.MaxTemp = 1000;
    f.MinTemp = -200;
    f.ViscosityUnits = QStringLiteral("lbm/s-ft");
    f.ViscosityCoefficients = {1.2e-5f, 0, 0, 0, 0};
    f.SpecificHeatUnits = QStringLiteral("Btu/lbm-R");
    // The first coefficient is the constant term, so cp does not vary with temperature. R is
    // 1.9859 / 28.9644 = 0.06856 Btu/lbm-R, hence k = 0.23997 / (0.23997 - 0.06856) = 1.4.
    f.SpecificHeatCoefficients = {0.2399665f, 0, 0, 0, 0};
    f.ConductivityUnits = QStringLiteral("Btu/hr-ft-R");
    f.ConductivityCoefficients = {0.0151f, 0, 0, 0, 0};
    f.SonicSpeedUnits = QStringLiteral("None");
    f.EnthalpyUnits = QStringLiteral("Btu/lbm");
    f.Pressure_EnthalpyUnits = QStringLiteral("psia");
    f.RefTemperature = 0;
    f.RefEnthalpy = 0;
    f.MolecularWeight = 28.9644f;
    f.Z = 1;
    // The ideal gas law needs no critical constants; they serve a copy whose EquationOfState is
    // switched to a real-gas model.
    f.Tc = 238.5f;
    f.TcUnits = QStringLiteral("deg. R");
    f.Pc = 547.0f;
    f.PcUnits = QStringLiteral("psia");
    f.AcentricFactor = 0;
    f.EnthalpyModel = 1;    // Reference
    f.EquationOfState = 3;  // Ideal Gas
    f.SonicSpeedModel = 1;  // Calculated
    return f;
}

// Units, viscosity, conductivity, Z = 1 and the -200 to 1000 F data range stay those of TestGas,
// so the arguments must be in its units.
fluids::CompressibleFluidRecord Gas(float mw, float cp, float tc, float pc, float omega, int16_t state) {
    fluids::CompressibleFluidRecord f = TestGas();
    f.Name = QStringLiteral("Sweep gas");
    f.MolecularWeight = mw;
    f.SpecificHeatCoefficients = {cp, 0, 0, 0, 0};
    f.Tc = tc;
    f.Pc = pc;
    f.AcentricFactor = omega;
    f.EquationOfState = state;
    return f;
}

fluids::CompressibleFluidRecord DrawnGas(float mw, float cp, float tc, float pc, float omega, int16_t state,
                                         float mu0, float mu1) {
    fluids::CompressibleFluidRecord f = Gas(mw, cp, tc, pc, omega, state);
    f.ViscosityCoefficients = {mu0, mu1, 0, 0, 0};
    // Replaces the range inherited through Gas, which is too narrow for the draws: an inlet at
    // 2,950 R is about 2,490 F, past the 1000 F limit.
    f.MaxTemp = kDrawnGasMaxTempF;
    f.MinTemp = kDrawnGasMinTempF;
    return f;
}

// Starts from an empty record, not TestGas, so no gas coefficients or critical constants are
// carried into it.
fluids::CompressibleFluidRecord SteamFluid() {
    fluids::CompressibleFluidRecord f;
    f.Name = QLatin1String(fluids::kSteamLibraryName);
    f.EnthalpyModel = 4;
    f.EquationOfState = 8;
    f.SonicSpeedModel = 3;
    return f;
}

PipeCase SecondCase() {
    PipeCase c;
    c.flow = 0.8;
    // With the unknown and flowOption left at 0, Build puts this pressure at the exit, static by
    // default.
    c.fixedPressure = 50;
    return c;
}

PipeCase ChokedCase() {
    PipeCase c;
    // Makes both ends pressure boundaries: fixedPressure now belongs to the inlet and exitPressure
    // to the exit, while flow stays 0 and reaches no boundary.
    c.unknown = 1;
    c.fixedPressure = 100;
    c.fixedStagnation = true;
    c.exitPressure = 14.696;
    c.lengthFeet = 10;
    return c;
}

PipeCase ShortChokedPipe() {
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = 150;
    c.fixedStagnation = true;
    c.exitPressure = 14.696;
    c.diameterInches = 0.75;
    c.lengthFeet = 6;
    c.roughness = 0.022f;
    return c;
}

PipeCase ChokedAssignedFlow() {
    PipeCase c;
    c.flow = 0.5;
    c.fixedPressure = 1;
    c.diameterInches = 1.5;
    c.lengthFeet = 80;
    c.roughness = 0.018f;
    return c;
}

PipeCase SteamCase() {
    PipeCase c;
    // Moves the given flow to the exit, which makes fixedPressure the inlet's; with option 0 the
    // 150 psia would be set at the exit.
    c.flowOption = 1;
    c.flow = 2;
    c.fixedPressure = 150;
    c.fixedStagnation = true;
    c.temperatureF = 500;
    c.diameterInches = 4;
    c.lengthFeet = 200;
    c.roughness = 0.018f;
    c.fluid = SteamFluid();
    return c;
}

PipeCase FourInchHeatFluxPipe(double flow, float heatFlux, bool stagnation) {
    PipeCase c;
    c.flow = flow;
    c.fixedPressure = 14.7;
    c.temperatureF = 70;
    c.temperatureStagnation = stagnation;
    c.diameterInches = 4;
    c.lengthFeet = 200;
    c.roughnessType = pipe::kCompressibleSmoothPipe;
    c.roughness = 0;
    c.heatModel = pipe::kConstantHeatFlux;
    // Positive heats the gas and negative cools it, as in CooledColdWaterCase.
    c.heatValue = heatFlux;
    return c;
}

PipeCase CompressedWaterCase() {
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = 1000;
    c.temperatureF = 300;
    c.temperatureStagnation = false;
    c.exitPressure = 900;
    c.diameterInches = 2;
    c.lengthFeet = 100;
    c.roughness = 0.015f;
    c.fluid = SteamFluid();
    return c;
}

PipeCase CooledColdWaterCase() {
    // Keeps the unknown flow, the static inlet temperature and the steam library fluid, so edits
    // to CompressedWaterCase can reach this case too.
    PipeCase c = CompressedWaterCase();
    c.fixedPressure = 2316.6;
    c.exitPressure = 1949.16;
    c.temperatureF = 71.6;
    c.diameterInches = 0.906;
    c.lengthFeet = 376;
    c.roughness = 0.02448f;
    c.heatModel = pipe::kConstantHeatFlux;
    c.heatValue = -0.358f;
    return c;
}

namespace {

void SetPipe(const PipeCase& c, pipe::CompressiblePipeRecord& p) {
    p.Number = 1;
    p.Active = true;
    p.UpstreamJunction = 1;
    p.DownstreamJunction = 2;
    p.Geometry = 0;
    p.ID = float(c.diameterInches);
    p.IDUnits = QStringLiteral("inches");
    p.Dimension1 = p.Dimension2 = -1;
    p.Dimension1Units = p.Dimension2Units = QStringLiteral("None");
    p.Size = p.PipeType = QStringLiteral("None");
    p.Length = float(c.lengthFeet);
    p.LengthUnits = QStringLiteral("feet");
    p.RoughnessType = static_cast<int16_t>(c.roughnessType);
    p.Roughness = c.roughness;
    p.RoughnessUnits = QStringLiteral("inches");
    p.TotalLosses = c.totalK;
    p.HeatTransferModel = static_cast<int16_t>(c.heatModel);
    p.HeatTransferUnits = QStringLiteral("None");
    p.AmbientTemperatureUnits = QStringLiteral("None");
    // One field serves two models: the gas's own temperature when isothermal, the surroundings' in
    // general heat transfer. Adiabatic and heat flux pipes leave its units at "None".
    if (c.heatModel == pipe::kIsothermal || c.heatModel == pipe::kGeneralHeatTransfer) {
        p.AmbientTemperature = c.ambientF;
        p.AmbientTemperatureUnits = QStringLiteral("deg. F");
    }
    if (c.heatModel == pipe::kGeneralHeatTransfer) {
        p.HeatTransferValue = c.heatValue;
        p.HeatTransferUnits = QStringLiteral("Btu/hr-ft2-R");
        p.AddInternalConvection = c.internalConvection;
    }
    if (c.heatModel == pipe::kConstantHeatFlux) {
        p.HeatTransferValue = c.heatValue;
        p.HeatTransferUnits = QStringLiteral("Btu/s-ft2");
    }
}

// The boundary number counts from 1 within the list of the junction's own type. A flow and a
// pressure junction therefore both use 1, while two pressure junctions use 1 and 2.
void SetJunction(pipe::JunctionRecord& j, int type, int number, int boundary, const QString& noGuess) {
    j.Type = static_cast<int16_t>(type);
    j.Number = static_cast<int16_t>(number);
    j.PipeCount = 1;
    j.IsDefined = true;
    j.BoundaryIndex = static_cast<int16_t>(boundary);
    j.InitialPressureUnits = j.InitialTemperatureUnits = noGuess;
}

void SetPressureBoundary(pipe::PressureBoundaryRecord& b, int kind, const PipeCase& c, double pressure, bool stagnation,
                         int sign) {
    b.Kind = static_cast<int16_t>(kind);
    b.FluidName = c.fluid.Name;
    b.Pressure = float(pressure);
    b.PressureUnits = QStringLiteral("psia");
    b.Temperature = float(c.temperatureF);
    b.TemperatureUnits = QStringLiteral("deg. F");
    b.IsStagnation = stagnation;
    // One sign for the one pipe, matching PipeCount: Build passes -1 at the inlet, where the pipe
    // leaves the junction, and 1 at the exit, where it arrives.
    b.PipeSigns = {static_cast<int16_t>(sign)};
}

void SetFlowBoundary(pipe::FlowBoundaryRecord& b, const PipeCase& c, int direction, int sign) {
    b.FluidName = c.fluid.Name;
    b.Flow = float(c.flow);
    b.FlowUnits = c.flowUnits;
    // Whether this is a stagnation or static temperature is not recorded here; it travels only in
    // the TemperatureType choice that Build sets.
    b.Temperature = float(c.temperatureF);
    b.TemperatureUnits = QStringLiteral("deg. F");
    b.Direction = static_cast<int16_t>(direction);
    b.PipeSigns = {static_cast<int16_t>(sign)};
}

}  // namespace

CaseRun Build(const PipeCase& c) {
    CaseRun r;
    r.model.ModelPipes.assign(1, pipe::CompressiblePipeRecord{});
    pipe::CompressiblePipeRecord& p = r.model.Pipe(1);
    SetPipe(c, p);
    const bool deltaP = c.unknown == 0;
    const QString noGuess = deltaP ? QString() : QStringLiteral("None");
    p.InitialFlowUnits = noGuess;
    if (deltaP) {
        // Mass and volumetric flow at the inlet share this branch and differ only in flowUnits;
        // options 1 and 3 swap the two boundaries.
        if (c.flowOption == 0 || c.flowOption == 2) {
            SetJunction(r.model.Junction(1), pipe::kAssignedFlowJunction, 1, 1, noGuess);
            SetFlowBoundary(r.model.FlowBoundary(1), c, 0, -1);
            SetJunction(r.model.Junction(2), pipe::kPressureBoundaryJunction, 2, 1, noGuess);
            SetPressureBoundary(r.model.PressureBoundary(1), 2, c, c.fixedPressure, c.fixedStagnation, 1);
        } else {
            SetJunction(r.model.Junction(1), pipe::kPressureBoundaryJunction, 1, 1, noGuess);
            SetPressureBoundary(r.model.PressureBoundary(1), 1, c, c.fixedPressure, c.fixedStagnation, -1);
            SetJunction(r.model.Junction(2), pipe::kAssignedFlowJunction, 2, 1, noGuess);
            SetFlowBoundary(r.model.FlowBoundary(1), c, 1, 1);
        }
    } else {
        SetJunction(r.model.Junction(1), pipe::kPressureBoundaryJunction, 1, 1, noGuess);
        SetPressureBoundary(r.model.PressureBoundary(1), 1, c, c.fixedPressure, c.fixedStagnation, -1);
        SetJunction(r.model.Junction(2), pipe::kPressureBoundaryJunction, 2, 2, noGuess);
        SetPressureBoundary(r.model.PressureBoundary(2), 2, c, c.exitPressure, c.exitStagnation, 1);
        // The unknown's starting value, in the window's output units.
        if (c.unknown == 3) p.ID = 1.2f;  // 0.1 ft in inches
        if (c.unknown == 2) {
            p.RoughnessType = pipe::kCompressibleAbsoluteRoughness;
            p.RoughnessUnits = QStringLiteral("inches");
            p.Roughness = 0.012f;  // 0.001 ft
        }
        if (c.unknown == 4) p.Length = 1;
    }
    r.settings.SolverMethod = c.method;
    r.settings.SolverSegments = c.segments;
    r.settings.SolverSegmentUnits = c.segmentUnits;
    // The boundaries refer to the fluid by name, so the list must hold the same record they took
    // the name from.
    r.fluids = {c.fluid};
    // Numbers go in as text with 10 significant digits. Roughness is a float widened to double, so
    // 0.02f is written as 0.01999999955. The type passed is the case's own, even where the
    // friction unknown changed the pipe's.
    r.inputs.SelectOption(CompressibleOption::Unknown, c.unknown)
        .SelectOption(CompressibleOption::Flow, c.flowOption)
        .SelectOption(CompressibleOption::TemperatureType, c.temperatureStagnation ? 0 : 1)
        .SetBox(CompressibleBox::Flow, QString::number(c.flow, 'g', 10))
        .SetCombo(CompressibleCombo::FlowUnits, c.flowUnits)
        .SetBox(CompressibleBox::Roughness, QString::number(double(c.roughness), 'g', 10))
        .SetCombo(CompressibleCombo::RoughnessType, QString(), c.roughnessType);
    return r;
}

// Queue answers and set any cancel limit on the host first. Its poll count is not reset here, so a
// host reused with cancelAtPoll set goes on counting from the earlier run.
void Solve(CompressibleSolver& solver, CaseRun& run, FakeHost& host, QStringList& lines) {
    solver.RunSolver(run.model, run.settings, run.fluids, run.inputs, host, lines);
}

}  // namespace kaw::compressible::test

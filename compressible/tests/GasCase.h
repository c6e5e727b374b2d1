#pragma once
// Test support: the compressible model of one pipe as the compressible window writes it for each
// unknown, the test gas and steam fluid records, and a host that records what the solver asks.
#include "compressible/CompressibleSolver.h"

#include <chrono>
#include <deque>
#include <vector>

namespace kaw::compressible::test {

// The test gas: ideal, MW 28.9644, cp 0.2399665 Btu/lbm-R (k 1.4), viscosity 1.2e-5 lbm/ft-s,
// conductivity 0.0151 Btu/hr-ft-R; reference enthalpy 0 at 0 F; sonic speed calculated.
fluids::CompressibleFluidRecord TestGas();
// The test gas with the molecular weight, a constant cp (Btu/lbm-R), the critical constants (R,
// psia), the acentric factor and the equation of state given.
fluids::CompressibleFluidRecord Gas(float mw, float cp, float tc, float pc, float omega, int16_t state);
// The range of the property data (deg. F) of a gas drawn for the sweeps: its constant cp and
// viscosity line stand for data over every state the draws reach, from -459 F (0.67 R) to above the
// hottest of them (inlets drawn up to 2,950 R, a fluid editor's gas heated by up to half its cp T0
// over the pipe: 4,425 R; the hottest answer's march, a U-value's towards 3,772 F, rises to
// 3,173 R), so that the refusal of a state past the data concerns the fluids that have data.
inline constexpr float kDrawnGasMinTempF = -459;
inline constexpr float kDrawnGasMaxTempF = 5000;

// A gas typed in the fluid editor: Gas with the viscosity line mu0 + mu1 T (lbm/ft-s, T in deg. F)
// and the drawn gases' range of data (kDrawnGasMinTempF to kDrawnGasMaxTempF).
fluids::CompressibleFluidRecord DrawnGas(float mw, float cp, float tc, float pc, float omega, int16_t state,
                                         float mu0, float mu1);
// The steam library's fluid with the library's models.
fluids::CompressibleFluidRecord SteamFluid();

// One pipe between an inlet and an exit boundary, in the window's terms.
struct PipeCase {
    int unknown = 0;     // opt_Unknown: 0 pressure drop, 1 flow, 2 friction, 3 diameter, 4 length
    int flowOption = 0;  // OPT_Flow: 0 mass inlet, 1 mass exit, 2 volumetric inlet, 3 volumetric exit
    double flow = 0;     // TXT_Flow, in flowUnits
    QString flowUnits = QStringLiteral("lbm/sec");
    // TXT_InletPressure (psia): the exit pressure when the pressure drop is unknown with the flow
    // at the inlet, else the inlet pressure; OPT_PressureType.
    double fixedPressure = 0;
    bool fixedStagnation = false;
    double exitPressure = 0;  // TXT_DP (psia) for the other unknowns; OPT_ExitPressureType
    bool exitStagnation = false;
    double temperatureF = 70;           // TXT_InletTemperature, deg. F
    bool temperatureStagnation = true;  // OPT_TemperatureType
    double diameterInches = 1;
    double lengthFeet = 50;
    int roughnessType = pipe::kCompressibleExplicitFriction;
    float roughness = 0.02f;  // the friction factor, or the roughness in inches
    float totalK = 0;
    int heatModel = pipe::kAdiabatic;
    float ambientF = 70;  // isothermal fluid temperature or general ambient, deg. F
    float heatValue = 0;  // outside coefficient (Btu/hr-ft2-R) or heat flux (Btu/s-ft2)
    bool internalConvection = false;
    int16_t method = pipe::kLengthMarch;
    float segments = 20;
    QString segmentUnits = QStringLiteral("None");
    fluids::CompressibleFluidRecord fluid = TestGas();
};

// Cases of the test table (compressible/tests/reference_values.py), pressure drop unknown unless said:
// 0.8 lbm/s into a 1 in, 50 ft pipe, f 0.02, 50 psia static at the exit, 70 F stagnation.
PipeCase SecondCase();
// Flow unknown: 100 psia stagnation into a 1 in, 10 ft pipe, f 0.02, to 14.696 psia: choked.
PipeCase ChokedCase();
// Choked at the exit (Fanno, compressible/tests/reference_values.py, sonic_state): flow unknown,
// 150 psia / 70 F stagnation into a 0.75 in, 6 ft pipe, f 0.022, to 14.696 psia static.
PipeCase ShortChokedPipe();
// Choked at the exit with the flow given: 0.5 lbm/s into a 1.5 in, 80 ft pipe, f 0.018, to
// 1 psia static; the pressure drop unknown.
PipeCase ChokedAssignedFlow();
// Steam: 2 lbm/s at the exit, 150 psia / 500 F stagnation at the inlet, 4 in, 200 ft, f 0.018.
PipeCase SteamCase();
// A heat flux (Btu/s-ft2) through 4 in x 200 ft, smooth, from 70 F, static or at rest, into 14.7
// psia static, the flow given (lbm/s) and the pressure drop unknown: the reported pipe of the
// shipped fluids cooled and heated past their data (the fluid the test gas's until set).
PipeCase FourInchHeatFluxPipe(double flow, float heatFlux, bool stagnation);
// Compressed liquid water, the flow unknown: 1000 psia, 300 F static at the inlet (it boils at
// 544.65 F there), 2 in x 100 ft, f 0.015, to 900 psia static.
PipeCase CompressedWaterCase();
// Cold compressed water cooled, the flow unknown: 2316.6 psia static at 71.6 F, 0.906 in x 376 ft, f
// 0.02448, cooled by 0.358 Btu/s-ft2 to 1949.16 psia static (IF-97: 5.924963 lbm/s).
PipeCase CooledColdWaterCase();

struct CaseRun {
    pipe::CompressibleModel model;
    pipe::SolutionControlSettings settings;
    std::vector<fluids::CompressibleFluidRecord> fluids;
    CompressibleInputValues inputs;
};

// The model, settings, fluids and window choices of the case (the window's set-up by unknown).
CaseRun Build(const PipeCase& c);

class FakeHost : public SolverHost {
public:
    void ProcessEvents() override { ++polls; }
    bool CancelRequested() override {
        return (cancelAtPoll > 0 && polls >= cancelAtPoll) ||
               (deadline != std::chrono::steady_clock::time_point{} && std::chrono::steady_clock::now() > deadline);
    }
    IncompleteConvergenceAnswer ShowIncompleteConvergence(const IncompleteConvergenceReport& report) override {
        reports.push_back(report);
        if (answers.empty()) return {};
        IncompleteConvergenceAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void RunFinished() override { ++finished; }

    int polls = 0;
    int cancelAtPoll = 0;  // 0: never cancel
    std::chrono::steady_clock::time_point deadline{};  // cancel past it (none: never)
    int finished = 0;
    std::vector<IncompleteConvergenceReport> reports;
    std::deque<IncompleteConvergenceAnswer> answers;
};

// Runs the case; the outcome lines in lines.
void Solve(CompressibleSolver& solver, CaseRun& run, FakeHost& host, QStringList& lines);

}  // namespace kaw::compressible::test

// The Mach-number march on heated and cooled pipes, against independent references and against the
// product's own length march at 1,600 segments. Where the cooling outweighs the friction the Mach
// number falls along the pipe (the Mach steps only rise), then turns as the gas nears the ambient;
// and the U-value step (the mean of the losses from the start and from the end) errs by some half
// of a step's change of the stagnation temperature, which the Mach number answers for through the
// heat coefficient of the Mach relation, growing towards the choke. On either, the march must meet
// the answer at the window's increment of 0.01 and come closer as the increment shrinks.
//
// The references are the conservation-law march of the sweep's gas model (model_gas_march.py),
// for a pipe typed here by compressible/tests/replay_reference.py with the same keys (the row's
// source), for a case of the sweep from compressible_sweep.csv.
#include "compressible/tests/SweepCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace kaw::compressible;
using namespace kaw::compressible::test;
namespace kf = kaw::fluids;
namespace kp = kaw::pipe;

namespace {

// A gas of the sweep's model: constant cp, viscosity mu (lbm/ft-s), the equation of state named.
kf::CompressibleFluidRecord Gas(float mw, float cp, float tc, float pc, float omega, float mu, const char* eos,
                                float z = 1) {
    kf::CompressibleFluidRecord f = TestGas();
    f.Name = QStringLiteral("Mach march gas");
    f.MaxTemp = 2500;
    f.MinTemp = -459;
    f.MolecularWeight = mw;
    f.SpecificHeatCoefficients = {cp, 0, 0, 0, 0};
    f.ViscosityCoefficients = {mu, 0, 0, 0, 0};
    f.Tc = tc;
    f.Pc = pc;
    f.AcentricFactor = omega;
    f.Z = z;
    f.EquationOfState = EquationOfState(eos);
    return f;
}

kf::CompressibleFluidRecord Air(const char* eos = "ideal", float z = 1) {
    return Gas(28.97f, 0.24f, 238.5f, 547, 0.035f, 1e-5f, eos, z);
}

// Air at 240.33 F static into 2 in x 5 ft, f 0.02, cooled through U (Btu/hr-ft2-R) towards 70.33 F,
// the flow given, to the exit static pressure given (the pressure drop unknown): the family of the
// report, inlets of 100 psia at Mach 0.3 or 0.5 over 1 or 5 transfer units.
PipeCase CooledShortPipe(const kf::CompressibleFluidRecord& gas, double flow, float u, double exit) {
    PipeCase c;
    c.flow = flow;
    c.fixedPressure = exit;
    c.temperatureF = 240.33;
    c.temperatureStagnation = false;
    c.diameterInches = 2;
    c.lengthFeet = 5;
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = u;
    c.ambientF = 70.33f;
    c.fluid = gas;
    return c;
}

// The same pipe with the flow unknown from 120 psia stagnation at 240.33 F.
PipeCase CooledByFlow(const kf::CompressibleFluidRecord& gas, float lengthFeet, int heatModel, float value,
                      double exit) {
    PipeCase c = CooledShortPipe(gas, 0, value, exit);
    c.unknown = 1;
    c.fixedPressure = 120;
    c.fixedStagnation = true;
    c.temperatureStagnation = true;
    c.exitPressure = exit;
    c.lengthFeet = lengthFeet;
    c.heatModel = heatModel;
    return c;
}

// The report's drawn gas, flow unknown: 128.6345 psia stagnation at -153.516 F into 3.0451 in x
// 50.465 ft, roughness 0.0018 in, U 12,515.7 towards -260.096 F, to 93.5237 psia static.
PipeCase DrawnGas() {
    PipeCase c;
    c.unknown = 1;
    c.fixedPressure = 128.6345;
    c.fixedStagnation = true;
    c.exitPressure = 93.5237;
    c.temperatureF = -153.516;
    c.diameterInches = 3.0451;
    c.lengthFeet = 50.465;
    c.roughnessType = kp::kCompressibleAbsoluteRoughness;
    c.roughness = 0.0018f;
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = 12515.7f;
    c.ambientF = -260.096f;
    c.fluid = Gas(244.728f, 0.0368833f, 64.5004f, 468.326f, -0.0667486f, 2.61342e-4f, "ideal");
    return c;
}

// A long pipe from a low inlet Mach number, stagnation inlet, f 0.006, cooled towards the
// ambient by some 330 transfer units (the report's nitrogen) or 20 (helium).
PipeCase LongCooledPipe(const kf::CompressibleFluidRecord& gas, double flow, double t, double d, float lengthFeet,
                        float u, float ambient, double exit) {
    PipeCase c;
    c.flow = flow;
    c.fixedPressure = exit;
    c.temperatureF = t;
    c.diameterInches = d;
    c.lengthFeet = lengthFeet;
    c.roughness = 0.006f;
    c.heatModel = kp::kGeneralHeatTransfer;
    c.heatValue = u;
    c.ambientF = ambient;
    c.fluid = gas;
    return c;
}

struct Row {
    std::string name;
    PipeCase pipe;
    bool byFlow;       // the flow is the answer (else the inlet static pressure)
    double reference;  // lbm/s or psia
    const char* source;
};

std::vector<Row> Rows() {
    PipeCase flux = CooledShortPipe(Air(), 5.45532, 0, 100.071);
    flux.heatModel = kp::kConstantHeatFlux;
    flux.heatValue = -100;  // Btu/s-ft2
    return {
        {"air cooled from Mach 0.50 to 0.42 (the report's)", CooledShortPipe(Air(), 5.4553, 9002, 101.910), false,
         100.0003226, "replay_reference.py"},
        {"Redlich-Kwong air, Mach 0.5, 5 transfer units",
         CooledShortPipe(Air("Redlich-Kwong"), 5.45532, 9001.93f, 102.064), false, 99.99069764,
         "replay_reference.py"},
        {"three-parameter methane, Mach 0.3, 1 transfer unit",
         CooledShortPipe(Gas(16.043f, 0.532f, 343.9f, 673, 0.012f, 6.6e-6f, "three-parameter"), 2.35026, 1719.34f,
                         98.5507),
         false, 99.99768571, "replay_reference.py"},
        {"Redlich-Kwong CO2, Mach 0.5, 5 transfer units",
         CooledShortPipe(Gas(44.01f, 0.203f, 547.5f, 1071, 0.224f, 8.7e-6f, "Redlich-Kwong"), 6.44429, 8994.45f,
                         102.02),
         false, 99.99182345, "replay_reference.py"},
        {"air cooled by a heat flux of -100 Btu/s-ft2", flux, false, 100.0090966, "replay_reference.py"},
        {"constant-Z air, flow unknown", CooledByFlow(Air("constant Z", 0.95f), 5, kp::kGeneralHeatTransfer, 9000, 102),
         true, 5.668035809, "replay_reference.py"},
        {"air cooled to a choke, flow unknown", CooledByFlow(Air(), 20, kp::kGeneralHeatTransfer, 2000, 14.7), true,
         5.478200753, "replay_reference.py (choked)"},
        {"the report's drawn gas, flow unknown", DrawnGas(), true, 48.40228174, "replay_reference.py"},
        {"the report's nitrogen from Mach 0.030 over 57,986 ft",
         LongCooledPipe(Gas(28.013f, 0.248f, 227.1f, 492, 0.037f, 1.2e-5f, "three-parameter"), 2.0796, -175.859,
                        2.4947, 57985.95f, 16.201f, -280.096f, 28.1246),
         false, 265.2058994, "replay_reference.py"},
        {"helium from Mach 0.010 over 20,000 ft",
         LongCooledPipe(Gas(4.003f, 1.25f, 9.5f, 33.2f, -0.39f, 1.2e-5f, "ideal"), 0.10894, 0, 2, 20000, 0.936268f,
                        -200, 192.877),
         false, 199.9934058, "replay_reference.py"},
    };
}

// The sweep's cases of this kind: propane cooled from 555 F towards 390 F from Mach 0.97 to a choke
// 10 diameters on (166.3, the flow given), ethylene under Redlich-Kwong cooled from 147 F towards
// 115 F by 7,266 Btu/hr-ft2-R over 82 diameters, the flow unknown (247.4), and a drawn Redlich-Kwong
// gas cooled by a heat flux of 6.9 Btu/s-ft2 to an exit at Mach 0.9949 (436.6, the flow given).
void AddSweepRows(std::vector<Row>& rows) {
    QString error;
    const std::vector<SweepCase> cases = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(cases.empty()) << error.toStdString();
    for (const char* id : {"166.3", "247.4", "436.6"}) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, cases.end()) << id;
        rows.push_back({std::string("sweep case ") + id, SweepPipe(*c, kSweepMarches[3]), c->byFlow, c->value,
                        "compressible_sweep.csv (model_gas_march.py)"});
    }
}

double Answer(const Row& row, int16_t method, float steps, CaseOutcome& r) {
    PipeCase c = row.pipe;
    c.method = method;
    c.segments = steps;
    c.segmentUnits = QStringLiteral("None");
    r = RunCase(c);
    return row.byFlow ? r.flow : r.inletStatic;
}

// At the window's increment of 0.01 the Mach-number march meets the reference and the length march
// at 1,600 segments within 0.3 %, asking nothing; its deviation at the finer increments 0.005, 0.002
// and 0.001 is no larger (to 0.02 % of the value), and at 0.001 it is within 0.06 %. (At 0.002 and
// 0.001 a real gas's Mach steps of a few feet may ask about their length, "Change in Length", its
// changes at the noise of the gas's local solutions: the drawn Redlich-Kwong gas 10 times.)
// Before, the report's cooled air came to 106.35 psia at every increment (a single segment over the
// whole pipe), its family to +0.64 to +6.42 %, the constant-Z air and the drawn gas to -9.9 and
// -10.7 % of their flows, the choked air to -1.26 %; the nitrogen went from +3.6 % at 0.01 to
// +9.3 % at 0.001 and the helium from +0.08 to +1.54 %, the heat flux stayed -0.13 % at every
// increment, the sweep's propane and ethylene came to +10.5 and -2.2 %, and its drawn gas asked at
// 0.002 and ended in a division by zero at 0.001.
TEST(MachMarch, HeatedAndCooledPipesMeetTheirReferenceAndConverge) {
    std::vector<Row> rows = Rows();
    AddSweepRows(rows);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + " (reference " + row.source + ")");
        CaseOutcome r;
        const double fine = Answer(row, kp::kLengthMarch, 1600, r);
        ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
        EXPECT_NEAR(fine / row.reference - 1, 0, 3e-3) << "1,600 segments " << fine;
        double atDefault = 0;
        for (const float increment : {0.01f, 0.005f, 0.002f, 0.001f}) {
            const double value = Answer(row, kp::kMachNumberMarch, increment, r);
            ASSERT_EQ(r.status, 0) << "increment " << increment << ": " << r.lines.join('|').toStdString();
            if (increment >= 0.005f)
                EXPECT_EQ(r.questions, 0) << "increment " << increment << ": " << r.lines.join('|').toStdString();
            const double deviation = std::fabs(value / row.reference - 1);
            if (increment == 0.01f) {
                atDefault = deviation;
                EXPECT_LE(deviation, 3e-3) << "increment 0.01: " << value;
                EXPECT_NEAR(value / fine - 1, 0, 3e-3) << "increment 0.01: " << value << ", 1,600 segments " << fine;
            } else {
                EXPECT_LE(deviation, atDefault + 2e-4) << "increment " << increment << ": " << value;
            }
            if (increment == 0.001f) {
                EXPECT_LE(deviation, 6e-4) << "increment 0.001: " << value;
            }
        }
    }
}

// Pipes cooled through a U-value from inlet Mach numbers near 0.015 to 0.02, whose length lies at
// Mach numbers below 40 increments of the finer increments: at every increment from 0.01 down to
// 0.0005 the Mach-number march comes no farther from the reference than at any coarser one (to
// 0.002 % of the value), and within 0.02 % of it. Two faults made the finer increments worse:
// - the increment counted as fine from 20 times itself on, where its steps are a twentieth of the
//   Mach number against the coarser increments' fortieth (the constant-Z air at 0.001: +0.022 %,
//   +0.013 % at 0.01);
// - where the cooling had held the Mach number still over short segments and brought T0 to the
//   ambient, the next segment followed at once at the coarse cap's length, grown near 40
//   increments to a third of the pipe: the constant-Z air +0.48 % at 0.001 (0.0005 with the
//   shares made one), the ideal methane -1.27 % at 0.0007, the refrigerant-like gas -0.49 %.
TEST(MachMarch, LowInletMachNumberPipesComeCloserAsTheIncrementShrinks) {
    PipeCase air = LongCooledPipe(Air("constant Z", 0.801f), 0.079651, -31.41, 0.67301, 22000, 17.64f, -102.74f,
                                  4.67608);
    air.temperatureStagnation = false;
    air.fluid.ViscosityCoefficients[0] = 1.2e-5f;
    const auto byFlow = [](const kf::CompressibleFluidRecord& gas, double p, bool stagnation, double t, double d,
                           float lengthFeet, float f, float u, float ambient, double exit) {
        PipeCase c = LongCooledPipe(gas, 0, t, d, lengthFeet, u, ambient, exit);
        c.unknown = 1;
        c.fixedPressure = p;
        c.fixedStagnation = stagnation;
        c.temperatureStagnation = stagnation;
        c.exitPressure = exit;
        c.roughness = f;
        return c;
    };
    const Row rows[] = {
        {"constant-Z air from Mach 0.019 over 22,000 ft", air, false, 236.8707583, "replay_reference.py"},
        {"ideal methane from Mach 0.0155, stagnation inlet, flow unknown",
         byFlow(Gas(16.043f, 0.532f, 343.9f, 673, 0.012f, 7e-6f, "ideal"), 120.06, true, 247.2, 1.7767, 23469.6f,
                0.01507f, 3.199f, 48.5f, 81.646),
         true, 0.1143038776, "replay_reference.py"},
        {"refrigerant-like gas at a constant Z from Mach 0.0144, flow unknown",
         byFlow(Gas(102, 0.204f, 674, 589, 0.327f, 8e-6f, "constant Z", 0.8492f), 363.7, false, 110.84, 1.2487,
                74428.4f, 0.007309f, 25.17f, -39.42f, 124.16),
         true, 0.4465493004, "replay_reference.py"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + " (reference " + row.source + ")");
        double coarsest = 0;  // the largest deviation at the coarser increments
        for (const float increment : {0.01f, 0.005f, 0.002f, 0.001f, 0.0007f, 0.0005f}) {
            CaseOutcome r;
            const double value = Answer(row, kp::kMachNumberMarch, increment, r);
            ASSERT_EQ(r.status, 0) << "increment " << increment << ": " << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << "increment " << increment << ": " << r.lines.join('|').toStdString();
            const double deviation = std::fabs(value / row.reference - 1);
            EXPECT_LE(deviation, 2e-4) << "increment " << increment << ": " << value;
            if (increment < 0.01f) EXPECT_LE(deviation, coarsest + 2e-5) << "increment " << increment << ": " << value;
            coarsest = std::max(coarsest, deviation);
        }
    }
}

// The along-the-pipe points of a run (RecordInternalResults) on the march given.
std::vector<InternalPointResult> AlongThePipe(PipeCase c, int16_t method, float steps) {
    c.method = method;
    c.segments = steps;
    CaseRun run = Build(c);
    CompressibleSolver solver;
    FakeHost host;
    QStringList lines;
    Solve(solver, run, host, lines);
    EXPECT_EQ(solver.State().SolverStatusCode, 0) << lines.join('|').toStdString();
    EXPECT_TRUE(solver.RecordInternalResults(run.inputs, host));
    return solver.State().InternalResults;
}

// The report's cooled air on the Mach-number march: the along-the-pipe points follow the Mach
// number of the length march at 1,600 segments down from 0.500 to its least, 0.4103 at 2.81 ft, and
// up to 0.420 at the exit, as the gas nears the ambient and the friction takes over (the table was
// two rows, the inlet and the exit of one segment over the whole pipe).
TEST(MachMarch, TheTableOfACooledPipeFollowsItsMachNumberDownAndUp) {
    const PipeCase c = CooledShortPipe(Air(), 5.4553, 9002, 101.910);
    const std::vector<InternalPointResult> fine = AlongThePipe(c, kp::kLengthMarch, 1600);
    const std::vector<InternalPointResult> points = AlongThePipe(c, kp::kMachNumberMarch, 0.01f);
    ASSERT_EQ(fine.size(), 1601u);
    ASSERT_GE(points.size(), 20u);
    const auto least = [](const std::vector<InternalPointResult>& p) {
        return *std::min_element(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Mach < b.Mach; });
    };
    EXPECT_NEAR(least(points).Mach, least(fine).Mach, 5e-4);
    // The least Mach number lies between the neighbours of the table's least point.
    const size_t at = size_t(std::min_element(points.begin(), points.end(),
                                              [](const auto& a, const auto& b) { return a.Mach < b.Mach; }) -
                             points.begin());
    ASSERT_TRUE(at > 0 && at + 1 < points.size()) << "least at row " << at << " of " << points.size();
    EXPECT_GT(least(fine).X, points[at - 1].X);
    EXPECT_LT(least(fine).X, points[at + 1].X);
    size_t j = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        ASSERT_GT(points[i].X, points[i - 1].X) << i;
        while (j + 1 < fine.size() && fine[j].X < points[i].X) ++j;
        const double share = (points[i].X - fine[j - 1].X) / (fine[j].X - fine[j - 1].X);
        const double mach = fine[j - 1].Mach + share * (fine[j].Mach - fine[j - 1].Mach);
        EXPECT_NEAR(points[i].Mach, mach, 5e-4) << "at " << points[i].X << " ft";
    }
    EXPECT_NEAR(points.back().X, 5.0f, 1e-4);
}

// Air (the sweep's model: MW 28.97, cp 0.24, mu 1.2e-5 lbm/ft-s) at 70 F into a smooth 4 in x 200 ft
// pipe cooled by a heat flux (Btu/s-ft2) to 14.7 psia static, the flow given or from a static inlet
// pressure; and the report's 2 in air cooled through about 3 transfer units (U 13,502 Btu/hr-ft2-R
// towards 70 F, 2 ft, f 0.02) from 300 F static at 5.4553 lbm/s, whose cooling raises its pressure
// from 106.1 psia to the 116 psia of its exit.
PipeCase CooledAir(double flow, double t, bool stagnation, float q) {
    PipeCase c = FourInchHeatFluxPipe(flow, q, stagnation);
    c.temperatureF = t;
    c.fluid = Gas(28.97f, 0.24f, 238.5f, 547, 0.035f, 1.2e-5f, "ideal");
    return c;
}

PipeCase CooledAirByFlow(double inlet, float q) {
    PipeCase c = CooledAir(0, 70, false, q);
    c.unknown = 1;
    c.fixedPressure = inlet;
    c.exitPressure = 14.7;
    return c;
}

PipeCase RisingPressure() {
    PipeCase c = CooledShortPipe(Air("ideal"), 5.4553, 13502, 116);
    c.temperatureF = 300;
    c.lengthFeet = 2;
    c.ambientF = 70;
    return c;
}

// Cooled near absolute zero, each pipe meets its reference (replay_reference.py with the same keys)
// on every march, asking nothing: the Mach-number march's steps towards an exit at 9-10 R took the
// kinetic energy at the sonic speed of the step's warm start out of the little enthalpy left above
// 0 R, and refused the first two pipes as cooled to absolute zero, which the length march passed
// (the second's flow search asked "Flow Rate", code 308). The third's flow search (from 60 psia,
// its exit within 1e-5 of the flow of its choke) asked "Change in Length" (305) four to six times
// on 100 and 400 segments: the near-sonic steps' slow fixed-point passes, taken for a stall. The
// fourth, whose inlet lies below its exit, was "solved" at 110.25 psia with its exit at 119.36
// after codes 303 and 203 on every march (the upstream search held every inlet above the exit).
TEST(MachMarch, PipesCooledNearAbsoluteZeroMeetTheirReference) {
    struct Case {
        const char* name;
        PipeCase pipe;
        double reference;
        double tolerance;
    };
    const Case cases[] = {
        {"5 Btu/s-ft2 at 8 lbm/s, exit at 10.2 R", CooledAir(8, 70, false, -5), 32.17220624, 2e-4},
        {"2 Btu/s-ft2 at 3.354 lbm/s, stagnation inlet, exit at 9.3 R", CooledAir(3.354, 70, true, -2), 18.27808601,
         1e-3},
        {"7 Btu/s-ft2 from 60 psia, the flow unknown", CooledAirByFlow(60, -7), 13.95975, 1e-4},
        {"3 transfer units from 300 F, exit above the inlet", RisingPressure(), 106.1018754, 3e-3},
    };
    const std::pair<int16_t, float> marches[] = {{kp::kLengthMarch, 20},       {kp::kLengthMarch, 100},
                                                 {kp::kLengthMarch, 400},      {kp::kMachNumberMarch, 0.01f},
                                                 {kp::kMachNumberMarch, 0.001f}};
    for (const Case& c : cases) {
        for (const auto& [method, steps] : marches) {
            SCOPED_TRACE(std::string(c.name) + (method == kp::kLengthMarch ? ", segments " : ", increment ") +
                         std::to_string(steps));
            PipeCase run = c.pipe;
            run.method = method;
            run.segments = steps;
            const CaseOutcome r = RunCase(run);
            ASSERT_EQ(r.status, 0) << r.lines.join('|').toStdString();
            EXPECT_EQ(r.questions, 0) << r.lines.join('|').toStdString();
            const double value = run.unknown == 1 ? r.flow : r.inletStatic;
            EXPECT_NEAR(value / c.reference - 1, 0, c.tolerance) << value;
        }
    }
}

}  // namespace

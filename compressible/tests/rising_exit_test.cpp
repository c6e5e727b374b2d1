// Cooled pipes whose exit lies above their static inlet, the flow unknown (rising_exit_cases.csv:
// the cases of rising_exit_cases.py with the references of the conservation-law march of
// model_gas_march.py). Cooled hard enough, a short pipe raises its pressure along its length by more
// than its friction takes, so that more flow reaches a higher exit: a flow search that takes a
// lower exit for too much flow walked away from the answer. The flow also runs from the inlet when
// the inlet's stagnation pressure at a small trial flow lies below the back pressure.
//
// Before, every pipe of the family ended "Flow rate did not converge" after 5,000 flow iterations
// (1.5-4 s at 20 segments, 60 s at 400), or, at the higher exits, choked at its inlet with 43 % more
// flow than the answer and an exit 38 psi above the back pressure (air from 100 psia to 109.677:
// 10.911 lbm/s for 7.6375), after the question "Stagnation Pressure -- Code # 203".
#include "compressible/tests/SweepCases.h"

#include "platform/testing/MessageRecorder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kaw::compressible::test {
namespace {

namespace kp = kaw::pipe;

const std::vector<SweepCase>& RisingExitCases() {
    static const std::vector<SweepCase> cases = [] {
        QString error;
        std::vector<SweepCase> read = ReadSweepCases(
            QFileInfo(QString::fromStdString(SweepAnswersPath())).dir().filePath(QStringLiteral("rising_exit_cases.csv")),
            &error);
        EXPECT_EQ(read.size(), 48u) << error.toStdString();
        return read;
    }();
    return cases;
}

std::string Lines(const CaseOutcome& r) { return r.lines.join(QLatin1Char('|')).toStdString(); }

// How closely a flow search inverts its own march, in the inlet's terms (the flow moves as the
// exit's error over the exit's rise, up to a hundred times as far at Mach 0.3): the length march's
// exit is smooth in the flow and the inlet pressure, while the Mach-number march's steps change
// their plan with them (its exit jumps by some 0.03 psi where a step gives way to a length segment:
// Redlich-Kwong air at Mach 0.7 on the Mach-number march at 0.01, 110.0625 psia at 7.63130 lbm/s and
// 110.0884 at 7.63177), which puts the twins up to 4e-4 of the inlet apart.
double InversionTolerance(const SweepMarch& m) { return m.method == kp::kLengthMarch ? 1e-5 : 5e-4; }

// Every pipe of the family on the length march at 20 and 400 segments and the Mach-number march at
// 0.01 (4 gases x 4 equations of state x inlets at Mach 0.3, 0.5 and 0.7):
// - the march meets the reference in the inlet's terms: at the reference's flow, the pressure drop
//   unknown, it returns the typed inlet of 100 psia within 0.3 % at 20 segments and on the
//   Mach-number march, 0.1 % at 400, beside the U-value step's own share (20/n of the
//   reference's share at 20 segments: 0.83 % at Mach 0.7 and 20 segments);
// - from that inlet (at 20 segments and on the Mach-number march), the flow unknown, it is solved, not choked, asking nothing, its exit the one
//   typed and the along-the-pipe table's end, at a flow whose twin returns that inlet;
// - from the typed inlet, the flow unknown, it is solved so and its twin with the pressure drop
//   unknown returns that inlet, or at 20 segments and an inlet Mach number of 0.3 (an exit 0.13-0.25
//   psi above the inlet) it may be refused as no flow reaching the exit: 20 segments take a little
//   less heat out than the pipe, and their highest exit lies below the one typed (CO2: at most
//   100.1315 psia for the 100.136 typed; 4 of the 16 pipes at Mach 0.3). Its flow moves as the exit's error over the exit's rise:
//   up to +27 % at 20 segments for the rise of 0.15 psi at Mach 0.3, within 0.8 % at 400 segments,
//   and within 0.5 % of the reference at 400 segments where the exit rises 1 psi or more.
TEST(RisingExit, TheFlowWhoseExitRisesToTheBackPressureIsFound) {
    platform::testing::MessageRecorder messages;
    const std::vector<SweepCase>& cases = RisingExitCases();
    const auto expectSolved = [](const SweepCase& c, const CaseOutcome& r) {
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_EQ(r.messages, 0) << Lines(r);
        EXPECT_FALSE(r.choked) << "flow " << r.flow << " for " << c.value;
        EXPECT_NEAR(r.exitStatic, c.exit, 1e-4);
        EXPECT_NEAR(r.marchEndStatic, r.exitStatic, 1e-4);
    };
    for (const SweepCase& c : cases) {
        for (const int i : {0, 2, 3}) {  // 20 and 400 segments, Mach 0.01
            const SweepMarch& m = kSweepMarches[i];
            SCOPED_TRACE(ReplayLine(c, m));
            const double inverse = InversionTolerance(m);
            const CaseOutcome atReference = RunCase(PressureDropTwin(c, m, c.value), 10);
            ASSERT_EQ(atReference.status, 0) << Lines(atReference);
            const double segments = m.method == kp::kLengthMarch ? m.steps : 20;
            const double tolerance = (m.method == kp::kLengthMarch && m.steps >= 100 ? 1e-3 : 3e-3) +
                                     std::fabs(c.heatShare) * 20 / segments;
            EXPECT_NEAR(atReference.inletStatic / c.pipe.fixedPressure - 1, 0, tolerance)
                << "at the reference's flow " << c.value;

            if (m.steps != 400) {
                PipeCase fromThere = SweepPipe(c, m);
                fromThere.fixedPressure = atReference.inletStatic;
                const CaseOutcome back = RunCase(fromThere, 10);
                expectSolved(c, back);
                const CaseOutcome backTwin = RunCase(PressureDropTwin(c, m, back.flow), 10);
                ASSERT_EQ(backTwin.status, 0) << Lines(backTwin);
                EXPECT_NEAR(backTwin.inletStatic / atReference.inletStatic - 1, 0, inverse)
                    << "from " << atReference.inletStatic << " psia: " << back.flow << " lbm/s for the reference's "
                    << c.value;
            }

            // A few marches, the 400 segments' and the Mach-number march's tables included: at most
            // 43,808 / 653,634 / 109,353 state evaluations at 20 / 400 segments and Mach 0.01 (a search
            // that turns the flow at each pass ran its 5,000 passes, some 10 million at 20 segments).
            const CaseOutcome r = RunCase(SweepPipe(c, m), 10);
            EXPECT_LT(r.stateEvaluations, 4000 * long(segments + 40)) << "the search's work";
            if (r.status != 0 && c.inletMach < 0.4 && m.steps == 20) {
                EXPECT_NE(Lines(r).find("No flow from the inlet reaches the exit pressure"), std::string::npos)
                    << Lines(r);
                continue;
            }
            expectSolved(c, r);
            const CaseOutcome twin = RunCase(PressureDropTwin(c, m, r.flow), 10);
            ASSERT_EQ(twin.status, 0) << Lines(twin);
            EXPECT_NEAR(twin.inletStatic / c.pipe.fixedPressure - 1, 0, inverse)
                << "flow found " << r.flow << ", reference " << c.value;
            if (m.method == kp::kLengthMarch && m.steps == 400 && c.exit - c.pipe.fixedPressure >= 1) {
                EXPECT_NEAR(r.flow / c.value - 1, 0, 5e-3);
            }
        }
    }
}

// The report's two pipes: air (ideal gas) from 100 psia static at 240.33 F into 2 in x 5 ft, f 0.02,
// cooled through U 9,002 Btu/hr-ft2-R (Mach 0.5; to 101.910 psia) and 12,602.76 (Mach 0.7; to
// 109.677) towards 70.33 F. The answers with the pressure drop unknown: 5.4553 and 7.6375 lbm/s
// for the 100.00 psia typed (the reference march: 5.45552 and 7.63752). On the Mach-number march at
// 0.001 within 0.02 %; at 400 segments within 0.15 %.
TEST(RisingExit, TheReportsAirMeetsItsTwins) {
    platform::testing::MessageRecorder messages;
    const struct {
        const char* id;
        double answer;
    } rows[] = {{"rise-air-ideal-0.5", 5.4553}, {"rise-air-ideal-0.7", 7.6375}};
    const SweepMarch fine{kp::kMachNumberMarch, 0.001f, "Mach 0.001"}, segments{kp::kLengthMarch, 400, "400 seg"};
    for (const auto& row : rows) {
        const auto c = std::find_if(RisingExitCases().begin(), RisingExitCases().end(),
                                    [&](const SweepCase& s) { return s.id == row.id; });
        ASSERT_NE(c, RisingExitCases().end()) << row.id;
        for (const auto& [m, tolerance] : {std::pair{fine, 2e-4}, std::pair{segments, 1.5e-3}}) {
            SCOPED_TRACE(ReplayLine(*c, m));
            const CaseOutcome r = RunCase(SweepPipe(*c, m), 10);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_FALSE(r.choked);
            EXPECT_NEAR(r.flow / row.answer - 1, 0, tolerance) << r.flow;
            EXPECT_NEAR(r.inletMach, c->inletMach, 10 * tolerance);
        }
    }
}

// A cooled pipe whose back pressure lies above its static inlet but above every exit a flow from
// the inlet reaches is refused, saying so: the report's air at U 900.2 (a tenth of its transfer
// units: the friction outweighs the cooling, whose rise at the best flow is some 0.001 psi), and at
// U 12,602.76 to 160 psia (its exit reaches 148.8 psia as its inlet chokes). Before, the first ended
// "Flow rate did not converge" after 5,000 iterations and the second "choked" at its inlet.
TEST(RisingExit, ABackPressureAboveEveryExitIsRefusedSayingWhy) {
    platform::testing::MessageRecorder messages;
    const auto c = std::find_if(RisingExitCases().begin(), RisingExitCases().end(),
                                [](const SweepCase& s) { return s.id == "rise-air-ideal-0.5"; });
    ASSERT_NE(c, RisingExitCases().end());
    const struct {
        float u;
        double exit;
        const char* says;
    } rows[] = {{900.2f, 101.91, "friction takes more"},
                {12602.76f, 160, "at most 14"}};
    for (const auto& row : rows) {
        for (int i = 0; i < kFirstMarches; ++i) {
            const SweepMarch& m = kSweepMarches[i];
            PipeCase p = SweepPipe(*c, m);
            p.heatValue = row.u;
            p.exitPressure = row.exit;
            SCOPED_TRACE(std::string(m.name) + ", U " + std::to_string(row.u) + " to " + std::to_string(row.exit));
            const CaseOutcome r = RunCase(p, 10);
            EXPECT_NE(r.status, 0) << "flow " << r.flow << ", exit " << r.exitStatic;
            EXPECT_EQ(r.questions, 0) << Lines(r);
            const std::string said = Lines(r);
            EXPECT_NE(said.find("No flow from the inlet reaches the exit pressure"), std::string::npos) << said;
            EXPECT_NE(said.find(row.says), std::string::npos) << said;
        }
    }
}

// A heat flux takes the more heat from a pound of gas the less flow there is, and cools a small
// flow out of the gas state: the exit of such a pipe may lie highest at the least flow that stays a
// gas and fall with the flow from there, so that the flow sought lies where the friction's side
// brings the exit down to the back pressure. Two pipes of the sweep (2 in x 5 ft, f 0.02, from 100
// psia static at 240.33 F): CO2 of Redlich-Kwong Z cooled by 149.444 Btu/s-ft2 to 103.582 psia
// (its exit 108.92 psia at 4.2807 lbm/s, the least flow that stays a gas; the reference march
// 9.021895 lbm/s), and the drawn MW 142.3 gas, three-parameter, cooled by 87.7838 to 100.217
// (6.342772). Before, each was refused on every march as reaching "at most 108.918 psia at the exit
// before the flow chokes" (or "the gas condenses in the pipe"), the search having taken every exit
// above the target for too much flow. On all nine marches within 0.1 % of the reference (1600
// segments +0.075 %, the finest of the marches here the farthest: 9.0287). Air, ideal, cooled by
// 101.824 to 100.331 psia (5.455485): its trials just above the least flow that stays a gas pass
// with their exits near absolute zero, and the Mach-number march at 0.001 ended its search there
// on "cooled to absolute zero", the state of such a trial at the back pressure lying out of the gas.
TEST(RisingExit, AHeatFluxWhoseLeastFlowArrivesAboveTheBackPressureIsSoughtPastItsPeak) {
    platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> sweep = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(sweep.empty()) << error.toStdString();
    for (const char* id : {"r1.104", "r1.108", "r1.96"}) {
        const auto c = std::find_if(sweep.begin(), sweep.end(), [&](const SweepCase& s) { return s.id == id; });
        ASSERT_NE(c, sweep.end()) << id;
        for (const SweepMarch* m : EveryMarch()) {
            SCOPED_TRACE(ReplayLine(*c, *m));
            const CaseOutcome r = RunCase(SweepPipe(*c, *m), 10);
            ASSERT_EQ(r.status, 0) << Lines(r);
            EXPECT_EQ(r.questions, 0) << Lines(r);
            EXPECT_FALSE(r.choked);
            EXPECT_NEAR(r.exitStatic, c->exit, 1e-3);
            EXPECT_NEAR(r.flow / c->value - 1, 0, 1e-3) << r.flow;
        }
    }
}

// A stagnation inlet below its static back pressure, cooled by a heat flux so that the subsonic
// flow from the inlet raises its pressure to it (sweep case hf.3.22): a heavy gas of constant Z
// 0.878679 from 22.4167 psia stagnation at 637.1 F through 0.502759 in x 1.19149 ft, f 0.0286922,
// cooled by 43.8939 Btu/s-ft2 to 23.1343 psia static; the reference march passes 0.1743938677 lbm/s
// (inlet Mach 0.652, exit Mach 0.216). Its exit peaks at the least flow that stays a gas (some 0.14
// lbm/s) and falls with more flow. Before, the search ran from the exit's end and reported a choke
// at -0.321 lbm/s (or, at 1600 segments and Mach 0.01, asked code 202 eleven times and refused);
// run forward but taking a trial past the peak for too little flow, it climbed to the inlet's
// choke and refused as reaching at most 22.594 psia. On every march: solved forward within the
// march's tolerance, asking nothing, not choked, its table ending at the typed exit; its twin
// at the reference's flow needs the typed 22.4167 psia stagnation, and the product's oracles hold.
TEST(RisingExit, AStagnationInletBelowItsBackPressureFlowsForwardWhereItsCoolingRaisesItsPressure) {
    platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> sweep = ReadSweepCases(SweepDataPath(), &error);
    ASSERT_FALSE(sweep.empty()) << error.toStdString();
    const auto c = std::find_if(sweep.begin(), sweep.end(), [](const SweepCase& s) { return s.id == "hf.3.22"; });
    ASSERT_NE(c, sweep.end());
    ASSERT_EQ(c->inlet, "stagnation");
    ASSERT_LT(c->pipe.fixedPressure, c->exit);
    const SweepMarch marches[] = {kSweepMarches[0], kSweepMarches[1], kSweepMarches[2], kSweepMarches[kFineLengthMarch],
                                  kSweepMarches[3], kSweepMarches[kFinerMachMarch]};
    for (const SweepMarch& m : marches) {
        SCOPED_TRACE(ReplayLine(*c, m));
        const double tolerance = SweepTolerance(*c, m);
        const CaseOutcome r = RunCase(SweepPipe(*c, m), 10);
        ASSERT_EQ(r.status, 0) << Lines(r);
        EXPECT_EQ(r.questions, 0) << Lines(r);
        EXPECT_FALSE(r.choked) << "flow " << r.flow;
        EXPECT_NEAR(r.flow / 0.1743938677 - 1, 0, tolerance) << r.flow;
        EXPECT_NEAR(r.inletStagnation, 22.4167, 1e-4);
        EXPECT_NEAR(r.exitStatic, 23.1343, 1e-4);
        EXPECT_NEAR(r.marchEndStatic, 23.1343, 1e-4);
        SweepVerdict v = Judge(*c, m, r, std::nullopt);
        std::string how;
        EXPECT_TRUE(TwinCheck(*c, m, r, 10, v, how)) << how;
        EXPECT_TRUE(MarchFromAnswer(*c, m, r, 10, v, how)) << how;
        EXPECT_FALSE(v.Failed()) << v.why;

        const CaseOutcome twin = RunCase(PressureDropTwin(*c, m, 0.1743938677), 10);
        ASSERT_EQ(twin.status, 0) << Lines(twin);
        EXPECT_EQ(twin.questions, 0) << Lines(twin);
        EXPECT_NEAR(twin.inletStagnation / 22.4167 - 1, 0, tolerance) << twin.inletStagnation;
    }
}

// Beyond the highest exit of that pipe (23.93 psia at 0.142 lbm/s on 400 segments, where 0.140
// lbm/s is cooled to absolute zero and 0.145 leaves at 23.88) no flow reaches the back pressure:
// refused on every march naming both sides of the peak, the friction of more flow and the cooling
// out of less.
TEST(RisingExit, AStagnationInletBelowABackPressureAboveItsPeakIsRefusedNamingBothSides) {
    platform::testing::MessageRecorder messages;
    QString error;
    const std::vector<SweepCase> sweep = ReadSweepCases(SweepDataPath(), &error);
    const auto c = std::find_if(sweep.begin(), sweep.end(), [](const SweepCase& s) { return s.id == "hf.3.22"; });
    ASSERT_NE(c, sweep.end()) << error.toStdString();
    for (const SweepMarch& m : {kSweepMarches[0], kSweepMarches[2], kSweepMarches[3]}) {
        PipeCase p = SweepPipe(*c, m);
        p.exitPressure = 24.3;
        SCOPED_TRACE(std::string(m.name));
        const CaseOutcome r = RunCase(p, 10);
        EXPECT_NE(r.status, 0) << "flow " << r.flow << ", exit " << r.exitStatic;
        EXPECT_EQ(r.questions, 0) << Lines(r);
        const std::string said = Lines(r);
        EXPECT_NE(said.find("No flow from the inlet reaches the exit pressure of 24.300 psia"), std::string::npos) << said;
        EXPECT_NE(said.find("friction takes more than the cooling gives back at more flow, while less flow is cooled "
                            "out of its gas states"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
}  // namespace kaw::compressible::test

// The flow-meter sizing engine against values derived independently in Python from the ASME
// equations (calculators/tests/flowmeter_reference.py, cross-checked with python3-fluids
// fluids.flow_meter: the same beta from differential_pressure_meter_solver with our C and
// epsilon 1, ISO 5167-2 betas within 0.2 %, orifice_expansibility_1989 and nozzle_expansibility).
#include "calculators/FlowCurve.h"
#include "calculators/FlowMeterFactors.h"
#include "calculators/FlowMeterSizing.h"
#include "calculators/tests/FlowMeterReference.h"
#include "platform/testing/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kaw::calculators {
namespace {

using testing::Meter;
using testing::ReferenceTexts;
using testing::TurningNozzle;
using testing::TurningNozzleTexts;
using testing::Working;

const SizerResultUnits kUnits{"inches", "psid", "lbm/hr", "ft3/sec"};

struct ThroatCase {
    FlowElementKind element;
    TapConfiguration configuration;
    const char *beta, *c, *throat;
    int iterations;
};

TEST(FlowMeterEngine, ThroatOfEachElementMatchesTheReference) {
    const ThroatCase cases[] = {
        {fekOrifice, tcRadiusTaps, "0.731523", "0.609901", "4.436687", 4},
        {fekOrifice, tcCornerTaps, "0.735795", "0.599982", "4.462597", 5},
        {fekOrifice, tcFlangeTaps, "0.734036", "0.604052", "4.451928", 5},
        {fekNozzle, tcWallTaps, "0.603505", "0.987895", "3.660258", 4},
        {fekVenturi, tcMachinedConvergent, "0.601630", "0.995000", "3.648886", 1},
        {fekVenturi, tcRoughCastConvergent, "0.604539", "0.984000", "3.666529", 1},
    };
    const SizerWorkingInputs in = Working(ReferenceTexts());
    for (const ThroatCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << "element " << k.element << " configuration " << k.configuration);
        const SizerRunResult r = SizeThroat(in, Meter(k.element, k.configuration), kUnits);
        ASSERT_EQ(r.status, SizerRunStatus::Results);
        EXPECT_TRUE(r.messages.isEmpty());
        EXPECT_EQ(r.texts.beta, k.beta);
        EXPECT_EQ(r.texts.dischargeCoefficient, k.c);
        EXPECT_EQ(r.texts.reynolds, "278,940");
        EXPECT_EQ(r.texts.iterations, QString::number(k.iterations));
        EXPECT_EQ(r.texts.throat, k.throat);
        EXPECT_EQ(r.texts.thermalFactor, "1.000000");
        EXPECT_EQ(r.texts.expansionFactor, "1.000000");
    }
    // The ASME long-radius nozzle constant 0.9975 lies 0.001 above the ISO 5167-3 form
    // (fluids C_long_radius_nozzle gives 0.986895 at this beta and ReD).
    EXPECT_NEAR(NozzleDischargeCoefficient(0.603505, 278940.3) - 0.986895, 0.001, 2e-6);
}

TEST(FlowMeterEngine, TwoInchesAreJustBelowTwoAndWarn) {
    SizerInputTexts t = ReferenceTexts();
    t.pipeId = {"2", "inches"};
    t.massFlow.text = "30000";
    const SizerWorkingInputs in = Working(t);
    EXPECT_EQ(static_cast<float>(in.PipeID), 1.9999999f);
    EXPECT_LT(in.PipeID, 2.0);
    const SizerRunResult r = SizeThroat(in, Meter(fekVenturi, tcMachinedConvergent), kUnits);
    ASSERT_EQ(r.status, SizerRunStatus::Results);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].text, "Pipe ID's < 2 in (50 mm) not Recommended for ASME Orifice");
    EXPECT_EQ(r.messages[0].title, "ZID Warning");
}

TEST(FlowMeterEngine, ReverseSolvesGiveBackTheDesignPoint) {
    const SizerSelections radius = Meter(fekOrifice, tcRadiusTaps);
    const SizerRunResult dp = SolveElementPressureDrop(Working(ReferenceTexts(), saPressureDrop), radius, kUnits);
    ASSERT_EQ(dp.status, SizerRunStatus::Results);
    EXPECT_EQ(dp.texts.differential, "2.0000");
    EXPECT_NEAR(dp.differential, 55.460163, 1e-5);
    EXPECT_EQ(dp.texts.throat, "4.436687");

    const SizerRunResult flow = SolveElementFlowRate(Working(ReferenceTexts(), saFlowRate), radius, kUnits);
    ASSERT_EQ(flow.status, SizerRunStatus::Results);
    EXPECT_EQ(flow.texts.massFlow, "300,000");
    EXPECT_NEAR(flow.massFlow, 299999.57, 0.01);
    EXPECT_EQ(flow.texts.iterations, "3");
}

TEST(FlowMeterEngine, ExpansionFactorsMatchTheReference) {
    // beta 0.6, dP 5 psi, P 50 psia, k 1.3, as the engine receives them (single precision).
    SizerWorkingInputs in;
    in.FluidPressure = 50;
    in.SpecificHeatRatio = 1.3f;
    in.ElementCoefTE = 9.6e-6f;
    in.PipeCoefTE = 6.2e-6f;
    in.FluidTemp = 400;
    const float hw = 5 * 27.73f;
    struct Case {
        FlowElementKind element;
        PropertyReference reference;
        double y;
    } cases[] = {
        {fekOrifice, prUpstream, 0.964972},   // = orifice_expansibility_1989
        {fekOrifice, prDownstream, 1.015411},
        {fekNozzle, prUpstream, 0.930511},    // = nozzle_expansibility
        {fekNozzle, prDownstream, 0.982590},
        {fekVenturi, prUpstream, 0.930511},
        {fekVenturi, prDownstream, 0.982590},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "element " << k.element << " reference " << k.reference);
        SizerSelections s = Meter(k.element, k.element == fekVenturi ? tcMachinedConvergent : tcRadiusTaps);
        s.gas = s.gasExpansion = true;
        s.reference = k.reference;
        SizerMessages messages;
        EXPECT_NEAR(GasExpansionFactor(0.6f, hw, in, s, messages), k.y, 5e-7);
        s.gas = false;  // a liquid is never corrected
        EXPECT_EQ(GasExpansionFactor(0.6f, hw, in, s, messages), 1.0);
        EXPECT_TRUE(messages.isEmpty());
    }
    SizerSelections s = Meter(fekOrifice, tcRadiusTaps);
    SizerMessages messages;
    EXPECT_EQ(ThermalExpansionFactor(0.6f, in, s, messages), 1.0);
    s.thermalExpansion = true;
    EXPECT_NEAR(ThermalExpansionFactor(0.6f, in, s, messages), 1.006670, 5e-7);
    EXPECT_TRUE(messages.isEmpty());
}

TEST(FlowMeterEngine, FailingArithmeticReportsAndFallsBack) {
    SizerWorkingInputs in;
    in.FluidPressure = 50;
    in.SpecificHeatRatio = 1.0f;
    in.ElementCoefTE = 9.6e-6f;
    in.PipeCoefTE = 6.2e-6f;
    in.FluidTemp = 400;
    SizerSelections nozzle = Meter(fekNozzle, tcWallTaps);
    nozzle.gas = nozzle.gasExpansion = nozzle.thermalExpansion = true;

    // Each failure is shown once in a run's messages, however often its factor fails.
    SizerMessages m;
    EXPECT_EQ(GasExpansionFactor(0.6f, 100, in, nozzle, m), 1.0);  // k = 1
    EXPECT_EQ(ThermalExpansionFactor(1.0f, in, nozzle, m), 1.0);   // 1 - b^4 = 0
    EXPECT_EQ(GasExpansionFactor(0.6f, 0, in, nozzle, m), 1.0);    // t = 1: 0 / 0, the same message again
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text, "There has been an error in the calculation of Y ( 11Division by zero).  Please check your input.");
    EXPECT_EQ(m[0].title, "ZID - Warning");
    EXPECT_EQ(m[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(m[1].text, "There has been an error in the calculation of Fa ( 11Division by zero).  Please check your input.");
    SizerMessages single;
    EXPECT_EQ(GasExpansionFactor(0.6f, 0, in, nozzle, single), 1.0);
    EXPECT_EQ(single.size(), 1);

    m.clear();
    double c = 0.61;
    OrificeDischargeCoefficient(c, 1.0, 1e5, 4.0f, tcRadiusTaps, m);
    EXPECT_EQ(c, 0.61);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text, "Error Number  11 Division by zero");
    EXPECT_EQ(m[0].title, "ZID - Nozzle, Orifice, & Venturi Sizer");

    // A throat as wide as the pipe has no flow equation (sqrt(1 - b^4) = 0; a nozzle's pressure
    // drop came out as 0, a wider throat's as negative): both solvers refuse it, with one message.
    SizerInputTexts t = ReferenceTexts();
    for (const char* throat : {"4", "4.5"}) {
        t.pipeId = {"4", "inches"};
        t.throat = {throat, "inches"};
        for (const SizerRunResult& r :
             {SolveElementFlowRate(Working(t, saFlowRate), Meter(fekVenturi, tcMachinedConvergent), kUnits),
              SolveElementPressureDrop(Working(t, saPressureDrop), Meter(fekNozzle, tcWallTaps), kUnits)}) {
            EXPECT_EQ(r.status, SizerRunStatus::Refused);
            ASSERT_EQ(r.messages.size(), 1);
            EXPECT_EQ(r.messages[0].text, "Throat ID must be less than Pipe ID");
            EXPECT_EQ(r.messages[0].title, "ZID - Error");
            EXPECT_TRUE(r.texts.beta.isEmpty());
        }
    }
}

// The critical ratio against the largest flow of the published factors, found by a bounded search
// over P2/P1 with python3-fluids (nozzle_expansibility, orifice_expansibility_1989), and the closed
// form (2 / (k + 1))^(k / (k - 1)) = 0.5282818 of k 1.4 as beta -> 0.
TEST(FlowMeterEngine, CriticalRatioIsWhereTheFlowIsLargest) {
    const struct {
        FlowElementKind element;
        double beta, kappa, ratio;
    } cases[] = {
        {fekNozzle, 0.0, 1.4, 0.5282818},  {fekNozzle, 0.0, 1.3, 0.5457277}, {fekNozzle, 0.5, 1.4, 0.5362664},
        {fekVenturi, 0.75, 1.4, 0.5749984}, {fekNozzle, 0.2, 1.1, 0.5848641}, {fekNozzle, 0.5, 0.7, 0.6905315},
        {fekOrifice, 0.5, 1.4, 0.0},       {fekOrifice, 0.75, 1.0, 0.3598880},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "element " << k.element << " beta " << k.beta << " k " << k.kappa);
        const double ratio = CriticalPressureRatio(k.element, k.beta, k.kappa);
        EXPECT_NEAR(ratio, k.ratio, 1e-7);
        // The widest unchoked throat at that ratio is the throat itself.
        if (k.beta > 0 && ratio > 0) {
            EXPECT_NEAR(WidestUnchokedBeta(k.element, ratio, k.kappa), k.beta, 1e-9);
        }
    }
    EXPECT_EQ(WidestUnchokedBeta(fekNozzle, 0.5, 1.4), 0.0);   // below every throat's ratio
    EXPECT_EQ(WidestUnchokedBeta(fekOrifice, 0.5, 1.4), 1.0);  // no orifice chokes there
    EXPECT_EQ(WidestUnchokedBeta(fekOrifice, -0.2, 1.4), 0.0); // a downstream pressure below zero
}

// Properties at the downstream tap make the orifice's Y rise with the differential, so the
// pressure-drop passes alternate about the root; fed a single-precision differential they came to
// alternate between two neighbouring singles, 0.02 in of water apart, and never met the 1e-7
// test. Reference: 2877.4643 in of water, the root of the published equations (python3-fluids,
// calculators/tests/flowmeter_sweep_reference.py); the flow constant 358.9268, 4.2e-6 above the
// equation with 27.73 in of water per psi, puts the sizer's 7e-6 below it.
TEST(FlowMeterEngine, AlternatingPressureDropPassesSettle) {
    SizerInputTexts t = ReferenceTexts();
    t.pipeId = {"22.5354", "inches"};
    t.throat = {"20.7953", "inches"};
    t.density = {"0.312477", "kg/m3"};
    t.viscosity = {"0.0000138714", "Pa-sec"};
    t.massFlow = {"562804", "kg/hr"};
    t.pressure = {"115.021", "psia"};
    t.specificHeatRatio = "1.378";
    SizerSelections s = Meter(fekOrifice, tcCornerTaps);
    s.gas = s.gasExpansion = true;
    s.reference = prDownstream;
    const SizerRunResult r = SolveElementPressureDrop(Working(t, saPressureDrop), s, kUnits);
    ASSERT_EQ(r.status, SizerRunStatus::Results);
    EXPECT_NEAR(r.differential / 2877.464266, 1, 1e-5);
}

// The nozzle of TurningNozzleTexts: the thermal factor's 1 / (1 - b^4) term turns the throats'
// flow down before b = 1 (Fa = 0 at b 0.9966), so that their flow peaks, at b 0.98982, and a
// throat beyond the turn passes none. The differential, 0.058 psi at 89.803 psia, chokes only
// throats within 1e-7 of the pipe. Reference: the published equations (calculators/tests/
// flowmeter_sweep_reference.py, which finds the largest flow by a scan refined with scipy's
// bounded search).
// The number a refusal quotes after `prefix`.
double QuotedAfter(const QString& text, const QString& prefix) {
    EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
    QString number = text.mid(prefix.size()).section(u' ', 0, 0);
    while (!number.isEmpty() && !number.back().isDigit()) number.chop(1);
    return number.remove(u',').toDouble();
}

TEST(FlowMeterEngine, AThroatBelowTheThermalTurnIsSizedAndAFlowAboveItRefused) {
    // 1,377.63 lbm/hr: beta 0.898116, with the thermal factor's warning. The build before quoted
    // the flow of the widest unchoked throat, -954,674,936 lbm/hr, as the critical flow.
    const SizerRunResult sized = SizeThroat(Working(TurningNozzleTexts("1377.63")), TurningNozzle(), kUnits);
    ASSERT_EQ(sized.status, SizerRunStatus::Results) << sized.messages.value(0).text.toStdString();
    EXPECT_NEAR(sized.beta, 0.898115693, 3e-6);
    EXPECT_NEAR(sized.thermalFactor, 0.9793877, 2e-6);
    EXPECT_NEAR(sized.expansionFactor, 0.9987309, 2e-6);
    ASSERT_EQ(sized.messages.size(), 1);
    EXPECT_TRUE(sized.messages[0].text.startsWith("Fa is outside of the normal range of values."));
    // 4,000 lbm/hr lies above the largest flow of any throat, 3,397.35 lbm/hr at b 0.98982 (C at
    // this design flow's Reynolds number).
    const SizerRunResult refused = SizeThroat(Working(TurningNozzleTexts("4000")), TurningNozzle(), kUnits);
    ASSERT_EQ(refused.status, SizerRunStatus::Refused);
    ASSERT_EQ(refused.messages.size(), 1);
    const QString& text = refused.messages[0].text;
    EXPECT_NEAR(QuotedAfter(text, "The flow exceeds the largest flow of any throat at this differential, "), 3397.35,
                0.06);  // the flow constant 358.9268 lies 4.2e-6 above the equation's
    EXPECT_TRUE(text.endsWith(" lbm/hr (the thermal-expansion factor falls as the throat widens).  Please check your "
                              "input variables"))
        << text.toStdString();
    EXPECT_EQ(refused.messages[0].title, "ZID - Error");
}

TEST(FlowMeterEngine, AGivenThroatBeyondTheThermalTurnIsRefused) {
    // A 2.69857 in throat (b 0.998) has Fa -0.708478; one of 2.69 in (b 0.99483) Fa 0.347210. The
    // build before showed a negative flow and a differential of the negative factor.
    const QString prefix = "The thermal-expansion factor of the throat is not positive, Fa = ";
    for (const SizerAnalysis analysis : {saPressureDrop, saFlowRate}) {
        SCOPED_TRACE(::testing::Message() << "analysis " << analysis);
        SizerInputTexts t = TurningNozzleTexts("1000");
        t.throat = {"2.69857", "inches"};
        auto run = [&] {
            const SizerWorkingInputs in = Working(t, analysis);
            return analysis == saFlowRate ? SolveElementFlowRate(in, TurningNozzle(), kUnits)
                                          : SolveElementPressureDrop(in, TurningNozzle(), kUnits);
        };
        const SizerRunResult beyond = run();
        ASSERT_EQ(beyond.status, SizerRunStatus::Refused);
        ASSERT_EQ(beyond.messages.size(), 1);
        EXPECT_NEAR(QuotedAfter(beyond.messages[0].text, prefix), -0.708478, 2e-4);  // single-precision beta
        EXPECT_TRUE(beyond.messages[0].text.endsWith(".  Please check your input variables"));
        t.throat = {"2.69", "inches"};
        const SizerRunResult within = run();
        ASSERT_EQ(within.status, SizerRunStatus::Results);
        EXPECT_NEAR(within.thermalFactor, 0.347210, 2e-5);
    }
}

TEST(FlowMeterEngine, PassesNearTheThermalTurnKeepToItsRisingSide) {
    // A radius-tap orifice whose throat lies just below the turn (b 0.9977421, C 4.724411, Fa
    // 0.528743): the passes from C 0.59 overshoot the turn, and the build before wandered beyond
    // it until "Loop did not Converge".
    SizerInputTexts t = ReferenceTexts();
    t.pipeId = {"19.8411", "cm"};
    t.density = {"1104.12", "kg/m3"};
    t.viscosity = {"0.171535", "lbm/hr-ft"};
    t.volumeFlow = {"12976", "m3/hr"};
    t.differential = {"43.844", "in. H2O std."};
    t.temperature = {"1078.2", "deg. R"};
    t.elementCoefTE = {"0.00001069", "mm/mm/deg. C"};
    t.pipeCoefTE = {"0.00001781", "mm/mm/deg. K"};
    SizerWorkingInputs in;
    ConvertSizerInputs(t, 2, saThroatID, in);
    SizerSelections s = Meter(fekOrifice, tcRadiusTaps);
    s.thermalExpansion = true;
    const SizerRunResult r = SizeThroat(in, s, kUnits);
    ASSERT_EQ(r.status, SizerRunStatus::Results) << r.messages.value(0).text.toStdString();
    EXPECT_NEAR(r.beta, 0.9977421186, 1e-7);
    EXPECT_NEAR(r.dischargeCoefficient, 4.724411, 2e-4);
    EXPECT_NEAR(r.thermalFactor, 0.528743, 2e-5);
}

TEST(FlowMeterEngine, ThroatsThatPassNoFlowAreRefused) {
    // A nozzle at a pipe Reynolds number of 10.53: C = 0.9975 - 0.00653 (10^6 b / ReD)^0.5 is
    // -0.425661, and no differential passes the flow (the build before solved it with K^2).
    SizerInputTexts t = ReferenceTexts();
    t.pipeId = {"1", "inches"};
    t.throat = {"0.5", "inches"};
    t.density = {"62.4", "lbm/ft3"};
    t.viscosity = {"0.6", "centipoise"};
    t.massFlow = {"1", "lbm/hr"};
    const SizerRunResult dp = SolveElementPressureDrop(Working(t, saPressureDrop), Meter(fekNozzle, tcWallTaps), kUnits);
    ASSERT_EQ(dp.status, SizerRunStatus::Refused);
    ASSERT_EQ(dp.messages.size(), 1);
    EXPECT_NEAR(QuotedAfter(dp.messages[0].text, "The discharge coefficient of the throat is not positive, C = "),
                -0.425661, 2e-6);
    EXPECT_TRUE(dp.messages[0].text.endsWith(": the pipe Reynolds number lies below the element's range.  Please check "
                                             "your input variables"));
    // 10^12 lbm/hr through a 4 in venturi at 1 psid needs b within 1e-17 of 1: the build before
    // showed a throat of beta 1.000000.
    t.pipeId = {"4", "inches"};
    t.massFlow = {"1000000000000", "lbm/hr"};
    t.differential = {"1", "psid"};
    const SizerRunResult wide = SizeThroat(Working(t), Meter(fekVenturi, tcMachinedConvergent), kUnits);
    ASSERT_EQ(wide.status, SizerRunStatus::Refused);
    ASSERT_EQ(wide.messages.size(), 1);
    EXPECT_EQ(wide.messages[0].text, "The flow needs a throat as wide as the pipe.  Please check your input variables");
}

TEST(FlowMeterEngine, ANozzleThroatWhoseCoefficientFallsToZeroIsNoAnswer) {
    // At a pipe Reynolds number of 35.08 the nozzle's C = 0.9975 - 0.00653 (10^6 b / ReD)^0.5 is
    // positive only below b 0.818629, and the throats' flow there peaks at 19.48044 lbm/hr (b
    // 0.5425668, python3-fluids' flow_meter_discharge maximised by scipy); at 1.853 below b 0.0432409,
    // peaking at 0.3112873 lbm/hr. The build before squared C away and showed b 0.997324 with C
    // -0.103503, and C -2.624841. At 5 psid the same flow is sized on the rising side: b 0.3469494.
    struct {
        const char *pipe, *density, *viscosity, *flow, *differential;
        double largest, beta, c;
    } cases[] = {
        {"0.517346", "50.7317", "118.348", "340.087", "0.0089602", 19.48044, 0, 0},
        {"0.979132", "65.3003", "6400.81", "1838.79", "0.0193597", 0.3112873, 0, 0},
        {"0.517346", "50.7317", "118.348", "340.087", "5", 0, 0.3469494, 0.348115},
    };
    const char* prefix = "The flow exceeds the largest flow of any throat at this Reynolds number, ";
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "pipe " << k.pipe << " in, " << k.differential << " psid");
        SizerInputTexts t = ReferenceTexts();
        t.pipeId = {k.pipe, "inches"};
        t.density = {k.density, "lbm/ft3"};
        t.viscosity = {k.viscosity, "centipoise"};
        t.massFlow = {k.flow, "lbm/hr"};
        t.differential = {k.differential, "psid"};
        const SizerRunResult r = SizeThroat(Working(t), Meter(fekNozzle, tcWallTaps), kUnits);
        if (k.largest > 0) {
            ASSERT_EQ(r.status, SizerRunStatus::Refused);
            ASSERT_EQ(r.messages.size(), 1);
            EXPECT_NEAR(QuotedAfter(r.messages[0].text, prefix) / k.largest, 1, 1e-4) << r.messages[0].text.toStdString();
            EXPECT_TRUE(r.messages[0].text.endsWith(" lbm/hr (the discharge coefficient falls to zero as the throat "
                                                    "widens).  Please check your input variables"));
        } else {
            ASSERT_EQ(r.status, SizerRunStatus::Results) << r.messages.value(0).text.toStdString();
            EXPECT_NEAR(r.beta, k.beta, 1e-6);
            EXPECT_NEAR(r.dischargeCoefficient, k.c, 2e-6);
        }
    }
    // The throat where C falls to 0: the nozzle's closed form, and an orifice's in a pipe below
    // 0.082 in, where the flange taps' 0.0337 b^3 / D outweighs the rest of Stolz's C (0.03 in at
    // ReD 1e6: b 0.817121138, scipy's root of the published equation).
    EXPECT_NEAR(DischargeCoefficientZero(Meter(fekNozzle, tcWallTaps), 35.08227, 0.517346f), 0.818629, 1e-6);
    EXPECT_NEAR(DischargeCoefficientZero(Meter(fekOrifice, tcFlangeTaps), 1e6, 0.03f), 0.817121138, 1e-6);
    EXPECT_EQ(DischargeCoefficientZero(Meter(fekOrifice, tcFlangeTaps), 1e6, 0.5f), 1.0);
    EXPECT_EQ(DischargeCoefficientZero(Meter(fekVenturi, tcMachinedConvergent), 1, 0.03f), 1.0);
}

class FlowMeterCurve : public ::testing::Test {
protected:
    FlowCurveResult Curve(int points) {
        return ComputeFlowCurve({0.731523, 4.436687, points}, Working(ReferenceTexts()), Meter(fekOrifice, tcRadiusTaps));
    }
};

TEST_F(FlowMeterCurve, TenPointsOfTheRadiusTapOrifice) {
    const FlowCurveResult r = Curve(10);
    ASSERT_EQ(r.status, FlowCurveStatus::Done);
    ASSERT_EQ(r.points.size(), 10u);
    const FlowCurveTable t = BuildFlowCurveTable(r.points, 1, 62.37, {"psid", "lbm/hr", "ft3/sec"});
    ASSERT_EQ(t.rows.size(), 10);
    EXPECT_EQ(t.rows[4], (QStringList{"5", "1.00", "212,486.61", t.rows[4][3], "0.610921", "0.44", "1.000000",
                                      "1.000000", "1"}));
    EXPECT_EQ(t.rows[9][2], "299,999.42");
    EXPECT_EQ(t.headers[2], "qm\r\n (lbm/hr)");
    ASSERT_EQ(t.graphPoints.size(), 11);
    EXPECT_EQ(t.graphPoints[0], QPointF(0, 0));
    EXPECT_NEAR(t.graphPoints[10].y(), 299999.42, 0.005);
}

TEST_F(FlowMeterCurve, PointCountsBeyondTheTablesFailWithoutPoints) {
    EXPECT_EQ(Curve(110).points.size(), 110u);
    struct {
        int count;
        const char* message;
    } cases[] = {{111, "Error Number  9 Subscript out of range"}, {0, "Error Number  11 Division by zero"}};
    for (const auto& k : cases) {
        const FlowCurveResult r = Curve(k.count);
        EXPECT_EQ(r.status, FlowCurveStatus::Failed);
        EXPECT_TRUE(r.points.empty());
        ASSERT_EQ(r.messages.size(), 1);
        EXPECT_EQ(r.messages[0].text, k.message);
    }
}

}  // namespace
}  // namespace kaw::calculators

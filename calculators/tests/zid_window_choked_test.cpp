// A gas through the sizer, typed in as a person types it, with a throat that chokes: every
// element and unknown shows exactly one message, which names the critical flow or differential,
// and no result. Critical values from the published equations with python3-fluids
// (calculators/tests/flowmeter_sweep_reference.py): nozzle_expansibility and
// orifice_expansibility_1989 searched for their largest flow over P2/P1.
#include "calculators/tests/ZidWindowFixture.h"

#include "platform/Grid.h"
#include "platform/testing/Clicks.h"

#include <QCheckBox>

namespace kaw::calculators::testing {
namespace {

using platform::Icon;

class ZidChokedGas : public ZidWindow {
protected:
    // A 4 in pipe, 0.5 lbm/ft3 and 0.018 cP at 100 psia upstream, k 1.4, the gas factor on.
    void enterGas(const char* element, const char* analysis) {
        menu(analysis);
        choose("FlowElementType", element);
        choose("FluidTypeOptions", "Gas");
        platform::testing::ClickIndicator(child<QCheckBox>("GECheck"));
        ASSERT_TRUE(child<QCheckBox>("GECheck")->isChecked());
        type("TXT_PipeID", "4");
        choose("PipeIDUnits", "inches");
        type("TXT_Density", "0.5");
        choose("DensityUnits", "lbm/ft3");
        type("TXT_Viscosity", "0.018");
        choose("ViscosityUnits", "centipoise");
        type("TXT_Pressure", "100");
        choose("PressureUnits", "psia");
        type("TXT_SpecificHeatRatio", "1.4");
        choose("MaxFlowUnits", "lbm/hr");
        choose("MaxDPUnits", "psid");
        choose("MassFlowOutUnits", "lbm/hr");
    }
};

TEST_F(ZidChokedGas, EachUnknownShowsOneMessageNamingTheCriticalValue) {
    const struct {
        const char* element;
        const char* analysis;
        const char *throat, *flow, *differential;  // inches, lbm/hr, psid; nullptr: the unknown
        const char* message;
    } cases[] = {
        // The design flows lie above the critical flows 26,079 (nozzle), 26,088 (venturi) and
        // 23,030 lbm/hr (orifice, its largest flow at P2 = 0) of a 2 in throat at 100 psia.
        {"Nozzle (Long Radius)", "MNU_AnalysisPressureDrop", "2", "30000", nullptr,
         "The flow exceeds the critical (choked) flow of the throat, 26,079 lbm/hr.  Please check your input variables"},
        {"Venturi (Classical)", "MNU_AnalysisPressureDrop", "2", "80000", nullptr,
         "The flow exceeds the critical (choked) flow of the throat, 26,088 lbm/hr.  Please check your input variables"},
        {"Orifice (Thin, Concentric)", "MNU_AnalysisPressureDrop", "2", "80000", nullptr,
         "The flow exceeds the critical (choked) flow of the throat, 23,030 lbm/hr.  Please check your input variables"},
        // 60 psid at 100 psia lies below the critical ratio 0.536266 of beta 0.5.
        {"Nozzle (Long Radius)", "MNU_AnalysisFlowRate", "2", nullptr, "60",
         "The differential exceeds the critical (choked) differential of the throat, 46.373 psid; the throat "
         "passes at most 26,073 lbm/hr.  Please check your input variables"},
        // 60 psid chokes every throat (0.528282 as beta -> 0); at 45 psid the widest unchoked
        // throat passes 42,840 lbm/hr.
        {"Nozzle (Long Radius)", "MNU_AnalysisThroat", nullptr, "30000", "60",
         "The differential exceeds the critical (choked) differential of the throat, 47.172 psid.  Please check "
         "your input variables"},
        {"Nozzle (Long Radius)", "MNU_AnalysisThroat", nullptr, "60000", "45",
         "The flow exceeds the critical (choked) flow of the throat, 42,840 lbm/hr.  Please check your input "
         "variables"},
        {"Nozzle (Long Radius)", "MNU_AnalysisPressureDrop", "4", "20000", nullptr, "Throat ID must be less than Pipe ID"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.element << " " << k.analysis << " " << k.message);
        enterGas(k.element, k.analysis);
        if (k.throat) {
            type("TXT_dInput", k.throat);
            choose("dInputUnits", "inches");
        }
        if (k.flow) type("TXT_MaxFlow", k.flow);
        if (k.differential) type("TXT_MaxDP", k.differential);
        messages.clear();
        click("CalcBoreButton");
        ASSERT_EQ(messages.count(), 1) << messages.last().text.toStdString();
        EXPECT_EQ(messages.last().text, k.message);
        EXPECT_EQ(messages.last().title, "ZID - Error");
        EXPECT_TRUE(caption("BetaReturn").isEmpty());
        EXPECT_TRUE(caption("YReturn").isEmpty());
        EXPECT_FALSE(child<QPushButton>("CurveButton")->isEnabled());
        menu("MNU_EditClear");
    }
}

TEST_F(ZidChokedGas, ANearlyChokedThroatAndItsCurveShowNoMessage) {
    // 40 psid at 100 psia: the ratio 0.6 leaves the 40,000 lbm/hr throat (beta 0.6156404, Y
    // 0.7259334) unchoked, and every point of its curve lies at a smaller differential.
    enterGas("Nozzle (Long Radius)", "MNU_AnalysisThroat");
    type("TXT_MaxFlow", "40000");
    type("TXT_MaxDP", "40");
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    // Within the flow constant 358.9268, 4.2e-6 above the equation's with 27.73 in of water per psi.
    EXPECT_NEAR(caption("BetaReturn").toDouble(), 0.6156404, 3e-6);
    EXPECT_NEAR(caption("YReturn").toDouble(), 0.7259334, 3e-6);
    click("CurveButton");
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    ASSERT_TRUE(FlowGridForm());
    EXPECT_EQ(FlowGridForm()->FlowCurveGrid()->Rows(), 31);
}

// The nozzle: a gas at 858.09 deg. F in a pipe that expands more than the element, at a
// differential of 0.058 psi against 89.803 psia. The thermal factor turns the throats' flow down
// before b = 1, so the widest unchoked throat (within 1e-7 of the pipe) passes a negative flow,
// which the build before quoted as the critical flow ("-954,674,936 lbm/hr") for a flow that an
// unchoked throat carries: b 0.898116, Fa 0.979388, Y 0.998731 by the published equations
// (calculators/tests/flowmeter_sweep_reference.py).
TEST_F(ZidChokedGas, AThroatBelowTheThermalTurnIsSizedNotRefusedAsChoked) {
    enterGas("Nozzle (Long Radius)", "MNU_AnalysisThroat");
    type("TXT_PipeID", "2.70398");
    type("TXT_Density", "0.100826");
    choose("ViscosityUnits", "lbf-s/ft2");
    type("TXT_Viscosity", "0.00000080862");
    type("TXT_Pressure", "89.803");
    type("TXT_SpecificHeatRatio", "1.3293");
    platform::testing::ClickIndicator(child<QCheckBox>("TECheck"));
    ASSERT_TRUE(child<QCheckBox>("TECheck")->isChecked());
    choose("TempUnits", "deg. F");
    type("TXT_Temp", "858.09");
    choose("PipeCoefTEUnits", "in/in/deg. F");
    type("TXT_PipeCoefTE", "0.0000119503");
    choose("ElementCoefTEUnits", "in/in/deg. F");
    type("TXT_ElementCoefTE", "0.00000320619");
    choose("MaxDPUnits", "in. H2O std.");
    type("TXT_MaxDP", "1.60741");
    type("TXT_MaxFlow", "1377.63");
    messages.clear();
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 1) << messages.last().text.toStdString();
    EXPECT_EQ(messages.last().text,
              "Fa is outside of the normal range of values.  The output may be incorrect, Please check your input.");
    EXPECT_NEAR(caption("BetaReturn").toDouble(), 0.898116, 3e-6);
    EXPECT_NEAR(caption("FaReturn").toDouble(), 0.979388, 2e-6);
    EXPECT_NEAR(caption("YReturn").toDouble(), 0.998731, 2e-6);
    // 4,000 lbm/hr: above the largest flow of any throat, 3,397.35 lbm/hr at b 0.98982.
    type("TXT_MaxFlow", "4000");
    messages.clear();
    click("CalcBoreButton");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "The flow exceeds the largest flow of any throat at this differential, 3,397.4 "
                                    "lbm/hr (the thermal-expansion factor falls as the throat widens).  Please check "
                                    "your input variables");
    EXPECT_TRUE(caption("BetaReturn").isEmpty());
}

TEST_F(ZidChokedGas, AFactorThatFailsAtEveryPassShowsItsMessageOnce) {
    // k = 1 divides the adiabatic factor by zero at every pass and at every curve point: one
    // message for the run, then the result with Y = 1; one for the curve.
    enterGas("Nozzle (Long Radius)", "MNU_AnalysisThroat");
    type("TXT_SpecificHeatRatio", "1");
    type("TXT_MaxFlow", "20000");
    type("TXT_MaxDP", "10");
    click("CalcBoreButton");
    const QString failure =
        "There has been an error in the calculation of Y ( 11Division by zero).  Please check your input.";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, failure);
    EXPECT_EQ(caption("YReturn"), "1.000000");
    messages.clear();
    click("CurveButton");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, failure);
    EXPECT_TRUE(FlowGridForm());
}

}  // namespace
}  // namespace kaw::calculators::testing

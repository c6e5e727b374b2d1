// The five incompressible solutions on a water pipe, the mended geometry faults, the input readers.
#include "pipe/Solutions.h"
#include "pipe/tests/WaterPipe.h"

#include "pipe/Friction.h"
#include "pipe/tests/PipeTestSupport.h"
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::pipe;
namespace fl = kaw::fluids;

namespace {

constexpr double kGc = 32.17404;

double ExactColebrook(double re, double r) {
    double lo = 1, hi = 30;
    auto g = [&](double x) { return x + 2.0 * std::log10(r / 3.7 + 2.51 * x / re); };
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((g(mid) < 0) == (g(lo) < 0)) lo = mid; else hi = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 1 / (x * x);
}

// The number of a result line "  Label = 1.234 unit".
double LineValue(const QStringList& lines, const QString& label) {
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("  ") + label + QStringLiteral(" = "))) {
            const QString rest = l.mid(label.size() + 5);
            return rest.section(QLatin1Char(' '), 0, 0).toDouble();
        }
    ADD_FAILURE() << "no line " << label.toStdString();
    return 0;
}

using test::WaterPipe;

struct Water {
    double d = 2.067 / 12, l = 100, v = 5, rho = 62.37, mu = 1.12 * 6.7197e-4, eps = 0.0018 / 12;
    double Re() const { return rho * v * d / mu; }
    double DeltaPPsi() const { return ExactColebrook(Re(), eps / d) * l / d * rho * v * v / (2 * kGc) / 144.0; }
};

QStringList Calculate(const IPipeInputs& in) {
    SetUpCalculationPipe(in);
    QStringList lines;
    EXPECT_TRUE(SolveSelectedUnknown(in, lines));
    return lines;
}

class SolutionsTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetSystemData(); }
    // The system's viscosity model set to `code`, with the density of the water pipe.
    static fl::CViscosityModel& NonNewtonian(int code) {
        fl::SystemData.Density = 62.37f;
        fl::SystemData.DensityUnits = "lbm/ft3";
        fl::CViscosityModel& model = *fl::SystemData.ViscosityModel;
        model.SetViscosityModel(code);
        return model;
    }
    kaw::platform::testing::MessageRecorder messages_;
};

TEST_F(SolutionsTest, WaterPipeForEachUnknownRecoversTheInputs) {
    const Water water;
    const QStringList dpLines = Calculate(WaterPipe(kUnknownPressureDrop));
    const double dp = LineValue(dpLines, "Delta Pressure");
    EXPECT_NEAR(dp, water.DeltaPPsi(), 0.005 * water.DeltaPPsi());
    EXPECT_NEAR(LineValue(dpLines, "Delta Head"), dp * 144 / water.rho, 0.002 * dp * 144 / water.rho);
    const QString dpText = QString::number(dp, 'g', 8);

    PipeInputValues flow = WaterPipe(kUnknownFlow);
    flow.SetBox(PipeBox::DP, dpText).SetBox(PipeBox::Flow, "");
    const QStringList flowLines = Calculate(flow);
    EXPECT_NEAR(LineValue(flowLines, "Velocity"), 5.0, 0.005);
    EXPECT_NEAR(LineValue(flowLines, "Reynolds Number"), water.Re(), 0.002 * water.Re());

    PipeInputValues friction = WaterPipe(kUnknownFriction);
    friction.SetBox(PipeBox::DP, dpText);
    const QStringList frictionLines = Calculate(friction);
    EXPECT_NEAR(LineValue(frictionLines, "Friction Factor"), ExactColebrook(water.Re(), water.eps / water.d), 0.005 * 0.0226);
    EXPECT_NEAR(LineValue(frictionLines, "Absolute Roughness"), 0.0018, 0.0018 * 0.08);

    PipeInputValues diameter = WaterPipe(kUnknownDiameter);
    diameter.SetBox(PipeBox::DP, dpText);
    EXPECT_NEAR(LineValue(Calculate(diameter), "Diameter"), 2.067, 0.002 * 2.067);

    PipeInputValues length = WaterPipe(kUnknownLength);
    length.SetBox(PipeBox::DP, dpText);
    EXPECT_NEAR(LineValue(Calculate(length), "Length"), 100.0, 0.3);
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(SolutionsTest, HeadInputAndStraightPipeLength) {
    // 144 ft of a fluid of 1 lbm/ft3 is 1 psi.
    PipeInputValues in = WaterPipe(kUnknownLength);
    in.SetBox(PipeBox::Density, "1").SelectOption(PipeOption::DP, 0).SetBox(PipeBox::DP, "144").SetCombo(PipeCombo::DP, "feet");
    EXPECT_NEAR(InputPressureDrop(in), 1.0f, 1e-5);
    // Explicit friction factor and K = 0: L = dP / q x D / f.
    in.SetCombo(PipeCombo::RoughnessType, "Explicit Friction Factor", 4).SetBox(PipeBox::Roughness, "0.02");
    const double d = 2.067 / 12, q = 1.0 * 25 / (2 * kGc) / 144.0;
    EXPECT_NEAR(LineValue(Calculate(in), "Length"), 1.0 / q * d / 0.02, 0.5);  // printed as a whole number
}

TEST_F(SolutionsTest, AnnulusFrictionUsesTheTrueFlowArea) {
    // 2 in / 1 in annulus: hydraulic diameter 1 in, area 3 x that of a 1-inch circle.
    PipeInputValues in = WaterPipe(kUnknownPressureDrop);
    in.SetCombo(PipeCombo::Geometry, "Cylindrical Annulus", 1).SetBox(PipeBox::InnerDiameter, "1");
    in.SetBox(PipeBox::NonCylinder1, "2").SetCombo(PipeCombo::NonCylinder1, "inches");
    in.SetBox(PipeBox::NonCylinder2, "1").SetCombo(PipeCombo::NonCylinder2, "inches");
    in.SetCombo(PipeCombo::RoughnessType, "Hydraulically Smooth", 2);
    SetUpCalculationPipe(in);
    const double area = M_PI / 4 * 3 / 144.0, w = 5 * 62.37 * area, dh = 1 / 12.0, mu = 1.12 * 6.7197e-4;
    EXPECT_NEAR(PipeObject(1).Area(), area, 1e-6 * area);
    const double re = 62.37 * 5 * dh / mu;
    EXPECT_NEAR(ReynoldsNumber(PipeObject(1), w), re, 1e-4 * re);
    EXPECT_NEAR(FrictionFactor(PipeObject(1), w, 0), ExactColebrook(re, 0), 2e-3 * ExactColebrook(re, 0));
    QStringList lines;
    ASSERT_TRUE(SolveDeltaP(in, lines));
    const double dp = (ExactColebrook(re, 0) * 100 / dh) * 62.37 * 25 / (2 * kGc) / 144.0;
    EXPECT_NEAR(LineValue(lines, "Delta Pressure"), dp, 2e-3 * dp);
}

TEST_F(SolutionsTest, HelicalTubeGetsItsCurvatureCorrection) {
    PipeInputValues in = WaterPipe(kUnknownPressureDrop);
    SetUpCalculationPipe(in);
    const double w = PipeObject(1).OutputFlowPipe;
    const float straight = FrictionFactor(PipeObject(1), w, 0);
    in.SetCombo(PipeCombo::Geometry, "Helical Tube", 3).SetBox(PipeBox::NonCylinder1, "20.67").SetCombo(PipeCombo::NonCylinder1, "inches");
    SetUpCalculationPipe(in);
    EXPECT_NEAR(PipeObject(1).Coil_D_Ratio(), 0.1f, 1e-6);
    EXPECT_NEAR(FrictionFactor(PipeObject(1), w, 0), straight * std::pow(Water().Re() * 0.01, 0.05), 1e-3 * straight);
}

TEST_F(SolutionsTest, RelativeRoughnessFollowsTheTrialDiameter) {
    // Relative roughness 0.00087 of a 2.067-in pipe whose diameter box says 20 in: the roughness
    // must follow the solved diameter, not the box.
    const Water water;
    PipeInputValues in = WaterPipe(kUnknownDiameter);
    in.SetCombo(PipeCombo::RoughnessType, "Relative Roughness", 1).SetBox(PipeBox::Roughness, "0.00087");
    in.SetBox(PipeBox::InnerDiameter, "20").SelectOption(PipeOption::Flow, 1)
        .SetBox(PipeBox::Flow, QString::number(5 * M_PI / 4 * water.d * water.d, 'g', 9)).SetCombo(PipeCombo::FlowUnits, "ft3/sec");
    const double re = water.Re();
    const double dp = ExactColebrook(re, 0.00087) * water.l / water.d * water.rho * 25 / (2 * kGc) / 144.0;
    in.SetBox(PipeBox::DP, QString::number(dp, 'g', 9));
    EXPECT_NEAR(LineValue(Calculate(in), "Diameter"), 2.067, 0.003 * 2.067);
    EXPECT_NEAR(PipeObject(1).eps(), 0.00087 * PipeObject(1).IDFeet(), 1e-8);
}

TEST_F(SolutionsTest, PaperStockCorrectionIsTakenAtTheIterationFlow) {
    // Brecht & Heller stock with the fittings correction: solving for the flow with an empty flow
    // box must give the flow whose pressure drop was typed.
    fl::SystemData.NonNewtonianCorrections = 1;
    auto& model = *fl::SystemData.ViscosityModel;
    model.SetViscosityModel(fl::kPaperStockBrechtHeller);
    model.SetViscosityConstant(1, 2.0f);
    // A 4-inch line at 11 ft/s (about 60 lbm/s, near the iteration's 62 lbm/s start).
    PipeInputValues forward = WaterPipe(kUnknownPressureDrop);
    forward.SetBox(PipeBox::TotalLosses, "20").SetBox(PipeBox::InnerDiameter, "4.026").SetBox(PipeBox::Flow, "11");
    const double dp = LineValue(Calculate(forward), "Delta Pressure");
    PipeInputValues back = forward;
    back.SelectOption(PipeOption::Unknowns, kUnknownFlow).SetBox(PipeBox::Flow, "").SetBox(PipeBox::DP, QString::number(dp, 'g', 9));
    EXPECT_NEAR(LineValue(Calculate(back), "Velocity"), 11.0, 0.02);
}

TEST_F(SolutionsTest, AFlowIsFoundWhereOneExistsAndTheMessageShownWhereNone) {
    // A power-law index near 0 makes the iteration contract by (2 - n) / 2 per pass, far too slowly
    // for its 25 passes: the search finds the flow, whose pressure drop is the one given.
    auto& model = NonNewtonian(fl::kPowerLaw);
    model.KPowerLawSolver = 0.5f;
    model.nPowerLawSolver = 0.02f;
    PipeInputValues in = WaterPipe(kUnknownFlow);
    in.SetBox(PipeBox::DP, "2");
    const double v = LineValue(Calculate(in), "Velocity");
    PipeInputValues forward = WaterPipe(kUnknownPressureDrop);
    forward.SetBox(PipeBox::Flow, QString::number(v, 'g', 9));
    EXPECT_NEAR(LineValue(Calculate(forward), "Delta Pressure"), 2.0, 2e-3);
    EXPECT_EQ(messages_.count(), 0);

    // A Bingham plastic (Rc 20 cP, Sy 10 Pa) needs 16 Sy L / (3 D) = 4.49 psid to move at all:
    // 2 psid gives no flow.
    model.SetViscosityModel(fl::kBinghamPlastic);
    model.RcBinghamSolver = 0.0134394f;
    model.SyBinghamSolver = 6.71969f;
    SetUpCalculationPipe(in);
    QStringList lines;
    EXPECT_FALSE(SolveFlowRate(in, lines));
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_EQ(messages_.count(), 1);
    EXPECT_EQ(messages_.last().text, "Could not converge on a flow rate.");
    EXPECT_EQ(messages_.last().title, kaw::shell::GLOBAL.MessageTitle);
    EXPECT_EQ(messages_.last().icon, kaw::platform::Icon::Information);
}

TEST_F(SolutionsTest, TheFrictionUnknownReadsNoValueOfTheFrictionModel) {
    // Hazen-Williams with its C box empty, as the window allows when the friction is the unknown:
    // the friction factor of the pressure drop, whether or not the fittings' correction is on.
    const Water water;
    const QString dp = QString::number(water.DeltaPPsi(), 'g', 9);
    for (const int16_t corrections : {0, 1}) {
        SCOPED_TRACE(corrections);
        fl::SystemData.NonNewtonianCorrections = corrections;
        PipeInputValues in = WaterPipe(kUnknownFriction);
        in.SetCombo(PipeCombo::RoughnessType, "Hazen-Williams Factor", 3).SetBox(PipeBox::Roughness, "").SetBox(PipeBox::DP, dp);
        const QStringList lines = Calculate(in);
        EXPECT_NEAR(LineValue(lines, "Friction Factor"), ExactColebrook(water.Re(), water.eps / water.d), 0.005 * 0.0226);
        EXPECT_FALSE(lines.join('|').contains("Friction Model")) << lines.join('|').toStdString();
    }
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(SolutionsTest, TheFlowIsTheLowestOfTheFlowsThatGiveThePressureDrop) {
    // A Bingham plastic (Rc 20 cP, Sy 50 Pa, He 3.4E5) in 100 ft of 2-inch pipe: its loss rises to
    // 24.90 psid at the lower transition bound (3.39 ft/s), falls along the transition line to 23.65
    // psid at 3.82 ft/s and rises again, so that 24.3 psid is the drop of 3.078, 3.687 and 5.901 ft/s
    // (the reference laws of pipe_sweep_reference.py, solved in double precision). A fluid starting
    // from rest reaches the lowest; the iteration from 62 lbm/s does not settle within its passes.
    auto& model = NonNewtonian(fl::kBinghamPlastic);
    model.RcBinghamSolver = 0.0134394f;
    model.SyBinghamSolver = 33.5979f;
    PipeInputValues in = WaterPipe(kUnknownFlow);
    in.SetCombo(PipeCombo::RoughnessType, "Hydraulically Smooth", 2).SetBox(PipeBox::Roughness, "").SetBox(PipeBox::DP, "24.3");
    EXPECT_NEAR(LineValue(Calculate(in), "Velocity"), 3.078, 0.001);
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(SolutionsTest, EmptyDivisorsAreRunTimeErrors) {
    PipeInputValues in = WaterPipe(kUnknownLength);
    in.SetBox(PipeBox::DP, "1").SetBox(PipeBox::Density, "");
    SetUpCalculationPipe(in);
    QStringList lines;
    EXPECT_THROW(SolveLength(in, lines), kaw::RunTimeError);
    in = WaterPipe(kUnknownFlow);
    in.SetBox(PipeBox::DP, "");  // no pressure drop: no flow, and a zero flow divides
    SetUpCalculationPipe(in);
    EXPECT_THROW(SolveFlowRate(in, lines), kaw::RunTimeError);
    // Fittings that take more than the pressure drop: negative friction factor, no root.
    in = WaterPipe(kUnknownFriction);
    in.SetBox(PipeBox::DP, "0.1").SetBox(PipeBox::TotalLosses, "100");
    SetUpCalculationPipe(in);
    EXPECT_THROW(SolveFriction(in, lines), kaw::RunTimeError);
}

TEST_F(SolutionsTest, ListItemQuantity) {
    const QStringList items = {"Gate valve\t0.15\t3", "no tab", "\t7", "  Elbow\t0.5\t 2  "};
    EXPECT_EQ(ListItemQuantity(items, 0), 3);
    EXPECT_EQ(ListItemQuantity(items, 1), 0);
    EXPECT_EQ(ListItemQuantity(items, 2), 0);
    EXPECT_EQ(ListItemQuantity(items, 3), 2);
    EXPECT_EQ(ListItemQuantity(items, -1), 0);
}

}  // namespace

TEST_F(SolutionsTest, ALowestFlowOnAHumpNarrowerThanTheSearchStepIsFound) {
    // The Bingham plastic of the report (density 62.27849 lbm/ft3, rigidity 0.6757005 cP, yield
    // stress 0.02569686 Pa, He 1.05E6) in 59403.2 in of smooth 0.13682426 m pipe: its loss rises
    // along the transition line from 0.2221 psid at the lower bound (0.0373 ft/s) to 0.23498 psid at
    // 0.0436 ft/s and falls to the laminar law's 0.2242 psid, which reaches the drop again only at
    // 0.20468 ft/s. 0.4783999 in. Hg is the drop of 0.0433588 ft/s: the flows that reach it span
    // 1.7 %, less than a step of the search, and both steps either side stay below it.
    auto& model = NonNewtonian(fl::kBinghamPlastic);
    fl::SystemData.Density = 62.27849f;
    model.SetViscosityConstantUnits(1, "centipoise");
    model.SetViscosityConstantUnits(2, "Pascals");
    model.SetViscosityConstant(1, 0.6757005f);
    model.SetViscosityConstant(2, 0.02569686f);
    PipeInputValues in = WaterPipe(kUnknownFlow);
    in.SetCombo(PipeCombo::RoughnessType, "Hydraulically Smooth", 2).SetBox(PipeBox::Roughness, "");
    in.SetBox(PipeBox::DP, "0.4783999").SetCombo(PipeCombo::DP, "in. Hg");
    in.SetBox(PipeBox::InnerDiameter, "0.13682426").SetCombo(PipeCombo::InnerDiameter, "meters");
    in.SetBox(PipeBox::Length, "59403.2").SetCombo(PipeCombo::Length, "inches");
    in.SetBox(PipeBox::Density, "62.27849").SetBox(PipeBox::Viscosity, "0.6757005");
    in.SetOutputUnits(PipeOutputUnit::VolFlow, "cm3/hr");
    const QStringList lines = Calculate(in);
    EXPECT_NEAR(LineValue(lines, "Velocity"), 0.04336, 0.00003) << lines.join('\n').toStdString();
    // 0.0433588 ft/s through 0.15827 ft2 is 7.0e5 cm3/hr.
    EXPECT_NEAR(LineValue(lines, "Vol. Flow Rate"), 0.0433588 * 0.15827 * 3600 * 28316.85, 0.001 * 7.0e5);
    EXPECT_EQ(messages_.count(), 0);
}

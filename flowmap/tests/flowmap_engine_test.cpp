// The flow-regime map's engine against independent references: the friction law's closed forms,
// superficial velocities by hand, the horizontal map against the Taitel-Dukler classification of
// python3-fluids and the vertical map against the closed forms of its transitions for saturated
// water and steam (IAPWS-95 properties from python3-iapws).
#include "core/RunTimeError.h"
#include "flowmap/FlowMapFriction.h"
#include "flowmap/FlowMapModel.h"
#include "flowmap/HorizontalMap.h"
#include "flowmap/VerticalMap.h"
#include "flowmap/tests/FlowMapCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kaw::flowmap {
namespace {

using testing::AirWater;
using testing::SteamWater;

TEST(FlowMapFriction, LaminarBelowTheJointAndContinuousAtBothJoints) {
    EXPECT_FLOAT_EQ(FlowMapFrictionFactor(100), 0.64f);
    EXPECT_FLOAT_EQ(FlowMapFrictionFactor(528.22f), 64 / 528.22f);
    // The polynomial meets the laminar law at 528.22 and the turbulent law at 2675.
    for (float joint : {528.22f, 2675.0f}) {
        const float below = FlowMapFrictionFactor(std::nextafter(joint, 0.0f));
        const float above = FlowMapFrictionFactor(joint * 1.0001f);
        EXPECT_NEAR(above / below, 1.0, 1e-3) << joint;
    }
    // Published values of the fit: 0.036727 at Re 2675, 0.025933 at 10000.
    EXPECT_NEAR(FlowMapFrictionFactor(2675), 0.036727, 5e-6);
    EXPECT_NEAR(FlowMapFrictionFactor(10000), 0.025933, 5e-6);
}

TEST(FlowMapFriction, FailuresRaiseRunTimeErrors) {
    EXPECT_THROW(FlowMapFrictionFactor(0), RunTimeError);
    EXPECT_THROW(FlowMapReynoldsNumber(1, 1, 1, 0), RunTimeError);
    EXPECT_THROW(FlowMapReynoldsNumber(1e20f, 1e20f, 1e20f, 1), RunTimeError);  // beyond single precision
    EXPECT_THROW(StratifiedBoundaryFroude(-1), RunTimeError);
    EXPECT_DOUBLE_EQ(StratifiedBoundaryFroude(1), 1 / 3.45);
}

TEST(FlowMapFriction, MartinelliVelocitiesReproduceTheirGradients) {
    // The liquid velocity whose own gradient is X^2 G, and the gas velocity whose gradient is G / X^2,
    // within the iterations' 1 % test.
    const float d = 0.1f, rho = 998, mu = 1e-3f;
    const double g = 50;  // Pa/m
    const double x = 2;
    const float vl = LiquidVelocityForMartinelli(x, d, rho, g, mu);
    EXPECT_NEAR(FrictionPressureGradient(FlowMapReynoldsNumber(d, vl, rho, mu), rho, vl, d) / (x * x * g), 1, 0.03);
    const float vg = GasVelocityForMartinelli(x, d, 1.2f, g, 1.8e-5f);
    EXPECT_NEAR(FrictionPressureGradient(FlowMapReynoldsNumber(d, vg, 1.2f, 1.8e-5f), 1.2f, vg, d) * x * x / g, 1, 0.03);
}

TEST(FlowMapConversion, FlowPointsBecomeSuperficialVelocitiesInThePlotUnit) {
    FlowMapData data;
    FlowMapInputs in = AirWater(MapType::Horizontal, "meters/sec");
    in.gasFlowType = FlowType::Mass;
    in.gasFlowUnit = "kg/sec";
    in.gasCells[1] = "0.01";
    in.liquidCells[1] = "";
    in.liquidFlowType = FlowType::Volumetric;
    in.liquidFlowUnit = "m3/sec";
    in.gasCells[3] = "0.02";
    in.liquidCells[3] = "0.001";
    data.points.gas[2] = 7;  // an emptied row loses its earlier point
    data.points.liquid[2] = 7;
    ASSERT_EQ(ConvertInputsToWorkingUnits(in, data).outcome, ConversionOutcome::Converted);
    const double area = M_PI * 0.1 * 0.1 / 4;
    EXPECT_NEAR(data.points.gas[1], 0.01 / (1.2 * area), 2e-4);  // 1.0610 m/s
    EXPECT_NEAR(data.points.gas[1], 1.0610, 1e-4);
    EXPECT_EQ(data.points.liquid[1], 0);
    EXPECT_NEAR(data.points.gas[3], 0.02 / (1.2 * area), 4e-4);
    EXPECT_NEAR(data.points.liquid[3], 0.001 / area, 1e-4);
    EXPECT_EQ(data.points.gas[2], 0);
    EXPECT_EQ(data.points.liquid[2], 0);
}

TEST(FlowMapConversion, ChecksOfTheChosenMap) {
    FlowMapData data;
    FlowMapInputs in = AirWater(MapType::Horizontal, "feet/sec");
    EXPECT_EQ(ConvertInputsToWorkingUnits(in, data).outcome, ConversionOutcome::Converted);  // length and sigma unused
    in.mapType = MapType::VerticalUpward;
    EXPECT_EQ(ConvertInputsToWorkingUnits(in, data).message, "All values must be greater than 0.");
    in.mapType = MapType::Horizontal;
    in.vaporDensity.text = "998";
    EXPECT_EQ(ConvertInputsToWorkingUnits(in, data).message, "The liquid density must be greater than vapor density");
    in.vaporDensity.text = "1.2";
    in.gasFlowType = FlowType::Unknown;
    EXPECT_EQ(ConvertInputsToWorkingUnits(in, data).message, "Improper vapor flow conversion");
}

TEST(FlowMapConversion, AbsoluteValueText) {
    EXPECT_EQ(AbsoluteValueText(""), "");
    EXPECT_EQ(AbsoluteValueText("-2.5"), "2.5");
    EXPECT_EQ(AbsoluteValueText("  3 "), "3");
    EXPECT_EQ(AbsoluteValueText("   "), "0");
    EXPECT_EQ(AbsoluteValueText("abc"), "0");
}

// The texts a value box refuses on leaving, beyond the window test's: blanks, an underflow that
// reads as zero, a negative overflow; an empty box and a number with blanks around it pass.
TEST(FlowMapConversion, TextsAValueBoxRefuses) {
    struct Case {
        const char* text;
        const char* message;  // "" when accepted
    };
    const Case cases[] = {
        {"", ""}, {" 2 ", ""}, {"1e38", ""}, {"   ", "Enter only numeric values."}, {"2 m", "Enter only numeric values."},
        {"1e-50", "All values must be greater than 0."}, {"-4e38", "Error Number  6 Overflow"},
        {"-0", "All values must be greater than 0."},
    };
    for (const Case& c : cases) {
        const std::optional<BoxRefusal> r = RefuseBoxText(QString::fromLatin1(c.text));
        EXPECT_EQ(r ? r->text : QString(), QString::fromLatin1(c.message)) << "'" << c.text << "'";
    }
}

// The regime of a flow point by the boundary arrays at the grid point nearest its Jg.
std::string HorizontalRegime(const HorizontalMapArrays& a, double jg, double jl) {
    int best = 1;
    for (int n = 1; n <= kHorizontalGridPoints; ++n)
        if (std::fabs(std::log(a.gasVelocity[n] / jg)) < std::fabs(std::log(a.gasVelocity[best] / jg))) best = n;
    // The smooth-wavy line is 0 where it would lie above the stratified line: all smooth there.
    if (jl < a.stratifiedLiquid[best])
        return a.wavyLiquid[best] == 0 || jl < a.wavyLiquid[best] ? "stratified smooth" : "stratified wavy";
    return a.annularLiquid[best] > 0 && jl < a.annularLiquid[best] ? "annular" : "intermittent";
}

TEST(HorizontalMap, AgreesWithTheTaitelDuklerClassification) {
    FlowMapData data;
    ASSERT_EQ(ConvertInputsToWorkingUnits(AirWater(MapType::Horizontal, "meters/sec"), data).outcome,
              ConversionOutcome::Converted);
    HorizontalMapArrays a;
    ComputeHorizontalMap(data.working, data.plotUnitFactor, a);
    EXPECT_NEAR(a.gasVelocity[1], 0.001, 1e-6);
    EXPECT_NEAR(a.gasVelocity[450], 99, 1e-3);
    EXPECT_NEAR(a.gasVelocity[91], 0.010, 1e-6);
    for (const testing::RegimeCase& c : testing::kTaitelDuklerPoints) {
        const double jg = QString(c.jg).toDouble(), jl = QString(c.jl).toDouble();
        EXPECT_EQ(HorizontalRegime(a, jg, jl), c.regime) << c.jg << ", " << c.jl;
    }
}

TEST(HorizontalMap, LightVapourInAWidePipeStillHasAStratifiedBoundary) {
    // rhoG / ((rhoL - rhoG) D g) below 2.75e-5: the root lies beyond X = 1000 at the first grid point.
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 10;        // ft
    w.liquidDensity = 62.4f;
    w.vaporDensity = 0.005f;
    w.liquidViscosity = 2.42f;
    w.vaporViscosity = 0.0436f;
    HorizontalMapArrays a;
    ComputeHorizontalMap(w, 1, a);
    int stratified = 0, wavy = 0;
    for (int n = 1; n <= kHorizontalGridPoints; ++n) {
        stratified += a.stratifiedLiquid[n] > 0;
        wavy += a.wavyLiquid[n] > 0;
    }
    EXPECT_EQ(stratified, kHorizontalGridPoints);
    EXPECT_GT(wavy, 0);
    // The case lies beyond the decades 10^-3..10^3: at the first grid point F is below the fit at 1000.
    const double rhoG = 0.005 * 16.01846, rhoL = 62.4 * 16.01846, d = 3.048;
    EXPECT_LT(0.001 * std::sqrt(rhoG / ((rhoL - rhoG) * d * 9.81)), StratifiedBoundaryFroude(1000));
}

TEST(HorizontalMap, ADenseVapoursStratifiedBoundaryEndsWhereItsFitEnds) {
    HorizontalMapArrays a;
    ASSERT_NO_THROW(ComputeHorizontalMap(testing::CarbonDioxideTube(), 0.3048f, a));  // plotted in m/s
    // Liquid velocities of the boundary (m/s) by flowmap_sweep_reference.py's Horizontal (roots
    // solved exactly), up to the last grid point before the end.
    const std::pair<int, double> reference[] = {
        {219, 7.0716e-4}, {229, 8.731e-5}, {239, 3.1847e-6}, {244, 1.1317e-7}, {248, 6.2679e-14}};
    for (const auto& [n, jl] : reference) EXPECT_NEAR(a.stratifiedLiquid[n] / jl, 1, 0.05) << n;
    for (int n = 249; n <= kHorizontalGridPoints; ++n) {
        ASSERT_EQ(a.stratifiedLiquid[n], 0) << n;
        ASSERT_EQ(a.wavyLiquid[n], 0) << n;       // no stratified region to be wavy in
        ASSERT_GT(a.annularLiquid[n], 0) << n;    // annular flow down to Jl = 0
    }
    EXPECT_NEAR(a.annularLiquid[450], 92.488, 0.01);  // 1.6 sqrt(2 (dP/dx)G D / (rhoL fG)) at 99 m/s
}

TEST(HorizontalMap, AtItsEndTheStratifiedBoundaryMeetsJlZero) {
    // A liquid of 100 Pa s in a 3 mm tube, with a vapour density that puts F at grid point 209
    // 1.1e-7 below the fit's end: there X* is 6e-16 and the liquid's laminar velocity about 1e-40
    // m/s, a film at rest, whose Reynolds number single precision cannot divide 64 by.
    FlowMapWorkingValues w;
    w.hydraulicDiameter = 0.01f;
    w.liquidDensity = 60;
    w.vaporDensity = 30.3347225f;
    w.liquidViscosity = 242000;
    w.vaporViscosity = 0.05f;
    HorizontalMapArrays a;
    ASSERT_NO_THROW(ComputeHorizontalMap(w, 0.3048f, a));
    EXPECT_NEAR(a.stratifiedLiquid[208] / 8.9396e-16, 1, 0.05);  // the reference script's value
    EXPECT_EQ(a.stratifiedLiquid[209], 0);
    EXPECT_EQ(a.stratifiedLiquid[210], 0);
}

// The corners of the ranges the map takes (HorizontalMap.h), in both plot units.
TEST(HorizontalMap, EveryCornerOfTheRangesItTakesComputes) {
    int corners = 0;
    for (double d : {1e-4, 10.0})
        for (double rhoL : {30.0, 2e4})
            for (double ratio : {1e-4 / rhoL, 0.95})
                for (double muL : {1e-6, 1e3})
                    for (double muG : {1e-7, 1e-2})
                        for (float plot : {1.0f, 0.3048f}) {
                            FlowMapWorkingValues w;
                            w.hydraulicDiameter = float(d / 0.3048);
                            w.liquidDensity = float(rhoL / 16.01846);
                            w.vaporDensity = float(rhoL * ratio / 16.01846);
                            w.liquidViscosity = float(muL / 0.0004134);
                            w.vaporViscosity = float(muG / 0.0004134);
                            HorizontalMapArrays a;
                            EXPECT_NO_THROW(ComputeHorizontalMap(w, plot, a))
                                << d << " m, " << rhoL << " and " << rhoL * ratio << " kg/m3, " << muL << " and " << muG
                                << " Pa s";
                            EXPECT_EQ(HorizontalInputOutOfRange(w), nullptr);
                            ++corners;
                        }
    EXPECT_EQ(corners, 64);
}

TEST(HorizontalMap, TheInputOutsideTheRangesIsNamed) {
    struct Case {
        float FlowMapWorkingValues::*input;
        float value;  // working units
        const char* name;
    };
    const Case cases[] = {
        {&FlowMapWorkingValues::hydraulicDiameter, 40, "hydraulic diameter"},
        {&FlowMapWorkingValues::hydraulicDiameter, 1e-4f, "hydraulic diameter"},
        {&FlowMapWorkingValues::liquidDensity, 1.5f, "liquid density"},
        {&FlowMapWorkingValues::vaporDensity, 1e-6f, "vapor density"},
        {&FlowMapWorkingValues::vaporDensity, 0.96f * 62.4f, "vapor density"},  // too near the liquid's
        {&FlowMapWorkingValues::liquidViscosity, 3e6f, "liquid viscosity"},
        {&FlowMapWorkingValues::vaporViscosity, 1e-40f, "vapor viscosity"},
    };
    FlowMapWorkingValues inside = testing::AirWaterRiser();  // 0.1 ft, 62.4 and 0.075 lbm/ft3, 2.42 lbm/ft-hr
    inside.vaporViscosity = 0.0436f;
    EXPECT_EQ(HorizontalInputOutOfRange(inside), nullptr);
    for (const Case& c : cases) {
        FlowMapWorkingValues w = inside;
        w.*c.input = c.value;
        const char* named = HorizontalInputOutOfRange(w);
        EXPECT_STREQ(named ? named : "", c.name) << c.value;
    }
}

// The first and last grid values at which a boundary is present.
std::pair<float, float> Span(const VerticalMapResults& r, const std::array<float, kVerticalGridPoints + 1>& v) {
    float first = 0, last = 0;
    for (int j = 1; j <= kVerticalGridPoints; ++j)
        if (v[j] > 0) {
            if (first == 0) first = r.gasVelocity[j];
            last = r.gasVelocity[j];
        }
    return {first, last};
}

TEST(VerticalMap, SaturatedSteamAndWaterAt100Psia) {
    VerticalMapResults r;
    ComputeVerticalMap(SteamWater(20), 1, r);
    const double g = 32.17404;
    const double uann = 3.1 * std::pow((56.383 - 0.2256) * 0.0031278 * g * g / (0.2256 * 0.2256), 0.25);
    EXPECT_NEAR(r.annularGasVelocity, uann, 1e-3);
    EXPECT_NEAR(r.annularGasVelocity, 23.967, 2e-3);
    const auto near = [](std::pair<float, float> span, double first, double last) {
        EXPECT_NEAR(span.first, first, 1e-4);
        EXPECT_NEAR(span.second, last, 1e-4);
    };
    near(Span(r, r.bubbleSlug), 0.19, 3.9);
    near(Span(r, r.dispersedBubble), 0.01, 7.8);
    near(Span(r, r.maximumPacking), 7.9, 23);
    near(Span(r, r.slugChurn), 1.4, 4.9);
    for (int j = 1; j <= kVerticalGridPoints; ++j) {
        if (r.gasVelocity[j] == 10.0f) {
            EXPECT_NEAR(r.maximumPacking[j], 10 * 0.48 / 0.52, 1e-4);  // 9.2308
        }
    }
    ASSERT_TRUE(r.churnLinePresent);
    EXPECT_NEAR(r.churnLabelGas, 4.9, 1e-5);
    // Slug to churn at 4.9 ft/s: sqrt(g D) (L / (40.6 D) - 0.22) - Jg.
    EXPECT_NEAR(r.churnLabelLiquid, std::sqrt(g * 0.25) * (20 / (40.6 * 0.25) - 0.22) - 4.9, 1e-4);
    EXPECT_NEAR(r.churnLabelLiquid, 0.0644, 1e-4);

    // A short pipe (below 8.9 D) has no slug-churn line, and nothing of the first run is left.
    ComputeVerticalMap(SteamWater(0.5f), 1, r);
    EXPECT_FALSE(r.churnLinePresent);
    EXPECT_EQ(Span(r, r.slugChurn).second, 0);
}

TEST(VerticalMap, MetersPerSecondScalesEveryVelocity) {
    VerticalMapResults feet, meters;
    ComputeVerticalMap(SteamWater(20), 1, feet);
    ComputeVerticalMap(SteamWater(20), 1 / 3.28084f, meters);
    EXPECT_NEAR(meters.annularGasVelocity, feet.annularGasVelocity * 0.3048, 1e-4);
    EXPECT_NEAR(meters.churnLabelLiquid, feet.churnLabelLiquid * 0.3048, 1e-5);
}

}  // namespace
}  // namespace kaw::flowmap

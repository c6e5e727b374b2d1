// The lookup rules every factor routine follows: names, aliases, unknown names and the gas-volume
// units. Each factor's value is checked in unit_definitions_test.cpp.
#include "core/RunTimeError.h"
#include "platform/testing/MessageRecorder.h"
#include "units/ConversionFactors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kaw::units;
using kaw::platform::testing::MessageRecorder;

namespace {
using Routine = float (*)(const QString&);

}  // namespace

TEST(UnitFactors, NamesAreTrimmedAndCompareIgnoringCase) {
    MessageRecorder recorder;
    EXPECT_EQ(GetLengthToBaseFactor("  FEET  "), 1.0f);
    EXPECT_EQ(GetLengthToBaseFactor(" Meters"), 3.28084f);
    EXPECT_EQ(GetPressureGradientToBaseFactor("PSI/IN "), 12.000001f);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(UnitFactors, SharedAndAliasNames) {
    MessageRecorder recorder;
    EXPECT_EQ(GetVolumeToBaseFactor("ml"), GetVolumeToBaseFactor("cm3"));
    EXPECT_EQ(GetDensityToBaseFactor("S.G."), 62.375f);
    EXPECT_EQ(GetDensityToBaseFactor("S.G. water"), 62.375f);
    EXPECT_EQ(GetKinematicViscosityToBaseFactor("centistoke"), GetKinematicViscosityToBaseFactor("mm2/sec"));
    EXPECT_EQ(GetKinematicViscosityToBaseFactor("stoke"), GetKinematicViscosityToBaseFactor("cm2/sec"));
    EXPECT_EQ(GetSpecificVolumeToBaseFactor("cm3/g"), 0.016018461f);
    // Single-precision factors: a factor and its reverse need not multiply to exactly 1.
    EXPECT_NE(GetDensityToBaseFactor("kg/m3") * GetDensityFromBaseFactor("kg/m3"), 1.0f);
    EXPECT_EQ(GetMonetaryToBaseFactor("U.S. Dollars"), 1.0f);
    EXPECT_EQ(GetPercentFractionalToBaseFactor("Percent"), 0.01f);
    EXPECT_EQ(GetPercentFractionalToBaseFactor("Decimal"), 1.0f);
    EXPECT_EQ(recorder.count(), 0);
}

// One million US gallons per day: 1e6 x 231 in3 / 1728 / 86400 s = 1.54722865 ft3/s, and the reverse
// 0.64631688 (NIST SP 811: 1 gal = 231 in3 exactly), each rounded once to single precision.
TEST(UnitFactors, MillionGallonsPerDayHasItsTrueFactor) {
    MessageRecorder recorder;
    EXPECT_EQ(GetVolumetricFlowRateToBaseFactor("MGD"), static_cast<float>(1.0e6 * 231.0 / 1728.0 / 86400.0));
    EXPECT_EQ(GetVolumetricFlowRateFromBaseFactor("MGD"), static_cast<float>(1728.0 * 86400.0 / 231.0e6));
    EXPECT_NEAR(GetVolumetricFlowRateToBaseFactor("MGD"), 1.5472286f, 2e-7f);
    EXPECT_NEAR(GetVolumetricFlowRateFromBaseFactor("MGD"), 0.6463168f, 2e-7f);
    // A million times the gallon per day of the table, within the table's gallon constant.
    EXPECT_NEAR(GetVolumetricFlowRateToBaseFactor("MGD"), 1e6f * GetVolumetricFlowRateToBaseFactor("gal/day"), 1e-6f);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(UnitFactors, UnknownNameWarnsAndGivesOne) {
    struct MessageCase { Routine routine; const char* quantity; };
    // The word each routine's warning names; power and thermal expansion name other routines.
    const MessageCase kCases[] = {
        {GetLengthToBaseFactor, "length"}, {GetLengthFromBaseFactor, "length"}, {GetAreaToBaseFactor, "area"},
        {GetAreaFromBaseFactor, "area"}, {GetVolumeToBaseFactor, "volume"}, {GetVelocityToBaseFactor, "velocity"},
        {GetVelocityFromBaseFactor, "velocity"}, {GetVolumetricFlowRateToBaseFactor, "volumetric flow rate"},
        {GetVolumetricFlowRateFromBaseFactor, "volumetric flow rate"}, {GetMassFlowRateToBaseFactor, "mass flow rate"},
        {GetMassFlowRateFromBaseFactor, "mass flow rate"}, {GetDensityToBaseFactor, "density"},
        {GetDensityFromBaseFactor, "density"}, {GetSpecificVolumeToBaseFactor, "specific volume"},
        {GetViscosityToBaseFactor, "viscosity"}, {GetViscosityFromBaseFactor, "viscosity"},
        {GetKinematicViscosityToBaseFactor, "kinematic viscosity"}, {GetMassFluxToBaseFactor, "mass flux"},
        {GetPressureGradientToBaseFactor, "pressure gradient"}, {GetHeadGradientToBaseFactor, "head gradient"},
        {GetPowerToBaseFactor, "energy"}, {GetEnergyToBaseFactor, "energy"}, {GetHeatFluxToBaseFactor, "heat flux"},
        {GetConductivityToBaseFactor, "thermal conductivity"}, {GetConductivityFromBaseFactor, "thermal conductivity"},
        {GetSpecificHeatToBaseFactor, "specific heat"}, {GetSpecificHeatFromBaseFactor, "specific heat"},
        {GetEnthalpyToBaseFactor, "enthalpy"}, {GetEnthalpyFromBaseFactor, "enthalpy"},
        {GetConvectionCoefficientToBaseFactor, "convection coefficient"},
        {GetThermalResistanceToBaseFactor, "thermal resistance"},
        {GetTemperatureDifferentialToBaseFactor, "temperature"}, {GetThermalExpansionToBaseFactor, "length"},
        {GetSurfaceTensionToBaseFactor, "surface tension"}, {GetForceToBaseFactor, "force"},
        {GetTorqueToBaseFactor, "torque"}, {GetInertiaToBaseFactor, "inertia"}, {GetMassToBaseFactor, "mass"},
        {GetWeightPerLengthToBaseFactor, "weight per unit length"}, {GetTimeToBaseFactor, "time"},
        {GetMonetaryToBaseFactor, "monetary"}, {GetPercentFractionalToBaseFactor, "percent/decimal"},
    };
    for (const MessageCase& c : kCases) {
        MessageRecorder recorder;
        EXPECT_EQ(c.routine("  psia "), 1.0f) << c.quantity;
        ASSERT_EQ(recorder.count(), 1) << c.quantity;
        EXPECT_EQ(recorder.beeps(), 1) << c.quantity;
        EXPECT_EQ(recorder.last().text.toStdString(),
                  std::string("An incorrect set of units was passed to the ") + c.quantity +
                      " conversion routine. Subsequent processing may be in error. Unknown units are:\r\n\r\n      psia");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_EQ(recorder.last().title, QStringLiteral("Velmora"));
    }
}

TEST(UnitFactors, EmptyNameIsUnknown) {
    MessageRecorder recorder;
    EXPECT_EQ(GetLengthToBaseFactor(""), 1.0f);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_TRUE(recorder.last().text.endsWith(QStringLiteral("Unknown units are:\r\n\r\n      ")));
    EXPECT_EQ(GetMonetaryToBaseFactor("Euro"), 1.0f);
    EXPECT_EQ(recorder.count(), 2);
}

// Gas-volume units convert through the gas density at standard (or normal) conditions.
TEST(UnitFactors, GasVolumeUnitsFollowTheReferenceDensity) {
    MessageRecorder recorder;
    SetStandardGasDensity(0.0f);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfm"), 0.0f);
    EXPECT_THROW(GetMassFlowRateFromBaseFactor("scfm"), kaw::RunTimeError);
    EXPECT_THROW(GetDensityFromBaseFactor("S.G. air"), kaw::RunTimeError);
    EXPECT_EQ(GetDensityToBaseFactor("S.G. air"), 0.0f);

    // Air at 14.696 psia and 60 deg. F: 0.0763 lbm/ft3.
    const float rho = 0.0763f;
    SetStandardGasDensity(rho);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfs"), rho);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("scfm"), static_cast<float>(double(rho) / 60));
    EXPECT_EQ(GetMassFlowRateToBaseFactor("MMscfd"), static_cast<float>(double(rho) * 1e6 / 86400));
    EXPECT_EQ(GetMassFlowRateFromBaseFactor("scfh"), static_cast<float>(3600 / double(rho)));
    // A standard cubic metre: rho in kg/m3 times 2.204623 lbm/kg.
    const double kgm3 = double(rho) / 0.06242796548856326;
    EXPECT_FLOAT_EQ(GetMassFlowRateToBaseFactor("sm3/h"), static_cast<float>(kgm3 * 2.204623 / 3600));
    // Normal-condition units stay at their own (unset) density.
    EXPECT_EQ(GetMassFlowRateToBaseFactor("Nm3/h"), 0.0f);
    SetNormalGasDensity(0.0807f);
    EXPECT_EQ(GetMassFlowRateToBaseFactor("Ncfs"), 0.0807f);
    SetNormalGasDensity(0.0f);
    SetStandardGasDensity(0.0f);
    EXPECT_EQ(recorder.count(), 0);
}

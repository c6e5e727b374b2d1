// System data defaults and the model helpers.
#include "fluids/SystemData.h"

#include "core/RunTimeError.h"

#include <gtest/gtest.h>

using namespace kaw::fluids;

namespace {

TEST(SystemData, DefaultsOnAFreshRecordAndKeptEntries) {
    SystemDataRecord r;
    r.Density = 62.4f;
    r.DensityUnits = "kg/m3";
    r.TemperatureUnits = "deg. F";
    r.AlwaysUseConstantDensity = -1;
    SetDefaultSystemData(r);
    ASSERT_EQ(r.NumberOfFluids, 1);
    ASSERT_EQ(r.Fluids.size(), 2u);
    EXPECT_EQ(r.Fluids[0], nullptr);
    EXPECT_EQ(r.Fluids[1]->Fluidname, "Unspecified");
    EXPECT_EQ(r.Fluids[1]->FluidType, kUnspecifiedFluid);
    EXPECT_EQ(r.DensityUnits, "kg/m3");  // kept
    EXPECT_EQ(r.TemperatureUnits, "None");
    EXPECT_EQ(r.PressureUnits, "None");
    EXPECT_EQ(r.ViscosityUnits, "None");
    EXPECT_EQ(r.VaporPressureUnits, "None");
    EXPECT_FLOAT_EQ(r.Density, 62.4f);
    EXPECT_EQ(r.AlwaysUseConstantDensity, -1);
    EXPECT_EQ(r.AtmosphericPressure, 1);
    EXPECT_EQ(r.AtmosphericPressureUnits, "atm");
    EXPECT_NEAR(r.AtmosphericPressurePsia, 14.696, 0.001);  // 1 atm = 14.696 psia (standard atmosphere)
    EXPECT_EQ(r.Gravity, 1);
    EXPECT_EQ(r.FluidPropertyOption, 0);
    EXPECT_EQ(r.LaminarFlowReynolds, 2300);
    EXPECT_EQ(r.TurbulentFlowReynolds, 4000);
    EXPECT_EQ(r.MixtureFractionBasis, kMassFractions);
    EXPECT_EQ(r.PropertyAccuracy, kStandardAccuracy);
    EXPECT_EQ(r.FluidPhase, kLiquidPhase);
    EXPECT_EQ(r.NonNewtonianCorrections, 0);
    ASSERT_TRUE(r.ViscosityModel);
    EXPECT_EQ(r.ViscosityModel->ViscosityModel(), kNewtonian);

    const SystemDataRecord backup = r;  // shares the fluid and model objects
    EXPECT_EQ(backup.Fluids[1], r.Fluids[1]);
    EXPECT_EQ(backup.ViscosityModel, r.ViscosityModel);
}

TEST(SystemData, FluidKeys) {
    EXPECT_EQ(GetFluidKeyType("mp0001"), 1);
    EXPECT_EQ(GetFluidKeyType("MC1234"), 2);
    EXPECT_EQ(GetFluidKeyType("PX0001"), 0);
    EXPECT_EQ(GetFluidKeyType("ZZ"), 0);
    EXPECT_EQ(GetFluidKeyNumber("PX0000123"), 123);
    EXPECT_EQ(GetFluidKeyNumber("PX0000"), 0);
    EXPECT_THROW(GetFluidKeyNumber("PX0000abc"), kaw::RunTimeError);
}

TEST(SystemData, AliasOfAComponentPrefersTheFirstMatch) {
    SetDefaultSystemData(SystemData);
    auto mixture = std::make_shared<CFluid>();
    mixture->CPMixtureNumber = 1;
    mixture->AddMixtureItem();
    mixture->CPMixture(1)->Fluidname = "Methane";
    mixture->CPMixture(1)->FluidNameAlias = "CH4 in gas";
    auto single = std::make_shared<CFluid>();
    single->CPMixtureNumber = 0;
    single->Fluidname = "Methane";
    single->FluidNameAlias = "Pure CH4";
    SystemData.Fluids = {nullptr, mixture, single};
    SystemData.NumberOfFluids = 2;
    EXPECT_EQ(GetFluidAlias("METHANE"), "CH4 in gas");
    EXPECT_EQ(GetFluidAlias("Ethane"), "Ethane");
    SystemData.NumberOfFluids = 5;  // a count beyond the array reads no further
    EXPECT_EQ(GetFluidAlias("Ethane"), "Ethane");
    SetDefaultSystemData(SystemData);
}

TEST(SystemData, ComboAndPipeLookups) {
    const QStringList items{"kg/m3", "lbm/ft3", "psia", "psig"};
    int index = 1;
    EXPECT_FALSE(SelectComboText(items, index, "g/cm3"));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(SelectComboText(items, index, " kg/m3 "));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(SelectComboText(items, index, "psi"));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(FindComboItemData({4, 7, 7}, 7), 1);
    EXPECT_EQ(FindComboItemData({4, 7}, 9), -1);

    struct Pipe { int Number = 0; };
    const std::vector<Pipe> pipes{{0}, {5}, {3}};
    EXPECT_EQ(FindPipeRecord(pipes, 2, -3), 2);
    EXPECT_EQ(FindPipeRecord(pipes, 2, 9), 0);
    EXPECT_EQ(FindPipeRecord(pipes, 10, 3), 2);  // a count beyond the array is bounded
}

}  // namespace

// The fluid dialog's rules without a window: keys, the alias table, the value and range texts,
// the mixture fractions, the Databank version message and the copy that Cancel restores.
#include "pipesizing/FluidDialogRules.h"

#include "shell/Global.h"

#include <gtest/gtest.h>

using namespace kaw::pipesizing;

TEST(FluidKeys, KindsAndNumbersReadBack) {
    EXPECT_EQ(BuildFluidKey(kMixtureKey, 7), "MP0007");
    EXPECT_EQ(BuildFluidKey(kComponentKey, 12), "MC0012");
    EXPECT_EQ(BuildFluidKey(kPureFluidKey, 99), "PXXXXX");
    EXPECT_EQ(BuildFluidKey(3, 1), "");
    EXPECT_EQ(kaw::fluids::GetFluidKeyNumber(ComponentKey(1, 123)), 123);
    EXPECT_EQ(kaw::fluids::GetFluidKeyNumber(CompoundKey(17)), 17);
    EXPECT_EQ(kaw::fluids::GetFluidKeyNumber(BuildFluidKey(kMixtureKey, 3)), 0);
    EXPECT_EQ(kaw::fluids::GetFluidKeyNumber("n1"), 0);
    EXPECT_EQ(kaw::fluids::GetFluidKeyType(ComponentKey(3, 123)), kComponentKey);
}

TEST(AliasTable, FirstEntryWinsAndEmptyAliasesAreNotStored) {
    ProjectAliasTable t;
    t.AddNewAlias("Water");
    t.AddNewAlias("water");
    t.Set("WATER (40%)", "process water");  // cut before the parenthesis, first entry
    EXPECT_EQ(t.LookUp("Water"), "process water");
    t.Set("Water", "");
    EXPECT_EQ(t.LookUp("water"), "process water");
    EXPECT_EQ(t.LookUp("Methane"), "Methane");
    t.Remove("Water (40%)");  // whole names only: nothing removed
    EXPECT_EQ(t.Count(), 2);
    t.Remove("water");
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.LookUp("Water"), "water");  // the second entry, moved up, kept its own alias
}

TEST(FluidTexts, ValuesRangesAndNodes) {
    kaw::shell::GLOBAL.DecimalSeparator = ".";
    struct Case { float value; const char* text; };
    // Five significant digits at every magnitude: water at 20 C is 0.0010016 kg/m-s (IAPWS 2008).
    for (const Case& c : {Case{0.0005f, "5.0000e-04"}, Case{12345, "1.2345e+04"}, Case{62.4f, "62.4"}, Case{1000, "1000.0"},
                          Case{0.0010016f, "0.0010016"}, Case{0.0031397f, "0.0031397"}, Case{0.012345f, "0.012345"},
                          Case{0.123456f, "0.12346"}})
        EXPECT_EQ(DatabaseValueText(c.value), c.text) << c.value;
    EXPECT_EQ(TemperatureRangeCaption(0.005f, 210, true), "Range: 0 to 210. deg. F");
    EXPECT_EQ(TemperatureRangeCaption(-43.5f, 32, false), "Range: -43.5 to 32. deg. F");
    EXPECT_EQ(ComponentNodeText("Ethane", 0.5f), "Ethane (50%)");
    EXPECT_EQ(MixtureNodeText("Gas"), "Gas (mixture)");
    EXPECT_EQ(NextNewMixtureName([](const QString& n) { return n.compare("new mixture 1", Qt::CaseInsensitive) == 0; }),
              "New Mixture 2");
}

TEST(MixtureFractions, RatioRemainderAndCompleteness) {
    EXPECT_EQ(RatioFractionsTo100({30, 30}), (std::vector<float>{50, 50}));
    const std::vector<float> thirds = RatioFractionsTo100({0, 0, 0});
    EXPECT_FLOAT_EQ(thirds[0], 33.33333f);
    EXPECT_TRUE(FractionsComplete(thirds));  // 99.99998 differs from 100 by less than 0.001
    EXPECT_TRUE(RatioFractionsTo100({}).empty());
    EXPECT_FALSE(FractionsComplete({50, 49.998f}));
    EXPECT_FALSE(FractionsComplete({100.002f}));
    EXPECT_EQ(RemainderFraction({20, 30, 0}, 2), 50.0f);
    // Others above 100 would need a negative remainder: refused, and such fractions never complete.
    EXPECT_FALSE(RemainderFraction({60, 60, 0}, 2).has_value());
    EXPECT_FALSE(FractionsComplete({60, 60, -20}));
}

TEST(DatabankVersion, AdviceFollowsTheTextOrder) {
    const QString newer = DatabankVersionMessage("QVX Velmora", "1.2", "1.3");
    EXPECT_TRUE(newer.startsWith("QVX Velmora cannot work with the version of Databank currently installed.\r\n\r\n"
                                 "Required version: 1.2\r\nInstalled version: 1.3\r\n\r\n"));
    EXPECT_TRUE(newer.endsWith("Please install an updated version of QVX Velmora."));
    EXPECT_TRUE(DatabankVersionMessage("QVX Velmora", "1.2", "1").endsWith("Please install an updated version of Databank."));
}

TEST(SavedSystemData, TheCopyOwnsItsObjects) {
    kaw::fluids::SystemDataRecord r;
    kaw::fluids::SetDefaultSystemData(r);
    r.Fluids[1]->AddMixtureItem();
    r.Fluids[1]->CPMixture(1)->MixtureFraction = 0.25f;
    r.ViscosityModel->SetViscosityModel(kaw::fluids::kPowerLaw);
    const kaw::fluids::SystemDataRecord copy = DeepCopySystemData(r);
    r.Fluids[1]->Fluidname = "changed";
    r.Fluids[1]->CPMixture(1)->MixtureFraction = 0.75f;
    r.ViscosityModel->SetViscosityModel(kaw::fluids::kNewtonian);
    EXPECT_EQ(copy.Fluids[1]->Fluidname, "Unspecified");
    EXPECT_FLOAT_EQ(copy.Fluids[1]->CPMixture(1)->MixtureFraction, 0.25f);
    EXPECT_EQ(copy.ViscosityModel->ViscosityModel(), kaw::fluids::kPowerLaw);
}

// The data files: record offsets, the derived constants of a compound, and untrusted files.
#include "DatabankFixture.h"

#include "compound/CompoundEstimator.h"
#include "compound/DatabankFiles.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kaw::compound;
using namespace kaw::compound::testing;

namespace {

constexpr float kR = 8314.39f;

TEST(DatabankFiles, RecordBlocksOfSecondCompoundAndGeneralizedTableCorner) {
    DatabankFixture fx;
    FixtureCompound second;
    second.number = 2;
    second.molecularWeight = 72;
    second.minTemp = 150;
    second.maxTemp = 450;
    second.criticalTemp = 460;
    second.criticalPressure = 3.3e6f;
    second.criticalVolume = 0.0043f;
    second.liquidDensity = Linear(700, 400);
    fx.compounds.push_back(second);
    // Each generalised value names its own row and column: 1000 i + j.
    fx.generalized = [&](int, int, float tr, float pr) {
        const int i = static_cast<int>(std::lround((tr - 0.3f) / 0.05f)) + 1;
        const int j = static_cast<int>(std::lround((pr - 0.01f) / 0.2f)) + 1;
        return static_cast<float>(1000 * i + j);
    };
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {2}, 1)) << e.LastLoadError().toStdString();
    const DatabankCompoundConstants& c = e.Compound();
    EXPECT_EQ(c.MolecularWeight, 72.0f);
    EXPECT_EQ(c.MinTemp, 150.0f);
    EXPECT_EQ(c.MaxTemp, 450.0f);
    EXPECT_EQ(c.CriticalTemp, 460.0f);
    EXPECT_EQ(c.CriticalPressure, 3.3e6f);
    EXPECT_EQ(c.LiquidDensityTable[1], 700.0f);
    EXPECT_EQ(c.LiquidDensityTable[11], 400.0f);
    EXPECT_EQ(c.TableStep, 30.0f);
    EXPECT_EQ(e.Generalized().LV[1].at(50, 35), 50035.0f);  // record 1750
    EXPECT_EQ(e.Generalized().VDCV[3].at(1, 1), 1001.0f);
    EXPECT_EQ(e.Generalized().ReducedPressureGrid[35], fx.reducedPressures[34]);
    EXPECT_FLOAT_EQ(e.Generalized().LucasLiquidViscosityD[5], -0.2086f);
    EXPECT_FLOAT_EQ(e.Generalized().GasViscosityConstants.zeta, 0.4489f);
    EXPECT_FLOAT_EQ(e.Generalized().ReferenceFluidVapourPressureCoefficients[1], 5.92714f + 0.3978f * 15.2518f);
}

// A straight ln(Psat/Pc) table gives the acentric factor and the lower pressure limit in closed form.
TEST(DatabankFiles, DerivedConstantsOfAnOrdinaryCompound) {
    DatabankFixture fx;
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {1}, 1));
    const DatabankCompoundConstants& c = e.Compound();
    const double lnPr07 = -5.526 + 5.526 * (350.0 - 200.0) / 300.0;  // table value at 0.7 Tc = 350 K
    const double omega = -0.434294 * lnPr07 - 1.0;
    EXPECT_NEAR(c.AcentricFactor, omega, 2e-5);
    EXPECT_NEAR(c.TableWeights[2], omega / 0.3978, 5e-5);
    EXPECT_NEAR(c.TableWeights[1], 1 - omega / 0.3978, 5e-5);
    EXPECT_EQ(c.TableWeights[3], 0.0f);
    const double zStar = 4e6 * (1.0 / 800) * 50 / (8314.39 * 500);
    EXPECT_NEAR(c.PolarParameter, 5.973 - 2.464 * omega - 45.05 * zStar, 1e-4);
    EXPECT_NEAR(c.CriticalZ, 4e6 * 0.004 * 50 / (8314.39 * 500), 1e-6);
    EXPECT_EQ(c.UpperPressureLimit, 20.0f * c.CriticalPressure);
    EXPECT_NEAR(c.LowerPressureLimit, 4e6 * std::exp(-5.526), 0.05);
    EXPECT_NEAR(c.SpecificGasConstant, kR / 50, 1e-3);
    EXPECT_EQ(c.ViscosityCriticals.Temperature, c.CriticalTemp);
}

TEST(DatabankFiles, PolarWeightsAndLowerLimitFloor) {
    DatabankFixture fx;
    fx.compounds[0].polarFlag = 1;
    fx.compounds[0].vapourPressure = Linear(-20.0f, 0.0f);  // Psat(MinTemp) far below 100 Pa; omega > 0.344
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {1}, 1));
    const DatabankCompoundConstants& c = e.Compound();
    const double omega = -0.434294 * (-10.0) - 1.0;  // ln Pr = -10 at 350 K
    const double zStar = 4e6 * (1.0 / 800) * 50 / (8314.39 * 500);
    const double y = 6.68 - 4.15 * omega + 2.8 * omega * omega - 50 * zStar;  // |omega| > 0.344
    EXPECT_NEAR(c.PolarParameter, y, 1e-3);
    EXPECT_NEAR(c.TableWeights[3], y, 1e-3);
    EXPECT_NEAR(c.TableWeights[2], omega / 0.3978 - y * 0.344 / 0.3978, 1e-3);
    EXPECT_NEAR(c.TableWeights[1] + c.TableWeights[2] + c.TableWeights[3], 1.0, 1e-5);
    EXPECT_EQ(c.LowerPressureLimit, 100.0f);
}

TEST(DatabankFiles, LiquidOnlyCompoundStartsItsEnthalpyAndEntropyAtZero) {
    DatabankFixture fx;
    fx.compounds[0].number = 650;
    fx.compounds[0].liquidEnthalpy = Linear(5e4f, 1e5f);
    fx.compounds[0].liquidEntropy = Linear(77, 300);
    fx.Write();
    CompoundEstimator e;
    ASSERT_TRUE(e.DatabankLoad(fx.Folder(), {650}, 1));
    EXPECT_EQ(e.Compound().LiquidEnthalpyTable[1], 0.0f);
    EXPECT_EQ(e.Compound().LiquidEntropyTable[1], 0.0f);
    EXPECT_EQ(e.Compound().LiquidEnthalpyTable[2], 5.5e4f);
}

// Broken data sets: each refuses the load with a reason and leaves nothing to compute.
TEST(DatabankFiles, UntrustedFilesRefuseTheLoad) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(DatabankFixture&)> breakIt;
    };
    const Case cases[] = {
        {"CPUC.DTR missing", [](DatabankFixture& f) { QFile::remove(f.Folder() + "/CPUC.DTR"); }},
        {"CPUC.DTR cut short", [](DatabankFixture& f) { f.WriteRaw("CPUC.DTR", "Heading\r\n1, 2, 3\r\n"); }},
        {"CPUC.DTR with a word for a number",
         [](DatabankFixture& f) {
             QFile in(f.Folder() + "/CPUC.DTR");
             in.open(QIODevice::ReadOnly);
             QByteArray t = in.readAll();
             in.close();
             t.replace("0.9991", "abc");
             f.WriteRaw("CPUC.DTR", t);
         }},
        {"CP5.DTR short", [](DatabankFixture& f) { f.WriteRaw("CP5.DTR", QByteArray(12, '\0')); }},
        {"VZ2.DTR short", [](DatabankFixture& f) { f.WriteRaw("VZ2.DTR", QByteArray(400, '\0')); }},
        {"CP0.DTR missing", [](DatabankFixture& f) { QFile::remove(f.Folder() + "/CP0.DTR"); }},
        {"NaN in the viscosity table", [&](DatabankFixture& f) { f.compounds[0].liquidViscosity[3] = nan; f.Write(); }},
        {"infinity in a generalised table",
         [&](DatabankFixture& f) {
             f.generalized = [](int s, int, float, float) { return s == 2 ? std::numeric_limits<float>::infinity() : 0.5f; };
             f.Write();
         }},
        {"compound not present", [](DatabankFixture& f) { f.compounds[0].present = 0; f.Write(); }},
        {"zero critical pressure", [](DatabankFixture& f) { f.compounds[0].criticalPressure = 0; f.Write(); }},
        {"vapour-pressure table that overflows", [](DatabankFixture& f) { f.compounds[0].vapourPressure = Constant(1e30f); f.Write(); }},
    };
    for (const Case& c : cases) {
        DatabankFixture fx;
        fx.Write();
        c.breakIt(fx);
        CompoundEstimator e;
        EXPECT_FALSE(e.DatabankLoad(fx.Folder(), {1}, 1)) << c.what;
        EXPECT_FALSE(e.LastLoadError().isEmpty()) << c.what;
        EXPECT_FALSE(e.CompoundAvailable()) << c.what;
        int err = -1;
        EXPECT_EQ(e.DatabankProperty(2, 14.7, 540, 0, err, 0), 0.0) << c.what;
        EXPECT_EQ(err, 0) << c.what;
    }
}

// "CPUC.DTR" is read as free-format items: numbers end at a blank, a comma or a line end, blank
// lines are passed over, a heading runs to the comma or line end (or is quoted).
TEST(DatabankFiles, TheItemFileIsAStreamOfFreeFormatItems) {
    EXPECT_EQ(ItemReader::kItemPolicy.lines, kaw::shell::RecordLines::Items);
    EXPECT_TRUE(ItemReader::kItemPolicy.quoted);
    EXPECT_EQ(ItemReader::kItemPolicy.emptyNumber, kaw::shell::EmptyNumber::Malformed);
    DatabankFixture fx;
    fx.WriteRaw("ITEMS.DTR", "Heading, with a comma\r\n1 2\t3,4\r\n\r\n  -5.5E+02 ,\"quoted, head\"\n6\nlast words\n7 x");
    ItemReader r(fx.Folder(), "ITEMS.DTR");
    r.SkipHeading();  // "Heading"
    r.SkipHeading();  // " with a comma"
    EXPECT_EQ(r.Number(), 1.0);
    EXPECT_EQ(r.Number(), 2.0);
    EXPECT_EQ(r.Number(), 3.0);
    EXPECT_EQ(r.Number(), 4.0);
    EXPECT_EQ(r.Number(), -550.0);
    r.SkipHeading();
    EXPECT_EQ(r.Number(), 6.0);
    r.SkipHeading();
    EXPECT_EQ(r.Number(), 7.0);
    try {
        r.Number();
        ADD_FAILURE() << "a word read as a number";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).endsWith("holds \"x\" where a number belongs")) << e.what();
    }
    try {
        r.Number();
        ADD_FAILURE() << "read past the end";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).endsWith("ends early")) << e.what();
    }
}

// The data files read the same under a comma-decimal locale.
TEST(DatabankFiles, CommaDecimalLocaleReadsTheSame) {
    DatabankFixture fx;
    fx.Write();
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CompoundEstimator e;
    const bool ok = e.DatabankLoad(fx.Folder(), {1}, 1);
    QLocale::setDefault(saved);
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(e.Generalized().LucasLiquidViscosityA[1], 0.9991f);
    EXPECT_FLOAT_EQ(e.Generalized().ReducedTemperatureGrid[2], 0.35f);
}

}  // namespace

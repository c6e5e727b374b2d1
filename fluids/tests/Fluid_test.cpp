// CFluid: property curves, equations, the mixture list, its record lines and its database line.
#include "fluids/CFluid.h"

#include "fluids/Equation.h"
#include "fluids/RecordNumber.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/testing/CommaLocale.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace kaw::fluids;
using kaw::platform::testing::MessageRecorder;

namespace {

// A database fluid with every kind of block: polynomial, equations, an odd curve type, an
// enthalpy table and a raw data set.
CFluid FullDatabaseFluid() {
    CFluid f;
    f.Fluidname = "Glycol 50%";
    f.FluidNameAlias = "EG 50";
    f.TemperatureUnits = "deg. F";
    f.MaxTemp = 250;
    f.MinTemp = -30.5f;
    f.MolecularWeight = 38.7f;
    f.Z = 0.0001f;
    f.TC = 1200.25f;
    f.TcUnits = "deg. R";
    f.PC = 1.5e7f;
    f.PcUnits = "psia";
    f.AcentricFactor = 0.3333333f;
    f.DensityUnits = "lbm/ft3";
    f.SetDensityConstant(0, 67.5f);
    f.SetDensityConstant(1, -0.0123f);
    f.SetDensityConstant(2, 1.5e-6f);
    f.SetViscosityCurveFitType(kEquationFit);
    f.ViscosityUnits = "centipoise";
    f.ViscosityEquation = "exp(-3.1 + 1150/(T + 459.67))";
    f.SetVaporPressureCurveFitType(kEquationFit);
    f.VaporPressureUnits = "psia";
    f.VaporPressureEquation = "max(T, 1) * 0.01";  // a comma inside an equation
    f.SetSpecificHeatCurveFitType(5);                // an odd type carries neither constants nor equation
    f.SpecificHeatUnits = "Btu/lbm-F";
    f.ThermalConductivityUnits = "Btu/hr-ft-F";
    f.SetThermalConductivityConstant(4, -7.25e-12f);
    f.FileName = "glycol.dat";
    f.RefTemp = 32;
    f.RefEnthalpy = 12.5f;
    f.RefEnthalpyUnits = "Btu/lbm";
    CRawDataSet raw;
    raw.XUnits = "deg. F";
    raw.SetYUnits(1, "centipoise");
    raw.AddXYData(40, 7.5f, 1, CRawDataSet::kAppend);
    raw.AddXYData(100, 2.25f, 1, CRawDataSet::kAppend);
    f.CreateRawDataSet(raw);
    return f;
}

using kaw::shell::testing::UnderCommaLocale;

TEST(Fluid, NewFluidAndPolynomials) {
    CFluid f;
    EXPECT_EQ(f.FluidType, kDatabaseFluid);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(f.NumCurveFitConstants(p), 5);
        EXPECT_EQ(f.GetPropertyValue(p, 123.4f), 0);
        EXPECT_EQ(f.Equation(p), "None");
    }
    f.SetDensityConstant(0, 1);
    f.SetDensityConstant(1, 2);
    EXPECT_FLOAT_EQ(f.GetDensityValue(3), 7);
    EXPECT_FLOAT_EQ(f.GetDensityValue(0), 1);
    // Water near 60 F, 62.37 lbm/ft3: the polynomial evaluates as written.
    f.SetVaporPressureConstant(0, 0.0885f);
    f.SetVaporPressureConstant(2, 1e-4f);
    EXPECT_NEAR(f.GetVaporPressureValue(10), 0.0885 + 0.01, 1e-7);
}

TEST(Fluid, CurveTypesAndConstantIndexes) {
    CFluid f;
    f.SetViscosityConstant(2, 9);
    f.SetViscosityCurveFitType(kEquationFit);
    EXPECT_EQ(f.NumViscosityCurveFitConstants(), 0);
    EXPECT_EQ(f.ViscosityEquation, "None");
    f.SetViscosityCurveFitType(kPolynomialFit);
    EXPECT_EQ(f.NumViscosityCurveFitConstants(), 5);
    EXPECT_EQ(f.ViscosityConstant(2), 0);  // five zeros, not the old constants
    f.SetViscosityConstant(5, 3);
    f.SetViscosityConstant(-1, 3);
    EXPECT_EQ(f.ViscosityConstant(5), 0);
    EXPECT_EQ(f.ViscosityConstant(-1), 0);
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(CFluid::PhysicalPropertyIsUsed(p) && CFluid::PhysicalPropertyIsPolynomial(p));
    EXPECT_FALSE(CFluid::PhysicalPropertyIsUsed(5));
    EXPECT_FALSE(CFluid::PhysicalPropertyIsPolynomial(5));
    f.SetEnthalpyCurveFitType(0);
    f.SetEnthalpyConstant(0, 0, 5);
    EXPECT_EQ(f.EnthalpyConstant(0, 0), 0);
}

TEST(Fluid, EquationsAndTheirErrors) {
    MessageRecorder recorder;
    CFluid f;
    f.SetVaporPressureCurveFitType(kEquationFit);
    f.VaporPressureEquation = "2*T";
    EXPECT_FLOAT_EQ(f.GetVaporPressureValue(10), 20);
    EXPECT_FLOAT_EQ(kaw::shell::GLOBAL.EquationTemperature, 10);
    EXPECT_EQ(recorder.count(), 0);

    struct Case { const char* equation; const char* message; };
    const Case cases[] = {{"2*(T", "Equation error- Unbalanced brackets."},
                          {"2*", "Equation error- Syntax error."},
                          {"2*X", "Equation error- Unrecognized variable."},
                          {"1/(T-10)", "Equation error- Division by zero."},
                          {"1e39*T", "Equation error- Overflow."}};  // beyond a Single
    for (const auto& c : cases) {
        recorder.clear();
        f.VaporPressureEquation = c.equation;
        EXPECT_EQ(f.GetVaporPressureValue(10), kEquationErrorValue) << c.equation;
        ASSERT_EQ(recorder.count(), 1) << c.equation;
        EXPECT_EQ(recorder.last().text, c.message);
        EXPECT_EQ(recorder.last().title, "QVX KAW");
        EXPECT_EQ(recorder.last().icon, kaw::platform::Icon::Exclamation);
        EXPECT_TRUE(EquationEvaluator::Instance().Expression().isEmpty());
    }

    recorder.clear();
    const std::array<float, 5> c{1, 1, 1, 1, 1};
    EXPECT_FLOAT_EQ(EvaluatePropertyCurve(kPolynomialFit, 2, c, "ignored"), 31);
    EXPECT_FLOAT_EQ(EvaluatePropertyCurve(kEquationFit, 3, c, "T^2"), 9);
    kaw::shell::GLOBAL.MessageTitle = "QVX Compressible Test";
    EXPECT_EQ(EvaluatePropertyCurve(kEquationFit, 3, c, "sqrt(T"), kEquationErrorValue);
    EXPECT_EQ(recorder.last().title, "QVX Compressible Test");
}

TEST(Fluid, MixtureList) {
    CFluid f;
    for (const char* name : {"A", "B", "C"}) {
        f.AddMixtureItem();
        f.CPMixture(f.CPNumFluidsInMixture())->Fluidname = name;
    }
    f.RemoveMixtureItem(1);
    ASSERT_EQ(f.CPNumFluidsInMixture(), 2);
    EXPECT_EQ(f.CPMixture(1)->Fluidname, "B");
    EXPECT_EQ(f.CPMixture(2)->Fluidname, "C");
    EXPECT_EQ(f.CPMixture(3), nullptr);
    auto held = f.CPMixture(1);
    held->MixtureFraction = 0.25f;  // a reference to the same item, not a copy
    EXPECT_FLOAT_EQ(f.CPMixture(1)->MixtureFraction, 0.25f);
    f.RemoveMixtureItem(2);
    f.RemoveMixtureItem(1);
    EXPECT_EQ(f.CPNumFluidsInMixture(), 0);
}

TEST(FluidRecord, ShortAndDatabankLines) {
    CFluid water;
    water.FluidType = kUnspecifiedFluid;
    water.Fluidname = water.FluidNameAlias = "Water";
    EXPECT_EQ(water.BuildData(), "Water,0,Water");
    CFluid back;
    back.ParseData(water.BuildData());
    EXPECT_EQ(back.FluidType, 0);
    EXPECT_EQ(back.Fluidname, "Water");
    EXPECT_EQ(back.FluidNameAlias, "Water");

    CFluid mix;
    mix.FluidType = kDatabankMixture;
    mix.Fluidname = " Air, dry ";
    mix.TemperatureUnits = "deg. K";
    mix.MaxTemp = 400;
    mix.MinTemp = 100;
    mix.CPMixtureNumber = 2;
    for (auto [name, fraction] : {std::pair{"Nitrogen, N2", 0.79f}, std::pair{"Oxygen", 0.21f}}) {
        mix.AddMixtureItem();
        auto item = mix.CPMixture(mix.CPNumFluidsInMixture());
        item->Fluidname = name;
        item->FluidNameAlias = QString(name) + ", alias";
        item->Fluid_IR = 7;
        item->MixtureFraction = fraction;
    }
    const QString line = mix.BuildData();
    EXPECT_EQ(line, QString("Air\x15 dry,3,400,100,deg. K,2,2,Nitrogen\x15 N2,Nitrogen\x15 N2\x15 alias,7,0.79,"
                            "Oxygen,Oxygen\x15 alias,7,0.21"));
    CFluid mixBack;
    mixBack.ParseData(line);
    EXPECT_EQ(mixBack.Fluidname, "Air, dry");  // outer blanks lost, the comma and inner blank kept
    ASSERT_EQ(mixBack.CPNumFluidsInMixture(), 2);
    EXPECT_EQ(mixBack.CPMixture(1)->Fluidname, "Nitrogen, N2");
    EXPECT_EQ(mixBack.CPMixture(1)->FluidNameAlias, "Nitrogen, N2, alias");
    EXPECT_FLOAT_EQ(mixBack.CPMixture(2)->MixtureFraction, 0.21f);
    EXPECT_EQ(mixBack.BuildData(), line);

    CFluid single;
    single.FluidType = kDatabankCompound;
    single.Fluidname = "Benzene";
    single.FluidNameAlias = "C6H6";
    single.CPMixtureNumber = 0;
    single.CPFluid_IR = 42;
    EXPECT_EQ(single.BuildData(), "Benzene,2,0,0,None,0,1,Benzene,C6H6,42,1");
    CFluid singleBack;
    singleBack.ParseData(single.BuildData());
    EXPECT_EQ(singleBack.CPFluid_IR, 42);
    EXPECT_EQ(singleBack.FluidNameAlias, "C6H6");
    EXPECT_EQ(singleBack.CPNumFluidsInMixture(), 0);

    single.CPMixtureNumber = 1;  // no items but a mixture number: reads as a mixture of one
    singleBack.ParseData(single.BuildData());
    ASSERT_EQ(singleBack.CPNumFluidsInMixture(), 1);
    EXPECT_EQ(singleBack.CPMixture(1)->Fluid_IR, 42);

    CFluid odd;
    odd.FluidType = 7;
    EXPECT_EQ(odd.BuildData(), "");
    CFluid oddBack;
    oddBack.Fluidname = "Keep";
    oddBack.ParseData("X,7,Y");
    EXPECT_EQ(oddBack.FluidType, 7);
    EXPECT_EQ(oddBack.Fluidname, "Keep");
}

TEST(FluidRecord, DatabaseBlocks) {
    const QString head = "Oil,1,Oil,0,deg. F,200,0,0,0,0,None,0,None,0,3,1,";
    const QString tail = "0,None,None,0,0,oil.dat,-99999,0,None,0";
    CFluid f;
    f.ParseData(head + "0,lbm/ft3,3,1,2,3,1,centipoise,exp(T),0,psia,5,0,0,0,0,0,0,x,5,0,0,0,0,0,0,y,5,0,0,0,0,0," + tail);
    EXPECT_EQ(f.NumDensityCurveFitConstants(), 3);
    EXPECT_FLOAT_EQ(f.GetDensityValue(2), 1 + 2 * 2 + 3 * 4);
    EXPECT_EQ(f.ViscosityCurveFitType(), 1);
    EXPECT_EQ(f.ViscosityEquation, "exp(T)");
    EXPECT_EQ(f.NumViscosityCurveFitConstants(), 0);
    EXPECT_EQ(f.FileName, "oil.dat");
    EXPECT_EQ(f.RefTemp, -99999);
    EXPECT_EQ(f.NumRawDataSets(), 0);

    // An enthalpy table of two pressure curves and three constants.
    const QString enthalpy = "0,Btu/lbm,psia,2,3,1,2,3,4,5,6,h.dat,32,0,Btu/lbm,0";
    CFluid g;
    g.ParseData(head + "0,a,5,0,0,0,0,0,0,b,5,0,0,0,0,0,0,c,5,0,0,0,0,0,0,d,5,0,0,0,0,0,0,e,5,0,0,0,0,0," + enthalpy);
    EXPECT_EQ(g.NumPressure_EnthalpyCurveFitConstants(), 2);
    EXPECT_EQ(g.NumEnthalpyCurveFitConstants(), 3);
    EXPECT_EQ(g.EnthalpyConstant(1, 0), 4);
    EXPECT_EQ(g.FileName, "h.dat");
    CFluid copy;
    copy.CopyMeFromFluidData(g);
    EXPECT_TRUE(copy.BuildData().endsWith(enthalpy));
}

TEST(FluidRecord, DatabaseLineRoundTripsByteForByte) {
    const CFluid f = FullDatabaseFluid();
    const QString first = f.BuildData();
    EXPECT_TRUE(first.contains(",0.0001,")) << first.toStdString();      // Z
    EXPECT_TRUE(first.contains(",-7.25E-12,")) << first.toStdString();
    EXPECT_TRUE(first.contains("max(T\x15 1) * 0.01")) << first.toStdString();

    CFluid copy;
    copy.CopyMeFromFluidData(f);
    EXPECT_EQ(copy.BuildData(), first);
    EXPECT_EQ(copy.VaporPressureEquation, "max(T, 1) * 0.01");
    EXPECT_EQ(copy.SpecificHeatCurveFitType(), 5);
    ASSERT_EQ(copy.NumRawDataSets(), 1);
    ASSERT_NE(copy.RawDataSet(), f.RawDataSet());  // its own set, read from the line
    EXPECT_FALSE(copy.RawDataSet()->HasDataChanged(*f.RawDataSet()));
    EXPECT_FLOAT_EQ(copy.GetViscosityValue(60), f.GetViscosityValue(60));
    EXPECT_FLOAT_EQ(copy.GetVaporPressureValue(50), 0.5f);

    UnderCommaLocale([&] {
        ASSERT_EQ(kaw::shell::GLOBAL.DecimalSeparator, ",");
        EXPECT_EQ(f.BuildData(), first);  // "." whatever the locale
        CFluid again;
        again.ParseData(first);
        EXPECT_EQ(again.BuildData(), first);
        EXPECT_FLOAT_EQ(again.MinTemp, -30.5f);
        EXPECT_FLOAT_EQ(again.GetDensityValue(10), f.GetDensityValue(10));
    });
}

TEST(FluidRecord, SinglesUseSevenDigits) {
    struct Case { float value; const char* text; };
    const Case cases[] = {{1e-5f, "1E-05"}, {0.0001f, "0.0001"}, {0.00001234f, "1.234E-05"}, {0.001f, "0.001"}, {0.75f, "0.75"},
                          {123456.7f, "123456.7"}, {1e7f, "1E+07"}, {-2.5e12f, "-2.5E+12"},
                          {1.0f / 3.0f, "0.3333333"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SingleText(c.value), c.text);
        EXPECT_EQ(kaw::shell::TextToSingle(SingleText(c.value), true), kaw::shell::TextToSingle(c.text, true));
    }
    // Seven digits read back to a Single that writes the same text again.
    for (float v = 1.0f; v < 1e6f; v *= 1.37f) {
        const QString t = SingleText(v);
        EXPECT_EQ(SingleText(kaw::shell::TextToSingle(t, true)), t);
    }
}

// A damaged line never crashes the reader; it leaves the fields read up to the damage, passes
// over a field that is no number (its value kept) and stops where a count is out of bounds.
TEST(FluidRecord, DamagedLinesDoNotCrash) {
    const QString fresh = CFluid().BuildData();
    // Nothing to read: the fluid stays as new, a database fluid named "None"; an empty first
    // field or a lone name changes the name only.
    ASSERT_TRUE(fresh.startsWith("None,1,"));
    struct Case {
        const char* line;
        const char* name;
    };
    for (const Case& c : {Case{"", "None"}, Case{",", ""}, Case{"A,1", "A"}}) {
        SCOPED_TRACE(c.line);
        CFluid f;
        f.ParseData(QString::fromLatin1(c.line));
        EXPECT_EQ(f.FluidType, kDatabaseFluid);
        EXPECT_EQ(f.Fluidname, c.name);
        EXPECT_EQ(f.BuildData(), c.name + fresh.mid(4));
    }
    // A negative constant count: the head is read, the reading stops at the count.
    {
        CFluid f;
        f.ParseData("A,1,B,0,deg. F,1,2,3,4,5,x,6,y,7,8,9,0,u,-4,1,2");
        EXPECT_EQ(f.FluidNameAlias, "B");
        EXPECT_EQ(f.TemperatureUnits, "deg. F");
        EXPECT_FLOAT_EQ(f.MaxTemp, 1);
        EXPECT_FLOAT_EQ(f.MinTemp, 2);
        EXPECT_FLOAT_EQ(f.TC, 5);
        EXPECT_EQ(f.TcUnits, "x");
        EXPECT_EQ(f.PcUnits, "y");
        EXPECT_FLOAT_EQ(f.AcentricFactor, 7);
        EXPECT_EQ(f.StateModel, 8);
        EXPECT_EQ(f.EnthalpyModel, 9);
        EXPECT_EQ(f.DensityUnits, "u");
        EXPECT_EQ(f.NumDensityCurveFitConstants(), 5);  // the count was refused
        EXPECT_EQ(f.ViscosityUnits, CFluid().ViscosityUnits);
    }
    // A count beyond the bound (10000 constants) stops the reading the same way.
    {
        CFluid f;
        f.ParseData("A,1,B,0,u,1,2,3,4,5,x,6,y,7,8,9,0,u,30000");
        EXPECT_EQ(f.DensityUnits, "u");
        EXPECT_EQ(f.NumDensityCurveFitConstants(), 5);
        EXPECT_EQ(f.DensityConstant(0), 0);
    }
    // Letters where numbers stand are passed over: the curve type and count keep their values
    // (polynomial, 5 constants) and the fields after them stay in place.
    {
        CFluid f;
        f.ParseData("A,1,B,0,u,1,2,3,4,5,x,6,y,7,8,9,0,u,1,0,a,0,b,0,c,0,d,0,e,0,f,g,30000,30000");
        EXPECT_EQ(f.NumDensityCurveFitConstants(), 1);
        EXPECT_EQ(f.ViscosityCurveFitType(), kPolynomialFit);
        EXPECT_EQ(f.ViscosityUnits, "0");
        EXPECT_EQ(f.NumViscosityCurveFitConstants(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.ViscosityConstant(i), 0) << i;
        EXPECT_EQ(f.VaporPressureUnits, "0");
        ASSERT_EQ(f.NumVaporPressureCurveFitConstants(), 5);
        const float vapor[5] = {0, 30000, 30000, 0, 0};  // "g" passed over, then the line ends
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.VaporPressureConstant(i), vapor[i]) << i;
        EXPECT_EQ(f.NumRawDataSets(), 0);
    }
    // A mixture announcing 30000 groups and holding none: one empty item per announced group.
    {
        CFluid f;
        f.ParseData("A,3,1,2,u,1,30000");
        EXPECT_EQ(f.FluidType, kDatabankMixture);
        EXPECT_EQ(f.Fluidname, "A");
        EXPECT_FLOAT_EQ(f.MaxTemp, 1);
        EXPECT_EQ(f.TemperatureUnits, "u");
        EXPECT_EQ(f.CPMixtureNumber, 1);
        ASSERT_EQ(f.CPNumFluidsInMixture(), 30000);
        EXPECT_EQ(f.CPMixture(1)->Fluidname, "");
        EXPECT_EQ(f.CPMixture(30000)->Fluid_IR, 0);
    }
    // Bytes that are no text: the texts are kept as they stand, the number field passed over.
    {
        CFluid f;
        f.ParseData(QString::fromLatin1("\xff\x80,1,\x01\x02,abc,def"));
        EXPECT_EQ(f.Fluidname, QString::fromLatin1("\xff\x80"));
        EXPECT_EQ(f.FluidNameAlias, QString::fromLatin1("\x01\x02"));
        EXPECT_EQ(f.IndependentVariableType, 0);
        EXPECT_EQ(f.TemperatureUnits, "def");
    }
    // An odd curve type, an equation curve and the enthalpy type and unit, then the line ends.
    {
        CFluid f;
        f.ParseData("A,1,B,0,u,1,2,3,4,5,x,6,y,7,8,9,0,u,1,0,a,0,b,0,c,0,d,0,e,0,f,g,0,0,file,1,2,u,1,key,2,2,K");
        const float vapor[5] = {0, 0, 0, 0, 1};  // "g" and "file" passed over
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.VaporPressureConstant(i), vapor[i]) << i;
        EXPECT_EQ(f.SpecificHeatCurveFitType(), 2);
        EXPECT_EQ(f.SpecificHeatUnits, "u");
        EXPECT_EQ(f.ThermalConductivityCurveFitType(), kEquationFit);
        EXPECT_EQ(f.ThermalConductivityUnits, "key");
        EXPECT_EQ(f.ThermalConductivityEquation, "2");
        EXPECT_EQ(f.EnthalpyCurveFitType(), 2);
        EXPECT_EQ(f.EnthalpyUnits, "K");
        EXPECT_EQ(f.Pressure_EnthalpyUnits, "None");  // missing: unchanged
        EXPECT_EQ(f.FileName, "");
        EXPECT_EQ(f.NumRawDataSets(), 0);
        const QString again = f.BuildData();
        CFluid g;
        g.ParseData(again);
        EXPECT_EQ(g.BuildData(), again);  // what was kept writes and reads back whole
    }
}

TEST(Fluid, CopyMeFromAndSetUpCustomData) {
    CFluid source = FullDatabaseFluid();
    source.DBSourceNum = 2;
    source.ReadOnly = true;
    CFluid f;
    f.CopyMeFrom(source);
    EXPECT_EQ(f.Fluidname, "Glycol 50%");
    EXPECT_EQ(f.DBSourceNum, 2);
    EXPECT_TRUE(f.ReadOnly);
    EXPECT_EQ(f.DensityConstant(0), 0);  // curves untouched

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("db.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TITLE\r\n[Pipe Material List]\r\nNumber= 0\r\n \r\n[Fluid List]\r\nNumber= 2\r\n");
    file.write("Water,1,Water,0,deg. F,212,32\r\n");
    file.write(source.BuildData().toLatin1() + "\r\n \r\n");
    file.close();
    CFluid::DatabaseFileResolver() = [&](int index) { return index == 2 ? path : QString(); };
    int16_t err = -5;
    f.SetUpCustomData(err);
    EXPECT_EQ(err, 0);
    EXPECT_FLOAT_EQ(f.DensityConstant(0), 67.5f);
    EXPECT_EQ(f.BuildData(), source.BuildData());

    CFluid other;
    other.Fluidname = "glycol 50%";  // letter case counts
    other.SetUpCustomDataFromFile(path, err);
    EXPECT_EQ(err, 1);
    other.SetUpCustomDataFromFile(QDir(dir.path()).filePath("missing.dat"), err);
    EXPECT_EQ(err, 1);
    CFluid::DatabaseFileResolver() = nullptr;
}

}  // namespace

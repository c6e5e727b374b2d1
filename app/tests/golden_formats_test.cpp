// Every format the engineering code writes, built from fixed fixtures and compared byte for byte
// with the committed files of tests/golden/: the record lines (fluid, viscosity model, raw data,
// pipe, loss input string, compressible fluid, material), the database files, the results text
// of the incompressible solutions and the Reynolds number calculator's results file.
#include "app/tests/GoldenFiles.h"

#include "calculators/ReynoldsNumber.h"
#include "calculators/ReynoldsReport.h"
#include "fluids/CFluid.h"
#include "fluids/CRawDataSet.h"
#include "fluids/CViscosityModel.h"
#include "fluids/CompressibleFluids.h"
#include "fluids/FluidDatabases.h"
#include "fluids/PipeMaterials.h"
#include "fluids/SystemData.h"
#include "pipe/CPipe.h"
#include "pipe/LossCatalog.h"
#include "pipe/LossInputString.h"
#include "pipe/Solutions.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QTemporaryDir>

#include <memory>

using namespace kaw::fluids;
using namespace kaw::pipe;
using kaw::shell::GLOBAL;
using kaw::testing::ExpectGolden;

namespace {

class GoldenFormats : public ::testing::Test {
protected:
    void SetUp() override {
        kaw::shell::GetLocaleSeparators();
        ASSERT_EQ(GLOBAL.DecimalSeparator, ".");
        SystemData = SystemDataRecord{};
        SetDefaultSystemData(SystemData);
    }
    kaw::testing::FixedLocale locale_;
    kaw::platform::testing::MessageRecorder messages_;
};

QByteArray Lines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + "\r\n";
    return out;
}

// ---- fixtures ------------------------------------------------------------------------------

CRawDataSet RawData() {
    CRawDataSet raw;
    raw.RefKey = QStringLiteral("VISC-1");
    raw.XUnits = QStringLiteral("deg. F");
    raw.ResetNumYGroups(2);
    raw.SetYUnits(1, QStringLiteral("centipoise"));
    raw.SetYUnits(2, QStringLiteral("lbm/ft3"));
    raw.AddXYData(40, 7.5f, 1, CRawDataSet::kAppend);
    raw.AddXYData(40, 63.1f, 2, CRawDataSet::kLastRow);
    raw.AddXYData(100, 2.25f, 1, CRawDataSet::kAppend);
    raw.AddXYData(100, 62.0f, 2, CRawDataSet::kLastRow);
    raw.AddXYData(70, 1.0f / 3.0f, 1, CRawDataSet::kInsertInOrder);
    raw.AddRefObj(3, 1, 2);
    raw.AddRefObj(5, 2, 2);
    return raw;
}

CFluid DatabaseFluid() {
    CFluid f;
    f.FluidType = kDatabaseFluid;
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
    f.VaporPressureEquation = "max(T, 1) * 0.01";
    f.SpecificHeatUnits = "Btu/lbm-F";
    f.SetSpecificHeatConstant(0, 0.82f);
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

CViscosityModel Model(int code, int pulp, float c1, const char* u1, float c2, const char* u2) {
    CViscosityModel m;
    m.SetViscosityModel(code);
    m.PulpType = static_cast<int16_t>(pulp);
    if (m.NumViscosityConstants() >= 1) {
        m.SetViscosityConstant(1, c1);
        m.SetViscosityConstantUnits(1, QString::fromLatin1(u1));
    }
    if (m.NumViscosityConstants() >= 2) {
        m.SetViscosityConstant(2, c2);
        m.SetViscosityConstantUnits(2, QString::fromLatin1(u2));
    }
    return m;
}

void FillPipe(CPipe& p) {
    p.SetName("Line 7");
    p.SetLengthUnits("feet");
    p.SetElevationUnits("feet");
    p.AddSegment(100, 5);
    p.AddSegment(20.5f, -2.25f);
    p.VertexType = 1;
    p.AddVertex(0, 1, 2, 0);
    p.AddVertex(0, 5, 6, 0.5f);
    p.ActualXYZUnits = "meters";
    p.Defined = true;
    p.UpstreamJctLabel = 3;
    p.DownstreamJctLabel = 4;
    p.SetID(6.065f);
    p.SetIDUnits("inches");
    p.SetNonCylinderDimension1(8.0f);
    p.SetNonCylinderDimension1Units("inches");
    p.SetNonCylinderDimension2(2.375f);
    p.SetNonCylinderDimension2Units("inches");
    p.RoughnessDB = "Steel";
    p.SetRoughnessUnits("inches");
    p.SetRoughness(0.0018f);
    auto model = std::make_shared<CViscosityModel>(Model(kPowerLaw, 0, 0.35f, "lbm/s-ft", 0.6f, ""));
    p.SetViscosityData(model);
    p.SetGeometry(kCylindricalAnnulus);
    p.Material = "Steel";
    p.Size = "6";
    p.MaterialType = "Sch 40";
    p.Losses = 1.75f;
    p.PipeLossString = " 0400005001 100109002 210501 81.5";
    p.DesignFactor = 1.1f;
    p.DesignFactorLosses = 1.2f;
    p.InitialFlowType = 2;
    p.InitialFlow = 12.345678901234;
    p.InitialFlowUnits = "lbm/sec";
    p.FluidType = 2;
    p.Fluidname = "Water";
    p.Pressure = 14.7f;
    p.PressureUnits = "psia";
    p.Temperature = 60;
    p.TemperatureUnits = "deg. F";
    p.Density = 62.37f;
    p.DensityUnits = "lbm/ft3";
    p.Viscosity = 1.12f;
    p.ViscosityUnits = "centipoise";
    p.VaporPressure = 0.256f;
    p.VaporPressureUnits = "psia";
    p.ModelStatus = 2;
    p.PipeClosedBy = " valve 3 ";
    p.LabelX = -1.5f;
    p.VRLabelY = 2e-6f;
    p.ShowOnVR = 1;
    p.PipeColor = 16711680;
    p.HeatTransferModel = 1;
    p.SetAmbientTemperatureUnits("deg. F");
    p.SetAmbientTemperature(70);
    p.HTAreaRatio = 0.5f;
    p.Notes = "a, b";
    p.DesignFactorHeatTransfer = 1.3f;
    p.WSLabelDefaultLocation = true;
    p.WSLabelFontName = " Arial";
    p.WSLabelFontSize = 8.25f;
    p.WSLabelColor = 255;
    p.StaticBoundaryAngle = 12.5f;
    p.ConductivityUnits = "Btu/hr-ft-F";
    p.ResistanceGeometry = 1;
}

CompressibleFluidRecord Gas() {
    CompressibleFluidRecord r;
    r.Name = QStringLiteral("Air");
    r.TemperatureUnits = QStringLiteral("deg. R");
    r.MaxTemp = 1800;
    r.MinTemp = 360;
    r.MolecularWeight = 28.96f;
    r.Z = 1;
    r.Tc = 238.5f;
    r.TcUnits = QStringLiteral("deg. R");
    r.Pc = 546.9f;
    r.PcUnits = QStringLiteral("psia");
    r.AcentricFactor = 0.035f;
    r.ViscosityUnits = QStringLiteral("centipoise");
    r.ViscosityCoefficients = {1.5e-5f, 2e-8f, 0, 0, -1e-15f};
    r.ConductivityUnits = QStringLiteral("Btu/hr-ft-F");
    r.ConductivityCoefficients = {0.0014f, 2.5e-5f, 0, 0, 0};
    r.SpecificHeatUnits = QStringLiteral("Btu/lbm-F");
    r.SpecificHeatCoefficients = {0.2396f, 0, 1.2e-8f, 0, 0};
    r.SpecificHeatRawDataFile = QStringLiteral("cp.txt");
    r.SonicSpeedUnits = QStringLiteral("ft/sec");
    r.SonicSpeedCoefficients = {1116.4f, 0.5f, 0, 0, 0};
    r.EnthalpyUnits = QStringLiteral("Btu/lbm");
    r.Pressure_EnthalpyUnits = QStringLiteral("psia");
    r.RefEnthalpy = kNoReferenceEnthalpy;
    r.RefTemperature = 492;
    r.EnthalpyCurveCoefficients[0] = {1.5f, 0.24f, 0, 0, 0};
    r.EnthalpyCurvePressure[0] = 14.7f;
    r.EnthalpyCurvePressure[9] = 100;
    r.EnthalpyCurveRawDataFile[2] = QStringLiteral("raw.txt");
    r.EquationOfState = 3;
    r.EnthalpyModel = 2;
    r.SonicSpeedModel = 1;
    return r;
}

MaterialRecord Material(const char* name, const char* size, const char* type, float d, int roughnessType, float eps) {
    return MaterialRecord{QString::fromLatin1(name), QString::fromLatin1(size), QString::fromLatin1(type), d, "inches",
                          static_cast<int16_t>(roughnessType), eps, "feet", 0};
}

// ---- record lines --------------------------------------------------------------------------

TEST_F(GoldenFormats, RecordLines) {
    QStringList lines;

    CFluid water;
    water.FluidType = kUnspecifiedFluid;
    water.Fluidname = water.FluidNameAlias = "Water";
    lines << water.BuildData();
    lines << DatabaseFluid().BuildData();
    CFluid single;
    single.FluidType = kDatabankCompound;
    single.Fluidname = "Benzene";
    single.FluidNameAlias = "C6H6";
    single.CPFluid_IR = 42;
    lines << single.BuildData();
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
    lines << mix.BuildData();

    lines << Model(kNewtonian, 0, 0, "", 0, "").BuildData();
    lines << Model(kPaperStockDuffy, 4, 3.5f, "%", 1.25f, "").BuildData();
    lines << Model(kPaperStockBrechtHeller, 2, 2.75f, "%", 0, "").BuildData();
    lines << Model(kPowerLaw, 0, 0.35f, "lbm/s-ft", 0.6f, "").BuildData();
    lines << Model(kBinghamPlastic, 0, 12.5f, "centipoise", 0.02f, "psi").BuildData();

    const CRawDataSet raw = RawData();
    lines << raw.BuildDataSetData();
    lines << raw.BuildDataSetReference();

    CPipe fresh;
    lines << fresh.BuildData();
    CPipe full;
    FillPipe(full);
    lines << full.BuildData();

    CompressibleFluidRecord steam;
    steam.Name = QString::fromLatin1(kSteamLibraryName);
    lines << BuildCompressibleFluidRecord(steam);
    lines << BuildCompressibleFluidRecord(Gas());

    lines << BuildMaterialRecord(Material("Steel", "2", "40", 2.067f, 0, 0.00015f));
    lines << BuildMaterialRecord(Material("PVC, rigid", "1 1/2", "Sch 80", 1.5f, 2, 0));
    lines << BuildMaterialRecord(Material("Cast Iron", "12", "Class A", -0.5f, 3, 100));
    ExpectGolden("record-lines.txt", Lines(lines));
}

// ---- the loss input string -----------------------------------------------------------------

TEST_F(GoldenFormats, LossInputStrings) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("LOSS.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1001,\"Standard elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"
            "2105,\"Gate valve\",\"C\",0,0,0,0,8,\"A-27\"\r\n"
            "3001,\"Swing check valve\",\"C\",0,0,0,0,100,\"A-27\"\r\n"
            "4001,\"Orifice\",\"I\",0,0,0,.5,4,\"220\"\r\n"
            "5001,\"Entrance\",\"C\",0,0,0,0,.5,\"A-29\"\r\n"
            "6301,\"Tee, flow through run\",\"M\",0,0,0,0,.3,\"1\"\r\n");
    f.close();
    ASSERT_TRUE(LoadLossCatalogFile(f.fileName()));
    auto item = [](const QString& text, const char* k, const char* quantity, int data) {
        return LossListItem{text + QLatin1Char('\t') + QLatin1String(k) + QLatin1Char('\t') + QLatin1String(quantity), data};
    };
    LossFittingLists lists;
    lists.areaChanges = {item(QStringLiteral("Expansion to Larger Area, Abrupt, AR=0.50"), "0.25", "1", 4),
                         item(QStringLiteral("Contraction to Smaller Area, Angle=30, AR=0.75"), "0.1", "2", 1)};
    lists.bends = {item(BendEntryText(1, QStringLiteral("90")), "0.57", "2", 1),
                   item(BendEntryText(1, QStringLiteral("45")), "0.3", "12", 1)};
    lists.valves = {item(CatalogEntryText(2, false), "0.15", "1", 2)};
    lists.checkValves = {item(CatalogEntryText(3, false), "1.5", "3", 3)};
    lists.orifices = {item(CatalogEntryText(4, false), "2", "1", 4)};
    lists.entrances = {item(CatalogEntryText(5, false), "0.5", "1", 5)};
    lists.others = {item(CatalogEntryText(6, false), "0.3", "4", 6)};
    lists.additionalLoss = QStringLiteral("1.5");
    LossFittingLists bare;
    bare.additionalLoss = QStringLiteral("0.25");
    ExpectGolden("loss-input-strings.txt",
                 Lines({BuildLossInputString(lists), BuildCompressibleLossInputString(lists), BuildLossInputString(bare)}));
}

// ---- database files ------------------------------------------------------------------------

class GoldenDatabases : public GoldenFormats {
protected:
    void SetUp() override {
        GoldenFormats::SetUp();
        ASSERT_TRUE(user_.isValid() && program_.isValid());
        oldUser_ = qgetenv("KAW_USER_DIR");
        oldProgram_ = qgetenv("KAW_PROGRAM_DIR");
        qputenv("KAW_USER_DIR", user_.path().toLocal8Bit());
        qputenv("KAW_PROGRAM_DIR", program_.path().toLocal8Bit());
        GLOBAL.ProgramTitle = QStringLiteral("QVX Velmora");
        SetPsuDatabasePaths();
        SetCpsuDatabasePaths();
    }
    void TearDown() override {
        qputenv("KAW_USER_DIR", oldUser_);
        qputenv("KAW_PROGRAM_DIR", oldProgram_);
    }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir user_, program_;
    QByteArray oldUser_, oldProgram_;
};

TEST_F(GoldenDatabases, FluidAndMaterialDatabase) {
    SetUpDatabaseList();
    LoadDatabaseFluidList();
    CFluid glycol = DatabaseFluid();
    ASSERT_TRUE(AddCustomFluidToDatabase(glycol));
    CFluid oil;
    oil.FluidType = kDatabaseFluid;
    oil.Fluidname = "Oil, light";
    oil.TemperatureUnits = "deg. C";
    oil.DensityUnits = "kg/m3";
    oil.SetDensityConstant(0, 870.5f);
    oil.MaxTemp = 120;
    oil.MinTemp = -10;
    ASSERT_TRUE(AddCustomFluidToDatabase(oil));
    LoadPsuMaterials();
    PsuMaterials.push_back(Material("Steel", "2", "40", 2.067f, 0, 0.00015f));
    PsuMaterials.push_back(Material("PVC, rigid", "1 1/2", "Sch 80", 1.5f, 2, 0));
    NumberOfPsuMaterials = static_cast<int16_t>(PsuMaterials.size() - 1);
    ASSERT_TRUE(SavePsuUserMaterials());
    EXPECT_EQ(messages_.count(), 0);
    ExpectGolden("KAW_user2.dat", Bytes(GLOBAL.UserFluidDatabaseFile));
}

TEST_F(GoldenDatabases, CompressibleFluidDatabase) {
    CompressibleFluidRecord steam;
    steam.Name = QString::fromLatin1(kSteamLibraryName);
    ASSERT_TRUE(AddCompressibleFluidToDatabase(steam));
    ASSERT_TRUE(AddCompressibleFluidToDatabase(Gas()));
    CompressibleFluidRecord methane = Gas();
    methane.Name = QStringLiteral("Methane");
    methane.MolecularWeight = 16.04f;
    ASSERT_TRUE(AddCompressibleFluidToDatabase(methane));
    ASSERT_TRUE(DeleteCompressibleFluid(QStringLiteral("air")));
    ASSERT_TRUE(AddCompressibleFluidToDatabase(Gas()));
    LoadCpsuMaterials();
    CpsuMaterials.push_back(Material("Steel", "4", "80", 3.826f, 0, 0.00015f));
    NumberOfCpsuMaterials = static_cast<int16_t>(CpsuMaterials.size() - 1);
    ASSERT_TRUE(SaveCpsuUserMaterials());
    EXPECT_EQ(messages_.count(), 0);
    ExpectGolden("KAWcomp_user2.dat", Bytes(GLOBAL.UserCompressibleDatabaseFile));
}

// ---- the results text ----------------------------------------------------------------------

struct ResultsCase {
    int unknown, flowForm, geometry, friction;
    const char *flow, *flowUnit, *roughness, *roughnessUnit, *dim1, *dim2;
    int viscosityModel;
};

PipeInputValues CaseInputs(const ResultsCase& c) {
    static const char* geometries[] = {"Cylindrical Pipe", "Cylindrical Annulus", "Noncylindrical Pipe", "Helical Tube"};
    static const char* frictions[] = {"Absolute Roughness", "Relative Roughness", "Hydraulically Smooth",
                                      "Hazen-Williams Factor", "Explicit Friction Factor"};
    PipeInputValues in;
    in.SetDesignOutputUnits();
    in.SelectOption(PipeOption::Unknowns, c.unknown).SelectOption(PipeOption::Flow, c.flowForm).SelectOption(PipeOption::DP, 1);
    in.SetBox(PipeBox::Flow, c.flow).SetCombo(PipeCombo::FlowUnits, c.flowUnit);
    in.SetBox(PipeBox::InnerDiameter, "2.067").SetCombo(PipeCombo::InnerDiameter, "inches");
    in.SetBox(PipeBox::NonCylinder1, c.dim1).SetCombo(PipeCombo::NonCylinder1, c.geometry == 2 ? "inches2" : "inches");
    in.SetBox(PipeBox::NonCylinder2, c.dim2).SetCombo(PipeCombo::NonCylinder2, "inches");
    in.SetBox(PipeBox::Length, "100").SetCombo(PipeCombo::Length, "feet");
    in.SetBox(PipeBox::Density, "62.37").SetCombo(PipeCombo::DensityUnits, "lbm/ft3");
    in.SetBox(PipeBox::Viscosity, "1.12").SetCombo(PipeCombo::ViscosityUnits, "centipoise");
    in.SetCombo(PipeCombo::RoughnessType, frictions[c.friction], c.friction);
    in.SetBox(PipeBox::Roughness, c.roughness).SetCombo(PipeCombo::RoughnessUnits, c.roughnessUnit);
    in.SetCombo(PipeCombo::Geometry, geometries[c.geometry], c.geometry);
    in.SetCombo(PipeCombo::Material, c.geometry == 0 ? "Steel" : "(Unspecified)");
    in.SetCombo(PipeCombo::Size, "2").SetCombo(PipeCombo::Type, "40");
    in.SetBox(PipeBox::TotalLosses, "2.5").SetBox(PipeBox::DP, "2.6").SetCombo(PipeCombo::DP, "psid");
    return in;
}

TEST_F(GoldenFormats, ResultsText) {
    const ResultsCase cases[] = {
        {0, 0, 0, 0, "5", "feet/sec", "0.0018", "inches", "", "", kNewtonian},
        {1, 0, 1, 1, "5", "feet/sec", "0.001", "inches", "4", "1.5", kNewtonian},
        {2, 1, 2, 2, "0.1", "ft3/sec", "", "inches", "3.2", "6.5", kNewtonian},
        {3, 2, 3, 3, "6", "lbm/sec", "130", "inches", "40", "", kNewtonian},
        {4, 1, 0, 4, "50", "gal/min", "0.02", "inches", "", "", kNewtonian},
        {0, 2, 0, 0, "6", "lbm/sec", "0.0018", "inches", "", "", kPowerLaw},
        {0, 0, 0, 0, "5", "feet/sec", "0.0018", "inches", "", "", kBinghamPlastic},
        {3, 0, 0, 1, "5", "feet/sec", "0.001", "inches", "", "", kNewtonian},
    };
    QStringList all;
    for (const ResultsCase& c : cases) {
        SystemData = SystemDataRecord{};
        SetDefaultSystemData(SystemData);
        SystemData.Density = 62.37f;  // the non-Newtonian factors take the system's density
        SystemData.DensityUnits = QStringLiteral("lbm/ft3");
        if (c.viscosityModel == kPowerLaw)
            SystemData.ViscosityModel =
                std::make_shared<CViscosityModel>(Model(kPowerLaw, 0, 0.35f, "lbm/s-ft", 0.6f, ""));
        if (c.viscosityModel == kBinghamPlastic)
            SystemData.ViscosityModel =
                std::make_shared<CViscosityModel>(Model(kBinghamPlastic, 0, 12.5f, "centipoise", 0.02f, "psi"));
        const PipeInputValues in = CaseInputs(c);
        QStringList lines;
        // A calculation fault is part of what is pinned: the lines before it and its text.
        try {
            SetUpCalculationPipe(in);
            EXPECT_TRUE(SolveSelectedUnknown(in, lines));
        } catch (const std::exception& e) {
            lines << QStringLiteral("error: ") + QString::fromLocal8Bit(e.what());
        }
        all << QStringLiteral("[unknown %1, flow %2, geometry %3, friction %4, model %5]")
                   .arg(c.unknown).arg(c.flowForm).arg(c.geometry).arg(c.friction).arg(c.viscosityModel);
        all << lines;
    }
    EXPECT_EQ(messages_.count(), 0);
    ExpectGolden("results.txt", Lines(all));
}

// The Reynolds number calculator's results file: a cylinder record written over a new file, then a
// non-cylinder record appended, each with the result the engine computes from the rows.
TEST_F(GoldenFormats, ReynoldsResultsFile) {
    using namespace kaw::calculators;
    struct Row {
        const char* caption;
        const char* text;
        const char* unit;
    };
    auto record = [](ConduitMode mode, std::initializer_list<Row> flow, std::initializer_list<Row> geometry,
                     std::initializer_list<Row> properties) {
        ReynoldsReport report;
        report.mode = mode;
        ReynoldsInputs in;
        auto add = [&](std::initializer_list<Row> rows, auto& entries) {
            std::size_t i = 0;
            for (const Row& r : rows) {
                report.rows.append({r.caption, r.text, r.unit});
                entries[i++] = {r.text, r.unit};
            }
        };
        add(flow, in.flow);
        add(geometry, in.geometry);
        add(properties, in.properties);
        report.resultCaption = QStringLiteral("Reynolds Number");
        report.resultText = CalculateReynolds(mode, in).result;
        return report;
    };
    const ReynoldsReport cylinder = record(
        ConduitMode::Cylinder,
        {{"Velocity", "2", "meters/sec"}, {"Vol. Flow Rate", "", "gal/min"}, {"Mass Flow Rate", "", "lbm/sec"},
         {"Mass Flux", "", "lbm/sec/in2"}},
        {{"Radius", "", "inches"}, {"Diameter", "102.26", "mm"}, {"Wetted Perimeter", "", "inches"},
         {"Flow Area", "", "feet2"}},
        {{"Kin. Viscosity", "0.01", "cm2/sec"}, {"Dyn. Viscosity", "", "lbm/hr-ft"}, {"Density", "", "lbm/ft3"}});
    const ReynoldsReport nonCylinder = record(
        ConduitMode::NonCylinder,
        {{"Velocity", "", "feet/sec"}, {"Vol. Flow Rate", "", "gal/min"}, {"Mass Flow Rate", "2", "lbm/sec"},
         {"Mass Flux", "", "lbm/sec/in2"}},
        {{"Radius", "", "inches"}, {"Hydraulic Diam.", "0.1", "feet"}, {"Wetted Perimeter", "", "inches"},
         {"Flow Area", "0.02", "feet2"}},
        {{"Kin. Viscosity", "", "centistoke"}, {"Dyn. Viscosity", "0.0006", "lbm/s-ft"}, {"Density", "1000", "kg/m3"}});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rncalc.txt"));
    ASSERT_EQ(SaveRncalcRecord(path, cylinder, false), "");
    ASSERT_EQ(SaveRncalcRecord(path, nonCylinder, true), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(messages_.count(), 0);
    ExpectGolden("rncalc.txt", file.readAll());
}

}  // namespace

// The pipe's record line (write, read, write again) and its definition check.
#include "pipe/CPipe.h"
#include "pipe/tests/PipeTestSupport.h"

#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/testing/CommaLocale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

using namespace kaw::pipe;

namespace {

// Checks that a pipe survives being written to one comma-separated line and read back, and that
// the pipe's checklist tells which inputs are still missing. FillPipe gives the record tests one
// richly filled pipe; a test writes it with BuildData, feeds the text or a damaged copy to
// ParseData, and compares members or a second BuildData with the first. The checklist tests call
// IsPipeDefined before they read item names, statuses or report lines, because that call brings
// the list up to date. The fixture starts every test from reset system data, which is global and
// which DefinitionCheck changes, and records messages so that tests can count them.
class PipeRecord : public ::testing::Test {
protected:
    void SetUp() override { test::ResetSystemData(); }
    kaw::platform::testing::MessageRecorder messages_;
};

using kaw::shell::testing::UnderCommaLocale;

// A pipe with every kind of field filled: segments, vertices with their further values, an
// annulus, a power-law model, a Databank fluid (pressure fields present), notes with commas.
void FillPipe(CPipe& p) {
    // Several values here are tied to assertions further down, so a change must be made in both
    // places: the comma count, the annulus area, the notes text and the diameter that one test
    // finds by its text.
    p.SetName("Line 7");
    p.SetLengthUnits("feet");
    p.SetElevationUnits("feet");
    p.AddSegment(100, 5);
    // The second argument is the elevation at the segment's end, not a rise: after 5 and then
    // -2.25 the round trip expects an end elevation of -2.25, not 2.75. The lengths do add up, 100
    // + 20.5 = 120.5 feet.
    p.AddSegment(20.5f, -2.25f);
    p.VertexType = 1;
    // The coordinates start at the second argument: for the next vertex the round trip expects X =
    // 5 and Z = 0.5.
    p.AddVertex(0, 1, 2, 0);
    p.AddVertex(0, 5, 6, 0.5f);
    p.ActualXYZUnits = "meters";
    p.Defined = true;
    p.UpstreamJctLabel = 3;
    p.DownstreamJctLabel = 4;
    // MalformedLinesAreRefusedWithoutHarm finds the diameter's field by the exact text 6.065, so
    // no earlier field may print the same text.
    p.SetID(6.065f);
    p.SetIDUnits("inches");
    p.SetNonCylinderDimension1(8.0f);
    p.SetNonCylinderDimension1Units("inches");
    p.SetNonCylinderDimension2(2.375f);
    p.SetNonCylinderDimension2Units("inches");
    p.RoughnessDB = "Steel";
    p.SetRoughnessUnits("inches");
    p.SetRoughness(0.0018f);
    auto model = std::make_shared<kaw::fluids::CViscosityModel>();
    model->SetViscosityModel(kaw::fluids::kPowerLaw);
    model->SetViscosityConstant(1, 0.35f);
    model->SetViscosityConstantUnits(1, "lbm/s-ft");
    model->SetViscosityConstant(2, 0.6f);
    p.SetViscosityData(model);
    p.SetGeometry(kCylindricalAnnulus);
    p.Material = "Steel";
    p.Size = "6";
    p.MaterialType = "Sch 40";
    p.Losses = 1.75f;
    // The typed additional loss is in the user's number format.
    p.PipeLossString = " 0400005001 100109002 210501 81" + kaw::shell::GLOBAL.DecimalSeparator + "5";
    p.DesignFactor = 1.1f;
    p.DesignFactorLosses = 1.2f;
    p.InitialFlowType = 2;
    // More digits than a single-precision number can hold, so the round trip shows that this
    // member keeps double precision in the text.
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
    // The blanks at both ends must come back, which shows that the reader does not trim this text.
    p.PipeClosedBy = " valve 3 ";
    p.LabelX = -1.5f;
    p.VRLabelY = 2e-6f;
    p.ShowOnVR = 1;
    p.PipeColor = 16711680;
    p.HeatTransferModel = 1;
    p.SetAmbientTemperatureUnits("deg. F");
    p.SetAmbientTemperature(70);
    p.HTAreaRatio = 0.5f;
    // The comma inside the notes is kept in the record. The notes' length, 4 here, is written
    // before them, so the reader can tell this comma from a separator.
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

TEST_F(PipeRecord, NewPipeLineBeginsWithItsDefaults) {
    CPipe p;
    const QStringList f = p.BuildData().split(',');
    const QStringList expected = {"0", "Pipe", "None", "None", "0", "0", "0", "0", "None", "False", "False", "0",
                                  "0", "0", "None", "0", "None", "0", "None", "None", "0", "0", "", "0"};
    // Stops the test on a short record, where comparing the first 24 fields would only give a less
    // clear failure.
    ASSERT_GE(f.size(), expected.size());
    EXPECT_EQ(f.mid(0, expected.size()), expected);
    // Fluid type 0: no pressure fields, no segments, vertices or resistances: 82 fields, the last
    // one the resistance geometry.
    EXPECT_EQ(f.size(), 82);
    EXPECT_EQ(f.last(), "0");
}

TEST_F(PipeRecord, OptimizationResultsStayOutOfTheLine) {
    CPipe p;
    FillPipe(p);
    // The line is taken before the optimization members are set, so the last comparison shows that
    // they add and change nothing.
    const QString line = p.BuildData();
    EXPECT_EQ(p.OptimizedCost, 0.0f);
    p.OptimizedSize = "4 in";
    p.OptimizedType = "Sch 40";
    p.OptimizedDiameter = 4.026f;
    p.OptimizedArea = 0.0884f;
    p.OptimizedCost = 1250.5f;
    EXPECT_EQ(p.BuildData(), line);
}

TEST_F(PipeRecord, RoundTripGivesTheSameLineAndValues) {
    CPipe p;
    FillPipe(p);
    const QString line = p.BuildData();
    // 87 rows less the three empty groups and the model's row, plus 2 segment pairs, 2 vertices of
    // six values, the model's seven fields; one more comma inside the notes.
    EXPECT_EQ(line.count(','), 87 - 4 + 2 * 2 + 2 * 6 + 7 - 1 + 1);
    EXPECT_TRUE(line.contains(",4,a, b,")) << line.toStdString();
    EXPECT_TRUE(line.contains(",12.345678901234,")) << line.toStdString();
    EXPECT_TRUE(line.contains(", 0400005001 100109002 210501 81.5,"));

    CPipe q;
    ASSERT_TRUE(q.ParseData(line));
    // Writing the read pipe again compares every written field at once; the checks below cover
    // members and derived values that equal text alone would not prove.
    EXPECT_EQ(q.BuildData(), line);
    EXPECT_EQ(q.Name(), "Line 7");
    EXPECT_EQ(q.NumSegments(), 2);
    EXPECT_FLOAT_EQ(q.TotalLengthFeet(), 120.5f);
    EXPECT_FLOAT_EQ(q.EndElevFeet(2), -2.25f);
    ASSERT_EQ(q.NumVerticies(), 2);
    EXPECT_FLOAT_EQ(q.Xwksp(2), 5);
    EXPECT_FLOAT_EQ(q.Zwksp(2), 0.5f);
    EXPECT_EQ(q.Geometry(), kCylindricalAnnulus);
    // Annulus of 8 in and 2.375 in: pi/4 (8^2 - 2.375^2) in^2 = 45.835 in^2 = 0.318301 ft^2.
    EXPECT_NEAR(q.Area(), 0.318301, 2e-6);
    // The diameter was given in inches and the working value is in feet, so this also shows that
    // the unit was read and applied: 6.065 / 12 = 0.50542.
    EXPECT_NEAR(q.IDFeet(), 6.065 / 12, 1e-6);
    EXPECT_NEAR(q.eps(), 0.0018 / 12, 1e-9);
    ASSERT_TRUE(q.ViscosityData());
    EXPECT_NE(q.ViscosityData(), p.ViscosityData());  // its own model
    EXPECT_EQ(q.ViscosityData()->ViscosityModel(), kaw::fluids::kPowerLaw);
    EXPECT_FLOAT_EQ(q.ViscosityData()->ViscosityConstant(2), 0.6f);
    EXPECT_EQ(q.PipeLossString, p.PipeLossString);
    EXPECT_EQ(q.PipeClosedBy, " valve 3 ");
    EXPECT_EQ(q.WSLabelFontName, " Arial");
    EXPECT_EQ(q.Notes, "a, b");
    EXPECT_DOUBLE_EQ(q.InitialFlow, 12.345678901234);
    EXPECT_FLOAT_EQ(q.Pressure, 14.7f);
    EXPECT_EQ(q.PressureUnits, "psia");
    // 70 deg. F is 70 + 459.67 = 529.67 on the absolute Rankine scale.
    EXPECT_FLOAT_EQ(q.AmbientTemperatureDegR(), 529.67f);
    EXPECT_FLOAT_EQ(q.HTAreaRatio, 0.5f);
    EXPECT_EQ(q.PipeColor, 16711680);
    EXPECT_TRUE(q.WSLabelDefaultLocation);
    EXPECT_EQ(messages_.count(), 0);
}

TEST_F(PipeRecord, CommaLocaleWritesAndReadsPoints) {
    CPipe p;
    FillPipe(p);
    // Written before the locale changes, this is the reference that the text produced under the
    // comma locale must equal.
    const QString line = p.BuildData();
    UnderCommaLocale([&] {
        // Without this the test could pass with the point still in force. A failed ASSERT leaves
        // only the lambda, not the whole test.
        ASSERT_EQ(kaw::shell::GLOBAL.DecimalSeparator, ",");
        CPipe here;
        FillPipe(here);  // the same pipe, its additional loss typed as 1,5
        EXPECT_EQ(here.BuildData(), line);
        CPipe q;
        ASSERT_TRUE(q.ParseData(line));
        EXPECT_EQ(q.BuildData(), line);
        EXPECT_FLOAT_EQ(q.SegLength(2), 20.5f);
        EXPECT_FLOAT_EQ(q.WSLabelFontSize, 8.25f);
        // The typed additional loss comes back in the user's format.
        EXPECT_EQ(q.PipeLossString, " 0400005001 100109002 210501 81,5");

        // A loss string typed with a decimal comma is written with a point, so the record keeps
        // its fields, and reads back as typed.
        CPipe r;
        r.PipeLossString = " 210501 81,5";
        r.Notes = "x";
        // A ratio of 0 would be read back as 1, and the second line would then differ from the
        // first.
        r.HTAreaRatio = 1;
        const QString rl = r.BuildData();
        EXPECT_TRUE(rl.contains(", 210501 81.5,"));
        CPipe s;
        ASSERT_TRUE(s.ParseData(rl));
        EXPECT_EQ(s.PipeLossString, " 210501 81,5");
        EXPECT_EQ(s.Notes, "x");
        EXPECT_EQ(s.BuildData(), rl);
    });
}

TEST_F(PipeRecord, FieldRulesOfTheReader) {
    CPipe p;
    p.FluidType = 1;
    const QString one = p.BuildData();
    p.FluidType = 2;
    // Type 2 writes two fields more than type 1, the pressure fields, so the positions after them
    // depend on the fluid type.
    EXPECT_EQ(p.BuildData().split(',').size(), one.split(',').size() + 2);

    // "None" texts come back empty; HTAreaRatio 0 reads as 1; texts that would split the record
    // are written with blanks.
    CPipe q;
    q.Material = "Steel, galvanised";
    q.WSLabelFontName = "Font,Name";
    const QString line = q.BuildData();
    // Still the 82 fields of a new pipe, so the commas in the material and the font name did not
    // split the record.
    EXPECT_EQ(line.split(',').size(), 82);
    CPipe r;
    ASSERT_TRUE(r.ParseData(line));
    // Two blanks: one replaces the comma, the other was already in the text.
    EXPECT_EQ(r.Material, "Steel  galvanised");
    EXPECT_EQ(r.WSLabelFontName, "Font Name");
    EXPECT_EQ(r.Fluidname, "");
    EXPECT_EQ(r.TemperatureUnits, "");
    EXPECT_EQ(r.PipeLossString, "");
    EXPECT_EQ(r.PipeClosedBy, "");
    EXPECT_FLOAT_EQ(r.HTAreaRatio, 1.0f);
    EXPECT_EQ(r.Notes, "");
}

TEST_F(PipeRecord, MalformedLinesAreRefusedWithoutHarm) {
    CPipe good;
    FillPipe(good);
    const QString line = good.BuildData();
    const QStringList fields = line.split(',');

    struct Case {
        const char* what;
        QString text;
    };
    QStringList badNumber = fields;
    // Field 4 precedes the segment count, so a reader that lost its place here would misread
    // everything after it.
    badNumber[4] = "abc";  // begin elevation
    QStringList hugeCount = fields;
    hugeCount[5] = "32767";  // segment count
    QStringList negativeVertices = fields;
    // With two segments the count is field 5, the pairs fill 6 to 9, VertexType is 10 and the
    // vertex count is 11.
    negativeVertices[11] = "-3";  // vertex count (after 2 segment pairs and VertexType)
    const int notesAt = static_cast<int>(line.indexOf(",4,a, b,"));
    QString longNotes = line;
    // The 8 characters replaced are the whole of ",4,a, b,", so only the stated length changes and
    // the notes themselves stay.
    longNotes.replace(notesAt, 8, ",2000000000,a, b,");
    QString negativeNotes = line;
    negativeNotes.replace(notesAt, 8, ",-5,a, b,");
    const std::vector<Case> cases = {
        {"empty", ""},
        {"one field", "7"},
        {"cut in half", line.left(line.size() / 2)},
        {"cut before the last field", line.left(line.lastIndexOf(','))},
        {"not a number", badNumber.join(',')},
        {"segment count beyond the line", hugeCount.join(',')},
        {"negative vertex count", negativeVertices.join(',')},
        {"notes length beyond the line", longNotes},
        {"negative notes length", negativeNotes},
        {"extra field", line + ",9"},
        {"garbage", QString(",,,,True,x,,%%,\"\",\r\n,,") + QString(5000, ',')},
    };
    for (const Case& c : cases) {
        CPipe p;
        EXPECT_FALSE(p.ParseData(c.text)) << c.what;
        // The intact line holds two segments, so a damaged count must not leave more than that
        // behind.
        EXPECT_LE(p.NumSegments(), 2) << c.what;
        p.BuildData();  // still a usable pipe
    }
    // A field that does not convert is passed over: the fields after it stay in place.
    CPipe p;
    // A refusal does not undo what was read: the result is false, yet the later fields are stored.
    EXPECT_FALSE(p.ParseData(badNumber.join(',')));
    EXPECT_EQ(p.NumSegments(), 2);
    EXPECT_EQ(p.Notes, "a, b");
    EXPECT_EQ(p.ResistanceGeometry, 1);
    // An empty numeric field keeps the member's value instead of taking another field's.
    QStringList emptyId = fields;
    const int idAt = static_cast<int>(fields.indexOf("6.065"));
    // indexOf gives -1 when the text is absent, which must not be used as an index below.
    ASSERT_GT(idAt, 0);
    emptyId[idAt] = "";
    CPipe e;
    // The old diameter differs from the line's 6.065, so a kept value can be told from a read one.
    // The feet value must follow it: 4 / 12 = 0.3333.
    e.SetID(4.0f);
    e.SetIDUnits("inches");
    EXPECT_TRUE(e.ParseData(emptyId.join(',')));
    EXPECT_FLOAT_EQ(e.ID(), 4.0f);
    EXPECT_NEAR(e.IDFeet(), 4.0 / 12, 1e-7);
    messages_.clear();
}

TEST_F(PipeRecord, ManySegmentsWithAnUnknownUnitWarnOnlyOnce) {
    CPipe p;
    p.SetLengthUnits("feet");
    for (int i = 0; i < 500; ++i) p.AddSegment(2, 0);
    // Set to 1 because 0 is read back as 1, which would spoil the comparison of the two lines at
    // the end.
    p.HTAreaRatio = 1;
    QString line = p.BuildData();
    line.replace(QStringLiteral("0,Pipe,feet,"), QStringLiteral("0,Pipe,furlongs,"));
    CPipe q;
    // Drops whatever building the first pipe reported, so that the count below belongs to the
    // reading.
    messages_.clear();
    ASSERT_TRUE(q.ParseData(line));
    EXPECT_EQ(q.NumSegments(), 500);
    EXPECT_FLOAT_EQ(q.TotalLengthFeet(), 1000.0f);  // an unknown unit counts as factor 1
    // The bound is far below the 500 segments, so a warning for each segment would fail here.
    EXPECT_LE(messages_.count(), 3);
    // The unknown unit name itself is kept and written back unchanged.
    EXPECT_EQ(q.BuildData(), line);
}

TEST_F(PipeRecord, DefinitionCheck) {
    CPipe p;
    p.SetLengthUnits("feet");
    p.AddSegment(10, 0);
    p.SetID(2);
    p.SetIDUnits("inches");
    // A hydraulically smooth pipe needs no roughness value or unit, so item 5 counts as given
    // although neither is set.
    p.SetRoughnessType(kHydraulicallySmooth);
    p.UpstreamJctLabel = 1;
    p.DownstreamJctLabel = 2;
    EXPECT_TRUE(p.IsPipeDefined(false));
    EXPECT_EQ(p.CheckListCount(), 5);
    EXPECT_EQ(p.CheckListItemName(5), "Roughness/Friction");
    EXPECT_EQ(p.CheckListItemStatus(5), 1);
    // Items are numbered from 1, and asking for one past the end gives an empty name.
    EXPECT_EQ(p.CheckListItemName(6), "");
    EXPECT_EQ(p.SpecWindowStatusLines(), QStringList{"All Items Defined   "});

    // The segment is still 10 long, but a length without a unit counts as missing.
    p.SetLengthUnits("None");
    EXPECT_FALSE(p.IsPipeDefined(false));
    EXPECT_EQ(p.CheckListItemName(1), "Pipe Length");
    EXPECT_EQ(p.CheckListItemStatus(1), 0);

    // Absolute roughness with no unit (a new pipe's empty unit name included) is missing; so is a
    // Hazen-Williams factor or explicit friction factor of 0.
    struct Friction {
        int16_t type;
        float value;
        const char* units;
        bool given;
    };
    for (const Friction& c : {Friction{0, 0.001f, "", false}, Friction{0, 0.001f, "None", false},
                              Friction{0, 0.001f, "inches", true}, Friction{3, 0, "", false},
                              Friction{3, 130, "", true}, Friction{4, 0, "", false}, Friction{1, 0, "", true}}) {
        CPipe f;
        f.SetRoughnessType(c.type);
        f.SetRoughness(c.value);
        f.SetRoughnessUnits(c.units);
        // The result is ignored, since this bare pipe lacks its other items anyway; the call is
        // needed to fill the checklist that is read next.
        f.IsPipeDefined(false);
        EXPECT_EQ(f.CheckListItemStatus(5), c.given ? 1 : 0) << c.type << " " << c.units;
    }

    // Helical coil, a Bingham model and variable fluid properties add their items.
    kaw::fluids::SystemData.FluidPropertyOption = kaw::fluids::kVariableFluidProperties;
    CPipe h;
    h.SetGeometry(kHelicalTube);
    auto model = std::make_shared<kaw::fluids::CViscosityModel>();
    model->SetViscosityModel(kaw::fluids::kBinghamPlastic);
    // Constant 1 alone gets a unit, which is why the list below shows #1 as given and #2 as
    // missing.
    model->SetViscosityConstantUnits(1, "lbm/s-ft");
    h.SetViscosityData(model);
    h.DensityUnits = "lbm/ft3";
    EXPECT_FALSE(h.IsPipeDefined(false));
    QStringList names;
    for (int i = 1; i <= h.CheckListCount(); ++i) names << h.CheckListItemName(i) + "=" + QString::number(h.CheckListItemStatus(i));
    EXPECT_EQ(names, QStringList({"Pipe Length=0", "Pipe Inner Diameter=0", "Upstream Junction=0",
                                  "Downstream Junction=0", "Roughness/Friction=0", "Coil Diameter=0",
                                  "Bingham Plastic Constant #1=1", "Bingham Plastic Constant #2=0", "Viscosity=0",
                                  "Density=1"}));
    const QStringList report = h.SpecWindowStatusLines();
    // Eight of the ten items are missing, plus the heading line. The report numbers the missing
    // items among themselves: Viscosity is item 9 of the checklist but 8 in the report.
    ASSERT_EQ(report.size(), 9);
    EXPECT_EQ(report[0], "(Undefined Items)   ");
    EXPECT_EQ(report[1], " 1)   Pipe Length");
    EXPECT_EQ(report[8], " 8)   Viscosity");

    // With constant density forced, the Density item drops out and ten items become nine, once
    // IsPipeDefined has run again.
    kaw::fluids::SystemData.AlwaysUseConstantDensity = -1;
    h.IsPipeDefined(false);
    EXPECT_EQ(h.CheckListCount(), 9);

    // Power law and paper-stock items.
    CPipe w;
    auto power = std::make_shared<kaw::fluids::CViscosityModel>();
    power->SetViscosityModel(kaw::fluids::kPowerLaw);
    // Constant 2 alone is set, so item 6 is missing and item 7 is given. This pipe has no coil
    // item, so the model's items follow directly after the five common ones.
    power->SetViscosityConstant(2, 0.5f);
    w.SetViscosityData(power);
    w.IsPipeDefined(false);
    EXPECT_EQ(w.CheckListItemName(6), "Power Law Constant #1");
    EXPECT_EQ(w.CheckListItemStatus(6), 0);
    EXPECT_EQ(w.CheckListItemStatus(7), 1);
    auto stock = std::make_shared<kaw::fluids::CViscosityModel>();
    stock->SetViscosityModel(kaw::fluids::kPaperStockBrechtHeller);
    // A negative constant counts as missing.
    stock->SetViscosityConstant(1, -1);
    w.SetViscosityData(stock);
    w.IsPipeDefined(false);
    EXPECT_EQ(w.CheckListItemName(6), "Brecht & Heller Constant");
    EXPECT_EQ(w.CheckListItemStatus(6), 0);
}

TEST_F(PipeRecord, PropertyDefinedString) {
    CPipe p;
    p.IsPipeDefined(false);  // five items
    QString s = "kept";
    // The line number is both input and output. A negative one comes back as 0 and the text is
    // emptied.
    int16_t line = -4;
    p.GetPropertyDefinedString(line, 0, false, s);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(s, "");
    s = "kept";
    line = 7;
    p.GetPropertyDefinedString(line, 0, false, s);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(s, "kept");
    line = 3;
    p.GetPropertyDefinedString(line, 0, true, s);
    EXPECT_EQ(line, 0);
}

}  // namespace

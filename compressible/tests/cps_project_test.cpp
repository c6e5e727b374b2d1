// The ".cps" project file without any window: the layout of a written project line by line, the
// value read back, the optional segment-units and exit-pressure-type lines, the lines passed over
// for an unspecified material, quoting of texts with commas and quotes, and damaged files refused.
#include "compressible/CpsProject.h"

#include "core/RunTimeError.h"
#include "fuzz/ProjectRoundTrip.h"

#include <gtest/gtest.h>

using namespace kaw::compressible;

namespace {

CpsProject Sample() {
    CpsProject p;
    p.outputUnits = {"psid", "psia", "feet/sec", "ft3/sec", "lbm/sec", "feet", "inches", "inches", "inches", "feet2", "lbm/ft3", "Btu/lbm"};
    p.unknown = 1;
    p.unitSystem = 2;
    p.exitPressure = {"14.696", "psia"};
    p.flowOption = 3;
    p.flow = {"", "gal/min"};
    p.frictionModel = 3;
    p.roughness = {"0.02", "inches"};
    p.geometry = 0;
    p.material = "Steel, carbon";
    p.size = "1\"";
    p.type = "Sch. 40";
    p.innerDiameter = {"1.049", "inches"};
    p.nonCylinder1 = {"", "inches"};
    p.nonCylinder2 = {"", "inches"};
    p.length = {"10", "feet"};
    p.temperatureType = 1;
    p.inletTemperature = {"70", "deg. F"};
    p.pressureType = 0;
    p.inletPressure = {"100", "psia"};
    p.heatTransferModel = 2;
    p.heatTransferValue = "12.5";
    p.heatTransferUnits = "Btu/hr-ft2-R";
    p.ambient = "-20";
    p.ambientUnits = "deg. F";
    p.internalConvection = 1;
    p.solverMethod = 2;
    p.segmentUnits = "None";
    p.segments = 0.01f;
    p.fluidName = "Air, dry";
    p.equationOfState = "Ideal Gas";
    p.enthalpyModel = "Reference";
    p.sonicSpeedModel = "Calculated";
    p.totalLosses = "1.5";
    p.fittings = "1,2;3,4";
    p.exitPressureType = 1;
    return p;
}

QStringList Lines(const QByteArray& bytes) {
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(l.back().isEmpty()) << "the last line ends with CR LF";
    l.removeLast();
    return l;
}

QByteArray Join(const QStringList& lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }

TEST(CpsProject, WritesTheLinesOfTheLayout) {
    const QStringList l = Lines(WriteCpsProject(Sample()));
    ASSERT_EQ(l.size(), 38);
    EXPECT_EQ(l[0], "psid");
    EXPECT_EQ(l[11], "Btu/lbm");
    EXPECT_EQ(l[12], "1");
    EXPECT_EQ(l[13], "2");
    EXPECT_EQ(l[14], "14.696,psia");
    EXPECT_EQ(l[15], "3,,gal/min");
    EXPECT_EQ(l[16], "3,0.02,inches");
    EXPECT_EQ(l[17], " 0 ");
    EXPECT_EQ(l[18], "\"Steel, carbon\"");
    EXPECT_EQ(l[19], "\"1\"\"\"");
    EXPECT_EQ(l[25], "1,70,deg. F");
    EXPECT_EQ(l[27], "2,12.5,Btu/hr-ft2-R,-20,deg. F,1");
    EXPECT_EQ(l[28], "Method=  2 ");
    EXPECT_EQ(l[29], "Segment Units= None");
    EXPECT_EQ(l[30], "Segments=  .01 ");
    EXPECT_EQ(l[31], "\"Air, dry\"");
    EXPECT_EQ(l[35], "1.5");
    EXPECT_EQ(l[36], "1,2;3,4");
    EXPECT_EQ(l[37], "Exit Pressure Type= 1");
}

TEST(CpsProject, ReadsBackWhatItWrote) {
    const QByteArray bytes = WriteCpsProject(Sample());
    const CpsProject back = ReadCpsProject(bytes);
    EXPECT_EQ(back, Sample());
    EXPECT_EQ(WriteCpsProject(back), bytes);
    // LF line ends read the same.
    QByteArray lf = bytes;
    lf.replace("\r\n", "\n");
    EXPECT_EQ(ReadCpsProject(lf), Sample());
}

TEST(CpsProject, OlderFilesWithoutTheOptionalLines) {
    QStringList l = Lines(WriteCpsProject(Sample()));
    l.removeLast();   // no exit pressure type
    l.removeAt(29);   // no segment units
    const CpsProject p = ReadCpsProject(Join(l));
    EXPECT_FALSE(p.exitPressureType.has_value());
    EXPECT_EQ(p.segmentUnits, "None");
    EXPECT_FLOAT_EQ(p.segments, 0.01f);
    EXPECT_EQ(p.fluidName, "Air, dry");
    EXPECT_EQ(p.fittings, "1,2;3,4");

    // A length step in feet.
    l = Lines(WriteCpsProject(Sample()));
    l[28] = "Method=  3 ";
    l[29] = "segment units=  feet ";
    l[30] = "Segments=  2.5 ";
    const CpsProject step = ReadCpsProject(Join(l));
    EXPECT_EQ(step.solverMethod, 3);
    EXPECT_EQ(step.segmentUnits, "feet");
    EXPECT_FLOAT_EQ(step.segments, 2.5f);
}

TEST(CpsProject, UnspecifiedMaterialPassesOverSizeAndType) {
    QStringList l = Lines(WriteCpsProject(Sample()));
    l[18] = "(unspecified)";
    l[19] = "\"unterminated";
    l[20] = "x,y,z";
    const CpsProject p = ReadCpsProject(Join(l));
    EXPECT_EQ(p.material, "(unspecified)");
    EXPECT_TRUE(p.size.isEmpty());
    EXPECT_TRUE(p.type.isEmpty());
    EXPECT_EQ(p.innerDiameter, (CpsValue{"1.049", "inches"}));
}

TEST(CpsProject, DamagedFilesAreRefused) {
    const QStringList good = Lines(WriteCpsProject(Sample()));
    struct Case {
        const char* what;
        int line;  // 0-based line replaced; -1: the file cut after `keep` lines
        const char* text;
        int keep;
    };
    const Case cases[] = {
        {"empty file", -1, "", 0},
        {"cut in the output units", -1, "", 7},
        {"cut before the fittings", -1, "", 36},
        {"unknown 5", 12, "5", 0},
        {"unknown not a number", 12, "Delta P", 0},
        {"flow option 4", 15, "4,1,lbm/sec", 0},
        {"friction model 7", 16, "7,1,inches", 0},
        {"geometry -2", 17, " -2 ", 0},
        {"temperature type 2", 25, "2,70,deg. F", 0},
        {"pressure type empty", 26, ",100,psia", 0},
        {"heat model 9", 27, "9,,,,,0", 0},
        {"convection flag 2", 27, "0,,,,,2", 0},
        {"method 7", 28, "Method=  7 ", 0},
        {"segments not a number", 30, "Segments= twenty", 0},
        {"exit pressure type 3", 37, "Exit Pressure Type= 3", 0},
    };
    for (const Case& c : cases) {
        QStringList l = good;
        if (c.line < 0)
            l = l.mid(0, c.keep);
        else
            l[c.line] = QString::fromLatin1(c.text);
        EXPECT_THROW(ReadCpsProject(Join(l)), kaw::RunTimeError) << c.what;
    }
    EXPECT_THROW(ReadCpsProject(QByteArray("\x00\xff\x13garbage", 10)), kaw::RunTimeError);
}

// Every project the reader accepts writes a file that reads back to the same project: the fuzz
// corpus and each line of it replaced, removed or doubled.
TEST(CpsProject, EveryAcceptedProjectReadsBackAfterAWrite) {
    const kaw::fuzz::CorpusSweep sweep = kaw::fuzz::SweepCorpusAndLineMutations(
        qEnvironmentVariable("KAW_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/cps_project"), ReadCpsProject, WriteCpsProject);
    ASSERT_GE(sweep.files, 4);
    EXPECT_GT(sweep.accepted, sweep.inputs / 4);  // the mutations reach the writer, not only the refusals
    EXPECT_EQ(sweep.faults.size(), 0) << sweep.faults.mid(0, 3).join("\n\n").toStdString();
}

}  // namespace

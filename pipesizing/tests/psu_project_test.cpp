// The ".psu" project file without any window: its record policy (quoting on write, the stream of
// fields over lines), the committed projects read and written back to their bytes, the values a
// hand-written project gives, the refusal of damaged files, and the look-up of a saved fluid.
#include "pipesizing/PsuProject.h"

#include "core/RunTimeError.h"
#include "fluids/CViscosityModel.h"
#include "app/tests/GoldenFiles.h"
#include "fuzz/ProjectRoundTrip.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace kaw::pipesizing;
using kaw::shell::RecordReader;
using kaw::shell::RecordWriter;

namespace {

TEST(PsuPolicy, IsAQuotedStreamThatThrowsWithShortestNumbers) {
    EXPECT_EQ(kPsuPolicy.separator, u',');
    EXPECT_STREQ(kPsuPolicy.written, ",");
    EXPECT_TRUE(kPsuPolicy.quoted);
    EXPECT_EQ(kPsuPolicy.lastSeparator, kaw::shell::LastSeparator::StartsField);
    EXPECT_EQ(kPsuPolicy.lines, kaw::shell::RecordLines::Stream);
    EXPECT_EQ(kPsuPolicy.emptyNumber, kaw::shell::EmptyNumber::Malformed);
    EXPECT_EQ(kPsuPolicy.malformed, kaw::shell::MalformedField::Throws);
    EXPECT_EQ(kPsuPolicy.numbers, kaw::shell::NumberForm::Shortest);
}

TEST(PsuPolicy, TextsWithCommasOrQuotesComeBackAsWritten) {
    const QStringList texts = {"Steel", "Sch. 40, seamless", "2\" nominal", "\"quoted\"", "", " leading blank", "a,b,\"c\""};
    RecordWriter w(kPsuPolicy);
    for (const QString& t : texts) w.Text(t);
    // Plain texts keep the plain layout.
    EXPECT_EQ(RecordWriter(kPsuPolicy).Text("Steel").Line(), "Steel");
    EXPECT_EQ(RecordWriter(kPsuPolicy).Text("Sch. 40, seamless").Line(), "\"Sch. 40, seamless\"");
    RecordReader reader(w.Line() + "\r\nnext\r\n", kPsuPolicy);
    for (const QString& t : texts) EXPECT_EQ(reader.Text(), t.trimmed().isEmpty() ? QString() : t) << qPrintable(t);
    EXPECT_EQ(reader.RestOfLine(), "next");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(PsuPolicy, FieldsAndLinesFollowTheFileLayout) {
    RecordReader reader(QStringLiteral("psid\r\n 1 ,12.5,psid\n\"a\"x,b\r\n,\r\nwhole line, with comma\r\n"), kPsuPolicy);
    EXPECT_EQ(reader.Text(), "psid");  // last field: moves to the next line
    int16_t one = 0;
    reader.Integer(one);  // blanks around a number
    EXPECT_EQ(one, 1);
    EXPECT_EQ(reader.Text(), "12.5");
    EXPECT_EQ(reader.Text(), "psid");
    EXPECT_EQ(reader.Text(), "a");  // what follows the closing quote is dropped
    EXPECT_EQ(reader.Text(), "b");
    EXPECT_EQ(reader.Text(), "");  // empty value before the comma
    EXPECT_EQ(reader.Text(), "");  // and after it
    EXPECT_EQ(reader.RestOfLine(), "whole line, with comma");
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.Text();
        FAIL() << "reading past the end must fail";
    } catch (const kaw::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "Input past end of file");
    }
}

TEST(PsuPolicy, NumbersUseThePointInEveryLocaleAndRoundTrip) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RecordWriter(kPsuPolicy).PrintedSingle(0.4f).Line(), " 0.4 ");
    EXPECT_EQ(RecordWriter(kPsuPolicy).PrintedSingle(-1.5f).Line(), "-1.5 ");
    EXPECT_EQ(RecordWriter(kPsuPolicy).PrintedInteger(2).Line(), " 2 ");
    EXPECT_EQ(RecordWriter(kPsuPolicy).PrintedInteger(-1).Line(), "-1 ");
    for (float v : {0.4f, 1e-5f, 14.696f, 2300.0f, 62.37f, -40.0f, 3.4028e38f}) {
        RecordReader reader(RecordWriter(kPsuPolicy).PrintedSingle(v).Line(), kPsuPolicy);
        float back = 0;
        reader.Single(back);
        EXPECT_EQ(back, v);
    }
    RecordReader bad(QStringLiteral("abc\r\n"), kPsuPolicy);
    float v = 0;
    EXPECT_THROW(bad.Single(v), kaw::RunTimeError);
    QLocale::setDefault(saved);
}

TEST(PsuProjectFile, CommittedProjectsReadAndWriteBackToTheirBytes) {
    kaw::testing::FixedLocale locale;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QByteArray bytes = kaw::testing::ReadGolden(QStringLiteral("project-%1.psu").arg(n));
        ASSERT_FALSE(bytes.isEmpty());
        const PsuProject project = ReadPsuProject(bytes);
        EXPECT_EQ(WritePsuProject(project), bytes);
        EXPECT_EQ(ReadPsuProject(WritePsuProject(project)), project);
    }
}

// A project written by hand in the file's layout, as an older project would be: LF line ends, a
// fraction without its leading zero, a material that skips the size and type lines.
TEST(PsuProjectFile, AHandWrittenProjectGivesItsValues) {
    const char* lines[] = {
        "psi", "ft", "ft/sec", "gal/min", "lbm/hr", "feet", "inches", "feet", "inches", "inches2",
        "3", "0", "1,2.5,psid", "1,150,gal/min", " 0,.0018,inches", " 0 ",
        "(UNSPECIFIED)", "not, read", "\"nor this",
        ",inches", ",", ",", "300,feet",
        " 0 ", "Unspecified", " 60 ", " .6 ",
        "62.37,lbm/ft3", "1.12,centipoise",
        " 1 ", " 1 ", " 2100 ", " 4000 ",
        " 3 ", "lbm/s-ft", "", " 0.35 ", " 0.6 ",  // a power-law fluid
        "3.5", " 0400005001 81.5 ", ""};
    QByteArray bytes;
    for (const char* l : lines) bytes += QByteArray(l) + '\n';
    const PsuProject p = ReadPsuProject(bytes);
    EXPECT_EQ(p.outputUnits[0], "psi");
    EXPECT_EQ(p.outputUnits[3], "gal/min");
    EXPECT_EQ(p.outputUnits[9], "inches2");
    EXPECT_EQ(p.unknown, 3);
    EXPECT_EQ(p.unitSystem, 0);
    EXPECT_EQ(p.dpForm, 1);
    EXPECT_EQ(p.dp.value, "2.5");
    EXPECT_EQ(p.dp.unit, "psid");
    EXPECT_EQ(p.flowForm, 1);
    EXPECT_EQ(p.flow.value, "150");
    EXPECT_EQ(p.frictionModel, 0);
    EXPECT_EQ(p.roughness.value, ".0018");
    EXPECT_EQ(p.geometry, 0);
    EXPECT_EQ(p.material, "(UNSPECIFIED)");
    EXPECT_EQ(p.size, "");
    EXPECT_EQ(p.innerDiameter.value, "");
    EXPECT_EQ(p.innerDiameter.unit, "inches");
    EXPECT_EQ(p.length.value, "300");
    EXPECT_EQ(p.length.unit, "feet");
    EXPECT_FLOAT_EQ(p.temperature, 60.0f);
    EXPECT_FLOAT_EQ(p.pressure, 0.6f);
    EXPECT_EQ(p.density.value, "62.37");
    EXPECT_EQ(p.viscosity.unit, "centipoise");
    EXPECT_FLOAT_EQ(p.laminarReynolds, 2100.0f);
    EXPECT_FLOAT_EQ(p.turbulentReynolds, 4000.0f);
    EXPECT_EQ(p.viscosityModel, kaw::fluids::kPowerLaw);
    EXPECT_EQ(p.constantUnits[0], "lbm/s-ft");
    EXPECT_FLOAT_EQ(p.constants[0], 0.35f);
    EXPECT_FLOAT_EQ(p.constants[1], 0.6f);
    EXPECT_EQ(p.totalLosses, "3.5");
    EXPECT_EQ(p.fittings, " 0400005001 81.5 ");  // the loss input string as the file holds it
}

TEST(PsuProjectFile, DamagedFilesAreRefusedWithTheirCause) {
    const QByteArray good = kaw::testing::ReadGolden(QStringLiteral("project-1.psu"));
    ASSERT_FALSE(good.isEmpty());
    const QList<QByteArray> lines = good.split('\n');
    QByteArray truncated;
    for (int i = 0; i < 20; ++i) truncated += lines[i] + '\n';
    auto replaced = [&good](const char* from, const char* to) {
        QByteArray b = good;
        b.replace(from, to);
        EXPECT_NE(b, good) << from;
        return b;
    };
    // A mixture whose details block ends with the given component lines.
    auto withDetails = [&](const char* components) {
        QByteArray b = replaced("\r\n 0 \r\nUnspecified\r\n", "\r\n 3 \r\nGas\r\n");
        b.chop(2);  // the last, empty line
        return b + "[Fluid]\r\ngas\r\ndeg. F,psia\r\n1,2,2\r\n" + components;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* description;
    };
    const Case cases[] = {
        {"truncated", truncated, "Input past end of file"},
        {"empty", QByteArray(), "Input past end of file"},
        {"binary", QByteArray("\x00\x01\xff,\",\r\n\x7f", 9), "Input past end of file"},
        {"unknown 7", replaced("\r\nfeet2\r\n0\r\n", "\r\nfeet2\r\n7\r\n"), "Invalid property value"},
        {"geometry 9", replaced("\r\n 0 \r\n(Unspecified)", "\r\n 9 \r\n(Unspecified)"), "Invalid property value"},
        {"flow form 3", replaced("\r\n0,6,feet/sec\r\n", "\r\n3,6,feet/sec\r\n"), "Invalid property value"},
        {"viscosity model 12", replaced("\r\n 0 \r\n2.5\r\n", "\r\n 12 \r\n2.5\r\n"), "Invalid property value"},
        {"temperature", replaced("\r\n 60 \r\n", "\r\n sixty \r\n"), "Type mismatch"},
        {"fluid kind 5", replaced("\r\n 0 \r\nUnspecified\r\n", "\r\n 5 \r\nUnspecified\r\n"), "Invalid property value"},
        {"fraction 1.5", withDetails("1\r\n1,1.5,Methane,gas\r\n"), "Invalid property value"},
        {"61 components", withDetails("61\r\n"), "Invalid property value"},
        {"components cut off", withDetails("2\r\n1,0.5,Methane,gas\r\n"), "Input past end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadPsuProject(c.bytes);
            ADD_FAILURE() << "read without error";
        } catch (const kaw::RunTimeError& e) {
            EXPECT_STREQ(e.what(), c.description);
        }
    }
}

// The details block of a Databank mixture: written between the fittings and the last empty line,
// read back field for field; a file without it (written before it existed) reads as before.
TEST(PsuProjectFile, AMixtureKeepsItsComponentsAndAliases) {
    PsuProject p = ReadPsuProject(kaw::testing::ReadGolden(QStringLiteral("project-1.psu")));
    p.fluidKind = 3;
    p.fluidName = "Natural gas, dry";
    p.fluidDetails = {true, "NG \"A\"", "deg. C", "bar", 1, 2, 1,
                      {{1, 0.85f, "Methane", "CH4, main"}, {2, 0.1f, "Ethane", "Ethane"}, {3, 0.05f, "Propane", " C3"}}};
    const QByteArray bytes = WritePsuProject(p);
    EXPECT_TRUE(bytes.endsWith("\r\n[Fluid]\r\n\"NG \"\"A\"\"\"\r\ndeg. C,bar\r\n1,2,1\r\n3\r\n1,0.85,Methane,\"CH4, main\"\r\n"
                               "2,0.1,Ethane,Ethane\r\n3,0.05,Propane,\" C3\"\r\n\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(ReadPsuProject(bytes), p);
    p.fluidDetails = {};
    EXPECT_EQ(ReadPsuProject(WritePsuProject(p)), p);
}

// Every project the reader accepts writes a file that reads back to the same project: the fuzz
// corpus and each line of it replaced, removed or doubled (a unit system of -1, -2 or -5 chooses
// none, and was once left out of the written file, moving every later line up one).
TEST(PsuProjectFile, EveryAcceptedProjectReadsBackAfterAWrite) {
    const kaw::fuzz::CorpusSweep sweep = kaw::fuzz::SweepCorpusAndLineMutations(
        qEnvironmentVariable("KAW_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/psuproject"), ReadPsuProject, WritePsuProject);
    ASSERT_GE(sweep.files, 10);
    EXPECT_GT(sweep.accepted, sweep.inputs / 4);  // the mutations reach the writer, not only the refusals
    EXPECT_EQ(sweep.faults.size(), 0) << sweep.faults.mid(0, 3).join("\n\n").toStdString();
}

TEST(PsuProjectFile, TheSavedFluidIsFoundByItsWholeNameFirst) {
    const QStringList items = {"Water at 60 F", "Water", "Oil"};
    EXPECT_EQ(FindSavedFluidItem(items, "Water"), 1);  // not the longer name it begins
    EXPECT_EQ(FindSavedFluidItem(items, "Wat"), 0);    // a prefix still finds the first such item
    EXPECT_EQ(FindSavedFluidItem(items, "Glycol"), -1);
    EXPECT_EQ(FindSavedFluidItem(items, ""), -1);
}

}  // namespace

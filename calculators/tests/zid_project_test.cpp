// The ".zid" project file: both record layouts round-trip, box texts keep their value across
// locales, and every malformed file is refused with its error before anything is used.
#include "calculators/ZidProject.h"
#include "core/RunTimeError.h"
#include "platform/testing/QStringPrinter.h"
#include "shell/testing/CommaLocale.h"

#include <gtest/gtest.h>

namespace kaw::calculators {
namespace {

ZidProject Fixture(int16_t flowInputCode) {
    ZidProject p;
    p.date = "03-14-2024";
    p.unitSystem = suSI;
    p.analysis = 2;
    p.flowInputCode = flowInputCode;
    p.flowElement = 2;
    p.configuration = 0;
    p.fluidType = 0;
    p.downstream = true;
    p.upstream = false;
    p.thermalExpansion = 1;
    p.gasExpansion = 1;
    p.pipeId = {"154.05", 3};
    // A flow that the code does not store reads back empty, at position 0.
    if (flowInputCode != 2) p.massFlow = {"1250", 7};
    if (flowInputCode != 1) p.volumeFlow = {"0.35", 2};
    p.differential = {"", 4};
    p.pressure = {"7.5", 5};
    p.temperature = {"120", 0};
    p.density = {"4.1", 1};
    p.viscosity = {"0.012", 6};
    p.pipeCoefTE = {"6.2E-06", 1};
    p.elementCoefTE = {".0000096", 1};
    p.specificHeatRatio = "1.31";
    p.throatResultUnit = 3;
    p.throat = {"98.4", 3};
    p.differentialResultUnit = -1;
    p.massFlowResultUnit = 7;
    p.volumeFlowResultUnit = 2;
    return p;
}

QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

TEST(ZidProject, BothLayoutsRoundTrip) {
    for (int16_t code : {int16_t(1), int16_t(2), int16_t(0)}) {
        SCOPED_TRACE(code);
        const ZidProject p = Fixture(code);
        const QByteArray bytes = WriteZidProject(p);
        const QList<QByteArray> lines = Lines(bytes);
        ASSERT_EQ(lines.size(), code == 0 ? 39 : 37);
        for (const QByteArray& line : lines) EXPECT_TRUE(line.endsWith('\r'));
        EXPECT_EQ(lines[0], "\"ASME Nozzle, Orifice, & Venturi Sizer\"\r");
        EXPECT_EQ(lines[4], QByteArray::number(code) + "\r");
        EXPECT_EQ(lines[8], "#TRUE#\r");
        EXPECT_EQ(lines[14], code == 2 ? "\"0.35\"\r" : "\"1250\"\r");
        EXPECT_EQ(ReadZidProject(bytes), p);
        // Files with LF line ends read the same.
        QByteArray lf = bytes;
        lf.replace("\r\n", "\n");
        EXPECT_EQ(ReadZidProject(lf), p);
    }
}

TEST(ZidProject, BoxTextsTravelWithADecimalPoint) {
    shell::testing::UnderCommaLocale([] {
        ZidProject p = Fixture(1);
        p.pipeId.text = ZidFileText("1.154,05");
        p.density.text = ZidFileText("4,1");
        const QByteArray bytes = WriteZidProject(p);
        EXPECT_TRUE(bytes.contains("\"1154.05\"\r\n"));
        EXPECT_TRUE(bytes.contains("\"4.1\"\r\n"));
        const ZidProject back = ReadZidProject(bytes);
        EXPECT_EQ(ZidBoxText(back.pipeId.text), "1154,05");
        EXPECT_EQ(ZidBoxText(back.density.text), "4,1");
    });
    EXPECT_EQ(ZidFileText("1,154.05"), "1154.05");
    EXPECT_EQ(ZidBoxText("4.1"), "4.1");
}

TEST(ZidProject, MalformedFilesAreRefusedWithTheirError) {
    const QByteArray good = WriteZidProject(Fixture(1));
    const QList<QByteArray> lines = Lines(good);
    auto withLine = [&](int index, const QByteArray& line) {
        QList<QByteArray> l = lines;
        l[index] = line + "\r";
        return l.join('\n') + '\n';
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        int number;
    } cases[] = {
        {"empty", "", 62},
        {"garbage", QByteArray("\x01\xff\x80junk\n").repeated(40), 13},
        {"truncated", good.left(good.indexOf("\"154.05\"")), 62},
        {"four-record flow code in a 37-record file", withLine(4, "0"), 13},
        {"a text without quotes", withLine(12, "154.05"), 13},
        {"a quote inside a text", withLine(12, "\"15\"4\""), 13},
        {"a word for a number", withLine(13, "inches"), 13},
        {"a truth value as a number", withLine(9, "1"), 13},
        {"a position below -1", withLine(13, "-2"), 380},
        {"a check-box value of 2", withLine(10, "2"), 380},
        {"a code beyond 16 bits", withLine(2, "70000"), 13},
        {"an over-long text", withLine(12, '"' + QByteArray(kZidMaximumText + 1, '1') + '"'), 13},
        {"a record after the last", good + "\"extra\"\r\n", 13},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            ReadZidProject(k.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), k.number) << e.what();
        }
    }
    // The header and the date are texts of any content, and blank lines at the end are ignored.
    EXPECT_EQ(ReadZidProject(withLine(0, "\"Another program\"") + "\r\n\r\n").header, "Another program");
}

}  // namespace
}  // namespace kaw::calculators

// The ".map" project file: what the writer puts on each line, the round trip, and the files the
// reader refuses.
#include "core/RunTimeError.h"
#include "flowmap/MapProject.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kaw::flowmap {
namespace {

MapProject Sample() {
    MapProject p;
    p.date = "12-17-2026";
    p.mapType = kHorizontalMapText;
    p.unitSystem = muSI;
    p.title = R"(Loop 3, "wet" leg)";
    const char* texts[] = {"0.1", "", "998", "1.2", "1", "0.018", ""};
    for (int i = 0; i < 7; ++i) p.boxes[i] = {texts[i], int16_t(i % 3)};
    p.plotUnit = 1;
    p.gasFlowType = 2;
    p.liquidFlowType = 0;
    p.gasFlowUnit = 3;
    p.liquidFlowUnit = -1;
    p.points = {{0.5f, 0.003f}, {12.25f, 1e-5f}};
    return p;
}

TEST(MapProject, WritesOneItemPerLineAndReadsItBack) {
    const QByteArray bytes = WriteMapProject(Sample());
    const QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    ASSERT_EQ(lines.size(), 24 + 2 + 1);  // the last line ends too
    EXPECT_EQ(lines[0], R"("Pipe Flow Regime Map")");
    EXPECT_EQ(lines[2], R"("Horizontal Flow")");
    EXPECT_EQ(lines[3], "2");
    EXPECT_EQ(lines[4], R"(Loop 3, "wet" leg)");  // a raw line
    EXPECT_EQ(lines[5], R"("0.1")");
    EXPECT_EQ(lines[7], R"("")");
    EXPECT_EQ(lines[23], "-1");
    EXPECT_EQ(lines[24], "0.5           0.003");  // the vapour text padded to the 14-character zone
    EXPECT_EQ(lines[25], "12.25         1e-05");
    EXPECT_EQ(ReadMapProject(bytes), Sample());
}

TEST(MapProject, ReaderAcceptsLfLineEndsAnyBlanksAndNoPoints) {
    MapProject p = Sample();
    p.points.clear();
    QString text = QString::fromLatin1(WriteMapProject(p));
    text.replace("\r\n", "\n");
    EXPECT_EQ(ReadMapProject(text.toLatin1()), p);
    p.points = {{3, 4}};
    EXPECT_EQ(ReadMapProject((text + "3 \t 4\n\n").toLatin1().replace('\t', ' ')), p);
}

TEST(MapProject, RefusesFilesThatAreNotWhole) {
    const QString good = QString::fromLatin1(WriteMapProject(Sample()));
    QStringList lines = good.split("\r\n");
    auto with = [&](int line, const QString& text) {
        QStringList l = lines;
        l[line] = text;
        return l.join("\r\n").toLatin1();
    };
    QString sixteen = good;
    for (int i = 0; i < 14; ++i) sixteen += "1 2\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated after line 20", lines.mid(0, 20).join("\r\n").toLatin1()},
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x01\x02garbage\xff", 11)},
        {"unit system not a number", with(3, "two")},
        {"position below -1", with(6, "-2")},
        {"box text unquoted", with(5, "0.1")},
        {"box text with a lone quote", with(5, R"("0"1")")},
        {"title beyond 50 characters", with(4, QString(51, u'x'))},
        {"point not a number", with(24, "0.5 abc")},
        {"point not above zero", with(24, "0 1")},
        {"three numbers on a point line", with(24, "1 2 3")},
        {"sixteen points", sixteen.toLatin1()},
        {"longer than any project", QByteArray(kMapLongestFile + 1, ' ')},
    };
    for (const Case& c : cases) EXPECT_THROW(ReadMapProject(c.bytes), RunTimeError) << c.what;
}

}  // namespace
}  // namespace kaw::flowmap

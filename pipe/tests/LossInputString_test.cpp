// The loss input string: written from the fittings lists, read back, and refused when corrupted.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "pipe/LossCatalog.h"
#include "pipe/LossInputString.h"
#include "platform/testing/MessageRecorder.h"
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "shell/testing/CommaLocale.h"

using namespace kaw::pipe;

namespace {

using kaw::shell::testing::CommaLocale;

// Catalogue indexes of the fixture below.
enum : int { kElbow = 1, kGate = 2, kSwing = 3, kOrifice = 4, kEntrance = 5, kTee = 6 };

class LossInputStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(dir_.filePath(QStringLiteral("LOSS.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1001,\"Standard elbow\",\"C\",0,0,0,0,30,\"A-29\"\r\n"
                "2105,\"Gate valve\",\"C\",0,0,0,0,8,\"A-27\"\r\n"
                "3001,\"Swing check valve\",\"C\",0,0,0,0,100,\"A-27\"\r\n"
                "4001,\"Orifice\",\"I\",0,0,0,.5,4,\"220\"\r\n"
                "5001,\"Entrance\",\"C\",0,0,0,0,.5,\"A-29\"\r\n"
                "6301,\"Tee, flow through run\",\"M\",0,0,0,0,.3,\"1\"\r\n");
        f.close();
        ASSERT_TRUE(LoadLossCatalogFile(f.fileName()));
    }
    static LossListItem Item(const QString& text, const QString& k, const QString& quantity, int data) {
        return {text + QLatin1Char('\t') + k + QLatin1Char('\t') + quantity, data};
    }

    kaw::platform::testing::MessageRecorder messages_;
    QTemporaryDir dir_;
};

// The example of the format: an abrupt area change of type 4 with area ratio 0.5, two elbows at
// 90 degrees, one valve and an additional loss factor typed as 1.5.
TEST_F(LossInputStringTest, WritesTheDocumentedExample) {
    LossFittingLists lists;
    lists.areaChanges = {Item(QStringLiteral("Expansion to Larger Area, Abrupt, AR=0.50"), "0.25", "1", 4)};
    lists.bends = {Item(BendEntryText(kElbow, QStringLiteral("90")), "0.57", "2", kElbow)};
    lists.valves = {Item(CatalogEntryText(kGate, false), "0.15", "1", kGate)};
    lists.additionalLoss = QStringLiteral("1.5");
    EXPECT_EQ(BuildLossInputString(lists), QStringLiteral(" 0400005001 100109002 210501 81.5"));
    EXPECT_EQ(BuildCompressibleLossInputString(lists), QStringLiteral(" 0400005001 100109002 210501 81.5"));
}

TEST_F(LossInputStringTest, RoundTripsEveryKindOfFitting) {
    LossFittingLists lists;
    lists.areaChanges = {Item(QStringLiteral("Contraction to Smaller Area, Angle=30 deg., AR=0.50"), "0.41", "3", 1),
                         Item(QStringLiteral("Expansion to Pipe Area, Abrupt, AR=0.25"), "0.56", "1", 2),
                         Item(QStringLiteral("Contraction to Pipe Area, Angle=60 deg., AR=.8"), "0.11", "12", 3)};
    lists.bends = {Item(BendEntryText(kElbow, QStringLiteral("45")), "0.30", "4", kElbow),
                   Item(BendEntryText(kElbow, QStringLiteral("90")), "0.57", "1", kElbow)};
    lists.valves = {Item(CatalogEntryText(kGate, false), "0.15", "2", kGate)};
    lists.checkValves = {Item(CatalogEntryText(kSwing, false), "1.90", "1", kSwing)};
    lists.orifices = {Item(CatalogEntryText(kOrifice, false), "4.00", "1", kOrifice)};
    lists.entrances = {Item(CatalogEntryText(kEntrance, false), "0.50", "1", kEntrance)};
    lists.others = {Item(CatalogEntryText(kTee, false), "0.30", "99", kTee)};
    lists.additionalLoss = QStringLiteral(" 2.5 ");

    const QString text = BuildLossInputString(lists);
    EXPECT_EQ(text, QStringLiteral(" 0103005003 0200002501 0306008012 100104504 100109001 210502 300101 400101 500101 630199 82.5"));

    QString error;
    const std::optional<LossInput> read = ParseLossInputString(text, &error);
    ASSERT_TRUE(read) << error.toStdString();
    struct Expected { LossEntryKind kind; int type, id, angle, ratio, quantity; };
    const Expected expected[] = {
        {LossEntryKind::AreaChange, 1, 0, 30, 50, 3}, {LossEntryKind::AreaChange, 2, 0, 0, 25, 1},
        {LossEntryKind::AreaChange, 3, 0, 60, 80, 12}, {LossEntryKind::Bend, 0, 1001, 45, 0, 4},
        {LossEntryKind::Bend, 0, 1001, 90, 0, 1}, {LossEntryKind::Valve, 0, 2105, 0, 0, 2},
        {LossEntryKind::CheckValve, 0, 3001, 0, 0, 1}, {LossEntryKind::Orifice, 0, 4001, 0, 0, 1},
        {LossEntryKind::EntranceExit, 0, 5001, 0, 0, 1}, {LossEntryKind::Other, 0, 6301, 0, 0, 99},
    };
    ASSERT_EQ(read->entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LossInputEntry& e = read->entries[static_cast<qsizetype>(i)];
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.areaChangeType, expected[i].type) << i;
        EXPECT_EQ(e.lossID, expected[i].id) << i;
        EXPECT_EQ(e.angle, expected[i].angle) << i;
        EXPECT_EQ(e.areaRatioPercent, expected[i].ratio) << i;
        EXPECT_EQ(e.quantity, expected[i].quantity) << i;
    }
    EXPECT_EQ(read->entries[0].areaRatio(), 0.5f);
    EXPECT_TRUE(read->hasAdditionalLoss);
    EXPECT_EQ(read->additionalLoss, QStringLiteral("2.5"));
}

TEST_F(LossInputStringTest, WriterEdgeCases) {
    struct Case { const char* what; LossFittingLists lists; const char* expected; };
    auto withArea = [](const char* text) {
        LossFittingLists l;
        l.areaChanges = {Item(QString::fromLatin1(text), "1.00", "5", 1)};
        return l;
    };
    auto withAdditional = [](const char* text) {
        LossFittingLists l;
        l.additionalLoss = QString::fromLatin1(text);
        return l;
    };
    LossFittingLists bendWithoutAngle;
    bendWithoutAngle.bends = {Item(QStringLiteral("Standard elbow (C)"), "0.57", "1", kElbow)};
    LossFittingLists strayItem;
    strayItem.valves = {Item(QStringLiteral("Gone"), "1.00", "1", 0), Item(QStringLiteral("Gone too"), "1.00", "1", 99),
                        Item(CatalogEntryText(kGate, false), "0.15", "1", kGate)};
    LossFittingLists outOfWidth;
    outOfWidth.valves = {Item(CatalogEntryText(kGate, false), "0.15", "100", kGate)};

    const Case cases[] = {
        {"nothing chosen", LossFittingLists{}, ""},
        {"additional 0", withAdditional("0"), ""},
        {"additional negative", withAdditional("-1"), ""},
        {"additional not a number", withAdditional("abc"), ""},
        {"additional only", withAdditional("0.75"), " 80.75"},
        {"additional as typed, blanks cut", withAdditional("  2.5 "), " 82.5"},
        {"ratio 0.125 rounds to even", withArea("Contraction to Smaller Area, Abrupt, AR=0.125"), " 0100001205"},
        {"ratio 0.135", withArea("Contraction to Smaller Area, Abrupt, AR=0.135"), " 0100001405"},
        {"bend text without an angle", bendWithoutAngle, " 100100001"},
        {"items that address no catalogue entry", strayItem, " 210501"},
        {"quantity kept inside its two digits", outOfWidth, " 210599"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildLossInputString(c.lists).toStdString(), c.expected) << c.what;
}

// The additional loss is written as typed, in the user's number format.
TEST_F(LossInputStringTest, AdditionalLossUnderACommaLocale) {
    CommaLocale comma;
    LossFittingLists lists;
    lists.additionalLoss = QStringLiteral("1,5");
    const QString text = BuildLossInputString(lists);
    lists.additionalLoss = QStringLiteral("0,0");
    const QString zero = BuildLossInputString(lists);
    lists.additionalLoss = QString();
    lists.areaChanges = {Item(QStringLiteral("Expansion to Pipe Area, Abrupt, AR=0,5"), "0,25", "1", 2)};
    EXPECT_EQ(BuildLossInputString(lists), QStringLiteral(" 0200005001"));
    EXPECT_EQ(text, QStringLiteral(" 81,5"));
    EXPECT_EQ(zero, QString());
}

TEST(LossListText, AngleRatioAndQuantity) {
    EXPECT_EQ(AngleFromListText(QStringLiteral("Contraction to Smaller Area, Angle=30 deg., AR=.5\t0.41\t1")), 30);
    EXPECT_EQ(AngleFromListText(QStringLiteral("Standard elbow, Angle=90 deg., (C)\t0.57\t1")), 90);
    EXPECT_EQ(AngleFromListText(QStringLiteral("Standard elbow, angle= 45 deg., (C)\t0.30\t1")), 45);
    EXPECT_EQ(AngleFromListText(QStringLiteral("Expansion to Pipe Area, Abrupt, AR=0.5\t0.25\t1")), 0);
    EXPECT_EQ(AngleFromListText(QStringLiteral("Angle=30")), 0);  // nothing ends the number
    EXPECT_EQ(AreaRatioFromListText(QStringLiteral("Expansion to Pipe Area, Abrupt, AR=0.5\t0.25\t1")), 0.5f);
    EXPECT_EQ(AreaRatioFromListText(QStringLiteral("Gate valve (C)\t0.15\t1")), 0.0f);
    EXPECT_EQ(ListItemQuantity(QStringLiteral("Gate valve (C)\t0.15\t12")), 12);
    EXPECT_EQ(ListItemQuantity(QStringLiteral("Gate valve (C)\t0.15\t")), 0);
}

TEST(LossInputRead, BlanksBetweenEntriesDoNotMatter) {
    for (const char* text : {" 100109002 200103", "100109002200103", "   100109002     200103   "}) {
        const std::optional<LossInput> read = ParseLossInputString(QString::fromLatin1(text));
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(read->entries.size(), 2) << text;
        EXPECT_EQ(read->entries[0].kind, LossEntryKind::Bend);
        EXPECT_EQ(read->entries[0].angle, 90);
        EXPECT_EQ(read->entries[0].quantity, 2);
        EXPECT_EQ(read->entries[1].kind, LossEntryKind::Valve);
        EXPECT_EQ(read->entries[1].lossID, 2001);
        EXPECT_EQ(read->entries[1].quantity, 3);
        EXPECT_FALSE(read->hasAdditionalLoss);
    }
}

TEST(LossInputRead, AdditionalLossRunsToTheEnd) {
    const std::optional<LossInput> blanks = ParseLossInputString(QStringLiteral("    "));
    ASSERT_TRUE(blanks);
    EXPECT_TRUE(blanks->entries.isEmpty());
    EXPECT_FALSE(blanks->hasAdditionalLoss);

    const std::optional<LossInput> bare = ParseLossInputString(QStringLiteral(" 210501 8"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->hasAdditionalLoss);
    EXPECT_EQ(bare->additionalLoss, QString());

    const std::optional<LossInput> swallowed = ParseLossInputString(QStringLiteral(" 8 1.5 210501"));
    ASSERT_TRUE(swallowed);
    EXPECT_TRUE(swallowed->entries.isEmpty());
    EXPECT_EQ(swallowed->additionalLoss, QStringLiteral("1.5 210501"));

    // An area change of a type outside 1..4 is dropped; the entries after it are still read.
    const std::optional<LossInput> badType = ParseLossInputString(QStringLiteral(" 0500005001 210501"));
    ASSERT_TRUE(badType);
    ASSERT_EQ(badType->entries.size(), 1);
    EXPECT_EQ(badType->entries[0].lossID, 2105);
}

// A string from a damaged project file is refused as a whole, never read past its end.
TEST(LossInputRead, CorruptedStringIsRefused) {
    const char* corrupted[] = {
        " 2105",           // valve entry cut short
        " 100109",         // bend entry cut short
        " 040000500",      // area change cut short
        " 210501 7",       // "7" begins no entry
        " 210501 9123",    // nor does "9"
        " x00000501",      // nor a letter
        " 21a501",         // a field that is not digits
        " 2105-1",
        " 0400005001 1001\t9002",
    };
    for (const char* text : corrupted) {
        QString error;
        EXPECT_FALSE(ParseLossInputString(QString::fromLatin1(text), &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

}  // namespace

// The committed answers of a generated sweep and the judging of the answers that moved.
#include "platform/testing/SweepBaseline.h"
#include "platform/testing/SweepCoverage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace kaw::testing {
namespace {

const double kNone = std::nan("");

std::string WriteFile(const QTemporaryDir& dir, const std::string& text) {
    const std::string path = dir.filePath("answers.tsv").toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(SweepBaseline, TheFileKeepsOutcomesWithTheirWordsAndValuesToTenDigits) {
    const std::map<std::string, SweepAnswer> answers{
        {"7.2", {"refused: The flow exceeds the critical (choked) flow, 12 lbm/hr.", {}}},
        {"1.0", {"solved", {3.0781234567891, -0.5, 1e-300}}}};
    const std::string text = SweepBaseline::Text(answers, "Flow (ft/s) and pressure drop (psid).\nSecond line.");
    EXPECT_EQ(text.substr(0, 42), "# Flow (ft/s) and pressure drop (psid).\n# ");
    const auto back = SweepBaseline::Parse(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("7.2").outcome, answers.at("7.2").outcome);
    EXPECT_TRUE(back.at("7.2").values.empty());
    ASSERT_EQ(back.at("1.0").values.size(), 3u);
    EXPECT_DOUBLE_EQ(back.at("1.0").values[0], 3.078123457);
    EXPECT_EQ(back.at("1.0").values[2], 1e-300);
}

TEST(SweepBaseline, EachMoveIsJudgedAgainstTheReference) {
    QTemporaryDir dir;
    const std::string path = WriteFile(dir,
                                       "# committed\n"
                                       "same\tsolved\t1.000000000\n"
                                       "rounded\tsolved\t1.000000000\n"
                                       "closer\tsolved\t1.1\n"
                                       "farther\tsolved\t1.01\n"
                                       "unrefused\trefused: choked\t\n"
                                       "newly refused\tsolved\t2\n"
                                       "other message\trefused: a\t\n"
                                       "no reference\tsolved\t5\n"
                                       "open outcome\tsolved\t4.2 9\n"
                                       "open, refused\tsolved\t4.2 9\n");
    SweepBaseline b(path, {1e-6, 0});
    ASSERT_NE(b.Committed("farther"), nullptr);
    EXPECT_EQ(b.Committed("farther")->values, std::vector<double>{1.01});
    EXPECT_EQ(b.Committed("unrefused")->outcome, "refused: choked");
    EXPECT_EQ(b.Committed("brand new"), nullptr);
    const struct {
        const char* id;
        SweepAnswer now;
        SweepReference reference;
        std::optional<SweepDirection> moved;
    } cases[] = {
        {"same", {"solved", {1.0}}, {"solved", {1.2}}, std::nullopt},
        {"rounded", {"solved", {1.0000004}}, {"solved", {2.0}}, std::nullopt},
        {"closer", {"solved", {1.05}}, {"solved", {1.0}}, SweepDirection::kToward},
        {"farther", {"solved", {1.02}}, {"solved", {1.0}}, SweepDirection::kAway},
        {"unrefused", {"solved", {3.0}}, {"solved", {3.0}}, SweepDirection::kToward},
        {"newly refused", {"refused: Overflow", {}}, {"solved", {2.0}}, SweepDirection::kAway},
        {"other message", {"refused: b", {}}, {"refused", {}}, SweepDirection::kToward},
        {"no reference", {"solved", {6}}, {"solved", {kNone}}, SweepDirection::kUnjudged},
        // Either outcome right: the values judge the change between them; another outcome is away.
        {"open outcome", {"choked", {4.0, 7}}, {"choked|solved", {4.01, kNone}}, SweepDirection::kToward},
        {"open, refused", {"refused: Overflow", {}}, {"choked|solved", {4.01, kNone}}, SweepDirection::kAway},
        {"brand new", {"solved", {6}}, {"solved", {6}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto move = b.Compare(c.id, c.now, c.reference);
        ASSERT_EQ(move.has_value(), c.moved.has_value()) << c.id;
        if (move) {
            EXPECT_EQ(move->direction, *c.moved) << c.id << ": " << SweepBaseline::Describe(*move);
        }
    }
    EXPECT_EQ(b.Compared(), 10);
    EXPECT_EQ(b.New(), 1);
    EXPECT_EQ(b.Moves().size(), 8u);
    EXPECT_EQ(b.MovedAway(), 3);
    EXPECT_EQ(b.Unjudged(), 1);
}

// A value known only to its method's tolerance carries its own rounding: a move within it is no
// move, and a move beyond it is judged with it.
TEST(SweepBaseline, AReferenceMayGiveEachValueItsOwnRounding) {
    QTemporaryDir dir;
    const std::string path = WriteFile(dir,
                                       "within\tsolved\t100 2\n"
                                       "beyond, closer\tsolved\t100 2\n"
                                       "beyond, within the reference's rounding\tsolved\t100 2\n");
    SweepBaseline b(path, {1e-6, 0});
    const std::vector<SweepRounding> loose{{0, 0.1}, {1e-6, 0}};  // h to 0.1, then the baseline's
    EXPECT_FALSE(b.Compare("within", {"solved", {100.05, 2}}, {"solved", {99.0, 2}, loose}).has_value());
    const auto closer = b.Compare("beyond, closer", {"solved", {99.5, 2}}, {"solved", {99.0, 2}, loose});
    ASSERT_TRUE(closer);
    EXPECT_EQ(closer->direction, SweepDirection::kToward);
    // Past the reference, but no farther from it than the rounding: toward.
    const auto level = b.Compare("beyond, within the reference's rounding", {"solved", {99.75, 2}}, {"solved", {99.9, 2}, loose});
    ASSERT_TRUE(level);
    EXPECT_EQ(level->direction, SweepDirection::kToward);
    EXPECT_EQ(b.MovedAway(), 0);
}

// A constant beside a distance: each value moves, and is judged, by its own rounding.
TEST(SweepBaseline, EachValueMayHaveARoundingOfItsOwn) {
    QTemporaryDir dir;
    const std::string path = WriteFile(dir, "quiet\tfitted\t1e-12 0.0004\nfarther\tfitted\t1e-12 0.0004\n");
    SweepBaseline b(path, {1e-6, 0}, {{1e-6, 0}, {0, 2e-5}});
    // A distance that changed by less than its absolute rounding has not moved.
    EXPECT_FALSE(b.Compare("quiet", {"fitted", {1e-12, 0.00041}}, {"fitted", {1e-12, 0}}).has_value());
    // A constant far below the distance's rounding still moves by its relative one; the distance
    // grows within its rounding and is not judged away, the constant moved toward the reference.
    const auto move = b.Compare("farther", {"fitted", {1.1e-12, 0.000405}}, {"fitted", {1.2e-12, 0}});
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->direction, SweepDirection::kToward) << SweepBaseline::Describe(*move);
}

// Within the reference's tolerance a move is neither way; once a value leaves it, its distance decides.
TEST(SweepBaseline, AMoveWithinTheReferencesToleranceIsNeitherWay) {
    QTemporaryDir dir;
    const std::string path = WriteFile(dir,
                                       "inside\tsolved\t1.01\n"
                                       "leaves\tsolved\t1.01\n"
                                       "enters\tsolved\t1.2\n"
                                       "one of two\tsolved\t1.01 5\n");
    SweepBaseline b(path, {1e-6, 0});
    const struct {
        const char* id;
        SweepAnswer now;
        SweepReference reference;
        SweepDirection moved;
    } cases[] = {
        {"inside", {"solved", {1.04}}, {"solved", {1.0}, {}, {0.05}}, SweepDirection::kWithinTolerance},
        {"leaves", {"solved", {1.06}}, {"solved", {1.0}, {}, {0.05}}, SweepDirection::kAway},
        {"enters", {"solved", {1.04}}, {"solved", {1.0}, {}, {0.05}}, SweepDirection::kToward},
        {"one of two", {"solved", {1.04, 5.5}}, {"solved", {1.0, 6.0}, {}, {0.05}}, SweepDirection::kToward},
    };
    for (const auto& c : cases) {
        const auto move = b.Compare(c.id, c.now, c.reference);
        ASSERT_TRUE(move.has_value()) << c.id;
        EXPECT_EQ(move->direction, c.moved) << c.id << ": " << SweepBaseline::Describe(*move);
    }
    EXPECT_EQ(b.MovedAway(), 1);
    EXPECT_EQ(b.WithinTolerance(), 1);
    EXPECT_EQ(b.Unjudged(), 0);
}

TEST(SweepBaseline, TheRunsAnswersAreWrittenWhereAskedAndReadBack) {
    QTemporaryDir dir;
    SweepBaseline b(dir.filePath("missing.tsv").toStdString(), {});
    b.Compare("a", {"solved", {1.5}}, {});
    b.Compare("b", {"choked", {2.5, 3.5}}, {});
    const std::string out = dir.filePath("new.tsv").toStdString();
    setenv("KAW_SWEEP_BASELINE_OUT", out.c_str(), 1);
    EXPECT_EQ(b.WriteIfAsked("Values."), "");
    unsetenv("KAW_SWEEP_BASELINE_OUT");
    SweepBaseline again(out, {});
    EXPECT_FALSE(again.Compare("a", {"solved", {1.5}}, {}).has_value());
    EXPECT_FALSE(again.Compare("b", {"choked", {2.5, 3.5}}, {}).has_value());
    EXPECT_EQ(again.Compared(), 2);
}

// The table of counts over a sweep's axes: each run in its cell, the cells that cannot be left
// out of the empty ones, a value no axis declares caught.
TEST(SweepCoverage, CountsEachRunInItsCellAndNamesTheEmptyOnes) {
    SweepCoverage cover("pipe", {{"unknown", {"flow", "drop"}}, {"inlet", {"static", "stagnation"}}, {"march", {"length", "mach"}}});
    cover.Impossible([](const CoverageCell& c) { return c[1] == "stagnation" && c[2] == "mach"; }, "no such march");
    cover.Count({"flow", "static", "length"});
    cover.Count({"flow", "static", "length"});
    cover.Count({"drop", "stagnation", "length"});
    cover.Count({"drop", "static", "Length"});
    EXPECT_EQ(cover.CountOf({"flow", "static", "length"}), 2);
    EXPECT_EQ(cover.Cells().size(), 8u);
    // 8 cells, 2 that cannot be, 2 counted: flow/static/mach, flow/stagnation/length, drop/static/length
    // (its one run spelt "Length") and drop/static/mach are empty.
    EXPECT_EQ(cover.EmptyCells(), 4);
    EXPECT_EQ(cover.EmptyList(), "  flow / static / mach\n  flow / stagnation / length\n  drop / static / length\n  drop / static / mach\n");
    ASSERT_EQ(cover.Undeclared().size(), 1u);
    EXPECT_EQ(cover.Undeclared()[0], "drop / static / Length");
    char buffer[4096] = {};
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    cover.Print(out);
    std::fclose(out);
    const std::string table(buffer);
    EXPECT_NE(table.find("flow    | static     |           2         0!"), std::string::npos) << table;
    EXPECT_NE(table.find("flow    | stagnation |          0!          -"), std::string::npos) << table;
    EXPECT_NE(table.find("4 empty cells"), std::string::npos) << table;
}

// A line of the table whose every cell cannot be is left out; its rule is printed.
TEST(SweepCoverage, LeavesOutALineOfCellsThatCannotBe) {
    SweepCoverage cover("pipe", {{"fluid", {"gas", "water"}}, {"state", {"ideal", "library"}}, {"march", {"length", "mach"}}});
    cover.Impossible([](const CoverageCell& c) { return c[0] == "water" && c[1] == "ideal"; }, "water has the library's");
    cover.Count({"gas", "ideal", "length"});
    char buffer[4096] = {};
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    cover.Print(out);
    std::fclose(out);
    const std::string table(buffer);
    EXPECT_EQ(table.find("water | ideal"), std::string::npos) << table;
    EXPECT_NE(table.find("water | library |          0!         0!"), std::string::npos) << table;
    EXPECT_NE(table.find("-: water has the library's"), std::string::npos) << table;
    EXPECT_EQ(cover.EmptyCells(), 5);
}

}  // namespace
}  // namespace kaw::testing

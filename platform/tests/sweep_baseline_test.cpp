// The committed answers of a generated sweep and the judging of the answers that moved.
#include "platform/testing/SweepBaseline.h"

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
        // Either outcome right: the values judge the change of outcome.
        {"open outcome", {"choked", {4.0, 7}}, {"", {4.01, kNone}}, SweepDirection::kToward},
        {"open, refused", {"refused: Overflow", {}}, {"", {4.01, kNone}}, SweepDirection::kAway},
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

}  // namespace
}  // namespace kaw::testing

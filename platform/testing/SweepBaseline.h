#pragma once
// The answers of the build before a change, which every generated sweep keeps as committed data, and
// the list of the cases whose answer moved since: each case's outcome ("solved", "choked",
// "refused: <message>", in the sweep's own words) and its numbers, in the sweep's own order and
// units. A moved answer is judged against what the reference says of the case: it moved toward
// the reference when its outcome became the reference's, or when no value's distance to the
// reference grew (also across a change between two outcomes the reference allows; a value that
// stayed within the reference's tolerance is left out of that: within it the move is neither way).
//
// The committed file is text, one case a line: id, outcome and values separated by tabs, the
// values written to 10 significant digits; lines starting with '#' are comments.
//   KAW_SWEEP_BASELINE_OUT=<file>   the sweep writes this run's answers there (the new baseline)
//
// Use, in a sweep test:
//   SweepBaseline baseline(SourceFile("pipe/tests/pipe_sweep_answers.tsv"), {1e-6, 1e-12});
//   for each case: baseline.Compare(id, answer, reference);
//   baseline.Print(stdout);  EXPECT_EQ(baseline.MovedAway(), 0);  baseline.WriteIfAsked(heading);
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kaw::testing {

// One case's answer.
struct SweepAnswer {
    std::string outcome;
    std::vector<double> values;
};

// When a value counts as moved: |after - before| > relative * |before| + absolute.
struct SweepRounding {
    double relative = 1e-6;
    double absolute = 1e-12;
};

// What the reference says of a case: the outcome it expects ("" when it says nothing of the
// outcome; several separated by '|', "choked|solved", where each is right, and the values then
// judge a change between them) and its values (NaN where it has none), in the order of the answer's values; and, where
// the sweep has them:
//   rounding    where an answer is only known to within its method's tolerance at this case (a
//               fixed-point iteration's stopping rule, a difference of two solved values), each
//               value's own rounding, which then stands for the baseline's in telling a move and in
//               judging it (empty: the baseline's);
//   tolerances  the reference's own tolerance of each value (absolute, NaN or left off for none):
//               within it the reference does not tell one answer from another, so a value that
//               stays within it on both sides of its move moved neither toward the reference nor
//               away from it.
struct SweepReference {
    std::string outcome;
    std::vector<double> values;
    std::vector<SweepRounding> rounding = {};
    std::vector<double> tolerances = {};
};

enum class SweepDirection { kToward, kAway, kWithinTolerance, kUnjudged };

// A case whose answer moved: its outcome changed, or a value moved beyond the sweep's rounding.
struct SweepMove {
    std::string id;
    SweepAnswer before;
    SweepAnswer after;
    SweepReference reference;
    SweepDirection direction = SweepDirection::kUnjudged;
};

// The committed answers of one sweep, this run's answers and the moves between them.
class SweepBaseline {
public:
    // Reads the committed answers at path; a missing file is an empty baseline (every case new).
    SweepBaseline(const std::string& path, SweepRounding rounding);
    // The same with a rounding of each value by its place in the answer, for answers whose values
    // are of different kinds (a constant and a distance); values past the list take `rounding`.
    SweepBaseline(const std::string& path, SweepRounding rounding, std::vector<SweepRounding> byValue);

    // Records this run's answer of a case and compares it with the committed one. Returns the
    // move when it moved (also kept for Print), else nothing.
    std::optional<SweepMove> Compare(const std::string& id, const SweepAnswer& now, const SweepReference& reference);

    // The committed answer of a case; nullptr when the baseline has none.
    const SweepAnswer* Committed(const std::string& id) const;

    int Compared() const { return compared_; }
    int New() const { return new_; }
    const std::vector<SweepMove>& Moves() const { return moves_; }
    int MovedAway() const;
    int WithinTolerance() const;
    int Unjudged() const;

    // The counts and every move, one line each, with what the reference says.
    void Print(std::FILE* out) const;

    // With KAW_SWEEP_BASELINE_OUT set, writes this run's answers there (heading: comment lines
    // without their '#', saying what the values are). Returns "" or the write's error.
    std::string WriteIfAsked(const std::string& heading) const;

    // The file text of a set of answers (for WriteIfAsked, and for tests of this class).
    static std::string Text(const std::map<std::string, SweepAnswer>& answers, const std::string& heading);
    static std::map<std::string, SweepAnswer> Parse(const std::string& text);

    // The line that shows one move.
    static std::string Describe(const SweepMove& move);

private:
    // The rounding of value i of a case: the reference's own for the case where it gives one, else
    // the sweep's for the value's place, else the sweep's one rounding.
    const SweepRounding& RoundingOf(const SweepReference& reference, std::size_t value) const;

    SweepRounding rounding_;
    std::vector<SweepRounding> byValue_;
    std::string path_;
    std::map<std::string, SweepAnswer> committed_;
    std::map<std::string, SweepAnswer> now_;
    std::vector<SweepMove> moves_;
    int compared_ = 0;
    int new_ = 0;
};

}  // namespace kaw::testing

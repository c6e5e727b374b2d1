#pragma once
// The answers of the build before a change, which every generated sweep keeps as committed data, and
// the list of the cases whose answer moved since: each case's outcome ("solved", "choked",
// "refused: <message>", in the sweep's own words) and its numbers, in the sweep's own order and
// units. A moved answer is judged against what the reference says of the case: it moved toward
// the reference when its outcome became the reference's, or when no value's distance to the
// reference grew (also across a change of outcome where the reference leaves the outcome open).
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

// What the reference says of a case: the outcome it expects ("" when either outcome is right; the
// values then judge a change of outcome) and its values (NaN where it has none), in the order of
// the answer's values.
struct SweepReference {
    std::string outcome;
    std::vector<double> values;
};

enum class SweepDirection { kToward, kAway, kUnjudged };

// A case whose answer moved: its outcome changed, or a value moved beyond the sweep's rounding.
struct SweepMove {
    std::string id;
    SweepAnswer before;
    SweepAnswer after;
    SweepReference reference;
    SweepDirection direction = SweepDirection::kUnjudged;
};

// When a value counts as moved: |after - before| > relative * |before| + absolute.
struct SweepRounding {
    double relative = 1e-6;
    double absolute = 1e-12;
};

// The committed answers of one sweep, this run's answers and the moves between them.
class SweepBaseline {
public:
    // Reads the committed answers at path; a missing file is an empty baseline (every case new).
    SweepBaseline(const std::string& path, SweepRounding rounding);

    // Records this run's answer of a case and compares it with the committed one. Returns the
    // move when it moved (also kept for Print), else nothing.
    std::optional<SweepMove> Compare(const std::string& id, const SweepAnswer& now, const SweepReference& reference);

    // The committed answer of a case; nullptr when the baseline has none.
    const SweepAnswer* Committed(const std::string& id) const;

    int Compared() const { return compared_; }
    int New() const { return new_; }
    const std::vector<SweepMove>& Moves() const { return moves_; }
    int MovedAway() const;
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
    SweepRounding rounding_;
    std::string path_;
    std::map<std::string, SweepAnswer> committed_;
    std::map<std::string, SweepAnswer> now_;
    std::vector<SweepMove> moves_;
    int compared_ = 0;
    int new_ = 0;
};

}  // namespace kaw::testing

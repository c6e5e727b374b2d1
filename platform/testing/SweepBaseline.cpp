#include "platform/testing/SweepBaseline.h"

#include "platform/AtomicSave.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace kaw::testing {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string Values(const std::vector<double>& values) {
    std::string text;
    for (double v : values) {
        if (!text.empty()) text += ' ';
        text += Number(v);
    }
    return text;
}

// An outcome meets the reference's when it is the same, or the reference names its kind only
// ("refused" against "refused: <message>").
bool MeetsOne(const std::string& outcome, const std::string& reference) {
    return outcome == reference ||
           (outcome.size() > reference.size() && outcome.compare(0, reference.size(), reference) == 0 &&
            outcome[reference.size()] == ':');
}

// The same against a reference that allows several outcomes ("choked|solved").
bool Meets(const std::string& outcome, const std::string& reference) {
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = reference.find('|', start);
        if (MeetsOne(outcome, reference.substr(start, bar == std::string::npos ? std::string::npos : bar - start)))
            return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

bool ValueMoved(double before, double after, const SweepRounding& r) {
    if (std::isnan(before) || std::isnan(after)) return std::isnan(before) != std::isnan(after);
    return std::fabs(after - before) > r.relative * std::fabs(before) + r.absolute;
}

template <class RoundingOf>
SweepDirection Judge(const SweepMove& m, const RoundingOf& roundingOf) {
    // A change between two outcomes the reference allows ("refused" with another message, or
    // "choked|solved") is toward it unless a value says otherwise.
    bool bothMeet = false;
    if (m.before.outcome != m.after.outcome) {
        if (m.reference.outcome.empty()) return SweepDirection::kUnjudged;
        const bool was = Meets(m.before.outcome, m.reference.outcome), is = Meets(m.after.outcome, m.reference.outcome);
        if (is != was) return is ? SweepDirection::kToward : SweepDirection::kAway;
        if (!is) return SweepDirection::kUnjudged;
        bothMeet = true;
    }
    bool judged = false, within = false;
    const std::size_t n = std::min({m.before.values.size(), m.after.values.size(), m.reference.values.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const SweepRounding& r = roundingOf(i);
        const double b = m.before.values[i], a = m.after.values[i], ref = m.reference.values[i];
        if (!ValueMoved(b, a, r) || !std::isfinite(ref)) continue;
        const double tolerance = i < m.reference.tolerances.size() ? m.reference.tolerances[i] : NAN;
        if (std::fabs(a - ref) <= tolerance && std::fabs(b - ref) <= tolerance) {
            within = true;
            continue;
        }
        judged = true;
        if (std::isnan(a)) return SweepDirection::kAway;
        if (std::isnan(b)) continue;
        // Within the rounding of the reference itself a move is neither way.
        if (std::fabs(a - ref) > std::fabs(b - ref) + r.relative * std::fabs(ref) + r.absolute)
            return SweepDirection::kAway;
    }
    if (bothMeet && (judged || !within)) return SweepDirection::kToward;
    if (m.before.values.size() != m.after.values.size()) return SweepDirection::kUnjudged;
    if (judged) return SweepDirection::kToward;
    return within ? SweepDirection::kWithinTolerance : SweepDirection::kUnjudged;
}

const char* DirectionName(SweepDirection d) {
    switch (d) {
    case SweepDirection::kToward: return "toward the reference";
    case SweepDirection::kAway: return "AWAY from the reference";
    case SweepDirection::kWithinTolerance: return "within the reference's tolerance";
    case SweepDirection::kUnjudged: return "not judged";
    }
    return "";
}

}  // namespace

SweepBaseline::SweepBaseline(const std::string& path, SweepRounding rounding)
    : SweepBaseline(path, rounding, {}) {}

SweepBaseline::SweepBaseline(const std::string& path, SweepRounding rounding, std::vector<SweepRounding> byValue)
    : rounding_(rounding), byValue_(std::move(byValue)), path_(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    committed_ = Parse(text.str());
}

const SweepRounding& SweepBaseline::RoundingOf(const SweepReference& reference, std::size_t value) const {
    if (value < reference.rounding.size()) return reference.rounding[value];
    return value < byValue_.size() ? byValue_[value] : rounding_;
}

std::map<std::string, SweepAnswer> SweepBaseline::Parse(const std::string& text) {
    std::map<std::string, SweepAnswer> answers;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 2) continue;
        SweepAnswer a{f[1], {}};
        if (f.size() > 2) {
            std::istringstream numbers(f[2]);
            std::string word;
            while (numbers >> word) a.values.push_back(std::strtod(word.c_str(), nullptr));
        }
        answers[f[0]] = a;
    }
    return answers;
}

std::string SweepBaseline::Text(const std::map<std::string, SweepAnswer>& answers, const std::string& heading) {
    std::string text;
    std::istringstream lines(heading);
    std::string line;
    while (std::getline(lines, line)) text += "# " + line + "\n";
    text += "# id\toutcome\tvalues\n";
    for (const auto& [id, a] : answers) text += id + "\t" + a.outcome + "\t" + Values(a.values) + "\n";
    return text;
}

std::optional<SweepMove> SweepBaseline::Compare(const std::string& id, const SweepAnswer& now,
                                                const SweepReference& reference) {
    now_[id] = now;
    const auto known = committed_.find(id);
    if (known == committed_.end()) {
        ++new_;
        return std::nullopt;
    }
    ++compared_;
    const SweepAnswer& before = known->second;
    bool moved = before.outcome != now.outcome || before.values.size() != now.values.size();
    for (std::size_t i = 0; !moved && i < now.values.size(); ++i)
        moved = ValueMoved(before.values[i], now.values[i], RoundingOf(reference, i));
    if (!moved) return std::nullopt;
    SweepMove m{id, before, now, reference, SweepDirection::kUnjudged};
    m.direction = Judge(m, [&](std::size_t i) -> const SweepRounding& { return RoundingOf(reference, i); });
    moves_.push_back(m);
    return m;
}

const SweepAnswer* SweepBaseline::Committed(const std::string& id) const {
    const auto known = committed_.find(id);
    return known == committed_.end() ? nullptr : &known->second;
}

int SweepBaseline::MovedAway() const {
    int n = 0;
    for (const SweepMove& m : moves_) n += m.direction == SweepDirection::kAway;
    return n;
}

int SweepBaseline::WithinTolerance() const {
    int n = 0;
    for (const SweepMove& m : moves_) n += m.direction == SweepDirection::kWithinTolerance;
    return n;
}

int SweepBaseline::Unjudged() const {
    int n = 0;
    for (const SweepMove& m : moves_) n += m.direction == SweepDirection::kUnjudged;
    return n;
}

std::string SweepBaseline::Describe(const SweepMove& m) {
    std::string line = m.id;
    line.append(": ").append(m.before.outcome).append(" ").append(Values(m.before.values));
    line.append(" -> ").append(m.after.outcome).append(" ").append(Values(m.after.values)).append("; reference");
    if (!m.reference.outcome.empty()) line.append(" ").append(m.reference.outcome);
    if (!m.reference.values.empty()) line.append(" ").append(Values(m.reference.values));
    if (!m.reference.tolerances.empty()) line.append(" +- ").append(Values(m.reference.tolerances));
    return line.append(" (").append(DirectionName(m.direction)).append(")");
}

void SweepBaseline::Print(std::FILE* out) const {
    const int away = MovedAway(), within = WithinTolerance(), unjudged = Unjudged();
    std::fprintf(out,
                 "  against the committed answers of the build before: %d compared, %d new, %zu moved "
                 "(%zu toward the reference, %d within its tolerance, %d away, %d not judged)\n",
                 compared_, new_, moves_.size(), moves_.size() - away - within - unjudged, within, away, unjudged);
    for (const SweepMove& m : moves_) std::fprintf(out, "    moved %s\n", Describe(m).c_str());
    std::fflush(out);
}

std::string SweepBaseline::WriteIfAsked(const std::string& heading) const {
    const char* out = std::getenv("KAW_SWEEP_BASELINE_OUT");
    if (!out || !*out) return {};
    const std::string text = Text(now_, heading);
    return platform::SaveTextFileAtomically(QString::fromLocal8Bit(out), QByteArray::fromStdString(text))
        .toStdString();
}

}  // namespace kaw::testing

#pragma once
// What every generated sweep shares (the tests named <tool>_sweep_test): whether this run takes the
// whole sweep or CI's seeded sample, the seed, where the sweep's committed data lives, and the
// draw of a sample from each group of cases. Header only, plain C++: the steam library's sweep
// uses it as the windows' sweeps do.
//   KAW_SWEEP=full        the whole sweep (bash scripts/sweep.sh <name>)
//   KAW_SWEEP_SEED=<n>    another sample than the sweep's own
//   KAW_SOURCE_DIR        the source tree, where the sweep's data file is (the tests' environment sets it)
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kaw::testing {

// True when the run takes every case of the sweep.
inline bool WholeSweep() {
    const char* mode = std::getenv("KAW_SWEEP");
    return mode && std::string(mode) == "full";
}

// The seed of CI's sample: KAW_SWEEP_SEED where it is set, else the sweep's own.
inline std::uint64_t SweepSeed(std::uint64_t ownSeed) {
    const char* text = std::getenv("KAW_SWEEP_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : ownSeed;
}

// A file of the source tree by its path from the tree's top ("steamlib/tests/steam_sweep_states.csv").
inline std::string SourceFile(const std::string& relative) {
    const char* top = std::getenv("KAW_SOURCE_DIR");
    return std::string(top && *top ? top : ".") + "/" + relative;
}

// The cases of this run: all of them for the whole sweep; else, from each group (the groups in the
// order of their keys, each group's cases in their order in `all`), `count(groupSize)` of them
// (at most the group's size) drawn without repeats by a partial Fisher-Yates shuffle of a
// mt19937_64 seeded with `seed`, so that a seed draws the same sample on every machine.
// `Cases` is any list of cases with size(), operator[] and push_back (std::vector, QList).
template <class Cases, class GroupOf, class CountOf>
Cases DrawSweep(const Cases& all, GroupOf groupOf, CountOf count, std::uint64_t seed) {
    if (WholeSweep()) return all;
    using Key = std::decay_t<decltype(groupOf(all[0]))>;
    std::map<Key, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < std::size_t(all.size()); ++i) groups[groupOf(all[i])].push_back(i);
    std::mt19937_64 random(seed);
    Cases drawn;
    for (auto& [key, members] : groups) {
        const std::size_t n = std::min<std::size_t>(members.size(), count(members.size()));
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(random() % (members.size() - i));
            std::swap(members[i], members[j]);
            drawn.push_back(all[members[i]]);
        }
    }
    return drawn;
}

}  // namespace kaw::testing

#pragma once
// A fixed pseudo-random sequence in [0, 1) for the states of tests and benchmarks: a 64-bit linear
// congruential generator (Knuth's multiplier), its top 53 bits, the same on every machine.
#include <cstdint>

namespace kaw::steam {

class PseudoRandomSequence {
public:
    explicit PseudoRandomSequence(uint64_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

private:
    uint64_t state_;
};

}  // namespace kaw::steam

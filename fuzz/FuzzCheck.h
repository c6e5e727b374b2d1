#pragma once
// The harnesses' checks: a property of what a reader made of its input that must hold. A check
// that fails names itself (the condition as written, with its file and line), then aborts; the
// corpus replay (ReplayMain.cpp) then names the corpus file it was on, so that a failing replay
// says which seed broke which promise. Under libFuzzer the fuzzer saves the failing input itself.
#include <cstdio>
#include <cstdlib>

namespace kaw::fuzz {

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace kaw::fuzz

// FUZZ_CHECK(condition): the condition must hold for every input.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::kaw::fuzz::CheckFailed(#condition, __FILE__, __LINE__))
// FUZZ_FAIL(text): a fault described in words (a round trip that changed a value, say).
#define FUZZ_FAIL(text) ::kaw::fuzz::CheckFailed((text), __FILE__, __LINE__)

// A harness made to fail, for the replay's own test: an input beginning with 'X' breaks a check,
// one beginning with 'S' crashes (a segmentation fault, which a sanitizer build reports itself).
#include "fuzz/FuzzCheck.h"

#include <csignal>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_CHECK(size == 0 || data[0] != 'X');
    if (size > 0 && data[0] == 'S') std::raise(SIGSEGV);
    return 0;
}

// Replays a harness over its seed corpus: every file named on the command line, or every file in
// a folder named there, is passed to LLVMFuzzerTestOneInput once. Used by the normal build, where
// CTest runs each harness over its committed corpus under the sanitizers. Whatever ends a replay
// early (a failed check, an abort, a crash, a sanitizer's report) is followed by the name of the
// corpus file it was replaying.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// The sanitizers' runtime, where the build has one: a function it calls before it ends the process.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));

namespace {

// The corpus file being replayed, named when the replay ends early.
std::string replaying;

// Names the input being replayed on stderr; only async-signal-safe calls, since it runs from a
// signal handler too.
void NameReplayedInput() {
    if (replaying.empty()) return;
    constexpr char kLead[] = "while replaying: ";
    [[maybe_unused]] ssize_t written = write(2, kLead, sizeof kLead - 1);
    written = write(2, replaying.data(), replaying.size());
    written = write(2, "\n", 1);
}

void OnFatalSignal(int signal) {
    NameReplayedInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// An abort (a failed check, an uncaught exception) raises SIGABRT, which the sanitizers leave to
// the program. Crashes are the sanitizers' to report where the build has them (their own handlers
// print the stack, then call back before they end the process); elsewhere the handler catches them.
void NameInputWhenEndingEarly() {
    std::signal(SIGABRT, OnFatalSignal);
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(NameReplayedInput);
        return;
    }
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
}

bool RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    replaying = path.string();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    NameInputWhenEndingEarly();
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int files = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> paths;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) paths.push_back(entry.path());
            std::sort(paths.begin(), paths.end());
            for (const auto& p : paths) ok = RunFile(p) && ok, ++files;
        } else {
            ok = RunFile(arg) && ok;
            ++files;
        }
    }
    std::printf("replayed %d inputs\n", files);
    if (files == 0) {
        std::fprintf(stderr, "no corpus inputs found\n");
        return 1;
    }
    return ok ? 0 : 1;
}

// Time from starting the kaw process to the launcher shown and back to the program's end, under
// the offscreen platform. KAW_EXIT_AFTER_SHOW makes kaw end right after the launcher's first paint.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> KawEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("KAW_EXIT_AFTER_SHOW=", 0) == 0) continue;
        env.push_back(entry);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("KAW_EXIT_AFTER_SHOW=1");
    return env;
}

void BM_StartShowExit(benchmark::State& state) {
    std::vector<std::string> envStrings = KawEnvironment();
    std::vector<char*> env;
    for (std::string& s : envStrings) env.push_back(s.data());
    env.push_back(nullptr);
    std::string program = KAW_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};

    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
            state.SkipWithError("could not start kaw");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kaw did not end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_StartShowExit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

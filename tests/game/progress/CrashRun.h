#pragma once
// The real game run as a child with the kill shim (tests/support/killshim) preloaded, for the
// crash tests: killed before its N-th write to the store's files, or run whole to count them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace crashtest {

struct GameRun {
    int exitCode = -1;  // -1: killed or did not exit normally
    bool killed = false;
    std::string out;
};

inline GameRun RunGame(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env, const std::string& outFile) {
    pid_t child = fork();
    if (child == 0) {
        for (const auto& [k, v] : env)
            setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(RUBBLEX_EXE)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        FILE* out = std::fopen(outFile.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        execv(RUBBLEX_EXE, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    GameRun r;
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outFile);
    r.out.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

// The shim's settings: the count of writes goes to `countFile`; `killAt` > 0 kills before that
// write; a `commitLog` gets the write that begins each commit.
inline std::map<std::string, std::string> Shim(const std::string& countFile, long killAt,
                                               const std::string& commitLog = "") {
    // In a sanitizer build the shim loads before the sanitizer's runtime, which is fine.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::map<std::string, std::string> env{
        {"LD_PRELOAD", RUBBLEX_KILL_SHIM},
        {"RUBBLEX_WRITE_COUNT_FILE", countFile},
        {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"}};
    if (killAt > 0)
        env["RUBBLEX_KILL_AT_WRITE"] = std::to_string(killAt);
    if (!commitLog.empty())
        env["RUBBLEX_COMMIT_LOG_FILE"] = commitLog;
    return env;
}

// The kill points of a sweep over `writes` writes: every one with RUBBLEX_CRASH_STRIDE=1
// (scripts/crash-sweep.sh), else about `points` spread over them.
inline long Stride(long writes, long points) {
    if (const char* s = std::getenv("RUBBLEX_CRASH_STRIDE"); s && std::atol(s) > 0)
        return std::atol(s);
    return std::max(1L, writes / points);
}

}  // namespace crashtest

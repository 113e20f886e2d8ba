// The program's peak memory in each scene, measured from the outside (the kernel's resident
// high-water mark of the child): without pictures, and drawn offscreen above what the GL context
// itself takes (a run of no frames, in the same test). The ceilings sit a little above what the
// scenes take now, so a scene whose memory grows fails here.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace {

struct PeakRun {
    int exitCode = -1;
    double peakMb = 0;
};

// The program with `args` on a fresh data folder, its output dropped.
PeakRun RunForPeak(const std::string& args) {
    testsupport::ScratchDir dir;
    std::vector<std::string> words = {RUBBLEX_EXE, "--data-dir", dir.File("data"), "--seed", "1"};
    std::istringstream in(args);
    for (std::string w; in >> w;)
        words.push_back(w);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    PeakRun run;
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    return run;
}

struct SceneCase {
    const char* name;
    const char* args;
    double headlessMb;    // at most, without pictures
    double drawnAboveMb;  // at most above the GL context's own floor; 0: not drawn here
};

// Two seconds of each scene (the maps and the level once their first frames have built and
// uploaded everything). The context's floor itself moves by 2 to 3 MB from run to run, so a
// drawn ceiling leaves about 5 MB above what the scene takes now.
const SceneCase SCENES[] = {
    {"Start", "--frames 120", 35, 0},
    {"World_00", "--scene World_00 --frames 120", 50.5, 62},
    {"World_03", "--scene World_03 --frames 120", 55, 0},
    {"Universe", "--scene Universe --frames 120", 40, 0},
    {"Ballmachine", "--scene Ballmachine --frames 120", 38, 42},
    {"Shop", "--scene Shop --frames 120", 36, 0},
    {"Sculptor", "--scene Sculptor --frames 120", 39, 0},
    {"Intro", "--scene Intro --frames 120", 43, 0},
    {"Level_00", "--play-level 0 0 --frames 120", 39, 44},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;  // the sanitizer's shadow memory is most of such a run
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

TEST(PeakMemory, EachSceneHeadlessStaysUnderItsCeiling) {
    if (SANITIZED)
        GTEST_SKIP() << "a sanitizer's memory is not the game's";
    for (const SceneCase& c : SCENES) {
        PeakRun run = RunForPeak(std::string("--headless ") + c.args);
        ASSERT_EQ(run.exitCode, 0) << c.name;
        EXPECT_LE(run.peakMb, c.headlessMb) << c.name << ": " << run.peakMb << " MB";
    }
}

TEST(PeakMemory, DrawnScenesStayNearTheContextsFloor) {
    if (SANITIZED)
        GTEST_SKIP() << "a sanitizer's memory is not the game's";
    PeakRun floor = RunForPeak("--headless --offscreen --frames 0");
    if (floor.exitCode != 0)
        GTEST_SKIP() << "no offscreen OpenGL here";
    for (const SceneCase& c : SCENES) {
        if (c.drawnAboveMb == 0)
            continue;
        PeakRun run = RunForPeak(std::string("--headless --offscreen ") + c.args);
        ASSERT_EQ(run.exitCode, 0) << c.name;
        EXPECT_LE(run.peakMb - floor.peakMb, c.drawnAboveMb)
            << c.name << ": " << run.peakMb << " MB, the context alone " << floor.peakMb << " MB";
    }
}

}  // namespace

#pragma once
// The real program on a data folder of its own, from the outside: a run with a journal, the
// store it leaves read (or written) in a run of the test's own, and the scenes a run loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace startsupport {

struct Game {
    testsupport::ScratchDir dir;
    // `prefix` goes before the program on its command line (a shell's "ulimit -f 0;", a
    // "setpriv ..." that runs it as another user).
    testsupport::ProgramRun Run(const std::string& journal, int frames,
                                const std::string& prefix = "") {
        std::string path = dir.File("journal.txt");
        std::ofstream(path) << journal;
        return testsupport::RunProgram(
            prefix + "env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 " RUBBLEX_EXE,
            "--headless --verbose --data-dir " + dir.File("data") + " --frames " +
                std::to_string(frames) + " --input " + path);
    }
    template <class F>
    void Store(F f) {
        platform::Engine engine;  // a run of its own that reads the store the program left
        std::filesystem::create_directories(dir.File("data"));
        ASSERT_TRUE(platform::Prefs::Open(dir.File("data/prefs.db")));
        f();
        platform::Prefs::Close();
    }
};

// The scenes a run loaded, in order.
inline std::vector<std::string> Scenes(const std::string& out) {
    std::vector<std::string> scenes;
    const std::string mark = "scene: loading \"";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1)) {
        size_t from = at + mark.size();
        scenes.push_back(out.substr(from, out.find('"', from) - from));
    }
    return scenes;
}

}  // namespace startsupport

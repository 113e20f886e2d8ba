#pragma once
// The program: parses the command line, prepares the data folder, the preference store, the
// resources, the random seed and input journals, then runs the frame loop.
#include <string>
#include <vector>

#include "platform/app/Options.h"

namespace platform {

struct GameInfo {
    std::string name = "rubblex";
    std::string version;
    std::string startScene = "Start";  // opened unless --scene names another
};

// Returns the process exit code.
int RunProgram(const std::vector<std::string>& args, const GameInfo& info);

// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>.
std::string DefaultDataDir(const std::string& name);
// --assets, else $RUBBLEX_ASSETS, else ./assets, else the assets folder of the source tree.
std::string FindAssetsDir(const Options& options);

}  // namespace platform

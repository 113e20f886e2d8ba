#pragma once
// The program's command "simulate":
//   rubblex simulate screenshots --languages en,es,pl,ca,ru
//                                --resolutions 1080:1920,1242:2688,2048:2732 --out DIR
//   rubblex simulate video --languages en --out DIR
// runs the game headless under the simulator, once per resolution (every language in one run),
// prints its progress and writes the screenshot tree under DIR, a contact sheet per language and
// resolution under DIR/contact-sheets, and for videos the frames (and an MP4 when ffmpeg is
// installed) under DIR/videos.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/text/MireloLanguage.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"

namespace content {

struct SimulateRequest {
    bool help = false;  // --help: nothing else is read
    bool video = false;
    std::vector<std::string> languages;    // codes, as given
    std::vector<std::string> resolutions;  // "W:H"
    std::string out;
    std::string assets;  // "" = the program's default
    bool verbose = false;
};

// One option of the command: its row of the command line, and what its value (empty for a flag)
// makes of the request, or why it cannot.
struct SimulateOption {
    platform::OptionInfo info;
    std::function<std::optional<std::string>(const std::string& value, SimulateRequest& request)>
        apply;
};
// The command's options, in the order its help lists them.
const std::vector<SimulateOption>& SimulateOptions();
// What "rubblex simulate --help" prints.
std::string SimulateHelp();

// The request of the command's words, or the error message.
std::optional<std::string> ParseSimulateRequest(const std::vector<std::string>& args,
                                                SimulateRequest& request);
// "1242:2688" → 1242, 2688; none unless both are whole numbers from 16 to 8192.
std::optional<std::pair<int, int>> ParseResolution(const std::string& name);
// The exit code.
// `game` is the program's own (name, version, start scene, assets marker).
int RunSimulateCommand(const std::vector<std::string>& args, const platform::GameInfo& game);

}  // namespace content

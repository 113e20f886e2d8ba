#pragma once
// The program: parses the command line, prepares the data folder, the preference store, the
// resources, the random seed and input journals, then runs the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Options.h"
#include "platform/math/Vector2.h"

namespace platform {

struct GameInfo {
    std::string name = "rubblex";
    std::string version;
    std::string startScene = "Start";  // opened unless --scene names another
    // A file every game folder holds (relative to the assets folder); a folder without it holds
    // no game and the program stops. Empty: any folder will do.
    std::string assetsMarker;
    std::string icon;  // resource path of the window's icon picture; empty: none
};

// Content hooks that run once the engine, the store and the resources are ready, before the
// first frame (developer options such as --play-level set up their state here). A hook may name
// the scene to open; it answers an error message to stop the program.
using StartHook =
    std::function<std::optional<std::string>(const Options& options, std::string& scene)>;
void AddStartHook(StartHook hook);
struct StartHookRegistration {
    explicit StartHookRegistration(StartHook hook) { AddStartHook(std::move(hook)); }
};

// A command word before the options ("rubblex simulate ..."): content registers the command, which
// gets the words after its name and answers the exit code. It may call RunProgram itself. The
// summary is its line in the program's --help.
using Command = std::function<int(const std::vector<std::string>& args, const GameInfo& info)>;
void AddCommand(const std::string& name, const std::string& summary, Command command);
struct CommandRegistration {
    CommandRegistration(const std::string& name, const std::string& summary, Command command) {
        AddCommand(name, summary, std::move(command));
    }
};
// What --help prints: the usage, the options (the developer ones apart) and the commands.
std::string ProgramHelp(const GameInfo& info);

// Returns the process exit code. A desktop program runs the frames itself; in the browser the
// page's frame callback runs them after RunProgram has returned (with 0).
int RunProgram(const std::vector<std::string>& args, const GameInfo& info);

// One run of the game, in three steps so that either a loop or the browser can drive the frames.
class ProgramRun {
  public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    // Everything before the first frame; an exit code when the run ends here (help, a bad option,
    // a busy data folder...).
    std::optional<int> Start(const std::vector<std::string>& args, const GameInfo& info);
    // One frame; false once the run is over (the frame count reached, or the game quit).
    bool Frame();
    // After the last frame: the screenshot, the window, the sound and the store closed.
    int Finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};
// The game RunProgram runs (its name and version); a default GameInfo outside it.
const GameInfo& RunningGame();
// The screen point a named tap of an input journal goes to: the centre of the UI element, or the
// screen point of the 3D object's position; none when the object does not show.
std::optional<Vector2> TapPoint(const std::string& path);

// $XDG_DATA_HOME/<name> when that is an absolute path, else ~/.local/share/<name>.
std::string DefaultDataDir(const std::string& name);
// --assets, else $RUBBLEX_ASSETS, else the data folder at RUBBLEX_DATA_FROM_BIN from the program's
// folder (<prefix>/share/rubblex beside <prefix>/bin, or what the install folders make it).
std::string FindAssetsDir(const Options& options);

}  // namespace platform

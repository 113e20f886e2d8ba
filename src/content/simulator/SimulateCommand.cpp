/*
 * Turns the words of the simulate command into a request, plays the game once per screen size and
 * then makes the files that build on the pictures. RunSimulateCommand leads: it parses, prepares
 * the output folder, plays the resolutions here or in forked processes, and ends with the video
 * encoding or with contact sheets, overview page and store copy. RunOneResolution leaves its
 * settings in the global `run`, the start hook reads them when the program starts, and the
 * simulator's callbacks write progress and completion back. `run` therefore has to be filled
 * before platform::RunProgram is called.
 */
#include "content/simulator/SimulateCommand.h"
#include "content/app/ApplicationObject.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#include "content/simulator/CaptionOverlay.h"
#include "content/simulator/ContactSheet.h"
#include "content/simulator/RubblexSimulator.h"
#include "content/simulator/ShotOverview.h"
#include "content/simulator/ShotTree.h"
#include "content/simulator/StoreExport.h"
#include "framework/ads/Gdpr.h"
#include "framework/app/MireloApp.h"
#include "framework/simulator/UiSimulatorScreenshotsController.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/tools/Conversions.h"
#include "game/progress/RubblexApp.h"
#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr const char* GAME_LANGUAGES[] = {"en", "es", "pl", "ca", "ru"};
constexpr const char* DEFAULT_RESOLUTIONS[] = {"1080:1920", "1242:2688", "2048:2732"};
constexpr int64_t FRAMES_PER_SIMULATION = 60 * 60 * 4;  // four minutes of the fixed step
constexpr int MAX_JOBS = 16;

// Empty parts are dropped: "en,,es," gives en and es, and "," gives an empty list. Spaces are
// kept, so "en, es" yields " es", which the language check refuses.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// The comparison is exact, so "EN" and "de" both give nullopt. The list comes first because
// StringToLanguage is handed English along with the code; a language the game lacks has to be
// refused before that call.
std::optional<framework::MireloLanguage> GameLanguage(const std::string& code) {
    for (const char* known : GAME_LANGUAGES)
        if (code == known)
            return framework::MireloLanguageTools::StringToLanguage(
                code, framework::MireloLanguage::English);
    return std::nullopt;
}

// One run of the program: what the start hook sets up, what the observers collect.
struct RunState {
    bool active = false;
    bool video = false;
    std::string resolution;
    std::string out;  // the tree's root folder
    std::vector<framework::MireloLanguage> languages;
    // Simulations counted before this run's first one, so that progress lines run on across
    // resolutions: with five languages the third resolution has 10 here and starts with
    // "simulation 11 of 15".
    int indexBase = 0;
    int total = 0;
    int started = 0;
    bool done = false;
};
// Global because the start hook is a static object that is handed only the program's options and
// scene. Runs in one process follow each other, and a forked process has its own copy, so no two
// runs share it at the same time.
RunState run;

// The store of a fresh data folder has no consent, and the consent's privacy version needs the
// application object, which the start scene makes: once it is there, the consent is stored and
// the start scene opened again, which hands itself to the simulator.
class SimulatorStarter : public platform::Component {
  protected:
    // Polls until the application object exists and is initialised, does its work once and
    // switches itself off. Without that last step the consent would be saved again on each later
    // update.
    void Update() override {
        game::RubblexApp* app = MadeApplication();
        if (!app || !app->IsInitialized())
            return;
        framework::Gdpr::SaveGdprStatus(framework::Gdpr::GdprStatus::Nonpersonalized);
        if (platform::SceneManager::GetActiveScene().name() ==
            framework::MireloApp::GDPR_SCENE_NAME)
            framework::MireloApp::LoadAppScene(framework::MireloApp::START_SCENE_NAME);
        enabled(false);
    }
};

// A normal start of the program reaches this hook too, and `active` keeps it out: it is true only
// while RunOneResolution is running the program. Both paths return nullopt and leave `scene`
// unchanged.
platform::StartHookRegistration simulatorHook([](const platform::Options& options,
                                                 std::string& scene) -> std::optional<std::string> {
    if (!run.active)
        return std::nullopt;
    (void)options;
    (void)scene;
    framework::MireloSimulator::OutputRoot(run.out);
    framework::Gdpr::SaveGdprStatus(framework::Gdpr::GdprStatus::Nonpersonalized);
    platform::GameObject* object = platform::GameObject::Create("Simulator");
    auto* simulator = object->AddComponent<RubblexSimulator>();
    object->AddComponent<SimulatorStarter>();
    platform::GameObject* captions = platform::Instantiate(SimulatorCaptionsTemplate());
    // The captions have to outlive scene changes, among them SimulatorStarter's reopening of the
    // start scene, since the simulator keeps a pointer to their controller.
    platform::DontDestroyOnLoad(captions);
    simulator->captions = captions->GetComponent<framework::UiSimulatorScreenshotsController>();
    std::vector<framework::SimulationInfo> simulations;
    for (framework::MireloLanguage language : run.languages)
        simulations.emplace_back(run.video ? framework::SimulationInfo::_Type::Videos
                                           : framework::SimulationInfo::_Type::Screenshots,
                                 run.resolution, language);
    simulator->SetSimulations(std::move(simulations));
    // Flushing makes each line appear at once even when stdout is a pipe or a file, where it would
    // otherwise wait in a buffer.
    simulator->onSimulationStarted = [](const framework::SimulationInfo& info) {
        ++run.started;
        std::printf("simulation %d of %d: %s %s, %s\n", run.indexBase + run.started, run.total,
                    info.IsTypeVideos() ? "video" : "screenshots",
                    framework::MireloLanguageTools::LanguageToString(info.Language, "en").c_str(),
                    info.ResolutionName.empty() ? "video size" : info.ResolutionName.c_str());
        std::fflush(stdout);
    };
    simulator->onScreenshot = [](const std::string& path) {
        if (run.video)
            return;
        std::printf("  screenshot %s\n", path.c_str());
        std::fflush(stdout);
    };
    // Quitting here ends the run with its last simulation. `done` is set nowhere else, so it tells
    // a completed run from one that stopped early, for instance at its frame limit.
    simulator->onAllSimulationsDone = [] {
        run.done = true;
        platform::Engine::Current().Quit();
    };
    return std::nullopt;
});

// The ffmpeg program on PATH, or "".
std::string FindFfmpeg() {
    // getenv returns null when PATH is unset, and a string cannot be built from null. The
    // directories are tried in order and the first executable found wins.
    const char* path = std::getenv("PATH");
    std::stringstream in(path ? path : "");
    std::string dir;
    while (std::getline(in, dir, ':')) {
        if (dir.empty())
            continue;
        fs::path candidate = fs::path(dir) / "ffmpeg";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return "";
}

// Runs a program with its arguments as they are (no shell); the exit code, -1 when it did not
// run or exit normally.
int RunTool(const std::vector<std::string>& argv) {
    // The pointers lead into argv's strings, which outlive the child, and the closing null marks
    // the end of the list. posix_spawn does not search PATH, so the first entry has to be a path
    // to the program, as FindFfmpeg returns it.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    int status = 0;
    // Blocks until the tool ends. A tool killed by a signal has no exit code, so it gives -1 as
    // well.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Encodes each language's frames to an MP4 beside them when ffmpeg is there; says so either way.
int EncodeVideos(const std::string& out, const std::vector<std::string>& languages) {
    // Looked up once for all languages. A missing ffmpeg is no failure, as the frames remain; a
    // language without frames and a failed encoding add one each.
    std::string ffmpeg = FindFfmpeg();
    int failures = 0;
    for (const std::string& language : languages) {
        fs::path frames = fs::path(out) / "videos" / language;
        size_t count = 0;
        std::error_code ec;
        // With the error code passed in, a missing folder gives an empty range instead of an
        // exception, and so ends in the same branch as a folder without PNG files.
        for (const auto& entry : fs::directory_iterator(frames, ec))
            if (entry.path().extension() == ".png")
                ++count;
        if (count == 0) {
            std::fprintf(stderr, "rubblex: no video frames for %s\n", language.c_str());
            ++failures;
            continue;
        }
        if (ffmpeg.empty()) {
            std::printf(
                "video %s: ffmpeg is not installed, so no video was encoded: the %zu "
                "frames alone are in %s (30 per second)\n",
                language.c_str(), count, frames.c_str());
            continue;
        }
        std::string video = (fs::path(out) / "videos" / (language + ".mp4")).string();
        // -framerate stands before -i because it describes the input: 90 frames make three
        // seconds. -y replaces an MP4 from an earlier run without asking, which matters as nobody
        // may be there to answer. ffmpeg itself fills in %05d, matching names such as
        // frame_00012.png.
        int code = RunTool({ffmpeg, "-loglevel", "error", "-y", "-framerate", "30", "-i",
                            (frames / "frame_%05d.png").string(), "-c:v", "libx264", "-pix_fmt",
                            "yuv420p", video});
        if (code == 0) {
            std::printf("video %s: %s (%zu frames)\n", language.c_str(), video.c_str(), count);
        } else {
            std::fprintf(stderr,
                         "rubblex: ffmpeg could not encode %s (exit code %d); the frames "
                         "are in %s\n",
                         video.c_str(), code, frames.c_str());
            ++failures;
        }
    }
    return failures;
}

}  // namespace

// Splits at the first colon and checks both halves alike. "1080:1920:2" leaves "1920:2" as its
// second half and gives nullopt; so does "8:1920", because 8 is below 16.
std::optional<std::pair<int, int>> ParseResolution(const std::string& name) {
    size_t colon = name.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    auto number = [](const std::string& text) -> std::optional<int> {
        // Only one to five digits get through, so std::stoi cannot throw: the largest value it can
        // meet is 99999. Signs and spaces fail here too.
        if (text.empty() || text.size() > 5 ||
            text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        int value = std::stoi(text);
        if (value < 16 || value > 8192)
            return std::nullopt;
        return value;
    };
    auto w = number(name.substr(0, colon));
    auto h = number(name.substr(colon + 1));
    if (!w || !h)
        return std::nullopt;
    return std::make_pair(*w, *h);
}

namespace {
using Error = std::optional<std::string>;
}  // namespace

// The parser, the help text and the request are all fed from this table, so an option is described
// in one place. `apply` returns nullopt on success; help has none, since ParseSimulateRequest
// handles it before the others.
const std::vector<SimulateOption>& SimulateOptions() {
    static const std::vector<SimulateOption> options{
        {{"help", {}, "show this help and exit", 'h'}, nullptr},
        {{"out", {"DIR"}, "the folder the pictures go to (needed)"},
         [](const std::string& value, SimulateRequest& request) -> Error {
             request.out = value;
             return std::nullopt;
         }},
        {{"languages",
          {"LIST"},
          "the game's languages to play, comma-separated (default en,es,pl,ca,ru)"},
         [](const std::string& value, SimulateRequest& request) -> Error {
             // Replaces the default list instead of adding to it. The codes are checked now
             // because RunOneResolution dereferences GameLanguage's result without a test.
             request.languages = SplitCommas(value);
             for (const std::string& code : request.languages)
                 if (!GameLanguage(code))
                     return platform::Log::Quote(code) +
                            " is not a language of the game (en, es, pl, ca, ru)";
             return std::nullopt;
         }},
        {{"resolutions",
          {"LIST"},
          "the screens W:H of the screenshots, comma-separated, 16 to 8192 pixels a side "
          "(default 1080:1920,1242:2688,2048:2732); a video has its own"},
         [](const std::string& value, SimulateRequest& request) -> Error {
             // RunOneResolution relies on this check when it dereferences ParseResolution's
             // result. A video's list is checked as well, but RunSimulateCommand then sets it
             // aside.
             request.resolutions = SplitCommas(value);
             for (const std::string& r : request.resolutions)
                 if (!ParseResolution(r))
                     return platform::Log::Quote(r) +
                            " is no resolution like 1080:1920 (16 to 8192 pixels)";
             return std::nullopt;
         }},
        {{"jobs",
          {"N"},
          "how many screen sizes are played at once, each in a process of its own, 1 to 16 "
          "(default 3)"},
         [](const std::string& value, SimulateRequest& request) -> Error {
             std::optional<int> jobs = framework::Conversions::ParseInt(value);
             if (!jobs || *jobs < 1 || *jobs > MAX_JOBS)
                 return "--jobs takes a number of processes from 1 to " + std::to_string(MAX_JOBS) +
                        ", not " + platform::Log::Quote(value);
             request.jobs = *jobs;
             return std::nullopt;
         }},
        {{"assets", {"DIR"}, "the resource root (default: the assets folder of the game)"},
         [](const std::string& value, SimulateRequest& request) -> Error {
             request.assets = value;
             return std::nullopt;
         }},
        {{"verbose", {}, "print informational log lines on stderr"},
         [](const std::string&, SimulateRequest& request) -> Error {
             request.verbose = true;
             return std::nullopt;
         }},
    };
    return options;
}

std::string SimulateHelp() {
    std::vector<platform::OptionInfo> table;
    for (const SimulateOption& option : SimulateOptions())
        table.push_back(option.info);
    std::string text =
        "Usage: rubblex simulate screenshots|video [OPTION]...\n" +
        platform::WrapText(
            "Plays the game by script, headless, once per screen size with every language, "
            "and writes the store's screenshots (with a contact sheet per language and size, "
            "an overview page and the stores' copy in their upload tools' layout) or a store "
            "preview's frames under the folder of --out.",
            0) +
        "\n";
    // RunSimulateCommand answers --help before it looks for the simulator, so the help can be read
    // in a build without one and has to say so.
    if (!framework::MireloSimulator::IsAvailable())
        text +=
            "This build has no simulator (configure with -DRUBBLEX_SIMULATOR=ON, as the "
            "store preset does).\n";
    return text + "\nOptions:\n" + platform::Options::Help(table, false);
}

std::optional<std::string> ParseSimulateRequest(const std::vector<std::string>& args,
                                                SimulateRequest& request) {
    std::vector<platform::OptionInfo> table;
    for (const SimulateOption& option : SimulateOptions())
        table.push_back(option.info);
    platform::Options given;
    if (auto error = platform::Options::Parse(table, args, given))
        return error;
    // Returns before the operands are looked at, so --help needs neither a simulation's name nor
    // --out.
    if (given.Has("help")) {
        request.help = true;
        return std::nullopt;
    }
    const std::vector<std::string>& words = given.Operands();
    if (words.empty())
        return "which simulation, 'screenshots' or 'video'?";
    if (words.size() > 1)
        return "unexpected argument " + platform::Log::Quote(words[1]);
    if (words[0] == "screenshots")
        request.video = false;
    else if (words[0] == "video")
        request.video = true;
    else
        return "unknown simulation " + platform::Log::Quote(words[0]) + " (screenshots or video)";
    // The defaults go in before the options are applied, so that a given option overwrites them.
    for (const char* code : GAME_LANGUAGES)
        request.languages.push_back(code);
    if (!request.video)
        for (const char* r : DEFAULT_RESOLUTIONS)
            request.resolutions.push_back(r);
    // Options take effect in table order, not in the order typed: if both --languages and
    // --resolutions are wrong, the languages are reported.
    for (const SimulateOption& option : SimulateOptions())
        if (option.apply && given.Has(option.info.name))
            if (auto error = option.apply(given.Get(option.info.name), request))
                return error;
    if (request.out.empty())
        return "option '--out' is needed";
    if (request.languages.empty())
        return "no language to simulate";
    return std::nullopt;
}

namespace {

// One program run of the simulator: every language of the request at one resolution (the
// video's own size for videos). The number of failures (0 or 1).
int RunOneResolution(const SimulateRequest& request, const std::string& resolution, int index,
                     int total, const platform::GameInfo& game) {
    // A fresh state keeps `started` and `done` of an earlier resolution in this process from
    // carrying over. With an old `done`, a run that stopped early would pass the check at the end.
    run = RunState();
    run.active = true;
    run.video = request.video;
    run.resolution = resolution;
    run.out = request.out;
    for (const std::string& code : request.languages)
        run.languages.push_back(*GameLanguage(code));
    run.indexBase = index * static_cast<int>(request.languages.size());
    run.total = total;
    auto size = request.video ? std::make_pair(framework::MireloSimulator::RESOLUTION_VIDEO_WIDTH,
                                               framework::MireloSimulator::RESOLUTION_VIDEO_HEIGHT)
                              : *ParseResolution(resolution);
    std::string folder = request.video ? "video" : resolution;
    for (char& c : folder)
        if (c == ':')
            c = '~';
    // Each size has its own data folder, such as .data/1242~2688, so processes running side by
    // side do not share one. The frame limit grows with the languages: 14400 frames for one, 72000
    // for five.
    std::vector<std::string> programArgs = {
        "--headless", "--offscreen",
        "--seed",     "17",
        "--window",   std::to_string(size.first) + "x" + std::to_string(size.second),
        "--data-dir", (fs::path(request.out) / ".data" / folder).string(),
        "--frames",   std::to_string(FRAMES_PER_SIMULATION * run.languages.size())};
    if (!request.assets.empty()) {
        programArgs.push_back("--assets");
        programArgs.push_back(request.assets);
    }
    if (request.verbose)
        programArgs.push_back("--verbose");
    int code = platform::RunProgram(programArgs, game);
    run.active = false;
    if (code != 0 || !run.done) {
        std::fprintf(stderr, "rubblex: the simulations at %s did not finish (exit code %d)\n",
                     folder.c_str(), code);
        return 1;
    }
    return 0;
}

// Every resolution in a process of its own, at most `jobs` at a time (each process is this
// program, forked before any engine has started, so it inherits nothing running). The number
// of resolutions that failed.
int RunResolutionsInProcesses(const SimulateRequest& request,
                              const std::vector<std::string>& resolutions, int total,
                              const platform::GameInfo& game) {
    // Starts processes until `jobs` are running or no resolution is left, then waits for one to
    // end. With five resolutions and three jobs, the first three start at once and the fourth
    // follows when one of them ends.
    int failures = 0;
    size_t next = 0, running = 0;
    std::map<pid_t, std::string> children;
    while (next < resolutions.size() || running > 0) {
        if (next < resolutions.size() && running < static_cast<size_t>(request.jobs)) {
            // Text still in the buffers would be copied into the child and printed a second time
            // when the child flushes.
            std::fflush(stdout);
            std::fflush(stderr);
            pid_t pid = fork();
            if (pid == 0) {
                // Only the child gets here. It leaves through _exit, which skips the exit handlers
                // and static destructors inherited from the parent; as _exit does not flush stdio
                // either, the two flushes come first.
                int failed = RunOneResolution(request, resolutions[next], static_cast<int>(next),
                                              total, game);
                std::fflush(stdout);
                std::fflush(stderr);
                _exit(failed ? 1 : 0);
            }
            // A failed fork counts as a failed resolution and is not tried again, as `next` moves
            // on in either case.
            if (pid < 0) {
                std::fprintf(stderr, "rubblex: cannot start a process for %s\n",
                             resolutions[next].c_str());
                ++failures;
            } else {
                children[pid] = resolutions[next];
                ++running;
            }
            ++next;
            continue;
        }
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        // waitpid fails when there is no child to wait for. Staying in the loop would then never
        // end, because `running` could no longer fall.
        if (pid < 0)
            break;
        if (!children.count(pid))
            continue;
        --running;
        // A child that exits with 1 has printed its own message in RunOneResolution, so only one
        // that ended abnormally needs a message here. Either way it is one failure.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            if (!WIFEXITED(status))
                std::fprintf(stderr, "rubblex: the process for %s ended abnormally\n",
                             children[pid].c_str());
            ++failures;
        }
        children.erase(pid);
    }
    return failures;
}

// The contact sheets, the overview page and the stores' copy of the shots the request made.
int WriteAfterScreenshots(const SimulateRequest& request, const platform::GameInfo& game) {
    // Reaches two at most: one for the overview page and one for the store copy, however many
    // problems that lists.
    int failures = 0;
    // the program's runs named the version folder after the game's version
    std::vector<ShotFolder> folders =
        ReadShotTree(request.out, game.version, request.languages, request.resolutions);
    fs::path sheets = fs::path(request.out) / "contact-sheets";
    std::error_code ec;
    fs::create_directories(sheets, ec);
    for (const ShotFolder& folder : folders) {
        std::vector<std::string> shots;
        for (const fs::path& shot : folder.shots)
            shots.push_back(shot.string());
        std::string error;
        // The name joins language and size folder, as in ca_1080~1920.png, so each pair has a file
        // of its own.
        std::string sheet =
            (sheets / (folder.language + "_" + folder.folder.filename().string() + ".png"))
                .string();
        if (WriteContactSheet(shots, sheet, &error))
            std::printf("contact sheet %s\n", sheet.c_str());
        else
            std::fprintf(stderr, "rubblex: no contact sheet %s: %s\n", sheet.c_str(),
                         error.c_str());
        if (!error.empty())
            std::fprintf(stderr, "rubblex: %s\n", error.c_str());
    }
    std::string error;
    fs::path page = sheets / "index.html";
    if (WriteShotOverview(folders, page, &error)) {
        std::printf("overview %s\n", page.string().c_str());
    } else {
        std::fprintf(stderr, "rubblex: %s\n", error.c_str());
        ++failures;
    }
    fs::path store = fs::path(request.out) / "store";
    StoreExportReport report = ExportForStores(folders, store);
    for (const std::string& note : report.notes)
        std::printf("store copy: %s\n", note.c_str());
    for (const std::string& problem : report.problems)
        std::fprintf(stderr, "rubblex: store copy: %s\n", problem.c_str());
    std::printf("store copy %s: %d shots\n", store.string().c_str(), report.copied);
    if (!report.problems.empty())
        ++failures;
    return failures;
}

}  // namespace

// Returns 2 for a bad request or a build without the simulator, 1 when the output folder or a
// later step failed, and 0 otherwise, help included.
int RunSimulateCommand(const std::vector<std::string>& args, const platform::GameInfo& game) {
    SimulateRequest request;
    if (auto error = ParseSimulateRequest(args, request)) {
        std::fprintf(stderr, "rubblex simulate: %s\nTry 'rubblex simulate --help'.\n",
                     error->c_str());
        return 2;
    }
    if (request.help) {
        std::fputs(SimulateHelp().c_str(), stdout);
        return 0;
    }
    if (!framework::MireloSimulator::IsAvailable()) {
        std::fprintf(stderr,
                     "rubblex: this build has no simulator (configure with "
                     "-DRUBBLEX_SIMULATOR=ON, as the debug and store presets do)\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(request.out, ec);
    // What counts is whether the folder is there, not what create_directories reported. If that
    // call gave no error and the path is still no folder, "not a directory" serves as the reason.
    if (std::error_code isFolder; !fs::is_directory(request.out, isFolder)) {
        std::string reason = (ec ? ec : std::make_error_code(std::errc::not_a_directory)).message();
        std::fprintf(stderr, "rubblex simulate: cannot create the folder %s: %s\n",
                     platform::Log::Quote(request.out).c_str(), reason.c_str());
        return 1;
    }
    std::vector<std::string> resolutions = request.resolutions;
    if (request.video)
        resolutions = {""};  // the simulator sets the video's size itself
    auto started = std::chrono::steady_clock::now();
    int total = static_cast<int>(resolutions.size() * request.languages.size());
    int failures = 0;
    // Forking needs a process in which no engine has started, so the two ways are never mixed. A
    // single resolution, which is what a video has, is played in this process.
    if (request.jobs > 1 && resolutions.size() > 1) {
        failures += RunResolutionsInProcesses(request, resolutions, total, game);
    } else {
        for (size_t r = 0; r < resolutions.size(); ++r)
            failures += RunOneResolution(request, resolutions[r], static_cast<int>(r), total, game);
    }
    // Comes after failed runs too, so that the pictures that were made still get their follow-up
    // files.
    if (request.video)
        failures += EncodeVideos(request.out, request.languages);
    else
        failures += WriteAfterScreenshots(request, game);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d simulation%s in %.1f s%s\n", total, total == 1 ? "" : "s", seconds,
                failures ? ", some did not finish" : "");
    return failures ? 1 : 0;
}

namespace {
platform::CommandRegistration simulateCommand(
    "simulate", "play the game by script for the store's screenshots and videos",
    [](const std::vector<std::string>& args, const platform::GameInfo& info) {
        return RunSimulateCommand(args, info);
    });
}  // namespace

}  // namespace content

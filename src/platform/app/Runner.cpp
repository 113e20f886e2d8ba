#include "platform/app/Runner.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/app/DataFolderLock.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/backends/MainLoop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/InputJournal.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Resources.h"
#include "platform/time/WallClock.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// Prints the message and hands back the code, without ending the program, so a caller can return
// it or go on to clean up. Failures of the assets, data folder, window or output files pass 1; the
// others keep 2.
int Fail(const std::string& message, int code = 2) {
    std::fprintf(stderr, "rubblex: %s\n", message.c_str());
    return code;
}

// Journals are small texts; anything larger is not one (and a device would never end).
constexpr size_t MAX_JOURNAL_BYTES = 64u << 20;

// Blocks of 256 KB and more (pictures and their decoding, mesh uploads, the driver's copies of
// them) get pages of their own, given back whole when freed. Left to itself glibc raises that
// size to the largest block freed so far (up to 32 MB), after which those blocks come from the
// heap, and the holes they leave between longer-lived ones are never given back: the soak that
// draws every frame grew 7 % over 500 levels that way (scripts/soak.sh).
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

std::optional<std::string> ReadJournalFile(const std::string& path, std::string& text) {
    const std::string named = "the input journal " + Log::Quote(path);
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return named + " is a folder, not a file";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
    if (!in)
        return "cannot read " + named + ": " + std::strerror(errno);
    char buf[1 << 16];
    while (size_t n = std::fread(buf, 1, sizeof buf, in.get())) {
        text.append(buf, n);
        if (text.size() > MAX_JOURNAL_BYTES)
            return named + " is larger than 64 MB: not a journal";
    }
    if (std::ferror(in.get()))
        return "cannot read " + named + ": " + std::strerror(errno);
    return std::nullopt;
}

// "there is no scene named 'X'; the scenes are:" and the names, a few a line.
std::string NoSuchScene(const std::string& scene) {
    std::string names;
    for (const std::string& name : SceneManager::SceneNames())
        names += (names.empty() ? "" : ", ") + name;
    return "there is no scene named " + Log::Quote(scene) + "; the scenes are:\n  " +
           WrapText(names, 2);
}
}  // namespace

namespace {
std::vector<StartHook>& Hooks() {
    static std::vector<StartHook> hooks;
    return hooks;
}
// The game a run plays, kept by its engine.
struct RunningGameService : EngineService {
    GameInfo info;
};
}  // namespace

namespace {
struct CommandEntry {
    std::string summary;
    Command command;
};
std::map<std::string, CommandEntry>& Commands() {
    static std::map<std::string, CommandEntry> commands;
    return commands;
}
}  // namespace

void AddCommand(const std::string& name, const std::string& summary, Command command) {
    Commands()[name] = {summary, std::move(command)};
}

std::string ProgramHelp(const GameInfo& info) {
    const std::string& name = info.name;
    std::string text = "Usage: " + name + " [OPTION]...\n  or:  " + name +
                       " COMMAND [ARGUMENT]...\n"
                       "A 3D puzzle game: break the stone cube, find the hidden treasure.\n\n"
                       "Options:\n" +
                       Options::Help(Options::ProgramTable(), false) +
                       "\nDeveloper options (tests, scripted play):\n" +
                       Options::Help(Options::ProgramTable(), true);
    if (!Commands().empty()) {
        text += "\nCommands ('" + name + " COMMAND --help' tells more):\n";
        for (const auto& [command, entry] : Commands())
            text += Options::HelpLine("  " + command, entry.summary);
    }
    return text;
}

void AddStartHook(StartHook hook) {
    Hooks().push_back(std::move(hook));
}

std::string DefaultDataDir(const std::string& name) {
    // A relative XDG_DATA_HOME is no folder of the user's: it is left out, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / name).string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / name).string();
    return (fs::path(".") / name).string();
}

std::string FindAssetsDir(const Options& options) {
    if (options.Has("assets"))
        return options.Get("assets");
    if (const char* env = std::getenv("RUBBLEX_ASSETS"); env && *env)
        return env;
    // The data folder beside the program, as installed (the build tree mirrors it with a link to
    // the source tree's assets). Never the current folder: any folder may hold an "assets".
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return (exe.parent_path() / RUBBLEX_DATA_FROM_BIN).lexically_normal().string();
    return "assets";  // no path of the program (the web build's files sit in /assets)
}

const GameInfo& RunningGame() {
    static const GameInfo none;
    Engine* engine = Engine::CurrentOrNull();
    RunningGameService* running = engine ? engine->FindService<RunningGameService>() : nullptr;
    return running ? running->info : none;
}

namespace {
// The object a journal's tap names: a path, whose last name may end in "[N]" for the N-th
// (from 0) of the children of that name under its parent, in their order on screen (the
// solution pictures all share one name).
GameObject* TapObject(const std::string& path) {
    size_t open = path.rfind('[');
    size_t slash = path.rfind('/');
    if (open == std::string::npos || path.back() != ']' || slash == std::string::npos ||
        open < slash)
        return GameObject::Find(path);
    int index = -1;
    auto [end, error] =
        std::from_chars(path.data() + open + 1, path.data() + path.size() - 1, index);
    if (error != std::errc() || end != path.data() + path.size() - 1 || index < 0)
        return nullptr;
    GameObject* parent = GameObject::Find(path.substr(0, slash));
    if (!parent)
        return nullptr;
    const std::string name = path.substr(slash + 1, open - slash - 1);
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name && index-- == 0)
            return child;
    }
    return nullptr;
}
}  // namespace

std::optional<Vector2> TapPoint(const std::string& path) {
    GameObject* object = TapObject(path);
    if (!object || !object->activeInHierarchy())
        return std::nullopt;
    if (auto* rect = object->GetComponent<RectTransform>())
        return rect->screenRect().center();
    Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
    if (p.z <= 0.0f)
        return std::nullopt;  // behind the camera: nothing on screen to tap
    return Vector2(p.x, p.y);
}

int RunProgram(const std::vector<std::string>& args, const GameInfo& info) {
    if (!args.empty()) {
        auto command = Commands().find(args.front());
        if (command != Commands().end())
            return command->second.command(std::vector<std::string>(args.begin() + 1, args.end()),
                                           info);
    }
    auto run = std::make_unique<ProgramRun>();
    if (std::optional<int> code = run->Start(args, info))
        return *code;
    return RunFrames(std::move(run));
}

struct ProgramRun::State {
    // While the run lives SIGTERM and SIGINT end it after the frame, as closing the window does.
    QuitSignals signals;
    Options options;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<Window> window;
    std::unique_ptr<JournalPlayer> player;
    std::unique_ptr<JournalRecorder> recorder;
    std::string screenshot;
    int64_t frames = -1;
    int64_t frame = 0;
};

ProgramRun::ProgramRun() = default;
ProgramRun::~ProgramRun() = default;

std::optional<int> ProgramRun::Start(const std::vector<std::string>& args, const GameInfo& info) {
    state_ = std::make_unique<State>();
    Options& options = state_->options;
    const std::string tryHelp = "\nTry '" + info.name + " --help'.";
    if (auto error = Options::Parse(Options::ProgramTable(), args, options))
        return Fail(*error + tryHelp);
    if (!options.Operands().empty())
        return Fail("unexpected argument " + Log::Quote(options.Operands().front()) + tryHelp);
    if (options.Has("help")) {
        std::fputs(ProgramHelp(info).c_str(), stdout);
        return 0;
    }
    if (options.Has("version")) {
        std::printf("%s %s\n", info.name.c_str(), info.version.c_str());
        return 0;
    }
    // A file-size limit makes a write fail, as a full disk does, instead of ending the game:
    // the store keeps what it could not write.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepLargeBlocksMapped();
    // The window's settings are read before anything is written, as the journal is.
    WindowSettings windowSettings;
    if (options.Has("window")) {
        auto size = ParseWindowSize(options.Get("window"));
        if (!size)
            return Fail("option '--window' needs a size like 540x960, not " +
                        Log::Quote(options.Get("window")));
        windowSettings.width = size->first;
        windowSettings.height = size->second;
        // The renderer draws, and the screenshot holds, at most a picture's largest side; a
        // larger size keeps its shape at that.
        int longest = std::max(size->first, size->second);
        if (longest > Texture2D::MAX_PICTURE_SIDE) {
            double scale = static_cast<double>(Texture2D::MAX_PICTURE_SIDE) / longest;
            windowSettings.width = std::max(1, static_cast<int>(size->first * scale));
            windowSettings.height = std::max(1, static_cast<int>(size->second * scale));
            Log::Warning("option '--window': " + options.Get("window") +
                         " is more than the renderer draws (" +
                         std::to_string(Texture2D::MAX_PICTURE_SIDE) + " on a side); " +
                         std::to_string(windowSettings.width) + "x" +
                         std::to_string(windowSettings.height) + " is used");
        }
    }
    const bool headless = options.Has("headless");
    state_->screenshot = options.Get("screenshot");
    if (options.Has("screenshot") && state_->screenshot.empty())
        return Fail("option '--screenshot' needs a file name");
    // Before the data folder is made: a wrong name leaves no store behind.
    if (options.Has("scene") && !SceneManager::HasScene(options.Get("scene")))
        return Fail(NoSuchScene(options.Get("scene")));
    // Headless runs draw (offscreen) only when a picture is asked for.
    windowSettings.mode = !headless ? WindowMode::Windowed
                          : options.Has("screenshot") || options.Has("offscreen")
                              ? WindowMode::Offscreen
                              : WindowMode::NoPictures;
    Log::SetVerbose(options.Has("verbose"));
    // The engine owns everything this run keeps (store, screen, resources, random, audio...):
    // it is made before any of them is touched and takes them all down at the end.
    // Headless runs take a fixed frame time, so a journal replays the same session; a window
    // follows the real clock.
    state_->engine = std::make_unique<Engine>(
        headless ? std::unique_ptr<Clock>(std::make_unique<FixedStepClock>(1.0 / 60.0))
                 : MakeSteadyClock());
    state_->engine->Service<RunningGameService>().info = info;
    // Headless runs make no sound: voices still advance with the frame loop.
    if (options.Has("headless"))
        AudioSystem::UseSilentOutput(true);

    std::error_code ec;
    int64_t& frames = state_->frames;
    if (options.Has("frames")) {
        if (auto error = options.GetInt("frames", frames))
            return Fail(*error);
        if (frames < 0)
            return Fail("option '--frames' needs a number of 0 or more");
    }
    // The journal is read before anything is written, so a bad journal changes nothing.
    std::unique_ptr<JournalParseResult> journal;
    const std::string journalPath = options.Get("input");
    if (options.Has("input")) {
        std::string text;
        if (auto error = ReadJournalFile(journalPath, text))
            return Fail(*error);
        journal = std::make_unique<JournalParseResult>(ParseInputJournal(text));
        if (!journal->ok())
            return Fail(journalPath + ": " + journal->error);
    }
    // A recorded journal's seed is the run's, unless the command line names the same one.
    std::optional<uint64_t> recordedSeed = journal ? journal->run.seed : std::nullopt;
    uint64_t seed = recordedSeed.value_or(0);
    if (options.Has("seed")) {
        int64_t asked = 0;
        if (auto error = options.GetInt("seed", asked))
            return Fail(*error);
        if (recordedSeed && *recordedSeed != static_cast<uint64_t>(asked))
            return Fail(journalPath + " was recorded with --seed " + std::to_string(*recordedSeed) +
                        "; a replay with --seed " + std::to_string(asked) +
                        " would not be that run");
        seed = static_cast<uint64_t>(asked);
    } else if (!recordedSeed) {
        seed = Random::FreshSeed();
    }
    Random::InitState(seed);
    const std::string assets = FindAssetsDir(options);
    if (!info.assetsMarker.empty() &&
        !fs::is_regular_file(fs::path(assets) / info.assetsMarker, ec)) {
        const std::string message = "the assets folder '" + assets +
                                    "' holds no game (there is no '" + info.assetsMarker +
                                    "'); name the game's assets folder with --assets DIR";
        if (!headless)  // started from a menu, nobody reads stderr
            ShowErrorBox(windowSettings.title, message);
        return Fail(message, 1);
    }

    std::string dataDir =
        options.Has("data-dir") ? options.Get("data-dir") : DefaultDataDir(info.name);
    fs::create_directories(dataDir, ec);
    if (std::error_code isFolder; !fs::is_directory(dataDir, isFolder))
        return Fail("cannot create the data folder " + Log::Quote(dataDir) + ": " +
                        (ec ? ec : std::make_error_code(std::errc::not_a_directory)).message(),
                    1);
    std::unique_ptr<DataFolderLock>& lock = state_->lock;
    std::string lockError;
    switch (DataFolderLock::Take(dataDir, lock, lockError)) {
        case DataFolderLock::Result::Busy:
            return Fail("the game is already running with the data folder '" + dataDir + "'", 1);
        case DataFolderLock::Result::NoLock:
            Log::Warning("the data folder cannot be locked (" + lockError +
                         "); do not start a second game on it");
            break;
        case DataFolderLock::Result::Locked:
            break;
    }
    if (!Prefs::Open((fs::path(dataDir) / "prefs.db").string()))
        Log::Error("the game goes on without saving: the preference store could not be opened");
    // A recorded run replays only on the store it began on; it reads the clock it read then.
    if (journal && journal->run.store && *journal->run.store != Prefs::Fingerprint())
        return Fail(journalPath + " was recorded on another store than the one in '" + dataDir +
                    "' (its values differ): a replay on it would not be that run");
    if (journal && !journal->run.clock.empty())
        WallClock::Follow(journal->run.clock);
    Resources::SetRoot(assets);
    Log::Info("resources: \"" + Resources::Root() + "\"");
    if (!info.icon.empty() && !headless)
        windowSettings.icon = Resources::LoadTexture(info.icon);

    std::string windowError;
    state_->window = Window::Open(windowSettings, &windowError);
    if (!state_->window)
        return Fail(windowError, 1);
    // Links (store pages, mail, the privacy pages) open in the desktop's apps only from a real
    // window; headless runs and tests keep logging them.
    Device::SetLaunchesExternalApps(windowSettings.mode == WindowMode::Windowed);
    if (journal)
        state_->player = std::make_unique<JournalPlayer>(std::move(journal->entries), &TapPoint);
    if (options.Has("record")) {
        std::string recordError;
        state_->recorder =
            JournalRecorder::Open(options.Get("record"), seed, Prefs::Fingerprint(), recordError);
        if (!state_->recorder)
            return Fail(recordError, 1);
    }

    std::string scene = options.Has("scene") ? options.Get("scene") : info.startScene;
    for (const StartHook& hook : Hooks()) {
        std::string asked;
        if (auto error = hook(options, asked))
            return Fail(*error);
        if (!asked.empty())
            scene = asked;
    }
    if (SceneManager::HasScene(scene)) {
        SceneManager::LoadScene(scene);
    } else if (scene != info.startScene) {
        return Fail(NoSuchScene(scene));
    } else {
        Log::Info("no start scene '" + scene + "' in this build: running an empty scene");
    }

    return std::nullopt;
}

bool ProgramRun::Frame() {
    State& s = *state_;
    if ((s.frames >= 0 && s.frame >= s.frames) || s.engine->quitRequested())
        return false;
    s.engine->Step();
    ++s.frame;
    if (s.signals.received() && !s.engine->quitRequested()) {
        Log::Info("quitting: the program was asked to end");
        s.engine->Quit();
    }
    return true;
}

int ProgramRun::Finish() {
    State& s = *state_;
    if (s.player && !s.player->error().empty())
        return Fail(s.options.Get("input") + ": " + s.player->error());
    int code = 0;
    std::string recordError;
    if (s.recorder && !s.recorder->Finish(recordError))
        code = recordError.empty() ? 1 : Fail(recordError, 1);  // else said when it happened
    if (!s.screenshot.empty()) {
        std::shared_ptr<Texture2D> picture = ScreenCapture::CaptureScreenshotAsTexture();
        errno = 0;
        if (!picture)
            code = Fail("no frame was drawn: " + Log::Quote(s.screenshot) + " not written", 1);
        else if (!picture->SavePng(s.screenshot))
            code = Fail("cannot write the screenshot " + Log::Quote(s.screenshot) +
                            (errno ? std::string(": ") + std::strerror(errno) : ""),
                        1);
    }
    s.window.reset();
    AudioSystem::CloseOutput();
    Prefs::Close();
    return code;
}

}  // namespace platform

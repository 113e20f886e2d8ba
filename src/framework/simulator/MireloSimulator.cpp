/*
 * Drives a queue of simulations by scene loads: OnSceneLoaded starts the next entry when a start
 * scene comes up with nothing running, and RunCurrentSimulation plays it as a coroutine. While
 * currentSimulation holds a value it decides the mode queries and the screenshot folder. Clearing
 * it before the closing load of the start scene is what lets that load start the next entry or
 * report the end. The switch override, output root and first-video flag live in an engine service,
 * apart from the component.
 */
#include "framework/simulator/MireloSimulator.h"

#include <filesystem>
#include <system_error>

#include "framework/ads/Gdpr.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/MireloApp.h"
#include "framework/audio/MireloAudioManager.h"
#include "framework/simulator/StoreShotFrame.h"
#include "framework/text/MireloLanguageTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/render/ScreenCapture.h"
#include "platform/screen/Screen.h"

#ifndef RUBBLEX_SIMULATOR_ENABLED
#define RUBBLEX_SIMULATOR_ENABLED 0
#endif

namespace framework {

namespace {
// What a run keeps of the simulator across the app's resets.
struct SimulatorRun : platform::EngineService {
    std::optional<bool> availableOverride;
    std::string outputRoot;
    bool isFirstVideoSimulation = true;
};

SimulatorRun& Run() {
    return platform::Engine::Current().Service<SimulatorRun>();
}

// WaitForNextScene polls its flag at this interval, so a script may resume slightly after the
// scene is up.
constexpr float SCENE_CHECK_SECONDS = 0.05f;
constexpr float SCREENSHOT_WAIT_SECONDS = 0.01f;
}  // namespace

MireloSimulator* MireloSimulator::Instance() {
    return platform::Single<MireloSimulator>::Get();
}

bool MireloSimulator::IsFirstVideoSimulation() {
    return Run().isFirstVideoSimulation;
}
void MireloSimulator::IsFirstVideoSimulation(bool first) {
    Run().isFirstVideoSimulation = first;
}

// The override counts only when an engine exists and already holds a SimulatorRun, so this can be
// asked with no engine at all. The condition tests whether the optional holds a value: an override
// of false is returned as false and does not fall through to the build switch.
bool MireloSimulator::IsAvailable() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
        if (SimulatorRun* run = engine->FindService<SimulatorRun>(); run && run->availableOverride)
            return *run->availableOverride;
    }
    return RUBBLEX_SIMULATOR_ENABLED != 0;
}

void MireloSimulator::OverrideAvailableForTesting(std::optional<bool> available) {
    Run().availableOverride = available;
}

void MireloSimulator::OutputRoot(std::string root) {
    Run().outputRoot = std::move(root);
}

const std::string& MireloSimulator::OutputRoot() {
    return Run().outputRoot;
}

// The first instance claims the single slot; a later one destroys its own object and returns
// before it could install itself as the app's simulator service. The winner has to survive scene
// loads, because its own routine loads scenes while it runs.
void MireloSimulator::Awake() {
    if (!platform::Single<MireloSimulator>::Claim(this)) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
    AppServices::Install(this);
}

// When Release answers false the installed service is left alone, so destroying a rejected
// duplicate does not uninstall the live simulator.
void MireloSimulator::OnDestroy() {
    if (!platform::Single<MireloSimulator>::Release(this))
        return;
    if (AppServices::Simulator() == this)
        AppServices::Install(static_cast<AppSimulatorService*>(nullptr));
}

// IsVideoMode and IsScreenshotMode dereference currentSimulation only after this has shown that it
// holds a value.
bool MireloSimulator::IsRunningSimulation() const {
    return IsAvailable() && currentSimulation.has_value();
}

bool MireloSimulator::IsVideoMode() const {
    return IsRunningSimulation() && currentSimulation->IsTypeVideos();
}

bool MireloSimulator::IsScreenshotMode() const {
    return IsRunningSimulation() && currentSimulation->IsTypeScreenshots();
}

// Pending entries count too, so the answer stays true between two simulations, when
// currentSimulation is already cleared and the start scene has yet to come up.
bool MireloSimulator::IsMakingStoreAssets() const {
    return IsAvailable() && (currentSimulation.has_value() || HasPendingSimulations());
}

// Replaces the queue and starts nothing; playing begins with the next start scene or a direct
// RunNextPendingSimulation. Clearing currentSimulation also makes a routine still in its first
// frame end at its has-value check.
void MireloSimulator::SetSimulations(std::vector<SimulationInfo> simulations) {
    pendingSimulations = std::move(simulations);
    currentSimulation.reset();
}

// The resolution name stays empty because RunCurrentSimulation gives videos a fixed screen size.
void MireloSimulator::AddVideoSimulations(const std::vector<MireloLanguage>& languages) {
    std::vector<SimulationInfo> videos;
    for (MireloLanguage language : languages)
        videos.emplace_back(SimulationInfo::_Type::Videos, "", language);
    SetSimulations(std::move(videos));
}

void MireloSimulator::RunNextPendingSimulation() {
    if (!IsAvailable() || pendingSimulations.empty())
        return;
    // Set before the routine starts, since the routine passes a frame before reading it and a
    // scene loaded in that frame must already find a simulation running.
    currentSimulation = pendingSimulations.front();
    pendingSimulations.erase(pendingSimulations.begin());
    ranAny = true;
    StartRoutine(RunCurrentSimulation());
}

void MireloSimulator::OnSceneLoaded(InterfaceScene* scene) {
    if (!IsAvailable())
        return;
    // Recorded ahead of the early return below, so any scene, not just a start scene, releases a
    // script held in WaitForNextScene.
    sceneInterface = scene;
    waitingForSceneLoad = false;
    if (IsRunningSimulation() || !scene || !scene->IsInterfaceStart())
        return;
    // With two entries queued, the first idle start scene plays one, the next plays the other, and
    // the one after that calls onAllSimulationsDone. The ranAny test keeps a start with an empty
    // queue from being reported as a finished run.
    if (HasPendingSimulations())
        RunNextPendingSimulation();
    else if (ranAny && onAllSimulationsDone)
        onAllSimulationsDone();
}

// Numbering starts at 0 again for each simulation, as every language and resolution name has a
// folder of its own.
void MireloSimulator::ResetSimulator() {
    screenshotCounter = 0;
    Gdpr::SaveGdprStatus(Gdpr::GdprStatus::Nonpersonalized);
    if (MireloAudioManager* audio = MireloAudioManager::Instance()) {
        // the sound service asks whether screenshots are being taken (it stays silent then)
        MireloAudioAppLink link;
        // Looks the simulator up at each call and captures no `this`, so the audio service can
        // keep the link after this component is gone and then gets false.
        link.screenshotSimulationRunning = [] {
            MireloSimulator* simulator = Instance();
            return simulator && simulator->IsScreenshotMode();
        };
        audio->SetAppLink(std::move(link));
        // currentSimulation is already set at this point, so this reflects the simulation about to
        // play: videos keep their music, the other types lose it.
        if (!IsVideoMode())
            audio->StopBackgroundMusic();
    }
}

// This and the three scripts below only pass a frame until a derived class overrides them.
// RunCurrentSimulation awaits the script, so the simulation counts as running until the override
// returns.
platform::Routine MireloSimulator::DoScreenshotsSimulation() {
    co_await platform::NextFrame();
}

platform::Routine MireloSimulator::DoVideoSimulation() {
    co_await platform::NextFrame();
}

platform::Routine MireloSimulator::DoCustom1Simulation() {
    co_await platform::NextFrame();
}

platform::Routine MireloSimulator::DoCustom2Simulation() {
    co_await platform::NextFrame();
}

// Await this right after asking for a load: a scene that came up before the flag is raised does
// not count, and the loop has no time limit.
platform::Routine MireloSimulator::WaitForNextScene() {
    waitingForSceneLoad = true;
    while (waitingForSceneLoad)
        co_await platform::WaitForSecondsRealtime(SCENE_CHECK_SECONDS);
}

// "1242:2688" becomes "1242~2688", since Windows does not allow a colon in a folder name. With no
// current simulation the result is empty and GetScreenshotFolder leaves that level out.
std::string MireloSimulator::GetCurrentResolutionFolder() const {
    std::string folder = currentSimulation ? currentSimulation->ResolutionName : "";
    for (char& c : folder)
        if (c == ':')
            c = '~';
    return folder;
}

// Outside a simulation the language is the app's, or English when there is no app either.
std::string MireloSimulator::GetScreenshotFolder() const {
    const MireloApp* app = MireloApp::Instance();
    MireloLanguage language = currentSimulation ? currentSimulation->Language
                              : app             ? app->Language()
                                                : MireloLanguage::English;
    const std::string parts[] = {MireloApp::SCREENSHOTS_FOLDER, "v" + MireloApp::RunningVersion(),
                                 app ? app->GetAndroidPackageName() : std::string(),
                                 MireloLanguageTools::LanguageToString(language, "en"),
                                 GetCurrentResolutionFolder()};
    std::string path = Run().outputRoot;
    std::error_code ec;
    // create_directory makes a single level, so it is called after each part is appended. A level
    // that already exists is no error, and the error_code form does not throw on a failure.
    for (const std::string& part : parts) {
        if (part.empty())
            continue;  // no empty level, no "//"
        if (!path.empty() && path.back() != '/')
            path += MireloApp::SEPARATOR;
        path += part;
        std::filesystem::create_directory(path, ec);
    }
    return path;
}

// Reads the counter without moving it: at 2 an empty name gives "2.png", and so would a second
// call until ScreenshotTaken runs.
std::string MireloSimulator::NextScreenshotPath(const std::string& filename) const {
    std::string name = filename.empty() ? std::to_string(screenshotCounter) + ".png" : filename;
    return GetScreenshotFolder() + MireloApp::SEPARATOR + name;
}

void MireloSimulator::ScreenshotTaken(const std::string& path) {
    ++screenshotCounter;
    if (onScreenshot)
        onScreenshot(path);
}

platform::Routine MireloSimulator::TakeScreenshot(std::string filename) {
    std::string path = NextScreenshotPath(filename);
    co_await platform::WaitForSecondsRealtime(SCREENSHOT_WAIT_SECONDS);
    platform::ScreenCapture::CaptureScreenshot(path);
    ScreenshotTaken(path);
    // Holds the script back after the capture, before it can change the screen again.
    co_await platform::WaitForSecondsRealtime(SCREENSHOT_WAIT_SECONDS);
}

platform::Routine MireloSimulator::TakeCaptionedScreenshot(std::function<void(bool)> showCaption,
                                                           std::string filename) {
    std::string path = NextScreenshotPath(filename);
    // The captures arrive after their frames are drawn; the holder outlives this routine.
    struct Screens {
        std::shared_ptr<platform::Texture2D> game, caption;
    };
    auto screens = std::make_shared<Screens>();
    co_await platform::WaitForSecondsRealtime(SCREENSHOT_WAIT_SECONDS);
    // Asked for while the caption is hidden, and the frame passed next draws the plain game.
    // Showing the caption before that frame would put it into the game's picture.
    platform::ScreenCapture::CaptureAfterFrame(
        [screens](std::shared_ptr<platform::Texture2D> p) { screens->game = std::move(p); });
    co_await platform::NextFrame();
    showCaption(true);
    co_await platform::NextFrame();  // the caption's text is laid out
    platform::ScreenCapture::CaptureAfterFrame(
        [screens](std::shared_ptr<platform::Texture2D> p) { screens->caption = std::move(p); });
    co_await platform::NextFrame();
    showCaption(false);
    if (screens->game && screens->caption) {
        // Laid out from the captured size, not the resolution name, because FrameStoreShot returns
        // an empty picture unless both captures match the layout; the zero-width test below
        // catches that.
        StoreShotLayout layout = LayOutStoreShot(screens->game->width(), screens->game->height());
        platform::Texture2D shot = FrameStoreShot(*screens->caption, *screens->game, layout);
        if (shot.width() == 0 || !shot.SavePng(path, platform::PngChannels::Rgb))
            platform::Log::Error("simulator: cannot write the store shot '" + path + "'");
    } else {
        platform::Log::Error("simulator: no picture of the screen for '" + path + "'");
    }
    ScreenshotTaken(path);
    co_await platform::WaitForSecondsRealtime(SCREENSHOT_WAIT_SECONDS);
}

platform::Routine MireloSimulator::RunCurrentSimulation() {
    co_await platform::NextFrame();
    if (!currentSimulation)
        co_return;
    if (onSimulationStarted)
        onSimulationStarted(*currentSimulation);
    // The language is set and the state reset before the start scene loads, so the scene comes up
    // with both in place.
    if (MireloApp* app = MireloApp::Instance())
        app->Language(currentSimulation->Language);
    ResetSimulator();
    // Only the first video of a run changes the screen and waits for it: with three languages
    // queued, the second and third skip the 5 seconds.
    if (currentSimulation->IsTypeVideos() && IsFirstVideoSimulation()) {
        IsFirstVideoSimulation(false);
        platform::Screen::SetSize(RESOLUTION_VIDEO_WIDTH, RESOLUTION_VIDEO_HEIGHT);
        platform::Screen::SetFullScreenFlag(true);
        co_await platform::WaitForSecondsRealtime(VIDEO_SCREEN_WAIT_SECONDS);
    }
    MireloApp::LoadAppScene(MireloApp::START_SCENE_NAME);
    switch (currentSimulation->Type) {
        case SimulationInfo::_Type::Screenshots:
            co_await DoScreenshotsSimulation();
            break;
        case SimulationInfo::_Type::Videos:
            co_await DoVideoSimulation();
            break;
        case SimulationInfo::_Type::Custom1:
            co_await DoCustom1Simulation();
            break;
        case SimulationInfo::_Type::Custom2:
            co_await DoCustom2Simulation();
            break;
        default:
            platform::Log::Warning("simulator: unknown simulation type");
            break;
    }
    // Must come before the load: OnSceneLoaded returns early while a simulation is running, and
    // the queue would stop here.
    currentSimulation.reset();
    MireloApp::LoadAppScene(MireloApp::START_SCENE_NAME);
}

}  // namespace framework

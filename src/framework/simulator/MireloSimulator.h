#pragma once
// The store-asset simulator: plays the app by script, once per language and screen size, and
// saves numbered screenshots under
//   <output root>/screenshots/v<version>/<package>/<language>/<width>~<height>/N.png
// Each time the start scene comes up with nothing running, it takes the next pending
// simulation: language, reset, the start scene afresh, the script of its type, the start scene
// again. The game supplies the scripts by deriving from it. Whether it may act at all is the
// build switch RUBBLEX_SIMULATOR (IsAvailable).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/AppServices.h"
#include "framework/simulator/SimulationInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/time/Routine.h"

namespace framework {

class MireloSimulator : public platform::Component, public AppSimulatorService {
  public:
    static constexpr int RESOLUTION_VIDEO_WIDTH = 1920;
    static constexpr int RESOLUTION_VIDEO_HEIGHT = 1080;
    static constexpr float VIDEO_SCREEN_WAIT_SECONDS = 5.0f;

    static MireloSimulator* Instance();
    // true until the first video simulation of the run has set the screen size
    // Whether the next video simulation is the run's first (kept across the app's resets).
    static bool IsFirstVideoSimulation();
    static void IsFirstVideoSimulation(bool first);

    // the build switch
    static bool IsAvailable();
    // Tests of both settings of the switch in one build; nullopt goes back to the build's.
    static void OverrideAvailableForTesting(std::optional<bool> available);

    // editor fields
    platform::Template clickMarkerTemplate;  // a tap marker (no operation uses it)
    bool AndroidScreenshots = true;

    bool IsRunningSimulation() const;
    bool IsVideoMode() const;
    bool IsScreenshotMode() const;
    int ScreenshotCounter() const { return screenshotCounter; }
    InterfaceScene* SceneInterface() const { return sceneInterface; }
    const std::optional<SimulationInfo>& CurrentSimulation() const { return currentSimulation; }
    bool IsWaitingForSceneLoad() const { return waitingForSceneLoad; }

    void SetSimulations(std::vector<SimulationInfo> simulations);
    bool HasPendingSimulations() const { return !pendingSimulations.empty(); }
    void RunNextPendingSimulation();

    // AppSimulatorService
    void OnSceneLoaded(InterfaceScene* sceneInterface) override;
    void AddVideoSimulations(const std::vector<MireloLanguage>& languages) override;
    // From the first simulation of a run to its last: store footage shows no ad.
    bool IsMakingStoreAssets() const override;

    virtual void ResetSimulator();
    virtual platform::Routine DoScreenshotsSimulation();
    virtual platform::Routine DoVideoSimulation();
    virtual platform::Routine DoCustom1Simulation();
    virtual platform::Routine DoCustom2Simulation();

    platform::Routine WaitForNextScene();
    // "" names the file after the counter ("0.png", "1.png", ...)
    platform::Routine TakeScreenshot(std::string filename);
    // A store shot (StoreShotFrame.h), named as TakeScreenshot names it: a frame of the screen as
    // it is, then one with `showCaption(true)` (the caption panel over the whole screen, its
    // caption in the layout's top band), then `showCaption(false)`.
    platform::Routine TakeCaptionedScreenshot(std::function<void(bool)> showCaption,
                                              std::string filename);
    std::string GetCurrentResolutionFolder() const;
    // The folder of this simulation's screenshots, made when missing (outermost first).
    std::string GetScreenshotFolder() const;
    platform::Routine RunCurrentSimulation();

    // Where the folder tree goes ("" = the working folder); the program's command sets it.
    static void OutputRoot(std::string root);
    static const std::string& OutputRoot();

    // Observers for the program's progress lines; any may be empty.
    std::function<void(const SimulationInfo&)> onSimulationStarted;
    std::function<void(const std::string& path)> onScreenshot;
    // The start scene came up with nothing running and nothing pending after a simulation ran.
    std::function<void()> onAllSimulationsDone;

  protected:
    void Awake() override;
    void OnDestroy() override;

    // The next screenshot's path ("" names it after the counter); the folder is made.
    std::string NextScreenshotPath(const std::string& filename) const;
    // The counter moves on and the observer hears of `path`.
    void ScreenshotTaken(const std::string& path);

    int screenshotCounter = 0;
    bool waitingForSceneLoad = false;
    InterfaceScene* sceneInterface = nullptr;
    std::vector<SimulationInfo> pendingSimulations;
    std::optional<SimulationInfo> currentSimulation;
    bool ranAny = false;
};

}  // namespace framework

/*
 * Drives the running game through scripted sessions that end in store screenshots or numbered
 * video frames. The scripts are coroutines made of smaller ones: a step acts on the game's own
 * interface objects, then awaits a scene or panel so that the next step finds its objects.
 * PrepareWorld sets the progress a shot needs, and PlayLevel, UseHammer and MoveDolly work on the
 * scene that is then up. A wait that times out only logs a warning and the script goes on, which
 * is why the building blocks test for missing objects. The video script and RecordFrames run side
 * by side and share the `recording` flag.
 */
#include "content/simulator/RubblexSimulator.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelHandOver.h"
#include "framework/app/MireloApp.h"
#include "framework/app/Scenes.h"
#include "framework/simulator/UiSimulatorScreenshotsController.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "game/map/MapGraph.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceLevel.h"
#include "game/shell/InterfaceShop.h"
#include "game/shell/InterfaceWorld.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiWorldController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/ScreenCapture.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"

namespace content {

using platform::Routine;
using platform::Vector3;

namespace {

game::UiController* SceneUi() {
    return platform::GameObject::FindObjectOfType<game::UiController>();
}

// The interface states that WaitForUiInfoPanel accepts as an open panel, even when no active
// object named "InfoPanel" exists.
bool IsInfoState(game::UiState state) {
    using game::UiState;
    return state == UiState::WorldMenu || state == UiState::WorldPlayLevel ||
           state == UiState::ShopMenu || state == UiState::UniverseMenu ||
           state == UiState::UniversePlayWorld;
}

// Level objects in a world scene are looked up by this name with the index as it is, counted from
// zero: index 3 gives "Level 3".
std::string LevelObjectName(int levelIndex) {
    return "Level " + std::to_string(levelIndex);
}

}  // namespace

void RubblexSimulator::ResetSimulator() {
    // The stored values go before anything is reloaded, so ReloadAllFromStore below reads an
    // emptied store and not the progress of an earlier run.
    platform::Prefs::DeleteAll();
    MireloSimulator::ResetSimulator();
    // Everything after this point is for screenshot runs only. Other runs keep the wipe and the
    // base class's reset, and must set up the rest themselves, as the video script does with the
    // tutorials.
    if (!IsScreenshotMode())
        return;
    const game::GameImports& imports = ApplicationImports();
    game::RubblexApp& app = imports.app;
    app.SetBaseTimeScale(TIMESCALE_SCREENSHOTS);
    app.ReloadAllFromStore();
    imports.tutorials.MarkAllAsMade();
    app.SoundEnabled(false);
    imports.flow.IntroPlayed(true);
    app.ShowAskFeedback(false);
    imports.flow.ShowMenuInWorld(false);
}

// Waits in real seconds. The game-time wait is multiplied by the time scale to cancel it out: at a
// scale of 10, half a second becomes 5 game seconds, which pass in half a real second. The scale
// is read once, at the start of the wait.
Routine RubblexSimulator::WaitSeconds(float seconds) {
    co_await platform::WaitForSeconds(seconds * platform::Time::timeScale());
}

bool RubblexSimulator::IsObjectActive(const std::string& name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    return object && object->activeInHierarchy();
}

// Returns when an "InfoPanel" object is active or the interface reports one of the panel states,
// whichever is seen first. It also returns after the give-up time, without telling the caller, so
// callers must check the state themselves if they depend on a certain panel.
Routine RubblexSimulator::WaitForUiInfoPanel() {
    co_await platform::NextFrame();
    float start = platform::Time::unscaledTime();
    while (!IsObjectActive("InfoPanel")) {
        game::UiController* ui = SceneUi();
        if (ui && IsInfoState(ui->GetUiState()))
            break;
        // Measured in unscaled time, so a raised time scale does not shorten the patience.
        if (platform::Time::unscaledTime() - start > GIVE_UP_SECONDS) {
            platform::Log::Warning("simulator: no information panel came up");
            co_return;
        }
        co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
}

// The prefix is taken by value because the coroutine is suspended across frames and the lambda
// below refers to its own copy.
Routine RubblexSimulator::WaitForScene(std::string prefix) {
    float start = platform::Time::unscaledTime();
    const framework::MireloApp& app = ApplicationImports().app;
    auto settled = [&prefix, &app] {
        const std::string& name = platform::SceneManager::GetActiveScene().name();
        // A search limited to position 0 tests whether the name starts with the prefix. An empty
        // prefix fits every name, so WaitForScene("") waits only for the fade to end.
        return name.rfind(prefix, 0) == 0 && !app.IsFading();
    };
    while (!settled() && platform::Time::unscaledTime() - start < GIVE_UP_SECONDS)
        co_await platform::NextFrame();
    // Checked again because the loop ends either way, by success or by timeout. The closing second
    // is waited in both cases.
    if (!settled())
        platform::Log::Warning("simulator: the scene \"" + prefix + "\" did not come up");
    co_await platform::WaitForSecondsRealtime(1.0f);
}

Routine RubblexSimulator::OpenScene(std::string sceneName) {
    ApplicationImports().flow.LoadRubblexScene(sceneName);
    co_await WaitForScene(sceneName);
}

// Brings up a world's map as if the levels below `levelIndex` had been won. The world scene is
// loaded twice: the first load makes the level nodes available, so that the figure's place can be
// read from them, and the second shows the map with the new progress and placement.
Routine RubblexSimulator::PrepareWorld(int worldIndex, int levelIndex) {
    const game::GameImports& imports = ApplicationImports();
    game::SceneFlow& flow = imports.flow;
    flow.CurrentWorldIndex(worldIndex);
    flow.ShowMenuInWorld(false);
    flow.NextWorldInitialPosition(game::WorldInitialPosition::StartGate);
    flow.LoadWorldScene();
    co_await WaitForScene(framework::Scenes::GetWorldSceneName(worldIndex));
    game::WorldInfo* world = imports.worlds.GetWorldInfo(worldIndex);
    int numLevels = world ? world->numLevels : 0;
    // Both sides are written, so older clears do not linger: with levelIndex 3, levels 0 to 2
    // become clear and 3 onwards not clear. An unknown world counts as having no levels.
    for (int l = 0; l < numLevels; ++l)
        imports.progress.SetLevelClear(worldIndex, l, l < levelIndex);
    // With no level won there is no node to stand on, so the figure begins at the start gate.
    if (levelIndex <= 0) {
        flow.NextWorldInitialPosition(game::WorldInitialPosition::StartGate);
        flow.LastLevelPlacement(game::PlayerPlacement::CreateNew(worldIndex, levelIndex));
    } else {
        flow.NextWorldInitialPosition(game::WorldInitialPosition::LastLevel);
        game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(worldIndex, levelIndex);
        // The figure stands on the last level won, one below the level to play: levelIndex 3 looks
        // for "Level 2". If that node is not found, the placement stays as CreateNew made it.
        if (platform::GameObject* node =
                platform::GameObject::Find(LevelObjectName(levelIndex - 1)))
            placement.Update(worldIndex, levelIndex, node->transform()->position(),
                             platform::Quaternion::identity(), flow);
        flow.LastLevelPlacement(placement);
    }
    // the clears reach the catalogue; the reload brings back the start panel, which stays off
    imports.app.ReloadAllFromStore();
    flow.ShowMenuInWorld(false);
    // Set again after the reload, so that the second load and the later PlayLevel, which reads
    // this index, use the requested world.
    flow.CurrentWorldIndex(worldIndex);
    flow.LoadWorldScene();
    co_await WaitForScene(framework::Scenes::GetWorldSceneName(worldIndex));
}

// Starts a level from the world map, first as a player would, by clicking its node and pressing
// play, and otherwise by loading the level scene directly. The current world must already be set,
// as PrepareWorld does.
Routine RubblexSimulator::PlayLevel(int levelIndex) {
    game::SceneFlow& flow = ApplicationImports().flow;
    int worldIndex = flow.CurrentWorldIndex();
    platform::GameObject* node = platform::GameObject::Find(LevelObjectName(levelIndex));
    platform::GameObject* cameraObject = platform::GameObject::FindWithTag("MainCamera");
    platform::Camera* camera =
        cameraObject ? cameraObject->GetComponent<platform::Camera>() : platform::Camera::main();
    game::MapGraph* graph = FindFirstObjectOfType<game::MapGraph>();
    if (node && camera && graph) {
        // The map takes clicks in screen coordinates, so the node's place in the scene is
        // projected through the camera first.
        Vector3 point = camera->WorldToScreenPoint(node->transform()->position());
        graph->OnScreenClick({point.x, point.y});
        co_await WaitForUiInfoPanel();
        // The wait above also ends on a timeout or on another panel, so play is pressed only when
        // the panel for starting a level is really up.
        if (game::UiWorldController* world = FindFirstObjectOfType<game::UiWorldController>();
            world && SceneUi() && SceneUi()->GetUiState() == game::UiState::WorldPlayLevel) {
            world->OnPlayLevel();
            co_await WaitForScene("Level_");
            co_await WaitSeconds(2.0f);
            co_return;
        }
    }
    // The figure did not reach the node: hand the level over as the map would.
    if (auto error = HandOverLevel(worldIndex, levelIndex))
        platform::Log::Warning("simulator: " + *error);
    // The scene name depends on the world alone. Which level is played comes from the hand-over
    // above, so that has to come first.
    flow.LoadRubblexScene(framework::Scenes::GetLevelSceneName(worldIndex));
    co_await WaitForScene("Level_");
    co_await WaitSeconds(2.0f);
}

Vector3 RubblexSimulator::HammerTapPoint() {
    // The square around (500, 800) of a 1080 x 1920 screen, where the cube stands, taken to the
    // screen in use, so taller and wider screens strike the cube too.
    int a = platform::Random::Range(-50, 50);
    int b = platform::Random::Range(-50, 50);
    // On a 1440 x 2560 screen both factors are 1.333, which moves the centre from (500, 800) to
    // about (667, 1067).
    float sx = static_cast<float>(platform::Screen::width()) / 1080.0f;
    float sy = static_cast<float>(platform::Screen::height()) / 1920.0f;
    return Vector3(static_cast<float>(500 + a) * sx, static_cast<float>(800 + b) * sy, 0.0f);
}

// Strikes up to `numTimes` blows, half a real second apart, so 14 blows take about 7 seconds. The
// level and its controller are tested before each blow, since the scene may change during a wait;
// a null level ends the routine without a blow.
Routine RubblexSimulator::UseHammer(game::InterfaceLevel* interfaceLevel, int numTimes) {
    platform::Ref<game::InterfaceLevel> level = interfaceLevel;
    for (int i = 0; i < numTimes; ++i) {
        if (!level || !level->voxelDestructionController)
            co_return;
        level->voxelDestructionController->OnScreenClick(HammerTapPoint(), true);
        co_await WaitSeconds(0.5f);
    }
}

// Goes from the world map through its menu to the shop, clicks every enabled item and leaves by
// the shop's menu. It has to start in a world scene, and it waits for a world scene at the end.
Routine RubblexSimulator::BuyHammer() {
    if (game::UiController* ui = SceneUi())
        ui->OnMenu();
    co_await WaitForUiInfoPanel();
    if (game::UiWorldController* world = FindFirstObjectOfType<game::UiWorldController>())
        world->OnShop();
    co_await WaitForScene(framework::Scenes::SHOP);
    co_await WaitSeconds(1.0f);
    for (game::ShopItemController* item :
         platform::GameObject::FindObjectsOfType<game::ShopItemController>())
        if (item->enabled())
            item->OnClick();
    if (game::UiController* ui = SceneUi())
        ui->OnMenu();
    co_await WaitForUiInfoPanel();
    if (game::UiShopController* shop = FindFirstObjectOfType<game::UiShopController>())
        shop->OnMenuExitToWorld();
    co_await WaitForScene("World_");
}

// Moves the dolly by a fixed step per frame, so its speed follows the frame rate. It stops within
// DOLLY_PRECISION of the goal, not exactly on it: a move of 0.08 takes about 28 steps of 0.0025 to
// come within 0.01.
Routine RubblexSimulator::MoveDolly(game::InterfaceWorld* interfaceWorld, float dollyDest) {
    platform::Ref<game::InterfaceWorld> world = interfaceWorld;
    if (!world)
        co_return;
    float position = world->GetDollyPathPosition();
    if (std::fabs(position - dollyDest) > DOLLY_PRECISION) {
        world->FreeDolly();
        // The direction is chosen once. That suffices because the tolerance is four steps wide, so
        // a step cannot jump across it.
        float step = position < dollyDest ? DOLLY_STEP : -DOLLY_STEP;
        while (world && std::fabs(world->GetDollyPathPosition() - dollyDest) > DOLLY_PRECISION) {
            world->SetDollyPathPosition(world->GetDollyPathPosition() + step);
            co_await platform::EndOfFrame();
        }
    }
    co_await WaitSeconds(0.5f);
}

// The two positions are in different spaces: `positionFrom` is a place in the scene, while
// `positionTo` is a screen point whose z is ignored. The angle is added to the player's present
// turn about the y axis.
void RubblexSimulator::MoveToPosition(Vector3 positionFrom, Vector3 positionTo, float angle) {
    if (platform::GameObject* player = platform::GameObject::Find("Player")) {
        player->transform()->position(positionFrom);
        player->transform()->Rotate(Vector3(0, angle, 0));
    }
    if (game::MapGraph* graph = FindFirstObjectOfType<game::MapGraph>())
        graph->OnScreenClick({positionTo.x, positionTo.y});
}

// Fixed points for worlds 0 and 1 only; any other index gives the zero vector.
Vector3 RubblexSimulator::GetWorldPosition(int worldIndex) {
    if (worldIndex == 0)
        return Vector3(521, 678, 0);
    if (worldIndex == 1)
        return Vector3(705, 978, 0);
    return Vector3(0, 0, 0);
}

Routine RubblexSimulator::CaptionedScreenshot(int band) {
    framework::UiSimulatorScreenshotsController* overlay = captions.Get();
    // the overlay outlives the scenes, so its captions follow the simulation's language here
    if (overlay)
        for (framework::TextProvider* text :
             overlay->gameObject()->GetComponentsInChildren<framework::TextProvider>(true))
            text->UpdateText();
    if (overlay)
        for (int i = 0; i < framework::UiSimulatorScreenshotsController::NUM_PANELS; ++i)
            if (overlay->panels[i])
                overlay->panels[i]->SetActive(i == band);
    // Gives the panel switch a frame to take effect before the picture is taken.
    co_await platform::NextFrame();
    co_await TakeScreenshot("");
    if (overlay)
        for (auto& panel : overlay->panels)
            if (panel)
                panel->SetActive(false);
}

// The store script: one screen per caption band.
Routine RubblexSimulator::DoScreenshotsSimulation() {
    co_await platform::NextFrame();
    co_await WaitForScene("");  // the start scene's own redirect
    // 1: the stone world of the first map
    co_await PrepareWorld(0, 0);
    co_await CaptionedScreenshot(0);
    // 2: breaking the blocks
    co_await PrepareWorld(0, 3);
    // Level 3 is the first one not cleared by the preparation above, which leaves the figure at
    // level 2.
    co_await PlayLevel(3);
    co_await UseHammer(FindFirstObjectOfType<game::InterfaceLevel>(), 14);
    co_await WaitSeconds(1.0f);
    co_await CaptionedScreenshot(1);
    // 3: the keys, on the world's menu
    co_await PrepareWorld(0, 9);
    if (game::UiController* ui = SceneUi())
        ui->OnMenu();
    co_await WaitForUiInfoPanel();
    co_await CaptionedScreenshot(2);
    // 4: the shop
    co_await OpenScene(framework::Scenes::SHOP);
    co_await CaptionedScreenshot(3);
    // 5: the universe
    co_await OpenScene(framework::Scenes::UNIVERSE);
    co_await CaptionedScreenshot(4);
    // 6: the second world, well on its way
    co_await PrepareWorld(1, 8);
    co_await CaptionedScreenshot(5);
    // 7: a level in another world's landscape
    ApplicationImports().flow.CurrentWorldIndex(2);
    // This shot bypasses the map, so the world index and the level are set by hand before the
    // level scene is opened.
    if (auto error = HandOverLevel(2, 4))
        platform::Log::Warning("simulator: " + *error);
    co_await OpenScene(framework::Scenes::GetLevelSceneName(2));
    co_await UseHammer(FindFirstObjectOfType<game::InterfaceLevel>(), 10);
    co_await WaitSeconds(1.0f);
    co_await CaptionedScreenshot(6);
    // 8: another world's map
    co_await PrepareWorld(4, 5);
    co_await CaptionedScreenshot(7);
}

// Falls back to English when no simulation is current. A failure to create the folder goes into
// `ec` and does not throw, so the path is returned either way.
std::string RubblexSimulator::GetVideoFolder() const {
    std::string language = framework::MireloLanguageTools::LanguageToString(
        CurrentSimulation() ? CurrentSimulation()->Language : framework::MireloLanguage::English,
        "en");
    std::filesystem::path folder = std::filesystem::path(OutputRoot()) / "videos" / language;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

Routine RubblexSimulator::RecordFrames() {
    std::string folder = GetVideoFolder();
    videoFrames = 0;
    float next = platform::Time::unscaledTime();
    while (recording) {
        // The small tolerance lets a frame that arrives a hair early count as on time, where it
        // would otherwise slip to the next one.
        if (platform::Time::unscaledTime() + 1e-4f >= next) {
            char name[32];
            // Padding with zeros makes the order by name the order in time, starting at
            // frame_00000.png.
            std::snprintf(name, sizeof name, "frame_%05d.png", videoFrames++);
            platform::ScreenCapture::CaptureScreenshot(folder + "/" + name);
            // Counted on from the planned time and not from now, so small delays do not add up.
            // After a slow frame the following ones each save a picture until the plan is caught
            // up.
            next += 1.0f / VIDEO_FRAMES_PER_SECOND;
        }
        co_await platform::NextFrame();
    }
}

// The video script: the map's camera along the track, a walk to a level, hammer blows.
Routine RubblexSimulator::DoVideoSimulation() {
    co_await platform::NextFrame();
    co_await WaitForScene("");
    // no tutorial dims the film
    ApplicationImports().tutorials.MarkAllAsMade();
    co_await PrepareWorld(0, 3);
    // Must be set before the routine starts, or its loop would end at once.
    recording = true;
    StartRoutine(RecordFrames());
    if (game::InterfaceWorld* world = FindFirstObjectOfType<game::InterfaceWorld>()) {
        // Remembered so that the camera returns to about where it began before the level is
        // clicked.
        float start = world->GetDollyPathPosition();
        co_await MoveDolly(world, start + 0.08f);
        co_await MoveDolly(world, start);
    }
    co_await PlayLevel(3);
    co_await UseHammer(FindFirstObjectOfType<game::InterfaceLevel>(), 8);
    co_await WaitSeconds(1.0f);
    recording = false;
    // RecordFrames looks at the flag once a frame, so this frame lets it notice the end and
    // finish.
    co_await platform::NextFrame();
}

}  // namespace content

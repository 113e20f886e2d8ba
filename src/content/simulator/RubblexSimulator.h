#pragma once
// The game's simulator: the game's reset before every simulation, the building blocks with which
// scripts drive the game like a player, and the store script that takes one screenshot per
// caption band.
#include <functional>
#include <string>

#include "framework/simulator/MireloSimulator.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace framework {
class UiSimulatorScreenshotsController;
}
namespace game {
class InterfaceLevel;
class InterfaceWorld;
}  // namespace game

namespace content {

class RubblexSimulator : public framework::MireloSimulator {
  public:
    static constexpr float TIMESCALE_SCREENSHOTS = 10.0f;
    static constexpr float TIMESCALE_TESTS = 5.0f;
    static constexpr float DOLLY_PRECISION = 0.01f;
    static constexpr float DOLLY_STEP = 0.0025f;
    // a wait for a panel or a scene gives up after this long (real time)
    static constexpr float GIVE_UP_SECONDS = 20.0f;

    // the caption overlay, set with the object
    platform::Ref<framework::UiSimulatorScreenshotsController> captions;

    static constexpr int VIDEO_FRAMES_PER_SECOND = 30;
    // A store preview runs 15 to 30 seconds; the script's own steps take about 20.
    static constexpr int VIDEO_MIN_SECONDS = 15;
    static constexpr int VIDEO_MAX_SECONDS = 30;
    static constexpr float VIDEO_DOLLY_TRACK = 0.15f;
    static constexpr int VIDEO_HAMMER_BLOWS = 12;
    static constexpr float VIDEO_REWARD_SECONDS = 6.0f;

    void ResetSimulator() override;
    platform::Routine DoScreenshotsSimulation() override;
    platform::Routine DoVideoSimulation() override;

    // The folder of this video simulation's frames (<output root>/videos/<language>), made when
    // missing.
    std::string GetVideoFolder() const;
    int VideoFrames() const { return videoFrames; }
    // Told of every video frame as it is queued (the count so far); may be empty.
    std::function<void(int frames)> onVideoFrame;

    // building blocks
    platform::Routine PrepareWorld(int worldIndex, int levelIndex);
    platform::Routine PlayLevel(int levelIndex);
    platform::Routine UseHammer(game::InterfaceLevel* interfaceLevel, int numTimes);
    platform::Routine BuyHammer();
    platform::Routine MoveDolly(game::InterfaceWorld* interfaceWorld, float dollyDest);
    void MoveToPosition(platform::Vector3 positionFrom, platform::Vector3 positionTo, float angle);
    static platform::Vector3 GetWorldPosition(int worldIndex);
    platform::Routine WaitSeconds(float seconds);
    platform::Routine WaitForUiInfoPanel();
    static bool IsObjectActive(const std::string& name);
    template <typename T>
    static T* FindFirstObjectOfType();

    // The screen at rest: a scene whose name starts with `prefix` has started, no fade is on,
    // then a second passes (or the give-up time is over).
    platform::Routine WaitForScene(std::string prefix);
    // Loads a scene of the game and waits for it.
    platform::Routine OpenScene(std::string sceneName);
    // The next screenshot as a store shot with caption band `band` (0 … 7) above the game.
    platform::Routine CaptionedScreenshot(int band);

    // Presses the picture of the hidden treasure in the level scene.
    platform::Routine PickRightSolution();

    // The hammer taps of UseHammer: (500 + a, 800 + b), a and b in [-50, 50).
    static platform::Vector3 HammerTapPoint();

  private:
    // Saves a frame every 1/30 s of real time until `recording` is cleared.
    platform::Routine RecordFrames();
    bool recording = false;
    int videoFrames = 0;
};

template <typename T>
T* RubblexSimulator::FindFirstObjectOfType() {
    return platform::GameObject::FindObjectOfType<T>();
}

}  // namespace content

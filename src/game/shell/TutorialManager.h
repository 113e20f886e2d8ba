#pragma once
// Shows each one-time tutorial ("Move", "Break", "SelectSolution", "Sculptor") the first time its
// situation arises, through the current scene's UI, and stores it as made once the player
// closes it. One instance for the run, kept across scene loads.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class UiController;

class TutorialManager : public platform::Component {
  public:
    static constexpr const char* TUTORIAL_MOVE = "Move";
    static constexpr const char* TUTORIAL_BREAK = "Break";
    static constexpr const char* TUTORIAL_SELECTSOLUTION = "SelectSolution";
    static constexpr const char* TUTORIAL_SCULPTOR = "Sculptor";

    // the current scene's UI
    platform::Ref<UiController> uiController;
    void InitializeForScene(UiController* controller);

    static std::vector<std::string> GetAllIds();
    // Nothing when the tutorial was made or no UI is set; otherwise the UI shows it after the wait.
    void ShowTutorialIfNotMade(const std::string& tutorialId, float waitBeforeSeconds);
    void OnTutorialFinished(const std::string& tutorialId);
    void MarkAllAsMade();
    void MarkAllAsNotMade();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

#pragma once
// Shows each one-time tutorial ("Move", "Break", "SelectSolution", "Sculptor") once, after its
// wait, through the scene's UI.
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace game {

class UiController;

class TutorialManager {
  public:
    static void SetUiController(UiController* controller);
    // Nothing when the tutorial was made or no UI is set; otherwise shows it after the wait.
    static void ShowTutorialIfNotMade(const std::string& tutorialId, float waitBeforeSeconds);
    // Tutorials asked for since start-up, in order (what the scene's tutorial layer will show).
    static const std::vector<std::string>& Requested();
};

}  // namespace game

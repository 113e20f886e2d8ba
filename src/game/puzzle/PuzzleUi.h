#pragma once
// What the puzzle asks of the scene's UI: whether taps are blocked, the solution panels, the menu
// button, the items bar, and the one-time tutorial of the solution pictures. The common UI
// answers it; the puzzle knows nothing more of the UI, so the UI may sit above it.
#include <string>

namespace game {

class PuzzleUi {
  public:
    virtual ~PuzzleUi() = default;
    virtual bool IsShowingPopUp() const = 0;
    virtual bool IsShowingTutorial() const = 0;
    virtual void ShowLevelSolutions() = 0;
    virtual void HideLevelSolutions() = 0;
    virtual void ShowSculptorSolutions() = 0;
    virtual void HideSculptorSolutions() = 0;
    virtual void HideMenuButton() = 0;
    // Refreshes the items bar (hammer life, stock, coins).
    virtual void UpdateItems() = 0;
    // Shows a one-time tutorial after its wait unless it was made.
    virtual void ShowTutorialIfNotMade(const std::string& tutorialId, float waitBeforeSeconds) = 0;
};

}  // namespace game
